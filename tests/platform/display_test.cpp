// The display: device loss and reset (render targets lose their contents, pictures survive),
// SDL's render reset events, frames, saving the back buffer, and text drawing.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_fixture.h"
#include "platform/internal.h"
#include "platform/recorder.h"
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
}

// What the window really shows after Present, read back from its output.
std::vector<uint32_t> PresentedPixels(int& width, int& height) {
    SDL_Renderer* renderer = plat::internal::Renderer();
    EXPECT_EQ(SDL_GetRendererOutputSize(renderer, &width, &height), 0);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4), 0);
    return pixels;
}

// A frame with a white top-left pixel on blue, as presented into a window of some size: the
// picture keeps 4:3 in the middle, with black bars where the window is wider or taller, at a
// whole-number scale once it fits twice.
TEST_F(DisplayTest, PresentedPictureKeepsFourToThreeWithBlackBars) {
    constexpr uint32_t kBlue = 0xFF336699u, kWhite = 0xFFFFFFFFu;
    const plat::TextureHandle dot = MakeSolidTexture(1, 1, kWhite);
    auto presentFrame = [&] {
        plat::BeginFrame();
        plat::ClearBackBuffer(kBlue);
        plat::SpriteDraw d;
        d.texture = dot;
        ASSERT_TRUE(plat::DrawSprite(d));
        ASSERT_TRUE(plat::Present());
    };
    struct Case {
        int windowWidth, windowHeight;
        int left, top, width, height, scale;   // the picture's area; scale 0: not a whole number
    };
    const Case cases[] = {
        {640, 480, 0, 0, 640, 480, 1},          {1280, 1024, 0, 32, 1280, 960, 2},
        {1920, 1080, 320, 60, 1280, 960, 2},    {2000, 1000, 360, 20, 1280, 960, 2},
        {2560, 1440, 320, 0, 1920, 1440, 3},    {1024, 768, 0, 0, 1024, 768, 0},
        {800, 700, 0, 50, 800, 600, 0},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight);
        SDL_SetWindowSize(plat::internal::Window(), c.windowWidth, c.windowHeight);
        presentFrame();
        int width = 0, height = 0;
        const auto shown = PresentedPixels(width, height);
        ASSERT_EQ(width, c.windowWidth) << name;
        ASSERT_EQ(height, c.windowHeight) << name;
        int black = 0;
        for (uint32_t p : shown) {
            black += (p & 0xFFFFFFu) == 0 ? 1 : 0;
        }
        EXPECT_EQ(black, width * height - c.width * c.height) << name << ": the bars are all that is black";
        EXPECT_EQ(At(shown, c.left, c.top, width), kWhite) << name;
        EXPECT_EQ(At(shown, c.left + c.width - 1, c.top + c.height - 1, width), kBlue) << name;
        if (c.left > 0) {
            EXPECT_EQ(At(shown, c.left - 1, c.top, width) & 0xFFFFFFu, 0u) << name << ": left bar";
            EXPECT_EQ(At(shown, c.left + c.width, c.top, width) & 0xFFFFFFu, 0u) << name << ": right bar";
        }
        if (c.top > 0) {
            EXPECT_EQ(At(shown, c.left, c.top - 1, width) & 0xFFFFFFu, 0u) << name << ": top bar";
            EXPECT_EQ(At(shown, c.left, c.top + c.height, width) & 0xFFFFFFu, 0u) << name << ": bottom bar";
        }
        if (c.scale > 0) {
            // One picture pixel is exactly scale x scale window pixels.
            EXPECT_EQ(At(shown, c.left + c.scale - 1, c.top + c.scale - 1, width), kWhite) << name;
            EXPECT_EQ(At(shown, c.left + c.scale, c.top, width), kBlue) << name;
            EXPECT_EQ(At(shown, c.left, c.top + c.scale, width), kBlue) << name;
        }
    }

    // Full screen takes the desktop (1024x768 under the dummy driver; only a shown window goes full
    // screen): the picture fills it at 1.6.
    SDL_ShowWindow(plat::internal::Window());
    ASSERT_TRUE(plat::ResetDisplay(false));
    presentFrame();
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    int width = 0, height = 0;
    auto shown = PresentedPixels(width, height);
    ASSERT_EQ(width, desktop.w);
    ASSERT_EQ(height, desktop.h);
    EXPECT_EQ(At(shown, 0, 0, width), kWhite);
    EXPECT_EQ(At(shown, width - 1, height - 1, width), kBlue);

    // Back in a window: 640x480 again, shown 1:1.
    ASSERT_TRUE(plat::ResetDisplay(true));
    presentFrame();
    shown = PresentedPixels(width, height);
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 480);
    EXPECT_EQ(At(shown, 0, 0), kWhite);
    EXPECT_EQ(At(shown, 1, 0), kBlue);
}

