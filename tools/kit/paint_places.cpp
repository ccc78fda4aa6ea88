// kit/paint_places.cpp: the areas' own screen pictures, each painted as its place. A backdrop
// holds ground from the line where the screens built on it let figures stand (place_layouts.h)
// down to its bottom, and above that the place's sky and far land or its walls. A piece sheet
// holds, in every rectangle the area code cuts from it, one thing of the place (trees, bushes,
// rocks, a cliff, a wall, a column, a lamp) drawn with its own soft outline inside the rectangle,
// never a strip cut square by the rectangle's edges; what lies in front of the actors stays low
// or at the screen's side, so that it never hides the leader for long.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/painters.h"
#include "kit/place_layouts.h"

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979;

// The places the areas' screens show.
enum class Place {
    Camp, Road, Grassland, Forest, DeepForest, MagicForest, Coast, Wasteland, SeaCave, Mine, DarkHall,
    EarthShrine, WaterShrine, WindShrine, FireShrine, DemonShrine, WindFort, Tower
};

// What a place is made of.
enum class Ground { Earth, Road, Grass, Litter, Glade, Sand, Cracked, CaveRock, MineDirt, Flagstones, Tiles };
enum class Above { Sky, RockWall, MineWall, Masonry, HallWall };
enum class Thing { Trees, Pines, GlowTrees, Rocks, Palms, Crags, Columns, Boulders, Timber, Pillars };

struct Look {
    Place place;
    Ground ground;
    Above above;
    Thing thing;
    uint32_t skyTop, skyLow;     // sky, or the wall's top and bottom colour
    uint32_t far;                // far hills, or the wall's detail colour
    uint32_t groundTop, groundLow;
    uint32_t leaves, wood;       // the things' main and second colour
};

constexpr Look kLooks[] = {
    // place               ground              above            thing            sky/wall top/low      far       ground top/low        things
    {Place::Camp,        Ground::Earth,      Above::Sky,      Thing::Trees,     0x4A80C0, 0xC0DCEC, 0x7896A8, 0x9A8458, 0x6E5A3A, 0x4A7A3A, 0x6A4A2A},
    {Place::Road,        Ground::Road,       Above::Sky,      Thing::Trees,     0x3A78D0, 0xC8E4F4, 0x86A8C0, 0x6AA040, 0x4A7A30, 0x4E8A3A, 0x6A4A2A},
    {Place::Grassland,   Ground::Grass,      Above::Sky,      Thing::Trees,     0x3A80D8, 0xD0E8F8, 0x90B0C8, 0x7AB048, 0x4E8A30, 0x5A9A40, 0x6A4A2A},
    {Place::Forest,      Ground::Litter,     Above::Sky,      Thing::Pines,     0x3A6488, 0x98B8B0, 0x3C5A48, 0x4A6A30, 0x2E4420, 0x2A5A30, 0x4A3420},
    {Place::DeepForest,  Ground::Litter,     Above::Sky,      Thing::Pines,     0x2A4A3A, 0x6A8A60, 0x2E4A30, 0x4E7A62, 0x2E4A40, 0x2E5A46, 0x4A3420},
    {Place::MagicForest, Ground::Glade,      Above::Sky,      Thing::GlowTrees, 0x201838, 0x5A4A88, 0x3A3060, 0x4A4A7A, 0x2A2A50, 0x4A3A8A, 0x3A2A4A},
    {Place::Coast,       Ground::Sand,       Above::Sky,      Thing::Palms,     0x3A88D8, 0xD8F0FA, 0x3A80C0, 0xE0CC98, 0xB8A070, 0x3A8A40, 0x8A6A40},
    {Place::Wasteland,   Ground::Cracked,    Above::Sky,      Thing::Crags,     0xC07040, 0xF0C080, 0xA0603C, 0xC09060, 0x8A6038, 0x8A5034, 0x6A3A24},
    {Place::SeaCave,     Ground::CaveRock,   Above::RockWall, Thing::Boulders,  0x1A2630, 0x3A4A58, 0x2A3A48, 0x4A5A64, 0x2A343C, 0x3A4A58, 0x5A6A78},
    {Place::Mine,        Ground::MineDirt,   Above::MineWall, Thing::Timber,    0x2A2018, 0x4A3A2A, 0x6A4A2A, 0x6A5A44, 0x4A3C2A, 0x5A4A3A, 0x7A5A34},
    {Place::DarkHall,    Ground::Flagstones, Above::HallWall, Thing::Pillars,   0x1A1422, 0x3A2A44, 0x5A3A7A, 0x3A3040, 0x221A28, 0x3A2A4A, 0x6A4A8A},
    {Place::EarthShrine, Ground::Flagstones, Above::Masonry,  Thing::Columns,   0x5A4028, 0x7A5A3A, 0x4A6A30, 0x8A7050, 0x5A4630, 0x6A5038, 0x4A7A30},
    {Place::WaterShrine, Ground::Tiles,      Above::Masonry,  Thing::Columns,   0x2A4A6A, 0x4A7A9A, 0x8AD0E8, 0x6A8A9A, 0x3A5A6A, 0x3A6A8A, 0x9AD8F0},
    {Place::WindShrine,  Ground::Tiles,      Above::Masonry,  Thing::Columns,   0x7A98A8, 0xA8C0C8, 0xD8ECF4, 0x9AA8A8, 0x6A7878, 0x8AA0B0, 0xE0F0F8},
    {Place::FireShrine,  Ground::Flagstones, Above::Masonry,  Thing::Columns,   0x5A2418, 0x8A4028, 0xF08030, 0x7A4A38, 0x4A2A20, 0x8A3A28, 0xF09040},
    {Place::DemonShrine, Ground::Flagstones, Above::HallWall, Thing::Pillars,   0x2A1840, 0x8A5A98, 0x4A3868, 0x5A4A60, 0x3A2E44, 0x5A4878, 0xB080FF},
    {Place::WindFort,    Ground::Flagstones, Above::Sky,      Thing::Columns,   0x4A88C8, 0xC8E0F0, 0x8AA0B8, 0x8A8A7A, 0x5A5A4E, 0x7A7A6A, 0xA8A898},
    {Place::Tower,       Ground::Tiles,      Above::Masonry,  Thing::Columns,   0xB8B090, 0xE8E0C0, 0xFFF0B0, 0xC8C0A0, 0x8A846C, 0xC8C0A0, 0xFFF4C0},
};

// The place of a screen picture, from the stem after "ZI-", "SH-" or "SU-".
struct StemPlace {
    std::string_view stem;
    Place place;
};
constexpr StemPlace kStemPlaces[] = {
    {"val", Place::Camp},          {"for1", Place::Road},        {"for2", Place::Grassland},
    {"for3", Place::Forest},       {"for5", Place::Forest},      {"for01", Place::Forest},
    {"for4", Place::MagicForest},  {"gh", Place::Grassland},     {"ny", Place::Grassland},
    {"sino2", Place::Coast},       {"umi", Place::Coast},        {"kouya", Place::Wasteland},
    {"kaid", Place::SeaCave},      {"kod2", Place::DarkHall},    {"kod", Place::Mine},
    {"sinti", Place::EarthShrine}, {"sinmi", Place::WaterShrine}, {"sinko", Place::WindShrine},
    {"sink", Place::WindShrine},   {"sinh", Place::FireShrine},  {"sinm", Place::DemonShrine},
    {"sino1", Place::WindFort},    {"sin01", Place::WindFort},   {"tori", Place::WindFort},
    {"sinl", Place::Tower},
};

// Backdrops that differ from their stem's family. The forest's north-east quarter (titled 森) and
// the magic forest both load ZI-for4 as their backdrop: it is painted as a deep, mossy forest floor
// in daylight colours. The quarter shows it under the day's light; the magic forest lays it under
// its own fixed mauve light, its drifting haze and its glowing trees (SH-for4), so the same floor
// reads there as an enchanted one.
struct BackdropPlace {
    std::string_view name;
    Place place;
};
constexpr BackdropPlace kBackdropPlaces[] = {
    {"ZI-for4", Place::DeepForest},
};

bool PlaceOfName(std::string_view name, Place& place) {
    if (!(name.starts_with("ZI-") || name.starts_with("SH-") || name.starts_with("SU-"))) return false;
    for (const BackdropPlace& row : kBackdropPlaces) {
        if (row.name == name) {
            place = row.place;
            return true;
        }
    }
    std::string stem(name.substr(3));
    for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const StemPlace& row : kStemPlaces) {
        if (stem.starts_with(row.stem)) {
            place = row.place;
            return true;
        }
    }
    return false;
}

