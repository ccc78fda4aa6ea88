// story/ending_rows.h: the writer of the ending's scenes. Those scenes are tables in the notation of
// story/scene_rows.h, but a path may take one whole beat or another (the leader's own exchange with
// the boss, leader 8's talk in scene 27), so a scene is written from several tables, one after
// another, on one line counter. Besides the shared conditions the rows may ask for the companion:
//   [companion 15]       CompanionKind is 15 (アリーチェ, staged by the ending as a person)
//   [companion present]  a companion of any other kind
// and an [else] row holds when no earlier alternative of its number held;
// a row may name a technique built from an actor's code:
//   @leader<suffix>      the leader's code (one of the eight leaders' codes, else leader 8's)
//   @boss<suffix>        the code of the actor in slot 5
// and four more rows are known:
//   ActorEffect c n b    effect animation n on slot c, b its vertical offset (command 55)
//   SpawnMonster c a     a fighting monster of kind a into slot c (command 56)
//   StartBossFight       the current screen fights its boss again (command 57)
//   PlayMusic n a        music n with the operand a (fade frames)
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "story/scene_rows.h"

namespace game {

// The leader code that starts the technique names the ending builds: Actors(1).code when it is one
// of the eight leaders' codes, else leader 8's ("las"), so an edited save names no missing file.
std::string LeaderTechniqueCode();

// Whether the ending's companion conditions hold.
bool CompanionIsAlice();       // CompanionKind 15
bool CompanionIsPresent();     // CompanionKind 1 or more, other than 15

// Parses a table of the ending into its rows (the extra rows above included).
std::vector<SceneRow> ParseEndingRows(const SceneTables& table);

class EndingLineWriter {
public:
    // Changes a row after its condition held and before it is written (operands read when the
    // scene is queued: a drawn item, a position).
    using RowPatch = std::function<void(SceneRow&)>;

    // With `goOnTexts`, every message text opens with a code that may be skipped (the line after a
    // text that ends in 997 starts typing one code in) and ends in 997, so the script moves on by
    // itself once the text is typed: the texts that can play while auto play reads no keys.
    explicit EndingLineWriter(bool goOnTexts = false) : goOnTexts_(goOnTexts) {}

    // Writes the rows of `table` whose conditions hold, from the next line on.
    void Rows(const SceneTables& table, const RowPatch& patch = nullptr);
    // The last line written so far.
    int line() const { return counter_; }
    // Stores the end marker after the last line and hands the dump over; returns its line.
    int End(std::string_view key, const std::array<int, 11>& kinds = {});

private:
    bool goOnTexts_;
    int counter_ = 0;
};

// Set-up helpers: a position (and height) of the party, and a scripted actor made from `kind` of
// the current kind table at (x, y), then given its facing and, when not negative, `armed`.
void PlacePartyActor(int slot, float x, float y, int facing = -1);
void PlaceScriptedActor(int slot, float x, float y, int kind, int facing, int armed = -1);

}  // namespace game
