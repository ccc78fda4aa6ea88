// Glyph-code texts and the three number routines: which cell of which sheet lands where.
#include <gtest/gtest.h>

#include "media/coded_text.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "media_fixture.h"
#include "persist/config.h"
#include "shell/main_loop.h"

namespace {

using mediatest::MediaTest;

class CodedText : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_TRUE(game::LoadScrambledTexture(9, "data\\qlcg\\ic2\\font1.qas"));
        ASSERT_TRUE(game::LoadScrambledTexture(60, "data\\qlcg\\ic2\\moziicon.qas"));
        ASSERT_TRUE(game::LoadScrambledTexture(64, "data\\qlcg\\ic2\\icon.qas"));
        recorder().clear();
    }
    const std::vector<plat::RecordedDraw>& draws() { return recorder().draws(); }
};

TEST_F(CodedText, CellOfEachCode) {
    struct Case {
        const char* text;
        int srcX, srcY;
    } cases[] = {
        {"001", 0, 0},        // the first cell
        {"030", 464, 0},      // c mod 30 = 0: column 29 of the row before
        {"031", 0, 16},       // first column of row 1
        {"960", 464, 496},    // column 29 of row 31
        {"961", 480, 0},      // the extra column, row 0
        {"994", 480, 528},    // the extra column, row 33
        {"995", 64, 528},     // 995..998 are ordinary cells of row 33
        {"998", 112, 528},
    };
    for (const Case& c : cases) {
        recorder().clear();
        game::DrawCodedText(c.text, 10, 20, 13, 1);
        ASSERT_EQ(draws().size(), 1u) << c.text;
        const plat::RecordedDraw& d = draws()[0];
        EXPECT_EQ(d.tag, 9) << c.text;
        EXPECT_FALSE(d.wholeTexture);
        EXPECT_EQ(d.src.left, c.srcX) << c.text;
        EXPECT_EQ(d.src.top, c.srcY) << c.text;
        EXPECT_EQ(d.src.right, c.srcX + 16) << c.text;
        EXPECT_EQ(d.src.bottom, c.srcY + 16) << c.text;
        EXPECT_EQ(d.x, 10);
        EXPECT_EQ(d.y, 20);
        EXPECT_EQ(d.scaleX, 1.0f);
        EXPECT_EQ(d.rotation, 0.0f);
    }
}

TEST_F(CodedText, LineBreakAndEnd) {
    // Cells 1 and 2, a line break, cell 3 at the first column 16 pixels lower, then the end: the
    // cell after the end is never drawn.
    game::DrawCodedText("001002999003000004", 100, 50, 14, 1);
    ASSERT_EQ(draws().size(), 3u);
    EXPECT_EQ(draws()[0].src.left, 0);
    EXPECT_EQ(draws()[0].x, 100);
    EXPECT_EQ(draws()[0].y, 50);
    EXPECT_EQ(draws()[1].src.left, 16);
    EXPECT_EQ(draws()[1].x, 114);
    EXPECT_EQ(draws()[1].y, 50);
    EXPECT_EQ(draws()[2].src.left, 32);
    EXPECT_EQ(draws()[2].x, 100);
    EXPECT_EQ(draws()[2].y, 66);
}

TEST_F(CodedText, ShortLastGroupAndBadGroups) {
    // A text whose length is not a multiple of three: the short group is the number it spells.
    game::DrawCodedText("0012", 0, 0, 16, 1);
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_EQ(draws()[1].src.left, 16);   // code 2
    EXPECT_EQ(draws()[1].x, 16);

    // A group that is not a number ends the text; what was drawn stays.
    recorder().clear();
    game::DrawCodedText("0010a1002", 0, 0, 16, 1);
    EXPECT_EQ(draws().size(), 1u);

    recorder().clear();
    game::DrawCodedText("", 0, 0, 16, 1);
    EXPECT_TRUE(draws().empty());
}

