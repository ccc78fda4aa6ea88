// kit/paint_world.cpp: places. Backdrops and layers by area family (sky by time of day, distant
// hills or walls, ground), ground textures, scenery pieces (trees, rocks, pillars, tents, doors,
// stairs), the staff-roll pages and the title picture.
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "kit/painters.h"
#include "kit/surface.h"

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979;

bool Has(std::string_view name, std::initializer_list<std::string_view> hints) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view h : hints)
        if (lower.find(h) != std::string::npos) return true;
    return false;
}

struct AreaPalette {
    uint32_t skyTop, skyLow, far, near, groundTop, groundLow;
    bool sky;       // false: a closed place (walls all round)
};

constexpr AreaPalette kAreaPalettes[] = {
    //  sky top   sky low   far       near      ground    ground low  sky
    {0x4A78B8, 0xB8D4E8, 0x7E9AAE, 0x5E8050, 0x8A7450, 0x6A5638, true},    // camp
    {0x3A78D0, 0xC8E4F4, 0x86A8C0, 0x5A9448, 0x6AA040, 0x4A7A30, true},    // fields and coast
    {0x3A6488, 0x98B8B0, 0x3C5A48, 0x24402C, 0x3E6A2E, 0x2A4A20, true},    // forests
    {0x6A5088, 0xE8A878, 0x8A7078, 0x6A5A60, 0x9A9488, 0x726C64, true},    // shrines
    {0x1A1822, 0x2E2A34, 0x3A3640, 0x2A2630, 0x4A4440, 0x2E2A28, false},   // dungeons and fort
    {0xC07040, 0xF0C080, 0xA0603C, 0x804830, 0xC89A60, 0xA07440, true},    // wasteland
    {0x0E1430, 0x3A3A70, 0x4A4A68, 0x383850, 0x6A6478, 0x4A4658, true},    // towers
};

const AreaPalette& PaletteOf(AreaFamily f) { return kAreaPalettes[static_cast<int>(f)]; }

// A ridge line across the width: smooth seeded bumps around `level` (y) of height `amp`.
std::vector<Point> Ridge(Rng& rng, int x, int width, double level, double amp, double bottom, int bumps) {
    std::vector<double> phase(3), freq(3);
    for (int k = 0; k < 3; ++k) {
        phase[static_cast<size_t>(k)] = rng.Range(0, 2 * kPi);
        freq[static_cast<size_t>(k)] = bumps * (k + 1) * rng.Range(0.7, 1.3);
    }
    std::vector<Point> points;
    points.push_back({static_cast<double>(x), bottom});
    for (int i = 0; i <= 64; ++i) {
        const double t = i / 64.0;
        double y = level;
        for (int k = 0; k < 3; ++k) y -= amp / (k + 1) * (0.5 + 0.5 * std::sin(t * freq[static_cast<size_t>(k)] * kPi + phase[static_cast<size_t>(k)]));
        points.push_back({x + t * width, y});
    }
    points.push_back({static_cast<double>(x + width), bottom});
    return points;
}

void TreeShape(Canvas& cv, double x, double base, double h, const Colour& leaves, const Colour& trunk) {
    cv.Taper({x, base}, {x, base - h * 0.55}, h * 0.07, h * 0.045, trunk);
    cv.Ellipse(x, base - h * 0.62, h * 0.3, h * 0.26, Shade(leaves, -0.15));
    cv.Ellipse(x - h * 0.12, base - h * 0.72, h * 0.2, h * 0.18, leaves);
    cv.Ellipse(x + h * 0.1, base - h * 0.8, h * 0.18, h * 0.16, Shade(leaves, 0.12));
}

void PineShape(Canvas& cv, double x, double base, double h, const Colour& leaves, const Colour& trunk) {
    cv.Capsule({x, base}, {x, base - h * 0.3}, h * 0.04, trunk);
    for (int k = 0; k < 3; ++k) {
        const double y = base - h * (0.2 + 0.25 * k), w = h * (0.32 - 0.08 * k);
        cv.Polygon({{x - w, y}, {x + w, y}, {x, y - h * 0.42}}, Shade(leaves, -0.1 + 0.1 * k));
    }
}

