/*
 * Drives the leader in slot 1 through rising, falling and landing, one jump step or ground result
 * at a time, and checks height, speed, state and sounds. Z grows downward, so a negative speed
 * lifts the leader and a floor of height h lies at z = -h. An arc step changes speed and height,
 * while a ground result (0 in the air, 1 on the floor, 2 below it) starts a fall, clears the
 * airborne flag or lands. Call counts and sound names pile up in shared globals, so the looped
 * cases that check them reset the modules first.
 */
#include "field/jump.h"

#include <set>
#include <string>

#include "field_fixture.h"
#include "media/sound.h"

using namespace game;
using fieldtest::Body;
using fieldtest::BuildTestScreen;
using fieldtest::Place;

namespace {

class Jump : public fieldtest::FieldTest {};

// Names of the sounds played on channel 0 since the reset.
std::set<std::string> Channel0Sounds() {
    // A set drops order and repeats, so a test can tell which sounds were played but not how
    // often.
    std::set<std::string> names;
    for (const std::string& n : SoundNames[0]) {
        if (!n.empty()) names.insert(n);
    }
    return names;
}

// Each step adds 0.5 to the speed before moving the leader, so the first move is -23.5 and the
// 48th is 0. The halves add up to 0.5 x (47 x 48 / 2) = 564 pixels.
TEST_F(Jump, ArcFromMinus24PeaksAfter48Steps) {
    BuildTestScreen({});
    Place(1, Body{});
    PlayerJumpSpeed = -24;
    for (int step = 1; step <= 48; ++step) {
        const float before = ActorZ[1];
        PlayerJumpArcStep();
        EXPECT_LE(ActorZ[1], before) << step;   // still rising (or level at the top)
    }
    EXPECT_EQ(PlayerJumpSpeed, 0.0);
    EXPECT_EQ(ActorZ[1], -564.0f);   // -23.5 - 23 - ... - 0.5 - 0
    PlayerJumpArcStep();
    EXPECT_GT(ActorZ[1], -564.0f);
}

TEST_F(Jump, MoveFactorDividesGravity) {
    Place(1, Body{});
    Actors[1].moveFactor = 2.0f;
    // The usual 0.5 is halved to 0.25, giving -1 + 0.25 = -0.75, and the new speed moves the
    // leader in the same step.
    PlayerJumpSpeed = -1;
    PlayerJumpArcStep();
    EXPECT_EQ(PlayerJumpSpeed, -0.75);
    EXPECT_EQ(ActorZ[1], -0.75f);
}

TEST_F(Jump, SafetyStopPutsASunkenLeaderBackOnItsFloor) {
    // The floor is at z = 30 and the stop acts more than 200 below it: 230.5 + 0.5 = 231 passes
    // 230 and is caught, while 229.5 + 0.5 = 230 exactly is not. The 231 is the height before the
    // stop, so it is not compared.
    struct Case { float z; float after; int airborne; } cases[] = {{230.5f, 231, 0}, {229.5f, 230, 1}};
    for (const auto& c : cases) {
        Place(1, Body{.z = c.z});
        FloorHeight[1] = -30;   // the floor lies 30 below the base floor
        ActorJumpZ[1] = -5;
        PlayerAirborne = 1;
        PlayerJumpSpeed = 0;    // + 0.5 this step
        PlayerJumpArcStep();
        if (c.airborne == 0) {
            EXPECT_EQ(ActorZ[1], 30.0f);
            EXPECT_EQ(ActorJumpZ[1], 0.0f);
        } else {
            EXPECT_EQ(ActorZ[1], c.after);
            EXPECT_EQ(ActorJumpZ[1], -5.0f);
        }
        EXPECT_EQ(PlayerAirborne, c.airborne);
    }
}

TEST_F(Jump, GroundCheckStartsFallsLandsAndClearsTheAirborneFlag) {
    struct Case {
        const char* state; int airborne; int result;
        const char* stateAfter; int airborneAfter; bool landed;
    } cases[] = {
        {"", 0, 0, "JUMP", 1, false},        // walked off a ledge: a fall starts
        {"DAM", 0, 0, "DAM", 0, false},      // hit: no fall
        {"J-DAM", 0, 0, "J-DAM", 0, false},
        {"ATK1", 1, 0, "ATK1", 1, false},    // already in the air: nothing changes
        {"JUMP", 1, 1, "JUMP", 0, false},    // on the floor: the flag clears
        {"JUMP", 1, 2, "", 0, true},         // below the floor: lands
        {"DOWN", 1, 2, "DOWN", 0, false},    // lying: put on the floor, keeps its state
    };
    for (const auto& c : cases) {
        fieldtest::ResetFieldModules();
        BuildTestScreen({});
        Place(1, Body{.z = 4});
        PlayerState = c.state;
        PlayerAirborne = c.airborne;
        PlayerJumpSpeed = 3;
        ActorMoveMode[1] = 2;
        // The result is handed in directly instead of coming from CheckGround, so each state can
        // be paired with any result whatever the leader's real height.
        PlayerApplyGroundCheck(c.result);
        EXPECT_EQ(PlayerState, c.stateAfter) << c.state << " " << c.result;
        EXPECT_EQ(PlayerAirborne, c.airborneAfter) << c.state << " " << c.result;
        EXPECT_EQ(PlayerEndActionCalls, c.landed ? 1 : 0) << c.state << " " << c.result;
        EXPECT_EQ(StepEffectCalls.size(), c.landed ? 1u : 0u) << c.state << " " << c.result;
        if (c.result == 2) {
            EXPECT_EQ(ActorZ[1], 0.0f);
        }
        // Only the walk-off case gets here; the old speed 3 and move mode 2 must go, or the fall
        // would start with leftover motion.
        if (std::string(c.stateAfter) == "JUMP" && c.airborne == 0) {
            EXPECT_EQ(PlayerJumpSpeed, 0.0);
            EXPECT_EQ(ActorMoveMode[1], 0);
        }
        if (!c.landed && c.result == 2) {
            EXPECT_TRUE(Channel0Sounds().empty());
        }
    }
}

TEST_F(Jump, LandingSoundFollowsTheGroundAndTheCharacter) {
    struct Case { int scenery; int character; int deepLine; int floor; std::set<std::string> sounds; } cases[] = {
        {19, 5, -900, 0, {"\\data\\def\\step1"}},
        {20, 5, -900, 0, {"\\data\\def\\foot2"}},
        {20, 1, -900, 0, {"\\data\\def\\foot2"}},
        {20, 3, -900, 0, {"\\data\\def\\foot3"}},
        {24, 8, -900, 0, {"\\data\\def\\foot3"}},
        {19, 2, -110, -150, {"\\data\\def\\step2", "\\data\\def\\step1"}},
    };
    for (const auto& c : cases) {
        fieldtest::ResetFieldModules();
        // In the last case the floor at -150 lies below the deep line -110, which adds step2 to
        // the ordinary step1; the line at -900 keeps the other cases out of that branch.
        BuildTestScreen({{0, 115, 0, 52, c.floor}});
        Screens[0][0].sceneryKind = c.scenery;
        Screens[0][0].deepLine = c.deepLine;
        CurrentCharacter = c.character;
        Place(1, Body{.z = 200});
        // Records the floor under the leader, which the landing then uses to set the height: floor
        // -150 puts the leader at z = 150.
        CheckGround(1);
        PlayerState = "JUMP";
        PlayerAirborne = 1;
        PlayerLand();
        EXPECT_EQ(Channel0Sounds(), c.sounds) << c.scenery << " " << c.character;
        EXPECT_EQ(ActorZ[1], static_cast<float>(-c.floor));
        EXPECT_EQ(PlayerState, "");
        EXPECT_EQ(PlayerEndActionCalls, 1);
        EXPECT_EQ(StepEffectCalls, std::vector<int>{1});
    }
}

}  // namespace
