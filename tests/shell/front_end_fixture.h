// tests/shell/front_end_fixture.h: the front-end screens driven through the real start-up and
// main loop with scripted keys: getting to the title, and reading what a pass drew and played.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"
#include "media/tint.h"
#include "persist/config.h"
#include "platform/input.h"
#include "script/event_script.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

namespace frontend {

using plat::kVkDown;
using plat::kVkEnter;
using plat::kVkEscape;
using plat::kVkLeft;
using plat::kVkRight;
using plat::kVkUp;

inline constexpr int kCursorSheetTag = 18;

class FrontEnd : public testsupport::GameLoopFixture {
protected:
    // Starts the program with the window mode stored (so choosing it resets no device), confirms
    // the screen-mode choice and lets the title's fade up finish, with every key released.
    void StartAtTitle() {
        game::ScreenMode = 1;
        game::SaveConfig();
        game::ResetConfigState();
        ASSERT_TRUE(StartGame());
        base::SeedRandom(1234);   // the sparkles scatter the same way on every run
        Pass();
        Pass({kVkEnter});
        ASSERT_EQ(game::GameState, game::kStateTitle);
        Passes(35);
        ASSERT_EQ(game::FadeFrames, 0);
    }
    // A new game begun from the title and stood where a player who finished the prologue would:
    // in the field with no event running.
    void StartPastOpening() {
        StartAtTitle();
        Pass({kVkEnter});
        ASSERT_EQ(game::GameState, game::kStateField);
        testsupport::SkipNewGameOpening();
        Passes(40);
        ASSERT_EQ(game::EventRunning, 0);
    }
    // A key pressed for one pass and released for the next, so the following press acts anew.
    void Tap(int key) {
        Pass({key});
        Pass();
    }
    // Cursor-sheet draws of the passes since the recorder was last cleared, as (x, y).
    std::vector<std::pair<float, float>> CursorDraws() {
        std::vector<std::pair<float, float>> at;
        for (const auto& d : recorder().draws()) {
            if (d.tag == kCursorSheetTag && d.target == 0) at.emplace_back(d.x, d.y);
        }
        return at;
    }
    int SoundPlays() { return static_cast<int>(recorder().callsStartingWith("SoundPlay ").size()); }
    // Draws of a texture tag since the recorder was last cleared.
    std::vector<plat::RecordedDraw> DrawsOf(int tag) {
        std::vector<plat::RecordedDraw> out;
        for (const auto& d : recorder().draws()) {
            if (d.tag == tag && d.target == 0) out.push_back(d);
        }
        return out;
    }
};

}  // namespace frontend
