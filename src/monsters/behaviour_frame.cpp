/*
 * Turns a kind's data tables into one frame of monster behaviour. RunBehaviourEntry slides and
 * faces the monster, then hands it to the handlers for its state; RunThink and RunWalk are the
 * shared bodies for such handlers. A think pass carries its roll, coin and load result from rule
 * to rule in a ThinkContext, while its lasting effects go into the shared actor arrays. RunThink
 * and RunWalk both finish with MonsterMotionStep, so a handler that calls one must not step the
 * motion again.
 */
#include "monsters/behaviour_frame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/monster_movement.h"
#include "monsters/behaviour_helpers.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "party/actors.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr int kEnragedArmor = 2;
constexpr int kEnragedRoll = 30;
constexpr int kBusyState = 5;

size_t At(int slot) { return static_cast<size_t>(slot); }

// State 3 or 4 separates the last two limits: Calm no longer turns the monster, NotBusy still
// does, and from 5 on only Always does.
bool Faces(FaceWhen when, int state) {
    switch (when) {
    case FaceWhen::Always: return true;
    case FaceWhen::Idle: return state == 1;
    case FaceWhen::Calm: return state <= 2;
    case FaceWhen::NotBusy: return state < kBusyState;
    case FaceWhen::Never: return false;
    }
    return false;
}

void FaceByRule(int slot, const EntryFacing& f) {
    if (Faces(f.when, Actors[At(slot)].state)) FaceLeader(slot, f.tieFacesAway);
}

bool Less(float d, float bound, bool inclusive) { return inclusive ? d <= bound : d < bound; }
bool Greater(float d, float bound, bool inclusive) { return inclusive ? d >= bound : d > bound; }

// The aim of a rule that acted: the leader directly, or ChooseTarget.
void Aim(int slot, const ThinkRule& rule) {
    // aimLeader is tested first because aim is on by default; a row that sets only aimLeader must
    // not reach the random choice of ChooseTarget.
    if (rule.aimLeader) ActorTarget[At(slot)] = kLeaderSlot;
    else if (rule.aim) ChooseTargetAndFace(slot);
}

// Applies one rule whose roll, window and condition passed.
void Apply(ThinkContext& ctx, const ThinkRule& rule) {
    const int slot = ctx.slot;
    switch (rule.action) {
    case RuleAction::Technique: {
        const int state = rule.value != 0 ? rule.value : kBusyState;
        // Passes aim as false because the row's own aim follows below, and only after a successful
        // load, so a failed load leaves the target alone.
        const bool ok = StartTechnique(slot, rule.suffix, state, false);
        if (ok) Aim(slot, rule);
        ctx.loaded = ok;
        // started stays true once set, whereas loaded follows the latest load: a failed second
        // load clears loaded but not started.
        ctx.started = ctx.started || ok;
        break;
    }
    case RuleAction::Walk:
        StartWalk(slot, rule.value, 2);
        ctx.started = true;
        break;
    case RuleAction::BusyReaction:
        StartWalk(slot, rule.value, kBusyState);
        ctx.started = true;
        break;
    case RuleAction::WalkEither:
        StartWalk(slot, base::RandomDraw(2) == 0 ? 3 : 4, 2);
        ctx.started = true;
        break;
    case RuleAction::LoadOnly:
        ctx.loaded = LoadBehaviourTechnique(slot, rule.suffix);
        break;
    case RuleAction::Busy:
        // Without a technique loaded the stance is still running: the monster stays idle rather
        // than standing busy on a motion that never ends.
        if (!ctx.loaded) break;
        Actors[At(slot)].state = kBusyState;
        Aim(slot, rule);
        ctx.started = true;
        break;
    case RuleAction::Aim: Aim(slot, rule); break;
    // Rows after this one are tested against the new roll in the same pass; rows already passed
    // are not tried again.
    case RuleAction::Reaim: ctx.roll = rule.value; break;
    case RuleAction::Coin: ctx.coin = base::RandomDraw(rule.value > 0 ? rule.value : 2); break;
    case RuleAction::Custom:
        if (rule.custom != nullptr) rule.custom(ctx);
        break;
    }
}

}  // namespace

