// base/random.h: the one random generator of the game. draw(n) is the integer part of a uniform
// float in [0,1) times n. Tests seed it or replace it with a scripted sequence of values.
// The generator is a 32-bit xorshift; a value is its top 24 bits over 2^24, so the same seed
// always gives the same sequence.
#pragma once
#include <cstdint>
#include <vector>

namespace base {

void SeedRandom(uint32_t seed);
void SeedRandomFromClock();
// A uniform single-precision value in [0, 1).
float RandomUnit();
// Integer part of the float product RandomUnit() * n (0..n-1 for n > 0, 0 for n = 0). Every
// call takes one value, whatever n is.
int32_t RandomDraw(int32_t n);

// Tests: the next RandomUnit() calls return these values in order (a value outside [0,1) is
// moved to the nearest end inside it), then the generator carries on. An empty list ends the
// script. The draw count starts again from 0.
void ScriptRandom(std::vector<float> values);
// How many values the game has drawn since the last seed or script (tests check the order).
int64_t RandomDrawCount();
void ResetRandomState();

}  // namespace base
