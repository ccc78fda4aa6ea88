// Everything the cave's and the tunnel's floors, kinds and scenes name is in the built kit:
// pictures and music of every screen, the sprite sheet and weapon of every kind, the faces and
// techniques of the scenes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "areas/mine_tunnel.h"
#include "areas/sea_cave.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "story/scene_rows.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// Rebuilds the cave and tunnel floors one after another in the global tables, turns the names
// found there and in two entrance scenes into kit paths, and gathers the absent files in one set,
// so a single run reports them together.
class CaveKit : public testsupport::GameFixture {
protected:
    CaveKit() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    // Swaps the last three characters: "a.jpg" becomes "a.bak", and other endings become "bbk".
    // The name needs at least three characters, or substr throws.
    static std::string Picture(std::string name) {
        const std::string ending = name.substr(name.size() - 3);
        name.replace(name.size() - 3, 3, ending == "jpg" ? "bak" : "bbk");
        return "\\data\\bcag\\cgb\\" + name;
    }
};

TEST_F(CaveKit, EveryPictureTrackSpriteAndWeaponOfTheFloorsExists) {
    // The lowest monster level of a build follows the current leader, so one is set up first.
    CurrentCharacter = 1;
    Characters[1].level = 10;
    std::set<std::string> missing;
    for (int id : {8, 9, 11, 12, 13, 14}) {
        // Each build refills the screens, kinds and grid bounds, so a floor is checked before the
        // next id is built.
        BuildMapSet(id);
        for (int x = 1; x <= MapSetMaxX; ++x) {
            for (int y = 1; y <= MapSetMaxY; ++y) {
                const ScreenRecord& s = Screens[x][y];
                for (const std::string& p : {s.background1, s.layers[1], s.layers[2]}) {
                    // An empty name means no picture and must not reach Picture.
                    if (!p.empty() && plat::GameFileExists(Picture(p)) != plat::Found::Yes) missing.insert(p);
                }
                // Music has no such exemption: an empty track name looks for ".ogg" and fails the
                // test if that is absent.
                if (plat::GameFileExists("\\data\\mus\\" + s.music + ".ogg") != plat::Found::Yes) missing.insert(s.music);
            }
        }
        for (int k = 1; k <= 30; ++k) {
            const MonsterKindRecord& kind = MonsterKinds[static_cast<size_t>(k)];
            if (kind.subCode.empty()) continue;
            // Kind sheets take a "1" after the sub-code, so "zgoc" needs "zgoc1.qas"; scene rows
            // below name their sheet in full.
            const std::string sheet = "\\data\\qlcg\\ch2\\" + kind.subCode + "1.qas";
            if (plat::GameFileExists(sheet) != plat::Found::Yes) missing.insert(sheet + " (kind " + std::to_string(k) + ")");
            if (kind.weaponCode != "W000" && !kind.weaponCode.empty() &&
                plat::GameFileExists("\\data\\bcag\\cgb\\" + kind.weaponCode + ".qwn") != plat::Found::Yes) {
                missing.insert(kind.weaponCode);
            }
        }
    }
    for (const SceneTables* scene : {&CaveEntranceTables(), &MineTunnelEntranceTables()}) {
        for (const SceneRow& row : ParseSceneScript(*scene)) {
            if (row.command == 1 || row.command == 2) {
                if (plat::GameFileExists("\\data\\qlcg\\ch2\\" + row.name + ".qas") != plat::Found::Yes) missing.insert(row.name);
            }
            if (row.command == 7 && plat::GameFileExists("\\data\\stk\\" + row.name + ".qln") != plat::Found::Yes) missing.insert(row.name);
        }
    }
    // The list is only put together when the expectation fails.
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string all;
        for (const std::string& m : missing) all += m + "\n";
        return all;
    }();
}

}  // namespace
