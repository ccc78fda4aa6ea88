// The dark hall's event rules, its on-entry actors and its scenes, called as the field engine
// calls them; the second visit's chain into camp scenes 20 and 21.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "areas/dark_hall.h"
#include "areas/dungeons.h"
#include "base/scene_text.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "media/tint.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "story/scene_rows.h"
#include "story/second_visit_scenes.h"
#include "story/story_scenes.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// Records each scene dump the engine reports, so a test can tell which scene a call queued as well
// as read the script lines it left.
class DarkHallEvents : public testsupport::GameFixture {
protected:
    DarkHallEvents() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        CurrentCharacter = 1;
        Characters[1].level = 40;
        Actors[1].code = "tia";
        Difficulty = 1;
        SetSceneDumpHook([this](const SceneDump& d) { dumps_.push_back(d); });
    }
    void TearDown() override {
        // The hook captures this fixture's pointer, so it is removed before the fixture goes away.
        SetSceneDumpHook(nullptr);
        GameFixture::TearDown();
    }
    // Puts the party on a screen of the hall with a fresh map set, an empty script buffer and no
    // recorded dumps. Tests that preset fields of Screens do so after this call, because it builds
    // the set again.
    void StandOn(int x, int y) {
        CurrentScreenX = x;
        CurrentScreenY = y;
        BuildMapSet(35);
        for (ScriptLineRecord& line : ScriptLines) line = ScriptLineRecord{};
        EventNotFired = 0;
        dumps_.clear();
    }
    // The number of the first line with command 0, which is one past the scene's last line; -1 if
    // the buffer has no end mark.
    static int EndLine() {
        for (int i = 1; i < kScriptLineCount; ++i) {
            if (ScriptLines[static_cast<size_t>(i)].command == 0) return i;
        }
        return -1;
    }
    // The scene the last call queued: the key of one of the hall's own tables, "other" for any
    // other scene (the finale's, the dig site's), or "" when no line was written.
    std::string Queued(int writtenBefore) const {
        // Only the newest dump counts. A dump whose key is in none of the hall's tables falls
        // through to the line counter, so a foreign scene reads as "other" as long as it wrote
        // lines.
        if (!dumps_.empty()) {
            std::vector<const SceneTables*> own = DarkHallSceneTables();
            for (const SceneTables* t : SecondVisitSceneTables()) own.push_back(t);
            for (const SceneTables* t : own) {
                if (dumps_.back().scene == t->key) return dumps_.back().scene;
            }
        }
        return ScriptLinesWritten > writtenBefore ? "other" : "";
    }
    std::vector<SceneDump> dumps_;
};

