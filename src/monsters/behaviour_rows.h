// monsters/behaviour_rows.h: think rows for the behaviours whose rules test the sub-code, the
// level or a one-in-n draw beside the distance window: a think is a list of RuleRow rows tested
// against the action roll, the first row whose roll and conditions hold acting. Entries, rolls,
// facing and technique starts are those of the behaviour frame (behaviour_frame.h): a technique
// file that cannot be read leaves the monster in its stance.
#pragma once
#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// ---- thinks ----

struct LeaderGap {
    float dx;   // |ActorX of the monster - ActorX of the leader|
    float dy;   // the same along ActorY
};
LeaderGap GapToLeader(int slot);
LeaderGap GapToSlot(int slot, int other);

enum class RowWindow {
    Any,          // no distance test
    Near,         // |dx| < wx and |dy| < wy
    NearOrOn,     // |dx| <= wx and |dy| <= wy
    Away,         // |dx| > wx or |dy| > wy
    EitherNear,   // |dx| < wx or |dy| < wy
    BothAway      // |dx| > wx and |dy| > wy
};
enum class RowDoes {
    Technique,   // LoadBehaviourTechnique(suffix), then state
    Reaction,    // StartActorReaction(reaction), then state
    Stance,      // StartActorStance, then state
    Nothing      // only the aim
};
enum class RowAim {
    Keep,    // the target stays
    Choose,  // ChooseTarget
    Leader   // ActorTarget := 1
};
inline constexpr int kAnyLevel = INT_MIN;
inline constexpr int kSameDraw = -1;   // RuleRow::chance: the draw of the row before

struct RuleRow {
    int rollLow;
    int rollHigh;
    RowWindow window;
    float wx;
    float wy;
    RowDoes does;
    std::string_view suffix;
    int reaction;
    int state;      // state set when the row acts (1 keeps an idle monster thinking)
    RowAim aim;
    int levelAbove = kAnyLevel;       // the row needs level > levelAbove
    int chance = 0;                   // > 0: a draw Int(Rnd x chance) must give 0
    std::string_view subCode = {};    // not empty: the row is only for this sub-code
    std::string_view altSuffix = {};  // not empty: a draw Int(Rnd x 2) = 1 loads this instead
};

// Tests the rows in order against roll r and runs the first that holds (its draws are made as
// the row is reached: the chance draw once its roll, sub-code and level match, before the window
// is measured). Returns the index of the row that acted, -1 when none did.
int RunRuleRows(int slot, int r, std::span<const RuleRow> rows);

// ---- movement ----

// A float velocity as the 16-bit whole step MoveEnemy takes: nearest, halves to even, kept inside
// -32768..32767 (a velocity that has grown without bound would otherwise overflow).
int StepFromSpeed(float speed);
// MoveEnemy with float steps converted by StepFromSpeed.
void MoveEnemyBy(int slot, float dx, float dy);

}  // namespace game
