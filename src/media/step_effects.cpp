// media/step_effects.cpp: splashes, ripples, dust and footsteps.
#include "media/step_effects.h"

#include <string>

#include "base/bounded_log.h"
#include "base/game_error.h"
#include "base/numbers.h"
#include "base/random.h"
#include "combat/effect_start.h"
#include "field/screens.h"
#include "media/particles.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/character_setup.h"
#include "persist/config.h"

namespace game {

std::vector<int> StepEffectCalls;

namespace {
constexpr int kFootstepKind = 20;     // scenery kinds above this have audible footsteps
// SoundPan turns this into (500 - 512) x 19 = -228, slightly off the 512 that gives no pan.
constexpr double kSoundCentreX = 500;
constexpr int kEffectVolume = 1;

// The splash follows ActorZ, while the two rings lie on the water surface, deepLine above ActorY:
// ActorY 300 with deepLine 20 puts them at 280.
void WaterStep(size_t a, int deepLine) {
    ParticleDepth = base::RoundHalfEven(static_cast<double>(ActorY[a]) + 1);
    SpawnParticleEffect(static_cast<int>(a), "PRLsib", ActorX[a], static_cast<double>(ActorY[a]) + ActorZ[a]);
    // The draw is made at each water step, whatever the effect level. Channel 1 keeps this sound
    // apart from the footsteps on channel 0.
    if (base::RandomDraw(4) == 0) PlaySoundEffect(1, kWaterStepSound, kSoundCentreX, kEffectVolume);
    if (EffectLevel == 0 || EffectLevel == 1) {
        const double surfaceY = static_cast<double>(ActorY[a]) - deepLine;
        StartEffectAnimation(static_cast<int>(a), "EFFmizu1", ActorX[a], surfaceY, 1, 1);
        StartEffectAnimation(static_cast<int>(a), "EFFmizu2", ActorX[a], surfaceY, 1, 1);
    }
}

void DryStep(size_t a) {
    // Checked before FloorHeight is indexed, as it has fewer entries than there are actor slots; a
    // step that fails here spawns no dust.
    if (a >= FloorHeight.size()) {
        throw base::GameError("no floor height for the step of actor " + std::to_string(a));
    }
    if (PlayerKnockedDown == -1) {
        // This dust takes its place from the leader but its depth from the stepping actor.
        ParticleDepth = base::RoundHalfEven(static_cast<double>(ActorY[a]) + 1);
        SpawnParticleEffect(static_cast<int>(a), "PRRkem1", ActorX[kLeaderSlot], ActorY[kLeaderSlot]);
    }
    ParticleDepth = base::RoundHalfEven(static_cast<double>(ActorY[a]) - 1);
    SpawnParticleEffect(static_cast<int>(a), "PRRkem3", ActorX[a], static_cast<double>(ActorY[a]) - FloorHeight[a]);
}

}  // namespace

void SpawnStepEffect(int actor) {
    if (actor < 0 || actor >= kActorSlots) {
        throw base::GameError("step effect actor out of range: " + std::to_string(actor));
    }
    base::AppendToLog(StepEffectCalls, actor);
    const size_t a = static_cast<size_t>(actor);
    const int deepLine = CurrentScreen().deepLine;
    const float h = ActorJumpZ[a] + ActorZ[a];
    // Height counts downward, so the foot is in water when h exceeds -deepLine: with deepLine 20,
    // -15 splashes, while -20 and -30 raise dust.
    if (h > static_cast<float>(-deepLine)) WaterStep(a, deepLine);
    else DryStep(a);
}

void PlayFootstep() {
    if (CurrentScreen().sceneryKind <= kFootstepKind) return;
    const bool light = CurrentCharacter == 1 || CurrentCharacter == 5;
    PlaySoundEffect(0, light ? kFootstepSoundLight : kFootstepSoundHeavy, kSoundCentreX, kEffectVolume);
}

void ResetStepEffectsState() { StepEffectCalls.clear(); }

}  // namespace game
