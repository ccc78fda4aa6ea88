// Technique files read into an actor: the keyword table, operand order, attack definitions and
// their names, the load-time random rules, the second track, and files that are missing, too
// long or broken.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "base/random.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat_fixture.h"
#include "field/screens.h"
#include "monsters/behaviour_frame.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "support/plain_user.h"

namespace {

using namespace game;

class TechniqueLoading : public combattest::CombatTest {};

const char* kCut =
    "HY,0,0,64,64,-32,-64,3,0,0\r\n"
    "WAV,\"swing1\"\r\n"
    "DAM,-10,60,-20,20,-90,0,6,12,0,2,1,1.5,3,4.5,-2,\"cut\"\r\n"
    "HY,64,0,64,64,-32,-64,2,0,0\r\n"
    "END\r\n";

TEST_F(TechniqueLoading, AMonsterAttackBecomesStepsAndANamedDefinition) {
    WriteTechnique("zgobwaz1", kCut);
    LoadCounter = 41;
    Actors[5].frame = 9;
    Actors[5].frameTicks = 4;
    ActorMoveMode[5] = 2;
    EXPECT_TRUE(LoadActorTechnique(5, "zgobwaz1"));

    const auto& f = ActionFrames[5];
    const int opcodes[] = {kOpHY, kOpWAV, kOpDAM, kOpHY, kOpEND, kOpEmpty};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(f[s].opcode, opcodes[s - 1]) << s;
    // HY reads the cell position first, then its size, anchor, duration, lift and value.
    EXPECT_EQ(f[1].operand3, 0);
    EXPECT_EQ(f[1].operand4, 0);
    EXPECT_EQ(f[1].operand1, 64);
    EXPECT_EQ(f[1].operand2, 64);
    EXPECT_EQ(f[1].operand5, -32);
    EXPECT_EQ(f[1].operand6, -64);
    EXPECT_EQ(f[1].duration, 3);
    EXPECT_EQ(f[4].operand3, 64);
    EXPECT_EQ(f[4].duration, 2);
    EXPECT_EQ(f[2].text1, "swing1");
    // The definition, in reading order.
    EXPECT_EQ(AttackBoxX1[5][1], -10);
    EXPECT_EQ(AttackBoxX2[5][1], 60);
    EXPECT_EQ(AttackBoxY1[5][1], -20);
    EXPECT_EQ(AttackBoxY2[5][1], 20);
    EXPECT_EQ(AttackBoxZ1[5][1], -90);
    EXPECT_EQ(AttackBoxZ2[5][1], 0);
    EXPECT_EQ(AttackDuration[5][1], 6);
    EXPECT_EQ(AttackStun[5][1], 12);
    EXPECT_EQ(AttackIsMagic[5][1], 0);
    EXPECT_EQ(AttackElement[5][1], 2);
    EXPECT_EQ(AttackGuardable[5][1], 1);
    EXPECT_FLOAT_EQ(AttackFactor[5][1], 1.5f);
    EXPECT_EQ(AttackHitSound[5][1], 3);
    EXPECT_DOUBLE_EQ(AttackKnockX[5][1], 4.5);
    EXPECT_DOUBLE_EQ(AttackKnockY[5][1], -2.0);
    EXPECT_EQ(AttackName[5][1], "cut 5 42");
    EXPECT_EQ(LoadCounter, 42);
    EXPECT_EQ(AttackIndex[5], 0);
    EXPECT_EQ(Actors[5].frame, 1);
    EXPECT_EQ(Actors[5].frameTicks, 0);
    EXPECT_EQ(ActorMoveMode[5], 0);

    // A second load names the same attack anew, so it can hit a target again.
    LoadActorTechnique(5, "zgobwaz1");
    EXPECT_EQ(AttackName[5][1], "cut 5 43");
}

TEST_F(TechniqueLoading, TheCompanionStunsLongerAndTheCounterWrapsAtAHundred) {
    WriteTechnique("zinuwaz1", "HY,0,0,64,64,-32,-64,3,0,0\nDAM,0,1,0,1,0,1,5,15,0,0,1,1,0,0,0,\"bite\"\nEND\n");
    LoadCounter = 98;
    LoadActorTechnique(4, "zinuwaz1");
    EXPECT_EQ(AttackStun[4][1], 21);   // 15 x 1.4
    EXPECT_EQ(AttackName[4][1], "bite 4 99");
    LoadActorTechnique(4, "zinuwaz1");
    EXPECT_EQ(LoadCounter, 0);
    EXPECT_EQ(AttackName[4][1], "bite 4 0");
}

TEST_F(TechniqueLoading, KeywordsThatTakeNoStep) {
    // REN takes a step for the party only; ITM never in a loaded file; a misspelt keyword and its
    // operands are skipped; WY fills the track; END does not stop the reading.
    const std::string text =
        "HY,0,0,64,64,-32,-64,3,0,0\nREN\nITM\nHYY,1,2,3\nWY,7,1,-4,6,0.25,5\nWY,0,0,2,0,0,3\nEND\n"
        "WAV,\"late\"\n";
    WriteTechnique("test1", text);
    LoadActorTechnique(1, "test1");
    EXPECT_EQ(ActionFrames[1][2].opcode, kOpREN);
    EXPECT_EQ(ActionFrames[1][3].opcode, kOpEND);
    EXPECT_EQ(ActionFrames[1][4].opcode, kOpWAV);
    EXPECT_EQ(PlayerPose, 1);
    LoadActorTechnique(7, "test1");
    EXPECT_EQ(ActionFrames[7][2].opcode, kOpEND);
    EXPECT_EQ(ActionFrames[7][3].opcode, kOpWAV);
    EXPECT_EQ(ActionFrames[7][3].text1, "late");
    const SecondaryStepRecord& r = SecondarySteps[7][1];
    EXPECT_EQ(r.tag, 7);
    EXPECT_EQ(r.drawFlag, 1);
    EXPECT_EQ(r.offsetX, -4);
    EXPECT_EQ(r.offsetY, 6);
    EXPECT_DOUBLE_EQ(r.drawParam, 0.25);
    EXPECT_EQ(r.duration, 5);
    EXPECT_EQ(SecondarySteps[7][2].offsetX, 2);
    EXPECT_EQ(SecondarySteps[7][3].duration, 0);
    EXPECT_EQ(SecondaryStepPos[7], 1);
}

TEST_F(TechniqueLoading, RandomRulesAtLoadTime) {
    // Draws in file order: HY 999 -> 50 + draw(100); HY 998 -> draw(80); VOI picks draw(3) + 1;
    // MOVC 998 then 999 (operand3), 999 (operand4); MOVB operand4 999, then operand3 999;
    // MOVA both; UMA draw(2).
    WriteTechnique("rand1",
                   "HY,0,0,8,8,0,0,999,0,0\nHY,0,0,8,8,0,0,998,0,0\nVOI,\"v1\",\"v2\",\"v3\"\n"
                   "MOVC,4,998,999,1\nMOVB,5,999,999,2\nMOVA,6,999,999\nUMA\nMOVC,4,-999,0,0\n");
    base::ScriptRandom({0.5f, 0.25f, 0.5f, 0.9f, 0.1f, 0.5f, 0.5f, 0.2f, 0.4f, 0.6f, 0.7f});
    LoadActorTechnique(6, "rand1");
    const auto& f = ActionFrames[6];
    EXPECT_EQ(f[1].duration, 100);    // 50 + 50
    EXPECT_EQ(f[2].duration, 20);     // 0.25 x 80
    EXPECT_EQ(f[3].text1, "v2");      // draw(3) = 1: the second name
    EXPECT_EQ(f[4].operand3, 120);    // 998 -> 0.9 x 300 - 150 = 120, never 999 after
    EXPECT_EQ(f[4].operand4, -40);    // 0.1 x 100 - 50
    EXPECT_EQ(f[4].duration, 4);
    EXPECT_EQ(f[4].operand2, 1);
    EXPECT_EQ(f[5].operand4, 0);      // 0.5 x 100 - 50
    EXPECT_EQ(f[5].operand3, 150);    // 0.5 x 300
    EXPECT_EQ(f[6].operand3, -150);   // 0.2 x 500 - 250
    EXPECT_EQ(f[6].operand4, -30);    // 0.4 x 300 - 150
    EXPECT_EQ(f[7].opcode, kOpUMA2);  // draw(2) = 1
    EXPECT_EQ(f[8].operand3, -60);    // -999 -> 0.7 x 200 - 200
    EXPECT_EQ(base::RandomDrawCount(), 11);
}

TEST_F(TechniqueLoading, TheLeaderStandingDeepInWaterHalvesEveryLift) {
    WriteTechnique("lift", "HY,0,0,8,8,0,0,3,3,0\nHY,0,0,8,8,0,0,3,5,0\nHY,0,0,8,8,0,0,3,-5,0\n");
    CurrentScreenX = 2;
    CurrentScreenY = 3;
    Screens[2][3].deepLine = 30;   // the water line lies at height -30
    FloorHeight[1] = 0;
    ActorZ[1] = 0;                 // 0 - 20 > -30: more than 20 below the line
    LoadActorTechnique(1, "lift");
    EXPECT_EQ(LowPositionFlag, 1);
    EXPECT_EQ(ActionFrames[1][1].operand7, 2);
    EXPECT_EQ(ActionFrames[1][2].operand7, 2);
    EXPECT_EQ(ActionFrames[1][3].operand7, -2);
    // Another actor's load leaves the flag at 0 and the lifts as they are.
    LoadActorTechnique(6, "lift");
    EXPECT_EQ(LowPositionFlag, 0);
    EXPECT_EQ(ActionFrames[6][2].operand7, 5);
    // Standing only 20 below the line is not low.
    ActorZ[1] = -10;
    LoadActorTechnique(1, "lift");
    EXPECT_EQ(LowPositionFlag, 0);
}

TEST_F(TechniqueLoading, AShorterTechniqueLeavesTheStepsAbove200) {
    for (int s = 1; s <= 400; ++s) ActionFrames[8][s] = ActionFrameRecord{.opcode = kOpWAV, .duration = 4, .text1 = "old", .text2 = {}, .text3 = {}};
    WriteTechnique("short", "HY,0,0,8,8,0,0,3,0,0\nEND\n");
    LoadActorTechnique(8, "short");
    EXPECT_EQ(ActionFrames[8][2].opcode, kOpEND);
    EXPECT_EQ(ActionFrames[8][3].opcode, kOpEmpty);
    EXPECT_EQ(ActionFrames[8][3].text1, "old");   // only opcode and duration are cleared
    EXPECT_EQ(ActionFrames[8][200].opcode, kOpEmpty);
    EXPECT_EQ(ActionFrames[8][201].opcode, kOpWAV);
}

TEST_F(TechniqueLoading, AMissingOrRefusedNameKeepsTheRunningTechnique) {
    WriteTechnique("stand", "HY,0,0,8,8,0,0,3,0,0\nRET,0,0\n");
    LoadActorTechnique(6, "stand");
    Actors[6].frame = 2;
    const int counter = LoadCounter;
    for (const char* name : {"nosuchfile", "..\\stand", "a/b", "stand.qln", "", "st and"}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadActorTechnique(6, name)) << name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("error:"), std::string::npos) << name;
        EXPECT_EQ(ActionFrames[6][1].opcode, kOpHY) << name;
        EXPECT_EQ(ActionFrames[6][2].opcode, kOpRET) << name;
        EXPECT_EQ(Actors[6].frame, 2) << name;
        EXPECT_EQ(AttackIndex[6], 0) << name;
    }
    EXPECT_EQ(LoadCounter, counter + 6);
    // Reported once per file for the run.
    testing::internal::CaptureStderr();
    LoadActorTechnique(6, "nosuchfile");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THROW(LoadActorTechnique(11, "stand"), base::GameError);
    EXPECT_THROW(LoadActorTechnique(-1, "stand"), base::GameError);
}

