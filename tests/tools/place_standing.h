// tests/tools/place_standing.h: where the areas' screens let figures stand, as points of the
// pictures drawn there. Every map set with a floor builder is built; for each screen, each cell
// of its height grid that a figure can stand on (neither wall nor pit by the ground probe) puts the
// figure's feet at its centre, raised by the floor height. The back layer there shows the last
// piece laid over that point, or the screen's backdrop.
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "party/party_records.h"

namespace placetest {

struct StandingPoint {
    int mapSet = 0, screenX = 0, screenY = 0;
    std::string picture;   // file name without extension
    int x = 0, y = 0;      // in the picture
    bool backdrop = false; // the screen's backdrop, not a piece
    int left = 0, top = 0, right = 0, bottom = 0;   // the piece's source rectangle
    int feetX = 0, feetY = 0;                       // on the screen
};

// One piece or prop as a screen lays it.
struct LaidCut {
    std::string sheet;
    int left = 0, top = 0, right = 0, bottom = 0, x = 0, y = 0;
    int use = 0;   // 0 behind the actors, 1 over them, 2 a prop among them
    int mapSet = 0, screenX = 0, screenY = 0;
};

inline std::string Stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

// Calls `visit` for every standing point of every built screen (with whether the picture there is
// opaque, by `opaque`), and first, for each screen, `laid` for every piece and prop it lays.
inline void ForEachStandingPoint(const std::function<void(const StandingPoint&, bool opaqueSheet)>& visit,
                                 const std::function<bool(const std::string&)>& opaque,
                                 const std::function<void(const LaidCut&)>& laid = {}) {
    game::CurrentCharacter = 1;
    game::Characters[1].level = 10;
    for (int id = 1; id <= game::kMapSetCount; ++id) {
        game::BuildMapSet(id);
        if (game::GetMapSetOfArea() != id) continue;
        for (int sy = 0; sy <= game::MapSetMaxY; ++sy) {
            for (int sx = 0; sx <= game::MapSetMaxX; ++sx) {
                const game::ScreenRecord& s = game::Screens[static_cast<size_t>(sx)][static_cast<size_t>(sy)];
                if (s.background1.empty() || s.terrainCount == 0) continue;
                std::array<std::array<int, 53>, 116> grid{};
                for (int t = 1; t <= std::min(s.terrainCount, game::kTerrainCount - 1); ++t) {
                    for (int cy = std::max(s.terrain[1][t], 0); cy <= std::min(s.terrain[3][t], 52); ++cy)
                        for (int cx = std::max(s.terrain[0][t], 0); cx <= std::min(s.terrain[2][t], 115); ++cx)
                            grid[static_cast<size_t>(cx)][static_cast<size_t>(cy)] = s.terrain[4][t];
                }
                if (laid) {
                    const int pieces = std::min(s.pieceCount1 + s.pieceCount2, game::kPieceCount - 1);
                    for (int n = 1; n <= pieces; ++n) {
                        const size_t k = static_cast<size_t>(n);
                        const int sheet = s.pieceSheet[k];
                        if (sheet < 1 || sheet > 4 || s.layers[static_cast<size_t>(sheet)].empty()) continue;
                        laid({Stem(s.layers[static_cast<size_t>(sheet)]), s.pieceLeft[k], s.pieceTop[k], s.pieceRight[k],
                              s.pieceBottom[k], s.pieceX[k], s.pieceY[k], n <= s.pieceCount1 ? 0 : 1, id, sx, sy});
                    }
                    for (size_t i = 1; i < game::kPropCount; ++i) {
                        const int sheet = s.propSheet[i];
                        if (sheet < 1 || sheet > 4 || s.layers[static_cast<size_t>(sheet)].empty()) continue;
                        laid({Stem(s.layers[static_cast<size_t>(sheet)]), s.propLeft[i], s.propTop[i], s.propRight[i],
                              s.propBottom[i], s.propX[i], s.propY[i], 2, id, sx, sy});
                    }
                }
                auto cell = [&](int c, int r) { return grid[static_cast<size_t>(std::clamp(c, 0, 115))][static_cast<size_t>(std::clamp(r, 0, 52))]; };
                // The leader is held within x 10..1000 and depth 10..470 of the screen.
                for (int c = 1; c <= 100; ++c) {
                    for (int r = 1; r <= 47; ++r) {
                        int m = -500;
                        for (int cc = c - 1; cc <= c + 1; ++cc)
                            for (int rr = r - 1; rr <= r + 1; ++rr) m = std::max(m, cell(cc, rr));
                        if (m > 450 || m < -400) continue;
                        const int fx = c * 10 + 5, fy = r * 10 + 5 - m;
                        if (fy < 0 || fy >= 480) continue;
                        StandingPoint p{id, sx, sy, Stem(s.background1), fx, fy, true, 0, 0, 0, 0, fx, fy};
                        for (int n = std::min(s.pieceCount1, game::kPieceCount - 1); n >= 1; --n) {
                            const int sheet = s.pieceSheet[static_cast<size_t>(n)];
                            if (sheet < 1 || sheet > 4) continue;
                            const int w = s.pieceRight[static_cast<size_t>(n)] - s.pieceLeft[static_cast<size_t>(n)];
                            const int h = s.pieceBottom[static_cast<size_t>(n)] - s.pieceTop[static_cast<size_t>(n)];
                            const int px = s.pieceX[static_cast<size_t>(n)], py = s.pieceY[static_cast<size_t>(n)];
                            if (fx < px || fx >= px + w || fy < py || fy >= py + h) continue;
                            const std::string name = Stem(s.layers[static_cast<size_t>(sheet)]);
                            if (name.empty()) continue;
                            StandingPoint q{id, sx, sy, name, s.pieceLeft[static_cast<size_t>(n)] + fx - px,
                                            s.pieceTop[static_cast<size_t>(n)] + fy - py, false,
                                            s.pieceLeft[static_cast<size_t>(n)], s.pieceTop[static_cast<size_t>(n)],
                                            s.pieceRight[static_cast<size_t>(n)], s.pieceBottom[static_cast<size_t>(n)], fx, fy};
                            if (opaque(name)) {
                                p = q;
                                break;
                            }
                            visit(q, false);   // a clear sheet: what shows through is checked below
                        }
                        visit(p, true);
                    }
                }
            }
        }
    }
}

}  // namespace placetest
