#include "monsters/behaviours_forest.h"

#include "base/random.h"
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

// The man-eater bites on rolls 0..7: a leader close by on the ground, or one jumping over it.
constexpr int kBiteRolls = 8;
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
constexpr int kCallRoll = 10;
constexpr const char* kCallArea = "闇の間";

constexpr Rule kManEaterFlowerRules[] = {
    {.low = 10, .high = 10, .win = Win::Within, .wx = 220, .wy = 50, .name = "waz1"},
};

// The wood goblin's roll 11 is told in its think; these are its plain rules.
constexpr Rule kWoodGoblinRules[] = {
    {.low = 10, .high = 10, .win = Win::AtLeast, .wx = 150, .wy = 50, .name = "aho1"},
    {.low = 12, .high = 12, .win = Win::Within, .wx = 150, .wy = 40, .name = "waz1", .then = Then::Choose,
     .fromCompanion = true},
    {.low = 5, .high = 5, .win = Win::Beyond, .wx = 150, .wy = 60, .go = Go::Walk, .reaction = 3},
};
constexpr int kWoodGoblinMixRoll = 11;
struct Window {
    float wx;
    float wy;
};
constexpr Window kWoodGoblinDownWindow{120, 40};
constexpr Window kWoodGoblinCloseWindow{160, 40};
constexpr Window kWoodGoblinFarWindow{300, 90};

constexpr Rule kGreenEyeRules[] = {
    {.low = 12, .high = 12, .win = Win::Within, .wx = 400, .wy = 50, .name = "waz1", .then = Then::Choose},
    {.low = 13, .high = 13, .win = Win::Within, .wx = 400, .wy = 50, .name = "waz2", .then = Then::Choose},
    {.low = 5, .high = 5, .win = Win::Beyond, .wx = 180, .wy = 60, .go = Go::Walk, .reaction = 3},
};
constexpr int kGreenEyeWalkRoll = 5;

// The angler's first close attack of its life is its counter "cou2", marked in SpawnSpeedX.
constexpr int kAnglerCloseRoll = 12;
constexpr Window kAnglerCloseWindow{90, 40};
constexpr Rule kAnglerRules[] = {
    {.low = 13, .high = 13, .win = Win::Within, .wx = 200, .wy = 50, .name = "waz2", .then = Then::Choose},
    {.low = 5, .high = 5, .win = Win::Beyond, .wx = 150, .wy = 60, .go = Go::Walk, .reaction = 3},
};

constexpr Rule kLeechSlimeRules[] = {
    {.low = 10, .high = 10, .win = Win::Within, .wx = 100, .wy = 40, .name = "waz1", .then = Then::Choose},
    {.low = 5, .high = 5, .win = Win::Beyond, .wx = 300, .wy = 120, .go = Go::Walk, .reaction = 3},
};
constexpr int kLeechCreepRoll = 6;

bool Within(Gap g, Window w) { return g.dx <= w.wx && g.dy <= w.wy; }

bool FreeSlotForCall() {
    for (int s = kFirstMonsterSlot + 1; s <= kLastMonsterSlot; ++s) {
        if (Actors[At(s)].state == 0) return true;
    }
    return false;
}

void ManEaterBite(int slot) {
    const Gap g = GapTo(slot, kLeaderSlot);
    bool bite = false;
    for (const BiteWindow& w : kBiteWindows) {
        if (g.dx <= w.wx && g.dy <= w.wy && (w.leaderBelow == 0 || ActorZ[kLeaderSlot] < w.leaderBelow)) bite = true;
    }
    if (!bite) return;
    if (Actors[kLeaderSlot].hp >= 1) {
        StartTechnique(slot, "waz2");
        return;
    }
    // A leader with no hit points left gets the finishing bite two times in three.
    StartTechnique(slot, base::RandomDraw(3) == 0 ? "waz2" : "waz2S");
}

