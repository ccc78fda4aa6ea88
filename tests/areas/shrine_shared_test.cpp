// What the elemental shrines share: the key items of the pedestal crystals and the crystal room's
// scene that closes a quest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "areas/earth_shrine.h"
#include "areas/elemental_shrines.h"
#include "areas/water_shrine.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/sound.h"
#include "menus/item_popup.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "script/event_script.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

class ShrineShared : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        MonsterKinds[26].name = "アリーチェ";
        MonsterKinds[26].code = "zarb";
        MonsterKinds[27].name = "アルフ";
        MonsterKinds[27].code = "zalf";
    }
    static bool SoundCached(int channel, const std::string& name) {
        for (const std::string& n : SoundNames[static_cast<size_t>(channel)]) {
            if (n == name) return true;
        }
        return false;
    }
    // The line holding the end marker.
    static int EndLine() {
        for (int i = 1; i < kScriptLineCount; ++i) {
            if (ScriptLines[static_cast<size_t>(i)].command == 0) return i;
        }
        return -1;
    }
    // Lines with this command and slot, as (a, b).
    static std::vector<std::pair<int, int>> Lines(int command, int slot) {
        std::vector<std::pair<int, int>> out;
        for (int i = 1; i < EndLine(); ++i) {
            const auto& l = ScriptLines[static_cast<size_t>(i)];
            if (l.command == command && l.c == slot) out.emplace_back(l.a, l.b);
        }
        return out;
    }
};

TEST_F(ShrineShared, AKeyItemIsAddedWithItsSoundAndPopupAndNoScript) {
    ScriptSetLine(1, 2, 2, "x", 0, 0, "");
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        ItemPopupTimer = 0;
        GiveKeyItem(n);
        EXPECT_EQ(Items[17][static_cast<size_t>(20 + n)].owned, 1);
        EXPECT_EQ(ItemPopupTimer, 300);
    }
    GiveKeyItem(3);   // once per shrine is the callers' rule, not this routine's
    EXPECT_EQ(Items[17][23].owned, 2);
    EXPECT_TRUE(SoundCached(3, "\\data\\def\\kira1"));
    EXPECT_EQ(ScriptLines[1].command, 2);   // the script buffer is left alone
}

TEST_F(ShrineShared, AKeyItemAtItsLimitStaysAndAnUnknownShrineGivesNothing) {
    Items[17][24].owned = 32767;
    GiveKeyItem(4);
    EXPECT_EQ(Items[17][24].owned, 32767);
    EXPECT_EQ(ItemPopupTimer, 300);   // the sound and the popup still come

    ItemPopupTimer = 0;
    for (int n : {0, -20, 5, 10, 11}) {
        EXPECT_NO_THROW(GiveKeyItem(n)) << n;
    }
    EXPECT_EQ(ItemPopupTimer, 0);
    for (int e = 0; e <= 30; ++e) {
        if (e != 24) { EXPECT_EQ(Items[17][static_cast<size_t>(e)].owned, 0) << e; }
    }
}

// The end line of the crystal room's scene by shrine and by the count of shrines cleared.
TEST_F(ShrineShared, TheQuestSceneLengthFollowsTheShrineAndTheCount) {
    struct Case { const char* area; int lines[4]; } cases[] = {
        {"炎神殿", {83, 57, 61, 71}},
        {"風神殿5", {81, 55, 59, 69}},
        {"地神殿3", {81, 55, 59, 69}},
        {"水神殿", {79, 53, 57, 67}},
    };
    for (const Case& c : cases) {
        for (int before = 0; before < 5; ++before) {
            SCOPED_TRACE(testing::Message() << c.area << " cleared before " << before);
            AreaName = c.area;
            StoryFlags[5] = before;
            ElementalShrineQuestScene();
            EXPECT_EQ(StoryFlags[5], before + 1);
            EXPECT_EQ(EndLine(), c.lines[before < 3 ? before : 3] + 1);
        }
    }
    StoryFlags[5] = 32767;   // the count holds at its limit
    ElementalShrineQuestScene();
    EXPECT_EQ(StoryFlags[5], 32767);
}

