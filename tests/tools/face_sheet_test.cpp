// The face sheet holds every cell the boss bar cuts a boss's icon from, and the kit paints each
// companion's face and each boss's icon in the cell the game cuts it from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/cast.h"
#include "kit/kit.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "shell/reset.h"

namespace {

namespace fs = std::filesystem;

TEST(FaceSheet, EveryMonstersBossIconLiesInsideTheSheet) {
    const std::vector<kit::PictureSpec> pictures =
        kit::ReadPictureManifest(fs::path(GAME_SOURCE_FOLDER) / "content" / "pictures.tsv");
    const auto face = std::find_if(pictures.begin(), pictures.end(), [](const kit::PictureSpec& p) { return p.name == "face"; });
    ASSERT_NE(face, pictures.end());
    // Every monster code the technique manifest knows, as the sub-code of the boss slot.
    std::ifstream manifest(fs::path(GAME_SOURCE_FOLDER) / "content" / "techniques.tsv");
    std::string line, codes;
    while (std::getline(manifest, line)) {
        if (line.rfind("@monsters\tcodes\t", 0) == 0) codes = line.substr(16);
    }
    ASSERT_FALSE(codes.empty());
    std::istringstream words(codes.substr(0, codes.find('\t')));
    int bosses = 0;
    for (std::string code; words >> code;) {
        game::ResetAllGameState();
        game::BossIcon = game::IconCell{-1, -1};
        game::Actors[5].subCode = code;
        game::BossIconSelect();
        if (game::BossIcon.column < 0) continue;   // not a boss: no icon of its own
        ++bosses;
        EXPECT_LE(32 * (game::BossIcon.column + 1), face->width) << code;
        EXPECT_LE(32 * (game::BossIcon.row + 1), face->height) << code;
    }
    EXPECT_GT(bosses, 10);
}

// A companion walks beside the leader on its sheet "<subCode>1" and shows "sts<subCode>" on the
// status screen: both are pictures of the kit for every companion (the lich's sheet was missing,
// so the lich walked invisible).
TEST(FaceSheet, EveryCompanionsFieldSheetAndStatusPortraitAreKitPictures) {
    const std::vector<kit::PictureSpec> pictures =
        kit::ReadPictureManifest(fs::path(GAME_SOURCE_FOLDER) / "content" / "pictures.tsv");
    auto listed = [&](const std::string& name) {
        return std::any_of(pictures.begin(), pictures.end(), [&](const kit::PictureSpec& p) { return p.name == name; });
    };
    game::ResetAllGameState();
    game::InitCompanions();
    for (int k = 1; k <= game::kCompanionKinds; ++k) {
        const std::string& set = game::Companions[static_cast<size_t>(k)].subCode;
        EXPECT_TRUE(listed(set + "1")) << "companion " << k;
        EXPECT_TRUE(listed("sts" + set)) << "companion " << k;
    }
}

// The kit paints a companion's face or a boss's icon from that one's own sheet in the cells its
// table names; the table must be the game's, or a face shows someone else.
TEST(FaceSheet, TheKitsCompanionFacesAndBossIconsAreTheCellsTheGameCuts) {
    auto kitCell = [](const std::string& subCode, bool boss, int& x, int& y) {
        for (const kit::FaceSheetCell& f : kit::FaceSheetCells()) {
            if (f.subCode == subCode && f.boss == boss) {
                x = f.x;
                y = f.y;
                return true;
            }
        }
        return false;
    };
    game::ResetAllGameState();
    game::InitCompanions();
    for (int k = 1; k <= game::kCompanionKinds; ++k) {
        const game::CompanionRecord& c = game::Companions[static_cast<size_t>(k)];
        int x = -1, y = -1;
        ASSERT_TRUE(kitCell(c.subCode, false, x, y)) << "companion " << k << " " << c.subCode;
        EXPECT_EQ(x, c.iconX) << c.subCode;
        EXPECT_EQ(y, c.iconY) << c.subCode;
    }
    int bosses = 0;
    for (const kit::FaceSheetCell& f : kit::FaceSheetCells()) {
        if (!f.boss) continue;
        ++bosses;
        game::ResetAllGameState();
        game::BossIcon = game::IconCell{-1, -1};
        game::Actors[5].subCode = std::string(f.subCode);
        game::BossIconSelect();
        EXPECT_EQ(32 * game::BossIcon.column, f.x) << f.subCode;
        EXPECT_EQ(32 * game::BossIcon.row, f.y) << f.subCode;
    }
    // Every code the boss bar knows is in the kit's table.
    std::ifstream manifest(fs::path(GAME_SOURCE_FOLDER) / "content" / "techniques.tsv");
    std::string line, codes;
    while (std::getline(manifest, line)) {
        if (line.rfind("@monsters\tcodes\t", 0) == 0) codes = line.substr(16);
    }
    std::istringstream words(codes.substr(0, codes.find('\t')));
    for (std::string code; words >> code;) {
        game::ResetAllGameState();
        game::BossIcon = game::IconCell{-1, -1};
        game::Actors[5].subCode = code;
        game::BossIconSelect();
        int x = -1, y = -1;
        if (game::BossIcon.column < 0) continue;
        EXPECT_TRUE(kitCell(code, true, x, y)) << code << " has a boss icon the kit does not paint";
    }
    EXPECT_GT(bosses, 10);
}

}  // namespace
