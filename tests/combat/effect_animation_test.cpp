// Effect animation files, the definition table and its reuse rule, the image cache, instances
// and the effect steps of techniques.
#include <gtest/gtest.h>

#include <string>

#include "base/game_error.h"
#include "combat/effect_images.h"
#include "combat/effect_start.h"
#include "combat/technique_files.h"
#include "combat_fixture.h"
#include "media/cursors.h"
#include "media/field_background.h"
#include "media/particles.h"
#include "party/actors.h"
#include "platform/recorder.h"
#include "support/stored_picture.h"
#include "support/numbered_name.h"

namespace {

using namespace game;

// Follows effect animations from their text files to the sprites drawn. The helpers write pictures
// and effect files, StartEffectAnimation finds or loads a definition with its cached image and
// claims an instance of an actor, and StepEffectAnimation draws and ages that instance until its
// phase is 0. Definitions, cached images and instances sit in global tables of fixed size, so the
// slot numbers expected here depend on the order of the calls before them. The last test enters
// one level higher, through RunEffectStep, which starts animations as well as particle effects.
class EffectFiles : public combattest::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Entries 1 to 3 of the image cache are taken from the start, so the first new image goes
        // to entry 4. The eviction test also relies on entry 1 keeping its name.
        EffectTextureNames[1] = "normal1.qas";
        EffectTextureNames[2] = "light1.qlt";
        EffectTextureNames[3] = "mahouzin.qas";
    }
    void WritePicture(const std::string& file) {
        // A failed ASSERT leaves just this helper; the calling test runs on and fails later at
        // what it checks.
        ASSERT_TRUE(testsupport::WriteStoredPicture("\\data\\qlcg\\ef2\\" + file, 128, 64,
                                                    [](int, int) { return 0xFFFFFFFFu; }));
    }
    // An effect of `frames` frames of the given length, drawn from `image`.
    void WriteFrames(const std::string& name, const std::string& image, int frames, int length = 2) {
        // The file starts with the quoted image name, followed by one line per frame with the
        // colour and the frame's length as its last two fields.
        std::string text = "\"" + image + "\"\n";
        for (int f = 1; f <= frames; ++f) text += "f" + std::to_string(f) + ",0,0,16,16,0,0,1,1,FFFFFFFF," + std::to_string(length) + "\n";
        WriteEffect(name, text);
    }
};

