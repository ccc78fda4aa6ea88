// story/report_scenes.cpp: the four quest reports at the camp as data. Each report is one event
// that starts on camp screen (0, 3) when the camp's report rule fires and moves over the closed
// screens of the camp's row 0 with day, evening and night tints and page passages, then comes
// back to (0, 3): report 1 runs its camp scene, scenes 8 and 9; report 2 its camp scene and scene
// 16; report 3 its camp scene and scenes 17, 18 and 19; report 4 its camp scene and scene 15.
// Each scene is its set-up table and its script table (notation in story/scene_rows.h); the
// message texts are content/texts/reports.tsv.
#include "story/report_scenes.h"

#include <array>
#include <string>
#include <string_view>

#include "base/game_error.h"
#include "base/scene_text.h"
#include "media/tint.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"

namespace game {

namespace {

// Starts the report scenes: one entry function per scene hands a constant table to WriteScene, and
// a scene that has a successor ends its script with a StoryScene row carrying the next number.
// Scene 16 is the exception, storing its actors in code and writing its lines one by one, because
// one message is assembled from StoryFlags and another is chosen by them. The functions share
// global state: StoryFlags, TimeOfDay and the actor arrays. A scene relies on the screen its
// predecessor left, so the scenes of one report must run in their chained order.
constexpr int kFlagForestStep = 9;
// Serves as the base index for the four quest flags: BuildReportedQuestsText adds 0 to 3 to it, so
// the order fire, water, wind, earth here must match the order of kQuestPieces. Moving one quest's
// flag elsewhere would break that arithmetic.
constexpr int kFlagFireQuest = 10;    // 10 fire, 11 water, 12 wind, 13 earth
// Equals kFlagFireQuest + 3, the same flag that the piece loop reaches at its last index. Scene
// 16's script also spells the number out in its condition "flag 13 = 5", and StoryScene16Report2
// compares against that exact text, so a new value must be changed in all three places.
constexpr int kFlagEarthQuest = 13;
// Holds a time of day instead of a quest step. CampSceneReport4 writes it once per start of the
// report, overwriting what an earlier start left there.
constexpr int kFlagReportTime = 51;
constexpr int kQuestReported = 5;

// First report, camp screen (0, 3): alf, ari and val talk, a page passage, then the closed
// screens of row 0 by day and into the evening, a second passage, and scene 8 on (1, 0).
constexpr SceneTables kReport1{
    "reports.r1",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 512 | 5 |  |  | 1 |  |
| 4 (companion) | 900 | 0 | -100 |  |  |  |
| 5 | 10 | 10 |  | 18 | 1 |  |
| 6 | 620 | 320 |  | 31 | 1 |  |
| 7 | 400 | 290 |  | 32 | 0 |  |
| 8 | 580 | 270 |  | 30 | 1 |  |
| 9 |  |  |  |  |  | state 0 |
| 10 |  |  |  |  |  | state 0 |
)",
    R"(
1. Talk on camp screen (0, 3) (alf, ari, val): 1 FadeIn · 2 PlayMusic alice · 3 M2 alfF4 · 4 Close2 · 5 M2 ariF3 · 6 M1 valF2 · 7 M2 ariF1 · 8 M1 valF1 · 9 M1 valF2 · 10 M2 ariF3 · 11 M1 valF1 · 12 M2 ariF3 · 13 Close2 · 14 M2 alfF1 · 15 Close2 · 16 M2 ariF1 · 17 M1 valF1 · 18 Close2 · 19 M2 alfF1 · 20 Close2 · 21 M2 ariF1 · 22 Close1 · 23 Close2 · 24 Wait 80
2. First page passage (two pages): 25 PlaySound paper · 26 PageModeOn · 27 Wait 30 · 28 Close1 · 29 M1 page · 30 M1 page · 31 Close1 · 32 PageModeOff · 33 Wait 60 · 34 FadeOut · 35 Wait 60
3. Slots 6 to 8 parked; camp screen (2, 0), time of day 1, shown for 120 frames: 36 PlaceActor 6 (900, 10) · 37 PlaceActor 7 (900, 10) · 38 PlaceActor 8 (900, 10) · 39 Warp (2, 0) 1 · 40 SetTimeOfDay 1 · 41 PlaceActor 5 (0, 0) · 42 PlaceActor 4 (10, 5) · 43 ActorTechnique 5 zarbkamE1 · 44 FadeIn · 45 Wait 120 · 46 FadeOut · 47 Wait 60
4. Camp screen (1, 0) with slots 5 and 7, shown for 120 frames: 48 Warp (1, 0) 1 · 49 PlaceActor 1 (512, 5) · 50 PlaceActor 4 (10, 5) · 51 PlaceActor 5 (580, 360) · 52 SetFacing 5 0 · 53 PlaceActor 7 (710, 380) · 54 ActorTechnique 5 zarbkamE1 · 55 ActorTechnique 7 zarvkam1 · 56 SetFacing 7 1 · 57 FadeIn · 58 Wait 120 · 59 FadeOut · 60 Wait 60
5. Camp screen (0, 0) with slots 5 and 7; after 80 frames slot 5 turns to facing 1 and performs zarbido1: 61 Warp (0, 0) 1 · 62 PlaceActor 1 (400, 5) · 63 PlaceActor 4 (10, 5) · 64 PlaceActor 5 (390, 300) · 65 PlaceActor 7 (510, 290) · 66 ActorTechnique 5 zarbkamE1 · 67 ActorTechnique 7 zarvkam1 · 68 FadeIn · 69 Wait 80 · 70 SetFacing 5 1 · 71 ActorTechnique 5 zarbido1 · 72 Wait 50 · 73 FadeOut · 74 Wait 60
6. Slot 7 parked; camp screen (2, 0) again, time of day 2, with slot 5, shown for 120 frames: 75 PlaceActor 7 (900, 10) · 76 Warp (2, 0) 1 · 77 SetTimeOfDay 2 · 78 PlaceActor 1 (512, 5) · 79 PlaceActor 4 (10, 5) · 80 PlaceActor 5 (0, 0) · 81 ActorTechnique 5 zarbkamE1 · 82 FadeIn · 83 Wait 120
7. Second page passage (four pages), move to camp screen (1, 0) in the dark, on to scene 8: 84 PlaySound paper · 85 PageModeOn · 86 Wait 30 · 87 Close1 · 88 M1 page · 89 M1 page · 90 M1 page · 91 M1 page · 92 Close1 · 93 PageModeOff · 94 Wait 60 · 95 FadeOut · 96 Wait 60 · 97 Warp (1, 0) 1 · 98 StoryScene 8
)",
};

// Scene 8 on camp screen (1, 0): alf and ari with the faces on the other sides, the music box,
// val and ari, a page passage of four; then (2, 0), three pages, and scene 9 on (0, 0).
constexpr SceneTables kScene08{
    "reports.s08",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 512 | 5 |  |  | 1 |  |
| 4 (companion) | 900 | 0 | -100 |  |  |  |
| 5 | 660 | 380 |  | 18 | 1 |  |
| 6 | 520 | 380 |  | 31 | 0 |  |
| 7 | 10 | 10 |  | 32 | 0 |  |
| 9 | 570 | 278 |  | 18 | 0 |  |
| 10 |  |  |  |  |  | state 0 |
)",
    R"(
