/*
 * Composes the item list panel from the list state that the menu code keeps: category, top row,
 * cursor and the array of owned entries. One render draws the visible window, then the details of
 * the selected item. It also has two effects beyond drawing: it sets the window height that
 * scrolling relies on, and it writes the usability marker into the selected item's second
 * description line, which the use of key items checks. The panel must therefore be rendered again
 * after a change of list or cursor and before the item is used.
 */
#include "menus/item_list.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "base/glyph_text.h"
#include "base/numbers.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/coded_text.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/menu_panels.h"
#include "menus/return_point.h"
#include "menus/status_screen.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "script/event_script.h"

namespace game {

namespace {

constexpr int kBackgroundSlot = 62;
constexpr int kLabelSheet = 60;
constexpr int kStatLabelSheet = 61;
constexpr int kIconSheet = 64;
constexpr int kWeaponPictureSlot = 110;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kYellow = 0xFFFFFF66u;

constexpr std::string_view kUnusable = base::GlyphText<"いまは使えない">();

void Part(int slot, int left, int top, int right, int bottom, int x, int y, uint32_t colour) {
    DrawTextureEx(slot, left, top, right, bottom, 1, 1, 0, 0, 0, x, y, colour);
}

// Icon with its shadow, and the element mark beside it.
void DrawItemIcon(const ItemRecord& item, int y, int markY) {
    Part(kIconSheet, item.iconX, item.iconY, item.iconX + 16, item.iconY + 16, 9, y, kBlack);
    Part(kIconSheet, item.iconX, item.iconY, item.iconX + 16, item.iconY + 16, 7, y - 1, kWhite);
    // Element marks lie side by side in the sheet's second row, counted from 1: element 3 is cut
    // from x 32 to 48. Element 0 has no mark.
    if (item.element >= 1) Part(kIconSheet, 16 * (item.element - 1), 16, 16 * item.element, 32, 23, markY, kWhite);
}

// A bonus of an armour or accessory: a plus or minus sign, the amount and the percent mark.
void DrawBonus(int value, int x, int y) {
    if (value == 0) return;
    if (value > 0) {
        Part(kIconSheet, 100, 0, 110, 16, x, y, kWhite);
    } else {
        Part(kIconSheet, 110, 0, 120, 16, x, y, kWhite);
    }
    // The sign is already drawn as a picture, so the number is passed without it: -5 shows the
    // minus region and then 5.
    DrawNumber(std::abs(value), x, y, 3, 1);
    Part(kIconSheet, 180, 0, 190, 16, x + 35, y - 1, kWhite);
}

bool LeaderStanding() { return PlayerState.empty() || PlayerState == "ID"; }
bool StoryStepRunning() { return StoryFlags[8] >= 2 && StoryFlags[8] <= 6; }

// -1 when the item has no rule, else 1 usable, 0 not usable.
int Usability(int category, int entry) {
    const ActorRecord& leader = Actors[kLeaderSlot];
    const bool instant = InstantItemUse == 1;
    if (category == 15) {
        switch (entry) {
        case 1:
        case 2:
            // Healing is refused at full hit points, while the leader stands on a floor height
            // below -450, or when the item needs its use pose and the leader is not free to take
            // it. With instant use no pose is played, so the standing test is dropped.
            return !(leader.hp >= leader.maxHp || (!instant && !LeaderStanding()) || FloorHeight[kLeaderSlot] < -450);
        case 4: return !(PoisonFlag[kLeaderSlot] == 0 || (!instant && !LeaderStanding()));
        case 5: return !(StatusD[kLeaderSlot] == 0 || (!instant && !LeaderStanding()));
        case 8:
        case 9:
            // During story steps 2 to 6 these two entries are also refused when the recorded
            // return area is the named one, a test that entries 14 and 15 lack.
            return !(BossFightOn() ||
                     (StoryStepRunning() && (AreaName == "坑道2" || AreaName == "闇の間" || ReturnArea == "闇の間")));
        case 14:
        case 15: return !(BossFightOn() || (StoryStepRunning() && (AreaName == "坑道2" || AreaName == "闇の間")));
        case 30: return CompanionKind != 0;
        default: return -1;
        }
    }
    if (category == 16 && entry == 4) {
        return !(NoActiveMonsters() == 0 || AreaName == "闇の間" || CurrentScreen().bossFight == 1);
    }
    return -1;
}

// The category name centred on the panel: its width is a third of its digits times the pitch.
int CentredNameX(std::string_view name) {
    // A glyph takes three digits and 13 pixels. Twelve digits are four glyphs, 52 pixels wide, so
    // the text starts at 128 - 26 = 102. An odd glyph count gives a half, which goes to the even
    // neighbour: three glyphs give 108.5, hence 108.
    const double x = 128.0 - static_cast<double>(name.size()) / 3.0 / 2.0 * 13.0;
    return base::RoundHalfEven(x);
}

}  // namespace

std::string_view UnusableMarker() { return kUnusable; }

int NoActiveMonsters() {
    for (int s = kFirstMonsterSlot; s <= kLastMonsterSlot; ++s) {
        // Unlike FightingMonsterPresent, this also counts active actors that have no maximum hit
        // points.
        if (Actors[static_cast<size_t>(s)].state > 0) return 0;
    }
    return 1;
}

bool FightingMonsterPresent() {
    for (int s = kFirstMonsterSlot; s <= kLastMonsterSlot; ++s) {
        const ActorRecord& a = Actors[static_cast<size_t>(s)];
        if (a.state > 0 && a.maxHp > 0) return true;
    }
    return false;
}

// The screen's flag alone is not enough: once no fighting monster is left in the slots, the fight
// no longer counts as on.
bool BossFightOn() { return CurrentScreen().bossFight == 1 && FightingMonsterPresent(); }

void RenderItemListPanel() {
    if (ListCategory < 0) return;
    if (!OpenPanelPass(PanelTargetB)) return;
    const auto& category = Items[static_cast<size_t>(ListCategory)];
    DrawTexture(kBackgroundSlot, 0, 0, kWhite);
    Part(kLabelSheet, 0, 32, 32, 48, 112, 8, kWhite);
    DrawCodedText(category[0].name, CentredNameX(category[0].name), 25, 13, 1);

    // Categories below 15 give up two rows to make room for the stat block. The scrolling
    // functions and UseKeyItem read this value, so it has to be set before they use it for a new
    // category.
    ListRows = ListCategory < 15 ? 7 : 9;
    for (int k = 1; k <= ListCount && k <= ListRows; ++k) {
        // Turns a window row into a list index: with ListTop 4, row 1 shows list entry 4. The
        // check below keeps the index within 1 to 30.
        const int index = ListTop + k - 1;
        if (index < 1 || index > 30) break;
        const ItemRecord& item = category[static_cast<size_t>(ListEntries[static_cast<size_t>(index)])];
        const int y = 42 + 15 * (k - 1);
        DrawCodedText(item.name, 42, y, 13, 1);
        DrawItemIcon(item, y, y);
        DrawNumber(item.owned, 205, y - 1, 3, 1);
    }
    if (MenuMode == 3 || (StatusMode == 3 && StatusSlot == 6)) {
        Part(kIconSheet, 208, 0, 216, 16, 56, 25, kYellow);
        Part(kIconSheet, 216, 0, 224, 16, 192, 25, kYellow);
    }
    // The two scroll marks appear together whenever the list is longer than the window, whether or
    // not the top or the end has been reached.
    if (ListCount > ListRows) {
        Part(kIconSheet, 224, 0, 240, 16, 8, 26, kYellow);
        Part(kIconSheet, 240, 0, 256, 16, 8, 45 + 15 * ListRows, kYellow);
    }

    const int selectedIndex = ListTop + ListCursor - 1;
    // An index outside the list falls back to entry 0, the category's title record, so the details
    // below still have a record to read.
    const int e = selectedIndex >= 1 && selectedIndex <= 30 ? ListEntries[static_cast<size_t>(selectedIndex)] : 0;
    ItemRecord& selected = Items[static_cast<size_t>(ListCategory)][static_cast<size_t>(e)];
    const int usable = Usability(ListCategory, e);
    // A reference into the shared item table is changed here, not a copy, so the marker outlasts
    // this render. With a result of -1 the item has no rule and its own text stays.
    if (usable == 1) selected.description2.clear();
    if (usable == 0) selected.description2 = std::string(kUnusable);

    if (ListCategory < 15) {
        Part(kStatLabelSheet, 50, 0, 100, 45, 136, 155, kWhite);
        if (ListCategory <= 12) {
            DrawNumber(selected.effAttack, 185, 156, 3, 1);
            DrawNumber(selected.effMagic, 185, 171, 3, 1);
            DrawNumber(selected.effCritical, 185, 186, 3, 1);
            if (selected.effDefense > 0) {
                Part(kStatLabelSheet, 50, 45, 100, 60, 36, 185, kWhite);
                DrawNumber(selected.effDefense, 85, 186, 3, 1);
            }
            // The picture is read anew on every render: the panel is composed only on changes.
            if (!LoadScrambledTexture(kWeaponPictureSlot, "\\data\\bcag\\cgb\\" + selected.pictureCode + ".qwn")) {
                // the slot keeps its picture
            }
            // The same picture is drawn twice, first in black and then in colour one pixel up and
            // to the left, which leaves a shadow edge.
            DrawTextureEx(kWeaponPictureSlot, 0, 0, 128, 128, 1, 1, 64, 128, 4.71f, -53, 49, kBlack);
            DrawTextureEx(kWeaponPictureSlot, 0, 0, 128, 128, 1, 1, 64, 128, 4.71f, -54, 48, kWhite);
        } else if (ListCategory == 13 || ListCategory == 14) {
            // These two categories show signed percentages, where the lower ones show plain
            // values.
            Part(kStatLabelSheet, 50, 45, 100, 60, 36, 185, kWhite);
            DrawBonus(selected.attackBonus, 185, 156);
            DrawBonus(selected.magicBonus, 185, 171);
            DrawBonus(selected.criticalBonus, 185, 186);
            DrawBonus(selected.defenseBonus, 85, 186);
        }
    }
    DrawCodedText(selected.name, 42, 205, 13, 1);
    DrawItemIcon(selected, 205, 204);
    DrawCodedText(selected.description1, 12, 221, 13, 1);
    DrawCodedText(selected.description2, 12, 237, 13, 1);
    EndPanelRender();
}

}  // namespace game
