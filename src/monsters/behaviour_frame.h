// monsters/behaviour_frame.h: the frame every fighting monster's behaviour shares. A behaviour
// is an entry run once per frame by the monster's life cycle (knock-back slide, facing, one
// handler for the monster's state), a think run while the monster idles (state 1: an action roll
// tested against the kind's rule rows, then the motion step) and, for some kinds, a walk run while
// it walks (state 2: an end roll and an end test, then the motion step). What the monster does on
// screen is carried by the motion loaded into its step track; a behaviour only chooses which
// motion to load and sets the state.
//
// Each kind describes its behaviour as data: a BehaviourEntry (facing rule and handled states),
// a ThinkTable (rows of ThinkRule, tested in order against the roll) and a WalkTable. The
// primitives below (StartTechnique, StartWalk, EndWalk, ...) are what the rows do, for kinds whose
// think needs code of its own.
#pragma once
#include <array>
#include <span>
#include <string_view>

namespace game {

using BehaviourProc = void (*)(int slot);

// ---- Entry -----------------------------------------------------------------------------------

// When the entry turns the monster toward the leader.
enum class FaceWhen {
    Always,     // every frame
    Idle,       // only while state = 1
    Calm,       // only while state <= 2
    NotBusy,    // only while state < 5
    Never,      // not in the entry (the think or walk may face)
};
struct EntryFacing {
    FaceWhen when = FaceWhen::Always;
    bool beforeSlide = false;    // face before the knock-back slide instead of after it
    bool tieFacesAway = false;   // on equal x face 1 instead of 0
};

inline constexpr int kNoState = -32768;
inline constexpr int kMaxHandledStates = 8;

// One handled state: run `run` (nullptr: MonsterMotionStep) when the monster is in `state` and no
// handler ran yet this frame. A passOn handler does not set the handled flag, so the handler of
// the state it switched to runs in the same frame.
struct StateHandler {
    int state = kNoState;
    BehaviourProc run = nullptr;
    bool passOn = false;
};

struct BehaviourEntry {
    EntryFacing facing{};
    std::array<StateHandler, kMaxHandledStates> states{};   // in the kind's order
    bool catchAll = false;   // any state no handler took: MonsterMotionStep
    bool slide = true;       // the knock-back slide runs first
};

// One frame of the entry: slide, facing, the first handler whose state matches, the catch-all.
// Returns the number of handlers that ran (0 or 1 unless a handler passes on).
int RunBehaviourEntry(int slot, const BehaviourEntry& entry);

// ---- Think -----------------------------------------------------------------------------------

// Distance window of a rule, measured from the monster to the leader (slot 1) and taken afresh
// for every rule. Comparisons are strict unless the window is inclusive.
enum class WindowKind {
    Any,         // no window
    Near,        // |dx| < wx and |dy| < wy
    NearEither,  // |dx| < wx or |dy| < wy
    Far,         // |dx| > wx or |dy| > wy
    FarBoth,     // |dx| > wx and |dy| > wy
};
inline constexpr float kAnyDistance = 1.0e9f;   // a bound no distance reaches
inline constexpr int kLowestRoll = -32768;      // a roll bound below every roll (r < n rules)
struct Window {
    WindowKind kind = WindowKind::Any;
    float wx = 0;
    float wy = 0;
    bool inclusive = false;   // <= and >= in place of < and >
};
constexpr Window Near(float wx, float wy = kAnyDistance) { return {WindowKind::Near, wx, wy, false}; }
constexpr Window NearEither(float wx, float wy) { return {WindowKind::NearEither, wx, wy, false}; }
constexpr Window Far(float wx, float wy = kAnyDistance) { return {WindowKind::Far, wx, wy, false}; }
constexpr Window FarBoth(float wx, float wy) { return {WindowKind::FarBoth, wx, wy, false}; }
constexpr Window Inclusive(Window w) { return {w.kind, w.wx, w.wy, true}; }

// What one think pass knows; rules and hooks read and change it.
struct ThinkContext {
    int slot = 0;
    int roll = 0;            // the action roll r; a re-aim changes it for the rules after it
    int coin = -1;           // the last coin drawn by a Coin rule this pass (-1: none)
    bool started = false;    // a technique or walk started this pass
    bool loaded = false;     // the last technique load of this pass read its file
};
using RulePredicate = bool (*)(const ThinkContext& ctx);
using RuleCustom = void (*)(ThinkContext& ctx);

enum class RuleAction {
    Technique,     // LoadActorTechnique code + suffix, state := `value` (5 unless set), then the aim
    Walk,          // StartActorReaction `value`, state := 2
    BusyReaction,  // StartActorReaction `value`, state := 5 (an approach run as a busy motion)
    WalkEither,    // coin Int(Rnd * 2): StartActorReaction 3 on 0, else 4; state := 2
    LoadOnly,      // LoadActorTechnique code + suffix; nothing else
    Busy,          // state := 5, then the aim; only after a LoadOnly that read its file, so a
                   // monster never stands busy on its looping stance
    Aim,           // the aim alone; nothing starts
    Reaim,         // roll := `value`
    Coin,          // coin := Int(Rnd * `value`), Int(Rnd * 2) unless set: a draw that the rules
                   // after it test (before their windows are measured, whatever they hold)
    Custom,        // custom(ctx)
};

struct ThinkRule {
    int rollLow = 0;                 // the rule is tested when rollLow <= r <= rollHigh
    int rollHigh = 0;
    Window window{};
    RulePredicate when = nullptr;    // a further condition (variant, level, coin, ...)
    RuleAction action = RuleAction::Technique;
    std::string_view suffix{};       // technique suffix ("waz1", "ido1")
    int value = 0;                   // reaction, new roll, state or draw range, by the action
    bool aim = true;                 // the aim after a technique start, Busy or Aim: ChooseTarget
    bool aimLeader = false;          // ... or, in its place, ActorTarget := 1 (the leader) directly
    bool otherwise = false;          // only when the rule before it matched r but failed its window
                                     // or its condition
    RuleCustom custom = nullptr;
};

// A think of the common form.
struct ThinkTable {
    bool enragedRoll = true;          // armor > 2: r := Int(Rnd * 30) replaces the action roll
    std::span<const ThinkRule> rules{};
    RuleCustom beforeRoll = nullptr;  // runs first, while FieldSubState < 1
    RuleCustom afterRoll = nullptr;   // runs after the roll draws, before the rules
};

// Conditions on the Coin draw of this pass: it gave 0 (for a draw over n, the one-in-n chance) or 1.
inline bool CoinHeads(const ThinkContext& ctx) { return ctx.coin == 0; }
inline bool CoinTails(const ThinkContext& ctx) { return ctx.coin == 1; }
// A hook for the kinds whose think turns to the leader before it rolls.
void FaceOnThink(ThinkContext& ctx);

// One think pass: while FieldSubState < 1 the rolls, the hooks and the rules; then
// MonsterMotionStep once.
void RunThink(int slot, const ThinkTable& table);
// The rules alone against ctx.roll (for thinks of a shape of their own).
void RunThinkRules(ThinkContext& ctx, std::span<const ThinkRule> rules);
// The action roll r := Int(Rnd * actionRange), replaced by Int(Rnd * 30) when `enraged` is on
// and armor > 2 (both values are drawn then).
int ActionRoll(int slot, bool enraged);

// ---- Walk ------------------------------------------------------------------------------------

enum class MoveTest {
    Zero,       // the walk ends when ActorMoveMode = 0
    BelowOne,   // ... when ActorMoveMode < 1
};
struct WalkTable {
    int endRoll = 100;                 // w := Int(Rnd * endRoll); w = 0 ends the walk
    MoveTest moveTest = MoveTest::Zero;
    RulePredicate endsNow = nullptr;   // a further end rule, tested after the draw
    BehaviourProc end = nullptr;       // what the end does; nullptr: EndWalk
};
// One walk frame: the end roll, the end tests, then MonsterMotionStep.
void RunWalk(int slot, const WalkTable& table);

// ---- Primitives ------------------------------------------------------------------------------

// |dx| and |dy| from the monster to the leader.
float LeaderDx(int slot);
float LeaderDy(int slot);
bool InWindow(int slot, const Window& w);
// facing := 0 if the leader's x >= the monster's (or > with tieFacesAway), else 1.
void FaceLeader(int slot, bool tieFacesAway = false);

// Loads code + suffix into the slot, then state := `state` and, with aim, ChooseTarget. A
// technique file that cannot be read leaves the monster as it was (its stance, its state) and
// returns false.
bool StartTechnique(int slot, std::string_view suffix, int state = 5, bool aim = true);
// LoadActorTechnique with code + suffix; false when there was no readable file to load (the
// monster keeps the steps it had).
bool LoadBehaviourTechnique(int slot, std::string_view suffix);
// StartActorReaction with `reaction`, then state := `state`.
void StartWalk(int slot, int reaction, int state = 2);
// The end of a walk: StartActorStance, state := 1, ActorMoveMode := 0.
void EndWalk(int slot);

// A float velocity as the 16-bit whole step MoveEnemy takes: nearest, halves to even, kept inside
// -32768..32767 (a velocity that has grown without bound would otherwise overflow).
int StepFromSpeed(float speed);
// MoveEnemy with float steps converted by StepFromSpeed, for kinds that move themselves.
void MoveEnemyBy(int slot, float dx, float dy);

}  // namespace game
