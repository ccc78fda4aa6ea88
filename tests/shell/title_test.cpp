// The title screen, through the real main loop with scripted keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "field/screens.h"
#include "media/music.h"
#include "media/particles.h"
#include "media/sound.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "shell/config_screen.h"
#include "shell/input.h"
#include "shell/title.h"
#include "front_end_fixture.h"

namespace {

using namespace game;
using namespace frontend;

class Title : public FrontEnd {
protected:
    void WriteLastSlot(const std::string& text) {
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\cont.txt", text));
    }
    bool ChannelHolds(int channel, const std::string& name) {
        const auto& names = SoundNames[static_cast<size_t>(channel)];
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Emitters started on the title, as their start points.
    std::vector<std::pair<double, double>> RunningEmitters() {
        std::vector<std::pair<double, double>> at;
        for (int s = 1; s <= kEmitterLimit; ++s) {
            const auto& e = Emitters[static_cast<size_t>(s)];
            if (e.state != 0) at.emplace_back(e.originX, e.originY);
        }
        return at;
    }
};

TEST_F(Title, ArrowsStandBesideTheRowAndMoveTwentyFivePixelsARow) {
    StartAtTitle();
    EXPECT_EQ(SaveSlot, 0);
    EXPECT_EQ(TitleRow, 1);   // no saves: the first new-game row
    recorder().clear();
    Pass();
    EXPECT_EQ(CursorDraws(), (std::vector<std::pair<float, float>>{{230, 316}, {380, 322}}));
    // The title picture fills the screen at full white once the fade is over.
    const auto title = DrawsOf(1);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].colour, 0xFFFFFFFFu);
    Tap(kVkDown);
    recorder().clear();
    Pass();
    EXPECT_EQ(CursorDraws(), (std::vector<std::pair<float, float>>{{230, 341}, {380, 347}}));
    EXPECT_TRUE(MatchesGolden("title_row2"));
}

