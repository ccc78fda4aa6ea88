/*
 * Paints a monster in layers from back to front: shadow, faint underwater copy, floor reflection,
 * body with weapon, and last an additive flash. DrawMonster settles one colour first and keeps its
 * top byte zero, so that the early layers can add their own alpha to it. The fade counters advance
 * with each draw rather than with time, so drawing a slot twice in a frame would fade it twice as
 * fast. Screen places come from the actor arrays less the camera, with heights negative upwards.
 * Afterimages take a separate path that uses the caller's colour and ignores fades and the actor's
 * scale.
 */
#include "monsters/monster_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/numbers.h"
#include "combat/technique_files.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/textures.h"
#include "media/tint.h"
#include "monsters/spawning.h"
#include "persist/config.h"
#include "shell/actor_pass.h"

namespace game {

std::array<int, kBodySlots> MonsterFadeMode{};
std::array<int, kBodySlots> MonsterFadeStep{};

namespace {

constexpr int kFadeSteps = 30;
constexpr uint32_t kAlphaStep = 0x01000000u;
constexpr uint32_t kPaleAlpha = 0x66000000u;
constexpr uint32_t kFlash = 0xFFFFFFFFu;
constexpr uint32_t kBlinkYellow = 0xFFFFFF00u;
constexpr uint32_t kPoisonColour = 0xCC00CC;
constexpr int kNoShadowFloor = -300;

int Nearest(double v) { return base::RoundHalfEven(v); }
int Trunc(double v) { return base::IntegerPart(v); }
uint32_t Rgb(int32_t colour) { return static_cast<uint32_t>(colour) & 0xFFFFFFu; }

const ActionFrameRecord& StepOf(int slot, int step) {
    // A frame number outside the technique, such as -1, shows the first or last step instead of
    // reading past the table.
    const int clamped = std::clamp(step, 0, kTechniqueSteps - 1);
    return ActionFrames[static_cast<size_t>(slot)][static_cast<size_t>(clamped)];
}

// Alpha of a fading monster by its fade counter.
uint32_t FadeAlpha(int n) {
    // Counts below 5 do not arrive here, since DrawMonster gives them its own faintest alpha. A
    // count of 17 yields 0x88.
    if (n < 10) return 0x44000000u;
    if (n < 15) return 0x66000000u;
    if (n < 20) return 0x88000000u;
    if (n < 25) return 0xAA000000u;
    return 0xCC000000u;
}

// The body and weapon pictures of one pass of the monster, placed by `place`.
struct Pass {
    int slot;
    int sheetX, sheetY, width, height;
    bool weaponFront;
    bool armed;
};

// The main pass: weapon behind, body, weapon in front (step 9 of the drawing).
void DrawMainPass(const Pass& p, const ActionFrameRecord& step, double h, uint32_t colour) {
    // Facing left negates the horizontal scale and the offsets: at X 500, camera 200, factor 1 and
    // offset 10 the body goes to 310 facing right and 290 facing left. The step's offsets are
    // scaled by kindFactor for the body but not for the weapon.
    const size_t s = static_cast<size_t>(p.slot);
    const ActorRecord& a = Actors[s];
    const double k = a.kindFactor;
    const int ox = step.operand5;
    const int oy = step.operand6;
    const bool left = a.facing == 1;
    auto weapon = [&] {
        const float rot = left ? -DrawParam : DrawParam;
        const int x = left ? Nearest(ActorX[s] - ox - CameraX - DrawOffsetX)
                           : Nearest(ActorX[s] + ox - CameraX + DrawOffsetX);
        DrawTextureEx(kWeaponTextureBase + p.slot, 0, 0, 128, 128, static_cast<float>(left ? -k : k),
                      static_cast<float>(k), left ? -64 : 64, 128, rot, x, Nearest(h + oy + ActorY[s] + DrawOffsetY),
                      colour);
    };
    if (p.armed && !p.weaponFront) weapon();
    // The water line can leave no rows of the body; the weapon is drawn all the same.
    if (p.height > 0) {
        const int x = left ? Trunc(ActorX[s] - k * ox - CameraX) : Trunc(ActorX[s] + k * ox - CameraX);
        DrawTextureEx(a.sheetSlot, p.sheetX, p.sheetY, p.sheetX + p.width, p.sheetY + p.height,
                      static_cast<float>(left ? -k : k), static_cast<float>(k), 0, 0, 0.0f, x,
                      Trunc(ActorY[s] + k * oy + h), colour);
    }
    if (p.armed && p.weaponFront) weapon();
}

// The upside-down reflection on a mirroring floor (step 6).
void DrawMirrorPass(const Pass& p, const ActionFrameRecord& step, double h, double f, uint32_t colour) {
    // Half the height enters with its sign reversed, so a monster at h -100 has its image 50 lower
    // on the screen than one at h 0. The body uses the step's full cell, not the height cut at the
    // water line.
    const size_t s = static_cast<size_t>(p.slot);
    const ActorRecord& a = Actors[s];
    const double k = a.kindFactor;
    const int ox = step.operand5;
    const int oy = step.operand6;
    const bool left = a.facing == 1;
    auto weapon = [&] {
        const float rot = left ? DrawParam : -DrawParam;
        const int x = left ? Nearest(ActorX[s] - ox - CameraX - DrawOffsetX)
                           : Nearest(ActorX[s] + ox - CameraX + DrawOffsetX);
        DrawTextureEx(kWeaponTextureBase + p.slot, 0, 0, 128, 128, left ? -1.0f : 1.0f, -1.0f, left ? -64 : 64, -128,
                      rot, x, Nearest(ActorY[s] - oy - DrawOffsetY - 0.5 * h - 10 - f), colour);
    };
    if (p.armed && !p.weaponFront) weapon();
    const int x = left ? Trunc(ActorX[s] - k * ox - CameraX) : Trunc(ActorX[s] + k * ox - CameraX);
    DrawTextureEx(a.sheetSlot, p.sheetX, p.sheetY, p.sheetX + step.operand1, p.sheetY + step.operand2,
                  static_cast<float>(left ? -k : k), static_cast<float>(-k), 0, 0, 0.0f, x,
                  Trunc(ActorY[s] - k * oy - 0.5 * h) - 10 - static_cast<int>(f), colour);
    if (p.armed && p.weaponFront) weapon();
}

void DrawShadow(int slot, bool large, double f, uint32_t colour) {
    // The fixed numbers follow the scale: 64 is half of the 128 picture, and at 0.6 it becomes
    // 38.4, just as 118 becomes 70.8. Change them together with the scale.
    const size_t s = static_cast<size_t>(slot);
    if (large) {
        DrawTextureEx(kShadowTexture, 0, 0, 128, 128, 1.0f, 1.0f, 0, 0, 0.0f, Nearest(ActorX[s] - CameraX - 64),
                      Nearest(ActorY[s] - 118 - f), colour);
    } else {
        DrawTextureEx(kShadowTexture, 0, 0, 128, 128, 0.6f, 0.6f, 0, 0, 0.0f, Nearest(ActorX[s] - CameraX - 38.4),
                      Nearest(ActorY[s] - 70.8 - f), colour);
    }
}

bool LeaderWithin(int slot, double across, double depth) {
    const size_t s = static_cast<size_t>(slot);
    return std::fabs(ActorX[kLeaderSlot] - ActorX[s]) <= across && std::fabs(ActorY[kLeaderSlot] - ActorY[s]) <= depth;
}

}  // namespace

void DrawMonster(int slot, int sheetX, int sheetY, int weaponInFront) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    const size_t s = static_cast<size_t>(slot);
    const ActorRecord& a = Actors[s];
    if (a.subCode == "non") return;
    const ActionFrameRecord& step = StepOf(slot, a.frame);
    const ScreenRecord& screen = CurrentScreen();
    const double h = static_cast<double>(ActorZ[s]) + ActorJumpZ[s];
    const double f = FloorHeight[s];
    const bool crystal = a.subCode == "cry";

