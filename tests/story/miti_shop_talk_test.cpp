// ミティ's requests and the shopkeeper's talk: the lines each writes by the story's state, what the
// requests take and give, the requests of an edited save, and the remark on the collection.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/scene_text.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/textures.h"
#include "media/tint.h"
#include "menus/collection_page.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "script/text_plane.h"
#include "shell/field_test_support.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "story/camp_story_scenes.h"
#include "story/miti_scene.h"
#include "story/story_scenes.h"
#include "story/story_tables.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

// Runs the camp scene and the shop talk directly and checks the rows they leave in the script
// table. A test sets story flags, leader, requests and owned counts, calls CampSceneMiti or
// ShopTalkScene, then reads ScriptLines up to the first zero command, which EndLine finds.
// Requests, owned counts and the counter in flag 70 already change while the scene is being
// queued, so those tests play no frames. One test does step the dialogue frame by frame, to see
// where the list is drawn. Items, flags and script rows are globals shared by the fixture, the
// scenes and the helpers, so state must be set before the scene call.
class MitiAndShopTalk : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The reset comes before the item table and the characters are built, so each test starts
        // from a full table. Some tests below blank item names or change owned counts, and others
        // look names up.
        fieldframetest::ResetEveryModule();
        BuildItemTable();
        InitCharacters();
        CurrentCharacter = 8;
        BuildMapSet(1);
        CurrentScreenX = 1;
        CurrentScreenY = 3;
    }
    // Writes slot k, counted from 1 to 4, without checking the values. The tests on saved requests
    // rely on this to plant categories, entries and counts that IsItemRequestValid must refuse.
    static void SetRequest(int k, int category, int entry, int count) {
        ItemRequestCategory[static_cast<size_t>(k)] = category;
        ItemRequestIndex[static_cast<size_t>(k)] = entry;
        ItemRequestCount[static_cast<size_t>(k)] = count;
    }
    // Returns a reference, so the same helper sets what the player holds before a scene and reads
    // what is left after it.
    static int& Owned(int category, int entry) {
        return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].owned;
    }
    // Rows count from 1, and the result is the first free row, so the last written row is the
    // result minus one. A table with no free row gives -1.
    static int EndLine() {
        for (int n = 1; n < kScriptLineCount; ++n) {
            if (ScriptLines[static_cast<size_t>(n)].command == 0) return n;
        }
        return -1;
    }
    // The script lines 1..end-1 as "command:c:a:b" (messages as "M<window>").
    static std::vector<std::string> Commands() {
        std::vector<std::string> out;
        for (int n = 1; n < EndLine(); ++n) {
            const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(n)];
            if (l.command == 1 || l.command == 2) {
                out.push_back("M" + std::to_string(l.command));
            } else {
                out.push_back(std::to_string(l.command) + ":" + std::to_string(l.c) + ":" + std::to_string(l.a) + ":" +
                              std::to_string(l.b));
            }
        }
        return out;
    }
    // Four requests nobody can meet.
    static void UnmetRequests() {
        // These stay unmet while fewer are owned than asked for; tests that want them met raise
        // the owned counts to 3, 2, 1 and 2. The four entries differ, as they must in a rolled
        // list.
        SetRequest(1, 17, 2, 3);
        SetRequest(2, 13, 20, 2);
        SetRequest(3, 13, 19, 1);
        SetRequest(4, 17, 5, 2);
    }
};

// ---- ミティ ----

