// The dialogue frame: typing a message into the text plane, answering it, choices, waits, and
// what the windows look like.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "media/sound.h"
#include "media/textures.h"
#include "platform/input.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "script/text_plane.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "support/drawn_pixels.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

// The Windows virtual-key code of Z, the same as its ASCII code; the tests hold this key to answer
// a message.
constexpr int kVkZ = 90;

// Each test writes numbered script lines, starts them with Run and moves time on one Frame at a
// time, then checks the script globals and the recorded draws. Lines are numbered from 1, and the
// tests close their scripts with a line of command 0, which ends the event and sets EventRunning
// to 0.
class Dialogue : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadFixedTextures();
        // Drops whatever setting up recorded, so a test's first look at the draws finds only its
        // own.
        recorder().clear();
    }
    void TearDown() override {
        // Scripted keys are platform state outside the fixture, so a key held by a test's last
        // frame must be let go here or it could leak into the next test.
        plat::ReleaseAllScriptedKeys();
        GameFixture::TearDown();
    }
    // Runs the script written into the buffer as a menu-like start does: no skipped first frame.
    static void Run() {
        EventRunning = 1;
        ScriptPos = 0;
        ClearTextPlane(3, 0);
        ScriptStep();
    }
    void Frame(std::initializer_list<int> keys = {}) {
        // The keys replace those of the frame before, so a Frame without arguments also lets go of
        // everything, which the latches need before a second press counts.
        plat::SetScriptedKeys(keys);
        RunFrames(1, [] { UpdateDialogue(); });
    }
    std::vector<plat::RecordedDraw> Glyphs() {
        std::vector<plat::RecordedDraw> out;
        for (const auto& d : recorder().draws()) {
            // Tag 9 drawn into the PanelTargetD texture is a glyph typed into the text plane.
            // Positions are therefore in the plane, not on the screen. Draws add up until the
            // recorder is cleared.
            if (d.tag == 9 && d.target == PanelTargetD) out.push_back(d);
        }
        return out;
    }
    bool ChannelPlayed(int channel, const std::string& name) {
        const auto& names = SoundNames[static_cast<size_t>(channel)];
        // Searches the channel's whole list of names, so it tells neither when nor how often a
        // sound was asked for.
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(Dialogue, AMessageTypesACodeEveryFourFramesAndAnswersAfterItIsComplete) {
    ScriptSetLine(1, 1, 1, "face", 64, 300, "998001002");
    ScriptSetLine(2, 0, 0, "", 0, 0, "");
    Run();
    ASSERT_EQ(MessageWindows[1].active, 1);
    std::vector<int> typedOn;
    // With 998001002 the codes are taken on frames 4, 8 and 12. The advance on frame 16 finds no
    // code left and leaves TypePos at 9, the length of the text. The answer opens on frame 20,
    // when ConfirmLatch turns 1.
    for (int frame = 1; frame <= 20; ++frame) {
        const int before = TypePos;
        // Cleared each frame, so the glyphs seen on frame 12 are that frame's alone: 002, not 001
        // from frame 8.
        recorder().clear();
        Frame();
        if (TypePos > before) typedOn.push_back(frame);
        if (frame == 12) {
            const auto glyphs = Glyphs();
            ASSERT_EQ(glyphs.size(), 1u);
            EXPECT_EQ(glyphs[0].src.left, 16);   // glyph 002: second cell of row 0
            EXPECT_EQ(glyphs[0].x, 13);
            EXPECT_EQ(glyphs[0].y, 0);
            bool planeAt = false;
            for (const auto& d : recorder().draws()) {
                // The plane lands 140 right of and 5 below the window's 64, 300 here.
                if (d.texture == PanelTargetD && d.target == 0 && d.x == 204 && d.y == 305) planeAt = true;
            }
            EXPECT_TRUE(planeAt);
        }
        if (frame < 20) {
            EXPECT_EQ(ConfirmLatch, 0) << frame;
        }
    }
    EXPECT_EQ(typedOn, (std::vector<int>{4, 8, 12, 16}));
    EXPECT_EQ(ConfirmLatch, 1);
    EXPECT_EQ(TypePos, 9);
    Frame();   // no key held: the answer latch clears
    EXPECT_EQ(EventRunning, 1);
    Frame({kVkZ});
    EXPECT_TRUE(ChannelPlayed(10, "\\data\\def\\CUR-idou2"));
    EXPECT_EQ(EventRunning, 0);
}

TEST_F(Dialogue, AHeldAnswerKeyTypesACodeEachFrameButDoesNotAnswerWhileTyping) {
    ScriptSetLine(1, 1, 0, "", 0, 0, "001002003004");
    ScriptSetLine(2, 0, 0, "", 0, 0, "");
    Run();
    // At the usual four frames a code, 8 frames would get through two codes; with the key held,
    // TypePos reaches at least 12, the end of all four.
    for (int f = 0; f < 8; ++f) Frame({kVkZ});
    EXPECT_GE(TypePos, 12);
    EXPECT_EQ(EventRunning, 1);
}

TEST_F(Dialogue, TheFirstFrameAfterAnAreaStartDoesNothing) {
    ScriptSetLine(1, 1, 0, "", 0, 0, "001");
    ScriptSetLine(2, 0, 0, "", 0, 0, "");
    ScriptStartFromArea();
    // This frame uses up DialogueSkipFrame: the timer stays at 0 and no glyph is typed, even with
    // the answer key held.
    Frame({kVkZ});
    EXPECT_EQ(DialogueSkipFrame, 0);
    EXPECT_TRUE(recorder().draws().empty() || Glyphs().empty());
    EXPECT_EQ(TypeTimer, 0);
}

// The labels of the shop, camp and dig choices stand clear of the cursor: no glyph pixel of a
// label lies under the arrow's pixels, on a window with its face on either side.
TEST_F(Dialogue, TheChoiceCursorCoversNoGlyphOfTheLabels) {
    const testsupport::KitPicture glyphs = testsupport::ReadKitPicture("data\\qlcg\\ic2\\font1.qas");
    const testsupport::KitPicture cursor = testsupport::ReadKitPicture("data\\qlcg\\ic2\\cur.qas");
    ASSERT_GT(glyphs.width, 0);
    ASSERT_GT(cursor.width, 0);
    // Modes 1 and 2 have four rows and mode 4 has two; each is tried with both face sides, 20
    // cursor positions in all.
    struct Case { int mode, rows, faceSide; } cases[] = {{1, 4, 2}, {2, 4, 2}, {4, 2, 2}, {1, 4, 1}, {2, 4, 1}, {4, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " face side " << c.faceSide);
        // The text is only 998, which types no glyph, so the glyphs found below belong to the
        // labels.
        ScriptSetLine(1, 1, c.faceSide, "", 70, 320, "998");
        ScriptSetLine(2, 0, 0, "", 0, 0, "");
        Run();
        ChoiceMode = c.mode;
        for (int row = 1; row <= c.rows; ++row) {
            ChoiceCursor = row;
            // Must come before the plane is cleared, because that clearing is what draws the
            // labels to be recorded.
            recorder().clear();
            ClearTextPlane(2, 1);   // the labels are drawn into the plane as a part is cleared
            Frame();
            const plat::RecordedDraw* plane = nullptr;
            const plat::RecordedDraw* arrow = nullptr;
            for (const auto& d : recorder().draws()) {
                if (d.texture == PanelTargetD && d.target == 0) plane = &d;
                if (d.tag == 18 && d.target == 0) arrow = &d;
            }
            ASSERT_NE(plane, nullptr);
            ASSERT_NE(arrow, nullptr);
            const auto arrowPixels = testsupport::Footprint(*arrow, [&](int x, int y) { return cursor.Seen(x, y, 96); });
            ASSERT_FALSE(arrowPixels.empty());
            std::set<std::pair<int, int>> labelPixels;
            for (const auto& g : Glyphs()) {
                // Glyphs are placed in the plane and the arrow on the screen, so the glyphs are
                // moved by the plane's position, less the top of the part of the plane being
                // shown. A glyph at plane x 13 with the plane drawn at 204 covers the screen from
                // 217.
                const auto drawn = testsupport::Footprint(g, [&](int x, int y) { return glyphs.Seen(x, y, 96); },
                                                          static_cast<int>(plane->x), static_cast<int>(plane->y) - plane->src.top);
                labelPixels.insert(drawn.begin(), drawn.end());
            }
            // Without pixels on both sides, an overlap of 0 would prove nothing.
            ASSERT_FALSE(labelPixels.empty());
            EXPECT_EQ(testsupport::Overlap(arrowPixels, labelPixels), 0) << "row " << row;
        }
    }
}

TEST_F(Dialogue, ChoiceOptionsAndTheCursorWrapDownFromTheLastRow) {
    ScriptSetLine(1, 1, 0, "", 0, 0, "998");
    ScriptSetLine(2, 0, 0, "", 0, 0, "");
    Run();
    ChoiceMode = 1;
    ChoiceCursor = 1;
    recorder().clear();
    for (int f = 0; f < 4; ++f) Frame();   // the 998 clears window 1's part: the options appear
    std::vector<int> rows;
    for (const auto& d : Glyphs()) {
        EXPECT_GE(d.x, 30);
        // Notes a row when y differs from the glyph before, so the result also depends on the
        // labels being drawn row by row, here 16 pixels apart.
        if (rows.empty() || rows.back() != static_cast<int>(d.y)) rows.push_back(static_cast<int>(d.y));
    }
    EXPECT_EQ(rows, (std::vector<int>{50, 66, 82, 98}));
    for (int row = 2; row <= 4; ++row) {
        Frame({plat::kVkDown});
        EXPECT_EQ(ChoiceCursor, row);
        // A frame without keys lets the next press of Down count as a new one.
        Frame();
    }
    Frame({plat::kVkDown});
    EXPECT_EQ(ChoiceCursor, 1);
    EXPECT_TRUE(ChannelPlayed(0, "\\data\\def\\comm1"));
}

// A message answered with a choice command after it: the step that the answer runs arms the
// choice of the next question, and that choice stays pending until the question is answered.
TEST_F(Dialogue, AChoiceArmedByTheStepAfterAnAnswerStaysPending) {
    ScriptSetLine(1, 1, 0, "", 0, 0, "998001");
    ScriptSetLine(2, 30, 0, "", 0, 0, "");
    ScriptSetLine(3, 1, 0, "", 0, 0, "998002");
    ScriptSetLine(4, 17, 150, "", 0, 7, "");
    ScriptSetLine(5, 0, 0, "", 0, 0, "");
    Run();
    // Enough for two codes, as a message of three can be answered after frame 20.
    for (int f = 0; f < 20; ++f) Frame();
    Frame({kVkZ});   // answers the first message: the choice is armed, the question shown
    EXPECT_EQ(ScriptPos, 3);
    EXPECT_EQ(ChoiceMode, 3);
    for (int f = 0; f < 20; ++f) Frame();
    EXPECT_EQ(ChoiceMode, 3);
    Frame({kVkZ});   // answers the question: the choice closes and the script is not stepped
    EXPECT_EQ(ChoiceMode, 0);
    EXPECT_EQ(ScriptPos, 3);
    EXPECT_EQ(StoryFlags[150], 0);
}

TEST_F(Dialogue, TheDigChoiceCyclesOverTwoRowsBothWays) {
    ChoiceMode = 4;
    ChoiceCursor = 1;
    ChoiceCursorUp();
    EXPECT_EQ(ChoiceCursor, 2);
    // The cursor functions are called without frames between them, so the latch that a released
    // key would clear is reset by hand. Up goes from 1 to 2 to 1, then Down does the same.
    ChoiceUpLatch = 0;
    ChoiceCursorUp();
    EXPECT_EQ(ChoiceCursor, 1);
    ChoiceCursorDown();
    ChoiceDownLatch = 0;
    ChoiceCursorDown();
    EXPECT_EQ(ChoiceCursor, 1);
}

TEST_F(Dialogue, WaitsOfOneAndTwoFramesResumeTheScript) {
    for (const int wait : {1, 2}) {
        ScriptSetLine(1, 0, 0, "", 0, 0, "");
        EventRunning = 1;
        ScriptPos = 0;
        // Set directly instead of through Run, which would step the script at once. A wait of 1
        // runs out within the first frame, which already executes the ending line; a wait of 2
        // leaves the event running for one frame more.
        WaitCounter = wait;
        Frame();
        EXPECT_EQ(EventRunning, wait == 1 ? 0 : 1) << wait;
        Frame();
        EXPECT_EQ(EventRunning, 0) << wait;
    }
}

TEST_F(Dialogue, AMissingFaceIsLeftOutAndTheWindowStillShows) {
    ScriptSetLine(1, 1, 1, "nosuchface", 64, 300, "001");
    ScriptSetLine(2, 0, 0, "", 0, 0, "");
    Run();
    EXPECT_NO_THROW(Frame());
    bool window = false;
    for (const auto& d : recorder().draws()) {
        if (d.tag == 6) window = true;
        EXPECT_NE(d.tag, MessageWindows[1].faceTexture);
    }
    EXPECT_TRUE(window);
}

TEST_F(Dialogue, GoldenMessageWindowWithAFace) {
    ScriptSetLine(1, 1, 1, "damF1", 64, 300, "998001002003999031032");
    ScriptSetLine(2, 0, 0, "", 0, 0, "");
    Run();
    // Seven codes at four frames each are typed by frame 28, so the picture shows the finished
    // message.
    for (int f = 0; f < 40; ++f) Frame();
    EXPECT_TRUE(MatchesGolden("dialogue_face_window"));
}

TEST_F(Dialogue, GoldenChoice) {
    ScriptSetLine(1, 1, 0, "", 64, 300, "998001002");
    ScriptSetLine(2, 0, 0, "", 0, 0, "");
    Run();
    // Set once the window is open but before the 998 is typed on frame 4, as that clearing draws
    // the options.
    ChoiceMode = 2;
    ChoiceCursor = 1;
    for (int f = 0; f < 30; ++f) Frame();
    EXPECT_TRUE(MatchesGolden("dialogue_choice"));
}

TEST_F(Dialogue, GoldenPage) {
    // Goes before Run, because the first step already opens the window.
    PictureMode = 1;
    ScriptSetLine(1, 1, 0, "", 64, 300, "998001002003999031032033999061062");
    ScriptSetLine(2, 0, 0, "", 0, 0, "");
    Run();
    // The last of the eleven codes falls on frame 44, so all the glyphs are in the picture.
    for (int f = 0; f < 50; ++f) Frame();
    EXPECT_TRUE(MatchesGolden("dialogue_page"));
}

}  // namespace
