// The leader's control, update and technique steps for 1,000 frames of a scripted combo, headless
// and without drawing (no sprite sheet is loaded, so the leader's draws end at once): walking,
// a five-attack combo pressed on the beat, a charged technique and a jump, over and over. Prints
// the cost of one frame of the leader next to its 20 us target.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/random.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_modules.h"
#include "party/party_records.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/actor_pass.h"
#include "shell/main_loop.h"
#include "shell/reset.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 1000;
constexpr double kTargetUs = 20.0;

std::string g_folder;
double g_usPerFrame = 0;

// The keys held in frame f of the script: a walk, then a combo pressed every 9 frames, a charge
// held for 45 frames and released, and a jump; it repeats every 200 frames.
void ScriptKeys(int f) {
    const int t = f % 200;
    plat::SetScriptedKeys({});
    if (t < 30) plat::SetScriptedKey(game::kKeyRight, true);
    if (t >= 30 && t < 30 + 5 * 9 && (t - 30) % 9 < 2) plat::SetScriptedKey(game::kKeyAttack, true);
    if (t >= 100 && t < 145) plat::SetScriptedKey(game::kKeyCharge, true);
    if (t >= 170 && t < 174) plat::SetScriptedKey(game::kKeySpace, true);
    if (t >= 174 && t < 190) plat::SetScriptedKey(game::kKeyLeft, true);
}

bool SetUpLeader(int character) {
    game::ResetAllGameState();
    base::SeedRandom(4321);
    game::BuildMapSet(1);
    game::CurrentScreenX = 3;
    game::CurrentScreenY = 1;
    game::CurrentCharacter = character;
    game::InitCharacters();
    game::ResetBattleState();
    game::SetupActiveCharacter();
    game::Actors[1].state = 1;
    game::ActorX[1] = 500;
    game::ActorY[1] = 300;
    game::EnterScreen(0);
    game::ScreenEntryFrame = 0;
    game::GameState = game::kStateField;
    game::FieldSubState = 0;
    return game::LeaderRecord().techniqueScript[1].size() > 0;
}

// One frame of the leader: its control, then its update (with the actor pass's re-runs when a
// technique hands over within the frame).
void LeaderFrame(int f) {
    ScriptKeys(f);
    game::LeaderStepCount = 0;
    game::TialInput();
    int runs = 0;
    do {
        game::MotionReplaced = 0;
        game::TialUpdate();
    } while (game::MotionReplaced == -1 && ++runs < game::kMaxUpdateRuns);
    // Keep the leader on the screen: the walk would otherwise leave it over the edges.
    if (game::ActorX[1] < 200 || game::ActorX[1] > 800) game::ActorX[1] = 500;
}

void BM_LeaderFrames(benchmark::State& state) {
    if (!SetUpLeader(1)) {
        state.SkipWithError("the party records could not be set up");
        return;
    }
    double totalUs = 0;
    int64_t frames = 0;
    int attacks = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kFrames; ++f) {
            LeaderFrame(f);
            attacks += game::PlayerState.starts_with("ATK") ? 1 : 0;
        }
        totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        frames += kFrames;
    }
    g_usPerFrame = frames > 0 ? totalUs / static_cast<double>(frames) : 0;
    state.counters["attack_frames"] = static_cast<double>(attacks) / static_cast<double>(state.iterations());
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate |
                                                                                  benchmark::Counter::kInvert);
    plat::ReleaseAllScriptedKeys();
}
BENCHMARK(BM_LeaderFrames)->Unit(benchmark::kMillisecond);

void LinkKitFolder(const char* name) {
    const fs::path kit = fs::path(GAME_KIT_FOLDER) / "data" / name;
    if (fs::exists(kit)) fs::create_directory_symlink(kit, fs::path(g_folder) / "data" / name);
}

}  // namespace

int main(int argc, char** argv) {
    // A program folder of its own with the kit's sounds and technique files, but no pictures.
    std::string pattern = (fs::temp_directory_path() / "leaderbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    g_folder = pattern;
    fs::create_directories(fs::path(g_folder) / "data");
    fs::create_directories(fs::path(g_folder) / "QLT" / "MAP" / "dat-1");
    LinkKitFolder("def");
    LinkKitFolder("stk");
    plat::SetProgramFolder(g_folder);
    if (!plat::InitPlatform(plat::Backend::Headless)) {
        std::fprintf(stderr, "cannot start the headless platform\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_usPerFrame > 0) {
        std::printf("leader input, update and motion steps: %.2f us per frame (target %.0f us)\n", g_usPerFrame, kTargetUs);
    }
    plat::ShutdownPlatform();
    std::error_code ec;
    fs::remove_all(g_folder, ec);
    return 0;
}
