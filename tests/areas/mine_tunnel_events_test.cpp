// The mine tunnel's event rules, its actors and its entrance scene, called as the field engine
// calls them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "area_event_fixture.h"
#include "areas/dungeons.h"
#include "areas/mine_tunnel.h"
#include "base/scene_text.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "script/event_script.h"

using namespace game;

namespace {

// Adds nothing to its base; TEST_F takes the suite name from the fixture class, so the derived
// name groups these tests.
class MineTunnelEvents : public testsupport::AreaEventFixture {};

TEST_F(MineTunnelEvents, RulesFireByFloorScreenTriggerAndStory) {
    struct Case {
        // Flag 18 must be 0 for the entrance to fire, and flag 11 decides the rest: 0 and 5 let it
        // through, 2 and 4 hold it back. The dig rows leave both flags at 0 and vary only floor,
        // screen and trigger.
        const char* what;
        int mapSet, x, y, trigger;
        int quest, seen18;
        bool fires;
    } cases[] = {
        {"entrance", 8, 1, 10, 0, 0, 0, true},
        {"entrance on any trigger", 8, 1, 10, 5, 0, 0, true},
        {"entrance seen", 8, 1, 10, 0, 0, 1, false},
        {"entrance, earth quest running", 8, 1, 10, 0, 2, 0, false},
        {"entrance, earth quest cleared but not reported", 8, 1, 10, 0, 4, 0, false},
        {"entrance, earth quest reported", 8, 1, 10, 0, 5, 0, true},
        {"dig crystal", 8, 3, 1, 5, 0, 0, true},
        {"digger", 8, 3, 1, 6, 0, 0, true},
        {"dig site, other trigger", 8, 3, 1, 7, 0, 0, false},
        {"dig site, entry", 8, 3, 1, 0, 0, 0, false},
        {"floor 2 dig crystal", 9, 1, 7, 5, 0, 0, true},
        {"floor 2 digger", 9, 1, 7, 6, 0, 0, true},
        {"floor 1's dig screen on floor 2", 9, 3, 1, 5, 0, 0, false},
        {"floor 1's entrance screen on floor 2", 9, 1, 10, 0, 0, 0, false},
        {"a plain room", 8, 5, 4, 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandOn(c.mapSet, c.x, c.y);
        // Written anew for each case, because the entrance scene sets flag 18 to 1 and would block
        // the entrance case that follows it.
        StoryFlags[11] = c.quest;
        StoryFlags[18] = c.seen18;
        StoryFlags[66] = 1;
        MineTunnelEventCheck(c.trigger);
        EXPECT_EQ(EventNotFired, c.fires ? 0 : -1);
        EXPECT_EQ(ScriptLines[1].command != 0, c.fires);
    }
}

TEST_F(MineTunnelEvents, TheEntranceSceneShakesAtItsTwelfthLineAndMarksItselfSeen) {
    StandOn(8, 1, 10);
    // Called directly, so the rule's conditions on flags 11 and 18 play no part.
    MineTunnelSceneEntrance();
    EXPECT_EQ(EndLine(), 25);
    EXPECT_EQ(StoryFlags[18], 1);
    int messages = 0;
    for (int i = 1; i < 25; ++i) {
        const ScriptLineRecord& line = ScriptLines[static_cast<size_t>(i)];
        if (line.command == 1 || line.command == 2) {
            ++messages;
            EXPECT_GT(line.text.size(), 3u) << i;
        }
    }
    EXPECT_EQ(messages, 9);
    EXPECT_EQ(ScriptLines[12].command, 200);
    EXPECT_EQ(ScriptLines[12].c, 10);
    EXPECT_EQ(ScriptLines[1].name, "ariF1");
    EXPECT_EQ(ScriptLines[2].command, 43);
    EXPECT_EQ(ScriptLines[2].c, 6);
    EXPECT_EQ(ScriptLines[2].a, 1);
    EXPECT_EQ(ScriptLines[13].name, "ariF4");
    EXPECT_EQ(ScriptLines[11].name, "zalfido1");
    EXPECT_EQ(ScriptLines[20].command, 220);
    EXPECT_EQ(ScriptLines[22].a, 220);
    EXPECT_EQ(ScriptLines[22].b, 290);
    EXPECT_EQ(ScriptLines[24].command, 12);
    // No script line has been played yet, so these actors must be in place as soon as the scene
    // function returns.
    EXPECT_EQ(Actors[5].code, "zarb");
    EXPECT_EQ(Actors[6].code, "zalf");
    EXPECT_FLOAT_EQ(ActorZ[4], -100.0f);

    // Goes through the source rows rather than the built lines, so a key without a scene text is
    // reported by its name. Rows with an empty key carry no text and are skipped.
    for (const SceneRow& row : ParseSceneScript(MineTunnelEntranceTables())) {
        if (!row.textKey.empty()) {
            EXPECT_TRUE(base::FindSceneText(row.textKey).has_value()) << row.textKey;
        }
    }
}

TEST_F(MineTunnelEvents, TheWanderingCharacterWaitsAtTheFarEndUntilMet) {
    StandOn(8, 14, 1);
    StoryFlags[66] = 0;
    Actors[5] = ActorRecord{};
    MineTunnelSpawnActors();
    EXPECT_EQ(Actors[5].code, "pmit");
    EXPECT_NE(Actors[5].state, 0);
    EXPECT_EQ(Actors[5].facing, 0);
    EXPECT_FLOAT_EQ(ActorX[5], 500.0f);
    EXPECT_FLOAT_EQ(ActorY[5], 290.0f);
    EXPECT_FLOAT_EQ(ActorZ[5], 0.0f);

    StoryFlags[66] = 1;
    // Without this reset the wanderer spawned above would still fill slot 5, and the check for
    // state 0 would fail.
    Actors[5] = ActorRecord{};
    MineTunnelSpawnActors();
    EXPECT_EQ(Actors[5].state, 0);
}

TEST_F(MineTunnelEvents, MeetingTheWandererOnceMarksTheTunnelAndCountsTheMeeting) {
    StandOn(8, 14, 1);
    // Starting from 2 tells a count that goes up by one, to 3, from a flag merely set to 1.
    StoryFlags[65] = 2;
    StoryFlags[66] = 0;
    MineTunnelEventCheck(5);
    EXPECT_EQ(EventNotFired, 0);
    EXPECT_EQ(StoryFlags[66], 1);
    EXPECT_EQ(StoryFlags[65], 3);
    EXPECT_EQ(ScriptLines[1].command, 5);   // her music first
    EXPECT_GT(EndLine(), 5);

    // Met: no rule on (14,1) any more, on any trigger; floor 2 has no wanderer.
    StandOn(8, 14, 1);
    // Flag 66 still holds the 1 written by the meeting, and that alone now keeps the same screen
    // and trigger from firing.
    MineTunnelEventCheck(5);
    EXPECT_EQ(EventNotFired, -1);
    EXPECT_EQ(StoryFlags[65], 3);
    // Back to unmet, so the miss on floor 2 comes from the place and not from the flag.
    StoryFlags[66] = 0;
    StandOn(9, 9, 1);
    MineTunnelEventCheck(5);
    EXPECT_EQ(EventNotFired, -1);
    EXPECT_EQ(StoryFlags[66], 0);
}

TEST_F(MineTunnelEvents, TheDigSitesStandOnBothFloors) {
    // The same two screens on which triggers 5 and 6 fire in the rule table; the crystal stands in
    // slot 5, matching trigger 5.
    for (auto [mapSet, x, y] : {std::tuple{8, 3, 1}, std::tuple{9, 1, 7}}) {
        StandOn(mapSet, x, y);
        Actors[5] = ActorRecord{};
        DigArea = "";
        MineTunnelSpawnActors();
        EXPECT_EQ(Actors[5].code, "crb") << mapSet;
    }
    // The screen next to floor 1's site: slot 5 is emptied first, so a crystal kept from the loop
    // cannot be mistaken for a new one.
    StandOn(8, 4, 1);
    Actors[5] = ActorRecord{};
    MineTunnelSpawnActors();
    EXPECT_EQ(Actors[5].state, 0);
}

}  // namespace
