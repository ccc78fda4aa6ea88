/*
 * Runs the status screen, where the player picks a technique or equipment slot and fills it from a
 * list. StatusMode steers each frame: it selects which input routine runs and which cursors are
 * drawn. Confirming a slot builds a list in the shared ListCategory, ListEntries and ListCount;
 * confirming a row writes the leader's or companion's record and recomposes the panel textures,
 * which the frame otherwise only blits. ConfirmLatch and CancelLatch carry over from one mode to
 * the next, so that one press does not act twice. The equip routine also serves the item mode,
 * MenuMode 3.
 */
#include "menus/status_screen.h"

#include <cstddef>
#include <exception>
#include <string>

#include "base/game_error.h"
#include "base/list_scroll.h"
#include "combat/hit_checks.h"
#include "items/item_table.h"
#include "media/cursors.h"
#include "media/field_background.h"
#include "media/field_foreground.h"
#include "media/textures.h"
#include "media/tint.h"
#include "menus/item_list.h"
#include "menus/main_menu.h"
#include "menus/menu_panels.h"
#include "menus/panel_drawing.h"
#include "menus/status_panels.h"
#include "menus/technique_list.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "shell/actor_pass.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

// Slots 1 to 5 are the technique slots, 6 and 7 the two equipment cells, 8 the leader's weapon and
// 9 the companion's weapon.
int StatusSlot = 8;
// 1 is the back button, 2 the slot column, 3 the open list of the selected slot.
int StatusMode = 1;
// Frames a held direction still has to wait. The slot column and the list share these four
// counters.
int StatusUpRepeat = 0;
int StatusDownRepeat = 0;
int StatusLeftRepeat = 0;
int StatusRightRepeat = 0;

