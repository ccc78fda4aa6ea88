#include "combat/leader_reactions.h"

#include <cmath>

#include "base/random.h"
#include "combat/hit_sounds.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "shell/call_trace.h"

namespace game {

namespace {

constexpr size_t kL = kLeaderSlot;
constexpr int kPoseCollapse = 11;        // "Msin1": the leader sinks where it stands
constexpr int kHeldVoiceRoll = 2;        // the first character's roll replaced while held
constexpr int kPoseThrown = 12;          // "MsinFD": the body thrown down
constexpr int kCollapseHitInvulnerable = 15;

}  // namespace

int CurrentAttackOf(int slot) {
    if (slot < 0 || slot >= kTechniqueActors) return -1;
    const int k = AttackIndex[static_cast<size_t>(slot)];
    return k >= 0 && k < kAttackSlots ? k : -1;
}

double LeaderPushOf(double knockX) {
    if (knockX == kRandomPush) return -(base::RandomDraw(15) + 1);
    return knockX;
}

void PlayerForceDown() {
    TraceCall("PlayerForceDown");
    PlayerState = "DOWN";
    PlayerAirborne = 0;
    ActorZ[kL] = static_cast<float>(-FloorHeight[kL]);
    ActorJumpZ[kL] = 0;
    RevivesLeft = 0;
    StatusA[kL] = 0;
    StatusB[kL] = 0;
    CollapseKind = 0;
    PlayerKnockedDown = 0;
    // The first character has a collapse technique of its own; the others sink in pose "Msin1".
    if (CurrentCharacter == 1) {
        LoadActorTechnique(kLeaderSlot, Actors[kL].code + "dowOTO");
    } else {
        StartPlayerPose(kPoseCollapse);
    }
}

void PlayerThrowDown(int holder) {
    TraceCall("PlayerThrowDown", holder);
    if (Actors[kL].hp > 0) {
        PlayerState = StatusB[kL] != 0 || StatusA[kL] != 0 ? "DOWN" : "DAM";
        return;
    }
    if (PlayerState == "SIN") return;
    // Killed while held: the holder's current blow throws the body down.
    PlayerState = "DOWN";
    PlayerKnockedDown = 0;
    StartPlayerPose(kPoseCollapse);
    CollapseKind = 0;
    const int k = CurrentAttackOf(holder);
    const double kx = k < 0 ? 0.0 : AttackKnockX[static_cast<size_t>(holder)][static_cast<size_t>(k)];
    const double ky = k < 0 ? 0.0 : AttackKnockY[static_cast<size_t>(holder)][static_cast<size_t>(k)];
    const double mf = Actors[kL].moveFactor;
    KnockSpeedZ[kL] = mf * ky;
    KnockState[kL] = 0;
    HitStun[kL] = 0;
    const double v = LeaderPushOf(kx);
    const int facing = IsActorSlot(holder) ? Actors[static_cast<size_t>(holder)].facing : 0;
    KnockSpeedX[kL] = facing == 1 ? v * mf : -v * mf;
}

void PlayDamageVoice() {
    TraceCall("PlayDamageVoice");
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return;
    const int r = base::RandomDraw(3);
    std::string_view voice = kDamageVoices[static_cast<size_t>(CurrentCharacter)][static_cast<size_t>(r)];
    if (CurrentCharacter == 1 && GrabHolder > 0 && r == kHeldVoiceRoll) voice = kHeldDamageVoice;
    PlaySoundEffect(kLeaderVoiceChannel, voice, kLeaderVoiceX, kVoiceVolume);
}

void PlayPlayerHitReaction(int slot) {
    TraceCall("PlayPlayerHitReaction", slot);
    const int attack = CurrentAttackOf(slot);
    if (attack < 0) return;
    const size_t s = static_cast<size_t>(slot);
    const size_t k = static_cast<size_t>(attack);
    const double kx = AttackKnockX[s][k];
    const double ky = AttackKnockY[s][k];
    PlayerPose = 1;   // the running motion, usually the collapse, starts again
    PlayHitSound(slot, AttackHitSound[s][k]);
    Invulnerable[kL] = kCollapseHitInvulnerable;

    // While held every blow counts as light.
    const bool held = GrabHolder > 4;
    const double absY = held ? 0.0 : std::fabs(ky);
    const double absX = held ? 0.0 : std::fabs(kx);
    if (KnockSpeedZ[kL] >= 0) {
        for (const CollapseCry& cry : kCollapseCries) {
            if (cry.code != Actors[kL].code) continue;
            const bool light = absY < 6 && absX <= 7;
            if (!light && CollapseKind == 0) {
                StartPlayerPose(kPoseThrown);
                PlayerState = "DOWN";
                if (cry.code == "tia") CollapseKind = 1;
            } else if (!held || cry.whileHeld) {
                const int r = cry.rolls > 0 ? base::RandomDraw(cry.rolls) : 0;
                PlaySoundEffect(kLeaderVoiceChannel, cry.voices[static_cast<size_t>(r)], kLeaderVoiceX, kVoiceVolume);
            }
            break;
        }
    }
    if (GrabHolder > 0) return;
    // The blow juggles the body, not scaled by the leader's move factor.
    const double v = LeaderPushOf(kx);
    KnockSpeedX[kL] = Actors[s].facing == 1 ? v : -v;
    const bool small = ky >= -6 && std::fabs(kx) <= 6 && ky <= 10;
    if (small) {
        // A small blow only stops a body lying on its floor; one in the air keeps falling.
        if (ActorZ[kL] == static_cast<float>(-FloorHeight[kL])) KnockSpeedZ[kL] = 0;
    } else {
        KnockSpeedZ[kL] = ky;
        ActorZ[kL] += static_cast<float>(ky);
        CollapseKind = 1;
    }
}

}  // namespace game
