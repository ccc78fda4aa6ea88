// field/movement.h: moving the leader and the companion over the ground plane, blocked by other
// bodies and by the terrain, climbing low steps, wading in deep water.
#pragma once
#include <array>

#include "party/actors.h"

namespace game {

// Calls spent pushing against a low step (kept between separate steps; cleared by a climb).
extern std::array<int, kBodySlots> StepCounter;
// Consecutive calls in which a walking actor did not move.
extern std::array<int, kBodySlots> StuckCounter;
// Placement rectangle of warps (normally 0..1024 x 0..480).
extern int BoundsLeft;
extern int BoundsRight;
extern int BoundsTop;
extern int BoundsBottom;

// A floor this much above the one a walker stands on, or more, stops its step; a lower rise is
// a step it climbs.
inline constexpr int kClimbableStep = 25;

// Moves the leader (1) or the companion (4) by (dx, dy) pixels; dx and dy come back as the step
// actually applied. A slot outside 0..10 is a GameError.
void MoveActor(int actor, float& dx, float& dy);

// True when the body in slot k (5..10) would stop the step (dx, dy) of the mover in slot a where
// both stand now: MoveActor's body test of k, without the contact event it raises. Any other k is
// false.
bool BodyStopsStep(int a, int k, float dx, float dy);

void ResetMovementState();

// Shared by both movers: the horizontal body tests of one body k against the mover a, and the
// overlap in the other axis. They return true when k blocks the component.
namespace movement_detail {
bool BlocksLeft(int a, int k, double dy);
bool BlocksRight(int a, int k, double dy);
bool DepthOverlapForUpDown(int a, int k, double dx);
// The leader's and the companion's vertical body tests: k stops a step up (or down) of a.
bool BlocksUp(int a, int k, double dx);
bool BlocksDown(int a, int k, double dx);
}  // namespace movement_detail

}  // namespace game
