// tests/areas/cave_room_checks.h: checks that hold for every room table of the cave and the tunnel:
// an open side is open from both rooms, and every room is reached from the floor's area exits.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "areas/dungeon_rooms.h"

namespace roomcheck {

using Cell = std::pair<int, int>;

template <std::size_t Columns, std::size_t Rows>
const game::RoomCell* At(const game::RoomTable<Columns, Rows>& t, int x, int y) {
    if (x < 1 || x > static_cast<int>(Columns) || y < 1 || y > static_cast<int>(Rows)) return nullptr;
    const game::RoomCell& c = t[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
    return c.room ? &c : nullptr;
}

// The screens the builder shapes.
template <std::size_t Columns, std::size_t Rows>
int Rooms(const game::RoomTable<Columns, Rows>& t) {
    int n = 0;
    for (const auto& row : t) {
        for (const game::RoomCell& c : row) n += c.room ? 1 : 0;
    }
    return n;
}

// Each side with its neighbour: exits of (up, left, down, right) against the neighbour's
// opposite side.
struct Side { int dx, dy; int game::RoomCell::*mine; int game::RoomCell::*theirs; };
inline const Side kSides[] = {
    {0, -1, &game::RoomCell::up, &game::RoomCell::down},
    {-1, 0, &game::RoomCell::left, &game::RoomCell::right},
    {0, 1, &game::RoomCell::down, &game::RoomCell::up},
    {1, 0, &game::RoomCell::right, &game::RoomCell::left},
};

// Open (1) sides lead to a room open towards this one; any other side (wall, area exit,
// stairs) faces no opening. Every room with an exit is reached from the rooms that hold an
// area exit (2) or the stairs' exit (4 on the right).
template <std::size_t Columns, std::size_t Rows>
void ExpectMirroredAndReachable(const game::RoomTable<Columns, Rows>& t, const std::string& floor) {
    SCOPED_TRACE(floor);
    std::vector<Cell> starts;
    std::set<Cell> withExits;
    for (int y = 1; y <= static_cast<int>(Rows); ++y) {
        for (int x = 1; x <= static_cast<int>(Columns); ++x) {
            const game::RoomCell* c = At(t, x, y);
            if (!c) continue;
            for (const Side& s : kSides) {
                const int mine = c->*s.mine;
                const game::RoomCell* n = At(t, x + s.dx, y + s.dy);
                if (mine != 0) withExits.insert({x, y});
                if (mine == 2 || (mine == 4 && s.dx == 1)) starts.push_back({x, y});
                if (mine == 1) {
                    EXPECT_TRUE(n != nullptr && n->*s.theirs == 1)
                        << "(" << x << "," << y << ") opens towards a room that is not open back";
                } else if (n != nullptr) {
                    EXPECT_NE(n->*s.theirs, 1) << "(" << x + s.dx << "," << y + s.dy << ") opens into a wall of ("
                                               << x << "," << y << ")";
                }
            }
        }
    }
    EXPECT_FALSE(starts.empty());
    std::set<Cell> seen(starts.begin(), starts.end());
    std::deque<Cell> queue(starts.begin(), starts.end());
    while (!queue.empty()) {
        auto [x, y] = queue.front();
        queue.pop_front();
        const game::RoomCell* c = At(t, x, y);
        for (const Side& s : kSides) {
            if (c->*s.mine != 1) continue;
            const Cell next{x + s.dx, y + s.dy};
            if (seen.insert(next).second) queue.push_back(next);
        }
    }
    for (const Cell& c : withExits) {
        EXPECT_TRUE(seen.count(c)) << "(" << c.first << "," << c.second << ") cannot be reached";
    }
}

}  // namespace roomcheck
