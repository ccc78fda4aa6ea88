// story/prologue_scenes.cpp: the prologue as data. The camp's opening scene hands over to scene
// 25 and scene 25 to scene 5, which leaves the player on camp screen (0, 0) in the evening; the
// talk with val there runs scenes 4, 10, 11, 12, 13 and 14 as one event, ending on camp screen
// (0, 3). Each scene is its set-up table and its script table (notation in story/scene_rows.h);
// the message texts are content/texts/prologue.tsv.
#include "story/prologue_scenes.h"

#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "media/tint.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"

namespace game {

namespace {

// Used twice in CampScenePrologue, once to test whether the camp is the current map set and once
// to name the set to build. Both uses need the same number: if they differed, the save would guard
// one set while the build replaced another.
constexpr int kCampMapSet = 1;
constexpr int kEveningPhase = 2;
// An index into StoryFlags, not the value stored there; that the value written by scene 14 is also
// 1 is a coincidence. Other scenes use other slots of the same array, for example 3 and 9 in the
// hall report, so a changed index must not land on one of theirs.
constexpr int kPrologueEndFlag = 1;

// The camp's opening scene: the party moved to camp screen (0, 4), a talk of two soldiers of
// kind 16 under the caption, then scene 25. Line 2 exists only for leader 1.
constexpr SceneTables kCampPrologue{
    "prologue.camp",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 512 | 5 | | | 1 | |
| 4 (companion) | 900 | 0 | -100 | | | |
| 5 | 840 | 290 | | 16 | 0 | armed 0 |
| 6 | 430 | 290 | | 16 | 1 | armed 0 |
)",
    R"(
1. Arrival behind a picture: 1 Warp (0, 4) 1 · [leader 1] 2 ActorTechnique 1 tiaTOKU1 · 3 ShowPictureBehind epb1 · 4 ShowPicture epb1 · 5 SetTimeOfDay 1 · 6 AreaAmbient 1 · 7 PlayMusic neya · 8 Caption "某日　ネイア軍部入口" · 9 Wait 60
2. Poses and fade-in: 10 ActorTechnique 5 Nlasido1 · 11 ActorTechnique 6 NlaskamAL1 · 12 PlaceActor 4 (900, 0) · 13 EndPicture · 14 FadeIn · 15 Wait 80 · 16 ActorTechnique 5 Nlaskam2 · 17 Wait 40
3. Dialogue in window 2, `las` faces on the right, `ali` faces on the left: 18 M2 lasF1 · 19 Close2 · 20 M2 aliF2 side 1 · 21 M2 aliF1 side 1 · 22 Close2 · 23 M2 lasF1 · 24 Close2 · 25 M2 aliF1 side 1 · 26 Close2 · 27 M2 lasF1 · 28 Close2 · 29 M2 aliF1 side 1 · 30 Close2 · 31 M2 lasF2 · 32 M2 lasF1 · 33 Close2 · 34 M2 aliF1 side 1 · 35 M2 aliF2 side 1 · 36 Close2 · 37 M2 lasF1 · 38 M2 lasF2 · 39 Close2 · 40 M2 aliF2 side 1 · 41 Close2 · 42 M2 lasF1 · 43 Close2
4. Leaving for scene 25: 44 FadeOut · 45 Wait 40 · 46 RemoveActor 5 · 47 RemoveActor 6 · 48 SetSurfaceCode 1 · 49 ShowPictureBehind epb1 · 50 AreaAmbient 0 · 51 PlayMusic se-non · 52 StoryScene 25
)",
};

// Scene 25, the dormitory: narration over event pictures and six pages; then scene 5.
constexpr SceneTables kScene25{
    "prologue.s25",
    "",
    R"(
1. The dormitory under its caption: 1 Wait 60 · 2 PlayMusic se-non · 3 Caption "ラステスの寮" · 4 Close1 · 5 Wait 90 · 6 PlayMusic lastes · 7 AreaAmbient 0 · 8 ShowPicture ev2 · 9 FadeIn · 10 Wait 60
2. Narration in window 1 on the lower place, face on the right: 11 M1 damF1 side 2 at (70, 320) · 12 M1 damF1 side 2 at (70, 320) · 13 Close1 · 14 Wait 30 · 15 M1 damF1 side 2 at (70, 320) · 16 M1 damF1 side 2 at (70, 320) · 17 M1 damF1 side 2 at (70, 320) · 18 M1 damF1 side 2 at (70, 320) · 19 PlayMusic overture · 20 Close1 · 21 ShowPictureBehind ev1 · 22 Wait 30 · 23 PlaySound paper
3. Narration over the second picture: 24 M1 damF1 side 2 at (70, 320) · 25 M1 damF1 side 2 at (70, 320) · 26 M1 damF1 side 2 at (70, 320) · 27 M1 damF1 side 2 at (70, 320) · 28 M1 damF1 side 2 at (70, 320) · 29 ShowPicture ev2 · 30 PlayMusic se-non · 31 M1 damF1 side 2 at (70, 320) · 32 PlayMusic lastes · 33 Close1 · 34 Wait 60
4. Six pages, each after the sound of paper: 35 PlaySound paper · 36 PageModeOn · 37 M1 page · 38 M1 page · 39 M1 page · 40 M1 page · 41 PlaySound paper · 42 M1 page · 43 M1 page · 44 M1 page · 45 M1 page · 46 PlaySound paper · 47 M1 page · 48 M1 page · 49 PlaySound paper · 50 M1 page · 51 M1 page · 52 M1 page · 53 PlaySound paper · 54 M1 page · 55 PlaySound paper · 56 M1 page · 57 M1 page · 58 PageModeOff · 59 Close1 · 60 Wait 30
5. Last word, the picture back and hand-over to scene 5: 61 M1 damF1 side 2 at (70, 320) · 62 Close1 · 63 Close1 · 64 Wait 60 · 65 ShowPictureBehind epb1 · 66 FadeOut · 67 Wait 30 · 68 Wait 120 · 69 StoryScene 5
)",
};

