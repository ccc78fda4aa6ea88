// menus/cast.h: the roster of people who can join the party: each entry's name, whether it is
// unavailable, joined or for hire, which character or companion kind it brings, its price and
// its texts. The new game writes the entries; the saved game keeps each entry's status.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace game {

inline constexpr int kCastEntries = 51;   // entries 0..50; 1..50 are saved

inline constexpr int kCastUnavailable = 0;
inline constexpr int kCastJoined = 1;
inline constexpr int kCastForHire = 2;

struct CastRecord {
    std::string name;                  // glyph-code text
    int status = 0;                    // 0 unavailable, 1 joined, 2 for hire
    int memberKind = 0;                // 0 playable character, 1 companion kind
    int memberId = 0;                  // character id or companion kind
    int32_t price = 0;                 // in Points
    std::string key;                   // sub-code of the member ("tial", "zinu" ...)
    std::array<std::string, 5> texts;  // glyph-code texts 1..4
};

extern std::array<CastRecord, kCastEntries> Cast;

void ResetCastState();

}  // namespace game