// A sky, far shapes and the ground over the rectangle, for a place of the family.
void PaintPlace(Canvas& cv, Rng& rng, AreaFamily family, int x, int y, int w, int h, bool withSky, double horizonShare) {
    const AreaPalette& pal = PaletteOf(family);
    const double horizon = y + h * horizonShare;
    if (withSky) {
        if (pal.sky) {
            cv.VGradient(x, y, w, static_cast<int>(horizon - y) + 1, FromRgb(pal.skyTop), FromRgb(pal.skyLow));
            if (family == AreaFamily::Tower) {
                for (int k = 0; k < w * h / 900; ++k) {
                    cv.Glow(x + rng.Range(0, w), y + rng.Range(0, horizon - y), rng.Range(1.0, 2.2), FromRgb(0xE8E8FF, 0.9), 1.5);
                }
            } else {
                // Soft clouds.
                for (int k = 0; k < 2 + w / 160; ++k) {
                    const double cx = x + rng.Range(0, w), cy = y + rng.Range(0.1, 0.5) * (horizon - y);
                    const double r = rng.Range(0.04, 0.08) * w;
                    for (int j = 0; j < 4; ++j)
                        cv.SoftEllipse(cx + (j - 1.5) * r * 0.6, cy + (j % 2) * r * 0.15, r * 0.7, r * 0.35, FromRgb(0xFFFFFF, 0.55));
                }
            }
        } else {
            cv.VGradient(x, y, w, static_cast<int>(horizon - y) + 1, FromRgb(pal.skyTop), FromRgb(pal.skyLow));
            // Stone blocks of the wall, in staggered rows.
            const int bh = std::max(8, h / 16), bw = bh * 2;
            for (int row = 0; row * bh < horizon - y; ++row) {
                for (int col = -1; col * bw < w; ++col) {
                    const double bx = x + col * bw + (row % 2) * bw / 2.0, by = y + row * bh;
                    cv.RoundRect(bx + 1, by + 1, bw - 2, bh - 2, 2, Shade(FromRgb(pal.far), rng.Range(-0.15, 0.1)));
                }
            }
        }
    }
    // Far and near shapes.
    const double farAmp = h * (family == AreaFamily::Wasteland ? 0.16 : 0.12);
    if (pal.sky) {
        cv.Polygon(Ridge(rng, x, w, horizon + 2, farAmp, horizon + 3, 2), FromRgb(pal.far));
        cv.Polygon(Ridge(rng, x, w, horizon + 4, farAmp * 0.5, horizon + 6, 4), FromRgb(pal.near));
    }
    if (family == AreaFamily::Fields && (rng.Next() & 1) == 0) {
        cv.VGradient(x, static_cast<int>(horizon) - 2, w, static_cast<int>(h * 0.05), FromRgb(0x3A80C0), FromRgb(0x7AB8E0));   // the sea
    }
    // Ground.
    const int gy = static_cast<int>(horizon) + 3;
    cv.VGradient(x, gy, w, y + h - gy, FromRgb(pal.groundTop), FromRgb(pal.groundLow));
    for (int k = 0; k < w * (y + h - gy) / 400; ++k) {
        const double px = x + rng.Range(0, w), py = gy + rng.Range(0, y + h - gy);
        const double depth = (py - gy) / std::max(1.0, static_cast<double>(y + h - gy));
        cv.Capsule({px, py}, {px + 2 + 6 * depth, py}, 0.6 + depth, Shade(FromRgb(pal.groundTop), rng.Range(-0.2, 0.15)));
    }
    // A few pieces by the family on the horizon.
    const int pieces = 2 + w / 200;
    for (int k = 0; k < pieces; ++k) {
        const double px = x + (k + rng.Range(0.2, 0.8)) * w / pieces, base = horizon + rng.Range(4, h * 0.12);
        const double ph = h * rng.Range(0.18, 0.3);
        switch (family) {
            case AreaFamily::Camp: TreeShape(cv, px, base, ph, FromRgb(0x4A7A3A), FromRgb(0x6A4A2A)); break;
            case AreaFamily::Fields: TreeShape(cv, px, base, ph * 0.8, FromRgb(0x5A9A40), FromRgb(0x6A4A2A)); break;
            case AreaFamily::Forest: PineShape(cv, px, base, ph * 1.4, FromRgb(0x2A5A30), FromRgb(0x4A3420)); break;
            case AreaFamily::Shrine:
                cv.Rect(px - ph * 0.05, base - ph, ph * 0.1, ph, FromRgb(0xB03A2A));
                cv.Rect(px + ph * 0.35, base - ph, ph * 0.1, ph, FromRgb(0xB03A2A));
                cv.Rect(px - ph * 0.15, base - ph * 1.02, ph * 0.7, ph * 0.08, FromRgb(0x8A2A20));
                break;
            case AreaFamily::Dungeon:
                cv.Rect(px - ph * 0.1, horizon - ph * 1.4, ph * 0.2, ph * 1.4 + 4, Shade(FromRgb(pal.far), 0.1));
                cv.Glow(px + ph * 0.3, horizon - ph * 0.7, ph * 0.25, FromRgb(0xFFB050, 0.7), 1.6);
                break;
            case AreaFamily::Wasteland:
                cv.Polygon({{px - ph * 0.2, base}, {px - ph * 0.05, base - ph * 0.3}, {px + ph * 0.1, base - ph * 0.25}, {px + ph * 0.25, base}},
                           FromRgb(0x8A5034));
                break;
            case AreaFamily::Tower:
                cv.Rect(px - ph * 0.12, base - ph * 1.5, ph * 0.24, ph * 1.5, FromRgb(0x2A2A40));
                cv.Polygon({{px - ph * 0.18, base - ph * 1.5}, {px + ph * 0.18, base - ph * 1.5}, {px, base - ph * 1.85}}, FromRgb(0x22223A));
                cv.Glow(px, base - ph * 1.1, ph * 0.06, FromRgb(0xFFE080), 1.0);
                break;
        }
    }
}

