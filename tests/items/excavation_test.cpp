// Digging: the loot tables, the weighted draw of a find, the limits, the hand-over into the item
// stock, the dig site's actors, and the scenes at the site played through the real main loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/random.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "items/monster_drops.h"
#include "media/textures.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "shell/field_state.h"
#include "shell/input.h"
#include "shell/field_test_support.h"
#include "shell/main_loop.h"
#include "support/game_fixture.h"
#include "support/game_loop.h"

namespace {

using namespace game;

constexpr int kKeyZ = 90;

int TotalWeight() {
    int total = 0;
    for (int i = 1; i <= kDigRows; ++i) total += DigTable[static_cast<size_t>(i)].weight;
    return total;
}

int FindsTotal() {
    int n = 0;
    for (int i = 1; i <= kDigRows; ++i) n += DigFinds[static_cast<size_t>(i)].count;
    return n;
}

std::vector<int> Commands(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(ScriptLines[static_cast<size_t>(i)].command);
    return out;
}

// Makes the next DigTick draw r of the current table.
void NextDraw(int r) { base::ScriptRandom({(static_cast<float>(r) + 0.5f) / static_cast<float>(TotalWeight())}); }

class Excavation : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        fieldframetest::ResetEveryModule();
        BuildItemTable();
        InitCharacters();
        CurrentCharacter = 1;
    }
    void Dig(const std::string& area) {
        DigArea = area;
        BuildDigTable(area);
    }
};

TEST_F(Excavation, EveryDigSiteHasItsTenRowsAndTotal) {
    struct Site {
        const char* area;
        int total;
        DigRecord first, last;
    } sites[] = {
        {"北西の森", 100, {17, 1, 15}, {14, 1, 5}},  {"北東の森", 105, {17, 1, 15}, {17, 17, 5}},
        {"南西の森", 101, {17, 1, 15}, {14, 2, 5}},  {"南東の森", 102, {17, 1, 15}, {17, 11, 20}},
        {"坑道", 100, {17, 1, 20}, {6, 12, 1}},      {"坑道2", 100, {17, 12, 40}, {17, 30, 1}},
        {"海岸", 99, {17, 1, 35}, {13, 17, 2}},      {"荒地", 100, {17, 1, 10}, {17, 29, 1}},
        {"風の砦", 100, {17, 1, 30}, {14, 2, 7}},    {"炎神殿", 100, {4, 30, 5}, {17, 19, 2}},
        {"水神殿", 100, {2, 30, 5}, {17, 20, 2}},    {"風神殿2", 100, {3, 30, 5}, {17, 20, 3}},
        {"地神殿", 100, {1, 30, 5}, {17, 20, 1}},    {"魔法の森", 100, {1, 30, 3}, {17, 3, 73}},
        {"闇の間", 100, {17, 1, 20}, {17, 30, 2}},   {"魔神殿", 222, {2, 28, 1}, {17, 20, 20}},
        {"光の塔5", 201, {7, 15, 1}, {17, 29, 3}},
    };
    for (const Site& s : sites) {
        SCOPED_TRACE(s.area);
        BuildDigTable(s.area);
        EXPECT_EQ(DigTableCount, 10);
        EXPECT_EQ(TotalWeight(), s.total);
        EXPECT_EQ(DigTable[1].category, s.first.category);
        EXPECT_EQ(DigTable[1].entry, s.first.entry);
        EXPECT_EQ(DigTable[1].weight, s.first.weight);
        EXPECT_EQ(DigTable[10].category, s.last.category);
        EXPECT_EQ(DigTable[10].entry, s.last.entry);
        EXPECT_EQ(DigTable[10].weight, s.last.weight);
        for (int i = 1; i <= kDigRows; ++i) {
            EXPECT_TRUE(IsItemIndex(DigTable[static_cast<size_t>(i)].category, DigTable[static_cast<size_t>(i)].entry));
        }
    }
    // An area without a dig site adds nothing and leaves the last table in place.
    BuildDigTable("キャンプ");
    EXPECT_EQ(DigTableCount, 0);
    EXPECT_EQ(TotalWeight(), 201);
    EXPECT_EQ(DigTable[1].category, 7);
    // A row past the tenth is refused rather than written outside the table.
    AddDigRow(17, 1, 99);
    BuildDigTable("海岸");
    AddDigRow(1, 1, 500);
    EXPECT_EQ(DigTableCount, 10);
    EXPECT_EQ(TotalWeight(), 99);
}