TEST_F(ShrineShared, TheQuestSceneOpensWithTheShrinesOwnWordsAndMirrorsItsRoom) {
    AreaName = "地神殿3";
    StoryFlags[5] = 0;
    ElementalShrineQuestScene();
    const auto& first = ScriptLines[1];
    EXPECT_EQ(first.command, 1);
    EXPECT_EQ(first.name, "ariF1");
    EXPECT_EQ(first.a, 50);
    EXPECT_EQ(first.b, 40);
    EXPECT_EQ(first.c, 1);
    const std::string earthText = first.text;
    // Layout R: the travellers on the right, facing right, the companion lifted away.
    EXPECT_EQ(ActorX[1], 750);
    EXPECT_EQ(ActorY[1], 10);
    EXPECT_EQ(ActorZ[4], -800);
    EXPECT_EQ(Actors[5].name, "アリーチェ");
    EXPECT_EQ(ActorX[5], 750);
    EXPECT_EQ(ActorY[5], 280);
    EXPECT_EQ(Actors[5].facing, 1);
    EXPECT_EQ(Actors[6].name, "アルフ");
    EXPECT_EQ(ActorX[6], 700);
    EXPECT_EQ(ActorY[6], 300);
    // The leader goes to 50 in the dark and back to 750; the crystal back to its place.
    EXPECT_EQ(Lines(206, 1), (std::vector<std::pair<int, int>>{{50, 10}, {750, 10}, {820, 290}}));
    EXPECT_EQ(Lines(206, 8), (std::vector<std::pair<int, int>>{{50, 10}, {512, 270}}));

    AreaName = "水神殿";
    StoryFlags[5] = 0;
    ElementalShrineQuestScene();
    EXPECT_NE(ScriptLines[1].text, earthText);
    EXPECT_EQ(ActorX[1], 250);
    EXPECT_EQ(ActorX[4], 1000);
    EXPECT_EQ(ActorX[5], 270);
    EXPECT_EQ(Actors[5].facing, 0);
    EXPECT_EQ(ActorX[6], 320);
    EXPECT_EQ(Lines(206, 1), (std::vector<std::pair<int, int>>{{950, 10}, {50, 10}, {220, 290}}));

    AreaName = "風神殿5";   // the wind shrine's crystal stands further forward
    StoryFlags[5] = 2;
    ElementalShrineQuestScene();
    EXPECT_EQ(Lines(206, 8), (std::vector<std::pair<int, int>>{{50, 10}, {512, 290}}));
    // Every message carries a text, and the voice in the dark speaks with its face on side 2.
    for (int i = 1; i < EndLine(); ++i) {
        const auto& l = ScriptLines[static_cast<size_t>(i)];
        if (l.command == 1 || l.command == 2) { EXPECT_GT(l.text.size(), 3u) << i; }
        if (l.name == "damF1") { EXPECT_EQ(l.c, 2) << i; }
    }
}

}  // namespace

namespace {

// Every leader's lines of every earth and water scene have their texts (a missing one would stop
// the game when the scene is written).
TEST_F(ShrineShared, EveryLeadersScenesFindTheirTexts) {
    for (int leader = 0; leader <= 9; ++leader) {
        SCOPED_TRACE(leader);
        CurrentCharacter = leader;
        Actors[1].code = "tia";
        EXPECT_NO_THROW(EarthShrineSceneQuestStart());
        EXPECT_NO_THROW(EarthShrineSceneQuestRefused());
        EXPECT_NO_THROW(EarthShrineSceneBossIntro());
        EXPECT_NO_THROW(WaterShrineSceneQuestStart());
        EXPECT_NO_THROW(WaterShrineSceneQuestRefused());
        EXPECT_NO_THROW(WaterShrineSceneBossIntro());
    }
}

}  // namespace
