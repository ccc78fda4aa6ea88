// Sound effects: the per-channel cache, the volume and pan rules, and the ambient loop.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/game_error.h"
#include "media/sound.h"
#include "persist/config.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "support/game_fixture.h"
#include "support/numbered_name.h"

namespace {

using namespace game;

// One second of a quiet tone, 22 kHz mono 16-bit, as the kit's sounds are.
std::vector<uint8_t> ToneWave() {
    // Builds a canonical PCM wave file in memory, 44 header bytes and then 44100 sample bytes. The
    // writers below do no bounds check, so the fields written must add up to exactly the size
    // reserved here.
    constexpr uint32_t rate = 22050, frames = 22050;
    // 12 bytes for RIFF, size and WAVE, 24 for the fmt chunk with its own header, and 8 for the
    // data chunk's header.
    constexpr size_t kHeaderBytes = 44;
    // The whole file is sized first and filled in place.
    std::vector<uint8_t> out(kHeaderBytes + frames * 2);
    size_t at = 0;
    // Writes the low byte first, as the wave format needs: 22050 is 0x5622 and goes out as 22 56
    // 00 00.
    auto put = [&out, &at](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at++] = static_cast<uint8_t>(v >> (8 * i));
    };
    auto tag = [&out, &at](std::string_view t) {
        for (char c : t) out[at++] = static_cast<uint8_t>(c);
    };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 + 44100 = 44136 for a file of 44144.
    put(36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);          // PCM
    put(1, 2);          // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(frames * 2, 4);
    // A square wave that changes sign every 25 frames, so 22050 / 50 gives 441 Hz. The cast keeps
    // the two's complement bits of -3000 (0xF448), which put then splits into two bytes.
    for (uint32_t i = 0; i < frames; ++i) put(static_cast<uint16_t>((i / 25) % 2 ? 3000 : -3000), 2);
    return out;
}

// Tests run against real files in the game folder and the platform recorder's call log. Entry e of
// channel c owns SoundBuffers[10 * c + e], with e from 1 to 10, and the literal indexes in the
// tests follow from that.
class SoundTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fatal failure here keeps the test body from running, since MakeSound writes into this
        // folder.
        ASSERT_TRUE(plat::MakeGameFolder("\\snd"));
    }
    // Writes \snd\<name>.qlw and returns the name the game asks for.
    std::string MakeSound(const std::string& name) {
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(plat::WriteGameFileAtomic("\\snd\\" + name + ".qlw", ToneWave()));
        return "\\snd\\" + name;
    }
    // Comparing the whole returned vector also proves that no further call with the prefix was
    // recorded.
    std::vector<std::string> Calls(const std::string& prefix) { return recorder().callsStartingWith(prefix); }
};

// Entries are taken from 10 down to 1, so on channel 3 the first sound lands in buffer 40 and the
// tenth in buffer 31.
TEST_F(SoundTest, NewSoundsFillAChannelFromItsLastEntryAndThenReuseEntryOne) {
    std::vector<std::string> names;
    for (int i = 1; i <= 12; ++i) names.push_back(MakeSound(testsupport::NumberedName("s", i)));

    PlaySoundEffect(3, names[0], 512, 1);
    EXPECT_EQ(SoundNames[3][10], names[0]);
    EXPECT_NE(SoundBuffers[40], 0);
    PlaySoundEffect(3, names[1], 512, 1);
    EXPECT_EQ(SoundNames[3][9], names[1]);
    EXPECT_NE(SoundBuffers[39], 0);

    // Names 2 to 9 go into entries 8 down to 1, which fills the channel.
    for (int i = 2; i < 10; ++i) PlaySoundEffect(3, names[static_cast<size_t>(i)], 512, 1);
    EXPECT_EQ(SoundNames[3][1], names[9]);
    // Handles are copied now because entry 1's buffer is about to be replaced, while entry 9's
    // must stay the same.
    const plat::SoundHandle tenth = SoundBuffers[31];
    const plat::SoundHandle second = SoundBuffers[39];

    // All ten entries taken: the eleventh name goes into entry 1, releasing the tenth's buffer.
    PlaySoundEffect(3, names[10], 512, 1);
    EXPECT_EQ(SoundNames[3][1], names[10]);
    EXPECT_FALSE(plat::SoundBufferExists(tenth));
    EXPECT_TRUE(plat::SoundBufferExists(SoundBuffers[31]));
    PlaySoundEffect(3, names[11], 512, 1);
    EXPECT_EQ(SoundNames[3][1], names[11]);
    // Entries 2..10 keep their sounds for good.
    EXPECT_EQ(SoundBuffers[39], second);
    EXPECT_EQ(SoundNames[3][9], names[1]);
    // Other channels are untouched.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(SoundBuffers[static_cast<size_t>(20 + k)], 0);
}

