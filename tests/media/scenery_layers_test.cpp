// The scenery kinds between the background and the actors: parallax backdrop, pulsing layers,
// wind-shrine backdrop, lamp glows, eruption and lava embers; the blend each pass leaves behind;
// and a layer picture that is missing for a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/random.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/field_foreground.h"
#include "media/particles.h"
#include "media/scenery_layers.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "persist/config.h"
#include "platform/display.h"
#include "scenery_fixture.h"

namespace {

using namespace game;

class Scenery : public scenerytest::SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        LoadLayers();
        recorder().clear();
    }
    void Kind(int kind) { CurrentScreen().sceneryKind = kind; }
    void SetAllHeights(int h) {
        for (auto& column : HeightGrid) column.fill(h);
    }
    // Index of the first recorded draw of a picture, or -1.
    int FirstDrawOf(int tag) {
        const auto& draws = recorder().draws();
        for (size_t i = 0; i < draws.size(); ++i) {
            if (draws[i].tag == tag) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(Scenery, ParallaxBackdropLiesBehindTheBackgroundAndMovesSlower) {
    Kind(3);
    struct Case { int column; float leaderX; const char* area; std::vector<float> xs; } cases[] = {
        {0, 580, "試験場", {374, -845, -462}},
        {2, 580, "試験場", {274, -645, -362}},
        {0, 580.5f, "試験場", {373.95f, -845.375f, -462.35f}},   // fractions are kept
        {0, 580, "荒地", {374}},                                   // a later map set: the far strip only
    };
    for (const auto& c : cases) {
        Screens[2][0] = Screens[0][0];
        CurrentScreenX = c.column;
        AreaName = c.area;
        ActorX[1] = c.leaderX;
        recorder().clear();
        DrawAreaBackground();
        const auto strips = DrawsOf(LayerTag(2));
        ASSERT_EQ(strips.size(), c.xs.size()) << c.column << " " << c.area;
        for (size_t i = 0; i < strips.size(); ++i) {
            EXPECT_FLOAT_EQ(strips[i].x, c.xs[i]) << c.column << " " << i;
            EXPECT_EQ(strips[i].y, 30.0f);
        }
        EXPECT_LT(FirstDrawOf(LayerTag(2)), FirstDrawOf(kAreaTargetATag));
    }
    // In the leader's darkness the backdrop keeps the plain tint while the background goes dark.
    WorldTint = 0x808080;
    StatusD[1] = 1;
    recorder().clear();
    DrawAreaBackground();
    EXPECT_EQ(DrawsOf(LayerTag(2)).at(0).colour, 0xFF808080u);
    EXPECT_EQ(DrawsOf(kAreaTargetATag).at(0).colour, 0xFF111111u);
}

TEST_F(Scenery, WidePulseSwingsBetweenItsLevelsAndClearsAreaExitEnds) {
    Kind(6);
    double low = 0, high = 0;
    for (int frame = 1; frame <= 184; ++frame) {
        DrawAreaBackground();
        if (frame == 4) {
            EXPECT_EQ(EffectPosX[1], 1.0);
        }
        if (frame == 76) {
            EXPECT_EQ(EffectPosY[1], 1.0);   // turned at 19
        }
        low = std::min(low, EffectPosX[1]);
        high = std::max(high, EffectPosX[1]);
    }
    EXPECT_EQ(low, -4.0);
    EXPECT_EQ(high, 19.0);
    EXPECT_EQ(EffectPosX[1], 0.0);   // one whole cycle
    EXPECT_EQ(EffectPosY[1], 0.0);

    EffectPosX[1] = 14;
    ActorX[1] = 420;   // camera 100
    struct Case { int left, right; std::vector<float> xs; } cases[] = {
        {0, 0, {-100, 156, 412, 668}}, {2, 0, {156, 412, 668}}, {0, 2, {-100, 156, 412}},
        {2, 2, {-100, 156, 412}}, {1, 1, {-100, 156, 412, 668}},
    };
    for (const auto& c : cases) {
        CurrentScreen().exitLeft = c.left;
        CurrentScreen().exitRight = c.right;
        recorder().clear();
        DrawAreaBackground();
        const auto tiles = DrawsOf(LayerTag(1));
        ASSERT_EQ(tiles.size(), c.xs.size()) << c.left << c.right;
        for (size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_EQ(tiles[i].x, c.xs[i]);
            EXPECT_EQ(tiles[i].y, 0.0f);
            EXPECT_EQ(tiles[i].src.left, 384);
            EXPECT_EQ(tiles[i].src.top, 110);
            EXPECT_EQ(tiles[i].src.right, 640);
            EXPECT_EQ(tiles[i].src.bottom, 300);
            EXPECT_EQ(tiles[i].colour, 0xFFFFFFFFu);   // level 14 and above: opaque
        }
    }
    // The leader's darkness stops the layer and its pulse.
    StatusD[1] = 1;
    const double level = EffectPosX[1];
    const int timer = EffectTimer[1];
    recorder().clear();
    DrawAreaBackground();
    EXPECT_TRUE(DrawsOf(LayerTag(1)).empty());
    EXPECT_EQ(EffectPosX[1], level);
    EXPECT_EQ(EffectTimer[1], timer);
}

TEST_F(Scenery, PulseOverlayStepsEverySixFramesAlsoInDarkness) {
    Kind(9);
    StatusD[1] = 1;
    ActorX[1] = 580.5f;   // pixel camera 260
    QuakeFrames = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        recorder().clear();
        DrawAreaBackground();
        EXPECT_EQ(EffectPosX[1], frame == 6 ? 1.0 : 0.0) << frame;
    }
    EffectPosX[1] = 7.4;   // drawn at the level rounded: 7
    recorder().clear();
    DrawAreaBackground();
    const auto overlay = DrawsOf(LayerTag(2));
    ASSERT_EQ(overlay.size(), 1u);
    EXPECT_TRUE(overlay[0].wholeTexture);
    EXPECT_EQ(overlay[0].x, -260.0f);
    EXPECT_EQ(overlay[0].colour, GetFadeColour(7) + 0xFFFFFFu);
}

TEST_F(Scenery, WindShrineBackdropByTimeOfDayAndFloor) {
    Kind(21);
    ActorX[1] = 580;   // camera 260
    WorldTint = 0x404040;
    struct Case { int time; uint32_t colour; } times[] = {
        {0, 0xFFFFFFFF}, {1, 0xFFFFFFFF}, {2, 0xFFFFBB77}, {3, 0xFF444488}, {4, 0xFFFFBB77}, {5, 0xFF000000},
    };
    for (const auto& c : times) {
        TimeOfDay = c.time;
        recorder().clear();
        DrawAreaBackground();
        const auto pieces = DrawsOf(LayerTag(1));
        ASSERT_EQ(pieces.size(), 4u) << c.time;
        EXPECT_FLOAT_EQ(pieces[0].x, -131);   // 103 - 0.9 x 260
        EXPECT_FLOAT_EQ(pieces[1].x, 474);
        EXPECT_EQ(pieces[0].colour, c.colour) << c.time;
        EXPECT_EQ(pieces[1].colour, c.colour) << c.time;
        EXPECT_EQ(pieces[2].x, -160.0f);
        EXPECT_EQ(pieces[3].x, 455.0f);
        EXPECT_EQ(pieces[2].colour, 0xFF404040u);   // the two near pieces take the world tint
    }
    TimeOfDay = 1;
    struct Floor { const char* area; int top, bottom; float y; } floors[] = {
        {"風神殿", 260, 360, 40}, {"風神殿2", 210, 310, 30}, {"風神殿3", 210, 260, 80},
    };
    for (const auto& f : floors) {
        AreaName = f.area;
        recorder().clear();
        DrawAreaBackground();
        const auto pieces = DrawsOf(LayerTag(1));
        ASSERT_EQ(pieces.size(), 6u) << f.area;
        for (int i : {2, 3}) {
            EXPECT_EQ(pieces[i].src.left, 190);
            EXPECT_EQ(pieces[i].src.top, f.top);
            EXPECT_EQ(pieces[i].src.bottom, f.bottom);
            EXPECT_EQ(pieces[i].y, f.y);
        }
        EXPECT_FLOAT_EQ(pieces[3].x, 466);   // 700 - 0.9 x 260
    }
    // Darkness hides the backdrop.
    StatusD[1] = 1;
    recorder().clear();
    DrawAreaBackground();
    EXPECT_TRUE(DrawsOf(LayerTag(1)).empty());
}

TEST_F(Scenery, LampGlowsRiseAddedOntoTheSceneAndOpenExitsHideSome) {
    Kind(24);
    // Right after the start every small glow sits at (0, 0); without a restart it rises.
    base::ScriptRandom(std::vector<float>(11, 0.5f));
    DrawAreaBackground();
    auto glows = DrawsOf(100);
    ASSERT_EQ(glows.size(), 18u);   // ten small, eight large: every edge closed
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(glows[i].x, 0.0f);
        EXPECT_EQ(glows[i].y, -1.0f);
        EXPECT_EQ(glows[i].scaleX, 1.8f);
        EXPECT_EQ(glows[i].colour, 0x33AAAACDu);
        EXPECT_EQ(glows[i].blend, plat::Blend::Additive);
    }
    const float largeX[] = {135, 780, 135, 780, -20, 950, 450, 450};
    const float largeY[] = {85, 85, 365, 365, 270, 270, 85, 365};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(glows[10 + i].x, largeX[i]) << i;
        EXPECT_EQ(glows[10 + i].y, largeY[i]) << i;
        EXPECT_EQ(glows[10 + i].scaleX, 3.0f);
        EXPECT_EQ(glows[10 + i].colour, 0x22AAAACCu);   // int(0.5 x 2) is 1
        EXPECT_EQ(glows[10 + i].src.left, 480);
        EXPECT_EQ(glows[10 + i].src.top, 192);
        EXPECT_EQ(glows[10 + i].blend, plat::Blend::Additive);
    }
    EXPECT_EQ(DestBlend, plat::Blend::Normal);

    // A restart puts glow (1, 1) back near its lamp.
    base::ScriptRandom({0.0f, 0.5f, 0.5f});
    ActorX[1] = 420;   // camera 100
    recorder().clear();
    DrawAreaBackground();
    EXPECT_EQ(LampGlowAge[1][1], 0);
    EXPECT_EQ(LampGlowX[1][1], 173);
    EXPECT_EQ(LampGlowY[1][1], 21);
    EXPECT_EQ(DrawsOf(100).at(0).x, 73.0f);

    // All four edges open: the small glows of groups 1 and 2 and the four corner glows only.
    ScreenRecord& screen = CurrentScreen();
    screen.exitLeft = screen.exitRight = screen.exitUp = screen.exitDown = 1;
    recorder().clear();
    DrawAreaBackground();
    glows = DrawsOf(100);
    EXPECT_EQ(glows.size(), 8u);
}