// Each row gives the screen, the trigger and flags 3, 7, 8 and 52 before the call, then the scene
// and flags 3, 8, 9 and 52 after it. Rows that differ in one flag show which rule wins: on (1,4)
// with flag 8 at 0, flag 3 at 0 plays the arrival, while flag 3 at 2 plays the return and leaves
// flag 8 alone.
TEST_F(DarkHallEvents, RulesChooseOneSceneByScreenTriggerAndStoryFlags) {
    struct Case {
        const char* what;
        int x, y, trigger;
        int f3, f7, f8, f52;
        const char* scene;   // "" none fired
        int f3After, f8After, f9After, f52After;
    } cases[] = {
        {"crystal", 1, 1, 5, 0, 0, 0, 0, "other", 0, 0, 0, 0},
        {"digger, any story", 1, 1, 6, 5, 1, 7, 0, "other", 5, 7, 0, 0},
        {"(1,1) entry", 1, 1, 0, 0, 0, 0, 0, "", 0, 0, 0, 0},
        {"return wins over the arrival", 1, 4, 0, 2, 0, 0, 0, "darkhall.return", 4, 0, 0, 0},
        {"return at chapter 3", 1, 4, 0, 3, 0, 5, 0, "darkhall.return", 4, 5, 0, 0},
        {"arrival", 1, 4, 0, 0, 0, 0, 0, "darkhall.arrival", 0, 1, 0, 0},
        {"minotaur", 1, 4, 0, 0, 0, 5, 0, "darkhall.minotaur", 0, 6, 0, 0},
        {"minotaur defeated", 1, 4, -2, 0, 0, 6, 0, "darkhall.defeated", 0, 6, 0, 0},
        {"entrance between steps", 1, 4, 0, 0, 0, 1, 0, "", 0, 1, 0, 0},
        {"entrance, unknown step", 1, 4, 0, 0, 0, 99, 0, "", 0, 99, 0, 0},
        {"corridor", 11, 3, 0, 0, 0, 1, 0, "darkhall.corridor", 0, 2, 0, 0},
        {"corridor again", 11, 3, 0, 0, 0, 2, 0, "", 0, 2, 0, 0},
        {"final battle", 13, 3, 0, 5, 1, 7, 9, "other", 5, 7, 0, 0},
        {"second visit even at step 0", 13, 3, 0, 2, 0, 0, 0, "darkhall.second", 5, 5, 0, 0},
        {"second visit at chapter 4", 13, 3, 0, 4, 0, 7, 0, "darkhall.second", 5, 5, 0, 0},
        {"first encounter directly", 13, 3, 0, 0, 0, 0, 0, "darkhall.first", 0, 3, 0, 0},
        {"first encounter", 13, 3, 0, 1, 0, 2, 0, "darkhall.first", 1, 3, 0, 0},
        {"last room in between", 13, 3, 0, 1, 0, 4, 0, "", 1, 4, 0, 0},
        {"phase two", 13, 3, -2, 5, 1, 7, 0, "other", 5, 7, 0, 1},
        {"epilogue", 13, 3, -2, 5, 1, 7, 1, "other", 5, 7, 0, 2},
        {"a third clear plays nothing", 13, 3, -2, 5, 1, 7, 2, "", 5, 7, 0, 3},
        {"an edited count", 13, 3, -2, 5, 1, 7, 32767, "", 5, 7, 0, 32767},
        {"upper passage", 8, 1, 0, 0, 0, 3, 0, "darkhall.upper", 0, 4, 0, 0},
        {"upper passage too early", 8, 1, 0, 0, 0, 2, 0, "", 0, 2, 0, 0},
        {"tremor", 5, 3, 0, 0, 0, 4, 0, "darkhall.tremor", 0, 5, 4, 0},
        {"tremor, edited step", 5, 3, 0, 0, 0, -3, 0, "", 0, -3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Flag 9 is not a column of the starting state, so the fill is what makes it 0; the tremor
        // row then shows it going from 0 to 4.
        StoryFlags.fill(0);
        StoryFlags[3] = c.f3;
        StoryFlags[7] = c.f7;
        StoryFlags[8] = c.f8;
        StoryFlags[52] = c.f52;
        StandOn(c.x, c.y);
        // Taken just before the call, so Queued sees only what this rule check wrote.
        const int written = ScriptLinesWritten;
        DarkHallEventCheck(c.trigger);
        EXPECT_EQ(Queued(written), c.scene);
        EXPECT_EQ(EventNotFired, std::string(c.scene).empty() ? -1 : 0);
        EXPECT_EQ(StoryFlags[3], c.f3After);
        EXPECT_EQ(StoryFlags[8], c.f8After);
        EXPECT_EQ(StoryFlags[9], c.f9After);
        // Flags are compared even where no scene plays. A clear with flag 52 at 2 fires nothing
        // yet moves it to 3, and 32767 stays 32767 instead of counting on.
        EXPECT_EQ(StoryFlags[52], c.f52After);
    }
}

TEST_F(DarkHallEvents, TheFinalBattleArmsTheLastRoomAndAnyEntranceEventFreesTheGuardedRooms) {
    StoryFlags[7] = 1;
    // Starts at 2 so that the 0 expected below has to be written by the rule; eventWhenCleared is
    // likewise set to 0 before it must become 1.
    StoryFlags[52] = 2;
    StandOn(13, 3);
    Screens[13][3].eventWhenCleared = 0;
    DarkHallEventCheck(0);
    EXPECT_EQ(Screens[13][3].eventWhenCleared, 1);
    EXPECT_EQ(StoryFlags[52], 0);

    // The three triggers must all zero the countdowns of (5,3) and (11,3), whether or not a scene
    // plays.
    for (int trigger : {0, -2, 5}) {
        StandOn(1, 4);
        Screens[5][3].respawnCountdown = 120;
        Screens[11][3].respawnCountdown = 90;
        // A control: (6,3) is not one of the freed rooms, so its 60 must survive.
        Screens[6][3].respawnCountdown = 60;
        DarkHallEventCheck(trigger);
        EXPECT_EQ(Screens[5][3].respawnCountdown, 0) << trigger;
        EXPECT_EQ(Screens[11][3].respawnCountdown, 0) << trigger;
        EXPECT_EQ(Screens[6][3].respawnCountdown, 60) << trigger;
    }
}

// Whether the effect appears depends on the screen and the story step. On (12,3) it is placed with
// flag 8 at 3, but not at 2, 4 or 7; on (2,2) it stands at the left edge, x 1, until flag 7 is
// set.
TEST_F(DarkHallEvents, TheEntranceEffectStandsInTheDoorwayThePairLeftBy) {
    struct Case { int x, y; int f3, f7, f8; bool placed; float at; } cases[] = {
        {12, 3, 0, 0, 3, true, 1024.0f}, {8, 1, 2, 0, 6, true, 1024.0f}, {5, 3, 0, 0, 5, true, 1024.0f},
        {12, 3, 3, 0, 4, false, 0.0f},   {12, 3, 0, 0, 2, false, 0.0f},   {12, 3, 0, 0, 7, false, 0.0f},
        {2, 1, 0, 0, 0, true, 1024.0f},  {6, 4, 5, 0, 7, true, 1024.0f},  {2, 2, 0, 0, 0, true, 1.0f},
        {2, 2, 0, 1, 0, false, 0.0f},    {9, 5, 0, 1, 0, false, 0.0f},    {3, 3, 0, 0, 0, false, 0.0f},
    };
    for (const Case& c : cases) {
        StoryFlags[3] = c.f3;
        StoryFlags[7] = c.f7;
        StoryFlags[8] = c.f8;
        StandOn(c.x, c.y);
        // Frees slot 5 before each spawn, or an effect placed for the previous row would pass for
        // a new one.
        Actors[5].state = 0;
        DarkHallSpawnActors();
        SCOPED_TRACE("(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")");
        if (c.placed) {
            EXPECT_EQ(Actors[5].code, "pefe");
            EXPECT_EQ(Actors[5].maxHp, 0);
            EXPECT_FLOAT_EQ(ActorX[5], c.at);
            EXPECT_FLOAT_EQ(ActorY[5], 280.0f);
            EXPECT_FLOAT_EQ(ActorZ[5], 0.0f);
        } else {
            // Only the state tells an empty slot here, since the test frees it by state and leaves
            // its code as it was.
            EXPECT_EQ(Actors[5].state, 0);
        }
    }
    // The dig site's crystal uses the same slot 5, and its screen must also hold no monsters.
    StoryFlags[8] = 0;
    StandOn(1, 1);
    DarkHallSpawnActors();
    EXPECT_EQ(Actors[5].code, "crb");   // the dig site's crystal
    EXPECT_EQ(Screens[1][1].maxMonsters, 0);
}

TEST_F(DarkHallEvents, ScenesEndRightAfterTheirLastLineForEveryLeader) {
    struct Scene { const char* key; void (*procedure)(); int endLeader1, endLeader2, endLeader8; } scenes[] = {
        {"darkhall.return", DarkHallSceneReturn, 19, 19, 19},
        {"darkhall.arrival", DarkHallSceneArrival, 23, 23, 23},
        {"darkhall.corridor", DarkHallSceneCorridor, 23, 23, 23},
        {"darkhall.first", DarkHallSceneFirstEncounter, 46, 46, 46},
        {"darkhall.upper", DarkHallSceneUpperPassage, 32, 29, 28},
        {"darkhall.tremor", DarkHallSceneTremor, 44, 44, 44},
        {"darkhall.minotaur", DarkHallSceneMinotaur, 4, 4, 3},
        {"darkhall.defeated", DarkHallSceneMinotaurDefeated, 4, 4, 3},
        {"darkhall.second", DarkHallSceneSecondVisit, 122, 122, 122},
    };
    for (const Scene& s : scenes) {
        for (int leader : {1, 2, 8, 9}) {
            SCOPED_TRACE(std::string(s.key) + " leader " + std::to_string(leader));
            CurrentCharacter = leader;
            // The procedures are called directly, so the same screen serves for all of them;
            // StandOn also empties the buffer and the dumps between runs.
            StandOn(1, 4);
            s.procedure();
            // Stops the test here if nothing was recorded, because back() on an empty vector is
            // undefined.
            ASSERT_FALSE(dumps_.empty());
            EXPECT_EQ(dumps_.back().scene, s.key);
            const int want = leader == 1 ? s.endLeader1 : leader == 2 ? s.endLeader2 : s.endLeader8;
            EXPECT_EQ(EndLine(), want);
            // The dump's own end line must agree with the one found by scanning the buffer.
            EXPECT_EQ(dumps_.back().endLine, want);
            // Every message carries a text of its own.
            for (int i = 1; i < want; ++i) {
                const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(i)];
                if (l.command == 1 || l.command == 2) {
                    // Three bytes are a single Japanese character in UTF-8, so a message has to be
                    // longer than that.
                    EXPECT_GT(l.text.size(), 3u) << "line " << i;
                }
            }
        }
    }
    CurrentCharacter = 1;
}

