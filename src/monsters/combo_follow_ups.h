// monsters/combo_follow_ups.h: the combo continuations of the leader characters' doubles that
// stand in monster slots ("tia", "mor", "cro"): by the slot's combo stage they load the next
// technique of that character's combo.
//
// Stand-ins until the per-kind behaviours arrive: each call is traced ("ComboFollowUpTia 6").
#pragma once

namespace game {

void ComboFollowUpTia(int slot);
void ComboFollowUpMor(int slot);
void ComboFollowUpCro(int slot);

}  // namespace game
