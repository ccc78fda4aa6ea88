// The field's background pass: the camera over the 1024-pixel screen, the screen shake, the
// composed background, the band layers, half-rate drawing, the leader's darkness and the start
// of pending level-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/random.h"
#include "field/level_up.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "scenery_fixture.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

// Each DrawAreaBackground call is one frame: it places the camera from the leader's x, advances
// the shake and the band scroll, starts pending level-ups and draws. The tests set the globals it
// reads, call it, then check the globals it wrote and the recorded draws, picked out by tag.
class Background : public scenerytest::SceneryTest {
protected:
    std::vector<plat::RecordedDraw> BackgroundDraws() { return DrawsOf(kAreaTargetATag); }
};

TEST_F(Background, CameraFollowsTheLeaderAcrossTheScreen) {
    // The camera is the leader's x less 320, half the 640-pixel view, kept within 0 and 384 (1024
    // - 640): 580 gives 260, while 900 would give 580 and is held at 384. The last three cases
    // show halves rounded to the even pixel: 0.5 to 0, 1.5 to 2, 2.5 to 2.
    struct Case { float leaderX; double camera; float pixel; } cases[] = {
        {100, 0, 0}, {320, 0, 0}, {580, 260, 260}, {704, 384, 384}, {900, 384, 384}, {-50, 0, 0},
        {320.5f, 0.5, 0}, {321.5f, 1.5, 2}, {322.5f, 2.5, 2},
    };
    for (const auto& c : cases) {
        ActorX[1] = c.leaderX;
        CameraY = 7;
        recorder().clear();
        DrawAreaBackground();
        EXPECT_DOUBLE_EQ(CameraX, c.camera) << c.leaderX;
        EXPECT_EQ(CameraPixelX, c.pixel) << c.leaderX;
        EXPECT_EQ(CameraY, 0) << c.leaderX;
        // The background is drawn whole at the rounded camera position, opaque in the world tint.
        const auto drawn = BackgroundDraws();
        ASSERT_EQ(drawn.size(), 1u) << c.leaderX;
        EXPECT_EQ(drawn[0].x, -c.pixel) << c.leaderX;
        EXPECT_EQ(drawn[0].y, 0.0f);
        EXPECT_TRUE(drawn[0].wholeTexture);
        EXPECT_EQ(drawn[0].colour, 0xFFFFFFFFu);
    }
    // Walking across the whole screen, the view scrolls from 0 to 384 and never further.
    double last = -1;
    for (int x = 0; x <= 1024; x += 8) {
        ActorX[1] = static_cast<float>(x);
        DrawAreaBackground();
        EXPECT_GE(CameraX, last);
        EXPECT_GE(CameraX, 0.0);
        EXPECT_LE(CameraX, 384.0);
        last = CameraX;
    }
    EXPECT_EQ(last, 384.0);
}

TEST_F(Background, ShakeMovesTheBackgroundThenComesToRest) {
    ActorX[1] = 580;   // camera 260
    // The count drops by one a drawn frame and the shake ends when it reaches 1: from 10, eight
    // frames leave 2, and the ninth clears both the count and the offsets.
    QuakeFrames = 10;
    base::SeedRandom(7);
    std::vector<std::pair<int, int>> offsets;
    for (int frame = 0; frame < 9; ++frame) {
        recorder().clear();
        DrawAreaBackground();
        const auto drawn = BackgroundDraws();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].x, static_cast<float>(QuakeOffsetX - 260)) << frame;
        EXPECT_EQ(drawn[0].y, static_cast<float>(QuakeOffsetY)) << frame;
        offsets.emplace_back(QuakeOffsetX, QuakeOffsetY);
    }
    // Eight shaken frames within -15..14 and -10..9, then the ninth at rest with the count gone.
    int moved = 0;
    for (int f = 0; f < 8; ++f) {
        EXPECT_GE(offsets[f].first, -15);
        EXPECT_LE(offsets[f].first, 14);
        EXPECT_GE(offsets[f].second, -10);
        EXPECT_LE(offsets[f].second, 9);
        moved += offsets[f] != std::make_pair(0, 0);
    }
    EXPECT_GT(moved, 0);
    EXPECT_EQ(offsets[8], std::make_pair(0, 0));
    EXPECT_EQ(QuakeFrames, 0);

    // The ends of the offset ranges, drawn x first.
    base::ScriptRandom({0.0f, 0.0f, 0.9999f, 0.9999f});
    QuakeFrames = 4;
    DrawAreaBackground();
    EXPECT_EQ(QuakeOffsetX, -15);
    EXPECT_EQ(QuakeOffsetY, -10);
    DrawAreaBackground();
    // 0.9999 of a range 30 wide is 29.997, which less 15 is 14.997 and loses its fraction to give
    // 14; for y, 19.998 less 10 gives 9.
    EXPECT_EQ(QuakeOffsetX, 14);
    EXPECT_EQ(QuakeOffsetY, 9);
}