const Look& LookOf(Place place) {
    for (const Look& look : kLooks)
        if (look.place == place) return look;
    return kLooks[0];
}

// Smooth seeded wobble along a length: a sum of three sines, -1..1.
struct Wobble {
    double phase[3], freq[3];
    Wobble(Rng& rng, double bumps) {
        for (int k = 0; k < 3; ++k) {
            phase[k] = rng.Range(0, 2 * kPi);
            freq[k] = bumps * (k + 1) * rng.Range(0.7, 1.3);
        }
    }
    double At(double t) const {
        double v = 0;
        for (int k = 0; k < 3; ++k) v += std::sin(t * freq[k] * kPi + phase[k]) / (k + 1);
        return v / 1.84;
    }
};

void Blob(Canvas& cv, Rng& rng, double x, double y, double w, double h, const Colour& c);
void Crown(Canvas& cv, Rng& rng, double cx, double cy, double rx, double ry, const Colour& leaves);

// A ridge of far land standing on `base`, at most `amp` high, never below the base line.
void FarRidge(Canvas& cv, Rng& rng, int w, double base, double amp, int bumps, const Colour& c) {
    Wobble wob(rng, bumps);
    std::vector<Point> points{{0, base + 1}};
    for (int i = 0; i <= 128; ++i) {
        const double t = i / 128.0;
        points.push_back({t * w, base - amp * (0.55 + 0.45 * wob.At(t))});
    }
    points.push_back({static_cast<double>(w), base + 1});
    cv.Polygon(points, c);
}

// ---- ground ----

// The ground from `top` to the bottom: a gradient with the place's texture, finer and paler far
// away, coarser near the front.
void PaintGroundBand(Canvas& cv, Rng& rng, const Look& look, int w, int h, int top) {
    const Colour g0 = FromRgb(look.groundTop), g1 = FromRgb(look.groundLow);
    cv.VGradient(0, top, w, h - top, g0, g1);
    const int depth = std::max(1, h - top);
    auto near = [&](double y) { return std::clamp((y - top) / depth, 0.0, 1.0); };
    switch (look.ground) {
        case Ground::Road: {
            // A dirt road across the grass, with ruts and verges.
            const double y0 = top + depth * 0.35, y1 = top + depth * 0.72;
            Wobble wob(rng, 1.2);
            std::vector<Point> road;
            for (int i = 0; i <= 64; ++i) road.push_back({w * i / 64.0, y0 + 10 * wob.At(i / 64.0)});
            for (int i = 64; i >= 0; --i) road.push_back({w * i / 64.0, y1 + 12 * wob.At(i / 64.0 + 0.3)});
            cv.Polygon(road, FromRgb(0xB09A70));
            for (int k = 0; k < 2; ++k) {
                const double ry = y0 + (y1 - y0) * (0.35 + 0.3 * k);
                for (int i = 0; i < 64; ++i)
                    cv.Capsule({w * i / 64.0, ry + 8 * wob.At(i / 64.0 + 0.1)}, {w * (i + 1) / 64.0, ry + 8 * wob.At((i + 1) / 64.0 + 0.1)}, 2.0,
                               FromRgb(0x8A7650, 0.6));
            }
            for (int k = 0; k < w * depth / 500; ++k) {
                const double x = rng.Range(0, w), y = rng.Range(y0, y1);
                cv.Ellipse(x, y, rng.Range(1, 3), rng.Range(0.8, 1.8), FromRgb(0x7A6A4A, 0.6));
            }
            [[fallthrough]];
        }
        case Ground::Grass:
        case Ground::Earth: {
            const bool grassy = look.ground != Ground::Earth;
            for (int k = 0; k < w * depth / 90; ++k) {
                const double x = rng.Range(0, w), y = rng.Range(top, h), n = near(y);
                if (look.ground == Ground::Road && y > top + depth * 0.33 && y < top + depth * 0.75) continue;
                const Colour c = Shade(grassy ? g0 : FromRgb(0x7A9A4A), rng.Range(-0.3, 0.2));
                if (grassy || rng.Unit() < 0.3) cv.Capsule({x, y}, {x + rng.Range(-2, 2), y - 2 - 5 * n}, 0.5 + 0.6 * n, c);
                else cv.Ellipse(x, y, 1 + 2 * n, 0.6 + n, Shade(g0, rng.Range(-0.25, 0.15)));
            }
            for (int k = 0; k < w * depth / (grassy ? 2500 : 6000); ++k) {
                const double x = rng.Range(0, w), y = rng.Range(top + 6, h);
                const uint32_t petal = (rng.Next() % 3 == 0) ? 0xF0E070 : (rng.Next() % 2 ? 0xF0F0F0 : 0xE890B0);
                cv.Ellipse(x, y, 1.6 + near(y), 1.6 + near(y), FromRgb(petal));
            }
            break;
        }
        case Ground::Litter:
        case Ground::Glade: {
            const bool magic = look.ground == Ground::Glade;
            // The deep forest's moss and litter lean to blue-green: in daylight a shady wood, and
            // under the magic forest's mauve light a dusky violet rather than mud.
            const bool deep = look.place == Place::DeepForest;
            for (int k = 0; k < w * depth / 120; ++k) {
                const double x = rng.Range(0, w), y = rng.Range(top, h), n = near(y);
                const Colour leaf = magic  ? Shade(FromRgb(0x6A5AA8), rng.Range(-0.4, 0.2))
                                    : deep ? Lerp(FromRgb(0x3A6A5A), FromRgb(0x5A7A4A), rng.Unit())
                                           : Lerp(FromRgb(0x6A5A28), FromRgb(0x3A6A28), rng.Unit());
                cv.Ellipse(x, y, 1.5 + 3 * n, 0.8 + 1.5 * n, WithAlpha(leaf, 0.8));
            }
            for (int k = 0; k < 6 + w / 120; ++k) {   // moss patches and roots
                const double x = rng.Range(0, w), y = rng.Range(top + 10, h), n = near(y);
                cv.SoftEllipse(x, y, 30 + 50 * n, 8 + 14 * n,
                               magic ? FromRgb(0x8A70E0, 0.25) : deep ? FromRgb(0x3A8A6A, 0.45) : FromRgb(0x4A7A2A, 0.45));
                const double len = 20 + 40 * n;
                cv.Taper({x - len, y + 4}, {x + len * 0.3, y - 2}, 2 + 2 * n, 0.8, FromRgb(look.wood, 0.7));
            }
            if (look.place == Place::DeepForest) {
                // Ferns, pale mushrooms on the moss, and flecks of light falling through the
                // canopy (under a coloured light they glow like the motes of an enchanted wood).
                for (int k = 0; k < w * depth / 9000; ++k) {
                    const double x = rng.Range(0, w), y = rng.Range(top + 8, h), n = near(y), len = 10 + 22 * n;
                    for (int f = 0; f < 5; ++f) {
                        const double a = kPi * (0.15 + 0.175 * f);
                        cv.Taper({x, y}, {x - std::cos(a) * len, y - std::sin(a) * len * 0.7}, 1.2 + 1.5 * n, 0.4,
                                 Shade(FromRgb(0x3A8A5E), rng.Range(-0.2, 0.15)));
                    }
                }
                for (int k = 0; k < w * depth / 14000; ++k) {
                    const double x = rng.Range(0, w), y = rng.Range(top + 8, h), n = near(y);
                    for (int m = 0; m < 3; ++m) {
                        const double mx = x + rng.Range(-8, 8) * (0.5 + n), s = (1.5 + 2.5 * n) * rng.Range(0.7, 1.1);
                        cv.Rect(mx - 0.5, y - s, 1.2 + 0.5 * n, s, FromRgb(0xE8E0D0));
                        cv.Ellipse(mx, y - s, s * 1.1, s * 0.55, FromRgb(0xE8D8C8));
                    }
                }
                for (int k = 0; k < w * depth / 5000; ++k) {
                    const double x = rng.Range(0, w), y = rng.Range(top + 4, h), n = near(y);
                    cv.SoftEllipse(x, y, 10 + 26 * n, 4 + 9 * n, FromRgb(0xF0F0B0, 0.22));
                }
                for (int k = 0; k < w * depth / 9000; ++k)
                    cv.Glow(rng.Range(0, w), rng.Range(top + 4, h), rng.Range(2, 4), FromRgb(0xF8F8D0, 0.7), 1.6);
            }
            if (magic) {
                for (int k = 0; k < w * depth / 4000; ++k) {
                    const double x = rng.Range(0, w), y = rng.Range(top + 4, h);
                    cv.Glow(x, y, rng.Range(4, 10), FromRgb(rng.Next() % 2 ? 0x90E0FF : 0xE0A0FF, 0.8), 1.6);
                }
            }
            break;
        }
        case Ground::Sand: {
            for (int k = 0; k < w * depth / 300; ++k) {
                const double x = rng.Range(0, w), y = rng.Range(top, h), n = near(y);
                const double len = 8 + 30 * n;
                cv.Capsule({x, y}, {x + len, y + rng.Range(-1, 1)}, 0.5 + 0.5 * n, Shade(g0, rng.Range(-0.15, 0.12)));
            }
            for (int k = 0; k < w / 90; ++k) {   // shells and pebbles
                const double x = rng.Range(0, w), y = rng.Range(top + 10, h);
                cv.Ellipse(x, y, 2 + 2 * near(y), 1.5 + near(y), FromRgb(rng.Next() % 2 ? 0xF4E8E0 : 0x9A8A78));
            }
            break;
        }
        case Ground::Cracked: {
            for (int k = 0; k < w * depth / 3000; ++k) {
                double x = rng.Range(0, w), y = rng.Range(top + 4, h);
                for (int s = 0; s < 5; ++s) {
                    const double nx = x + rng.Range(-25, 25) * (0.5 + near(y)), ny = y + rng.Range(-6, 6);
                    cv.Capsule({x, y}, {nx, ny}, 0.7 + near(y), FromRgb(0x5A3A22, 0.8));
                    x = nx;
                    y = ny;
                }
            }
            for (int k = 0; k < w * depth / 900; ++k) {
                const double x = rng.Range(0, w), y = rng.Range(top, h);
                cv.Ellipse(x, y, 1.5 + 3 * near(y), 1 + 2 * near(y), Shade(g0, rng.Range(-0.3, 0.1)));
            }
            break;
        }
        case Ground::CaveRock:
        case Ground::MineDirt: {
            for (int k = 0; k < w * depth / 250; ++k) {
                const double x = rng.Range(0, w), y = rng.Range(top, h), n = near(y);
                cv.Ellipse(x, y, 1.5 + 4 * n, 1 + 2.5 * n, Shade(g0, rng.Range(-0.35, 0.2)));
            }
            if (look.ground == Ground::CaveRock) {
                for (int k = 0; k < 3 + w / 250; ++k) {   // puddles with a glint
                    const double x = rng.Range(0, w), y = rng.Range(top + 20, h - 10), n = near(y);
                    cv.SoftEllipse(x, y, 30 + 40 * n, 5 + 9 * n, FromRgb(0x5A8AA8, 0.5));
                    cv.Capsule({x - 10, y - 1}, {x + 12, y - 1}, 0.8, FromRgb(0xC8E8FF, 0.5));
                }
            } else {
                // Rails along the tunnel: two rails on sleepers.
                const double r0 = top + depth * 0.45, r1 = top + depth * 0.62;
                for (int x = -10; x < w; x += 34) cv.RoundRect(x, r0 - 4, 18, r1 - r0 + 10, 2, FromRgb(0x5A3E22));
                cv.Rect(0, r0, w, 3, FromRgb(0x9A9AA0));
                cv.Rect(0, r1, w, 4, FromRgb(0x9A9AA0));
            }
            break;
        }
        case Ground::Flagstones:
        case Ground::Tiles: {
            // Courses of stones that widen toward the front.
            const bool tiles = look.ground == Ground::Tiles;
            double y = top;
            int row = 0;
            while (y < h) {
                const double rowH = 16 + 40 * near(y);
                const double stoneW = (tiles ? 70 : 90) + 150 * near(y);
                const double off = (row % 2) * stoneW * 0.5 + rng.Range(0, stoneW * 0.3);
                for (double x = -off; x < w; x += stoneW * (tiles ? 1.0 : rng.Range(0.8, 1.2))) {
                    const Colour stone = Shade(Lerp(g0, g1, near(y)), rng.Range(-0.08, 0.08));
                    cv.RoundRect(x + 1, y + 1, stoneW - 2, rowH - 2, 4, stone);
                    cv.SoftEllipse(x + stoneW * 0.4, y + rowH * 0.4, stoneW * 0.3, rowH * 0.25, WithAlpha(Shade(stone, 0.12), 0.5));
                }
                cv.Rect(0, y, w, 1, Shade(g1, -0.3));
                y += rowH;
                ++row;
            }
            break;
        }
    }
}

