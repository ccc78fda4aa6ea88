// The workshop through the real main loop: entering, the top menu's keys, the weapon upgrade
// with its costs, the technique power-up, cancelling back out of every mode, and the keeper's
// portrait.
#include "workshop_fixture.h"

#include <set>

#include "base/glyph_text.h"
#include "menus/main_menu.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "shell/input.h"
#include "shops/recipe_table.h"
#include "shops/workshop_panels.h"
#include "shops/workshop_powerup.h"
#include "shops/workshop_texts.h"
#include "shops/workshop_upgrade.h"

namespace {

using namespace game;
using namespace workshoptest;

TEST_F(WorkshopLoop, EnteringGreetsWithItsSoundsAndThePortrait) {
    StartOnField();
    recorder().clear();
    PendingState = kStateWorkshop;
    Pass();
    EXPECT_EQ(GameState, kStateWorkshop);
    EXPECT_EQ(WorkshopMode, kWorkshopTopMenu);
    EXPECT_EQ(WorkshopCursor, 1);
    EXPECT_EQ(RecipeCount, 126);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"2 item", "2 kira1"}));
    EXPECT_GE(WorkshopPortraitSlot, 41);
    EXPECT_LE(WorkshopPortraitSlot, 50);
    EXPECT_NE(Textures[static_cast<size_t>(WorkshopPortraitSlot)], 0);
    EXPECT_EQ(WorkshopMessage.substr(0, workshop_text::kGreeting1.size()), workshop_text::kGreeting1);
}

TEST_F(WorkshopLoop, TheKeepersSecondAnswerOpensItAndLeavingGoesOnWithTheScript) {
    StartOnField();
    ScriptSetLine(1, 28, 0, "", 0, 0, "");
    ScriptSetLine(2, 1, 0, "", 0, 0, "998" + std::string(base::GlyphText<"いらっしゃい">()));
    ScriptSetLine(3, 0, 0, "", 0, 0, "");
    ScriptStartFromArea();
    Passes(40);
    ASSERT_EQ(ChoiceMode, 1);
    Tap(kVkDown);
    ASSERT_EQ(ChoiceCursor, 2);
    Tap(kVkEnter);
    ASSERT_EQ(GameState, kStateWorkshop);
    EXPECT_EQ(EventRunning, 1);
    Passes(3);
    Tap(kVkEscape);
    EXPECT_EQ(GameState, kStateField);
    Passes(3);
    EXPECT_EQ(EventRunning, 0);   // the script went on to its end line
}

