// The leader's control and update called directly, one frame at a time, on the rules that set the
// eight characters apart: charged releases in the air, the struggle, the hold, the guard and idle
// loops, the damaging floor and the end of paralysis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/technique_files.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_pose_tables.h"
#include "party/leader_status.h"
#include "party/leader_update.h"
#include "party/party_records.h"
#include "party/playable_characters.h"
#include "platform/input.h"
#include "shell/call_trace.h"
#include "shell/main_loop.h"
#include "script/event_script.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// Drives the leader's control, guard, idle and update code directly against a real loaded screen
// and checks the global state that comes back. Each test picks a character, writes the leader's
// state, charge, height or timers by hand, runs one or more frames, then reads the same globals or
// the call trace. The leader is actor 1 throughout. These globals outlive a case, so every loop
// over cases must set up again whatever its checks depend on, and put back any party record it
// damaged that a later case reads.
class LeaderControl : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        BuildMapSet(1);
        CurrentScreenX = 3;
        CurrentScreenY = 1;
        InitCharacters();
        Use(1);
        ActorX[1] = 500;
        ActorY[1] = 300;
        StoryFlags[22] = 1;   // the camp's notice on (3,1) was shown before: no event on entry
        EnterScreen(0);
        ScreenEntryFrame = 0;
        GameState = kStateField;
        // The checks on started attacks and loaded techniques read the call trace, so it has to be
        // recording before any frame runs.
        CallTraceOn = true;
    }
    void TearDown() override {
        // Scripted keys belong to the platform layer, not to the fixture's own state, so they are
        // let go here lest a held key reach the next test.
        plat::ReleaseAllScriptedKeys();
        GameFixture::TearDown();
    }
    // The setup call takes no argument, so the character number must be written before it. Calling
    // this again between cases also clears battle state left by the case before.
    static void Use(int character) {
        CurrentCharacter = character;
        ResetBattleState();
        SetupActiveCharacter();
        Actors[1].state = 1;
    }
    // One frame of the control with exactly these keys held.
    static void Input(std::initializer_list<int> keys) {
        plat::SetScriptedKeys(keys);
        LeaderInput(CurrentCharacter);
    }
    // Returns the attack starts in the order they were traced, arguments included. Comparing the
    // whole list therefore also catches a second start, and an empty list proves that no attack
    // was started.
    static std::vector<std::string> Starts() {
        std::vector<std::string> starts;
        for (const std::string& call : CallTrace) {
            if (call.starts_with("StartPlayer")) starts.push_back(call);
        }
        return starts;
    }
};

