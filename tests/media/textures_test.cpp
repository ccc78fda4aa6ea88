// Texture slots, the fixed picture set, render targets and the two sprite routines.
#include <gtest/gtest.h>

#include "combat/effect_images.h"
#include "media/device.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "media_fixture.h"
#include "persist/config.h"
#include "platform/texture.h"
#include "shell/main_loop.h"

namespace {

using mediatest::MediaTest;

// Loads pictures into numbered slots, draws them through the two sprite routines and compares what
// the recorder saw with the arguments given. The later tests load the fixed picture set with its
// render targets, then release the targets and check that the pictures stay. SetUp puts one
// picture into slot 9, so each test starts with something to draw and an empty recording. The
// slots, the frame-skip values and the blend state are shared by all draws, so a value set by a
// test holds until it is set again.
class Textures : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // A fatal check here keeps the test body from running, so a failed load is not mistaken
        // for a draw that was skipped.
        ASSERT_TRUE(game::LoadScrambledTexture(9, "data\\qlcg\\ic2\\font1.qas"));
        recorder().clear();
    }
    // Makes one draw with each routine and returns how many were recorded: 2 when both draw, 0
    // when both skip, 1 if they disagree. Clearing first keeps the cases of a loop apart.
    size_t DrawBoth() {
        recorder().clear();
        game::DrawTexture(9, 1, 2, 0xFFFFFFFFu);
        game::DrawTextureEx(9, 0, 0, 16, 16, 1, 1, 0, 0, 0, 3, 4, 0xFFFFFFFFu);
        return recorder().draws().size();
    }
};

// Neither value suppresses a draw alone: FrameSkip -1 still draws in phase 1, and phase 0 still
// draws with FrameSkip 0. Only the pair -1 and 0 skips, and it must do so in both routines.
TEST_F(Textures, HalfRateSkipsEveryDrawOnSkippedFrames) {
    struct Case {
        int frameSkip, phase;
        size_t draws;
    } cases[] = {
        {-1, 0, 0},   // half-rate, skipped frame
        {-1, 1, 2},   // half-rate, drawn frame
        {0, 0, 2},    // every frame drawn whatever the phase
        {0, 1, 2},
    };
    for (const Case& c : cases) {
        game::FrameSkip = c.frameSkip;
        game::FrameSkipPhase = c.phase;
        EXPECT_EQ(DrawBoth(), c.draws) << c.frameSkip << "/" << c.phase;
    }
}

// Mixes numbers that cannot be an index, such as -1, with a slot left unfilled, such as 10 beside
// the loaded 9. Both routines must return quietly, with no exception and no recorded draw.
TEST_F(Textures, BadOrEmptySlotDrawsNothing) {
    for (int slot : {201, 5000, -1, 0, 10}) {
        recorder().clear();
        EXPECT_NO_THROW(game::DrawTexture(slot, 0, 0, 0xFFFFFFFFu));
        EXPECT_NO_THROW(game::DrawTextureEx(slot, 0, 0, 16, 16, 1, 1, 0, 0, 0, 0, 0, 0xFFFFFFFFu));
        EXPECT_TRUE(recorder().draws().empty()) << slot;
    }
}

TEST_F(Textures, DrawsCarryTheirArgumentsAndTheBlendState) {
    game::DrawTexture(9, 12, 34, 0x80FF0000u);
    // The blend state is kept between calls and recorded with each draw, so only the middle one of
    // the three comes out additive.
    game::SetAdditiveBlend(true);
    game::DrawTextureEx(9, 16, 32, 48, 64, -2.0f, 0.5f, 8, 4, 1.25f, 100, 200, 0xFF00FF00u);
    game::SetAdditiveBlend(false);
    game::DrawTexture(9, 0, 0, 0xFFFFFFFFu);
    const auto& d = recorder().draws();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].tag, 9);
    EXPECT_TRUE(d[0].wholeTexture);
    EXPECT_EQ(d[0].x, 12);
    EXPECT_EQ(d[0].y, 34);
    EXPECT_EQ(d[0].scaleX, 1.0f);
    EXPECT_EQ(d[0].colour, 0x80FF0000u);
    EXPECT_EQ(d[0].blend, plat::Blend::Normal);

    EXPECT_FALSE(d[1].wholeTexture);
    // The four source numbers are edges, not a position and a size: 16, 32, 48, 64 is an area 32
    // wide and 32 high.
    EXPECT_EQ(d[1].src.left, 16);
    EXPECT_EQ(d[1].src.top, 32);
    EXPECT_EQ(d[1].src.right, 48);
    EXPECT_EQ(d[1].src.bottom, 64);
    EXPECT_EQ(d[1].scaleX, -2.0f);
    EXPECT_EQ(d[1].scaleY, 0.5f);
    EXPECT_EQ(d[1].centreX, 8);
    EXPECT_EQ(d[1].centreY, 4);
    EXPECT_EQ(d[1].rotation, 1.25f);
    EXPECT_EQ(d[1].x, 100);
    EXPECT_EQ(d[1].y, 200);
    EXPECT_EQ(d[1].blend, plat::Blend::Additive);

    EXPECT_EQ(d[2].blend, plat::Blend::Normal);
}

