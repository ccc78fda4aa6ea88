// The demon shrine's rules, its wraiths and dig site, the restock and the scenes, the exchange
// above all: what it counts, takes and gives as it is written.
#include "areas/demon_shrine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/scene_text.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "menus/cast.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "platform/files.h"
#include "script/event_script.h"
#include "story/scene_rows.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

int EndLine() {
    for (int i = 1; i < kScriptLineCount; ++i) {
        if (ScriptLines[static_cast<size_t>(i)].command == 0) return i;
    }
    return -1;
}

// Calls the shrine's rules directly on a freshly built map set 44, with no game loop running. A
// test picks the screen with At, then calls Check or DemonShrineSpawnActors, which go by the
// current screen. No script line is played, so whatever a test sees changed was changed while the
// scene was being written.
class DemonShrine : public testsupport::GameFixture {
protected:
    DemonShrine() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
    void SetUp() override {
        GameFixture::SetUp();
        CurrentCharacter = 1;
        Characters[1].level = 30;
        Difficulty = 1;
        BuildMapSet(44);
    }
    static void At(int x, int y) {
        CurrentScreenX = x;
        CurrentScreenY = y;
    }
    // Runs the rules for one trigger on a script buffer that shows whether anything was written.
    static void Check(int trigger) {
        EventNotFired = 0;
        ScriptLines.fill(ScriptLineRecord{});
        ScriptLines[1].command = 99;
        DemonShrineEventCheck(trigger);
    }
    // Returned by reference, so tests set the count by assigning to it. The entry is the same
    // category 18, entry 14 that the restock lays out as rewards.
    static int& Tokens() { return Items[18][14].owned; }
    // Message texts are stored with "998" in front of the glyphs, so an expected text needs the
    // same prefix.
    static std::string Text(std::string_view glyphs) { return "998" + std::string(glyphs); }
};

TEST_F(DemonShrine, OnlyTheWraithAndTheDigSiteStartScenes) {
    // A positive endLine is the exact end of the scene, 0 means that no scene may start, and -2
    // means that one starts but its length is not checked. The 10 at (12,8) is the exchange's
    // short form: no ten tokens to trade and no gift.
    struct Case { int x, y, trigger; int endLine; } cases[] = {
        {8, 13, 8, 6}, {13, 11, 8, 2}, {9, 8, 8, 2}, {9, 10, 8, 4}, {12, 8, 8, 10},
        {9, 9, 5, -2}, {9, 9, 6, -2},   // the crystal's and the digger's own scenes
        {8, 13, 0, 0}, {8, 13, -2, 0}, {13, 8, 0, 0}, {13, 8, -2, 0}, {12, 8, 0, 0},
        {8, 13, 5, 0}, {8, 13, 6, 0}, {12, 8, 7, 0}, {9, 10, 9, 0}, {9, 9, 8, 0},
        {13, 8, 8, 0}, {1, 1, 8, 0}, {9, 8, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << "," << c.y << ") trigger " << c.trigger);
        At(c.x, c.y);
        Check(c.trigger);
        // Nothing started: the call has to report it and also leave the buffer untouched.
        if (c.endLine == 0) {
            EXPECT_EQ(EventNotFired, -1);
            EXPECT_EQ(ScriptLines[1].command, 99);
            continue;
        }
        EXPECT_EQ(EventNotFired, 0);
        if (c.endLine > 0) {
            EXPECT_EQ(EndLine(), c.endLine);
        } else {
            EXPECT_NE(ScriptLines[1].command, 99);
        }
    }
}

