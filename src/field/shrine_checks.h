// field/shrine_checks.h: the two predicates over the four elemental-shrine quests that area
// events ask before they start a quest or a boss scene, and the warp item: a placed item on
// certain screens that carries the leader to a fixed screen of a linked area, or to another room
// of the demon shrine.
#pragma once
#include <array>
#include <string_view>

namespace game {

// Story flags of the elemental quests: 10 fire, 11 water, 12 wind, 13 earth; 0 not started,
// 1..4 in progress, 5 reported.
inline constexpr int kFirstShrineQuestFlag = 10;
inline constexpr int kLastShrineQuestFlag = 13;
inline constexpr int kDemonShrineMapSet = 44;
inline constexpr int kDemonShrineRoomX = 512;   // the leader's x after a room warp

// True when quest k (10..13) may start or be handled now: no other quest is in progress, or
// quest k has already been reported.
bool IsShrineQuestFree(int k);
// True when none of the four quests is in progress.
bool IsNoShrineQuestActive();

// When a warp row applies on the screen it was picked up on.
enum class WarpWhen {
    kAlways,
    kColumnBelow,     // CurrentScreenX < value
    kColumnAtLeast,   // CurrentScreenX >= value
    kOnScreen,        // (CurrentScreenX, CurrentScreenY) = (value, value2)
    kDemonRooms,      // the screen is in the demon shrine's room table
};

// A kept screen coordinate (the tower floors keep the screen).
inline constexpr int kSameScreen = -1;

struct EscapeWarp {
    std::string_view area;
    WarpWhen when;
    int value, value2;
    int toSet;              // map set built; 0 = none (the room warp of the demon shrine)
    int toX, toY;           // kSameScreen keeps the coordinates
    bool skipEntryObject;   // the target screen's placed object is not put down at entry
};

inline constexpr WarpWhen kAlways = WarpWhen::kAlways;

// Tried from the top; the first row whose area matches and whose condition holds fires.
inline constexpr std::array<EscapeWarp, 24> kEscapeWarps = {{
    //  area         when                        value   set   to x          to y       skip object
    {"北西の森", kAlways,                  0,  0,  13,   6,           4,           true},    // 洞窟3
    {"北東の森", kAlways,                  0,  0,  17,   1,           9,           true},    // 地神殿
    {"南西の森", kAlways,                  0,  0,  23,  15,           5,           true},    // 風神殿3
    {"南東の森", kAlways,                  0,  0,  28,   8,           5,           true},    // 炎神殿
    {"洞窟3",    kAlways,                  0,  0,   2,   6,           3,           true},    // 北西の森
    {"風神殿3",  kAlways,                  0,  0,   4,   6,           3,           true},    // 南西の森
    {"地神殿",   kAlways,                  0,  0,   3,   1,           8,           true},    // 北東の森
    {"炎神殿",   WarpWhen::kColumnBelow,  10,  0,   5,   3,           2,           true},    // 南東の森
    {"炎神殿",   WarpWhen::kColumnAtLeast,10,  0,  30,   1,           1,           true},    // 魔法の森
    {"キャンプ", kAlways,                  0,  0,  30,   8,           8,           true},    // 魔法の森
    {"海岸",     kAlways,                  0,  0,  30,   8,           1,           true},    // 魔法の森
    {"風の砦",   WarpWhen::kColumnBelow,   5,  0,  30,   1,           8,           true},    // 魔法の森
    {"魔法の森", WarpWhen::kOnScreen,      1,  1,  28,  18,           5,           true},    // 炎神殿
    {"魔法の森", WarpWhen::kOnScreen,      8,  1,  10,  18,           9,           true},    // 海岸
    {"魔法の森", WarpWhen::kOnScreen,      1,  8,  32,   3,           4,           true},    // 風の砦
    {"魔法の森", WarpWhen::kOnScreen,      8,  8,   1,   5,           3,           true},    // キャンプ
    {"光の塔",   kAlways,                  0,  0,  37,  kSameScreen, kSameScreen, false},   // 光の塔2
    {"光の塔2",  kAlways,                  0,  0,  38,  kSameScreen, kSameScreen, false},   // 光の塔3
    {"光の塔3",  kAlways,                  0,  0,  39,  kSameScreen, kSameScreen, false},   // 光の塔4
    {"光の塔4",  kAlways,                  0,  0,  40,  kSameScreen, kSameScreen, false},   // 光の塔5
    {"光の塔5",  kAlways,                  0,  0,  41,  kSameScreen, kSameScreen, false},   // 光の塔6
    {"光の塔6",  kAlways,                  0,  0,  42,  kSameScreen, kSameScreen, false},   // 光の塔7
    {"光の塔7",  kAlways,                  0,  0,   1,   2,           3,           true},    // キャンプ
    {"魔神殿",   WarpWhen::kDemonRooms,    0,  0,   0,  kSameScreen, kSameScreen, true},    // a room of the same floor
}};

// The rooms of the demon shrine that a warp item links; the first row whose screen matches
// fires. `variant` not 0 sets ElementVariantMode.
struct DemonShrineRoom {
    int row;
    int fromX, fromY;
    int toX, toY;
    int variant;
};

inline constexpr std::array<DemonShrineRoom, 30> kDemonShrineRooms = {{
    // row  from      to     variant
    { 1,  13, 11,  13, 20,  0},
    { 2,  14, 17,   5, 20,  0},
    { 3,   3, 18,  11, 18,  0},
    { 4,   9, 20,   3, 16,  0},
    { 5,   1, 14,  11, 15,  0},
    { 6,  15, 12,   8,  6,  0},
    { 7,   3,  8,   9,  8,  0},
    { 8,  12,  8,   8, 13,  0},
    { 9,   5, 14,   5,  1,  0},
    {10,   5,  1,   3,  1,  0},
    {11,   3,  1,   5, 14,  0},
    {12,   1,  1,   9, 10,  0},
    {13,   8,  9,   8, 13,  1},
    {14,  10,  9,   8, 13,  2},
    {15,   9,  1,   3,  3,  0},
    {16,  10,  4,  15,  6,  0},
    {17,  15,  6,  10,  4,  0},
    {18,  12,  4,   5, 10,  0},
    {19,   5, 10,  12,  4,  0},
    {20,   4, 12,   6,  4,  0},
    {21,  12, 12,   5, 12,  0},
    {22,  15, 14,  11, 10,  0},
    {23,  11, 10,  15, 14,  0},
    {24,   7, 18,   1,  9,  0},
    {25,   1,  9,   7, 18,  0},
    {26,   1, 18,  11, 20,  0},
    {27,  11, 20,   1, 18,  0},
    {28,  12, 15,  11, 13,  0},
    {29,  11, 13,  12, 15,  0},
    {30,   9,  8,   8, 13,  0},
}};

// The warp item's effect, run by the pickup: saves the map set, leaves the screen, moves to the
// target of the current area and screen (or stays) and enters the screen the leader is then on.
void WarpByEscapeItem();

void ResetShrineChecksState();

}  // namespace game
