// party/leader_poses.cpp: the leader's hand-set poses (collapse, knock-down, idle, walk, guard,
// jump), shared by the eight playable characters. Character 1's cells and weapon placements are
// laid out below as rows; the other characters follow their own loops (the pose rows) on the same
// sheet layout, each on its own sprite sheet.
#include <array>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/effect_start.h"
#include "combat/technique_files.h"
#include "field/ground.h"
#include "field/jump.h"
#include "field/movement.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media/step_effects.h"
#include "party/actors.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_drawing.h"
#include "party/leader_input.h"
#include "party/leader_update.h"
#include "party/motion_step.h"
#include "party/playable_characters.h"
#include "shell/hud.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr size_t kL = kLeaderSlot;

// A weapon placement: offset from the body anchor and angle in radians.
struct WeaponPose {
    int x, y;
    float angle;
};

// Idle, by cell (0..5): cell x and weapon.
constexpr std::array<WeaponPose, 6> kIdleWeapon = {{
    {9, -53, 2.29f}, {9, -53, 2.26f}, {8, -56, 2.23f}, {7, -59, 2.16f}, {6, -61, 2.13f}, {6, -62, 2.1f},
}};
// Walk, by frame 0..8.
constexpr std::array<WeaponPose, 9> kWalkWeapon = {{
    {11, -52, 1.5f}, {8, -61, 1.66f}, {4, -61, 1.74f}, {0, -60, 1.74f}, {2, -60, 1.71f},
    {7, -56, 1.71f}, {9, -60, 1.68f}, {14, -57, 1.6f}, {12, -53, 1.46f},
}};
// Guard, by frame 0..8: cell and weapon.
struct GuardCell {
    int cellX, cellY;
    WeaponPose weapon;
};
constexpr std::array<GuardCell, 9> kGuardCells = {{
    {800, 128, {-47, -79, 5.9f}},
    {576, 384, {-49, -53, 0.1f}},
    {640, 384, {-48, -49, 6.19f}},
    {704, 384, {-43, -46, 6.15f}},
    {768, 384, {-43, -46, 6.14f}},
    {832, 384, {-43, -46, 6.14f}},
    {832, 384, {-43, -46, 6.14f}},
    {832, 384, {-43, -46, 6.14f}},
    {832, 384, {-43, -46, 6.14f}},
}};
// Lying (collapse and knock-down on the floor), by frame 0..10: weapon y, anchor y, cell y of the
// collapse and of the knock-down. Cell x 640, size 128 x 64, anchor x -64, weapon x 96, 1.67.
struct LyingCell {
    int weaponY, anchorY, collapseCellY, knockDownCellY;
};
constexpr std::array<LyingCell, 11> kLyingCells = {{
    {-73, -60, 832, 832}, {-73, -60, 832, 832}, {-73, -55, 832, 832}, {-73, -64, 768, 768},
    {-72, -64, 770, 772}, {-72, -64, 771, 775}, {-71, -64, 772, 775}, {-71, -64, 771, 773},
    {-71, -64, 769, 768}, {-70, -64, 768, 768}, {-70, -60, 832, 832},
}};
// Falling and knocked-up cells, by band: cell, size, anchor, weapon.
struct FallCell {
    int cellX, cellY, width, height, anchorX, anchorY;
    WeaponPose weapon;
};
constexpr FallCell kFallLow = {640, 768, 128, 64, -64, -64, {49, -91, 1.57f}};        // v < first band
constexpr FallCell kFallRising = {500, 768, 100, 128, -50, -128, {55, -59, 1.83f}};   // v < second band
constexpr FallCell kFallFast = {400, 768, 100, 128, -50, -128, {44, -63, 1.9f}};      // v < -5
constexpr FallCell kFallDown = {768, 768, 128, 128, -64, -128, {96, -73, 1.67f}};     // v >= 1
// Jump, kind 1 (upright, by jump speed s): the first band whose bound s stays below.
struct JumpBand {
    double below;
    int cellX;
    WeaponPose weapon;
};
constexpr std::array<JumpBand, 6> kJumpUpright = {{
    {-3, 448, {-9, -68, 0.74f}},
    {-1, 512, {-9, -80, 0.81f}},
    {1, 576, {-1, -92, 1.0f}},
    {2.5, 640, {7, -113, 1.42f}},
    {5, 704, {7, -117, 1.42f}},
    {1e9, 768, {7, -120, 1.49f}},
}};
constexpr JumpBand kJumpUprightLanding = {0, 832, {-1, -108, 2.02f}};

ActionFrameRecord& PoseRecord(int frame) {
    if (frame < 0 || frame >= kTechniqueSteps) frame = 0;
    return ActionFrames[kL][static_cast<size_t>(frame)];
}

