// field/ground.cpp: the ground probes and the ground test of one actor.
#include "field/ground.h"

#include <algorithm>
#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "base/random.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "shell/main_loop.h"

namespace game {

namespace {

int CellAt(int c, int r) {
    c = std::clamp(c, 0, kHeightGridColumns - 1);
    r = std::clamp(r, 0, kHeightGridRows - 1);
    return HeightGrid[c][r];
}

// The cell of a position, kept within a million cells of the grid so that the probes' neighbours
// (index - 1 and + 1) never overflow, whatever float they are handed; every cell past the grid
// reads as its edge cell anyway.
constexpr double kFarthestCell = 1e6;
int CellIndex(float p) {
    return base::IntegerPart(std::clamp(static_cast<double>(p) / 10.0, -kFarthestCell, kFarthestCell));
}

// True when the nine cells around the point reach past the last column or row.
bool ProbeLeavesGrid(float px, float py) {
    return CellIndex(px) + 1 >= kHeightGridColumns || CellIndex(py) + 1 >= kHeightGridRows;
}

}  // namespace

int NineCellHeight(float px, float py) {
    const int c = CellIndex(px);
    const int r = CellIndex(py);
    int best = kProbeFloor;
    for (int cc = c - 1; cc <= c + 1; ++cc) {
        for (int rr = r - 1; rr <= r + 1; ++rr) best = std::max(best, CellAt(cc, rr));
    }
    return best;
}

bool IsWallCell(int height) { return height > kWallCellAbove; }

bool IsPitCell(int height) { return (height < kPitCellBelow && FloatEquipped == 0) || height == kMarkedPitCell; }

bool IsWalkableCell(int c, int r) {
    for (int cc = c - 1; cc <= c + 1; ++cc) {
        for (int rr = r - 1; rr <= r + 1; ++rr) {
            const int height = CellAt(cc, rr);
            if (IsWallCell(height) || IsPitCell(height)) return false;
        }
    }
    return true;
}

int StandingFloorAt(float x, float y) {
    const int m = NineCellHeight(x, y);
    // The float holds the leader over the lava at this height.
    if (m == kProbeFloor && FloatEquipped == -1 && AreaName == "炎神殿") return -35;
    return m;
}

int ProbeFloorAtPoint(int& x, int& y) {
    if (x < 0) x = 10;
    if (x > 1000) x = 1000;
    if (y < 0) y = 10;
    if (y > 500) y = 500;
    return ProbeFloorKind(NineCellHeight(static_cast<float>(x), static_cast<float>(y)));
}

int ProbeFloorKind(int height) {
    if (height > 500) return 0;
    if (height < -400) return 2;
    return 1;
}

int FloorHeightAtOffset(int actor, int dx, int dy) {
    if (!IsActorSlot(actor)) throw base::GameError("actor slot out of range: " + std::to_string(actor));
    return NineCellHeight(ActorX[actor] + static_cast<float>(dx), ActorY[actor] + static_cast<float>(dy));
}

int CheckGround(int actor) {
    if (actor > 10) return 0;
    if (actor < 0) return 1;
    int m = 0;
    for (int attempt = 0;; ++attempt) {
        // An actor whose probe would leave the grid counts as standing; its floor is kept.
        if (ProbeLeavesGrid(ActorX[actor], ActorY[actor])) return 1;
        m = StandingFloorAt(ActorX[actor], ActorY[actor]);
        FloorHeight[actor] = m;
        const bool insideWall = actor >= 1 && EventRunning == 0 && m > 450 && Actors[actor].hoverHeight >= 0;
        if (!insideWall || attempt >= kWallEscapeLimit) break;
        const int jumpX = base::RandomDraw(50) - 25;
        const int jumpY = base::RandomDraw(50) - 25;
        ActorX[actor] = std::clamp(ActorX[actor] + static_cast<float>(jumpX), 50.0f, 970.0f);
        ActorY[actor] = std::clamp(ActorY[actor] + static_cast<float>(jumpY), 50.0f, 420.0f);
    }
    const float z = ActorZ[actor] + ActorJumpZ[actor];
    if (actor == 1 && KnockSpeedZ[1] < 0) return 0;
    const float floorZ = static_cast<float>(-m);
    int result = 0;
    if (z < floorZ) {
        const float gap = floorZ - z;
        if (actor == 1) {
            if (gap < kLeaderStepDown && PlayerAirborne == 0) {
                ActorZ[1] = floorZ;
                ActorJumpZ[1] = 0;
                result = 1;
            }
        } else if (gap < 25 && Actors[actor].state != 41) {
            ActorZ[actor] = floorZ;
            result = 1;
        }
    }
    if (z == floorZ) result = 1;
    if (z > floorZ) result = 2;
    return result;
}

void ResetGroundState() {}

}  // namespace game