    // Colour: the field's tint, the monster's own tint, untinted for a few, purple when poisoned.
    uint32_t c = Rgb(WorldTint2);
    if (Rgb(a.tint) != 0xFFFFFFu) c = Rgb(a.tint);
    if (a.name == "スカルゴールド爆弾" || a.name == "スカルゴールド" || crystal || a.name == "エルシア" ||
        a.code == "zwil") {
        c = 0xFFFFFFu;
    }
    if (PoisonFlag[s] == 1) c = kPoisonColour;

    // The part of the cell below the water line is cut off.
    int height = step.operand2;
    // A monster is sunk once h passes -deepLine. With deepLine 20, h 10 and a cell 100 high, 100 -
    // (10 + 20) leaves 70 rows to draw.
    const bool sunk = h > -screen.deepLine;
    if (sunk) height = std::min(static_cast<int>(step.operand2 - (h + screen.deepLine)), 128);

    // A crystal keeps the ordinary shadow even in deep water and gets no faint copy.
    if (!sunk || crystal) {
        const bool hidden = a.code == "pwana" || f == kNoShadowFloor || LeaderWithin(slot, 30, 20);
        if (!hidden) DrawShadow(slot, h > -100 && a.hitWidth > 60, f, 0xBBFFFFFFu);
    } else {
        if (!(f == kNoShadowFloor || LeaderWithin(slot, 40, 20))) DrawShadow(slot, h > -100, f, 0x66FFFFFFu);
        const bool left = a.facing == 1;
        DrawTextureEx(a.sheetSlot, sheetX, sheetY, sheetX + step.operand1, sheetY + step.operand2, left ? -1.0f : 1.0f,
                      1.0f, 0, 0, 0.0f,
                      left ? Nearest(ActorX[s] - step.operand5 - CameraX) : Nearest(ActorX[s] + step.operand5 - CameraX),
                      Nearest(ActorY[s] + step.operand6 + h), c + kPaleAlpha);
    }

