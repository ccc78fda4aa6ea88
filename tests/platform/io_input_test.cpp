// Keyboard by virtual-key codes (from pumped key events and from scripts) and the joystick: axis
// mapping, scripted state, and a virtual SDL controller read through the message pump.
#include <SDL.h>

#include "io_helpers.h"
#include "platform/input.h"
#include "platform/internal.h"

namespace {

using plat::IsVirtualKeyDown;

// Platform input state outlives a single statement in a test, so the key tests share this fixture:
// it starts the headless platform through its base and lets go of scripted keys at the end.
class Input : public iotest::HeadlessFolder {
protected:
    // Scripted keys are released before the base class shuts the platform down, so a key left held
    // by one test cannot read as down in the next. The base call must stay, because it also
    // restores the program folder.
    void TearDown() override {
        plat::ReleaseAllScriptedKeys();
        HeadlessFolder::TearDown();
    }
    // Only queues the event; the key state changes at the next PumpMessages. Num Lock counts as on
    // unless the caller says otherwise, which matters for keypad keys. A failed assertion here
    // leaves just this helper, and the calling test goes on.
    static void PushKey(SDL_Scancode scancode, bool down, Uint16 mod = KMOD_NUM) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = scancode;
        e.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
};

TEST(VirtualKeys, ScancodesMapToWindowsCodes) {
    // Several scancodes may share one code: both Enter keys give 13 and both Shift keys 16. A key
    // with no code of its own here, such as Mute, gives 0.
    struct Case { SDL_Scancode scancode; int vk; } cases[] = {
        {SDL_SCANCODE_A, 65},       {SDL_SCANCODE_Z, 90},       {SDL_SCANCODE_X, 88},
        {SDL_SCANCODE_0, 48},       {SDL_SCANCODE_1, 49},       {SDL_SCANCODE_9, 57},
        {SDL_SCANCODE_RETURN, 13},  {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_LSHIFT, 16},
        {SDL_SCANCODE_RSHIFT, 16},  {SDL_SCANCODE_LCTRL, 17},   {SDL_SCANCODE_RALT, 18},
        {SDL_SCANCODE_ESCAPE, 27},  {SDL_SCANCODE_SPACE, 32},   {SDL_SCANCODE_LEFT, 37},
        {SDL_SCANCODE_UP, 38},      {SDL_SCANCODE_RIGHT, 39},   {SDL_SCANCODE_DOWN, 40},
        {SDL_SCANCODE_F1, 112},     {SDL_SCANCODE_F12, 123},    {SDL_SCANCODE_TAB, 9},
        {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_KP_0, 96},   {SDL_SCANCODE_DELETE, 46},
        {SDL_SCANCODE_UNKNOWN, 0},  {SDL_SCANCODE_MUTE, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::internal::VirtualKeyOfScancode(c.scancode), c.vk) << SDL_GetScancodeName(c.scancode);
    }
}

TEST_F(Input, PumpedKeysHoldTheirCodeUntilTheLastKeyForItIsReleased) {
    PushKey(SDL_SCANCODE_LSHIFT, true);
    PushKey(SDL_SCANCODE_RSHIFT, true);
    PushKey(SDL_SCANCODE_Z, true);
    // The queued presses take effect here; with nothing but key events waiting, the result is
    // false.
    EXPECT_FALSE(plat::PumpMessages());
    // Each Shift key holds two codes at once, the common 16 and its own side's 160 or 161.
    EXPECT_TRUE(IsVirtualKeyDown(16) && IsVirtualKeyDown(160) && IsVirtualKeyDown(161));
    EXPECT_TRUE(IsVirtualKeyDown('Z'));
    EXPECT_FALSE(IsVirtualKeyDown('X'));

    PushKey(SDL_SCANCODE_LSHIFT, false);
    PushKey(SDL_SCANCODE_Z, true);   // a key repeat changes nothing
    // One release must undo both presses of Z. Counting presses instead of held keys would leave Z
    // down after the repeat.
    PushKey(SDL_SCANCODE_Z, false);
    plat::PumpMessages();
    EXPECT_TRUE(IsVirtualKeyDown(16));   // the right Shift is still held
    EXPECT_FALSE(IsVirtualKeyDown(160));
    EXPECT_FALSE(IsVirtualKeyDown('Z'));
    PushKey(SDL_SCANCODE_RSHIFT, false);
    plat::PumpMessages();
    EXPECT_FALSE(IsVirtualKeyDown(16));

    // Without Num Lock the keypad moves the cursor; the key lets go of what it pressed.
    PushKey(SDL_SCANCODE_KP_8, true, KMOD_NONE);
    plat::PumpMessages();
    EXPECT_TRUE(IsVirtualKeyDown(plat::kVkUp));
    // Num Lock is on again by the time of the release, when keypad 8 would mean 104 (96 + 8). The
    // release must therefore go by the code remembered from the press, or Up would stay held.
    PushKey(SDL_SCANCODE_KP_8, false, KMOD_NUM);
    plat::PumpMessages();
    EXPECT_FALSE(IsVirtualKeyDown(plat::kVkUp));
    EXPECT_FALSE(IsVirtualKeyDown(104));
}

TEST_F(Input, ScriptedKeysAreExactlyTheKeysGiven) {
    plat::SetScriptedKeys({plat::kVkEnter, 'Z', plat::kVkLeft});
    EXPECT_TRUE(IsVirtualKeyDown(13) && IsVirtualKeyDown(90) && IsVirtualKeyDown(37));
    EXPECT_FALSE(IsVirtualKeyDown(32));
    // The new list replaces the old one as a whole, whereas SetScriptedKey below changes one key
    // and leaves the others alone.
    plat::SetScriptedKeys({plat::kVkSpace});
    EXPECT_TRUE(IsVirtualKeyDown(32));
    EXPECT_FALSE(IsVirtualKeyDown(13) || IsVirtualKeyDown(90) || IsVirtualKeyDown(37));
    plat::SetScriptedKey(plat::kVkEscape, true);
    plat::SetScriptedKey(plat::kVkSpace, false);
    EXPECT_TRUE(IsVirtualKeyDown(27));
    EXPECT_FALSE(IsVirtualKeyDown(32));
    plat::SetScriptedKey(300, true);   // not a key: ignored
    // Valid codes run from 0 to 255, so these values lie just outside both ends and far beyond;
    // 300 was even set a moment ago.
    for (int vk : {-1, 256, 300, 100000}) {
        EXPECT_FALSE(IsVirtualKeyDown(vk)) << vk;
    }
    plat::ReleaseAllScriptedKeys();
    for (int vk = 0; vk < 256; ++vk) {
        EXPECT_FALSE(IsVirtualKeyDown(vk)) << vk;
    }
}

TEST(JoystickAxis, DeadZoneSaturationAndExtremes) {
    // The values fit a centre of 5000, a dead zone up to 3276 and full deflection from 31129,
    // linear and rounded between. For 16384: (16384 - 3276) * 5000 / (31129 - 3276) = 2353, giving
    // 7353, or 2647 on the negative side. 31128 comes to 9999.8 and rounds to 10000. Input beyond
    // 16 bits stays clamped to 0 or 10000.
    struct Case { int raw; int32_t mapped; } cases[] = {
        {0, 5000},       {1, 5000},       {-1, 5000},      {3276, 5000},    {-3276, 5000},
        {3300, 5004},    {-16384, 2647},  {16384, 7353},   {31128, 10000},  {31129, 10000},
        {-31129, 0},     {32767, 10000},  {-32768, 0},     {40000, 10000},  {-40000, 0},
        {24000, 8720},   {-8000, 4152},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::MapJoystickAxis(c.raw), c.mapped) << c.raw;
    }
    // Never backwards across the whole range.
    int32_t previous = 0;
    for (int raw = -32768; raw <= 32767; ++raw) {
        const int32_t mapped = plat::MapJoystickAxis(raw);
        // Stops at the first step backwards instead of reporting thousands of them.
        ASSERT_GE(mapped, previous) << raw;
        previous = mapped;
    }
}

