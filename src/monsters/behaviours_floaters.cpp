#include "monsters/behaviours_floaters.h"

#include <cmath>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/effect_start.h"
#include "field/monster_movement.h"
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

// The floater's bob: the phase grows by pi/182 a frame, so one cycle of 2 x phase takes 182
// frames, and wraps after two cycles (both constants as the phase has always used them).
constexpr float kBobStep = 3.14159f / 182;
constexpr float kBobWrap = 6.28318f;

// The sekhmet never sinks more than this below height 0 while it lives.
constexpr float kSekhmetLowest = 30;

// The thrown weapon speeds up by 3 percent a frame and leaves the field at these bounds.
constexpr float kWeaponSpeedUp = 1.03f;
struct FieldBand {
    float left;
    float top;
    float right;
    float bottom;
};
constexpr FieldBand kFlightBand{0, 30, 1024, 500};
constexpr float kTrailAbove = 120;
constexpr int kTrailLayer = 2;
constexpr double kTrailMode = 1;

bool Outside(const FieldBand& band, float x, float y) {
    return x < band.left || y < band.top || x > band.right || y > band.bottom;
}

constexpr Rule kSekhmetRules[] = {
    {.low = 0, .high = 0, .go = Go::Walk, .reaction = 3, .coin = 2},
    {.low = 10, .high = 10, .win = Win::Inside, .wx = 350, .wy = 70, .name = "waz1", .then = Then::Choose},
    {.low = 11, .high = 11, .win = Win::Inside, .wx = 280, .wy = 120, .name = "waz2", .then = Then::Choose},
};

// The cactus walks only above level 7 and strikes from any distance.
constexpr Rule kCactusRules[] = {
    {.low = 0, .high = 0, .win = Win::Beyond, .wx = 150, .wy = 70, .go = Go::Move, .name = "ido1", .levelAbove = 7},
    {.low = 10, .high = 10, .name = "waz1", .then = Then::Choose},
    {.low = 11, .high = 11, .name = "waz2", .then = Then::Choose},
};

// The dullahan's walk, which the cactus shares: the random end one time in 100 and the near stop.
constexpr int kCactusWalkEnd = 100;
constexpr float kCactusNearX = 150;
constexpr float kCactusNearY = 70;

void FloaterBob(int slot) {
    const size_t s = At(slot);
    float phase = SpawnSpeedX[s] + kBobStep;
    if (phase >= kBobWrap) phase = 0;
    SpawnSpeedX[s] = phase;
    int dx = base::Clamp16(base::RoundHalfEven(std::sin(2.0 * phase)));
    int dy = 0;
    MoveEnemy(slot, dx, dy);
    ActorZ[s] += static_cast<float>(std::cos(2.0 * phase));
}

// An evading floater opens up and walks.
void FloaterEvade(int slot) {
    Actors[At(slot)].state = 2;
    FloaterWalk(slot);
}

void WeaponFlight(int slot) {
    const size_t s = At(slot);
    ActorX[s] += SpawnSpeedX[s];
    SpawnSpeedX[s] *= kWeaponSpeedUp;
    ActorY[s] += SpawnSpeedY[s];
    SpawnSpeedY[s] *= kWeaponSpeedUp;
    if (Outside(kFlightBand, ActorX[s], ActorY[s])) Actors[s].state = 0;
    StartEffectAnimation(slot, "EFFseku1", ActorX[s], ActorY[s] - kTrailAbove, kTrailLayer, kTrailMode);
}

}  // namespace

void FloaterAct(int slot) {
    MonsterKnockSlide(slot);
    if (FieldSubState == 0) FloaterBob(slot);
    static constexpr StateHandler kChain[] = {
        {1, FloaterThink}, {2, FloaterWalk}, {-1, nullptr}, {5, nullptr}, {43, FloaterEvade},
    };
    RunStateChain(slot, kChain, false);
}

void FloaterThink(int slot) {
    if (FieldSubState < 1) {
        FaceLeader(slot);
        const int r = ActionRoll(slot, false);
        Actors[At(slot)].defense = kFloaterClosedDefense;
        if (r == 1 && StartTechnique(slot, "com1")) Actors[At(slot)].state = 2;
    }
    MonsterMotionStep(slot);
}

void FloaterWalk(int slot) {
    if (FieldSubState < 1) {
        const int r = ActionRoll(slot, false);
        Actors[At(slot)].defense = kFloaterOpenDefense;
        if (r == 1 && base::RandomDraw(10) == 0 && StartTechnique(slot, "com2")) Actors[At(slot)].state = 1;
        if (r == 10 && StartTechnique(slot, "waz1")) ChooseTargetAndFace(slot);
    }
    MonsterMotionStep(slot);
}

void SekhmetAct(int slot) {
    const size_t s = At(slot);
    MonsterKnockSlide(slot);
    ActorRecord& a = Actors[s];
    if (a.state > 0 && ActorZ[s] > kSekhmetLowest) {
        ActorZ[s] = kSekhmetLowest;
        ActorJumpZ[s] = 0;
    }
    FaceLeaderWhileFree(slot);
    static constexpr StateHandler kChain[] = {
        {1, SekhmetThink}, {-1, nullptr}, {5, nullptr}, {2, nullptr}, {43, nullptr},
    };
    RunStateChain(slot, kChain, true);
}

void SekhmetThink(int slot) {
    if (FieldSubState < 1) RunRules(slot, ActionRoll(slot, true), kSekhmetRules);
    MonsterMotionStep(slot);
}

void SekhmetWeaponAct(int slot) {
    MonsterKnockSlide(slot);
    if (FieldSubState == 0) WeaponFlight(slot);
    ActorRecord& a = Actors[At(slot)];
    // The weapon is thrown, never idle: its motion runs as a busy one from its first frame.
    if (a.state == 1) a.state = 5;
    static constexpr StateHandler kChain[] = {{-1, nullptr}, {5, nullptr}, {2, nullptr}, {43, nullptr}};
    RunStateChain(slot, kChain, true);
}

void CactusAct(int slot) {
    MonsterKnockSlide(slot);
    static constexpr StateHandler kChain[] = {
        {1, CactusThink}, {2, CactusWalk}, {-1, nullptr}, {5, nullptr}, {43, nullptr},
    };
    RunStateChain(slot, kChain, false);
}

void CactusThink(int slot) {
    if (FieldSubState < 1) RunRules(slot, ActionRoll(slot, false), kCactusRules);
    MonsterMotionStep(slot);
}

void CactusWalk(int slot) {
    if (FieldSubState < 1) {
        FaceLeader(slot);
        const int w = base::RandomDraw(kCactusWalkEnd);
        if (w == 0 || ActorMoveMode[At(slot)] < 1) EndWalk(slot);
        const Gap g = GapTo(slot, kLeaderSlot);
        if (g.dx < kCactusNearX && g.dy < kCactusNearY) EndWalk(slot);
    }
    MonsterMotionStep(slot);
}

}  // namespace game