// Frames drawn in memory reach the window through its own surface (scaled here, only the
// picture's area sent) or through SDL's renderer: the window shows the same pixels either way,
// at every size, whole-number scale or not.
TEST_F(DisplayTest, WindowSurfaceShowsWhatTheRendererShows) {
    const plat::TextureHandle texel = MakeTexelTexture(16, 16);
    ASSERT_NE(texel, 0);
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{640, 480}, {1280, 1024}, {1920, 1080}, {2560, 1440}, {3000, 2000}, {1024, 768}, {800, 700}};
    auto shownBy = [&](plat::internal::PresentWay way, const Size& size) {
        plat::DestroyDisplay();
        plat::internal::SetPresentWay(way);
        EXPECT_TRUE(plat::CreateDisplay());
        EXPECT_EQ(plat::internal::CurrentPresentWay(), way == plat::internal::PresentWay::Renderer
                                                           ? plat::internal::PresentWay::Renderer
                                                           : plat::internal::PresentWay::WindowSurface);
        SDL_SetWindowSize(plat::internal::Window(), size.width, size.height);
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF204060u);
        for (int i = 0; i < 12; ++i) {
            plat::SpriteDraw d;
            d.texture = texel;
            d.x = static_cast<float>(i * 53 % 620);
            d.y = static_cast<float>(i * 37 % 460);
            d.scaleX = d.scaleY = 1.0f + static_cast<float>(i % 3);
            EXPECT_TRUE(plat::DrawSprite(d));
        }
        EXPECT_TRUE(plat::Present());
        int width = 0, height = 0;
        auto pixels = PresentedPixels(width, height);
        EXPECT_EQ(width, size.width);
        EXPECT_EQ(height, size.height);
        return pixels;
    };
    for (const Size& size : sizes) {
        const auto byRenderer = shownBy(plat::internal::PresentWay::Renderer, size);
        const auto bySurface = shownBy(plat::internal::PresentWay::Auto, size);
        EXPECT_TRUE(byRenderer == bySurface) << size.width << "x" << size.height;
    }
    plat::internal::SetPresentWay(plat::internal::PresentWay::Auto);
}

