// platform/display.cpp: the window, its renderer and the 640x480 back buffer every frame is drawn
// into; device loss and reset; presenting; reading pixels back.
#include "platform/display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/graphics_internal.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

namespace {

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
// Drawing with SDL's renderer: the render-target texture every frame is drawn into. Drawing in
// memory: the streaming texture the finished frame is uploaded into to be shown.
SDL_Texture* g_backBuffer = nullptr;
std::vector<uint32_t> g_backPixels;   // the back buffer while drawing in memory
DrawingPath g_requestedPath = DrawingPath::Memory;
bool g_inMemory = true;               // the path of the display as it was made
DeviceStatus g_deviceStatus = DeviceStatus::Ok;
bool g_windowed = true;
bool g_backBufferDrawing = true;   // false: frames aimed at the back buffer are not drawn
bool g_cursorShown = true;
std::string g_caption;

// How frames drawn in memory reach the window. With SDL's software renderer (no graphics card, or
// OpenGL drawn by the processor) the frame is scaled here straight into the window's own surface
// and only the picture's area is sent to the screen; the black bars around it are drawn and sent
// once after the window changes (a mode switch, a resize, an uncovered window).
internal::PresentWay g_requestedWay = internal::PresentWay::Auto;
bool g_toSurface = false;            // this display presents through the window's surface
bool g_barsDirty = true;             // the whole surface is drawn and sent at the next present
SDL_Surface* g_lastSurface = nullptr;
int g_lastSurfaceWidth = 0, g_lastSurfaceHeight = 0;

// GAME_FRAME_TRACE=<file> (a real window): each presented frame writes the milliseconds since the
// one before it, one line each.
std::FILE* g_frameTrace = nullptr;
Uint64 g_lastPresentTicks = 0;

bool MakeBackBuffer() {
    if (g_inMemory) {
        g_backPixels.assign(static_cast<size_t>(kBackBufferWidth) * kBackBufferHeight, 0xFF000000u);
        g_backBuffer = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         kBackBufferWidth, kBackBufferHeight);
    } else {
        g_backBuffer = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         kBackBufferWidth, kBackBufferHeight);
    }
    if (g_backBuffer == nullptr) {
        return false;
    }
    // Presenting copies it over the window as it is, pixels kept square and sharp.
    SDL_SetTextureBlendMode(g_backBuffer, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(g_backBuffer, SDL_ScaleModeNearest);
    if (!g_inMemory) {
        SDL_SetRenderTarget(g_renderer, g_backBuffer);
        SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
        SDL_RenderClear(g_renderer);
    }
    return true;
}

void FillBackBuffer(uint32_t argb) {
    if (g_backBuffer == nullptr || !g_backBufferDrawing) {
        return;
    }
    if (g_inMemory) {
        std::fill(g_backPixels.begin(), g_backPixels.end(), argb);
        return;
    }
    SDL_SetRenderTarget(g_renderer, g_backBuffer);
    SDL_SetRenderDrawColor(g_renderer, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                           static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24));
    SDL_RenderClear(g_renderer);
    gfx::BindCurrentRenderTarget();
}

