// Particle effects: the effect file reader, the emitter slots, the four emitter kinds, drawing,
// the reduced effect levels, and what bad effect files do.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "combat/effect_images.h"
#include "media/field_background.h"
#include "media/particles.h"
#include "media/textures.h"
#include "media_fixture.h"
#include "party/actors.h"
#include "persist/config.h"
#include "shell/main_loop.h"
#include "support/drawn_pixels.h"

namespace {

namespace fs = std::filesystem;
using game::Emitters;
using game::EmitterDepth;
using game::ParticleEffects;

// One frame record of an effect file.
struct Frame {
    // The defaults describe a visible 16 by 16 cell whose offsets of -8 centre it on the particle.
    // A length of 1000 ticks outlives the short runs, so a test that wants a particle to end sets
    // its own length.
    int left = 0, top = 0, width = 16, height = 16, offsetX = -8, offsetY = -8;
    // Scales and colour are kept as text so that a test can write forms a number could not carry,
    // such as "1e30", the short "FFFF" or the malformed "XYZ".
    std::string scaleX = "1", scaleY = "1", colour = "FFFFFFFF";
    int length = 1000;
};

// The order of the fields is the file format itself: marker, source corner, size, offsets, scales,
// colour, length. The reader finds a record by its "EY" marker, so a field added or moved here
// shifts the ones behind it.
std::string FrameText(const Frame& f) {
    return "\"EY\"," + std::to_string(f.left) + "," + std::to_string(f.top) + "," + std::to_string(f.width) + "," +
           std::to_string(f.height) + "," + std::to_string(f.offsetX) + "," + std::to_string(f.offsetY) + "," +
           f.scaleX + "," + f.scaleY + "," + f.colour + "," + std::to_string(f.length) + "\r\n";
}

// An effect file: `header` holds the 13 numeric fields (kind, follow, duration, blend, param1..9).
std::string Qlp(const std::string& header, const std::string& image = "spark1.png",
                const std::vector<Frame>& frames = {Frame{}}) {
    // The picture name is the second field of the second line, in quotes. An empty frame list is
    // allowed and leaves just these two lines, to which a test can append a damaged record of its
    // own.
    std::string text = header + "\r\n\"effect\",\"" + image + "\"\r\n";
    for (const Frame& f : frames) text += FrameText(f);
    return text;
}

class Particles : public mediatest::MediaTest {
protected:
    // The tests write effect files and copy pictures below programFolder(), so they ask the game
    // fixture for a data folder there.
    Particles() : MediaTest(testsupport::FixtureOptions{.copyData = true}) {}

    // The base class must run first: the game fixture is set up there, along with the image cache
    // and background resets. The emitters are not among those resets, so they are cleared here.
    void SetUp() override {
        MediaTest::SetUp();
        game::ResetParticlesState();
        fs::create_directories(programFolder() + "/data/stk/ef");
    }

    void WriteEffect(const std::string& name, const std::string& text) {
        // Binary mode keeps the "\r\n" endings exactly as the tests wrote them; text mode would
        // turn them into "\r\r\n" on Windows.
        std::ofstream out(programFolder() + "/data/stk/ef/" + name + ".qlp", std::ios::binary);
        out << text;
    }
    void CopyPicture(const std::string& from, const std::string& to) {
        const std::string folder = programFolder() + "/data/qlcg/ef2/";
        fs::copy_file(folder + from, folder + to, fs::copy_options::overwrite_existing);
    }
    // Writes and starts an effect; the slot it took (the first free one).
    void Start(const std::string& name, const std::string& text, double x = 300, double y = 200, int owner = 0) {
        // The file is written anew at each call, so a test can use one name for several different
        // effects. A test about a file that must not exist has to call SpawnParticleEffect itself.
        WriteEffect(name, text);
        game::SpawnParticleEffect(owner, name, x, y);
    }
    // Draws of effect pictures (texture slots 100..109) since the recorder was cleared.
    std::vector<plat::RecordedDraw> ParticleDraws() {
        std::vector<plat::RecordedDraw> out;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            // A picture's texture slot is its cache entry plus 99: entries 1..10 give 100..109, so
            // entry 4 is drawn with tag 103. Draws with other tags are left out of the counts.
            if (d.tag >= 100 && d.tag <= 109) out.push_back(d);
        }
        return out;
    }
    int AliveIn(int slot) {
        int n = 0;
        // Particles are numbered from 1, so index 0 is left out of the count. The whole table is
        // walked whatever the effect level, which lets a test notice particles left behind beyond
        // a reduced pool.
        for (int i = 1; i < game::kParticleSlots; ++i) n += Emitters[static_cast<size_t>(slot)].particles[static_cast<size_t>(i)].active != 0;
        return n;
    }
    // The result is a reference into the live table, not a copy: a test that keeps it sees the
    // particle's new values after the next update.
    const game::ParticleRecord& Particle(int slot, int i) {
        return Emitters[static_cast<size_t>(slot)].particles[static_cast<size_t>(i)];
    }
    void RunAll(int frames) {
        for (int i = 0; i < frames; ++i) game::UpdateAllParticleEffects();
    }
};

// A shower that gives birth to one motionless particle every frame while it lasts.
const std::string kSteadyShower = "2,0,1000,-1, 1,0,0,0,0,999,0,999,999";

// ---------------------------------------------------------------------------------------------
// The effect file

TEST_F(Particles, HeaderFieldsAndTheUnsetValue999) {
    // 999 in fields 8..13 (param4..param9) stands for 0; in fields 5..7 it is a value.
    for (int field = 5; field <= 13; ++field) {
        // Without the reset the second pass would take slot 2, while the checks below read slot 1.
        game::ResetParticlesState();
        std::string header = "1,0,50,-1";
        // One field is 999 and the other eight are 7. For field 8 the header becomes
        // 1,0,50,-1,7,7,7,999,7,7,7,7,7, so a value stored in the wrong parameter shows up as
        // well.
        for (int f = 5; f <= 13; ++f) header += f == field ? ",999" : ",7";
        // The depth is no part of the file. It is taken from this global when the effect starts,
        // so it has to be set before the start.
        game::ParticleDepth = 123;
        Start("head", Qlp(header), 100.5, -20);
        const game::EmitterRecord& e = Emitters[1];
        const double params[] = {e.param1, e.param2, e.param3, e.param4, e.param5, e.param6, e.param7, e.param8, e.param9};
        for (int f = 5; f <= 13; ++f) {
            const double expected = f != field ? 7.0 : (field <= 7 ? 999.0 : 0.0);
            EXPECT_EQ(params[f - 5], expected) << "999 in field " << field << ", field " << f;
        }
        EXPECT_EQ(e.kind, 1);
        EXPECT_EQ(e.follow, 0);
        EXPECT_EQ(e.duration, 50);
        EXPECT_EQ(e.blend, -1);
        // State 2 means started but not yet run. The first update turns it into 1, and 0 marks a
        // free slot.
        EXPECT_EQ(e.state, 2);
        EXPECT_EQ(e.originX, 100.5);
        EXPECT_EQ(e.originY, -20.0);
        EXPECT_EQ(EmitterDepth[1], 123);
    }
}

