// base/random.cpp: the game's one random generator.
//
// The generator is Marsaglia's 32-bit xorshift (shifts 13, 17, 5). RandomUnit() takes the top 24
// bits of the state and scales them by 2^-24, so every value is an exact float in [0, 1) and can
// never round up to 1. A seed of 0 (which would stick at 0) is replaced by a fixed non-zero seed.
#include "base/random.h"

#include <chrono>
#include <cmath>
#include <deque>

namespace base {

namespace {

constexpr uint32_t kDefaultSeed = 0x2545F491u;

uint32_t State = kDefaultSeed;
std::deque<float> Script;
int64_t DrawCount = 0;

uint32_t NextState() {
    uint32_t x = State;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    State = x;
    return x;
}

}  // namespace

void SeedRandom(uint32_t seed) {
    State = seed != 0 ? seed : kDefaultSeed;
    Script.clear();
    DrawCount = 0;
}

void SeedRandomFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    SeedRandom(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

float RandomUnit() {
    ++DrawCount;
    if (!Script.empty()) {
        const float v = Script.front();
        Script.pop_front();
        return v;
    }
    return static_cast<float>(NextState() >> 8) * (1.0f / 16777216.0f);
}

int32_t RandomDraw(int32_t n) {
    // Every call takes one value, whatever n is: the order of draws is part of the game.
    const float product = RandomUnit() * static_cast<float>(n);
    if (n == 0) return 0;
    // The product is a float, as the game computes it. Keep the result inside the range even if
    // a product ever rounds to n itself.
    int32_t r = static_cast<int32_t>(std::trunc(product));
    if (n > 0) {
        if (r >= n) r = n - 1;
        if (r < 0) r = 0;
    } else {
        if (r <= n) r = n + 1;
        if (r > 0) r = 0;
    }
    return r;
}

void ScriptRandom(std::vector<float> values) {
    Script.clear();
    for (float v : values) {
        // Keep scripted values inside [0, 1) so a draw stays within its range.
        if (!(v >= 0.0f)) v = 0.0f;
        if (v >= 1.0f) v = std::nextafter(1.0f, 0.0f);
        Script.push_back(v);
    }
    DrawCount = 0;
}

int64_t RandomDrawCount() { return DrawCount; }

void ResetRandomState() { SeedRandom(kDefaultSeed); }

}  // namespace base
