// The window backdrop, the event pictures and the caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/device.h"
#include "media/textures.h"
#include "persist/config.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "script/event_script.h"
#include "shell/field_frame.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

// Set-up loads the fixed textures and then empties the recorder, so a test counts only the draws
// it makes itself.
class EventScene : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadFixedTextures();
        recorder().clear();
    }
    // The draws keep the order they were recorded in, so element 0 is the earliest. They are
    // copies and outlive a later clear of the recorder.
    std::vector<plat::RecordedDraw> DrawsOf(int tag) {
        std::vector<plat::RecordedDraw> out;
        for (const auto& d : recorder().draws()) {
            if (d.tag == tag) out.push_back(d);
        }
        return out;
    }
};

TEST_F(EventScene, TheBackdropTilesAHalfWindowFromTheScrollPhase) {
    AnimPhase = 0;
    AnimPhaseHalf = 0;
    DrawWindowFrame(64, 300, 256, 128);
    auto pieces = DrawsOf(8);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].src.right, 256);
    EXPECT_EQ(pieces[0].blend, plat::Blend::Additive);
    recorder().clear();
    // Phase 200 leaves 256 - 200 = 56 pixels of the tile, and the other 200 start over at its left
    // edge, placed at 64 + 56 = 120.
    AnimPhase = 200;
    DrawWindowFrame(64, 300, 256, 128);
    pieces = DrawsOf(8);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].src.right - pieces[0].src.left, 56);
    EXPECT_EQ(pieces[1].src.right - pieces[1].src.left, 200);
    EXPECT_EQ(pieces[1].x, 64 + 56);
    // The additive blend must be put back after the backdrop, or later draws would inherit it.
    EXPECT_EQ(DestBlend, plat::Blend::Normal);
    recorder().clear();
    EffectLevel = 2;
    DrawWindowFrame(64, 300, 256, 128);
    EXPECT_TRUE(DrawsOf(8).empty());
}

// The scroll phases are rounded to whole pixels, halves to even: the half-speed phase 1.5 is
// pixel 2 and 2.5 is pixel 2 too, and 255.5 reaches 256, where the tile starts over whole.
TEST_F(EventScene, TheBackdropPhasesRoundToWholePixels) {
    // A left above 0 splits the 256 wide window in two. The top splits the 128 high window only
    // when the tile runs out below: 4 + 128 fits in 256, but 200 + 128 does not, which makes four
    // pieces.
    struct Case { float phase, half; int left, top; size_t pieces; } cases[] = {
        {0.0f, 0.5f, 0, 0, 1},    {10.0f, 1.5f, 10, 2, 2},     {10.0f, 2.5f, 10, 2, 2},
        {20.0f, 3.5f, 20, 4, 2},  {30.0f, 200.5f, 30, 200, 4}, {0.0f, 255.5f, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.half);
        recorder().clear();
        AnimPhase = c.phase;
        AnimPhaseHalf = c.half;
        DrawWindowFrame(64, 300, 256, 128);
        auto pieces = DrawsOf(8);
        ASSERT_EQ(pieces.size(), c.pieces);
        EXPECT_EQ(pieces[0].src.left, c.left);
        EXPECT_EQ(pieces[0].src.top, c.top);
        EXPECT_EQ(pieces[0].x, 64);
        EXPECT_EQ(pieces[0].y, 300);
    }
}

TEST_F(EventScene, ACrossFadeReachesItsEndOnTheFiftySixthFrame) {
    EventPictureMode = 1;
    PictureFadeStep = 1;
    PictureFadeTimer = 0;
    int frames = 0;
    // The cap of 100 turns a fade that never ends into a failed count instead of a hang.
    while (PictureFadeStep != 0 && frames < 100) {
        DrawEventScene();
        ++frames;
    }
    EXPECT_EQ(frames, 56);
    recorder().clear();
    DrawEventScene();
    EXPECT_EQ(PictureFadeTimer, 0);
    EXPECT_TRUE(DrawsOf(98).empty());   // no weather: no letterbox bars
}

// Each call takes one off the timer and draws both texts further left as it runs down: the first
// goes from 44 to -35, the second from 74 to -45.
TEST_F(EventScene, TheCaptionsFirstAndLastFrames) {
    CaptionText = "test";
    CaptionTimer = 240;
    DrawCaption();
    EXPECT_EQ(CaptionTimer, 239);
    if (TextFont) {
        const auto texts = recorder().callsStartingWith("Text ");
        ASSERT_EQ(texts.size(), 2u);
        // rfind from position 0 is a prefix test, so the rest of the recorded call may vary.
        EXPECT_EQ(texts[0].rfind("Text 44 434 ", 0), 0u) << texts[0];
        EXPECT_EQ(texts[1].rfind("Text 74 430 ", 0), 0u) << texts[1];
    }
    // A timer of 1 still draws: the last frame is shown and then the timer stands at 0.
    CaptionTimer = 1;
    recorder().clear();
    DrawCaption();
    EXPECT_EQ(CaptionTimer, 0);
    if (TextFont) {
        const auto texts = recorder().callsStartingWith("Text ");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].rfind("Text -35 434 ", 0), 0u) << texts[0];
        EXPECT_EQ(texts[1].rfind("Text -45 430 ", 0), 0u) << texts[1];
    }
    EXPECT_EQ(DrawsOf(60).size(), 1u);
}

}  // namespace