// Scene 5, back at camp screen (0, 0) in the evening; the script ends there and the player walks.
// Time of day 2 is set before the actors (see StoryScene05Prologue).
constexpr SceneTables kScene05{
    "prologue.s05",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 300 | 300 | | | 0 | |
| 5 | 80 | 400 | | 19 | 1 | |
| 6 | 1010 | 400 | | 19 | 1 | |
| 7 | 900 | 10 | | 32 | 0 | |
)",
    R"(
1. Back on camp screen (0, 0) behind the picture: 1 Warp (0, 0) 1 · 2 PlayMusic overture · 3 ActorTechnique 1 lasTOKU1 · 4 M2 lasF1 side 1 · 5 M2 lasF1 side 1 · 6 Close2 · 7 ActorTechnique 5 plaskam1 · 8 ActorTechnique 7 zalvkam1 · 9 EndPicture · 10 FadeIn · 11 AreaAmbient 1 · 12 Wait 60
2. The leader alone, turning about: 13 M2 lasF4 side 1 · 14 SetFacing 1 1 · 15 M2 lasF4 side 1 · 16 M2 lasF4 side 1 · 17 Close2 · 18 Wait 40 · 19 M2 lasF4 side 1 · 20 M2 lasF4 side 1 · 21 Close2 · 22 SetFacing 1 0 · 23 Wait 40 · 24 M2 lasF4 side 1 · 25 M2 lasF4 side 1 · 26 Close2 · 27 Wait 50 · 28 M2 lasF4 side 1 · 29 SetFacing 1 1 · 30 M2 lasF4 side 1 · 31 PlayMusic se-non · 32 Close2 · 33 Wait 20
3. In the dark val comes forward: 34 FadeOut · 35 Wait 40 · 36 PlaceActor 7 (510, 290) · 37 FadeIn · 38 Wait 60
4. The leader and val (val in window 1, face on the right): 39 M2 lasF4 side 1 · 40 Close2 · 41 Wait 40 · 42 M2 lasF1 side 1 · 43 M1 valF1 side 2 · 44 Close1 · 45 Close2 · 46 Wait 40 · 47 M2 lasF1 side 1 · 48 M2 lasF5 side 1 · 49 M1 valF1 side 2 · 50 M2 lasF5 side 1 · 51 M2 lasF5 side 1 · 52 ActorTechnique 1 lasTOKU2 · 53 PlayMusic forest
)",
};

// The remark of the actor in slot 5 on camp screen (0, 0).
constexpr SceneTables kTalkSlot5{
    "prologue.talk5",
    "",
    R"(
1. A word from the actor in slot 5: 1 M2 lasF4 side 1
)",
};

// The remark of the actor in slot 6 on camp screen (0, 0).
constexpr SceneTables kTalkSlot6{
    "prologue.talk6",
    "",
    R"(
1. A word from the actor in slot 6: 1 M2 lasF4 side 1
)",
};

// The talk with val in slot 7 on camp screen (0, 0); val stays where scene 5 left him. Then scene 4.
constexpr SceneTables kTalkSlot7{
    "prologue.talk7",
    R"(
| slot | x | y | z | kind | facing | other |
| 5 | 880 | 10 | | 18 | 1 | |
| 6 | 1000 | 10 | | 31 | 1 | |
| 8 | 1000 | 10 | | 28 | 1 | |
)",
    R"(
