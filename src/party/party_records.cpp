/*
 * Holds the party's records for playable characters and companions, and fills them with their
 * new-game values from constant tables. InitCharacters and InitCompanions walk ids from 1 and copy
 * the table row of the same number into the record of that number, together with shared starting
 * values such as level 1. LeaderRecord and CurrentCompanionRecord then pick the record chosen by
 * CurrentCharacter or CompanionKind and hand out a reference to it. ResetPartyRecordsState blanks
 * the records and fills in no starting values, so an Init call has to follow it before the records
 * hold a playable party.
 */
#include "party/party_records.h"

#include <string>
#include <string_view>

#include "base/game_error.h"

namespace game {

// Indexed by character id. InitCharacters fills 1 to kPlayableCharacters, so entry 0 keeps
// whatever it held before.
std::array<CharacterRecord, kCharacterRecords> Characters;
std::array<CompanionRecord, kCompanionRecords> Companions;
// Index into Companions. Its starting value 0 selects entry 0, which InitCompanions does not fill.
int CompanionKind = 0;
std::string LoadedSheetTial, LoadedSheetRill, LoadedSheetLast;

namespace {

// One playable character as a new game finds it. Equipment as category/entry.
struct CharacterRow {
    // Views of string literals, which last as long as the program, so the tables need no storage
    // of their own for names.
    std::string_view code, subCode;
    float moveFactor;
    int attack, guardMax, defense, magic, critical;
    int maxHp;
    std::array<int, 5> growth;
    int hpGrowth;
    int weaponCategory, weaponEntry, aCategory, aEntry, bCategory, bEntry;
    int weaponShown;
};

// The row number is the character id, and the empty row 0 keeps the two in step. Values are
// matched to the fields by position, so a field added to CharacterRow needs its value at the same
// place in each row. For "liv" (4) the row reads: hp 150, weapon 3/1, cell A 13/22, cell B 14/1.
constexpr CharacterRow kCharacterRows[kPlayableCharacters + 1] = {
    {},
    //  code   sub     move   atk  grd  def mag crit  hp   growth(0..4)         hpG  weapon  cell A   cell B  shown
    {"tia", "tial", 1.05f, 25, 200, 25, 33, 25,  80, {25, 3, 33, 33, 25}, 2,  1, 1,  13, 1,  14, 2,  1},
    {"mor", "mori", 1.0f,  27, 200, 29, 22, 33, 100, {33, 3, 33, 25, 33}, 2,  2, 1,  13, 22, 14, 2,  0},
    {"cro", "crow", 1.0f,  28, 200, 26, 25, 25, 100, {33, 3, 33, 25, 33}, 2,  3, 1,  13, 1,  14, 1,  1},
    {"liv", "live", 0.95f, 35, 200, 35, 12, 20, 150, {40, 3, 33, 20, 33}, 3,  3, 1,  13, 22, 14, 1,  1},
    {"ril", "rill", 1.05f, 25, 200, 22, 25, 45, 100, {25, 3, 30, 20, 50}, 2,  4, 1,  13, 1,  14, 1,  1},
    {"res", "rest", 1.0f,  22, 200, 26, 30, 22, 100, {25, 3, 30, 33, 30}, 2,  4, 1,  13, 22, 14, 2,  1},
    {"oli", "oliv", 1.0f,  28, 200, 26, 25, 25, 100, {33, 3, 33, 25, 33}, 2,  5, 1,  13, 1,  14, 1,  1},
    {"las", "last", 1.0f,  15, 200, 20, 30, 25,  80, {20, 3, 30, 33, 30}, 2,  9, 29, 13, 1,  14, 1,  0},
};

// The script name is not a unique key: techniques 5 and 6 of "tia" are both "tiawaz24", at charge
// levels 3 and 4. Tell techniques apart by number, which is the place in the list plus 1.
struct TechniqueRow { std::string_view script; int value; };
// The longest list, that of "tia", fills all 14 places. Shorter lists are padded with empty rows,
// and InitCharacters takes an empty script to mean that there is no technique.
inline constexpr int kMaxInitialTechniques = 14;
using TechniqueList = std::array<TechniqueRow, kMaxInitialTechniques>;

// Techniques 1.. of each character: script name / charge level it needs. 1 and 2 start learned.
constexpr TechniqueList kTechniqueRows[kPlayableCharacters + 1] = {
    TechniqueList{},
    TechniqueList{{{"tiawaz20", 1}, {"tiawaz21", 1}, {"tiawaz22", 2}, {"tiawaz25", 3}, {"tiawaz24", 3}, {"tiawaz24", 4},
                   {"tiawaz23", 2}, {"tiawaz27", 3}, {"tiawaz34", 4}, {"tiawaz26", 4}, {"tiawaz32", 4}, {"tiawaz33", 5},
                   {"tiawaz28", 4}, {"tiawaz29", 5}}},
    TechniqueList{{{"morwaz20", 1}, {"morwaz27", 2}, {"morwaz33", 1}, {"morwaz28", 2}, {"morwaz21", 2}, {"morwaz30", 2},
                   {"morwaz31", 3}, {"morwaz24", 3}, {"morwaz25", 4}, {"morwaz29", 4}, {"morwaz22", 5}, {"morwaz26", 5},
                   {"morwaz23", 5}}},
    TechniqueList{{{"crowaz20", 1}, {"crowaz21", 1}, {"crowaz23", 2}, {"crowaz22", 3}, {"crowaz25", 3}, {"crowaz30", 3},
                   {"crowaz32", 4}, {"crowaz24", 2}, {"crowaz27", 3}, {"crowaz31", 4}, {"crowaz26", 4}, {"crowaz28", 5},
                   {"crowaz29", 5}}},
    TechniqueList{{{"livwaz20", 1}, {"livwaz25", 2}, {"livwaz31", 3}, {"livwaz26", 3}, {"livwaz21", 3}, {"livwaz22", 3},
                   {"livwaz24", 3}, {"livwaz32", 4}, {"livwaz28", 4}, {"livwaz30", 5}}},
    TechniqueList{{{"rilwaz20", 1}, {"rilwaz24", 2}, {"rilwaz28", 2}, {"rilwaz22", 3}, {"rilwaz30", 3}, {"rilwaz31", 5},
                   {"rilwaz26", 2}, {"rilwaz25", 2}, {"rilwaz27", 3}, {"rilwaz33", 3}, {"rilwaz32", 5}, {"rilwaz23", 4}}},
    TechniqueList{{{"reswaz20", 1}, {"reswaz29", 1}, {"reswaz20", 1}, {"reswaz23", 2}, {"reswaz26", 4}, {"reswaz28", 2},
                   {"reswaz25", 4}, {"reswaz27", 2}, {"reswaz31", 4}, {"reswaz21", 2}, {"reswaz22", 5}, {"reswaz24", 3},
                   {"reswaz30", 5}}},
    TechniqueList{{{"oliwaz20", 1}, {"oliwaz24", 2}, {"oliwaz23", 2}, {"oliwaz27", 3}, {"oliwaz26", 3}, {"oliwaz22", 3},
                   {"oliwaz21", 3}, {"oliwaz25", 4}, {"oliwaz28", 4}, {"oliwaz29", 5}}},
    TechniqueList{{{"laswaz18", 1}, {"laswaz19", 2}, {"laswaz20", 3}, {"laswaz22", 3}, {"laswaz23", 3}, {"laswaz28", 2},
                   {"laswaz21", 2}, {"laswaz24", 3}, {"laswaz25", 4}, {"laswaz26", 5}, {"laswaz27", 5}}},
};

// One companion kind as a new game finds it.
struct CompanionRow {
    // Filled by position like CharacterRow, so the order of the fields is the order of the columns
    // in the table below.
    std::string_view code, subCode;
    int type, weaponCategory, weaponEntry;
    float moveFactor;
    int attack, magic, critical;
    int growAttack, growMagic, growCritical;
    int guardRate, coverRate, reviveHp, hoverHeight, actionRate;
    int followX, followY, attackX, attackY;
    int iconX, iconY;
};

// The row number is the companion kind. It also selects the row of kCompanionTechniqueRows and the
// geometry, so putting a kind in the middle means moving the technique rows and the kind tests in
// InitCompanions as well.
constexpr CompanionRow kCompanionRows[kCompanionKinds + 1] = {
    {},
    // code    sub      type weapon  move   atk mag crit  grow a m c    grd cov  hp  hov  rate  follow    attack    icon
    {"zinu", "zinu",   0, 7, 1,  1.0f,  30, 20, 25,  45, 20, 25,  15, 15, 120,  0,  100, 150, 100, 100, 50,   0, 288},
    {"znek", "znek",   0, 8, 1,  1.0f,  25, 20, 30,  33, 20, 45,  20,  8, 100,  0,  100, 150, 100, 130, 70,  64, 288},
    {"ztyo", "ztyo",   0, 9, 1,  1.15f, 20, 30, 15,  25, 45, 33,   5,  5,  85, 30,  100, 250, 150, 180, 70,  32, 288},
    {"zhit", "zhit",   0, 8, 1,  0.9f,  27, 22, 20,  40, 40, 40,  40, 20, 130,  0,  100, 150, 70,  80,  50, 128, 288},
    {"zbut", "zbut",   0, 7, 1,  0.9f,  30, 22, 15,  45, 45, 30,  30, 30, 150,  0,  100, 150, 70,  80,  50,   0, 352},
    {"har",  "zhar",   0, 8, 9,  1.1f,  30, 20, 30,  33, 25, 50,  10, 20, 110, 40, 3500, 200, 80,  100, 40, 224, 288},
    {"harb", "zharb",  0, 8, 12, 1.1f,  25, 30, 22,  25, 50, 33,  12, 12, 100, 12,  500, 200, 80,  150, 70, 192, 288},
    {"zgob", "zgob",   1, 6, 1,  1.0f,  30,  5, 30,  40, 20, 40,  35, 10, 125,  0,  100, 330, 150, 100, 40, 128, 320},
    {"zskl", "zskl",   1, 5, 1,  1.0f,  32, 15, 25,  40, 20, 40,  15, 30, 150,  0,  100, 330, 150, 140, 40, 192, 192},
    {"zlic", "zlib",   0, 9, 1,  1.2f,  10, 35, 25,  20, 60, 20,  10, 15, 120, 30,   15, 330, 150, 100, 40, 160, 320},
    {"zmin", "zmin",   1, 12, 2, 0.7f,  40, 15, 25,  60, 20, 25,  25, 20, 250,  0,  300, 230, 100, 200, 50, 288, 288},
    {"zvge", "zvge",   1, 6, 23, 0.8f,   5, 44, 40,  20, 50, 33,  10, 15, 170, 10,  300, 230, 100, 100, 50, 288, 320},
    {"zwra", "zwrb",   0, 9, 1,  1.0f,  25, 44, 30,  40, 50, 40,  15, 15, 125,  0,  300, 250, 100, 220, 50, 224, 320},
    {"zjab", "zjab",   0, 7, 2,  0.85f, 30, 15, 30,  40, 20, 45,  28, 40, 150,  0,  300, 200, 100, 20,  10,  32, 256},
    {"zari", "zari",   1, 6, 18, 1.0f,  25, 44, 30,  40, 50, 40,  15, 15, 125,  0,  150, 250, 100, 150, 50,  96, 128},
    {"zdyu", "zdyu",   1, 3, 1,  0.9f,  35, 20, 27,  35, 20, 35,  50, 35, 220,  0,  100, 130, 150, 140, 40, 320, 320},
};

// Companion technique k: script (appended to the code), learned (1 usable, 2 by level), kind,
// window x by y, level at which it is learned, odds.
struct CompanionTechniqueRow { std::string_view script; int learned, kind, rangeX, rangeY, learnLevel, odds; };
using CompanionTechniqueList = std::array<CompanionTechniqueRow, 5>;

// The technique usable from the start need not come first: kind 10 opens with "wazF1", learned at
// level 16, and its usable one is the fourth, "wazE2". Kind 9 starts with two usable ones. Lists
// of fewer than five end in rows with an empty script and zeros.
constexpr CompanionTechniqueList kCompanionTechniqueRows[kCompanionKinds + 1] = {
    CompanionTechniqueList{},
    CompanionTechniqueList{{{"waz1", 1, 0, 180, 50, 1, 2}, {"waz4", 2, 0, 150, 70, 9, 3}, {"waz5", 2, 0, 100, 60, 18, 3},
                            {"waz3d", 2, 0, 90, 40, 25, 4}}},
    CompanionTechniqueList{{{"waz1", 1, 0, 170, 50, 1, 2}, {"waz2", 2, -1, 200, 70, 5, 3}, {"waz1b", 2, 0, 180, 60, 10, 3},
                            {"waz5", 2, 0, 180, 60, 25, 4}}},
    CompanionTechniqueList{{{"waz1", 1, 0, 180, 50, 1, 2}, {"wazT2", 2, 0, 180, 70, 3, 2}, {"waz3", 2, 0, 220, 90, 25, 2},
                            {"wazT2b", 2, 0, 180, 70, 15, 2}}},
    CompanionTechniqueList{{{"waz1", 1, 0, 100, 50, 1, 2}, {"waz3", 2, 0, 200, 100, 25, 4}, {"waz4", 2, -1, 130, 60, 9, 4}}},
    CompanionTechniqueList{{{"waz1", 1, 0, 150, 50, 1, 2}, {"waz2", 2, -1, 140, 50, 3, 3}, {"waz3", 2, 0, 140, 50, 25, 4},
                            {"waz5", 2, 2, 200, 60, 3, 4}}},
    CompanionTechniqueList{{{"waz3", 1, 0, 180, 50, 1, 2}, {"wazM1", 2, 1, 350, 250, 7, 4}, {"wazM2", 2, 2, 350, 250, 15, 5},
                            {"waz2", 2, 0, 250, 80, 25, 4}, {"waz1", 2, 0, 250, 40, 10, 3}}},
    CompanionTechniqueList{{{"waz1", 1, 0, 180, 50, 1, 3}, {"wazIR", 2, 0, 250, 60, 4, 3}, {"wazIA", 2, 0, 250, 80, 17, 4},
                            {"wazIS", 2, 0, 280, 120, 22, 5}}},
    CompanionTechniqueList{{{"waz1", 1, 0, 120, 30, 1, 2}, {"waz3", 2, 0, 220, 70, 7, 3}, {"wazS", 2, -1, 100, 30, 12, 5},
                            {"wazR", 2, -1, 220, 70, 20, 7}, {"waz4", 2, 0, 120, 40, 25, 4}}},
    CompanionTechniqueList{{{"waz1", 1, -1, 220, 80, 1, 3}, {"waz1b", 1, 0, 90, 25, 1, 2}, {"waz2", 2, 0, 250, 80, 8, 4},
                            {"waz4", 2, 0, 380, 220, 22, 4}}},
    CompanionTechniqueList{{{"wazF1", 2, 0, 250, 80, 16, 3}, {"wazW1", 2, 0, 250, 80, 12, 3}, {"wazL2", 2, 0, 120, 60, 6, 2},
                            {"wazE2", 1, 0, 200, 60, 1, 2}, {"wazK1", 2, 0, 300, 50, 3, 2}}},
    CompanionTechniqueList{{{"waz1", 1, 0, 180, 50, 1, 2}, {"waz2", 2, 0, 200, 50, 7, 3}, {"waz3", 2, 0, 180, 30, 15, 4},
                            {"waz4", 2, -1, 380, 220, 23, 5}}},
    CompanionTechniqueList{{{"waz1", 1, 0, 180, 70, 1, 2}, {"waz2", 2, 0, 200, 100, 8, 3}, {"waz3", 2, 2, 350, 250, 18, 5}}},
    CompanionTechniqueList{{{"waz3", 1, 0, 270, 60, 1, 2}, {"waz6", 2, 0, 270, 60, 9, 3}, {"waz5", 2, 2, 350, 250, 18, 4}}},
    CompanionTechniqueList{{{"waz1b", 1, 0, 180, 50, 1, 2}, {"waz2", 2, 0, 200, 50, 7, 3}, {"waz3", 2, 0, 180, 50, 15, 4}}},
    CompanionTechniqueList{{{"waz1", 1, 0, 230, 60, 1, 4}, {"waz2", 2, 0, 350, 60, 9, 5}, {"waz3", 2, 0, 250, 120, 15, 2},
                            {"wazR", 2, 2, 250, 200, 20, 5}}},
    CompanionTechniqueList{{{"waz1", 1, 0, 220, 80, 1, 3}, {"waz2", 2, 0, 200, 65, 5, 4}}},
};

constexpr std::array<int, 6> kCharacterGeometry = {64, 50, 128, 50, 25, 128};
constexpr std::array<int, 6> kSmallCompanionGeometry = {64, 32, 64, 32, 22, 50};    // kinds 1..5
constexpr std::array<int, 6> kKind15Geometry = {60, 30, 128, 40, 24, 128};
constexpr std::array<int, 6> kCompanionGeometry = {80, 40, 128, 50, 25, 128};
// Entries 1 to 5 hold only the numbers 1 and 2, which are also the two techniques that
// InitCharacters marks as learned.
constexpr std::array<int, kTechniqueSlots> kInitialSlots = {0, 1, 2, 1, 1, 1};

}  // namespace

// Returns the live record, so what a caller writes through the reference stays in the party. An id
// outside the table throws instead of falling back to another character; id 0 passes the check and
// gives the unfilled entry 0.
CharacterRecord& LeaderRecord() {
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) {
        throw base::GameError("leader " + std::to_string(CurrentCharacter) + " has no party record");
    }
    return Characters[static_cast<size_t>(CurrentCharacter)];
}

