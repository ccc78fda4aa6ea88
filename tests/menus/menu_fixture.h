// tests/menus/menu_fixture.h: the menus driven through the real start-up and main loop with
// scripted keys: a new game on the field, the menu key, and what the passes drew and played.
#pragma once
#include <gtest/gtest.h>

#include "../shell/front_end_fixture.h"
#include "items/item_table.h"
#include "menus/main_menu.h"
#include "persist/game_start.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "shell/main_loop.h"
#include "menu_test_support.h"

namespace menutest {

using plat::kVkDown;
using plat::kVkEnter;
using plat::kVkEscape;
using plat::kVkLeft;
using plat::kVkRight;
using plat::kVkUp;
inline constexpr int kVkX = 'X';

class MenuLoop : public frontend::FrontEnd {
protected:
    // A new game, on the field with every key released.
    void StartOnField() {
        StartAtTitle();
        game::StartNewGame(0);
        testsupport::SkipNewGameOpening();
        Passes(40);
        ASSERT_EQ(game::GameState, game::kStateField);
    }
    // The menu key from the field: the menu is open from the end of that pass.
    void OpenMenu(std::initializer_list<int> held = {}) {
        std::vector<int> keys(held);
        keys.push_back(kVkEscape);
        plat::ReleaseAllScriptedKeys();
        for (int k : keys) plat::SetScriptedKey(k, true);
        game::RendPass();
        plat::ReleaseAllScriptedKeys();
        ASSERT_EQ(game::GameState, game::kStateMainMenu);
        ASSERT_EQ(game::MenuMode, 1);
    }
    void Own(int category, int entry, int count) {
        game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].owned = count;
    }
    void OwnNothing() {
        for (auto& c : game::Items) {
            for (auto& i : c) i.owned = 0;
        }
    }
};

}  // namespace menutest
