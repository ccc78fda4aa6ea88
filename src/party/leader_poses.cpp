// party/leader_poses.cpp: the leader's hand-set poses (collapse, knock-down, idle, walk, guard,
// jump), shared by the eight playable characters. Character 1's cells and weapon placements are
// laid out below as rows; the other characters follow their own loops (the pose rows) and take
// their cells, sizes, anchors and weapon placements from their own sheets' tables
// (leader_pose_tables.h).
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
#include "party/leader_pose_tables.h"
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

// A cut of the pose tables as the weapon placement of this file's rows.
WeaponPose WeaponOf(const PoseCut& cut) { return {cut.weaponX, cut.weaponY, cut.angle}; }

// Character 1's cut of the same shape, from its rows.
PoseCut Cut(int x, int y, int w, int h, int anchorX, int anchorY, const WeaponPose& weapon) {
    return {x, y, w, h, anchorX, anchorY, weapon.x, weapon.y, weapon.angle};
}

float Height() { return ActorJumpZ[kL] + ActorZ[kL]; }

// Ticks the frame timer while the field plays.
void Tick() {
    if (FieldSubState == 0) PlayerFrameTick();
}

PoseCut CutOf(const FallCell& cell) {
    return Cut(cell.cellX, cell.cellY, cell.width, cell.height, cell.anchorX, cell.anchorY, cell.weapon);
}

// The falling cut by the vertical knock speed (later tests win).
PoseCut FallingCut(int character, const PoseRow& row, double v) {
    const LeaderPoseTable* table = LeaderPoseTableOf(character);
    const PoseCut low = table != nullptr ? table->fallLow : CutOf(kFallLow);
    PoseCut cut = low;
    if (v < row.firstBand) cut = low;   // the first band, written for each character, shows the low cell as the default does
    if (v < row.secondBand) cut = table != nullptr ? table->fallRising : CutOf(kFallRising);
    if (row.fastBand && v < -5) cut = table != nullptr ? table->fallFast : CutOf(kFallFast);
    if (v >= 1) cut = table != nullptr ? table->fallDown : CutOf(kFallDown);
    return cut;
}

