// platform/texture.cpp: the texture table (pictures, made of decoded pixels, and render targets),
// and choosing where draws go.
#include "platform/texture.h"

#include <SDL.h>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/graphics_internal.h"
#include "platform/internal.h"
#include "platform/picture_limits.h"

namespace plat {

namespace {

// A handle is (generation << 16) | (index + 1): a released handle never names a later texture
// that reuses its entry.
constexpr int kMaxTextures = 0xFFFF;
// 0x7FFF keeps the sign bit clear: the largest handle, (0x7FFF << 16) | 0xFFFF, is 0x7FFFFFFF. A
// live handle is therefore positive, and FindTexture can refuse anything at or below 0.
constexpr int kMaxGeneration = 0x7FFF;

// Grows at the end and never shrinks, so an index keeps its meaning. Growth can move the records,
// so a TextureRecord pointer must not be kept across a NewRecord call.
std::vector<gfx::TextureRecord> g_textures;
// Runs parallel to g_textures, one count per entry. It is kept outside the record because
// FreeRecord overwrites the whole record and the count has to outlive that.
std::vector<int> g_generations;
// Indices of released entries, the last released reused first. An index may be in here only once,
// or two live textures would share an entry.
std::vector<int> g_freeEntries;
// Held as a handle, not a pointer, so it survives growth of the table, and a target that was
// released is simply not found.
TextureHandle g_currentTarget = 0;

// Why the last picture this thread refused was refused (LastPictureFault).
thread_local std::string g_pictureFault;

// Keeps why a picture is refused; 0, the handle of no texture.
TextureHandle RefusePicture(std::string why) {
    g_pictureFault = std::move(why);
    return 0;
}

// Reuses a released entry or adds one; null when the table is full. The record comes back reset
// with only its handle set, and a caller that cannot finish it must give it back with FreeRecord.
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
    // Generations run from 1 to 0x7FFF and then start again at 1. The first texture in entry 0
    // gets (1 << 16) | 1 = 65537; after its release the next one there gets (2 << 16) | 1 =
    // 131073, so 65537 no longer matches.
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
    // Taken from the handle before the record is reset. The record must be in use: a handle of 0
    // would put index -1 on the free list.
    const int index = (record.handle & 0xFFFF) - 1;
    record = gfx::TextureRecord{};
    g_freeEntries.push_back(index);
}

// Leaves the renderer drawing into this texture, so the caller has to call BindCurrentRenderTarget
// when it is done.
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
            // Sized to exactly width x height, which CurrentCanvas checks before it hands these
            // pixels out.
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
        // Clearing moved the renderer to the new texture; without this, later draws would land in
        // it instead of the current target.
        gfx::BindCurrentRenderTarget();
    } else {
        record.sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, record.width,
                                       record.height);
        if (record.sdl == nullptr) {
            return false;
        }
        if (SDL_UpdateTexture(record.sdl, nullptr, record.pixels.data(), record.width * 4) != 0) {
            SDL_DestroyTexture(record.sdl);
            // A non-null sdl counts as an object already made, so a failed upload must not leave
            // the destroyed pointer behind.
            record.sdl = nullptr;
            return false;
        }
    }
    SDL_SetTextureBlendMode(record.sdl, SDL_BLENDMODE_BLEND);
    // These two fields mirror the state of the SDL texture and must change with it. A new SDL
    // texture has no colour modulation, which is opaque white.
    record.appliedBlend = SDL_BLENDMODE_BLEND;
    record.appliedColour = 0xFFFFFFFFu;
    return true;
}

// Callers must have checked that the pixel count is width x height, since the upload reads that
// many. The pixels stay in the record afterwards, so MakeTextureObjects can upload them again.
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

}  // namespace

namespace gfx {

TextureRecord* FindTexture(TextureHandle handle) {
    if (handle <= 0) {
        return nullptr;
    }
    const size_t index = static_cast<size_t>(handle & 0xFFFF) - 1;   // 0 wraps to a huge index
    if (index >= g_textures.size()) {
        return nullptr;
    }
    TextureRecord& record = g_textures[index];
    // The whole handle is compared, so an older generation of the same entry fails, and so does a
    // free entry, whose handle is 0.
    return record.handle == handle ? &record : nullptr;
}

// Gives the back buffer when no target is chosen, when the chosen one was released, or when its
// pixels are gone, as they are after DestroyTextureObjects.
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
    // A target that was released or has no SDL texture at the moment falls back to the back
    // buffer, while g_currentTarget itself is left as it is.
    SDL_SetRenderTarget(renderer, target != nullptr && target->sdl != nullptr ? target->sdl : BackBufferTexture());
}

