// story/hall_report_scenes.cpp: the dark-hall report at the camp as data. The camp scene talks
// with パミーナ and reads a page, then the party is moved to camp screen (1, 0) in the evening;
// scene 6 shows ari there and moves to (0, 0) in the morning; scene 7 lets day, evening and night
// pass and goes under the black picture to (1, 0); scene 3 is ari's monologue through the night
// into the next day; scene 2 ends the event on (0, 3) to the music box. The message texts are
// content/texts/story_camp.tsv.
#include "story/hall_report_scenes.h"

#include "script/event_script.h"
#include "shell/call_trace.h"
#include "story/camp_story_scenes.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"

namespace game {

namespace {

constexpr int kFlagChapter = 3;
constexpr int kFlagForestStep = 9;

// Camp screen (0, 3): パミーナ (the camp's slot 5) and the leader's answer (none for leader 8,
// whose lines then move up by one), a page, then camp screen (1, 0) and scene 6.
constexpr SceneTables kCampHallReport{
    "hall.camp",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 650 | 290 | | | | |
| 4 (companion) | 980 | 320 | | | | |
| 7 | | | | | | state 0 |
| 8 | | | | | | state 0 |
| 9 | | | | | | state 0 |
)",
    R"(
1. パミーナ and the leader: 1 PlayMusic overture · 2 FadeIn · 3 Wait 20 · 4 SetFacing 6 0 · 5 M2 pamF1 side 1 · [leader 1] 6 M1 tiaF1 side 2 text tia · [leader 2] 6 M1 morF1 side 2 text mor · [leader 3] 6 M1 croF1 side 2 text cro · [leader 4] 6 M1 livF2 side 2 text liv · [leader 5] 6 M1 rilF3 side 2 text ril · [leader 6] 6 M1 resF1 side 2 text res · [leader 7] 6 M1 oliF2 side 2 text oli
2. The report, one page: 7 Close1 1 · 8 Close2 1 · 9 Wait 60 · 10 FadeOut · 11 Wait 40 · 12 PlaySound paper · 13 PageModeOn · 14 M1 page · 15 Close1 1 · 16 PageModeOff · 17 Wait 50
3. In the dark to camp screen (1, 0), evening: 18 FadeOut · 19 Wait 50 · 20 RemoveActor 5 · 21 RemoveActor 6 · 22 RemoveActor 7 · 23 RemoveActor 8 · 24 RemoveActor 9 · 25 Warp (1, 0) 1 · 26 PlayMusic overture · 27 SetTimeOfDay 2 · 28 AreaAmbient 0 · 29 StoryScene 6
)",
};

// Scene 6 on camp screen (1, 0): ari without her weapon, a page of two, then (0, 0) in the
// morning and scene 7.
constexpr SceneTables kScene06{
    "hall.s06",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 512 | 10 | 0 | | | |
| 4 (companion) | 910 | 10 | | | | |
| 5 | 625 | 290 | | 18 | 1 | |
)",
    R"(
1. ari alone in the evening: 1 ActorTechnique 5 zarbkamE2 · 2 FadeIn · 3 Wait 120 · 4 M2 ariF7 · 5 M2 ariF7 · 6 M2 ariF7 · 7 M2 ariF7 · 8 M2 ariF7 · 9 Close2 1 · 10 Wait 60 · 11 M2 ariF7 · 12 Close2 1 · 13 Wait 90
2. Two pages: 14 PlaySound paper · 15 PageModeOn · 16 M1 page · 17 M1 page · 18 Close1 1 · 19 PageModeOff · 20 Wait 60
3. In the dark to camp screen (0, 0), morning: 21 FadeOut · 22 Wait 100 · 23 Warp (0, 0) 1 · 24 PlayMusic overture · 25 SetTimeOfDay 4 · 26 AreaAmbient 1 · 27 ActorTechnique 5 zarbkam1 · 28 StoryScene 7
)",
};

// Scene 7 on camp screen (0, 0): ari armed; day, evening and night pass; a page; then under the
// black picture to (1, 0) and scene 3.
constexpr SceneTables kScene07{
    "hall.s07",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 620 | 20 | | | | |
| 4 (companion) | 920 | 10 | | | | |
| 5 | 620 | 290 | | 30 | 0 | |
)",
    R"(
1. Day, evening and night go by: 1 FadeIn · 2 Wait 200 · 3 FadeOut · 4 Wait 50 · 5 SetTimeOfDay 1 · 6 FadeIn · 7 Wait 200 · 8 FadeOut · 9 Wait 50 · 10 SetTimeOfDay 2 · 11 FadeIn · 12 Wait 200 · 13 FadeOut · 14 Wait 50 · 15 SetTimeOfDay 3 · 16 AreaAmbient 1 · 17 FadeIn · 18 Wait 150
2. ari at night: 19 M2 ariF7 side 1 · 20 M2 ariF7 side 1 · 21 Close2 1 · 22 Wait 30
3. One page: 23 PlaySound paper · 24 PageModeOn · 25 M1 page · 26 Close1 1 · 27 PageModeOff · 28 Wait 60
4. Under the picture to camp screen (1, 0) and scene 3: 29 ShowPicture epb1 · 30 Warp (1, 0) 1 · 31 StoryScene 3
)",
};

// Scene 3 on camp screen (1, 0), at night under scene 7's picture: ari's monologue, the picture
// ends in the evening light, alf leaves, daylight, a page of four; then (0, 3) and scene 2.
constexpr SceneTables kScene03{
    "hall.s03",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 512 | 10 | | | | |
| 4 (companion) | 910 | 10 | | | | |
| 5 | 660 | 380 | | 18 | 1 | |
| 6 | 520 | 380 | | 31 | 0 | |
)",
    R"(
