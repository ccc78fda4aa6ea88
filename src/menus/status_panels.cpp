/*
 * Composes the pictures of the status screen and the item category overview into panel textures,
 * for other code to blit. The renderers share one order: look up the records and items, open a
 * pass on the target texture, draw labels, names and numbers at fixed pixel positions, end the
 * pass. Lookups can throw, so they come before the pass, and a pass that does not open is left
 * without a matching end. The category overview also writes ListRows and ListTop, which the list
 * code shares.
 */
#include "menus/status_panels.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/game_error.h"
#include "base/numbers.h"
#include "media/coded_text.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/panel_drawing.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"

namespace game {

namespace {

// The item's icon with its shadow (2 right, 1 down) and its element mark 16 to the right.
void Icon(const ItemRecord& item, int x, int y) {
    DrawPanelItemIcon(item, x + 2, y + 1, x, y, x + 16, y, kMenuBlack, kMenuWhite);
}

// A weapon picture turned a quarter, with a shadow one pixel right and down.
void WeaponPicture(int slot, int x, int y) {
    // The black copy goes first, so the white one covers all of it but the offset edge.
    DrawTextureEx(slot, 0, 0, 128, 128, 1.0f, 1.0f, 64, 128, 4.71f, x + 1, y + 1, kMenuBlack);
    DrawTextureEx(slot, 0, 0, 128, 128, 1.0f, 1.0f, 64, 128, 4.71f, x, y, kMenuWhite);
}

// Technique numbers index the title and level arrays of a character record, so the range is 0 to
// kTechniques - 1.
void CheckTechnique(int t) {
    if (t < 0 || t >= kTechniques) {
        throw base::GameError("technique " + std::to_string(t) + " lies outside the technique table");
    }
}

}  // namespace

void RenderLeaderStatusPanel() {
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) {
        throw base::GameError("leader " + std::to_string(CurrentCharacter) + " has no record");
    }
    const CharacterRecord& r = Characters[static_cast<size_t>(CurrentCharacter)];
    const ItemRecord& cellA = PanelItem(r.equipACategory, r.equipAEntry);
    const ItemRecord& cellB = PanelItem(r.equipBCategory, r.equipBEntry);
    const ItemRecord& weapon = PanelItem(r.weaponCategory, r.weaponEntry);
    const int slots = r.chargeMax;
    // Slots count from 1, so s itself is the index. A chargeMax of kTechniqueSlots or more throws
    // here, before the pass opens, and the drawing loop below can then use the same slots without
    // checks; with 0 neither loop runs.
    for (int s = 1; s <= slots; ++s) {
        if (s >= kTechniqueSlots) throw base::GameError("charge slots " + std::to_string(slots) + " exceed five");
        CheckTechnique(r.techniqueSlot[static_cast<size_t>(s)]);
    }
    if (!OpenPanelPass(PanelTargetA)) return;
    WeaponPicture(kLeaderWeaponSlot, -58, 99);
    DrawPanelRegion(61, 0, 0, 40, 30, 10, 15, kMenuWhite);
    DrawPanelRegion(61, 0, 30, 40, 45, 10, 48, kMenuWhite);
    DrawPanelRegion(61, 50, 0, 100, 75, 126, 0, kMenuWhite);
    // The source strip grows by 15 pixels per open slot: with 3 slots it takes rows 48 to 93 of
    // the sheet.
    DrawPanelRegion(61, 0, 48, 50, 48 + 15 * slots, 4, 80, kMenuWhite);
    DrawPanelRegion(61, 50, 0, 100, 45, 126, 204, kMenuWhite);
    DrawCodedText(Actors[1].name, 0, 0, 13, 1);
    DrawNumber(r.level, 72, 15, 4, 1);
    DrawNumber(r.exp, 40, 30, 8, 1);
    DrawNumber(r.baseAttack, 165, 2, 3, 1);
    DrawNumber(r.baseMagic, 165, 17, 3, 1);
    DrawNumber(r.baseCritical, 165, 32, 3, 1);
    DrawNumber(r.baseDefense, 165, 47, 3, 1);
    DrawNumber(r.baseGuardMax, 165, 62, 3, 1);
    DrawNumber(Actors[1].hp, 40, 50, 4, 1);
    DrawNumber(Actors[1].maxHp, 74, 50, 4, 1);
    DrawPanelRegion(64, 190, 0, 200, 16, 80, 48, kMenuWhite);
    DrawCodedText(cellA.name, 42, 155, 13, 1);
    DrawCodedText(cellB.name, 42, 171, 13, 1);
    DrawCodedText(weapon.name, 42, 187, 13, 1);
    for (int s = 1; s <= slots; ++s) {
        const size_t t = static_cast<size_t>(r.techniqueSlot[static_cast<size_t>(s)]);
        DrawCodedText(r.techniqueTitle[t], 52, 15 * s + 63, 11, 1);
        // Counts from 0 through the level, so level 0 shows one mark and level 2 shows three, at x
        // 200, 210 and 220.
        for (int k = 0; k <= r.techniqueLevel[t]; ++k) {
            DrawPanelRegion(64, 120, 0, 130, 16, 200 + 10 * k, 15 * s + 63, kMenuYellow);
        }
    }
    Icon(cellA, 7, 153);
    Icon(cellB, 7, 169);
    Icon(weapon, 7, 185);
    DrawNumber(weapon.effAttack, 165, 204, 3, 1);
    DrawNumber(weapon.effMagic, 165, 219, 3, 1);
    DrawNumber(weapon.effCritical, 165, 234, 3, 1);
    if (weapon.effDefense > 0) {
        DrawPanelRegion(61, 50, 45, 100, 60, 26, 234, kMenuWhite);
        DrawNumber(weapon.effDefense, 75, 234, 3, 1);
    }
    EndPanelRender();
}

