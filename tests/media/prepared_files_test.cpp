// Data files kept from a screen's entry: read once, served from memory, only the list kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "media/prepared_files.h"
#include "media_fixture.h"
#include "platform/file_faults.h"
#include "platform/files.h"

namespace {

using PreparedFiles = mediatest::MediaTest;

TEST_F(PreparedFiles, KeptFilesReadOnceAndOnlyTheListStays) {
    const std::string kStance = "data\\stk\\zzokkam1.qln";
    const std::string kBlow = "data\\stk\\zzokwaz1.qln";
    const std::string kCast = "data\\stk\\zzokwazF1.qln";
    const std::optional<std::vector<uint8_t>> stance = plat::ReadGameFile(kStance, game::kLargestTechniqueFile);
    ASSERT_TRUE(stance.has_value());

    recorder().clear();
    game::PrepareGameFiles({kStance, kBlow, "data\\stk\\nosuch.qln"});
    EXPECT_EQ(ReadsOf(kStance), 1);
    EXPECT_EQ(ReadsOf(kBlow), 1);
    EXPECT_EQ(game::PreparedFilePaths().size(), 2u);   // a missing file is not kept

    recorder().clear();
    EXPECT_EQ(game::ReadPreparedGameFile(kStance), stance);
    EXPECT_EQ(game::ReadPreparedGameFile("\\DATA\\STK\\ZZOKKAM1.QLN"), stance);
    EXPECT_EQ(FileReads(), 0);
    // A file not kept is read as usual; a missing one is still missing.
    EXPECT_TRUE(game::ReadPreparedGameFile(kCast).has_value());
    EXPECT_FALSE(game::ReadPreparedGameFile("data\\stk\\nosuch.qln").has_value());
    EXPECT_EQ(FileReads(), 2);

    // The next list keeps what it names without reading it again and forgets the rest.
    recorder().clear();
    game::PrepareGameFiles({kBlow, kCast});
    EXPECT_EQ(ReadsOf(kBlow), 0);
    EXPECT_EQ(ReadsOf(kCast), 1);
    recorder().clear();
    game::ReadPreparedGameFile(kStance);
    EXPECT_EQ(ReadsOf(kStance), 1);
}

TEST_F(PreparedFiles, FilesReadWhilePlanningAreNotReadAgain) {
    const std::string kStance = "data\\stk\\zzokkam1.qln";
    const std::string kBlow = "data\\stk\\zzokwaz1.qln";
    recorder().clear();
    ASSERT_TRUE(game::ReadGameFileToPrepare(kStance).has_value());
    ASSERT_TRUE(game::ReadGameFileToPrepare(kStance).has_value());
    game::PrepareGameFiles({kStance, kBlow});
    EXPECT_EQ(ReadsOf(kStance), 1);
    EXPECT_EQ(ReadsOf(kBlow), 1);
    // What was read for planning but not listed is not kept.
    game::ReadGameFileToPrepare("data\\stk\\zzokwaz2.qln");
    game::PrepareGameFiles({kStance, kBlow});
    EXPECT_EQ(game::PreparedFilePaths().size(), 2u);
    recorder().clear();
    game::ReadPreparedGameFile("data\\stk\\zzokwaz2.qln");
    EXPECT_EQ(FileReads(), 1);
}

TEST_F(PreparedFiles, FolderListingIsReadOnce) {
    const std::vector<std::string>& listing = game::DataFolderListing("data\\stk\\ef");
    EXPECT_NE(std::find(listing.begin(), listing.end(), "PRSDM2.qlp"), listing.end());
    EXPECT_EQ(&game::DataFolderListing("\\DATA\\STK\\EF"), &listing);
}

// A listing the system fails, opened or cut short, is no listing of the folder: nothing is given
// for it this time, and the next ask lists the folder again and finds its files.
TEST_F(PreparedFiles, AFolderListingTheSystemFailsIsTriedAgain) {
    for (const int listAfter : {-1, 1}) {
        SCOPED_TRACE(listAfter);
        game::ResetPreparedFilesState();
        plat::SetReadFault({.onlyName = "stk/ef", .listError = EIO, .listAfter = listAfter});
        EXPECT_TRUE(game::DataFolderListing("data\\stk\\ef").empty());
        plat::SetReadFault({});
        const std::vector<std::string>& listing = game::DataFolderListing("data\\stk\\ef");
        EXPECT_NE(std::find(listing.begin(), listing.end(), "PRSDM2.qlp"), listing.end());
    }
}

}  // namespace
