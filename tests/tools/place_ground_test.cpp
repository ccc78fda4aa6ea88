// The areas' screen pictures against the screens the areas build: every point where a figure can
// stand is drawn on ground, every rectangle the area code cuts is one the kit paints a thing in,
// pieces behind the figures hold no upright thing where they stand, the things have their own
// edges inside their rectangles, and what lies over the figures never hides most of the leader.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kit/kit.h"
#include "kit/place_layouts.h"
#include "place_standing.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(GAME_SOURCE_FOLDER) / "content";

const std::vector<kit::PictureSpec>& Manifest() {
    static const auto pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    return pictures;
}

const kit::PictureSpec* Row(const std::string& name) {
    for (const kit::PictureSpec& p : Manifest())
        if (p.name == name) return &p;
    return nullptr;
}

// An opaque picture shows what it holds wherever it is laid; a clear or keyed one lets the
// picture under it show through. A ground sheet is painted whole, keyed only where a piece laid
// over the actors keeps its box clear, and counts as opaque.
bool Opaque(const std::string& name) {
    const kit::PictureSpec* row = Row(name);
    return row != nullptr && (row->background == "opaque" || row->kind == "ground" || row->form == ".bak" || row->form == ".qlt");
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The picture as the kit draws it, ARGB; the colour key reads as transparent.
Surface Drawn(const std::string& name) {
    const kit::PictureSpec* row = Row(name);
    if (row == nullptr) return nullptr;
    kit::BuildOptions o;
    o.contentFolder = kContent;
    o.fontFile = GAME_TEXT_FONT_PATH;
    o.glyphFontFile = GAME_GLYPH_FONT_PATH;
    const std::vector<uint8_t> bytes = kit::EncodePicture(*row, o);
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (raw == nullptr) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return Surface(argb);
}

uint32_t Alpha(SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    const uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
    return p == kit::kColourKey ? 0 : p >> 24;
}

const kit::PlaceCut* FindCut(const placetest::LaidCut& c) {
    static const kit::CutUse uses[] = {kit::CutUse::Back, kit::CutUse::Front, kit::CutUse::Prop};
    for (const kit::PlaceCut& k : kit::PlaceCuts()) {
        if (k.sheet == c.sheet && k.left == c.left && k.top == c.top && k.right == c.right && k.bottom == c.bottom &&
            k.use == uses[c.use]) {
            return &k;
        }
    }
    return nullptr;
}

class PlaceGround : public testsupport::GameFixture {
protected:
    PlaceGround() : GameFixture(testsupport::FixtureOptions{false, false, false}) {}
};

TEST_F(PlaceGround, EveryPointWhereAFigureStandsIsDrawnOnGround) {
    std::map<std::string, std::string> faults;   // picture -> first fault
    std::set<std::tuple<std::string, int, int, int, int, int>> missingCuts;
    // Per piece of a clear sheet: how many standing points lie outside its walked box, and the box
    // that would hold them all.
    struct Outside { int count = 0; int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1; };
    std::map<std::tuple<std::string, int, int, int, int>, Outside> outsideWalked;
    int points = 0;
    placetest::ForEachStandingPoint(
        [&](const placetest::StandingPoint& p, bool opaqueSheet) {
            ++points;
            if (!opaqueSheet) {
                // A clear piece behind the figures: the kit keeps its upright things off the box
                // where figures stand on it.
                for (const kit::PlaceCut& k : kit::PlaceCuts()) {
                    if (k.sheet == p.picture && k.left == p.left && k.top == p.top && k.right == p.right &&
                        k.bottom == p.bottom && k.use == kit::CutUse::Back) {
                        Outside& o = outsideWalked[{p.picture, k.left, k.top, k.right, k.bottom}];
                        o.left = std::min(o.left, p.x);
                        o.top = std::min(o.top, p.y);
                        o.right = std::max(o.right, p.x + 1);
                        o.bottom = std::max(o.bottom, p.y + 1);
                        o.count += !k.walked.Holds(p.x, p.y);
                    }
                }
                return;
            }
            // The black screen of the camp's scenes shows nothing by design.
            if (p.picture == "ZI-BLK") return;
            const kit::PlaceGround* g = kit::GroundOf(p.picture);
            const int column = std::clamp(p.x / kit::kGroundColumnWidth, 0, 31);
            if (g == nullptr || g->top[static_cast<size_t>(column)] > p.y) {
                faults.emplace(p.picture, "map set " + std::to_string(p.mapSet) + " screen " + std::to_string(p.screenX) +
                                              "," + std::to_string(p.screenY) + " stands at " + std::to_string(p.x) + "," +
                                              std::to_string(p.y));
            }
        },
        Opaque,
        [&](const placetest::LaidCut& c) {
            if (FindCut(c) == nullptr) missingCuts.insert({c.sheet, c.left, c.top, c.right, c.bottom, c.use});
        });
    EXPECT_GT(points, 100000);
    for (const auto& [picture, fault] : faults) ADD_FAILURE() << picture << ": no ground where a figure " << fault;
    for (const auto& [sheet, l, t, r, b, use] : missingCuts)
        ADD_FAILURE() << sheet << " " << l << "," << t << "-" << r << "," << b << " (use " << use << ") is cut but not painted";
    for (const auto& [cut, o] : outsideWalked) {
        if (o.count == 0) continue;
        const auto& [sheet, l, t, r, b] = cut;
        ADD_FAILURE() << sheet << " " << l << "," << t << "-" << r << "," << b << ": " << o.count
                      << " standing points outside the walked box of the piece; all of them lie in " << o.left << ","
                      << o.top << "-" << o.right << "," << o.bottom;
    }
}

// The fire shrine's pool and side-pit rooms let figures stand from their back wall's foot down, and the
// lion-headed sekhmet walks along that back row. Under every standing point the picture shows floor
// (a smooth shade from the feet down), not the wall's courses of stone, whose mortar and lit block
// edges jump in brightness from one row to the next: on the backdrop and on the closed way up laid
// over the back of the room.
TEST_F(PlaceGround, TheFireShrineRoomsShowFloorWhereFiguresStand) {
    const Surface backdrop = Drawn("ZI-sinH1"), layer = Drawn("SH-sinH1");
    ASSERT_TRUE(backdrop && layer);
    auto brightness = [](SDL_Surface* s, int x, int y) {
        const uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
        return static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
    };
    // The largest step in brightness between neighbouring rows over the 16 rows from the feet down.
    auto roughness = [&](SDL_Surface* s, int x, int y) {
        int most = 0;
        for (int r = y; r < std::min(y + 16, s->h - 1); ++r)
            most = std::max(most, std::abs(brightness(s, x, r + 1) - brightness(s, x, r)));
        return most;
    };
    constexpr int kSmooth = 8;
    int checked = 0;
    std::map<std::string, std::string> faults;
    int wall = 0;
    placetest::ForEachStandingPoint(
        [&](const placetest::StandingPoint& p, bool) {
            const bool closedWay = p.picture == "SH-sinH1" && !p.backdrop && p.left == 120 && p.top == 0 && p.right == 445 &&
                                   p.bottom == 120;
            if (!closedWay && p.picture != "ZI-sinH1") return;
            if (closedWay && Alpha(layer.get(), p.x, p.y) <= 128) return;
            SDL_Surface* s = closedWay ? layer.get() : backdrop.get();
            // The backdrop's floor ends at 440 in the dark front edge the front rails stand on.
            constexpr int kFrontEdge = 440;
            const int bottom = (closedWay ? p.bottom : kFrontEdge) - 16;
            if (p.y >= bottom) return;
            ++checked;
            const int rough = roughness(s, p.x, p.y);
            if (rough > kSmooth) {
                ++wall;
                faults.emplace(p.picture, "screen " + std::to_string(p.screenX) + "," + std::to_string(p.screenY) + " at " +
                                              std::to_string(p.feetX) + "," + std::to_string(p.feetY) + ": a step of " +
                                              std::to_string(rough));
            }
        },
        Opaque);
    EXPECT_GT(checked, 1000);
    for (const auto& [picture, fault] : faults)
        ADD_FAILURE() << picture << ": wall, not floor, under a figure on " << fault << " (" << wall << " points in all)";
}

// Each thing has its own outline inside its rectangle: along the rectangle's edge almost nothing
// is drawn, so no piece shows a strip cut square. Opaque sheets are walls all over and are laid
// whole.
TEST(PlaceSheets, EachCutHoldsAThingWithItsOwnEdges) {
    std::map<std::string, Surface> drawn;
    for (const kit::PlaceCut& cut : kit::PlaceCuts()) {
        const std::string sheet(cut.sheet);
        if (Opaque(sheet)) continue;
        // The wind and fire shrines' stair, pit and bridge sheets are laid edge to edge by design.
        if (sheet.starts_with("SH-sinK") || sheet.starts_with("SH-sinH")) continue;
        if (!drawn.count(sheet)) drawn.emplace(sheet, Drawn(sheet));
        SDL_Surface* s = drawn[sheet].get();
        ASSERT_NE(s, nullptr) << sheet;
        int edge = 0, seen = 0, inside = 0;
        for (int x = cut.left; x < cut.right; ++x) {
            for (int y : {cut.top, cut.bottom - 1}) {
                ++edge;
                seen += Alpha(s, x, y) > 128;
            }
        }
        for (int y = cut.top; y < cut.bottom; ++y) {
            for (int x : {cut.left, cut.right - 1}) {
                ++edge;
                seen += Alpha(s, x, y) > 128;
            }
        }
        for (int y = cut.top; y < cut.bottom; y += 4)
            for (int x = cut.left; x < cut.right; x += 4) inside += Alpha(s, x, y) > 128;
        EXPECT_GT(inside, 0) << sheet << " " << cut.left << "," << cut.top << ": nothing drawn";
        EXPECT_LT(seen, edge / 5) << sheet << " " << cut.left << "," << cut.top << "-" << cut.right << "," << cut.bottom
                                  << ": the thing is cut square by its rectangle";
    }
}

// What the screens lay over the figures never hides more than half of the leader, wherever it
// stands: the leader's figure (kLeaderWidth across its feet, kLeaderHeight up from them) is
// sampled every few pixels, and the samples under a drawn pixel of a piece laid over the actors
// must stay at most half of them.
TEST_F(PlaceGround, PiecesOverTheFiguresNeverHideMoreThanHalfTheLeader) {
    constexpr int kLeaderWidth = 28, kLeaderHeight = 92, kStep = 4;
    std::map<std::string, Surface> drawn;
    std::map<std::tuple<int, int, int>, std::vector<placetest::LaidCut>> fronts;
    // Per screen, for each screen pixel the pieces over the actors reach: the first of them (in the
    // order the screen lays them) whose drawn pixel there hides what is under it, or -1.
    struct Cover {
        int left = 0, top = 0, width = 0, height = 0;
        std::unique_ptr<int16_t[]> first;
        int At(int x, int y) const {
            if (x < left || y < top || x >= left + width || y >= top + height) return -1;
            return first[static_cast<size_t>((y - top) * width + (x - left))];
        }
    };
    // The screens are visited one after another: the cover of the one being visited.
    std::tuple<int, int, int> coveredScreen{-1, -1, -1};
    Cover screenCover;
    auto coverOf = [&](const std::tuple<int, int, int>& key, const std::vector<placetest::LaidCut>& laid) -> const Cover& {
        if (key == coveredScreen) return screenCover;
        coveredScreen = key;
        screenCover = Cover{};
        int right = 0, bottom = 0;
        bool any = false;
        for (const placetest::LaidCut& c : laid) {
            const int w = c.right - c.left, h = c.bottom - c.top;
            if (w <= 0 || h <= 0) continue;
            screenCover.left = any ? std::min(screenCover.left, c.x) : c.x;
            screenCover.top = any ? std::min(screenCover.top, c.y) : c.y;
            right = any ? std::max(right, c.x + w) : c.x + w;
            bottom = any ? std::max(bottom, c.y + h) : c.y + h;
            any = true;
        }
        screenCover.width = any ? right - screenCover.left : 0;
        screenCover.height = any ? bottom - screenCover.top : 0;
        const size_t area = static_cast<size_t>(screenCover.width) * static_cast<size_t>(screenCover.height);
        screenCover.first.reset(new int16_t[area]);
        std::memset(screenCover.first.get(), 0xFF, area * sizeof(int16_t));   // -1: nothing hides it
        // Laid from the last piece to the first, so the first piece that hides a pixel holds it.
        for (int i = static_cast<int>(laid.size()) - 1; i >= 0; --i) {
            const placetest::LaidCut& c = laid[static_cast<size_t>(i)];
            if (!drawn.count(c.sheet)) drawn.emplace(c.sheet, Drawn(c.sheet));
            SDL_Surface* s = drawn[c.sheet].get();
            if (s == nullptr) continue;
            for (int sy = c.y; sy < c.y + c.bottom - c.top; ++sy)
                for (int bx = c.x; bx < c.x + c.right - c.left; ++bx)
                    if (Alpha(s, c.left + bx - c.x, c.top + sy - c.y) > 128)
                        screenCover.first[static_cast<size_t>((sy - screenCover.top) * screenCover.width + (bx - screenCover.left))] = static_cast<int16_t>(i);
        }
        return screenCover;
    };
    struct Worst { double share = 0; int x = 0, y = 0; std::string sheet; int left = 0, top = 0; };
    std::map<std::tuple<int, int, int>, Worst> worst;   // per screen, the most hidden standing point
    struct Visited {
        int mapSet = -1, screenX = -1, screenY = -1;
        std::vector<placetest::LaidCut>* laid = nullptr;
        Worst* worst = nullptr;
    } visited;
    placetest::ForEachStandingPoint(
        [&](const placetest::StandingPoint& p, bool opaqueSheet) {
            if (!opaqueSheet) return;
            // The screen's pieces over the actors and its worst point, looked up once per screen.
            if (p.mapSet != visited.mapSet || p.screenX != visited.screenX || p.screenY != visited.screenY) {
                visited = {p.mapSet, p.screenX, p.screenY, &fronts[std::make_tuple(p.mapSet, p.screenX, p.screenY)], nullptr};
            }
            const std::vector<placetest::LaidCut>& laid = *visited.laid;
            if (laid.empty()) return;
            const auto key = std::make_tuple(p.mapSet, p.screenX, p.screenY);
            if (visited.worst == nullptr) visited.worst = &worst[key];
            const Cover& cover = coverOf(key, laid);
            int samples = 0, hidden = 0, most = -1;
            std::vector<int> perCut(laid.size(), 0);
            for (int dy = kStep / 2; dy < kLeaderHeight; dy += kStep) {
                for (int dx = -kLeaderWidth / 2 + kStep / 2; dx < kLeaderWidth / 2; dx += kStep) {
                    ++samples;
                    const int i = cover.At(p.feetX + dx, p.feetY - dy);
                    if (i < 0) continue;
                    ++hidden;
                    if (++perCut[static_cast<size_t>(i)] > (most >= 0 ? perCut[static_cast<size_t>(most)] : 0)) most = i;
                }
            }
            const double share = static_cast<double>(hidden) / samples;
            Worst& w = *visited.worst;
            if (share > w.share && most >= 0) {
                const placetest::LaidCut& c = laid[static_cast<size_t>(most)];
                w = {share, p.feetX, p.feetY, c.sheet, c.left, c.top};
            }
        },
        Opaque,
        [&](const placetest::LaidCut& c) {
            if (c.use == 1) fronts[std::make_tuple(c.mapSet, c.screenX, c.screenY)].push_back(c);
        });
    EXPECT_GT(worst.size(), 100u) << "screens with pieces over the actors";
    for (const auto& [key, w] : worst) {
        EXPECT_LE(w.share, 0.5) << "map set " << std::get<0>(key) << " screen " << std::get<1>(key) << "," << std::get<2>(key)
                                << ": the leader standing at " << w.x << "," << w.y << " is " << static_cast<int>(w.share * 100)
                                << "% hidden, mostly by " << w.sheet << " " << w.left << "," << w.top;
    }
}

}  // namespace
