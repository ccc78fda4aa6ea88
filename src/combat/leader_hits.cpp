#include "combat/leader_hits.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/companion_guard.h"
#include "combat/damage.h"
#include "combat/damage_popups.h"
#include "combat/effect_start.h"
#include "combat/hit_sounds.h"
#include "combat/leader_reactions.h"
#include "combat/monster_attacks.h"
#include "combat/technique_files.h"
#include "combat/technique_start.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/common_actions.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/call_trace.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr size_t kL = kLeaderSlot;
constexpr size_t kC = kCompanionSlot;
constexpr float kCoverReachX = 60;        // the companion covers from nearer than this across ...
constexpr float kCoverReachY = 40;        // ... and in depth
constexpr int kFreeCompanionStates = 3;
constexpr int kCompanionCover = 2;        // CompanionGuardEffect mode: taking the leader's blow
constexpr int kSparkLayer = 3;
constexpr double kSparkMode = 1;
constexpr int kHitFlash = 5;              // frames the heads-up display flashes
constexpr int kArmourCharmFrames = 30;
constexpr int kRegenCharmAmount = 12;
constexpr int kAwakeFull = 100;
constexpr int kAwakeRunning = 1000;       // the gauge while the awakened mode runs
constexpr int kArmourAwakening = 3;       // the awakening kind that also gives super-armour
constexpr int kAwakeArmour = 1000;
constexpr float kLiftOnKnockDown = 30;
constexpr int kHeldShake = 10;
constexpr int kGrabberShake = 3;

// Pose sections of the leader.
constexpr int kPoseHitFront = 1;         // "Mdam1"
constexpr int kPoseHitBackLight = 2;     // "Mdam2"
constexpr int kPoseHitBackStrong = 3;    // "Mdam3"
constexpr int kPoseHeld = 5;             // "MdamR"
constexpr int kPoseHeldTwo = 8;          // "MdamR2"
constexpr int kPoseHeldThree = 9;        // "MdamR3"
constexpr int kPoseSinkSlow = 10;        // "Msin3"
constexpr int kPoseSink = 11;            // "Msin1"
constexpr int kPoseThrown = 12;          // "MsinFD"

// A blow from behind: light when its scaled push stays small, else strong.
int BackHitPose(double mf, double kx, double ky) {
    return mf * ky >= -7 && std::fabs(mf * kx) <= 7 ? kPoseHitBackLight : kPoseHitBackStrong;
}

int AddFrames(int value, int frames) { return base::Clamp16(static_cast<int64_t>(value) + frames); }

// The entry number of the item in the leader's equipment cell B; 0 for a leader out of range.
int LeaderEquipBEntry() {
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].equipBEntry;
}

// The horizontal push: towards the side the attacker looks, scaled by the leader's move factor.
void PushLeader(int facing, double kx, double mf) {
    const double v = LeaderPushOf(kx);
    KnockSpeedX[kL] = facing == 1 ? v * mf : -v * mf;
}

void DyingBlow(int facing, double kx, double ky, double mf) {
    ActorRecord& leader = Actors[kL];
    leader.state = 1;
    PlayerState = "DOWN";
    GrabHolder = 0;
    GrabPoseKind = 0;
    PlayerKnockedDown = 0;
    RevivesLeft = 0;
    StatusA[kL] = 0;
    StatusB[kL] = 0;
    leader.armor = 0;
    AwakeActive = 0;
    AwakeGauge = 0;
    const bool high = ActorJumpZ[kL] + ActorZ[kL] <= static_cast<float>(-100 - FloorHeight[kL]);
    if (ky <= -7 || high || std::fabs(kx) >= 15) {
        StartPlayerPose(kPoseThrown);
        CollapseKind = 1;
        SlowMotion = 1;
    } else if (std::fabs(kx) > 6) {
        StartPlayerPose(kPoseSink);
        CollapseKind = 0;
        PlayerKnockedDown = 0;
    } else {
        StartPlayerPose(kPoseSinkSlow);
        CollapseKind = 0;
        PlayerKnockedDown = 0;
        SlowMotion = 1;
    }
    KnockSpeedZ[kL] = mf * ky;
    KnockState[kL] = 0;
    HitStun[kL] = 0;
    PushLeader(facing, kx, mf);
}

