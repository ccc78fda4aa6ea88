// The wind fort as the map-set build leaves it: the kinds by difficulty, the grid and its two
// wings, the five layouts with their exits, pieces and heights, the furnishing, and the lowest
// monster level and first-build items by saved state and the wind quest.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <tuple>
#include <vector>
#include <queue>
#include <set>
#include <string>
#include <utility>

#include "areas/wind_fort.h"
#include "base/random.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

class FortMap : public testsupport::GameFixture {
protected:
    FortMap() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        base::SeedRandom(34);
        Leader(10);
        Difficulty = 1;
        CurrentScreenX = 19;
        CurrentScreenY = 7;
    }
    static void Leader(int level) {
        CurrentCharacter = 1;
        Characters[1].level = level;
    }
    static ScreenRecord& At(int x, int y) { return Screens[x][y]; }
    // The height of a cell as the screen's terrain paints it: later rectangles win.
    static int HeightAt(const ScreenRecord& s, int cx, int cy) {
        int h = 0;
        for (int t = 1; t <= s.terrainCount; ++t) {
            if (cx >= s.terrain[0][t] && cx <= s.terrain[2][t] && cy >= s.terrain[1][t] && cy <= s.terrain[3][t]) {
                h = s.terrain[4][t];
            }
        }
        return h;
    }
    // Screens reached by walking through open sides from (x, y).
    static std::set<std::pair<int, int>> Reach(int x, int y) {
        std::set<std::pair<int, int>> seen{{x, y}};
        std::queue<std::pair<int, int>> todo;
        todo.push({x, y});
        while (!todo.empty()) {
            auto [cx, cy] = todo.front();
            todo.pop();
            const ScreenRecord& s = At(cx, cy);
            const std::array<std::pair<int, std::pair<int, int>>, 4> sides = {{
                {s.exitUp, {cx, cy - 1}}, {s.exitDown, {cx, cy + 1}}, {s.exitLeft, {cx - 1, cy}}, {s.exitRight, {cx + 1, cy}},
            }};
            for (const auto& [code, next] : sides) {
                if (code != 1) continue;
                if (next.first < 1 || next.first > kFortColumns || next.second < 1 || next.second > kFortRows) continue;
                if (seen.insert(next).second) todo.push(next);
            }
        }
        return seen;
    }
    // A fresh build of the fort, the state file of the last one removed.
    static void BuildFresh() {
        plat::DeleteGameFile(MapStateFilePath("MP32"));
        BuildMapSet(32);
    }
};

TEST_F(FortMap, KindsScaleByDifficultyFromAFreshTableEveryBuild) {
    struct Case { int difficulty, kind; int hp, range; } cases[] = {
        {0, 11, 240, 140}, {0, 17, 480, 98}, {3, 11, 390, 80}, {3, 17, 780, 56}, {3, 14, 455, 80},
        {1, 18, 500, 70}, {2, 12, -1, -1},
    };
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        // Built twice: the second build scales the same base values again, not the first result.
        BuildMapSet(32);
        BuildMapSet(32);
        const MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(c.kind)];
        if (c.hp >= 0) {
            EXPECT_EQ(k.baseHp, c.hp) << c.difficulty << " " << c.kind;
        }
        if (c.range >= 0) {
            EXPECT_EQ(k.actionRange, c.range) << c.difficulty << " " << c.kind;
        }
        // Slots the fort leaves out hold their reset values.
        EXPECT_EQ(MonsterKinds[20].baseHp, 0);
        EXPECT_TRUE(MonsterKinds[28].name.empty());
    }
    Difficulty = 1;
    BuildMapSet(32);
    EXPECT_EQ(MonsterKinds[11].code, "zwlp");
    EXPECT_EQ(MonsterKinds[11].singlePose, -1);
    EXPECT_EQ(MonsterKinds[17].singlePose, 0);
    EXPECT_EQ(MonsterKinds[18].subCode, "zwyb");
    EXPECT_EQ(MonsterKinds[14].tint, 0);
    EXPECT_EQ(MonsterKinds[7].dropItem[4], 5);
    EXPECT_EQ(MonsterKinds[10].dropChance[2], 80);
    EXPECT_EQ(MonsterKinds[26].code, "zarb");
    EXPECT_EQ(MonsterKinds[26].armed, 1);
    EXPECT_EQ(MonsterKinds[27].weaponCode, "WK01");
    EXPECT_EQ(MonsterKinds[25].hoverHeight, -1);
}

