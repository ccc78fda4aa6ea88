/*
 * Enters screens of the test map set and checks what an entry changes, from the title banner,
 * music and light to the monsters, the placed item and the entry event. A test fills in the screen
 * record and the globals that matter, calls EnterScreen with 0 for a full entry or 1 for a quiet
 * one, and then reads the globals and the recorder's calls. Lighting and ambient sound are also
 * called alone, with tables of cases. Many values are preset to markers, to tell one left alone
 * from one written again.
 */
#include "field/screen_entry.h"

#include <string>
#include <vector>

#include "areas/area_calls.h"
#include "areas/dungeons.h"
#include "areas/outdoor.h"
#include "combat/effect_images.h"
#include "field/map_registry.h"
#include "field/screen_graphics.h"
#include "items/field_items.h"
#include "items/item_table.h"
#include "media/music.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media/tint.h"
#include "media/weather.h"
#include "monsters/spawning.h"
#include "nav_fixture.h"
#include "persist/config.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "shell/main_loop.h"

using namespace game;

namespace {

class ScreenEntry : public navtest::NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        navtest::BuildTestMapSet();
        CurrentScreenX = 1;
        CurrentScreenY = 1;
    }
};

TEST_F(ScreenEntry, AFullEntryBringsTheScreenToLife) {
    AreaName = "魔法の森";   // its corner (1,1) shows a notice on entry
    ScreenRecord& s = Screens[1][1];
    s.music = "forest";
    s.eventOnEntry = 1;
    // The mark -1 makes the entry set BossPhase to 2 and choose an icon from slot 5. The
    // quiet-entry test sets no mark and gets neither.
    s.bossMark = -1;
    s.areaLabelCellX = 3;
    s.areaLabelCellY = 4;
    s.floorLabelCellX = 5;
    s.floorLabelCellY = 6;
    // The name in the record is not the file that is read: haikei.jpg is looked up as haikei.bak
    // in the backdrop folder.
    s.extraLayer = "haikei.jpg";
    s.respawnDelay = 7;
    Actors[5].subCode = "zmin";   // what slot 5 last held chooses the boss icon
    CampTalkPending = 1;
    // Index 30 is the map set being entered, so its age falls to 0. The other two show the ageing
    // by one, 7 to 8, and the ceiling of 1000.
    MapSetVisitAge[30] = 5;
    MapSetVisitAge[3] = 7;
    MapSetVisitAge[10] = 1000;

    EnterScreen(0);

    EXPECT_EQ(ScreenEntryFrame, 1);
    EXPECT_EQ(CampTalkPending, 0);
    EXPECT_EQ(AreaLabelCell, (std::array<int, 2>{3, 4}));
    EXPECT_EQ(FloorLabelCell, (std::array<int, 2>{5, 6}));
    EXPECT_EQ(ScreenTitle, "試験場B");
    EXPECT_EQ(LastBannerTitle, "試験場B");
    EXPECT_EQ(TitleBannerTimer, kTitleBannerFrames);
    EXPECT_EQ(s.visited, 1);
    EXPECT_EQ(RequestedTrack, "forest");
    EXPECT_EQ(LoopSoundPath, "\\data\\def\\se-mahou.qlw");
    // The backdrop is asked for; the kit has no such picture, so the slot stays empty.
    EXPECT_EQ(recorder().callsStartingWith("FileRead \\data\\bcag\\cgb\\haikei.bak").size(), 1u);
    EXPECT_EQ(BackdropPictureName, "");
    EXPECT_EQ(s.respawnCountdown, 7);   // the screen's monsters were set up
    EXPECT_EQ(BossPhase, 2);
    EXPECT_EQ(BossIcon.column, 9);
    EXPECT_EQ(BossIcon.row, 9);
    EXPECT_EQ(MapSetVisitAge[30], 0);
    EXPECT_EQ(MapSetVisitAge[3], 8);
    EXPECT_EQ(MapSetVisitAge[10], 1000);
    // The area's actors are put down before the entry event runs.
    EXPECT_EQ(AreaCalls, (std::vector<std::string>{"MagicForestSpawnActors", "MagicForestEventCheck 0"}));
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(WorldTint, 0xFFFFFF);
    EXPECT_EQ(FadeFrames, kFadeLength);
}

