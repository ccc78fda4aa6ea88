// The leader walks through a map set in the running game, moved by the arrow keys through its own
// control and update: across two screen edges and out through an area exit, with the map-state
// files of the working set checked on disk.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "field_fixture.h"
#include "media/tint.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/party_records.h"
#include "platform/files.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

using namespace game;

namespace {

class NavigationEndToEnd : public testsupport::GameLoopFixture {
protected:
    // Passes with a key held until the leader's screen or map set changes, at most `limit`.
    int WalkUntilScreenChanges(int key, int limit) {
        const int sx = CurrentScreenX, sy = CurrentScreenY;
        const std::string area = AreaName;
        for (int i = 1; i <= limit; ++i) {
            if (!Pass({key})) return -1;
            if (CurrentScreenX != sx || CurrentScreenY != sy || AreaName != area) return i;
        }
        return 0;
    }

    std::vector<std::string> FileLines(const std::string& gamePath) {
        std::vector<std::string> lines;
        const auto path = plat::ResolveGamePath(gamePath);
        if (!path) return lines;
        std::ifstream in(*path, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // Lines a and b of screen (x, y) in a map-state file of a grid `columns` wide.
    static std::pair<std::string, std::string> ScreenLines(const std::vector<std::string>& lines, int columns, int x,
                                                           int y) {
        const size_t at = 1 + 2 * static_cast<size_t>(y * columns + x);
        if (at + 1 >= lines.size()) return {};
        return {lines[at], lines[at + 1]};
    }
};

TEST_F(NavigationEndToEnd, WalksTwoScreensAndLeavesTheCampForTheForest) {
    ASSERT_TRUE(StartGame());

    // The camp is built and entered on (2,2); (1,2) lies to its left, (1,1) above that, and the
    // left edge of (1,1) leads out of the camp. No monsters come on the way but those placed here.
    BuildMapSet(1);
    ASSERT_EQ(AreaName, "キャンプ");
    const int campLevel = MinMonsterLevel;
    for (auto [x, y] : {std::pair{2, 2}, {1, 2}, {1, 1}}) {
        Screens[x][y].maxMonsters = 0;
        Screens[x][y].initialMonsters = 0;
    }
    Screens[1][2].objectCategory = 19;   // a consumable lying there is not kept in the file
    Screens[1][2].objectEntry = 4;
    Screens[1][2].objectX = 333;
    CurrentScreenX = 2;
    CurrentScreenY = 2;
    fieldtest::Place(1, {.x = 500, .y = 300, .moveWidth = 20, .hitDepth = 10, .visualHeight = 60});
    PlayerState = "ID";
    EnterScreen(0);
    PendingState = kStateField;
    ASSERT_TRUE(Pass());
    ASSERT_EQ(GameState, kStateField);

    // First edge: (2,2) -> (1,2).
    EXPECT_GT(WalkUntilScreenChanges(kKeyLeft, 200), 0);
    EXPECT_EQ(CurrentScreenX, 1);
    EXPECT_EQ(ActorX[1], 930.0f);
    // The world fades in from black through the frames of the loop.
    EXPECT_EQ(FadeFromColor, 0);
    Pass();
    EXPECT_LT(WorldTint & 0xFF, 0x80);
    Passes(kFadeLength);
    EXPECT_EQ(WorldTint, 0xFFFFFF);

    // Two monsters stand on (1,2) when the leader walks on; they are owed on the next visit.
    // The leader steps away from the wall in the upper right corner and walks up to (1,1).
    fieldtest::Place(5, {.x = 700, .y = 150});
    fieldtest::Place(6, {.x = 800, .y = 420});
    ActorX[1] = 500;
    EXPECT_GT(WalkUntilScreenChanges(kKeyUp, 200), 0);
    EXPECT_EQ(CurrentScreenY, 1);
    EXPECT_EQ(Screens[1][2].monstersLeft, 2);
    EXPECT_EQ(Actors[5].state, 0);

    // The left edge of (1,1) is an area exit: the working set is written, the forest is built
    // and the leader arrives on (7,7) at depth 280, at the x of a left crossing.
    ActorY[1] = 300;
    EXPECT_GT(WalkUntilScreenChanges(kKeyLeft, 200), 0);
    EXPECT_EQ(AreaName, "北西の森");
    EXPECT_EQ(CurrentScreenX, 7);
    EXPECT_EQ(CurrentScreenY, 7);
    EXPECT_EQ(ActorX[1], 930.0f);
    EXPECT_EQ(ActorY[1], 280.0f);
    EXPECT_EQ(Screens[7][7].visited, 1);
    EXPECT_EQ(MapSetVisitAge[2], 0);
    EXPECT_EQ(ScreenTitle, "街道");   // the forest road
    EXPECT_EQ(plat::GameFileExists("\\QLT\\MAP\\dat-1\\data.qlm"), plat::Found::Yes);

    // The camp's map-state file: the header, then two lines per screen, row by row.
    const std::vector<std::string> mp1 = FileLines("\\QLT\\MAP\\dat-1\\MP1.qlm");
    ASSERT_EQ(mp1.size(), 1u + 2u * 6u * 6u);
    EXPECT_EQ(mp1[0], "5,5," + std::to_string(campLevel));
    // Visited, monsters left, then the respawn countdown, which the spawn tables' delays set.
    EXPECT_TRUE(ScreenLines(mp1, 6, 2, 2).first.starts_with("1,0,"));
    EXPECT_EQ(ScreenLines(mp1, 6, 2, 2).second, "0,0,510,280,0,0");
    EXPECT_TRUE(ScreenLines(mp1, 6, 1, 2).first.starts_with("1,2,"));
    EXPECT_EQ(ScreenLines(mp1, 6, 1, 2).second, "0,0,333,280,0,0");
    EXPECT_TRUE(ScreenLines(mp1, 6, 1, 1).first.starts_with("1,0,"));
    EXPECT_EQ(ScreenLines(mp1, 6, 3, 2).first, "0,0,0");
    EXPECT_EQ(ScreenLines(mp1, 6, 0, 0).first, "0,0,0");
    // The first visit's reward on (4,1) waits in the file for its screen to be cleared.
    EXPECT_EQ(ScreenLines(mp1, 6, 4, 1).second, "15,1,540,270,1,0");

    // Back through the forest's exit on (7,7): the camp is rebuilt from its file.
    Screens[7][7].exitRight = 2;
    ActorX[1] = 900;
    EXPECT_GT(WalkUntilScreenChanges(kKeyRight, 200), 0);
    EXPECT_EQ(AreaName, "キャンプ");
    EXPECT_EQ(CurrentScreenX, 1);
    EXPECT_EQ(CurrentScreenY, 1);
    EXPECT_EQ(ActorX[1], 80.0f);
    EXPECT_EQ(Screens[1][2].monstersLeft, 2);
    EXPECT_EQ(Screens[1][2].visited, 1);
    EXPECT_EQ(Screens[2][2].visited, 1);
    EXPECT_EQ(Screens[3][1].visited, 0);
    EXPECT_EQ(MinMonsterLevel, campLevel);
    EXPECT_EQ(MapSetVisitAge[1], 0);
    EXPECT_EQ(MapSetVisitAge[2], 1);
    const std::vector<std::string> mp2 = FileLines("\\QLT\\MAP\\dat-1\\MP2.qlm");
    ASSERT_EQ(mp2.size(), 1u + 2u * 8u * 8u);
    EXPECT_EQ(mp2[0], "7,7," + std::to_string(Characters[static_cast<size_t>(CurrentCharacter)].level + 8));
    EXPECT_TRUE(ScreenLines(mp2, 8, 7, 7).first.starts_with("1,"));

    EXPECT_EQ(QuitRequest, 0);
    Passes(3);
    EXPECT_EQ(GameState, kStateField);
}

}  // namespace
