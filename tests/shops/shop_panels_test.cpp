// What the shop shows: the list panels with their rows, numbers and marks, the item detail, the
// money panel's price colour, the keeper's portrait poses, and the picture of the buy list.
#include <gtest/gtest.h>

#include <set>

#include "media/textures.h"
#include "menus/main_menu.h"
#include "shell/main_loop.h"
#include "shops/keeper_window.h"
#include "shops/shop_panels.h"
#include "shops/shop_trade.h"
#include "shop_fixture.h"
#include "support/drawn_pixels.h"

namespace {

using namespace game;
using namespace shoptest;

// The recorded draws stand in for the screen. A test sets stock and prices after StartEmpty, which
// would zero the counts, reaches the wanted list by key presses, clears the recorder, and then
// renders single panels or runs whole passes. What was shown is read back from the draws by
// target, texture slot, position and source rectangle. The last two tests go down to pixels,
// laying the opaque parts of glyphs, backdrop and arrow over one another.
class ShopPanels : public ShopLoop {};

// The half width is 13 for each half of the glyph count plus 13 more, so no glyphs give 128 - 13 =
// 115. The two half cases round in opposite directions, which tells rounding to even from always
// rounding up or down.
TEST(ShopTitle, IsCentredOnThePanelWithHalvesToEven) {
    struct Case { int digits; int x; } cases[] = {
        {12, 89},   // 4 glyphs and the suffix: 128 - 3 x 13
        {15, 82},   // 5 glyphs: 82.5 goes to 82
        {9, 96},    // 3 glyphs: 95.5 goes to 96
        {0, 115},
    };
    for (const Case& c : cases) EXPECT_EQ(ListTitleX(c.digits), c.x) << c.digits;
}

TEST_F(ShopPanels, ListRowsAndScrollMarksFollowTheModeAndTheFixedWaresShowPlenty) {
    StartEmpty();
    for (int e = 1; e <= 12; ++e) {
        // Stock equal to the entry number lets the number drawn on a row tell which entry stands
        // there.
        Item(3, e).shopStock = e;
        Item(3, e).owned = 1;
    }
    OpenShop();
    Choose(kShopCommandBuy);
    while (ListCategory != 3) Press(kVkRight);
    // NumberDrawn joins all matching digits by their x, so a second drawing of the same panel in
    // the record would read 88 instead of 8.
    recorder().clear();
    RenderBuyListPanel();
    EXPECT_EQ(BuyListRows, 8);
    auto marks = DrawsInto(PanelTargetA, 64);
    auto has = [&](int left, float x, float y) {
        for (const auto& d : marks) {
            if (d.src.left == left && d.src.top == 0 && d.x == x && d.y == y) return true;
        }
        return false;
    };
    // Rows start at y 26 and step by 15, so the eighth is at 131: the first mark stands above the
    // rows and the second, at 145, below them.
    EXPECT_TRUE(has(224, 8, 10));
    EXPECT_TRUE(has(240, 8, 145));
    EXPECT_TRUE(has(208, 46, 10));
    EXPECT_TRUE(has(216, 202, 10));
    EXPECT_EQ(NumberDrawn(PanelTargetA, 26 + 15 * 7, 200, 240), 8);   // the last row shown
    // Twelve entries are in stock, yet nothing is drawn where a ninth row would be.
    EXPECT_EQ(NumberDrawn(PanelTargetA, 26 + 15 * 8, 200, 240), -1);
    // Selling: the buy list has its 14 rows and no marks; the sell list 8.
    Press(kVkEscape);
    Choose(kShopCommandSell);
    recorder().clear();
    RenderBuyListPanel();
    RenderSellListPanel();
    EXPECT_EQ(BuyListRows, 14);
    EXPECT_EQ(SellListRows, 8);
    // The lambda holds marks by reference, so it searches the new draws only after this
    // assignment.
    marks = DrawsInto(PanelTargetA, 64);
    EXPECT_FALSE(has(224, 8, 10));
    // With 14 rows all twelve entries fit, and the twelfth shows its stock at 26 + 15 x 11 = 191.
    EXPECT_EQ(NumberDrawn(PanelTargetA, 26 + 15 * 11, 200, 240), 12);
    // A fixed consumable's stock of 10000 shows as 999.
    Press(kVkEscape);
    Choose(kShopCommandBuy);
    while (ListCategory != 15) Press(kVkRight);
    recorder().clear();
    RenderBuyListPanel();
    EXPECT_EQ(BuyListRows, 10);
    // StartEmpty zeroed this stock too, so the plenty is filled in after it, and only the drawn
    // number stops at three digits.
    EXPECT_EQ(NumberDrawn(PanelTargetA, 26, 200, 240), 999);
}

TEST_F(ShopPanels, TheDetailShowsWeaponStatsArmourBonusesAndConsumablesByName) {
    StartEmpty();
    Item(3, 2).shopStock = 1;
    // A zero defence must leave its place empty; NumberDrawn reports that as -1, where a drawn 0
    // would give 0.
    Item(3, 2).effDefense = 0;
    Item(13, 4).shopStock = 1;
    // Only one of the four bonuses is not zero, so exactly one sign and one suffix may appear
    // below.
    Item(13, 4).attackBonus = -3;
    Item(13, 4).magicBonus = 0;
    Item(13, 4).criticalBonus = 0;
    Item(13, 4).defenseBonus = 0;
    OpenShop();
    Choose(kShopCommandBuy);
    while (ListCategory != 3) Press(kVkRight);
    recorder().clear();
    RenderBuyListPanel();
    EXPECT_EQ(NumberDrawn(PanelTargetA, 156, 180, 215), Item(3, 2).effAttack);
    EXPECT_EQ(NumberDrawn(PanelTargetA, 186, 80, 115), -1);   // no defence number
    EXPECT_TRUE(DrawsInto(PanelTargetA, 61).size() == 1u);     // the stat labels only
    EXPECT_EQ(DrawsInto(PanelTargetA, 110).size(), 2u);        // the picture and its shadow
    while (ListCategory != 13) Press(kVkRight);
    recorder().clear();
    RenderBuyListPanel();
    int minus = 0, plus = 0, suffix = 0;
    for (const auto& d : DrawsInto(PanelTargetA, 64)) {
        // In the narrow digit strip the digits take source x 0 to 99, ten pixels each, with plus
        // at 100 and minus at 110.
        if (d.src.left == 110 && d.src.top == 0) {
            ++minus;
            EXPECT_EQ(d.y, 156);
        }
        if (d.src.left == 100 && d.src.top == 0) ++plus;
        if (d.src.left == 180 && d.src.top == 0) {
            ++suffix;
            EXPECT_EQ(d.y, 155);
        }
    }
    EXPECT_EQ(minus, 1);
    EXPECT_EQ(plus, 0);
    EXPECT_EQ(suffix, 1);
    // The sign cell lies past the digits and NumberDrawn skips it, so a bonus of -3 reads as 3.
    EXPECT_EQ(NumberDrawn(PanelTargetA, 156, 180, 215), 3);
    EXPECT_TRUE(DrawsInto(PanelTargetA, 110).empty());
    while (ListCategory != 15) Press(kVkRight);
    recorder().clear();
    RenderBuyListPanel();
    EXPECT_TRUE(DrawsInto(PanelTargetA, 61).empty());
    EXPECT_TRUE(DrawsInto(PanelTargetA, 110).empty());
}

TEST_F(ShopPanels, ThePriceTurnsYellowWhenTheMoneyIsShort) {
    StartEmpty();
    Item(3, 2).shopStock = 1;
    Item(3, 2).price = 300;
    OpenShop();
    Choose(kShopCommandBuy);
    while (ListCategory != 3) Press(kVkRight);
    // The two amounts lie on either side of the limit: 300 pays the price exactly and stays white,
    // 299 is one short.
    for (auto [money, colour] : {std::pair{300, 0xFFFFFFFFu}, {299, 0xFFFFFF66u}}) {
        Money = money;
        recorder().clear();
        RenderShopMoneyPanel();
        const auto digits = DrawsInto(PanelTargetC, 64);
        // Finding the price first keeps the colour loop from passing merely because no digit was
        // drawn on that row.
        EXPECT_EQ(NumberDrawn(PanelTargetC, 42, 140, 240), 300);
        for (const auto& d : digits) {
            if (d.y == 42) {
                EXPECT_EQ(d.colour, colour) << money;
            }
        }
    }
}

TEST_F(ShopPanels, TheKeepersPortraitBlinksOnceEveryHundredAndFortyFiveFrames) {
    StartEmpty();
    OpenShop();
    // The counters go on from wherever they were: start a cycle at frame 0.
    ShopPortraitTick = 0;
    ShopPortraitStep = 0;
    ShopPortraitPose = 0;
    std::vector<std::pair<int, int>> changes;   // (frame, pose)
    int last = 0;
    // 290 frames are two full cycles of 145, each made of 29 steps of five frames.
    for (int frame = 1; frame <= 290; ++frame) {
        recorder().clear();
        Pass();
        if (ShopPortraitPose != last) {
            // Only the start of the first cycle and everything from frame 125 on is kept. The last
            // pose is updated outside this condition, so a change in the skipped stretch is not
            // reported late at frame 125.
            if (frame <= 15 || frame >= 125) changes.emplace_back(frame, ShopPortraitPose);
            last = ShopPortraitPose;
        }
        if (frame == 135) {
            // Pose 3 is the cell (128, 128) of the portrait, at (454, 333).
            const auto drawn = DrawsAt(recorder(), ShopPortraitSlot, 454, 333);
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_TRUE(SourceIs(drawn[0], 128, 128, 256, 256));
        }
    }
    const std::vector<std::pair<int, int>> head(changes.begin(), changes.begin() + 3);
    EXPECT_EQ(head, (std::vector<std::pair<int, int>>{{5, 1}, {10, 0}, {15, 1}}));
    const std::vector<std::pair<int, int>> blink(changes.begin() + 3, changes.begin() + 8);
    EXPECT_EQ(blink, (std::vector<std::pair<int, int>>{{125, 1}, {130, 2}, {135, 3}, {140, 4}, {145, 1}}));
    // The second cycle blinks 145 frames later.
    EXPECT_NE(std::find(changes.begin(), changes.end(), std::pair{275, 2}), changes.end());
}

TEST_F(ShopPanels, TheMessageShowsTheMenuLabelsOnlyInTheTopMenu) {
    StartEmpty();
    OpenShop();
    recorder().clear();
    RenderShopMessage();
    EXPECT_FALSE(DrawsInto(PanelTargetE, 9).empty());
    size_t labelRows = 0;
    for (float y : {44.0f, 60.0f, 76.0f, 92.0f}) {
        for (const auto& d : DrawsInto(PanelTargetE, 9)) {
            if (d.y == y && d.x == 104) {
                // Several draws may start at x 104 on one row; leaving the loop at the first
                // counts the row once.
                ++labelRows;
                break;
            }
        }
    }
    EXPECT_EQ(labelRows, 4u);
    // The message strip and the menu cursor in the frame.
    recorder().clear();
    Pass();
    ASSERT_EQ(DrawsAt(recorder(), kPanelTargetETag, 90, 348).size(), 1u);
    EXPECT_TRUE(SourceIs(DrawsAt(recorder(), kPanelTargetETag, 90, 348)[0], 0, 0, 512, 128));
    EXPECT_EQ(DrawsAt(recorder(), 18, 170, 386 + 16).size(), 1u);
    Choose(kShopCommandBuy);
    recorder().clear();
    RenderShopMessage();
    // The first label row is at y 44, so any glyph at or below it would be a label left over from
    // the top menu.
    for (const auto& d : DrawsInto(PanelTargetE, 9)) EXPECT_LT(d.y, 44);   // the message lines only
}

TEST_F(ShopPanels, BuyListPicture) {
    StartEmpty();
    Item(2, 1).owned = 1;
    Item(3, 1).shopStock = 1;
    Item(3, 2).shopStock = 3;
    // Entry 3 stays out of stock, leaving a gap between the entries on sale.
    Item(3, 4).shopStock = 1;
    Item(3, 2).owned = 2;
    Money = 1234;
    Points = 56;
    OpenShop();
    Choose(kShopCommandBuy);
    while (ListCategory != 3) Press(kVkRight);
    Press(kVkDown);
    // The number of passes spent on key presses would otherwise decide the portrait's pose. From
    // zero the first change comes at frame 5, so the two passes below still show pose 0.
    ShopPortraitTick = 0;
    ShopPortraitStep = 0;
    ShopPortraitPose = 0;
    Passes(2);
    EXPECT_TRUE(MatchesGolden("shop_buy_list"));
}

// The words of the buy and sell lists, the detail and the money panel lie on the panel
// backdrop's even ground, never on its frame.
TEST_F(ShopPanels, NoRowOfTheListsLiesOnTheBackdropFrame) {
    const testsupport::KitPicture glyphs = testsupport::ReadKitPicture("data\\qlcg\\ic2\\font1.qas");
    const testsupport::KitPicture backdrop = testsupport::ReadKitPicture("data\\qlcg\\ic2\\stsback.qas");
    ASSERT_GT(glyphs.width, 0);
    ASSERT_GT(backdrop.width, 0);
    StartEmpty();
    // Twelve entries overfill the eight rows of the buy list, so the lowest row is tested against
    // the frame as well.
    for (int e = 1; e <= 12; ++e) {
        Item(3, e).shopStock = e;
        Item(3, e).owned = 1;
    }
    Money = 1234;
    OpenShop();
    Choose(kShopCommandBuy);
    while (ListCategory != 3) Press(kVkRight);
    recorder().clear();
    RenderBuyListPanel();
    RenderSellListPanel();
    RenderShopMoneyPanel();
    const testsupport::GlyphsOverBackdrop seen = testsupport::GlyphPixelsOnBackdropFrame(recorder().draws(), glyphs, backdrop);
    // Without this lower bound, a run that drew no text on the backdrop would also count no pixels
    // on the frame and pass.
    EXPECT_GT(seen.onBackdrop, 1000);
    EXPECT_EQ(seen.onFrame, 0);
}

// The top menu's arrow stands left of its labels on every row, and the money panel's two
// captions keep apart: no arrow pixel on a label glyph, no glyph of one caption on the other's.
TEST_F(ShopPanels, TheTopMenuArrowAndTheMoneyCaptionsCoverNoGlyph) {
    const testsupport::KitPicture glyphs = testsupport::ReadKitPicture("data\\qlcg\\ic2\\font1.qas");
    const testsupport::KitPicture cursor = testsupport::ReadKitPicture("data\\qlcg\\ic2\\cur.qas");
    ASSERT_GT(glyphs.width, 0);
    ASSERT_GT(cursor.width, 0);
    auto glyphSeen = [&](int x, int y) { return glyphs.Seen(x, y, 96); };
    StartEmpty();
    OpenShop();
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        ShopMenuCursor = row;
        // A confirm makes the arrow swell for some frames; zero keeps it at its resting size,
        // whatever was pressed before.
        CursorPulse = 0;
        recorder().clear();
        // The labels are drawn into the panel here and the arrow onto the frame by the pass, so
        // both must stay in one record.
        RenderShopMessage();
        Pass();
        std::set<std::pair<int, int>> arrow;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            // Target 0 is the frame itself; draws of the cursor picture into a panel are left out.
            if (d.tag != 18 || d.target != 0) continue;
            const auto drawn = testsupport::Footprint(d, [&](int x, int y) { return cursor.Seen(x, y, 96); });
            arrow.insert(drawn.begin(), drawn.end());
        }
        // The arrow's pixels are frame positions but the labels were drawn inside a panel, so the
        // labels need frame positions too before the two sets can be compared.
        const auto labels = testsupport::PanelFootprint(recorder().draws(), 9, PanelTargetE, glyphSeen);
        ASSERT_FALSE(arrow.empty());
        ASSERT_GT(labels.size(), 100u);
        EXPECT_EQ(testsupport::Overlap(arrow, labels), 0);
    }
    recorder().clear();
    RenderShopMoneyPanel();
    std::set<std::pair<int, int>> money, points;
    for (const plat::RecordedDraw& d : recorder().draws()) {
        // Both captions lie in the same panel, so their panel positions can be compared directly.
        // The one on row 8 is the money caption, and text on other rows counts as the points
        // caption.
        if (d.tag != 9 || d.target != PanelTargetC) continue;
        const auto drawn = testsupport::Footprint(d, glyphSeen);
        (d.y == 8 ? money : points).insert(drawn.begin(), drawn.end());
    }
    // Two empty sets would overlap nowhere, so each caption must have left pixels before the
    // overlap means anything.
    ASSERT_FALSE(money.empty());
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(testsupport::Overlap(money, points), 0);
}

}  // namespace
