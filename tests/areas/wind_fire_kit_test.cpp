// Everything the wind and fire shrines' floors, kinds and scenes name is in the built kit:
// pictures and music of every screen, the sprite sheet and weapon of every kind, the faces and
// techniques of every scene for every leader.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "areas/fire_shrine.h"
#include "areas/wind_shrine.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// Collects the resource names used by the built floors, monster kinds and scenes, and checks that
// a game file exists for each. Need puts a label into the set missing instead of failing at once,
// so one run reports all gaps together. Floors and kinds are read after each BuildMapSet; scenes
// are called directly, and ScriptNames has to follow each call before the next scene replaces the
// script.
class WindFireKit : public testsupport::GameFixture {
protected:
    WindFireKit() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    // Turns a picture name into its path in the kit: a.jpg becomes a.bak in the cgb folder, and
    // any other ending becomes bbk. The name needs at least three characters, or substr throws, so
    // callers skip empty names.
    static std::string Picture(std::string name) {
        const std::string ending = name.substr(name.size() - 3);
        name.replace(name.size() - 3, 3, ending == "jpg" ? "bak" : "bbk");
        return "\\data\\bcag\\cgb\\" + name;
    }
    std::set<std::string> missing;
    void Need(const std::string& file, const std::string& what) {
        // Anything other than a definite Yes counts as missing, including a lookup that could not
        // be decided.
        if (plat::GameFileExists(file) != plat::Found::Yes) missing.insert(what);
    }
    void ScriptNames() {
        // Stops at the first line with command 0, the end of the scene, so that lines left behind
        // it by a longer scene are not read.
        for (int i = 1; i < kScriptLineCount && ScriptLines[static_cast<size_t>(i)].command != 0; ++i) {
            const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(i)];
            if (l.command == 1 || l.command == 2) Need("\\data\\qlcg\\ch2\\" + l.name + ".qas", "face " + l.name);
            if (l.command == 7 || l.command == 205) Need("\\data\\stk\\" + l.name + ".qln", "technique " + l.name);
            if (l.command == 5) Need("\\data\\mus\\" + l.name + ".ogg", "music " + l.name);
        }
    }
};

TEST_F(WindFireKit, EveryNameOfTheFloorsKindsAndScenesExists) {
    CurrentCharacter = 1;
    Characters[1].level = 20;
    for (int id : {21, 22, 23, 24, 25, 28}) {
        BuildMapSet(id);
        for (int x = 1; x <= MapSetMaxX; ++x) {
            for (int y = 1; y <= MapSetMaxY; ++y) {
                const ScreenRecord& s = Screens[x][y];
                for (const std::string& p : {s.background1, s.layers[1], s.layers[2]}) {
                    if (!p.empty()) Need(Picture(p), p);
                }
                Need("\\data\\mus\\" + s.music + ".ogg", "music " + s.music);
            }
        }
        for (int k = 1; k <= 35; ++k) {
            const MonsterKindRecord& kind = MonsterKinds[static_cast<size_t>(k)];
            // A kind without a sheet code, or with "non", has no files to look for. For the rest
            // the sheet goes by subCode, but the stance and its label go by code.
            if (kind.subCode.empty() || kind.subCode == "non") continue;
            Need("\\data\\qlcg\\ch2\\" + kind.subCode + "1.qas", "sheet " + kind.subCode + " (kind " + std::to_string(k) + ")");
            Need("\\data\\stk\\" + kind.code + "kam1.qln", "stance " + kind.code + "kam1");
            if (kind.weaponCode != "W000" && !kind.weaponCode.empty()) {
                Need("\\data\\bcag\\cgb\\" + kind.weaponCode + ".qwn", "weapon " + kind.weaponCode);
            }
        }
    }
    const std::function<void()> scenes[] = {
        WindShrineSceneQuestStart, WindShrineSceneQuestRefused, WindShrineSceneSecondFloor,
        FireShrineSceneQuestStart, FireShrineSceneQuestRefused, FireShrineScenePiggyback};
    // The scenes pick their lines by leader, so each of them is run for all eight.
    for (int leader = 1; leader <= 8; ++leader) {
        CurrentCharacter = leader;
        for (const auto& scene : scenes) {
            scene();
            ScriptNames();
        }
    }
    // Runs the piggyback scene once more with flag 16 set, to reach the names that may appear only
    // then; the leader is still 8 from the loop.
    StoryFlags[16] = 1;
    FireShrineScenePiggyback();
    ScriptNames();
    // These two scenes are run with changing codes in actor slot 1 rather than a changing leader
    // number, and slot 5 is filled again each time before they start.
    for (const char* code : {"tia", "mor", "cro", "liv", "ril", "res", "oli", "las"}) {
        Actors[1].code = code;
        Actors[5].code = "zsek";
        WindShrineSceneTopFloor();
        ScriptNames();
        FireShrineSceneBossIntro();
        ScriptNames();
    }
    // The list is put together only when the check fails; it names one missing file per line,
    // sorted and without repeats because it comes from a set.
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string all;
        for (const std::string& m : missing) all += m + "\n";
        return all;
    }();
}

}  // namespace
