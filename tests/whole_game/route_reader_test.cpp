// The route reader: what a route line means, and that a bad line is named with its number
// instead of being skipped (a skipped step would make the run test less than it says).
#include <gtest/gtest.h>

#include "whole_game/route.h"
#include "whole_game/route_driver.h"

namespace {

using wholegame::ParseRoute;
using wholegame::Route;

// One text runs through the parser and the result is read field by field. The joined literals form
// a single string, so a route line ends only where a "\n" stands.
TEST(RouteReader, ReadsCheckpointsWithTheirBudgetsStepsAndConditions) {
    Route route;
    std::string error;
    ASSERT_TRUE(ParseRoute("# a comment\n"
                           "checkpoint 1 title and prologue\n"
                           "budget 500\n"
                           "title new   # the new game row\n"
                           "answer until flag4=1 screen=0,0\n"
                           "\n"
                           "checkpoint 3 on\n"
                           "go 10,8 avoid 4,5 5,5\n"
                           "tap DOWN+Z 3\n"
                           "hold 90 7\n"
                           "walk fight all\n"
                           "wait frames 12 until event=0\n"
                           "expect item15.1=+1 money=-40 chain=a,b same-as=1 instant=1\n",
                           route, error))
        << error;
    // ASSERT, not EXPECT: the lines below index into the list, and with fewer checkpoints they
    // would read past its end.
    ASSERT_EQ(route.checkpoints.size(), 2u);
    const auto& first = route.checkpoints[0];
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.label, "title and prologue");
    // A budget belongs to the checkpoint and is no step, so title and answer alone make up the two
    // steps counted below.
    EXPECT_EQ(first.budget, 500);
    ASSERT_EQ(first.steps.size(), 2u);
    EXPECT_EQ(first.steps[0].verb, "title");
    EXPECT_EQ(first.steps[0].line, 4);
    EXPECT_EQ(first.steps[1].until.at("flag4"), "1");
    // Condition values stay text, and the comma does not split them: "0,0" is one value.
    EXPECT_EQ(first.steps[1].until.at("screen"), "0,0");
    const auto& second = route.checkpoints[1];
    // 0 stands for a checkpoint that names no budget; the driver's options hold a default for that
    // case. A written "budget 0" is refused, as the next test checks, so the two cannot be
    // confused.
    EXPECT_EQ(second.budget, 0);
    ASSERT_EQ(second.steps.size(), 6u);
    EXPECT_EQ(second.steps[0].words, (std::vector<std::string>{"10,8", "avoid", "4,5", "5,5"}));
    // Keys are Windows virtual-key codes: DOWN is 40 and Z is 90, joined by the plus sign in the
    // order written.
    EXPECT_EQ(second.steps[1].keys, (std::vector<int>{40, 90}));
    EXPECT_EQ(second.steps[1].count, 3);
    // A key may also be given as its bare code: 90 here is the same key as Z above.
    EXPECT_EQ(second.steps[2].keys, (std::vector<int>{90}));
    // The same field holds presses for tap, but frames for hold and wait.
    EXPECT_EQ(second.steps[2].count, 7);
    EXPECT_EQ(second.steps[3].words, (std::vector<std::string>{"fight", "all"}));
    EXPECT_EQ(second.steps[4].count, 12);
    EXPECT_EQ(second.steps[4].until.at("event"), "0");
    // The conditions of expect land in the same map as those after until. There are five, since
    // the comma in chain=a,b starts no new one.
    EXPECT_EQ(second.steps[5].until.size(), 5u);
}

