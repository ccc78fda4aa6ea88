// The graphics root and the temporary picture folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "persist/save_slots.h"
#include "support/game_fixture.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

class SaveSlotsTest : public testsupport::GameFixture {
protected:
    SaveSlotsTest() : GameFixture({.createDisplay = false, .initAudio = false}) {}
};

TEST_F(SaveSlotsTest, TheGraphicsRootIsThePictureFolderOfTheProgram) {
    SetGraphicsRoot();
    EXPECT_EQ(GraphicsRoot, "\\data\\qlcg");
}

TEST_F(SaveSlotsTest, TheTemporaryPictureFoldersAreEmptiedOfFiles) {
    for (const char* f : {"templ/ic/a.png", "templ/ch/b.png", "templ/ef/c.png", "templ/keep.txt"}) {
        std::ofstream(programFolder() + "/" + f) << "x";
    }
    fs::create_directories(programFolder() + "/templ/ic/sub");
    DeleteTempGraphics();
    for (const char* d : {"templ/ic", "templ/ch", "templ/ef"}) {
        for (const auto& e : fs::directory_iterator(programFolder() + "/" + d)) {
            EXPECT_TRUE(e.is_directory()) << e.path();
        }
    }
    EXPECT_TRUE(fs::exists(programFolder() + "/templ/keep.txt"));

    // Missing folders are normal.
    fs::remove_all(programFolder() + "/templ");
    EXPECT_NO_THROW(DeleteTempGraphics());
}

}  // namespace
