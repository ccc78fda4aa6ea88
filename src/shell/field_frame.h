// shell/field_frame.h: game state 1, field play: one frame of the field. In order: the animation
// phases and the slow-motion finish after a boss falls, the background, the leader's control and
// the play clock, the leader's attack against the monsters, the actor pass, monster respawn, the
// foreground, the letterbox bars and the companion marker, the heads-up display or the dialogue,
// the status timers (awakening, guard drain, poison, regeneration), the damage numbers, the
// boss-fight label, the cleared-screen event and reward, and the item popup.
#pragma once
#include <array>

namespace game {

extern float AnimPhase;              // +1 per frame, 0 again at 256
extern float AnimPhaseHalf;          // +0.5 per frame, 0 again at 256
extern int SlowMotionTicks;          // ticks of the slow-motion finish; one every other frame
extern int CompanionMarkerTimer;     // 0..150 cycle of the marker over the companion
extern int BossLabelPulse;           // pulsing alpha step of the boss-fight label
extern int BossLabelFalling;         // 1 while the pulse runs down
extern int GuardDrain;               // 1 while a monster's technique drains the guard gauge
extern int GuardDrainTimer;          // frames left of the drain
extern std::array<int, 11> PoisonTicks;   // frames since the last poison tick, per slot 0..10
extern int RegenTicks;               // frames since the leader's last regeneration tick
extern int ItemPopupEnabled;         // the item popup is drawn only while this is 1

// The per-frame routine of game state 1. A run-time error inside it is reported and ends the
// game through the normal shut-down (EndGameOnError: the program's exit status is 1).
void RunFieldFrame();
// The frame itself, without the error handling.
void StepFieldFrame();

void ResetFieldFrameState();

}  // namespace game
