// areas/tower_of_light.cpp: the tower's floor routines and its seven floor builders.
#include "areas/tower_of_light.h"

#include <array>
#include <string>

#include "areas/dungeons.h"
#include "areas/forest_common.h"
#include "areas/maze.h"
#include "base/random.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"
#include "persist/map_state.h"

namespace game {

namespace {

using After = TowerAfterMaze;
// TowerOfLightBuildFloor takes row floor - 1, so the rows must stay in floor order. The side pair
// {4, 2} gives a grid of 4 or 5 rooms each way, {3, 3} one of 3 to 5. A 0 means none for the rare
// keys, the book's character and the unused places of the material and monster lists. The two
// switches are written as -1 or 0.
inline constexpr std::array<TowerFloor, 7> kFloors = {{
    // floor set  area  title  state  side(min, choices)  rare keys  materials  book(character,
    //   technique)  fixed kinds  after the maze  dark hidden  level
    {1, 36, "光の塔", "光の塔　1階", "MP36", 4, 2, 20, 23, {}, 0, 0, {}, After::Warp, 0, 0, 10},
    {2, 37, "光の塔2", "光の塔　2階", "MP37", 4, 2, 20, 23, {30}, 6, 12, {15, 17}, After::Lamp, -1, 0, 10},
    {3, 38, "光の塔3", "光の塔　3階", "MP38", 4, 3, 20, 23, {}, 0, 0, {16, 15}, After::Eye, 0, -1, 10},
    {4, 39, "光の塔4", "光の塔　4階", "MP39", 4, 3, 20, 24, {30}, 5, 10, {}, After::LampAndEyeDiagonal, -1, -1, 10},
    {5, 40, "光の塔5", "光の塔　5階", "MP40", 3, 3, 0, 0, {}, 0, 0, {19, 15, 18}, After::DigSiteAndBook, 0, 0, 15},
    {6, 41, "光の塔6", "光の塔　6階", "MP41", 4, 2, 20, 24, {30, 25}, 1, 13, {19, 17, 18, 15, 16}, After::Lamp, -1, 0, 15},
    {7, 42, "光の塔7", "光の塔　7階", "MP42", 4, 3, 20, 24, {30}, 0, 0, {16, 19, 15, 17, 18, 16}, After::ArmourAndEye, 0, -1, 15},
}};

// ---------------------------------------------------------------------------------------------
// Encounter keys: max, initial, respawn, the entries (kind, weight); a boss key also names the
// boss kind.

struct SpawnEntry { int kind, weight; };
// The entries field says how many places of the table are used and must not exceed 10. It has to
// match the pairs written in the row, since the copy loop trusts it and not the table's content.
struct EncounterKey {
    std::array<int, 4> keys;   // the keys sharing this table; -1 pads
    int maxMonsters, initialMonsters, entries, respawn;
    std::array<SpawnEntry, 10> table;
    int bossKind;
};

// The weights of each row add up to 100, for example 25 + 25 + 25 + 13 + 12 for key 3. Keep that
// sum when changing a row.
inline constexpr std::array<EncounterKey, 16> kEncounterKeys = {{
    //  keys         max init n  respawn (kind, weight)                                                        boss
    {{0, 1, 4, 12}, 3, 3, 10, 9, {{{1, 15}, {2, 15}, {3, 15}, {4, 5}, {5, 5}, {6, 5}, {7, 10}, {8, 5}, {11, 10}, {14, 15}}}, 0},
    {{2, -1, -1, -1},  3, 3, 8, 9, {{{1, 20}, {2, 20}, {3, 20}, {4, 5}, {5, 5}, {6, 5}, {7, 20}, {8, 5}}}, 0},
    {{3, -1, -1, -1},  3, 3, 5, 9, {{{4, 25}, {5, 25}, {6, 25}, {7, 13}, {8, 12}}}, 0},
    {{5, -1, -1, -1},  3, 3, 9, 9, {{{1, 20}, {2, 20}, {3, 20}, {4, 5}, {5, 5}, {6, 5}, {7, 10}, {8, 5}, {10, 10}}}, 0},
    {{6, -1, -1, -1},  3, 3, 9, 9, {{{1, 20}, {2, 20}, {3, 20}, {4, 5}, {5, 5}, {6, 5}, {7, 10}, {8, 5}, {9, 10}}}, 0},
    {{7, -1, -1, -1},  3, 3, 9, 9, {{{1, 15}, {2, 15}, {3, 15}, {4, 5}, {5, 5}, {6, 5}, {7, 10}, {8, 5}, {9, 25}}}, 0},
    {{8, -1, -1, -1},  3, 3, 10, 9, {{{1, 20}, {2, 20}, {3, 20}, {4, 5}, {5, 5}, {6, 5}, {7, 10}, {8, 5}, {12, 5}, {13, 5}}}, 0},
    {{9, -1, -1, -1},  3, 3, 4, 9, {{{11, 20}, {12, 30}, {13, 30}, {14, 20}}}, 0},
    {{10, -1, -1, -1}, 3, 3, 3, 9, {{{12, 40}, {13, 40}, {9, 20}}}, 0},
    {{11, -1, -1, -1}, 3, 3, 3, 9, {{{10, 35}, {9, 35}, {13, 30}}}, 0},
    {{13, -1, -1, -1}, 3, 3, 2, 9, {{{11, 50}, {14, 50}}}, 0},
    {{20, -1, -1, -1}, 1, 1, 1, 30, {{{15, 100}}}, 0},
    {{21, -1, -1, -1}, 1, 1, 1, 30, {{{16, 100}}}, 0},
    {{22, -1, -1, -1}, 1, 1, 1, 30, {{{17, 100}}}, 0},
    {{23, -1, -1, -1}, 1, 1, 1, 30, {{{18, 100}}}, 0},
    {{24, -1, -1, -1}, 1, 1, 1, 30, {{{19, 100}}}, 19},
}};

// Returns null for a key that is in no row. Negative keys are turned away first, as -1 would
// otherwise match the padding of a row.
const EncounterKey* FindKey(int key) {
    if (key < 0) return nullptr;
    for (const EncounterKey& e : kEncounterKeys) {
        for (int k : e.keys) {
            if (k == key) return &e;
        }
    }
    return nullptr;
}

constexpr int kNecromancerKind = 34;

// ---------------------------------------------------------------------------------------------
// Rooms

struct Piece { int left, top, right, bottom, x, y; };
constexpr Piece kLeftWallPiece{0, 110, 90, 220, 0, 203};
// The same rectangle as the left wall's, placed at x 960 instead of 0.
constexpr Piece kRightWallPiece{0, 110, 90, 220, 960, 203};
constexpr Piece kUpWallPiece{0, 0, 290, 60, 380, 30};
constexpr Piece kDownWallPiece{0, 70, 290, 100, 380, 420};
void AddWall(const Piece& p) { ScreenAddPiece(1, 1, p.left, p.top, p.right, p.bottom, p.x, p.y); }

constexpr int kBlockCells = 4;   // cells 1..4 across and down; blocks stand on 2..4
// Draws of a block's cell before the first free cell is taken instead: a fair generator never
// gets there, a stuck one cannot hang the build.
constexpr int kBlockAttempts = 200;
// Draws of a room for an object before the first suitable room in scan order is taken.
constexpr int kRoomAttempts = 1000;

// Reduces the codes used while the maze is built to what the room layout understands: 2 becomes 1,
// while -1 and -2 become 0. Other values pass unchanged.
int PlayCode(int code) {
    if (code == 2) return 1;
    return code < 0 ? 0 : code;
}

// ---------------------------------------------------------------------------------------------
// Floors

int Side() { return MapSetMaxX; }

struct Room { int x, y; };
// Draws a room from 1..Side() both ways, never from the ring around the grid. MapSetMaxX must
// already hold the new floor's side.
Room RandomRoom() {
    const int x = base::RandomDraw(Side()) + 1;
    const int y = base::RandomDraw(Side()) + 1;
    return {x, y};
}

// A random room that `usable` accepts, drawn again as often as needed up to the cap, then the
// first usable room in scan order (the original room when there is none).
template <typename Accept>
Room RandomRoomWhere(Accept usable) {
    for (int attempt = 0; attempt < kRoomAttempts; ++attempt) {
        const Room r = RandomRoom();
        if (usable(r)) return r;
    }
    for (int y = 1; y <= Side(); ++y) {
        for (int x = 1; x <= Side(); ++x) {
            if (usable(Room{x, y})) return {x, y};
        }
    }
    // Reached only when every room was refused, so the caller gets a room that its own test
    // rejects.
    return {1, 1};
}

// The floor's own objects of category 19 (warp 5, switch items 7 and 8) drop in once the room is
// cleared.
void PutFloorObject(Room r, int entry) {
    // A room holds one object, and this overwrites whatever was there. That is why callers placing
    // several objects keep their rooms apart.
    ScreenRecord& s = ScreenAt(r.x, r.y);
    s.objectCategory = 19;
    s.objectEntry = entry;
    s.objectX = 520;
    s.objectY = 280;
    s.objectExtra = 0;
    s.rewardOnClear = 1;
}

// Changes only bossKind; the room's spawn list and counts stay. It has to run after
// WriteRoomDefaults, which clears bossKind through TowerOfLightSetEncounter. Two monsters drawn
// for the same room leave only the later one.
void PutFixedMonster(int kind) {
    const Room r = RandomRoom();
    ScreenAt(r.x, r.y).bossKind = kind;
}

void PutMaterial(int index) {
    const Room r = RandomRoom();
    ScreenPutMaterial(r.x, r.y, index);
}

// The book of character n, placed only while that character lacks the technique.
void PutBookUnlessLearned(int character, int technique) {
    // The test comes before the draw, so a learned technique uses up no random numbers.
    if (Characters[static_cast<size_t>(character)].learned[static_cast<size_t>(technique)] != 0) return;
    const Room r = RandomRoom();
    ScreenPutTechniqueBook(r.x, r.y, character, 4);
}

// Clears the fixed monster as well as the counts, since either one alone would leave the other in
// the record.
void EmptyRoom(Room r) {
    ScreenRecord& s = ScreenAt(r.x, r.y);
    s.bossKind = 0;
    s.maxMonsters = 0;
    s.initialMonsters = 0;
}

bool Same(Room a, Room b) { return a.x == b.x && a.y == b.y; }

// Item (14, 22) counts as obtained once the party holds it, the shop has it, or someone wears it.
bool ArmourObtained() {
    const ItemRecord& item = Items[14][22];
    if (item.owned > 0 || item.shopStock > 0) return true;
    for (int c = 1; c <= 8; ++c) {
        if (Characters[static_cast<size_t>(c)].equipBEntry == 22) return true;
    }
    return false;
}

void WriteRoomDefaults(const TowerFloor& f) {
    const int s = Side();
    for (int x = 0; x <= s; ++x) {
        for (int y = 0; y <= s; ++y) {
            // TowerOfLightSetEncounter takes its room from BuildScreenX and BuildScreenY, so they
            // must follow the loop.
            BuildScreenX = x;
            BuildScreenY = y;
            ScreenRecord& r = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
            for (int i = 1; i <= 5; ++i) r.propSheet[static_cast<size_t>(i)] = 0;
            for (int t = 1; t <= 20; ++t) r.terrain[4][static_cast<size_t>(t)] = 0;
            r.title = std::string(f.title);
            // The label sheet's tower cell and the floor number's cell.
            r.areaLabelCellX = 80;
            r.areaLabelCellY = 160;
            // Cells are 32 wide, one per floor: floor 1 starts at 0, floor 3 at 64.
            r.floorLabelCellX = 32 * (f.floor - 1);
            r.floorLabelCellY = 224;
            r.objectCategory = 0;
            r.objectEntry = 0;
            r.rewardOnClear = 0;
            // Draws one of the keys 1..13 for every room. Key 0 is not drawn, but it shares the
            // table of key 1.
            TowerOfLightSetEncounter(base::RandomDraw(13) + 1);
            if (f.rareKeyFirst == 0) continue;
            for (int key = f.rareKeyFirst; key <= f.rareKeyLast; ++key) {
                // Each rare key has its own chance of 1 in 100 and replaces the encounter set
                // before it, so with two hits the higher key stays. With keys 20 to 23 about 4
                // rooms in 100 are hit at least once.
                if (base::RandomDraw(100) == 0) TowerOfLightSetEncounter(key);
            }
        }
    }
}

// The fixed monsters can be placed this early because TowerOfLightInitScreens, which runs next,
// does not write bossKind.
void PlaceBeforeMaze(const TowerFloor& f) {
    // The first floor's record book lies outside the grid, where nobody reaches it.
    if (f.floor == 1) ScreenPutSavePoint(0, 8);
    for (int index : f.materials) {
        if (index != 0) PutMaterial(index);
    }
    if (f.bookCharacter != 0) PutBookUnlessLearned(f.bookCharacter, f.bookTechnique);
    for (int kind : f.fixedKinds) {
        if (kind != 0) PutFixedMonster(kind);
    }
}

void PlaceAfterMaze(const TowerFloor& f) {
    constexpr int kWarp = 5, kEye = 7, kLamp = 8;
    switch (f.afterMaze) {
        case After::Warp:
            PutFloorObject(RandomRoom(), kWarp);
            break;
        case After::Lamp:
        case After::Eye: {
            const Room lift = RandomRoom();
            PutFloorObject(lift, f.afterMaze == After::Eye ? kEye : kLamp);
            // The warp must avoid the switch item's room, or it would replace the item there.
            PutFloorObject(RandomRoomWhere([&](Room r) { return !Same(r, lift); }), kWarp);
            break;
        }
        case After::LampAndEyeDiagonal: {
            // Drawing from one less than the side leaves space for the diagonal neighbour. With a
            // side of 4, x0 is 1..3 and the lamp's column 2..4, so both objects stay inside the
            // grid.
            const int x0 = base::RandomDraw(Side() - 1) + 1;
            const int y0 = base::RandomDraw(Side() - 1) + 1;
            const Room eye{x0, y0};
            const Room lamp{x0 + 1, y0 + 1};
            PutFloorObject(eye, kEye);
            PutFloorObject(lamp, kLamp);
            PutFloorObject(RandomRoomWhere([&](Room r) { return !Same(r, eye) && !Same(r, lamp); }), kWarp);
            break;
        }
        case After::DigSiteAndBook: {
            const Room digSite{1, 1};
            PutFloorObject(RandomRoomWhere([&](Room r) { return !Same(r, digSite); }), kWarp);
            EmptyRoom(digSite);
            // Only a room without an object qualifies, which keeps the book away from the warp
            // placed just before.
            const Room book = RandomRoomWhere([](Room r) { return ScreenAt(r.x, r.y).objectCategory < 1; });
            ScreenPutSavePoint(book.x, book.y);
            // Takes the monsters out of the book's room, as was done for the dig site.
            EmptyRoom(book);
            break;
        }
        case After::ArmourAndEye: {
            // With a side of 4, room (5,4) lies in the ring: the item is there but out of reach.
            if (!ArmourObtained()) {
                ScreenRecord& s = ScreenAt(5, 4);
                s.objectCategory = 14;
                s.objectEntry = 22;
                s.objectX = 520;
                s.objectY = 280;
                s.rewardOnClear = 0;
            }
            const Room lift = RandomRoom();
            PutFloorObject(lift, kEye);
            PutFloorObject(RandomRoomWhere([&](Room r) { return !Same(r, lift); }), kWarp);
            break;
        }
    }
}

}  // namespace

std::span<const TowerFloor> TowerFloors() { return kFloors; }

// Fills the room at (BuildScreenX, BuildScreenY) in three steps: the key's table, the larger
// groups of the upper floors, then a small chance of a lone necromancer. The boss fields are
// cleared first, whatever the key. An unknown key leaves the earlier counts and spawn list in
// place, and the later steps still apply.
void TowerOfLightSetEncounter(int key) {
    ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
    s.bossKind = 0;
    s.bossMark = 0;
    if (const EncounterKey* e = FindKey(key)) {
        s.maxMonsters = e->maxMonsters;
        s.initialMonsters = e->initialMonsters;
        s.spawnEntries = e->entries;
        s.respawnDelay = e->respawn;
        for (int i = 0; i < e->entries; ++i) {
            // The record's spawn lists count from 1 and the table from 0, hence the shift by one.
            s.spawnKind[static_cast<size_t>(i + 1)] = e->table[static_cast<size_t>(i)].kind;
            s.spawnWeight[static_cast<size_t>(i + 1)] = e->table[static_cast<size_t>(i)].weight;
        }
        if (e->bossKind != 0) {
            s.bossKind = e->bossKind;
            s.bossMark = -1;
        }
    }
    const bool raiseTo4 = AreaName == "光の塔3" || AreaName == "光の塔4" || AreaName == "光の塔5" || AreaName == "光の塔6";
    // Key 5 gives 3 monsters on the lowest floors, 4 on floors 3 to 6 and 5 on floor 7. The rare
    // keys 20 to 23 are raised from 1 in the same way, while key 24 names a boss and stays at 1.
    if (s.maxMonsters < 4 && s.bossKind == 0) {
        if (raiseTo4) {
            s.maxMonsters = 4;
            s.initialMonsters = 4;
        } else if (AreaName == "光の塔7") {
            s.maxMonsters = 5;
            s.initialMonsters = 5;
        }
    }
    // One call in 50 turns the room into a necromancer's, unless it already has a boss. The draw
    // stands first in the condition, so it is made in either case and the random sequence does not
    // depend on the boss.
    if (base::RandomDraw(50) == 0 && s.bossKind == 0) {
        s.maxMonsters = 1;
        s.initialMonsters = 1;
        s.spawnEntries = 1;
        s.respawnDelay = 13;
        s.bossKind = kNecromancerKind;
        s.spawnWeight[1] = 100;
        s.bossMark = -1;
    }
}

// Prepares the grid together with the ring of rooms around it, 0 to max + 1 both ways, and picks
// the starting room inside the grid. The exits it writes are raw codes for the maze steps;
// TowerOfLightFinishFloor later turns them into playable ones.
void TowerOfLightInitScreens() {
    const int maxX = MapSetMaxX;
    const int maxY = MapSetMaxY;
    CurrentScreenX = base::RandomDraw(maxX) + 1;
    CurrentScreenY = base::RandomDraw(maxY) + 1;
    for (int y = 0; y <= maxY + 1; ++y) {
        for (int x = 0; x <= maxX + 1; ++x) {
            ScreenRecord& s = ScreenAt(x, y);
            s.background1 = "ZI-sinL1.jpg";
            s.layers[1] = "SH-sinL1.png";
            s.layers[2] = "SH-sinL2.png";
            s.layers[4] = "";
            s.extraLayer = "cloud.png";
            s.music = "sinLI";
            s.eventOnEntry = 0;
            s.foregroundZoom = 0;
            s.mirrorFloor = 0;
            s.hazardLevel = -900;
            s.hazardPeriod = 0;
            s.deepLine = -850;
            s.sceneryKind = 29;
            s.lightMode = 0;
            s.bossFight = 0;
            s.slideFloor = 0;
            s.exitLeft = 0;
            s.exitUp = 0;
            // Only the down and right exits are drawn, each -2 or 0 with equal chance. The border
            // tests below must follow, because they overwrite these draws.
            s.exitDown = base::RandomDraw(2) == 0 ? -2 : 0;
            s.exitRight = base::RandomDraw(2) == 0 ? -2 : 0;
            s.visited = -1;
            // The outer edge is marked from both sides. With maxY 4, the down exit of row 4 and
            // the up exit of row 5 both become -1.
            if (y == 0 || y == maxY) s.exitDown = -1;
            if (y == 1 || y == maxY + 1) s.exitUp = -1;
            if (x == 0 || x == maxX) s.exitRight = -1;
            if (x == 1 || x == maxX + 1) s.exitLeft = -1;
        }
    }
}

void TowerOfLightOpenClosedRooms() { RandomizeMazeExits(); }

// Must run after the exits are joined. It covers only the rooms inside the grid, so the ring
// around them is neither converted nor laid out here.
void TowerOfLightFinishFloor() {
    for (int y = 1; y <= MapSetMaxY; ++y) {
        for (int x = 1; x <= MapSetMaxX; ++x) {
            BuildScreenX = x;
            BuildScreenY = y;
            ScreenRecord& s = ScreenAt(x, y);
            // The codes are converted before the layout because that step builds a wall for 0 and
            // a passage for values above 0. A -1 or -2 left standing would get neither.
            s.exitLeft = PlayCode(s.exitLeft);
            s.exitRight = PlayCode(s.exitRight);
            s.exitUp = PlayCode(s.exitUp);
            s.exitDown = PlayCode(s.exitDown);
            TowerOfLightLayoutRoom();
            s.visited = 0;
        }
    }
}

// Builds the room at (BuildScreenX, BuildScreenY) from its final exits: walls, terrain, then up to
// three blocks on a grid of 3 by 3 cells.
void TowerOfLightLayoutRoom() {
    BeginBuildScreen();
    const ScreenRecord& s = ScreenAt(BuildScreenX, BuildScreenY);
    // One larger than the cell count, so that cells can be indexed from 1.
    std::array<std::array<bool, kBlockCells + 1>, kBlockCells + 1> taken{};
    if (s.exitLeft == 0) AddWall(kLeftWallPiece);
    if (s.exitRight == 0) AddWall(kRightWallPiece);
    if (s.exitUp == 0) AddWall(kUpWallPiece);
    if (s.exitDown == 0) AddWall(kDownWallPiece);

    // The order matters: the whole field is raised to 1000, the inside is set back to 0, and then
    // a gap is cut through the rim for each open exit.
    ScreenAddTerrainRect(0, 104, 0, 48, 1000);
    ScreenAddTerrainRect(11, 94, 11, 43, 0);
    if (s.exitUp > 0) ScreenAddTerrainRect(40, 65, 0, 11, 0);
    if (s.exitDown > 0) ScreenAddTerrainRect(40, 65, 40, 48, 0);
    if (s.exitLeft > 0) ScreenAddTerrainRect(0, 15, 22, 32, 0);
    if (s.exitRight > 0) ScreenAddTerrainRect(92, 104, 22, 32, 0);

    const bool digSite = AreaName == "光の塔5" && BuildScreenX == 1 && BuildScreenY == 1;
    const int blocks = base::RandomDraw(4);
    for (int i = 1; i <= blocks; ++i) {
        // A kind-2 block (the tall one) never stands in cell (3, 2), in front of the top passage.
        auto refused = [&](int a, int b, int kind) { return taken[static_cast<size_t>(a)][static_cast<size_t>(b)] || (a == 3 && b == 2 && kind == 2); };
        int a = 0, b = 0, kind = 0;
        bool found = false;
        // Draws cell and kind together until a pair is accepted. Cells and kinds are equally
        // likely, with the cells in 2..4 and the kind 1 or 2.
        for (int attempt = 0; attempt < kBlockAttempts && !found; ++attempt) {
            a = base::RandomDraw(3) + 2;
            b = base::RandomDraw(3) + 2;
            kind = base::RandomDraw(2) + 1;
            found = !refused(a, b, kind);
        }
        // Runs only if the draws found nothing. It tries kind 1 alone, which cell (3, 2) does
        // allow, and with at most two cells taken out of nine it always finds one.
        for (int cb = 2; cb <= kBlockCells && !found; ++cb) {
            for (int ca = 2; ca <= kBlockCells && !found; ++ca) {
                if (!refused(ca, cb, 1)) {
                    a = ca;
                    b = cb;
                    kind = 1;
                    found = true;
                }
            }
        }
        taken[static_cast<size_t>(a)][static_cast<size_t>(b)] = true;
        // The dig site room makes its draws like the others but gets no blocks.
        if (digSite) continue;
        const int x = 290 * (a - 1) - 240;
        const int baseLine = 110 * (b - 1);
        const int height = kind == 1 ? 50 : 120;
        if (kind == 1) ScreenSetProp(i, 2, 0, 250, 330, 420, x, baseLine, baseLine - 70);
        else ScreenSetProp(i, 2, 0, 0, 330, 235, x, baseLine, baseLine - 140);
        // The block's footprint in terrain cells: cell (2, 2) covers columns 9..37 and rows
        // 11..20, cell (4, 4) columns 67..95 and rows 33..42. The height is 50 for the low kind
        // and 120 for the tall one.
        ScreenAddTerrainRect(29 * (a - 1) - 20, 29 * (a - 1) + 8, 11 * (b - 1), 11 * (b - 1) + 9, height);
    }
}

// Builds a floor from its table row: map state, size and name, room defaults, early objects, maze,
// then the objects that need rooms of their own. A number outside 1..7 returns before anything is
// changed.
void TowerOfLightBuildFloor(int floor) {
    if (floor < 1 || floor > static_cast<int>(kFloors.size())) return;
    const TowerFloor& f = kFloors[static_cast<size_t>(floor - 1)];
    LoadAreaMapState(f.stateName);
    const int side = base::RandomDraw(f.sideChoices) + f.sideMin;
    MapSetMaxX = side;
    MapSetMaxY = side;
    // Must be set before the rooms are filled, since the encounter sizes and the dig site layout
    // compare AreaName.
    AreaName = std::string(f.areaName);
    WriteRoomDefaults(f);
    const Room reward1 = RandomRoom();
    ScreenPutReward1(reward1.x, reward1.y);
    const Room reward4 = RandomRoom();
    ScreenPutReward4(reward4.x, reward4.y);
    PlaceBeforeMaze(f);

    // These four steps depend on their order: raw exits first, then the maze and its connections,
    // then the conversion and layout of each room.
    TowerOfLightInitScreens();
    TowerOfLightOpenClosedRooms();
    ConnectAllScreens();
    TowerOfLightFinishFloor();

    PlaceAfterMaze(f);
    // Both switches are written on every floor, zeros included, so a -1 from the floor before does
    // not linger.
    TowerFloorFlagB = f.darkSwitch;
    TowerFloorFlagA = f.hiddenSwitch;
    MinMonsterLevel = LeaderLevelPlus(f.levelOffset);
}

// Entry points without a parameter, one per floor, for callers that cannot pass the number.
void TowerOfLightBuildFloor1() { TowerOfLightBuildFloor(1); }
void TowerOfLightBuildFloor2() { TowerOfLightBuildFloor(2); }
void TowerOfLightBuildFloor3() { TowerOfLightBuildFloor(3); }
void TowerOfLightBuildFloor4() { TowerOfLightBuildFloor(4); }
void TowerOfLightBuildFloor5() { TowerOfLightBuildFloor(5); }
void TowerOfLightBuildFloor6() { TowerOfLightBuildFloor(6); }
void TowerOfLightBuildFloor7() { TowerOfLightBuildFloor(7); }

}  // namespace game
