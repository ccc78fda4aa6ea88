// Behaviours: the target helper, the think tables of the tame animals, the walk, the scripted
// characters, the minotaur, demon and lich tables, the orbiting skull and the expiring object.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "areas/outdoor.h"
#include "base/random.h"
#include "media/tint.h"
#include "monster_fixture.h"
#include "monsters/behaviour_helpers.h"
#include "monsters/boss_behaviours.h"
#include "monsters/spells.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "shell/main_loop.h"

namespace {

using namespace game;
using montest::MonsterTest;

// Runs behaviour functions on slot 5 with scripted random numbers and reads the outcome back from
// CallTrace and the actor arrays. SetUp fixes the action range at 100 and puts the leader, slot 1,
// at x 300, which is 100 to the left of the monster at x 400. Think turns a wanted roll into the
// draw that yields it, runs one think and names what it started; state, target and speed are then
// checked directly. Think resets only the code, the state and the trace, so target, speeds and
// positions carry over and the order of steps inside a test matters.
class BehaviourTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        Hy(5, 1, 1000);
        Mon(5).actionRange = 100;
        ActorX[1] = 300;
        ActorY[1] = 300;
    }
    // The technique or reaction started by one think with roll r (the first draw).
    std::string Think(void (*think)(int), const std::string& code, int roll, std::vector<float> more = {}) {
        Mon(5).code = code;
        Mon(5).state = 1;
        CallTrace.clear();
        // The think scales this draw by actionRange x factor and cuts it to a whole number, so the
        // half aims at the middle of the wanted value: roll 10 with range 100 and factor 1.2
        // becomes 10.5 / 120 = 0.0875. A factor that does not match the think under test would
        // give a different roll.
        std::vector<float> draws{(roll + 0.5f) / Mon(5).actionRange / factor};
        draws.insert(draws.end(), more.begin(), more.end());
        base::ScriptRandom(draws);
        think(5);
        std::string started;
        // A later start overwrites an earlier one, and an empty result means that none was traced.
        // Both call prefixes are 21 characters long; the sprite code after the first is cut off by
        // its length, not compared.
        for (const std::string& c : CallTrace) {
            if (c.rfind("LoadActorTechnique 5 ", 0) == 0) started = c.substr(21 + code.size());
            if (c.rfind("StartActorReaction 5 ", 0) == 0) started = "reaction " + c.substr(21);
        }
        return started;
    }
    float factor = 1.0f;
};

TEST_F(BehaviourTest, TheTargetIsTheNearerCompanionSevenTimesInTen) {
    CompanionKind = 0;
    Mon(5).facing = 1;
    ActorX[1] = 800;
    ChooseTargetAndFace(5);
    EXPECT_EQ(ActorTarget[5], 1);
    EXPECT_EQ(Mon(5).facing, 1);   // no companion: the facing stays
    CompanionKind = 3;
    ActorX[4] = 350;
    ActorY[4] = 300;
    // Draws 0.05 to 0.25 pick the leader, 400 away, and the seven from 0.35 up pick the companion
    // in slot 4, 50 away. Facing follows the choice: 0 toward x 800, 1 toward x 350.
    for (int k = 0; k < 10; ++k) {
        base::ScriptRandom({(k + 0.5f) / 10});
        ChooseTargetAndFace(5);
        EXPECT_EQ(ActorTarget[5], k > 2 ? 4 : 1) << k;
        EXPECT_EQ(Mon(5).facing, k > 2 ? 1 : 0);
    }
}

TEST_F(BehaviourTest, TheDogsTableWindowsAndLevels) {
    factor = 1.2f;
    ActorX[1] = 560;   // 160 across
    Mon(5).level = 20;
    EXPECT_EQ(Think(DogDeerThink, "zinu", 10), "waz4");
    EXPECT_EQ(Think(DogDeerThink, "zinu", 11), "");
    ActorX[1] = 540;   // 140 across: the wider window still wins
    EXPECT_EQ(Think(DogDeerThink, "zinu", 10), "waz4");
    // Roll 11 is past the value that starts waz4, so waz1 gets its turn. At level 5, below, waz4
    // drops out and roll 10 reaches waz1 as well.
    EXPECT_EQ(Think(DogDeerThink, "zinu", 11), "waz1");
    Mon(5).level = 5;
    EXPECT_EQ(Think(DogDeerThink, "zinu", 10), "waz1");
    ActorX[1] = 550;   // 150: outside the strict window
    EXPECT_EQ(Think(DogDeerThink, "zinu", 10), "");
    EXPECT_EQ(Think(DogDeerThink, "zinu", 1), "reaction 4");
    EXPECT_EQ(Mon(5).state, 2);
}