TEST_F(Input, ScriptedJoystickReadsAsPresentAndReportsEachChangeOnce) {
    EXPECT_FALSE(plat::HasJoystick());
    EXPECT_FALSE(plat::OpenJoystick());   // headless, no scripted or virtual device
    // With no device the stick reads as centred. This state is also the base for the scripted one
    // below, which differs in x and button 3 alone.
    plat::JoystickState s = plat::ReadJoystick();
    EXPECT_EQ(s.x, 5000);
    EXPECT_EQ(s.y, 5000);
    EXPECT_EQ(s.buttons, (std::array<uint8_t, 32>{}));
    EXPECT_FALSE(plat::JoystickChanged());

    s.x = 10000;
    s.buttons[3] = 1;
    plat::SetScriptedJoystick(s);
    EXPECT_TRUE(plat::HasJoystick());
    EXPECT_TRUE(plat::OpenJoystick());
    EXPECT_TRUE(plat::JoystickChanged());
    // Asking clears the report, so a second call without new input gives false.
    EXPECT_FALSE(plat::JoystickChanged());
    EXPECT_EQ(plat::ReadJoystick().x, 10000);
    EXPECT_EQ(plat::ReadJoystick().buttons[3], 1);
    plat::SetScriptedJoystick(s);   // the same state again is no change
    EXPECT_FALSE(plat::JoystickChanged());

    plat::RemoveScriptedJoystick();
    // Removal counts as a change because x drops from 10000 to 5000 and button 3 is let go.
    EXPECT_TRUE(plat::JoystickChanged());
    EXPECT_FALSE(plat::HasJoystick());
    EXPECT_EQ(plat::ReadJoystick().x, 5000);
    EXPECT_EQ(plat::ReadJoystick().buttons[3], 0);
}