// ---- above the ground: sky and far land, or walls ----

void PaintSky(Canvas& cv, Rng& rng, const Look& look, int w, int horizon) {
    cv.VGradient(0, 0, w, horizon + 2, FromRgb(look.skyTop), FromRgb(look.skyLow));
    const bool night = look.place == Place::MagicForest || look.place == Place::DemonShrine;
    if (night) {
        for (int k = 0; k < w * horizon / 1200; ++k)
            cv.Glow(rng.Range(0, w), rng.Range(0, horizon * 0.8), rng.Range(1.0, 2.0), FromRgb(0xE8E0FF, 0.9), 1.5);
        cv.Glow(w * 0.78, horizon * 0.25, 36, FromRgb(0xD0B0FF, 0.35), 2.0);
        cv.Ellipse(w * 0.78, horizon * 0.25, 12, 12, FromRgb(0xE8D8FF));
    } else {
        for (int k = 0; k < 2 + w / 200; ++k) {
            const double cx = rng.Range(0, w), cy = rng.Range(0.15, 0.55) * horizon, r = rng.Range(30, 60);
            for (int j = 0; j < 4; ++j)
                cv.SoftEllipse(cx + (j - 1.5) * r * 0.6, cy + (j % 2) * r * 0.15, r * 0.7, r * 0.3, FromRgb(0xFFFFFF, 0.55));
        }
    }
    const Colour far = FromRgb(look.far);
    switch (look.place) {
        case Place::Coast:
            // The sea out to the horizon, with light on the swell, meeting the sand.
            cv.VGradient(0, horizon - 40, w, 42, FromRgb(0x2A70B0), FromRgb(0x5AA8D8));
            for (int k = 0; k < w / 12; ++k) {
                const double x = rng.Range(0, w), y = rng.Range(horizon - 38, horizon - 2);
                cv.Capsule({x, y}, {x + rng.Range(6, 18), y}, 0.7, FromRgb(0xE0F4FF, 0.6));
            }
            break;
        case Place::Wasteland:
            FarRidge(cv, rng, w, horizon, std::min(70.0, horizon * 0.45), 2, far);
            FarRidge(cv, rng, w, horizon, std::min(30.0, horizon * 0.2), 5, Shade(far, -0.15));
            break;
        case Place::WindFort:
            FarRidge(cv, rng, w, horizon, std::min(60.0, horizon * 0.4), 2, far);
            break;
        case Place::DemonShrine:
            FarRidge(cv, rng, w, horizon, std::min(50.0, horizon * 0.35), 3, far);
            break;
        default:
            FarRidge(cv, rng, w, horizon, std::min(60.0, horizon * 0.4), 2, far);
            FarRidge(cv, rng, w, horizon, std::min(28.0, horizon * 0.2), 4, Shade(FromRgb(look.leaves), -0.1));
            break;
    }
}

