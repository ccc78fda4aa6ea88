#include "areas/shrines.h"

#include "areas/area_calls.h"
#include "shell/call_trace.h"

namespace game {

void DemonShrineEventCheck(int trigger) { StandInEventCheck("DemonShrineEventCheck", trigger); }

void DemonShrineMonsterKinds() { StandInCall("DemonShrineMonsterKinds"); }

void DemonShrineBuildMap() { StandInBuildFloor("DemonShrineBuildMap", 44); }

void DemonShrineSpawnActors() { StandInCall("DemonShrineSpawnActors"); }

void DemonShrineRestock() { StandInCall("DemonShrineRestock"); }

void ResetShrinesState() { ResetFireShrineState(); }

void EnterSideRoom(int room) { TraceCall("EnterSideRoom", room); }   // stand-in
void LeaveSideRoom() { TraceCall("LeaveSideRoom"); }                // stand-in

}  // namespace game
