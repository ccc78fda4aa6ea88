// monsters/behaviours_fliers.h: the harpy and the siren ("zhar"), the goblin ("zgob") and the
// mantas ("zman").
#pragma once

namespace game {

// The entries, run once a frame by the monster frame for a monster of their code.
void HarpyAct(int slot);
void GoblinAct(int slot);
void MantaAct(int slot);

void HarpyThink(int slot);
void HarpyWalk(int slot);
void GoblinThink(int slot);
void GoblinWalk(int slot);
// The manta thinks and swims in the same procedure, in state 1 and in state 2.
void MantaThink(int slot);

// The harpy's flight modes, kept in MonWorkA.
inline constexpr float kFlightAway = 1;
inline constexpr float kFlightToward = 2;
inline constexpr float kFlightHoming = 5;

}  // namespace game
