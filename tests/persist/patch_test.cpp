// The start-up patch installer: PAC\<folder>\ files replace data files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "persist/patch.h"
#include "platform/files.h"
#include "support/game_fixture.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

// Runs ApplyPendingPatch on real files: a test lays out a patch root under the program folder,
// starts the installer through Apply, and then looks at the data folders, at what is left of the
// patch root, at PatchState and at the text sent to stderr. An installed file leaves its patch
// folder, and folders that end up empty go too, while a refused entry keeps its folder and the
// root in place. Links lead to a folder beside the program folder, where a write through one would
// show. The last test checks the file name rule alone and needs no folders.
constexpr const char* kMessage = "修正パッチ: パッチ処理が終了しました";

// These tests overwrite files in the data folders and even delete one of those folders, so they
// ask the fixture for copied data.
class PatchTest : public testsupport::GameFixture {
protected:
    PatchTest() : GameFixture({.copyData = true, .createDisplay = false, .initAudio = false}) {}

    void SetUp() override {
        GameFixture::SetUp();
        // The installer leaves a patch folder alone when its target is missing, so the targets
        // have to stand before a test starts; a test that wants one missing removes it itself.
        for (const PatchFolder& f : kPatchFolders) ASSERT_TRUE(plat::MakeGameFolder(f.target));
        // The suffix is joined to the folder's name without a slash, which makes this a sibling of
        // the program folder and not something inside it.
        outside_ = programFolder() + "-outside";
        fs::create_directories(outside_);
    }
    void TearDown() override {
        std::error_code ignored;
        // With the error code passed in, a folder that cannot be removed does not throw, and the
        // base class still gets to clean up.
        fs::remove_all(outside_, ignored);
        GameFixture::TearDown();
    }

