// areas/demon_shrine_map.h: the demon shrine (map set 44, "魔神殿"): its monster kinds, its one
// floor of 15 x 20 rooms and corridors with six element zones, and the two screen templates with
// their spawn codes.
#pragma once
#include <array>

namespace game {

inline constexpr int kDemonShrineMaxX = 15;
inline constexpr int kDemonShrineMaxY = 20;

// The element code that a demon-shrine screen keeps in deepLine: -100 a random element for every
// monster, -100 - 10 x e the fixed element e (1..6).
inline constexpr int kDemonRandomElementLine = -100;
constexpr int DemonElementLine(int element) { return -100 - 10 * element; }

// Fills the shrine's kinds (skeletons, the lich, the dullahan, the element bosses and their
// escorts, the skull demon, the wraith, the travellers, the crystals and the digger; kinds 6 to
// 11 from the shared templates; kind 24 left as the reset made it) and scales kinds 1..30 by
// the difficulty.
void DemonShrineMonsterKinds();

// Builds the floor: saved state "MP44", the defaults, the element zones, one room or corridor
// per built screen, the fight and quiet screens, the escape items, save points and technique
// books, the first visit's rewards and the lowest monster level.
void DemonShrineBuildMap();

// A room of the screen being built (BuildScreenX, BuildScreenY) with its four doors (0 closed,
// 1 open), walls and front pieces; then the spawn table of the code.
void ShapeDemonShrineScreen(int up, int left, int down, int right, int spawnCode);
// A corridor open to the left and right, with three wall pictures chosen by the screen's place;
// then the spawn table of the code.
void ShapeDemonShrineCorridor(int spawnCode);
// The enemy counts and spawn table of a code of the screen being built. Code 40 (an element boss
// room) becomes the code of the screen's element (21, 23..27) in the caller's variable too; a
// code without a row writes nothing. Then four monsters at most right of column 6 on a screen of
// a code below 11 without a boss.
void SetDemonShrineSpawnTable(int& spawnCode);

// The element each zone 1..6 got at the last build (index 0 unused).
extern std::array<int, 7> DemonShrineZoneElements;

void ResetDemonShrineMapState();

}  // namespace game
