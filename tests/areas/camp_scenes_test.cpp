// The camp's scenes as written into the script buffer: every talk path, the notices, the joining
// scenes with their flag and roster writes, the shopkeeper's requests and ordinary talk, the rest
// menu, and REST's trap chain; and the texts they show fit their windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "areas/camp.h"
#include "areas/camp_lines.h"
#include "areas/camp_scenes.h"
#include "base/scene_text.h"
#include "base/utf8.h"
#include "camp_scenes_fixture.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "media/tint.h"
#include "script/script_commands.h"

namespace {

using namespace game;
using camptest::Dump;
using camptest::Joined;

class CampScenes : public camptest::CampTest {};

// The shop's and the camp's choice windows draw their option labels themselves: their question is
// one line of glyph codes (no 999 new-line code), so no second option list lies over the labels.
bool AsksOneLine(const std::string& codes) {
    // A text is a row of three-character codes. An empty one, or one with a broken last code, does
    // not pass as a question.
    if (codes.empty() || codes.size() % 3 != 0) return false;
    // Steps by whole codes, so that digits of two neighbours are not taken for a new line: "199"
    // followed by "945" contains 999 across the border, but neither code is 999.
    for (size_t i = 0; i < codes.size(); i += 3) {
        if (codes.compare(i, 3, "999") == 0) return false;
    }
    return true;
}

TEST_F(CampScenes, EachLeaderTalkWritesItsPathAndNothingForOtherSlots) {
    // The number passed to a talk is the touched slot, and the same slot stands for different
    // people under different leaders: slot 7 is OLIV for TIAL but LIVE for MORI. A slot without a
    // talk must still write the end line, or the 999 lines would show up in the dump.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> talk;
        const char* lines;
    } cases[] = {
        {"TIAL/OLIV, hurt at exactly half", [] { Actors[1].hp = 40; }, [] { CampSceneTalkTial(7); },
         "M1 oliF1/1@70,320; C1; M1 tiaF4/2@70,320; end"},
        {"TIAL/LIVE without OLIV", [] {}, [] { CampSceneTalkTial(9); },
         "M1 livF1/1@70,320; C1; M1 tiaF4/2@70,320; end"},
        {"TIAL/LIVE with OLIV", [] { Cast[7].status = 1; }, [] { CampSceneTalkTial(9); },
         "M1 livF1/1@70,320; C1; M1 tiaF4/2@70,320; C1; M1 oliF2/1@70,320; 200 0,0,10; C1; M1 livF3/1@70,320; end"},
        {"MORI/LIVE", [] {}, [] { CampSceneTalkMori(7); }, "M1 livF1/1@70,320; end"},
        {"MORI/REST", [] {}, [] { CampSceneTalkMori(8); }, "M1 resF2/1@70,320; end"},
        {"MORI/slot 9, flag 43 = 0", [] {}, [] { CampSceneTalkMori(9); }, "end"},
        {"MORI/slot 9, flag 43 = 2", [] { StoryFlags[43] = 2; }, [] { CampSceneTalkMori(9); }, "end"},
        {"CROW/LIVE", [] {}, [] { CampSceneTalkCrow(7); },
         "M1 livF4/1@70,320; C1; M1 croF1/2@70,320; C1; M1 livF4/1@70,320; C1; M1 croF1/2@70,320; C1; "
         "M1 livF2/1@70,320; C1; M1 croF1/2@70,320; C1; M1 livF1/1@70,320; C1; M1 pamF1/2@70,320; end"},
        {"LIVE/MORI", [] {}, [] { CampSceneTalkLive(7); }, "M1 morF2/1@70,320; end"},
        {"LIVE/REST", [] {}, [] { CampSceneTalkLive(8); }, "M1 resF2/1@70,320; end"},
        {"RILL/MORI", [] {}, [] { CampSceneTalkRill(7); },
         "M1 rilF2/2@70,320; C1; 200 0,0,10; M1 morF2/1@70,320; C1; 7 0,0,5 pamcomO2; 200 0,0,10; "
         "M1 pamF4/2@70,320; C1; M1 rilF1/2@70,320; end"},
        {"RILL/REST", [] {}, [] { CampSceneTalkRill(8); },
         "M1 resF2/1@70,320; C1; M1 rilF1/2@70,320; C1; 200 0,0,10; M1 resF3/1@70,320; 200 0,0,10; "
         "M1 resF3/1@70,320; C1; M1 rilF2/2@70,320; M1 rilF2/2@70,320; C1; 200 0,0,10; M1 resF3/1@70,320; C1; "
         "M1 rilF2/2@70,320; C1; 200 0,0,10; M1 resF3/1@70,320; end"},
        {"REST/MORI", [] {}, [] { CampSceneTalkRest(7); }, "M1 morF2/1@70,320; end"},
        {"REST/LIVE", [] {}, [] { CampSceneTalkRest(8); }, "M1 livF1/1@70,320; end"},
        {"OLIV/TIAL, hurt", [] { Actors[1].hp = 40; }, [] { CampSceneTalkOliv(7); },
         "M1 tiaF1/1@70,320; C1; M1 oliF1/2@70,320; end"},
        {"OLIV/TIAL, not hurt", [] { Actors[1].hp = 41; }, [] { CampSceneTalkOliv(7); },
         "M1 tiaF1/1@70,320; C1; M1 oliF1/2@70,320; C1; M1 tiaF4/2@70,320; end"},
        {"OLIV/LIVE", [] {}, [] { CampSceneTalkOliv(8); },
         "M2 livF4/1@50,40; M1 oliF1/2@70,320; M2 livF4/1@50,40; 200 0,0,10; M2 livF4/1@50,40; "
         "M1 oliF1/2@70,320; M2 livF2b/1@50,40; end"},
        {"LAST/7", [] {}, [] { CampSceneTalkLast(7); }, "M1 lasF1/1@70,320; end"},
        {"LAST/8", [] {}, [] { CampSceneTalkLast(8); }, "end"},
        {"TIAL on entry (trigger 0)", [] {}, [] { CampSceneTalkTial(0); }, "end"},
        {"CROW/8", [] {}, [] { CampSceneTalkCrow(8); }, "end"},
        {"notice", [] {}, [] { CampSceneNotice(); }, "M1 damF1/2@70,320; M1 damF1/2@70,320; end"},
        {"notice once", [] {}, [] { CampSceneNoticeOnce(); },
         "M1 damF1/2@70,320; M1 damF1/2@70,320; M1 damF1/2@70,320; end"},
    };
    // The hit point rows sit on the border with a maximum of 80: 40 counts as hurt and 41 does
    // not. For OLIV this changes the number of messages, for TIAL only the text, which this table
    // cannot see and the next test checks.
    for (const Case& c : cases) {
        Prepare();
        c.setUp();
        c.talk();
        EXPECT_EQ(Joined(Dump()), c.lines) << c.what;
    }
}