// Reads the scene tables themselves without playing them, so rows that a given leader would not
// reach are checked too.
TEST_F(DarkHallEvents, EveryMessageOfTheHallsScenesHasItsText) {
    std::vector<const SceneTables*> tables = DarkHallSceneTables();
    for (const SceneTables* t : SecondVisitSceneTables()) tables.push_back(t);
    int messages = 0;
    for (const SceneTables* t : tables) {
        for (const SceneRow& row : ParseSceneScript(*t)) {
            // Rows without a text key carry no message and are not counted.
            if (row.textKey.empty()) continue;
            ++messages;
            EXPECT_TRUE(base::FindSceneText(row.textKey).has_value()) << row.textKey;
        }
    }
    // Guards against a pass on empty tables, where the loop above would check nothing.
    EXPECT_GT(messages, 150);
}

TEST_F(DarkHallEvents, TheReturnAlsoClearsSlotSixThoughItPlacedNothingThere) {
    StandOn(1, 4);
    Actors[6].state = 1;
    DarkHallSceneReturn();
    EXPECT_EQ(Actors[5].code, "zarb");
    EXPECT_EQ(dumps_.back().actors[6].kind, 0);
    EXPECT_EQ(ScriptLines[14].command, 220);
    EXPECT_EQ(ScriptLines[14].c, 5);
    EXPECT_EQ(ScriptLines[15].command, 220);
    EXPECT_EQ(ScriptLines[15].c, 6);
}

