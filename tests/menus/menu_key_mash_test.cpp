// Keys mashed on the main menu and its item mode for thousands of frames: the game never ends or
// hangs, the cursors stay on their rows and no item count goes below 0.
#include <gtest/gtest.h>

#include <random>

#include "menus/item_list.h"
#include "menus/main_menu.h"
#include "persist/config.h"
#include "platform/input.h"
#include "support/stderr_watch.h"
#include "menu_fixture.h"

namespace {

using namespace game;
using namespace menutest;

class MenuKeyMash : public MenuLoop {};

TEST_F(MenuKeyMash, RandomKeysOnTheMenuNeverBreakIt) {
    std::mt19937 rng(20261213u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr int kKeys[] = {13, 16, 32, 37, 38, 39, 40, 90, 'X', 27};
    StartOnField();
    OwnNothing();
    // Heals, cures, armour, regeneration, the companion's leave, stat raises, monster items,
    // equipment and materials; two of each so that some run out.
    const int owned[][2] = {{15, 1}, {15, 2}, {15, 4}, {15, 5}, {15, 6}, {15, 7}, {15, 30}, {16, 2},
                            {16, 3}, {16, 10}, {16, 13}, {16, 15}, {1, 1},  {1, 2},  {13, 1}, {13, 2},
                            {14, 1}, {14, 2}, {17, 4}, {18, 1}};
    for (const auto& o : owned) Own(o[0], o[1], 2);
    int itemModeFrames = 0;
    testsupport::StderrWatch errors;
    for (int frame = 0; frame < 6000; ++frame) {
        InstantItemUse = (frame / 1500) % 2;
        if (frame % 4 == 0) {
            // The cancel keys less often, so that the lists are reached between closings.
            for (int key : kKeys) {
                const bool cancel = key == 16 || key == 'X' || key == 27;
                plat::SetScriptedKey(key, unit(rng) < (cancel ? 0.03 : 0.3));
            }
        }
        // Back to the menu whenever the keys took the game elsewhere.
        if (frame % 40 == 0 && GameState != kStateMainMenu && PendingState == 0) {
            PendingState = GameState == kStateField ? kStateMainMenu : kStateField;
        }
        // Now and then straight into the item lists, as confirming the item command does.
        if (frame % 100 == 50 && GameState == kStateMainMenu && MenuMode == 1 && ListCategory >= 1) {
            MenuCursor = kMenuItems;
            MenuMode = 3;
            ListTop = 1;
            ListCursor = 1;
            RenderItemListPanel();
        }
        ASSERT_TRUE(RendPass()) << frame;
        ASSERT_EQ(QuitRequest, 0) << frame;
        if (GameState == kStateMainMenu && MenuMode != 2) {
            ASSERT_TRUE(MenuCursor >= 1 && MenuCursor <= 5) << frame;
            itemModeFrames += MenuMode == 3 ? 1 : 0;
            if (MenuMode == 3 && ListCount > 0) {
                ASSERT_GE(ListCursor, 1) << frame;
                ASSERT_LE(ListCursor, ListRows) << frame;
                ASSERT_LE(ListTop + ListCursor - 1, ListCount) << frame;
            }
        }
        for (const auto& category : Items) {
            for (const ItemRecord& item : category) ASSERT_GE(item.owned, 0) << frame;
        }
    }
    plat::ReleaseAllScriptedKeys();
    EXPECT_TRUE(testsupport::NoEmptyTechniqueName(errors.Take()));
    EXPECT_GT(itemModeFrames, 300);   // the mashing reached the item lists
    int used = 0;
    for (const auto& o : owned) used += Items[static_cast<size_t>(o[0])][static_cast<size_t>(o[1])].owned < 2 ? 1 : 0;
    EXPECT_GT(used, 3);
}

}  // namespace
