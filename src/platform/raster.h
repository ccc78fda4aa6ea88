// platform/raster.h: drawing sprites into ARGB pixel buffers in memory (the software drawing path
// of the display): nearest sampling under scale, mirror and rotation, the colour multiplied into
// each texel, normal and additive blending. No allocation, no SDL. Never included by game code.
#pragma once
#include <cstdint>

namespace plat::raster {

// A block of ARGB pixels, row by row, `width` pixels a row.
struct Pixels {
    uint32_t* data = nullptr;
    int width = 0, height = 0;
};
struct ConstPixels {
    const uint32_t* data = nullptr;
    int width = 0, height = 0;
};

// One sprite draw. The texels drawn are the rectangle (left, top, width, height), wholly inside the
// texture. A point p of that rectangle, measured from its top-left corner, lands at
// (x, y) + C + R(S*p - C), C = (centreX, centreY), S = (scaleX, scaleY) and R a clockwise turn by
// `rotation` radians (the sprite draw, whose angles turn counter-clockwise, hands it the negated angle). A pixel is drawn when its centre maps back inside the rectangle, with the
// texel it maps to.
struct Sprite {
    int left = 0, top = 0, width = 0, height = 0;
    double scaleX = 1.0, scaleY = 1.0;
    double centreX = 0.0, centreY = 0.0;
    double rotation = 0.0;
    double x = 0.0, y = 0.0;
    uint32_t colour = 0xFFFFFFFFu;   // multiplies every channel of each texel, alpha too
    bool additive = false;           // false: source alpha over inverse source alpha
};

// Draws a sprite into `target`, clipped to it. A scale of 0 draws nothing.
//   normal:   out = s*a + d*(1 - a) on each colour channel, out alpha = a + d.alpha*(1 - a)
//   additive: out = min(1, d + s*a) on each colour channel, the destination alpha kept
// where s is the texel times the colour and a its alpha times the colour's alpha.
void DrawSprite(Pixels target, ConstPixels texture, const Sprite& sprite);

// Lets the eight-pixel loops run where the processor has them (the default), or keeps to the
// four-pixel ones; both give the same pixels, which tests compare.
void AllowEightPixelLoops(bool allowed);

// Fills a rectangle of `target` with one colour, replacing what was there; clipped to the target.
void Fill(Pixels target, int left, int top, int width, int height, uint32_t argb);

}  // namespace plat::raster
