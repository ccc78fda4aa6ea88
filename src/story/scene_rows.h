// story/scene_rows.h: story scenes held as data. A scene is two tables written the way a scene is
// read: its set-up (one row per actor slot: x, y, height, kind, facing, other) and its script,
// beats of rows "[condition] line Command operands" separated by " · ". One writer stores the
// set-up, writes the rows through ScriptSetLine with its own line counter, and stores the end
// marker (the command field only) into the line after the last.
//
// Script rows (fields a row does not name are 0 or empty):
//   M1 f / M2 f [side k] [at (x, y)] [text s]
//                                      message in window 1 at (50, 40) / window 2 at (70, 320),
//                                      face f, side 1 / 2 unless given; "M1 page" is a page line
//   Close1 [c], Close2 [c]             close a window (c is stored, the command does not read it)
//   FadeIn, FadeOut, EndPicture, PageModeOn, PageModeOff, StaffRoll, AutoPlay, PanelOn,
//   PanelOff, BossBanner, SaveScreen   no operands
//   Wait a, PlayMusic n, PlaySound n, ActorTechnique c n, SetFacing c a, PlaceActor c (a, b),
//   RemoveActor c, Warp (a, b) c, ShakeScreen c, SetTimeOfDay c, AreaAmbient c, SetSurfaceCode c,
//   SetLightMode c, ChangeLeader c, SetStoryFlag c a (flag c := a), GiveItem (a, b) c (c more of
//   item category a, entry b), StoryScene c, Caption "t", ShowPicture n, ShowPictureBehind n
// Conditions: [leader 1 2 ...], [flag n = v], [time of day n], [else] (the previous condition
// failed). A row whose condition fails takes no line number; rows are numbered as if every
// conditional row existed, and alternatives share their number: an [else] row, or a conditional
// row that repeats the number of the conditional row before it.
//
// Every message row's text is the scene text "<scene key>.<row number, three digits>" of
// content/texts/*.tsv (base::FindSceneText), or "<scene key>.<row number>.<s>" for a row with
// "text s" (alternatives that say different things); the wording is content, not code.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One scene as data.
struct SceneTables {
    std::string_view key;     // text key prefix, e.g. "prologue.s10"
    std::string_view setup;   // "| slot | x | y | z | kind | facing | other |" rows
    std::string_view script;  // beats "n. heading: rows", one a line
};

// One row of a script after parsing; `line` is its number as written in the table.
struct SceneRow {
    int line = 0;
    int command = 0;
    int c = 0;
    int a = 0;
    int b = 0;
    std::string name;
    std::string textKey;         // message rows only
    std::string condition;       // "" when unconditional
};

// Parses a script table; a malformed row or a row number out of sequence is a GameError naming
// the scene and the row.
std::vector<SceneRow> ParseSceneScript(const SceneTables& scene);

// What a scene left right after its procedure returned: the script buffer (lines 0..160) and
// actor slots 0..10 with the kind the scene's set-up gave each (0 when it gave none).
struct SceneDumpLine {
    int command = 0;
    int c = 0;
    std::string name;
    int a = 0;
    int b = 0;
    std::string text;
};
struct SceneDumpActor {
    int kind = 0;
    float x = 0, y = 0, z = 0;
    int facing = 0;
    int armed = 0;
    int state = 0;
};
struct SceneDump {
    std::string scene;   // the scene's key
    int endLine = 0;     // the line that holds the end marker
    std::array<SceneDumpLine, 161> lines{};
    std::array<SceneDumpActor, 11> actors{};
};
using SceneDumpHook = std::function<void(const SceneDump&)>;
// Called by the writer after each scene has written its end marker (tests watch chains with it).
void SetSceneDumpHook(SceneDumpHook hook);

// The leader whose path a scene takes: CurrentCharacter, or 8 for an id outside 1..8 (an edited
// save), so a bad id neither indexes past a table nor drops every leader row.
int SceneLeader();

// Stores the set-up table, then writes the script's rows from line 1 and the end marker after
// them. Returns the end marker's line.
int WriteScene(const SceneTables& scene);

// For scenes written line by line in code: stores the end marker (the command field only) into
// the line after `lastLine` and hands the dump to the hook. `kinds` are the kinds the scene set up
// per slot. Returns the end marker's line; a line outside 1..160 is a GameError.
int EndSceneScript(std::string_view key, int lastLine, const std::array<int, 11>& kinds = {});

// Every scene table of the game (for checks of texts, loaders and line bounds); some are written
// with the ending's extra rows, so walk them with ParseStoryRows (story/story_tables.h).
std::vector<const SceneTables*> AllSceneTables();

void ResetSceneRowsState();

}  // namespace game