float LeaderDx(int slot) { return std::fabs(ActorX[At(slot)] - ActorX[kLeaderSlot]); }
float LeaderDy(int slot) { return std::fabs(ActorY[At(slot)] - ActorY[kLeaderSlot]); }

bool InWindow(int slot, const Window& w) {
    if (w.kind == WindowKind::Any) return true;
    const float dx = LeaderDx(slot);
    const float dy = LeaderDy(slot);
    switch (w.kind) {
    case WindowKind::Any: return true;
    case WindowKind::Near: return Less(dx, w.wx, w.inclusive) && Less(dy, w.wy, w.inclusive);
    case WindowKind::NearEither: return Less(dx, w.wx, w.inclusive) || Less(dy, w.wy, w.inclusive);
    case WindowKind::Far: return Greater(dx, w.wx, w.inclusive) || Greater(dy, w.wy, w.inclusive);
    case WindowKind::FarBoth: return Greater(dx, w.wx, w.inclusive) && Greater(dy, w.wy, w.inclusive);
    }
    return false;
}

void FaceLeader(int slot, bool tieFacesAway) {
    const float own = ActorX[At(slot)];
    const float leader = ActorX[kLeaderSlot];
    // With both at x 300 the default gives facing 0 and tieFacesAway gives 1.
    const bool toward = tieFacesAway ? leader > own : leader >= own;
    Actors[At(slot)].facing = toward ? 0 : 1;
}

void FaceOnThink(ThinkContext& ctx) { FaceLeader(ctx.slot); }

bool LoadBehaviourTechnique(int slot, std::string_view suffix) {
    const std::string name = Actors[At(slot)].code + std::string(suffix);
    // The loader keeps the steps that ran before (the stance) when it cannot open the file (missing,
    // a folder, unreadable): the monster stays as it is. A file it opens always gives a first step
    // (one without steps loads as an empty cell and an END), so the monster then runs it.
    return LoadActorTechnique(slot, name);
}

// The state is written only after the load succeeds, which is what keeps a monster without a
// readable file out of the busy state.
bool StartTechnique(int slot, std::string_view suffix, int state, bool aim) {
    ActorRecord& a = Actors[At(slot)];
    if (!LoadBehaviourTechnique(slot, suffix)) return false;
    a.state = state;
    if (aim) ChooseTargetAndFace(slot);
    return true;
}

void StartWalk(int slot, int reaction, int state) {
    StartActorReaction(slot, reaction);
    Actors[At(slot)].state = state;
}

void EndWalk(int slot) {
    StartActorStance(slot);
    Actors[At(slot)].state = 1;
    ActorMoveMode[At(slot)] = 0;
}

int StepFromSpeed(float speed) {
    // NaN passes through clamp unchanged and has no whole value, so it is caught first. The clamp
    // must come before the rounding: 40000 becomes 32767, while 2.5 becomes 2 and 3.5 becomes 4.
    if (std::isnan(speed)) return 0;
    const double kept = std::clamp(static_cast<double>(speed), -32768.0, 32767.0);
    return base::RoundHalfEven(kept);
}

void MoveEnemyBy(int slot, float dx, float dy) {
    int x = StepFromSpeed(dx);
    int y = StepFromSpeed(dy);
    MoveEnemy(slot, x, y);
}