TEST_F(Particles, ColourTextIsHexWithSixteenBitShortForms) {
    // The number of digits decides the reading. "8000" has four, so it is the signed value -32768
    // and widens to FFFF8000; "7FFF" is positive and stays 00007FFF. "FF00FF" has six digits and
    // is taken as it stands, with an alpha of 0.
    struct Case { const char* text; uint32_t colour; } cases[] = {
        {"FFFF", 0xFFFFFFFFu},     // four digits: a signed 16-bit number, widened
        {"FF00FF", 0x00FF00FFu},   // five to eight digits: 32 bits as written
        {"FFFFFFFF", 0xFFFFFFFFu},
        {"80FF8040", 0x80FF8040u},
        {"7FFF", 0x00007FFFu},
        {"8000", 0xFFFF8000u},
        {"1", 0x00000001u},
        {"00000", 0x00000000u},
    };
    std::vector<Frame> frames;
    for (const Case& c : cases) frames.push_back(Frame{.colour = c.text});
    Start("colours", Qlp(kSteadyShower, "spark1.png", frames));
    ASSERT_EQ(Emitters[1].state, 2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Frame tables count from 1, so the first case is found at index 1. The cast makes the
        // comparison one of bit patterns, whatever the sign of the stored number.
        EXPECT_EQ(static_cast<uint32_t>(ParticleEffects[1].colour[i + 1]), cases[i].colour) << cases[i].text;
    }
}

TEST_F(Particles, FrameRecordsSkipStrayFieldsAndEndWithAnInvisibleFrame) {
    // The first record follows two stray fields on its own line, the second has its marker without
    // quotes, and a line of unrelated fields lies between them. The reader must look for the
    // marker field by field, not line by line, and text after the last record must not spoil the
    // load.
    const std::string text = "3,0,10,0, 1,12,2,0,360,1,999,0,0\r\n\"text\",\"spark1.png\"\r\n"
                             "\"x\",7,\"EY\",1,2,3,4,-5,6,1.5,0.25,FF0000FF,3\r\n"
                             "garbage,\"more\"\r\n"
                             "EY,10,20,30,40,50,-60,2,2,FFFFFFFF,4\r\n"
                             "trailing\r\n";
    Start("records", text);
    ASSERT_EQ(Emitters[1].state, 2);
    const game::EffectAnimRecord& fx = ParticleEffects[1];
    EXPECT_EQ(fx.sourceLeft[1], 1);
    EXPECT_EQ(fx.sourceTop[1], 2);
    EXPECT_EQ(fx.sourceWidth[1], 3);
    EXPECT_EQ(fx.sourceHeight[1], 4);
    EXPECT_EQ(fx.offsetX[1], -5);
    EXPECT_EQ(fx.offsetY[1], 6);
    EXPECT_FLOAT_EQ(fx.scaleX[1], 1.5f);
    EXPECT_FLOAT_EQ(fx.scaleY[1], 0.25f);
    EXPECT_EQ(static_cast<uint32_t>(fx.colour[1]), 0xFF0000FFu);
    EXPECT_EQ(fx.frameLength[1], 3);
    EXPECT_EQ(fx.sourceLeft[2], 10);
    EXPECT_EQ(fx.offsetY[2], -60);
    EXPECT_EQ(fx.frameLength[2], 4);
    // The frame after the last record: length -1, colour 0, scale 0; the rest of the table ends.
    EXPECT_EQ(fx.frameLength[3], -1);
    EXPECT_EQ(fx.colour[3], 0);
    EXPECT_EQ(fx.scaleX[3], 0.0f);
    EXPECT_EQ(fx.scaleY[3], 0.0f);
    for (int f = 4; f <= 100; ++f) EXPECT_EQ(fx.frameLength[static_cast<size_t>(f)], -1) << f;
}

TEST_F(Particles, NinetyNineRecordsFitAHundredHaveNoEndFrameAndMoreAreRefused) {
    // Each frame lasts one tick, so a particle is first drawn with frame 2. With 99 records its last
    // drawing is the invisible end frame; with 100 it ends after frame 100 without a further one.
    struct Case { int records; bool loads; int draws; uint32_t lastColour; } cases[] = {
        {99, true, 99, 0u}, {100, true, 99, 0xFF112233u}, {101, false, 0, 0u}};
    // With 99 records the draws are frames 2..99 and then the end frame in place 100, which makes
    // 98 + 1 = 99. With 100 records they are frames 2..100, also 99, but the last one still has
    // the colour from the file.
    for (const Case& c : cases) {
        game::ResetParticlesState();
        recorder().clear();
        // One particle, born in the first frame.
        std::vector<Frame> frames(static_cast<size_t>(c.records), Frame{.colour = "FF112233", .length = 1});
        // A duration of 2 gives exactly one birth: the emitter's age is 1 in the first frame,
        // below the duration, and 2 in the second, where births stop.
        Start("many", Qlp("2,0,2,-1, 1,0,0,0,0,999,0,999,999", "spark1.png", frames));
        if (!c.loads) {
            EXPECT_EQ(Emitters[1].state, 0) << c.records;
            RunAll(3);
            EXPECT_TRUE(ParticleDraws().empty()) << c.records;
            continue;
        }
        ASSERT_EQ(Emitters[1].state, 2) << c.records;
        if (c.records == 99) {
            EXPECT_EQ(ParticleEffects[1].frameLength[100], -1);
            EXPECT_EQ(ParticleEffects[1].colour[100], 0);
        } else {
            // Record 100 fills the last place of the table, so its own length and colour must
            // still be there and not those of an end frame.
            EXPECT_EQ(ParticleEffects[1].frameLength[100], 1);
            EXPECT_EQ(static_cast<uint32_t>(ParticleEffects[1].colour[100]), 0xFF112233u);
        }
        // The particle runs through every frame and ends after the last one.
        RunAll(c.records + 2);
        EXPECT_EQ(AliveIn(1), 0) << c.records;
        // With no births left, the end of the one particle also frees the emitter.
        EXPECT_EQ(Emitters[1].state, 0) << c.records;
        const auto draws = ParticleDraws();
        ASSERT_EQ(static_cast<int>(draws.size()), c.draws) << c.records;
        EXPECT_EQ(draws.back().colour, c.lastColour) << c.records;
    }
}

TEST_F(Particles, MirroredBurstsTurnTheirAngleRange) {
    // Mirroring takes both angles from 360 and swaps them, so the low end stays below the high
    // one: 30..90 becomes 360 - 90 = 270 to 360 - 30 = 330. It needs both mirror value 2 and kind
    // 3; the other two cases change one of these and keep 30..90.
    struct Case { int kind, mirror; double low, high; } cases[] = {
        {3, 2, 270, 330}, {3, 0, 30, 90}, {1, 2, 30, 90},
    };
    for (const Case& c : cases) {
        game::ResetParticlesState();
        // The turned angles are stored in the emitter at the start, so the mirror flag must be set
        // before it.
        game::ParticleMirror = c.mirror;
        Start("mirror", Qlp(std::to_string(c.kind) + ",0,10,0, 1,12,2,30,90,1,999,0,0"));
        EXPECT_EQ(Emitters[1].param4, c.low) << c.kind << " " << c.mirror;
        EXPECT_EQ(Emitters[1].param5, c.high) << c.kind << " " << c.mirror;
    }
}

