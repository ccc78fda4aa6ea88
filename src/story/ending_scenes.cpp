// story/ending_scenes.cpp: the numbered scenes of the epilogue. Scene 22 (the dormitory) follows
// the dark hall's epilogue and hands over to 27 at the army's gate; 27 chooses by the leader 28
// (ティアルの部屋), 23 (グリンヒルズ) or 24 directly, and 24 ends the story with the staff roll.
// Scenes 23, 24, 27 and 28 rebuild the camp and play on its scenery screens. Each scene is its
// tables (notation in story/scene_rows.h and story/ending_rows.h); the message texts are
// content/texts/ending.tsv.
#include <array>

#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "party/actors.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "story/ending_rows.h"
#include "story/ending_scenes.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"

namespace game {

namespace {

constexpr int kCampMapSet = 1;
constexpr int kSoldierKind = 16;

// Scene 22: the dormitory, one narrator over pictures; then scene 27.
constexpr SceneTables kScene22{
    "ending.s22",
    "",
    R"(
1. Under the picture: 1 AreaAmbient 0 · 2 ShowPicture epb1 · 3 M1 damF1 side 2 at (70, 320) · 4 Close1 · 5 Wait 60
2. The dormitory: 6 Caption "ラステスの寮" · 7 ShowPictureBehind ev3 · 8 FadeIn · 9 Wait 60 · 10 M1 damF1 side 2 at (70, 320) · 11 M1 damF1 side 2 at (70, 320) · 12 Close1 · 13 Wait 30 · 14 M1 damF1 side 2 at (70, 320) · 15 Close1 · 16 Wait 30 · 17 M1 damF1 side 2 at (70, 320) · 18 M1 damF1 side 2 at (70, 320) · 19 M1 damF1 side 2 at (70, 320) · 20 M1 damF1 side 2 at (70, 320) · 21 M1 damF1 side 2 at (70, 320) · 22 Close1 · 23 Wait 60
3. Hand-over to scene 27 in the dark: 24 ShowPicture epb1 · 25 Wait 60 · 26 FadeOut · 27 PlayMusic se-non 30 · 28 Wait 120 · 29 StoryScene 27
)",
};

// Scene 27 at the army's gate; line 2 exists only for leader 1.
constexpr SceneTables kScene27Gate{
    "ending.s27",
    "",
    R"(
1. Arrival behind a picture: 1 Warp (0, 4) 1 · [leader 1] 2 ActorTechnique 1 tiaTOKU1 · 3 ShowPictureBehind epb1 · 4 ShowPicture epb1 · 5 SetTimeOfDay 1 · 6 AreaAmbient 1 · 7 PlayMusic neya · 8 Caption "ネイア軍部入口" · 9 Wait 60
2. Poses and fade-in: 10 ActorTechnique 5 Nlaskam1 · 11 ActorTechnique 6 NlaskamAG1 · 12 PlaceActor 4 (900, 0) · 13 EndPicture · 14 FadeIn · 15 Wait 30
3. First exchange, slot 6 turned to face left: 16 M2 lasF4 side 1 · 17 Close2 · 18 SetFacing 6 0 · 19 ActorTechnique 6 NlaskamAG1 · 20 Wait 40 · 21 M2 agaF1 · 22 Close2 · 23 M2 lasF4 side 1 · 24 Close2 · 25 M2 agaF1 · 26 Close2 · 27 M2 lasF4 side 1 · 28 Close2 · 29 M2 agaF1 · 30 Close2 · 31 M2 lasF4 side 1 · 32 M2 lasF4 side 1 · 33 Close2 · 34 M2 agaF1 · 35 M2 agaF1 · 36 Close2 · 37 M2 lasF4 side 1 · 38 M2 lasF4 side 1 · 39 M2 lasF4 side 1 · 40 M2 lasF4 side 1 · 41 Close2 · 42 M2 agaF1 · 43 M2 agaF1 · 44 M2 agaF1 · 45 M2 agaF1 · 46 Close2 · 47 Wait 40 · 48 M2 agaF1
)",
};
// Every leader but 8: slot 6 turns, a narrator line, and it leaves in a fade.
constexpr SceneTables kScene27Short{
    "ending.s27.b",
    "",
    R"(
1. Slot 6 turns right and left: 1 Close2 · 2 M2 lasF4 side 1 · 3 Close2 · 4 SetFacing 6 1 · 5 ActorTechnique 6 NlaskamAG1 · 6 M2 damF1 · 7 M2 agaF1 · 8 Close2 · 9 SetFacing 6 0 · 10 ActorTechnique 6 NlaskamAG1 · 11 M2 agaF1 · 12 Close2 · 13 M2 lasF5 side 1 · 14 Close2 · 15 M2 agaF1 · 16 M2 agaF1 · 17 Close2 · 18 M2 lasF1 side 1
2. It leaves in a fade: 19 SetFacing 6 1 · 20 ActorTechnique 6 NlaskamAG1 · 21 Close2 · 22 Wait 40 · 23 FadeOut · 24 Wait 40 · 25 RemoveActor 6 · 26 FadeIn · 27 Wait 40 · 28 M2 lasF4 side 1 · 29 M2 lasF4 side 1
)",
};
// Leader 8: a longer talk under "lastes" with a screen shake; slot 6 then leaves in a fade.
constexpr SceneTables kScene27Long{
    "ending.s27.c",
    "",
    R"(
1. Under "lastes": 1 M2 agaF1 · 2 Close2 · 3 Wait 40 · 4 PlayMusic lastes · 5 Wait 40 · 6 M2 lasF4 side 1 · 7 M2 lasF5 side 1 · 8 Close2 · 9 M2 agaF1 · 10 Close2 · 11 M2 lasF4 side 1 · 12 M2 lasF4 side 1 · 13 Close2 · 14 M2 agaF1 · 15 Close2 · 16 M2 lasF4 side 1 · 17 Close2 · 18 M2 agaF1 · 19 M2 agaF1 · 20 Close2 · 21 M2 lasF4 side 1 · 22 Close2 · 23 Wait 40
2. The leader speaks long: 24 M2 lasF4 side 1 · 25 M2 lasF4 side 1 · 26 M2 lasF4 side 1 · 27 M2 lasF4 side 1 · 28 Close2 · 29 M2 agaF1 · 30 M2 agaF1 · 31 M2 agaF1 · 32 Close2 · 33 Wait 40 · 34 M2 agaF1 · 35 Close2 · 36 M2 lasF4 side 1 · 37 Close2 · 38 M2 agaF1 · 39 Close2 · 40 M2 lasF4 side 1 · 41 Close2 · 42 M2 agaF1 · 43 Close2 · 44 M2 lasF4 side 1 · 45 M2 lasF4 side 1 · 46 Close2 · 47 M2 agaF1 · 48 M2 agaF1 · 49 M2 agaF1 · 50 M2 agaF1 · 51 Close2
3. A shake and the last of the talk: 52 ShakeScreen 10 · 53 M2 lasF4 side 1 · 54 Close2 · 55 M2 agaF1 · 56 M2 agaF1 · 57 M2 agaF1 · 58 Close2 · 59 M2 lasF4 side 1 · 60 M2 lasF5 side 1 · 61 M2 lasF5 side 1 · 62 Close2 · 63 M2 agaF1 · 64 M2 agaF1 · 65 M2 agaF1 · 66 Close2 · 67 M2 lasF4 side 1 · 68 Close2 · 69 M2 agaF1 · 70 Close2 · 71 M2 lasF4 side 1 · 72 Close2 · 73 Wait 40
4. Slot 6 leaves in a fade: 74 SetFacing 6 1 · 75 ActorTechnique 6 NlaskamAG1 · 76 FadeOut · 77 Wait 40 · 78 RemoveActor 6 · 79 FadeIn · 80 Wait 40 · 81 M2 lasF4 side 1
)",
};
// The closing rows of either branch and the hand-over chosen by the leader.
constexpr SceneTables kScene27Closing{
    "ending.s27.d",
    "",
    R"(
1. Closing: 1 M2 lasF4 side 1 · 2 Close2 · 3 FadeOut · 4 Wait 40 · 5 RemoveActor 5 · 6 RemoveActor 6 · 7 SetSurfaceCode 1 · 8 ShowPictureBehind epb1 · 9 AreaAmbient 0 · 10 PlayMusic se-non
2. Hand-over by the leader: [leader 1 7] 11 StoryScene 28 · [leader 2 4 6] 11 StoryScene 23 · [leader 3 5 8] 11 StoryScene 24
)",
};