TEST_F(FortMap, TheGridIsMirroredAndSplitIntoTwoWingsAndSixClosedScreens) {
    BuildFresh();
    EXPECT_EQ(AreaName, "風の砦");
    EXPECT_EQ(MapSetMaxX, 19);
    EXPECT_EQ(MapSetMaxY, 10);
    EXPECT_EQ(FortGrid().size(), 136u);
    for (const FortCell& c : FortGrid()) {
        const ScreenRecord& s = At(c.x, c.y);
        SCOPED_TRACE(testing::Message() << "(" << c.x << "," << c.y << ")");
        EXPECT_LE(s.pieceCount1 + s.pieceCount2, 15);
        EXPECT_LE(s.terrainCount, 25);
        for (int code : {s.exitUp, s.exitLeft, s.exitDown, s.exitRight}) {
            EXPECT_TRUE(code >= 0 && code <= 2);
        }
        if (c.y > 1 && s.exitUp == 1) {
            EXPECT_EQ(At(c.x, c.y - 1).exitDown, 1);
        }
        if (c.x < kFortColumns && s.exitRight == 1) {
            EXPECT_EQ(At(c.x + 1, c.y).exitLeft, 1);
        }
        if (c.x > 1 && s.exitLeft == 1) {
            EXPECT_EQ(At(c.x - 1, c.y).exitRight, 1);
        }
        if (c.y < kFortRows && s.exitDown == 1) {
            EXPECT_EQ(At(c.x, c.y + 1).exitUp, 1);
        }
    }
    const auto west = Reach(1, 1);
    const auto east = Reach(19, 1);
    EXPECT_EQ(west.size(), 32u);
    EXPECT_EQ(east.size(), 98u);
    for (const auto& [x, y] : west) {
        EXPECT_LE(x, 5);
    }
    EXPECT_TRUE(east.count({19, 7}));
    EXPECT_EQ(At(19, 7).exitRight, 2);
    EXPECT_EQ(At(19, 1).exitLeft, 2);
    for (auto [x, y] : {std::pair{5, 5}, {6, 6}, {9, 6}, {11, 7}, {4, 10}, {5, 10}}) {
        const ScreenRecord& s = At(x, y);
        EXPECT_EQ(s.exitUp + s.exitLeft + s.exitDown + s.exitRight, 0) << x << "," << y;
        EXPECT_FALSE(west.count({x, y}) || east.count({x, y}));
    }
}

TEST_F(FortMap, TheEntranceCorridorAndTheCourtyardHoldTheirShapes) {
    BuildFresh();
    const ScreenRecord& gate = At(1, 1);
    EXPECT_EQ(gate.exitRight, 2);
    EXPECT_EQ(gate.pieceCount1, 5);
    EXPECT_EQ(gate.pieceCount2, 2);
    EXPECT_EQ(HeightAt(gate, 100, 30), 0);   // the area exit's side is walkable to the edge
    EXPECT_EQ(HeightAt(gate, 3, 30), 1000);
    EXPECT_EQ(HeightAt(gate, 50, 47), 0);    // the open bottom gate
    EXPECT_EQ(HeightAt(gate, 50, 10), 1000);
    EXPECT_EQ(gate.levelBonus, 10);

    const ScreenRecord& yard = At(3, 6);
    EXPECT_EQ(yard.maxMonsters, 4);
    EXPECT_EQ(yard.initialMonsters, 4);
    EXPECT_EQ(yard.respawnDelay, 12);
    EXPECT_EQ(yard.spawnEntries, 3);
    for (auto [i, kind, weight] : {std::tuple{1, 11, 60}, {2, 12, 20}, {3, 13, 20}}) {
        EXPECT_EQ(yard.spawnKind[i], kind);
        EXPECT_EQ(yard.spawnWeight[i], weight);
    }
    EXPECT_EQ(yard.levelBonus, 10);
    EXPECT_EQ(HeightAt(yard, 50, 30), -65);
    EXPECT_EQ(HeightAt(yard, 70, 24), 25);    // the right crate
    EXPECT_EQ(HeightAt(yard, 40, 24), 1000);  // the left pillar
    EXPECT_EQ(HeightAt(yard, 20, 46), 500);
    EXPECT_EQ(yard.sceneryKind, 5);
    EXPECT_EQ(yard.layerRowA, 150);   // a closed top: the bands sit lower
    EXPECT_EQ(yard.layerRowB, 406);
    EXPECT_FLOAT_EQ(yard.layerScrollPeriod, 3.0f);
    EXPECT_EQ(yard.propSheet[1], 2);
    EXPECT_EQ(yard.propX[2], 680);

    // Screens east of column 5 get no level bonus.
    EXPECT_EQ(At(13, 6).levelBonus, 0);
    // The wanderer's screen starts empty although its table has monsters.
    EXPECT_EQ(At(13, 10).spawnEntries, 9);
    EXPECT_EQ(At(13, 10).maxMonsters, 0);
    EXPECT_EQ(At(13, 10).initialMonsters, 0);
}

