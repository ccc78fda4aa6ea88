/*
 * Advances whatever occupies a monster slot by one frame, with MonsterAct as the fixed sequence
 * and most other routines as its stages. The ground and hover rules mark a body airborne, gravity
 * then moves it, and the same flag decides whether it only slides and animates or runs the
 * behaviour looked up from its code. Events, paralysis and faint end the frame before open attacks
 * and hurt recovery. The stages pass results on through the per-slot arrays and the actor's state,
 * so their order matters. Rage begins in hurt recovery and wears off in later frames.
 */
#include "monsters/monster_life.h"

#include <exception>
#include <string_view>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/effect_images.h"
#include "combat/effect_start.h"
#include "combat/monster_attacks.h"
#include "combat/technique_cache.h"
#include "combat/technique_start.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "field/ground.h"
#include "field/monster_movement.h"
#include "field/screens.h"
#include "items/field_items.h"
#include "media/cursors.h"
#include "media/field_background.h"
#include "monsters/behaviour_helpers.h"
#include "monsters/behaviours_beasts.h"
#include "monsters/behaviours_casters.h"
#include "monsters/behaviours_dragons.h"
#include "monsters/behaviours_fliers.h"
#include "monsters/behaviours_floaters.h"
#include "monsters/behaviours_forest.h"
#include "monsters/behaviours_lancers.h"
#include "monsters/behaviours_skulls.h"
#include "monsters/behaviours_small.h"
#include "monsters/behaviours_statues.h"
#include "monsters/behaviours_wraiths.h"
#include "monsters/boss_behaviours.h"
#include "monsters/motion_step.h"
#include "party/actors.h"
#include "persist/config.h"
#include "shell/call_trace.h"
#include "shell/main_loop.h"

