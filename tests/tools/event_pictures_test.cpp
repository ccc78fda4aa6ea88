// The story scenes' full-screen pictures against the kit's table of them (content/events.tsv):
// every picture a scene shows has a row naming what it shows, the row names the scenes that
// really show it, and the kit paints each row's subject into a picture of the "event" kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "story/hall_report_scenes.h"
#include "story/save_point.h"
#include "story/scene_rows.h"
#include "story/story_tables.h"

namespace {

namespace fs = std::filesystem;
using game::SceneRow;
using game::SceneTables;

const fs::path kContent = fs::path(GAME_SOURCE_FOLDER) / "content";

constexpr int kShowPicture = 38, kShowPictureBehind = 39;

// Picture name -> the keys of the scenes that show it.
std::map<std::string, std::set<std::string>> PicturesTheScenesShow() {
    std::vector<const SceneTables*> tables = game::AllSceneTables();
    for (const SceneTables* t : game::HallReportSceneTables()) tables.push_back(t);
    for (const SceneTables* t : game::SavePointSceneTables()) tables.push_back(t);
    std::map<std::string, std::set<std::string>> shown;
    for (const SceneTables* table : tables) {
        for (const SceneRow& row : game::ParseStoryRows(*table)) {
            if (row.command == kShowPicture || row.command == kShowPictureBehind) shown[row.name].insert(std::string(table->key));
        }
    }
    return shown;
}

// The scene keys of a row's "scenes" cell: comma-separated, each maybe followed by a remark in
// brackets.
std::vector<std::string> SceneKeys(const std::string& cell) {
    std::vector<std::string> keys;
    std::stringstream in(cell);
    std::string item;
    while (std::getline(in, item, ',')) {
        const size_t first = item.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        item = item.substr(first);
        item = item.substr(0, item.find(' '));
        keys.push_back(item);
    }
    return keys;
}

TEST(EventPictures, EveryPictureASceneShowsHasATableRowThatNamesItsScenes) {
    const auto shown = PicturesTheScenesShow();
    // The prologue's dormitory and the camp of the rescue are among what the walk finds.
    ASSERT_TRUE(shown.count("ev2"));
    ASSERT_TRUE(shown.count("eppam"));
    const std::vector<kit::EventPicture> rows = kit::ReadEventTable(kContent / "events.tsv");
    std::map<std::string, const kit::EventPicture*> byName;
    for (const kit::EventPicture& row : rows) byName[row.picture] = &row;
    for (const auto& [picture, scenes] : shown) {
        SCOPED_TRACE(picture);
        ASSERT_TRUE(byName.count(picture)) << "content/events.tsv has no row for a picture the scenes show";
        // The row names every scene that shows the picture, and only those.
        std::set<std::string> named;
        for (const std::string& key : SceneKeys(byName[picture]->scenes)) named.insert(key);
        EXPECT_EQ(named, scenes);
    }
    for (const kit::EventPicture& row : rows) EXPECT_TRUE(shown.count(row.picture)) << row.picture << ": no scene shows it";
}

TEST(EventPictures, EachRowIsAnEventPictureOfTheManifestWithASubjectTheKitPaints) {
    const auto manifest = kit::ReadPictureManifest(kContent / "pictures.tsv");
    const auto subjects = kit::EventSubjects();
    for (const kit::EventPicture& row : kit::ReadEventTable(kContent / "events.tsv")) {
        SCOPED_TRACE(row.picture);
        EXPECT_NE(std::find(subjects.begin(), subjects.end(), row.subject), subjects.end());
        const kit::PictureSpec* spec = nullptr;
        for (const kit::PictureSpec& p : manifest)
            if (p.folder == "data\\qlcg\\ef2" && p.name == row.picture && p.form == ".qlt") spec = &p;
        ASSERT_NE(spec, nullptr) << "not in pictures.tsv as \\data\\qlcg\\ef2\\" << row.picture << ".qlt";
        // The black cover stays the black special; every other picture is painted from its row.
        EXPECT_EQ(spec->kind, row.subject == "black" ? "black" : "event");
        EXPECT_EQ(spec->width, 640);
        EXPECT_EQ(spec->height, 480);
    }
}

TEST(EventPictures, TheTableRefusesAnUnknownSubjectAndASecondRow) {
    const fs::path folder = fs::temp_directory_path() / "event_table_test";
    fs::create_directories(folder);
    struct Case { const char* body; const char* error; } cases[] = {
        {"picture\tscenes\tcaption_or_words\tsubject\nev9\tx.s01\t-\tdesert\n", "desert"},
        {"picture\tscenes\tcaption_or_words\tsubject\nev9\tx.s01\t-\tcamp\nev9\tx.s02\t-\ttown\n", "second row"},
    };
    for (const Case& c : cases) {
        const fs::path file = folder / "events.tsv";
        {
            std::ofstream out(file);
            out << c.body;
        }
        try {
            kit::ReadEventTable(file);
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const kit::KitError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    fs::remove_all(folder);
}

}  // namespace