1. The leader and val (val in window 1, face on the right): 1 M2 lasF5 side 1 · 2 M2 lasF5 side 1 · 3 M1 valF1 side 2 · 4 M1 valF1 side 2 · 5 M2 lasF4 side 1 · 6 SetFacing 1 1 · 7 M2 lasF4 side 1 · 8 Close1 · 9 Close2 · 10 Wait 20
2. In the dark ari, alf and the scripted las are placed, the leader goes to the back: 11 FadeOut · 12 Wait 40 · 13 PlaceActor 1 (540, 20) · 14 PlaceActor 8 (380, 355) · 15 PlaceActor 5 (800, 290) · 16 PlaceActor 6 (950, 320) · 17 ActorTechnique 5 zarbido1 · 18 ActorTechnique 6 zalfido1 · 19 FadeIn · 20 PlayMusic alice · 21 Wait 43 · 22 ActorTechnique 5 zarbkamE1 · 23 ActorTechnique 6 zalfkam1
3. ari, val and the leader: 24 M2 ariF3 · 25 M1 valF2 · 26 Close1 · 27 Close2 · 28 M2 lasF4 side 1 · 29 M2 lasF4 side 1 · 30 Close2 · 31 ActorTechnique 5 zarbwazREI1 · 32 M2 ariF3 · 33 M1 valF2 · 34 ActorTechnique 5 zarbkamE1 · 35 M1 valF2 · 36 M2 ariF3
4. alf joins, ari turns between them, screen shakes: 37 ShakeScreen 10 · 38 M2 alfF5 · 39 M2 alfF1 · 40 M1 valF2 · 41 SetFacing 5 0 · 42 Close2 · 43 M2 ariF4 side 1 · 44 ShakeScreen 10 · 45 Close2 · 46 M2 alfF5 · 47 SetFacing 5 1 · 48 Close2 · 49 M2 ariF3 side 1 · 50 SetFacing 5 0 · 51 M2 ariF5 side 1 · 52 M2 ariF5 side 1 · 53 SetFacing 5 1 · 54 M1 valF1 · 55 ShakeScreen 10 · 56 Close2 · 57 M2 alfF5 · 58 SetFacing 5 0 · 59 Close2 · 60 M2 ariF3 side 1 · 61 ShakeScreen 10 · 62 Close2 · 63 M2 alfF5 · 64 SetFacing 5 0 · 65 ShakeScreen 10 · 66 Close2 · 67 M2 ariF3 side 1 · 68 SetFacing 5 1 · 69 M1 valF1 · 70 ShakeScreen 10
5. The quarrel goes on (alf once in window 1): 71 Close2 · 72 M2 ariF4 side 1 · 73 Close1 · 74 M1 alfF1 side 2 · 75 Close1 · 76 Close2 · 77 M1 valF2 · 78 M1 valF1 · 79 ShakeScreen 10 · 80 M2 alfF5 · 81 Close2 · 82 SetFacing 5 0 · 83 M2 ariF4 side 1 · 84 ShakeScreen 10 · 85 Close2 · 86 M2 alfF6 · 87 M2 alfF5 · 88 M2 alfF2 · 89 ShakeScreen 10 · 90 Close2 · 91 M2 ariF4 side 1 · 92 SetFacing 5 1 · 93 M1 valF3 · 94 M1 valF2 · 95 SetFacing 5 0 · 96 M2 ariF1 side 1 · 97 Close2 · 98 M2 alfF1 · 99 SetFacing 5 1 · 100 M1 valF2 · 101 M1 valF2 · 102 ShakeScreen 10
6. val settles it: 103 M2 alfF1 · 104 Close2 · 105 M2 ariF1 side 1 · 106 M1 valF2 · 107 Close2 · 108 M2 alfF1 · 109 M1 valF2 · 110 M2 alfF2 · 111 M2 alfF1 · 112 Close2 · 113 ShakeScreen 10 · 114 SetFacing 5 0 · 115 M2 ariF4 side 1 · 116 Close2 · 117 M2 alfF1
7. ari strikes, alf staggers and gets up: 118 ActorTechnique 5 zarbwazE1 · 119 ActorTechnique 6 zalfdamE1 · 120 M2 alfF5 · 121 Close2 · 122 M2 ariF4 side 1 · 123 ActorTechnique 5 zarbkamE1 · 124 SetFacing 5 1 · 125 M1 valF3 · 126 Close1 · 127 PlaceActor 6 (980, 330) · 128 ActorTechnique 6 zalfido1 · 129 Wait 43 · 130 ActorTechnique 6 zalfkam1
8. Last words: 131 M1 valF2 · 132 M1 valF2 · 133 M1 valF1 · 134 M2 ariF3 side 1 · 135 SetFacing 5 1 · 136 M2 ariF5 side 1 · 137 Close2 · 138 ShakeScreen 10 · 139 M2 alfF5 · 140 SetFacing 5 1 · 141 M1 valF2 · 142 Close1 · 143 Close2
9. In the dark the three leave, hand-over to scene 4: 144 FadeOut · 145 Wait 60 · 146 RemoveActor 5 · 147 RemoveActor 6 · 148 RemoveActor 7 · 149 StoryScene 4
)",
};

// Scene 4, the interlude: two lines and four pages; then scene 10.
constexpr SceneTables kScene04{
    "prologue.s04",
    "",
    R"(
1. Fade-in, the leader alone: 1 FadeIn · 2 PlayMusic se-non · 3 M2 lasF4 side 1 · 4 M2 lasF4 side 1 · 5 Close2 · 6 Wait 60
2. Page passage (four pages): 7 PlayMusic lastes · 8 PlaySound paper · 9 PageModeOn · 10 M1 page · 11 M1 page · 12 M1 page · 13 M1 page · 14 PageModeOff · 15 Close1 · 16 Close2
3. Hand-over to scene 10 in the dark: 17 FadeOut · 18 Wait 60 · 19 StoryScene 10
)",
};

// Scene 10: camp screens (1, 0) and (2, 0), the next day at val's house; then scene 11.
// Line 131 names "zarvkam1" for val, as written.
constexpr SceneTables kScene10{
    "prologue.s10",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 512 | 5 | | | 1 | |
| 4 (companion) | 900 | 0 | -100 | | | |
| 5 | 10 | 10 | | 18 | 1 | |
| 6 | 500 | 375 | | 31 | 0 | |
| 7 | 570 | 270 | | 32 | 0 | |
| 9 | | | | | | state 0 |
| 10 | | | | | | state 0 |
)",
    R"(
