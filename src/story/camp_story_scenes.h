// story/camp_story_scenes.h: the camp scenes that the camp's event rules start outside the
// prologue: the first fight against the jaguar on camp screen (2, 3) and the scene that follows
// losing it, the meeting with ミティ on (1, 3), and the dark-hall report on (0, 3). The numbered
// scenes they hand over to are declared in story/story_scenes.h.
#pragma once
#include <vector>

namespace game {

struct SceneTables;

// Camp screen (2, 3), full entry while the opening fight is not done: the leader meets the
// jaguar that the camp's spawner put into slot 5; the script turns the screen into a boss fight.
void CampSceneFirstFight();
// Camp screen (2, 3), the leader beaten there while the opening fight is not done: revives the
// leader, tells of the rescue over the picture "eppam", then moves to (1, 3) and scene 1.
void CampSceneFirstDefeat();
// Camp screen (1, 3), a bump into ミティ in slot 7: her item requests (story/miti_scene.cpp).
void CampSceneMiti();
// Camp screen (0, 3), full entry at dark-hall step 6: the start of the report chain 6, 7, 3, 2.
void CampSceneHallReport();

// The tables of the first fight, the founding of the party, the opening of scene 26 and the
// hall report's scenes.
std::vector<const SceneTables*> CampStorySceneTables();

}  // namespace game
