// The main menu's two pictures: the member status panel (texture A) and the automap (texture B).
#include <gtest/gtest.h>

#include "base/game_error.h"
#include "base/glyph_text.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "menu_panel_fixture.h"
#include "menus/automap_panel.h"
#include "menus/member_panel.h"
#include "party/actors.h"
#include "party/party_records.h"

namespace {

using fieldframetest::SourceIs;
using menutest::MenuPanelTest;
using namespace game;

// Gives member 1 known equipment and equal stats everywhere, so that a bonus or an icon on the
// panel can come only from what a test changes.
class MemberPanel : public MenuPanelTest {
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
        // Base stats and actor stats are both 20, so their difference is 0 until a test changes
        // one of them.
        r.baseAttack = r.baseMagic = r.baseCritical = r.baseDefense = r.baseGuardMax = 20;
        Actors[1].attack = Actors[1].magic = Actors[1].critical = Actors[1].defense = Actors[1].guardMax = 20;
        Actors[1].code = "tia";
        // The weapon, the two equipment pieces and the companion's weapon. Each icon starts at 16
        // times its entry number, so an icon's source rectangle tells which item was drawn: entry
        // 2 gives x 32 to 48. The name has two characters, which the glyph count in the companion
        // test relies on.
        for (auto [c, e] : {std::pair{3, 1}, {13, 2}, {14, 3}, {5, 6}}) {
            ItemRecord& item = Items[static_cast<size_t>(c)][static_cast<size_t>(e)];
            item = ItemRecord{};
            item.name = std::string(base::GlyphText<"ぶき">());
            item.iconX = 16 * e;
            item.iconY = 64;
        }
        recorder().clear();
    }
    // A reference, not a copy: the member is bound when the fixture is constructed, before SetUp
    // runs, and must show the handle's value at the time of use.
    const plat::TextureHandle& A = PanelTargetA;
};

// The expected amount is actor stat minus base stat plus the weapon's effect. With base 20, 25 and
// 3 give 8, while 12 and 2 give -6, drawn as the minus cell at 110 and the digit 6.
TEST_F(MemberPanel, StatBonusIsActorMinusBasePlusWeaponWithSignAndYellowAmount) {
    struct Case { int actorStat, weaponEff; int sign; long amount; } cases[] = {
        {20, 0, 0, 0},     // no bonus: nothing drawn
        {25, 3, 100, 8},   // plus
        {20, 5, 100, 5},   // the weapon alone
        {12, 2, 110, 6},   // minus: the second sign cell, the amount without sign
        {17, 3, 0, 0},     // cancels out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actorStat);
        // Without this, draws from the previous case would still be found at the same places and
        // break the checks for none or exactly one.
        recorder().clear();
        Actors[1].magic = c.actorStat;
        Items[3][1].effMagic = c.weaponEff;
        RenderMemberPanel();
        const auto sign = IntoAt(A, 64, 202, 73);
        // A zero bonus must leave out the digit as well as the sign, so both places are checked.
        if (c.sign == 0) {
            EXPECT_TRUE(sign.empty());
            EXPECT_TRUE(IntoAt(A, 64, 204 + 24, 73).empty());
            continue;
        }
        ASSERT_EQ(sign.size(), 1u);
        EXPECT_TRUE(SourceIs(sign[0], c.sign, 0, c.sign + 10, 16));
        EXPECT_EQ(sign[0].colour, 0xFFFFFF44u);
        // One digit in the third of three cells, yellow.
        const plat::RecordedDraw digit = OneInto(A, 64, 204 + 24, 73);
        // Digit cells are 10 pixels wide in the source, so amount 8 is read from x 80 to 90.
        EXPECT_TRUE(SourceIs(digit, 10 * static_cast<int>(c.amount), 0, 10 * static_cast<int>(c.amount) + 10, 16));
        EXPECT_EQ(digit.colour, 0xFFFFFF66u);
    }
}