TEST_F(EffectFiles, ASparkLoadsItsImageDrawsAdditiveAndEnds) {
    // The picture is stored as spark.qas although the effect file says spark.png: the loader swaps
    // the extension before it reads.
    WritePicture("spark.qas");
    WriteEffect("spark", "\"spark.png\"\r\n"
                         "a,0,0,32,32,-16,4,1.5,1,FFFFFFFF,3\r\n"
                         "b,32,0,32,32,-16,4,1,1,80FFFFFF,2\r\n");
    // With the camera at 0 the drawn x is the start position plus the frame's offset: 300 - 16 =
    // 284, and 180 + 4 = 184 for y.
    CameraX = 0;
    Actors[6].facing = 0;
    recorder().clear();
    EXPECT_EQ(StartEffectAnimation(6, "spark", 300, 180, 2, 1), 2);
    EXPECT_EQ(recorder().callsStartingWith("FileRead data\\qlcg\\ef2\\spark.qas").size(), 1u);
    // Instance slots are handed out from 10 downward, so the first start of an actor is found in
    // slot 10.
    const EffectInstanceRecord& inst = EffectInstances[6][10];
    ASSERT_EQ(inst.phase, 2);
    const EffectAnimRecord& d = EffectAnims[static_cast<size_t>(inst.effect)];
    EXPECT_EQ(inst.effect, 1);
    EXPECT_EQ(d.key, "spark");
    EXPECT_EQ(d.imageName, "spark.qas");
    EXPECT_EQ(d.textureSlot, 103);   // the first miss takes cache entry 4
    EXPECT_EQ(EffectTextureNames[4], "spark.qas");
    // Colours are kept as signed 32-bit numbers, hence the cast.
    EXPECT_EQ(d.colour[2], static_cast<int32_t>(0x80FFFFFFu));
    // The file has two frames; the length 0 in the cell after them shows that nothing was loaded
    // there.
    EXPECT_EQ(d.frameLength[3], 0);

    // A step ages the instance before it draws, so frame 1 with length 3 is seen twice. Frame 2
    // with length 2 is seen for its full two steps, and the fifth step ends the effect.
    const int expectedFrame[] = {1, 1, 2, 2};
    for (int step = 0; step < 4; ++step) {
        recorder().clear();
        StepEffectAnimation(6, 10);
        ASSERT_EQ(recorder().draws().size(), 1u);
        const plat::RecordedDraw& draw = recorder().draws()[0];
        EXPECT_EQ(inst.frame, expectedFrame[step]) << step;
        EXPECT_EQ(draw.tag, 103);
        EXPECT_EQ(draw.x, 284);
        EXPECT_EQ(draw.y, 184);
        EXPECT_EQ(draw.src.left, 32 * (expectedFrame[step] - 1));
        EXPECT_EQ(draw.blend, plat::Blend::Additive);
    }
    StepEffectAnimation(6, 10);   // the fifth step passes the last frame
    EXPECT_EQ(inst.phase, 0);
    EXPECT_EQ(inst.effect, 0);

    // A second start finds the definition and the cached image: no file is read.
    recorder().clear();
    // Ending the instance gave back its slot but left the definition and the image in their
    // tables, which is what this start relies on.
    StartEffectAnimation(6, "spark", 300, 180, 2, 1);
    EXPECT_EQ(recorder().callsStartingWith("FileRead ").size(), 0u);
}

TEST_F(EffectFiles, ImageNamesColoursAndBadFiles) {
    // The last two rows stay as written: bmp is not among the extensions that are swapped, and PNG
    // without a dot has no extension.
    struct Name { const char* written; const char* stored; } names[] = {
        {"a.png", "a.qas"}, {"a.tga", "a.qas"}, {"a.qnn", "a.qas"}, {"b.jpg", "b.qlt"}, {"c.bmp", "c.bmp"},
        {"PNG", "PNG"},
    };
    for (const Name& n : names) EXPECT_EQ(StoredEffectImageName(n.written), n.stored);

    // Four digits FFFF must come out as -1, the same white as FFFFFFFF, and not as 65535.
    WriteEffect("white4", "\"x.png\"\nf,0,0,1,1,0,0,1,1,FFFF,2\n");
    WriteEffect("white8", "\"x.png\"\nf,0,0,1,1,0,0,1,1,FFFFFFFF,2\n");
    EXPECT_TRUE(LoadEffectAnimFile(1, "white4"));
    EXPECT_TRUE(LoadEffectAnimFile(2, "white8"));
    EXPECT_EQ(EffectAnims[1].colour[1], -1);
    EXPECT_EQ(EffectAnims[2].colour[1], -1);

    // Refused or broken: the start does nothing and the definition stays free.
    WriteEffect("badcolour", "\"x.png\"\nf,0,0,1,1,0,0,1,1,GG,2\n");
    WriteEffect("badimage", "\"..\\..\\secret.png\"\nf,0,0,1,1,0,0,1,1,FF,2\n");
    WriteEffect("halfframe", "\"x.png\"\nf,0,0,1,1,0\n");
    WriteFrames("frames101", "x.png", 101);
    // Besides the files written above, the list has a name without a file and two names with path
    // or dot characters. frames101 is one frame over the 100 that the next test plays.
    for (const char* name : {"badcolour", "badimage", "halfframe", "frames101", "missing", "../spark", "a.b"}) {
        // Empties the tables for each name. The definitions white4 and white8 loaded above would
        // otherwise fail the check that all 50 keys are empty.
        ResetEffectImagesState();
        // Keeps the messages about refused files out of the test output; their text is not
        // checked.
        testing::internal::CaptureStderr();
        StartEffectAnimation(5, name, 10, 10, 2, 0);
        testing::internal::GetCapturedStderr();
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(EffectInstances[5][k].phase, 0) << name;
        for (int k = 1; k <= 50; ++k) EXPECT_EQ(EffectAnims[k].key, "") << name;
    }
}