TEST_F(MitiAndShopTalk, TheFirstMeetingAtTheCampGreetsByLeaderAndRollsTheList) {
    // Flag 65 at 4 is the first meeting, which rolls the list and gives a longer greeting; at 5
    // the existing list is used and the greeting is one line for the leaders tried here.
    struct Case {
        int flag65, leader;
        int greeting;   // message lines before the list
    } cases[] = {{4, 7, 2}, {4, 3, 3}, {4, 2, 3}, {4, 8, 3}, {5, 7, 1}, {5, 2, 1}};
    std::string firstOfLeaderTwo, firstOfLeaderThree;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag 65 " << c.flag65 << ", leader " << c.leader);
        // With nothing owned in the two categories asked for, no request can be met, so no reward
        // rows lengthen the script and the end line depends on the greeting alone.
        for (int e = 0; e <= 30; ++e) {
            Owned(13, e) = 0;
            Owned(17, e) = 0;
        }
        UnmetRequests();
        StoryFlags[65] = c.flag65;
        CurrentCharacter = c.leader;
        CampSceneMiti();
        EXPECT_EQ(ScriptLines[1].command, 5);
        EXPECT_EQ(ScriptLines[1].name, "ALICE");
        for (int n = 2; n < 2 + c.greeting; ++n) EXPECT_EQ(ScriptLines[static_cast<size_t>(n)].command, 2) << n;
        // Then the list: an introduction and four request lines, all "mitF1" in window 2.
        const int list = 2 + c.greeting;
        for (int n = list; n < list + 5; ++n) {
            EXPECT_EQ(ScriptLines[static_cast<size_t>(n)].command, 2) << n;
            EXPECT_EQ(ScriptLines[static_cast<size_t>(n)].name, "mitF1") << n;
        }
        EXPECT_EQ(ScriptLines[static_cast<size_t>(list + 5)].command, -2);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(list + 6)].command, 41);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(list + 6)].a, 20);
        EXPECT_EQ(EndLine(), list + 9);
        EXPECT_EQ(StoryFlags[65], 5);
        if (c.flag65 == 4) {
            for (int k = 1; k <= 4; ++k) EXPECT_TRUE(IsItemRequestValid(k)) << k;
            // Slot 0 is skipped because requests count from 1. Four different values in the set
            // mean that no two slots ask for the same entry number.
            std::set<int> entries(ItemRequestIndex.begin() + 1, ItemRequestIndex.end());
            EXPECT_EQ(entries.size(), 4u);
            if (c.leader == 2) firstOfLeaderTwo = ScriptLines[4].text;
            if (c.leader == 3) firstOfLeaderThree = ScriptLines[4].text;
        } else {
            // Nothing met and nothing rolled: the list stands as it was.
            EXPECT_EQ(ItemRequestIndex[1], 2);
            EXPECT_EQ(ItemRequestIndex[4], 5);
        }
    }
    EXPECT_NE(firstOfLeaderTwo, firstOfLeaderThree);
}

