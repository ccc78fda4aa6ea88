// script/event_scene.cpp: window backdrop, event pictures and the caption.
#include "script/event_scene.h"

#include "media/tint.h"
#include "script/dialogue.h"
#include "shell/call_trace.h"

namespace game {

int PictureFadeStep = 0;
int PictureFadeTimer = 0;
std::string CaptionText;
int CaptionTimer = 0;

void DrawWindowFrame(int, int, int, int) {}

void DrawEventScene() {
    TraceCall("DrawEventScene");
    if (FadeFrames > 0) FadeStep();
}

void DrawCaption() {}

void ResetEventSceneState() {
    PictureFadeStep = 0;
    PictureFadeTimer = 0;
    CaptionText.clear();
    CaptionTimer = 0;
}

}  // namespace game
