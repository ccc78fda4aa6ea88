// Every sprite code the monster update dispatches: spawned on the level test screen with the
// leader walking in and out of reach, run for 600 frames with a seeded generator. Each one must
// move, open a hit window against the party, never hang a frame (no motion pass or update re-run
// cut short), and die when combat puts it at 0 hit points (its death motion ends and frees the
// slot).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "combat/technique_loading.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "platform/files.h"
#include "shell/actor_pass.h"
#include "shell/call_trace.h"
#include "spawn_fixture.h"

namespace {

using namespace game;

constexpr int kFrames = 600;
constexpr int kDeathFrames = 300;

struct CodeCase {
    const char* code;
    bool moves = true;     // some motion of its own carries it across the ground
    bool attacks = true;   // some technique of its own opens a hit window
    int tint = 0;          // the kind's colour variant, where it selects the behaviour's rules
    int element = 0;       // the kind's preset element, likewise
};

// The dispatch's codes. A kind whose behaviour only moves says so.
const CodeCase kCodes[] = {
    {"zjab"}, {"zhop"}, {"zant"}, {"zelk"}, {"zshe", true, false}, {"zsco"}, {"zwlp"}, {"zscc"}, {"zmil"},
    {"zmos"}, {"zbee"}, {"zskp", false}, {"zlos", true, true, 0xFF8844}, {"zskl"},
    {"zsea", false, true, 0, 4}, {"zseab"}, {"zsll"}, {"zssl"},
    // Jellies strike in place and move only by what their techniques do; the goblin walks by its
    // stance motion, which stands still in the content kit; the manta strikes only from more than
    // 140 pixels across, which the leader plan never gives it; the statue only plays its motion
    // and the wisp only drifts.
    {"zjfh", false}, {"zjfb", false}, {"zhar"}, {"zgob", false}, {"zman", true, false}, {"zwra"}, {"zgri"},
    {"zvge"}, {"zhip"}, {"zhel"}, {"zwyv"}, {"zbib", false, false}, {"zbis"}, {"zsks"}, {"zwil", true, false},
    // The sekhmet's thrown weapon, the cactus ball and the spell objects fly only with the speeds
    // their thrower gives them and strike by touch; the bats and the man-eater's parts keep their
    // places under this leader plan; the wandering spell never strikes; the leech slime strikes only
    // as its element-3 variant.
    {"zdyu"}, {"zbea"}, {"zsek"}, {"zseb", false, false}, {"zsab"}, {"zsac", false, false},
    {"zkob"}, {"zkoc"}, {"zwrt", false, false}, {"zzok-F", false, false}, {"zzok-E", false, false},
    {"zzok-W", false, false}, {"zzok-K", false, false}, {"zzok-T", false, false}, {"zzok-L", false, false},
    {"zsne"}, {"zkom", false, false}, {"zkomb", false, false}, {"zval"}, {"zzok", true, false}, {"zeat", false, false},
    {"zeab", false}, {"zwog"}, {"zgre"}, {"zangs", false, false},
    {"zang"}, {"zhir"}, {"zhli", true, true, 0, 3}, {"zmum"}, {"zmub"}, {"zgar"}, {"zdea"},
};

// Where the leader stands, relative to the monster, in each quarter of the run: far
// enough to walk toward, then close, then far on the other side, then close again.
constexpr float kLeaderPlan[4][2] = {{320, 90}, {80, 10}, {-330, -70}, {-60, 5}};

class EveryCode : public spawntest::MonsterTest {
protected:
    explicit EveryCode(testsupport::FixtureOptions options = {}) : spawntest::MonsterTest(options) {}
    // One frame of slot 5 as the actor pass runs it: again at once while it replaces its motion,
    // at most kMaxUpdateRuns times.
    static void OneFrame() {
        int runs = 0;
        do {
            MotionReplaced = 0;
            if (Actors[5].state == 0) return;
            MonsterAct(5);
            ++runs;
        } while (MotionReplaced == -1 && runs < kMaxUpdateRuns);
        if (MotionReplaced == -1) ++UpdateRunsCut;
        MotionReplaced = 0;
    }
    static bool Spawn(const CodeCase& c) {
        Actors[5] = ActorRecord{};
        Screen().monstersLeft = 10;
        PlainKind(0, c.code);
        if (c.tint != 0) MonsterKinds[0].tint = c.tint;
        MonsterKinds[0].presetElement = c.element;
        MonsterKinds[0].actionRange = 100;
        MonsterKinds[0].baseHp = 500;
        MonsterSpawn(5, 0);
        if (Actors[5].state == 0) return false;
        ActorX[5] = 500;
        ActorY[5] = 280;
        return true;
    }
};

TEST_F(EveryCode, MovesAttacksDiesAndNeverHangsAFrame) {
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(c.code);
        base::SeedRandom(1234);
        MonsterPassesCut = 0;
        UpdateRunsCut = 0;
        ASSERT_TRUE(Spawn(c));
        ASSERT_NE(BehaviourForCode(c.code), nullptr);
        const float x0 = ActorX[5];
        const float y0 = ActorY[5];
        float farthest = 0;
        bool windowOpened = false;
        for (int f = 0; f < kFrames && Actors[5].state != 0; ++f) {
            const auto& spot = kLeaderPlan[f * 4 / kFrames];
            ActorX[1] = ActorX[5] + spot[0];
            ActorY[1] = ActorY[5] + spot[1];
            Characters[1].level = 23;
            OneFrame();
            farthest = std::max(farthest, std::fabs(ActorX[5] - x0) + std::fabs(ActorY[5] - y0));
            windowOpened = windowOpened || AttackWindow[5] > 0;
        }
        EXPECT_EQ(MonsterPassesCut, 0);
        EXPECT_EQ(UpdateRunsCut, 0);
        if (c.moves) {
            EXPECT_GT(farthest, 10.0f) << "never moved";
        }
        if (c.attacks) {
            EXPECT_TRUE(windowOpened) << "never opened a hit window";
        }

        // Combat at 0 hit points: the dying state and the death motion; its end frees the slot.
        if (Actors[5].state == 0) continue;
        Actors[5].hp = 0;
        Actors[5].state = -1;
        HitStun[5] = 0;
        LoadActorTechnique(5, Actors[5].code + "sin2");
        int f = 0;
        while (Actors[5].state != 0 && f < kDeathFrames) {
            OneFrame();
            ++f;
        }
        EXPECT_EQ(Actors[5].state, 0) << "still standing " << kDeathFrames << " frames after its death";
    }
}