TEST_F(CampScenes, TheHurtTextIsChosenWhenTheLinesAreWritten) {
    Actors[1].hp = 40;   // exactly half of 80: hurt
    CampSceneTalkTial(7);
    EXPECT_EQ(ScriptLines[1].text, CampMessageText("camp.tial_oliv.hurt"));
    Actors[1].hp = 80;   // healing afterwards does not change the queued line
    EXPECT_EQ(ScriptLines[1].text, CampMessageText("camp.tial_oliv.hurt"));
    Actors[1].hp = 41;
    CampSceneTalkTial(7);
    EXPECT_EQ(ScriptLines[1].text, CampMessageText("camp.tial_oliv.fine"));
}

TEST_F(CampScenes, EveryMessageCarriesItsOwnTextOnAClearedWindow) {
    // The long scenes: consecutive messages never repeat a text, and each starts by clearing.
    for (auto scene : {CampSceneTrapPlan, CampSceneRillAtTrap, CampSceneTialJoins, CampSceneCrowJoins}) {
        Prepare();
        // LIVE has to be in the roster, since TIAL's joining scene leaves his messages out
        // otherwise and they would go unchecked.
        Cast[4].status = 1;
        scene();
        std::string previous;
        // Runs up to the end line that the scene itself wrote. Lines beyond it still hold 999 from
        // Prepare, so an end line from an earlier scene cannot cut the check short.
        for (int n = 1; ScriptLines[static_cast<size_t>(n)].command != 0; ++n) {
            const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(n)];
            // Closes, waits and moves are skipped without touching `previous`, so two messages
            // count as neighbours even with such lines between them, and whichever window they
            // use.
            if (l.command != 1 && l.command != 2) continue;
            EXPECT_EQ(l.text.rfind("998", 0), 0u) << "line " << n;
            // The clearing code alone is three characters long, so anything longer has content
            // after it.
            EXPECT_GT(l.text.size(), 3u) << "line " << n;
            EXPECT_NE(l.text, previous) << "line " << n;
            previous = l.text;
        }
    }
}

TEST_F(CampScenes, CampTextsFitTheirWindows) {
    // 512 x 128 windows: the text starts 140 (face left) or 20 (face right) in and stops at the
    // face or the frame, 13 pixels a glyph: 28 glyphs; seven 16-pixel lines.
    int texts = 0;
    // The limits follow from the window: 28 glyphs of 13 pixels are 364, which from a start at 140
    // ends at 504 of 512, and seven lines of 16 pixels are 112 of 128.
    for (const auto& entry : base::AllSceneTexts()) {
        if (entry.key.rfind("camp.", 0) != 0) continue;
        ++texts;
        std::string_view rest = entry.text;
        int lines = 0;
        while (true) {
            const size_t cut = rest.find('\n');
            // Counts characters rather than bytes, as one kana takes three bytes in UTF-8. In the
            // last line `cut` is npos, and substr then takes all that remains.
            EXPECT_LE(base::Utf8Length(std::string(rest.substr(0, cut))), 28) << entry.key;
            ++lines;
            if (cut == std::string_view::npos) break;
            // Drops the line together with its newline. A text that ends in a newline therefore
            // counts one more, empty line.
            rest.remove_prefix(cut + 1);
        }
        EXPECT_LE(lines, 7) << entry.key;
    }
    // Guards against an empty pass: if no key began with "camp." the loop would check nothing and
    // still succeed.
    EXPECT_GT(texts, 0);
}