TEST_F(ScreenEntry, AQuietEntryKeepsTheMusicAndRunsNoEvent) {
    AreaName = "キャンプ";
    Screens[1][1].music = "forest";
    Screens[1][1].eventOnEntry = 1;
    PlayMusic("field");
    Actors[5].subCode = "zmin";
    EnterScreen(1);
    EXPECT_EQ(RequestedTrack, "field");
    // A quiet entry still puts down the area's actors; only the event check is left out.
    EXPECT_EQ(AreaCalls, std::vector<std::string>{"CampSpawnActors"});
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(BossIcon.column, 0);   // no boss screen: no icon chosen
    EXPECT_EQ(BossIcon.row, 0);
}

TEST_F(ScreenEntry, TheOldScreensActorsAndEffectsGoAndThePartyStays) {
    EffectLevel = 1;   // only particles 1..60 are cleared
    for (int a = 1; a <= 15; ++a) {
        Actors[a].state = 1;
        ActorMoveMode[a] = 2;
        for (int b = 0; b <= 10; ++b) EffectInstances[a][b].phase = 3;
    }
    // Emitters 0 and 16 and particle 61 lie just outside what gets cleared. They are filled too,
    // so that clearing one index too far would be caught.
    for (int e = 0; e <= 16; ++e) {
        Emitters[e].state = 1;
        for (int p = 0; p <= 61; ++p) Emitters[e].particles[p].active = 1;
    }
    EnterScreen(0);
    for (int a = 1; a <= 15; ++a) {
        const bool wiped = a >= 5;
        EXPECT_EQ(Actors[a].state, wiped ? 0 : 1) << a;
        // The companion is put beside the leader, its scripted movement stopped.
        EXPECT_EQ(ActorMoveMode[a], wiped || a == 4 ? 0 : 2) << a;
        // Effect instance 0 outlives the entry even in a wiped slot, while instance 10 goes with
        // its actor.
        EXPECT_EQ(EffectInstances[a][0].phase, 3) << a;
        EXPECT_EQ(EffectInstances[a][10].phase, wiped ? 0 : 3) << a;
    }
    for (int e = 1; e <= 15; ++e) {
        EXPECT_EQ(Emitters[e].state, 0) << e;
        EXPECT_EQ(Emitters[e].particles[1].active, 0) << e;
        EXPECT_EQ(Emitters[e].particles[60].active, 0) << e;
        EXPECT_EQ(Emitters[e].particles[61].active, 1) << e;
    }
    EXPECT_EQ(Emitters[0].state, 1);
    EXPECT_EQ(Emitters[16].state, 1);
}

TEST_F(ScreenEntry, TheLeaderStandsOnTheNewFloorUnlessInTheAir) {
    Screens[1][1].terrainCount = 0;
    // Terrain is added to the screen at the build position, which the builder's loops left on
    // (4,3). Without these two lines the raised ground would go to that screen and (1,1), its
    // level ground just dropped, would have none.
    BuildScreenX = 1;
    BuildScreenY = 1;
    ScreenAddTerrainRect(0, 115, 0, 52, 30);
    ActorX[1] = 500;
    ActorY[1] = 300;
    ActorZ[1] = 0;
    ActorJumpZ[1] = -12;
    SlideX[3] = 4;
    SlideY[10] = -2;
    EnterScreen(0);
    // Upward is negative, so ground of height 30 puts the leader at -30. The leftover jump height
    // of -12 is dropped as well.
    EXPECT_EQ(ActorZ[1], -30.0f);
    EXPECT_EQ(ActorJumpZ[1], 0.0f);
    EXPECT_EQ(SlideX[3], 0.0f);
    EXPECT_EQ(SlideY[10], 0.0f);

    // In the air both height values are kept, so a jump that crosses an edge goes on instead of
    // snapping to the ground at -30.
    PlayerAirborne = 1;
    ActorZ[1] = -200;
    ActorJumpZ[1] = -5;
    EnterScreen(0);
    EXPECT_EQ(ActorZ[1], -200.0f);
    EXPECT_EQ(ActorJumpZ[1], -5.0f);
}

class EnteringTwice : public navtest::NavMediaTest {};