void PaintWall(Canvas& cv, Rng& rng, const Look& look, int w, int bottom) {
    const Colour top = FromRgb(look.skyTop), low = FromRgb(look.skyLow), detail = FromRgb(look.far);
    cv.VGradient(0, 0, w, bottom + 2, top, low);
    switch (look.above) {
        case Above::RockWall:
        case Above::MineWall: {
            // Rough strata of rock.
            for (int k = 0; k < w * bottom / 700; ++k) {
                const double x = rng.Range(0, w), y = rng.Range(0, bottom);
                cv.Ellipse(x, y, rng.Range(10, 40), rng.Range(4, 12), Shade(Lerp(top, low, y / std::max(1, bottom)), rng.Range(-0.2, 0.15)));
            }
            if (look.above == Above::RockWall) {
                for (int k = 0; k < w / 40; ++k) {   // dripping points from the roof
                    const double x = rng.Range(0, w), len = rng.Range(10, std::max(12.0, bottom * 0.35));
                    cv.Polygon({{x - 7, 0}, {x + 7, 0}, {x, len}}, Shade(top, rng.Range(0.0, 0.2)));
                }
                for (int k = 0; k < 3 + w / 300; ++k)
                    cv.Glow(rng.Range(0, w), rng.Range(bottom * 0.3, bottom), rng.Range(20, 40), FromRgb(0x5AB0C8, 0.25), 1.8);
            } else {
                // Timber frames holding the tunnel, each with a lamp.
                for (int x = static_cast<int>(rng.Range(60, 160)); x < w; x += 260) {
                    cv.Rect(x - 8, 0, 16, bottom + 2, FromRgb(look.wood));
                    cv.Rect(x + 150 - 8, 0, 16, bottom + 2, FromRgb(look.wood));
                    cv.Rect(x - 14, std::max(0, bottom / 6), 178, 14, Shade(FromRgb(look.wood), -0.15));
                    cv.Glow(x + 75, bottom * 0.45, 40, FromRgb(0xFFB050, 0.55), 1.6);
                    cv.Ellipse(x + 75, bottom * 0.45, 4, 6, FromRgb(0xFFE0A0));
                }
            }
            break;
        }
        case Above::Masonry:
        case Above::HallWall: {
            const int bh = 24, bw = 56;
            for (int row = 0; row * bh < bottom; ++row) {
                for (int col = -1; col * bw < w; ++col) {
                    const double bx = col * bw + (row % 2) * bw / 2.0, by = row * bh;
                    cv.RoundRect(bx + 1, by + 1, bw - 2, bh - 2, 2, Shade(Lerp(top, low, by / std::max(1, bottom)), rng.Range(-0.15, 0.08)));
                }
            }
            // Columns and, between them, the place's sign: windows of sky, water, flame or a niche.
            const int span = 256;
            for (int x = 128; x < w + span; x += span) {
                const double cx = x - span / 2.0;
                const double top0 = bottom * 0.2, h0 = bottom * 0.65;
                if (bottom > 80) {
                    if (look.place == Place::WindShrine || look.place == Place::Tower) {
                        cv.RoundRect(cx - 30, top0, 60, h0, 28, FromRgb(look.place == Place::Tower ? 0xFFF4D0 : 0xB8DCF0));
                        cv.Glow(cx, top0 + h0 / 2, 60, FromRgb(0xFFFFFF, 0.35), 2.0);
                    } else if (look.place == Place::WaterShrine) {
                        cv.RoundRect(cx - 28, top0, 56, h0, 26, FromRgb(0x1A3A5A));
                        for (int j = 0; j < 5; ++j) cv.Capsule({cx - 20 + j * 10, top0 + 20}, {cx - 20 + j * 10, top0 + h0}, 1.2, FromRgb(0x9AD8F0, 0.6));
                    } else if (look.place == Place::FireShrine) {
                        cv.Glow(cx, top0 + h0 * 0.7, 50, FromRgb(0xF07020, 0.6), 1.6);
                        cv.Polygon({{cx - 14, top0 + h0}, {cx, top0 + h0 * 0.45}, {cx + 14, top0 + h0}}, FromRgb(0xFFB040));
                        cv.Rect(cx - 22, top0 + h0, 44, 8, FromRgb(0x3A2018));
                    } else {
                        cv.RoundRect(cx - 28, top0, 56, h0, 26, Shade(low, -0.55));
                        cv.Glow(cx, top0 + h0 / 2, 30, WithAlpha(detail, 0.5), 1.8);
                    }
                }
                cv.HGradient(x - 16, 0, 32, bottom + 2, Shade(low, 0.25), Shade(low, -0.35));
            }
            break;
        }
        case Above::Sky: break;
    }
    // A skirting where the wall meets the floor.
    cv.Rect(0, bottom - 4, w, 6, Shade(low, -0.45));
}

}  // namespace

namespace {

// The line above which a picture shows no ground, per pixel column: never below the table's
// ground top within 24 pixels either side, so that the edge slopes and never crosses ground a
// figure stands on. Columns where no figure stands take the lowest line the picture needs
// elsewhere, so that walls and sky keep one height.
std::vector<double> GroundLine(const PlaceGround& ground, int width, Rng& rng) {
    int usual = 0;
    for (int v : ground.top)
        if (v < 512) usual = std::max(usual, v);
    std::vector<double> line(static_cast<size_t>(width));
    Wobble wob(rng, 6);
    std::vector<double> need(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        const int v = ground.top[static_cast<size_t>(std::clamp(x / kGroundColumnWidth, 0, 31))];
        need[static_cast<size_t>(x)] = v < 512 ? v : usual;
    }
    // The lower envelope of the needs with a slope of one pixel down per pixel across: steps of
    // the table become slopes, and the line is never below what any column needs.
    for (int x = 0; x < width; ++x) {
        double y = need[static_cast<size_t>(x)];
        for (int dx = -240; dx <= 240; dx += 2) {
            const int xx = x + dx;
            if (xx < 0 || xx >= width) continue;
            y = std::min(y, need[static_cast<size_t>(xx)] + std::abs(dx) * 1.0);
        }
        line[static_cast<size_t>(x)] = std::max(0.0, y - 6 - 6 * (0.5 + 0.5 * wob.At(x / static_cast<double>(width))));
    }
    return line;
}

// Lays `above` over `cv` where y is above the line, with a soft two-pixel edge.
void LayAbove(Canvas& cv, const Canvas& above, const std::vector<double>& line, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
        const double edge = line[static_cast<size_t>(x)];
        for (int y = 0; y < std::min(cv.height(), static_cast<int>(edge) + 2); ++y) {
            const double cover = std::clamp(edge - y, 0.0, 1.0);
            const uint32_t p = above.At(x, y);
            if ((p >> 24) == 0 || cover <= 0) continue;
            cv.Blend(x, y, FromRgb(p & 0xFFFFFF, (p >> 24) / 255.0), cover);
        }
    }
}

}  // namespace

// A backdrop of an area's own place: true when the name is one of the areas' screen pictures
// with a ground row in the table.
bool PaintPlaceBackdrop(PaintJob& job, bool flooded) {
    if (!flooded && PaintStoryBackdrop(job)) return true;
    Place place;
    if (!PlaceOfName(job.spec.name, place)) return false;
    const PlaceGround* ground = GroundOf(job.spec.name);
    if (ground == nullptr) return false;
    const Look& look = LookOf(place);
    Canvas& cv = job.canvas;
    const int w = job.spec.width, h = job.spec.height;
    const std::vector<double> line = GroundLine(*ground, w, job.rng);
    const double lowest = *std::max_element(line.begin(), line.end());
    const double highest = *std::min_element(line.begin(), line.end());
    PaintGroundBand(cv, job.rng, look, w, h, 0);
    Canvas above(w, h);
    if (look.above == Above::Sky && highest >= 60) {
        PaintSky(above, job.rng, look, w, static_cast<int>(highest) + 4);
    } else if (look.above == Above::Sky) {
        // Open ground seen from above, reaching to the picture's top: where figures do not go,
        // the place's own edge (the sea, thick growth, a rock face).
        if (look.place == Place::Coast) {
            above.VGradient(0, 0, w, static_cast<int>(lowest) + 4, FromRgb(0x2A70B0), FromRgb(0x6AB8E0));
            for (int k = 0; k < w / 6; ++k) {
                const double x = job.rng.Range(0, w), y = job.rng.Range(0, lowest);
                above.Capsule({x, y}, {x + job.rng.Range(6, 18), y}, 0.8, FromRgb(0xE0F4FF, 0.6));
            }
        } else {
            above.VGradient(0, 0, w, static_cast<int>(lowest) + 4, Shade(FromRgb(look.leaves), -0.4), FromRgb(look.leaves));
            for (int k = 0; k < w / 14; ++k) {
                const double x = job.rng.Range(0, w), y = job.rng.Range(0, lowest + 6);
                Crown(above, job.rng, x, y, job.rng.Range(14, 28), job.rng.Range(10, 18), FromRgb(look.leaves));
            }
        }
    } else {
        PaintWall(above, job.rng, look, w, static_cast<int>(lowest) + 4);
    }
    LayAbove(cv, above, line, 0, w);
    // A shadow along the foot of the wall, and passages that recede into the dark.
    for (int x = 0; x < w; ++x) {
        const double edge = line[static_cast<size_t>(x)];
        if (look.above != Above::Sky || highest >= 60) {
            for (int y = static_cast<int>(edge); y < std::min(h, static_cast<int>(edge) + 10); ++y)
                cv.Blend(x, y, FromRgb(0x000000, 0.35 * (1 - (y - edge) / 10.0)));
        }
        if (look.above != Above::Sky && edge < 60) {
            for (int y = 0; y < 60; ++y) cv.Blend(x, y, FromRgb(0x000000, 0.55 * (1 - y / 60.0)));
        }
    }
    if (job.spec.name == "ZI-val1") {
        // The camp itself: its tents stand along the back of the clearing and its fire burns in
        // front of them, where the camp's people gather and talk.
        auto base = [&](double x) { return line[static_cast<size_t>(std::clamp(static_cast<int>(x), 0, w - 1))] + 10; };
        PaintTent(cv, 300, base(300), 180, 138, FromRgb(0xD8C8A0));
        PaintTent(cv, 770, base(770), 150, 116, FromRgb(0xB89868));
        PaintTent(cv, 930, base(930), 110, 86, FromRgb(0xC8B088));
        PaintCampFire(cv, 540, base(540) + 40, 0.9, true);
    }
    if (flooded) {
        // Water over the floor and the foot of the walls, everywhere the actors walk; the walls
        // above it stay as they are.
        const Colour water = Lerp(job.family, FromRgb(0x3A8AC0), 0.35);
        for (int x = 0; x < w; ++x) {
            const int surface = std::max(0, static_cast<int>(line[static_cast<size_t>(x)]) - 8);
            for (int y = surface; y < h; ++y) {
                const double t = (y - surface) / static_cast<double>(std::max(1, h - surface));
                cv.Blend(x, y, Lerp(WithAlpha(Shade(water, 0.15), 0.6), WithAlpha(Shade(water, -0.35), 0.8), t));
            }
            if (surface > 0) cv.Blend(x, surface, FromRgb(0xC8ECFF, 0.7));
        }
        for (int k = 0; k < w * h / 700; ++k) {
            const double x = job.rng.Range(0, w), y = job.rng.Range(line[static_cast<size_t>(std::clamp(static_cast<int>(x), 0, w - 1))] + 4, h);
            const double t = y / h;
            cv.Capsule({x, y}, {x + 6 + 30 * t, y}, 0.5 + 0.8 * t, FromRgb(0xB8E0FF, job.rng.Range(0.25, 0.5)));
        }
    }
    return true;
}