TEST_F(DemonShrine, TheTalkingScenesSpeakThroughTheNarratorsWindowAndChangeNothing) {
    // Values that the exchange would alter: it would take ten of the 12 tokens and raise the flag
    // to 4. A talking scene that ran any of its bookkeeping would show here.
    Tokens() = 12;
    StoryFlags[81] = 3;
    Cast[8].status = 0;
    struct Case { int x, y; int messages; std::string firstText; } cases[] = {
        {8, 13, 5, Text(base::SceneText<"demon.entrance.001">())},
        {13, 11, 1, Text(base::SceneText<"demon.east.001">())},
        {9, 8, 1, Text(base::SceneText<"demon.upper.001">())},
        {9, 10, 3, Text(base::SceneText<"demon.lower.001">())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        At(c.x, c.y);
        Check(8);
        ASSERT_EQ(EndLine(), c.messages + 1);
        for (int i = 1; i <= c.messages; ++i) {
            const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(i)];
            EXPECT_EQ(l.command, 2);
            EXPECT_EQ(l.c, 2);
            EXPECT_EQ(l.name, "damF1");
            EXPECT_EQ(l.a, 70);
            EXPECT_EQ(l.b, 320);
            // More than the three characters of the prefix, so the message has a text of its own.
            EXPECT_GT(l.text.size(), 3u);
        }
        EXPECT_EQ(ScriptLines[1].text, c.firstText);
    }
    EXPECT_EQ(Tokens(), 12);
    EXPECT_EQ(StoryFlags[81], 3);
    EXPECT_EQ(Cast[8].status, 0);
    // Only the first message of each scene is compared above. Here each row that names a text must
    // find it, which covers the later messages too; rows without a key are skipped.
    for (const SceneTables* t : {&DemonShrineEntranceTables(), &DemonShrineEastWraithTables(),
                                 &DemonShrineUpperWraithTables(), &DemonShrineLowerWraithTables()}) {
        for (const SceneRow& row : ParseSceneScript(*t)) {
            if (!row.textKey.empty()) {
                EXPECT_TRUE(base::FindSceneText(row.textKey).has_value()) << row.textKey;
            }
        }
    }
}

TEST_F(DemonShrine, TheWraithStandsOnItsFiveScreensAndTheDigSiteOnItsOwn) {
    struct Case { int x, y; float ax, ay; } cases[] = {
        {8, 13, 700, 300}, {9, 8, 700, 350}, {12, 8, 500, 300}, {9, 10, 700, 300}, {13, 11, 500, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Slot 8 is emptied for each case, or the wraith of the screen before would pass for this
        // one's.
        Actors[8] = ActorRecord{};
        At(c.x, c.y);
        // The height is kept outside ActorRecord, so the reset above leaves it alone. Starting
        // from -50 shows that the spawn itself puts the wraith on the ground.
        ActorZ[8] = -50;
        DemonShrineSpawnActors();
        EXPECT_EQ(Actors[8].code, "zwra");
        EXPECT_EQ(Actors[8].maxHp, 0);
        EXPECT_NE(Actors[8].state, 0);
        EXPECT_EQ(ActorX[8], c.ax);
        EXPECT_EQ(ActorY[8], c.ay);
        EXPECT_EQ(ActorZ[8], 0.0f);
    }
    // On other screens the emptied slot must stay at state 0.
    for (auto [x, y] : {std::pair{13, 8}, {8, 12}, {1, 1}}) {
        Actors[8] = ActorRecord{};
        At(x, y);
        DemonShrineSpawnActors();
        EXPECT_EQ(Actors[8].state, 0) << x << "," << y;
    }
    // The dig site: the crystal while digging goes on elsewhere.
    DigArea = "海岸";
    Actors[5] = ActorRecord{};
    At(9, 9);
    DemonShrineSpawnActors();
    EXPECT_EQ(Actors[5].code, "crb");
    // The crystal takes slot 5, a slot monsters can be spawned into as well, so its screen must
    // allow none.
    EXPECT_EQ(Screens[9][9].maxMonsters, 0);
}

TEST_F(DemonShrine, TheRestockPutsTheRewardsBackAndReArmsTheBossRooms) {
    // Everything the restock should write is wiped first. The countdown gets 77 because a 0 found
    // later can then only come from the restock.
    for (auto& column : Screens) {
        for (ScreenRecord& s : column) {
            s.objectCategory = 0;
            s.objectEntry = 0;
            s.rewardOnClear = 0;
            s.respawnCountdown = 77;
        }
    }
    DemonShrineRestock();
    // Counts a screen only if the object also waits for the room to be cleared (rewardOnClear 1),
    // so a reward lying open would be missed and fail the totals.
    const auto count = [](int category, int entry) {
        int n = 0;
        for (int x = 1; x <= 15; ++x) {
            for (int y = 1; y <= 20; ++y) {
                const ScreenRecord& s = Screens[x][y];
                if (s.objectCategory == category && s.objectEntry == entry && s.rewardOnClear == 1) ++n;
            }
        }
        return n;
    };
    EXPECT_EQ(count(15, 2), 6);
    EXPECT_EQ(count(18, 14), 16);
    EXPECT_EQ(Screens[13][12].objectEntry, 2);
    EXPECT_EQ(Screens[4][19].objectCategory, 18);
    EXPECT_EQ(Screens[4][19].objectX, 510);
    int rearmed = 0;
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 20; ++y) rearmed += Screens[x][y].respawnCountdown == 0 ? 1 : 0;
    }
    // The exact total also proves that the other screens keep their 77; resetting the whole area
    // would give 15 * 20 = 300. Seven of the eleven are named below.
    EXPECT_EQ(rearmed, 11);
    for (auto [x, y] : {std::pair{13, 18}, {2, 8}, {3, 6}, {10, 16}, {13, 16}, {3, 17}, {4, 19}}) {
        EXPECT_EQ(Screens[x][y].respawnCountdown, 0) << x << "," << y;
    }
    // A second restock leaves the same screens.
    const auto before = Screens;
    // The exchange restocks on each visit, so running it again must set the same values and not
    // add to them.
    DemonShrineRestock();
    for (int x = 0; x < kScreenGridSize; ++x) {
        for (int y = 0; y < kScreenGridSize; ++y) {
            EXPECT_EQ(Screens[x][y].objectCategory, before[x][y].objectCategory);
            EXPECT_EQ(Screens[x][y].rewardOnClear, before[x][y].rewardOnClear);
            EXPECT_EQ(Screens[x][y].respawnCountdown, before[x][y].respawnCountdown);
        }
    }
}