// Writes the cell's size and anchor into the record of the current frame.
void SetBody(int width, int height, int anchorX, int anchorY) {
    ActionFrameRecord& record = PoseRecord(PlayerPose);
    record.operand1 = width;
    record.operand2 = height;
    record.operand5 = anchorX;
    record.operand6 = anchorY;
}

void SetAnchorY(int frame, int anchorY) { PoseRecord(frame).operand6 = anchorY; }

// Writes the weapon pose, in front of the body unless the character keeps it behind in this pose
// (or `behind` asks for it); nothing for a character without a weapon overlay.
void SetWeapon(const PoseRow& row, unsigned pose, const WeaponPose& weapon, bool behind = false) {
    if (!row.weaponShown) return;
    DrawOffsetX = weapon.x;
    DrawOffsetY = weapon.y;
    DrawParam = weapon.angle;
    WeaponInFront = (behind || (row.weaponBehind & pose) != 0) ? 0 : 1;
}

void Draw(int cellX, int cellY) { DrawLeader(cellX, cellY); }

float Height() { return ActorJumpZ[kL] + ActorZ[kL]; }

// Ticks the frame timer while the field plays.
void Tick() {
    if (FieldSubState == 0) PlayerFrameTick();
}

// The falling cell by the vertical knock speed (later tests win).
const FallCell& FallingCell(const PoseRow& row, double v) {
    const FallCell* cell = &kFallLow;
    if (v < row.firstBand) cell = &kFallLow;
    if (v < row.secondBand) cell = &kFallRising;
    if (row.fastBand && v < -5) cell = &kFallFast;
    if (v >= 1) cell = &kFallDown;
    return *cell;
}

void DrawFalling(const PoseRow& row) {
    PlayerPose = 1;
    PlayerFrameTimer = 0;
    const FallCell& cell = FallingCell(row, KnockSpeedZ[kL]);
    SetBody(cell.width, cell.height, cell.anchorX, cell.anchorY);
    SetWeapon(row, kPoseLying, cell.weapon);
    Draw(cell.cellX, cell.cellY);
}

// The lying animation: frames every 2 ticks up to the row's last, held there.
void StepLying(const PoseRow& row) {
    Tick();
    if (PlayerFrameTimer >= 2) {
        PlayerFrameTimer = 0;
        ++PlayerPose;
        if (PlayerPose > row.lyingLast) PlayerPose = row.lyingLast;
    }
    if (PlayerPose < 0) PlayerPose = 0;
}

void DrawLying(const PoseRow& row, bool knockDown) {
    const int frame = PlayerPose;
    const LyingCell& cell = kLyingCells[static_cast<size_t>(frame > 10 ? 10 : frame)];
    int cellY = knockDown ? cell.knockDownCellY : cell.collapseCellY;
    // Past frame 10 two cells alternate.
    if (frame > 10) cellY = frame % 2 == 0 ? 832 : 768;
    const bool keepAnchor = row.lyingKeepsAnchor && frame >= 3 && frame <= 9;
    ActionFrameRecord& record = PoseRecord(frame);
    record.operand1 = 128;
    record.operand2 = 64;
    record.operand5 = -64;
    if (!keepAnchor) record.operand6 = cell.anchorY;
    SetWeapon(row, kPoseLying, {96, cell.weaponY, 1.67f});
    Draw(640, cellY);
}

void DustBurst() {
    ParticleDepth = base::RoundHalfEven(ActorY[kL] + 1.0);
    SpawnParticleEffect(kLeaderSlot, "PRRkem1", ActorX[kL], static_cast<double>(ActorY[kL]) + ActorZ[kL]);
}

}  // namespace

void LeaderCollapse(int character) {
    const PoseRow& row = PoseRowOf(character);
    InvulnerableB[kL] = 0;
    ChargeFlashTimer = 0;
    if (CollapsePhase == 0) {
        if (row.animatedCollapse) {
            Tick();
            if (PlayerFrameTimer >= 2) {
                PlayerFrameTimer = 0;
                ++PlayerPose;
                if (PlayerPose > 10) PlayerPose = 9;
            }
            if (PlayerPose < 0 || PlayerPose > 10) PlayerPose = 9;
            SetBody(80, 128, -40, -128);
            SetWeapon(row, kPoseCollapseStand, {17, -17, 1.76f});
            Draw(80 * (PlayerPose % 10), 128);
            return;
        }
        PlayerPose = 1;
        PlayerFrameTimer = 0;
        SetBody(80, 128, -40, -128);
        SetWeapon(row, kPoseCollapseStand, {17, -17, 1.76f});
        Draw(0, 128);
        return;
    }
    if (CollapsePhase == 1) {
        if (CheckGround(kLeaderSlot) != 0 || KnockSpeedZ[kL] == 0) {
            StepLying(row);
            if (PlayerPose == 1 && PlayerFrameTimer == 1) {
                PlaySoundEffect(3, "\\data\\def\\shogeki", 500, 1);
                DustBurst();
                StartEffectAnimation(kLeaderSlot, "effsin1", ActorX[kL], static_cast<double>(ActorY[kL]) + ActorZ[kL], 1, 1);
            }
            if (row.secondDust && PlayerPose == 9 && PlayerFrameTimer == 1) DustBurst();
            DrawLying(row, false);
        } else {
            DrawFalling(row);
        }
        return;
    }
    PlayerMotionStep();
}

