// tests/support/scene_show.h: for tests and benchmarks that put the leader on a screen directly:
// ends at once what a scene's first lines start over the field.
#pragma once
#include "media/tint.h"
#include "script/event_scene.h"
#include "script/event_script.h"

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

}  // namespace testsupport
