// shell/actor_pass.h: the actor pass of a field frame. Every occupied actor slot is updated and
// drawn once, nearest last (ascending ActorY, ties by slot), with the particle emitters of the
// field run in between by their depth; an update that loaded a new motion runs again at once; the
// leader slides on slippery floors. Also the leader's control, called before the pass.
#pragma once
#include <array>

namespace game {

inline constexpr int kDepthUnused = 999;   // DepthKey of a slot that is not drawn
// An update that keeps replacing its own motion runs at most this many times in one frame (the
// first run and its repeats), so that a technique chaining into itself cannot hang the frame.
inline constexpr int kMaxUpdateRuns = 8;

extern std::array<int, 16> DrawOrder;      // entry k: the slot updated k-th (1..15); 0 none
extern std::array<int, 16> DepthKey;       // sort key per slot: ActorY rounded, 999 unused
extern std::array<int, 16> EmitterDrawn;   // 1 once emitter e ran in this pass
extern int LiveMonsterCount;   // slots 5..10 with state > 0 after their update in this pass
extern int UpdatePassCycle;    // 0, 1, 2, 0, ... advanced once per pass
// Set to -1 by an update that loaded a new motion for its actor; the pass then runs that update
// again. Cleared before each update.
extern int MotionReplaced;
// Updates cut short by kMaxUpdateRuns since the start (a technique that replaced itself every
// time it ran).
extern int UpdateRunsCut;

// The leader's keyboard and joystick control: the input routine of CurrentCharacter 1..8.
void LeaderControl();
// Updates and draws every occupied actor slot in depth order, with the field's emitters.
void UpdateActors();

void ResetActorPassState();

}  // namespace game