TEST_F(EffectFiles, AHundredFrameEffectEndsAfterItsLastFrame) {
    WriteFrames("frames100", "x.png", 100, 1);
    StartEffectAnimation(5, "frames100", 10, 10, 3, 0);
    const EffectInstanceRecord& inst = EffectInstances[5][10];
    ASSERT_EQ(inst.phase, 3);
    int steps = 0;
    // The limit of 200 keeps the test from hanging if the effect does not end.
    while (inst.phase != 0 && steps < 200) {
        StepEffectAnimation(5, 10);
        ++steps;
    }
    EXPECT_EQ(steps, 100);   // frame 1 is never seen with a length of 1; frames 2..100 one step each
    EXPECT_EQ(inst.effect, 0);
}

TEST_F(EffectFiles, TheFiftyFirstAnimationForgetsTwentyToFifty) {
    for (int n = 1; n <= 51; ++n) WriteFrames(testsupport::NumberedName("e", n), "x.png", 1);
    for (int n = 1; n <= 51; ++n) EXPECT_GT(FindOrLoadEffectAnim(testsupport::NumberedName("e", n)), 0) << n;
    // The table holds 50 definitions. The 51st finds it full, clears 20 to 50 and settles in 30,
    // not in the first cleared place, while 1 to 19 survive.
    EXPECT_EQ(EffectAnims[30].key, "e51");
    EXPECT_EQ(EffectAnims[19].key, "e19");
    EXPECT_EQ(EffectAnims[1].key, "e1");
    for (int k = 20; k <= 50; ++k) {
        if (k != 30) {
            EXPECT_EQ(EffectAnims[k].key, "") << k;
        }
    }
    EXPECT_EQ(FindOrLoadEffectAnim("e20"), 20);   // the first free definition again
}

TEST_F(EffectFiles, AnEighthImageEvictsTheOldestReusableEntry) {
    for (int n = 1; n <= 8; ++n) WriteFrames("i" + std::to_string(n), "img" + std::to_string(n) + ".png", 1);
    // Seven images fill the cache entries behind the three preset names, so the eighth needs one
    // to be given up.
    for (int n = 1; n <= 7; ++n) FindOrLoadEffectAnim("i" + std::to_string(n));
    FindOrLoadEffectAnim("i1");   // used again: entry 4 is young
    EXPECT_EQ(FindOrLoadEffectAnim("i8"), 8);
    EXPECT_EQ(EffectTextureNames[5], "img8.qas");   // img2 was the oldest
    EXPECT_EQ(EffectTextureNames[4], "img1.qas");
    EXPECT_EQ(EffectTextureNames[1], "normal1.qas");
    // Texture slots run 99 above the cache entry: entry 5 is slot 104, as entry 4 was slot 103 for
    // the spark.
    EXPECT_EQ(EffectAnims[8].textureSlot, 104);
}

