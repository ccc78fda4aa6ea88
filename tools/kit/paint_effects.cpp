// kit/paint_effects.cpp: effects and particles with soft edges. An effect sheet holds one
// animation per row, its frames across the columns (slashes, bursts, sparks, rings, flames,
// shards, bolts, sparkles); a light sheet holds glows and beams; a magic-circle sheet turns a
// circle frame by frame; particle sheets hold sparks and round glows, and streaks where bursts cut
// them; the shadow is a soft ellipse.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "kit/painters.h"
#include "media/prepared_files.h"

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979;

bool NameHas(const PaintJob& job, std::string_view hint) { return job.spec.name.find(hint) != std::string::npos; }

void Star(Canvas& cv, double x, double y, double r, const Colour& c) {
    cv.Glow(x, y, r, WithAlpha(c, 0.8), 2.0);
    cv.Taper({x - r, y}, {x, y}, 0.2, r * 0.12, c);
    cv.Taper({x + r, y}, {x, y}, 0.2, r * 0.12, c);
    cv.Taper({x, y - r}, {x, y}, 0.2, r * 0.12, c);
    cv.Taper({x, y + r}, {x, y}, 0.2, r * 0.12, c);
    cv.Ellipse(x, y, r * 0.12, r * 0.12, FromRgb(0xFFFFFF));
}

// Frame t (0..1) of animation `kind` in the box.
void EffectFrame(Canvas& cv, Rng& rng, int kind, double t, const CellBox& b, const Colour& tint) {
    const double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0, s = std::min(b.w, b.h) / 2.0;
    const double fade = t < 0.3 ? 1.0 : 1.0 - (t - 0.3) / 0.75;
    const Colour hot = Shade(tint, 0.6);
    switch (kind % 8) {
        case 0: {   // a slash: a crescent sweeping and thinning
            const double a0 = -2.4 + t * 1.2, span = 1.6 + 0.8 * t;
            for (int k = 0; k < 24; ++k) {
                const double a = a0 + span * k / 24.0, a1 = a0 + span * (k + 1) / 24.0;
                const double w = std::sin(kPi * k / 24.0) * s * 0.12 * (1 - 0.5 * t);
                cv.Capsule({cx + std::cos(a) * s * 0.75, cy + std::sin(a) * s * 0.75}, {cx + std::cos(a1) * s * 0.75, cy + std::sin(a1) * s * 0.75},
                           w + 0.5, WithAlpha(k > 12 ? hot : tint, fade));
            }
            break;
        }
        case 1: {   // a burst
            cv.Glow(cx, cy, s * (0.4 + 0.6 * t), WithAlpha(tint, fade), 1.5);
            for (int k = 0; k < 8; ++k) {
                const double a = k * kPi / 4 + 0.3;
                cv.Taper({cx + std::cos(a) * s * 0.2 * t, cy + std::sin(a) * s * 0.2 * t},
                         {cx + std::cos(a) * s * (0.4 + 0.55 * t), cy + std::sin(a) * s * (0.4 + 0.55 * t)}, s * 0.08 * (1 - t) + 0.5, 0.3,
                         WithAlpha(hot, fade));
            }
            break;
        }
        case 2: {   // sparks flying out
            for (int k = 0; k < 7; ++k) {
                const double a = rng.Range(0, 2 * kPi), d = s * (0.15 + 0.75 * t) * rng.Range(0.6, 1.0);
                Star(cv, cx + std::cos(a) * d, cy + std::sin(a) * d, s * 0.22 * (1.1 - t), WithAlpha(hot, fade));
            }
            break;
        }
        case 3:   // a ring wave
            cv.Ring(cx, cy, s * (0.15 + 0.75 * t), s * 0.12 * (1 - t) + 1, WithAlpha(tint, fade));
            cv.Glow(cx, cy, s * 0.5 * (1 - t), WithAlpha(hot, fade), 2.0);
            break;
        case 4: {   // a flame
            for (int k = 0; k < 5; ++k) {
                const double x = cx + (k - 2) * s * 0.18, h = s * (0.5 + 0.4 * std::sin(t * 6 + k)) * fade;
                cv.Taper({x, cy + s * 0.7}, {x + std::sin(t * 5 + k) * s * 0.1, cy + s * 0.7 - h * 1.4}, s * 0.2, 0.5,
                         WithAlpha(Lerp(FromRgb(0xFF6020), FromRgb(0xFFE080), k % 2 * 0.6), 0.8 * fade));
            }
            break;
        }
        case 5: {   // ice shards
            for (int k = 0; k < 5; ++k) {
                const double a = -kPi / 2 + (k - 2) * 0.45, len = s * (0.3 + 0.6 * std::min(1.0, t * 2));
                const Point base{cx + (k - 2) * s * 0.1, cy + s * 0.6};
                const Point tip{base.x + std::cos(a) * len, base.y + std::sin(a) * len};
                cv.Polygon({{base.x - s * 0.08, base.y}, tip, {base.x + s * 0.08, base.y}}, WithAlpha(FromRgb(0xC0E8FF), 0.9 * fade));
            }
            break;
        }
        case 6: {   // a bolt
            Point p{cx + rng.Range(-0.2, 0.2) * s, b.y + 2.0};
            for (int k = 0; k < 6; ++k) {
                const Point q{cx + rng.Range(-0.35, 0.35) * s, b.y + 2 + (b.h - 4) * (k + 1) / 6.0};
                cv.Capsule(p, q, s * 0.06 + 0.5, WithAlpha(hot, fade));
                cv.Capsule(p, q, s * 0.15, WithAlpha(tint, 0.3 * fade));
                p = q;
            }
            break;
        }
        default: {   // sparkles rising
            for (int k = 0; k < 6; ++k) {
                const double x = cx + rng.Range(-0.7, 0.7) * s, y = cy + s * 0.7 - t * s * rng.Range(0.8, 1.4);
                Star(cv, x, y, s * rng.Range(0.15, 0.3), WithAlpha(hot, fade));
            }
            break;
        }
    }
}

