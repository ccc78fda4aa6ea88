// media/device.cpp: making, resetting and releasing the drawing device and the text font.
#include "media/device.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/game_error.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "media/file_notices.h"
#include "media/picture_loader.h"
#include "media/sound.h"
#include "media/textures.h"
#include "persist/config.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/texture.h"
#include "shell/main_loop.h"

namespace game {

bool Device = false;
bool TextFont = false;
PresentParameters PresentParams;

namespace {

constexpr std::string_view kProgramTitle = "クェリスⅢ";
constexpr std::string_view kTextFontPath = "fonts\\textfont.ttf";

}  // namespace

int32_t CreateD3DDevice() {
    // The platform makes an accelerated renderer when it can and falls back to the software one,
    // as the device creation falls back from the hardware to the reference device.
    if (!plat::CreateDisplay()) return kDeviceNotAvailable;
    PresentParams = PresentParameters{};
    PresentParams.windowed = true;
    Device = true;
    return 0;
}

bool InitDirect3D() {
    if (CreateD3DDevice() != 0) {
        plat::ShowMessageBox("Couldn't initialize DirectX", kProgramTitle, plat::MessageIcon::Critical);
        return false;
    }
    return true;
}

void CreateTextFont() {
    plat::CloseTextFont();
    TextFont = false;
    // Read once and checked as every data file is, so that a font that cannot be read is named in
    // the same words as a sound or a track would be. The font is made from the bytes so read and
    // the name is not opened again: a pipe put under it after the read would hold the start-up.
    std::string why;
    if (std::optional<std::vector<uint8_t>> bytes = plat::ReadGameFile(kTextFontPath, kLargestFontFile)) {
        TextFont = plat::OpenTextFont(std::move(*bytes), &why);
    } else {
        why = FileReadFault();
    }
    if (!TextFont) SayFileLeftOut("font", kTextFontPath, why);
}

void ResetDevice() {
    PresentParams.windowed = ScreenMode == 1;
    ReleaseDefaultPoolObjects();
    if (!plat::ResetDisplay(PresentParams.windowed)) return;   // still lost: the frame loop tries again
    try {
        CreateDefaultPoolObjects();
        // The render targets came back empty: draw the current screen's layers into them again.
        if (!AreaName.empty() && GameState != kStateTitle && GameState != kStateConfig) {
            ComposeScreenLayer1();
            ComposeScreenLayer2();
        }
    } catch (const base::GameError&) {
        return;   // a failing step ends the reset quietly, as a failing device reset does
    }
    if (ScreenMode == 0) plat::ShowMouseCursor(false);
}

void ReleaseDirectX() {
    ReleaseDefaultPoolObjects();
    for (int k = 1; k < kLayerTextureCount; ++k) {
        plat::ReleaseTexture(LayerTextures[static_cast<size_t>(k)]);
        LayerTextures[static_cast<size_t>(k)] = 0;
    }
    ReleasePreparedPictures();
    for (int i = 1; i < kTextureSlotCount; ++i) {
        plat::ReleaseTexture(Textures[static_cast<size_t>(i)]);
        Textures[static_cast<size_t>(i)] = 0;
    }
    // Sound buffers 1..200 and the ambient loop's own buffer: stopped, then released.
    ReleaseSoundBuffers();
    ReleaseDirectSound();
    if (Device) {
        plat::DestroyDisplay();
        Device = false;
    }
}

void ResetDeviceState() {
    Device = false;
    TextFont = false;
    PresentParams = PresentParameters{};
}

}  // namespace game