1. Camp screen (1, 0), time of day 1; slot 9 takes the pose zarbkamOr; alf (window 2, face on side 1) and ari (window 1, face on side 2) talk: 1 SetTimeOfDay 1 · 2 ActorTechnique 9 zarbkamOr · 3 FadeIn · 4 M2 alfF1 side 1 · 5 M1 ariF1 side 2 · 6 Close1 · 7 Close2 · 8 Wait 40 · 9 M2 alfF4 side 1 · 10 M1 ariF2 side 2 · 11 M2 alfF4 side 1 · 12 M1 ariF2 side 2 · 13 M2 alfF4 side 1 · 14 M1 ariF5 side 2 · 15 Close1 · 16 Close2 · 17 Wait 50
2. In the dark, sound open1 and music orgel; slot 9 parked, slot 5 takes the pose zarbkamO1; ari speaks once before the fade-in, then alf and ari talk: 18 FadeOut · 19 Wait 50 · 20 PlaySound open1 · 21 PlayMusic orgel · 22 PlaceActor 9 (900, 10) · 23 ActorTechnique 5 zarbkamO1 · 24 Wait 30 · 25 M1 ariF2 side 2 · 26 FadeIn · 27 M1 ariF2 side 2 · 28 M1 ariF2 side 2 · 29 M2 alfF8 side 1 · 30 M2 alfF8 side 1 · 31 M1 ariF6 side 2 · 32 M2 alfF7 side 1 · 33 M1 ariF5 side 2 · 34 M2 alfF3 side 1 · 35 Close1 · 36 Close2 · 37 Wait 30
3. Slot 5 turns to facing 0, later to facing 1 with the pose zarbkamO2; ari and alf: 38 SetFacing 5 0 · 39 Wait 60 · 40 M1 ariF3 side 2 · 41 Close1 · 42 Close2 · 43 Wait 20 · 44 SetFacing 5 1 · 45 ActorTechnique 5 zarbkamO2 · 46 M1 ariF3 side 2 · 47 M2 alfF8 side 1 · 48 Close1 · 49 Close2 · 50 Wait 40 · 51 FadeOut · 52 Wait 60
4. Slot 6 parked, slots 5 and 7 placed anew; val and ari talk: 53 PlaceActor 6 (900, 10) · 54 PlaceActor 7 (900, 10) · 55 PlaceActor 5 (580, 360) · 56 SetFacing 5 0 · 57 PlaceActor 7 (710, 380) · 58 SetFacing 7 1 · 59 ActorTechnique 5 zarbkamE1 · 60 FadeIn · 61 Wait 40 · 62 M2 valF1 · 63 M1 ariF3 · 64 M2 valF3 · 65 M1 ariF1 · 66 M2 valF1 · 67 M1 ariF1 · 68 M2 valF1 · 69 M2 valF2 · 70 M1 ariF3 · 71 Close1 · 72 Close2 · 73 Wait 80
5. First page passage (four pages; sound inuj1 before the fourth): 74 PlaySound paper · 75 PageModeOn · 76 Wait 30 · 77 Close1 · 78 M1 page · 79 M1 page · 80 M1 page · 81 PlaySound inuj1 · 82 M1 page · 83 Close1 · 84 PageModeOff · 85 Wait 60 · 86 FadeOut · 87 Wait 60
6. Slots 6, 7 and 8 parked, slot 9 back at (570, 278), slot 5 at (710, 350); music alice; ari alone, slot 5 performs zarbido1 for 15 frames: 88 PlaceActor 6 (900, 10) · 89 PlaceActor 7 (900, 10) · 90 PlaceActor 8 (900, 10) · 91 PlaceActor 9 (570, 278) · 92 PlaceActor 5 (710, 350) · 93 SetFacing 5 1 · 94 PlayMusic alice · 95 FadeIn · 96 Wait 40 · 97 M2 ariF3 · 98 Close2 · 99 Wait 40 · 100 M2 ariF2 · 101 Close2 · 102 ActorTechnique 5 zarbido1 · 103 Wait 15 · 104 ActorTechnique 5 zarbkamE1 · 105 M2 ariF2 · 106 Close2 · 107 Wait 40 · 108 M2 ariF2 · 109 M2 ariF3 · 110 Close2 · 111 Wait 40 · 112 M2 ariF3 · 113 Close2 · 114 Wait 40 · 115 FadeOut · 116 Wait 60
7. Camp screen (2, 0) with slots 5 and 8 parked, shown for 100 frames; second page passage (three pages); move to camp screen (0, 0) in the dark, time of day 1, on to scene 9: 117 Warp (2, 0) 1 · 118 PlaceActor 5 (900, 10) · 119 PlaceActor 8 (900, 10) · 120 FadeIn · 121 Wait 100 · 122 PlaySound paper · 123 PageModeOn · 124 Wait 30 · 125 Close1 · 126 M1 page · 127 M1 page · 128 M1 page · 129 Close1 · 130 PageModeOff · 131 Wait 60 · 132 FadeOut · 133 Wait 60 · 134 Warp (0, 0) 1 · 135 SetTimeOfDay 1 · 136 StoryScene 9
)",
};

// Scene 9 on camp screen (0, 0): the talk of the three, then the cast leaves and the party is
// back on camp screen (0, 3), where the event ends.
constexpr SceneTables kScene09{
    "reports.s09",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 500 | 20 |  |  | 1 |  |
| 4 (companion) | 250 | 0 | -100 |  |  |  |
| 5 | 620 | 270 |  | 30 | 1 |  |
| 6 | 680 | 320 |  | 31 | 1 |  |
| 7 | 400 | 290 |  | 32 | 0 |  |
)",
    R"(
1. Talk on camp screen (0, 0) (alf, ari, val, dam), one screen shake: 1 PlayMusic alice · 2 M2 alfF4 · 3 SetFacing 5 0 · 4 M2 ariF1 · 5 M2 alfF5 · 6 SetFacing 5 1 · 7 M1 valF3 · 8 M1 valF3 · 9 M2 ariF3 · 10 ShakeScreen 10 · 11 M2 alfF5 · 12 M1 valF2 · 13 M2 ariF2 · 14 M1 valF2 · 15 M1 valF2 · 16 M2 ariF1 · 17 M2 ariF3 · 18 M2 damF1
2. Slots 5 and 6 turn to facing 0 and perform zarbido1 and zalfido1: 19 SetFacing 5 0 · 20 SetFacing 6 0 · 21 ActorTechnique 5 zarbido1 · 22 ActorTechnique 6 zalfido1 · 23 Close1 · 24 Close2 · 25 Wait 80
3. Back to camp screen (0, 3): 26 FadeOut · 27 Wait 60 · 28 RemoveActor 5 · 29 RemoveActor 6 · 30 RemoveActor 7 · 31 RemoveActor 8 · 32 PlaceActor 1 (580, 330) · 33 Warp (0, 3) 1 · 34 FadeIn · 35 Close1 · 36 Close2 · 37 Wait 60
)",
};

// Second report, camp screen (0, 3), then camp screens (1, 0) twice and (2, 0) with four page
// passages; scene 16 on (0, 0).
constexpr SceneTables kReport2{
    "reports.r2",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 512 | 5 |  |  | 1 |  |
| 4 (companion) | 900 | 0 | -100 |  |  |  |
| 5 | 10 | 10 |  | 18 | 1 |  |
| 6 | 620 | 320 |  | 31 | 1 |  |
| 7 | 400 | 290 |  | 32 | 0 |  |
| 8 | 580 | 270 |  | 30 | 1 |  |
| 9 |  |  |  |  |  | state 0 |
| 10 |  |  |  |  |  | state 0 |
)",
    R"(
