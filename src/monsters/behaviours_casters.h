// monsters/behaviours_casters.h: the dark-hall boss, the shrine spirit and the necromancer, whose
// spells follow the area or the element, the mummy and the crab demon with their blows at a
// downed leader, and the arch demon. NecromancerWalk is with the near-stop walks in
// monsters/think_rules.h.
#pragma once
#include <string_view>

namespace game {

// The entries, run once a frame by the monster frame for a monster of their code.
void VargasAct(int slot);
void ShrineSpiritAct(int slot);
void NecromancerAct(int slot);
void MummyAct(int slot);
void CrabDemonAct(int slot);
void ArchDemonAct(int slot);

void VargasThink(int slot);
void ShrineSpiritThink(int slot);
void NecromancerThink(int slot);
void MummyThink(int slot);
void CrabDemonThink(int slot);
void ArchDemonThink(int slot);

// The necromancer's spell suffix for an element 1..6; empty for 0 or any other value.
std::string_view NecromancerSpell(int element);
// The shrine spirit's spell suffix in an area; empty where it casts nothing.
std::string_view ShrineSpiritSpell(std::string_view area);

}  // namespace game