// Slots 1, 3 and 4 are met and slot 2 is one short. Taking removes the count asked for, not the
// whole stock: 5 owned minus 1 leaves 4 in slot 3, while slot 2's single item stays.
TEST_F(MitiAndShopTalk, MetRequestsAreTakenAndRolledAnewWhenTheSceneIsQueued) {
    // At 5 the scene uses the requests set below; a first meeting would roll its own.
    StoryFlags[65] = 5;
    CurrentCharacter = 1;
    UnmetRequests();
    Owned(17, 2) = 3;    // met exactly
    Owned(13, 20) = 1;   // one short
    Owned(13, 19) = 5;
    Owned(17, 5) = 2;
    StoryFlags[70] = 18;
    const int fulfilledBefore = ItemRequestDone[2];
    CampSceneMiti();

    EXPECT_EQ(Owned(17, 2), 0);
    EXPECT_EQ(Owned(13, 20), 1);
    EXPECT_EQ(Owned(13, 19), 4);
    EXPECT_EQ(Owned(17, 5), 0);
    EXPECT_EQ(ItemRequestDone[1], 1);
    EXPECT_EQ(ItemRequestDone[2], fulfilledBefore);
    EXPECT_EQ(ItemRequestDone[3], 1);
    EXPECT_EQ(ItemRequestDone[4], 1);
    // Slot 2 keeps its request; the others hold new ones, no entry twice.
    EXPECT_EQ(ItemRequestCategory[2], 13);
    EXPECT_EQ(ItemRequestIndex[2], 20);
    std::set<int> entries(ItemRequestIndex.begin() + 1, ItemRequestIndex.end());
    EXPECT_EQ(entries.size(), 4u);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(IsItemRequestValid(k)) << k;
    // 18 -> 19, 20 (the bonus, back to 0), 1.
    EXPECT_EQ(StoryFlags[70], 1);
    EXPECT_EQ(EndLine(), 36);

    // The list shows the requests as they were: slot 1 wanted three of material 2.
    const std::string& first = ScriptLines[4].text;
    EXPECT_NE(first.find(Items[17][2].name), std::string::npos);
    EXPECT_EQ(first.substr(first.size() - 6), std::string(base::GlyphText<"３">()) + "997");
    const std::string& last = ScriptLines[7].text;
    // The glyph takes three bytes, so the last request ends with its count and carries no 997
    // after it, unlike the first.
    EXPECT_EQ(last.substr(last.size() - 3), base::GlyphText<"２">());   // slot 4 waits for the player
    EXPECT_NE(last.find(Items[17][5].name), std::string::npos);

    // The lines of the three requests met, then the bonus of entry 30, the close and the farewell.
    const std::vector<std::string> commands = Commands();
    // Each met request is a block of seven rows from "200:10:0:0" to "-2:0:0:0". The bare "65"
    // marks a rolled reward, which is checked by range below. The bonus sits after the second
    // block, because the second met request takes the counter from 19 to 20.
    const std::vector<std::string> want = {
        "5:0:0:0", "M2", "M2", "M2", "M2", "M2", "M2", "-2:0:0:0", "41:0:20:0",
        "200:10:0:0", "M2", "65", "M2", "65:1:18:19", "M2", "-2:0:0:0",
        "200:10:0:0", "M2", "65", "M2", "65:1:18:19", "M2", "-2:0:0:0", "M2", "65:1:13:30", "M2",
        "200:10:0:0", "M2", "65", "M2", "65:1:18:19", "M2", "-2:0:0:0",
        "-2:0:0:0", "M2",
    };
    // The sizes must agree before the loop, which indexes both lists by the same i.
    ASSERT_EQ(commands.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i] == "65") {
            // Element i describes script line i + 1. The reward is random, so entry and amount are
            // held to 27 to 29 and 1 to 2 instead of fixed values.
            const ScriptLineRecord& l = ScriptLines[i + 1];
            EXPECT_EQ(l.command, 65) << i + 1;
            EXPECT_EQ(l.a, 17) << i + 1;
            EXPECT_GE(l.b, 27) << i + 1;
            EXPECT_LE(l.b, 29) << i + 1;
            EXPECT_GE(l.c, 1) << i + 1;
            EXPECT_LE(l.c, 2) << i + 1;
        } else {
            EXPECT_EQ(commands[i], want[i]) << "line " << i + 1;
        }
    }
    // The bonus lines have the face on the right.
    EXPECT_EQ(ScriptLines[24].c, 2);
    EXPECT_EQ(ScriptLines[26].c, 2);
}

