// persist/config.h: the settings that outlive a run, kept in QLT\config.ine. LoadConfig reads them
// once at start-up; the configuration screen and the screen-mode choice change them and write the
// whole file again with SaveConfig. Everything else reads these globals directly.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kConfigFilePath = "\\QLT\\config.ine";
// The player's data folder: the configuration, the working set and the save slots.
inline constexpr std::string_view kUserDataFolder = "\\QLT";
// The largest file of the player's the game reads: the settings, the slot file, data.qlm and the
// map states. What the game writes stays far below it (data.qlm about 12 kB, a map state of the
// whole screen grid under 40 kB); a larger file is no file of the game's and is refused unread.
inline constexpr uint64_t kLargestPlayerFile = uint64_t{1} << 20;
inline constexpr int kJoyButtonCount = 32;   // button numbers index the joystick's 32 buttons

// The defaults, also written whenever the file cannot be read.
inline constexpr int32_t kDefaultMusicVolume = 60;
inline constexpr int32_t kDefaultEffectVolume = -4000;
inline constexpr int32_t kDefaultVoiceVolume = -1000;

extern int32_t MusicVolume;    // 0..100: ceiling of the music fade-in
extern int32_t EffectVolume;   // hundredths of a decibel, -10000..0: sounds of volume kind 1
extern int32_t VoiceVolume;    // hundredths of a decibel, -10000..0: sounds of volume kind 2
extern int FrameSkip;          // 0, or -1 for half-rate drawing
extern int EffectLevel;        // 0 every effect, 1 fewer, 2 fewest
extern int JoyButtonAttack;    // button numbers 0..31
extern int JoyButtonCharge;
extern int JoyButtonGuard;
extern int JoyButtonJump;
extern int JoyButtonMenu;
extern int ScreenMode;         // 0 full screen, 1 window
extern int Difficulty;         // 0..3
extern int ConfigToggle9;      // 0, or -1: the guard key cancels an attack into guard
extern int AwakeningKind;      // 0..4
extern int InstantItemUse;     // 0, or 1: key items used from the menu act at once

// Reads the file into the settings. Every value that fits its type is taken as it stands, also
// one the settings screens never give (a music volume of 250 stays until the configuration screen
// changes it, which brings it back into its range). A missing, empty, truncated, unreadable or
// oversized file, a value that does not fit its type, or a button number outside 0..31 (which
// would index past the joystick's buttons) gives the defaults and a fresh file; each but the
// missing file (the first start's) is named once on stderr with why. A file the system fails to
// read (an error of the disk, no permission, no memory) gives the defaults too, but is left as it
// is: SaveConfig writes over it only settings chosen on the settings screen.
void LoadConfig();
// Writes the eleven lines atomically. A missing QLT folder is left so, silently; a QLT folder the
// system fails to look at, or a file that cannot be written, is named once on stderr with the
// system's reason, and the game goes on with the settings it holds. A file the system failed to read at start-up is written only with
// `chosenOnTheSettingsScreen` (the player set every setting there).
void SaveConfig(bool chosenOnTheSettingsScreen = false);
// Sets the defaults and writes them.
void ResetConfigDefaults();
// The text SaveConfig writes for the current settings.
std::string ConfigFileText();

// Program-start values: the defaults, without touching the file.
void ResetConfigState();

}  // namespace game
