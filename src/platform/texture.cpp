// platform/texture.cpp: the texture table (pictures and render targets), decoding pictures, and
// choosing where draws go.
#include "platform/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics_internal.h"
#include "platform/internal.h"
#include "platform/jpeg_picture.h"
#include "platform/picture_limits.h"
#include "platform/png_picture.h"

namespace plat {

namespace {

// A handle is (generation << 16) | (index + 1): a released handle never names a later texture
// that reuses its entry.
constexpr int kMaxTextures = 0xFFFF;
constexpr int kMaxGeneration = 0x7FFF;

std::vector<gfx::TextureRecord> g_textures;
std::vector<int> g_generations;
std::vector<int> g_freeEntries;
TextureHandle g_currentTarget = 0;

// Why the last picture this thread refused was refused (LastPictureFault).
thread_local std::string g_pictureFault;

// Keeps why a picture is refused; 0, the handle of no texture.
TextureHandle RefusePicture(std::string why) {
    g_pictureFault = std::move(why);
    return 0;
}

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

gfx::TextureRecord* NewRecord() {
    int index = 0;
    if (!g_freeEntries.empty()) {
        index = g_freeEntries.back();
        g_freeEntries.pop_back();
    } else {
        if (static_cast<int>(g_textures.size()) >= kMaxTextures) {
            return nullptr;
        }
        index = static_cast<int>(g_textures.size());
        g_textures.emplace_back();
        g_generations.push_back(0);
    }
    const int generation = g_generations[static_cast<size_t>(index)] % kMaxGeneration + 1;
    g_generations[static_cast<size_t>(index)] = generation;
    gfx::TextureRecord& record = g_textures[static_cast<size_t>(index)];
    record = gfx::TextureRecord{};
    record.handle = (generation << 16) | (index + 1);
    return &record;
}

void FreeRecord(gfx::TextureRecord& record) {
    if (record.sdl != nullptr) {
        SDL_DestroyTexture(record.sdl);
    }
    const int index = (record.handle & 0xFFFF) - 1;
    record = gfx::TextureRecord{};
    g_freeEntries.push_back(index);
}

void ClearTargetTexture(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
}

// Makes what the display draws a record with: drawing in memory, a render target's pixels (a
// picture needs nothing more than its kept pixels); otherwise the SDL texture. True also when
// there is no renderer yet: it is made when the display is.
bool MakeObject(gfx::TextureRecord& record) {
    SDL_Renderer* renderer = internal::Renderer();
    if (renderer == nullptr || record.sdl != nullptr) {
        return true;
    }
    if (gfx::DrawsInMemory()) {
        if (record.renderTarget) {
            record.pixels.assign(static_cast<size_t>(record.width) * static_cast<size_t>(record.height), 0u);
        }
        return true;
    }
    if (record.renderTarget) {
        record.sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, record.width,
                                       record.height);
        if (record.sdl == nullptr) {
            return false;
        }
        ClearTargetTexture(renderer, record.sdl);
        gfx::BindCurrentRenderTarget();
    } else {
        record.sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, record.width,
                                       record.height);
        if (record.sdl == nullptr) {
            return false;
        }
        if (SDL_UpdateTexture(record.sdl, nullptr, record.pixels.data(), record.width * 4) != 0) {
            SDL_DestroyTexture(record.sdl);
            record.sdl = nullptr;
            return false;
        }
    }
    SDL_SetTextureBlendMode(record.sdl, SDL_BLENDMODE_BLEND);
    record.appliedBlend = SDL_BLENDMODE_BLEND;
    record.appliedColour = 0xFFFFFFFFu;
    return true;
}

TextureHandle AddPicture(int width, int height, PixelBuffer pixels) {
    gfx::TextureRecord* record = NewRecord();
    if (record == nullptr) {
        return 0;
    }
    record->width = width;
    record->height = height;
    record->pixels = std::move(pixels);
    if (!MakeObject(*record)) {
        SDL_Log("Texture %dx%d could not be made: %s", width, height, SDL_GetError());
        FreeRecord(*record);
        return 0;
    }
    return record->handle;
}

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
    // asks for up to so many bytes and takes those it gets (the JPEG reader's buffer) does not.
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

