// shops/workshop_upgrade.h: the workshop's weapon upgrade: the owned weapons of one category at a
// time, stepped through the weapon categories, and the step that raises one stat of the chosen
// weapon for a material and Points.
#pragma once

namespace game {

inline constexpr int kLastWeaponCategory = 12;   // weapon categories are 1..12

// Moves ListCategory to the next (previous) weapon category holding an owned weapon and lists it;
// when none does, WeaponListEmpty becomes 1 and the category and count stay.
void NextWeaponCategory();
void PreviousWeaponCategory();
// Lists the owned weapons of ListCategory again without moving.
void RebuildWeaponList();
// One upgrade step of stat option 1..3 (attack, magic, critical) of the chosen weapon.
void UpgradeWeapon(int option);

}  // namespace game
