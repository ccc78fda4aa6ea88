// party/leader_poses.cpp: the leader's hand-set poses (collapse, knock-down, idle, walk, guard,
// jump), shared by the eight playable characters. Each character follows its own loops (the pose
// rows, playable_characters.h) and takes its cells, sizes, anchors and weapon placements from
// its entry of the pose table (leader_pose_tables.h).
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

ActionFrameRecord& PoseRecord(int frame) {
    if (frame < 0 || frame >= kTechniqueSteps) frame = 0;
    return ActionFrames[kL][static_cast<size_t>(frame)];
}

// Writes the cut's size and anchor into the record of the current frame.
void SetBody(const PoseCut& cut) {
    ActionFrameRecord& record = PoseRecord(PlayerPose);
    record.operand1 = cut.w;
    record.operand2 = cut.h;
    record.operand5 = cut.anchorX;
    record.operand6 = cut.anchorY;
}

void SetAnchorY(int frame, int anchorY) { PoseRecord(frame).operand6 = anchorY; }

// Writes the cut's weapon pose, in front of the body unless the character keeps it behind in
// this pose (or `behind` asks for it); nothing for a character without a weapon overlay.
void SetWeapon(const PoseRow& row, unsigned pose, const PoseCut& cut, bool behind = false) {
    if (!row.weaponShown) return;
    DrawOffsetX = cut.weaponX;
    DrawOffsetY = cut.weaponY;
    DrawParam = cut.angle;
    WeaponInFront = (behind || (row.weaponBehind & pose) != 0) ? 0 : 1;
}

void Draw(const PoseCut& cut) { DrawLeader(cut.x, cut.y); }

float Height() { return ActorJumpZ[kL] + ActorZ[kL]; }

// Ticks the frame timer while the field plays.
void Tick() {
    if (FieldSubState == 0) PlayerFrameTick();
}

// Advances an idle or walk frame over first..last, writing anchor y -128 into the new frame's
// record: after the wrap, or, for a character that writes it first, before it (into the record
// one past the last frame, so the frame the wrap reaches keeps the anchor y it held).
void AdvanceLoop(int first, int last, bool anchorBeforeWrap) {
    PlayerFrameTimer = 0;
    ++PlayerPose;
    if (anchorBeforeWrap) SetAnchorY(PlayerPose, -128);
    if (PlayerPose > last) PlayerPose = first;
    if (!anchorBeforeWrap) SetAnchorY(PlayerPose, -128);
}

// The idle and walk cells write the size and anchor x each call; the anchor y is the advance's.
void SetLoopBody(const PoseCut& cut) {
    ActionFrameRecord& record = PoseRecord(PlayerPose);
    record.operand1 = cut.w;
    record.operand2 = cut.h;
    record.operand5 = cut.anchorX;
}

// The falling cut by the vertical knock speed (later tests win).
PoseCut FallingCut(const LeaderPoseTable& table, const PoseRow& row, double v) {
    PoseCut cut = table.fallLow;
    if (v < row.firstBand) cut = table.fallLow;   // the first band, written for each character, shows the low cell as the default does
    if (v < row.secondBand) cut = table.fallRising;
    if (row.fastBand && v < -5) cut = table.fallFast;
    if (v >= 1) cut = table.fallDown;
    return cut;
}