TEST_F(MemberPanel, WithoutCompanionNothingOfTheCompanionIsDrawnOrRead) {
    CompanionKind = 0;
    // Category 99 lies outside the item table, and a bad category makes the panel throw. Not
    // throwing therefore shows that record 0 was left alone.
    Companions[0].weaponCategory = 99;   // would be an error if it were read
    EXPECT_NO_THROW(RenderMemberPanel());
    EXPECT_TRUE(Into(A, 63).empty());
    EXPECT_TRUE(IntoAt(A, 61, 27, 203).empty());
    EXPECT_TRUE(IntoAt(A, 64, 7, 234).empty());
    EXPECT_TRUE(GlyphsOnLine(A, 234).empty());
    // The leader's part is there: face, labels, level, hit points and the three icons.
    EXPECT_EQ(Into(A, 62).size(), 1u);
    EXPECT_TRUE(SourceIs(OneInto(A, 61, 126, 56), 50, 0, 100, 75));
    EXPECT_TRUE(SourceIs(OneInto(A, 64, 205, 38), 190, 0, 200, 16));
    EXPECT_EQ(OneInto(A, 64, 9, 136).colour, 0xFF000000u);
    // The source x identifies the items: 32 is the 13/2 piece, 48 the 14/3 piece and 16 the weapon
    // 3/1, from top to bottom.
    EXPECT_TRUE(SourceIs(OneInto(A, 64, 7, 135), 32, 64, 48, 80));
    EXPECT_TRUE(SourceIs(OneInto(A, 64, 7, 149), 48, 64, 64, 80));
    EXPECT_TRUE(SourceIs(OneInto(A, 64, 7, 165), 16, 64, 32, 80));
}

TEST_F(MemberPanel, CompanionShowsFaceStatsAndTheWeaponsEffectiveStatsAsBonus) {
    // The kind is also the index of the companion's record, so kind 2 reads Companions[2].
    CompanionKind = 2;
    CompanionRecord& k = Companions[2];
    k.iconX = 64;
    k.iconY = 32;
    k.attack = 30;
    k.magic = 10;
    k.critical = 5;
    k.level = 7;
    k.weaponCategory = 5;
    k.weaponEntry = 6;
    // Slot 4 equals the record's stats, so actor minus base is 0 and the numbers drawn can only be
    // the weapon's 4, 0 and 2.
    Actors[4].attack = 30;   // the actor still holds the base stats
    Actors[4].magic = 10;
    Actors[4].critical = 5;
    Items[5][6].effAttack = 4;
    Items[5][6].effMagic = 0;
    Items[5][6].effCritical = 2;
    Items[5][6].element = 3;
    RenderMemberPanel();
    EXPECT_TRUE(SourceIs(OneInto(A, 63, 4, 201), 64, 32, 96, 64));
    // The face is a 32 by 32 piece that starts at the record's iconX and iconY.
    EXPECT_TRUE(SourceIs(OneInto(A, 61, 126, 188), 50, 0, 100, 45));
    EXPECT_TRUE(SourceIs(OneInto(A, 64, 204 + 24, 189), 40, 0, 50, 16));   // + 4
    EXPECT_TRUE(IntoAt(A, 64, 202, 204).empty());                          // magic: 0
    EXPECT_TRUE(SourceIs(OneInto(A, 64, 204 + 24, 219), 20, 0, 30, 16));   // + 2
    EXPECT_TRUE(SourceIs(OneInto(A, 64, 23, 234), 32, 16, 48, 32));        // element 3
    EXPECT_EQ(GlyphsOnLine(A, 234).size(), 2u);
}

TEST_F(MemberPanel, EquipmentOutsideTheItemTableIsAnErrorForTheScreen) {
    Characters[1].equipBCategory = 21;
    EXPECT_THROW(RenderMemberPanel(), base::GameError);
    // The error must not leave the panel texture as render target, or later draws meant for the
    // back buffer would land in it.
    EXPECT_EQ(plat::GetRenderTarget(), 0) << "no pass was left open";
}

// Starts from a 5 by 5 grid. Screens are numbered from 1 here, so current screen (0, 0) stands on
// none of its cells.
class Automap : public MenuPanelTest {
protected:
    void SetUp() override {
        MenuPanelTest::SetUp();
        AreaName = "テスト";
        MapSetMaxX = 5;
        MapSetMaxY = 5;
        CurrentScreenX = 0;
        CurrentScreenY = 0;
        recorder().clear();
    }
    // The cell draws (source at x 160..170 of row 17..27) of the panel.
    std::vector<plat::RecordedDraw> Cells() {
        std::vector<plat::RecordedDraw> out;
        for (const plat::RecordedDraw& d : Into(PanelTargetB, 60)) {
            // Two values are accepted for each edge because an open exit to the left or above
            // moves the source start from 161 to 160 or from 18 to 17.
            if (d.src.left >= 160 && d.src.left <= 161 && d.src.top >= 17 && d.src.top <= 18) out.push_back(d);
        }
        return out;
    }
    // The current-screen marker (source (101, 18)-(110, 30)) at a place.
    plat::RecordedDraw Marker(float x, float y) {
        std::vector<plat::RecordedDraw> found;
        for (const plat::RecordedDraw& d : IntoAt(PanelTargetB, 60, x, y)) {
            // Other marks share slot 60 and may stand at the same place, so the source rectangle
            // has to pick out the marker.
            if (SourceIs(d, 101, 18, 110, 30)) found.push_back(d);
        }
        EXPECT_EQ(found.size(), 1u);
        // A missing marker has already failed the expectation above; the empty draw lets the
        // caller go on without indexing an empty vector.
        return found.empty() ? plat::RecordedDraw{} : found[0];
    }
    const plat::TextureHandle& B = PanelTargetB;
};

