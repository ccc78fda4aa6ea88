// The script step loop, its two starts, and typed text in the text plane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/textures.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "script/text_plane.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

// These tests step the script by hand, without the frame loop, and read the text plane through the
// recorder. Set-up clears the recorder after loading, which the tests that count draws depend on.
class ScriptEngine : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadFixedTextures();
        recorder().clear();
    }
    // The name is always left empty, and the argument order is c, a, b, so a message line reads as
    // window, x, y.
    static void Line(int n, int command, int c = 0, int a = 0, int b = 0, const std::string& text = "") {
        ScriptSetLine(n, command, c, "", a, b, text);
    }
    // Glyph draws into the text plane, oldest first.
    std::vector<plat::RecordedDraw> PlaneGlyphs() {
        std::vector<plat::RecordedDraw> out;
        for (const auto& d : recorder().draws()) {
            // The tag alone is not enough: only glyphs whose target is the text plane count.
            if (d.tag == 9 && d.target == PanelTargetD) out.push_back(d);
        }
        return out;
    }
};

TEST_F(ScriptEngine, AScriptThatStartsWithTheEndCommandEndsWithinItsStart) {
    Line(0, 1);   // line 0 is never run, whatever it holds
    Line(1, 0);
    ScriptStartFromArea();
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(ScriptPos, 1);
    EXPECT_EQ(MessageWindows[1].active, 0);
    // Both keys are left latched even though the script ended at once.
    EXPECT_EQ(ConfirmLatch, 1);
    EXPECT_EQ(JumpKeyLatch, 1);
}

TEST_F(ScriptEngine, ContinuingLinesRunUpToTheFirstMessageWhichStopsTheStep) {
    Line(1, -2);
    Line(2, -1);
    Line(3, 1, 1, 64, 300, "998001");
    Line(4, 0);
    ScriptStartFromArea();
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(ScriptPos, 3);
    EXPECT_EQ(MessageWindows[1].active, 1);
    EXPECT_EQ(MessageWindows[1].x, 64);
    EXPECT_EQ(MessageWindows[1].y, 300);
    EXPECT_EQ(DialogueSkipFrame, -1);
    EXPECT_EQ(CancelLatch, 20);
    ScriptStep();
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(ScriptPos, 4);
}

TEST_F(ScriptEngine, SteppingPastTheLastLineReadsAsTheEndInsteadOfFailing) {
    // With no end anywhere in the table, the loop runs off its last line, which has to count as
    // the end.
    for (int n = 1; n < kScriptLineCount; ++n) Line(n, -1);   // every line continues
    EXPECT_NO_THROW(ScriptStartFromArea());
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(ScriptContinue, 2);
}

TEST_F(ScriptEngine, AStartCalmsRealMonstersAndTheLeaderButLeavesFiguresWithoutHitPoints) {
    // Slot 5 has 30 hit points and is put back to state 1 with its move mode cleared, while slot 6
    // has none and keeps state 2.
    Actors[5].state = 2;
    Actors[5].maxHp = 30;
    ActorMoveMode[5] = 3;
    Actors[6].state = 2;   // a scripted figure: no hit points
    Actors[1].armor = 5;
    // A queued attack and the latched attack key are both dropped, so no attack is left waiting
    // when the script begins.
    QueuedState = "ATK2";
    AttackKeyLatch = 1;
    Line(1, 0);
    ScriptStartFromArea();
    EXPECT_EQ(Actors[5].state, 1);
    EXPECT_EQ(ActorMoveMode[5], 0);
    EXPECT_EQ(Actors[6].state, 2);
    EXPECT_EQ(Actors[1].armor, 0);
    EXPECT_EQ(QueuedState, "");
    EXPECT_EQ(AttackKeyLatch, 0);
}

TEST_F(ScriptEngine, AStartFromAMenuGoesOnAfterTheLineThatOpenedTheMenu) {
    Line(1, 1, 0, 0, 0, "998001");
    Line(2, 2, 0, 0, 0, "998002");
    Line(3, 0);
    ScriptStartFromArea();
    ASSERT_EQ(ScriptPos, 1);
    GameState = kStateShop;
    ScriptStartFromMenu();
    EXPECT_EQ(PendingState, kStateField);
    EXPECT_EQ(ScriptPos, 2);
    EXPECT_EQ(CurrentWindow, 2);
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(CancelLatch, 20);
}

