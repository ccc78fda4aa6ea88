#include "party/leader_status.h"

namespace game {

float ChargeLevel = 0.0f;
int AwakeActive = 0;
int AwakeGauge = 0;
std::array<int, kTechniqueSlotFlags> CharacterFlags{};
int TapTimerRight = 0, TapTimerLeft = 0, TapTimerUp = 0, TapTimerDown = 0;

void ResetLeaderStatusState() {
    ChargeLevel = 0.0f;
    AwakeActive = 0;
    AwakeGauge = 0;
    CharacterFlags.fill(0);
    TapTimerRight = TapTimerLeft = TapTimerUp = TapTimerDown = 0;
}

}  // namespace game
