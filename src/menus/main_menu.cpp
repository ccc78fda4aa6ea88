/*
 * Runs the main menu over the paused field. StartMainMenu puts the cursor, latches and key repeats
 * in their entry state and composes both side panels. After that, each frame fades, reads input
 * for the current MenuMode, draws the field and blits the finished panels. Input changes the
 * cursor or hands a command to RunMenuCommand, which leaves the menu by setting PendingState. The
 * confirm and cancel latches are shared with the other screens, so a key held across a change of
 * screen must be released before it acts again.
 */
#include "menus/main_menu.h"

#include <exception>
#include <string>

#include "base/game_error.h"
#include "combat/hit_checks.h"
#include "items/item_table.h"
#include "media/cursors.h"
#include "media/field_background.h"
#include "media/field_foreground.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media/tint.h"
#include "menus/automap_panel.h"
#include "menus/item_list.h"
#include "menus/item_mode.h"
#include "menus/item_popup.h"
#include "menus/member_panel.h"
#include "menus/menu_panels.h"
#include "menus/status_panels.h"
#include "menus/status_screen.h"
#include "party/actors.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/actor_pass.h"
#include "shell/config_screen.h"
#include "shell/field_frame.h"
#include "shell/hud.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

int MenuMode = 0;
int MenuCursor = 1;
int MenuRepeatDown = 0;
int MenuRepeatUp = 0;
int MenuRepeatLeft = 0;
int MenuRepeatRight = 0;

int ListCategory = 0;
std::array<int, 31> ListEntries{};
int ListCount = 0;
int ListCursor = 1;
int ListTop = 1;
int ListRows = 7;

namespace {

constexpr int kLabelSheet = 60;
constexpr int kLetterboxSlot = 98;
constexpr int kRepeatFrames = 20;        // a held direction moves again after 21 frames
constexpr int kRepeatOnEntry = 100;      // a direction held from the field waits 100 frames
constexpr int kFirstListCategory = 1;
constexpr int kLastListCategory = 18;

struct CommandLabel { int left, top, right, bottom, x, y; };
// One row per command 1..5: the label's rectangle in the label sheet and its place.
constexpr CommandLabel kCommandLabels[] = {
    //  left top right bottom   x    y
    {128, 64, 192, 80, 285, 338},   // back to the field
    {  0, 64,  55, 80, 285, 358},   // status screen
    {  0, 32,  50, 48, 285, 378},   // items
    {128, 48, 200, 64, 285, 398},   // configuration
    {202, 64, 250, 80, 285, 418},   // give up
};

// Writes the owned entries of category c into ListEntries from element 1 on; the count.
int ListOwnedEntries(int c) {
    // Entry 0 is never listed, and the 30 possible hits fill elements 1..30, the last one
    // ListEntries has. Elements past the returned count keep old values.
    int n = 0;
    for (int e = 1; e <= 30; ++e) {
        if (Items[static_cast<size_t>(c)][static_cast<size_t>(e)].owned > 0) {
            ++n;
            ListEntries[static_cast<size_t>(n)] = e;
        }
    }
    return n;
}

// Searches the categories 1..18 from `first` in steps of `step` (wrapping), each once; the first
// with an owned item becomes the list. With `first` outside 1..18 the search starts at 1 (or 18)
// and still visits each category once.
void SearchOwnedCategory(int start, int step) {
    // From category 14 with step 1 the order is 15, 16, 17, 18, 1 and so on, with 14 itself tried
    // last. A category of -1 left by a failed search gives 0 going forward, which becomes 1, or -2
    // going back, which becomes 18.
    int c = start + step;
    if (c > kLastListCategory || c < kFirstListCategory) c = step > 0 ? kFirstListCategory : kLastListCategory;
    for (int tried = 0; tried < kLastListCategory; ++tried) {
        const int n = ListOwnedEntries(c);
        if (n > 0) {
            ListCount = n;
            ListCategory = c;
            return;
        }
        c += step;
        if (c > kLastListCategory) c = kFirstListCategory;
        if (c < kFirstListCategory) c = kLastListCategory;
    }
    // The -1 fails the ListCategory >= 1 tests that guard the item command and the item view of
    // panel B.
    ListCategory = -1;   // ListCount keeps its old value
}

// Back to the field at the end of the frame, with the leader's buttons still held kept quiet.
void LeaveToField() {
    PendingState = kStateField;
    FieldSubState = 0;
    AttackKeyLatch = 1;
    ChargeLevel = 0;
    CancelLatch = 1;
    ConfirmLatch = 1;
}

void AdvanceAnimationPhases() {
    // AnimPhase runs 0 to 255 and repeats after 256 frames; AnimPhaseHalf gains 0.5 a frame and
    // takes 512.
    AnimPhase += 1.0f;
    if (AnimPhase >= 256.0f) AnimPhase = 0;
    AnimPhaseHalf += 0.5f;
    if (AnimPhaseHalf >= 256.0f) AnimPhaseHalf = 0;
}

void StepMainMenuFrame() {
    if (FadeFrames > 0) FadeStep();
    AdvanceAnimationPhases();
    DrawAreaBackground();
    // Input runs before the drawing, so a moved cursor shows in the same frame. The else keeps a
    // press that switches MenuMode to 3 from reaching ItemModeInput until the next frame.
    if (MenuMode == 1) {
        MainMenuInput();
    } else if (MenuMode == 3) {
        ItemModeInput();
    }
    HitCheckPlayerAttack();
    UpdateActors();
    DrawAreaForeground();
    DrawTexture(kLetterboxSlot, 0, 0, 0xFFFFFFFFu);
    DrawTexture(kLetterboxSlot, 0, 450, 0xFFFFFFFFu);
    // Commands 4 and 5 show neither the HUD nor the side panels. With no owned item, ListCategory
    // is -1 and command 3 shows panel A alone.
    if (MenuCursor < kMenuConfig) {
        DrawHud();
        BlitPanelA();
    }
    if (MenuCursor == kMenuBackToField || MenuCursor == kMenuStatus || (MenuCursor == kMenuItems && ListCategory >= 1)) {
        BlitPanelB();
    }
    if (RevivesLeft == 0) DrawTextureEx(kLabelSheet, 0, 96, 256, 121, 1, 1, 0, 0, 0, 230, 280, 0xFFFFFFFFu);
    for (const CommandLabel& l : kCommandLabels) {
        DrawTextureEx(kLabelSheet, l.left, l.top, l.right, l.bottom, 1, 1, 0, 0, 0, l.x, l.y, 0xFFFFFFFFu);
    }
    // The cursor sits 5 pixels below the top of its label: command 3 gives 323 + 60 = 383, beside
    // the label at 378.
    if (MenuMode == 1) {
        DrawCursorLeft(265, 323 + 20 * MenuCursor);
    } else if (MenuMode == 3) {
        DrawCursorLeft(338, 103 + 15 * ListCursor);
    }
    // Tested last, so a waiting item effect overrides any PendingState that the input of this
    // frame chose.
    if (PendingItemEffect > 0) PendingState = kStateField;
}

}  // namespace

