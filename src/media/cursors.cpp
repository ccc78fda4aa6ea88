// media/cursors.cpp: menu cursors, the face-picture cache, effect animations, aiming angles.
#include "media/cursors.h"

#include <cmath>
#include <cstdint>

#include "base/game_error.h"
#include "base/numbers.h"
#include "combat/effect_images.h"
#include "field/actors.h"
#include "media/field_background.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "shell/main_loop.h"

namespace game {

std::array<std::string, kFaceCacheEntries + 1> FaceCacheNames;
std::array<int, kFaceCacheEntries + 1> FaceCacheAges{};

namespace {

constexpr int kCursorSheetSlot = 18;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Draws cursor cell FrameCycle16 swollen by CursorPulse p, at (x, y) moved by (offsetX p, offsetY p).
void DrawCursorCell(int x, int y, float rotation, int centreX, double offsetX, double offsetY) {
    const int p = CursorPulse;
    const float scale = 1.0f + 0.1f * static_cast<float>(p);
    const int cell = FrameCycle16;
    DrawTextureEx(kCursorSheetSlot, 32 * cell, 0, 32 * cell + 32, 32, scale, scale, centreX, 0, rotation,
                  base::RoundHalfEven(x + offsetX * p), base::RoundHalfEven(y + offsetY * p), kWhite);
}

}  // namespace

void DrawCursorMarker(int x, int y) { DrawCursorCell(x, y, 0.0f, 0, -1.6, -3.2); }
void DrawCursorLeft(int x, int y) { DrawCursorCell(x, y, -1.57f, 16, 1.6, -1.6); }
void DrawCursorRight(int x, int y) { DrawCursorCell(x, y, 1.57f, 16, -1.6, 1.6); }

int LoadFaceTexture(std::string_view name) {
    int pick = 1;
    int largest = 1;
    bool found = false;
    for (int k = 1; k <= kFaceCacheEntries; ++k) {
        if (FaceCacheNames[static_cast<size_t>(k)] == name) {
            found = true;
            pick = k;
            FaceCacheAges[static_cast<size_t>(k)] = 1;
            break;
        }
        if (FaceCacheAges[static_cast<size_t>(k)] >= largest) {
            largest = FaceCacheAges[static_cast<size_t>(k)];
            pick = k;
        }
    }
    for (int k = 1; k <= kFaceCacheEntries; ++k) {
        if (k == pick) continue;
        // Ages are 16-bit: a face left unasked for a very long run stays at the greatest age.
        FaceCacheAges[static_cast<size_t>(k)] = base::Clamp16(int64_t{FaceCacheAges[static_cast<size_t>(k)]} + 1);
    }
    if (!found) {
        FaceCacheAges[static_cast<size_t>(pick)] = 1;
        FaceCacheNames[static_cast<size_t>(pick)] = std::string(name);
        LoadScrambledTexture(40 + pick, "data\\qlcg\\ch2\\" + std::string(name) + ".qas");
    }
    return 40 + pick;
}

void StepEffectAnimation(int actor, int instance) {
    if (actor < 0 || actor >= kActorSlots || instance < 0 || instance >= kEffectInstanceSlots) {
        throw base::GameError("effect instance out of range: " + std::to_string(actor) + "," + std::to_string(instance));
    }
    EffectInstanceRecord& inst = EffectInstances[static_cast<size_t>(actor)][static_cast<size_t>(instance)];
    if (inst.effect < 0 || inst.effect >= kEffectAnimCount) {
        throw base::GameError("effect index out of range: " + std::to_string(inst.effect));
    }
    // The definition stays the one the instance ran, even when its end frees the instance below.
    EffectAnimRecord& def = EffectAnims[static_cast<size_t>(inst.effect)];
    auto frameIndex = [](int f) {
        if (f < 0 || f >= kEffectFrameCount) throw base::GameError("effect frame out of range: " + std::to_string(f));
        return static_cast<size_t>(f);
    };

    const int mode = inst.mode;
    if (mode >= 1) SetAdditiveBlend(true);
    try {
        if (FreezeFlag == 0 && FieldSubState == 0) inst.ticks = base::Clamp16(int64_t{inst.ticks} + 1);
        if (inst.ticks >= def.frameLength[frameIndex(inst.frame)]) {
            inst.ticks = 0;
            inst.frame += 1;
            // An animation of a full 100 frames has no end frame in the table: it ends after
            // frame 100 with nothing drawn.
            if (inst.frame > kLastEffectFrame) {
                inst.phase = 0;
                inst.effect = 0;
                if (mode != 0) SetAdditiveBlend(false);
                return;
            }
            const size_t f = frameIndex(inst.frame);
            if (def.frameLength[f] == 0) {
                def.colour[f] = 0;   // the step that ends the animation draws nothing visible
                inst.phase = 0;
                inst.effect = 0;
            }
        }
        const int dir = Actors[static_cast<size_t>(actor)].facing == 0 ? 1 : -1;
        inst.x = base::Clamp16(int64_t{inst.x} + int64_t{dir} * def.velocityX);
        inst.y = base::Clamp16(int64_t{inst.y} + def.velocityY);
        if (mode == 2 && FieldSubState == 0) inst.x = base::Clamp16(int64_t{inst.x} - 2);

        const size_t f = frameIndex(inst.frame);
        DrawTextureEx(def.textureSlot, def.sourceLeft[f], def.sourceTop[f], def.sourceLeft[f] + def.sourceWidth[f],
                      def.sourceTop[f] + def.sourceHeight[f], static_cast<float>(dir) * def.scaleX[f], def.scaleY[f], 0, 0,
                      0.0f, base::RoundHalfEven(dir * def.offsetX[f] + inst.x - CameraX),
                      base::RoundHalfEven(inst.y + def.offsetY[f]), static_cast<uint32_t>(def.colour[f]));
    } catch (...) {
        if (mode != 0) SetAdditiveBlend(false);   // never leave the additive blend on for other draws
        throw;
    }
    if (mode != 0) SetAdditiveBlend(false);
}

double GetAngleDegrees(double dx, double dy) {
    if (dx == 0 && dy == 0) return 0;
    if (dx == 0) return dy > 0 ? 90 : 270;
    double a = std::atan(dy / dx) * 180 / 3.14159265359;
    if (dx < 0) a += 180;
    if (a < 0) a += 360;
    return a;
}

void ResetCursorState() {
    FaceCacheNames.fill(std::string());
    FaceCacheAges.fill(0);
}

}  // namespace game
