// story/second_visit_scenes.cpp: the second visit to the dark hall as data. In the last room
// ヴァルガス and アリーチェ settle their quarrel with アルフ, then the party is at the camp: ラステス
// and アリーチェ on the black screen (0,1), the camp's people on (0,0), and the event ends on
// (0,3). The message texts are content/texts/dark_hall.tsv.
#include "story/second_visit_scenes.h"

#include "areas/dark_hall.h"
#include "base/game_error.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"

namespace game {

namespace {

// Turns the constant tables of one event in three scenes into queued script lines and moves the
// story's state on. Each scene procedure hands a table to WriteScene, which stores the actors'
// set-up and the rows and then returns; the last row of the first two scripts is a StoryScene row
// asking for the next scene. The third table is copied and filled in with run-time values before
// it is written. The results reach the rest of the game through StoryFlags, Screens and the
// current screen coordinates.
constexpr int kFlagOpening = 1;
constexpr int kFlagFirstFight = 2;
constexpr int kFlagChapter = 3;
constexpr int kFlagFinale = 7;
constexpr int kFlagHallStep = 8;
constexpr int kFlagForestStep = 9;
// Only read here, by SavedTimeOfDay; the other flags above are the ones scene 21 sets.
constexpr int kFlagSavedTimeOfDay = 51;

// The last room of the hall: アリーチェ (the companion's figure), アルフ and ヴァルガス; the leader
// and the companion wait at the back.
constexpr SceneTables kSecondVisit{
    "darkhall.second",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 250 | 0 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 65 | 290 | | 31 | 0 | |
| 6 | 420 | 289 | | 27 | 1 | |
| 7 | 780 | 330 | | 20 | 1 | |
)",
    R"(
1. アリーチェ faces アルフ: 1 PlayMusic se-non · 2 ActorTechnique 6 zalfkam5 · 3 M2 ariF6 side 1 · 4 PlayMusic overture · 5 Close2 · 6 Wait 50 · 7 M2 ariF2 side 1 · 8 Close2 · 9 Wait 50 · 10 M2 ariF3 side 1 · 11 Close2
2. She steps forward: 12 ActorTechnique 5 zariido2 · 13 Wait 57 · 14 ActorTechnique 5 zarikam1 · 15 M2 ariF9 side 1 · 16 M2 ariF9 side 1 · 17 M2 ariF9 side 1 · 18 PlayMusic se-non · 19 Close2 · 20 Wait 30
3. アルフ strikes her: 21 ActorTechnique 6 zalfwazE · 22 Wait 85 · 23 ActorTechnique 5 zaridamE · 24 ShakeScreen 8 · 25 Wait 30 · 26 PlayMusic kaisou · 27 M2 ariF6 side 1 · 28 ActorTechnique 6 zalfkam5 · 29 M2 ariF6 side 1 · 30 M1 damF1 side 2 · 31 Close1 · 32 Close2
4. ヴァルガス comes: 33 FadeOut · 34 Wait 30 · 35 ActorTechnique 7 zvalido2 · 36 Wait 60 · 37 FadeIn · 38 Wait 30 · 39 ActorTechnique 7 zvalkam1
5. He speaks with アリーチェ: 40 M1 valF3 side 2 · 41 M2 ariF6 side 1 · 42 M1 valF1 side 2 · 43 M2 ariF6 side 1 · 44 M1 valF2 side 2 · 45 M1 valF1 side 2 · 46 M2 ariF6 side 1 · 47 M2 ariF7 side 1 · 48 Close2 · 49 M1 valF1 side 2
6. He turns away and back: 50 SetFacing 7 1 · 51 M1 valF1 side 2 · 52 M1 valF1 side 2 · 53 M1 valF1 side 2 · 54 SetFacing 7 0 · 55 M1 valF5 side 2 · 56 M1 valF5 side 2 · 57 M1 valF5 side 2 · 58 Close1 · 59 Close2 · 60 Wait 40 · 61 SetFacing 7 1 · 62 M1 valF1 side 2 · 63 M1 valF1 side 2 · 64 SetFacing 7 0 · 65 M1 valF1 side 2 · 66 M1 valF1 side 2 · 67 SetFacing 7 1
7. The long talk: 68 M1 valF1 side 2 · 69 M2 ariF6 side 1 · 70 M1 valF1 side 2 · 71 M1 valF1 side 2 · 72 M2 ariF6 side 1 · 73 M1 valF1 side 2 · 74 M1 valF1 side 2 · 75 M1 valF1 side 2 · 76 M2 ariF6 side 1 · 77 Close1 · 78 Close2 · 79 Wait 60 · 80 M2 ariF6 side 1 · 81 Close2 · 82 Wait 60 · 83 M2 ariF6 side 1 · 84 Close2 · 85 Wait 60
8. The answer: 86 M2 ariF6 side 1 · 87 M2 ariF6 side 1 · 88 M1 valF2 side 2 · 89 M1 valF2 side 2 · 90 M1 valF2 side 2 · 91 M1 valF3 side 2 · 92 M1 valF3 side 2 · 93 M2 ariF6 side 1 · 94 M1 valF1 side 2 · 95 M2 ariF6 side 1 · 96 M2 ariF6 side 1 · 97 M1 valF1 side 2 · 98 M1 valF1 side 2 · 99 Close1 · 100 Close2
9. ヴァルガス strikes, アリーチェ falls: 101 ActorTechnique 7 zvalwazE · 102 Wait 60 · 103 ActorTechnique 5 zaridowE · 104 M1 valF5 side 2 · 105 M1 valF2 side 2 · 106 Close1 · 107 Close2 · 108 Wait 60 · 109 M2 ariF7 side 1 · 110 M2 ariF7 side 1 · 111 ActorTechnique 7 zvalido2 · 112 Close1 · 113 Close2
10. In the dark, on to the camp: 114 FadeOut · 115 Wait 30 · 116 RemoveActor 5 · 117 RemoveActor 6 · 118 RemoveActor 7 · 119 RemoveActor 8 · 120 Wait 60 · 121 StoryScene 20
)",
};

