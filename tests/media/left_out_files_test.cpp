// Data files the game goes on without: sounds, music, the font, particle and effect files that are
// missing, not a file, empty or damaged are each named once on stderr with why, and a name of any
// length read from a damaged file is cut short in the message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "combat/effect_images.h"
#include "media/device.h"
#include "media/file_notices.h"
#include "media/music.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media_fixture.h"
#include "platform/files.h"
#include "support/stderr_watch.h"

namespace {

namespace fs = std::filesystem;

class LeftOutFiles : public mediatest::MediaTest {
protected:
    LeftOutFiles() : mediatest::MediaTest(testsupport::FixtureOptions{.copyData = true}) {}

    // Writes a file of the program folder, given by a relative path with '/'.
    void Write(const std::string& relative, const std::string& bytes) {
        const fs::path path = programFolder() + "/" + relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void Folder(const std::string& relative) { fs::create_directories(programFolder() + "/" + relative); }
    std::string Real(const std::string& gamePath) { return plat::ResolveGamePath(gamePath).value_or(gamePath); }
};

// A RIFF header that says WAVE but holds no format chunk.
const std::string kNoWave = std::string("RIFF\x04\0\0\0WAVE", 12);

// Each kind of file, each way it can be wrong: loaded three times, named the first time only, with
// its path and why.
TEST_F(LeftOutFiles, EachBadFileIsNamedOnceWithWhy) {
    Write("data/def/empty.qlw", "");
    Write("data/def/nowave.qlw", kNoWave);
    Folder("data/def/folder.qlw");
    Write("data/mus/empty.ogg", "");
    Write("data/mus/noogg.ogg", "OggS but nothing of a stream follows");
    Folder("data/mus/folder.ogg");
    Write("data/stk/ef/badnumber.qlp", "1,x,3\n");
    Write("data/stk/ef/badimage.qlp", "1,0,30,0,1,2,3,4,5,6,7,8,9,\"label\",\"a/b.png\"\n");
    Folder("data/stk/ef/folder.qlp");
    Folder("data/stk/ef/folder.qlf");
    Write("data/stk/ef/badcolour.qlf", "\"EFF1.png\"\n\"a\",0,0,8,8,0,0,1,1,\"zz\",3\n");

    struct Case {
        const char* what;
        std::function<void()> load;
        std::string said;   // the start of the line that names it
    };
    const std::vector<Case> cases = {
        {"missing sound", [] { game::LoadSoundBuffer(1, "data\\def\\nosuch.qlw"); },
         "The sound " + Real("data\\def\\nosuch.qlw") + " could not be loaded (No such file or directory): it is left out.\n"},
        {"empty sound", [] { game::LoadSoundBuffer(2, "data\\def\\empty.qlw"); },
         "The sound " + Real("data\\def\\empty.qlw") + " could not be loaded (the file is empty): it is left out.\n"},
        {"no wave", [] { game::PlaySoundEffect(3, "data\\def\\nowave", 320, 1); },
         "The sound " + Real("data\\def\\nowave.qlw") + " could not be loaded (not a readable PCM wave): it is left out.\n"},
        {"folder for a sound", [] { game::PlayLoopSound("data\\def\\folder.qlw"); },
         "The sound " + Real("data\\def\\folder.qlw") +
             " could not be loaded (a folder stands in place of the file): it is left out.\n"},
        {"missing music", [] { game::STReadOggFile(1, "\\data\\mus\\nosuch.ogg", 0); },
         "The music " + Real("data\\mus\\nosuch.ogg") + " could not be loaded (No such file or directory): it is left out.\n"},
        {"empty music", [] { game::STReadOggFile(2, "\\data\\mus\\empty.ogg", 0); },
         "The music " + Real("data\\mus\\empty.ogg") + " could not be loaded (the file is empty): it is left out.\n"},
        {"no Ogg", [] { game::PlayMusic("noogg"); },
         "The music " + Real("data\\mus\\noogg.ogg") + " could not be loaded (not an Ogg Vorbis file): it is left out.\n"},
        {"folder for music", [] { game::STReadOggFile(1, "\\data\\mus\\folder.ogg", 0); },
         "The music " + Real("data\\mus\\folder.ogg") +
             " could not be loaded (a folder stands in place of the file): it is left out.\n"},
        {"missing particle file", [] { game::SpawnParticleEffect(0, "nosuch", 100, 100); },
         "error: data\\stk\\ef\\nosuch.qlp: cannot read the particle file: No such file or directory\n"},
        {"folder for a particle file", [] { game::SpawnParticleEffect(0, "folder", 100, 100); },
         "error: data\\stk\\ef\\folder.qlp: cannot read the particle file: a folder stands in place of the file\n"},
        {"damaged particle file", [] { game::SpawnParticleEffect(0, "badnumber", 100, 100); },
         "error: data\\stk\\ef\\badnumber.qlp line 1: not a number: \"x\"\n"},
        {"particle image outside its folder", [] { game::SpawnParticleEffect(0, "badimage", 100, 100); },
         "error: data\\stk\\ef\\badimage.qlp line 1: image name is not a plain file name: a/b.qas\n"},
        {"missing effect file", [] { game::FindOrLoadEffectAnim("nosuch"); },
         "error: data\\stk\\ef\\nosuch.qlf: cannot read the effect file: No such file or directory\n"},
        {"folder for an effect file", [] { game::FindOrLoadEffectAnim("folder"); },
         "error: data\\stk\\ef\\folder.qlf: cannot read the effect file: a folder stands in place of the file\n"},
        {"damaged effect file", [] { game::FindOrLoadEffectAnim("badcolour"); },
         "error: data\\stk\\ef\\badcolour.qlf line 2: colour is not hex digits: zz\n"},
    };
    for (int round = 0; round < 3; ++round) {
        testsupport::StderrWatch watch;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.load();
        }
        const std::string said = watch.Take();
        if (round > 0) {
            EXPECT_EQ(said, "") << "named once only";
            continue;
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const size_t at = said.find(c.said);
            EXPECT_NE(at, std::string::npos) << said;
            if (at != std::string::npos) {
                EXPECT_EQ(said.find(c.said, at + 1), std::string::npos) << said;
            }
        }
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), static_cast<long>(cases.size())) << said;
    }
    // A step that names no sound or track asks for a file without a name: nothing to say.
    testsupport::StderrWatch watch;
    game::PlaySoundEffect(4, "", 320, 1);
    game::LoadSoundBuffer(5, "data\\def\\.qlw");
    game::STReadOggFile(1, "\\data\\mus\\.ogg", 0);
    EXPECT_EQ(watch.Take(), "");
}

