// The heads-up display: its bars and their rounding, the boss bar, the title banner and the
// labels, the running combo and the charge sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/hit_checks.h"
#include "field/screen_entry.h"
#include "media/device.h"
#include "media/sound.h"
#include "monsters/spawning.h"
#include "party/leader_status.h"
#include "field_test_support.h"
#include "shell/hud.h"
#include "shell/main_loop.h"

namespace {

using fieldframetest::FieldFrameTest;
using fieldframetest::SourceIs;
using namespace game;

constexpr uint32_t kYellow = 0xFFFFFF00u, kRed = 0xFFFF0000u;

class Hud : public FieldFrameTest {};

TEST_F(Hud, HitPointStripIsRoundedHalfToEvenAndRedWhileFlashing) {
    struct Case { int hp, maxHp, flash, width; uint32_t colour; } cases[] = {
        {37, 80, 0, 92, kYellow},    // 92.5 rounds down to the even 92
        {37, 80, 1, 92, kRed},
        {75, 400, 0, 38, kYellow},   // 37.5 rounds up to the even 38
        {80, 80, 3, 200, kRed},      // full, flashing
        {1, 3, 0, 67, kYellow},
        {0, 80, 0, 0, kYellow},
        {5, 0, 0, 0, kYellow},       // no maximum: an empty bar, not a division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp << " flash " << c.flash);
        recorder().clear();
        Actors[1].hp = c.hp;
        Actors[1].maxHp = c.maxHp;
        FlashCountdown = c.flash;
        DrawHud();
        const plat::RecordedDraw strip = OneDrawAt(16, 70, 10);
        EXPECT_TRUE(SourceIs(strip, 20, 100, 20 + c.width, 116)) << strip.src.right;
        EXPECT_EQ(strip.colour, c.colour);
    }
}

TEST_F(Hud, GuardChargeAndAwakeningBars) {
    Actors[1].guardMax = 300;
    GuardGauge[1] = 150;
    ChargeLevel = 130;   // above chargeMax x 40 = 120: shown as 120
    AwakeGauge = 45;
    DrawHud();
    EXPECT_TRUE(SourceIs(OneDrawAt(16, 68, 41), 20, 101, 120, 105));
    EXPECT_EQ(OneDrawAt(16, 68, 41).colour, 0xFF00AA00u);
    EXPECT_TRUE(SourceIs(OneDrawAt(16, 68, 27), 20, 101, 140, 105));
    EXPECT_TRUE(SourceIs(OneDrawAt(16, 121, 55), 20, 100, 65, 116));
    EXPECT_EQ(OneDrawAt(16, 121, 55).colour, kRed);

    // Awake: the time left out of 1000, in orange.
    recorder().clear();
    AwakeActive = 1;
    AwakeGauge = 625;   // 62.5 -> 62
    DrawHud();
    EXPECT_TRUE(SourceIs(OneDrawAt(16, 121, 55), 20, 100, 82, 116));
    EXPECT_EQ(OneDrawAt(16, 121, 55).colour, 0xFFFF6622u);
}

TEST_F(Hud, ChargeBarBlinksOnEvenFramesOfItsFlash) {
    ChargeLevel = 10;
    ChargeFlashTimer = 4;
    std::vector<uint32_t> colours;
    for (int i = 0; i < 5; ++i) {
        recorder().clear();
        DrawHud();
        colours.push_back(OneDrawAt(16, 68, 27).colour);
    }
    // 4 -> 3 white, 3 -> 2 blink, 2 -> 1 white, 1 -> 0 blink, then white.
    EXPECT_EQ(colours, (std::vector<uint32_t>{0xFFFFFFFFu, 0xFFFF5555u, 0xFFFFFFFFu, 0xFFFF5555u, 0xFFFFFFFFu}));
}

TEST_F(Hud, BossBarStaysFullOverTheFirstHalfAndEmptiesTowardTheRight) {
    struct Case { int hp, width; } cases[] = {
        {1000, 200}, {600, 200}, {500, 200}, {499, 200}, {250, 100}, {1, 0}, {0, 0},
    };
    BossPhase = 1;
    BossIcon = IconCell{3, 11};   // an off-diagonal cell: column and row each count
    Actors[5].state = 1;
    Actors[5].maxHp = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        recorder().clear();
        Actors[5].hp = c.hp;
        DrawHud();
        const plat::RecordedDraw bar = OneDrawAt(16, static_cast<float>(598 - c.width), 39);
        EXPECT_TRUE(SourceIs(bar, 20, 100, 20 + c.width, 116));
        EXPECT_EQ(bar.colour, kYellow);
        const plat::RecordedDraw frame = OneDrawAt(16, 601, 35);
        EXPECT_TRUE(SourceIs(frame, 20, 10, 226, 25));
        EXPECT_EQ(frame.scaleX, -1.0f);
        EXPECT_TRUE(SourceIs(OneDrawAt(63, 600, 25), 96, 352, 128, 384));
    }
    // No bar outside a boss fight, for an empty slot 5, or a body that cannot be hit.
    struct Off { int phase, state, maxHp; } offs[] = {{0, 1, 1000}, {1, 0, 1000}, {1, 1, 0}};
    for (const Off& o : offs) {
        recorder().clear();
        BossPhase = o.phase;
        Actors[5].state = o.state;
        Actors[5].maxHp = o.maxHp;
        DrawHud();
        EXPECT_TRUE(DrawsAt(16, 601, 35).empty()) << o.phase << " " << o.state << " " << o.maxHp;
    }
}

