// monsters/attack_target.h: the target point and per-frame speed of an actor's scripted movement
// (the MOVC and MOVB steps of a technique).
//
// Stand-in until the monster code arrives: the call is traced and the actor keeps still.
#pragma once

namespace game {

// For the MOVC or MOVB step `step` of actor 0..10 (the caller has set ActorMoveMode): chooses the
// movement target and sets MoveSpeedX/Y. Stand-in: the speeds become 0.
void SetAttackTarget(int actor, int step);

void ResetAttackTargetState();

}  // namespace game