// The first cell is at 128 - 5 * size and the last 10 * (size - 1) further on. Four columns start
// at 108 and end at 138; two rows start at 118 and end at 128.
TEST_F(Automap, GridIsCentredForAnySize) {
    struct Case { int maxX, maxY; float firstX, firstY, lastX, lastY; } cases[] = {
        {21, 21, 23, 23, 223, 223},
        {1, 1, 123, 123, 123, 123},
        {4, 2, 108, 118, 138, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxX);
        recorder().clear();
        MapSetMaxX = c.maxX;
        MapSetMaxY = c.maxY;
        for (int x = 1; x <= c.maxX; ++x)
            for (int y = 1; y <= c.maxY; ++y) Screens[x][y].visited = 1;
        RenderAutomapPanel();
        const auto cells = Cells();
        // Screens marked by the 21 by 21 case are not cleared here, so the smaller cases also
        // check that nothing outside the bounds is drawn.
        ASSERT_EQ(cells.size(), static_cast<size_t>(c.maxX * c.maxY));
        EXPECT_EQ(cells.front().x, c.firstX);
        EXPECT_EQ(cells.front().y, c.firstY);
        EXPECT_EQ(cells.back().x, c.lastX);
        EXPECT_EQ(cells.back().y, c.lastY);
        EXPECT_EQ(cells.front().colour, 0xFF666666u);
    }
}

// A closed cell is 8 by 8. Each open side adds one pixel, and opening left or up also moves the
// draw by one pixel, so the body of the cell stays in place.
TEST_F(Automap, CellsWidenTowardOpenExitsOnly) {
    // (exitLeft, exitUp, exitRight, exitDown) -> source and place of screen (2, 2) at (113, 113).
    struct Case { int l, u, r, d; int srcL, srcT, srcR, srcB; float x, y; } cases[] = {
        {0, 0, 0, 0, 161, 18, 169, 26, 113, 113},
        {1, 0, 0, 0, 160, 18, 169, 26, 112, 113},
        {2, 3, 1, 2, 160, 17, 170, 27, 112, 112},
        {3, 4, 4, 5, 161, 18, 169, 26, 113, 113},   // 3 sideways and 4, 5 up or down widen nothing
        {0, 5, 5, 4, 161, 18, 169, 26, 113, 113},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l << c.u << c.r << c.d);
        recorder().clear();
        ScreenRecord& s = Screens[2][2];
        s.visited = 1;
        s.exitLeft = c.l;
        s.exitUp = c.u;
        s.exitRight = c.r;
        s.exitDown = c.d;
        RenderAutomapPanel();
        const auto cells = Cells();
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_TRUE(SourceIs(cells[0], c.srcL, c.srcT, c.srcR, c.srcB));
        EXPECT_EQ(cells[0].x, c.x);
        EXPECT_EQ(cells[0].y, c.y);
    }
}

// Marks stand one pixel left of and two above their cell: screen (2, 2) at (113, 113) has them at
// (112, 111). Its two side exits give two marks on the same spot, while screen (3, 2) holds the
// same values up and down and gets none.
TEST_F(Automap, StairsMarksComeFromSideExitsOnly) {
    Screens[2][2] = ScreenRecord{};
    Screens[2][2].visited = 1;
    Screens[2][2].exitLeft = 5;
    Screens[2][2].exitRight = 4;
    Screens[3][2].visited = 1;
    Screens[3][2].exitUp = 5;
    Screens[3][2].exitDown = 4;
    RenderAutomapPanel();
    const auto marks = IntoAt(B, 60, 112, 111);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_TRUE(SourceIs(marks[0], 180, 16, 190, 32));
    EXPECT_TRUE(SourceIs(marks[1], 190, 16, 200, 32));
    EXPECT_EQ(marks[0].colour, 0xFFFFFF88u);
    EXPECT_TRUE(IntoAt(B, 60, 122, 111).empty());
}