namespace game {

namespace {

// A body in this state may bounce on landing, and Gravity keeps it airborne until another step
// changes the state.
constexpr int kKnockedUpState = 41;

// Behaviours by code, first match wins; the codes of one row share the routine.
struct BehaviourRow {
    std::string_view code;
    BehaviourRoutine routine;
};
// Whole codes are compared, so "zsea" and "zseab" stay apart whatever their order in the table.
constexpr BehaviourRow kBehaviours[] = {
    {"zinu", DogDeerBehaviour},   {"zsik", DogDeerBehaviour},   {"znek", CatBehaviour},
    {"zhit", SheepBehaviour},     {"zbut", PigBehaviour},       {"ztyo", ButterflyBehaviour},
    {"zlic", LichBehaviour},      {"zant", AntAct},             {"zskp", SkullChimpAct},
    {"zjfh", JellyAct},           {"zskl", SkeletonAct},        {"zssl", SkullSoldierAct},
    {"zsea", HorseAct},           {"zseab", RedHorseAct},       {"zhip", HippogriffAct},
    {"zhar", HarpyAct},           {"zhel", HellhoundAct},       {"zgob", GoblinAct},
    {"zhop", HopperAct},          {"zsll", SkullLancerAct},     {"zlos", LostBodyAct},
    {"zjab", JaguarAct},          {"zsco", ScorpionTankAct},    {"zscc", ScorpionAct},
    {"zmos", MosquitoAct},        {"zbee", BeeAct},             {"zelk", ElkAct},
    {"zshe", RoamerAct},          {"zjfb", BigJellyAct},        {"zdem", SkullDemonBehaviour},
    {"zdea", ArchDemonAct},       {"zmin", MinotaurBehaviour},  {"ztou", OrbitSkullBehaviour},
    {"ztob", ExpiringObjectBehaviour},                          {"zwra", SkullWraithAct},
    {"zwrt", DriftingSpellAct},   {"zgri", GriffonAct},         {"zvge", UdjatAct},
    {"zwlp", LeaperAct},          {"zmil", MyrmecoleoAct},      {"zwyv", WyvernAct},
    {"zbis", SeaBishopAct},       {"zsks", SkullSpiderAct},     {"zbib", StatueAct},
    {"zwil", WispAct},            {"zdyu", DullahanAct},        {"zbea", FloaterAct},
    {"zsek", SekhmetAct},         {"zseb", SekhmetWeaponAct},   {"zsab", CactusAct},
    {"zsac", CactusBallAct},      {"zkob", KoboldAct},          {"zkoc", KoboldAct},
    {"zmum", MummyAct},           {"zmub", MummyAct},           {"zman", MantaAct},
    {"zgar", CrabDemonAct},       {"zhir", LeechSlimeAct},      {"zhli", NecromancerAct},
    {"zsne", SkullSnakeAct},      {"zeat", ManEaterAct},        {"zwog", WoodGoblinAct},
    {"zgre", GreenEyeAct},        {"zang", AnglerAct},          {"zangs", AnglerAntennaAct},
    {"zeab", ManEaterFlowerAct},  {"zkom", BatAct},             {"zkomb", BatAct},
    {"zzok", ShrineSpiritAct},    {"zzok-F", DriftingSpellAct}, {"zzok-E", DriftingSpellAct},
    {"zzok-W", DriftingSpellAct}, {"zzok-K", DriftingSpellAct}, {"zzok-T", DriftingSpellAct},
    {"zzok-L", DriftingSpellAct}, {"pefe", StepOnlyBehaviour},  {"pab", StepOnlyBehaviour},
    {"zval", VargasAct},
};

// Runs one step of a monster's frame; a failing step is skipped so that a faulty motion or a
// missing picture cannot stop the frame.
template <typename Step>
void Guarded(Step step) {
    // Only exceptions derived from std::exception are swallowed. Whatever the step wrote before it
    // threw stays written, and the following steps work with it.
    try {
        step();
    } catch (const std::exception&) {
    }
}

bool InPlay() { return FieldSubState == 0; }

void StepEffects(int slot, int phase) {
    const size_t s = static_cast<size_t>(slot);
    // Index 0 is not stepped here. Each effect has its own guard, so a failing one does not hold
    // up the rest.
    for (int i = 1; i < kEffectInstanceSlots; ++i) {
        if (EffectInstances[s][static_cast<size_t>(i)].phase == phase) {
            Guarded([&] { StepEffectAnimation(slot, i); });
        }
    }
}

// Walkers start to fall off ledges; hoverers keep their height above the floor.
void GroundAndHover(int slot) {
    const size_t s = static_cast<size_t>(slot);
    ActorRecord& a = Actors[s];
    const int h = a.hoverHeight;
    if (h == 0) {
        // A CheckGround result of 0 starts the fall, from speed 0. Because this runs ahead of
        // Gravity, the first pull follows in the same frame while in play.
        if (MonAirborne[s] == 0 && ActorJumpZ[s] == 0 && CheckGround(slot) == 0) {
            MonAirborne[s] = 1;
            MonFallSpeed[s] = 0;
            if (a.state >= 1 && a.state <= 4) StartActorStance(slot);
        }
        return;
    }
    if (h < 0) return;
    const int ground = CheckGround(slot);
    // A paralysed or fainted hoverer stops keeping its height and is left to gravity.
    if (StatusA[s] == 1 || StatusB[s] == 1) {
        if (ground == 0) MonAirborne[s] = 1;
        return;
    }
    const float z = ActorZ[s] + ActorJumpZ[s];
    // With floor height 0 and a hover height of 80 the level is -80. A body lower than that rises
    // by 4 a frame, one higher than -180 sinks by 4, and between the two it is left alone.
    const float level = static_cast<float>(-FloorHeight[s] - h);
    if (InPlay()) {
        if (KnockState[s] == 0 && a.state <= 2 && z > level) {
            ActorZ[s] -= 4;
            ActorJumpZ[s] = 0;
        }
        if (a.state <= 2 && z < level - 100) {
            ActorZ[s] += 4;
            ActorJumpZ[s] = 0;
        }
    }
    // The flag is rewritten on each frame that gets here, so a hoverer whose status has ended
    // stops falling and climbs back by the steps above.
    MonAirborne[s] = (KnockState[s] == 1.0 || a.state == kKnockedUpState) ? 1 : 0;
    if (a.state < 0) MonAirborne[s] = 0;
}

// A status ran out: the monster gets up once neither holds it.
void StatusCountdown(int slot, std::array<int, kBodySlots>& status, std::array<int, kBodySlots>& timer,
                     const std::array<int, kBodySlots>& other) {
    const size_t s = static_cast<size_t>(slot);
    // If both statuses run out in the same frame, the first call sees the other still set and
    // returns; the second call then gets the monster up, so the reaction starts once.
    if (status[s] != 1) return;
    --timer[s];
    if (timer[s] > 0) return;
    status[s] = 0;
    if (other[s] != 0) return;
    StartActorReaction(slot, 2);
    Actors[s].state = 5;
    ActorMoveMode[s] = 0;
}

// Rage: 120/121 (and any level of 3 or more) fall by 2 a frame back to 0 or 1.
void RageDecay(ActorRecord& a) {
    // The parity carries the level to return to: 120 falls to 6, then 4, and becomes 0, while 121
    // falls to 7, then 5, and becomes 1. Level 2 does not decay.
    if (a.armor < 3) return;
    a.armor -= 2;
    if (a.armor <= 5) a.armor = a.armor % 2 != 0 ? 1 : 0;
}

void Gravity(int slot) {
    const size_t s = static_cast<size_t>(slot);
    ActorRecord& a = Actors[s];
    if (MonAirborne[s] != 1) return;
    // Positive speed is downwards. A moveFactor of 0.5 gains 1 a frame instead of 0.5; as the
    // divisor it must not be zero.
    MonFallSpeed[s] += 0.5f / a.moveFactor;
    ActorZ[s] += MonFallSpeed[s];
    // Landing counts only while moving down, so a body thrown upwards is not caught by the floor
    // it is leaving.
    if (MonFallSpeed[s] <= 0 || CheckGround(slot) != 2) return;
    ActorZ[s] = static_cast<float>(-FloorHeight[s]);
    ActorJumpZ[s] = 0;
    ActorMoveMode[s] = 0;
    if (a.state == kKnockedUpState) {
        // Without a bounce the airborne flag stays set, so a living body keeps state 41 until
        // MonsterHurtRecovery returns it to state 1; the next landing then clears the flag.
        if (HitStun[s] <= 20 || a.hp <= 0 || a.moveFactor <= 0.3f) {
            MonFallSpeed[s] = 0;
            return;
        }
        // The rebound has half the landing speed: 14 gives -7 and bounces with an effect and a
        // quake, while 12 gives -6, which is too weak and becomes 0.
        MonFallSpeed[s] = -MonFallSpeed[s] / 2;
        if (MonFallSpeed[s] >= -6) {
            MonFallSpeed[s] = 0;
        } else {
            StartEffectAnimation(slot, "effsin1", ActorX[s], ActorY[s], 1, 1);
            QuakeFrames = 8;
        }
        return;
    }
    MonFallSpeed[s] = 0;
    MonAirborne[s] = 0;
    if (a.state >= 1 && a.state != 5) a.state = 1;
}

void RunBehaviour(int slot) {
    const ActorRecord& a = Actors[static_cast<size_t>(slot)];
    // The subCode is consulted only when the code has no row in the table.
    if (BehaviourRoutine routine = BehaviourForCode(a.code.c_str())) {
        routine(slot);
        return;
    }
    if (a.subCode == "pam" || a.subCode == "cry" || a.subCode == "nik") ScriptedCharacterBehaviour(slot);
}

}  // namespace

BehaviourRoutine BehaviourForCode(const char* code) {
    // The code must be a null-terminated string, since the view measures its length from it.
    const std::string_view key(code);
    for (const BehaviourRow& row : kBehaviours) {
        if (row.code == key) return row.routine;
    }
    return nullptr;
}

void MonsterAct(int slot) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    const size_t s = static_cast<size_t>(slot);
    ActorRecord& a = Actors[s];
    if (a.code == "non") return;
    TraceCall("MonsterAct", slot);
    // MonsterPitDeath sets state -1 and refuses states below 1, so the hit points are taken once
    // although the body may stay below this depth for many frames.
    if (AreaName == "炎神殿" && ActorZ[s] > 200) MonsterPitDeath(slot);

