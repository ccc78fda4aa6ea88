// Item mode through the real frame loop: the list's scrolling, the categories, equipping, and the
// key items with their usability marks, deferred heals and warps.
#include <gtest/gtest.h>

#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "media/textures.h"
#include "menus/item_list.h"
#include "menus/return_point.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/input.h"
#include "menu_fixture.h"

namespace {

using namespace game;
using namespace menutest;

class ItemMode : public MenuLoop {
protected:
    // From the field into item mode on the first owned category from 15 upward.
    void OpenItemMode() {
        OpenMenu();
        Pass();
        Tap(kVkDown);
        Tap(kVkDown);
        ASSERT_EQ(MenuCursor, kMenuItems);
        Tap(kVkEnter);
        ASSERT_EQ(MenuMode, 3);
    }
    ItemRecord& Item(int category, int entry) {
        return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
    }
};

TEST_F(ItemMode, TheListScrollsAndWrapsInItsWindow) {
    StartOnField();
    OwnNothing();
    for (int e = 1; e <= 10; ++e) Own(13, e, 1);
    OpenItemMode();
    ASSERT_EQ(ListCategory, 13);
    ASSERT_EQ(ListRows, 7);
    struct Case { int top, cursor, key, wantTop, wantCursor; } cases[] = {
        {1, 7, kVkDown, 2, 7},    // scrolls by one
        {4, 7, kVkDown, 1, 1},    // the last entry was shown: wraps to the top
        {1, 1, kVkUp, 4, 7},      // wraps to the bottom
        {3, 1, kVkUp, 2, 1},      // scrolls up by one
        {1, 3, kVkDown, 1, 4},
    };
    for (const Case& c : cases) {
        ListTop = c.top;
        ListCursor = c.cursor;
        recorder().clear();
        Tap(c.key);
        EXPECT_EQ(ListTop, c.wantTop) << c.top << " " << c.cursor << " " << c.key;
        EXPECT_EQ(ListCursor, c.wantCursor) << c.top << " " << c.cursor << " " << c.key;
        EXPECT_EQ(PlayedSounds(recorder()), std::vector<std::string>{"0 comm1"});
        // The cursor follows the row.
        EXPECT_FALSE(DrawsAt(recorder(), frontend::kCursorSheetTag, 338, 103 + 15 * ListCursor).empty());
    }
    // A short list: wraps in place, the window does not move.
    OwnNothing();
    for (int e = 1; e <= 3; ++e) Own(14, e, 1);
    Tap(kVkRight);
    ASSERT_EQ(ListCategory, 14);
    EXPECT_EQ(ListCursor, 1);
    ListCursor = 3;
    Tap(kVkDown);
    EXPECT_EQ(ListCursor, 1);
    Tap(kVkUp);
    EXPECT_EQ(ListCursor, 3);
    EXPECT_EQ(ListTop, 1);
}

TEST_F(ItemMode, CancelReturnsToTheFirstCommandEvenWithTheLatchSet) {
    StartOnField();
    OwnNothing();
    Own(17, 4, 2);
    OpenItemMode();
    CancelLatch = 1;
    recorder().clear();
    Pass({kVkX});
    EXPECT_EQ(MenuMode, 1);
    EXPECT_EQ(MenuCursor, kMenuBackToField);
    EXPECT_EQ(PlayedSounds(recorder()), std::vector<std::string>{"0 can1"});
    EXPECT_EQ(GameState, kStateMainMenu);
    // Confirm on a material only swells the cursor.
    Passes(2);
    Tap(kVkDown);
    Tap(kVkDown);
    Tap(kVkEnter);
    ASSERT_EQ(MenuMode, 3);
    Pass({kVkEnter});
    EXPECT_EQ(Item(17, 4).owned, 2);
    EXPECT_EQ(CursorPulse, 9);   // set to 10, lowered once at the end of the pass
}

TEST_F(ItemMode, AHealActsAtOnceOrThroughTheLeadersUsePose) {
    for (int instant : {1, 0}) {
        SCOPED_TRACE(instant);
        StartOnField();
        InstantItemUse = instant;
        OwnNothing();
        Own(15, 1, 2);
        ActorRecord& leader = Actors[kLeaderSlot];
        leader.hp = leader.maxHp - 10;
        OpenItemMode();
        ASSERT_EQ(ListCategory, 15);
        EXPECT_TRUE(Item(15, 1).description2.empty());
        Pass({kVkEnter});
        if (instant == 1) {
            EXPECT_EQ(leader.hp, leader.maxHp);
            EXPECT_EQ(LeaderRecord().hp, leader.hp);
            EXPECT_EQ(Item(15, 1).owned, 1);
            EXPECT_EQ(GameState, kStateMainMenu);
        } else {
            EXPECT_EQ(Item(15, 1).owned, 2);
            EXPECT_EQ(PendingItemEffect, 1);
            EXPECT_EQ(PlayerState, "ATKREC2");
            EXPECT_EQ(GameState, kStateField);
        }
        EndAndResetGame();
    }
}

TEST_F(ItemMode, AHealAtFullHitPointsIsMarkedAndRefused) {
    StartOnField();
    InstantItemUse = 1;
    OwnNothing();
    Own(15, 1, 2);
    Own(15, 2, 1);
    Actors[kLeaderSlot].hp = Actors[kLeaderSlot].maxHp;
    OpenItemMode();
    EXPECT_EQ(Item(15, 1).description2, UnusableMarker());
    recorder().clear();
    Pass({kVkEnter});
    EXPECT_EQ(PlayedSounds(recorder()), std::vector<std::string>{"0 beep1"});
    EXPECT_EQ(Item(15, 1).owned, 2);
    // Hurt, and the cursor moved on and back: the line is cleared and the heal works.
    Actors[kLeaderSlot].hp -= 60;
    Pass();
    Tap(kVkDown);
    Tap(kVkUp);
    EXPECT_TRUE(Item(15, 1).description2.empty());
    Pass({kVkEnter});
    EXPECT_EQ(Item(15, 1).owned, 1);
}

TEST_F(ItemMode, UsingTheLastOfAnEntryPutsTheCursorOnTheFirstRow) {
    StartOnField();
    InstantItemUse = 1;
    OwnNothing();
    Own(15, 6, 1);
    Own(15, 7, 1);
    Own(16, 3, 1);
    OpenItemMode();
    ListCursor = 2;
    Pass();
    Pass({kVkEnter});   // the regeneration item, the last one
    EXPECT_EQ(Item(15, 7).owned, 0);
    EXPECT_EQ(RegenFlag[kLeaderSlot], 1);
    EXPECT_EQ(ListCount, 1);
    EXPECT_EQ(ListCursor, 1);
    EXPECT_EQ(ListEntries[1], 6);
}

TEST_F(ItemMode, TheCampWarpRecordsTheReturnPointAndTheReturnWarpGoesBack) {
    StartOnField();
    OwnNothing();
    Own(15, 8, 1);
    Own(15, 9, 1);
    StoryFlags[2] = 2;   // past the camp's first fight: its fight screen holds the record book
    AreaName = "北西の森";
    RebuildCurrentMapSet();
    CurrentScreenX = 3;
    CurrentScreenY = 1;
    PendingState = kStateField;
    Passes(3);
    ActorX[kLeaderSlot] = 412.5f;
    ActorY[kLeaderSlot] = 300.5f;
    OpenItemMode();
    ASSERT_EQ(ListEntries[ListTop + ListCursor - 1], 8);
    recorder().clear();
    Pass({kVkEnter});
    EXPECT_EQ(ReturnArea, "北西の森");
    EXPECT_EQ(ReturnScreenX, 3);
    EXPECT_EQ(ReturnScreenY, 1);
    EXPECT_EQ(ReturnX, 412);
    EXPECT_EQ(ReturnY, 300);
    EXPECT_EQ(AreaName, "キャンプ");
    EXPECT_EQ(CurrentScreenX, 2);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(ActorX[kLeaderSlot], 800.0f);
    EXPECT_EQ(ActorY[kLeaderSlot], 270.0f);
    EXPECT_EQ(GameState, kStateField);
    EXPECT_EQ(Item(15, 8).owned, 0);
    EXPECT_EQ(PlayedSounds(recorder()).front(), "0 warp1");

    Passes(40);   // the camp's fade-in ends; the menu takes no confirm while a fade runs
    OpenItemMode();
    ASSERT_EQ(ListEntries[ListTop + ListCursor - 1], 9);
    Pass({kVkEnter});
    EXPECT_EQ(AreaName, "北西の森");
    EXPECT_EQ(CurrentScreenX, 3);
    EXPECT_EQ(CurrentScreenY, 1);
    EXPECT_EQ(ActorX[kLeaderSlot], 412.0f);
    EXPECT_EQ(ActorY[kLeaderSlot], 300.0f);
    EXPECT_EQ(ReturnArea, "北西の森");   // kept for another use
    EXPECT_EQ(Item(15, 9).owned, 0);
}

// A return point naming no known area (a damaged save) leads to the camp.
TEST_F(ItemMode, AReturnPointOfAnUnknownAreaLeadsToTheCamp) {
    StartOnField();
    OwnNothing();
    Own(15, 9, 1);
    ReturnArea = "どこでもない";
    ReturnScreenX = 19;
    ReturnScreenY = 19;
    OpenItemMode();
    Pass({kVkEnter});
    EXPECT_EQ(AreaName, "キャンプ");
    EXPECT_EQ(CurrentScreenX, 2);
    EXPECT_EQ(CurrentScreenY, 3);
    EXPECT_EQ(GameState, kStateField);
}

TEST_F(ItemMode, AWarpOnABossScreenBeepsAndKeepsTheItem) {
    StartOnField();
    OwnNothing();
    Own(15, 8, 1);
    OpenItemMode();
    CurrentScreen().bossFight = 1;
    Actors[5].state = 1;
    Actors[5].maxHp = 100;
    Tap(kVkDown);   // renders the list again: the item is marked now
    EXPECT_EQ(Item(15, 8).description2, UnusableMarker());
    Item(15, 8).description2.clear();   // past the mark, the warp itself refuses too
    recorder().clear();
    Pass({kVkEnter});
    const std::vector<std::string> sounds = PlayedSounds(recorder());
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "3 beep1");
    EXPECT_EQ(Item(15, 8).owned, 1);
    EXPECT_EQ(GameState, kStateMainMenu);
}

