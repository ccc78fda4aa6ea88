// monsters/behaviour_standins.h: one behaviour per fighting species, which the monster life cycle
// hands a slot to by its code (the tame animals, scripted characters, step-only objects, minotaur,
// demon, lich and orbiting skull are in behaviour_helpers and boss_behaviours).
//
// Stand-ins until the species behaviours land: each traces its own name and keeps the contract
// every behaviour has, one knock-back slide and one motion step per frame (the statue only the
// motion step).
#pragma once

namespace game {

// One behaviour per fighting species.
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
void SkullChimpAct(int slot);
void LostBodyAct(int slot);
void SkeletonAct(int slot);
void HorseAct(int slot);
void RedHorseAct(int slot);
void SkullLancerAct(int slot);
void SkullSoldierAct(int slot);
void JellyAct(int slot);
void BigJellyAct(int slot);
void HarpyAct(int slot);
void GoblinAct(int slot);
void MantaAct(int slot);
void SkullWraithAct(int slot);
void GriffonAct(int slot);
void UdjatAct(int slot);
void HippogriffAct(int slot);
void HellhoundAct(int slot);
void WyvernAct(int slot);
void StatueAct(int slot);
void SeaBishopAct(int slot);
void SkullSpiderAct(int slot);
void WispAct(int slot);
void DullahanAct(int slot);
void FloaterAct(int slot);
void SekhmetAct(int slot);
void SekhmetWeaponAct(int slot);
void CactusAct(int slot);
void CactusBallAct(int slot);
void KoboldAct(int slot);
void DriftingSpellAct(int slot);
void SkullSnakeAct(int slot);
void BatAct(int slot);
void VargasAct(int slot);
void ShrineSpiritAct(int slot);
void ManEaterAct(int slot);
void ManEaterFlowerAct(int slot);
void WoodGoblinAct(int slot);
void GreenEyeAct(int slot);
void AnglerAntennaAct(int slot);
void AnglerAct(int slot);
void LeechSlimeAct(int slot);
void NecromancerAct(int slot);
void MummyAct(int slot);
void CrabDemonAct(int slot);
void ArchDemonAct(int slot);

}  // namespace game
