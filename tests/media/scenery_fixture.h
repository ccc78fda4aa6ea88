// tests/media/scenery_fixture.h: the field's scenery drawn headless into the real render targets:
// the fixed pictures loaded from the kit, a current screen (0, 0) of a test area with no scenery
// kind, the leader in the middle of the view, and helpers that write layer pictures into the
// program folder and pick recorded draws by picture.
#pragma once

#include <string>
#include <vector>

#include "field/screen_graphics.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/textures.h"
#include "media/tint.h"
#include "media_fixture.h"
#include "party/actors.h"
#include "platform/files.h"
#include "platform/texture.h"

namespace scenerytest {

class SceneryTest : public mediatest::MediaTest {
protected:
    SceneryTest() : MediaTest(testsupport::FixtureOptions{.copyData = true}) {}

    void SetUp() override {
        MediaTest::SetUp();
        game::ResetScreenGraphicsState();   // picture names of an earlier test would skip the loads
        game::LoadFixedTextures();
        game::AreaName = "試験場";
        game::CurrentScreenX = 0;
        game::CurrentScreenY = 0;
        game::Screens[0][0].sceneryKind = 0;
        game::ActorX[1] = 320;
        game::ActorY[1] = 300;
        game::TimeOfDay = 1;
        game::WorldTint = 0xFFFFFF;
        game::WorldTint2 = 0xFFFFFF;
    }

    // Writes a picture of one colour in the stored form as data\bcag\cgb\<file>.
    void WritePicture(const std::string& file, uint32_t argb, int w = 1024, int h = 512) {
        ASSERT_TRUE(testsupport::WriteStoredPicture("\\data\\bcag\\cgb\\" + file, w, h, argb));
    }

    // Gives the current screen layer pictures 1 and 2 (and a background) and loads them.
    void LoadLayers() {
        WritePicture("haikei.bak", 0xFF304050);
        WritePicture("sceneA.bbk", 0xFF806040);
        WritePicture("sceneB.bbk", 0xFF408060);
        game::ScreenRecord& screen = game::CurrentScreen();
        screen.background1 = "haikei.jpg";
        screen.layers[1] = "sceneA.png";
        screen.layers[2] = "sceneB.png";
        game::ScreenLoadGraphics();
    }

    // A plain picture in texture slot 14, the screen's extra layer.
    void FillBackdropSlot() {
        std::vector<uint32_t> px(512 * 512, 0xFFFFFFFFu);
        game::StoreTexture(14, plat::CreateTextureFromPixels(512, 512, px));
    }

    // Draws of one picture (its tag) since the recorder was cleared.
    std::vector<plat::RecordedDraw> DrawsOf(int tag) {
        std::vector<plat::RecordedDraw> out;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag == tag) out.push_back(d);
        }
        return out;
    }
    static int LayerTag(int k) { return game::kLayerTextureTagBase + k; }
};

}  // namespace scenerytest
