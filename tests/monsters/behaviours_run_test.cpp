// Each later fighting kind, spawned on a level screen, run headless for 600 frames with a seeded
// generator: far from the leader it moves, close to it it strikes (opens a hit window), no frame
// runs away, and it dies by its death motion. Missing technique files leave a monster standing.
#include <gtest/gtest.h>

#include <string>

#include "combat/technique_loading.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "shell/actor_pass.h"
#include "spawn_fixture.h"

namespace {

using namespace game;

class LaterKindsRun : public spawntest::MonsterTest {
protected:
    static ActorRecord& Spawn(const char* code, const char* sheet, int actionRange) {
        Screen().monstersLeft = 10;
        PlainKind(1, code);
        MonsterKinds[1].subCode = sheet;
        MonsterKinds[1].actionRange = actionRange;
        MonsterSpawn(5, 1);
        return Actors[5];
    }
};

TEST_F(LaterKindsRun, EachKindMovesStrikesAndDies) {
    struct Case {
        const char* code;
        const char* sheet;
        int element;
        bool moves;
        bool strikes;
    } cases[] = {
        {"zbea", "zbea", 0, true, true},  {"zsek", "zsek", 0, true, true},  {"zsab", "zsab", 0, true, true},
        {"zkob", "zkob", 0, true, true},  {"zkoc", "zkoc", 0, true, true},  {"zsne", "zsne", 0, true, true},
        {"zkom", "zkomb", 0, true, true}, {"zkom", "zkom", 0, true, false}, {"zkomb", "zkom", 0, false, false},
        {"zeat", "zeat", 0, false, true}, {"zwog", "zwog", 0, true, true},
        {"zgre", "zgre", 0, true, true},  {"zang", "zang", 0, true, true},  {"zhir", "zhir", 0, true, true},
        {"zval", "zval", 0, true, true},  {"zzok", "zzok", 0, true, false}, {"zhli", "zhli", 3, true, true},
        {"zmum", "zmum", 0, true, true},  {"zmub", "zmub", 0, true, true},  {"zgar", "zgar", 0, true, true},
        {"zdea", "zdea", 0, true, true},
    };
    for (const Case& c : cases) {
        base::SeedRandom(21);
        ActorRecord& a = Spawn(c.code, c.sheet, 20);
        ASSERT_EQ(a.state, 1) << c.code;
        a.element = c.element;
        a.level = 30;
        a.hp = a.maxHp = 1000;
        const float x0 = 300;
        const float y0 = 300;
        ActorX[5] = x0;
        ActorY[5] = y0;
        bool moved = false;
        bool struck = false;
        const int cutBefore = MonsterPassesCut;
        for (int f = 0; f < 600; ++f) {
            // Far away for the first half, then right beside it.
            const bool far = f < 300;
            ActorX[1] = ActorX[5] + (far ? 420.0f : 20.0f);
            ActorY[1] = ActorY[5] + (far ? 130.0f : 10.0f);
            if (ActorX[1] > 1000) ActorX[1] = ActorX[5] - (far ? 420.0f : 20.0f);
            Actors[1].hp = 100;
            MonsterAct(5);
            if (ActorX[5] != x0 || ActorY[5] != y0) moved = true;
            if (AttackWindow[5] > 0) struck = true;
            ASSERT_GT(a.state, 0) << c.code << " frame " << f;
        }
        EXPECT_EQ(moved, c.moves) << c.code << "/" << c.sheet;
        EXPECT_EQ(struck, c.strikes) << c.code << "/" << c.sheet;
        EXPECT_EQ(MonsterPassesCut, cutBefore) << c.code;

        // Killed: the death motion runs to its end and frees the slot.
        a.hp = 0;
        a.state = -1;
        LoadActorTechnique(5, std::string(c.code) + "sin2");
        for (int f = 0; f < 200 && a.state != 0; ++f) MonsterAct(5);
        EXPECT_EQ(a.state, 0) << c.code << " did not die";
    }
}

TEST_F(LaterKindsRun, MissingTechniqueFilesLeaveTheMonsterStanding) {
    // Kinds that only ever get busy (state 5) by a technique file.
    for (const char* code : {"zsek", "zkob", "zwog", "zmum", "zgar"}) {
        base::SeedRandom(5);
        ActorRecord& a = Spawn(code, code, 20);
        a.code = std::string(code) + "x";   // every technique file of this code is missing
        for (int f = 0; f < 300; ++f) {
            ActorX[1] = ActorX[5] + 20;
            ActorY[1] = ActorY[5] + 10;
            MonsterAct(5);
            ASSERT_NE(a.state, 5) << code << " frame " << f;
        }
        EXPECT_GT(a.state, 0) << code;
    }
}

}  // namespace
