// tests/platform/display_fixture.h: a headless display for the graphics tests, and small picture
// helpers.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/platform.h"
#include "platform/sprite.h"
#include "platform/texture.h"

namespace gfxtest {

inline constexpr uint32_t kBackground = 0xFF000000u;

// Every test starts with a fresh headless display whose back buffer is black.
class HeadlessDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plat::InitPlatform(plat::Backend::Headless));
        ASSERT_TRUE(plat::CreateDisplay());
        plat::SetSpritePath(plat::SpritePath::Auto);
        plat::BeginFrame();
        plat::ClearBackBuffer(kBackground);
    }
    void TearDown() override {
        plat::SetSpritePath(plat::SpritePath::Auto);
        plat::ShutdownPlatform();
    }
};

// A distinct opaque colour for each texel of a small test picture.
inline uint32_t TexelColour(int x, int y) {
    return 0xFF000000u | (static_cast<uint32_t>(x * 16 + 8) << 16) | (static_cast<uint32_t>(y * 16 + 8) << 8) | 0x40u;
}

inline plat::TextureHandle MakeTexelTexture(int width, int height) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(TexelColour(x, y));
        }
    }
    return plat::CreateTextureFromPixels(width, height, pixels);
}

inline plat::TextureHandle MakeSolidTexture(int width, int height, uint32_t argb) {
    return plat::CreateTextureFromPixels(width, height,
                                         std::vector<uint32_t>(static_cast<size_t>(width * height), argb));
}

inline uint32_t At(const std::vector<uint32_t>& pixels, int x, int y, int width = plat::kBackBufferWidth) {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

inline int CountNot(const std::vector<uint32_t>& pixels, uint32_t colour) {
    int count = 0;
    for (uint32_t pixel : pixels) {
        count += pixel != colour ? 1 : 0;
    }
    return count;
}

// Channel of an ARGB value: 24 alpha, 16 red, 8 green, 0 blue.
inline int Channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFFu); }

}  // namespace gfxtest
