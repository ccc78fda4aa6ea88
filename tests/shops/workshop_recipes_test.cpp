// The recipe table as the workshop builds it, and the filter that lists the recipes whose
// materials are held.
#include <gtest/gtest.h>

#include "items/item_table.h"
#include "shops/recipe_table.h"
#include "shops/workshop.h"
#include "shops/workshop_crafting.h"

namespace {

using namespace game;

// Checks the recipe data and the filter over it directly, with no main loop running. The fixture
// resets the global item and workshop state and builds the recipes, and the tests then read the
// globals back. Held counts set in Items decide which row numbers the filter writes to
// CraftableRecipes. Rows and list entries both count from 1.
class Recipes126 : public ::testing::Test {
protected:
    // The tables are globals that outlive a test, so each test starts from a reset; building comes
    // last so that neither reset can touch the finished table.
    void SetUp() override {
        ResetItemTableState();
        ResetWorkshopState();
        BuildRecipeTable();
    }
    // Sets the held count rather than adding to it: 3 followed by 4 leaves four, not seven.
    void Own(int category, int entry, int count) {
        Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].owned = count;
    }
};

TEST_F(Recipes126, RowsReadAsTheTableGivesThem) {
    ASSERT_EQ(RecipeCount, 126);
    struct Case { int row; RecipeRecord r; } cases[] = {
        {1, {15, 1, 17, 3, 2, 17, 2, 1}},      {3, {15, 2, 17, 3, 2, 15, 1, 4}},
        {8, {17, 2, 17, 1, 4, 17, 1, 0}},      {26, {14, 17, 14, 2, 2, 14, 2, 0}},
        {28, {14, 13, 14, 17, 1, 13, 21, 5}},  {37, {1, 11, 1, 1, 20, 17, 20, 5}},
        {38, {1, 12, 1, 30, 1, 17, 4, 8}},     {48, {1, 23, 1, 30, 1, 17, 16, 5}},
        {50, {2, 4, 2, 30, 1, 17, 7, 5}},      {62, {3, 9, 3, 30, 1, 17, 4, 8}},
        {100, {6, 7, 6, 30, 1, 17, 19, 5}},    {101, {6, 9, 6, 3, 5, 17, 20, 6}},
        {104, {6, 26, 6, 24, 1, 18, 19, 10}},  {105, {7, 3, 7, 30, 1, 17, 4, 8}},
        {116, {8, 20, 8, 30, 1, 17, 16, 5}},   {126, {9, 16, 9, 30, 1, 17, 26, 5}},
    };
    for (const Case& c : cases) {
        const RecipeRecord& r = Recipes[static_cast<size_t>(c.row)];
        EXPECT_EQ(r.resultCategory, c.r.resultCategory) << c.row;
        EXPECT_EQ(r.resultEntry, c.r.resultEntry) << c.row;
        EXPECT_EQ(r.material1Category, c.r.material1Category) << c.row;
        EXPECT_EQ(r.material1Entry, c.r.material1Entry) << c.row;
        EXPECT_EQ(r.material1Count, c.r.material1Count) << c.row;
        EXPECT_EQ(r.material2Category, c.r.material2Category) << c.row;
        EXPECT_EQ(r.material2Entry, c.r.material2Entry) << c.row;
        EXPECT_EQ(r.material2Count, c.r.material2Count) << c.row;
    }
}

TEST_F(Recipes126, TableWideProperties) {
    int category17Seconds = 0;
    int ore4Rows = 0;
    for (int row = 1; row <= 126; ++row) {
        const RecipeRecord& r = Recipes[static_cast<size_t>(row)];
        EXPECT_GT(r.resultCategory, 0) << row;
        // Five rows take their second material from another category; rows 3, 26, 28 and 104
        // (categories 15, 14, 13 and 18) are among them.
        if (r.material2Category == 17) ++category17Seconds;
        // Rows 38 on: a weapon from its category's entry 30 and one material, eight of 17/4.
        if ((row >= 38 && row <= 100) || row >= 105) {
            EXPECT_EQ(r.material1Category, r.resultCategory) << row;
            EXPECT_EQ(r.material1Entry, 30) << row;
            EXPECT_EQ(r.material1Count, 1) << row;
            // Row 38 uses 17/4 and so needs eight, while row 48 uses 17/16 and needs five.
            EXPECT_EQ(r.material2Count, r.material2Entry == 4 ? 8 : 5) << row;
            if (r.material2Entry == 4) ++ore4Rows;
        }
    }
    EXPECT_EQ(category17Seconds, 121);
    EXPECT_EQ(ore4Rows, 7);   // rows 38, 51, 62, 74, 85, 105, 111
    EXPECT_EQ(Recipes[0].resultCategory, 0);
}

TEST_F(Recipes126, BuildingAgainGivesTheSameTableAndLeavesTheRestEmpty) {
    const auto first = Recipes;
    BuildRecipeTable();
    EXPECT_EQ(RecipeCount, 126);
    for (int row = 0; row <= kRecipeCapacity; ++row) {
        const RecipeRecord& a = first[static_cast<size_t>(row)];
        // Only these two fields are compared, so a rebuild that changed another field would still
        // pass here.
        const RecipeRecord& b = Recipes[static_cast<size_t>(row)];
        EXPECT_EQ(a.resultCategory, b.resultCategory) << row;
        EXPECT_EQ(a.material2Count, b.material2Count) << row;
        if (row > 126 || row == 0) {
            EXPECT_EQ(b.resultCategory, 0) << row;
        }
    }
}

TEST_F(Recipes126, CraftableFilterLooksAtMaterialsOnly) {
    // Nothing held: nothing craftable, and the old list stays.
    CraftableRecipes[1] = 77;
    CraftableCount = 5;
    // With no match the filter returns 0 but leaves the count at 5, so a caller must go by the
    // return value, not by CraftableCount.
    EXPECT_EQ(BuildCraftableRecipeList(), 0);
    EXPECT_EQ(CraftableCount, 5);
    EXPECT_EQ(CraftableRecipes[1], 77);

    // Row 8 needs four of 17/1 and nothing else; three is one short.
    Own(17, 1, 3);
    EXPECT_EQ(BuildCraftableRecipeList(), 0);
    Own(17, 1, 4);
    // Row 8 names 17/1 again as its second material with a count of 0, so four pieces satisfy both
    // halves.
    ASSERT_EQ(BuildCraftableRecipeList(), 1);
    EXPECT_EQ(CraftableRecipes[1], 8);

    // Both recipes of 17/14 (rows 10 and 11) are listed, in row order, each once.
    Own(17, 7, 1);
    Own(17, 5, 2);
    Own(17, 12, 2);
    // Row 8 is still listed because filtering uses up nothing: the four 17/1 set above are still
    // held.
    ASSERT_EQ(BuildCraftableRecipeList(), 3);
    EXPECT_EQ(CraftableRecipes[1], 8);
    EXPECT_EQ(CraftableRecipes[2], 10);
    EXPECT_EQ(CraftableRecipes[3], 11);
    EXPECT_EQ(CraftableCount, 3);
}

}  // namespace
