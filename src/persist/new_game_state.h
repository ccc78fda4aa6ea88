// persist/new_game_state.h: the one starting form of the game state that a new game plays from
// and a continue overwrites from the game-state file: the party and companion records, the
// roster, the inventory, the story flags, the play clock and the counters.
#pragma once

namespace game {

// Items: nothing owned, the starting shop stock; companion technique slots, roster entries 1..30,
// progress values, story flags, the play clock, the day phase and the map-set visit ages cleared.
void ResetInventoryAndFlags();
// Writes the characters, companion kinds and roster of a new game, then puts the party globals
// at their starting values (leader 2, no companion, one revive, no money).
void ResetGameState();
// The roster entries a new game writes: 1..10, 31..41 and 43..47.
void InitCast();

}  // namespace game