TEST_F(CampScenes, MeetingTialWritesTheSceneAndMarksHerMet) {
    CurrentCharacter = 2;
    CampSceneMeetTial();
    const auto lines = Dump();
    EXPECT_EQ(Joined({lines.begin(), lines.begin() + 5}),
              "5 0,0,0 forest; 34 0,0,5; 205 0,0,5 ptiakam2; M1 tiaF1/1@70,320; M2 morF2/2@50,40");
    EXPECT_EQ(Joined({lines.end() - 13, lines.end()}),
              "M1 tiaF4/1@70,320; M1 tiaF4/1@70,320; C1; C2; 41 60,0,0; 13 0,0,0; 41 60,0,0; 220 0,0,5; "
              "12 0,0,0; 41 30,0,0; M2 morF1/2@50,40; 5 0,0,0 field; end");
    // Three opening commands, fourteen lines of talk, ten lines from C1 to the return of the
    // field, and the end line make 28. The two comparisons above cover 5 + 13 of them, so the ten
    // in between are held by their number only.
    EXPECT_EQ(lines.size(), 3u + 14u + 10u + 1u);
    // Set while the lines are written. The value 1 is what later turns MORI's touch of slot 9 into
    // the joining scene.
    EXPECT_EQ(StoryFlags[43], 1);
}

TEST_F(CampScenes, TialJoinsTurnsHerBackOnlyFromTheLeadersLeftAndLiveSpeaksOnlyWhenHeIsThere) {
    // The leader stands at x = 512 after Prepare. TIAL at 400 or 300 is to the left and gets the
    // extra turn; at exactly 512 or at 600 she does not. LIVE's part depends on a status above 0,
    // so both 1 and 2 bring it in.
    struct Case {
        float tialX;
        int liveStatus;
        bool turnBack;
    } cases[] = {{400.0f, 0, true}, {512.0f, 0, false}, {600.0f, 1, false}, {300.0f, 2, true}};
    for (const Case& c : cases) {
        Prepare();
        CurrentCharacter = 2;
        // MORI's talk passes slot 9 on only while this flag is 1. With 0 or 2 it writes nothing
        // but the end line.
        StoryFlags[43] = 1;
        Cast[1].status = 0;
        Cast[4].status = c.liveStatus;
        ActorX[9] = c.tialX;
        CampSceneTalkMori(9);   // MORI's talk hands slot 9 over to the joining scene
        const auto lines = Dump();
        // The turn "43 1,0,9" depends on her position, while "43 0,0,9" occurs once in every case.
        EXPECT_EQ(camptest::CountOf(lines, "43 1,0,9"), c.turnBack ? 1 : 0) << c.tialX;
        EXPECT_EQ(camptest::CountOf(lines, "43 0,0,9"), 1);
        EXPECT_EQ(camptest::CountOf(lines, "M1 livF4/1@70,320"), c.liveStatus > 0 ? 2 : 0);
        EXPECT_EQ(camptest::CountOf(lines, "7 0,0,5 pamcomO2"), c.liveStatus > 0 ? 1 : 0);
        EXPECT_EQ(lines.front(), "34 0,0,9");
        // The closing ten lines are the same whether or not the optional turn and LIVE's messages
        // were written, which is why they are counted back from the end.
        EXPECT_EQ(Joined({lines.end() - 10, lines.end()}),
                  "C1; C2; 41 60,0,0; 13 0,0,0; 41 60,0,0; 5 0,0,0 field; 220 0,0,9; 12 0,0,0; 41 30,0,0; end");
        EXPECT_EQ(StoryFlags[43], 2);
        EXPECT_EQ(Cast[1].status, 2);
    }
}

TEST_F(CampScenes, CrowJoinsWithWindowOneAtTheTop) {
    CurrentCharacter = 5;
    StoryFlags[20] = 1;
    CampSceneCrowJoins();
    const auto lines = Dump();
    EXPECT_EQ(Joined({lines.begin(), lines.begin() + 4}), "M2 rilF1/2@70,320; 34 0,0,9; 5 0,0,0 ending; M1 croF1/1@50,40");
    // The windows swap places in this scene: CROW speaks in window 1 at the top, and window 2 is
    // at the bottom from the first line on. The two counts pin how the talk is shared out.
    EXPECT_EQ(camptest::CountOf(lines, "M1 croF"), 9);
    EXPECT_EQ(camptest::CountOf(lines, "M2 "), 10);
    EXPECT_EQ(Joined({lines.end() - 9, lines.end()}),
              "C1; C2; 41 60,0,0; 13 0,0,0; 41 60,0,0; 220 0,0,9; 12 0,0,0; 41 30,0,0; end");
    // Flag and roster change during the call, before any line has been executed.
    EXPECT_EQ(StoryFlags[20], 2);
    EXPECT_EQ(Cast[3].status, 2);
}

TEST_F(CampScenes, AricheIsForHireBeforeTheRosterOpens) {
    CampSceneAricheJoins();
    // The status is already 2 when the call returns, so it is in place by the time the script
    // reaches "210 0,0,17".
    EXPECT_EQ(Cast[47].status, 2);
    EXPECT_EQ(Joined(Dump()),
              "M1 arbF3/1@70,320; M1 arbF3/1@70,320; M1 arbF3/1@70,320; M1 arbF1/1@70,320; M1 arbF1/1@70,320; "
              "M1 arbF3/1@70,320; C1; 41 60,0,0; 13 0,0,0; 41 60,0,0; 210 0,0,17; 220 0,0,5; 12 0,0,0; end");
}

