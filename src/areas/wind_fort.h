// areas/wind_fort.h: the wind fort "風の砦", map set 32: 19 x 10 screens of corridors, halls,
// bridges over the lower level and courtyards down on it, between the two wings of the wind
// shrine's first floor and the south-west forest. The entry points the field engine calls
// (FortMonsterKinds, FortBuildMap, FortEventCheck, FortSpawnActors) are declared in
// areas/dungeons.h.
#pragma once
#include <span>

#include "story/scene_rows.h"

namespace game {

inline constexpr int kFortColumns = 19, kFortRows = 10;

// One screen of the fort's grid: its layout, exits (up, left, down, right), corners (top-left,
// top-right, bottom-left, bottom-right; 0 a walled corner is drawn), the broken bridge's gap, and
// the furnishing (left feature, right feature, encounter table; table 0: not furnished).
enum class FortLayout { Corridor, Hall, Bridge, BrokenBridge, Courtyard };
struct FortCell {
    int x = 0, y = 0;
    FortLayout layout = FortLayout::Corridor;
    int up = 0, left = 0, down = 0, right = 0;
    int topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;
    int gap = 0;
    int leftFeature = 0, rightFeature = 0, table = 0;

    constexpr FortCell Furnish(int l, int r, int t) const {
        FortCell c = *this;
        c.leftFeature = l;
        c.rightFeature = r;
        c.table = t;
        return c;
    }
};

// The 136 screens in build order: row by row, left to right.
std::span<const FortCell> FortGrid();

// The layouts, on the screen (BuildScreenX, BuildScreenY). Exit codes 0 wall, 1 open, 2 area
// exit; the hall also takes 3 and 4 on its left and right (a stair down to the lower level, 3
// with a landing between low rails) and stores them as 1. The top wall's two variants follow the
// parity of CurrentScreenX + CurrentScreenY (the screen the party is on while the set is built).
void FortLayoutCorridor(int up, int left, int down, int right);
void FortLayoutHall(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                    int bottomRight);
void FortLayoutBridge(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                      int bottomRight);
// gap 1..5: where the walkway is broken; any other value leaves it whole and draws no gap props.
void FortLayoutBrokenBridge(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                            int bottomRight, int gap);
void FortLayoutCourtyard(int up, int left, int down, int right, int topLeft, int topRight, int bottomLeft,
                         int bottomRight);
// Pillars or crates on the left and right (features 1..4, 0 none) and encounter table 1..11;
// screens of columns 1..5 also get the level bonus 10.
void FortFurnishScreen(int leftFeature, int rightFeature, int table);

// The approach on (19,7): アリーチェ and アルフ meet the party before the wind quest. Sets story
// flag 19 once its lines are queued.
void FortSceneApproach();
const SceneTables& FortApproachTables();

}  // namespace game