TEST_F(EnteringTwice, NeitherTheBannerNorTheMusicNorTheLoopRestarts) {
    navtest::BuildTestMapSet();
    AreaName = "荒地";
    CurrentScreenX = 2;
    CurrentScreenY = 0;
    EnterScreen(0);
    TitleBannerTimer = 40;
    const auto opens = recorder().callsStartingWith("MusicOpen").size();
    const auto loops = recorder().callsStartingWith("FileRead \\data\\def\\se-wind").size();
    // Exactly one of each is required first; otherwise the comparisons after the second entry
    // would also pass if nothing had ever been played.
    EXPECT_EQ(opens, 1u);
    EXPECT_EQ(loops, 1u);
    EnterScreen(0);
    EXPECT_EQ(TitleBannerTimer, 40);
    EXPECT_EQ(recorder().callsStartingWith("MusicOpen").size(), opens);
    EXPECT_EQ(recorder().callsStartingWith("FileRead \\data\\def\\se-wind").size(), loops);
    // Another title in the same area starts the banner again.
    CurrentScreenX = 3;
    EnterScreen(0);
    EXPECT_EQ(TitleBannerTimer, kTitleBannerFrames);
}

class Lighting : public navtest::NavTest {};

// lightMode chooses the branch: 1 and 3 are under the open sky, 0 and 2 are indoors, where
// sceneryKind picks the pair. Indoor kinds without a pair of their own, such as 0 and 5, get
// 0x776699 and 0x9988CC.
TEST_F(Lighting, TheTintPairOfEachKindOfScreen) {
    struct Case {
        int lightMode, sceneryKind, timeOfDay;
        const char* title;
        const char* area;
        int f121, f122, f123, towerB;
        int32_t want1, want2;
    } cases[] = {
        // Under the open sky, by the time of day.
        {1, 0, 1, "", "", 0, 0, 0, 0, 0xFFFFFF, 0xFFFFFF},
        {1, 0, 0, "", "", 0, 0, 0, 0, 0xFFFFFF, 0xFFFFFF},
        {1, 0, 2, "", "", 0, 0, 0, 0, 0xFFBB77, 0xFFDD99},
        {3, 0, 3, "", "", 0, 0, 0, 0, 0x224488, 0xAAAAFF},
        {1, 0, 4, "", "", 0, 0, 0, 0, 0xFFDD99, 0xFFEEBB},
        {1, 0, 5, "", "", 0, 0, 0, 0, 0x123456, 0x654321},   // no such phase: the pair stays
        {1, 0, 2, "森", "", 0, 0, 0, 0, 0xAA7744, 0xAA7744},
        {3, 0, 2, "森", "", 0, 0, 0, 0, 0xAA7744, 0xAA7744},
        {1, 0, 4, "森", "", 0, 0, 0, 0, 0xAA7744, 0xAA7744},
        {1, 0, 3, "森", "", 0, 0, 0, 0, 0x224488, 0xAAAAFF},
        {1, 29, 1, "", "", 0, 0, 0, -1, 0xFFFFFF, 0xFFFFFF},  // scenery kinds are for indoors
        // Indoors.
        {0, 0, 1, "", "", 0, 0, 0, 0, 0x776699, 0x9988CC},
        {2, 5, 1, "", "", 0, 0, 0, 0, 0x776699, 0x9988CC},
        {0, 20, 1, "", "", 0, 0, 0, 0, 0xEEEEEE, 0xEEEEEE},
        {0, 21, 0, "", "", 0, 0, 0, 0, 0xEEEEEE, 0xEEEEEE},
        {0, 20, 2, "", "", 0, 0, 0, 0, 0xEECC99, 0xEEDDAA},
        {0, 21, 3, "", "", 0, 0, 0, 0, 0xAACCEE, 0xAADDEE},
        {0, 20, 4, "", "", 0, 0, 0, 0, 0xEEDDBB, 0xEEDDBB},
        {0, 20, 6, "", "", 0, 0, 0, 0, 0x776699, 0x9988CC},
        {0, 1, 3, "", "", 0, 0, 0, 0, 0xFFFFFF, 0xFFFFFF},
        {0, 2, 1, "", "", 0, 0, 0, 0, 0xDD77BB, 0xEE99CC},
        {0, 22, 1, "", "", 0, 0, 0, 0, 0xCCCCDD, 0xCCCCDD},
        {0, 23, 1, "", "坑道", 0, 0, 0, 0, 0xCCCCCC, 0xDDDDDD},
        {0, 23, 1, "", "坑道2", 0, 0, 0, 0, 0x666666, 0xAAAAAA},
        {0, 24, 1, "", "地神殿", 0, 0, 0, 0, 0xCCCCCC, 0xDDDDDD},
        {0, 24, 1, "", "地神殿2", 0, 0, 0, 0, 0xAAAAAA, 0xCCCCCC},
        {0, 24, 1, "", "地神殿3", 0, 0, 0, 0, 0x888888, 0xBBBBBB},
        {0, 23, 1, "", "地神殿3", 0, 0, 0, 0, 0xCCCCCC, 0xDDDDDD},
        {0, 25, 1, "", "", 0, 0, 0, 0, 0xFFDDDD, 0xFFDDDD},
        {0, 26, 1, "", "", 0, 0, 0, 0, 0xFFDDDD, 0xFFDDDD},
        {0, 27, 1, "", "", 0, 0, 0, 0, 0x999999, 0xCCCCCC},
        {0, 28, 1, "", "", 0, 0, 0, 0, 0x444444, 0x666666},
        {0, 27, 1, "", "", 1, 0, 0, 0, 0x2222BB, 0x6666DD},
        {0, 28, 1, "", "", 0, 1, 0, 0, 0xBB2222, 0xDD6666},
        {0, 27, 1, "", "", 1, 1, 0, 0, 0xBB22BB, 0xDD66DD},
        {0, 28, 1, "", "", 0, 0, 1, 0, 0x22BB22, 0x66DD66},
        {0, 27, 1, "", "", 1, 0, 1, 0, 0x22BBBB, 0x66DDDD},
        {0, 28, 1, "", "", 0, 1, 1, 0, 0xBBBB22, 0xDDDD66},
        {0, 27, 1, "", "", 1, 1, 1, 0, 0xBBBBBB, 0xDDDDDD},
        {0, 27, 1, "", "", 0, 2, 0, 0, 0x776699, 0x9988CC},   // a flag of 2 lights nothing
        {0, 29, 1, "", "", 0, 0, 0, 0, 0xFFFFFF, 0xFFFFFF},
        {0, 29, 1, "", "", 0, 0, 0, -1, 0x111111, 0x666666},
        {0, 30, 1, "", "", 0, 0, 0, -1, 0xFFFFFF, 0xFFFFCC},
    };
    for (const Case& c : cases) {
        ScreenRecord& s = Screens[1][1];
        CurrentScreenX = 1;
        CurrentScreenY = 1;
        s.lightMode = c.lightMode;
        s.sceneryKind = c.sceneryKind;
        s.title = c.title;
        // The area name changes the pair for kinds 23 and 24, each with its own names: in 地神殿3,
        // kind 24 gives 0x888888 but kind 23 the common 0xCCCCCC.
        AreaName = c.area;
        // Indoors the phase counts for kinds 20 and 21. An unknown phase differs by branch: 5
        // outdoors changes nothing, while 6 with kind 20 falls back to 0x776699 and 0x9988CC.
        TimeOfDay = c.timeOfDay;
        // For kinds 27 and 28 each flag at 1 lights one colour channel: 121 blue, 122 red, 123
        // green. A lit channel is BB in the first tint and DD in the second, an unlit one 22 and
        // 66, so 121 with 122 gives 0xBB22BB and 0xDD66DD. With all three at 0 the kind's own grey
        // pair is used; a 2 matches neither case and gets the common indoor pair.
        StoryFlags[121] = c.f121;
        StoryFlags[122] = c.f122;
        StoryFlags[123] = c.f123;
        TowerFloorFlagB = c.towerB;
        // No row expects these two colours unless the pair is left alone. The first must also turn
        // up as the start of the fade, which therefore has to be taken before the new tint is
        // written.
        WorldTint = 0x123456;
        WorldTint2 = 0x654321;
        ScreenSetLighting();
        const std::string what = std::to_string(c.lightMode) + "/" + std::to_string(c.sceneryKind) + "/" +
                                 std::to_string(c.timeOfDay) + "/" + c.area + "/" + std::to_string(c.f121) +
                                 std::to_string(c.f122) + std::to_string(c.f123);
        EXPECT_EQ(WorldTint, c.want1) << what;
        EXPECT_EQ(WorldTint2, c.want2) << what;
        EXPECT_EQ(FadeFromColor, 0x123456) << what;
        EXPECT_EQ(FadeToColor, c.want1) << what;
        EXPECT_EQ(FadeToColor2, c.want2) << what;
    }
}

