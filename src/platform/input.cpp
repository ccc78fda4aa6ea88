// platform/input.cpp: the keyboard by Windows virtual-key codes and one joystick.
//
// The keyboard state is our own: the message pump feeds it SDL's key events, a headless test sets
// keys directly. A key is down when any physical key that maps to its code is held or the test
// holds it, so releasing one Shift while the other is held leaves Shift (16) down.
//
// The joystick is the first attached game controller (or, failing that, the first joystick SDL
// knows no controller mapping for). Its state is read anew whenever the pump sees one of its
// events, and JoystickChanged() reports each change once, as the game only reads it then.
#include "platform/input.h"

#include <SDL.h>

#include <cstdlib>
#include <iterator>

#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

namespace {

// ---- keyboard ------------------------------------------------------------------------------

// One row per SDL scancode the game can see: the Windows virtual-key code it stands for.
struct KeyRow {
    SDL_Scancode scancode;
    int vk;
};

constexpr KeyRow kKeyRows[] = {
    {SDL_SCANCODE_RETURN, 13},       {SDL_SCANCODE_ESCAPE, 27},      {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9},           {SDL_SCANCODE_SPACE, 32},       {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_EQUALS, 187},      {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_BACKSLASH, 220},   {SDL_SCANCODE_NONUSHASH, 220},  {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_APOSTROPHE, 222},  {SDL_SCANCODE_GRAVE, 192},      {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_PERIOD, 190},      {SDL_SCANCODE_SLASH, 191},      {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_PRINTSCREEN, 44},  {SDL_SCANCODE_SCROLLLOCK, 145}, {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_INSERT, 45},       {SDL_SCANCODE_HOME, 36},        {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_DELETE, 46},       {SDL_SCANCODE_END, 35},         {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_RIGHT, 39},        {SDL_SCANCODE_LEFT, 37},        {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_UP, 38},           {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_MINUS, 109},   {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_ENTER, 13},     {SDL_SCANCODE_KP_1, 97},        {SDL_SCANCODE_KP_2, 98},
    {SDL_SCANCODE_KP_3, 99},         {SDL_SCANCODE_KP_4, 100},       {SDL_SCANCODE_KP_5, 101},
    {SDL_SCANCODE_KP_6, 102},        {SDL_SCANCODE_KP_7, 103},       {SDL_SCANCODE_KP_8, 104},
    {SDL_SCANCODE_KP_9, 105},        {SDL_SCANCODE_KP_0, 96},        {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_NONUSBACKSLASH, 226}, {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_LCTRL, 17},        {SDL_SCANCODE_LSHIFT, 16},      {SDL_SCANCODE_LALT, 18},
    {SDL_SCANCODE_LGUI, 91},         {SDL_SCANCODE_RCTRL, 17},       {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_RALT, 18},         {SDL_SCANCODE_RGUI, 92},
};

// The keypad without Num Lock: its keys move the cursor, as on Windows.
constexpr KeyRow kKeypadWithoutNumLock[] = {
    {SDL_SCANCODE_KP_1, 35}, {SDL_SCANCODE_KP_2, 40}, {SDL_SCANCODE_KP_3, 34},
    {SDL_SCANCODE_KP_4, 37}, {SDL_SCANCODE_KP_5, 12}, {SDL_SCANCODE_KP_6, 39},
    {SDL_SCANCODE_KP_7, 36}, {SDL_SCANCODE_KP_8, 38}, {SDL_SCANCODE_KP_9, 33},
    {SDL_SCANCODE_KP_0, 45}, {SDL_SCANCODE_KP_PERIOD, 46},
};

// The side-specific codes Windows also sets for the modifier keys.
constexpr KeyRow kSideCodes[] = {
    {SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, 161}, {SDL_SCANCODE_LCTRL, 162},
    {SDL_SCANCODE_RCTRL, 163},  {SDL_SCANCODE_LALT, 164},   {SDL_SCANCODE_RALT, 165},
};

int LookUp(const KeyRow* rows, size_t count, SDL_Scancode scancode) {
    for (size_t i = 0; i < count; ++i) {
        if (rows[i].scancode == scancode) {
            return rows[i].vk;
        }
    }
    return 0;
}

// The codes each held scancode set when it went down (released exactly so, even if Num Lock
// changed meanwhile), and how many held keys hold each code.
std::array<std::array<uint8_t, 2>, SDL_NUM_SCANCODES> g_heldCodes{};
std::array<uint8_t, 256> g_heldCount{};
std::array<bool, 256> g_scriptedKeys{};

// ---- joystick ------------------------------------------------------------------------------

SDL_GameController* g_controller = nullptr;
SDL_Joystick* g_joystick = nullptr;   // the controller's joystick, or a joystick on its own
SDL_JoystickID g_joystickId = -1;
bool g_startedControllerSupport = false;

JoystickState g_deviceState;
JoystickState g_scriptedState;
bool g_scriptedPresent = false;
bool g_joystickChanged = false;

constexpr JoystickState kCentred{};

bool SameState(const JoystickState& a, const JoystickState& b) {
    return a.x == b.x && a.y == b.y && a.buttons == b.buttons;
}

// Controller buttons are numbered as a classic game pad numbers them, so the game's default
// assignment (attack 3, charge 5, guard 0, jump 2, menu 1) lands on the face buttons and the right
// shoulder: 0 A, 1 B, 2 X, 3 Y, 4 left shoulder, 5 right shoulder, 6 Back, 7 Start, 8 and 9 the
// stick presses, 10 Guide, then the rarer buttons and the d-pad; the two triggers follow as
// buttons 21 and 22, pressed past half way.
constexpr SDL_GameControllerButton kPadButtonOrder[] = {
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,      SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_GUIDE,      SDL_CONTROLLER_BUTTON_MISC1,
    SDL_CONTROLLER_BUTTON_PADDLE1,    SDL_CONTROLLER_BUTTON_PADDLE2,    SDL_CONTROLLER_BUTTON_PADDLE3,
    SDL_CONTROLLER_BUTTON_PADDLE4,    SDL_CONTROLLER_BUTTON_TOUCHPAD,   SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,  SDL_CONTROLLER_BUTTON_DPAD_LEFT,  SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
static_assert(std::size(kPadButtonOrder) == SDL_CONTROLLER_BUTTON_MAX);
constexpr int kLeftTriggerButton = SDL_CONTROLLER_BUTTON_MAX;
constexpr int kRightTriggerButton = SDL_CONTROLLER_BUTTON_MAX + 1;
static_assert(kRightTriggerButton < 32);

// The d-pad (or the first hat) steers like the stick pushed all the way.
void ApplyDirectionPad(JoystickState& s, bool left, bool right, bool up, bool down) {
    if (left) {
        s.x = 0;
    } else if (right) {
        s.x = 10000;
    }
    if (up) {
        s.y = 0;
    } else if (down) {
        s.y = 10000;
    }
}

JoystickState ReadDevice() {
    JoystickState s;
    if (g_controller != nullptr) {
        s.x = MapJoystickAxis(SDL_GameControllerGetAxis(g_controller, SDL_CONTROLLER_AXIS_LEFTX));
        s.y = MapJoystickAxis(SDL_GameControllerGetAxis(g_controller, SDL_CONTROLLER_AXIS_LEFTY));
        for (size_t b = 0; b < std::size(kPadButtonOrder); ++b) {
            s.buttons[b] = SDL_GameControllerGetButton(g_controller, kPadButtonOrder[b]);
        }
        s.buttons[kLeftTriggerButton] =
            SDL_GameControllerGetAxis(g_controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 16384 ? 1 : 0;
        s.buttons[kRightTriggerButton] =
            SDL_GameControllerGetAxis(g_controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 16384 ? 1 : 0;
        ApplyDirectionPad(s, SDL_GameControllerGetButton(g_controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT) != 0,
                          SDL_GameControllerGetButton(g_controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) != 0,
                          SDL_GameControllerGetButton(g_controller, SDL_CONTROLLER_BUTTON_DPAD_UP) != 0,
                          SDL_GameControllerGetButton(g_controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN) != 0);
    } else if (g_joystick != nullptr) {
        if (SDL_JoystickNumAxes(g_joystick) >= 2) {
            s.x = MapJoystickAxis(SDL_JoystickGetAxis(g_joystick, 0));
            s.y = MapJoystickAxis(SDL_JoystickGetAxis(g_joystick, 1));
        }
        const int buttons = SDL_JoystickNumButtons(g_joystick);
        for (int b = 0; b < buttons && b < 32; ++b) {
            s.buttons[b] = SDL_JoystickGetButton(g_joystick, b);
        }
        if (SDL_JoystickNumHats(g_joystick) > 0) {
            const Uint8 hat = SDL_JoystickGetHat(g_joystick, 0);
            ApplyDirectionPad(s, (hat & SDL_HAT_LEFT) != 0, (hat & SDL_HAT_RIGHT) != 0,
                              (hat & SDL_HAT_UP) != 0, (hat & SDL_HAT_DOWN) != 0);
        }
    }
    return s;
}

void RefreshDeviceState() {
    const JoystickState s = ReadDevice();
    if (!SameState(s, g_deviceState)) {
        g_deviceState = s;
        if (!g_scriptedPresent) {
            g_joystickChanged = true;
        }
    }
}

void CloseDevice() {
    if (g_controller != nullptr) {
        SDL_GameControllerClose(g_controller);
    } else if (g_joystick != nullptr) {
        SDL_JoystickClose(g_joystick);
    }
    g_controller = nullptr;
    g_joystick = nullptr;
    g_joystickId = -1;
    if (!SameState(g_deviceState, kCentred) && !g_scriptedPresent) {
        g_joystickChanged = true;
    }
    g_deviceState = kCentred;
}

}  // namespace

// ---- keyboard ------------------------------------------------------------------------------

int internal::VirtualKeyOfScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return 'A' + (scancode - SDL_SCANCODE_A);
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return '1' + (scancode - SDL_SCANCODE_1);
    }
    if (scancode == SDL_SCANCODE_0) {
        return '0';
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return 112 + (scancode - SDL_SCANCODE_F1);
    }
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) {
        return 124 + (scancode - SDL_SCANCODE_F13);
    }
    return LookUp(kKeyRows, std::size(kKeyRows), scancode);
}

