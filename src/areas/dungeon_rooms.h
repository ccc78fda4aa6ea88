// areas/dungeon_rooms.h: the room tables of the cave and the tunnel floors, written cell by cell
// the way they are drawn: a room's exits up, left, down, right and its encounter code, or no room.
#pragma once
#include <array>
#include <cstddef>

namespace game {

struct RoomCell {
    bool room = false;        // false: the builder leaves this screen alone
    int up = 0, left = 0, down = 0, right = 0;
    int encounter = 0;
};

// "0201" with encounter 1: exits up 0, left 2, down 0, right 1.
constexpr RoomCell Room(const char (&exits)[5], int encounter) {
    for (int i = 0; i < 4; ++i) {
        if (exits[i] < '0' || exits[i] > '9') throw "an exit code is one digit";
    }
    return RoomCell{true, exits[0] - '0', exits[1] - '0', exits[2] - '0', exits[3] - '0', encounter};
}
// A screen shaped with all four exits closed (solid rock).
constexpr RoomCell Closed(int encounter) { return RoomCell{true, 0, 0, 0, 0, encounter}; }
inline constexpr RoomCell Gap{};   // not a room ("-")

// rows[y - 1][x - 1] is room (x, y).
template <std::size_t Columns, std::size_t Rows>
using RoomTable = std::array<std::array<RoomCell, Columns>, Rows>;

}  // namespace game