namespace {

// ---- the things cut from piece sheets ----

// An organic blob filling most of a box, edge wobbling, soft: foliage, rock or a cliff face.
void Blob(Canvas& cv, Rng& rng, double x, double y, double w, double h, const Colour& c) {
    Wobble wob(rng, 3);
    std::vector<Point> pts;
    for (int i = 0; i < 72; ++i) {
        const double a = 2 * kPi * i / 72;
        const double k = 0.86 + 0.12 * wob.At(i / 72.0 * 2);
        pts.push_back({x + w / 2 + std::cos(a) * w / 2 * k, y + h / 2 + std::sin(a) * h / 2 * k});
    }
    cv.Polygon(pts, c);
}

void Crown(Canvas& cv, Rng& rng, double cx, double cy, double rx, double ry, const Colour& leaves) {
    cv.SoftEllipse(cx, cy + ry * 0.3, rx * 1.05, ry * 0.9, FromRgb(0x000000, 0.25));
    Blob(cv, rng, cx - rx, cy - ry, rx * 2, ry * 2, Shade(leaves, -0.15));
    for (int k = 0; k < 5; ++k) {
        const double a = rng.Range(0, 2 * kPi);
        cv.Ellipse(cx + std::cos(a) * rx * 0.45, cy + std::sin(a) * ry * 0.4 - ry * 0.15, rx * 0.4, ry * 0.35,
                   Shade(leaves, rng.Range(-0.05, 0.2)));
    }
}

// One tree of the place standing at (x, base), about h high and at most w wide.
void Tree(Canvas& cv, Rng& rng, const Look& look, double x, double base, double w, double h) {
    const Colour leaves = FromRgb(look.leaves), wood = FromRgb(look.wood);
    switch (look.thing) {
        case Thing::Pines: {
            cv.Taper({x, base}, {x, base - h * 0.35}, w * 0.07, w * 0.05, wood);
            const int tiers = 4;
            for (int k = 0; k < tiers; ++k) {
                const double y = base - h * (0.22 + 0.19 * k), half = w * (0.5 - 0.09 * k);
                cv.Polygon({{x - half, y}, {x + half, y}, {x + half * 0.1, y - h * 0.32}, {x - half * 0.1, y - h * 0.32}},
                           Shade(leaves, -0.12 + 0.08 * k));
            }
            cv.Polygon({{x - w * 0.12, base - h * 0.85}, {x + w * 0.12, base - h * 0.85}, {x, base - h}}, Shade(leaves, 0.2));
            break;
        }
        case Thing::Palms: {
            const double lean = rng.Range(-0.25, 0.25) * h;
            cv.Taper({x, base}, {x + lean, base - h * 0.8}, w * 0.06, w * 0.035, wood);
            for (int k = 0; k < 6; ++k) {
                const double a = kPi * (0.1 + 0.16 * k);
                cv.Taper({x + lean, base - h * 0.8}, {x + lean - std::cos(a) * w * 0.5, base - h * 0.8 - std::sin(a) * h * 0.2 + h * 0.12}, w * 0.05, 1,
                         Shade(leaves, rng.Range(-0.1, 0.15)));
            }
            break;
        }
        case Thing::GlowTrees: {
            cv.Taper({x, base}, {x, base - h * 0.5}, w * 0.08, w * 0.05, wood);
            Crown(cv, rng, x, base - h * 0.68, w * 0.48, h * 0.3, leaves);
            for (int k = 0; k < 4; ++k)
                cv.Glow(x + rng.Range(-w * 0.35, w * 0.35), base - h * rng.Range(0.5, 0.85), rng.Range(5, 9), FromRgb(0x9AE8FF, 0.8), 1.5);
            break;
        }
        default: {
            cv.Taper({x, base}, {x, base - h * 0.5}, w * 0.08, w * 0.05, wood);
            Crown(cv, rng, x, base - h * 0.66, w * 0.48, h * 0.32, leaves);
            break;
        }
    }
}

// A rock or crag of the place, resting on `base`.
void Rock(Canvas& cv, Rng& rng, const Look& look, double x, double base, double w, double h) {
    const Colour stone = look.thing == Thing::Crags ? FromRgb(0x9A5A3A) : look.place == Place::Coast ? FromRgb(0x8A8680) : FromRgb(look.leaves);
    cv.SoftEllipse(x, base - 2, w * 0.5, std::max(3.0, h * 0.08), FromRgb(0x000000, 0.3));
    Blob(cv, rng, x - w / 2, base - h, w, h, stone);
    cv.Ellipse(x - w * 0.12, base - h * 0.7, w * 0.22, h * 0.14, Shade(stone, 0.2));
    cv.Capsule({x - w * 0.2, base - h * 0.35}, {x + w * 0.15, base - h * 0.5}, 1.0, Shade(stone, -0.3));
}

// A column or pillar of the place, on its plinth, as wide as w.
void Column(Canvas& cv, const Look& look, double x, double top, double base, double w) {
    const Colour stone = FromRgb(look.leaves), trim = FromRgb(look.wood);
    cv.RoundRect(x - w * 0.5, base - 14, w, 14, 3, Shade(stone, -0.1));
    cv.HGradient(static_cast<int>(x - w * 0.36), static_cast<int>(top + 14), static_cast<int>(w * 0.72), static_cast<int>(base - top - 28),
                 Shade(stone, 0.3), Shade(stone, -0.35));
    cv.RoundRect(x - w * 0.5, top, w, 14, 3, Shade(stone, 0.1));
    cv.Glow(x, top + 7, w * 0.4, WithAlpha(trim, 0.6), 2.0);
}

// A thick wall of the hall standing at a room's side: a block of dark courses with rounded
// corners, its face toward the room lit and trimmed, so it ends in its own outline.
void WallBlock(Canvas& cv, Rng& rng, const Look& look, double x, double y, double w, double h, bool leftSide) {
    const Colour stone = FromRgb(look.skyLow), trim = FromRgb(look.far);
    cv.RoundRect(x, y, w, h, 18, Shade(stone, -0.25));
    for (int row = 0; row * 22 + 8 < h - 8; ++row) {
        const double by = y + 6 + row * 22, off = (row % 2) * 24;
        for (double bx = x + 6 - off; bx < x + w - 6; bx += 48) {
            const double l = std::max(bx, x + 6), r = std::min(bx + 46, x + w - 6);
            if (r - l > 6) cv.RoundRect(l, by, r - l, 19, 3, Shade(stone, rng.Range(-0.12, 0.06)));
        }
    }
    // The same rectangle may stand at either side of a room: both long edges are trimmed, the
    // one toward the room (as first laid) a little brighter.
    for (const bool room : {true, false}) {
        const bool right = room == leftSide;
        const double face = right ? x + w - 16 : x;
        const double lit = room ? 0.3 : 0.12;
        cv.HGradient(static_cast<int>(face), static_cast<int>(y + 10), 16, static_cast<int>(h - 20),
                     right ? Shade(stone, -0.1) : Shade(stone, lit), right ? Shade(stone, lit) : Shade(stone, -0.1));
        for (double gy = y + h * 0.3; gy < y + h - 40; gy += h * 0.35) cv.Glow(face + 8, gy, 14, WithAlpha(trim, room ? 0.6 : 0.35), 1.8);
    }
    cv.RoundRect(x + 4, y + 4, w - 8, 10, 5, Shade(stone, 0.2));
}

// A mine's timber prop.
void Timber(Canvas& cv, const Look& look, double x, double top, double base, double w) {
    const Colour wood = FromRgb(look.wood);
    cv.RoundRect(x - w * 0.18, top, w * 0.36, base - top, 3, wood);
    cv.Rect(x - w * 0.18 + 3, top, 2, base - top, Shade(wood, 0.25));
    cv.Glow(x, top + (base - top) * 0.3, w * 0.4, FromRgb(0xFFB050, 0.5), 1.6);
}

// The thing cut at one rectangle, by where the area lays it: a long strip along the screen's
// top edge, a low strip along its bottom, a tall piece at a side, a wide wall, or a thing that
// stands on its base (a prop).
// A raised platform of the tower: a lit top face and its front face below, corners rounded.
void Platform(Canvas& cv, const Look& look, double x, double top, double w, double depth, double rise) {
    const Colour stone = FromRgb(look.leaves);
    cv.SoftEllipse(x + w / 2, top + depth + rise, w * 0.55, 10, FromRgb(0x000000, 0.3));
    cv.RoundRect(x, top + depth - 6, w, rise + 6, 6, Shade(stone, -0.3));
    for (int k = 1; k < 4; ++k) cv.Rect(x + 4, top + depth + rise * k / 4.0, w - 8, 1.5, Shade(stone, -0.45));
    cv.RoundRect(x, top, w, depth, 10, Shade(stone, 0.1));
    cv.RoundRect(x + 6, top + 4, w - 12, depth - 8, 8, Shade(stone, 0.22));
    cv.Glow(x + w / 2, top + depth / 2, std::min(w, depth) * 0.45, FromRgb(look.wood, 0.35), 2.0);
}

// A low rail or hedge along a wide, low rectangle: posts and a rounded rail, or a row of bushes.
void Rail(Canvas& cv, Rng& rng, const Look& look, bool organic, double x0, double y0, double x1, double y1) {
    const double h = y1 - y0;
    if (organic) {
        const int n = std::max(2, static_cast<int>((x1 - x0) / 60));
        for (int k = 0; k < n; ++k) {
            const double t = (k + 0.5) / n, bw = (x1 - x0) / n * 1.3;
            Blob(cv, rng, x0 + t * (x1 - x0) - bw / 2, y0 + h * 0.2, bw, h * 0.8, Shade(FromRgb(look.leaves), rng.Range(-0.2, 0.05)));
        }
        return;
    }
    const Colour stone = FromRgb(look.leaves);
    cv.RoundRect(x0, y0 + h * 0.1, x1 - x0, std::max(4.0, h * 0.22), h * 0.1, Shade(stone, 0.15));
    for (double x = x0 + 12; x < x1 - 8; x += 48) cv.RoundRect(x, y0 + h * 0.2, 12, h * 0.75, 4, Shade(stone, -0.1));
    cv.RoundRect(x0, y1 - h * 0.2, x1 - x0, h * 0.18, h * 0.08, Shade(stone, -0.25));
}

// The thing cut at one rectangle, by where the area lays it: a long strip along the screen's
// top edge, a low strip along its bottom, a tall piece at a side, a wide wall, or a thing that
// stands on its base (a prop). A piece behind the actors keeps upright things out of the box
// where figures stand on it, and shows only flat patches of ground there.
// Slender things across a piece laid over the actors where the leader can stand behind any
// part of it: low saplings or reeds outdoors, thin spires of rock or hanging ones elsewhere, at
// most eight pixels across and 56 apart, clear of the piece's edges.
void SlenderThings(Canvas& cv, Rng& rng, const Look& look, bool organic, const PlaceCut& cut) {
    const double L = cut.left, T = cut.top, W = cut.right - cut.left, H = cut.bottom - cut.top;
    const bool hanging = cut.y <= 20 && !organic;
    for (double x = L + rng.Range(14, 40); x < L + W - 10; x += 56 + rng.Range(0, 16)) {
        const double foot = T + H - 4, reach = std::min(H - 8, rng.Range(34, 84));
        if (organic) {
            const Colour stem = Shade(FromRgb(look.wood), rng.Range(-0.1, 0.1));
            cv.Taper({x, foot}, {x + rng.Range(-3, 3), foot - reach}, 3.0, 1.2, stem);
            for (double y = foot - reach * 0.35; y > foot - reach; y -= rng.Range(9, 15))
                cv.Ellipse(x + rng.Range(-1.5, 1.5), y, 3.8, 5.5, Shade(FromRgb(look.leaves), rng.Range(-0.15, 0.15)));
        } else if (hanging) {
            const double top = T + 4;
            cv.Taper({x, top}, {x, top + reach}, 4.0, 1.0, Shade(FromRgb(look.skyLow), -0.2));
        } else {
            cv.Taper({x, foot}, {x, foot - reach}, 4.0, 1.0, Shade(FromRgb(look.far), rng.Range(-0.25, 0.0)));
        }
    }
}

// `overActors`: the part of the rectangle that some piece laid over the actors keeps clear but for
// slender things (empty when none does); it joins the walked box.
void PaintCut(Canvas& cv, Rng& rng, const Look& look, PlaceCut cut, const SheetBox& overActors, bool opaque) {
    double L = cut.left, T = cut.top, W = cut.right - cut.left, H = cut.bottom - cut.top;
    if (W < 8 || H < 8) return;
    cv.Clip(cut.left, cut.top, static_cast<int>(W), static_cast<int>(H));
    const bool organic = look.thing == Thing::Trees || look.thing == Thing::Pines || look.thing == Thing::Palms ||
                         look.thing == Thing::GlowTrees;
    const bool front = overActors.right > overActors.left;
    if (front) {
        SheetBox& k = cut.walked;
        if (k.right > k.left) {
            k = {std::min(k.left, overActors.left), std::min(k.top, overActors.top), std::max(k.right, overActors.right),
                 std::max(k.bottom, overActors.bottom)};
        } else {
            k = overActors;
        }
        // On a sheet painted solid, the part over the actors is opened first.
        if (opaque) cv.Replace(overActors.left, overActors.top, overActors.right - overActors.left, overActors.bottom - overActors.top, 0);
    }
    if (cut.walked.right > cut.walked.left) {
        const SheetBox& k = cut.walked;
        for (int n = 0; !front && n < std::max(1.0, (k.right - k.left) * (k.bottom - k.top) / 9000.0); ++n) {
            const double px = rng.Range(k.left, k.right), py = rng.Range(k.top, k.bottom);
            cv.SoftEllipse(px, py, rng.Range(20, 50), rng.Range(6, 14),
                           organic ? FromRgb(look.leaves, 0.3) : WithAlpha(Shade(FromRgb(look.groundLow), -0.2), 0.3));
        }
        // The largest strip of the rectangle clear of the walked box holds the thing.
        struct Strip { double l, t, w, h; };
        const Strip strips[] = {
            {L, T, W, std::max(0.0, k.top - 12 - T)},
            {L, k.bottom + 12.0, W, std::max(0.0, T + H - k.bottom - 12)},
            {L, T, std::max(0.0, k.left - 12 - L), H},
            {k.right + 12.0, T, std::max(0.0, L + W - k.right - 12), H},
        };
        const Strip* best = &strips[0];
        for (const Strip& st : strips)
            if (st.w * st.h > best->w * best->h) best = &st;
        // In the cave and the hall a small corner left over is no place for a thing either.
        const bool corner = (look.place == Place::SeaCave || look.place == Place::DarkHall) && best->w < 64 && best->h < 64;
        if (front && (best->w < 24 || best->h < 24)) {
            // The leader walks behind all of it: slender things only, each narrower than a
            // third of a figure and far enough apart that a figure is behind one at most.
            SlenderThings(cv, rng, look, organic, cut);
            cv.Unclip();
            return;
        }
        if (best->w < 24 || best->h < 24 || corner) {
            // Figures stand all over it: a flat thing on the ground, a worn patch of moss or
            // sand outdoors, an inlaid stone ring indoors.
            const double cx = L + W / 2, cy = T + H / 2;
            if (look.above == Above::Sky) {
                cv.SoftEllipse(cx, cy, W * 0.42, H * 0.4, WithAlpha(Shade(FromRgb(look.groundTop), -0.18), 0.9));
            } else {
                cv.SoftEllipse(cx, cy, W * 0.42, H * 0.4, WithAlpha(Shade(FromRgb(look.groundTop), 0.12), 0.95));
                cv.Ring(cx, cy, std::min(W, H) * 0.22, 3, WithAlpha(FromRgb(look.wood), 0.8));
            }
            cv.Unclip();
            return;
        }
        L = best->l;
        T = best->t;
        W = best->w;
        H = best->h;
    }
    const double inset = std::clamp(std::min(W, H) * 0.06, 3.0, 12.0);
    const double x0 = L + inset, x1 = L + W - inset, y0 = T + inset, y1 = T + H - inset;
    const double cw = x1 - x0, ch = y1 - y0;
    // The cave's and the hall's tall, narrow pieces from the screen's top are rock columns and
    // pillars at the side of a room, not overhangs.
    const bool walled = look.place == Place::SeaCave || look.place == Place::DarkHall;
    const bool screenTop = cut.y <= 20 && cut.use != CutUse::Prop && H < 260 && !(walled && H >= 2.2 * W);
    const bool screenBottom = cut.use == CutUse::Front && cut.y + H >= 440 && W > H;
    const bool side = (cut.x + W <= 330 || cut.x >= 700) && H >= 2.2 * W;
    const bool outdoors = look.above == Above::Sky;
    if (cut.sheet == "SH-sinL2") {
        // The tower's blocks: a platform over the footprint the floor raises (x 40..320 of the
        // cut, the top face 100 deep from y 20, the front face down to the cut's foot).
        Platform(cv, look, L + 40, T + 20, 280, 100, H - 125);
    } else if (screenBottom) {
        // Low growth or stones along the front edge: only the lowest third, so figures show.
        const double band = std::min(ch * 0.4, 60.0);
        const int n = std::max(2, static_cast<int>(cw / 70));
        for (int k = 0; k < n; ++k) {
            const double t = (k + 0.5) / n, x = x0 + t * cw, taper = std::sin(t * kPi);
            const double bw = cw / n * 1.1, bh = band * (0.55 + 0.45 * taper) * rng.Range(0.8, 1.0);
            if (organic) {
                Blob(cv, rng, x - bw / 2, y1 - bh, bw, bh, Shade(FromRgb(look.leaves), rng.Range(-0.2, 0.05)));
            } else {
                Rock(cv, rng, look, x, y1, bw * 0.9, bh);
            }
        }
    } else if (W >= 3 * H && look.thing == Thing::Boulders) {
        // A wide, low piece of the cave: a heap of boulders, the largest in the middle.
        const int n = std::max(2, static_cast<int>(cw / 80));
        for (int k = 0; k < n; ++k) {
            const double t = (k + 0.5) / n, x = x0 + t * cw, bw = cw / n * 1.15;
            Rock(cv, rng, look, x, y1, bw, ch * (0.6 + 0.4 * std::sin(t * kPi)) * rng.Range(0.85, 1.0));
        }
    } else if (W >= 3 * H) {
        Rail(cv, rng, look, organic, x0, y0, x1, y1);
    } else if (screenTop) {
        // A row of crowns or overhanging rock along the top, rounded below and at both ends.
        const int n = std::max(2, static_cast<int>(cw / 110));
        for (int k = 0; k < n; ++k) {
            const double t = (k + 0.5) / n, x = x0 + t * cw, taper = 0.6 + 0.4 * std::sin(t * kPi);
            const double rx = cw / n * 0.62, ry = ch * 0.42 * taper;
            if (organic && outdoors) {
                cv.Taper({x, y1 - ch * 0.1}, {x, y0 + ch * 0.3}, rx * 0.12, rx * 0.08, FromRgb(look.wood));
                Crown(cv, rng, x, y0 + ch * 0.38, rx, ry, FromRgb(look.leaves));
            } else {
                Blob(cv, rng, x - rx, y0 - ch * 0.1, rx * 2, ch * 0.7 * taper, Shade(FromRgb(look.skyLow), rng.Range(-0.3, -0.05)));
            }
        }
    } else if (side) {
        // A tall tree, rock column or pillar on the side toward the screen's edge.
        const bool leftSide = cut.x + W / 2 < 512;
        const double x = leftSide ? x0 + cw * 0.38 : x1 - cw * 0.38;
        if (organic) Tree(cv, rng, look, x, y1, cw * 0.75, ch);
        else if (look.place == Place::DarkHall && cw >= 80) WallBlock(cv, rng, look, x0, y0, cw, ch, leftSide);
        else if (look.thing == Thing::Timber) Timber(cv, look, x, y0, y1, cw * 0.8);
        else if (look.thing == Thing::Columns || look.thing == Thing::Pillars) Column(cv, look, x, y0, y1, cw * 0.6);
        else Blob(cv, rng, x - cw * 0.35, y0, cw * 0.7, ch, FromRgb(look.skyLow));
    } else if (W >= 200 && H >= 200 && cut.use != CutUse::Prop) {
        // A wide wall or cliff face laid over the screen: a rounded mass with a lit edge.
        const Colour mass = look.above == Above::Sky ? Shade(FromRgb(look.far), -0.2) : Shade(FromRgb(look.skyLow), -0.1);
        Blob(cv, rng, x0, y0, cw, ch * 1.05, mass);
        for (int k = 0; k < static_cast<int>(cw * ch / 1500); ++k) {
            const double px = rng.Range(x0 + cw * 0.15, x1 - cw * 0.15), py = rng.Range(y0 + ch * 0.15, y1 - ch * 0.15);
            cv.Ellipse(px, py, rng.Range(6, 18), rng.Range(3, 8), Shade(mass, rng.Range(-0.2, 0.15)));
        }
        if (organic) {
            for (int k = 0; k < 3; ++k) Crown(cv, rng, x0 + cw * (0.25 + 0.25 * k), y0 + ch * 0.2, cw * 0.18, ch * 0.12, FromRgb(look.leaves));
        }
    } else {
        // A thing standing on its base.
        const double x = (x0 + x1) / 2;
        if (organic && (cut.use == CutUse::Prop || H > W)) Tree(cv, rng, look, x, y1, cw, ch);
        else if (look.thing == Thing::Columns || look.thing == Thing::Pillars) {
            if (H > W * 1.5) Column(cv, look, x, y0, y1, cw * 0.8);
            else Rock(cv, rng, look, x, y1, cw, ch * 0.9);
        } else if (look.thing == Thing::Timber && H > W) Timber(cv, look, x, y0, y1, cw);
        else Rock(cv, rng, look, x, y1, cw, ch * 0.85);
    }
    cv.Unclip();
}

long Area(int l, int t, int r, int b) { return r > l && b > t ? long{r - l} * (b - t) : 0; }

// The part of a rectangle of a sheet that the sheet's pieces laid over the actors keep clear
// (their walked boxes, see place_layouts.h): the box around all of them within the rectangle.
SheetBox OverActors(std::string_view sheet, const PlaceCut& box) {
    SheetBox u;
    for (const PlaceCut& f : PlaceCuts()) {
        if (f.sheet != sheet || f.use != CutUse::Front || f.walked.right <= f.walked.left) continue;
        const SheetBox k{std::max(box.left, f.walked.left), std::max(box.top, f.walked.top), std::min(box.right, f.walked.right),
                         std::min(box.bottom, f.walked.bottom)};
        if (k.right <= k.left || k.bottom <= k.top) continue;
        if (u.right <= u.left) u = k;
        else u = {std::min(u.left, k.left), std::min(u.top, k.top), std::max(u.right, k.right), std::max(u.bottom, k.bottom)};
    }
    return u;
}

// Where a cut of a sheet cut in overlapping rectangles holds its thing: the part it shares with a
// rectangle that overlaps most of it, or the largest strip of it clear of one that overlaps it
// less; the laid place and the walked box follow the part.
PlaceCut PaintBox(const PlaceCut& cut, const std::vector<const PlaceCut*>& all) {
    int l = cut.left, t = cut.top, r = cut.right, b = cut.bottom;
    for (const PlaceCut* d : all) {
        const bool holds = cut.left <= d->left && cut.top <= d->top && cut.right >= d->right && cut.bottom >= d->bottom;
        const bool inside = d->left <= cut.left && d->top <= cut.top && d->right >= cut.right && d->bottom >= cut.bottom;
        if (holds || inside) continue;
        const int il = std::max(l, d->left), it = std::max(t, d->top), ir = std::min(r, d->right), ib = std::min(b, d->bottom);
        if (ir <= il || ib <= it) continue;
        const long shared = Area(std::max(cut.left, d->left), std::max(cut.top, d->top), std::min(cut.right, d->right),
                                 std::min(cut.bottom, d->bottom));
        const long smaller = std::min(Area(cut.left, cut.top, cut.right, cut.bottom), Area(d->left, d->top, d->right, d->bottom));
        if (2 * shared >= smaller) {
            l = il, t = it, r = ir, b = ib;
            continue;
        }
        struct Strip { int l, t, r, b; };
        const Strip strips[] = {{l, t, r, d->top}, {l, d->bottom, r, b}, {l, t, d->left, b}, {d->right, t, r, b}};
        const Strip* best = &strips[0];
        for (const Strip& st : strips)
            if (Area(st.l, st.t, st.r, st.b) > Area(best->l, best->t, best->r, best->b)) best = &st;
        l = best->l, t = best->t, r = std::max(best->l, best->r), b = std::max(best->t, best->b);
    }
    PlaceCut box = cut;
    box.left = l, box.top = t, box.right = r, box.bottom = b;
    box.x = cut.x + (l - cut.left);
    box.y = cut.y + (t - cut.top);
    if (cut.walked.right > cut.walked.left) {
        box.walked = {std::max(l, cut.walked.left), std::max(t, cut.walked.top), std::min(r, cut.walked.right), std::min(b, cut.walked.bottom)};
        if (box.walked.right <= box.walked.left || box.walked.bottom <= box.walked.top) box.walked = {};
    }
    return box;
}

}  // namespace