TEST_F(MitiAndShopTalk, TheListTypesEachRequestOnALineOfItsOwnAndWaitsAfterTheLast) {
    // Played through the dialogue frame with no key held: the introduction and the first three
    // requests hand over by themselves; the list stands in window 2, the introduction on its first
    // line and request k on line k, each from the window's left edge.
    LoadFixedTextures();
    StoryFlags[65] = 5;
    CurrentCharacter = 1;
    UnmetRequests();
    CampSceneMiti();
    ASSERT_EQ(ScriptLines[3].command, 2);   // 1 music, 2 greeting, 3 the introduction, 4..7 the list
    for (int n = 3; n <= 7; ++n) ASSERT_EQ(ScriptLines[static_cast<size_t>(n)].command, 2) << n;
    EventRunning = 1;
    ScriptPos = 2;
    ClearTextPlane(3, 0);
    ScriptStep();
    ASSERT_EQ(ScriptPos, 3);
    recorder().clear();
    for (int frame = 0; frame < 3000 && !(ScriptPos == 7 && ConfirmLatch == 1); ++frame) {
        RunFrames(1, [] { UpdateDialogue(); });
    }
    ASSERT_EQ(ScriptPos, 7);
    ASSERT_EQ(ConfirmLatch, 1);
    // Sixty more frames without a key show that the script really stays on the last request and
    // does not move on after a delay.
    RunFrames(60, [] { UpdateDialogue(); });
    EXPECT_EQ(ScriptPos, 7) << "the last request waits for the player";
    EXPECT_EQ(EventRunning, 1);

    // Glyphs are grouped by their y on the text plane, keeping the smallest x of each row. A
    // request that continued on the previous row or began further right would change the map.
    std::map<int, int> leftmostByRow;   // plane row -> leftmost glyph x
    for (const auto& d : recorder().draws()) {
        if (d.tag != 9 || d.target != PanelTargetD) continue;
        const int x = static_cast<int>(d.x);
        auto [it, added] = leftmostByRow.emplace(static_cast<int>(d.y), x);
        if (!added) it->second = std::min(it->second, x);
    }
    // Rows are 16 apart: the introduction is at 256 and request k at 256 + 16k, so request 4 is at
    // 320. Comparing whole maps also rejects any extra row.
    const std::map<int, int> want = {{256, 0}, {272, 0}, {288, 0}, {304, 0}, {320, 0}};
    EXPECT_EQ(leftmostByRow, want);
}

// All four requests are met in each case, so the counter rises by four. From 3 it passes 4, 5, 6
// and 7, with the bonus at 5; from 18 it returns to 0 at 20 and ends at 2. Values such as 30000 or
// -6 end like a start at 0, with 4 and no bonus.
TEST_F(MitiAndShopTalk, TheBonusFollowsEveryFifthRequestMet) {
    struct Case {
        int before;
        int bonusEntry;   // 0: none
        int after;
    } cases[] = {{3, 29, 7}, {8, 28, 12}, {13, 27, 17}, {18, 30, 2}, {0, 0, 4}, {30000, 0, 4}, {-6, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        StoryFlags[65] = 5;
        // Requests and owned items are set again for each case, because the previous scene call
        // took the items and rolled new requests.
        UnmetRequests();
        Owned(17, 2) = 3;
        Owned(13, 20) = 2;
        Owned(13, 19) = 1;
        Owned(17, 5) = 2;
        StoryFlags[70] = c.before;
        CampSceneMiti();
        EXPECT_EQ(StoryFlags[70], c.after);
        int bonuses = 0;
        int entry = 0;
        for (int n = 1; n < EndLine(); ++n) {
            const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(n)];
            // The ordinary rewards use categories 17 and 18, so a command 65 with category 13
            // identifies the bonus.
            if (l.command == 65 && l.a == 13) {
                ++bonuses;
                entry = l.b;
            }
        }
        EXPECT_EQ(bonuses, c.bonusEntry == 0 ? 0 : 1);
        EXPECT_EQ(entry, c.bonusEntry);
        // The 28 is four met requests of seven rows each. The first free line is therefore 40
        // without a bonus and 43 with its three extra rows.
        EXPECT_EQ(EndLine(), 2 + 5 + 2 + 28 + (c.bonusEntry == 0 ? 0 : 3) + 2 + 1);
    }
}

TEST_F(MitiAndShopTalk, RequestsFromAnEditedSaveAreRolledAnewBeforeTheyAreUsed) {
    // Flag 65 at 5 rules out the roll of a first meeting, so new requests can come only from the
    // check of the old ones. Slot 3 has a usable category and entry and fails by its count of 40
    // alone.
    StoryFlags[65] = 5;
    SetRequest(1, 99, 50, 0);
    SetRequest(2, 13, -4, 2);
    SetRequest(3, 17, 5, 40);
    SetRequest(4, 0, 0, 0);   // never rolled
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(IsItemRequestValid(k)) << k;
    CampSceneMiti();
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(IsItemRequestValid(k)) << k;
    // EndLine gives -1 when no row is free, so the lower bound also shows that the script still
    // ends inside the table.
    EXPECT_GT(EndLine(), 0);
    EXPECT_LE(EndLine(), 45);
}