TEST_F(CampScenes, JoiningScenesNeverTurnAJoinedMemberBackIntoOneForHire) {
    for (int status : {0, 1, 2}) {
        Prepare();
        Cast[1].status = Cast[3].status = Cast[5].status = Cast[47].status = status;
        // The four scenes overwrite each other's lines, which does no harm because only the roster
        // is examined. Each one writes its own entry: 1, 3, 5 and 47 in the order of the calls.
        CampSceneTialJoins();
        CampSceneCrowJoins();
        CampSceneRillAtTrap();
        CampSceneAricheJoins();
        // Only 0 is raised to 2. A 1 has to stay 1, and a 2 stays as it is.
        const int want = status == 0 ? 2 : status;
        for (int entry : {1, 3, 5, 47}) EXPECT_EQ(Cast[static_cast<size_t>(entry)].status, want) << entry;
    }
}

// ---- The shopkeeper ----

class ShopkeeperTalk : public camptest::CampTest {
protected:
    // Returns a reference, so the tests use it both to fill the shop and to read what is left.
    static int& Stock(int category, int entry) {
        return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].shopStock;
    }
};

TEST_F(ShopkeeperTalk, RequestsAreSettledOneATouchWhenTheShopHoldsTheStock) {
    struct Case {
        const char* what;
        // `live` is the roster status of entry 4. The four stock columns are named after category
        // and entry: s177 is Items[17][7], s1720 is Items[17][20].
        int leader, flag75, flag44, live, s177, s1720, s11, s22;
        const char* first;   // the first line
        int want75, want44, left177, left1720, left11, left22;
        const char* give;    // the give line, or ""
    } cases[] = {
        {"MORI first", 2, 0, 0, 0, 5, 0, 0, 0, "M1 pamF2/1@70,320", 1, 0, 0, 0, 0, 0, "65 2,5,1"},
        {"MORI first, short", 2, 0, 0, 0, 4, 9, 0, 0, "M1 pamF1/1@70,320", 0, 0, 4, 9, 0, 0, ""},
        {"MORI second", 2, 1, 0, 1, 7, 5, 0, 0, "M1 pamF2/1@70,320", 2, 0, 2, 0, 0, 0, "65 2,6,1"},
        {"MORI second, no LIVE", 2, 1, 0, 0, 5, 5, 0, 0, "M1 pamF1/1@70,320", 1, 0, 5, 5, 0, 0, ""},
        {"MORI done", 2, 2, 0, 1, 5, 5, 0, 0, "M1 pamF1/1@70,320", 2, 0, 5, 5, 0, 0, ""},
        {"REST first", 6, 0, 0, 1, 0, 0, 3, 3, "M1 pamF1/1@70,320", 0, 1, 0, 0, 2, 3, ""},
        {"REST second", 6, 0, 1, 1, 0, 0, 3, 3, "M1 pamF1/1@70,320", 0, 2, 0, 0, 3, 2, ""},
        {"REST, no LIVE", 6, 0, 0, 0, 0, 0, 3, 3, "M1 pamF1/1@70,320", 0, 0, 0, 0, 3, 3, ""},
        {"TIAL with stock", 1, 0, 0, 1, 9, 9, 9, 9, "M1 pamF1/1@70,320", 0, 0, 9, 9, 9, 9, ""},
    };
    // MORI's first request takes five of 17/7, so a stock of 4 is refused and left untouched. The
    // second takes five each of 17/7 and 17/20 and needs LIVE: 7 and 5 become 2 and 0. REST's
    // requests also need LIVE and take a single piece, from 1/1 first and from 2/2 the next time.
    for (const Case& c : cases) {
        Prepare();
        CurrentCharacter = c.leader;
        StoryFlags[75] = c.flag75;
        StoryFlags[44] = c.flag44;
        Cast[4].status = c.live;
        Stock(17, 7) = c.s177;
        Stock(17, 20) = c.s1720;
        Stock(1, 1) = c.s11;
        Stock(2, 2) = c.s22;
        // Gives the ordinary talk its greeting, so that a refused request has a predictable first
        // line.
        TimeOfDay = 1;
        CampSceneShopkeeperTalk();
        const auto lines = Dump();
        // For REST this line looks the same whether or not the request is settled. The flags, the
        // stock and the shop line below tell the two apart.
        EXPECT_EQ(lines.front(), c.first) << c.what;
        EXPECT_EQ(StoryFlags[75], c.want75) << c.what;
        EXPECT_EQ(StoryFlags[44], c.want44) << c.what;
        EXPECT_EQ(Stock(17, 7), c.left177) << c.what;
        EXPECT_EQ(Stock(17, 20), c.left1720) << c.what;
        EXPECT_EQ(Stock(1, 1), c.left11) << c.what;
        EXPECT_EQ(Stock(2, 2), c.left22) << c.what;
        const bool give = c.give[0] != '\0';
        if (give) { EXPECT_EQ(camptest::CountOf(lines, c.give), 1) << c.what; }
        // A settled request replaces the ordinary talk: no shop choice on that touch.
        const bool settled = c.want75 != c.flag75 || c.want44 != c.flag44;
        EXPECT_EQ(camptest::CountOf(lines, "28 "), settled ? 0 : 1) << c.what;
    }
}

