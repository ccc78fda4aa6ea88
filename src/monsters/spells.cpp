/*
 * Turns a cast, shot or throw into monsters in the monster slots: it picks slots, calls
 * MonsterSpawn with a fixed kind, then writes position, speeds, hit points or rewards over what
 * the spawn gave. The order matters, since the spawn supplies the stats being overridden, and
 * aiming and facing read positions already stored. CastElementalSpell picks a spell by element and
 * then adds a boss's reinforcements; the other casting functions spawn on their own. They share
 * the actor arrays, indexed by slot, and OrbitPattern, which keeps the pattern of the latest orb
 * cast.
 */
#include "monsters/spells.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/numbers.h"
#include "base/random.h"
#include "field/screens.h"
#include "media/cursors.h"
#include "monsters/spawning.h"
#include "party/actors.h"

namespace game {

int OrbitPattern = 0;

namespace {

// Radians per degree: GetAngleDegrees answers in degrees, while std::cos and std::sin take
// radians.
constexpr double kDegree = 0.01745329251994;
constexpr int kBossSlot = 5;
// Searches that begin here leave slot 5 to the boss, even when it is free.
constexpr int kFirstObjectSlot = 6;
constexpr std::string_view kWindAreaPrefix = "風";

size_t At(int slot) { return static_cast<size_t>(slot); }
int R(int n) { return base::RandomDraw(n); }
float F(double v) { return static_cast<float>(v); }

// The slot the caster aims at (1 the leader, 4 the companion); the leader when it names no actor.
int TargetOf(int caster) {
    const int t = ActorTarget[At(caster)];
    return IsActorSlot(t) ? t : kLeaderSlot;
}

// The lowest free slot wins. 0 can stand for "none" because the searches begin at slot 6, so
// callers test for it before indexing.
int FirstFreeSlot(int from) {
    for (int slot = from; slot <= kLastMonsterSlot; ++slot) {
        if (Actors[At(slot)].state == 0) return slot;
    }
    return 0;
}

// The state is tested just before each call, so the callback may fill its slot without disturbing
// the walk; with no free slot it does not run.
template <typename Each>
void ForEachFreeSlot(int from, Each each) {
    for (int slot = from; slot <= kLastMonsterSlot; ++slot) {
        if (Actors[At(slot)].state == 0) each(slot);
    }
}

// Speeds of slot i aimed from (qx, qy) at (px, py) with speed v.
void Aim(int i, double px, double py, double qx, double qy, double v) {
    // The angle carries only the direction, so the speed is v at any distance: 0 degrees and v = 5
    // give (5, 0).
    const double a = GetAngleDegrees(px - qx, py - qy);
    SpawnSpeedX[At(i)] = F(std::cos(a * kDegree) * v);
    SpawnSpeedY[At(i)] = F(std::sin(a * kDegree) * v);
}

void StandStill(int i) {
    SpawnSpeedX[At(i)] = 0;
    SpawnSpeedY[At(i)] = 0;
}

// Needs the position written first: x 950 becomes 900 and y 120 becomes 170.
void ClampToField(int i) {
    ActorX[At(i)] = std::clamp(ActorX[At(i)], 100.0f, 900.0f);
    ActorY[At(i)] = std::clamp(ActorY[At(i)], 170.0f, 400.0f);
}

// Facing of i: 0 when `watched` stands right of `from`.
void FaceFrom(int i, int watched, int from) {
    // Equal x gives 1. Where `from` is i itself, its position must already be set.
    Actors[At(i)].facing = ActorX[At(watched)] > ActorX[At(from)] ? 0 : 1;
}

void NoReward(int i) {
    Actors[At(i)].expValue = 0;
    Actors[At(i)].pointsValue = 0;
}

// Angles here are radians. Up to five objects step 1.25 each, 6.25 in all, just short of a full
// turn of about 6.28, so they ring the caster. An occupied slot uses up no step.
void SpellFire(int c) {
    double radius = R(150) + 50;
    double angle = R(12) / 10.0;
    ForEachFreeSlot(kFirstObjectSlot, [&](int i) {
        MonsterSpawn(i, kSpellKind);
        NoReward(i);
        Invulnerable[At(i)] = 55;
        angle += 1.25;
        ActorX[At(i)] = F(ActorX[At(c)] + std::sin(angle) * radius);
        // Dividing by 1.5 flattens the ring: radius 150 reaches 150 in x but only 100 in y.
        ActorY[At(i)] = F(ActorY[At(c)] - std::cos(angle) * radius / 1.5);
        ActorZ[At(i)] = 0;
        FaceFrom(i, kLeaderSlot, c);
        if (R(2) == 0) {
            const int v = R(5) + 2;
            const int t = TargetOf(c);
            // The line runs from the caster, not from the object, so the aimed objects of one cast
            // fly parallel, at separately drawn speeds.
            Aim(i, ActorX[At(t)], ActorY[At(t)], ActorX[At(c)], ActorY[At(c)], v);
            radius = v;   // the objects after an aimed one sit on an ellipse of its speed
        } else {
            StandStill(i);
        }
    });
}

void SpellEarth(int c) {
    // No speed is written in this spell, so each object keeps what its slot holds after the spawn.
    ForEachFreeSlot(kFirstObjectSlot, [&](int i) {
        MonsterSpawn(i, kSpellKind);
        NoReward(i);
        Invulnerable[At(i)] = 55;
        ActorX[At(i)] = F(R(300) + ActorX[At(c)] - 150);
        ActorY[At(i)] = F(R(200) + ActorY[At(c)] - 100);
        ActorZ[At(i)] = 0;
        ClampToField(i);
    });
}

void SpellWaterWind(int c) {
    const int i = FirstFreeSlot(kFirstObjectSlot);
    if (i == 0) return;
    MonsterSpawn(i, kSpellKind);
    // The distance goes in steps of 20 towards the side the caster faces: a draw of 7 gives 140,
    // or -140 with facing 1.
    int off = R(20) * 20;
    if (Actors[At(c)].facing == 1) off = -off;
    ActorX[At(i)] = ActorX[At(c)] + static_cast<float>(off);
    ActorY[At(i)] = ActorY[At(c)] + static_cast<float>((R(18) - 9) * 10);
    ActorZ[At(i)] = 0;
    const int t = TargetOf(c);
    // The area name, not the caster's element, chooses between a moving object and a standing one.
    // Aim starts at the object's own place, so the position has to be stored before this.
    if (AreaName.starts_with(kWindAreaPrefix)) {
        Aim(i, ActorX[At(t)], ActorY[At(t)], ActorX[At(i)], ActorY[At(i)], R(3) + 1);
        Invulnerable[At(i)] = 5;
        FaceFrom(i, t, i);
    } else {
        StandStill(i);
        Invulnerable[At(i)] = 55;
        FaceFrom(i, t, c);
    }
    Actors[At(i)].hp = 1;
    NoReward(i);
}

void SpellStars(int c) {
    const int t = TargetOf(c);
    for (int i = kFirstObjectSlot; i <= kLastMonsterSlot; ++i) {
        MonsterSpawn(i, kSpellKind);
        NoReward(i);
        Invulnerable[At(i)] = 55;
        ActorX[At(i)] = ActorX[At(c)];
        ActorY[At(i)] = ActorY[At(c)];
        ActorZ[At(i)] = 0;
        // Five directions 72 degrees apart: slot 6 gets 72 - 90 = -18 degrees, slot 10 gets 270.
        const double a = 72.0 * (i - 5);
        const int v = R(3) + 1;
        SpawnSpeedX[At(i)] = F(std::cos((a - 90) * kDegree) * v);
        SpawnSpeedY[At(i)] = F(std::sin((a - 90) * kDegree) * v);
        // A second vector, of length 0.25, points from the start to the target and goes into the
        // work fields, apart from the starting speed.
        const double b = GetAngleDegrees(ActorX[At(t)] - ActorX[At(i)], ActorY[At(t)] - ActorY[At(i)]);
        MonWorkA[At(i)] = F(std::cos(b * kDegree) * 0.25);
        MonWorkB[At(i)] = F(std::sin(b * kDegree) * 0.25);
        FaceFrom(i, t, i);
    }
}

void SpellOrbs(int c) {
    // Drawn once per cast and held in a global, so all orbs of the cast share one pattern.
    OrbitPattern = R(2);
    const double radius = R(100);
    double angle = 0;
    for (int i = kFirstObjectSlot; i <= kLastMonsterSlot; ++i) {
        if (Actors[At(i)].state == 0) {
            MonsterSpawn(i, kOrbKind);
            if (OrbitPattern == 0) {
                angle += 1.25;
                // For the circle the speed fields hold other things: X the orb's angle in radians,
                // 1.25 for the first, and Y a fixed 130 whatever start radius was drawn.
                SpawnSpeedX[At(i)] = F(angle);
                SpawnSpeedY[At(i)] = 130;
                ActorX[At(i)] = F(ActorX[At(c)] + std::sin(angle) * radius);
                ActorY[At(i)] = F(ActorY[At(c)] - std::cos(angle) * radius / 1.5);
            } else {
                SpawnSpeedX[At(i)] = F(R(6) + 2);
                SpawnSpeedY[At(i)] = F(R(6) + 2);
                SpawnSpeedZ[At(i)] = 0;
                ActorX[At(i)] = ActorX[At(c)];
                ActorY[At(i)] = ActorY[At(c)];
            }
            ActorZ[At(i)] = 0;
            Actors[At(i)].hp = 1;
            Invulnerable[At(i)] = 55;
        }
        // This stands outside the free-slot test: occupants already in 6..10 get fresh speeds for
        // the figure too, and new orbs have theirs drawn again.
        if (OrbitPattern == 1) {
            SpawnSpeedX[At(i)] = F(R(6) + 2);
            SpawnSpeedY[At(i)] = F(R(6) + 2);
        }
        Actors[At(i)].expValue = 2;
        Actors[At(i)].pointsValue = 2;
    }
}

void ValReinforcements(int c) {
    int free = 0;
    const int lowest = FirstFreeSlot(kFirstObjectSlot);
    for (int i = kFirstObjectSlot; i <= kLastMonsterSlot; ++i) {
        if (Actors[At(i)].state == 0) ++free;
    }
    auto arrive = [&](int i, int around) {
        Invulnerable[At(i)] = 65;
        ActorX[At(i)] = F(R(300) + ActorX[At(around)] - 150);
        ActorY[At(i)] = F(R(200) + ActorY[At(around)] - 100);
        ActorZ[At(i)] = -320;
        ClampToField(i);
        FaceFrom(i, kLeaderSlot, c);
    };
    // Five free slots bring a full wave around the boss at a quarter of the hit points (100
    // becomes 25); otherwise a single, tougher one comes near the leader (120 becomes 100).
    if (free == kLastMonsterSlot - kFirstObjectSlot + 1) {
        for (int i = kFirstObjectSlot; i <= kLastMonsterSlot; ++i) {
            MonsterSpawn(i, kValReinforcementKind);
            // Halves go to the even number: 10 / 4 = 2.5 gives 2.
            Actors[At(i)].hp = base::RoundHalfEven(Actors[At(i)].hp / 4.0);
            arrive(i, kBossSlot);
        }
    } else if (lowest != 0) {
        // With no slot free the reinforcement is skipped rather than put where no pass runs it.
        MonsterSpawn(lowest, kValReinforcementKind);
        Actors[At(lowest)].hp = base::RoundHalfEven(Actors[At(lowest)].hp / 1.2);
        arrive(lowest, kLeaderSlot);
    }
}

void DeaReinforcement(int c) {
    const int i = FirstFreeSlot(kFirstObjectSlot);
    if (i == 0) return;
    MonsterSpawn(i, kDeaSummonKind);
    // The caster's own SpawnSpeedX serves as a mode: 0 starts the summon near the leader with a
    // speed towards the target, another value places it without speed.
    if (SpawnSpeedX[At(c)] == 0) {
        ActorX[At(i)] = F(R(300) + ActorX[kLeaderSlot] - 150);
        ActorY[At(i)] = F(R(200) + ActorY[kLeaderSlot] - 100);
        const int t = TargetOf(c);
        Aim(i, ActorX[At(t)], ActorY[At(t)], ActorX[At(i)], ActorY[At(i)], 5);
        ActorZ[At(i)] = -340;
    } else {
        // With the caster left of the leader x counts up from the boss, otherwise down from the
        // leader: boss at 300 and a draw of 100 give 400, and so do leader at 500 and a draw of
        // 100.
        ActorX[At(i)] = ActorX[At(c)] < ActorX[kLeaderSlot] ? F(ActorX[kBossSlot] + R(240))
                                                             : F(ActorX[kLeaderSlot] - R(240));
        ActorY[At(i)] = ActorY[At(c)] < ActorY[kLeaderSlot] ? F(ActorY[kBossSlot] + R(180))
                                                             : F(ActorY[kLeaderSlot] - R(180));
        StandStill(i);
    }
    NoReward(i);
    Invulnerable[At(i)] = 65;
    ClampToField(i);
    FaceFrom(i, kLeaderSlot, c);
}

}  // namespace

void CastElementalSpell(int caster) {
    // Checked before the slot is used as an index into the actor arrays.
    if (!IsBodySlot(caster)) return;
    switch (Actors[At(caster)].element) {
    case 1: SpellFire(caster); break;
    case 2:
    case 3: SpellWaterWind(caster); break;
    case 4: SpellEarth(caster); break;
    case 5: SpellStars(caster); break;
    case 6: SpellOrbs(caster); break;
    default: break;
    }
    // Slot 5 decides, whoever casts. The spell has already run, so reinforcements get only the
    // slots it left: a fire spell that filled every free one leaves none for them.
    const std::string& boss = Actors[kBossSlot].code;
    if (boss == "zval") ValReinforcements(caster);
    else if (boss == "zdea") DeaReinforcement(caster);
}

void FireShotAtLeader(int caster) {
    if (!IsBodySlot(caster)) return;
    const int i = FirstFreeSlot(kFirstObjectSlot);
    if (i == 0) return;
    MonsterSpawn(i, kShotKind);
    ActorX[At(i)] = ActorX[At(caster)];
    ActorY[At(i)] = ActorY[At(caster)];
    ActorZ[At(i)] = 0;
    // The direction is taken once, from the leader's place at this moment, even if the caster's
    // own target is someone else.
    Aim(i, ActorX[kLeaderSlot], ActorY[kLeaderSlot], ActorX[At(caster)], ActorY[At(caster)], 5);
    Actors[At(i)].hp = 1;
    Invulnerable[At(i)] = 12;
    FaceFrom(i, kLeaderSlot, caster);
}

void ScatterFragments(int caster) {
    if (!IsBodySlot(caster)) return;
    ForEachFreeSlot(kFirstMonsterSlot, [&](int i) {
        MonsterSpawn(i, kFragmentKind);
        ActorX[At(i)] = ActorX[At(caster)];
        ActorY[At(i)] = ActorY[At(caster)];
        ActorZ[At(i)] = ActorZ[At(caster)];
        SpawnSpeedX[At(i)] = F(R(14) - 7);
        SpawnSpeedY[At(i)] = F(R(10) - 5);
        // Draws of 7 and 5 cancel both speeds; the fragment would not leave the caster sideways,
        // so it gets 10 in x.
        if (SpawnSpeedX[At(i)] == 0 && SpawnSpeedY[At(i)] == 0) SpawnSpeedX[At(i)] = 10;
        SpawnSpeedZ[At(i)] = F(R(15) - 20);
        Actors[At(i)].hp = 1;
        Actors[At(i)].expValue = 1;
        Actors[At(i)].pointsValue = 0;
        FaceFrom(i, kLeaderSlot, caster);
    });
}

void PlaceShotNearCaster(int caster) {
    if (!IsBodySlot(caster)) return;
    const int i = FirstFreeSlot(kFirstObjectSlot);
    if (i == 0) return;
    ActorRecord& c = Actors[At(caster)];
    // The mode is read from slot 5 even when another slot casts.
    if (SpawnSpeedX[kBossSlot] != 0) {
        MonsterSpawn(i, kPlacedShotKind);
        const int off = R(120) + 30;
        ActorY[At(i)] = F(R(120) + ActorY[At(caster)] - 60);
        ActorZ[At(i)] = 0;
        if (ActorX[At(caster)] > ActorX[kLeaderSlot]) ActorX[At(i)] = ActorX[At(caster)] - static_cast<float>(off);
        Actors[At(i)].hp = 1;
        Actors[At(i)].expValue = 1;
        Actors[At(i)].pointsValue = 0;
        Invulnerable[At(i)] = 30;
        Actors[At(i)].facing = c.facing;
        StandStill(i);
    } else {
        MonsterSpawn(i, kPlacedObjectKind);
        ActorX[At(i)] = F(R(300) + ActorX[At(caster)] - 150);
        ActorY[At(i)] = F(R(200) + ActorY[At(caster)] - 100);
        ActorZ[At(i)] = 0;
        ClampToField(i);
        StandStill(i);
        Invulnerable[At(i)] = 35;
        FaceFrom(i, TargetOf(caster), caster);
        NoReward(i);
        Actors[At(i)].hp = 1;
    }
}

void ThrowOrDropProjectiles(int caster) {
    if (!IsBodySlot(caster)) return;
    const size_t c = At(caster);
    const std::string& code = Actors[c].code;
    if (code == "zmil" || code == "zeat") {
        const int i = FirstFreeSlot(kFirstObjectSlot);
        if (i == 0) return;
        const bool mil = code == "zmil";
        MonsterSpawn(i, kThrownKind);
        // "zmil" throws the way it faces, "zeat" towards the leader's side. The same flag sets the
        // offset and the sign of the push, so both must agree.
        const bool right = mil ? Actors[c].facing == 0 : ActorX[c] < ActorX[kLeaderSlot];
        const int push = R(10) + (mil ? 13 : 10);
        ActorX[At(i)] = right ? ActorX[c] + 50 : ActorX[c] - 50;
        KnockSpeedX[At(i)] = right ? push : -push;
        ActorY[At(i)] = mil ? ActorY[c] : ActorY[c] - 10;
        ActorZ[At(i)] = ActorZ[c] - 60;
        // The negative start value sends the object up before it falls: a draw of 3 gives -7 for
        // "zmil" and -13 for "zeat".
        MonFallSpeed[At(i)] = F(-(R(6) + (mil ? 4 : 10)));
        MonAirborne[At(i)] = 1;
        Actors[At(i)].hp = mil ? 1 : 250;
        Actors[At(i)].expValue = mil ? 1 : 2;
        Invulnerable[At(i)] = 30;
        Invulnerable[c] = 20;
        if (mil) Actors[At(i)].facing = Actors[c].facing;
        return;
    }
    // A draw other than 0 puts one orb 80 ahead of the caster; 0 falls through to the rain below.
    if (R(4) != 0) {
        const int i = FirstFreeSlot(kFirstObjectSlot);
        if (i == 0) return;
        MonsterSpawn(i, kOrbKind);
        ActorX[At(i)] = Actors[c].facing == 0 ? ActorX[c] + 80 : ActorX[c] - 80;
        ActorY[At(i)] = ActorY[c];
        ActorZ[At(i)] = ActorZ[c];
        Actors[At(i)].hp = 1;
        Actors[At(i)].expValue = 1;
        Invulnerable[At(i)] = 60;
        FaceFrom(i, kLeaderSlot, caster);
        return;
    }
    // The rain ignores the caster's place, and its search begins at slot 5, so that slot is used
    // too when free.
    ForEachFreeSlot(kFirstMonsterSlot, [&](int i) {
        MonsterSpawn(i, kOrbKind);
        ActorX[At(i)] = F(R(600) + 200);
        ActorY[At(i)] = F(R(300) + 100);
        ActorZ[At(i)] = -500;
        Actors[At(i)].hp = 1;
        Actors[At(i)].expValue = 1;
        Invulnerable[At(i)] = 60;
    });
}

void ResetSpellsState() { OrbitPattern = 0; }

}  // namespace game
