#include "monsters/behaviours_casters.h"

#include <limits>

#include "base/random.h"
#include "combat/technique_start.h"
#include "field/screens.h"
#include "monsters/behaviour_helpers.h"
#include "monsters/behaviour_standins.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "monsters/think_rules.h"
#include "party/actors.h"
#include "shell/main_loop.h"

namespace game {

namespace {

size_t At(int slot) { return static_cast<size_t>(slot); }

constexpr float kAnyWidth = std::numeric_limits<float>::infinity();

// Roll 0 of the boss: a move played as a busy motion when the leader is not right beside it.
constexpr int kVargasMoveRoll = 0;
constexpr float kVargasMoveX = 40;
constexpr float kVargasMoveY = 30;
// Roll 11 marks the boss's mode value (read by its placed-shot step) whether or not it strikes.
constexpr int kVargasMarkRoll = 11;
constexpr Rule kVargasRules[] = {
    {.low = 10, .high = 10, .win = Win::Within, .wx = 270, .wy = 150, .name = "wazsho2", .coin = 4},
    {.low = 11, .high = 11, .win = Win::Within, .wx = 180, .wy = 80, .name = "waz4", .then = Then::Choose},
    {.low = 12, .high = 12, .win = Win::Within, .wx = 230, .wy = 120, .name = "waz3", .then = Then::Choose,
     .hpAbove = 400},
    {.low = 13, .high = 15, .win = Win::Within, .wx = 120, .wy = 30, .name = "waz5", .then = Then::Choose},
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
constexpr Rule kShrineSpiritRules[] = {
    {.low = 0, .high = 0, .go = Go::BusyMove, .name = "ido1"},
};
constexpr int kSpellRoll = 5;

// The necromancer's spell by its element 1..6.
constexpr std::string_view kElementSpells[] = {"", "wazF1", "wazW1", "wazK1", "wazE1", "wazL1", "wazD1"};
constexpr int kNecromancerSpellRoll = 10;
constexpr Rule kNecromancerRules[] = {
    {.low = 5, .high = 5, .win = Win::Beyond, .wx = 150, .wy = 40, .go = Go::Walk, .reaction = 3},
    {.low = 6, .high = 6, .go = Go::BusyReaction, .reaction = 4, .coin = 2},
};

constexpr int kMummyStrikeRoll = 10;
constexpr float kMummyStrikeX = 150;
constexpr float kMummyStrikeY = 40;
constexpr Rule kMummyRules[] = {
    {.low = 5, .high = 5, .win = Win::Beyond, .wx = 150, .wy = 40, .go = Go::Walk, .reaction = 3},
    {.low = 11, .high = 11, .win = Win::Within, .wx = 70, .wy = 25, .name = "waz2c", .then = Then::Choose,
     .leaderDown = true},
};

constexpr Rule kCrabDemonRules[] = {
    {.low = 5, .high = 5, .win = Win::Beyond, .wx = 150, .wy = 40, .go = Go::Walk, .reaction = 3},
    {.low = 10, .high = 10, .win = Win::Within, .wx = 130, .wy = 40, .name = "waz1", .then = Then::Choose},
    {.low = 11, .high = 11, .win = Win::Within, .wx = 190, .wy = 50, .name = "waz2", .then = Then::Choose},
    {.low = 12, .high = 12, .win = Win::Within, .wx = 70, .wy = 30, .name = "waz3", .then = Then::Choose,
     .leaderDown = true},
    {.low = 13, .high = 13, .win = Win::Within, .wx = 70, .wy = 30, .name = "waz3", .then = Then::Companion,
     .leaderDown = true, .fromCompanion = true},
};

// The arch demon always aims at the leader and never rolls enraged; its windows are strict.
constexpr Rule kArchDemonRules[] = {
    {.low = 0, .high = 0, .go = Go::BusyReaction, .reaction = 3},
    {.low = 11, .high = 11, .win = Win::Inside, .wx = 320, .wy = 280, .name = "waz4", .then = Then::Leader, .coin = 3},
    {.low = 12, .high = 12, .win = Win::Inside, .wx = 240, .wy = 110, .name = "waz1", .then = Then::Leader},
    {.low = 13, .high = 13, .name = "wazF", .then = Then::Leader, .coin = 2},
    {.low = 14, .high = 14, .win = Win::Inside, .wx = kAnyWidth, .wy = 50, .name = "wazT", .then = Then::Leader,
     .coin = 2},
};
constexpr int kArchDemonFireRoll = 13;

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

void VargasAct(int slot) { SimpleEntry(slot, true, VargasThink, nullptr); }

void VargasThink(int slot) {
    const size_t s = At(slot);
    if (FieldSubState < 1) {
        const int r = ActionRoll(slot, true);
        const Gap g = GapTo(slot, kLeaderSlot);
        if (r == kVargasMoveRoll && (g.dx > kVargasMoveX || g.dy > kVargasMoveY)) {
            SpawnSpeedX[s] = 0;
            SpawnSpeedY[s] = 0;
            Actors[s].state = 5;
            StartActorReaction(slot, 3);
        }
        if (r == kVargasMarkRoll) SpawnSpeedX[s] = 1.0f;
        RunRules(slot, r, kVargasRules);
    }
    MonsterMotionStep(slot);
}

void ShrineSpiritAct(int slot) { SimpleEntry(slot, true, ShrineSpiritThink, nullptr); }

void ShrineSpiritThink(int slot) {
    if (FieldSubState <= 0 && Actors[At(slot)].maxHp != 0) {
        const int r = ActionRoll(slot, true);
        RunRules(slot, r, kShrineSpiritRules);
        if (r == kSpellRoll) {
            const std::string_view spell = ShrineSpiritSpell(AreaName);
            if (!spell.empty()) StartTechnique(slot, spell);
            ChooseTargetAndFace(slot);
        }
    }
    MonsterMotionStep(slot);
}

void NecromancerAct(int slot) { SimpleEntry(slot, true, NecromancerThink, NecromancerWalk); }

void NecromancerThink(int slot) {
    if (FieldSubState < 1) {
        const int r = ActionRoll(slot, true);
        RunRules(slot, r, kNecromancerRules);
        if (r == kNecromancerSpellRoll) {
            // No distance window: a necromancer casts from anywhere on the screen.
            const std::string_view spell = NecromancerSpell(Actors[At(slot)].element);
            if (!spell.empty()) StartTechnique(slot, spell);
            ChooseTargetAndFace(slot);
        }
    }
    MonsterMotionStep(slot);
}

void MummyAct(int slot) { SimpleEntry(slot, true, MummyThink, NecromancerWalk); }

void MummyThink(int slot) {
    if (FieldSubState < 1) {
        const int r = ActionRoll(slot, true);
        RunRules(slot, r, kMummyRules);
        const Gap g = GapTo(slot, kLeaderSlot);
        if (r == kMummyStrikeRoll && g.dx <= kMummyStrikeX && g.dy <= kMummyStrikeY) {
            const bool down = LeaderIsDown();
            const bool coin = base::RandomDraw(2) == 0;
            // Over a fallen leader it stamps or drags one time in two each.
            if (down && coin) StartTechnique(slot, "waz2b");
            else StartTechnique(slot, down ? "waz3" : "waz1");
            ChooseTargetAndFace(slot);
        }
    }
    MonsterMotionStep(slot);
}

void CrabDemonAct(int slot) { SimpleEntry(slot, true, CrabDemonThink, NecromancerWalk); }

void CrabDemonThink(int slot) {
    if (FieldSubState < 1) RunRules(slot, ActionRoll(slot, true), kCrabDemonRules);
    MonsterMotionStep(slot);
}

void ArchDemonAct(int slot) {
    MonsterKnockSlide(slot);
    if (Actors[At(slot)].state <= 2) FaceLeader(slot);
    const int state = Actors[At(slot)].state;
    if (state == 1) ArchDemonThink(slot);
    else MonsterMotionStep(slot);
}

void ArchDemonThink(int slot) {
    if (FieldSubState < 1) {
        const int r = ActionRoll(slot, false);
        // The fire breath clears the mode value its projectile step reads.
        if (RunRules(slot, r, kArchDemonRules) && r == kArchDemonFireRoll) SpawnSpeedX[At(slot)] = 0;
    }
    MonsterMotionStep(slot);
}

}  // namespace game
