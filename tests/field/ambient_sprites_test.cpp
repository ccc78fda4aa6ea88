// Drifting ambient sprites (entry, drift, flap sequence, leaving the area, the conditions that
// stop them) and the flickering light shaft.
#include "field/ambient_sprites.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/random.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/field_foreground.h"
#include "media/textures.h"
#include "media/tint.h"
#include "persist/config.h"
#include "media/scenery_fixture.h"

namespace {

using namespace game;

class Drifts : public scenerytest::SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        LoadLayers();
        CurrentScreen().sceneryKind = 8;
        recorder().clear();
    }
    // Only sprite 1 is in play: the others are kept out of the random draws by being busy far
    // to the right, where they drift without ever leaving during a test.
    void KeepOthersAway() {
        for (size_t i = 2; i <= 5; ++i) {
            DriftActive[i] = 1;
            DriftX[i] = 1.0e7;
            DriftSpeed[i] = 10;
        }
    }
};

TEST_F(Drifts, ASpriteEntersAtTheRightEdgeAndDriftsLeftAndUp) {
    // Sprite 1 enters: chance, y, speed. Sprites 2..5 stay free.
    base::ScriptRandom({0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f});
    DrawDriftingSprites();
    EXPECT_TRUE(recorder().draws().empty());   // first moved and drawn on the next frame
    EXPECT_EQ(DriftActive[1], 1);
    EXPECT_EQ(DriftX[1], 1024.0);
    EXPECT_EQ(DriftY[1], 300.0);
    EXPECT_EQ(DriftSpeed[1], 10);

    KeepOthersAway();
    CameraX = 100.5;
    WorldTint = 0x203040;
    base::ScriptRandom({0.5f});   // no flap
    DrawDriftingSprites();
    const auto drawn = DrawsOf(LayerTag(2));
    ASSERT_GE(drawn.size(), 1u);
    EXPECT_EQ(DriftX[1], 1013.0);   // 11 left
    EXPECT_EQ(DriftY[1], 298.0);    // 2 up
    EXPECT_EQ(drawn[0].x, 912.5f);  // the fraction is kept
    EXPECT_EQ(drawn[0].y, 308.0f);  // gliding cell: 10 lower
    EXPECT_EQ(drawn[0].src.left, 300);
    EXPECT_EQ(drawn[0].src.top, 150);
    EXPECT_EQ(drawn[0].src.right, 400);
    EXPECT_EQ(drawn[0].src.bottom, 250);
    EXPECT_EQ(drawn[0].colour, 0xFF203040u);
}

TEST_F(Drifts, TheFlapRunsThroughItsCellsAndEndsGliding) {
    DriftActive[1] = 1;
    DriftX[1] = 900;
    DriftY[1] = 300;
    DriftSpeed[1] = 10;
    KeepOthersAway();
    // int(0.03 x 40) is 1: the flap starts; later draws must not restart it while it runs.
    base::ScriptRandom({0.03f});
    std::vector<int> lefts;
    std::vector<float> lifts;
    for (int frame = 0; frame < 18; ++frame) {
        recorder().clear();
        DrawDriftingSprites();
        const auto drawn = DrawsOf(LayerTag(2));
        ASSERT_FALSE(drawn.empty());
        lefts.push_back(drawn[0].src.left);
        lifts.push_back(drawn[0].y - static_cast<float>(DriftY[1]));
        if (DriftFlap[1] == 0 && frame > 0) break;
    }
    // Step 1 for 2 frames, steps 2..5 for 3 each, then the gliding cell.
    const std::vector<int> expected = {200, 200, 300, 300, 300, 400, 400, 400, 500, 500, 500, 400, 400, 400, 300};
    EXPECT_EQ(lefts, expected);
    EXPECT_EQ(lifts.front(), 0.0f);
    EXPECT_EQ(lifts[5], 20.0f);
    EXPECT_EQ(lifts.back(), 10.0f);
}

TEST_F(Drifts, ASpriteLeavingTheAreaIsDrawnOnceMore) {
    DriftActive[1] = 1;
    DriftX[1] = -195;
    DriftSpeed[1] = 10;
    KeepOthersAway();
    base::ScriptRandom({0.5f});
    DrawDriftingSprites();
    const auto drawn = DrawsOf(LayerTag(2));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].x, -206.0f);
    EXPECT_EQ(DriftActive[1], 0);
}

TEST_F(Drifts, NothingMovesAtNightOrAtTheLowestEffectLevel) {
    DriftActive[1] = 1;
    DriftX[1] = 500;
    for (auto [time, level] : {std::pair{3, 0}, std::pair{1, 2}}) {
        TimeOfDay = time;
        EffectLevel = level;
        const int64_t draws = base::RandomDrawCount();
        recorder().clear();
        DrawDriftingSprites();
        EXPECT_TRUE(recorder().draws().empty());
        EXPECT_EQ(DriftX[1], 500.0);
        EXPECT_EQ(base::RandomDrawCount(), draws);
    }
    // The foreground pass runs them on screens of kind 8 only.
    TimeOfDay = 1;
    EffectLevel = 0;
    CurrentScreen().sceneryKind = 7;
    DrawAreaForeground();
    EXPECT_EQ(DriftX[1], 500.0);
    CurrentScreen().sceneryKind = 8;
    DrawAreaForeground();
    EXPECT_LT(DriftX[1], 500.0);
}

TEST_F(Drifts, LightShaftFlickersAddedAndLeavesTheNormalBlend) {
    CurrentScreen().sceneryKind = 0;
    CurrentScreen().lightMode = 2;
    CameraX = 100;
    struct Case { const char* area; float r; uint32_t colour; float y; } cases[] = {
        {"試験場", 0.1f, 0x77FFFFFF, 105}, {"風神殿4", 0.5f, 0x88FFFFFF, 105}, {"風神殿5", 0.9f, 0x99FFFFFF, 125},
    };
    for (const auto& c : cases) {
        AreaName = c.area;
        base::ScriptRandom({c.r});
        recorder().clear();
        DrawAreaForeground();
        const auto shafts = DrawsOf(101);
        ASSERT_EQ(shafts.size(), 1u) << c.area;
        EXPECT_EQ(shafts[0].x, 348.0f);
        EXPECT_EQ(shafts[0].y, c.y);
        EXPECT_EQ(shafts[0].colour, c.colour);
        EXPECT_EQ(shafts[0].src.left, 512);
        EXPECT_EQ(shafts[0].src.top, 256);
        EXPECT_EQ(shafts[0].src.right, 640);
        EXPECT_EQ(shafts[0].src.bottom, 384);
        EXPECT_EQ(shafts[0].blend, plat::Blend::Additive);
        EXPECT_EQ(DestBlend, plat::Blend::Normal);
    }
}

}  // namespace
