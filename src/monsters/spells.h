// monsters/spells.h: spells, missiles, fragments, thrown objects and orbiting orbs. Each is a
// monster spawned from a fixed kind of the area's kind table and given its position, speeds and
// a few overrides here; its kind's behaviour then flies it and ends it.
#pragma once

namespace game {

// Kinds of the area's table these steps spawn.
inline constexpr int kFragmentKind = 11;
inline constexpr int kThrownKind = 15;
inline constexpr int kShotKind = 21;
inline constexpr int kPlacedShotKind = 22;
inline constexpr int kValReinforcementKind = 23;
inline constexpr int kOrbKind = 24;
inline constexpr int kDeaSummonKind = 32;
inline constexpr int kPlacedObjectKind = 34;
inline constexpr int kSpellKind = 35;

// How the element-6 orbs move around slot 5: 0 a circle, 1 a figure. Kept until the next cast.
extern int OrbitPattern;

// The spell of the caster's element 1..6 (nothing for 0 or another value), then the
// reinforcements of a "zval" or "zdea" boss in slot 5.
void CastElementalSpell(int caster);
// One shot from the caster straight at the leader.
void FireShotAtLeader(int caster);
// Fragments burst from the caster into every free slot 5..10.
void ScatterFragments(int caster);
// An object placed near the caster; how, by the boss's mode value in slot 5's SpawnSpeedX.
void PlaceShotNearCaster(int caster);
// "zmil" and "zeat" throw an object in an arc; others throw one ahead or let objects rain.
void ThrowOrDropProjectiles(int caster);

void ResetSpellsState();

}  // namespace game