void WoodGoblinMix(int slot) {
    const Gap g = GapTo(slot, kLeaderSlot);
    ActorRecord& a = Actors[At(slot)];
    if (Within(g, kWoodGoblinDownWindow) && LeaderKnockedOrFelled()) StartTechnique(slot, "waz3");
    if (a.state < 5 && Within(g, kWoodGoblinCloseWindow)) {
        StartTechnique(slot, base::RandomDraw(3) == 0 ? "waz1" : "waz2");
    }
    if (a.state < 5 && Within(g, kWoodGoblinFarWindow)) StartTechnique(slot, "waz1b");
    ChooseTargetAndFace(slot);
}

}  // namespace

void ManEaterAct(int slot) { SimpleEntry(slot, false, ManEaterThink, nullptr); }

void ManEaterThink(int slot) {
    if (FieldSubState < 1) {
        const int r = ActionRoll(slot, true);
        if (r < kBiteRolls) ManEaterBite(slot);
        if (r == kCallRoll && base::RandomDraw(3) == 0 && AreaName == kCallArea && FreeSlotForCall()) {
            StartTechnique(slot, "wazS");
        }
    }
    MonsterMotionStep(slot);
}

void ManEaterFlowerAct(int slot) { SimpleEntry(slot, false, ManEaterFlowerThink, nullptr); }

void ManEaterFlowerThink(int slot) {
    if (FieldSubState < 1) RunRules(slot, ActionRoll(slot, true), kManEaterFlowerRules);
    MonsterMotionStep(slot);
}

void WoodGoblinAct(int slot) { SimpleEntry(slot, true, WoodGoblinThink, WoodGoblinWalk); }

void WoodGoblinThink(int slot) {
    if (FieldSubState < 1) {
        const int r = ActionRoll(slot, true);
        if (r == kWoodGoblinMixRoll) WoodGoblinMix(slot);
        RunRules(slot, r, kWoodGoblinRules);
    }
    MonsterMotionStep(slot);
}

void GreenEyeAct(int slot) { SimpleEntry(slot, true, GreenEyeThink, GreenEyeWalk); }

void GreenEyeThink(int slot) {
    if (FieldSubState < 1) {
        const int r = ActionRoll(slot, true);
        if (r == kGreenEyeWalkRoll) ActorTarget[At(slot)] = kLeaderSlot;
        RunRules(slot, r, kGreenEyeRules);
    }
    MonsterMotionStep(slot);
}

void AnglerAntennaAct(int slot) {
    MonsterKnockSlide(slot);
    MonsterMotionStep(slot);
}

void AnglerAct(int slot) { SimpleEntry(slot, true, AnglerThink, WoodGoblinWalk); }

void AnglerThink(int slot) {
    const size_t s = At(slot);
    if (FieldSubState < 1) {
        const int r = ActionRoll(slot, true);
        if (r == kAnglerCloseRoll && Within(GapTo(slot, kLeaderSlot), kAnglerCloseWindow)) {
            // The target is chosen before the attack is loaded (a technique that cannot be loaded
            // leaves the angler idle).
            ChooseTargetAndFace(slot);
            if (SpawnSpeedX[s] == 0) {
                StartTechnique(slot, "cou2");
                SpawnSpeedX[s] = 1.0f;
            } else {
                StartTechnique(slot, "waz1");
            }
        }
        RunRules(slot, r, kAnglerRules);
    }
    MonsterMotionStep(slot);
}

void LeechSlimeAct(int slot) { SimpleEntry(slot, true, LeechSlimeThink, LeechSlimeWalk); }

void LeechSlimeThink(int slot) {
    if (FieldSubState < 1) {
        const int r = ActionRoll(slot, true);
        RunRules(slot, r, kLeechSlimeRules);
        if (r == kLeechCreepRoll) {
            // Exactly as the slime has always tested it: any leader more than 50 away across
            // starts the creep, and a nearer one only inside 300 by 120 and more than 30 deep.
            const Gap g = GapTo(slot, kLeaderSlot);
            if (g.dx > 50 || (g.dy > 30 && g.dx < 300 && g.dy < 120)) StartWalk(slot, 4);
        }
    }
    MonsterMotionStep(slot);
}

}  // namespace game
