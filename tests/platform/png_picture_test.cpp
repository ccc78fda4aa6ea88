// The PNG decoder on libpng gives, for every form a PNG takes, the pixels SDL_image gives through
// SDL's conversion to ARGB; it refuses a damaged file with the library's reason and lets no line
// of the library reach stderr, on its own and through the whole picture path.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <optional>
#include <string>
#include <vector>

#include "call_memory.h"
#include "io_helpers.h"
#include "platform/png_picture.h"
#include "platform/texture.h"
#include "png_builders.h"
#include "support/stderr_watch.h"

namespace {

using namespace pngtest;

enum class Trns { None, OneClear, Translucent, Colour };

struct Form {
    const char* what;
    int colourType;
    int depth;
    Trns trns = Trns::None;
    bool interlaced = false;
    bool gamma = false;
};

void Append(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

constexpr int kWidth = 13, kHeight = 11;

// A sample of `depth` bits at (x, y), channel c: scattered over the whole range.
uint32_t Sample(int x, int y, int c, int depth) {
    uint32_t v = static_cast<uint32_t>(x * 7919 + y * 104729 + c * 15485863) * 2654435761u;
    v ^= v >> 13;
    return v & ((depth == 16 ? 0x10000u : 1u << depth) - 1u);
}

// A picture of the form, written by libpng. Its transparency colour is the pixel at (2, 3), so
// that some pixels match it; an 8-bit RGB picture holds the game's colour key at (4, 4).
std::vector<uint8_t> Write(const Form& f) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, Append, Flush);
    png_set_IHDR(png, info, kWidth, kHeight, f.depth, f.colourType,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const int channels = f.colourType == PNG_COLOR_TYPE_RGB ? 3 : f.colourType == PNG_COLOR_TYPE_RGBA ? 4
                         : f.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : 1;
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (f.colourType == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < (1 << f.depth); ++i) {
            palette.push_back({static_cast<png_byte>(Sample(i, 0, 0, 8)), static_cast<png_byte>(Sample(i, 0, 1, 8)),
                               static_cast<png_byte>(Sample(i, 0, 2, 8))});
        }
        palette[0] = {0x01, 0x00, 0x10};   // the game's colour key
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (f.trns == Trns::OneClear) alphas = std::vector<png_byte>{255, 0, 255};
        if (f.trns == Trns::Translucent) alphas = std::vector<png_byte>{0, 128, 255, 0, 7};
        if (!alphas.empty()) {
            alphas.resize(std::min(alphas.size(), palette.size()));
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
        }
    } else if (f.trns == Trns::Colour) {
        png_color_16 colour{};
        colour.gray = static_cast<png_uint_16>(Sample(2, 3, 0, f.depth));
        colour.red = colour.gray;
        colour.green = static_cast<png_uint_16>(Sample(2, 3, 1, f.depth));
        colour.blue = static_cast<png_uint_16>(Sample(2, 3, 2, f.depth));
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    if (f.gamma) png_set_gAMA(png, info, 1.0 / 1.6);
    png_write_info(png, info);
    const size_t bytesPerSample = f.depth == 16 ? 2 : 1;
    std::vector<std::vector<uint8_t>> rows(kHeight, std::vector<uint8_t>(kWidth * channels * 2 + 1, 0));
    for (int y = 0; y < kHeight; ++y) {
        std::vector<uint8_t>& row = rows[static_cast<size_t>(y)];
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < channels; ++c) {
                uint32_t v = Sample(x, y, c, f.depth);
                if (f.colourType == PNG_COLOR_TYPE_RGB && f.depth == 8 && x == 4 && y == 4) {
                    v = c == 0 ? 0x01 : c == 1 ? 0x00 : 0x10;
                }
                const size_t at = static_cast<size_t>(x * channels + c);
                if (f.depth >= 8) {
                    if (bytesPerSample == 2) {
                        row[at * 2] = static_cast<uint8_t>(v >> 8);
                        row[at * 2 + 1] = static_cast<uint8_t>(v);
                    } else {
                        row[at] = static_cast<uint8_t>(v);
                    }
                } else {
                    const size_t bit = at * static_cast<size_t>(f.depth);
                    row[bit / 8] |= static_cast<uint8_t>(v << (8 - f.depth - bit % 8));
                }
            }
        }
    }
    std::vector<png_bytep> pointers;
    for (std::vector<uint8_t>& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Grey with a transparency colour as the rules of the format make it: each sample stretched to 8
// bits (16-bit samples cut to their high byte), opaque, and a pixel whose sample is the
// transparency colour's keeps its grey with alpha 0, as a keyed RGB pixel does.
std::vector<uint32_t> KeyedGrey(const Form& f) {
    std::vector<uint32_t> pixels;
    const uint32_t clear = Sample(2, 3, 0, f.depth);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t v = Sample(x, y, 0, f.depth);
            const uint32_t grey = f.depth == 16 ? v >> 8 : v * 255 / ((1u << f.depth) - 1);
            pixels.push_back((v == clear ? 0u : 0xFF000000u) | grey * 0x010101u);
        }
    }
    return pixels;
}

