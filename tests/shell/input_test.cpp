// Keyboard and joystick input: key codes, button numbers, direction thresholds, and the joystick
// record that changes only when the messages are processed.
#include <gtest/gtest.h>

#include "base/game_error.h"
#include "platform/input.h"
#include "shell/input.h"
#include "support/game_fixture.h"

namespace {

using namespace game;

// Scripts keys and a joystick in the platform layer and checks what the game's input queries then
// report. Key queries follow the scripted keys at once, while the joystick queries read the shared
// JoyState record. Some tests write that record by hand; others have InitDirectInput fill it and
// ProcessWindowMessages refresh it. A pad must be scripted before InitDirectInput, which settles
// NoJoystick.
class Input : public testsupport::GameFixture {
protected:
    // One test ends with Escape still held, so the keys are released here to keep them out of
    // later tests.
    void TearDown() override {
        plat::ReleaseAllScriptedKeys();
        GameFixture::TearDown();
    }
};

TEST_F(Input, KeyCodesOutsideTheKeyboardTableAreAnError) {
    // Both ends of the accepted range count: 0 and 256 pass, while -1 and 257 throw.
    struct Case { int key; bool error; } cases[] = {
        {-1, true}, {0, false}, {13, false}, {255, false}, {256, false}, {257, true}, {1000, true},
    };
    for (const Case& c : cases) {
        if (c.error) {
            EXPECT_THROW(IsKeyDown(c.key), base::GameError) << c.key;
        } else {
            EXPECT_NO_THROW(IsKeyDown(c.key)) << c.key;
        }
    }
}

TEST_F(Input, EveryKeyTestReadsTheKeyAsItIsNow) {
    plat::SetScriptedKeys({plat::kVkEnter});
    EXPECT_TRUE(IsKeyDown(13));
    EXPECT_FALSE(IsKeyDown(27));
    // The new list replaces the old one, so Enter reads as up without a release of its own.
    plat::SetScriptedKeys({plat::kVkEscape});
    EXPECT_FALSE(IsKeyDown(13));
    EXPECT_TRUE(IsKeyDown(27));
}

TEST_F(Input, ButtonNumbersOutsideTheThirtyTwoButtonsAreAnError) {
    // Button 31 is the last valid index, which makes 32 the first to throw.
    JoyState.buttons[31] = 1;
    EXPECT_TRUE(JoyButtonDown(31));
    EXPECT_FALSE(JoyButtonDown(0));
    EXPECT_THROW(JoyButtonDown(32), base::GameError);
    EXPECT_THROW(JoyButtonDown(-1), base::GameError);
}

TEST_F(Input, JoystickDirectionThresholds) {
    // The limits are inclusive: 2500 is already low and 7500 already high, while 2501 to 7499 is
    // neither.
    struct Case { int32_t value; bool low; bool high; } cases[] = {
        {0, true, false}, {2500, true, false}, {2501, false, false}, {5000, false, false},
        {7499, false, false}, {7500, false, true}, {10000, false, true},
    };
    for (const Case& c : cases) {
        JoyState.x = c.value;
        // Centring y first shows that x alone never reads as up or down.
        JoyState.y = 5000;
        EXPECT_EQ(JoyLeft(), c.low) << c.value;
        EXPECT_EQ(JoyRight(), c.high) << c.value;
        EXPECT_FALSE(JoyUp() || JoyDown()) << c.value;
        JoyState.y = c.value;
        EXPECT_EQ(JoyUp(), c.low) << c.value;
        EXPECT_EQ(JoyDown(), c.high) << c.value;
    }
}

TEST_F(Input, WithoutAJoystickTheAxesReadCentred) {
    // These extremes would read as left and down, so the 5000s below must come from
    // InitDirectInput.
    JoyState.x = 0;
    JoyState.y = 10000;
    InitDirectInput();
    EXPECT_EQ(NoJoystick, 1);
    EXPECT_EQ(JoyState.x, 5000);
    EXPECT_EQ(JoyState.y, 5000);
    EXPECT_FALSE(JoyLeft() || JoyRight() || JoyUp() || JoyDown());
}

TEST_F(Input, TheJoystickIsReadAtSetUpAndThenOnlyWhenMessagesAreProcessed) {
    plat::JoystickState pad;
    pad.x = 9000;
    pad.buttons[5] = 1;
    plat::SetScriptedJoystick(pad);
    InitDirectInput();
    EXPECT_EQ(NoJoystick, 0);
    EXPECT_EQ(JoyState.x, 9000);
    EXPECT_EQ(JoyState.buttons[5], 1);

    pad.x = 1000;
    pad.buttons[5] = 0;
    plat::SetScriptedJoystick(pad);
    EXPECT_EQ(JoyState.x, 9000);   // not before the messages are processed
    ProcessWindowMessages();
    EXPECT_EQ(JoyState.x, 1000);
    EXPECT_EQ(JoyState.buttons[5], 0);
}

TEST_F(Input, AControllerThatIsGoneLeavesNothingHeld) {
    plat::JoystickState pad;
    pad.x = 9000;
    pad.buttons[3] = 1;
    plat::SetScriptedJoystick(pad);
    InitDirectInput();
    // Without a button held first, the zero checked at the end would prove nothing.
    ASSERT_EQ(JoyState.buttons[3], 1);
    // The device cannot be acquired again: centred, no button down. (A controller plugged in
    // later is not opened: the platform test shows that with a virtual controller.)
    plat::RemoveScriptedJoystick();
    ProcessWindowMessages();
    EXPECT_EQ(JoyState.x, 5000);
    EXPECT_EQ(JoyState.buttons[3], 0);
}

TEST_F(Input, AfterCloseInputChangesAreNoLongerRead) {
    plat::JoystickState pad;
    plat::SetScriptedJoystick(pad);
    InitDirectInput();
    CloseInput();
    pad.x = 0;
    plat::SetScriptedJoystick(pad);
    ProcessWindowMessages();
    // A further read would have brought in 0, the far left; 5000 is still the value from set-up.
    EXPECT_EQ(JoyState.x, 5000);
}

}  // namespace