TEST_F(Excavation, ADrawPicksTheRowItFallsIn) {
    struct Case {
        const char* area;
        int r;
        int row, category, entry;
    } cases[] = {
        {"魔神殿", 0, 1, 2, 28},  {"魔神殿", 1, 2, 17, 1},  {"魔神殿", 40, 2, 17, 1},
        {"魔神殿", 41, 3, 17, 2}, {"魔神殿", 221, 10, 17, 20},
        {"海岸", 96, 9, 13, 1},   {"海岸", 97, 10, 13, 17}, {"海岸", 98, 10, 13, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.area) + " r=" + std::to_string(c.r));
        ResetExcavationState();
        Dig(c.area);
        NextDraw(c.r);
        DigTick();
        EXPECT_EQ(DigCount, 1);
        EXPECT_EQ(FindsTotal(), 1);
        const DigRecord& find = DigFinds[static_cast<size_t>(c.row)];
        EXPECT_EQ(find.count, 1);
        EXPECT_EQ(find.category, c.category);
        EXPECT_EQ(find.entry, c.entry);
    }
}

TEST_F(Excavation, NothingIsFoundWithoutADiggingAreaOrWithoutWeights) {
    BuildDigTable("海岸");   // a table in place, but nobody digs
    base::ScriptRandom({0.5f});
    DigTick();
    EXPECT_EQ(DigCount, 0);
    EXPECT_EQ(FindsTotal(), 0);
    EXPECT_EQ(base::RandomDrawCount(), 0);   // not even a draw

    ResetExcavationState();
    DigArea = "キャンプ";   // digging named an area whose table is empty
    BuildDigTable(DigArea);
    DigTick();
    EXPECT_EQ(DigCount, 0);
    EXPECT_EQ(FindsTotal(), 0);
}

TEST_F(Excavation, CountsStopAtTheirLimits) {
    Dig("魔神殿");
    DigCount = 10000;
    DigFinds[1].count = 32767;
    NextDraw(0);
    DigTick();
    EXPECT_EQ(DigCount, 10000);
    EXPECT_EQ(DigFinds[1].count, 32767);

    Items[2][28].owned = 32000;
    CollectDigFinds();
    EXPECT_EQ(Items[2][28].owned, 32767);
    EXPECT_EQ(DigFinds[1].count, 0);
    EXPECT_EQ(DigCount, 0);
}

TEST_F(Excavation, EveryEighthDefeatWhileDiggingAddsOneFind) {
    Dig("魔神殿");
    for (int s = 6; s <= 10; ++s) Actors[static_cast<size_t>(s)].state = 1;   // no slot for drops
    Actors[5].state = 1;
    base::SeedRandom(7);
    for (int i = 1; i <= 16; ++i) {
        int m = 5;
        DropItemFromEnemy(m);
        EXPECT_EQ(DigCount, i / 8) << "after defeat " << i;
    }
    EXPECT_EQ(FindsTotal(), 2);
    for (int i = 1; i <= 7; ++i) {   // the seven defeats after a wrap find nothing
        int m = 5;
        DropItemFromEnemy(m);
    }
    EXPECT_EQ(DigCount, 2);
}

TEST_F(Excavation, HandingOverAddsTheFindsToTheStockAndShowsThePanel) {
    Dig("海岸");
    NextDraw(0);
    DigTick();   // 17/1
    NextDraw(0);
    DigTick();   // 17/1
    NextDraw(98);
    DigTick();   // 13/17
    const int potions = Items[17][1].owned;
    LoadFixedTextures();
    recorder().clear();
    CollectDigFinds();
    // The panel was composed before the counts were cleared: the two potions on the first line.
    bool countShown = false;
    for (const plat::RecordedDraw& d : recorder().draws()) {
        countShown |= d.target == PanelTargetB && d.tag == 64 && d.x == 229 && d.y == 41 && d.src.left == 20;
    }
    EXPECT_TRUE(countShown);
    EXPECT_EQ(Items[17][1].owned, potions + 2);
    EXPECT_EQ(Items[13][17].owned, 1);
    EXPECT_EQ(FindsTotal(), 0);
    EXPECT_EQ(DigCount, 0);
    // The rows remember what they last held; only the counts are cleared.
    EXPECT_EQ(DigFinds[10].category, 13);
}

