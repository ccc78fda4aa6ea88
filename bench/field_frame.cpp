// One whole field frame, through the real frame routine of the main loop (begin, clear, the
// field frame, end, present), headless with drawing: the test field screen with its background,
// band layers, both decoration layers, five props and the sun, the leader, the companion, six
// monsters and fifteen particle emitters among them, the heads-up display over it all. Prints the
// cost of a frame next to the 15 ms a frame may take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "busy_field_frame.h"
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

constexpr int kFrames = 300;
using screenbench::kFrameBudgetMs;

double g_msPerFrame = 0;

// arg: the number of particle emitters (the whole frame has fifteen; 0 shows what they cost).
void BM_FieldFrame(benchmark::State& state) {
    const int emitters = static_cast<int>(state.range(0));
    if (!busyfield::SetUpField(emitters)) {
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

}  // namespace

int main(int argc, char** argv) {
    // A program folder of its own: the kit's pictures, sounds, fonts and technique files, the
    // frame's effect files and the test screen's pictures.
    if (!busyfield::MakeBusyFieldFolder("fieldframebench")) return 1;
    return screenbench::RunHeadlessIn(benchfx::g_folder, argc, argv, [] {
        if (g_msPerFrame > 0) {
            std::printf("field frame with fifteen emitters: %.3f ms per frame (budget %.0f ms, %.0f%% of it)\n", g_msPerFrame,
                        kFrameBudgetMs, 100.0 * g_msPerFrame / kFrameBudgetMs);
        }
    });
}
