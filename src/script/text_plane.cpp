// script/text_plane.cpp: typed glyph-code text rendered into the text plane one glyph at a time.
#include "script/text_plane.h"

#include <charconv>

#include "base/game_error.h"
#include "base/glyph_text.h"
#include "media/coded_text.h"
#include "media/textures.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_steps.h"

namespace game {

int PenX = 0;
int PenLine = 0;

namespace {

constexpr int kGlyphSheetSlot = 9;
constexpr int kGlyphCell = 16;
constexpr int kGlyphAdvance = 13;
constexpr int kPlaneSize = 512;
constexpr int kHalfPlane = 256;

// Option labels of the choices, drawn into the question's window part; each names what its row
// does.
constexpr std::string_view kShopOptions[4] = {base::GlyphText<"買い物">(), base::GlyphText<"鍛冶屋">(),
                                              base::GlyphText<"話す">(), base::GlyphText<"やめる">()};
constexpr std::string_view kCampOptions[4] = {base::GlyphText<"休む">(), base::GlyphText<"リーダーを替える">(),
                                              base::GlyphText<"仲間を替える">(), base::GlyphText<"やめる">()};
constexpr std::string_view kDigOptions[2] = {base::GlyphText<"発掘する">(), base::GlyphText<"やめる">()};

int BaseRow(int window) { return window == 2 ? kHalfPlane : 0; }

// Draws go into the plane until the returned guard is dropped; without a plane (a device that
// could not make it) there is nothing to draw into and the caller skips its drawing.
class PlaneTarget {
public:
    PlaneTarget() {
        if (PanelTargetD == 0) return;
        SavedBackBuffer = plat::GetRenderTarget();
        TargetSurface = PanelTargetD;
        if (!plat::SetRenderTarget(TargetSurface)) throw base::GameError("text plane: render target not settable");
        on_ = true;
    }
    ~PlaneTarget() {
        if (on_) plat::SetRenderTarget(SavedBackBuffer);
    }
    PlaneTarget(const PlaneTarget&) = delete;
    PlaneTarget& operator=(const PlaneTarget&) = delete;
    bool on() const { return on_; }

private:
    bool on_ = false;
};

}  // namespace

void TypeGlyphCode(int window, std::string_view code) {
    int v = 0;
    if (!code.empty()) {
        const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), v);
        if (ec != std::errc{} || end != code.data() + code.size()) v = 0;   // not a number: nothing typed
    }
    switch (v) {
        case 0: return;
        case 999:
            PenX = 0;
            PenLine = PenLine + 1;
            return;
        case 998: ClearTextPlane(2, window); return;
        case 997:
            TypeTimer = 5;
            ScriptStep();
            return;
        case 996:
            TypeTimer = 5;
            FastTyping = 1;
            return;
        default: DrawGlyphToPlane(v, window); return;
    }
}

void DrawGlyphToPlane(int n, int window) {
    PlaneTarget target;
    int row = n / 30;
    int column = n % 30;
    if (column == 0) {
        column = 30;
        row -= 1;
    }
    if (n >= 961 && n <= 994) {
        column = 31;
        row = n - 961;
    }
    if (target.on()) {
        // Draws into the plane never fall on a skipped frame of half-rate drawing.
        DrawTextureEx(kGlyphSheetSlot, kGlyphCell * (column - 1), kGlyphCell * row, kGlyphCell * column,
                      kGlyphCell * row + kGlyphCell, 1.0f, 1.0f, 0, 0, 0.0f, PenX,
                      kGlyphCell * PenLine + BaseRow(window), 0xFFFFFFFFu);
    }
    PenX = PenX + kGlyphAdvance;
}

void ClearTextPlane(int mode, int window) {
    {
        PlaneTarget target;
        if (mode == 2) {
            PenLine = 0;
            PenX = 0;
            if (target.on()) {
                if (PictureMode == 1) {
                    plat::ClearRenderTarget(0, 0, kPlaneSize, kPlaneSize, 0);
                } else {
                    plat::ClearRenderTarget(0, BaseRow(window), kPlaneSize, kHalfPlane, 0);
                }
            }
        } else if (mode == 3) {
            if (target.on()) plat::ClearRenderTarget(0, 0, kPlaneSize, kPlaneSize, 0);
        }
    }
    if (ChoiceMode > 0) DrawChoiceOptions(window);
}

void DrawChoiceOptions(int window) {
    PlaneTarget target;
    if (!target.on()) return;
    const int y0 = 50 + BaseRow(window);
    auto draw = [&](const std::string_view* labels, int count, int x) {
        for (int k = 0; k < count; ++k) DrawCodedText(labels[k], x, y0 + 16 * k, 12, 1);
    };
    switch (ChoiceMode) {
        case 1: draw(kShopOptions, 4, 30); break;
        case 2: draw(kCampOptions, 4, 30); break;
        case 4: draw(kDigOptions, 2, 50); break;
        default: break;   // the plain choice shows its options in the question itself
    }
}

void DrawTextPlane(int window, int x, int y) {
    if (PanelTargetD == 0) return;   // a failed draw skips the plane for this frame
    const int top = window == 2 ? kHalfPlane : 0;
    const int bottom = PictureMode == 1 ? kPlaneSize : top + kHalfPlane;
    plat::SpriteDraw d;
    d.texture = PanelTargetD;
    d.wholeTexture = false;
    d.source = {0, top, kPlaneSize, bottom};
    d.x = static_cast<float>(x);
    d.y = static_cast<float>(y);
    d.colour = 0xFFFFFFFFu;
    d.blend = DestBlend;
    plat::DrawSprite(d);
}

void ResetTextPlaneState() {
    PenX = 0;
    PenLine = 0;
}

}  // namespace game
