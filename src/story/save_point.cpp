// story/save_point.cpp: the record book's scene.
#include "story/save_point.h"

#include "field/screens.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "story/scene_rows.h"

namespace game {

namespace {

constexpr int kFlagBookExplained = 83;

// The first touch: the narrator explains the book, then the save screen.
constexpr SceneTables kBookFirstTime{
    "save.book",
    "",
    R"(
1. What the book does, then the save screen: 1 M1 damF1 side 2 at (70, 320) · 2 SaveScreen
)",
};

// Every later touch opens the save screen at once.
constexpr SceneTables kBookAgain{
    "save.again",
    "",
    R"(
1. The save screen: 1 SaveScreen
)",
};

}  // namespace

void SavePointScene() {
    TraceCall("SavePointScene");
    const bool first = StoryFlags[kFlagBookExplained] == 0;
    if (first) StoryFlags[kFlagBookExplained] = 1;
    // The book lies on its screen from the entry on, also on a screen where it was a reward that
    // dropped in after the fight.
    CurrentScreen().rewardOnClear = 0;
    WriteScene(first ? kBookFirstTime : kBookAgain);
}

std::vector<const SceneTables*> SavePointSceneTables() { return {&kBookFirstTime, &kBookAgain}; }

}  // namespace game
