/*
 * Draws the map panel in one pass over a render target: background, heading and captions first,
 * then the grid of screens cell by cell. Map bounds and the leader's record are checked before the
 * pass opens, so these errors cannot leave it open. Each screen's record decides whether its cell
 * shows, and the marks are laid over it in a fixed order.
 */
#include "menus/automap_panel.h"

#include <cstddef>
#include <string>

#include "base/game_error.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/textures.h"
#include "menus/panel_drawing.h"
#include "party/party_records.h"

namespace game {

namespace {

constexpr int kSheet = 60;
constexpr int kBackground = 62;
constexpr uint32_t kVisitedColour = 0xFF666666u;
constexpr uint32_t kLightColour = 0xFFFFEECCu;   // visited 2 and revealed screens
constexpr uint32_t kObjectHereColour = 0xFF55CCFFu;
constexpr uint32_t kStairsColour = 0xFFFFFF88u;
constexpr uint32_t kBookColour = 0xFF7777FFu;
constexpr uint32_t kObjectColour = 0xFFFFFF55u;
constexpr uint32_t kAreaMarkColour = 0xFF0000FFu;

// One fixed screen of each of these areas carries a mark (names compared exactly).
struct AreaMark { std::string_view area; int x, y; };
inline constexpr AreaMark kAreaMarks[] = {
    {"北西の森", 7, 1},  {"北東の森", 10, 4}, {"南西の森", 5, 5}, {"南東の森", 5, 1},
    {"坑道", 3, 1},      {"坑道2", 1, 7},     {"海岸", 3, 8},     {"風の砦", 12, 9},
    {"荒地", 9, 11},     {"地神殿", 6, 1},    {"風神殿2", 15, 2}, {"水神殿", 8, 7},
    {"炎神殿", 8, 2},    {"魔法の森", 4, 7},  {"光の塔5", 1, 1},  {"闇の間", 1, 1},
    {"魔神殿", 9, 9},
};

// Both numbers count from 1, so a zero in either means no object.
bool HoldsObject(const ScreenRecord& s) { return s.objectCategory >= 1 && s.objectEntry >= 1; }

// The grid loops run up to and including the bound, so it must be a valid index itself. Zero
// passes and simply gives no cells.
void CheckGridIndex(int value, const char* what) {
    if (value < 0 || value >= kScreenGridSize) {
        throw base::GameError(std::string(what) + " " + std::to_string(value) + " lies outside the screen grid");
    }
}

}  // namespace

// x and y are written only on a match; the caller's values stay otherwise.
bool AutomapAreaMark(std::string_view areaName, int& x, int& y) {
    for (const AreaMark& m : kAreaMarks) {
        if (m.area == areaName) {
            x = m.x;
            y = m.y;
            return true;
        }
    }
    return false;
}

void RenderAutomapPanel() {
    CheckGridIndex(MapSetMaxX, "map set width");
    CheckGridIndex(MapSetMaxY, "map set height");
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) {
        throw base::GameError("leader " + std::to_string(CurrentCharacter) + " has no record");
    }
    const CharacterRecord& leader = Characters[static_cast<size_t>(CurrentCharacter)];
    // One accessory cell holds one item, so reveal and objectSense are never both true.
    const bool reveal = leader.equipACategory == 13 && leader.equipAEntry == 26;
    const bool objectSense = leader.equipACategory == 13 && leader.equipAEntry == 25;
    int markX = 0, markY = 0;
    const bool areaMark = AutomapAreaMark(AreaName, markX, markY);

    if (!OpenPanelPass(PanelTargetB)) return;
    DrawTexture(kBackground, 0, 0, kMenuWhite);
    DrawPanelRegion(kSheet, 0, 48, 32, 64, 112, 8, kMenuWhite);   // heading
    const int bx = AreaLabelCell[0], by = AreaLabelCell[1];
    // Labels from row 208 are half as wide, so they start 20 pixels further right and keep the
    // same middle.
    if (by == 208) {
        DrawPanelRegion(kSheet, bx, 208, bx + 39, 224, 108, 32, kMenuWhite);
    } else {
        DrawPanelRegion(kSheet, bx, by, bx + 79, by + 16, 88, 32, kMenuWhite);
    }
    const int fx = FloorLabelCell[0], fy = FloorLabelCell[1];
    if (fy == 224) {
        DrawPanelRegion(kSheet, fx, 224, fx + 31, 240, 115, 50, kMenuWhite);
    } else if (fy == 240) {
        DrawPanelRegion(kSheet, fx, 240, fx + 63, 256, 100, 50, kMenuWhite);
    }

    // Cells are 8 pixels wide at a pitch of 10, and this offset centres the grid on 127 for any
    // size: width 4 gives 98, so cells start at 108 to 138 and the last ends at 146.
    const int offsetX = 118 - 5 * MapSetMaxX;
    const int offsetY = 118 - 5 * MapSetMaxY;
    for (int y = 1; y <= MapSetMaxY; ++y) {
        for (int x = 1; x <= MapSetMaxX; ++x) {
            const ScreenRecord& s = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
            const int X = 10 * x + offsetX, Y = 10 * y + offsetY;
            int kind = 0;
            if (s.visited == 1) kind = 1;
            else if (s.visited == 2) kind = 2;
            else if (s.visited == 0 && reveal) kind = 3;
            // Only unvisited screens are dropped for having no exits; a visited one still shows.
            if (kind == 3 && s.exitUp == 0 && s.exitDown == 0 && s.exitLeft == 0 && s.exitRight == 0) kind = 0;
            if (kind == 0) continue;

            // An open exit widens the cell by one pixel on that side. Two neighbours open to each
            // other thus close the 2-pixel gap between them. The source and the position shift
            // together, so the cell's body stays in place.
            const int left = (s.exitLeft == 1 || s.exitLeft == 2) ? -1 : 0;
            const int up = (s.exitUp >= 1 && s.exitUp <= 3) ? -1 : 0;
            const int right = (s.exitRight == 1 || s.exitRight == 2) ? 1 : 0;
            const int down = (s.exitDown >= 1 && s.exitDown <= 3) ? 1 : 0;
            DrawPanelRegion(kSheet, 161 + left, 18 + up, 169 + right, 26 + down, X + left, Y + up,
                            kind == 1 ? kVisitedColour : kLightColour);

            if (x == CurrentScreenX && y == CurrentScreenY) {
                DrawPanelRegion(kSheet, 101, 18, 110, 30, X, Y,
                                objectSense && HoldsObject(s) ? kObjectHereColour : kMenuWhite);
            }
            if (s.exitRight == 5 || s.exitLeft == 5) DrawPanelRegion(kSheet, 180, 16, 190, 32, X - 1, Y - 2, kStairsColour);
            if (s.exitRight == 4 || s.exitLeft == 4) DrawPanelRegion(kSheet, 190, 16, 200, 32, X - 1, Y - 2, kStairsColour);
            // Undrawn cells were left above, so an object on an unvisited screen is not given
            // away.
            if (objectSense && HoldsObject(s)) {
                const bool book = s.objectCategory == 18 && s.objectEntry == 6;
                DrawPanelRegion(kSheet, 200, 16, 210, 32, X - 1, Y - 2, book ? kBookColour : kObjectColour);
            }
            // Uses the same picture and place as the object mark and comes last, so it covers that
            // mark when both apply.
            if (areaMark && x == markX && y == markY) {
                DrawPanelRegion(kSheet, 200, 16, 210, 32, X - 1, Y - 2, kAreaMarkColour);
            }
        }
    }
    EndPanelRender();
}

}  // namespace game