TEST_F(ShopkeeperTalk, TheRequestScenesAsWritten) {
    CurrentCharacter = 2;
    StoryFlags[75] = 1;
    Cast[4].status = 1;
    Stock(17, 7) = 5;
    Stock(17, 20) = 5;
    CampSceneShopkeeperTalk();
    EXPECT_EQ(Joined(Dump()),
              "M1 pamF2/1@70,320; C1; M1 morF2/2@70,320; C1; M1 pamF5/1@70,320; C1; M1 morF2/2@70,320; C1; "
              "200 0,0,10; 43 0,0,5; M1 livF3/1@70,320; 200 0,0,10; M1 pamF4/1@70,320; M1 pamF5/1@70,320; C1; "
              "65 2,6,1; M1 morF2B/2@70,320; end");

    Prepare();
    CurrentCharacter = 2;
    // The first request is settled with LIVE absent, and exactly five pieces are enough.
    Stock(17, 7) = 5;
    CampSceneShopkeeperTalk();
    EXPECT_EQ(Joined(Dump()),
              "M1 pamF2/1@70,320; C1; M1 morF2/2@70,320; C1; M1 pamF2/1@70,320; 65 2,5,1; M1 pamF5/1@70,320; C1; "
              "M1 morF2/2@70,320; C1; M1 pamF2/1@70,320; M1 pamF5/1@70,320; 200 0,0,10; M1 pamF2/1@70,320; "
              "200 0,0,10; C1; M1 morF2B/2@70,320; end");

    Prepare();
    CurrentCharacter = 6;
    // Status 2 serves as well as 1 here: the request asks only whether LIVE is there at all.
    Cast[4].status = 2;
    Stock(1, 1) = 1;
    CampSceneShopkeeperTalk();
    EXPECT_EQ(Joined(Dump()),
              "M1 pamF1/1@70,320; M2 resF2/2@50,40; M1 pamF1/1@70,320; M2 resF2/2@50,40; M1 pamF1/1@70,320; end");
}

TEST_F(ShopkeeperTalk, OrdinaryTalkByTimeOfDayRepeatTouchFindsAndTial) {
    // Greeting and question vary independently: the time of day picks the greeting, and the
    // pending mark drops it and switches to the "again" question. A time of day outside 1 to 4
    // loses the greeting but still gets the choice.
    struct Case {
        const char* what;
        int leader, time, pending, digs;
        const char* greeting;   // "" none
        const char* choiceKey;
    } cases[] = {
        {"day", 3, 1, 0, 0, "camp.shop.greet_day", "camp.shop.choice"},
        {"evening", 3, 2, 0, 0, "camp.shop.greet_evening", "camp.shop.choice"},
        {"night", 3, 3, 0, 0, "camp.shop.greet_night", "camp.shop.choice"},
        {"morning", 3, 4, 0, 0, "camp.shop.greet_morning", "camp.shop.choice"},
        {"damaged time of day", 3, 9, 0, 0, "", "camp.shop.choice"},
        {"repeat touch", 3, 1, 1, 0, "", "camp.shop.choice_again"},
        {"finds", 3, 1, 0, 2, "camp.shop.greet_day", "camp.shop.choice"},
        {"TIAL", 1, 1, 1, 0, "", "camp.shop.choice_again"},
    };
    for (const Case& c : cases) {
        Prepare();
        CurrentCharacter = c.leader;
        TimeOfDay = c.time;
        CampTalkPending = c.pending;
        DigCount = c.digs;
        CampSceneShopkeeperTalk();
        // The expected script is put together in the order the scene writes it: greeting, finds,
        // TIAL's first pose, the shop line with its two messages, TIAL's second pose. Leaving out
        // one part must not disturb the order of the rest.
        std::string want;
        if (c.greeting[0]) want += "M1 pamF1/1@70,320; ";
        if (c.digs > 0) want += "211 0,0,0; M1 pamF1/1@70,320; 212 0,0,0; ";
        if (c.leader == 1) want += "7 0,0,0 tiaTOKU1; ";
        want += "28 0,0,0; M1 pamF1/1@70,320; M1 pamF1/1@70,320; ";
        if (c.leader == 1) want += "7 0,0,0 tiakam1; ";
        want += "end";
        EXPECT_EQ(Joined(Dump()), want) << c.what;
        int n = 1;
        if (c.greeting[0]) { EXPECT_EQ(ScriptLines[n++].text, CampMessageText(c.greeting)) << c.what; }
        while (ScriptLines[static_cast<size_t>(n)].command != 28) ++n;
        EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 1)].text, CampMessageText(c.choiceKey)) << c.what;
        EXPECT_TRUE(AsksOneLine(ScriptLines[static_cast<size_t>(n + 1)].text)) << c.what;
        EXPECT_EQ(DigCount, 0) << c.what;   // handed over whenever there were finds
    }
}

