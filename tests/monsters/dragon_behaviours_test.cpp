// The hellhounds and the dragons: think tables by variant and element, the hellhound's walk, the
// dragon's height band, its drift with its float values, and the floor of its flight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "monsters/behaviours_dragons.h"
#include "party/actors.h"
#include "kind_fixture.h"

namespace {

using namespace game;
using kindtest::KindTest;

// Checks the hellhound and the dragon by scripting the draws of a single think, walk or act call
// on slot 5 and comparing the started technique, the state and the motion values. Leader places
// slot 1 at an offset from the monster, so window bounds can be written as plain distances.
// WyvernRoll covers the dragon's normal roll; tests of the drift call WyvernThink directly with a
// high draw that starts nothing. Speed and height persist between calls, because the dragon builds
// them up from frame to frame, so a test that depends on them sets them first.
class DragonTest : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        Mon(5).actionRange = 70;
    }
    // The dragon's roll runs over 1.5 x its range.
    std::string WyvernRoll(const char* subCode, int element, int r, std::vector<float> more = {}) {
        Mon(5).code = "zwyv";
        Mon(5).subCode = subCode;
        Mon(5).element = element;
        Mon(5).state = 1;
        CallTrace.clear();
        // The range of 70 gives 1.5 x 70 = 105 values; roll 8 becomes 8.5 / 105, about 0.081, the
        // middle of its share.
        std::vector<float> draws{(static_cast<float>(r) + 0.5f) / 105.0f};
        draws.insert(draws.end(), more.begin(), more.end());
        base::ScriptRandom(draws);
        WyvernThink(5);
        return Started("zwyv");
    }
};

TEST_F(DragonTest, AHellhoundThatRollsFiveAlwaysAttacksByItsVariant) {
    struct Case {
        const char* subCode;
        float dx;
        float dy;
        const char* started;
    } cases[] = {{"zhel", 149, 99, "waz1"}, {"zhel", 150, 0, "waz3"}, {"zhel", 900, 400, "waz3"},
                 {"zheb", 149, 99, "waz4"}, {"zheb", 10, 100, "waz5"}};
    // The near attack needs both |dx| below 150 and |dy| below 100. An offset of 149, 99 gives
    // waz1, while 150 across or 100 in depth already turns to the variant's other attack.
    for (const Case& c : cases) {
        Leader(c.dx, c.dy);
        EXPECT_EQ(Think(HellhoundThink, "zhel", c.subCode, 5), c.started) << c.subCode << " " << c.dx;
        EXPECT_EQ(Mon(5).state, 5);
    }
    Leader(100, 10);
    EXPECT_EQ(Think(HellhoundThink, "zhel", "zhel", 0), "ido1");
    EXPECT_EQ(Mon(5).state, 2);
    EXPECT_EQ(Think(HellhoundThink, "zhel", "zhel", 3), "");
    EXPECT_EQ(Think(HellhoundThink, "zhel", "zhel", 7), "ido3");
    // Roll 6 takes a second draw that decides whether waz2 starts: 0.1 does, 0.5 does not.
    EXPECT_EQ(Think(HellhoundThink, "zhel", "zhel", 6, {0.1f}), "waz2");
    EXPECT_EQ(Think(HellhoundThink, "zhel", "zhel", 6, {0.5f}), "");
    Leader(281, 10);
    EXPECT_EQ(Think(HellhoundThink, "zhel", "zhel", 4), "ido2");
}

TEST_F(DragonTest, AHellhoundWalkEndsInItsClosingMotion) {
    struct Case {
        float dx;
        float draw;
        int moving;
        int state;
    } cases[] = {{139, 0.9f, 1, 5}, {140, 0.9f, 1, 2}, {400, 0.5f / 50, 1, 5}, {400, 0.9f, 0, 5}};
    // Three things end the walk: a leader closer than 140 across, a draw of 0 out of 50 (0.5 /
    // 50), or a move mode of 0. Ending loads ido1o and enters state 5, so the stance comes only
    // after that motion.
    for (const Case& c : cases) {
        Leader(c.dx, 300);   // the depth does not matter
        Mon(5).code = "zhel";
        Mon(5).state = 2;
        ActorMoveMode[5] = c.moving;
        CallTrace.clear();
        base::ScriptRandom({c.draw});
        HellhoundWalk(5);
        EXPECT_EQ(Mon(5).state, c.state) << c.dx;
        EXPECT_EQ(Started("zhel"), c.state == 5 ? "ido1o" : "") << c.dx;
    }
    // Without its closing motion the walk ends in the stance.
    Mon(5).code = "zxyz";
    Mon(5).state = 2;
    Leader(10, 0);
    base::ScriptRandom({0.9f});
    HellhoundWalk(5);
    EXPECT_EQ(Mon(5).state, 1);
}

