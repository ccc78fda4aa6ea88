// areas/shrine_kinds.h: monster kinds of the earth and water shrines written from table rows, and
// the rare-monster screen that their encounter tables share.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

struct ScreenRecord;

struct ShrineDrop {
    int entry = 0;   // 1..5; 0: no row
    int category = 0, index = 0, chance = 0;
};
using ShrineKindDrops = std::array<ShrineDrop, 5>;

// A fighting kind filled field by field. Geometry: hitWidth, hitHeight, visualHeight,
// moveWidth, hitDepth, geometry6; stats and growth: attack, magic, critical, defence, HP.
struct ShrineFightingKind {
    int kind;
    std::string_view name, code, subCode, weapon;
    int armed;
    std::array<int, 6> geometry;
    int spawnRuleX, spawnRuleY, actionRange;
    float moveFactor;
    int levelOffset;
    int expBase, pointsBase, dropBase;
    int attackBonus, presetElement;
    int32_t tint;
    int armor, evadeRate, guardRate, hoverHeight, singlePose;
    std::array<int, 5> stats;
    std::array<int, 5> growth;
    std::array<float, 7> elements;
    std::array<int, 5> resistances;
    ShrineKindDrops drops;
};

// A scripted actor or object: no stats, never hit.
struct ShrineScriptedKind {
    int kind;
    std::string_view name, code, subCode, weapon;
    int armed;
    std::array<int, 6> geometry;
    int spawnRuleX, spawnRuleY, actionRange;
    float moveFactor;
    int levelOffset;
    int hoverHeight;
};

void WriteShrineFightingKind(const ShrineFightingKind& k);
void WriteShrineScriptedKind(const ShrineScriptedKind& k);
void SetShrineDrops(int kind, const ShrineKindDrops& drops);

// One rare monster (kind 34) alone on the screen, with the boss icon.
void MakeRareMonsterScreen(ScreenRecord& s);

}  // namespace game
