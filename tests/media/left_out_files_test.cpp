// Data files the game goes on without: pictures, sounds, music, the font, particle and effect files
// that are missing, not a file, unreadable, empty or damaged are each named once on stderr with
// why, in the same words for the same fault whatever the kind; a sound or a track cut short is
// named once and plays what it holds; a name of any length read from a damaged file is cut short
// in the message. The font's file is opened once, by the read that checks it, so a pipe put under
// its name never holds the start-up.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "combat/effect_images.h"
#include "media/device.h"
#include "media/file_notices.h"
#include "media/music.h"
#include "media/particles.h"
#include "media/picture_loader.h"
#include "media/prepared_files.h"
#include "media/sound.h"
#include "media_fixture.h"
#include "platform/files.h"
#include "platform/music.h"
#include "platform/call_memory.h"
#include "platform/sound.h"
#include "support/open_watch.h"
#include "support/pipe_watch.h"
#include "support/plain_user.h"
#include "support/sparse_file.h"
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

// The font: missing, a folder in its place, a pipe (refused at once, never waited on), empty or
// not a font; each named once, and the game goes on without text. The kit's font opens without a
// word.
TEST_F(LeftOutFiles, TheFontIsNamedOnceWhenItCannotBeOpened) {
    const fs::path fonts = programFolder() + "/fonts";
    const fs::path kitFonts = fs::read_symlink(fonts);
    fs::remove(fonts);   // the link only
    const fs::path font = fonts / "textfont.ttf";
    auto plain = [font](const char* bytes) {
        fs::remove_all(font);
        std::ofstream(font) << bytes;
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string why;
        bool pipe = false;
    } cases[] = {
        {"missing", [] {}, "No such file or directory"},
        {"a folder", [&] { fs::create_directories(font); }, "a folder stands in place of the file"},
        {"a pipe", [&] { fs::remove_all(font); }, "neither a plain file nor a folder stands under the name", true},
        {"empty", [&] { plain(""); }, "the file is empty"},
        {"not a font", [&] { plain("no font at all"); }, ""},
    };
    const std::string shown = "The font " + Real("fonts\\textfont.ttf") + " could not be loaded (";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        std::optional<testsupport::PipeWatch> pipe;
        if (c.pipe) {
            ASSERT_TRUE(pipe.emplace(font.string()).made());
        }
        game::ResetFileNoticesState();
        testsupport::StderrWatch watch;
        game::CreateTextFont();
        EXPECT_FALSE(game::TextFont);
        game::CreateTextFont();
        const std::string said = watch.Take();
        if (pipe) {
            EXPECT_FALSE(pipe->waitedOn()) << "the font's read waited on the pipe";
        }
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

// The font's file is opened once, by the read that checks it, and the font is made from the bytes
// so read: the name is never opened again, so nothing put under it after the check is opened.
// Every open of the file is counted as the system reports it.
TEST_F(LeftOutFiles, TheFontFileIsOpenedOnceByTheReadThatChecksIt) {
    const fs::path fonts = programFolder() + "/fonts";
    const fs::path kitFont = fs::canonical(Real("fonts\\textfont.ttf"));
    fs::remove(fonts);   // the link only: the test's own copy, which nothing else opens
    fs::create_directory(fonts);
    const fs::path font = fonts / "textfont.ttf";
    fs::copy_file(kitFont, font);

    testsupport::OpenWatch opens;
    ASSERT_TRUE(opens.Watch(font)) << std::strerror(errno);
    testsupport::StderrWatch watch;
    for (int round = 1; round <= 2; ++round) {   // made anew as a device reset makes it
        SCOPED_TRACE(round);
        game::CreateTextFont();
        EXPECT_TRUE(game::TextFont);
        EXPECT_EQ(opens.Opens(), 1);
    }
    EXPECT_EQ(watch.Take(), "");
}

// Another process swaps the font's name, over and over, between the kit's font and a pipe while
// the font is made again and again: each time it is made from the font, or refused at once for the
// pipe its read found. None waits on a pipe, which would hold the start-up for good. The font is
// made at least kLeastRounds times, and on until it has been made from the font and refused for the
// pipe at least once each (the swapper renames one over the other at once, so both come soon), so
// that a run which met only one of them cannot pass for one which met both.
TEST_F(LeftOutFiles, AFontNameSwappedForAPipeNeverHoldsTheStart) {
    constexpr int kLeastRounds = 100;
    constexpr int kMostRounds = 100000;
    // Both outcomes are looked for this long at most, well inside the time the child is given, so
    // that a child which never meets one of them reports what it met before it is ended.
    constexpr std::chrono::seconds kLookFor{20};
    constexpr std::chrono::seconds kChildLimit{60};

    const fs::path fonts = programFolder() + "/fonts";
    const fs::path kitFont = fs::canonical(Real("fonts\\textfont.ttf"));
    fs::remove(fonts);   // the link only
    fs::create_directory(fonts);
    const std::string font = (fonts / "textfont.ttf").string();
    const std::string next = (fonts / "next").string();
    ASSERT_EQ(::symlink(kitFont.c_str(), font.c_str()), 0) << std::strerror(errno);

    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t swapper = ::fork();
    ASSERT_GE(swapper, 0) << std::strerror(errno);
    if (swapper == 0) {
        // Ends with the test process, should that die before it ends the swapper: the signal is
        // asked for at once, and a parent already gone before that (the child then belongs to
        // another) ends it here.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(0);
        // The name always holds one or the other: each is made under another name and renamed over.
        for (unsigned turn = 0;; ++turn) {
            ::unlink(next.c_str());
            if (turn % 2 == 0) {
                ::mkfifo(next.c_str(), 0644);
            } else {
                ::symlink(kitFont.c_str(), next.c_str());
            }
            ::rename(next.c_str(), font.c_str());
        }
    }
    const std::string pipeLine = "The font " + Real("fonts\\textfont.ttf") +
                                 " could not be loaded (neither a plain file nor a folder stands under the name): it is left out.\n";
    // Made in a child of its own, which is ended should it wait on a pipe.
    const iotest::CallMemory made = iotest::MemoryOfCall(
        [&] {
            const auto giveUp = std::chrono::steady_clock::now() + kLookFor;
            int opened = 0, refused = 0, rounds = 0;
            std::string other;
            while (rounds < kLeastRounds ||
                   ((opened == 0 || refused == 0) && rounds < kMostRounds && std::chrono::steady_clock::now() < giveUp)) {
                ++rounds;
                game::ResetFileNoticesState();
                testsupport::StderrWatch watch;
                game::CreateTextFont();
                const std::string said = watch.Take();
                if (game::TextFont && said.empty()) {
                    ++opened;
                } else if (!game::TextFont && said == pipeLine) {
                    ++refused;
                } else if (other.empty()) {
                    other = "neither opened nor refused for the pipe: " + said;
                }
            }
            return other.empty() ? "opened " + std::to_string(opened) + ", refused " + std::to_string(refused) + " in " +
                                       std::to_string(rounds) + " rounds"
                                 : other;
        },
        kChildLimit);
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);
    ASSERT_TRUE(made.measured) << made.failure;
    int opened = 0, refused = 0, rounds = 0;
    ASSERT_EQ(std::sscanf(made.note.c_str(), "opened %d, refused %d in %d rounds", &opened, &refused, &rounds), 3) << made.note;
    EXPECT_GE(opened, 1) << "never made from the font: " << made.note;
    EXPECT_GE(refused, 1) << "never refused for the pipe: " << made.note;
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

// One fault, one set of words, whatever kind of file meets it: every loader is given a file that
// is missing, a link that leads nowhere, a loop of links, a folder, a file its user may not read,
// and a file one byte larger than the largest of its kind the game reads (refused unread), and
// each names its file once with the same reason.
TEST_F(LeftOutFiles, EachFaultHasTheSameWordsForEveryKindOfFile) {
    // The font is one fixed file: its folder becomes the test's own, away from the kit's.
    const fs::path fonts = programFolder() + "/fonts";
    fs::remove(fonts);   // the link only
    fs::create_directory(fonts);

    struct Kind {
        const char* kind;
        uint64_t largest;   // the largest file of the kind the game reads
        std::function<std::string(const std::string& name)> gamePath;
        std::function<void(const std::string& name)> load;
        // The line that names the file, from its game path and the reason.
        std::function<std::string(const std::string& gamePath, const std::string& why)> line;
    };
    auto leftOut = [this](const char* kind) {
        return [this, kind](const std::string& gamePath, const std::string& why) {
            return "The " + std::string(kind) + " " + Real(gamePath) + " could not be loaded (" + why + "): it is left out.\n";
        };
    };
    auto techniqueError = [](const char* file) {
        return [file](const std::string& gamePath, const std::string& why) {
            return "error: " + gamePath + ": cannot read the " + std::string(file) + ": " + why + "\n";
        };
    };
    const Kind kinds[] = {
        {"picture", game::kLargestPictureFile, [](const std::string& n) { return "data\\qlcg\\ch2\\" + n + ".qas"; },
         [](const std::string& n) { game::LoadScrambledTexture(1, "data\\qlcg\\ch2\\" + n + ".qas"); }, leftOut("picture")},
        {"sound", game::kLargestSoundFile, [](const std::string& n) { return "data\\def\\" + n + ".qlw"; },
         [](const std::string& n) { game::LoadSoundBuffer(1, "data\\def\\" + n + ".qlw"); }, leftOut("sound")},
        {"music", plat::kLargestMusicFile, [](const std::string& n) { return "\\data\\mus\\" + n + ".ogg"; },
         [](const std::string& n) { game::STReadOggFile(1, "\\data\\mus\\" + n + ".ogg", 0); }, leftOut("music")},
        {"font", game::kLargestFontFile, [](const std::string&) { return std::string("fonts\\textfont.ttf"); },
         [](const std::string&) { game::CreateTextFont(); }, leftOut("font")},
        {"particle", game::kLargestTechniqueFile, [](const std::string& n) { return "data\\stk\\ef\\" + n + ".qlp"; },
         [](const std::string& n) { game::SpawnParticleEffect(0, n, 100, 100); }, techniqueError("particle file")},
        {"effect", game::kLargestTechniqueFile, [](const std::string& n) { return "data\\stk\\ef\\" + n + ".qlf"; },
         [](const std::string& n) { game::FindOrLoadEffectAnim(n); }, techniqueError("effect file")},
    };
    struct Fault {
        const char* name;   // also the file's name, so that each fault names files of its own
        std::function<void(const fs::path& file, uint64_t largest)> make;
        const char* why;    // null: the words of a file over the largest of its kind
        bool asPlainUser = false;
    };
    const Fault faults[] = {
        {"missing", [](const fs::path&, uint64_t) {}, "No such file or directory"},
        {"deadlink", [](const fs::path& f, uint64_t) { fs::create_symlink(f.string() + "-gone", f); },
         "a link that leads nowhere"},
        {"loop", [](const fs::path& f, uint64_t) {
             fs::create_symlink(f.string() + "-back", f);
             fs::create_symlink(f, f.string() + "-back");
         }, "a loop of links"},
        {"folder", [](const fs::path& f, uint64_t) { fs::create_directories(f); }, "a folder stands in place of the file"},
        {"locked", [](const fs::path& f, uint64_t) {
             std::ofstream(f) << "bytes its user may not read";
             fs::permissions(f, fs::perms::none);
         }, "Permission denied", true},
        {"oversized", [](const fs::path& f, uint64_t largest) {
             testsupport::MakeSparseFile(f.string(), static_cast<off_t>(largest + 1));
         }, nullptr},
    };
    auto why = [](const Fault& fault, const Kind& k) {
        if (fault.why != nullptr) return std::string(fault.why);
        return "it holds " + std::to_string(k.largest + 1) + " bytes, more than such a file ever holds (at most " +
               std::to_string(k.largest) + ")";
    };
    std::string unheld;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        for (const auto& entry : fs::directory_iterator(fonts)) fs::remove_all(entry.path());
        for (const Kind& k : kinds) {
            const fs::path file = Real(k.gamePath(fault.name));
            fs::create_directories(file.parent_path());
            fault.make(file, k.largest);
        }
        game::ResetFileNoticesState();   // the font is named again for each fault
        std::string said;
        {
            std::optional<testsupport::AsPlainUser> user;
            if (fault.asPlainUser && !user.emplace(programFolder()).works()) {
                unheld += std::string(" ") + fault.name;
                continue;
            }
            testsupport::StderrWatch watch;
            for (const Kind& k : kinds) {
                k.load(fault.name);
                k.load(fault.name);   // named once only
            }
            said = watch.Take();
        }
        for (const Kind& k : kinds) {
            SCOPED_TRACE(k.kind);
            EXPECT_NE(said.find(k.line(k.gamePath(fault.name), why(fault, k))), std::string::npos) << said;
        }
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), static_cast<long>(std::size(kinds))) << said;
    }
    if (!unheld.empty()) GTEST_SKIP() << "permissions do not hold for this test's user; not tried:" << unheld;
}