// A scenery piece standing on the bottom of its box.
void PaintPiece(Canvas& cv, Rng& rng, int kind, const CellBox& b, const Colour& family) {
    const double base = b.y + b.h - 2, cx = b.x + b.w / 2.0, h = b.h * 0.92, w = b.w * 0.9;
    cv.SoftEllipse(cx, base, w * 0.4, std::max(2.0, h * 0.05), FromRgb(0x000000, 0.3));
    switch (kind % 8) {
        case 0: TreeShape(cv, cx, base, std::min(h, w * 1.4), Lerp(FromRgb(0x4A8A3A), family, 0.2), FromRgb(0x6A4A2A)); break;
        case 1: {   // a rock
            const double rw = w * 0.45, rh = std::min(h, w) * 0.5;
            cv.Polygon({{cx - rw, base}, {cx - rw * 0.8, base - rh * 0.6}, {cx - rw * 0.2, base - rh}, {cx + rw * 0.5, base - rh * 0.85},
                        {cx + rw, base - rh * 0.3}, {cx + rw * 0.9, base}},
                       FromRgb(0x8A8680));
            cv.Polygon({{cx - rw * 0.2, base - rh}, {cx + rw * 0.5, base - rh * 0.85}, {cx + rw * 0.2, base - rh * 0.5}}, FromRgb(0xA8A49C));
            break;
        }
        case 2: {   // a pillar
            const double pw = std::min(w * 0.35, h * 0.2);
            cv.Rect(cx - pw, base - h * 0.08, pw * 2, h * 0.08, FromRgb(0x9A9488));
            cv.HGradient(static_cast<int>(cx - pw * 0.7), static_cast<int>(base - h * 0.92), static_cast<int>(pw * 1.4), static_cast<int>(h * 0.84),
                         FromRgb(0xC8C0B0), FromRgb(0x8A8478));
            cv.Rect(cx - pw, base - h, pw * 2, h * 0.08, FromRgb(0xB0A898));
            break;
        }
        case 3: {   // a tent
            const double tw = w * 0.48, th = std::min(h, w) * 0.75;
            cv.Polygon({{cx - tw, base}, {cx, base - th}, {cx + tw, base}}, Lerp(FromRgb(0xD8C8A0), family, 0.3));
            cv.Polygon({{cx - tw * 0.25, base}, {cx, base - th * 0.55}, {cx + tw * 0.25, base}}, FromRgb(0x3A2A20));
            cv.Capsule({cx, base - th}, {cx, base - th - th * 0.12}, 1.2, FromRgb(0x6A4A2A));
            break;
        }
        case 4: {   // a door
            const double dw = std::min(w * 0.4, h * 0.3), dh = h * 0.8;
            cv.RoundRect(cx - dw - 3, base - dh - 3, dw * 2 + 6, dh + 3, dw * 0.6, FromRgb(0x7A7268));
            cv.RoundRect(cx - dw, base - dh, dw * 2, dh, dw * 0.55, FromRgb(0x6A4028));
            cv.Rect(cx - 0.5, base - dh, 1, dh, FromRgb(0x3A2414));
            cv.Ellipse(cx + dw * 0.5, base - dh * 0.45, 1.5, 1.5, FromRgb(0xE0C050));
            break;
        }
        case 5: {   // stairs
            const int steps = 5;
            for (int k = 0; k < steps; ++k) {
                const double sy = base - (k + 1) * h * 0.5 / steps, sw = w * (0.9 - 0.1 * k);
                cv.Rect(cx - sw / 2, sy, sw, h * 0.5 / steps, Shade(FromRgb(0x9A948A), -0.06 * k));
                cv.Rect(cx - sw / 2, sy, sw, 1, FromRgb(0xC8C2B8));
            }
            break;
        }
        case 6: {   // a bush
            for (int k = 0; k < 4; ++k)
                cv.Ellipse(cx + (k - 1.5) * w * 0.15, base - h * rng.Range(0.15, 0.3), w * 0.2, std::min(h, w) * 0.22,
                           Shade(FromRgb(0x4A8A3A), rng.Range(-0.2, 0.1)));
            break;
        }
        default: {   // a fence
            for (int k = 0; k < 3; ++k) cv.Rect(cx - w * 0.4 + k * w * 0.38, base - h * 0.5, 3, h * 0.5, FromRgb(0x8A6A40));
            cv.Rect(cx - w * 0.45, base - h * 0.42, w * 0.9, 2.5, FromRgb(0x9A7A4A));
            cv.Rect(cx - w * 0.45, base - h * 0.22, w * 0.9, 2.5, FromRgb(0x9A7A4A));
            break;
        }
    }
}