class Ambient : public navtest::NavTest {};

// The area name decides first, then for some areas the time, weather, row or scenery kind. At time
// 3 北西の森 changes from se-mori to se-mahou, but 南東の森 with weather 2 stays on se-mori.
TEST_F(Ambient, TheLoopOfEachArea) {
    const std::string kUnchanged = "unchanged";
    struct Case { const char* area; int timeOfDay, weather, row, sceneryKind; std::string want; } cases[] = {
        {"北西の森", 1, 0, 0, 0, "se-mori"},  {"北西の森", 3, 0, 0, 0, "se-mahou"},
        {"南東の森", 3, 2, 0, 0, "se-mori"},  {"安らぎの森", 3, 0, 0, 0, "se-mahou"},
        {"キャンプ", 2, 0, 0, 0, "se-mori"},  {"北東の森", 4, 0, 0, 0, "se-mori"},
        {"南西の森", 1, 0, 0, 0, "se-mori"},  {"地神殿外庭", 1, 0, 0, 0, "se-mahou"},
        {"海岸", 1, 0, 2, 0, "se-umi2"},      {"海岸", 1, 0, 3, 0, "se-umi3"},
        {"海岸", 3, 0, 0, 0, "se-umi"},       {"海岸", 3, 0, 5, 0, ""},
        {"洞窟1", 1, 0, 0, 0, "se-umi"},      {"洞窟4", 3, 0, 0, 0, "se-umi"},
        {"荒地", 1, 0, 0, 0, "se-wind"},      {"闇の間", 1, 0, 0, 0, "se-wind"},
        {"魔法の森", 3, 0, 0, 0, "se-mahou"}, {"風の砦", 1, 0, 0, 0, "se-mahou"},
        {"炎神殿", 1, 0, 0, 0, "se-kane"},    {"地神殿", 1, 0, 0, 0, "se-kane"},
        {"地神殿2", 1, 0, 0, 0, "se-kane"},   {"地神殿3", 1, 0, 0, 0, "se-kane"},
        {"水神殿", 1, 0, 0, 0, "se-kane"},    {"風神殿", 1, 0, 0, 3, "se-wind"},
        {"風神殿6", 1, 0, 0, 3, "se-wind"},   {"風神殿2", 1, 0, 0, 24, "se-kane"},
        {"光の塔", 1, 0, 0, 0, "se-kane"},    {"魔神殿", 1, 0, 0, 0, "se-kane"},
        {"坑道", 1, 0, 0, 0, ""},             {"坑道2", 1, 0, 0, 0, ""},
        // Names without an entry leave the loop that plays.
        {"光の塔2", 1, 0, 0, 0, kUnchanged},  {"魔神殿2", 1, 0, 0, 0, kUnchanged},
        {"地神殿4", 1, 0, 0, 0, kUnchanged},  {"街道", 1, 0, 0, 0, kUnchanged},
        {"風神殿7", 1, 0, 0, 3, kUnchanged},
    };
    for (const Case& c : cases) {
        AreaName = c.area;
        TimeOfDay = c.timeOfDay;
        WeatherKind = c.weather;
        CurrentScreenX = 1;
        // The coast depends on the screen's row: 0 gives se-umi, 2 se-umi2, 3 se-umi3, and row 5
        // is silent.
        CurrentScreenY = c.row;
        Screens[1][c.row].sceneryKind = c.sceneryKind;
        // No row names this path as its own loop, so finding it afterwards means that the call
        // left the loop alone.
        LoopSoundPath = "\\data\\def\\before.qlw";
        ScreenSetAmbient(1);
        const std::string want = c.want == kUnchanged ? "\\data\\def\\before.qlw"
                                 : c.want.empty()     ? ""
                                                      : "\\data\\def\\" + c.want + ".qlw";
        EXPECT_EQ(LoopSoundPath, want) << c.area << " time " << c.timeOfDay << " row " << c.row;
        if (c.want != kUnchanged && !c.want.empty()) {
            EXPECT_EQ(plat::GameFileExists(want), plat::Found::Yes) << want;
        }
    }
    AreaName = "荒地";
    LoopSoundPath = "\\data\\def\\se-wind.qlw";
    // An argument of 0 stops the loop even though 荒地 has one and it is the one already set.
    ScreenSetAmbient(0);
    EXPECT_EQ(LoopSoundPath, "");
}

