// tools/census_sweep.h: the leader's hand-set poses (idle, walk, guard, block, the jumps, the
// somersault, the collapse, the falls and lying) called frame by frame for one character, so
// that every cell they cut is drawn. Shared by the picture census and its test.
#pragma once
#include <functional>
#include <string>

namespace census {

// Calls each hand-set pose of `character` (1..8, the current leader, standing in the field) once
// per frame it can show, with the field's timers held, and after each call drawn(what it shows):
// "stand", "walk", "guard", "block", "jump", "jump forward", "jump back", "somersault", "hurt",
// "fall" or "lying". The leader's pose state is left at rest.
void SweepLeaderPoses(int character, const std::function<void(const std::string& what)>& drawn);

}  // namespace census