// Scenes 23 and 28 both begin on camp screen (0, 2) in the day with the ambient loop on.
// Scene 23: グリンヒルズ, four people of the camp; then scene 24.
constexpr SceneTables kScene23{
    "ending.s23",
    "",
    R"(
1. Arrival behind a picture: 1 Warp (0, 2) 1 · 2 SetTimeOfDay 1 · 3 AreaAmbient 1 · 4 ActorTechnique 5 pamkam1 · 5 ActorTechnique 6 presbkam2 · 6 ActorTechnique 7 pmorkamN1 · 7 PlaceActor 4 (900, 0) · 8 ShowPictureBehind epb1 · 9 M1 damF1 side 2 at (70, 320) · 10 Close1 · 11 Wait 120 · 12 FadeIn · 13 PlayMusic se-non · 14 ShowPicture eppam · 15 FadeIn · 16 Wait 80
2. Over the picture: 17 PlayMusic greenhills · 18 M2 pamF1 side 1 · 19 Close2 · 20 M2 resF1 · 21 Close2 · 22 M2 pamF1 side 1 · 23 ShakeScreen 10 · 24 M2 pamF1 side 1 · 25 Close2 · 26 M2 resF2 · 27 Close2
3. The caption: 28 EndPicture · 29 Caption "グリンヒルズ" · 30 ShakeScreen 10 · 31 M2 pamF1 side 1 · 32 ShakeScreen 10 · 33 M2 pamF1 side 1 · 34 ShakeScreen 40 · 35 M2 pamF1 side 1 · 36 M2 pamF1 side 1 · 37 Close2 · 38 M2 resF2 · 39 Close2 · 40 M2 pamF1 side 1 · 41 Close2 · 42 M2 morF1 · 43 Close2
4. In the dark the three gather: 44 FadeOut · 45 Wait 60 · 46 PlaceActor 4 (900, 10) · 47 PlaceActor 6 (630, 315) · 48 PlaceActor 8 (760, 335) · 49 PlaceActor 7 (705, 360) · 50 ActorTechnique 6 preskam1 · 51 ActorTechnique 7 pmorkam1 · 52 ActorTechnique 8 plivkam1 · 53 FadeIn
5. Turning to each speaker: 54 SetFacing 6 1 · 55 M2 morF1 · 56 Close2 · 57 SetFacing 6 0 · 58 M2 pamF1 side 1 · 59 Close2 · 60 SetFacing 6 1 · 61 SetFacing 7 1 · 62 M2 livF1 · 63 Close2 · 64 SetFacing 6 0 · 65 SetFacing 7 0 · 66 M2 pamF1 side 1 · 67 Close2 · 68 SetFacing 6 1 · 69 M2 morF2 · 70 M2 morF2 · 71 M2 resF2 · 72 Close2 · 73 SetFacing 6 0 · 74 M2 pamF1 side 1
6. The quarrel: 75 ShakeScreen 10 · 76 M2 pamF4 side 1 · 77 Close2 · 78 SetFacing 6 1 · 79 SetFacing 7 1 · 80 ShakeScreen 10 · 81 M2 livF3 · 82 Close2 · 83 SetFacing 6 0 · 84 SetFacing 7 0 · 85 ShakeScreen 10 · 86 M2 pamF4 side 1 · 87 Close2 · 88 M2 resF2 · 89 SetFacing 6 1 · 90 M2 morF2 · 91 SetFacing 7 1 · 92 M2 livF1 · 93 SetFacing 7 0 · 94 M2 resF2 · 95 SetFacing 6 0 · 96 Close2 · 97 M2 pamF1 side 1 · 98 Close2 · 99 Wait 60
7. Two in their new guise: 100 FadeOut · 101 ActorTechnique 7 pmorkamSHU1 · 102 ActorTechnique 8 plivkamPON1 · 103 SetFacing 7 1 · 104 SetFacing 8 1 · 105 PlaceActor 1 (400, 5) · 106 PlaceActor 4 (900, 0) · 107 PlaceActor 7 (295, 295) · 108 PlaceActor 8 (265, 335) · 109 FadeIn · 110 Wait 60 · 111 M2 shuF1 side 1 · 112 M2 shuF1 side 1 · 113 M2 ponF1 side 1 · 114 M2 shuF1 side 1 · 115 M2 ponF1 side 1 · 116 Close2 · 117 Wait 60 · 118 M2 ponF1 side 1 · 119 M2 shuF1 side 1 · 120 M2 shuF1 side 1 · 121 Close2 · 122 Wait 60
8. Hand-over to scene 24 in the dark: 123 FadeOut · 124 Wait 60 · 125 RemoveActor 6 · 126 RemoveActor 7 · 127 RemoveActor 8 · 128 StoryScene 24
)",
};