void OverlayGround(PaintJob& job, const Look& look);

// A piece sheet of an area's place: true when the name is one of the areas' screen pictures that
// the area code cuts pieces from. An opaque sheet is the place's wall all over first; where its
// ground row says figures stand on it, ground is laid from that line down.
bool PaintPlaceSheet(PaintJob& job, bool opaque) {
    if (!opaque && PaintStorySheet(job)) return true;
    Place place;
    if (!PlaceOfName(job.spec.name, place)) return false;
    bool any = false;
    for (const PlaceCut& cut : PlaceCuts()) any = any || cut.sheet == job.spec.name;
    if (!any) return false;
    const Look& look = LookOf(place);
    Canvas& cv = job.canvas;
    const int w = job.spec.width, h = job.spec.height;
    if (opaque) {
        PaintWall(cv, job.rng, look, w, h);
        if (look.above == Above::Sky) cv.VGradient(0, 0, w, h, Shade(FromRgb(look.far), -0.2), Shade(FromRgb(look.far), -0.45));
    }
    // One thing per rectangle: a rectangle cut again for another use, or holding a smaller
    // rectangle cut from the same sheet, shows the thing of the smaller one whole (painting both
    // would cut one thing by the other's edge). Pieces behind the actors come first, so their
    // walked boxes keep the shared rectangle flat where figures stand.
    std::vector<const PlaceCut*> cuts;
    for (const PlaceCut& cut : PlaceCuts())
        if (cut.sheet == job.spec.name) cuts.push_back(&cut);
    std::stable_sort(cuts.begin(), cuts.end(), [](const PlaceCut* a, const PlaceCut* b) {
        const long areaA = long{a->right - a->left} * (a->bottom - a->top), areaB = long{b->right - b->left} * (b->bottom - b->top);
        if (areaA != areaB) return areaA < areaB;
        return (a->walked.right > a->walked.left) > (b->walked.right > b->walked.left);
    });
    // The cave's and the hall's wall sheets are also cut in rectangles that overlap without one
    // holding the other. Two that share most of their area hold one thing in the part they share;
    // otherwise each keeps its thing out of the other, so that neither shows a piece of the
    // other's thing cut by its edge.
    const bool separate = place == Place::SeaCave || place == Place::DarkHall;
    std::vector<const PlaceCut*> painted;
    std::vector<PlaceCut> boxes;
    for (const PlaceCut* c : cuts) {
        const PlaceCut& cut = *c;
        bool holds = false;
        for (const PlaceCut* d : painted)
            holds = holds || (d->left >= cut.left && d->top >= cut.top && d->right <= cut.right && d->bottom <= cut.bottom);
        if (holds) continue;
        painted.push_back(c);
        PlaceCut box = cut;
        if (separate) box = PaintBox(cut, cuts);
        bool same = false;
        for (const PlaceCut& b : boxes)
            same = same || (b.left == box.left && b.top == box.top && b.right == box.right && b.bottom == box.bottom);
        if (same) continue;
        boxes.push_back(box);
        Rng rng(NameHash(std::string(cut.sheet)) ^ static_cast<uint32_t>(cut.left * 7919 + cut.top * 104729 + cut.right * 31 + cut.bottom));
        PaintCut(cv, rng, look, box, OverActors(job.spec.name, box), opaque);
    }
    OverlayGround(job, look);
    return true;
}

