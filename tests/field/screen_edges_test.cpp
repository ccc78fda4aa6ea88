/*
 * Drives the leader across screen edges on the small test grid and checks where the leader lands,
 * what the left screen remembers and what the entered one starts. A test sets position, held keys,
 * player state and screen records in globals, calls the crossing, leaving or warp function, and
 * reads the globals back. A crossing changes the current screen and the leader's place, so tables
 * of crossings put these back before each row. Two counters that need no crossing come last: the
 * day phase and the notice banner.
 */
#include "field/screen_edges.h"

#include <string>

#include "field/screen_entry.h"
#include "media/music.h"
#include "media/textures.h"
#include "media/tint.h"
#include "nav_fixture.h"
#include "party/leader_input.h"
#include "script/event_script.h"
#include "shell/field_state.h"

using namespace game;

namespace {

class ScreenEdges : public navtest::NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        navtest::BuildTestMapSet();
        CurrentScreenX = 3;
        CurrentScreenY = 2;
        // Comes before the leader is placed, because an entry settles the leader's height on the
        // floor. It also sets the title and the music that later checks compare with.
        EnterScreen(0);
        PlayerState = "ID";
        ActorX[1] = 500;
        ActorY[1] = 300;
        ActorZ[1] = 0;
        ActorJumpZ[1] = 0;
    }
};

TEST_F(ScreenEdges, WalkingOffTheLeftEdgeEntersTheScreenToTheLeft) {
    // Two monsters still standing, a scripted figure and a field item.
    fieldtest::Place(5, {});
    fieldtest::Place(7, {});
    fieldtest::Place(8, {.maxHp = 0});
    // Slots 8 and 9 must not be counted: neither has hit points, and this one also carries the
    // state of a field item. Only slots 5 and 7 are owed.
    fieldtest::Place(9, {.state = -176, .maxHp = 0});
    AfterimageOn[5] = 1;
    // Adding to -3 directly would leave -1; starting again from 0 gives 0 + 1 + 1 = 2.
    Screens[3][2].monstersLeft = -3;
    Screens[2][2].visited = 0;
    ActorX[1] = 10;
    KeyLeftHeld = 1;

    CheckScreenEdge();

    EXPECT_EQ(CurrentScreenX, 2);
    EXPECT_EQ(CurrentScreenY, 2);
    EXPECT_EQ(ActorX[1], 930.0f);
    EXPECT_EQ(ActorY[1], 300.0f);
    EXPECT_EQ(Screens[2][2].visited, 1);
    EXPECT_EQ(ScreenTitle, "試験場C");
    EXPECT_EQ(TitleBannerTimer, kTitleBannerFrames);
    // The negative count is cleared first, then each live monster is owed again.
    EXPECT_EQ(Screens[3][2].monstersLeft, 2);
    EXPECT_EQ(AfterimageOn[5], 0);
    // The new screen starts empty and the tint fades in from black.
    EXPECT_EQ(Actors[5].state, 0);
    EXPECT_EQ(FadeFromColor, 0);
    EXPECT_EQ(FadeFrames, kFadeLength);
}

TEST_F(ScreenEdges, TheBannerStartsOnlyWhenTheTitleChanges) {
    Screens[2][2].title = Screens[3][2].title;
    TitleBannerTimer = 7;
    ActorX[1] = 10;
    KeyLeftHeld = 1;
    CheckScreenEdge();
    EXPECT_EQ(CurrentScreenX, 2);
    EXPECT_EQ(TitleBannerTimer, 7);
}