TEST_F(DragonTest, TheDragonsAttacksByVariantAndElement) {
    struct Case {
        const char* subCode;
        int element;
        int roll;
        float dx;
        float dy;
        const char* started;
    } cases[] = {
        {"zwyb", 1, 0, 100, 50, "waz1"},  {"zwyb", 2, 1, 100, 50, ""},     {"zwyc", 1, 1, 159, 79, "waz1"},
        {"zwyb", 1, 1, 160, 10, ""},      {"zwyb", 2, 2, 200, 100, "waz2"}, {"zwyb", 2, 2, 300, 50, ""},
        {"zwyb", 2, 2, 100, 30, ""},      {"zwyv", 3, 3, 30, 30, "waz3"},   {"zwyb", 2, 3, 30, 30, ""},
        {"zwyc", 0, 4, 900, 400, "waz4"}, {"zwyc", 0, 5, 0, 0, "waz4"},     {"zwyb", 2, 4, 10, 10, ""},
    };
    // waz1 stops short of 160 across. waz2 has a near and a far limit on |dx| + |dy|: 200 + 100 =
    // 300 starts it, while 100 + 30 = 130 and 300 + 50 = 350 do not. waz4 starts at 900, 400 as
    // well as at 0, 0, so distance does not matter to it.
    for (const Case& c : cases) {
        Leader(c.dx, c.dy);
        EXPECT_EQ(WyvernRoll(c.subCode, c.element, c.roll), c.started) << c.subCode << " " << c.roll << " " << c.dx;
    }
    // Enraged, the gold dragon still uses its fourth attack on two of the thirty values.
    Mon(5).armor = 120;
    Mon(5).code = "zwyv";
    Mon(5).subCode = "zwyc";
    Mon(5).state = 1;
    CallTrace.clear();
    // WyvernRoll cannot aim this, since it divides by 105 and the enraged roll runs over 30: its
    // draw for 5 would come out as 1. The wanted 5 is the second scripted number here.
    base::ScriptRandom({0.1f, DrawOf(5, 30)});
    WyvernThink(5);
    EXPECT_EQ(Started("zwyv"), "waz4");
}

TEST_F(DragonTest, RollsThatMissTheirWindowStillStopTheDriftAndKeepTheHeight) {
    Leader(200, 150);   // |dx| + |dy| = 350
    SpawnSpeedX[5] = 2.0f;
    SpawnSpeedY[5] = -1.0f;
    ActorZ[5] = -50;
    ActorJumpZ[5] = -20;
    EXPECT_EQ(WyvernRoll("zwyb", 2, 2), "");
    // Up is negative. The jump offset of -20 is folded into the height, -50 - 20 = -70, so the
    // dragon does not drop when its motion is replaced.
    EXPECT_FLOAT_EQ(ActorZ[5], -70);
    // Reset, then this frame's drift step adds 0.1 toward the leader.
    EXPECT_FLOAT_EQ(SpawnSpeedX[5], 0.1f);
    EXPECT_FLOAT_EQ(SpawnSpeedY[5], 0.1f);
}

TEST_F(DragonTest, TheHeightBandByRollEight) {
    struct Case {
        float height;   // above the floor
        const char* started;
    } cases[] = {{110, "idoH"}, {125, "idoL"}, {90, "idoH"}, {120, "idoL"}, {100, "idoH"}};
    FloorHeight[5] = 10;
    for (const Case& c : cases) {
        // The band is measured from the floor, not from zero: a height of 110 over floor 10 is z
        // -120 and still gives idoH, while a height of 120 gives idoL.
        ActorZ[5] = -c.height - static_cast<float>(FloorHeight[5]);
        EXPECT_EQ(WyvernRoll("zwyv", 3, 8, {0.1f}), c.started) << c.height;
    }
    ActorZ[5] = -10;
    EXPECT_EQ(WyvernRoll("zwyv", 3, 8, {0.5f}), "") << "two draws in three keep the height";
}

