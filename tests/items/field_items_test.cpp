// Items lying in the field: placing, flinging, falling, keeping on screen and being touched.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/effect_images.h"
#include "combat/technique_files.h"
#include "field/screens.h"
#include "items/field_items.h"
#include "items/item_table.h"
#include "items/screen_reward.h"
#include "party/actors.h"
#include "shell/call_trace.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// Follows an item in the field from the drop or screen reward that creates it to the update that
// moves it and hands it to the leader in slot 1. The tests work through the game's global per-slot
// arrays: they write positions, speeds and states, run PlaceDroppedItem, UpdateFieldItem or
// DropScreenReward, and read the same arrays back. Heights and rise speeds are negative upwards.
// State -176 marks an item in the field, and state 0 after an update means it was picked up.
class FieldItemsTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        BuildItemTable();
        CallTraceOn = true;
    }
    static bool Collected(int slot) {
        return Actors[static_cast<size_t>(slot)].state == 0;   // taken into stock
    }
    // A weapon lying still at (500, 300) on a flat floor, the leader beside it at the same height.
    static void LayItem(int slot) {
        Actors[static_cast<size_t>(slot)].state = -176;
        Actors[static_cast<size_t>(slot)].itemCategory = 15;
        Actors[static_cast<size_t>(slot)].itemEntry = 1;
        ActorX[static_cast<size_t>(slot)] = 500;
        ActorY[static_cast<size_t>(slot)] = 300;
        ActorZ[static_cast<size_t>(slot)] = 0;
        ActorJumpZ[static_cast<size_t>(slot)] = 0;
        ItemFallSpeed[static_cast<size_t>(slot)] = 0;
        ActorX[1] = 500;
        ActorY[1] = 300;
        ActorZ[1] = 0;
        ActorJumpZ[1] = 0;
    }
};

TEST_F(FieldItemsTest, DroppedItemIsFlungByTheLeadersAttack) {
    // The fling is kx less 3, times 0.7: 15 gives 12 and a drift of 8.4, but 7 gives 4 and is
    // raised to 6. The rise is -ky - 2: 6 gives -8 and 20 gives -22, while 0 and -3 would give -2
    // and 1 and become -14.
    struct Case { double kx, ky; int facing; float drift, rise; } cases[] = {
        {7, 0, 0, 6.0f, -14.0f},       // fling 4 moves at 6; -2 becomes -14
        {15, 6, 0, 8.4f, -8.0f},       // fling 12 moves at 8.4; -8 stays
        {3, 20, 0, 0.0f, -22.0f},      // knock-back 3: no drift
        {7, -3, 1, -6.0f, -14.0f},     // facing the other way
        {20, 0, 1, -11.9f, -14.0f},    // -17 -> -11.9
    };
    for (const Case& c : cases) {
        ResetAllGameState();
        AttackIndex[1] = 2;
        AttackKnockX[1][2] = c.kx;
        AttackKnockY[1][2] = c.ky;
        int item = 7, monster = 5;
        Actors[5].facing = c.facing;
        ActorX[5] = 400;
        ActorY[5] = 250;
        ActorZ[5] = -10;
        ActorJumpZ[5] = -30;
        Actors[7].maxHp = 300;         // the slot's previous occupant
        Actors[7].moveFactor = 0.7f;
        PlaceDroppedItem(item, monster);
        EXPECT_EQ(Actors[7].state, -176);
        EXPECT_FLOAT_EQ(ItemDriftX[7], c.drift) << c.kx;
        EXPECT_FLOAT_EQ(ItemFallSpeed[7], c.rise) << c.ky;
        // The monster's -10 and -30 add up to -40; the item starts 20 higher still.
        EXPECT_EQ(ActorZ[7], -60.0f);
        EXPECT_EQ(ActorJumpZ[7], -20.0f);
        EXPECT_EQ(ActorX[7], 400.0f);
        EXPECT_EQ(ActorY[7], 250.0f);
        EXPECT_EQ(Actors[7].maxHp, 0);
        EXPECT_EQ(Actors[7].moveFactor, 0.0f);
    }
}

