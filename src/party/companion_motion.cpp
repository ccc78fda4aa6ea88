// party/companion_motion.cpp: the companion's technique interpreter.
#include "party/companion_motion.h"

#include <algorithm>
#include <exception>
#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/effect_start.h"
#include "combat/hit_checks.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_opcodes.h"
#include "combat/technique_start.h"
#include "field/ground.h"
#include "field/movement.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "field/warps.h"
#include "media/field_background.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media/step_effects.h"
#include "media/tint.h"
#include "monsters/summons.h"
#include "party/actors.h"
#include "party/companion.h"
#include "party/companion_drawing.h"
#include "party/leader_action.h"
#include "party/leader_status.h"
#include "shell/main_loop.h"

namespace game {

int CompanionPassesCut = 0;

namespace {

constexpr size_t C = kCompanionSlot;
constexpr size_t L = kLeaderSlot;
// Both bounds stay inside the history: KeepAndDrawTrail copies entries 1 to 49 onto 2 to 50, and
// entry 1 then takes the current frame.
constexpr int kTrailShifted = 50;   // history entries that move on each frame (1..50)
constexpr int kVoiceVolume = 2;
constexpr int kLeaderGetUpAttack = 6;
// A step with no keyword of its own that gives the leader invulnerability frames.
constexpr int kOpLeaderGuard = 221;

// What entering a step asks of the pass.
enum class StepResult { Continue, Stop, Show };

// Any index outside the table reads step 1 instead, so a stale cursor or a recorded ghost pose
// cannot reach beyond the array. The cursor itself is left as it was.
ActionFrameRecord& Step(int index) {
    if (index < 0 || index >= kTechniqueSteps) index = 1;
    return ActionFrames[C][static_cast<size_t>(index)];
}

// Records count from 1; a position below that or past the last reads record 1. AdvanceTrack must
// therefore test the upper end itself before it looks ahead.
SecondaryStepRecord& Track(int pos) {
    if (pos < 1 || pos > kLastTrackRecord) pos = 1;
    return SecondarySteps[C][static_cast<size_t>(pos)];
}

// ZAN fills the whole history with the present place, so the first ghosts start at the companion
// and not where an earlier trail ended. ZANEND zeroes it. Entry 0 is not part of the trail.
void SetTrail(bool clear) {
    for (size_t i = 1; i < kAfterimageEntries; ++i) {
        AfterimageX[C][i] = clear ? 0.0f : ActorX[C];
        AfterimageY[C][i] = clear ? 0.0f : ActorY[C];
        AfterimageZ[C][i] = clear ? 0.0f : ActorZ[C];
        AfterimagePose[C][i] = clear ? 0 : Actors[C].frame;
        AfterimageMotion[C][i] = clear ? 0 : SecondaryStepPos[C];
    }
}

// EFF / EFP: the effect stands ahead of the companion by its facing, at a height over the
// companion or, for an operand below -999, over the ground under the effect. Outside the
// height grid's columns nothing starts.
void PlaceEffect(const ActionFrameRecord& step, int index) {
    // Facing 1 mirrors the offset: at x 500 an operand5 of 60 puts the effect at 440, with another
    // facing at 560.
    const int d = Actors[C].facing == 1 ? -1 : 1;
    const double x = static_cast<double>(ActorX[C]) + d * step.operand5;
    // Grid columns are 10 units wide: x 1049 falls in column 104 and still starts, x 1050 gives
    // 105 and does not.
    const int column = base::IntegerPart(x / 10);
    if (column < 0 || column > 104) return;
    double h;
    // Heights are negative upward, and the 1000 added back removes the marker: operand6 -1000 is
    // exactly the ground under the effect, -1040 is 40 above it. The row is clamped where the
    // column was rejected, so a y beyond the grid takes the nearest row.
    if (step.operand6 < -999) {
        const int row = std::clamp(base::IntegerPart(ActorY[C] / 10.0), 0, kHeightGridRows - 1);
        h = -HeightGrid[static_cast<size_t>(column)][static_cast<size_t>(row)] + step.operand6 + 1000.0;
    } else {
        h = static_cast<double>(ActorZ[C]) + ActorJumpZ[C] + step.operand6;
    }
    // The call below gets ground position and height as one sum, so the ground line alone is
    // handed over here, before that call.
    ParticleDepth = base::RoundHalfEven(ActorY[C] + 1.0);
    RunEffectStep(kCompanionSlot, index, step.text1, x, ActorY[C] + h);
}

// DOKU, MAHI, KIZETU, DARK, STM, ARMOR: each monster hit by the companion's current attack may
// catch the status by the step's chance, against its resistance to that status.
void StatusSweep(const ActionFrameRecord& step) {
    const int attack = AttackIndex[C];
    // One arm of the conditional is a temporary, so the result is a temporary string too; binding
    // it to a const reference keeps it alive until the sweep ends.
    const std::string& hitName = attack >= 0 && attack < kAttackSlots ? AttackName[C][static_cast<size_t>(attack)] : std::string();
    // 0 means no status to give; the loop then still makes its first draw for each slot but
    // changes nothing.
    int entry = 0;
    switch (step.opcode) {
        case kOpDOKU: entry = kStatusPoison; break;
        case kOpMAHI: entry = kStatusParalysis; break;
        case kOpKIZETU: entry = kStatusFaint; break;
        case kOpDARK: entry = kStatusDarkness; break;
        default: break;   // STM and ARMOR take their chance draws and do nothing
    }
    for (int k = kFirstMonsterSlot; k <= kLastMonsterSlot; ++k) {
        const size_t s = static_cast<size_t>(k);
        // Drawn before any other test, so each slot uses up one random number whether or not its
        // monster was hit. With a duration of 30 a draw of 29 passes and 30 fails.
        const bool chance = base::RandomDraw(100) < step.duration;
        if (!chance || LastHitName[s] != hitName || Actors[s].state <= 0 || entry == 0) continue;
        // The second draw has to exceed the resistance: against 40, a draw of 40 is resisted and
        // 41 takes hold.
        if (base::RandomDraw(100) <= Actors[s].statusResist[static_cast<size_t>(entry)]) continue;
        switch (step.opcode) {
            case kOpDOKU: PoisonFlag[s] = 1; break;
            case kOpMAHI: InflictParalysis(k, step.operand5); break;
            case kOpKIZETU: InflictFaint(k, step.operand5); break;
            // Only DARK arrives here, because STM and ARMOR left the loop with entry 0.
            default:
                StatusD[s] = 1;
                StatusDTimer[s] = step.operand5;
                break;
        }
    }
}

// The leader gets up from paralysis or a faint: in the air it falls, on the ground it plays its
// get-up attack.
void LeaderRecovers() {
    if (CheckGround(kLeaderSlot) < 1) {
        PlayerState = "JUMP";
    } else {
        StartPlayerAttack(kLeaderGetUpAttack);
        PlayerState = "ATKREV";
    }
}

// Poison and StatusD just lose their flags. StatusA and StatusB also need LeaderRecovers, which
// gives the leader a new state to go on from; with both set it runs twice.
void Cure() {
    PoisonFlag[L] = 0;
    StatusD[L] = 0;
    if (StatusA[L] > 0) {
        StatusA[L] = 0;
        LeaderRecovers();
    }
    if (StatusB[L] > 0) {
        StatusB[L] = 0;
        LeaderRecovers();
    }
}

void AddLeaderInvulnerability(int frames) {
    // New frames add to those still left. The sum is formed in 64 bits and then limited, so 32000
    // plus 1000 stops at 32767 rather than wrapping to a negative count.
    Invulnerable[L] = base::Clamp16(static_cast<int64_t>(Invulnerable[L]) + frames);
}

// Carries out the step just entered.
StepResult EnterStep(int index) {
    ActionFrameRecord& step = Step(index);
    ActorRecord& companion = Actors[C];
    // Continue sends RunPass to the following step within the same frame, Show holds on this one,
    // and Stop ends the pass without moving the companion.
    switch (step.opcode) {
        case kOpHY: return StepResult::Show;
        // RunPass enters a step only after advancing to it, so step 1 is counted down from here
        // but its own action is not carried out. The weapon track restarts along with the body.
        case kOpRET:
            companion.frame = 1;
            companion.frameTicks = 0;
            SecondaryStepTicks[C] = 0;
            SecondaryStepPos[C] = 1;
            break;
        // The jump offset is folded into the real height so that the companion does not drop when
        // the offset is cleared: -20 with an offset of -30 becomes -50 with 0. The same is done
        // again after the stance starts, in case that set an offset of its own.
        case kOpEND:
            ActorZ[C] += ActorJumpZ[C];
            ActorJumpZ[C] = 0;
            if (companion.state >= 1) {
                companion.state = kCompanionIdle;
                StartActorStance(kCompanionSlot);
                ActorZ[C] += ActorJumpZ[C];
                ActorJumpZ[C] = 0;
            }
            break;
        case kOpVOI:
            // The third argument follows the companion's distance from the leader: level with it
            // gives 512, 100 to its right gives 612.
            PlaySoundEffect(4, "\\data\\def\\" + step.text1, 512.0 + ActorX[C] - ActorX[L], kVoiceVolume);
            break;
        case kOpWAV:
            PlaySoundEffect(11, "\\data\\def\\" + step.text1, 512.0 + ActorX[C] - ActorX[L], kVoiceVolume);
            break;
        case kOpEFF: PlaceEffect(step, index); break;
        case kOpMOVC:
        case kOpMOVB:
            // Either mode makes RunPass move the companion on display steps until MOVEND or a
            // landing sets it back to 0.
            ActorMoveMode[C] = step.opcode == kOpMOVC ? 1 : 2;
            CompanionSetMoveTarget(kCompanionSlot, index);
            SecondaryStepMark[C] = SecondaryStepPos[C];
            break;
        case kOpMOVA: WarpCompanionToTarget(kCompanionSlot); break;
        case kOpMOVEND:
            ActorMoveMode[C] = 0;
            if (ActorZ[C] >= FloorHeight[C] && CurrentScreen().objectValue == 9) SpawnStepEffect(kCompanionSlot);
            break;
        case kOpZAN:
            AfterimageOn[C] = 1;
            SetTrail(false);
            break;
        case kOpZANEND:
            AfterimageOn[C] = 0;
            SetTrail(true);
            break;
        // Selects the next attack and opens its window; CompanionUpdate checks for hits while the
        // window is above 0. A negative index ends up at 0, and at the last attack the index stays
        // put and that window opens again.
        case kOpDAM: {
            int& attack = AttackIndex[C];
            if (attack < kLastAttack) ++attack;
            if (attack < 0) attack = 0;
            AttackWindow[C] = AttackDuration[C][static_cast<size_t>(attack)];
            break;
        }
        // The new technique replaces the steps being played, so both cursors go back to their
        // start and the pass goes on in the new steps during this same frame.
        case kOpCHAIN:
            LoadActorTechnique(kCompanionSlot, step.text1);
            companion.frame = 1;
            companion.frameTicks = 0;
            SecondaryStepTicks[C] = 0;
            SecondaryStepPos[C] = 1;
            break;
        // Goes back one step with a fresh timer: a STOP at step 12 leaves the cursor on 11, and
        // each time 11 runs out STOP is entered again. The motion so rests there until something
        // else starts one.
        case kOpSTOP:
            companion.frame = index - 1;
            companion.frameTicks = 0;
            return StepResult::Stop;
        case kOpSINI: CountsForRoom[C] = 2; break;
        case kOpZISIN: QuakeFrames = step.operand5; break;
        case kOpREN: CompanionComboFollowUp(kCompanionSlot); break;
        case kOpTAB:
            Actors[3].state = 0;
            companion.hp = base::Clamp32(static_cast<int64_t>(companion.hp) + 80);
            break;
        case kOpUMA: SummonAroundBoss(); break;
        case kOpUMA2: SummonAtRandomPlace(kCompanionSlot); break;
        case kOpUMB: SummonWithinScreenLimit(); break;
        case kOpREGE:
            RegenFlag[L] = 1;
            RegenAmount[L] = step.duration;
            break;
        case kOpMUTEKI:
        case kOpLeaderGuard: AddLeaderInvulnerability(step.duration); break;
        case kOpDOKU:
        case kOpMAHI:
        case kOpKIZETU:
        case kOpDARK:
        case kOpSTM:
        case kOpARMOR: StatusSweep(step); break;
        case kOpCURE: Cure(); break;
        case kOpSTEALG: StealByCompanion(); break;
        case kOpMUKI: companion.facing = companion.facing == 0 ? 1 : 0; break;
        default: break;   // passed over
    }
    return StepResult::Continue;
}

// The weapon track moves on with the frames; it rests on its last record.
void AdvanceTrack() {
    // The weapon track stands still during a freeze, as the step timer does.
    if (FieldSubState == 0 && FreezeFlag == 0) ++SecondaryStepTicks[C];
    int& pos = SecondaryStepPos[C];
    if (pos < 1 || pos > kLastTrackRecord) pos = 1;
    if (Track(pos).duration <= SecondaryStepTicks[C]) {
        SecondaryStepTicks[C] = 0;
        ++pos;
        // A duration below 1 marks the end of the track: if record 4 has 0, position 3 moves to 4
        // and straight back to 3. The limit is tested first, since Track would answer a position
        // past the end with record 1.
        if (pos > kLastTrackRecord || Track(pos).duration < 1) --pos;
    }
}

// Older ghosts are fainter. The caller passes multiples of 5 only, so entries 20 to 35 share 0x33
// and those from 40 on get 0x22.
uint32_t GhostAlpha(int entry) {
    if (entry == 5) return 0xBB000000u;
    if (entry == 10) return 0x88000000u;
    if (entry == 15) return 0x66000000u;
    if (entry < 40) return 0x33000000u;
    return 0x22000000u;
}

void KeepAndDrawTrail() {
    // Runs from the oldest entry down, so that each one is copied before it is overwritten.
    for (int i = kTrailShifted - 1; i >= 1; --i) {
        const size_t to = static_cast<size_t>(i + 1), from = static_cast<size_t>(i);
        AfterimageX[C][to] = AfterimageX[C][from];
        AfterimageY[C][to] = AfterimageY[C][from];
        AfterimageZ[C][to] = AfterimageZ[C][from];
        AfterimagePose[C][to] = AfterimagePose[C][from];
        AfterimageMotion[C][to] = AfterimageMotion[C][from];
    }
    AfterimageX[C][1] = ActorX[C];
    AfterimageY[C][1] = ActorY[C];
    // A ghost is drawn from a single height, so the jump offset is added in here.
    AfterimageZ[C][1] = ActorZ[C] + ActorJumpZ[C];
    AfterimagePose[C][1] = Actors[C].frame;
    AfterimageMotion[C][1] = SecondaryStepPos[C];
    const int length = std::clamp(AfterimageLength[C], 0, kMaxAfterimageLength);
    // Draws one ghost for every fifth recorded frame: length 3 gives entries 5, 10, 15 and 20, and
    // length 0 still gives entry 5.
    for (int i = 5; i <= 5 * length + 5; i += 5) {
        const size_t e = static_cast<size_t>(i);
        const ActionFrameRecord& recorded = Step(AfterimagePose[C][e]);
        // The history holds step numbers, not pictures, and they are looked up in the steps loaded
        // now. After a CHAIN an old number may name a step that shows nothing.
        if (recorded.opcode != kOpHY) continue;
        // The mask removes the tint's own top byte, which would otherwise add into the ghost's
        // alpha.
        const uint32_t colour = (static_cast<uint32_t>(WorldTint2) & 0xFFFFFFu) + GhostAlpha(i);
        DrawCompanionAfterimage(kCompanionSlot, recorded.operand3, recorded.operand4, colour, AfterimageX[C][e],
                                AfterimageY[C][e], AfterimageZ[C][e], AfterimagePose[C][e], AfterimageMotion[C][e]);
    }
}

void MainDraw() {
    const SecondaryStepRecord& track = Track(SecondaryStepPos[C]);
    // These overlay values are globals shared with the leader, so they are set afresh right before
    // each draw.
    DrawOffsetX = track.offsetX;
    DrawOffsetY = track.offsetY;
    DrawParam = static_cast<float>(track.drawParam);
    WeaponInFront = track.drawFlag == 1 ? 0 : 1;
    const ActionFrameRecord& step = Step(Actors[C].frame);
    DrawCompanion(kCompanionSlot, step.operand3, step.operand4, WeaponInFront, track);
}

// Steps through the motion until a display step holds. A failing step is skipped.
void RunPass() {
    ActorRecord& companion = Actors[C];
    // Each pass adds a tick, yet only a display step ends the call. A display step of duration 5
    // is shown on entry and at ticks 1 to 4, five frames in all, while a sound step of duration 3
    // uses up its ticks in three passes of one frame.
    for (int passes = 0; passes < kMaxCompanionPasses; ++passes) {
        if (FreezeFlag == 0) companion.frameTicks = base::Clamp16(static_cast<int64_t>(companion.frameTicks) + 1);
        if (companion.frame < 0 || companion.frame > kLastCompanionStep) companion.frame = 1;
        if (Step(companion.frame).duration <= companion.frameTicks) {
            ++companion.frame;
            companion.frameTicks = 0;
            // The wrap ends the call, so step 1 starts counting in the next frame.
            if (companion.frame > kLastCompanionStep) {
                companion.frame = 1;
                return;
            }
            StepResult result = StepResult::Continue;
            try {
                result = EnterStep(companion.frame);
            } catch (const std::exception&) {
            }
            if (result == StepResult::Stop) return;
            if (result == StepResult::Continue) continue;
        }
        if (Step(companion.frame).opcode != kOpHY) continue;
        // Reached only when a display step holds, so the companion moves at most once per call
        // however many steps were passed.
        if (ActorMoveMode[C] >= 1) {
            float dx = MoveSpeedX[C], dy = MoveSpeedY[C];
            MoveActor(kCompanionSlot, dx, dy);
        }
        return;
    }
    // Only a loop that used up all its passes gets here.
    ++CompanionPassesCut;
}

}  // namespace

void CompanionMotionStep() {
    // At 1 or above the motion stands still and the companion is just drawn. The position is
    // clamped before the steps run, so effects and move targets start from a place inside the
    // field.
    if (FieldSubState < 1) {
        ActorX[C] = std::clamp(ActorX[C], 50.0f, 1000.0f);
        ActorY[C] = std::clamp(ActorY[C], 40.0f, 480.0f);
        RunPass();
        // Read after RunPass, so the height offset belongs to the step about to be drawn.
        const ActionFrameRecord& shown = Step(Actors[C].frame);
        ActorJumpZ[C] = static_cast<float>(shown.operand7);
        // A positive offset points downward; where it would sink the companion into the floor it
        // is dropped.
        if (shown.operand7 > 0 && CheckGround(kCompanionSlot) == 2) ActorJumpZ[C] = 0;
        AdvanceTrack();
        // Comes after the offset and the weapon track are settled, so entry 1 records what
        // MainDraw shows this frame, and the ghosts are drawn before the body.
        if (AfterimageOn[C] == 1 && FieldSubState == 0) KeepAndDrawTrail();
    }
    MainDraw();
}

void ResetCompanionMotionState() { CompanionPassesCut = 0; }

}  // namespace game
