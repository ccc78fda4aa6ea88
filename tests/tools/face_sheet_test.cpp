// The face sheet holds every cell the boss bar cuts a boss's icon from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/kit.h"
#include "monsters/spawning.h"
#include "party/actors.h"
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

}  // namespace
