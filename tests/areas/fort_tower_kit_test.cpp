// Everything the fort's and the tower's floors, kinds and scene name is in the built kit: the
// pictures and music of every screen, the sprite sheet and weapon of every kind (the hidden
// monsters' sheet too), the faces and techniques of the approach and its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "areas/wind_fort.h"
#include "base/random.h"
#include "base/scene_text.h"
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

class FortTowerKit : public testsupport::GameFixture {
protected:
    FortTowerKit() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    // Swaps the last three letters of a picture's name for the kit's own ending: a name ending in
    // jpg gets bak, and other names get bbk. The name must have at least three characters, so the
    // caller skips empty ones first.
    static std::string Picture(std::string name) {
        const std::string ending = name.substr(name.size() - 3);
        name.replace(name.size() - 3, 3, ending == "jpg" ? "bak" : "bbk");
        return "\\data\\bcag\\cgb\\" + name;
    }
};

TEST_F(FortTowerKit, EveryPictureTrackSpriteWeaponFaceAndTextExists) {
    // The fort takes its lowest monster level from the leader, so a leader with a level has to be
    // in place before the first build.
    CurrentCharacter = 1;
    Characters[1].level = 10;
    base::SeedRandom(3);
    // Failures are gathered by name instead of failing one by one, so a single run lists them
    // together and a picture shared by many screens appears once.
    std::set<std::string> missing;
    for (int id : {32, 36, 37, 38, 39, 40, 41, 42}) {
        // A build replaces the screens and kinds of the one before, so both have to be checked
        // inside this loop.
        BuildMapSet(id);
        for (int x = 1; x <= MapSetMaxX; ++x) {
            for (int y = 1; y <= MapSetMaxY; ++y) {
                const ScreenRecord& s = Screens[x][y];
                for (const std::string& p : {s.background1, s.layers[1], s.layers[2], s.layers[3], s.extraLayer}) {
                    if (!p.empty() && plat::GameFileExists(Picture(p)) != plat::Found::Yes) missing.insert(p);
                }
                if (plat::GameFileExists("\\data\\mus\\" + s.music + ".ogg") != plat::Found::Yes) missing.insert(s.music);
            }
        }
        for (int k = 1; k <= 35; ++k) {
            const MonsterKindRecord& kind = MonsterKinds[static_cast<size_t>(k)];
            // Empty slots and kinds with the sheet code "non" have no sheet looked up here.
            if (kind.subCode.empty() || kind.subCode == "non") continue;
            const std::string sheet = "\\data\\qlcg\\ch2\\" + kind.subCode + "1.qas";
            if (plat::GameFileExists(sheet) != plat::Found::Yes) missing.insert(sheet + " (kind " + std::to_string(k) + ")");
            if (kind.weaponCode != "W000" && !kind.weaponCode.empty() &&
                plat::GameFileExists("\\data\\bcag\\cgb\\" + kind.weaponCode + ".qwn") != plat::Found::Yes) {
                missing.insert(kind.weaponCode);
            }
        }
    }
    // The kind loop passes over "non", so this sheet is looked up once under its full name.
    if (plat::GameFileExists("\\data\\qlcg\\ch2\\znon1.qas") != plat::Found::Yes) missing.insert("znon1.qas");
    // Rows with command 1 or 2 need both a face sheet and a text, while command 7 names a file of
    // another folder.
    for (const SceneRow& row : ParseSceneScript(FortApproachTables())) {
        if (row.command == 1 || row.command == 2) {
            if (plat::GameFileExists("\\data\\qlcg\\ch2\\" + row.name + ".qas") != plat::Found::Yes) missing.insert(row.name);
            if (!base::FindSceneText(row.textKey)) missing.insert(row.textKey);
        }
        if (row.command == 7 && plat::GameFileExists("\\data\\stk\\" + row.name + ".qln") != plat::Found::Yes) missing.insert(row.name);
    }
    // The list is put together only when the check fails, because the message after the macro is
    // not evaluated otherwise.
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string all;
        for (const std::string& m : missing) all += m + "\n";
        return all;
    }();
}

}  // namespace
