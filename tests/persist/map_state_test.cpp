// Map-state files MP<n>.qlm of the working set: the line layout, reading back, the defaults of a
// missing or unusable file, the respawn ageing, and writes that fail.
#include <gtest/gtest.h>

#include "base/code_page.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "base/game_error.h"
#include "field/map_registry.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "persist/game_state_file.h"
#include "persist/map_state.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

class MapStateTest : public testsupport::GameFixture {
protected:
    MapStateTest() : GameFixture({.createDisplay = false, .initAudio = false}) {}

    std::string WorkingFile(const std::string& name) const { return programFolder() + "/QLT/MAP/dat-1/" + name; }
    std::string ReadWorking(const std::string& name) const {
        std::ifstream in(WorkingFile(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteWorking(const std::string& name, const std::string& text) const {
        std::ofstream(WorkingFile(name), std::ios::binary) << text;
    }

    // Every saved field of every screen set to a value no default has.
    static void FillGrid(int seed) {
        for (int x = 0; x < kScreenGridSize; ++x) {
            for (int y = 0; y < kScreenGridSize; ++y) {
                ScreenRecord& s = Screens[x][y];
                const int v = seed + x * 100 + y;
                s.visited = 1;
                s.monstersLeft = v % 7;
                s.respawnCountdown = 300 + v;
                s.objectCategory = 1 + v % 18;
                s.objectEntry = v % 31;
                s.objectX = 100 + v;
                s.objectY = 50 + v % 400;
                s.rewardOnClear = v % 2;
                s.objectExtra = v % 5;
                s.slideFloor = 1;
            }
        }
    }

    static void ExpectDefaultObject(int x, int y) {
        const ScreenRecord& s = Screens[x][y];
        EXPECT_EQ(s.objectCategory, 0) << x << "," << y;
        EXPECT_EQ(s.objectEntry, 0) << x << "," << y;
        EXPECT_EQ(s.objectExtra, 0) << x << "," << y;
        EXPECT_EQ(s.rewardOnClear, 0) << x << "," << y;
        EXPECT_EQ(s.respawnCountdown, 0) << x << "," << y;
        EXPECT_EQ(s.slideFloor, 0) << x << "," << y;
        EXPECT_EQ(s.objectX, 510) << x << "," << y;
        EXPECT_EQ(s.objectY, 280) << x << "," << y;
    }
};

TEST_F(MapStateTest, WritesTheBoundsLineThenTwoLinesPerScreenRowByRow) {
    MapSetMaxX = 1;
    MapSetMaxY = 1;
    MinMonsterLevel = 18;
    Screens[0][0] = ScreenRecord{};
    Screens[0][0].visited = 1;
    Screens[0][0].objectX = 510;
    Screens[0][0].objectY = 280;
    Screens[1][0].monstersLeft = 3;
    Screens[1][0].respawnCountdown = 120;
    Screens[1][0].objectCategory = 4;
    Screens[1][0].objectEntry = 7;
    Screens[1][0].objectX = 300;
    Screens[1][0].objectY = 200;
    Screens[1][0].rewardOnClear = 1;
    Screens[1][0].objectExtra = 2;
    // Column 0 of row 1: a consumable is stored as no object, with its position and flags.
    Screens[0][1].objectCategory = 19;
    Screens[0][1].objectEntry = 5;
    Screens[0][1].objectX = 10;
    Screens[0][1].objectY = 20;
    Screens[0][1].rewardOnClear = 1;
    Screens[0][1].objectExtra = 9;
    Screens[1][1] = ScreenRecord{};
    Screens[1][1].visited = 0;
    Screens[1][1].monstersLeft = -1;

    SaveAreaMapState("MP10");

    EXPECT_EQ(ReadWorking("MP10.qlm"),
              "1,1,18\r\n"
              "1,0,0\r\n0,0,510,280,0,0\r\n"      // (0,0)
              "0,3,120\r\n4,7,300,200,1,2\r\n"    // (1,0): column varies fastest
              "0,0,0\r\n0,0,10,20,1,9\r\n"        // (0,1): category 19 written as 0,0
              "0,-1,0\r\n0,0,0,0,0,0\r\n");       // (1,1)
}

TEST_F(MapStateTest, ReadsBackEverySavedFieldInsideTheBounds) {
    FillGrid(0);
    Screens[3][2].objectCategory = 19;
    MapSetMaxX = 20;
    MapSetMaxY = 9;
    MinMonsterLevel = 18;
    AreaName = "海岸";
    const auto saved = Screens;
    SaveAreaMapState("MP10");
    EXPECT_TRUE(ReadWorking("MP10.qlm").starts_with("20,9,18\r\n"));

    FillGrid(5000);
    MapSetMaxX = 3;
    MapSetMaxY = 3;
    MinMonsterLevel = 0;
    LoadAreaMapState("MP10");

    EXPECT_EQ(MapSetMaxX, 20);
    EXPECT_EQ(MapSetMaxY, 9);
    EXPECT_EQ(MinMonsterLevel, 18);
    for (int x = 0; x <= 20; ++x) {
        for (int y = 0; y <= 20; ++y) {
            const ScreenRecord& got = Screens[x][y];
            if (y > 9) {
                ExpectDefaultObject(x, y);   // outside the bounds: the defaults stand
                continue;
            }
            const ScreenRecord& want = saved[x][y];
            const bool consumable = want.objectCategory == 19;
            EXPECT_EQ(got.visited, want.visited);
            EXPECT_EQ(got.monstersLeft, want.monstersLeft);
            EXPECT_EQ(got.respawnCountdown, want.respawnCountdown);   // 300 and more: no ageing
            EXPECT_EQ(got.objectCategory, consumable ? 0 : want.objectCategory) << x << "," << y;
            EXPECT_EQ(got.objectEntry, consumable ? 0 : want.objectEntry) << x << "," << y;
            EXPECT_EQ(got.objectX, want.objectX);
            EXPECT_EQ(got.objectY, want.objectY);
            EXPECT_EQ(got.rewardOnClear, want.rewardOnClear);
            EXPECT_EQ(got.objectExtra, want.objectExtra);
            EXPECT_EQ(got.slideFloor, 0);   // not saved: reset by the loader
        }
    }
    // Row and column 21 are not the loader's.
    EXPECT_EQ(Screens[21][4].objectX, 100 + 5000 + 2104);
}

// While map states are held in memory the working set is neither written nor read: a save is
// read back from memory, a map set not saved meanwhile reads as missing (the file on disk is not
// looked at), and once the hold ends the files are written and read again.
TEST_F(MapStateTest, MapStatesHeldInMemoryLeaveTheWorkingSetAlone) {
    AreaName = "海岸";
    WriteWorking("MP7.qlm", "2,2,9\r\n");
    {
        const MapStatesHeldInMemory held;
        FillGrid(0);
        MapSetMaxX = 4;
        MapSetMaxY = 3;
        MinMonsterLevel = 18;
        SaveAreaMapState("MP10");
        EXPECT_FALSE(std::filesystem::exists(WorkingFile("MP10.qlm")));
        FillGrid(5000);
        LoadAreaMapState("MP10");
        EXPECT_EQ(MapSetMaxX, 4);
        EXPECT_EQ(MinMonsterLevel, 18);
        EXPECT_EQ(Screens[2][1].objectX, 100 + 201);
        LoadAreaMapState("MP7");   // on disk, but not held: as from an emptied working set
        EXPECT_EQ(MinMonsterLevel, 0);
        ExpectDefaultObject(2, 1);
        EXPECT_THROW(MapStatesHeldInMemory(), base::GameError);   // one hold at a time
    }
    EXPECT_EQ(ReadWorking("MP7.qlm"), "2,2,9\r\n");
    LoadAreaMapState("MP7");
    EXPECT_EQ(MinMonsterLevel, 9);
    LoadAreaMapState("MP10");   // what was held is gone with the hold
    EXPECT_EQ(MinMonsterLevel, 0);
    SaveAreaMapState("MP10");
    EXPECT_TRUE(std::filesystem::exists(WorkingFile("MP10.qlm")));
}

TEST_F(MapStateTest, MissingFileLeavesTheDefaultsAndClearsTheMapSetsAge) {
    FillGrid(0);
    MapSetMaxX = 20;
    MapSetMaxY = 9;
    MinMonsterLevel = 7;
    MapSetVisitAge[10] = 40;
    MapSetVisitAge[1] = 3;
    AreaName = "海岸";

    LoadAreaMapState("MP10");

    for (int x = 0; x <= 20; ++x) {
        for (int y = 0; y <= 20; ++y) ExpectDefaultObject(x, y);
    }
    EXPECT_EQ(Screens[21][0].objectX, 100 + 2100);   // column 21 untouched
    EXPECT_EQ(Screens[0][21].objectX, 100 + 21);     // row 21 untouched
    EXPECT_EQ(MinMonsterLevel, 0);
    EXPECT_EQ(MapSetMaxX, 20);   // the bounds of the map set before stay
    EXPECT_EQ(MapSetVisitAge[10], 0);
    EXPECT_EQ(MapSetVisitAge[1], 3);
}

TEST_F(MapStateTest, ShortRespawnCountdownsRunOnByTheVisitAge) {
    struct Case { int countdown, age, expected; } cases[] = {
        {120, 50, 70}, {120, 150, 0}, {299, 299, 0}, {300, 50, 300}, {5000, 50, 5000}, {0, 1000, 0},
    };
    for (const Case& c : cases) {
        MapSetMaxX = 0;
        MapSetMaxY = 0;
        Screens[0][0].respawnCountdown = c.countdown;
        SaveAreaMapState("MP3");
        // The floor builder loads before it names its area: the current name is still the
        // camp's, yet the age that counts is that of the map set being loaded.
        AreaName = "キャンプ";
        MapSetVisitAge[3] = c.age;
        MapSetVisitAge[1] = 0;
        LoadAreaMapState("MP3");
        EXPECT_EQ(Screens[0][0].respawnCountdown, c.expected) << c.countdown << " after " << c.age;
        EXPECT_EQ(MapSetVisitAge[3], 0);
        EXPECT_EQ(MapSetVisitAge[1], 0);
    }
}

TEST_F(MapStateTest, ShortFileKeepsTheScreensReadBeforeTheBreak) {
    MapSetMaxX = 5;
    MapSetMaxY = 5;
    // Bounds 1 x 1 (four screens); the file stops inside line b of screen (1,0).
    WriteWorking("MP4.qlm", "1,1,9\r\n1,2,30\r\n3,4,100,200,1,6\r\n1,5,40\r\n7,8\r\n");
    FillGrid(0);
    LoadAreaMapState("MP4");

    EXPECT_EQ(MapSetMaxX, 1);
    EXPECT_EQ(MapSetMaxY, 1);
    EXPECT_EQ(MinMonsterLevel, 9);
    const ScreenRecord& a = Screens[0][0];
    EXPECT_EQ(a.visited, 1);
    EXPECT_EQ(a.monstersLeft, 2);
    EXPECT_EQ(a.respawnCountdown, 30);
    EXPECT_EQ(a.objectCategory, 3);
    EXPECT_EQ(a.objectEntry, 4);
    EXPECT_EQ(a.objectX, 100);
    EXPECT_EQ(a.objectY, 200);
    EXPECT_EQ(a.rewardOnClear, 1);
    EXPECT_EQ(a.objectExtra, 6);
    const ScreenRecord& b = Screens[1][0];
    EXPECT_EQ(b.monstersLeft, 5);
    EXPECT_EQ(b.respawnCountdown, 40);
    EXPECT_EQ(b.objectCategory, 7);
    EXPECT_EQ(b.objectEntry, 8);
    EXPECT_EQ(b.objectX, 510);   // the break: the rest keep the defaults
    ExpectDefaultObject(0, 1);
    ExpectDefaultObject(1, 1);
}

// A file whose bounds leave the 22 x 22 grid or whose items are not in the item table is not one
// the game wrote: it is treated as missing, and nothing of it is used.
TEST_F(MapStateTest, FileWithValuesOutOfRangeIsTreatedAsMissing) {
    struct Case { const char* why; std::string text; } cases[] = {
        {"columns past the grid", "22,0,5\r\n0,6,0\r\n0,0,510,280,0,0\r\n"},
        {"rows past the grid", "0,30000,5\r\n0,6,0\r\n0,0,510,280,0,0\r\n"},
        {"negative bounds", "-1,0,5\r\n0,6,0\r\n0,0,510,280,0,0\r\n"},
        {"item category 21", "0,0,5\r\n0,6,0\r\n21,0,510,280,0,0\r\n"},
        {"negative category", "0,0,5\r\n0,6,0\r\n-3,0,510,280,0,0\r\n"},
        {"item entry 31", "0,0,5\r\n0,6,0\r\n2,31,510,280,0,0\r\n"},
        {"a bad screen after good ones", "1,0,5\r\n0,6,0\r\n2,3,510,280,0,0\r\n0,6,0\r\n2,99,1,1,0,0\r\n"},
    };
    for (const Case& c : cases) {
        FillGrid(0);
        MapSetMaxX = 4;
        MapSetMaxY = 4;
        WriteWorking("MP5.qlm", c.text);
        LoadAreaMapState("MP5");
        EXPECT_EQ(MapSetMaxX, 4) << c.why;
        EXPECT_EQ(MapSetMaxY, 4) << c.why;
        EXPECT_EQ(MinMonsterLevel, 0) << c.why;
        EXPECT_EQ(Screens[0][0].visited, 1) << c.why;   // the builder's values, not the file's
        EXPECT_EQ(Screens[0][0].monstersLeft, 0) << c.why;
        ExpectDefaultObject(0, 0);
        ExpectDefaultObject(1, 0);
    }
}

TEST_F(MapStateTest, WholeGridOfTwentyTwoByTwentyTwoRoundTrips) {
    FillGrid(0);
    MapSetMaxX = 21;
    MapSetMaxY = 21;
    SaveAreaMapState("MP44");
    const auto saved = Screens;
    FillGrid(7000);
    LoadAreaMapState("MP44");
    EXPECT_EQ(MapSetMaxX, 21);
    EXPECT_EQ(Screens[21][21].objectX, saved[21][21].objectX);
    EXPECT_EQ(Screens[21][21].objectExtra, saved[21][21].objectExtra);
}

TEST_F(MapStateTest, FailedWriteIsAnErrorAndKeepsThePreviousFile) {
    MapSetMaxX = 0;
    MapSetMaxY = 0;
    Screens[0][0].visited = 1;
    SaveAreaMapState("MP2");
    const std::string before = ReadWorking("MP2.qlm");

    // A crash between writing the new text and putting it in place leaves the old file whole.
    Screens[0][0].visited = 0;
    plat::FailNextAtomicWriteBeforeRename();
    EXPECT_THROW(SaveAreaMapState("MP2"), base::GameError);
    EXPECT_EQ(ReadWorking("MP2.qlm"), before);

    // The working folder belongs to the installation: without it the save is an error, which
    // the frame's handler turns into a clean quit.
    std::filesystem::remove_all(programFolder() + "/QLT/MAP/dat-1");
    EXPECT_THROW(SaveAreaMapState("MP2"), base::GameError);
    EXPECT_FALSE(std::filesystem::exists(programFolder() + "/QLT/MAP/dat-1"));
}

TEST_F(MapStateTest, GameStateFileIsWrittenAtomicallyIntoItsFolder) {
    AreaName = "キャンプ";
    CurrentScreenX = 1;
    CurrentScreenY = 1;
    MapSetVisitAge[2] = 17;
    Points = 1234;
    WriteGameStateFile("dat-1");
    const std::string text = ReadWorking("data.qlm");
    // Area names are stored in code page 932.
    EXPECT_NE(text.find("\"" + *base::Utf8ToCp932("キャンプ") + "\",1,1,"), std::string::npos);
    EXPECT_NE(text.find("0,1234\r\n"), std::string::npos);

    plat::FailNextAtomicWriteBeforeRename();
    Points = 99;
    EXPECT_THROW(WriteGameStateFile("dat-1"), base::GameError);
    EXPECT_EQ(ReadWorking("data.qlm"), text);

    WriteGameStateFile("dat3");
    EXPECT_TRUE(std::filesystem::exists(programFolder() + "/QLT/MAP/dat3/data.qlm"));
    EXPECT_THROW(WriteGameStateFile("dat7"), base::GameError);
    EXPECT_THROW(WriteGameStateFile("..\\..\\x"), base::GameError);
}

TEST_F(MapStateTest, AFileThatCannotBeWrittenIsShownBeforeTheGameEnds) {
    // Headless, a message box is written to stderr: it names the real file and comes before the
    // error that ends the game.
    MapSetMaxX = 0;
    MapSetMaxY = 0;
    std::filesystem::remove_all(programFolder() + "/QLT/MAP/dat-1");
    testing::internal::CaptureStderr();
    EXPECT_THROW(SaveAreaMapState("MP2"), base::GameError);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("could not be written: " + programFolder() + "/QLT/MAP/dat-1/MP2.qlm"), std::string::npos)
        << said;
    // With the reason the system gave: the folder it goes in is missing.
    EXPECT_NE(said.find("its folder cannot be used: No such file or directory"), std::string::npos) << said;

    testing::internal::CaptureStderr();
    EXPECT_THROW(WriteGameStateFile("dat-1"), base::GameError);
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("could not be written: " + programFolder() + "/QLT/MAP/dat-1/data.qlm"), std::string::npos)
        << said;
}

TEST_F(MapStateTest, ValuesBeyondSixteenBitsAreWrittenSoEveryLaterScreenStillReadsBack) {
    MapSetMaxX = 1;
    MapSetMaxY = 0;
    Screens[0][0].visited = 1;
    Screens[0][0].monstersLeft = 40000;   // a screen whose monsters were owed on many visits
    Screens[0][0].objectX = -70000;
    Screens[1][0].visited = 1;
    Screens[1][0].objectX = 321;
    Screens[1][0].respawnCountdown = 400;
    SaveAreaMapState("MP3");
    EXPECT_NE(ReadWorking("MP3.qlm").find("1,32767,"), std::string::npos);

    Screens[1][0].visited = 0;
    Screens[1][0].objectX = 0;
    LoadAreaMapState("MP3");
    EXPECT_EQ(Screens[0][0].monstersLeft, 32767);
    EXPECT_EQ(Screens[0][0].objectX, -32768);
    EXPECT_EQ(Screens[1][0].visited, 1);
    EXPECT_EQ(Screens[1][0].objectX, 321);
    EXPECT_EQ(Screens[1][0].respawnCountdown, 400);
}

// A map state the system fails to read (its open fails; on a failing disk the look at what stands
// there too) stops the entry: a message box names the file and why (none while a caller says it),
// MapStateUnreadable names the file, and no map state is written from the screens until an area's
// state is read again. A missing, short, garbled or oversized file, or something that is no file,
// still leaves the defaults without a word.
TEST_F(MapStateTest, AFileTheSystemFailsToReadStopsTheEntryAndNothingIsWrittenOverIt) {
    const std::string kVisited = "0,0,0\r\n1,0,300\r\n0,0,510,280,0,0\r\n";
    struct Case {
        const char* what;
        plat::ReadFault fault;
    } failing[] = {
        {"its open", {.openError = EIO, .onlyName = "dat-1/MP3.qlm"}},
        {"its open and look", {.openError = EIO, .statError = EIO, .onlyName = "dat-1/MP3.qlm"}},
        {"no permission", {.openError = EACCES, .onlyName = "dat-1/MP3.qlm"}},
        {"no descriptor left", {.openError = EMFILE, .onlyName = "dat-1/MP3.qlm"}},
        {"no memory", {.memory = 8}},
    };
    for (const Case& c : failing) {
        SCOPED_TRACE(c.what);
        WriteWorking("MP3.qlm", kVisited);
        WriteWorking("MP1.qlm", kVisited);
        plat::SetReadFault(c.fault);
        testing::internal::CaptureStderr();
        std::string file;
        try {
            LoadAreaMapState("MP3");
            ADD_FAILURE() << "the entry went on";
        } catch (const MapStateUnreadable& e) {
            file = e.file();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(file, WorkingFile("MP3.qlm"));
        EXPECT_NE(said.find("The game data could not be read: " + WorkingFile("MP3.qlm")), std::string::npos) << said;
        plat::SetReadFault({});
        EXPECT_THROW(SaveAreaMapState("MP3"), base::GameError);
        EXPECT_THROW(SaveAreaMapState("MP1"), base::GameError);
        EXPECT_EQ(ReadWorking("MP3.qlm"), kVisited);
        EXPECT_EQ(ReadWorking("MP1.qlm"), kVisited);
        // Read again, the area is as the player left it, and saving it goes on.
        LoadAreaMapState("MP3");
        EXPECT_EQ(Screens[0][0].visited, 1);
        EXPECT_EQ(Screens[0][0].respawnCountdown, 300);
        SaveAreaMapState("MP3");
        EXPECT_EQ(ReadWorking("MP3.qlm"), kVisited);
    }
    // A load says the failure in its own message.
    {
        const MapStateFailuresSaidByCaller said(MapStateFailures::Reads);
        plat::SetReadFault({.openError = EIO, .onlyName = "dat-1/MP3.qlm"});
        testing::internal::CaptureStderr();
        EXPECT_THROW(LoadAreaMapState("MP3"), MapStateUnreadable);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        plat::SetReadFault({});
    }
    LoadAreaMapState("MP3");
    struct Kept {
        const char* what;
        std::function<void()> make;
    } kept[] = {
        {"missing", [&] { std::filesystem::remove(WorkingFile("MP3.qlm")); }},
        {"garbled", [&] { WriteWorking("MP3.qlm", "not a map state"); }},
        {"a folder", [&] {
             std::filesystem::remove(WorkingFile("MP3.qlm"));
             std::filesystem::create_directory(WorkingFile("MP3.qlm"));
         }},
        {"over the bound", [&] { WriteWorking("MP3.qlm", std::string((1 << 20) + 1, '0')); }},
    };
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.what);
        std::filesystem::remove_all(WorkingFile("MP3.qlm"));
        k.make();
        Screens[0][0].respawnCountdown = 1234;
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(LoadAreaMapState("MP3"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Screens[0][0].respawnCountdown, 0);
        std::filesystem::remove_all(WorkingFile("MP3.qlm"));
        EXPECT_NO_THROW(SaveAreaMapState("MP3"));
    }
}

}  // namespace
