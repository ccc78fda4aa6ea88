// The label sheet's plates against the areas: every screen of every area cuts its place plate and
// its floor plate from cells where the kit painted one whole plate, no piece of a neighbour, and
// the plate's word is the screen's title or its area's name.
#include <gtest/gtest.h>

#include <string>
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

// The cut's one plate lies wholly inside it and names the screen.
void ExpectOnePlate(int x, int y, int width, const std::string& title, const std::string& area,
                    const std::string& where) {
    const std::vector<kit::LabelPlate> plates = PlatesUnder(x, y, width);
    ASSERT_EQ(plates.size(), 1u) << where << ": cut (" << x << ", " << y << ") width " << width;
    const kit::LabelPlate& p = plates.front();
    EXPECT_GE(p.x, x) << where;
    EXPECT_LE(p.x + p.width, x + width) << where;
    const std::string word(p.text);
    EXPECT_TRUE(title.find(word) != std::string::npos || area.find(word) != std::string::npos)
        << where << ": plate " << word << " for title " << title;
}

TEST(LabelPlates, EveryScreenCutsOneWholePlateNamingIt) {
    testsupport::TempProgramFolder folder;
    plat::InitPlatform(plat::Backend::Headless);
    plat::SetProgramFolder(folder.path());
    int screensWithPlates = 0;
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
                ExpectOnePlate(s.areaLabelCellX, s.areaLabelCellY, s.areaLabelCellY == 208 ? 39 : 79, s.title,
                               game::AreaName, where);
                if (s.floorLabelCellY == 224 || s.floorLabelCellY == 240) {
                    ExpectOnePlate(s.floorLabelCellX, s.floorLabelCellY, s.floorLabelCellY == 224 ? 31 : 63, s.title,
                                   "", where + " floor");
                }
            }
        }
    }
    EXPECT_GT(screensWithPlates, 0);
    plat::ShutdownPlatform();
}

}  // namespace
