// The status screen's leader and companion panels.
#include <gtest/gtest.h>

#include "base/glyph_text.h"
#include "items/item_table.h"
#include "menu_panel_fixture.h"
#include "menus/status_panels.h"
#include "party/actors.h"
#include "party/party_records.h"

namespace {

using fieldframetest::SourceIs;
using menutest::MenuPanelTest;
using namespace game;

// Sets up character and companion records, renders a status panel straight into its texture and
// looks up the recorded draws by target, tag and place. The panels read global records, so these
// must be filled before the render call. SetUp gives the weapon a blank item record, and a test
// adds just the value it checks.
class StatusPanels : public MenuPanelTest {
protected:
    void SetUp() override {
        MenuPanelTest::SetUp();
        CharacterRecord& r = Characters[1];
        r.weaponCategory = 3;
        r.weaponEntry = 1;
        r.equipACategory = 13;
        r.equipAEntry = 2;
        r.equipBCategory = 14;
        r.equipBEntry = 3;
        // Index 0 is not a slot. Slots 4 and 5 hold techniques too, so if they stay blank it is
        // chargeMax that hides them.
        r.techniqueSlot = {0, 1, 2, 2, 4, 4};
        r.techniqueLevel[1] = 0;
        r.techniqueLevel[2] = 4;
        for (auto& title : r.techniqueTitle) title = std::string(base::GlyphText<"わざ">());
        Items[3][1] = ItemRecord{};
        recorder().clear();
    }
};

TEST_F(StatusPanels, LeaderShowsOnlyTheOpenSlotsWithTheirLevelMarks) {
    Characters[1].chargeMax = 3;
    RenderLeaderStatusPanel();
    const plat::TextureHandle A = PanelTargetA;
    // Three open slots of 15 pixels each make the strip 45 high, from 48 to 93 in the sheet.
    EXPECT_TRUE(SourceIs(OneInto(A, 61, 4, 80), 0, 48, 50, 93));   // a label strip of 45 pixels
    EXPECT_EQ(IntoAt(A, 64, 200, 78).size(), 1u);    // slot 1: level 0, one mark
    EXPECT_TRUE(IntoAt(A, 64, 210, 78).empty());
    // Marks stand 10 apart from x 200 and number one more than the level, so level 4 puts its
    // fifth at 240.
    EXPECT_EQ(IntoAt(A, 64, 240, 93).size(), 1u);    // slot 2: level 4, five marks
    EXPECT_FALSE(GlyphsOnLine(A, 108).empty());      // slot 3
    EXPECT_TRUE(GlyphsOnLine(A, 123).empty());       // slot 4 stays empty though it holds a technique
    EXPECT_TRUE(IntoAt(A, 61, 26, 234).empty()) << "no defense label for a weapon without defense";
}

TEST_F(StatusPanels, WeaponDefenseShowsItsLabelAndNumber) {
    Items[3][1].effDefense = 7;
    RenderLeaderStatusPanel();
    EXPECT_TRUE(SourceIs(OneInto(PanelTargetA, 61, 26, 234), 50, 45, 100, 60));
    // A number's first digit stands 24 right of its start, and the next one 8 further on.
    EXPECT_EQ(IntoAt(PanelTargetA, 64, 75 + 24, 234).size(), 1u);
}

TEST_F(StatusPanels, CompanionPanelIsClearedAndEmptyWithoutACompanion) {
    CompanionKind = 0;
    RenderCompanionStatusPanel();
    EXPECT_TRUE(Into(PanelTargetC, 61).empty());
    const std::vector<uint32_t> pixels = plat::ReadTexturePixels(PanelTargetC);
    ASSERT_FALSE(pixels.empty());
    // Zero is fully transparent, so nothing drawn earlier remains in the panel.
    for (uint32_t p : pixels) ASSERT_EQ(p, 0u);

    CompanionKind = 1;
    Companions[1].weaponCategory = 3;
    Companions[1].weaponEntry = 1;
    Companions[1].level = 12;
    recorder().clear();
    RenderCompanionStatusPanel();
    EXPECT_EQ(OneInto(PanelTargetC, 61, 10, 15).colour, 0xFFFFFF66u);
    EXPECT_EQ(IntoAt(PanelTargetC, 64, 72 + 24, 15).size(), 1u);   // level 12: "1" then "2"
    EXPECT_EQ(IntoAt(PanelTargetC, 64, 72 + 32, 15).at(0).colour, 0xFFFFFF66u);
}

}  // namespace