void RenderCompanionStatusPanel() {
    const CompanionRecord* k = nullptr;
    const ItemRecord* weapon = nullptr;
    // k and weapon are set together, so the one null test on k below covers both.
    if (CompanionKind != 0) {
        k = &CurrentCompanionRecord();
        weapon = &PanelItem(k->weaponCategory, k->weaponEntry);
    }
    // Opened even without a companion, so that the picture of an earlier one does not stay in the
    // texture.
    if (!OpenPanelPass(PanelTargetC)) return;
    if (k != nullptr) {
        WeaponPicture(kCompanionWeaponSlot, -58, -35);
        DrawPanelRegion(61, 0, 0, 40, 30, 10, 15, kMenuYellow);
        DrawPanelRegion(61, 50, 0, 100, 45, 126, 0, kMenuYellow);
        DrawPanelRegion(61, 50, 0, 100, 45, 126, 70, kMenuYellow);
        DrawCodedText(Actors[4].name, 0, 0, 13, 1);
        DrawCodedText(weapon->name, 42, 53, 13, 1);
        DrawNumber(k->level, 72, 15, 4, 2);
        DrawNumber(k->exp, 40, 30, 8, 2);
        DrawNumber(k->attack, 165, 2, 3, 2);
        DrawNumber(k->magic, 165, 17, 3, 2);
        DrawNumber(k->critical, 165, 32, 3, 2);
        Icon(*weapon, 7, 52);
        DrawNumber(weapon->effAttack, 165, 70, 3, 2);
        DrawNumber(weapon->effMagic, 165, 85, 3, 2);
        DrawNumber(weapon->effCritical, 165, 100, 3, 2);
    }
    EndPanelRender();
}

int CentredHeadingX(std::string_view text) {
    // 12 characters are 4 glyphs, 52 pixels wide, so the heading starts at 128 - 26 = 102. 9
    // characters give 108.5, which rounds to 108.
    const double x = 128.0 - static_cast<double>(text.size()) / 3.0 / 2.0 * 13.0;
    return base::RoundHalfEven(x);
}

void RenderItemCategoryPanel() {
    if (ListCategory < 0) return;
    constexpr int kMostRows = 14;
    // Entry 0 of a category supplies the heading; the rows use the entry numbers in ListEntries,
    // which is read from index 1.
    const ItemRecord& heading = PanelItem(ListCategory, 0);
    const int rows = std::min(kMostRows, ListCount);
    // Every row's item is looked up before the pass opens, so an error leaves no pass open.
    for (int i = 1; i <= rows; ++i) {
        if (i > 30) throw base::GameError("item category list of " + std::to_string(rows) + " rows");
        PanelItem(ListCategory, ListEntries[static_cast<size_t>(i)]);
    }
    // Set before the pass is tried, so the shared list values are updated even when the texture
    // cannot be drawn.
    ListRows = rows;
    ListTop = 1;
    if (!OpenPanelPass(PanelTargetB)) return;
    DrawTexture(62, 0, 0, kMenuWhite);
    DrawPanelRegion(60, 0, 32, 32, 48, 112, 8, kMenuWhite);
    DrawCodedText(heading.name, CentredHeadingX(heading.name), 25, 13, 1);
    for (int i = 1; i <= rows; ++i) {
        const ItemRecord& item = PanelItem(ListCategory, ListEntries[static_cast<size_t>(i)]);
        const int y = 15 * (i - 1);
        DrawCodedText(item.name, 42, y + 42, 13, 1);
        DrawPanelItemIcon(item, 9, y + 42, 7, y + 41, 23, y + 42, kMenuBlack, kMenuWhite);
        DrawNumber(item.owned, 205, y + 41, 3, 1);
    }
    EndPanelRender();
}

}  // namespace game
