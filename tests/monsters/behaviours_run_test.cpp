// Each later fighting kind, spawned on a level screen, run headless for 600 frames with a seeded
// generator: far from the leader it moves, close to it it strikes (opens a hit window), no frame
// runs away, and it dies by its death motion. Missing technique files leave a monster standing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "field/screens.h"
#include "monsters/behaviours_casters.h"
#include "monsters/behaviours_floaters.h"
#include "monsters/behaviours_forest.h"
#include "monsters/behaviours_small.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "platform/files.h"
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

// Every technique a think or walk of these kinds can load, collected by running them over the
// roll values, the leader near, middling and far, standing and down, every one-in-n draw both
// succeeding and failing, and the areas and elements that choose spells; each is in the kit.
TEST_F(LaterKindsRun, EveryTechniqueTheseKindsCanLoadIsInTheKit) {
    struct Kind {
        const char* code;
        const char* sheet;
        void (*act)(int);
    } kinds[] = {
        {"zbea", "zbea", FloaterAct},    {"zsek", "zsek", SekhmetAct},       {"zsab", "zsab", CactusAct},
        {"zkob", "zkob", KoboldAct},     {"zkoc", "zkoc", KoboldAct},        {"zsne", "zsne", SkullSnakeAct},
        {"zkom", "zkomb", BatAct},       {"zeat", "zeat", ManEaterAct},      {"zeab", "zeat", ManEaterFlowerAct},
        {"zwog", "zwog", WoodGoblinAct}, {"zgre", "zgre", GreenEyeAct},      {"zang", "zang", AnglerAct},
        {"zhir", "zhir", LeechSlimeAct}, {"zval", "zval", VargasAct},        {"zzok", "zzok", ShrineSpiritAct},
        {"zhli", "zhli", NecromancerAct}, {"zmum", "zmum", MummyAct},        {"zmub", "zmub", MummyAct},
        {"zgar", "zgar", CrabDemonAct},  {"zdea", "zdea", ArchDemonAct},     {"zsac", "zsab", CactusBallAct},
    };
    const char* areas[] = {"闇の間", "炎神殿", "水神殿", "風神殿2"};
    const float gaps[][2] = {{20, 10}, {130, 40}, {500, 200}};
    std::set<std::string> names;
    for (const Kind& k : kinds) {
        Spawn(k.code, k.sheet, 100);
        ActorRecord& a = Actors[5];
        a.code = k.code;
        a.subCode = k.sheet;
        for (int variant = 0; variant < 7; ++variant) {
            AreaName = areas[variant % 4];
            a.element = variant;
            SpawnSpeedX[5] = static_cast<float>(variant % 2);
            for (int down : {0, -1}) {
                for (const auto& g : gaps) {
                    for (int r = 0; r < 20; ++r) {
                        for (int state : {1, 2}) {
                            for (float coin : {0.0f, 0.9f}) {
                                a.state = state;
                                a.level = 50;
                                a.hp = 1000;
                                Actors[1].hp = down == 0 ? 100 : 0;
                                PlayerKnockedDown = down;
                                ActorX[5] = 400;
                                ActorY[5] = 300;
                                ActorX[1] = 400 + g[0];
                                ActorY[1] = 300 + g[1];
                                std::vector<float> draws{(r + 0.5f) / 100.0f};
                                for (int d = 0; d < 6; ++d) draws.push_back(coin);
                                base::ScriptRandom(draws);
                                CallTrace.clear();
                                k.act(5);
                                for (const std::string& c : CallTrace) {
                                    if (c.rfind("LoadActorTechnique 5 ", 0) == 0) names.insert(c.substr(21));
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GE(names.size(), 60u);
    for (const std::string& name : names) {
        EXPECT_TRUE(IsPlainTechniqueName(name) && (plat::GameFileExists(TechniqueFilePath(name)) == plat::Found::Yes)) << name;
    }
}

}  // namespace
