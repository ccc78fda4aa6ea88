// tests/support/scene_show.h: for tests and benchmarks that put the leader on a screen directly:
// ends at once what a scene's first lines start over the field.
#pragma once
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/tint.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "script/event_script.h"
#include "script/script_commands.h"

namespace testsupport {

// Runs the warp's fade to its end and takes away the event picture shown over the field, its
// cross-fade and the area's caption, so the next screen entry starts with the field in view.
inline void EndSceneShow() {
    while (game::FadeFrames > 0) game::FadeStep();
    game::EventPictureMode = 0;
    game::PictureFadeStep = 0;
    game::PictureFadeTimer = 0;
    game::CaptionTimer = 0;
}

// Ends the event running over the field at once, as if it had played out: its script ended, its
// message windows closed, no wait and no line left to step (a shop or menu left later must not
// resume it), and what its first lines showed taken away; then screen (x, y) is entered afresh
// with `entry` (EnterScreen's argument). Story flags the event would have set are the caller's.
inline void EndEventAndEnterScreen(int x, int y, int entry) {
    game::ScriptCmdEnd();
    for (auto& window : game::MessageWindows) window.active = 0;
    game::WaitCounter = 0;   // a wait the scene was in would otherwise step the next script
    game::ScriptLines.fill(game::ScriptLineRecord{});
    game::ScriptPos = 0;
    game::CurrentScreenX = x;
    game::CurrentScreenY = y;
    EndSceneShow();
    game::EnterScreen(entry);
}

}  // namespace testsupport
