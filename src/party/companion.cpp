// party/companion.cpp: the companion's decisions, technique choice, follow-ups and movement aims.
#include "party/companion.h"

#include <cmath>
#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "media/cursors.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media/step_effects.h"
#include "party/actors.h"
#include "party/companion_motion.h"
#include "party/party_records.h"
#include "shell/actor_pass.h"
#include "shell/main_loop.h"

namespace game {

int CompanionTarget = 0;
int CompanionComboCount = 0;

namespace {

constexpr size_t C = kCompanionSlot;
constexpr int kMovementMotion = 4;                  // companion motion "Zido5"
// Both reaches are compared with the x distance plus the y distance. A monster 600 away in x and
// 500 in y counts as 1100: near enough to approach, too far for a technique.
constexpr double kApproachReach = 2000;             // monsters farther than this are not approached
constexpr double kTechniqueReach = 1000;            // a technique target lies nearer than this
constexpr std::string_view kFollowUpSound = "\\data\\def\\REN1";
constexpr std::string_view kFollowUpSpark = "PRS5";
constexpr double kDegreesToRadians = 0.017453292519943;

int Draw(int n) { return base::RandomDraw(n); }

// The slot a target number stands for, or -1 when it names no actor.
int TargetSlot(int target) { return IsActorSlot(target) ? target : -1; }

// The slots index the arrays unchecked, so callers must pass a valid one; targets go through
// TargetSlot first.
double DistX(int a, int b) { return std::fabs(static_cast<double>(ActorX[static_cast<size_t>(a)]) - ActorX[static_cast<size_t>(b)]); }
double DistY(int a, int b) { return std::fabs(static_cast<double>(ActorY[static_cast<size_t>(a)]) - ActorY[static_cast<size_t>(b)]); }

// Facing 0 looks toward larger x. The turns toward a target and the leader count an equal x as
// "toward larger x"; the turn after a technique starts needs the target strictly to the right.
void FaceTowards(int target, bool strictly) {
    const int t = TargetSlot(target);
    if (t < 0) return;
    const float tx = ActorX[static_cast<size_t>(t)];
    const bool right = strictly ? tx > ActorX[C] : tx >= ActorX[C];
    Actors[C].facing = right ? 0 : 1;
}

// The file name is the actor's code followed by the script; the long move "zariido5m" is built the
// same way.
void LoadCompanionTechnique(const std::string& script) {
    LoadActorTechnique(kCompanionSlot, Actors[C].code + script);
}

// The companion sets off toward CompanionTarget. `secondRoll` is the range of the roll that
// "zari" takes to choose between its movement motion and its long move.
void StartApproach(int secondRoll) {
    // Idle and walking decide anew each frame, while kCompanionBusy only plays its motion, so the
    // state set here decides whether the approach can be interrupted.
    ActorRecord& companion = Actors[C];
    if (companion.code != "zari") {
        companion.state = kCompanionWalking;
        StartCompanionMotion(kMovementMotion);
        // These two play their movement to its end instead of being steered by the walk decision.
        if (companion.code == "zvge" || companion.code == "zlic") companion.state = kCompanionBusy;
        return;
    }
    // Half of the approaches are a steerable walk. With secondRoll 3 the movement motion takes a
    // third and the long move a sixth; with 5 they take two fifths and a tenth.
    if (Draw(2) == 0) {
        companion.state = kCompanionBusy;
        if (Draw(secondRoll) != 0) {
            StartCompanionMotion(kMovementMotion);
        } else {
            LoadActorTechnique(kCompanionSlot, "zariido5m");
        }
    } else {
        StartActorReaction(kCompanionSlot, kReactionMove);
        companion.state = kCompanionWalking;
    }
}

// The walk ends: the companion stands.
void StopWalking() {
    StartActorStance(kCompanionSlot);
    Actors[C].state = kCompanionIdle;
    ActorMoveMode[C] = 0;
}

}  // namespace

void CompanionDispatchState(int slot) {
    if (FieldSubState >= 1) {
        CompanionMotionStep();
        return;
    }
    // Hit stun holds the facing, and so does a field without live monsters. While monsters live,
    // the target faced here may also be the leader.
    if (HitStun[C] == 0 && LiveMonsterCount > 0 && CompanionTarget > 0) FaceTowards(CompanionTarget, false);
    // Each branch ends in one CompanionMotionStep, so a motion chosen by a decision starts moving
    // in the same frame. A new branch must keep to one step, or the motion stalls or runs double.
    switch (Actors[C].state) {
        case kCompanionIdle: CompanionIdleThink(slot); break;
        case kCompanionWalking: CompanionWalkThink(slot); break;
        default: CompanionMotionStep(); break;
    }
}

void CompanionIdleThink(int slot) {
    const CompanionRecord& rec = CurrentCompanionRecord();
    // One roll serves both choices, so they cannot fall in the same frame; the other 78 results
    // leave the companion standing.
    const int r = Draw(80);
    if (r == 0) {
        // Leaving the range on one axis is enough to go back.
        if (DistX(C, kLeaderSlot) > rec.followRangeX || DistY(C, kLeaderSlot) > rec.followRangeY) {
            StartApproach(3);
            CompanionTarget = kLeaderSlot;
            FaceTowards(kLeaderSlot, false);
        }
    } else if (r == 10) {
        CompanionChooseTechnique(slot);
        // CompanionChooseTechnique clears the target first, so 0 here means that no technique
        // started and an approach may.
        if (CompanionTarget == 0) {
            int nearest = 0;
            double best = 0;
            for (int i = kFirstMonsterSlot; i <= kLastMonsterSlot; ++i) {
                if (Actors[static_cast<size_t>(i)].state <= 0) continue;
                const double d = DistX(C, i) + DistY(C, i);
                // A nearest of 0 means none found yet, so the first monster in reach is taken
                // whatever best holds. Equal distances keep the lower slot.
                if (d < kApproachReach && (nearest == 0 || d < best)) {
                    nearest = i;
                    best = d;
                }
            }
            if (nearest != 0) {
                CompanionTarget = nearest;
                ActorMoveMode[C] = 0;
                StartApproach(5);
            }
        }
    }
    CompanionMotionStep();
}

void CompanionWalkThink(int slot) {
    const CompanionRecord& rec = CurrentCompanionRecord();
    // The walk stops at about one frame in actionRate, wherever the target is; a rate of 40 gives
    // about one in 40.
    const int q = Draw(rec.actionRate);
    if (q == 0) {
        StopWalking();
    } else if (q >= 1) {
        if (CompanionTarget > 0) FaceTowards(CompanionTarget, false);
        const int t = TargetSlot(CompanionTarget);
        // The edge of this window counts as inside, whereas the technique windows below exclude
        // theirs.
        if (t >= 0 && DistX(C, t) <= rec.attackRangeX && DistY(C, t) <= rec.attackRangeY) {
            CompanionChooseTechnique(slot);
            // A started technique has set kCompanionBusy. Still walking means none was found, so
            // the companion stands, with its target already cleared.
            if (Actors[C].state == kCompanionWalking) StopWalking();
        }
    }
    CompanionMotionStep();
}

void CompanionChooseTechnique(int /*slot*/) {
    const CompanionRecord& rec = CurrentCompanionRecord();
    int chosen = 0;
    for (int k = 1; k < kCompanionTechniques; ++k) {
        const size_t i = static_cast<size_t>(k);
        // A later success overwrites an earlier one, so higher numbers win. With only techniques 1
        // and 2 learned at odds 2 and 4, the second comes up 1 time in 4, the first 3 in 8.
        // Otherwise entry 0 is used, without a learned check.
        if (rec.techniqueLearned[i] == 1 && Draw(rec.techniqueOdds[i]) == 0) chosen = k;
    }
    // Must come before the search, which writes the target only on success; an old target would
    // otherwise start a technique.
    CompanionTarget = 0;
    const size_t c = static_cast<size_t>(chosen);
    const int kind = rec.techniqueKind[c];
    if (kind < 1) {
        CompanionFindTechniqueTarget(chosen);
    } else if (DistX(C, kLeaderSlot) < rec.techniqueRangeX[c] && DistY(C, kLeaderSlot) < rec.techniqueRangeY[c]) {
        const size_t L = kLeaderSlot;
        const ActorRecord& leader = Actors[L];
        // Kinds 1 and 2 act on the leader alone. A kind above 2 finds no target here, so nothing
        // starts.
        if (kind == 1) {
            if (StatusA[L] > 0 || PoisonFlag[L] > 0 || StatusB[L] > 0 || StatusD[L] > 0) CompanionTarget = kLeaderSlot;
        } else if (kind == 2) {
            // A leader at a sixth of its hit points or less is healed, a fallen one is not.
            if (static_cast<double>(leader.maxHp) / 6.0 >= leader.hp && leader.hp > 0) CompanionTarget = kLeaderSlot;
        }
    }
    if (CompanionTarget > 0) {
        Actors[C].state = kCompanionBusy;
        LoadCompanionTechnique(rec.techniqueScript[c]);
        ActorMoveMode[C] = 0;
        FaceTowards(CompanionTarget, true);
    }
}

void CompanionFindTechniqueTarget(int k) {
    if (k < 0 || k >= kCompanionTechniques) return;
    const CompanionRecord& rec = CurrentCompanionRecord();
    const size_t t = static_cast<size_t>(k);
    // Starting at the reach makes it a limit as well as the first distance to beat, so even a
    // wider technique window finds nothing at 1000 or more.
    double best = kTechniqueReach;
    for (int i = kFirstMonsterSlot; i <= kLastMonsterSlot; ++i) {
        const ActorRecord& monster = Actors[static_cast<size_t>(i)];
        if (monster.state <= 0 || monster.maxHp <= 0) continue;
        const double dx = DistX(C, i), dy = DistY(C, i);
        if (dx < rec.techniqueRangeX[t] && dy < rec.techniqueRangeY[t] && dx + dy < best) {
            best = dx + dy;
            CompanionTarget = i;
        }
    }
}

void CompanionComboFollowUp(int /*slot*/) {
    const CompanionRecord& rec = CurrentCompanionRecord();
    ActorRecord& companion = Actors[C];
    // With level plus critical at 25, the first link passes on rolls 0 to 24 of 50. The second has
    // 12.5 and passes on 0 to 12, the third about 8.3 and passes on 0 to 8.
    const double ratio = static_cast<double>(rec.level + companion.critical) / (static_cast<double>(CompanionComboCount) + 1.0);
    const int roll = Draw(50);
    const int t = TargetSlot(CompanionTarget);
    if (!(roll < ratio && t >= 0 && Actors[static_cast<size_t>(t)].state >= 1)) {
        CompanionComboCount = 0;
        return;
    }
    CompanionComboCount = base::Clamp16(static_cast<int64_t>(CompanionComboCount) + 1);
    int chosen = 0;
    for (int k = 1; k < kCompanionTechniques; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Only learned attacks of kind 0 can follow up, and the loop leaves out entry 0, the
        // fallback of the first choice.
        if (rec.techniqueKind[i] != 0 || rec.techniqueLearned[i] != 1) continue;
        if (!(DistX(C, t) < rec.techniqueRangeX[i] && DistY(C, t) < rec.techniqueRangeY[i])) continue;
        const int pick = Draw(rec.techniqueOdds[i]);
        // The first technique in range is taken whatever its roll, and later ones replace it on a
        // 0. Unlike the first choice, a follow-up is therefore certain once one fits.
        if (chosen == 0 || pick == 0) chosen = k;
    }
    if (chosen == 0) {
        CompanionComboCount = 0;
        return;
    }
    companion.state = kCompanionBusy;
    LoadCompanionTechnique(rec.techniqueScript[static_cast<size_t>(chosen)]);
    ActorMoveMode[C] = 0;
    PlaySoundEffect(kCompanionSlot, kFollowUpSound, 500, 1);
    AfterimageOn[C] = 0;
    ParticleDepth = base::RoundHalfEven(ActorY[C] + 1.0);
    SpawnParticleEffect(kCompanionSlot, kFollowUpSpark, ActorX[C], static_cast<double>(ActorY[C]) - 70 + ActorZ[C]);
    FaceTowards(CompanionTarget, true);
}

void CompanionSetMoveTarget(int /*slot*/, int stepIndex) {
    if (stepIndex < 0 || stepIndex >= kTechniqueSteps) return;
    const ActionFrameRecord& step = ActionFrames[C][static_cast<size_t>(stepIndex)];
    // Dust belongs to a start from the floor: not in the air, and not for a hovering companion.
    if (ActorZ[C] >= -FloorHeight[C] && Actors[C].hoverHeight == 0) SpawnStepEffect(kCompanionSlot);

    int ox = step.operand3, oy = step.operand4;
    // Special operands draw a random offset: 999 gives 0 to 249, 998 gives -150 to 149 and -999
    // gives -200 to -1. For y, 999 gives -50 to 49, and -999 is taken literally.
    if (step.operand3 == 999) ox = Draw(250);
    else if (step.operand3 == 998) ox = Draw(300) - 150;
    else if (step.operand3 == -999) ox = Draw(200) - 200;
    if (step.operand4 == 999) oy = Draw(100) - 50;
    else if (step.operand4 == 998) oy = Draw(300) - 150;

    int t = CompanionTarget;
    const int mode = step.duration;
    switch (mode) {
        case -1: {
            if (TargetSlot(t) < 0) break;
            const size_t s = static_cast<size_t>(t);
            // Mirrored by the target's facing, so a positive offset lies in front of the target,
            // whichever side the companion is on.
            MoveTargetX[C] = Actors[s].facing == 0 ? ActorX[s] + ox : ActorX[s] - ox;
            MoveTargetY[C] = ActorY[s] + oy;
            break;
        }
        case 1: {
            // During an event the step aims at the leader, but only through the local copy;
            // CompanionTarget stays as it was.
            if (EventRunning == 1) t = kLeaderSlot;
            if (TargetSlot(t) < 0) break;
            const size_t s = static_cast<size_t>(t);
            // Mirrored by the companion's own facing. With the target at 400 and an offset of -60,
            // it goes to 340 when facing right and 460 when facing left, short of the target
            // either way.
            MoveTargetX[C] = Actors[C].facing == 0 ? ActorX[s] + ox : ActorX[s] - ox;
            MoveTargetY[C] = ActorY[s] + oy + static_cast<float>(Draw(20) - 10);
            break;
        }
        case 0:
            MoveTargetX[C] = Actors[C].facing == 0 ? ActorX[C] + ox : ActorX[C] - ox;
            MoveTargetY[C] = ActorY[C] + oy;
            break;
        case 3:
            // A random point of the field, x 50 to 949 and y 250 to 369, independent of any
            // target.
            MoveTargetX[C] = static_cast<float>(Draw(900) + 50);
            MoveTargetY[C] = static_cast<float>(Draw(120) + 250);
            break;
        // Other modes, like a missing target above, keep the previous destination; the speed below
        // is then worked out from the companion's present position.
        default: break;
    }

    const int speed = step.operand2;
    const double dx = static_cast<double>(MoveTargetX[C]) - ActorX[C];
    const double dy = static_cast<double>(MoveTargetY[C]) - ActorY[C];
    if (ActorMoveMode[C] == 1) {
        // The speed is split along the direction, so distance does not change the pace: 10 at 60
        // degrees gives 5 in x and about 8.7 in y.
        const double a = GetAngleDegrees(dx, dy) * kDegreesToRadians;
        MoveSpeedX[C] = static_cast<float>(speed * std::cos(a));
        MoveSpeedY[C] = static_cast<float>(speed * std::sin(a));
    } else if (ActorMoveMode[C] == 2) {
        // A step that gives no frames has no speed: the movement ends instead of dividing by zero.
        if (!MovbFrameSpeed(dx, dy, speed, MoveSpeedX[C], MoveSpeedY[C])) ActorMoveMode[C] = 0;
    }
}

void ResetCompanionState() {
    CompanionTarget = 0;
    CompanionComboCount = 0;
}

}  // namespace game
