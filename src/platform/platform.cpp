// platform/platform.cpp: starting SDL for the chosen backend and releasing everything at the end.
#include "platform/platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cstdio>

#include "platform/display.h"
#include "platform/graphics_internal.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/text.h"

namespace plat {

namespace {
Backend g_backend = Backend::Sdl;
bool g_started = false;
}  // namespace

bool InitPlatform(Backend backend) {
    if (g_started) {
        return g_backend == backend;
    }
    g_backend = backend;
    if (backend == Backend::Headless) {
        // Frames are still drawn (into a hidden window by the software renderer) so tests can read
        // pixels back; nothing reaches a screen or a sound card.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    }
    // The game paces itself and scales with nearest filtering.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return false;
    }
    // A machine without controller support still runs the game from the keyboard.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "No game controller support: %s\n", SDL_GetError());
    }
    // PNG for the screenshots SDL_image writes; the pictures the game reads are decoded by its
    // own decoders (JPEG on libjpeg), but TGA, whose reader SDL_image holds itself.
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "The font engine could not start: %s\n", TTF_GetError());
    }
    g_started = true;
    return true;
}

void ShutdownPlatform() {
    if (!g_started) {
        return;
    }
    CloseTextFont();
    DestroyDisplay();
    SetBackBufferDrawing(true);
    gfx::ReleaseAllTextures();
    CloseJoystick();
    MusicEnd();
    ShutdownAudio();
    ReleaseSingleInstanceLock();
    if (TTF_WasInit() != 0) {
        TTF_Quit();
    }
    IMG_Quit();
    SDL_Quit();
    g_started = false;
}

Backend CurrentBackend() { return g_backend; }

bool IsHeadless() { return g_backend == Backend::Headless; }

}  // namespace plat
