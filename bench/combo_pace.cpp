// bench/combo_pace.cpp: whether a leader's combo goes on at the pace a person presses the attack
// key, headless. For each of the eight leaders, at the road's level 10 in the north-east forest,
// one monster of an ordinary walking kind stands in reach ahead of her on an emptied screen, and
// she presses the attack key 3 or 5 times, each press held 3 frames, the presses a fixed number
// of frames apart (6 to 21: a person presses some 9 to 18 frames apart, 0.15 to 0.3 s), through
// the real main loop, over several seeds; two ways: `plain` from her stance, and `charged` after
// the technique of her first slot (the charge key held 20 frames and let go, the first press a
// pace later), whose follow-up point takes the combo's first blow. For each leader, way and pace
// the table gives, over the seeds, the combo states she reached (LV: the technique, 1-5:
// ATKN1..ATKN5, the fewest a seed reached), the blows that landed (fewest-most), the hit
// counter's largest figure (fewest-most: the monster's combo count, which the heads-up display
// shows) and in how many seeds the monster opened a blow of its own while the combo ran. The
// `mark` line names every leader, way and pace from 9 to 18 frames where a seed's presses did not
// each reach its combo blow and land it, or its counter missed a blow that landed.
//
//   bench_combo_pace [seeds]
// COMBO_TRACE=1 prints each frame of each trial: the keys, the leader's state and queue, the
// monster's state, stun, combo count and hit points.
// COMBO_KIND=<n> plays against that kind of the area's table in place of the default.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/random.h"
#include "media/field_background.h"
#include "field/screens.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/party_records.h"
#include "persist/game_start.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "program_folder.h"
#include "field_settle.h"
#include "save_slot_setup.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/startup.h"

namespace {

using namespace game;

constexpr const char* kArea = "北東の森";
constexpr int kScreenX = 1, kScreenY = 7;
// The forest's goblin: a person's size, walks, strikes with a club, neither evades nor guards, so
// every blow that reaches it lands.
constexpr int kDefaultKind = 17;
constexpr int kLevel = 10;
constexpr int kPressHeld = 3;
constexpr int kPaces[] = {6, 9, 12, 15, 18, 21};
constexpr int kPersonFastest = 9, kPersonSlowest = 18;
// The charge key held this long starts the technique of the first slot when let go.
constexpr int kChargeHeld = 20;

bool Pass() {
    plat::SetBackBufferDrawing(false);
    return RendPass();
}

struct Trial {
    int deepestState = 0;   // 1..5: the furthest of ATKN1..ATKN5 reached
    int landed = 0;         // blows that took hit points
    int counter = 0;        // the monster's largest combo count
    bool struckBack = false;
    bool technique = false;   // the charged technique ran
    bool setUp = false;
};

int ComboStage(const std::string& state) {
    if (state.size() == 5 && state.rfind("ATKN", 0) == 0 && state[4] >= '1' && state[4] <= '5') return state[4] - '0';
    return 0;
}

// One trial: the game placed anew, the monster 50 pixels ahead of the leader, then the presses.
Trial Play(int leader, int kind, int presses, int pace, bool charged, uint32_t seed, bool trace) {
    Trial t;
    ResetAllGameState();
    int exitCode = 0;
    if (!FormLoadSetUp(&exitCode)) return t;
    base::SeedRandom(seed);
    savetool::PlaceNewGame(kArea, kScreenX, kScreenY,
                           {"leader=" + std::to_string(leader), "level=" + std::to_string(kLevel), "1=1", "2=2", "4=1"});
    benchsupport::SettleOnField(kScreenX, kScreenY, 30, Pass);
    ScreenRecord& screen = CurrentScreen();
    screen.spawnEntries = 0;
    screen.monstersLeft = 1000;
    for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) Actors[m].state = 0;
    for (size_t m = 2; m <= 4; ++m) Actors[m].state = 0;   // no companion: the blows are hers alone
    Actors[kLeaderSlot].hp = Actors[kLeaderSlot].maxHp;
    Actors[kLeaderSlot].state = 1;   // in play (the new game's opening had her posed)
    MonsterSpawn(5, kind);
    if (GameState != kStateField || EventRunning != 0 || Actors[5].state <= 0) {
        std::fprintf(stderr, "not set up: state %d event %d monster %d\n", GameState, EventRunning, Actors[5].state);
        RendEnding();
        FormLoadFinish();
        return t;
    }
    // The leader faces the smaller x when her facing is 0: the monster stands there, in reach of
    // the first blow, on ground the leader's own place shares.
    Actors[kLeaderSlot].facing = 0;
    ActorX[5] = ActorX[kLeaderSlot] - 50;
    ActorY[5] = ActorY[kLeaderSlot];
    ActorTarget[5] = 1;
    Actors[5].maxHp = 1000000;
    Actors[5].hp = Actors[5].maxHp;
    t.setUp = true;