// The log is cleared after the first play, so what is left belongs to the second request alone:
// one play call on the same handle, with no create, stop or file read.
TEST_F(SoundTest, ACachedSoundPlaysAgainWithoutReloadingOrRestarting) {
    const std::string name = MakeSound("hit");
    PlaySoundEffect(0, name, 512, 1);
    const plat::SoundHandle sound = SoundBuffers[10];
    ASSERT_NE(sound, 0);
    recorder().clear();

    PlaySoundEffect(0, name, 512, 1);
    EXPECT_TRUE(Calls("SoundCreate").empty());
    EXPECT_TRUE(Calls("SoundStop").empty());
    EXPECT_TRUE(Calls("FileRead").empty());
    EXPECT_EQ(Calls("SoundPlay"), std::vector<std::string>{"SoundPlay " + std::to_string(sound) + " once"});
    EXPECT_TRUE(plat::IsSoundBufferPlaying(sound));
    EXPECT_EQ(SoundBuffers[10], sound);
}

// Kind 1 takes the effect setting and kind 2 the voice setting. The division drops the fraction
// towards zero, so -4000 gives -1333. Settings of -10000 and below pass undivided, which is why
// -11000 is rejected as it stands.
TEST_F(SoundTest, VolumeIsAThirdOfTheSettingAndARejectedVolumePlaysNothing) {
    struct Case {
        int32_t effect, voice;
        int kind;
        std::string volumeCall;   // after the handle
        bool plays;
    } cases[] = {
        {-4000, -1000, 1, "-1333", true},
        {-4000, -1000, 2, "-333", true},
        {-4000, -1000, 7, "0", true},          // any other kind: full volume
        {-10000, -1000, 1, "-10000", true},    // silence stays silence
        {-9999, -1000, 1, "-3333", true},
        {0, -1000, 1, "0", true},
        {1000, -1000, 1, "333 rejected", false},
        {-11000, -1000, 1, "-11000 rejected", false},
        {-4000, 1000, 2, "333 rejected", false},
    };
    int channel = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.effect << " voice " << c.voice << " kind " << c.kind);
        EffectVolume = c.effect;
        VoiceVolume = c.voice;
        const std::string name = MakeSound("v" + std::to_string(channel));
        recorder().clear();
        PlaySoundEffect(channel, name, 512, c.kind);
        // Each case has its own channel, so its sound is loaded afresh into entry 10: channel 4
        // uses buffer 50. The buffer exists even when the volume is rejected; only pan and play
        // are left out.
        const plat::SoundHandle sound = SoundBuffers[static_cast<size_t>(10 * channel + 10)];
        ASSERT_NE(sound, 0);
        const std::string h = std::to_string(sound);
        EXPECT_EQ(Calls("SoundVolume"), std::vector<std::string>{"SoundVolume " + h + " " + c.volumeCall});
        EXPECT_EQ(Calls("SoundPlay").size(), c.plays ? 1u : 0u);
        EXPECT_EQ(Calls("SoundPan").size(), c.plays ? 1u : 0u);
        EXPECT_EQ(plat::IsSoundBufferPlaying(sound), c.plays);
        ++channel;
    }
}

// The pan is 19 per unit away from 512, with the position held to 0..1024: 500 gives -12 x 19 =
// -228, and 5000 counts as 1024, giving 512 x 19 = 9728.
TEST_F(SoundTest, PanFollowsThePositionAndStopsAtTheEdges) {
    struct Case { double x; int32_t pan; } cases[] = {
        {512, 0}, {500, -228}, {524, 228}, {0, -9728}, {-300, -9728}, {1024, 9728}, {5000, 9728},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundPan(c.x), c.pan) << c.x;

    const std::string name = MakeSound("pan");
    PlaySoundEffect(5, name, 500, 1);
    EXPECT_EQ(Calls("SoundPan"), std::vector<std::string>{"SoundPan " + std::to_string(SoundBuffers[60]) + " -228"});
    EXPECT_EQ(plat::GetSoundBufferPan(SoundBuffers[60]), -228);
}

// The failed load still takes up entry 10, with its name stored beside a zero handle. That stored
// name is what stops later lookups.
TEST_F(SoundTest, AMissingFileIsRememberedAndNeverLookedForAgainOnThatChannel) {
    PlaySoundEffect(2, "\\snd\\nothing", 512, 1);
    EXPECT_EQ(SoundNames[2][10], "\\snd\\nothing");
    EXPECT_EQ(SoundBuffers[30], 0);
    EXPECT_TRUE(Calls("SoundPlay").empty());

    // Even once the file exists, the cached name plays nothing and is not loaded again.
    MakeSound("nothing");
    recorder().clear();
    PlaySoundEffect(2, "\\snd\\nothing", 512, 1);
    EXPECT_TRUE(Calls("FileRead").empty());
    EXPECT_TRUE(Calls("SoundPlay").empty());
    // Entry 9 is still empty, so the second request matched entry 10 and did not take a new one.
    EXPECT_EQ(SoundNames[2][9], "");
}

