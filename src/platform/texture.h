// platform/texture.h: textures made from picture bytes, render-target textures, and choosing
// which of them (or the back buffer) receives the draws.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/picture_decode.h"

namespace plat {

// A texture is addressed by a handle; 0 is "no texture".
using TextureHandle = int;

// Colour key of the game's pictures: every opaque pixel of this colour becomes fully transparent.
inline constexpr uint32_t kPictureColourKey = 0xFF010010u;

// A texture of the picture's own size of PNG, TGA or JPEG bytes decoded by DecodePicture
// (platform/picture_decode.h): pixels equal to colourKey (alpha included) become 0x00000000.
// Returns 0 when the bytes are not a picture, or not one whole. The decoded pixels are kept, so
// the texture is made again after a device reset.
TextureHandle CreateTextureFromImage(std::span<const uint8_t> bytes, uint32_t colourKey);
// Why the last CreateTextureFromImage of this thread that gave 0 did, for a message ("its 99
// bytes cannot hold the 4096 x 4096 pixels it claims"). A success leaves it as it was.
const std::string& LastPictureFault();
// A picture texture of decoded pixels (they are moved into it). 0 on failure.
TextureHandle CreateTextureFromArgb(ArgbPicture picture);
// A second picture texture with the same pixels (a texture of its own: releasing one leaves the
// other). 0 for a render target or an unknown handle.
TextureHandle DuplicatePicture(TextureHandle picture);
// Creates a texture from ARGB pixels (row by row). Returns 0 on failure.
TextureHandle CreateTextureFromPixels(int width, int height, std::span<const uint32_t> argb);
// A render-target texture of the given size, cleared to transparent black. Its contents are lost
// on a device reset. Returns 0 on failure.
TextureHandle CreateRenderTarget(int width, int height);
// Tests: while set, every render-target creation fails as a device out of memory would.
void FailRenderTargets(bool fail);
bool RenderTargetsFail();
void ReleaseTexture(TextureHandle texture);   // 0 or an unknown handle is ignored
bool TextureExists(TextureHandle texture);
bool GetTextureSize(TextureHandle texture, int& width, int& height);

// A number the game attaches to a texture (its slot); the call recorder logs it with each draw.
void SetTextureTag(TextureHandle texture, int tag);
int GetTextureTag(TextureHandle texture);

// Where draws go: a render-target texture, or 0 for the back buffer. False when the handle is
// not a render target.
bool SetRenderTarget(TextureHandle target);
TextureHandle GetRenderTarget();
// Fills a rectangle of the current render target with a colour, replacing what was there.
// A width or height of 0 or less means the whole target.
void ClearRenderTarget(int x, int y, int width, int height, uint32_t argb);

// Pixels of a texture, ARGB row by row (tests). Empty when it cannot be read.
std::vector<uint32_t> ReadTexturePixels(TextureHandle texture);

}  // namespace plat
