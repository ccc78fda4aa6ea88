// kit/paint.h: the builder's small drawing library. A Canvas holds straight-alpha ARGB pixels;
// shapes are drawn with soft, anti-aliased edges by coverage, composited "over" what is there.
// Everything is plain arithmetic on the canvas, so a picture comes out byte-identical on every
// build. A clip rectangle keeps a cell's drawing inside its cell.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace kit {

// A colour with straight alpha, channels 0..1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};
Colour FromRgb(uint32_t rgb, double alpha = 1.0);   // 0xRRGGBB
Colour Lerp(const Colour& a, const Colour& b, double t);
Colour Shade(const Colour& c, double f);            // f < 0 toward black, f > 0 toward white
Colour WithAlpha(const Colour& c, double alpha);
uint32_t ToArgb(const Colour& c);

// A point in pixel coordinates (pixel centres at +0.5).
struct Point {
    double x = 0, y = 0;
};

// Stable pseudo-random numbers from a seed (a name's hash): the per-name variation.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    uint32_t Next();
    double Unit();                        // 0 <= u < 1
    double Range(double lo, double hi);
    int Int(int lo, int hi);              // lo..hi inclusive
private:
    uint32_t state_;
};

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }
    uint32_t At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    void Set(int x, int y, uint32_t argb) { px_[static_cast<size_t>(y) * w_ + x] = argb; }
    const std::vector<uint32_t>& pixels() const { return px_; }

    void Clip(int x, int y, int w, int h);   // drawing stays inside; Unclip() for the whole canvas
    void Unclip();

    // Composites colour c over pixel (x, y) with coverage 0..1 (clipped).
    void Blend(int x, int y, const Colour& c, double coverage = 1.0);
    void Replace(int x, int y, int w, int h, uint32_t argb);   // plain fill, no compositing

    void Rect(double x, double y, double w, double h, const Colour& c);
    void VGradient(int x, int y, int w, int h, const Colour& top, const Colour& bottom);
    void HGradient(int x, int y, int w, int h, const Colour& left, const Colour& right);
    void Ellipse(double cx, double cy, double rx, double ry, const Colour& c);
    void Ring(double cx, double cy, double r, double thickness, const Colour& c);
    // A thick line with round ends (a limb, a blade, a stroke).
    void Capsule(Point a, Point b, double radius, const Colour& c);
    // A tapering stroke: radius ra at a, rb at b.
    void Taper(Point a, Point b, double ra, double rb, const Colour& c);
    void Polygon(const std::vector<Point>& points, const Colour& c);
    void RoundRect(double x, double y, double w, double h, double radius, const Colour& c);
    // A soft round glow: full colour at the centre falling to nothing at radius r.
    void Glow(double cx, double cy, double r, const Colour& c, double falloff = 2.0);
    // A soft, blurred dark ellipse: the shadow under a figure or a window.
    void SoftEllipse(double cx, double cy, double rx, double ry, const Colour& c);

    // A dark outline of `thickness` pixels around everything drawn in the rectangle (alpha above
    // a half), drawn behind it: figures and icons read clearly on any ground.
    void OutlineShapes(int x, int y, int w, int h, const Colour& c, int thickness = 1);
    // Hard edges for a colour-keyed picture: in the rectangle, pixels with alpha below a half
    // become the key, the others fully opaque.
    void KeyRect(int x, int y, int w, int h, uint32_t key);

private:
    bool Inside(int x, int y) const { return x >= cx0_ && y >= cy0_ && x < cx1_ && y < cy1_; }
    int w_, h_;
    int cx0_ = 0, cy0_ = 0, cx1_ = 0, cy1_ = 0;
    std::vector<uint32_t> px_;
};

}  // namespace kit