TEST_F(BehaviourTest, EnragedAnimalsRollUnderThirty) {
    Mon(5).armor = 120;
    Mon(5).code = "zbut";
    Mon(5).state = 1;
    CallTrace.clear();
    // Think scales by actionRange and cannot aim this roll, because an enraged animal rolls over
    // 30: 15.5 / 30 gives 15.
    base::ScriptRandom({15.5f / 30});
    ButterflyThink(5);
    EXPECT_EQ(TraceCount("LoadActorTechnique 5 zbutwazT1"), 1u);
}

TEST_F(BehaviourTest, PigAndSheepTables) {
    factor = 1.2f;
    CurrentCharacter = 2;
    Characters[2].level = 26;
    EXPECT_EQ(Think(PigThink, "zbut", 12), "waz3");
    // The level that counts for waz3 is that of the character CurrentCharacter selects: 26 starts
    // it, 25 does not. Roll 13 starts waz2 at the same 25.
    Characters[2].level = 25;
    EXPECT_EQ(Think(PigThink, "zbut", 12), "");
    EXPECT_EQ(Think(PigThink, "zbut", 13), "waz2");
    Mon(5).level = 20;
    EXPECT_EQ(Think(SheepThink, "zhit", 15), "waz5");
    EXPECT_EQ(Think(SheepThink, "zhit", 0), "reaction 4");
}

TEST_F(BehaviourTest, AWalkingDogStopsNextToTheLeaderButACatWalksOn) {
    ActorMoveMode[5] = 1;
    ActorX[1] = 450;
    for (const char* code : {"zinu", "znek"}) {
        Mon(5).code = code;
        Mon(5).state = 2;
        ActorMoveMode[5] = 1;
        // With the middling draw 0.5 and the move mode at 1, the leader 50 pixels away is what
        // stops the dog.
        base::ScriptRandom({0.5f});
        TameAnimalWalk(5);
        EXPECT_EQ(Mon(5).state, std::string(code) == "znek" ? 2 : 1) << code;
    }
}

TEST_F(BehaviourTest, ATameAnimalPlacedAsACharacterOnlyAnimatesAndTurns) {
    // A maxHp of 0 marks the slot as a placed character. The zero draw count below shows that no
    // think ran, since a think begins with a roll.
    Mon(5).maxHp = 0;
    Mon(5).code = "zinu";
    Mon(5).state = 1;
    ActorX[1] = 100;
    KnockSpeedX[5] = 2;   // the slide runs once: 2 pixels, then the speed eases by 0.5
    CallTrace.clear();
    DogDeerBehaviour(5);
    EXPECT_EQ(Mon(5).facing, 1);
    EXPECT_EQ(base::RandomDrawCount(), 0);
    EXPECT_EQ(KnockSpeedX[5], 1.5);
}

TEST_F(BehaviourTest, TheCampCharacterTalksOncePerRequest) {
    Mon(5).code = "pam";
    Mon(5).subCode = "pam";
    CurrentCharacter = 4;
    TimeOfDay = 1;
    CampTalkPending = 1;
    ActorX[1] = 860;
    CallTrace.clear();
    ScriptedCharacterBehaviour(5);
    // The first call clears CampTalkPending, so this one finds no request; otherwise the talk
    // would start again on the next frame.
    ScriptedCharacterBehaviour(5);
    EXPECT_EQ(TraceCount("LoadActorTechnique 5 pamcomL"), 1u);
    EXPECT_EQ(CampTalkPending, 0);
    EXPECT_EQ(Mon(5).facing, 1);   // characters face the other way round
}

TEST_F(BehaviourTest, TheMinotaur) {
    ActorX[1] = 700;   // 300 away: far
    EXPECT_EQ(Think(MinotaurThink, "zmin", 11), "reaction 3");
    EXPECT_EQ(Mon(5).state, 5);
    ActorX[1] = 500;
    ActorY[1] = 330;
    EXPECT_EQ(Think(MinotaurThink, "zmin", 11), "");
    SpawnSpeedX[5] = 2;
    ActorTarget[5] = 4;
    ActorX[1] = 900;
    // Roll 16 leaves no start in the trace, yet it moves the target from slot 4 back to the leader
    // and clears the horizontal speed, so those fields are checked beside the returned text.
    EXPECT_EQ(Think(MinotaurThink, "zmin", 16), "");
    EXPECT_EQ(ActorTarget[5], 1);
    EXPECT_FLOAT_EQ(SpawnSpeedX[5], 0);
}

