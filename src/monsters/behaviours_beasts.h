// monsters/behaviours_beasts.h: the beasts and insects (jaguar, hopper, ant, elk, roamer,
// scorpion tank, leaper, scorpion, myrmecoleo, mosquito, bee): the entries, which the monster
// frame chooses by the monster's code, and the thinks and walks, each run only by its own entry.
#pragma once

namespace game {

// The entries, run once a frame by the monster frame for a monster of their code.
void JaguarAct(int slot);
void HopperAct(int slot);
void AntAct(int slot);
void ElkAct(int slot);
void RoamerAct(int slot);
void ScorpionTankAct(int slot);
void LeaperAct(int slot);
void ScorpionAct(int slot);
void MyrmecoleoAct(int slot);
void MosquitoAct(int slot);
void BeeAct(int slot);

void JaguarThink(int slot);
void HopperThink(int slot);
void AntThink(int slot);
void AntWalk(int slot);
void ElkThink(int slot);
void RoamerThink(int slot);
void ScorpionTankThink(int slot);
void ScorpionTankWalk(int slot);
void LeaperThink(int slot);
void LeaperWalk(int slot);
void ScorpionThink(int slot);
void ScorpionWalk(int slot);
void MyrmecoleoThink(int slot);
void MyrmecoleoWalk(int slot);
void MosquitoThink(int slot);
void MosquitoWalk(int slot);
void BeeThink(int slot);
void BeeWalk(int slot);

}  // namespace game