namespace {

constexpr int kRepeatFrames = 20;   // a held direction acts again after 21 frames
constexpr int kChannel = 0;
constexpr int kBackButtonChannel = 10;
// The checks below only ask whether a latch is 0, so a button held across a change of mode does
// nothing until a frame finds it released and clears the latch.
constexpr int kLatchOnChange = 50;
constexpr int kMostOwned = 32767;   // the largest count an item can hold

constexpr int kLetterboxSlot = 98;
constexpr int kWindowSlot = 6;
constexpr int kWindowCornerSlot = 7;
constexpr int kLabelSheet = 60;

constexpr int kSlotCellA = 6;
constexpr int kSlotCellB = 7;
constexpr int kSlotWeapon = 8;
constexpr int kSlotCompanionWeapon = 9;
constexpr int kLastTechniqueSlot = 5;

// Where the cursor stands beside each slot 1..9.
int SlotCursorY(int slot) {
    // Technique rows are 15 apart: slot 1 at 138, slot 5 at 198.
    if (slot <= kLastTechniqueSlot) return 15 * slot + 123;
    switch (slot) {
    case kSlotCellA: return 215;
    case kSlotCellB: return 230;
    case kSlotWeapon: return 246;
    default: return 370;
    }
}

int ChargeMax() { return LeaderRecord().chargeMax; }

// The item category whose owned entries make up the list of an equipment slot.
int SlotCategory(int slot) {
    // Called for slots above 5 only, so the default case is slot 9.
    const CharacterRecord& r = LeaderRecord();
    switch (slot) {
    case kSlotCellA: return r.equipACategory;
    case kSlotCellB: return r.equipBCategory;
    case kSlotWeapon: return r.weaponCategory;
    default: return CurrentCompanionRecord().weaponCategory;
    }
}

bool LeftHeld() { return IsKeyDown(37) || JoyLeft(); }
bool RightHeld() { return IsKeyDown(39) || JoyRight(); }
bool DownHeld() { return IsKeyDown(40) || JoyDown(); }
bool UpHeld() { return IsKeyDown(38) || JoyUp(); }

// A held direction: true when it acts this frame; while its counter runs it only counts down.
bool RepeatDue(int& counter) {
    // The caller must set the counter again after acting, or a held direction would act every
    // frame. Set to 20, it reaches 0 over the next 20 frames and the direction acts on the one
    // after.
    if (counter > 0) {
        --counter;
        return false;
    }
    return true;
}

// The four directions in the order left, right, down, up; a released one acts at once next time.
void Directions(void (*left)(), void (*right)(), void (*down)(), void (*up)()) {
    // Each direction is tested on its own, so two held together both act. Left runs before right:
    // with both newly pressed in the slot column, the mode goes from 2 to 1 and back to 2.
    if (LeftHeld()) left(); else StatusLeftRepeat = 0;
    if (RightHeld()) right(); else StatusRightRepeat = 0;
    if (DownHeld()) down(); else StatusDownRepeat = 0;
    if (UpHeld()) up(); else StatusUpRepeat = 0;
}

void RenderBothStatusPanels() {
    RenderLeaderStatusPanel();
    RenderCompanionStatusPanel();
}

void RenderSlotList() {
    if (StatusSlot <= kLastTechniqueSlot) {
        RenderTechniqueListPanel();
    } else {
        RenderItemListPanel();
    }
}

ItemRecord& ItemAtOrError(int category, int entry) {
    if (!IsItemIndex(category, entry)) {
        throw base::GameError("item " + std::to_string(category) + "/" + std::to_string(entry) +
                              " lies outside the item table");
    }
    return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
}

// The list entry under the cursor.
int SelectedEntry() {
    // ListTop and ListCursor both count from 1: with top 3 and cursor 2 the entry is number 4.
    const int index = ListTop + ListCursor - 1;
    if (index < 1 || index > 30) {
        throw base::GameError("list row " + std::to_string(index) + " lies outside the list");
    }
    return ListEntries[static_cast<size_t>(index)];
}

// The item an equip gives back: none (entry 0, an empty cell) takes no count.
struct OldItem {
    int category = 0;
    int entry = 0;
};

bool WouldOverflow(const OldItem& old) {
    // The entry test comes first, so the category of an empty cell is not looked up.
    return old.entry > 0 && ItemAtOrError(old.category, old.entry).owned >= kMostOwned;
}

// One more of the old item, one less of the list's entry e.
void Swap(const OldItem& old, int e) {
    // When e is the very item already worn, the two steps cancel out and its count stays as it
    // was.
    if (old.entry > 0) ++ItemAtOrError(old.category, old.entry).owned;
    --ItemAtOrError(ListCategory, e).owned;
}

// The cells the equip is about to change, with the item each gives back.
struct EquipPlan {
    bool weapon = false, cellA = false, cellB = false, companion = false;
    OldItem oldWeapon, oldA, oldB, oldCompanion;
};

// Works out which cells EquipSelectedItem will change, before it changes any, so that a full count
// can refuse the whole equip. The conditions repeat those of the equip branches; a branch added or
// altered there needs the same change here, or its old item goes unchecked.
EquipPlan PlanEquip(const CharacterRecord& r) {
    EquipPlan p;
    if (MenuMode == 3) {
        p.weapon = ListCategory == r.weaponCategory;
        p.cellA = ListCategory == 13;
        p.cellB = ListCategory == 14;
    }
    if (StatusMode == 3) {
        p.weapon = p.weapon || StatusSlot == kSlotWeapon;
        p.cellA = p.cellA || StatusSlot == kSlotCellA;
        p.cellB = p.cellB || StatusSlot == kSlotCellB;
        p.companion = StatusSlot == kSlotCompanionWeapon;
    }
    p.oldWeapon = {ListCategory, r.weaponEntry};
    p.oldA = {r.equipACategory, r.equipAEntry};
    p.oldB = {r.equipBCategory, r.equipBEntry};
    // The companion's record is read only when slot 9 is the target, as there may be no companion.
    if (p.companion) p.oldCompanion = {ListCategory, CurrentCompanionRecord().weaponEntry};
    return p;
}

void StepStatusFrame() {
    DrawAreaBackground();
    // Input comes before drawing, so the cursors show this frame's choice. A confirm that opens a
    // list sets StatusMode to 3, and the list input then runs in the same frame; ConfirmLatch is
    // already 1 by then, so the press does not also confirm the first row.
    if (StatusMode < 3) StatusSlotInput();
    if (StatusMode == 3) StatusListInput();
    HitCheckPlayerAttack();
    UpdateActors();
    DrawAreaForeground();

    constexpr uint32_t kWhite = kMenuWhite;
    DrawTexture(kLetterboxSlot, 0, 0, kWhite);
    DrawTexture(kLetterboxSlot, 0, 450, kWhite);
    DrawTextureEx(kWindowSlot, 0, 0, 512, 128, 1.0f, 3.0f, 0, 0, 0.0f, 64, 48, kWhite);
    DrawPanelRegion(kWindowCornerSlot, 0, 0, 128, 128, 48, 315, kWhite);
    DrawPanelRegion(kWindowCornerSlot, 128, 0, 256, 128, 471, 30, kWhite);
    DrawTextureEx(kLeaderStatusSlot, 0, 0, 512, 512, 0.8f, 0.8f, 0, 0, 0.0f, -75, -67, kWhite);
    if (CompanionKind > 0) {
        DrawTextureEx(kCompanionStatusSlot, 0, 0, 512, 512, 0.8f, 0.8f, 0, 0, 0.0f, 303, 80, kWhite);
    }
    BlitStatusPanelA();
    BlitStatusPanelC();
    DrawPanelRegion(kLabelSheet, 60, 64, 100, 80, 90, 350, kWhite);   // the back button
    DrawPanelRegion(kLabelSheet, 0, 109, 200, 112, 0, 470, kWhite);
    DrawPanelRegion(kLabelSheet, 0, 64, 59, 80, 15, 456, kWhite);
    if (StatusMode == 3) BlitStatusPanelB();

    if (StatusMode == 1) {
        DrawCursorLeft(70, 357);
    } else if (StatusMode == 2 || StatusMode == 3) {
        // In list mode this cursor stays beside the slot being filled, while a second one marks
        // the list row.
        DrawCursorLeft(190, SlotCursorY(StatusSlot));
    }
    if (StatusMode == 3) {
        DrawCursorLeft(StatusSlot <= kLastTechniqueSlot ? 370 : 350, 15 * ListCursor + 75);
    }
}

}  // namespace