1. Talk on camp screen (0, 3) between アリーチェ, ヴァルガス and アルフ: 1 FadeIn · 2 PlayMusic alice · 3 M2 ariF3 · 4 M1 valF2 · 5 M2 alfF4 · 6 M1 valF2 · 7 M1 valF2 · 8 M2 ariF3 · 9 Close1 · 10 Close2 · 11 Wait 80
2. First page passage: 12 PlaySound paper · 13 PageModeOn · 14 Wait 30 · 15 Close1 · 16 M1 page · 17 M1 page · 18 Close1 · 19 PageModeOff · 20 Wait 60
3. Slots 6, 7 and 8 go to the parking spot (900, 10); on camp screen (1, 0) slots 5 (kind 18) and 7 are placed and shown by their techniques: 21 FadeOut · 22 Wait 60 · 23 PlaceActor 6 (900, 10) · 24 PlaceActor 7 (900, 10) · 25 PlaceActor 8 (900, 10) · 26 Warp (1, 0) 1 · 27 SetTimeOfDay 1 · 28 AreaAmbient 1 · 29 PlaceActor 1 (512, 5) · 30 PlaceActor 4 (10, 5) · 31 PlaceActor 5 (580, 360) · 32 SetFacing 5 0 · 33 PlaceActor 7 (710, 380) · 34 ActorTechnique 5 zarbkamE1 · 35 ActorTechnique 7 zalvkam1 · 36 SetFacing 7 1 · 37 FadeIn · 38 Wait 30
4. Talk between ヴァルガス and アリーチェ with both windows' faces on the opposite side, two screen shakes: 39 M1 valF2 side 2 · 40 ShakeScreen 10 · 41 M2 ariF1 side 1 · 42 ShakeScreen 10 · 43 M2 ariF3 side 1 · 44 M1 valF2 side 2 · 45 M2 ariF6 side 1 · 46 M2 ariF1 side 1 · 47 M1 valF2 side 2 · 48 M1 valF1 side 2 · 49 M2 ariF3 side 1 · 50 M1 valF1 side 2 · 51 M2 ariF3 side 1 · 52 M2 ariF1 side 1 · 53 M1 valF2 side 2 · 54 M2 ariF1 side 1 · 55 Close1 · 56 Close2 · 57 Wait 80
5. Second page passage: 58 PlaySound paper · 59 PageModeOn · 60 Wait 30 · 61 Close1 · 62 M1 page · 63 M1 page · 64 M1 page · 65 Close1 · 66 PageModeOff · 67 Wait 60
6. Camp screen (1, 0) entered again; slots 5, 6 and 7 are placed anew and shown by their techniques: 68 FadeOut · 69 Wait 60 · 70 Warp (1, 0) 1 · 71 SetTimeOfDay 1 · 72 AreaAmbient 1 · 73 PlaceActor 1 (512, 5) · 74 PlaceActor 4 (10, 5) · 75 PlaceActor 7 (520, 380) · 76 PlaceActor 5 (710, 380) · 77 PlaceActor 6 (560, 270) · 78 ActorTechnique 5 zarbkamE1 · 79 ActorTechnique 6 zalfkam1 · 80 ActorTechnique 7 zalvkam1 · 81 SetFacing 5 1 · 82 SetFacing 6 0 · 83 SetFacing 7 0 · 84 FadeIn · 85 Wait 30
7. Talk of the three: 86 M2 alfF4 side 1 · 87 Close2 · 88 M2 ariF1 · 89 M2 ariF1 · 90 M1 valF2 · 91 M1 valF1 · 92 M2 ariF3 · 93 M2 ariF1 · 94 M1 valF2 · 95 M1 valF1 · 96 M1 valF2 · 97 M2 ariF1 · 98 M1 valF1 · 99 M2 ariF3 · 100 Close1 · 101 Close2 · 102 Wait 60
8. Camp screen (2, 0), where no scripted actor is shown (slots 5, 6 and 7 keep their coordinates and are set on the new floor, but no technique shows them); third page passage, with a sound before its last page: 103 FadeOut · 104 Wait 60 · 105 Warp (2, 0) 1 · 106 PlaceActor 4 (10, 5) · 107 PlaceActor 5 (0, 0) · 108 PlaceActor 6 (0, 0) · 109 PlaceActor 7 (0, 0) · 110 FadeIn · 111 Wait 80 · 112 PlaySound paper · 113 PageModeOn · 114 Wait 30 · 115 Close1 · 116 M1 page · 117 M1 page · 118 M1 page · 119 M1 page · 120 PlaySound inuj1 · 121 M1 page · 122 Close1 · 123 PageModeOff · 124 Wait 60
9. A fade out and in on the same screen, then a fourth page passage: 125 FadeOut · 126 Wait 60 · 127 FadeIn · 128 Wait 80 · 129 PlaySound paper · 130 PageModeOn · 131 Wait 30 · 132 Close1 · 133 M1 page · 134 M1 page · 135 M1 page · 136 M1 page · 137 Close1 · 138 PageModeOff · 139 Wait 60
10. To camp screen (0, 0) and scene 16: 140 FadeOut · 141 Wait 60 · 142 Warp (0, 0) 1 · 143 StoryScene 16
)",
};

// Scene 16 on camp screen (0, 0). Line 2 is built from pieces by the two reported quests and
// line 10 says one of two things by the earth quest (see StoryScene16Report2).
constexpr SceneTables kScene16{
    "reports.s16",
    "",
    R"(
1. Talk on camp screen (0, 0), ヴァルガス, アリーチェ and アルフ: 1 M1 valF1 · 2 M2 ariF1 text built · 3 SetFacing 5 0 · 4 M2 ariF2 · 5 M2 alfF4 · 6 M2 ariF2 · 7 ShakeScreen 10 · 8 M2 alfF5 · 9 SetFacing 5 1
2. Talk continued; at its end slots 5 and 6 turn to facing 0 and start their techniques: [flag 13 = 5] 10 M1 valF1 text earth · [else] 10 M1 valF1 text other · 11 M2 ariF2 · 12 M1 valF2 · 13 M1 valF2 · 14 M2 ariF3 · 15 SetFacing 5 0 · 16 SetFacing 6 0 · 17 ActorTechnique 5 zarbido1 · 18 ActorTechnique 6 zalfido1
3. The camp-return closing, the cast removed and the party back on camp screen (0, 3): 19 Close1 · 20 Close2 · 21 Wait 80 · 22 FadeOut · 23 Wait 60 · 24 RemoveActor 5 · 25 RemoveActor 6 · 26 RemoveActor 7 · 27 RemoveActor 8 · 28 PlaceActor 1 (580, 330) · 29 Warp (0, 3) 1 · 30 FadeIn · 31 Close1 · 32 Close2 · 33 Wait 60
)",
};

// Third report. Line 5 follows the time of day found when the scene is written: at night the
// talk moves to (3, 0) and into daylight, otherwise it plays on (1, 0) in the light it finds
// and every later line moves up by one.
constexpr SceneTables kReport3{
    "reports.r3",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 500 | 20 |  |  | 1 |  |
| 4 (companion) | 250 | 0 | -100 |  |  |  |
| 5 | 900 | 10 |  | 18 | 1 |  |
| 6 | 620 | 320 |  | 31 | 1 |  |
| 7 | 400 | 290 |  | 32 | 0 |  |
| 8 | 480 | 290 |  | 30 | 1 |  |
| 7 |  |  |  |  |  | state 0 |
| 9 |  |  |  |  |  | state 0 |
)",
    R"(
