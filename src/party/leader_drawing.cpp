// party/leader_drawing.cpp: the leader's body, weapon, shadow, reflection, tints and glows.
#include "party/leader_drawing.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/technique_files.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/field_background.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/main_loop.h"

namespace game {

// Paints the leader once per draw from the sheet cell it is given, and counts down the leader's
// shake, weapon light and glow timers as it goes. Both entry points settle the mirroring and meet
// in one routine, which works from back to front: shadow or submerged body, floor reflection,
// weapon and body, then the additive glow. The step record of the current pose gives the cell size
// and offsets throughout. Heights are negative upwards, so a smaller number is higher on the
// screen. Afterimage ghosts take a separate path that changes no state.
float ShakeOffset = 0.0f;
std::array<int, 11> WeaponLightTimer{};

namespace {

constexpr size_t L = kLeaderSlot;
constexpr int kShadowSlot = 15;
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int kHiddenSurface = 25;   // a surface that hides a leader sunk lower than 130
constexpr int kUntintedElement = 5;

int R(double v) { return base::RoundHalfEven(v); }

// Clears the top byte so that an alpha can later be added with plain integer addition without a
// carry out of that byte.
uint32_t Rgb(int32_t colour) { return static_cast<uint32_t>(colour) & 0xFFFFFFu; }

// The step record that sizes a frame; an index outside the table gives an empty record.
const ActionFrameRecord& LeaderFrame(int step) {
    // The empty record is static because callers keep a reference or pointer to the result; a
    // local one would dangle.
    static const ActionFrameRecord kEmpty{};
    if (step < 0 || step >= kTechniqueSteps) return kEmpty;
    return ActionFrames[L][static_cast<size_t>(step)];
}

bool WeaponShown() {
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) return false;
    return Characters[static_cast<size_t>(CurrentCharacter)].weaponShown == 1;
}

// Checks each index before using it on its table. The fallback 0 differs from kUntintedElement, so
// a leader without a valid weapon entry keeps the ordinary tint.
int WeaponElement() {
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) return 0;
    const CharacterRecord& c = Characters[static_cast<size_t>(CurrentCharacter)];
    if (c.weaponCategory < 0 || c.weaponCategory >= kItemCategoryCount || c.weaponEntry < 0 ||
        c.weaponEntry >= kItemEntryCount) {
        return 0;
    }
    return Items[static_cast<size_t>(c.weaponCategory)][static_cast<size_t>(c.weaponEntry)].element;
}

struct Placement {
    int cx, cy;
    float s;         // +1 unmirrored, -1 mirrored
    double h;        // drawn height (negative is up)
    const ActionFrameRecord* f;
};

void DrawWeapon(const Placement& p, uint32_t colour) {
    const ActionFrameRecord& f = *p.f;
    // The sign p.s is applied to the pivot, the angle and the horizontal offsets together, so the
    // mirrored weapon stays in the hand. Changing one of them without the others would detach it
    // on one side.
    DrawTextureEx(kLeaderWeaponSlot, 0, 0, 128, 128, p.s, 1.0f, R(p.s * 64), 128, p.s * DrawParam,
                  R(ActorX[L] + p.s * f.operand5 - CameraX + p.s * DrawOffsetX + ShakeOffset),
                  R(p.h + ActorY[L] - f.operand2 + DrawOffsetY), colour);
}

// visible limits how many rows of the cell are drawn from the top, which cuts the legs off at the
// water line.
void DrawBody(const Placement& p, int visible, uint32_t colour) {
    const ActionFrameRecord& f = *p.f;
    DrawTextureEx(kLeaderSheetSlot, p.cx, p.cy, p.cx + f.operand1, p.cy + visible, p.s, 1.0f, 0, 0, 0.0f,
                  R(ActorX[L] + p.s * f.operand5 - CameraX + ShakeOffset), R(p.h + ActorY[L] - f.operand2), colour);
}

