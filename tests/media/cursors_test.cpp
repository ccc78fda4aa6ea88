// Menu cursors, the face-picture cache, effect animations and aiming angles.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/game_error.h"
#include "combat/effect_images.h"
#include "field/actors.h"
#include "media/cursors.h"
#include "media/field_background.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "media_fixture.h"
#include "platform/texture.h"
#include "shell/main_loop.h"
#include "support/numbered_name.h"

namespace {

using mediatest::MediaTest;

// Checks where menu cursors are drawn, how faces are kept in a ten-entry cache, how an effect
// animation steps through its frames, and how a direction becomes an angle. The drawing tests set
// the game's globals, such as the pulse, the camera or the freeze flag, call the real routine, and
// read the position, source cell, scale and colour of the draw from a recorder that is cleared
// beforehand. The cache tests count file reads, since a hit and a fresh load return the same kind
// of slot number.
class Cursors : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_TRUE(game::LoadScrambledTexture(18, "data\\qlcg\\ic2\\cur.qas"));
        recorder().clear();
    }
};

TEST_F(Cursors, SwellWithThePulseAroundTheirAnchors) {
    using Draw = void (*)(int, int);
    // The scale is 1 + pulse / 10 on a 32-pixel cell, so each pulse step shifts the cursor by 1.6
    // pixels, half its growth. At pulse 10 the marker moves 16 left and 32 up. The side cursors
    // are turned a quarter circle, so they shift by 16 in both x and y, in opposite directions.
    struct Case {
        const char* name;
        Draw draw;
        int pulse;
        float scale, rotation, centreX, x, y;
    } cases[] = {
        {"marker", game::DrawCursorMarker, 0, 1.0f, 0.0f, 0, 200, 100},
        {"marker", game::DrawCursorMarker, 10, 2.0f, 0.0f, 0, 184, 68},   // lower edge fixed
        {"marker", game::DrawCursorMarker, 5, 1.5f, 0.0f, 0, 192, 84},
        {"left", game::DrawCursorLeft, 0, 1.0f, -1.57f, 16, 200, 100},
        {"left", game::DrawCursorLeft, 10, 2.0f, -1.57f, 16, 216, 84},
        {"right", game::DrawCursorRight, 0, 1.0f, 1.57f, 16, 200, 100},
        {"right", game::DrawCursorRight, 10, 2.0f, 1.57f, 16, 184, 116},
        {"right", game::DrawCursorRight, 1, 1.1f, 1.57f, 16, 198, 102},   // 1.6 rounds to 2
    };
    // Chooses the source cell: 3 * 32 = 96 is its left edge.
    game::FrameCycle16 = 3;
    for (const Case& c : cases) {
        recorder().clear();
        game::CursorPulse = c.pulse;
        c.draw(200, 100);
        ASSERT_EQ(recorder().draws().size(), 1u);
        const plat::RecordedDraw& d = recorder().draws()[0];
        EXPECT_EQ(d.tag, 18);
        EXPECT_EQ(d.src.left, 96) << "cell FrameCycle16";
        EXPECT_EQ(d.src.right, 128);
        EXPECT_EQ(d.src.bottom, 32);
        EXPECT_FLOAT_EQ(d.scaleX, c.scale) << c.name << " " << c.pulse;
        EXPECT_FLOAT_EQ(d.scaleY, c.scale) << c.name << " " << c.pulse;
        EXPECT_FLOAT_EQ(d.rotation, c.rotation) << c.name;
        EXPECT_EQ(d.centreX, c.centreX) << c.name;
        EXPECT_EQ(d.centreY, 0);
        EXPECT_EQ(d.x, c.x) << c.name << " " << c.pulse;
        EXPECT_EQ(d.y, c.y) << c.name << " " << c.pulse;
        EXPECT_EQ(d.colour, 0xFFFFFFFFu);
    }
}

using FaceCache = MediaTest;

TEST_F(FaceCache, EmptyNameOnAFreshCacheLoadsNothing) {
    // The first slot comes back without a file being read, as if it already held the empty name.
    EXPECT_EQ(game::LoadFaceTexture(""), 41);
    EXPECT_EQ(FileReads(), 0);
}

TEST_F(FaceCache, LoadsIntoItsSlotAndHitsAfterwards) {
    const int slot = game::LoadFaceTexture("face");
    ASSERT_GE(slot, 41);
    ASSERT_LE(slot, 50);
    ASSERT_NE(game::Textures[slot], 0);
    EXPECT_EQ(plat::GetTextureTag(game::Textures[slot]), slot);
    EXPECT_EQ(ReadsOf("data\\qlcg\\ch2\\face.qas"), 1);
    EXPECT_EQ(game::LoadFaceTexture("face"), slot);
    EXPECT_EQ(ReadsOf("data\\qlcg\\ch2\\face.qas"), 1);
}

