// media/particles.h: particle effects. An effect is a short-lived emitter that throws small
// animated sprites (sparks, dust, splashes, smoke, magic) from a point or from an actor. Each is
// described by a text file data\stk\ef\<name>.qlp; a start claims one of fifteen emitter slots,
// reads the file into it, and the emitter then runs every frame, one of four kinds, until its last
// particle has gone.
//
// The file, field by field (commas or line ends between fields; text may be quoted):
//   kind, follow, duration, blend, param1 .. param9, (unused text), image
//   then up to 99 frame records, each "EY" followed by
//   sourceLeft, sourceTop, sourceWidth, sourceHeight, offsetX, offsetY, scaleX, scaleY, colour (hex), frameLength
// In param4 .. param9 the value 999 stands for 0.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "combat/effect_images.h"

namespace game {

inline constexpr int kEmitterSlots = 21;          // slots 0..20: 1..15 run, 0 is a spare never run
inline constexpr int kEmitterLimit = 15;          // slots searched by a start
inline constexpr int kReducedEmitterLimit = 8;    // ... when EffectLevel is not 0
inline constexpr int kParticleSlots = 301;        // particles 0..300 of an emitter
inline constexpr int kParticlePool = 150;         // particles 1..150 are handed out, stepped and drawn
inline constexpr int kReducedParticlePool = 60;   // ... 1..60 when EffectLevel is not 0
inline constexpr int kParticleMenuDepth = 500;    // depth from which an emitter runs over the field menu
inline constexpr int kParticleFrames = 100;       // frames 1..100 of an effect's frame table

// One particle: position (x in area pixels, y in screen pixels), speed per step (y grows
// downward), sprite rotation in radians, travel direction in degrees (bursts only), ticks spent on
// the current animation frame, the frame (1..100) and whether it is alive.
struct ParticleRecord {
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    double rotation = 0;
    double heading = 0;
    int32_t ticks = 0;
    int frame = 0;
    int active = 0;   // 0 free, other alive
};

// One emitter.
struct EmitterRecord {
    int kind = 0;              // 1 sine path, 2 shower, 3 burst, 4 growing ellipse
    int blend = 0;             // below 0 normal alpha blending, else additive
    double emitX = 0, emitY = 0;   // current emission point
    int32_t duration = 0;      // frames during which particles are born
    int32_t age = 0;           // frames run since the start
    int state = 0;             // 0 free, 2 started but not yet run, 1 running
    int follow = 0;            // > 0 actor slot carrying the emitter; < 0 drift in pixels per frame; 0 fixed
    std::array<ParticleRecord, kParticleSlots> particles{};
    double param1 = 0, param2 = 0, param3 = 0, param4 = 0, param5 = 0, param6 = 0, param7 = 0, param8 = 0,
           param9 = 0;         // kind parameters; param6 steps per frame, param7 gravity, param9 spin of every particle
    double phase = 0;          // path phase of kinds 1 and 4; spin in degrees per frame of kind 3
    double originX = 0, originY = 0;   // start point given by the caller
};

extern std::array<EmitterRecord, kEmitterSlots> Emitters;
// Depth of each emitter: in the field it orders the emitter among the actors (the actor pass runs
// it before the first actor whose ActorY is at least this). 456..499 cut the effect off at its
// next release test; 500 and more keep it running over the field menu and on the configuration
// screen.
extern std::array<int, kEmitterSlots> EmitterDepth;
// The frame table of each emitter slot, read afresh by every start.
extern std::array<EffectAnimRecord, kEmitterSlots> ParticleEffects;

// Set by the caller before each start: the new emitter's depth, and 2 to mirror the angle range
// of a burst (technique steps of an actor facing the other way), else 0.
extern int ParticleDepth;
extern int ParticleMirror;

// Starts the effect data\stk\ef\<name>.qlp at (x, y) in the first free emitter slot (1..15, or
// 1..8 at a reduced effect level). With owner above 0 an effect that follows an actor follows the
// owner. With no free slot the file is read into the spare slot 0, which never shows. An effect
// whose file or picture cannot be read is not started; nothing is raised.
void SpawnParticleEffect(int owner, std::string_view name, double x, double y);
// Gives the slot back when it is running without a live particle, and cuts an effect off at once
// when its depth lies in 456..499.
void ReleaseIdleEmitter(int slot);

// Runs every emitter 1..15 that is not free, all at once (title, configuration, staff roll, save
// screen).
void UpdateAllParticleEffects();
// Runs one emitter (the field's actor pass). While the menu is open over the world, an emitter of
// depth below 500 is only drawn, neither emitting nor moving.
void UpdateParticleEffect(int slot);
// One frame of the emitter's kind; a started emitter becomes a running one.
void RunEmitterKind(int slot);
void RunLissajousEmitter(int slot);   // kind 1: emission point on a sine path
void RunShowerEmitter(int slot);      // kind 2: random shower
void RunBurstEmitter(int slot);       // kind 3: radial burst within an angle range
void RunSpiralEmitter(int slot);      // kind 4: emission point circling on a growing ellipse
// Advances the emitter's particles through their animation and draws them.
void StepAndDrawParticles(int slot);
// Brings the first free particle of the pool to life at the emission point: its index, or 0 when
// every particle is alive.
int EmitParticle(int slot);

// Stops every emitter and its particles (a new screen is entered).
void StopAllParticleEffects();

void ResetParticlesState();

}  // namespace game