TEST(RouteReader, NamesTheLineOfEveryBadStep) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"", "no checkpoint"},
        {"title new\n", "line 1: 'title' before the first checkpoint"},
        {"checkpoint 2\ncheckpoint 1\n", "line 2: checkpoint 1 does not follow 2"},
        {"checkpoint x\n", "line 1: checkpoint needs a number"},
        {"checkpoint 1\nbudget 0\n", "line 2: budget"},
        {"checkpoint 1\nfly home\n", "line 2: unknown step 'fly'"},
        {"checkpoint 1\ntitle quit\n", "line 2: title new|second|continue|load"},
        {"checkpoint 1\n\nanswer when flag4=1\n", "line 3: expected 'until'"},
        {"checkpoint 1\nanswer until\n", "line 2: 'until' without conditions"},
        {"checkpoint 1\nexpect flag4\n", "line 2: 'flag4' is not a condition"},
        {"checkpoint 1\nexpect flag201=1\n", "line 2: unknown condition 'flag201'"},
        {"checkpoint 1\nexpect colour=red\n", "line 2: unknown condition 'colour'"},
        {"checkpoint 1\nexpect item21.0=1\n", "line 2: unknown condition 'item21.0'"},
        {"checkpoint 1\nbump 4\n", "line 2: bump <slot 5..10>"},
        {"checkpoint 1\ngo 22,1\n", "line 2: go <x>,<y>"},
        {"checkpoint 1\ngo 3\n", "line 2: go <x>,<y>"},
        {"checkpoint 1\ngo 3,1 5,5\n", "line 2: go <x>,<y> [avoid"},
        {"checkpoint 1\ngo 3,1 avoid\n", "line 2: go <x>,<y> [avoid"},
        {"checkpoint 1\ngo 3,1 avoid 5,5 5\n", "line 2: go <x>,<y> [avoid"},
        {"checkpoint 1\nleave north\n", "line 2: leave left|right|up|down"},
        {"checkpoint 1\ntap JUMP\n", "line 2: unknown key in 'JUMP'"},
        {"checkpoint 1\ntap Z 0\n", "line 2: tap count must be positive"},
        {"checkpoint 1\nhold Z\n", "line 2: hold <keys> <frames>"},
        {"checkpoint 1\nwait\n", "line 2: wait needs frames or until"},
        {"checkpoint 1\nfight hard\n", "line 2: fight takes no words"},
        {"checkpoint 1\nwalk fast\n", "line 2: walk run|guard|fight"},
        {"checkpoint 1\nwalk guard all\n", "line 2: walk run|guard|fight [all]"},
        {"checkpoint 1\nwalk fight everything\n", "line 2: walk run|guard|fight [all]"},
        {"checkpoint 1\noptions\n", "line 2: options without settings"},
        {"checkpoint 1\noptions level=3\n", "line 2: options sets difficulty and instant only, not level"},
        {"checkpoint 1\noptions instant\n", "line 2: 'instant' is not a condition"},
        {"checkpoint 1\nwalk fight all now\n", "line 2: walk run|guard|fight [all]"},
        {"checkpoint 1\npress ESC\n", "line 2: press <keys> until <conditions>"},
        {"checkpoint 1\npress ESC until mood=1\n", "line 2: unknown condition 'mood'"},
        {"checkpoint 1\nmash 100\n", "line 2: mash <frames> <seed>"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the case before cannot satisfy the search
        // below.
        Route route;
        std::string error;
        EXPECT_FALSE(ParseRoute(c.text, route, error)) << c.text;
        // A fragment is enough: the usage cases give just the start of the message, so its tail
        // may be reworded freely.
        EXPECT_NE(error.find(c.says), std::string::npos) << "route:\n" << c.text << "\nerror: " << error;
    }
}

TEST(RouteLog, ALineHoldsWhatTheRunComparesAndSameStateIgnoresOnlyTheFrame) {
    wholegame::LogLine a;
    a.checkpoint = 4;
    a.frame = 1234;
    a.area = "キャンプ";
    a.screenX = 2;
    a.screenY = 3;
    // Indexes 0 to 8 hold story flags 1 to 9, then come 52 and 80: here flag 1 is 1, flag 2 is 2
    // and flag 4 is 1.
    a.flags = {1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    a.level = 3;
    a.money = 1250;
    // The exact text matters because the stored log is compared line by line and read back by
    // splitting at spaces; a changed word or order would no longer match the stored lines.
    EXPECT_EQ(a.Text(), "checkpoint 4 frame 1234 area キャンプ screen 2,3 flags 1,2,0,1,0,0,0,0,0,0,0 level 3 money 1250");
    wholegame::LogLine b = a;
    // The new frame has one digit more, so the texts differ in length before " area"; SameState
    // searches for that word instead of cutting at a fixed position.
    b.frame = 99999;
    EXPECT_TRUE(a.SameState(b));
    b.money = 1249;
    EXPECT_FALSE(a.SameState(b));
    // Copied afresh, so that the flag alone makes the difference and not the money changed above.
    b = a;
    b.flags[9] = 1;   // story flag 52
    EXPECT_FALSE(a.SameState(b));
}

}  // namespace
