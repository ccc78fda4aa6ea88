// monsters/attack_target.cpp: stand-in of the scripted movement target.
#include "monsters/attack_target.h"

#include "party/actors.h"
#include "shell/call_trace.h"

namespace game {

void SetAttackTarget(int actor, int step) {
    TraceCall("SetAttackTarget " + std::to_string(actor), step);
    if (!IsActorSlot(actor)) return;
    MoveSpeedX[static_cast<size_t>(actor)] = 0;
    MoveSpeedY[static_cast<size_t>(actor)] = 0;
}

void ResetAttackTargetState() {}

}  // namespace game
