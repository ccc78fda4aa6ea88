// field/monster_movement.cpp: MoveEnemy, the twin of MoveActor for every other body.
#include "field/monster_movement.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/random.h"
#include "field/ground.h"
#include "field/movement.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "shell/main_loop.h"

namespace game {

namespace {

using movement_detail::BlocksLeft;
using movement_detail::BlocksRight;
using movement_detail::DepthOverlapForUpDown;

// The mover itself must be left out: with a positive size its own box passes the depth tests and
// would cancel its vertical steps. Heights are not compared here, so a body blocks at whatever Z
// it has.
bool IsBodyCandidate(int a, int k) {
    if (k == a || Actors[k].state <= 0) return false;
    if (k == 1 && (PlayerKnockedDown == -1 || PlayerDefeatStage == 1)) return false;
    return true;
}

// Horizontal tests run first, and a dx they cancel changes the width overlap used for dy. Example
// for dy < 0: a mover at depth 300 and a body at 285, both with hitDepth 10, give fK 295 > bA 290
// and bK 275 < 300, so the body blocks if the widths overlap too.
void BodyTests(int a, int k, int& dx, int& dy) {
    const double ya = ActorY[a];
    const double bA = ya - Actors[a].hitDepth;
    const double fA = ya + Actors[a].hitDepth;
    const double bK = ActorY[k] - static_cast<double>(Actors[k].hitDepth);
    const double fK = ActorY[k] + static_cast<double>(Actors[k].hitDepth);
    if (dx < 0 && BlocksLeft(a, k, dy)) dx = 0;
    if (dx > 0 && BlocksRight(a, k, dy)) dx = 0;
    if (dy < 0 && fK > bA && bK < ya && DepthOverlapForUpDown(a, k, dx)) dy = 0;
    if (dy > 0 && bK < fA && fK > ya && DepthOverlapForUpDown(a, k, dx)) dy = 0;
}

bool InGrid(int c, int r) { return c >= 0 && c < kHeightGridColumns && r >= 0 && r < kHeightGridRows; }

// Height of a scanned cell for the mover, or false when the cell is to be ignored. A walking,
// unhurt mover treats pits (and cells outside the grid) as walls of height 500.
bool ScanCell(int a, int c, int r, int& h) {
    const bool pitRule = Actors[a].state != 41 && Actors[a].hoverHeight == 0;
    if (!InGrid(c, r)) {
        if (!pitRule) return false;
        h = 500;
        return true;
    }
    // Read only after the grid check above, since c and r come straight from positions and may be
    // negative.
    const int value = HeightGrid[c][r];
    h = value;
    if (pitRule && IsPitCell(value)) h = 500;
    return true;
}

int Trunc10(double p) { return base::IntegerPart(p / 10.0); }

}  // namespace

// Narrows the step in stages: limits, deep ground, bodies, destination probe, column scan, row
// scan, climbing. What is left is applied to the position and handed back through dx and dy.
void MoveEnemy(int actor, int& dx, int& dy) {
    if (!IsBodySlot(actor)) return;
    const int a = actor;
    if (FreezeFlag == 1) return;
    if (ActorY[a] > 440) {
        ActorY[a] = 440;
        dy = 0;
    }
    if (ActorX[a] > 1000) {
        ActorX[a] = 1000;
        dx = 0;
    }
    // Z grows downwards, so with a deepLine of -50 this applies once the total Z exceeds 70.
    // Halves round to even: a step of 3 becomes 2, a step of 1 becomes 0.
    if (ActorZ[a] + ActorJumpZ[a] - 20 > static_cast<float>(-CurrentScreen().deepLine)) {
        dx = base::RoundHalfEven(dx / 2.0);
        dy = base::RoundHalfEven(dy / 2.0);
    }
    const int s = dx < 0 ? -1 : 1;

    for (int k = 1; k <= 10; ++k) {
        // While KnockState is nonzero other bodies do not stop the mover; the terrain tests below
        // still do.
        if (KnockState[a] != 0) continue;
        if (IsBodyCandidate(a, k)) BodyTests(a, k, dx, dy);
        if (dx == 0 && dy == 0) break;
    }

    if (dx != 0 || dy != 0) {
        int px = base::RoundHalfEven(static_cast<double>(ActorX[a]) + dx);
        int py = base::RoundHalfEven(static_cast<double>(ActorY[a]) + dy);
        if (ProbeFloorAtPoint(px, py) == 0) {
            dx = 0;
            dy = 0;
        }
    }

    bool stepX = false, stepY = false;
    float bestX = 0, bestY = 0;
    const int c0 = Trunc10(ActorX[a]);
    const int r0 = Trunc10(ActorY[a]);
    if (dx != 0) {
        // Looks ten pixels beyond the step. From x 437 with dx 5 the scan covers columns 44 to 45;
        // with dx -5 it covers only 42. The bounds are ordered so that both directions loop
        // upwards.
        const int ct = Trunc10(static_cast<double>(ActorX[a]) + 10.0 * s + dx);
        const int from = dx > 0 ? c0 + 1 : ct;
        const int to = dx > 0 ? ct : c0 - 1;
        // Starting from the mover's own floor height means lower cells never count as obstacles.
        float best = -ActorZ[a];
        for (int c = from; c <= to; ++c) {
            for (int r = r0 - 1; r <= r0 + 1; ++r) {
                int h = 0;
                if (ScanCell(a, c, r, h)) best = std::max(best, static_cast<float>(h));
            }
        }
        if (best > -ActorZ[a]) {
            if (best + ActorZ[a] < 25) {
                stepX = true;
                // Clearing dy skips the row scan, so stepX and stepY are never both set.
                dy = 0;
            } else {
                dx = 0;
            }
        }
        // A blocked hoverer rises by 2 per call until it clears the cell, unless the obstacle is
        // 400 or higher.
        if (dx == 0 && Actors[a].hoverHeight > 0 && best < 400) ActorZ[a] -= 2;
        bestX = best;
    }
    if (dy != 0) {
        const int sy = dy < 0 ? -1 : 1;
        const int rt = Trunc10(static_cast<double>(ActorY[a]) + 10.0 * sy + dy);
        const int from = dy > 0 ? r0 + 1 : rt;
        const int to = dy > 0 ? rt : r0 - 1;
        float best = -ActorZ[a];
        for (int r = from; r <= to; ++r) {
            for (int c = c0 - 1; c <= c0 + 1; ++c) {
                int h = 0;
                if (ScanCell(a, c, r, h)) best = std::max(best, static_cast<float>(h));
            }
        }
        if (best > -ActorZ[a]) {
            if (best + ActorZ[a] < 25) stepY = true;
            else dy = 0;
        }
        if (dy == 0 && Actors[a].hoverHeight > 0 && best < 400) ActorZ[a] -= 2;
        bestY = best;
    }

    if (stepX || stepY) {
        StepCounter[a] += 1;
        // Three calls are held back against the step; the fourth lifts the body onto it and lets
        // the horizontal or vertical move through.
        if (StepCounter[a] > 3) {
            StepCounter[a] = 0;
            ActorZ[a] = -(stepX ? bestX : bestY);
            ActorJumpZ[a] = 0;
        } else if (stepX) {
            dx = 0;
        } else {
            dy = 0;
        }
    }
    if (FieldSubState == 0) {
        ActorX[a] += static_cast<float>(dx);
        ActorY[a] += static_cast<float>(dy);
    }
    if (dx == 0 && dy == 0 && Actors[a].state == 2) {
        StuckCounter[a] += 1;
        // The 31st motionless call in a row changes the vertical speed at random, which can steer
        // the mover off the obstacle.
        if (StuckCounter[a] > 30) {
            MoveSpeedY[a] += static_cast<float>(base::RandomDraw(20) - 10);
            StuckCounter[a] = 0;
        }
    } else {
        StuckCounter[a] = 0;
    }
    LastMoveX[a] = static_cast<float>(dx);
    LastMoveY[a] = static_cast<float>(dy);
}

// The counters MoveEnemy uses are cleared by ResetMovementState.
void ResetMonsterMovementState() {}

}  // namespace game
