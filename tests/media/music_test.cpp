// Music: track requests, the two-channel cross-fade and the volume rule, checked on the exact calls
// the music player receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/music.h"
#include "persist/config.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

class MusicTest : public testsupport::GameFixture {
protected:
    // The player calls of one frame's fade steps.
    std::vector<std::string> Frame() {
        recorder().clear();
        RunMusicFades();
        std::vector<std::string> calls;
        for (const auto& c : recorder().calls()) calls.push_back(c.text);
        return calls;
    }
    // The volumes one channel receives over `frames` frames, and whether it was stopped.
    std::vector<int> Volumes(int channel, int frames, bool* stopped = nullptr, std::vector<int>* other = nullptr) {
        std::vector<int> volumes;
        const std::string mine = "MusicSetVolume " + std::to_string(channel) + " ";
        const std::string theirs = "MusicSetVolume " + std::to_string(3 - channel) + " ";
        if (stopped) *stopped = false;
        for (int f = 0; f < frames; ++f) {
            for (const std::string& c : Frame()) {
                if (c.starts_with(mine)) volumes.push_back(std::stoi(c.substr(mine.size())));
                if (other && c.starts_with(theirs)) other->push_back(std::stoi(c.substr(theirs.size())));
                if (stopped && c == "MusicStop " + std::to_string(channel)) *stopped = true;
            }
        }
        return volumes;
    }
};

TEST(MusicVolumeRule, LevelsMapOntoSixtySevenToOneHundred) {
    struct Case { int level, volume; } cases[] = {
        {0, 67}, {1, 67}, {20, 73}, {59, 86}, {60, 87}, {99, 100}, {100, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(MusicLevelToVolume(c.level), c.volume) << c.level;
}

TEST_F(MusicTest, TheFirstTrackStartsSilentOnChannelOneAndFadesInToTheSetting) {
    PlayMusic("field1");
    EXPECT_EQ(recorder().callsStartingWith("Music"),
              (std::vector<std::string>{"MusicOpen 1 \\data\\mus\\field1.ogg", "MusicSetVolume 1 0", "MusicLoop 1"}));
    EXPECT_EQ(MusicChannel, 1);

    // The first frame also touches the idle channel 2 once: its fade-out from level 0.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"MusicSetVolume 1 67", "MusicSetVolume 2 67", "MusicStop 2"}));
    EXPECT_EQ(MusicFadeB, 0);

    const std::vector<int> rest = Volumes(1, 80);
    ASSERT_EQ(rest.size(), 59u);   // 60 steps in all, V(0) .. V(59)
    EXPECT_EQ(rest.front(), 67);   // V(1)
    EXPECT_EQ(rest[58], 86);       // V(59)
    for (size_t i = 1; i < rest.size(); ++i) EXPECT_LE(rest[i - 1], rest[i]);
    EXPECT_EQ(MusicFadeA, 0);
    EXPECT_EQ(MusicLevelA, 60);
}

TEST_F(MusicTest, TheCurrentTrackAskedForAgainIsLeftAlone) {
    PlayMusic("field1");
    Frame();
    recorder().clear();
    PlayMusic("field1");   // while it is still fading in
    EXPECT_TRUE(recorder().calls().empty());
    EXPECT_EQ(MusicLevelA, 1);
    EXPECT_EQ(MusicFadeA, 1);
}

TEST_F(MusicTest, ANewTrackCrossFadesOntoTheIdleChannel) {
    PlayMusic("field1");
    Volumes(1, 60);
    recorder().clear();
    PlayMusic("town");
    EXPECT_EQ(recorder().callsStartingWith("Music"),
              (std::vector<std::string>{"MusicOpen 2 \\data\\mus\\town.ogg", "MusicSetVolume 2 0", "MusicLoop 2"}));
    EXPECT_EQ(MusicChannel, 2);

    bool stopped = false;
    std::vector<int> incoming;
    const std::vector<int> outgoing = Volumes(1, 60, &stopped, &incoming);
    // Channel 1 goes down from V(60) to V(1) in 60 frames and is then stopped.
    ASSERT_EQ(outgoing.size(), 60u);
    EXPECT_EQ(outgoing.front(), 87);
    EXPECT_EQ(outgoing.back(), 67);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(MusicFadeA, 0);
    // Channel 2 comes up over the same frames.
    ASSERT_EQ(incoming.size(), 60u);
    EXPECT_EQ(incoming.front(), 67);
    EXPECT_EQ(incoming.back(), 86);
    EXPECT_EQ(MusicFadeB, 0);
}

TEST_F(MusicTest, ARequestDuringACrossFadeSwapsTheChannelsAgain) {
    PlayMusic("a");
    Volumes(1, 60);
    PlayMusic("b");          // b fades in on channel 2, a fades out on channel 1
    Volumes(1, 20);
    ASSERT_EQ(MusicLevelB, 20);
    ASSERT_EQ(MusicLevelA, 40);

    recorder().clear();
    PlayMusic("c");          // c takes channel 1 from the start; b fades out from level 20
    EXPECT_EQ(recorder().callsStartingWith("Music"),
              (std::vector<std::string>{"MusicOpen 1 \\data\\mus\\c.ogg", "MusicSetVolume 1 0", "MusicLoop 1"}));
    EXPECT_EQ(MusicChannel, 1);
    EXPECT_EQ(MusicFadeA, 1);
    EXPECT_EQ(MusicFadeB, 2);

    bool stopped = false;
    const std::vector<int> fading = Volumes(2, 20, &stopped);
    ASSERT_EQ(fading.size(), 20u);
    EXPECT_EQ(fading.front(), 73);   // V(20)
    EXPECT_EQ(fading.back(), 67);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(MusicLevelA, 20);
}

TEST_F(MusicTest, TheSettingBoundsTheFadeInButNeverSilencesTheMusic) {
    MusicVolume = 0;
    PlayMusic("quiet");
    EXPECT_EQ(Volumes(1, 10), std::vector<int>{67});
    EXPECT_EQ(MusicFadeA, 0);

    ResetMusicState();
    MusicVolume = 100;
    PlayMusic("loud");
    const std::vector<int> volumes = Volumes(1, 150);
    ASSERT_EQ(volumes.size(), 100u);
    EXPECT_EQ(volumes.back(), 100);   // V(99)
}

TEST_F(MusicTest, StoppingAllMusicStopsBothChannelsAndEndsThePlayer) {
    PlayMusic("a");
    Frame();
    recorder().clear();
    StopAllMusic();
    EXPECT_EQ(recorder().callsStartingWith("Music"),
              (std::vector<std::string>{"MusicStop 1", "MusicStop 2", "MusicEnd"}));
    EXPECT_EQ(MusicFadeA, 0);
    EXPECT_EQ(MusicFadeB, 0);
    EXPECT_TRUE(Frame().empty());
}

}  // namespace
