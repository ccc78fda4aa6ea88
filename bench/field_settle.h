// The frames after a game is placed on a screen by the save tool's set-up (or loaded), for the
// benchmarks that play from there: the main loop runs until the field shows, an event the screen's
// entry starts (a scene that waits on the player) is ended at once, as after it, and the screen
// entered afresh, and the field runs `settle` frames more.
#pragma once
#include "media/field_background.h"
#include "party/common_actions.h"
#include "script/event_scene.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"
#include "support/scene_show.h"

namespace benchsupport {

template <typename PassFn>
void SettleOnField(int screenX, int screenY, int settle, PassFn pass) {
    using namespace game;
    for (int i = 0; i < 200 && GameState != kStateField; ++i) pass();
    for (int tries = 0; tries < 3 && EventRunning == 1; ++tries) {
        testsupport::EndEventAndEnterScreen(screenX, screenY, 0);
        FreezeFlag = 0;
        PlayerEndAction();
        pass();
    }
    for (int i = 0; i < settle; ++i) pass();
}

}  // namespace benchsupport
