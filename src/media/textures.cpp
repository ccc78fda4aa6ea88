// media/textures.cpp: texture slots, render targets, the fixed picture set and sprite drawing.
#include "media/textures.h"

#include <string>

#include "base/game_error.h"
#include "combat/effect_images.h"
#include "media/device.h"
#include "media/picture_loader.h"
#include "persist/config.h"
#include "platform/text.h"
#include "shell/main_loop.h"

namespace game {

std::array<plat::TextureHandle, kTextureSlotCount> Textures{};
std::array<plat::TextureHandle, kLayerTextureCount> LayerTextures{};
plat::TextureHandle AreaTargetA = 0;
plat::TextureHandle AreaTargetB = 0;
plat::TextureHandle AreaTargetC = 0;
plat::TextureHandle PanelTargetA = 0;
plat::TextureHandle PanelTargetB = 0;
plat::TextureHandle PanelTargetC = 0;
plat::TextureHandle PanelTargetD = 0;
plat::TextureHandle PanelTargetE = 0;
plat::TextureHandle TargetSurface = 0;
plat::TextureHandle SavedBackBuffer = 0;
plat::Blend DestBlend = plat::Blend::Normal;

namespace {

// One render target of the default pool, in the order they are made.
struct RenderTargetRow {
    plat::TextureHandle* target;
    int width, height, tag;
};

const std::array<RenderTargetRow, 8> kRenderTargets = {{
    //  target          width height  tag
    {&AreaTargetA,      1024, 512,  kAreaTargetATag},
    {&AreaTargetB,       512, 256,  kAreaTargetBTag},
    {&AreaTargetC,      1024, 512,  kAreaTargetCTag},
    {&PanelTargetA,      256, 256,  kPanelTargetATag},
    {&PanelTargetB,      256, 256,  kPanelTargetBTag},
    {&PanelTargetC,      256, 128,  kPanelTargetCTag},
    {&PanelTargetD,      512, 512,  kPanelTargetDTag},
    {&PanelTargetE,      512, 512,  kPanelTargetETag},
}};

// The fixed picture set, loaded once at start-up in this order and never replaced.
struct FixedTextureRow {
    int slot;
    std::string_view path;
};

constexpr std::array<FixedTextureRow, 20> kFixedTextures = {{
    {6,   "data\\qlcg\\ic2\\kaiwa3.qas"},     // message and panel window frames
    {7,   "data\\qlcg\\ic2\\kaiwaW.qas"},     // second window frame
    {8,   "data\\qlcg\\ic2\\iconanim.qlt"},   // animated icons of the dialogue windows
    {9,   "data\\qlcg\\ic2\\font1.qas"},      // glyph sheet
    {15,  "data\\qlcg\\ic2\\kage.qas"},       // shadows
    {16,  "data\\qlcg\\ic2\\life.qas"},       // gauges
    {18,  "data\\qlcg\\ic2\\cur.qas"},        // cursor sheet
    {19,  "data\\qlcg\\ic2\\sunlight.qlt"},   // light shafts
    {60,  "data\\qlcg\\ic2\\moziicon.qas"},   // wide digits, labels
    {61,  "data\\qlcg\\ic2\\stsicon.qas"},    // status icons
    {62,  "data\\qlcg\\ic2\\stsback.qas"},    // panel backgrounds
    {63,  "data\\qlcg\\ch2\\face.qas"},       // face of the heads-up display
    {64,  "data\\qlcg\\ic2\\icon.qas"},       // icons and narrow digits
    {98,  "data\\qlcg\\ic2\\black.qlt"},      // black: letterbox bars, dimming
    {142, "data\\qlcg\\ch2\\itm.qas"},        // item pictures
    {143, "data\\bcag\\cgb\\WB00.qwn"},       // a sheet of the monster-sheet folder
    {144, "data\\qlcg\\ic2\\blkcry.qas"},     // a picture of the item display
    {100, "data\\qlcg\\ef2\\normal1.qas"},    // effect image cache, entry 1
    {101, "data\\qlcg\\ef2\\light1.qlt"},     // entry 2
    {102, "data\\qlcg\\ef2\\mahouzin.qas"},   // entry 3
}};

// On the skipped frames of half-rate drawing nothing is drawn (panels being composed set the
// phase to 1 first, so no part of a panel is skipped).
bool IsSkippedFrame() { return FrameSkip == -1 && FrameSkipPhase == 0; }

// The picture of a slot, or 0 for a slot outside the table.
plat::TextureHandle SlotTexture(int slot) {
    if (slot < 0 || slot >= kTextureSlotCount) return 0;
    return Textures[static_cast<size_t>(slot)];
}

}  // namespace

void SetAdditiveBlend(bool on) { DestBlend = on ? plat::Blend::Additive : plat::Blend::Normal; }

void StoreTexture(int slot, plat::TextureHandle texture) {
    if (slot < 0 || slot >= kTextureSlotCount) return;
    plat::TextureHandle& held = Textures[static_cast<size_t>(slot)];
    // A prepared picture stays with the prepared list when the slot moves on to another picture.
    if (held != texture && !IsPreparedPicture(held)) plat::ReleaseTexture(held);
    held = texture;
    if (texture != 0) plat::SetTextureTag(texture, slot);
}

void CreateDefaultPoolObjects() {
    CreateTextFont();
    for (const RenderTargetRow& row : kRenderTargets) {
        plat::ReleaseTexture(*row.target);
        *row.target = plat::CreateRenderTarget(row.width, row.height);
        if (*row.target == 0) {
            throw base::GameError("cannot create a " + std::to_string(row.width) + "x" + std::to_string(row.height) +
                                  " render target");
        }
        plat::SetTextureTag(*row.target, row.tag);
    }
}

void ReleaseDefaultPoolObjects() {
    plat::CloseTextFont();
    TextFont = false;
    for (const RenderTargetRow& row : kRenderTargets) {
        plat::ReleaseTexture(*row.target);
        *row.target = 0;
    }
    TargetSurface = 0;
    SavedBackBuffer = 0;
}

void LoadFixedTextures() {
    CreateDefaultPoolObjects();
    for (const FixedTextureRow& row : kFixedTextures) LoadScrambledTexture(row.slot, row.path);
    EffectTextureNames[1] = "normal1.qas";
    EffectTextureNames[2] = "light1.qlt";
    EffectTextureNames[3] = "mahouzin.qas";
}

void DrawTexture(int slot, int x, int y, uint32_t colour) {
    if (IsSkippedFrame()) return;
    const plat::TextureHandle texture = SlotTexture(slot);
    if (texture == 0) return;
    plat::SpriteDraw draw;
    draw.texture = texture;
    draw.wholeTexture = true;
    draw.x = static_cast<float>(x);
    draw.y = static_cast<float>(y);
    draw.colour = colour;
    draw.blend = DestBlend;
    plat::DrawSprite(draw);   // a failing draw is skipped for this frame
}

void DrawTextureEx(int slot, int left, int top, int right, int bottom, float scaleX, float scaleY, int centreX,
                   int centreY, float rotation, int x, int y, uint32_t colour) {
    if (IsSkippedFrame()) return;
    const plat::TextureHandle texture = SlotTexture(slot);
    if (texture == 0) return;
    plat::SpriteDraw draw;
    draw.texture = texture;
    draw.wholeTexture = false;
    draw.source = plat::SourceRect{left, top, right, bottom};
    draw.scaleX = scaleX;
    draw.scaleY = scaleY;
    draw.centreX = static_cast<float>(centreX);
    draw.centreY = static_cast<float>(centreY);
    draw.rotation = rotation;
    draw.x = static_cast<float>(x);
    draw.y = static_cast<float>(y);
    draw.colour = colour;
    draw.blend = DestBlend;
    plat::DrawSprite(draw);
}

// Program-start values. Handles still held are forgotten, not released: they may name textures of
// an earlier platform session, and the platform releases everything it holds when it shuts down.
void ResetTextureState() {
    Textures.fill(0);
    LayerTextures.fill(0);
    for (const RenderTargetRow& row : kRenderTargets) *row.target = 0;
    TargetSurface = 0;
    SavedBackBuffer = 0;
    DestBlend = plat::Blend::Normal;
}

}  // namespace game