CompanionRecord& CurrentCompanionRecord() {
    // Kind 0 is let through on purpose of the range test, so with no other kind set callers get
    // entry 0 and no error; only a negative kind or one past the table throws.
    if (CompanionKind < 0 || CompanionKind >= kCompanionRecords) {
        throw base::GameError("companion kind " + std::to_string(CompanionKind) + " has no record");
    }
    return Companions[static_cast<size_t>(CompanionKind)];
}

// Overwrites the listed fields and leaves any other field of the record as it was. It can be run
// again to put the characters back to level 1, but what it does not list is cleared only by
// ResetPartyRecordsState.
void InitCharacters() {
    for (int id = 1; id <= kPlayableCharacters; ++id) {
        const CharacterRow& row = kCharacterRows[id];
        CharacterRecord& c = Characters[static_cast<size_t>(id)];
        c.level = 1;
        c.exp = 0;
        c.nextExp = 5;
        c.chargeMax = 2;
        c.techniqueSlot = kInitialSlots;
        c.geometry = kCharacterGeometry;
        c.hoverHeight = 0;
        c.code = row.code;
        c.subCode = row.subCode;
        c.moveFactor = row.moveFactor;
        c.baseAttack = row.attack;
        c.baseGuardMax = row.guardMax;
        c.baseDefense = row.defense;
        c.baseMagic = row.magic;
        c.baseCritical = row.critical;
        c.maxHp = row.maxHp;
        // Starts at full hit points: "mor" gets 100 of 100.
        c.hp = row.maxHp;
        c.growth = row.growth;
        c.hpGrowth = row.hpGrowth;
        c.weaponCategory = row.weaponCategory;
        c.weaponEntry = row.weaponEntry;
        c.equipACategory = row.aCategory;
        c.equipAEntry = row.aEntry;
        c.equipBCategory = row.bCategory;
        c.equipBEntry = row.bEntry;
        c.weaponShown = row.weaponShown;
        const TechniqueList& techniques = kTechniqueRows[id];
        for (int t = 1; t < kTechniques; ++t) {
            const size_t i = static_cast<size_t>(t);
            // The record may have room for more techniques than the table lists, so numbers above
            // 14 get a null pointer, which the test below checks before using it. For "liv", with
            // ten techniques, 11 to 14 meet empty rows and any higher number meets the null; both
            // end as an empty script with value 0.
            const TechniqueRow* technique = t <= kMaxInitialTechniques ? &techniques[i - 1] : nullptr;
            const bool present = technique != nullptr && !technique->script.empty();
            c.techniqueScript[i] = present ? std::string(technique->script) : std::string();
            c.techniqueValue[i] = present ? technique->value : 0;
            // Goes by the number alone, without looking at whether a technique is present. That
            // works because each of the eight lists has at least two.
            c.learned[i] = t <= 2 ? 1 : 0;
        }
    }
}

