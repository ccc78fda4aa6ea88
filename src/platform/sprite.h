// platform/sprite.h: the one sprite draw every picture on screen goes through.
#pragma once
#include <cstdint>
#include "platform/texture.h"

namespace plat {

enum class Blend {
    Normal,    // source alpha over inverse source alpha
    Additive,  // source alpha added onto the destination
};

struct SourceRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// One draw. A point p of the source rectangle, measured from its top-left corner, lands at
// T + C + R(S*p - C): S scales by (scaleX, scaleY) (negative mirrors about the top-left corner),
// C is the rotation centre in the scaled sprite's own coordinates, R turns by `rotation` radians
// (positive turns counter-clockwise on screen, whose y axis points down:
// R(a) maps (x, y) to (x cos a + y sin a, -x sin a + y cos a)) and T is the translation. Every texel is multiplied by
// the ARGB colour.
struct SpriteDraw {
    TextureHandle texture = 0;
    bool wholeTexture = true;     // false: use `source`
    SourceRect source;
    float scaleX = 1.0f, scaleY = 1.0f;
    float centreX = 0.0f, centreY = 0.0f;
    float rotation = 0.0f;
    float x = 0.0f, y = 0.0f;
    uint32_t colour = 0xFFFFFFFFu;
    Blend blend = Blend::Normal;
};

// Draws into the current render target. False (nothing drawn) for an empty or unknown texture
// or a failing draw.
bool DrawSprite(const SpriteDraw& draw);

// Which SDL call draws a sprite when SDL's renderer draws (DrawingPath::Renderer; drawing in
// memory, every path draws the same). Auto is the textured copy (rotated about a point, flipped), which
// is the same mapping for every draw and the faster one; Geometry draws the two triangles through
// the four transformed corners instead. Tests and benchmarks compare them.
enum class SpritePath { Auto, Copy, Geometry };
void SetSpritePath(SpritePath path);

}  // namespace plat