int RunBehaviourEntry(int slot, const BehaviourEntry& entry) {
    if (entry.facing.beforeSlide) FaceByRule(slot, entry.facing);
    if (entry.slide) MonsterKnockSlide(slot);
    if (!entry.facing.beforeSlide) FaceByRule(slot, entry.facing);
    bool handled = false;
    int ran = 0;
    for (const StateHandler& h : entry.states) {
        // The first unused element ends the list, so a kind's handlers must stand together from
        // index 0.
        if (h.state == kNoState) break;
        // The state is read afresh for each handler. If a passOn handler for state 1 switches to
        // 2, a handler for 2 still runs this frame, but only if it stands later in the array.
        if (handled || Actors[At(slot)].state != h.state) continue;
        if (h.run != nullptr) h.run(slot);
        else MonsterMotionStep(slot);
        ++ran;
        if (!h.passOn) handled = true;
    }
    // passOn leaves handled false, so the catch-all also runs after a passOn handler when no later
    // handler took the state.
    if (!handled && entry.catchAll) {
        MonsterMotionStep(slot);
        ++ran;
    }
    return ran;
}

int ActionRoll(int slot, bool enraged) {
    const ActorRecord& a = Actors[At(slot)];
    int r = base::RandomDraw(a.actionRange);
    // An enraged roll replaces the first draw instead of skipping it, so two numbers are used up.
    // Armor 3 is the lowest that counts, and the roll is then 0..29 whatever actionRange is.
    if (enraged && a.armor > kEnragedArmor) r = base::RandomDraw(kEnragedRoll);
    return r;
}

void RunThinkRules(ThinkContext& ctx, std::span<const ThinkRule> rules) {
    // Whether the rule before matched the roll but failed its window or condition.
    bool previousFailed = false;
    // The loop does not stop at a rule that acted, so several rows may act in one pass and a later
    // start overrides an earlier one. Rows marked otherwise form an else-if chain: if A, for rolls
    // 10 to 11, fails its window, B is tried; if B passes, a following otherwise row C is skipped,
    // and if B fails, C gets its turn.
    for (const ThinkRule& rule : rules) {
        const bool rolled = ctx.roll >= rule.rollLow && ctx.roll <= rule.rollHigh;
        if (rule.otherwise && !previousFailed) {
            previousFailed = false;
            continue;
        }
        // A row whose roll range misses breaks the chain, so an otherwise row after it is skipped
        // too.
        if (!rolled) {
            previousFailed = false;
            continue;
        }
        // The window is tested first, so the condition is not called for a leader outside it.
        const bool passes = InWindow(ctx.slot, rule.window) && (rule.when == nullptr || rule.when(ctx));
        previousFailed = !passes;
        if (passes) Apply(ctx, rule);
    }
}

void RunThink(int slot, const ThinkTable& table) {
    if (FieldSubState < 1) {
        ThinkContext ctx;
        ctx.slot = slot;
        // The roll is assigned after this hook and overwrites any value it put there; a hook that
        // wants to change the roll belongs in afterRoll.
        if (table.beforeRoll != nullptr) table.beforeRoll(ctx);
        ctx.roll = ActionRoll(slot, table.enragedRoll);
        if (table.afterRoll != nullptr) table.afterRoll(ctx);
        RunThinkRules(ctx, table.rules);
    }
    // Runs outside the test, so the motion goes on while thinking is suspended, and a motion
    // started by a rule gets its first step in the same frame.
    MonsterMotionStep(slot);
}

void RunWalk(int slot, const WalkTable& table) {
    // Drawn before the other tests, so each walk frame uses one number even when the move mode
    // ends the walk. With endRoll 100 the draw alone ends about one frame in a hundred.
    const int w = base::RandomDraw(table.endRoll);
    const int mode = ActorMoveMode[At(slot)];
    // The two tests differ only for negative modes: at -1, Zero walks on and BelowOne ends.
    const bool moved = table.moveTest == MoveTest::Zero ? mode == 0 : mode < 1;
    bool ends = w == 0 || moved;
    if (!ends && table.endsNow != nullptr) {
        // A fresh context: the end test gets only the slot, with roll 0 and coin -1.
        ThinkContext ctx;
        ctx.slot = slot;
        ends = table.endsNow(ctx);
    }
    if (ends) {
        if (table.end != nullptr) table.end(slot);
        else EndWalk(slot);
    }
    MonsterMotionStep(slot);
}

}  // namespace game