TEST_F(Background, ShortShakesShowNothingAndFrozenShakesHold) {
    for (int count : {1, 2}) {
        QuakeFrames = count;
        DrawAreaBackground();
        EXPECT_EQ(QuakeFrames, 0) << count;
        EXPECT_EQ(QuakeOffsetX, 0) << count;
        EXPECT_EQ(QuakeOffsetY, 0) << count;
    }
    base::ScriptRandom({0.9f, 0.9f});
    QuakeFrames = 6;
    DrawAreaBackground();
    const int x = QuakeOffsetX, y = QuakeOffsetY;
    // This is 0.9 * 30 - 15. It must not be 0, or a shake that came to rest would look the same as
    // one held still.
    ASSERT_EQ(x, 12);
    FreezeFlag = 1;
    // Equal offsets could also come from new random numbers, so the draw count is compared to show
    // that a frozen frame takes none.
    const int64_t draws = base::RandomDrawCount();
    for (int i = 0; i < 3; ++i) DrawAreaBackground();
    EXPECT_EQ(QuakeFrames, 5);
    EXPECT_EQ(QuakeOffsetX, x);
    EXPECT_EQ(QuakeOffsetY, y);
    EXPECT_EQ(base::RandomDrawCount(), draws);
    FreezeFlag = 0;
    DrawAreaBackground();
    EXPECT_EQ(QuakeFrames, 4);
}

TEST_F(Background, SkippedHalfRateFramesAdvanceNothing) {
    FillBackdropSlot();
    CurrentScreen().sceneryKind = 4;
    // With a period of 1, layer A moves a pixel every drawn frame, so BandScrollA counts drawn
    // frames just as QuakeFrames does: after six frames, three of them drawn, they are -3 and 7.
    CurrentScreen().layerScrollPeriod = 1;
    FrameSkip = -1;
    ActorX[1] = 900;
    QuakeFrames = 10;
    int drawn = 0;
    for (int frame = 0; frame < 6; ++frame) {
        FrameSkipPhase = frame % 2;
        recorder().clear();
        DrawAreaBackground();
        if (FrameSkipPhase == 0) {
            EXPECT_TRUE(recorder().draws().empty()) << frame;
        } else {
            ++drawn;
            EXPECT_EQ(CameraX, 384.0);
        }
        EXPECT_EQ(QuakeFrames, 10 - drawn) << frame;
        EXPECT_EQ(BandScrollA, -static_cast<float>(drawn)) << frame;
    }
    // Before the first drawn frame the camera had not moved.
    ResetFieldBackgroundState();
    FrameSkipPhase = 0;
    DrawAreaBackground();
    // The leader still stands at 900, which a drawn frame would turn into 384.
    EXPECT_EQ(CameraX, 0.0);
}

