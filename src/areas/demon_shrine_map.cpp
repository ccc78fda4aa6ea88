// areas/demon_shrine_map.cpp: the demon shrine's floor: 15 x 20 screens of rooms and corridors,
// cut into regions that only the escape items join, with six element zones drawn anew at every
// build.
#include "areas/demon_shrine_map.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "areas/screen_shapers.h"
#include "base/game_error.h"
#include "base/random.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/map_state.h"

namespace game {

// Zero until the first build, then refilled whole by each build with the numbers 1 to 6, each used
// once.
std::array<int, 7> DemonShrineZoneElements{};

namespace {

// ---------------------------------------------------------------------------------------------
// The floor plan, one string a row, columns 1..15 separated by '|': the open doors of a room (U
// up, L left, D down, R right; "-" none) and its spawn code, or "C" and the spawn code of a
// corridor (open left and right); an empty cell is a screen that is not built.

inline constexpr std::array<std::string_view, 20> kFloorPlan = {{
    /*  1 */ "D 4    |        | - 6    |        | - 7    |        | R 8    | LDR 4  | L 6    |        |        | DR 7   | C 6    | C 7    | LD 8",
    /*  2 */ "UD 4   |        |        |        |        |        |        | UD 4   |        |        |        | UD 4   |        |        | UD 4",
    /*  3 */ "UDR 6  | LR 4   | L 7    |        |        |        |        | UD 7   |        |        |        | UD 4   |        |        | UD 7",
    /*  4 */ "U 4    |        |        |        |        | R 4    | LR 6   | ULR 7  | LR 8   | L 6    |        | UR 4   | C 7    | C 4    | UL 4",
    /*  5 */ "       |        |        |        |        |        |        |        |        |        |        |        |        |        |",
    /*  6 */ "DR 4   | C 2    | LR 22  | C 7    | LD 6   |        | R 8    | LDR 6  | L 8    |        | R 8    | C 4    | LR 4   | C 4    | L 4",
    /*  7 */ "UD 5   | DR 3   | C 1    | LD 4   | UD 3   |        |        | UD 4   |        |        | DR 30  | LR 31  | LR 30  | LR 31  | LD 30",
    /*  8 */ "UR 6   | ULD 40 | R 1    | ULD 6  | UDR 4  | C 3    | LDR 2  | UL 7   | R 30   | LR 31  | ULD 30 | R 31   | LR 28  | C 30   | ULD 31",
    /*  9 */ "D 8    | UR 6   | C 5    | UL 4   | UR 5   | L 8    | U 7    | D 8    | D 0    | D 8    | UR 31  | C 30   | C 31   | LR 30  | UL 31",
    /* 10 */ "UR 4   | C 4    | C 4    | L 4    | R 2    | C 5    | LD 5   | UR 7   | ULR 7  | UL 7   | R 2    | C 3    | C 5    | C 5    | L 4",
    /* 11 */ "       |        | DR 4   | C 6    | LDR 7  | C 6    | UL 5   | DR 2   | LD 3   | DR 5   | C 5    | C 3    | L 0    |        |",
    /* 12 */ "D 8    |        | UR 4   | L 4    | U 6    | DR 2   | LR 3   | ULDR 5 | ULR 5  | ULDR 3 | C 5    | L 3    | D 4    |        | D 4",
    /* 13 */ "UDR 40 | C 6    | LDR 6  | C 6    | L 8    | UR 5   | C 1    | ULDR 0 | C 5    | ULD 2  | R 4    | L 4    | UDR 7  | C 7    | ULD 40",
    /* 14 */ "U 8    |        | UR 6   | LD 7   | R 5    | C 3    | LDR 3  | ULDR 1 | LDR 2  | UL 3   | DR 6   | C 7    | UL 5   |        | U 8",
    /* 15 */ "       |        | DR 6   | ULR 5  | L 4    | DR 2   | ULR 5  | ULDR 5 | UL 2   | D 6    | U 4    | D 7    | D 7    |        |",
    /* 16 */ "DR 3   | C 2    | ULR 4  | L 2    | D 5    | UR 5   | LR 3   | UL 2   | DR 4   | ULR 22 | LD 6   | UDR 3  | ULR 20 | C 5    | LD 2",
    /* 17 */ "UR 7   | C 6    | LR 20  | C 7    | ULR 6  | L 6    | R 8    | LDR 40 | UL 4   | DR 5   | UL 6   | UD 4   | DR 3   | L 4    | UD 2",
    /* 18 */ "R 4    | LDR 3  | L 4    | DR 5   | C 6    | L 7    | R 7    | ULDR 6 | L 5    | UR 4   | L 6    | UR 3   | ULD 40 | R 5    | ULD 3",
    /* 19 */ "DR 4   | ULR 40 | L 7    | UDR 22 | LD 7   |        |        | UD 6   |        |        | R 8    | LD 7   | UR 3   | L 5    | UD 3",
    /* 20 */ "UR 6   | C 4    | C 6    | UL 4   | U 5    |        | R 6    | ULR 4  | L 8    |        | R 4    | UL 7   | R 5    | C 1    | UL 2",
}};

// The defaults describe a screen that is not built. Doors are ints holding 0 or 1 because they are
// passed on unchanged to ShapeDemonShrineScreen.
struct PlanCell {
    bool built = false;
    bool corridor = false;
    int up = 0, left = 0, down = 0, right = 0;
    int spawnCode = 0;
};

using Plan = std::array<std::array<PlanCell, kDemonShrineMaxX + 1>, kDemonShrineMaxY + 1>;   // [y][x]

// Turns one cell of the plan into doors and a spawn code. "UDR 6  " is trimmed to "UDR 6" and
// split at the space, giving up, down and right 1, left 0 and code 6. A blank cell returns the
// unbuilt default; any other text that does not fit throws. The coordinates serve only the error
// message.
PlanCell ParseCell(std::string_view cell, int x, int y) {
    while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
    PlanCell c;
    if (cell.empty()) return c;
    // The split is at the first space. With two spaces between doors and code, the code would
    // begin with a space and fail the digit test, so the cell is rejected and not misread.
    const size_t space = cell.find(' ');
    const auto bad = [&] {
        return base::GameError("demon shrine plan: bad cell \"" + std::string(cell) + "\" at (" + std::to_string(x) + "," +
                               std::to_string(y) + ")");
    };
    if (space == std::string_view::npos) throw bad();
    const std::string_view doors = cell.substr(0, space);
    const std::string_view code = cell.substr(space + 1);
    // Checked before the conversion because std::stoi would accept "4x" as 4 and silently drop the
    // rest.
    if (code.empty() || !std::all_of(code.begin(), code.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) throw bad();
    c.built = true;
    c.spawnCode = std::stoi(std::string(code));
    // The map builder looks only at the corridor flag and the code. The corridor's exits are set
    // again by ShapeDemonShrineCorridor.
    if (doors == "C") {
        c.corridor = true;
        c.left = 1;
        c.right = 1;
        return c;
    }
    // A room without doors is still built, unlike a blank cell. The plan has two, at (3,1) and
    // (5,1), the same two as in kClosedRooms.
    if (doors == "-") return c;
    for (char ch : doors) {
        switch (ch) {
            case 'U': c.up = 1; break;
            case 'L': c.left = 1; break;
            case 'D': c.down = 1; break;
            case 'R': c.right = 1; break;
            // Also catches a C mixed with door letters, since C is accepted only when it stands
            // alone. A letter given twice merely sets the same door again.
            default: throw bad();
        }
    }
    return c;
}

// The plan is read once; a malformed row is a GameError naming the cell.
const Plan& FloorPlan() {
    // A static local is initialised on the first call. If parsing throws, it stays uninitialised
    // and the next call parses again.
    static const Plan plan = [] {
        Plan p{};
        for (int y = 1; y <= kDemonShrineMaxY; ++y) {
            std::string_view row = kFloorPlan[static_cast<size_t>(y - 1)];
            for (int x = 1; x <= kDemonShrineMaxX; ++x) {
                const size_t bar = row.find('|');
                // Fifteen columns need fourteen bars, so a missing bar is an error only before the
                // last column. A row that ends in a bar, as row 5 does, has a blank last cell.
                if (bar == std::string_view::npos && x < kDemonShrineMaxX) {
                    throw base::GameError("demon shrine plan: row " + std::to_string(y) + " has too few columns");
                }
                // Row and column 0 of the plan stay unbuilt, so the plan uses the same 1-based
                // coordinates as Screens, but indexed [y][x] where Screens is [x][y]. When no bar
                // is left, substr takes the whole rest of the row.
                p[static_cast<size_t>(y)][static_cast<size_t>(x)] = ParseCell(row.substr(0, bar), x, y);
                row = bar == std::string_view::npos ? std::string_view{} : row.substr(bar + 1);
            }
        }
        return p;
    }();
    return plan;
}

// ---------------------------------------------------------------------------------------------
// Element zones: the screens of each zone, row by row (row, first column, last column).

struct ZoneSpan { int zone, row, firstX, lastX; };

// The zones do not overlap, so the order of the spans does not matter. Each zone contains exactly
// one room of code 40: (2,8), (1,13), (15,13), (2,19), (8,17) and (13,18) for zones 1 to 6. Moving
// a span off its boss room would leave that room with the random line, which matches no boss code.
inline constexpr std::array<ZoneSpan, 30> kZoneSpans = {{
    {1, 6, 1, 9}, {1, 7, 1, 9}, {1, 8, 1, 9}, {1, 9, 2, 7},
    {2, 12, 1, 1}, {2, 13, 1, 5}, {2, 14, 1, 4}, {2, 15, 1, 5}, {2, 16, 1, 5}, {2, 17, 1, 6},
    {3, 12, 13, 15}, {3, 13, 13, 15}, {3, 14, 11, 15}, {3, 15, 11, 11},
    {4, 18, 1, 6}, {4, 19, 1, 6}, {4, 20, 1, 6},
    {5, 15, 10, 10}, {5, 16, 9, 11}, {5, 17, 7, 11}, {5, 18, 7, 11}, {5, 19, 7, 9}, {5, 20, 7, 9},
    {6, 15, 12, 15}, {6, 16, 12, 15}, {6, 17, 12, 15}, {6, 18, 12, 15}, {6, 19, 13, 15}, {6, 20, 13, 15},
}};

// Counts both the zones and the elements, which is what makes the assignment a permutation.
constexpr int kZoneCount = 6;
// Draws for one place of the permutation before the lowest unused element is taken, so a
// generator that keeps repeating itself cannot hold up the build.
constexpr int kZoneDrawLimit = 64;

// Gives each zone an element no earlier zone has, then writes its line over the default deepLine
// of the zone's screens. As each zone has one boss room, each of the six element bosses appears
// exactly once on the floor.
void AssignDemonShrineElementZones() {
    std::array<bool, kZoneCount + 1> used{};
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        int element = 0;
        for (int tries = 0; tries < kZoneDrawLimit && element == 0; ++tries) {
            // The result indexes used, so the draw has to lie in 0..5. A number already taken is
            // dropped and drawn again. With an even generator the last zone, with one element
            // free, misses all 64 draws about nine times in a million.
            const int r = base::RandomDraw(kZoneCount) + 1;
            if (!used[static_cast<size_t>(r)]) element = r;
        }
        // Runs only when the draws found nothing. At most five elements are taken at this point,
        // so one is always free and element cannot stay 0.
        for (int e = 1; element == 0 && e <= kZoneCount; ++e) {
            if (!used[static_cast<size_t>(e)]) element = e;
        }
        used[static_cast<size_t>(element)] = true;
        DemonShrineZoneElements[static_cast<size_t>(zone)] = element;
    }
    for (const ZoneSpan& span : kZoneSpans) {
        // Element 4 becomes -140, for example. The spawn table compares deepLine with the same
        // function to find the boss.
        const int line = DemonElementLine(DemonShrineZoneElements[static_cast<size_t>(span.zone)]);
        for (int x = span.firstX; x <= span.lastX; ++x) Screens[x][span.row].deepLine = line;
    }
}

// ---------------------------------------------------------------------------------------------
// Defaults and placements

void WriteDefaults(ScreenRecord& s) {
    // Clears first so that the values below stand. Screens that are not built receive these
    // defaults too.
    ClearScreenShape(s);
    s.foregroundZoom = 0;
    s.mirrorFloor = -1;
    s.hazardLevel = -130;
    s.hazardPeriod = 25;
    s.background1 = "ZI-sinM1.jpg";
    s.layers[1] = "SH-sinM1.jpg";
    s.layers[2] = "SH-sinM2.png";
    s.title = "魔の神殿";
    s.areaLabelCellX = 160;
    s.areaLabelCellY = 176;
    s.floorLabelCellX = 0;
    s.floorLabelCellY = 0;
    // Holds for screens outside the zones, such as (1,9); the zone assignment overwrites it for
    // the others.
    s.deepLine = kDemonRandomElementLine;
    s.extraLayer = "cloud.png";
    s.sceneryKind = 30;
    s.music = "sinMA";
    s.lightMode = 0;
    s.bossFight = 0;
}

// Expects the code as written in the plan. An element boss room is 40 there, so the resolved codes
// 21 and 23 to 27 need no mention; codes 20 and 22 are not fights.
bool IsFightCode(int code) { return code == 28 || code == 30 || code == 31 || code == 40; }

struct ScreenXY { int x, y; };

// The talking wraiths' screens and the dig site: no monsters at entry.
inline constexpr std::array<ScreenXY, 6> kQuietScreens = {{{9, 8}, {12, 8}, {9, 9}, {9, 10}, {13, 11}, {8, 13}}};
inline constexpr std::array<ScreenXY, 2> kQuietFightScreens = {{{9, 8}, {12, 8}}};

// The departure screens of the escape item's warps, with the item's x (every one but (12,8),
// whose exchange scene warps the leader itself).
struct EscapeItemPlace { int x, y, objectX; };
inline constexpr std::array<EscapeItemPlace, 29> kEscapeItems = {{
    {5, 14, 300}, {5, 1, 300}, {3, 1, 300}, {1, 1, 300}, {8, 9, 300}, {10, 9, 700}, {9, 1, 700}, {10, 4, 700},
    {15, 6, 700}, {12, 4, 300}, {5, 10, 300}, {4, 12, 700}, {12, 12, 700}, {15, 14, 300}, {11, 10, 300},
    {7, 18, 300}, {1, 9, 300}, {1, 18, 300}, {11, 20, 300}, {12, 15, 300}, {11, 13, 300}, {13, 11, 700},
    {14, 17, 700}, {3, 18, 700}, {9, 20, 700}, {1, 14, 300}, {15, 12, 300}, {3, 8, 300}, {9, 8, 300},
}};
// Rooms without doors: their escape item drops in once they are cleared.
inline constexpr std::array<ScreenXY, 2> kClosedRooms = {{{5, 1}, {3, 1}}};
constexpr int kEscapeCategory = 19, kEscapeEntry = 5;

inline constexpr std::array<ScreenXY, 6> kSavePoints = {{{8, 14}, {14, 19}, {3, 19}, {7, 20}, {1, 12}, {7, 9}}};

struct BookPlace { int x, y, character; };
inline constexpr std::array<BookPlace, 6> kBooks = {{
    {11, 6, 6}, {12, 13, 1}, {10, 15, 7}, {6, 17, 3}, {6, 9, 4}, {4, 10, 2},
}};
constexpr int kBookExtra = 4;

// The central boss room's first reward.
constexpr ScreenXY kCentralRoom = {13, 8};
constexpr int kCentralRewardCategory = 14, kCentralRewardEntry = 27;
constexpr ScreenXY kFirstRewardScreen = {8, 12};

constexpr int kLevelAboveLeader = 15;
// The lower bound applies to leaders below level 25, since 25 + 15 is exactly 40.
constexpr int kLowestLevel = 40;

// With CurrentCharacter outside 1..8 the level counts as 0, and the monster level then falls to
// the lower bound.
int LeaderLevel() {
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return 0;
    return Characters[static_cast<size_t>(CurrentCharacter)].level;
}

}  // namespace

// Works from general to particular: defaults, zone lines, screens from the plan, then changes to
// single screens. Each step overwrites fields of the one before, so they cannot be reordered
// freely.
void DemonShrineBuildMap() {
    LoadAreaMapState("MP44");
    MapSetMaxX = kDemonShrineMaxX;
    MapSetMaxY = kDemonShrineMaxY;
    AreaName = "魔神殿";
    for (int x = 0; x <= kDemonShrineMaxX; ++x) {
        for (int y = 1; y <= kDemonShrineMaxY; ++y) WriteDefaults(Screens[x][y]);
    }
    // Has to follow the defaults, which would reset deepLine, and precede the shaping, which reads
    // deepLine to turn code 40 into the boss of the zone's element.
    AssignDemonShrineElementZones();

    const Plan& plan = FloorPlan();
    for (int y = 1; y <= kDemonShrineMaxY; ++y) {
        for (int x = 1; x <= kDemonShrineMaxX; ++x) {
            const PlanCell& c = plan[static_cast<size_t>(y)][static_cast<size_t>(x)];
            // The screen keeps its defaults and is not shaped.
            if (!c.built) continue;
            // The shapers find their record through these two globals, so both must be set before
            // either call.
            BuildScreenX = x;
            BuildScreenY = y;
            int code = c.spawnCode;
            if (c.corridor) {
                ShapeDemonShrineCorridor(code);
            } else {
                ShapeDemonShrineScreen(c.up, c.left, c.down, c.right, code);
            }
            // Tests the plan's code because the shaper resolves 40 in a copy of its own.
            if (IsFightCode(c.spawnCode)) Screens[x][y].bossFight = 1;
        }
    }
    // Must follow the shaping, which fills initialMonsters. Three of these screens have code 0,
    // for which no spawn row exists, but the crowd rule can still add one monster to them. Only
    // the count at entry becomes 0; maxMonsters is left alone.
    for (const ScreenXY& q : kQuietScreens) Screens[q.x][q.y].initialMonsters = 0;
    for (const ScreenXY& q : kQuietFightScreens) Screens[q.x][q.y].bossFight = 1;

    for (const EscapeItemPlace& e : kEscapeItems) {
        ScreenPutItem(e.x, e.y, kEscapeCategory, kEscapeEntry);
        // Written after the item is placed, so the table's x is the value that stands.
        Screens[e.x][e.y].objectX = e.objectX;
    }
    for (const ScreenXY& r : kClosedRooms) Screens[r.x][r.y].rewardOnClear = 1;
    for (const ScreenXY& p : kSavePoints) ScreenPutSavePoint(p.x, p.y);
    for (const BookPlace& b : kBooks) ScreenPutTechniqueBook(b.x, b.y, b.character, kBookExtra);

    // Has to be tested before the last statement, which always leaves at least 40 here. A later
    // build therefore places neither reward unless the level has been set back to 0 in between.
    if (MinMonsterLevel == 0) {
        ScreenPutItem(kCentralRoom.x, kCentralRoom.y, kCentralRewardCategory, kCentralRewardEntry);
        // The central room has spawn code 28 with boss kind 20, and the flag ties its item to
        // clearing the room.
        Screens[kCentralRoom.x][kCentralRoom.y].rewardOnClear = 1;
        ScreenPutReward8(kFirstRewardScreen.x, kFirstRewardScreen.y);
    }
    // A leader of level 20 gives 35, which is raised to 40; level 30 gives 45.
    MinMonsterLevel = std::max(LeaderLevel() + kLevelAboveLeader, kLowestLevel);
}

// Forgets the drawn elements only. The deepLine values already written to the screens stay until
// the next build.
void ResetDemonShrineMapState() { DemonShrineZoneElements.fill(0); }

}  // namespace game