// The change covers 13 x 5 = 65 screens and is made by the call itself, before any script line has
// run.
TEST_F(DarkHallEvents, TheFirstEncounterEmptiesTheWholeHallAtOnce) {
    StandOn(13, 3);
    DarkHallSceneFirstEncounter();
    for (int x = 1; x <= 13; ++x) {
        for (int y = 1; y <= 5; ++y) {
            EXPECT_EQ(Screens[x][y].music, "valb");
            EXPECT_EQ(Screens[x][y].maxMonsters, 0);
            EXPECT_EQ(Screens[x][y].initialMonsters, 0);
        }
    }
    // The warp back to (12,3) and the party's places after it.
    const int end = EndLine();
    EXPECT_EQ(ScriptLines[static_cast<size_t>(end - 4)].command, 51);
    EXPECT_EQ(ScriptLines[static_cast<size_t>(end - 4)].a, 12);
    EXPECT_EQ(ScriptLines[static_cast<size_t>(end - 4)].b, 3);
    EXPECT_EQ(ScriptLines[static_cast<size_t>(end - 3)].a, 820);
    EXPECT_EQ(Actors[7].code, "zval");
    EXPECT_EQ(Actors[8].code, "pefe");
}

TEST_F(DarkHallEvents, TheMinotaurStandsReadyAndItsDefeatEmptiesTheEntrance) {
    StandOn(1, 4);
    Screens[1][4].monstersLeft = 0;
    DarkHallSceneMinotaur();
    // A reference, not a copy, so the checks after the defeat scene read the same live record.
    const ScreenRecord& room = Screens[1][4];
    EXPECT_EQ(room.initialMonsters, 1);
    EXPECT_EQ(room.maxMonsters, 1);
    EXPECT_EQ(room.monstersLeft, 0);   // written 1, then the spawn takes it
    EXPECT_EQ(room.bossMark, -1);
    EXPECT_EQ(room.eventWhenCleared, 1);
    EXPECT_EQ(BossPhase, 2);
    EXPECT_EQ(Actors[5].name, "ミノタウロス");
    EXPECT_GT(Actors[5].maxHp, 0);
    EXPECT_FLOAT_EQ(ActorX[5], 610.0f);
    EXPECT_FLOAT_EQ(ActorY[5], 300.0f);
    EXPECT_EQ(Actors[5].facing, 0);
    EXPECT_FLOAT_EQ(ActorX[1], 850.0f);
    EXPECT_EQ(ScriptLines[1].command, 25);

    // Runs on the room as the first scene left it, without a new StandOn, so the zeros below show
    // that the defeat undoes the 1s written for the fight.
    DarkHallSceneMinotaurDefeated();
    EXPECT_EQ(room.initialMonsters, 0);
    EXPECT_EQ(room.maxMonsters, 0);
    EXPECT_EQ(room.monstersLeft, 0);
    EXPECT_EQ(ScriptLines[1].a, 150);
    EXPECT_EQ(ScriptLines[3].name, "tiawin1");
}

