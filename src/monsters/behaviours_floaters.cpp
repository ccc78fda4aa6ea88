#include "monsters/behaviours_floaters.h"

#include <cmath>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/effect_start.h"
#include "field/monster_movement.h"
#include "monsters/behaviour_frame.h"
#include "monsters/behaviours_statues.h"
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

// The thrown weapon speeds up by 3 percent a frame and leaves a trail above its path.
constexpr float kWeaponSpeedUp = 1.03f;
constexpr float kTrailAbove = 120;
constexpr int kTrailLayer = 2;
constexpr double kTrailMode = 1;

constexpr ThinkRule kSekhmetRules[] = {
    {.rollLow = 0, .rollHigh = 0, .when = OneIn<2>, .action = RuleAction::Walk, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .window = Near(350, 70), .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .window = Near(280, 120), .suffix = "waz2"},
};

// The cactus walks (its move "ido1" played as a walk) only above level 7 and strikes from any
// distance.
constexpr ThinkRule kCactusRules[] = {
    {.rollLow = 0, .rollHigh = 0, .window = Far(150, 70), .when = LevelAbove<7>, .suffix = "ido1", .value = 2,
     .aim = false},
    {.rollLow = 10, .rollHigh = 10, .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .suffix = "waz2"},
};

// Closed, the floater opens ("com1") on roll 1; open, it closes ("com2") on roll 1 one time in
// ten and strikes on roll 10.
constexpr ThinkRule kFloaterClosedRules[] = {
    {.rollLow = 1, .rollHigh = 1, .suffix = "com1", .value = 2, .aim = false},
};
constexpr ThinkRule kFloaterOpenRules[] = {
    {.rollLow = 1, .rollHigh = 1, .when = OneIn<10>, .suffix = "com2", .value = 1, .aim = false},
    {.rollLow = 10, .rollHigh = 10, .suffix = "waz1"},
};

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

void Close(ThinkContext& c) { Actors[At(c.slot)].defense = kFloaterClosedDefense; }
void Open(ThinkContext& c) { Actors[At(c.slot)].defense = kFloaterOpenDefense; }

constexpr ThinkTable kFloaterClosed{
    .enragedRoll = false, .rules = kFloaterClosedRules, .beforeRoll = FaceOnThink, .afterRoll = Close};
constexpr ThinkTable kFloaterOpen{.enragedRoll = false, .rules = kFloaterOpenRules, .afterRoll = Open};
constexpr ThinkTable kSekhmetThink{.enragedRoll = true, .rules = kSekhmetRules};
constexpr ThinkTable kCactusThink{.enragedRoll = false, .rules = kCactusRules};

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
    if (OffField(ActorX[s], ActorY[s])) Actors[s].state = 0;
    StartEffectAnimation(slot, "EFFseku1", ActorX[s], ActorY[s] - kTrailAbove, kTrailLayer, kTrailMode);
}

// The floater bobs between its slide and its handler, so its entry slides by itself.
constexpr BehaviourEntry kFloaterEntry{
    .facing = {FaceWhen::Never},
    .states = {{{1, FloaterThink}, {2, FloaterWalk}, {-1}, {5}, {43, FloaterEvade}}},
    .slide = false,
};
constexpr BehaviourEntry kSekhmetEntry{
    .facing = kFaceWhileFree,
    .states = {{{1, SekhmetThink}, {-1}, {5}, {2}, {43}}},
    .catchAll = true,
    .slide = false,
};
constexpr BehaviourEntry kWeaponEntry{
    .facing = {FaceWhen::Never},
    .states = {{{-1}, {5}, {2}, {43}}},
    .catchAll = true,
    .slide = false,
};
constexpr BehaviourEntry kCactusEntry{
    .facing = {FaceWhen::Never},
    .states = {{{1, CactusThink}, {2, CactusWalk}, {-1}, {5}, {43}}},
};

}  // namespace

void FloaterAct(int slot) {
    MonsterKnockSlide(slot);
    if (FieldSubState == 0) FloaterBob(slot);
    RunBehaviourEntry(slot, kFloaterEntry);
}

void FloaterThink(int slot) { RunThink(slot, kFloaterClosed); }

void FloaterWalk(int slot) { RunThink(slot, kFloaterOpen); }

void SekhmetAct(int slot) {
    const size_t s = At(slot);
    MonsterKnockSlide(slot);
    if (Actors[s].state > 0 && ActorZ[s] > kSekhmetLowest) {
        ActorZ[s] = kSekhmetLowest;
        ActorJumpZ[s] = 0;
    }
    RunBehaviourEntry(slot, kSekhmetEntry);
}

void SekhmetThink(int slot) { RunThink(slot, kSekhmetThink); }

void SekhmetWeaponAct(int slot) {
    MonsterKnockSlide(slot);
    if (FieldSubState == 0) WeaponFlight(slot);
    ActorRecord& a = Actors[At(slot)];
    // The weapon is thrown, never idle: its motion runs as a busy one from its first frame.
    if (a.state == 1) a.state = 5;
    RunBehaviourEntry(slot, kWeaponEntry);
}

void CactusAct(int slot) { RunBehaviourEntry(slot, kCactusEntry); }

void CactusThink(int slot) { RunThink(slot, kCactusThink); }

// The cactus walks as the dullahan does.
void CactusWalk(int slot) { DullahanWalk(slot); }

}  // namespace game