TEST_F(ItemMode, EquippingArmourSwapsTheCellAndRefreshesTheList) {
    StartOnField();
    OwnNothing();
    Own(13, 2, 1);
    CharacterRecord& r = LeaderRecord();
    r.equipACategory = 13;
    r.equipAEntry = 1;
    OpenItemMode();
    ASSERT_EQ(ListCategory, 13);
    Pass({kVkEnter});
    EXPECT_EQ(r.equipAEntry, 2);
    EXPECT_EQ(Item(13, 2).owned, 0);
    EXPECT_EQ(Item(13, 1).owned, 1);
    EXPECT_EQ(ListCount, 1);
    EXPECT_EQ(ListEntries[1], 1);
}

// Taking off an item the party already holds 32767 of would overflow its count: refused.
TEST_F(ItemMode, TakingOffAnItemWhoseCountIsFullIsRefused) {
    StartOnField();
    OwnNothing();
    Own(13, 2, 1);
    Own(13, 1, 32767);
    CharacterRecord& r = LeaderRecord();
    r.equipACategory = 13;
    r.equipAEntry = 1;
    OpenItemMode();
    ListCursor = 2;   // entry 2; entry 1 is the full one
    Pass();
    recorder().clear();
    Pass({kVkEnter});
    EXPECT_EQ(r.equipAEntry, 1);
    EXPECT_EQ(Item(13, 1).owned, 32767);
    EXPECT_EQ(Item(13, 2).owned, 1);
    EXPECT_EQ(PlayedSounds(recorder()), std::vector<std::string>{"0 beep1"});
}

TEST_F(ItemMode, Picture) {
    StartOnField();
    OwnNothing();
    for (int e = 1; e <= 9; ++e) Own(1, e, e);
    OpenItemMode();
    Tap(kVkDown);
    Passes(10);
    EXPECT_TRUE(MatchesGolden("item_mode"));
}

}  // namespace