// The fixed effect sheet's cells that the field cuts by hand, each cleared of the effect grid's
// drawing first: the lamps' glow, a warm round light (480, 192)-(512, 224), and the weather's rain
// drop in columns 465..467, rows 32..63 (each weather strength w cuts w columns from 465): a plain
// upright streak fading toward its top, its head at the bottom. The weather stretches it down and
// turns it with the drops' drift, so an upright streak slants the way the drops fall.
void FieldEffectCells(PaintJob& job) {
    Canvas& cv = job.canvas;
    cv.Unclip();
    cv.Replace(480, 192, 32, 32, 0);
    cv.Glow(496, 208, 15.5, FromRgb(0xFFD890, 0.95), 1.4);
    cv.Glow(496, 208, 6, FromRgb(0xFFFFF0, 0.95), 2.0);
    cv.Replace(464, 32, 8, 32, 0);
    for (int y = 32; y < 64; ++y) {
        const double t = (y - 32 + 0.5) / 32.0;   // 0 at the tail, 1 at the head
        const Colour c = Lerp(FromRgb(0x9CB4D8), FromRgb(0xF0F8FF), t);
        for (int x = 465; x <= 467; ++x) cv.Blend(x, y, c, 0.3 + 0.7 * t);
    }
}

}  // namespace

