/*
 * Answers the distance and downed-leader tests of the think rules and runs the near-stop walks.
 * Each named walk gives its own numbers to Walk, which passes them to NearStopWalk; there a random
 * draw, a near leader or a finished movement ends the walk before the motion step runs.
 */
#include "monsters/think_rules.h"

#include <cmath>

#include "monsters/motion_step.h"
#include "party/defeat.h"
#include "party/leader_action.h"

namespace game {

namespace {

constexpr int kEnragedArmor = 2;

size_t At(int slot) { return static_cast<size_t>(slot); }

// The near-stop walks: the random end one time in n and the near window a by b.
struct NearStop {
    int n;
    float a;
    float b;
};
constexpr NearStop kKoboldWalk{200, 140, 55};
constexpr NearStop kSkullSnakeWalk{200, 140, 55};
constexpr int kSkullSnakeEnragedN = 30;   // an enraged snake stops far sooner
constexpr NearStop kWoodGoblinWalk{200, 120, 50};
constexpr NearStop kGreenEyeWalk{200, 200, 50};
constexpr NearStop kLeechSlimeWalk{200, 60, 30};
constexpr NearStop kNecromancerWalk{50, 90, 30};

void Walk(int slot, NearStop w) { NearStopWalk(slot, w.n, w.a, w.b); }

}  // namespace

Gap GapTo(int slot, int other) {
    return {std::fabs(ActorX[At(slot)] - ActorX[At(other)]), std::fabs(ActorY[At(slot)] - ActorY[At(other)])};
}

bool LeaderIsDown() { return PlayerState == "SIN" || PlayerKnockedDown == -1; }

bool LeaderKnockedOrFelled() { return PlayerKnockedDown == -1 || PlayerDownState == 1; }

void NearStopWalk(int slot, int n, float a, float b) {
    // Drawn before the distance test, so each call uses up one random number whether the leader is
    // near or not. The draw lies in 0..n-1 and only 1 ends the walk.
    int w = base::RandomDraw(n);
    const Gap g = GapTo(slot, kLeaderSlot);
    if (g.dx < a && g.dy < b) w = 1;
    if (w == 1 || ActorMoveMode[At(slot)] == 0) EndWalk(slot);
    MonsterMotionStep(slot);
}

void KoboldWalk(int slot) { Walk(slot, kKoboldWalk); }
void SkullSnakeWalk(int slot) {
    NearStop w = kSkullSnakeWalk;
    // Armor 3 or more makes the random end one in 30 instead of one in 200.
    if (Actors[At(slot)].armor > kEnragedArmor) w.n = kSkullSnakeEnragedN;
    Walk(slot, w);
}
void WoodGoblinWalk(int slot) { Walk(slot, kWoodGoblinWalk); }
void GreenEyeWalk(int slot) { Walk(slot, kGreenEyeWalk); }
void LeechSlimeWalk(int slot) { Walk(slot, kLeechSlimeWalk); }
void NecromancerWalk(int slot) { Walk(slot, kNecromancerWalk); }

}  // namespace game
