// platform/graphics_internal.h: what the display, texture, sprite and text modules share.
// Never included by game code.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <span>
#include <vector>
#include "platform/pixel_memory.h"
#include "platform/raster.h"
#include "platform/texture.h"

namespace plat::gfx {

// One texture of the table. Pictures keep their decoded pixels so the SDL texture can be made
// again whenever the renderer loses it. Drawing in memory, a render target's pixels are its
// contents (and there is no SDL texture); drawing with SDL's renderer, it keeps only its size.
struct TextureRecord {
    TextureHandle handle = 0;     // 0: the entry is free
    SDL_Texture* sdl = nullptr;   // null while there is no renderer
    int width = 0, height = 0;
    bool renderTarget = false;
    int tag = 0;
    PixelBuffer pixels;
    // The state last given to SDL for this texture, so a draw only changes what differs.
    uint32_t appliedColour = 0xFFFFFFFFu;
    SDL_BlendMode appliedBlend = SDL_BLENDMODE_BLEND;
};

// The record of a live handle, or null for 0, a released or an unknown handle.
TextureRecord* FindTexture(TextureHandle handle);

// True while the display draws in memory (see DrawingPath in display.h).
bool DrawsInMemory();
// The 640x480 back buffer in memory (empty without a display or when SDL's renderer draws).
raster::Pixels BackBufferPixels();
// Where draws go in memory: the current render target's pixels or the back buffer.
raster::Pixels CurrentCanvas();

// The 640x480 render-target texture every frame is drawn into by SDL's renderer (null without a
// display or when drawing in memory).
SDL_Texture* BackBufferTexture();
// Binds the current render target (a texture or the back buffer) to the renderer again.
void BindCurrentRenderTarget();

// Texture table services for the display module.
void MakeTextureObjects();          // SDL textures for every record that has none
void DestroyTextureObjects();       // drops the SDL textures, keeps the records
void ClearRenderTargetTextures();   // every render target to transparent black
void ReleaseAllTextures();          // forgets every record
void ForgetCurrentRenderTarget();   // draws go to the back buffer again

// Text drawing keeps rendered lines as SDL textures; they go when the renderer does.
void DropTextCache();

// A read-only SDL stream over picture bytes for SDL_image's decoders (closed with SDL_RWclose;
// null when SDL cannot make one). A read that reaches the end counts only the whole objects read
// and fills the rest of the caller's buffer with zeros: the PNG reader ignores the count, and
// zeros are a chunk type it refuses, where a buffer left as it was may still hold the last chunk
// header read, to be read again for ever.
SDL_RWops* OpenPictureStream(std::span<const uint8_t> bytes);

}  // namespace plat::gfx