TEST_F(ShopkeeperTalk, FindsAreCollectedIntoTheItemsWhenTheLinesAreWritten) {
    BuildItemTable();
    DigArea = "海岸";
    BuildDigTable("海岸");
    // Put in after the dig table is built, so that it replaces whatever the build left in entry 1.
    // It stands for three pieces of item 17/1.
    DigFinds[1] = DigRecord{17, 1, 0, 3};
    DigCount = 3;
    // The item table may start with any number owned, so the gain is measured against it.
    const int before = Items[17][1].owned;
    CurrentCharacter = 3;
    CampSceneShopkeeperTalk();
    EXPECT_EQ(Items[17][1].owned, before + 3);
    EXPECT_EQ(DigFinds[1].count, 0);
    EXPECT_EQ(DigCount, 0);
}

// ---- The rest menu ----

TEST_F(CampScenes, RestMenuGreetsByTimeOfDayAndEndsInTheCampChoice) {
    // The healer uses the night greeting for time 4 as well as 3. TIAL's menu shows its day text
    // even at time 3, so the time of day is not what picks it there.
    struct Case {
        bool tial;
        int time;
        const char* greeting;
    } cases[] = {
        {false, 1, "camp.rest_menu.day"},   {false, 2, "camp.rest_menu.evening"},
        {false, 3, "camp.rest_menu.night"}, {false, 4, "camp.rest_menu.night"},
        {false, 0, ""},                     {true, 3, "camp.rest_menu.day"},
    };
    for (const Case& c : cases) {
        Prepare();
        TimeOfDay = c.time;
        // Occupies slot 6 with a state other than 5, so that the change to 5 checked below must
        // come from the menu scene.
        Actors[6].state = 1;
        c.tial ? CampSceneTialMenu() : CampSceneHealerMenu();
        const std::string face = c.tial ? "tiaF4" : "lasF1";
        // Both menus have the same seven lines and differ in the face. The texts are then checked
        // by position: greeting in 1, options in 4, parting words in 6.
        EXPECT_EQ(Joined(Dump()), "M1 " + face + "/1@70,320; C1; 29 0,0,0; M1 " + face +
                                      "/1@70,320; C1; M1 damF1/2@70,320; end");
        EXPECT_EQ(ScriptLines[1].text, CampMessageText(c.greeting)) << c.time;
        EXPECT_EQ(ScriptLines[4].text, CampMessageText(c.tial ? "camp.rest_menu.tial_options"
                                                                : "camp.rest_menu.healer_options"));
        EXPECT_TRUE(AsksOneLine(ScriptLines[4].text)) << c.time;
        EXPECT_EQ(ScriptLines[6].text, CampMessageText("camp.rest_menu.parting"));
        EXPECT_EQ(Actors[6].state, 5);
        // The stance is loaded during the call and exactly once. Prepare empties the recorder, so
        // a load from the row before is not counted.
        EXPECT_EQ(recorder().callsStartingWith(std::string("FileRead data\\stk\\") +
                                               (c.tial ? "ptiakam2" : "plaskam2") + ".qln").size(),
                  1u);
    }
}

// ---- REST's trap chain ----

TEST_F(CampScenes, TrapPlanLinesAsTheStoryNeedsThem) {
    CurrentCharacter = 6;
    CampSceneTrapPlan();
    const auto lines = Dump();
    // 147 lines of script and the end line. With the length fixed, the counts and the numbered
    // lines below show where an inserted or lost line has shifted the scene.
    ASSERT_EQ(lines.size(), 148u);
    EXPECT_EQ(lines[147], "end");
    EXPECT_EQ(camptest::CountOf(lines, "M1 "), 32);
    EXPECT_EQ(camptest::CountOf(lines, "M2 "), 36);
    for (const std::string& l : lines) {
        // The speakers keep to their places throughout: window 1 at the top with face side 2,
        // window 2 at the bottom with face side 1.
        if (l.rfind("M1 ", 0) == 0) { EXPECT_NE(l.find("/2@50,40"), std::string::npos) << l; }
        if (l.rfind("M2 ", 0) == 0) { EXPECT_NE(l.find("/1@70,320"), std::string::npos) << l; }
    }
    // The prefix "C" takes in the closes of both windows.
    EXPECT_EQ(camptest::CountOf(lines, "C"), 18);
    EXPECT_EQ(camptest::CountOf(lines, "200 0,0,10"), 18);
    // Commands 13 and 12 occur equally often, as they do in the endings of the joining scenes,
    // where each 13 is followed by a 12.
    EXPECT_EQ(camptest::CountOf(lines, "13 "), 5);
    EXPECT_EQ(camptest::CountOf(lines, "12 "), 5);
    EXPECT_EQ(camptest::CountOf(lines, "41 "), 9);
    EXPECT_EQ(camptest::CountOf(lines, "43 "), 10);
    // Line n is lines[n - 1].
    std::vector<std::pair<int, std::string>> at = {
        {1, "M2 pamF1/1@70,320"}, {2, "M1 resF2/2@50,40"},  {4, "17 1,0,41"},          {8, "41 90,0,0"},
        {10, "M1 resF3/2@50,40"}, {11, "206 520,365,1"},    {12, "206 580,270,5"},     {13, "206 330,280,7"},
        {14, "206 270,330,8"},    {15, "43 0,0,5"},         {18, "43 1,0,8"},          {21, "5 0,0,0 VECDE"},
        {32, "7 0,0,5 pamcomO2"}, {44, "7 0,0,5 pamcomO2"}, {56, "43 1,0,1"},          {61, "43 0,0,1"},
        {66, "206 420,310,9"},    {67, "7 0,0,9 pwanakam3"}, {87, "7 0,0,9 pwanakam2"}, {115, "7 0,0,9 pwanakam4"},
        {140, "41 100,0,0"},      {141, "220 0,0,9"},       {142, "43 0,0,9"},         {144, "M2 pamF1/1@70,320"},
        {145, "C2"},              {146, "41 60,0,0"},       {147, "5 0,0,0 field"},
    };
    for (const auto& [n, want] : at) EXPECT_EQ(lines[static_cast<size_t>(n - 1)], want) << "line " << n;
    // The trap waits in slot 9, out of the way, until line 66 puts it down.
    EXPECT_EQ(KindIn(9), "kind33");
    EXPECT_EQ(ActorX[9], 0.0f);
    EXPECT_EQ(ActorY[9], 20.0f);
    EXPECT_EQ(Actors[9].facing, 0);
    // The trap counts as set only when the script reaches line 4.
    EXPECT_EQ(StoryFlags[41], 0);
    // Only the command number is passed on the next line, so ScriptPos has to name the line that
    // holds the values. Executing "17 1,0,41" then stores 1 in flag 41.
    ScriptPos = 4;
    ScriptExecuteLow(ScriptLines[4].command);
    EXPECT_EQ(StoryFlags[41], 1);
}

