// The armed skeletons walk by their movement motions (as busy motions, so they never think while
// walking) and strike in distance windows; the small jellies only strike the leader when it is
// close; the big jelly also strikes the companion and has one more attack in the demon shrine.
#include "monsters/behaviours_lancers.h"

#include <string_view>

#include "base/random.h"
#include "field/screens.h"
#include "monsters/behaviour_frame.h"
#include "monsters/think_rules.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr BehaviourEntry SkeletonEntry(BehaviourProc think) {
    return {{FaceWhen::Calm}, {{{1, think}, {-1}, {5}, {43}}}, false};
}
constexpr BehaviourEntry JellyEntry(BehaviourProc think) {
    return {{FaceWhen::Always}, {{{1, think}, {-1}, {5}}}, false};
}

using RA = RuleAction;

constexpr ThinkRule kLancerRules[] = {
    // A second stance: the lancer stays idle and goes on thinking.
    {.rollLow = 5, .rollHigh = 5, .suffix = "kam2", .value = 1, .aim = false},
    {.rollLow = 0, .rollHigh = 1, .window = Far(200, 60), .action = RA::BusyReaction, .value = 3},
    {.rollLow = 0, .rollHigh = 1, .action = RA::BusyReaction, .value = 4, .otherwise = true},
    {.rollLow = 10, .rollHigh = 11, .window = Near(100, 25), .suffix = "waz1b"},
    {.rollLow = 10, .rollHigh = 11, .suffix = "waz1", .otherwise = true},
    {.rollLow = 20, .rollHigh = 21, .window = FarBoth(100, 50), .suffix = "waz2"},
    {.rollLow = 15, .rollHigh = 15, .window = Near(200, 90), .when = LevelAbove<20>, .suffix = "waz3"},
};

// Roll 10 of the soldier: one draw picks the cut.
void SoldierCut(ThinkContext& c) { c.started = StartTechnique(c.slot, base::RandomDraw(2) == 1 ? "waz1b" : "waz1"); }

// Only the far walk; near the leader rolls 0..2 only turn the soldier back to the leader.
constexpr ThinkRule kSoldierRules[] = {
    {.rollLow = 0, .rollHigh = 2, .window = Far(200, 60), .action = RA::BusyReaction, .value = 3},
    {.rollLow = 0, .rollHigh = 2, .action = RA::Aim, .aimLeader = true},
    {.rollLow = 10, .rollHigh = 10, .window = Inclusive(Near(160, 55)), .action = RA::Custom, .custom = SoldierCut},
    {.rollLow = 10, .rollHigh = 10, .action = RA::Aim, .otherwise = true},
    {.rollLow = 11, .rollHigh = 11, .window = Inclusive(Near(160, 65)), .when = LevelAbove<10>, .suffix = "waz2"},
    {.rollLow = 12, .rollHigh = 12, .window = Inclusive(Near(450, 70)), .when = LevelAbove<35>, .suffix = "waz3"},
};

// All five small jellies share the code "zjfh"; the sub-code picks the technique.
bool PoisonJelly(const ThinkContext& c) { return Actors[static_cast<size_t>(c.slot)].subCode == "zjfh"; }
bool IceJelly(const ThinkContext& c) { return Actors[static_cast<size_t>(c.slot)].subCode == "zjfj"; }
bool OtherJelly(const ThinkContext& c) { return !PoisonJelly(c) && !IceJelly(c); }
constexpr ThinkRule kJellyRules[] = {
    {.rollLow = 10, .rollHigh = 10, .window = Near(80, 50), .when = PoisonJelly, .suffix = "waz2", .aimLeader = true},
    {.rollLow = 10, .rollHigh = 10, .window = Near(80, 50), .when = IceJelly, .suffix = "waz3", .aimLeader = true},
    {.rollLow = 10, .rollHigh = 10, .window = Near(80, 50), .when = OtherJelly, .suffix = "waz1", .aimLeader = true},
};

