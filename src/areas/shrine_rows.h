// areas/shrine_rows.h: the screens of a shrine floor written as rows of text, one row of the grid
// a string, the way the floor plans are drawn up:
//
//     "6: D e5; 7: R e5 p1; 8: LD e6"
//
// Each entry is a column, then its open exits (U up, L left, D down, R right; "-" none), special
// exit states as a side letter and a value (U4, L5, R4, L2 ...), the encounter code eN, the pit
// mask pN, a floor style word (ice, wet, deep) and "+" for a level bonus; "closed" is a screen
// with nothing open. Exits not named are 0.
#pragma once
#include <string_view>
#include <vector>

namespace game {

struct ShrineScreenRow {
    int x = 0;
    int up = 0, left = 0, down = 0, right = 0;
    int encounter = 0;
    int pits = 0;
    int style = 0;        // 0 plain, 1 ice, 2 wet, 3 deep
    bool bonus = false;
};

// Parses one row; a token it does not know is a GameError naming the row.
std::vector<ShrineScreenRow> ParseShrineRow(std::string_view row);

}  // namespace game