TEST_F(Background, BandLayersScrollAndWrap) {
    FillBackdropSlot();
    ScreenRecord& screen = CurrentScreen();
    screen.sceneryKind = 4;
    screen.layerScrollPeriod = 3;
    screen.layerRowA = 100;
    screen.layerRowB = 300;
    WorldTint2 = 0x123456;
    ActorX[1] = 400;   // camera 80
    for (int frame = 1; frame <= 6; ++frame) {
        recorder().clear();
        DrawAreaBackground();
        // Layer A steps once per period and B once per two, in whole steps: at frame 5, A is at -1
        // and B still at 0.
        EXPECT_EQ(BandScrollA, -static_cast<float>(frame / 3)) << frame;
        EXPECT_EQ(BandScrollB, -static_cast<float>(frame / 6)) << frame;
    }
    // Frame 6: layer A at -2, layer B at -1; five tiles each in two rows, B ten pixels higher.
    const auto bands = DrawsOf(14);
    ASSERT_EQ(bands.size(), 20u);
    for (int i = 0; i < 5; ++i) {
        // Draws 0 to 9 are layer A and 10 to 19 layer B, each tile's upper row before its lower.
        // Tile 0 of A lies at -2 - 80 = -82 and tile 4 at 942.
        EXPECT_EQ(bands[2 * i].x, static_cast<float>(-2 + 256 * i - 80)) << i;
        EXPECT_EQ(bands[2 * i].y, 100.0f);
        EXPECT_EQ(bands[2 * i + 1].y, 300.0f);
        EXPECT_EQ(bands[10 + 2 * i].x, static_cast<float>(-1 + 256 * i - 80)) << i;
        EXPECT_EQ(bands[10 + 2 * i].y, 90.0f);
        EXPECT_EQ(bands[10 + 2 * i + 1].y, 290.0f);
    }
    for (const auto& d : bands) EXPECT_EQ(d.colour, 0x44123456u);

    // Layer A wraps from -255 back to 0 (768 drawn frames at this period); the dense kind draws at 0x66.
    screen.sceneryKind = 5;
    // The six frames before were a whole number of steps for both layers, so A steps again on
    // frames 3 and 6 and B on frame 6. A goes from -254 to -255, then to 0 in place of -256, one
    // full tile width; B goes from -100 to -101.
    BandScrollA = -254;
    BandScrollB = -100;
    for (int frame = 1; frame <= 6; ++frame) {
        DrawAreaBackground();
        if (frame == 3) {
            EXPECT_EQ(BandScrollA, -255.0f);
        }
    }
    EXPECT_EQ(BandScrollA, 0.0f);
    EXPECT_EQ(BandScrollB, -101.0f);
    recorder().clear();
    DrawAreaBackground();
    EXPECT_EQ(DrawsOf(14).at(0).colour, 0x66123456u);
}

TEST_F(Background, BandsNeedEffectsAndLightAndTheirKind) {
    FillBackdropSlot();
    // Bands need kind 4 or 5, an effect level below 2 and no darkness, and each row without bands
    // breaks one of these. Darkness also turns the background's tint from white to 0xFF111111.
    struct Case { int kind, effectLevel, darkness; size_t bands; uint32_t background; } cases[] = {
        {4, 0, 0, 20, 0xFFFFFFFF}, {5, 1, 0, 20, 0xFFFFFFFF}, {4, 2, 0, 0, 0xFFFFFFFF},
        {4, 0, 1, 0, 0xFF111111}, {3, 0, 0, 0, 0xFFFFFFFF}, {6, 0, 0, 0, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        CurrentScreen().sceneryKind = c.kind;
        EffectLevel = c.effectLevel;
        StatusD[1] = c.darkness;
        recorder().clear();
        DrawAreaBackground();
        EXPECT_EQ(DrawsOf(14).size(), c.bands) << c.kind << " " << c.effectLevel;
        EXPECT_EQ(BackgroundDraws().at(0).colour, c.background) << c.kind;
    }
}

TEST_F(Background, PendingLevelUpsStartOnlyWhenTheCharacterIdles) {
    CurrentCharacter = 1;
    CompanionKind = 1;
    Characters[1].level = 3;
    Companions[1].level = 2;
    struct Case { const char* state; int companionState; bool leaderRises, companionRises; } cases[] = {
        {"", 1, true, true}, {"ID", 2, true, false}, {"ATK1", 1, false, true}, {"JUMP", 5, false, false},
    };
    for (const auto& c : cases) {
        // 2 means waiting and 1 started. Both are armed again for each case, because a start in
        // one case would otherwise carry over.
        LevelUpState = 2;
        CompanionLevelUpState = 2;
        PlayerState = c.state;
        Actors[4].state = c.companionState;
        // Levels are read anew because they build up over the cases: the leader goes from 3 to 4
        // to 5, then stays.
        const int leaderLevel = Characters[1].level;
        const int companionLevel = Companions[1].level;
        DrawAreaBackground();
        EXPECT_EQ(LevelUpState, c.leaderRises ? 1 : 2) << c.state;
        EXPECT_EQ(Characters[1].level, leaderLevel + (c.leaderRises ? 1 : 0)) << c.state;
        EXPECT_EQ(CompanionLevelUpState, c.companionRises ? 1 : 2) << c.state;
        EXPECT_EQ(Companions[1].level, companionLevel + (c.companionRises ? 1 : 0)) << c.state;
    }
    // A skipped frame of half-rate drawing does not start it.
    LevelUpState = 2;
    // The leader is idle, so the skipped frame is the only thing holding the level-up back.
    PlayerState = "";
    FrameSkip = -1;
    FrameSkipPhase = 0;
    DrawAreaBackground();
    EXPECT_EQ(LevelUpState, 2);
}

}  // namespace
