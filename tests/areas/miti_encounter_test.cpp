// The meeting with ミティ: which lines each meeting writes, by the count of earlier meetings, the
// area and the leader; the count in flag 65; the texts fitting their windows.
#include "areas/miti_encounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/scene_text.h"
#include "base/utf8.h"
#include "field/screens.h"
#include "party/character_setup.h"
#include "script/event_script.h"
#include "shell/reset.h"

using namespace game;

namespace {

class MitiEncounter : public ::testing::Test {
protected:
    void SetUp() override { ResetAllGameState(); }

    // Writes the scene for `n` earlier meetings in `area` with `leader` and returns the lines up
    // to the end mark, compact: "M1 face", "M2 face", "C1", "C2", or "<command> a c name".
    std::vector<std::string> Write(const char* area, int leader, int n) {
        // Lines an earlier scene left must not show through.
        for (int line = 1; line <= 40; ++line) ScriptSetLine(line, 7, 4, "old", 11, 12, "001");
        AreaName = area;
        CurrentCharacter = leader;
        StoryFlags[kFlagMitiMeetings] = n;
        end_ = MitiEncounterScene();
        std::vector<std::string> out;
        for (int line = 1; line <= end_; ++line) {
            const ScriptLineRecord& l = ScriptLines[static_cast<size_t>(line)];
            switch (l.command) {
                case 0: out.push_back("end"); break;
                case 1:
                case 2: out.push_back("M" + std::to_string(l.command) + " " + l.name); break;
                case -1: out.push_back("C1"); break;
                case -2: out.push_back("C2"); break;
                default: {
                    std::string s = std::to_string(l.command) + " " + std::to_string(l.a) + " " + std::to_string(l.c);
                    if (!l.name.empty()) s += " " + l.name;
                    out.push_back(s);
                }
            }
        }
        return out;
    }
    int end_ = 0;
};

constexpr const char* kCoast = "海岸";
constexpr const char* kWasteland = "荒地";

TEST_F(MitiEncounter, LineCountsByMeetingAreaAndLeader) {
    struct Case { const char* area; int leader; int n; int endLine; } cases[] = {
        {kCoast, 1, 0, 19},       // greeting, answer, five lines of hers, TIAL in the dark, parting
        {kCoast, 8, 0, 16},       // LAST: the greeting only, no answer, no parting
        {kWasteland, 1, 0, 17},   // the first meeting away from the sea lacks the two sea lines
        {"坑道", 5, 0, 16},
        {kCoast, 3, 1, 13},
        {kWasteland, 3, 1, 10},
        {"風の砦", 6, 2, 10},
        {kCoast, 2, 2, 13},
        {kCoast, 4, 3, 14},
        {kWasteland, 4, 3, 12},
        {kWasteland, 4, 40, 12},  // any count above 3 plays the fourth talk
        {kWasteland, 0, 0, 13},   // a leader id outside 1..8 gets neither greeting nor parting
        {kWasteland, 2, -3, 9},   // a count damaged below 0: only the leave-taking
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.area) + " leader " + std::to_string(c.leader) + " n " + std::to_string(c.n));
        const auto lines = Write(c.area, c.leader, c.n);
        EXPECT_EQ(end_, c.endLine);
        EXPECT_EQ(lines.back(), "end");
        EXPECT_EQ(ScriptLines[static_cast<size_t>(c.endLine)].command, 0);
        EXPECT_EQ(lines.front(), "5 0 0 ALICE");
    }
}

TEST_F(MitiEncounter, FirstMeetingOnTheCoastWithTial) {
    const std::vector<std::string> expected = {
        "5 0 0 ALICE", "M1 mitF1", "M2 tiaF4",                         // greeting and answer
        "M1 mitF1",    "M1 mitF1", "M1 mitF1", "M1 mitF1", "M1 mitF1",  // about, about, sea, sea, goodbye
        "C1",          "C2",       "13 0 0",   "M2 tiaF4", "C2",        // dark, TIAL's word
        "41 60 0",     "220 0 5",  "12 0 0",   "41 30 0",               // she leaves in the dark
        "M2 tiaF4",    "end",
    };
    EXPECT_EQ(Write(kCoast, 1, 0), expected);
    // Her lines stand in window 1 at (50, 40), face left; the leader's in window 2 at (70, 320), face right.
    EXPECT_EQ(ScriptLines[2].a, 50);
    EXPECT_EQ(ScriptLines[2].b, 40);
    EXPECT_EQ(ScriptLines[2].c, 1);
    EXPECT_EQ(ScriptLines[3].a, 70);
    EXPECT_EQ(ScriptLines[3].b, 320);
    EXPECT_EQ(ScriptLines[3].c, 2);
    EXPECT_EQ(StoryFlags[kFlagMitiMeetings], 1);
}

