// The display: device loss and reset (render targets lose their contents, pictures survive),
// SDL's render reset events, frames, saving the back buffer, and text drawing.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/display_fixture.h"
#include "platform/internal.h"
#include "platform/text.h"

using namespace gfxtest;

namespace {

class DisplayTest : public HeadlessDisplay {
protected:
    // A picture and a render target holding a drawn copy of it.
    void MakePictureAndTarget() {
        picture = MakeTexelTexture(4, 4);
        target = plat::CreateRenderTarget(16, 16);
        ASSERT_NE(picture, 0);
        ASSERT_NE(target, 0);
        ASSERT_TRUE(plat::SetRenderTarget(target));
        plat::SpriteDraw d;
        d.texture = picture;
        ASSERT_TRUE(plat::DrawSprite(d));
        ASSERT_TRUE(plat::SetRenderTarget(0));
        ASSERT_EQ(At(plat::ReadTexturePixels(target), 0, 0, 16), TexelColour(0, 0));
        plat::ClearBackBuffer(0xFF808080u);
    }
    void ExpectTargetEmptyAndPictureIntact() {
        EXPECT_EQ(plat::ReadTexturePixels(target), std::vector<uint32_t>(16 * 16, 0u)) << "target not cleared";
        EXPECT_EQ(plat::ReadTexturePixels(picture), (std::vector<uint32_t>{
                                                        TexelColour(0, 0), TexelColour(1, 0), TexelColour(2, 0), TexelColour(3, 0),
                                                        TexelColour(0, 1), TexelColour(1, 1), TexelColour(2, 1), TexelColour(3, 1),
                                                        TexelColour(0, 2), TexelColour(1, 2), TexelColour(2, 2), TexelColour(3, 2),
                                                        TexelColour(0, 3), TexelColour(1, 3), TexelColour(2, 3), TexelColour(3, 3)}));
        plat::BeginFrame();
        plat::ClearBackBuffer(kBackground);
        plat::SpriteDraw d;
        d.texture = picture;
        d.x = 10;
        d.y = 10;
        EXPECT_TRUE(plat::DrawSprite(d));
        EXPECT_EQ(At(plat::ReadBackBufferPixels(), 13, 12), TexelColour(3, 2)) << "picture no longer draws";
    }
    plat::TextureHandle picture = 0, target = 0;
};

TEST_F(DisplayTest, LostDeviceRefusesResetUntilResettable) {
    MakePictureAndTarget();
    EXPECT_EQ(plat::TestDevice(), plat::DeviceStatus::Ok);
    EXPECT_TRUE(plat::Present());

    plat::SimulateDeviceLoss(false);
    EXPECT_EQ(plat::TestDevice(), plat::DeviceStatus::Lost);
    EXPECT_FALSE(plat::Present());
    EXPECT_FALSE(plat::ResetDisplay(true)) << "a lost device cannot be reset yet";
    EXPECT_EQ(plat::TestDevice(), plat::DeviceStatus::Lost);

    plat::SimulateDeviceLoss(true);
    EXPECT_EQ(plat::TestDevice(), plat::DeviceStatus::NotReset);
    EXPECT_FALSE(plat::Present());
    ASSERT_TRUE(plat::ResetDisplay(true));
    EXPECT_EQ(plat::TestDevice(), plat::DeviceStatus::Ok);
    EXPECT_TRUE(plat::Present());
    ExpectTargetEmptyAndPictureIntact();
}

TEST_F(DisplayTest, SwitchingScreenModeClearsRenderTargetsOnly) {
    MakePictureAndTarget();
    ASSERT_TRUE(plat::ResetDisplay(false));
    ExpectTargetEmptyAndPictureIntact();
    ASSERT_TRUE(SDL_GetWindowFlags(plat::internal::Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);

    MakePictureAndTarget();
    ASSERT_TRUE(plat::ResetDisplay(true));
    EXPECT_FALSE(SDL_GetWindowFlags(plat::internal::Window()) & SDL_WINDOW_FULLSCREEN);
    ExpectTargetEmptyAndPictureIntact();
    int width = 0, height = 0;
    SDL_RenderGetLogicalSize(plat::internal::Renderer(), &width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

// SDL's own reset events: the game hears of them as a device that can be reset, so it redraws
// its render targets through its usual reset.
TEST_F(DisplayTest, RenderResetEventsRemakeTexturesAndAskForAReset) {
    MakePictureAndTarget();
    plat::internal::OnRenderTargetsReset();
    EXPECT_EQ(plat::TestDevice(), plat::DeviceStatus::NotReset);
    ASSERT_TRUE(plat::ResetDisplay(true));
    ExpectTargetEmptyAndPictureIntact();

    MakePictureAndTarget();
    plat::internal::OnRenderDeviceReset();
    EXPECT_EQ(plat::TestDevice(), plat::DeviceStatus::NotReset);
    EXPECT_EQ(At(plat::ReadBackBufferPixels(), 0, 0), kBackground) << "a fresh back buffer is black";
    ASSERT_TRUE(plat::ResetDisplay(true));
    ExpectTargetEmptyAndPictureIntact();
    EXPECT_TRUE(plat::SetRenderTarget(target)) << "the target is still a target";
}

TEST_F(DisplayTest, TexturesMadeBeforeTheDisplayAreMadeWithIt) {
    plat::DestroyDisplay();
    EXPECT_FALSE(plat::HasDisplay());
    EXPECT_TRUE(plat::ReadBackBufferPixels().empty());
    const plat::TextureHandle early = MakeTexelTexture(4, 4);
    ASSERT_NE(early, 0);
    plat::SpriteDraw d;
    d.texture = early;
    EXPECT_FALSE(plat::DrawSprite(d)) << "no display to draw on";
    ASSERT_TRUE(plat::CreateDisplay());
    plat::BeginFrame();
    EXPECT_TRUE(plat::DrawSprite(d));
    EXPECT_EQ(At(plat::ReadBackBufferPixels(), 3, 3), TexelColour(3, 3));
}

TEST_F(DisplayTest, BeginFrameDrawsToTheBackBufferAgain) {
    target = plat::CreateRenderTarget(8, 8);
    ASSERT_TRUE(plat::SetRenderTarget(target));
    plat::BeginFrame();
    EXPECT_EQ(plat::GetRenderTarget(), 0);
    plat::ClearBackBuffer(0xFF00FF00u);
    EXPECT_EQ(plat::ReadBackBufferPixels(), std::vector<uint32_t>(640 * 480, 0xFF00FF00u));
    ASSERT_TRUE(plat::SetRenderTarget(target));
    plat::ClearBackBuffer(0xFF0000FFu);   // the back buffer, whatever the target
    EXPECT_EQ(At(plat::ReadBackBufferPixels(), 5, 5), 0xFF0000FFu);
    EXPECT_EQ(plat::ReadTexturePixels(target), std::vector<uint32_t>(64, 0u));
    EXPECT_EQ(plat::GetRenderTarget(), target);
}

TEST_F(DisplayTest, SavedPngHoldsTheBackBuffer) {
    picture = MakeTexelTexture(4, 4);
    plat::SpriteDraw d;
    d.texture = picture;
    d.x = 600;
    d.y = 400;
    ASSERT_TRUE(plat::DrawSprite(d));
    const std::string path =
        (std::filesystem::temp_directory_path() / ("display_test_" + std::to_string(SDL_GetTicks64()) + ".png")).string();
    ASSERT_TRUE(plat::SaveBackBufferPng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    std::filesystem::remove(path);
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 640);
    EXPECT_EQ(argb->h, 480);
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + 402 * argb->pitch);
    EXPECT_EQ(row[601], TexelColour(1, 2));
    EXPECT_EQ(row[599], kBackground);
    SDL_FreeSurface(argb);
    EXPECT_FALSE(plat::SaveBackBufferPng("/nonexistent-folder/x.png"));
}

constexpr const char* kFontPath = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";

TEST_F(DisplayTest, TextIsDrawnTintedAndClippedToItsRectangle) {
    EXPECT_FALSE(plat::DrawTextClipped("あ", 0, 0, 100, 100, 0xFFFFFFFFu)) << "no font yet";
    EXPECT_FALSE(plat::OpenTextFont("/nonexistent/font.ttf"));
    EXPECT_FALSE(plat::HasTextFont());
    ASSERT_TRUE(plat::OpenTextFont(kFontPath));

    // Two lines in red inside (100,100)-(400,300): the second line starts one line lower.
    ASSERT_TRUE(plat::DrawTextClipped("設定\nAB", 100, 100, 400, 300, 0xFFFF0000u));
    auto pixels = plat::ReadBackBufferPixels();
    int drawn = 0, firstRowOfSecondLine = 480;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const uint32_t p = At(pixels, x, y);
            if (p == kBackground) {
                continue;
            }
            ++drawn;
            EXPECT_TRUE(x >= 100 && x < 400 && y >= 100 && y < 300) << "outside at " << x << "," << y;
            EXPECT_EQ(p & 0x0000FFFFu, 0u) << "not red at " << x << "," << y;
            if (y > 150 && x < 130) {
                firstRowOfSecondLine = std::min(firstRowOfSecondLine, y);
            }
        }
    }
    EXPECT_GT(drawn, 200);
    EXPECT_LT(firstRowOfSecondLine, 300) << "the second line was not drawn below the first";

    // A tight rectangle cuts the glyphs off.
    plat::ClearBackBuffer(kBackground);
    ASSERT_TRUE(plat::DrawTextClipped("設定設定設定", 10, 10, 40, 25, 0xFFFFFFFFu));
    pixels = plat::ReadBackBufferPixels();
    int inside = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (At(pixels, x, y) != kBackground) {
                ASSERT_TRUE(x >= 10 && x < 40 && y >= 10 && y < 25) << x << "," << y;
                ++inside;
            }
        }
    }
    EXPECT_GT(inside, 0);
    plat::CloseTextFont();
    EXPECT_FALSE(plat::HasTextFont());
}

}  // namespace
