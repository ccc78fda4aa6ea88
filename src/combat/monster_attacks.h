// combat/monster_attacks.h: a monster's open attack window tested against the party. Against
// the leader the attack is blocked by a facing, guarding leader or lands as a hit (and a bomb
// strikes the other monsters too); against the companion it is blocked by the companion's guard
// roll or hurts, knocks out or strikes the fallen companion.
#pragma once
#include <array>
#include <string_view>

namespace game {

// The monster that never lets its attacks be blocked.
inline constexpr std::string_view kUnblockableMonster = "シャドウ";
// The sprite code of the bomb kinds, whose blast also strikes the other monsters.
inline constexpr std::string_view kBombCode = "zkom";

// The cry of a fallen companion struck again, by its code, for the roll 1..3 (entry 0..2).
struct FallenCompanionCry {
    std::string_view code;
    std::array<std::string_view, 3> voices;
};
inline constexpr FallenCompanionCry kFallenCompanionCries[] = {
    {"har", {"\\data\\def\\wenoiuti1", "\\data\\def\\wendow2", "\\data\\def\\wendam3"}},
    {"harb", {"\\data\\def\\sisdam1", "\\data\\def\\sisdam3", "\\data\\def\\sisdam6"}},
    {"zari", {"\\data\\def\\arioiuti1", "\\data\\def\\arioiuti2", "\\data\\def\\arioiuti7"}},
};

// The companion's hit shake: frames left of its sideways jitter.
extern int ShakeFrames;

// True when the current attack box of the monster in `slot` (mirrored by its facing, 0 or 1)
// meets the body of `target`, `halfWidth` to each side of its x, on all three axes.
bool MonsterAttackReaches(int slot, int target, float halfWidth);

// The open attack of the monster in slot 5..10 against the leader (and, for a bomb, against the
// other monsters). A block drains the guard gauge and closes the window.
void HitCheckMonsterAttack(int slot);
// The same attack against the companion, when one is present.
void HitCheckMonsterOnCompanion(int slot);

void ResetMonsterAttacksState();

}  // namespace game
