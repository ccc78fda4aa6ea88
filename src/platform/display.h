// platform/display.h: the one drawing surface (a 640x480 back buffer shown in a window or full
// screen), device loss and reset, frames, presentation and reading pixels back for tests.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr int kBackBufferWidth = 640;
inline constexpr int kBackBufferHeight = 480;

// Creates the window (always windowed 640x480 first) and its renderer. False when no renderer
// could be made.
bool CreateDisplay();
void DestroyDisplay();
bool HasDisplay();

// The video driver SDL runs on ("x11", "wayland", "offscreen", "dummy", ...); empty while SDL's
// video is not started.
std::string VideoDriverName();
// True when a window of the game would be shown on no screen: no driver was asked for by name
// (`askedDriver`, SDL_VIDEODRIVER's value, is null or empty) and the one SDL then picked draws
// off screen (offscreen or dummy), as it does when no display can be reached. A driver asked for
// by name is taken as meant: the tests and benchmarks ask for dummy.
bool NoDisplayReached(const char* askedDriver, std::string_view pickedDriver);

// How frames are drawn. Memory: this layer draws every sprite, text line and fill into the
// 640x480 back buffer held in memory and shows each frame with one texture upload; the pixels
// are the same with every renderer and SDL version. Renderer: SDL's renderer draws each sprite
// (kept so benchmarks can compare the two). Takes effect when the display is next created.
enum class DrawingPath { Memory, Renderer };
void SetDrawingPath(DrawingPath path);
DrawingPath GetDrawingPath();   // the display's path, or the one the next display gets

// Long headless runs (the whole-game test) draw only some frames: while back-buffer drawing is
// off, clearing the back buffer, sprites and text aimed at it, and presenting do nothing (the
// recorder still sees every draw); drawing into render targets goes on, so the panels composed
// there stay whole for the frames that are drawn. On by default and again after ShutdownPlatform.
void SetBackBufferDrawing(bool on);
bool BackBufferDrawing();

// What a test of the device says before a frame is drawn.
enum class DeviceStatus {
    Ok,         // draw normally
    Lost,       // lost and cannot be reset yet: skip the frame
    NotReset,   // lost and can be reset now
};
DeviceStatus TestDevice();

// Switches between window and full screen (full screen: desktop size). Presenting puts the
// 640x480 picture in the middle of the window's output at 4:3 with black bars, at a whole-number
// scale where it fits at least twice, nearest filtering. Every render target loses its
// contents; textures made from pictures survive. False when the switch failed; the device then
// reads as lost until a later reset succeeds.
bool ResetDisplay(bool windowed);

// Tests: make the device read as lost (canReset: whether it can be reset yet).
void SimulateDeviceLoss(bool canReset);

void BeginFrame();                 // start of a frame's drawing (the render target is the back buffer)
void ClearBackBuffer(uint32_t argb);
void EndFrame();
bool Present();                    // shows the back buffer

void ShowMouseCursor(bool show);
void SetWindowCaption(std::string_view utf8);

// Pixels of the back buffer as it is now, ARGB, row by row (tests and golden images).
std::vector<uint32_t> ReadBackBufferPixels();
// Writes the back buffer as a PNG file at a real file-system path (tests).
bool SaveBackBufferPng(const std::string& path);

}  // namespace plat
