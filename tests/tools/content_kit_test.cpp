// The built content kit: every manifest entry exists in the game folder in its exact form.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <span>
#include <unistd.h>

#include "base/glyph_text.h"
#include "base/scramble.h"
#include "kit/glyph_sheet.h"
#include "kit/kit.h"
#include "media/picture_loader.h"
#include "media/sound.h"
#include "platform/music.h"

namespace {

namespace fs = std::filesystem;

// Both roots come from macros that the build must define as string literals. Most tests read
// finished files under kKit and take the expected values from the manifests under kContent.
const fs::path kKit = GAME_KIT_FOLDER;
const fs::path kContent = fs::path(GAME_SOURCE_FOLDER) / "content";

// With this deleter a Surface frees its picture on every way out of a test, including the early
// return of a failed ASSERT.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Reads a stored picture as the game does: restore, then decode; ARGB8888.
Surface LoadStored(const fs::path& file) {
    // A file that can't be read within the size limit becomes a null Surface, which the callers
    // turn into a failure with ASSERT_NE.
    auto bytes = kit::TryReadWholeFile(file, game::kLargestPictureFile);
    if (!bytes) return nullptr;
    // The span covers the vector's own memory, so the bytes are restored in place, and this has to
    // happen before the decoder looks at them.
    base::ToggleScramble(std::span<uint8_t>(*bytes));
    // SDL_RWFromConstMem does not copy, so bytes must outlive the decode. The final 1 makes
    // SDL_image close the stream, whether or not decoding succeeds.
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (raw == nullptr) return nullptr;
    // Pixel reads 32-bit values in this one layout, whatever format the file decodes to. If the
    // conversion fails, the result is null and is returned as a null Surface.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return Surface(argb);
}

// The pitch is in bytes, so the row offset is added before the cast to 32-bit pixels. The result
// reads as 0xAARRGGBB. There is no bounds check: x and y must lie inside the surface.
uint32_t Pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// Number of pixels in the rectangle whose alpha is above zero and which are not the colour key.
int VisiblePixels(SDL_Surface* s, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // The key is compared over all 32 bits, alpha included, so a pixel with the key's
            // colour but a different non-zero alpha counts as visible.
            uint32_t p = Pixel(s, x, y);
            if ((p >> 24) != 0 && p != kit::kColourKey) ++n;
        }
    return n;
}

}  // namespace

TEST(ContentKit, EveryManifestPictureDecodesWithItsSize) {
    auto pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    // Without a minimum, an empty or cut-off manifest would let the loop pass while checking
    // little or nothing.
    ASSERT_GE(pictures.size(), 21u);
    for (const auto& p : pictures) {
        fs::path file = kit::GamePath(kKit, p.folder) / (p.name + p.form);
        SCOPED_TRACE(file.string());
        auto raw = kit::TryReadWholeFile(file, game::kLargestPictureFile);
        ASSERT_TRUE(raw.has_value()) << "missing";
        std::vector<uint8_t> head(raw->begin(), raw->begin() + 8);
        // Only the signature that belongs to the entry's form is looked for: FF D8 opens a JPEG,
        // 89 'P' a PNG. Both bytes must match to fail, so a scrambled file that happens to share
        // one of them still passes.
        EXPECT_FALSE(kit::IsJpegForm(p.form) ? (head[0] == 0xFF && head[1] == 0xD8) : (head[0] == 0x89 && head[1] == 'P'))
            << "stored without scrambling";
        Surface s = LoadStored(file);
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, p.width);
        EXPECT_EQ(s->h, p.height);
    }
}

TEST(ContentKit, FixedPicturesAreAllThere) {
    // The fixed set loaded at start-up and the title picture.
    const char* names[] = {"qlcg/ic2/kaiwa3.qas", "qlcg/ic2/kaiwaW.qas", "qlcg/ic2/iconanim.qlt", "qlcg/ic2/font1.qas",
                           "qlcg/ic2/kage.qas", "qlcg/ic2/life.qas", "qlcg/ic2/cur.qas", "qlcg/ic2/sunlight.qlt",
                           "qlcg/ic2/moziicon.qas", "qlcg/ic2/stsicon.qas", "qlcg/ic2/stsback.qas", "qlcg/ch2/face.qas",
                           "qlcg/ic2/icon.qas", "qlcg/ic2/black.qlt", "qlcg/ch2/itm.qas", "bcag/cgb/WB00.qwn",
                           "qlcg/ic2/blkcry.qas", "qlcg/ef2/normal1.qas", "qlcg/ef2/light1.qlt", "qlcg/ef2/mahouzin.qas",
                           "qlcg/ch2/title.qlt"};
    for (const char* n : names) EXPECT_TRUE(fs::is_regular_file(kKit / "data" / n)) << n;
}

