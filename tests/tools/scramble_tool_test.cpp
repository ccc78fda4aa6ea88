// The picture scrambler: round trips, short files and what it refuses.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "kit/kit.h"
#include "kit/scramble_file.h"
#include "kit/surface.h"
#include "media/picture_loader.h"
#include "support/pipe_watch.h"
#include "support/sparse_file.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder of its own and the means to fill it with pictures. Most tests
// call kit::ScrambleFile directly and compare whole files byte for byte, going from picture to
// stored form and back. The last one runs the built tool through the shell, to check its exit
// status and its exact words on stderr. SetUp must have made the folder before Write or
// RunScramble is used, and TearDown removes it with everything the test left there.
class ScrambleTool : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("scramble_test_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A small real PNG with a few distinct pixels.
    static std::vector<uint8_t> MakePng() {
        // The short-file test cuts up to 150 bytes from the front of this picture, so its encoded
        // form must not become shorter than that.
        kit::SurfacePtr s = kit::NewSurface(24, 10);
        kit::Fill(s.get(), 0, 0, 24, 10, 0xFF336699);
        kit::Fill(s.get(), 3, 2, 5, 4, 0x80FF0000);
        return kit::EncodePng(s.get());
    }
    void Write(const fs::path& p, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary, so it is flushed and closed when the statement ends, and the
        // file is complete before a caller opens it. An existing file of the same name is
        // replaced.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Runs the built scramble tool; its exit status, and what it said on stderr.
    int RunScramble(const fs::path& in, const fs::path& out, std::string& said) const {
        const fs::path errors = folder / "scramble.err";
        // Only stderr is kept, in a file inside the fixture's folder, so TearDown clears it away
        // too. The quotes keep a path with spaces as one argument.
        const std::string command = std::string("'") + SCRAMBLE_PATH + "' '" + in.string() + "' '" + out.string() + "' >/dev/null 2>'" +
                                    errors.string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream text(errors);
        said.assign(std::istreambuf_iterator<char>(text), {});
        // Unpacks the wait status from std::system. A tool that did not exit normally gives -1,
        // which no real exit code can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
};

}  // namespace

TEST_F(ScrambleTool, PngRoundTripGivesTheSamePicture) {
    const std::vector<uint8_t> png = MakePng();
    Write(folder / "a.png", png);
    // No direction is passed in: the outcome tells which way the file went, Scrambled for a
    // picture and Restored for a stored form.
    auto r1 = kit::ScrambleFile(folder / "a.png", folder / "a.qas");
    ASSERT_EQ(r1.outcome, kit::ScrambleOutcome::Scrambled) << r1.message;
    const std::vector<uint8_t> stored = kit::ReadWholeFile(folder / "a.qas", game::kLargestPictureFile);
    // Scrambling changes bytes but adds no header or padding, so the length must stay the same.
    ASSERT_EQ(stored.size(), png.size());
    EXPECT_NE(stored, png);
    EXPECT_FALSE(kit::LooksLikePng(stored));  // the stored form is not recognised as a picture

    auto r2 = kit::ScrambleFile(folder / "a.qas", folder / "b.png");
    ASSERT_EQ(r2.outcome, kit::ScrambleOutcome::Restored) << r2.message;
    EXPECT_EQ(kit::ReadWholeFile(folder / "b.png", game::kLargestPictureFile), png);

    // Equal bytes already prove the round trip. Loading the result also shows that the picture
    // made by the kit is one SDL_image can open, with the size it was drawn at.
    SDL_Surface* loaded = IMG_Load((folder / "b.png").string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 24);
    EXPECT_EQ(loaded->h, 10);
    // IMG_Load hands over a raw surface that the caller must free, unlike the kit's SurfacePtr.
    SDL_FreeSurface(loaded);
}

TEST_F(ScrambleTool, ShortPictureFilesRoundTrip) {
    // Files that end inside the scrambled ranges: only the bytes that exist change.
    const std::vector<uint8_t> png = MakePng();
    // Eight bytes are just the PNG signature, so even a file with no chunks at all counts as a
    // picture and must survive the round trip. The same three file names are reused and
    // overwritten on each pass.
    for (size_t size : {size_t{8}, size_t{12}, size_t{30}, size_t{150}}) {
        std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(size));
        Write(folder / "s.png", cut);
        ASSERT_EQ(kit::ScrambleFile(folder / "s.png", folder / "s.qas").outcome, kit::ScrambleOutcome::Scrambled) << size;
        EXPECT_EQ(kit::ReadWholeFile(folder / "s.qas", game::kLargestPictureFile).size(), size);
        ASSERT_EQ(kit::ScrambleFile(folder / "s.qas", folder / "r.png").outcome, kit::ScrambleOutcome::Restored) << size;
        EXPECT_EQ(kit::ReadWholeFile(folder / "r.png", game::kLargestPictureFile), cut) << size;
    }
}

