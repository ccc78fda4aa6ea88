// areas/forest_common.h: what the magic forest and the four forest quarters share: the leader's
// level and the lowest monster level taken from it, the field-by-field kinds of scripted
// characters, the random kind of a spawn entry, and the arrival rule that takes a leader out of
// a wall strip.
#pragma once
#include <array>
#include <string_view>

namespace game {

// The leader's level; a leader number outside 1..8 (a damaged save) reads as level 0.
int ForestLeaderLevel();
// The leader's level + offset, held at the 16-bit limit (a damaged level never overflows).
int LeaderLevelPlus(int offset);

// One of a..b, drawn as Int(Rnd * (b - a + 1)) + a.
int DrawKind(int a, int b);

// A scripted character or scenery kind: name, codes, weapon, armed, white tint, geometry,
// armour 0 and hover -1; nothing else of the kind is written.
struct ScriptedKindRow {
    int kind;
    std::string_view name, code, subCode, weapon;
    int armed;
    std::array<int, 6> geometry;   // hitWidth, hitHeight, visualHeight, moveWidth, hitDepth, geometry6
};
void WriteScriptedKindRow(const ScriptedKindRow& row);
// hitWidth, hitHeight, visualHeight, moveWidth, hitDepth, geometry6 of `kind`.
void SetKindGeometry(int kind, const std::array<int, 6>& g);

// The spawn-table entry `i` (1..10) of the screen under construction.
void SetBuildSpawn(int i, int kind, int weight);

// Moves the leader standing inside a wall (a cell above 450 under its nine-cell probe) to the
// nearest point of the screen where it can stand. Arrivals by a one-way row keep the x of the
// edge they left, which may lie in a wall strip of the new screen. Nothing happens when the
// leader stands on walkable ground or the screen has none.
void MoveLeaderOutOfWall();

}  // namespace game
