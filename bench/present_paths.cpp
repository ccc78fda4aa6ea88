// The cost of showing a finished frame drawn in memory, in a real window and in full screen, on
// the desktop of $DISPLAY (a virtual X server of the size to measure, with a window manager), for
// each way the frame can reach the screen:
//
//   renderer, GL framebuffer   SDL's software renderer stretches the frame over the window's
//                              surface, which SDL sends through an OpenGL texture (SDL's default
//                              on X11; without a graphics card that OpenGL is drawn by the
//                              processor): how frames were shown before this benchmark
//   renderer, X11 framebuffer  the same renderer, the surface sent to X as it is
//   surface, scale loop        the game's way without a graphics card: a whole-number scale in
//                              memory into the window's surface, only the picture's area sent
//                              (the black bars drawn and sent once per mode change)
//   surface, pixman            the same with pixman doing the scale
//   opengl renderer            SDL's OpenGL renderer (an accelerated renderer where a graphics
//                              card exists; here whatever OpenGL the X server offers)
//
// Each way runs in a process of its own (SDL picks how a window's surface is sent once per
// start). The busy field frame (test screen, cast, fifteen emitters, the heads-up display) is
// drawn through the real frame routine; "present" times Present alone on that frame, "frame"
// the whole frame routine. Figures are the best of several timed runs, milliseconds per frame.
//
//   bench_present_paths [runs]
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifdef HAVE_PIXMAN
#include <pixman.h>
#endif

#include "base/random.h"
#include "bench_effects.h"
#include "busy_field_frame.h"
#include "media/device.h"
#include "media/particles.h"
#include "media/textures.h"
#include "platform/display.h"
#include "platform/graphics_internal.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/field_frame.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/test_field_screen.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetMs = 15.0;

struct Way {
    const char* key;
    const char* name;
    const char* renderDriver;       // SDL_RENDER_DRIVER, or null
    const char* framebufferAccel;   // SDL_FRAMEBUFFER_ACCELERATION
    plat::internal::PresentWay way;
    bool pixman;
};
const Way kWays[] = {
    {"glfb", "renderer, GL framebuffer", nullptr, "1", plat::internal::PresentWay::Renderer, false},
    {"x11fb", "renderer, X11 framebuffer", nullptr, "0", plat::internal::PresentWay::Renderer, false},
    {"loop", "surface, scale loop", nullptr, "0", plat::internal::PresentWay::Auto, false},
#ifdef HAVE_PIXMAN
    {"pixman", "surface, pixman", nullptr, "0", plat::internal::PresentWay::Auto, true},
#endif
    {"opengl", "opengl renderer", "opengl", "0", plat::internal::PresentWay::Renderer, false},
};

// ---- the busy field frame ----

// ---- pixman into the window's surface ----

#ifdef HAVE_PIXMAN
SDL_Surface* g_pixmanSurface = nullptr;
int g_pixmanWidth = 0, g_pixmanHeight = 0;

bool PixmanPresent() {
    SDL_Window* window = plat::internal::Window();
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return false;
    const bool whole = surface != g_pixmanSurface || surface->w != g_pixmanWidth || surface->h != g_pixmanHeight;
    const double fit = std::min(surface->w / 640.0, surface->h / 480.0);
    const int scale = std::max(1, static_cast<int>(fit));
    SDL_Rect area{(surface->w - 640 * scale) / 2, (surface->h - 480 * scale) / 2, 640 * scale, 480 * scale};
    if (whole) SDL_FillRect(surface, nullptr, 0);
    const plat::raster::Pixels frame = plat::gfx::BackBufferPixels();
    pixman_image_t* source = pixman_image_create_bits(PIXMAN_x8r8g8b8, 640, 480, frame.data, 640 * 4);
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_x8r8g8b8, surface->w, surface->h,
                                                      static_cast<uint32_t*>(surface->pixels), surface->pitch);
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(1.0 / scale), pixman_double_to_fixed(1.0 / scale));
    pixman_image_set_transform(source, &transform);
    pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, target, 0, 0, 0, 0, area.x, area.y, area.w, area.h);
    pixman_image_unref(source);
    pixman_image_unref(target);
    const int rc = whole ? SDL_UpdateWindowSurface(window) : SDL_UpdateWindowSurfaceRects(window, &area, 1);
    g_pixmanSurface = surface;
    g_pixmanWidth = surface->w;
    g_pixmanHeight = surface->h;
    return rc == 0;
}
#endif

// ---- one way, measured in this process ----

struct Figures {
    double present = 0, frame = 0;
    int width = 0, height = 0;
};

Figures Measure(const Way& way, int runs) {
    Figures f;
    SDL_GetWindowSize(plat::internal::Window(), &f.width, &f.height);
    constexpr int kFrames = 200;
    auto present = [&] {
#ifdef HAVE_PIXMAN
        if (way.pixman) return PixmanPresent();
#endif
        return plat::Present();
    };
    for (int i = 0; i < 30; ++i) game::FlowDX();
    present();   // the bars, once
    f.present = 1e300;
    f.frame = 1e300;
    for (int r = 0; r < runs; ++r) {
        game::FlowDX();
        auto start = Clock::now();
        for (int i = 0; i < kFrames; ++i) present();
        f.present = std::min(f.present, std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames);
        if (way.pixman) {
            f.frame = 0;   // the frame routine presents the game's own way
            continue;
        }
        start = Clock::now();
        for (int i = 0; i < kFrames; ++i) game::FlowDX();
        f.frame = std::min(f.frame, std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames);
    }
    return f;
}

