/*
 * Keeps a small pool of floating damage numbers and draws them. The spawn functions copy the
 * actor's position and the value into a slot, so a number stays where it appeared even if the
 * actor moves on. DrawDamagePopups both ages and draws the pool, so it must run once per frame: a
 * second call would double the speed. Owner 0 marks the leader's number, although its position is
 * read from the leader's actor slot.
 */
#include "combat/damage_popups.h"

#include <cstdlib>
#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "media/field_background.h"
#include "media/textures.h"
#include "party/actors.h"
#include "shell/call_trace.h"

namespace game {

std::array<int, kDamageNumberEntries> DamageNumberActive{};
std::array<int, kDamageNumberEntries> DamageNumberValue{};
std::array<int32_t, kDamageNumberEntries> DamageNumberX{};
std::array<int32_t, kDamageNumberEntries> DamageNumberY{};
std::array<int, kDamageNumberEntries> DamageNumberAge{};
std::array<int, kDamageNumberEntries> DamageNumberOwner{};

namespace {

constexpr int kRiseAbove = 50;          // a number starts this far above its owner's ground depth
constexpr int kLastDrawnAge = 91;

// Takes a slot for owner `owner` (0 the leader) shown over actor `actor`: an older number of the
// same owner is emptied on the way, the first empty slot is taken, and a full pool gives a random
// slot.
void SpawnNumber(int owner, int actor, int value) {
    int taken = 0;
    for (int k = 1; k <= kDamageNumberSlots; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Emptied before the test below, so the owner's old slot can be taken at once and a
        // growing combo total replaces its former number.
        if (DamageNumberOwner[i] == owner) DamageNumberActive[i] = 0;
        if (DamageNumberActive[i] == 0) {
            taken = k;
            break;
        }
    }
    // The draw gives 0..9, so adding 1 keeps to entries 1..10. Entry 0 stays unused.
    if (taken == 0) taken = base::RandomDraw(kDamageNumberSlots) + 1;
    const size_t i = static_cast<size_t>(taken);
    const size_t a = static_cast<size_t>(actor);
    DamageNumberAge[i] = 0;
    DamageNumberActive[i] = 1;
    DamageNumberX[i] = base::RoundHalfEven(ActorX[a]);
    DamageNumberY[i] = base::RoundHalfEven(static_cast<double>(ActorY[a]) - kRiseAbove);
    DamageNumberOwner[i] = owner;
    DamageNumberValue[i] = base::Clamp16(value);
}

}  // namespace

void SpawnComboNumber(int target) {
    if (!IsBodySlot(target)) return;
    // Reads the stored total, so the hit must already have been counted by CountComboHit or the
    // number lags one hit behind.
    SpawnNumber(target, target, ComboDamage[static_cast<size_t>(target)]);
}

void SpawnPlayerDamageNumber(int damage) { SpawnNumber(0, kLeaderSlot, damage); }

void DrawDamagePopups() {
    TraceCall("DrawDamagePopups");
    for (int k = 1; k <= kDamageNumberSlots; ++k) {
        const size_t i = static_cast<size_t>(k);
        if (DamageNumberActive[i] == 0) continue;
        const int value = DamageNumberValue[i];
        float scale = 1.0f;
        uint32_t colour = 0xFFFFFF;
        if (value >= 100) {
            scale = 1.4f;
            colour = 0xFFFF00;
        }
        // A value of 200 or more passes both tests, and this later one wins.
        if (value >= 200) {
            scale = 2.0f;
            colour = 0xFF6666;
        }
        // Replaces the colour but keeps the scale: a 150 on the leader is drawn at 1.4 in this
        // yellow.
        if (DamageNumberOwner[i] == 0) colour = 0xFFFF33;

        DamageNumberAge[i] += 1;
        const int a = DamageNumberAge[i];
        uint32_t alpha = 0;
        if (a < 30) {
            // Rises 14 pixels at age 1, stands still at 15 and falls 14 at 29. The steps add up to
            // 0, so the number hops 105 pixels and lands at its starting height.
            DamageNumberY[i] -= 15 - a;
            alpha = 0xBB;
        } else if (a < 60) {
            // A second hop at a third of the speed: 5 pixels up at age 30, turning at 45. The next
            // phase repeats it at a sixth, turning at 75.
            DamageNumberY[i] = base::RoundHalfEven(DamageNumberY[i] - (45 - a) / 3.0);
            alpha = 0xFF;
        } else if (a < 90) {
            DamageNumberY[i] = base::RoundHalfEven(DamageNumberY[i] - (75 - a) / 6.0);
            alpha = 0x88;
        }
        // The top byte is still 0 here, so the addition sets the alpha. It is 0 from age 90, and a
        // negative value keeps alpha 0 throughout.
        if (value >= 0) colour += alpha << 24;
        if (a >= kLastDrawnAge) DamageNumberActive[i] = 0;

        // The sign is dropped because each character is used as an index into the digit cells, and
        // a minus would point outside them.
        const std::string digits = std::to_string(std::abs(static_cast<int64_t>(value)));
        for (size_t d = 0; d < digits.size(); ++d) {
            const int g = digits[d] - '0';
            // Digits advance by the scaled cell width: 250 at scale 2 places them 0, 20 and 40
            // pixels along.
            const double x = DamageNumberX[i] + 10.0 * scale * static_cast<double>(d) - CameraX - 0.5 * scale;
            DrawTextureEx(kDigitTextureSlot, 10 * g, 0, 10 * g + 10, 16, scale, scale, 0, 0, 0.0f,
                          base::RoundHalfEven(x), DamageNumberY[i], colour);
        }
    }
}

void ClearDamagePopups() {
    DamageNumberActive.fill(0);
    DamageNumberValue.fill(0);
    DamageNumberX.fill(0);
    DamageNumberY.fill(0);
    DamageNumberAge.fill(0);
    DamageNumberOwner.fill(0);
}

void ResetDamagePopupsState() { ClearDamagePopups(); }

}  // namespace game