    // The result is dereferenced unchecked, so the path must be one that resolves, such as a
    // target folder made in SetUp.
    std::string Real(const std::string& gamePath) const { return *plat::ResolveGamePath(gamePath); }
    void Write(const std::string& realPath, const std::string& text) const {
        fs::create_directories(fs::path(realPath).parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and the installer sees its full text.
        std::ofstream(realPath, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so comparing with a text that is not
    // empty also proves that the file exists.
    std::string Read(const std::string& realPath) const {
        std::ifstream in(realPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Pac(const std::string& relative) const { return programFolder() + "/PAC/" + relative; }

    // Runs the installer and returns what it told the user.
    std::string Apply() {
        // Without a display the message box goes to stderr. Everything written there is returned,
        // so an empty result means the installer said nothing at all.
        testing::internal::CaptureStderr();
        ApplyPendingPatch();
        return testing::internal::GetCapturedStderr();
    }

    std::string outside_;
};

TEST_F(PatchTest, FilesReplaceTheirNamesakesAndThePatchFoldersGo) {
    Write(Real("\\data\\stk") + "/old.qln", "old");
    Write(Pac("stkchange/old.qln"), "new");
    Write(Pac("stkchange/added.qln"), "added");

    const std::string said = Apply();
    EXPECT_EQ(Read(Real("\\data\\stk") + "/old.qln"), "new");
    EXPECT_EQ(Read(Real("\\data\\stk") + "/added.qln"), "added");
    EXPECT_FALSE(fs::exists(programFolder() + "/PAC"));
    EXPECT_EQ(said, std::string(kMessage) + "\n");
    // PatchState tells the outcomes apart: 10 after files went in, 0 when there is no patch root,
    // 1 when the patch folders were empty, and -10 when the patch folder is a link.
    EXPECT_EQ(PatchState, 10);

    // The next start finds nothing.
    EXPECT_EQ(Apply(), "");
    EXPECT_EQ(PatchState, 0);
}

TEST_F(PatchTest, TheFourFoldersAreInstalledInOrderWithOneMessage) {
    // The files are made in the reverse of the order expected below, which is not alphabetical
    // either, so neither creation order nor a sorted listing would give the right sequence.
    Write(Pac("chchange/d.qas"), "d");
    Write(Pac("effchange/c.qas"), "c");
    Write(Pac("cgcchange/b.qas"), "b");
    Write(Pac("stkchange/a.qln"), "a");

    EXPECT_EQ(Apply(), std::string(kMessage) + "\n");
    EXPECT_EQ(recorder().callsStartingWith("FileCopy"),
              (std::vector<std::string>{
                  "FileCopy \\PAC\\stkchange\\a.qln \\data\\stk\\a.qln",
                  "FileCopy \\PAC\\cgcchange\\b.qas \\data\\bcag\\CGB\\b.qas",
                  "FileCopy \\PAC\\effchange\\c.qas \\data\\qlcg\\ef2\\c.qas",
                  "FileCopy \\PAC\\chchange\\d.qas \\data\\qlcg\\ch2\\d.qas",
              }));
    EXPECT_EQ(Read(Real("\\data\\qlcg\\ch2\\d.qas")), "d");
    EXPECT_FALSE(fs::exists(programFolder() + "/PAC"));
}

TEST_F(PatchTest, EmptyOrMissingPatchFoldersInstallNothingAndSayNothing) {
    EXPECT_EQ(Apply(), "");   // no patch root
    EXPECT_EQ(PatchState, 0);

    fs::create_directories(programFolder() + "/PAC");
    EXPECT_EQ(Apply(), "");   // an empty root is removed
    EXPECT_FALSE(fs::exists(programFolder() + "/PAC"));

    fs::create_directories(Pac("stkchange"));
    fs::create_directories(Pac("chchange"));
    EXPECT_EQ(Apply(), "");
    EXPECT_EQ(PatchState, 1);
    EXPECT_FALSE(fs::exists(programFolder() + "/PAC"));
}

TEST_F(PatchTest, AnEmptyFolderBesideAFilledOneIsRemovedToo) {
    fs::create_directories(Pac("effchange"));
    Write(Pac("cgcchange/sheet.qas"), "s");
    EXPECT_EQ(Apply(), std::string(kMessage) + "\n");
    EXPECT_EQ(Read(Real("\\data\\bcag\\CGB\\sheet.qas")), "s");
    EXPECT_FALSE(fs::exists(programFolder() + "/PAC"));
}

TEST_F(PatchTest, OnlyPlainFilesWithPlainNamesAreInstalled) {
    Write(outside_ + "/secret", "secret");
    Write(Pac("stkchange/good-1_a.QLN"), "good");
    Write(Pac("stkchange/bad name.qln"), "x");
    Write(Pac("stkchange/.hidden"), "x");
    Write(Pac("stkchange/..qln"), "x");
    Write(Pac("stkchange/semi;colon"), "x");
    Write(Pac("stkchange/ümlaut.qln"), "x");
    Write(Pac("stkchange/sub/inner.qln"), "x");
    fs::create_symlink(outside_ + "/secret", Pac("stkchange/link.qln"));

    const std::string stk = Real("\\data\\stk");
    // The count is taken before and after, because a refused file stored under some altered name
    // would escape a check by name; exactly one new entry may appear.
    const auto before = std::distance(fs::directory_iterator(stk), fs::directory_iterator());
    // The refused entries do not hold back the good file or the message.
    EXPECT_EQ(Apply(), std::string(kMessage) + "\n");
    EXPECT_EQ(Read(stk + "/good-1_a.QLN"), "good");
    EXPECT_EQ(std::distance(fs::directory_iterator(stk), fs::directory_iterator()), before + 1);
    // Only the installed file left the patch folder: every refused entry stays where the player
    // put it, so the folder and the root stay too. What a link pointed to is untouched.
    EXPECT_FALSE(fs::exists(Pac("stkchange/good-1_a.QLN")));
    for (const char* refused : {"bad name.qln", ".hidden", "..qln", "semi;colon", "ümlaut.qln", "sub/inner.qln"}) {
        EXPECT_TRUE(fs::exists(Pac("stkchange/") + refused)) << refused;
    }
    EXPECT_TRUE(fs::is_symlink(Pac("stkchange/link.qln")));
    EXPECT_EQ(Read(outside_ + "/secret"), "secret");
}

TEST_F(PatchTest, ANameAsLongAsTheSystemAllowsIsInstalledAndLeavesNoFolderBehind) {
    // 255 bytes is the longest name a folder can hold; the write's temporary beside it must fit too.
    const std::string longest = std::string(251, 'a') + ".qln";
    ASSERT_EQ(longest.size(), 255u);
    // 244 bytes leave 11 before the limit, and the name has no extension, which the name rule
    // allows.
    const std::string shorter = std::string(244, 'b');
    Write(Pac("stkchange/" + longest), "long");
    Write(Pac("stkchange/" + shorter), "short");
    EXPECT_EQ(Apply(), std::string(kMessage) + "\n");
    EXPECT_EQ(Read(Real("\\data\\stk") + "/" + longest), "long");
    EXPECT_EQ(Read(Real("\\data\\stk") + "/" + shorter), "short");
    EXPECT_FALSE(fs::exists(programFolder() + "/PAC"));
    // And no temporary was left in the data folder.
    for (const auto& entry : fs::directory_iterator(Real("\\data\\stk"))) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

TEST_F(PatchTest, ALinkInTheDataFolderIsNotWrittenThrough) {
    Write(outside_ + "/target.qln", "outside");
    fs::create_symlink(outside_ + "/target.qln", Real("\\data\\stk") + "/target.qln");
    Write(Pac("stkchange/target.qln"), "patched");
    // Only the file outside is checked afterwards: it must keep its text, whatever becomes of the
    // link itself.
    Apply();
    EXPECT_EQ(Read(outside_ + "/target.qln"), "outside");
}

TEST_F(PatchTest, APatchFolderThatIsALinkIsNeitherFollowedNorRemoved) {
    Write(outside_ + "/payload.qln", "payload");
    fs::create_directories(programFolder() + "/PAC");
    fs::create_directory_symlink(outside_, Pac("stkchange"));

    EXPECT_EQ(Apply(), "");
    // The link is refused as a whole: its payload has an acceptable name, yet it is neither copied
    // nor deleted, and the link stays in the patch root.
    EXPECT_EQ(PatchState, -10);
    EXPECT_FALSE(fs::exists(Real("\\data\\stk") + "/payload.qln"));
    EXPECT_EQ(Read(outside_ + "/payload.qln"), "payload");
    EXPECT_TRUE(fs::is_symlink(Pac("stkchange")));
}

TEST_F(PatchTest, AFolderThatCannotBeInstalledStaysForTheNextStart) {
    // SetUp made this target, so it has to be removed again to get a patch folder with nowhere to
    // go.
    fs::remove_all(Real("\\data\\qlcg\\ch2"));
    Write(Pac("chchange/face.qas"), "f");
    Write(Pac("readme.txt"), "other things in the patch root");

    EXPECT_EQ(Apply(), "");
    EXPECT_TRUE(fs::exists(Pac("chchange/face.qas")));
    EXPECT_TRUE(fs::exists(Pac("readme.txt")));

    // Once the target exists the folder goes in; the root keeps what is not a patch folder.
    ASSERT_TRUE(plat::MakeGameFolder("\\data\\qlcg\\ch2"));
    EXPECT_EQ(Apply(), std::string(kMessage) + "\n");
    EXPECT_EQ(Read(Real("\\data\\qlcg\\ch2\\face.qas")), "f");
    EXPECT_FALSE(fs::exists(Pac("chchange")));
    EXPECT_TRUE(fs::exists(Pac("readme.txt")));
}

// A leading dot is refused even when every character is allowed, which covers ".", ".." and
// ".profile". Both slashes and the colon fail too, so an accepted name cannot lead out of its
// folder. An extension is not needed: "x" passes.
TEST(PatchFileNames, LettersDigitsDashUnderscoreAndDotOnly) {
    struct Case { const char* name; bool ok; } cases[] = {
        {"abc.qln", true}, {"A-b_9.QAS", true}, {"x", true}, {"", false}, {".", false}, {"..", false},
        {".profile", false}, {"a/b", false}, {"a\\b", false}, {"a b", false}, {"a:b", false}, {"ü", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsAcceptablePatchFileName(c.name), c.ok) << c.name;
}

}  // namespace
