// party/leader_drawing.cpp: the leader's impact jitter.
#include "party/leader_drawing.h"

namespace game {

float ShakeOffset = 0.0f;

void ResetLeaderDrawingState() { ShakeOffset = 0.0f; }

}  // namespace game
