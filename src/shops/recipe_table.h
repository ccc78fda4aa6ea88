// shops/recipe_table.h: the workshop's recipes. Each row makes one item from two materials of the
// item master; the table is part of the program and is filled anew each time the workshop opens.
#pragma once
#include <array>

namespace game {

// One recipe: the item made, and the two materials with how many of each one craft consumes.
// A result category of 0 marks an empty row; a second count of 0 needs only the first material.
struct RecipeRecord {
    int resultCategory = 0;
    int resultEntry = 0;
    int material1Category = 0;
    int material1Entry = 0;
    int material1Count = 0;
    int material2Category = 0;
    int material2Entry = 0;
    int material2Count = 0;
};

inline constexpr int kRecipeCapacity = 200;   // rows 1..200; row 0 is never filled
inline constexpr int kRecipeRows = 126;       // rows the table fills

extern std::array<RecipeRecord, kRecipeCapacity + 1> Recipes;
extern int RecipeCount;   // filled rows, 126 after BuildRecipeTable

// Empties the count and adds every row of the table, in order, through AddRecipe.
void BuildRecipeTable();
// Adds one row after the last filled one (the first lands at index 1). A row past the capacity
// is dropped.
void AddRecipe(int resultCategory, int resultEntry, int material1Category, int material1Entry, int material1Count,
               int material2Category, int material2Entry, int material2Count);

void ResetRecipeTableState();

}  // namespace game
