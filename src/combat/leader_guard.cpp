#include "combat/leader_guard.h"

#include "base/numbers.h"
#include "base/random.h"
#include "combat/effect_start.h"
#include "combat/leader_reactions.h"
#include "combat/technique_files.h"
#include "media/particles.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "shell/call_trace.h"

namespace game {

namespace {

constexpr size_t kL = kLeaderSlot;
constexpr int kSparkLayer = 3;
constexpr double kSparkMode = 1;

void CarryOutGuardRow(const GuardRow& row, int slot, size_t k) {
    const size_t s = static_cast<size_t>(slot);
    std::string_view voice = row.voiceOnZero;
    if (row.roll && base::RandomDraw(2) != 0) voice = row.voiceOtherwise;
    // The attacking monster's slot is the channel of the block's sounds.
    if (!voice.empty()) PlaySoundEffect(slot, voice, kLeaderVoiceX, kVoiceVolume);
    PlaySoundEffect(slot, row.impactSound, kLeaderVoiceX, kEffectVolume);
    PlayerPose = row.pose;
    PlayerFrameTimer = row.frameTimer;

    // The spark particle is drawn just in front of the leader.
    ParticleDepth = base::RoundHalfEven(ActorY[kL] + 1.0f);
    SpawnParticleEffect(kLeaderSlot, "PRREF1", ActorX[kL], ActorY[kL] - 84.0f + ActorZ[kL]);
    if (row.spark) {
        StartEffectAnimation(kLeaderSlot, "EFFHibana1", ActorX[kL], ActorZ[kL] + ActorY[kL] - 80.0f, kSparkLayer,
                             kSparkMode);
    }

    const ActorRecord& leader = Actors[kL];
    if (row.pushDivisor == 0) {
        KnockSpeedX[kL] = leader.facing == 1 ? -kFixedGuardPush : kFixedGuardPush;
        return;
    }
    // An attack that asks for a random push pushes a blocking leader as it would push a struck
    // one, never by the marker value itself.
    const double p = LeaderPushOf(AttackKnockX[s][k]) * leader.moveFactor;
    KnockSpeedX[kL] = leader.facing == 1 ? p / row.pushDivisor : -p / row.pushDivisor;
}

}  // namespace

void PlayerGuardHit(int slot) {
    TraceCall("PlayerGuardHit", slot);
    const int k = CurrentAttackOf(slot);
    if (k < 0) return;
    for (const GuardRow& row : kGuardRows) {
        if (row.code == Actors[kL].code) {
            CarryOutGuardRow(row, slot, static_cast<size_t>(k));
            break;
        }
    }
    Invulnerable[kL] = base::Clamp16(static_cast<int64_t>(Invulnerable[kL]) + kGuardInvulnerableFrames);
    InvulnerableB[kL] = base::Clamp16(static_cast<int64_t>(InvulnerableB[kL]) + kGuardInvulnerableFrames);
    float& factor = AttackFactor[static_cast<size_t>(slot)][static_cast<size_t>(k)];
    factor = factor / 2;
}

}  // namespace game