TEST_F(Scenery, EruptionFlamesOnLavaBlastsShakeAndTheGlowPulses) {
    Kind(25);
    // No lava cell: no flames in 31 frames.
    for (int frame = 1; frame <= 31; ++frame) DrawAreaBackground();
    EXPECT_EQ(ReadsOf("data\\stk\\ef\\PRL7honoo1.qlp"), 0);
    // With lava, the next flame starts on the chosen cell.
    SetAllHeights(-20);
    for (int frame = 32; frame <= 61; ++frame) DrawAreaBackground();
    base::ScriptRandom({0.5f, 0.5f});
    DrawAreaBackground();   // frame 62
    EXPECT_EQ(ReadsOf("data\\stk\\ef\\PRL7honoo1.qlp"), 1);
    EXPECT_EQ(EmitterDepth[1], 500);
    EXPECT_EQ(Emitters[1].originX, 520.0);   // cell (52, 22)
    EXPECT_EQ(Emitters[1].originY, 220.0);

    // The blast after frame 101 starts near the leader and shakes the screen.
    ActorX[1] = 500;
    for (int frame = 63; frame <= 100; ++frame) DrawAreaBackground();
    EXPECT_EQ(ReadsOf("data\\stk\\ef\\PRRhhunka.qlp"), 0);
    base::ScriptRandom({0.5f, 0.0f, 0.5f});
    DrawAreaBackground();   // frame 101
    EXPECT_EQ(ReadsOf("data\\stk\\ef\\PRRhhunka.qlp"), 1);
    EXPECT_EQ(QuakeFrames, 5);
    EXPECT_EQ(EffectTimer[2], 20);
    // The blast's emitter: 500 - 150 across, 10 x (5 + 45) deep.
    EXPECT_TRUE(std::any_of(Emitters.begin() + 1, Emitters.end(), [](const EmitterRecord& e) {
        return e.state != 0 && e.originX == 350.0 && e.originY == 500.0;
    }));
}