// Scene 28: ティアルの部屋, a narrator; lines 1 to 31 are the same for every leader.
constexpr SceneTables kScene28Room{
    "ending.s28",
    "",
    R"(
1. Arrival behind a picture: 1 Warp (0, 2) 1 · 2 SetTimeOfDay 1 · 3 AreaAmbient 1 · 4 PlaceActor 4 (900, 0) · 5 ShowPictureBehind epb1 · 6 M1 damF1 side 2 at (70, 320) · 7 Close1 · 8 Wait 120 · 9 FadeIn · 10 PlayMusic se-non · 11 ShowPicture ev4 · 12 FadeIn · 13 Wait 80 · 14 Caption "ティアルの部屋" · 15 Wait 60
2. The narrator: 16 PlayMusic ending · 17 M2 damF1 · 18 M2 damF1 · 19 M2 damF1 · 20 M2 damF1 · 21 M2 damF1 · 22 M2 damF1 · 23 M2 damF1 · 24 Close2 · 25 Wait 40 · 26 M2 damF1 · 27 M2 damF1 · 28 M2 damF1 · 29 M2 damF1 · 30 Close2 · 31 Wait 40
)",
};
constexpr SceneTables kScene28Tial{
    "ending.s28.tia",
    "",
    R"(
1. Leader 1: 1 M2 damF1 · 2 M2 damF1 · 3 M2 damF1 · 4 M2 damF1 · 5 M2 damF1 · 6 M2 damF1 · 7 M2 damF1 · 8 Close2
)",
};
constexpr SceneTables kScene28Other{
    "ending.s28.oth",
    "",
    R"(
1. Any other leader: 1 M2 damF1 · 2 M2 damF1 · 3 M2 damF1 · 4 Close2 · 5 Wait 40 · 6 M2 damF1 · 7 Close2
)",
};
constexpr SceneTables kScene28Closing{
    "ending.s28.end",
    "",
    R"(
1. Hand-over to scene 24 in the dark: 1 Wait 60 · 2 FadeOut · 3 Wait 60 · 4 EndPicture · 5 RemoveActor 6 · 6 RemoveActor 7 · 7 RemoveActor 8 · 8 StoryScene 24
)",
};