// The pose name is the leader's code followed by the pose. A code that is empty or not a leader's,
// even a real actor's such as zval, falls back to las.
TEST_F(DarkHallEvents, LeaderPosesAreNamedOnlyFromTheEightLeaderCodes) {
    struct Case { const char* code; const char* win; } cases[] = {
        {"tia", "tiawin1"}, {"oli", "oliwin1"}, {"las", "laswin1"}, {"", "laswin1"}, {"../x", "laswin1"}, {"zval", "laswin1"},
    };
    for (const Case& c : cases) {
        Actors[1].code = c.code;
        EXPECT_EQ(LeaderTechniqueName("win1"), c.win) << c.code;
    }
}

// The whole script is fixed at 121 lines plus the end mark, so the loop and the fixed line numbers
// below must move together if a line is added.
TEST_F(DarkHallEvents, TheSecondVisitStagesThreeFiguresAndTurnsOnlyVargas) {
    StandOn(13, 3);
    DarkHallSceneSecondVisit();
    EXPECT_EQ(EndLine(), 122);
    EXPECT_EQ(Actors[5].code, "zari");
    EXPECT_FLOAT_EQ(ActorX[5], 65.0f);
    EXPECT_EQ(Actors[5].facing, 0);
    EXPECT_EQ(Actors[6].code, "zalf");
    EXPECT_EQ(Actors[6].facing, 1);
    EXPECT_EQ(Actors[7].code, "zval");
    EXPECT_FLOAT_EQ(ActorY[7], 330.0f);
    EXPECT_FLOAT_EQ(ActorY[1], 0.0f);
    EXPECT_FLOAT_EQ(ActorZ[4], -100.0f);
    std::vector<int> facings;
    std::vector<std::string> music;
    for (int i = 1; i < 122; ++i) {
        const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(i)];
        // Each turn names its slot in c and the new facing in a. Slot 7 holds zval, so a turn of
        // any other figure fails here.
        if (l.command == 43) {
            EXPECT_EQ(l.c, 7);
            facings.push_back(l.a);
        }
        if (l.command == 5) music.push_back(l.name);
        if (l.command == 1) {
            EXPECT_EQ(l.c, 2) << i;   // ヴァルガス: window 1, face on the right
        }
        if (l.command == 2) {
            EXPECT_EQ(l.c, 1) << i;   // アリーチェ: window 2, face on the left
        }
    }
    // He turns five times, switching sides each time and ending on 1; the music list keeps its
    // order and its repeated "se-non" as well.
    EXPECT_EQ(facings, (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(music, (std::vector<std::string>{"se-non", "overture", "se-non", "kaisou"}));
    // The four lines take slots 5 to 8 in order: 116 - 111 = 5 and 119 - 111 = 8.
    for (int line = 116; line <= 119; ++line) {
        EXPECT_EQ(ScriptLines[static_cast<size_t>(line)].command, 220);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(line)].c, line - 111);
    }
    // The last line before the end mark hands over to story scene 20.
    EXPECT_EQ(ScriptLines[121].command, 53);
    EXPECT_EQ(ScriptLines[121].c, 20);
    EXPECT_EQ(StoryFlags[3], 0);   // the scene writes no flag; its caller does
}