// The font: missing, a folder in its place, or not a font; each named once, and the game goes on
// without text. The kit's font opens without a word.
TEST_F(LeftOutFiles, TheFontIsNamedOnceWhenItCannotBeOpened) {
    const fs::path fonts = programFolder() + "/fonts";
    const fs::path kitFonts = fs::read_symlink(fonts);
    fs::remove(fonts);   // the link only
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string why;
    } cases[] = {
        {"missing", [] {}, "the file is missing"},
        {"a folder", [&] { fs::create_directories(fonts / "textfont.ttf"); }, "not a file"},
        {"not a font", [&] {
             fs::remove_all(fonts / "textfont.ttf");
             std::ofstream(fonts / "textfont.ttf") << "no font at all";
         }, ""},
    };
    const std::string shown = "The font " + Real("fonts\\textfont.ttf") + " could not be loaded (";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        game::ResetFileNoticesState();
        testsupport::StderrWatch watch;
        game::CreateTextFont();
        EXPECT_FALSE(game::TextFont);
        game::CreateTextFont();
        const std::string said = watch.Take();
        EXPECT_EQ(said.rfind(shown + c.why, 0), 0u) << said;
        EXPECT_NE(said.find("): it is left out.\n"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    fs::remove_all(fonts);
    fs::create_directory_symlink(kitFonts, fonts);
    game::ResetFileNoticesState();
    testsupport::StderrWatch watch;
    game::CreateTextFont();
    EXPECT_TRUE(game::TextFont);
    EXPECT_EQ(watch.Take(), "");
}

// A name of 100,000 characters read from a damaged file is shown with its first characters and
// "..." in a line of readable size, once.
TEST_F(LeftOutFiles, ALongNameIsCutShortInEachMessage) {
    const std::string longName(100000, 'b');
    const std::string cut = std::string(base::kMessageNameCharacters, 'b') + "...";
    Write("data/stk/ef/longimage.qlf", "\"" + longName + ".png\"\n\"a\",0,0,8,8,0,0,1,1,\"FFFFFFFF\",3\n");
    const std::function<void()> loads[] = {
        [&] { game::PlaySoundEffect(1, longName, 320, 1); },
        [&] { game::STReadOggFile(1, "\\data\\mus\\" + longName + ".ogg", 0); },
        [&] { game::SpawnParticleEffect(0, longName, 100, 100); },
        [&] { game::FindOrLoadEffectAnim(longName); },
        [&] { game::FindOrLoadEffectAnim("longimage"); },
    };
    for (size_t i = 0; i < std::size(loads); ++i) {
        SCOPED_TRACE(i);
        testsupport::StderrWatch watch;
        loads[i]();
        loads[i]();
        const std::string said = watch.Take();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said.substr(0, 600);
        EXPECT_LT(said.size(), 600u) << said.substr(0, 600);
        EXPECT_NE(said.find(cut), std::string::npos) << said.substr(0, 600);
    }
}

}  // namespace