void DrawLeaderMirrored(int cx, int cy, bool mirrored) {
    // The clamp writes back to the actor's position, so drawing really moves the leader. It comes
    // before the hidden test and therefore also applies when nothing is drawn.
    ActorX[L] = std::clamp(ActorX[L], 10.0f, 1024.0f);
    ActorY[L] = std::clamp(ActorY[L], 30.0f, 490.0f);
    const ScreenRecord& screen = CurrentScreen();
    const ActorRecord& leader = Actors[L];
    // Returning here also skips the countdowns below, so shake, weapon light and glow stand still
    // while the leader is hidden.
    if (ActorZ[L] > 130 && screen.sceneryKind == kHiddenSurface) return;

    // Later lines override earlier ones: armour beats awakening, which beats poison, which beats
    // the world tint. With armor at 4, 2 or 1 the tint is yellow, at 3 it is not, which makes the
    // flash as the value changes.
    uint32_t tint = Rgb(WorldTint2);
    if (PoisonFlag[L] == 1) tint = 0xCC00CC;
    if (AwakeActive == 1) tint = 0xFF3333;
    if (leader.armor > 0 && leader.armor % 3 != 0) tint = 0xFFFF00;   // super armour flashes

    const Placement p{cx, cy, mirrored ? -1.0f : 1.0f, static_cast<double>(ActorJumpZ[L]) + ActorZ[L],
                      &LeaderFrame(PlayerPose)};
    const ActionFrameRecord& f = *p.f;
    const bool inWater = p.h > -screen.deepLine;
    // Leaves the jump height out, so the shadow stays on the floor while the leader rises. ActorY
    // 300 and FloorHeight 20 give 203.
    const double shadowY = static_cast<double>(ActorY[L]) - 77 - FloorHeight[L];
    if (inWater) {
        DrawTextureEx(kShadowSlot, 0, 0, 128, 128, 0.7f, 0.6f, 0, 0, 0.0f, R(ActorX[L] - CameraX - 40), R(shadowY),
                      0x55FFFFFFu);
        // The whole body goes down first at low alpha; the opaque part above the water is drawn
        // over it later, leaving the submerged part faint.
        DrawTextureEx(kLeaderSheetSlot, cx, cy, cx + f.operand1, cy + f.operand2, p.s, 1.0f, 0, 0, 0.0f,
                      R(ActorX[L] + p.s * f.operand5 - CameraX), R(static_cast<double>(ActorY[L]) - f.operand2 + ActorZ[L] - 1),
                      tint + 0x55000000u);
    } else {
        DrawTextureEx(kShadowSlot, 0, 0, 128, 128, 0.7f, 0.6f, 0, 0, 0.0f, R(ActorX[L] - CameraX - 40 + ShakeOffset),
                      R(shadowY), 0xAAFFFFFFu);
    }

    // The part of the cell above the water line.
    int visible = f.operand2;
    if (inWater) {
        // With a cell 120 high, deepLine 20 and height 10, the leader is 30 below the line and 90
        // rows stay visible.
        visible = R(f.operand2 - (p.h + screen.deepLine));
        if (visible > 128) visible = 128;
    }
    // The reflection is the same cell flipped by a vertical scale of -1. It moves by half the
    // height the other way: at height -60 it shifts 30 pixels down. It takes the world tint, not
    // the status tint.
    if (StatusD[L] == 0 && screen.mirrorFloor == -1 && EffectLevel < 1) {
        DrawTextureEx(kLeaderSheetSlot, cx, cy, cx + f.operand1, cy + visible, p.s, -1.0f, 0, 0, 0.0f,
                      R(ActorX[L] + p.s * f.operand5 - CameraX),
                      R(ActorY[L] - p.h / 2 - f.operand6 - 10 - FloorHeight[L]), Rgb(WorldTint2) + 0x66000000u);
    }

    if (LeaderShakeFrames > 0) {
        --LeaderShakeFrames;
        ShakeOffset = static_cast<float>(base::RandomDraw(10) - 5);
    } else {
        ShakeOffset = 0;
    }
    // Both timers drop before they are tested below, so a timer set to 20 shows its effect on 19
    // draws.
    if (InvulnerableB[L] > 0) --InvulnerableB[L];
    if (WeaponLightTimer[L] > 0) --WeaponLightTimer[L];

    uint32_t weaponColour = tint;
    // White leaves the weapon's own colours unchanged. It has no alpha yet; kOpaque is added at
    // each draw.
    if (EventRunning == 0 && (WeaponLightTimer[L] > 0 || WeaponElement() == kUntintedElement)) weaponColour = 0xFFFFFF;
    const bool shown = WeaponShown();
    auto weaponWithLight = [&]() {
        DrawWeapon(p, weaponColour + kOpaque);
        if (WeaponLightTimer[L] >= 1) {
            SetAdditiveBlend(true);
            DrawWeapon(p, weaponColour + kOpaque);
            SetAdditiveBlend(false);
        }
    };
    // WeaponInFront decides whether the weapon is painted before or after the body; the glow below
    // repeats the same order.
    if (shown && WeaponInFront == 0) weaponWithLight();
    DrawBody(p, visible, tint + kOpaque);
    if (shown && WeaponInFront != 0) weaponWithLight();

    if (InvulnerableB[L] >= 1) {
        SetAdditiveBlend(true);
        if (shown && WeaponInFront == 0) DrawWeapon(p, tint + kOpaque);
        DrawBody(p, f.operand2, 0xFFFFFFFFu);
        if (shown && WeaponInFront != 0) DrawWeapon(p, tint + kOpaque);
        SetAdditiveBlend(false);
    }
}

