// The technique list of a slot: which learned techniques fit, the rows from ListTop, the level
// marks and the scroll marks.
#include <gtest/gtest.h>

#include <vector>

#include "base/glyph_text.h"
#include "menu_panel_fixture.h"
#include "menus/main_menu.h"
#include "menus/technique_list.h"
#include "party/party_records.h"

namespace {

using fieldframetest::SourceIs;
using menutest::MenuPanelTest;
using namespace game;

class TechniqueList : public MenuPanelTest {
protected:
    void SetUp() override {
        MenuPanelTest::SetUp();
        CharacterRecord& r = Characters[1];
        // Nothing is learned until a test says so, and value 1 fits slot 1 and above.
        r.learned.fill(0);
        r.techniqueValue.fill(1);
        for (auto& title : r.techniqueTitle) title = std::string(base::GlyphText<"わざ">());
    }
    // Builds the list for one slot and returns it in list order. ListEntries counts from 1, so the
    // copy skips entry 0; a ListCount of 0 gives an empty vector.
    std::vector<int> Listed(int slot) {
        ListCategory = slot;
        BuildSlotTechniqueList();
        return std::vector<int>(ListEntries.begin() + 1, ListEntries.begin() + 1 + ListCount);
    }
};

// A technique fits when its value is no higher than the slot. Technique 2 has value 1, 9 has 2 and
// 5 has 4, so slot 3 takes 2 and 9, and slot 4 adds 5. The order follows the technique number, not
// the value: 5 stands before 9.
TEST_F(TechniqueList, ASlotTakesLearnedTechniquesOfItsValueAndBelow) {
    CharacterRecord& r = Characters[1];
    r.learned[2] = 1;
    r.learned[5] = 1;
    r.techniqueValue[5] = 4;
    r.learned[7] = 2;    // only 1 counts as learned
    r.learned[8] = -1;
    r.learned[9] = 1;
    r.techniqueValue[9] = 2;
    EXPECT_EQ(Listed(1), (std::vector<int>{2}));
    EXPECT_EQ(Listed(3), (std::vector<int>{2, 9}));
    EXPECT_EQ(Listed(4), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(Listed(5), (std::vector<int>{2, 5, 9}));
    r.learned.fill(0);
    EXPECT_TRUE(Listed(5).empty());
}

TEST_F(TechniqueList, RowsFromListTopWithLevelMarksAndScrollMarksPastTwelve) {
    CharacterRecord& r = Characters[1];
    for (int t = 1; t <= 13; ++t) r.learned[static_cast<size_t>(t)] = 1;
    r.techniqueLevel[2] = 0;
    r.techniqueLevel[3] = 4;
    ListCategory = 3;
    // From entry 2 the twelve rows hold techniques 2 to 13, so even the last row is filled.
    ListTop = 2;
    RenderTechniqueListPanel();
    EXPECT_EQ(ListRows, 12);
    EXPECT_EQ(ListCount, 13);
    const plat::TextureHandle B = PanelTargetB;
    // Row 1 shows technique 2 (level 0: one mark), row 2 technique 3 (level 4: five marks).
    EXPECT_EQ(IntoAt(B, 64, 190, 42).size(), 1u);
    EXPECT_TRUE(IntoAt(B, 64, 200, 42).empty());
    // Marks stand 10 apart from x 190, one more than the level: level 4 fills 190 to 230.
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(IntoAt(B, 64, 190.0f + 10 * k, 57).size(), 1u) << k;
    EXPECT_FALSE(GlyphsOnLine(B, 41 + 15 * 11).empty());   // row 12
    EXPECT_TRUE(GlyphsOnLine(B, 41 + 15 * 12).empty());
    EXPECT_TRUE(SourceIs(OneInto(B, 61, 103, 25), 0, 77, 50, 92));   // slot 3's label
    EXPECT_TRUE(SourceIs(OneInto(B, 64, 8, 26), 224, 0, 240, 16));
    EXPECT_TRUE(SourceIs(OneInto(B, 64, 8, 225), 240, 0, 256, 16));

    r.learned[13] = 0;   // twelve: no scroll marks
    ListTop = 1;
    // Otherwise the marks of the first drawing would still be recorded and the checks for their
    // absence would fail.
    recorder().clear();
    RenderTechniqueListPanel();
    EXPECT_TRUE(IntoAt(B, 64, 8, 26).empty());
    EXPECT_TRUE(IntoAt(B, 64, 8, 225).empty());
    EXPECT_EQ(IntoAt(B, 64, 56, 25).size(), 1u);   // the slot arrows always show
}

TEST_F(TechniqueList, EmptyListShowsHeadingLabelAndArrowsOnly) {
    ListCategory = 2;
    ListTop = 1;
    RenderTechniqueListPanel();
    EXPECT_EQ(ListCount, 0);
    EXPECT_EQ(ListRows, 12);
    const plat::TextureHandle B = PanelTargetB;
    EXPECT_EQ(Into(B, 61).size(), 1u);
    // These are the two slot arrows; a level or scroll mark, also drawn from 64, would raise the
    // count.
    EXPECT_EQ(Into(B, 64).size(), 2u);
    EXPECT_FALSE(GlyphsOnLine(B, 8).empty());
}

}  // namespace
