// monsters/behaviours_floaters.h: the floater that bobs and opens to attack, the sekhmet and the
// weapon it throws, and the cactus.
#pragma once

namespace game {

// The entries, run once a frame by the monster frame for a monster of their code.
void FloaterAct(int slot);
void SekhmetAct(int slot);
void SekhmetWeaponAct(int slot);
void CactusAct(int slot);

// The floater's defence while closed (idle) and while open (walking).
inline constexpr int kFloaterClosedDefense = 200;
inline constexpr int kFloaterOpenDefense = 50;

void FloaterThink(int slot);
void FloaterWalk(int slot);
void SekhmetThink(int slot);
void CactusThink(int slot);
// The cactus walks like the dullahan: facing the leader, ending at random, when its movement has
// ended or within 150 by 70 of the leader.
void CactusWalk(int slot);

}  // namespace game