void internal::OnKeyEvent(const SDL_KeyboardEvent& event) {
    const SDL_Scancode sc = event.keysym.scancode;
    if (sc < 0 || sc >= SDL_NUM_SCANCODES) {
        return;
    }
    auto& held = g_heldCodes[sc];
    const bool wasDown = held[0] != 0 || held[1] != 0;
    if (event.type == SDL_KEYDOWN) {
        if (wasDown) {
            return;   // key repeat
        }
        int vk = VirtualKeyOfScancode(sc);
        if ((event.keysym.mod & KMOD_NUM) == 0) {
            const int moved = LookUp(kKeypadWithoutNumLock, std::size(kKeypadWithoutNumLock), sc);
            if (moved != 0) {
                vk = moved;
            }
        }
        held[0] = static_cast<uint8_t>(vk);
        held[1] = static_cast<uint8_t>(LookUp(kSideCodes, std::size(kSideCodes), sc));
        for (uint8_t code : held) {
            if (code != 0) {
                ++g_heldCount[code];
            }
        }
    } else if (event.type == SDL_KEYUP) {
        for (uint8_t code : held) {
            if (code != 0 && g_heldCount[code] > 0) {
                --g_heldCount[code];
            }
        }
        held = {0, 0};
    }
}

bool IsVirtualKeyDown(int vk) {
    if (vk < 0 || vk > 255) {
        return false;
    }
    return g_scriptedKeys[vk] || g_heldCount[vk] > 0;
}