TEST_F(WorkshopLoop, HeldDownStepsTheTopMenuEveryTwentyFirstFrame) {
    StartOnField();
    EnterWorkshop();
    std::vector<int> rows;
    for (int frame = 0; frame <= 63; ++frame) {
        Pass({kVkDown});
        rows.push_back(WorkshopCursor);
    }
    EXPECT_EQ(rows[0], 2);
    EXPECT_EQ(rows[20], 2);
    EXPECT_EQ(rows[21], 3);
    EXPECT_EQ(rows[42], 4);
    EXPECT_EQ(rows[62], 4);
    EXPECT_EQ(rows[63], 1);
    // Left and right in the top menu only sound.
    recorder().clear();
    Pass({kVkRight});
    EXPECT_EQ(WorkshopCursor, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1", "0 kira2"}));
}

TEST_F(WorkshopLoop, UpHeldIntoTheWorkshopWaitsOneHundredFrames) {
    StartOnField();
    PendingState = kStateWorkshop;
    Pass({kVkUp});
    for (int frame = 1; frame <= 100; ++frame) {
        Pass({kVkUp});
        ASSERT_EQ(WorkshopCursor, 1) << frame;
    }
    Pass({kVkUp});
    EXPECT_EQ(WorkshopCursor, 4);
}

class WorkshopUpgrade : public WorkshopLoop {
protected:
    // One sword with attack 20 and the given Points; the attack material held.
    void HoldSword(int points, int materials) {
        StartOnField();
        ItemRecord& sword = Item(1, 1);
        sword.attackBonus = 20;
        sword.shopStock = 0;
        sword.upgradeBonus = {0, 0, 0, 0};
        Own(1, 1, 1);
        Own(17, 27, materials);
        Points = points;
        RecalcItemStats();
        ASSERT_EQ(sword.effAttack, 20);
        EnterWorkshop();
        Tap(kVkDown);
        Tap(kVkEnter);   // upgrade: the weapon list
        ASSERT_EQ(WorkshopMode, kWorkshopWeaponList);
        ASSERT_EQ(ListCategory, 1);
        recorder().clear();
        Tap(kVkEnter);   // the sword: the stat choice
        ASSERT_EQ(WorkshopMode, kWorkshopStatChoice);
        ASSERT_EQ(UpgradeCategory, 1);
        ASSERT_EQ(UpgradeEntry, 1);
    }
    DrawnNumber CostShown() { return NumberDrawnInto(PanelTargetC, 42, 140, 240); }
};

TEST_F(WorkshopUpgrade, ThousandPointsBuyOneStepAndTheNextCostIsRefused) {
    HoldSword(1000, 2);
    EXPECT_EQ(CostShown().value, 1000);
    EXPECT_EQ(CostShown().colour, 0xFFFFFFFFu);

    recorder().clear();
    Tap(kVkEnter);
    const ItemRecord& sword = Item(1, 1);
    EXPECT_EQ(Points, 0);
    EXPECT_EQ(sword.effAttack, 21);
    EXPECT_EQ(sword.upgradeBonus[0], 1);
    EXPECT_EQ(Item(17, 27).owned, 1);
    EXPECT_TRUE(Played("1 cash"));
    EXPECT_EQ(CostShown().value, 1050);
    EXPECT_EQ(CostShown().colour, 0xFFFFFF66u);
    EXPECT_EQ(WorkshopMode, kWorkshopStatChoice);

    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"2 beep1"}));
    EXPECT_EQ(Points, 0);
    EXPECT_EQ(sword.effAttack, 21);
    EXPECT_EQ(Item(17, 27).owned, 1);
    EXPECT_EQ(WorkshopMessage, workshop_text::Join(workshop_text::kNotEnoughPoints1, workshop_text::kNotEnoughPoints2,
                                                   workshop_text::kNotEnoughPoints3));
}

TEST_F(WorkshopUpgrade, RefusalsLeaveEverythingButTheMessage) {
    HoldSword(5000, 1);
    // The magic material is not held: refused with its own text even though Points suffice.
    Tap(kVkDown);
    ASSERT_EQ(WorkshopCursor, 2);
    Tap(kVkEnter);
    EXPECT_EQ(WorkshopMessage, workshop_text::Join(workshop_text::kNoMaterial1, workshop_text::kNoMaterial2));
    EXPECT_EQ(Points, 5000);

    // The last attack material is used; the next attack step finds none.
    Tap(kVkUp);
    Tap(kVkEnter);
    EXPECT_EQ(Points, 4000);
    EXPECT_EQ(Item(17, 27).owned, 0);
    Tap(kVkEnter);
    EXPECT_EQ(Points, 4000);
    EXPECT_EQ(Item(1, 1).effAttack, 21);
    EXPECT_EQ(WorkshopMessage, workshop_text::Join(workshop_text::kNoMaterial1, workshop_text::kNoMaterial2));
}

TEST_F(WorkshopUpgrade, ABonusOfOneHundredTakesOneMoreStep) {
    HoldSword(1000000, 5);
    ItemRecord& sword = Item(1, 1);
    sword.upgradeBonus[0] = 100;
    RecalcItemStats();
    Tap(kVkEnter);
    EXPECT_EQ(sword.upgradeBonus[0], 101);
    EXPECT_EQ(Points, 1000000 - 50 * 120);
    const std::string message = WorkshopMessage;
    const int32_t points = Points;
    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(sword.upgradeBonus[0], 101);
    EXPECT_EQ(Points, points);
    EXPECT_EQ(Item(17, 27).owned, 4);
    EXPECT_EQ(WorkshopMessage, message);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"2 beep1"}));
}