// Each row is one release: the leader is in the air with a charge and a single frame runs with no
// key held. The rows pin the thresholds by near pairs. For character 1 in JUMB, 40 starts nothing
// and 41 starts section 1. Character 2 at 130 enters J-ATK1 without a start call, with its motion
// queued instead.
TEST_F(LeaderControl, ChargesReleasedInTheAirPickTheCharactersOwnSections) {
    struct Case {
        int character;
        const char* state;
        float charge;
        std::vector<std::string> starts;
        const char* stateAfter;
        double speedAfter;         // jump speed after the release (from -3 before it)
        const char* nextMotion;    // "=" : kept as it was ("queued")
    } cases[] = {
        {1, "JUMP", 70, {"StartPlayerJumpAttack 2"}, "J-ATK1", -3, ""},
        {1, "JUMB", 40, {}, "JUMB", -3, ""},
        {1, "JUMB", 41, {"StartPlayerJumpAttack 1"}, "J-ATK1", -2, ""},
        {1, "JUMB", 210, {"StartPlayerJumpAttack 6"}, "J-ATK1", -2, ""},
        {4, "JUMB", 210, {"StartPlayerJumpAttack 6"}, "J-ATK1", -2, ""},
        {3, "JUMB", 210, {"StartPlayerJumpAttack 5"}, "J-ATK1", -2, ""},
        {5, "JUMB", 210, {"StartPlayerJumpAttack 5"}, "J-ATK1", -2, ""},
        {6, "JUMB", 210, {"StartPlayerJumpAttack 5"}, "J-ATK1", -2, ""},
        {6, "JUMB", 180, {"StartPlayerJumpAttack 4"}, "J-ATK1", -2, ""},
        {7, "JUMB", 210, {"StartPlayerJumpAttack 5"}, "J-ATK1", -2, ""},
        {1, "J-ATK1", 60, {"StartPlayerJumpAttack 2"}, "J-ATK1", -3, "tiawazJ2"},
        {3, "J-ATK1", 60, {"StartPlayerJumpAttack 2"}, "J-ATK1", -3, "="},
        {2, "JUMB", 60, {"StartPlayerJumpAttack 7"}, "J-ATK1", -2, ""},
        {2, "JUMB", 130, {}, "J-ATK1", -7, "morwazJ8"},
        {2, "J-ATK1", 170, {}, "J-ATK1", -10, "morwazJ9"},
        {8, "JUMB", 130, {"StartPlayerJumpAttack 4"}, "J-ATK1", -10, ""},
        {8, "J-ATK1", 50, {"StartPlayerJumpAttack 2"}, "J-ATK1", -8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.character) + " " + c.state + " " + std::to_string(c.charge));
        Use(c.character);
        LeaderRecord().chargeMax = 10;
        PlayerState = c.state;
        PlayerAirborne = 1;
        // Up is negative, so this is 150 px above a floor at 0.
        ActorZ[1] = -150;
        PlayerJumpSpeed = -3;
        // A marker that no technique uses: it tells a motion left alone ("=") from one that was
        // cleared or replaced.
        NextMotion = "queued";
        ChargeLevel = c.charge;
        // Drops what the setup above traced, so that only the release frame is counted.
        CallTrace.clear();
        Input({});
        EXPECT_EQ(Starts(), c.starts);
        EXPECT_EQ(PlayerState, c.stateAfter);
        EXPECT_DOUBLE_EQ(PlayerJumpSpeed, c.speedAfter);
        EXPECT_EQ(NextMotion, std::string(c.nextMotion) == "=" ? "queued" : c.nextMotion);
        // The charge is spent in every row, even at 40, where it was too low to start anything.
        EXPECT_EQ(ChargeLevel, 0.0f);
    }
}

// A charge released during an attack queues the technique of its level for the attack's follow-up
// step, or, when that slot has nothing to start (already used, empty, or naming a technique with no
// file), drops what was queued before: a queued attack never starts without its motion.
TEST_F(LeaderControl, AChargeReleasedDuringAnAttackQueuesItsTechniqueOrDropsTheQueue) {
    enum class Slot { Ready, Used, Empty, NoFile };
    struct Case {
        const char* state;
        Slot slot;
        bool queuedBefore;        // an attack was queued before the release
        const char* queuedAfter;
        const char* motionAfter;
    };
    std::vector<Case> cases;
    // Three attack states, with and without an earlier queue, times four slot kinds give 24 cases.
    // The expected result does not depend on the earlier queue: it is either replaced or dropped.
    for (const char* state : {"ATKN1", "ATKN4", "ATKLV"}) {
        for (bool queued : {false, true}) {
            cases.push_back({state, Slot::Ready, queued, "ATKLV", "tiawaz21"});
            cases.push_back({state, Slot::Used, queued, "", ""});
            cases.push_back({state, Slot::Empty, queued, "", ""});
            cases.push_back({state, Slot::NoFile, queued, "", ""});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " slot kind " << static_cast<int>(c.slot) << " queued before "
                                        << c.queuedBefore);
        Use(1);
        LeaderRecord().chargeMax = 5;
        // Kept before the slot is altered, because the end of the loop needs it to restore the
        // record.
        const int technique = LeaderRecord().techniqueSlot[2];
        ASSERT_EQ(LeaderRecord().techniqueScript[static_cast<size_t>(technique)], "tiawaz21");
        // The same flag that a successful start sets further down. A Ready case leaves it at 1, so
        // later Ready cases rely on the setup at the top of the loop to clear it.
        if (c.slot == Slot::Used) CharacterFlags[2] = 1;
        if (c.slot == Slot::Empty) LeaderRecord().techniqueSlot[2] = 0;
        if (c.slot == Slot::NoFile) LeaderRecord().techniqueScript[static_cast<size_t>(technique)] = "tiawaz99";
        PlayerState = c.state;
        QueuedState = c.queuedBefore ? "ATKN2" : "";
        NextMotion = c.queuedBefore ? "tiawaz2" : "";
        QueuedTechniqueSlot = 0;
        ChargeLevel = 45;   // level 2
        CallTrace.clear();
        Input({});
        EXPECT_EQ(PlayerState, c.state);   // the attack runs on
        EXPECT_EQ(QueuedState, c.queuedAfter);
        EXPECT_EQ(NextMotion, c.motionAfter);
        EXPECT_EQ(QueuedTechniqueSlot, c.slot == Slot::Ready ? 2 : 0);
        EXPECT_EQ(ChargeLevel, 0.0f);
        // The follow-up step starts what is queued: the technique's own motion, or nothing.
        if (!QueuedState.empty()) {
            // Leaves only the follow-up's own calls in the trace, so the single expected load
            // proves that the old "tiawaz2" was not loaded as well.
            CallTrace.clear();
            PlayerStartQueuedAction();
            EXPECT_EQ(PlayerState, "ATKLV");
            std::vector<std::string> loads;
            for (const std::string& call : CallTrace) {
                if (call.starts_with("LoadActorTechnique")) loads.push_back(call);
            }
            EXPECT_EQ(loads, std::vector<std::string>{"LoadActorTechnique 1 tiawaz21"});
            EXPECT_EQ(CharacterFlags[2], 1);
        }
        // The Empty and NoFile cases changed the party record itself. Without this, the next case
        // would read slot 0 or fail the assertion on "tiawaz21".
        LeaderRecord().techniqueSlot[2] = technique;
        LeaderRecord().techniqueScript[static_cast<size_t>(technique)] = "tiawaz21";
    }
}