    // Effects of phase 2 step before the body moves and those of phase 3 after it. A new early
    // return below must step phase 3 as well.
    StepEffects(slot, 2);
    if (a.state == kFieldItemState) {
        Guarded([&] { UpdateFieldItem(slot); });
        StepEffects(slot, 3);
        return;
    }
    Guarded([&] { GroundAndHover(slot); });
    if (InPlay()) {
        Guarded([&] {
            StatusCountdown(slot, StatusA, StatusATimer, StatusB);
            StatusCountdown(slot, StatusB, StatusBTimer, StatusA);
        });
        RageDecay(a);
        Guarded([&] { Gravity(slot); });
    }
    // HitStun and AttackWindow are not counted down on this path, so they go on from where they
    // stood.
    if (EventRunning == 1 || StatusA[s] == 1 || StatusB[s] == 1) {
        Guarded([&] { MonsterKnockSlide(slot); });
        Guarded([&] { MonsterMotionStep(slot); });
        StepEffects(slot, 3);
        return;
    }
    // The window is lowered before the checks and read again between them. A window of 3 gives
    // three frames of the first check but only two of the companion check, unless a check changes
    // it.
    if (AttackWindow[s] >= 1) {
        --AttackWindow[s];
        Guarded([&] { HitCheckMonsterAttack(slot); });
        if (AttackWindow[s] >= 1) Guarded([&] { HitCheckMonsterOnCompanion(slot); });
    }
    if (HitStun[s] >= 1) Guarded([&] { MonsterHurtRecovery(slot); });
    // An airborne body does not run its behaviour, so it starts nothing of its own until it has
    // landed.
    if (MonAirborne[s] != 0) {
        Guarded([&] { MonsterKnockSlide(slot); });
        Guarded([&] { MonsterMotionStep(slot); });
    } else {
        Guarded([&] { RunBehaviour(slot); });
    }
    StepEffects(slot, 3);
}

