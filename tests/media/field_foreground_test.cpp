// The field's foreground pass: the front layer, the level-up banners, drifting clouds and haze,
// rain, sun glare, the boss notice, and the props the actor pass draws in depth order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "base/random.h"
#include "field/level_up.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/field_foreground.h"
#include "media/textures.h"
#include "media/tint.h"
#include "media/weather.h"
#include "party/actors.h"
#include "persist/config.h"
#include "scenery_fixture.h"
#include "shell/main_loop.h"
#include "support/drawn_pixels.h"

namespace {

using namespace game;

class Foreground : public scenerytest::SceneryTest {};

TEST_F(Foreground, LevelUpBannerRisesFourPixelsAFrameForSeventySixFrames) {
    ActorX[1] = 400;
    ActorY[1] = 300;
    CameraX = 100;
    LevelUpState = 1;
    LevelUpTextY = 0;
    std::vector<plat::RecordedDraw> banners;
    for (int frame = 0; frame < 100; ++frame) {
        recorder().clear();
        DrawAreaForeground();
        for (const auto& d : DrawsOf(60)) banners.push_back(d);
    }
    ASSERT_EQ(banners.size(), 76u);
    EXPECT_EQ(LevelUpState, 0);
    for (size_t i = 0; i < banners.size(); ++i) {
        const auto& b = banners[i];
        EXPECT_EQ(b.src.left, 60);
        EXPECT_EQ(b.src.top, 32);
        EXPECT_EQ(b.src.right, 128);
        EXPECT_EQ(b.src.bottom, 48);
        EXPECT_EQ(b.scaleX, 2.0f);
        EXPECT_EQ(b.scaleY, 2.0f);
        EXPECT_EQ(b.colour, 0xFFFFFFFFu);
        EXPECT_EQ(b.x, 240.0f);                                         // 400 - 100 - 60
        EXPECT_EQ(b.y, 300.0f - 4.0f * static_cast<float>(i + 1)) << i;  // first 296, last -4
    }
}

TEST_F(Foreground, CompanionBannerAndTheFirstFrameAfterAnEntry) {
    ActorX[4] = 700;
    ActorY[4] = 250;
    CompanionLevelUpState = 1;
    CompanionLevelUpTextY = -40;
    // The first frame after a screen entry draws nothing and the banner waits.
    ScreenEntryFrame = 1;
    recorder().clear();
    DrawAreaForeground();
    EXPECT_TRUE(recorder().draws().empty());
    EXPECT_EQ(CompanionLevelUpTextY, -40);
    ScreenEntryFrame = 0;
    DrawAreaForeground();
    const auto banners = DrawsOf(60);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].x, 640.0f);
    EXPECT_EQ(banners[0].y, 206.0f);   // -44 + 250
    EXPECT_EQ(CompanionLevelUpState, 1);
}

TEST_F(Foreground, FrontLayerFollowsTheCameraAndTheZoom) {
    struct Case { int zoom, shakeX, shakeY, darkness; float pixel; float x, y, scale; uint32_t colour; } cases[] = {
        {0, 0, 0, 0, 260, -260, 0, 1.0f, 0xFFFFFFFF},
        {0, 5, -3, 0, 100, -95, -3, 1.0f, 0xFFFFFFFF},
        {-1, 0, 0, 0, 384, -472, -120, 1.2f, 0xFFFFFFFF},   // int(-422.4) - 50
        {-1, 7, 2, 0, 10, -54, -118, 1.2f, 0xFFFFFFFF},     // int(7 - 11) - 50
        {0, 0, 0, 1, 0, 0, 0, 1.0f, 0xFF111111},
    };
    for (const auto& c : cases) {
        CurrentScreen().foregroundZoom = c.zoom;
        QuakeOffsetX = c.shakeX;
        QuakeOffsetY = c.shakeY;
        StatusD[1] = c.darkness;
        CameraPixelX = c.pixel;
        recorder().clear();
        DrawAreaForeground();
        const auto front = DrawsOf(kAreaTargetCTag);
        ASSERT_EQ(front.size(), 1u);
        EXPECT_EQ(front[0].x, c.x) << c.zoom << " " << c.pixel;
        EXPECT_EQ(front[0].y, c.y) << c.zoom << " " << c.pixel;
        EXPECT_EQ(front[0].scaleX, c.scale);
        EXPECT_EQ(front[0].scaleY, c.scale);
        EXPECT_EQ(front[0].colour, c.colour);
    }
}