// The sixteen staff-roll pages: each page's role and the names under it. These pictures are the
// stand-in kit's own, so the credits are the kit's: the builder's tools and painters that made
// them, named by what they do.
struct StaffPage {
    const char* role;
    std::initializer_list<const char*> names;
};
const StaffPage kStaffPages[] = {
    {"スタッフ", {"代用素材キットのなかまたち"}},
    {"企画", {"組み立て係　kitbuild"}},
    {"シナリオ", {"文字起こし係　textgen", "文字の見本帳　glyphgen"}},
    {"プログラム", {"暗号化係　scramble", "画素勘定係　picture_census"}},
    {"グラフィック", {"背景の絵筆", "小物の絵筆", "窓枠の絵筆"}},
    {"キャラクター", {"人物の絵筆", "顔の絵筆"}},
    {"モンスター", {"魔物の絵筆", "武器の絵筆"}},
    {"マップ", {"風景の絵筆", "地面の型紙"}},
    {"エフェクト", {"光の絵筆", "火花の型紙"}},
    {"サウンド", {"効果音の合成器"}},
    {"音楽", {"旋律の合成器"}},
    {"テスト", {"窓めぐり　window_tour", "道のり再生　route_replay"}},
    {"協力", {"日本語の書体", "遊んでくれたみなさん"}},
    {"制作", {"代用素材キット制作班"}},
    {"おわり", {"この絵はすべて仮のものです"}},
    {"ありがとう", {"遊んでくれたあなたへ"}},
};
// The names stand under the role at the left of the page. On pages 10 to 14 the game walks its
// figure over the page from x 330; the names end before it.
constexpr int kStaffNameLeft = 56, kStaffNameTop = 84, kStaffNameStep = 30, kStaffNamesRightEdge = 320;

}  // namespace

// The areas' own picture stems ("ZI-" backdrops, "SH-" layers). The elemental shrines' halls
// ("sinH", "sinK", "sinTI", "sinMI") are stone halls like the dungeons; the wind shrine's open
// corridor ("sinKO") and the demon shrine ("sinM1", "sinM2") are shrines under the sky; the tower
// of light is "sinL", the wind fort "sinO1" and the coast "sinO2".
struct StemFamily {
    std::string_view stem;
    AreaFamily family;
};
constexpr StemFamily kStemFamilies[] = {
    {"sinko", AreaFamily::Shrine},  {"sinm1", AreaFamily::Shrine},  {"sinm2", AreaFamily::Shrine},
    {"sinl", AreaFamily::Tower},    {"sino1", AreaFamily::Dungeon}, {"sino2", AreaFamily::Fields},
    {"sin", AreaFamily::Dungeon},   {"kaid", AreaFamily::Dungeon},  {"kod", AreaFamily::Dungeon},
    {"tori", AreaFamily::Dungeon},  {"kouya", AreaFamily::Wasteland}, {"umi", AreaFamily::Fields},
    {"gh", AreaFamily::Fields},     {"ny", AreaFamily::Fields},     {"val", AreaFamily::Camp},
    {"for", AreaFamily::Forest},
};

