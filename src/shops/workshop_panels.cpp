/*
 * Composes the workshop's message, money and weapon panels in textures and draws the keeper's
 * window. Each Render function opens a pass on its own panel texture, draws and closes it, and
 * gives up quietly when the pass cannot be opened. DrawWorkshopWindow copies the finished message
 * texture over the window, so a new WorkshopMessage or mode shows there only after
 * RenderWorkshopMessage has run again. WorkshopMode also decides whether a cost is shown and
 * whether it comes from the upgrade or from the selected recipe.
 */
#include "shops/workshop_panels.h"

#include <cstddef>
#include <string>

#include "base/game_error.h"
#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/panel_drawing.h"
#include "persist/game_state_file.h"
#include "shell/main_loop.h"
#include "shops/keeper_window.h"
#include "shops/shop_detail.h"
#include "shops/workshop.h"
#include "shops/workshop_crafting.h"
#include "shops/workshop_texts.h"

namespace game {

int WorkshopPortraitTick = 0;
int WorkshopPortraitStep = 0;
int WorkshopPortraitPose = 0;

namespace {

namespace text = workshop_text;

constexpr int kBackgroundSlot = 62;
constexpr int kIconSlot = 64;

// The upgrade material of stat option k (1 attack, 2 magic, 3 critical).
constexpr int kMaterialCategory = 17;
// Options 1, 2 and 3 give entries 27, 28 and 29; entry 30 of the same category is the material the
// technique power-up spends. The option is not checked here, so callers pass 1 to 3.
constexpr int UpgradeMaterialEntry(int option) { return 26 + option; }

// The cost line of the money panel, yellow when Points do not reach it.
void DrawCostLine(int64_t cost) {
    DrawCodedText(text::kCostCaption, 15, 42, 13, 1);
    DrawNumber(cost, 140, 42, 11, cost > Points ? 2 : 1);
}

}  // namespace

void DrawWorkshopWindow() {
    DrawKeeperWindow(WorkshopPortraitSlot, WorkshopPortraitTick, WorkshopPortraitStep, WorkshopPortraitPose);
    BlitWorkshopMessage(90, 348);
    // The cursor steps by 16 like the labels in the message texture: row 1 is at 402 and row 4 at
    // 450. A change of the label spacing has to be made in both places.
    if (WorkshopMode == kWorkshopTopMenu) DrawCursorLeft(170, 386 + 16 * WorkshopCursor);
}

// A message texture lost with the device is simply not shown.
void BlitWorkshopMessage(int x, int y) { BlitKeeperMessage(PanelTargetD, x, y); }

void RenderWorkshopMessage() {
    if (!OpenPanelPass(PanelTargetD)) return;
    DrawCodedText(WorkshopMessage, 0, 0, 13, 1);
    // The labels share the message texture, so leaving or entering the top menu needs a new render
    // even when the message stays the same.
    if (WorkshopMode == kWorkshopTopMenu) {
        for (int k = 0; k < 4; ++k) DrawCodedText(text::kMenuLabels[k], 104, 44 + 16 * k, 12, 1);
    }
    EndPanelRender();
}

void RenderWorkshopMoneyPanel() {
    // The cost is worked out before the pass opens, so an error leaves no pass open.
    int64_t cost = -1;
    if (WorkshopMode == kWorkshopStatChoice) cost = WorkshopUpgradeCost(WorkshopCursor);
    if (WorkshopMode == kWorkshopRecipeList) cost = RecipeCost(SelectedRecipe());
    if (!OpenPanelPass(PanelTargetC)) return;
    DrawMoneyPanelTop(text::kMoneyCaption, text::kPointsCaption);
    if (cost >= 0) DrawCostLine(cost);
    EndPanelRender();
}

// Reads the weapon stored in UpgradeCategory and UpgradeEntry, not the one under the list cursor,
// so those two must be set first. An effective stat of 120 costs 6000 Points; an option outside 1
// to 3 is an error.
int64_t WorkshopUpgradeCost(int option) {
    const ItemRecord& weapon = WorkshopItem(UpgradeCategory, UpgradeEntry);
    int stat = 0;
    switch (option) {
    case 1: stat = weapon.effAttack; break;
    case 2: stat = weapon.effMagic; break;
    case 3: stat = weapon.effCritical; break;
    default: throw base::GameError("upgrade option " + std::to_string(option));
    }
    return 50 * static_cast<int64_t>(stat);
}

void RenderWeaponDetailPanel() {
    if (ListCategory < 0) return;
    const int entry = WeaponUnderCursor();
    PanelItem(ListCategory, entry);   // a weapon outside the item table is an error, before the pass opens
    if (!OpenPanelPass(PanelTargetA)) return;
    DrawTexture(kBackgroundSlot, 0, 0, kMenuWhite);
    RenderItemDetailPanel(ListCategory, entry);
    DrawCodedText(text::kMaterialsCaption, 102, 10, 13, 1);
    for (int k = 1; k <= 3; ++k) {
        const ItemRecord& material = PanelItem(kMaterialCategory, UpgradeMaterialEntry(k));
        const int y = 36 + 15 * (k - 1);
        // Only the icon turns grey when none is held; name and count keep their colour.
        const uint32_t colour = material.owned >= 1 ? kMenuWhite : kMenuGrey;
        DrawCodedText(material.name, 42, y, 13, 1);
        DrawPanelItemIcon(material, 9, y + 1, 7, y, 23, y, kMenuBlack, colour);
        DrawNumber(material.owned, 205, y, 3, 1);
    }
    // The mark and the yellow 1 for the material to be spent appear only when that material is
    // held. Options 1, 2 and 3 put them at 156, 171 and 186.
    if (WorkshopMode > kWorkshopTopMenu && WorkshopCursor >= 1 && WorkshopCursor <= 3 &&
        PanelItem(kMaterialCategory, UpgradeMaterialEntry(WorkshopCursor)).owned > 0) {
        const int y = 156 + 15 * (WorkshopCursor - 1);
        DrawPanelRegion(kIconSlot, 100, 0, 110, 16, 220, y, kMenuYellow);
        DrawNumber(1, 205, y, 3, 2);
    }
    EndPanelRender();
}

void RenderWeaponListPanel() {
    if (ListCategory < 0) return;
    // Entry 0 of a category supplies the category's own name, which becomes the title.
    const std::string& title = PanelItem(ListCategory, 0).name;
    const int rows = WeaponCount < kWorkshopPageRows ? WeaponCount : kWorkshopPageRows;
    for (int r = 1; r <= rows; ++r) {
        // WeaponList has 31 elements with entries from 1, so 30 is the last usable position.
        // Checking all rows here lets the drawing loop index the array without a check of its own.
        const int index = WorkshopListTop + r - 1;
        if (index < 1 || index > 30) throw base::GameError("weapon list row " + std::to_string(index));
    }
    if (!OpenPanelPass(PanelTargetB)) return;
    DrawTexture(kBackgroundSlot, 0, 0, kMenuWhite);
    DrawCodedText(title + std::string(text::kWeaponTitleSuffix), ListTitleX(static_cast<int>(title.size())), 10, 13, 1);
    WorkshopListRows = kWorkshopPageRows;
    for (int r = 1; r <= rows; ++r) {
        const ItemRecord& weapon =
            PanelItem(ListCategory, WeaponList[static_cast<size_t>(WorkshopListTop + r - 1)]);
        const int y = 26 + 15 * (r - 1);
        DrawCodedText(weapon.name, 42, y, 13, 1);
        DrawPanelItemIcon(weapon, 9, y + 1, 7, y, 23, y, kMenuBlack, kMenuWhite);
        DrawNumber(weapon.owned, 205, y, 3, 1);
    }
    // The marks on both sides of the title belong to choosing a category, so they are left out
    // once the stat choice is open.
    if (WorkshopMode == kWorkshopWeaponList) {
        DrawPanelRegion(kIconSlot, 208, 0, 216, 16, 46, 10, kMenuYellow);
        DrawPanelRegion(kIconSlot, 216, 0, 224, 16, 202, 10, kMenuYellow);
    }
    if (WeaponCount > WorkshopListRows) {
        DrawPanelRegion(kIconSlot, 224, 0, 240, 16, 8, 10, kMenuYellow);
        DrawPanelRegion(kIconSlot, 240, 0, 256, 16, 8, 15 * WorkshopListRows + 25, kMenuYellow);
    }
    EndPanelRender();
}

// Returns the animation to its first frame, step and pose, the same values the variables start
// with.
void ResetWorkshopPanelsState() {
    WorkshopPortraitTick = 0;
    WorkshopPortraitStep = 0;
    WorkshopPortraitPose = 0;
}

}  // namespace game
