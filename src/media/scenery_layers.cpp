// media/scenery_layers.cpp: the scenery kinds drawn between the background and the actors.
#include "media/scenery_layers.h"

#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "field/map_registry.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/particles.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "platform/sprite.h"

namespace game {

std::array<std::array<int, kLampGlowEntries>, kLampGlowEntries> LampGlowX{};
std::array<std::array<int, kLampGlowEntries>, kLampGlowEntries> LampGlowY{};
std::array<std::array<int, kLampGlowEntries>, kLampGlowEntries> LampGlowAge{};

namespace {
constexpr int kBackgroundLayer = 3;
constexpr int kEffectSheetSlot = 100;       // the fixed effect sheet "normal1"
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int kSceneryParticleDepth = 500;  // scenery particles run over the field menu too
constexpr int kLastBackdropMapSet = 22;     // further map sets show only the far strip

// Pulse levels swing between these, one step every few frames.
constexpr double kPulseLow = -4;
constexpr double kPulseHigh = 19;

uint32_t OpaqueTint() { return kOpaque + static_cast<uint32_t>(WorldTint); }

// Draws a rectangle of a layer picture with the sprite object; the position keeps its fraction.
void DrawLayerPiece(int layer, int left, int top, int right, int bottom, double x, double y, uint32_t colour,
                    float scaleY = 1.0f) {
    plat::SpriteDraw d;
    d.texture = ScreenLayerPicture(layer);
    if (d.texture == 0) return;
    d.wholeTexture = false;
    d.source = {left, top, right, bottom};
    d.scaleY = scaleY;
    d.x = static_cast<float>(x);
    d.y = static_cast<float>(y);
    d.colour = colour;
    d.blend = DestBlend;
    plat::DrawSprite(d);
}

// The pulse of kinds 6 and 9: the level in EffectPosX(1) moves one step every `period` + 1
// frames, up while the direction EffectPosY(1) is 0 and down otherwise, and turns at the ends.
void StepPulse(int period) {
    EffectTimer[1] = base::Clamp16(int64_t{EffectTimer[1]} + 1);
    if (EffectTimer[1] > period) {
        EffectTimer[1] = 0;
        EffectPosX[1] += EffectPosY[1] == 0 ? 1 : -1;
    }
    if (EffectPosY[1] != 0 && EffectPosX[1] <= kPulseLow) EffectPosY[1] = 0;
    else if (EffectPosY[1] == 0 && EffectPosX[1] >= kPulseHigh) EffectPosY[1] = 1;
}

uint32_t PulseColour() {
    return static_cast<uint32_t>(WorldTint) + GetFadeColour(base::RoundHalfEven(EffectPosX[1]));
}

// Where a small lamp glow of group i restarts: x from X0, y from Y0 plus up to H - 1.
struct LampGroup { int x0, y0, h; };
constexpr std::array<LampGroup, 6> kLampGroups = {{
    {0, 0, 1},       // (unused)
    {168, 20, 3},    // 1 upper left
    {800, 20, 3},    // 2 upper right
    {0, 155, 5},     // 3 left wall, hidden while the left edge is open
    {985, 155, 5},   // 4 right wall, hidden while the right edge is open
    {490, 20, 3},    // 5 upper middle, hidden while the upper edge is open
}};

// The large glows: always the four corners; one more at each closed edge.
enum class GlowWhen { Always, LeftClosed, RightClosed, UpClosed, DownClosed };
struct LargeGlow { GlowWhen when; int x; int y; };
constexpr std::array<LargeGlow, 8> kLargeGlows = {{
    {GlowWhen::Always, 185 - 50, 85},
    {GlowWhen::Always, 830 - 50, 85},
    {GlowWhen::Always, 185 - 50, 365},
    {GlowWhen::Always, 830 - 50, 365},
    {GlowWhen::LeftClosed, 30 - 50, 270},
    {GlowWhen::RightClosed, 950, 270},
    {GlowWhen::UpClosed, 500 - 50, 85},
    {GlowWhen::DownClosed, 500 - 50, 365},
}};

bool GlowShown(GlowWhen when, const ScreenRecord& screen) {
    switch (when) {
    case GlowWhen::Always: return true;
    case GlowWhen::LeftClosed: return screen.exitLeft == 0;
    case GlowWhen::RightClosed: return screen.exitRight == 0;
    case GlowWhen::UpClosed: return screen.exitUp == 0;
    case GlowWhen::DownClosed: return screen.exitDown == 0;
    }
    return false;
}

bool LampGroupHidden(int i, const ScreenRecord& screen) {
    return (i == 3 && screen.exitLeft > 0) || (i == 4 && screen.exitRight > 0) || (i == 5 && screen.exitUp > 0);
}

// Glow colour of each of the 15 phases of the eruption.
constexpr std::array<uint32_t, 15> kEruptionGlow = {
    0x888888, 0x888888, 0xAAAAAA, 0xBBBBBB, 0xCCCCCC, 0xEEEEEE, 0xFFFFFF, 0xFFFFFF,
    0xDDDDDD, 0xBBBBBB, 0x888888, 0x666666, 0x666666, 0x666666, 0x666666,
};

// A random cell of the lava field; when it lies below the floor (lava), the effect starts there.
void StartOnLavaCell(std::string_view effect) {
    const int cx = base::RandomDraw(100) + 2;
    const int cy = base::RandomDraw(40) + 2;
    if (HeightGrid[static_cast<size_t>(cx)][static_cast<size_t>(cy)] < 0) {
        ParticleDepth = kSceneryParticleDepth;
        SpawnParticleEffect(0, effect, 10.0 * cx, 10.0 * cy);
    }
}

// The wind-shrine piece of each floor: source rectangle and y above the shake offset.
struct ShrinePiece { std::string_view area; int left, top, right, bottom, y; };
constexpr std::array<ShrinePiece, 3> kShrinePieces = {{
    // area          source                   y
    {"風神殿",  190, 260, 360, 360, 40},
    {"風神殿2", 190, 210, 360, 310, 30},
    {"風神殿3", 190, 210, 360, 260, 80},
}};

uint32_t ShrinePhaseColour() {
    if (TimeOfDay <= 1) return 0xFFFFFF;
    if (TimeOfDay == 2 || TimeOfDay == 4) return 0xFFBB77;
    if (TimeOfDay == 3) return 0x444488;
    return 0;
}

}  // namespace

plat::TextureHandle ScreenLayerPicture(int k) {
    if (k < 0 || k >= kLayerTextureCount) return 0;
    if (k == 0) return LayerTextures[0];
    const ScreenRecord& screen = CurrentScreen();
    const std::string& wanted = k == kBackgroundLayer ? screen.background1 : screen.layers[static_cast<size_t>(k)];
    if (wanted.empty() || wanted != LayerPictureNames[static_cast<size_t>(k)]) return 0;
    return LayerTextures[static_cast<size_t>(k)];
}

void DrawParallaxBackdrop() {
    const double cam = CameraX;
    const double sx = QuakeOffsetX;
    const double y = QuakeOffsetY + 30;
    const uint32_t colour = OpaqueTint();   // the plain tint, also in the leader's darkness
    const double column = CurrentScreenX;
    DrawLayerPiece(2, 0, 0, 1024, 128, 400 - 50 * column - 0.1 * cam + sx, y, colour);
    if (GetMapSetOfArea(AreaName) > kLastBackdropMapSet) return;
    DrawLayerPiece(2, 0, 128, 352, 256, 100 * column - 650 - 0.75 * cam + sx, y, colour);
    DrawLayerPiece(2, 352, 128, 700, 256, 50 * column - 280 - 0.7 * cam + sx, y, colour);
}

void StepWidePulseLayer() {
    StepPulse(3);
    DrawWidePulseLayer();
}

// Four 256-pixel tiles across the screen; an area exit at the left or right edge keeps that end
// of the screen clear.
void DrawWidePulseLayer() {
    const ScreenRecord& screen = CurrentScreen();
    int first = 0;
    int last = 3;
    if (screen.exitLeft == 2) first = 1;
    if (screen.exitRight == 2) {
        first = 0;
        last = 2;
    }
    const uint32_t colour = PulseColour();
    for (int i = first; i <= last; ++i) {
        DrawLayerPiece(1, 384, 110, 640, 300, 256.0 * i - CameraX + QuakeOffsetX, 0, colour);
    }
}

void DrawPulseOverlay() {
    StepPulse(5);
    plat::SpriteDraw d;
    d.texture = ScreenLayerPicture(2);
    if (d.texture == 0) return;
    d.x = static_cast<float>(base::RoundHalfEven(QuakeOffsetX - static_cast<double>(CameraPixelX)));
    d.y = 0;
    d.colour = PulseColour();
    d.blend = DestBlend;
    plat::DrawSprite(d);
}

void DrawWindShrineBackdrop() {
    const double cam = CameraX;
    const double sx = QuakeOffsetX;
    const double sy = QuakeOffsetY;
    const uint32_t phase = kOpaque + ShrinePhaseColour();
    DrawLayerPiece(1, 500, 160, 680, 260, 103 - 0.9 * cam + sx, sy + 30, phase);
    DrawLayerPiece(1, 500, 160, 660, 260, 708 - 0.9 * cam + sx, sy + 30, phase);
    for (const ShrinePiece& p : kShrinePieces) {
        if (AreaName != p.area) continue;
        DrawLayerPiece(1, p.left, p.top, p.right, p.bottom, 103 - 0.9 * cam + sx, sy + p.y, phase);
        DrawLayerPiece(1, p.left, p.top, p.right, p.bottom, 700 - 0.9 * cam + sx, sy + p.y, phase);
    }
    DrawLayerPiece(1, 100, 0, 320, 110, 100 - cam + sx, sy + 30, OpaqueTint());
    DrawLayerPiece(1, 715, 0, 910, 110, 715 - cam + sx, sy + 30, OpaqueTint());
}

// Lamp glows are added onto the scene and do not shake. Leaving the pass restores the normal
// blend: the next draw, whoever makes it, blends translucently as every draw expects.
void DrawLampGlows() {
    const ScreenRecord& screen = CurrentScreen();
    SetAdditiveBlend(true);
    for (int i = 1; i <= 5; ++i) {
        if (LampGroupHidden(i, screen)) continue;
        const LampGroup& group = kLampGroups[static_cast<size_t>(i)];
        for (int j = 1; j <= 2; ++j) {
            int& age = LampGlowAge[static_cast<size_t>(i)][static_cast<size_t>(j)];
            int& x = LampGlowX[static_cast<size_t>(i)][static_cast<size_t>(j)];
            int& y = LampGlowY[static_cast<size_t>(i)][static_cast<size_t>(j)];
            age = base::Clamp16(int64_t{age} + 1);
            y = base::Clamp16(int64_t{y} - 1);   // the glow rises one pixel a frame
            if (base::RandomDraw(20) == 0) age = 0;
            if (age == 0) {
                x = base::RandomDraw(10) + group.x0;
                y = base::RandomDraw(group.h) + group.y0;
            }
            DrawTextureEx(kEffectSheetSlot, 480, 192, 512, 224, 1.8f, 1.8f, 0, 0, 0.0f,
                          base::RoundHalfEven(x - CameraX), y, age <= 5 ? 0x33AAAACDu : 0x22AAAACDu);
        }
    }
    const uint32_t flicker = base::RandomDraw(2) != 0 ? 0x22AAAACCu : 0x33AAAACCu;
    for (const LargeGlow& g : kLargeGlows) {
        if (!GlowShown(g.when, screen)) continue;
        DrawTextureEx(kEffectSheetSlot, 480, 192, 512, 224, 3.0f, 3.0f, 0, 0, 0.0f, base::RoundHalfEven(g.x - CameraX),
                      g.y, flicker);
    }
    SetAdditiveBlend(false);
}

void RunEruptionEffects() {
    // Flames rise from a random lava cell every 31 drawn frames.
    EffectTimer[1] = base::Clamp16(int64_t{EffectTimer[1]} + 1);
    if (EffectTimer[1] > 30) {
        EffectTimer[1] = 0;
        StartOnLavaCell("PRL7honoo1");
    }
    // Blasts near the leader every 62 to 101 drawn frames, each shaking the screen.
    EffectTimer[2] = base::Clamp16(int64_t{EffectTimer[2]} + 1);
    if (EffectTimer[2] > 100) {
        EffectTimer[2] = base::RandomDraw(40);
        const int dx = base::RandomDraw(300) - 150;
        const int dy = base::RandomDraw(10) + 45;
        ParticleDepth = kSceneryParticleDepth;
        SpawnParticleEffect(0, "PRRhhunka", static_cast<double>(ActorX[kLeaderSlot]) + dx, 10.0 * dy);
        QuakeFrames = 5;
    }
    // The glow of the crater, 15 phases of 11 frames, added onto the scene.
    if (StatusD[kLeaderSlot] == 0) {
        BandScrollA = 0;
        SetAdditiveBlend(true);
        EffectTimer[3] = base::Clamp16(int64_t{EffectTimer[3]} + 1);
        if (EffectTimer[3] > 10) {
            EffectTimer[3] = 0;
            EffectTimer[4] = base::Clamp16(int64_t{EffectTimer[4]} + 1);
            if (EffectTimer[4] > 14) EffectTimer[4] = 0;
        }
        const int phase = EffectTimer[4] >= 0 && EffectTimer[4] <= 14 ? EffectTimer[4] : 0;
        const uint32_t colour = kOpaque + kEruptionGlow[static_cast<size_t>(phase)];
        const double cam = CameraX;
        const double sx = QuakeOffsetX;
        const double sy = QuakeOffsetY;
        DrawLayerPiece(2, 120, 180, 640, 399, sx - cam, sy + 150, colour, 1.2f);
        DrawLayerPiece(2, 120, 180, 640, 399, 512 - cam + sx, sy + 150, colour, 1.2f);
        if (CurrentScreen().exitUp == 1) DrawLayerPiece(2, 120, 180, 640, 399, 200 - cam + sx, sy + 10, colour, 1.2f);
    }
    SetAdditiveBlend(false);   // also in the leader's darkness: the next draw blends normally
}

void RunLavaEmbers() {
    EffectTimer[1] = base::Clamp16(int64_t{EffectTimer[1]} + 1);
    if (EffectTimer[1] > 6) {
        EffectTimer[1] = 0;
        StartOnLavaCell("PRL7honoo1");
        StartOnLavaCell("PRRhhunka3");
    }
    EffectTimer[2] = base::Clamp16(int64_t{EffectTimer[2]} + 1);
    if (EffectTimer[2] > 100) {
        EffectTimer[2] = base::RandomDraw(40);
        ParticleDepth = kSceneryParticleDepth;
        const double x = static_cast<double>(ActorX[kLeaderSlot]) + base::RandomDraw(300) - 150;
        const double y = 10.0 * (base::RandomDraw(30) + 25);
        SpawnParticleEffect(0, "PRRhhunka2", x, y);
    }
}

void ResetSceneryLayersState() {
    for (auto& row : LampGlowX) row.fill(0);
    for (auto& row : LampGlowY) row.fill(0);
    for (auto& row : LampGlowAge) row.fill(0);
}

}  // namespace game
