// platform/png_picture.cpp: PNG through libpng, with every report of the library kept as a reason.
#include "platform/png_picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include <png.h>

#include "platform/picture_limits.h"

namespace plat {

namespace {

// Where to go when the library stops, and what it said; the bytes it reads and where it is in them.
struct Refusal {
    std::jmp_buf escape;
    char message[256];
};

struct Source {
    const uint8_t* data;
    size_t size;
    size_t at;
};

// Everything one decode holds, so that nothing with a destructor lives in the frame a stop leaves
// by longjmp.
struct Decode {
    Refusal refusal;
    Source source;
    png_structp png;
    png_infop info;
    std::vector<uint8_t> image;
    std::vector<png_bytep> rows;
    ArgbPicture picture;
};

Refusal& RefusalOf(png_structp png) { return *static_cast<Refusal*>(png_get_error_ptr(png)); }

[[noreturn]] void Stop(png_structp png, png_const_charp message) {
    Refusal& refusal = RefusalOf(png);
    std::snprintf(refusal.message, sizeof refusal.message, "%s", message);
    std::longjmp(refusal.escape, 1);
}

// A warning that leaves the picture whole: surplus image data after the last row (the rows are
// all filled; the rest is not read), or one about an ancillary chunk (its name begins with a
// small letter), which the library drops. Every other warning says the image data or a critical
// chunk is damaged (a checksum, zlib's check of the data), and the decode stops on it: the pixels
// may not be the picture's.
bool Harmless(const char* message) {
    if (std::strstr(message, "Too much image data") != nullptr || std::strstr(message, "Extra compress") != nullptr) {
        return true;
    }
    const bool named = std::strlen(message) > 5 && message[4] == ':';
    return named && message[0] >= 'a' && message[0] <= 'z';
}

void OnWarning(png_structp png, png_const_charp message) {
    if (!Harmless(message)) Stop(png, message);
}

// Reads from the bytes, never past their end: a read that would is the end of the data.
void Read(png_structp png, png_bytep out, size_t length) {
    Source& s = *static_cast<Source*>(png_get_io_ptr(png));
    if (length > s.size - s.at) png_error(png, "the data ends before the picture does");
    std::memcpy(out, s.data + s.at, length);
    s.at += length;
}

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// The decode proper, with SDL_image's transforms: 16-bit samples cut to their high byte, packed
// samples one to a byte, grey of fewer than 8 bits stretched and its transparency made alpha,
// grey with alpha made RGB. A palette whose transparency is one index fully transparent and the
// rest opaque keeps that index as a key; any other palette transparency is expanded to RGBA. An
// RGB transparency colour is a key of the low bytes of its samples (for 8-bit samples, the
// colour). Keyed pixels keep their colour with alpha 0.
bool Steps(Decode& d, uint32_t colourKey) {
    png_set_read_fn(d.png, &d.source, Read);
    // Only the palette and the transparency chunk change the pixels as they are decoded here (no
    // gamma, colour profile, background or significant bits is applied): every other chunk is
    // passed over unread, its checksum alone checked. Text above all: the library would inflate
    // every compressed text (zTXt, iTXt) and profile (iCCP) and keep it, a thousandfold of its
    // bytes each, and a file of a few megabytes of them held the decode for many seconds.
    png_set_keep_unknown_chunks(d.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(d.png, d.info);
    const int colourType = png_get_color_type(d.png, d.info);
    png_set_strip_16(d.png);
    png_set_interlace_handling(d.png);
    png_set_packing(d.png);
    if (colourType == PNG_COLOR_TYPE_GRAY) png_set_expand(d.png);
    int keyIndex = -1;
    bool rgbKey = false;
    uint32_t keyRgb = 0;
    if (png_get_valid(d.png, d.info, PNG_INFO_tRNS) != 0) {
        png_bytep trans = nullptr;
        int count = 0;
        png_color_16p colour = nullptr;
        png_get_tRNS(d.png, d.info, &trans, &count, &colour);
        if (colourType == PNG_COLOR_TYPE_PALETTE) {
            int i = 0, clear = -1;
            for (; i < count; ++i) {
                if (trans[i] == 0) {
                    if (clear >= 0) break;
                    clear = i;
                } else if (trans[i] != 255) {
                    break;
                }
            }
            if (i == count) {
                keyIndex = clear;
            } else {
                png_set_expand(d.png);
            }
        } else if (colourType == PNG_COLOR_TYPE_RGB) {
            rgbKey = true;
            keyRgb = Argb(0, colour->red & 0xFFu, colour->green & 0xFFu, colour->blue & 0xFFu);
        }
    }
    if (colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(d.png);
    png_read_update_info(d.png, d.info);
    const size_t width = png_get_image_width(d.png, d.info), height = png_get_image_height(d.png, d.info);
    const int channels = png_get_channels(d.png, d.info);
    const size_t rowBytes = png_get_rowbytes(d.png, d.info);
    if (rowBytes < width * static_cast<size_t>(channels)) png_error(d.png, "its rows are not whole samples");
    d.image.resize(rowBytes * height);
    d.rows.resize(height);
    for (size_t y = 0; y < height; ++y) d.rows[y] = d.image.data() + y * rowBytes;
    png_read_image(d.png, d.rows.data());
    png_read_end(d.png, nullptr);

    png_colorp palette = nullptr;
    int paletteSize = 0;
    if (png_get_color_type(d.png, d.info) == PNG_COLOR_TYPE_PALETTE) {
        png_get_PLTE(d.png, d.info, &palette, &paletteSize);
    }
    d.picture.width = static_cast<int>(width);
    d.picture.height = static_cast<int>(height);
    d.picture.pixels.resize(width * height);
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* in = d.rows[y];
        uint32_t* out = d.picture.pixels.data() + y * width;
        for (size_t x = 0; x < width; ++x, in += channels) {
            uint32_t argb = 0;
            switch (channels) {
                case 1:
                    if (palette != nullptr) {
                        const png_color c = in[0] < paletteSize ? palette[in[0]] : png_color{255, 255, 255};
                        argb = Argb(in[0] == keyIndex ? 0 : 255, c.red, c.green, c.blue);
                    } else {
                        argb = Argb(255, in[0], in[0], in[0]);
                    }
                    break;
                case 2: argb = Argb(in[1], in[0], in[0], in[0]); break;
                case 3:
                    argb = Argb(255, in[0], in[1], in[2]);
                    if (rgbKey && (argb & 0xFFFFFFu) == keyRgb) argb &= 0xFFFFFFu;
                    break;
                default: argb = Argb(in[3], in[0], in[1], in[2]); break;
            }
            out[x] = argb == colourKey ? 0u : argb;
        }
    }
    return true;
}

// Steps, or false when the library stops it (Stop).
bool Run(Decode& d, uint32_t colourKey) {
    if (setjmp(d.refusal.escape) != 0) return false;
    return Steps(d, colourKey);
}

// Why a PNG with a damaged chunk (its checksum wrong) is refused: the chunk named by its type,
// when that is four letters (the type may be the damaged part).
std::string DamagedChunkFault(const std::string& type) {
    const bool letters =
        std::all_of(type.begin(), type.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    return (letters ? "its " + type + " chunk" : std::string("a chunk")) + " is damaged: its checksum does not match";
}

}  // namespace

std::optional<ArgbPicture> DecodePng(std::span<const uint8_t> bytes, uint32_t colourKey, std::string& why) {
    if (std::string fault = PictureSizeFault(bytes); !fault.empty()) {
        why = std::move(fault);
        return std::nullopt;
    }
    if (PictureFormatOf(bytes) != PictureFormat::Png) {
        why = "it is not a PNG";
        return std::nullopt;
    }
    // Chunks that are not whole, or image data that could not fill the rows, are refused before
    // the library takes memory for them; so is damage it would name on stderr.
    std::string damagedChunk;
    if (!PngChunksSound(bytes, &damagedChunk)) {
        const PictureSize size = *ReadPictureSize(bytes);
        why = !damagedChunk.empty() ? DamagedChunkFault(damagedChunk)
                                    : "its chunks are cut or out of order, or its image data cannot fill the " +
                                          SizeText(size.width, size.height) + " pixels it claims";
        return std::nullopt;
    }
    Decode d{};
    d.source = Source{bytes.data(), bytes.size(), 0};
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d.refusal, Stop, OnWarning);
    if (d.png != nullptr) d.info = png_create_info_struct(d.png);
    if (d.info == nullptr) {
        png_destroy_read_struct(d.png != nullptr ? &d.png : nullptr, nullptr, nullptr);
        why = "no memory for the PNG decoder";
        return std::nullopt;
    }
    bool whole = false;
    try {
        whole = Run(d, colourKey);
    } catch (const std::bad_alloc&) {
        std::snprintf(d.refusal.message, sizeof d.refusal.message, "no memory for its pixels");
    }
    png_destroy_read_struct(&d.png, &d.info, nullptr);
    if (whole) return std::move(d.picture);
    why = std::string("the decoder refused it: ") + d.refusal.message;
    return std::nullopt;
}

}  // namespace plat
