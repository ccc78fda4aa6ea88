// combat/damage_popups.h: the numbers that pop up where damage is dealt: over a monster the
// running total of its combo, over the leader the damage it has just taken. A pool of ten slots
// (entries 1..10); each owner shows one number at a time while free slots remain.
#pragma once
#include <array>
#include <cstdint>

namespace game {

inline constexpr int kDamageNumberEntries = 21;   // arrays 0..20; entries 1..10 form the pool
inline constexpr int kDamageNumberSlots = 10;
inline constexpr int kDigitTextureSlot = 60;      // ten 10 x 16 digit cells in a row

extern std::array<int, kDamageNumberEntries> DamageNumberActive;   // non-zero while shown
extern std::array<int, kDamageNumberEntries> DamageNumberValue;    // 16-bit, kept within range
extern std::array<int32_t, kDamageNumberEntries> DamageNumberX;    // area pixels
extern std::array<int32_t, kDamageNumberEntries> DamageNumberY;    // screen height pixels
extern std::array<int, kDamageNumberEntries> DamageNumberAge;      // frames since it appeared
extern std::array<int, kDamageNumberEntries> DamageNumberOwner;    // monster slot; 0 the leader

// Shows the running combo total of the monster over it (a total beyond 32767 shows 32767).
void SpawnComboNumber(int target);
// Shows the damage the leader has just taken over the leader.
void SpawnPlayerDamageNumber(int damage);
// Ages, moves, fades and draws every number once per field frame; frees a number after 91 frames.
void DrawDamagePopups();

// Empties the pool (a new game, a loaded game).
void ClearDamagePopups();
void ResetDamagePopupsState();

}  // namespace game