void DrawFalling(int character, const PoseRow& row) {
    PlayerPose = 1;
    PlayerFrameTimer = 0;
    const PoseCut cut = FallingCut(character, row, KnockSpeedZ[kL]);
    SetBody(cut.w, cut.h, cut.anchorX, cut.anchorY);
    SetWeapon(row, kPoseLying, WeaponOf(cut));
    Draw(cut.x, cut.y);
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

// The lying cut of a frame; past frame 10 two cells alternate.
PoseCut LyingCut(int character, int frame, bool knockDown) {
    const size_t index = static_cast<size_t>(frame > 10 ? 10 : frame);
    if (const LeaderPoseTable* table = LeaderPoseTableOf(character)) {
        return frame > 10 ? table->lyingPast[frame % 2 == 0 ? 0 : 1] : table->lying[index];
    }
    const LyingCell& cell = kLyingCells[index];
    int cellY = knockDown ? cell.knockDownCellY : cell.collapseCellY;
    if (frame > 10) cellY = frame % 2 == 0 ? 832 : 768;
    return Cut(640, cellY, 128, 64, -64, cell.anchorY, {96, cell.weaponY, 1.67f});
}

void DrawLying(int character, const PoseRow& row, bool knockDown) {
    const int frame = PlayerPose;
    const PoseCut cut = LyingCut(character, frame, knockDown);
    const bool keepAnchor = row.lyingKeepsAnchor && frame >= 3 && frame <= 9;
    ActionFrameRecord& record = PoseRecord(frame);
    record.operand1 = cut.w;
    record.operand2 = cut.h;
    record.operand5 = cut.anchorX;
    if (!keepAnchor) record.operand6 = cut.anchorY;
    SetWeapon(row, kPoseLying, WeaponOf(cut));
    Draw(cut.x, cut.y);
}

// The first collapse phase's standing cut of a frame (0..10); character 1 has one still cell.
void DrawCollapseStand(int character, const PoseRow& row, int frame) {
    const LeaderPoseTable* table = LeaderPoseTableOf(character);
    const PoseCut cut = table != nullptr ? table->collapse[static_cast<size_t>(frame)]
                                         : Cut(0, 128, 80, 128, -40, -128, {17, -17, 1.76f});
    SetBody(cut.w, cut.h, cut.anchorX, cut.anchorY);
    SetWeapon(row, kPoseCollapseStand, WeaponOf(cut));
    Draw(cut.x, cut.y);
}

// A jump cut of characters 2..8 by the kind's rule: the landing cell near the floor, else the
// speed band's cell, or, while the kind alternates, that cell and the next one in turn.
PoseCut JumpCutOf(const LeaderPoseTable& table, const JumpKindRule& rule, int kind, double s, float above) {
    const bool up = kind == 1 || rule.upCells;
    if (rule.landing > 0 && above < static_cast<float>(rule.landing)) return up ? table.jumpUpLanding : table.jumpBackLanding;
    int cell = rule.cells - 1;
    for (int b = 0; b + 1 < rule.cells; ++b) {
        if (s < rule.below[static_cast<size_t>(b)]) {
            cell = b;
            break;
        }
    }
    const bool alternating = rule.alternate != JumpAlternation::None && (rule.passes ? s > rule.from : s >= rule.from);
    if (alternating && cell == rule.cells - 1) {
        bool second = false;
        switch (rule.alternate) {
            case JumpAlternation::TimerParity: second = PlayerFrameTimer % 2 != 0; break;
            case JumpAlternation::FrameParity: second = PlayerPose % 2 != 0; break;
            case JumpAlternation::FramePairs: second = (PlayerPose / 2) % 2 != 0; break;
            case JumpAlternation::None: break;
        }
        if (second) ++cell;
    }
    const size_t at = static_cast<size_t>(cell);
    if (up) return table.jumpUp[at < table.jumpUp.size() ? at : table.jumpUp.size() - 1];
    if (kind == 0) return table.jumpForward[at < table.jumpForward.size() ? at : table.jumpForward.size() - 1];
    return table.jumpBack[at < table.jumpBack.size() ? at : table.jumpBack.size() - 1];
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
            DrawCollapseStand(character, row, PlayerPose);
            return;
        }
        PlayerPose = 1;
        PlayerFrameTimer = 0;
        DrawCollapseStand(character, row, 1);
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
            DrawLying(character, row, false);
        } else {
            DrawFalling(character, row);
        }
        return;
    }
    PlayerMotionStep();
}

