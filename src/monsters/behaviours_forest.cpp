#include "monsters/behaviours_forest.h"

#include "base/random.h"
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

// The man-eater bites a leader close by on the ground, or one jumping over it.
struct BiteWindow {
    float wx;
    float wy;
    float leaderBelow;   // the leader's ActorZ must be below this (0: any height)
};
constexpr BiteWindow kBiteWindows[] = {
    {88, 40, -50},
    {30, 20, 0},
};
// Only in the dark hall, and while a slot 6..10 is free, it calls more of its kind.
constexpr const char* kCallArea = "闇の間";

struct Window2 {
    float wx;
    float wy;
};
constexpr Window2 kWoodGoblinDownWindow{120, 40};
constexpr Window2 kWoodGoblinCloseWindow{160, 40};
constexpr Window2 kWoodGoblinFarWindow{300, 90};

bool Within(Gap g, Window2 w) { return g.dx <= w.wx && g.dy <= w.wy; }

bool FreeSlotForCall() {
    for (int s = kFirstMonsterSlot + 1; s <= kLastMonsterSlot; ++s) {
        if (Actors[At(s)].state == 0) return true;
    }
    return false;
}

void ManEaterBite(ThinkContext& c) {
    const Gap g = GapTo(c.slot, kLeaderSlot);
    bool bite = false;
    for (const BiteWindow& w : kBiteWindows) {
        if (g.dx <= w.wx && g.dy <= w.wy && (w.leaderBelow == 0 || ActorZ[kLeaderSlot] < w.leaderBelow)) bite = true;
    }
    if (!bite) return;
    // A leader with no hit points left gets the finishing bite two times in three.
    const bool finishing = Actors[kLeaderSlot].hp < 1 && base::RandomDraw(3) != 0;
    c.started = StartTechnique(c.slot, finishing ? "waz2S" : "waz2", 5, false);
}

bool CallsMore(const ThinkContext&) { return base::RandomDraw(3) == 0 && AreaName == kCallArea && FreeSlotForCall(); }

constexpr ThinkRule kManEaterRules[] = {
    {.rollLow = 0, .rollHigh = 7, .action = RuleAction::Custom, .custom = ManEaterBite},
    {.rollLow = 10, .rollHigh = 10, .when = CallsMore, .suffix = "wazS", .aim = false},
};
constexpr ThinkRule kManEaterFlowerRules[] = {
    {.rollLow = 10, .rollHigh = 10, .window = Inclusive(Near(220, 50)), .suffix = "waz1", .aim = false},
};

// Roll 11 of the wood goblin: a stamp on a downed leader, else a close blow, else its long
// thrust; it turns to its target whether or not it struck.
void WoodGoblinMix(ThinkContext& c) {
    const int slot = c.slot;
    const Gap g = GapTo(slot, kLeaderSlot);
    const ActorRecord& a = Actors[At(slot)];
    if (Within(g, kWoodGoblinDownWindow) && LeaderKnockedOrFelled()) StartTechnique(slot, "waz3", 5, false);
    if (a.state < 5 && Within(g, kWoodGoblinCloseWindow)) {
        StartTechnique(slot, base::RandomDraw(3) == 0 ? "waz1" : "waz2", 5, false);
    }
    if (a.state < 5 && Within(g, kWoodGoblinFarWindow)) StartTechnique(slot, "waz1b", 5, false);
    c.started = a.state == 5;
    ChooseTargetAndFace(slot);
}
constexpr ThinkRule kWoodGoblinRules[] = {
    {.rollLow = 10, .rollHigh = 10, .window = Inclusive(Far(150, 50)), .suffix = "aho1", .aim = false},
    {.rollLow = 11, .rollHigh = 11, .action = RuleAction::Custom, .custom = WoodGoblinMix},
    {.rollLow = 12, .rollHigh = 12, .when = CompanionWithin<150, 40>, .suffix = "waz1"},
    {.rollLow = 5, .rollHigh = 5, .window = Far(150, 60), .action = RuleAction::Walk, .value = 3},
};

void AimAtLeader(ThinkContext& c) { ActorTarget[At(c.slot)] = kLeaderSlot; }
constexpr ThinkRule kGreenEyeRules[] = {
    {.rollLow = 12, .rollHigh = 12, .window = Inclusive(Near(400, 50)), .suffix = "waz1"},
    {.rollLow = 13, .rollHigh = 13, .window = Inclusive(Near(400, 50)), .suffix = "waz2"},
    {.rollLow = 5, .rollHigh = 5, .action = RuleAction::Custom, .custom = AimAtLeader},
    {.rollLow = 5, .rollHigh = 5, .window = Far(180, 60), .action = RuleAction::Walk, .value = 3},
};

