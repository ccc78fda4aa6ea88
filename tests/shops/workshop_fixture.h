// tests/shops/workshop_fixture.h: the workshop driven through the real start-up and main loop
// with scripted keys: a new game on the field, the pending state of the workshop, and helpers to
// set what the party holds and to read what the panels drew.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../menus/menu_test_support.h"
#include "../shell/front_end_fixture.h"
#include "items/item_table.h"
#include "media/textures.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "shell/main_loop.h"
#include "shops/workshop.h"

namespace workshoptest {

using plat::kVkDown;
using plat::kVkEnter;
using plat::kVkEscape;
using plat::kVkLeft;
using plat::kVkRight;
using plat::kVkUp;

inline constexpr int kIconSheetTag = 64;
inline constexpr int kWideDigitSheetTag = 60;
inline constexpr int kPanelBackgroundTag = 62;

class WorkshopLoop : public frontend::FrontEnd {
protected:
    // A new game on the field, every key released, nothing owned.
    void StartOnField() {
        StartAtTitle();
        game::StartNewGame(0);
        testsupport::SkipNewGameOpening();
        Passes(40);
        ASSERT_EQ(game::GameState, game::kStateField);
        for (auto& c : game::Items) {
            for (auto& i : c) i.owned = 0;
        }
    }
    // Requests the workshop as the keeper's choice does; it is open from the end of that pass.
    void EnterWorkshop() {
        game::PendingState = game::kStateWorkshop;
        Pass();
        ASSERT_EQ(game::GameState, game::kStateWorkshop);
        ASSERT_EQ(game::WorkshopMode, game::kWorkshopTopMenu);
        Pass();   // let the entry latches clear
    }
    game::ItemRecord& Item(int category, int entry) {
        return game::Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
    }
    void Own(int category, int entry, int count) { Item(category, entry).owned = count; }
    std::vector<std::string> Sounds() { return menutest::PlayedSounds(recorder()); }
    bool Played(const std::string& sound) {
        for (const std::string& s : Sounds()) {
            if (s == sound) return true;
        }
        return false;
    }
    // The digit draws of a digit sheet on row y between two x of the last rendering of a panel
    // (each starts with the panel background), left to right, as the number they spell, and the
    // colour they were drawn in (value -1 when none was drawn).
    struct DrawnNumber { long long value = -1; uint32_t colour = 0; };
    DrawnNumber NumberDrawnInto(plat::TextureHandle target, float y, float fromX, float toX,
                                int digitSheet = kIconSheetTag) {
        DrawnNumber n;
        std::vector<std::pair<float, int>> digits;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.target == target && d.tag == kPanelBackgroundTag) digits.clear();
            if (d.target != target || d.tag != digitSheet || d.y != y || d.x < fromX || d.x > toX) continue;
            if (d.wholeTexture || d.src.top != 0 || d.src.right - d.src.left != 10 || d.src.left >= 100) continue;
            digits.emplace_back(d.x, d.src.left / 10);
            n.colour = d.colour;
        }
        if (digits.empty()) return n;
        std::sort(digits.begin(), digits.end());
        n.value = 0;
        for (auto& [x, digit] : digits) n.value = n.value * 10 + digit;
        return n;
    }
};

}  // namespace workshoptest