TEST_F(WorkshopUpgrade, ACostEqualToPointsIsPaidInFullAndHugeStatsDoNotOverflow) {
    HoldSword(1000, 3);
    Tap(kVkEnter);
    EXPECT_EQ(Points, 0);
    // An effective stat past 655 costs more than a 16-bit value holds; it is charged in full.
    ItemRecord& sword = Item(1, 1);
    sword.attackBonus = 700;
    RecalcItemStats();
    Points = 35050;
    Tap(kVkEnter);
    EXPECT_EQ(Points, 0);
    EXPECT_EQ(sword.effAttack, 702);
}

TEST(WorkshopWeaponCategories, SearchesStepThroughTheOwnedCategories) {
    struct Case { std::vector<int> owned; int from; bool next; int category; int empty; } cases[] = {
        {{3}, 12, true, 3, 0},      // past 12 the search goes round to 1
        {{3}, 3, true, 3, 0},       // back to where it began: the same list again
        {{5}, 1, false, 5, 0},      // previous from 1 goes through 0, then 12 downwards
        {{2, 7}, 2, true, 7, 0},
        {{2, 7}, 2, false, 7, 0},
        {{}, 0, true, 0, 1},        // nothing owned: the category stays, the list is empty
    };
    for (const Case& c : cases) {
        ResetItemTableState();
        ResetWorkshopState();
        for (int category : c.owned) Items[static_cast<size_t>(category)][4].owned = 1;
        ListCategory = c.from;
        if (c.next) {
            NextWeaponCategory();
        } else {
            PreviousWeaponCategory();
        }
        EXPECT_EQ(ListCategory, c.category) << c.from;
        EXPECT_EQ(WeaponListEmpty, c.empty) << c.from;
        if (c.empty == 0) {
            EXPECT_EQ(WeaponCount, 1) << c.from;
            EXPECT_EQ(WeaponList[1], 4) << c.from;
        }
    }
}

TEST_F(WorkshopLoop, WeaponListOfTwentyScrollsAndGoesRound) {
    StartOnField();
    for (int e = 1; e <= 20; ++e) Own(2, e, 1);
    Own(17, 28, 1);
    EnterWorkshop();
    Tap(kVkDown);
    Tap(kVkEnter);
    ASSERT_EQ(WorkshopMode, kWorkshopWeaponList);
    ASSERT_EQ(WeaponCount, 20);
    Tap(kVkUp);   // from the first entry to the last
    EXPECT_EQ(WorkshopListTop, 7);
    EXPECT_EQ(ListCursor, 14);
    Tap(kVkDown);   // past the last entry back to the first
    EXPECT_EQ(WorkshopListTop, 1);
    EXPECT_EQ(ListCursor, 1);
    for (int i = 0; i < 14; ++i) Tap(kVkDown);
    EXPECT_EQ(WorkshopListTop, 2);
    EXPECT_EQ(ListCursor, 14);
    // A weapon chosen on the scrolled list is the one under the cursor; the list stays scrolled.
    Tap(kVkEnter);
    EXPECT_EQ(UpgradeEntry, 15);
    EXPECT_EQ(WorkshopListTop, 2);
}

TEST_F(WorkshopLoop, CancelReturnsToTheCommandItCameFrom) {
    StartOnField();
    Own(1, 1, 1);
    Own(17, 27, 1);
    Own(17, 30, 1);
    Own(17, 1, 4);   // row 8 is craftable
    LeaderRecord().learned[2] = 1;
    EnterWorkshop();
    struct Case { int row; int mode; } cases[] = {
        {kWorkshopCraft, kWorkshopRecipeList},
        {kWorkshopUpgrade, kWorkshopWeaponList},
        {kWorkshopPowerUp, kWorkshopPowerUpList},
    };
    for (const Case& c : cases) {
        while (WorkshopCursor != c.row) Tap(kVkDown);
        Tap(kVkEnter);
        ASSERT_EQ(WorkshopMode, c.mode) << c.row;
        Tap(kVkDown);
        recorder().clear();
        Pass({kVkEscape});
        Passes(2);
        EXPECT_EQ(WorkshopMode, kWorkshopTopMenu) << c.row;
        EXPECT_EQ(WorkshopCursor, c.row) << c.row;
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"2 can1"})) << c.row;
        EXPECT_EQ(WorkshopMessage, workshop_text::kMenuPrompt) << c.row;
    }
    // The stat choice goes back to the weapon list; the top menu's cancel leaves.
    while (WorkshopCursor != kWorkshopUpgrade) Tap(kVkDown);
    Tap(kVkEnter);
    Tap(kVkEnter);
    ASSERT_EQ(WorkshopMode, kWorkshopStatChoice);
    Tap(kVkEscape);
    EXPECT_EQ(WorkshopMode, kWorkshopWeaponList);
    Tap(kVkEscape);
    recorder().clear();
    Pass({kVkEscape});
    EXPECT_TRUE(Played("2 can1"));
    EXPECT_EQ(GameState, kStateField);
}