bool MenuConfirmDown() {
    return IsKeyDown(90) || IsKeyDown(32) || IsKeyDown(13) || JoyButtonDown(JoyButtonAttack);
}

bool MenuCancelDown() {
    return IsKeyDown(88) || IsKeyDown(16) || IsKeyDown(27) || JoyButtonDown(JoyButtonMenu) ||
           JoyButtonDown(JoyButtonCharge) || JoyButtonDown(JoyButtonJump);
}

void PlayMenuSound(int channel, const char* name) {
    PlaySoundEffect(channel, std::string("\\data\\def\\") + name, 500, 1);
}

void StartMainMenu() {
    MenuCursor = 1;
    MenuMode = 1;
    // The key that opened the menu may still be down; a latch of 1 makes it wait for a release.
    CancelLatch = 1;
    ConfirmLatch = 1;
    GameState = kStateMainMenu;
    ConfigReturnTo = kConfigReturnToMenu;
    FieldSubState = 3;
    // The wait is for a key already held. MainMenuInput zeroes the counter once the key is up, so
    // a fresh press moves at once.
    MenuRepeatDown = kRepeatOnEntry;
    MenuRepeatUp = kRepeatOnEntry;
    RenderMemberPanel();
    RenderAutomapPanel();
    // The search steps before it looks, so it begins at 15, wraps after 18 and tries 14 last.
    ListCategory = 14;
    NextOwnedCategory();
    // A value left over here would send the first menu frame straight back to the field.
    PendingItemEffect = 0;
    // Brings the leader's record up to the hit points the actor has in the field.
    CharacterRecord& record = LeaderRecord();
    record.hp = Actors[kLeaderSlot].hp;
    record.maxHp = Actors[kLeaderSlot].maxHp;
}

