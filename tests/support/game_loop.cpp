#include "support/game_loop.h"

#include "base/random.h"

#include <SDL.h>

#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/tint.h"
#include "party/actors.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "shell/startup.h"
#include "support/scene_show.h"

namespace testsupport {

void GameLoopFixture::TearDown() {
    if (started_ && !finished_) FinishGame();
    plat::ReleaseAllScriptedKeys();
    GameFixture::TearDown();
}

bool GameLoopFixture::StartGame() {
    int exitCode = 0;
    started_ = game::FormLoadSetUp(&exitCode);
    // Start-up seeds the generator from the clock; a test run must repeat exactly.
    base::SeedRandom(20261212);
    return started_;
}

bool GameLoopFixture::Pass(std::initializer_list<int> keys) {
    plat::SetScriptedKeys(keys);
    return game::RendPass();
}

int GameLoopFixture::Passes(int count, std::initializer_list<int> keys) {
    int ran = 0;
    while (ran < count) {
        const bool running = Pass(keys);
        ++ran;
        if (!running) break;
    }
    return ran;
}

int GameLoopFixture::FinishGame() {
    finished_ = true;
    game::RendEnding();
    return game::FormLoadFinish();
}

void GameLoopFixture::EndAndResetGame() {
    if (started_ && !finished_) FinishGame();
    started_ = false;
    finished_ = false;
    game::ResetAllGameState();
}

// Every poll of the event queue ends with a sentinel event that SDL adds when the poll starts:
// one per message pump of the game.
int PumpWatch::OnEvent(void* self, void* event) {
    auto* watch = static_cast<PumpWatch*>(self);
    if (static_cast<SDL_Event*>(event)->type == SDL_POLLSENTINEL) {
        ++watch->pumps_;
        if (watch->slowMs_ > 0) {
            plat::AdvanceVirtualClock(watch->slowMs_);
            watch->slowMs_ = 0;
        }
        if (watch->atNextPump_) std::exchange(watch->atNextPump_, nullptr)();
    }
    return 1;
}

namespace {
int SDLCALL PumpWatchCallback(void* self, SDL_Event* event) { return PumpWatch::OnEvent(self, event); }
}  // namespace

PumpWatch::PumpWatch() { SDL_AddEventWatch(PumpWatchCallback, this); }

PumpWatch::~PumpWatch() { SDL_DelEventWatch(PumpWatchCallback, this); }

void RequestWindowClose() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void SkipNewGameOpening() {
    using namespace game;
    if (EventRunning != 1) return;
    StoryFlags[4] = 1;   // the prologue started
    StoryFlags[1] = 1;   // and ended: its people no longer wait on the first screen
    ActorX[1] = 560.0f;
    ActorY[1] = 280.0f;
    ActorZ[1] = 0.0f;
    EndEventAndEnterScreen(0, 0, 0);
}

}  // namespace testsupport
