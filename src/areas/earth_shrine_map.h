// areas/earth_shrine_map.h: the earth shrine's three floors (map sets 17, 18, 19: "地神殿",
// "地神殿2", "地神殿3"): their monster kinds, their builders, and the shaper that turns a screen's
// exits, encounter code and pits into its hall.
#pragma once

namespace game {

// Fills the kinds of the three floors (skeletons, liches, jellies, myrmecoleos, the hippogriff,
// the necromancer, the door, the altar, the travellers, the crystals, the digger) and scales
// kinds 1..35 by the difficulty.
void EarthShrineMonsterKinds();

// The floor builders: saved state "MP17" / "MP18" / "MP19", the defaults, one shaped hall per
// screen (with a level bonus of 10 on some), the floor's special screens and, on the first
// build, the lowest monster level and the floor's items.
void EarthShrineBuildFloor1();
void EarthShrineBuildFloor2();
void EarthShrineBuildFloor3();

// The hall of the screen being built (BuildScreenX, BuildScreenY). Exits: 0 wall, 1 open;
// up 4 the sealed door, up 5 a hole, left or right 4 stairs up, 5 stairs down. Pit mask: 4 left,
// 2 middle, 1 right.
void EarthShrineShapeScreen(int up, int left, int down, int right, int encounter, int pits);
// The enemy counts and spawn table of encounter code 0..10 or 15..18 (others change nothing),
// then the one-in-a-hundred rare monster on a screen without a boss kind.
void EarthShrineSetEncounter(int encounter);

}  // namespace game
