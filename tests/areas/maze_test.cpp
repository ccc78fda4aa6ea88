#include "areas/maze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "base/random.h"
#include "field/screens.h"
#include "shell/reset.h"

using namespace game;

namespace {

struct Sides { int up, down, left, right; };

bool operator==(const Sides& a, const Sides& b) {
    return a.up == b.up && a.down == b.down && a.left == b.left && a.right == b.right;
}

std::string Show(const Sides& s) {
    return std::to_string(s.up) + "," + std::to_string(s.down) + "," + std::to_string(s.left) + "," +
           std::to_string(s.right);
}

Sides SidesOf(int x, int y) {
    const ScreenRecord& s = Screens[x][y];
    return {s.exitUp, s.exitDown, s.exitLeft, s.exitRight};
}

class Maze : public ::testing::Test {
protected:
    void SetUp() override { ResetAllGameState(); }

    // The builder's set-up of a w x h grid without draws: every record of the grid and its ring
    // marked -1 with its up and left sides undecided, down and right as `closed(x, y)` says
    // (-2 or 0), then the border closed for good.
    template <typename Closed>
    static void SetUpGrid(int w, int h, Closed closed) {
        MapSetMaxX = w;
        MapSetMaxY = h;
        for (int y = 0; y <= h + 1; ++y) {
            for (int x = 0; x <= w + 1; ++x) {
                ScreenRecord& s = Screens[x][y];
                s.visited = -1;
                s.exitUp = 0;
                s.exitLeft = 0;
                s.exitDown = closed(x, y, 'd');
                s.exitRight = closed(x, y, 'r');
                if (y == 0 || y == h) s.exitDown = -1;
                if (y == 1 || y == h + 1) s.exitUp = -1;
                if (x == 0 || x == w) s.exitRight = -1;
                if (x == 1 || x == w + 1) s.exitLeft = -1;
            }
        }
    }

    // The screens reachable from (1, 1) through sides whose code is above 0.
    static std::set<std::pair<int, int>> Reachable() {
        std::set<std::pair<int, int>> seen{{1, 1}};
        std::deque<std::pair<int, int>> queue{{1, 1}};
        while (!queue.empty()) {
            auto [x, y] = queue.front();
            queue.pop_front();
            const Sides s = SidesOf(x, y);
            const std::array<std::array<int, 3>, 4> steps = {{{s.up, 0, -1}, {s.down, 0, 1}, {s.left, -1, 0}, {s.right, 1, 0}}};
            for (const auto& [code, dx, dy] : steps) {
                const std::pair<int, int> next{x + dx, y + dy};
                if (code > 0 && seen.insert(next).second) queue.push_back(next);
            }
        }
        return seen;
    }
};

// A 3 x 2 grid worked through by hand, draw for draw. The right part (3,1)-(3,2) is cut off after
// the random pass; the wall between (2,2) and (3,2) is the one that opens.
TEST_F(Maze, AScriptedGeneratorGivesTheHandWorkedExitsOfAThreeByTwoGrid) {
    SetUpGrid(3, 2, [](int x, int y, char side) {
        if (side == 'r') return (x == 1 && y == 1) || (x == 2 && y == 2) ? -2 : 0;
        return x == 2 && y == 1 ? -2 : 0;
    });
    base::ScriptRandom({
        0.6f, 0.3f, 0.9f,          // closures: (1,2) r 3, (2,2) r 2, (3,2) r 4 (closes (3,1)'s left again)
        0.5f, 0.1f,                // repair of (1,1): down stays, right opens
        0.5f, 0.9f, 0.1f, 0.2f,    // repair of (1,2): nothing in the first try, up and right in the second
        0.1f, 0.9f,                // OpenRandomWall: (3,1) draws 100, (3,2) 900 and opens to the left
    });
    RandomizeMazeExits();
    ConnectAllScreens();

    const std::array<std::array<Sides, 3>, 2> want = {{
        {{{-1, 1, -1, 1}, {-1, -2, 1, -2}, {-1, 2, -2, -1}}},
        {{{1, -1, -1, 1}, {-2, -1, 1, 2}, {1, -1, 2, -1}}},
    }};
    for (int y = 1; y <= 2; ++y) {
        for (int x = 1; x <= 3; ++x) {
            const Sides& w = want[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
            EXPECT_EQ(SidesOf(x, y), w) << x << "," << y << " got " << Show(SidesOf(x, y));
            EXPECT_EQ(Screens[x][y].visited, kMazeReached) << x << "," << y;
        }
    }
    EXPECT_EQ(base::RandomDrawCount(), 11);
    EXPECT_EQ(Reachable().size(), 6u);
}

TEST_F(Maze, AOneByOneGridOpensNothing) {
    SetUpGrid(1, 1, [](int, int, char) { return -2; });
    base::ScriptRandom({});
    ConnectAllScreens();
    EXPECT_EQ(SidesOf(1, 1), (Sides{-1, -1, -1, -1}));
    EXPECT_EQ(Screens[1][1].visited, kMazeReached);
    // The step marked the ring around it as seen behind closed sides.
    for (auto [x, y] : {std::pair{1, 0}, {1, 2}, {0, 1}, {2, 1}}) EXPECT_EQ(Screens[x][y].visited, -1) << x << "," << y;
    EXPECT_EQ(base::RandomDrawCount(), 0);
}

// A screen closed on all four sides by fixed walls stays closed; the repair draws nothing for it.
TEST_F(Maze, TheRepairNeverOpensAFixedWall) {
    SetUpGrid(2, 1, [](int, int, char) { return 0; });
    Screens[1][1].exitRight = -1;
    Screens[2][1].exitLeft = -1;
    base::ScriptRandom({});
    RandomizeMazeExits();
    EXPECT_EQ(SidesOf(1, 1), (Sides{-1, -1, -1, -1}));
    EXPECT_EQ(SidesOf(2, 1), (Sides{-1, -1, -1, -1}));
    EXPECT_EQ(base::RandomDrawCount(), 0);
}

// Whatever the seed and grid: every screen reached and marked 2, open sides agree on both
// screens, fixed walls untouched, only maze codes left, the border closed.
TEST_F(Maze, EverySeedConnectsTheWholeGridWithoutOpeningAFixedWall) {
    for (auto [w, h] : {std::pair{1, 3}, {4, 1}, {3, 3}, {6, 4}, {8, 8}, {20, 20}}) {
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " seed " + std::to_string(seed));
            base::SeedRandom(seed);
            SetUpGrid(w, h, [](int, int, char) { return base::RandomDraw(2) == 0 ? -2 : 0; });
            // A fixed inner wall that does not cut the grid apart.
            if (w >= 3 && h >= 2) {
                Screens[2][1].exitDown = -1;
                Screens[2][2].exitUp = -1;
            }
            std::set<std::tuple<int, int, int>> fixed;
            auto forEachSide = [&](auto f) {
                for (int y = 1; y <= h; ++y) {
                    for (int x = 1; x <= w; ++x) {
                        const Sides s = SidesOf(x, y);
                        f(x, y, 0, s.up);
                        f(x, y, 1, s.down);
                        f(x, y, 2, s.left);
                        f(x, y, 3, s.right);
                    }
                }
            };
            forEachSide([&](int x, int y, int side, int code) {
                if (code == -1) fixed.insert({x, y, side});
            });
            RandomizeMazeExits();
            ConnectAllScreens();
            EXPECT_EQ(Reachable().size(), static_cast<size_t>(w * h));
            bool allMarked = true, codesOk = true, fixedKept = true, mirrored = true;
            forEachSide([&](int x, int y, int side, int code) {
                codesOk = codesOk && (code == 1 || code == 2 || code == -1 || code == -2);
                if (fixed.count({x, y, side}) != 0) fixedKept = fixedKept && code == -1;
            });
            for (int y = 1; y <= h; ++y) {
                for (int x = 1; x <= w; ++x) {
                    allMarked = allMarked && Screens[x][y].visited == kMazeReached;
                    if (x < w) mirrored = mirrored && ((Screens[x][y].exitRight > 0) == (Screens[x + 1][y].exitLeft > 0));
                    if (y < h) mirrored = mirrored && ((Screens[x][y].exitDown > 0) == (Screens[x][y + 1].exitUp > 0));
                }
            }
            EXPECT_TRUE(allMarked);
            EXPECT_TRUE(codesOk);
            EXPECT_TRUE(fixedKept);
            EXPECT_TRUE(mirrored);
        }
    }
}

