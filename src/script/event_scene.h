// script/event_scene.h: the scrolling backdrop behind windows, the full-screen event pictures that
// replace the field during a scene, and the caption that slides along the bottom of the screen.
#pragma once
#include <string>

namespace game {

extern int PictureFadeStep;    // 0 no fade; 1..14 while the event pictures cross-fade
extern int PictureFadeTimer;   // frames of the current fade step
extern std::string CaptionText;
extern int CaptionTimer;       // frames left of the caption (240 at its start)

// The translucent backdrop tile of slot 8 laid behind a 256 x 128 window rectangle, drifting with
// the animation phases. Nothing at EffectLevel 2.
void DrawWindowFrame(int x, int y, int w, int h);
// One frame while an event picture is shown (EventPictureMode not 0), instead of the field: the
// pictures, weather with letterbox bars, then the dialogue.
void DrawEventScene();
// One frame of the caption: strip, shadow and text, sliding left and fading out.
void DrawCaption();

void ResetEventSceneState();

}  // namespace game