TEST_F(MitiAndShopTalk, ASavedListIsCheckedOnLoadAndABadRequestRolledAnew) {
    SetRequest(1, 13, 19, 1);    // good: kept
    SetRequest(2, 25, 7, 2);     // no such category
    SetRequest(3, 17, 31, 2);    // entry past the table
    SetRequest(4, 0, 0, 0);      // not rolled yet: left for the first meeting
    TimeOfDay = 1;
    // The text is built while the slots hold the values above. They are zeroed before loading, so
    // what is checked afterwards comes from the text and not from leftovers.
    const std::string text = BuildGameStateText();
    for (int k = 1; k <= 4; ++k) SetRequest(k, 0, 0, 0);
    ApplyGameState(ParseGameState(text));
    EXPECT_EQ(ItemRequestCategory[1], 13);
    EXPECT_EQ(ItemRequestIndex[1], 19);
    EXPECT_EQ(ItemRequestCount[1], 1);
    // Slots 2 and 3 are rolled at random, so only their validity can be tested. The empty slot 4
    // stays zero on load, whereas the camp scene replaces such a slot.
    EXPECT_TRUE(IsItemRequestValid(2));
    EXPECT_TRUE(IsItemRequestValid(3));
    EXPECT_EQ(ItemRequestCategory[4], 0);
    EXPECT_EQ(ItemRequestCount[4], 0);
}

// ---- the shopkeeper's talk ----

TEST_F(MitiAndShopTalk, TheTalkFollowsTheStoryFlags) {
    // Flags 10 to 13 stand for quests 1 to 4: 0 is not started, 5 is reported, and values between
    // are started. Two started quests give as many topic lines as one. Flags 7 and 80 change the
    // topic even when the quest flags would select another.
    struct Case {
        const char* what;
        int f10, f11, f12, f13, f9, f7, f80;
        int leader;
        int topicLines;   // message lines 2..n
        int endLine;
    } cases[] = {
        {"no quest started, leader 1", 0, 0, 0, 0, 0, 0, 0, 1, 10, 21},
        {"no quest started, leader 3", 0, 0, 0, 0, 0, 0, 0, 3, 10, 20},
        {"quest 3 started", 5, 0, 1, 0, 0, 0, 0, 2, 3, 13},
        {"quests 1 and 4 started", 1, 0, 0, 1, 0, 0, 0, 2, 3, 13},
        {"two reported, two not started", 5, 5, 0, 0, 0, 0, 0, 2, 5, 15},
        {"all reported", 5, 5, 5, 5, 0, 0, 0, 2, 2, 12},
        {"all reported, forest step 5", 5, 5, 5, 5, 5, 0, 0, 2, 1, 11},
        {"final battle open", 5, 5, 5, 5, 5, 1, 0, 2, 3, 13},
        {"an ending seen", 1, 0, 0, 0, 0, 0, 1, 1, 2, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int flags[][2] = {{10, c.f10}, {11, c.f11}, {12, c.f12}, {13, c.f13}, {9, c.f9}, {7, c.f7}, {80, c.f80}};
        for (const auto& f : flags) StoryFlags[static_cast<size_t>(f[0])] = f[1];
        CurrentCharacter = c.leader;
        // Emptying the table first keeps rows of a longer earlier case from being counted by
        // EndLine.
        ScriptLines.fill(ScriptLineRecord{});
        ShopTalkScene();
        EXPECT_EQ(EndLine(), c.endLine);
        const int n = 1 + c.topicLines;
        for (int line = 1; line <= n + 1; ++line) {
            const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(line)];
            EXPECT_EQ(l.command, 1) << line;
            EXPECT_EQ(l.name, "pamF1") << line;
            EXPECT_EQ(l.a, 70) << line;
            EXPECT_EQ(l.b, 320) << line;
            EXPECT_EQ(l.c, 1) << line;
        }
        EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 2)].command, -1);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 3)].command, 41);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 3)].a, 30);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 4)].command, 211);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 5)].command, 1);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 6)].command, 1);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 7)].command, 212);
        EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 8)].command, 1);
        // Leader 1 gets one more row at the end, which is why the first case ends at 21 and the
        // second at 20 with the same ten topic lines.
        if (c.leader == 1) {
            EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 9)].command, 7);
            EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 9)].name, "tiakam1");
            EXPECT_EQ(ScriptLines[static_cast<size_t>(n + 9)].c, 0);
        }
    }
}