// A RIFF WAVE file of 16-bit mono samples at 44100 Hz whose data chunk claims `claimed` bytes and
// holds `samples`, each of the value given.
std::string Wave(uint32_t claimed, size_t samples, int16_t value) {
    auto le = [](uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
        return out;
    };
    std::string wave = "RIFF" + le(36 + claimed, 4) + "WAVE";
    wave += "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(44100, 4) + le(88200, 4) + le(2, 2) + le(16, 2);
    wave += "data" + le(claimed, 4);
    for (size_t i = 0; i < samples; ++i) wave += le(static_cast<uint16_t>(value), 2);
    return wave;
}

// The frames of a second's mix that are not silent.
int SoundingFrames() {
    std::vector<int16_t> mix(2 * 44100);
    plat::MixAudio(mix.data(), 44100);
    int sounding = 0;
    for (size_t i = 0; i < mix.size(); i += 2) sounding += mix[i] != 0 || mix[i + 1] != 0 ? 1 : 0;
    return sounding;
}

// A wave whose data chunk claims more than the file holds is named once, what it claims against
// what it holds, and plays the samples it holds; a whole wave says nothing.
TEST_F(LeftOutFiles, AWaveCutShortIsNamedOnceAndPlaysWhatItHolds) {
    Write("data/def/cut.qlw", Wave(88200, 2205, 12000));
    Write("data/def/whole.qlw", Wave(4410, 2205, 12000));
    struct Case { const char* name; std::string said; } cases[] = {
        {"cut", "The sound " + Real("data\\def\\cut.qlw") +
                    " is cut short: its data chunk claims 88200 bytes but the file holds 4410: the 4410 are played.\n"},
        {"whole", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::StderrWatch watch;
        for (int round = 0; round < 3; ++round) game::LoadSoundBuffer(1, std::string("data\\def\\") + c.name + ".qlw");
        game::PlaySoundEffect(2, std::string("data\\def\\") + c.name, 512, 0);
        EXPECT_EQ(watch.Take(), c.said);
        ASSERT_NE(game::SoundBuffers[1], 0);
        game::PlaySoundBuffer(1, 512, 0);
        EXPECT_EQ(SoundingFrames(), 2205);   // the 4410 bytes held, and no more
    }
}

// A track cut off before its stream ends, in the middle of its last page or after a whole page
// that does not end the stream, is named once, what it claims against what it holds, and plays
// what it holds; the whole track says nothing, also with stray bytes after the page that ends its
// stream.
TEST_F(LeftOutFiles, MusicCutShortIsNamedOnceAndPlaysWhatItHolds) {
    const std::optional<std::vector<uint8_t>> kit = plat::ReadGameFile("data\\mus\\bouken.ogg", plat::kLargestMusicFile);
    ASSERT_TRUE(kit.has_value());
    const std::vector<uint8_t>& track = *kit;
    const std::string_view pages(reinterpret_cast<const char*>(track.data()), track.size());
    const size_t lastPage = pages.rfind("OggS");
    ASSERT_GT(lastPage, 4000u);
    const size_t lastPageLength = track.size() - lastPage;
    Write("data/mus/inpage.ogg", std::string(pages.substr(0, lastPage + 100)));
    Write("data/mus/atpage.ogg", std::string(pages.substr(0, lastPage)));
    Write("data/mus/whole.ogg", std::string(pages));
    // Whole, then stray bytes that begin like a page but follow the page that ends the stream.
    Write("data/mus/stray.ogg", std::string(pages) + "OggS" + std::string(40, '\0'));
    struct Case { const char* name; std::string said; } cases[] = {
        {"inpage", "The music " + Real("data\\mus\\inpage.ogg") + " is cut short: its last page claims " +
                       std::to_string(lastPageLength) + " bytes but the file holds 100 of them: the "},
        {"atpage", "The music " + Real("data\\mus\\atpage.ogg") + " is cut short: no page ends its stream: the "},
        {"whole", ""},
        {"stray", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::StderrWatch watch;
        for (int round = 0; round < 3; ++round) game::STReadOggFile(1, std::string("\\data\\mus\\") + c.name + ".ogg", 0);
        const std::string said = watch.Take();
        if (c.said.empty()) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
            EXPECT_NE(said.find(" seconds "), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
        ASSERT_TRUE(plat::MusicHasTrack(1));
        plat::MusicSetVolume(1, 100);
        plat::MusicLoop(1);
        EXPECT_GT(SoundingFrames(), 4410);
        EXPECT_TRUE(plat::MusicIsPlaying(1));
        plat::MusicStop(1);
    }
}

}  // namespace
