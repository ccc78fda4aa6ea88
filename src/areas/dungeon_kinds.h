// areas/dungeon_kinds.h: kind rows shared by the sea cave's and the mine tunnel's monster tables:
// a fighting kind written field by field and completed by the kind setters, and a scripted
// figure (a person or an object of a scene) that only has a body and a sprite.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

inline constexpr int32_t kTintWhite = 0xFFFFFF;

constexpr int32_t Rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

struct KindDropRow { int entry, category, index, chance; };

// Geometry is hitWidth, hitHeight, visualHeight, moveWidth, hitDepth, geometry6; stats are
// attack, magic, critical, defence, base HP; growth attack, magic, critical, defence, HP.
// kindFactor and singlePose stay as the table's reset left them unless a value is given.
struct FieldKindRow {
    int kind;
    std::string_view name, code, subCode, weaponCode;
    int armed;
    std::array<int, 6> geometry;
    int32_t tint;
    int spawnRuleX, spawnRuleY, actionRange;
    float moveFactor;
    int levelOffset, attackBonus;
    int expBase, pointsBase, dropBase;
    int presetElement;
    int armor, evadeRate, guardRate, hoverHeight;
    std::optional<float> kindFactor;
    std::optional<int> singlePose;
    std::array<float, 7> elements;
    std::array<int, 5> resistances;
    std::array<int, 5> stats;
    std::array<int, 5> growth;
    std::array<std::optional<KindDropRow>, 5> drops;
};

// A scripted figure: name, sprite, weapon and body; a person gets armour 0 and no hover
// (hoverHeight -1); the pedestal crystal gets the values of a standing object instead.
enum class FigureKind { Person, PedestalCrystal };
struct ScriptedFigureRow {
    int kind;
    std::string_view name, code, subCode, weaponCode;
    int armed;
    std::array<int, 6> geometry;
    FigureKind figure;
};

void WriteFieldKind(const FieldKindRow& row);
void WriteScriptedFigure(const ScriptedFigureRow& row);

}  // namespace game
