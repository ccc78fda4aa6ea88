// kit/paint.cpp: the drawing library of the builder (see paint.h).
#include "kit/paint.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Clamps first, so a channel pushed out of range by shading saturates rather than wrapping. Rounds
// to the nearest step: 0.5 becomes 127.5 and then 128.
uint8_t Byte(double v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0)); }

// The inverse of ToArgb: a byte n becomes n/255, which Byte turns back into n, so unpacking and
// repacking loses nothing.
Colour Unpack(uint32_t argb) {
    return {((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0, (argb >> 24) / 255.0};
}

// An S-shaped ramp with level ends, so a fade has no visible start or stop: 0.25 gives 0.15625,
// and 0.5 stays 0.5.
double Smooth(double t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

// Distance from p to the segment a-b, and where along it (0..1) the nearest point lies.
double SegmentDistance(Point p, Point a, Point b, double& along) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // Clamping the projection to the segment makes points beyond an end measure to that end, which
    // gives strokes their round caps. From (0,0) to (10,0), the point (13,4) projects to 1.3, is
    // held at 1 and lies 5 away. A segment of no length takes 0 and draws as a disc, with no
    // division by zero.
    along = length2 > 0 ? Clamp01(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2) : 0;
    const double nx = a.x + dx * along - p.x, ny = a.y + dy * along - p.y;
    return std::sqrt(nx * nx + ny * ny);
}

}  // namespace

// Bits above the low 24 are ignored; the alpha comes from the argument alone.
Colour FromRgb(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Mixes the four channels separately and does not limit t, so a t outside 0..1 overshoots; Byte
// clamps the result once it is stored.
Colour Lerp(const Colour& a, const Colour& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour Shade(const Colour& c, double f) {
    const Colour target = f < 0 ? Colour{0, 0, 0, c.a} : Colour{1, 1, 1, c.a};
    return Lerp(c, target, std::fabs(f));
}

Colour WithAlpha(const Colour& c, double alpha) { return {c.r, c.g, c.b, alpha}; }

uint32_t ToArgb(const Colour& c) {
    return (uint32_t{Byte(c.a)} << 24) | (uint32_t{Byte(c.r)} << 16) | (uint32_t{Byte(c.g)} << 8) | Byte(c.b);
}

// An xorshift step. Zero would map to itself for ever, which is why the constructor replaces a
// zero seed; from any other state it never reaches zero. Changing the shifts or their order
// changes every picture drawn from a seed.
uint32_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Keeps the top 24 bits and divides by 2^24, so the largest result is 16777215/16777216, just
// under 1.
double Rng::Unit() { return (Next() >> 8) / 16777216.0; }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
// Needs hi no lower than lo. Int(2, 5) takes the remainder by 4, 0 to 3, and adds 2.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

// Starts fully transparent. The clip bounds default to an empty rectangle, so without Unclip here
// nothing would be drawn until a caller set a clip.
Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width) * height, 0) { Unclip(); }

// Cuts the rectangle to the canvas and replaces the previous clip instead of narrowing it. Inside
// relies on this cut to keep Blend's pixel index in range. Clip(-4, 0, 10, 10) leaves columns 0 to
// 5; a rectangle wholly outside leaves nothing drawable.
void Canvas::Clip(int x, int y, int w, int h) {
    cx0_ = std::max(0, x);
    cy0_ = std::max(0, y);
    cx1_ = std::min(w_, x + w);
    cy1_ = std::min(h_, y + h);
}

void Canvas::Unclip() {
    cx0_ = cy0_ = 0;
    cx1_ = w_;
    cy1_ = h_;
}

// The shape and gradient painters all end here, so clipping and compositing are decided in this
// one place. Coverage scales the colour's alpha: an edge pixel half covered by an opaque shape is
// painted at alpha 0.5.
void Canvas::Blend(int x, int y, const Colour& c, double coverage) {
    if (!Inside(x, y)) return;
    const double sa = Clamp01(c.a * coverage);
    if (sa <= 0) return;
    uint32_t& p = px_[static_cast<size_t>(y) * w_ + x];
    if (sa >= 1.0 || (p >> 24) == 0) {   // nothing shows through: the colour as it is
        p = ToArgb({c.r, c.g, c.b, sa});
        return;
    }
    const Colour d = Unpack(p);
    // The "over" rule for straight alpha: the colours are weighted by their alphas, then divided
    // by the combined alpha. Half-opaque paint on a half-opaque pixel gives alpha 0.75, with the
    // new colour counting two thirds and the old one third.
    const double oa = sa + d.a * (1 - sa);
    if (oa <= 0) return;
    const double k = d.a * (1 - sa);
    p = ToArgb({(c.r * sa + d.r * k) / oa, (c.g * sa + d.g * k) / oa, (c.b * sa + d.b * k) / oa, oa});
}

// Overwrites alpha along with colour, so unlike Blend it can make pixels transparent again. It
// still obeys the clip.
void Canvas::Replace(int x, int y, int w, int h, uint32_t argb) {
    for (int yy = std::max(y, cy0_); yy < std::min(y + h, cy1_); ++yy)
        for (int xx = std::max(x, cx0_); xx < std::min(x + w, cx1_); ++xx) px_[static_cast<size_t>(yy) * w_ + xx] = argb;
}

// A pixel's coverage is its overlap in x times its overlap in y, so fractional edges come out
// soft. With x = 1.25 and w = 1.5, columns 1 and 2 each get 0.75.
void Canvas::Rect(double x, double y, double w, double h, const Colour& c) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
    for (int yy = y0; yy < y1; ++yy) {
        const double cy = Clamp01(std::min<double>(yy + 1, y + h) - std::max<double>(yy, y));
        for (int xx = x0; xx < x1; ++xx) {
            const double cx = Clamp01(std::min<double>(xx + 1, x + w) - std::max<double>(xx, x));
            Blend(xx, yy, c, cx * cy);
        }
    }
}

