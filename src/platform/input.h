// platform/input.h: the keyboard by Windows virtual-key codes, and one joystick.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

namespace plat {

// Virtual-key codes the game uses.
inline constexpr int kVkEnter = 13, kVkShift = 16, kVkEscape = 27, kVkSpace = 32;
inline constexpr int kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40;

// True when the key is down in the latest pumped keyboard state. Codes outside 0..255 are up.
bool IsVirtualKeyDown(int vk);

struct JoystickState {
    int32_t x = 5000, y = 5000;            // 0..10000, centre 5000
    std::array<uint8_t, 32> buttons{};     // not 0 = pressed
};

// Opens the first attached game controller. False when there is none (reads stay centred).
bool OpenJoystick();
void CloseJoystick();
bool HasJoystick();
// The joystick as of the latest pump: axes mapped to 0..10000 with a dead zone of 1000 and
// saturation at 9500 (ten-thousandths of the half range), 32 buttons.
JoystickState ReadJoystick();
// True once after each change of the joystick's state (the game reads it only then).
bool JoystickChanged();

// Headless runs: the input a test sets for the coming frames.
void SetScriptedKeys(std::initializer_list<int> vks);   // exactly these keys are down
void SetScriptedKey(int vk, bool down);
void ReleaseAllScriptedKeys();
void SetScriptedJoystick(const JoystickState& state);    // also makes the joystick read as present
void RemoveScriptedJoystick();

// Maps an axis reading of SDL (-32768..32767) to 0..10000 with dead zone and saturation.
int32_t MapJoystickAxis(int raw);

}  // namespace plat
