// party/common_actions.h: the action layer every playable character shares: the leader's frame
// tick, the dash, horizontal and vertical knock-back with wall bounce and landing, the frame of a
// hurt leader, the end of an action, and the two forced recoveries.
#pragma once

namespace game {

extern int LeaderShakeFrames;    // frames of impact jitter left for the leader's drawing

// Calls of PlayerEndAction since the last reset (tests).
extern int PlayerEndActionCalls;

// Frame timer + 1 unless the world is frozen (kept within 16 bits).
void PlayerFrameTick();
// Dash on, unless attacking.
void PlayerStartDash();
// One frame of horizontal knock-back with friction, wall bounce and the slam at no hit points.
void PlayerKnockSlide();
// One frame of vertical knock-back, gravity and landing.
void PlayerKnockFall();
// The frame of a hurt leader: hit-stun countdown, end of hurt, then its motion or knock-down pose.
void PlayerHurtStep();
// Ends the running action: standing ("") on the floor or falling ("JUMB") in the air.
void PlayerEndAction();
// Escape from a monster's hold (struggle), and the recovery that combat orders.
void PlayerBreakFree();
void PlayerForceRecover();

void ResetCommonActionsState();

}  // namespace game