TEST_F(CodedText, ColourByMode) {
    struct Case {
        int mode;
        uint32_t text, number;
    } cases[] = {
        {-1, 0xFFFFFFFFu, 0}, {0, 0xFFFFFFFFu, 0}, {1, 0xFFFFFFFFu, 0xFFFFFFFFu},
        {2, 0xFFFFFF66u, 0xFFFFFF66u}, {3, 0xFF888888u, 0}, {4, 0, 0}, {9, 0, 0},
    };
    for (const Case& c : cases) {
        recorder().clear();
        game::DrawCodedText("005", 0, 0, 16, c.mode);
        game::DrawNumber(7, 0, 0, 1, c.mode);
        game::DrawNumberWide(7, 0, 0, 1, c.mode);
        int pop = 1;
        game::DrawNumberPop(7, 0, 0, 1, c.mode, pop);
        ASSERT_EQ(draws().size(), 4u) << c.mode;   // invisible colours are still drawn
        EXPECT_EQ(draws()[0].colour, c.text) << c.mode;
        for (size_t i = 1; i < 4; ++i) EXPECT_EQ(draws()[i].colour, c.number) << c.mode << " draw " << i;
    }
}

TEST_F(CodedText, DrawNumberRightAlignsWithoutSign) {
    game::DrawNumber(-45, 100, 30, 5, 1);
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_EQ(draws()[0].tag, 64);
    EXPECT_EQ(draws()[0].src.left, 40);   // "4"
    EXPECT_EQ(draws()[0].src.right, 50);
    EXPECT_EQ(draws()[0].src.bottom, 16);
    EXPECT_EQ(draws()[0].x, 132);
    EXPECT_EQ(draws()[0].y, 30);
    EXPECT_EQ(draws()[1].src.left, 50);   // "5"
    EXPECT_EQ(draws()[1].x, 140);

    recorder().clear();
    game::DrawNumber(0, 0, 0, 3, 1);
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].src.left, 0);
    EXPECT_EQ(draws()[0].x, 24);   // the last digit always lands at x + 8 * digits
}

TEST_F(CodedText, WideDigitsOverflowToTheLeft) {
    game::DrawNumberWide(12345, 0, 7, 3, 2);
    ASSERT_EQ(draws().size(), 5u);
    const float expectedX[] = {-10, 0, 10, 20, 30};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(draws()[i].tag, 60);
        EXPECT_EQ(draws()[i].src.left, 10 * static_cast<int>(i + 1));
        EXPECT_EQ(draws()[i].x, expectedX[i]);
        EXPECT_EQ(draws()[i].y, 7);
    }
}

TEST_F(CodedText, DrawNumberPopShrinksIntoPlace) {
    struct Case {
        int popIn, popOut;
        float scale, x0, y;
    } cases[] = {
        // After the decrement p is 0: normal size and place.
        {1, 0, 1.0f, 110, 40},
        // p = 2: three times the size, 10 pixels left and 16 up.
        {3, 2, 3.0f, 100, 24},
        // p = 8 (the first frame after a hit passes 9).
        {9, 8, 9.0f, 70, -24},
    };
    for (const Case& c : cases) {
        recorder().clear();
        int pop = c.popIn;
        game::DrawNumberPop(57, 100, 40, 2, 1, pop);
        EXPECT_EQ(pop, c.popOut);
        ASSERT_EQ(draws().size(), 2u);
        EXPECT_EQ(draws()[0].tag, 60);
        EXPECT_EQ(draws()[0].src.left, 50);
        EXPECT_EQ(draws()[0].scaleX, c.scale);
        EXPECT_EQ(draws()[0].scaleY, c.scale);
        EXPECT_EQ(draws()[0].x, c.x0) << c.popIn;
        EXPECT_EQ(draws()[0].y, c.y) << c.popIn;
        EXPECT_EQ(draws()[1].x, c.x0 + 10) << c.popIn;
    }
}

TEST_F(CodedText, SkippedHalfRateFramesDrawNothing) {
    game::FrameSkip = -1;
    game::FrameSkipPhase = 0;
    game::DrawCodedText("001002", 0, 0, 16, 1);
    game::DrawNumber(12, 0, 0, 3, 1);
    EXPECT_TRUE(draws().empty());
}

}  // namespace