TEST(ContentKit, GlyphSheetHasTheGlyphsInTheirCells) {
    Surface s = LoadStored(kKit / "data/qlcg/ic2/font1.qas");
    ASSERT_NE(s, nullptr);
    // 496 by 544 gives 31 columns and 34 rows of 16-pixel cells. The size is asserted, not just
    // expected, because the scans below use these fixed bounds and would read outside a smaller
    // sheet.
    ASSERT_EQ(s->w, 496);
    ASSERT_EQ(s->h, 544);
    SDL_LockSurface(s.get());
    for (const char* text : {"あ", "魔", "Ａ", "剣"}) {
        auto codes = base::EncodeGlyphText(text);
        ASSERT_TRUE(codes.has_value());
        // The encoded text is parsed as a decimal number, which CellOfCode turns into a column and
        // row. Multiplying each by 16 gives the cell's top left pixel.
        auto cell = kit::CellOfCode(std::stoi(*codes));
        EXPECT_GT(VisiblePixels(s.get(), 16 * cell.column, 16 * cell.row, 16, 16), 8) << text;
    }
    // A space must have a code of its own as well, and the cell it leads to must hold no visible
    // pixel.
    auto blank = kit::CellOfCode(std::stoi(*base::EncodeGlyphText(" ")));
    EXPECT_EQ(VisiblePixels(s.get(), 16 * blank.column, 16 * blank.row, 16, 16), 0);
    EXPECT_EQ(VisiblePixels(s.get(), 0, 16 * 32, 496, 16), 0);  // row 32 is never addressed
    // Glyphs are white: every visible pixel has full colour.
    for (int y = 0; y < 544; ++y)
        for (int x = 0; x < 496; ++x) {
            // Fully transparent pixels may have any colour. The assertion stops at the first wrong
            // pixel, so a badly coloured sheet does not report up to 269,824 failures.
            uint32_t p = Pixel(s.get(), x, y);
            if ((p >> 24) != 0) {
                ASSERT_EQ(p & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
            }
        }
    SDL_UnlockSurface(s.get());
}

TEST(ContentKit, DigitStripsHoldTenDigits) {
    for (const char* name : {"icon.qas", "moziicon.qas"}) {
        Surface s = LoadStored(kKit / "data/qlcg/ic2" / name);
        ASSERT_NE(s, nullptr) << name;
        SDL_LockSurface(s.get());
        // Digits stand side by side in cells 10 wide and 16 high, so digit 7 covers x 70 to 79. A
        // cell has 160 pixels; a solid block would count 160 and miss the upper limit.
        for (int d = 0; d < 10; ++d) {
            int visible = VisiblePixels(s.get(), 10 * d, 0, 10, 16);
            EXPECT_GT(visible, 5) << name << " digit " << d;
            EXPECT_LT(visible, 100) << name << " digit " << d;  // a digit, not a filled block
        }
        SDL_UnlockSurface(s.get());
    }
}

TEST(ContentKit, SpriteSheetsUseTheColourKeyForTransparency) {
    Surface s = LoadStored(kKit / "data/qlcg/ch2/face.qas");
    ASSERT_NE(s, nullptr);
    SDL_LockSurface(s.get());
    // Each comparison adds 0 or 1, and the key pixels must exceed a quarter of the sheet.
    int key = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) key += Pixel(s.get(), x, y) == kit::kColourKey;
    SDL_UnlockSurface(s.get());
    EXPECT_GT(key, s->w * s->h / 4);
}

TEST(ContentKit, TitlePictureIsADarkScreenWithTheTitleAndOneCaptionPerRow) {
    Surface s = LoadStored(kKit / "data/qlcg/ch2/title.qlt");
    ASSERT_NE(s, nullptr);
    SDL_LockSurface(s.get());
    // Bright means red, green and blue add up to more than 420, an average above 140 each. White
    // reaches 765, while pure red stops at 255 and counts as dark. Alpha is ignored.
    auto brightIn = [&](int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                uint32_t p = Pixel(s.get(), x, y);
                n += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3 * 140;
            }
        return n;
    };
    // Mostly dark: not the light numbered grid.
    EXPECT_LT(brightIn(0, 0, 640, 480), 640 * 480 / 20);
    EXPECT_EQ(brightIn(0, 200, 200, 80), 0);
    EXPECT_EQ(brightIn(440, 400, 200, 80), 0);
    // The title near the top, and a caption between the arrows on each of the five rows.
    EXPECT_GT(brightIn(100, 70, 440, 100), 1000);
    for (int row = 0; row < 5; ++row) {
        // The rows fall at y 291, 316, 341, 366 and 391. Each band runs from y - 6 to y + 11, so
        // with a step of 25 neighbouring bands stay 7 lines apart and one caption can't be counted
        // for two rows.
        int y = 291 + 25 * row;
        EXPECT_GT(brightIn(278, y - 6, 86, 18), 40) << "row " << row;
        EXPECT_EQ(brightIn(0, y - 6, 230, 18), 0) << "row " << row;  // nothing outside the arrows
        EXPECT_EQ(brightIn(410, y - 6, 230, 18), 0) << "row " << row;
    }
    EXPECT_EQ(brightIn(0, 291 + 25 * 5, 640, 40), 0);  // no sixth row
    SDL_UnlockSurface(s.get());
}

