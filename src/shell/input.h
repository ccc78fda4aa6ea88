// shell/input.h: the keyboard, polled key by key, and one joystick whose state is copied into
// JoyState whenever it changes; the press latches that screens share; the message pump.
#pragma once
#include <array>
#include <cstdint>

namespace game {

// The joystick record as the game keeps it: six axes, two sliders, four point-of-view values and
// 32 button bytes. The game reads x, y (0..10000, centre 5000) and the buttons (not 0 = pressed).
struct JoystickRecord {
    int32_t x = 5000, y = 5000, z = 0, rx = 0, ry = 0, rz = 0;
    std::array<int32_t, 2> slider{};
    std::array<int32_t, 4> pov{};
    std::array<uint8_t, 32> buttons{};
};

extern JoystickRecord JoyState;
extern int NoJoystick;        // 1 when no joystick could be set up (axes then read centred)
extern bool JoyDevice;        // the joystick device is open
extern int32_t JoystickEvent; // not 0 while the change notification is bound to the callback
extern int ConfirmLatch;      // shared press latches: a held input acts once (see each screen)
extern int CancelLatch;

// Joystick directions: above 7499 is right or down, below 2501 is left or up.
inline constexpr int32_t kJoyHighFrom = 7500;
inline constexpr int32_t kJoyLowTo = 2500;
bool JoyLeft();
bool JoyRight();
bool JoyUp();
bool JoyDown();
// True when joystick button `button` (0..31) is pressed; any other number is an index error
// (base::GameError), as the button table has 32 entries.
bool JoyButtonDown(int button);

// The front-end screens' confirm group: Shift, Space, Z, Enter or the attack button. Every input
// is tested (the button too, so a button number outside 0..31 is always an error).
bool ScreenConfirmDown();
// A press latch: a frame in which the group is up clears the latch; the first frame it is down
// with the latch clear sets it and returns true, so a held input acts once. A screen may prime
// the latch with a larger value on entry so that an input held from before does not act.
bool LatchPress(bool down, int& latch);

// True when the key (a Windows virtual-key code 0..256) is down now. A code outside 0..256 is an
// index error (base::GameError).
bool IsKeyDown(int key);

void InitDirectInput();   // joystick set-up at start-up
void DIN();               // opens and prepares the joystick device
void SetPropRange();      // the axis range of the device
void DirectXEvent8_DXCallback(int32_t eventId);   // reads the joystick after a change
void CloseInput();        // releases the joystick at shut-down

// Lets the window system process pending messages: window events, the keyboard state, and the
// joystick callback when the joystick's state changed. True when the user asked to close the
// window. The game calls it only between frames and during shut-down.
bool ProcessWindowMessages();

void ResetInputState();

}  // namespace game
