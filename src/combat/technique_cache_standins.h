// combat/technique_cache_standins.h: the technique caches of the monster slots and the starters
// of their cached motions, as spawning and the monster life cycle use them.
//
// Stand-ins until the technique caches land: the calls are traced ("LoadTechniqueCache 0 zsccPOSE
// 2 0", "StartActorStance 5", "StartActorReaction 5 2"); nothing is read or started.
#pragma once
#include <string_view>

namespace game {

// Reads the technique `name` into cache `kind` (2 reactions, 3 stance) at `row`, `subRow`.
void LoadTechniqueCache(int row, std::string_view name, int kind, int subRow);
// Starts the stance of the companion or of the monster in slot a.
void StartActorStance(int a);
// Starts reaction r (0 damage, 1 down, 2 recovery, 3 movement, 5 miss) of slot a.
void StartActorReaction(int a, int r);

}  // namespace game