// Every form but one: SDL_image reads grey with a transparency colour as pairs of grey and alpha
// bytes taken for 16-bit RGB565 pixels, colours no picture holds; that form is held to the rules
// of the format instead.
TEST(PngPicture, EveryFormDecodesAsSdlImageDecodesIt) {
    std::vector<Form> forms;
    for (int depth : {1, 2, 4, 8}) {
        for (Trns t : {Trns::None, Trns::OneClear, Trns::Translucent}) forms.push_back({"palette", 3, depth, t});
    }
    for (int depth : {1, 2, 4, 8, 16}) {
        for (Trns t : {Trns::None, Trns::Colour}) forms.push_back({"grey", 0, depth, t});
    }
    for (int depth : {8, 16}) {
        forms.push_back({"grey and alpha", 4, depth});
        forms.push_back({"RGB", 2, depth});
        forms.push_back({"RGB keyed", 2, depth, Trns::Colour});
        forms.push_back({"RGBA", 6, depth});
    }
    const size_t plain = forms.size();
    for (size_t i = 0; i < plain; ++i) {
        Form interlaced = forms[i];
        interlaced.interlaced = true;
        forms.push_back(interlaced);
    }
    for (size_t i = 0; i < plain; i += 3) {
        Form gamma = forms[i];
        gamma.gamma = true;
        forms.push_back(gamma);
    }
    for (const Form& f : forms) {
        SCOPED_TRACE(std::string(f.what) + " of " + std::to_string(f.depth) + " bits, transparency " +
                     std::to_string(static_cast<int>(f.trns)) + (f.interlaced ? ", interlaced" : "") +
                     (f.gamma ? ", with gamma" : ""));
        const std::vector<uint8_t> bytes = Write(f);
        ASSERT_FALSE(bytes.empty());
        const bool keyedGrey = f.colourType == PNG_COLOR_TYPE_GRAY && f.trns == Trns::Colour;
        const std::vector<uint32_t> expected = keyedGrey ? KeyedGrey(f) : SdlImageDecode(bytes, plat::kPictureColourKey);
        ASSERT_EQ(expected.size(), size_t{kWidth} * kHeight);
        std::string why;
        testsupport::StderrWatch watch;
        const std::optional<plat::ArgbPicture> decoded = plat::DecodePng(bytes, plat::kPictureColourKey, why);
        EXPECT_EQ(watch.Take(), "");
        ASSERT_TRUE(decoded.has_value()) << why;
        EXPECT_EQ(decoded->width, kWidth);
        EXPECT_EQ(decoded->height, kHeight);
        EXPECT_EQ(std::vector<uint32_t>(decoded->pixels.begin(), decoded->pixels.end()), expected);
    }
}

// 100 x 24 RGB whose rows are each the same 300 bytes of noise, unfiltered: the compressed stream
// copies each row from the one before, 301 bytes back.
struct NoiseRows {
    std::vector<uint8_t> rows;
    std::vector<uint8_t> stream;
    NoiseRows() {
        std::vector<uint8_t> row = {0};
        uint32_t seed = 99;
        for (int i = 0; i < 300; ++i) {
            seed = seed * 1103515245u + 12345u;
            row.push_back(static_cast<uint8_t>(seed >> 16));
        }
        for (int y = 0; y < 24; ++y) rows.insert(rows.end(), row.begin(), row.end());
        stream = Zlib(rows);
    }
    std::vector<uint8_t> Picture(std::vector<Chunk> before, const std::vector<uint8_t>& data) const {
        std::vector<Chunk> chunks = {Header(100, 24, 2)};
        chunks.insert(chunks.end(), before.begin(), before.end());
        chunks.push_back({"IDAT", data});
        chunks.push_back({"IEND", {}});
        return Assemble(chunks);
    }
};

