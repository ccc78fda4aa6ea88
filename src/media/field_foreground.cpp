// media/field_foreground.cpp: front layer, drifts, weather, sun glare, level-up banners and props.
#include "media/field_foreground.h"

#include <algorithm>
#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "base/random.h"
#include "field/ambient_sprites.h"
#include "field/level_up.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/scenery_layers.h"
#include "media/textures.h"
#include "media/tint.h"
#include "media/weather.h"
#include "party/actors.h"
#include "persist/config.h"
#include "platform/sprite.h"
#include "shell/main_loop.h"

namespace game {

namespace {
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int kBackdropSlot = 14;     // the screen's extra layer: cloud and haze pictures
constexpr int kSunSlot = 19;          // "sunlight"
constexpr int kLetterSlot = 60;       // "moziicon": the level-up label
constexpr int kEffectSheetSlot = 100; // "normal1": rain streaks
constexpr int kLightSlot = 101;       // "light1": lens flare
constexpr int kLastDropIndex = kBackgroundWorkEntries - 1;
constexpr int kBossBannerShown = 120; // the boss notice shows while its timer is below this

constexpr int kKindHaze = 2;
constexpr int kKindClouds = 7;
constexpr int kKindDriftingSprites = 8;
constexpr int kKindFirstLateHaze = 27;

// One routine with two settings: the clouds of kind 7 and the haze of kind 2 and above 26.
struct DriftSetting {
    uint32_t alpha;
    int startChance;     // one in this many per idle object and frame
    int startYRange;     // start y: int(r x range) - 50
    int speedRange;      // speed value: int(r x range) + speedBase
    int speedBase;
};
constexpr DriftSetting kClouds = {0xCC, 250, 450, 7, 8};
constexpr DriftSetting kHaze = {0x88, 500, 512, 3, 1};

void DrawDrifts(const DriftSetting& s, int32_t tint) {
    if (EffectLevel == 2) return;
    const uint32_t colour = static_cast<uint32_t>(tint) + (s.alpha << 24);
    for (size_t i = 1; i <= 3; ++i) {
        if (EffectActive[i] == 1) {
            EffectPosX[i] -= EffectTimer[i] + 1;
            if (EffectPosX[i] < -520) EffectActive[i] = 0;   // drawn once more at the end
            const int top = EffectHalf[i] == 1 ? 256 : 0;
            DrawTextureEx(kBackdropSlot, 0, top, 512, top + 256, 1.0f, 1.0f, 0, 0, 0.0f,
                          base::RoundHalfEven(EffectPosX[i]), base::RoundHalfEven(EffectPosY[i]), colour);
        } else if (base::RandomDraw(s.startChance) == 0) {
            EffectActive[i] = 1;
            EffectPosX[i] = 640;
            EffectPosY[i] = base::RandomDraw(s.startYRange) - 50;
            EffectTimer[i] = base::RandomDraw(s.speedRange) + s.speedBase;
            EffectHalf[i] = base::RandomDraw(2);
        }
    }
}

// The front layer: the whole of AreaTargetC, enlarged and moving 1.1 times as fast as the screen
// when the screen asks for a near foreground.
void DrawFrontLayer(const ScreenRecord& screen, uint32_t colour) {
    plat::SpriteDraw d;
    d.texture = AreaTargetC;
    d.wholeTexture = true;
    d.colour = colour;
    d.blend = DestBlend;
    if (screen.foregroundZoom == -1) {
        d.scaleX = 1.2f;
        d.scaleY = 1.2f;
        d.x = static_cast<float>(base::IntegerPart(QuakeOffsetX - 1.1 * CameraPixelX) - 50);
        d.y = static_cast<float>(QuakeOffsetY - 120);
    } else {
        d.x = static_cast<float>(base::IntegerPart(QuakeOffsetX - CameraPixelX));
        d.y = static_cast<float>(QuakeOffsetY);
    }
    plat::DrawSprite(d);
}

// A level-up banner rises 4 pixels every drawn frame from the character's height and ends once
// it has passed -300; the frame that passes it still draws it.
void DrawLevelUpBanner(int& state, int& textY, int slot) {
    if (state != 1) return;
    textY -= kLevelUpBannerRise;
    if (textY < kLevelUpBannerTop) state = 0;
    const size_t s = static_cast<size_t>(slot);
    DrawTextureEx(kLetterSlot, 60, 32, 128, 48, 2.0f, 2.0f, 0, 0, 0.0f,
                  base::RoundHalfEven(static_cast<double>(ActorX[s]) - CameraX - 60),
                  base::RoundHalfEven(static_cast<double>(textY) + ActorY[s]), 0xFFFFFFFFu);
}

}  // namespace

void DrawDriftingClouds() { DrawDrifts(kClouds, TimeOfDay == 3 ? 0x666666 : 0xBBAA77); }

void DrawDriftingHaze() { DrawDrifts(kHaze, WorldTint); }

// Additive sun and lens flare; the flare pieces move with different parts of the camera's travel.
void DrawSunGlare() {
    if (!(EffectLevel == 0 || EffectLevel == 1) || TimeOfDay == 3) return;
    struct GlarePair { uint32_t sun, flare; };
    constexpr std::array<GlarePair, 3> kPairs = {{
        {0x77FFFFFF, 0x1BFFFFFF}, {0x88FFFFFF, 0x16FFFFFF}, {0x99FFFFFF, 0x11FFFFFF},
    }};
    struct Flare { int left, top, right, bottom; float scale; double camFactor, offset, y; };
    constexpr std::array<Flare, 5> kFlares = {{
        // source              scale  x = f x cam + offset     y
        {0, 0, 128, 256,       0.75f, 0.15, -185 + 640,       30},
        {128, 0, 256, 128,     1.0f,  0.3,  -290 + 640,       60},
        {0, 128, 128, 256,     0.8f,  0.5,  -360 + 640,       90},
        {128, 0, 256, 128,     1.2f,  0.8,  -512 + 640,       120},
        {0, 128, 128, 256,     2.0f,  1.2,  -180,             180},
    }};
    SetAdditiveBlend(true);
    const GlarePair pair = kPairs[static_cast<size_t>(base::RandomDraw(3))];
    DrawTexture(kSunSlot, base::RoundHalfEven(624 - CameraX), 20, pair.sun);
    for (const Flare& f : kFlares) {
        DrawTextureEx(kLightSlot, f.left, f.top, f.right, f.bottom, f.scale, f.scale, 0, 0, 0.0f,
                      base::RoundHalfEven(f.camFactor * CameraX + f.offset), base::RoundHalfEven(f.y - CameraY),
                      pair.flare);
    }
    SetAdditiveBlend(false);
}

// Drops 2..WeatherKind + 8 (never past the last work entry, whatever kind a script sets).
void DrawWeather() {
    const int last = std::min(WeatherKind + 8, kLastDropIndex);
    const bool running = FieldSubState == 0;
    const bool heavy = WeatherKind == 2;
    for (int k = 2; k <= last; ++k) {
        const size_t i = static_cast<size_t>(k);
        float slant = 0.0f;
        if (running) {
            EffectPosY[i] += EffectTimer[i] + 33 * WeatherKind;
            if (EffectPosY[i] >= 300) {
                EffectPosX[i] = base::RandomDraw(640);
                EffectPosY[i] = base::RandomDraw(50) - 150;
                EffectTimer[i] = base::RandomDraw(40);
            }
            if (heavy) {
                EffectPosX[i] -= 4;
                slant = 6.1f;
            }
        }
        const int x = base::RoundHalfEven(EffectPosX[i]);
        const int y = base::RoundHalfEven(EffectPosY[i]);
        DrawTextureEx(kEffectSheetSlot, 465, 32, 465 + WeatherKind, 64, 1.0f, 3.0f, 0, 0, slant, x, y, 0xAACCCCCCu);
        if ((EffectLevel == 0 || EffectLevel == 1) && WeatherKind >= 2) {
            DrawTextureEx(kEffectSheetSlot, 465, 32, 465 + WeatherKind, 64, 1.0f, 3.0f, 0, 0, slant,
                          base::RoundHalfEven(EffectPosX[i] + 100), base::RoundHalfEven(EffectPosY[i] + 100),
                          0xAACCCCCCu);
        }
    }
}

void DrawAreaForeground() {
    if (IsSceneryFrameSkipped() || ScreenEntryFrame == 1) return;
    const ScreenRecord& screen = CurrentScreen();
    if (screen.bossFight == 1 && BossBannerTimer < kBossBannerShown) DrawNoticeBanner();
    const int32_t tint = StatusD[kLeaderSlot] == 1 ? kDarknessTint : WorldTint;
    DrawFrontLayer(screen, kOpaque + static_cast<uint32_t>(tint));

    const int kind = screen.sceneryKind;
    if (kind == kKindHaze || kind >= kKindFirstLateHaze) DrawDriftingHaze();
    if (kind == kKindClouds) DrawDriftingClouds();
    if (kind == kKindDriftingSprites) DrawDriftingSprites();

    if (screen.lightMode == 1) {
        if (WeatherKind != 0) DrawWeather();
        else DrawSunGlare();
    }
    if (screen.lightMode == 2) DrawLightShafts();

    DrawLevelUpBanner(LevelUpState, LevelUpTextY, kLeaderSlot);
    DrawLevelUpBanner(CompanionLevelUpState, CompanionLevelUpTextY, kCompanionSlot);
}

void DrawAreaObject(int slot) {
    if (slot < kFirstPropSlot || slot > kLastPropSlot) {
        throw base::GameError("area object slot out of range: " + std::to_string(slot));
    }
    if (IsSceneryFrameSkipped()) return;
    const size_t s = static_cast<size_t>(slot);
    const int sheet = Actors[s].state;
    if (sheet < 0 || sheet >= kLayerTextureCount) {
        throw base::GameError("area object sheet out of range: " + std::to_string(sheet));
    }
    const ScreenRecord& screen = CurrentScreen();
    const int32_t tint = StatusD[kLeaderSlot] == 1 ? kDarknessTint : WorldTint;
    plat::SpriteDraw d;
    d.texture = ScreenLayerPicture(sheet);
    if (d.texture == 0) return;
    d.wholeTexture = false;
    d.source = {base::RoundHalfEven(MoveTargetX[s]), base::RoundHalfEven(MoveTargetY[s]),
                base::RoundHalfEven(MoveSpeedX[s]), base::RoundHalfEven(MoveSpeedY[s])};
    d.x = static_cast<float>(base::IntegerPart(static_cast<double>(ActorX[s]) - CameraX + QuakeOffsetX));
    d.y = static_cast<float>(screen.propY[s - kFirstPropSlot] + QuakeOffsetY);
    d.colour = kOpaque + static_cast<uint32_t>(tint);
    d.blend = DestBlend;
    plat::DrawSprite(d);
}

}  // namespace game