void FillAwakening(int slot, double damage) {
    if (AwakeActive != 0) return;
    AwakeGauge = base::Clamp16(base::RoundHalfEven(static_cast<double>(AwakeGauge) + 2.0 + damage / 5.0));
    if (AwakeGauge < kAwakeFull) return;
    if (AwakeningKind <= 0) {
        AwakeActive = 0;
        AwakeGauge = 0;
        return;
    }
    PlaySoundEffect(slot, "\\data\\def\\wakeup", kLeaderVoiceX, kEffectVolume);
    AwakeActive = 1;
    AwakeGauge = kAwakeRunning;
    if (AwakeningKind == kArmourAwakening) {
        Actors[kL].armor = AddFrames(Actors[kL].armor, kAwakeArmour);
        if (GrabHolder > 0) PlayerForceRecover();
    }
}

// The leader staggers, is knocked off its feet, or goes down, and is pushed.
void HitReaction(int slot, size_t k, double kx, double ky, double mf) {
    const size_t s = static_cast<size_t>(slot);
    const ActorRecord& attacker = Actors[s];
    const ActorRecord& leader = Actors[kL];
    if (StatusA[kL] != 0 || GrabHolder >= kFirstMonsterSlot) {
        PlayerState = "DOWN";
        if (attacker.code != "zmin") PlayDamageVoice();
    } else if (attacker.name == kUnblockableMonster) {
        // Its facing is set the other way round when it is placed, so the front test is reversed.
        StartPlayerPose(leader.facing != attacker.facing ? kPoseHitFront : BackHitPose(mf, kx, ky));
        PlayerState = "DAM";
    } else {
        const bool knockedOff = !(std::fabs(kx) <= 14 && ky <= 10);
        if (knockedOff) {
            PlayerKnockedDown = -1;
            ActorZ[kL] -= kLiftOnKnockDown;
            PlayDamageVoice();
            PlayerPose = 0;
        } else if (KnockSpeedZ[kL] < 0) {
            PlayerKnockedDown = 0;   // caught while still rising: back on its feet
        } else if (std::fabs(kx) + ky >= 0) {
            PlayerPose = 0;
        }
        if (PlayerKnockedDown == 0) {
            // Equal facing values: the blow comes from the front.
            StartPlayerPose(leader.facing == attacker.facing ? kPoseHitFront : BackHitPose(mf, kx, ky));
        }
        PlayerState = "DAM";
    }
    if (GrabHolder == slot || GrabHolder == 0) HitStun[kL] = AttackStun[s][k];
    KnockSpeedZ[kL] = mf * ky;
    KnockState[kL] = 1.0;
    PushLeader(attacker.facing, kx, mf);
    ChargeLevel = 0;
}

// While held the blow does not move the leader; some holders shake it in their own pose.
void HeldByMonster(int slot) {
    const size_t s = static_cast<size_t>(slot);
    const ActorRecord& attacker = Actors[s];
    KnockSpeedX[kL] = 0;
    KnockSpeedZ[kL] = 0;
    LeaderShakeFrames = kHeldShake;
    if (attacker.code == "zmin") {
        LeaderShakeFrames = kGrabberShake;
        StartPlayerPose(SpawnSpeedX[s] >= 2.0f ? kPoseHeldThree : kPoseHeld);
    } else if (attacker.code != "zeab" && (CurrentCharacter == 5 || CurrentCharacter == 7) && GrabPoseKind == 1) {
        StartPlayerPose(kPoseHeldTwo);
        LeaderShakeFrames = kGrabberShake;
    }
}

}  // namespace