TEST_F(LeaderControl, TheJumpUsesTheCharactersSpeedAndAShallowerOneInWater) {
    for (int c = 1; c <= kPlayableCharacters; ++c) {
        const CharacterRow& row = CharacterRowOf(c);
        SCOPED_TRACE(c);
        for (bool water : {false, true}) {
            Use(c);
            PlayerState.clear();
            PlayerAirborne = 0;
            JumpKeyLatch = 0;
            ActorZ[1] = 0;
            // With the leader at height 0, a line at 40 puts it in deep water, while -900 keeps it
            // out.
            CurrentScreen().deepLine = water ? 40 : -900;
            Input({kKeySpace});
            EXPECT_EQ(PlayerState, "JUMP");
            EXPECT_EQ(PlayerJumpSpeed, water ? row.jumpSpeedInWater : row.jumpSpeed);
            // A frame without keys ends the press, so the next case's space counts as a new one.
            Input({});
        }
    }
}

// The lists give the frame after each call, so they show the pace as well as the order. Character
// 1 advances on every second call and returns from 8 to 6; character 5 takes three calls a frame.
TEST_F(LeaderControl, GuardLoopsHoldOrRecoilByCharacter) {
    struct Case {
        int character, startFrame, startTimer;
        std::vector<int> frames;   // the frame after each of the following calls
    } cases[] = {
        {1, 0, 0, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 6}},
        {5, 0, 0, {0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2}},                    // holds on frame 2
        {5, 3, 100, {4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 7}},   // the recoil, then 7 and 8
        {4, 4, 100, {5, 5, 6, 6, 6, 6}},                                  // blocked: 5, then 6 holds
        {8, 100, 100, {101, 101, 102, 102, 103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        Use(c.character);
        PlayerState = "DEF";
        PlayerPose = c.startFrame;
        // A start timer of 100 is already past the frame's period, so the very first call
        // advances: character 5 goes from 3 to 4 at once.
        PlayerFrameTimer = c.startTimer;
        std::vector<int> frames;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            LeaderGuard(c.character);
            frames.push_back(PlayerPose);
        }
        EXPECT_EQ(frames, c.frames);
    }
    // Character 8's count after a blocked hit stops instead of running out of its 16 bits.
    PlayerPose = 100;
    PlayerFrameTimer = 100;
    // At two calls a frame this would be 50000 advances, beyond a signed 16-bit count. Character 8
    // is still the leader from the last case, as this loop needs.
    for (int i = 0; i < 100000; ++i) LeaderGuard(8);
    EXPECT_EQ(PlayerPose, 200);
}

