// tests/shell/test_field_screen.h: a complete test field screen for the golden pictures and the
// frame benchmark: its pictures (written into the program folder in the stored form), a back and
// a front decoration layer, five props, band layers, the sun, the leader, the companion and six
// monsters. No test framework here, so the benchmark can use it too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/screen_entry.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "platform/files.h"
#include "platform/system.h"
#include "support/stored_picture.h"

namespace fieldscreen {

using Painter = uint32_t (*)(int x, int y);

// Sky above row 200, then ground with darker furrows every 48 pixels.
inline uint32_t PaintBackground(int x, int y) {
    if (y < 200) {
        const uint32_t blue = static_cast<uint32_t>(160 + y / 4);
        return 0xFF000000u | (static_cast<uint32_t>(60 + y / 5) << 16) | (static_cast<uint32_t>(110 + y / 4) << 8) | blue;
    }
    const bool furrow = (y - 200) % 48 < 4 || (x + y) % 128 < 3;
    return furrow ? 0xFF405820u : 0xFF60803Au;
}

// Four shapes on a transparent sheet, one per 128 x 128 cell along the top row: a grey rock, a
// green tree, a brown post and a blue crystal; the rest of the sheet is empty.
inline uint32_t PaintSheet(int x, int y) {
    if (y >= 128 || x >= 512) return 0x00000000u;
    const int cx = x % 128 - 64, cy = y - 64;
    switch (x / 128) {
        case 0: return cx * cx + cy * cy * 2 < 56 * 56 ? 0xFF8A8A90u : 0;
        case 1: return (cy < 30 && cx * cx + (cy + 10) * (cy + 10) < 48 * 48) ? 0xFF2E7A34u
                                                                              : (cy >= 30 && cx > -8 && cx < 8 ? 0xFF6A4A2Au : 0);
        case 2: return cx > -10 && cx < 10 && cy > -60 ? 0xFF8A6038u : 0;
        default: return (cx < 0 ? -cx : cx) + (cy < 0 ? -cy : cy) / 2 < 40 ? 0xFF4070E0u : 0;
    }
}

// Dark leaves for the front layer.
inline uint32_t PaintFront(int x, int y) {
    if (y >= 128) return 0x00000000u;
    const int cx = x % 64 - 32, cy = y % 64 - 32;
    return cx * cx + cy * cy < 28 * 28 ? 0xFF1E4A22u : 0x00000000u;
}

// A soft white strip for the band layers.
inline uint32_t PaintBand(int x, int y) {
    const int d = y - 32 + ((x / 16) % 4) * 2;
    return d > -20 && d < 20 ? 0xFFE8F0FFu : 0x00000000u;
}

// Writes a picture in the stored form as data\bcag\cgb\<file>. False when it cannot be written.
inline bool WriteScreenPicture(const std::string& file, int w, int h, Painter paint) {
    return testsupport::WriteStoredPicture("\\data\\bcag\\cgb\\" + file, w, h, paint);
}

inline bool WriteTestPictures() {
    return WriteScreenPicture("fieldbg.bak", 1024, 512, PaintBackground) &&
           WriteScreenPicture("fieldA.bbk", 512, 256, PaintSheet) &&
           WriteScreenPicture("fieldB.bbk", 256, 128, PaintFront) &&
           WriteScreenPicture("fieldband.bak", 256, 64, PaintBand);
}

// Builds screen (0, 0) with the given scenery kind, makes it current and loads its pictures.
inline void BuildTestFieldScreen(int sceneryKind) {
    using namespace game;
    AreaName = "試験場";
    CurrentScreenX = 0;
    CurrentScreenY = 0;
    BuildScreenX = 0;
    BuildScreenY = 0;
    BeginBuildScreen();
    ScreenRecord& s = Screens[0][0];
    s.title = "試験場A";
    s.sceneryKind = sceneryKind;
    s.lightMode = 1;              // open sky: the sun
    s.background1 = "fieldbg.jpg";
    s.layers[1] = "fieldA.png";
    s.layers[2] = "fieldB.png";
    s.extraLayer = "fieldband.jpg";
    s.layerRowA = 150;
    s.layerRowB = 170;
    s.areaLabelCellX = 0;
    s.areaLabelCellY = 192;
    ScreenAddTerrainRect(0, 115, 0, 52, 0);
    // Back layer: rocks and trees along the far edge; front layer: leaves in the near corners.
    ScreenAddPiece(1, 1, 0, 0, 128, 128, 40, 150);
    ScreenAddPiece(1, 1, 128, 0, 256, 128, 220, 140);
    ScreenAddPiece(1, 1, 128, 0, 256, 128, 700, 150);
    ScreenAddPiece(1, 1, 384, 0, 512, 128, 880, 160);
    ScreenAddPiece(2, 2, 0, 0, 256, 128, 0, 400);
    ScreenAddPiece(2, 2, 0, 0, 256, 128, 560, 410);
    // Props in slots 11..15 sort with the actors: the picture's foot stands on the base line.
    ScreenSetProp(1, 1, 256, 0, 384, 128, 300, 330, 330 - 124);
    ScreenSetProp(2, 1, 0, 0, 128, 128, 620, 260, 260 - 120);
    ScreenSetProp(3, 1, 384, 0, 512, 128, 160, 360, 360 - 104);
    ScreenSetProp(4, 1, 256, 0, 384, 128, 760, 390, 390 - 124);
    ScreenSetProp(5, 1, 128, 0, 256, 128, 480, 240, 240 - 128);
    ScreenLoadGraphics();
    AreaLabelCell = {s.areaLabelCellX, s.areaLabelCellY};
    ScreenTitle = s.title;
    WorldTint = 0xFFFFFF;
    WorldTint2 = 0xFFFFFF;
    TimeOfDay = 1;
}

inline void PutBody(int slot, float x, float y, int state, int hp, int maxHp) {
    const size_t i = static_cast<size_t>(slot);
    game::Actors[i].state = state;
    game::Actors[i].hp = hp;
    game::Actors[i].maxHp = maxHp;
    game::Actors[i].visualHeight = 64;
    game::ActorX[i] = x;
    game::ActorY[i] = y;
}

// The leader (37 of 80), the companion and six monsters spread over the view.
inline void PlaceTestCast() {
    using namespace game;
    CurrentCharacter = 1;
    Characters[1].chargeMax = 3;
    Actors[1].guardMax = 100;
    GuardGauge[1] = 60;
    PutBody(1, 420, 300, 1, 37, 80);
    CompanionKind = 1;
    PutBody(4, 350, 280, 1, 50, 50);
    const float places[6][2] = {{520, 250}, {600, 320}, {680, 280}, {470, 380}, {760, 340}, {560, 420}};
    for (int m = 0; m < 6; ++m) {
        PutBody(5 + m, places[m][0], places[m][1], 1, 100, 100);
        // A body whose behaviour only steps its motion (which draws it), so the picture does not
        // depend on a species' rolls.
        Actors[static_cast<size_t>(5 + m)].code = "pefe";
    }
}

}  // namespace fieldscreen
