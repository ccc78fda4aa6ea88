// The configuration screen, through the real main loop with scripted keys and joystick.
#include <gtest/gtest.h>

#include <cstdint>

#include <array>
#include <optional>

#include "media/music.h"
#include "media/sound.h"
#include "media/textures.h"
#include "persist/config.h"
#include "platform/files.h"
#include "shell/config_screen.h"
#include "shell/input.h"
#include "shell/title.h"
#include "front_end_fixture.h"

namespace {

using namespace game;
using namespace frontend;

class ConfigScreen : public FrontEnd {
protected:
    // From the title into the configuration screen, every key released.
    void StartAtConfig() {
        StartAtTitle();
        while (TitleRow != kTitleRowConfig) Tap(kVkDown);
        Pass({kVkEnter});
        ASSERT_EQ(GameState, kStateConfig);
        Passes(10);   // the arrow's swell from the title's confirm dies down
    }
    void GoToRow(int row) {
        while (ConfigRow != row) Tap(kVkDown);
    }
    // The band of the labels panel drawn as a value at screen y in the last pass: its source top.
    std::optional<int> ValueBandAt(int y) {
        for (const auto& d : recorder().draws()) {
            if (d.tag == kPanelTargetDTag && d.target == 0 && d.x == 280 && d.y == y) return d.src.top;
        }
        return std::nullopt;
    }
    // The settings as the configuration file holds them.
    struct Stored {
        int32_t music, effect, voice;
        int frameSkip, level, attack, charge, guard, jump, menu, difficulty, toggle9, awakening, instant;
    };
    Stored ReadBack() {
        const auto held = Stored{MusicVolume, EffectVolume, VoiceVolume, FrameSkip, EffectLevel, JoyButtonAttack,
                                 JoyButtonCharge, JoyButtonGuard, JoyButtonJump, JoyButtonMenu, Difficulty,
                                 ConfigToggle9, AwakeningKind, InstantItemUse};
        ResetConfigState();
        LoadConfig();
        const Stored s{MusicVolume, EffectVolume, VoiceVolume, FrameSkip, EffectLevel, JoyButtonAttack,
                       JoyButtonCharge, JoyButtonGuard, JoyButtonJump, JoyButtonMenu, Difficulty,
                       ConfigToggle9, AwakeningKind, InstantItemUse};
        MusicVolume = held.music;
        EffectVolume = held.effect;
        VoiceVolume = held.voice;
        FrameSkip = held.frameSkip;
        EffectLevel = held.level;
        JoyButtonAttack = held.attack;
        JoyButtonCharge = held.charge;
        JoyButtonGuard = held.guard;
        JoyButtonJump = held.jump;
        JoyButtonMenu = held.menu;
        Difficulty = held.difficulty;
        ConfigToggle9 = held.toggle9;
        AwakeningKind = held.awakening;
        InstantItemUse = held.instant;
        return s;
    }
    void PressButton(int button) {
        plat::JoystickState pad;
        if (button >= 0) pad.buttons[static_cast<size_t>(button)] = 1;
        plat::SetScriptedJoystick(pad);
        Pass();
        plat::SetScriptedJoystick(plat::JoystickState{});
        Pass();
    }
};

TEST_F(ConfigScreen, EveryRowChangesItsSettingAndTheFileHoldsWhatTheScreenShows) {
    StartAtConfig();
    // Defaults: music 60, effects -4000, voices -1000, level 0, no half-rate, difficulty 1,
    // guard cancel off, awakening 4, instant use 0.
    struct Step { int row; int key; } steps[] = {
        {2, kVkLeft},  {2, kVkLeft},                 // music 40
        {3, kVkRight},                               // effects -3000
        {4, kVkLeft},  {4, kVkLeft},                 // voices -3000
        {5, kVkLeft},                                // level wraps to 2
        {6, kVkRight},                               // half-rate on
        {8, kVkRight}, {8, kVkRight}, {8, kVkRight}, // difficulty 1 -> 2 -> 3 -> 0
        {9, kVkLeft},                                // guard cancel on
        {10, kVkRight},                              // awakening 4 wraps to 0
        {11, kVkRight},                              // instant use on
    };
    for (const Step& s : steps) {
        GoToRow(s.row);
        Tap(s.key);
    }
    EXPECT_EQ(MusicVolume, 40);
    EXPECT_EQ(EffectVolume, -3000);
    EXPECT_EQ(VoiceVolume, -3000);
    EXPECT_EQ(EffectLevel, 2);
    EXPECT_EQ(FrameSkip, -1);
    EXPECT_EQ(Difficulty, 0);
    EXPECT_EQ(ConfigToggle9, -1);
    EXPECT_EQ(AwakeningKind, 0);
    EXPECT_EQ(InstantItemUse, 1);
    // Half-rate drawing is on: a drawn frame shows the values.
    recorder().clear();
    Passes(2);
    EXPECT_EQ(ValueBandAt(160), 32 + 16 * 2);   // effect level 2
    EXPECT_EQ(ValueBandAt(190), 96);            // half-rate on
    EXPECT_EQ(ValueBandAt(290), 128);           // difficulty 0
    EXPECT_EQ(ValueBandAt(320), 192);           // guard cancel on
    EXPECT_EQ(ValueBandAt(350), 224);           // awakening 0
    EXPECT_EQ(ValueBandAt(380), 320);           // instant use on
    // Bars: music 40 fills to 88, effects and voices -3000 to 155.
    std::vector<int> fills;
    for (const auto& d : DrawsOf(16)) {
        if (d.src.top == 100) fills.push_back(d.src.right);
    }
    ASSERT_GE(fills.size(), 3u);
    EXPECT_EQ(std::vector<int>(fills.end() - 3, fills.end()), (std::vector<int>{88, 155, 155}));

    GoToRow(1);
    Pass({kVkEnter});
    EXPECT_EQ(GameState, kStateTitle);
    const Stored s = ReadBack();
    EXPECT_EQ(s.music, 40);
    EXPECT_EQ(s.effect, -3000);
    EXPECT_EQ(s.voice, -3000);
    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(s.frameSkip, -1);
    EXPECT_EQ(s.difficulty, 0);
    EXPECT_EQ(s.toggle9, -1);
    EXPECT_EQ(s.awakening, 0);
    EXPECT_EQ(s.instant, 1);
    EXPECT_EQ((std::array<int, 5>{s.attack, s.charge, s.guard, s.jump, s.menu}), (std::array<int, 5>{3, 5, 0, 2, 1}));
}

TEST_F(ConfigScreen, ValuesStopOrWrapAtTheirEnds) {
    StartAtConfig();
    struct Case { int row; int key; int times; int32_t* value; int32_t start; int32_t expected; } cases[] = {
        {2, kVkRight, 6, &MusicVolume, 60, 100},
        {2, kVkLeft, 12, &MusicVolume, 60, 0},
        {3, kVkRight, 6, &EffectVolume, -4000, 0},
        {3, kVkLeft, 8, &EffectVolume, -4000, -10000},
        {4, kVkRight, 3, &VoiceVolume, -1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        *c.value = c.start;
        GoToRow(c.row);
        for (int k = 0; k < c.times; ++k) Tap(c.key);
        EXPECT_EQ(*c.value, c.expected);
    }
    // Music at 100 and Right: stays 100, and the playing channel is set to full again.
    MusicVolume = 100;
    GoToRow(2);
    recorder().clear();
    Tap(kVkRight);
    EXPECT_EQ(MusicVolume, 100);
    EXPECT_EQ(recorder().callsStartingWith("MusicSetVolume " + std::to_string(MusicChannel) + " 100").size(), 1u);
    // Effects at 0 and Right: the feedback is asked for one step too loud, which the sound layer
    // refuses, and the value stays 0.
    EffectVolume = 0;
    GoToRow(3);
    recorder().clear();
    Tap(kVkRight);
    EXPECT_EQ(EffectVolume, 0);
    EXPECT_EQ(SoundPlays(), 0);
    // Instant use -1 from the file: one toggle gives 0, the next 1.
    InstantItemUse = -1;
    GoToRow(11);
    Tap(kVkRight);
    EXPECT_EQ(InstantItemUse, 0);
    Tap(kVkLeft);
    EXPECT_EQ(InstantItemUse, 1);
}

// A damaged file can hold any 32-bit volume: stepping and drawing such a value stays in range
// (the sanitizer build turns any overflow into a failure).
TEST_F(ConfigScreen, VolumesAtTheEndsOfThirtyTwoBitsStepBackIntoRange) {
    StartAtConfig();
    struct Case { int row; int key; int32_t* value; int32_t start; int32_t expected; } cases[] = {
        {2, kVkRight, &MusicVolume, INT32_MAX, 100},
        {2, kVkLeft, &MusicVolume, INT32_MIN, 0},
        {3, kVkRight, &EffectVolume, INT32_MAX, 0},
        {3, kVkLeft, &EffectVolume, INT32_MIN, -10000},
        {4, kVkRight, &VoiceVolume, INT32_MAX, 0},
        {4, kVkLeft, &VoiceVolume, INT32_MIN, -10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        GoToRow(c.row);
        *c.value = c.start;
        Passes(2);   // the screen draws the bars of the extreme value
        Tap(c.key);
        EXPECT_EQ(*c.value, c.expected);
    }
    EXPECT_EQ(QuitRequest, 0);
}

TEST_F(ConfigScreen, AHeldValueKeyChangesOnceThenEveryElevenFrames) {
    StartAtConfig();
    GoToRow(8);
    Difficulty = 0;
    struct Check { int afterFrames; int difficulty; } checks[] = {{1, 3}, {11, 3}, {12, 2}, {22, 2}, {23, 1}};
    int held = 0;
    for (const Check& c : checks) {
        while (held < c.afterFrames) {
            Pass({kVkLeft});
            ++held;
        }
        EXPECT_EQ(Difficulty, c.difficulty) << c.afterFrames;
    }
}

TEST_F(ConfigScreen, RowsWrapAndTheArrowFollowsTheRow) {
    StartAtConfig();
    struct Case { int key; int row; float y; } cases[] = {
        {kVkUp, 11, 388}, {kVkUp, 10, 358}, {kVkDown, 11, 388}, {kVkDown, 1, 50}, {kVkDown, 2, 80},
    };
    for (const Case& c : cases) {
        Tap(c.key);
        EXPECT_EQ(ConfigRow, c.row);
        recorder().clear();
        Pass();
        const auto arrows = CursorDraws();
        ASSERT_FALSE(arrows.empty());
        EXPECT_EQ(arrows[0], std::make_pair(120.0f, c.y)) << c.row;
    }
    // Confirm on other rows does nothing.
    Pass({kVkEnter});
    EXPECT_EQ(GameState, kStateConfig);
}

class ConfigJoystick : public ConfigScreen {
protected:
    void SetUp() override {
        ConfigScreen::SetUp();
        plat::SetScriptedJoystick(plat::JoystickState{});   // a pad is attached
    }
};

TEST_F(ConfigJoystick, CapturedButtonsMoveADuplicateToAFreeNumber) {
    struct Case { std::array<int, 6> before; int edit; int press; std::array<int, 6> after; } cases[] = {
        // The pressed button is held by the jump entry: it gets the highest free one of 0..4.
        {{0, 3, 5, 0, 2, 1}, 1, 2, {0, 2, 5, 0, 4, 1}},
        {{0, 3, 5, 0, 2, 1}, 2, 7, {0, 3, 7, 0, 2, 1}},   // no conflict
        {{0, 3, 5, 0, 2, 1}, 5, 0, {0, 3, 5, 4, 2, 0}},
        // Buttons 10 and 11 take part like any other number: no two actions share one.
        {{0, 3, 5, 0, 2, 11}, 1, 11, {0, 11, 5, 0, 2, 4}},
        {{0, 10, 5, 0, 2, 1}, 3, 5, {0, 10, 4, 5, 2, 1}},
        {{0, 3, 10, 0, 2, 1}, 4, 10, {0, 3, 4, 0, 10, 1}},
        // Duplicates already in the file are all resolved.
        {{0, 3, 3, 3, 2, 1}, 1, 3, {0, 3, 0, 4, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edit " << c.edit << " press " << c.press);
        JoyButtonAttack = c.before[1];
        JoyButtonCharge = c.before[2];
        JoyButtonGuard = c.before[3];
        JoyButtonJump = c.before[4];
        JoyButtonMenu = c.before[5];
        StartAtConfig();
        ASSERT_EQ(NoJoystick, 0);
        GoToRow(kConfigRowButtons);
        EXPECT_EQ(ButtonEditIndex, 1);   // arriving on the row edits the first entry
        while (ButtonEditIndex != c.edit) Tap(kVkRight);
        PressButton(c.press);
        EXPECT_EQ(ButtonList, (std::array<int, 11>{0, c.after[1], c.after[2], c.after[3], c.after[4], c.after[5]}));
        // The settings change only on leaving, and the file then holds them.
        EXPECT_EQ(JoyButtonAttack, c.before[1]);
        GoToRow(1);
        Pass({kVkEnter});
        EXPECT_EQ(GameState, kStateTitle);
        EXPECT_EQ((std::array<int, 5>{JoyButtonAttack, JoyButtonCharge, JoyButtonGuard, JoyButtonJump, JoyButtonMenu}),
                  (std::array<int, 5>{c.after[1], c.after[2], c.after[3], c.after[4], c.after[5]}));
        const Stored s = ReadBack();
        EXPECT_EQ((std::array<int, 5>{s.attack, s.charge, s.guard, s.jump, s.menu}),
                  (std::array<int, 5>{c.after[1], c.after[2], c.after[3], c.after[4], c.after[5]}));
        EndAndResetGame();
        plat::SetScriptedJoystick(plat::JoystickState{});
    }
}

TEST_F(ConfigJoystick, TheEditorShowsButtonNumbersFromOneAndItsMarker) {
    StartAtConfig();
    GoToRow(kConfigRowButtons);
    Tap(kVkRight);
    Tap(kVkRight);   // entry 3
    recorder().clear();
    Pass();
    // The marker over the edited entry.
    const auto marks = CursorDraws();
    EXPECT_EQ(marks.size(), 2u);   // the row arrow and the marker
    // The numbers: default (3, 5, 0, 2, 1) shown as 4, 6, 1, 3, 2 with the wide digits.
    EXPECT_EQ(ButtonEditIndex, 3);
    EXPECT_TRUE(MatchesGolden("config_buttons"));
}

TEST_F(ConfigScreen, FromTheMenuItReturnsToTheMenuWithTheScreensTints) {
    StartAtConfig();
    ConfigReturnTo = kConfigReturnToMenu;
    Pass({kVkEnter});
    EXPECT_EQ(GameState, kStateMainMenu);
    EXPECT_GT(FadeFrames, 0);
    EXPECT_EQ(FadeFromColor, 0x000000);
}

}  // namespace
