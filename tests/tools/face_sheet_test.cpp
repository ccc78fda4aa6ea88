// The face sheet holds every cell the boss bar cuts a boss's icon from, and the kit paints each
// companion's face and each boss's icon in the cell the game cuts it from; the dialogue face
// sheets show each person's expressions, hats included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "kit/cast.h"
#include "kit/kit.h"
#include "kit_surface.h"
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

// The member panel draws the companion's face cell at (4, 201) and lays its level and experience
// label plates from (27, 203): every companion's portrait is painted in the part of its cell left
// of them (23 pixels across), so the plates cover background only.
TEST(FaceSheet, EveryCompanionsPortraitStaysClearOfTheMemberPanelsLabelPlates) {
    constexpr int kPlatesX = 27 - 4, kPlatesY = 203 - 201;
    kit::BuildOptions options;
    options.contentFolder = fs::path(GAME_SOURCE_FOLDER) / "content";
    options.fontFile = GAME_TEXT_FONT_PATH;
    const std::vector<kit::PictureSpec> pictures = kit::ReadPictureManifest(options.contentFolder / "pictures.tsv");
    const auto face = std::find_if(pictures.begin(), pictures.end(), [](const kit::PictureSpec& p) { return p.name == "face"; });
    ASSERT_NE(face, pictures.end());
    const kittest::Surface sheet = kittest::LoadBuilt(*face);
    ASSERT_NE(sheet, nullptr);
    int companions = 0;
    for (const kit::FaceSheetCell& f : kit::FaceSheetCells()) {
        if (f.boss) continue;
        ++companions;
        int under = 0, beside = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (!kittest::Seen(kittest::Pixel(sheet.get(), f.x + x, f.y + y))) continue;
                if (x >= kPlatesX && y >= kPlatesY) ++under; else ++beside;
            }
        }
        EXPECT_EQ(under, 0) << f.subCode << ": " << under << " pixels of the portrait lie under the label plates";
        EXPECT_GT(beside, 300) << f.subCode << ": the portrait is not painted";
    }
    EXPECT_EQ(companions, game::kCompanionKinds);
}

// The dialogue face sheets of the kit (<code>F<digit>..., 2 x 2 cells), each as the build drew it.
struct FaceSheet {
    std::string name;
    kittest::Surface picture;
};
std::vector<FaceSheet> DrawFaceSheets() {
    std::vector<FaceSheet> sheets;
    for (const kit::PictureSpec& spec : kit::ReadPictureManifest(fs::path(GAME_SOURCE_FOLDER) / "content" / "pictures.tsv")) {
        if (spec.name.size() < 5 || spec.name[3] != 'F' || !std::isdigit(static_cast<unsigned char>(spec.name[4]))) continue;
        sheets.push_back({spec.name, kittest::LoadBuilt(spec)});
    }
    return sheets;
}

// The pixels of a sheet's first cell (the face at rest) that differ from another sheet's.
int DifferentPixels(SDL_Surface* a, SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) n += kittest::Pixel(a, x, y) != kittest::Pixel(b, x, y) ? 1 : 0;
    return n;
}

// The digit of a face key is the expression: a person's sheets of different digits show
// different faces (they were one picture, so the faces never changed while the scenes chose
// them), and the four cells of one sheet talk and blink (the mouth opens in the second cell).
TEST(FaceSheet, EachExpressionDigitOfAPersonShowsItsOwnFace) {
    const std::vector<FaceSheet> sheets = DrawFaceSheets();
    ASSERT_GT(sheets.size(), 50u);
    std::vector<std::string> same;
    int pairs = 0;
    for (const FaceSheet& a : sheets) {
        ASSERT_NE(a.picture, nullptr) << a.name;
        ASSERT_GE(a.picture->w, 256) << a.name;
        ASSERT_GE(a.picture->h, 256) << a.name;
        for (const FaceSheet& b : sheets) {
            if (&a >= &b || a.name.substr(0, 3) != b.name.substr(0, 3) || a.name[4] == b.name[4]) continue;
            ++pairs;
            if (DifferentPixels(a.picture.get(), b.picture.get()) < 40) same.push_back(a.name + " = " + b.name);
        }
        // The talking cell differs from the resting one around the mouth.
        int mouth = 0;
        for (int y = 80; y < 100; ++y)
            for (int x = 48; x < 80; ++x)
                mouth += kittest::Pixel(a.picture.get(), x, y) != kittest::Pixel(a.picture.get(), x + 128, y) ? 1 : 0;
        EXPECT_GT(mouth, 4) << a.name << ": the mouth does not move while the person talks";
    }
    EXPECT_GT(pairs, 50);
    std::string list;
    for (const std::string& s : same) list += "\n  " + s;
    EXPECT_TRUE(same.empty()) << same.size() << " pairs of expressions show the same face:" << list;
}

// A person who wears a hat in the field wears it on every face sheet, and a bare head stays bare:
// the crown of a hat rises over the middle of the cell above where the hair begins.
TEST(FaceSheet, TheCastsHatsAreWornOnTheirFaces) {
    int hats = 0, bare = 0;
    for (const FaceSheet& sheet : DrawFaceSheets()) {
        const kit::Person* person = kit::PersonOfCode(sheet.name.substr(0, 3));
        if (person == nullptr) continue;
        bool crown = false;
        for (int y = 5; y < 12; ++y)
            for (int x = 60; x < 80; ++x) crown = crown || kittest::Seen(kittest::Pixel(sheet.picture.get(), x, y));
        EXPECT_EQ(crown, person->hat) << sheet.name << (person->hat ? ": the hat is missing" : ": a hat on a bare head");
        (person->hat ? hats : bare) += 1;
    }
    EXPECT_GT(hats, 3);
    EXPECT_GT(bare, 20);
}

}  // namespace