TEST_F(ScrambleTool, RefusesWhatIsNotAPicture) {
    Write(folder / "notes.txt", {'h', 'e', 'l', 'l', 'o'});
    auto r1 = kit::ScrambleFile(folder / "notes.txt", folder / "notes.qas");
    EXPECT_EQ(r1.outcome, kit::ScrambleOutcome::NotAPicture);
    EXPECT_FALSE(fs::exists(folder / "notes.qas"));

    // A stored-form name whose content does not restore to a picture: refused, nothing written.
    Write(folder / "junk.qas", std::vector<uint8_t>(300, 0x42));
    // Restoring has to check its result before creating the output, because the content can only
    // be judged once it is unscrambled.
    auto r2 = kit::ScrambleFile(folder / "junk.qas", folder / "junk.png");
    EXPECT_EQ(r2.outcome, kit::ScrambleOutcome::NotAPicture);
    EXPECT_FALSE(fs::exists(folder / "junk.png"));

    // A file that cannot be read is an IoError rather than NotAPicture, and the message must name
    // it.
    auto r3 = kit::ScrambleFile(folder / "missing.png", folder / "x.qas");
    EXPECT_EQ(r3.outcome, kit::ScrambleOutcome::IoError);
    EXPECT_NE(r3.message.find("missing.png"), std::string::npos);
}

TEST_F(ScrambleTool, JpegAndTgaAreScrambled) {
    kit::SurfacePtr s = kit::NewSurface(16, 16);
    kit::Fill(s.get(), 0, 0, 16, 16, 0xFF808080);
    Write(folder / "p.jpg", kit::EncodeJpeg(s.get(), 80));
    EXPECT_EQ(kit::ScrambleFile(folder / "p.jpg", folder / "p.qlt").outcome, kit::ScrambleOutcome::Scrambled);
    EXPECT_EQ(kit::ScrambleFile(folder / "p.qlt", folder / "q.jpg").outcome, kit::ScrambleOutcome::Restored);
    // The comparison is between file bytes, not pixels, so the loss in JPEG encoding plays no
    // part.
    EXPECT_EQ(kit::ReadWholeFile(folder / "q.jpg", game::kLargestPictureFile),
              kit::ReadWholeFile(folder / "p.jpg", game::kLargestPictureFile));

    // An 18-byte TGA header followed by 2 x 2 pixels of 4 bytes each, 34 bytes in all.
    std::vector<uint8_t> tga(18 + 4 * 4, 0);
    tga[2] = 2;  // uncompressed true colour
    // Width and height are 16-bit little-endian fields at offsets 12 and 14, so setting the low
    // byte to 2 is enough. Offset 16 holds the bits per pixel.
    tga[12] = 2;
    tga[14] = 2;
    tga[16] = 32;
    Write(folder / "t.tga", tga);
    EXPECT_EQ(kit::ScrambleFile(folder / "t.tga", folder / "t.qas").outcome, kit::ScrambleOutcome::Scrambled);
    EXPECT_EQ(kit::ScrambleFile(folder / "t.qas", folder / "u.tga").outcome, kit::ScrambleOutcome::Restored);
    EXPECT_EQ(kit::ReadWholeFile(folder / "u.tga", game::kLargestPictureFile), tga);
}

// The tool reads its input as the game reads a picture: a pipe is answered at once rather than
// waited on, and a file larger than any picture the game opens is refused unread. Either ends the
// tool with status 2, the file and why named on stderr, nothing written.
TEST_F(ScrambleTool, WhatCannotBeReadAsAPictureEndsWithStatus2NamingTheFileAndWhy) {
    struct Case {
        const char* name;
        // True puts a named pipe under the name, false a file one byte over the size limit.
        bool pipe;
        const char* why;
    } cases[] = {
        {"pipe.png", true, "neither a plain file nor a folder stands under the name"},
        {"huge.qas", false, "it holds 134217729 bytes, more than such a file ever holds (at most 134217728)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path in = folder / c.name;
        // Declared outside the branch so that the pipe still exists while the tool runs and when
        // waitedOn is asked. Each case starts with an empty one.
        std::optional<testsupport::PipeWatch> pipe;
        if (c.pipe) {
            ASSERT_TRUE(pipe.emplace(in.string()).made());
        } else {
            // One byte past the limit is the smallest size that must be refused: 134217728 + 1 =
            // 134217729, the number in the expected message. Changing kLargestPictureFile means
            // changing that text as well.
            testsupport::MakeSparseFile(in.string(), static_cast<off_t>(game::kLargestPictureFile) + 1);
        }
        std::string said;
        EXPECT_EQ(RunScramble(in, folder / "out.png", said), 2);
        // Compares all of stderr, so an extra warning or a missing final newline fails the test
        // too.
        EXPECT_EQ(said, "scramble: cannot read " + in.string() + ": " + c.why + "\n");
        EXPECT_FALSE(fs::exists(folder / "out.png"));
        if (pipe) {
            EXPECT_FALSE(pipe->waitedOn()) << "the pipe was waited on";
        }
    }
}
