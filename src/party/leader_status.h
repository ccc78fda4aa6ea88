// party/leader_status.h: the leader's gauges and input windows that the heads-up display and the
// actor pass read: the technique charge, the awakened mode, the spent technique slots and the
// double-tap windows. Stand-in: the values only; the leader's control that changes them arrives
// with the party code.
#pragma once
#include <array>

namespace game {

inline constexpr int kTechniqueSlotFlags = 6;   // CharacterFlags 0..5; 1..5 are used

extern float ChargeLevel;    // the technique charge: +1 or +0.5 per frame while charging
extern int AwakeActive;      // 1 while the awakened mode runs
extern int AwakeGauge;       // fills up to 99 while not awake; the time left while awake
// 1 = that technique slot is spent (the display greys its segment).
extern std::array<int, kTechniqueSlotFlags> CharacterFlags;
// Double-tap windows of the leader's control; the actor pass counts them down after the
// leader's update.
extern int TapTimerRight, TapTimerLeft, TapTimerUp, TapTimerDown;

void ResetLeaderStatusState();

}  // namespace game
