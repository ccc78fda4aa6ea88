// Every picture, track, sprite sheet and motion that the forests' map sets can ask for is in the
// built content kit.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "field/map_sets.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "media/tint.h"
#include "monsters/kind_table.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "platform/files.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// Builds each forest map set at two times of day and gathers the paths of the pictures, music,
// motions and sprite sheets its screens and monster kinds name. Each build refills the shared
// screen and kind tables, so paths are collected before the next one. Existence is checked last,
// once per distinct path.
class ForestKit : public testsupport::GameFixture {
protected:
    ForestKit() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
};

TEST_F(ForestKit, EveryNamedFileExists) {
    CurrentCharacter = 1;
    Characters[1].level = 10;
    Difficulty = 1;
    std::set<std::string> files;
    for (int mapSet : {2, 3, 4, 5, 30}) {
        for (int night : {1, 3}) {
            TimeOfDay = night;
            BuildMapSet(mapSet);
            // Kinds 29 and 30 go in unconditionally, so each build must give them a code even if
            // no screen spawns them.
            std::set<int> kinds = {29, 30};
            for (int y = 1; y <= MapSetMaxY; ++y) {
                for (int x = 1; x <= MapSetMaxX; ++x) {
                    const ScreenRecord& s = Screens[x][y];
                    for (const std::string& picture : {s.background1, s.layers[1], s.layers[2], s.extraLayer}) {
                        if (!picture.empty()) files.insert(ScreenPicturePath(picture));
                    }
                    // Unlike pictures, music has no empty check: a screen without a track would
                    // ask for "\data\mus\.ogg".
                    files.insert("\\data\\mus\\" + s.music + ".ogg");
                    if (s.bossKind > 0) kinds.insert(s.bossKind);
                    for (int i = 1; i <= s.spawnEntries; ++i) kinds.insert(s.spawnKind[static_cast<size_t>(i)]);
                }
            }
            // Every other kind the area's table fills, placed by a rule or not.
            for (int k = 1; k <= 30; ++k) {
                if (!MonsterKinds[static_cast<size_t>(k)].code.empty()) kinds.insert(k);
            }
            for (int k : kinds) {
                const MonsterKindRecord& kind = MonsterKinds[static_cast<size_t>(k)];
                SCOPED_TRACE(AreaName + " kind " + std::to_string(k));
                ASSERT_FALSE(kind.code.empty());
                files.insert("\\data\\qlcg\\ch2\\" + kind.subCode + "1.qas");
                // With singlePose -1, hoverHeight -1 needs both sheets and hoverHeight 0 only
                // POSE; with singlePose 2, only kam1 is needed.
                if (kind.hoverHeight == -1 || kind.singlePose != -1) files.insert("\\data\\stk\\" + kind.code + "kam1.qln");
                if (kind.singlePose == -1) files.insert("\\data\\stk\\" + kind.code + "POSE.qln");
            }
        }
    }
    // EXPECT rather than ASSERT, so one run lists every missing file.
    for (const std::string& file : files) EXPECT_EQ(plat::GameFileExists(file), plat::Found::Yes) << file;
}

}  // namespace