1. Opening on camp screen (0,3) with the set-up's positions, music, fade to black: 1 PlayMusic alice · 2 Wait 150 · 3 FadeOut · 4 Wait 60
2. ari and alf talk on screen (3,0) by day, or on screen (1,0) in the current time of day; the companion and slot 8 go to (900, 10), slot 6 to (510, 380), slot 5 to (660, 350): [time of day 3] 5 Warp (3, 0) 1 · [else] 5 Warp (1, 0) 1 · [time of day 3] 6 SetTimeOfDay 1 · 7 AreaAmbient 1 · 8 PlaceActor 4 (900, 10) · 9 PlaceActor 8 (900, 10) · 10 PlaceActor 6 (510, 380) · 11 PlaceActor 5 (660, 350) · 12 SetFacing 5 1 · 13 SetFacing 6 0 · 14 ActorTechnique 5 zarbkamE1 · 15 ActorTechnique 6 zalfkam1 · 16 FadeIn · 17 Wait 40 · 18 M1 ariF2 · 19 M2 alfF2 · 20 M1 ariF1 · 21 Close1 · 22 Close2 · 23 FadeOut · 24 Wait 60
3. ari and alf talk again on screen (3,0) by day, slots 5 and 6 on exchanged sides: 25 Warp (3, 0) 1 · 26 SetTimeOfDay 1 · 27 AreaAmbient 1 · 28 PlaceActor 4 (900, 10) · 29 PlaceActor 5 (510, 380) · 30 PlaceActor 6 (660, 360) · 31 SetFacing 5 0 · 32 SetFacing 6 1 · 33 ActorTechnique 5 zarbkamE1 · 34 ActorTechnique 6 zalfkam1 · 35 FadeIn · 36 Wait 80 · 37 SetFacing 5 0 · 38 M1 ariF7 · 39 M1 ariF6 · 40 M2 alfF2 · 41 M1 ariF4 · 42 Close1 · 43 Close2 · 44 FadeOut · 45 Wait 60
4. Night on screen (0,0); slot 6 goes to (900, 10), slot 5 stands at (400, 300), slot 7 becomes active at (850, 300) with zalvido1 and takes zalvkam1 105 frames later; val and ari talk: 46 Warp (0, 0) 1 · 47 SetTimeOfDay 3 · 48 AreaAmbient 1 · 49 PlaceActor 4 (900, 10) · 50 PlaceActor 5 (400, 300) · 51 PlaceActor 6 (900, 10) · 52 PlaceActor 7 (850, 300) · 53 SetFacing 5 1 · 54 SetFacing 7 1 · 55 ActorTechnique 5 zarbkamE1 · 56 FadeIn · 57 Wait 80 · 58 ActorTechnique 7 zalvido1 · 59 Wait 105 · 60 ActorTechnique 7 zalvkam1 · 61 M2 valF1 · 62 SetFacing 5 0 · 63 M2 valF1 · 64 M1 ariF2 · 65 M1 ariF1 · 66 M2 valF1 · 67 M1 ariF3 · 68 M1 ariF2 · 69 M2 valF1 · 70 M2 valF1 · 71 M1 ariF1 · 72 M2 valF2 · 73 M1 ariF3 · 74 Close1 · 75 Close2 · 76 Wait 80
5. First page passage (three pages), then fade to black: 77 PlaySound paper · 78 PageModeOn · 79 Wait 30 · 80 Close1 · 81 M1 page · 82 M1 page · 83 M1 page · 84 Close1 · 85 PageModeOff · 86 Wait 60 · 87 FadeOut · 88 Wait 60
6. Screen (2,0) by day, slots 5 to 8 go to (900, 10), the companion to (10, 5); four messages with ari faces in window 2: 89 Warp (2, 0) 1 · 90 SetTimeOfDay 1 · 91 AreaAmbient 1 · 92 PlaceActor 5 (900, 10) · 93 PlaceActor 6 (900, 10) · 94 PlaceActor 7 (900, 10) · 95 PlaceActor 8 (900, 10) · 96 PlaceActor 4 (10, 5) · 97 FadeIn · 98 Wait 60 · 99 M2 ariF3 · 100 M2 ariF3 · 101 M2 ariF3 · 102 Close2 · 103 Wait 60 · 104 M2 ariF2 · 105 Close2 · 106 Wait 80
7. Second page passage (three pages), then fade to black: 107 PlaySound paper · 108 PageModeOn · 109 Wait 30 · 110 Close1 · 111 M1 page · 112 M1 page · 113 M1 page · 114 Close1 · 115 PageModeOff · 116 Wait 60 · 117 FadeOut · 118 Wait 60
8. Move to screen (1,0) and on to story scene 17: 119 Warp (1, 0) 1 · 120 StoryScene 17
)",
};

// Scene 17: evening on camp screens (1, 0), (0, 0) and (2, 0), five pages in the dark, scene 18.
constexpr SceneTables kScene17{
    "reports.s17",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 500 | 20 |  |  | 1 |  |
| 4 (companion) | 250 | 0 | -100 |  |  |  |
| 5 | 590 | 360 |  | 18 | 0 |  |
| 6 | 700 | 370 |  | 31 | 1 |  |
| 7 | 900 | 10 |  | 32 | 0 | state 0 |
| 9 |  |  |  |  |  | state 0 |
)",
    R"(
