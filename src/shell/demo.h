// shell/demo.h: a small routine that shows the platform layer at work in a real window: a stored
// picture restored and drawn as sprites, glyph text from the glyph sheet, a sound and music.
#pragma once

namespace game {

// Runs until the window is closed or Escape is pressed. Returns the process exit code.
int RunDemo();

}  // namespace game