// Fills the records of all kinds, whichever is selected, and leaves CompanionKind unchanged.
void InitCompanions() {
    for (int kind = 1; kind <= kCompanionKinds; ++kind) {
        const CompanionRow& row = kCompanionRows[kind];
        CompanionRecord& p = Companions[static_cast<size_t>(kind)];
        p.level = 1;
        p.exp = 0;
        p.nextExp = 5;
        // Starts at 0 hit points; the row's own figure goes to reviveHp further down and is not
        // applied here.
        p.hp = 0;
        p.hpGrowth = 0;
        p.tint = 0;
        p.iconX = row.iconX;
        p.iconY = row.iconY;
        // Tested from the left: kinds 1 to 5 take the small set, 15 its own, and the rest the
        // common one. Kind 6 therefore gets 80 by 40 as its first two values, and kind 15 gets 60
        // by 30.
        p.geometry = kind <= 5 ? kSmallCompanionGeometry : kind == 15 ? kKind15Geometry : kCompanionGeometry;
        p.code = row.code;
        p.subCode = row.subCode;
        p.type = row.type;
        p.weaponCategory = row.weaponCategory;
        p.weaponEntry = row.weaponEntry;
        p.moveFactor = row.moveFactor;
        p.attack = row.attack;
        p.magic = row.magic;
        p.critical = row.critical;
        p.growAttack = row.growAttack;
        p.growMagic = row.growMagic;
        p.growCritical = row.growCritical;
        p.guardRate = row.guardRate;
        p.coverRate = row.coverRate;
        p.reviveHp = row.reviveHp;
        p.hoverHeight = row.hoverHeight;
        p.actionRate = row.actionRate;
        p.followRangeX = row.followX;
        p.followRangeY = row.followY;
        p.attackRangeX = row.attackX;
        p.attackRangeY = row.attackY;
        const CompanionTechniqueList& techniques = kCompanionTechniqueRows[kind];
        for (int k = 1; k < kCompanionTechniques; ++k) {
            const size_t i = static_cast<size_t>(k);
            // Technique k is read from place k - 1. Unlike the loop for characters there is no
            // check against the end of the list, so kCompanionTechniques must not be greater than
            // 6 while the lists hold five rows.
            const CompanionTechniqueRow& t = techniques[i - 1];
            p.techniqueScript[i] = std::string(t.script);
            // Copied as it stands: a 2 is not compared with the companion's level here, so a
            // technique with learn level 1 would also start as 2.
            p.techniqueLearned[i] = t.learned;
            p.techniqueKind[i] = t.kind;
            p.techniqueRangeX[i] = t.rangeX;
            p.techniqueRangeY[i] = t.rangeY;
            p.techniqueLearnLevel[i] = t.learnLevel;
            p.techniqueOdds[i] = t.odds;
        }
    }
}

// Puts entry 0 back to its defaults too, which the Init functions do not touch. CurrentCharacter
// is not changed, so LeaderRecord goes on pointing at the same id, now with a blank record.
void ResetPartyRecordsState() {
    Characters.fill(CharacterRecord{});
    Companions.fill(CompanionRecord{});
    CompanionKind = 0;
    LoadedSheetTial.clear();
    LoadedSheetRill.clear();
    LoadedSheetLast.clear();
}

}  // namespace game
