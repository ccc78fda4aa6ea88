// party/companion_motion.h: the companion's technique interpreter. Each call plays one frame of
// the motion or technique in actor 4's steps: keeps the companion inside the field, counts the
// step timer, carries out every step it enters (sounds, effects, attack windows, movement,
// statuses, follow-ups, summons), holds on display steps, moves the companion, keeps its weapon
// track and afterimage trail, and draws it once.
#pragma once

namespace game {

// Steps of the companion's technique that are played: past the last one it starts again at 1.
inline constexpr int kLastCompanionStep = 300;
// One call gives up after this many passes over its steps, so a technique of instant steps only
// (or one frozen on a timed step that is not a display step) cannot hang the frame.
inline constexpr int kMaxCompanionPasses = 2000;

void CompanionMotionStep();

// Calls cut short by kMaxCompanionPasses since the last reset (tests).
extern int CompanionPassesCut;

void ResetCompanionMotionState();

}  // namespace game
