// field/warps.cpp: scripted warps of monsters and the companion.
#include "field/warps.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/technique_files.h"
#include "field/ground.h"
#include "field/movement.h"
#include "field/screen_graphics.h"
#include "party/actors.h"
#include "party/companion.h"

namespace game {

namespace {

// The actor's current step, or nullptr when the actor or its step cursor is outside the table.
const ActionFrameRecord* CurrentStep(int actor) {
    // Both bounds matter because the result indexes ActionFrames directly. The two warp methods
    // treat a null result as "no warp" and leave the actor where it is.
    if (actor < 0 || actor >= kTechniqueActors) return nullptr;
    const int step = Actors[actor].frame;
    if (step < 0 || step >= kTechniqueSteps) return nullptr;
    return &ActionFrames[actor][step];
}

// Holds v within lo..hi; lo wins when the bounds are crossed.
float KeepWithin(float v, int lo, int hi) {
    return std::max(static_cast<float>(lo), std::min(v, static_cast<float>(hi)));
}

float RandomTimes(int n) { return static_cast<float>(base::RandomUnit()) * static_cast<float>(n); }

}  // namespace

// Tries up to 31 spots and takes the first one the floor probe accepts; if none is accepted, the
// actor keeps its old position. With plain offsets on both axes each try computes the same point,
// so repeated tries only matter for the random codes.
void WarpEnemyByFrame(int actor) {
    if (!IsBodySlot(actor)) return;
    // Only state 5 uses the actor's own target. Other states, and a target below 1, fall back to
    // slot 1.
    int target = Actors[actor].state == 5 ? ActorTarget[actor] : 0;
    if (target < 1) target = 1;
    if (!IsActorSlot(target)) return;
    for (int attempt = 0; attempt < kEnemyWarpAttempts; ++attempt) {
        const ActionFrameRecord* step = CurrentStep(actor);
        if (step == nullptr) return;
        const int codeX = step->operand3;
        const int codeY = step->operand4;
        // A duration of 1 measures the plain offset from the target instead of from the actor
        // itself.
        const bool fromTarget = step->duration == 1;
        float x = 0, y = 0;
        if (codeX >= 998) {
            // Spreads x about 250 to either side of the target: a draw of 0.5 gives 250 - 250, the
            // target's own x.
            x = static_cast<float>(base::IntegerPart(RandomTimes(500)) + ActorX[target] - 250);
        } else if (codeX == 997) {
            x = static_cast<float>(base::IntegerPart(RandomTimes(800)) + 100);
        } else {
            const float origin = fromTarget ? ActorX[target] : ActorX[actor];
            // The x offset is mirrored by facing: from origin 500, code 80 leads to 580 with
            // facing 0 and to 420 otherwise.
            x = Actors[actor].facing == 0 ? origin + static_cast<float>(codeX) : origin - static_cast<float>(codeX);
        }
        if (codeY >= 998) {
            y = static_cast<float>(base::IntegerPart(RandomTimes(300)) + ActorY[target] - 150);
        } else if (codeY == 997) {
            y = static_cast<float>(base::IntegerPart(RandomTimes(250)) + 100);
        } else {
            y = (fromTarget ? ActorY[target] : ActorY[actor]) + static_cast<float>(codeY);
        }
        // A point past a limit is moved inside it, not onto it: x -5 becomes 30, while x 10 stays
        // 10.
        if (x < 0) x = 30;
        if (x > 1020) x = 1000;
        if (y < 30) y = 50;
        if (y > 450) y = 420;
        int px = base::RoundHalfEven(x);
        int py = base::RoundHalfEven(y);
        if (ProbeFloorAtPoint(px, py) == 1) {
            ActorX[actor] = x;
            ActorY[actor] = y;
            CheckGround(actor);
            // Heights grow toward negative z, so a floor height of 40 puts the actor at z -40.
            ActorZ[actor] = static_cast<float>(-FloorHeight[actor]);
            return;
        }
    }
}

// Offsets here start from CompanionTarget whatever the step's duration says, and only the exact
// codes 998 and 997 are random.
void WarpCompanionToTarget(int actor) {
    if (!IsBodySlot(actor)) return;
    const int t = CompanionTarget;
    if (!IsActorSlot(t)) return;
    for (int attempt = 0; attempt < kCompanionWarpAttempts; ++attempt) {
        const ActionFrameRecord* step = CurrentStep(actor);
        if (step == nullptr) return;
        const int codeX = step->operand3;
        const int codeY = step->operand4;
        float x = Actors[actor].facing == 0 ? ActorX[t] + static_cast<float>(codeX)
                                             : ActorX[t] - static_cast<float>(codeX);
        float y = ActorY[t] + static_cast<float>(codeY);
        if (codeX == 998) x = static_cast<float>(base::IntegerPart(RandomTimes(500)) + ActorX[t] - 250);
        if (codeY == 998) y = static_cast<float>(base::RoundHalfEven(RandomTimes(300) + ActorY[t] - 150));
        if (codeX == 997) x = static_cast<float>(base::IntegerPart(RandomTimes(800)) + 100);
        if (codeY == 997) y = static_cast<float>(base::IntegerPart(RandomTimes(250)) + 100);
        // The height grid has one cell per 10 units, so x 456 falls in column 45. Limiting the row
        // to 1..46 keeps the rows read below within 0..47.
        int cx = base::IntegerPart(x / 10.0);
        int cy = base::IntegerPart(y / 10.0);
        if (cx <= 0) cx = 3;
        if (cx >= 103) cx = 100;
        if (cy <= 0) cy = 3;
        if (cy >= 47) cy = 45;
        // The highest of the 15 cells around the spot counts as its floor, so a raised edge next
        // to the spot is enough to reject it.
        int h = kProbeFloor;
        for (int c = cx - 2; c <= cx + 2; ++c) {
            for (int r = cy - 1; r <= cy + 1; ++r) h = std::max(h, HeightGrid[std::max(c, 0)][r]);
        }
        FloorHeight[actor] = h;
        if (-220 < h && h < 250) {
            ActorX[actor] = KeepWithin(x, BoundsLeft, BoundsRight);
            ActorY[actor] = KeepWithin(y, BoundsTop, BoundsBottom);
            ActorZ[actor] = static_cast<float>(-FloorHeight[actor]);
            // Clears the jump offset so that the companion arrives standing on the floor.
            ActorJumpZ[actor] = 0;
            return;
        }
    }
}

void ResetWarpsState() {}

}  // namespace game
