// The camp's story screens against the scenes that play on them: each caption shown on a screen
// names the place the kit paints there, and every figure the scenes set on a screen (but those
// parked out of sight at its top edge) stands on a story place's painted floor, below its walls,
// houses or hills.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "field/map_sets.h"
#include "field/screens.h"
#include "kit/place_layouts.h"
#include "party/party_records.h"
#include "shell/field_test_support.h"
#include "story/ending_scenes.h"
#include "story/prologue_scenes.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"
#include "support/game_fixture.h"
#include "story/scene_capture.h"

namespace {

using namespace game;

constexpr int kWarp = 51, kPlaceActor = 206, kCaption = 62;
// Scenes park a figure out of sight on the screen's top edge (depth 0 to 10, its feet above the
// picture's first rows) or hide it under the floor (z -100).
constexpr float kParkedDepth = 20;
constexpr float kHidden = -100;

struct SceneCase {
    const char* scene;
    void (*procedure)();
    std::pair<int, int> setUpScreen;   // where the set-up table's figures stand
    std::vector<std::string> captions;
};

const SceneCase kCases[] = {
    {"camp prologue", CampScenePrologue, {0, 4}, {"某日　ネイア軍部入口"}},
    {"scene 10", StoryScene10Prologue, {1, 0}, {"翌日　ヴァルガスの家"}},
    {"scene 11", StoryScene11Prologue, {2, 0}, {}},
    {"scene 13", StoryScene13Prologue, {3, 0}, {}},
    {"scene 27", StoryScene27Epilogue, {0, 4}, {"ネイア軍部入口"}},
    {"scene 23", StoryScene23Epilogue, {0, 2}, {"グリンヒルズ"}},
    {"scene 24", StoryScene24Epilogue, {0, 5}, {"ネイア城下"}},
};

class StoryPlaces : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        fieldframetest::ResetEveryModule();
        CurrentCharacter = 2;
        BuildMapSet(1);
    }
    void TearDown() override {
        SetSceneDumpHook(nullptr);
        GameFixture::TearDown();
    }
};

// The story place the kit paints on a camp screen, or null.
const kit::StoryPlace* PlaceOnScreen(std::pair<int, int> screen) {
    const std::string& file = Screens[static_cast<size_t>(screen.first)][static_cast<size_t>(screen.second)].background1;
    return kit::StoryPlaceOf(file.substr(0, file.rfind('.')));
}

TEST_F(StoryPlaces, CaptionsNameTheirScreensAndFiguresStandOnTheFloor) {
    for (const SceneCase& c : kCases) {
        SCOPED_TRACE(c.scene);
        const SceneDump dump = CaptureSceneDump(c.procedure);
        BuildMapSet(1);
        std::vector<std::string> captions;
        auto checkFigure = [&](std::pair<int, int> screen, int slot, float x, float y, int line) {
            if (y <= kParkedDepth) return;
            const kit::StoryPlace* place = PlaceOnScreen(screen);
            ASSERT_NE(place, nullptr) << "screen " << screen.first << "," << screen.second;
            EXPECT_GE(y, place->floor + kit::kStoryFloorMargin)
                << "slot " << slot << " at (" << x << ", " << y << ") on line " << line << " stands above the floor of "
                << place->picture << " (" << place->place << ")";
        };
        std::pair<int, int> screen = c.setUpScreen;
        for (int slot = 1; slot <= 10; ++slot) {
            const SceneDumpActor& a = dump.actors[static_cast<size_t>(slot)];
            if (a.state != 0 && a.z > kHidden) checkFigure(screen, slot, a.x, a.y, 0);
        }
        for (int line = 1; line < dump.endLine; ++line) {
            const SceneDumpLine& l = dump.lines[static_cast<size_t>(line)];
            if (l.command == kWarp) {
                screen = {l.a, l.b};
            } else if (l.command == kPlaceActor) {
                checkFigure(screen, l.c, static_cast<float>(l.a), static_cast<float>(l.b), line);
            } else if (l.command == kCaption) {
                captions.push_back(l.name);
                const kit::StoryPlace* place = PlaceOnScreen(screen);
                ASSERT_NE(place, nullptr) << "caption \"" << l.name << "\" on screen " << screen.first << "," << screen.second;
                EXPECT_NE(l.name.find(place->place), std::string::npos)
                    << "caption \"" << l.name << "\" shown on " << place->picture << ", painted as " << place->place;
            }
        }
        EXPECT_EQ(captions, c.captions);
    }
}

}  // namespace