// Why a PNG with a damaged chunk (its checksum wrong) is refused: the chunk named by its type,
// when that is four letters (the type may be the damaged part). Such a file never reaches the PNG
// library, which would name the damage on stderr, in its own words and no file's name.
std::string DamagedChunkFault(const std::string& type) {
    const bool letters =
        std::all_of(type.begin(), type.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    return (letters ? "its " + type + " chunk" : std::string("a chunk")) + " is damaged: its checksum does not match";
}

// A PNG is known by its signature (as JPEG is).
bool IsPng(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return bytes.size() >= 8 && std::equal(kSignature, kSignature + 8, bytes.begin());
}

// A PNG whose chunks are not whole, or whose data could not fill its rows, is refused before the
// PNG library sees it; any other goes to DecodePng, which keeps what the library reports as the
// reason. Nothing, the reason kept (g_pictureFault), for a picture refused.
std::optional<ArgbPicture> DecodePngPicture(std::span<const uint8_t> bytes, uint32_t colourKey) {
    if (std::string fault = PictureSizeFault(bytes); !fault.empty()) {
        RefusePicture(std::move(fault));
        return std::nullopt;
    }
    std::string damagedChunk;
    if (!PngChunksSound(bytes, &damagedChunk)) {
        const PictureSize size = *ReadPictureSize(bytes);
        RefusePicture(!damagedChunk.empty() ? DamagedChunkFault(damagedChunk)
                                            : "its chunks are cut or out of order, or its image data cannot fill the " +
                                                  SizeText(size.width, size.height) + " pixels it claims");
        return std::nullopt;
    }
    std::string why;
    std::optional<ArgbPicture> picture = DecodePng(bytes, colourKey, why);
    if (!picture) RefusePicture(std::move(why));
    return picture;
}

// TGA has no signature: bytes that are neither a PNG nor a JPEG are given to the TGA reader,
// which checks the header and refuses what is not a TGA picture. A TGA whose bytes cannot hold its
// pixels is refused before: the reader would read past the end, or fill with made-up pixels the
// memory it takes for rows its data cannot fill. What the reader returns after reading past the
// end is refused too: its missing data would be made up. Null, the reason kept (g_pictureFault),
// for a picture refused.
SDL_Surface* DecodePicture(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        RefusePicture(bytes.empty() ? "the file is empty" : "the file is too large");
        return nullptr;
    }
    if (!PictureSizeAcceptable(bytes)) {
        RefusePicture(PictureSizeFault(bytes));
        return nullptr;
    }
    const std::optional<PictureSize> size = ReadPictureSize(bytes);
    const std::string claimed = SizeText(size->width, size->height);
    if (TgaCannotFill(bytes)) {
        RefusePicture("its " + std::to_string(bytes.size()) + " bytes cannot hold the " + claimed + " pixels it claims");
        return nullptr;
    }
    SDL_RWops* rw = gfx::OpenPictureStream(bytes);
    if (rw == nullptr) {
        RefusePicture(std::string("no stream to read it: ") + SDL_GetError());
        return nullptr;
    }
    PictureStream& stream = StreamOf(rw);
    std::string refused;
    SDL_Surface* surface = IMG_LoadTGA_RW(rw);
    if (surface == nullptr) {
        refused = std::string("the decoder refused it: ") + IMG_GetError();
    } else if (stream.readPastEnd) {
        refused = "its data ends before the " + claimed + " pixels it claims";
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    SDL_RWclose(rw);
    if (surface == nullptr) RefusePicture(std::move(refused));
    return surface;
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

TextureRecord* FindTexture(TextureHandle handle) {
    if (handle <= 0) {
        return nullptr;
    }
    const size_t index = static_cast<size_t>(handle & 0xFFFF) - 1;   // 0 wraps to a huge index
    if (index >= g_textures.size()) {
        return nullptr;
    }
    TextureRecord& record = g_textures[index];
    return record.handle == handle ? &record : nullptr;
}

raster::Pixels CurrentCanvas() {
    TextureRecord* target = FindTexture(g_currentTarget);
    if (target != nullptr && target->renderTarget &&
        target->pixels.size() == static_cast<size_t>(target->width) * static_cast<size_t>(target->height)) {
        return raster::Pixels{target->pixels.data(), target->width, target->height};
    }
    return BackBufferPixels();
}

void BindCurrentRenderTarget() {
    SDL_Renderer* renderer = internal::Renderer();
    if (renderer == nullptr || DrawsInMemory()) {
        return;   // in memory, the renderer only ever shows finished frames
    }
    const TextureRecord* target = FindTexture(g_currentTarget);
    SDL_SetRenderTarget(renderer, target != nullptr && target->sdl != nullptr ? target->sdl : BackBufferTexture());
}

void ForgetCurrentRenderTarget() {
    g_currentTarget = 0;
    BindCurrentRenderTarget();
}

void MakeTextureObjects() {
    for (TextureRecord& record : g_textures) {
        if (record.handle != 0 && !MakeObject(record)) {
            SDL_Log("Texture %dx%d could not be made again: %s", record.width, record.height, SDL_GetError());
        }
    }
}

void DestroyTextureObjects() {
    for (TextureRecord& record : g_textures) {
        if (record.renderTarget) {
            record.pixels = PixelBuffer();
        }
        if (record.sdl != nullptr) {
            SDL_DestroyTexture(record.sdl);
            record.sdl = nullptr;
        }
    }
}

void ClearRenderTargetTextures() {
    SDL_Renderer* renderer = internal::Renderer();
    if (renderer == nullptr) {
        return;
    }
    for (TextureRecord& record : g_textures) {
        if (record.renderTarget && record.sdl != nullptr) {
            ClearTargetTexture(renderer, record.sdl);
        }
        if (record.renderTarget) {
            std::fill(record.pixels.begin(), record.pixels.end(), 0u);
        }
    }
    BindCurrentRenderTarget();
}

void ReleaseAllTextures() {
    g_currentTarget = 0;
    for (TextureRecord& record : g_textures) {
        if (record.handle != 0) {
            FreeRecord(record);
        }
    }
    BindCurrentRenderTarget();
}

}  // namespace gfx

std::optional<ArgbPicture> DecodePictureOffThread(std::span<const uint8_t> bytes, uint32_t colourKey) {
    return DecodeCommonPng(bytes, colourKey);
}

TextureHandle CreateTextureFromArgb(ArgbPicture picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        static_cast<int64_t>(picture.width) * picture.height != static_cast<int64_t>(picture.pixels.size())) {
        return 0;
    }
    return AddPicture(picture.width, picture.height, std::move(picture.pixels));
}