// The kit's rain drop is a streak over the whole cut, and a heavy-rain streak, drifting left as it
// falls, slants the way it moves: its lowest drawn pixels lie left of its highest.
TEST_F(Foreground, HeavyRainStreaksSlantTheWayTheDropsDrift) {
    const testsupport::KitPicture sheet = testsupport::ReadKitPicture("data\\qlcg\\ef2\\normal1.qas");
    ASSERT_GT(sheet.width, 0);
    for (int y = 32; y < 64; ++y) {
        EXPECT_TRUE(sheet.Seen(465, y)) << y;
        EXPECT_TRUE(sheet.Seen(466, y)) << y;
    }
    CurrentScreen().lightMode = 1;
    WeatherKind = 2;
    EffectLevel = 2;
    recorder().clear();
    DrawAreaForeground();
    const auto drops = DrawsOf(100);
    ASSERT_FALSE(drops.empty());
    for (const auto& d : drops) {
        const auto pixels = testsupport::Footprint(d, [&](int x, int y) { return sheet.Seen(x, y); });
        ASSERT_FALSE(pixels.empty());
        const auto top = *std::min_element(pixels.begin(), pixels.end(), [](auto a, auto b) { return a.second < b.second; });
        const auto bottom = *std::max_element(pixels.begin(), pixels.end(), [](auto a, auto b) { return a.second < b.second; });
        EXPECT_GT(bottom.second - top.second, 80);   // stretched three times down
        EXPECT_LT(bottom.first, top.first - 10);      // and slanted down to the left
    }
}

TEST_F(Foreground, BossNoticeShowsWhileItsTimerIsShort) {
    CurrentScreen().bossFight = 1;
    BossBannerTimer = 118;
    DrawAreaForeground();
    DrawAreaForeground();
    DrawAreaForeground();
    EXPECT_EQ(BossBannerTimer, 120);   // advanced by the notice twice, then no longer drawn
}

TEST_F(Foreground, RainFallsInStreaksAndStandsStillInAPause) {
    CurrentScreen().lightMode = 1;
    struct Case { int kind, effectLevel; size_t streaks; float rotation; int width; } cases[] = {
        {1, 2, 8, 0.0f, 1}, {1, 0, 8, 0.0f, 1}, {2, 0, 18, 6.1f, 2}, {2, 2, 9, 6.1f, 2},
    };
    for (const auto& c : cases) {
        WeatherKind = c.kind;
        EffectLevel = c.effectLevel;
        recorder().clear();
        DrawAreaForeground();
        const auto drops = DrawsOf(100);
        ASSERT_EQ(drops.size(), c.streaks) << c.kind << " " << c.effectLevel;
        for (const auto& d : drops) {
            EXPECT_EQ(d.src.left, 465);
            EXPECT_EQ(d.src.right, 465 + c.width);
            EXPECT_EQ(d.src.top, 32);
            EXPECT_EQ(d.src.bottom, 64);
            EXPECT_EQ(d.scaleY, 3.0f);
            EXPECT_EQ(d.rotation, c.rotation);
            EXPECT_EQ(d.colour, 0xAACCCCCCu);
        }
        EXPECT_TRUE(DrawsOf(19).empty());   // weather replaces the sun
    }
    // Heavy rain: a drop falls its speed plus 66 and drifts 4 pixels left each frame.
    WeatherKind = 2;
    EffectPosX[3] = 200;
    EffectPosY[3] = 0;
    EffectTimer[3] = 10;
    DrawWeather();
    EXPECT_EQ(EffectPosX[3], 196.0);
    EXPECT_EQ(EffectPosY[3], 76.0);
    // A drop at 300 or below restarts above the view.
    base::ScriptRandom({0.5f, 0.5f, 0.25f});
    EffectPosY[2] = 290;
    EffectTimer[2] = 0;
    DrawWeather();
    EXPECT_EQ(EffectPosX[2], 316.0);   // 320 - 4
    EXPECT_EQ(EffectPosY[2], -125.0);
    EXPECT_EQ(EffectTimer[2], 10);
    // During a pause the drops hold still and are drawn upright.
    FieldSubState = 1;
    const double x = EffectPosX[4], y = EffectPosY[4];
    recorder().clear();
    DrawWeather();
    EXPECT_EQ(EffectPosX[4], x);
    EXPECT_EQ(EffectPosY[4], y);
    for (const auto& d : DrawsOf(100)) EXPECT_EQ(d.rotation, 0.0f);
}

