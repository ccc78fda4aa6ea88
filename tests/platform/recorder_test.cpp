// The call recorder: each sprite draw with its texture's tag, target and parameters, and the
// one-line calls.
#include <cmath>
#include <utility>
#include <vector>

#include "platform/display_fixture.h"
#include "platform/recorder.h"
#include "platform/text.h"

using namespace gfxtest;

namespace {

class RecorderTest : public HeadlessDisplay {};

TEST_F(RecorderTest, DrawsAreLoggedWithTagTargetAndParameters) {
    const plat::TextureHandle sheet = MakeTexelTexture(32, 32);
    const plat::TextureHandle target = plat::CreateRenderTarget(64, 64);
    plat::SetTextureTag(sheet, 9);
    plat::Recorder recorder;
    EXPECT_TRUE(plat::IsRecording());

    plat::SpriteDraw d;
    d.texture = sheet;
    d.wholeTexture = false;
    d.source = {16, 0, 32, 16};
    d.scaleX = -2;
    d.scaleY = 1.5f;
    d.centreX = 3;
    d.centreY = 4;
    d.rotation = 0.25f;
    d.x = 23;
    d.y = 7;
    d.colour = 0x80FF00FFu;
    d.blend = plat::Blend::Additive;
    plat::DrawSprite(d);
    ASSERT_TRUE(plat::SetRenderTarget(target));
    plat::SpriteDraw whole;
    whole.texture = sheet;
    whole.x = 1;
    plat::DrawSprite(whole);
    whole.texture = 0;   // still logged: the recorder shows what the game asked for
    plat::DrawSprite(whole);

    const auto& draws = recorder.draws();
    ASSERT_EQ(draws.size(), 3u);
    const plat::RecordedDraw& first = draws[0];
    EXPECT_EQ(first.tag, 9);
    EXPECT_EQ(first.texture, sheet);
    EXPECT_EQ(first.target, 0);
    EXPECT_FALSE(first.wholeTexture);
    EXPECT_EQ(first.src.left, 16);
    EXPECT_EQ(first.src.top, 0);
    EXPECT_EQ(first.src.right, 32);
    EXPECT_EQ(first.src.bottom, 16);
    EXPECT_EQ(first.scaleX, -2.0f);
    EXPECT_EQ(first.scaleY, 1.5f);
    EXPECT_EQ(first.centreX, 3.0f);
    EXPECT_EQ(first.centreY, 4.0f);
    EXPECT_EQ(first.rotation, 0.25f);
    EXPECT_EQ(first.x, 23.0f);
    EXPECT_EQ(first.y, 7.0f);
    EXPECT_EQ(first.colour, 0x80FF00FFu);
    EXPECT_EQ(first.blend, plat::Blend::Additive);
    EXPECT_EQ(draws[1].target, target);
    EXPECT_TRUE(draws[1].wholeTexture);
    EXPECT_EQ(draws[1].x, 1.0f);
    EXPECT_EQ(draws[2].tag, 0);
    EXPECT_EQ(draws[2].texture, 0);

    recorder.clear();
    EXPECT_TRUE(recorder.draws().empty());
}

TEST_F(RecorderTest, CallsAreLoggedOnlyWhileARecorderExists) {
    plat::RecordCall("SoundPlay 3 once");   // before: dropped
    {
        plat::Recorder recorder;
        plat::RecordCall("MusicSetVolume 1 67");
        plat::RecordCall("SoundPlay 3 once");
        plat::DrawTextClipped("はい", 5, 6, 100, 100, 0xFFFFFFFFu);   // logged even without a font
        plat::RecordCall("SoundVolume 3 -1333");
        ASSERT_EQ(recorder.calls().size(), 4u);
        EXPECT_EQ(recorder.calls()[0].text, "MusicSetVolume 1 67");
        EXPECT_EQ(recorder.calls()[2].text, "Text 5 6 はい");
        EXPECT_EQ(recorder.callsStartingWith("Sound"),
                  (std::vector<std::string>{"SoundPlay 3 once", "SoundVolume 3 -1333"}));
        EXPECT_TRUE(recorder.callsStartingWith("File").empty());
    }
    EXPECT_FALSE(plat::IsRecording());
    plat::RecordCall("SoundPlay 4 once");
    plat::Recorder fresh;
    EXPECT_TRUE(fresh.calls().empty()) << "a new recorder starts empty";
}

TEST_F(RecorderTest, TheDrawWatcherSeesEachDrawAsItIsRecordedAndNoneAfter) {
    // A tool notes the program's state at the moment of a draw: the watcher runs once per
    // recorded draw, right after it is logged, and not while nothing records.
    const plat::TextureHandle sheet = MakeTexelTexture(8, 8);
    plat::SetTextureTag(sheet, 4);
    std::vector<std::pair<int, size_t>> seen;   // the tag and the log's length when told
    int phase = 0;
    {
        plat::Recorder recorder;
        plat::DrawWatcher = [&](const plat::RecordedDraw& d) { seen.push_back({d.tag * 10 + phase, recorder.draws().size()}); };
        plat::SpriteDraw d;
        d.texture = sheet;
        plat::DrawSprite(d);
        phase = 1;
        plat::DrawSprite(d);
    }
    plat::SpriteDraw d;
    d.texture = sheet;
    plat::DrawSprite(d);   // no recorder: not logged, not told
    plat::DrawWatcher = nullptr;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<int, size_t>{40, 1}));
    EXPECT_EQ(seen[1], (std::pair<int, size_t>{41, 2}));
}

}  // namespace
