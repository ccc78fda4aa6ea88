// areas/demon_shrine_kinds.cpp: the demon shrine's monster kinds, written as three tables the
// way the kinds are drawn up: identity and body, behaviour and rewards, and the setter rows.
#include <array>
#include <limits>
#include <string_view>

#include "areas/demon_shrine_map.h"
#include "field/monster_kinds.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "party/character_setup.h"
#include "party/party_records.h"

namespace game {

namespace {

// A value the table leaves as the reset made it.
constexpr int kKeep = std::numeric_limits<int>::min();
// The float counterpart of kKeep, used by moveFactor. It is tested with exact equality, which
// works because the table and the test use this same constant. A real factor of -1 can therefore
// not be written through the table.
constexpr float kKeepFloat = -1.0f;

// A body row has no keep mark: WriteBody copies each column as it stands, so a 0 here is a value
// and not a gap. The texts are views of string literals, which live as long as the program.
struct KindBody {
    int kind;
    std::string_view name, code, subCode, weaponCode;
    int hitWidth, hitHeight, visualHeight, moveWidth, hitDepth, geometry6, armed;
};

// Holds kinds 1 to 5, 12 to 23 and 25 to 30, the same kinds that are passed to WriteKind. The size
// is set by hand: a row too many does not compile, while a row too few leaves a zeroed one at the
// end whose kind 0 no lookup asks for.
inline constexpr std::array<KindBody, 23> kBodies = {{
    // kind name                code     sub      weapon   hitW hitH visH moveW depth geo6 armed
    { 1, "スカルファイター", "zskl",  "zskl",  "WK05",   64,  35,   80,  25,  22,   64, 1},
    { 2, "スカルランサー",   "zsll",  "zsll",  "WS19",   64,  35,   80,  25,  22,   64, 1},
    { 3, "スカルソルジャー", "zssl",  "zssl",  "WA15",   64,  35,   80,  25,  22,   64, 1},
    { 4, "リッチ",           "zlic",  "zlid",  "WB000",  44,  28,  144,  32,  24,  144, 0},
    { 5, "デュラハン",       "zdyu",  "zdyu",  "WA17",   64,  35,   80,  25,  22,   64, 1},
    {12, "サラマンダー",     "zwyv",  "zwyb",  "WB00",  120,  35,   80,  80,  35,   64, 0},
    {13, "セクメト",         "zsek",  "zsek",  "WA07",   64,  35,   80,  25,  22,  184, 1},
    {14, "アングラール",     "zang",  "zang",  "W000",   84,  48,   64,  52,  30,   64, 0},
    {15, "シービショップ",   "zbis",  "zbis",  "WB000",  44,  28,  144,  32,  24,  144, 0},
    {16, "ワイバーン",       "zwyv",  "zwyv",  "WB00",  120,  35,   80,  80,  35,   64, 0},
    {17, "ヒポグリフ",       "zhip",  "zhip",  "Wb00",  120,  35,   64,  62,  27,   64, 0},
    {18, "ウジャト",         "zvge",  "zvge",  "WH14",   44,  28,  144,  32,  24,  144, 1},
    {19, "ミノタウロス",     "zmin",  "zmin",  "WO01",   44,  28,  144,  32,  24,  144, 1},
    {20, "スカルデーモン",   "zdem",  "zdem",  "WO00",   44,  28,  144,  32,  24,  144, 0},
    {21, "セクメト武器",     "zseb",  "zseb",  "WB00",  120,  35,   80,  60,  25,   50, 0},
    {22, "雷",               "zwrt",  "zwra",  "WB00",   50,  50,  400,  20,  15,  400, 0},
    {23, "スカルレイス",     "zwra",  "zwrb",  "WO00",   44,  28,  144,  32,  24,  144, 0},
    {25, "台座",             "non",   "non",   "W000",  100,  20, 1000, 100,  70, 1000, 0},
    {26, "アリーチェ",       "zarb",  "nik",   "WH11",   30,  24,   44,  30,  20,  224, 1},
    {27, "アルフ",           "zalf",  "nik",   "WK01",   30,  24,   44,  30,  20,  224, 1},
    {28, "台座クリスタル",   "cry-e", "cry",   "W000",   40,  20, 1000,  40,  10, 1000, 0},
    {29, "クリスタル",       "crb",   "cry",   "W000",   44,  28,   44,  32,  20,  224, 0},
    {30, "グラント",         "pgrb",  "pam",   "W000",   44,  28,   44,  32,  20,  224, 0},
}};

// Integer cells use kKeep and moveFactor uses kKeepFloat to leave the record alone. Everything
// else is written, including 0 and the -1 found in levelOffset, hoverHeight and singlePose.
struct KindBehaviour {
    int kind;
    int spawnRuleX, spawnRuleY;
    float moveFactor;
    int actionRange, attackBonus, levelOffset, expBase, dropBase, pointsBase, presetElement;
    int armor, evadeRate, guardRate, hoverHeight, singlePose;
};

// Kinds 12 to 19 carry the elements of their boss rooms: kind 13 has presetElement 1 and is the
// boss of spawn code 21, which the room code picks for element 1. Changing one side without the
// other breaks that match. Rows 26, 27, 29 and 30 write just two fields, armor 0 and hoverHeight
// -1.
inline constexpr std::array<KindBehaviour, 23> kBehaviours = {{
    // kind ruleX ruleY move   range bonus lvl exp drop pts elem armor evade guard hover pose
    { 1, 1000,   0, 1.0f,   100,  25,  -1,  5,  70,  6,  0,   1,  10,   0,   0,  -1},
    { 2, 1000,   0, 1.0f,   100,  25,  -1,  5,  70,  6,  0,   1,  10,   0,   0,  -1},
    { 3, 1000,   0, 0.85f,  100,  30,  -1,  6,  60,  6,  0,   1,  50,   0,   0,  -1},
    { 4, 1000,   0, 1.1f,   100,  25,  -3,  6,  70,  6,  0,   1,   0,   0,   0,  -1},
    { 5, 1000,   0, 0.7f,   100,  30,  -1,  8,  50,  8,  0,   1,  20,  20,   0,  -1},
    {12, 1001,   0, 0.25f,   70,  25,   5, 12, 250, 12,  1,   2,   0,   0,  45,   kKeep},
    {13, 1000,   0, 0.7f,    80,  35,  10, 15, 500, 15,  1,   2,  10,   0,   0,  -1},
    {14, 1001,   0, 0.1f,   100,  20,   3, 13,  30, 14,  2,   1,   0,  25,   0,  -1},
    {15, 1000,   0, 0.6f,   100,  30,  10, 15, 700, 14,  2,   1,   0,   0,   0,  -1},
    {16, 1000,   0, 0.5f,    70,  33,  10, 14, 300, 15,  3,   2,   0,   0,  40,   kKeep},
    {17, 1000,   0, 0.5f,    40,  30,  10, 14, 100, 14,  4,   2,   0,   0,   0,  -1},
    {18, 1000,   0, 0.8f,   100,  30,  10, 14, 300, 16,  5,   2,  15,   0,  10,  -1},
    {19, 1000,   0, 0.5f,   100,  30,  10, 16, 300, 14,  6,   2,   0,  10,   0,  -1},
    {20, 1000,   0, 0.5f,   100,  35,  15, 20, 300, 20,  0,   2,   0,  10,   0,  -1},
    {21, 1000, 280, 0.25f,   70,  30,  10,  3,   0,  3,  0,   0,   0,   0,  -1,   kKeep},
    {22, 1000,   0, 0.25f,   70,  30,   1,  0,   0,  0,  5,   2,  90,   0,   0,   kKeep},
    {23, 1000,   0, 0.5f,   100,  30,   5, 20, 300, 20,  0,   0,   0,   0,  -1,   kKeep},
    {25,    0,   0, 1.0f,  1000,   kKeep,   1,  0,   0,  0,  kKeep,   kKeep,   kKeep,   kKeep,   kKeep,   kKeep},
    {26,    kKeep,   kKeep, kKeepFloat, kKeep, kKeep,   kKeep,  kKeep,   kKeep,  kKeep,  kKeep,   0,   kKeep,   kKeep,  -1,   kKeep},
    {27,    kKeep,   kKeep, kKeepFloat, kKeep, kKeep,   kKeep,  kKeep,   kKeep,  kKeep,  kKeep,   0,   kKeep,   kKeep,  -1,   kKeep},
    {28,  512, 250, 1.0f,  1000,   kKeep,   1,  0,   0,  0,  kKeep,   kKeep,   kKeep,   kKeep,  -1,   kKeep},
    {29,    kKeep,   kKeep, kKeepFloat, kKeep, kKeep,   kKeep,  kKeep,   kKeep,  kKeep,  kKeep,   0,   kKeep,   kKeep,  -1,   kKeep},
    {30,    kKeep,   kKeep, kKeepFloat, kKeep, kKeep,   kKeep,  kKeep,   kKeep,  kKeep,  kKeep,   0,   kKeep,   kKeep,  -1,   kKeep},
}};

// The slot number travels in the data and does not come from the position in the array, so a list
// may start anywhere: kind 23 has a single drop and it goes to entry 3. An empty {} is zeroed and
// so counts as no row.
struct KindDrop { int entry, category, index, chance; };   // entry 0: no row

// The arrays are handed to the setters by position, so the order of the numbers in a row is the
// order of the setter's arguments.
struct KindSetters {
    int kind;
    std::array<float, 7> elements;      // multipliers of elements 0..6
    std::array<int, 5> resistances;
    std::array<int, 5> stats;           // attack, magic, critical, defence, base HP
    std::array<int, 5> growth;
    std::array<KindDrop, 5> drops;
};

// Multiplier 1 for each of the seven elements, index 0 included, leaves an amount multiplied by it
// unchanged.
constexpr std::array<float, 7> kNeutral = {1, 1, 1, 1, 1, 1, 1};
constexpr std::array<int, 5> kNoResistance = {0, 0, 0, 0, 0};
constexpr std::array<int, 5> kFullResistance = {100, 100, 100, 100, 100};
constexpr std::array<int, 5> kNoGrowth = {0, 0, 0, 0, 0};

// Kinds 12 to 19 have a multiplier below 1 for their own presetElement and above 1 for its partner
// in the pairs 1-2, 3-4 and 5-6. Kind 16, for example, has presetElement 3, with 0.5 at index 3
// and 1.5 at index 4. Kinds 25 to 30 have no row here, which is how WriteKind knows to skip the
// setters for them.
inline constexpr std::array<KindSetters, 17> kSetters = {{
    { 1, kNeutral, kNoResistance, {18, 12, 10, 18, 220}, {40, 20, 25, 33, 50},
     {{{1, 5, 1, 40}, {2, 4, 1, 40}, {3, 5, 16, 20}, {4, 4, 16, 20}, {}}}},
    { 2, kNeutral, kNoResistance, {20, 10, 10, 15, 220}, {40, 20, 25, 33, 50},
     {{{1, 1, 1, 50}, {3, 1, 19, 20}, {4, 17, 26, 20}, {}, {}}}},
    { 3, kNeutral, kNoResistance, {20, 10, 10, 18, 220}, {40, 20, 25, 33, 50},
     {{{1, 3, 1, 50}, {2, 2, 1, 40}, {3, 3, 16, 20}, {4, 2, 16, 30}, {}}}},
    { 4, kNeutral, kNoResistance, {15, 28, 10, 15, 250}, {25, 50, 25, 20, 50},
     {{{1, 14, 2, 28}, {2, 6, 18, 23}, {3, 9, 15, 20}, {4, 17, 26, 20}, {5, 6, 16, 50}}}},
    { 5, {0.95f, 1, 1, 1, 1, 1.25f, 0.5f}, {100, 80, 50, 0, 0}, {35, 25, 10, 36, 360}, {40, 15, 25, 40, 50},
     {{{1, 15, 1, 50}, {2, 6, 13, 25}, {3, 3, 26, 15}, {4, 5, 29, 10}, {5, 2, 27, 25}}}},
    {12, {1, 0.25f, 1.5f, 1, 1, 1, 1}, kFullResistance, {32, 8, 20, 28, 700}, {40, 15, 25, 40, 200},
     {{{1, 15, 2, 50}, {2, 8, 11, 20}, {3, 17, 18, 30}, {4, 17, 16, 18}, {}}}},
    {13, {1, 0.5f, 1.3f, 1, 1, 1, 1}, {50, 100, 100, 0, 0}, {35, 25, 10, 30, 1200}, {40, 15, 25, 40, 300},
     {{{1, 14, 11, 30}, {2, 13, 19, 25}, {3, 15, 1, 12}, {4, 15, 1, 12}, {5, 15, 2, 50}}}},
    {14, {1, 1.25f, 0.75f, 1, 1, 1, 1}, {80, 50, 50, 0, 0}, {15, 25, 10, 15, 820}, {25, 25, 25, 25, 50},
     {{{1, 17, 6, 300}, {2, 17, 19, 20}, {3, 7, 12, 20}, {4, 9, 18, 15}, {}}}},
    {15, {1, 1.25f, 0.5f, 1, 1, 1, 1}, {50, 75, 50, 50, 50}, {15, 35, 10, 32, 1200}, {25, 50, 25, 20, 300},
     {{{1, 14, 12, 22}, {2, 13, 19, 25}, {3, 15, 1, 12}, {4, 15, 1, 12}, {5, 15, 8, 50}}}},
    {16, {1, 1, 1, 0.5f, 1.5f, 1, 1}, kFullResistance, {30, 15, 80, 25, 1200}, {40, 15, 25, 40, 300},
     {{{1, 7, 13, 35}, {2, 17, 16, 25}, {3, 15, 1, 12}, {4, 15, 1, 12}, {5, 18, 14, 50}}}},
    {17, {1, 1, 1, 1.3f, 0.6f, 1, 1}, {100, 100, 20, 100, 100}, {34, 32, 20, 30, 1200}, {50, 25, 25, 30, 300},
     {{{1, 15, 2, 500}, {2, 6, 14, 12}, {3, 15, 1, 12}, {4, 15, 1, 12}, {5, 4, 20, 20}}}},
    {18, {1, 1, 1, 1, 1, 0.5f, 1.25f}, {90, 75, 50, 0, 0}, {15, 38, 10, 34, 1200}, {10, 20, 25, 20, 300},
     {{{1, 14, 15, 30}, {2, 13, 19, 25}, {3, 15, 1, 12}, {4, 15, 1, 12}, {5, 15, 1, 500}}}},
    {19, {1, 1, 1, 1, 1, 1.25f, 0.5f}, {50, 90, 60, 0, 0}, {37, 30, 30, 32, 1200}, {50, 25, 25, 40, 300},
     {{{1, 12, 3, 20}, {2, 12, 2, 12}, {3, 15, 1, 12}, {4, 15, 1, 12}, {5, 18, 14, 40}}}},
    {20, {1, 1, 1, 1, 1, 1.25f, 0.5f}, {100, 100, 100, 0, 0}, {40, 40, 30, 33, 3200}, {50, 25, 25, 40, 300},
     {{{1, 15, 2, 50}, {2, 17, 30, 150}, {3, 6, 24, 32}, {4, 7, 16, 15}, {}}}},
    {21, {1, 0.25f, 1.25f, 1, 1, 1, 1}, kFullResistance, {40, 1, 50, 1, 1}, kNoGrowth,
     {{{1, 1, 2, 200}, {2, 3, 10, 20}, {3, 4, 10, 20}, {4, 1, 10, 20}, {5, 3, 29, 20}}}},
    {22, kNeutral, kFullResistance, {35, 30, 50, 1, 1}, kNoGrowth, {}},
    {23, {1, 1, 1, 1, 1, 1.25f, 0.5f}, {50, 90, 60, 0, 0}, {40, 30, 30, 32, 2000}, {50, 25, 25, 40, 50},
     {{{3, 12, 2, 850}, {}, {}, {}, {}}}},
}};

// The mark is the smallest int, far outside the numbers in the tables, so 0 and negative values
// still get through.
void Set(int& field, int value) {
    if (value != kKeep) field = value;
}

// Compares the kind column and never uses the kind as an index, so rows may have gaps and stand in
// any order. If a kind were listed twice, the first row would win. The pointer leads into a table
// of static lifetime and stays valid.
template <size_t N, typename Row>
const Row* Find(const std::array<Row, N>& rows, int kind) {
    for (const Row& row : rows) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

// The kind number is the index into MonsterKinds without an offset. Body and behaviour rows write
// different fields, so neither undoes the other.
void WriteBody(const KindBody& b) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(b.kind)];
    k.name = b.name;
    k.code = b.code;
    k.subCode = b.subCode;
    k.weaponCode = b.weaponCode;
    k.hitWidth = b.hitWidth;
    k.hitHeight = b.hitHeight;
    k.visualHeight = b.visualHeight;
    k.moveWidth = b.moveWidth;
    k.hitDepth = b.hitDepth;
    k.geometry6 = b.geometry6;
    k.armed = b.armed;
    // Has no column because each kind written from these tables gets the same value.
    k.tint = 0xFFFFFF;
}

// Fields whose cell holds the keep mark retain what the record held before. For kind 25 this
// writes the two spawn rules, the move factor, range, level offset and the three zero bases, and
// leaves attackBonus and everything from presetElement on alone.
void WriteBehaviour(const KindBehaviour& r) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(r.kind)];
    Set(k.spawnRuleX, r.spawnRuleX);
    Set(k.spawnRuleY, r.spawnRuleY);
    // Set takes an int reference, so the float field needs its own test against its own mark.
    if (r.moveFactor != kKeepFloat) k.moveFactor = r.moveFactor;
    Set(k.actionRange, r.actionRange);
    Set(k.attackBonus, r.attackBonus);
    Set(k.levelOffset, r.levelOffset);
    Set(k.expBase, r.expBase);
    // The same keep test as in Set, written out for this field and the next.
    if (r.dropBase != kKeep) k.dropBase = r.dropBase;
    if (r.pointsBase != kKeep) k.pointsBase = r.pointsBase;
    Set(k.presetElement, r.presetElement);
    Set(k.armor, r.armor);
    Set(k.evadeRate, r.evadeRate);
    Set(k.guardRate, r.guardRate);
    Set(k.hoverHeight, r.hoverHeight);
    Set(k.singlePose, r.singlePose);
}