void DrawGhost(int cx, int cy, uint32_t colour, float gx, float gy, float gz, int pose, bool mirrored) {
    // The recorded pose gives the ghost's width and offsets, while the visible height starts from
    // the leader's current pose.
    const ActionFrameRecord& g = LeaderFrame(pose);
    const ActionFrameRecord& f = LeaderFrame(PlayerPose);
    const ScreenRecord& screen = CurrentScreen();
    const float s = mirrored ? -1.0f : 1.0f;
    const double h = static_cast<double>(ActorJumpZ[L]) + ActorZ[L];
    double visible = f.operand2;
    if (h > -screen.deepLine) {
        visible = f.operand2 - (screen.deepLine - ActorY[L]) / 4.0 - ActorZ[L];
        if (visible > 128) visible = 128;
    }
    // This is one integer addition across the channels, so the colour's low bytes need room to
    // avoid a carry: 0x80000000 becomes 0x804444AA.
    const uint32_t ghost = colour + 0x4444AAu;
    const double x = gx + s * g.operand5 - CameraX;
    const double y = static_cast<double>(gz) + gy - CameraY + g.operand6;
    DrawTextureEx(kLeaderSheetSlot, cx, cy, cx + g.operand1, R(cy + visible), s, 1.0f, 0, 0, 0.0f, R(x), R(y), ghost);
    if (WeaponShown()) {
        DrawTextureEx(kLeaderWeaponSlot, 0, 0, 128, 128, s, 1.0f, R(s * 64), 128, s * DrawParam, R(x + s * DrawOffsetX),
                      R(y + DrawOffsetY), ghost);
    }
}

}  // namespace

void DrawLeader(int cellX, int cellY) {
    if (Actors[L].code == "oli") {
        DrawLeaderOli(cellX, cellY);
        return;
    }
    // The sheets face left: drawn as they are while the leader looks left (facing 0).
    DrawLeaderMirrored(cellX, cellY, Actors[L].facing != 0);
}

// Mirrors on the opposite facing from the ordinary sheets: facing 1 is drawn as it is, facing 0 is
// flipped.
void DrawLeaderOli(int cellX, int cellY) { DrawLeaderMirrored(cellX, cellY, Actors[L].facing != 1); }

void DrawLeaderAfterimage(int cellX, int cellY, uint32_t colour, float x, float y, float height, int pose) {
    // Uses the leader's present facing, so older ghosts turn with it. The sprite code is not
    // tested here; the caller has to pick the matching variant.
    DrawGhost(cellX, cellY, colour, x, y, height, pose, Actors[L].facing != 0);
}

void DrawLeaderAfterimageOli(int cellX, int cellY, uint32_t colour, float x, float y, float height, int pose) {
    DrawGhost(cellX, cellY, colour, x, y, height, pose, Actors[L].facing != 1);
}

void ResetLeaderDrawingState() {
    ShakeOffset = 0.0f;
    WeaponLightTimer.fill(0);
}

}  // namespace game
