#include "field/screen_graphics.h"


#include <string>
#include <vector>

#include "field_fixture.h"
#include "media/textures.h"
#include "media/tint.h"
#include "media/picture_loader.h"
#include "platform/files.h"
#include "support/game_fixture.h"
#include "support/stderr_watch.h"
#include "support/stored_picture.h"

using namespace game;
using fieldtest::BuildTestScreen;

namespace {

class HeightGridTest : public fieldtest::FieldTest {};

TEST_F(HeightGridTest, LaterRectanglesWinAndUncoveredCellsKeepThePreviousScreen) {
    BuildTestScreen({{10, 20, 5, 8, 1000}, {15, 30, 6, 6, -150}}, 0, 0);
    EXPECT_EQ(HeightGrid[10][5], 1000);
    EXPECT_EQ(HeightGrid[20][8], 1000);
    EXPECT_EQ(HeightGrid[16][6], -150);
    EXPECT_EQ(HeightGrid[30][6], -150);
    EXPECT_EQ(HeightGrid[21][5], 0);

    // A second screen that covers only part of the grid leaves the rest as it was.
    AreaName = "試験場";
    BuildScreenX = 1;
    BuildScreenY = 0;
    ScreenAddTerrainRect(0, 5, 0, 5, 40);
    CurrentScreenX = 1;
    ScreenLoadGraphics();
    EXPECT_EQ(HeightGrid[3][3], 40);
    EXPECT_EQ(HeightGrid[10][5], 1000);
    EXPECT_EQ(HeightGrid[16][6], -150);
}

TEST_F(HeightGridTest, RectanglesReachingOutsideTheGridAreCut) {
    AreaName = "試験場";
    ScreenAddTerrainRect(110, 200, 50, 90, 77);
    ScreenAddTerrainRect(-10, 2, -5, 1, 33);
    ScreenLoadGraphics();
    EXPECT_EQ(HeightGrid[115][52], 77);
    EXPECT_EQ(HeightGrid[110][50], 77);
    EXPECT_EQ(HeightGrid[0][0], 33);
    // A count beyond the list stops at its last entry; the unused entries are empty cells (0, 0).
    Screens[0][0].terrainCount = 99;
    ScreenLoadGraphics();
    EXPECT_EQ(HeightGrid[0][0], 0);
    EXPECT_EQ(HeightGrid[2][1], 33);
    EXPECT_EQ(HeightGrid[3][2], 0);
}

TEST_F(HeightGridTest, PropsTakeTheirActorSlots) {
    AreaName = "試験場";
    ScreenSetProp(0, 1, 1, 2, 3, 4, 5, 6, 7);        // prop 0 is never shown
    ScreenSetProp(2, 2, 10, 20, 300, 400, 512, 333, 99);
    ScreenSetPropByKind(5, 4, 100, 100);            // invisible kind: slot left alone
    ScreenLoadGraphics();
    EXPECT_EQ(Actors[10].state, 0);
    EXPECT_EQ(Actors[12].state, 2);
    EXPECT_EQ(ActorX[12], 512.0f);
    EXPECT_EQ(ActorY[12], 333.0f);
    EXPECT_EQ(MoveTargetX[12], 10.0f);
    EXPECT_EQ(MoveTargetY[12], 20.0f);
    EXPECT_EQ(MoveSpeedX[12], 300.0f);
    EXPECT_EQ(MoveSpeedY[12], 400.0f);
    EXPECT_EQ(Actors[15].state, 0);
}

TEST(ScreenPicturePath, EndingsAreReadInTheirStoredForm) {
    struct Case { const char* name; const char* path; } cases[] = {
        {"mori1.jpg", "\\data\\bcag\\cgb\\mori1.bak"},
        {"mori1.png", "\\data\\bcag\\cgb\\mori1.bbk"},
        {"mori1.JPG", "\\data\\bcag\\cgb\\mori1.JPG"},
        {"layer.qas", "\\data\\bcag\\cgb\\layer.qas"},
        {"pn", "\\data\\bcag\\cgb\\pn"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenPicturePath(c.name), c.path);
}

// Screens drawn into the real render targets, with pictures written into the program folder.
class ScreenLayers : public testsupport::GameFixture {
protected:
    ScreenLayers() : testsupport::GameFixture(testsupport::FixtureOptions{.copyData = true}) {}
    void SetUp() override {
        testsupport::GameFixture::SetUp();
        fieldtest::ResetFieldModules();
        CreateDefaultPoolObjects();
        AreaName = "試験場";
    }

    // Writes a plain 64 x 64 picture in the stored form as data\bcag\cgb\<file>.
    void WritePicture(const std::string& file, uint32_t argb) {
        ASSERT_TRUE(testsupport::WriteStoredPicture("\\data\\bcag\\cgb\\" + file, 64, 64, argb));
    }

    // The screen pictures read (the text font, made with the render targets, is read too).
    int Reads() { return static_cast<int>(recorder().callsStartingWith("FileRead \\data\\bcag\\cgb\\").size()); }

    std::vector<plat::RecordedDraw> DrawsInto(plat::TextureHandle target) {
        std::vector<plat::RecordedDraw> out;
        for (const auto& d : recorder().draws()) {
            if (d.target == target) out.push_back(d);
        }
        return out;
    }
};

TEST_F(ScreenLayers, PicturesAreReadOnlyWhenTheirNamesChange) {
    WritePicture("haikei.bak", 0xFF204060);
    WritePicture("sheet1.bbk", 0xFF806040);
    for (int x = 0; x <= 1; ++x) {
        BuildScreenX = x;
        Screens[x][0].background1 = "haikei.jpg";
        Screens[x][0].layers[1] = "sheet1.png";
        ScreenAddTerrainRect(0, 115, 0, 52, x * 10);
    }
    ScreenLoadGraphics();
    EXPECT_EQ(Reads(), 2);
    EXPECT_EQ(LayerPictureNames[3], "haikei.jpg");
    EXPECT_EQ(LayerPictureNames[1], "sheet1.png");
    recorder().clear();
    CurrentScreenX = 1;
    ScreenLoadGraphics();
    EXPECT_EQ(Reads(), 0);
    EXPECT_EQ(HeightGrid[50][20], 10);               // the ground is rebuilt all the same
    EXPECT_FALSE(DrawsInto(AreaTargetA).empty());    // and so are the layers
}

TEST_F(ScreenLayers, MissingPicturesAreSkippedAndTheScreenStillOpens) {
    WritePicture("haikei.bak", 0xFF204060);
    Screens[0][0].background1 = "haikei.jpg";
    ScreenAddTerrainRect(0, 115, 0, 52, 0);
    ScreenLoadGraphics();
    const plat::TextureHandle background = LayerTextures[3];
    ASSERT_NE(background, 0);

    BuildScreenX = 1;
    Screens[1][0].background1 = "nothing.jpg";
    Screens[1][0].layers[2] = "nothing2.png";
    Screens[1][0].extraLayer = "nothing3.jpg";
    ScreenAddTerrainRect(0, 115, 0, 52, 25);
    CurrentScreenX = 1;
    EXPECT_NO_THROW(ScreenLoadGraphics());
    EXPECT_EQ(LayerTextures[3], background);         // the previous background stays
    EXPECT_EQ(LayerPictureNames[3], "haikei.jpg");
    EXPECT_EQ(HeightGrid[50][20], 25);
    EXPECT_EQ(Textures[14], 0);
}

// A layer picture that cannot be decoded (a bit of its image data flipped) is named once, by the
// real path of its file, however many screens ask for it; it is not read again, and each screen
// shows what the layer showed before, as for a missing picture.
TEST_F(ScreenLayers, ADamagedLayerPictureIsNamedOnceByItsFileAndNotReadAgain) {
    WritePicture("haikei.bak", 0xFF204060);
    const std::string damaged = "\\data\\bcag\\cgb\\broken.bbk";
    ASSERT_TRUE(testsupport::WriteStoredPicture(damaged, 64, 64, [](int x, int y) {
        return 0xFF000000u | (static_cast<uint32_t>(x * 64 + y) * 2654435761u >> 8);
    }));
    std::vector<uint8_t> bytes = plat::ReadGameFile(damaged, game::kLargestPictureFile).value();
    bytes[bytes.size() / 2] ^= 0x10;   // inside the image data of 16 kB of noise
    ASSERT_TRUE(plat::WriteGameFileAtomic(damaged, bytes));

    Screens[0][0].background1 = "haikei.jpg";
    for (int x = 1; x <= 3; ++x) {
        BuildScreenX = x;
        Screens[x][0].background1 = "broken.png";
        Screens[x][0].layers[2] = "broken.png";
    }
    ScreenLoadGraphics();
    const plat::TextureHandle background = LayerTextures[3];
    ASSERT_NE(background, 0);
    recorder().clear();
    testsupport::StderrWatch watch;
    for (int x : {1, 2, 3, 0, 1, 2}) {
        CurrentScreenX = x;
        EXPECT_NO_THROW(ScreenLoadGraphics());
        EXPECT_EQ(LayerTextures[3], background) << "the layer keeps what it showed";
        EXPECT_EQ(LayerPictureNames[3], "haikei.jpg");
    }
    const std::string said = watch.Take();
    EXPECT_EQ(recorder().callsStartingWith("FileRead " + damaged).size(), 1u);
    const std::string file = plat::ResolveGamePath(damaged).value();
    EXPECT_EQ(said, "The picture " + file + " could not be loaded (its IDAT chunk is damaged: its checksum does not match): it is left out.\n");
    EXPECT_EQ(said.find('\\'), std::string::npos) << said;
}

TEST_F(ScreenLayers, AMissingBackdropLeavesSlot14EmptyAndIsAskedForAgain) {
    WritePicture("haikei.bak", 0xFF204060);
    Screens[0][0].extraLayer = "haikei.jpg";
    ScreenLoadGraphics();
    ASSERT_NE(Textures[14], 0);
    EXPECT_EQ(BackdropPictureName, "haikei.jpg");

    // The next screen names a picture the folder lacks: no stale backdrop from the last screen.
    BuildScreenX = 1;
    Screens[1][0].extraLayer = "nothing3.jpg";
    CurrentScreenX = 1;
    ScreenLoadGraphics();
    EXPECT_EQ(Textures[14], 0);
    EXPECT_EQ(BackdropPictureName, "");
    recorder().clear();
    ScreenLoadGraphics();
    EXPECT_EQ(recorder().callsStartingWith("FileRead \\data\\bcag\\cgb\\nothing3.bak").size(), 1u);
}

TEST_F(ScreenLayers, PiecesGoToTheirLayersAndBadSheetsAreLeftOut) {
    for (int k = 1; k <= 4; ++k) {
        std::vector<uint32_t> px(64 * 64, 0xFF000000u | static_cast<uint32_t>(k * 40));
        LayerTextures[k] = plat::CreateTextureFromPixels(64, 64, px);
        plat::SetTextureTag(LayerTextures[k], kLayerTextureTagBase + k);
    }
    ScreenAddTerrainRect(0, 115, 0, 52, 0);
    ScreenAddPiece(1, 1, 0, 0, 16, 16, 100, 50);
    ScreenAddPiece(1, 7, 0, 0, 16, 16, 100, 50);    // not a layer entry: left out
    ScreenAddPiece(2, 4, 8, 8, 32, 24, 300, 200);
    recorder().clear();
    ScreenLoadGraphics();

    const auto back = DrawsInto(AreaTargetA);
    ASSERT_EQ(back.size(), 2u);                     // background and one piece
    EXPECT_EQ(back[0].tag, kLayerTextureTagBase + 3);
    EXPECT_TRUE(back[0].wholeTexture);
    EXPECT_EQ(back[1].tag, kLayerTextureTagBase + 1);
    EXPECT_EQ(back[1].x, 100.0f);
    const auto front = DrawsInto(AreaTargetC);
    ASSERT_EQ(front.size(), 1u);
    EXPECT_EQ(front[0].tag, kLayerTextureTagBase + 4);
    EXPECT_EQ(front[0].src.left, 8);
    EXPECT_EQ(front[0].src.bottom, 24);
    EXPECT_EQ(front[0].x, 300.0f);
    EXPECT_EQ(plat::GetRenderTarget(), 0);          // drawing goes back to the back buffer
}

TEST_F(ScreenLayers, LampGlowsByTimeOfDay) {
    struct Case { int time; uint32_t colour; size_t glows; } cases[] = {
        {1, 0xFFAAAAAAu, 4}, {2, 0xFFBB7744u, 4}, {4, 0xFFBB7744u, 4}, {3, 0, 0},
    };
    ScreenAddTerrainRect(0, 115, 0, 52, 0);
    Screens[0][0].sceneryKind = 20;
    for (const auto& c : cases) {
        TimeOfDay = c.time;
        recorder().clear();
        ComposeScreenLayer1();
        std::vector<plat::RecordedDraw> glows;
        for (const auto& d : DrawsInto(AreaTargetA)) {
            if (d.blend == plat::Blend::Additive) glows.push_back(d);
        }
        ASSERT_EQ(glows.size(), c.glows) << c.time;
        for (const auto& g : glows) {
            EXPECT_EQ(g.colour, c.colour);
            EXPECT_EQ(g.src.left, 310);
            EXPECT_EQ(g.y, 315.0f);
        }
        EXPECT_EQ(DestBlend, plat::Blend::Normal);
    }
}

}  // namespace
