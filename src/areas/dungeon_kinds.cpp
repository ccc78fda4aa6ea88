// areas/dungeon_kinds.cpp: writing the kind rows of the cave's and the tunnel's tables.
#include "areas/dungeon_kinds.h"

#include <string>

#include "field/monster_kinds.h"
#include "monsters/kind_table.h"

namespace game {

namespace {

// An index outside the table throws from at(). A negative kind also throws, because the cast turns
// it into a very large size_t.
MonsterKindRecord& KindAt(int kind) { return MonsterKinds.at(static_cast<size_t>(kind)); }

// The geometry values are taken by position, so a row must keep this order; note that moveWidth
// (g[3]) comes before hitDepth (g[4]). The views are copied into strings, so the record does not
// depend on the row's text staying alive.
void SetBody(MonsterKindRecord& k, std::string_view name, std::string_view code, std::string_view subCode,
             std::string_view weapon, int armed, const std::array<int, 6>& g) {
    k.name = std::string(name);
    k.code = std::string(code);
    k.subCode = std::string(subCode);
    k.weaponCode = std::string(weapon);
    k.armed = armed;
    k.hitWidth = g[0];
    k.hitHeight = g[1];
    k.visualHeight = g[2];
    k.moveWidth = g[3];
    k.hitDepth = g[4];
    k.geometry6 = g[5];
}

}  // namespace

void WriteFieldKind(const FieldKindRow& r) {
    MonsterKindRecord& k = KindAt(r.kind);
    SetBody(k, r.name, r.code, r.subCode, r.weaponCode, r.armed, r.geometry);
    k.tint = r.tint;
    k.spawnRuleX = r.spawnRuleX;
    k.spawnRuleY = r.spawnRuleY;
    k.actionRange = r.actionRange;
    k.moveFactor = r.moveFactor;
    k.levelOffset = r.levelOffset;
    k.attackBonus = r.attackBonus;
    k.expBase = r.expBase;
    k.pointsBase = r.pointsBase;
    k.dropBase = r.dropBase;
    k.presetElement = r.presetElement;
    k.armor = r.armor;
    k.evadeRate = r.evadeRate;
    k.guardRate = r.guardRate;
    k.hoverHeight = r.hoverHeight;
    // The test is for presence, not value: a row that gives 0 still overwrites the field.
    if (r.kindFactor) k.kindFactor = *r.kindFactor;
    if (r.singlePose) k.singlePose = *r.singlePose;
    const auto& e = r.elements;
    MonsterKindSetElements(r.kind, e[0], e[1], e[2], e[3], e[4], e[5], e[6]);
    const auto& s = r.resistances;
    MonsterKindSetResistances(r.kind, s[0], s[1], s[2], s[3], s[4]);
    MonsterKindSetBaseStats(r.kind, r.stats[0], r.stats[1], r.stats[2], r.stats[3], r.stats[4]);
    MonsterKindSetGrowth(r.kind, r.growth[0], r.growth[1], r.growth[2], r.growth[3], r.growth[4]);
    // The slot written is d->entry, not the position in the array. Empty places are skipped, so a
    // drop entry the row does not name keeps its earlier content.
    for (const auto& d : r.drops) {
        if (d) MonsterKindSetDrop(r.kind, d->entry, d->category, d->index, d->chance);
    }
}

void WriteScriptedFigure(const ScriptedFigureRow& r) {
    MonsterKindRecord& k = KindAt(r.kind);
    SetBody(k, r.name, r.code, r.subCode, r.weaponCode, r.armed, r.geometry);
    k.tint = kTintWhite;
    // The crystal branch leaves armor alone and the other branch writes nothing but armor, so each
    // figure keeps earlier values in the fields its branch skips.
    if (r.figure == FigureKind::PedestalCrystal) {
        k.expBase = 0;
        k.pointsBase = 0;
        k.dropBase = 0;
        k.spawnRuleX = 512;
        k.spawnRuleY = 250;
        k.actionRange = 1000;
        k.moveFactor = 1.0f;
        k.levelOffset = 1;
    } else {
        k.armor = 0;
    }
    k.hoverHeight = -1;
}

}  // namespace game
