// story/story_scenes.h: the numbered story scenes that a running script hands over to (script
// command 53), and the shopkeeper's talk of the shop choice. Where each scene is written:
// story/story_scenes.cpp lists the files.
#pragma once

namespace game {

inline constexpr int kStorySceneCount = 28;   // scenes 1..28

// Sets ScriptPos to 0, then runs the numbered scene, which writes its lines over the buffer from
// line 1. A number outside 1..28 runs nothing.
void PlayStoryScene(int scene);

// Answer 3 of the shop choice: writes the shopkeeper's talk into the script buffer and composes
// the collection page that its lines show.
void ShopTalkScene();

void StoryScene01FirstFight();
void StoryScene02HallReport();
void StoryScene03HallReport();
void StoryScene04Prologue();
void StoryScene05Prologue();
void StoryScene06HallReport();
void StoryScene07HallReport();
void StoryScene08Report1();
void StoryScene09Report1();
void StoryScene10Prologue();
void StoryScene11Prologue();
void StoryScene12Prologue();
void StoryScene13Prologue();
void StoryScene14Prologue();
void StoryScene15Report4();
void StoryScene16Report2();
void StoryScene17Report3();
void StoryScene18Report3();
void StoryScene19Report3();
void StoryScene20SecondVisit();
void StoryScene21SecondVisit();
void StoryScene22Epilogue();
void StoryScene23Epilogue();
void StoryScene24Epilogue();
void StoryScene25Prologue();
void StoryScene26CampOpen();
void StoryScene27Epilogue();
void StoryScene28Epilogue();

}  // namespace game
