// The leader's action state: prefix tests, the queued combo step or technique started at a REN
// step, the cancel, the defeat and technique mastery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_start.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party_fixture.h"
#include "persist/config.h"
#include "shell/call_trace.h"
#include "shell/game_over.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

// The tests set the game's globals directly, call one function of the action state, then read the
// globals back. Starts of attacks and technique loads are checked through CallTrace, so it is
// switched on here, after the characters are set up.
class LeaderActionTest : public partytest::PartyTest {
protected:
    void SetUp() override {
        PartyTest::SetUp();
        InitCharacters();
        CallTraceOn = true;
    }
};

// A state shorter than the prefix must not match: "AT" is neither an attack nor neutral. Both the
// empty state and "ID" count as neutral.
TEST_F(LeaderActionTest, StatePrefixesGroupTheStates) {
    struct Case { const char* state; bool atk, ja, neutral; } cases[] = {
        {"", false, false, true}, {"ID", false, false, true}, {"ATKREC2", true, false, false},
        {"ATKWIN", true, false, false}, {"J-ATK1", false, true, false}, {"AT", false, false, false},
    };
    for (const Case& c : cases) {
        PlayerState = c.state;
        EXPECT_EQ(StateBegins("ATK"), c.atk) << c.state;
        EXPECT_EQ(StateBegins("J-A"), c.ja) << c.state;
        EXPECT_EQ(PlayerIsNeutral(), c.neutral) << c.state;
    }
}

TEST_F(LeaderActionTest, QueuedComboStepStartsItsCachedSection) {
    // The number at the end of the motion's name picks the cached section: "tiawaz3" gives the
    // traced "StartPlayerAttack 3".
    PlayerState = "ATKN2";
    QueuedState = "ATKN3";
    NextMotion = "tiawaz3";
    QueuedTechniqueSlot = 0;
    // Pose 17 and move mode 1 are leftovers of the step before; the new step has to begin at pose
    // 1 with the mode cleared.
    PlayerPose = 17;
    ActorMoveMode[1] = 1;
    PlayerStartQueuedAction();
    EXPECT_EQ(PlayerState, "ATKN3");
    EXPECT_EQ(QueuedState, "");
    EXPECT_EQ(Traced("StartPlayerAttack"), (std::vector<std::string>{"StartPlayerAttack 3"}));
    EXPECT_EQ(PlayerPose, 1);
    EXPECT_EQ(ActorMoveMode[1], 0);
    EXPECT_EQ(TechniqueSlotInUse, 0);
}

TEST_F(LeaderActionTest, QueuedTechniqueLoadsItsFileAndMarksItsSlot) {
    StartPlayerAttack(2);   // the running attack; the kit has no such technique file, so it stays
    // Drops the entry of the call above, otherwise the check below that no cached section was
    // started would fail.
    CallTrace.clear();
    QueuedState = "ATKLV";
    // The number 21 names no cached combo step, so the technique is loaded from its own file and
    // the slot it was queued from is marked.
    NextMotion = "tiawaz21";
    QueuedTechniqueSlot = 2;
    PlayerStartQueuedAction();
    EXPECT_EQ(PlayerState, "ATKLV");
    EXPECT_TRUE(Traced("StartPlayerAttack").empty());
    EXPECT_EQ(CallTrace.back(), "LoadActorTechnique 1 tiawaz21");
    EXPECT_EQ(CharacterFlags[2], 1);
    EXPECT_EQ(TechniqueSlotInUse, 2);

    // A technique whose name ends like a combo file starts that cached section instead.
    QueuedState = "ATKLV";
    NextMotion = "xyzwaz2";
    PlayerStartQueuedAction();
    // The trace still runs from the clear near the top, so exactly one entry also shows that
    // "tiawaz21" started no section.
    EXPECT_EQ(Traced("StartPlayerAttack"), (std::vector<std::string>{"StartPlayerAttack 2"}));

    // The awakened mode of kind 1 leaves the slot free.
    StartPlayerAttack(2);
    // Slot 2 was marked above. With the flags back at 0, the last check proves that this start
    // left slot 3 alone.
    CharacterFlags.fill(0);
    AwakeActive = 1;
    AwakeningKind = 1;
    QueuedState = "ATKLV";
    NextMotion = "tiawaz22";
    QueuedTechniqueSlot = 3;
    PlayerStartQueuedAction();
    EXPECT_EQ(CharacterFlags[3], 0);
}