// Scene 20: the camp's black screen (0,1), ラステス and アリーチェ; then camp screen (0,0).
constexpr SceneTables kScene20{
    "darkhall.s20",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 250 | 330 | | | 1 | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 840 | 290 | | 30 | 1 | armed 0 |
| 6 | 220 | 270 | | 28 | 1 | |
| 7 | -80 | 0 | | 25 | 1 | |
)",
    R"(
1. In the dark: 1 Warp (0, 1) 1 · 2 SetTimeOfDay 1 · 3 AreaAmbient 0 · 4 PlaceActor 1 (250, 330) · 5 PlaceActor 6 (220, 270) · 6 PlaceActor 4 (230, 350) · 7 PlaceActor 5 (840, 290) · 8 ActorTechnique 6 plaskam1 · 9 FadeIn · 10 PlayMusic overture · 11 Wait 90
2. The leader wakes: [leader 1] 12 ActorTechnique 0 tiaTOKU1 · [leader 2] 12 M2 morF1 side 1 text mor · [leader 3] 12 M2 croF1 side 1 text cro · [leader 4] 12 M2 livF2 side 1 text liv · [leader 5] 12 M2 rilF3 side 1 text ril · [leader 6] 12 M2 resF1 side 1 text res · [leader 7] 12 M2 oliF2 side 1 text oli · [leader 1] 13 M2 tiaF1 side 1
3. ラステス: 14 Close2 · 15 M2 lasF5 side 2 · 16 M2 lasF5 side 2 · 17 Close2 · 18 M2 damF1 side 2 · 19 ActorTechnique 5 zarbwarp1 · 20 Close2 · 21 M2 lasF5 side 1 · 22 Close2 · 23 Wait 60
4. アリーチェ answers: 24 M2 lasF5 side 1 · 25 Close2 · 26 M2 arbF1 side 2 · 27 M2 arbF2 side 2 · 28 Close2 · 29 M2 lasF5 side 1 · 30 Close2 · 31 M2 arbF1 side 2 · 32 M2 arbF1 side 2 · 33 SetFacing 5 0 · 34 Close2 · 35 Wait 70
5. She turns back: 36 M2 arbF2 side 2 · 37 M2 arbF2 side 2 · 38 M2 arbF2 side 2 · 39 Close2 · 40 M2 lasF5 side 1 · 41 SetFacing 5 1 · 42 M2 arbF1 side 2 · 43 Close2 · 44 Wait 100
6. The last words: 45 M2 arbF1 side 2 · 46 Close2 · 47 M2 lasF5 side 1 · 48 Close2 · 49 M2 arbF1 side 2 · 50 Close2 · 51 Wait 60 · 52 M2 lasF5 side 1 · 53 Close2 · 54 Wait 60 · 55 M2 lasF5 side 1 · 56 Close1 · 57 Close2
7. アリーチェ leaves, the party wakes at the camp: 58 FadeOut · 59 Wait 40 · 60 PlaySound REN1 · 61 Wait 10 · 62 PlaySound warp2 · 63 RemoveActor 5 · 64 RemoveActor 6 · 65 PlaceActor 1 (820, 10) · 66 PlaceActor 4 (810, 10) · 67 PlaceActor 7 (1000, 295) · 68 Wait 90 · 69 FadeIn · 70 Warp (0, 0) 1 · 71 StoryScene 21
)",
};