TEST_F(ScreenEdges, EachEdgeLandsTheLeaderOnTheOppositeSide) {
    // The key is 1 for left, 2 right, 3 up, 4 down. Only the coordinate across the edge is
    // replaced, and it lands clear of the opposite edge: a left crossing arrives at 930, short of
    // the 1014 where the right edge fires.
    struct Case { float x, y; int key; int floor; int wantX, wantY; float wantLeaderX, wantLeaderY; } cases[] = {
        {10, 300, 1, 0, 2, 2, 930, 300},
        {1014, 300, 2, 0, 4, 2, 80, 300},
        {1020, 300, 2, 0, 4, 2, 80, 300},
        {500, 60, 3, 0, 3, 1, 500, 440},
        {500, 470, 4, 0, 3, 3, 500, 120},
    };
    for (const Case& c : cases) {
        CurrentScreenX = 3;
        CurrentScreenY = 2;
        ActorX[1] = c.x;
        ActorY[1] = c.y;
        KeyLeftHeld = c.key == 1;
        KeyRightHeld = c.key == 2;
        KeyUpHeld = c.key == 3;
        KeyDownHeld = c.key == 4;
        CheckScreenEdge();
        EXPECT_EQ(CurrentScreenX, c.wantX) << c.key;
        EXPECT_EQ(CurrentScreenY, c.wantY) << c.key;
        EXPECT_EQ(ActorX[1], c.wantLeaderX) << c.key;
        EXPECT_EQ(ActorY[1], c.wantLeaderY) << c.key;
    }
}

TEST_F(ScreenEdges, ArrivingFromBelowStandsOnALowLedge) {
    // The depth after an up crossing is 440 plus the floor height last probed when it lies in
    // -99..-1 (a lowered floor), else 440.
    struct Case { int floor; float want; } cases[] = {
        {-50, 390}, {-1, 439}, {-99, 341}, {-100, 440}, {0, 440}, {20, 440},
    };
    // Worked through: -50 gives 440 - 50 = 390 and -99 gives 341, while -100 is already outside
    // the range and gives the plain 440.
    for (const Case& c : cases) {
        CurrentScreenX = 3;
        CurrentScreenY = 2;
        ActorY[1] = 40;
        KeyUpHeld = 1;
        FloorHeight[1] = c.floor;
        CrossScreenEdge(3);
        EXPECT_EQ(CurrentScreenY, 1) << c.floor;
        EXPECT_EQ(ActorY[1], c.want) << c.floor;
    }
}

