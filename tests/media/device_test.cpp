// Making, resetting and releasing the device and what lives in it.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/screens.h"
#include "media/device.h"
#include "media/picture_loader.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media_fixture.h"
#include "persist/config.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/texture.h"
#include "shell/main_loop.h"

namespace {

using mediatest::MediaTest;

// Each test starts with a device, the fixed textures, one layer picture and an empty draw record.
// Draws are then judged by the render target they went to, and textures by asking the platform
// whether a handle still exists.
class Device : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_TRUE(game::InitDirect3D());
        game::LoadFixedTextures();
        // A screen is loaded: its background picture sits in layer entry 3.
        game::LoadScrambledLayer(3, "data\\qlcg\\ch2\\title.qlt");
        game::ScreenMode = 1;   // window: the headless display can always switch to it
        recorder().clear();
    }
    // Draws that went into the back-layer render target since the recorder was cleared.
    size_t DrawsIntoAreaTargetA() {
        const auto& d = recorder().draws();
        return static_cast<size_t>(std::count_if(d.begin(), d.end(), [](const plat::RecordedDraw& r) {
            // Target 0 stands for the back buffer. AreaTargetA is also 0 while a lost device has
            // no render targets, and without the first check draws to the back buffer would then
            // be counted.
            return r.target != 0 && r.target == game::AreaTargetA;
        }));
    }
};

TEST_F(Device, InitDirect3DMakesTheDevice) {
    EXPECT_TRUE(game::Device);
    EXPECT_TRUE(plat::HasDisplay());
    EXPECT_TRUE(game::PresentParams.windowed);
    EXPECT_EQ(game::PresentParams.backBufferWidth, 640);
    EXPECT_EQ(game::PresentParams.backBufferHeight, 480);
}

TEST_F(Device, ResetRecreatesTheRenderTargetsAndComposesTheScreenLayers) {
    // Composing needs both a non-empty area name and a state that shows the field: the same area
    // is composed in the main menu but not in the title.
    struct Case {
        const char* area;
        int gameState;
        bool composed;
    } cases[] = {
        {"キャンプ", game::kStateField, true},
        {"キャンプ", game::kStateMainMenu, true},
        {"キャンプ", game::kStateTitle, false},    // the title shows no field
        {"キャンプ", game::kStateConfig, false},   // nor does the configuration screen
        {"", game::kStateField, false},           // no area entered yet
    };
    for (const Case& c : cases) {
        game::AreaName = c.area;
        game::GameState = c.gameState;
        // Kept because the reset overwrites both globals. The old handles are looked up once the
        // new targets exist, so a new target may not take over an old number.
        const plat::TextureHandle oldA = game::AreaTargetA;
        const plat::TextureHandle oldPanel = game::PanelTargetD;
        recorder().clear();
        game::ResetDevice();
        EXPECT_FALSE(plat::TextureExists(oldA));
        EXPECT_FALSE(plat::TextureExists(oldPanel));
        ASSERT_NE(game::AreaTargetA, 0);
        ASSERT_NE(game::PanelTargetD, 0);
        int w = 0, h = 0;
        ASSERT_TRUE(plat::GetTextureSize(game::AreaTargetC, w, h));
        EXPECT_EQ(w, 1024);
        EXPECT_EQ(h, 512);
        EXPECT_EQ(DrawsIntoAreaTargetA() > 0, c.composed) << c.area << " state " << c.gameState;
        EXPECT_EQ(plat::GetRenderTarget(), 0) << "draws go to the back buffer again";
        // Pictures survive a reset.
        EXPECT_TRUE(plat::TextureExists(game::Textures[9]));
        EXPECT_TRUE(plat::TextureExists(game::LayerTextures[3]));
        EXPECT_TRUE(game::TextFont);
    }
}

