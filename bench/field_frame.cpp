// One whole field frame, through the real frame routine of the main loop (begin, clear, the
// field frame, end, present), headless with drawing: the test field screen with its background,
// band layers, both decoration layers, five props and the sun, the leader, the companion, six
// monsters and fifteen particle emitters among them, the heads-up display over it all. Prints the
// cost of a frame next to the 15 ms a frame may take.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit_techniques.h"
#include "screen_bench.h"
#include "base/random.h"
#include "media/device.h"
#include "media/particles.h"
#include "media/textures.h"
#include "persist/config.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/recorder.h"
#include "platform/system.h"
#include "shell/field_frame.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/test_field_screen.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 300;
using screenbench::kFrameBudgetMs;

// Effects that keep emitting for the whole run, so that all fifteen emitters stay busy.
struct BenchEffect {
    const char* name;
    const char* header;   // kind, follow, duration, blend, param1..param9
    const char* image;
};
constexpr BenchEffect kEffects[] = {
    {"fsine", "1,0,100000,0, 1,2,40,30,1,1,0.005,999,0.05", "glow1.jpg"},
    {"fshower", "2,0,100000,-1, 1,-60,0.3,0.5,0.5,999,0.002,999,0.1", "spark1.png"},
    {"fburst", "3,0,100000,0, 1,12,1,0,360,1,999,0.01,0.05", "glow1.jpg"},
};

std::string g_folder;
double g_msPerFrame = 0;

void WriteEffects() {
    const fs::path ef = fs::path(g_folder) / "data" / "stk" / "ef";
    fs::create_directories(ef);
    for (const BenchEffect& b : kEffects) {
        std::ofstream out(ef / (std::string(b.name) + ".qlp"), std::ios::binary);
        out << b.header << "\r\n\"bench\",\"" << b.image << "\"\r\n";
        for (int f = 0; f < 6; ++f) out << "\"EY\"," << 32 * f << ",0,32,32,-16,-16,1,1,C0FFFFFF,8\r\n";
    }
}

bool SetUpField(int emitters) {
    game::ResetAllGameState();
    game::LoadFixedTextures();
    game::CreateTextFont();
    base::SeedRandom(12345);
    if (game::Textures[16] == 0 || !fieldscreen::WriteTestPictures()) return false;
    fieldscreen::BuildTestFieldScreen(5);
    fieldscreen::PlaceTestCast();
    game::EffectLevel = 0;
    game::GameState = game::kStateField;
    game::FieldSubState = 0;
    for (int i = 0; i < emitters; ++i) {
        game::ParticleDepth = 220 + 15 * i;   // spread among the actors' depths
        game::SpawnParticleEffect(0, kEffects[i % std::size(kEffects)].name, 300.0 + 30.0 * i, 200.0 + 10.0 * i);
    }
    return emitters == 0 || game::Emitters[static_cast<size_t>(emitters)].state != 0;
}

// arg: the number of particle emitters (the whole frame has fifteen; 0 shows what they cost).
void BM_FieldFrame(benchmark::State& state) {
    const int emitters = static_cast<int>(state.range(0));
    if (!SetUpField(emitters)) {
        state.SkipWithError("the kit's pictures or effects are missing (build the content_kit target first), "
                            "or the test screen's pictures could not be written");
        return;
    }
    double totalMs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kFrames; ++f) game::FlowDX();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        frames += kFrames;
    }
    if (emitters == game::kEmitterLimit) g_msPerFrame = frames > 0 ? totalMs / static_cast<double>(frames) : 0;
    // What one frame draws, and how many emitters are running, to show the load was real.
    int running = 0;
    for (int e = 1; e <= game::kEmitterLimit; ++e) running += game::Emitters[static_cast<size_t>(e)].state != 0;
    {
        plat::Recorder recorder;
        game::FlowDX();
        state.counters["draws"] = static_cast<double>(recorder.draws().size());
    }
    state.counters["emitters"] = running;
    screenbench::SetFrameCounters(state, frames);
}
BENCHMARK(BM_FieldFrame)->Arg(game::kEmitterLimit)->ArgName("emitters")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldFrame)->Arg(0)->ArgName("emitters")->Unit(benchmark::kMillisecond);

void LinkKitFolder(const char* name) {
    const fs::path kit = fs::path(GAME_KIT_FOLDER) / "data" / name;
    if (fs::exists(kit)) fs::create_directory_symlink(kit, fs::path(g_folder) / "data" / name);
}

}  // namespace

int main(int argc, char** argv) {
    // A program folder of its own: the kit's pictures and sounds, the bench's effect files and the
    // test screen's pictures.
    std::string pattern = (fs::temp_directory_path() / "fieldframebench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    g_folder = pattern;
    fs::create_directories(fs::path(g_folder) / "data" / "bcag" / "cgb");
    LinkKitFolder("qlcg");
    LinkKitFolder("def");
    const fs::path fonts = fs::path(GAME_KIT_FOLDER) / "fonts";
    if (fs::exists(fonts)) fs::create_directory_symlink(fonts, fs::path(g_folder) / "fonts");
    WriteEffects();
    // The test cast runs the motions the game gives it (the companion's poses, motions and attack).
    if (!benchkit::LinkKitTechniques(g_folder)) {
        std::fprintf(stderr, "the kit's technique files are missing (build the content_kit target first)\n");
    }
    return screenbench::RunHeadlessIn(g_folder, argc, argv, [] {
        if (g_msPerFrame > 0) {
            std::printf("field frame with fifteen emitters: %.3f ms per frame (budget %.0f ms, %.0f%% of it)\n", g_msPerFrame,
                        kFrameBudgetMs, 100.0 * g_msPerFrame / kFrameBudgetMs);
        }
    });
}