// A technique file that cannot be opened is named with the system's reason, in the words the
// other data files are named with; neither loader changes anything (the actor goes on with its
// technique, the cache section keeps its steps).
TEST_F(TechniqueLoading, AFileThatCannotBeOpenedIsNamedWithWhyAndChangesNothing) {
    namespace fs = std::filesystem;
    const std::string stk = programFolder() + "/data/stk/";
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        bool asPlainUser;
        const char* why;
    } cases[] = {
        {"gone", [](const std::string&) {}, false, "No such file or directory"},
        {"folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }, false,
         "a folder stands in place of the file"},
        {"deadlink", [](const std::string& p) { fs::create_symlink(p + "-gone", p); }, false, "a link that leads nowhere"},
        {"locked",
         [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << "HY,0,0,8,8,0,0,3,0,0\nEND\n";
             fs::permissions(p, fs::perms::none);
         },
         true, "Permission denied"},
    };
    WriteTechnique("stand", "HY,0,0,8,8,0,0,3,0,0\nRET,0,0\n");
    WriteTechnique("zgobkam1", "HY,0,0,64,64,-32,-64,8,0,0\nWAV,\"a\"\nRET,0,0\n");
    int unheld = 0;   // cases that need permissions that do not hold here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadActorTechnique(6, "stand");
        Actors[6].frame = 2;
        int row = 1, kind = kCacheStances, subRow = 0;
        LoadTechniqueCache(row, "zgobkam1", kind, subRow);
        const std::string actorFile = std::string(c.name) + "a", cacheFile = std::string(c.name) + "c";
        c.make(stk + actorFile + ".qln");
        c.make(stk + cacheFile + ".qln");
        std::optional<testsupport::AsPlainUser> user;
        // The superuser reads a file the player may not; a plain user, where there is one, may not.
        if (c.asPlainUser && !user.emplace(programFolder()).works() && ::access((stk + actorFile + ".qln").c_str(), R_OK) == 0) {
            ++unheld;
            continue;
        }
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadActorTechnique(6, actorFile));
        LoadTechniqueCache(row, cacheFile, kind, subRow);
        const std::string err = testing::internal::GetCapturedStderr();
        user.reset();
        EXPECT_EQ(err, "error: data\\stk\\" + actorFile + ".qln: cannot read the technique file: " + c.why + "\n" +
                           "error: data\\stk\\" + cacheFile + ".qln: cannot read the technique file: " + c.why + "\n");
        EXPECT_EQ(ActionFrames[6][1].opcode, kOpHY);
        EXPECT_EQ(ActionFrames[6][2].opcode, kOpRET);
        EXPECT_EQ(Actors[6].frame, 2);
        EXPECT_EQ(CachedStanceFrames[1][2].opcode, kOpWAV);
        EXPECT_EQ(CachedStanceFrames[1][3].opcode, kOpRET);
    }
    if (unheld > 0) GTEST_SKIP() << "file permissions do not hold for this test's user: " << unheld << " case not tried";
}

