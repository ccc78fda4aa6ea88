// The ending's scenes as the script buffer and the actor slots hold them right after each scene
// procedure: the final battle's sixteen paths, the second phase, the epilogue in the dark hall and
// scenes 22, 27, 28, 23 and 24; the texts that play under auto play; the dark hall's state file
// written before the epilogue stages anything; edited saves choosing paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit_files.h"
#include "base/game_error.h"
#include "base/random.h"
#include "base/scene_text.h"
#include "base/utf8.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "persist/config.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "shell/field_test_support.h"
#include "scene_capture.h"
#include "story/dark_hall_finale.h"
#include "story/ending_rows.h"
#include "story/ending_scenes.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"
#include "support/game_fixture.h"

namespace {

using namespace game;
using testsupport::HasKitFile;
using testsupport::KitFiles;

// Runs the scene procedures against the game's global state and compares what they leave there
// with hand-written expectations. The fixture resets the modules and builds set 35, a test picks
// leader and companion through Lead, and Dump then runs one procedure and returns the script lines
// and actor slots. Lines are looked up by script line number, and many expectations count back
// from endLine because paths differ in length. Globals such as StoryFlags, Screens and Actors
// carry over from one scene to the next within a test, so the order of set-up calls matters. The
// plain TEST cases at the end work on the row tables and have no fixture to restore what they
// change.
constexpr const char* kLeaderCodes[] = {"", "tia", "mor", "cro", "liv", "ril", "res", "oli", "las"};

class EndingScenesTest : public testsupport::GameFixture {
protected:
    // The hall is built last, on top of whatever the reset leaves, so position and kind entries
    // are in place before a test body starts.
    void SetUp() override {
        GameFixture::SetUp();
        fieldframetest::ResetEveryModule();
        StandInTheDarkHall();
    }
    // The hook is cleared before the base teardown, so it is not called from there or from a later
    // test.
    void TearDown() override {
        SetSceneDumpHook(nullptr);
        GameFixture::TearDown();
    }
    // The dark hall built, screen (13, 3) current, as when its entry event plays the battle.
    void StandInTheDarkHall() {
        BuildMapSet(35);
        CurrentScreenX = 13;
        CurrentScreenY = 3;
        // Until the dark hall's kind table is in the build its entries are filled here with what
        // the scenes name of them.
        struct Kind {
            int kind;
            const char* code;
        };
        for (const Kind k : {Kind{20, "zval"}, Kind{21, "zdea"}, Kind{25, "pefe"}, Kind{26, "zarb"}, Kind{27, "zalf"},
                             Kind{28, "plas"}}) {
            MonsterKindRecord& r = MonsterKinds[static_cast<size_t>(k.kind)];
            // An entry that already has a code is kept whole, its name and baseHp included; the
            // filling goes into empty entries alone.
            if (!r.code.empty()) continue;
            r.name = k.code;
            r.code = k.code;
            r.subCode = k.code;
            r.baseHp = 100;
        }
    }
    // Sets just the ids and the code the scenes read, without the game's character setup, so the
    // rest of Actors[1] stays as it was. CurrentCharacter takes the id unclamped; the range check
    // is there because the code table would otherwise be read out of bounds, and an id such as 9
    // gets "las".
    void Lead(int leader, int companion) {
        CurrentCharacter = leader;
        CompanionKind = companion;
        Actors[1].code = (leader >= 1 && leader <= 8) ? kLeaderCodes[leader] : "las";
    }
    SceneDump Dump(const std::function<void()>& procedure) { return CaptureSceneDump(procedure); }
};

void ExpectLines(const SceneDump& d, const std::vector<LineWant>& lines) {
    for (const LineWant& w : lines) {
        SCOPED_TRACE("line " + std::to_string(w.line));
        const SceneDumpLine& l = d.lines[static_cast<size_t>(w.line)];
        EXPECT_EQ(l.command, w.command);
        EXPECT_EQ(l.c, w.c);
        EXPECT_EQ(l.name, w.name);
        EXPECT_EQ(l.a, w.a);
        EXPECT_EQ(l.b, w.b);
    }
}

// Every line before the end marker holds a command; the end marker is a 0.
void ExpectNoGaps(const SceneDump& d) {
    // The bounds come first because endLine is used as an index below. A failed ASSERT leaves this
    // helper but not the test that called it, so the caller's later checks still run.
    ASSERT_GE(d.endLine, 2);
    ASSERT_LE(d.endLine, 160);
    EXPECT_EQ(d.lines[static_cast<size_t>(d.endLine)].command, 0);
    for (int line = 1; line < d.endLine; ++line) EXPECT_NE(d.lines[static_cast<size_t>(line)].command, 0) << line;
}

// ---- the final battle ----

TEST_F(EndingScenesTest, TheFinalBattleHasSixteenPathsEndingInTheBannerAndBothStances) {
    // Eight leaders, each with and without companion kind 15, give the sixteen paths. That
    // companion adds eight lines for leaders 1 to 7, as in 45 to 53, and thirty for leader 8, 58
    // to 88.
    struct Case {
        int leader;
        int endWithout, endWithAlice;
    };
    const Case cases[] = {{1, 45, 53}, {2, 53, 61}, {3, 46, 54}, {4, 71, 79},
                          {5, 105, 113}, {6, 51, 59}, {7, 55, 63}, {8, 58, 88}};
    for (const Case& c : cases) {
        for (int companion : {0, 15}) {
            SCOPED_TRACE("leader " + std::to_string(c.leader) + " companion " + std::to_string(companion));
            // The hall is built anew for each path because the battle before it left its boss,
            // positions and monster counts in the globals.
            StandInTheDarkHall();
            Lead(c.leader, companion);
            const SceneDump d = Dump(DarkHallSceneFinalBattle);
            const int end = companion == 15 ? c.endWithAlice : c.endWithout;
            EXPECT_EQ(d.endLine, end);
            ExpectNoGaps(d);
            const std::string code = kLeaderCodes[c.leader];
            ExpectLines(d, {{end - 4, 25, 0, "", 0, 0},
                            {end - 3, 7, 0, (code + "comB1").c_str(), 0, 0},
                            {end - 2, 7, 5, "zvalsta1", 0, 0},
                            {end - 1, -1, 0, "", 0, 0},
                            {1, 41, 0, "", 40, 0},
                            {2, 5, 0, "overture", 0, 0}});
            // Each exchange moves the music to "lasbos" and shows the banner before the ending's.
            int banners = 0;
            int lasbos = 0;
            // The loop stops before the end marker and adds each comparison as 0 or 1. One of the
            // two banners is the closing one at end - 4; the other sits earlier in the exchange.
            for (int line = 1; line < end; ++line) {
                banners += d.lines[static_cast<size_t>(line)].command == 25;
                lasbos += d.lines[static_cast<size_t>(line)].name == "lasbos";
            }
            EXPECT_EQ(banners, 2);
            EXPECT_EQ(lasbos, 1);
            // The interlude: アリーチェ's face only with companion kind 15 (and more of it for leader 8).
            const int offset = c.leader == 1 ? 1 : 0;
            const SceneDumpLine& interlude = d.lines[static_cast<size_t>(22 + offset)];
            EXPECT_EQ(interlude.name == "arbF2", companion == 15);
            if (companion == 15) {
                EXPECT_EQ(interlude.command, 2);
                EXPECT_EQ(interlude.c, 1);
                EXPECT_EQ(d.lines[static_cast<size_t>(29 + offset)].command, 41);
            }
        }
    }
}

// The expected values are the same for no companion, an ordinary one and kind 15, so staging must
// not depend on who comes along.
TEST_F(EndingScenesTest, TheFinalBattleStagesTheBossOppositeTheParty) {
    for (int companion : {0, 3, 15}) {
        SCOPED_TRACE("companion " + std::to_string(companion));
        StandInTheDarkHall();
        Lead(2, companion);
        // Slot 4 starts with values the scene must overwrite. Otherwise a 250 or a facing of 0
        // left by the previous round could pass for the scene's own work.
        ActorX[4] = 999;
        Actors[4].facing = 1;
        // Set to a nonzero value beforehand so that a scene which cleared or counted up the flag
        // would show in the last check.
        StoryFlags[52] = 1;
        const SceneDump d = Dump(DarkHallSceneFinalBattle);
        EXPECT_EQ(d.actors[5].kind, 20);
        EXPECT_EQ(Actors[5].code, "zval");
        EXPECT_EQ(ActorX[5], 480);
        EXPECT_EQ(ActorY[5], 280);
        EXPECT_EQ(Actors[5].facing, 1);
        EXPECT_EQ(ActorX[1], 230);
        EXPECT_EQ(ActorY[1], 280);
        EXPECT_EQ(Actors[1].facing, 1);
        // The companion's place is written even with none.
        EXPECT_EQ(ActorX[4], 250);
        EXPECT_EQ(ActorY[4], 265);
        EXPECT_EQ(Actors[4].facing, 0);
        EXPECT_EQ(BossPhase, 2);
        EXPECT_EQ(BossIcon.column, 2);
        EXPECT_EQ(BossIcon.row, 4);
        const ScreenRecord& s = Screens[13][3];
        EXPECT_EQ(s.maxMonsters, 1);
        EXPECT_EQ(s.initialMonsters, 1);
        EXPECT_EQ(s.monstersLeft, 0);   // the boss's spawn took the one monster
        EXPECT_EQ(s.bossMark, -1);
        EXPECT_EQ(s.eventWhenCleared, 1);
        // The scene itself leaves story flag 52 to the event rule.
        EXPECT_EQ(StoryFlags[52], 1);
    }
}

// The compared line moves by the eight lines companion 15 adds, 23 to 31 and 44 to 52. Face name
// and preceding text must agree between the two runs, which pins the difference to the words of
// this one line.
TEST_F(EndingScenesTest, CrowAndOlivSayTheirLineDifferentlyWithAlice) {
    struct Case {
        int leader;
        int lineWithout, lineWithAlice;
    };
    for (const Case& c : {Case{3, 23, 31}, Case{7, 44, 52}}) {
        SCOPED_TRACE("leader " + std::to_string(c.leader));
        Lead(c.leader, 0);
        StandInTheDarkHall();
        const SceneDump without = Dump(DarkHallSceneFinalBattle);
        Lead(c.leader, 15);
        // Built again between the two runs so that the second battle does not start from the boss
        // and counts the first one left.
        StandInTheDarkHall();
        const SceneDump with = Dump(DarkHallSceneFinalBattle);
        const SceneDumpLine& a = without.lines[static_cast<size_t>(c.lineWithout)];
        const SceneDumpLine& b = with.lines[static_cast<size_t>(c.lineWithAlice)];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.command, 2);
        EXPECT_NE(a.text, b.text);
        // The line before is the same in both.
        EXPECT_EQ(without.lines[static_cast<size_t>(c.lineWithout - 1)].text,
                  with.lines[static_cast<size_t>(c.lineWithAlice - 1)].text);
    }
}