TEST_F(WorkshopLoop, ConfirmAndCancelInOneFrameRunConfirmFirst) {
    StartOnField();
    Own(17, 1, 4);
    EnterWorkshop();
    Pass({kVkEnter, kVkEscape});
    EXPECT_EQ(WorkshopMode, kWorkshopTopMenu);   // opened the recipe list, then left it
    EXPECT_EQ(WorkshopCursor, kWorkshopCraft);
    // Confirm still held after the cancel does nothing until it is released.
    Passes(5, {kVkEnter});
    EXPECT_EQ(WorkshopMode, kWorkshopTopMenu);
    Pass();
    Pass({kVkEnter});
    EXPECT_EQ(WorkshopMode, kWorkshopRecipeList);
}

TEST_F(WorkshopLoop, TopMenuRefusalsBeepAndStay) {
    StartOnField();
    EnterWorkshop();
    for (int row : {kWorkshopCraft, kWorkshopUpgrade, kWorkshopPowerUp}) {
        while (WorkshopCursor != row) Tap(kVkDown);
        recorder().clear();
        Tap(kVkEnter);
        EXPECT_EQ(WorkshopMode, kWorkshopTopMenu) << row;
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"1 beep1"})) << row;
    }
    // Neither a weapon nor a material: the material is named. A refused upgrade leaves the
    // cursor on the first row.
    EXPECT_EQ(WorkshopMessage, workshop_text::kNoTechniqueMaterial);
    EXPECT_EQ(WorkshopCursor, kWorkshopPowerUp);
    Tap(kVkUp);
    Tap(kVkEnter);
    EXPECT_EQ(WorkshopCursor, 1);
    EXPECT_EQ(WorkshopMessage, workshop_text::kNoUpgradeMaterial);
    Own(17, 29, 1);
    Tap(kVkDown);
    Tap(kVkEnter);
    EXPECT_EQ(WorkshopMode, kWorkshopTopMenu);
    EXPECT_EQ(WorkshopMessage, workshop_text::kNoWeapon);
}

class WorkshopPowerUp : public WorkshopLoop {
protected:
    void OpenPowerUpList(int materials, std::initializer_list<int> learned) {
        StartOnField();
        Own(17, 30, materials);
        CharacterRecord& leader = LeaderRecord();
        leader.learned.fill(0);
        for (int t : learned) leader.learned[static_cast<size_t>(t)] = 1;
        EnterWorkshop();
        Tap(kVkDown);
        Tap(kVkDown);
        Tap(kVkEnter);
        ASSERT_EQ(WorkshopMode, kWorkshopPowerUpList);
    }
};

TEST_F(WorkshopPowerUp, TwoMaterialsRaiseTwoLevelsThenTheCountLineGoes) {
    OpenPowerUpList(2, {2, 5, 9});
    ASSERT_EQ(ListCount, 3);
    EXPECT_EQ(ListEntries[1], 2);
    EXPECT_EQ(ListEntries[3], 9);
    CharacterRecord& leader = LeaderRecord();
    leader.techniqueLevel[2] = 0;
    Tap(kVkUp);   // from row 1 up to the last row
    EXPECT_EQ(WorkshopCursor, 3);
    Tap(kVkDown);

    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(leader.techniqueLevel[2], 1);
    EXPECT_EQ(Item(17, 30).owned, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"1 power1"}));
    // Two level marks in the list's first row.
    int marks = 0;
    for (const auto& d : recorder().draws()) {
        if (d.target == PanelTargetB && d.tag == kIconSheetTag && d.src.left == 120 && d.y == 42) ++marks;
    }
    EXPECT_EQ(marks, 2);

    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(leader.techniqueLevel[2], 2);
    EXPECT_EQ(Item(17, 30).owned, 0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"1 beep1"}));
    EXPECT_EQ(WorkshopMessage, workshop_text::Join(workshop_text::kNoMaterialLeft1, workshop_text::kNoMaterialLeft2));
    EXPECT_EQ(NumberDrawnInto(PanelTargetD, 61, 120, 200, kWideDigitSheetTag).value, -1);   // no count line
    EXPECT_EQ(WorkshopMode, kWorkshopPowerUpList);
}