// A monster whose attack file stands but cannot be read is not started on it: it stays in its
// state on its stance instead of running the stance's loop as an attack that never ends.
TEST_F(TechniqueLoading, AMonsterWhoseAttackFileCannotBeReadStaysInItsStance) {
    WriteTechnique("zlokwaz1", "HY,0,0,8,8,0,0,3,0,0\nEND\n");
    const std::string path = programFolder() + "/data/stk/zlokwaz1.qln";
    std::filesystem::permissions(path, std::filesystem::perms::none);
    WriteTechnique("stand", "HY,0,0,8,8,0,0,3,0,0\nRET,0,0\n");
    LoadActorTechnique(5, "stand");
    Actors[5].code = "zlok";
    Actors[5].state = 1;
    testsupport::AsPlainUser user(programFolder());
    if (!user.works() && ::access(path.c_str(), R_OK) == 0) GTEST_SKIP() << "file permissions do not hold for this test's user";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartTechnique(5, "waz1"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("zlokwaz1.qln: cannot read the technique file: Permission denied"),
              std::string::npos);
    EXPECT_EQ(Actors[5].state, 1);
    EXPECT_EQ(ActionFrames[5][2].opcode, kOpRET);
}

TEST_F(TechniqueLoading, ABrokenFileEndsWithAnEndStepAndNamesItsLine) {
    struct Case {
        const char* text;
        int endStep;     // where the closing END lands
        int lastDam;     // definitions stored
        const char* line;
    } cases[] = {
        // An operand that is no number, on line 3.
        {"HY,0,0,8,8,0,0,3,0,0\nWAV,\"a\"\nHY,0,0,x,8,0,0,3,0,0\nEND\n", 3, 0, "line 3"},
        // The file ends inside DAM's operands.
        {"HY,0,0,8,8,0,0,3,0,0\nDAM,1,2,3\n", 2, 0, "line 2"},
        // Nothing readable before the first step: a one-frame empty cell, then END.
        {"HY,zz\n", 2, 0, "line 1"},
    };
    for (const Case& c : cases) {
        ResetTechniqueFilesState();
        WriteTechnique("broken", c.text);
        testing::internal::CaptureStderr();
        // What was read before the fault still plays, so the load counts as done.
        EXPECT_TRUE(LoadActorTechnique(9, "broken"));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("data\\stk\\broken.qln"), std::string::npos) << c.text;
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
        EXPECT_EQ(ActionFrames[9][c.endStep].opcode, kOpEND) << c.text;
        EXPECT_EQ(ActionFrames[9][1].opcode, kOpHY) << c.text;
        EXPECT_EQ(AttackIndex[9], 0);
    }
}