TEST_F(LeaderActionTest, MissingTechniqueLeavesTheLeaderInItsStance) {
    ClearCacheSection(4, kCacheLeaderAttacks, 0);   // the attack file lacked section "4"
    QueuedState = "ATKN4";
    NextMotion = "tiawaz4";
    PlayerStartQueuedAction();
    EXPECT_EQ(PlayerState, "");
    // The calls are counted over the whole test: 1 after the missing section, 2 after the missing
    // file.
    EXPECT_EQ(PlayerEndActionCalls, 1);

    // With a running attack in the frames a missing file leaves "ATKLV" standing, as in the test
    // before. Only with the first frame empty does the leader drop back to the empty state.
    ActionFrames[1][1].opcode = 0;   // nothing running either
    QueuedState = "ATKLV";
    NextMotion = "nosuchfile";
    PlayerStartQueuedAction();
    EXPECT_EQ(PlayerState, "");
    EXPECT_EQ(PlayerEndActionCalls, 2);
}

// An empty NextMotion makes the call return false before anything is started or marked, so the
// running "ATKN1" goes on. The queued state is still emptied, or it would be tried again.
TEST_F(LeaderActionTest, AQueueWithoutItsMotionStartsNothingAndIsDropped) {
    StartPlayerAttack(1);
    PlayerState = "ATKN1";
    CharacterFlags[2] = 0;
    CallTrace.clear();
    QueuedState = "ATKN2";
    NextMotion.clear();
    QueuedTechniqueSlot = 2;
    EXPECT_FALSE(PlayerStartQueuedAction());
    EXPECT_EQ(PlayerState, "ATKN1");
    EXPECT_EQ(QueuedState, "");
    EXPECT_TRUE(CallTrace.empty());
    EXPECT_EQ(CharacterFlags[2], 0);
    // With its motion it starts.
    QueuedState = "ATKN2";
    NextMotion = "tiawaz2";
    EXPECT_TRUE(PlayerStartQueuedAction());
    EXPECT_EQ(PlayerState, "ATKN2");
}

TEST_F(LeaderActionTest, CancelStandsOnTheFloorAndFallsOtherwise) {
    PlayerState = "ATKN4";
    CharacterFlags[1] = 1;
    KeyRightHeld = KeyDownHeld = 1;
    AfterimageOn[1] = 1;
    ActorMoveMode[1] = 2;
    PlayerCancelAction();
    EXPECT_EQ(PlayerState, "");
    EXPECT_EQ(PlayerAirborne, 0);
    // The five values are summed into one check: the total is 0 when each was cleared, given that
    // none of them goes negative.
    EXPECT_EQ(CharacterFlags[1] + KeyRightHeld + KeyDownHeld + AfterimageOn[1] + ActorMoveMode[1], 0);
    // Heights above the floor are negative. The same cancel now ends in "JUMP" with the airborne
    // flag set instead of the empty state.
    ActorZ[1] = -60;   // well above the floor
    PlayerCancelAction();
    EXPECT_EQ(PlayerState, "JUMP");
    EXPECT_EQ(PlayerAirborne, 1);
}

TEST_F(LeaderActionTest, DefeatTurnsDownIntoCollapseAndStartsTheGameOver) {
    PlayerState = "DOWN";
    PlayerDefeated();
    EXPECT_EQ(PlayerState, "SIN");
    EXPECT_EQ(GameState, kStateGameOver);
    // Back to the field state, so that the second game over check can only pass through the second
    // call.
    GameState = kStateField;
    PlayerState = "DAM";
    PlayerDefeated();
    EXPECT_EQ(PlayerState, "DAM");   // kept, the game over still follows
    EXPECT_EQ(GameState, kStateGameOver);
}

TEST_F(LeaderActionTest, MasteryLowersTheNeededLevelEveryTwoHundredUses) {
    CharacterRecord& c = Characters[1];
    // Uses and needed level are kept by technique, not by slot: a use of slot 3 counts for
    // technique 7.
    c.techniqueSlot[3] = 7;   // technique 7 needs level 2
    c.techniqueUses[7] = 199;
    // 199 + 2 = 201 passes two hundred: the count restarts at 0, the one use left over is not
    // carried on, and the needed level goes from 2 to 1.
    AddTechniqueUse(3, 2);
    EXPECT_EQ(c.techniqueUses[7], 0);
    EXPECT_EQ(c.techniqueValue[7], 1);
    EXPECT_TRUE(SoundOnChannel(3, "\\data\\def\\ren1"));   // the slot is the channel
    // 200 + 1 passes it again. The count restarts although the level is already at its lowest.
    c.techniqueUses[7] = 200;
    AddTechniqueUse(3, 1);
    EXPECT_EQ(c.techniqueValue[7], 1);   // never below 1
    EXPECT_EQ(c.techniqueUses[7], 0);
    AddTechniqueUse(3, 2);
    EXPECT_EQ(c.techniqueUses[7], 2);
    EXPECT_NO_THROW(AddTechniqueUse(0, 2));   // no such slot: nothing counted
    EXPECT_NO_THROW(AddTechniqueUse(6, 2));
}

}  // namespace