// Companion 15 shifts the item line by its eight lines, 80 to 88, while companion 3 leaves it at
// 80.
TEST_F(EndingScenesTest, RillGetsOneItemOfCategorySeventeenDrawnEachTimeTheBattleIsQueued) {
    struct Case {
        int companion;
        int line;
    };
    for (const Case& c : {Case{0, 80}, Case{15, 88}, Case{3, 80}}) {
        SCOPED_TRACE("companion " + std::to_string(c.companion));
        std::set<int> entries;
        for (int queued = 0; queued < 24; ++queued) {
            StandInTheDarkHall();
            Lead(5, c.companion);
            const SceneDump d = Dump(DarkHallSceneFinalBattle);
            const SceneDumpLine& item = d.lines[static_cast<size_t>(c.line)];
            // An ASSERT, since a, b and c mean category, entry and count only if the line really
            // is the item command.
            ASSERT_EQ(item.command, 65);
            EXPECT_EQ(item.a, 17);
            EXPECT_EQ(item.c, 1);
            EXPECT_GE(item.b, 21);
            EXPECT_LE(item.b, 26);
            entries.insert(item.b);
            // One draw per queue: the only item line of the script.
            for (int line = 1; line < d.endLine; ++line) {
                if (line != c.line) {
                    EXPECT_NE(d.lines[static_cast<size_t>(line)].command, 65) << line;
                }
            }
        }
        // Entries run from 21 to 26. If the six are equally likely, 24 draws showing fewer than
        // three of them has odds below one in a billion, so a failure here points to a draw that
        // is fixed or made once.
        EXPECT_GE(entries.size(), 3u);
    }
}