TEST_F(DemonShrine, TheExchangeCountsTakesAndGivesAsItIsWritten) {
    // The flag counts visits. A visit trades ten tokens at most once, so 25 leaves 15 and 9 stays
    // 9. The first visit turns cast status 0 into 2, and the second to fourth bring a gift each.
    // The end line is 9 (greeting, farewell, six closing commands, end), plus 2 for a trade, plus
    // 2 for a gift or 1 for the message in its place: 9 + 2 + 2 = 13 on the second visit with 15
    // tokens.
    struct Case {
        int flagBefore, tokens, castBefore;
        int flagAfter, tokensAfter, castAfter, endLine;
        int gift;   // the give-item line's category (0: none besides the exchange)
        int giftEntry;
        bool exchanged;
    } cases[] = {
        {0, 25, 0, 1, 15, 2, 12, 0, 0, true},
        {0, 9, 0, 1, 9, 2, 10, 0, 0, false},
        {0, 10, 0, 1, 0, 2, 12, 0, 0, true},
        {0, 0, 1, 1, 0, 1, 10, 0, 0, false},    // a member already hired stays hired
        {1, 15, 0, 2, 5, 0, 13, 13, 13, true},
        {2, 0, 0, 3, 0, 0, 11, 13, 26, false},
        {3, 0, 0, 4, 0, 0, 11, 9, 20, false},
        {4, 30, 0, 5, 20, 0, 12, 0, 0, true},   // the fifth visit: talk, and the exchange
        {32767, 0, 0, 32767, 0, 0, 10, 0, 0, false},   // the count stops at its limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flagBefore << " tokens " << c.tokens);
        BuildMapSet(44);
        At(12, 8);
        StoryFlags[81] = c.flagBefore;
        Tokens() = c.tokens;
        Cast[8].status = c.castBefore;
        // Cleared after the build, which would otherwise supply the reward itself; finding 18
        // there at the end then proves that the restock ran.
        Screens[15][10].objectCategory = 0;   // a reward taken before
        Check(8);
        EXPECT_EQ(EventNotFired, 0);
        EXPECT_EQ(StoryFlags[81], c.flagAfter);
        EXPECT_EQ(Tokens(), c.tokensAfter);
        EXPECT_EQ(Cast[8].status, c.castAfter);
        ASSERT_EQ(EndLine(), c.endLine);
        EXPECT_EQ(ScriptLines[1].text, Text(base::SceneText<"demon.exchange.greeting">()));
        int line = 2;
        if (c.exchanged) {
            EXPECT_EQ(ScriptLines[2].command, 65);
            EXPECT_EQ(ScriptLines[2].a, 15);
            EXPECT_EQ(ScriptLines[2].b, 15);
            EXPECT_EQ(ScriptLines[2].c, 1);
            EXPECT_EQ(ScriptLines[3].text, Text(base::SceneText<"demon.exchange.traded">()));
            line = 4;
        }
        if (c.gift != 0) {
            EXPECT_EQ(ScriptLines[static_cast<size_t>(line)].command, 65);
            EXPECT_EQ(ScriptLines[static_cast<size_t>(line)].a, c.gift);
            EXPECT_EQ(ScriptLines[static_cast<size_t>(line)].b, c.giftEntry);
            EXPECT_EQ(ScriptLines[static_cast<size_t>(line + 1)].text, Text(base::SceneText<"demon.exchange.gift">()));
        }
        // The closing: farewell, close, wait, fade out, wait, warp to (8,13) fully, fade in.
        const int e = c.endLine;
        EXPECT_EQ(ScriptLines[static_cast<size_t>(e - 7)].text, Text(base::SceneText<"demon.exchange.farewell">()));
        const int tail[7] = {-2, 41, 13, 41, 51, 12, 0};
        for (int k = 0; k < 7; ++k) EXPECT_EQ(ScriptLines[static_cast<size_t>(e - 6 + k)].command, tail[k]) << k;
        EXPECT_EQ(ScriptLines[static_cast<size_t>(e - 5)].a, 60);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(e - 2)].a, 8);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(e - 2)].b, 13);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(e - 2)].c, 0);
        // The restock ran as the scene was written.
        EXPECT_EQ(Screens[15][10].objectCategory, 18);
    }
    // The other-value message on the fifth visit.
    BuildMapSet(44);
    At(12, 8);
    StoryFlags[81] = 4;
    Tokens() = 0;
    Check(8);
    EXPECT_EQ(ScriptLines[2].text, Text(base::SceneText<"demon.exchange.later">()));
}

