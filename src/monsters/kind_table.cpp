#include "monsters/kind_table.h"

#include "base/numbers.h"
#include "persist/config.h"

namespace game {

std::array<MonsterKindRecord, kMonsterKindCount> MonsterKinds;
int MinMonsterLevel = 0;

void ScaleKindsByDifficulty(int lastKind) {
    // The factors are single-precision values, and the product of a factor and a stat is taken
    // in double precision: 1.3f is 1.29999995..., so a base of 15 at difficulty 3 gives
    // 19.4999... and rounds to 19, where 1.3 in double precision would give 19.5 and 20.
    struct Scale { float hp, range; };
    constexpr Scale kScales[] = {{0.8f, 1.4f}, {1.0f, 1.0f}, {1.2f, 1.0f}, {1.3f, 0.8f}, {1.5f, 0.8f}};
    if (Difficulty < 0 || Difficulty > 4) return;
    const Scale& scale = kScales[Difficulty];
    if (lastKind >= kMonsterKindCount) lastKind = kMonsterKindCount - 1;
    for (int k = 1; k <= lastKind; ++k) {
        MonsterKindRecord& kind = MonsterKinds[static_cast<size_t>(k)];
        kind.baseHp = base::Clamp32(base::RoundHalfEven(static_cast<double>(kind.baseHp) * scale.hp));
        kind.actionRange = base::Clamp16(base::RoundHalfEven(static_cast<double>(kind.actionRange) * scale.range));
    }
}

void ResetKindTableState() {
    MonsterKinds.fill(MonsterKindRecord{});
    for (MonsterKindRecord& kind : MonsterKinds) kind.kindFactor = 1.0f;
    MinMonsterLevel = 0;
}

}  // namespace game
