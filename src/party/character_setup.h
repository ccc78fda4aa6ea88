// party/character_setup.h: the active character (the leader in actor slot 1) and the companion
// (slot 4) built from their party records and equipment; their pictures, weapon sheets and
// cached technique files; the leader's live values written back; the leader's battle state
// cleared.
#pragma once

namespace game {

extern int CurrentCharacter;   // leader id 1..8
extern int FloatEquipped;      // -1 while the float accessory (cell B 14/20) is worn, else 0
extern int PointRollDivisor;   // 4 for character 5, 5 for the others

// Texture slots of the party's pictures.
inline constexpr int kLeaderSheetSlot = 10;
inline constexpr int kLeaderWeaponSlot = 11;
inline constexpr int kCompanionSheetSlot = 12;
inline constexpr int kCompanionWeaponSlot = 13;
inline constexpr int kLeaderStatusSlot = 65;
inline constexpr int kCompanionStatusSlot = 66;

// Builds actor slot 1 from Characters(CurrentCharacter) and its three equipment items; an
// overflow of the stat sums is a GameError for the caller's handler.
void SetupActiveCharacter();
// Builds actor slot 4 from Companions(CompanionKind).
void SetupCompanion();
// Writes the leader's hit points and combo records back into its record.
void StoreActiveCharacter();
// Clears the leader's statuses, combo records, holds, knock-back, latches of the running action,
// charge and gauge (500).
void ResetBattleState();
// Leader sheet into slot 10, status picture into slot 65.
void LoadLeaderPictures();
// Companion sheet into slot 12, status picture into slot 66 (nothing without a companion).
void LoadCompanionPictures();
void LoadCompanionPicturesRetry();
// Weapon key, sheet (slot 11 / 13) and reach of the leader's / companion's weapon.
void LoadLeaderWeaponSprite();
void LoadCompanionWeaponSprite();

// Calls of the three routines since the last reset (tests).
extern int StoreActiveCharacterCalls, SetupActiveCharacterCalls, SetupCompanionCalls;

void ResetCharacterSetupState();

}  // namespace game
