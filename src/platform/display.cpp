// platform/display.cpp: the window, its renderer and the 640x480 back buffer every frame is drawn
// into; device loss and reset; presenting; reading pixels back.
#include "platform/display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cctype>
#include <cmath>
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
        g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (g_renderer == nullptr || !MakeBackBuffer()) {
        SDL_Log("No renderer: %s", SDL_GetError());
        DestroyDisplay();
        return false;
    }
    g_windowed = true;
    g_deviceStatus = DeviceStatus::Ok;
    gfx::MakeTextureObjects();
    gfx::BindCurrentRenderTarget();
    SDL_ShowCursor(g_cursorShown ? SDL_ENABLE : SDL_DISABLE);
    return true;
}

void DestroyDisplay() {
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
    g_deviceStatus = DeviceStatus::Ok;
}

bool HasDisplay() { return g_renderer != nullptr; }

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
    // Drawing in memory, the whole frame reaches the renderer as one upload.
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