TEST_F(EndingScenesTest, TechniqueNamesAreBuiltFromTheEightLeaderCodesOnly) {
    // A code from an edited or broken record names leader 8's technique, never a missing file.
    for (const char* code : {"tia", "xyz", "", "zval", "lasX"}) {
        SCOPED_TRACE(code);
        StandInTheDarkHall();
        Lead(1, 0);
        Actors[1].code = code;
        const SceneDump battle = Dump(DarkHallSceneFinalBattle);
        const std::string want = std::string(code) == "tia" ? "tiacomB1" : "lascomB1";
        EXPECT_EQ(battle.lines[42].name, want);
        ActorX[5] = 300;
        const SceneDump phase2 = Dump(DarkHallSceneBossPhase2);
        EXPECT_EQ(phase2.lines[25].name, want);
    }
}

// ---- the second phase ----

TEST_F(EndingScenesTest, TheSecondPhaseRemembersWhereTheBossFellAndArmsTheSecondFight) {
    struct Case {
        int leader;
        float bossX, bossY;
        int x, y;
    };
    // Positions are rounded to whole numbers with halves going to the even neighbour: 480.5
    // becomes 480 but 281.5 becomes 282, and 99.5 becomes 100 while 10.5 becomes 10. Adding a half
    // and truncating would give 481 and 11 instead.
    const Case cases[] = {{1, 480.5f, 281.5f, 480, 282}, {4, 611.49f, 300.0f, 611, 300}, {8, 99.5f, 10.5f, 100, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE("leader " + std::to_string(c.leader));
        Lead(c.leader, 0);
        ActorX[5] = c.bossX;
        ActorY[5] = c.bossY;
        const SceneDump d = Dump(DarkHallSceneBossPhase2);
        // n is the last line before the boss's "zvalsin3" technique. Leader 8 talks for six lines
        // more, so the script ends at 33 instead of 27, and the part after n is the same for every
        // leader in the table.
        const int n = c.leader == 8 ? 18 : 12;
        EXPECT_EQ(d.endLine, n + 15);
        ExpectNoGaps(d);
        // The order in the tail matters. Slot 6 receives kind 25 and is moved to the rounded spot
        // where the boss stood, slot 5 then receives kind 21, and slot 6 is emptied before command
        // 57 starts the boss fight.
        ExpectLines(d, {{1, 41, 0, "", 120, 0},
                        {2, 5, 0, "se-non", 0, 0},
                        {3, 2, 2, "valF4", 50, 40},
                        {n + 1, 7, 5, "zvalsin3", 0, 0},
                        {n + 4, 56, 6, "", 25, 0},
                        {n + 5, 206, 6, "", c.x, c.y},
                        {n + 6, 5, 0, "lasbos", 0, 0},
                        {n + 8, -2, 0, "", 0, 0},
                        {n + 9, 56, 5, "", 21, 0},
                        {n + 10, 220, 6, "", 0, 0},
                        {n + 11, 25, 0, "", 0, 0},
                        {n + 12, 57, 0, "", 0, 0},
                        {n + 13, 7, 0, (std::string(kLeaderCodes[c.leader]) + "comB1").c_str(), 0, 0},
                        {n + 14, -1, 0, "", 0, 0}});
        const SceneDumpLine& answer = d.lines[static_cast<size_t>(n + 7)];
        EXPECT_EQ(answer.command, 2);
        EXPECT_EQ(answer.c, 1);
        EXPECT_EQ(answer.a, 50);
        EXPECT_EQ(answer.b, 40);
        // The last branch stands for leader 4, the one other leader in the table; a new case with
        // another leader needs its own face here.
        EXPECT_EQ(answer.name, c.leader == 8 ? "lasF4" : c.leader == 1 ? "tiaF1b" : "livF2");
    }
}

// ---- the epilogue in the hall and scene 22 ----

TEST_F(EndingScenesTest, TheEpilogueHasSixPathsAndStagesThreePeople) {
    struct Case {
        int leader, companion, endLine;
    };
    // The six paths are leader 1, leaders 2 to 7 and leader 8, each with or without a companion
    // present. Kinds 0 and 15 both count as not present. Presence adds five lines, 145 to 150 or
    // 133 to 138, and leader 1 has two more than the middle group.
    const Case cases[] = {{1, 3, 150}, {1, 0, 145}, {1, 15, 145}, {4, 3, 148}, {6, 0, 143},
                          {2, 15, 143}, {8, 3, 138}, {8, 0, 133}, {8, 15, 133}};
    for (const Case& c : cases) {
        SCOPED_TRACE("leader " + std::to_string(c.leader) + " companion " + std::to_string(c.companion));
        StandInTheDarkHall();
        Lead(c.leader, c.companion);
        const SceneDump d = Dump(DarkHallSceneEpilogue);
        EXPECT_EQ(d.endLine, c.endLine);
        ExpectNoGaps(d);
        // The last line before the marker is command 53 with c 22, which hands over to scene 22
        // within the same event.
        ExpectLines(d, {{c.endLine - 1, 53, 22, "", 0, 0}, {c.endLine - 2, 203, 0, "", 0, 0}, {1, 41, 0, "", 360, 0}});
        struct Staged {
            size_t slot;
            int kind;
            float x;
        };
        for (const Staged s : {Staged{8, 26, 65}, Staged{6, 27, 420}, Staged{7, 28, 780}}) {
            EXPECT_EQ(d.actors[s.slot].kind, s.kind);
            EXPECT_EQ(d.actors[s.slot].x, s.x);
            EXPECT_EQ(d.actors[s.slot].y, 0);
            EXPECT_EQ(d.actors[s.slot].facing, 0);
        }
        // Line 11 (10 without leader 1's line 4): the companion comes forward only when present.
        const int eleven = c.leader == 1 ? 11 : 10;
        const bool present = c.companion != 0 && c.companion != 15;
        // The move of slot 4 is written on every path and just its target changes: (460, 320) with
        // a companion, (900, 10) without. The numbering therefore does not shift at this line.
        ExpectLines(d, {{eleven, 206, 4, "", present ? 460 : 900, present ? 320 : 10}});
        // The four slots are emptied just before the picture on every path.
        const int picture = c.endLine - 19;
        ExpectLines(d, {{picture, 38, 0, "evep1", 0, 0}, {picture - 1, 220, 8, "", 0, 0}, {picture - 4, 220, 5, "", 0, 0}});
    }
}

TEST_F(EndingScenesTest, TheEpilogueSendsTheLeaderBackOnlyForLeadersOneToSeven) {
    Lead(1, 3);
    const SceneDump one = Dump(DarkHallSceneEpilogue);
    ExpectLines(one, {{4, 7, 1, "tiaTOKU1", 0, 0}, {17, 7, 1, "tiaTOKU1", 0, 0}, {55, 55, 4, "EFFelsKIE", 0, 0},
                      {56, 55, 4, "EFFSTSTM", 0, 50}, {57, 19, 0, "warp2", 0, 0}, {60, 55, 1, "EFFelsKIE", 0, 0},
                      {61, 55, 1, "EFFSTSTM", 0, 70}, {63, 206, 1, "", 500, 5}, {67, 55, 7, "EFFelsKIE", 0, 0},
                      {90, 55, 8, "EFFENG1", 0, 0}, {97, 1, 1, "ariF1", 50, 40}, {100, 5, 0, "epi", 0, 0}});
    Lead(8, 0);
    const SceneDump eight = Dump(DarkHallSceneEpilogue);
    ExpectLines(eight, {{4, 2, 2, "lasF4", 70, 320}, {16, 206, 1, "", 500, 10}, {21, 2, 1, "arbF4", 70, 320},
                        {23, 2, 2, "lasF5", 70, 320}});
    // Slots 1 and 4 are the leader and the companion. Leader 8's script must not play an effect on
    // either of them; effects on other slots are allowed.
    for (int line = 1; line < eight.endLine; ++line) {
        const SceneDumpLine& l = eight.lines[static_cast<size_t>(line)];
        EXPECT_FALSE(l.command == 55 && (l.c == 1 || l.c == 4)) << line;
    }
}

TEST_F(EndingScenesTest, TheEpilogueWritesTheHallsStateBeforeStagingAnything) {
    Lead(3, 0);
    // These two values mark the state in memory, so that the file can later be shown to come from
    // the moment the epilogue was called.
    Screens[13][3].visited = 1;
    Screens[2][2].monstersLeft = 4;
    DarkHallSceneEpilogue();
    const std::string path = MapStateFilePath("MP35");
    const auto first = plat::ReadGameFile(path, game::kLargestPlayerFile);
    ASSERT_TRUE(first.has_value());

    // A write that fails keeps the old file whole and stops before any actor or line.
    ScriptLines.fill(ScriptLineRecord{});
    for (size_t slot : {6u, 7u, 8u}) Actors[slot].state = 0;
    // Changes the state from 4 to 0, so a write that went through would give a different file.
    // Without this the comparison below would pass even if the file had been replaced.
    Screens[2][2].monstersLeft = 0;
    // Makes the next atomic write fail before its rename. It has to be armed right before the call
    // under test, or another write would use it up.
    plat::FailNextAtomicWriteBeforeRename();
    EXPECT_THROW(DarkHallSceneEpilogue(), base::GameError);
    EXPECT_EQ(plat::ReadGameFile(path, game::kLargestPlayerFile), first);
    EXPECT_EQ(ScriptLines[1].command, 0);
    for (size_t slot : {6u, 7u, 8u}) EXPECT_EQ(Actors[slot].state, 0) << slot;

    // The hall built again reads what the epilogue wrote.
    Screens[2][2].monstersLeft = 0;
    LoadAreaMapState("MP35");
    EXPECT_EQ(Screens[2][2].monstersLeft, 4);
}

TEST_F(EndingScenesTest, SceneTwentyTwoIsOneNarratorForEveryoneAndHandsOverToTwentySeven) {
    // The two runs differ in both leader and companion and must still give the same thirty-line
    // layout.
    for (int leader : {1, 8}) {
        Lead(leader, leader == 1 ? 15 : 3);
        const SceneDump d = Dump(StoryScene22Epilogue);
        EXPECT_EQ(d.endLine, 30);
        ExpectNoGaps(d);
        ExpectLines(d, {{1, 54, 0, "", 0, 0}, {3, 1, 2, "damF1", 70, 320}, {6, 62, 0, "ラステスの寮", 0, 0},
                        {7, 39, 0, "ev3", 0, 0}, {27, 5, 0, "se-non", 30, 0}, {28, 41, 0, "", 120, 0},
                        {29, 53, 27, "", 0, 0}});
    }
}

// ---- scenes 27, 28 and 23 ----

TEST_F(EndingScenesTest, SceneTwentySevenChoosesTheNextSceneByTheLeader) {
    struct Case {
        int leader;
        int endLine;
        int next;
        std::vector<LineWant> lines;
    };
    // The command before the end marker carries the next scene in c: leaders 1 and 7 go to 28,
    // leaders 2, 4 and 6 to 23, and leaders 3, 5 and 8 to 24. Leader 1 has one line more than the
    // 88 of leaders 2 to 7, and leader 8 has a longer script of 140. An empty list means the
    // shared checks below are enough.
    const Case cases[] = {
        {1, 89, 28, {{2, 7, 1, "tiaTOKU1", 0, 0}, {8, 62, 0, "ネイア軍部入口", 0, 0}, {16, 2, 1, "lasF4", 70, 320}}},
        {2, 88, 23, {{2, 39, 0, "epb1", 0, 0}}},
        {3, 88, 24, {}},
        {4, 88, 23, {}},
        {5, 88, 24, {}},
        {6, 88, 23, {}},
        {7, 88, 28, {{53, 2, 2, "damF1", 70, 320}}},
        {8, 140, 24, {{51, 5, 0, "lastes", 0, 0}, {99, 200, 10, "", 0, 0}, {125, 220, 6, "", 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("leader " + std::to_string(c.leader));
        // The scene leaves the camp as the current area, so the hall is put back before the next
        // leader.
        StandInTheDarkHall();
        Lead(c.leader, 0);
        const SceneDump d = Dump(StoryScene27Epilogue);
        EXPECT_EQ(d.endLine, c.endLine);
        ExpectNoGaps(d);
        const int last = c.endLine - 1;
        ExpectLines(d, {{1, 51, 1, "", 0, 4}, {last, 53, c.next, "", 0, 0}, {last - 1, 5, 0, "se-non", 0, 0},
                        {last - 4, 52, 1, "", 0, 0}, {last - 6, 220, 5, "", 0, 0}});
        ExpectLines(d, c.lines);
        // The camp is the current area; the party waits on screen (0, 5) for line 1.
        EXPECT_EQ(CurrentScreenX, 0);
        EXPECT_EQ(CurrentScreenY, 5);
        EXPECT_EQ(d.actors[5].kind, 16);
        EXPECT_EQ(d.actors[6].kind, 16);
        EXPECT_EQ(d.actors[5].x, 430);
        EXPECT_EQ(d.actors[6].x, 620);
        EXPECT_EQ(d.actors[5].armed, 0);
        EXPECT_EQ(d.actors[1].x, 512);
        EXPECT_EQ(d.actors[4].z, -100);
    }
}

TEST_F(EndingScenesTest, ScenesTwentyEightAndTwentyThreePlayOnTheCampsScenery) {
    struct Case {
        const char* scene;
        void (*procedure)();
        int leader;
        int endLine;
        std::vector<LineWant> lines;
    };
    const Case cases[] = {
        {"28, leader 1", StoryScene28Epilogue, 1, 48,
         {{6, 1, 2, "damF1", 70, 320}, {14, 62, 0, "ティアルの部屋", 0, 0}, {39, -2, 0, "", 0, 0}, {40, 41, 0, "", 60, 0},
          {44, 220, 6, "", 0, 0}, {47, 53, 24, "", 0, 0}}},
        {"28, leader 7", StoryScene28Epilogue, 7, 47,
         {{36, 41, 0, "", 40, 0}, {37, 2, 2, "damF1", 70, 320}, {39, 41, 0, "", 60, 0}, {46, 53, 24, "", 0, 0}}},
        {"23, leader 4", StoryScene23Epilogue, 4, 129,
         {{4, 7, 5, "pamkam1", 0, 0}, {9, 1, 2, "damF1", 70, 320}, {18, 2, 1, "pamF1", 70, 320},
          {20, 2, 2, "resF1", 70, 320}, {29, 62, 0, "グリンヒルズ", 0, 0}, {34, 200, 40, "", 0, 0},
          {101, 7, 7, "pmorkamSHU1", 0, 0}, {108, 206, 8, "", 265, 335}, {111, 2, 1, "shuF1", 70, 320},
          {128, 53, 24, "", 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Set 1 is the camp, where these scenes play. It replaces the hall from SetUp and undoes
        // what the previous case staged.
        BuildMapSet(1);
        Lead(c.leader, 3);
        const SceneDump d = Dump(c.procedure);
        EXPECT_EQ(d.endLine, c.endLine);
        ExpectNoGaps(d);
        ExpectLines(d, {{1, 51, 1, "", 0, 2}, {2, 227, 1, "", 0, 0}, {3, 54, 1, "", 0, 0}});
        ExpectLines(d, c.lines);
        EXPECT_EQ(CurrentScreenX, 0);
        EXPECT_EQ(CurrentScreenY, 2);
        EXPECT_EQ(d.actors[1].x, 620);
        EXPECT_EQ(d.actors[1].y, 10);
        EXPECT_EQ(d.actors[4].x, 900);
        EXPECT_EQ(d.actors[4].z, -100);
    }
    // Scene 23's four people of the camp.
    const SceneDump d = Dump(StoryScene23Epilogue);
    struct Person {
        size_t slot;
        int kind;
        float x, y;
        int facing;
    };
    for (const Person p : {Person{5, 29, 535, 340, 1}, Person{6, 22, 685, 300, 0}, Person{7, 21, 715, 350, 0},
                           Person{8, 23, 985, 10, 0}}) {
        SCOPED_TRACE("slot " + std::to_string(p.slot));
        EXPECT_EQ(d.actors[p.slot].kind, p.kind);
        EXPECT_EQ(d.actors[p.slot].x, p.x);
        EXPECT_EQ(d.actors[p.slot].y, p.y);
        EXPECT_EQ(d.actors[p.slot].facing, p.facing);
    }
    EXPECT_EQ(d.actors[5].armed, 0);
}

// ---- scene 24 ----

TEST_F(EndingScenesTest, SceneTwentyFourCountsTheEndingAndLeavesTheGiftOnlyTheFirstTime) {
    BuildMapSet(1);
    // A copy, not a reference, so it keeps the values from before the first play places the gift.
    const ScreenRecord built = Screens[1][3];
    StoryFlags[80] = 0;
    Lead(3, 0);
    const SceneDump first = Dump(StoryScene24Epilogue);
    EXPECT_EQ(StoryFlags[80], 1);
    EXPECT_EQ(first.endLine, 44);
    ExpectNoGaps(first);
    ExpectLines(first, {{1, 51, 1, "", 0, 5}, {2, 62, 0, "ネイア城下", 0, 0}, {20, 58, 0, "", 0, 0},
                        {21, 2, 2, "damF1", 70, 320}, {32, 38, 0, "evep2", 0, 0}, {42, 45, 0, "", 0, 0},
                        {43, 12, 0, "", 0, 0}});
    EXPECT_EQ(Screens[1][3].objectCategory, 18);
    EXPECT_EQ(Screens[1][3].objectEntry, 11);
    EXPECT_EQ(Screens[1][3].objectX, 500);
    EXPECT_EQ(Screens[1][3].objectY, 280);
    EXPECT_EQ(first.actors[5].kind, 16);
    EXPECT_EQ(first.actors[5].x, 760);
    EXPECT_EQ(first.actors[5].facing, 0);

    // A later play leaves (1, 3) as the camp's build (from its saved state) gives it.
    Screens[1][3].objectCategory = built.objectCategory;
    Screens[1][3].objectEntry = built.objectEntry;
    Screens[1][3].objectX = 123;
    const SceneDump second = Dump(StoryScene24Epilogue);
    EXPECT_EQ(StoryFlags[80], 2);
    EXPECT_EQ(second.endLine, 43);
    ExpectLines(second, {{20, 2, 2, "damF1", 70, 320}, {41, 45, 0, "", 0, 0}});
    EXPECT_EQ(Screens[1][3].objectCategory, built.objectCategory);
    EXPECT_EQ(Screens[1][3].objectX, 123);

    // The count of plays stops at 3000: a 3000 is not raised, and a 50000 is brought down to 3000
    // rather than kept.
    StoryFlags[80] = 3000;
    Dump(StoryScene24Epilogue);
    EXPECT_EQ(StoryFlags[80], 3000);
    StoryFlags[80] = 50000;   // an edited save
    Dump(StoryScene24Epilogue);
    EXPECT_EQ(StoryFlags[80], 3000);
}

TEST_F(EndingScenesTest, TheGiftIsPlacedWithoutClearingWhetherItWasTaken) {
    StoryFlags[80] = 0;
    Screens[1][3].rewardOnClear = 1;
    // The build reads the camp's saved state, which says so: write it first.
    BuildMapSet(1);
    // Set after the build and saved under MP1, so both the record in memory and the file hold 1
    // and 7, whichever of them the scene starts from.
    Screens[1][3].rewardOnClear = 1;
    Screens[1][3].objectExtra = 7;
    SaveAreaMapState("MP1");
    StoryScene24Epilogue();
    EXPECT_EQ(Screens[1][3].objectCategory, 18);
    EXPECT_EQ(Screens[1][3].rewardOnClear, 1);
    EXPECT_EQ(Screens[1][3].objectExtra, 7);
}

TEST_F(EndingScenesTest, OnlyTheFirstPlaysTextsMoveOnByThemselves) {
    // The first play switches auto play on, which reads no keys: after a text that ends in 997 the
    // next text starts typing one code in, so each text opens with a code whose loss changes
    // nothing, then clears its window, and ends in 997. A later play has no auto play line, and
    // its texts wait for the player.
    struct Case {
        int seenBefore;
        bool goesOn;
    } cases[] = {{0, true}, {1, false}, {2999, false}};
    // A count of 0 beforehand makes this the first play, while 1 and 2999 are both later ones, so
    // the choice rests on zero against nonzero.
    for (const Case& c : cases) {
        SCOPED_TRACE("flag 80 before: " + std::to_string(c.seenBefore));
        BuildMapSet(1);
        StoryFlags[80] = c.seenBefore;
        const SceneDump d = Dump(StoryScene24Epilogue);
        int messages = 0;
        int autoPlay = 0;
        for (int line = 1; line < d.endLine; ++line) {
            const SceneDumpLine& l = d.lines[static_cast<size_t>(line)];
            if (l.command == 58) ++autoPlay;
            if (l.command != 1 && l.command != 2) continue;
            SCOPED_TRACE("line " + std::to_string(line));
            ++messages;
            // Texts are strings of three-digit codes, hence the length divisible by 3. Nine
            // characters is the room the first play's opening 000 and 998 and its closing 997 take
            // together.
            ASSERT_GE(l.text.size(), 9u);
            ASSERT_EQ(l.text.size() % 3, 0u);
            // Cuts the frame off the words. A first-play text of twelve characters has words from
            // 6 to 9, a single code; a later play has just the opening 998 to skip and no closing
            // code.
            const size_t wordsFrom = c.goesOn ? 6 : 3;
            EXPECT_EQ(l.text.substr(0, wordsFrom), c.goesOn ? "000998" : "998");
            const size_t wordsTo = c.goesOn ? l.text.size() - 3 : l.text.size();
            if (c.goesOn) {
                EXPECT_EQ(l.text.substr(wordsTo), "997");
            }
            // The words themselves hold no control code that would stop, step or break the line early.
            for (size_t i = wordsFrom; i < wordsTo; i += 3) {
                const int code = std::stoi(l.text.substr(i, 3));
                // 999 is accepted inside the words, but 0 and 995 to 998 are not, so the framing
                // codes cannot turn up in the middle of a text.
                EXPECT_TRUE(code == 999 || (code >= 1 && code <= 994)) << code;
            }
        }
        // Seven texts in both versions: the auto play line is the difference in count, not a
        // missing message.
        EXPECT_EQ(messages, 7);
        EXPECT_EQ(autoPlay, c.goesOn ? 1 : 0);
    }
}

// ---- edited saves ----

TEST_F(EndingScenesTest, FlagsLeaderAndCompanionFromAnEditedSaveStayInsideTheTables) {
    const std::pair<const char*, void (*)()> scenes[] = {
        {"battle", DarkHallSceneFinalBattle}, {"phase 2", DarkHallSceneBossPhase2}, {"epilogue", DarkHallSceneEpilogue},
        {"22", StoryScene22Epilogue},         {"27", StoryScene27Epilogue},          {"28", StoryScene28Epilogue},
        {"23", StoryScene23Epilogue},         {"24", StoryScene24Epilogue}};
    // The save's reader keeps the leader id in 1..8; a 0 or 9 left in memory still takes a path.
    for (int leader : {0, 9}) {
        for (int companion : {-5, 0, 15, 31, 100000}) {
            for (const auto& [name, procedure] : scenes) {
                SCOPED_TRACE(std::string(name) + " leader " + std::to_string(leader) + " companion " +
                             std::to_string(companion));
                StandInTheDarkHall();
                // Set directly instead of through Lead, which would replace the unknown code with
                // "las". The content of the lines is left open; what counts is that the script has
                // at most 160 lines and no gaps.
                CurrentCharacter = leader;
                CompanionKind = companion;
                Actors[1].code = "???";
                StoryFlags[7] = -3;
                StoryFlags[52] = 9999;
                StoryFlags[80] = -7;
                const SceneDump d = Dump(procedure);
                ExpectNoGaps(d);
            }
        }
    }
    // A leader outside 1..8 takes leader 8's path.
    StandInTheDarkHall();
    CurrentCharacter = 9;
    CompanionKind = 0;
    const SceneDump odd = Dump(DarkHallSceneFinalBattle);
    // 58 is leader 8's length without the companion, and the technique is at 58 - 3 = 55, the same
    // place as for a real leader 8.
    EXPECT_EQ(odd.endLine, 58);
    EXPECT_EQ(odd.lines[55].name, "lascomB1");
}

// ---- texts and files ----

std::vector<const SceneTables*> AllEndingTables() {
    // auto makes a copy, so adding the second group does not change the finale's own list. The
    // pointers are borrowed; callers read through them and must not free them.
    auto tables = FinaleSceneTables();
    for (const SceneTables* t : EndingSceneTables()) tables.push_back(t);
    return tables;
}

TEST(EndingTexts, EveryMessageRowHasATextThatFitsItsWindow) {
    int checked = 0;
    for (const SceneTables* table : AllEndingTables()) {
        for (const SceneRow& row : ParseEndingRows(*table)) {
            if (row.textKey.empty()) continue;
            SCOPED_TRACE(row.textKey);
            const auto all = base::AllSceneTexts();
            const auto hit = std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.key == row.textKey; });
            // An ASSERT because hit is dereferenced below, and the end iterator must not be.
            ASSERT_NE(hit, all.end()) << "no text under this key";
            // Face side 1 leaves 28 glyph columns, side 2 27; six lines.
            const size_t columns = row.c == 1 ? 28 : 27;
            std::istringstream lines{std::string(hit->text)};
            int count = 0;
            for (std::string l; std::getline(lines, l);) {
                ++count;
                // Columns are counted in characters, not bytes: a kana takes three bytes in UTF-8,
                // so size() would report 84 for a full line of 28.
                EXPECT_LE(static_cast<size_t>(base::Utf8Length(l)), columns) << l;
            }
            EXPECT_LE(count, 6);
            ++checked;
        }
    }
    // Guards against a pass with nothing checked, for instance if the tables came back empty or
    // rows lost their text keys.
    EXPECT_GT(checked, 300);
}

TEST(EndingFiles, EveryFaceTechniqueMusicSoundPictureAndEffectTheLinesNameIsInTheKit) {
    const auto faces = KitFiles("data/qlcg/ch2");
    const auto techniques = KitFiles("data/stk");
    const auto effects = KitFiles("data/stk/ef");
    const auto music = KitFiles("data/mus");
    const auto sounds = KitFiles("data/def");
    const auto pictures = KitFiles("data/qlcg/ef2");
    const auto has = HasKitFile;
    std::vector<std::string> built;   // the names the scenes build from actors' codes
    for (const char* code : kLeaderCodes) {
        // Skips the empty entry at index 0, which would otherwise ask for a file named from
        // "comB1" alone.
        if (*code) built.push_back(std::string(code) + "comB1");
    }
    built.push_back("zvalsta1");
    for (const std::string& name : built) EXPECT_TRUE(has(techniques, name + ".qln")) << name;
    for (const SceneTables* table : AllEndingTables()) {
        for (const SceneRow& row : ParseEndingRows(*table)) {
            SCOPED_TRACE(std::string(table->key) + " line " + std::to_string(row.line) + " " + row.name);
            switch (row.command) {
                case 1:
                case 2: EXPECT_TRUE(has(faces, row.name + ".qas")); break;
                case 7:
                    // A name that opens with '@' is not looked up as a file; the names built from
                    // actor codes were checked above.
                    if (row.name[0] != '@') {
                        EXPECT_TRUE(has(techniques, row.name + ".qln"));
                    }
                    break;
                case 55: EXPECT_TRUE(has(effects, row.name + ".qlf")); break;
                case 5: EXPECT_TRUE(has(music, row.name + ".ogg")); break;
                case 19: EXPECT_TRUE(has(sounds, row.name + ".qlw")); break;
                case 38:
                case 39: EXPECT_TRUE(has(pictures, row.name + ".qlt")); break;
                default: break;
            }
        }
    }
    // The dark hall's music under the staff roll's return and the roll's own pages.
    EXPECT_TRUE(has(music, "kaisou.ogg"));
}

TEST(EndingRows, TheExtraRowsAndConditionsBecomeTheirCommands) {
    const SceneTables table{"test.ending", "",
                            "1. all: 1 ActorEffect 4 EFFSTSTM 50 · 2 SpawnMonster 6 25 · 3 StartBossFight · "
                            "4 PlayMusic epi 30 · [companion 15] 5 Wait 1 · [companion present] 5 Wait 2 · [else] 5 Wait 3"};
    const auto rows = ParseEndingRows(table);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].command, 55);
    EXPECT_EQ(rows[0].c, 4);
    EXPECT_EQ(rows[0].name, "EFFSTSTM");
    EXPECT_EQ(rows[0].b, 50);
    EXPECT_EQ(rows[1].command, 56);
    EXPECT_EQ(rows[1].c, 6);
    EXPECT_EQ(rows[1].a, 25);
    EXPECT_EQ(rows[2].command, 57);
    EXPECT_EQ(rows[3].command, 5);
    EXPECT_EQ(rows[3].name, "epi");
    EXPECT_EQ(rows[3].a, 30);
    // Companion 15, another companion and none choose one of the three alternatives.
    for (const auto& [companion, wait] : {std::pair{15, 1}, std::pair{4, 2}, std::pair{0, 3}, std::pair{-2, 3}}) {
        CompanionKind = companion;
        EndingLineWriter lines;
        lines.Rows(table);
        EXPECT_EQ(lines.line(), 5);
        EXPECT_EQ(ScriptLines[5].a, wait) << companion;
    }
    // No fixture restores this global here, so it is put back by hand for whatever runs next.
    CompanionKind = 0;
    const SceneTables bad{"test.bad", "", "1. a: [companion maybe] 1 Wait 1"};
    EndingLineWriter lines;
    // A condition word the rows do not know throws instead of being taken as false, so a typing
    // error in a table cannot silently drop a line.
    EXPECT_THROW(lines.Rows(bad), base::GameError);
}

}  // namespace
