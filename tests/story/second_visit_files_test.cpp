// The files and texts that the dark hall's scenes and the second visit's name: every face,
// technique, music, sound and sprite sheet is in the built kit, and every text fits its window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "kit_files.h"
#include "areas/dark_hall.h"
#include "base/scene_text.h"
#include "base/utf8.h"
#include "story/scene_rows.h"
#include "story/second_visit_scenes.h"

namespace {

using namespace game;
using testsupport::HasKitFile;
using testsupport::KitFiles;

std::vector<const SceneTables*> HallTables() {
    std::vector<const SceneTables*> tables = DarkHallSceneTables();
    for (const SceneTables* t : SecondVisitSceneTables()) tables.push_back(t);
    return tables;
}

TEST(DarkHallSceneFiles, EveryNamedFileIsInTheKit) {
    const auto faces = KitFiles("data/qlcg/ch2");
    const auto techniques = KitFiles("data/stk");
    const auto music = KitFiles("data/mus");
    const auto sounds = KitFiles("data/def");
    for (const SceneTables* scene : HallTables()) {
        for (const SceneRow& row : ParseSceneScript(*scene)) {
            SCOPED_TRACE(std::string(scene->key) + " line " + std::to_string(row.line) + " " + row.name);
            if ((row.command == 1 || row.command == 2) && !row.name.empty()) {
                EXPECT_TRUE(HasKitFile(faces, row.name + ".qas"));
            }
            if (row.command == 7) {
                EXPECT_TRUE(HasKitFile(techniques, row.name + ".qln"));
            }
            if (row.command == 5) {
                EXPECT_TRUE(HasKitFile(music, row.name + ".ogg"));
            }
            if (row.command == 19) {
                EXPECT_TRUE(HasKitFile(sounds, row.name + ".qlw"));
            }
        }
    }
    // The leader's poses named from its code, the hall's tracks and pictures, the figures' sheets.
    for (const char* code : {"tia", "mor", "cro", "liv", "ril", "res", "oli", "las"}) {
        EXPECT_TRUE(HasKitFile(techniques, std::string(code) + "win1.qln")) << code;
        EXPECT_TRUE(HasKitFile(techniques, std::string(code) + "sta1.qln")) << code;
    }
    EXPECT_TRUE(HasKitFile(music, "karl.ogg"));
    EXPECT_TRUE(HasKitFile(music, "valb.ogg"));
    const auto screens = KitFiles("data/bcag/cgb");
    EXPECT_TRUE(HasKitFile(screens, "SH-kod2.bbk"));
    EXPECT_TRUE(HasKitFile(screens, "ZI-kod2.bak"));
    for (const char* sheet : {"zskl", "zsll", "zssl", "zlid", "zlij", "zheb", "zdyu", "zmin", "zeat", "zval", "zdea",
                              "zwra", "zslb", "ztou", "zhli", "zhlb", "ztut", "pefe", "nik", "pam", "cry", "zari"}) {
        EXPECT_TRUE(HasKitFile(faces, std::string(sheet) + "1.qas")) << sheet;
    }
}

TEST(DarkHallSceneFiles, EveryTextFitsItsWindow) {
    // Window 1 and 2 show 27 glyphs a line beside a face on the right, 28 beside one on the left,
    // six lines at most.
    for (const SceneTables* scene : HallTables()) {
        for (const SceneRow& row : ParseSceneScript(*scene)) {
            if (row.textKey.empty()) continue;
            const auto text = base::FindSceneText(row.textKey);
            ASSERT_TRUE(text.has_value()) << row.textKey;
            const auto all = base::AllSceneTexts();
            const auto hit = std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.key == row.textKey; });
            ASSERT_NE(hit, all.end());
            std::string_view rest = hit->text;
            int lines = 0;
            while (true) {
                const size_t cut = rest.find('\n');
                const std::string_view line = rest.substr(0, cut);
                EXPECT_LE(base::Utf8Length(std::string(line)), row.c == 1 ? 28 : 27) << row.textKey;
                ++lines;
                if (cut == std::string_view::npos) break;
                rest = rest.substr(cut + 1);
            }
            EXPECT_LE(lines, 6) << row.textKey;
        }
    }
}

}  // namespace
