// party/defeat.cpp: revives left.
#include "party/defeat.h"

namespace game {

int RevivesLeft = 0;

void ResetDefeatState() { RevivesLeft = 0; }

}  // namespace game