// Scene 24, the town; line 20 exists only on the first play (story flag 80 now 1), whose auto
// play moves the dialogue without keys. Line 42 starts the staff roll.
constexpr SceneTables kScene24{
    "ending.s24",
    "",
    R"(
1. Arrival behind a picture: 1 Warp (0, 5) 1 · 2 Caption "ネイア城下" · 3 SetTimeOfDay 1 · 4 AreaAmbient 0 · 5 PlayMusic se-non · 6 ShowPicture epb1 · 7 ShowPictureBehind epb1 · 8 Wait 90 · 9 EndPicture
2. Fade-in on slot 5: 10 PlayMusic negai · 11 ActorTechnique 5 Nlasido1 · 12 PlaceActor 4 (900, 0) · 13 EndPicture · 14 FadeIn · 15 Wait 90 · 16 ActorTechnique 5 Nlaskam1 · 17 Wait 90 · 18 PlayMusic negai · 19 Wait 90
3. First lines: [flag 80 = 1] 20 AutoPlay · 21 M2 damF1 · 22 Close2 · 23 M2 damF1 · 24 M2 damF1 · 25 Close2
4. The event picture and the last lines: 26 FadeOut · 27 Wait 60 · 28 ShowPicture epb1 · 29 ShowPictureBehind epb1 · 30 FadeIn · 31 Wait 60 · 32 ShowPicture evep2 · 33 Wait 60 · 34 M2 damF1 · 35 M2 damF1 · 36 M2 damF1 · 37 M2 damF1 · 38 Close2 · 39 Wait 150
5. To the staff roll: 40 FadeOut · 41 Wait 60 · 42 StaffRoll · 43 FadeIn
)",
};

