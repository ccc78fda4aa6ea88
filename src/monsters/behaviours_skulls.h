// monsters/behaviours_skulls.h: the skull chimp, the lost body, the skull fighter (skeleton), the
// horse and the red horse: the entries, and the thinks and walks, each run only by its own entry.
#pragma once

namespace game {

// The entries, run once a frame by the monster frame for a monster of their code.
void SkullChimpAct(int slot);
void LostBodyAct(int slot);
void SkeletonAct(int slot);
void HorseAct(int slot);
void RedHorseAct(int slot);

void SkullChimpThink(int slot);
void LostBodyThink(int slot);
void SkeletonThink(int slot);
void SkeletonWalk(int slot);
void HorseThink(int slot);
void RedHorseThink(int slot);

// The red horse's figure of eight: the phase step per idle frame and the full turn at which the
// phase starts again from 0.
inline constexpr float kRedHorsePhaseStep = 3.14159f / 82;
inline constexpr float kRedHorseFullTurn = 6.28318f;

}  // namespace game
