// areas/notice_scene.h: the one-message notice that area event rules show on certain screens
// (a sign, a warning), each with the fragment of text that belongs to its spot.
#pragma once
#include <string>

namespace game {

// Writes script lines 1..3: the notice in message window 2 with the notice face on the right,
// made of a fixed opening, the fragment (a glyph-code text, may be empty) and a fixed closing;
// the window's close; the end. Lines 4 and on are left as they are and never reached. The
// caller's event dispatch starts the script.
void ShowNoticeScene(const std::string& fragment);

}  // namespace game
