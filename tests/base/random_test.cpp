// The one random generator: determinism, scripted values, draw ranges and the draw count.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "base/random.h"

using namespace base;

namespace {

std::vector<float> Units(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(RandomUnit());
    return out;
}

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { ResetRandomState(); }
};

}  // namespace

TEST_F(RandomTest, SameSeedSameSequenceDifferentSeedDifferentSequence) {
    SeedRandom(12345);
    const auto a = Units(100);
    SeedRandom(12345);
    const auto b = Units(100);
    EXPECT_EQ(a, b);
    SeedRandom(54321);
    EXPECT_NE(Units(100), a);
    // Seed 0 must not leave the generator stuck.
    SeedRandom(0);
    const auto z = Units(10);
    EXPECT_GT(std::set<float>(z.begin(), z.end()).size(), 5u);
}

TEST_F(RandomTest, UnitsStayInHalfOpenRangeAndSpreadEvenly) {
    SeedRandom(7);
    int buckets[10] = {};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const float u = RandomUnit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        ++buckets[static_cast<int>(u * 10.0f)];
    }
    for (int count : buckets) {
        EXPECT_GT(count, kDraws / 10 - 1000);
        EXPECT_LT(count, kDraws / 10 + 1000);
    }
}

TEST_F(RandomTest, DrawIsIntegerPartOfUnitTimesN) {
    const float top = std::nextafter(1.0f, 0.0f);
    ScriptRandom({0.0f, 0.5f, 0.999f, 0.25f, top, top, top, 0.5f});
    EXPECT_EQ(RandomDraw(3), 0);
    EXPECT_EQ(RandomDraw(3), 1);
    EXPECT_EQ(RandomDraw(3), 2);
    EXPECT_EQ(RandomDraw(200), 50);
    EXPECT_EQ(RandomDraw(10), 9);
    // The product is a float: near 1e8 it moves in steps of 8, and it stays below n.
    EXPECT_EQ(RandomDraw(100000000), 99999992);
    EXPECT_EQ(RandomDraw(1), 0);
    EXPECT_EQ(RandomDraw(-10), -5);  // integer part: truncated toward zero
}

TEST_F(RandomTest, DrawsCoverTheWholeRangeAndNothingElse) {
    SeedRandom(99);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t r = RandomDraw(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 7u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomDraw(0), 0);
}

TEST_F(RandomTest, ScriptRunsInOrderThenGeneratorCarriesOnAndEveryCallCounts) {
    SeedRandom(5);
    const auto expectedAfter = Units(2);
    SeedRandom(5);
    ScriptRandom({0.1f, 0.7f, 0.3f});
    EXPECT_EQ(RandomDrawCount(), 0);
    EXPECT_EQ(RandomUnit(), 0.1f);
    EXPECT_EQ(RandomDraw(10), 7);
    EXPECT_EQ(RandomDraw(0), 0);  // takes the 0.3 even though the range is empty
    EXPECT_EQ(RandomDrawCount(), 3);
    // The script is spent: the generator goes on from its own state.
    EXPECT_EQ(Units(2), expectedAfter);
    EXPECT_EQ(RandomDrawCount(), 5);

    // Values outside [0, 1) are kept inside so a draw never leaves its range.
    ScriptRandom({1.0f, -0.5f});
    EXPECT_EQ(RandomDraw(4), 3);
    EXPECT_EQ(RandomDraw(4), 0);

    // An empty list ends a script early.
    ScriptRandom({0.5f, 0.5f});
    ScriptRandom({});
    SeedRandom(5);
    EXPECT_EQ(Units(2), expectedAfter);
}
