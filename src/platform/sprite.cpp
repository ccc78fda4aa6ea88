// platform/sprite.cpp: the sprite draw. A point p of the source rectangle lands at
// T + C + R(S*p - C), R turning counter-clockwise on screen by the draw's rotation. Drawing in memory, the raster module draws it; with SDL's renderer, SDL
// draws it either as a textured copy (rotated about a point, flipped) or as two textured triangles
// through the four transformed corners.
#include "platform/sprite.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/graphics_internal.h"
#include "platform/internal.h"
#include "platform/recorder.h"

namespace plat {

namespace {

SpritePath g_spritePath = SpritePath::Auto;

// The draw after the source rectangle was clipped to the texture.
struct Placement {
    SDL_Rect src;             // texels actually drawn
    double scaleX, scaleY;
    double centreX, centreY;  // rotation centre, in scaled coordinates of the clipped rectangle
    double x, y;              // translation of the clipped rectangle
    double rotation;          // clockwise on screen, the sense the raster module and SDL turn by
};

// Angles within a hair of a quarter turn are made exact quarter turns (a float can hold pi/2 only
// approximately, and SDL turns exact quarter turns without resampling). A half turn becomes
// mirroring both ways: R(180)(S*p - C) = -S*p + C, so the draw is the mirrored sprite at T + 2C.
void NormaliseQuarterTurns(Placement& at) {
    const double degrees = at.rotation * (180.0 / M_PI);
    const double quarters = std::nearbyint(degrees / 90.0);
    if (!(std::fabs(degrees - quarters * 90.0) <= 1e-3)) {
        return;   // not a quarter turn (or not a number at all)
    }
    const long turn = (static_cast<long>(quarters) % 4 + 4) % 4;
    if (turn == 2) {
        at.x += 2.0 * at.centreX;
        at.y += 2.0 * at.centreY;
        at.scaleX = -at.scaleX;
        at.scaleY = -at.scaleY;
        at.centreX = 0.0;
        at.centreY = 0.0;
    }
    at.rotation = (turn == 1 || turn == 3) ? static_cast<double>(turn) * (M_PI / 2.0) : 0.0;
}

void ApplyTextureState(gfx::TextureRecord& texture, uint32_t colour, Blend blend) {
    if (texture.appliedColour != colour) {
        if (((texture.appliedColour ^ colour) & 0x00FFFFFFu) != 0) {
            SDL_SetTextureColorMod(texture.sdl, static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                                   static_cast<Uint8>(colour));
        }
        if (((texture.appliedColour ^ colour) & 0xFF000000u) != 0) {
            SDL_SetTextureAlphaMod(texture.sdl, static_cast<Uint8>(colour >> 24));
        }
        texture.appliedColour = colour;
    }
    // Additive: source * source alpha + destination, which is exactly SDL's additive mode.
    const SDL_BlendMode mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture.appliedBlend != mode) {
        SDL_SetTextureBlendMode(texture.sdl, mode);
        texture.appliedBlend = mode;
    }
}

// The textured copy: flipping the destination rectangle where a scale is negative and rotating it
// about C - O (O the corner the flip moves the rectangle by) is the same mapping as the transform.
bool DrawAsCopy(SDL_Renderer* renderer, gfx::TextureRecord& texture, const Placement& at) {
    const double width = at.scaleX * at.src.w, height = at.scaleY * at.src.h;
    const double offsetX = std::min(0.0, width), offsetY = std::min(0.0, height);
    const SDL_FRect dst{static_cast<float>(at.x + offsetX), static_cast<float>(at.y + offsetY),
                        static_cast<float>(std::fabs(width)), static_cast<float>(std::fabs(height))};
    const int flip = (at.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (at.scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
    if (at.rotation == 0.0) {
        // Unturned: the pixels covered are those whose centres lie inside the rectangle. SDL cuts
        // a fractional rectangle off at the integer below, so it is given the covered pixels.
        const float left = std::ceil(dst.x - 0.5f), top = std::ceil(dst.y - 0.5f);
        const SDL_FRect covered{left, top, std::ceil(dst.x + dst.w - 0.5f) - left,
                                std::ceil(dst.y + dst.h - 0.5f) - top};
        if (flip == 0) {
            return SDL_RenderCopyF(renderer, texture.sdl, &at.src, &covered) == 0;
        }
        return SDL_RenderCopyExF(renderer, texture.sdl, &at.src, &covered, 0.0, nullptr,
                                 static_cast<SDL_RendererFlip>(flip)) == 0;
    }
    const SDL_FPoint centre{static_cast<float>(at.centreX - offsetX), static_cast<float>(at.centreY - offsetY)};
    const double degrees = at.rotation * (180.0 / M_PI);
    const double quarters = std::nearbyint(degrees / 90.0);
    const double angle = std::fabs(degrees - quarters * 90.0) < 1e-9 ? quarters * 90.0 : degrees;
    return SDL_RenderCopyExF(renderer, texture.sdl, &at.src, &dst, angle, &centre,
                             static_cast<SDL_RendererFlip>(flip)) == 0;
}

// Two triangles through the four corners, each placed by the transform itself.
bool DrawAsGeometry(SDL_Renderer* renderer, gfx::TextureRecord& texture, const Placement& at, uint32_t colour) {
    const double cosR = std::cos(at.rotation), sinR = std::sin(at.rotation);
    const SDL_Color tint{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                         static_cast<Uint8>(colour), static_cast<Uint8>(colour >> 24)};
    const double u0 = static_cast<double>(at.src.x) / texture.width;
    const double v0 = static_cast<double>(at.src.y) / texture.height;
    const double u1 = static_cast<double>(at.src.x + at.src.w) / texture.width;
    const double v1 = static_cast<double>(at.src.y + at.src.h) / texture.height;
    const double corners[4][4] = {
        {0.0, 0.0, u0, v0}, {1.0, 0.0, u1, v0}, {1.0, 1.0, u1, v1}, {0.0, 1.0, u0, v1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const double sx = at.scaleX * at.src.w * corners[i][0] - at.centreX;
        const double sy = at.scaleY * at.src.h * corners[i][1] - at.centreY;
        vertices[i].position.x = static_cast<float>(at.x + at.centreX + sx * cosR - sy * sinR);
        vertices[i].position.y = static_cast<float>(at.y + at.centreY + sx * sinR + sy * cosR);
        vertices[i].color = tint;
        vertices[i].tex_coord.x = static_cast<float>(corners[i][2]);
        vertices[i].tex_coord.y = static_cast<float>(corners[i][3]);
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    return SDL_RenderGeometry(renderer, texture.sdl, vertices, 4, kIndices, 6) == 0;
}

void Record(const SpriteDraw& draw, const gfx::TextureRecord* texture) {
    RecordedDraw entry;
    entry.tag = texture != nullptr ? texture->tag : 0;
    entry.texture = draw.texture;
    entry.target = GetRenderTarget();
    entry.wholeTexture = draw.wholeTexture;
    entry.src = draw.source;
    entry.scaleX = draw.scaleX;
    entry.scaleY = draw.scaleY;
    entry.centreX = draw.centreX;
    entry.centreY = draw.centreY;
    entry.rotation = draw.rotation;
    entry.x = draw.x;
    entry.y = draw.y;
    entry.colour = draw.colour;
    entry.blend = draw.blend;
    RecordDraw(entry);
}

}  // namespace

void SetSpritePath(SpritePath path) { g_spritePath = path; }

bool DrawSprite(const SpriteDraw& draw) {
    gfx::TextureRecord* texture = gfx::FindTexture(draw.texture);
    if (IsRecording()) {
        Record(draw, texture);
    }
    if (!BackBufferDrawing() && GetRenderTarget() == 0) {
        return true;   // a frame that is not drawn
    }
    SDL_Renderer* renderer = internal::Renderer();
    const bool inMemory = gfx::DrawsInMemory();
    if (texture == nullptr || renderer == nullptr || (inMemory ? texture->pixels.empty() : texture->sdl == nullptr)) {
        return false;
    }
    SourceRect source = draw.wholeTexture ? SourceRect{0, 0, texture->width, texture->height} : draw.source;
    if (source.right <= source.left || source.bottom <= source.top) {
        return false;
    }
    // A rectangle reaching past the texture draws only the texels that exist, each where the whole
    // rectangle would have put it: clipping moves the rectangle's corner by d, so the translation
    // moves by S*d and the rotation centre (measured from that corner) by -S*d.
    const int32_t left = std::max<int32_t>(source.left, 0), top = std::max<int32_t>(source.top, 0);
    const int32_t right = std::min<int32_t>(source.right, texture->width);
    const int32_t bottom = std::min<int32_t>(source.bottom, texture->height);
    if (right <= left || bottom <= top) {
        return true;   // nothing of the texture lies inside the rectangle
    }
    const double shiftX = static_cast<double>(draw.scaleX) * (static_cast<double>(left) - source.left);
    const double shiftY = static_cast<double>(draw.scaleY) * (static_cast<double>(top) - source.top);
    Placement at{SDL_Rect{left, top, right - left, bottom - top},
                       draw.scaleX,
                       draw.scaleY,
                       draw.centreX - shiftX,
                       draw.centreY - shiftY,
                       draw.x + shiftX,
                       draw.y + shiftY,
                       // The draw's angle turns counter-clockwise on screen (y down); the raster
                       // module and SDL both turn clockwise, so this is the one place the sense changes.
                       -static_cast<double>(draw.rotation)};
    if (at.scaleX == 0.0 || at.scaleY == 0.0) {
        return true;   // a sprite scaled to nothing covers no pixel
    }
    NormaliseQuarterTurns(at);
    if (inMemory) {
        raster::Sprite sprite;
        sprite.left = at.src.x;
        sprite.top = at.src.y;
        sprite.width = at.src.w;
        sprite.height = at.src.h;
        sprite.scaleX = at.scaleX;
        sprite.scaleY = at.scaleY;
        sprite.centreX = at.centreX;
        sprite.centreY = at.centreY;
        sprite.rotation = at.rotation;
        sprite.x = at.x;
        sprite.y = at.y;
        sprite.colour = draw.colour;
        sprite.additive = draw.blend == Blend::Additive;
        raster::DrawSprite(gfx::CurrentCanvas(),
                           raster::ConstPixels{texture->pixels.data(), texture->width, texture->height}, sprite);
        return true;
    }
    // The copy is the same mapping as the triangles for every draw (see DrawAsCopy), and SDL turns
    // exact quarter turns and mirrors without resampling, where its triangles are a texel off.
    if (g_spritePath != SpritePath::Geometry) {
        ApplyTextureState(*texture, draw.colour, draw.blend);
        return DrawAsCopy(renderer, *texture, at);
    }
    // Triangles take their colour from the vertices; the texture itself stays unmodulated.
    ApplyTextureState(*texture, 0xFFFFFFFFu, draw.blend);
    return DrawAsGeometry(renderer, *texture, at, draw.colour);
}

}  // namespace plat
