// media/field_background.cpp: camera, screen shake, background and band layers of the field.
#include "media/field_background.h"


#include "base/numbers.h"
#include "base/random.h"
#include "field/level_up.h"
#include "field/screens.h"
#include "media/scenery_layers.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "persist/config.h"
#include "platform/sprite.h"
#include "shell/main_loop.h"

namespace game {

double CameraX = 0;
double CameraY = 0;
float CameraPixelX = 0;
int FreezeFlag = 0;
int QuakeFrames = 0;
int QuakeOffsetX = 0;
int QuakeOffsetY = 0;
float BandScrollA = 0;
int BandTickA = 0;
float BandScrollB = 0;
int BandTickB = 0;
std::array<int, kBackgroundWorkEntries> EffectActive{};
std::array<int, kBackgroundWorkEntries> EffectHalf{};
std::array<double, kBackgroundWorkEntries> EffectPosX{};
std::array<double, kBackgroundWorkEntries> EffectPosY{};
std::array<int, kBackgroundWorkEntries> EffectTimer{};

namespace {
constexpr int kBandSlot = 14;           // the screen's extra layer picture
constexpr int kBandTileWidth = 256;
constexpr int kBandTiles = 5;
constexpr int kBandLayerBRaise = 10;    // layer B is drawn this much higher
constexpr uint32_t kOpaque = 0xFF000000u;

// Scenery kinds with a layer behind the actors.
constexpr int kKindParallax = 3;
constexpr int kKindFaintBands = 4;
constexpr int kKindDenseBands = 5;
constexpr int kKindWidePulse = 6;
constexpr int kKindPulseOverlay = 9;
constexpr int kKindWindShrine = 21;
constexpr int kKindLampGlows = 24;
constexpr int kKindEruption = 25;
constexpr int kKindLavaEmbers = 26;

bool LeaderInDarkness() { return StatusD[kLeaderSlot] == 1; }

void PlaceCamera() {
    CameraY = 0;
    CameraX = static_cast<double>(ActorX[kLeaderSlot]) - kFieldViewWidth / 2;
    if (!(CameraX >= 0)) CameraX = 0;   // also catches a position that is not a number
    if (CameraX > kCameraMaxX) CameraX = kCameraMaxX;
    CameraPixelX = static_cast<float>(base::RoundHalfEven(CameraX));
}

// A count of n >= 3 gives n - 2 shaken frames, then one frame at rest; the frozen world holds
// both the count and the offsets.
void RunScreenShake() {
    if (QuakeFrames <= 0 || FreezeFlag != 0) return;
    QuakeFrames -= 1;
    QuakeOffsetX = base::RandomDraw(30) - 15;
    QuakeOffsetY = base::RandomDraw(20) - 10;
    if (QuakeFrames <= 1) {
        QuakeFrames = 0;
        QuakeOffsetX = 0;
        QuakeOffsetY = 0;
    }
}

// Counts a band's frames and moves it one pixel left every `period` frames, wrapping from -256
// back to 0. A tick is kept inside 16 bits: a period too long to reach simply never moves it.
void AdvanceBand(float& scroll, int& tick, double period) {
    tick = base::Clamp16(static_cast<int64_t>(tick) + 1);
    if (tick >= period) {
        tick = 0;
        scroll -= 1;
    }
}

void WrapBand(float& scroll) {
    if (base::RoundHalfEven(scroll) % kBandTileWidth == 0) scroll = 0;
}

void DrawBandRow(float scroll, int rowA, int rowB, uint32_t colour) {
    for (int i = 0; i < kBandTiles; ++i) {
        const int x = base::RoundHalfEven(base::IntegerPart(scroll) + kBandTileWidth * i - CameraX + QuakeOffsetX);
        DrawTexture(kBandSlot, x, rowA, colour);
        DrawTexture(kBandSlot, x, rowB, colour);
    }
}

// Two copies of the screen's extra layer, each a row of five 256-pixel tiles; layer B moves at
// half the speed and 10 pixels higher.
void DrawBandLayers(const ScreenRecord& screen) {
    const uint32_t alpha = screen.sceneryKind == kKindFaintBands ? 0x44u : 0x66u;
    AdvanceBand(BandScrollA, BandTickA, screen.layerScrollPeriod);
    AdvanceBand(BandScrollB, BandTickB, 2.0 * screen.layerScrollPeriod);
    WrapBand(BandScrollA);
    WrapBand(BandScrollB);
    const uint32_t colour = static_cast<uint32_t>(WorldTint2) + (alpha << 24);
    DrawBandRow(BandScrollA, screen.layerRowA + QuakeOffsetY, screen.layerRowB + QuakeOffsetY, colour);
    DrawBandRow(BandScrollB, screen.layerRowA + QuakeOffsetY - kBandLayerBRaise,
                screen.layerRowB + QuakeOffsetY - kBandLayerBRaise, colour);
}

void RunSceneryLayer(int kind) {
    const bool dark = LeaderInDarkness();
    if (kind == kKindWidePulse && !dark) StepWidePulseLayer();
    if (kind == kKindPulseOverlay) DrawPulseOverlay();
    if (kind == kKindEruption && EffectLevel < 2) RunEruptionEffects();
    if (kind == kKindLavaEmbers) RunLavaEmbers();
    if (kind == kKindLampGlows) DrawLampGlows();
    if (kind == kKindWindShrine && !dark) DrawWindShrineBackdrop();
}

// A level-up waits until its character stands idle on a drawn frame.
void RunPendingLevelUps() {
    if (LevelUpState == 2 && (PlayerState == "ID" || PlayerState.empty())) LevelUpLeader();
    if (CompanionLevelUpState == 2 && Actors[kCompanionSlot].state == 1) LevelUpCompanion();
}

}  // namespace

bool IsSceneryFrameSkipped() { return FrameSkip == -1 && FrameSkipPhase == 0; }

void DrawMainBackground(int x, int y, uint32_t colour) {
    plat::SpriteDraw draw;
    draw.texture = AreaTargetA;
    draw.wholeTexture = true;
    draw.x = static_cast<float>(x);
    draw.y = static_cast<float>(y);
    draw.colour = colour;
    draw.blend = DestBlend;
    plat::DrawSprite(draw);   // a failing draw leaves the background out for this frame
}

void DrawAreaBackground() {
    if (IsSceneryFrameSkipped()) return;
    PlaceCamera();
    RunScreenShake();
    const ScreenRecord& screen = CurrentScreen();
    const int32_t tint = LeaderInDarkness() ? kDarknessTint : WorldTint;
    if (screen.sceneryKind == kKindParallax) DrawParallaxBackdrop();
    DrawMainBackground(base::RoundHalfEven(QuakeOffsetX - static_cast<double>(CameraPixelX)), QuakeOffsetY,
                       kOpaque + static_cast<uint32_t>(tint));
    if ((EffectLevel == 0 || EffectLevel == 1) && !LeaderInDarkness() &&
        (screen.sceneryKind == kKindFaintBands || screen.sceneryKind == kKindDenseBands)) {
        DrawBandLayers(screen);
    }
    RunSceneryLayer(screen.sceneryKind);
    RunPendingLevelUps();
}

void ResetFieldBackgroundState() {
    CameraX = 0;
    CameraY = 0;
    CameraPixelX = 0;
    FreezeFlag = 0;
    QuakeFrames = 0;
    QuakeOffsetX = 0;
    QuakeOffsetY = 0;
    BandScrollA = 0;
    BandTickA = 0;
    BandScrollB = 0;
    BandTickB = 0;
    EffectActive.fill(0);
    EffectHalf.fill(0);
    EffectPosX.fill(0);
    EffectPosY.fill(0);
    EffectTimer.fill(0);
}

}  // namespace game
