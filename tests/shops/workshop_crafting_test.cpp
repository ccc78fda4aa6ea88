// Crafting through the real main loop: the cost in Points, the list's paging, the last possible
// craft, a count that cannot grow, the list's picture, and keys mashed on the workshop.
#include "workshop_fixture.h"

#include <random>

#include "menus/main_menu.h"
#include "party/party_records.h"
#include "platform/files.h"
#include "shops/recipe_table.h"
#include "shops/workshop_crafting.h"
#include "shops/workshop_texts.h"

namespace {

using namespace game;
using namespace workshoptest;

class WorkshopCrafting : public WorkshopLoop {
protected:
    void OpenRecipeList() {
        EnterWorkshop();
        ASSERT_EQ(WorkshopCursor, kWorkshopCraft);
        Tap(kVkEnter);
        ASSERT_EQ(WorkshopMode, kWorkshopRecipeList);
    }
    // Thirty recipes: the nineteen of materials alone (rows 1 to 21 but 3 and 9) and the eleven
    // swords of rows 38 to 48.
    void HoldThirtyRecipes() {
        for (int e = 1; e <= 30; ++e) Own(17, e, 99);
        Own(1, 30, 9);
    }
};

TEST_F(WorkshopCrafting, RowThirtyEightCostsItsPriceOverTwentyUntilTheLastCraft) {
    StartOnField();
    Own(1, 30, 2);
    Own(17, 4, 16);
    Item(1, 12).price = 250;
    Item(1, 12).shopStock = 0;
    Points = 12;
    OpenRecipeList();
    ASSERT_EQ(CraftableCount, 1);
    EXPECT_EQ(CraftableRecipes[1], 38);
    EXPECT_EQ(NumberDrawnInto(PanelTargetC, 42, 140, 240).value, 12);
    EXPECT_EQ(NumberDrawnInto(PanelTargetC, 42, 140, 240).colour, 0xFFFFFFFFu);

    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(Points, 0);
    EXPECT_EQ(Item(1, 12).owned, 1);
    EXPECT_EQ(Item(1, 30).owned, 1);
    EXPECT_EQ(Item(17, 4).owned, 8);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"1 cash"}));
    EXPECT_EQ(WorkshopMode, kWorkshopRecipeList);
    EXPECT_EQ(NumberDrawnInto(PanelTargetC, 42, 140, 240).colour, 0xFFFFFF66u);

    // One Point short: the shortage message and nothing else.
    Points = 11;
    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"2 beep1"}));
    EXPECT_EQ(Points, 11);
    EXPECT_EQ(Item(1, 12).owned, 1);
    EXPECT_EQ(Item(17, 4).owned, 8);
    EXPECT_EQ(WorkshopMessage.substr(0, workshop_text::kShortageLine.size()), workshop_text::kShortageLine);

    // The last craft the materials allow returns to the top menu and names what was made.
    Points = 12;
    Tap(kVkEnter);
    EXPECT_EQ(Points, 0);
    EXPECT_EQ(Item(1, 12).owned, 2);
    EXPECT_EQ(Item(17, 4).owned, 0);
    EXPECT_EQ(WorkshopMode, kWorkshopTopMenu);
    EXPECT_EQ(WorkshopMessage, workshop_text::Join(workshop_text::kCraftedPrefix, Item(1, 12).name,
                                                   workshop_text::kLastCraftEnding, workshop_text::kLastCraftLine));
}

TEST_F(WorkshopCrafting, APriceBelowTwentyIsFreeAndACraftCanOpenOtherRecipes) {
    StartOnField();
    Own(17, 1, 4);   // row 8 makes 17/2, a material of row 1 with 17/3
    Own(17, 3, 2);
    Item(17, 2).price = 19;
    Points = 0;
    OpenRecipeList();
    ASSERT_EQ(CraftableCount, 1);
    Tap(kVkEnter);
    EXPECT_EQ(Item(17, 2).owned, 1);
    EXPECT_EQ(Item(17, 1).owned, 0);   // the same item twice is taken once
    ASSERT_EQ(CraftableCount, 1);
    EXPECT_EQ(CraftableRecipes[1], 1);
    EXPECT_EQ(WorkshopMode, kWorkshopRecipeList);
}