TEST_F(BehaviourTest, TheLichCastsBySheet) {
    // The list more holds the draws after the roll. For zlic, roll 11 depends on a low second
    // draw: 0.2 casts wazL2 and 0.7 casts nothing.
    struct Case { const char* sheet; int roll; std::vector<float> more; const char* cast; } cases[] = {
        {"zlih", 11, {}, "wazE3"},       {"zlih", 10, {0.7f}, "wazE2"}, {"zlic", 11, {0.7f}, ""},
        {"zlic", 11, {0.2f}, "wazL2"},   {"zlid", 11, {}, "wazD1"},     {"zlii", 10, {}, "wazL1"},
        {"zlij", 13, {0.9f}, "wazE3"},   {"", 10, {}, "wazL1"},
    };
    for (const Case& c : cases) {
        Mon(5).subCode = c.sheet;
        EXPECT_EQ(Think(LichThink, "zlic", c.roll, c.more), c.cast) << c.sheet << " " << c.roll;
    }
}

TEST_F(BehaviourTest, TheSkullDemonAimsAtTheLeader) {
    ActorTarget[5] = 4;
    EXPECT_EQ(Think(SkullDemonThink, "zdem", 11), "waz4");
    EXPECT_EQ(ActorTarget[5], 1);
    EXPECT_EQ(Think(SkullDemonThink, "zdem", 0), "reaction 3");
    EXPECT_EQ(Mon(5).state, 2);
}

TEST_F(BehaviourTest, TheOrbitingSkullCirclesSlotFiveInSmallSteps) {
    PlaceMonster(6, 400, 300);
    Actors[6].code = "ztou";
    Actors[6].state = 5;
    Hy(6, 1, 1000);
    OrbitPattern = 0;
    SpawnSpeedX[6] = 0;
    SpawnSpeedY[6] = 130;
    Actors[5].facing = 1;
    for (int f = 1; f <= 125; ++f) {
        const float x = ActorX[6];
        const float y = ActorY[6];
        OrbitSkullBehaviour(6);
        // Steps of 5 across and 3 in depth, or a snap onto an aim point closer than 15 and 10.
        EXPECT_LT(std::fabs(ActorX[6] - x), 15.0f);
        EXPECT_LT(std::fabs(ActorY[6] - y), 10.0f);
        // SpawnSpeedX and SpawnSpeedY hold the orbit's running values here, not speeds.
        // SpawnSpeedY grows from 130, has reached 150 by frame 20 and is still there at the end.
        if (f == 20) {
            EXPECT_FLOAT_EQ(SpawnSpeedY[6], 150);
        }
        // SpawnSpeedX climbs from 0 to above 6, nearly a full turn in radians, and is back at 0
        // one frame later, so frame 125 closes the round.
        if (f == 124) {
            EXPECT_GT(SpawnSpeedX[6], 6.0f);
        }
    }
    EXPECT_FLOAT_EQ(SpawnSpeedX[6], 0);
    EXPECT_FLOAT_EQ(SpawnSpeedY[6], 150);
    EXPECT_EQ(Actors[6].facing, 1);
}

TEST_F(BehaviourTest, AFarOrbitingSkullStepsFiveAcrossAndThreeInDepth) {
    PlaceMonster(6, 900, 100);
    Actors[6].state = 5;
    Hy(6, 1, 1000);
    OrbitPattern = 1;
    SpawnSpeedX[6] = 3;
    SpawnSpeedY[6] = 4;
    SpawnSpeedZ[6] = 0;
    OrbitSkullBehaviour(6);
    EXPECT_FLOAT_EQ(MonWorkA[6], 400);   // the figure starts on slot 5
    EXPECT_FLOAT_EQ(ActorX[6], 895);
    EXPECT_FLOAT_EQ(ActorY[6], 103);
    EXPECT_FLOAT_EQ(SpawnSpeedZ[6], 0.005f);
}

TEST_F(BehaviourTest, TheExpiringObjectEndsItselfAtRandom) {
    Mon(5).code = "ztob";
    base::ScriptRandom({0.5f});
    ExpiringObjectThink(5);
    EXPECT_EQ(Mon(5).state, 1);
    base::ScriptRandom({0.001f});
    ExpiringObjectThink(5);
    EXPECT_EQ(Mon(5).state, -1);
    EXPECT_EQ(Mon(5).hp, 0);
    // The trace is not cleared between the two thinks, so a count of 1 also shows that the draw of
    // 0.5 started nothing.
    EXPECT_EQ(TraceCount("LoadActorTechnique 5 ztobsin2"), 1u);
}

}  // namespace
