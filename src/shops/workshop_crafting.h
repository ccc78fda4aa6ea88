// shops/workshop_crafting.h: the workshop's crafting: the recipes whose materials the party
// holds, their list and detail panels, and the craft that turns materials and Points into one
// item.
#pragma once
#include <cstdint>

namespace game {

// Refills CraftableRecipes with every recipe whose materials are held, in row order, and returns
// how many there are. With none the list keeps its previous contents.
int BuildCraftableRecipeList();
void RenderRecipeListPanel();     // the craftable list into PanelTargetB
void RenderRecipeDetailPanel();   // the selected recipe into PanelTargetA
// One item block of the detail panel: kind 1 first material, 2 second material, 3 result; y
// shifts the block; count is what a craft consumes (materials only).
void RenderRecipeEntry(int category, int entry, int y, int kind, int count);
// Crafts the selected recipe once.
void CraftSelectedRecipe();

// The recipe row under the list cursor; a GameError when the position lies outside the list.
int SelectedRecipe();
// The Points a recipe costs: its result's price over 20, the fraction dropped.
int64_t RecipeCost(int recipe);

}  // namespace game
