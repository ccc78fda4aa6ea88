// combat/technique_loading.h: loading a technique file into an actor's running step table.
//
// Stand-in until the technique files load: the call is traced ("LoadActorTechnique 1 Tialwin1")
// and the actor's technique restarts from its first step.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Loads the technique `name` for actor 0..10 and restarts its run from step 1; another actor is a
// GameError.
void LoadActorTechnique(int actor, std::string_view name);

// Reads the technique file `name` into cache `kind` (1 the leader's attacks, 6 its poses, 7 its
// jump attacks, 3 reactions, 5 the companion's motions), row and sub-row. Stand-in: recorded.
void LoadTechniqueCache(int row, std::string_view name, int kind, int subRow);

// Cache loads since the last reset, as "row name kind subRow" (tests).
extern std::vector<std::string> TechniqueCacheLoads;

void ResetTechniqueLoadingState();

}  // namespace game