TEST_F(FaceCache, MissingPictureStillTakesTheEntry) {
    const int slot = game::LoadFaceTexture("nobody");
    // The handle stays 0 but the name is remembered, so a missing file is looked for once and not
    // on every call. Code that draws the face has to expect an empty slot.
    EXPECT_EQ(game::Textures[slot], 0);
    EXPECT_EQ(game::LoadFaceTexture("nobody"), slot);
    EXPECT_EQ(ReadsOf("data\\qlcg\\ch2\\nobody.qas"), 1);
}

TEST_F(FaceCache, EleventhFaceReplacesTheLongestUnused) {
    std::set<int> slots;
    int slotOfF1 = 0, slotOfF2 = 0;
    for (int i = 1; i <= 10; ++i) {
        const int slot = game::LoadFaceTexture(testsupport::NumberedName("f", i));
        slots.insert(slot);
        if (i == 1) slotOfF1 = slot;
        if (i == 2) slotOfF2 = slot;
    }
    // Ten different slots with 41 as the lowest and 50 as the highest mean that each slot in the
    // range was given out once.
    EXPECT_EQ(slots.size(), 10u) << "ten faces fill the ten entries";
    EXPECT_EQ(*slots.begin(), 41);
    EXPECT_EQ(*slots.rbegin(), 50);

    // f1 is asked for again (a hit), so f2 is now the longest unused and makes room.
    recorder().clear();
    EXPECT_EQ(game::LoadFaceTexture("f1"), slotOfF1);
    // Reads are counted from the last clear, so the ten loads above do not show here.
    EXPECT_EQ(FileReads(), 0);
    EXPECT_EQ(game::LoadFaceTexture("f11"), slotOfF2);
    EXPECT_EQ(ReadsOf("data\\qlcg\\ch2\\f11.qas"), 1);
    // f1, just used, is still there.
    recorder().clear();
    EXPECT_EQ(game::LoadFaceTexture("f1"), slotOfF1);
    EXPECT_EQ(FileReads(), 0);
}

TEST_F(FaceCache, AgesStayInRangeOverALongRun) {
    game::LoadFaceTexture("f1");
    game::LoadFaceTexture("f2");
    // More calls than a 16-bit value can count. f1 goes unused the whole time, so an age that
    // wrapped round would show up here. It must still be cached at the end, since two names never
    // fill ten entries.
    for (int i = 0; i < 40000; ++i) game::LoadFaceTexture("f2");
    for (int k = 1; k <= game::kFaceCacheEntries; ++k) EXPECT_LE(game::FaceCacheAges[k], 32767);
    recorder().clear();
    EXPECT_EQ(game::LoadFaceTexture("f1"), 41);   // still cached
    EXPECT_EQ(FileReads(), 0);
}

class EffectAnimation : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_TRUE(game::LoadScrambledTexture(104, "data\\qlcg\\ef2\\normal1.qas"));
        game::EffectAnimRecord& def = game::EffectAnims[7];
        def.textureSlot = 104;
        def.velocityX = 4;
        def.velocityY = 1;
        // Frame 1: three ticks, frame 2: two ticks, frame 3 ends the animation.
        const int lengths[] = {0, 3, 2, 0};
        // Frames count from 1, and lengths[0] only pads the array. Offset and source cell depend
        // on f, so a draw shows which frame it came from.
        for (int f = 1; f <= 3; ++f) {
            def.frameLength[f] = lengths[f];
            def.offsetX[f] = 10 * f;
            def.offsetY[f] = -5;
            def.sourceLeft[f] = 64 * (f - 1);
            def.sourceTop[f] = 64;
            def.sourceWidth[f] = 64;
            def.sourceHeight[f] = 32;
            // The colour field is signed; the cast keeps the same 32 bits, which the recorder
            // reports as 0xFFFFFFFF.
            def.colour[f] = static_cast<int32_t>(0xFFFFFFFFu);
            def.scaleX[f] = 1.5f;
            def.scaleY[f] = 0.5f;
        }
        Start(0);
        game::CameraX = 100;
        recorder().clear();
    }
    game::EffectInstanceRecord& Inst() { return game::EffectInstances[5][2]; }
    void Start(int mode) {
        // Replaces the whole record, so nothing from an earlier case or a finished run is left in
        // it.
        Inst() = game::EffectInstanceRecord{.frame = 1, .ticks = 0, .x = 500, .y = 300, .phase = 2,
                                            .effect = 7, .mode = mode};
    }
    // The reference points into the recorder and goes stale at the next clear, so a caller must
    // copy the draw to keep it past another Step.
    const plat::RecordedDraw& Step() {
        recorder().clear();
        game::StepEffectAnimation(5, 2);
        EXPECT_EQ(recorder().draws().size(), 1u);
        return recorder().draws().back();
    }
};

