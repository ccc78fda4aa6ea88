// persist/new_game_state.cpp: the starting values of a game.
#include "persist/new_game_state.h"

#include <string>

#include "field/map_registry.h"
#include "field/screen_edges.h"
#include "items/item_table.h"
#include "media/tint.h"
#include "menus/cast.h"
#include "party/actors.h"
#include "party/defeat.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "persist/new_game_tables.h"
#include "script/event_script.h"
#include "script/script_commands.h"

namespace game {

namespace {

// Puts the game's records and globals back to the values a new game starts from, in two separate
// passes. ResetInventoryAndFlags clears ownership, progress, flags, the clock and the visit ages,
// then stocks the shop. ResetGameState fills the party records, their texts and the roster from
// the new-game tables, then sets leader, position, revives and money. Neither calls the other, so
// a full reset needs both. Table numbers start at 1, and element 0 of the cleared arrays is left
// as it was.
struct ItemIndex { int category, entry; };

// The shop's stock at the start of a game; nothing is owned.
constexpr ItemIndex kStartingShopStock[] = {
    {1, 1}, {1, 3}, {1, 4}, {2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}, {6, 1},
    {6, 2}, {7, 1}, {7, 2}, {8, 1}, {8, 2}, {13, 1}, {14, 1}, {14, 2}, {14, 10},
};

// Reaches past the 16 kinds in the name table, so records 17..20 get empty technique slots too.
constexpr int kClearedCompanionKinds = 20;
// Entries from 31 up are outside this range: the status InitCast gives them, such as 1 for entry
// 31 and 2 for entry 33, survives a later ResetInventoryAndFlags.
constexpr int kClearedCastEntries = 30;
constexpr int kTechniqueUseRecords = 10;
constexpr int kTechniqueUseEntries = 14;

// The glyph texts of the characters and companion kinds: each character's name and the titles
// of the techniques on its list, each companion kind's name.
void WritePartyTexts() {
    for (int id = 1; id <= kPlayableCharacters; ++id) {
        CharacterRecord& c = Characters[static_cast<size_t>(id)];
        c.name = std::string(InitialCharacterName(id));
        for (int t = 1; t <= kMaxInitialTitles; ++t) {
            const std::string_view title = InitialTechniqueTitle(id, t);
            // A character with fewer titles than the limit keeps what its remaining slots held:
            // character 4 has ten titles, so t = 11 writes nothing.
            if (!title.empty()) c.techniqueTitle[static_cast<size_t>(t)] = std::string(title);
        }
    }
    for (int kind = 1; kind <= kCompanionKinds; ++kind) {
        Companions[static_cast<size_t>(kind)].name = std::string(InitialCompanionName(kind));
    }
}

}  // namespace

void ResetInventoryAndFlags() {
    for (int c = 1; c <= 20; ++c) {
        for (int e = 1; e <= 30; ++e) {
            ItemRecord& item = Items[static_cast<size_t>(c)][static_cast<size_t>(e)];
            item.owned = 0;
            item.shopStock = 0;
        }
    }
    // Has to follow the clearing loop, which would otherwise set these entries back to 0.
    for (const ItemIndex& i : kStartingShopStock) {
        Items[static_cast<size_t>(i.category)][static_cast<size_t>(i.entry)].shopStock = 1;
    }
    for (int kind = 1; kind <= kClearedCompanionKinds; ++kind) {
        CompanionRecord& p = Companions[static_cast<size_t>(kind)];
        for (int k = 1; k < kCompanionTechniques; ++k) {
            p.techniqueLearned[static_cast<size_t>(k)] = 0;
            p.techniqueOdds[static_cast<size_t>(k)] = 0;
            p.techniqueKind[static_cast<size_t>(k)] = 0;
        }
    }
    for (int i = 1; i <= kClearedCastEntries; ++i) Cast[static_cast<size_t>(i)].status = 0;
    for (int i = 1; i < kProgressValueCount; ++i) ProgressValues[static_cast<size_t>(i)] = 0;
    for (int i = 1; i < kStoryFlagCount; ++i) StoryFlags[static_cast<size_t>(i)] = 0;
    PlaySeconds = PlayFrames = PlayMinutes = PlayHours = 0;
    TimeOfDay = 1;
    DayCount = 0;
    DayPhaseKillCount = 0;
    // LoadAreaMapState subtracts this age from respawn countdowns below 300, so an age left from
    // an earlier game would shorten them in the new one.
    for (int n = 1; n <= kMapSetCount; ++n) MapSetVisitAge[static_cast<size_t>(n)] = 0;
}

void InitCast() {
    for (const InitialCastRow& row : InitialCastRows()) {
        CastRecord& entry = Cast[static_cast<size_t>(row.entry)];
        entry.name = std::string(row.name);
        entry.status = row.status;
        entry.memberKind = row.memberKind;
        entry.memberId = row.memberId;
        entry.price = row.price;
        entry.key = std::string(row.key);
        for (size_t t = 0; t < row.texts.size(); ++t) {
            // Row texts count from 0 and record texts from 1, so texts[0] lands in slot 1. A text
            // equal to kTextNotWritten leaves the slot's old content standing.
            if (row.texts[t] != kTextNotWritten) entry.texts[t + 1] = std::string(row.texts[t]);
        }
    }
}

void ResetGameState() {
    InitCharacters();
    InitCompanions();
    WritePartyTexts();
    InitCast();
    for (int id = 1; id <= kTechniqueUseRecords; ++id) {
        for (int t = 1; t <= kTechniqueUseEntries; ++t) {
            Characters[static_cast<size_t>(id)].techniqueUses[static_cast<size_t>(t)] = 0;
        }
    }
    CurrentCharacter = 2;
    CompanionKind = 0;
    ActorX[1] = 200.0f;
    ActorY[1] = 250.0f;
    Actors[4].state = 1;
    RevivesLeft = 1;
    Points = 0;
    Money = 0;
}

}  // namespace game
