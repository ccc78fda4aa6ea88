// The kit builder's two fonts: each read once, within the font bound, before anything is written;
// one that cannot be used is named in the read's own words, and the package to install is named
// only when nothing stands under the font's name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "kit/kit.h"
#include "media/device.h"
#include "support/open_watch.h"
#include "support/pipe_watch.h"
#include "support/sparse_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(GAME_SOURCE_FOLDER) / "content";

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A folder of the test's own under the temporary folder, removed with it.
struct ScratchFolder {
    fs::path path;
    explicit ScratchFolder(const std::string& name)
        : path(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(path);   // left by an earlier run with the same process number
        fs::create_directories(path);
    }
    ~ScratchFolder() { fs::remove_all(path); }
};

}  // namespace

// Each font in turn stands in a way it cannot be used, the other font being in place: the build
// stops at once naming the font and why, before it makes the game folder. Only a name under which
// nothing at all stands sends the builder's user to the package.
TEST(KitFonts, AFontThatCannotBeUsedStopsTheBuildNamedAsItStandsBeforeAnythingIsMade) {
    const ScratchFolder scratch("kit_fonts");
    const fs::path font = scratch.path / "font.ttf";
    const std::string readWords = " cannot be read: ";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string said;   // what follows the font's name
        bool pipe = false;
    } cases[] = {
        {"nothing", [] {}, " is missing: install the Debian package "},
        {"a pipe", [] {}, readWords + "neither a plain file nor a folder stands under the name", true},
        {"a folder", [&] { fs::create_directory(font); }, readWords + "a folder stands in place of the file"},
        {"a link that leads nowhere", [&] { fs::create_symlink(scratch.path / "gone.ttf", font); },
         readWords + "a link that leads nowhere"},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", font); },
         readWords + "neither a plain file nor a folder stands under the name"},
        {"a sparse file one byte over 64 MB",
         [&] { testsupport::MakeSparseFile(font.string(), off_t{64} * 1024 * 1024 + 1); },
         readWords + "it holds 67108865 bytes, more than such a file ever holds (at most 67108864)"},
        {"a sparse file of a terabyte", [&] { testsupport::MakeSparseFile(font.string(), off_t{1} << 40); },
         readWords + "it holds 1099511627776 bytes, more than such a file ever holds (at most 67108864)"},
        {"an empty file", [&] { WriteText(font, ""); }, " makes no font: the file is empty"},
        {"a file that holds no font", [&] { WriteText(font, "not a font\n"); }, " makes no font: "},
    };
    struct Font {
        const char* named;
        const char* installed;   // what the builder's user is told to do when nothing is there
        bool glyph;
    } fonts[] = {
        {"the text font ", "fonts-ipafont-mincho or pass --font", false},
        {"the glyph sheet's font ", "fonts-ipafont-gothic or pass --glyph-font", true},
    };
    const fs::path out = scratch.path / "game";
    for (const Font& f : fonts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.named) + "as " + c.what);
            fs::remove_all(font);
            fs::remove_all(out);
            std::optional<testsupport::PipeWatch> pipe;
            if (c.pipe) {
                ASSERT_TRUE(pipe.emplace(font.string()).made());
            }
            c.make();
            kit::BuildOptions options;
            options.contentFolder = kContent;
            options.gameFolder = out;
            options.fontFile = f.glyph ? fs::path(GAME_TEXT_FONT_PATH) : font;
            options.glyphFontFile = f.glyph ? font : fs::path(GAME_GLYPH_FONT_PATH);
            kit::BuildStats stats;
            std::string said;
            try {
                kit::BuildKit(options, stats);
            } catch (const kit::KitError& e) {
                said = e.what();
            }
            const std::string expected = f.named + font.string() + c.said;
            const bool missing = std::string_view(c.what) == "nothing";
            if (missing) {
                EXPECT_EQ(said, expected + f.installed);
            } else if (c.said.ends_with(": ")) {   // the font library's own words follow
                EXPECT_TRUE(said.starts_with(expected) && said.size() > expected.size()) << said;
            } else {
                EXPECT_EQ(said, expected);
            }
            EXPECT_EQ(said.find("install the Debian package") != std::string::npos, missing) << said;
            EXPECT_FALSE(fs::exists(out)) << "the game folder was made before the fonts were checked";
            EXPECT_EQ(stats.filesWritten, 0);
            if (pipe) {
                EXPECT_FALSE(pipe->waitedOn()) << "the pipe was waited on";
            }
            pipe.reset();
        }
    }
}

// A build of a few pictures that use both fonts at several sizes (the glyph sheet, the label
// plates, the title picture) and of their contact sheets opens each font file once, by the read
// that checks it; the font copied into the game folder is that font's bytes.
TEST(KitFonts, ABuildOpensEachFontFileOnce) {
    const ScratchFolder scratch("kit_font_opens");
    const fs::path content = scratch.path / "content";
    fs::create_directories(content);
    WriteText(content / "pictures.tsv",
              "folder\tname\tform\twidth\theight\tcell_w\tcell_h\tcolour\tbackground\tspecial\tkind\n"
              "data\\qlcg\\ic2\tfont1\t.qas\t496\t544\t16\t16\tFFFFFF\tclear\tglyphs\tglyphs\n"
              "data\\qlcg\\ic2\tmoziicon\t.qas\t256\t256\t32\t16\t60C060\tkey\tdigits\tnumbers\n"
              "data\\qlcg\\ch2\ttitle\t.qlt\t640\t480\t80\t80\t204080\topaque\ttitle\ttitle\n");
    fs::copy_file(kContent / "glyphs.txt", content / "glyphs.txt");
    WriteText(content / "sounds.tsv", "name\tfamily\n");
    WriteText(content / "music.tsv", "name\troot\ttempo\tbars\tstyle\n");
    // Copies of the fonts of the test's own, which nothing else opens meanwhile.
    const fs::path textFont = scratch.path / "text.ttf", glyphFont = scratch.path / "glyph.ttf";
    fs::copy_file(GAME_TEXT_FONT_PATH, textFont);
    fs::copy_file(GAME_GLYPH_FONT_PATH, glyphFont);

    testsupport::OpenWatch textOpens, glyphOpens;
    ASSERT_TRUE(textOpens.Watch(textFont)) << std::strerror(errno);
    ASSERT_TRUE(glyphOpens.Watch(glyphFont)) << std::strerror(errno);
    kit::BuildOptions options;
    options.contentFolder = content;
    options.gameFolder = scratch.path / "game";
    options.contactFolder = scratch.path / "contact";
    options.fontFile = textFont;
    options.glyphFontFile = glyphFont;
    kit::BuildStats stats;
    ASSERT_NO_THROW(kit::BuildKit(options, stats));

    EXPECT_EQ(textOpens.Opens(), 1);
    EXPECT_EQ(glyphOpens.Opens(), 1);
    for (const char* picture : {"data/qlcg/ic2/font1.qas", "data/qlcg/ic2/moziicon.qas", "data/qlcg/ch2/title.qlt"}) {
        EXPECT_TRUE(fs::is_regular_file(options.gameFolder / picture)) << picture;
    }
    EXPECT_FALSE(fs::is_empty(options.contactFolder));
    EXPECT_EQ(kit::ReadWholeFile(options.gameFolder / "fonts" / "textfont.ttf", game::kLargestFontFile),
              kit::ReadWholeFile(GAME_TEXT_FONT_PATH, game::kLargestFontFile));
}