void MonsterPitDeath(int slot) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    const size_t s = static_cast<size_t>(slot);
    ActorRecord& a = Actors[s];
    // A hoverer is spared unless it has been knocked.
    if (a.hoverHeight != 0 && KnockState[s] == 0) return;
    if (a.state < 1) return;
    a.hp -= 25;
    // The state turns to dying whatever hit points remain, so a monster with 60 is felled with 35
    // left.
    a.state = -1;
    LoadActorTechnique(slot, a.code + "sin2");
    ActorMoveMode[s] = 0;
    StatusA[s] = 0;
    StatusB[s] = 0;
    a.expValue = 0;
    a.pointsValue = 0;
}

void MonsterKnockSlide(int slot) {
    if (slot < 0 || slot > kLastMonsterSlot || FreezeFlag == 1 || FieldSubState != 0) return;
    const size_t s = static_cast<size_t>(slot);
    // The speed loses 0.5 a frame and the distance is rounded half to even: from 3 the moves are
    // 3, 2, 2, 2, 1 and 0.
    double& speed = KnockSpeedX[s];
    if (speed > 0) {
        const float before = ActorX[s];
        int dx = base::RoundHalfEven(speed);
        int dy = 0;
        MoveEnemy(slot, dx, dy);
        speed -= 0.5;
        if (speed <= 0) speed = 0;
        // An unchanged X means the slide was blocked. At speed 6 it drops to 5.5 and turns into
        // -2.75, and the branch below already moves the body back by 3 in the same call.
        if (ActorX[s] == before || ActorX[s] > 1024) speed *= -0.5;
    }
    if (speed < 0) {
        const float before = ActorX[s];
        int dx = base::RoundHalfEven(speed);
        int dy = 0;
        MoveEnemy(slot, dx, dy);
        speed += 0.5;
        if (speed >= 0) speed = 0;
        if (ActorX[s] == before || ActorX[s] < 0) speed *= -0.5;
    }
}

void MonsterHurtRecovery(int slot) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot || FreezeFlag == 1 || FieldSubState != 0) return;
    const size_t s = static_cast<size_t>(slot);
    ActorRecord& a = Actors[s];
    --HitStun[s];
    if (HitStun[s] > 0 || a.state < 1) return;
    // A body still above the floor gets five more frames of stun, so it is not put on its feet in
    // mid-air.
    if (ActorZ[s] + ActorJumpZ[s] < static_cast<float>(-FloorHeight[s]) && MonAirborne[s] != 0) {
        HitStun[s] = 5;
        return;
    }
    LastHitName[s].clear();
    KnockState[s] = 0;
    if (StatusA[s] == 0 && StatusB[s] == 0 && a.state != 5) {
        StartActorStance(slot);
        a.state = 1;
        ActorMoveMode[s] = 0;
        // The draw's range is 8 at Difficulty 0 and 4 at Difficulty 2, so rage grows likelier;
        // Difficulty must stay below 4 to keep the range positive. Adding 120 to level 0 or 1
        // keeps the parity that RageDecay restores.
        if (base::RandomDraw(8 - 2 * Difficulty) == 0) {
            if (a.armor == 0 || a.armor == 1) {
                a.armor += 120;
                Invulnerable[s] = 25;
            }
        }
        if (a.armor == 2) Invulnerable[s] = 60;
    }
    if (a.code == "zseab") {
        MonWorkA[s] = ActorX[s];
        MonWorkB[s] = ActorY[s];
        SpawnSpeedX[s] = 0;
    } else if (a.code == "zharp") {
        const int frame = a.frame;
        if (frame >= 0 && frame < kTechniqueSteps) {
            SpawnSpeedY[s] = static_cast<float>(200 + ActionFrames[s][static_cast<size_t>(frame)].operand6);
        }
    }
    // Reached only when the stun has really ended, not when it was extended in the air.
    RecordBestCombo(slot);
}

// Nothing to clear: the behaviour table is constant, and the changing state used here belongs to
// the shared arrays.
void ResetMonsterLifeState() {}

}  // namespace game
