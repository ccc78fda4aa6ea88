// story/story_scenes.cpp: the scene table: scene number -> scene procedure.
#include "story/story_scenes.h"

#include <array>

#include "script/event_script.h"

namespace game {

namespace {

using SceneProcedure = void (*)();

// Scene number -> procedure; entry 0 is no scene.
constexpr std::array<SceneProcedure, kStorySceneCount + 1> kStoryScenes = {
    nullptr,
    StoryScene01FirstFight,
    StoryScene02HallReport,
    StoryScene03HallReport,
    StoryScene04Prologue,
    StoryScene05Prologue,
    StoryScene06HallReport,
    StoryScene07HallReport,
    StoryScene08Report1,
    StoryScene09Report1,
    StoryScene10Prologue,
    StoryScene11Prologue,
    StoryScene12Prologue,
    StoryScene13Prologue,
    StoryScene14Prologue,
    StoryScene15Report4,
    StoryScene16Report2,
    StoryScene17Report3,
    StoryScene18Report3,
    StoryScene19Report3,
    StoryScene20SecondVisit,
    StoryScene21SecondVisit,
    StoryScene22Epilogue,
    StoryScene23Epilogue,
    StoryScene24Epilogue,
    StoryScene25Prologue,
    StoryScene26CampOpen,
    StoryScene27Epilogue,
    StoryScene28Epilogue,
};

}  // namespace

void PlayStoryScene(int scene) {
    ScriptPos = 0;
    if (scene < 1 || scene > kStorySceneCount) return;
    kStoryScenes[static_cast<size_t>(scene)]();
}

// The scene procedures live beside their stories: the prologue's in story/prologue_scenes.cpp, the
// opening fight's and scene 26 in story/camp_story_scenes.cpp, the hall report's in
// story/hall_report_scenes.cpp, the quest reports' in story/report_scenes.cpp, the dark hall's
// second visit in story/second_visit_scenes.cpp and the ending's in story/ending_scenes.cpp.

}  // namespace game