class PlacedItem : public navtest::NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        navtest::BuildTestMapSet();
        CurrentScreenX = 2;
        CurrentScreenY = 2;
        // An entry without a name is not placed, so entry 5 gets one in each category from 1 to
        // 20.
        for (int c = 1; c <= 20; ++c) Items[c][5].name = "品物";
    }
};

TEST_F(PlacedItem, LiesOnTheGroundAtItsSpotWithItsIcon) {
    BuildScreenX = 2;
    BuildScreenY = 2;
    ScreenAddTerrainRect(25, 35, 20, 30, 30);   // raised ground under (300, 250)
    // Positions out of range fall back to 512, 280: x -5 and 1001 and y -1 and 600 are refused,
    // while 0 and an x of 1000 are accepted. Only the first row lies on the raised ground and so
    // at -30.
    struct Case { int category, x, y; float wantX, wantY, wantZ; int cellX, cellY; } cases[] = {
        {3, 300, 250, 300, 250, -30, 64, 128},
        {1, 600, 300, 600, 300, 0, 0, 128},
        {6, -5, 600, 512, 280, 0, 160, 128},
        {7, 1001, -1, 512, 280, 0, 192, 0},
        {8, 1000, 500, 1000, 500, 0, 192, 0},
        {9, 0, 0, 0, 0, 0, 224, 0},
        {11, 512, 280, 512, 280, 0, 224, 0},
        {12, 512, 280, 512, 280, 0, 192, 128},
        {13, 512, 280, 512, 280, 0, 7, 9},     // categories 13 and 14 keep the cell they had
        {14, 512, 280, 512, 280, 0, 7, 9},
        {15, 512, 280, 512, 280, 0, 32, 32},
        {20, 512, 280, 512, 280, 0, 32, 32},
    };
    for (const Case& c : cases) {
        ScreenRecord& s = Screens[2][2];
        s.objectCategory = c.category;
        s.objectEntry = 5;
        s.objectX = c.x;
        s.objectY = c.y;
        s.rewardOnClear = 0;
        // In a field item these two fields hold the position of its icon, not a hit size. The
        // markers 7 and 9 show which categories leave them alone.
        Actors[6].hitWidth = 7;
        Actors[6].hitHeight = 9;
        ItemFallSpeed[6] = 0;
        ItemSpin[6] = 3;
        EnterScreen(0);
        // Every row enters the same screen again. Slot 6 is among the slots an entry wipes, so the
        // item has to be placed after the wipe or it would be lost.
        EXPECT_EQ(Actors[6].state, -176) << c.category;
        EXPECT_EQ(ActorX[6], c.wantX) << c.category;
        EXPECT_EQ(ActorY[6], c.wantY) << c.category;
        EXPECT_EQ(ActorZ[6], c.wantZ) << c.category;
        EXPECT_EQ(Actors[6].itemCategory, c.category);
        EXPECT_EQ(Actors[6].itemEntry, 5);
        EXPECT_EQ(Actors[6].hitWidth, c.cellX) << c.category;
        EXPECT_EQ(Actors[6].hitHeight, c.cellY) << c.category;
        EXPECT_EQ(ItemFallSpeed[6], 100.0f);
        EXPECT_EQ(ItemSpin[6], 0.0f);
    }
}

