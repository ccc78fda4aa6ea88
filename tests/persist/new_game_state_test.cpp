// The state a new game starts from: party, companions, roster, inventory and flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/glyph_text.h"
#include "items/item_table.h"
#include "media/tint.h"
#include "menus/cast.h"
#include "party/character_setup.h"
#include "party/defeat.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "persist/new_game_state.h"
#include "script/event_script.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

// Checks what a new game starts from: the tests seed global records with leftovers, run
// ResetInventoryAndFlags and then ResetGameState, and look at the globals afterwards. A field the
// reset skips then usually shows its old value, and some slots outside the reset's range are
// expected to do just that. The tables are used from index 1 up, so index 0 of the expected lists
// is filler. Texts are compared mainly by their length in glyphs, and by equality where two
// records hold the same text. The item table is built before each test body runs.
class NewGameState : public testsupport::GameFixture {
protected:
    NewGameState() : GameFixture({.createDisplay = false, .initAudio = false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        BuildItemTable();
    }
    // A glyph is a code of three characters, so "123" counts as 1 and a text of 36 characters as
    // 12. The division drops a remainder: 37 characters would also count as 12.
    static int Glyphs(const std::string& codes) { return static_cast<int>(codes.size() / 3); }
};

TEST_F(NewGameState, InventoryFlagsAndCountersStartEmpty) {
    // Leave traces of an earlier game everywhere the reset must clear.
    for (auto& category : Items) {
        for (ItemRecord& item : category) {
            item.owned = 7;
            item.shopStock = 9;
            // Four different numbers, so that finding 3 at index 2 after the reset shows the
            // upgrade was kept in its place.
            item.upgradeBonus = {1, 2, 3, 4};
        }
    }
    // Each seed from here on differs from the value expected after the reset. That is why
    // RevivesLeft alone is seeded with 0: it has to end at 1, so a skipped counter cannot pass by
    // accident.
    StoryFlags.fill(3);
    TimeOfDay = 3;
    Money = 500;
    Points = 90;
    RevivesLeft = 0;
    ResetInventoryAndFlags();
    ResetGameState();

    // Pairs of category and entry that the shop has in stock at the start of a game, one piece of
    // each.
    const std::vector<std::pair<int, int>> stocked = {
        {1, 1}, {1, 3}, {1, 4}, {2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}, {6, 1},
        {6, 2}, {7, 1}, {7, 2}, {8, 1}, {8, 2}, {13, 1}, {14, 1}, {14, 2}, {14, 10}};
    // The total and the list work together. The 19 listed pairs at 1 each already make 19, so a
    // seeded 9 left standing or one extra piece elsewhere in categories 1 to 20, entries 1 to 30,
    // pushes the sum past it.
    int stockedCount = 0;
    for (int c = 1; c <= 20; ++c) {
        for (int e = 1; e <= 30; ++e) {
            const ItemRecord& item = Items[static_cast<size_t>(c)][static_cast<size_t>(e)];
            EXPECT_EQ(item.owned, 0) << c << "," << e;
            stockedCount += item.shopStock;
            // Workshop upgrades outlive a new game.
            EXPECT_EQ(item.upgradeBonus[2], 3);
        }
    }
    EXPECT_EQ(stockedCount, 19);
    for (auto [c, e] : stocked) EXPECT_EQ(Items[static_cast<size_t>(c)][static_cast<size_t>(e)].shopStock, 1);
    // Category 0 and entry 0 are not touched.
    EXPECT_EQ(Items[0][5].owned, 7);
    EXPECT_EQ(Items[5][0].shopStock, 9);
    for (int i = 1; i <= 200; ++i) EXPECT_EQ(StoryFlags[static_cast<size_t>(i)], 0);
    // Flags 1 to 200 are the ones cleared; index 0 keeps its seed, just as item category 0 and
    // entry 0 do.
    EXPECT_EQ(StoryFlags[0], 3);
    EXPECT_EQ(TimeOfDay, 1);
    EXPECT_EQ(Money, 0);
    EXPECT_EQ(Points, 0);
    EXPECT_EQ(RevivesLeft, 1);
    EXPECT_EQ(CurrentCharacter, 2);
    EXPECT_EQ(CompanionKind, 0);
}

TEST_F(NewGameState, NamesAndTechniqueTitlesHoldTheirGlyphCounts) {
    ResetInventoryAndFlags();
    ResetGameState();
    const int nameGlyphs[9] = {0, 4, 4, 6, 4, 2, 4, 4, 4};
    // One row per character id, with the length for technique slot t at column t - 1 because slots
    // count from 1. A technique added to a character needs its length appended here, or the check
    // for an empty slot after the last one fails.
    const std::vector<std::vector<int>> titleGlyphs = {
        {},
        {7, 6, 4, 8, 6, 8, 7, 8, 7, 8, 8, 7, 7, 10},
        {8, 7, 5, 8, 6, 8, 8, 8, 8, 11, 7, 11, 8},
        {9, 10, 9, 10, 8, 8, 9, 6, 7, 6, 5, 6, 7},
        {9, 10, 9, 8, 10, 12, 11, 10, 10, 10},
        {9, 8, 10, 8, 5, 3, 8, 9, 10, 10, 10, 8},
        {9, 8, 8, 4, 8, 8, 7, 8, 8, 8, 7, 6, 6},
        {9, 10, 8, 9, 9, 9, 8, 8, 8, 10},
        {9, 9, 7, 4, 5, 4, 4, 9, 4, 4, 5},
    };
    for (int id = 1; id <= 8; ++id) {
        const CharacterRecord& c = Characters[static_cast<size_t>(id)];
        EXPECT_EQ(Glyphs(c.name), nameGlyphs[id]) << id;
        const auto& titles = titleGlyphs[static_cast<size_t>(id)];
        for (size_t t = 1; t <= titles.size(); ++t) {
            EXPECT_EQ(Glyphs(c.techniqueTitle[t]), titles[t - 1]) << id << " technique " << t;
            EXPECT_FALSE(c.techniqueScript[t].empty());
        }
        // This pins the number of techniques as well as their titles: row 1 has 14 lengths, so
        // slot 15 of character 1 must be empty, and row 4 has 10, so slot 11 of character 4 must
        // be.
        EXPECT_TRUE(c.techniqueTitle[titles.size() + 1].empty()) << id;
    }
    // The two techniques that share a script differ in their title.
    EXPECT_EQ(Characters[1].techniqueScript[5], Characters[1].techniqueScript[6]);
    // The titles already differ in length, 6 glyphs against 8; for character 6 below it is 9
    // against 8.
    EXPECT_NE(Characters[1].techniqueTitle[5], Characters[1].techniqueTitle[6]);
    EXPECT_EQ(Characters[6].techniqueScript[1], Characters[6].techniqueScript[3]);
    EXPECT_NE(Characters[6].techniqueTitle[1], Characters[6].techniqueTitle[3]);

    const int companionGlyphs[17] = {0, 6, 6, 7, 7, 6, 4, 5, 4, 8, 3, 6, 4, 6, 4, 5, 5};
    for (int kind = 1; kind <= 16; ++kind) {
        EXPECT_EQ(Glyphs(Companions[static_cast<size_t>(kind)].name), companionGlyphs[kind]) << kind;
    }
    // Every name decodes to real glyphs (no empty cell of the sheet).
    for (int id = 1; id <= 8; ++id) {
        EXPECT_EQ(base::DecodeGlyphText(Characters[static_cast<size_t>(id)].name).find("〓"), std::string::npos);
    }
}

TEST_F(NewGameState, RosterEntriesTakeTheirStartingValues) {
    for (CastRecord& entry : Cast) {
        entry.status = 2;
        // One glyph long, a length no row below expects, so a text 2 that the reset leaves alone
        // fails its row unless the row says -1.
        entry.texts[2] = "123";
    }
    ResetInventoryAndFlags();
    ResetGameState();
    // With kind 0 the id is a character's, with kind 1 it is a companion kind. Entries and ids do
    // not run in step: entry 9 is character 8 a second time, and entry 40 is companion kind 8,
    // listed after kinds 9 and 10.
    struct Case { int entry; int status, kind, id, price; const char* key; std::vector<int> glyphs; } cases[] = {
        // glyphs of texts 1..4; -1: not written
        {1, 0, 0, 1, 300, "tial", {0, 12, 9, 6}},
        {2, 0, 0, 2, 0, "mori", {0, 10, 12, 7}},
        {3, 0, 0, 3, 2000, "crow", {12, 14, 9, 6}},
        {4, 0, 0, 4, 600, "live", {0, 10, 15, 6}},
        {5, 0, 0, 5, 1500, "rill", {10, 14, 13, 7}},
        {6, 0, 0, 6, 800, "rest", {0, 10, 15, 7}},
        {7, 0, 0, 7, 1500, "oliv", {0, 13, 10, 6}},
        {8, 0, 0, 8, 30000, "last", {0, 11, 16, 7}},
        {9, 0, 0, 8, 0, "last", {0, 11, 10, 11}},
        {10, 0, 0, 5, 300, "last", {15, 10, 13, 0}},
        {31, 1, 1, 1, 100, "zinu", {13, 15, 0, 6}},
        {32, 1, 1, 2, 100, "znek", {13, 15, 0, 6}},
        {33, 2, 1, 3, 200, "ztyo", {13, 16, 0, 7}},
        {34, 2, 1, 4, 200, "zhit", {13, 16, 0, 6}},
        {35, 0, 1, 5, 400, "zbut", {13, 15, 0, 6}},
        {36, 0, 1, 6, 4000, "zhar", {9, 9, 10, 6}},
        {37, 0, 1, 7, 5000, "zharb", {10, 6, 10, 6}},
        {38, 0, 1, 9, 3000, "zskl", {6, 0, 0, 6}},
        {39, 0, 1, 10, 4000, "zlib", {7, 0, 10, 7}},
        {40, 0, 1, 8, 1500, "zgob", {9, 12, 6, 8}},
        {41, 0, 1, 14, 2000, "zjab", {16, 15, 0, 6}},
        {43, 0, 1, 16, 8000, "zdyu", {8, 16, 0, 6}},
        {44, 0, 1, 12, 25000, "zvge", {9, 9, 13, 8}},
        {45, 0, 1, 11, 30000, "zmin", {8, 9, 0, 9}},
        {46, 0, 1, 13, 30000, "zwrb", {13, 9, 13, 8}},
        {47, 0, 1, 15, 30000, "zari", {13, -1, 13, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const CastRecord& e = Cast[static_cast<size_t>(c.entry)];
        EXPECT_EQ(e.status, c.status);
        EXPECT_EQ(e.memberKind, c.kind);
        EXPECT_EQ(e.memberId, c.id);
        EXPECT_EQ(e.price, c.price);
        EXPECT_EQ(e.key, c.key);
        for (size_t t = 1; t <= 4; ++t) {
            // A length of 0 asks for an emptied text, while -1 asks for the seed to be still
            // there. Only text 2 was seeded, so -1 has a meaning in that column alone; entry 47
            // uses it.
            if (c.glyphs[t - 1] < 0) {
                EXPECT_EQ(e.texts[t], "123");
            } else {
                EXPECT_EQ(Glyphs(e.texts[t]), c.glyphs[t - 1]) << "text " << t;
            }
        }
    }
    // Names: a character's entry carries the character's name, a companion's its kind's name.
    EXPECT_EQ(Cast[3].name, Characters[3].name);
    EXPECT_EQ(Cast[9].name, Characters[8].name);
    EXPECT_EQ(Cast[38].name, Companions[9].name);
    EXPECT_EQ(Cast[45].name, Companions[11].name);
    // Shared texts are one text.
    EXPECT_EQ(Cast[31].texts[4], Cast[41].texts[4]);
    EXPECT_EQ(Cast[40].texts[4], Cast[47].texts[4]);
    EXPECT_EQ(Cast[2].texts[2], Cast[6].texts[2]);
    // A shared text need not sit in the same slot of both entries. Both of these are 10 glyphs
    // long, so only the comparison of contents shows that they agree.
    EXPECT_EQ(Cast[9].texts[3], Cast[10].texts[2]);
    EXPECT_EQ(Cast[37].texts[3], Cast[39].texts[3]);
    EXPECT_EQ(Cast[3].texts[4], Cast[43].texts[4]);
    EXPECT_EQ(Cast[8].texts[4], Cast[39].texts[4]);
    EXPECT_EQ(Cast[44].texts[3], Cast[47].texts[3]);
    EXPECT_EQ(Cast[8].texts[2], Cast[9].texts[2]);
    EXPECT_EQ(Cast[7].texts[4], Cast[38].texts[4]);
    // Entries 11..30 are cleared; 42 and 48..50 keep what they held.
    for (int i = 11; i <= 30; ++i) EXPECT_EQ(Cast[static_cast<size_t>(i)].status, 0) << i;
    // The seeded status 2 separates the two groups: a cleared entry drops to 0, an entry the reset
    // passes over still shows 2.
    for (int i : {42, 48, 49, 50}) EXPECT_EQ(Cast[static_cast<size_t>(i)].status, 2) << i;
}

TEST_F(NewGameState, CompanionTechniqueSlotsBeyondTheKindsAreCleared) {
    // Only kinds 1 to 16 have names checked above, but the table goes on to 20 at least, and a
    // mark left there must not survive into the new game.
    for (int kind = 17; kind <= 20; ++kind) Companions[static_cast<size_t>(kind)].techniqueLearned[1] = 2;
    ResetInventoryAndFlags();
    ResetGameState();
    for (int kind = 17; kind <= 20; ++kind) EXPECT_EQ(Companions[static_cast<size_t>(kind)].techniqueLearned[1], 0);
    // Kind 10's only technique usable from level 1 is slot 4.
    EXPECT_EQ(Companions[10].techniqueLearned[1], 2);
    EXPECT_EQ(Companions[10].techniqueLearned[4], 1);
    EXPECT_EQ(Companions[10].techniqueScript[4], "wazE2");
}

}  // namespace