TEST_F(EffectFiles, InstancesLayersAndDrift) {
    WriteFrames("ring", "x.png", 2);
    WriteFrames("EFFmizu1", "x.png", 2);
    // Slots from 10 down; the eleventh start while ten run does nothing.
    for (int n = 0; n < 11; ++n) StartEffectAnimation(5, "ring", 100, 100, 2, 0);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(EffectInstances[5][k].phase, 2) << k;
    // A layer above 3 puts the instance on the actor's target, in front of it.
    ActorTarget[6] = 1;
    // Layer 5 comes back as 3 and the instance goes to actor 1, the target of actor 6, whose own
    // slot 10 stays free.
    EXPECT_EQ(StartEffectAnimation(6, "ring", 100.5, 99.5, 5, 0.5), 3);
    EXPECT_EQ(EffectInstances[1][10].phase, 3);
    EXPECT_EQ(EffectInstances[1][10].x, 100);   // halves to even
    EXPECT_EQ(EffectInstances[1][10].y, 100);
    EXPECT_EQ(EffectInstances[6][10].phase, 0);
    // Layer 0 comes back as 2. This start takes slot 10 of actor 7, so the splash below is found
    // in slot 9.
    EXPECT_EQ(StartEffectAnimation(7, "ring", 0, 0, 0, 0), 2);
    // The water splash always drifts toward smaller x.
    StartEffectAnimation(7, "EFFmizu1", 200, 0, 1, 1);
    // The start asked for mode 1 and the name alone turned it into 2; one step then moves x from
    // 200 to 198.
    EXPECT_EQ(EffectInstances[7][9].mode, 2);
    StepEffectAnimation(7, 9);
    EXPECT_EQ(EffectInstances[7][9].x, 198);
    EXPECT_THROW(StartEffectAnimation(16, "ring", 0, 0, 2, 0), base::GameError);
}

TEST_F(EffectFiles, EffectStepsStartAnimationsOrParticles) {
    WriteFrames("slash", "x.png", 2);
    {
        std::ofstream out(programFolder() + "/data/stk/ef/burst.qlp", std::ios::binary);
        out << "3,0,10,1,1,1,1,0,360,999,999,999,999,\"\",\"x.png\"\nEY,0,0,8,8,0,0,1,1,FFFFFFFF,3\n";
    }
    // A reference into the table, so the later changes to value and duration reach the step that
    // RunEffectStep reads.
    ActionFrameRecord& step = ActionFrames[1][4];
    step = ActionFrameRecord{.opcode = kOpEFF, .operand5 = 5, .operand6 = -7, .duration = 1, .text1 = {}, .text2 = {}, .text3 = {}, .value = 1.0};
    RunEffectStep(1, 4, "slash", 300, 200);
    EXPECT_EQ(EffectInstances[1][10].phase, 2);   // layer duration + 1 = 2: behind the actor
    EXPECT_EQ(EffectInstances[1][10].mode, 1);

    // value 3 with duration 3 by the leader: one particle effect on each live monster.
    step.value = 3.0;
    step.duration = 3;
    Actors[6].state = 1;
    ActorX[6] = 400;
    ActorY[6] = 300;
    Actors[8].state = 2;
    ActorX[8] = 600;
    ActorY[8] = 250;
    // State -1 is not live, so two bursts are expected: one for actor 6 and one for actor 8, whose
    // state 2 counts as live.
    Actors[9].state = -1;
    RunEffectStep(1, 4, "burst", 0, 0);
    int running = 0;
    for (int e = 1; e <= kEmitterLimit; ++e) {
        if (Emitters[static_cast<size_t>(e)].state == 0) continue;
        ++running;
        // The origin is the monster's x plus operand5, 400 + 5 or 600 + 5; the position 0, 0
        // passed to the call plays no part.
        const double x = Emitters[static_cast<size_t>(e)].originX;
        EXPECT_TRUE(x == 405 || x == 605) << x;
    }
    EXPECT_EQ(running, 2);

    // duration 0: mirrored when the actor looks toward larger x (the leader: facing 1).
    step.duration = 0;
    Actors[1].facing = 1;
    RunEffectStep(1, 4, "burst", 10, 10);
    EXPECT_EQ(ParticleMirror, 2);
    // Facing reads the other way round for a monster: 1 leaves the burst unmirrored, where the
    // same value mirrored the leader's.
    Actors[6].facing = 1;
    step = ActionFrames[1][4];
    ActionFrames[6][4] = step;
    RunEffectStep(6, 4, "burst", 10, 10);
    EXPECT_EQ(ParticleMirror, 0);
    EXPECT_THROW(RunEffectStep(11, 1, "burst", 0, 0), base::GameError);
}

}  // namespace
