// monsters/behaviours_beasts.h: the beasts and insects (jaguar, hopper, ant, elk, roamer,
// scorpion tank, leaper, scorpion, myrmecoleo, mosquito, bee). Their entries (JaguarAct ...) are
// declared with the other species entries in monsters/behaviour_standins.h; here are the thinks
// and walks, each run only by its own entry.
#pragma once

namespace game {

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
