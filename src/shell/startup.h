// shell/startup.h: the life of the program: start-up of every service in a fixed order, the main
// loop, the shut-down of the services and the closing window.
#pragma once
#include <string_view>

namespace game {

// Fixed for every run, and so not settings at all: run-time errors of the main loop and the
// screens end the game cleanly (RunTrapped), pictures are always read in their stored form
// (LoadScrambledTexture), and no debug text exists to draw.

inline constexpr std::string_view kMainWindowCaption = "クェリスⅢ";
inline constexpr std::string_view kClosingWindowCaption = "クェリス新章";
// Beside the program: only one running instance holds it.
inline constexpr std::string_view kInstanceLockName = ".instance.lock";

extern bool ClosingWindowShown;   // the closing window has been shown (the program is ending)

// The whole life of the game: set-up, the main loop, the shut-down. Returns the process exit
// code once everything is released: 0, or 1 when the game folder cannot be written, no drawing
// device could be made, or another step of the start-up failed (its message is shown first).
int Form_Load();
// Steps 1..13 of the start-up: single instance, patches, random seed, configuration, device,
// joystick, font, music library, graphics root, sound, Shoki. False when the program must end
// at once (another instance runs, the folder cannot be written, no device, or a step failed:
// what was made is released then); *exitCode then says how.
bool FormLoadSetUp(int* exitCode);
// What follows the main loop: the DirectX objects are released again (harmless when done).
void FormLoadFinish();

void Shoki();          // the fixed textures, the screen-mode choice, the item table
void EndShori();       // the shut-down of the services
void Form_Unload();    // the user closed the main window
void ShowFormEND();    // shows the closing window; it ends the program half a second later
void FormEND_Activate();

void ResetStartupState();

}  // namespace game
