// shell/screen_mode.h: game state 0, the first screen of every run: full screen or a window.
// Confirming stores the choice in the settings, writes the configuration file, asks for a device
// reset when full screen was chosen, and opens the title. Escape ends the program.
#pragma once
#include <string_view>

#include "base/glyph_text.h"

namespace game {

// The two option labels, drawn once into the 256 x 256 panel target.
inline constexpr std::string_view kScreenModeLabelFull = base::GlyphText<"フルスクリーン">();
inline constexpr std::string_view kScreenModeLabelWindow = base::GlyphText<"ウィンドウ">();

extern int ScreenModeCursor;       // 1 full screen, 2 window
extern int ScreenModeDownRepeat;   // frames until a held Down moves again
extern int ScreenModeUpRepeat;     // frames until a held Up moves again

void StartScreenModeChoice();
void RenderScreenModeLabels();
void RunScreenModeFrame();
void ScreenModeInput();

void ResetScreenModeState();

}  // namespace game