TEST_F(WorkshopPowerUp, LevelFourRefusesAndKeepsTheMaterial) {
    OpenPowerUpList(3, {4});
    CharacterRecord& leader = LeaderRecord();
    leader.techniqueLevel[4] = 3;
    Tap(kVkEnter);
    EXPECT_EQ(leader.techniqueLevel[4], 4);
    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(leader.techniqueLevel[4], 4);
    EXPECT_EQ(Item(17, 30).owned, 2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"1 beep1"}));
    EXPECT_EQ(NumberDrawnInto(PanelTargetD, 61, 120, 200, kWideDigitSheetTag).value, 2);
}

TEST_F(WorkshopPowerUp, AnEmptyListRefusesConfirm) {
    OpenPowerUpList(3, {});
    ASSERT_EQ(ListCount, 0);
    ListEntries[0] = 6;   // whatever the list's array holds is never raised
    ListEntries[1] = 6;
    const auto levels = LeaderRecord().techniqueLevel;
    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(LeaderRecord().techniqueLevel, levels);
    EXPECT_EQ(Item(17, 30).owned, 3);
    EXPECT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(Sounds()[0].substr(Sounds()[0].find(' ')), " beep1");
}

TEST_F(WorkshopPowerUp, RowsPastTheLastChannelPlayOnIt) {
    std::initializer_list<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    recorder().clear();
    OpenPowerUpList(5, all);
    ASSERT_EQ(ListCount, 20);
    // Only fifteen rows are drawn; the cursor still reaches all twenty.
    std::set<float> markRows;   // every row shows at least its first level mark
    for (const auto& d : recorder().draws()) {
        if (d.target == PanelTargetB && d.tag == kIconSheetTag && d.x == 190 && d.src.left == 120) markRows.insert(d.y);
    }
    EXPECT_EQ(markRows.size(), 15u);
    EXPECT_EQ(*markRows.rbegin(), 42 + 15 * 14);
    for (int i = 1; i < 17; ++i) Tap(kVkDown);
    ASSERT_EQ(WorkshopCursor, 17);
    LeaderRecord().techniqueLevel[17] = 0;
    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(LeaderRecord().techniqueLevel[17], 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"15 power1"}));
}