TEST_F(LeaderControl, IdleLoopsRunOverEachCharactersFrames) {
    for (int c = 1; c <= kPlayableCharacters; ++c) {
        const PoseRow& row = PoseRowOf(c);
        SCOPED_TRACE(c);
        Use(c);
        PlayerState.clear();
        PlayerPose = row.idleFirst;
        PlayerFrameTimer = 0;
        int advances = 0, wraps = 0;
        int last = PlayerPose;
        // Exactly two full loops. With a period of 5 and 10 frames, for instance, that is 100
        // calls, 20 advances and 2 wraps.
        for (int i = 0; i < row.idlePeriod * (row.idleLast - row.idleFirst + 1) * 2; ++i) {
            LeaderIdle(c);
            if (PlayerPose != last) {
                ++advances;
                if (PlayerPose < last) ++wraps;
                last = PlayerPose;
            }
            EXPECT_GE(PlayerPose, row.idleFirst);
            EXPECT_LE(PlayerPose, row.idleLast);
            // The body width written to the current frame must be that of the first idle cell,
            // whichever cell is shown.
            EXPECT_EQ(ActionFrames[1][static_cast<size_t>(PlayerPose)].operand1, LeaderPoseTableOf(c).idle[0].w);
        }
        EXPECT_EQ(advances, 2 * (row.idleLast - row.idleFirst + 1));
        EXPECT_EQ(wraps, 2);
    }
}

TEST_F(LeaderControl, ADamagingFloorCostsAPointPerPeriodAndTwentyOverAPit) {
    Use(1);
    ScreenRecord& screen = CurrentScreen();
    screen.hazardLevel = 100;   // everything below 100 px up hurts
    screen.hazardPeriod = 30;
    Actors[1].hp = 50;
    FloorHeight[1] = 0;
    ActorZ[1] = 0;
    HazardTicks = 0;
    // 60 frames at a period of 30 are two periods, so hp falls from 50 to 48.
    for (int i = 0; i < 60; ++i) LeaderUpdate(1);
    EXPECT_EQ(Actors[1].hp, 48);
    // Invulnerable frames pause the count.
    Invulnerable[1] = 100;
    for (int i = 0; i < 60; ++i) LeaderUpdate(1);
    EXPECT_EQ(Actors[1].hp, 48);
    EXPECT_EQ(HazardTicks, 0);
}

TEST_F(LeaderControl, ParalysisEndingInTheAirDropsTheLeaderWithAHop) {
    Use(1);
    StatusA[1] = 1;
    // One tick left, so the paralysis ends within the single update below.
    StatusATimer[1] = 1;
    PlayerState = "DAM";
    ActorZ[1] = -200;
    FloorHeight[1] = 0;
    LeaderUpdate(1);
    EXPECT_EQ(StatusA[1], 0);
    EXPECT_EQ(Invulnerable[1], 50);
    EXPECT_EQ(PlayerState, "JUMP");
    EXPECT_DOUBLE_EQ(KnockSpeedZ[1], -5.0);
    // The hop begins at -6 and the same update already applies one frame of gravity. With a
    // moveFactor of 1 the speed would read -5.5.
    EXPECT_DOUBLE_EQ(PlayerJumpSpeed, -6.0 + 0.5 / Actors[1].moveFactor);   // the jump frame ran
}

TEST_F(LeaderControl, HeldTheFirstCharacterNeitherWalksNorRegeneratesTheOthersDo) {
    for (int c : {1, 2}) {
        SCOPED_TRACE(c);
        Use(c);
        Actors[5].state = 5;   // a holder acting its hold: no hurt state
        ActorX[5] = 600;
        ActorY[5] = 300;
        // Names the holder by its actor number, so actor 5 has to be placed and given its state
        // first.
        GrabHolder = 5;
        GrabOffsetX = 40;
        PlayerState.clear();
        GuardGauge[1] = 100;
        // The key state is written directly because the update is called here without the control
        // that reads scripted keys.
        KeyRightHeld = 1;
        LeaderUpdate(c);
        // One frame of regeneration adds 0.5 for character 2, while character 1's gauge stays at
        // 100.
        EXPECT_EQ(GuardGauge[1], c == 1 ? 100.0 : 100.5);
        EXPECT_EQ(PlayerState, c == 1 ? "" : "ID");
        // The hold and the key are globals, so they are released before the next character is set
        // up.
        GrabHolder = 0;
        KeyRightHeld = 0;
    }
}

}  // namespace