void SetScriptedKeys(std::initializer_list<int> vks) {
    g_scriptedKeys.fill(false);
    for (int vk : vks) {
        SetScriptedKey(vk, true);
    }
}

void SetScriptedKey(int vk, bool down) {
    if (vk >= 0 && vk <= 255) {
        g_scriptedKeys[vk] = down;
    }
}

void ReleaseAllScriptedKeys() { g_scriptedKeys.fill(false); }

// ---- joystick ------------------------------------------------------------------------------

int32_t MapJoystickAxis(int raw) {
    // Deviation from the centre in ten-thousandths of the half range, kept exact by scaling both
    // sides by the half range: below the dead zone (10 %) the axis reads centred, from the
    // saturation (95 %) on it reads fully over, linear in between.
    raw = raw < -32768 ? -32768 : (raw > 32767 ? 32767 : raw);
    const int64_t half = raw < 0 ? 32768 : 32767;
    const int64_t deviation = std::llabs(static_cast<long long>(raw)) * 10000;   // x half
    constexpr int64_t kDeadZone = 1000, kSaturation = 9500;
    if (deviation <= kDeadZone * half) {
        return 5000;
    }
    if (deviation >= kSaturation * half) {
        return raw < 0 ? 0 : 10000;
    }
    const int64_t span = (kSaturation - kDeadZone) * half;
    const int64_t offset = ((deviation - kDeadZone * half) * 5000 * 2 + span) / (2 * span);   // rounded
    return static_cast<int32_t>(raw < 0 ? 5000 - offset : 5000 + offset);
}

