/*
 * Tests a monster's current attack box against the leader, the companion and, for a bomb, the
 * other monsters, then applies the result. CurrentAttackOf picks the definition, ReachesAt mirrors
 * the box by facing, and BoxMeetsBody compares it with the body on all three axes. Leader hits and
 * blocks go on to PlayerTakeHit and PlayerGuardHit, while companion hits are settled here: an
 * outcome is chosen from its state, then push, hit points and motion follow. The tables are
 * indexed by actor slot, so slots and attack indices are checked before they become size_t.
 */
#include "combat/monster_attacks.h"

#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/companion_guard.h"
#include "combat/hit_sounds.h"
#include "combat/leader_guard.h"
#include "combat/leader_hits.h"
#include "combat/leader_reactions.h"
#include "combat/monster_hits.h"
#include "combat/technique_files.h"
#include "combat/technique_start.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "shell/call_trace.h"

namespace game {

// Set to 20 by each companion hit that is not blocked, so quick hits restart the shake instead of
// adding up.
int ShakeFrames = 0;

namespace {

constexpr size_t kL = kLeaderSlot;
constexpr size_t kC = kCompanionSlot;
constexpr float kPartyHalfWidth = 50;     // the leader and the companion count as 100 pixels wide
constexpr int kFreeCompanionStates = 3;   // below: idle or moving, free to block
constexpr int kHurtState = 40;
constexpr int kDownState = 41;
constexpr int kCompanionHitShake = 20;
constexpr int kCompanionHitInvulnerable = 15;
constexpr int kKnockOutInvulnerable = 30;
constexpr int kStruckDownInvulnerable = 20;
constexpr int kKnockOutStun = 180;        // frames a knock-out adds to the attack's stun
constexpr int kFlinchStun = 30;
constexpr int kHitFlash = 30;             // frames the companion's sprite flashes after a hit
constexpr double kHeavyPush = 10;         // from this push on the companion takes the heavy motion
constexpr double kHeavyPushWhileDown = 8;
constexpr int kReactionDamage = 0;        // "Zdam1"
constexpr int kReactionDown = 1;          // "Zdow1"
constexpr int kMotionHeavyDamage = 1;     // "Zdam2"
constexpr int kMotionHeavyDown = 2;       // "Zdow2"

// Both ends strict: the box's upper end beyond the body's lower end and its lower end short of
// the body's upper end.
bool Overlaps(float boxLow, float boxHigh, float bodyLow, float bodyHigh) {
    // Touching edges do not count: a box of 10..20 misses a body of 20..30, because 20 > 20 fails.
    return boxHigh > bodyLow && boxLow < bodyHigh;
}

// The three-axis test with the attack's horizontal extent already chosen.
bool BoxMeetsBody(size_t s, size_t k, float boxLeft, float boxRight, size_t t, float halfWidth) {
    if (!Overlaps(boxLeft, boxRight, ActorX[t] - halfWidth, ActorX[t] + halfWidth)) return false;
    const ActorRecord& body = Actors[t];
    // The depth offsets are subtracted, so Y2 gives the low end: ActorY 300 with Y1 -10 and Y2 20
    // spans 280 to 310.
    const float depthLow = ActorY[s] - static_cast<float>(AttackBoxY2[s][k]);
    const float depthHigh = ActorY[s] - static_cast<float>(AttackBoxY1[s][k]);
    // The body's depth span is 10 pixels shorter on its far side.
    if (!Overlaps(depthLow, depthHigh, ActorY[t] - static_cast<float>(body.hitDepth) + 10.0f,
                  ActorY[t] + static_cast<float>(body.hitDepth))) {
        return false;
    }
    // The attacker's height is its base alone; the target's jump counts.
    const float top = ActorJumpZ[t] + ActorZ[t];
    return Overlaps(ActorZ[s] + static_cast<float>(AttackBoxZ1[s][k]), ActorZ[s] + static_cast<float>(AttackBoxZ2[s][k]),
                    top - static_cast<float>(body.hitHeight), top);
}

bool ReachesAt(size_t s, size_t k, size_t t, float halfWidth) {
    const float x = ActorX[s];
    const float x1 = static_cast<float>(AttackBoxX1[s][k]);
    const float x2 = static_cast<float>(AttackBoxX2[s][k]);
    // Mirroring swaps the two offsets to keep left below right: at x 400 with offsets 20 and 120,
    // facing 0 covers 420..520 and facing 1 covers 280..380.
    switch (Actors[s].facing) {
    case 0: return BoxMeetsBody(s, k, x + x1, x + x2, t, halfWidth);
    case 1: return BoxMeetsBody(s, k, x - x2, x - x1, t, halfWidth);
    default: return false;
    }
}

// A bomb's blast strikes every other monster it reaches, its box never mirrored.
void BombBlast(int slot, size_t k) {
    const size_t s = static_cast<size_t>(slot);
    for (int i = kFirstMonsterSlot; i <= kLastMonsterSlot; ++i) {
        const size_t t = static_cast<size_t>(i);
        // The name test stops a blast that stays open from striking the same monster again;
        // MarkHit records that name when the hit lands.
        if (i == slot || Invulnerable[t] != 0 || Actors[t].state <= 0 || LastHitName[t] == AttackName[s][k]) continue;
        const float x = ActorX[s];
        if (BoxMeetsBody(s, k, x + static_cast<float>(AttackBoxX1[s][k]), x + static_cast<float>(AttackBoxX2[s][k]), t,
                         static_cast<float>(Actors[t].hitWidth) / 2.0f)) {
            ApplyMonsterHitToMonster(i, slot);
        }
    }
}

// The sum is formed in 64 bits, so it cannot overflow before Clamp16 limits it.
int AddFrames(int value, int frames) { return base::Clamp16(static_cast<int64_t>(value) + frames); }

// Chosen from the companion's state before the damage; KnockOut alone is decided afterwards, from
// the hit points left.
enum class CompanionOutcome { Block, Flinch, ShrugOff, KnockOut, StruckWhileDown };

}  // namespace

bool MonsterAttackReaches(int slot, int target, float halfWidth) {
    // This also covers a bad slot, for which CurrentAttackOf answers -1.
    const int k = CurrentAttackOf(slot);
    if (k < 0 || !IsActorSlot(target)) return false;
    return ReachesAt(static_cast<size_t>(slot), static_cast<size_t>(k), static_cast<size_t>(target), halfWidth);
}

void HitCheckMonsterAttack(int slot) {
    TraceCall("HitCheckMonsterAttack", slot);
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    const int attack = CurrentAttackOf(slot);
    if (attack < 0) return;
    const size_t s = static_cast<size_t>(slot);
    const size_t k = static_cast<size_t>(attack);
    const ActorRecord& attacker = Actors[s];
    // The blast comes before the leader's tests, so it strikes monsters even when the leader is
    // invulnerable or out of reach.
    if (attacker.subCode == kBombCode) BombBlast(slot, k);

    if (Invulnerable[kL] > 0 || LastHitName[kL] == AttackName[s][k]) return;
    if (!ReachesAt(s, k, kL, kPartyHalfWidth)) return;
    // Equal facing values mean that the leader and the monster face each other.
    const bool blocked = Actors[kL].facing == attacker.facing && attacker.name != kUnblockableMonster &&
                         PlayerState == "DEF" && AttackGuardable[s][k] == 1;
    // The gauge is cut toward zero: 50 less a factor of 12.5 leaves 37, and a result of -0.5 does
    // not count as below 0.
    if (blocked) {
        // The gauge pays the attack's factor; the leader's next update ends a guard driven below 0.
        GuardGauge[kL] = std::trunc(GuardGauge[kL] - static_cast<double>(AttackFactor[s][k]));
        PlayerGuardHit(slot);
        AttackWindow[s] = 0;
        return;
    }
    PlayerTakeHit(slot);
}

void HitCheckMonsterOnCompanion(int slot) {
    TraceCall("HitCheckMonsterOnCompanion", slot);
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    if (CompanionKind <= 0 || CompanionKind >= kCompanionRecords || Invulnerable[kC] > 0) return;
    const int attack = CurrentAttackOf(slot);
    if (attack < 0) return;
    const size_t s = static_cast<size_t>(slot);
    const size_t k = static_cast<size_t>(attack);
    // Unlike the leader, the companion is not tested against LastHitName; the Invulnerable count
    // set below is what spaces out repeated hits.
    if (!ReachesAt(s, k, kC, kPartyHalfWidth)) return;

    CompanionRecord& record = Companions[static_cast<size_t>(CompanionKind)];
    ActorRecord& companion = Actors[kC];
    // The default covers states from 3 up other than hurt, and a downed companion that still has
    // hit points: it loses hit points but keeps its motion.
    CompanionOutcome outcome = CompanionOutcome::ShrugOff;
    if (companion.state < kFreeCompanionStates) {
        const int r = base::RandomDraw(100);
        // The roll may equal the rate, so a guardRate of 30 blocks on the rolls 0 to 30.
        outcome = r <= record.guardRate && AttackGuardable[s][k] == 1 ? CompanionOutcome::Block : CompanionOutcome::Flinch;
    } else if (companion.state == kHurtState) {
        outcome = CompanionOutcome::Flinch;
    } else if (companion.state == kDownState && record.hp < 1) {
        outcome = CompanionOutcome::StruckWhileDown;
    }
    // A block leaves before the shake, the hit sound, the invulnerability and the damage.
    if (outcome == CompanionOutcome::Block) {
        CompanionGuardEffect(1);
        HitStun[kC] = 0;
        return;
    }

    ShakeFrames = kCompanionHitShake;
    Invulnerable[kC] = kCompanionHitInvulnerable;
    PlayHitSound(kCompanionSlot, AttackHitSound[s][k]);
    double v = AttackKnockX[s][k];
    // The random push runs from -6 to -15, a narrower range than the leader's.
    if (v == kRandomPush) v = -(base::RandomDraw(10) + 6);
    const double mf = companion.moveFactor;
    // A negative push drives the companion away from the monster's front: -12 with moveFactor 0.5
    // gives -6 at facing 1 and +6 at facing 0.
    KnockSpeedX[kC] = Actors[s].facing == 1 ? mf * v : mf * -v;
    // The companion's defence and the attack's factor play no part: a fifth of the attack value.
    record.hp = base::Clamp16(base::RoundHalfEven(static_cast<double>(record.hp) - Actors[s].attack / 5.0));
    // A companion already fallen at 0 hit points is left out, or each further blow would knock it
    // out afresh. The longer invulnerability replaces the 15 frames set above.
    if (outcome != CompanionOutcome::StruckWhileDown && record.hp < 1) {
        outcome = CompanionOutcome::KnockOut;
        HitStun[kC] = AddFrames(AttackStun[s][k], kKnockOutStun);
        Invulnerable[kC] = kKnockOutInvulnerable;
    }

    // Measured after moveFactor, so a raw push of 12 at factor 0.5 counts as 6 and stays below the
    // heavy limit.
    const double push = std::fabs(KnockSpeedX[kC]);
    switch (outcome) {
    case CompanionOutcome::Flinch:
        if (push >= kHeavyPush) StartCompanionMotion(kMotionHeavyDamage);
        else StartActorReaction(kCompanionSlot, kReactionDamage);
        ActorMoveMode[kC] = 0;
        AfterimageOn[kC] = 0;
        companion.state = kHurtState;
        HitStun[kC] = kFlinchStun;
        // The companion's armor field counts flash frames and adds up over hits, whereas for
        // monsters the same field decides whether they flinch.
        companion.armor = AddFrames(companion.armor, kHitFlash);
        break;
    case CompanionOutcome::ShrugOff:
        companion.armor = AddFrames(companion.armor, kHitFlash);
        break;
    case CompanionOutcome::KnockOut:
        if (push >= kHeavyPush) StartCompanionMotion(kMotionHeavyDown);
        else StartActorReaction(kCompanionSlot, kReactionDown);
        ActorMoveMode[kC] = 0;
        AfterimageOn[kC] = 0;
        companion.state = kDownState;
        // It falls facing its attacker.
        companion.facing = ActorX[s] < ActorX[kC] ? 1 : 0;
        break;
    case CompanionOutcome::StruckWhileDown: {
        // A shortened knock-out stun: an attack stun of 30 gives (30 + 180) / 1.5 = 140.
        HitStun[kC] = base::Clamp16(base::RoundHalfEven((static_cast<double>(AttackStun[s][k]) + kKnockOutStun) / 1.5));
        companion.state = kDownState;
        ActorMoveMode[kC] = 0;
        AfterimageOn[kC] = 0;
        Invulnerable[kC] = kStruckDownInvulnerable;
        // A companion whose code is not in the table gets neither the cry nor the heavy motion,
        // but its stun and down state are already set.
        for (const FallenCompanionCry& cry : kFallenCompanionCries) {
            if (cry.code != companion.code) continue;
            if (push >= kHeavyPushWhileDown) {
                StartCompanionMotion(kMotionHeavyDown);
            } else {
                const int r = base::RandomDraw(3);
                PlaySoundEffect(slot, cry.voices[static_cast<size_t>(r)], ActorX[kC] - ActorX[kL] + 512.0f, kVoiceVolume);
            }
            break;
        }
        break;
    }
    case CompanionOutcome::Block: break;
    }
}

void ResetMonsterAttacksState() { ShakeFrames = 0; }

}  // namespace game