struct CellCase {
    const char* code;
    int left, top;
};

TEST_F(ScriptEngine, TypedCodesDrawTheirCellOfTheGlyphSheetAtThePen) {
    // Most codes count from 1 in rows of 30 cells of 16 pixels: 42 is cell 41, which is row 1,
    // column 11, so left 176 and top 16. Codes 961 and 994 lie in an extra column at 480, one row
    // per code, so 994 is row 33 and top 528. Code 995 follows the first rule again: cell 994 is
    // row 33, column 4.
    const CellCase cases[] = {{"030", 464, 0}, {"031", 0, 16}, {"961", 480, 0}, {"994", 480, 528}, {"995", 64, 528},
                              {"1", 0, 0}, {"42", 176, 16}};
    for (const CellCase& c : cases) {
        recorder().clear();
        PenX = 26;
        PenLine = 1;
        TypeGlyphCode(2, c.code);
        const auto glyphs = PlaneGlyphs();
        ASSERT_EQ(glyphs.size(), 1u) << c.code;
        EXPECT_EQ(glyphs[0].src.left, c.left) << c.code;
        EXPECT_EQ(glyphs[0].src.top, c.top) << c.code;
        EXPECT_EQ(glyphs[0].src.right, c.left + 16) << c.code;
        EXPECT_EQ(glyphs[0].x, 26) << c.code;
        EXPECT_EQ(glyphs[0].y, 16 + 256) << c.code;   // window 2's half starts at row 256
        // The pen moves on 13 pixels, less than the 16 of the cell, so 26 becomes 39.
        EXPECT_EQ(PenX, 39) << c.code;
    }
}

TEST_F(ScriptEngine, ControlCodesMoveThePenClearOrDrawNothing) {
    PenX = 52;
    PenLine = 2;
    TypeGlyphCode(1, "000");
    TypeGlyphCode(1, "");
    EXPECT_TRUE(PlaneGlyphs().empty());
    EXPECT_EQ(PenX, 52);
    // Code 999 starts a new line: the pen goes back to 0 and the line from 2 to 3.
    TypeGlyphCode(1, "999");
    EXPECT_EQ(PenX, 0);
    EXPECT_EQ(PenLine, 3);
    TypeGlyphCode(1, "996");
    EXPECT_EQ(FastTyping, 1);
    EXPECT_EQ(TypeTimer, 5);
    PenX = 40;
    TypeGlyphCode(1, "998");
    EXPECT_EQ(PenX, 0);
    EXPECT_EQ(PenLine, 0);
    // The recorder was not cleared along the way, so this covers all the codes above.
    EXPECT_TRUE(PlaneGlyphs().empty());
}

TEST_F(ScriptEngine, TheClearOfAWindowPartDrawsAPendingChoicesOptionsIntoIt) {
    ChoiceMode = 1;
    ClearTextPlane(2, 2);
    std::vector<int> rows;
    int firstX = -1;
    for (const auto& d : PlaneGlyphs()) {
        if (firstX < 0) firstX = static_cast<int>(d.x);
        // A row is added only when y changes, so the glyphs of one option count once. The four
        // rows start 50 pixels into window 2's half, 256 + 50 = 306, and follow at 16 pixel steps.
        if (rows.empty() || rows.back() != static_cast<int>(d.y)) rows.push_back(static_cast<int>(d.y));
    }
    EXPECT_EQ(firstX, 30);
    EXPECT_EQ(rows, (std::vector<int>{306, 322, 338, 354}));
    recorder().clear();
    ChoiceMode = 3;   // the plain choice draws no options
    ClearTextPlane(2, 1);
    EXPECT_TRUE(PlaneGlyphs().empty());
}

TEST_F(ScriptEngine, ThePlaneIsDrawnAsOneSpritePerWindowFromItsHalf) {
    // Window 2 takes rows 256 to 512 of the plane, and the position is passed on unchanged.
    DrawTextPlane(2, 204, 305);
    const auto& draws = recorder().draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].src.top, 256);
    EXPECT_EQ(draws[0].src.bottom, 512);
    EXPECT_EQ(draws[0].x, 204);
    EXPECT_EQ(draws[0].y, 305);
}

}  // namespace