TEST_F(Excavation, TheSiteShowsTheCrystalOrTheDiggerFacingTheLeader) {
    AreaName = "海岸";
    CurrentScreenX = 1;
    CurrentScreenY = 1;
    struct Case {
        const char* digging;
        float leaderX;
        int slot;
        int facing;
    } cases[] = {
        {"", 300, 5, 0},          // nobody digs: the crystal
        {"魔神殿", 300, 5, 0},    // digging elsewhere: the crystal
        {"海岸", 300, 6, 0},      // digging here: the digger, the leader on his left
        {"海岸", 600, 6, 1},      // the leader on his right: he turns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.digging) + " " + std::to_string(c.leaderX));
        for (int s = 5; s <= 6; ++s) Actors[static_cast<size_t>(s)] = ActorRecord{};
        CurrentScreen().maxMonsters = 4;
        CurrentScreen().initialMonsters = 3;
        DigArea = c.digging;
        ActorX[1] = c.leaderX;
        SpawnDigSite();
        const size_t slot = static_cast<size_t>(c.slot);
        const size_t other = static_cast<size_t>(11 - c.slot);
        EXPECT_EQ(CurrentScreen().maxMonsters, 0);
        EXPECT_EQ(CurrentScreen().initialMonsters, 0);
        EXPECT_EQ(Actors[slot].state, 1);
        EXPECT_EQ(Actors[other].state, 0);
        EXPECT_EQ(ActorX[slot], 550.0f);
        EXPECT_EQ(ActorY[slot], 250.0f);
        EXPECT_EQ(ActorZ[slot], 0.0f);
        EXPECT_EQ(Actors[slot].facing, c.facing);
    }
}

TEST_F(Excavation, CrystalLinesFollowTheStory) {
    struct Case {
        int story, explained;
        const char* digging;
        std::vector<int> commands;
        int explainedAfter;
    } cases[] = {
        {2, 0, "", {1, 1, 0}, 0},                // not offered yet
        {3, 0, "", {1, 1, 1, 27, 1, 0}, 1},      // the explanation, once, then the question
        {3, 1, "", {27, 1, 0}, 1},
        {3, 1, "魔神殿", {1, 27, 1, 0}, 1},       // digging elsewhere is mentioned first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.story) + "/" + std::to_string(c.explained) + "/" + c.digging);
        StoryFlags[20] = c.story;
        StoryFlags[14] = c.explained;
        DigArea = c.digging;
        DigCrystalScene();
        const int n = static_cast<int>(c.commands.size());
        EXPECT_EQ(Commands(1, n), c.commands);
        EXPECT_EQ(StoryFlags[14], c.explainedAfter);
        for (int i = 1; i <= n; ++i) {
            const ScriptLineRecord& line = ScriptLines[static_cast<size_t>(i)];
            if (line.command != 1) continue;
            EXPECT_EQ(line.name, "damF1");
            EXPECT_EQ(line.c, 2);
            EXPECT_EQ(line.a, 70);
            EXPECT_EQ(line.b, 320);
            EXPECT_FALSE(line.text.empty());
        }
    }
}

TEST_F(Excavation, TheDiggerGreetsHisOldFriendWithItsOwnLine) {
    DiggerTalkScene();
    const std::string others = ScriptLines[1].text;
    CurrentCharacter = 3;
    DiggerTalkScene();
    EXPECT_NE(ScriptLines[1].text, others);
    EXPECT_EQ(ScriptLines[1].name, "graF1");
}

// The scenes played by the real main loop, as the area event starts them.
class DigScenes : public testsupport::GameLoopFixture {
protected:
    void SetUp() override {
        GameLoopFixture::SetUp();
        fieldframetest::ResetEveryModule();
        ASSERT_TRUE(StartGame());
        Pass();
        BuildItemTable();
        InitCharacters();
        GameState = kStateField;
        FieldSubState = 0;
        CurrentScreenX = 1;
        CurrentScreenY = 1;
        CurrentScreen().monstersLeft = 0;
        CurrentCharacter = 1;
        Actors[1].state = 1;
        Actors[1].hp = Actors[1].maxHp = 80;
        ActorX[1] = 500;
        ActorY[1] = 300;
    }
    // Types the current message out and answers it with Z.
    void AnswerMessage() {
        for (int n = 0; n < 400 && ConfirmLatch == 0 && EventRunning == 1; ++n) Pass();
        Pass();
        Pass({kKeyZ});
        Pass();
    }
    static void Dig(const std::string& area) {
        DigArea = area;
        BuildDigTable(area);
    }
    // Answers messages until the script ends; returns how many it took.
    int PlayToTheEnd() {
        int answered = 0;
        while (EventRunning == 1 && answered < 20) {
            AnswerMessage();
            ++answered;
        }
        return answered;
    }
};