// With item 13/26 equipped, an unvisited screen appears once it has an exit. Row 1 starts at x
// 103, so the hidden screen (2, 1) would have been at 113, between the two cells found.
TEST_F(Automap, RevealShowsScreensWithAnExitInTheLightColour) {
    Characters[1].equipACategory = 13;
    Characters[1].equipAEntry = 26;
    Screens[1][1].exitDown = 1;   // unvisited with an exit: revealed
    Screens[2][1] = ScreenRecord{};   // unvisited, no exits: hidden
    Screens[3][1].visited = 2;
    RenderAutomapPanel();
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].x, 103);
    EXPECT_EQ(cells[0].colour, 0xFFFFEECCu);
    EXPECT_EQ(cells[1].x, 123);
    EXPECT_EQ(cells[1].colour, 0xFFFFEECCu);
}

TEST_F(Automap, MarkersForTheCurrentScreenObjectsAndTheArea) {
    AreaName = "地神殿";   // its mark is on (6, 1)
    MapSetMaxX = 7;
    MapSetMaxY = 3;
    CurrentScreenX = 2;
    CurrentScreenY = 1;
    Screens[2][1].visited = 1;
    Screens[2][1].objectCategory = 15;
    Screens[2][1].objectEntry = 1;
    Screens[4][1].visited = 1;
    Screens[4][1].objectCategory = 18;
    Screens[4][1].objectEntry = 6;
    // Screen (6, 2) is a visited neighbour, there to show that the area's mark does not move to
    // another screen.
    Screens[6][2].visited = 1;   // not the area's screen; (6, 1) is unvisited
    // (X, Y) of (x, y): (10x + 83, 10y + 103).
    RenderAutomapPanel();
    EXPECT_EQ(Marker(103, 113).colour, 0xFFFFFFFFu);   // plain marker without the accessory
    EXPECT_TRUE(IntoAt(B, 60, 122, 111).empty());              // no object marks
    EXPECT_TRUE(IntoAt(B, 60, 142, 111).empty());              // no area mark on an unseen screen

    // Item 13/25 turns on the object marks and recolours the current-screen marker; visiting (6,
    // 1) lets the area's mark appear.
    Characters[1].equipACategory = 13;
    Characters[1].equipAEntry = 25;
    Screens[6][1].visited = 1;
    // The first pass drew a marker at the same place, and Marker accepts exactly one.
    recorder().clear();
    RenderAutomapPanel();
    EXPECT_EQ(Marker(103, 113).colour, 0xFF55CCFFu);
    EXPECT_EQ(OneInto(B, 60, 102, 111).colour, 0xFFFFFF55u);
    EXPECT_EQ(OneInto(B, 60, 122, 111).colour, 0xFF7777FFu);
    const plat::RecordedDraw area = OneInto(B, 60, 142, 111);
    EXPECT_TRUE(SourceIs(area, 200, 16, 210, 32));
    EXPECT_EQ(area.colour, 0xFF0000FFu);
}

// The area caption is centred on x 128: source 40 to 79 is 40 wide and starts at 108, and 0 to 79
// is 80 wide and starts at 88. A floorR of -1 stands for no second caption.
TEST_F(Automap, CaptionsFollowTheCellsOfTheScreen) {
    struct Case { int ax, ay, fx, fy; int srcL, srcT, srcR; float x; int floorR; float floorX; } cases[] = {
        {40, 208, 0, 224, 40, 208, 79, 108, 31, 115},
        {0, 96, 64, 240, 0, 96, 79, 88, 127, 100},
        {16, 112, 0, 230, 16, 112, 95, 88, -1, 0},   // no second caption
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ay);
        recorder().clear();
        AreaLabelCell = {c.ax, c.ay};
        FloorLabelCell = {c.fx, c.fy};
        RenderAutomapPanel();
        const plat::RecordedDraw caption = OneInto(B, 60, c.x, 32);
        EXPECT_EQ(caption.src.left, c.srcL);
        EXPECT_EQ(caption.src.top, c.srcT);
        EXPECT_EQ(caption.src.right, c.srcR);
        const auto floor = Into(B, 60);
        int second = 0;
        // Slot 60 also draws the cells and marks, but this grid begins at y 103, so only the
        // second caption can have y 50.
        for (const auto& d : floor) second += d.y == 50 ? 1 : 0;
        EXPECT_EQ(second, c.floorR < 0 ? 0 : 1);
        if (c.floorR >= 0) {
            EXPECT_EQ(OneInto(B, 60, c.floorX, 50).src.right, c.floorR);
        }
    }
}

TEST_F(Automap, GridBoundBeyondTheTableIsAnError) {
    // The largest grid that draws is 21 by 21, so 22 is the first bound that must throw.
    MapSetMaxX = 22;
    EXPECT_THROW(RenderAutomapPanel(), base::GameError);
}

}  // namespace
