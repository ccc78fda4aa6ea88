#include "party/body_drawing.h"

#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "media/field_background.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"

namespace game {

namespace {
constexpr int kShadowSlot = 15;   // the soft floor shadow, 128 x 128
constexpr int kFaceSlot = 63;     // 32 x 32 cells
constexpr uint32_t kOpaque = 0xFF000000u;
}  // namespace

void DrawBodyStandIn(int slot, int cellLeft, int cellTop) {
    if (!IsBodySlot(slot)) throw base::GameError("body slot out of range: " + std::to_string(slot));
    const size_t s = static_cast<size_t>(slot);
    const double x = ActorX[s] - CameraX;
    const double floorY = ActorY[s] - FloorHeight[s];
    const double baseY = ActorY[s] + ActorZ[s] + ActorJumpZ[s];
    const uint32_t colour = kOpaque + static_cast<uint32_t>(WorldTint2 & 0xFFFFFF);
    // Shadow: 48 x 16 on the floor under the body.
    DrawTextureEx(kShadowSlot, 0, 0, 128, 128, 0.375f, 0.125f, 0, 0, 0.0f, base::RoundHalfEven(x - 24),
                  base::RoundHalfEven(floorY - 8), 0xFFFFFFFFu);
    // Body: 64 x 64, mirrored when facing the other way.
    const bool mirrored = Actors[s].facing == 1;
    DrawTextureEx(kFaceSlot, cellLeft, cellTop, cellLeft + 32, cellTop + 32, mirrored ? -2.0f : 2.0f, 2.0f, 0, 0,
                  0.0f, base::RoundHalfEven(mirrored ? x + 32 : x - 32), base::RoundHalfEven(baseY - 64), colour);
}

}  // namespace game