TEST_F(WorkshopLoop, KeeperPortraitPosesFromTheProgramStart) {
    StartOnField();
    PendingState = kStateWorkshop;
    Pass();
    ASSERT_EQ(WorkshopPortraitTick, 0);
    std::vector<int> poses{0};
    for (int frame = 1; frame <= 150; ++frame) {
        Pass();
        poses.push_back(WorkshopPortraitPose);
    }
    struct Case { int frame, pose; } cases[] = {
        {4, 0}, {5, 1}, {9, 1}, {10, 0}, {125, 1}, {129, 1}, {130, 2}, {135, 3}, {140, 4}, {145, 1}, {150, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(poses[static_cast<size_t>(c.frame)], c.pose) << c.frame;
    // The cell of the pose is what is drawn at the portrait's place.
    recorder().clear();
    Pass();
    const auto at = menutest::DrawsAt(recorder(), WorkshopPortraitSlot, 454, 333);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_TRUE(menutest::SourceIs(at[0], 0, 0, 128, 128));
}

}  // namespace

namespace {

using namespace game;
using namespace workshoptest;

TEST_F(WorkshopUpgrade, WeaponPanelsMarkTheChosenStatAndGreyMissingMaterials) {
    HoldSword(5000, 1);
    Own(17, 28, 2);   // magic material held, critical material not
    recorder().clear();
    Tap(kVkDown);     // option 2
    auto at = [&](int tag, float x, float y) {
        std::vector<plat::RecordedDraw> found;
        for (const auto& d : recorder().draws()) {
            if (d.target == PanelTargetA && d.tag == tag && d.x == x && d.y == y) found.push_back(d);
        }
        return found;
    };
    // The sign and a yellow 1 beside the magic row of the detail.
    ASSERT_EQ(at(kIconSheetTag, 220, 171).size(), 1u);
    EXPECT_TRUE(menutest::SourceIs(at(kIconSheetTag, 220, 171)[0], 100, 0, 110, 16));
    EXPECT_EQ(at(kIconSheetTag, 220, 171)[0].colour, 0xFFFFFF66u);
    EXPECT_EQ(NumberDrawnInto(PanelTargetA, 171, 225, 236).value, 1);   // the digit lands at x 229
    EXPECT_EQ(NumberDrawnInto(PanelTargetA, 171, 225, 236).colour, 0xFFFFFF66u);
    // The critical material (row 3, y 66) is not held: its icon is grey, its count 0 white.
    const ItemRecord& critical = Item(17, 29);
    bool greyIcon = false;
    for (const auto& d : at(kIconSheetTag, 7, 66)) {
        if (d.src.left == critical.iconX && d.src.top == critical.iconY) greyIcon = d.colour == 0xFF888888u;
    }
    EXPECT_TRUE(greyIcon);
    EXPECT_EQ(NumberDrawnInto(PanelTargetA, 66, 205, 236).value, 0);
    EXPECT_EQ(NumberDrawnInto(PanelTargetA, 66, 205, 236).colour, 0xFFFFFFFFu);

    // Option 3 without its material: no mark at all.
    recorder().clear();
    Tap(kVkDown);
    EXPECT_TRUE(at(kIconSheetTag, 220, 186).empty());
}

TEST_F(WorkshopLoop, WeaponListTitleIsCentredOnThePanel) {
    StartOnField();
    Own(3, 2, 1);
    Own(17, 27, 1);
    EnterWorkshop();
    struct Case { const char* name; float x; } cases[] = {
        {"ABCD", 89},    // four glyphs and the two-glyph suffix
        {"ABCDE", 82},   // 82.5 goes to the even neighbour
    };
    for (const Case& c : cases) {
        Item(3, 0).name = *base::EncodeGlyphText(c.name);
        while (WorkshopCursor != kWorkshopUpgrade) Tap(kVkDown);
        recorder().clear();
        Tap(kVkEnter);
        ASSERT_EQ(ListCategory, 3);
        float firstX = -1;
        for (const auto& d : recorder().draws()) {
            if (d.target == PanelTargetB && d.tag == 9 && d.y == 10 && (firstX < 0 || d.x < firstX)) firstX = d.x;
        }
        EXPECT_EQ(firstX, c.x) << c.name;
        Tap(kVkEscape);
    }
}

TEST_F(WorkshopLoop, HiddenWindowsDropOnlyThePortraitAndDecorations) {
    StartOnField();
    EnterWorkshop();
    WindowsHidden = 1;
    recorder().clear();
    Pass();
    EXPECT_EQ(menutest::DrawsAt(recorder(), 6, 70, 333).size(), 1u);             // the window
    EXPECT_EQ(menutest::DrawsAt(recorder(), kPanelTargetDTag, 90, 348).size(), 1u);   // the message
    EXPECT_EQ(DrawsOf(frontend::kCursorSheetTag).size(), 1u);                     // the menu cursor
    EXPECT_TRUE(menutest::DrawsAt(recorder(), WorkshopPortraitSlot, 454, 333).empty());
    EXPECT_TRUE(menutest::DrawsAt(recorder(), 7, 49, 351).empty());
    WindowsHidden = 0;
    recorder().clear();
    Pass();
    EXPECT_EQ(menutest::DrawsAt(recorder(), WorkshopPortraitSlot, 454, 333).size(), 1u);
    EXPECT_EQ(menutest::DrawsAt(recorder(), 7, 483, 311).size(), 1u);
}

}  // namespace