TEST_F(FieldItemsTest, LeaderTouchesWithinTheBoxOnly) {
    FieldSubState = 1;   // contact is tested whatever the field is doing
    // The box is lopsided in y: the leader may stand up to 39 beyond the item but only 24 before
    // it. In x it reaches 44 both ways.
    struct Case { float dx, dy, dz; bool touched; } cases[] = {
        {44, 0, 0, true}, {45, 0, 0, false}, {-44, 0, 0, true}, {-45, 0, 0, false},
        {0, 39, 0, true}, {0, 40, 0, false}, {0, -24, 0, true}, {0, -25, 0, false},
        {0, 0, 50, true}, {0, 0, 51, false},
    };
    for (const Case& c : cases) {
        CallTrace.clear();
        // Laid afresh for each case, because a touch sets the item's state to 0 and the offsets
        // below are added to the leader's place.
        LayItem(6);
        ActorX[1] += c.dx;
        ActorY[1] += c.dy;
        ActorZ[1] -= c.dz;
        int slot = 6;
        UpdateFieldItem(slot);
        EXPECT_EQ(Collected(6), c.touched) << c.dx << " " << c.dy << " " << c.dz;
    }
    CallTrace.clear();
    LayItem(6);
    ItemFallSpeed[6] = -10.5f;   // still rising fast: no pickup
    int slot = 6;
    UpdateFieldItem(slot);
    EXPECT_FALSE(Collected(6));
}

TEST_F(FieldItemsTest, ItemsStayInsideTheScreenBand) {
    FieldSubState = 1;
    // An item past a limit is set to 900 or 100, while one exactly on 1024 or 100 stays.
    for (auto [from, to] : {std::pair{1030.0f, 900.0f}, {40.0f, 100.0f}, {1024.0f, 1024.0f}, {100.0f, 100.0f}}) {
        LayItem(8);
        // Keeps the leader out of reach, so that no pickup interferes.
        ActorX[1] = 0;
        ActorX[8] = from;
        int slot = 8;
        UpdateFieldItem(slot);
        EXPECT_EQ(ActorX[8], to) << from;
    }
}

TEST_F(FieldItemsTest, AnItemInTheAirSpinsFallsAndLandsStill) {
    FieldSubState = 0;
    LayItem(9);
    Actors[9].itemCategory = 1;
    ActorX[1] = 0;
    ActorZ[9] = -300;
    ItemSpin[9] = 6.15f;
    ItemFallSpeed[9] = -5;
    int slot = 9;
    UpdateFieldItem(slot);
    EXPECT_FLOAT_EQ(ItemSpin[9], 0.2f);       // 6.35 wraps back
    // The height moves by the old speed, -300 - 5, and only then does the speed gain 0.5.
    EXPECT_FLOAT_EQ(ActorZ[9], -305.0f);
    EXPECT_FLOAT_EQ(ItemFallSpeed[9], -4.5f);
    UpdateFieldItem(slot);
    EXPECT_FLOAT_EQ(ItemSpin[9], 0.4f);
    // Gaining 0.5 an update, the item would be back at height 0 after about 45 updates, so 100
    // leave it at rest.
    for (int i = 0; i < 100; ++i) UpdateFieldItem(slot);
    EXPECT_EQ(ItemFallSpeed[9], 0.0f);
    EXPECT_FLOAT_EQ(ItemSpin[9], 0.2f);
    EXPECT_EQ(ActorZ[9], static_cast<float>(-FloorHeight[9]));
}

TEST_F(FieldItemsTest, ScreenRewardDropsFromHighAboveIntoTheFirstFreeSlot) {
    ScreenRecord& screen = CurrentScreen();
    screen.objectCategory = 4;
    screen.objectEntry = 1;
    screen.objectX = 320;
    screen.objectY = 260;
    Actors[5].state = 1;   // a monster still holds slot 5
    Actors[6].maxHp = 99;
    EffectInstances[6][3].phase = 2;
    DropScreenReward();
    EXPECT_EQ(Actors[6].state, -176);
    EXPECT_EQ(Actors[6].itemCategory, 4);
    EXPECT_EQ(Actors[6].hitWidth, 96);
    EXPECT_EQ(Actors[6].hitHeight, 128);
    EXPECT_EQ(Actors[6].maxHp, 0);
    EXPECT_EQ(EffectInstances[6][3].phase, 0);
    EXPECT_EQ(ActorZ[6], -500.0f);
    EXPECT_EQ(ActorX[6], 320.0f);
    EXPECT_EQ(ItemFallSpeed[6], -5.0f);
    for (int s = 7; s <= 10; ++s) Actors[static_cast<size_t>(s)].state = 1;
    // Used as a marker: slot 6 still has state -176 and counts as taken, and a second reward
    // written there would bring back category 4.
    Actors[6].itemCategory = 0;
    DropScreenReward();   // nothing free: nothing changes
    EXPECT_EQ(Actors[6].itemCategory, 0);
}

}  // namespace
