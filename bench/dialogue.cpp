// One dialogue frame while a full message window is typed, headless and drawn: the window with its
// backdrop, face and ornaments, one glyph rendered into the text plane, the plane, the marker.
// The frame counter is the cost of one frame, next to the 15 ms frame budget.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_effects.h"
#include "screen_bench.h"
#include "media/textures.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "script/text_plane.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace {

// Four lines of 30 glyphs, the window's full text.
std::string FullWindowText() {
    std::string text = "998";
    for (int line = 0; line < 4; ++line) {
        for (int k = 1; k <= 30; ++k) {
            const int code = 30 * line + k;
            text += std::to_string(code / 100) + std::to_string(code / 10 % 10) + std::to_string(code % 10);
        }
        text += "999";
    }
    return text;
}

void BM_TypingFullWindow(benchmark::State& state) {
    game::LoadFixedTextures();
    const std::string text = FullWindowText();
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::ResetDialogueState();
        game::ResetEventScriptState();
        game::ScriptSetLine(1, 1, 1, "face", 64, 300, text);
        game::ScriptSetLine(2, 0, 0, "", 0, 0, "");
        game::EventRunning = 1;
        game::ScriptPos = 0;
        game::ScriptStep();
        state.ResumeTiming();
        while (game::ConfirmLatch == 0) {
            game::TypeTimer = 4;   // a code every frame, as with an answer key held
            screenbench::DrawFrame([] { game::UpdateDialogue(); });
            ++frames;
        }
    }
    screenbench::SetFrameCounters(state, frames);
}
BENCHMARK(BM_TypingFullWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchfx::RunInBenchFolder(argc, argv); }