TEST_F(MitiAndShopTalk, EveryMessageTheTalkWritesIsAmongTheRowsItLists) {
    // The texts of the rows the talk lists for the shared checks, as the talk writes them.
    std::set<std::string> listed;
    for (const SceneRow& row : ShopTalkRows()) {
        EXPECT_EQ(row.command, 1);
        EXPECT_EQ(row.name, "pamF1");
        EXPECT_EQ(row.a, 70);
        EXPECT_EQ(row.b, 320);
        EXPECT_EQ(row.c, 1);
        const auto text = base::FindSceneText(row.textKey);
        ASSERT_TRUE(text.has_value()) << row.textKey;
        // The talk puts 998 in front of each message, so the stored texts need it too before they
        // can be compared.
        listed.insert("998" + *text);
    }
    // Every topic, with quests started, reported and not started.
    const int states[][7] = {{0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 0, 0},
                             {5, 0, 0, 4, 0, 0, 0}, {5, 5, 0, 0, 0, 0, 0}, {5, 5, 5, 5, 0, 0, 0}, {5, 5, 5, 5, 5, 0, 0},
                             {5, 5, 5, 5, 5, 1, 0}, {0, 0, 0, 0, 0, 0, 1}};
    // The seven values follow the order of the flags array, not the flag numbers. Remarks and
    // closing messages are checked along with the topics, since each row with command 1 must be
    // listed.
    for (const auto& st : states) {
        const int flags[] = {10, 11, 12, 13, 9, 7, 80};
        for (size_t k = 0; k < 7; ++k) StoryFlags[static_cast<size_t>(flags[k])] = st[k];
        ScriptLines.fill(ScriptLineRecord{});
        ShopTalkScene();
        for (int n = 1; n < EndLine(); ++n) {
            const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(n)];
            if (l.command == 1) {
                EXPECT_EQ(listed.count(l.text), 1u) << "line " << n << " of flags " << st[0] << st[1] << st[2] << st[3];
            }
        }
    }
}

TEST_F(MitiAndShopTalk, ATopicNotYetStartedRepeatsTheLastTwoLinesOfItsQuestTopic) {
    for (int f = 10; f <= 13; ++f) StoryFlags[static_cast<size_t>(f)] = 0;
    ShopTalkScene();
    const std::vector<ScriptLineRecord> none(ScriptLines.begin() + 3, ScriptLines.begin() + 11);
    for (int quest = 0; quest < 4; ++quest) {
        for (int f = 10; f <= 13; ++f) StoryFlags[static_cast<size_t>(f)] = 0;
        StoryFlags[static_cast<size_t>(10 + quest)] = 2;
        ShopTalkScene();
        EXPECT_EQ(ScriptLines[3].text, none[static_cast<size_t>(2 * quest)].text) << quest;
        EXPECT_EQ(ScriptLines[4].text, none[static_cast<size_t>(2 * quest + 1)].text) << quest;
    }
}

