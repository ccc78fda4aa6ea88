// party/motion_step.cpp: the leader's technique interpreter.
#include "party/motion_step.h"

#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/effect_start.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_opcodes.h"
#include "field/movement.h"
#include "field/screen_graphics.h"
#include "media/field_background.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media/step_effects.h"
#include "combat/hit_checks.h"
#include "monsters/attack_target.h"
#include "party/actors.h"
#include "party/common_actions.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "party/leader_drawing.h"
#include "party/leader_status.h"
#include "shell/actor_pass.h"
#include "shell/main_loop.h"

namespace game {

int MotionPassesCut = 0;
int EmptyTechniquesEnded = 0;

namespace {

// What one call keeps from pass to pass.
struct PassState {
    // Stays false until an effect inside the grid's columns has set a height, so a first effect
    // outside them gets 0 instead of a stale value.
    bool haveEffectHeight = false;
    double effectHeight = 0;   // height of the previous effect step of this call
};

// An index outside the table falls back to step 1 rather than failing, so a recorded or computed
// pose may be passed unchecked. Step 0 is inside the table and is returned as it stands.
ActionFrameRecord& LeaderStep(int step) {
    if (step < 0 || step >= kTechniqueSteps) step = 1;
    return ActionFrames[kLeaderSlot][static_cast<size_t>(step)];
}

SecondaryStepRecord& LeaderTrackRecord(int pos) {
    if (pos < 0 || pos >= kTrackRecords) pos = 1;
    return SecondarySteps[kLeaderSlot][static_cast<size_t>(pos)];
}

int Saturate16(int64_t value) { return base::Clamp16(value); }

// EFF / EFP: the effect is placed ahead of the leader by its facing, at a height above the
// leader or, for an operand below -999, above the ground under the effect.
void PlaceEffect(const ActionFrameRecord& step, PassState& pass) {
    const ActorRecord& leader = Actors[kLeaderSlot];
    // Facing 0 puts the effect towards larger x, and the code "oli" is mirrored. With the leader
    // at x 300 and operand5 at 40 the effect goes to 340 (column 34), or to 260 (column 26) for
    // "oli".
    int dir = leader.facing == 0 ? 1 : -1;
    if (leader.code == "oli") dir = -dir;
    const double x = static_cast<double>(dir) * step.operand5 + ActorX[kLeaderSlot];
    const int column = base::IntegerPart(x / 10);
    if (column >= 0 && column <= 104) {
        if (step.operand6 < -999) {
            int row = base::IntegerPart(ActorY[kLeaderSlot] / 10.0);
            if (row < 0) row = 0;
            if (row >= kHeightGridRows) row = kHeightGridRows - 1;
            // Adding 1000 takes the ground marker out of the operand: -1000 lies on the ground,
            // and -1020 over a grid height of 50 gives -50 - 20 = -70. A smaller value is higher
            // up.
            pass.effectHeight = -HeightGrid[static_cast<size_t>(column)][static_cast<size_t>(row)] + step.operand6 + 1000.0;
        } else {
            pass.effectHeight = static_cast<double>(ActorJumpZ[kLeaderSlot]) + ActorZ[kLeaderSlot] + step.operand6;
        }
        pass.haveEffectHeight = true;
    } else if (!pass.haveEffectHeight) {
        pass.effectHeight = 0;
    }
    ParticleDepth = base::RoundHalfEven(ActorY[kLeaderSlot] + 1.0);
    RunEffectStep(kLeaderSlot, PlayerPose, step.text1, x, pass.effectHeight + ActorY[kLeaderSlot]);
}

// DOKU, MAHI, KIZETU, DARK: each monster that the running attack has hit may catch the status,
// by the step's chance and against its resistance (entries 1 poison .. 4 darkness).
void InflictStatus(const ActionFrameRecord& step) {
    const int attack = AttackIndex[kLeaderSlot];
    const std::string& hitName =
        attack >= 0 && attack < kAttackSlots ? AttackName[kLeaderSlot][static_cast<size_t>(attack)] : std::string();
    // Relies on the four status opcodes being consecutive in the order DOKU, MAHI, KIZETU, DARK;
    // an opcode put between them would shift the resistance entries.
    const size_t resistEntry = static_cast<size_t>(step.opcode - kOpDOKU + 1);
    for (int i = kFirstMonsterSlot; i <= kLastMonsterSlot; ++i) {
        const size_t s = static_cast<size_t>(i);
        // Two separate draws: with a chance of 40 and a resistance of 30, the first must be under
        // 40 and the second above 30. The first comes before the monster is checked, so moving it
        // changes how many random numbers a frame uses up.
        if (base::RandomDraw(100) >= step.duration) continue;
        if (KnockState[s] < 0 || Actors[s].state < 1 || LastHitName[s] != hitName) continue;
        if (base::RandomDraw(100) <= Actors[s].statusResist[resistEntry]) continue;
        switch (step.opcode) {
            case kOpDOKU: PoisonFlag[s] = 1; break;
            case kOpMAHI: InflictParalysis(i, step.operand5); break;
            case kOpKIZETU: InflictFaint(i, step.operand5); break;
            default:
                StatusD[s] = 1;
                StatusDTimer[s] = step.operand5;
                break;
        }
    }
}

// With false, the entries take the leader's present position, so the first ghosts start there and
// not at places left from an earlier trail; with true the history is zeroed. Entry 0 is left
// alone, as the trail starts at 1.
void ResetTrailHistory(bool clear) {
    const size_t a = kLeaderSlot;
    for (size_t i = 1; i < kAfterimageEntries; ++i) {
        AfterimageX[a][i] = clear ? 0.0f : ActorX[a];
        AfterimageY[a][i] = clear ? 0.0f : ActorY[a];
        AfterimageZ[a][i] = clear ? 0.0f : ActorZ[a];
        AfterimagePose[a][i] = clear ? 0 : Actors[a].frame;
        AfterimageMotion[a][i] = clear ? 0 : SecondaryStepPos[a];
    }
}

// Carries out the step just entered.
void EnterStep(int stepIndex, PassState& pass) {
    ActionFrameRecord& step = LeaderStep(stepIndex);
    const size_t a = kLeaderSlot;
    // The flags tell the pass loop what comes next: StepContinue starts another pass at once,
    // StepStop ends the frame through FinishFrame, StepEnded ends it without. HY sets none of
    // them, so the same pass goes on to show the step.
    switch (step.opcode) {
        case kOpEmpty: StepStop = 1; break;
        case kOpHY: break;
        case kOpRET:
            // Puts the cursor on step 1 without entering it: an instant action there is not
            // repeated by the loop, since the next step to be entered is 2.
            PlayerPose = 1;
            PlayerFrameTimer = 0;
            SecondaryStepTicks[a] = 0;
            SecondaryStepPos[a] = 1;
            StepContinue = 1;
            break;
        case kOpEND:
            if (Actors[a].hp >= 1) {
                PlayerEndAction();
            } else {
                PlayerDefeated();
            }
            StepEnded = 1;
            break;
        case kOpVOI:
            PlaySoundEffect(1, "\\data\\def\\" + step.text1, 500, 2);
            StepContinue = 1;
            break;
        case kOpWAV:
            PlaySoundEffect(11, "\\data\\def\\" + step.text1, 512, 1);
            StepContinue = 1;
            break;
        case kOpEFF:
            PlaceEffect(step, pass);
            StepContinue = 1;
            break;
        case kOpEFFTO:
        case kOpTOK:
        case kOpSINI: StepContinue = 1; break;
        case kOpMOVC:
        case kOpMOVB:
            ActorMoveMode[a] = step.opcode == kOpMOVC ? 1 : 2;
            SetAttackTarget(kLeaderSlot, PlayerPose);
            SecondaryStepMark[a] = SecondaryStepPos[a];
            StepContinue = 1;
            break;
        case kOpMOVA:
            ActorMoveMode[a] = 1;
            MoveSpeedX[a] = static_cast<float>(step.duration);
            StepContinue = 1;
            break;
        case kOpMOVEND:
            ActorMoveMode[a] = 0;
            SpawnStepEffect(kLeaderSlot);
            StepContinue = 1;
            break;
        case kOpZAN:
            AfterimageOn[a] = 1;
            // The ghosts read history entries up to 5 x length + 5: a longer trail from a file
            // is cut to what the history holds.
            AfterimageLength[a] = step.operand3 < 0 ? 0 : (step.operand3 > kMaxAfterimageLength ? kMaxAfterimageLength : step.operand3);
            ResetTrailHistory(false);
            StepContinue = 1;
            break;
        case kOpZANEND:
            AfterimageOn[a] = 0;
            ResetTrailHistory(true);
            StepContinue = 1;
            break;
        case kOpDAM: {
            int& index = AttackIndex[a];
            // Stays on the last slot when a technique opens more attacks than there are slots, so
            // a further DAM reopens that slot's window instead of reading past the table.
            if (index < kAttackSlots - 1) ++index;
            LastHitName[a] = PlayerState;
            AttackWindow[a] = AttackDuration[a][static_cast<size_t>(index)];
            StepContinue = 1;
            break;
        }
        case kOpCHAIN:
            LoadActorTechnique(kLeaderSlot, step.text1);
            // No flag is set, so the pass goes on with the step the cursor now stands on. If that
            // is a display step, the -1 makes the call return before the track advances or
            // anything is drawn.
            MotionReplaced = -1;
            break;
        case kOpSTOP:
            PlayerFrameTimer = 0;
            // The step before is drawn this frame and its timer starts again from 0. Once it has
            // lasted, STOP is entered again, so the pose holds until something else changes the
            // state.
            PlayerPose = stepIndex - 1;
            StepStop = 1;
            break;
        case kOpZISIN:
            QuakeFrames = step.operand5;
            StepContinue = 1;
            break;
        case kOpREN:
            if (!QueuedState.empty() && PlayerStartQueuedAction()) MotionReplaced = -1;
            StepContinue = 1;
            break;
        case kOpITM:
            UseQuickItem();
            StepContinue = 1;
            break;
        case kOpWPNLT:
            WeaponLightTimer[a] = step.duration;
            StepContinue = 1;
            break;
        case kOpREGE:
            RegenFlag[a] = 1;
            RegenAmount[a] = step.duration;
            StepContinue = 1;
            break;
        case kOpMUTEKI:
            // The sum is made in 64 bits, so it cannot wrap before it is clamped. Time still left
            // is extended, not replaced.
            Invulnerable[a] = Saturate16(static_cast<int64_t>(Invulnerable[a]) + step.duration);
            StepContinue = 1;
            break;
        case kOpDOKU:
        case kOpMAHI:
        case kOpKIZETU:
        case kOpDARK:
            InflictStatus(step);
            StepContinue = 1;
            break;
        case kOpARMOR:
            if (step.duration > Actors[a].armor) Actors[a].armor = step.duration;
            StepContinue = 1;
            break;
        case kOpSTEAL:
            StealByPlayer();
            StepContinue = 1;
            break;
        case kOpMUKI:
            Actors[a].facing = 1 - Actors[a].facing;
            StepContinue = 1;
            break;
        default: break;
    }
}

// The weapon track moves on while a display step shows; it rests on its last record.
void AdvanceTrack() {
    const size_t a = kLeaderSlot;
    if (FreezeFlag == 0 && FieldSubState == 0) ++SecondaryStepTicks[a];
    // A duration below 1 marks the end of the track. With durations 3, 2, 0 the cursor goes to
    // record 2 after 3 ticks; after 2 more it tries record 3 and steps back to 2, its tick count
    // started again.
    if (LeaderTrackRecord(SecondaryStepPos[a]).duration <= SecondaryStepTicks[a]) {
        SecondaryStepTicks[a] = 0;
        ++SecondaryStepPos[a];
        if (LeaderTrackRecord(SecondaryStepPos[a]).duration < 1) --SecondaryStepPos[a];
    }
    if (SecondaryStepPos[a] > kLastTrackRecord) SecondaryStepPos[a] = kLastTrackRecord;
    if (SecondaryStepPos[a] < 1) SecondaryStepPos[a] = 1;
}

void SetWeaponPose(const SecondaryStepRecord& track) {
    DrawOffsetX = track.offsetX;
    DrawOffsetY = track.offsetY;
    DrawParam = static_cast<float>(track.drawParam);
    WeaponInFront = track.drawFlag != 1 ? 1 : 0;
}

// The top byte falls with age from BB to 11 while the other three stay 0. The trail asks for
// multiples of 5, so the ranges cover 20 to 30, 35 to 40, and 45 upward.
uint32_t GhostColour(int entry) {
    if (entry == 5) return 0xBB000000u;
    if (entry == 10) return 0x88000000u;
    if (entry == 15) return 0x66000000u;
    if (entry <= 30) return 0x33000000u;
    if (entry <= 40) return 0x22000000u;
    return 0x11000000u;
}

void DrawTrail() {
    const size_t a = kLeaderSlot;
    // Runs from the old end down so that no entry is overwritten before it has been copied; going
    // upwards would spread entry 1 through the whole history.
    for (int i = 49; i >= 1; --i) {
        const size_t to = static_cast<size_t>(i + 1), from = static_cast<size_t>(i);
        AfterimageX[a][to] = AfterimageX[a][from];
        AfterimageY[a][to] = AfterimageY[a][from];
        AfterimageZ[a][to] = AfterimageZ[a][from];
        AfterimagePose[a][to] = AfterimagePose[a][from];
        AfterimageMotion[a][to] = AfterimageMotion[a][from];
    }
    AfterimageX[a][1] = ActorX[a];
    AfterimageY[a][1] = ActorY[a];
    AfterimageZ[a][1] = ActorJumpZ[a] + ActorZ[a];
    AfterimagePose[a][1] = PlayerPose;
    AfterimageMotion[a][1] = SecondaryStepPos[a];
    const int length = AfterimageLength[a] < 0 ? 0 : (AfterimageLength[a] > kMaxAfterimageLength ? kMaxAfterimageLength : AfterimageLength[a]);
    const bool oli = Actors[a].code == "oli";
    // Entry 1 is this frame, so entry 5 is four recorded frames old. A length of 3 draws entries
    // 5, 10, 15 and 20, and a length of 0 still draws entry 5.
    for (int i = 5; i <= 5 * length + 5; i += 5) {
        const size_t e = static_cast<size_t>(i);
        // The history holds step numbers, not cells, so they are looked up in the steps loaded
        // now; a number that does not fall on a display step gives no ghost.
        const ActionFrameRecord& recorded = LeaderStep(AfterimagePose[a][e]);
        if (recorded.opcode != kOpHY) continue;
        SetWeaponPose(LeaderTrackRecord(AfterimageMotion[a][e]));
        const uint32_t colour = GhostColour(i);
        if (oli) {
            DrawLeaderAfterimageOli(recorded.operand3, recorded.operand4, colour, AfterimageX[a][e], AfterimageY[a][e],
                                    AfterimageZ[a][e], AfterimagePose[a][e]);
        } else {
            DrawLeaderAfterimage(recorded.operand3, recorded.operand4, colour, AfterimageX[a][e], AfterimageY[a][e],
                                 AfterimageZ[a][e], AfterimagePose[a][e]);
        }
    }
}

// The end of the frame's stepping: the trail, the lift of the step shown, the weapon pose, and
// the one draw of the frame.
void FinishFrame() {
    const size_t a = kLeaderSlot;
    if (AfterimageOn[a] == 1 && FieldSubState == 0) DrawTrail();
    const ActionFrameRecord& step = LeaderStep(PlayerPose);
    if (FieldSubState == 0) ActorJumpZ[a] = static_cast<float>(step.operand7);
    // Must come after the trail, because each ghost leaves its own weapon pose in these same draw
    // variables.
    SetWeaponPose(LeaderTrackRecord(SecondaryStepPos[a]));
    ++LeaderDrawCount;
    if (LeaderDrawCount == 1) DrawLeader(step.operand3, step.operand4);
}

}  // namespace

void PlayerMotionStep() {
    // A technique that ends with no hit points starts the game over, whose collapse may run the
    // interpreter again from inside this call: that inner call does nothing.
    static int depth = 0;
    if (depth > 0) return;
    struct DepthGuard {
        DepthGuard() { ++depth; }
        ~DepthGuard() { --depth; }
    } guard;
    // A technique whose file or cache section was missing has no steps: the action ends at once
    // and the leader stays in its stance.
    if (LeaderStep(1).opcode == kOpEmpty && LeaderStep(2).opcode == kOpEmpty) {
        ++EmptyTechniquesEnded;
        if (Actors[kLeaderSlot].hp >= 1) {
            PlayerEndAction();
        } else {
            PlayerDefeated();
        }
        return;
    }
    PassState pass;
    for (int passes = 0; passes < kMaxMotionPasses; ++passes) {
        StepContinue = 0;
        StepStop = 0;
        StepEnded = 0;
        if (FieldSubState == 0) PlayerFrameTick();
        if (PlayerPose < 0 || PlayerPose > kLastLeaderStep) PlayerPose = 1;
        // The duration tested is that of the step the cursor stands on, while the actions carried
        // out are those of the step after it.
        if (LeaderStep(PlayerPose).duration <= PlayerFrameTimer) {
            PlayerFrameTimer = 0;
            ++PlayerPose;
            if (PlayerPose > kLastLeaderStep) PlayerPose = 1;
            EnterStep(PlayerPose, pass);
        }
        if (StepStop != 0) {
            FinishFrame();
            return;
        }
        if (StepEnded != 0) return;
        if (StepContinue != 0) continue;
        // Such a step shows nothing, so passes go on within this call until the timer reaches its
        // duration. That also holds where the duration field carries an operand, such as the speed
        // of MOVA or the chance of DOKU: a larger value takes more passes.
        if (LeaderStep(PlayerPose).opcode != kOpHY) continue;
        // Modes 1 and 2 are treated alike here and move along x only. A replaced technique that
        // stands on a display step still gets this move before the return below.
        if (ActorMoveMode[kLeaderSlot] >= 1 && FieldSubState == 0) {
            float dx = MoveSpeedX[kLeaderSlot], dy = 0;
            MoveActor(kLeaderSlot, dx, dy);
        }
        if (MotionReplaced == -1) return;
        AdvanceTrack();
        FinishFrame();
        return;
    }
    // The technique found no step to show within the bound: the frame ends here, drawn only
    // when the cursor stands on a display step.
    ++MotionPassesCut;
    if (LeaderStep(PlayerPose).opcode == kOpHY) FinishFrame();
}

void ResetMotionStepState() {
    MotionPassesCut = 0;
    EmptyTechniquesEnded = 0;
}

}  // namespace game