constexpr ThinkTable kLancerThink{.rules = kLancerRules};
constexpr ThinkTable kSoldierThink{.rules = kSoldierRules};
constexpr ThinkTable kJellyThink{.rules = kJellyRules};

constexpr float kBigJellyReachX = 70;
constexpr float kBigJellyReachY = 35;
constexpr const char* kShrineArea = "魔神殿";

// One strike of the big jelly at the watched slot (1 the leader, 4 the companion).
void BigJellyStrike(int slot, int target, bool mayUseFifth) {
    ActorRecord& a = Actors[static_cast<size_t>(slot)];
    bool chosen = false;
    // Each draw is made whenever its test is reached, whatever the level.
    const bool fourth = base::RandomDraw(3) == 0;
    if (a.level > 35 && fourth && LoadBehaviourTechnique(slot, "waz4")) {
        a.state = 5;
        chosen = true;
    }
    if (mayUseFifth) {
        const bool fifth = base::RandomDraw(3) == 0;
        if (a.level > 20 && fifth && LoadBehaviourTechnique(slot, "waz5")) {
            a.state = 5;
            chosen = true;
        }
    }
    if (!chosen && LoadBehaviourTechnique(slot, a.subCode == "zjfb" ? "waz1" : "waz2")) a.state = 5;
    ActorTarget[static_cast<size_t>(slot)] = target;
}

void StrikeLeader(ThinkContext& c) { BigJellyStrike(c.slot, kLeaderSlot, true); }
void StrikeCompanion(ThinkContext& c) { BigJellyStrike(c.slot, kCompanionSlot, false); }
// A companion beside the big jelly, when nothing was started against the leader.
bool CompanionInReach(const ThinkContext& c) {
    const Gap mate = GapTo(c.slot, kCompanionSlot);
    return mate.dx < kBigJellyReachX && mate.dy < kBigJellyReachY && Actors[static_cast<size_t>(c.slot)].state < 5 &&
           CompanionKind > 0;
}
bool InShrine(const ThinkContext&) { return AreaName == kShrineArea; }

constexpr ThinkRule kBigJellyRules[] = {
    {.rollLow = kLowestRoll, .rollHigh = 1, .window = Near(kBigJellyReachX, kBigJellyReachY), .action = RA::Custom,
     .custom = StrikeLeader},
    {.rollLow = kLowestRoll, .rollHigh = 1, .when = CompanionInReach, .action = RA::Custom, .custom = StrikeCompanion},
    {.rollLow = 3, .rollHigh = 3, .window = Near(170, 75), .when = InShrine, .suffix = "waz3"},
};
// The big jelly rolls over its range even while enraged.
constexpr ThinkTable kBigJellyThink{.enragedRoll = false, .rules = kBigJellyRules};

}  // namespace

void SkullLancerAct(int slot) {
    static constexpr BehaviourEntry kEntry = SkeletonEntry(SkullLancerThink);
    RunBehaviourEntry(slot, kEntry);
}
void SkullSoldierAct(int slot) {
    static constexpr BehaviourEntry kEntry = SkeletonEntry(SkullSoldierThink);
    RunBehaviourEntry(slot, kEntry);
}
void JellyAct(int slot) {
    static constexpr BehaviourEntry kEntry = JellyEntry(JellyThink);
    RunBehaviourEntry(slot, kEntry);
}
void BigJellyAct(int slot) {
    static constexpr BehaviourEntry kEntry = JellyEntry(BigJellyThink);
    RunBehaviourEntry(slot, kEntry);
}

void SkullLancerThink(int slot) { RunThink(slot, kLancerThink); }
void SkullSoldierThink(int slot) { RunThink(slot, kSoldierThink); }
void JellyThink(int slot) { RunThink(slot, kJellyThink); }

void BigJellyThink(int slot) { RunThink(slot, kBigJellyThink); }

}  // namespace game