// Scene 21 on camp screen (0,0): ラステス, the pair and アリーチェ; then camp screen (0,3). The
// table's "SetTimeOfDay 1" takes the saved time of day and "lassta1" the leader's stance when the
// scene is queued.
constexpr SceneTables kScene21{
    "darkhall.s21",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 400 | 370 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 1 (leader) | | | 0 | | 1 | |
| 5 | 300 | 240 | | 28 | 1 | |
| 6 | 1020 | 320 | | 31 | 1 | |
| 8 | 760 | 290 | | 30 | 1 | |
| 7 | 220 | 280 | | 30 | 0 | |
| 5 | | | | | | armed 0 |
)",
    R"(
1. Back at the camp: 1 SetTimeOfDay 1 · 2 AreaAmbient 1 · 3 PlayMusic forest · 4 FadeIn · 5 Wait 80 · 6 M2 lasF4 side 1 · 7 M2 lasF5 side 1 · 8 M2 lasF4 side 1 · 9 Close1 · 10 Close2
2. The pair come over: 11 ActorTechnique 8 zarbido1 · 12 ActorTechnique 6 zalfido1 · 13 Wait 60 · 14 ActorTechnique 8 zarbkam1 · 15 ActorTechnique 6 zalfkam1 · 16 Wait 45 · 17 M1 ariF2 · 18 M1 ariF2 · 19 SetFacing 8 0 · 20 M2 alfF2 · 21 M1 ariF2 · 22 M2 alfF2 · 23 M2 alfF1 · 24 M1 ariF1 · 25 M2 alfF1 · 26 SetFacing 8 1 · 27 Close1 · 28 Close2
3. They go: 29 FadeOut · 30 Wait 60 · 31 PlaceActor 6 (1000, 300) · 32 PlaceActor 8 (1000, 330) · 33 SetFacing 1 0 · 34 SetFacing 7 0 · 35 FadeIn · 36 Wait 80
4. ラステス and アリーチェ: 37 M2 lasF4 · 38 SetFacing 5 0 · 39 Close2 · 40 M2 arbF2 side 1 · 41 Close2 · 42 M2 lasF4 · 43 Close2 · 44 Wait 60 · 45 M2 lasF5 · 46 Close2 · 47 M2 arbF2 side 1 · 48 Close2 · 49 SetFacing 5 1 · 50 M2 lasF4 · 51 Close2 · 52 PlayMusic field
5. The leader answers: [leader 1] 53 ActorTechnique 0 tiacom1 · [leader 2] 53 M2 morF2 text mor · [leader 3] 53 M2 croF2 text cro · [leader 4] 53 M2 livF1 text liv · [leader 5] 53 M2 rilF1 text ril · [leader 6] 53 M2 resF2 text res · [leader 7] 53 M2 oliF1 text oli · [leader 1] 54 M2 tiaF2 · 55 Close2 · 56 SetFacing 5 0 · 57 M2 arbF3 side 1 · 58 Close2 · 59 M2 lasF4 side 1 · 60 Close2
6. To camp screen (0,3): 61 FadeOut · 62 Wait 60 · 63 Warp (0, 3) 1 · 64 ActorTechnique 1 lassta1 · 65 FadeIn
)",
};

