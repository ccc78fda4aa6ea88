#include "areas/shrines.h"

#include "areas/area_calls.h"
#include "shell/call_trace.h"

namespace game {

void WindShrineEventCheck(int trigger) { StandInEventCheck("WindShrineEventCheck", trigger); }
void FireShrineEventCheck(int trigger) { StandInEventCheck("FireShrineEventCheck", trigger); }

void WindShrineMonsterKinds() { StandInCall("WindShrineMonsterKinds"); }
void FireShrineMonsterKinds() { StandInCall("FireShrineMonsterKinds"); }

void WindShrineBuildFloor1() { StandInBuildFloor("WindShrineBuildFloor1", 21); }
void WindShrineBuildFloor2() { StandInBuildFloor("WindShrineBuildFloor2", 22); }
void WindShrineBuildFloor3() { StandInBuildFloor("WindShrineBuildFloor3", 23); }
void WindShrineBuildFloor4() { StandInBuildFloor("WindShrineBuildFloor4", 24); }
void WindShrineBuildFloor5() { StandInBuildFloor("WindShrineBuildFloor5", 25); }
void FireShrineBuildMap() { StandInBuildFloor("FireShrineBuildMap", 28); }

void WindShrineSpawnActors() { StandInCall("WindShrineSpawnActors"); }
void FireShrineSpawnActors() { StandInCall("FireShrineSpawnActors"); }

void ResetShrinesState() {}

}  // namespace game
