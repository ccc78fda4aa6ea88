// persist/config.cpp: reading and writing QLT\config.ine.
#include "persist/config.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "base/text_file.h"
#include "base/utf8.h"
#include "platform/files.h"

namespace game {

int32_t MusicVolume = kDefaultMusicVolume;
int32_t EffectVolume = kDefaultEffectVolume;
int32_t VoiceVolume = kDefaultVoiceVolume;
int FrameSkip = 0;
int EffectLevel = 0;
int JoyButtonAttack = 3;
int JoyButtonCharge = 5;
int JoyButtonGuard = 0;
int JoyButtonJump = 2;
int JoyButtonMenu = 1;
int ScreenMode = 0;
int Difficulty = 1;
int ConfigToggle9 = 0;
int AwakeningKind = 4;
int InstantItemUse = 0;

namespace {

// The eleven settings as the file holds them, in file order.
struct ConfigValues {
    int32_t musicVolume = kDefaultMusicVolume;
    int32_t effectVolume = kDefaultEffectVolume;
    int32_t voiceVolume = kDefaultVoiceVolume;
    int frameSkip = 0;
    int effectLevel = 0;
    int joyAttack = 3, joyCharge = 5, joyGuard = 0, joyJump = 2, joyMenu = 1;
    int screenMode = 0;
    int difficulty = 1;
    int configToggle9 = 0;
    int awakeningKind = 4;
    int instantItemUse = 0;
};

void ApplyValues(const ConfigValues& v) {
    MusicVolume = v.musicVolume;
    EffectVolume = v.effectVolume;
    VoiceVolume = v.voiceVolume;
    FrameSkip = v.frameSkip;
    EffectLevel = v.effectLevel;
    JoyButtonAttack = v.joyAttack;
    JoyButtonCharge = v.joyCharge;
    JoyButtonGuard = v.joyGuard;
    JoyButtonJump = v.joyJump;
    JoyButtonMenu = v.joyMenu;
    ScreenMode = v.screenMode;
    Difficulty = v.difficulty;
    ConfigToggle9 = v.configToggle9;
    AwakeningKind = v.awakeningKind;
    InstantItemUse = v.instantItemUse;
}

// A button number indexes the 32-entry button table: anything else makes the file unreadable.
int ReadButton(base::TextReader& in) {
    const int32_t button = in.ReadInt16();
    if (button < 0 || button >= kJoyButtonCount) {
        throw base::GameError("joystick button " + std::to_string(button) + " is not 0..31");
    }
    return button;
}

// The values in file order; how they are spread over the lines plays no part. Throws GameError
// when the text ends early or a value cannot be read as its type; `itemStart` is then where the
// value at fault begins.
ConfigValues ParseConfig(base::TextReader& in, size_t& itemStart) {
    ConfigValues v;
    auto at = [&]() -> base::TextReader& {
        itemStart = in.Offset();
        return in;
    };
    v.musicVolume = at().ReadInt32();
    v.effectVolume = at().ReadInt32();
    v.voiceVolume = at().ReadInt32();
    v.frameSkip = at().ReadBool() ? -1 : 0;
    v.effectLevel = at().ReadInt16();
    v.joyAttack = ReadButton(at());
    v.joyCharge = ReadButton(at());
    v.joyGuard = ReadButton(at());
    v.joyJump = ReadButton(at());
    v.joyMenu = ReadButton(at());
    v.screenMode = at().ReadInt16();
    v.difficulty = at().ReadInt16();
    v.configToggle9 = at().ReadBool() ? -1 : 0;
    v.awakeningKind = at().ReadInt16();
    v.instantItemUse = at().ReadInt16();
    return v;
}

// Set while the file on the disk is one the system failed to read: it may hold the player's
// settings, so the defaults played meanwhile are not written over it, but for settings the player
// chose on the settings screen.
bool ConfigLeftUnread = false;

// Names the settings file once, its real path and what is wrong, and what the game does about it.
void SayConfigFault(std::string_view what, std::string_view outcome) {
    const std::string shown = plat::ResolveGamePath(kConfigFilePath).value_or(std::string(kConfigFilePath));
    std::fprintf(stderr, "%s\n",
                 base::PrintableLine("The settings file " + shown + " " + std::string(what) + ": " +
                                     std::string(outcome) + ".")
                     .c_str());
    std::fflush(stderr);
}

}  // namespace

std::string ConfigFileText() {
    base::TextWriter out;
    out.WriteInt(MusicVolume);
    out.EndRecord();
    out.WriteInt(EffectVolume);
    out.EndRecord();
    out.WriteInt(VoiceVolume);
    out.EndRecord();
    out.WriteBool(FrameSkip != 0);
    out.EndRecord();
    out.WriteInt(EffectLevel);
    out.EndRecord();
    out.WriteInt(JoyButtonAttack);
    out.WriteInt(JoyButtonCharge);
    out.WriteInt(JoyButtonGuard);
    out.WriteInt(JoyButtonJump);
    out.WriteInt(JoyButtonMenu);
    out.EndRecord();
    out.WriteInt(ScreenMode);
    out.EndRecord();
    out.WriteInt(Difficulty);
    out.EndRecord();
    out.WriteBool(ConfigToggle9 != 0);
    out.EndRecord();
    out.WriteInt(AwakeningKind);
    out.EndRecord();
    out.WriteInt(InstantItemUse);
    out.EndRecord();
    return out.Text();
}

void LoadConfig() {
    ConfigLeftUnread = false;
    const std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile(kConfigFilePath, kLargestPlayerFile);
    if (!bytes) {
        const plat::ReadFailure failure = plat::LastReadFailure();
        if (failure == plat::ReadFailure::SystemFailed) {
            // Not a missing or damaged file: what it holds is kept for a start that can read it.
            SayConfigFault("could not be read (" + plat::LastFileFault() + ")",
                           "every setting takes its default, and the file is left as it is");
            ApplyValues(ConfigValues{});
            ConfigLeftUnread = true;
            return;
        }
        // A missing file is the first start's: it is made without a word.
        if (failure != plat::ReadFailure::NothingThere) {
            SayConfigFault("could not be read (" + plat::LastFileFault() + ")", "every setting takes its default");
        }
        ResetConfigDefaults();
        return;
    }
    base::TextReader in(std::string(bytes->begin(), bytes->end()));
    size_t itemStart = 0;
    try {
        // Each value is taken as it stands, also one the settings screens never give; they bring
        // it back into its range when they change it. Meanwhile it plays as the rules that read it
        // make it: a table indexed by a setting is guarded, the sound layer refuses an effect
        // volume outside its range (the effects stay silent, a looping sound plays at full
        // volume), and a formula takes the value as it is (at a difficulty below -10 a coin
        // picked up takes money away).
        ApplyValues(ParseConfig(in, itemStart));
    } catch (const base::GameError& error) {
        // Nothing of a damaged file is kept: every setting, also those read, takes its default.
        SayConfigFault("could not be read (line " + std::to_string(in.LineNumber(itemStart)) + ": " + error.what() + ")",
                       "every setting takes its default");
        ResetConfigDefaults();
    }
}

void SaveConfig(bool chosenOnTheSettingsScreen) {
    if (ConfigLeftUnread && !chosenOnTheSettingsScreen) return;
    // The QLT folder belongs to the installation; the game never makes it. One the system fails
    // to look at leaves the settings unwritten, said as any write that fails.
    const plat::Found folder = plat::GameFolderExists(kUserDataFolder);
    if (folder == plat::Found::Unknown) {
        SayConfigFault("could not be written (" + plat::LastFileFault() + ")", "the game goes on with the settings it holds");
        return;
    }
    if (folder == plat::Found::No) return;
    ConfigLeftUnread = false;
    // The old file stays whole until the new one is complete.
    if (!plat::WriteGameFileAtomic(kConfigFilePath, ConfigFileText())) {
        SayConfigFault("could not be written (" + plat::LastFileFault() + ")", "the game goes on with the settings it holds");
    }
}

void ResetConfigDefaults() {
    // The fresh file replaces the damaged one in one step, so it is not deleted first.
    ApplyValues(ConfigValues{});
    SaveConfig();
}

void ResetConfigState() {
    ApplyValues(ConfigValues{});
    ConfigLeftUnread = false;
}

}  // namespace game
