// combat/effect_start.cpp: starting an effect animation instance, and the effect steps of
// techniques.
#include "combat/effect_start.h"

#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "combat/effect_images.h"
#include "combat/technique_files.h"
#include "media/particles.h"
#include "party/actors.h"
#include "shell/call_trace.h"

namespace game {

// Grows only while CallTraceOn is set. An entry is added before the target, free slot and file are
// checked, so it records requests, including those that start nothing.
std::vector<EffectStartCall> EffectStartCalls;

namespace {

// The actor whose name makes its effects mirror by the leader's facing rule.
constexpr std::string_view kShadowName = "シャドウ";

// Effect steps whose value is this start a particle effect instead of an animation.
constexpr double kParticleStepValue = 3.0;

}  // namespace

// Returns the layer actually used, 2 or 3, once an instance has started. If no instance can be
// started, the layer comes back as it was passed in. An actor outside the owner range throws.
int StartEffectAnimation(int actor, std::string_view name, double x, double y, int layer, double mode) {
    if (actor < 0 || actor >= kEffectOwnerCount) {
        throw base::GameError("effect owner out of range: " + std::to_string(actor));
    }
    if (CallTraceOn) {
        EffectStartCalls.push_back({actor, std::string(name), base::RoundHalfEven(x), base::RoundHalfEven(y), layer,
                                    base::RoundHalfEven(mode)});
    }
    int owner = actor;
    // A layer above 3 attaches the effect to the actor's current target, so it is stepped and
    // drawn with that target. A target outside the owner range drops the request.
    if (layer > 3) {
        owner = ActorTarget[static_cast<size_t>(actor)];
        if (owner < 0 || owner >= kEffectOwnerCount) return layer;
    }
    auto& instances = EffectInstances[static_cast<size_t>(owner)];
    int slot = 0;
    // Takes the highest free instance, from 10 down to 1. When all ten are running, the effect is
    // dropped before any file is touched.
    for (int k = kEffectInstanceSlots - 1; k >= 1 && slot == 0; --k) {
        if (instances[static_cast<size_t>(k)].phase == 0) slot = k;
    }
    if (slot == 0) return layer;
    const int effect = FindOrLoadEffectAnim(name);
    if (effect == 0) return layer;   // missing or broken file: the slot stays free
    EffectInstanceRecord& inst = instances[static_cast<size_t>(slot)];
    inst.effect = effect;
    inst.frame = 1;
    inst.ticks = 0;
    if (layer > 3) layer = 3;
    // Phase 0 means free, so a low layer must be raised or the instance would still count as
    // unused. Layers 0 and 1 become 2, and 4 becomes 3.
    if (layer <= 1) layer = 2;
    inst.phase = layer;
    inst.x = base::Clamp16(base::RoundHalfEven(x));
    inst.y = base::Clamp16(base::RoundHalfEven(y));
    // These two names force the drifting mode, whatever mode the caller asked for.
    inst.mode = (name == "EFFmizu1" || name == "EFFmizu2") ? 2 : base::Clamp16(base::RoundHalfEven(mode));
    return layer;
}

void RunEffectStep(int actor, int step, std::string_view name, double x, double y) {
    if (actor < 0 || actor >= kTechniqueActors || step < 0 || step >= kTechniqueSteps) {
        throw base::GameError("effect step out of range: " + std::to_string(actor) + "," + std::to_string(step));
    }
    const ActionFrameRecord& s = ActionFrames[static_cast<size_t>(actor)][static_cast<size_t>(step)];
    // Cleared at the start of each step so that mirroring set by an earlier one does not carry
    // over; only the duration 0 case below sets it again.
    ParticleMirror = 0;
    if (s.value != kParticleStepValue) {
        // In an effect step the duration selects the layer and the value the mode: duration 0 or 1
        // draws behind the owner, 2 in front, and 3 in front of the actor's target.
        StartEffectAnimation(actor, name, x, y, base::Clamp16(int64_t{s.duration} + 1), s.value);
        return;
    }
    // A particle file name comes from the technique file: only a plain name becomes a path.
    if (!IsPlainTechniqueName(name)) {
        ReportTechniqueFileError(std::string(name), 0, "not a plain particle effect name; refused");
        return;
    }
    const ActorRecord& a = Actors[static_cast<size_t>(actor)];
    switch (s.duration) {
        case 0: {
            // The leader and the actor with the name above face larger x when facing is 1, other
            // actors when it is 0. This brings both conventions to one mirror value.
            const bool leaderRule = actor == kLeaderSlot || a.name == kShadowName;
            const bool towardLargerX = leaderRule ? a.facing == 1 : a.facing == 0;
            ParticleMirror = towardLargerX ? 2 : 0;
            SpawnParticleEffect(actor, name, x, y);
            break;
        }
        case 1: SpawnParticleEffect(actor, name, x, y); break;
        // Spawns one particle effect on each active actor of the opposing side: a party actor
        // reaches the monster slots, a monster slots 1 up to the companion's. The x and y passed
        // in are ignored; the positions come from the targets plus the step's operands.
        case 3: {
            const int first = actor < kFirstMonsterSlot ? kFirstMonsterSlot : 1;
            const int last = actor < kFirstMonsterSlot ? kLastMonsterSlot : kCompanionSlot;
            for (int j = first; j <= last; ++j) {
                // A state of 0 or below marks a slot that gets no effect.
                if (Actors[static_cast<size_t>(j)].state <= 0) continue;
                SpawnParticleEffect(actor, name, ActorX[static_cast<size_t>(j)] + s.operand5,
                                    ActorY[static_cast<size_t>(j)] + s.operand6);
            }
            break;
        }
        default: break;
    }
}

void ResetEffectStartState() { EffectStartCalls.clear(); }

}  // namespace game