TEST_F(CampScenes, TrapVisitMarksTheTrapSeenAtOnce) {
    CurrentCharacter = 6;
    CampSceneTrapVisit();
    // Written during the call, so the next entry to the screen finds 1 here and the visit does not
    // run again.
    EXPECT_EQ(StoryFlags[42], 1);
    EXPECT_EQ(Joined(Dump()), "M2 resF1/1@70,320; M2 resF1/1@70,320; C2; end");
}

TEST_F(CampScenes, RillAtTheTrapLinesActorsAndRoster) {
    CurrentCharacter = 6;
    ActorX[1] = 512.5f;
    Actors[7].state = 1;   // the wandering character stood there
    CampSceneRillAtTrap();
    const auto lines = Dump();
    ASSERT_EQ(lines.size(), 148u);
    // The whole talk runs in window 2, 57 messages of which 24 are RILL's. She has face side 2 and
    // everyone else side 1, which is what the loop below sorts out.
    EXPECT_EQ(camptest::CountOf(lines, "M2 "), 57);
    EXPECT_EQ(camptest::CountOf(lines, "M1 "), 0);
    EXPECT_EQ(camptest::CountOf(lines, "M2 ril"), 24);
    for (const std::string& l : lines) {
        if (l.rfind("M2 ril", 0) == 0) EXPECT_NE(l.find("/2@70,320"), std::string::npos) << l;
        else if (l.rfind("M2 ", 0) == 0) { EXPECT_NE(l.find("/1@70,320"), std::string::npos) << l; }
    }
    EXPECT_EQ(camptest::CountOf(lines, "C2"), 45);
    EXPECT_EQ(camptest::CountOf(lines, "C1"), 1);
    EXPECT_EQ(camptest::CountOf(lines, "200 0,0,10"), 16);
    EXPECT_EQ(camptest::CountOf(lines, "13 "), 3);
    EXPECT_EQ(camptest::CountOf(lines, "12 "), 3);
    EXPECT_EQ(camptest::CountOf(lines, "41 "), 5);
    EXPECT_EQ(camptest::CountOf(lines, "43 "), 5);
    // Counts alone would not notice two lines changing places, so these fix the scenery changes,
    // moves and removals to their line numbers.
    std::vector<std::pair<int, std::string>> at = {
        {1, "5 0,0,0 VECDE"},    {2, "M2 resF1/1@70,320"}, {3, "C2"},                {20, "M2 rilF3/2@70,320"},
        {27, "41 40,0,0"},       {58, "M2 pamF1/1@70,320"}, {59, "13 0,0,0"},        {61, "206 232,320,7"},
        {62, "43 0,0,1"},        {63, "43 1,0,7"},          {74, "41 120,0,0"},      {75, "206 640,360,1"},
        {76, "206 650,200,7"},   {77, "206 580,280,8"},     {78, "220 0,0,6"},       {83, "5 0,0,0 alice"},
        {91, "M2 rilF2/2@70,320"}, {118, "M2 livF4/1@70,320"}, {121, "C2"},          {136, "M2 resF1/1@70,320"},
        {137, "17 2,0,41"},      {138, "C1"},               {142, "5 0,0,0 field"},  {143, "220 0,0,5"},
        {144, "220 0,0,7"},      {145, "220 0,0,8"},        {147, "41 40,0,0"},
    };
    for (const auto& [n, want] : at) EXPECT_EQ(lines[static_cast<size_t>(n - 1)], want) << "line " << n;
    // Set-up at once: the shopkeeper in 7, LIVE in 8, RILL for hire; the chain ends only at line 137.
    EXPECT_EQ(KindIn(7), "kind29");
    EXPECT_EQ(KindIn(8), "kind23");
    EXPECT_EQ(Actors[7].facing, 0);
    EXPECT_EQ(Actors[8].facing, 0);
    EXPECT_EQ(Cast[5].status, 2);
    EXPECT_EQ(StoryFlags[41], 0);
}