// Through the window's surface the bars are drawn once: frames after the first send only the
// picture's area until the window system says the window changed (uncovered, resized, shown).
TEST_F(DisplayTest, BarsAreDrawnAgainOnlyWhenTheWindowChanges) {
    ASSERT_EQ(plat::internal::CurrentPresentWay(), plat::internal::PresentWay::WindowSurface);
    SDL_Window* window = plat::internal::Window();
    SDL_SetWindowSize(window, 1920, 1080);
    plat::ClearBackBuffer(0xFF336699u);
    ASSERT_TRUE(plat::Present());
    int width = 0, height = 0;
    auto paintBar = [&] {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        ASSERT_NE(surface, nullptr);
        const SDL_Rect bar{0, 0, 320, 1080};
        SDL_FillRect(surface, &bar, SDL_MapRGB(surface->format, 255, 0, 0));
    };
    paintBar();
    ASSERT_TRUE(plat::Present());
    auto shown = PresentedPixels(width, height);
    EXPECT_EQ(At(shown, 10, 10, width), 0xFFFF0000u) << "the bar was drawn again without a change";
    EXPECT_EQ(At(shown, 330, 70, width), 0xFF336699u);

    // The window uncovered (the window system says so through an event): the whole surface again.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.windowID = SDL_GetWindowID(window);
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    ASSERT_EQ(SDL_PushEvent(&exposed), 1);
    ASSERT_TRUE(plat::Present());
    shown = PresentedPixels(width, height);
    EXPECT_EQ(At(shown, 10, 10, width) & 0xFFFFFFu, 0u) << "an uncovered window gets its bars again";
    EXPECT_EQ(At(shown, 330, 70, width), 0xFF336699u);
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

// The whole of a font file, as the game's checked read hands it over.
std::vector<uint8_t> FontBytes() {
    std::ifstream in(kFontPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(DisplayTest, TextIsDrawnTintedAndClippedToItsRectangle) {
    EXPECT_FALSE(plat::DrawTextClipped("あ", 0, 0, 100, 100, 0xFFFFFFFFu)) << "no font yet";
    EXPECT_FALSE(plat::HasTextFont());
    ASSERT_TRUE(plat::OpenTextFont(FontBytes()));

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

// Bytes that make no font are refused, in the font library's words (none at all: "the file is
// empty"); the font open before is closed all the same, and text then draws nothing.
TEST_F(DisplayTest, BytesThatMakeNoFontAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* why;   // null: the library's own words, whatever they are
    } cases[] = {
        {"no bytes", {}, "the file is empty"},
        {"not a font", {'n', 'o', ' ', 'f', 'o', 'n', 't'}, nullptr},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(plat::OpenTextFont(FontBytes()));
        std::string why;
        EXPECT_FALSE(plat::OpenTextFont(std::move(c.bytes), &why));
        EXPECT_FALSE(plat::HasTextFont());
        if (c.why != nullptr) {
            EXPECT_EQ(why, c.why);
        } else {
            EXPECT_FALSE(why.empty());
        }
        EXPECT_FALSE(plat::DrawTextClipped("あ", 0, 0, 100, 100, 0xFFFFFFFFu));
    }
}

}  // namespace

namespace {

// A frame that is not drawn leaves the back buffer as it was and presents nothing new, while a
// panel composed in a render target during it is whole; the recorder still sees the draws.
TEST_F(DisplayTest, WithBackBufferDrawingOffOnlyRenderTargetsAreDrawn) {
    const plat::TextureHandle texel = MakeTexelTexture(4, 4);
    const plat::TextureHandle panel = plat::CreateRenderTarget(16, 16);
    ASSERT_NE(panel, 0);
    plat::BeginFrame();
    plat::ClearBackBuffer(kBackground);
    const std::vector<uint32_t> before = plat::ReadBackBufferPixels();

    plat::Recorder recorder;
    plat::SetBackBufferDrawing(false);
    plat::ClearBackBuffer(0xFF123456u);
    plat::SpriteDraw d;
    d.texture = texel;
    d.x = 10;
    d.y = 10;
    EXPECT_TRUE(plat::DrawSprite(d));
    ASSERT_TRUE(plat::SetRenderTarget(panel));
    EXPECT_TRUE(plat::DrawSprite(d));
    ASSERT_TRUE(plat::SetRenderTarget(0));
    EXPECT_TRUE(plat::Present());
    EXPECT_EQ(plat::ReadBackBufferPixels(), before);
    EXPECT_EQ(At(plat::ReadTexturePixels(panel), 13, 12, 16), TexelColour(3, 2));
    EXPECT_EQ(recorder.draws().size(), 2u);

    plat::SetBackBufferDrawing(true);
    EXPECT_TRUE(plat::DrawSprite(d));
    EXPECT_EQ(At(plat::ReadBackBufferPixels(), 13, 12), TexelColour(3, 2));
}

}  // namespace

namespace {

// The game says it found no display only where SDL fell back by itself to a driver that shows
// nothing; a driver asked for by name (the tests' and benchmarks' dummy) is taken as meant.
TEST(NoDisplay, OnlyADriverThatShowsNothingPickedUnaskedMeansNoDisplay) {
    struct Case { const char* asked; const char* picked; bool noDisplay; } cases[] = {
        {nullptr, "offscreen", true},
        {nullptr, "dummy", true},
        {"", "offscreen", true},          // an empty SDL_VIDEODRIVER asks for nothing
        {nullptr, "OFFSCREEN", true},     // SDL matches names ignoring case
        {nullptr, "x11", false},
        {nullptr, "wayland", false},
        {nullptr, "KMSDRM", false},
        {nullptr, "offscreen2", false},
        {"offscreen", "offscreen", false},
        {"dummy", "dummy", false},
        {"x11,offscreen", "offscreen", false},
        {"x11", "x11", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.asked ? c.asked : "(unset)") << " -> " << c.picked);
        EXPECT_EQ(plat::NoDisplayReached(c.asked, c.picked), c.noDisplay);
    }
}

TEST_F(DisplayTest, TheDriverRunningIsNamed) {
    // The headless platform runs on SDL's dummy driver.
    EXPECT_EQ(plat::VideoDriverName(), "dummy");
}

}  // namespace
