// The roster screen through the real main loop: entered by the pending state with its argument,
// drawn each frame, stepped with held keys; and its picture.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/glyph_text.h"
#include "items/item_table.h"
#include "menus/cast.h"
#include "media/textures.h"
#include "party/party_records.h"
#include "menus/roster.h"
#include "persist/game_state_file.h"
#include "persist/new_game_state.h"
#include "shell/front_end_fixture.h"
#include "support/drawn_pixels.h"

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

    // The companion roster opened from the title, as the game's pending state opens it.
    void OpenRoster() {
        StartAtTitle();
        FillRoster();
        PendingState = kStateRosterCompanion;
        PendingStateArg = 1;
        Pass();
        ASSERT_EQ(GameState, kStateRosterCompanion);
    }
};

TEST_F(RosterFrame, EnteredFromThePendingStateAndSteppedByHeldRight) {
    OpenRoster();
    if (HasFatalFailure()) return;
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

// On both option rows the arrow's point ends left of the option labels (the choose and leave
// plates) and of the person's texts: no arrow pixel on a glyph; and every arrow, the ones to the
// previous and the next person included, lies inside the screen.
TEST_F(RosterFrame, TheArrowsCoverNoGlyphAndStayOnTheScreen) {
    const testsupport::KitPicture cursor = testsupport::ReadKitPicture("data\\qlcg\\ic2\\cur.qas");
    const testsupport::KitPicture glyphs = testsupport::ReadKitPicture("data\\qlcg\\ic2\\font1.qas");
    const testsupport::KitPicture words = testsupport::ReadKitPicture("data\\qlcg\\ic2\\moziicon.qas");
    ASSERT_GT(cursor.width, 0);
    ASSERT_GT(glyphs.width, 0);
    ASSERT_GT(words.width, 0);
    OpenRoster();
    if (HasFatalFailure()) return;
    for (int entry : {31, 33}) {   // one who has joined, one for hire (its price rows drawn too)
        while (RosterEntry != entry) {
            Pass({frontend::kVkRight});
            Pass();
        }
        for (int option = 1; option <= 2; ++option) {
            SCOPED_TRACE(testing::Message() << "entry " << entry << " option " << option);
            RosterOption = option;
            CursorPulse = 0;
            recorder().clear();
            RenderRosterPanel();
            Pass();
            std::set<std::pair<int, int>> arrows, labels;
            int cursors = 0;
            for (const plat::RecordedDraw& d : recorder().draws()) {
                if (d.tag != frontend::kCursorSheetTag || d.target != 0) continue;
                ++cursors;
                const auto drawn = testsupport::Footprint(d, [&](int x, int y) { return cursor.Seen(x, y, 96); });
                ASSERT_FALSE(drawn.empty());
                for (const auto& [x, y] : drawn) {
                    ASSERT_TRUE(x >= 0 && x < 640 && y >= 0 && y < 480) << "an arrow pixel at " << x << "," << y;
                }
                arrows.insert(drawn.begin(), drawn.end());
            }
            EXPECT_EQ(cursors, 3);
            const auto plates = testsupport::PanelFootprint(recorder().draws(), 60, PanelTargetB,
                                                            [&](int x, int y) { return words.Seen(x, y, 96); });
            const auto texts = testsupport::PanelFootprint(recorder().draws(), 9, PanelTargetB,
                                                           [&](int x, int y) { return glyphs.Seen(x, y, 96); });
            // Both option plates hold a word: the choose label as well as the leave label.
            int choose = 0, leave = 0;
            for (const auto& [x, y] : plates) {
                choose += y >= 300 && y < 316;
                leave += y >= 316 && y < 332;
            }
            EXPECT_GT(choose, 30);
            EXPECT_GT(leave, 30);
            EXPECT_EQ(testsupport::Overlap(arrows, plates), 0);
            EXPECT_EQ(testsupport::Overlap(arrows, texts), 0);
        }
    }
}

// Every person's portrait, each leader's bust and each companion, lies on the roster's white board
// where the roster draws it (0.8 of its size from (-30, 5)), its drop shadow too.
TEST_F(RosterFrame, EveryPortraitLiesOnTheBoard) {
    OpenRoster();
    if (HasFatalFailure()) return;
    InitCast();
    const auto& board = RosterBoardRect;
    ASSERT_LT(board[0], board[2]);
    for (int entry : {1, 2, 3, 4, 5, 6, 7, 8, 31, 32, 33, 36, 38, 41, 44, 45, 46, 47}) {
        SCOPED_TRACE(entry);
        const std::string sheet = "sts" + Cast[static_cast<size_t>(entry)].key;
        const testsupport::KitPicture portrait = testsupport::ReadKitPicture("data\\qlcg\\ch2\\" + sheet + ".qas");
        ASSERT_GT(portrait.width, 0) << sheet;
        Cast[static_cast<size_t>(entry)].status = 1;
        RosterEntry = entry;
        RenderRosterPanel();
        recorder().clear();
        Pass();
        std::set<std::pair<int, int>> drawn;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag != 66 || d.target != 0) continue;
            const auto seen = testsupport::Footprint(d, [&](int x, int y) { return portrait.Seen(x, y, 96); });
            drawn.insert(seen.begin(), seen.end());
        }
        ASSERT_GT(drawn.size(), 2000u) << sheet;
        int off = 0;
        for (const auto& [x, y] : drawn) off += x < board[0] || x >= board[2] || y < board[1] || y >= board[3] ? 1 : 0;
        EXPECT_EQ(off, 0) << sheet;
    }
}

}  // namespace
