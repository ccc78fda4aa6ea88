/*
 * Keeps a simple status screen running over the field and equips the item chosen in the item list.
 * OpenStatusScreen switches MenuMode to 2, and RunStatusFrame then draws the field until a fresh
 * key press asks for the main menu. EquipSelectedItem works on the list variables of the main
 * menu: it exchanges one owned item for the one worn, updates the leader's record and lists the
 * category again. The owned counts and the record have to change together, or items would be lost
 * or doubled.
 */
#include "menus/menu_standins.h"

#include <exception>

#include "base/game_error.h"
#include "combat/hit_checks.h"
#include "items/item_table.h"
#include "media/field_background.h"
#include "media/field_foreground.h"
#include "media/textures.h"
#include "media/tint.h"
#include "menus/menu_panels.h"
#include "menus/item_list.h"
#include "menus/main_menu.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "shell/actor_pass.h"
#include "shell/call_trace.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

int StatusMode = 1;
int StatusSlot = 8;

// The stand-in panels are composed empty, so that nothing of another screen shows in their place.
void RenderItemCategoryPanel() {
    TraceCall("RenderItemCategoryPanel");
    // Row 1 must show the first entry, because RunMenuCommand resets only ListCursor when it
    // enters item mode.
    ListTop = 1;
}

void OpenStatusScreen() {
    TraceCall("OpenStatusScreen");
    StatusSlot = 8;
    StatusMode = 2;
    MenuMode = 2;
}

void RunStatusFrame() {
    try {
        if (FadeFrames > 0) FadeStep();
        DrawAreaBackground();
        HitCheckPlayerAttack();
        UpdateActors();
        DrawAreaForeground();
        // Confirm and cancel count as one key here. On opening both latches are 60, so the held
        // key does nothing; its release sets them to 0, and the next press leaves. The 50 then
        // keeps that press from acting twice.
        const bool down = MenuCancelDown() || MenuConfirmDown();
        if (!down) {
            CancelLatch = 0;
            ConfirmLatch = 0;
        } else if (CancelLatch == 0 && ConfirmLatch == 0) {
            CancelLatch = 50;
            ConfirmLatch = 50;
            PendingState = kStateMainMenu;
        }
    } catch (const std::exception& e) {
        base::ReportError(e);
        // The error is reported and the program asked to quit right here, without EndGameOnError.
        QuitRequest = 1;
    }
}

namespace {

// The old item's count cannot take one more (a 16-bit count at its top).
bool OldItemFull(int oldCategory, int oldEntry) {
    // The index test must come first, as it guards the table access. Entry 0 is an empty cell and
    // can never be full.
    return IsItemIndex(oldCategory, oldEntry) && oldEntry > 0 &&
           Items[static_cast<size_t>(oldCategory)][static_cast<size_t>(oldEntry)].owned >= 32767;
}

// One more of the old item back, the new one taken from the list.
void Swap(int oldCategory, int oldEntry, int newEntry) {
    // An empty cell gives nothing back, so only the new item's count falls. Choosing the entry
    // already worn adds one and takes one, leaving its count unchanged.
    if (IsItemIndex(oldCategory, oldEntry) && oldEntry > 0) {
        ++Items[static_cast<size_t>(oldCategory)][static_cast<size_t>(oldEntry)].owned;
    }
    --Items[static_cast<size_t>(ListCategory)][static_cast<size_t>(newEntry)].owned;
}

}  // namespace

void EquipSelectedItem() {
    TraceCall("EquipSelectedItem");
    if (ListCategory < 1 || ListCount < 1) return;
    // ListTop and ListCursor both count from 1: ListTop 3 with the cursor on row 2 selects element
    // 4.
    const int e = ListEntries[static_cast<size_t>(ListTop + ListCursor - 1)];
    if (Items[static_cast<size_t>(ListCategory)][static_cast<size_t>(e)].owned < 1) return;
    CharacterRecord& r = LeaderRecord();
    // Taking off an item the party already holds 32767 of is refused.
    if ((ListCategory == r.weaponCategory && OldItemFull(r.weaponCategory, r.weaponEntry)) ||
        (ListCategory == 13 && OldItemFull(r.equipACategory, r.equipAEntry)) ||
        (ListCategory == 14 && OldItemFull(r.equipBCategory, r.equipBEntry))) {
        PlayMenuSound(0, "beep1");
        return;
    }
    // Outside item mode nothing is exchanged, though the list is still refreshed below.
    if (MenuMode == 3) {
        if (ListCategory == r.weaponCategory) {
            Swap(ListCategory, r.weaponEntry, e);
            r.weaponEntry = e;
            LoadLeaderWeaponSprite();
            SetupActiveCharacter();
        }
        if (ListCategory == 13) {
            Swap(r.equipACategory, r.equipAEntry, e);
            r.equipACategory = 13;
            r.equipAEntry = e;
            SetupActiveCharacter();
        }
        if (ListCategory == 14) {
            Swap(r.equipBCategory, r.equipBEntry, e);
            r.equipBCategory = 14;
            r.equipBEntry = e;
            SetupActiveCharacter();
        }
    }
    PlayMenuSound(0, "comm1");
    // The swap may have used up the chosen entry or brought the old one back, so count and
    // positions can both shift.
    BuildOwnedItemList();
    // If the cursor stood on element 5 and only 4 are left, it returns to the first row.
    if (ListTop + ListCursor - 1 > ListCount) {
        ListCursor = 1;
        ListTop = 1;
    }
    // A window reaching past the end also goes back to the top: ListTop 3 with 7 rows ends at 9,
    // which is too far for 8 entries. A list shorter than the window resets the cursor each time.
    if (ListTop + ListRows - 1 > ListCount) {
        ListTop = 1;
        ListCursor = 1;
    }
    // The last item of a category can go when the cell was empty before. The list then moves to
    // 13, or from 13 to 14; that one may be empty too, and the next call returns early on a
    // ListCount of 0.
    if (ListCount == 0) {
        ListCategory = ListCategory == 13 ? 14 : 13;
        BuildOwnedItemList();
    }
    RenderItemListPanel();
}

void ResetMenuStandinsState() {
    StatusMode = 1;
    StatusSlot = 8;
}

}  // namespace game