    const bool dark = StatusD[kLeaderSlot] > 0;
    const Pass pass{slot, sheetX, sheetY, step.operand1, height, weaponInFront != 0, a.armed == 1};
    // Colour 0 turns into opaque black in the main pass, so in darkness the monster is a
    // silhouette, and its reflection is left out.
    if (dark) {
        c = 0;
    } else if (screen.mirrorFloor == -1 && EffectLevel == 0) {
        DrawMirrorPass(pass, step, h, f, c + kPaleAlpha);
    }

    // Fade in over thirty draws, fade out down to the faintest alpha.
    const size_t fade = s;
    // This copy keeps the mode from before the update, so the draw that reaches 30 still uses
    // alpha 0xCC and the next one is opaque. Fading out stops at count 0 but leaves mode 2 set, so
    // the monster stays at its faintest until the mode is changed elsewhere.
    const int mode = MonsterFadeMode[fade];
    if (mode == 1) {
        ++MonsterFadeStep[fade];
        if (MonsterFadeStep[fade] >= kFadeSteps) {
            MonsterFadeStep[fade] = kFadeSteps;
            MonsterFadeMode[fade] = 0;
        }
    } else if (mode == 2) {
        MonsterFadeStep[fade] = std::max(MonsterFadeStep[fade] - 1, 0);
    }
    if (mode == 1 || mode == 2) {
        const int n = MonsterFadeStep[fade];
        c = n < 5 ? (Rgb(WorldTint2) | 0x22000000u) : ((c & 0xFFFFFFu) | FadeAlpha(n));
    }

    // Enraged monsters flash yellow on phase 1 of the actor pass's 0, 1, 2 cycle.
    if (MonsterFadeMode[fade] == 0 && !dark && UpdatePassCycle == 1) {
        if (a.armor >= 2 || (a.armor == 1 && a.state == 5)) c = kBlinkYellow;
    }

    // An unfaded colour has alpha 0, and taking one step off wraps it round: 0x00RRGGBB becomes
    // 0xFFRRGGBB, fully opaque. A fade alpha of 0x88 merely drops to 0x87.
    DrawMainPass(pass, step, h, c - kAlphaStep);

    if (HitStun[s] == 0 && Invulnerable[s] > 0) {
        // The flash lies over the finished body, so it must come last, and the blend is switched
        // back so that later draws do not inherit it.
        SetAdditiveBlend(true);
        DrawMainPass(pass, step, h, kFlash);
        SetAdditiveBlend(false);
    }
}

void DrawMonsterSecondary(int slot, int sheetX, int sheetY, uint32_t colour, float tx, float ty, float tz,
                          int trailPose, int /*trailMotion*/) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    if (StatusD[kLeaderSlot] > 0) return;
    const size_t s = static_cast<size_t>(slot);
    const ActorRecord& a = Actors[s];
    const ActionFrameRecord& step = StepOf(slot, trailPose);
    // Subtracting the cell's height makes the trail point mark the foot of the image: ty 400,
    // height 96, tz -20 and no lift put the picture at 284.
    const int w = step.operand1;
    const int t = step.operand2;
    const int ox = step.operand5;
    const bool left = a.facing == 1;
    const double lift = GuardStateValue[s];
    DrawTextureEx(a.sheetSlot, sheetX, sheetY, sheetX + w, sheetY + t, left ? -1.0f : 1.0f, 1.0f, 0, 0, 0.0f,
                  left ? Nearest(tx - ox - CameraX) : Nearest(tx + ox - CameraX), Nearest(ty - t + tz + lift), colour);
    if (a.armed == 1) {
        DrawTextureEx(kWeaponTextureBase + slot, 0, 0, 128, 128, left ? -1.0f : 1.0f, 1.0f, left ? -64 : 64, 128,
                      left ? -DrawParam : DrawParam,
                      left ? Nearest(tx - ox - CameraX - DrawOffsetX) : Nearest(tx + ox - CameraX + DrawOffsetX),
                      Nearest(ty - t + DrawOffsetY + tz + lift), colour);
    }
}

void ResetMonsterDrawingState() {
    // The count matters only while a mode is set, so zero in both means each slot is drawn at full
    // strength at once.
    MonsterFadeMode.fill(0);
    MonsterFadeStep.fill(0);
}

}  // namespace game
