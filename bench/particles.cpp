// Fifteen particle emitters, every kind, kept full (about 150 particles each), run for 1,000 frames
// headless: once with the sprite draws skipped (the emitters' own work) and once drawn into the
// back buffer. The frame counter gives the cost of one frame.
#include <benchmark/benchmark.h>

#include "bench_effects.h"
#include "media/textures.h"
#include "party/actors.h"

namespace {

constexpr int kFrames = 1000;

using namespace benchfx;

int LiveParticles() {
    int n = 0;
    for (int s = 1; s <= game::kEmitterLimit; ++s) {
        for (const game::ParticleRecord& p : game::Emitters[static_cast<size_t>(s)].particles) n += p.active != 0;
    }
    return n;
}

// arg 0: the draws are skipped (a skipped frame of half-rate drawing); arg 1: drawn.
void BM_FifteenEmitters(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    int live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartFifteenEmitters();
        game::FrameSkip = draw ? 0 : -1;
        game::FrameSkipPhase = 0;
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            if (draw) {
                plat::BeginFrame();
                plat::ClearBackBuffer(0xFF000000u);
            }
            game::UpdateAllParticleEffects();
            if (draw) {
                plat::EndFrame();
                plat::Present();
            }
        }
        state.PauseTiming();
        live = LiveParticles();
        state.ResumeTiming();
    }
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(kFrames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["particles"] = live;
}
BENCHMARK(BM_FifteenEmitters)->Arg(0)->ArgName("drawn")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FifteenEmitters)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchfx::RunInBenchFolder(argc, argv); }
