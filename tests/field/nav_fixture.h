// tests/field/nav_fixture.h: the field with a temporary program folder (so map-state files land
// in a fresh working set) and a small test map set built through the screen builder.
#pragma once
#include <string>

#include "field_fixture.h"
#include "support/game_fixture.h"

namespace navtest {

// A 5 x 4 grid titled by column ("試験場A".."試験場E"), level ground, every edge between
// neighbours open (word 1), no monsters.
inline void BuildTestMapSet() {
    game::AreaName = "試験場";
    game::MapSetMaxX = 4;
    game::MapSetMaxY = 3;
    for (int y = 0; y <= 3; ++y) {
        for (int x = 0; x <= 4; ++x) {
            game::BuildScreenX = x;
            game::BuildScreenY = y;
            game::BeginBuildScreen();
            game::ScreenRecord& s = game::Screens[x][y];
            s.title = std::string("試験場") + static_cast<char>('A' + x);
            s.music = "field";
            s.lightMode = 1;
            s.sceneryKind = 0;
            s.exitLeft = x > 0 ? 1 : 0;
            s.exitRight = x < 4 ? 1 : 0;
            s.exitUp = y > 0 ? 1 : 0;
            s.exitDown = y < 3 ? 1 : 0;
            s.terrainCount = 0;
            game::ScreenAddTerrainRect(0, 115, 0, 52, 0);
        }
    }
}

class NavTest : public testsupport::GameFixture {
protected:
    explicit NavTest(testsupport::FixtureOptions options = {false, false, false}) : GameFixture(options) {}
    void SetUp() override {
        GameFixture::SetUp();
        fieldtest::ResetFieldModules();
    }
};

// With the display and audio up: for drawing and music.
class NavMediaTest : public NavTest {
protected:
    NavMediaTest() : NavTest(testsupport::FixtureOptions{}) {}
};

}  // namespace navtest