// Scene 24 leaves this on camp screen (1, 3) on the first play.
constexpr int kGiftScreenX = 1;
constexpr int kGiftScreenY = 3;
constexpr int kGiftCategory = 18;
constexpr int kGiftEntry = 11;
constexpr int kGiftX = 500;
constexpr int kGiftY = 280;

// Moves the party into the camp map set, screen (x, y) current; the camp's saved state is read
// again, so a camp that is current is saved first and nothing changed in it since is lost.
void EnterCampMapSet(int x, int y) {
    if (GetMapSetOfArea() == kCampMapSet) SaveCurrentMapSet();
    CurrentScreenX = x;
    CurrentScreenY = y;
    BuildMapSet(kCampMapSet);
}

// The party parked for a scenery scene: the leader at (x, y) facing right, the companion off the floor.
void ParkParty(float leaderX, float leaderY) {
    PlacePartyActor(1, leaderX, leaderY);
    ActorX[4] = 900;
    ActorY[4] = 0;
    ActorZ[4] = -100;
    Actors[1].facing = 1;
}

}  // namespace

void StoryScene22Epilogue() {
    TraceCall("StoryScene22Epilogue");
    EndingLineWriter lines;
    lines.Rows(kScene22);
    lines.End(kScene22.key);
}

void StoryScene27Epilogue() {
    TraceCall("StoryScene27Epilogue");
    EnterCampMapSet(0, 5);
    ParkParty(512, 5);
    PlaceScriptedActor(5, 430, 290, kSoldierKind, 1, 0);
    PlaceScriptedActor(6, 620, 290, kSoldierKind, 1, 0);
    EndingLineWriter lines;
    lines.Rows(kScene27Gate);
    lines.Rows(SceneLeader() == 8 ? kScene27Long : kScene27Short);
    lines.Rows(kScene27Closing);
    std::array<int, 11> kinds{};
    kinds[5] = kinds[6] = kSoldierKind;
    lines.End(kScene27Gate.key, kinds);
}

void StoryScene23Epilogue() {
    TraceCall("StoryScene23Epilogue");
    EnterCampMapSet(0, 2);
    ParkParty(620, 10);
    PlaceScriptedActor(5, 535, 340, 29, 1, 0);
    PlaceScriptedActor(6, 685, 300, 22, 0);
    PlaceScriptedActor(7, 715, 350, 21, 0);
    PlaceScriptedActor(8, 985, 10, 23, 0);
    EndingLineWriter lines;
    lines.Rows(kScene23);
    lines.End(kScene23.key, {0, 0, 0, 0, 0, 29, 22, 21, 23, 0, 0});
}

void StoryScene28Epilogue() {
    TraceCall("StoryScene28Epilogue");
    EnterCampMapSet(0, 2);
    ParkParty(620, 10);
    EndingLineWriter lines;
    lines.Rows(kScene28Room);
    lines.Rows(SceneLeader() == 1 ? kScene28Tial : kScene28Other);
    lines.Rows(kScene28Closing);
    lines.End(kScene28Room.key);
}

void StoryScene24Epilogue() {
    TraceCall("StoryScene24Epilogue");
    int& seen = StoryFlags[kEndingSeenFlag];
    seen = seen >= kEndingSeenMax ? kEndingSeenMax : seen + 1;
    EnterCampMapSet(0, 5);
    ParkParty(512, 5);
    PlaceScriptedActor(5, 760, 290, kSoldierKind, 0, 0);
    // Only the first play switches auto play on (line 20), which reads no keys: then each text
    // moves on by itself. A later play waits for the player at every text.
    const bool firstPlay = seen == 1;
    EndingLineWriter lines(firstPlay);
    lines.Rows(kScene24);
    std::array<int, 11> kinds{};
    kinds[5] = kSoldierKind;
    lines.End(kScene24.key, kinds);
    if (firstPlay) {
        // The gift of the first ending; whether it was already taken is the saved state's to say.
        ScreenRecord& gift = Screens[kGiftScreenX][kGiftScreenY];
        gift.objectCategory = kGiftCategory;
        gift.objectEntry = kGiftEntry;
        gift.objectX = kGiftX;
        gift.objectY = kGiftY;
    }
}

std::vector<const SceneTables*> EndingSceneTables() {
    return {&kScene22,      &kScene27Gate, &kScene27Short, &kScene27Long,    &kScene27Closing, &kScene23,
            &kScene28Room, &kScene28Tial, &kScene28Other, &kScene28Closing, &kScene24};
}

}  // namespace game
