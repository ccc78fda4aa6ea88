/*
 * Runs the workshop as a state machine: WorkshopMode decides what a key does, which panels are
 * shown and where the cursor stands. Each frame advances the fade, reads the input and then draws,
 * so a key's effect shows in the same frame. Panels are composed again after changes and only
 * copied per frame. The top menu, stat choice and power-up list keep their row in WorkshopCursor,
 * while the weapon and recipe lists use ListCursor with WorkshopListTop. StartWorkshop has to come
 * first: it builds the recipe table and holds back keys still pressed on entry.
 */
#include "shops/workshop.h"

#include <cstddef>
#include <exception>
#include <string>

#include "base/game_error.h"
#include "base/list_scroll.h"
#include "media/cursors.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media/tint.h"
#include "menus/main_menu.h"
#include "menus/menu_panels.h"
#include "persist/config.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "script/script_steps.h"
#include "shops/recipe_table.h"
#include "shops/workshop_crafting.h"
#include "shops/workshop_panels.h"
#include "shops/workshop_powerup.h"
#include "shops/workshop_texts.h"
#include "shops/workshop_upgrade.h"

namespace game {

int WorkshopMode = 0;
int WorkshopCursor = 1;
std::string WorkshopMessage;
// Frames a held direction still waits before it moves again; at 0 it moves at once.
int WorkshopRepeatUp = 0;
int WorkshopRepeatDown = 0;
int WorkshopRepeatLeft = 0;
int WorkshopRepeatRight = 0;
int WorkshopListRows = kWorkshopPageRows;
// 1-based position shown in the first row. The entry under the cursor is at WorkshopListTop +
// ListCursor - 1.
int WorkshopListTop = 1;
std::array<int, 31> WeaponList{};
int WeaponCount = 0;
int WeaponListEmpty = 0;
// The weapon picked by ChooseWeapon, as category and entry, kept for the stat choice that follows.
int UpgradeCategory = 0;
int UpgradeEntry = 0;
std::array<int, 201> CraftableRecipes{};
int CraftableCount = 0;
int WorkshopPortraitSlot = 0;

namespace {

namespace text = workshop_text;

constexpr int kLetterboxSlot = 98;
constexpr int kRepeatFrames = 20;     // a held direction moves again after 21 frames
constexpr int kRepeatOnEntry = 100;   // up or down held into the workshop waits 100 frames

constexpr int kVkEnter = 13, kVkShift = 16, kVkEscape = 27, kVkSpace = 32;
constexpr int kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40;
constexpr int kVkX = 88, kVkZ = 90;

bool ConfirmHeld() {
    return IsKeyDown(kVkEnter) || IsKeyDown(kVkZ) || IsKeyDown(kVkSpace) || JoyButtonDown(JoyButtonAttack);
}

bool CancelHeld() {
    return IsKeyDown(kVkEscape) || IsKeyDown(kVkX) || IsKeyDown(kVkShift) || JoyButtonDown(JoyButtonMenu) ||
           JoyButtonDown(JoyButtonCharge) || JoyButtonDown(JoyButtonJump);
}

// The list step over a list of n entries shown `rows` at a time, from WorkshopListTop and
// ListCursor: past either end it goes round to the other.
void ListStepDown(int n) { base::ScrollListDown(ListCursor, WorkshopListTop, WorkshopListRows, n); }

void ListStepUp(int n) { base::ScrollListUp(ListCursor, WorkshopListTop, WorkshopListRows, n); }

// The recipe list turns by pages of 14 entries.
void PageForward(int n) {
    // With 20 entries, top 1 and cursor 5, the new top 15 would leave empty rows, so the window
    // moves to 7..20 and the cursor to row 14, the last entry. Another page forward from there
    // wraps to entry 1. With 30 entries the first turn fits: top becomes 15 and the cursor keeps
    // its row.
    WorkshopListTop += kWorkshopPageRows;
    if (WorkshopListTop + kWorkshopPageRows > n) {
        WorkshopListTop = n - (kWorkshopPageRows - 1);
        if (ListCursor >= kWorkshopPageRows) {
            ListCursor = 1;
            WorkshopListTop = 1;
        } else {
            ListCursor = kWorkshopPageRows;
        }
        // Both corrections serve lists shorter than a page. With 8 entries the top comes out as -5
        // and is raised to 1, then cursor 14 is lowered to 8. The order matters, since the second
        // test uses the corrected top.
        if (WorkshopListTop < 1) WorkshopListTop = 1;
        if (ListCursor + WorkshopListTop - 1 > n) ListCursor = n;
    }
}

void PageBack(int n) {
    // Mirrors PageForward. With 20 entries and top 7, the first turn stops at entry 1; a turn from
    // entry 1 wraps to top 7 and row 14, which is entry 20. From top 16 the window moves to 2 and
    // the cursor keeps its row.
    WorkshopListTop -= kWorkshopPageRows;
    if (WorkshopListTop < 1) {
        WorkshopListTop = 1;
        if (ListCursor > 1) {
            ListCursor = 1;
        } else {
            ListCursor = kWorkshopPageRows;
            WorkshopListTop = n - (kWorkshopPageRows - 1);
            if (WorkshopListTop < 1) WorkshopListTop = 1;
            // True only for a list shorter than a page, where row 14 does not exist; the cursor
            // then stays on the first entry.
            if (WorkshopListTop + (kWorkshopPageRows - 1) > n) ListCursor = 1;
        }
    }
}

void RenderRecipePanels() {
    RenderRecipeListPanel();
    RenderRecipeDetailPanel();
    RenderWorkshopMoneyPanel();
}

void RenderWeaponPanels() {
    RenderWeaponDetailPanel();
    RenderWeaponListPanel();
}

// A vertical move of the mode's cursor; step is +1 (down) or -1 (up).
void MoveVertically(int step) {
    switch (WorkshopMode) {
    case kWorkshopTopMenu:
        // No panel is rendered here, because StepWorkshopFrame draws the cursor anew every frame.
        WorkshopCursor += step;
        if (WorkshopCursor > 4) WorkshopCursor = 1;
        if (WorkshopCursor < 1) WorkshopCursor = 4;
        break;
    case kWorkshopWeaponList:
        if (step > 0) {
            ListStepDown(WeaponCount);
        } else {
            ListStepUp(WeaponCount);
        }
        RenderWeaponPanels();
        break;
    case kWorkshopStatChoice:
        WorkshopCursor += step;
        if (WorkshopCursor > 3) WorkshopCursor = 1;
        if (WorkshopCursor < 1) WorkshopCursor = 3;
        RenderWorkshopMoneyPanel();
        RenderWeaponPanels();
        break;
    case kWorkshopPowerUpList:
        WorkshopCursor += step;
        if (WorkshopCursor > ListCount) WorkshopCursor = 1;
        // With an empty list this leaves the cursor at 0, which WorkshopConfirm turns into entry
        // 0.
        if (WorkshopCursor < 1) WorkshopCursor = ListCount;
        break;
    case kWorkshopRecipeList:
        if (step > 0) {
            ListStepDown(CraftableCount);
        } else {
            ListStepUp(CraftableCount);
        }
        RenderRecipePanels();
        break;
    default: break;
    }
}

// A sideways move: a weapon category in the weapon list, a page in the recipe list.
void MoveSideways(int step) {
    if (WorkshopMode == kWorkshopWeaponList) {
        if (step > 0) {
            NextWeaponCategory();
        } else {
            PreviousWeaponCategory();
        }
        // The new category can hold fewer weapons than the old position, so the view returns to
        // the first entry before the panels read it.
        WorkshopListTop = 1;
        ListCursor = 1;
        RenderWeaponPanels();
    } else if (WorkshopMode == kWorkshopRecipeList) {
        if (step > 0) {
            PageForward(CraftableCount);
        } else {
            PageBack(CraftableCount);
        }
        RenderRecipePanels();
    }
}

void VerticalKey(int& repeat, int step) {
    // A press with the counter at 0 moves at once and sets it to 20; the next 20 frames only count
    // down. ReadWorkshopInput clears the counter on release, so separate taps are not slowed.
    if (repeat > 0) {
        --repeat;
        return;
    }
    MoveVertically(step);
    repeat = kRepeatFrames;
    PlayWorkshopSound(0, "comm1");
}

void SidewaysKey(int& repeat, int step) {
    if (repeat > 0) {
        --repeat;
        return;
    }
    repeat = kRepeatFrames;
    PlayWorkshopSound(0, "comm1");
    PlayWorkshopSound(0, "kira2");
    MoveSideways(step);
}

void OpenCrafting() {
    WorkshopListTop = 1;
    ListCursor = 1;
    // The mode changes only when there is something to craft. Otherwise the top menu stays active
    // and just the message, with a beep, tells of the refusal.
    if (BuildCraftableRecipeList() == 0) {
        WorkshopMessage = std::string(text::kNothingToCraft);
        PlayWorkshopSound(1, "beep1");
    } else {
        WorkshopMessage = text::Join(text::kCraftPrompt1, text::kCraftPrompt2, text::kCraftPrompt3, text::kCraftPrompt4);
        RenderRecipeListPanel();
        RenderRecipeDetailPanel();
        WorkshopMode = kWorkshopRecipeList;
        WorkshopCursor = 1;
    }
    RenderWorkshopMessage();
    RenderWorkshopMoneyPanel();
}

void OpenPowerUp() {
    // At least one unit of item 17/30 must be owned before the list opens.
    if (WorkshopItem(17, 30).owned == 0) {
        WorkshopMessage = std::string(text::kNoTechniqueMaterial);
        PlayWorkshopSound(1, "beep1");
        WorkshopMode = kWorkshopTopMenu;
        RenderWorkshopMessage();
        return;
    }
    WorkshopMessage = std::string(text::kPowerUpPrompt);
    RenderPowerUpListPanel();
    WorkshopMode = kWorkshopPowerUpList;
    WorkshopCursor = 1;
    RenderPowerUpInfoPanel();
}

void ChooseWeapon() {
    WorkshopMode = kWorkshopStatChoice;
    WorkshopCursor = 1;
    // Copied now because the stat choice moves WorkshopCursor, not ListCursor. The list position
    // stays untouched, so cancelling returns to the same weapon.
    UpgradeCategory = ListCategory;
    UpgradeEntry = WeaponUnderCursor();
    WorkshopMessage = text::Join(text::kStatPrompt1, text::kStatPrompt2);
    PlayWorkshopSound(1, "comm1");
    RenderWeaponPanels();
    RenderWorkshopMoneyPanel();
    RenderWorkshopMessage();
}

void StepWorkshopFrame() {
    if (FadeFrames > 0) FadeStep();
    // Tested after FadeStep, so the script goes on in the frame in which the fade stands at 1.
    // Until the fade is over, ReadWorkshopInput ignores the keys.
    if (FadeFrames == 1) ScriptStartFromMenu();
    ReadWorkshopInput();
    DrawTexture(kLetterboxSlot, 0, 0, 0xFFFFFFFFu);
    DrawTexture(kLetterboxSlot, 0, 450, 0xFFFFFFFFu);
    const bool weaponModes = WorkshopMode == kWorkshopWeaponList || WorkshopMode == kWorkshopStatChoice;
    if (weaponModes || WorkshopMode == kWorkshopRecipeList) BlitPanelA();
    // In the weapon modes panel B is copied only when there is a weapon to show; category 0 means
    // that the search found none.
    if (WorkshopMode == kWorkshopPowerUpList || WorkshopMode == kWorkshopRecipeList ||
        (weaponModes && WeaponListEmpty == 0 && ListCategory > 0)) {
        BlitPanelB();
    }
    BlitPanelCTop();
    DrawWorkshopWindow();
    // The cursor comes last so that it lies over the panels. Its rows are 15 apart like the
    // lists': in the weapon and recipe lists row 1 is at y 103 and row 14 at 298.
    if (WorkshopMode == kWorkshopWeaponList || WorkshopMode == kWorkshopRecipeList) {
        DrawCursorLeft(340, 88 + 15 * ListCursor);
    } else if (WorkshopMode == kWorkshopStatChoice) {
        DrawCursorLeft(45, 98 + 15 * WorkshopCursor);
    } else if (WorkshopMode == kWorkshopPowerUpList) {
        DrawCursorLeft(340, 104 + 15 * WorkshopCursor);
    }
}

}  // namespace

ItemRecord& WorkshopItem(int category, int entry) {
    // A bad index throws instead of reading outside the table; within a frame RunWorkshopFrame
    // catches it and ends the game. The result refers to the live record, so a change made through
    // it counts at once.
    if (!IsItemIndex(category, entry)) {
        throw base::GameError("item " + std::to_string(category) + "/" + std::to_string(entry) +
                              " lies outside the item table");
    }
    return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
}

int WeaponUnderCursor() {
    // Top 5 and cursor 3 give position 7. Only the array's range is checked, not WeaponCount, so
    // the cursor must already stand on an entry of the list.
    const int index = WorkshopListTop + ListCursor - 1;
    if (index < 1 || index > 30) throw base::GameError("weapon list position " + std::to_string(index));
    return WeaponList[static_cast<size_t>(index)];
}

void PlayWorkshopSound(int channel, const char* name) {
    PlaySoundEffect(channel, std::string("\\data\\def\\") + name, 500, 1);
}

void StartWorkshop() {
    GameState = kStateWorkshop;
    WorkshopCursor = 1;
    WorkshopMode = kWorkshopTopMenu;
    // A latch other than 0 makes ReadWorkshopInput treat the key as still held, so the press that
    // opened the workshop cannot also confirm or leave. Releasing the key clears it.
    CancelLatch = 1;
    ConfirmLatch = 1;
    // Only a direction held since before the entry waits this long; letting go resets the counter
    // to 0.
    WorkshopRepeatDown = kRepeatOnEntry;
    WorkshopRepeatUp = kRepeatOnEntry;
    BuildRecipeTable();
    CancelLatch = 60;
    WorkshopPortraitSlot = LoadFaceTexture("pamF1");
    WorkshopMessage = text::Join(text::kGreeting1, text::kGreeting2);
    ListCursor = 1;
    WorkshopListTop = 1;
    RenderWorkshopMoneyPanel();
    RenderWorkshopMessage();
    PlayWorkshopSound(2, "item");
    PlayWorkshopSound(2, "kira1");
}

void RunWorkshopFrame() {
    // An error anywhere in the workshop ends the game cleanly at the end of the frame.
    try {
        StepWorkshopFrame();
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

void ReadWorkshopInput() {
    if (FadeFrames >= 1) return;
    // Confirm is handled before cancel and the directions, so when it changes the mode, a
    // direction held in the same frame already acts in the new one.
    if (ConfirmHeld()) {
        if (ConfirmLatch == 0) {
            ConfirmLatch = 1;
            WorkshopConfirm();
            CursorPulse = 10;
        } else {
            ConfirmLatch = 1;
        }
    } else {
        ConfirmLatch = 0;
    }
    if (CancelHeld()) {
        if (CancelLatch == 0) {
            // Latching confirm as well swallows a confirm press that begins in the very next
            // frame; one frame without the key clears the latch again.
            CancelLatch = 50;
            ConfirmLatch = 50;
            WorkshopCancel();
        } else {
            CancelLatch = 1;
        }
    } else {
        CancelLatch = 0;
    }
    if (IsKeyDown(kVkLeft) || JoyLeft()) {
        WorkshopCursorLeft();
    } else {
        WorkshopRepeatLeft = 0;
    }
    if (IsKeyDown(kVkRight) || JoyRight()) {
        WorkshopCursorRight();
    } else {
        WorkshopRepeatRight = 0;
    }
    if (IsKeyDown(kVkDown) || JoyDown()) {
        WorkshopCursorDown();
    } else {
        WorkshopRepeatDown = 0;
    }
    if (IsKeyDown(kVkUp) || JoyUp()) {
        WorkshopCursorUp();
    } else {
        WorkshopRepeatUp = 0;
    }
}

void WorkshopCursorUp() { VerticalKey(WorkshopRepeatUp, -1); }
void WorkshopCursorDown() { VerticalKey(WorkshopRepeatDown, 1); }
void WorkshopCursorLeft() { SidewaysKey(WorkshopRepeatLeft, -1); }
void WorkshopCursorRight() { SidewaysKey(WorkshopRepeatRight, 1); }

void WorkshopConfirm() {
    switch (WorkshopMode) {
    case kWorkshopTopMenu:
    case kWorkshopWeaponList: WorkshopMenuConfirm(); break;
    case kWorkshopStatChoice: UpgradeWeapon(WorkshopCursor); break;
    case kWorkshopPowerUpList: {
        // The row is limited to 1..30 first and then to ListCount, so a cursor outside the list
        // passes entry 0 and never indexes ListEntries out of range.
        const int row = WorkshopCursor >= 1 && WorkshopCursor <= 30 ? WorkshopCursor : 0;
        PowerUpTechnique(row >= 1 && row <= ListCount ? ListEntries[static_cast<size_t>(row)] : 0);
        break;
    }
    case kWorkshopRecipeList: CraftSelectedRecipe(); break;
    default: break;
    }
}

void WorkshopMenuConfirm() {
    // Has to come before the switch: in the weapon list WorkshopCursor does not follow the chosen
    // row and would be mistaken for a top-menu command.
    if (WorkshopMode == kWorkshopWeaponList) {
        ChooseWeapon();
        return;
    }
    switch (WorkshopCursor) {
    case kWorkshopCraft: OpenCrafting(); break;
    case kWorkshopUpgrade:
        // Set before the call, because OpenWeaponList puts the mode back to the top menu when it
        // refuses.
        WorkshopMode = kWorkshopWeaponList;
        WorkshopCursor = 1;
        OpenWeaponList();
        break;
    case kWorkshopPowerUp: OpenPowerUp(); break;
    case kWorkshopLeave: ScriptStartFromMenu(); break;
    default: break;
    }
}

void OpenWeaponList() {
    WorkshopListTop = 1;
    ListCursor = 1;
    WorkshopMessage = text::Join(text::kWeaponPrompt1, text::kWeaponPrompt2);
    // The search starts from category 0, so a category still at 0 afterwards means that no weapon
    // was found.
    ListCategory = 0;
    NextWeaponCategory();
    RebuildWeaponList();
    bool refused = false;
    if (ListCategory == 0) {
        WorkshopMessage = std::string(text::kNoWeapon);
        refused = true;
    }
    // One unit of any of the three materials is enough. This check runs second and overwrites the
    // message, so a player lacking both weapon and material is told about the material.
    if (WorkshopItem(17, 27).owned <= 0 && WorkshopItem(17, 28).owned <= 0 && WorkshopItem(17, 29).owned <= 0) {
        WorkshopMessage = std::string(text::kNoUpgradeMaterial);
        refused = true;
    }
    if (refused) {
        WorkshopMode = kWorkshopTopMenu;
        PlayWorkshopSound(1, "beep1");
    } else {
        // The panels are rendered only when the list really opens; the message is rendered either
        // way.
        RenderWeaponPanels();
        RenderWorkshopMoneyPanel();
    }
    RenderWorkshopMessage();
}

void WorkshopCancel() {
    // Each mode goes back one level. On returning to the top menu the cursor is put on the command
    // that had opened the mode, so confirming again reopens it.
    switch (WorkshopMode) {
    case kWorkshopTopMenu: ScriptStartFromMenu(); break;
    case kWorkshopWeaponList:
        WorkshopMode = kWorkshopTopMenu;
        WorkshopCursor = kWorkshopUpgrade;
        WorkshopMessage = std::string(text::kMenuPrompt);
        break;
    case kWorkshopStatChoice:
        // ListCategory, ListCursor and WorkshopListTop are left alone, so the weapon chosen before
        // is under the cursor again.
        WorkshopMode = kWorkshopWeaponList;
        WorkshopMessage = std::string(text::kWeaponReminder);
        break;
    case kWorkshopPowerUpList:
        WorkshopMode = kWorkshopTopMenu;
        WorkshopCursor = kWorkshopPowerUp;
        WorkshopMessage = std::string(text::kMenuPrompt);
        break;
    case kWorkshopRecipeList:
        WorkshopMode = kWorkshopTopMenu;
        WorkshopCursor = kWorkshopCraft;
        WorkshopMessage = std::string(text::kMenuPrompt);
        break;
    default: break;
    }
    // Reached from every mode, including the top menu after the script has been told to go on.
    PlayWorkshopSound(2, "can1");
    RenderWorkshopMoneyPanel();
    RenderWorkshopMessage();
}

void ResetWorkshopState() {
    // Restores the starting values given at the definitions above, so a new state variable needs a
    // line here too. ListCursor, ListCategory and the key latches are shared with other menus and
    // are not reset here.
    WorkshopMode = 0;
    WorkshopCursor = 1;
    WorkshopMessage.clear();
    WorkshopRepeatUp = 0;
    WorkshopRepeatDown = 0;
    WorkshopRepeatLeft = 0;
    WorkshopRepeatRight = 0;
    WorkshopListRows = kWorkshopPageRows;
    WorkshopListTop = 1;
    WeaponList.fill(0);
    WeaponCount = 0;
    WeaponListEmpty = 0;
    UpgradeCategory = 0;
    UpgradeEntry = 0;
    CraftableRecipes.fill(0);
    CraftableCount = 0;
    WorkshopPortraitSlot = 0;
    ResetRecipeTableState();
    ResetWorkshopPanelsState();
}

}  // namespace game
