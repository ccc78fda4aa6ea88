// monsters/attack_target.h: the target point and per-frame speed of an actor's scripted movement
// (the MOVC and MOVB steps of a technique): near its target, near itself or at a random spot.
#pragma once

namespace game {

// The direction last computed for a movement at a fixed speed (degrees 0..360); other code uses
// the same value for its own directions.
extern double AimAngle;

// For the MOVC or MOVB step `step` of actor 0..10 (the caller has set ActorMoveMode: 1 fixed speed,
// 2 a fixed number of moving frames): chooses MoveTargetX/Y from the step's operands and sets
// MoveSpeedX/Y. A monster already within 50 pixels (across plus depth) does not move. A step
// whose frame count is 0 leaves the actor still (it would divide by zero).
void SetAttackTarget(int actor, int step);

void ResetAttackTargetState();

}  // namespace game
