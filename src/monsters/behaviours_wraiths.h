// monsters/behaviours_wraiths.h: the skull wraith ("zwra"), the griffon ("zgri"), the udjat
// ("zvge") and the hippogriff ("zhip"), and the combo chains of the playable characters' doubles
// ("tia", "mor", "cro") that stand in monster slots.
#pragma once

namespace game {

// The entries, run once a frame by the monster frame for a monster of their code.
void SkullWraithAct(int slot);
void GriffonAct(int slot);
void UdjatAct(int slot);
void HippogriffAct(int slot);

void SkullWraithThink(int slot);
void GriffonThink(int slot);
void UdjatThink(int slot);
void HippogriffThink(int slot);

// At a REN step of a double's motion: by the combo stage kept in MonWorkA of the slot, loads the
// next technique of the character's combo and sets the next stage. Stage 0 (or any value other
// than 1..5) does nothing.
void TialComboChain(int slot);
void MoriComboChain(int slot);
void CrowComboChain(int slot);

// The work values a monster starts with when it is placed in a slot, where they would otherwise be
// left by the slot's earlier occupant: a double's combo stage 1, so that its chain runs from the
// first step, and a manta's bob (direction 1, vertical speed 0), so that a value left by another
// kind (a red horse keeps its home position there) cannot sink it through the floor. Other kinds'
// values are left as they were.
void SetWorkValuesAtPlacement(int slot);

}  // namespace game