TEST_F(Textures, StoringIntoASlotReleasesThePictureBefore) {
    // Copied before the load, which overwrites the slot; afterwards the old handle could not be
    // looked up there.
    const plat::TextureHandle first = game::Textures[9];
    ASSERT_TRUE(game::LoadScrambledTexture(9, "data\\qlcg\\ic2\\cur.qas"));
    EXPECT_NE(game::Textures[9], first);
    EXPECT_FALSE(plat::TextureExists(first));
    EXPECT_EQ(plat::GetTextureTag(game::Textures[9]), 9);
}

TEST_F(Textures, LoadFixedTexturesLoadsTheWholeSetFromTheKit) {
    game::LoadFixedTextures();
    struct Case {
        int slot, width, height;
    } fixed[] = {
        {6, 512, 256},  {7, 256, 128},  {8, 256, 256},   {9, 496, 544},   {15, 128, 128},
        {16, 256, 128}, {18, 512, 32},  {19, 512, 512},  {60, 256, 256},  {61, 256, 256},
        {62, 256, 256}, {63, 352, 416}, {64, 256, 256},  {98, 640, 30},   {142, 512, 512},
        {143, 512, 512}, {144, 256, 256}, {100, 512, 512}, {101, 1024, 512}, {102, 256, 256},
    };
    int loaded = 0;
    // Counting over the whole table also catches a picture in a slot the list does not name. Slot
    // 9, already filled by SetUp, belongs to the set and is replaced, so the total stays 20.
    for (int slot = 0; slot < game::kTextureSlotCount; ++slot) loaded += game::Textures[slot] != 0 ? 1 : 0;
    EXPECT_EQ(loaded, 20);
    for (const Case& c : fixed) {
        const plat::TextureHandle t = game::Textures[c.slot];
        ASSERT_NE(t, 0) << "slot " << c.slot;
        EXPECT_EQ(plat::GetTextureTag(t), c.slot);
        int w = 0, h = 0;
        ASSERT_TRUE(plat::GetTextureSize(t, w, h));
        EXPECT_EQ(w, c.width) << "slot " << c.slot;
        EXPECT_EQ(h, c.height) << "slot " << c.slot;
    }
    EXPECT_EQ(game::EffectTextureNames[1], "normal1.qas");
    EXPECT_EQ(game::EffectTextureNames[2], "light1.qlt");
    EXPECT_EQ(game::EffectTextureNames[3], "mahouzin.qas");
    EXPECT_EQ(game::EffectTextureNames[4], "");
    EXPECT_TRUE(game::TextFont);

    // The render targets, with their sizes.
    struct Target {
        plat::TextureHandle handle;
        int width, height;
    } targets[] = {
        {game::AreaTargetA, 1024, 512}, {game::AreaTargetB, 512, 256}, {game::AreaTargetC, 1024, 512},
        {game::PanelTargetA, 256, 256}, {game::PanelTargetB, 256, 256}, {game::PanelTargetC, 256, 128},
        {game::PanelTargetD, 512, 512}, {game::PanelTargetE, 512, 512},
    };
    for (const Target& t : targets) {
        int w = 0, h = 0;
        ASSERT_TRUE(plat::GetTextureSize(t.handle, w, h));
        EXPECT_EQ(w, t.width);
        EXPECT_EQ(h, t.height);
        EXPECT_TRUE(plat::SetRenderTarget(t.handle));   // a render target, not a picture
    }
    // Deselects the last target of the loop, so that later drawing does not go into it.
    plat::SetRenderTarget(0);
}

TEST_F(Textures, ReleaseDefaultPoolObjectsKeepsThePictures) {
    game::LoadFixedTextures();
    // Makes TargetSurface a second holder of the same handle, so the release has to clear it along
    // with PanelTargetA.
    game::TargetSurface = game::PanelTargetA;
    game::SavedBackBuffer = 0;
    const plat::TextureHandle panel = game::PanelTargetA;
    game::ReleaseDefaultPoolObjects();
    EXPECT_FALSE(plat::TextureExists(panel));
    EXPECT_EQ(game::AreaTargetA, 0);
    EXPECT_EQ(game::PanelTargetE, 0);
    EXPECT_EQ(game::TargetSurface, 0);
    EXPECT_FALSE(game::TextFont);
    EXPECT_TRUE(plat::TextureExists(game::Textures[9]));
    EXPECT_TRUE(plat::TextureExists(game::Textures[102]));
}

}  // namespace
