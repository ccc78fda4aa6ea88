// areas/fire_shrine_kinds.cpp: the monster kinds of the fire shrine.
#include <array>

#include "areas/fire_shrine.h"
#include "areas/shrine_kinds.h"
#include "field/monster_kinds.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"

namespace game {

namespace {

// Fills the monster kind table for one area by sending constant rows through the shared shrine
// writers. FireShrineMonsterKinds walks the kind numbers upward: 1 to 3, 10 to 12 and 24 come from
// the DefineKind helpers, and the other numbers are looked up in two constant tables, one for
// kinds with combat values and one for scripted actors. A number found in neither table passes
// without a write. Difficulty scaling runs last, on the finished values. The named arrays ahead of
// the tables are shared between rows, so a change to one reaches each kind that uses it.
constexpr int32_t kWhite = 0xFFFFFF;
// Geometry of kinds 4, 5 and 6, and also of kind 9, which is no skull; a change made for the
// skulls changes that kind too.
constexpr std::array<int, 6> kSkullBody = {64, 35, 80, 25, 22, 64};
constexpr std::array<int, 6> kLichBody = {44, 28, 144, 32, 24, 144};
// Shared by kinds 4 to 8, so the two kinds with the lich geometry follow any change here as well.
constexpr std::array<float, 7> kFireSkull = {1, 0.4f, 1.5f, 1, 1, 1, 1};
// Used by kinds 15, 16 and 17; kind 21 has the same second value but 1.25 as its third, so it
// carries its own row.
constexpr std::array<float, 7> kDragon = {1, 0.25f, 1.5f, 1, 1, 1, 1};
constexpr std::array<float, 7> kNeutral = {1, 1, 1, 1, 1, 1, 1};
constexpr std::array<int, 5> kNone = {0, 0, 0, 0, 0};
// Used by kinds 15, 16, 17, 21 and 35. Kinds 18, 19 and 34 write a mixed row such as 50, 100, 100,
// 0, 0 instead.
constexpr std::array<int, 5> kAll = {100, 100, 100, 100, 100};
constexpr std::array<int, 5> kSkullGrowth = {40, 20, 25, 33, 50};
constexpr std::array<int, 5> kLichGrowth = {25, 50, 25, 20, 50};
// Used by kinds 9, 15, 16, 18 and 19. Kind 17 differs from it only in the second value, 20 instead
// of 15, and so spells out its row.
constexpr std::array<int, 5> kBeastGrowth = {40, 15, 25, 40, 50};

// The kinds written field by field, in ascending order. singlePose 0 and a drop row with entry 0
// leave that field or entry as it was.
inline constexpr std::array<ShrineFightingKind, 15> kFightingKinds = {{
    {4, "スカルファイター", "zskl", "zskl", "WK10", 1, kSkullBody, 1000, 0, 100, 1.0f, -1,
     5, 6, 70, 25, 1, 0xFF8888, 1, 10, 0, 0, -1, {18, 12, 10, 18, 220}, kSkullGrowth, kFireSkull, kNone,
     {{{1, 5, 1, 40}, {2, 4, 1, 40}, {3, 5, 11, 20}, {4, 4, 11, 20}, {}}}},
    {5, "スカルランサー", "zsll", "zsll", "WS07", 1, kSkullBody, 1000, 0, 100, 1.0f, -1,
     5, 6, 70, 25, 1, 0xFF8888, 1, 10, 0, 0, -1, {20, 10, 10, 15, 220}, kSkullGrowth, kFireSkull, kNone,
     {{{1, 1, 1, 50}, {2, 17, 15, 25}, {3, 1, 14, 20}, {4, 17, 21, 20}, {}}}},
    {6, "スカルソルジャー", "zssl", "zssl", "WA10", 1, kSkullBody, 1000, 0, 100, 0.85f, -1,
     6, 6, 60, 30, 1, 0xFF8888, 1, 50, 0, 0, -1, {20, 10, 10, 18, 220}, kSkullGrowth, kFireSkull, kNone,
     {{{1, 3, 1, 50}, {2, 2, 1, 40}, {3, 3, 11, 20}, {4, 2, 11, 30}, {}}}},
    {7, "リッチ", "zlic", "zlif", "WB000", 0, kLichBody, 1000, 0, 100, 1.1f, -3,
     6, 6, 70, 25, 1, kWhite, 0, 0, 0, 0, -1, {15, 28, 10, 15, 250}, kLichGrowth, kFireSkull, kNone,
     {{{1, 14, 2, 28}, {2, 6, 18, 23}, {3, 17, 15, 25}, {4, 17, 21, 25}, {5, 6, 16, 50}}}},
    {8, "アーマーリッチ", "zlic", "zlif", "WB000", 0, kLichBody, 1000, 0, 100, 1.1f, -3,
     7, 7, 100, 25, 1, kWhite, 2, 0, 0, 0, -1, {15, 28, 10, 15, 250}, kLichGrowth, kFireSkull, kNone,
     {{{1, 9, 2, 25}, {2, 13, 1, 23}, {3, 9, 11, 20}, {4, 13, 2, 20}, {5, 6, 16, 50}}}},
    {9, "ヘルハウンド", "zhel", "zhel", "W102", 0, kSkullBody, 999, 0, 70, 0.8f, -1,
     5, 5, 50, 33, 1, kWhite, 0, 0, 0, 0, 0, {20, 15, 10, 20, 250}, kBeastGrowth, {1, 0.5f, 1.5f, 1, 1, 1, 1}, kNone,
     {{{2, 7, 17, 25}, {3, 7, 11, 10}, {4, 17, 5, 20}, {}, {}}}},
    {13, "マグマリーパー", "zwlp", "zwlp", "W000", 0, {44, 28, 44, 32, 24, 44}, 1001, 0, 100, 1.0f, 3,
     4, 3, 30, 25, 1, 0xFF5588, 0, 0, 0, 0, -1, {15, 13, 15, 15, 300}, {30, 25, 25, 25, 55}, kNeutral, kNone,
     {{{1, 7, 4, 20}, {2, 17, 3, 35}, {}, {}, {}}}},
    {15, "ゴールドドラゴン", "zwyv", "zwyc", "WB00", 0, {120, 35, 80, 65, 32, 64}, 900, 250, 70, 0.4f, 5,
     12, 12, 250, 25, 0, kWhite, 2, 0, 0, 80, 0, {30, 700, 20, 700, 350}, kBeastGrowth, kDragon, kAll,
     {{{1, 15, 2, 40}, {2, 16, 13, 15}, {3, 7, 16, 10}, {}, {}}}},
    {16, "サラマンダー", "zwyv", "zwyb", "WB00", 0, {120, 35, 80, 80, 35, 64}, 900, 250, 70, 0.25f, 5,
     12, 12, 250, 25, 1, kWhite, 2, 0, 0, 45, 0, {30, 8, 20, 28, 600}, kBeastGrowth, kDragon, kAll,
     {{{1, 15, 2, 40}, {3, 7, 11, 10}, {4, 8, 11, 20}, {}, {}}}},
    {17, "サラマンダーお供", "zwyv", "zwyb", "WB00", 0, {120, 35, 80, 80, 35, 64}, 900, 250, 70, 0.25f, 5,
     9, 9, 250, 25, 1, kWhite, 2, 0, 0, 45, 0, {22, 15, 20, 20, 600}, {40, 20, 25, 40, 50}, kDragon, kAll,
     {{{1, 15, 2, 40}, {3, 7, 11, 10}, {4, 8, 11, 20}, {}, {}}}},
    {18, "セクメト", "zsek", "zsek", "WA07", 1, {64, 35, 80, 25, 22, 184}, 1000, 0, 80, 0.7f, 10,
     15, 15, 500, 25, 1, kWhite, 2, 10, 0, 10, -1, {25, 25, 10, 30, 1000}, kBeastGrowth, {1, 0.5f, 1, 1, 1, 1, 1},
     {50, 100, 100, 0, 0}, {{{1, 15, 1, 500}, {2, 3, 10, 25}, {3, 14, 11, 30}, {4, 13, 19, 25}, {}}}},
    {19, "セクメトボス", "zsek", "zsek", "WA07", 1, {64, 35, 80, 25, 22, 184}, 1000, 0, 80, 0.7f, 10,
     15, 15, 500, 25, 1, kWhite, 2, 10, 0, 10, -1, {25, 25, 10, 30, 1300}, kBeastGrowth, {1, 0.5f, 1, 1, 1, 1, 1},
     {50, 100, 100, 0, 0}, {{{1, 3, 10, 250}, {2, 14, 11, 30}, {3, 13, 19, 25}, {4, 8, 21, 5}, {}}}},
    {21, "セクメト武器", "zseb", "zseb", "WB00", 0, {120, 35, 80, 60, 25, 50}, 1000, 280, 70, 0.25f, 1,
     3, 3, 0, 30, 0, kWhite, 0, 0, 0, -1, 0, {35, 1, 50, 1, 1}, {0, 0, 0, 0, 0}, {1, 0.25f, 1.25f, 1, 1, 1, 1}, kAll,
     {{{1, 1, 2, 200}, {2, 3, 10, 20}, {3, 4, 10, 20}, {4, 1, 10, 20}, {}}}},
    {34, "ネクロマンサー", "zhli", "zhli", "WO00", 0, kLichBody, 1000, 0, 100, 0.5f, 5,
     10, 10, 300, 30, 1, kWhite, 2, 0, 0, 0, -1, {40, 30, 30, 32, 1000}, {50, 25, 25, 40, 50}, kNeutral,
     {50, 90, 60, 0, 0}, {{{1, 15, 8, 500}, {2, 17, 21, 100}, {3, 13, 2, 20}, {4, 14, 5, 8}, {5, 15, 9, 100}}}},
    {35, "火柱", "zzok-F", "zhli", "WB00", 0, {30, 20, 400, 20, 15, 400}, 1000, 0, 70, 1.3f, 1,
     3, 3, 0, 30, 0, kWhite, 0, 0, 0, -1, 0, {35, 30, 50, 1, 1}, {0, 0, 0, 0, 0},
     {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, kAll, {}},
}};

// No kind number may appear both here and in the fighting table: the builder offers each number to
// both, and the scripted row would be written second, over the fighting one. The array size is
// fixed, so a new row needs a higher count; a count set too high only adds rows of kind 0, a
// number that is never looked up.
inline constexpr std::array<ShrineScriptedKind, 8> kScriptedKinds = {{
    // kind  name             code     sub    weapon  armed geometry                     rule x, y  range move lvl hover
    {22, "台座",           "non",    "non", "W000", 0, {100, 20, 1001, 100, 85, 1000}, 0, 0, 1000, 1.0f, 1, -1},
    {25, "台座",           "non",    "non", "W000", 0, {100, 20, 1000, 100, 70, 1000}, 0, 0, 1000, 1.0f, 1, -1},
    {26, "アリーチェ",     "zarb",   "nik", "WH11", 1, {30, 24, 44, 30, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {27, "アルフ",         "zalf",   "nik", "WK01", 1, {30, 24, 44, 30, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {28, "台座クリスタル", "cry-f",  "cry", "W000", 0, {40, 20, 1000, 100, 80, 1000}, 512, 250, 1000, 1.0f, 1, -1},
    {29, "クリスタル",     "crb",    "cry", "W000", 0, {44, 28, 44, 32, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {30, "グラント",       "pgrb",   "pam", "W000", 0, {44, 28, 44, 32, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {31, "おんぶアルフ",   "zalb",   "nik", "WH11", 0, {30, 24, 44, 30, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
}};

// Compares the number with each row and does not stop at the first match, so if a kind were listed
// twice both rows would be written and the later one would have the last word. No match means no
// write, which lets the builder run over ranges with gaps.
void WriteFighting(int kind) {
    for (const ShrineFightingKind& k : kFightingKinds) {
        if (k.kind == kind) WriteShrineFightingKind(k);
    }
}

void WriteScripted(int kind) {
    for (const ShrineScriptedKind& k : kScriptedKinds) {
        if (k.kind == kind) WriteShrineScriptedKind(k);
    }
}

}  // namespace

// The order of the steps matters: drop row 1 is zeroed first, the kinds are written next, and the
// scaling comes at the end.
void FireShrineMonsterKinds() {
    // Needed because a table row cannot clear a drop. Kind 9, for example, lists only drop rows 2,
    // 3 and 4, so without this loop its row 1 would keep whatever it held before.
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
    DefineKindSkeleton(1, 1, "WK18", 90);
    // Follows the skeleton helper so that these five drop rows are the last ones written for kind
    // 1; kinds 2 and 3 are handled the same way.
    SetShrineDrops(1, {{{1, 5, 1, 40}, {2, 4, 1, 40}, {3, 5, 18, 20}, {4, 4, 18, 20}, {5, 15, 1, 40}}});
    DefineKindSkeleton(2, 2, "WS23", 90);
    SetShrineDrops(2, {{{1, 1, 1, 40}, {2, 1, 4, 20}, {3, 1, 21, 20}, {4, 17, 15, 35}, {5, 15, 1, 40}}});
    DefineKindSkeleton(3, 3, "WA23", 90);
    SetShrineDrops(3, {{{1, 3, 1, 40}, {2, 2, 1, 40}, {3, 3, 18, 18}, {4, 2, 19, 19}, {5, 15, 1, 40}}});
    for (int kind = 4; kind <= 9; ++kind) WriteFighting(kind);
    DefineKindHorse(10, 1, 1, 220);
    DefineKindJelly(11, 2, -3, 100);
    DefineKindJelly(12, 5, -3, 100);
    // Each number has a row in at most one table, so at most one of the two calls writes: 13 is a
    // fighting kind, 22 a scripted one, and 14 and 20 match nothing.
    for (int kind = 13; kind <= 22; ++kind) {
        WriteFighting(kind);
        WriteScripted(kind);
    }
    DefineKindBat(24, 2, 30, 1);
    // Starts at 25 because 24 is defined by the bat helper above; within the range, 32 and 33
    // match neither table.
    for (int kind = 25; kind <= 35; ++kind) {
        WriteFighting(kind);
        WriteScripted(kind);
    }
    // Has to stay behind all the writers, since a kind written after it would hold unscaled
    // values.
    ScaleKindsByDifficulty(35);
}

}  // namespace game