TEST_F(DigScenes, TalkingWithNoFindsPlaysThreeMessages) {
    DigArea = AreaName = "海岸";
    BuildDigTable(DigArea);
    DiggerTalkScene();
    EXPECT_EQ(Commands(1, 4), (std::vector<int>{1, 1, 1, 0}));
    ScriptStartFromArea();
    Pass();
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(PlayToTheEnd(), 3);
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(DialoguePanelOn, 0);
}

TEST_F(DigScenes, TalkingWithFindsHandsThemOverAndShowsThePanelWithItsLine) {
    DigArea = AreaName = "海岸";
    BuildDigTable(DigArea);
    for (int r : {0, 98, 98}) {
        NextDraw(r);
        DigTick();
    }
    const int potions = Items[17][1].owned;
    DiggerTalkScene();
    EXPECT_EQ(Commands(1, 6), (std::vector<int>{1, 211, 1, 212, 1, 0}));
    // The stock grows while the lines are queued, before anything is shown.
    EXPECT_EQ(Items[17][1].owned, potions + 1);
    EXPECT_EQ(Items[13][17].owned, 2);
    EXPECT_EQ(DigCount, 0);

    ScriptStartFromArea();
    Pass();
    AnswerMessage();   // the greeting
    EXPECT_EQ(DialoguePanelOn, -1);
    AnswerMessage();   // the line shown with the panel
    EXPECT_EQ(DialoguePanelOn, 0);
    AnswerMessage();   // the closing line
    EXPECT_EQ(EventRunning, 0);
}

TEST_F(DigScenes, AnsweringTheDigChoiceMovesDiggingHereAfterCreditingTheOldSite) {
    // Digging runs at the demon shrine with two finds of its first row pending.
    Dig("魔神殿");
    NextDraw(0);
    DigTick();
    NextDraw(0);
    DigTick();
    const int before = Items[2][28].owned;
    AreaName = "海岸";
    StoryFlags[20] = 3;
    StoryFlags[14] = 1;
    DigCrystalScene();
    EXPECT_EQ(Commands(1, 4), (std::vector<int>{1, 27, 1, 0}));
    ScriptStartFromArea();
    Pass();
    AnswerMessage();           // "digging runs elsewhere"
    EXPECT_EQ(ChoiceMode, 4);
    EXPECT_EQ(DigArea, "魔神殿");
    AnswerMessage();           // confirm on row 1 of the question
    EXPECT_EQ(ChoiceMode, 0);
    EXPECT_EQ(DigArea, "海岸");
    EXPECT_EQ(Items[2][28].owned, before + 2);   // credited under the old site's table
    EXPECT_EQ(DigCount, 0);
    EXPECT_EQ(DigTable[10].category, 13);         // then the coast's table
    EXPECT_EQ(DigTable[10].entry, 17);
    // The lines follow the question, the first over its end line: close, wait, fade, wait,
    // re-enter, the hand-over with the panel, the new site's line, the closing line, the end.
    EXPECT_EQ(Commands(4, 15), (std::vector<int>{-1, 41, 13, 41, 202, 1, 211, 1, 212, 1, 1, 0}));
    EXPECT_EQ(ScriptLines[5].a, 30);
    EXPECT_EQ(ScriptLines[7].a, 60);
    EXPECT_EQ(ScriptLines[8].a, 60);
    PlayToTheEnd();
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(DialoguePanelOn, 0);
}

TEST_F(DigScenes, DecliningTheDigChoiceChangesNothing) {
    AreaName = "海岸";
    StoryFlags[20] = 3;
    StoryFlags[14] = 1;
    DigCrystalScene();
    ScriptStartFromArea();
    Pass();
    for (int n = 0; n < 400 && ConfirmLatch == 0; ++n) Pass();
    ASSERT_EQ(ChoiceMode, 4);
    Pass({40});   // Down to row 2
    Pass();
    Pass({kKeyZ});
    Pass();
    EXPECT_EQ(DigArea, "");
    EXPECT_EQ(DigTableCount, 0);
    PlayToTheEnd();
    EXPECT_EQ(EventRunning, 0);
}

}  // namespace
