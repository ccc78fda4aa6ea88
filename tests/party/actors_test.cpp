/*
 * Fills cells of the shared per-slot arrays with odd values, calls ResetActorsState and reads the
 * same cells back. It then checks the array lengths against the slot predicates, which accept
 * bodies up to slot 10 and any actor up to slot 15.
 */
#include "party/actors.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(Actors, ResetRestoresTheStartOfProgram) {
    Actors[4].state = 2;
    Actors[4].moveFactor = 0;
    Actors[4].tint = 0x123456;
    Actors[4].dropC[5] = 9;
    ActorX[15] = 99;
    FloorHeight[10] = -500;
    KnockSpeedZ[1] = -3;
    LastHitName[3] = "DAM1";
    AfterimageZ[10][100] = 7;
    AttackWindow[20] = 4;
    RegenAmount[1] = 12;
    ResetActorsState();
    EXPECT_EQ(Actors[4].state, 0);
    EXPECT_EQ(Actors[4].moveFactor, 1.0f);    // never a zero factor to divide by
    EXPECT_EQ(Actors[4].tint, 0xFFFFFF);
    EXPECT_EQ(Actors[4].dropC[5], 0);
    EXPECT_EQ(ActorX[15], 0.0f);
    EXPECT_EQ(FloorHeight[10], 0);
    EXPECT_EQ(KnockSpeedZ[1], 0.0);
    EXPECT_EQ(LastHitName[3], "");
    EXPECT_EQ(AfterimageZ[10][100], 0.0f);
    EXPECT_EQ(AttackWindow[20], 0);
    EXPECT_EQ(RegenAmount[1], 0);
}

// An index that a predicate accepts must exist in the arrays it guards: 10 is the last of 11
// entries, 15 the last of 16.
TEST(Actors, SlotRangesMatchTheArrays) {
    EXPECT_EQ(Actors.size(), 16u);
    EXPECT_EQ(ActorJumpZ.size(), 16u);      // every slot, props included
    EXPECT_EQ(FloorHeight.size(), 11u);     // bodies only
    EXPECT_EQ(AfterimageX[0].size(), 101u);
    EXPECT_TRUE(IsActorSlot(15));
    EXPECT_FALSE(IsActorSlot(16));
    EXPECT_TRUE(IsBodySlot(10));
    EXPECT_FALSE(IsBodySlot(11));
    EXPECT_FALSE(IsBodySlot(-1));
}

}  // namespace