TEST_F(WorkshopCrafting, ACountAtItsLargestRefusesTheCraft) {
    StartOnField();
    Own(17, 1, 8);
    Own(17, 2, 32767);
    Item(17, 2).price = 400;
    Points = 100;
    OpenRecipeList();
    // Several recipes use 17/2; row 8 is the one that makes it.
    while (SelectedRecipe() != 8) Tap(kVkDown);
    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(Item(17, 2).owned, 32767);
    EXPECT_EQ(Item(17, 1).owned, 8);
    EXPECT_EQ(Points, 100);
    EXPECT_EQ(WorkshopMode, kWorkshopRecipeList);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"2 beep1"}));
    EXPECT_EQ(WorkshopMessage, workshop_text::kCannotHoldMore);
}

TEST_F(WorkshopCrafting, ThirtyRecipesPageByFourteen) {
    StartOnField();
    HoldThirtyRecipes();
    OpenRecipeList();
    ASSERT_EQ(CraftableCount, 30);
    for (int i = 0; i < 4; ++i) Tap(kVkDown);
    struct Step { int key; int top, row; } steps[] = {
        {kVkRight, 15, 5}, {kVkRight, 17, 14}, {kVkRight, 1, 1}, {kVkLeft, 17, 14},
        {kVkDown, 1, 1},   {kVkUp, 17, 14},    {kVkLeft, 3, 14}, {kVkLeft, 1, 1},
    };
    for (const Step& s : steps) {
        Tap(s.key);
        EXPECT_EQ(WorkshopListTop, s.top) << s.key;
        EXPECT_EQ(ListCursor, s.row) << s.key;
    }
    // The last entry is the last sword.
    Tap(kVkLeft);
    EXPECT_EQ(SelectedRecipe(), 48);
}

TEST_F(WorkshopCrafting, FiveRecipesPageWithinOnePage) {
    StartOnField();
    Own(1, 30, 1);
    for (int m : {4, 21, 22, 23, 24}) Own(17, m, 8);
    OpenRecipeList();
    ASSERT_EQ(CraftableCount, 5);
    Tap(kVkLeft);
    EXPECT_EQ(ListCursor, 1);
    Tap(kVkDown);
    Tap(kVkRight);
    EXPECT_EQ(ListCursor, 5);
    EXPECT_EQ(WorkshopListTop, 1);
}

TEST_F(WorkshopCrafting, ACraftAtTheEndOfTheListKeepsTheWindowInside) {
    StartOnField();
    HoldThirtyRecipes();
    Own(17, 21, 5);   // row 39 can be made once, then drops out of the list
    Item(1, 14).price = 0;
    OpenRecipeList();
    Tap(kVkLeft);   // the last page: entries 17 to 30
    ASSERT_EQ(WorkshopListTop, 17);
    while (SelectedRecipe() != 39) Tap(kVkUp);
    const int cursor = ListCursor;
    Tap(kVkEnter);
    ASSERT_EQ(CraftableCount, 29);
    EXPECT_EQ(WorkshopListTop, 16);
    EXPECT_EQ(ListCursor, cursor);
}