void OpenStatusScreen() {
    // Starts on the leader's weapon in the slot column. MenuMode 2 keeps the item mode branches of
    // EquipSelectedItem out of play, so there the slot alone decides what is equipped.
    StatusSlot = kSlotWeapon;
    StatusMode = 2;
    MenuMode = 2;
    RenderBothStatusPanels();
}

void RunStatusFrame() {
    // An error anywhere in the screen ends the game cleanly at the end of the frame.
    try {
        StepStatusFrame();
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

// ---- slot selection ----

void StatusSlotInput() {
    if (FadeFrames > 0) return;
    bool skipDirections = false;
    if (MenuConfirmDown()) {
        ConfirmStatusSlot();
        // While confirm or cancel is down the directions are not read at all, so their counters
        // neither run nor reset.
        skipDirections = true;
    } else {
        ConfirmLatch = 0;
    }
    if (MenuCancelDown()) {
        if (CancelLatch != 0) {
            CancelLatch = 1;
        } else {
            CancelLatch = kLatchOnChange;
            ConfirmLatch = kLatchOnChange;
            // A confirm in this same frame may have opened a list: then the cancel only sets the
            // latches and the list stays with its slot.
            if (StatusMode == 1 || StatusMode == 2) PendingState = kStateMainMenu;
        }
        skipDirections = true;
    } else {
        CancelLatch = 0;
    }
    if (!skipDirections) Directions(StatusSlotLeft, StatusSlotRight, StatusSlotDown, StatusSlotUp);
}

void ConfirmStatusSlot() {
    if (ConfirmLatch != 0) return;
    ConfirmLatch = 1;
    if (StatusMode == 1) {
        CancelLatch = kLatchOnChange;
        ConfirmLatch = kLatchOnChange;
        PlayMenuSound(kBackButtonChannel, "item");
        PendingState = kStateMainMenu;
        return;
    }
    // Reached in mode 2, since mode 3 has its own confirm routine.
    OpenSlotList();
}

void StatusSlotLeft() {
    if (!RepeatDue(StatusLeftRepeat)) return;
    StatusLeftRepeat = kRepeatFrames;
    PlayMenuSound(kChannel, "comm1");
    PlayMenuSound(kChannel, "kira2");
    if (StatusMode == 2) StatusMode = 1;
}

void StatusSlotRight() {
    if (!RepeatDue(StatusRightRepeat)) return;
    StatusRightRepeat = kRepeatFrames;
    PlayMenuSound(kChannel, "comm1");
    PlayMenuSound(kChannel, "kira2");
    if (StatusMode == 1) StatusMode = 2;
}

void StatusSlotUp() {
    if (!RepeatDue(StatusUpRepeat)) return;
    --StatusSlot;
    if (StatusSlot < 1) StatusSlot = kSlotCompanionWeapon;
    StatusUpRepeat = kRepeatFrames;
    PlayMenuSound(kChannel, "comm1");
    const int open = ChargeMax();
    // Coming up from slot 6 lands on 5, which may be closed: with 3 open slots the cursor goes on
    // to 3. The wrap from 1 to 9 is not affected.
    if (StatusSlot <= kLastTechniqueSlot && StatusSlot > open) StatusSlot = open;
}

void StatusSlotDown() {
    if (!RepeatDue(StatusDownRepeat)) return;
    ++StatusSlot;
    if (StatusSlot > kSlotCompanionWeapon) StatusSlot = 1;
    StatusDownRepeat = kRepeatFrames;
    PlayMenuSound(kChannel, "comm1");
    // Stepping past the last open technique slot skips the closed ones: with 3 open, 3 becomes 4
    // and then 6.
    if (StatusSlot <= kLastTechniqueSlot && StatusSlot > ChargeMax()) StatusSlot = kSlotCellA;
}

void OpenSlotList() {
    ListTop = 1;
    ListCursor = 1;
    // Provisional: an empty list puts the mode back to 2 below, so opening a slot ends in list
    // mode only if there is a row to choose.
    StatusMode = 3;
    if (StatusSlot <= kLastTechniqueSlot) {
        // For technique slots ListCategory holds the slot number; for the others it is an item
        // category.
        ListCategory = StatusSlot;
        BuildSlotTechniqueList();
    } else {
        ListCategory = SlotCategory(StatusSlot);
        BuildOwnedItemList();
    }
    if (ListCount > 0) {
        PlayMenuSound(kChannel, "item");
        PlayMenuSound(kChannel, "kira1");
        RenderSlotList();
    } else {
        StatusMode = 2;
        PlayMenuSound(kChannel, "beep1");
    }
}

// ---- list mode ----

// Confirm and cancel are both read every frame: a held confirm does not keep the list from
// closing.
void StatusListInput() {
    if (FadeFrames > 0) return;
    bool skipDirections = false;
    if (MenuConfirmDown()) {
        ConfirmStatusListEntry();
        CursorPulse = 10;
        skipDirections = true;
    } else {
        ConfirmLatch = 0;
    }
    if (MenuCancelDown()) {
        CloseStatusList();
        skipDirections = true;
    } else {
        CancelLatch = 0;
    }
    if (!skipDirections) Directions(StatusListLeft, StatusListRight, StatusListDown, StatusListUp);
}

void CloseStatusList() {
    if (CancelLatch != 0) {
        CancelLatch = 1;
        return;
    }
    if (StatusMode != 3) return;
    StatusMode = 2;
    // Both latches are set because the slot column reads the same buttons: without them a cancel
    // still held would leave the screen on the next frame.
    CancelLatch = kLatchOnChange;
    ConfirmLatch = kLatchOnChange;
    RenderBothStatusPanels();
}

void ConfirmStatusListEntry() {
    if (ConfirmLatch != 0) return;
    // Latched before acting, so holding the button confirms one row only. The list stays open
    // afterwards.
    ConfirmLatch = 1;
    PlayMenuSound(kChannel, "item");
    PlayMenuSound(kChannel, "kira1");
    if (StatusSlot <= kLastTechniqueSlot) {
        AssignTechnique();
    } else {
        EquipSelectedItem();
    }
}

namespace {

// Left and right in a technique list step through the open technique slots, wrapping.
void StepTechniqueSlot(int& counter, int step) {
    if (!RepeatDue(counter)) return;
    counter = kRepeatFrames;
    // Equipment lists ignore left and right, without a sound.
    if (StatusSlot > kLastTechniqueSlot) return;
    PlayMenuSound(kChannel, "comm1");
    PlayMenuSound(kChannel, "kira2");
    const int open = ChargeMax();
    StatusSlot += step;
    // With 3 open slots, left from 1 gives 0 and wraps to 3; right from 3 gives 4 and wraps to 1.
    if (StatusSlot < 1) StatusSlot = open;
    if (StatusSlot > open) StatusSlot = 1;
    // The category, top and cursor must follow the new slot before the panel is composed.
    ListCategory = StatusSlot;
    ListTop = 1;
    ListCursor = 1;
    RenderTechniqueListPanel();
}

}  // namespace

void StatusListLeft() { StepTechniqueSlot(StatusLeftRepeat, -1); }
void StatusListRight() { StepTechniqueSlot(StatusRightRepeat, 1); }

void StatusListDown() {
    if (!RepeatDue(StatusDownRepeat)) return;
    base::ScrollListDown(ListCursor, ListTop, ListRows, ListCount);
    StatusDownRepeat = kRepeatFrames;
    PlayMenuSound(kChannel, "comm1");
    RenderSlotList();
}

void StatusListUp() {
    if (!RepeatDue(StatusUpRepeat)) return;
    base::ScrollListUp(ListCursor, ListTop, ListRows, ListCount);
    StatusUpRepeat = kRepeatFrames;
    PlayMenuSound(kChannel, "comm1");
    RenderSlotList();
}

void AssignTechnique() {
    CharacterRecord& r = LeaderRecord();
    if (StatusSlot < 1 || StatusSlot > kLastTechniqueSlot) {
        throw base::GameError("technique slot " + std::to_string(StatusSlot));
    }
    // Left or right can bring the open list to a slot nothing fits; its rows then hold what an
    // earlier list left there, which must not reach the slot.
    if (ListCount < 1) return;
    const int t = SelectedEntry();
    if (t < 0 || t >= kTechniques) throw base::GameError("technique " + std::to_string(t));
    r.techniqueSlot[static_cast<size_t>(StatusSlot)] = t;
    // Only the leader's picture shows technique slots, so the companion's is left alone.
    RenderLeaderStatusPanel();
}

// ---- equipping ----

void EquipSelectedItem() {
    // An empty list has no entry to equip (the item mode keeps -1 for no category at all).
    if (ListCategory < 0 || ListCount < 1) return;
    const int e = SelectedEntry();
    ItemRecord& chosen = ItemAtOrError(ListCategory, e);
    if (chosen.owned < 1) return;   // never below 0
    CharacterRecord& r = LeaderRecord();
    // Planned while the record still names the old items. A refusal below leaves counts and record
    // untouched.
    const EquipPlan plan = PlanEquip(r);
    // The item taken off goes back into the bag; at 32767 it has no room and the equip is refused.
    if ((plan.weapon && WouldOverflow(plan.oldWeapon)) || (plan.cellA && WouldOverflow(plan.oldA)) ||
        (plan.cellB && WouldOverflow(plan.oldB)) || (plan.companion && WouldOverflow(plan.oldCompanion))) {
        PlayMenuSound(kChannel, "beep1");
        return;
    }

    // In item mode the list's category picks the target: the leader's weapon category, 13 for cell
    // A or 14 for cell B. Other categories change nothing.
    if (MenuMode == 3) {
        if (ListCategory == r.weaponCategory) {
            // Swap needs the old entry, so it runs before the record is overwritten; the sprite
            // and the character setup follow once the new entry is in place.
            Swap({ListCategory, r.weaponEntry}, e);
            r.weaponEntry = e;
            LoadLeaderWeaponSprite();
            SetupActiveCharacter();
        }
        if (ListCategory == 13) {
            Swap({r.equipACategory, r.equipAEntry}, e);
            r.equipACategory = 13;
            r.equipAEntry = e;
            SetupActiveCharacter();
        }
        if (ListCategory == 14) {
            Swap({r.equipBCategory, r.equipBEntry}, e);
            r.equipBCategory = 14;
            r.equipBEntry = e;
            SetupActiveCharacter();
        }
    }
    if (StatusMode == 3) {
        switch (StatusSlot) {
        case kSlotWeapon:
            Swap({ListCategory, r.weaponEntry}, e);
            r.weaponEntry = e;
            LoadLeaderWeaponSprite();
            SetupActiveCharacter();
            break;
        case kSlotCellA:
            Swap({r.equipACategory, r.equipAEntry}, e);
            // The category is stored with the entry because the list can switch between 13 and 14
            // while this slot stays selected, as happens below when it runs empty.
            r.equipACategory = ListCategory;
            r.equipAEntry = e;
            SetupActiveCharacter();
            break;
        case kSlotCellB:
            Swap({r.equipBCategory, r.equipBEntry}, e);
            r.equipBCategory = ListCategory;
            r.equipBEntry = e;
            SetupActiveCharacter();
            break;
        case kSlotCompanionWeapon: {
            // The companion has its own record, sprite and setup, so the leader's are not
            // refreshed here.
            CompanionRecord& k = CurrentCompanionRecord();
            Swap({ListCategory, k.weaponEntry}, e);
            k.weaponEntry = e;
            LoadCompanionWeaponSprite();
            SetupCompanion();
            break;
        }
        default: break;
        }
    }

    PlayMenuSound(kChannel, "comm1");
    // The counts have changed: the item put on may have run out and the one taken off may be new
    // to the list.
    BuildOwnedItemList();
    // The cursor may now point past the end: top 3 and cursor 4 mean entry 6, and with 5 entries
    // left the list returns to its first row.
    if (ListTop + ListCursor - 1 > ListCount) {
        ListCursor = 1;
        ListTop = 1;
    }
    // The same for the visible window: top 5 with 14 rows reaches entry 18, so with 17 left it
    // starts again from the top.
    if (ListTop + ListRows - 1 > ListCount) {
        ListTop = 1;
        ListCursor = 1;
    }
    // An emptied 13 gives way to 14, and any other category to 13. If that one is empty too,
    // ListCount stays 0 and the next confirm returns at once.
    if (ListCount == 0) {
        ListCategory = ListCategory == 13 ? 14 : 13;
        BuildOwnedItemList();
    }
    // The item mode does not show the status pictures, so only the list panel is composed for it.
    if (StatusMode == 3) RenderBothStatusPanels();
    RenderItemListPanel();
}

// Restores the values the variables start with; keep the two in step. OpenStatusScreen then sets
// its own slot and mode.
void ResetStatusScreenState() {
    StatusSlot = 8;
    StatusMode = 1;
    StatusUpRepeat = 0;
    StatusDownRepeat = 0;
    StatusLeftRepeat = 0;
    StatusRightRepeat = 0;
}

}  // namespace game
