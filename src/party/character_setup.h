// party/character_setup.h: the active character and the values its set-up derives. Stand-in:
// what the field reads so far; the set-up routines arrive with the party code.
#pragma once

namespace game {

extern int CurrentCharacter;   // leader id 1..8
extern int FloatEquipped;      // -1 while the float accessory is worn, else 0

void ResetCharacterSetupState();

}  // namespace game
