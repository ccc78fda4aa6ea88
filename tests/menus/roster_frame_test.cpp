// The roster screen through the real main loop: entered by the pending state with its argument,
// drawn each frame, stepped with held keys; and its picture.
#include <gtest/gtest.h>

#include "base/glyph_text.h"
#include "items/item_table.h"
#include "menus/cast.h"
#include "party/party_records.h"
#include "menus/roster.h"
#include "persist/game_state_file.h"
#include "shell/front_end_fixture.h"

namespace {

using namespace game;

class RosterFrame : public frontend::FrontEnd {
protected:
    void FillRoster() {
        auto person = [](int entry, int status, int id, int price, const char* key, std::string_view name) {
            CastRecord& c = Cast[static_cast<size_t>(entry)];
            c.status = status;
            c.memberKind = 1;
            c.memberId = id;
            c.price = price;
            c.key = key;
            c.name = std::string(name);
            c.texts = {"", std::string(base::GlyphText<"森で出会った犬。">()),
                       std::string(base::GlyphText<"足が早い。">()), "", ""};
        };
        person(31, 1, 1, 100, "zinu", base::GlyphText<"イヌ">());
        person(33, 2, 3, 200, "ztyo", base::GlyphText<"チョウ">());
        person(36, 2, 6, 4000, "zhar", base::GlyphText<"ハーピー">());
        Points = 250;
        BuildItemTable();
        InitCompanions();
    }
};

TEST_F(RosterFrame, EnteredFromThePendingStateAndSteppedByHeldRight) {
    StartAtTitle();
    FillRoster();
    PendingState = kStateRosterCompanion;
    PendingStateArg = 1;
    Pass();
    ASSERT_EQ(GameState, kStateRosterCompanion);
    EXPECT_EQ(RosterEntry, 31);
    Pass();
    EXPECT_TRUE(MatchesGolden("roster_companion"));

    std::vector<int> entries;
    for (int i = 0; i < 23; ++i) {
        Pass({frontend::kVkRight});
        entries.push_back(RosterEntry);
    }
    EXPECT_EQ(entries.front(), 33);
    EXPECT_EQ(entries[20], 33);
    EXPECT_EQ(entries[21], 36);   // the 22nd frame of the hold
    EXPECT_EQ(entries[22], 36);

    // Hire the butterfly: 250 Points reach its 200.
    Pass();
    Pass({frontend::kVkLeft});
    ASSERT_EQ(RosterEntry, 33);
    Pass();
    Pass({frontend::kVkEnter});
    EXPECT_EQ(Cast[33].status, 1);
    EXPECT_EQ(Points, 50);
    EXPECT_EQ(GameState, kStateRosterCompanion);
}

}  // namespace
