// areas/maze.cpp: the random maze connection.
#include "areas/maze.h"

#include <array>
#include <cstdio>

#include "base/random.h"
#include "field/screens.h"

namespace game {

namespace {

// The largest grid: the ring around it must still lie inside the 0..21 array.
constexpr int kMazeMaxSide = kScreenGridSize - 2;

// A side of a screen and the neighbour behind it.
enum Side { kUp, kDown, kLeft, kRight };
constexpr std::array<int, 4> kDx = {0, 0, -1, 1};
constexpr std::array<int, 4> kDy = {-1, 1, 0, 0};

int& SideCode(ScreenRecord& s, int side) {
    switch (side) {
        case kUp: return s.exitUp;
        case kDown: return s.exitDown;
        case kLeft: return s.exitLeft;
        default: return s.exitRight;
    }
}

// The side of the neighbour that faces back.
int Opposite(int side) {
    switch (side) {
        case kUp: return kDown;
        case kDown: return kUp;
        case kLeft: return kRight;
        default: return kLeft;
    }
}

bool InArray(int x, int y) { return x >= 0 && x < kScreenGridSize && y >= 0 && y < kScreenGridSize; }

int& Mark(int x, int y) { return Screens[x][y].visited; }

bool GridBoundsUsable() {
    return MapSetMaxX >= 1 && MapSetMaxX <= kMazeMaxSide && MapSetMaxY >= 1 && MapSetMaxY <= kMazeMaxSide;
}

void Complain(const char* what) {
    std::fprintf(stderr, "maze %s (%dx%d, %s): the maze is left as it stands\n", what, MapSetMaxX, MapSetMaxY,
                 AreaName.c_str());
}

// An outer side of the grid that is open would let the flood fill walk into the ring and off it.
bool OuterSideOpen() {
    for (int x = 1; x <= MapSetMaxX; ++x) {
        if (Screens[x][1].exitUp > 0 || Screens[x][MapSetMaxY].exitDown > 0) return true;
    }
    for (int y = 1; y <= MapSetMaxY; ++y) {
        if (Screens[1][y].exitLeft > 0 || Screens[MapSetMaxX][y].exitRight > 0) return true;
    }
    return false;
}

// The side of an unreached screen that OpenRandomWall may open: openable, towards a reached one.
bool Openable(int x, int y, int side) {
    const int nx = x + kDx[static_cast<size_t>(side)];
    const int ny = y + kDy[static_cast<size_t>(side)];
    return SideCode(Screens[x][y], side) == -2 && InArray(nx, ny) && Mark(nx, ny) == kMazeReached;
}

bool AnyOpenableWall() {
    for (int y = 1; y <= MapSetMaxY; ++y) {
        for (int x = 1; x <= MapSetMaxX; ++x) {
            if (Mark(x, y) != kMazeSeenClosed) continue;
            for (int side = kUp; side <= kRight; ++side) {
                if (Openable(x, y, side)) return true;
            }
        }
    }
    return false;
}

// Opens `side` of (x, y) and the neighbour's matching side with `code`.
void OpenSide(int x, int y, int side, int code) {
    SideCode(Screens[x][y], side) = code;
    const int nx = x + kDx[static_cast<size_t>(side)];
    const int ny = y + kDy[static_cast<size_t>(side)];
    if (InArray(nx, ny)) SideCode(Screens[nx][ny], Opposite(side)) = code;
}

// A screen closed on all four sides opens its openable walls, each with one chance in three per
// try, until a try opens something (20 tries at most). Fixed walls never open.
void RepairIsolatedScreen(int x, int y) {
    ScreenRecord& s = Screens[x][y];
    if (s.exitUp >= 0 || s.exitDown >= 0 || s.exitLeft >= 0 || s.exitRight >= 0) return;
    for (int attempt = 0; attempt < 20; ++attempt) {
        bool opened = false;
        for (int side = kUp; side <= kRight; ++side) {
            if (SideCode(s, side) != -2) continue;
            if (base::RandomDraw(3) == 0) {
                OpenSide(x, y, side, 1);
                opened = true;
            }
        }
        if (opened) return;
    }
}

// Attempts of OpenRandomWall before it stops drawing and opens the first openable wall in scan
// order; a fair generator never gets near it.
constexpr int kOpenAttemptLimit = 10000;

}  // namespace

void MirrorScreenExits(int x, int y) {
    if (x < 1 || y < 1 || x > kMazeMaxSide || y > kMazeMaxSide) return;
    ScreenRecord& s = Screens[x][y];
    auto settled = [](int code) { return code == 1 || code == -1 || code == -2; };
    if (settled(Screens[x][y + 1].exitUp)) s.exitDown = Screens[x][y + 1].exitUp;
    if (settled(Screens[x + 1][y].exitLeft)) s.exitRight = Screens[x + 1][y].exitLeft;
    if (settled(Screens[x][y - 1].exitDown)) s.exitUp = Screens[x][y - 1].exitDown;
    if (settled(Screens[x - 1][y].exitRight)) s.exitLeft = Screens[x - 1][y].exitRight;

    if (y != 1) {
        const int r = base::RandomDraw(y == 2 ? 4 : 3) + 1;
        switch (r) {
            case 1:
                if (Screens[x - 1][y].exitUp == 0) Screens[x - 1][y].exitUp = -2;
                break;
            case 2:
                if (s.exitLeft == 0) s.exitLeft = -2;
                break;
            case 3:
                if (s.exitUp == 0) s.exitUp = -2;
                break;
            default:   // row 2 only: the screen above may lose its provisional left side again
                if (Screens[x][1].exitLeft == 2) Screens[x][1].exitLeft = -2;
                break;
        }
    }
    if (s.exitLeft == 0) s.exitLeft = 2;
    if (s.exitUp == 0) s.exitUp = 2;
}

void RandomizeMazeExits() {
    if (!GridBoundsUsable()) {
        Complain("grid out of bounds");
        return;
    }
    for (int y = 1; y <= MapSetMaxY; ++y) {
        for (int x = 1; x <= MapSetMaxX; ++x) {
            if (Mark(x, y) == -1) MirrorScreenExits(x, y);
            Mark(x, y) = 0;
        }
    }
    for (int y = 1; y <= MapSetMaxY; ++y) {
        for (int x = 1; x <= MapSetMaxX; ++x) {
            ScreenRecord& s = Screens[x][y];
            if (s.exitUp == 2) s.exitUp = 1;
            if (s.exitLeft == 2) s.exitLeft = 1;
            s.exitDown = Screens[x][y + 1].exitUp;
            s.exitRight = Screens[x + 1][y].exitLeft;
            RepairIsolatedScreen(x, y);
        }
    }
}

int FloodFillStep() {
    const int bx = BuildScreenX;
    const int by = BuildScreenY;
    if (!InArray(bx, by)) return 0;
    ScreenRecord& s = Screens[bx][by];
    for (int side = kUp; side <= kRight; ++side) {
        const int nx = bx + kDx[static_cast<size_t>(side)];
        const int ny = by + kDy[static_cast<size_t>(side)];
        if (InArray(nx, ny) && SideCode(s, side) > 0 && Mark(nx, ny) < 1) Mark(nx, ny) = kMazeFrontier;
    }
    for (int side = kUp; side <= kRight; ++side) {
        const int nx = bx + kDx[static_cast<size_t>(side)];
        const int ny = by + kDy[static_cast<size_t>(side)];
        if (InArray(nx, ny) && SideCode(s, side) < 1 && Mark(nx, ny) < 1) Mark(nx, ny) = kMazeSeenClosed;
    }
    // The last frontier neighbour in the order down, right, up, left becomes the cursor.
    int cx = bx, cy = by;
    for (int side : {kDown, kRight, kUp, kLeft}) {
        const int nx = bx + kDx[static_cast<size_t>(side)];
        const int ny = by + kDy[static_cast<size_t>(side)];
        if (InArray(nx, ny) && Mark(nx, ny) == kMazeFrontier) {
            cx = nx;
            cy = ny;
        }
    }
    Mark(cx, cy) = kMazeReached;
    BuildScreenX = cx;
    BuildScreenY = cy;
    return (cx != bx || cy != by) ? 1 : 0;
}

bool OpenRandomWall() {
    if (!AnyOpenableWall()) {
        Complain("cut apart by fixed walls");
        return false;
    }
    for (int attempt = 0;; ++attempt) {
        int cx = 0, cy = 0;
        if (attempt < kOpenAttemptLimit) {
            int best = -1;
            for (int y = 1; y <= MapSetMaxY; ++y) {
                for (int x = 1; x <= MapSetMaxX; ++x) {
                    if (Mark(x, y) != kMazeSeenClosed) continue;
                    const int draw = base::RandomDraw(1000);
                    if (draw > best) {
                        best = draw;
                        cx = x;
                        cy = y;
                    }
                }
            }
        } else {
            // Take the first screen in scan order that can open.
            for (int y = 1; y <= MapSetMaxY && cx == 0; ++y) {
                for (int x = 1; x <= MapSetMaxX && cx == 0; ++x) {
                    if (Mark(x, y) != kMazeSeenClosed) continue;
                    for (int side = kUp; side <= kRight; ++side) {
                        if (Openable(x, y, side)) {
                            cx = x;
                            cy = y;
                        }
                    }
                }
            }
        }
        for (int side = kUp; side <= kRight; ++side) {
            if (!Openable(cx, cy, side)) continue;
            OpenSide(cx, cy, side, 2);
            BuildScreenX = cx;
            BuildScreenY = cy;
            Mark(cx, cy) = kMazeReached;
            return true;
        }
    }
}

void ConnectAllScreens() {
    if (!GridBoundsUsable()) {
        Complain("grid out of bounds");
        return;
    }
    if (OuterSideOpen()) {
        Complain("has an open outer side");
        return;
    }
    for (int y = 1; y <= MapSetMaxY; ++y) {
        for (int x = 1; x <= MapSetMaxX; ++x) Mark(x, y) = kMazeUnseen;
    }
    BuildScreenX = 1;
    BuildScreenY = 1;
    Mark(1, 1) = kMazeReached;
    for (;;) {
        if (FloodFillStep() == 1) continue;
        bool frontier = false;
        bool unreached = false;
        for (int y = 1; y <= MapSetMaxY; ++y) {
            for (int x = 1; x <= MapSetMaxX; ++x) {
                if (Mark(x, y) == kMazeFrontier) {
                    frontier = true;
                    BuildScreenX = x;
                    BuildScreenY = y;
                } else if (Mark(x, y) == kMazeSeenClosed) {
                    unreached = true;
                }
            }
        }
        if (frontier) continue;
        if (!unreached) return;
        if (!OpenRandomWall()) return;
    }
}

}  // namespace game
