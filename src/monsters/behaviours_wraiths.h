// monsters/behaviours_wraiths.h: the skull wraith ("zwra"), the griffon ("zgri"), the udjat
// ("zvge") and the hippogriff ("zhip"), and the combo chains of the playable characters' doubles
// ("tia", "mor", "cro") that stand in monster slots. The entries are declared with the other
// behaviour entries in behaviour_standins.h.
#pragma once

namespace game {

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

// The combo stage a double starts with when it is placed in a monster slot, so that its chain runs
// from the first step; any other actor's work value is left as it was.
void SetComboStageAtPlacement(int slot);

}  // namespace game
