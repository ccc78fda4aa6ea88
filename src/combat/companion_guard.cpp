// combat/companion_guard.cpp: the companion's block.
#include "combat/companion_guard.h"

#include <string>

#include "base/numbers.h"
#include "combat/effect_start.h"
#include "combat/technique_cache.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "media/sound.h"
#include "party/actors.h"

namespace game {

namespace {

constexpr std::string_view kGuardEffect = "EFFGuard";
constexpr std::string_view kGuardSound = "\\data\\def\\REN1";
constexpr int kGuardSoundChannel = 2;
constexpr double kSoundCentre = 500;
constexpr int kEffectVolumeKind = 1;
constexpr int kInFront = 3;            // effect layer: drawn over the companion
constexpr int kBusy = 5;               // state of an actor playing a technique

// Adds to the frames the slot still has, so blocks stack: 20 left plus 30 gives 50. The 64-bit sum
// is limited to 16 bits, so it stops at 32767 and cannot wrap negative. The slot is used as an
// index unchecked.
void AddInvulnerability(int slot, int frames) {
    int& value = Invulnerable[static_cast<size_t>(slot)];
    value = base::Clamp16(static_cast<int64_t>(value) + frames);
}

}  // namespace

void CompanionGuardEffect(int mode) {
    const size_t c = kCompanionSlot;
    ActorRecord& companion = Actors[c];
    if (mode == kCompanionCovers) {
        // The spark stands at the companion's mid-body.
        const double y = static_cast<double>(ActorZ[c]) + ActorY[c] + ActorJumpZ[c] - companion.visualHeight / 2.0;
        StartEffectAnimation(kCompanionSlot, kGuardEffect, ActorX[c], y, kInFront, 1);
        // The technique name is the companion's own code with DEF appended, so a companion that
        // can cover needs a guard technique under that name.
        LoadActorTechnique(kCompanionSlot, companion.code + "DEF");
        companion.state = kBusy;
        AddInvulnerability(kCompanionSlot, kCompanionGuardFrames);
        // The leader is shielded too, because the blow being covered was aimed at the leader.
        AddInvulnerability(kLeaderSlot, kCompanionGuardFrames);
        PlaySoundEffect(kGuardSoundChannel, kGuardSound, kSoundCentre, kEffectVolumeKind);
    } else {
        StartActorReaction(kCompanionSlot, kReactionEvade);
        AddInvulnerability(kCompanionSlot, kCompanionGuardFrames);
    }
    // Set in both modes and assigned, not added: a second block restarts the flash at 60, while
    // the invulnerability frames accumulate.
    companion.armor = kCompanionGuardFlash;
}

}  // namespace game
