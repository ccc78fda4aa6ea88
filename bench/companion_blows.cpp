// bench/companion_blows.cpp: whether each companion's blows land on the monster it attacks,
// headless. The game is placed in an area as a loaded save puts it (the save tool's set-up with
// the companion chosen, so the companion comes in as the game brings it: its record, pictures,
// motion files and place beside the leader: it is saved to a slot and continued from there), the screen emptied and one monster of an ordinary
// kind put 150 pixels to the leader's side. The leader stands without a key, shielded, so the
// fight is the companion's alone; the companion is raised to a level where it knows every
// technique it learns, so each one gets played. Two ways:
//   held  the monster is held where it stands (paralysed, as a companion's or the leader's status
//         blow leaves it), so a blow that misses it misses for the blow's own reach or lunge;
//   live  the monster acts as it does in play (the leader still shielded).
// A blow is one hit window the companion's motion opens; it struck when the monster was marked hit
// (struck, or it evaded or guarded: the blow reached it) while the window was open. For each
// companion kind, against each monster, the table gives blows and strikes per technique, and
// the share of blows at air; a "!" marks a technique whose blows miss more than one in ten.
//
//   bench_companion_blows [seconds] [companion kind]
// COMP_WAY=held|live keeps one way; COMP_LEVEL=<n> the companion's level (30 unless given);
// COMP_TRACE=1 prints each blow: where the companion stood from the monster, the box, struck or
// not (COMP_TRACE=2 also the companion, its target and the monster every second); COMP_SEED=<n>
// the random seed (1 unless given).
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/random.h"
#include "combat/technique_files.h"
#include "field/ground.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/companion.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "program_folder.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "support/scene_show.h"
#include "party/common_actions.h"
#include "media/field_background.h"
#include "field/screen_entry.h"
#include "field_settle.h"
#include "save_slot_setup.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/startup.h"

namespace {

using namespace game;

constexpr double kFramesPerSecond = 1000.0 / kFrameMs;

// The opponents: ordinary kinds of the north-east forest's first screen, of different builds (a
// small hopper, a beast, a big elk, a goblin of a person's size), met at the road's level 10.
struct Opponent {
    int kind;
    const char* label;
};
constexpr const char* kArea = "北東の森";
constexpr int kScreenX = 1, kScreenY = 7;
constexpr Opponent kOpponents[] = {{4, "hopper"}, {6, "jaguar"}, {8, "elk"}, {17, "goblin"}};

bool Pass() {
    plat::ReleaseAllScriptedKeys();
    plat::SetBackBufferDrawing(false);
    return RendPass();
}

struct Tally {
    int blows = 0, struck = 0;
};

// One fight: true when it could be set up. `tally` gains the companion's blows by attack name.
bool Fight(int companion, int level, int kind, bool held, int seconds, uint32_t seed, std::map<std::string, Tally>& tally) {
    ResetAllGameState();
    int exitCode = 0;
    if (!FormLoadSetUp(&exitCode)) return false;
    base::SeedRandom(seed);
    savetool::PlaceNewGame(kArea, kScreenX, kScreenY, {"leader=2", "level=10", "1=1", "2=2", "4=1", "companion=" + std::to_string(companion)});
    // Saved to a slot and continued from it, as a player loads a save: the load brings the
    // companion in (its record, pictures, motion files, its stance beside the leader).
    SaveSlot = 1;
    SaveToSlot(1);
    ContinueGame();
    benchsupport::SettleOnField(kScreenX, kScreenY, 40, Pass);
    if (GameState != kStateField || EventRunning != 0 || AreaName != kArea || CompanionKind != companion) {
        std::fprintf(stderr, "not set up: state %d event %d area %s companion %d\n", GameState, EventRunning, AreaName.c_str(),
                     CompanionKind);
        RendEnding();
        FormLoadFinish();
        return false;
    }
    // The companion at the level where it knows its techniques, each as its level-up teaches it.
    CompanionRecord& rec = Companions[static_cast<size_t>(companion)];
    rec.level = level;
    for (int k = 1; k < kCompanionTechniques; ++k) {
        const size_t i = static_cast<size_t>(k);
        if (rec.techniqueLearned[i] == 2 && rec.techniqueLearnLevel[i] <= level) rec.techniqueLearned[i] = 1;
    }
    ScreenRecord& screen = CurrentScreen();
    screen.spawnEntries = 0;
    screen.monstersLeft = 1000;
    for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) Actors[m].state = 0;
    Actors[1].hp = Actors[1].maxHp;
    Actors[1].state = 1;
    MonsterSpawn(5, kind);
    if (Actors[5].state == 0) {
        RendEnding();
        FormLoadFinish();
        return false;
    }
    auto open = [](float x, float y) { return x > 40 && x < 984 && IsWalkableCell(static_cast<int>(x / 10), static_cast<int>(y / 10)); };
    ActorX[5] = open(ActorX[1] - 150, ActorY[1]) ? ActorX[1] - 150 : ActorX[1] + 150;
    ActorY[5] = ActorY[1];
    ActorTarget[5] = 1;
    const int monsterHp = Actors[5].maxHp;

