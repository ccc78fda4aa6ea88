// party/motion_step.h: the leader's technique interpreter. Each call plays one frame of the
// technique loaded into actor 1's steps: it counts the frame timer, enters the next step when the
// current one has lasted, carries out what the entered steps do (sounds, effects, attack windows,
// scripted movement, status infliction, chains and combo hand-overs), keeps the weapon track and
// the afterimage trail, and draws the leader at most once per frame.
#pragma once

namespace game {

// One call runs passes over the steps until a display step shows; it gives up after this many
// passes, so a technique of instant steps only, or a step whose duration the timer cannot reach
// while the world is frozen or paused, cannot hang the frame.
inline constexpr int kMaxMotionPasses = 2000;

// Last step of the leader's cursor: after it the cursor wraps to step 1.
inline constexpr int kLastLeaderStep = 399;

void PlayerMotionStep();

// Calls cut short by kMaxMotionPasses since the last reset (tests).
extern int MotionPassesCut;
// Techniques without steps (a missing file or cache section) ended at once since the last reset.
extern int EmptyTechniquesEnded;

void ResetMotionStepState();

}  // namespace game
