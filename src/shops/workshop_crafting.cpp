/*
 * Works out which recipes can be crafted from the materials held, draws the list and the selected
 * recipe, and carries out a craft. BuildCraftableRecipeList scans the recipe table and fills
 * CraftableRecipes; the list position made of WorkshopListTop and ListCursor then leads through
 * that array to a recipe row, which the detail panel and the craft both read. CraftSelectedRecipe
 * spends Points and materials, rebuilds the list, pulls the cursor back into it and only then
 * draws the panels again. The list has to be built before it is drawn or selected from, because
 * both rely on CraftableCount and the stored rows.
 */
#include "shops/workshop_crafting.h"

#include <cstddef>
#include <string>

#include "base/game_error.h"
#include "media/coded_text.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/panel_drawing.h"
#include "persist/game_state_file.h"
#include "shops/recipe_table.h"
#include "shops/workshop.h"
#include "shops/workshop_panels.h"
#include "shops/workshop_texts.h"

namespace game {

namespace {

namespace text = workshop_text;

constexpr int kStatLabelSlot = 61;
constexpr int kBackgroundSlot = 62;
constexpr int kIconSlot = 64;
constexpr int kPictureSlot = 110;
constexpr int kMaxOwned = 32767;   // the largest count an item can hold

constexpr int kKindMaterial1 = 1;
constexpr int kKindMaterial2 = 2;
constexpr int kKindResult = 3;

// Recipes count from 1, so row 0 is refused. The reference points into the Recipes table itself
// and stays good while the craftable list is rebuilt.
const RecipeRecord& RecipeRow(int recipe) {
    if (recipe < 1 || recipe > kRecipeCapacity) throw base::GameError("recipe " + std::to_string(recipe));
    return Recipes[static_cast<size_t>(recipe)];
}

// The recipe in list position `index` (1-based) of the craftable list.
int CraftableAt(int index) {
    // The bound is the table's capacity and not CraftableCount, so callers have to keep the
    // position within the current count; entries past it may be left from an earlier, longer list.
    if (index < 1 || index > kRecipeCapacity) throw base::GameError("recipe list position " + std::to_string(index));
    return CraftableRecipes[static_cast<size_t>(index)];
}

// Never held and never stocked: the panels hide the item's name.
bool Unseen(const ItemRecord& item) { return item.owned == 0 && item.shopStock == 0; }

bool Holds(int category, int entry, int count) {
    return PanelItem(category, entry).owned >= count;
}

}  // namespace

// Top row and cursor both count from 1, hence the minus one: with WorkshopListTop 7 and ListCursor
// 3 the position is 9.
int SelectedRecipe() { return CraftableAt(WorkshopListTop + ListCursor - 1); }

// A price of 1990 gives 99 and a price of 19 gives 0, so a cheap result can cost no Points at all.
int64_t RecipeCost(int recipe) {
    const RecipeRecord& r = RecipeRow(recipe);
    return PanelItem(r.resultCategory, r.resultEntry).price / 20;
}

int BuildCraftableRecipeList() {
    int n = 0;
    for (int i = 1; i <= kRecipeCapacity; ++i) {
        const RecipeRecord& r = Recipes[static_cast<size_t>(i)];
        if (r.resultCategory <= 0) continue;
        if (!Holds(r.material1Category, r.material1Entry, r.material1Count)) continue;
        if (!Holds(r.material2Category, r.material2Entry, r.material2Count)) continue;
        ++n;
        CraftableRecipes[static_cast<size_t>(n)] = i;
    }
    // With nothing craftable the count and the entries stay as they were, so only the return value
    // tells the caller that the list is empty.
    if (n >= 1) CraftableCount = n;
    return n;
}

void RenderRecipeListPanel() {
    // Rows run on from WorkshopListTop, so a list longer than a page needs a top of at most
    // CraftableCount - 13: with 20 recipes, top 7 shows entries 7 to 20.
    const int rows = CraftableCount < kWorkshopPageRows ? CraftableCount : kWorkshopPageRows;
    // Every row is looked up before the pass opens, so an error leaves no pass open.
    for (int k = 1; k <= rows; ++k) {
        const RecipeRecord& r = RecipeRow(CraftableAt(WorkshopListTop + k - 1));
        PanelItem(r.resultCategory, r.resultEntry);
    }
    if (!OpenPanelPass(PanelTargetB)) return;
    DrawTexture(kBackgroundSlot, 0, 0, kMenuWhite);
    DrawCodedText(text::kRecipeListTitle, 76, 10, 13, 1);
    WorkshopListRows = kWorkshopPageRows;
    for (int k = 1; k <= rows; ++k) {
        const RecipeRecord& r = RecipeRow(CraftableAt(WorkshopListTop + k - 1));
        const ItemRecord& item = PanelItem(r.resultCategory, r.resultEntry);
        const int y = 26 + 15 * (k - 1);
        if (Unseen(item)) {
            DrawCodedText(text::kUnseenPlaceholder, 42, y + 1, 13, 1);
        } else {
            DrawCodedText(item.name, 42, y, 13, 1);
        }
        DrawPanelItemIcon(item, 9, y + 1, 7, y, 23, y, kMenuBlack, kMenuWhite);
        DrawNumber(item.owned, 205, y, 3, 1);
    }
    if (CraftableCount > kWorkshopPageRows) {
        DrawPanelRegion(kIconSlot, 224, 0, 240, 16, 8, 10, kMenuYellow);
        DrawPanelRegion(kIconSlot, 240, 0, 256, 16, 8, 15 * kWorkshopPageRows + 25, kMenuYellow);
    }
    EndPanelRender();
}

// Draws into the pass its caller holds open and opens none itself. All positions hang on y: the
// name lands at y + 54, so the detail panel's offsets -20, 35 and 150 put the three names at 34,
// 89 and 204.
void RenderRecipeEntry(int category, int entry, int y, int kind, int count) {
    const ItemRecord& item = PanelItem(category, entry);
    // Only a result is hidden; a material is named in any case. The early return also keeps back
    // the figures, the picture and the descriptions.
    if (kind == kKindResult && Unseen(item)) {
        DrawCodedText(text::kUnseenPlaceholder, 42, y + 55, 14, 1);
        return;
    }
    if (kind == kKindResult && category < 15) {
        DrawPanelRegion(kStatLabelSlot, 50, 0, 100, 45, 136, y + 5, kMenuWhite);
        if (category <= 12) {
            DrawNumber(item.effAttack, 185, y + 6, 3, 1);
            DrawNumber(item.effMagic, 185, y + 21, 3, 1);
            DrawNumber(item.effCritical, 185, y + 36, 3, 1);
            if (!LoadScrambledTexture(kPictureSlot, "\\data\\bcag\\cgb\\" + item.pictureCode + ".qwn")) {
                // the slot keeps what it held; the rest of the block is still drawn
            }
            // The black copy lies one pixel to the right of and below the white one, and must be
            // drawn first to show as its shadow.
            DrawTextureEx(kPictureSlot, 0, 0, 128, 128, 1, 1, 64, 128, 4.71f, -53, y - 101, kMenuBlack);
            DrawTextureEx(kPictureSlot, 0, 0, 128, 128, 1, 1, 64, 128, 4.71f, -54, y - 102, kMenuWhite);
        }
        if (category == 13 || category == 14) {
            DrawPanelRegion(kStatLabelSlot, 50, 45, 100, 60, 36, y + 35, kMenuWhite);
        }
    }
    DrawCodedText(item.name, 42, y + 54, 13, 1);
    DrawPanelItemIcon(item, 9, y + 55, 7, y + 54, 23, y + 54, kMenuBlack, kMenuWhite);
    if (kind == kKindMaterial1 || kind == kKindMaterial2) {
        DrawNumber(item.owned, 212, y + 55, 3, 1);
        DrawCodedText(text::kMaterialCountCaption, 175, y + 55, 8, 2);
        DrawNumber(count, 185, y + 55, 2, 2);
    }
    DrawCodedText(item.description1, 12, y + 71, 13, 1);
    DrawCodedText(item.description2, 12, y + 86, 13, 1);
}

void RenderRecipeDetailPanel() {
    if (ListCategory < 0) return;
    const RecipeRecord& r = RecipeRow(SelectedRecipe());
    if (!OpenPanelPass(PanelTargetA)) return;
    DrawTexture(kBackgroundSlot, 0, 0, kMenuWhite);
    DrawCodedText(text::kRecipeDetailTitle, 102, 10, 13, 1);
    DrawCodedText(text::kRecipeResultLabel, 108, 140, 13, 1);
    RenderRecipeEntry(r.material1Category, r.material1Entry, -20, kKindMaterial1, r.material1Count);
    if (r.material2Category != r.material1Category || r.material2Entry != r.material1Entry) {
        RenderRecipeEntry(r.material2Category, r.material2Entry, 35, kKindMaterial2, r.material2Count);
    }
    RenderRecipeEntry(r.resultCategory, r.resultEntry, 150, kKindResult, 0);
    EndPanelRender();
}

void CraftSelectedRecipe() {
    // Read once at the start: the rebuild further down can put another recipe under the cursor,
    // while r and result keep pointing to the one being crafted.
    const int recipe = SelectedRecipe();
    const RecipeRecord& r = RecipeRow(recipe);
    ItemRecord& result = WorkshopItem(r.resultCategory, r.resultEntry);
    const int64_t cost = RecipeCost(recipe);
    // Holding exactly the cost is enough: a result priced 1000 costs 50, and 50 Points are then
    // spent down to 0.
    if (cost > Points) {
        WorkshopMessage = text::Join(text::kShortageLine, text::kCraftFurther1, text::kCraftFurther2);
        PlayWorkshopSound(2, "beep1");
        RenderWorkshopMessage();
        return;
    }
    if (result.owned >= kMaxOwned) {
        // The count cannot grow past its largest value: the craft is refused like a shortage,
        // so nothing is spent.
        WorkshopMessage = std::string(text::kCannotHoldMore);
        PlayWorkshopSound(2, "beep1");
        RenderWorkshopMessage();
        return;
    }
    Points -= static_cast<int32_t>(cost);
    result.owned += 1;
    WorkshopMessage = text::Join(text::kCraftedPrefix, result.name, text::kCraftedEnding, text::kCraftFurther1,
                                 text::kCraftFurther2);
    PlayWorkshopSound(1, "cash");
    // The materials must be taken before the list is rebuilt, since the rebuild tests what is held
    // at that moment.
    WorkshopItem(r.material1Category, r.material1Entry).owned -= r.material1Count;
    WorkshopItem(r.material2Category, r.material2Entry).owned -= r.material2Count;
    if (BuildCraftableRecipeList() == 0) {
        WorkshopMessage = text::Join(text::kCraftedPrefix, result.name, text::kLastCraftEnding, text::kLastCraftLine);
        // The mode has to change before the drawing below: it skips the two recipe panels, drops
        // the cost line and makes the message panel add the menu labels.
        WorkshopMode = kWorkshopTopMenu;
    }
    // Keeps the last page full when recipes drop out: with top 7 and 19 recipes left, 7 + 13
    // exceeds 19 and the top becomes 6. A list shorter than a page starts at 1.
    if (WorkshopListTop + 13 > CraftableCount) {
        WorkshopListTop = CraftableCount - 13;
        if (WorkshopListTop < 1) WorkshopListTop = 1;
    }
    // Matters for short lists: with 5 recipes, top 1 and cursor 6, the position is past the end
    // and the cursor becomes 5. The detail and money panels read this position, so it is corrected
    // before they are drawn.
    if (WorkshopListTop + ListCursor - 1 > CraftableCount) ListCursor = CraftableCount - WorkshopListTop + 1;
    if (WorkshopMode > kWorkshopTopMenu) {
        RenderRecipeListPanel();
        RenderRecipeDetailPanel();
    }
    RenderWorkshopMoneyPanel();
    RenderWorkshopMessage();
}

}  // namespace game