TEST_F(Input, AVirtualControllerIsReadThroughThePump) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Offering every controller axis and button lets the SDL_CONTROLLER constants below serve
    // directly as the virtual pad's indices.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index));
    SDL_Joystick* device = SDL_JoystickOpen(index);   // the test's own hands on the virtual pad
    ASSERT_NE(device, nullptr);

    ASSERT_TRUE(plat::OpenJoystick());
    EXPECT_TRUE(plat::HasJoystick());
    plat::PumpMessages();
    // Uses up any pending report, so that the next true can come only from the inputs set below.
    plat::JoystickChanged();   // whatever the opening reported

    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTY, 16384);
    SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_Y, 1);
    SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    // Virtual values reach the platform through the pump, not at the moment they are set.
    plat::PumpMessages();
    EXPECT_TRUE(plat::JoystickChanged());
    plat::JoystickState s = plat::ReadJoystick();
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 7353);
    // Classic pad numbering: Y is button 3 (the default attack), the right shoulder button 5
    // (the default charge), A button 0.
    EXPECT_EQ(s.buttons[3], 1);
    EXPECT_EQ(s.buttons[5], 1);
    EXPECT_EQ(s.buttons[0], 0);
    // SDL itself numbers the right shoulder 10; this checks that the raw number does not show up
    // beside the translated 5.
    EXPECT_EQ(s.buttons[10], 0);
    plat::PumpMessages();
    // The buttons are still held, but an unchanged state is not reported again.
    EXPECT_FALSE(plat::JoystickChanged());

    // The d-pad steers like the stick pushed all the way.
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTX, 0);
    // The stick was centred first, so a reading of 10000 can come only from the d-pad.
    SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    plat::PumpMessages();
    EXPECT_TRUE(plat::JoystickChanged());
    EXPECT_EQ(plat::ReadJoystick().x, 10000);

    // Unplugged: the state falls back to centred with nothing pressed.
    SDL_JoystickClose(device);
    SDL_JoystickDetachVirtual(index);
    plat::PumpMessages();
    EXPECT_FALSE(plat::HasJoystick());
    s = plat::ReadJoystick();
    EXPECT_EQ(s.x, 5000);
    EXPECT_EQ(s.buttons[3], 0);

    // A controller plugged in afterwards is not opened: the joystick is chosen once, at start-up.
    plat::JoystickChanged();   // the unplugging itself was a change
    const int again = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(again, 0);
    SDL_Joystick* replugged = SDL_JoystickOpen(again);
    ASSERT_NE(replugged, nullptr);
    // Y is held so that a pad opened by mistake would give itself away as a change and as button
    // 3.
    SDL_JoystickSetVirtualButton(replugged, SDL_CONTROLLER_BUTTON_Y, 1);
    plat::PumpMessages();
    EXPECT_FALSE(plat::HasJoystick());
    EXPECT_FALSE(plat::JoystickChanged());
    EXPECT_EQ(plat::ReadJoystick().buttons[3], 0);
    SDL_JoystickClose(replugged);
    SDL_JoystickDetachVirtual(again);
    plat::CloseJoystick();
}

}  // namespace
