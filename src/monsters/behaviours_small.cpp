#include "monsters/behaviours_small.h"

#include "base/numbers.h"
#include "base/random.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/ground.h"
#include "field/monster_movement.h"
#include "monsters/behaviour_frame.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "monsters/think_rules.h"
#include "party/actors.h"
#include "shell/main_loop.h"

namespace game {

namespace {

size_t At(int slot) { return static_cast<size_t>(slot); }

// A whole-pixel step or probe point from a float: nearest, halves to even, kept in 16 bits.
int Pixels(float value) { return base::Clamp16(base::RoundHalfEven(value)); }

// The cactus ball falls by 0.5 a frame; from level 10 on it bounces off the floor.
constexpr float kBallGravity = 0.5f;
constexpr float kBallBounce = -3.0f;
constexpr int kBallBounceLevel = 10;

// Spell objects of this element speed up by their work values every frame.
constexpr int kAcceleratingElement = 5;

// The bats' steering per frame: the plain bat turns fast, the bomb kinds ("zkom" sheets) slowly.
constexpr float kBatSteer = 0.1f;
constexpr float kBombSteer = 0.01f;
constexpr int kBatFlightEnd = 200;
constexpr float kBatNearX = 80;
constexpr float kBatNearY = 25;

bool KoboldVeteran(const ThinkContext& c) {
    const ActorRecord& a = Actors[At(c.slot)];
    return a.level > 25 && a.code == "zkob";
}
constexpr ThinkRule kKoboldRules[] = {
    {.rollLow = 5, .rollHigh = 5, .window = Far(200, 100), .action = RuleAction::Walk, .value = 3},
    {.rollLow = 6, .rollHigh = 6, .window = Far(150, 60), .action = RuleAction::Walk, .value = 4},
    {.rollLow = 10, .rollHigh = 10, .window = Inclusive(Near(150, 60)), .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .window = Inclusive(Near(220, 120)), .when = LevelAbove<15>, .suffix = "waz2"},
    {.rollLow = 12, .rollHigh = 12, .window = Inclusive(Near(350, 60)), .when = KoboldVeteran, .suffix = "waz3"},
};
constexpr ThinkTable kKoboldThink{.enragedRoll = true, .rules = kKoboldRules};

constexpr ThinkRule kSkullSnakeRules[] = {
    {.rollLow = 5, .rollHigh = 5, .window = Far(200, 100), .action = RuleAction::Walk, .value = 3},
    {.rollLow = 6, .rollHigh = 6, .window = Far(140, 60), .action = RuleAction::Walk, .value = 4},
    {.rollLow = 10, .rollHigh = 10, .window = Inclusive(Near(150, 60)), .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .window = Inclusive(Near(140, 60)), .when = LevelAbove<15>, .suffix = "waz2"},
};
constexpr ThinkTable kSkullSnakeThink{.enragedRoll = false, .rules = kSkullSnakeRules};

// A bat takes off with no motion of its own (the stance keeps running) and steers in its walk.
void TakeOff(ThinkContext& c) {
    SpawnSpeedX[At(c.slot)] = 0;
    SpawnSpeedY[At(c.slot)] = 0;
    Actors[At(c.slot)].state = 2;
    c.started = true;
}
// Only the plain bat (not a "zkom" sheet) strikes from its think.
bool PlainBat(const ThinkContext& c) { return Actors[At(c.slot)].subCode != "zkom"; }
constexpr ThinkRule kBatRules[] = {
    {.rollLow = 0, .rollHigh = 2, .window = Far(100, 60), .action = RuleAction::Custom, .custom = TakeOff},
    {.rollLow = 10, .rollHigh = 10, .window = Inclusive(Near(180, 80)), .when = PlainBat, .suffix = "waz1"},
};
constexpr ThinkTable kBatThink{.enragedRoll = true, .rules = kBatRules};

constexpr BehaviourEntry kKoboldEntry{
    .facing = kFaceWhileFree,
    .states = {{{1, KoboldThink}, {-1}, {5}, {2, KoboldWalk}, {43}}},
};
constexpr BehaviourEntry kSkullSnakeEntry{
    .facing = kFaceWhileFree, .states = {{{1, SkullSnakeThink}, {2, SkullSnakeWalk}}}, .catchAll = true};
constexpr BehaviourEntry kBatEntry{.facing = kFaceWhileFree, .states = {{{1, BatThink}, {2, BatWalk}}}, .catchAll = true};
// Thrown and cast objects move before (or, for spells, after) their slide, so they slide by
// themselves.
constexpr BehaviourEntry kBallEntry{
    .facing = {FaceWhen::Never}, .states = {{{-1}, {5}, {2}, {43}}}, .catchAll = true, .slide = false};
constexpr BehaviourEntry kSpellEntry{
    .facing = {FaceWhen::Never}, .states = {{{5}, {2}, {43}}}, .catchAll = true, .slide = false};

void BallFlight(int slot) {
    const size_t s = At(slot);
    ActorRecord& a = Actors[s];
    ActorX[s] += SpawnSpeedX[s];
    ActorY[s] += SpawnSpeedY[s];
    ActorZ[s] += SpawnSpeedZ[s];
    SpawnSpeedZ[s] += kBallGravity;
    // The probe gets copies: its clamping must not move the ball.
    int px = Pixels(ActorX[s]);
    int py = Pixels(ActorY[s]);
    if (ProbeFloorAtPoint(px, py) == 0) {
        a.state = 0;
        AttackWindow[s] = 0;
    }
    if (OffField(ActorX[s], ActorY[s])) a.state = 0;
    if (ActorZ[s] > static_cast<float>(-FloorHeight[s])) {
        if (a.level >= kBallBounceLevel) SpawnSpeedZ[s] = kBallBounce;
        else a.state = 0;
    }
}

void SpellDrift(int slot) {
    const size_t s = At(slot);
    ActorX[s] += SpawnSpeedX[s];
    ActorY[s] += SpawnSpeedY[s];
    if (Actors[s].element == kAcceleratingElement) {
        SpawnSpeedX[s] += MonWorkA[s];
        SpawnSpeedY[s] += MonWorkB[s];
    }
}

// Moves `speed` a step toward `aim`, or away from it when already past.
void Steer(float& speed, float own, float aim, float step) { speed += own < aim ? step : -step; }

}  // namespace

void CactusBallAct(int slot) {
    MonsterKnockSlide(slot);
    if (FieldSubState == 0) BallFlight(slot);
    ActorRecord& a = Actors[At(slot)];
    // A ball never idles: at the end of its flight motion it starts it again, in this frame.
    if (a.state == 1) {
        a.state = 5;
        LoadActorTechnique(slot, a.code + "sta1");
    }
    RunBehaviourEntry(slot, kBallEntry);
}

void KoboldAct(int slot) { RunBehaviourEntry(slot, kKoboldEntry); }

void KoboldThink(int slot) { RunThink(slot, kKoboldThink); }

void DriftingSpellAct(int slot) {
    if (FieldSubState == 0) SpellDrift(slot);
    MonsterKnockSlide(slot);
    ActorRecord& a = Actors[At(slot)];
    // The object lives for one motion: back at idle, its slot is freed (it still takes this
    // frame's step).
    if (a.state == 1) a.state = 0;
    RunBehaviourEntry(slot, kSpellEntry);
}

void SkullSnakeAct(int slot) { RunBehaviourEntry(slot, kSkullSnakeEntry); }

void SkullSnakeThink(int slot) { RunThink(slot, kSkullSnakeThink); }

void BatAct(int slot) { RunBehaviourEntry(slot, kBatEntry); }

void BatThink(int slot) {
    // The bomb beetle only hangs in its stance.
    if (Actors[At(slot)].code == "zkomb") {
        MonsterMotionStep(slot);
        return;
    }
    RunThink(slot, kBatThink);
}

void BatWalk(int slot) {
    const size_t s = At(slot);
    ActorRecord& a = Actors[s];
    int w = base::RandomDraw(kBatFlightEnd);
    const Gap g = GapTo(slot, kLeaderSlot);
    if (g.dx < kBatNearX && g.dy < kBatNearY) w = 0;
    int dx = Pixels(SpawnSpeedX[s]);
    int dy = Pixels(SpawnSpeedY[s]);
    MoveEnemy(slot, dx, dy);
    // Unlimited speeds: a bat overshoots the leader and swings back.
    const float step = a.subCode == "zkom" ? kBombSteer : kBatSteer;
    Steer(SpawnSpeedX[s], ActorX[s], ActorX[kLeaderSlot], step);
    Steer(SpawnSpeedY[s], ActorY[s], ActorY[kLeaderSlot], step);
    if (w < 1) {
        a.state = 1;
        StartActorStance(slot);
    }
    MonsterMotionStep(slot);
}

}  // namespace game
