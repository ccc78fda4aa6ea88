// tools/save_slot_setup.h: a game put at an area and screen with chosen settings, ready for the
// game's own save writer. Shared by tools/saveslot and the tests that play from such a save.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace savetool {

// Applies one setting to the game begun by StartNewGame; throws std::runtime_error naming a bad
// one. Settings:
//   <flag>=<value>              a story flag (2=2 1=1: the founding is done)
//   <category>.<entry>=<count>  an item of the catalogue owned that many times
//   level=<n>                   the leader raised to level n (1..99)
//   money=<n>                   the party's money
//   companion=<kind>            the companion who walks beside the leader
//   leader=<1..8>               the character who leads
//   weapon=<category>.<entry>   a weapon of the leader's kind owned once and held by the leader
// A single setting is applied as it stands: PlaceNewGame applies a whole list in the order
// OrderedSettings gives it.
void ApplySaveSetting(const std::string& setting);
// Checks one setting as ApplySaveSetting reads it (its form, each number read whole within its
// range, the items it names; the item table must be built) without changing anything; throws as
// it does.
void CheckSaveSetting(const std::string& setting);
// Checks settings as a whole, each also against the others as they would be applied to a new
// game (OrderedSettings): no setting given twice (two levels, one flag or item twice), a weapon of
// the kind the chosen leader holds, a technique the chosen leader has, experience short of the
// level it reaches. Throws std::runtime_error naming the first bad one; changes nothing.
void CheckSaveSettings(const std::vector<std::string>& settings);
// The settings in the order they are applied, whatever order they were given in: the leader,
// the companion, the story flags, the money, the cast and the items first, then the level, the
// weapon, the outfit and the technique, then the hit points and the experience (which depend on
// the level and the equipment reached). Settings of one kind keep their order. Each setting must
// read (CheckSaveSetting).
std::vector<std::string> OrderedSettings(const std::vector<std::string>& settings);

// A whole number written in decimal digits (an optional minus sign) within lowest..highest;
// nothing for any other text ("abc", "3x", "4294967297").
std::optional<int> ReadWholeNumber(const std::string& text, int lowest, int highest);

// Checks an area, one of its screens and every setting (CheckSaveSettings) before anything is
// written: throws std::runtime_error naming an unknown area, a screen that is not one of the
// area's or a bad setting. Needs the item table built; touches no file.
void CheckPlaceArguments(const std::string& area, int screenX, int screenY, const std::vector<std::string>& settings);

// True when the leader can stand at (x, y) of the screen entered, with its whole footprint and a
// step's margin around it on ground, by the game's own rules: under every point of it the floor
// the ground test gives (StandingFloorAt) is no wall, no pit, takes no exit and hurts not, and
// lies within a step up or down of the floor at (x, y); and no solid thing put down there (a prop
// or figure that is no monster) stands inside that footprint or would stop a step of the leader
// (the mover's body test).
bool LeaderCanStandAt(float x, float y);
// Where the leader is put on the screen entered: where a new game puts it on its first screen
// (560, 280) when it can stand there, else the nearest point where it can; nothing when it can
// stand nowhere.
std::optional<std::pair<float, float>> WalkableLeaderPlace();

// Puts the leader of the game set up for a save at the WalkableLeaderPlace of its current screen
// (the screen is entered to see it; what a save keeps is then put back as it was). Throws
// std::runtime_error, the leader left where it was, when the screen has no ground for it.
void PutLeaderWhereItCanWalk();

// Begins a new game and puts its leader on the screen (x, y) of the named area, at the
// WalkableLeaderPlace of that screen, with the settings applied (OrderedSettings). Throws
// std::runtime_error on an unknown area, a screen that is not one of the area's or a bad setting,
// all of them checked before the new game begins (which empties the working set), on a working set
// the new game cannot empty (naming what failed, and what the emptying deleted and left), and on a
// screen where the leader has no ground to stand on (TryPlace finds that without emptying it).
void PlaceNewGame(const std::string& area, int screenX, int screenY, const std::vector<std::string>& settings);
// Does what PlaceNewGame does without writing any file: the working set is left as it is, and
// the map states the new game saves and its floors read are kept in memory, read as from the
// working set the new game empties (MapStatesHeldInMemory), so that it finds what PlaceNewGame
// will find under the same random draws. Throws as PlaceNewGame would. For refusing a place
// before the new game empties the working set. Needs the game started up.
void TryPlace(const std::string& area, int screenX, int screenY, const std::vector<std::string>& settings);

// The seed of every draw the set-up makes (the level-ups' gains, a floor laid out anew, things put
// down at random): the same command writes the same slot, in saveslot and in the tests that write
// a route's save from the command in its head.
inline constexpr uint32_t kSetUpSeed = 1;

// Where a new game begins: the camp's first screen (0, 0).
inline constexpr std::string_view kGameStartArea = "キャンプ";
// The game as a new game begins it, before its opening plays: PlaceNewGame at the camp's first
// screen (0, 0), the leader where a new game puts it (560, 280), and no story flag set, so that
// a load of the save plays the opening as the title's new game does.
void PlaceGameStart();

// True for an area whose build lays it out anew and draws the room the party arrives in (the
// tower's floors): a load of a save there puts the leader in the room it draws then, whatever
// room the save names.
bool ArrivalRoomDrawnAtEachBuild(const std::string& area);
// The place a game set up by PlaceNewGame is saved at, as the load will take it: the area and
// the screen ("キャンプ (2, 3)"), or for a floor whose arrival room each build draws, the area and
// that the load draws the room ("光の塔2 (the room the load draws)").
std::string SavedPlace();
// When the place a game set up by PlaceNewGame is loaded at differs from the one asked: a line
// saying what and why; else empty. A map set built under another area name (街道 is the camp's)
// is saved and loaded under that name; a floor whose arrival room each build draws (a tower
// floor) puts the leader in the room the load draws.
std::string PlaceDifference(const std::string& area, int screenX, int screenY);

// The names in QLT\MAP of the files and folders SaveProbeFault makes, this tool's own: a file
// written atomically, and a folder made under the name + ".new" and renamed to the name + ".dir".
inline constexpr std::string_view kSaveProbeName = "saveslot-check";
// Tries in QLT\MAP the steps a save makes there (a file written atomically: its temporary made,
// written, flushed and renamed; a folder made and swapped in by a rename) and removes what it made
// there again. A probe that a run killed inside it left behind is removed first, so that it blocks
// no later run. Empty when every step works; else a message that a save cannot be made there,
// naming the step that failed (a full disk fails the write, not a rename), the names it was made
// on (a rename: from and to) and the system's reason. Needs the game started up (holding its lock).
std::string SaveProbeFault();

// Where a played stretch of the game left the party: what a save that carries the game on keeps.
struct StoryPoint {
    std::vector<std::pair<int, int>> flags;   // story flag, value
    int32_t money = 0;
    int leader = 0;
    int companion = 0;
    int level = 1;
};

// The settings of a save that carries the game on from `point`: the leader and the companion, the
// story flags and the money as the point has them, then the rest of `settings` in their order (a
// raised level, a weapon, items). A level below the point's leader's is raised to it. Throws
// std::runtime_error naming the first of `settings` that disagrees with the point about a story
// flag, the leader or the companion (a written-down save command that the story has left behind).
std::vector<std::string> ContinuedSettings(const StoryPoint& point, const std::vector<std::string>& settings);

}  // namespace savetool
