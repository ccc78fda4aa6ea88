// field/ambient_sprites.cpp: drifting ambient sprites and light shafts.
#include "field/ambient_sprites.h"

#include "base/numbers.h"
#include "base/random.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/scenery_layers.h"
#include "media/textures.h"
#include "media/tint.h"
#include "persist/config.h"
#include "platform/sprite.h"

namespace game {

std::array<int, kDriftEntries> DriftActive{};
std::array<double, kDriftEntries> DriftX{};
std::array<double, kDriftEntries> DriftY{};
std::array<int, kDriftEntries> DriftSpeed{};
std::array<int, kDriftEntries> DriftFlap{};
std::array<double, kDriftEntries> DriftTicks{};

namespace {

constexpr int kSpriteLayer = 2;       // the screen's second layer picture carries the cells
constexpr int kLightSlot = 101;       // the fixed light picture
constexpr double kLeaveX = -200;      // a sprite left of this is free again
constexpr double kEnterX = 1024;

// Per flap step: source offset o added to the cell (200..300, 150..250), and a vertical draw
// offset d. Step 0 is the gliding cell.
struct FlapCell { int o, d; };
constexpr std::array<FlapCell, 6> kFlapCells = {{
    {100, 10}, {0, 0}, {100, 10}, {200, 20}, {300, 30}, {200, 20},
}};

void DrawDriftSprite(size_t i, const FlapCell& cell) {
    plat::SpriteDraw d;
    d.texture = ScreenLayerPicture(kSpriteLayer);
    if (d.texture == 0) return;
    d.wholeTexture = false;
    d.source = {200 + cell.o, 150, 300 + cell.o, 250};
    d.x = static_cast<float>(DriftX[i] - CameraX);
    d.y = static_cast<float>(DriftY[i] + cell.d);
    d.colour = 0xFF000000u + static_cast<uint32_t>(WorldTint);
    d.blend = DestBlend;
    plat::DrawSprite(d);
}

}  // namespace

void DrawDriftingSprites() {
    if (EffectLevel >= 2 || TimeOfDay == 3) return;
    for (size_t i = 1; i <= kDriftSprites; ++i) {
        if (DriftActive[i] != 1) {
            if (base::RandomDraw(500) == 0) {
                DriftActive[i] = 1;
                DriftX[i] = kEnterX;
                DriftY[i] = base::RandomDraw(600);
                DriftSpeed[i] = base::RandomDraw(7) + 10;
            }
            continue;   // first moved and drawn on the next frame
        }
        DriftX[i] -= DriftSpeed[i] + 1;
        DriftY[i] -= 2;
        if (DriftX[i] < kLeaveX) DriftActive[i] = 0;   // drawn once more where it left
        FlapCell cell = kFlapCells[0];
        if (DriftFlap[i] == 0 && base::RandomDraw(40) == 1) DriftFlap[i] = 1;
        if (DriftFlap[i] > 0) {
            DriftTicks[i] += 1;
            if (DriftTicks[i] > 2) {
                DriftTicks[i] = 0;
                DriftFlap[i] += 1;
                if (DriftFlap[i] > 5) DriftFlap[i] = 0;
            }
            cell = kFlapCells[static_cast<size_t>(DriftFlap[i])];
        }
        DrawDriftSprite(i, cell);
    }
}

void DrawLightShafts() {
    SetAdditiveBlend(true);
    constexpr std::array<uint32_t, 3> kShaftColours = {0x77FFFFFF, 0x88FFFFFF, 0x99FFFFFF};
    const uint32_t colour = kShaftColours[static_cast<size_t>(base::RandomDraw(3))];
    const int y = AreaName == "風神殿5" ? 125 : 105;
    const int x = base::RoundHalfEven(448 - CameraX);
    DrawTextureEx(kLightSlot, 512, 256, 640, 384, 1.0f, 1.0f, 0, 0, 0.0f, x, y, colour);
    SetAdditiveBlend(false);
}

void ResetAmbientSpritesState() {
    DriftActive.fill(0);
    DriftX.fill(0);
    DriftY.fill(0);
    DriftSpeed.fill(0);
    DriftFlap.fill(0);
    DriftTicks.fill(0);
}

}  // namespace game