TEST_F(Particles, ImageNamesMapToTheirStoredForms) {
    // The endings png, tga and qnn become qas, and jpg becomes qlt. The match is case-sensitive:
    // "e.PNG" is looked up unchanged, as is the bmp name.
    struct Case { const char* image; const char* path; } cases[] = {
        {"a.png", "data\\qlcg\\ef2\\a.qas"}, {"b.jpg", "data\\qlcg\\ef2\\b.qlt"}, {"c.tga", "data\\qlcg\\ef2\\c.qas"},
        {"d.qnn", "data\\qlcg\\ef2\\d.qas"}, {"e.PNG", "data\\qlcg\\ef2\\e.PNG"}, {"f.bmp", "data\\qlcg\\ef2\\f.bmp"},
    };
    for (const Case& c : cases) {
        recorder().clear();
        Start("image", Qlp(kSteadyShower, c.image));
        // What counts is the path that was asked for; whether the effect then starts does not
        // matter here.
        EXPECT_EQ(ReadsOf(c.path), 1) << c.image;
    }
}

TEST_F(Particles, ImageCacheKeepsTheFixedEntriesAndEvictsTheOldest) {
    // The first three entries are filled by hand to stand for the fixed pictures, under their
    // stored names. That is why "light1.jpg" is found as "light1.qlt" in entry 2, texture slot
    // 101.
    game::EffectTextureNames[1] = "normal1.qas";
    game::EffectTextureNames[2] = "light1.qlt";
    game::EffectTextureNames[3] = "mahouzin.qas";
    // Eight names for one and the same picture are enough, because the cache tells its entries
    // apart by name.
    for (int i = 1; i <= 8; ++i) CopyPicture("spark1.qas", "img" + std::to_string(i) + ".qas");
    // A fixed image is found in its entry and never read.
    recorder().clear();
    Start("fixed", Qlp(kSteadyShower, "light1.jpg"));
    EXPECT_EQ(ParticleEffects[1].textureSlot, 101);
    EXPECT_EQ(FileReads(), 1) << "only the effect file";
    // Seven new images fill entries 4..10 in order.
    for (int i = 1; i <= 7; ++i) {
        Start("cache", Qlp(kSteadyShower, "img" + std::to_string(i) + ".png"));
        // The fixed effect holds emitter 1, so picture i belongs to effect i + 1. Its cache entry
        // is i + 3, hence texture slot 102 + i: img1 gets 103 and img7 gets 109, the last one. No
        // update runs in this test, so no emitter is freed and the effect numbers keep rising by
        // one per start.
        EXPECT_EQ(ParticleEffects[static_cast<size_t>(i + 1)].textureSlot, 102 + i) << i;
    }
    // A cached image is not read again.
    recorder().clear();
    Start("cache", Qlp(kSteadyShower, "img1.png"));
    // This is the ninth start: one fixed picture, seven new ones and this repeat.
    EXPECT_EQ(ParticleEffects[9].textureSlot, 103);
    EXPECT_EQ(ReadsOf("data\\qlcg\\ef2\\img1.qas"), 0);
    // The eighth evicts the oldest (img1 in entry 4); the fixed entries stay.
    Start("cache", Qlp(kSteadyShower, "img8.png"));
    // All ten entries are taken now, so the search for the oldest goes back to the first entry
    // behind the fixed three.
    EXPECT_EQ(ParticleEffects[10].textureSlot, 103);
    EXPECT_EQ(game::EffectTextureNames[4], "img8.qas");
    EXPECT_EQ(game::EffectTextureNames[1], "normal1.qas");
    EXPECT_EQ(game::EffectTextureNames[2], "light1.qlt");
    EXPECT_EQ(game::EffectTextureNames[3], "mahouzin.qas");
    // img1 must be loaded again, into the next oldest entry (img2's).
    recorder().clear();
    Start("cache", Qlp(kSteadyShower, "img1.png"));
    EXPECT_EQ(ReadsOf("data\\qlcg\\ef2\\img1.qas"), 1);
    // Using img1 from the cache earlier did not make it younger, and its reload goes to the entry
    // after the last one replaced. Eviction follows the order of loading, not of use.
    EXPECT_EQ(game::EffectTextureNames[5], "img1.qas");
    EXPECT_EQ(ParticleEffects[11].textureSlot, 104);
}

TEST_F(Particles, SparkleEffectDrawsItsSourceCornerPerRecord) {
    const std::vector<Frame> frames(4, Frame{.left = 0, .top = 0, .width = 16, .height = 12});
    // One number is drawn per record and its quarter of the range 0..1 picks the corner: 0.0 gives
    // (176,208), 0.3 gives (160,208), 0.6 gives (176,192) and 0.9 gives (160,192). The corner in
    // the file is replaced, while width and height are kept.
    base::ScriptRandom({0.0f, 0.3f, 0.6f, 0.9f});
    Start("PRLBP", Qlp(kSteadyShower, "spark1.png", frames));
    const int corners[4][2] = {{176, 208}, {160, 208}, {176, 192}, {160, 192}};
    for (size_t f = 1; f <= 4; ++f) {
        EXPECT_EQ(ParticleEffects[1].sourceLeft[f], corners[f - 1][0]) << f;
        EXPECT_EQ(ParticleEffects[1].sourceTop[f], corners[f - 1][1]) << f;
        EXPECT_EQ(ParticleEffects[1].sourceWidth[f], 16);
        EXPECT_EQ(ParticleEffects[1].sourceHeight[f], 12);
    }
    // Any other name keeps the corners of its file and draws no numbers.
    base::ScriptRandom({});
    // The count is taken after the script is emptied and before the start, so the difference
    // belongs to this one start.
    const int64_t draws = base::RandomDrawCount();
    Start("PRLBQ", Qlp(kSteadyShower, "spark1.png", frames));
    EXPECT_EQ(ParticleEffects[2].sourceLeft[1], 0);
    EXPECT_EQ(ParticleEffects[2].sourceTop[3], 0);
    EXPECT_EQ(base::RandomDrawCount(), draws);
}

TEST_F(Particles, FollowTakesTheOwnerOnlyForFollowingEffects) {
    // A positive follow value in the file takes the owner's number when there is an owner: owner 4
    // with follow 1 gives 4. Zero and negative values stay as they are, and with owner 0 the
    // file's own 3 is kept.
    struct Case { int owner, follow, expected; } cases[] = {{4, 1, 4}, {4, 0, 0}, {4, -2, -2}, {0, 3, 3}};
    for (const Case& c : cases) {
        game::ResetParticlesState();
        Start("own", Qlp("2," + std::to_string(c.follow) + ",10,-1, 1,0,0,0,0,999,0,999,999"), 0, 0, c.owner);
        EXPECT_EQ(Emitters[1].follow, c.expected) << c.owner << " " << c.follow;
    }
}

