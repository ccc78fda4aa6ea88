// The prologue's long chain (the talk with val, then scenes 4 and 10 to 14) played headless
// without drawing: every scene procedure, every line and its command, with each message answered
// at once and each wait counted as its frames. Prints the frames the chain lasts and the cost
// of one frame (target: under 60 us).
#include <benchmark/benchmark.h>

#include "bench_effects.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "story/prologue_scenes.h"
#include "story/story_scenes.h"

namespace {

void BM_PrologueChain(benchmark::State& state) {
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::ResetAllGameState();
        game::CurrentCharacter = 8;
        game::BuildMapSet(1);
        game::CurrentScreenX = 0;
        game::CurrentScreenY = 0;
        game::StoryScene05Prologue();
        state.ResumeTiming();
        game::CampSceneTalkSlot7();
        game::EventRunning = 1;
        game::ScriptPos = 0;
        game::ScriptStep();
        while (game::EventRunning == 1) {
            // A wait lasts its frames; a message is answered in the frame it stops on.
            frames += game::WaitCounter > 1 ? game::WaitCounter : 1;
            game::WaitCounter = 0;
            game::ScriptStep();
        }
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["target_us"] = 60;
}
BENCHMARK(BM_PrologueChain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchfx::RunInBenchFolder(argc, argv); }