TEST_F(Hud, FaceStatusIconsAndTechniqueSegments) {
    CurrentCharacter = 7;
    Characters[7].chargeMax = 3;
    CharacterFlags[2] = 1;
    PoisonFlag[1] = 1;
    StatusB[1] = 1;
    DrawHud();
    EXPECT_TRUE(SourceIs(OneDrawAt(63, 10, 25), 0, 96, 32, 128));
    EXPECT_TRUE(SourceIs(OneDrawAt(64, 0, 9), 160, 16, 176, 32));     // poison
    EXPECT_TRUE(SourceIs(OneDrawAt(64, 32, 9), 112, 16, 128, 32));    // status B
    EXPECT_TRUE(DrawsAt(64, 16, 9).empty());                           // no status A
    EXPECT_TRUE(SourceIs(OneDrawAt(16, 47, 0), 0, 4, 250, 80));       // the gauge panel
    const plat::RecordedDraw spent = OneDrawAt(16, 107, 25);
    EXPECT_TRUE(SourceIs(spent, 60, 29, 101, 36));
    EXPECT_EQ(spent.colour, 0xFF888888u);
    // Slots above the charge cap are locked.
    EXPECT_TRUE(SourceIs(OneDrawAt(16, 188, 25), 141, 29, 181, 36));
    EXPECT_TRUE(SourceIs(OneDrawAt(16, 228, 25), 181, 29, 221, 36));
    EXPECT_EQ(OneDrawAt(16, 228, 25).colour, 0xFF332255u);
    EXPECT_TRUE(DrawsAt(16, 148, 25).empty());

    // A leader id without a face draws none.
    recorder().clear();
    CurrentCharacter = 9;
    DrawHud();
    EXPECT_TRUE(DrawsAt(63, 10, 25).empty());
}

TEST_F(Hud, TheTitleBannerSlidesAndFadesThenTheAreaLabelsShow) {
    CreateTextFont();
    ASSERT_TRUE(TextFont);
    AreaLabelCell = {40, 208};
    FloorLabelCell = {64, 224};
    ScreenTitle = "試験場A";
    TitleBannerTimer = kTitleBannerFrames;

    DrawHud();   // the first banner frame uses 149
    EXPECT_EQ(TitleBannerTimer, 149);
    EXPECT_EQ(recorder().callsStartingWith("Text "),
              (std::vector<std::string>{"Text 14 434  試験場A ", "Text 29 430  試験場A "}));
    EXPECT_TRUE(SourceIs(OneDrawAt(60, 0, 470), 0, 109, 200, 112));
    EXPECT_TRUE(DrawsAt(60, 15, 456).empty());   // no area label under the banner

    while (TitleBannerTimer > 1) DrawHud();
    recorder().clear();
    DrawHud();   // the last banner frame: timer 0
    EXPECT_EQ(recorder().callsStartingWith("Text "),
              (std::vector<std::string>{"Text -35 434  試験場A ", "Text -45 430  試験場A "}));
    EXPECT_EQ(TextRect.left, -45);

    recorder().clear();
    DrawHud();
    EXPECT_TRUE(recorder().callsStartingWith("Text ").empty());
    EXPECT_TRUE(SourceIs(OneDrawAt(60, 15, 456), 40, 208, 79, 224));   // width 39 on row 208
    EXPECT_TRUE(SourceIs(OneDrawAt(60, 95, 456), 64, 224, 95, 240));

    // Other rows: an 79-pixel area label and the wide floor label.
    recorder().clear();
    AreaLabelCell = {0, 192};
    FloorLabelCell = {128, 240};
    DrawHud();
    EXPECT_TRUE(SourceIs(OneDrawAt(60, 15, 456), 0, 192, 79, 208));
    EXPECT_TRUE(SourceIs(OneDrawAt(60, 95, 456), 128, 240, 191, 256));

    // No label row at all: nothing of it.
    recorder().clear();
    AreaLabelCell = {0, 0};
    DrawHud();
    EXPECT_TRUE(DrawsAt(60, 0, 470).empty());
}

