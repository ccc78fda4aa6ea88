// tests/shops/shop_fixture.h: the shop driven through the real start-up and main loop with
// scripted keys: a new game on the field, the shop opened as a keeper's choice opens it, items
// owned and stocked by hand, and readers of what the shop's panels drew.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../menus/menu_fixture.h"
#include "items/item_table.h"
#include "media/textures.h"
#include "menus/cast.h"
#include "persist/game_state_file.h"
#include "script/script_steps.h"
#include "shops/shop.h"

namespace shoptest {

using namespace menutest;

inline game::ItemRecord& Item(int category, int entry) {
    return game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
}

class ShopLoop : public MenuLoop {
protected:
    // A new game on the field with nothing owned and no stock anywhere.
    void StartEmpty() {
        StartOnField();
        for (auto& c : game::Items) {
            for (auto& i : c) {
                i.owned = 0;
                i.shopStock = 0;
            }
        }
    }
    // Opens the shop as the keeper's choice does: state 9 requested during a field pass.
    void OpenShop(std::initializer_list<int> held = {}) {
        game::PendingState = game::kStateShop;
        Pass(held);
        ASSERT_EQ(game::GameState, game::kStateShop);
        ASSERT_EQ(game::ShopMode, game::kShopTopMenu);
    }
    // Releases every key, then taps `key` once (pressed for a pass, released for the next).
    void Press(int key) {
        Pass();
        Pass({key});
        Pass();
    }
    // From the top menu: the cursor to row `command`, then confirm.
    void Choose(int command) {
        for (int presses = 0; game::ShopMenuCursor != command; ++presses) {
            ASSERT_LT(presses, 8) << "the shop's top menu never reached row " << command;
            Press(kVkDown);
        }
        Press(kVkEnter);
    }
    // The number drawn with the narrow digits (slot 64) into `target` on row y between x0 and
    // x1, or -1 when none was drawn.
    long NumberDrawn(plat::TextureHandle target, float y, float x0, float x1) {
        std::vector<std::pair<float, int>> digits;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag != 64 || d.target != target || d.y != y || d.x < x0 || d.x > x1) continue;
            if (d.src.top != 0 || d.src.right - d.src.left != 10 || d.src.left >= 100) continue;
            digits.emplace_back(d.x, d.src.left / 10);
        }
        if (digits.empty()) return -1;
        std::sort(digits.begin(), digits.end());
        long n = 0;
        for (const auto& [x, d] : digits) n = n * 10 + d;
        return n;
    }
    std::vector<plat::RecordedDraw> DrawsInto(plat::TextureHandle target, int tag) {
        std::vector<plat::RecordedDraw> found;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.target == target && d.tag == tag) found.push_back(d);
        }
        return found;
    }
};

}  // namespace shoptest