TEST_F(FortMap, ClosedTopsTakeTheirWallVariantFromThePartysScreen) {
    auto topPieces = [](int x, int y) {
        const ScreenRecord& s = Screens[x][y];
        std::vector<std::array<int, 3>> pieces;
        for (int n = 1; n <= s.pieceCount1; ++n) pieces.push_back({s.pieceLeft[n], s.pieceTop[n], s.pieceY[n]});
        return pieces;
    };
    CurrentScreenX = 19;
    CurrentScreenY = 7;   // even
    BuildMapSet(32);
    const auto evenCorridor = topPieces(1, 1);
    const auto evenBridge = topPieces(2, 7);
    CurrentScreenX = 19;
    CurrentScreenY = 8;   // odd
    BuildMapSet(32);
    EXPECT_NE(topPieces(1, 1), evenCorridor);
    EXPECT_NE(topPieces(2, 7), evenBridge);
    // The odd wall is two equal blocks at y -50 (corridor) or -10 (bridge family).
    int odd = 0;
    for (const auto& p : topPieces(1, 1)) odd += (p[0] == 520 && p[1] == 0 && p[2] == -50) ? 1 : 0;
    EXPECT_EQ(odd, 2);
    // A screen with an open top draws no top wall either way.
    CurrentScreenX = 19;
    CurrentScreenY = 7;
    BuildMapSet(32);
    const auto openTop = topPieces(1, 2);
    CurrentScreenY = 8;
    BuildMapSet(32);
    EXPECT_EQ(topPieces(1, 2), openTop);
}

TEST_F(FortMap, HallStairsBridgesAndGapsShapeTheLowerLevel) {
    BuildFresh();
    // (17,6): H 0310: a stair with a landing on the left, stored as an open side.
    const ScreenRecord& hall = At(17, 6);
    EXPECT_EQ(hall.exitLeft, 1);
    EXPECT_EQ(HeightAt(hall, 3, 40), -65);
    EXPECT_EQ(HeightAt(hall, 9, 40), -20);
    EXPECT_EQ(HeightAt(hall, 5, 28), 0);    // the landing
    EXPECT_EQ(HeightAt(hall, 5, 20), 60);   // its rails
    EXPECT_EQ(HeightAt(hall, 5, 35), 60);
    EXPECT_EQ(hall.propSheet[3], 1);
    // (2,6): H 0004: a plain stair on the right, no landing.
    const ScreenRecord& stair = At(2, 6);
    EXPECT_EQ(stair.exitRight, 1);
    EXPECT_EQ(HeightAt(stair, 100, 28), -65);
    EXPECT_EQ(stair.propSheet[1], 0);

    // A bridge: the walkway between rails over the lower level.
    const ScreenRecord& bridge = At(2, 7);
    EXPECT_EQ(HeightAt(bridge, 50, 28), 0);
    EXPECT_EQ(HeightAt(bridge, 50, 20), 60);
    EXPECT_EQ(HeightAt(bridge, 50, 40), -65);
    EXPECT_EQ(bridge.propSheet[2], 3);

    struct Gap { int x, y; int firstBroken, lastBroken; } gaps[] = {
        {4, 7, 43, 54}, {17, 8, 38, 59}, {8, 8, 33, 64}, {8, 10, 43, 104}, {9, 10, 0, 54},
    };
    for (const Gap& g : gaps) {
        const ScreenRecord& s = At(g.x, g.y);
        for (int cx = 0; cx <= 104; ++cx) {
            const bool broken = cx >= g.firstBroken && cx <= g.lastBroken;
            EXPECT_EQ(HeightAt(s, cx, 28), broken ? -65 : 0) << g.x << "," << g.y << " cell " << cx;
        }
    }
}

