// areas/wind_shrine_kinds.cpp: the monster kinds that the five floors of the wind shrine share.
#include <array>

#include "areas/shrine_kinds.h"
#include "areas/wind_shrine.h"
#include "field/monster_kinds.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"

namespace game {

namespace {

// Fills the shared monster kind table for the shrine's five floors, partly from the constant rows
// here and partly through Define functions that take a few parameters. Apart from a first drop
// setting, the writing runs in rising kind order, with single fields changed soon after the kind
// they belong to. The leader's level decides whether the lancers guard. A difficulty pass closes
// the work, so it must come after the kinds it scales.
constexpr int32_t kWhite = 0xFFFFFF;
constexpr std::array<int, 6> kSkullBody = {64, 35, 80, 25, 22, 64};
constexpr std::array<int, 6> kLichBody = {44, 28, 144, 32, 24, 144};
// Index 3 holds 0.5 and index 4 holds 1.5; kEarthElements swaps the two. Rows with the wind
// factors carry a 3 in the field before the colour and rows with the earth factors a 4, which is
// the index of their own 0.5.
constexpr std::array<float, 7> kWindElements = {1, 1, 1, 0.5f, 1.5f, 1, 1};
constexpr std::array<float, 7> kEarthElements = {1, 1, 1, 1.5f, 0.5f, 1, 1};
constexpr std::array<int, 5> kNoResistance = {0, 0, 0, 0, 0};
constexpr std::array<int, 5> kSkullGrowth = {40, 20, 25, 33, 50};
constexpr std::array<int, 5> kLichGrowth = {25, 50, 25, 20, 50};

// Kinds 4..8 (wind coloured) and 15..18 (their earth-coloured second colour).
inline constexpr std::array<ShrineFightingKind, 9> kSkullsAndLiches = {{
    {4, "スカルファイター", "zskl", "zskl", "WK20", 1, kSkullBody, 1000, 0, 100, 1.0f, -1,
     5, 6, 70, 25, 3, 0xFF8888, 1, 10, 0, 0, -1, {18, 12, 10, 18, 220}, kSkullGrowth, kWindElements, kNoResistance,
     {{{1, 5, 1, 40}, {2, 4, 1, 40}, {3, 5, 13, 20}, {4, 4, 13, 20}, {}}}},
    {5, "スカルランサー", "zsll", "zsll", "WS09", 1, kSkullBody, 1000, 0, 100, 1.0f, -1,
     5, 6, 70, 25, 3, 0xFF8888, 1, 10, 0, 0, -1, {20, 10, 10, 15, 220}, kSkullGrowth, kWindElements, kNoResistance,
     {{{1, 1, 1, 50}, {2, 17, 15, 25}, {3, 1, 16, 20}, {4, 17, 23, 20}, {}}}},
    {6, "スカルソルジャー", "zssl", "zssl", "WA12b", 1, kSkullBody, 1000, 0, 100, 0.85f, -1,
     6, 6, 60, 30, 3, 0xFF8888, 1, 50, 0, 0, -1, {20, 10, 10, 18, 220}, kSkullGrowth, kWindElements, kNoResistance,
     {{{1, 3, 1, 50}, {2, 2, 1, 40}, {3, 3, 13, 20}, {4, 2, 13, 30}, {}}}},
    {7, "リッチ", "zlic", "zlig", "WB000", 0, kLichBody, 1000, 0, 100, 1.1f, -3,
     6, 6, 70, 25, 3, kWhite, 0, 0, 0, 0, -1, {15, 28, 10, 15, 250}, kLichGrowth, kWindElements, kNoResistance,
     {{{1, 14, 2, 28}, {2, 6, 18, 23}, {3, 17, 15, 25}, {4, 17, 23, 25}, {5, 6, 16, 50}}}},
    {8, "アーマーリッチ", "zlic", "zlig", "WB000", 0, kLichBody, 1000, 0, 100, 1.1f, -3,
     7, 7, 100, 25, 3, kWhite, 2, 0, 0, 0, -1, {15, 28, 10, 15, 250}, kLichGrowth, kWindElements, kNoResistance,
     {{{1, 9, 2, 25}, {2, 13, 1, 23}, {3, 9, 13, 20}, {4, 13, 4, 20}, {5, 6, 16, 50}}}},
    {15, "スカルファイター", "zskl", "zskl", "WK13", 1, kSkullBody, 1000, 0, 100, 1.0f, -1,
     5, 6, 70, 25, 4, 0x8888FF, 1, 10, 0, 0, -1, {18, 12, 10, 18, 220}, kSkullGrowth, kEarthElements, kNoResistance,
     {{{1, 5, 1, 40}, {2, 4, 1, 40}, {3, 5, 14, 20}, {4, 4, 14, 20}, {}}}},
    {16, "スカルランサー", "zsll", "zsll", "WS10", 1, kSkullBody, 1000, 0, 100, 1.0f, -1,
     5, 6, 70, 25, 4, 0x8888FF, 1, 10, 0, 0, -1, {20, 10, 10, 15, 220}, kSkullGrowth, kEarthElements, kNoResistance,
     {{{1, 1, 1, 50}, {2, 17, 15, 25}, {3, 1, 17, 20}, {4, 17, 24, 20}, {}}}},
    {17, "スカルソルジャー", "zssl", "zssl", "WA13", 1, kSkullBody, 1000, 0, 100, 0.85f, -1,
     6, 6, 60, 30, 4, 0x8888FF, 1, 50, 0, 0, -1, {20, 10, 10, 18, 220}, kSkullGrowth, kEarthElements, kNoResistance,
     {{{1, 3, 1, 50}, {2, 2, 1, 40}, {3, 3, 14, 12}, {4, 2, 14, 30}, {}}}},
    {18, "アーマーリッチ", "zlic", "zlih", "WB000", 0, kLichBody, 1000, 0, 100, 1.1f, -3,
     7, 7, 100, 25, 4, kWhite, 1, 0, 0, 0, -1, {15, 28, 10, 15, 230}, kLichGrowth, kEarthElements, kNoResistance,
     {{{1, 9, 2, 25}, {2, 13, 1, 23}, {3, 9, 14, 20}, {4, 13, 5, 20}, {5, 6, 16, 50}}}},
}};

// The wyverns (19 the boss, 20 the ordinary one), the necromancer and the whirlwind.
inline constexpr std::array<ShrineFightingKind, 4> kWyvernsAndOthers = {{
    {19, "ワイバーンボス", "zwyv", "zwyv", "WB00", 0, {120, 35, 80, 80, 35, 64}, 600, 380, 70, 0.5f, 5,
     14, 14, 300, 25, 3, kWhite, 2, 0, 0, 70, 0, {20, 15, 40, 25, 900}, {40, 15, 25, 40, 50}, kWindElements,
     {100, 100, 100, 100, 100}, {{{1, 15, 2, 150}, {3, 7, 13, 35}, {4, 17, 16, 20}, {5, 15, 2, 150}, {}}}},
    {20, "ワイバーン", "zwyv", "zwyv", "WB00", 0, {120, 35, 80, 80, 35, 64}, 600, 380, 70, 0.5f, 5,
     14, 14, 300, 25, 3, kWhite, 2, 0, 0, 70, 0, {20, 15, 40, 25, 950}, {40, 15, 25, 40, 50}, kWindElements,
     {100, 100, 100, 100, 100}, {{{1, 15, 2, 150}, {3, 7, 13, 35}, {4, 17, 16, 10}, {5, 15, 2, 150}, {}}}},
    {34, "ネクロマンサー", "zhli", "zhli", "WO00", 0, kLichBody, 1000, 0, 100, 0.5f, 5,
     10, 10, 300, 30, 3, kWhite, 2, 0, 0, 0, -1, {40, 30, 30, 32, 1000}, {50, 25, 25, 40, 50},
     {1, 1, 1, 1, 1, 1, 1}, {50, 90, 60, 0, 0},
     {{{1, 15, 8, 500}, {2, 17, 23, 100}, {3, 13, 4, 20}, {4, 14, 5, 8}, {5, 15, 9, 100}}}},
    {35, "つむじ風", "zzok-K", "zhli", "WB00", 0, {30, 20, 400, 20, 15, 400}, 1000, 0, 70, 0.25f, 1,
     3, 3, 0, 30, 3, kWhite, 0, 0, 0, -1, 0, {35, 30, 50, 1, 1}, {0, 0, 0, 0, 0},
     {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {100, 100, 100, 100, 100}, {}},
}};

// PlaceTravellers sets up kinds 26 and 27, and WindShrineSpawnActors sets up kind 28, so these
// numbers must stay in step with the scenes.
inline constexpr std::array<ShrineScriptedKind, 6> kScriptedKinds = {{
    // kind  name             code     sub    weapon  armed geometry                     rule x, y  range move lvl hover
    {25, "台座",           "non",   "non", "W000", 0, {100, 20, 1000, 100, 70, 1000}, 0, 0, 1000, 1.0f, 1, -1},
    {26, "アリーチェ",     "zarb",  "nik", "WH11", 1, {30, 24, 44, 30, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {27, "アルフ",         "zalf",  "nik", "WK01", 1, {30, 24, 44, 30, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {28, "台座クリスタル", "cry-k", "cry", "W000", 0, {40, 20, 1000, 100, 80, 1000}, 512, 250, 1000, 1.0f, 1, -1},
    {29, "クリスタル",     "crb",   "cry", "W000", 0, {44, 28, 44, 32, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
    {30, "グラント",       "pgrb",  "pam", "W000", 0, {44, 28, 44, 32, 20, 224}, 0, 0, 0, 0.0f, 0, -1},
}};

int LeaderLevel() {
    // A character number outside 1 to 8 counts as level 0. It is then not used as an index, and
    // the lancers stay without the guard rate.
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

}  // namespace

// Writes kinds 1 to 30, 34 and 35. Kinds 31 to 33 get no row here, although the closing pass runs
// up to 35.
void WindShrineMonsterKinds() {
    // This plain setting comes first, so whatever the calls below store as drops for one of these
    // kinds replaces it.
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
    DefineKindSkeleton(1, 1, "WK04", 120);
    // SetShrineDrops follows the definition of its kind, so the shrine's rows have the last word.
    // They have the same four-number form as the rows that end a ShrineFightingKind.
    SetShrineDrops(1, {{{1, 5, 1, 40}, {2, 4, 1, 40}, {3, 5, 3, 20}, {4, 4, 5, 20}, {5, 15, 1, 40}}});
    DefineKindSkeleton(2, 2, "WS03", 120);
    SetShrineDrops(2, {{{1, 1, 1, 40}, {2, 1, 4, 20}, {3, 1, 6, 20}, {4, 17, 15, 35}, {5, 15, 1, 40}}});
    DefineKindSkeleton(3, 3, "WA05", 120);
    SetShrineDrops(3, {{{1, 3, 1, 40}, {2, 2, 1, 40}, {3, 3, 4, 20}, {4, 2, 9, 20}, {5, 15, 1, 40}}});

    // The level must be above 30: a leader at 30 changes nothing, one at 31 gives kinds 5 and 16 a
    // guard rate of 18.
    const bool lancersGuard = LeaderLevel() > 30;   // the lancers learn to guard against a strong leader
    for (const ShrineFightingKind& k : kSkullsAndLiches) {
        // The table is walked twice. This pass takes kinds 4 to 8 and the later one 15 to 18, so
        // kinds 9 to 14 are written between them.
        if (k.kind > 8) continue;
        WriteShrineFightingKind(k);
    }
    // Follows the write of kind 5, so that 18 is the value that stays.
    if (lancersGuard) MonsterKinds[5].guardRate = 18;

    DefineKindHarpy(9, 0, 20, 300);
    DefineKindHarpy(10, 1, 20, 300);
    DefineKindGriffon(11, 0, -2, 1.0f, 400);
    DefineKindGriffon(12, 1, 0, 1.0f, 400);
    DefineKindJelly(13, 5, -3, 100);
    DefineKindBat(14, 1, 0, 150);

    for (const ShrineFightingKind& k : kSkullsAndLiches) {
        if (k.kind > 8) WriteShrineFightingKind(k);
    }
    if (lancersGuard) MonsterKinds[16].guardRate = 18;

    // The rows are picked by position: 0 and 1 are kinds 19 and 20, and further down 2 and 3 are
    // kinds 34 and 35. A row inserted at the front would shift these picks and leave a kind
    // unwritten. Besides the name, the two wyverns differ in 900 against 950 at the end of their
    // first list of five and in 20 against 10 in their third row.
    WriteShrineFightingKind(kWyvernsAndOthers[0]);
    WriteShrineFightingKind(kWyvernsAndOthers[1]);
    // Written after the rows, so 1.0 stands for both wyverns whatever the row write stored.
    MonsterKinds[19].kindFactor = 1.0f;
    MonsterKinds[20].kindFactor = 1.0f;

    DefineKindMummy(21, 1, 1, 220);
    DefineKindMummy(22, 2, 1, 250);
    DefineKindCrabDemon(23, 1, 2, 500);
    DefineKindCrabDemon(24, 1, 1, 500);
    // Kinds 23 and 24 come from the same function; this colour goes to 24 alone.
    MonsterKinds[24].tint = 0xFFBBBB;

    for (const ShrineScriptedKind& k : kScriptedKinds) WriteShrineScriptedKind(k);
    WriteShrineFightingKind(kWyvernsAndOthers[2]);
    WriteShrineFightingKind(kWyvernsAndOthers[3]);
    // Works on what is already in the table, so a kind or field written after this call would miss
    // the scaling.
    ScaleKindsByDifficulty(35);
}

}  // namespace game
