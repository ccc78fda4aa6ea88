// monsters/summons.h: technique steps that call further monsters into the screen: a ring of
// minions from the boss's spot (kind 2), one minion at a random place (kind 3), or one minion
// while the screen's monster limit allows (kinds 4 and 5). Slot 5 is the boss's and never taken.
#pragma once

namespace game {

inline constexpr int kSummonRingKind = 2;
inline constexpr int kSummonRandomKind = 3;
inline constexpr int kSummonRareKind = 4;
inline constexpr int kSummonCommonKind = 5;

// Every free slot 6..10 gets a kind-2 minion on the boss slot's spot, running towards the leader.
void SummonAroundBoss();
// The first slot 6..10 that is free or dying gets a kind-3 minion somewhere on the field, facing
// the leader as seen from the caster (a monster slot, or 4 for the companion). A slot whose
// monster is dying is never touched when no minion comes (a cleared screen).
void SummonAtRandomPlace(int caster);
// The first free slot among 6 .. 5 + the screen's monster limit gets kind 4 (one in five) or 5.
void SummonWithinScreenLimit();

}  // namespace game