TEST_F(DragonTest, DriftFromRestMovesItsFirstPixelOnTheSeventhFrame) {
    Leader(300, 0);
    SpawnSpeedX[5] = 0;
    SpawnSpeedY[5] = 0;
    Mon(5).code = "zwyv";
    Mon(5).subCode = "zwyv";
    const float start = ActorX[5];
    int firstMove = 0;
    for (int f = 1; f <= 10 && firstMove == 0; ++f) {
        Mon(5).state = 1;
        // 0.99 x 105 is cut to 103, a roll that starts nothing, so the drift alone acts. The speed
        // gains 0.1 a frame, yet x stays exactly the same for six frames, so small speeds do not
        // add up to part of a pixel.
        base::ScriptRandom({0.99f});
        WyvernThink(5);
        if (ActorX[5] != start) firstMove = f;
    }
    EXPECT_EQ(firstMove, 7);
    // The horizontal speed is capped at 50 toward increasing x only.
    SpawnSpeedX[5] = 80;
    Mon(5).state = 1;
    base::ScriptRandom({0.99f});
    WyvernThink(5);
    EXPECT_FLOAT_EQ(SpawnSpeedX[5], 50.1f);
    SpawnSpeedX[5] = -80;
    base::ScriptRandom({0.99f});
    WyvernThink(5);
    EXPECT_FLOAT_EQ(SpawnSpeedX[5], -79.9f);
}

TEST_F(DragonTest, ADriftingDragonSwingsPastTheLeaderAndBack) {
    Leader(-300, 0);
    SpawnSpeedX[5] = SpawnSpeedY[5] = 0;
    Mon(5).code = "zwyv";
    Mon(5).subCode = "zwyv";
    ActorX[5] = 700;
    ActorX[1] = 400;
    float least = 700, most = 0;
    bool passed = false;
    for (int f = 0; f < 400; ++f) {
        Mon(5).state = 1;
        base::ScriptRandom({0.99f});
        WyvernThink(5);
        least = std::min(least, ActorX[5]);
        if (ActorX[5] < ActorX[1]) passed = true;
        // Recorded only after the dragon has passed the leader, because its starting x of 700
        // would otherwise satisfy the check for the swing back.
        if (passed) most = std::max(most, ActorX[5]);
    }
    EXPECT_LT(least, 400 - 100);
    EXPECT_GT(most, 400 + 100);
}

TEST_F(DragonTest, TheWalkEndsByItsDrawOrStrikesOnThree) {
    Mon(5).code = "zwyv";
    Mon(5).subCode = "zwyb";
    struct Case {
        float draw;
        float dx;
        int state;
        const char* started;
    } cases[] = {{1.5f / 150, 100, 1, "stance"}, {2.5f / 150, 100, 2, ""}, {3.5f / 150, 149, 5, "waz2"},
                 {3.5f / 150, 151, 2, ""}};   // 150 after this frame's drift of 1 pixel
    // Draws count out of 150: 1 ends the walk, 2 does nothing, and 3 strikes if the leader is
    // closer than 150. The drift moves the dragon before the distance is taken, so 151 becomes 150
    // and just misses.
    for (const Case& c : cases) {
        Mon(5).state = 2;
        Leader(c.dx, 60);
        SpawnSpeedX[5] = 1;
        CallTrace.clear();
        base::ScriptRandom({c.draw});
        WyvernWalk(5);
        EXPECT_EQ(Mon(5).state, c.state) << c.draw;
        EXPECT_EQ(Started("zwyv"), c.started) << c.draw;
        // Ending the walk must clear the speed, or the dragon would carry the walk's motion into
        // its stance.
        if (c.state == 1) {
            EXPECT_EQ(SpawnSpeedX[5], 0);
        }
    }
}

TEST_F(DragonTest, ALivingDragonIsKeptAboveGroundButADyingOneIsNot) {
    Mon(5).code = "zwyv";
    Mon(5).state = 5;
    ActorZ[5] = 12;
    ActorJumpZ[5] = 4;
    WyvernAct(5);
    EXPECT_EQ(ActorZ[5], 0);
    // The same 12 below ground is now left alone, so a dying dragon can sink past the floor that
    // holds a living one at 0.
    Mon(5).state = -1;
    ActorZ[5] = 12;
    WyvernAct(5);
    EXPECT_EQ(ActorZ[5], 12);
}

}  // namespace