1. Arrival on camp screen (1, 0), caption, the three characters take their stances: 1 Warp (1, 0) 1 · 2 Caption "翌日　ヴァルガスの家" · 3 SetTimeOfDay 1 · 4 FadeIn · 5 PlaceActor 4 (10, 5) · 6 PlaceActor 5 (700, 350) · 7 ActorTechnique 5 zarbkamE1 · 8 ActorTechnique 6 zalfkam1 · 9 ActorTechnique 7 zalvkam1 · 10 FadeIn · 11 Wait 80
2. Talk on screen (1, 0) (ari, val, alf), two screen shakes, slot 7 turns to facing 1: 12 M2 ariF3 · 13 M1 valF2 · 14 M2 ariF3 · 15 Close1 · 16 Close2 · 17 Wait 60 · 18 ShakeScreen 10 · 19 M1 alfF5 · 20 M2 ariF3 · 21 ShakeScreen 10 · 22 M1 alfF5 · 23 SetFacing 7 1 · 24 M1 valF2 · 25 M1 alfF1 · 26 M2 ariF1 · 27 M1 alfF5 · 28 M1 alfF5 · 29 M1 valF2 · 30 Close1 · 31 Close2 · 32 Wait 60 · 33 FadeOut · 34 Wait 60
3. Music "alice", move to camp screen (2, 0), where only slot 7 is shown again; val talks with ari: 35 PlayMusic alice · 36 Warp (2, 0) 1 · 37 PlaceActor 5 (0, 0) · 38 PlaceActor 6 (0, 0) · 39 PlaceActor 7 (565, 270) · 40 SetFacing 7 0 · 41 ActorTechnique 7 zalvkam1 · 42 FadeIn · 43 M1 valF1 · 44 M2 ariF1 · 45 M1 valF1 · 46 M1 valF1 · 47 M2 ariF1 · 48 M1 valF1 · 49 M1 valF2 · 50 M2 ariF1 · 51 M1 valF1 · 52 M2 ariF1 · 53 Close1 · 54 Close2 · 55 Wait 60 · 56 FadeOut · 57 Wait 60
4. Time of day 2 (evening), back on screen (1, 0) with all three shown; alf, ari and val talk; slot 5 performs "zarbwazE2" with two screen shakes: 58 SetTimeOfDay 2 · 59 Warp (1, 0) 1 · 60 PlaceActor 5 (550, 380) · 61 PlaceActor 6 (650, 380) · 62 PlaceActor 7 (500, 270) · 63 ActorTechnique 5 zarbkamE1 · 64 ActorTechnique 6 zalfkam1 · 65 ActorTechnique 7 zalvkam1 · 66 SetFacing 5 0 · 67 SetFacing 6 1 · 68 FadeIn · 69 M2 alfF1 · 70 M1 ariF1 · 71 M1 valF1 · 72 M1 ariF1 · 73 M2 alfF4 · 74 M1 ariF1 · 75 M2 alfF4 · 76 M1 ariF3 · 77 M2 alfF1 · 78 ActorTechnique 5 zarbwazE2 · 79 ShakeScreen 10 · 80 M1 ariF4 · 81 ShakeScreen 10 · 82 M2 alfF5 · 83 Close1 · 84 Close2 · 85 Wait 60
5. First page passage (three pages): 86 PlaySound paper · 87 PageModeOn · 88 Wait 30 · 89 Close1 · 90 M1 page · 91 M1 page · 92 M1 page · 93 Close1 · 94 PageModeOff · 95 Wait 60 · 96 FadeOut · 97 Wait 60
6. Screen (2, 0) again, with none of the three characters shown; time of day 1; a long pause: 98 PlayMusic alice · 99 Warp (2, 0) 1 · 100 PlaceActor 5 (0, 0) · 101 PlaceActor 6 (0, 0) · 102 PlaceActor 7 (0, 0) · 103 SetTimeOfDay 1 · 104 FadeIn · 105 Wait 120 · 106 Close1 · 107 Close2 · 108 Wait 60
7. Second page passage (six pages): 109 PlaySound paper · 110 PageModeOn · 111 Wait 30 · 112 Close1 · 113 M1 page · 114 M1 page · 115 M1 page · 116 M1 page · 117 M1 page · 118 M1 page · 119 Close1 · 120 PageModeOff · 121 Wait 60 · 122 FadeOut · 123 Wait 60
8. Back on screen (1, 0), with slots 5 and 7 shown; the leader and the companion are put back at depth 5; val and ari talk with the face sides exchanged: 124 Warp (1, 0) 1 · 125 PlaceActor 1 (512, 5) · 126 PlaceActor 4 (10, 5) · 127 PlaceActor 5 (580, 360) · 128 SetFacing 5 0 · 129 PlaceActor 7 (710, 380) · 130 ActorTechnique 5 zarbkamE1 · 131 ActorTechnique 7 zarvkam1 · 132 SetFacing 7 1 · 133 FadeIn · 134 Wait 30 · 135 M1 valF1 side 2 · 136 M2 ariF1 side 1 · 137 M1 valF1 side 2 · 138 M2 ariF3 side 1 · 139 Close1 · 140 Close2 · 141 Wait 60
9. Third page passage (four pages), move to screen (2, 0) in the dark, hand-over to scene 11: 142 PlaySound paper · 143 PageModeOn · 144 Wait 30 · 145 Close1 · 146 M1 page · 147 M1 page · 148 M1 page · 149 M1 page · 150 Close1 · 151 PageModeOff · 152 Wait 60 · 153 FadeOut · 154 Wait 60 · 155 Warp (2, 0) 1 · 156 StoryScene 11
)",
};