void PaintEffects(PaintJob& job) {
    const int columns = job.Columns();
    const bool circle = NameHas(job, "mahou") || NameHas(job, "circle") || NameHas(job, "zin");
    const bool beams = NameHas(job, "sun") || NameHas(job, "beam");
    const bool light = NameHas(job, "light") || NameHas(job, "glow");
    const int first = static_cast<int>(NameHash(job.spec.name) % 8);
    ForEachCell(job, [&](const CellBox& b) {
        Canvas& cv = job.canvas;
        const int row = b.index / columns, column = b.index % columns;
        const double t = columns > 1 ? column / static_cast<double>(columns - 1) : 0.5;
        const double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0, s = std::min(b.w, b.h) / 2.0;
        if (circle) {
            // A magic circle: rings, a star, runes on the rim, turned frame by frame.
            const double turn = b.index * 0.2;
            const Colour c = Shade(job.family, 0.3);
            cv.Glow(cx, cy, s * 0.95, WithAlpha(job.family, 0.35), 1.2);
            cv.Ring(cx, cy, s * 0.85, 2.0, c);
            cv.Ring(cx, cy, s * 0.68, 1.2, c);
            for (int k = 0; k < 5; ++k) {
                const double a = turn + k * 4 * kPi / 5, a1 = turn + (k + 1) * 4 * kPi / 5;
                cv.Capsule({cx + std::cos(a) * s * 0.68, cy + std::sin(a) * s * 0.68}, {cx + std::cos(a1) * s * 0.68, cy + std::sin(a1) * s * 0.68},
                           0.9, c);
            }
            for (int k = 0; k < 12; ++k) {
                const double a = -turn + k * kPi / 6;
                cv.Ellipse(cx + std::cos(a) * s * 0.77, cy + std::sin(a) * s * 0.77, s * 0.03 + 0.6, s * 0.03 + 0.6, Shade(c, 0.4));
            }
            return;
        }
        if (beams) {
            // Light shafts: soft slanted beams, brightest at the top, fading to nothing toward
            // every edge of the cell so that no seam shows where the game lays cells side by side.
            double centre[3], width[3];
            for (int k = 0; k < 3; ++k) {
                centre[k] = b.w * (0.25 + 0.3 * k) + job.rng.Range(-0.08, 0.08) * b.w;
                width[k] = b.w * job.rng.Range(0.05, 0.1);
            }
            for (int y = 0; y < b.h; ++y) {
                const double v = (y + 0.5) / b.h;
                for (int x = 0; x < b.w; ++x) {
                    const double u = (x + 0.5) / b.w;
                    double shine = 0;
                    for (int k = 0; k < 3; ++k) {
                        const double d = (x + 0.5 + y * 0.35 - centre[k]) / width[k];
                        shine += std::exp(-d * d);
                    }
                    const double window = std::sin(kPi * u) * std::sin(kPi * v) * (1.2 - v);
                    cv.Blend(b.x + x, b.y + y, job.family, std::min(1.0, shine) * window * 0.3);
                }
            }
            return;
        }
        if (light) {
            // Glows: a soft light swelling and fading along the row, in a hue per row.
            const Colour c = Lerp(job.family, FromRgb(row % 3 == 0 ? 0xFFFFFF : row % 3 == 1 ? 0xFFB060 : 0x80C0FF), 0.3);
            const double swell = std::sin(kPi * (0.15 + 0.85 * t));
            cv.Glow(cx, cy, s * (0.5 + 0.5 * swell), WithAlpha(c, 0.9), 1.6);
            cv.Glow(cx, cy, s * 0.3 * swell, FromRgb(0xFFFFFF, 0.9), 2.0);
            return;
        }
        if (job.Rows() == 1) {
            // A single row holds different effects side by side, each at its fullest frame.
            EffectFrame(cv, job.rng, column, 0.3, b, Lerp(job.family, FromRgb(0xFFFFFF), 0.2));
            return;
        }
        EffectFrame(cv, job.rng, first + row, t, b, Lerp(job.family, FromRgb(0xFFFFFF), 0.2));
    });
    if (job.spec.name == "normal1") FieldEffectCells(job);
}

