// platform/tga_picture.cpp: TGA through SDL_image, read from a stream that notes a read past the
// end of the bytes.
#include "platform/tga_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "platform/graphics_internal.h"
#include "platform/picture_limits.h"

namespace plat {

namespace {

// The bytes an OpenPictureStream reads and where it is in them; whether a read has asked for more
// than was left.
struct PictureStream {
    std::span<const uint8_t> bytes;
    size_t at = 0;
    bool readPastEnd = false;
};

PictureStream& StreamOf(SDL_RWops* rw) { return *static_cast<PictureStream*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL PictureStreamSize(SDL_RWops* rw) { return static_cast<Sint64>(StreamOf(rw).bytes.size()); }

Sint64 SDLCALL PictureStreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    PictureStream& s = StreamOf(rw);
    const Sint64 size = static_cast<Sint64>(s.bytes.size());
    Sint64 base = 0;
    switch (whence) {
        case RW_SEEK_SET: base = 0; break;
        case RW_SEEK_CUR: base = static_cast<Sint64>(s.at); break;
        case RW_SEEK_END: base = size; break;
        default: return SDL_SetError("Unknown value for 'whence'");
    }
    // Kept inside the bytes, as SDL's own memory streams do.
    const Sint64 to = offset < -base ? 0 : offset > size - base ? size : base + offset;
    s.at = static_cast<size_t>(to);
    return to;
}

size_t SDLCALL PictureStreamRead(SDL_RWops* rw, void* ptr, size_t size, size_t maxnum) {
    PictureStream& s = StreamOf(rw);
    if (size == 0 || maxnum == 0) return 0;
    const size_t wanted = size * maxnum;
    if (wanted / size != maxnum) return 0;   // no buffer is that large
    const size_t copied = std::min(wanted, s.bytes.size() - s.at);
    auto* out = static_cast<uint8_t*>(ptr);
    std::memcpy(out, s.bytes.data() + s.at, copied);
    std::memset(out + copied, 0, wanted - copied);
    s.at += copied;
    // A read at the end, or one that cuts an element, has gone past the end: a reader that does
    // not look at what it got would take the zeros for the picture's data. A byte reader that
    // asks for up to so many bytes and takes those it gets does not.
    if (copied == 0 || copied % size != 0) s.readPastEnd = true;
    return copied / size;
}

size_t SDLCALL PictureStreamWrite(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("A picture stream is read-only");
    return 0;
}

int SDLCALL PictureStreamClose(SDL_RWops* rw) {
    delete &StreamOf(rw);
    SDL_FreeRW(rw);
    return 0;
}

// The pixels of a decoded picture as ARGB, row by row, with the colour key made transparent.
// The 32-bit layouts (RGBA bytes, ARGB words) are converted in one pass over the rows; any other
// layout goes through SDL's conversion first. Empty when the pixels cannot be had.
PixelBuffer ArgbPixelsOf(SDL_Surface* surface, uint32_t colourKey) {
    const Uint32 format = surface->format->format;
    const bool rgbaBytes = format == SDL_PIXELFORMAT_ABGR8888;   // R, G, B, A in memory order
    const bool argbWords = format == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* source = surface;
    if (!rgbaBytes && !argbWords) {
        source = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (source == nullptr) {
            return {};
        }
    }
    const size_t width = static_cast<size_t>(source->w);
    const size_t height = static_cast<size_t>(source->h);
    PixelBuffer pixels(width * height);
    SDL_LockSurface(source);
    for (size_t row = 0; row < height; ++row) {
        const auto* line = static_cast<const uint8_t*>(source->pixels) + static_cast<ptrdiff_t>(row) * source->pitch;
        uint32_t* out = &pixels[row * width];
        if (rgbaBytes) {
            for (size_t x = 0; x < width; ++x) {
                uint32_t v = 0;
                std::memcpy(&v, line + x * 4, 4);   // the packed word 0xAABBGGRR
                const uint32_t argb = (v & 0xFF00FF00u) | ((v & 0x000000FFu) << 16) | ((v & 0x00FF0000u) >> 16);
                out[x] = argb == colourKey ? 0u : argb;
            }
        } else {
            std::memcpy(out, line, width * 4);
            for (size_t x = 0; x < width; ++x) {
                if (out[x] == colourKey) out[x] = 0u;
            }
        }
    }
    SDL_UnlockSurface(source);
    if (source != surface) {
        SDL_FreeSurface(source);
    }
    return pixels;
}

}  // namespace

namespace gfx {

SDL_RWops* OpenPictureStream(std::span<const uint8_t> bytes) {
    auto stream = std::make_unique<PictureStream>(PictureStream{bytes, 0});
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        return nullptr;
    }
    rw->size = PictureStreamSize;
    rw->seek = PictureStreamSeek;
    rw->read = PictureStreamRead;
    rw->write = PictureStreamWrite;
    rw->close = PictureStreamClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = stream.release();
    return rw;
}

}  // namespace gfx

std::optional<ArgbPicture> DecodeTga(std::span<const uint8_t> bytes, uint32_t colourKey, std::string& why) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        why = bytes.empty() ? "the file is empty" : "the file is too large";
        return std::nullopt;
    }
    if (std::string fault = PictureSizeFault(bytes); !fault.empty()) {
        why = std::move(fault);
        return std::nullopt;
    }
    // A file whose bytes cannot hold its pixels is refused before the reader reads past its end,
    // or fills with made-up pixels the memory it takes for rows its data cannot fill.
    const PictureSize size = *ReadPictureSize(bytes);
    const std::string claimed = SizeText(size.width, size.height);
    if (TgaCannotFill(bytes)) {
        why = "its " + std::to_string(bytes.size()) + " bytes cannot hold the " + claimed + " pixels it claims";
        return std::nullopt;
    }
    SDL_RWops* rw = gfx::OpenPictureStream(bytes);
    if (rw == nullptr) {
        why = std::string("no stream to read it: ") + SDL_GetError();
        return std::nullopt;
    }
    const PictureStream& stream = StreamOf(rw);
    SDL_Surface* surface = IMG_LoadTGA_RW(rw);
    if (surface == nullptr) {
        why = std::string("the decoder refused it: ") + IMG_GetError();
    } else if (stream.readPastEnd) {
        why = "its data ends before the " + claimed + " pixels it claims";
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    SDL_RWclose(rw);
    if (surface == nullptr) return std::nullopt;
    ArgbPicture picture;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.pixels = ArgbPixelsOf(surface, colourKey);
    SDL_FreeSurface(surface);
    if (picture.pixels.empty()) {
        why = "no texture of " + SizeText(picture.width, picture.height) + " could be made";
        return std::nullopt;
    }
    return picture;
}

}  // namespace plat