TEST(ContentKit, EverySoundIsAShortMonoWave) {
    kit::Table table = kit::ReadTable(kContent / "sounds.tsv");
    ASSERT_FALSE(table.rows.empty());
    for (const auto& row : table.rows) {
        const std::string& name = table.Cell(row, "name");
        // Unlike pictures, sounds go to the decoder exactly as stored, with no ToggleScramble.
        auto bytes = kit::TryReadWholeFile(kKit / "data/def" / (name + ".qlw"), game::kLargestSoundFile);
        ASSERT_TRUE(bytes.has_value()) << name;
        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // SDL allocates the sample buffer here, and SDL_FreeWAV must release it. The 1 closes the
        // memory stream.
        ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, &spec, &buffer, &length), nullptr)
            << name << ": " << SDL_GetError();
        EXPECT_EQ(spec.freq, 22050) << name;
        EXPECT_EQ(spec.channels, 1) << name;
        EXPECT_EQ(spec.format, AUDIO_S16LSB) << name;
        // The length is in bytes and a 16-bit mono sample takes two: 22050 / 50 = 441 samples make
        // 882 bytes. The upper limit works out at 88,200 bytes in the same way.
        EXPECT_GT(length, 22050u / 50 * 2) << name;   // longer than 20 ms
        EXPECT_LE(length, 22050u * 2 * 2) << name;    // at most 2 s
        SDL_FreeWAV(buffer);
    }
    // The names the front-end screens and the heads-up display ask for.
    for (const char* name : {"comm1", "kira2", "flash2", "flash3", "flash4", "lvup", "se-umi2"})
        EXPECT_TRUE(fs::is_regular_file(kKit / "data/def" / (std::string(name) + ".qlw"))) << name;
    // Two sounds of one family differ.
    EXPECT_NE(kit::SynthesizeSound("flash2", "chime"), kit::SynthesizeSound("flash3", "chime"));
}

TEST(ContentKit, EveryTrackIsAnOggLoopOfItsOwn) {
    kit::Table table = kit::ReadTable(kContent / "music.tsv");
    ASSERT_FALSE(table.rows.empty());
    // Holds the bytes of the tracks already visited, so each new one is compared with all before
    // it and every pair is covered once.
    std::vector<std::vector<uint8_t>> seen;
    for (const auto& row : table.rows) {
        const std::string& name = table.Cell(row, "name");
        fs::path file = kKit / "data/mus" / (name + ".ogg");
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(file.string().c_str(), &vf), 0) << name;
        // The info belongs to vf, so it is read before ov_clear. The -1 asks for the current
        // logical stream here, and for the length of the whole file in ov_time_total.
        vorbis_info* info = ov_info(&vf, -1);
        EXPECT_EQ(info->rate, 22050) << name;
        EXPECT_EQ(info->channels, 1) << name;
        double seconds = ov_time_total(&vf, -1);
        EXPECT_GT(seconds, 1.0) << name;
        EXPECT_LT(seconds, 20.0) << name;
        ov_clear(&vf);
        auto bytes = kit::ReadWholeFile(file, plat::kLargestMusicFile);
        for (const auto& other : seen) EXPECT_NE(other, bytes) << name;
        seen.push_back(bytes);
    }
    for (const char* name : {"bouken", "nikki"}) EXPECT_TRUE(fs::is_regular_file(kKit / "data/mus" / (std::string(name) + ".ogg"))) << name;
}

TEST(ContentKit, InstallationFoldersAndFontExist) {
    for (const char* folder : {"QLT", "QLT/MAP", "QLT/MAP/dat-1", "QLT/MAP/dat1", "QLT/MAP/dat6", "templ/ic", "templ/ch", "templ/ef",
                               "data/stk/ef"})
        EXPECT_TRUE(fs::is_directory(kKit / folder)) << folder;
    EXPECT_FALSE(fs::exists(kKit / "PAC"));
    // file_size throws when the file is absent, so a missing font fails the test too.
    EXPECT_GT(fs::file_size(kKit / "fonts/textfont.ttf"), 1000000u);
}