namespace {

// Whether a point of a sheet lies in the clear box of one of its pieces laid over the actors.
bool InFrontClear(std::string_view sheet, int x, int y) {
    for (const PlaceCut& f : PlaceCuts())
        if (f.sheet == sheet && f.use == CutUse::Front && f.walked.Holds(x, y)) return true;
    return false;
}

}  // namespace

// Ground from each column's line down, in the columns of a sheet where figures stand on it.
void OverlayGround(PaintJob& job, const Look& look) {
    const PlaceGround* ground = GroundOf(job.spec.name);
    if (ground == nullptr) return;
    Canvas& cv = job.canvas;
    const int w = job.spec.width, h = job.spec.height;
    Canvas floor(w, h);
    PaintGroundBand(floor, job.rng, look, w, h, 0);
    for (int x = 0; x < w; ++x) {
        const int need = ground->top[static_cast<size_t>(std::clamp(x / kGroundColumnWidth, 0, 31))];
        if (need >= 512) continue;
        for (int y = std::max(0, need - 16); y < h; ++y) {
            if (InFrontClear(job.spec.name, x, y)) continue;
            const uint32_t p = floor.At(x, y);
            cv.Blend(x, y, FromRgb(p & 0xFFFFFF), std::clamp((y - (need - 16)) / 8.0, 0.0, 1.0));
        }
    }
}

