#include "areas/notice_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "base/glyph_text.h"
#include "script/event_script.h"
#include "shell/reset.h"

using namespace game;

namespace {

class NoticeScene : public ::testing::Test {
protected:
    void SetUp() override { ResetAllGameState(); }
};

TEST_F(NoticeScene, OneMessageInWindowTwoThenTheCloseAndTheEnd) {
    // Whatever an earlier scene left in the buffer.
    for (int line = 1; line <= 6; ++line) ScriptSetLine(line, 7, 4, "old", 11, 12, "001002");

    const std::string fragment(base::GlyphText<"この先 森">());
    ShowNoticeScene(fragment);
    const ScriptLineRecord& message = ScriptLines[1];
    EXPECT_EQ(message.command, 2);
    EXPECT_EQ(message.name, "damF1");
    EXPECT_EQ(message.a, 70);
    EXPECT_EQ(message.b, 320);
    EXPECT_EQ(message.c, 2);
    const size_t at = message.text.find(fragment);
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, 0u);                                         // an opening before it
    EXPECT_GT(message.text.size(), at + fragment.size());     // a closing after it
    EXPECT_EQ(message.text.size() % 3, 0u);

    const ScriptLineRecord& close = ScriptLines[2];
    EXPECT_EQ(close.command, -2);
    EXPECT_EQ(close.name, "");
    EXPECT_EQ(close.text, "");
    EXPECT_EQ(close.a + close.b + close.c, 0);

    // Line 3 only gets the end command; lines after it are never reached and left alone.
    EXPECT_EQ(ScriptLines[3].command, 0);
    EXPECT_EQ(ScriptLines[3].name, "old");
    EXPECT_EQ(ScriptLines[4].command, 7);

    // An empty fragment still gives the two fixed texts, joined.
    const std::string full = message.text;
    ShowNoticeScene("");
    EXPECT_EQ(ScriptLines[1].text, full.substr(0, at) + full.substr(at + fragment.size()));
    EXPECT_EQ(ScriptLines[1].command, 2);
}

}  // namespace