void DrawFalling(int character, const PoseRow& row) {
    PlayerPose = 1;
    PlayerFrameTimer = 0;
    const PoseCut cut = FallingCut(LeaderPoseTableOf(character), row, KnockSpeedZ[kL]);
    SetBody(cut);
    SetWeapon(row, kPoseLying, cut);
    Draw(cut);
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

// The lying cut of a frame, collapsed or knocked down; past frame 10 two cells alternate.
PoseCut LyingCut(const LeaderPoseTable& table, int frame, bool knockDown) {
    if (frame > 10) return table.lyingPast[frame % 2 == 0 ? 0 : 1];
    const size_t index = static_cast<size_t>(frame);
    return knockDown ? table.knockedDown[index] : table.lying[index];
}

void DrawLying(int character, const PoseRow& row, bool knockDown) {
    const int frame = PlayerPose;
    const PoseCut cut = LyingCut(LeaderPoseTableOf(character), frame, knockDown);
    const bool keepAnchor = row.lyingKeepsAnchor && frame >= 3 && frame <= 9;
    ActionFrameRecord& record = PoseRecord(frame);
    record.operand1 = cut.w;
    record.operand2 = cut.h;
    record.operand5 = cut.anchorX;
    if (!keepAnchor) record.operand6 = cut.anchorY;
    SetWeapon(row, kPoseLying, cut);
    Draw(cut);
}

// The first collapse phase's standing cut of a frame (0..10); a still collapse shows frame 1.
void DrawCollapseStand(int character, const PoseRow& row, int frame) {
    const PoseCut& cut = LeaderPoseTableOf(character).collapse[static_cast<size_t>(frame)];
    SetBody(cut);
    SetWeapon(row, kPoseCollapseStand, cut);
    Draw(cut);
}

// A jump cut by the kind's rule: the landing cell near the floor, else the speed band's cell, or,
// while the kind alternates, that cell and the next one in turn.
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
    if (PlayerFrameTimer >= row.idlePeriod) AdvanceLoop(row.idleFirst, row.idleLast, row.idleAnchorBeforeWrap);
    int cell = PlayerPose - row.idleFirst;
    if (row.idleBounce && cell >= row.idleCells) cell = 2 * (row.idleCells - 1) - cell;
    if (cell < 0) cell = 0;
    if (cell >= row.idleCells) cell = row.idleCells - 1;
    const PoseCut& cut = LeaderPoseTableOf(character).idle[static_cast<size_t>(cell)];
    SetLoopBody(cut);
    SetWeapon(row, kPoseIdle, cut);
    Draw(cut);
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
    if (PlayerFrameTimer >= period) AdvanceLoop(row.walkFirst, row.walkLast, row.walkAnchorBeforeWrap);
    if (PlayerFrameTimer == 1 && (PlayerPose == row.footA || PlayerPose == row.footB)) SpawnStepEffect(kLeaderSlot);
    const int frame = PlayerPose - row.walkFirst;
    const PoseCut& cut = LeaderPoseTableOf(character).walk[static_cast<size_t>(frame % 9)];
    SetLoopBody(cut);
    SetWeapon(row, kPoseWalk, cut);
    Draw(cut);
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
    // Every frame shows its own cut, a blocked hit's frames their recoil cells.
    const LeaderPoseTable& table = LeaderPoseTableOf(character);
    const int frame = PlayerPose;
    const PoseCut& cut = frame >= 100 ? table.guardHigh[static_cast<size_t>(frame - 100 > 3 ? 3 : frame - 100)]
                                      : table.guard[static_cast<size_t>(frame > 10 ? 10 : frame)];
    SetBody(cut);
    if (row.weaponShown) {
        DrawOffsetX = cut.weaponX;
        DrawOffsetY = cut.weaponY;
        DrawParam = cut.angle;
        if ((row.weaponBehind & kPoseGuard) != 0) WeaponInFront = 0;
    }
    Draw(cut);
}

void LeaderJump(int character) {
    const PoseRow& row = PoseRowOf(character);
    const LeaderJumpRow& jumpRow = LeaderJumpRowOf(character);
    const LeaderPoseTable& table = LeaderPoseTableOf(character);
    const int lastFrame = jumpRow.lastFrame;
    const size_t facing = Actors[kL].facing != 0 ? 1 : 0;
    if (FieldSubState == 0) {
        PlayerFrameTick();
        if (PlayerFrameTimer >= 2) {
            PlayerFrameTimer = 0;
            ++PlayerPose;
            if (PlayerPose > lastFrame) PlayerPose = 0;
            SetBody({0, 0, 80, 128, -40, -128, 0, 0, 0});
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
    // Character 2 turns a somersault while it rises and falls slowly, unless it leans back.
    if (row.somersault && s >= -4 && s <= 5 && kind != 0) {
        const PoseCut& cut = table.somersault[static_cast<size_t>(PlayerPose % 4)];
        SetBody(cut);
        Draw(cut);
        return;
    }
    // The jump cells write only the width and the anchor x; the height stays the frame's, as
    // each frame advance writes it. Every kind but the upright one keeps the weapon behind the
    // body.
    const PoseCut cut = JumpCutOf(table, jumpRow.kinds[static_cast<size_t>(kind)], kind, s, above);
    ActionFrameRecord& record = PoseRecord(PlayerPose);
    record.operand1 = cut.w;
    record.operand5 = cut.anchorX;
    // A somersault writes its 64-row body into the frame it turns in; the jump cell that follows
    // it in the same frame (the speed leaving -4..5 between two advances) would be cut at those
    // 64 rows, its upper half drawn with the legs gone. The cell's whole height is drawn instead.
    if (row.somersault) record.operand2 = cut.h;
    SetWeapon(row, kPoseJump, cut, kind != 1);
    Draw(cut);
}

}  // namespace game
