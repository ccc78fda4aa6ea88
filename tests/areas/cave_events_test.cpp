// The sea cave's event rules, its siren and its two scenes, called as the field engine calls them.
#include <gtest/gtest.h>

#include <string>

#include "area_event_fixture.h"
#include "areas/area_calls.h"
#include "areas/dungeons.h"
#include "areas/sea_cave.h"
#include "base/scene_text.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "menus/cast.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "script/event_script.h"

using namespace game;

namespace {

// Calls the cave's event check, scene builders and actor spawner directly, then reads the global
// tables they write. A test first puts the party on a screen with StandOn and sets the story
// flags, cast status or equipment that the code reads. The results are then checked in
// ScriptLines, StoryFlags, Cast and the Actor arrays. These globals outlive a table row, so the
// loops put back what an earlier row may have changed before they call the cave code again.
class CaveEvents : public testsupport::AreaEventFixture {};

TEST_F(CaveEvents, RulesFireByFloorScreenTriggerAndStory) {
    struct Case {
        const char* what;
        int mapSet, x, y, trigger;
        int quest11, seen15, skipObject;
        // The expected script end line also tells which scene was written: 33 is the entrance, 3
        // the crystal room and 8 the siren.
        int endLine;   // -1: nothing fired
    } cases[] = {
        {"entrance, first time", 13, 1, 7, 0, 0, 0, 0, 33},
        {"entrance, seen", 13, 1, 7, 0, 0, 1, 0, -1},
        {"entrance, water quest running", 13, 1, 7, 0, 1, 0, 0, -1},
        {"entrance, water quest cleared", 13, 1, 7, 0, 4, 0, 0, -1},
        {"entrance, water quest reported", 13, 1, 7, 0, 5, 0, 0, 33},
        {"crystal room on foot", 13, 6, 4, 0, 0, 0, 0, 3},
        {"crystal room by warp", 13, 6, 4, 0, 0, 0, 1, -1},
        {"siren touched", 11, 3, 1, 5, 0, 0, 0, 8},
        {"siren room, other slot", 11, 3, 1, 6, 0, 0, 0, -1},
        {"siren room, entry", 11, 3, 1, 0, 0, 0, 0, -1},
        {"same room on floor 2", 12, 3, 1, 5, 0, 0, 0, -1},
        {"a room without rules", 13, 8, 2, 5, 0, 0, 0, -1},
        {"floor 3 (1,7) screen on floor 4", 14, 1, 6, 0, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandOn(c.mapSet, c.x, c.y);
        StoryFlags[11] = c.quest11;
        StoryFlags[15] = c.seen15;
        // The crystal room rows set this flag, so without the reset the siren row after them would
        // read 1 where it expects 0.
        StoryFlags[26] = 0;
        SkipEntryObject = c.skipObject;
        // The touched siren row leaves her for hire; the row after it expects 0 again.
        Cast[37].status = 0;
        CaveEventCheck(c.trigger);
        if (c.endLine < 0) {
            EXPECT_EQ(EventNotFired, -1);
            // The row before may have fired: "siren room, other slot" follows a row that wrote
            // eight lines, so this also shows that no old script is left standing.
            EXPECT_EQ(ScriptLines[1].command, 0);
        } else {
            EXPECT_EQ(EventNotFired, 0);
            EXPECT_EQ(EndLine(), c.endLine);
        }
        // The crystal room marks the notice passed either way; the entrance marks itself seen.
        EXPECT_EQ(StoryFlags[26], c.x == 6 && c.y == 4 && c.mapSet == 13 ? 1 : 0);
        // With the water quest at 1 or 4 the scene is held back and the flag stays 0, so the
        // entrance can still play once the quest stands at 5.
        EXPECT_EQ(StoryFlags[15], c.seen15 == 1 || c.endLine == 33 ? 1 : 0);
        EXPECT_EQ(Cast[37].status, c.endLine == 8 ? kCastForHire : 0);
    }
}

TEST_F(CaveEvents, TheEntranceScenePlacesThePairAndTalksInTwelveMessages) {
    StandOn(13, 1, 7);
    CaveSceneEntrance();
    EXPECT_EQ(EndLine(), 33);
    EXPECT_EQ(Messages(1), 6);
    EXPECT_EQ(Messages(2), 6);
    EXPECT_EQ(StoryFlags[15], 1);
    for (int i = 1; i < 33; ++i) {
        const ScriptLineRecord& line = ScriptLines[static_cast<size_t>(i)];
        if (line.command != 1 && line.command != 2) continue;
        SCOPED_TRACE(i);
        EXPECT_GT(line.text.size(), 3u);   // more than the window's clear code
        EXPECT_EQ(line.a, line.command == 1 ? 50 : 70);
        EXPECT_EQ(line.b, line.command == 1 ? 40 : 320);
        EXPECT_EQ(line.c, line.command);   // window 1 faces on side 1, window 2 on side 2
    }
    EXPECT_EQ(ScriptLines[1].name, "alfF5");
    EXPECT_EQ(ScriptLines[7].name, "ariF3");
    EXPECT_EQ(ScriptLines[12].name, "alfF6");
    EXPECT_EQ(ScriptLines[14].name, "zalfido1");
    EXPECT_EQ(ScriptLines[14].c, 6);
    EXPECT_EQ(ScriptLines[16].name, "zarbido1");
    EXPECT_EQ(ScriptLines[16].c, 5);
    EXPECT_EQ(ScriptLines[30].a, 220);
    EXPECT_EQ(ScriptLines[31].c, 4);
    EXPECT_EQ(ScriptLines[31].a, 210);
    EXPECT_EQ(MonsterKinds[26].name, "アリーチェ");
    EXPECT_EQ(Actors[5].code, "zarb");
    EXPECT_EQ(Actors[6].code, "zalf");
    EXPECT_FLOAT_EQ(ActorX[6], 280.0f);
    EXPECT_FLOAT_EQ(ActorY[6], 300.0f);
    EXPECT_FLOAT_EQ(ActorZ[4], -100.0f);
    EXPECT_FLOAT_EQ(ActorX[1], 250.0f);
    EXPECT_FLOAT_EQ(ActorY[1], 0.0f);
}

// Calls the scene without CaveEventCheck, so neither the trigger nor the room rule takes part.
TEST_F(CaveEvents, TheSirenSceneOpensTheRosterAndLeavesHerForHire) {
    StandOn(11, 3, 1);
    CaveSceneSirenJoins();
    EXPECT_EQ(EndLine(), 8);
    EXPECT_EQ(ScriptLines[1].command, -1);
    EXPECT_EQ(ScriptLines[2].a, 60);
    EXPECT_EQ(ScriptLines[5].command, 210);
    EXPECT_EQ(ScriptLines[5].c, 8);
    EXPECT_EQ(ScriptLines[6].command, 220);
    EXPECT_EQ(ScriptLines[6].c, 5);
    EXPECT_EQ(ScriptLines[7].command, 12);
    // The status is already set when the scene call returns; the test steps through no script line
    // first.
    EXPECT_EQ(Cast[37].status, kCastForHire);
}

TEST_F(CaveEvents, TheSirenStandsOnlyForTheShellBearerWhileSheIsUnavailable) {
    // The first row meets every condition, and each later row changes a single value, so a failure
    // points at one condition.
    struct Case { const char* what; int mapSet, x, y; int category, entry; int status; bool stands; } cases[] = {
        {"shell worn", 11, 3, 1, 14, 13, 0, true},
        {"another item", 11, 3, 1, 14, 12, 0, false},
        {"another category", 11, 3, 1, 13, 13, 0, false},
        {"already for hire", 11, 3, 1, 14, 13, 2, false},
        {"joined", 11, 3, 1, 14, 13, 1, false},
        {"another room", 11, 4, 1, 14, 13, 0, false},
        {"another floor", 12, 3, 1, 14, 13, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandOn(c.mapSet, c.x, c.y);
        // Clears the siren a row before may have placed; otherwise the second row would still find
        // state 5.
        Actors[5] = ActorRecord{};
        Characters[1].equipBCategory = c.category;
        Characters[1].equipBEntry = c.entry;
        Cast[37].status = c.status;
        CaveSpawnActors();
        if (c.stands) {
            EXPECT_EQ(Actors[5].state, 5);
            EXPECT_EQ(Actors[5].facing, 0);
            EXPECT_EQ(Actors[5].maxHp, 0);
            EXPECT_EQ(Actors[5].code, MonsterKinds[14].code);
            EXPECT_FLOAT_EQ(ActorX[5], 400.0f);
            EXPECT_FLOAT_EQ(ActorY[5], 280.0f);
        } else {
            EXPECT_EQ(Actors[5].state, 0);
        }
    }
    // A leader number a damaged save left outside 1..8 wears nothing.
    StandOn(11, 3, 1);
    Actors[5] = ActorRecord{};
    // Room and status are put back, and character 1 still wears 14/13 from the last row, so the
    // leader number alone keeps her away.
    Cast[37].status = 0;
    CurrentCharacter = 40;
    CaveSpawnActors();
    EXPECT_EQ(Actors[5].state, 0);
}

TEST_F(CaveEvents, TheScenesNameOnlyTextsThatExist) {
    // A further scene is covered by adding the address of its tables to this list.
    for (const SceneTables* scene : {&CaveEntranceTables()}) {
        for (const SceneRow& row : ParseSceneScript(*scene)) {
            if (row.textKey.empty()) continue;
            EXPECT_TRUE(base::FindSceneText(row.textKey).has_value()) << row.textKey;
        }
    }
}

}  // namespace