TEST_F(CampScenes, TheShopkeeperFollowsTheLeaderRoundingHalvesToEven) {
    // 512.5 gives 232.5 and must become 232, where rounding halves up would give 233. 513.5 gives
    // 233.5 and must become 234, where cutting off would give 233. Together the two rule out both
    // other ways of rounding; 600 is the exact case.
    for (auto [leaderX, want] : {std::pair{512.5f, 232}, std::pair{513.5f, 234}, std::pair{600.0f, 320}}) {
        Prepare();
        // The scene reads the position while writing its lines, so it has to be set before the
        // call.
        ActorX[1] = leaderX;
        CampSceneRillAtTrap();
        EXPECT_EQ(ScriptLines[61].a, want) << leaderX;
        EXPECT_EQ(ScriptLines[61].b, 320);
    }
}

}  // namespace

namespace {

using namespace game;

// Checks names against the files in the kit folder instead of checking what the scenes say. It
// gathers every name first and looks for the files afterwards.
class CampKit : public camptest::CampTest {};

// Every face and technique that a camp scene writes is a file of the kit.
TEST_F(CampKit, EveryFaceAndTechniqueTheScenesNameIsInTheKit) {
    // Sets, because the same faces return in many scenes and one lookup for each name is enough.
    std::set<std::string> faces, techniques;
    auto collect = [&] {
        for (int n = 1; n < kScriptLineCount && ScriptLines[static_cast<size_t>(n)].command != 0; ++n) {
            const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(n)];
            if (l.command == 1 || l.command == 2) faces.insert(l.name);
            // Commands 7 and 205 carry a technique in their name field. Other commands use that
            // field differently, such as "5 0,0,0 forest", and must not be collected here.
            if (l.command == 7 || l.command == 205) techniques.insert(l.name);
        }
    };
    // The set-ups open the longer paths: OLIV and LIVE in the roster add messages, and leader,
    // flag and stock decide which of the shopkeeper's requests is written.
    const std::vector<std::function<void()>> scenes = {
        [] { CampSceneTalkTial(7); }, [] { Cast[7].status = 1; CampSceneTalkTial(9); },
        [] { CampSceneTalkMori(7); }, [] { CampSceneTalkMori(8); }, [] { CampSceneTalkCrow(7); },
        [] { CampSceneTalkLive(7); }, [] { CampSceneTalkLive(8); }, [] { CampSceneTalkRill(7); },
        [] { CampSceneTalkRill(8); }, [] { CampSceneTalkRest(7); }, [] { CampSceneTalkRest(8); },
        [] { CampSceneTalkOliv(7); }, [] { CampSceneTalkOliv(8); }, [] { CampSceneTalkLast(7); },
        [] { CampSceneNotice(); }, [] { CampSceneMeetTial(); },
        [] { Cast[4].status = 1; CampSceneTialJoins(); }, [] { CampSceneCrowJoins(); },
        [] { CampSceneAricheJoins(); }, [] { CurrentCharacter = 1; DigCount = 1; CampSceneShopkeeperTalk(); },
        [] { CurrentCharacter = 2; Items[17][7].shopStock = 5; CampSceneShopkeeperTalk(); },
        [] { CurrentCharacter = 2; StoryFlags[75] = 1; Cast[4].status = 1; Items[17][7].shopStock = 5;
             // The second request needs both stocks as well as flag 75 and LIVE; lacking one of
             // them, the scene would write the ordinary talk and this request's faces would be
             // missed.
             Items[17][20].shopStock = 5; CampSceneShopkeeperTalk(); },
        [] { CurrentCharacter = 6; Cast[4].status = 1; Items[1][1].shopStock = 1; CampSceneShopkeeperTalk(); },
        [] { CampSceneHealerMenu(); }, [] { CampSceneTialMenu(); }, [] { CampSceneTrapPlan(); },
        [] { CampSceneTrapVisit(); }, [] { CampSceneRillAtTrap(); },
    };
    for (const auto& scene : scenes) {
        // A fresh state for each scene, and the names are gathered straight after it, before the
        // next scene overwrites the buffer.
        Prepare();
        scene();
        collect();
    }
    // The stances that the spawner and the menus load directly.
    for (const char* name : {"plaskam2", "ptiakam2", "pwanakam2", "pwanakam4"}) techniques.insert(name);
    const std::string data = std::string(GAME_KIT_FOLDER) + "/data/";
    for (const std::string& face : faces) {
        // The spelling has to match exactly where the file system tells upper and lower case
        // apart: the scenes use both livF2b and morF2B.
        EXPECT_TRUE(std::filesystem::exists(data + "qlcg/ch2/" + face + ".qas")) << face;
    }
    for (const std::string& name : techniques) {
        EXPECT_TRUE(std::filesystem::exists(data + "stk/" + name + ".qln")) << name;
    }
    // A lower bound on what was gathered: if the scenes wrote few or no messages, the loops above
    // would find nothing missing and pass.
    EXPECT_GE(faces.size(), 30u);
}

}  // namespace