AreaFamily AreaFamilyOf(std::string_view name) {
    const size_t dash = name.find('-');
    if ((name.starts_with("ZI-") || name.starts_with("SH-")) && dash != std::string_view::npos) {
        std::string stem(name.substr(dash + 1));
        for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const StemFamily& row : kStemFamilies)
            if (stem.starts_with(row.stem)) return row.family;
    }
    if (Has(name, {"camp", "kyan", "cmp", "val"})) return AreaFamily::Camp;   // "val": the camp's valley
    if (Has(name, {"mori", "for", "wood", "hayashi"})) return AreaFamily::Forest;
    if (Has(name, {"jin", "shr", "tera", "temp", "yashiro"})) return AreaFamily::Shrine;
    if (Has(name, {"dan", "dun", "cav", "dou", "fort", "tori", "cas", "kod"})) return AreaFamily::Dungeon;
    if (Has(name, {"are", "was", "sab", "des", "kou"})) return AreaFamily::Wasteland;
    if (Has(name, {"tow", "tou", "sky"})) return AreaFamily::Tower;
    if (Has(name, {"umi", "sea", "coa", "fie", "sou", "hara", "kai"})) return AreaFamily::Fields;
    return static_cast<AreaFamily>(NameHash(name) % 7);
}

const char* AreaFamilyName(AreaFamily family) {
    static const char* const kNames[] = {"camp", "fields", "forest", "shrine", "dungeon", "wasteland", "tower"};
    return kNames[static_cast<int>(family)];
}

void PaintBackdrop(PaintJob& job, bool layerOnly) {
    // The areas' own screen pictures are painted as their places (paint_places.cpp).
    if (layerOnly ? PaintPlaceSheet(job, false) : PaintPlaceBackdrop(job, false)) return;
    const AreaFamily family = AreaFamilyOf(job.spec.name);
    ForEachCell(job, [&](const CellBox& cell) {
        if (layerOnly) {
            // A layer: the near shapes and ground edge only, the rest clear, to lie over a backdrop.
            const AreaPalette& pal = PaletteOf(family);
            job.canvas.Polygon(Ridge(job.rng, cell.x, cell.w, cell.y + cell.h * 0.75, cell.h * 0.2, cell.y + cell.h, 3),
                               FromRgb(pal.near));
            for (int k = 0; k < 3; ++k) {
                CellBox piece{k, cell.x + k * cell.w / 3, cell.y + cell.h / 2, cell.w / 3, cell.h / 2};
                PaintPiece(job.canvas, job.rng, k == 1 ? 6 : 0, piece, job.family);
            }
            return;
        }
        PaintPlace(job.canvas, job.rng, family, cell.x, cell.y, cell.w, cell.h, true, 0.55);
    });
}

