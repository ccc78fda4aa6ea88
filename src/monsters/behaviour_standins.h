// monsters/behaviour_standins.h: one behaviour per fighting species, chosen by the monster's code
// in the monster frame.
//
// Stand-ins until the species behaviours land: each records its own name while the call trace is
// on (in MonsterStandinCalls, apart from the trace, so that the trace keeps showing which actors
// ran) and keeps the contract every behaviour has: one knock-back slide and one motion step per
// frame (the statue only the motion step).
#pragma once
#include <array>
#include <string>
#include <vector>

namespace game {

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

// Calls of the stand-in behaviours while the call trace is on: "ScorpionAct 5".
extern std::vector<std::string> MonsterStandinCalls;
// Stand-in: per slot 0..10, the number of coming behaviour runs that load a new motion (the
// actor pass then runs the slot again at once) instead of stepping.
extern std::array<int, 11> MonsterMotionLoadsPending;

void ResetBehaviourStandinsState();

}  // namespace game