// Bad effect files are skipped: the slot is not left running with what it held before.
TEST_F(Particles, UnreadableEffectsAreNotStarted) {
    const std::string good = Qlp(kSteadyShower);
    // The missing file has to be the first case. The folder is not emptied between cases, so after
    // any later one a "bad" file would already be there.
    struct Case { const char* what; std::string text; } cases[] = {
        {"missing file", ""},
        {"empty file", "\r\n"},
        {"not a number in the header", Qlp("2,0,abc,-1, 1,0,0,0,0,999,0,999,999")},
        {"header cut short", "2,0,10,-1, 1,0,0\r\n"},
        {"record cut short", Qlp(kSteadyShower, "spark1.png", {}) + "EY,1,2,3\r\n"},
        {"colour not hex", Qlp(kSteadyShower, "spark1.png", {Frame{.colour = "XYZ"}})},
        {"101 records", Qlp(kSteadyShower, "spark1.png", std::vector<Frame>(101))},
        {"missing picture", Qlp(kSteadyShower, "nothere.png")},
        {"picture outside its folder", Qlp(kSteadyShower, "..\\ic2\\cur.png")},
        {"no picture name", Qlp(kSteadyShower, "")},
    };
    for (const Case& c : cases) {
        game::ResetParticlesState();
        // Slot 1 first runs a whole effect: one particle, gone in its first frame.
        Start("good", Qlp("2,0,2,-1, 1,0,0,0,0,999,0,999,999", "spark1.png", {Frame{.length = 1}}));
        // The short effect leaves slot 1 in state 1 without particles, ready to be reclaimed. The
        // bad start therefore lands on a slot full of old values, and state 0 afterwards shows
        // that it was given up.
        RunAll(3);
        ASSERT_EQ(Emitters[1].state, 1);
        ASSERT_EQ(AliveIn(1), 0);
        recorder().clear();
        if (std::string(c.what) != "missing file") WriteEffect("bad", c.text);
        // The start is called directly because Start would write the file, which would undo the
        // missing file case.
        game::SpawnParticleEffect(0, "bad", 300, 200);
        EXPECT_EQ(Emitters[1].state, 0) << c.what;
        RunAll(3);
        EXPECT_TRUE(ParticleDraws().empty()) << c.what;
        // The next start takes the slot.
        Start("good2", good);
        EXPECT_EQ(Emitters[1].state, 2) << c.what;
    }
}