TEST_F(DarkHallEvents, SceneTwentyMovesThePartyToTheCampWithoutSavingTheHall) {
    // Leader 1 has the longest script, leaders 2 and 7 one line less, and 8 and 0 two less, so
    // leader 0 ends where 8 does.
    struct Case { int leader; int end; } cases[] = {{1, 72}, {2, 71}, {7, 71}, {8, 70}, {0, 70}};
    for (const Case& c : cases) {
        CurrentCharacter = c.leader;
        StandOn(13, 3);
        // Gives the hall a changed screen, something a save on leaving would have to record.
        Screens[13][3].visited = 1;
        // Noted before the scene so the test holds whether or not a state file was already there;
        // it compares the file's existence, not its contents.
        const bool hadState = (plat::GameFileExists(MapStateFilePath("MP35")) == plat::Found::Yes);
        PlayStoryScene(20);
        SCOPED_TRACE(c.leader);
        EXPECT_EQ(AreaName, "キャンプ");
        // The move to (0,1) has happened by the time the call returns, while the warp to (0,0)
        // near the end of the script is still only a queued line.
        EXPECT_EQ(CurrentScreenX, 0);
        EXPECT_EQ(CurrentScreenY, 1);
        EXPECT_EQ(EndLine(), c.end);
        EXPECT_EQ((plat::GameFileExists(MapStateFilePath("MP35")) == plat::Found::Yes), hadState);
        EXPECT_EQ(Actors[5].code, "zarb");
        EXPECT_EQ(Actors[5].armed, 0);
        EXPECT_EQ(Actors[6].code, "plas");
        EXPECT_EQ(Actors[7].code, "pmit");
        EXPECT_EQ(Actors[1].facing, 1);
        EXPECT_EQ(ScriptLines[1].command, 51);
        const int last = c.end - 1;
        EXPECT_EQ(ScriptLines[static_cast<size_t>(last)].command, 53);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(last)].c, 21);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(last - 1)].command, 51);   // to camp screen (0,0)
        if (c.leader == 1) {
            EXPECT_EQ(ScriptLines[12].command, 7);
            EXPECT_EQ(ScriptLines[12].name, "tiaTOKU1");
            EXPECT_EQ(ScriptLines[15].name, "lasF5");
            EXPECT_EQ(ScriptLines[15].c, 2);
        }
    }
    CurrentCharacter = 1;
}

TEST_F(DarkHallEvents, SceneTwentyOneOpensTheFinaleBeforeItsFirstLine) {
    // Flag 51 holds the saved time of day: 2, 3 and 4 come back unchanged, while 0 and 9 give 1.
    // An empty leader code takes the las stance.
    struct Case { int leader; const char* code; int saved; int end; int timeOfDay; const char* stance; } cases[] = {
        {1, "tia", 3, 66, 3, "tiasta1"}, {4, "liv", 2, 65, 2, "livsta1"},
        {8, "las", 0, 64, 1, "lassta1"},  {8, "las", 9, 64, 1, "lassta1"}, {5, "", 4, 65, 4, "lassta1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leader) + " saved " + std::to_string(c.saved));
        CurrentCharacter = c.leader;
        Actors[1].code = c.code;
        StoryFlags.fill(0);
        // Flags 3 and 8 start at 5, the values the second visit's rule leaves behind.
        StoryFlags[3] = 5;
        StoryFlags[8] = 5;
        StoryFlags[51] = c.saved;
        CurrentScreenX = 0;
        CurrentScreenY = 0;
        BuildMapSet(1);
        PlayStoryScene(21);
        EXPECT_EQ(EndLine(), c.end);
        EXPECT_EQ(ScriptLines[1].command, 227);
        EXPECT_EQ(ScriptLines[1].c, c.timeOfDay);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(c.end - 2)].name, c.stance);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(c.end - 3)].command, 51);   // to camp screen (0,3)
        EXPECT_EQ(ScriptLines[static_cast<size_t>(c.end - 3)].b, 3);
        // Pairs of flag and value, read before any script line has run. Flags 3, 7 and 8 at 5, 1
        // and 7 are the state in which entering (13,3) starts the final battle in the rules test
        // above.
        const int flags[][2] = {{1, 1}, {2, 2}, {3, 5}, {8, 7}, {9, 5}, {7, 1}};
        for (const auto& f : flags) EXPECT_EQ(StoryFlags[static_cast<size_t>(f[0])], f[1]) << f[0];
        // The scene also sets an object on camp screen (1,3) straight away, through the screen
        // record and not through a script line.
        const ScreenRecord& crossing = Screens[1][3];
        EXPECT_EQ(crossing.objectCategory, 14);
        EXPECT_EQ(crossing.objectEntry, 20);
        EXPECT_EQ(crossing.objectX, 500);
        EXPECT_EQ(crossing.objectY, 280);
        EXPECT_EQ(Actors[5].code, "plas");
        EXPECT_EQ(Actors[5].armed, 0);
        EXPECT_EQ(Actors[7].facing, 0);
        EXPECT_EQ(Actors[8].facing, 1);
        EXPECT_EQ(Actors[6].code, "zalf");
    }
}

}  // namespace