// Scene 11: camp screens (2, 0) and (3, 0); then scene 12.
constexpr SceneTables kScene11{
    "prologue.s11",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 512 | 5 | | | 1 | |
| 4 (companion) | 900 | 0 | -100 | | | |
| 5 | 0 | 270 | | 18 | 0 | |
| 6 | 0 | 375 | | 31 | 0 | |
| 7 | 0 | 380 | | 32 | 0 | |
| 9 | | | | | | state 0 |
| 10 | | | | | | state 0 |
)",
    R"(
1. Opening on camp screen (2, 0), where scene 10 ended; the three characters, shown since the set-up, are set on the floor at x 0; a long pause: 1 PlaceActor 5 (0, 0) · 2 PlaceActor 6 (0, 0) · 3 PlaceActor 7 (0, 0) · 4 SetTimeOfDay 1 · 5 FadeIn · 6 Wait 120 · 7 Close1 · 8 Close2 · 9 Wait 60
2. First page passage (three pages): 10 PlaySound paper · 11 PageModeOn · 12 Wait 30 · 13 Close1 · 14 M1 page · 15 M1 page · 16 M1 page · 17 Close1 · 18 PageModeOff · 19 Wait 60 · 20 FadeOut · 21 Wait 60
3. Move to camp screen (3, 0); the three characters are placed and shown again with their stances; the area's ambient sound stops: 22 Warp (3, 0) 1 · 23 PlaceActor 5 (560, 270) · 24 PlaceActor 6 (500, 375) · 25 PlaceActor 7 (720, 380) · 26 SetTimeOfDay 1 · 27 ActorTechnique 5 zarbkamE1 · 28 ActorTechnique 6 zalfkam1 · 29 ActorTechnique 7 zalvkam1 · 30 FadeIn · 31 AreaAmbient 0 · 32 ActorTechnique 5 zarbkamE1
4. Talk of alf, val and ari with the face sides exchanged (window 1 with its face on side 2, window 2 on side 1); slot 7 turns to facing 1 and back to 0; music "se-non" from line 46: 33 M2 alfF2 side 1 · 34 SetFacing 7 1 · 35 M1 valF1 side 2 · 36 M2 alfF1 side 1 · 37 M2 ariF1 side 1 · 38 M1 valF1 side 2 · 39 M1 valF1 side 2 · 40 M1 valF1 side 2 · 41 M1 valF1 side 2 · 42 M2 ariF1 side 1 · 43 M2 alfF2 side 1 · 44 M2 alfF2 side 1 · 45 M2 alfF1 side 1 · 46 PlayMusic se-non · 47 M1 valF4 side 2 · 48 M2 alfF2 side 1 · 49 M1 valF4 side 2 · 50 M2 alfF1 side 1 · 51 M1 valF4 side 2 · 52 M2 alfF1 side 1 · 53 M1 valF4 side 2 · 54 SetFacing 7 0 · 55 Close1 · 56 Close2 · 57 Wait 30 · 58 FadeOut · 59 Wait 60
5. In the dark slot 7 is parked at (10, 10); music "alice"; alf and ari, sides exchanged: 60 PlaceActor 7 (10, 10) · 61 SetFacing 5 1 · 62 FadeIn · 63 PlayMusic alice · 64 M2 alfF1 side 1 · 65 M1 ariF2 side 2 · 66 Close1 · 67 Close2 · 68 Wait 60
6. Second page passage (four pages): 69 PlaySound paper · 70 PageModeOn · 71 Wait 30 · 72 Close1 · 73 M1 page · 74 M1 page · 75 M1 page · 76 M1 page · 77 Close1 · 78 PageModeOff · 79 Wait 60 · 80 FadeOut · 81 Wait 60
7. In the dark slots 5 and 6 take new places; alf and ari talk with the usual sides; two screen shakes: 82 PlaceActor 5 (550, 380) · 83 PlaceActor 6 (720, 380) · 84 ActorTechnique 5 zarbkamE1 · 85 ActorTechnique 6 zalfkam1 · 86 SetFacing 5 0 · 87 SetFacing 6 1 · 88 FadeIn · 89 M2 alfF1 · 90 M1 ariF1 · 91 M2 alfF4 · 92 M1 ariF1 · 93 ShakeScreen 10 · 94 M2 alfF5 · 95 M1 ariF1 · 96 Close1 · 97 Close2 · 98 Wait 60 · 99 M1 ariF1 · 100 ShakeScreen 10 · 101 M2 alfF5 · 102 M2 alfF1 · 103 Close1 · 104 Close2 · 105 Wait 60
8. Third page passage (five pages, the sound "inuj1" before the fifth), hand-over to scene 12: 106 PlaySound paper · 107 PageModeOn · 108 Wait 30 · 109 Close1 · 110 M1 page · 111 M1 page · 112 M1 page · 113 M1 page · 114 PlaySound inuj1 · 115 M1 page · 116 Close1 · 117 PageModeOff · 118 Wait 60 · 119 FadeOut · 120 Wait 60 · 121 StoryScene 12
)",
};

