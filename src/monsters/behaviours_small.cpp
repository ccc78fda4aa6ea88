#include "monsters/behaviours_small.h"

#include "base/numbers.h"
#include "base/random.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/ground.h"
#include "field/monster_movement.h"
#include "monsters/behaviour_standins.h"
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

// Thrown and cast objects are freed when they leave this band of the field.
bool OffField(float x, float y) { return x < 0 || y < 30 || x > 1024 || y > 500; }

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

constexpr Rule kKoboldRules[] = {
    {.low = 5, .high = 5, .win = Win::Beyond, .wx = 200, .wy = 100, .go = Go::Walk, .reaction = 3},
    {.low = 6, .high = 6, .win = Win::Beyond, .wx = 150, .wy = 60, .go = Go::Walk, .reaction = 4},
    {.low = 10, .high = 10, .win = Win::Within, .wx = 150, .wy = 60, .name = "waz1", .then = Then::Choose},
    {.low = 11, .high = 11, .win = Win::Within, .wx = 220, .wy = 120, .name = "waz2", .then = Then::Choose,
     .levelAbove = 15},
    {.low = 12, .high = 12, .win = Win::Within, .wx = 350, .wy = 60, .name = "waz3", .then = Then::Choose,
     .levelAbove = 25, .code = "zkob"},
};

constexpr Rule kSkullSnakeRules[] = {
    {.low = 5, .high = 5, .win = Win::Beyond, .wx = 200, .wy = 100, .go = Go::Walk, .reaction = 3},
    {.low = 6, .high = 6, .win = Win::Beyond, .wx = 140, .wy = 60, .go = Go::Walk, .reaction = 4},
    {.low = 10, .high = 10, .win = Win::Within, .wx = 150, .wy = 60, .name = "waz1", .then = Then::Choose},
    {.low = 11, .high = 11, .win = Win::Within, .wx = 140, .wy = 60, .name = "waz2", .then = Then::Choose,
     .levelAbove = 15},
};

// Only the plain bat (not a "zkom" sheet) strikes from its think.
constexpr Rule kBatRules[] = {
    {.low = 10, .high = 10, .win = Win::Within, .wx = 180, .wy = 80, .name = "waz1", .then = Then::Choose,
     .notSubCode = "zkom"},
};
constexpr int kBatFlightRolls = 3;   // rolls 0..2 start a flight when the leader is away
constexpr float kBatFlightX = 100;
constexpr float kBatFlightY = 60;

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
    static constexpr StateHandler kChain[] = {{-1, nullptr}, {5, nullptr}, {2, nullptr}, {43, nullptr}};
    RunStateChain(slot, kChain, true);
}

void KoboldAct(int slot) {
    MonsterKnockSlide(slot);
    FaceLeaderWhileFree(slot);
    static constexpr StateHandler kChain[] = {
        {1, KoboldThink}, {-1, nullptr}, {5, nullptr}, {2, KoboldWalk}, {43, nullptr},
    };
    RunStateChain(slot, kChain, false);
}

void KoboldThink(int slot) {
    if (FieldSubState < 1) RunRules(slot, ActionRoll(slot, true), kKoboldRules);
    MonsterMotionStep(slot);
}

void DriftingSpellAct(int slot) {
    if (FieldSubState == 0) SpellDrift(slot);
    MonsterKnockSlide(slot);
    ActorRecord& a = Actors[At(slot)];
    // The object lives for one motion: back at idle, its slot is freed (it still takes this
    // frame's step below).
    if (a.state == 1) a.state = 0;
    static constexpr StateHandler kChain[] = {{5, nullptr}, {2, nullptr}, {43, nullptr}};
    RunStateChain(slot, kChain, true);
}

void SkullSnakeAct(int slot) { SimpleEntry(slot, true, SkullSnakeThink, SkullSnakeWalk); }

void SkullSnakeThink(int slot) {
    if (FieldSubState < 1) RunRules(slot, ActionRoll(slot, false), kSkullSnakeRules);
    MonsterMotionStep(slot);
}

void BatAct(int slot) { SimpleEntry(slot, true, BatThink, BatWalk); }

void BatThink(int slot) {
    const size_t s = At(slot);
    ActorRecord& a = Actors[s];
    // The bomb beetle only hangs in its stance.
    if (FieldSubState < 1 && a.code != "zkomb") {
        const int r = ActionRoll(slot, true);
        const Gap g = GapTo(slot, kLeaderSlot);
        if (r < kBatFlightRolls && (g.dx > kBatFlightX || g.dy > kBatFlightY)) {
            SpawnSpeedX[s] = 0;
            SpawnSpeedY[s] = 0;
            a.state = 2;
        }
        RunRules(slot, r, kBatRules);
    }
    MonsterMotionStep(slot);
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