// A backdrop whose floor stands under water: the same place as the plain backdrop of that name
// (the upper walls or sky untouched), with the lower third of the walls and the ground covered by
// water in the row's colour: a bright line where the water meets the wall, ripples that widen toward the front and
// the wall's lights glinting on the surface. The game shows it on the rows an area floods.
void PaintFloodedBackdrop(PaintJob& job) {
    if (PaintPlaceBackdrop(job, true)) return;
    const AreaFamily family = AreaFamilyOf(job.spec.name);
    Canvas& cv = job.canvas;
    ForEachCell(job, [&](const CellBox& cell) {
        constexpr double kHorizonShare = 0.55;
        // The water stands up the walls, above the horizon, so that everywhere the actors walk in
        // front of the wall is under water.
        constexpr double kWaterShare = 0.36;
        PaintPlace(cv, job.rng, family, cell.x, cell.y, cell.w, cell.h, true, kHorizonShare);
        const int top = static_cast<int>(cell.y + cell.h * kWaterShare);
        const int depth = cell.y + cell.h - top;
        if (depth <= 0) return;
        const Colour water = Lerp(job.family, FromRgb(0x3A8AC0), 0.35);
        cv.VGradient(cell.x, top, cell.w, depth, WithAlpha(Shade(water, 0.15), 0.78), WithAlpha(Shade(water, -0.35), 0.9));
        cv.Rect(cell.x, top, cell.w, 2, FromRgb(0xC8ECFF, 0.7));
        for (int k = 0; k < cell.w * depth / 500; ++k) {
            const double t = job.rng.Range(0.0, 1.0);
            const double y = top + 4 + t * (depth - 6), x = cell.x + job.rng.Range(0, cell.w);
            const double length = 6 + 34 * t;
            cv.Capsule({x, y}, {x + length, y}, 0.5 + 0.8 * t, FromRgb(0xB8E0FF, job.rng.Range(0.25, 0.5)));
        }
        for (int k = 0; k < 3 + cell.w / 200; ++k) {
            const double x = cell.x + (k + job.rng.Range(0.2, 0.8)) * cell.w / (3 + cell.w / 200);
            for (int j = 0; j < 6; ++j) {
                const double y = top + 6 + j * depth * 0.05, half = cell.w * (0.012 + 0.004 * j);
                cv.Capsule({x - half, y}, {x + half, y}, 1.2, FromRgb(0xFFD890, 0.45 - 0.06 * j));
            }
        }
    });
}

void PaintGround(PaintJob& job) {
    if (PaintPlaceSheet(job, true)) return;
    const AreaPalette& pal = PaletteOf(AreaFamilyOf(job.spec.name));
    ForEachCell(job, [&](const CellBox& cell) {
        job.canvas.VGradient(cell.x, cell.y, cell.w, cell.h, FromRgb(pal.groundTop), FromRgb(pal.groundLow));
        for (int k = 0; k < cell.w * cell.h / 60; ++k) {
            const double x = cell.x + job.rng.Range(0, cell.w), y = cell.y + job.rng.Range(0, cell.h);
            job.canvas.Ellipse(x, y, job.rng.Range(0.8, 2.5), job.rng.Range(0.6, 1.5), Shade(FromRgb(pal.groundTop), job.rng.Range(-0.25, 0.2)));
        }
    });
}

void PaintScenery(PaintJob& job) {
    if (PaintPlaceSheet(job, false)) return;
    const int first = static_cast<int>(NameHash(job.spec.name) % 8);
    ForEachCell(job, [&](const CellBox& cell) {
        PaintPiece(job.canvas, job.rng, first + cell.index, cell, job.family);
        job.canvas.OutlineShapes(cell.x, cell.y, cell.w, cell.h, FromRgb(0x1A1420, 0.9));
    });
}

// A sheet of dressed stone: courses of blocks with mortar between, each block lit from above, so
// that any rectangle the game cuts from it (a wall, a corner, a pillar, a rail) reads as masonry.
void PaintMasonry(PaintJob& job) {
    if (PaintPlaceSheet(job, false)) return;
    Canvas& cv = job.canvas;
    const int width = job.spec.width, height = job.spec.height;
    constexpr int kBlockW = 64, kBlockH = 32;
    cv.Rect(0, 0, width, height, Shade(job.family, -0.45));
    for (int y = 0; y < height; y += kBlockH) {
        const int offset = ((y / kBlockH) % 2) * (kBlockW / 2);
        for (int x = -offset; x < width; x += kBlockW) {
            const Colour stone = Shade(job.family, job.rng.Range(-0.14, 0.08));
            cv.Rect(x + 2, y + 2, kBlockW - 4, kBlockH - 4, stone);
            cv.Rect(x + 2, y + 2, kBlockW - 4, 3, Shade(stone, 0.22));
            cv.Rect(x + 2, y + kBlockH - 5, kBlockW - 4, 3, Shade(stone, -0.25));
        }
    }
}