// Everything here goes through the setter functions and not straight into the record. The kind
// must be one that has a row in kSetters.
void WriteSetters(const KindSetters& s) {
    const auto& e = s.elements;
    MonsterKindSetElements(s.kind, e[0], e[1], e[2], e[3], e[4], e[5], e[6]);
    const auto& r = s.resistances;
    MonsterKindSetResistances(s.kind, r[0], r[1], r[2], r[3], r[4]);
    MonsterKindSetBaseStats(s.kind, s.stats[0], s.stats[1], s.stats[2], s.stats[3], s.stats[4]);
    MonsterKindSetGrowth(s.kind, s.growth[0], s.growth[1], s.growth[2], s.growth[3], s.growth[4]);
    for (const KindDrop& d : s.drops) {
        // Slots that are not listed are not cleared but keep what they held. Kind 1 lists entries
        // 1 to 4, so its entry 5 is left untouched.
        if (d.entry > 0) MonsterKindSetDrop(s.kind, d.entry, d.category, d.index, d.chance);
    }
}

// A kind written field by field; the fighting kinds then get their setter rows.
void WriteKind(int kind) {
    // Both lookups are dereferenced directly, so a kind may be passed only if it has a row in
    // kBodies and in kBehaviours. A kind added to the loops below needs both rows first.
    WriteBody(*Find(kBodies, kind));
    WriteBehaviour(*Find(kBehaviours, kind));
    // A missing setter row is normal and means that elements, resistances, stats, growth and drops
    // are not written.
    if (const KindSetters* s = Find(kSetters, kind)) WriteSetters(*s);
}

