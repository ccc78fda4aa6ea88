// Every variant of the skeleton, jelly, flier, wraith, dragon and statue behaviours spawned on a
// test screen with the leader in reach and run through the monster frame for 600 frames with a
// seeded generator: it moves, opens a hit window, never hangs a frame and dies when killed. A
// sweep of every roll value and window shows that every technique these behaviours can load is
// in the content kit.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "field/screens.h"
#include "monsters/behaviours_dragons.h"
#include "monsters/behaviours_fliers.h"
#include "monsters/behaviours_lancers.h"
#include "monsters/behaviours_statues.h"
#include "monsters/behaviours_wraiths.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "media/prepared_files.h"
#include "platform/files.h"
#include "shell/main_loop.h"
#include "spawn_fixture.h"

namespace {

using namespace game;

struct Variant {
    const char* code;
    const char* subCode;
    int element;
    int actionRange;
    bool moves;     // moves by itself (jellies only strike in place; the statue only animates)
    bool attacks;   // attacks from its think (the "zwrb" wraith, the wisp and the statue never do)
    void (*act)(int);
};

const Variant kVariants[] = {
    {"zsll", "zsll", 0, 100, true, true, SkullLancerAct},   {"zssl", "zssl", 0, 100, true, true, SkullSoldierAct},
    {"zjfh", "zjfh", 0, 100, false, true, JellyAct},  {"zjfh", "zjfj", 0, 100, false, true, JellyAct},
    {"zjfh", "zjer", 0, 100, false, true, JellyAct},  {"zjfb", "zjfb", 0, 100, false, true, BigJellyAct},
    {"zjfb", "zjfc", 0, 100, false, true, BigJellyAct},  {"zhar", "zhar", 0, 100, true, true, HarpyAct},
    {"zhar", "zharb", 0, 100, true, true, HarpyAct},  {"zgob", "zgob", 0, 100, true, true, GoblinAct},
    {"zman", "zman", 0, 100, true, true, MantaAct},   {"zman", "zmab", 0, 100, true, true, MantaAct},
    {"zwra", "zwrb", 0, 100, true, false, SkullWraithAct},  {"zwra", "zwra", 0, 100, true, true, SkullWraithAct},
    {"zgri", "zgri", 0, 110, true, true, GriffonAct},   {"zvge", "zvge", 0, 100, true, true, UdjatAct},
    {"zhip", "zhip", 0, 40, true, true, HippogriffAct},    {"zhel", "zhel", 1, 70, true, true, HellhoundAct},
    {"zhel", "zheb", 6, 70, true, true, HellhoundAct},    {"zwyv", "zwyv", 3, 70, true, true, WyvernAct},
    {"zwyv", "zwyb", 2, 70, true, true, WyvernAct},    {"zwyv", "zwyb", 1, 70, true, true, WyvernAct},
    {"zwyv", "zwyc", 0, 70, true, true, WyvernAct},    {"zbib", "zbis", 0, 100, false, false, StatueAct},
    {"zbis", "zbis", 0, 100, true, true, SeaBishopAct},   {"zsks", "zsks", 0, 60, true, true, SkullSpiderAct},
    {"zwil", "zwil", 0, 100, true, false, WispAct},  {"zdyu", "zdyu", 0, 100, true, true, DullahanAct},
};

std::string Name(const Variant& v) { return std::string(v.code) + "/" + v.subCode + "/" + std::to_string(v.element); }

class KindRun : public spawntest::MonsterTest {
protected:
    void Spawn(const Variant& v) {
        PlainKind(0, v.code);
        MonsterKindRecord& k = MonsterKinds[0];
        k.subCode = v.subCode;
        k.presetElement = v.element;
        k.actionRange = v.actionRange;
        k.baseHp = 5000;
        MinMonsterLevel = 45;   // every level-gated technique is open
        Screen().monstersLeft = 100;
        ActorX[5] = 420;
        ActorY[5] = 300;
        Actors[5] = ActorRecord{};
        MonsterSpawn(5, 0);
        ActorX[5] = 420;
        ActorY[5] = 300;
        ActorX[1] = 470;
        ActorY[1] = 305;
    }
};

TEST_F(KindRun, EachVariantMovesAttacksAndDiesWithinSixHundredFrames) {
    for (const Variant& v : kVariants) {
        base::SeedRandom(5);
        Spawn(v);
        ASSERT_EQ(Actors[5].state, 1) << Name(v);
        ASSERT_EQ(Actors[5].code, v.code);
        const float x = ActorX[5], y = ActorY[5], z = ActorZ[5];
        bool moved = false, attacked = false;
        int stepped = 0;
        MonsterPassesCut = 0;
        for (int f = 0; f < 600; ++f) {
            const int frame = Actors[5].frame, ticks = Actors[5].frameTicks;
            Actors[5].hp = 5000;   // the leader may hit back: keep it alive
            ActorX[1] = 470;
            ActorY[1] = 305;
            MonsterAct(5);
            moved = moved || ActorX[5] != x || ActorY[5] != y || ActorZ[5] != z;
            attacked = attacked || AttackWindow[5] > 0;
            if (Actors[5].frame != frame || Actors[5].frameTicks != ticks) ++stepped;
            ASSERT_GE(Actors[5].state, 1) << Name(v) << " frame " << f;
        }
        EXPECT_EQ(MonsterPassesCut, 0) << Name(v);
        EXPECT_GT(stepped, 300) << Name(v) << ": its motion steps";
        if (v.moves) {
            EXPECT_TRUE(moved) << Name(v);
        }
        if (v.attacks) {
            EXPECT_TRUE(attacked) << Name(v);
        }

        // Killed: the death motion runs to its end and frees the slot.
        Actors[5].hp = 0;
        Actors[5].state = -1;
        LoadActorTechnique(5, std::string(v.code) + "sin2");
        for (int f = 0; f < 200 && Actors[5].state != 0; ++f) MonsterAct(5);
        EXPECT_EQ(Actors[5].state, 0) << Name(v);
    }
}

// Every technique a think, walk or combo chain can load, collected by running them over every
// roll value, the leader near, middling and far, every one-in-n draw succeeding and failing.
TEST_F(KindRun, EveryTechniqueTheBehavioursCanLoadIsInTheKit) {
    std::set<std::string> names;
    auto collect = [&] {
        for (const std::string& c : CallTrace) {
            if (c.rfind("LoadActorTechnique 5 ", 0) == 0) names.insert(c.substr(21));
        }
        CallTrace.clear();
    };
    const float gaps[][2] = {{20, 10}, {60, 20}, {120, 40}, {200, 60}, {300, 100}, {500, 300}};
    for (const Variant& v : kVariants) {
        Spawn(v);
        for (int level : {1, 50}) {
            for (float draw : {0.0f, 0.6f, 0.9f, -1.0f}) {
                for (const auto& g : gaps) {
                    for (int r = 0; r < 160; ++r) {
                        for (int state : {1, 2}) {
                            Actors[5].state = state;
                            Actors[5].level = level;
                            Actors[5].actionRange = 1000;
                            ActorX[1] = ActorX[5] + g[0];
                            ActorY[1] = ActorY[5] + g[1];
                            ActorZ[5] = -110;
                            MonWorkA[5] = 1;
                            AreaName = "魔神殿";
                            std::vector<float> draws{(r + 0.5f) / 1000.0f};
                            // -1: draws that fail and succeed in turn.
                            for (int k = 1; k < 12; ++k) draws.push_back(draw >= 0 ? draw : (k % 2 == 1 ? 0.6f : 0.0f));
                            base::ScriptRandom(draws);
                            CallTrace.clear();
                            v.act(5);
                            collect();
                        }
                    }
                }
            }
        }
    }
    // The combo chains of the doubles, every stage and draw.
    for (const char* code : {"tia", "mor", "cro"}) {
        Actors[5].code = code;
        for (int stage = 1; stage <= 5; ++stage) {
            for (int d = 0; d < 4; ++d) {
                MonWorkA[5] = static_cast<float>(stage);
                base::ScriptRandom({(d + 0.5f) / 4});
                if (code[0] == 't') TialComboChain(5);
                if (code[0] == 'm') MoriComboChain(5);
                if (code[0] == 'c') CrowComboChain(5);
                collect();
            }
        }
    }
    // The sweep reaches the rules behind draws, heights and walks.
    for (const char* n : {"zgriido4", "zgriwaz1b", "zwyvidoL", "zwyvidoH", "zhelido1o", "zjfbwaz5", "zharkam3",
                          "zsllkam2", "zsslwaz1b", "crowazDS2"}) {
        EXPECT_EQ(names.count(n), 1u) << n;
    }
    for (const std::string& n : names) {
        EXPECT_TRUE(plat::ReadGameFile(TechniqueFilePath(n), game::kLargestTechniqueFile).has_value()) << n;
    }
}

}  // namespace