void PaintHallWalls(PaintJob& job) {
    Canvas& cv = job.canvas;
    const Colour stone = job.family;
    // Dressed stone over the whole sheet, so a piece cut across cells still shows a wall.
    cv.VGradient(0, 0, job.spec.width, job.spec.height, Shade(stone, 0.1), Shade(stone, -0.3));
    const int bh = 16, bw = 40;
    for (int row = 0; row * bh < job.spec.height; ++row) {
        for (int col = -1; col * bw < job.spec.width; ++col) {
            const double bx = col * bw + (row % 2) * bw / 2.0, by = row * bh;
            cv.RoundRect(bx + 1, by + 1, bw - 2, bh - 2, 2, Shade(stone, job.rng.Range(-0.18, 0.08)));
        }
    }
    // Each cell: an arched niche with a faint violet glow, a pillar, or a barred door.
    ForEachCell(job, [&](const CellBox& cell) {
        const double cx = cell.x + cell.w / 2.0, top = cell.y + cell.h * 0.18, base = cell.y + cell.h - 4;
        const double w = cell.w * 0.56;
        switch (cell.index % 3) {
            case 0: {
                cv.Rect(cx - w / 2, top + w / 2, w, base - top - w / 2, Shade(stone, -0.65));
                cv.Ellipse(cx, top + w / 2, w / 2, w / 2, Shade(stone, -0.65));
                cv.Glow(cx, (top + base) / 2, w * 0.45, FromRgb(0xB080FF, 0.45), 1.8);
                break;
            }
            case 1: {
                const double pw = cell.w * 0.22;
                cv.HGradient(static_cast<int>(cx - pw), static_cast<int>(cell.y), static_cast<int>(pw * 2), cell.h,
                             Shade(stone, 0.35), Shade(stone, -0.4));
                cv.Rect(cx - pw * 1.3, cell.y + 6, pw * 2.6, 10, Shade(stone, 0.2));
                cv.Rect(cx - pw * 1.3, base - 10, pw * 2.6, 10, Shade(stone, 0.2));
                break;
            }
            default: {
                cv.RoundRect(cx - w / 2, top, w, base - top, w * 0.3, FromRgb(0x3A2A30));
                for (int k = 1; k < 4; ++k) cv.Rect(cx - w / 2 + k * w / 4 - 1.5, top + 6, 3, base - top - 6, FromRgb(0x1A1218));
                cv.Rect(cx - w / 2, top + (base - top) * 0.45, w, 4, FromRgb(0x6A5A50));
                break;
            }
        }
    });
    PaintPlaceGroundOver(job);
}

void PaintStaffPage(PaintJob& job) {
    int page = 0;
    for (char c : job.spec.name)
        if (c >= '0' && c <= '9') page = page * 10 + (c - '0');
    const AreaFamily family = static_cast<AreaFamily>(page % 7);
    PaintPlace(job.canvas, job.rng, family, 0, 0, job.spec.width, job.spec.height, true, 0.5);
    // A quiet band at the top with the page's role, clear of where the walking figure goes.
    job.canvas.VGradient(0, 0, job.spec.width, 90, FromRgb(0x000000, 0.6), FromRgb(0x000000, 0.0));
    FontPtr font = OpenFont(job.options, KitFont::Text, 26);
    const StaffPage& credits = kStaffPages[static_cast<size_t>(std::max(0, page - 1)) % std::size(kStaffPages)];
    CanvasText(job.canvas, font.get(), credits.role, 40, 28, FromRgb(0xF4ECD8));
    job.canvas.Rect(40, 64, 200, 1, FromRgb(0xF4ECD8, 0.6));
    // The names, each ringed with a dark edge so that it reads over any landscape.
    FontPtr small = OpenFont(job.options, KitFont::Text, 20);
    int y = kStaffNameTop;
    for (const char* name : credits.names) {
        if (kStaffNameLeft + TextWidth(small.get(), name) > kStaffNamesRightEdge) {
            throw KitError(std::string("the staff roll's name runs under the walking figure: ") + name);
        }
        for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}, std::pair{1, 1}}) {
            CanvasText(job.canvas, small.get(), name, kStaffNameLeft + dx, y + dy, FromRgb(0x1A1410, 0.75));
        }
        CanvasText(job.canvas, small.get(), name, kStaffNameLeft, y, FromRgb(0xF4ECD8));
        y += kStaffNameStep;
    }
}