// A file with nothing to do (empty, or without a keyword that makes a step) is refused and named
// with its file and why; the actor ends the motion at once, as with a file broken before its first
// step, so it goes back to its stance instead of standing on an empty step for ever.
TEST_F(TechniqueLoading, AnEmptyOrSteplessFileIsRefusedNamedAndEndsAtOnce) {
    struct Case {
        const char* name;
        const char* text;
        const char* why;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"blanks", "  \r\n\r\n\t\n", "the file is empty"},
        {"trackonly", "WY,7,1,-4,6,0.25,5\nWY,0,0,2,0,0,3\n", "no step keyword"},
        {"unknown", "HYY,1,2,3\nhy,0,0\nEnd\n", "no step keyword"},   // keywords are matched with their case
        {"itemonly", "ITM\nWY,1,0,0,0,0,4\n", "no step keyword"},   // ITM takes a step in the caches only
        {"renonly", "REN\nWY,7,1,-4,6,0.25,5\nREN\n", "no step keyword"},   // a monster takes no step of REN
    };
    WriteTechnique("stand", "HY,0,0,8,8,0,0,3,0,0\nWAV,\"a\"\nRET,0,0\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTechnique(c.name, c.text);
        LoadActorTechnique(6, "stand");
        Actors[6].frame = 3;
        const int counter = LoadCounter;
        for (int round = 0; round < 2; ++round) {
            testing::internal::CaptureStderr();
            EXPECT_TRUE(LoadActorTechnique(6, c.name));
            const std::string err = testing::internal::GetCapturedStderr();
            if (round == 0) {
                EXPECT_EQ(err, std::string("error: data\\stk\\") + c.name + ".qln: " + c.why + "; refused\n");
            } else {
                EXPECT_EQ(err, "") << "named once only";
            }
            EXPECT_EQ(ActionFrames[6][1].opcode, kOpHY);
            EXPECT_EQ(ActionFrames[6][1].duration, 1);
            EXPECT_EQ(ActionFrames[6][2].opcode, kOpEND);
            EXPECT_EQ(ActionFrames[6][3].opcode, kOpEmpty);   // nothing of the technique before stays
            EXPECT_EQ(Actors[6].frame, 1);
            EXPECT_EQ(AttackIndex[6], 0);
        }
        EXPECT_EQ(LoadCounter, counter + 2);
    }
    // REN is a step for the leader and the companion.
    for (const int actor : {1, 4}) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(LoadActorTechnique(actor, "renonly"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << actor;
        EXPECT_EQ(ActionFrames[static_cast<size_t>(actor)][1].opcode, kOpREN) << actor;
        EXPECT_EQ(ActionFrames[static_cast<size_t>(actor)][2].opcode, kOpREN) << actor;
    }
    // One step keyword is enough, wherever it stands.
    WriteTechnique("lateStep", "WY,7,1,-4,6,0.25,5\nHYY,1\nEND\n");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LoadActorTechnique(6, "lateStep"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ActionFrames[6][1].opcode, kOpEND);
}