TEST_F(Hud, TheRunningComboPopsInOverNineFramesThenStays) {
    ComboShown = 3;
    ComboHits[3] = 7;
    ComboDamage[3] = 250;
    ComboTimer = 300;
    std::vector<float> scales;
    for (int frame = 0; frame < 11; ++frame) {
        recorder().clear();
        DrawHud();
        // The hit count's digits: slot 60 drawn at y 426 shifted up by 8 per pop step.
        float scale = 0;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag == 60 && d.x < 450 && d.y <= 426 && d.y > 300) scale = d.scaleX;
        }
        scales.push_back(scale);
    }
    EXPECT_EQ(scales, (std::vector<float>{9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1}));
    EXPECT_EQ(ComboTimer, 289);
    EXPECT_EQ(ComboShown, 3);

    ComboTimer = 1;
    DrawHud();
    EXPECT_EQ(ComboShown, 0);   // the combo display ends with its timer
}

// The charge sound names played on channel 1 since the recorder was cleared, by frame.
class HudCharge : public Hud {
protected:
    // Raises the charge by `step` per frame until it passes `until`, drawing the display each frame;
    // returns "level:sound" for each frame on which a sound started.
    std::vector<std::string> Charge(float step, float until) {
        std::vector<std::string> played;
        ChargeLevel = 0;
        for (float level = step; level <= until; level += step) {
            ChargeLevel = level;
            const size_t before = recorder().callsStartingWith("SoundPlay ").size();
            DrawHud();
            const std::vector<std::string> plays = recorder().callsStartingWith("SoundPlay ");
            if (plays.size() > before) {
                // "SoundPlay <handle> once": the channel-1 entry holding that buffer names the sound.
                const std::string handle = plays.back().substr(10, plays.back().find(' ', 10) - 10);
                std::string name = "?";
                for (int k = 1; k <= kSoundEntriesPerChannel; ++k) {
                    if (std::to_string(SoundBuffers[static_cast<size_t>(10 + k)]) == handle) {
                        name = SoundNames[1][static_cast<size_t>(k)];
                    }
                }
                played.push_back(std::to_string(static_cast<int>(level)) + ":" + name.substr(name.rfind('\\') + 1));
            }
            if (ChargeLevel == 0 && level > 1) {
                played.push_back("reset at " + std::to_string(static_cast<int>(level)));
                break;
            }
        }
        return played;
    }
};

TEST_F(HudCharge, EachThresholdSoundsOnceAndTheChargeEndsAtItsCap) {
    ASSERT_TRUE(InitDirectSound());
    Characters[1].chargeMax = 3;
    EXPECT_EQ(Charge(1.0f, 400), (std::vector<std::string>{"40:flash4", "80:flash4", "120:flash4", "reset at 160"}));
    recorder().clear();
    EXPECT_EQ(Charge(1.0f, 40), (std::vector<std::string>{"40:flash4"}));
    EXPECT_EQ(ChargeFlashTimer, 15);

    // At half speed each threshold is still met on exactly one frame.
    recorder().clear();
    EXPECT_EQ(Charge(0.5f, 400), (std::vector<std::string>{"40:flash4", "80:flash4", "120:flash4", "reset at 160"}));
}

TEST_F(HudCharge, HigherCapsReachTheLaterSounds) {
    ASSERT_TRUE(InitDirectSound());
    struct Case { int chargeMax; std::vector<std::string> played; } cases[] = {
        {4, {"40:flash4", "80:flash4", "120:flash4", "160:flash3", "reset at 200"}},
        {5, {"40:flash4", "80:flash4", "120:flash4", "160:flash3", "200:flash2", "reset at 240"}},
        {7, {"40:flash4", "80:flash4", "120:flash4", "160:flash3", "200:flash2", "reset at 300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chargeMax);
        Characters[1].chargeMax = c.chargeMax;
        EXPECT_EQ(Charge(1.0f, 400), c.played);
    }
}

}  // namespace