TextureHandle CreateTextureFromImage(std::span<const uint8_t> bytes, uint32_t colourKey) {
    bool damaged = false;
    if (std::optional<ArgbPicture> common = DecodeCommonPng(bytes, colourKey, &damaged)) {
        const int width = common->width, height = common->height;
        const TextureHandle texture = CreateTextureFromArgb(std::move(*common));
        return texture != 0 ? texture : RefusePicture("no texture of " + SizeText(width, height) + " could be made");
    }
    if (damaged) {
        const std::optional<PictureSize> size = ReadPictureSize(bytes);
        return RefusePicture("its image data ends before the " + SizeText(size->width, size->height) +
                             " pixels it claims");
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {   // a JPEG's signature
        std::string why;
        std::optional<ArgbPicture> jpeg = DecodeJpeg(bytes, colourKey, why);
        if (!jpeg) return RefusePicture(std::move(why));
        const int width = jpeg->width, height = jpeg->height;
        const TextureHandle texture = CreateTextureFromArgb(std::move(*jpeg));
        return texture != 0 ? texture : RefusePicture("no texture of " + SizeText(width, height) + " could be made");
    }
    if (IsPng(bytes)) {
        std::optional<ArgbPicture> png = DecodePngPicture(bytes, colourKey);
        if (!png) return 0;
        const int width = png->width, height = png->height;
        const TextureHandle texture = CreateTextureFromArgb(std::move(*png));
        return texture != 0 ? texture : RefusePicture("no texture of " + SizeText(width, height) + " could be made");
    }
    SDL_Surface* decoded = DecodePicture(bytes);
    if (decoded == nullptr) {
        return 0;
    }
    const int width = decoded->w, height = decoded->h;
    PixelBuffer pixels;
    if (width > 0 && height > 0) {
        pixels = ArgbPixelsOf(decoded, colourKey);
    }
    SDL_FreeSurface(decoded);
    const TextureHandle texture = pixels.empty() ? 0 : AddPicture(width, height, std::move(pixels));
    return texture != 0 ? texture : RefusePicture("no texture of " + SizeText(width, height) + " could be made");
}

const std::string& LastPictureFault() { return g_pictureFault; }

TextureHandle DuplicatePicture(TextureHandle picture) {
    const gfx::TextureRecord* record = gfx::FindTexture(picture);
    if (record == nullptr || record->renderTarget || record->pixels.empty()) {
        return 0;
    }
    return AddPicture(record->width, record->height, record->pixels);
}

TextureHandle CreateTextureFromPixels(int width, int height, std::span<const uint32_t> argb) {
    if (width <= 0 || height <= 0 || static_cast<int64_t>(width) * height != static_cast<int64_t>(argb.size())) {
        return 0;
    }
    return AddPicture(width, height, PixelBuffer(argb.begin(), argb.end()));
}

TextureHandle CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0 || RenderTargetsFail()) {
        return 0;
    }
    gfx::TextureRecord* record = NewRecord();
    if (record == nullptr) {
        return 0;
    }
    record->width = width;
    record->height = height;
    record->renderTarget = true;
    if (!MakeObject(*record)) {
        SDL_Log("Render target %dx%d could not be made: %s", width, height, SDL_GetError());
        FreeRecord(*record);
        return 0;
    }
    return record->handle;
}

