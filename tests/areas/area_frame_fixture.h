// A fixture for an area in the running game, headless: a new game past its opening standing in
// the field of the real main loop, with the steps the area tests take (through an area exit, onto
// a screen of the built map set, an event played to its end).
#pragma once

#include <gtest/gtest.h>

#include "field/area_exits.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "persist/game_start.h"
#include "script/event_script.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

namespace testsupport {

class AreaInTheGame : public frontend::FrontEnd {
protected:
    void SetUp() override {
        FrontEnd::SetUp();
        StartAtTitle();
        game::StartNewGame(0);
        SkipNewGameOpening();
        ASSERT_TRUE(Pass());
        ASSERT_EQ(game::GameState, game::kStateField);
        ASSERT_EQ(game::EventRunning, 0);
    }
    // Walks through the passage of `area` (x, y) as the edge step does: the old screen is left,
    // the exit's row builds the new map set, the new screen is entered.
    void Through(const char* area, int x, int y) {
        game::AreaName = area;
        game::CurrentScreenX = x;
        game::CurrentScreenY = y;
        game::LeaveScreen();
        game::TakeAreaExit(0);
        game::EnterScreen(0);
    }
    // Enters (x, y) of the map set built already, as a walk onto it does.
    void Enter(int x, int y) {
        game::LeaveScreen();
        game::CurrentScreenX = x;
        game::CurrentScreenY = y;
        game::EnterScreen(0);
    }
    // The first line whose command is 0 (the end line), or -1.
    static int EndLine() {
        for (int i = 1; i < game::kScriptLineCount; ++i) {
            if (game::ScriptLines[static_cast<size_t>(i)].command == 0) return i;
        }
        return -1;
    }
    // Confirms messages until the event is over; returns the passes it took (-1 when it never ended).
    int PlayEventToItsEnd(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (game::EventRunning == 0) return i;
            Pass({frontend::kVkEnter});
            Pass();
        }
        return -1;
    }
};

}  // namespace testsupport
