// party/leader_drawing.h: values of the leader's drawing that other screens set. Stand-in: the
// drawing itself arrives with the party code.
#pragma once

namespace game {

// Horizontal jitter in pixels added to the leader's body, weapon and shadow while it shakes
// from an impact (the companion drawing sets it from its own countdown too).
extern float ShakeOffset;

void ResetLeaderDrawingState();

}  // namespace game
