/*
 * Copies table rows into the MonsterKinds records and sets up a screen with a single rare monster.
 * A fighting kind gets its plain fields first, then its elements, resistances, stats, growth and
 * drops through the MonsterKindSet calls. A scripted kind gets only the plain fields, with its
 * rewards set to zero. Both write in place, so a field they skip keeps its earlier value.
 */
#include "areas/shrine_kinds.h"

#include "field/monster_kinds.h"
#include "field/screens.h"
#include "monsters/kind_table.h"

namespace game {

namespace {

void SetGeometry(MonsterKindRecord& k, const std::array<int, 6>& g) {
    k.hitWidth = g[0];
    k.hitHeight = g[1];
    k.visualHeight = g[2];
    k.moveWidth = g[3];
    k.hitDepth = g[4];
    k.geometry6 = g[5];
}

}  // namespace

void SetShrineDrops(int kind, const ShrineKindDrops& drops) {
    // The row's own entry number picks the drop slot, so rows may stand in any order. A row with
    // entry 0 is skipped and does not clear a slot.
    for (const ShrineDrop& d : drops) {
        if (d.entry > 0) MonsterKindSetDrop(kind, d.entry, d.category, d.index, d.chance);
    }
}

void WriteShrineFightingKind(const ShrineFightingKind& f) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(f.kind)];
    k.name = f.name;
    k.code = f.code;
    k.subCode = f.subCode;
    k.weaponCode = f.weapon;
    k.armed = f.armed;
    SetGeometry(k, f.geometry);
    k.spawnRuleX = f.spawnRuleX;
    k.spawnRuleY = f.spawnRuleY;
    k.actionRange = f.actionRange;
    k.moveFactor = f.moveFactor;
    k.levelOffset = f.levelOffset;
    k.expBase = f.expBase;
    k.pointsBase = f.pointsBase;
    k.dropBase = f.dropBase;
    k.attackBonus = f.attackBonus;
    k.presetElement = f.presetElement;
    k.tint = f.tint;
    k.armor = f.armor;
    k.evadeRate = f.evadeRate;
    k.guardRate = f.guardRate;
    k.hoverHeight = f.hoverHeight;
    // 0 means "not given" and leaves the record's singlePose alone.
    if (f.singlePose != 0) k.singlePose = f.singlePose;
    const auto& e = f.elements;
    MonsterKindSetElements(f.kind, e[0], e[1], e[2], e[3], e[4], e[5], e[6]);
    const auto& r = f.resistances;
    MonsterKindSetResistances(f.kind, r[0], r[1], r[2], r[3], r[4]);
    MonsterKindSetBaseStats(f.kind, f.stats[0], f.stats[1], f.stats[2], f.stats[3], f.stats[4]);
    MonsterKindSetGrowth(f.kind, f.growth[0], f.growth[1], f.growth[2], f.growth[3], f.growth[4]);
    SetShrineDrops(f.kind, f.drops);
}

// Leaves stats, growth, elements, resistances and drops untouched.
void WriteShrineScriptedKind(const ShrineScriptedKind& s) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(s.kind)];
    k.name = s.name;
    k.code = s.code;
    k.subCode = s.subCode;
    k.weaponCode = s.weapon;
    k.armed = s.armed;
    k.tint = 0xFFFFFF;
    SetGeometry(k, s.geometry);
    k.spawnRuleX = s.spawnRuleX;
    k.spawnRuleY = s.spawnRuleY;
    k.actionRange = s.actionRange;
    // A factor of 0 keeps the one already in the record.
    if (s.moveFactor != 0.0f) k.moveFactor = s.moveFactor;
    k.levelOffset = s.levelOffset;
    k.expBase = 0;
    k.pointsBase = 0;
    k.dropBase = 0;
    k.armor = 0;
    k.hoverHeight = s.hoverHeight;
}

void MakeRareMonsterScreen(ScreenRecord& s) {
    s.maxMonsters = 1;
    s.initialMonsters = 1;
    s.spawnEntries = 1;
    s.respawnDelay = 13;
    // The spawn lists count from 1, so this single entry with weight 100 is the whole list.
    s.spawnKind[1] = 34;
    s.spawnWeight[1] = 100;
    s.bossMark = -1;
}

}  // namespace game
