/*
 * Plays a monster's technique as a small program: MonsterMotionStep ticks the cursor held in frame
 * and frameTicks, and each step it enters goes through ActStepSafely to ActStep, which does the
 * work or hands it to other modules. Two answers come back: a Mark says how the pass loop goes on,
 * and a true result says the slot was freed, so it must not be stepped or drawn further.
 * RecordBestCombo reads the actor's state, so it has to run before that state is overwritten.
 */
#include "monsters/motion_step.h"

#include <algorithm>
#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "combat/effect_start.h"
#include "combat/hit_checks.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/ground.h"
#include "field/level_up.h"
#include "field/monster_movement.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "field/warps.h"
#include "media/field_background.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media/step_effects.h"
#include "media/tint.h"
#include "monsters/attack_target.h"
#include "monsters/follow_ups.h"
#include "monsters/leader_steps.h"
#include "monsters/monster_drawing.h"
#include "monsters/spawning.h"
#include "monsters/spells.h"
#include "monsters/summons.h"
#include "party/actors.h"
#include "shell/actor_pass.h"
#include "shell/main_loop.h"

namespace game {

int MonsterPassesCut = 0;

namespace {

constexpr char kSoundFolder[] = "\\data\\def\\";
constexpr int kVoiceVolume = 2;
constexpr int kEffectVolume = 1;
constexpr int kSoundChannel = 11;
constexpr int kLastGridColumn = 104;
constexpr int kFootfallObject = 9;
constexpr int kTabHeal = 80;
constexpr int kSwapShift = 50;
constexpr int32_t kSwapTintCold = 0xBBBBFF;
constexpr int32_t kSwapTintWarm = 0xFF8888;
constexpr int kTrailShift = 49;

// None lets the pass loop test whether the cursor rests on an HY step, Continue starts the next
// pass at once, and Stop ends the loop where the cursor stands.
enum class Mark { None, Continue, Stop };

// A step number outside the table gives a blank record instead of reading past the array. That
// record is shared and wiped on each such call, so nothing written to it lasts.
ActionFrameRecord& StepAt(int slot, int step) {
    static ActionFrameRecord empty;
    if (step < 0 || step >= kTechniqueSteps) {
        empty = ActionFrameRecord{};
        return empty;
    }
    return ActionFrames[static_cast<size_t>(slot)][static_cast<size_t>(step)];
}

SecondaryStepRecord& TrackAt(int slot, int pos) {
    const int clamped = std::clamp(pos, 0, kTrackRecords - 1);
    return SecondarySteps[static_cast<size_t>(slot)][static_cast<size_t>(clamped)];
}

int TrailLength(int slot) { return std::clamp(AfterimageLength[static_cast<size_t>(slot)], 0, kMaxAfterimageLength); }

// EFF and EFP: an effect at the monster, offset along its facing, at its height or on the ground.
void EffectAtMonster(int s, const ActionFrameRecord& step) {
    const size_t i = static_cast<size_t>(s);
    // Facing 0 looks towards larger x: with operand5 at 30 and the monster at x 400, the effect
    // starts at 430, or at 370 when it faces the other way.
    const int d = Actors[i].facing == 0 ? 1 : -1;
    const double x = ActorX[i] + static_cast<double>(d) * step.operand5;
    const int column = base::IntegerPart(x / 10);
    if (column < 0 || column > kLastGridColumn) return;
    double h;
    // Values below -999 are measured from the ground grid, with 1000 added back: -1020 gives the
    // ground height less 20. Other values count from the monster's own height, lift included.
    if (step.operand6 < -999) {
        const int row = std::clamp(base::IntegerPart(ActorY[i] / 10), 0, kHeightGridRows - 1);
        h = -HeightGrid[static_cast<size_t>(column)][static_cast<size_t>(row)] + step.operand6 + 1000;
    } else {
        h = static_cast<double>(ActorZ[i]) + ActorJumpZ[i] + step.operand6;
    }
    ParticleDepth = base::RoundHalfEven(ActorY[i] + 1);
    RunEffectStep(s, Actors[i].frame, step.text1, x, ActorY[i] + h);
}

// END and WAZAEND. Returns true when the slot died and was freed (the call ends at once).
bool EndOfMotion(int s, Mark& mark) {
    const size_t i = static_cast<size_t>(s);
    ActorRecord& a = Actors[i];
    ActorZ[i] += ActorJumpZ[i];
    ActorJumpZ[i] = 0;
    if (a.state == 41 || a.state == 43) {
        // The combo is recorded while state still holds 41 or 43, because RecordBestCombo passes
        // over state 41; setting state to 1 first could make it count.
        RecordBestCombo(s);
        a.state = 1;
        StartActorStance(s);
        LastHitName[i].clear();
        mark = Mark::Stop;
    }
    if (a.state > 0) {
        a.state = 1;
        if (StatusA[i] == 0) StartActorStance(s);
    }
    if (a.state == -1) {
        // RecordBestCombo raises the records for state -1, so it runs before 0 frees the slot. The
        // true result then keeps MonsterMotionStep from drawing it.
        AwardKill(s);
        RecordBestCombo(s);
        a.state = 0;
        return true;
    }
    return false;
}

void PlayStepSound(int s, int channel, const std::string& name, int volumeKind) {
    const size_t i = static_cast<size_t>(s);
    PlaySoundEffect(channel, std::string(kSoundFolder) + name, ActorX[i] - ActorX[kLeaderSlot] + 512, volumeKind);
}

// Lets the step just entered act once. Returns true when the slot died (the call ends).
bool ActStep(int s, ActionFrameRecord& step, Mark& mark) {
    const size_t i = static_cast<size_t>(s);
    ActorRecord& a = Actors[i];
    switch (step.opcode) {
    case op::kRet:
        mark = Mark::Continue;
        // The cursor is put on step 1 rather than entering it, so the loop does not run step 1's
        // own action; the second track restarts with it.
        a.frame = 1;
        a.frameTicks = 0;
        SecondaryStepTicks[i] = 0;
        SecondaryStepPos[i] = 1;
        break;
    case op::kEnd: return EndOfMotion(s, mark);
    case op::kVoice:
        mark = Mark::Continue;
        PlayStepSound(s, s, step.text1, kVoiceVolume);
        break;
    case op::kSound:
        mark = Mark::Continue;
        PlayStepSound(s, kSoundChannel, step.text1, kEffectVolume);
        break;
    case op::kEffect:
        mark = Mark::Continue;
        EffectAtMonster(s, step);
        break;
    case op::kEffectTo:
    case op::kTok: mark = Mark::Continue; break;
    case op::kMoveC:
    case op::kMoveB:
        mark = Mark::Continue;
        ActorMoveMode[i] = step.opcode == op::kMoveC ? 1 : 2;
        SetAttackTarget(s, a.frame);
        SecondaryStepMark[i] = SecondaryStepPos[i];
        break;
    case op::kMoveA:
        mark = Mark::Continue;
        WarpEnemyByFrame(s);
        break;
    case op::kMoveEnd:
        mark = Mark::Continue;
        ActorMoveMode[i] = 0;
        if (ActorZ[i] >= FloorHeight[i] && CurrentScreen().objectValue == kFootfallObject) SpawnStepEffect(s);
        break;
    case op::kTrail:
        mark = Mark::Continue;
        AfterimageOn[i] = 1;
        AfterimageLength[i] = std::clamp(step.operand3, 0, kMaxAfterimageLength);
        for (size_t e = 1; e < kAfterimageEntries; ++e) {
            AfterimageX[i][e] = ActorX[i];
            AfterimageY[i][e] = ActorY[i];
            AfterimageZ[i][e] = ActorZ[i];
            AfterimagePose[i][e] = a.frame;
            AfterimageMotion[i][e] = SecondaryStepPos[i];
        }
        break;
    case op::kTrailEnd:
        mark = Mark::Continue;
        AfterimageOn[i] = 0;
        for (size_t e = 1; e < kAfterimageEntries; ++e) {
            AfterimageX[i][e] = 0;
            AfterimageY[i][e] = 0;
            AfterimageZ[i][e] = 0;
            AfterimagePose[i][e] = 0;
            AfterimageMotion[i][e] = 0;
        }
        break;
    case op::kDam:
        mark = Mark::Continue;
        AttackIndex[i] = base::Clamp16(static_cast<int64_t>(AttackIndex[i]) + 1);
        // An eleventh attack in one technique has no definition: its window stays shut.
        if (AttackIndex[i] >= 0 && AttackIndex[i] < kAttackSlots) {
            AttackWindow[i] = AttackDuration[i][static_cast<size_t>(AttackIndex[i])];
        }
        break;
    case op::kChain:
        LoadActorTechnique(s, step.text1);
        // The loaded technique takes over the slot. While this is -1, MonsterMotionStep returns
        // after its loop, before the lift, the second track and the drawing.
        MotionReplaced = -1;
        break;
    case op::kStop:
        mark = Mark::Stop;
        // Stepping back holds the step before STOP: with STOP at 8 the cursor rests on 7, and when
        // 7's duration runs out again it enters 8 and is sent back once more. The action of step 7
        // is not repeated, as only entered steps act.
        a.frame -= 1;
        a.frameTicks = 0;
        break;
    case op::kVanish:
        mark = Mark::Continue;
        MonsterFadeMode[i] = 2;
        if (a.hp > 0) {
            a.expValue = 0;
            a.pointsValue = 0;
        }
        a.state = -1;
        break;
    case op::kQuake:
        mark = Mark::Continue;
        QuakeFrames = step.operand5;
        break;
    case op::kKnockDown:
        mark = Mark::Continue;
        LeaderKnockDownStep(s);
        break;
    case op::kTurnLeader:
        mark = Mark::Continue;
        LeaderTurnStep();
        break;
    case op::kRen: RunRenStep(s); mark = Mark::Continue; break;
    case op::kTab:
        mark = Mark::Continue;
        a.hp = base::Clamp32(static_cast<int64_t>(a.hp) + kTabHeal);
        break;
    case op::kCheck: RunCheckStep(s); mark = Mark::Continue; break;
    case op::kSummonRing: SummonAroundBoss(); mark = Mark::Continue; break;
    case op::kSummonRandom: SummonAtRandomPlace(s); mark = Mark::Continue; break;
    case op::kSummonLimit: SummonWithinScreenLimit(); mark = Mark::Continue; break;
    case op::kSpell: CastElementalSpell(s); mark = Mark::Continue; break;
    case op::kHeal:
        mark = Mark::Continue;
        LeaderHealStep();
        break;
    case op::kElementSwap:
        // The tint is the only record of which side is active. Starting from defense 100 and magic
        // 100 with another tint, the first swap gives 50 and 150, the next one 100 and 100 again.
        if (a.tint == kSwapTintCold) {
            a.tint = kSwapTintWarm;
            a.defense = base::Clamp16(static_cast<int64_t>(a.defense) + kSwapShift);
            a.magic = base::Clamp16(static_cast<int64_t>(a.magic) - kSwapShift);
        } else {
            a.tint = kSwapTintCold;
            a.defense = base::Clamp16(static_cast<int64_t>(a.defense) - kSwapShift);
            a.magic = base::Clamp16(static_cast<int64_t>(a.magic) + kSwapShift);
        }
        break;
    case op::kRegen:
        // Regeneration belongs to the party; in a monster slot the step does nothing.
        mark = Mark::Continue;
        break;
    case op::kMuteki:
        mark = Mark::Continue;
        // The duration is added to what is left, so two such steps in a row add up. Outside a
        // freeze the cursor does not wait here, since the step's ticks run off within one call.
        Invulnerable[i] = base::Clamp16(static_cast<int64_t>(Invulnerable[i]) + step.duration);
        break;
    case op::kPoison:
    case op::kParalyse:
    case op::kFaint:
    case op::kDarken:
    case op::kStamina:
        mark = Mark::Continue;
        LeaderStatusStep(s, step);
        break;
    case op::kShot: FireShotAtLeader(s); mark = Mark::Continue; break;
    case op::kFragments: ScatterFragments(s); mark = Mark::Continue; break;
    case op::kPlaceShot: PlaceShotNearCaster(s); mark = Mark::Continue; break;
    case op::kThrow: ThrowOrDropProjectiles(s); mark = Mark::Continue; break;
    case op::kUnlock:
        mark = Mark::Continue;
        LeaderReleaseStep(s);
        break;
    case op::kLock:
    case op::kLock2:
        mark = Mark::Continue;
        LeaderHoldStep(s, step, step.opcode == op::kLock2);
        break;
    case op::kTurn:
        mark = Mark::Continue;
        a.facing = a.facing == 0 ? 1 : 0;
        break;
    default: break;
    }
    return false;
}

// A failing step effect (a file that cannot be read, a value out of range) is passed over and
// the stepping goes on.
bool ActStepSafely(int s, ActionFrameRecord& step, Mark& mark) {
    try {
        // Cases that set mark before their call keep it when the call throws; the others leave
        // None, and the loop goes on until the cursor rests on an HY step. Changes made before the
        // throw stay.
        return ActStep(s, step, mark);
    } catch (const base::GameError&) {
        return false;
    }
}

// Keeps the afterimage history and draws the trail images behind the monster.
void KeepTrail(int s) {
    const size_t i = static_cast<size_t>(s);
    // Copying starts at the oldest entry so that none is overwritten before it has moved; upwards,
    // entry 1 would fill the whole history. Entry 50 is the last one written, so the arrays need
    // at least 51.
    for (size_t e = kTrailShift; e >= 1; --e) {
        AfterimageX[i][e + 1] = AfterimageX[i][e];
        AfterimageY[i][e + 1] = AfterimageY[i][e];
        AfterimageZ[i][e + 1] = AfterimageZ[i][e];
        AfterimagePose[i][e + 1] = AfterimagePose[i][e];
        AfterimageMotion[i][e + 1] = AfterimageMotion[i][e];
    }
    AfterimageX[i][1] = ActorX[i];
    AfterimageY[i][1] = ActorY[i];
    AfterimageZ[i][1] = ActorZ[i] + ActorJumpZ[i];
    AfterimagePose[i][1] = Actors[i].frame;
    AfterimageMotion[i][1] = SecondaryStepPos[i];

    // Every fifth entry is drawn, one image more than the length: length 2 gives entries 5, 10 and
    // 15. As entry 1 is the present call, entry 5 lies four calls back.
    const int last = 5 * TrailLength(s) + 5;
    for (int j = 5; j <= last; j += 5) {
        uint32_t c = 0x22000000u;
        if (j == 5) c = 0xBB000000u;
        else if (j == 10) c = 0x88000000u;
        else if (j == 15) c = 0x66000000u;
        else if (j <= 35) c = 0x33000000u;
        const size_t e = static_cast<size_t>(j);
        const int pose = AfterimagePose[i][e];
        const ActionFrameRecord& step = StepAt(s, pose);
        // The history holds step numbers, not pictures, and they are looked up in the technique
        // loaded now; a number that is no HY step there draws nothing.
        if (step.opcode != op::kHy) continue;
        const SecondaryStepRecord& rec = TrackAt(s, AfterimageMotion[i][e]);
        DrawOffsetX = rec.offsetX;
        DrawOffsetY = rec.offsetY;
        DrawParam = static_cast<float>(rec.drawParam);
        // The tint is cut to its low 24 bits so that adding it to c cannot change the alpha in the
        // top byte.
        const uint32_t t = Actors[i].name == "シャドウ" ? 0u : static_cast<uint32_t>(WorldTint2) & 0xFFFFFFu;
        DrawMonsterSecondary(s, step.operand3, step.operand4, c + t, AfterimageX[i][e], AfterimageY[i][e],
                             AfterimageZ[i][e], pose, AfterimageMotion[i][e]);
    }
}

}  // namespace

void MonsterMotionStep(int slot) {
    if (slot < 0 || slot > kLastMonsterSlot) return;
    const int s = slot;
    const size_t i = static_cast<size_t>(s);
    ActorRecord& a = Actors[i];

    if (FieldSubState == 0) {
        int passes = 0;
        while (true) {
            if (++passes > kMaxMonsterPasses) {
                ++MonsterPassesCut;
                break;
            }
            Mark mark = Mark::None;
            if (FreezeFlag == 0) a.frameTicks = base::Clamp32(static_cast<int64_t>(a.frameTicks) + 1);
            // An HY step entered with 0 ticks and a duration of 3 is shown in three calls: the one
            // that enters it and those that bring it to 1 and 2. At 3 the next step is entered.
            if (StepAt(s, a.frame).duration <= a.frameTicks) {
                a.frame += 1;
                a.frameTicks = 0;
                if (a.frame > kMonsterLastStep || a.frame < 0) {
                    a.frame = 1;
                    break;
                }
                if (ActStepSafely(s, StepAt(s, a.frame), mark)) return;
            }
            if (mark == Mark::Stop) break;
            if (mark == Mark::Continue) continue;
            // Only an HY step rests the cursor here. Other steps tick off their durations in
            // further passes of the same call, so they take no frame of their own.
            if (StepAt(s, a.frame).opcode == op::kHy) {
                if (ActorMoveMode[i] >= 1) {
                    int dx = base::RoundHalfEven(MoveSpeedX[i]);
                    int dy = base::RoundHalfEven(MoveSpeedY[i]);
                    MoveEnemy(s, dx, dy);
                }
                break;
            }
        }
        if (MotionReplaced == -1) return;

        // Lift of the resting step; a monster sunk into its floor keeps none.
        ActorJumpZ[i] = static_cast<float>(StepAt(s, a.frame).operand7);
        if (ActorJumpZ[i] > 0 && CheckGround(s) == 2) ActorJumpZ[i] = 0;

        if (FreezeFlag == 0) ++SecondaryStepTicks[i];
        if (TrackAt(s, SecondaryStepPos[i]).duration <= SecondaryStepTicks[i]) {
            SecondaryStepTicks[i] = 0;
            SecondaryStepPos[i] = std::min(SecondaryStepPos[i] + 1, kTrackRecords - 1);
            // A duration below 1 marks the end of the track. With records 1 to 3 filled and 4
            // blank, the position goes from 3 to 4 and back to 3, so the last record holds until
            // the track is restarted.
            if (TrackAt(s, SecondaryStepPos[i]).duration < 1) SecondaryStepPos[i] -= 1;
        }

        if (AfterimageOn[i] == 1) KeepTrail(s);
    }

    const ActionFrameRecord& step = StepAt(s, a.frame);
    const SecondaryStepRecord& rec = TrackAt(s, SecondaryStepPos[i]);
    // Set again here because KeepTrail leaves the values of its last trail image in these shared
    // variables.
    DrawOffsetX = rec.offsetX;
    DrawOffsetY = rec.offsetY;
    DrawParam = static_cast<float>(rec.drawParam);
    WeaponInFront = rec.drawFlag == 1 ? 0 : 1;
    DrawMonster(s, step.operand3, step.operand4, WeaponInFront);
}

void RecordBestCombo(int slot) {
    if (!IsBodySlot(slot) || !IsBodySlot(ComboShown)) return;
    const size_t i = static_cast<size_t>(slot);
    const size_t shown = static_cast<size_t>(ComboShown);
    auto raise = [&] {
        // Hits and damage are raised separately, so the two records may come from different
        // combos. Because max never lowers a record, running this twice in one call changes
        // nothing.
        BestComboHits = std::max(BestComboHits, ComboHits[shown]);
        BestComboDamage = std::max(BestComboDamage, ComboDamage[shown]);
    };
    if (Actors[i].state == -1) raise();
    if (KnockState[i] == 0 && Actors[i].state != 41) raise();
}

void ResetMonsterMotionStepState() { MonsterPassesCut = 0; }

}  // namespace game