bool CompanionPresent() {
    return CompanionKind > 0 && CompanionKind < kCompanionRecords && Actors[kC].state > 0;
}

void PlayerTakeHit(int slot) {
    TraceCall("PlayerTakeHit", slot);
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    const int attack = CurrentAttackOf(slot);
    if (attack < 0) return;
    const size_t s = static_cast<size_t>(slot);
    const size_t k = static_cast<size_t>(attack);
    const double kx = AttackKnockX[s][k];
    const double ky = AttackKnockY[s][k];
    ActorRecord& leader = Actors[kL];
    const ActorRecord& attacker = Actors[s];
    const double mf = leader.moveFactor;

    SlideX[kL] = 0;
    SlideY[kL] = 0;
    // While another monster holds the leader this attack is not marked as taken.
    if (GrabHolder == slot || GrabHolder == 0) {
        LastPlayerAttacker = slot;
        LastHitName[kL] = AttackName[s][k];
    }
    if (PlayerState == "SIN" || leader.hp <= 0) {
        PlayPlayerHitReaction(slot);
        return;
    }

    // The companion may take the blow: only a companion that is there, close by and free.
    if (CompanionPresent() && std::fabs(ActorX[kC] - ActorX[kL]) < kCoverReachX &&
        std::fabs(ActorY[kC] - ActorY[kL]) < kCoverReachY) {
        const int r = base::RandomDraw(100);
        if (r <= Companions[static_cast<size_t>(CompanionKind)].coverRate && AttackGuardable[s][k] == 1 &&
            Actors[kC].state < kFreeCompanionStates) {
            CompanionGuardEffect(kCompanionCover);
            return;
        }
    }

    if (leader.armor == 0) PlayerCancelAction();
    ActorZ[kL] += ActorJumpZ[kL];
    ActorJumpZ[kL] = 0;
    PlayHitSound(slot, AttackHitSound[s][k]);
    StartEffectAnimation(kLeaderSlot, "EFFdam1", ActorX[kL],
                         static_cast<double>(ActorZ[kL] + ActorY[kL]) - leader.hitHeight / 2.0, kSparkLayer, kSparkMode);

    double damage = 0;
    if (attacker.subCode == kBombCode) {
        damage = attacker.attack;
        SpawnPlayerDamageNumber(attacker.attack);
    } else {
        damage = DamageMonsterToParty(slot);
    }
    leader.hp = base::Clamp32(static_cast<int64_t>(leader.hp) - static_cast<int64_t>(base::RoundHalfEven(damage)));
    FlashCountdown = kHitFlash;
    if (leader.hp <= 0) {
        DyingBlow(attacker.facing, kx, ky, mf);
        return;
    }

    if (leader.armor == 0) {
        StatusB[kL] = 0;   // a hit wakes the leader from a faint
        StatusBTimer[kL] = 0;
    }
    const int charm = LeaderEquipBEntry();
    if (charm == kArmourCharmEntry && base::RandomDraw(3) == 0) {
        leader.armor = AddFrames(leader.armor, kArmourCharmFrames);
        PlayerKnockedDown = 0;
        if (GrabHolder > 0) PlayerForceRecover();
    }
    if (charm == kRegenCharmEntry && base::RandomDraw(4) == 0) {
        RegenFlag[kL] = 1;
        RegenAmount[kL] = base::Clamp32(static_cast<int64_t>(RegenAmount[kL]) + kRegenCharmAmount);
    }
    FillAwakening(slot, damage);
    // Read again: super-armour gained just now already keeps the leader on its feet.
    if (leader.armor == 0) HitReaction(slot, k, kx, ky, mf);
    if (GrabHolder > 0) HeldByMonster(slot);
    Invulnerable[kL] = AddFrames(Invulnerable[kL], kHitInvulnerableFrames);
}

}  // namespace game