// The general decoder passes over every chunk that does not change the pixels it gives: text
// above all, which the library would inflate and keep (a thousandfold of its bytes, for text made
// to shrink so) for a picture that never shows it. The pixels are the picture's without the text,
// and measured in a child the decode touches less memory than one of its texts would take.
TEST(PngPicture, CompressedTextIsPassedOverUnread) {
    constexpr size_t kTextBytes = 6'000'000;
    const std::vector<uint8_t> plain = InterlacedWithTexts(0, 0);
    const std::vector<uint8_t> texts = InterlacedWithTexts(4, kTextBytes);
    ASSERT_LT(texts.size(), plain.size() + 4 * kTextBytes / 500) << "each text shrinks a thousandfold";
    std::string why;
    const std::optional<plat::ArgbPicture> expected = plat::DecodePng(plain, plat::kPictureColourKey, why);
    ASSERT_TRUE(expected.has_value()) << why;
    EXPECT_EQ(std::vector<uint32_t>(expected->pixels.begin(), expected->pixels.end()),
              SdlImageDecode(plain, plat::kPictureColourKey));
    const std::optional<plat::ArgbPicture> decoded = plat::DecodePng(texts, plat::kPictureColourKey, why);
    ASSERT_TRUE(decoded.has_value()) << why;
    EXPECT_EQ(decoded->pixels, expected->pixels);
    const iotest::CallMemory memory = iotest::MemoryOfCall([&] {
        std::string unused;
        plat::DecodePng(texts, plat::kPictureColourKey, unused);
    });
    ASSERT_TRUE(memory.measured) << memory.failure;
    EXPECT_LT(memory.resident, kTextBytes);
}

class PngPictureRefusal : public iotest::HeadlessFolder {};

// Files whose every checksum is right but whose content is malformed are refused, with the
// library's reason, by the decoder and by the whole picture path: a bad chunk type, a second
// palette, a copy from before the zlib window, and zlib's check of the data wrong (the rows filled,
// but the data they came from damaged). Surplus image data after the last row, or an ancillary
// chunk the library drops, leaves the picture whole, and it is shown. Nothing reaches stderr.
TEST_F(PngPictureRefusal, MalformedFilesAreRefusedWithTheLibrarysReasonAndNothingReachesStderr) {
    const NoiseRows noise;
    ASSERT_EQ(noise.stream[0], 0x78) << "a 32 kB window";
    const Chunk palette{"PLTE", {0, 0, 0, 255, 255, 255}};
    std::vector<uint8_t> badCheck = noise.stream;
    badCheck.back() ^= 0x01;   // zlib's check of the inflated data, after the last row
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;   // in the library's words
    };
    const Case cases[] = {
        {"a chunk type with a digit", noise.Picture({{"li7e", {1, 2}}}, noise.stream), "invalid chunk type"},
        {"a second palette", noise.Picture({palette, palette}, noise.stream), "duplicate"},
        {"a 256-byte window under copies from 301 bytes back", noise.Picture({}, WithWindow(noise.stream, 8)),
         "invalid distance too far back"},
        {"zlib's check of the data wrong", noise.Picture({}, badCheck), "incorrect data check"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::StderrWatch watch;
        std::string why;
        EXPECT_FALSE(plat::DecodePng(c.bytes, plat::kPictureColourKey, why).has_value());
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(plat::CreateTextureFromImage(c.bytes, plat::kPictureColourKey), 0);
        EXPECT_EQ(plat::LastPictureFault(), why);
        EXPECT_EQ(watch.Take(), "");
    }

    // 2 x 2 RGB: rows of 1 + 6 bytes, and 10 bytes more than they take; the same rows whole
    // behind a gamma chunk too short to hold its value, which the library drops.
    const std::vector<uint8_t> whole = {0, 10, 20, 30, 40, 50, 60, 0, 70, 80, 90, 100, 110, 120};
    std::vector<uint8_t> surplus = whole;
    surplus.resize(surplus.size() + 10, 0);
    const std::vector<uint32_t> expected = {0xFF0A141Eu, 0xFF28323Cu, 0xFF46505Au, 0xFF646E78u};
    const Case shown[] = {
        {"surplus image data", Assemble({Header(2, 2, 2), {"IDAT", Zlib(surplus)}, {"IEND", {}}}), ""},
        {"a gamma chunk cut short", Assemble({Header(2, 2, 2), {"gAMA", {0, 1}}, {"IDAT", Zlib(whole)}, {"IEND", {}}}),
         ""},
    };
    for (const Case& c : shown) {
        SCOPED_TRACE(c.what);
        testsupport::StderrWatch watch;
        std::string why;
        const std::optional<plat::ArgbPicture> decoded = plat::DecodePng(c.bytes, plat::kPictureColourKey, why);
        ASSERT_TRUE(decoded.has_value()) << why;
        EXPECT_EQ(std::vector<uint32_t>(decoded->pixels.begin(), decoded->pixels.end()), expected);
        const plat::TextureHandle texture = plat::CreateTextureFromImage(c.bytes, plat::kPictureColourKey);
        ASSERT_NE(texture, 0) << plat::LastPictureFault();
        EXPECT_EQ(plat::ReadTexturePixels(texture), expected);
        plat::ReleaseTexture(texture);
        EXPECT_EQ(watch.Take(), "");
    }
}

}  // namespace
