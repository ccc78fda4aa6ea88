// field/level_up.h: booking a defeated monster (day-phase count, experience, kill counts,
// Points) and the level-ups of the leader and the companion that it makes pending.
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// 0 none, 2 pending (set by AwardKill), 1 banner showing (set by the level-up, cleared by the
// foreground pass when the banner has risen out of view).
extern int LevelUpState;
extern int CompanionLevelUpState;
// Height of each level-up banner; starts at the character's height.
extern int LevelUpTextY;
extern int CompanionLevelUpTextY;

inline constexpr std::string_view kLevelUpSound = "\\data\\def\\lvup";
inline constexpr int kLevelUpInvulnerability = 100;
// The equipment entry in cell B that keeps the leader from gaining experience.
inline constexpr int kNoExperienceAccessory = 10;

// Books the defeat of the monster in slot 5..10 (a slot outside that range is a GameError).
void AwardKill(int slot);
// The experience a character's next level needs once it rises from `level`, where `nextExp` was
// the threshold of that rise.
int32_t NextLevelThreshold(int32_t nextExp, int level);
// Raises the leader one level: threshold, pose, charge cap, hit points, stats, techniques,
// sound and invulnerability. Run by the background pass when LevelUpState is 2 and the leader
// idles.
void LevelUpLeader();
// Raises the current companion one level. Run when CompanionLevelUpState is 2 and the companion
// stands idle.
void LevelUpCompanion();

void ResetLevelUpState();

}  // namespace game
