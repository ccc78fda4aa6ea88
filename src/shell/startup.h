// shell/startup.h: the life of the program: start-up of every service in a fixed order, the main
// loop, the shut-down of the services and the closing window.
#pragma once
#include <string>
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
// code once everything is released: 0 after a player's quit (or when another instance runs), or 1
// when the system cannot name the game's own folder, the game folder cannot be written, no
// drawing device could be made, another step of the start-up failed (its message is shown
// first), or an error ended the game (EndGameOnError: it is reported on stderr, and the normal
// shut-down and the closing window come first).
int Form_Load();
// Steps 1..13 of the start-up: the program's own folder, single instance, patches, random seed,
// configuration, device, joystick, font, music library, graphics root, sound, Shoki. False when
// the program must end at once (the system cannot name the program's folder, another instance
// runs, the folder cannot be written, no device, or a step failed: what was made is released
// then); *exitCode then says how.
bool FormLoadSetUp(int* exitCode);
// What follows the main loop: the DirectX objects are released again (harmless when done).
// Returns the exit code of a game that ran: 1 when an error ended it, 0 after a player's quit.
int FormLoadFinish();

// The message of a start-up whose instance lock cannot be taken (the lock file `lockPath` in the
// program folder `folder` could not be opened, for `reason`, the system's words): the lock file
// named, as one that cannot be opened where something stands under its name, or as one that
// cannot be made in a folder that cannot be written where nothing does.
std::string LockFileFault(const std::string& folder, const std::string& lockPath, const std::string& reason);
// What the program says when the system cannot name the folder it is in (plat::ProgramFolder is
// empty), before it ends: that, SDL's `reason`, and that no other folder is taken in its place.
std::string ProgramFolderUnknownMessage(const std::string& reason);
// What the program says when it finds no display to show its window on (plat::NoDisplayReached),
// before it ends: why, as DISPLAY and WAYLAND_DISPLAY (their values, null when unset) tell, the
// driver SDL fell back to (empty: none could start), and how to run the game.
std::string NoDisplayMessage(const char* display, const char* waylandDisplay, std::string_view pickedDriver);

void Shoki();          // the fixed textures, the screen-mode choice, the item table
void EndShori();       // the shut-down of the services
void Form_Unload();    // the user closed the main window
void ShowFormEND();    // shows the closing window; it ends the program half a second later
void FormEND_Activate();

void ResetStartupState();

}  // namespace game