// Scene 12: camp screen (0, 0) by day and in the evening, six characters; then scene 13.
constexpr SceneTables kScene12{
    "prologue.s12",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 250 | 20 | | | 1 | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 900 | 10 | | 18 | 1 | |
| 6 | 180 | 320 | | 31 | 0 | |
| 7 | 900 | 10 | | 32 | 0 | |
| 8 | 480 | 280 | | 17 | 1 | armed 0 |
| 9 | 260 | 230 | | 18 | 0 | |
| 10 | 330 | 230 | | 18 | 0 | |
)",
    R"(
1. Arrival on camp screen (0,0) by day; slots 6, 8, 9 and 10 take their stances: 1 Warp (0, 0) 1 · 2 ActorTechnique 6 zalfkam1 · 3 ActorTechnique 8 zarikamE · 4 ActorTechnique 9 zarbkamKb · 5 ActorTechnique 10 zarbkamKb · 6 SetTimeOfDay 1 · 7 FadeIn · 8 PlayMusic alice
2. ari and alf talk; one screen shake: 9 M2 ariF1 · 10 M1 alfF1 · 11 M2 ariF1 · 12 M1 alfF2 · 13 M1 alfF2 · 14 M2 ariF3 · 15 M1 alfF1 · 16 M2 ariF2 · 17 M2 ariF2 · 18 M1 alfF2 · 19 M1 alfF6 · 20 ShakeScreen 10 · 21 M2 ariF4 · 22 M1 alfF1 · 23 M2 ariF6 · 24 M2 ariF6 · 25 Close1 · 26 Close2
3. Music "se-non"; slots 8 and 10 perform techniques, slot 10 leaves, slot 8 takes its stance again; music "alice": 27 PlayMusic se-non · 28 ActorTechnique 8 zariwazE · 29 ActorTechnique 10 zarbwazKb · 30 Wait 130 · 31 RemoveActor 10 · 32 Wait 20 · 33 ActorTechnique 8 zarikamE · 34 PlayMusic alice
4. ari and alf talk on: 35 M2 ariF4 · 36 M1 alfF5 · 37 M2 ariF7 · 38 M1 alfF5 · 39 M1 alfF6 · 40 M2 ariF4 · 41 M1 alfF4 · 42 Close1 · 43 Close2 · 44 Wait 40 · 45 M2 ariF7 · 46 M1 alfF2 · 47 Close1 · 48 Close2 · 49 Wait 40
5. In the dark the evening begins on the same screen; slots 5 and 7 come in, slot 8 is moved to (900, 10), slot 9 leaves; music "lastes": 50 FadeOut · 51 Wait 40 · 52 SetTimeOfDay 2 · 53 PlaceActor 6 (480, 320) · 54 SetFacing 6 1 · 55 PlaceActor 7 (200, 300) · 56 PlaceActor 5 (420, 280) · 57 PlaceActor 8 (900, 10) · 58 RemoveActor 9 · 59 ActorTechnique 7 zalvkam1 · 60 ActorTechnique 5 zarbkamE1 · 61 PlayMusic lastes · 62 FadeIn
6. ari, val and alf talk; slot 5 turns to facing 0 and back to 1 and performs two techniques: 63 M2 ariF6 · 64 M2 ariF6 · 65 M1 valF4 · 66 M2 alfF2 · 67 SetFacing 5 0 · 68 M2 alfF2 · 69 M2 ariF6 · 70 SetFacing 5 1 · 71 ActorTechnique 5 zarbwazREI2 · 72 M2 ariF6 · 73 M1 valF4 · 74 M1 valF4 · 75 M2 ariF6 · 76 ActorTechnique 5 zarbwazREI3 · 77 M1 valF4 · 78 M2 ariF6 · 79 M1 valF4 · 80 M2 ariF6 · 81 M1 valF4 · 82 M2 ariF6 · 83 Close1 · 84 Close2 · 85 Wait 40
7. val, ari and alf talk on: 86 M1 valF2 · 87 M1 valF1 · 88 M1 valF1 · 89 M2 ariF6 · 90 M2 alfF3 · 91 M1 valF2 · 92 M2 ariF9 · 93 Close1 · 94 Close2 · 95 Wait 60
8. Page passage (five pages): 96 PlaySound paper · 97 PageModeOn · 98 Wait 30 · 99 Close1 · 100 M1 page · 101 M1 page · 102 M1 page · 103 M1 page · 104 M1 page · 105 Close1 · 106 PageModeOff
9. Move to camp screen (3,0) in the dark, time of day 1, on to scene 13: 107 Wait 60 · 108 FadeOut · 109 Wait 60 · 110 Warp (3, 0) 1 · 111 SetTimeOfDay 1 · 112 StoryScene 13
)",
};