// Every row takes a crossing that would succeed (x 10, state ID, left key held, edge open) and
// spoils it. The height row adds its two values: -300 - 201 = -501 is just too high.
TEST_F(ScreenEdges, NoCrossing) {
    struct Case { const char* why; float x; const char* state; float z, jumpZ; int key; int exitLeft; int bossFight, enemies; } cases[] = {
        {"just inside the edge", 10.5f, "ID", 0, 0, 1, 1, 0, 0},
        {"key not held", 10, "ID", 0, 0, 0, 1, 0, 0},
        {"edge closed", 10, "ID", 0, 0, 1, 0, 0, 0},
        {"negative word is closed", 10, "ID", 0, 0, 1, -1, 0, 0},
        {"free state", 10, "", 0, 0, 1, 1, 0, 0},
        {"attacking", 10, "ATK1", 0, 0, 1, 1, 0, 0},
        {"falling after an action", 10, "JUMB", 0, 0, 1, 1, 0, 0},
        {"too high", 10, "JUMP", -300, -201, 1, 1, 0, 0},
        {"boss screen with enemies left", 10, "ID", 0, 0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        CurrentScreenX = 3;
        CurrentScreenY = 2;
        Screens[3][2].exitLeft = c.exitLeft;
        Screens[3][2].bossFight = c.bossFight;
        EnemiesPresent = c.enemies;
        PlayerState = c.state;
        ActorX[1] = c.x;
        ActorZ[1] = c.z;
        ActorJumpZ[1] = c.jumpZ;
        KeyLeftHeld = c.key;
        CheckScreenEdge();
        EXPECT_EQ(CurrentScreenX, 3) << c.why;
        EXPECT_EQ(ActorX[1], c.x) << c.why;
    }
}

// The same limits from the allowed side: -300 - 200 = -500 still crosses. A boss mark and
// remaining enemies block only together, so either one alone lets the leader through.
TEST_F(ScreenEdges, CrossingIsAllowedWhenTheBossIsGoneOrTheLeaderJumpsLowEnough) {
    struct Case { const char* why; const char* state; float z, jumpZ; int bossFight, enemies; } cases[] = {
        {"boss screen cleared", "ID", 0, 0, 1, 0},
        {"enemies on an ordinary screen", "ID", 0, 0, 0, 1},
        {"jumping at -500", "JUMP", -300, -200, 0, 0},
    };
    for (const Case& c : cases) {
        CurrentScreenX = 3;
        CurrentScreenY = 2;
        Screens[3][2].bossFight = c.bossFight;
        EnemiesPresent = c.enemies;
        PlayerState = c.state;
        ActorX[1] = 10;
        ActorZ[1] = c.z;
        ActorJumpZ[1] = c.jumpZ;
        KeyLeftHeld = 1;
        CheckScreenEdge();
        EXPECT_EQ(CurrentScreenX, 2) << c.why;
    }
}

// Both coordinates lie in an edge band. Crossing one edge leaves the other coordinate alone, so
// the second edge still fires in the same call and the leader goes from (3,2) to (2,1).
TEST_F(ScreenEdges, AtACornerTwoEdgesAreCrossedInOneFrame) {
    ActorX[1] = 5;
    ActorY[1] = 50;
    KeyLeftHeld = 1;
    KeyUpHeld = 1;
    CheckScreenEdge();
    EXPECT_EQ(CurrentScreenX, 2);
    EXPECT_EQ(CurrentScreenY, 1);
    EXPECT_EQ(ActorX[1], 930.0f);
    EXPECT_EQ(ActorY[1], 440.0f);
    // After the up crossing the depth (440) is short of the lower edge: no bounce back down.
    KeyUpHeld = 0;
    KeyDownHeld = 1;
    CheckScreenEdge();
    EXPECT_EQ(CurrentScreenY, 1);
}

TEST_F(ScreenEdges, AStairMarkerReentersTheSameScreenOnTheOtherSide) {
    Screens[3][2].exitLeft = 4;
    // The set-up has already visited this screen. Clearing the mark shows that the exit word 4
    // runs a real entry and does not just move the leader.
    Screens[3][2].visited = 0;
    ActorX[1] = 8;
    KeyLeftHeld = 1;
    CheckScreenEdge();
    EXPECT_EQ(CurrentScreenX, 3);
    EXPECT_EQ(ActorX[1], 930.0f);
    EXPECT_EQ(Screens[3][2].visited, 1);
}

TEST_F(ScreenEdges, AnOpenEdgeLeadingOffTheGridStaysClosed) {
    CurrentScreenX = 0;
    CurrentScreenY = 0;
    // The builder closes the outer edges, so they are opened by hand here. An open word is not
    // enough: column or row -1 would index outside Screens.
    Screens[0][0].exitLeft = 1;
    Screens[0][0].exitUp = 1;
    ActorX[1] = 5;
    ActorY[1] = 30;
    KeyLeftHeld = 1;
    KeyUpHeld = 1;
    CheckScreenEdge();
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 0);
    EXPECT_EQ(ActorX[1], 5.0f);
}

TEST_F(ScreenEdges, LeavingAScreenEndsAGrabAndCountsTheChase) {
    GrabHolder = 6;
    PlayerState = "DAM";
    ActorZ[1] = -40;
    ActorJumpZ[1] = -10;
    // Flag 43 at 1 switches on the count in flag 45: 99 becomes 100, and the second call keeps it
    // there. With flag 43 at 2 the count stays at 10.
    StoryFlags[43] = 1;
    StoryFlags[45] = 99;
    TransitionFrames = 12;
    WorldTint = 0xFFFFFF;
    LeaveScreen();
    EXPECT_EQ(GrabHolder, 0);
    EXPECT_EQ(PlayerState, "");
    EXPECT_EQ(ActorZ[1], 0.0f);
    EXPECT_EQ(ActorJumpZ[1], 0.0f);
    EXPECT_EQ(StoryFlags[45], 100);
    EXPECT_EQ(WorldTint, 0);
    EXPECT_EQ(TransitionFrames, 0);
    LeaveScreen();
    EXPECT_EQ(StoryFlags[45], 100);
    StoryFlags[43] = 2;
    StoryFlags[45] = 10;
    LeaveScreen();
    EXPECT_EQ(StoryFlags[45], 10);
}

