// monsters/think_rules.h: the pieces the later monster behaviours are made of: distances to the
// leader, the action roll, the rule rows a think tests in order, the entry that runs one handler by
// state, and the near-stop walk that several kinds share.
#pragma once
#include <climits>
#include <span>
#include <string_view>

namespace game {

// |dx| and |dy| from the slot to another actor slot (the leader unless told otherwise).
struct Gap {
    float dx;
    float dy;
};
Gap GapTo(int slot, int other);

// The action roll: Int(Rnd x actionRange); with `enraged` and armor above 2 a second draw
// Int(Rnd x 30) replaces it.
int ActionRoll(int slot, bool enraged);

// The leader is down for the casters: knocked down or collapsed (state "SIN").
bool LeaderIsDown();
// The leader is down for the forest kinds: knocked down or lying felled by a finishing blow.
bool LeaderKnockedOrFelled();

// How a rule's distances are tested against its window (wx, wy).
enum class Win : unsigned char {
    Any,       // no window
    Within,    // dx <= wx and dy <= wy
    Inside,    // dx < wx and dy < wy
    Beyond,    // dx > wx or dy > wy
    AtLeast,   // dx >= wx or dy >= wy
};
// What a rule starts.
enum class Go : unsigned char {
    Technique,      // the technique code + name, state 5
    Walk,           // movement reaction `reaction`, state 2
    Move,           // the technique code + name played as a walk, state 2
    BusyMove,       // the technique code + name played as a move, state 5
    BusyReaction,   // movement reaction `reaction` played as a move, state 5
};
// Whom the monster aims at after a start.
enum class Then : unsigned char { Stay, Choose, Leader, Companion };

// One rule of a think. Rules are tested in their order, each on its own roll range. Every draw a
// rule names (its coin) is made once its roll matches, before its other tests.
struct Rule {
    int low;
    int high;
    Win win = Win::Any;
    float wx = 0;
    float wy = 0;
    Go go = Go::Technique;
    std::string_view name = {};
    int reaction = 0;
    Then then = Then::Stay;
    int levelAbove = INT_MIN;          // the monster's level must be above this
    int hpAbove = INT_MIN;             // the monster's own hit points must be above this
    int coin = 0;                      // > 0: Int(Rnd x coin) must be 0
    bool leaderDown = false;           // the leader must be down
    bool fromCompanion = false;        // distances to the companion's spot (slot 4) instead
    std::string_view code = {};        // only for this code
    std::string_view notSubCode = {};  // not for this sheet code
};

// Tests the rules in order against roll r; returns true when one of them started something.
bool RunRules(int slot, int r, std::span<const Rule> rules);

// Starts the technique code + suffix: state 5. A missing or unreadable file leaves the monster
// idle in its stance (state 1) instead of busy with a motion that never ends.
bool StartTechnique(int slot, std::string_view suffix);
// Movement reaction 3 or 4 as a walk: state 2.
void StartWalk(int slot, int reaction);
// Back to idle: the stance, state 1, no movement.
void EndWalk(int slot);

// Facing toward the leader while the state is below 5, the way most later kinds turn: 0 when
// the leader is strictly to the right, else 1.
void FaceLeaderWhileFree(int slot);
// Facing toward the leader with ties facing 0 (the common rule of the frame).
void FaceLeader(int slot);

// A think or walk procedure.
using Handler = void (*)(int slot);
// The entry most later kinds share: the knock slide, the facing below state 5 (when `facing`),
// then exactly one of: state 1 the think, state 2 the walk (when there is one), any other state
// the motion step.
void SimpleEntry(int slot, bool facing, Handler think, Handler walk);

// One handled state of a state chain: the state and its handler (nullptr: the motion step).
struct StateHandler {
    int state;
    Handler handler;
};
// Runs the first handler whose state equals the slot's state, then, with `catchAll`, the motion
// step when none did.
void RunStateChain(int slot, std::span<const StateHandler> chain, bool catchAll);

// The near-stop walk: ends at random one time in n, when the leader is within a by b (strict), or
// when the walking motion's movement has ended; then one motion step.
void NearStopWalk(int slot, int n, float a, float b);

// The walk procedures of the near-stop family.
void KoboldWalk(int slot);
void SkullSnakeWalk(int slot);
void WoodGoblinWalk(int slot);
void GreenEyeWalk(int slot);
void LeechSlimeWalk(int slot);
void NecromancerWalk(int slot);

}  // namespace game
