/*
 * Overwrites parts of the records in the MonsterKinds table in place. Each setter gets its record
 * through Kind, whose range check throws before anything is written, then replaces one group of
 * fields. The groups do not overlap, so setters may be called in any order, and a repeated call
 * replaces the earlier values.
 */
#include "field/monster_kinds.h"

#include <string>

#include "base/game_error.h"
#include "monsters/kind_table.h"

namespace game {

namespace {

// The check must precede the cast: a negative kind turned into size_t would become a huge index.
MonsterKindRecord& Kind(int kind) {
    if (kind < 0 || kind >= kMonsterKindCount) {
        throw base::GameError("monster kind out of range: " + std::to_string(kind));
    }
    return MonsterKinds[static_cast<size_t>(kind)];
}

}  // namespace

void MonsterKindSetElements(int kind, float r0, float r1, float r2, float r3, float r4, float r5, float r6) {
    Kind(kind).elementFactor = {r0, r1, r2, r3, r4, r5, r6};
}

void MonsterKindSetResistances(int kind, int s1, int s2, int s3, int s4, int s5) {
    MonsterKindRecord& k = Kind(kind);
    // Entry 0 keeps its old value.
    k.statusResist[1] = s1;
    k.statusResist[2] = s2;
    k.statusResist[3] = s3;
    k.statusResist[4] = s4;
    k.statusResist[5] = s5;
}

void MonsterKindSetBaseStats(int kind, int attack, int magic, int critical, int defense, int hp) {
    MonsterKindRecord& k = Kind(kind);
    k.baseAttack = attack;
    k.baseMagic = magic;
    k.baseCritical = critical;
    k.baseDefense = defense;
    k.baseHp = hp;   // widened with its sign: -1 stays -1
}

void MonsterKindSetGrowth(int kind, int attack, int magic, int critical, int defense, int hp) {
    MonsterKindRecord& k = Kind(kind);
    k.growAttack = attack;
    k.growMagic = magic;
    k.growCritical = critical;
    k.growDefense = defense;
    k.hpGrowth = hp;
}

void MonsterKindSetDrop(int kind, int entry, int category, int index, int chance) {
    MonsterKindRecord& k = Kind(kind);
    // Tested before the first write, so a bad entry leaves all three parallel arrays unchanged.
    if (entry < 0 || entry > 5) throw base::GameError("drop entry out of range: " + std::to_string(entry));
    k.dropCategory[static_cast<size_t>(entry)] = category;
    k.dropItem[static_cast<size_t>(entry)] = index;
    k.dropChance[static_cast<size_t>(entry)] = chance;
}

void ResetMonsterKindsState() {}

}  // namespace game
