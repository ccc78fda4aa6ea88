// areas/dungeons.h: the area modules of the cave, the mine tunnel, the dark hall, the tower of
// light and the fort: their event rules, monster kinds, floor builders and on-entry actors. Each
// has its own files (areas/sea_cave*, mine_tunnel*, dark_hall*, tower_of_light*, wind_fort*).
#pragma once

namespace game {

// The tower floor switches (0 or -1): darkness and hidden monsters; each tower floor sets them.
extern int TowerFloorFlagA;
extern int TowerFloorFlagB;

// Event rules by trigger: 0 entry, 1..15 contact with that slot, -2 screen cleared, -10 defeat.
void CaveEventCheck(int trigger);   // 洞窟1..4
void MineTunnelEventCheck(int trigger);   // 坑道 and 坑道2
void DarkHallEventCheck(int trigger);   // 闇の間
void TowerOfLightEventCheck(int trigger);   // 光の塔 and its floors
void FortEventCheck(int trigger);   // 風の砦

// Monster kinds of the area's map sets.
void CaveMonsterKinds();
void MineTunnelMonsterKinds();
void DarkHallMonsterKinds();
void TowerOfLightMonsterKinds();
void FortMonsterKinds();

// Floor builders, one per map set.
void CaveBuildFloor1();   // map set 11
void CaveBuildFloor2();   // map set 12
void CaveBuildFloor3();   // map set 13
void CaveBuildFloor4();   // map set 14
void MineTunnelBuildFloor1();   // map set 8
void MineTunnelBuildFloor2();   // map set 9
void DarkHallBuildMap();   // map set 35
void TowerOfLightBuildFloor1();   // map set 36
void TowerOfLightBuildFloor2();   // map set 37
void TowerOfLightBuildFloor3();   // map set 38
void TowerOfLightBuildFloor4();   // map set 39
void TowerOfLightBuildFloor5();   // map set 40
void TowerOfLightBuildFloor6();   // map set 41
void TowerOfLightBuildFloor7();   // map set 42
void FortBuildMap();   // map set 32

// On-entry actors of the current screen.
void CaveSpawnActors();
void MineTunnelSpawnActors();
void DarkHallSpawnActors();
void TowerOfLightSpawnActors();
void FortSpawnActors();

void ResetDungeonsState();

}  // namespace game