// Broken technique files: one attack's file is garbage, another's is cut off after a few steps,
// a third is missing. Whatever the rolls start, the monster comes back to its stance, keeps
// thinking, and no frame is cut short.
class BadTechniqueFiles : public EveryCode {
protected:
    // A program folder of its own: the test rewrites technique files.
    BadTechniqueFiles() : EveryCode(testsupport::FixtureOptions{.copyData = true}) {}
};

TEST_F(BadTechniqueFiles, LeaveTheMonsterInItsStanceAndNeverHangAFrame) {
    const auto stk = plat::ResolveGamePath("\\data\\stk");
    ASSERT_TRUE(stk.has_value());
    {
        std::ofstream junk(*stk + "/zjabwaz1.qln", std::ios::binary);
        junk << "\x01\xFF garbage,,,\"\r\nHY,a,b\r\nWAV,\r\n\xFE";
        std::ofstream cut(*stk + "/zjabwaz2.qln", std::ios::binary);
        cut << "HY,0,128,64,64,-32,-64,6,0,0\r\nDAM,-10,60,-25";
    }
    std::remove((*stk + "/zjabwaz4.qln").c_str());
    base::SeedRandom(99);
    MonsterPassesCut = 0;
    UpdateRunsCut = 0;
    ASSERT_TRUE(Spawn({"zjab"}));
    Actors[5].armor = 120;   // enraged: a roll of 0..29, so the attack rolls come often
    int idleFrames = 0;
    int longestBusy = 0;
    int busy = 0;
    for (int f = 0; f < kFrames; ++f) {
        ActorX[1] = ActorX[5] + 60;
        ActorY[1] = ActorY[5];
        if (Actors[5].armor < 3) Actors[5].armor = 120;
        OneFrame();
        idleFrames += Actors[5].state == 1 ? 1 : 0;
        busy = Actors[5].state == 5 ? busy + 1 : 0;
        longestBusy = std::max(longestBusy, busy);
    }
    EXPECT_EQ(MonsterPassesCut, 0);
    EXPECT_EQ(UpdateRunsCut, 0);
    EXPECT_GT(idleFrames, 100);
    EXPECT_LT(longestBusy, 120);   // every motion it started came to its end
}

}  // namespace
