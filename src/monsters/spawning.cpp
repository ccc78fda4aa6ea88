#include "monsters/spawning.h"

#include <string>

#include "party/actors.h"
#include "shell/call_trace.h"

namespace game {

int BossPhase = 0;
int BossIcon = 0;
int ElementVariantMode = 0;
int SetupScreenMonstersCalls = 0;
int BossIconSelectCalls = 0;

void SetupScreenMonsters() { ++SetupScreenMonstersCalls; }

void BossIconSelect() { ++BossIconSelectCalls; }

void MonsterSpawn(int slot, int kind) {   // stand-in
    TraceCall("MonsterSpawn " + std::to_string(slot), kind);
    Actors[static_cast<size_t>(slot)].state = 1;
}

void ResetSpawningState() {
    BossPhase = 0;
    BossIcon = 0;
    ElementVariantMode = 0;
    SetupScreenMonstersCalls = 0;
    BossIconSelectCalls = 0;
}

}  // namespace game
