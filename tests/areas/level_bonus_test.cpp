// The screen level bonus: the builder operation and its effect on the monsters spawned there.
#include "areas/level_bonus.h"

#include <gtest/gtest.h>

#include "base/game_error.h"
#include "field/screens.h"
#include "monsters/spawn_fixture.h"
#include "monsters/spawning.h"

using namespace game;

namespace {

class LevelBonus : public spawntest::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        PlainKind(1, "zscc");
    }
};

TEST_F(LevelBonus, WritesOnlyTheScreenBeingBuiltAndALaterCallReplacesIt) {
    const ScreenRecord before = Screens[4][3];
    BuildScreenX = 4;
    BuildScreenY = 3;
    SetScreenLevelBonus(10);
    EXPECT_EQ(Screens[4][3].levelBonus, 10);
    SetScreenLevelBonus(1);
    EXPECT_EQ(Screens[4][3].levelBonus, 1);
    EXPECT_EQ(Screens[3][4].levelBonus, 0);   // column and row are not swapped
    ScreenRecord rest = Screens[4][3];
    rest.levelBonus = before.levelBonus;
    EXPECT_EQ(rest.exitUp, before.exitUp);
    EXPECT_EQ(rest.maxMonsters, before.maxMonsters);
    EXPECT_EQ(rest.hazardLevel, before.hazardLevel);

    BuildScreenX = 21;   // the edge columns and rows are still screens of the grid
    BuildScreenY = 0;
    SetScreenLevelBonus(5);
    EXPECT_EQ(Screens[21][0].levelBonus, 5);
    BuildScreenX = 22;
    EXPECT_THROW(SetScreenLevelBonus(10), base::GameError);
    BuildScreenX = 3;
    BuildScreenY = -1;
    EXPECT_THROW(SetScreenLevelBonus(10), base::GameError);
}

// The bonus is 1.5 levels per point, rounded half to even, after the floor of 1 and after the
// area's lowest monster level.
TEST_F(LevelBonus, RaisesTheLevelOfMonstersSpawnedOnTheScreen) {
    struct Case { int leader, minimum, bonus, level; } cases[] = {
        {20, 1, 10, 35}, {21, 1, 10, 36},
        {20, 1, 1, 22}, {21, 1, 1, 22},     // 21.5 and 22.5 both round to 22
        {10, 1, 1, 12}, {11, 1, 1, 12},
        {10, 1, 5, 18}, {11, 1, 5, 18},     // 17.5 and 18.5 both round to 18
        {10, 1, 15, 32}, {11, 1, 15, 34},   // 32.5 to 32, 33.5 to 34
        {5, 25, 10, 40},                    // the bonus comes after the area's lowest level
        {5, 1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "leader " << c.leader << " bonus " << c.bonus);
        Characters[1].level = c.leader;
        MinMonsterLevel = c.minimum;
        BuildScreenX = 1;
        BuildScreenY = 1;
        SetScreenLevelBonus(c.bonus);
        Screen().monstersLeft = 10;
        MonsterSpawn(5, 1);
        EXPECT_EQ(Actors[5].level, c.level);
    }
}

TEST_F(LevelBonus, TheSpawnerReadsTheScreenThePlayerIsOnNotTheOneLastBuilt) {
    Characters[1].level = 20;
    BuildScreenX = 2;
    BuildScreenY = 1;
    SetScreenLevelBonus(10);   // another screen of the floor
    MonsterSpawn(5, 1);
    EXPECT_EQ(Actors[5].level, 20);
    CurrentScreenX = 2;
    Screens[2][1].monstersLeft = 10;
    MonsterSpawn(6, 1);
    EXPECT_EQ(Actors[6].level, 35);
}

}  // namespace
