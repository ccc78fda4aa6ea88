// party/party_records.h: the lasting state of the playable characters and of the companion
// kinds: level and experience, techniques, equipment, base values, hit points, growth and kill
// counts.
//
// Stand-in: the fields the field's level-up and kill bookkeeping use; the full records, their
// new-game values and the set-up routines arrive with the party code.
#pragma once
#include <array>
#include <cstdint>

namespace game {

inline constexpr int kCharacterRecords = 11;   // 0..10; 1..8 are the playable characters
inline constexpr int kCompanionRecords = 31;   // 0..30; 1..16 are the companion kinds
inline constexpr int kTechniques = 21;         // techniques 1..20
inline constexpr int kCompanionTechniques = 6; // technique slots 1..5

struct CharacterRecord {
    int level = 1;
    int32_t exp = 0;
    int32_t nextExp = 5;
    int chargeMax = 2;
    std::array<int, kTechniques> learned{};          // 1 usable; 2 learned at techniqueValue
    std::array<int, kTechniques> techniqueValue{};   // charge level the technique needs
    int weaponCategory = 0, weaponEntry = 0;
    int equipACategory = 0, equipAEntry = 0;
    int equipBCategory = 0, equipBEntry = 0;
    int baseAttack = 0, baseGuardMax = 0, baseDefense = 0, baseMagic = 0, baseCritical = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    // Level-up chances in percent: 0 attack, 1 guard growth, 2 defence, 3 magic, 4 critical.
    std::array<int, 5> growth{};
    int32_t hpGrowth = 0;
    int32_t kills = 0;
};

struct CompanionRecord {
    int level = 1;
    int32_t exp = 0;
    int32_t nextExp = 5;
    int attack = 0, magic = 0, critical = 0;
    int attackGrowth = 0, magicGrowth = 0, criticalGrowth = 0;   // percent
    int hp = 0;
    int hpGrowth = 0;
    int reviveHp = 0;                                   // full hit points
    int32_t kills = 0;
    std::array<int, kCompanionTechniques> techniqueState{};   // 1 usable; 2 learned at requiredLevel
    std::array<int, kCompanionTechniques> requiredLevel{};
};

extern std::array<CharacterRecord, kCharacterRecords> Characters;
extern std::array<CompanionRecord, kCompanionRecords> Companions;
extern int CompanionKind;   // 0 = no companion

// The record of the leader (CurrentCharacter) and of the current companion; a GameError when
// the index lies outside the array.
CharacterRecord& LeaderRecord();
CompanionRecord& CurrentCompanionRecord();

// Stand-ins of the set-up routines: the leader's hit points written back into its record, and
// actor slots 1 and 4 rebuilt from the records (hit points so far).
void StoreActiveCharacter();
void SetupActiveCharacter();
void SetupCompanion();

// Calls of the three routines above since the last reset, in order (tests).
extern int StoreActiveCharacterCalls, SetupActiveCharacterCalls, SetupCompanionCalls;

void ResetPartyRecordsState();

}  // namespace game
