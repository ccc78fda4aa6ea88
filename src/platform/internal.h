// platform/internal.h: what the platform's own modules share. Never included by game code.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::internal {

// The window and renderer (null when there is no display).
SDL_Window* Window();
SDL_Renderer* Renderer();

// How frames drawn in memory reach the window. Auto: through the window's own surface when the
// renderer is SDL's software one, else through the renderer. Renderer: always through the renderer
// (benchmarks compare the two). Takes effect when the display is next created.
enum class PresentWay { Auto, Renderer, WindowSurface };
void SetPresentWay(PresentWay way);
PresentWay CurrentPresentWay();   // the display's way (WindowSurface or Renderer), or the one asked for

// SDL's render events, forwarded by the message pump to the display module.
void OnRenderTargetsReset();   // render targets lost their contents
void OnRenderDeviceReset();    // every texture was lost: make them again from kept pixels

// The message pump forwards keyboard and controller events here.
void OnKeyEvent(const SDL_KeyboardEvent& event);
void OnControllerEvent(const SDL_Event& event);

// Maps an SDL key to a Windows virtual-key code (0 when it has none).
int VirtualKeyOfScancode(SDL_Scancode scancode);

// A game file read whole with ReadGameFile's checks and words (LastFileFault), but not recorded as
// a file call of the game: for the platform's own reads on behalf of another call (a music track
// opened), which the recorder logs under that call.
std::optional<std::vector<uint8_t>> ReadGameFileUnrecorded(std::string_view gamePath, uint64_t maxBytes);

// Lock taken around the mixer state by the game thread (the audio callback runs on SDL's thread).
void LockAudio();
void UnlockAudio();

}  // namespace plat::internal
