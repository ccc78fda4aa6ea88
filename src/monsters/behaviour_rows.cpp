/*
 * Runs a think as an ordered list of rows. RunRuleRows takes the first row that passes the roll,
 * sub-code, level, draw and distance tests, starts its technique, reaction or stance, then sets
 * the state and the target. The leader's distance is measured afresh for a row that gets as far as
 * its window. The movement helpers turn float velocities into bounded whole steps before they
 * reach MoveEnemy.
 */
#include "monsters/behaviour_rows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/technique_start.h"
#include "field/monster_movement.h"
#include "monsters/behaviour_frame.h"
#include "monsters/behaviour_helpers.h"
#include "party/actors.h"

namespace game {

namespace {


size_t At(int slot) { return static_cast<size_t>(slot); }

bool WindowHolds(RowWindow w, LeaderGap g, float wx, float wy) {
    switch (w) {
    case RowWindow::Any: return true;
    case RowWindow::Near: return g.dx < wx && g.dy < wy;
    case RowWindow::NearOrOn: return g.dx <= wx && g.dy <= wy;
    // One axis is enough here: with wx 100 and wy 50, a gap of 120 by 10 is Away but not BothAway.
    case RowWindow::Away: return g.dx > wx || g.dy > wy;
    case RowWindow::EitherNear: return g.dx < wx || g.dy < wy;
    case RowWindow::BothAway: return g.dx > wx && g.dy > wy;
    }
    return false;
}

void Aim(int slot, RowAim aim) {
    if (aim == RowAim::Choose) ChooseTargetAndFace(slot);
    else if (aim == RowAim::Leader) ActorTarget[At(slot)] = kLeaderSlot;
}

}  // namespace

LeaderGap GapToSlot(int slot, int other) {
    return {std::fabs(ActorX[At(slot)] - ActorX[At(other)]), std::fabs(ActorY[At(slot)] - ActorY[At(other)])};
}

LeaderGap GapToLeader(int slot) { return GapToSlot(slot, kLeaderSlot); }

int RunRuleRows(int slot, int r, std::span<const RuleRow> rows) {
    ActorRecord& a = Actors[At(slot)];
    bool lastDraw = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RuleRow& row = rows[i];
        if (r < row.rollLow || r > row.rollHigh) continue;
        if (!row.subCode.empty() && a.subCode != row.subCode) continue;
        if (a.level <= row.levelAbove) continue;
        // A kSameDraw row draws nothing and reuses lastDraw, the result of the latest row in this
        // call that did draw. It starts false, so such a row fails when no row before it has
        // drawn.
        if (row.chance > 0) lastDraw = base::RandomDraw(row.chance) == 0;
        if (row.chance != 0 && !lastDraw) continue;
        if (!WindowHolds(row.window, GapToLeader(slot), row.wx, row.wy)) continue;
        bool started = true;
        switch (row.does) {
        case RowDoes::Technique: {
            std::string_view suffix = row.suffix;
            if (!row.altSuffix.empty() && base::RandomDraw(2) == 1) suffix = row.altSuffix;
            started = LoadBehaviourTechnique(slot, suffix);
            break;
        }
        case RowDoes::Reaction: StartActorReaction(slot, row.reaction); break;
        case RowDoes::Stance: StartActorStance(slot); break;
        case RowDoes::Nothing: break;
        }
        // A failed start still ends the search and returns this row's index, but the row's state
        // and aim are not applied.
        if (!started) return static_cast<int>(i);
        if (row.does != RowDoes::Nothing) a.state = row.state;
        Aim(slot, row.aim);
        return static_cast<int>(i);
    }
    return -1;
}

int StepFromSpeed(float speed) {
    // NaN would pass through the clamp unchanged, and converting it to an integer has no defined
    // result.
    if (std::isnan(speed)) return 0;
    // Clamping comes before rounding, so 40000 gives 32767, while 2.5 gives 2 and 3.5 gives 4.
    const double kept = std::clamp(static_cast<double>(speed), -32768.0, 32767.0);
    return base::RoundHalfEven(kept);
}

void MoveEnemyBy(int slot, float dx, float dy) {
    int x = StepFromSpeed(dx);
    int y = StepFromSpeed(dy);
    MoveEnemy(slot, x, y);
}

}  // namespace game
