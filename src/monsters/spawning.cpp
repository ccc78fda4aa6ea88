#include "monsters/spawning.h"

#include <string>

#include "field/screens.h"
#include "monsters/kind_table.h"
#include "monsters/monster_drawing.h"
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

void MonsterSpawn(int slot, int kind) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot || kind < 0 || kind >= kMonsterKindCount) return;
    TraceCall("MonsterSpawn " + std::to_string(slot), kind);
    if (CurrentScreen().monstersLeft < 1 && kind <= 14) return;
    const MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(kind)];
    const size_t s = static_cast<size_t>(slot);
    ActorRecord& a = Actors[s];
    a = ActorRecord{};
    a.state = 1;
    a.name = k.name;
    a.code = k.code;
    a.subCode = k.subCode;
    a.hitWidth = k.hitWidth;
    a.armed = k.armed;
    a.actionRange = k.actionRange;
    a.hp = k.baseHp;
    a.maxHp = k.baseHp;
    a.expValue = k.expBase;
    a.pointsValue = k.pointsBase;
    a.element = k.presetElement;
    a.tint = k.tint == 0 ? 0xFFFFFF : k.tint;
    a.kindFactor = k.kindFactor == 0.0f ? 1.0f : k.kindFactor;
    a.frame = 1;
    ActorZ[s] = 0;
    ActorJumpZ[s] = 0;
    Invulnerable[s] = 0;
    SpawnSpeedX[s] = 0;
    SpawnSpeedY[s] = 0;
    MonsterFadeMode[s] = 1;
    MonsterFadeStep[s] = 0;
    ScreenRecord& screen = CurrentScreen();
    if (screen.monstersLeft > 0) --screen.monstersLeft;
}

void ResetSpawningState() {
    BossPhase = 0;
    BossIcon = 0;
    ElementVariantMode = 0;
    SetupScreenMonstersCalls = 0;
    BossIconSelectCalls = 0;
}

}  // namespace game
