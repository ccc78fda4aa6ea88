// story/ending_scenes.h: the scene tables of the ending, for the checks that walk them (texts,
// files named by the lines). The scene procedures are declared in story/story_scenes.h and
// story/dark_hall_finale.h.
#pragma once
#include <vector>

namespace game {

struct SceneTables;

// The final battle, its second phase and the epilogue in the dark hall.
std::vector<const SceneTables*> FinaleSceneTables();
// Numbered scenes 22, 23, 24, 27 and 28.
std::vector<const SceneTables*> EndingSceneTables();

// Story flag 80 counts the plays of scene 24 (the ending seen), held at this value at most.
inline constexpr int kEndingSeenFlag = 80;
inline constexpr int kEndingSeenMax = 3000;

}  // namespace game