void Canvas::VGradient(int x, int y, int w, int h, const Colour& top, const Colour& bottom) {
    for (int yy = 0; yy < h; ++yy) {
        // Dividing by h - 1 makes the last row exactly the bottom colour: five rows use 0, 0.25,
        // 0.5, 0.75 and 1. A single row takes the top colour and avoids dividing by zero.
        const Colour c = Lerp(top, bottom, h > 1 ? static_cast<double>(yy) / (h - 1) : 0);
        for (int xx = 0; xx < w; ++xx) Blend(x + xx, y + yy, c);
    }
}

void Canvas::HGradient(int x, int y, int w, int h, const Colour& left, const Colour& right) {
    for (int xx = 0; xx < w; ++xx) {
        const Colour c = Lerp(left, right, w > 1 ? static_cast<double>(xx) / (w - 1) : 0);
        for (int yy = 0; yy < h; ++yy) Blend(x + xx, y + yy, c);
    }
}

// Dividing the ellipse equation by the length of its gradient approximates the distance to the
// edge in pixels, negative inside. Coverage is 0.5 minus that distance, so a pixel centred on the
// edge is half covered and the softness is about one pixel wide whatever the radii.
void Canvas::Ellipse(double cx, double cy, double rx, double ry, const Colour& c) {
    if (rx <= 0 || ry <= 0) return;
    const int x0 = static_cast<int>(std::floor(cx - rx - 1)), x1 = static_cast<int>(std::ceil(cx + rx + 1));
    const int y0 = static_cast<int>(std::floor(cy - ry - 1)), y1 = static_cast<int>(std::ceil(cy + ry + 1));
    for (int y = std::max(y0, cy0_); y < std::min(y1, cy1_); ++y) {
        for (int x = std::max(x0, cx0_); x < std::min(x1, cx1_); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double f = dx * dx / (rx * rx) + dy * dy / (ry * ry) - 1;
            const double gx = 2 * dx / (rx * rx), gy = 2 * dy / (ry * ry);
            const double grad = std::sqrt(gx * gx + gy * gy);
            // At the exact centre the gradient vanishes, so the distance is set to the shorter
            // radius, inside, instead of dividing by zero.
            const double d = grad > 1e-9 ? f / grad : -std::min(rx, ry);
            Blend(x, y, c, Clamp01(0.5 - d));
        }
    }
}

void Canvas::Ring(double cx, double cy, double r, double thickness, const Colour& c) {
    const int x0 = static_cast<int>(std::floor(cx - r - thickness)), x1 = static_cast<int>(std::ceil(cx + r + thickness));
    const int y0 = static_cast<int>(std::floor(cy - r - thickness)), y1 = static_cast<int>(std::ceil(cy + r + thickness));
    for (int y = std::max(y0, cy0_); y < std::min(y1, cy1_); ++y) {
        for (int x = std::max(x0, cx0_); x < std::min(x1, cx1_); ++x) {
            const double d = std::fabs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r) - thickness / 2;
            Blend(x, y, c, Clamp01(0.5 - d));
        }
    }
}

