#include "shell/input.h"

#include <string>

#include "base/game_error.h"
#include "platform/input.h"
#include "persist/config.h"
#include "platform/system.h"

namespace game {

JoystickRecord JoyState;
int NoJoystick = 0;
bool JoyDevice = false;
int32_t JoystickEvent = 0;
int ConfirmLatch = 0;
int CancelLatch = 0;

namespace {

void CentreJoyState() {
    JoyState.x = 5000;
    JoyState.y = 5000;
}

}  // namespace

bool JoyLeft() { return JoyState.x < 2501; }
bool JoyRight() { return JoyState.x > 7499; }
bool JoyUp() { return JoyState.y < 2501; }
bool JoyDown() { return JoyState.y > 7499; }

bool JoyButtonDown(int button) {
    if (button < 0 || button >= static_cast<int>(JoyState.buttons.size())) {
        throw base::GameError("joystick button " + std::to_string(button) + " is outside 0..31");
    }
    return JoyState.buttons[static_cast<size_t>(button)] != 0;
}

bool ScreenConfirmDown() {
    const bool shift = IsKeyDown(16);
    const bool space = IsKeyDown(32);
    const bool z = IsKeyDown(90);
    const bool enter = IsKeyDown(13);
    const bool button = JoyButtonDown(JoyButtonAttack);
    return shift || space || z || enter || button;
}

bool LatchPress(bool down, int& latch) {
    if (!down) {
        latch = 0;
        return false;
    }
    if (latch != 0) return false;
    latch = 1;
    return true;
}

bool IsKeyDown(int key) {
    // The keyboard table has entries 0..256; the key state is read afresh on every test.
    if (key < 0 || key > 256) {
        throw base::GameError("key code " + std::to_string(key) + " is outside 0..256");
    }
    return plat::IsVirtualKeyDown(key);
}

void InitDirectInput() {
    // The platform lists the attached game controllers and opens the first one it can.
    if (!plat::OpenJoystick()) {
        NoJoystick = 1;
        CentreJoyState();
        return;
    }
    // Changes of the joystick's state reach DirectXEvent8_DXCallback from the message pump.
    JoystickEvent = 1;
    DIN();
}

void DIN() {
    // Forget a device opened before; the platform keeps the controller itself open.
    JoyDevice = false;
    if (!plat::OpenJoystick()) {
        NoJoystick = 1;
        CentreJoyState();
        return;
    }
    JoyDevice = true;
    // Read in the background, shared with other programs; dead zone 10 % and saturation 95 % on
    // both axes are applied by the platform's axis mapping.
    SetPropRange();
    DirectXEvent8_DXCallback(0);   // the initial state
}

void SetPropRange() {
    // Axes run 0..10000 with the centre at 5000: the platform maps every controller's axes onto
    // exactly that range, so the device needs no range of its own.
}

void DirectXEvent8_DXCallback(int32_t /*eventId*/) {
    if (!JoyDevice) return;
    if (!plat::HasJoystick()) {
        // Input lost: acquire the device again; the next change is read normally. A controller
        // that cannot be acquired any more (unplugged) must not leave a direction or a button
        // held for good, so the record then reads centred with no button down.
        if (!plat::OpenJoystick()) {
            JoyState = JoystickRecord{};
        }
        return;
    }
    const plat::JoystickState s = plat::ReadJoystick();
    JoyState.x = s.x;
    JoyState.y = s.y;
    JoyState.buttons = s.buttons;
}

void CloseInput() {
    JoystickEvent = 0;
    if (JoyDevice) {
        plat::CloseJoystick();
        JoyDevice = false;
    }
    ProcessWindowMessages();
}

bool ProcessWindowMessages() {
    const bool closeAsked = plat::PumpMessages();
    if (JoystickEvent != 0 && plat::JoystickChanged()) {
        DirectXEvent8_DXCallback(0);
    }
    return closeAsked;
}

void ResetInputState() {
    JoyState = JoystickRecord{};
    NoJoystick = 0;
    JoyDevice = false;
    JoystickEvent = 0;
    ConfirmLatch = 0;
    CancelLatch = 0;
}

}  // namespace game
