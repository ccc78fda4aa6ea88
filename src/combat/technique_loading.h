// combat/technique_loading.h: loading a technique file straight into one actor's running tables.
#pragma once
#include <string_view>

namespace game {

// Replaces actor 0..10's running technique by data\stk\<name>.qln and restarts its stepping at
// step 1 (the caller sets the actor's state). Steps and track records 1..200 are cleared first;
// each DAM line fills the next attack definition, named "<name> <actor> <LoadCounter>".
// A name that is not plain, or a file that cannot be opened (missing, a folder, a link that
// leads nowhere, unreadable: named with the system's reason), leaves the technique as it was; a
// file that cannot be read to its end keeps what was read and ends there with an END step, so
// the actor goes back to standing; a file with no step for this actor (empty, WY lines alone,
// REN and WY alone for a monster, which takes no step of REN) is refused and loads as a one-frame
// empty cell and an END, as a file broken before its first step. Each is reported once on stderr
// with the file (and line). Another
// actor number is a GameError. Returns true when the file was read (a cut-short file included),
// false when the technique was left as it was: callers that start a technique keep their actor's
// state unchanged then.
bool LoadActorTechnique(int actor, std::string_view name);

// The leader's low-position test: LowPositionFlag := 1 when the leader stands on or below its
// floor and more than 20 below the current screen's water line.
void TestLeaderLowPosition();

// Raises LoadCounter by 1; 100 becomes 0.
void RaiseLoadCounter();

void ResetTechniqueLoadingState();

}  // namespace game
