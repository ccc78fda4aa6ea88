// combat/hit_checks.h: the leader's attack window against the monsters, the damage-number
// popups, and the combo values the heads-up display shows.
//
// Stand-in until the combat code arrives: the two per-frame routines are traced; the combo values
// are kept as the display reads them.
#pragma once
#include <cstdint>

namespace game {

extern int ComboShown;               // slot whose running combo is shown
extern int ComboTimer;               // 300 on a hit; the running combo shows while above 0
extern int32_t BestComboHits;        // records of the current character
extern int32_t BestComboDamage;

// While the leader's attack window is open: counts it down and tests the attack against
// monsters 5..10, applying each hit.
void HitCheckPlayerAttack();
// Draws and ages the damage-number popups.
void DrawDamagePopups();

// Stand-in: the leader's steal attempt of a STEAL step; traced only.
void StealByPlayer();

void ResetHitChecksState();

}  // namespace game