1. Evening on camp screen (1,0); slots 5 and 6 take their stances at the set-up's places; alf and ari talk: 1 SetTimeOfDay 2 · 2 AreaAmbient 1 · 3 ActorTechnique 5 zarbkamE1 · 4 ActorTechnique 6 zalfkam1 · 5 FadeIn · 6 Wait 40 · 7 M2 alfF1 · 8 M1 ariF1 · 9 M1 ariF1 · 10 M2 alfF1 · 11 Close1 · 12 Close2 · 13 Wait 60 · 14 FadeOut · 15 Wait 60
2. Screen (0,0); slots 5 and 6 at (450, 290) and (550, 290); alf and ari talk: 16 Warp (0, 0) 1 · 17 PlaceActor 5 (450, 290) · 18 PlaceActor 6 (550, 290) · 19 ActorTechnique 5 zarbkamE1 · 20 ActorTechnique 6 zalfkam1 · 21 FadeIn · 22 Wait 40 · 23 M2 alfF1 · 24 M1 ariF3 · 25 M2 alfF1 · 26 M1 ariF3 · 27 M1 ariF3 · 28 M2 alfF8 · 29 M1 ariF3 · 30 M1 ariF1 · 31 M1 ariF1 · 32 M2 alfF3 · 33 M1 ariF2 · 34 M1 ariF2 · 35 M2 alfF3 · 36 Close1 · 37 Close2 · 38 Wait 60 · 39 FadeOut · 40 Wait 60
3. Screen (2,0) with no FadeIn line; slot 5 goes to x 900, slot 6 to (710, 355); alf and ari talk: 41 Warp (2, 0) 1 · 42 PlaceActor 5 (900, 0) · 43 PlaceActor 6 (710, 355) · 44 ActorTechnique 6 zalfkam1 · 45 Wait 70 · 46 M2 alfF1 · 47 M1 ariF2 · 48 M2 alfF2 · 49 M1 ariF2 · 50 M2 alfF3 · 51 M1 ariF2 · 52 M2 alfF7 · 53 M1 ariF2 · 54 M2 alfF2 · 55 Close1 · 56 Close2 · 57 Wait 80
4. Second talk on screen (2,0); the music changes to se-non and the screen is shaken twice; fade to black: 58 M2 alfF1 · 59 M1 ariF2 · 60 M2 alfF3 · 61 M2 alfF3 · 62 PlayMusic se-non · 63 M2 alfF3 · 64 M1 ariF2 · 65 M1 ariF2 · 66 M1 ariF2 · 67 M1 ariF6 · 68 M1 ariF7 · 69 ShakeScreen 10 · 70 M2 alfF9 · 71 ShakeScreen 10 · 72 M2 alfF9 · 73 M1 ariF7 · 74 M1 ariF6 · 75 Close1 · 76 Close2 · 77 FadeOut · 78 Wait 30
5. Back on screen (1,0); slots 5 and 6 at (580, 380) and (710, 355); ari speaks and slot 5 takes zarbido1; fade to black: 79 Warp (1, 0) 1 · 80 PlaceActor 5 (580, 380) · 81 PlaceActor 6 (710, 355) · 82 ActorTechnique 5 zarbkamE1 · 83 ActorTechnique 6 zalfkam1 · 84 FadeIn · 85 Wait 20 · 86 M1 ariF6 · 87 M1 ariF7 · 88 M1 ariF6 · 89 M1 ariF7 · 90 ActorTechnique 5 zarbido1 · 91 Close1 · 92 Close2 · 93 FadeOut · 94 Wait 30
6. With the field faded out, slot 5 takes zarbkamE1 again, slots 5 and 6 go to (900, 10), one alf message: 95 ActorTechnique 5 zarbkamE1 · 96 PlaceActor 5 (900, 10) · 97 PlaceActor 6 (900, 10) · 98 M2 alfF2 · 99 Close2 · 100 FadeOut · 101 Wait 60
7. Music lastes, the area's ambient loop stopped, page passage (five pages): 102 PlayMusic lastes · 103 AreaAmbient 0 · 104 PlaySound paper · 105 PageModeOn · 106 Wait 30 · 107 Close1 · 108 M1 page · 109 M1 page · 110 M1 page · 111 M1 page · 112 M1 page · 113 Close1 · 114 PageModeOff · 115 Wait 60
8. Screen (1,0) entered again, on to story scene 18: 116 Warp (1, 0) 1 · 117 StoryScene 18
)",
};

// Scene 18: camp screens (1, 0) and (2, 0) by day, (1, 0) in the evening, a page passage, then
// scene 19 on (0, 0).
constexpr SceneTables kScene18{
    "reports.s18",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 500 | 20 |  |  | 1 |  |
| 4 (companion) | 250 | 0 | -100 |  |  |  |
| 5 | 590 | 360 |  | 18 | 0 |  |
| 6 | 700 | 370 |  | 31 | 1 |  |
)",
    R"(
1. Daylight, the area's ambient loop and music on camp screen (1, 0): 1 SetTimeOfDay 1 · 2 AreaAmbient 1 · 3 PlayMusic lastes · 4 ActorTechnique 5 zarbkamE1 · 5 ActorTechnique 6 zalfkam1 · 6 FadeIn · 7 Wait 80
2. Talk between アリーチェ (window 1) and アルフ (window 2): 8 M1 ariF6 · 9 M1 ariF7 · 10 M2 alfF2 · 11 M1 ariF7 · 12 M2 alfF2 · 13 M1 ariF7 · 14 M2 alfF2 · 15 M1 ariF7 · 16 Close1 · 17 Close2 · 18 Wait 60
3. Camp screen (2, 0), where no scripted actor is shown; slots 5 and 6 go to x 900 (depth kept) without being shown, and three pairs of アリーチェ's messages in window 2 follow, each pair closed and followed by a pause; no FadeIn row stands between the warp and line 47: 19 FadeOut · 20 Wait 60 · 21 Warp (2, 0) 1 · 22 PlaceActor 5 (900, 0) · 23 PlaceActor 6 (900, 0) · 24 Wait 70 · 25 M2 ariF3 · 26 M2 ariF7 · 27 Close2 · 28 Wait 60 · 29 M2 ariF3 · 30 M2 ariF7 · 31 Close2 · 32 Wait 60 · 33 M2 ariF3 · 34 M2 ariF7 · 35 Close2 · 36 Wait 60
4. Back to camp screen (1, 0) in the evening (time of day 2); slots 5 and 6 are placed anew and shown by their techniques: 37 Close1 · 38 Close2 · 39 FadeOut · 40 Wait 30 · 41 Warp (1, 0) 1 · 42 SetTimeOfDay 2 · 43 PlaceActor 5 (580, 380) · 44 PlaceActor 6 (710, 355) · 45 ActorTechnique 5 zarbkamE1 · 46 ActorTechnique 6 zalfkam1 · 47 FadeIn · 48 Wait 60
5. Long talk between アルフ (window 2) and アリーチェ (window 1) with one screen shake: 49 M2 alfF2 · 50 M1 ariF7 · 51 M2 alfF2 · 52 M1 ariF7 · 53 M2 alfF2 · 54 M1 ariF7 · 55 M2 alfF2 · 56 M1 ariF6 · 57 M2 alfF2 · 58 M2 alfF2 · 59 M2 alfF2 · 60 ShakeScreen 10 · 61 M1 ariF6 · 62 M1 ariF6 · 63 M1 ariF6 · 64 M2 alfF2 · 65 M1 ariF7 · 66 M2 alfF2 · 67 M1 ariF7 · 68 M2 alfF2 · 69 M2 alfF1 · 70 M1 ariF1 · 71 Close1 · 72 Close2 · 73 Wait 60
6. Page passage: 74 PlaySound paper · 75 PageModeOn · 76 Wait 30 · 77 Close1 · 78 M1 page · 79 M1 page · 80 M1 page · 81 Close1 · 82 PageModeOff · 83 Wait 60
7. To camp screen (0, 0) and scene 19: 84 Warp (0, 0) 1 · 85 StoryScene 19
)",
};

// Scene 19 on camp screen (0, 0): the last talk of the third report and the return to (0, 3).
constexpr SceneTables kScene19{
    "reports.s19",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 500 | 20 |  |  | 1 |  |
| 4 (companion) | 250 | 0 | -100 |  |  |  |
| 5 | 620 | 270 |  | 30 | 1 |  |
| 6 | 680 | 320 |  | 31 | 1 |  |
| 7 | 400 | 290 |  | 32 | 0 |  |
)",
    R"(
1. Day on camp screen (0, 0), the ambient loop on: 1 SetTimeOfDay 1 · 2 AreaAmbient 1 · 3 FadeIn
2. val, ari and alf talk: 4 M1 valF1 · 5 M2 ariF3 · 6 M2 ariF1 · 7 M1 valF1 · 8 M2 ariF2 · 9 M1 valF2 · 10 M2 ariF6 · 11 M1 valF2 · 12 M2 ariF1 · 13 M1 valF2 · 14 M2 ariF1 · 15 M2 alfF1 · 16 SetFacing 5 0 · 17 M2 ariF3 · 18 SetFacing 5 1 · 19 M2 ariF3
3. Slots 5 and 6 turn away and start walking: 20 SetFacing 5 0 · 21 SetFacing 6 0 · 22 ActorTechnique 5 zarbido1 · 23 ActorTechnique 6 zalfido1
4. The cast leaves and the party is back on camp screen (0, 3): 24 Close1 · 25 Close2 · 26 Wait 80 · 27 FadeOut · 28 Wait 60 · 29 RemoveActor 5 · 30 RemoveActor 6 · 31 RemoveActor 7 · 32 RemoveActor 8 · 33 PlaceActor 1 (580, 330) · 34 Warp (0, 3) 1 · 35 FadeIn · 36 Close1 · 37 Close2 · 38 Wait 60
)",
};