// Returns 0 when CurrentCharacter is outside 1..8, which also keeps the index within the eight
// characters. A level of 0 is below the guard threshold, so without a leader the lancer keeps the
// guardRate 0 of its row.
int LeaderLevel() {
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

constexpr int kLancer = 2;
constexpr int kLancerGuard = 18;
// An exclusive limit: at level 30 the lancer still has guardRate 0, at level 31 it gets 18.
constexpr int kLancerGuardsAbove = 30;
constexpr int kLastScaledKind = 30;

}  // namespace

// The order matters: drop slots are cleared first, then the rows and templates are written, then
// single fields are adjusted, and the scaling comes last.
void DemonShrineMonsterKinds() {
    // Must come before the kinds are written. Afterwards it would wipe the first drop of each kind
    // up to 20, such as category 5, index 1, chance 40 of kind 1.
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);
    for (int kind = 1; kind <= 5; ++kind) WriteKind(kind);
    for (int kind = 12; kind <= 23; ++kind) WriteKind(kind);

    // Kinds 6 to 11 have no rows in the tables above and so cannot go through WriteKind. The spawn
    // codes name them beside the shrine's own kinds, so their numbers must stay as they are.
    DefineKindMummy(6, 1, 1, 220);
    DefineKindMummy(7, 2, 1, 250);
    DefineKindCrabDemon(8, 1, 1, 440);
    DefineKindCrabDemon(9, 2, 1, 440);
    // The mummies and crab demons take the element of the screen they appear on.
    for (int kind = 6; kind <= 9; ++kind) MonsterKinds[static_cast<size_t>(kind)].presetElement = 0;
    // Kinds 10 and 11 lie outside the loop above, so their presetElement is not set to 0 here.
    // They are the escorts in the boss rooms of elements 4 and 3.
    DefineKindMyrmecoleo(10, 1, 1, 280);
    DefineKindGriffon(11, 1, 0, 1.0f, 440);

    for (int kind = 25; kind <= 30; ++kind) WriteKind(kind);

    // The lancer learns to guard once the leader has grown strong.
    if (LeaderLevel() > kLancerGuardsAbove) MonsterKinds[kLancer].guardRate = kLancerGuard;

    // Stays last so that it works on finished records: a value written after it, including the
    // lancer's guard, would be left unscaled. The limit of 30 is the highest kind written above.
    ScaleKindsByDifficulty(kLastScaledKind);
}

}  // namespace game