// A name of any length read from a damaged file is cut short in the message.
TEST_F(TechniqueLoading, ALongNameIsCutShortInItsMessage) {
    const std::string longName(100000, 'a');
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadActorTechnique(6, longName));
    EXPECT_FALSE(LoadActorTechnique(6, longName + "/"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err.substr(0, 500);
    EXPECT_LT(err.size(), 400u) << err.substr(0, 500);
    EXPECT_NE(err.find("error: " + std::string(60, 'a') + "...: not a plain technique name; refused\n"), std::string::npos)
        << err.substr(0, 500);
}

TEST_F(TechniqueLoading, CountsReadFromAFileStayInTheirTables) {
    // Eleven DAM lines: definitions 1..10 are stored; the eleventh ends the load.
    std::string text = "HY,0,0,8,8,0,0,3,0,0\n";
    for (int d = 1; d <= 11; ++d) text += "DAM,0,1,0,1,0,1," + std::to_string(d) + ",1,0,0,1,1,0,0,0,\"d\"\n";
    text += "WAV,\"lost\"\n";
    WriteTechnique("eleven", text);
    testing::internal::CaptureStderr();
    LoadActorTechnique(5, "eleven");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("line 12"), std::string::npos);
    EXPECT_EQ(AttackDuration[5][10], 10);
    EXPECT_EQ(ActionFrames[5][11].opcode, kOpDAM);
    EXPECT_EQ(ActionFrames[5][12].opcode, kOpEND);
    EXPECT_EQ(AttackIndex[5], 0);

    // 401 steps: the table holds 400; the last one becomes the END.
    std::string longText;
    for (int s = 1; s <= 401; ++s) longText += "HY,0,0,8,8,0,0,1,0,0\n";
    WriteTechnique("long", longText);
    testing::internal::CaptureStderr();
    LoadActorTechnique(5, "long");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("line 401"), std::string::npos);
    EXPECT_EQ(ActionFrames[5][399].opcode, kOpHY);
    EXPECT_EQ(ActionFrames[5][400].opcode, kOpEND);

    // 201 track records: the track holds 200.
    std::string track = "HY,0,0,8,8,0,0,1,0,0\n";
    for (int r = 1; r <= 201; ++r) track += "WY,0,0,1,1,0,1\n";
    WriteTechnique("track", track);
    testing::internal::CaptureStderr();
    LoadActorTechnique(5, "track");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("line 202"), std::string::npos);
    EXPECT_EQ(SecondarySteps[5][200].duration, 1);
    EXPECT_EQ(ActionFrames[5][2].opcode, kOpEND);

    // Trail lengths are kept within the 100-entry history.
    WriteTechnique("trail", "HY,0,0,8,8,0,0,1,0,0\nZAN,500\nZAN,-3\nZAN,12\n");
    LoadActorTechnique(5, "trail");
    EXPECT_EQ(ActionFrames[5][2].operand3, kLongestTrail);
    EXPECT_EQ(ActionFrames[5][3].operand3, 0);
    EXPECT_EQ(ActionFrames[5][4].operand3, 12);
}