TEST_F(Scenery, EruptionGlowCopiesAndBlendState) {
    Kind(25);
    BandScrollA = -40;
    recorder().clear();
    DrawAreaBackground();
    auto glow = DrawsOf(LayerTag(2));
    ASSERT_EQ(glow.size(), 2u);
    EXPECT_EQ(BandScrollA, 0.0f);
    EXPECT_EQ(glow[0].x, 0.0f);
    EXPECT_EQ(glow[0].y, 150.0f);
    EXPECT_EQ(glow[1].x, 512.0f);
    EXPECT_EQ(glow[0].scaleY, 1.2f);
    EXPECT_EQ(glow[0].src.left, 120);
    EXPECT_EQ(glow[0].src.bottom, 399);
    EXPECT_EQ(glow[0].colour, 0xFF888888u);
    EXPECT_EQ(glow[0].blend, plat::Blend::Additive);
    EXPECT_EQ(DestBlend, plat::Blend::Normal);
    // Phase 6 is the brightest; an open upper edge adds a third copy.
    EffectTimer[3] = 10;
    EffectTimer[4] = 5;
    CurrentScreen().exitUp = 1;
    recorder().clear();
    DrawAreaBackground();
    glow = DrawsOf(LayerTag(2));
    ASSERT_EQ(glow.size(), 3u);
    EXPECT_EQ(glow[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(glow[2].x, 200.0f);
    EXPECT_EQ(glow[2].y, 10.0f);
    // Darkness: flames and blasts go on, the glow does not, and the blend is normal afterwards.
    StatusD[1] = 1;
    recorder().clear();
    DrawAreaBackground();
    EXPECT_TRUE(DrawsOf(LayerTag(2)).empty());
    EXPECT_EQ(DestBlend, plat::Blend::Normal);
    // The lowest effect level has no eruption at all.
    EffectLevel = 2;
    const int timer = EffectTimer[1];
    DrawAreaBackground();
    EXPECT_EQ(EffectTimer[1], timer);
}

TEST_F(Scenery, LavaEmbersStartTwoCellsEverySevenFramesWithoutShaking) {
    Kind(26);
    SetAllHeights(-5);
    for (int frame = 1; frame <= 7; ++frame) DrawAreaBackground();
    EXPECT_EQ(ReadsOf("data\\stk\\ef\\PRL7honoo1.qlp"), 1);
    EXPECT_EQ(ReadsOf("data\\stk\\ef\\PRRhhunka3.qlp"), 1);
    for (int frame = 8; frame <= 101; ++frame) DrawAreaBackground();
    EXPECT_EQ(ReadsOf("data\\stk\\ef\\PRRhhunka2.qlp"), 1);
    EXPECT_EQ(QuakeFrames, 0);
    EXPECT_EQ(ReadsOf("data\\stk\\ef\\PRL7honoo1.qlp"), 14);   // frames 7, 14, ..., 98
}

// A layer pass ends in the normal blend: a translucent picture drawn next is blended over the
// scene, not drawn opaque and not added.
TEST_F(Scenery, TheDrawAfterALayerPassIsBlendedNormally) {
    std::vector<uint32_t> half(16 * 16, 0x80FFFFFFu);
    StoreTexture(150, plat::CreateTextureFromPixels(16, 16, half));
    for (int kind : {24, 25}) {
        Kind(kind);
        RunFrames(1, [] {
            DrawAreaBackground();
            DrawTexture(150, 300, 92, 0xFFFFFFFFu);
        });
        const std::vector<uint32_t> pixels = plat::ReadBackBufferPixels();
        ASSERT_EQ(pixels.size(), 640u * 480u);
        const uint32_t p = pixels[100 * 640 + 308];
        // Background 0x304050 under half white: about 0x98A0A8.
        const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
                  b = static_cast<int>(p & 0xFF);
        EXPECT_NEAR(r, 0x98, 8) << kind;
        EXPECT_NEAR(g, 0xA0, 8) << kind;
        EXPECT_NEAR(b, 0xA8, 8) << kind;
    }
}

TEST_F(Scenery, AMissingLayerPictureLeavesTheLayerEmptyForThatScreen) {
    // Screen 1 names a layer picture the kit does not have, screen 2 names none.
    for (int column : {1, 2}) {
        Screens[column][0] = Screens[0][0];
        Screens[column][0].sceneryKind = 25;
        Screens[column][0].layers[2] = column == 1 ? "nothing.png" : "";
    }
    Actors[12].state = 2;
    MoveSpeedX[12] = 50;
    MoveSpeedY[12] = 50;
    for (int column : {1, 2}) {
        CurrentScreenX = column;
        ASSERT_NO_THROW(ScreenLoadGraphics());
        EXPECT_EQ(ScreenLayerPicture(2), 0) << column;
        EXPECT_NE(ScreenLayerPicture(1), 0) << column;
        recorder().clear();
        ASSERT_NO_THROW(DrawAreaBackground());
        ASSERT_NO_THROW(DrawAreaObject(12));
        EXPECT_TRUE(DrawsOf(LayerTag(2)).empty()) << column;   // not the earlier screen's picture
        EXPECT_EQ(DrawsOf(kAreaTargetATag).size(), 1u);         // the rest of the screen is drawn
    }
    // Back on a screen whose picture loads, the layer shows again.
    CurrentScreenX = 0;
    ScreenLoadGraphics();
    EXPECT_NE(ScreenLayerPicture(2), 0);
}

}  // namespace