namespace {

using CellRect = std::tuple<int, int, int, int>;   // x, y, width, height

// The cells of the sheet `sheet` that the particle files under content/stk cut for bursts (kind 3)
// and for nothing else. A burst turns each particle to its heading (a particle flying at heading A,
// 0 up and 90 right, is turned A clockwise), so what points up its cell flies point first.
std::set<CellRect> BurstOnlyCells(const BuildOptions& options, const std::string& sheet) {
    std::set<CellRect> bursts, others;
    const std::filesystem::path folder = options.contentFolder / "stk";
    if (!std::filesystem::is_directory(folder)) return {};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".qlp") continue;
        // The breaking sparkle draws, whatever its file names, one of the four 16 x 16 corners of
        // the sparkle at (160, 192) on the spark sheet, picked at random: those stay a star.
        if (entry.path().stem() == "PRLBP") continue;
        // Read within the bound the game reads it with (a larger one stops the build, named).
        const std::vector<uint8_t> bytes = ReadWholeFile(entry.path(), game::kLargestTechniqueFile);
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        std::string header, params, names;
        if (!std::getline(in, header) || !std::getline(in, params) || !std::getline(in, names)) continue;
        const bool burst = header.rfind("3,", 0) == 0;
        // The third line names the picture last: "what it is","picture.ext".
        const size_t close = names.rfind('"');
        const size_t open = close == std::string::npos || close == 0 ? std::string::npos : names.rfind('"', close - 1);
        if (open == std::string::npos) continue;
        const std::string picture = names.substr(open + 1, close - open - 1);
        if (picture.substr(0, picture.find('.')) != sheet) continue;
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string tag, x, y, w, h;
            if (!std::getline(fields, tag, ',') || !std::getline(fields, x, ',') || !std::getline(fields, y, ',') ||
                !std::getline(fields, w, ',') || !std::getline(fields, h, ',')) {
                continue;
            }
            try {
                const CellRect cell{std::stoi(x), std::stoi(y), std::stoi(w), std::stoi(h)};
                (burst ? bursts : others).insert(cell);
            } catch (const std::exception&) {
            }
        }
    }
    std::set<CellRect> only;
    for (const CellRect& c : bursts) {
        if (others.count(c) == 0) only.insert(c);
    }
    return only;
}

// A streak flying up its cell: a bright head near the top and a tail fading toward the bottom.
void Streak(Canvas& cv, const CellBox& b, double size, const Colour& c, bool sparks) {
    const double cx = b.x + b.w / 2.0, s = std::min(b.w, b.h) / 2.0;
    const Point head{cx, b.y + b.h / 2.0 - s * 0.55 * size}, tail{cx, b.y + b.h / 2.0 + s * 0.8 * size};
    cv.Taper(tail, head, 0.3, s * 0.18 * size + 0.6, WithAlpha(c, sparks ? 0.9 : 0.6));
    cv.Glow(head.x, head.y, s * 0.38 * size + 1, WithAlpha(c, 0.95), 1.6);
    cv.Ellipse(head.x, head.y, s * 0.1 * size + 0.6, s * 0.14 * size + 0.6, FromRgb(0xFFFFFF, 0.9));
}

}  // namespace

void PaintParticles(PaintJob& job) {
    const bool sparks = job.spec.name.find("spark") != std::string::npos || job.spec.background == "key";
    const std::set<CellRect> streaks = BurstOnlyCells(job.options, job.spec.name);
    if (job.spec.name == "cloud") {
        // Each half is one band of cloud: soft white lumps along a flat-bottomed bank, thinning
        // toward both ends, so the drifting band has no edge.
        ForEachCell(job, [&](const CellBox& b) {
            const int lumps = 9;
            for (int k = 0; k < lumps; ++k) {
                const double t = (k + 0.5) / lumps;
                const double x = b.x + b.w * (0.1 + 0.8 * t) + job.rng.Range(-10, 10);
                const double y = b.y + b.h * 0.55 + job.rng.Range(-18, 10);
                const double r = b.h * (0.18 + 0.16 * std::sin(kPi * t)) * job.rng.Range(0.8, 1.1);
                job.canvas.Glow(x, y, r, FromRgb(0xFFFFFF, 0.75), 1.3);
            }
        });
        return;
    }
    // Sheets wider than 256 hold 64 x 64 cells right of x 256: the large glows and sparks.
    if (job.spec.width > 256) {
        int index = 0;
        for (int y = 0; y + 64 <= job.spec.height; y += 64) {
            for (int x = 256; x + 64 <= job.spec.width; x += 64) {
                const Colour c = Lerp(job.family, FromRgb(0xFFFFFF), 0.15 * (index++ % 3));
                job.canvas.Clip(x, y, 64, 64);
                if (sparks) {
                    Star(job.canvas, x + 32, y + 32, 30, c);
                } else {
                    job.canvas.Glow(x + 32, y + 32, 30, WithAlpha(c, 0.95), 1.8);
                    job.canvas.Glow(x + 32, y + 32, 12, FromRgb(0xFFFFFF, 0.8), 2.0);
                }
            }
        }
        job.canvas.Unclip();
    }
    ForEachCell(job, [&](const CellBox& b) {
        if (b.x >= 256) return;
        const double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0, s = std::min(b.w, b.h) / 2.0;
        const double size = 0.55 + 0.45 * ((b.index * 7) % 5) / 4.0;
        const Colour c = Lerp(job.family, FromRgb(0xFFFFFF), 0.15 * (b.index % 3));
        if (streaks.count({b.x, b.y, b.w, b.h}) > 0) {
            Streak(job.canvas, b, 0.75 + 0.25 * size, c, sparks);
        } else if (sparks) {
            Star(job.canvas, cx, cy, s * size, c);
        } else {
            job.canvas.Glow(cx, cy, s * size, WithAlpha(c, 0.95), 1.8);
            job.canvas.Glow(cx, cy, s * size * 0.4, FromRgb(0xFFFFFF, 0.8), 2.0);
        }
    });
}