    const int frames = static_cast<int>(seconds * kFramesPerSecond);
    bool open_ = false, struck = false;
    std::string name;
    int lastWindow = 0, lastIndex = -1, lastInvulnerable = Invulnerable[5];
    std::array<float, 3> from{};
    auto close = [&]() {
        Tally& t = tally[name];
        ++t.blows;
        if (struck) ++t.struck;
        if (std::getenv("COMP_TRACE") != nullptr) {
            std::fprintf(stderr, "  %-10s %s from %.0f across, %.0f deep, facing %s\n", name.c_str(), struck ? "struck" : "AIR   ",
                         from[0], from[1], from[2] == 0 ? "right" : "left");
        }
        open_ = false;
    };
    for (int frame = 0; frame < frames; ++frame) {
        // The leader shielded and whole, the monster kept alive (and, held, paralysed where it stands).
        Invulnerable[1] = std::max(Invulnerable[1], 30);
        Actors[1].hp = Actors[1].maxHp;
        if (Actors[5].state > 0) Actors[5].hp = monsterHp;
        if (held && Actors[5].state > 0) {
            StatusA[5] = 1;
            StatusATimer[5] = 600;
        }
        if (!Pass()) break;
        if (std::getenv("COMP_TRACE") != nullptr && std::atoi(std::getenv("COMP_TRACE")) > 1 && frame % 60 == 0) {
            std::fprintf(stderr, "f%d state %d companion st %d at (%.0f,%.0f) target %d | monster st %d at (%.0f,%.0f) | leader (%.0f,%.0f)\n",
                         frame, GameState, Actors[kCompanionSlot].state, ActorX[kCompanionSlot], ActorY[kCompanionSlot],
                         CompanionTarget, Actors[5].state, ActorX[5], ActorY[5], ActorX[1], ActorY[1]);
        }
        if (GameState != kStateField || Actors[5].state <= 0 || Actors[kCompanionSlot].state <= 0) break;
        const int window = AttackWindow[kCompanionSlot];
        const int index = AttackIndex[kCompanionSlot];
        if (Invulnerable[5] > lastInvulnerable && open_) struck = true;
        // A window opens (or a new one follows straight on): a new blow. A window that runs on
        // after its motion gave way to a reaction (a hurt, a guard) names no attack: no blow.
        std::string opened;
        if (index >= 0 && index < kAttackSlots) {
            const std::string& full = AttackName[kCompanionSlot][static_cast<size_t>(index)];
            opened = full.substr(0, full.find(' '));
        }
        if (window > 0 && !opened.empty() && (lastWindow == 0 || index != lastIndex)) {
            if (open_) close();
            open_ = true;
            struck = Invulnerable[5] > lastInvulnerable && lastWindow > 0;
            name = opened;
            from = {ActorX[kCompanionSlot] - ActorX[5], ActorY[kCompanionSlot] - ActorY[5],
                    static_cast<float>(Actors[kCompanionSlot].facing)};
        }
        // The window's last test runs in the frame that takes it to 0.
        if (open_ && window == 0) close();
        lastWindow = window;
        lastIndex = index;
        lastInvulnerable = Invulnerable[5];
    }
    if (open_) close();
    RendEnding();
    FormLoadFinish();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int onlyKind = argc > 2 ? std::atoi(argv[2]) : 0;
    const int level = std::getenv("COMP_LEVEL") != nullptr ? std::clamp(std::atoi(std::getenv("COMP_LEVEL")), 1, 99) : 30;
    const uint32_t seed = std::getenv("COMP_SEED") != nullptr ? static_cast<uint32_t>(std::atoi(std::getenv("COMP_SEED"))) : 1;
    const std::string onlyWay = std::getenv("COMP_WAY") != nullptr ? std::getenv("COMP_WAY") : "";
    const std::string folder = benchsupport::MakeProgramFolder("companionblows");
    plat::SetProgramFolder(folder);
    if (folder.empty() || !plat::InitPlatform(plat::Backend::Headless) || !plat::CreateDisplay()) {
        std::fprintf(stderr, "cannot start the headless platform\n");
        return 1;
    }
    plat::InitAudio();
    std::printf("companion blows on one monster, %d s a fight, companion level %d, seed %u (struck/blows per technique)\n",
                seconds, level, seed);
    int failed = 0;
    for (const char* way : {"held", "live"}) {
        if (!onlyWay.empty() && onlyWay != way) continue;
        const bool held = std::string(way) == "held";
        for (int companion = 1; companion <= kCompanionKinds; ++companion) {
            if (onlyKind != 0 && companion != onlyKind) continue;
            std::map<std::string, Tally> all;
            std::string line;
            for (const Opponent& o : kOpponents) {
                std::map<std::string, Tally> tally;
                if (!Fight(companion, level, o.kind, held, seconds, seed, tally)) {
                    line += std::string(" | ") + o.label + " not set up";
                    ++failed;
                    continue;
                }
                int blows = 0, struck = 0;
                for (const auto& [n, t] : tally) {
                    blows += t.blows;
                    struck += t.struck;
                    all[n].blows += t.blows;
                    all[n].struck += t.struck;
                }
                char buf[64];
                std::snprintf(buf, sizeof buf, " | %s %d/%d", o.label, struck, blows);
                line += buf;
            }
            int blows = 0, struck = 0;
            std::string per;
            for (const auto& [n, t] : all) {
                blows += t.blows;
                struck += t.struck;
                char buf[96];
                const bool poor = t.blows > 0 && (t.blows - t.struck) * 10 > t.blows;
                std::snprintf(buf, sizeof buf, " %s %d/%d%s", n.c_str(), t.struck, t.blows, poor ? "!" : "");
                per += buf;
            }
            const int air = blows > 0 ? (blows - struck) * 100 / blows : 0;
            std::printf("%-4s %2d %-5s air %3d%%%s |%s\n", way, companion, Companions[static_cast<size_t>(companion)].code.c_str(), air,
                        line.c_str(), per.c_str());
            std::fflush(stdout);
        }
    }
    plat::ShutdownPlatform();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return failed > 0 ? 1 : 0;
}
