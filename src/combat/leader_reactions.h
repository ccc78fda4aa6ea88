// combat/leader_reactions.h: what a monster's blow does to the leader beyond its damage: the
// throw that ends a hold and the leader's cry of pain.
//
// Stand-ins until the leader's hit reactions arrive with the combat code: both calls are traced
// ("PlayerThrowDown 6", "PlayDamageVoice").
#pragma once

namespace game {

// The holder in slot 5..10 throws the leader to the ground.
void PlayerThrowDown(int holder);
// The current leader's voice of pain.
void PlayDamageVoice();

}  // namespace game
