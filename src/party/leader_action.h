// party/leader_action.h: the leader's action state and the values every leader procedure shares
// (the eight character modules keep none of their own): the state string, the queued combo step,
// the jump, the step cursor of the running technique, the weapon pose, and the routines that end,
// chain and count the leader's actions.
#pragma once
#include <string>
#include <string_view>

namespace game {

// The action state: "" standing, "ID" walking, "ATKN1".."ATKN5" combo, "ATKLV" charged
// technique, "ATKREC"/"ATKREC2" recovery and item use, "ATKREV", "ATKHUK", "ATKPOSE", "ATKWIN",
// "DAM", "J-DAM", "DOWN", "SIN", "DEF", "JUMP", "JUMB", "J-ATK1". Tested whole or by its first
// three letters (StateBegins).
extern std::string PlayerState;
extern int PlayerAirborne;          // 1 in a jump or fall
extern double PlayerJumpSpeed;      // pixels per frame, negative is up
extern int PlayerPose;              // step of the running technique, or frame of a hand-set pose
extern int PlayerFrameTimer;        // ticks on it (16-bit, kept within range)
extern int PlayerKnockedDown;       // -1 while knocked down
// The leader's collapse, one value under the names its readers give it. 0: it sinks where it
// stands (the collapse draws its standing pose); 1: it falls and lies where a blow threw it (the
// collapse plays the fall, the thud and the lying frames, and monsters pass through the leader);
// 2: it dies while held (the collapse runs the motion the hold started). Set by the dying blow,
// the finishing knock-down step, the hold and the slam; cleared when the leader stands again.
extern int CollapsePhase;
extern int& CollapseKind;
extern int& PlayerDefeatStage;
extern int DashActive;              // -1 while dashing
extern int AttackKeyLatch;          // 1 from an attack press until release
extern int JumpKeyLatch;            // 0 released, 1 held, 2 held and spent on a jump cancel
extern std::string QueuedState;     // state taken at the next REN step, or ""
extern std::string NextMotion;      // technique started with the queued state
extern int QueuedTechniqueSlot;     // 0..5: slot of the queued charged technique
extern int DrawOffsetX, DrawOffsetY;   // weapon overlay offset from the body anchor
extern float DrawParam;                // weapon overlay rotation, radians
extern int WeaponInFront;              // non-zero: the weapon is drawn after the body
extern int HazardTicks;             // frames on a damaging floor since the last tick
// Draws of the leader in this frame; the main loop clears it (same counter as LeaderStepCount).
extern int& LeaderDrawCount;
extern int StepContinue, StepStop, StepEnded;   // pass flags of the leader's step interpreter
extern int TechniqueSlotInUse;      // slot 1..5 of the technique running now

// True when the state's first letters are `prefix` ("ATK", "J-A", "ATKLV").
bool StateBegins(std::string_view prefix);
// True in the neutral states "" and "ID".
bool PlayerIsNeutral();

// After a motion of the leader was started: when it has no step to run (its technique file or
// cached section was missing), ends the action at once so that the leader stays in its stance
// rather than holding an empty motion for ever. True when it did.
bool EndActionWithoutSteps();

// Drops the running action at once: flags and latches cleared, standing or falling.
void PlayerCancelAction();
// Starts the queued combo attack or charged technique (a REN step). A queue without a motion
// (NextMotion empty) starts nothing and is dropped; false then.
bool PlayerStartQueuedAction();
// A technique ended with no hit points left: "DOWN" becomes "SIN" and the game over starts.
void PlayerDefeated();
// Counts `gain` uses of the technique in charge slot 1..5; past 200 the count restarts and the
// technique needs one charge level less (never below 1).
void AddTechniqueUse(int slot, int gain);

void ResetLeaderActionState();

}  // namespace game