TEST_F(Foreground, AWeatherKindBeyondTheDropTableStaysInsideIt) {
    WeatherKind = 50;   // scripts set the kind from a script line
    EffectLevel = 2;
    recorder().clear();
    ASSERT_NO_THROW(DrawWeather());
    EXPECT_EQ(DrawsOf(100).size(), 19u);   // drops 2..20
}

TEST_F(Foreground, SunGlareByDayAdditiveAndRestored) {
    CurrentScreen().lightMode = 1;
    WeatherKind = 0;
    CameraX = 100;
    base::ScriptRandom({0.5f});   // the second pair
    recorder().clear();
    DrawAreaForeground();
    const auto sun = DrawsOf(19);
    ASSERT_EQ(sun.size(), 1u);
    EXPECT_EQ(sun[0].x, 524.0f);
    EXPECT_EQ(sun[0].y, 20.0f);
    EXPECT_EQ(sun[0].colour, 0x88FFFFFFu);
    EXPECT_EQ(sun[0].blend, plat::Blend::Additive);
    const auto flares = DrawsOf(101);
    ASSERT_EQ(flares.size(), 5u);
    struct Flare { int left, top; float scale, x, y; } expected[] = {
        {0, 0, 0.75f, 470, 30}, {128, 0, 1.0f, 380, 60}, {0, 128, 0.8f, 330, 90},
        {128, 0, 1.2f, 208, 120}, {0, 128, 2.0f, -60, 180},
    };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(flares[i].src.left, expected[i].left) << i;
        EXPECT_EQ(flares[i].src.top, expected[i].top) << i;
        EXPECT_EQ(flares[i].scaleX, expected[i].scale) << i;
        EXPECT_EQ(flares[i].x, expected[i].x) << i;
        EXPECT_EQ(flares[i].y, expected[i].y) << i;
        EXPECT_EQ(flares[i].colour, 0x16FFFFFFu);
        EXPECT_EQ(flares[i].blend, plat::Blend::Additive);
    }
    EXPECT_EQ(DestBlend, plat::Blend::Normal);
    // At night, or at the lowest effect level, there is no glare.
    for (auto [time, level] : {std::pair{3, 0}, std::pair{1, 2}}) {
        TimeOfDay = time;
        EffectLevel = level;
        recorder().clear();
        DrawAreaForeground();
        EXPECT_TRUE(DrawsOf(19).empty()) << time << " " << level;
    }
}