bool OpenJoystick() {
    if (g_joystick != nullptr) {
        return true;
    }
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            return g_scriptedPresent;
        }
        g_startedControllerSupport = true;
    }
    // Headless runs read no real device, so a run does not depend on what is plugged in; SDL's
    // virtual joysticks stand in for one in tests.
    const bool headless = IsHeadless();
    const int count = SDL_NumJoysticks();
    int fallback = -1;
    for (int i = 0; i < count && g_joystick == nullptr; ++i) {
        if (headless && !SDL_JoystickIsVirtual(i)) {
            continue;
        }
        if (SDL_IsGameController(i)) {
            g_controller = SDL_GameControllerOpen(i);
            if (g_controller != nullptr) {
                g_joystick = SDL_GameControllerGetJoystick(g_controller);
            }
        } else if (fallback < 0) {
            fallback = i;
        }
    }
    if (g_joystick == nullptr && fallback >= 0) {
        g_joystick = SDL_JoystickOpen(fallback);
    }
    if (g_joystick == nullptr) {
        g_controller = nullptr;
        return g_scriptedPresent;
    }
    g_joystickId = SDL_JoystickInstanceID(g_joystick);
    // The initial state counts as a change so the game reads it once.
    g_deviceState = ReadDevice();
    if (!g_scriptedPresent) {
        g_joystickChanged = true;
    }
    return true;
}

void CloseJoystick() {
    CloseDevice();
    if (g_startedControllerSupport) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        g_startedControllerSupport = false;
    }
    g_scriptedPresent = false;
    g_scriptedState = kCentred;
    g_joystickChanged = false;
}

bool HasJoystick() { return g_scriptedPresent || g_joystick != nullptr; }

JoystickState ReadJoystick() {
    if (g_scriptedPresent) {
        return g_scriptedState;
    }
    return g_joystick != nullptr ? g_deviceState : kCentred;
}

bool JoystickChanged() {
    const bool changed = g_joystickChanged;
    g_joystickChanged = false;
    return changed;
}

void internal::OnControllerEvent(const SDL_Event& event) {
    if (g_joystick == nullptr) {
        return;
    }
    switch (event.type) {
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const SDL_JoystickID which =
            event.type == SDL_CONTROLLERAXISMOTION ? event.caxis.which : event.cbutton.which;
        if (g_controller != nullptr && which == g_joystickId) {
            RefreshDeviceState();
        }
        break;
    }
    case SDL_JOYAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYHATMOTION: {
        // A controller reports through its controller events; these are for a plain joystick.
        const SDL_JoystickID which = event.type == SDL_JOYAXISMOTION   ? event.jaxis.which
                                     : event.type == SDL_JOYHATMOTION ? event.jhat.which
                                                                      : event.jbutton.which;
        if (g_controller == nullptr && which == g_joystickId) {
            RefreshDeviceState();
        }
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_JOYDEVICEREMOVED: {
        const SDL_JoystickID which =
            event.type == SDL_CONTROLLERDEVICEREMOVED ? event.cdevice.which : event.jdevice.which;
        if (which == g_joystickId) {
            // Unplugged: nothing stays held, and the game carries on with the keyboard.
            CloseDevice();
        }
        break;
    }
    default:
        break;
    }
}

void SetScriptedJoystick(const JoystickState& state) {
    if (!g_scriptedPresent || !SameState(state, g_scriptedState)) {
        g_joystickChanged = true;
    }
    g_scriptedState = state;
    g_scriptedPresent = true;
}

void RemoveScriptedJoystick() {
    if (!g_scriptedPresent) {
        return;
    }
    g_scriptedPresent = false;
    g_scriptedState = kCentred;
    g_joystickChanged = true;
}

}  // namespace plat