TEST_F(EffectAnimation, RunsItsFramesMovesAndEnds) {
    // The first frame shows for length - 1 steps, later frames for their length; the step that
    // passes the last frame draws nothing visible and frees the instance.
    const int expectedFrame[] = {1, 1, 2, 2, 3};
    // Ticks start at 0 and go up before the comparison: steps one and two show frame 1, and the
    // third reaches its length of 3 and already shows frame 2. Frame 2 lasts two steps, and the
    // fifth step enters frame 3, whose length 0 ends the run.
    for (int step = 0; step < 5; ++step) {
        const plat::RecordedDraw& d = Step();
        const int f = expectedFrame[step];
        EXPECT_EQ(Inst().frame, f) << step;
        EXPECT_EQ(d.tag, 104);
        EXPECT_EQ(d.src.left, 64 * (f - 1)) << step;
        EXPECT_EQ(d.src.top, 64);
        EXPECT_EQ(d.src.right, 64 * (f - 1) + 64);
        EXPECT_EQ(d.src.bottom, 96);
        EXPECT_EQ(d.scaleX, 1.5f);
        EXPECT_EQ(d.scaleY, 0.5f);
        // The instance moves before it is drawn, so the first step already shows x = 504, drawn at
        // 10 + 504 - 100 = 414.
        const int x = 500 + 4 * (step + 1);
        EXPECT_EQ(Inst().x, x);
        EXPECT_EQ(Inst().y, 300 + step + 1);
        EXPECT_EQ(d.x, 10 * f + x - 100) << step;   // area position minus the camera
        EXPECT_EQ(d.y, 300 + step + 1 - 5);
        EXPECT_EQ(d.blend, plat::Blend::Normal);
        if (step < 4) {
            EXPECT_EQ(d.colour, 0xFFFFFFFFu);
            EXPECT_EQ(Inst().effect, 7);
        }
    }
    EXPECT_EQ(recorder().draws().back().colour, 0u);
    EXPECT_EQ(Inst().phase, 0);
    EXPECT_EQ(Inst().effect, 0);
}

TEST_F(EffectAnimation, FacingTheOtherWayMirrors) {
    game::Actors[5].facing = 1;
    const plat::RecordedDraw& d = Step();
    // The facing of the owning actor turns the step round, 500 - 4, and also flips the frame's
    // offset and its horizontal scale.
    EXPECT_EQ(Inst().x, 496);
    EXPECT_EQ(d.scaleX, -1.5f);
    EXPECT_EQ(d.x, -10 + 496 - 100);
}

TEST_F(EffectAnimation, FrozenWorldHoldsTheFrameButStillMovesAndDraws) {
    game::FreezeFlag = 1;
    // Six steps are more than the whole animation takes, so a freeze that let ticks through would
    // change the frame or end it.
    for (int step = 1; step <= 6; ++step) {
        Step();
        EXPECT_EQ(Inst().frame, 1);
        EXPECT_EQ(Inst().ticks, 0);
        EXPECT_EQ(Inst().x, 500 + 4 * step);
    }
    game::FreezeFlag = 0;
    game::FieldSubState = 3;   // the menu over the field holds it too
    Step();
    EXPECT_EQ(Inst().ticks, 0);
}

TEST_F(EffectAnimation, AdditiveModesDrawAdditivelyAndRestoreTheBlend) {
    struct Case {
        int mode, fieldSubState, x;
    } cases[] = {
        {1, 0, 504},
        {2, 0, 502},   // drifts 2 pixels left on top of its step
        {2, 3, 504},   // not while a menu is open over the field
    };
    for (const Case& c : cases) {
        Start(c.mode);
        game::FieldSubState = c.fieldSubState;
        const plat::RecordedDraw d = Step();
        EXPECT_EQ(d.blend, plat::Blend::Additive) << c.mode;
        EXPECT_EQ(Inst().x, c.x) << c.mode << "/" << c.fieldSubState;
        // The blend is a global that later draws share; left additive, it would carry over to
        // whatever is drawn next.
        EXPECT_EQ(game::DestBlend, plat::Blend::Normal);
    }
}

TEST_F(EffectAnimation, BadIndexesRaiseAndLeaveTheBlendNormal) {
    // Mode 1 draws additively, so this start lets the check below show that an error raised on the
    // way does not leave that blend set.
    Start(1);
    Inst().effect = 51;
    EXPECT_THROW(game::StepEffectAnimation(5, 2), base::GameError);
    // The effect index is made valid again so that the frame index alone causes the next error.
    Inst().effect = 7;
    Inst().frame = 101;
    EXPECT_THROW(game::StepEffectAnimation(5, 2), base::GameError);
    EXPECT_EQ(game::DestBlend, plat::Blend::Normal);
    EXPECT_THROW(game::StepEffectAnimation(16, 1), base::GameError);
    EXPECT_THROW(game::StepEffectAnimation(5, 11), base::GameError);
}

// Results run from 0 up to 360 with positive dy at 90, so (0, -1) gives 270 and not -90. A zero
// vector has no direction and gives 0.
TEST(Angles, DirectionInDegrees) {
    struct Case {
        double dx, dy, degrees;
    } cases[] = {
        {1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, -1, 315},
        {-1, -1, 225}, {-1, 1, 135}, {2, 2, 45}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(game::GetAngleDegrees(c.dx, c.dy), c.degrees, 1e-6) << c.dx << "," << c.dy;
    }
}

}  // namespace