TEST_F(Foreground, CloudsAndHazeCrossTheView) {
    FillBackdropSlot();
    CurrentScreen().sceneryKind = 7;
    // Cloud 1 starts: chance, start y, speed, half. Clouds 2 and 3 stay idle.
    base::ScriptRandom({0.0f, 0.5f, 0.0f, 0.9f, 0.5f, 0.5f});
    recorder().clear();
    DrawAreaForeground();
    EXPECT_TRUE(DrawsOf(14).empty());   // a new cloud is first drawn on the next frame
    EXPECT_EQ(EffectActive[1], 1);
    EXPECT_EQ(EffectPosX[1], 640.0);
    EXPECT_EQ(EffectPosY[1], 175.0);   // 225 - 50
    EXPECT_EQ(EffectTimer[1], 8);
    EXPECT_EQ(EffectHalf[1], 1);
    base::SeedRandom(3);
    recorder().clear();
    DrawAreaForeground();
    auto clouds = DrawsOf(14);
    ASSERT_GE(clouds.size(), 1u);
    EXPECT_EQ(clouds[0].x, 631.0f);
    EXPECT_EQ(clouds[0].y, 175.0f);
    EXPECT_EQ(clouds[0].src.top, 256);
    EXPECT_EQ(clouds[0].src.bottom, 512);
    EXPECT_EQ(clouds[0].colour, 0xCCBBAA77u);
    // A cloud past -520 is drawn once more, then it is idle.
    EffectPosX[1] = -515;
    EffectActive[2] = 0;
    EffectActive[3] = 0;
    TimeOfDay = 3;
    base::ScriptRandom({0.9f, 0.9f});
    recorder().clear();
    DrawAreaForeground();
    clouds = DrawsOf(14);
    ASSERT_EQ(clouds.size(), 1u);
    EXPECT_EQ(clouds[0].x, -524.0f);
    EXPECT_EQ(clouds[0].colour, 0xCC666666u);
    EXPECT_EQ(EffectActive[1], 0);

    // Haze on kinds 2 and 27: the world tint at 0x88; nothing at the lowest effect level.
    for (int kind : {2, 27, 40}) {
        CurrentScreen().sceneryKind = kind;
        EffectActive[1] = 0;
        EffectActive[3] = 0;
        EffectActive[2] = 1;
        EffectPosX[2] = 300;
        EffectTimer[2] = 2;
        WorldTint = 0x405060;
        recorder().clear();
        DrawAreaForeground();
        clouds = DrawsOf(14);
        ASSERT_EQ(clouds.size(), 1u) << kind;
        EXPECT_EQ(clouds[0].x, 297.0f);
        EXPECT_EQ(clouds[0].colour, 0x88405060u);
    }
    EffectLevel = 2;
    const double x = EffectPosX[2];
    recorder().clear();
    DrawAreaForeground();
    EXPECT_TRUE(DrawsOf(14).empty());
    EXPECT_EQ(EffectPosX[2], x);
}

class Props : public scenerytest::SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        LoadLayers();
        ScreenRecord& screen = CurrentScreen();
        Actors[12].state = 2;
        ActorX[12] = 500.7f;
        MoveTargetX[12] = 10.5f;   // halves to even
        MoveTargetY[12] = 20;
        MoveSpeedX[12] = 111.5f;
        MoveSpeedY[12] = 60;
        screen.propY[2] = 150;
        recorder().clear();
    }
};

TEST_F(Props, PropsDrawFromTheirLayerAtTheCameraAndShake) {
    CameraX = 100;
    QuakeOffsetX = -3;
    QuakeOffsetY = 4;
    DrawAreaObject(12);
    auto drawn = DrawsOf(LayerTag(2));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, 397.0f);   // int(500.7 - 100 - 3)
    EXPECT_EQ(drawn[0].y, 154.0f);
    EXPECT_EQ(drawn[0].src.left, 10);
    EXPECT_EQ(drawn[0].src.top, 20);
    EXPECT_EQ(drawn[0].src.right, 112);
    EXPECT_EQ(drawn[0].src.bottom, 60);
    EXPECT_EQ(drawn[0].colour, 0xFFFFFFFFu);
    // In the leader's darkness the props go dark too; skipped frames draw nothing.
    StatusD[1] = 1;
    recorder().clear();
    DrawAreaObject(12);
    EXPECT_EQ(DrawsOf(LayerTag(2)).at(0).colour, 0xFF111111u);
    FrameSkip = -1;
    FrameSkipPhase = 0;
    recorder().clear();
    DrawAreaObject(12);
    EXPECT_TRUE(recorder().draws().empty());
}

TEST_F(Props, SlotsAndSheetsOutsideTheirRangesAreErrors) {
    for (int slot : {9, 16, -1}) EXPECT_THROW(DrawAreaObject(slot), base::GameError) << slot;
    Actors[13].state = 5;
    EXPECT_THROW(DrawAreaObject(13), base::GameError);
    Actors[13].state = 0;   // sheet 0 is a valid entry that holds no picture
    EXPECT_NO_THROW(DrawAreaObject(13));
}

}  // namespace