void LeaderKnockDown(int character) {
    const PoseRow& row = PoseRowOf(character);
    if (CheckGround(kLeaderSlot) == 0) {
        DrawFalling(row);
        return;
    }
    StepLying(row);
    if (PlayerPose == 1 && PlayerFrameTimer == 1) {
        PlaySoundEffect(3, "\\data\\def\\shogeki", 500, 1);
        const CharacterRow& who = CharacterRowOf(character);
        const std::string_view voice = who.knockDownVoices[static_cast<size_t>(base::RandomDraw(3))];
        PlaySoundEffect(2, "\\data\\def\\" + std::string(voice), 500, 2);
    }
    if (row.knockDownDust && PlayerPose == 9 && PlayerFrameTimer == 1) DustBurst();
    DrawLying(row, true);
}

void LeaderIdle(int character) {
    const PoseRow& row = PoseRowOf(character);
    if (PlayerPose < row.idleFirst || PlayerPose > row.idleLast) PlayerPose = row.idleFirst;
    Tick();
    if (PlayerFrameTimer >= row.idlePeriod) {
        PlayerFrameTimer = 0;
        ++PlayerPose;
        if (PlayerPose > row.idleLast) PlayerPose = row.idleFirst;
        SetAnchorY(PlayerPose, -128);
    }
    int cell = PlayerPose - row.idleFirst;
    if (row.idleBounce && cell >= row.idleCells) cell = 2 * (row.idleCells - 1) - cell;
    if (cell < 0) cell = 0;
    if (cell >= row.idleCells) cell = row.idleCells - 1;
    SetBody(row.idleWidth, 128, -row.idleWidth / 2, -128);
    SetWeapon(row, kPoseIdle, kIdleWeapon[static_cast<size_t>(cell % 6)]);
    Draw(row.idleWidth * cell, 0);
}

void LeaderWalk(int character, float& dx, float& dy) {
    const PoseRow& row = PoseRowOf(character);
    const CharacterRow& who = CharacterRowOf(character);
    int period = who.walkPeriod;
    if (DashActive == -1) {
        dx *= who.dashFactor;
        dy *= who.dashFactor;
        period = who.dashWalkPeriod;
    }
    const float factor = Actors[kL].moveFactor;
    float mx = factor * dx, my = factor * dy;
    MoveActor(kLeaderSlot, mx, my);
    if (PlayerPose < row.walkFirst || PlayerPose > row.walkLast) PlayerPose = row.walkFirst;
    Tick();
    if (PlayerFrameTimer >= period) {
        PlayerFrameTimer = 0;
        ++PlayerPose;
        if (PlayerPose > row.walkLast) PlayerPose = row.walkFirst;
        SetAnchorY(PlayerPose, -128);
    }
    if (PlayerFrameTimer == 1 && (PlayerPose == row.footA || PlayerPose == row.footB)) SpawnStepEffect(kLeaderSlot);
    const int frame = PlayerPose - row.walkFirst;
    SetBody(100, 128, -50, -128);
    SetWeapon(row, kPoseWalk, kWalkWeapon[static_cast<size_t>(frame % 9)]);
    Draw(100 * frame, 896);
}