// Valid channels are 0 to 15; the last one's first sound uses buffer 160.
TEST_F(SoundTest, AChannelOutsideTheTableIsAnErrorForTheCaller) {
    const std::string name = MakeSound("x");
    EXPECT_THROW(PlaySoundEffect(-1, name, 512, 1), base::GameError);
    EXPECT_THROW(PlaySoundEffect(16, name, 512, 1), base::GameError);
    EXPECT_NO_THROW(PlaySoundEffect(15, name, 512, 1));
    EXPECT_NE(SoundBuffers[160], 0);
}

// The loop takes the full path with its extension, whereas PlaySoundEffect is given the name
// without it.
TEST_F(SoundTest, TheAmbientLoopSwitchesOnlyOnANewPath) {
    const std::string rain = MakeSound("rain") + ".qlw";
    const std::string wind = MakeSound("wind") + ".qlw";
    EffectVolume = -4000;
    PlayLoopSound(rain);
    const plat::SoundHandle first = LoopSoundBuffer;
    ASSERT_NE(first, 0);
    EXPECT_EQ(Calls("SoundVolume"), std::vector<std::string>{"SoundVolume " + std::to_string(first) + " -1333"});
    EXPECT_EQ(Calls("SoundPlay"), std::vector<std::string>{"SoundPlay " + std::to_string(first) + " loop"});

    recorder().clear();
    PlayLoopSound(rain);
    EXPECT_TRUE(recorder().calls().empty());
    EXPECT_EQ(LoopSoundBuffer, first);

    PlayLoopSound(wind);
    EXPECT_FALSE(plat::SoundBufferExists(first));
    EXPECT_TRUE(plat::IsSoundBufferPlaying(LoopSoundBuffer));

    // An empty path drops the buffer and forgets the path, so asking for wind again counts as new
    // and loads it.
    PlayLoopSound("");
    EXPECT_EQ(LoopSoundBuffer, 0);
    EXPECT_EQ(LoopSoundPath, "");
    PlayLoopSound(wind);
    EXPECT_TRUE(plat::IsSoundBufferPlaying(LoopSoundBuffer));
}

// The path is stored even though the load failed, so the same path is taken as already current
// after the file appears. The empty path in between clears it and lets the load happen.
TEST_F(SoundTest, AMissingLoopFileIsNotRetriedUntilAnotherPathIsGiven) {
    PlayLoopSound("\\snd\\none.qlw");
    EXPECT_EQ(LoopSoundPath, "\\snd\\none.qlw");
    EXPECT_EQ(LoopSoundBuffer, 0);
    const std::string path = MakeSound("none") + ".qlw";
    PlayLoopSound(path);
    EXPECT_EQ(LoopSoundBuffer, 0);
    PlayLoopSound("");
    PlayLoopSound(path);
    EXPECT_TRUE(plat::IsSoundBufferPlaying(LoopSoundBuffer));
}

TEST_F(SoundTest, TheAmbientLoopAndChannel14Entry6KeepTheirOwnBuffers) {
    const std::string loop = MakeSound("forest") + ".qlw";
    PlayLoopSound(loop);
    const plat::SoundHandle loopSound = LoopSoundBuffer;

    // Four sounds fill entries 10..7 of channel 14; the fifth lands in entry 6, buffer 146.
    for (int i = 0; i < 5; ++i) PlaySoundEffect(14, MakeSound(testsupport::NumberedName("c", i)), 512, 1);
    ASSERT_EQ(SoundNames[14][6], "\\snd\\c4");
    const plat::SoundHandle entrySound = SoundBuffers[146];
    ASSERT_NE(entrySound, 0);
    EXPECT_NE(entrySound, loopSound);
    EXPECT_TRUE(plat::IsSoundBufferPlaying(loopSound));

    // Switching the loop leaves the entry's sound alone, and reloading the entry leaves the loop.
    PlayLoopSound(MakeSound("sea") + ".qlw");
    EXPECT_TRUE(plat::SoundBufferExists(entrySound));
    const plat::SoundHandle seaLoop = LoopSoundBuffer;
    // Loads straight into the buffer by index, past the channel's name table, to replace the
    // entry's sound while the sea loop is playing.
    LoadSoundBuffer(146, "\\snd\\c0.qlw");
    EXPECT_TRUE(plat::IsSoundBufferPlaying(seaLoop));
}

TEST_F(SoundTest, ReleasingAtShutDownEmptiesEveryBufferAndTheLoop) {
    PlaySoundEffect(1, MakeSound("a"), 512, 1);
    PlaySoundEffect(15, MakeSound("b"), 512, 2);
    PlayLoopSound(MakeSound("c") + ".qlw");
    // The handles are copied before the release because the release sets the globals to 0, and the
    // old values are needed to ask whether the buffers still exist.
    const std::vector<plat::SoundHandle> held = {SoundBuffers[20], SoundBuffers[160], LoopSoundBuffer};
    ReleaseSoundBuffers();
    for (plat::SoundHandle h : held) EXPECT_FALSE(plat::SoundBufferExists(h)) << h;
    EXPECT_EQ(SoundBuffers[20], 0);
    EXPECT_EQ(LoopSoundBuffer, 0);
}

}  // namespace