TEST_F(WorkshopCrafting, UnseenResultsHideTheirNames) {
    StartOnField();
    Own(1, 30, 1);
    Own(17, 4, 8);   // row 38 makes the sword 1/12, never held nor stocked
    Item(1, 12).shopStock = 0;
    ASSERT_FALSE(Item(1, 30).name.empty());
    ASSERT_FALSE(Item(1, 12).name.empty());
    OpenRecipeList();
    auto firstGlyphY = [&](plat::TextureHandle target, float x) {
        float y = -1;
        for (const auto& d : recorder().draws()) {
            if (d.target == target && d.tag == 9 && d.x == x && y < 0) y = d.y;
        }
        return y;
    };
    recorder().clear();
    Tap(kVkDown);   // renders both panels again
    EXPECT_EQ(firstGlyphY(PanelTargetB, 42), 27);    // the placeholder sits a pixel lower
    EXPECT_EQ(firstGlyphY(PanelTargetA, 42), 34);    // the material's name (y -20 + 54)
    auto pictures = [&] {
        int n = 0;
        for (const auto& d : recorder().draws()) n += d.target == PanelTargetA && d.tag == 110;
        return n;
    };
    EXPECT_EQ(pictures(), 0);   // no picture and no stats for what has never been seen
    Item(1, 12).owned = 1;
    recorder().clear();
    Tap(kVkDown);
    EXPECT_EQ(firstGlyphY(PanelTargetB, 42), 26);
    EXPECT_EQ(pictures(), 2);   // the picture and its shadow
}

TEST_F(WorkshopCrafting, RecipeListPicture) {
    StartOnField();
    HoldThirtyRecipes();
    Own(1, 12, 1);   // the sword of row 38 has been held: its name, stats and picture show
    Points = 3000;
    Money = 1234;
    OpenRecipeList();
    Tap(kVkRight);   // the second page
    for (int i = 0; i < 5; ++i) Tap(kVkDown);
    ASSERT_EQ(SelectedRecipe(), 38);
    EXPECT_TRUE(MatchesGolden("workshop_recipe_list"));
}

TEST_F(WorkshopCrafting, MashedKeysKeepCountsAndCurrenciesInRange) {
    StartOnField();
    for (int e = 1; e <= 30; ++e) Own(17, e, 12);
    for (int c = 1; c <= 9; ++c) Own(c, 30, 3);
    for (int c = 1; c <= 12; ++c) Own(c, 1, 1);
    LeaderRecord().learned.fill(1);
    Points = 20000;
    Money = 50;
    EnterWorkshop();
    std::mt19937 pick(99);
    std::uniform_int_distribution<int> any(0, 9);
    const int keys[] = {kVkEnter, kVkEscape, kVkUp, kVkDown, kVkLeft, kVkRight, 'Z', 'X', 0, 0};
    for (int frame = 0; frame < 4000; ++frame) {
        if (GameState != kStateWorkshop && PendingState == 0) PendingState = kStateWorkshop;
        const int a = keys[any(pick)];
        const int b = keys[any(pick)];
        ASSERT_TRUE(Pass({a, b})) << frame;
        ASSERT_EQ(QuitRequest, 0) << frame;
        ASSERT_GE(Points, 0) << frame;
        ASSERT_GE(Money, 0) << frame;
    }
    for (const auto& c : Items) {
        for (const auto& i : c) EXPECT_GE(i.owned, 0);
    }
}

TEST_F(WorkshopLoop, KitHoldsEveryFileTheWorkshopNames) {
    const char* files[] = {
        "\\data\\qlcg\\ch2\\pamF1.qas",   "\\data\\qlcg\\ic2\\kaiwa3.qas", "\\data\\qlcg\\ic2\\kaiwaW.qas",
        "\\data\\qlcg\\ic2\\stsicon.qas", "\\data\\qlcg\\ic2\\stsback.qas", "\\data\\qlcg\\ic2\\icon.qas",
        "\\data\\qlcg\\ic2\\black.qlt",   "\\data\\def\\item.qlw",          "\\data\\def\\kira1.qlw",
        "\\data\\def\\kira2.qlw",         "\\data\\def\\comm1.qlw",         "\\data\\def\\beep1.qlw",
        "\\data\\def\\can1.qlw",          "\\data\\def\\cash.qlw",          "\\data\\def\\power1.qlw",
    };
    for (const char* f : files) EXPECT_EQ(plat::GameFileExists(f), plat::Found::Yes) << f;
}

}  // namespace
