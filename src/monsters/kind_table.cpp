#include "monsters/kind_table.h"

namespace game {

std::array<MonsterKindRecord, kMonsterKindCount> MonsterKinds;
int MinMonsterLevel = 0;

void ResetKindTableState() {
    MonsterKinds.fill(MonsterKindRecord{});
    MinMonsterLevel = 0;
}

}  // namespace game