// Scene 13: camp screen (3, 0); the party moves to (0, 3) in the dark; then scene 14.
constexpr SceneTables kScene13{
    "prologue.s13",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 512 | 5 | | | 1 | |
| 4 (companion) | 900 | 0 | -100 | | | |
| 5 | 620 | 335 | | 18 | 1 | |
| 6 | 500 | 375 | | 31 | 0 | |
| 7 | 570 | 270 | | 32 | 0 | |
| 9 | | | | | | state 0 |
| 10 | | | | | | state 0 |
)",
    R"(
1. Opening on camp screen (3,0), where scene 12 ended; music "alice"; the area's ambient sound stops; slot 5 takes its stance: 1 PlayMusic alice · 2 AreaAmbient 0 · 3 ActorTechnique 5 zarbkamE1 · 4 FadeIn · 5 Wait 60
2. val, ari and alf talk (val in window 1; ari and alf in window 2, alf with the face on side 1): 6 M1 valF1 · 7 M2 ariF1 · 8 Close2 · 9 M2 alfF2 side 1 · 10 Close2 · 11 M2 ariF1 · 12 M2 ariF1 · 13 Close2 · 14 M2 alfF1 side 1 · 15 Close2 · 16 M2 ariF2 · 17 M1 valF1 · 18 M1 valF1 · 19 M2 ariF2 · 20 M1 valF2 · 21 M2 ariF1 · 22 M1 valF1 · 23 M1 valF1 · 24 M2 ariF3 · 25 M1 valF1 · 26 M1 valF1 · 27 M2 ariF3 · 28 Close2
3. Slot 7 turns to facing 1, to 0 and to 1 again; the talk goes on with three screen shakes: 29 SetFacing 7 1 · 30 M2 alfF2 side 1 · 31 M1 valF1 · 32 M1 valF1 · 33 Close2 · 34 ShakeScreen 10 · 35 M2 ariF4 · 36 Close2 · 37 ShakeScreen 10 · 38 M2 alfF5 side 1 · 39 M2 alfF1 side 1 · 40 M1 valF1 · 41 M1 valF1 · 42 M1 valF1 · 43 Close2 · 44 SetFacing 7 0 · 45 M2 ariF4 · 46 Close2 · 47 SetFacing 7 1 · 48 ShakeScreen 10 · 49 M2 alfF5 side 1 · 50 M2 alfF1 side 1 · 51 Close1 · 52 Close2 · 53 Wait 60
4. First page passage (three pages): 54 PlaySound paper · 55 PageModeOn · 56 Wait 30 · 57 Close1 · 58 M1 page · 59 M1 page · 60 M1 page · 61 Close1 · 62 PageModeOff · 63 Wait 60
5. In the dark the three characters are placed again on the same screen: 64 FadeOut · 65 Wait 60 · 66 SetTimeOfDay 1 · 67 PlaceActor 5 (560, 270) · 68 PlaceActor 6 (500, 375) · 69 PlaceActor 7 (720, 380) · 70 SetFacing 5 0 · 71 SetFacing 6 0 · 72 SetFacing 7 1 · 73 FadeIn · 74 Wait 60
6. val and ari talk with their windows exchanged (val in window 2, ari in window 1); alf once after a screen shake: 75 M2 valF1 · 76 M1 ariF1 · 77 M2 valF2 · 78 Close2 · 79 ShakeScreen 10 · 80 M2 alfF4 side 1 · 81 Close2 · 82 M2 valF1 · 83 M2 valF1 · 84 M1 ariF1 · 85 Close1 · 86 Close2 · 87 Wait 60
7. Second page passage (three pages): 88 PlaySound paper · 89 PageModeOn · 90 Wait 30 · 91 Close1 · 92 M1 page · 93 M1 page · 94 M1 page · 95 Close1 · 96 PageModeOff · 97 Wait 60
8. Move to camp screen (0,3) in the dark, on to scene 14: 98 FadeOut · 99 Wait 60 · 100 SetTimeOfDay 1 · 101 Warp (0, 3) 1 · 102 StoryScene 14
)",
};

// Scene 14, the prologue's end on camp screen (0, 3); story flag 1 is set before the set-up.
constexpr SceneTables kScene14{
    "prologue.s14",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 500 | 20 | | | 1 | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 620 | 270 | | 30 | 1 | |
| 6 | 680 | 320 | | 31 | 1 | |
| 7 | 400 | 290 | | 32 | 0 | |
| 8 | 450 | 350 | | 28 | 1 | |
)",
    R"(
