// shell/field_state.h: values of the field frame and its actor pass that the field engine reads
// and writes: the actor pass recomputes the first two every frame, the field frame runs the
// slow-motion finish, and the field's timed pauses count their frames.
#pragma once

namespace game {

extern int EnemiesPresent;     // 1 while a slot 5..10 holds a monster that can be hit
extern int MonsterSlotsUsed;   // 1 while any slot 5..10 is in use
extern int SlowMotion;         // 1 during the slow-motion finish after a boss falls
extern int TransitionFrames;   // frames counted by the field's timed pauses
// The guard drain a monster's STM step starts on the leader: 1 while it runs, and its frames left.
extern int StaminaDrainFlag;
extern int StaminaDrainFrames;

void ResetFieldStateState();

}  // namespace game
