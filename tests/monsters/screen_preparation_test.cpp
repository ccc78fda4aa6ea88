// A screen's entry makes ready what its monsters, their spells and their summons show and read:
// the frame in which one of them first appears reads no picture and no technique file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/random.h"
#include "field/map_registry.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/picture_loader.h"
#include "media/prepared_files.h"
#include "media/sound.h"
#include "media/textures.h"
#include "monsters/kind_table.h"
#include "monsters/screen_preparation.h"
#include "monsters/spawning.h"
#include "monsters/spells.h"
#include "party/actors.h"
#include "persist/game_start.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

namespace {

using namespace game;

class ScreenPreparationTest : public testsupport::GameFixture {
protected:
    // A new game moved to the first screen of the area (column by column) where a monster of the
    // code can come, entered as a load enters it. False when no screen brings one.
    bool EnterScreenWith(const std::string& area, const std::string& code) {
        LoadFixedTextures();
        BuildItemTable();
        base::SeedRandom(11);
        StartNewGame(0);
        EnterPendingState();
        testsupport::SkipNewGameOpening();
        AreaName = area;
        CurrentScreenX = 1;
        CurrentScreenY = 1;
        RebuildCurrentMapSet();
        for (int x = 0; x < kScreenGridSize; ++x) {
            for (int y = 0; y < kScreenGridSize; ++y) {
                const ScreenRecord& screen = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
                for (int e = 1; e <= std::min(screen.spawnEntries, kSpawnEntries - 1); ++e) {
                    if (MonsterKinds[static_cast<size_t>(screen.spawnKind[static_cast<size_t>(e)])].code != code) continue;
                    CurrentScreenX = x;
                    CurrentScreenY = y;
                    EnterScreen(1);
                    return true;
                }
            }
        }
        return false;
    }
    // The pictures, technique, effect and sound files read since the recorder was cleared.
    std::vector<std::string> DataReads() {
        std::vector<std::string> reads;
        for (const std::string& call : recorder().callsStartingWith("FileRead ")) {
            std::string path = call.substr(9);
            if (!path.empty() && path.front() == '\\') path.erase(0, 1);
            for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (path.rfind("data\\qlcg\\", 0) == 0 || path.rfind("data\\bcag\\", 0) == 0 ||
                path.rfind("data\\stk\\", 0) == 0 || path.rfind("data\\def\\", 0) == 0) {
                reads.push_back(call);
            }
        }
        return reads;
    }
    static void EmptyMonsterSlots() {
        for (int slot = kFirstMonsterSlot; slot <= kLastMonsterSlot; ++slot) Actors[static_cast<size_t>(slot)].state = 0;
    }
};

struct ScreenCase {
    const char* area;
    const char* caster;            // a monster of the area that casts
    std::vector<int> spellKinds;   // what its casts bring: the pillars of fire and the orbs of light
};

const std::vector<ScreenCase> kScreens = {
    {"闇の間", "zlic", {kSpellKind, kDeaSummonKind}},
    {"光の塔2", "zlic", {kSpellKind}},
};

TEST_F(ScreenPreparationTest, EveryKindOfTheScreenFirstAppearsWithoutReadingAFile) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.area);
        ASSERT_TRUE(EnterScreenWith(c.area, c.caster));
        const ScreenPreparation plan = PlanScreenPreparation();
        for (int kind : c.spellKinds) {
            EXPECT_NE(std::find(plan.kinds.begin(), plan.kinds.end(), kind), plan.kinds.end()) << "spell kind " << kind;
        }
        CurrentScreen().monstersLeft = 100;
        for (int kind : plan.kinds) {
            EmptyMonsterSlots();
            recorder().clear();
            RunFrames(1, [&] {
                MonsterSpawn(6, kind);
                RunGameStateFrame();
            });
            EXPECT_EQ(DataReads(), std::vector<std::string>{}) << "kind " << kind << " " << MonsterKinds[kind].code;
            const ActorRecord& a = Actors[6];
            if (a.subCode != "non") {
                ASSERT_GE(a.sheetSlot, 20) << "kind " << kind;
                EXPECT_NE(Textures[static_cast<size_t>(a.sheetSlot)], 0) << "kind " << kind << " shows its sheet";
                EXPECT_EQ(LoadedPicturePath(a.sheetSlot), "data\\qlcg\\ch2\\" + a.subCode + "1.qas");
            }
        }
        // Every sound effect, first played on this screen, plays from what the entry kept.
        recorder().clear();
        int sounds = 0;
        for (const std::string& file : DataFolderListing("data\\def")) {
            if (file.size() < 4 || file.substr(file.size() - 4) != ".qlw") continue;
            PlaySoundEffect(2, "\\data\\def\\" + file.substr(0, file.size() - 4), 512, 1);
            ++sounds;
        }
        EXPECT_GT(sounds, 20);
        EXPECT_EQ(DataReads(), std::vector<std::string>{}) << "sound effects";
        recorder().clear();
    }
}

}  // namespace
