// field/area_exits.h: every passage from one area (map set) to another that the leader walks
// through (stairs, doors, cave mouths, forest edges): the table of passages by area and screen,
// and the routine that saves the running game and takes one.
#pragma once
#include <array>
#include <climits>
#include <string_view>

namespace game {

// A column of the table that keeps the value the caller left.
inline constexpr int kKeep = INT_MIN;

// Who leaves the old screen and enters the new one: the caller (the edge step does both), the
// row itself, or the row itself followed by restocking the demon shrine.
enum class ExitEntry { kCaller, kSelf, kSelfRestock };

// One row per exit: where it is, which map set it builds, where the leader lands.
struct AreaExit {
    std::string_view area;
    int sx, sy;          // the screen the row applies on
    int toSet;           // map set passed to BuildMapSet
    int toX, toY;        // new current screen; kKeep keeps both
    int x, depth;        // the leader's new ActorX, ActorY; kKeep keeps it
    int height;          // the leader's new ActorZ; kKeep keeps it
    ExitEntry entry;
};

inline constexpr ExitEntry kCaller = ExitEntry::kCaller;
inline constexpr ExitEntry kSelf = ExitEntry::kSelf;
inline constexpr ExitEntry kSelfRestock = ExitEntry::kSelfRestock;

// Rows in the order they are tried; the rows of one area are tried top to bottom and the first
// whose screen matches fires. 魔法の森 has no exit of its own.
inline constexpr std::array<AreaExit, 91> kAreaExits = {{
    //  area         sx  sy  set    to x  to y      x  depth height  entry            target
    {"キャンプ",   1,  1,   2,      7,     7,  kKeep,   280, kKeep,  kCaller     },  // 北西の森
    {"キャンプ",   5,  1,   3,      1,     7,  kKeep,   280, kKeep,  kCaller     },  // 北東の森
    {"キャンプ",   1,  5,   4,      7,     1,  kKeep,   280, kKeep,  kCaller     },  // 南西の森
    {"キャンプ",   5,  5,   5,      1,     2,  kKeep,   280, kKeep,  kCaller     },  // 南東の森
    {"北東の森",   1,  7,   1,      5,     1,  kKeep,   280, kKeep,  kCaller     },  // キャンプ
    {"北東の森",  10,  1,   8,      1,    10,    100,   280, kKeep,  kCaller     },  // 坑道
    {"北東の森",  10,  8,   9,      1,     1,    100,   280, kKeep,  kCaller     },  // 坑道2
    {"北西の森",   7,  7,   1,      1,     1,  kKeep,   280, kKeep,  kCaller     },  // キャンプ
    {"北西の森",   1,  1,  10,      7,     9,    512, kKeep, kKeep,  kCaller     },  // 海岸
    {"南西の森",   7,  1,   1,      1,     5,  kKeep,   280, kKeep,  kCaller     },  // キャンプ
    {"南西の森",   1,  6,  32,     19,     7,  kKeep,   280, kKeep,  kCaller     },  // 風の砦
    {"南東の森",   1,  2,   1,      5,     5,  kKeep,   280, kKeep,  kCaller     },  // キャンプ
    {"南東の森",  10,  5,  29,      1,     7,  kKeep,   280, kKeep,  kCaller     },  // 荒地
    {"風の砦",     1,  1,  21,      1,     4,  kKeep,   280, kKeep,  kCaller     },  // 風神殿
    {"風の砦",    19,  1,  21,     17,     4,  kKeep,   280, kKeep,  kCaller     },  // 風神殿
    {"風の砦",    19,  7,   4,      1,     6,  kKeep,   280, kKeep,  kCaller     },  // 南西の森
    {"坑道",       1, 10,   3,     10,     1,    800,   240, kKeep,  kSelf       },  // 北東の森
    {"坑道",      14,  4,  17,      1,     5,    230,   290, kKeep,  kSelf       },  // 地神殿
    {"坑道2",      1,  1,   3,     10,     8,    800,   240, kKeep,  kSelf       },  // 北東の森
    {"坑道2",      9,  7,  35,      1,     4,  kKeep, kKeep, kKeep,  kSelf       },  // 闇の間
    {"闇の間",     1,  4,   9,      9,     7,  kKeep, kKeep, kKeep,  kSelf       },  // 坑道2
    {"地神殿",     6,  3,  18,      7,     3,    230,   240, kKeep,  kSelf       },  // 地神殿2
    {"地神殿",     8,  9,  18,      9,     9,    230,   240, kKeep,  kSelf       },  // 地神殿2
    {"地神殿",     1,  5,   8,     14,     4,    600,   240, kKeep,  kSelf       },  // 坑道
    {"地神殿2",    9,  9,  17,      8,     9,    830,   230, kKeep,  kSelf       },  // 地神殿
    {"地神殿2",    7,  3,  17,      6,     3,    830,   230, kKeep,  kSelf       },  // 地神殿
    {"地神殿2",    6,  3,  19,      5,     3,    830,   230, kKeep,  kSelf       },  // 地神殿3
    {"地神殿2",    9,  3,  19,     10,     3,    230,   230, kKeep,  kSelf       },  // 地神殿3
    {"地神殿3",    5,  3,  18,      6,     3,    230,   230, kKeep,  kSelf       },  // 地神殿2
    {"地神殿3",   10,  3,  18,      9,     3,    830,   230, kKeep,  kSelf       },  // 地神殿2
    {"地神殿3",    8,  3,  44,      8,    13,    510,   230,  -800,  kSelfRestock},  // 魔神殿
    {"荒地",       1,  7,   5,     10,     5,  kKeep,   280, kKeep,  kCaller     },  // 南東の森
    {"荒地",      12,  7,  28,      1,     5,    230,   240, kKeep,  kCaller     },  // 炎神殿
    {"荒地",      12, 12,  28,      1,    10,    230,   240, kKeep,  kCaller     },  // 炎神殿
    {"海岸",       1,  1,  11,      9,     4,    850,   240, kKeep,  kCaller     },  // 洞窟1
    {"海岸",       5,  1,  12,      3,     7,    200,   240, kKeep,  kCaller     },  // 洞窟2
    {"海岸",       8,  1,  12,      4,     7,    850,   240, kKeep,  kCaller     },  // 洞窟2
    {"海岸",      10,  1,  12,      8,     7,    200,   240, kKeep,  kCaller     },  // 洞窟2
    {"海岸",      13,  1,  12,      9,     7,    850,   240, kKeep,  kCaller     },  // 洞窟2
    {"海岸",      16,  1,  13,      1,     7,    200,   240, kKeep,  kCaller     },  // 洞窟3
    {"海岸",       7,  9,   2,      1,     1,    512, kKeep, kKeep,  kCaller     },  // 北西の森
    {"海岸",      20,  1,  14,      1,     6,    200,   240, kKeep,  kCaller     },  // 洞窟4
    {"洞窟1",      9,  4,  10,      1,     1,    200,   240, kKeep,  kCaller     },  // 海岸
    {"洞窟2",      3,  7,  10,      5,     1,    850,   240, kKeep,  kCaller     },  // 海岸
    {"洞窟2",      4,  7,  10,      8,     1,    200,   240, kKeep,  kCaller     },  // 海岸
    {"洞窟2",      8,  7,  10,     10,     1,    850,   240, kKeep,  kCaller     },  // 海岸
    {"洞窟2",      9,  7,  10,     13,     1,    200,   240, kKeep,  kCaller     },  // 海岸
    {"洞窟3",      3,  2,  15,      2,    10,    200,   240, kKeep,  kCaller     },  // 水神殿
    {"洞窟3",      8,  1,  15,      7,     9,    200,   240, kKeep,  kCaller     },  // 水神殿
    {"洞窟3",     11,  2,  15,     10,    10,    200,   240, kKeep,  kCaller     },  // 水神殿
    {"洞窟3",      1,  7,  10,     16,     1,    850,   240, kKeep,  kCaller     },  // 海岸
    {"洞窟4",      1,  6,  10,     20,     1,    850,   260, kKeep,  kCaller     },  // 海岸
    {"洞窟4",     13,  1,  15,     16,    10,    200,   240, kKeep,  kCaller     },  // 水神殿
    {"水神殿",     2, 10,  13,      3,     2,    830,   240, kKeep,  kCaller     },  // 洞窟3
    {"水神殿",     7,  9,  13,      8,     1,    830,   240, kKeep,  kCaller     },  // 洞窟3
    {"水神殿",    10, 10,  13,     11,     2,    830,   240, kKeep,  kCaller     },  // 洞窟3
    {"水神殿",    16, 10,  14,     13,     1,    830,   240, kKeep,  kCaller     },  // 洞窟4
    {"炎神殿",     1,  5,  29,     12,     7,    830,   240, kKeep,  kCaller     },  // 荒地
    {"炎神殿",     1, 10,  29,     12,    12,    830,   240, kKeep,  kCaller     },  // 荒地
    {"風神殿",     5,  3,  22,      4,     3,    830,   240, kKeep,  kSelf       },  // 風神殿2
    {"風神殿",     5,  6,  22,      4,     6,    830,   240, kKeep,  kSelf       },  // 風神殿2
    {"風神殿",    14,  3,  22,     15,     3,    230,   240, kKeep,  kSelf       },  // 風神殿2
    {"風神殿",    17,  4,  32,     19,     1,  kKeep,   260, kKeep,  kCaller     },  // 風の砦
    {"風神殿",     1,  4,  32,      1,     1,  kKeep,   260, kKeep,  kCaller     },  // 風の砦
    {"風神殿2",    5,  3,  23,      4,     3,    830,   240, kKeep,  kSelf       },  // 風神殿3
    {"風神殿2",    4,  5,  23,      5,     5,    230,   240, kKeep,  kSelf       },  // 風神殿3
    {"風神殿2",   14,  3,  23,     15,     3,    230,   240, kKeep,  kSelf       },  // 風神殿3
    {"風神殿2",    4,  3,  21,      5,     3,    230,   240, kKeep,  kSelf       },  // 風神殿
    {"風神殿2",    4,  6,  21,      5,     6,    230,   240, kKeep,  kSelf       },  // 風神殿
    {"風神殿2",   15,  3,  21,     14,     3,    830,   240, kKeep,  kSelf       },  // 風神殿
    {"風神殿2",   13,  6,  21,  kKeep, kKeep,  kKeep, kKeep, kKeep,  kSelf       },  // 風神殿
    {"風神殿3",    5,  3,  24,      4,     3,    830,   240, kKeep,  kSelf       },  // 風神殿4
    {"風神殿3",    4,  5,  24,      5,     5,    230,   240, kKeep,  kSelf       },  // 風神殿4
    {"風神殿3",   14,  3,  24,     15,     3,    230,   240, kKeep,  kSelf       },  // 風神殿4
    {"風神殿3",    4,  3,  22,      5,     3,    230,   240, kKeep,  kSelf       },  // 風神殿2
    {"風神殿3",    5,  5,  22,      4,     5,    830,   240, kKeep,  kSelf       },  // 風神殿2
    {"風神殿3",   15,  3,  22,     14,     3,    830,   240, kKeep,  kSelf       },  // 風神殿2
    {"風神殿3",   11,  3,  22,  kKeep, kKeep,  kKeep, kKeep, kKeep,  kSelf       },  // 風神殿2
    {"風神殿3",   15,  7,  22,  kKeep, kKeep,  kKeep, kKeep, kKeep,  kSelf       },  // 風神殿2
    {"風神殿4",    3,  3,  25,      4,     3,    330,   240, kKeep,  kSelf       },  // 風神殿5
    {"風神殿4",   14,  3,  25,     15,     3,    230,   240, kKeep,  kSelf       },  // 風神殿5
    {"風神殿4",    4,  3,  23,      5,     3,    230,   240, kKeep,  kSelf       },  // 風神殿3
    {"風神殿4",    5,  5,  23,      4,     5,    830,   240, kKeep,  kSelf       },  // 風神殿3
    {"風神殿4",   15,  3,  23,     14,     3,    830,   240, kKeep,  kSelf       },  // 風神殿3
    {"風神殿4",   10,  3,  23,  kKeep, kKeep,  kKeep, kKeep, kKeep,  kSelf       },  // 風神殿3
    {"風神殿4",    4,  7,  23,  kKeep, kKeep,  kKeep, kKeep, kKeep,  kSelf       },  // 風神殿3
    {"風神殿4",   14,  7,  23,  kKeep, kKeep,  kKeep, kKeep, kKeep,  kSelf       },  // 風神殿3
    {"風神殿5",    4,  3,  24,      3,     3,    830,   240, kKeep,  kSelf       },  // 風神殿4
    {"風神殿5",   15,  3,  24,     14,     3,    830,   240, kKeep,  kSelf       },  // 風神殿4
    {"風神殿5",    8,  5,  24,  kKeep, kKeep,  kKeep, kKeep, kKeep,  kSelf       },  // 風神殿4
    {"風神殿5",   16,  6,  24,  kKeep, kKeep,  kKeep, kKeep, kKeep,  kSelf       },  // 風神殿4
}};

// Saves the game state and the map set being left to the working set, then takes the exit of
// the current area and screen, if it has one. `code` tells which edge or floor exit was used and
// does not choose the row. A save that cannot be written is a GameError.
void TakeAreaExit(int code);

void ResetAreaExitsState();

}  // namespace game