TEST_F(MitiEncounter, EachLeaderHasItsOwnFacesAndWords) {
    struct Case { int leader; const char* answer; const char* parting; } cases[] = {
        {1, "tiaF4", "tiaF4"}, {2, "morF2", "morF2"}, {3, "croF2", "croF2"}, {4, "livF4", "livF3"},
        {5, "rilF1", "rilF1"}, {6, "resF2", "resF2"}, {7, "oliF2", "oliF2"},
    };
    std::vector<std::string> partingTexts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        const auto lines = Write(kWasteland, c.leader, 0);
        EXPECT_EQ(lines[2], std::string("M2 ") + c.answer);
        EXPECT_EQ(lines[end_ - 2], std::string("M2 ") + c.parting);
        partingTexts.push_back(ScriptLines[static_cast<size_t>(end_ - 1)].text);
    }
    // Leaders 2, 4 and 6 share a greeting, 3, 5 and 8 another; 1 and 7 have their own.
    auto greeting = [&](int leader) {
        Write(kWasteland, leader, 0);
        return ScriptLines[2].text;
    };
    EXPECT_EQ(greeting(2), greeting(4));
    EXPECT_EQ(greeting(4), greeting(6));
    EXPECT_EQ(greeting(3), greeting(5));
    EXPECT_EQ(greeting(5), greeting(8));
    EXPECT_NE(greeting(1), greeting(2));
    EXPECT_NE(greeting(7), greeting(2));
    EXPECT_NE(greeting(3), greeting(2));
    for (size_t i = 1; i < partingTexts.size(); ++i) EXPECT_NE(partingTexts[i], partingTexts[0]);
}

TEST_F(MitiEncounter, TheSeaLinesOnlyOnTheCoastAndTheGoodbyeIsOneText) {
    Write(kCoast, 2, 1);
    const std::string again = ScriptLines[2].text;
    const std::string sea1 = ScriptLines[3].text, sea2 = ScriptLines[4].text, goodbye = ScriptLines[5].text;
    EXPECT_NE(sea1, sea2);
    Write(kWasteland, 2, 1);
    EXPECT_EQ(ScriptLines[2].text, again);
    EXPECT_EQ(ScriptLines[3].command, -1);   // straight to the leave-taking
    Write(kWasteland, 2, 3);
    EXPECT_EQ(ScriptLines[4].text, goodbye);
    Write(kCoast, 2, 0);
    EXPECT_EQ(ScriptLines[6].text, sea1);
    EXPECT_EQ(ScriptLines[8].text, goodbye);
    // Every message opens on a clean window part and carries glyph codes of its own text.
    EXPECT_EQ(again.substr(0, 3), "998");
    EXPECT_GT(again.size(), 3u);
}

TEST_F(MitiEncounter, EveryMeetingIsCountedAndTheCountStopsAtTheLimit) {
    struct Case { int before, after; } cases[] = {{0, 1}, {3, 4}, {4, 5}, {32766, 32767}, {32767, 32767}, {-3, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Write(kCoast, 1, c.before);
        EXPECT_EQ(StoryFlags[kFlagMitiMeetings], c.after);
    }
    // The scene tests no once-per-area flag: a caller that did not test its own would replay it.
    StoryFlags[kFlagMitiMetCoast] = 1;
    Write(kCoast, 1, 1);
    EXPECT_EQ(end_, 13);
    EXPECT_EQ(StoryFlags[kFlagMitiMetCoast], 1);
}

TEST_F(MitiEncounter, EveryTextFitsItsWindow) {
    int checked = 0;
    for (const auto& entry : base::AllSceneTexts()) {
        const std::string key(entry.key);
        if (key.rfind("miti.", 0) != 0) continue;
        SCOPED_TRACE(key);
        // Her window (face left) has 28 columns, the leaders' (face right) 27; six lines each.
        const bool hers = key.rfind("miti.greet", 0) == 0 || key.rfind("miti.about", 0) == 0 ||
                          key.rfind("miti.again", 0) == 0 || key.rfind("miti.sea", 0) == 0 || key == "miti.goodbye";
        const int columns = hers ? 28 : 27;
        std::string text(entry.text);
        int lines = 1;
        size_t start = 0;
        for (size_t at = text.find('\n'); ; at = text.find('\n', start)) {
            const std::string line = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
            EXPECT_LE(base::Utf8Length(line), columns) << line;
            if (at == std::string::npos) break;
            start = at + 1;
            ++lines;
        }
        EXPECT_LE(lines, 6);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