void ReleaseTexture(TextureHandle texture) {
    gfx::TextureRecord* record = gfx::FindTexture(texture);
    if (record == nullptr) {
        return;
    }
    FreeRecord(*record);
    if (texture == g_currentTarget) {
        gfx::ForgetCurrentRenderTarget();
    }
}

bool TextureExists(TextureHandle texture) { return gfx::FindTexture(texture) != nullptr; }

bool GetTextureSize(TextureHandle texture, int& width, int& height) {
    const gfx::TextureRecord* record = gfx::FindTexture(texture);
    if (record == nullptr) {
        return false;
    }
    width = record->width;
    height = record->height;
    return true;
}

void SetTextureTag(TextureHandle texture, int tag) {
    if (gfx::TextureRecord* record = gfx::FindTexture(texture)) {
        record->tag = tag;
    }
}

int GetTextureTag(TextureHandle texture) {
    const gfx::TextureRecord* record = gfx::FindTexture(texture);
    return record != nullptr ? record->tag : 0;
}

bool SetRenderTarget(TextureHandle target) {
    if (target != 0) {
        const gfx::TextureRecord* record = gfx::FindTexture(target);
        if (record == nullptr || !record->renderTarget) {
            return false;
        }
    }
    g_currentTarget = target;
    gfx::BindCurrentRenderTarget();
    return true;
}

TextureHandle GetRenderTarget() { return g_currentTarget; }

void ClearRenderTarget(int x, int y, int width, int height, uint32_t argb) {
    SDL_Renderer* renderer = internal::Renderer();
    if (renderer == nullptr) {
        return;
    }
    if (gfx::DrawsInMemory()) {
        const raster::Pixels canvas = gfx::CurrentCanvas();
        if (width <= 0 || height <= 0) {
            raster::Fill(canvas, 0, 0, canvas.width, canvas.height, argb);
        } else {
            raster::Fill(canvas, x, y, width, height, argb);
        }
        return;
    }
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                           static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24));
    if (width <= 0 || height <= 0) {
        SDL_RenderClear(renderer);
        return;
    }
    const SDL_Rect rect{x, y, width, height};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);   // replace, not blend
    SDL_RenderFillRect(renderer, &rect);
}

std::vector<uint32_t> ReadTexturePixels(TextureHandle texture) {
    std::vector<uint32_t> pixels;
    gfx::TextureRecord* record = gfx::FindTexture(texture);
    SDL_Renderer* renderer = internal::Renderer();
    if (record == nullptr) {
        return pixels;
    }
    if (record->sdl == nullptr || renderer == nullptr) {
        // Pictures keep their pixels; drawing in memory, so do render targets (none without a display).
        if (!(record->renderTarget && renderer == nullptr)) pixels.assign(record->pixels.begin(), record->pixels.end());
        return pixels;
    }
    pixels.resize(static_cast<size_t>(record->width) * static_cast<size_t>(record->height));
    int rc = 0;
    if (record->renderTarget) {
        SDL_SetRenderTarget(renderer, record->sdl);
        rc = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), record->width * 4);
    } else {
        // A picture texture cannot be read directly: copy it unchanged into a scratch target.
        SDL_Texture* scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                 record->width, record->height);
        rc = -1;
        if (scratch != nullptr) {
            ClearTargetTexture(renderer, scratch);
            SDL_SetTextureBlendMode(record->sdl, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(record->sdl, 255, 255, 255);
            SDL_SetTextureAlphaMod(record->sdl, 255);
            SDL_RenderCopy(renderer, record->sdl, nullptr, nullptr);
            rc = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), record->width * 4);
            SDL_SetTextureBlendMode(record->sdl, SDL_BLENDMODE_BLEND);
            record->appliedBlend = SDL_BLENDMODE_BLEND;
            record->appliedColour = 0xFFFFFFFFu;
            SDL_DestroyTexture(scratch);
        }
    }
    gfx::BindCurrentRenderTarget();
    if (rc != 0) {
        pixels.clear();
    }
    return pixels;
}

}  // namespace plat