// The ground shadow the game lays under every body (leader, companion, monster, dropped item).
// Its draws put the ground point at the picture's (64, 118): a monster's or companion's shadow is
// drawn at (x - 64, y - 118) whole or at (x - 38.4, y - 70.8) at 0.6, the leader's at (x - 40,
// y - 77) at 0.7 x 0.6. So the ellipse is centred there, on the ground point, where it shows on
// both sides of and in front of the feet instead of behind the legs; the picture's last rows
// leave it little depth, so it is a flat, firm ellipse with a short soft rim, dark enough to read
// on a dark forest floor once the game's own alpha (0xAA to 0xBB) is applied.
void PaintShadow(PaintJob& job) {
    const double w = job.spec.width, h = job.spec.height;
    const double cx = w / 2, cy = h * 118 / 128;
    const double rx = w * 3 / 8 + 4, ry = h - cy - 0.5;
    const Colour shade = FromRgb(0x000000, 0.85);
    for (int y = 0; y < job.spec.height; ++y) {
        for (int x = 0; x < job.spec.width; ++x) {
            const double q = std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
            if (q >= 1) continue;
            // Solid to 0.65 of the radius, then fading to nothing at the rim.
            const double t = std::clamp((1 - q) / 0.35, 0.0, 1.0);
            job.canvas.Blend(x, y, shade, t * t * (3 - 2 * t));
        }
    }
}

}  // namespace kit

namespace kit {

void PaintWindowTile(PaintJob& job) {
    // A seamless tile: every shape is drawn again one tile over in each direction, so the edges
    // meet when the tile repeats. Soft clouds of light, a few rings and bright motes; the game adds
    // it faintly over the message windows and scrolls it, so it shimmers without hiding the text.
    Canvas& cv = job.canvas;
    const double w = job.spec.width, h = job.spec.height;
    auto wrapped = [&](double x, double y, auto&& draw) {
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) draw(x + ox * w, y + oy * h);
    };
    for (int i = 0; i < 12; ++i) {
        const double x = job.rng.Range(0, w), y = job.rng.Range(0, h), r = job.rng.Range(w * 0.12, w * 0.28);
        const Colour c = WithAlpha(Lerp(job.family, FromRgb(0xFFFFFF), job.rng.Range(0.0, 0.4)), 0.45);
        wrapped(x, y, [&](double px, double py) { cv.Glow(px, py, r, c, 1.6); });
    }
    for (int i = 0; i < 5; ++i) {
        const double x = job.rng.Range(0, w), y = job.rng.Range(0, h), r = job.rng.Range(w * 0.08, w * 0.2);
        const Colour c = WithAlpha(Shade(job.family, 0.4), 0.5);
        wrapped(x, y, [&](double px, double py) { cv.Ring(px, py, r, 1.5, c); });
    }
    for (int i = 0; i < 40; ++i) {
        const double x = job.rng.Range(0, w), y = job.rng.Range(0, h), r = job.rng.Range(1.5, 4.0);
        wrapped(x, y, [&](double px, double py) { cv.Glow(px, py, r, FromRgb(0xFFFFFF, 0.9), 2.0); });
    }
}

}  // namespace kit
