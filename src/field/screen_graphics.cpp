// field/screen_graphics.cpp: a screen's pictures, its ground and its decoration layers.
#include "field/screen_graphics.h"

#include <algorithm>

#include "base/game_error.h"
#include "field/screens.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "platform/sprite.h"
#include "platform/texture.h"

namespace game {

std::array<std::array<int, kHeightGridRows>, kHeightGridColumns> HeightGrid{};
std::string BackdropPictureName;
std::array<std::string, 6> LayerPictureNames;

namespace {

constexpr int kBackdropSlot = 14;
constexpr int kBackgroundLayer = 3;

// Loads a layer picture; a missing or broken picture is skipped (the loader names it once) and
// the layer keeps what it showed, under its own name, so the screen still opens.
void LoadLayerPicture(int layer, const std::string& name) {
    if (name.empty() || name == LayerPictureNames[static_cast<size_t>(layer)]) return;
    if (LoadScrambledLayer(layer, ScreenPicturePath(name))) LayerPictureNames[static_cast<size_t>(layer)] = name;
}

// Writes the terrain rectangles into the grid, later ones over earlier ones. A rectangle reaching
// outside the grid is cut to the grid.
void RasteriseTerrain(const ScreenRecord& screen) {
    const int count = std::min(screen.terrainCount, kTerrainCount - 1);
    for (int t = 1; t <= count; ++t) {
        const int left = std::max(screen.terrain[0][t], 0);
        const int top = std::max(screen.terrain[1][t], 0);
        const int right = std::min(screen.terrain[2][t], kHeightGridColumns - 1);
        const int bottom = std::min(screen.terrain[3][t], kHeightGridRows - 1);
        const int height = screen.terrain[4][t];
        for (int cy = top; cy <= bottom; ++cy) {
            for (int cx = left; cx <= right; ++cx) HeightGrid[cx][cy] = height;
        }
    }
}

void PlaceProps(const ScreenRecord& screen) {
    for (int i = 1; i < kPropCount; ++i) {
        if (screen.propSheet[i] <= 0) continue;
        const int s = 10 + i;
        Actors[s].state = screen.propSheet[i];
        ActorX[s] = static_cast<float>(screen.propX[i]);
        ActorY[s] = static_cast<float>(screen.propBaseLine[i]);
        ActorJumpZ[s] = 0;
        MoveTargetX[s] = static_cast<float>(screen.propLeft[i]);
        MoveTargetY[s] = static_cast<float>(screen.propTop[i]);
        MoveSpeedX[s] = static_cast<float>(screen.propRight[i]);
        MoveSpeedY[s] = static_cast<float>(screen.propBottom[i]);
    }
}

void DrawLayerRect(int layer, int left, int top, int right, int bottom, int x, int y, uint32_t colour) {
    plat::SpriteDraw d;
    d.texture = LayerTextures[static_cast<size_t>(layer)];
    d.wholeTexture = false;
    d.source = {left, top, right, bottom};
    d.x = static_cast<float>(x);
    d.y = static_cast<float>(y);
    d.colour = colour;
    d.blend = DestBlend;
    plat::DrawSprite(d);
}

// Draws pieces first..last of the screen; a piece whose sheet is not a layer entry 1..4 is left
// out.
void DrawPieces(const ScreenRecord& screen, int first, int last) {
    last = std::min(last, kPieceCount - 1);
    for (int n = std::max(first, 1); n <= last; ++n) {
        const int sheet = screen.pieceSheet[n];
        if (sheet < 1 || sheet >= kLayerTextureCount) continue;
        DrawLayerRect(sheet, screen.pieceLeft[n], screen.pieceTop[n], screen.pieceRight[n],
                      screen.pieceBottom[n], screen.pieceX[n], screen.pieceY[n], 0xFFFFFFFFu);
    }
}

// Points the draws at a layer target, cleared to transparent black. False when the target does
// not exist (no device yet): nothing is composed.
bool BeginLayerTarget(plat::TextureHandle target) {
    if (target == 0) return false;
    SavedBackBuffer = 0;
    TargetSurface = target;
    if (!plat::SetRenderTarget(TargetSurface)) {
        throw base::GameError("cannot draw into a screen layer target");
    }
    plat::ClearRenderTarget(0, 0, 0, 0, 0x00000000u);
    return true;
}

void EndLayerTarget() { plat::SetRenderTarget(SavedBackBuffer); }

}  // namespace

std::string ScreenPicturePath(std::string_view sourceName) {
    std::string name(sourceName);
    if (name.size() >= 3) {
        const std::string_view ending(name.data() + name.size() - 3, 3);
        if (ending == "jpg") name.replace(name.size() - 3, 3, "bak");
        else if (ending == "png") name.replace(name.size() - 3, 3, "bbk");
    }
    return "\\data\\bcag\\cgb\\" + name;
}

void ScreenLoadGraphics() {
    const ScreenRecord& screen = CurrentScreen();
    if (!screen.extraLayer.empty() && screen.extraLayer != BackdropPictureName) {
        // A missing picture leaves the backdrop empty for this screen (not the previous screen's
        // picture), and its name is not remembered, so it is looked for again next time.
        if (LoadScrambledTexture(kBackdropSlot, ScreenPicturePath(screen.extraLayer))) {
            BackdropPictureName = screen.extraLayer;
        } else {
            StoreTexture(kBackdropSlot, 0);
            BackdropPictureName.clear();
        }
    }
    LoadLayerPicture(kBackgroundLayer, screen.background1);
    RasteriseTerrain(screen);
    for (int k = 1; k <= 4; ++k) LoadLayerPicture(k, screen.layers[static_cast<size_t>(k)]);
    PlaceProps(screen);
    ComposeScreenLayer1();
    ComposeScreenLayer2();
}

void ComposeScreenLayer1() {
    if (!BeginLayerTarget(AreaTargetA)) return;
    const ScreenRecord& screen = CurrentScreen();
    plat::SpriteDraw background;
    background.texture = LayerTextures[kBackgroundLayer];
    background.colour = 0xFFFFFFFFu;
    background.blend = DestBlend;
    plat::DrawSprite(background);
    DrawPieces(screen, 1, screen.pieceCount1);
    // Lamp glows of the village outside the night: grey-white by day, amber at dusk and dawn.
    if (screen.sceneryKind == 20 && TimeOfDay != 3) {
        SetAdditiveBlend(true);
        const uint32_t colour = TimeOfDay == 1 ? 0xFFAAAAAAu : 0xFFBB7744u;
        for (int x : {90, 185, 730, 810}) DrawLayerRect(1, 310, 120, 390, 205, x, 315, colour);
        SetAdditiveBlend(false);
    }
    EndLayerTarget();
}

void ComposeScreenLayer2() {
    if (!BeginLayerTarget(AreaTargetC)) return;
    const ScreenRecord& screen = CurrentScreen();
    const int first = std::max(screen.pieceCount1, 0) + 1;
    DrawPieces(screen, first, first + screen.pieceCount2 - 1);
    EndLayerTarget();
}

void ResetScreenGraphicsState() {
    for (auto& column : HeightGrid) column.fill(0);
    BackdropPictureName.clear();
    LayerPictureNames.fill(std::string());
}

}  // namespace game