void LeaderKnockDown(int character) {
    const PoseRow& row = PoseRowOf(character);
    if (CheckGround(kLeaderSlot) == 0) {
        DrawFalling(character, row);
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
    DrawLying(character, row, true);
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
    const LeaderPoseTable* table = LeaderPoseTableOf(character);
    const PoseCut cut = table != nullptr ? table->idle[static_cast<size_t>(cell)]
                                         : Cut(row.idleWidth * cell, 0, row.idleWidth, 128, -row.idleWidth / 2, -128,
                                               kIdleWeapon[static_cast<size_t>(cell % 6)]);
    SetBody(cut.w, cut.h, cut.anchorX, cut.anchorY);
    SetWeapon(row, kPoseIdle, WeaponOf(cut));
    Draw(cut.x, cut.y);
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
    const LeaderPoseTable* table = LeaderPoseTableOf(character);
    const PoseCut cut = table != nullptr ? table->walk[static_cast<size_t>(frame % 9)]
                                         : Cut(100 * frame, 896, 100, 128, -50, -128, kWalkWeapon[static_cast<size_t>(frame % 9)]);
    SetBody(cut.w, cut.h, cut.anchorX, cut.anchorY);
    SetWeapon(row, kPoseWalk, WeaponOf(cut));
    Draw(cut.x, cut.y);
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
    PoseCut cut{};
    if (const LeaderPoseTable* table = LeaderPoseTableOf(character)) {
        // The frames of a blocked hit (the row's run, or 100 and above) show the recoil cells.
        const int blockFrom = frame >= 100 ? 100 : row.blockFirst;
        const bool blocked = frame >= 100 || (row.blockFirst >= 0 && frame >= row.blockFirst && frame <= row.blockLast);
        cut = blocked ? table->block[static_cast<size_t>(frame - blockFrom > 3 ? 3 : frame - blockFrom)]
                      : table->guard[static_cast<size_t>(frame > 10 ? 10 : frame)];
    } else {
        const GuardCell& cell = kGuardCells[static_cast<size_t>(frame > 8 ? 8 : frame)];
        const int width = frame == 0 ? 80 : 64;
        cut = Cut(cell.cellX, cell.cellY, width, 128, -width / 2, -128, cell.weapon);
    }
    SetBody(cut.w, cut.h, cut.anchorX, cut.anchorY);
    if (row.weaponShown) {
        DrawOffsetX = cut.weaponX;
        DrawOffsetY = cut.weaponY;
        DrawParam = cut.angle;
        if ((row.weaponBehind & kPoseGuard) != 0) WeaponInFront = 0;
    }
    Draw(cut.x, cut.y);
}

void LeaderJump(int character) {
    const PoseRow& row = PoseRowOf(character);
    const LeaderJumpRow* jumpRow = LeaderJumpRowOf(character);
    const int lastFrame = jumpRow != nullptr ? jumpRow->lastFrame : 3;
    const size_t facing = Actors[kL].facing != 0 ? 1 : 0;
    if (FieldSubState == 0) {
        PlayerFrameTick();
        if (PlayerFrameTimer >= 2) {
            PlayerFrameTimer = 0;
            ++PlayerPose;
            if (PlayerPose > lastFrame) PlayerPose = 0;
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
    if (PlayerPose < 0 || PlayerPose > lastFrame) PlayerPose = 0;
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
    const LeaderPoseTable* table = LeaderPoseTableOf(character);
    // Character 2 turns a somersault while it rises and falls slowly, unless it leans back.
    if (row.somersault && s >= -4 && s <= 5 && kind != 0 && table != nullptr) {
        const PoseCut& cut = table->somersault[static_cast<size_t>(PlayerPose % 4)];
        ActionFrameRecord& record = PoseRecord(PlayerPose);
        record.operand1 = cut.w;
        record.operand2 = cut.h;
        record.operand5 = cut.anchorX;
        record.operand6 = cut.anchorY;
        Draw(cut.x, cut.y);
        return;
    }
    // The jump cells write only the width and the anchor x; the height stays the frame's.
    auto drawJump = [&](const PoseCut& cut, bool behind) {
        ActionFrameRecord& record = PoseRecord(PlayerPose);
        record.operand1 = cut.w;
        record.operand5 = cut.anchorX;
        SetWeapon(row, kPoseJump, WeaponOf(cut), behind);
        Draw(cut.x, cut.y);
    };
    if (table != nullptr && jumpRow != nullptr) {
        const JumpKindRule& rule = jumpRow->kinds[static_cast<size_t>(kind)];
        drawJump(JumpCutOf(*table, rule, kind, s, above), kind != 1);
        return;
    }
    if (kind == 0) {
        drawJump(Cut(480, 0, 80, 128, -40, -128, {33, -88, 2.0f}), true);
        return;
    }
    if (kind == 1) {
        size_t band = kJumpUpright.size() - 1;
        for (size_t b = 0; b < kJumpUpright.size(); ++b) {
            if (s < kJumpUpright[b].below) {
                band = b;
                break;
            }
        }
        const JumpBand& cell = above < 25 ? kJumpUprightLanding : kJumpUpright[band];
        drawJump(Cut(cell.cellX, 640, 64, 128, -32, -128, cell.weapon), false);
        return;
    }
    size_t speedCell = s < 1.25 ? 0 : (s < 3.5 ? 1 : 2);
    if (above < 50) speedCell = 1;
    constexpr std::array<int, 3> kCellX = {320, 240, 400};
    drawJump(Cut(kCellX[speedCell], 128, 80, 128, -40, -128, {9, -107, 1.49f}), true);
}

}  // namespace game