TEST_F(Device, ResetWhileLostWaitsForTheDevice) {
    game::AreaName = "キャンプ";
    game::GameState = game::kStateField;
    plat::SimulateDeviceLoss(false);   // lost, cannot be reset yet
    game::ResetDevice();
    // A reset that cannot finish leaves 0 in the target, not the old handle, and the later reset
    // makes a new one.
    EXPECT_EQ(game::AreaTargetA, 0);
    EXPECT_EQ(DrawsIntoAreaTargetA(), 0u);

    plat::SimulateDeviceLoss(true);    // can be reset now
    ASSERT_EQ(plat::TestDevice(), plat::DeviceStatus::NotReset);
    // The area and state set above still hold, so the same call now makes the targets and composes
    // the layers.
    game::ResetDevice();
    EXPECT_EQ(plat::TestDevice(), plat::DeviceStatus::Ok);
    EXPECT_NE(game::AreaTargetA, 0);
    EXPECT_GT(DrawsIntoAreaTargetA(), 0u);
}

TEST_F(Device, ResetFollowsTheScreenMode) {
    // What the display is reset with: full screen for mode 0, a window for mode 1; the render
    // targets come back either way.
    game::ScreenMode = 1;
    game::ResetDevice();
    EXPECT_TRUE(game::PresentParams.windowed);
    EXPECT_EQ(plat::TestDevice(), plat::DeviceStatus::Ok);
    EXPECT_NE(game::AreaTargetA, 0);
    // This reset starts from a window, so the flag must be worked out afresh from ScreenMode and
    // not kept from the call before.
    game::ScreenMode = 0;
    game::ResetDevice();
    EXPECT_FALSE(game::PresentParams.windowed);
    EXPECT_EQ(plat::TestDevice(), plat::DeviceStatus::Ok);
    EXPECT_NE(game::AreaTargetA, 0);
}

TEST_F(Device, ReleaseDirectXReleasesEverythingAndIsHarmlessTwice) {
    // A loaded buffer gives the release something to free; with no entry filled, the check for
    // zeroed sound entries would prove nothing.
    ASSERT_TRUE(game::InitDirectSound());
    game::LoadSoundBuffer(13, "data\\def\\beep1.qlw");
    ASSERT_NE(game::SoundBuffers[13], 0);
    // The handles are copied because the release zeroes the globals. The platform is asked about
    // the copies, and the arrays are checked separately for entries left behind.
    const plat::TextureHandle glyphs = game::Textures[9];
    const plat::TextureHandle layer = game::LayerTextures[3];
    const plat::TextureHandle panel = game::PanelTargetA;

    game::ReleaseDirectX();
    EXPECT_FALSE(plat::TextureExists(glyphs));
    EXPECT_FALSE(plat::TextureExists(layer));
    EXPECT_FALSE(plat::TextureExists(panel));
    EXPECT_TRUE(std::all_of(game::Textures.begin(), game::Textures.end(), [](int t) { return t == 0; }));
    EXPECT_TRUE(std::all_of(game::LayerTextures.begin(), game::LayerTextures.end(), [](int t) { return t == 0; }));
    EXPECT_TRUE(std::all_of(game::SoundBuffers.begin(), game::SoundBuffers.end(), [](int s) { return s == 0; }));
    EXPECT_EQ(game::AreaTargetA, 0);
    EXPECT_FALSE(game::TextFont);
    EXPECT_FALSE(game::Device);
    EXPECT_FALSE(plat::HasDisplay());

    EXPECT_NO_THROW(game::ReleaseDirectX());
    EXPECT_FALSE(plat::HasDisplay());
}

// Starts without game data or a display and, unlike the fixture above, leaves the first
// InitDirect3D call to the test.
class DeviceWithoutVideo : public MediaTest {
protected:
    DeviceWithoutVideo() : MediaTest(testsupport::FixtureOptions{.copyData = false, .createDisplay = false}) {}
};

TEST_F(DeviceWithoutVideo, NoDeviceReportsFailureForTheStartUpToEnd) {
    plat::ShutdownPlatform();   // nothing left to make a window with
    // The two calls report failure in opposite ways: CreateD3DDevice returns a nonzero value,
    // InitDirect3D returns false.
    EXPECT_NE(game::CreateD3DDevice(), 0);
    EXPECT_FALSE(game::InitDirect3D());
    EXPECT_FALSE(game::Device);
}

}  // namespace
