#include "party/character_setup.h"

namespace game {

int CurrentCharacter = 1;
int FloatEquipped = 0;

void ResetCharacterSetupState() {
    CurrentCharacter = 1;
    FloatEquipped = 0;
}

}  // namespace game