// Fourth report, camp screen (0, 3), then (0, 0) at night, (1, 0) by day, (2, 0) and (1, 0) in
// the evening; scene 15. The time of day found is kept in flag 51 first (CampSceneReport4).
constexpr SceneTables kReport4{
    "reports.r4",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 500 | 20 |  |  | 1 |  |
| 4 (companion) | 250 | 0 | -100 |  |  |  |
| 5 | 480 | 290 |  | 30 | 1 |  |
| 6 | 620 | 320 |  | 31 | 1 |  |
| 8 | 900 | 10 |  | 18 | 1 |  |
| 7 |  |  |  |  |  | state 0 |
| 9 |  |  |  |  |  | state 0 |
)",
    R"(
1. On camp screen (0, 3), the unarmed アリーチェ, parked in slot 8, and アルフ take their stances; ari and alf talk, and the armed アリーチェ in slot 5 takes facing 0 after ari's first two messages and facing 1 again at the end: 1 PlayMusic forest · 2 Wait 150 · 3 ActorTechnique 8 zarbkamE1 · 4 ActorTechnique 6 zalfkam1 · 5 M1 ariF2 · 6 M1 ariF2 · 7 SetFacing 5 0 · 8 M2 alfF2 · 9 M1 ariF2 · 10 M2 alfF2 · 11 M2 alfF1 · 12 M1 ariF1 · 13 M2 alfF1 · 14 SetFacing 5 1 · 15 Close1 · 16 Close2
2. Fade cut to camp screen (0, 0) at night, the companion is parked, the unarmed アリーチェ and アルフ are placed and shown with their stances: 17 FadeOut · 18 Wait 60 · 19 Warp (0, 0) 1 · 20 SetTimeOfDay 3 · 21 AreaAmbient 1 · 22 PlaceActor 4 (900, 10) · 23 PlaceActor 8 (450, 300) · 24 PlaceActor 6 (530, 330) · 25 SetFacing 8 1 · 26 SetFacing 6 1 · 27 ActorTechnique 8 zarbkamE1 · 28 ActorTechnique 6 zalfkam1 · 29 FadeIn · 30 Wait 80 · 31 SetFacing 8 0
3. Night talk of ari and alf: 32 M1 ariF6 · 33 M2 alfF2 · 34 M1 ariF2 · 35 M1 ariF6 · 36 M2 alfF2 · 37 M2 alfF2 · 38 M1 ariF6 · 39 Close1 · 40 Close2
4. Page passage of two pages: 41 Wait 80 · 42 PlaySound paper · 43 PageModeOn · 44 Wait 30 · 45 Close1 · 46 M1 page · 47 M1 page · 48 Close1 · 49 PageModeOff · 50 Wait 60
5. Fade cut to camp screen (1, 0) by day, with new music; the companion and slot 5 are parked, the unarmed アリーチェ and アルフ placed and shown: 51 FadeOut · 52 Wait 60 · 53 Warp (1, 0) 1 · 54 SetTimeOfDay 1 · 55 AreaAmbient 1 · 56 PlayMusic lastes · 57 PlaceActor 4 (900, 10) · 58 PlaceActor 5 (900, 10) · 59 PlaceActor 8 (700, 350) · 60 PlaceActor 6 (500, 375) · 61 SetFacing 8 1 · 62 SetFacing 6 0 · 63 ActorTechnique 8 zarbkamE1 · 64 ActorTechnique 6 zalfkam1 · 65 FadeIn · 66 Wait 40
6. Day talk, both faces on the other side of their windows: 67 M1 ariF1 side 2 · 68 M2 alfF1 side 1 · 69 M1 ariF6 side 2 · 70 M2 alfF1 side 1 · 71 M2 alfF1 side 1 · 72 M1 ariF1 side 2 · 73 M2 alfF1 side 1 · 74 M1 ariF3 side 2 · 75 Close1 · 76 Close2
7. Fade cut to camp screen (2, 0), shown for 120 frames with slots 6, 7 and 8 parked at (900, 10) and the companion at (10, 5): 77 Wait 60 · 78 FadeOut · 79 Wait 60 · 80 Warp (2, 0) 1 · 81 PlaceActor 6 (900, 10) · 82 PlaceActor 7 (900, 10) · 83 PlaceActor 8 (900, 10) · 84 PlaceActor 4 (10, 5) · 85 FadeIn · 86 Wait 120 · 87 FadeOut · 88 Wait 60
8. Back to camp screen (1, 0) in the evening, the unarmed アリーチェ and アルフ placed and shown: 89 SetTimeOfDay 2 · 90 Warp (1, 0) 1 · 91 PlaceActor 8 (550, 380) · 92 PlaceActor 6 (650, 380) · 93 ActorTechnique 8 zarbkamE1 · 94 ActorTechnique 6 zalfkam1 · 95 SetFacing 8 0 · 96 SetFacing 6 1 · 97 FadeIn
9. Evening talk; the ambient loop stops before the windows close: 98 M2 alfF1 · 99 M1 ariF1 · 100 M2 alfF2 · 101 M1 ariF6 · 102 M2 alfF1 · 103 M1 ariF6 · 104 M2 alfF1 · 105 M1 ariF1 · 106 AreaAmbient 0 · 107 Close1 · 108 Close2
10. Page passage of three pages: 109 Wait 60 · 110 PlaySound paper · 111 PageModeOn · 112 Wait 30 · 113 Close1 · 114 M1 page · 115 M1 page · 116 M1 page · 117 Close1 · 118 PageModeOff · 119 Wait 60
11. Hand-over to scene 15: 120 FadeOut · 121 Wait 60 · 122 StoryScene 15
)",
};

// Scene 15: camp screens (1, 0), (2, 0), (1, 0) in the evening with three page passages, (0, 0)
// by day, then the party back on (0, 3) at (600, 320).
constexpr SceneTables kScene15{
    "reports.s15",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 500 | 20 |  |  | 1 |  |
| 4 (companion) | 250 | 0 | -100 |  |  |  |
| 5 | 900 | 10 |  | 30 | 1 |  |
| 6 | 700 | 360 |  | 31 | 1 |  |
| 8 | 500 | 375 |  | 18 | 0 |  |
| 7 |  |  |  |  |  | state 0 |
| 9 |  |  |  |  |  | state 0 |
)",
    R"(
