#include "monsters/spawning.h"

namespace game {

int BossPhase = 0;
int BossIcon = 0;
int ElementVariantMode = 0;
int SetupScreenMonstersCalls = 0;
int BossIconSelectCalls = 0;

void SetupScreenMonsters() { ++SetupScreenMonstersCalls; }

void BossIconSelect() { ++BossIconSelectCalls; }

void ResetSpawningState() {
    BossPhase = 0;
    BossIcon = 0;
    ElementVariantMode = 0;
    SetupScreenMonstersCalls = 0;
    BossIconSelectCalls = 0;
}

}  // namespace game
