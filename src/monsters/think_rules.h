// monsters/think_rules.h: conditions that the later kinds' think rules test (levels, own hit
// points, coins, a downed leader, distances to the companion), the facing most of those kinds
// share, the field band of thrown objects, and the near-stop walk family.
#pragma once
#include <string_view>

#include "base/random.h"
#include "monsters/behaviour_frame.h"
#include "party/actors.h"

namespace game {

// |dx| and |dy| from the slot to another actor slot.
struct Gap {
    float dx;
    float dy;
};
Gap GapTo(int slot, int other);

// The leader is down for the casters: knocked down or collapsed (state "SIN").
bool LeaderIsDown();
// The leader is down for the forest kinds: knocked down, or lying felled at 0 hit points where a
// blow threw it (PlayerDownState 1).
bool LeaderKnockedOrFelled();

// Facing toward the leader while the state is below 5, with equal x facing 1: the entry facing of
// most later kinds.
inline constexpr EntryFacing kFaceWhileFree{FaceWhen::NotBusy, false, true};

// Rule conditions.
template <int N>
bool LevelAbove(const ThinkContext& c) {
    return Actors[static_cast<size_t>(c.slot)].level > N;
}
template <int N>
bool HpAbove(const ThinkContext& c) {
    return Actors[static_cast<size_t>(c.slot)].hp > N;
}
// Int(Rnd x N) = 0, drawn when the condition is tested.
template <int N>
bool OneIn(const ThinkContext&) {
    return base::RandomDraw(N) == 0;
}
inline bool LeaderDown(const ThinkContext&) { return LeaderIsDown(); }
// The companion's spot (slot 4, whether or not a companion is present) within wx by wy, inclusive.
template <int WX, int WY>
bool CompanionWithin(const ThinkContext& c) {
    const Gap g = GapTo(c.slot, kCompanionSlot);
    return g.dx <= WX && g.dy <= WY;
}

// Thrown objects are freed once they leave the band x 0..1024, y 30..500 (the bounds stay in).
constexpr bool OffField(float x, float y) { return x < 0 || y < 30 || x > 1024 || y > 500; }

// The near-stop walk: w := Int(Rnd x n); a leader within a by b (strict) sets w := 1; w = 1 or an
// ended movement (ActorMoveMode 0) ends the walk; then one motion step.
void NearStopWalk(int slot, int n, float a, float b);

// The walk procedures of the near-stop family.
void KoboldWalk(int slot);
void SkullSnakeWalk(int slot);
void WoodGoblinWalk(int slot);
void GreenEyeWalk(int slot);
void LeechSlimeWalk(int slot);
void NecromancerWalk(int slot);

}  // namespace game
