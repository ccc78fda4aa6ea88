// Statuses on any actor, the quick item of the item-use motion, the direction keys with their
// double-tap dash, and the guard key with its optional cancel.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/effect_start.h"
#include "combat/technique_start.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party_fixture.h"
#include "persist/config.h"
#include "shell/actor_pass.h"

namespace {

using namespace game;

class LeaderStatusTest : public partytest::PartyTest {
protected:
    static int& Owned(int entry) { return Items[15][static_cast<size_t>(entry)].owned; }
    bool Beeped() const { return SoundOnChannel(0, "\\data\\def\\beep1"); }
    bool Healed() const { return SoundOnChannel(1, "\\data\\def\\power1"); }
};

TEST_F(LeaderStatusTest, AutomaticItemPicksTheHealThatFits) {
    struct Case { int maxHp, hp; bool boss; int smallOwned, largeOwned; int hpAfter, smallLeft, largeLeft; } cases[] = {
        {100, 70, false, 2, 2, 100, 1, 2},    // 30 missing: the small heal first
        {100, 70, false, 0, 2, 100, 0, 1},    // none small: the large one
        {300, 151, false, 1, 1, 201, 0, 1},   // 149 missing: still small
        {300, 150, false, 1, 1, 300, 1, 0},   // from 150 missing the large one first
        {300, 180, true, 1, 1, 300, 1, 0},    // boss screen: large first from 100 missing
        {300, 201, true, 1, 1, 251, 0, 1},    // 99 missing on a boss screen: small
        {100, 70, false, 0, 0, 70, 0, 0},     // nothing to heal with: no heal, no beep
    };
    for (const Case& c : cases) {
        ResetParty();
        Actors[1].maxHp = c.maxHp;
        Actors[1].hp = c.hp;
        CurrentScreen().bossMark = c.boss ? -1 : 0;
        Owned(1) = c.smallOwned;
        Owned(2) = c.largeOwned;
        UseQuickItem();
        EXPECT_EQ(Actors[1].hp, c.hpAfter) << c.hp << " " << c.boss;
        EXPECT_EQ(Owned(1), c.smallLeft) << c.hp << " " << c.boss;
        EXPECT_EQ(Owned(2), c.largeLeft) << c.hp << " " << c.boss;
        EXPECT_FALSE(Beeped()) << c.hp;
        EXPECT_EQ(Healed(), c.smallOwned + c.largeOwned > 0) << c.hp;
    }
}

TEST_F(LeaderStatusTest, AtFullHealthTheItemUseOnlyBeeps) {
    Actors[1].hp = Actors[1].maxHp;
    Owned(1) = 3;
    PendingItemEffect = 0;
    UseQuickItem();
    EXPECT_TRUE(Beeped());
    EXPECT_FALSE(Healed());
    EXPECT_EQ(Owned(1), 3);
    EXPECT_TRUE(EffectStartCalls.empty());
}

TEST_F(LeaderStatusTest, CuresComeFirstAndBothMayHappenInOneUse) {
    Actors[1].hp = Actors[1].maxHp;
    PoisonFlag[1] = 1;
    StatusD[1] = 1;
    Owned(4) = 1;
    Owned(5) = 1;
    UseQuickItem();
    EXPECT_EQ(PoisonFlag[1] + StatusD[1], 0);
    EXPECT_EQ(Owned(4) + Owned(5), 0);
    ASSERT_EQ(EffectStartCalls.size(), 1u);
    EXPECT_EQ(EffectStartCalls[0].name, "EFFheal1");

    // Poisoned at full health without a cure: nothing, not even a beep.
    ResetParty();
    Actors[1].hp = Actors[1].maxHp;
    PoisonFlag[1] = 1;
    UseQuickItem();
    EXPECT_EQ(PoisonFlag[1], 1);
    EXPECT_FALSE(Beeped());
    EXPECT_FALSE(Healed());
}

TEST_F(LeaderStatusTest, NoItemWithoutHitPointsOrOverAPit) {
    Owned(1) = 1;
    Actors[1].hp = 0;
    UseQuickItem();
    EXPECT_TRUE(Beeped());
    EXPECT_EQ(Owned(1), 1);
    ResetParty();
    Owned(1) = 1;
    FloorHeight[1] = -451;
    UseQuickItem();
    EXPECT_TRUE(Beeped());
    EXPECT_EQ(Owned(1), 1);
}

TEST_F(LeaderStatusTest, ChosenItemIsUsedAndRefusedWhenNoneIsLeft) {
    PendingItemEffect = 2;
    Owned(2) = 1;
    Actors[1].hp = 10;
    UseQuickItem();
    EXPECT_EQ(Actors[1].hp, 100);   // cut to the maximum
    EXPECT_EQ(Owned(2), 0);
    EXPECT_EQ(PendingItemEffect, 0);
    EXPECT_TRUE(Healed());

    ResetParty();
    PendingItemEffect = 1;   // chosen, but the last one is gone
    Actors[1].hp = 10;
    UseQuickItem();
    EXPECT_TRUE(Beeped());
    EXPECT_EQ(Owned(1), 0);   // never below 0
    EXPECT_EQ(Actors[1].hp, 10);
    EXPECT_FALSE(Healed());
    EXPECT_EQ(PendingItemEffect, 0);
}

TEST_F(LeaderStatusTest, CellBEntryTenCapsHitPointsAfterAnItem) {
    Characters[1].equipBEntry = 10;
    Actors[1].maxHp = 300;
    Actors[1].hp = 50;
    PendingItemEffect = 2;
    Owned(2) = 1;
    UseQuickItem();
    EXPECT_EQ(Actors[1].hp, 100);
}

TEST_F(LeaderStatusTest, StatusesDoNotStackOnAnActor) {
    InflictParalysis(6, 90);
    EXPECT_EQ(StatusA[6], 1);
    EXPECT_EQ(StatusATimer[6], 90);
    EXPECT_EQ(MotionReplaced, -1);
    EXPECT_EQ(Traced("StartActorReaction"), (std::vector<std::string>{"StartActorReaction 6 1"}));
    MotionReplaced = 0;
    InflictFaint(6, 50);   // already paralysed
    EXPECT_EQ(StatusB[6], 0);
    EXPECT_EQ(MotionReplaced, 0);
    InflictFaint(7, 50);
    InflictParalysis(7, 90);   // already fainted
    EXPECT_EQ(StatusB[7], 1);
    EXPECT_EQ(StatusA[7], 0);
    EXPECT_EQ(Traced("StartActorReaction").size(), 2u);
    EXPECT_NO_THROW(InflictParalysis(11, 5));   // no status arrays beyond slot 10
}

TEST_F(LeaderStatusTest, DirectionsLatchTurnAndDashOnADoubleTap) {
    PlayerState = "";
    HandleKeyRight();
    EXPECT_EQ(KeyRightHeld, 1);
    EXPECT_EQ(Actors[1].facing, 1);
    EXPECT_EQ(TapTimerRight, 15);
    EXPECT_EQ(DashActive, 0);
    HandleKeyRight();   // a second press inside the window
    EXPECT_EQ(DashActive, -1);

    PlayerState = "ATKN1";
    HandleKeyLeft();
    EXPECT_EQ(Actors[1].facing, 1);   // no turning during an attack
    EXPECT_EQ(KeyLeftHeld, 1);
    PlayerState = "DEF";
    HandleKeyLeft();
    EXPECT_EQ(Actors[1].facing, 0);
    HandleKeyUp();
    HandleKeyDown();
    EXPECT_EQ(KeyUpHeld + KeyDownHeld, 2);
    EXPECT_EQ(Actors[1].facing, 0);   // up and down never turn
}

TEST_F(LeaderStatusTest, GuardKeyGuardsAndOptionallyCancelsAnAttack) {
    GuardGauge[1] = 71;
    PlayerState = "ID";
    PlayerPose = 5;
    HandleGuardKey();
    EXPECT_EQ(PlayerState, "DEF");
    EXPECT_EQ(PlayerPose, 0);

    GuardGauge[1] = 100;
    PlayerState = "ATKN2";
    CharacterFlags[2] = 1;
    HandleGuardKey();   // the cancel is off by default
    EXPECT_EQ(PlayerState, "ATKN2");

    ConfigToggle9 = -1;
    HandleGuardKey();
    EXPECT_EQ(PlayerState, "DEF");
    EXPECT_DOUBLE_EQ(GuardGauge[1], -80.0);   // the update then breaks the guard
    EXPECT_EQ(InvulnerableB[1], 40);
    EXPECT_EQ(CharacterFlags[2], 0);
    EXPECT_TRUE(SoundOnChannel(1, "\\data\\def\\REN1"));

    GuardGauge[1] = 500;
    PlayerState = "ATKREC";
    HandleGuardKey();
    EXPECT_EQ(PlayerState, "ATKREC");
    PlayerState = "ATKN1";
    ActorJumpZ[1] = -30;   // not on the floor
    HandleGuardKey();
    EXPECT_EQ(PlayerState, "ATKN1");
}

}  // namespace