TEST_F(TechniqueLoading, TheSecondTrackRestsOnItsLastRecord) {
    SecondarySteps[6][1].duration = 2;
    SecondarySteps[6][2].duration = 1;
    SecondarySteps[6][3].duration = 0;
    SecondaryStepPos[6] = 1;
    SecondaryStepTicks[6] = 0;
    const int expected[] = {1, 2, 2, 2};   // 2 frames on record 1, then record 2 for good
    for (int frame = 0; frame < 4; ++frame) {
        AdvanceSecondaryTrack(6);
        EXPECT_EQ(SecondaryStepPos[6], expected[frame]) << frame;
    }
}

TEST(MovbSpeed, CoversTheDistanceInItsFramesAndRefusesZeroFrames) {
    float sx = 7, sy = 7;
    EXPECT_TRUE(MovbFrameSpeed(120, -30, 4, sx, sy));
    EXPECT_FLOAT_EQ(sx, 30.0f);
    EXPECT_FLOAT_EQ(sy, -7.5f);
    EXPECT_TRUE(MovbFrameSpeed(120, -30, -4, sx, sy));   // a negative count moves away, as written
    EXPECT_FLOAT_EQ(sx, -30.0f);
    sx = sy = 7;
    EXPECT_FALSE(MovbFrameSpeed(120, -30, 0, sx, sy));
    EXPECT_EQ(sx, 7.0f);   // no speed: the movement ends
    EXPECT_EQ(sy, 7.0f);
}

}  // namespace