1. Under the picture the ambient loop stops, slot 5 takes a stance: 1 AreaAmbient 0 · 2 Wait 60 · 3 FadeOut · 4 Wait 80 · 5 ActorTechnique 5 zarbkamE1
2. ari speaks; a shake, the music box: 6 M2 ariF7 side 1 · 7 M2 ariF7 side 1 · 8 M2 ariF7 side 1 · 9 M2 ariF7 side 1 · 10 M2 ariF7 side 1 · 11 Close2 · 12 Wait 40 · 13 ShakeScreen 10 · 14 M2 ariF7 side 1 · 15 PlayMusic se-non · 16 Close2 · 17 Wait 40 · 18 PlaySound open1 · 19 PlayMusic orgel · 20 M2 ariF7 side 1 · 21 Close2 · 22 Wait 40 · 23 M2 ariF7 side 1 · 24 Close2
3. The picture ends in the evening light: 25 EndPicture · 26 SetTimeOfDay 2 · 27 FadeIn · 28 ActorTechnique 5 zarbkamO1 · 29 Wait 120
4. Fade cut, alf is gone, daylight: 30 FadeOut · 31 Wait 60 · 32 RemoveActor 6 · 33 SetTimeOfDay 1 · 34 FadeIn · 35 Wait 50
5. ari speaks again: 36 M2 ariF7 side 1 · 37 ShakeScreen 8 · 38 M2 ariF7 side 1 · 39 ActorTechnique 5 zarbkamO2 · 40 M2 ariF7 side 1 · 41 M2 ariF7 side 1 · 42 Close2 · 43 Wait 50 · 44 M2 ariF7 side 1 · 45 Close2 · 46 Wait 20 · 47 ActorTechnique 5 zarbkamE3 · 48 Wait 60 · 49 M2 ariF7 side 1 · 50 M2 ariF7 side 1 · 51 M2 ariF7 side 1 · 52 M2 ariF7 side 1 · 53 Close2 · 54 Wait 90
6. Page passage of four pages: 55 PlaySound paper · 56 PageModeOn · 57 Wait 30 · 58 Close1 · 59 M1 page · 60 M1 page · 61 M1 page · 62 M1 page · 63 Close1 · 64 PageModeOff
7. Hand-over to camp screen (0, 3) in daylight, on to scene 2: 65 Wait 60 · 66 FadeOut · 67 Wait 90 · 68 Warp (0, 3) 1 · 69 EndPicture · 70 SetTimeOfDay 1 · 71 FadeIn · 72 StoryScene 2
)",
};

// Scene 2 on camp screen (0, 3): the camp's people are taken away, ari, パミーナ and las stand
// there to the music box; the leader ends at (450, 350) beside las.
constexpr SceneTables kScene02{
    "hall.s02",
    R"(
| slot | x | y | z | kind | facing | other |
| 5 | | | | | | state 0 |
| 6 | | | | | | state 0 |
| 7 | | | | | | state 0 |
| 8 | | | | | | state 0 |
| 9 | | | | | | state 0 |
| 10 | | | | | | state 0 |
| 1 (leader) | 500 | 20 | | | 1 | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 7 | 620 | 270 | | 30 | 0 | |
| 5 | 400 | 290 | | 29 | 1 | |
| 6 | 450 | 350 | | 28 | 1 | |
)",
    R"(
1. The music box, ari: 1 PlayMusic orgel · 2 FadeIn · 3 M2 ariF7 · 4 M2 ariF7 · 5 Close2 · 6 ActorTechnique 7 zarbido1 · 7 Wait 80
2. パミーナ and las: 8 M2 pamF1 side 1 · 9 M1 lasF5 · 10 M2 pamF1 side 1 · 11 Close1 · 12 Close2 · 13 Wait 60
3. las and パミーナ again: 14 M1 lasF5 · 15 M2 pamF1 side 1 · 16 M1 lasF5 · 17 M2 pamF1 side 1 · 18 M2 pamF1 side 1 · 19 M1 lasF5 · 20 Close1 · 21 Close2 · 22 Wait 30
4. In the dark ari leaves, the leader stands by las: 23 FadeOut · 24 Wait 50 · 25 RemoveActor 7 · 26 RemoveActor 8 · 27 PlaceActor 1 (450, 350) · 28 PlaceActor 6 (720, 240) · 29 FadeIn · 30 Close1 · 31 Close2 · 32 Wait 60
)",
};

}  // namespace

void CampSceneHallReport() {
    TraceCall("CampSceneHallReport");
    WriteScene(kCampHallReport);
}

void StoryScene06HallReport() {
    TraceCall("StoryScene06HallReport");
    WriteScene(kScene06);
}

void StoryScene07HallReport() {
    TraceCall("StoryScene07HallReport");
    WriteScene(kScene07);
}

void StoryScene03HallReport() {
    TraceCall("StoryScene03HallReport");
    WriteScene(kScene03);
}

void StoryScene02HallReport() {
    TraceCall("StoryScene02HallReport");
    WriteScene(kScene02);
    // The chapter moves on as soon as the last scene is queued.
    StoryFlags[kFlagForestStep] = 5;
    StoryFlags[kFlagChapter] = 2;
}

std::vector<const SceneTables*> HallReportSceneTables() {
    return {&kCampHallReport, &kScene06, &kScene07, &kScene03, &kScene02};
}

}  // namespace game
