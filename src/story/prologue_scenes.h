// story/prologue_scenes.h: the camp scenes of the prologue that the camp's event rules start
// (the numbered prologue scenes 4, 5, 10 to 14 and 25 are declared in story/story_scenes.h).
#pragma once
#include <vector>

namespace game {

struct SceneTables;

// Camp screen (0, 0), first full entry: moves the party into the camp's screen (0, 4) for the
// opening talk, then hands over to scene 25.
void CampScenePrologue();
// Camp screen (0, 0), a bump into the actor of slot 5 / slot 6: a one-line remark.
void CampSceneTalkSlot5();
void CampSceneTalkSlot6();
// Camp screen (0, 0), a bump into val in slot 7: the long talk, then scene 4.
void CampSceneTalkSlot7();

// The tables of the prologue's scenes, in the order they play.
std::vector<const SceneTables*> PrologueSceneTables();

}  // namespace game
