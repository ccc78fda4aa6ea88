// platform/platform.h: bringing the platform up and down, and the two ways of running it.
// The platform layer is the only code that talks to SDL; the game calls these narrow headers.
#pragma once

namespace plat {

enum class Backend {
    Sdl,       // a real window, real sound, a real joystick and the real clock
    Headless,  // SDL's dummy video and audio drivers, a virtual clock and scripted input
};

// Starts SDL's subsystems for the chosen backend. Returns false when SDL itself cannot start.
bool InitPlatform(Backend backend);
// Releases everything the platform layer still holds (window, textures, sounds, music, joystick).
// Safe to call twice.
void ShutdownPlatform();

Backend CurrentBackend();
bool IsHeadless();

}  // namespace plat
