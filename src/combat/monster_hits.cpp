/*
 * Carries a landed hit on a monster through to its defeat or survival. Both entry points first
 * mark the hit, then play sound and flash, count the combo, take hit points, choose between dying
 * and flinching, and end with the knock-back. Party hits add evasion, guard, the release of a held
 * leader and weapon statuses; monster hits skip these. The order matters: the combo is counted
 * before stun and knock-back read ComboHits, and StartDying sets a bomb's moveFactor before
 * KnockBack uses it.
 */
#include "combat/monster_hits.h"

#include <cmath>
#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/damage.h"
#include "combat/damage_popups.h"
#include "combat/effect_start.h"
#include "combat/hit_sounds.h"
#include "combat/leader_reactions.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/ground.h"
#include "items/monster_drops.h"
#include "media/field_background.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "persist/config.h"
#include "shell/field_state.h"

namespace game {

namespace {

constexpr int kStateGuarding = 5;
constexpr int kStateHurt = 41;
constexpr int kStateEvading = 43;
constexpr int kStateDying = -1;
constexpr int kHitInvulnerable = 5;
constexpr int kEvadeInvulnerable = 15;   // added to the hit's 5

bool IsMonsterSlot(int slot) { return slot >= kFirstMonsterSlot && slot <= kLastMonsterSlot; }

// Steps 1 and 2 of every hit: false when the monster cannot be struck now; otherwise the attack
// is marked on it, so that the same attack definition never strikes it twice.
bool MarkHit(int target, const std::string& attackName) {
    const size_t t = static_cast<size_t>(target);
    // A slot with maxHp 0 cannot be struck. LastHitName is only written here, so comparing it is
    // up to the caller, as BombBlast does.
    if (Invulnerable[t] > 0 || Actors[t].maxHp == 0) return false;
    LastHitName[t] = attackName;
    AfterimageOn[t] = 0;
    Invulnerable[t] = kHitInvulnerable;
    return true;
}

// Evasion, then the guard against the leader. True when the hit is blocked.
bool EvadeOrGuard(int target, int attacker) {
    const size_t t = static_cast<size_t>(target);
    ActorRecord& m = Actors[t];
    // A monster under either status or still in a knock-back flight can neither evade nor guard.
    const bool free = StatusA[t] == 0 && StatusB[t] == 0 && KnockState[t] == 0;
    // A monster already guarding does not evade. With evadeRate 30 the rolls 0 to 29 succeed.
    if (free && m.evadeRate > 0 && m.state != kStateGuarding && base::RandomDraw(100) < m.evadeRate) {
        // MarkHit has just set 5, so an evasion ends with 20.
        Invulnerable[t] += kEvadeInvulnerable;
        ActorMoveMode[t] = 0;
        m.state = kStateEvading;
        StartActorReaction(target, 5);
        // True here means that the hit is over, although it was evaded and not blocked.
        return true;
    }
    if (m.guardRate <= 0 || attacker != kLeaderSlot || !free) return false;
    // Holding a guard through further hits is four times harder, in whole numbers: a rate of 50
    // gives 12, and a rate below 4 gives 0.
    const int chance = m.state == kStateGuarding ? m.guardRate / 4 : m.guardRate;
    if (base::RandomDraw(100) < chance && GuardStateValue[t] > -10) {
        ActorMoveMode[t] = 0;
        m.state = kStateGuarding;
        ActorTarget[t] = kLeaderSlot;
        // A guardian that has never guarded takes its first stance and its armour.
        if (m.code == "zang" && SpawnSpeedX[t] == 0) {
            // For this code SpawnSpeedX serves as the first-guard flag: while it is 0
            // ApplyHitToMonster lets no hit make the monster flinch, and from 1 on armour 2
            // decides.
            LoadActorTechnique(target, m.code + "cou2");
            SpawnSpeedX[t] = 1.0f;
            m.armor = 2;
        } else {
            LoadActorTechnique(target, m.code + "cou1");
        }
        return true;
    }
    return false;
}

// Sound, flash, combo count; returns the damage as the combo counts it.
void SoundFlashAndCombo(int target, int attacker, float damage, int hitSound) {
    const size_t t = static_cast<size_t>(target);
    PlayHitSound(attacker, hitSound);
    // Half the sprite's height above its base: Z 0, Y 400, jump -20 and height 100 put the flash
    // at 330.
    const double y = static_cast<double>(ActorZ[t]) + ActorY[t] + ActorJumpZ[t] - Actors[t].visualHeight / 2.0;
    StartEffectAnimation(target, "EFFdam3", ActorX[t], y, 3, 1);
    CountComboHit(target, base::Clamp16(base::RoundHalfEven(damage)));
}

// A hit that breaks a hold: the holder drops the leader.
void ReleaseHeldLeader() {
    ActorZ[kLeaderSlot] = static_cast<float>(FloorHeight[kLeaderSlot]);
    // GrabHolder is read here and so must be cleared afterwards. The states below are also written
    // later, so they replace any that the throw sets.
    PlayerThrowDown(GrabHolder);
    GrabHolder = 0;
    GrabPoseKind = 0;
    StatusB[kLeaderSlot] = 0;
    StatusBTimer[kLeaderSlot] = 0;
    if (CheckGround(kLeaderSlot) == 1) {
        PlayerAirborne = 0;
        PlayerState = "DAM";
        StartPlayerPose(7);
    } else {
        PlayerAirborne = 1;
        PlayerState = "J-DAM";
        KnockSpeedZ[kLeaderSlot] = 0.2;
    }
}

void TakeHitPoints(int target, float damage) {
    ActorRecord& m = Actors[static_cast<size_t>(target)];
    // The fraction is dropped, so 12.7 takes 12 and 0.8 takes nothing. The result may fall below
    // 0, which is why callers test for <= 0.
    m.hp = base::Clamp32(static_cast<int64_t>(m.hp) - base::IntegerPart(damage));
    SpawnComboNumber(target);
}

// The end of a boss fight in slot 5; the leader's invulnerability only when the party struck.
void EndBossFight(bool byParty) {
    KillBossMinions();
    // Leaving phase 2 keeps a later hit on slot 5 from ending the fight a second time.
    BossPhase = 3;
    SlowMotion = 1;
    QuakeFrames = 10;
    KeyLeftHeld = 0;
    KeyRightHeld = 0;
    KeyUpHeld = 0;
    KeyDownHeld = 0;
    if (byParty) Invulnerable[kLeaderSlot] = 300;
    if (PlayerState == "DEF" || PlayerState == "ID") PlayerState = "";
}

void StartDying(int target, float bombMoveFactor) {
    const size_t t = static_cast<size_t>(target);
    ActorRecord& m = Actors[t];
    // The jump is folded into the base height before it is cleared, so the body does not shift: Z
    // 0 with jump -40 becomes Z -40 with jump 0.
    ActorZ[t] += ActorJumpZ[t];
    ActorJumpZ[t] = 0;
    m.state = kStateDying;
    ActorMoveMode[t] = 0;
    StatusA[t] = 0;
    StatusB[t] = 0;
    if (m.subCode == "zkom") {
        LoadActorTechnique(target, m.code + "sin3");
        m.armor = 0;
        m.hoverHeight = 0;
        // Scales the knock-back that follows: 1.0 after a party hit, 0.9 after another monster's.
        m.moveFactor = bombMoveFactor;
    } else {
        LoadActorTechnique(target, m.code + "sin2");
    }
}

// The flinch: the monster is hurt (unless paralysed), a faint ends, the knock-back flight starts.
void Flinch(int target, bool cancelAttack) {
    const size_t t = static_cast<size_t>(target);
    ActorMoveMode[t] = 0;
    // Party hits close the monster's attack window; hits between monsters leave it open.
    if (cancelAttack) AttackWindow[t] = 0;
    if (StatusA[t] == 0) {
        Actors[t].state = kStateHurt;
        StartActorReaction(target, 0);
    }
    if (StatusB[t] == 1) StatusB[t] = 0;
    KnockState[t] = 1.0;
}

// Stun, shorter by half the combo's hits; at or below 0 there is none.
void Stun(int target, int stun) {
    const size_t t = static_cast<size_t>(target);
    // Halves round to even: 5 hits take off 2 and 7 take off 4, so a stun of 30 becomes 28 or 26.
    const int fatigue = base::RoundHalfEven(ComboHits[t] / 2.0);
    HitStun[t] = base::Clamp16(static_cast<int64_t>(stun) - fatigue);
}

// Knock-back from the attacker, a little less for each hit of the combo (1/150 of the factor).
void KnockBack(int target, int attacker, double knockX, double knockY) {
    const size_t t = static_cast<size_t>(target);
    const double m = Actors[t].moveFactor;
    // The first hit loses nothing; at the 16th c is 15 / 150 = 0.1, so a moveFactor of 1 acts as
    // 0.9.
    const double c = (ComboHits[t] - 1) / 150.0;
    KnockSpeedZ[t] = (m - c) * knockY;
    MonAirborne[t] = 1;
    MonFallSpeed[t] = static_cast<float>(KnockSpeedZ[t]);
    ActorZ[t] += ActorJumpZ[t];
    ActorJumpZ[t] = 0;
    const double push = std::fabs((m - c) * knockX);
    // The direction comes from the positions and not from the sign of knockX; at equal x the
    // target goes toward smaller x.
    KnockSpeedX[t] = ActorX[t] > ActorX[static_cast<size_t>(attacker)] ? push : -push;
}

}  // namespace

void ApplyHitToMonster(int target, int attacker) {
    if (!IsMonsterSlot(target) || !IsBodySlot(attacker)) return;
    const size_t t = static_cast<size_t>(target);
    const AttackRef atk = CurrentAttack(attacker);
    // The mark comes before evasion and guard, so an avoided hit is used up as well.
    if (!MarkHit(target, atk.name)) return;
    ActorRecord& m = Actors[t];
    // A monster already hurt or evading gets no new chance to avoid the hit.
    if (atk.guardable == 1 && m.state != kStateEvading && m.state != kStateHurt && EvadeOrGuard(target, attacker)) {
        return;
    }

    float d = DamagePartyToMonster(attacker, target);
    // The bonus is cut to a whole number: 25 becomes 32.5 and then 32.
    if (AwakeActive == 1 && AwakeningKind == 4) d = static_cast<float>(base::IntegerPart(d * 1.3));
    SoundFlashAndCombo(target, attacker, d, atk.hitSound);
    // Done before the hit points are taken, so the leader is freed whether or not the holder
    // survives.
    if (GrabHolder == target) ReleaseHeldLeader();
    TakeHitPoints(target, d);

    if (m.hp <= 0) {
        int slot = target;
        DropItemFromEnemy(slot);
        if (target == kFirstMonsterSlot && BossPhase == 2) EndBossFight(true);
        // The drop and the end of the boss fight come first; a record without a name then gets no
        // dying motion.
        if (!m.name.empty()) {
            LastAttacker[t] = attacker;
            StartDying(target, 1.0f);
        }
    } else {
        InflictWeaponStatus(target, attacker);
        // True at 5, 15, 25 hits and so on, the moments when armour 2 gives way.
        const bool comboMark = ComboHits[t] % 10 == 5;
        // Armour above 2 holds against every hit, 2 except on a combo mark, and 1 only while
        // guarding.
        bool holds = m.armor > 2 || (m.armor == 2 && !comboMark) || (m.armor == 1 && m.state == kStateGuarding) ||
                     (m.code == "zang" && SpawnSpeedX[t] == 0);
        // This code answers a broken armour 2 with its own motion, and its attack is not
        // cancelled.
        if (!holds && m.armor == 2 && comboMark && m.code == "zwyv") {
            LoadActorTechnique(target, "zwyvdam2");
            holds = true;
        }
        if (!holds) Flinch(target, true);
        // Stun and knock-back also reach a monster that did not flinch.
        Stun(target, atk.stun);
    }
    KnockBack(target, attacker, atk.knockX, atk.knockY);
}

void ApplyMonsterHitToMonster(int target, int attacker) {
    if (!IsMonsterSlot(target) || !IsBodySlot(attacker)) return;
    const size_t t = static_cast<size_t>(target);
    const AttackRef atk = CurrentAttack(attacker);
    if (!MarkHit(target, atk.name)) return;
    ActorRecord& m = Actors[t];

    const float d = static_cast<float>(Actors[static_cast<size_t>(attacker)].attack);
    SoundFlashAndCombo(target, attacker, d, atk.hitSound);
    TakeHitPoints(target, d);

    if (m.hp <= 0) {
        int slot = target;
        DropItemFromEnemy(slot);
        if (target == kFirstMonsterSlot && BossPhase == 2) EndBossFight(false);
        if (!m.name.empty()) StartDying(target, 0.9f);
    } else {
        // Combo marks play no part here, so armour 2 holds throughout.
        const bool holds = m.armor >= 2 || (m.armor == 1 && m.state == kStateGuarding);
        if (!holds) Flinch(target, false);
        Stun(target, atk.stun);
    }
    KnockBack(target, attacker, atk.knockX, atk.knockY);
}

void KillBossMinions() {
    // Starts at slot 6, leaving the boss in slot 5 to StartDying.
    for (int i = kFirstMonsterSlot + 1; i <= kLastMonsterSlot; ++i) {
        const size_t s = static_cast<size_t>(i);
        // Empty or already dying slots are passed over, so a dying motion is not restarted.
        if (Actors[s].state <= 0) continue;
        Actors[s].state = kStateDying;
        LoadActorTechnique(i, Actors[s].code + "sin2");
        ActorMoveMode[s] = 0;
        StatusA[s] = 0;
        StatusB[s] = 0;
        ActorZ[s] += ActorJumpZ[s];
        ActorJumpZ[s] = 0;
    }
}

}  // namespace game
