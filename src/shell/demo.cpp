/*
 * Shows a picture, a spinning cursor image and a line of glyph text while music loops, until the
 * window closes or Escape is pressed. The pictures are loaded once, before the loop, and each pass
 * then clears the back buffer, draws from back to front and presents. A picture whose file cannot
 * be read gets handle 0, and its drawing is skipped while the rest goes on.
 */
#include "shell/demo.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "base/glyph_text.h"
#include "base/scramble.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/sound.h"
#include "platform/sprite.h"
#include "platform/system.h"
#include "platform/texture.h"

namespace game {

namespace {

plat::TextureHandle LoadStoredPicture(std::string_view path) {
    auto bytes = plat::ReadGameFile(path);
    if (!bytes) return 0;
    // Restores the bytes in place, so it has to run before they are decoded as an image.
    base::ToggleScramble(*bytes);
    return plat::CreateTextureFromImage(*bytes, plat::kPictureColourKey);
}

// Draws glyph codes cell by cell from the 16x16 grid of the glyph sheet.
void DrawGlyphCodes(plat::TextureHandle sheet, std::string_view codes, int x, int y, uint32_t colour) {
    int column = 0;
    // Each glyph takes three decimal digits; one or two left over at the end are ignored.
    for (size_t i = 0; i + 3 <= codes.size(); i += 3) {
        const int code = (codes[i] - '0') * 100 + (codes[i + 1] - '0') * 10 + (codes[i + 2] - '0');
        if (code == 0) break;
        int row = code / 30;
        int col = code % 30;
        // Columns count from 1, so a multiple of 30 belongs at the end of the row before: code 60
        // gives row 2, column 0 and becomes row 1, column 30.
        if (col == 0) {
            col = 30;
            row -= 1;
        }
        // Codes 961 to 994 run down a 31st column instead, one to a row: 961 is row 0, 994 is row
        // 33.
        if (code > 960 && code < 995) {
            col = 31;
            row = code - 961;
        }
        plat::SpriteDraw d;
        d.texture = sheet;
        d.wholeTexture = false;
        d.source = {16 * (col - 1), 16 * row, 16 * col, 16 * row + 16};
        d.x = static_cast<float>(x + 16 * column);
        d.y = static_cast<float>(y);
        d.colour = colour;
        plat::DrawSprite(d);
        ++column;
    }
}

}  // namespace

int RunDemo() {
    plat::SetWindowCaption("クェリスⅢ");
    const plat::TextureHandle glyphs = LoadStoredPicture("data\\qlcg\\ic2\\font1.qas");
    const plat::TextureHandle title = LoadStoredPicture("data\\qlcg\\ch2\\title.qlt");
    const plat::TextureHandle cursor = LoadStoredPicture("data\\qlcg\\ic2\\cur.qas");
    plat::MusicInit();
    plat::MusicOpen(1, "data\\mus\\title.ogg");
    plat::MusicSetVolume(1, 87);
    plat::MusicLoop(1);

    constexpr std::string_view kGreeting = base::GlyphText<"ようこそ">();
    int frame = 0;
    while (!plat::PumpMessages() && !plat::IsVirtualKeyDown(plat::kVkEscape)) {
        // Taken before drawing, so the wait below fills up only what is left of 15 ms.
        const int32_t start = plat::NowMs();
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        if (title != 0) {
            plat::SpriteDraw d;
            d.texture = title;
            d.colour = 0xFF808080u;
            plat::DrawSprite(d);
        }
        if (cursor != 0) {
            plat::SpriteDraw d;
            d.texture = cursor;
            d.wholeTexture = false;
            d.source = {0, 0, 32, 32};
            d.centreX = 16;
            d.centreY = 16;
            d.rotation = static_cast<float>(frame) * 0.05f;
            d.x = 304;
            d.y = 300;
            d.blend = plat::Blend::Additive;
            plat::DrawSprite(d);
        }
        if (glyphs != 0) DrawGlyphCodes(glyphs, kGreeting, 256, 200, 0xFFFFFFFFu);
        plat::EndFrame();
        plat::Present();
        ++frame;
        while (plat::NowMs() < start + 15) plat::SleepMs(1);
    }
    plat::MusicEnd();
    // Every frame draws from these textures, so they are released only after the loop.
    plat::ReleaseTexture(glyphs);
    plat::ReleaseTexture(title);
    plat::ReleaseTexture(cursor);
    return 0;
}

}  // namespace game
