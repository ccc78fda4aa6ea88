// field/movement.cpp: MoveActor, the ground mover of the leader and the companion.
#include "field/movement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "base/random.h"
#include "field/ground.h"
#include "field/map_sets.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "party/character_setup.h"
#include "shell/main_loop.h"

namespace game {

std::array<int, kBodySlots> StepCounter{};
std::array<int, kBodySlots> StuckCounter{};
int BoundsLeft = 0;
int BoundsRight = 1024;
int BoundsTop = 0;
int BoundsBottom = 480;

namespace movement_detail {

namespace {
double X(int s) { return ActorX[s]; }
double Y(int s) { return ActorY[s]; }
// moveWidth and hitDepth act as half extents: a body at x 300 with moveWidth 20 spans 280 to 320.
double W(int s) { return Actors[s].moveWidth; }
double D(int s) { return Actors[s].hitDepth; }
double L(int s) { return X(s) - W(s); }
double R(int s) { return X(s) + W(s); }
double B(int s) { return Y(s) - D(s); }
double F(int s) { return Y(s) + D(s); }

// Depth overlap of k with the mover for a horizontal block, chosen by the depth step.
bool DepthOverlap(int a, int k, double dy) {
    // A purely horizontal step tests only the mover's centre line, a diagonal one the half of its
    // depth it is heading into. With the mover at 300 and the body at 315, both of depth 10, the
    // body starts at 305: it is missed at dy 0 but overlaps when dy > 0.
    if (dy == 0) return B(k) < Y(a) && Y(a) < F(k);
    if (dy < 0) return F(k) > B(a) && B(k) < Y(a);
    return F(k) > Y(a) && B(k) < F(a);
}
}  // namespace

// Blocks only near the facing side. For a body at x 300 with moveWidth 20, the mover's left edge
// must lie between 296 and 320; a mover already deeper inside is not held and can walk out.
bool BlocksLeft(int a, int k, double dy) {
    return R(k) > L(a) && X(k) - 0.2 * W(k) < L(a) && DepthOverlap(a, k, dy);
}

bool BlocksRight(int a, int k, double dy) {
    return L(k) < R(a) && X(k) + 0.2 * W(k) > R(a) && DepthOverlap(a, k, dy);
}

// Width counterpart of DepthOverlap: without dx only the middle half of the mover's width counts,
// otherwise the half on the side it moves to.
bool DepthOverlapForUpDown(int a, int k, double dx) {
    if (dx == 0) return R(k) > X(a) - 0.5 * W(a) && L(k) < X(a) + 0.5 * W(a);
    if (dx < 0) return R(k) > L(a) && L(k) < X(a);
    return R(k) > X(a) && L(k) < R(a);
}

// The band is the body's centre to half its depth: for a body at depth 300 with hitDepth 20, the
// mover's upper edge must lie between 300 and 310.
bool BlocksUp(int a, int k, double dx) {
    return Y(k) < B(a) && Y(k) + 0.5 * D(k) > B(a) && DepthOverlapForUpDown(a, k, dx);
}

bool BlocksDown(int a, int k, double dx) {
    return Y(k) > F(a) && Y(k) - 0.5 * D(k) < F(a) && DepthOverlapForUpDown(a, k, dx);
}

}  // namespace movement_detail

namespace {

using movement_detail::BlocksDown;
using movement_detail::BlocksLeft;
using movement_detail::BlocksRight;
using movement_detail::BlocksUp;

// Negative values are above the ground, so a smaller result means a higher body.
float TotalZ(int s) { return ActorZ[s] + ActorJumpZ[s]; }

// A body in slots 5..10 that stands in the mover's way at its height.
bool IsBodyCandidate(int a, int k) {
    if (Actors[k].state <= 0) return false;
    const float za = TotalZ(a);
    const float zk = TotalZ(k);
    if (std::fabs(za - zk) < 100) return true;
    // For a mover 100 or more above the body's base, the body blocks only if its top reaches more
    // than 20 above the mover. With za -150 and zk 0, a visualHeight of 180 blocks (-180 < -170)
    // and 165 does not.
    return za < zk && zk - static_cast<float>(Actors[k].visualHeight) < za - 20;
}

void RaiseContact(int a, int k) {
    // Only the leader raises events, and only against bodies without hit points, such as the
    // placed item that screen_entry.cpp gives a maxHp of 0.
    if (a == 1 && Actors[k].maxHp == 0) DispatchAreaEvent(k);
}

// Blocks the step components that body k stands in the way of, in the order left, right, up,
// down; each branch sees the components as the earlier ones left them.
void BodyTests(int a, int k, float& dx, float& dy) {
    if (dx < 0 && BlocksLeft(a, k, dy)) {
        dx = 0;
        RaiseContact(a, k);
    }
    if (dx > 0 && BlocksRight(a, k, dy)) {
        dx = 0;
        RaiseContact(a, k);
    }
    if (dy < 0 && BlocksUp(a, k, dx)) {
        dy = 0;
        RaiseContact(a, k);
    }
    if (dy > 0 && BlocksDown(a, k, dx)) {
        dy = 0;
        RaiseContact(a, k);
    }
}

// Cell value as the path scans of the companion see it: pits it must not walk into count 500.
int ScanHeight(int a, int value) {
    // The value 500 is far above a climbable rise on ordinary ground, so the scans treat the pit
    // as an obstacle. Other movers get the raw value.
    if (a == 4 && Actors[4].hoverHeight == 0) {
        if (IsPitCell(value)) return 500;
    }
    return value;
}

// The cell of a position, kept within a million cells of the grid so that the scans' neighbours
// and bounds never overflow; every cell past the grid reads as its edge cell anyway.
constexpr double kFarthestCell = 1e6;
int Trunc10(double p) { return base::IntegerPart(std::clamp(p / 10.0, -kFarthestCell, kFarthestCell)); }

}  // namespace

bool BodyStopsStep(int a, int k, float dx, float dy) {
    if (!IsBodySlot(a) || k < 5 || k > 10 || !IsBodyCandidate(a, k)) return false;
    // Kept for the comparison at the end: a component counts as stopped only if it was nonzero
    // before, so a step of (0, 0) gives false.
    const float wantedX = dx, wantedY = dy;
    // The components as BodyTests leaves them, without its contact events.
    if (dx < 0 && BlocksLeft(a, k, dy)) dx = 0;
    if (dx > 0 && BlocksRight(a, k, dy)) dx = 0;
    if (dy < 0 && BlocksUp(a, k, dx)) dy = 0;
    if (dy > 0 && BlocksDown(a, k, dx)) dy = 0;
    return dx != wantedX || dy != wantedY;
}

// Bodies are tested first, then columns, rows and the floor at the destination; each can cancel
// components before the rest is applied. Contact events fire during the body tests, so they are
// raised even if the terrain would have stopped the step anyway.
void MoveActor(int actor, float& dx, float& dy) {
    if (!IsBodySlot(actor)) throw base::GameError("mover slot out of range: " + std::to_string(actor));
    const int a = actor;
    if (FreezeFlag == 1) return;
    if (TotalZ(a) - 20 > static_cast<float>(-CurrentScreen().deepLine)) {
        dx /= 2;
        dy /= 2;
    }
    const int s = dx < 0 ? -1 : 1;

    for (int k = 5; k <= 10; ++k) {
        if (IsBodyCandidate(a, k)) BodyTests(a, k, dx, dy);
        if (dx == 0 && dy == 0) break;
    }
    // A step that is zero or fully cancelled by bodies ends here, leaving the counters, LastMove
    // and Slide values as they were.
    if (dx == 0 && dy == 0) return;

    bool wall = false, stepX = false, stepY = false;
    float bestX = 0, bestY = 0;
    const int c0 = Trunc10(ActorX[a]);
    const int r0 = Trunc10(ActorY[a]);

    if (dx != 0) {
        const int ct = Trunc10(static_cast<double>(ActorX[a]) + 10.0 * s + dx);
        const int from = dx > 0 ? c0 + 1 : ct;
        const int to = dx > 0 ? ct : c0 - 1;
        float best = -ActorZ[a];
        for (int c = from; c <= to; ++c) {
            const int col = std::clamp(c, 0, 112);
            for (int r = r0 - 1; r <= r0 + 1; ++r) {
                const int value = HeightGrid[col][std::clamp(r, 0, kHeightGridRows - 1)];
                if (IsWallCell(value)) {
                    // The loop goes on after a wall, because its bounds are already fixed and best
                    // must still cover every scanned cell for the hover rule below.
                    dx = 0;
                    wall = true;
                }
                best = std::max(best, static_cast<float>(ScanHeight(a, value)));
            }
        }
        if (best > -ActorZ[a]) {
            // From a floor of 40, a cell of 64 is a rise of 24 and can be climbed, while 65 stops
            // the step. As in MoveEnemy, a horizontal climb drops dy and so skips the row scan.
            if (best + ActorZ[a] < kClimbableStep) {
                stepX = true;
                dy = 0;
            } else {
                dx = 0;
            }
        }
        // Hovering movers lift themselves only over obstacles below 200 here.
        if (dx == 0 && Actors[a].hoverHeight > 0 && best < 200) ActorZ[a] -= 2;
        bestX = best;
    }

    if (dy != 0) {
        const int sy = dy < 0 ? -1 : 1;
        const int rt = Trunc10(static_cast<double>(ActorY[a]) + 10.0 * sy + dy);
        const int from = dy > 0 ? r0 + 1 : rt;
        const int to = dy > 0 ? rt : r0 - 1;
        float best = -ActorZ[a];
        for (int r = from; r <= to; ++r) {
            const int row = std::clamp(r, 0, kHeightGridRows - 1);
            for (int c = c0 - 1; c <= c0 + 1; ++c) {
                const int value = HeightGrid[std::clamp(c, 0, kHeightGridColumns - 1)][row];
                if (IsWallCell(value)) {
                    dy = 0;
                    wall = true;
                }
                best = std::max(best, static_cast<float>(ScanHeight(a, value)));
            }
        }
        if (best > -ActorZ[a]) {
            if (best + ActorZ[a] < kClimbableStep) stepY = true;
            else dy = 0;
        }
        if (dy == 0 && Actors[a].hoverHeight > 0 && best < 200) ActorZ[a] -= 2;
        bestY = best;
    }

    // A wall found in either scan rules out climbing, so pushing against it does not advance
    // StepCounter.
    if (wall) {
        stepX = false;
        stepY = false;
    }
    // Checks the floor under the step that survived the scans, and must run before the climb so
    // that a refused step cannot lift the actor. An actor whose ActorZ is -500 or less skips it.
    if (ActorZ[a] > -500 && FloorHeightAtOffset(a, base::RoundHalfEven(dx), base::RoundHalfEven(dy)) > 450) {
        stepX = false;
        stepY = false;
        dx = 0;
        dy = 0;
    }
    if (stepX || stepY) {
        StepCounter[a] += 1;
        // Four calls are held back and the fifth climbs. The count is not cleared when the actor
        // stops pushing, so a later step may be climbed sooner.
        if (StepCounter[a] > 4) {
            StepCounter[a] = 0;
            ActorZ[a] = -(stepX ? bestX : bestY);
            // The jump offset is cleared so that the total Z equals the height of the new floor
            // exactly.
            ActorJumpZ[a] = 0;
        } else if (stepX) {
            dx = 0;
            dy = 0;
        } else {
            dy = 0;
        }
    }
    if (FieldSubState == 0) {
        ActorX[a] += dx;
        ActorY[a] += dy;
    }
    // Only slot 4 in state 2 gets the random change of vertical speed; for other movers the
    // counter is cleared instead.
    if (a == 4 && dx == 0 && dy == 0 && Actors[4].state == 2) {
        StuckCounter[4] += 1;
        if (StuckCounter[4] > 30) {
            MoveSpeedY[4] += static_cast<float>(base::RandomDraw(20) - 10);
            StuckCounter[4] = 0;
        }
    } else {
        StuckCounter[a] = 0;
    }
    LastMoveX[a] = dx;
    LastMoveY[a] = dy;
    // Slide keeps the last nonzero step of each axis, unlike LastMove, which also records zeros;
    // EnterScreen clears it.
    if (dx != 0) SlideX[a] = dx;
    if (dy != 0) SlideY[a] = dy;
}

// Also clears the counters of MoveEnemy, which shares both arrays.
void ResetMovementState() {
    StepCounter.fill(0);
    StuckCounter.fill(0);
    BoundsLeft = 0;
    BoundsRight = 1024;
    BoundsTop = 0;
    BoundsBottom = 480;
}

}  // namespace game
