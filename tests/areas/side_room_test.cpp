// The side room: into screen (0,0) of the current map set and back, with the leave count of story
// flag 82. The script commands that call it are tested with the other commands.
#include "areas/side_room.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

class SideRoom : public testsupport::GameFixture {
protected:
    SideRoom() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        CurrentCharacter = 1;
        Characters[1].level = 20;
        BuildMapSet(44);
        CurrentScreenX = 3;
        CurrentScreenY = 7;
        CurrentCharacter = 5;
        CompanionKind = 12;
        ActorX[1] = 512.5f;
        ActorY[1] = 300.0f;
    }
    std::string WorkingFile(const std::string& name) const { return programFolder() + "/QLT/MAP/dat-1/" + name; }
};

TEST_F(SideRoom, EnteringAndLeavingBringsTheLeaderBackAsHeLeft) {
    EnterSideRoom(4);
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 0);
    EXPECT_EQ(BuildScreenX, 0);
    EXPECT_EQ(BuildScreenY, 0);
    EXPECT_EQ(ActorX[1], 100.0f);
    EXPECT_EQ(ActorY[1], 20.0f);
    EXPECT_EQ(CompanionKind, 0);
    EXPECT_EQ(CurrentCharacter, 5);
    EXPECT_EQ(SideRoomNumber, 4);
    EXPECT_TRUE(std::filesystem::exists(WorkingFile("MP44.qlm")));   // the map set was saved first

    CurrentCharacter = 2;   // whatever happens inside
    SkipEntryObject = 0;
    LeaveSideRoom();
    EXPECT_EQ(CurrentScreenX, 3);
    EXPECT_EQ(CurrentScreenY, 7);
    EXPECT_EQ(ActorX[1], 512.0f);   // 512.5 to the even neighbour
    EXPECT_EQ(ActorY[1], 300.0f);
    EXPECT_EQ(CurrentCharacter, 5);
    EXPECT_EQ(CompanionKind, 12);
    EXPECT_EQ(SkipEntryObject, 1);

    ActorX[1] = 513.5f;
    EnterSideRoom(1);
    LeaveSideRoom();
    EXPECT_EQ(ActorX[1], 514.0f);
}

TEST_F(SideRoom, EnteringAgainBeforeLeavingKeepsTheFirstWayBack) {
    EnterSideRoom(2);
    EnterSideRoom(3);
    EXPECT_EQ(SideRoomNumber, 3);
    EXPECT_EQ(CompanionKind, 0);
    LeaveSideRoom();
    EXPECT_EQ(CurrentScreenX, 3);
    EXPECT_EQ(CurrentScreenY, 7);
    EXPECT_EQ(ActorX[1], 512.0f);
    EXPECT_EQ(CompanionKind, 12);
    // After the leave a new entry remembers afresh.
    CurrentScreenX = 5;
    EnterSideRoom(1);
    LeaveSideRoom();
    EXPECT_EQ(CurrentScreenX, 5);
}

TEST_F(SideRoom, LeavesAreCountedWhileTheStoryWaitsForThem) {
    struct Case { int progress, flag82; int progressAfter, flagAfter; } cases[] = {
        {8, 5, 9, 6},
        {9, 6, 9, 7},
        {7, 0, 7, 1},
        {10, 3, 10, 4},
        {6, 5, 6, 5},       // not counted
        {6, 6, 9, 6},       // not counted, yet flag 82 at 6 moves the story on
        {11, 6, 9, 6},
        {8, 32767, 8, 32767},   // the count stops at its limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress << " flag " << c.flag82);
        ProgressValues[1] = c.progress;
        StoryFlags[82] = c.flag82;
        EnterSideRoom(1);
        LeaveSideRoom();
        EXPECT_EQ(ProgressValues[1], c.progressAfter);
        EXPECT_EQ(StoryFlags[82], c.flagAfter);
    }
}

}  // namespace