// Category 3, entry 5 and no reward would be placed, as the test above shows; each row changes one
// of the three.
TEST_F(PlacedItem, NothingIsPlaced) {
    struct Case { const char* why; int category, entry, reward; bool named; } cases[] = {
        {"dropped only when the screen is cleared", 3, 5, 1, true},
        {"no item of that name", 3, 6, 0, false},
        {"category 0", 0, 5, 0, true},
        {"category beyond the table", 21, 5, 0, true},
        {"entry beyond the table", 3, 31, 0, true},
        {"negative entry", 3, -1, 0, true},
    };
    for (const Case& c : cases) {
        ScreenRecord& s = Screens[2][2];
        s.objectCategory = c.category;
        s.objectEntry = c.entry;
        s.rewardOnClear = c.reward;
        // Naming this entry makes sure that category 0 itself is refused, and not a missing name.
        if (c.category == 0) Items[0][5].name = "品物";
        EnterScreen(0);
        EXPECT_EQ(Actors[6].state, 0) << c.why;
    }
}

TEST_F(PlacedItem, AWarpSkipsExactlyOnePlacement) {
    Screens[2][2].objectCategory = 4;
    Screens[2][2].objectEntry = 5;
    // The flag is used up by the entry that obeys it. If it stayed set, the item would be missing
    // on later visits too.
    SkipEntryObject = 1;
    EnterScreen(0);
    EXPECT_EQ(Actors[6].state, 0);
    EXPECT_EQ(SkipEntryObject, 0);
    EnterScreen(0);
    EXPECT_EQ(Actors[6].state, -176);
}

}  // namespace