TEST_F(Particles, AMissingPictureIsLookedForAgainOnceItExists) {
    Start("late", Qlp(kSteadyShower, "late.png"));
    EXPECT_EQ(Emitters[1].state, 0);
    // A failed load must not leave its name in the cache. If it did, the second start would find
    // the name, skip the read and draw an entry without a picture.
    for (const std::string& name : game::EffectTextureNames) EXPECT_NE(name, "late.qas");
    CopyPicture("spark1.qas", "late.qas");
    Start("late", Qlp(kSteadyShower, "late.png"));
    ASSERT_EQ(Emitters[1].state, 2);
    recorder().clear();
    RunAll(1);
    EXPECT_EQ(ParticleDraws().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Emitter slots

TEST_F(Particles, OnlyFifteenEmittersRunOrEightAtReducedLevels) {
    // Levels 1 and 2 share the same limit, so eight emitters run at either of them.
    struct Case { int level, limit; } cases[] = {{0, 15}, {1, 8}, {2, 8}};
    for (const Case& c : cases) {
        game::ResetParticlesState();
        game::EffectLevel = c.level;
        WriteEffect("one", Qlp(kSteadyShower));
        // One start more than the limit is made. Each has its own x, 20 apart, so a start can be
        // recognised by its place alone.
        for (int i = 1; i <= c.limit + 1; ++i) game::SpawnParticleEffect(0, "one", 20.0 * i, 100);
        for (int s = 1; s <= c.limit; ++s) EXPECT_EQ(Emitters[static_cast<size_t>(s)].originX, 20.0 * s) << c.level;
        EXPECT_EQ(Emitters[0].originX, 20.0 * (c.limit + 1)) << "the spare took the last start";
        recorder().clear();
        RunAll(1);
        std::set<int> xs;
        // The frame's offset of -8 is taken back, so that the set holds the starting points
        // themselves, such as 20 or 40.
        for (const plat::RecordedDraw& d : ParticleDraws()) xs.insert(static_cast<int>(d.x) + 8);
        EXPECT_EQ(static_cast<int>(xs.size()), c.limit) << c.level;
        EXPECT_EQ(xs.count(20 * (c.limit + 1)), 0u) << "the last start is never drawn";
    }
}

TEST_F(Particles, ReleaseTestFreesIdleSlotsButNotFreshOnes) {
    // Started but not yet run: kept, even without particles.
    Start("quiet", Qlp("2,0,0,-1, 1,0,0,0,0,999,0,999,999"));
    Start("quiet", Qlp("2,0,0,-1, 1,0,0,0,0,999,0,999,999"));
    EXPECT_EQ(Emitters[1].state, 2);
    EXPECT_EQ(Emitters[2].state, 2);
    // Once run without ever emitting, the next start frees slot 1 and takes it at once.
    RunAll(1);
    EXPECT_EQ(Emitters[1].state, 1);
    Start("next", Qlp(kSteadyShower), 77, 0);
    EXPECT_EQ(Emitters[1].originX, 77.0);
    EXPECT_EQ(Emitters[1].state, 2);
    // The start stops at the first slot it can use. Slot 2 is just as idle but is left in state 1.
    EXPECT_EQ(Emitters[2].state, 1);
}

TEST_F(Particles, DepthsFrom456To499CutTheEffectOffAtItsFirstEndingParticle) {
    // The range includes both ends, 456 and 499; 455 and 500 are the nearest depths outside it.
    struct Case { int depth; bool cutOff; } cases[] = {{470, true}, {456, true}, {499, true}, {455, false}, {500, false}};
    for (const Case& c : cases) {
        game::ResetParticlesState();
        game::ParticleDepth = c.depth;
        // The follow value of -3 makes the later check for 0 mean something: the cut-off clears
        // that field too. A length of 4 lets the first particle end in the fourth frame.
        Start("cut", Qlp("2,-3,1000,-1, 1,0,0,0,0,999,0,999,999", "spark1.png", {Frame{.length = 4}}));
        RunAll(3);   // three particles born
        EXPECT_EQ(AliveIn(1), 3) << c.depth;
        RunAll(1);   // a fourth is born and the first ends
        if (c.cutOff) {
            EXPECT_EQ(Emitters[1].state, 0) << c.depth;
            EXPECT_EQ(AliveIn(1), 0) << c.depth;
            EXPECT_EQ(Emitters[1].follow, 0) << c.depth;
        } else {
            // Four were born and one has ended, so three remain and the emitter goes on.
            EXPECT_EQ(Emitters[1].state, 1) << c.depth;
            EXPECT_EQ(AliveIn(1), 3) << c.depth;
        }
    }
}

TEST_F(Particles, StoppingAllEffectsFreesEverySlotAndParticle) {
    for (int i = 0; i < 3; ++i) Start("s", Qlp(kSteadyShower));
    RunAll(5);
    game::StopAllParticleEffects();
    for (int s = 1; s <= 15; ++s) {
        EXPECT_EQ(Emitters[static_cast<size_t>(s)].state, 0);
        EXPECT_EQ(AliveIn(s), 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Emitter kinds

TEST_F(Particles, SinePathStepsAndDrawsParam6TimesPerFrame) {
    // A step gives one birth and then moves and draws all live particles, so three steps draw 1 +
    // 2 + 3 = 6 sprites. The second frame has no births and draws 3 sprites in each of 3 steps, 9
    // in all. The first particle has then ticked 3 + 3 = 6 times.
    struct Case { const char* steps; int firstFrameDraws, secondFrameDraws, ticks; } cases[] = {
        {"3", 1 + 2 + 3, 3 * 3, 6},   // three births, each step drawing every particle alive
        {"3.7", 1 + 2 + 3, 3 * 3, 6},   // whole steps only
        {"0", 0, 0, 0},
        {"0.5", 0, 0, 0},
    };
    for (const Case& c : cases) {
        game::ResetParticlesState();
        Start("sine", Qlp(std::string("1,0,2,-1, 1,1,0,1,0,") + c.steps + ",0,999,999"));
        recorder().clear();
        RunAll(1);
        EXPECT_EQ(static_cast<int>(ParticleDraws().size()), c.firstFrameDraws) << c.steps;
        recorder().clear();
        RunAll(1);   // age 2: no more births
        EXPECT_EQ(static_cast<int>(ParticleDraws().size()), c.secondFrameDraws) << c.steps;
        EXPECT_EQ(Particle(1, 1).ticks, c.ticks) << c.steps;
    }
}

TEST_F(Particles, SinePathFollowsAnActorWithItsOffset) {
    game::ActorX[3] = 400;
    game::ActorY[3] = 250;
    game::ActorZ[3] = -30;
    // param4 2: the phase steps by a quarter turn; x frequency 1, y frequency 2, amplitude 10.
    Start("path", Qlp("1,1,100,-1, 1,2,10,2,0,1,0,999,999"), 0, 0, 3);
    RunAll(1);
    // The short value of pi is deliberate: it has to match the one used by the emitter, because
    // the comparisons below allow almost no difference.
    const double phase = 3.14159 / 2;
    EXPECT_DOUBLE_EQ(Emitters[1].emitX, 400 + std::sin(phase) * 10);
    // The actor's height is added to its y: 250 - 30 = 220. The start point 0,0 adds nothing to
    // the place of the actor.
    EXPECT_DOUBLE_EQ(Emitters[1].emitY, 220 + std::sin(2 * phase) * 10);
    EXPECT_DOUBLE_EQ(Particle(1, 1).x, Emitters[1].emitX);
}

TEST_F(Particles, NegativeFollowDriftsTheWayTheLeaderFaces) {
    // A follow value of -3 moves the emitter 3 pixels a frame. After two frames it stands at 294
    // for facing 0 and at 306 for facing 1.
    struct Case { int facing; double x; } cases[] = {{0, 300 - 3 * 2}, {1, 300 + 3 * 2}};
    for (const Case& c : cases) {
        game::ResetParticlesState();
        game::Actors[1].facing = c.facing;
        Start("drift", Qlp("3,-3,100,0, 1,4,0,0,360,1,999,0,0"), 300, 100);
        RunAll(2);
        EXPECT_DOUBLE_EQ(Emitters[1].emitX, c.x) << c.facing;
        // The second particle was born in the second frame with speed 0, so it still lies where
        // the emitter was at that moment.
        EXPECT_DOUBLE_EQ(Particle(1, 2).x, c.x) << c.facing;
    }
}

TEST_F(Particles, ShowerBirthPointSpeedsAndGravity) {
    // roll 0 (a birth), spread draw 0.75, vx draw 0.5, vy draw 0.25
    base::ScriptRandom({0.0f, 0.75f, 0.5f, 0.25f});
    // The scripted numbers are used up in the order birth roll, spread, vx, vy. An added or
    // reordered draw in the shower changes all the values checked below.
    Start("shower", Qlp("2,0,10,-1, 3,-10,0,2,-2,999,0.1,999,999"), 300, 200);
    RunAll(1);
    // This refers to the live record, so the last check of the test reads the speed after the
    // second frame.
    const game::ParticleRecord& p = Particle(1, 1);
    ASSERT_NE(p.active, 0);
    // x: origin + |param2| + integer part of (0.75 * -10 * 2) = 300 + 10 - 15
    EXPECT_DOUBLE_EQ(p.x, 295.0);
    EXPECT_DOUBLE_EQ(p.vx, 0.5 * 2 * 2 - 2);
    // That is -0.5 - 1 + 0.1 = -1.4. Gravity counts in the frame of birth already, before the
    // particle moves, so y becomes 198.6; in the next frame the speed is -1.3.
    EXPECT_DOUBLE_EQ(p.vy, 0.25 * -2 + -2 * 0.5 + 0.1);
    EXPECT_DOUBLE_EQ(p.y, 200 + p.vy);
    RunAll(1);
    EXPECT_DOUBLE_EQ(p.vy, 0.25 * -2 + -2 * 0.5 + 0.2);
}

TEST_F(Particles, ShowerOnAnActorTakesTheActorsDepth) {
    game::ActorX[5] = 300;
    game::ActorY[5] = 200.5f;
    game::ActorZ[5] = -10;
    // This depth must be replaced by the actor's. It is far from the expected 202, so a value left
    // from the start cannot pass.
    game::ParticleDepth = 999;
    base::ScriptRandom({0.0f, 0.5f});
    Start("rain", Qlp("2,1,10,-1, 1,-4,0,0,0,999,0,999,999"), 0, 0, 5);
    RunAll(1);
    EXPECT_DOUBLE_EQ(Emitters[1].emitX, 300 + 4 - 4);
    EXPECT_DOUBLE_EQ(Emitters[1].emitY, 190.5);
    // The depth comes from the actor's y alone, plus 1, without its height: 200.5 + 1 = 201.5. The
    // height of -10 shows up in the emission point but not here.
    EXPECT_EQ(EmitterDepth[1], 202);   // 201.5 to the even neighbour
}

TEST_F(Particles, BurstDirectionsStayInTheirRange) {
    // Twelve divisions put the directions 30 degrees apart, so the range 30..90 allows just 30, 60
    // and 90. A direction outside a limited range is drawn again, so the number of draws per frame
    // varies there and is checked for the two open ranges alone.
    struct Case { const char* range; std::set<double> allowed; bool allLimited; } cases[] = {
        {"30,90", {30, 60, 90}, true},
        {"0,360", {}, false},   // any direction, taken at the first draw
        {"0,0", {}, false},
    };
    for (const Case& c : cases) {
        game::ResetParticlesState();
        base::SeedRandom(7);
        Start("burst", Qlp(std::string("3,0,1000,0, 1,12,1,") + c.range + ",1,999,0,0"));
        std::set<double> seen;
        for (int frame = 0; frame < 120; ++frame) {
            const int64_t before = base::RandomDrawCount();
            RunAll(1);
            if (!c.allLimited) {
                EXPECT_EQ(base::RandomDrawCount() - before, 2) << "one roll, one direction";
            }
        }
        // One particle was born per frame and none has ended, so the first 120 places are all in
        // use.
        for (int i = 1; i <= 120; ++i) {
            const game::ParticleRecord& p = Particle(1, i);
            ASSERT_NE(p.active, 0);
            const double angle = std::fmod(p.heading, 360.0);   // no spin: the heading is the birth direction
            seen.insert(angle);
            // Direction 0 points up and 90 to the right, hence the 90 degrees taken off before the
            // cosine. For 90 this gives cos(0) = 1 at speed 1.
            const double vx = std::cos(0.01745329251994 * (angle - 90));
            EXPECT_DOUBLE_EQ(p.vx, vx);
        }
        if (c.allLimited) {
            EXPECT_EQ(seen, c.allowed);
        } else {
            EXPECT_GT(seen.size(), 6u);
        }
    }
}

TEST_F(Particles, BurstSpinTurnsEveryParticleEachFrame) {
    // param8 0.1 radians of spin per frame; speed 2.
    Start("spin", Qlp("3,0,2,0, 1,4,2,0,360,1,999,0.1,0"));
    // With four divisions a draw of 0.25 picks the second direction, 90 degrees. The script is set
    // after the start and before the first frame, where both numbers are used.
    base::ScriptRandom({0.0f, 0.25f});   // a birth at 90 degrees (right)
    RunAll(1);
    const double spin = 0.1 / 3.14159265359 * 180;
    // The file gives the spin in radians but the emitter adds it up in degrees: 0.1 becomes about
    // 5.73. The heading drops by that much per frame, from 90 to about 84.27 and then 78.54.
    EXPECT_DOUBLE_EQ(Emitters[1].phase, spin);
    EXPECT_DOUBLE_EQ(Particle(1, 1).heading, 90 - spin);
    // The rotation of the sprite comes from the direction at birth, not from the heading already
    // turned in this frame: (360 - 90) degrees is about 4.71 radians.
    EXPECT_DOUBLE_EQ(Particle(1, 1).rotation, 3.14159265359 * (360 - 90) / 180);
    RunAll(1);
    EXPECT_DOUBLE_EQ(Particle(1, 1).heading, 90 - 2 * spin);
    EXPECT_NEAR(Particle(1, 1).vy, std::sin(0.01745329251994 * (90 - 2 * spin - 90)) * 2, 1e-12);
}

TEST_F(Particles, EllipseGrowsEveryFrame) {
    // Radii 10 and 5 growing by 2; a quarter turn per step; gravity 0.5.
    Start("ring", Qlp("4,0,100,0, 10,5,2,2,0,1,0.5,999,999"), 300, 200);
    RunAll(1);
    double phase = 3.14159 / 2;
    EXPECT_DOUBLE_EQ(Emitters[1].emitX, 300 + std::cos(phase) * 10);
    EXPECT_DOUBLE_EQ(Emitters[1].emitY, 200 + std::sin(phase) * 5);
    // The radii grow after the point has been computed. The first point uses 10 and 5, the second
    // uses 12, and each frame leaves the values for the next one.
    EXPECT_EQ(Emitters[1].param1, 12.0);
    EXPECT_EQ(Emitters[1].param2, 7.0);
    EXPECT_DOUBLE_EQ(Particle(1, 1).vy, 0.5);
    RunAll(1);
    phase += 3.14159 / 2;
    // After two quarter turns the cosine is about -1, so the point lies near 300 - 12 = 288.
    EXPECT_DOUBLE_EQ(Emitters[1].emitX, 300 + std::cos(phase) * 12);
    EXPECT_EQ(Emitters[1].param1, 14.0);
    EXPECT_DOUBLE_EQ(Particle(1, 1).vy, 1.0);
}

// Effects that divide by zero, follow a slot that does not exist, or allow no direction run
// without emitting; the frame always ends.
TEST_F(Particles, InvalidDefinitionsRunWithoutEmitting) {
    // Twelve divisions offer 90 and 120 but nothing between 100 and 110, so a search that redraws
    // until a direction fits would never end. The divisor 999 belongs here because the reader
    // stores it as 0. Slot 20 is reached through the owner, slot 16 through the file's own follow
    // value.
    struct Case { const char* what; const char* header; int owner; } cases[] = {
        {"sine path divisor 0", "1,0,100,0, 1,1,5,0,1,1,0,999,999", 0},
        {"sine path divisor 999", "1,0,100,0, 1,1,5,999,1,1,0,999,999", 0},
        {"ellipse divisor 0", "4,0,100,0, 5,5,1,0,1,1,0,999,999", 0},
        {"burst with no divisions", "3,0,100,0, 1,0,2,30,90,2,999,0,0", 0},
        {"burst range between divisions", "3,0,100,0, 1,12,2,100,110,4,999,0,0", 0},
        {"burst range upside down", "3,0,100,0, 1,12,2,200,100,4,999,0,0", 0},
        {"burst range past the circle", "3,0,100,0, 1,12,2,400,500,4,999,0,0", 0},
        {"burst range with too fine divisions", "3,0,100,0, 1,100000,2,100,110,4,999,0,0", 0},
        {"follows slot 20", "2,1,100,0, 1,0,0,0,0,999,0,999,999", 20},
        {"follows slot 16", "1,16,100,0, 1,1,5,2,1,1,0,999,999", 0},
    };
    for (const Case& c : cases) {
        game::ResetParticlesState();
        Start("invalid", Qlp(c.header), 300, 200, c.owner);
        // The definitions load normally. They are dealt with when the emitter runs, not when the
        // file is read.
        ASSERT_EQ(Emitters[1].state, 2) << c.what;
        const int64_t before = base::RandomDrawCount();
        RunAll(10);
        EXPECT_EQ(AliveIn(1), 0) << c.what;
        // Ten frames must stay below 1000 draws, which limits the search for a direction to fewer
        // than 100 draws a frame on average.
        EXPECT_LT(base::RandomDrawCount() - before, 1000) << c.what;
        // Nothing emitted: the next start frees the slot.
        Start("next", Qlp(kSteadyShower));
        // State 2 proves the slot was taken anew, as the invalid effect had left state 2 with its
        // first update. The kind alone would not show it for the case that is itself a shower.
        EXPECT_EQ(Emitters[1].state, 2) << c.what;
        EXPECT_EQ(Emitters[1].kind, 2) << c.what;
    }
}

TEST_F(Particles, StepsPerFrameAreBounded) {
    // The sixth parameter asks for a thousand million steps in one frame. With one birth per step,
    // the 32 live particles show where the steps are cut off.
    Start("dense", Qlp("1,0,100,0, 1,1,5,2,1,1e9,0,999,999"));
    RunAll(1);
    EXPECT_EQ(AliveIn(1), 32);
}

TEST_F(Particles, OtherKindsNeitherEmitNorDraw) {
    // An unknown kind still loads and holds a slot. Its first update moves it to state 1, which
    // lets the next start reclaim it.
    Start("odd", Qlp("7,0,100,0, 1,1,5,2,1,1,0,999,999"));
    recorder().clear();
    RunAll(3);
    EXPECT_TRUE(ParticleDraws().empty());
    EXPECT_EQ(Emitters[1].state, 1);
    Start("next", Qlp(kSteadyShower));
    EXPECT_EQ(Emitters[1].kind, 2) << "freed by the next start";
}

// ---------------------------------------------------------------------------------------------
// Drawing

TEST_F(Particles, EachParticleIsOneSpriteOfItsFrame) {
    // A blend field of 0 adds the sprite's light to the picture, and -1 draws it normally.
    struct Case { int blend; plat::Blend expected; } cases[] = {{0, plat::Blend::Additive}, {-1, plat::Blend::Normal}};
    for (const Case& c : cases) {
        game::ResetParticlesState();
        // Emptying the image cache as well makes the picture land in the same entry for both
        // cases; otherwise the expected tag would depend on what was loaded before.
        game::ResetEffectImagesState();
        game::CameraX = 100;
        const Frame frame{.left = 16, .top = 32, .width = 16, .height = 16, .offsetX = -8, .offsetY = -6,
                          .scaleX = "1.5", .scaleY = "2", .colour = "80FF8040", .length = 10};
        Start("look", Qlp(std::to_string(2) + ",0,2," + std::to_string(c.blend) + ", 1,0,0,0,0,999,0,999,0.25",
                          "spark1.png", {frame}),
              300.5, 200);
        recorder().clear();
        RunAll(1);
        const auto draws = ParticleDraws();
        ASSERT_EQ(draws.size(), 1u);
        const plat::RecordedDraw& d = draws[0];
        EXPECT_EQ(d.tag, 103);   // the first free entry of the image cache
        EXPECT_EQ(d.src.left, 16);
        EXPECT_EQ(d.src.top, 32);
        EXPECT_EQ(d.src.right, 32);
        EXPECT_EQ(d.src.bottom, 48);
        EXPECT_FLOAT_EQ(d.scaleX, 1.5f);
        EXPECT_FLOAT_EQ(d.scaleY, 2.0f);
        // The centre is the frame's offset with its sign turned, so scaling and rotation happen
        // about the particle's own place and not about the corner of the sprite.
        EXPECT_FLOAT_EQ(d.centreX, 8);
        EXPECT_FLOAT_EQ(d.centreY, 6);
        EXPECT_FLOAT_EQ(d.rotation, 0.25f);
        EXPECT_FLOAT_EQ(d.x, 192);   // 300.5 - 8 - 100 = 192.5, to the even neighbour
        EXPECT_FLOAT_EQ(d.y, 194);
        EXPECT_EQ(d.colour, 0x80FF8040u);
        EXPECT_EQ(d.blend, c.expected);
        EXPECT_EQ(game::DestBlend, plat::Blend::Normal) << "blending restored after the emitter";
    }
}

TEST_F(Particles, ScalesFromAFileAreBounded) {
    // A scale of 32 would cost most of a second a frame on the software renderer.
    struct Case { const char* scale; float expected; } cases[] = {
        {"32", 4.0f}, {"-128", -4.0f}, {"3.5", 3.5f}, {"-1", -1.0f}, {"1e30", 4.0f},
    };
    for (const Case& c : cases) {
        game::ResetParticlesState();
        game::ResetEffectImagesState();
        Start("huge", Qlp("2,0,2,0, 1,0,0,0,0,999,0,999,999", "spark1.png", {Frame{.scaleX = c.scale, .scaleY = c.scale}}));
        ASSERT_EQ(Emitters[1].state, 2) << c.scale;
        recorder().clear();
        RunAll(1);
        const auto draws = ParticleDraws();
        ASSERT_EQ(draws.size(), 1u) << c.scale;
        EXPECT_FLOAT_EQ(draws[0].scaleX, c.expected) << c.scale;
        EXPECT_FLOAT_EQ(draws[0].scaleY, c.expected) << c.scale;
    }
}

TEST_F(Particles, ParticlesWhollyOutsideThePictureAreNotDrawn) {
    // A 16 x 16 frame scaled 4 times about its centre (8, 8), turned any way, reaches at most
    // |(4 * 16 - 8, 4 * 16 - 8)| = 79.2 pixels from the particle: it is drawn while any of that
    // can show, and skipped beyond.
    struct Case { double x, y; bool drawn; } cases[] = {
        {300, 200, true}, {-70, 200, true}, {-90, 200, false}, {710, 200, true}, {730, 200, false},
        {300, -70, true}, {300, -90, false}, {300, 550, true}, {300, 570, false}, {-90, -90, false},
    };
    for (const Case& c : cases) {
        game::ResetParticlesState();
        game::ResetEffectImagesState();
        game::CameraX = 0;
        // The rotation of 0.7 keeps the sprite off the axes, so a test of its unrotated rectangle
        // would not be enough.
        Start("far", Qlp("2,0,2,0, 1,0,0,0,0,999,0,999,0.7", "spark1.png", {Frame{.scaleX = "4", .scaleY = "4"}}),
              c.x, c.y);
        recorder().clear();
        RunAll(1);
        EXPECT_EQ(ParticleDraws().size(), c.drawn ? 1u : 0u) << c.x << "," << c.y;
    }
}

TEST_F(Particles, AnEndingParticleIsDrawnOnceInvisiblyAndFreesItsEmitter) {
    Start("blink", Qlp("2,0,2,0, 1,0,0,0,0,999,0,999,999", "spark1.png", {Frame{.length = 2}}));
    std::vector<size_t> perFrame;
    std::vector<uint32_t> colours;
    for (int f = 0; f < 3; ++f) {
        recorder().clear();
        RunAll(1);
        const auto draws = ParticleDraws();
        perFrame.push_back(draws.size());
        for (const auto& d : draws) colours.push_back(d.colour);
        // The state has to be looked at inside this frame: the emitter must be free already when
        // the invisible sprite is drawn, not one frame later.
        if (f == 1) {
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0].scaleX, 0.0f);
            EXPECT_EQ(draws[0].scaleY, 0.0f);
            EXPECT_EQ(Emitters[1].state, 0) << "released as its last particle ends";
        }
    }
    // The first tick draws the real frame. The second reaches its length of 2 and draws the end
    // frame with scale 0 and colour 0, and the third frame draws nothing.
    EXPECT_EQ(perFrame, (std::vector<size_t>{1, 1, 0}));
    EXPECT_EQ(colours, (std::vector<uint32_t>{0xFFFFFFFFu, 0u}));
}

TEST_F(Particles, TheFieldMenuFreezesEffectsBelowDepth500) {
    game::GameState = game::kStateField;
    game::FieldSubState = 3;
    game::FreezeFlag = 0;
    const std::string falling = Qlp("2,0,1000,-1, 1,0,0,0,2,999,0,999,999");   // vy 1..3 per step
    // The depth is copied into an emitter at its start, so changing the global between the two
    // starts gives one effect below the limit and one on it.
    game::ParticleDepth = 300;
    Start("field", falling);
    game::ParticleDepth = 500;
    Start("menu", falling);
    // Both were born before the menu opened.
    game::FieldSubState = 0;
    // The two emitters are updated one by one with the menu closed, so that both have a particle
    // before the freeze.
    game::UpdateParticleEffect(1);
    game::UpdateParticleEffect(2);
    game::FieldSubState = 3;
    const double fieldY = Particle(1, 1).y, menuY = Particle(2, 1).y;
    for (int f = 0; f < 3; ++f) {
        recorder().clear();
        game::UpdateParticleEffect(1);
        game::UpdateParticleEffect(2);
        // The frozen emitter draws its one particle in each frame. The other had one and gains one
        // per frame, so it draws 2, 3 and 4, and the totals are 3, 4 and 5.
        EXPECT_EQ(ParticleDraws().size(), static_cast<size_t>(1 + 2 + f)) << "the frozen one is still drawn";
    }
    EXPECT_EQ(AliveIn(1), 1);
    EXPECT_EQ(Particle(1, 1).y, fieldY);
    EXPECT_EQ(AliveIn(2), 4);
    EXPECT_GT(Particle(2, 1).y, menuY);
}

TEST_F(Particles, TheConfigurationScreenShowsOnlyMenuEffects) {
    game::GameState = game::kStateConfig;
    game::ParticleDepth = 100;
    Start("low", Qlp(kSteadyShower), 40, 0);
    game::ParticleDepth = 500;
    Start("high", Qlp(kSteadyShower), 200, 0);
    recorder().clear();
    RunAll(1);
    const auto draws = ParticleDraws();
    ASSERT_EQ(draws.size(), 1u);
    // The place tells which effect was drawn: 200 - 8 = 192 belongs to the one at depth 500, while
    // the other would be at 32.
    EXPECT_FLOAT_EQ(draws[0].x, 192);
}

TEST_F(Particles, ReducedLevelsKeepSixtyParticlesPerEmitter) {
    // Ten births a frame over ten frames make 100 particles at the full level. The reduced levels
    // stop at 60, both in the draws and in the table.
    struct Case { int level; size_t drawn; } cases[] = {{0, 100}, {1, 60}, {2, 60}};
    for (const Case& c : cases) {
        game::ResetParticlesState();
        game::EffectLevel = c.level;
        Start("thick", Qlp("3,0,1000,0, 1,4,0,0,360,10,999,0,0"));
        RunAll(9);
        recorder().clear();
        RunAll(1);
        EXPECT_EQ(ParticleDraws().size(), c.drawn) << c.level;
        EXPECT_EQ(AliveIn(1), static_cast<int>(c.drawn)) << "no particle beyond the pool is handed out";
    }
}

TEST_F(Particles, AReducedLevelDropsParticlesBeyondItsPoolWithTheEmitter) {
    // A length of 90 keeps all 80 particles alive until the level is changed, so 20 of them then
    // lie beyond the reduced pool of 60.
    Start("thick", Qlp("2,0,100,0, 1,0,0,0,0,999,0,999,999", "spark1.png", {Frame{.length = 90}}));
    RunAll(80);
    EXPECT_EQ(AliveIn(1), 80);
    game::EffectLevel = 1;   // the player thins effects out while this one still runs
    // Births end at age 100 and a particle lives 90 ticks, so 200 more frames are enough for the
    // emitter to finish.
    RunAll(200);
    EXPECT_EQ(Emitters[1].state, 0);
    game::EffectLevel = 0;
    // The check goes back to the full level and counts the whole table. Particles 61..80 are no
    // longer advanced at the reduced level, so they have to be cleared along with the emitter.
    EXPECT_EQ(AliveIn(1), 0) << "nothing comes back when full effects return";
}

// ---------------------------------------------------------------------------------------------
// The kit's effect files

TEST_F(Particles, EveryKitEffectLoadsAndDraws) {
    const fs::path sources = fs::path(GAME_SOURCE_FOLDER) / "content" / "stk" / "ef";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(sources)) {
        if (entry.path().extension() != ".qlp") continue;
        ++count;
        const std::string name = entry.path().stem().string();
        game::ResetParticlesState();
        game::ResetEffectImagesState();
        fs::copy_file(entry.path(), programFolder() + "/data/stk/ef/" + name + ".qlp", fs::copy_options::overwrite_existing);
        // Effects that follow their owner appear at this actor, the others at the start point.
        // Both lie inside the picture, so either sort has something to draw.
        game::ActorX[1] = 500;
        game::ActorY[1] = 300;
        game::SpawnParticleEffect(1, name, 500, 250);
        ASSERT_EQ(Emitters[1].state, 2) << name;
        EXPECT_GE(Emitters[1].kind, 1) << name;
        EXPECT_LE(Emitters[1].kind, 4) << name;
        recorder().clear();
        RunAll(10);
        EXPECT_FALSE(ParticleDraws().empty()) << name;
        // After 610 frames in all an effect must have freed its slot. An effect with a longer
        // duration would fail here.
        RunAll(600);
        EXPECT_EQ(Emitters[1].state, 0) << name << " ends by itself";
    }
    // Without a lower limit the test would also pass on a folder with no effect files in it.
    EXPECT_GE(count, 15);
}

// The kit's bursts whose pictures are streaks fly point first: in every drawn particle, the
// brightest pixel of its cell (the streak's head) lands ahead of the cell's middle along the
// particle's travel, also after the burst's spin has curved the paths.
TEST_F(Particles, TheKitsStreakBurstsFlyPointFirst) {
    struct Case { const char* name; const char* picture; } cases[] = {
        {"PRL7J", "data\\qlcg\\ef2\\glow1.qlt"},
        {"PRS5", "data\\qlcg\\ef2\\glow1.qlt"},
    };
    const fs::path sources = fs::path(GAME_SOURCE_FOLDER) / "content" / "stk" / "ef";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::KitPicture picture = testsupport::ReadKitPicture(c.picture);
        ASSERT_GT(picture.width, 0);
        game::ResetParticlesState();
        game::ResetEffectImagesState();
        // The fixed seed makes the burst's directions the same in every run, and with them the
        // number of particles that can be checked.
        base::SeedRandom(11);
        fs::copy_file(sources / (std::string(c.name) + ".qlp"), programFolder() + "/data/stk/ef/" + c.name + ".qlp",
                      fs::copy_options::overwrite_existing);
        game::SpawnParticleEffect(0, c.name, 320, 240);
        ASSERT_EQ(Emitters[1].kind, 3);
        int checked = 0;
        for (int frame = 0; frame < 8; ++frame) {
            recorder().clear();
            RunAll(1);
            std::vector<const game::ParticleRecord*> alive;
            for (int i = 1; i < game::kParticleSlots; ++i) {
                if (Particle(1, i).active != 0) alive.push_back(&Particle(1, i));
            }
            for (const plat::RecordedDraw& d : ParticleDraws()) {
                const int w = d.src.right - d.src.left, h = d.src.bottom - d.src.top;
                // The invisible end frame has scale 0, which would put head and middle on the same
                // point and leave no direction to compare.
                if (d.scaleX == 0 || w <= 0) continue;
                // The particle drawn: the live one whose place, less the frame's offset, is the draw's.
                const game::ParticleRecord* particle = nullptr;
                for (const game::ParticleRecord* q : alive) {
                    // Draw positions are rounded to whole pixels, so a particle matches when it
                    // lies within half a pixel of the draw on both axes.
                    if (std::abs(q->x - d.centreX - game::CameraX - d.x) <= 0.5 && std::abs(q->y - d.centreY - game::CameraY - d.y) <= 0.5) {
                        // A second match makes the draw ambiguous. The pointer is cleared and the
                        // search ends, so the draw is skipped instead of being compared with the
                        // wrong particle's speed.
                        particle = particle == nullptr ? q : nullptr;
                        if (particle == nullptr) break;
                    }
                }
                if (particle == nullptr) continue;
                int headX = 0, headY = 0, best = -1;
                for (int y = d.src.top; y < d.src.bottom; ++y) {
                    for (int x = d.src.left; x < d.src.right; ++x) {
                        const uint32_t p = picture.At(x, y);
                        const int light = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
                        // Pixels that cannot be seen do not count. Starting from -1 lets even a
                        // black visible pixel be chosen, and of several equally bright ones the
                        // first in reading order stays.
                        if (picture.Seen(x, y) && light > best) best = light, headX = x, headY = y;
                    }
                }
                // Half a pixel is added to aim at the middle of the pixel. Head and middle go
                // through the same mapping of the draw, so scale and rotation affect both alike.
                const auto head = testsupport::LandsAt(d, headX - d.src.left + 0.5, headY - d.src.top + 0.5);
                const auto middle = testsupport::LandsAt(d, w / 2.0, h / 2.0);
                const double dx = head.x - middle.x, dy = head.y - middle.y;
                const double speed = std::hypot(particle->vx, particle->vy);
                // With both points almost in one place the direction would be noise, and the
                // division below could be by zero.
                ASSERT_GT(std::hypot(dx, dy), 1.0) << "the head lies off the cell's middle";
                // This is the cosine of the angle between the streak and its travel: 1 is exactly
                // point first, -1 is backwards. The limit of 0.9 allows about 26 degrees, which
                // leaves room for the whole-pixel head.
                const double along = (dx * particle->vx + dy * particle->vy) / (std::hypot(dx, dy) * speed);
                EXPECT_GT(along, 0.9) << "particle heading " << particle->heading;
                ++checked;
            }
        }
        // Draws can be skipped above, so this makes sure that enough of them were really compared.
        EXPECT_GT(checked, 5);
    }
}

}  // namespace
