// The actor pass: depth order, which routine each slot gets, the monster counts, repeated updates
// and their bound, emitters between the actors, invulnerability and the leader's slide.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_opcodes.h"
#include "field/screens.h"
#include "media/particles.h"
#include "monsters/monster_life.h"
#include "party/companion_update.h"
#include "party/leader_action.h"
#include "party/leader_modules.h"
#include "party/leader_status.h"
#include "platform/files.h"
#include "field_test_support.h"
#include "shell/actor_pass.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"

namespace {

using fieldframetest::FieldFrameTest;
using fieldframetest::FrameTrace;
using namespace game;

class ActorPass : public FieldFrameTest {
protected:
    // A program folder of its own, so that a test may add a technique file.
    ActorPass() : FieldFrameTest(testsupport::FixtureOptions{.copyData = true}) {}
    void Put(int slot, float y, int state = 1, int maxHp = 100) {
        Actors[static_cast<size_t>(slot)].state = state;
        Actors[static_cast<size_t>(slot)].maxHp = maxHp;
        Actors[static_cast<size_t>(slot)].hp = maxHp;
        ActorX[static_cast<size_t>(slot)] = 400;
        ActorY[static_cast<size_t>(slot)] = y;
        // A monster body runs a behaviour, whose motion step draws it; this one does nothing else,
        // so the trace shows only what the pass itself calls.
        if (slot >= 5 && slot <= 10) Actors[static_cast<size_t>(slot)].code = "pefe";
    }
    std::vector<int> Order() { return {DrawOrder.begin() + 1, DrawOrder.end()}; }
    // A technique file in the test's own program folder: a one-frame cell, then `second`.
    static void WriteTechnique(const std::string& name, const std::string& second) {
        const auto path = plat::ResolveGamePath("\\data\\stk");
        ASSERT_TRUE(path.has_value());
        std::ofstream out(*path + "/" + name + ".qln", std::ios::binary);
        out << "HY,0,0,64,128,-32,-128,1,0,0\r\n" << second << "\r\n";
    }
};

TEST_F(ActorPass, OnlyTheLeaderComesAfterTheBackMarker) {
    Put(1, 300);
    FrameTrace trace(recorder());
    UpdateActors();
    EXPECT_EQ(Order(), (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(trace.Calls(), (std::vector<std::string>{"TialUpdate"}));
    EXPECT_EQ(EnemiesPresent, 0);
    EXPECT_EQ(MonsterSlotsUsed, 0);
    EXPECT_EQ(Actors[2].state, -10);
    EXPECT_EQ(ActorY[2], -490);
    EXPECT_EQ(ActorZ[2], 200);
}

TEST_F(ActorPass, SlotsRunNearestLastWithTiesByLowerSlot) {
    CompanionKind = 1;
    Put(1, 300);
    Put(4, 250);
    Put(5, 300);      // same depth as the leader: after it
    Put(6, 100.5f);   // rounds to 100 (half to even)
    Put(7, 299.5f);   // rounds to 300: after slot 5
    Put(11, 50, 1, 0);
    Put(3, 10);       // slot 3 takes its place in the order but has no update
    FrameTrace trace(recorder());
    UpdateActors();
    EXPECT_EQ(Order(), (std::vector<int>{2, 3, 11, 6, 4, 1, 5, 7, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(trace.Calls(), (std::vector<std::string>{"MonsterAct 6", "CompanionUpdate 4", "TialUpdate", "MonsterAct 5",
                                                       "MonsterAct 7"}));
    EXPECT_EQ(LiveMonsterCount, 3);
    // Only the companion still draws a plain figure in its update: the leader draws from its own
    // sheet, and the monsters draw through their motion steps, which have no technique loaded here.
    int bodies = 0;
    for (const std::string& e : trace.Events()) bodies += e == "draw 63" ? 1 : 0;
    EXPECT_EQ(bodies, 1);
}

TEST_F(ActorPass, EachLeaderRunsItsOwnRoutinesAndAMissingCompanionIsNotUpdated) {
    const char* updates[] = {"TialUpdate", "MoriUpdate", "CrowUpdate", "LiveUpdate",
                             "RillUpdate", "RestUpdate", "OlivUpdate", "LastUpdate"};
    const char* inputs[] = {"TialInput", "MoriInput", "CrowInput", "LiveInput",
                            "RillInput", "RestInput", "OlivInput", "LastInput"};
    Put(1, 300);
    Put(4, 200);   // a companion body, but no companion kind
    for (int c = 0; c <= 9; ++c) {
        SCOPED_TRACE(c);
        CurrentCharacter = c;
        FrameTrace trace(recorder());
        LeaderControl();
        UpdateActors();
        if (c >= 1 && c <= 8) {
            EXPECT_EQ(trace.Calls(), (std::vector<std::string>{inputs[c - 1], updates[c - 1]}));
        } else {
            EXPECT_TRUE(trace.Calls().empty());
        }
    }
}

TEST_F(ActorPass, MonsterCountsSeparateMonstersFiguresAndFieldItems) {
    struct Case { int state, maxHp, enemies, slotsUsed, live; } cases[] = {
        {1, 100, 1, 1, 1},      // a monster
        {1, 0, 0, 1, 1},        // a scripted figure: cannot be hit
        {-176, 0, 0, 1, 0},     // a field item
        {-1, 100, 0, 1, 0},     // a dying monster
        {0, 100, 0, 0, 0},      // free
    };
    Put(1, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Put(7, 320, c.state, c.maxHp);
        UpdateActors();
        EXPECT_EQ(EnemiesPresent, c.enemies);
        EXPECT_EQ(MonsterSlotsUsed, c.slotsUsed);
        EXPECT_EQ(LiveMonsterCount, c.live);
    }
}

// The leader's technique reaches a follow-up step with a queued technique: the new one is loaded
// and the leader's update runs again at once, and so does a monster's that loads a new motion.
TEST_F(ActorPass, AnUpdateThatLoadsANewMotionRunsAgainAtOnce) {
    Put(1, 300);
    Put(5, 320);
    Put(6, 340);
    PlayerState = "ATKN1";
    PlayerPose = 1;
    PlayerFrameTimer = 0;
    ActionFrames[1][1].opcode = kOpHY;
    ActionFrames[1][1].duration = 1;
    ActionFrames[1][2].opcode = kOpREN;
    ActionFrames[1][3].opcode = kOpHY;
    ActionFrames[1][3].duration = 5;
    QueuedState = "ATKLV";
    NextMotion = "tiawaz21";
    // The monster's technique chains into a second one, which chains into a third that holds.
    WriteTechnique("hopa", "CHAIN,\"hopb\"");
    WriteTechnique("hopb", "CHAIN,\"hopc\"");
    WriteTechnique("hopc", "HY,0,0,64,128,-32,-128,9,0,0");
    LoadActorTechnique(5, "hopa");
    Actors[5].state = 5;
    TapTimerLeft = 5;
    FrameTrace trace(recorder());
    UpdateActors();
    EXPECT_EQ(trace.Calls(), (std::vector<std::string>{"TialUpdate", "LoadActorTechnique 1 tiawaz21", "TialUpdate",
                                                       "MonsterAct 5", "LoadActorTechnique 5 hopb", "MonsterAct 5",
                                                       "LoadActorTechnique 5 hopc", "MonsterAct 5", "MonsterAct 6"}));
    EXPECT_EQ(PlayerState, "ATKLV");
    EXPECT_EQ(LiveMonsterCount, 2);   // slot 5 counts once however often it ran
    EXPECT_EQ(TapTimerLeft, 3);       // counted down after each run of the leader's update
    EXPECT_EQ(MotionReplaced, 0);
    EXPECT_EQ(UpdateRunsCut, 0);
}

TEST_F(ActorPass, AMotionThatReplacesItselfForeverIsCutOffAndTheFrameGoesOn) {
    // A technique file that chains into itself at its second step.
    {
        const auto path = plat::ResolveGamePath("\\data\\stk");
        ASSERT_TRUE(path.has_value());
        std::ofstream out(*path + "/selfchain.qln", std::ios::binary);
        out << "HY,0,0,64,128,-32,-128,1,0,0\r\nCHAIN,\"selfchain\"\r\n";
    }
    struct Case { int slot; } cases[] = {{1}, {4}, {5}};
    CompanionKind = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Put(1, 300);
        Put(4, 310);
        Put(5, 320);
        Put(6, 340);
        PlayerState = c.slot == 1 ? "ATKPOSE" : "";
        if (c.slot == 1) LoadActorTechnique(1, "selfchain");
        CompanionMotionLoadsPending = c.slot == 4 ? 1000000 : 0;
        if (c.slot == 5) {
            LoadActorTechnique(5, "selfchain");
            Actors[5].state = 5;
        }
        UpdateRunsCut = 0;
        FrameTrace trace(recorder());
        UpdateActors();
        const std::vector<std::string> calls = trace.Calls();
        const std::string name = c.slot == 1 ? "TialUpdate" : c.slot == 4 ? "CompanionUpdate 4" : "MonsterAct 5";
        int runs = 0;
        for (const std::string& call : calls) runs += call == name ? 1 : 0;
        EXPECT_EQ(runs, kMaxUpdateRuns);
        EXPECT_EQ(UpdateRunsCut, 1);
        EXPECT_EQ(calls.back(), "MonsterAct 6");   // the slots after it still ran
        EXPECT_EQ(MotionReplaced, 0);
    }
}

TEST_F(ActorPass, EmittersRunBetweenTheActorsByTheirDepth) {
    Put(1, 350);
    Put(5, 250);
    struct Start { int depth; } starts[] = {{300}, {-600}, {450}, {600}};
    std::vector<int> slots;
    for (const Start& s : starts) {
        ParticleDepth = s.depth;
        SpawnParticleEffect(0, "PRLREGE", 400, 200);
        int started = 0;
        for (int e = 1; e <= kEmitterLimit; ++e) {
            if (Emitters[static_cast<size_t>(e)].state != 0 && EmitterDepth[static_cast<size_t>(e)] == s.depth) started = e;
        }
        ASSERT_GT(started, 0) << s.depth;
        slots.push_back(started);
    }
    // Each call notes which emitters have run so far in this pass.
    FrameTrace trace(recorder(), [&] {
        std::string ran;
        for (int e : slots) ran += EmitterDrawn[static_cast<size_t>(e)] == 1 ? "+" : "-";
        return " " + ran;
    });
    UpdateActors();
    // Depth -600 runs before everything, 300 between the monster (250) and the leader (350), 450
    // after the last actor, 600 not at all.
    EXPECT_EQ(trace.Calls(), (std::vector<std::string>{"MonsterAct 5 -+--", "TialUpdate ++--"}));
    EXPECT_EQ(EmitterDrawn[static_cast<size_t>(slots[2])], 1);
    EXPECT_EQ(EmitterDrawn[static_cast<size_t>(slots[3])], 0);
    EXPECT_EQ(Emitters[static_cast<size_t>(slots[3])].state, 2);   // never run
    EXPECT_EQ(Emitters[static_cast<size_t>(slots[0])].state, 1);   // run once
}

TEST_F(ActorPass, InvulnerabilityRunsDownOnlyInPlay) {
    Put(1, 300);
    Invulnerable[1] = 3;
    Invulnerable[10] = 1;
    Invulnerable[5] = 2;   // counted although the slot is free
    UpdateActors();
    EXPECT_EQ(Invulnerable[1], 2);
    EXPECT_EQ(Invulnerable[10], 0);
    EXPECT_EQ(Invulnerable[5], 1);
    FieldSubState = 2;   // a pause: held
    UpdateActors();
    EXPECT_EQ(Invulnerable[1], 2);
}

TEST_F(ActorPass, ThePassCycleCountsZeroToTwo) {
    std::vector<int> cycle;
    for (int i = 0; i < 5; ++i) {
        UpdateActors();
        cycle.push_back(UpdatePassCycle);
    }
    EXPECT_EQ(cycle, (std::vector<int>{1, 2, 0, 1, 2}));
}

TEST_F(ActorPass, TheLeaderSlidesOnSlipperyFloorsWhileItTakesNoStep) {
    struct Case { const char* state; int slideFloor, hover; float slideX, slideY, afterX, afterY; bool moves; } cases[] = {
        {"", -1, 0, 2.0f, 1.0f, 1.9f, 0.9f, true},
        {"DEF", -1, 0, -2.0f, 0.05f, -1.9f, 0.0f, true},
        {"SIN", -1, 0, 2.0f, -1.0f, 1.2f, -0.9f, true},     // in any other state the slide fades fast
        {"SIN", -1, 0, 0.5f, 0.0f, 0.0f, 0.0f, false},      // stops at 0, not past it
        {"", 0, 0, 2.0f, 1.0f, 2.0f, 1.0f, false},          // an ordinary floor
        {"", -1, 5, 2.0f, 1.0f, 2.0f, 1.0f, false},         // a hovering leader
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.state << "\" floor " << c.slideFloor << " hover " << c.hover);
        Put(1, 300);
        ActorX[1] = 400;
        PlayerState = c.state;
        CurrentScreen().slideFloor = c.slideFloor;
        Actors[1].hoverHeight = c.hover;
        SlideX[1] = c.slideX;
        SlideY[1] = c.slideY;
        UpdateActors();
        if (c.moves) {
            EXPECT_FLOAT_EQ(ActorX[1], 400 + c.afterX);
            EXPECT_FLOAT_EQ(ActorY[1], 300 + c.afterY);
        } else {
            EXPECT_FLOAT_EQ(SlideX[1], c.afterX);
            EXPECT_FLOAT_EQ(SlideY[1], c.afterY);
            EXPECT_FLOAT_EQ(ActorX[1], 400);
        }
    }
}

}  // namespace
