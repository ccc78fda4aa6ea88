// Panels composed in render targets and shown by the fixed blits.
#include <gtest/gtest.h>

#include "media/textures.h"
#include "menus/item_popup.h"
#include "menus/menu_panels.h"
#include "persist/config.h"
#include "platform/texture.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "support/game_fixture.h"
#include "menu_test_support.h"

namespace {

using namespace game;

class MenuPanels : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResetAllGameState();
        LoadFixedTextures();
        recorder().clear();
    }
};

TEST_F(MenuPanels, EachBlitShowsItsTextureAtItsPlace) {
    struct Case {
        void (*blit)();
        int tag;
        float x, y;
        bool whole;
        int right, bottom;
    } cases[] = {
        {BlitPanelA, kPanelTargetATag, 50, 70, true, 0, 0},
        {BlitPanelB, kPanelTargetBTag, 340, 70, true, 0, 0},
        {BlitStatusPanelA, kPanelTargetATag, 195, 53, true, 0, 0},
        {BlitStatusPanelC, kPanelTargetCTag, 195, 310, true, 0, 0},
        {BlitStatusPanelB, kPanelTargetBTag, 350, 40, true, 0, 0},
        {BlitRosterPanel, kPanelTargetBTag, 360, 100, true, 0, 0},
        {BlitPanelCTop, kPanelTargetCTag, 192, 3, false, 256, 64},
        {BlitItemPopupFading, kPanelTargetCTag, 400, 35, false, 200, 68},
    };
    ItemPopupTimer = 100;
    for (const Case& c : cases) {
        recorder().clear();
        c.blit();
        ASSERT_EQ(recorder().draws().size(), 1u) << c.tag << " " << c.x;
        const plat::RecordedDraw& d = recorder().draws()[0];
        EXPECT_EQ(d.tag, c.tag);
        EXPECT_EQ(d.target, 0);
        EXPECT_EQ(d.x, c.x);
        EXPECT_EQ(d.y, c.y);
        EXPECT_EQ(d.scaleX, 1.0f);
        EXPECT_EQ(d.rotation, 0.0f);
        EXPECT_EQ(d.colour, 0xFFFFFFFFu);
        EXPECT_EQ(d.wholeTexture, c.whole) << c.x;
        if (!c.whole) {
            EXPECT_TRUE(menutest::SourceIs(d, 0, 0, c.right, c.bottom)) << c.x;
        }
    }
}

TEST_F(MenuPanels, ThePopupFadesOverItsLastTwentyFrames) {
    struct Case { int timer; uint32_t alpha; } cases[] = {
        {300, 0xFF}, {20, 0xFF}, {19, 0xDD}, {16, 0xDD}, {15, 0xAA}, {12, 0xAA}, {11, 0x88},
        {8, 0x88},   {7, 0x66},  {4, 0x66},  {3, 0x44},  {2, 0x44},  {1, 0x44},  {0, 0x44},
    };
    for (const Case& c : cases) {
        ItemPopupTimer = c.timer;
        recorder().clear();
        BlitItemPopupFading();
        ASSERT_EQ(recorder().draws().size(), 1u);
        EXPECT_EQ(recorder().draws()[0].colour, c.alpha << 24 | 0xFFFFFFu) << c.timer;
    }
}

// A pass lands in the panel texture, replaces what was there, and draws even on a frame that
// half-rate drawing skips; afterwards the back buffer receives the draws again.
TEST_F(MenuPanels, APassDrawsOnlyIntoItsPanelAndClearsItFirst) {
    FrameSkip = -1;
    ASSERT_TRUE(OpenPanelPass(PanelTargetC));
    DrawTexture(64, 0, 0, 0xFFFFFFFFu);   // the icon sheet fills the panel's top
    EndPanelRender();
    std::vector<uint32_t> first = plat::ReadTexturePixels(PanelTargetC);
    ASSERT_EQ(first.size(), 256u * 128u);
    int opaque = 0;
    for (uint32_t p : first) opaque += (p >> 24) != 0 ? 1 : 0;
    EXPECT_GT(opaque, 0);

    FrameSkipPhase = 0;   // a skipped frame
    ASSERT_TRUE(OpenPanelPass(PanelTargetC));
    EXPECT_EQ(FrameSkipPhase, 1);
    DrawTexture(64, 0, 100, 0xFFFFFFFFu);   // only the rows from 100 down this time
    EndPanelRender();
    std::vector<uint32_t> second = plat::ReadTexturePixels(PanelTargetC);
    for (int x = 0; x < 256; ++x) EXPECT_EQ(second[static_cast<size_t>(10 * 256 + x)], 0u) << x;
    int lower = 0;
    for (size_t i = 100 * 256; i < second.size(); ++i) lower += (second[i] >> 24) != 0 ? 1 : 0;
    EXPECT_GT(lower, 0);

    for (const plat::RecordedDraw& d : recorder().draws()) EXPECT_EQ(d.target, PanelTargetC);
    recorder().clear();
    DrawTexture(64, 0, 0, 0xFFFFFFFFu);
    ASSERT_EQ(recorder().draws().size(), 1u);
    EXPECT_EQ(recorder().draws()[0].target, 0);
}

// Without its texture (a device that could not make it again) a pass opens nothing and a blit
// shows nothing, without an error.
TEST_F(MenuPanels, AMissingPanelTextureIsQuietlySkipped) {
    ReleaseDefaultPoolObjects();
    EXPECT_FALSE(OpenPanelPass(PanelTargetB));
    EXPECT_FALSE(BeginPanelRender());
    BlitPanelB();
    BlitItemPopupFading();
    EXPECT_TRUE(recorder().draws().empty());
    EXPECT_EQ(plat::GetRenderTarget(), 0);
}

}  // namespace