TEST_F(FortMap, FirstBuildPlacesRewardsAndALevelFromTheLeader) {
    BuildFresh();
    EXPECT_EQ(MinMonsterLevel, 20);
    const ScreenRecord& reward = At(19, 5);
    EXPECT_EQ(reward.objectCategory, 15);
    EXPECT_EQ(reward.objectEntry, 8);
    EXPECT_EQ(reward.objectX, 540);
    EXPECT_EQ(reward.objectY, 270);
    EXPECT_EQ(reward.rewardOnClear, 1);
    const ScreenRecord& armour = At(4, 9);
    EXPECT_EQ(armour.objectCategory, 14);
    EXPECT_EQ(armour.objectEntry, 30);
    EXPECT_EQ(armour.objectX, 510);
    EXPECT_EQ(armour.objectY, 280);
    EXPECT_EQ(armour.rewardOnClear, 0);
    EXPECT_EQ(At(17, 9).objectEntry, 20);   // a material
    EXPECT_EQ(At(17, 9).objectCategory, 17);
    for (auto [x, y] : {std::pair{2, 4}, {14, 5}, {8, 4}, {16, 9}}) {
        EXPECT_EQ(At(x, y).objectCategory, 19) << x << "," << y;
        EXPECT_EQ(At(x, y).objectEntry, 6);
        EXPECT_EQ(At(x, y).maxMonsters, 0);
        EXPECT_EQ(At(x, y).initialMonsters, 0);
    }
    EXPECT_EQ(At(1, 8).objectCategory, 18);   // technique book of character 1
    EXPECT_EQ(At(1, 8).objectEntry, 20);
    EXPECT_EQ(At(1, 8).objectValue, 4);
    const ScreenRecord& crystal = At(3, 4);
    EXPECT_EQ(crystal.objectCategory, 19);
    EXPECT_EQ(crystal.objectEntry, 5);
    EXPECT_EQ(crystal.eventOnEntry, 1);
    EXPECT_EQ(crystal.maxMonsters, 0);
    EXPECT_EQ(At(19, 7).eventOnEntry, 1);
    EXPECT_EQ(At(5, 1).title, "風の砦");
    EXPECT_EQ(At(5, 1).music, "mizuniwa");

    Leader(16);
    BuildFresh();
    EXPECT_EQ(MinMonsterLevel, 23);
}

TEST_F(FortMap, ARebuildFollowsTheLeaderUntilTheWindQuestStarts) {
    BuildFresh();
    ASSERT_EQ(MinMonsterLevel, 20);
    // The rewards are taken and the state saved, as leaving the fort does.
    At(19, 5).objectCategory = 0;
    At(4, 9).objectCategory = 0;
    SaveAreaMapState("MP32");

    StoryFlags[12] = 0;
    BuildMapSet(32);
    EXPECT_EQ(MinMonsterLevel, 24);
    EXPECT_EQ(At(19, 5).objectCategory, 0);   // no rewards again
    EXPECT_EQ(At(4, 9).objectCategory, 0);
    Leader(30);
    BuildMapSet(32);
    EXPECT_EQ(MinMonsterLevel, 37);

    SaveAreaMapState("MP32");
    StoryFlags[12] = 1;
    Leader(50);
    BuildMapSet(32);
    EXPECT_EQ(MinMonsterLevel, 37);   // kept as saved once the quest runs
}

TEST_F(FortMap, ADamagedStateFileCountsAsMissing) {
    BuildFresh();
    SaveAreaMapState("MP32");
    // Not a state file of this game (bounds past the grid, an item past the table), or nothing
    // readable at all: the build is a first build.
    for (const char* text : {"99,10,30\n", "19,10,30\n0,0,0\n77,1,510,280,0,0\n", "garbage,\"x\n", ""}) {
        ASSERT_TRUE(plat::WriteGameFileAtomic(MapStateFilePath("MP32"), std::string_view(text)));
        At(19, 5).objectCategory = 0;
        BuildMapSet(32);
        EXPECT_EQ(MinMonsterLevel, 20) << text;
        EXPECT_EQ(At(19, 5).objectEntry, 8) << text;
        EXPECT_EQ(At(19, 5).objectCategory, 15) << text;
    }
}

}  // namespace
