// media/device.h: the one drawing device and the text font: made at start-up, reset when the
// screen mode changes or the device was lost, released at shut-down.
#pragma once
#include <cstdint>

namespace game {

// What the device is made and reset with. The back buffer is always 640 x 480; windowed at
// creation, then as the screen mode says.
struct PresentParameters {
    int backBufferWidth = 640;
    int backBufferHeight = 480;
    bool windowed = true;
    // No refresh rate or presentation interval: full screen keeps the desktop's mode and the game
    // paces its own frames, so nothing would read them.
};

// The device exists (made by InitDirect3D, released by ReleaseDirectX).
extern bool Device;
// The text font is open (made by CreateTextFont, released with the default-pool objects).
extern bool TextFont;
extern PresentParameters PresentParams;

// The largest text font file read: a larger one is refused unread and left out (the game runs
// without text), named as any font that cannot be read. The font is held whole while it is open.
// The kit's font, which holds every character the game writes and thousands more, is 8.0 MB.
inline constexpr uint64_t kLargestFontFile = uint64_t{64} << 20;

// The error number CreateD3DDevice gives when no device can be made.
inline constexpr int32_t kDeviceNotAvailable = -2005530518;

// Makes the device (the main window, 640 x 480, windowed). When no device can be made it shows
// "Couldn't initialize DirectX" and returns false: the start-up then ends the program without
// running a frame.
bool InitDirect3D();
// The creation steps: 0 on success, else an error number.
int32_t CreateD3DDevice();
// Opens the text font (fonts\textfont.ttf beside the program), replacing the previous one: the
// file is read once, within kLargestFontFile, and the font made from the bytes read. A font that
// cannot be read or makes no font is named once and leaves TextFont false: texts drawn with it
// then show nothing.
void CreateTextFont();
// Resets the device for the current screen mode and rebuilds what the reset lost: the default
// pool objects and, when an area is loaded outside the title and the configuration screen, the
// screen's layer pictures. A failing step ends it quietly; the frame loop tries again.
void ResetDevice();
// Releases every object of the media layer: render targets, font, layer pictures, texture slots
// 1..200 and sound buffers 1..200, then the device. A second call finds nothing to release.
void ReleaseDirectX();

void ResetDeviceState();

}  // namespace game