// The title screen's picture. The game draws only two arrows over it, so the menu captions are
// part of the picture: row r sits between the arrows drawn at x 230 and 380, y 291 + 25 r. The
// arrow cells leave x 278..364 free; the caption is centred there, 3 pixels below the row's y.
// The same picture lies darkened under the configuration screen's rows and, at half strength,
// behind the save and load screens' slots, whose two columns leave only the strip x 296..335
// (and the margins left of 40 and right of 591) of it in sight. So the scene is a dark night with
// quiet, soft-edged shapes, and the title is laid in two parts on either side of that strip, the
// name ending at 292 and the numeral beginning at 340, so that no letter of it shows between the
// slot columns, nor in the left margin; the captions, which must stand between the arrows, are
// the only words there.
namespace {
constexpr const char* kTitleName = "クェリス";
constexpr const char* kTitleNumeral = "Ⅲ";
constexpr int kTitleNameRight = 292, kTitleNumeralLeft = 340;
constexpr const char* kTitleRowCaptions[] = {"つづきから", "はじめから", "はじめから２", "せってい", "おわる"};
constexpr int kTitleCaptionCentreX = 321, kTitleCaptionWidth = 82;
constexpr int kTitleRowY = 291, kTitleRowStep = 25, kTitleCaptionDrop = 3;
}  // namespace

void PaintTitle(PaintJob& job) {
    Canvas& cv = job.canvas;
    const int w = job.spec.width, h = job.spec.height;
    cv.VGradient(0, 0, w, 250, FromRgb(0x0A1630), FromRgb(0x142848));
    for (int k = 0; k < 90; ++k) {
        const double x = job.rng.Range(0, w), y = job.rng.Range(0, 200);
        cv.Glow(x, y, job.rng.Range(1.0, 2.0), FromRgb(0x8088A8, 0.8), 1.5);
    }
    cv.Glow(520, 60, 40, FromRgb(0x8090B0, 0.35), 2.0);   // the moon's halo
    cv.Ellipse(520, 60, 14, 14, FromRgb(0x8A90A0));
    cv.Polygon(Ridge(job.rng, 0, w, 236, 40, 252, 2), FromRgb(0x0E1A2C));
    // A castle on the far hill.
    cv.Rect(96, 196, 40, 50, FromRgb(0x0A1220));
    cv.Polygon({{90, 198}, {142, 198}, {116, 172}}, FromRgb(0x0A1220));
    cv.Rect(136, 214, 50, 32, FromRgb(0x0A1220));
    cv.Ellipse(112, 220, 2, 3, FromRgb(0x705830));
    cv.Polygon(Ridge(job.rng, 0, w, 250, 14, 262, 5), FromRgb(0x070C16));
    cv.Rect(0, 258, w, h - 258, FromRgb(0x04070C));
    // The title in its two parts, each with a thin rule under it that stops short of the strip.
    FontPtr big = OpenFont(job.options, KitFont::Text, 60);
    const int nameWidth = TextWidth(big.get(), kTitleName), numeralWidth = TextWidth(big.get(), kTitleNumeral);
    const int textHeight = TTF_FontHeight(big.get());
    const int nameLeft = kTitleNameRight - nameWidth, top = 120 - textHeight / 2;
    if (nameLeft < 40) throw KitError("the title's name is wider than the slot column that hides it on the save screen");
    for (const auto& [dx, colour] : {std::pair{2, FromRgb(0x000000, 0.7)}, std::pair{0, FromRgb(0xF0E0B0)}}) {
        CanvasText(cv, big.get(), kTitleName, nameLeft + dx, top + dx, colour);
        CanvasText(cv, big.get(), kTitleNumeral, kTitleNumeralLeft + dx, top + dx, colour);
    }
    cv.Rect(nameLeft, 172, kTitleNameRight - nameLeft, 1, FromRgb(0xA8A090));
    cv.Rect(kTitleNumeralLeft, 172, numeralWidth, 1, FromRgb(0xA8A090));
    // One size for every caption: the largest at which the widest fits between the arrows.
    int size = 18;
    for (; size > 8; --size) {
        FontPtr font = OpenFont(job.options, KitFont::Text, size);
        bool fits = true;
        for (const char* text : kTitleRowCaptions) fits = fits && TextWidth(font.get(), text) <= kTitleCaptionWidth;
        if (fits) break;
    }
    FontPtr small = OpenFont(job.options, KitFont::Text, size);
    for (int r = 0; r < static_cast<int>(std::size(kTitleRowCaptions)); ++r) {
        CanvasTextCentred(cv, small.get(), kTitleRowCaptions[r], kTitleCaptionCentreX,
                          kTitleRowY + kTitleRowStep * r + kTitleCaptionDrop, FromRgb(0xE8E8F0));
    }
}

}  // namespace kit