// The angler's first close attack of its life is its counter "cou2", marked in SpawnSpeedX; the
// target is chosen before the attack is loaded.
void AnglerClose(ThinkContext& c) {
    const size_t s = At(c.slot);
    ChooseTargetAndFace(c.slot);
    if (SpawnSpeedX[s] == 0) {
        c.started = StartTechnique(c.slot, "cou2", 5, false);
        SpawnSpeedX[s] = 1.0f;
    } else {
        c.started = StartTechnique(c.slot, "waz1", 5, false);
    }
}
constexpr ThinkRule kAnglerRules[] = {
    {.rollLow = 12, .rollHigh = 12, .window = Inclusive(Near(90, 40)), .action = RuleAction::Custom,
     .custom = AnglerClose},
    {.rollLow = 13, .rollHigh = 13, .window = Inclusive(Near(200, 50)), .suffix = "waz2"},
    {.rollLow = 5, .rollHigh = 5, .window = Far(150, 60), .action = RuleAction::Walk, .value = 3},
};

// Exactly as the slime has always tested it: any leader more than 50 away across starts the
// creep, a nearer one only when more than 30 deep and inside 300 by 120.
bool LeechCreeps(const ThinkContext& c) {
    const Gap g = GapTo(c.slot, kLeaderSlot);
    return g.dx > 50 || (g.dy > 30 && g.dx < 300 && g.dy < 120);
}
constexpr ThinkRule kLeechSlimeRules[] = {
    {.rollLow = 10, .rollHigh = 10, .window = Inclusive(Near(100, 40)), .suffix = "waz1"},
    {.rollLow = 5, .rollHigh = 5, .window = Far(300, 120), .action = RuleAction::Walk, .value = 3},
    {.rollLow = 6, .rollHigh = 6, .when = LeechCreeps, .action = RuleAction::Walk, .value = 4},
};

constexpr ThinkTable kManEaterThink{.rules = kManEaterRules};
constexpr ThinkTable kManEaterFlowerThink{.rules = kManEaterFlowerRules};
constexpr ThinkTable kWoodGoblinThink{.rules = kWoodGoblinRules};
constexpr ThinkTable kGreenEyeThink{.rules = kGreenEyeRules};
constexpr ThinkTable kAnglerThink{.rules = kAnglerRules};
constexpr ThinkTable kLeechSlimeThink{.rules = kLeechSlimeRules};

constexpr BehaviourEntry kManEaterEntry{.facing = {FaceWhen::Never}, .states = {{{1, ManEaterThink}}}, .catchAll = true};
constexpr BehaviourEntry kManEaterFlowerEntry{
    .facing = {FaceWhen::Never}, .states = {{{1, ManEaterFlowerThink}}}, .catchAll = true};
constexpr BehaviourEntry kWoodGoblinEntry{
    .facing = kFaceWhileFree, .states = {{{1, WoodGoblinThink}, {2, WoodGoblinWalk}}}, .catchAll = true};
constexpr BehaviourEntry kGreenEyeEntry{
    .facing = kFaceWhileFree, .states = {{{1, GreenEyeThink}, {2, GreenEyeWalk}}}, .catchAll = true};
// The antenna only plays the motions it is given.
constexpr BehaviourEntry kAnglerAntennaEntry{.facing = {FaceWhen::Never}, .catchAll = true};
constexpr BehaviourEntry kAnglerEntry{
    .facing = kFaceWhileFree, .states = {{{1, AnglerThink}, {2, WoodGoblinWalk}}}, .catchAll = true};
constexpr BehaviourEntry kLeechSlimeEntry{
    .facing = kFaceWhileFree, .states = {{{1, LeechSlimeThink}, {2, LeechSlimeWalk}}}, .catchAll = true};

}  // namespace

void ManEaterAct(int slot) { RunBehaviourEntry(slot, kManEaterEntry); }
void ManEaterThink(int slot) { RunThink(slot, kManEaterThink); }
void ManEaterFlowerAct(int slot) { RunBehaviourEntry(slot, kManEaterFlowerEntry); }
void ManEaterFlowerThink(int slot) { RunThink(slot, kManEaterFlowerThink); }
void WoodGoblinAct(int slot) { RunBehaviourEntry(slot, kWoodGoblinEntry); }
void WoodGoblinThink(int slot) { RunThink(slot, kWoodGoblinThink); }
void GreenEyeAct(int slot) { RunBehaviourEntry(slot, kGreenEyeEntry); }
void GreenEyeThink(int slot) { RunThink(slot, kGreenEyeThink); }
void AnglerAntennaAct(int slot) { RunBehaviourEntry(slot, kAnglerAntennaEntry); }
void AnglerAct(int slot) { RunBehaviourEntry(slot, kAnglerEntry); }
void AnglerThink(int slot) { RunThink(slot, kAnglerThink); }
void LeechSlimeAct(int slot) { RunBehaviourEntry(slot, kLeechSlimeEntry); }
void LeechSlimeThink(int slot) { RunThink(slot, kLeechSlimeThink); }

}  // namespace game