// Leaves only `named` entries of category 13 named (none owned) in the counted categories.
void OnlyNamedInCategoryThirteen(int named) {
    // An entry without a name is not counted, so blanking the names sets the size of the
    // collection exactly.
    for (int c : kCollectionCategories) {
        for (int e = 1; e <= 30; ++e) {
            ItemRecord& item = Items[static_cast<size_t>(c)][static_cast<size_t>(e)];
            item.owned = 0;
            item.shopStock = 0;
            item.name.clear();
        }
    }
    for (int e = 1; e <= named; ++e) Items[13][static_cast<size_t>(e)].name = "011";
}

TEST_F(MitiAndShopTalk, TheRemarkFollowsTheCollectionShareAtItsBounds) {
    // 100 named entries: owning n of them is a share of n.
    OnlyNamedInCategoryThirteen(0);
    for (int c : {12, 13, 14, 17}) {
        for (int e = 1; e <= 25; ++e) Items[static_cast<size_t>(c)][static_cast<size_t>(e)].name = "011";
    }
    // Gives one each of the first `count` entries across the four categories, then returns the
    // remark, three rows before the first free line. Leader 2 matters here: leader 1's extra row
    // would shift that position by one.
    auto remarkOwning = [&](int count, int wantPercent) {
        int given = 0;
        for (int c : {12, 13, 14, 17}) {
            for (int e = 1; e <= 25; ++e) Items[static_cast<size_t>(c)][static_cast<size_t>(e)].owned = given++ < count ? 1 : 0;
        }
        CurrentCharacter = 2;
        ShopTalkScene();
        CountItemCollection();
        EXPECT_EQ(CollectionPercent, wantPercent);
        return ScriptLines[static_cast<size_t>(EndLine() - 3)].text;
    };
    // The remark changes between 39 and 40 and between 99 and 100. The checks below add that 0
    // reads like 39 and 59 like 40.
    const std::string at39 = remarkOwning(39, 39), at40 = remarkOwning(40, 40);
    const std::string at99 = remarkOwning(99, 99), at100 = remarkOwning(100, 100);
    EXPECT_NE(at39, at40);
    EXPECT_NE(at99, at100);
    EXPECT_EQ(remarkOwning(0, 0), at39);
    EXPECT_EQ(remarkOwning(59, 59), at40);
}

TEST_F(MitiAndShopTalk, TheRemarkFollowsTheFirstCountAndThePageMayShowAnother) {
    // Ten entries listed for the first count, nine owned; the page leaves out the weapons'
    // one-glyph placeholder and counts nine of nine.
    OnlyNamedInCategoryThirteen(9);
    for (int e = 1; e <= 9; ++e) Items[13][static_cast<size_t>(e)].owned = 1;
    // This tenth named entry is not owned, so the first count is 9 of 10, or 90 percent, while the
    // page reaches 100.
    Items[9][29].name = *base::EncodeGlyphText("手");
    CurrentCharacter = 2;
    ShopTalkScene();
    EXPECT_EQ(CollectionPercent, 100);   // the page's own count
    // Dropping the first three characters removes the 998 prefix and leaves the plain scene text.
    const std::string shown = ScriptLines[static_cast<size_t>(EndLine() - 3)].text;
    EXPECT_EQ(shown.substr(3), base::SceneText<"shop.remark.most">());   // 90 %
}

TEST_F(MitiAndShopTalk, ACollectionWithNothingListedIsNoneCollected) {
    for (auto& category : Items) {
        for (auto& item : category) item.name.clear();
    }
    // A value other than 0 beforehand proves that the count writes 0 itself when there is nothing
    // to divide by.
    CollectionPercent = 55;
    CountItemCollection();
    EXPECT_EQ(CollectionPercent, 0);
    ShopTalkScene();
    EXPECT_EQ(CollectionPercent, 0);
    EXPECT_EQ(ScriptLines[static_cast<size_t>(EndLine() - 3)].text.substr(3), base::SceneText<"shop.remark.few">());
}

}  // namespace