1. Music "alice"; ari and val (val in window 1), alf on the right: 1 PlayMusic alice · 2 M2 ariF1 · 3 M1 valF2 · 4 M2 ariF3 · 5 SetFacing 5 0 · 6 Close1 · 7 M2 alfF4 · 8 Close2 · 9 M2 ariF1 side 1 · 10 Close2 · 11 M2 alfF4 · 12 Close2 · 13 ShakeScreen 10 · 14 M2 ariF4 side 1
2. ari turns to val: 15 SetFacing 5 1 · 16 M1 valF3 · 17 M1 valF2 · 18 M1 valF1 · 19 M1 valF1 · 20 M2 ariF3 side 1 · 21 Close2 · 22 SetFacing 5 0 · 23 M2 alfF4 · 24 Close2 · 25 M2 ariF1 side 1 · 26 Close2 · 27 ShakeScreen 10 · 28 M2 alfF5 · 29 Close2 · 30 SetFacing 5 1 · 31 M2 ariF3 side 1 · 32 M1 valF2
3. ari and alf turn away and take their poses: 33 SetFacing 5 0 · 34 SetFacing 6 0 · 35 ActorTechnique 5 zarbido1 · 36 ActorTechnique 6 zalfido1 · 37 Close1 · 38 Close2 · 39 Wait 80
4. The scripted las speaks alone: 40 PlayMusic forest · 41 M2 lasF1 side 1 · 42 M2 lasF1 side 1 · 43 Close2 · 44 Wait 50
5. In the dark the four leave and the leader takes las's place: 45 FadeOut · 46 Wait 60 · 47 RemoveActor 5 · 48 RemoveActor 6 · 49 RemoveActor 7 · 50 RemoveActor 8 · 51 PlaceActor 1 (450, 350) · 52 FadeIn · 53 ActorTechnique 1 lassta1 · 54 Close1 · 55 Close2 · 56 Wait 60
)",
};
}  // namespace

void CampScenePrologue() {
    // The label is a plain string and does not follow the function's name, so a rename has to
    // change both by hand.
    TraceCall("CampScenePrologue");
    // The camp is rebuilt from its saved map state: when the camp is current, save it first so
    // that nothing taken or visited since the last save is lost.
    if (GetMapSetOfArea() == kCampMapSet) SaveCurrentMapSet();
    CurrentScreenX = 0;
    CurrentScreenY = 5;
    // Stands outside the test above, so the camp is built whether or not it was the current map
    // set. When the party comes from another set, the save is skipped and the build is the step
    // that makes the camp present for the scene.
    BuildMapSet(kCampMapSet);
    WriteScene(kCampPrologue);
}

void StoryScene25Prologue() { WriteScene(kScene25); }

void StoryScene05Prologue() {
    // The evening lights the screen entry of line 1 and every later fade-in.
    TimeOfDay = kEveningPhase;
    WriteScene(kScene05);
}

// A side remark that leaves the prologue where it is. The table has no set-up rows, so nobody is
// moved, and its single line is a message with no StoryScene after it. No flag is written here
// either, so this function keeps no record that the remark was made.
void CampSceneTalkSlot5() {
    TraceCall("CampSceneTalkSlot5");
    // The tables for slots 5 and 6 hold the same script row, M2 lasF4 side 1, and differ in their
    // names and headings. They look like duplicates, but merging them would leave one name for two
    // separate remarks.
    WriteScene(kTalkSlot5);
}
// Works as the slot 5 remark does: one message, no set-up, no hand-over. The player may take the
// two remarks in either order or leave them out, as the chain goes on through slot 7 and nothing
// in these functions or tables makes it wait for them.
void CampSceneTalkSlot6() {
    TraceCall("CampSceneTalkSlot6");
    WriteScene(kTalkSlot6);
}
// The talk that takes the player out of free walking. Its table ends in StoryScene 4, and from
// there the scenes run 4, 10, 11, 12, 13, 14 without a pause for the player. Its set-up gives
// slots 5 and 6 new kinds, 18 and 31 in place of the 19 of scene 5, so the two actors with remarks
// are replaced as soon as this talk is set up.
void CampSceneTalkSlot7() {
    TraceCall("CampSceneTalkSlot7");
    WriteScene(kTalkSlot7);
}
void StoryScene04Prologue() { WriteScene(kScene04); }
void StoryScene10Prologue() { WriteScene(kScene10); }
void StoryScene11Prologue() { WriteScene(kScene11); }
void StoryScene12Prologue() { WriteScene(kScene12); }
void StoryScene13Prologue() { WriteScene(kScene13); }

void StoryScene14Prologue() {
    TraceCall("StoryScene14Prologue");
    // Takes effect while the scene is being queued, so the flag already reads 1 when the first
    // message appears, not only after the last one. It is a plain assignment and not a count, so
    // running the scene again leaves the same value.
    StoryFlags[kPrologueEndFlag] = 1;
    WriteScene(kScene14);
}

// Lists the tables by hand, so a new prologue table must be added here as well, or code that walks
// the list will pass it over. The pointers stay valid for the whole run because the tables are
// constants at namespace scope; the caller owns only the vector.
std::vector<const SceneTables*> PrologueSceneTables() {
    // The order is that of play, not of scene number, which is why 25 and 5 stand before 4. The
    // two remarks sit between scene 5 and the slot 7 talk, where the player can reach them. Given
    // to TallyMessagePlacements, each table is parsed and counted by itself, so the equal rows of
    // kTalkSlot5 and kTalkSlot6 add 2 to their placement and are not merged as alternatives of one
    // line.
    return {&kCampPrologue, &kScene25, &kScene05, &kTalkSlot5, &kTalkSlot6, &kTalkSlot7,
            &kScene04,      &kScene10, &kScene11, &kScene12,   &kScene13,   &kScene14};
}

}  // namespace game
