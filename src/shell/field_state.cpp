/*
 * Holds the six shared integers of the field, zero at start and again after one reset call.
 */
#include "shell/field_state.h"

namespace game {

int EnemiesPresent = 0;
int MonsterSlotsUsed = 0;
int SlowMotion = 0;
int TransitionFrames = 0;
int StaminaDrainFlag = 0;
int StaminaDrainFrames = 0;

void ResetFieldStateState() {
    EnemiesPresent = 0;
    MonsterSlotsUsed = 0;
    SlowMotion = 0;
    TransitionFrames = 0;
    StaminaDrainFlag = 0;
    StaminaDrainFrames = 0;
}

}  // namespace game