// Waits for the window manager to give the window the size asked for.
bool WaitForSize(int width, int height) {
    for (int i = 0; i < 300; ++i) {
        plat::PumpMessages();
        int w = 0, h = 0;
        SDL_GetWindowSize(plat::internal::Window(), &w, &h);
        if (w == width && h == height) {
            for (int k = 0; k < 10; ++k) {   // let the window manager settle
                SDL_Delay(10);
                plat::PumpMessages();
            }
            return true;
        }
        SDL_Delay(10);
    }
    return false;
}

int RunWay(const Way& way, int runs) {
    if (!busyfield::MakeBusyFieldFolder("presentpaths")) return 1;
    plat::SetProgramFolder(benchfx::g_folder);
    plat::internal::SetPresentWay(way.way);
    int code = 1;
    if (plat::InitPlatform(plat::Backend::Sdl) && plat::CreateDisplay()) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(plat::internal::Renderer(), &info);
        const bool surface = plat::internal::CurrentPresentWay() == plat::internal::PresentWay::WindowSurface;
        SDL_DisplayMode desktop{};
        SDL_GetDesktopDisplayMode(0, &desktop);
        if (!busyfield::SetUpField()) {
            std::fprintf(stderr, "the kit's pictures or effects are missing (build the content_kit target first)\n");
        } else if (WaitForSize(plat::kBackBufferWidth, plat::kBackBufferHeight)) {
            const Figures window = Measure(way, runs);
            if (plat::ResetDisplay(false) && WaitForSize(desktop.w, desktop.h)) {
                const Figures full = Measure(way, runs);
                std::printf("%s %s %d %.4f %.4f %d %d %.4f %.4f\n", info.name, surface ? "surface" : "renderer",
                            desktop.w, window.present, window.frame, full.width, full.height, full.present,
                            full.frame);
                code = 0;
            } else {
                std::fprintf(stderr, "full screen did not take the desktop\n");
            }
        } else {
            std::fprintf(stderr, "the window did not open at 640x480\n");
        }
    }
    game::ResetTextureState();
    plat::ShutdownPlatform();
    std::error_code ec;
    fs::remove_all(benchfx::g_folder, ec);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--way") == 0) {
        const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
        for (const Way& way : kWays) {
            if (std::strcmp(way.key, argv[2]) == 0) {
                if (way.renderDriver != nullptr) setenv("SDL_RENDER_DRIVER", way.renderDriver, 1);
                setenv("SDL_FRAMEBUFFER_ACCELERATION", way.framebufferAccel, 1);
                return RunWay(way, runs);
            }
        }
        return 2;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const char* display = std::getenv("DISPLAY");
    std::printf("real window on %s, busy field frame, best of %d runs, ms per frame\n", display ? display : "?", runs);
    std::printf("%-27s %-22s %9s %9s %9s %9s %7s %11s\n", "way", "renderer / shown by", "win pres", "win frame",
                "full pres", "full frame", "ratio", "frame/15ms");
    for (const Way& way : kWays) {
        char exe[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) return 1;
        const std::string command = std::string(exe) + " --way " + way.key + " " + std::to_string(runs);
        std::FILE* child = popen(command.c_str(), "r");
        if (child == nullptr) return 1;
        char line[512] = {};
        const bool got = std::fgets(line, sizeof line, child) != nullptr;
        pclose(child);
        char renderer[64] = {}, shownBy[16] = {};
        int desktopWidth = 0, width = 0, height = 0;
        double winPresent = 0, winFrame = 0, fullPresent = 0, fullFrame = 0;
        if (!got || std::sscanf(line, "%63s %15s %d %lf %lf %d %d %lf %lf", renderer, shownBy, &desktopWidth,
                                &winPresent, &winFrame, &width, &height, &fullPresent, &fullFrame) != 9) {
            std::printf("%-27s (could not run)\n", way.name);
            continue;
        }
        const std::string by = std::string(renderer) + " / " + shownBy;
        auto cell = [](double v) {
            static char text[4][16];
            static int next = 0;
            char* t = text[next++ % 4];
            if (v > 0) {
                std::snprintf(t, 16, "%.3f", v);
            } else {
                std::snprintf(t, 16, "-");
            }
            return t;
        };
        std::printf("%-27s %-22s %9s %9s %9s %9s %6.2fx %10s\n", way.name, by.c_str(), cell(winPresent), cell(winFrame),
                    cell(fullPresent), cell(fullFrame), winPresent > 0 ? fullPresent / winPresent : 0.0,
                    fullFrame > 0 ? (std::to_string(static_cast<int>(100.0 * fullFrame / kFrameBudgetMs + 0.5)) + "%").c_str()
                                  : "-");
        std::printf("%-27s full screen %dx%d\n", "", width, height);
    }
    return 0;
}