void RunMainMenuFrame() {
    // An error anywhere in the menu ends the game cleanly at the end of the frame.
    try {
        StepMainMenuFrame();
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

void MainMenuInput() {
    // A running fade blocks cancel and confirm, but the cursor below still moves.
    if (FadeFrames < 1) {
        bool closed = false;
        if (!MenuCancelDown()) {
            CancelLatch = 0;
        } else if (CancelLatch != 0) {
            // Any non-zero latch blocks, so a 60 set by a command becoming 1 changes nothing until
            // the key is released.
            CancelLatch = 1;
        } else {
            ItemPopupTimer = 0;
            LeaveToField();
            closed = true;
        }
        // Once the menu is closing, the confirm branch must be skipped: with no confirm key down
        // it would clear the ConfirmLatch that LeaveToField has just set.
        if (!closed) {
            if (MenuConfirmDown()) {
                RunMenuCommand();
            } else {
                ConfirmLatch = 0;
            }
        }
    }
    if (IsKeyDown(40) || JoyDown()) {
        MenuCursorDown();
    } else {
        MenuRepeatDown = 0;
    }
    if (IsKeyDown(38) || JoyUp()) {
        MenuCursorUp();
    } else {
        MenuRepeatUp = 0;
    }
}

void RunMenuCommand() {
    // MainMenuInput calls this on every frame confirm is held; the latch lets one press carry out
    // one command.
    if (ConfirmLatch != 0) return;
    ConfirmLatch = 1;
    PlayMenuSound(MenuCursor, "item");
    PlayMenuSound(MenuCursor, "kira1");
    ItemPopupTimer = 0;
    switch (MenuCursor) {
    case kMenuBackToField: LeaveToField(); break;
    case kMenuStatus:
        // RunStatusFrame waits for both latches to be 0, which takes a release, so the press that
        // opens the screen cannot also close it.
        CancelLatch = 60;
        ConfirmLatch = 60;
        OpenStatusScreen();
        break;
    case kMenuItems:
        // With nothing owned the command plays its sounds and does nothing more.
        if (ListCategory >= 1) {
            MenuMode = 3;
            CancelLatch = 60;
            ConfirmLatch = 60;
            // ListTop is not touched here; RenderItemCategoryPanel sets it to 1 when the cursor
            // moves onto this command.
            ListCursor = 1;
            RenderItemListPanel();
        }
        break;
    case kMenuConfig:
        CancelLatch = 1;
        ConfirmLatch = 60;
        // ConfigReturnTo was set by StartMainMenu, so the configuration screen knows it was opened
        // from the menu.
        PendingState = kStateConfig;
        break;
    case kMenuGiveUp:
        CancelLatch = 1;
        ConfirmLatch = 60;
        PendingState = kStateGameOver;
        break;
    default: break;
    }
}

namespace {

// The counter belongs to one direction. A move sets it to 20, the next 20 calls count it down to
// 0, and the 21st moves again. The cursor wraps both ways: 5 goes on to 1, and 1 goes back to 5.
// The side panel is rendered after the move because its content depends on the new command.
void MoveMenuCursor(int& repeat, int step) {
    if (repeat >= 1) {
        --repeat;
        return;
    }
    MenuCursor += step;
    if (MenuCursor > kMenuGiveUp) MenuCursor = kMenuBackToField;
    if (MenuCursor < kMenuBackToField) MenuCursor = kMenuGiveUp;
    RenderMenuSidePanel();
    ParticleDepth = 500;
    SpawnParticleEffect(0, "PRL7J", CameraX + 270, 325 + 25 * MenuCursor);
    repeat = kRepeatFrames;
    PlayMenuSound(3, "comm1");
    PlayMenuSound(3, "kira2");
}

}  // namespace

void MenuCursorDown() { MoveMenuCursor(MenuRepeatDown, 1); }
void MenuCursorUp() { MoveMenuCursor(MenuRepeatUp, -1); }

// Commands 4 and 5 leave panel B as it was, since the frame does not show it for them; moving back
// to 1, 2 or 3 composes it again.
void RenderMenuSidePanel() {
    if (MenuCursor == kMenuBackToField || MenuCursor == kMenuStatus) {
        RenderAutomapPanel();
    } else if (MenuCursor == kMenuItems) {
        RenderItemCategoryPanel();
    }
}

void NextOwnedCategory() { SearchOwnedCategory(ListCategory, 1); }
void PrevOwnedCategory() { SearchOwnedCategory(ListCategory, -1); }

// Unlike the search, this keeps ListCategory even when the count comes out as 0. It leaves
// ListCursor and ListTop alone, so a caller whose list may have shrunk has to adjust them. A
// category of -1 throws instead of indexing the table.
void BuildOwnedItemList() {
    if (ListCategory < 0 || ListCategory >= kItemCategoryCount) {
        throw base::GameError("item list of category " + std::to_string(ListCategory));
    }
    ListCount = ListOwnedEntries(ListCategory);
}

// These values repeat the initial values of the definitions at the top, so a changed default has
// to be changed in both places.
void ResetMainMenuState() {
    MenuMode = 0;
    MenuCursor = 1;
    MenuRepeatDown = 0;
    MenuRepeatUp = 0;
    MenuRepeatLeft = 0;
    MenuRepeatRight = 0;
    ListCategory = 0;
    ListEntries.fill(0);
    ListCount = 0;
    ListCursor = 1;
    ListTop = 1;
    ListRows = 7;
}

}  // namespace game
