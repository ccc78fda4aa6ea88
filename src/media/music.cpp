// media/music.cpp: track requests, the channel switch and the per-frame cross-fade.
#include "media/music.h"

#include "base/numbers.h"
#include "media/file_notices.h"
#include "persist/config.h"
#include "platform/music.h"

namespace game {

// Keeps background music playing across track changes by cross-fading two player channels. A
// request for a new name opens it on the channel not in use and leaves one fade request per
// channel; RunMusicFades, called once a frame, then moves each level by one until the requests
// return to 0.
std::string RequestedTrack;
std::string CurrentTrack;
int MusicChannel = 0;
int MusicFadeA = 0;
int MusicFadeB = 0;
int MusicLevelA = 0;
int MusicLevelB = 0;

namespace {

// Fade levels are 16-bit values: a fade-in toward a configured level beyond that ends there
// instead of running past the range.
constexpr int kMaxMusicLevel = 32767;

// The volume is set before the level rises: with MusicVolume 60, a fade from 0 takes 60 calls,
// plays levels 0 to 59 and leaves level at 60.
void FadeIn(int channel, int& level, int& request) {
    STSetVolume(channel, MusicLevelToVolume(level));
    level += 1;
    if (level >= MusicVolume || level >= kMaxMusicLevel) request = 0;
}

void FadeOut(int channel, int& level, int& request) {
    STSetVolume(channel, MusicLevelToVolume(level));
    level -= 1;
    if (level <= 0) {
        request = 0;
        // Level 0 still maps to volume 67, so the stop is what silences the channel.
        STStop(channel, 0);
    }
}

}  // namespace

void STInit(int /*windowHandle*/, int /*flags*/) { plat::MusicInit(); }
void STReadOggFile(int channel, std::string_view path, int /*flags*/) {
    std::string why, cutShort;
    if (!plat::MusicOpen(channel, path, &why, &cutShort)) {
        SayFileLeftOut("music", path, why);
    } else if (!cutShort.empty()) {
        SayFileCutShort("music", path, cutShort);
    }
}
void STSetVolume(int channel, int volume) { plat::MusicSetVolume(channel, volume); }
void STLoop(int channel) { plat::MusicLoop(channel); }
void STStop(int channel, int /*flags*/) { plat::MusicStop(channel); }
void STEnd() { plat::MusicEnd(); }

int MusicLevelToVolume(int level) {
    return base::RoundHalfEven(100.0 - (100.0 - static_cast<double>(level)) / 3.0);
}

void PlayMusic(std::string_view name) {
    RequestedTrack = std::string(name);
    if (RequestedTrack != CurrentTrack) {
        // Recorded before loading, so a track that fails to open is not tried again when the same
        // name is requested next.
        CurrentTrack = RequestedTrack;
        StartMusicTrack(name);
    }
}

void StartMusicTrack(std::string_view name) {
    int channel = 0;
    if (MusicChannel == 1) {
        // Channel 1 fades out from the level it has reached.
        MusicFadeB = 1;
        MusicChannel = 2;
        MusicLevelB = 0;
        MusicFadeA = 2;
        channel = 2;
    } else {
        MusicChannel = 1;
        MusicFadeA = 1;
        MusicLevelA = 0;
        // On the first start channel 2 sits at level 0, so this fade-out ends in one step.
        MusicFadeB = 2;
        channel = 1;
    }
    STReadOggFile(channel, "\\data\\mus\\" + std::string(name) + ".ogg", 0);
    STSetVolume(channel, 0);
    STLoop(channel);
}

void MusicFadeInStep1() { FadeIn(1, MusicLevelA, MusicFadeA); }
void MusicFadeInStep2() { FadeIn(2, MusicLevelB, MusicFadeB); }
void MusicFadeOutStep1() { FadeOut(1, MusicLevelA, MusicFadeA); }
void MusicFadeOutStep2() { FadeOut(2, MusicLevelB, MusicFadeB); }

void RunMusicFades() {
    if (MusicFadeA == 1) MusicFadeInStep1();
    if (MusicFadeA == 2) MusicFadeOutStep1();
    if (MusicFadeB == 1) MusicFadeInStep2();
    if (MusicFadeB == 2) MusicFadeOutStep2();
}

void StopAllMusic() {
    STStop(1, 0);
    STStop(2, 0);
    // With both requests cleared, a later RunMusicFades makes no player calls.
    MusicFadeA = 0;
    MusicFadeB = 0;
    STEnd();
}

void ResetMusicState() {
    RequestedTrack.clear();
    // Lets PlayMusic start the same name again.
    CurrentTrack.clear();
    MusicChannel = 0;
    MusicFadeA = 0;
    MusicFadeB = 0;
    MusicLevelA = 0;
    MusicLevelB = 0;
}

}  // namespace game