TEST_F(ScreenEdges, TheMonstersOwedByAScreenStayASixteenBitCount) {
    // Visit after visit, standing monsters are owed again; the count stops at the 16-bit limit
    // the map-state file holds.
    fieldtest::Place(5, {});
    fieldtest::Place(6, {});
    // 32766 + 2 monsters would be 32768, one more than a signed 16-bit value can hold, so the
    // count is held at 32767.
    Screens[3][2].monstersLeft = 32766;
    LeaveScreen();
    EXPECT_EQ(Screens[3][2].monstersLeft, 32767);
}

TEST_F(ScreenEdges, PlacingTheLeaderAfterAWarp) {
    // Mode 3 arrives at the lower edge; the music goes on (quiet entry).
    Screens[3][2].music = "forest";
    FloorHeight[1] = 0;
    ActorY[1] = 100;
    PlaceLeaderAfterWarp(3);
    EXPECT_EQ(ActorY[1], 440.0f);
    EXPECT_EQ(RequestedTrack, "field");
    // A screen of scenery kind 3 has one spot, whatever the mode.
    Screens[3][2].sceneryKind = 3;
    ActorY[1] = 100;
    ActorX[1] = 700;
    PlaceLeaderAfterWarp(0);
    EXPECT_EQ(ActorY[1], 280.0f);
    EXPECT_EQ(ActorZ[1], 0.0f);
    EXPECT_EQ(ActorX[1], 700.0f);
    EXPECT_EQ(RequestedTrack, "forest");
}

TEST_F(ScreenEdges, EveryTwentySixthKillAdvancesTheDayPhase) {
    TimeOfDay = 1;
    // 25 kills only raise the count. The 26th moves the phase from 1 to 2 and puts the count back
    // to 0.
    for (int i = 1; i <= 25; ++i) CountDayPhaseKill();
    EXPECT_EQ(TimeOfDay, 1);
    EXPECT_EQ(DayPhaseKillCount, 25);
    CountDayPhaseKill();
    EXPECT_EQ(TimeOfDay, 2);
    EXPECT_EQ(DayPhaseKillCount, 0);
}

class BossBanner : public navtest::NavMediaTest {};

TEST_F(BossBanner, SlidesInRestsAndSlidesOut) {
    LoadFixedTextures();
    BossBannerTimer = 0;
    BossBannerX = -480;
    // The banner comes in by 55 a call: -480 + 55 = -425, and after 11 calls -480 + 605 = 125. It
    // rests there through call 100, then leaves by 40 a call, reaching 125 + 20 x 40 = 925 at call
    // 120.
    struct Case { int call; int x; } cases[] = {{1, -425}, {11, 125}, {12, 125}, {100, 125}, {101, 165}, {120, 925}};
    int call = 0;
    for (const Case& c : cases) {
        // Calls add up across the rows, since the position depends on the calls before. Clearing
        // the recorder each time leaves just the latest draw to check.
        while (call < c.call) {
            recorder().clear();
            DrawNoticeBanner();
            ++call;
        }
        EXPECT_EQ(BossBannerX, c.x) << c.call;
        ASSERT_EQ(recorder().draws().size(), 1u) << c.call;
        const plat::RecordedDraw& d = recorder().draws()[0];
        EXPECT_EQ(d.tag, 60);
        EXPECT_EQ(d.src.left, 0);
        EXPECT_EQ(d.src.top, 113);
        EXPECT_EQ(d.src.right, 256);
        EXPECT_EQ(d.src.bottom, 144);
        EXPECT_EQ(d.scaleX, 2.0f);
        EXPECT_EQ(d.scaleY, 2.0f);
        EXPECT_EQ(d.x, static_cast<float>(c.x));
        EXPECT_EQ(d.y, 208.0f);
        EXPECT_EQ(d.colour, 0xFFFF0000u);
    }
    EXPECT_EQ(BossBannerTimer, 120);
}

}  // namespace