void LeaderGuard(int character) {
    const PoseRow& row = PoseRowOf(character);
    Tick();
    if (PlayerFrameTimer >= row.guardPeriod) {
        const bool blocked = PlayerFrameTimer >= 100;
        PlayerFrameTimer = 0;
        int next = PlayerPose + 1;
        if (row.blockFirst >= 0 && blocked) {
            next = row.blockFirst;
        } else if (row.blockFirst >= 0 && PlayerPose >= row.blockFirst && PlayerPose <= row.blockLast) {
            if (next > row.blockLast) next = row.blockLoopFrom;
        } else if (row.guardHighTo >= 0 && next > 100) {
            next = row.guardHighTo;
        } else if (next > row.guardLoopTo) {
            next = row.guardLoopFrom;
        }
        PlayerPose = next;
        SetAnchorY(PlayerPose, -128);
    }
    if (PlayerPose < 0) PlayerPose = 0;
    if (PlayerPose == row.guardSoundFrame && PlayerFrameTimer == 1) PlaySoundEffect(1, "\\data\\def\\step1", 500, 1);
    const int frame = PlayerPose;
    const GuardCell& cell = kGuardCells[static_cast<size_t>(frame > 8 ? 8 : frame)];
    if (character == 1) {
        const int width = frame == 0 ? 80 : 64;
        SetBody(width, 128, -width / 2, -128);
        if (row.weaponShown) {
            DrawOffsetX = cell.weapon.x;
            DrawOffsetY = cell.weapon.y;
            DrawParam = cell.weapon.angle;
        }
        Draw(cell.cellX, cell.cellY);
        return;
    }
    // Frames of a blocked hit (100 and above) show the cells of the row below the guard's.
    const int cellX = frame >= 100 ? row.guardWidth * (frame - 100 > 3 ? 3 : frame - 100) : row.guardWidth * (frame % 16);
    const int cellY = frame >= 100 ? 448 : 384;
    SetBody(row.guardWidth, 128, -row.guardWidth / 2, -128);
    if (row.weaponShown) {
        DrawOffsetX = cell.weapon.x;
        DrawOffsetY = cell.weapon.y;
        DrawParam = cell.weapon.angle;
        if ((row.weaponBehind & kPoseGuard) != 0) WeaponInFront = 0;
    }
    Draw(cellX, cellY);
}

void LeaderJump(int character) {
    const PoseRow& row = PoseRowOf(character);
    const size_t facing = Actors[kL].facing != 0 ? 1 : 0;
    if (FieldSubState == 0) {
        PlayerFrameTick();
        if (PlayerFrameTimer >= 2) {
            PlayerFrameTimer = 0;
            ++PlayerPose;
            if (PlayerPose > 3) PlayerPose = 0;
            SetBody(80, 128, -40, -128);
        }
        float across = 0, depth = 0;
        if (facing == 0) {
            if (KeyLeftHeld == 1) across = -5;
            if (KeyRightHeld == 1) across = 3;
        } else {
            if (KeyLeftHeld == 1) across = -3;
            if (KeyRightHeld == 1) across = 5;
        }
        if (KeyUpHeld == 1) depth = -2;
        if (KeyDownHeld == 1) depth = 2;
        const float factor = 0.9f * Actors[kL].moveFactor;
        float mx = factor * across, my = factor * depth;
        MoveActor(kLeaderSlot, mx, my);
        PlayerJumpArcStep();
    }
    if (PlayerPose < 0 || PlayerPose > 3) PlayerPose = 0;
    int kind = 1;
    if (facing == 0) {
        if (KeyRightHeld == 1) {
            kind = 0;
        } else if (KeyLeftHeld == 1 || KeyUpHeld == 1) {
            kind = 2;
        }
    } else {
        if (KeyLeftHeld == 1) {
            kind = 0;
        } else if (KeyRightHeld == 1 || KeyUpHeld == 1) {
            kind = 2;
        }
    }
    const double s = PlayerJumpSpeed;
    const float above = static_cast<float>(-FloorHeight[kL]) - Height();   // pixels above the floor
    // Character 2 turns a somersault while it rises and falls slowly, unless it leans back.
    if (row.somersault && s >= -4 && s <= 5 && kind != 0) {
        ActionFrameRecord& record = PoseRecord(PlayerPose);
        record.operand1 = 64;
        record.operand2 = 64;
        record.operand5 = -32;
        record.operand6 = -128;
        Draw(64 * PlayerPose, 576);
        return;
    }
    ActionFrameRecord& record = PoseRecord(PlayerPose);
    if (kind == 0) {
        record.operand1 = 80;
        record.operand5 = -40;
        SetWeapon(row, kPoseJump, {33, -88, 2.0f}, true);
        Draw(480, 0);
        return;
    }
    if (kind == 1) {
        record.operand1 = 64;
        record.operand5 = -32;
        const JumpBand* band = &kJumpUpright.back();
        for (const JumpBand& b : kJumpUpright) {
            if (s < b.below) {
                band = &b;
                break;
            }
        }
        if (row.jumpLandingCells && above < 25) band = &kJumpUprightLanding;
        SetWeapon(row, kPoseJump, band->weapon);
        Draw(band->cellX, 640);
        return;
    }
    record.operand1 = 80;
    record.operand5 = -40;
    int cellX = s < 1.25 ? 320 : (s < 3.5 ? 240 : 400);
    if (row.jumpLandingCells && above < 50) cellX = 240;
    SetWeapon(row, kPoseJump, {9, -107, 1.49f}, true);
    Draw(cellX, 128);
}

}  // namespace game
