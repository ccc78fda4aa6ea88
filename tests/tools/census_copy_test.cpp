// The census's copy of a game folder: every file read as the game reads its kind, and what cannot
// be read named once and left out while the rest is copied.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "census_copy.h"
#include "media/picture_loader.h"
#include "media/prepared_files.h"
#include "support/pipe_watch.h"
#include "support/sparse_file.h"
#include "support/stderr_watch.h"

namespace {

namespace fs = std::filesystem;

class CensusCopy : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("census_copy_test_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "game" / "data" / "stk");
    }
    void TearDown() override { fs::remove_all(root); }

    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
};

std::string Words(off_t bytes, uint64_t bound) {
    return "it holds " + std::to_string(bytes) + " bytes, more than such a file ever holds (at most " + std::to_string(bound) + ")";
}

}  // namespace

// A pipe, a link to an endless device, a link that leads nowhere, a link back up to a folder it
// stands in, a technique file over the techniques' bound (though under a picture's) and a file of
// no kind over the largest bound: each is named once on stderr and left out, nothing is thrown,
// and the plain files (and the file a link leads to, as a file) are copied whole.
TEST_F(CensusCopy, WhatCannotBeReadIsNamedOnceAndLeftOutAndTheRestIsCopied) {
    const fs::path data = root / "game" / "data";
    Write(data / "a.qas", "picture bytes");
    Write(data / "stk" / "x.qln", "technique text");
    fs::create_symlink("a.qas", data / "link.qas");
    testsupport::PipeWatch pipe((data / "pipe.qlw").string());
    ASSERT_TRUE(pipe.made());
    fs::create_symlink("/dev/zero", data / "zero.qas");
    fs::create_symlink(data / "gone.qas", data / "gone.qas.lnk");
    fs::create_symlink("..", data / "stk" / "up");
    const off_t overTechnique = static_cast<off_t>(game::kLargestTechniqueFile) + 1;
    const off_t overAll = static_cast<off_t>(game::kLargestPictureFile) + 1;
    testsupport::MakeSparseFile((data / "stk" / "big.qln").string(), overTechnique);
    testsupport::MakeSparseFile((data / "stamp").string(), overAll);

    const std::string device = "neither a plain file nor a folder stands under the name";
    const std::map<std::string, std::string> refused = {
        {(data / "gone.qas.lnk").string(), "a link that leads nowhere"},
        {(data / "pipe.qlw").string(), device},
        {(data / "stamp").string(), Words(overAll, game::kLargestPictureFile)},
        {(data / "stk" / "big.qln").string(), Words(overTechnique, game::kLargestTechniqueFile)},
        {(data / "stk" / "up").string(), "a link back to a folder it stands in"},
        {(data / "zero.qas").string(), device},
    };

    testsupport::StderrWatch watch;
    std::vector<census::LeftOut> leftOut;
    EXPECT_NO_THROW(leftOut = census::CopyGameData(data, root / "work" / "data"));
    const std::string said = watch.Take();

    std::map<std::string, std::string> named;
    for (const census::LeftOut& out : leftOut) {
        EXPECT_TRUE(named.emplace(out.path, out.why).second) << out.path << " left out twice";
    }
    EXPECT_EQ(named, refused);
    for (const auto& [path, why] : refused) {
        const std::string line = "picture_census: " + path + ": left out of the copy: " + why + "\n";
        const size_t at = said.find(line);
        EXPECT_NE(at, std::string::npos) << line << said;
        EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "named twice: " << line;
    }
    EXPECT_FALSE(pipe.waitedOn()) << "the pipe was waited on";

    const fs::path work = root / "work" / "data";
    EXPECT_EQ(Read(work / "a.qas"), "picture bytes");
    EXPECT_EQ(Read(work / "stk" / "x.qln"), "technique text");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(work / "link.qas"))) << "the link is copied as the file it leads to";
    EXPECT_EQ(Read(work / "link.qas"), "picture bytes");
    for (const char* name : {"pipe.qlw", "zero.qas", "gone.qas.lnk", "stamp", "stk/big.qln", "stk/up"}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(work / name))) << name;
    }
}

// The save folders are made again empty: whatever stands in them for a file (a pipe, a link to a
// device, a save) is passed over, nothing thrown, nothing named; a missing folder copies nothing.
TEST_F(CensusCopy, TheFoldersOnlyCopyMakesTheFoldersAndPassesOverEverythingElse) {
    const fs::path qlt = root / "game" / "QLT";
    fs::create_directories(qlt / "MAP" / "dat1");
    Write(qlt / "config.ine", "settings");
    testsupport::PipeWatch pipe((qlt / "MAP" / "pipe").string());
    ASSERT_TRUE(pipe.made());
    fs::create_symlink("/dev/zero", qlt / "MAP" / "dat1" / "MP1.qlm");

    std::vector<census::LeftOut> leftOut;
    EXPECT_NO_THROW(leftOut = census::CopyFoldersOnly(qlt, root / "work" / "QLT"));
    EXPECT_TRUE(leftOut.empty());
    EXPECT_TRUE(fs::is_directory(root / "work" / "QLT" / "MAP" / "dat1"));
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "work" / "QLT")) {
        if (!entry.is_directory()) files.push_back(entry.path().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{});

    EXPECT_NO_THROW(leftOut = census::CopyGameData(root / "game" / "templ", root / "work" / "templ"));
    EXPECT_TRUE(leftOut.empty());
    EXPECT_FALSE(fs::exists(root / "work" / "templ"));
}