// A wall that OpenRandomWall opens carries 2 on both of its screens; the repair's openings 1.
TEST_F(Maze, OpenRandomWallOpensBothSidesProvisionally) {
    MapSetMaxX = 2;
    MapSetMaxY = 1;
    Screens[1][1].visited = kMazeReached;
    Screens[2][1].visited = kMazeSeenClosed;
    Screens[2][1].exitUp = -2;      // towards the ring: its neighbour is not reached
    Screens[2][1].exitLeft = -2;
    Screens[1][1].exitRight = -2;
    base::ScriptRandom({0.5f});
    ASSERT_TRUE(OpenRandomWall());
    EXPECT_EQ(Screens[2][1].exitLeft, 2);
    EXPECT_EQ(Screens[1][1].exitRight, 2);
    EXPECT_EQ(Screens[2][1].exitUp, -2);
    EXPECT_EQ(Screens[2][1].visited, kMazeReached);
    EXPECT_EQ(BuildScreenX, 2);
    EXPECT_EQ(BuildScreenY, 1);
}

// Grids that break the preconditions end the operation with one line on stderr, never a hang or
// a walk off the array.
TEST_F(Maze, BrokenGridsEndTheBuildWithOneLineOnStderr) {
    struct Case { const char* what; int w, h; bool openBorder, cutApart; } cases[] = {
        {"open outer side", 3, 3, true, false},
        {"cut apart", 3, 3, false, true},
        {"too wide", 21, 3, false, false},
        {"no grid", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAllGameState();
        const int w = c.w > 20 ? 20 : c.w, h = c.h;
        if (w > 0) SetUpGrid(w, h, [](int, int, char) { return -2; });
        MapSetMaxX = c.w;
        MapSetMaxY = c.h;
        if (c.openBorder) {
            Screens[3][2].exitRight = 1;
            Screens[4][2].exitLeft = 1;
        }
        if (c.cutApart) {
            // Column 3 walled off by fixed walls.
            for (int y = 1; y <= 3; ++y) {
                Screens[2][y].exitRight = -1;
                Screens[3][y].exitLeft = -1;
            }
        }
        base::SeedRandom(7);
        testing::internal::CaptureStderr();
        RandomizeMazeExits();
        ConnectAllScreens();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.w > 20 || c.w == 0 ? 2 : 1) << err;
        EXPECT_NE(err.find("maze"), std::string::npos);
        if (c.cutApart) {
            for (int y = 1; y <= 3; ++y) EXPECT_EQ(Screens[3][y].exitLeft, -1);
        }
    }
}

}  // namespace
