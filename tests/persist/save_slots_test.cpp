// The graphics root and the temporary picture folders.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "persist/save_slots.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "support/game_fixture.h"
#include "support/pipe_watch.h"
#include "support/sparse_file.h"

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

    // A picture folder, or templ itself, linked to a folder of the player's elsewhere is not
    // emptied through the link.
    const std::string outside = programFolder() + "-outside";
    for (const char* linked : {"templ", "templ/ch"}) {
        SCOPED_TRACE(linked);
        fs::remove_all(outside);
        fs::create_directories(outside + "/ch");
        fs::create_directories(outside + "/ic");
        for (const char* f : {"a.png", "ch/b.png", "ic/c.png"}) std::ofstream(outside + "/" + f) << "the player's " << f;
        fs::remove_all(programFolder() + "/templ");
        fs::create_directories(programFolder() + "/templ");
        fs::remove(programFolder() + "/" + linked);
        fs::create_directory_symlink(std::string(linked) == "templ" ? outside : outside + "/ch",
                                     programFolder() + "/" + linked);
        DeleteTempGraphics();
        for (const char* f : {"a.png", "ch/b.png", "ic/c.png"}) {
            std::ifstream in(outside + "/" + f);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string("the player's ") + f) << f;
        }
        EXPECT_TRUE(fs::is_symlink(programFolder() + "/" + linked));
    }
    fs::remove_all(outside);

    // Missing folders are normal.
    fs::remove_all(programFolder() + "/templ");
    EXPECT_NO_THROW(DeleteTempGraphics());
}

}  // namespace

namespace {

TEST_F(SaveSlotsTest, TheLastSlotFileNamesOneOfTheSixSlotsOrIsIgnored) {
    struct Case { const char* text; int start; int expected; } cases[] = {
        {"4\r\n", 0, 4}, {"6", 2, 6}, {"0\r\n", 3, 3}, {"7\r\n", 3, 3},
        {"-1\r\n", 2, 2}, {"32767\r\n", 1, 1}, {"abc\r\n", 5, 5}, {"", 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\cont.txt", std::string_view(c.text)));
        SaveSlot = c.start;
        ReadLastSlot();
        EXPECT_EQ(SaveSlot, c.expected);
    }
}

// A slot file that cannot be read is ignored as one without a slot number is: a folder or a pipe
// in its place, a link to a sparse 8 GB file, a file over the bound of the player's files (even one
// that starts with a slot number: it is refused unread). Nothing waits, nothing is read whole.
TEST_F(SaveSlotsTest, ASlotFileThatCannotBeReadIsIgnored) {
    const std::string real = programFolder() + "/QLT/MAP/cont.txt";
    const std::string huge = programFolder() + "/QLT/MAP/huge";
    struct Case {
        const char* what;
        std::function<void()> make;
        bool pipe = false;
    } cases[] = {
        {"a folder", [&] { fs::create_directories(real); }},
        {"a pipe", [] {}, true},
        {"a link to a sparse 8 GB file",
         [&] {
             testsupport::MakeSparseFile(huge, testsupport::kEightGigabytes);
             fs::create_symlink(huge, real);
         }},
        {"a slot number and more than the bound",
         [&] { std::ofstream(real, std::ios::binary) << "4\r\n" << std::string(1 << 20, ' '); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(real);
        std::optional<testsupport::PipeWatch> pipe;
        if (c.pipe) {
            ASSERT_TRUE(pipe.emplace(real).made());
        }
        c.make();
        SaveSlot = 3;
        ReadLastSlot();
        EXPECT_EQ(SaveSlot, 3);
        if (pipe) {
            EXPECT_FALSE(pipe->waitedOn()) << "the slot file was read waiting on the pipe";
        }
        pipe.reset();
        fs::remove_all(real);
        fs::remove(huge);
    }
    // At the bound, the slot number is taken.
    std::ofstream(real, std::ios::binary) << "4\r\n" << std::string((1 << 20) - 3, ' ');
    ASSERT_EQ(fs::file_size(real), uintmax_t{1} << 20);
    ReadLastSlot();
    EXPECT_EQ(SaveSlot, 4);
}

// The slot file that cannot be written (a folder in its place, a full disk, a rename refused) is
// said: false, with the reason. What it held stays: it still names the slot it named.
TEST_F(SaveSlotsTest, TheLastSlotFileThatCannotBeWrittenIsSaidAndStaysAsItWas) {
    struct Reset {
        ~Reset() {
            plat::SetWriteFault({});
            plat::SetRenameFaults({});
        }
    } reset;
    const std::string real = programFolder() + "/QLT/MAP/cont.txt";
    struct Case {
        const char* what;
        bool folder;
        plat::WriteFault write;
        plat::RenameFaults rename;
        const char* reason;
    } cases[] = {
        {"a folder in its place", true, {}, {}, "a folder stands in place of the file"},
        {"a full disk", false, {plat::WriteStep::Write, ENOSPC}, {}, "No space left on device"},
        {"a rename refused", false, {}, {.plainError = EACCES}, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(real);
        if (c.folder) {
            fs::create_directories(real);
        } else {
            ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\cont.txt", std::string_view("2\r\n")));
        }
        plat::SetWriteFault(c.write);
        plat::SetRenameFaults(c.rename);
        SaveSlot = 5;
        EXPECT_FALSE(WriteLastSlot());
        EXPECT_NE(plat::LastFileFault().find(c.reason), std::string::npos) << plat::LastFileFault();
        plat::SetWriteFault({});
        plat::SetRenameFaults({});
        EXPECT_EQ(fs::is_directory(real), c.folder);
        SaveSlot = 0;
        ReadLastSlot();
        EXPECT_EQ(SaveSlot, c.folder ? 0 : 2);
    }
    fs::remove_all(real);
    SaveSlot = 5;
    EXPECT_TRUE(WriteLastSlot());
    SaveSlot = 0;
    ReadLastSlot();
    EXPECT_EQ(SaveSlot, 5);
}

}  // namespace
