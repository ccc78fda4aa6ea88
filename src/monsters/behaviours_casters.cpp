#include "monsters/behaviours_casters.h"

#include <iterator>

#include "base/random.h"
#include "combat/technique_start.h"
#include "field/screens.h"
#include "monsters/behaviour_frame.h"
#include "monsters/behaviour_helpers.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "monsters/think_rules.h"
#include "party/actors.h"
#include "shell/main_loop.h"

namespace game {

namespace {

size_t At(int slot) { return static_cast<size_t>(slot); }

// The boss's roll 0: a move played as a busy motion, from a standstill.
void VargasMove(ThinkContext& c) {
    SpawnSpeedX[At(c.slot)] = 0;
    SpawnSpeedY[At(c.slot)] = 0;
    StartWalk(c.slot, 3, 5);
    c.started = true;
}
// Roll 11 marks the boss's mode value (read by its placed-shot step) whether or not it strikes.
void VargasMark(ThinkContext& c) { SpawnSpeedX[At(c.slot)] = 1.0f; }
constexpr ThinkRule kVargasRules[] = {
    {.rollLow = 0, .rollHigh = 0, .window = Far(40, 30), .action = RuleAction::Custom, .custom = VargasMove},
    {.rollLow = 10, .rollHigh = 10, .window = Inclusive(Near(270, 150)), .when = OneIn<4>, .suffix = "wazsho2",
     .aim = false},
    {.rollLow = 11, .rollHigh = 11, .action = RuleAction::Custom, .custom = VargasMark},
    {.rollLow = 11, .rollHigh = 11, .window = Inclusive(Near(180, 80)), .suffix = "waz4"},
    {.rollLow = 12, .rollHigh = 12, .window = Inclusive(Near(230, 120)), .when = HpAbove<400>, .suffix = "waz3"},
    {.rollLow = 13, .rollHigh = 15, .window = Inclusive(Near(120, 30)), .suffix = "waz5"},
};

// The shrine spirit's spell by area: the fire and water names match whole, the wind name as the
// start of every floor's name.
struct AreaSpell {
    std::string_view area;
    bool prefix;
    std::string_view spell;
};
constexpr AreaSpell kShrineSpells[] = {
    {"炎神殿", false, "wazF1"},
    {"水神殿", false, "wazW1"},
    {"風神殿", true, "wazK1"},
};
// It turns to its target on the spell roll even where it casts nothing.
void ShrineSpiritCast(ThinkContext& c) {
    const std::string_view spell = ShrineSpiritSpell(AreaName);
    if (!spell.empty()) c.started = StartTechnique(c.slot, spell, 5, false);
    ChooseTargetAndFace(c.slot);
}
constexpr ThinkRule kShrineSpiritRules[] = {
    {.rollLow = 0, .rollHigh = 0, .suffix = "ido1", .aim = false},
    {.rollLow = 5, .rollHigh = 5, .action = RuleAction::Custom, .custom = ShrineSpiritCast},
};

// The necromancer's spell by its element 1..6; 0 casts nothing.
constexpr std::string_view kElementSpells[] = {"", "wazF1", "wazW1", "wazK1", "wazE1", "wazL1", "wazD1"};
// No distance window: a necromancer casts from anywhere on the screen, and turns to its target
// even when it casts nothing.
void NecromancerCast(ThinkContext& c) {
    const std::string_view spell = NecromancerSpell(Actors[At(c.slot)].element);
    if (!spell.empty()) c.started = StartTechnique(c.slot, spell, 5, false);
    ChooseTargetAndFace(c.slot);
}
constexpr ThinkRule kNecromancerRules[] = {
    {.rollLow = 5, .rollHigh = 5, .window = Far(150, 40), .action = RuleAction::Walk, .value = 3},
    {.rollLow = 6, .rollHigh = 6, .when = OneIn<2>, .action = RuleAction::BusyReaction, .value = 4},
    {.rollLow = 10, .rollHigh = 10, .action = RuleAction::Custom, .custom = NecromancerCast},
};

// Over a fallen leader the mummy chooses "waz2b" and "waz3" one time in two each.
void MummyStrike(ThinkContext& c) {
    const bool down = LeaderIsDown();
    const bool coin = base::RandomDraw(2) == 0;
    std::string_view suffix = down ? "waz3" : "waz1";
    if (down && coin) suffix = "waz2b";
    c.started = StartTechnique(c.slot, suffix);
}
constexpr ThinkRule kMummyRules[] = {
    {.rollLow = 5, .rollHigh = 5, .window = Far(150, 40), .action = RuleAction::Walk, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .window = Inclusive(Near(150, 40)), .action = RuleAction::Custom,
     .custom = MummyStrike},
    {.rollLow = 11, .rollHigh = 11, .window = Inclusive(Near(70, 25)), .when = LeaderDown, .suffix = "waz2c"},
};

// Roll 13: a downed leader's companion close by takes the pincer instead.
bool CompanionByDownedLeader(const ThinkContext& c) { return LeaderIsDown() && CompanionWithin<70, 30>(c); }
void PinchCompanion(ThinkContext& c) {
    c.started = StartTechnique(c.slot, "waz3", 5, false);
    if (c.started) ActorTarget[At(c.slot)] = kCompanionSlot;
}
constexpr ThinkRule kCrabDemonRules[] = {
    {.rollLow = 5, .rollHigh = 5, .window = Far(150, 40), .action = RuleAction::Walk, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .window = Inclusive(Near(130, 40)), .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .window = Inclusive(Near(190, 50)), .suffix = "waz2"},
    {.rollLow = 12, .rollHigh = 12, .window = Inclusive(Near(70, 30)), .when = LeaderDown, .suffix = "waz3"},
    {.rollLow = 13, .rollHigh = 13, .when = CompanionByDownedLeader, .action = RuleAction::Custom,
     .custom = PinchCompanion},
};

// The arch demon never rolls enraged, tests strict windows and aims every attack at the leader
// (set after the start; it never chooses a target).
bool ArchDemonReach(const ThinkContext& c) {
    const bool coin = base::RandomDraw(3) == 0;
    const Gap g = GapTo(c.slot, kLeaderSlot);
    return coin && g.dx < 320 && g.dy < 280;
}
constexpr ThinkRule kArchDemonRules[] = {
    {.rollLow = 0, .rollHigh = 0, .action = RuleAction::BusyReaction, .value = 3},
    {.rollLow = 11, .rollHigh = 11, .when = ArchDemonReach, .suffix = "waz4", .aim = false},
    {.rollLow = 12, .rollHigh = 12, .window = Near(240, 110), .suffix = "waz1", .aim = false},
    {.rollLow = 13, .rollHigh = 13, .when = OneIn<2>, .suffix = "wazF", .aim = false},
    {.rollLow = 14, .rollHigh = 14, .window = Near(kAnyDistance, 50), .when = OneIn<2>, .suffix = "wazT", .aim = false},
};
constexpr int kArchDemonMoveRoll = 0;
constexpr int kArchDemonFireRoll = 13;

constexpr ThinkTable kVargasThink{.rules = kVargasRules};
constexpr ThinkTable kNecromancerThink{.rules = kNecromancerRules};
constexpr ThinkTable kMummyThink{.rules = kMummyRules};
constexpr ThinkTable kCrabDemonThink{.rules = kCrabDemonRules};

constexpr BehaviourEntry kVargasEntry{.facing = kFaceWhileFree, .states = {{{1, VargasThink}}}, .catchAll = true};
constexpr BehaviourEntry kShrineSpiritEntry{
    .facing = kFaceWhileFree, .states = {{{1, ShrineSpiritThink}}}, .catchAll = true};
constexpr BehaviourEntry kNecromancerEntry{
    .facing = kFaceWhileFree, .states = {{{1, NecromancerThink}, {2, NecromancerWalk}}}, .catchAll = true};
constexpr BehaviourEntry kMummyEntry{
    .facing = kFaceWhileFree, .states = {{{1, MummyThink}, {2, NecromancerWalk}}}, .catchAll = true};
constexpr BehaviourEntry kCrabDemonEntry{
    .facing = kFaceWhileFree, .states = {{{1, CrabDemonThink}, {2, NecromancerWalk}}}, .catchAll = true};
// Unlike the other casters, the arch demon faces while state <= 2, equal x facing 0.
constexpr BehaviourEntry kArchDemonEntry{
    .facing = {FaceWhen::Calm}, .states = {{{1, ArchDemonThink}}}, .catchAll = true};

}  // namespace

std::string_view NecromancerSpell(int element) {
    if (element < 0 || element >= static_cast<int>(std::size(kElementSpells))) return {};
    return kElementSpells[element];
}

std::string_view ShrineSpiritSpell(std::string_view area) {
    for (const AreaSpell& s : kShrineSpells) {
        if (s.prefix ? area.starts_with(s.area) : area == s.area) return s.spell;
    }
    return {};
}

void VargasAct(int slot) { RunBehaviourEntry(slot, kVargasEntry); }
void VargasThink(int slot) { RunThink(slot, kVargasThink); }

void ShrineSpiritAct(int slot) { RunBehaviourEntry(slot, kShrineSpiritEntry); }

void ShrineSpiritThink(int slot) {
    // A spirit that cannot be hit (placed as a figure) never thinks.
    if (FieldSubState < 1 && Actors[At(slot)].maxHp != 0) {
        ThinkContext ctx;
        ctx.slot = slot;
        ctx.roll = ActionRoll(slot, true);
        RunThinkRules(ctx, kShrineSpiritRules);
    }
    MonsterMotionStep(slot);
}

void NecromancerAct(int slot) { RunBehaviourEntry(slot, kNecromancerEntry); }
void NecromancerThink(int slot) { RunThink(slot, kNecromancerThink); }
void MummyAct(int slot) { RunBehaviourEntry(slot, kMummyEntry); }
void MummyThink(int slot) { RunThink(slot, kMummyThink); }
void CrabDemonAct(int slot) { RunBehaviourEntry(slot, kCrabDemonEntry); }
void CrabDemonThink(int slot) { RunThink(slot, kCrabDemonThink); }
void ArchDemonAct(int slot) { RunBehaviourEntry(slot, kArchDemonEntry); }

void ArchDemonThink(int slot) {
    if (FieldSubState < 1) {
        ThinkContext ctx;
        ctx.slot = slot;
        ctx.roll = ActionRoll(slot, false);
        RunThinkRules(ctx, kArchDemonRules);
        if (ctx.started && ctx.roll != kArchDemonMoveRoll) {
            ActorTarget[At(slot)] = kLeaderSlot;
            // The fire breath clears the mode value its projectile step reads.
            if (ctx.roll == kArchDemonFireRoll) SpawnSpeedX[At(slot)] = 0;
        }
    }
    MonsterMotionStep(slot);
}

}  // namespace game
