// media/textures.h: the numbered texture slots every picture of the game lives in, the screen
// layer pictures, the eight render targets, the fixed picture set loaded at start-up, and the two
// sprite routines almost everything on screen is drawn with.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/sprite.h"
#include "platform/texture.h"

namespace game {

inline constexpr int kTextureSlotCount = 201;   // slots 0..200; slot 0 is never used
inline constexpr int kLayerTextureCount = 5;    // layer entries 0..4; 1..4 are used

// Tags the recorder logs with each draw: a slot of `Textures` is tagged with its number, the
// layer pictures and the render targets with these numbers, so a test can tell what was drawn.
inline constexpr int kLayerTextureTagBase = 300;   // layer entry k: 300 + k
inline constexpr int kAreaTargetATag = 401;
inline constexpr int kAreaTargetBTag = 402;
inline constexpr int kAreaTargetCTag = 403;
inline constexpr int kPanelTargetATag = 404;
inline constexpr int kPanelTargetBTag = 405;
inline constexpr int kPanelTargetCTag = 406;
inline constexpr int kPanelTargetDTag = 407;
inline constexpr int kPanelTargetETag = 408;

// Picture textures by slot. Storing a texture into a slot releases the one that was there.
// Pictures survive a device reset.
extern std::array<plat::TextureHandle, kTextureSlotCount> Textures;
// The current screen's layer pictures (entries 1..4), composed into the area render targets.
extern std::array<plat::TextureHandle, kLayerTextureCount> LayerTextures;

// Render targets: made by CreateDefaultPoolObjects, released by ReleaseDefaultPoolObjects, their
// contents lost on every device reset.
extern plat::TextureHandle AreaTargetA;    // 1024 x 512: back layer of the current screen
extern plat::TextureHandle AreaTargetB;    // 512 x 256: made with the others; nothing draws into it
extern plat::TextureHandle AreaTargetC;    // 1024 x 512: front layer of the current screen, save screen
extern plat::TextureHandle PanelTargetA;   // 256 x 256: menu and status panels
extern plat::TextureHandle PanelTargetB;   // 256 x 256: lists, map and roster panels, screen-mode labels
extern plat::TextureHandle PanelTargetC;   // 256 x 128: small panels (money, item popup)
extern plat::TextureHandle PanelTargetD;   // 512 x 512: configuration labels, dialogue, workshop messages
extern plat::TextureHandle PanelTargetE;   // 512 x 512: shop panels

// The render target being drawn into, and where draws went before, while a routine composes a
// picture in a render target (0 is the back buffer). They only name targets; releasing them
// forgets the names.
extern plat::TextureHandle TargetSurface;
extern plat::TextureHandle SavedBackBuffer;

// The destination blend every sprite draw uses: Normal (inverse source alpha), or Additive while
// a routine draws glows and effects. Routines that switch it on switch it back before returning.
extern plat::Blend DestBlend;

// Additive (destination blend one) or normal blending for the draws that follow.
void SetAdditiveBlend(bool on);

// Sprite batch, text font and the eight render targets, made anew after every device reset.
void CreateDefaultPoolObjects();
// Releases the text font, the render targets and the two target names, in that order.
void ReleaseDefaultPoolObjects();

// The default-pool objects and the fixed picture set (slots 6..19, 60..64, 98, 100..102, 142..144).
void LoadFixedTextures();

// Draws the whole picture of a slot with its top-left at (x, y). Nothing is drawn on the skipped
// frames of half-rate drawing, for a slot outside 0..200 or an empty slot; no error is raised.
void DrawTexture(int slot, int x, int y, uint32_t colour);
// Draws the rectangle (left, top)-(right, bottom) of a slot's picture: a point p of it lands at
// (x, y) + C + R(S p - C) with S the scale, C the rotation centre and R the rotation (radians,
// counter-clockwise on screen). Skips as DrawTexture does.
void DrawTextureEx(int slot, int left, int top, int right, int bottom, float scaleX, float scaleY, int centreX,
                   int centreY, float rotation, int x, int y, uint32_t colour);

// Stores a texture into a slot (releasing the old one) and tags it with the slot number.
void StoreTexture(int slot, plat::TextureHandle texture);

// Program-start values; handles are forgotten, not released.
void ResetTextureState();

}  // namespace game
