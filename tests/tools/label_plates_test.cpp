// The label sheet's plates against the areas: every screen of every area cuts its place plate and
// its floor plate from cells where the kit painted one whole plate, no piece of a neighbour, and
// the two plates together say the screen's title, the name the screen's banner shows in the same
// corner of the heads-up display before the plates take its place.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "kit/kit.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/reset.h"
#include "support/game_fixture.h"

namespace {

// The plates of row y that share a column with the cut [x, x + width).
std::vector<kit::LabelPlate> PlatesUnder(int x, int y, int width) {
    std::vector<kit::LabelPlate> found;
    for (const kit::LabelPlate& p : kit::LabelSheetPlates()) {
        if (p.y == y && p.x < x + width && x < p.x + p.width) found.push_back(p);
    }
    return found;
}

// The word of the cut's one plate, which lies wholly inside it; empty when the cut fails that.
std::string OnePlateWord(int x, int y, int width, const std::string& where) {
    const std::vector<kit::LabelPlate> plates = PlatesUnder(x, y, width);
    EXPECT_EQ(plates.size(), 1u) << where << ": cut (" << x << ", " << y << ") width " << width;
    if (plates.size() != 1) return {};
    const kit::LabelPlate& p = plates.front();
    EXPECT_GE(p.x, x) << where;
    EXPECT_LE(p.x + p.width, x + width) << where;
    return std::string(p.text);
}

// A title as the plates spell it: the place and the floor side by side, without the full-width
// space the title sets between them.
std::string WithoutSpaces(const std::string& title) {
    std::string out;
    for (size_t i = 0; i < title.size();) {
        if (title.compare(i, 3, "\u3000") == 0) {
            i += 3;
        } else {
            out += title[i++];
        }
    }
    return out;
}

// Where the game's own words for one screen disagree, so no plate can say both: the screens the
// camp's valley shapers build keep the camp's default title 街道, while those shapers give them
// the camp's own plate cell, which the camp screen (0, 3), titled キャンプ, shows too. The plate
// follows the camp screen and the save screen (キャンプ there).
struct GameDisagreement {
    std::string_view area;
    int cellX, cellY;
    std::string_view title, plate;
};
constexpr GameDisagreement kGameDisagreements[] = {
    {"キャンプ", 0, 176, "街道", "キャンプ"},
    {"街道", 0, 176, "街道", "キャンプ"},
};

}  // namespace

TEST(LabelPlates, EveryScreenCutsWholePlatesThatSayItsTitle) {
    testsupport::TempProgramFolder folder;
    plat::InitPlatform(plat::Backend::Headless);
    plat::SetProgramFolder(folder.path());
    int screensWithPlates = 0;
    std::map<std::tuple<std::string_view, int, int>, int> disagreementsMet;
    for (const game::MapSetOfArea& row : game::kMapSetOfArea) {
        game::ResetAllGameState();
        game::CurrentCharacter = 1;
        game::Characters[1].level = 10;
        game::AreaName = std::string(row.area);
        game::BuildMapSet(row.mapSet);
        for (int x = 0; x <= game::MapSetMaxX; ++x) {
            for (int y = 0; y <= game::MapSetMaxY; ++y) {
                const game::ScreenRecord& s = game::Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
                if (s.areaLabelCellY <= 0) continue;
                ++screensWithPlates;
                const std::string where = game::AreaName + " (" + std::to_string(x) + "," + std::to_string(y) + ")";
                // The widths the heads-up display and the map panel cut.
                std::string plates = OnePlateWord(s.areaLabelCellX, s.areaLabelCellY,
                                                  s.areaLabelCellY == 208 ? 39 : 79, where);
                if (s.floorLabelCellY == 224 || s.floorLabelCellY == 240) {
                    plates += OnePlateWord(s.floorLabelCellX, s.floorLabelCellY, s.floorLabelCellY == 224 ? 31 : 63,
                                           where + " floor");
                }
                const GameDisagreement* known = nullptr;
                for (const GameDisagreement& d : kGameDisagreements) {
                    if (d.area == row.area && d.cellX == s.areaLabelCellX && d.cellY == s.areaLabelCellY &&
                        d.title == s.title) {
                        known = &d;
                    }
                }
                if (known != nullptr) {
                    ++disagreementsMet[{known->area, known->cellX, known->cellY}];
                    EXPECT_EQ(plates, known->plate) << where;
                } else {
                    EXPECT_EQ(plates, WithoutSpaces(s.title)) << where << ": the plates say " << plates
                                                              << " where the title says " << s.title;
                }
            }
        }
    }
    EXPECT_GT(screensWithPlates, 0);
    // Every listed disagreement is still one the game has; a mended one leaves the list.
    for (const GameDisagreement& d : kGameDisagreements) {
        EXPECT_GT((disagreementsMet[{d.area, d.cellX, d.cellY}]), 0) << d.area << " " << d.title;
    }
    plat::ShutdownPlatform();
}