TEST(ContentKit, RebuildingWritesNothingWhenNothingChanged) {
    // The builder run again over the pictures the build's own run wrote (copied into a scratch
    // folder) draws every one as that run did and leaves each file as it was; the one picture
    // spoiled in the copy is the one file it writes, back to the build's bytes.
    const fs::path out = fs::temp_directory_path() / ("kit_rebuild_" + std::to_string(::getpid()));
    fs::remove_all(out);   // a folder left by an earlier run with the same process number
    const std::vector<kit::PictureSpec> pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    // Besides guarding against a short manifest, this makes the index pictures.size() / 2 below
    // valid.
    ASSERT_GT(pictures.size(), 20u);
    // Gives an entry's path under either root, so the copy has the same layout as the kit and the
    // builder finds each file where it expects it.
    auto stored = [&](const fs::path& folder, const kit::PictureSpec& spec) {
        return kit::GamePath(folder, spec.folder) / (spec.name + spec.form);
    };
    for (const kit::PictureSpec& spec : pictures) {
        fs::create_directories(stored(out, spec).parent_path());
        fs::copy_file(stored(kKit, spec), stored(out, spec), fs::copy_options::overwrite_existing);
    }
    const kit::PictureSpec& spoiled = pictures[pictures.size() / 2];
    // Cutting the file to half its length leaves it in place under its name, so a builder that
    // only asked whether the file exists would keep it and fail the count below.
    fs::resize_file(stored(out, spoiled), fs::file_size(stored(out, spoiled)) / 2);

    kit::BuildOptions options;
    options.contentFolder = kContent;
    // Output goes to the scratch copy, so the kit that the other tests read is not the target of
    // this run.
    options.gameFolder = out;
    options.fontFile = GAME_TEXT_FONT_PATH;
    options.glyphFontFile = GAME_GLYPH_FONT_PATH;
    kit::BuildStats again;
    kit::BuildPictures(options, again);
    // One check per manifest entry shows that the single write below comes from comparing every
    // picture, not from skipping some.
    EXPECT_EQ(again.filesChecked, static_cast<int>(pictures.size()));
    EXPECT_EQ(again.filesWritten, 1) << "the build's pictures drawn again differ from what it wrote, or a spoilt one was kept";
    EXPECT_TRUE(kit::ReadWholeFile(stored(out, spoiled), game::kLargestPictureFile) ==
                kit::ReadWholeFile(stored(kKit, spoiled), game::kLargestPictureFile)) << spoiled.name;
    fs::remove_all(out);
}

TEST(ContentKit, AMissingFontStopsTheBuildNamingThePackageAndWritesNothing) {
    // Each case takes away exactly one font and names the package that the error message must
    // mention.
    struct Case {
        bool textFontThere, glyphFontThere;
        const char* package;
    };
    const Case cases[] = {{false, true, "fonts-ipafont-mincho"}, {true, false, "fonts-ipafont-gothic"}};
    for (const Case& c : cases) {
        const fs::path out = fs::temp_directory_path() / ("kit_no_font_" + std::to_string(::getpid()));
        // Both cases use the same path, since the process number does not change, so each must
        // start with the folder gone.
        fs::remove_all(out);
        kit::BuildOptions options;
        options.contentFolder = kContent;
        options.gameFolder = out;
        // The missing font is placed inside the folder just removed, so it can't exist.
        options.fontFile = c.textFontThere ? fs::path(GAME_TEXT_FONT_PATH) : out / "no-such-font.ttf";
        options.glyphFontFile = c.glyphFontThere ? fs::path(GAME_GLYPH_FONT_PATH) : out / "no-such-font.ttf";
        kit::BuildStats stats;
        try {
            kit::BuildKit(options, stats);
            // Reached only if BuildKit returns without throwing. The failure is not fatal, so the
            // checks after the catch still run.
            ADD_FAILURE() << c.package << ": the build went on without its font";
        } catch (const kit::KitError& e) {
            EXPECT_NE(std::string(e.what()).find(c.package), std::string::npos) << e.what();
        }
        // The folder itself must be absent, not merely empty, so BuildKit has to find the missing
        // font before it creates any output.
        EXPECT_FALSE(fs::exists(out)) << c.package;
        EXPECT_EQ(stats.filesWritten, 0) << c.package;
        fs::remove_all(out);
    }
}