TEST_F(Title, RowsWrapOverTheRowsThatCanBeReached) {
    struct Case { const char* lastSlot; int firstRow; int key; std::vector<int> rows; } cases[] = {
        // No saves: row 0 cannot be reached.
        {nullptr, 1, kVkUp, {4, 3, 2, 1, 4}},
        {nullptr, 1, kVkDown, {2, 3, 4, 1, 2}},
        // A last slot: all five rows.
        {"3\r\n", 0, kVkUp, {4, 3, 2, 1, 0, 4}},
        {"6\r\n", 0, kVkDown, {1, 2, 3, 4, 0}},
        // A slot file without a number leaves no saves.
        {"x\r\n", 1, kVkDown, {2, 3, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastSlot == nullptr ? "no slot file" : c.lastSlot);
        if (c.lastSlot != nullptr) WriteLastSlot(c.lastSlot);
        StartAtTitle();
        EXPECT_EQ(TitleRow, c.firstRow);
        for (int row : c.rows) {
            Tap(c.key);
            EXPECT_EQ(TitleRow, row);
        }
        EndAndResetGame();
        plat::DeletePlainFilesIn("\\QLT\\MAP");
    }
}

TEST_F(Title, AHeldDirectionRepeatsEveryTwentyOneFrames) {
    StartAtTitle();
    struct Check { int afterFrames; int row; } checks[] = {{1, 2}, {21, 2}, {22, 3}, {42, 3}, {43, 4}, {64, 1}};
    int held = 0;
    for (const Check& c : checks) {
        while (held < c.afterFrames) {
            Pass({kVkDown});
            ++held;
        }
        EXPECT_EQ(TitleRow, c.row) << c.afterFrames;
    }
}

TEST_F(Title, AConfirmHeldFromTheScreenBeforeDoesNothingUntilReleased) {
    game::ScreenMode = 1;
    SaveConfig();
    ResetConfigState();
    ASSERT_TRUE(StartGame());
    Pass();
    // Enter confirms the screen mode and is still held when the title appears.
    Pass({kVkEnter});
    ASSERT_EQ(GameState, kStateTitle);
    EXPECT_EQ(CancelLatch, 300);
    Passes(40, {kVkEnter});
    EXPECT_EQ(GameState, kStateTitle);
    EXPECT_TRUE(NewGameModes.empty());
    EXPECT_EQ(PendingState, 0);
    // Released once, the next press acts.
    Pass();
    Pass({kVkEnter});
    EXPECT_EQ(NewGameModes, std::vector<int>{0});
}

TEST_F(Title, EveryMoveAndChoiceSparklesAndSoundsOnTheRowsChannel) {
    StartAtTitle();
    recorder().clear();
    Pass({kVkDown});   // to row 2
    EXPECT_EQ(RunningEmitters(), (std::vector<std::pair<double, double>>{{230, 360}, {420, 360}}));
    EXPECT_TRUE(ChannelHolds(2, "\\data\\def\\comm1"));
    EXPECT_TRUE(ChannelHolds(2, "\\data\\def\\kira2"));
    EXPECT_EQ(SoundPlays(), 2);   // both sounds exist in the kit and play
    EXPECT_EQ(CursorPulse, 0);    // only a confirm swells the arrows
    Pass();
    // Up to the configuration row and confirm: the same feedback on channel 3, and the arrows swell.
    Tap(kVkDown);
    recorder().clear();
    Pass({kVkEnter});
    EXPECT_TRUE(ChannelHolds(3, "\\data\\def\\comm1"));
    EXPECT_TRUE(ChannelHolds(3, "\\data\\def\\kira2"));
    EXPECT_EQ(SoundPlays(), 2);
    EXPECT_EQ(GameState, kStateConfig);
    EXPECT_EQ(CursorPulse, 9);   // set to 10 by the confirm, one counted down at the pass's end
}

TEST_F(Title, ScreenModeChoiceToTitleToConfigurationAndBack) {
    StartAtTitle();
    Tap(kVkDown);
    Tap(kVkDown);
    ASSERT_EQ(TitleRow, kTitleRowConfig);
    Pass({'Z'});
    EXPECT_EQ(GameState, kStateConfig);
    EXPECT_EQ(ConfigReturnTo, kConfigReturnToTitle);
    EXPECT_EQ(ConfigRow, 1);
    Pass();
    recorder().clear();
    Pass({' '});   // confirm on the first row leaves
    EXPECT_EQ(GameState, kStateTitle);
    EXPECT_EQ(recorder().callsStartingWith("FileWrite").size(), 1u);   // config.ine written
    // The title starts afresh: fading up from grey, the arrows on the first new-game row.
    EXPECT_EQ(TitleRow, 1);
    EXPECT_GT(FadeFrames, 0);
}

TEST_F(Title, EachRowCallsItsAction) {
    struct Case { int row; bool right; int state; std::vector<int> newGames; int continues; } cases[] = {
        {0, false, kStateSaveScreen, {}, 0},
        {0, true, kStateTitle, {}, 1},   // the continue cannot load yet: back to the title
        {1, false, kStateField, {0}, 0},
        {2, false, kStateField, {1}, 0},
        {3, false, kStateConfig, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        WriteLastSlot("2\r\n");
        StartAtTitle();
        while (TitleRow != c.row) Tap(kVkDown);
        if (c.right) {
            // No slot file any more when the title comes back: SaveSlot keeps the -1.
            plat::DeletePlainFilesIn("\\QLT\\MAP");
            Pass({kVkEnter, kVkRight});
        } else {
            Pass({kVkEnter});
        }
        EXPECT_EQ(GameState, c.state);
        EXPECT_EQ(NewGameModes, c.newGames);
        EXPECT_EQ(ContinueGameCalls, c.continues);
        if (c.row == 0 && !c.right) {
            EXPECT_EQ(RequestedTrack, "nikki");
        }
        if (c.continues == 1) {
            // A continue from the working set leaves SaveSlot -1: the arrows start on the load
            // row but cannot come back to it once they leave.
            EXPECT_EQ(SaveSlot, -1);
            EXPECT_EQ(TitleRow, 0);
            Tap(kVkDown);
            Tap(kVkUp);
            EXPECT_EQ(TitleRow, 4);
        }
        if (!c.newGames.empty()) {
            EXPECT_EQ(AreaName, "キャンプ");
            EXPECT_EQ(CurrentScreenX, 0);
            // A new game enters (0,0), whose first entry starts the prologue: its first line
            // takes the party to the closed screen (0,4) at once.
            EXPECT_EQ(CurrentScreenY, c.newGames[0] == 1 ? 3 : 4);
        }
        EndAndResetGame();
    }
}

TEST_F(Title, QuitByTheLastRowClearsTheWorkingSetEscapeKeepsIt) {
    for (bool byRow : {true, false}) {
        SCOPED_TRACE(byRow ? "quit row" : "escape");
        ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\MP1.qlm", "1"));
        StartAtTitle();
        int passes = 0;
        if (byRow) {
            Tap(kVkUp);
            ASSERT_EQ(TitleRow, kTitleRowQuit);
            passes = Passes(100, {kVkEnter});
        } else {
            Pass({kVkEscape});
            passes = 1 + Passes(100);
        }
        // The fade to black ends the program one step before black: 29 frames after the
        // frame that chose to quit.
        EXPECT_EQ(passes, 30);
        EXPECT_EQ(QuitRequest, 1);
        EXPECT_EQ((plat::GameFileExists("\\QLT\\MAP\\dat-1\\MP1.qlm") == plat::Found::Yes), !byRow);
        EndAndResetGame();
    }
}

// A working set the quit row cannot empty is said on stderr with what the emptying did, and the
// game ends all the same: nothing deleted when the first deletion fails (data.qlm, which goes
// first); past it, the files deleted and those left, and that no saved game is left to continue.
TEST_F(Title, QuitByTheLastRowEndsEvenWhenTheWorkingSetCannotBeEmptied) {
    struct Case {
        const char* what;
        std::vector<std::string> files;   // in the working set
        int unlinksBefore;                // the unlinks that work before one fails
        std::vector<std::string> said;
        std::vector<std::string> left;
    } cases[] = {
        {"the first unlink fails", {"MP1.qlm", "data.qlm"}, 0,
         {"the working set could not be emptied: ", "data.qlm: Input/output error; Its files are kept as they are."},
         {"MP1.qlm", "data.qlm"}},
        {"the second unlink fails", {"MP3.qlm", "MP1.qlm", "data.qlm"}, 1,
         {"MP1.qlm: Input/output error; Deleted: data.qlm.; Left: MP1.qlm, MP3.qlm.",
          "The working set holds no saved game now: it cannot be continued."},
         {"MP1.qlm", "MP3.qlm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& file : c.files) ASSERT_TRUE(plat::WriteGameFileAtomic("\\QLT\\MAP\\dat-1\\" + file, "1"));
        StartAtTitle();
        Tap(kVkUp);
        ASSERT_EQ(TitleRow, kTitleRowQuit);
        plat::SetWriteFault({plat::WriteStep::Delete, EIO, c.unlinksBefore});
        testing::internal::CaptureStderr();
        Passes(100, {kVkEnter});
        const std::string said = testing::internal::GetCapturedStderr();
        plat::SetWriteFault({});
        EXPECT_EQ(QuitRequest, 1);
        for (const std::string& part : c.said) EXPECT_NE(said.find(part), std::string::npos) << said;
        EXPECT_EQ(plat::ListPlainFiles("\\QLT\\MAP\\dat-1"), c.left);
        EndAndResetGame();
        plat::DeletePlainFilesIn("\\QLT\\MAP\\dat-1");
    }
}

TEST_F(Title, ABadAttackButtonNumberEndsTheGameCleanly) {
    StartAtTitle();
    JoyButtonAttack = 40;
    EXPECT_FALSE(Pass());
    EXPECT_EQ(QuitRequest, 1);
}

}  // namespace
