#include "monsters/kind_table.h"

#include "base/numbers.h"
#include "persist/config.h"

namespace game {

std::array<MonsterKindRecord, kMonsterKindCount> MonsterKinds;
int MinMonsterLevel = 0;

void ScaleKindsByDifficulty(int lastKind) {
    struct Scale { double hp, range; };
    constexpr Scale kScales[] = {{0.8, 1.4}, {1.0, 1.0}, {1.2, 1.0}, {1.3, 0.8}, {1.5, 0.8}};
    if (Difficulty < 0 || Difficulty > 4) return;
    const Scale& scale = kScales[Difficulty];
    if (lastKind >= kMonsterKindCount) lastKind = kMonsterKindCount - 1;
    for (int k = 1; k <= lastKind; ++k) {
        MonsterKindRecord& kind = MonsterKinds[static_cast<size_t>(k)];
        kind.baseHp = base::Clamp32(base::RoundHalfEven(kind.baseHp * scale.hp));
        kind.actionRange = base::Clamp16(base::RoundHalfEven(kind.actionRange * scale.range));
    }
}

void ResetKindTableState() {
    MonsterKinds.fill(MonsterKindRecord{});
    for (MonsterKindRecord& kind : MonsterKinds) kind.kindFactor = 1.0f;
    MinMonsterLevel = 0;
}

}  // namespace game
