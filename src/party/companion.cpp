#include "party/companion.h"

namespace game {

int CompanionTarget = 0;

void ResetCompanionState() { CompanionTarget = 0; }

}  // namespace game
