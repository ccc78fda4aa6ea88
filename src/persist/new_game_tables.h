// persist/new_game_tables.h: what a new game writes that is text: the playable characters' names
// and technique titles, the companion kinds' names, and the roster's starting entries.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "party/party_records.h"

namespace game {

inline constexpr int kMaxInitialTitles = 14;   // the longest technique list of a character

// A roster text that the new game leaves as it is (the entry keeps what it held).
inline constexpr std::string_view kTextNotWritten = "-";

struct InitialCastRow {
    int entry;
    std::string_view name;
    int status, memberKind, memberId;
    int32_t price;
    std::string_view key;
    std::array<std::string_view, 4> texts;   // texts 1..4
};

// Glyph-code texts; empty outside the tables (a technique beyond the character's list).
std::string_view InitialCharacterName(int id);
std::string_view InitialTechniqueTitle(int id, int technique);
std::string_view InitialCompanionName(int kind);
std::span<const InitialCastRow> InitialCastRows();

}  // namespace game