// The demon shrine's hall sheet: its walls, then the floor where a figure stands on its pieces.
void OpenFrontCuts(PaintJob& job) {
    Canvas& cv = job.canvas;
    for (const PlaceCut& f : PlaceCuts()) {
        if (f.sheet != job.spec.name || f.use != CutUse::Front || f.walked.right <= f.walked.left) continue;
        const SheetBox& k = f.walked;
        cv.Replace(k.left, k.top, k.right - k.left, k.bottom - k.top, 0);
        cv.Clip(f.left, f.top, f.right - f.left, f.bottom - f.top);
        const Colour stone = Shade(job.family, 0.1);
        const double top = std::max(k.top, f.top + 6) + 2.0, foot = std::min(k.bottom, f.bottom - 4);
        cv.Rect(std::max(k.left, f.left + 6), top, std::min(k.right, f.right - 6) - std::max(k.left, f.left + 6), 4, stone);
        for (double x = std::max(k.left, f.left + 6) + 12; x < std::min(k.right, f.right - 6) - 4; x += 56)
            cv.Rect(x, top, 8, foot - top, Shade(stone, -0.15));
        cv.Unclip();
    }
}

void PaintPlaceGroundOver(PaintJob& job) {
    Place place;
    if (!PlaceOfName(job.spec.name, place)) return;
    OverlayGround(job, LookOf(place));
}

}  // namespace kit
