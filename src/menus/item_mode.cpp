/*
 * Handles one frame of input while the item list is open and passes it on to the list, equipment
 * and key item code. Confirm is handled first and ends the frame's input, then cancel, and only
 * then the directions. A latch makes confirm act once per press, while the directions repeat
 * through counters that fall to 0 on release. Category and cursor moves end by rendering the list
 * panel again, which also refreshes the window height used for scrolling.
 */
#include "menus/item_mode.h"

#include "base/list_scroll.h"
#include "menus/item_list.h"
#include "menus/key_items.h"
#include "menus/main_menu.h"
#include "menus/member_panel.h"
#include "menus/status_screen.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr int kRepeatFrames = 20;   // a held direction acts again after 21 frames
constexpr int kSoundChannel = 0;

// Takes the caller's own counter, so left and right repeat independently. The first press finds it
// at 0 and acts at once; holding then spends 20 frames counting down.
void StepCategory(int& repeat, void (*search)()) {
    if (repeat >= 1) {
        --repeat;
        return;
    }
    repeat = kRepeatFrames;
    PlayMenuSound(kSoundChannel, "comm1");
    PlayMenuSound(kSoundChannel, "kira2");
    search();
    // The new category may have fewer items, so the old window and cursor cannot be kept.
    ListTop = 1;
    ListCursor = 1;
    RenderItemListPanel();
}

}  // namespace

void ItemModeInput() {
    if (MenuConfirmDown()) {
        ItemModeConfirm();
        return;
    }
    ConfirmLatch = 0;
    if (MenuCancelDown()) {
        CancelLatch = 1;
        ConfirmLatch = 1;
        MenuMode = 1;
        MenuCursor = kMenuBackToField;
        PlayMenuSound(kSoundChannel, "can1");
        return;
    }
    if (IsKeyDown(37) || JoyLeft()) {
        ItemCategoryPrev();
    } else {
        MenuRepeatLeft = 0;
    }
    if (IsKeyDown(39) || JoyRight()) {
        ItemCategoryNext();
    } else {
        MenuRepeatRight = 0;
    }
    if (IsKeyDown(40) || JoyDown()) {
        ItemListDown();
    } else {
        MenuRepeatDown = 0;
    }
    if (IsKeyDown(38) || JoyUp()) {
        ItemListUp();
    } else {
        MenuRepeatUp = 0;
    }
}

void ItemModeConfirm() {
    if (ConfirmLatch == 0) {
        ConfirmLatch = 1;
        // An empty list (every unit of the category used up) has no selected item to act on.
        if (ListCategory >= 1 && ListCount >= 1) {
            if (ListCategory <= 14) {
                // Equipping changes the leader's figures, so the member panel is drawn again here;
                // UseKeyItem does its own redrawing.
                EquipSelectedItem();
                RenderMemberPanel();
            } else if (ListCategory == 15 || ListCategory == 16) {
                UseKeyItem();
            }
        }
    }
    // Outside the latch test, so it is set again on each frame confirm is held.
    CursorPulse = 10;
}

void ItemCategoryPrev() { StepCategory(MenuRepeatLeft, PrevOwnedCategory); }
void ItemCategoryNext() { StepCategory(MenuRepeatRight, NextOwnedCategory); }

void ItemListDown() {
    if (MenuRepeatDown >= 1) {
        --MenuRepeatDown;
        return;
    }
    // An empty list is not scrolled, but the sound, the repeat delay and the redraw still follow.
    if (ListCount >= 1) base::ScrollListDown(ListCursor, ListTop, ListRows, ListCount);
    MenuRepeatDown = kRepeatFrames;
    PlayMenuSound(kSoundChannel, "comm1");
    RenderItemListPanel();
}

void ItemListUp() {
    if (MenuRepeatUp >= 1) {
        --MenuRepeatUp;
        return;
    }
    if (ListCount >= 1) base::ScrollListUp(ListCursor, ListTop, ListRows, ListCount);
    MenuRepeatUp = kRepeatFrames;
    PlayMenuSound(kSoundChannel, "comm1");
    RenderItemListPanel();
}

}  // namespace game
