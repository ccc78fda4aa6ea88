// The panel backdrop under the menus' lists: the words of every row lie on its even ground, never
// on a line of its frame, in the item list, the status screen's category list, the technique
// list and the roster's panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "items/item_table.h"
#include "media/textures.h"
#include "menus/cast.h"
#include "menus/item_list.h"
#include "menus/main_menu.h"
#include "menus/roster.h"
#include "menus/status_panels.h"
#include "menus/technique_list.h"
#include "party/party_records.h"
#include "persist/new_game_state.h"
#include "shell/reset.h"
#include "support/drawn_pixels.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

// Each case fills the globals its panel reads, composes the panel, and then compares the recorded
// draws pixel by pixel with the glyph sheet and the backdrop picture. SetUp loads the textures and
// item table before any panel is composed. All cases run in one test without a reset between them,
// so owned items, learned techniques and cast status carry over from case to case.
class PanelBackdrop : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResetAllGameState();
        LoadFixedTextures();
        BuildItemTable();
        ResetGameState();
        recorder().clear();
    }
    // Gives one piece of each entry from 1 to count; the index is unchecked, so count must fit the
    // category's array.
    void Own(int category, int count) {
        for (int e = 1; e <= count; ++e) Items[static_cast<size_t>(category)][static_cast<size_t>(e)].owned = 1;
    }
};

TEST_F(PanelBackdrop, NoRowOfAListLiesOnTheFrame) {
    const testsupport::KitPicture glyphs = testsupport::ReadKitPicture("data\\qlcg\\ic2\\font1.qas");
    const testsupport::KitPicture backdrop = testsupport::ReadKitPicture("data\\qlcg\\ic2\\stsback.qas");
    ASSERT_GT(glyphs.width, 0);
    ASSERT_EQ(backdrop.width, 256);
    auto itemList = [&](int category, int count) {
        // Category and count are captured by copy, because itemList has returned by the time the
        // case is composed and references to its parameters would dangle.
        return [=, this] {
            Own(category, count);
            ListCategory = category;
            BuildOwnedItemList();
            ListTop = 1;
            ListCursor = 1;
            RenderItemListPanel();
        };
    };
    struct Case {
        const char* what;
        std::function<void()> compose;
    } cases[] = {
        {"item list of weapons", itemList(1, 12)},
        {"item list of consumables", itemList(15, 10)},
        {"category list of fourteen rows",
         [&] {
             Own(2, 20);
             ListCategory = 2;
             BuildOwnedItemList();
             RenderItemCategoryPanel();
         }},
        {"technique list",
         [&] {
             CurrentCharacter = 1;
             // Value 1 makes a technique fit from slot 1 upward, so the list for slot 4 can hold
             // all twelve.
             for (int t = 1; t <= 12; ++t) {
                 Characters[1].learned[static_cast<size_t>(t)] = 1;
                 Characters[1].techniqueValue[static_cast<size_t>(t)] = 1;
             }
             ListCategory = 4;
             ListTop = 1;
             RenderTechniqueListPanel();
         }},
        {"roster of a leader",
         [&] {
             RosterEntry = 3;
             Cast[3].status = 1;
             RenderRosterPanel();
         }},
        {"roster of a companion for hire",
         [&] {
             RosterEntry = 33;
             Cast[33].status = 2;
             RenderRosterPanel();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder().clear();
        c.compose();
        const testsupport::GlyphsOverBackdrop seen = testsupport::GlyphPixelsOnBackdropFrame(recorder().draws(), glyphs, backdrop);
        // Without this floor, a panel that drew no words would pass the frame check below with
        // zero.
        EXPECT_GT(seen.onBackdrop, 300);
        EXPECT_EQ(seen.onFrame, 0);
    }
}

}  // namespace