1. Day on camp screen (1, 0), the companion and the armed アリーチェ are parked, the unarmed アリーチェ takes a stance (アルフ keeps the stance that the set-up gave it), and the picture comes back: 1 SetTimeOfDay 1 · 2 AreaAmbient 1 · 3 PlayMusic lastes · 4 PlaceActor 4 (900, 10) · 5 PlaceActor 5 (900, 10) · 6 ActorTechnique 8 zarbkamE1 · 7 FadeIn · 8 Wait 40
2. Day talk of alf and ari: 9 M2 alfF2 · 10 M1 ariF6 · 11 M2 alfF2 · 12 M1 ariF1 · 13 M2 alfF1 · 14 M1 ariF1 · 15 M2 alfF1 · 16 M2 alfF1 · 17 M1 ariF1 · 18 M2 alfF2 · 19 M1 ariF6 · 20 M1 ariF6 · 21 M2 alfF1 · 22 M1 ariF1 · 23 M2 alfF4 · 24 Close1 · 25 Close2
3. Fade cut to camp screen (2, 0), shown for 120 frames with slots 6, 7 and 8 parked at (900, 10) and the companion at (10, 5): 26 Wait 60 · 27 FadeOut · 28 Wait 60 · 29 Warp (2, 0) 1 · 30 PlaceActor 6 (900, 10) · 31 PlaceActor 7 (900, 10) · 32 PlaceActor 8 (900, 10) · 33 PlaceActor 4 (10, 5) · 34 FadeIn · 35 Wait 120 · 36 FadeOut · 37 Wait 60
4. Back to camp screen (1, 0) in the evening, the unarmed アリーチェ and アルフ placed and shown with their stances: 38 SetTimeOfDay 2 · 39 Warp (1, 0) 1 · 40 PlaceActor 8 (550, 380) · 41 PlaceActor 6 (700, 380) · 42 ActorTechnique 8 zarbkamE1 · 43 ActorTechnique 6 zalfkam1 · 44 SetFacing 8 0 · 45 SetFacing 6 1 · 46 FadeIn
5. Evening talk; the music changes to se-non and then to overture between messages, and the ambient loop stops: 47 M2 alfF1 · 48 M1 ariF1 · 49 M2 alfF2 · 50 PlayMusic se-non · 51 M1 ariF2 · 52 PlayMusic overture · 53 M2 alfF2 · 54 AreaAmbient 0 · 55 M1 ariF2 · 56 M1 ariF2 · 57 M1 ariF7 · 58 Close1 · 59 Close2
6. Page passage of two pages over the evening screen: 60 Wait 60 · 61 PlaySound paper · 62 PageModeOn · 63 Wait 30 · 64 Close1 · 65 M1 page · 66 M1 page · 67 Close1 · 68 PageModeOff · 69 Wait 60
7. The picture fades to black; page passage of two pages: 70 FadeOut · 71 Wait 60 · 72 PlaySound paper · 73 PageModeOn · 74 Wait 30 · 75 Close1 · 76 M1 page · 77 M1 page · 78 Close1 · 79 PageModeOff · 80 Wait 90
8. Page passage of four pages, still over black: 81 PlaySound paper · 82 PageModeOn · 83 Wait 30 · 84 Close1 · 85 M1 page · 86 M1 page · 87 M1 page · 88 M1 page · 89 Close1 · 90 PageModeOff · 91 Wait 120
9. To camp screen (0, 0) by day, the unarmed アリーチェ and アルフ placed and shown; after the fade-in アルフ walks for 45 frames and takes the stance again: 92 Warp (0, 0) 1 · 93 SetTimeOfDay 1 · 94 AreaAmbient 1 · 95 PlaceActor 6 (100, 300) · 96 PlaceActor 8 (520, 280) · 97 SetFacing 8 1 · 98 SetFacing 6 0 · 99 ActorTechnique 8 zarbkamE1 · 100 ActorTechnique 6 zalfkam1 · 101 FadeIn · 102 Wait 30 · 103 ActorTechnique 6 zalfido1 · 104 Wait 45 · 105 ActorTechnique 6 zalfkam1
10. Last talk, both faces on the other side of their windows: 106 M2 alfF5 side 1 · 107 M2 alfF2 side 1 · 108 M1 ariF6 side 2 · 109 M1 ariF6 side 2 · 110 M1 ariF7 side 2 · 111 M1 ariF6 side 2 · 112 M2 alfF2 side 1 · 113 M1 ariF2 side 2 · 114 Close1
11. The unarmed アリーチェ turns and starts walking, the screen shakes, alf speaks three times while アルフ turns between the messages, then アルフ starts walking: 115 SetFacing 8 0 · 116 ActorTechnique 8 zarbido1 · 117 ShakeScreen 10 · 118 M2 alfF5 side 1 · 119 SetFacing 6 1 · 120 M2 alfF5 side 1 · 121 SetFacing 6 0 · 122 M2 alfF5 side 1 · 123 ActorTechnique 6 zalfido1 · 124 Close2 · 125 Wait 60
12. Fade cut back to camp screen (0, 3), with the leader and the companion placed: 126 FadeOut · 127 Wait 60 · 128 Warp (0, 3) 1 · 129 PlaceActor 1 (600, 320) · 130 PlaceActor 4 (610, 325) · 131 FadeIn
)",
};

// Scene 16's line 2: the opening, the pieces of the reported quests in flag order with the
// separator between the first two, and the closing. The list has room for two pieces, as two
// quests stand reported when the second report plays; a third or fourth reported quest (an
// edited save) is left out rather than written past the list.
std::string BuildReportedQuestsText() {
    // The index into this list is also the offset from kFlagFireQuest, so entry 0 belongs to flag
    // 10 and entry 3 to flag 13. The views are fixed at compile time; picking one copies no
    // characters, and the text is copied when it is appended to the result.
    constexpr std::array<std::string_view, 4> kQuestPieces = {
        base::SceneText<"reports.s16.piece.fire">(),
        base::SceneText<"reports.s16.piece.water">(),
        base::SceneText<"reports.s16.piece.wind">(),
        base::SceneText<"reports.s16.piece.earth">(),
    };
    // Both entries start as default views of length zero. They are appended below whether or not
    // they were filled, so an unfilled entry adds no characters and needs no test of its own.
    std::array<std::string_view, 2> pieces{};
    // Doubles as the next free index in pieces and as the number of reported quests met so far,
    // which is why it has to be compared with the list's size before it is used as an index.
    size_t count = 0;
    // Walks the quests in flag order, which fixes the order in the sentence: the order in which
    // the player finished or reported them has no influence.
    for (size_t quest = 0; quest < kQuestPieces.size(); ++quest) {
        // With flags 10 to 13 holding 5, 2, 5, 0, offsets 0 and 2 pass this test, so the fire
        // piece lands in pieces[0] and the wind piece in pieces[1]. Water and earth are skipped
        // without using up an entry.
        if (StoryFlags[kFlagFireQuest + quest] != kQuestReported) continue;
        // The bound keeps the write inside the two entries. With all four quests at 5, fire and
        // water are stored while count is 0 and 1; wind and earth arrive with count at 2 and 3 and
        // are passed over.
        if (count < pieces.size()) pieces[count] = kQuestPieces[quest];
        // Counts a passed-over quest as well. Once count has reached 2 it does not come down
        // again, so later quests cannot replace the two pieces already stored.
        ++count;
    }
    // The same three characters are put in front of the looked-up messages in StoryScene16Report2.
    // The built line has to carry them itself because it bypasses that branch; keep the two places
    // alike.
    std::string text = "998";
    text += base::SceneText<"reports.s16.002.open">();
    // Goes in ahead of the separator, so the lower-numbered quest flag is named first. In the
    // example of fire and wind the order is open, fire, and, wind, close.
    text += pieces[0];
    // Is appended without looking at count, since the sentence is laid out for two pieces. A
    // change that allows one piece or three would have to make the separators depend on count.
    text += base::SceneText<"reports.s16.002.and">();
    text += pieces[1];
    text += base::SceneText<"reports.s16.002.close">();
    return text;
}