    // After a charged technique the first press comes a pace after the charge key is let go.
    const int first = charged ? kChargeHeld + pace : 0;
    const int pressing = first + (presses - 1) * pace + kPressHeld;
    int lastHp = Actors[5].hp;
    bool running = true;
    for (int frame = 0; running && frame < pressing + 120; ++frame) {
        plat::ReleaseAllScriptedKeys();
        const int since = frame - first;
        const bool down = since >= 0 && since % pace < kPressHeld && since / pace < presses;
        if (down) plat::SetScriptedKey(kKeyAttack, true);
        if (charged && frame < kChargeHeld) plat::SetScriptedKey(kKeyCharge, true);
        // The leader is kept whole and out of the monster's reach of her hit points, so its blows
        // are seen without ending her combo by a hurt of hers.
        Actors[kLeaderSlot].hp = Actors[kLeaderSlot].maxHp;
        if (!Pass() || GameState != kStateField || Actors[5].state <= 0) break;
        t.deepestState = std::max(t.deepestState, ComboStage(PlayerState));
        if (Actors[5].hp < lastHp) ++t.landed;
        lastHp = Actors[5].hp;
        t.counter = std::max(t.counter, ComboHits[5]);
        const bool comboRunning = PlayerState.rfind("ATK", 0) == 0;
        if (PlayerState == "ATKLV") t.technique = true;
        if (comboRunning && AttackWindow[5] > 0) t.struckBack = true;
        if (trace) {
            std::fprintf(stderr, "  f%3d %s %-6s pose %d sub %d freeze %d queue %-6s | monster st %d stun %d combo %d hp %d window %d\n", frame,
                         down ? "Z" : ".", PlayerState.c_str(), PlayerPose, FieldSubState, FreezeFlag, QueuedState.c_str(), Actors[5].state, HitStun[5], ComboHits[5],
                         Actors[5].hp, AttackWindow[5]);
        }
        // The combo over: the leader back in her stance once the presses are done.
        if (frame >= pressing && !comboRunning) running = false;
    }
    RendEnding();
    FormLoadFinish();
    return t;
}

struct Cell {
    int fewestState = 99, fewestLanded = 99, mostLanded = 0, fewestCounter = 99, mostCounter = 0, struckBack = 0, seeds = 0;
};

std::string Span(int fewest, int most) {
    return fewest == most ? std::to_string(fewest) : std::to_string(fewest) + "-" + std::to_string(most);
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int kind = std::getenv("COMBO_KIND") != nullptr ? std::atoi(std::getenv("COMBO_KIND")) : kDefaultKind;
    const bool trace = std::getenv("COMBO_TRACE") != nullptr;
    const std::string folder = benchsupport::MakeProgramFolder("combopace");
    plat::SetProgramFolder(folder);
    if (folder.empty() || !plat::InitPlatform(plat::Backend::Headless) || !plat::CreateDisplay()) {
        std::fprintf(stderr, "cannot start the headless platform\n");
        return 1;
    }
    plat::InitAudio();
    std::printf("leader  way      presses  pace  states  landed  counter  struck back  (%d seeds, kind %d, level %d)\n", seeds,
                kind, kLevel);
    std::vector<std::string> misses;
    for (int leader = 1; leader <= 8; ++leader) {
        for (const bool charged : {false, true}) {
            for (int presses : {3, 5}) {
                for (int pace : kPaces) {
                    Cell c;
                    bool unbroken = true;   // every seed's counter counted every blow that landed
                    bool technique = true;  // every seed's charged technique ran
                    for (int s = 0; s < seeds; ++s) {
                        if (trace) std::fprintf(stderr, "leader %d, %s%d presses %d apart, seed %d\n", leader, charged ? "technique, " : "", presses, pace, s);
                        const Trial t = Play(leader, kind, presses, pace, charged, 1000u + static_cast<uint32_t>(s) * 7919u, trace);
                        if (!t.setUp) {
                            plat::ShutdownPlatform();
                            return 1;
                        }
                        ++c.seeds;
                        c.fewestState = std::min(c.fewestState, t.deepestState);
                        c.fewestLanded = std::min(c.fewestLanded, t.landed);
                        c.mostLanded = std::max(c.mostLanded, t.landed);
                        c.fewestCounter = std::min(c.fewestCounter, t.counter);
                        c.mostCounter = std::max(c.mostCounter, t.counter);
                        if (t.struckBack) ++c.struckBack;
                        unbroken = unbroken && t.counter == t.landed;
                        technique = technique && t.technique;
                    }
                    std::printf("%6d  %-7s  %7d  %4d  %s1-%d  %-6s  %-7s  %d/%d\n", leader, charged ? "charged" : "plain", presses,
                                pace, charged ? "LV," : "", c.fewestState, Span(c.fewestLanded, c.mostLanded).c_str(),
                                Span(c.fewestCounter, c.mostCounter).c_str(), c.struckBack, c.seeds);
                    std::fflush(stdout);
                    // At a person's pace every press lands its blow, and the counter counts every
                    // blow of the combo (after a technique, its hits too).
                    const bool person = pace >= kPersonFastest && pace <= kPersonSlowest;
                    if (person && (c.fewestState < presses || c.fewestLanded < presses || c.fewestCounter < presses ||
                                   !unbroken || (charged && !technique))) {
                        misses.push_back("leader " + std::to_string(leader) + (charged ? " charged " : " ") +
                                         std::to_string(presses) + "x" + std::to_string(pace));
                    }
                }
            }
        }
    }
    std::printf("mark: every leader, 3 and 5 presses %d to %d frames apart, alone or after a charged technique, reach "
                "as many combo blows, land each and count each: ",
                kPersonFastest, kPersonSlowest);
    if (misses.empty()) {
        std::printf("met\n");
    } else {
        std::printf("missed by");
        for (const std::string& m : misses) std::printf(" %s", m.c_str());
        std::printf("\n");
    }
    plat::ShutdownPlatform();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return misses.empty() ? 0 : 2;
}