void Canvas::Capsule(Point a, Point b, double radius, const Colour& c) { Taper(a, b, radius, radius, c); }

// The radius at each pixel is taken where its nearest point lies along the axis: from 4 to 2, the
// middle is 3 wide. The extra pixel in r leaves room for the soft edge in the loop bounds.
void Canvas::Taper(Point a, Point b, double ra, double rb, const Colour& c) {
    const double r = std::max(ra, rb) + 1;
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r)), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r)), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r));
    for (int y = std::max(y0, cy0_); y < std::min(y1, cy1_); ++y) {
        for (int x = std::max(x0, cx0_); x < std::min(x1, cx1_); ++x) {
            double along = 0;
            const double d = SegmentDistance({x + 0.5, y + 0.5}, a, b, along) - (ra + (rb - ra) * along);
            Blend(x, y, c, Clamp01(0.5 - d));
        }
    }
}

// Fills by the even-odd rule, so the corners may run either way round, but a part the outline
// covers twice becomes a hole. Edges are smoothed by four sample lines down each row and by exact
// overlap across it.
void Canvas::Polygon(const std::vector<Point>& points, const Colour& c) {
    if (points.size() < 3) return;
    double minY = points[0].y, maxY = points[0].y, minX = points[0].x, maxX = points[0].x;
    for (const Point& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    const int x0 = std::max(cx0_, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(cx1_, static_cast<int>(std::ceil(maxX)));
    if (x1 <= x0) return;
    std::vector<double> cover(static_cast<size_t>(x1 - x0));
    std::vector<double> crossings;
    constexpr int kSub = 4;   // sub-scanlines per pixel row
    for (int y = std::max(cy0_, static_cast<int>(std::floor(minY))); y < std::min(cy1_, static_cast<int>(std::ceil(maxY))); ++y) {
        std::fill(cover.begin(), cover.end(), 0.0);
        for (int s = 0; s < kSub; ++s) {
            // Sample lines lie at 0.125, 0.375, 0.625 and 0.875 of the row, the middles of its
            // quarters.
            const double sy = y + (s + 0.5) / kSub;
            crossings.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                const Point& p = points[i];
                const Point& q = points[(i + 1) % points.size()];
                // One end is inclusive and the other exclusive, so a corner lying on the sample
                // line is counted once where the outline passes through and crossings stay paired.
                // A level edge never qualifies, so the division below never meets zero.
                if ((p.y <= sy && q.y > sy) || (q.y <= sy && p.y > sy)) {
                    crossings.push_back(p.x + (sy - p.y) / (q.y - p.y) * (q.x - p.x));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings pair up as entry and exit, and the stretch between each pair is
            // inside.
            for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
                const double a = std::max<double>(crossings[k], x0), b = std::min<double>(crossings[k + 1], x1);
                for (int x = static_cast<int>(std::floor(a)); x < static_cast<int>(std::ceil(b)); ++x) {
                    const double part = std::min<double>(x + 1, b) - std::max<double>(x, a);
                    if (x >= x0 && x < x1 && part > 0) cover[static_cast<size_t>(x - x0)] += part / kSub;
                }
            }
        }
        for (int x = x0; x < x1; ++x) {
            const double k = cover[static_cast<size_t>(x - x0)];
            // The row is blended once from its summed coverage, as blending each sample line would
            // composite a translucent colour several times. The cap absorbs rounding slightly
            // above 1.
            if (k > 0) Blend(x, y, c, std::min(1.0, k));
        }
    }
}

void Canvas::RoundRect(double x, double y, double w, double h, double radius, const Colour& c) {
    // A radius above half the shorter side would turn the inner box inside out: a 10 by 4 box
    // asked for radius 5 gets 2.
    radius = std::min({radius, w / 2, h / 2});
    const double cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
    for (int yy = std::max(cy0_, static_cast<int>(std::floor(y))); yy < std::min(cy1_, static_cast<int>(std::ceil(y + h))); ++yy) {
        for (int xx = std::max(cx0_, static_cast<int>(std::floor(x))); xx < std::min(cx1_, static_cast<int>(std::ceil(x + w))); ++xx) {
            const double qx = std::fabs(xx + 0.5 - cx) - hx, qy = std::fabs(yy + 0.5 - cy) - hy;
            const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
            // Signed distance to the rounded edge: the first term measures past the inner box and
            // rounds the corners, the second goes negative inside it. Subtracting the radius puts
            // zero on the visible edge.
            const double d = outside + std::min(std::max(qx, qy), 0.0) - radius;
            Blend(xx, yy, c, Clamp01(0.5 - d));
        }
    }
}

// Strength falls from 1 at the centre to 0 at r as a power of the remaining share. Halfway out, a
// falloff of 2 leaves 0.25 and a falloff of 1 leaves 0.5. A radius of zero or less draws nothing,
// which the dragon's breath relies on.
void Canvas::Glow(double cx, double cy, double r, const Colour& c, double falloff) {
    if (r <= 0) return;
    for (int y = std::max(cy0_, static_cast<int>(std::floor(cy - r))); y < std::min(cy1_, static_cast<int>(std::ceil(cy + r))); ++y) {
        for (int x = std::max(cx0_, static_cast<int>(std::floor(cx - r))); x < std::min(cx1_, static_cast<int>(std::ceil(cx + r))); ++x) {
            const double t = 1 - std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            if (t > 0) Blend(x, y, c, std::pow(t, falloff));
        }
    }
}

void Canvas::SoftEllipse(double cx, double cy, double rx, double ry, const Colour& c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = std::max(cy0_, static_cast<int>(std::floor(cy - ry))); y < std::min(cy1_, static_cast<int>(std::ceil(cy + ry))); ++y) {
        for (int x = std::max(cx0_, static_cast<int>(std::floor(cx - rx))); x < std::min(cx1_, static_cast<int>(std::ceil(cx + rx))); ++x) {
            const double q = std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
            // Full strength out to 0.4 of the radii, then a smooth fade that reaches nothing at
            // the rim.
            Blend(x, y, c, Smooth((1 - q) / 0.6));
        }
    }
}

// Works on the rectangle cut to the canvas and ignores the clip, since it writes with Set.
// Neighbours outside the rectangle are not looked at, so a drawing in the next cell casts no
// outline into this one.
void Canvas::OutlineShapes(int x, int y, int w, int h, const Colour& c, int thickness) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0), x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
    if (x1 <= x0 || y1 <= y0) return;
    const int bw = x1 - x0;
    // The solid pixels are noted before anything is written. Tested live, fresh outline pixels
    // would count as solid and the outline would spread across the rectangle.
    std::vector<uint8_t> solid(static_cast<size_t>(bw) * (y1 - y0));
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) solid[static_cast<size_t>(yy - y0) * bw + (xx - x0)] = (At(xx, yy) >> 24) >= 128;
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
            if (solid[static_cast<size_t>(yy - y0) * bw + (xx - x0)]) continue;
            bool near = false;
            for (int dy = -thickness; dy <= thickness && !near; ++dy) {
                for (int dx = -thickness; dx <= thickness && !near; ++dx) {
                    // Shapes the reach: thickness 1 looks at the four direct neighbours, thickness
                    // 2 at a 5 by 5 square without its corners, which keeps the outline rounded.
                    if (std::abs(dx) + std::abs(dy) > thickness + (thickness > 1 ? 1 : 0)) continue;
                    const int nx = xx + dx, ny = yy + dy;
                    if (nx >= x0 && ny >= y0 && nx < x1 && ny < y1) near = solid[static_cast<size_t>(ny - y0) * bw + (nx - x0)];
                }
            }
            if (!near) continue;
            // The outline goes behind what is drawn: the pixel over the outline colour.
            const Colour top = Unpack(At(xx, yy));
            Colour out = c;
            const double oa = top.a + c.a * (1 - top.a);
            if (oa > 0) {
                const double k = c.a * (1 - top.a);
                out = {(top.r * top.a + c.r * k) / oa, (top.g * top.a + c.g * k) / oa, (top.b * top.a + c.b * k) / oa, oa};
            }
            Set(xx, yy, ToArgb(out));
        }
    }
}

// Splits at alpha 128, the same level OutlineShapes calls solid. Kept pixels retain their colour
// and just gain full alpha, so a soft edge turns hard. It ignores the clip.
void Canvas::KeyRect(int x, int y, int w, int h, uint32_t key) {
    for (int yy = std::max(y, 0); yy < std::min(y + h, h_); ++yy) {
        for (int xx = std::max(x, 0); xx < std::min(x + w, w_); ++xx) {
            uint32_t& p = px_[static_cast<size_t>(yy) * w_ + xx];
            p = (p >> 24) < 128 ? key : (p | 0xFF000000u);
        }
    }
}

}  // namespace kit