// Gives one scripted slot its place, kind and facing, the job that the set-up rows do for the
// other scenes. The slot must be a valid index of ActorX, ActorY and Actors, as no range check is
// made and a negative number would turn into a huge index. ActorZ is not touched, so the slot
// keeps the height it had.
void StoreActor(int slot, float x, float y, int kind, int facing) {
    const auto s = static_cast<size_t>(slot);
    // The coordinates go in before SetupScriptedActor is called, so that call runs with the slot's
    // new place already in the arrays and not with the one left over from the previous scene.
    ActorX[s] = x;
    ActorY[s] = y;
    SetupScriptedActor(slot, kind);
    // Comes after the set-up call so that the facing passed in is the value that stands at the
    // end, whatever SetupScriptedActor may store in the slot.
    Actors[s].facing = facing;
}

}  // namespace

void CampSceneReport1() {
    TraceCall("CampSceneReport1");
    WriteScene(kReport1);
}

void StoryScene08Report1() {
    TraceCall("StoryScene08Report1");
    WriteScene(kScene08);
}

// Ends the first report, so its script has no StoryScene row. Instead it removes slots 5 to 8 and
// sets the leader to (580, 330) while the picture is dark, then warps to (0, 3) and fades in.
// Scenes 16 and 19 finish with the same sequence, so a change to the closing belongs in all three
// tables.
void StoryScene09Report1() {
    TraceCall("StoryScene09Report1");
    WriteScene(kScene09);
}

// The script leads to scene 16 through its rows 142 and 143, the warp to (0, 0) and the StoryScene
// row. The flags of the reported quests are not consulted here; they are read when
// StoryScene16Report2 runs, so their values at that moment decide the wording.
void CampSceneReport2() {
    TraceCall("CampSceneReport2");
    WriteScene(kReport2);
}

// Does by hand what WriteScene does for the other scenes of the reports: it stores the actors,
// walks the script rows, and closes the script with EndSceneScript. The positions, kinds and
// facings are the same as in the set-up tables of scenes 9 and 19, which also play on camp screen
// (0, 0). If the cast's places on that screen change, these calls have to follow the two tables.
void StoryScene16Report2() {
    TraceCall("StoryScene16Report2");
    // Slot 1 is the leader and slot 4 the companion, as in the set-up tables. They are written
    // directly and not through StoreActor because they are given no kind here, and StoreActor
    // would run SetupScriptedActor on them.
    ActorX[1] = 500;
    ActorY[1] = 20;
    ActorX[4] = 250;
    ActorY[4] = 0;
    // The companion is the one actor of this scene that gets a height. StoreActor has no parameter
    // for it, another reason for the direct writes.
    ActorZ[4] = -100;
    Actors[1].facing = 1;
    StoreActor(5, 620, 270, 30, 1);
    StoreActor(6, 680, 320, 31, 1);
    StoreActor(7, 400, 290, 32, 0);
    // Is indexed by slot number, which is why it has 11 entries for slots 0 to 10 and why the low
    // ones stay 0. The three values set below repeat the kinds given to StoreActor above; the two
    // sets must agree, since this one is what EndSceneScript is told about the cast.
    std::array<int, 11> kinds{};
    kinds[5] = 30;
    kinds[6] = 31;
    kinds[7] = 32;

    // The rows of the table, with line 2's text built and line 10 chosen by the earth quest.
    const bool earth = StoryFlags[kFlagEarthQuest] == kQuestReported;
    // Remembers the result of the latest flag condition for an else row to invert. Starting at
    // true means that an else with no condition before it would be dropped instead of played.
    bool previous = true;
    int counter = 0;
    // Rows are taken in table order, and both the else handling and the numbering depend on that:
    // an else row must come after its condition, and a written line gets the next number whatever
    // its place in the table.
    for (const SceneRow& row : ParseSceneScript(kScene16)) {
        bool holds = true;
        if (row.condition == "else") {
            holds = !previous;
        } else if (row.condition == "flag 13 = 5") {
            // The comparison was made once before the loop, so the condition text serves purely as
            // a label for that result. Another flag number or value in the table would not be
            // evaluated; it needs a branch of its own here.
            holds = earth;
            previous = holds;
        } else if (!row.condition.empty()) {
            // This loop knows two conditions. One that WriteScene's tables may use, such as "time
            // of day 3" in the third report, stops the scene here instead of being played or
            // dropped silently. Lines set before the throw stay set, and EndSceneScript is not
            // reached.
            throw base::GameError("scene reports.s16: unexpected condition " + row.condition);
        }
        // Leaves before the counter moves, so a skipped row uses up no line number and the rows
        // after it close the gap.
        if (!holds) continue;
        std::string text;
        if (row.line == 2) {
            text = BuildReportedQuestsText();
        } else if (!row.textKey.empty()) {
            text = "998" + base::FindSceneText(row.textKey).value_or("");
        }
        // Is raised before the line is stored, so numbering begins at 1. Rows without a message,
        // such as Wait or FadeOut, are counted in the same way and pass an empty text.
        counter += 1;
        ScriptSetLine(counter, row.command, row.c, row.name, row.a, row.b, text);
    }
    // Must follow the loop, because counter is now the number of the last line written: 33 for
    // this scene with either outcome of the earth quest. Passing the table's row count instead
    // would be one too many.
    EndSceneScript(kScene16.key, counter, kinds);
}

void CampSceneReport3() {
    TraceCall("CampSceneReport3");
    WriteScene(kReport3);
}

void StoryScene17Report3() {
    TraceCall("StoryScene17Report3");
    WriteScene(kScene17);
}

void StoryScene18Report3() {
    TraceCall("StoryScene18Report3");
    WriteScene(kScene18);
}

// Closes the third report. Its first lines restore daylight after scene 18's evening, and nothing
// later in the script changes it, so the party returns to camp screen (0, 3) at time of day 1 even
// if the report was started at night.
void StoryScene19Report3() {
    TraceCall("StoryScene19Report3");
    WriteScene(kScene19);
}

// Unlike the other three opening functions, this one changes a story flag. The report's script
// sets the time of day to 3, 1 and 2 in turn and scene 15 ends on 1, so the value found at the
// start would be lost if it were not copied first. Starting at night, for instance, puts 3 into
// flag 51.
void CampSceneReport4() {
    TraceCall("CampSceneReport4");
    // The time of day found when the report starts, before anything else is stored.
    StoryFlags[kFlagReportTime] = TimeOfDay;
    // Runs after the flag is stored, so the copy is unaffected by anything the set-up or the
    // script does to the time of day. The script's last row hands over to scene 15 on the screen
    // (1, 0) it last warped to.
    WriteScene(kReport4);
}

// Ends the fourth report and moves flag 9 to 2 as soon as the scene is written, not when its last
// line has played. The assignment comes after WriteScene, so an exception thrown there would leave
// the flag as it was. The script brings the leader back at (600, 320) with the companion beside
// it, where the other reports use (580, 330) for the leader.
void StoryScene15Report4() {
    TraceCall("StoryScene15Report4");
    WriteScene(kScene15);
    // Set whatever it held, before line 1 plays.
    StoryFlags[kFlagForestStep] = 2;
}

// Lists the tables in playing order, so scene 15 stands last, after the report that leads to it,
// and not before scene 16. The pointers refer to constants with static storage: they stay valid
// for the whole run, and the caller must not delete them. The list is kept by hand, so a new scene
// table has to be added here as well as given an entry function.
std::vector<const SceneTables*> ReportSceneTables() {
    return {&kReport1, &kScene08, &kScene09, &kReport2, &kScene16, &kReport3,
            &kScene17, &kScene18, &kScene19, &kReport4, &kScene15};
}

}  // namespace game