// The time of day scene 21 sets first: the one saved by the fourth report, or day when no valid
// one was saved (a game that never played that report).
int SavedTimeOfDay() {
    const int saved = StoryFlags[kFlagSavedTimeOfDay];
    // The result becomes the operand of a script row, so a value outside 1..4 is replaced before
    // it gets there: a saved 3 stays 3, while 0 and 5 both give 1.
    return (saved >= 1 && saved <= 4) ? saved : 1;
}

}  // namespace

// Works on the script as plain text, before any row is parsed. A value must therefore leave the
// row numbers and the " · " separators intact, since the parser rejects a malformed row or a
// number out of sequence. The key and the set-up pass through unchanged, so the message rows still
// find their texts under the scene's own key.
void WriteSceneWithValues(const SceneTables& scene, const std::vector<std::pair<std::string_view, std::string>>& values) {
    // The table's script is a view of constant text, so the replacements need a copy of their own.
    std::string script(scene.script);
    for (const auto& [placeholder, value] : values) {
        // Each search starts at the beginning of the text as already changed by the earlier pairs,
        // so the order of the pairs matters if one value contains a later placeholder.
        const size_t at = script.find(placeholder);
        if (at == std::string::npos) {
            // Thrown before WriteScene is reached, so a misspelt placeholder leaves no part of the
            // scene written.
            throw base::GameError("scene " + std::string(scene.key) + " has no " + std::string(placeholder));
        }
        script.replace(at, placeholder.size(), value);
    }
    // The temporary table only views the local string, which ends with this function; the view
    // must not be kept after the call.
    WriteScene(SceneTables{scene.key, scene.setup, script});
}

// The pointers refer to constants that live as long as the program. Scene 21's table is listed as
// written, with its placeholders still in it, not with the values a running game would put there.
std::vector<const SceneTables*> SecondVisitSceneTables() { return {&kSecondVisit, &kScene20, &kScene21}; }

void DarkHallSceneSecondVisit() {
    TraceCall("DarkHallSceneSecondVisit");
    WriteScene(kSecondVisit);
}

void StoryScene20SecondVisit() {
    TraceCall("StoryScene20SecondVisit");
    // The party leaves the hall at once; the hall's state is not saved here, it keeps what it last
    // saved.
    CurrentScreenX = 0;
    CurrentScreenY = 1;
    // The screen and the map set are changed directly, before the set-up is stored and before the
    // script's own first row, Warp (0, 1) 1, can run.
    BuildMapSet(1);
    WriteScene(kScene20);
}

void StoryScene21SecondVisit() {
    TraceCall("StoryScene21SecondVisit");
    // Both keys must match the text of kScene21 exactly. The first includes its operand, so with a
    // saved time of 3 the opening row "1 SetTimeOfDay 1" becomes "1 SetTimeOfDay 3" and keeps its
    // row number. The leader's technique name is likewise fixed now, not when row 64 plays.
    WriteSceneWithValues(kScene21, {{"SetTimeOfDay 1", "SetTimeOfDay " + std::to_string(SavedTimeOfDay())},
                                    {"lassta1", LeaderTechniqueName("sta1")}});
    // The flags change as soon as the scene is queued, not when its last row plays. They follow
    // the write, so an error thrown there leaves them as they were.
    StoryFlags[kFlagOpening] = 1;
    StoryFlags[kFlagFirstFight] = 2;
    StoryFlags[kFlagChapter] = 5;
    StoryFlags[kFlagHallStep] = 7;
    // A value of 5 or more selects the shopkeeper's hall topic (6), but the next assignment
    // overrides it.
    StoryFlags[kFlagForestStep] = 5;
    // From 1 on, the shop talk moves to its final topic (7), unless flag 80 is set, which selects
    // topic 8.
    StoryFlags[kFlagFinale] = 1;
    // A reference, so the four assignments below change the shared Screens table itself; they are
    // made before the script's closing Warp (0, 3) 1 plays.
    ScreenRecord& crossing = Screens[1][3];
    crossing.objectCategory = 14;
    crossing.objectEntry = 20;
    crossing.objectX = 500;
    crossing.objectY = 280;
}

}  // namespace game