// Missing files are gathered and reported together at the end, so one run shows the whole list.
TEST_F(DemonShrine, EveryNameOfTheShrineIsInTheKit) {
    std::vector<std::string> missing;
    const auto need = [&](const std::string& path) {
        if (plat::GameFileExists(path) != plat::Found::Yes) missing.push_back(path);
    };
    for (int x = 0; x <= 15; ++x) {
        for (int y = 1; y <= 20; ++y) {
            const ScreenRecord& s = Screens[x][y];
            for (std::string p : {s.background1, s.layers[1], s.layers[2], s.extraLayer}) {
                // The kit stores pictures under other endings: jpg becomes bak, anything else bbk.
                // The loop works on copies, so the screen records keep their names. Each name
                // needs at least three characters, as substr throws when the subtraction wraps.
                const std::string ending = p.substr(p.size() - 3);
                p.replace(p.size() - 3, 3, ending == "jpg" ? "bak" : "bbk");
                need("\\data\\bcag\\cgb\\" + p);
            }
            need("\\data\\mus\\" + s.music + ".ogg");
        }
    }
    for (const char* track : {"gear", "boss", "fight"}) need(std::string("\\data\\mus\\") + track + ".ogg");
    need("\\data\\qlcg\\ch2\\damF1.qas");
    for (int k = 1; k <= 30; ++k) {
        const MonsterKindRecord& kind = MonsterKinds[static_cast<size_t>(k)];
        // Kinds without a sheet of their own are passed over entirely, their weapon and code files
        // included.
        if (kind.subCode.empty() || kind.subCode == "non") continue;
        need("\\data\\qlcg\\ch2\\" + kind.subCode + "1.qas");
        if (!kind.weaponCode.empty() && kind.weaponCode != "W000") need("\\data\\bcag\\cgb\\" + kind.weaponCode + ".qwn");
        if (k <= 23) need("\\data\\stk\\" + kind.code + "kam1.qln");
    }
    // The looks the skeletons and liches take by element.
    for (const char* weapon : {"WK10", "WK11", "WK20", "WK13", "WK25", "WS07", "WS08", "WS09", "WS10", "WS11", "WA10",
                               "WA11", "WA12b", "WA13", "WA14"}) {
        need(std::string("\\data\\bcag\\cgb\\") + weapon + ".qwn");
    }
    for (const char* sheet : {"zlif", "zlie", "zlig", "zlih", "zlic"}) need(std::string("\\data\\qlcg\\ch2\\") + sheet + "1.qas");
    // The lambda joins the paths one per line, and runs only when the check fails.
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string all;
        for (const std::string& m : missing) all += m + "\n";
        return all;
    }();
}

}  // namespace