void ForgetCurrentRenderTarget() {
    g_currentTarget = 0;
    BindCurrentRenderTarget();
}

// The counterpart of DestroyTextureObjects: handles stay the same, pictures are uploaded from
// their kept pixels and render targets come back transparent. A record that fails keeps its handle
// without an object, and the rest are still tried.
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
            // Only render targets give up their pixels; a picture's are the source it is made
            // again from.
            record.pixels = PixelBuffer();
        }
        if (record.sdl != nullptr) {
            SDL_DestroyTexture(record.sdl);
            record.sdl = nullptr;
        }
    }
}

// Covers both ways of drawing: the SDL texture where there is one, and the pixels kept when
// drawing in memory. The clearing moves the renderer's target, hence the binding at the end.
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
        // Skipping free entries keeps their indices from going onto the free list a second time.
        // The table and its generations stay, so handles given out earlier remain unknown
        // afterwards.
        if (record.handle != 0) {
            FreeRecord(record);
        }
    }
    BindCurrentRenderTarget();
}

}  // namespace gfx

TextureHandle CreateTextureFromArgb(ArgbPicture picture) {
    // The product is taken in 64 bits because a size such as 65536 x 65536 overflows an int.
    if (picture.width <= 0 || picture.height <= 0 ||
        static_cast<int64_t>(picture.width) * picture.height != static_cast<int64_t>(picture.pixels.size())) {
        return 0;
    }
    return AddPicture(picture.width, picture.height, std::move(picture.pixels));
}

TextureHandle CreateTextureFromImage(std::span<const uint8_t> bytes, uint32_t colourKey) {
    std::string why;
    std::optional<ArgbPicture> picture = DecodePicture(bytes, colourKey, why);
    if (!picture) return RefusePicture(std::move(why));
    // Read before the picture is moved from, because the failure message needs the size.
    const int width = picture->width, height = picture->height;
    const TextureHandle texture = CreateTextureFromArgb(std::move(*picture));
    return texture != 0 ? texture : RefusePicture("no texture of " + SizeText(width, height) + " could be made");
}

const std::string& LastPictureFault() { return g_pictureFault; }

TextureHandle DuplicatePicture(TextureHandle picture) {
    const gfx::TextureRecord* record = gfx::FindTexture(picture);
    if (record == nullptr || record->renderTarget || record->pixels.empty()) {
        return 0;
    }
    // The pixels are copied into the argument before AddPicture runs, so it does not matter that
    // NewRecord may move this record by growing the table.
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
    // Without a renderer this succeeds with no object behind the handle; MakeTextureObjects makes
    // it later.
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
    // The record is already free here, so forgetting the target binds the back buffer instead of a
    // destroyed texture.
    if (texture == g_currentTarget) {
        gfx::ForgetCurrentRenderTarget();
    }
}

bool TextureExists(TextureHandle texture) { return gfx::FindTexture(texture) != nullptr; }

// For an unknown handle width and height are left untouched.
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

// A refused handle leaves the earlier target in place. The choice is remembered even without a
// renderer, and takes effect at the next binding.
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
    // The casts keep the low byte of each shift: 0x80FF0000 gives red 255, green 0, blue 0 and
    // alpha 128.
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                           static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24));
    if (width <= 0 || height <= 0) {
        SDL_RenderClear(renderer);
        return;
    }
    const SDL_Rect rect{x, y, width, height};
    // With blending, a transparent colour would leave the old pixels standing.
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
        // Stays -1 when there is no scratch texture, so the result ends up empty rather than full
        // of zeros.
        rc = -1;
        if (scratch != nullptr) {
            ClearTargetTexture(renderer, scratch);
            // Blending or a leftover tint would change the values: 0x80FF0000 blended over the
            // cleared scratch would read back with its red halved, as about 0x80800000.
            SDL_SetTextureBlendMode(record->sdl, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(record->sdl, 255, 255, 255);
            SDL_SetTextureAlphaMod(record->sdl, 255);
            SDL_RenderCopy(renderer, record->sdl, nullptr, nullptr);
            rc = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), record->width * 4);
            SDL_SetTextureBlendMode(record->sdl, SDL_BLENDMODE_BLEND);
            // The copy changed the texture's blend mode and colour, so the mirrored fields are set
            // to match what it has now.
            record->appliedBlend = SDL_BLENDMODE_BLEND;
            record->appliedColour = 0xFFFFFFFFu;
            SDL_DestroyTexture(scratch);
        }
    }
    // Both branches above left the renderer on another target, so the current one is bound again
    // before returning, whether the read worked or not.
    gfx::BindCurrentRenderTarget();
    if (rc != 0) {
        pixels.clear();
    }
    return pixels;
}

}  // namespace plat