// Where the 640x480 picture goes in the window's output: 4:3 at any size, centred, the rest black.
// An output that holds the picture at least twice over gets a whole-number scale (crisp pixels,
// thin bars); a smaller one the largest 4:3 fit instead of the picture at its tiny 1:1 size.
SDL_Rect PictureArea(int outputWidth, int outputHeight) {
    const double fit = std::min(static_cast<double>(outputWidth) / kBackBufferWidth,
                                static_cast<double>(outputHeight) / kBackBufferHeight);
    const double scale = fit >= 2.0 ? std::floor(fit) : fit;
    const int width = static_cast<int>(std::lround(kBackBufferWidth * scale));
    const int height = static_cast<int>(std::lround(kBackBufferHeight * scale));
    return SDL_Rect{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

// Copies the 640x480 frame into a 32-bit surface at whole-number scale S: each source row is
// widened once, then the widened row is copied S-1 times below it.
template <int S>
void ScaleRows(const uint32_t* source, uint8_t* target, int pitch) {
    for (int y = 0; y < kBackBufferHeight; ++y) {
        const uint32_t* in = source + static_cast<size_t>(y) * kBackBufferWidth;
        uint8_t* firstRow = target + static_cast<size_t>(y) * S * static_cast<size_t>(pitch);
        uint32_t* out = reinterpret_cast<uint32_t*>(firstRow);
        if constexpr (S == 1) {
            std::memcpy(out, in, kBackBufferWidth * 4);
        } else {
            for (int x = 0; x < kBackBufferWidth; ++x) {
                const uint32_t v = in[x];
                for (int k = 0; k < S; ++k) out[x * S + k] = v;
            }
            for (int k = 1; k < S; ++k) {
                std::memcpy(firstRow + static_cast<size_t>(k) * static_cast<size_t>(pitch), firstRow,
                            static_cast<size_t>(kBackBufferWidth) * S * 4);
            }
        }
    }
}

// True for a surface whose pixels are 32-bit words laid out as the back buffer's (alpha, if
// any, is not shown).
bool SameLayoutAsBackBuffer(const SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// The frame into the window's surface at the picture's area. Whole-number scales up to 4 are
// copied here; a window too small for twice the picture, one larger than four times it, or a
// surface of another layout is left to SDL's nearest-sampling blit.
bool DrawFrameIntoSurface(SDL_Surface* surface, const SDL_Rect& area) {
    const int scale = area.w % kBackBufferWidth == 0 && area.h == area.w / kBackBufferWidth * kBackBufferHeight
                          ? area.w / kBackBufferWidth
                          : 0;
    if (scale >= 1 && scale <= 4 && SameLayoutAsBackBuffer(surface)) {
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
            return false;
        }
        uint8_t* target = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(area.y) * surface->pitch +
                          static_cast<size_t>(area.x) * 4;
        switch (scale) {
        case 1: ScaleRows<1>(g_backPixels.data(), target, surface->pitch); break;
        case 2: ScaleRows<2>(g_backPixels.data(), target, surface->pitch); break;
        case 3: ScaleRows<3>(g_backPixels.data(), target, surface->pitch); break;
        default: ScaleRows<4>(g_backPixels.data(), target, surface->pitch); break;
        }
        if (SDL_MUSTLOCK(surface)) {
            SDL_UnlockSurface(surface);
        }
        return true;
    }
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(g_backPixels.data(), kBackBufferWidth, kBackBufferHeight,
                                                            32, kBackBufferWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (frame == nullptr) {
        return false;
    }
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_Rect to = area;
    const int rc = to.w == kBackBufferWidth && to.h == kBackBufferHeight ? SDL_BlitSurface(frame, nullptr, surface, &to)
                                                                         : SDL_BlitScaled(frame, nullptr, surface, &to);
    SDL_FreeSurface(frame);
    return rc == 0;
}

// Shows the frame through the window's own surface. The surface is asked for at every frame: SDL
// makes a new one after the window's size changes, and a new surface (or a changed window) gets
// its black bars drawn and the whole of it sent once.
bool PresentToWindowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(g_window);
    if (surface == nullptr) {
        // Lost: the game resets the display and the next frame asks for a new surface.
        SDL_Log("No window surface: %s", SDL_GetError());
        g_deviceStatus = DeviceStatus::NotReset;
        g_barsDirty = true;
        return false;
    }
    if (surface != g_lastSurface || surface->w != g_lastSurfaceWidth || surface->h != g_lastSurfaceHeight) {
        g_barsDirty = true;
    }
    const SDL_Rect area = PictureArea(surface->w, surface->h);
    const bool wholeSurface = g_barsDirty;
    if (wholeSurface && (area.x != 0 || area.y != 0 || area.w != surface->w || area.h != surface->h)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    // A surface that takes no copy or cannot be sent reads as a lost device too: the game's reset
    // sets the window's mode again and the next frame asks for the surface afresh.
    const bool copied = DrawFrameIntoSurface(surface, area);
    if (!copied ||
        (wholeSurface ? SDL_UpdateWindowSurface(g_window) : SDL_UpdateWindowSurfaceRects(g_window, &area, 1)) != 0) {
        SDL_Log("%s: %s", copied ? "Window update failed" : "Frame copy failed", SDL_GetError());
        g_deviceStatus = DeviceStatus::NotReset;
        g_barsDirty = true;
        return false;
    }
    g_lastSurface = surface;
    g_lastSurfaceWidth = surface->w;
    g_lastSurfaceHeight = surface->h;
    g_barsDirty = false;
    return true;
}

// Through the renderer: the frame (uploaded when drawn in memory) copied over the window's output
// at the picture's place, the bars cleared around it.
bool PresentWithRenderer() {
    if (g_inMemory && SDL_UpdateTexture(g_backBuffer, nullptr, g_backPixels.data(), kBackBufferWidth * 4) != 0) {
        SDL_Log("Frame upload failed: %s", SDL_GetError());
        return false;
    }
    // The window's own output (not a render target) gets the picture at its place.
    SDL_SetRenderTarget(g_renderer, nullptr);
    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(g_renderer, &outputWidth, &outputHeight) != 0) {
        outputWidth = kBackBufferWidth;
        outputHeight = kBackBufferHeight;
    }
    const SDL_Rect area = PictureArea(outputWidth, outputHeight);
    if (area.x != 0 || area.y != 0 || area.w != outputWidth || area.h != outputHeight) {
        // Black bars beside the picture (a picture covering the whole output needs no clear).
        SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
        SDL_RenderClear(g_renderer);
    }
    SDL_RenderCopy(g_renderer, g_backBuffer, nullptr, &area);
    SDL_RenderPresent(g_renderer);
    gfx::BindCurrentRenderTarget();
    return true;
}

// Watches the window's events as SDL sends them (before the game's message pump sees them): a
// window resized, shown, restored or uncovered gets its whole surface drawn and sent again.
int WatchWindow(void*, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && g_window != nullptr && event->window.windowID == SDL_GetWindowID(g_window)) {
        switch (event->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            g_barsDirty = true;
            break;
        default:
            break;
        }
    }
    return 1;
}

void TraceFrame() {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (g_lastPresentTicks != 0) {
        std::fprintf(g_frameTrace, "%.3f\n",
                     1000.0 * static_cast<double>(now - g_lastPresentTicks) /
                         static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    g_lastPresentTicks = now;
}

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// True when the renderer is OpenGL drawn by the processor (no usable GPU: a virtual machine, a
// machine without drivers). Its GL_RENDERER string names the software rasterizer.
bool IsSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).substr(0, 6) != "opengl") {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) {
        return false;
    }
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    if (name == nullptr) {
        return false;
    }
    std::string lower(reinterpret_cast<const char*>(name));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swr "}) {
        if (lower.find(software) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

namespace gfx {
SDL_Texture* BackBufferTexture() { return g_inMemory ? nullptr : g_backBuffer; }
bool DrawsInMemory() { return g_inMemory; }
raster::Pixels BackBufferPixels() {
    if (!g_inMemory || g_backBuffer == nullptr) {
        return {};
    }
    return raster::Pixels{g_backPixels.data(), kBackBufferWidth, kBackBufferHeight};
}
}  // namespace gfx

namespace internal {

SDL_Window* Window() { return g_window; }
SDL_Renderer* Renderer() { return g_renderer; }

void SetPresentWay(PresentWay way) { g_requestedWay = way; }

PresentWay CurrentPresentWay() {
    if (g_renderer == nullptr) {
        return g_requestedWay;
    }
    return g_toSurface ? PresentWay::WindowSurface : PresentWay::Renderer;
}

// The render targets (and the back buffer) lost their contents. The game draws its targets
// again on a reset, so the device reads as "can be reset" until the game resets it.
void OnRenderTargetsReset() {
    if (g_renderer == nullptr) {
        return;
    }
    gfx::ClearRenderTargetTextures();
    FillBackBuffer(0xFF000000u);
    if (g_deviceStatus == DeviceStatus::Ok) {
        g_deviceStatus = DeviceStatus::NotReset;
    }
}

// Every texture of the renderer is gone: pictures are made again from their kept pixels, render
// targets come back empty.
void OnRenderDeviceReset() {
    if (g_renderer == nullptr) {
        return;
    }
    gfx::DropTextCache();
    gfx::DestroyTextureObjects();
    if (g_backBuffer != nullptr) {
        SDL_DestroyTexture(g_backBuffer);
        g_backBuffer = nullptr;
    }
    MakeBackBuffer();
    gfx::MakeTextureObjects();
    gfx::BindCurrentRenderTarget();
    if (g_deviceStatus == DeviceStatus::Ok) {
        g_deviceStatus = DeviceStatus::NotReset;
    }
}

}  // namespace internal

bool CreateDisplay() {
    if (g_renderer != nullptr) {
        return true;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    const bool headless = IsHeadless();
    g_inMemory = g_requestedPath == DrawingPath::Memory;
    const Uint32 windowFlags = headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    g_window = SDL_CreateWindow(g_caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kBackBufferWidth, kBackBufferHeight, windowFlags);
    if (g_window == nullptr) {
        SDL_Log("No window: %s", SDL_GetError());
        return false;
    }
    if (!headless) {
        g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        // Frames drawn in memory only need to reach the window. A software OpenGL takes longer to
        // upload and draw the finished frame than SDL's software renderer takes to copy it to the
        // window's own surface, so the window uses that instead (unless a renderer was asked for
        // by name through SDL's hint).
        if (g_renderer != nullptr && g_inMemory && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr &&
            IsSoftwareOpenGl(g_renderer)) {
            SDL_DestroyRenderer(g_renderer);
            g_renderer = nullptr;
        }
    }
    if (g_renderer == nullptr) {
        // SDL's software renderer draws into the window's surface. Unless told otherwise through
        // SDL's hint, that surface goes to the screen as it is rather than through an OpenGL
        // texture: without a graphics card, the OpenGL upload of the whole window is what costs.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (g_renderer == nullptr || !MakeBackBuffer()) {
        SDL_Log("No renderer: %s", SDL_GetError());
        DestroyDisplay();
        return false;
    }
    g_toSurface = g_inMemory && g_requestedWay != internal::PresentWay::Renderer && IsSoftwareRenderer(g_renderer);
    g_barsDirty = true;
    g_lastSurface = nullptr;
    SDL_AddEventWatch(WatchWindow, nullptr);
    if (g_frameTrace == nullptr && !headless) {
        if (const char* trace = std::getenv("GAME_FRAME_TRACE"); trace != nullptr && *trace != '\0') {
            // The first display of the run starts the file; a display made again adds to it.
            static bool started = false;
            g_frameTrace = std::fopen(trace, started ? "a" : "w");
            started = true;
            if (g_frameTrace != nullptr) {
                setvbuf(g_frameTrace, nullptr, _IOLBF, 0);   // each line reaches the file at once
            }
        }
    }
    g_lastPresentTicks = 0;
    g_windowed = true;
    g_deviceStatus = DeviceStatus::Ok;
    gfx::MakeTextureObjects();
    gfx::BindCurrentRenderTarget();
    SDL_ShowCursor(g_cursorShown ? SDL_ENABLE : SDL_DISABLE);
    return true;
}

void DestroyDisplay() {
    SDL_DelEventWatch(WatchWindow, nullptr);
    gfx::DropTextCache();
    gfx::DestroyTextureObjects();
    gfx::ForgetCurrentRenderTarget();
    if (g_backBuffer != nullptr) {
        SDL_DestroyTexture(g_backBuffer);
        g_backBuffer = nullptr;
    }
    g_backPixels = std::vector<uint32_t>();
    if (g_renderer != nullptr) {
        SDL_DestroyRenderer(g_renderer);
        g_renderer = nullptr;
    }
    if (g_window != nullptr) {
        SDL_DestroyWindow(g_window);
        g_window = nullptr;
    }
    g_toSurface = false;
    g_lastSurface = nullptr;
    if (g_frameTrace != nullptr) {
        std::fclose(g_frameTrace);
        g_frameTrace = nullptr;
    }
    g_deviceStatus = DeviceStatus::Ok;
}

bool HasDisplay() { return g_renderer != nullptr; }

std::string VideoDriverName() {
    const char* name = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : nullptr;
    return name != nullptr ? std::string(name) : std::string();
}

bool NoDisplayReached(const char* askedDriver, std::string_view pickedDriver) {
    if (askedDriver != nullptr && askedDriver[0] != '\0') return false;
    // SDL matches driver names ignoring case.
    auto is = [&](std::string_view name) {
        return pickedDriver.size() == name.size() &&
               std::equal(name.begin(), name.end(), pickedDriver.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return is("offscreen") || is("dummy");
}

void SetDrawingPath(DrawingPath path) { g_requestedPath = path; }

void SetBackBufferDrawing(bool on) { g_backBufferDrawing = on; }

bool BackBufferDrawing() { return g_backBufferDrawing; }

DrawingPath GetDrawingPath() {
    if (g_renderer == nullptr) {
        return g_requestedPath;
    }
    return g_inMemory ? DrawingPath::Memory : DrawingPath::Renderer;
}

DeviceStatus TestDevice() { return g_deviceStatus; }

void SimulateDeviceLoss(bool canReset) {
    g_deviceStatus = canReset ? DeviceStatus::NotReset : DeviceStatus::Lost;
}

bool ResetDisplay(bool windowed) {
    if (g_renderer == nullptr) {
        return false;
    }
    // A device that is lost and not yet resettable refuses the reset; the game tries again once
    // the device reads as resettable.
    if (g_deviceStatus == DeviceStatus::Lost) {
        return false;
    }
    if (SDL_SetWindowFullscreen(g_window, windowed ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0) {
        SDL_Log("Screen mode switch failed: %s", SDL_GetError());
        g_deviceStatus = DeviceStatus::NotReset;
        return false;
    }
    if (windowed) {
        SDL_SetWindowSize(g_window, kBackBufferWidth, kBackBufferHeight);
    }
    g_windowed = windowed;
    g_barsDirty = true;
    // A reset loses what the render targets held; their owners draw them again.
    gfx::ClearRenderTargetTextures();
    FillBackBuffer(0xFF000000u);
    g_deviceStatus = DeviceStatus::Ok;
    return true;
}

void BeginFrame() { gfx::ForgetCurrentRenderTarget(); }

void ClearBackBuffer(uint32_t argb) { FillBackBuffer(argb); }

void EndFrame() { gfx::ForgetCurrentRenderTarget(); }

bool Present() {
    if (g_renderer == nullptr || g_deviceStatus != DeviceStatus::Ok) {
        return false;
    }
    if (!g_backBufferDrawing) {
        return true;
    }
    const bool shown = g_toSurface ? PresentToWindowSurface() : PresentWithRenderer();
    if (shown && g_frameTrace != nullptr) {
        TraceFrame();
    }
    return shown;
}

void ShowMouseCursor(bool show) {
    g_cursorShown = show;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void SetWindowCaption(std::string_view utf8) {
    g_caption.assign(utf8);
    if (g_window != nullptr) {
        SDL_SetWindowTitle(g_window, g_caption.c_str());
    }
}

std::vector<uint32_t> ReadBackBufferPixels() {
    std::vector<uint32_t> pixels;
    if (g_backBuffer == nullptr) {
        return pixels;
    }
    if (g_inMemory) {
        return g_backPixels;
    }
    pixels.resize(static_cast<size_t>(kBackBufferWidth) * kBackBufferHeight);
    SDL_SetRenderTarget(g_renderer, g_backBuffer);
    const int rc = SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                        kBackBufferWidth * 4);
    gfx::BindCurrentRenderTarget();
    if (rc != 0) {
        pixels.clear();
    }
    return pixels;
}

bool SaveBackBufferPng(const std::string& path) {
    std::vector<uint32_t> pixels = ReadBackBufferPixels();
    if (pixels.empty()) {
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kBackBufferWidth, kBackBufferHeight,
                                                              32, kBackBufferWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace plat
