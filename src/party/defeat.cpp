// party/defeat.cpp: revives left and the felled leader.
#include "party/defeat.h"

#include "party/leader_action.h"

namespace game {

int RevivesLeft = 0;
int& PlayerDownState = CollapsePhase;

void ClearLeaderFall() { PlayerDownState = 0; }

void ResetDefeatState() {
    RevivesLeft = 0;
    PlayerDownState = 0;
}

}  // namespace game
