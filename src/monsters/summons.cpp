/*
 * Brings minions into slots 6..10 beside the boss in slot 5, in three ways: a burst into every
 * free slot, one at a random place, or one within the screen's monster limit. Each looks for a
 * slot by its state, then calls MonsterSpawn; the first two go on to set position or speeds.
 */
#include "monsters/summons.h"

#include <algorithm>

#include "base/random.h"
#include "field/screens.h"
#include "monsters/spawning.h"
#include "party/actors.h"

namespace game {

namespace {
constexpr int kBossSlot = 5;
constexpr int kFirstMinionSlot = 6;
constexpr int kArrivalInvulnerability = 12;
}  // namespace

void SummonAroundBoss() {
    for (int slot = kFirstMinionSlot; slot <= kLastMonsterSlot; ++slot) {
        const size_t i = static_cast<size_t>(slot);
        if (Actors[i].state != 0) continue;
        MonsterSpawn(slot, kSummonRingKind);
        ActorX[i] = ActorX[kBossSlot];
        ActorY[i] = ActorY[kBossSlot];
        SpawnSpeedX[i] = static_cast<float>(base::RandomDraw(4) + 1);
        SpawnSpeedY[i] = static_cast<float>(base::RandomDraw(4) + 1);
        // Speeds are drawn positive and turned towards the leader: boss at 600, leader at 400 and
        // a draw of 2 give -3.
        if (ActorX[i] > ActorX[kLeaderSlot]) SpawnSpeedX[i] = -SpawnSpeedX[i];
        if (ActorY[i] > ActorY[kLeaderSlot]) SpawnSpeedY[i] = -SpawnSpeedY[i];
    }
}

void SummonAtRandomPlace(int caster) {
    if (!IsActorSlot(caster)) return;
    int slot = 0;
    for (int k = kFirstMinionSlot; k <= kLastMonsterSlot && slot == 0; ++k) {
        const int state = Actors[static_cast<size_t>(k)].state;
        // A slot in state -1 is taken as well as a free one.
        if (state == 0 || state == -1) slot = k;
    }
    if (slot == 0) return;
    const size_t i = static_cast<size_t>(slot);
    MonsterSpawn(slot, kSummonRandomKind);
    // On a cleared screen no minion comes: a dying monster in the slot is left to its own end.
    if (Actors[i].state <= 0) return;
    ActorX[i] = static_cast<float>(base::RandomDraw(800) + 100);
    ActorY[i] = static_cast<float>(base::RandomDraw(200) + 190);
    ActorZ[i] = 0;
    Invulnerable[i] = kArrivalInvulnerability;
    Actors[i].facing = ActorX[kLeaderSlot] > ActorX[static_cast<size_t>(caster)] ? 0 : 1;
}

void SummonWithinScreenLimit() {
    // A limit of 3 allows slots 6..8, 0 allows none, and 8 is cut to slot 10.
    const int last = std::min(kFirstMonsterSlot + CurrentScreen().maxMonsters, kLastMonsterSlot);
    for (int slot = kFirstMinionSlot; slot <= last; ++slot) {
        if (Actors[static_cast<size_t>(slot)].state != 0) continue;
        MonsterSpawn(slot, base::RandomDraw(5) == 0 ? kSummonRareKind : kSummonCommonKind);
        return;
    }
}

}  // namespace game
