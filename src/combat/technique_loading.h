// combat/technique_loading.h: loading a technique file into an actor's running step table.
//
// Stand-in until the technique files load: the call is traced ("LoadActorTechnique 1 Tialwin1")
// and the actor's technique restarts from its first step.
#pragma once
#include <string_view>

namespace game {

// Loads the technique `name` for actor 0..10 and restarts its run from step 1; another actor is a
// GameError.
void LoadActorTechnique(int actor, std::string_view name);

void ResetTechniqueLoadingState();

}  // namespace game
