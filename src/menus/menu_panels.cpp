#include "menus/menu_panels.h"

#include <cstdint>

#include "media/textures.h"
#include "menus/item_popup.h"
#include "platform/sprite.h"
#include "shell/hud.h"
#include "shell/main_loop.h"

namespace game {

namespace {

// One draw of a panel texture at scale 1 without rotation; the source is the whole texture when
// `source` is null.
void BlitPanel(plat::TextureHandle texture, const plat::SourceRect* source, int x, int y, uint32_t colour) {
    // A panel whose texture is gone (after a failed device reset) is simply not shown.
    if (texture == 0) return;
    plat::SpriteDraw draw;
    draw.texture = texture;
    if (source != nullptr) {
        draw.wholeTexture = false;
        draw.source = *source;
    }
    draw.x = static_cast<float>(x);
    draw.y = static_cast<float>(y);
    draw.colour = colour;
    draw.blend = DestBlend;
    plat::DrawSprite(draw);
}

bool SwitchToPanel(plat::TextureHandle target) {
    if (target == 0 || !plat::TextureExists(target)) return false;
    SavedBackBuffer = plat::GetRenderTarget();
    TargetSurface = target;
    if (!plat::SetRenderTarget(TargetSurface)) {
        TargetSurface = 0;
        return false;
    }
    return true;
}

}  // namespace

bool OpenPanelPass(plat::TextureHandle target) {
    FrameSkipPhase = 1;   // draws of the pass happen even on a skipped frame of half-rate drawing
    if (!SwitchToPanel(target)) return false;
    plat::ClearRenderTarget(0, 0, 0, 0, 0x00000000u);
    return true;
}

bool BeginPanelRender() { return SwitchToPanel(PanelTargetB); }

void EndPanelRender() { plat::SetRenderTarget(SavedBackBuffer); }

void BlitPanelA() { BlitPanel(PanelTargetA, nullptr, 50, 70, 0xFFFFFFFFu); }
void BlitPanelB() { BlitPanel(PanelTargetB, nullptr, 340, 70, 0xFFFFFFFFu); }
void BlitStatusPanelA() { BlitPanel(PanelTargetA, nullptr, 195, 53, 0xFFFFFFFFu); }
void BlitStatusPanelC() { BlitPanel(PanelTargetC, nullptr, 195, 310, 0xFFFFFFFFu); }
void BlitStatusPanelB() { BlitPanel(PanelTargetB, nullptr, 350, 40, 0xFFFFFFFFu); }
void BlitRosterPanel() { BlitPanel(PanelTargetB, nullptr, 360, 100, 0xFFFFFFFFu); }

void BlitPanelCTop() {
    TextRect = {0, 0, 256, 64};
    const plat::SourceRect strip{TextRect.left, TextRect.top, TextRect.right, TextRect.bottom};
    BlitPanel(PanelTargetC, &strip, 192, 3, 0xFFFFFFFFu);
}

int ItemPopupAlpha(int timer) {
    if (timer >= 20) return 0xFF;
    if (timer >= 16) return 0xDD;
    if (timer >= 12) return 0xAA;
    if (timer >= 8) return 0x88;
    if (timer >= 4) return 0x66;
    return 0x44;
}

void BlitItemPopupFading() {
    const plat::SourceRect popup{0, 0, 200, 68};
    const uint32_t colour = static_cast<uint32_t>(ItemPopupAlpha(ItemPopupTimer)) << 24 | 0xFFFFFFu;
    BlitPanel(PanelTargetC, &popup, 400, 35, colour);
}

}  // namespace game
