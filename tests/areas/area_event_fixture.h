// A fixture for an area's event rules called as the field engine calls them: a level-10 leader
// 1 at difficulty 1, a map set built and stood on with an empty script buffer, and the script's
// end line and message count read back.
#pragma once

#include <gtest/gtest.h>

#include "field/map_sets.h"
#include "field/screens.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "script/event_script.h"
#include "support/game_fixture.h"

namespace testsupport {

class AreaEventFixture : public GameFixture {
protected:
    AreaEventFixture() : GameFixture(FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        game::CurrentCharacter = 1;
        game::Characters[1].level = 10;
        game::Difficulty = 1;
    }
    // Builds the map set and stands on (x, y) with an empty script buffer.
    static void StandOn(int mapSet, int x, int y) {
        game::CurrentScreenX = x;
        game::CurrentScreenY = y;
        game::BuildMapSet(mapSet);
        for (game::ScriptLineRecord& line : game::ScriptLines) line = game::ScriptLineRecord{};
        game::EventNotFired = 0;
    }
    // The first line whose command is 0 (the end line), or -1.
    static int EndLine() {
        for (int i = 1; i < game::kScriptLineCount; ++i) {
            if (game::ScriptLines[static_cast<size_t>(i)].command == 0) return i;
        }
        return -1;
    }
    // Lines before the end line that hold the command.
    static int Messages(int command) {
        int n = 0;
        for (int i = 1; i < EndLine(); ++i) n += game::ScriptLines[static_cast<size_t>(i)].command == command ? 1 : 0;
        return n;
    }
};

}  // namespace testsupport
