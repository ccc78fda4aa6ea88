// party/party_records.h: the lasting state of the eight playable characters and the sixteen
// companion kinds: level and experience, techniques and their mastery, equipment, base values,
// hit points, growth, kill counts and combo records. The set-up routines (character_setup.h) turn
// them into actor slots 1 and 4.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "party/character_setup.h"   // the set-up routines that read and write these records

namespace game {

inline constexpr int kCharacterRecords = 11;   // 0..10; 1..8 are the playable characters
inline constexpr int kCompanionRecords = 31;   // 0..30; 1..16 are the companion kinds
inline constexpr int kPlayableCharacters = 8;
inline constexpr int kCompanionKinds = 16;
inline constexpr int kTechniques = 21;         // techniques 1..20
inline constexpr int kTechniqueSlots = 6;      // charge slots 1..5
inline constexpr int kCompanionTechniques = 6; // companion techniques 1..5
inline constexpr int kStatusEntries = 6;       // status entries 1..5: poison, paralysis, faint, darkness, fifth

struct CharacterRecord {
    int level = 1;
    int32_t exp = 0;
    int32_t nextExp = 5;
    int chargeMax = 2;                                   // charge capacity in levels of 40
    std::array<int, kTechniqueSlots> techniqueSlot{};    // technique set into charge slot s
    std::array<int, kTechniques> learned{};              // 1 = may be set into a slot
    std::array<int, kTechniques> techniqueUses{};        // 0..200 uses toward mastery
    std::array<std::string, kTechniques> techniqueTitle; // glyph-code text
    std::array<std::string, kTechniques> techniqueScript;
    std::array<int, kTechniques> techniqueValue{};       // charge level 1..5 the technique needs
    std::array<int, kTechniques> techniqueLevel{};       // workshop level 0..4
    int weaponShown = 0;                                 // 1 = the weapon overlay is drawn
    int weaponCategory = 0, weaponEntry = 0;
    int equipACategory = 0, equipAEntry = 0;
    int equipBCategory = 0, equipBEntry = 0;
    std::string name;                                    // glyph-code text
    std::string code;                                    // "tia" ...: technique file names
    std::string subCode;                                 // standard sprite set ("tial" ...)
    std::array<int, 6> geometry{};                       // hitWidth .. geometry6 of the actor
    float moveFactor = 0.0f;
    int baseAttack = 0, baseGuardMax = 0, baseDefense = 0, baseMagic = 0, baseCritical = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    // Level-up chances in percent: 0 attack, 1 guard growth, 2 defence, 3 magic, 4 critical.
    std::array<int, 5> growth{};
    int32_t hpGrowth = 0;
    int hoverHeight = 0;
    int32_t kills = 0;
    std::array<int, kStatusEntries> statusResist{};      // rebuilt at each set-up
    int bestComboHits = 0;                               // 16-bit: kept within 0..32767
    int32_t bestComboDamage = 0;
};

struct CompanionRecord {
    int level = 1;
    int32_t exp = 0;
    int32_t nextExp = 5;
    int iconX = 0, iconY = 0;                            // its 32 x 32 icon in texture slot 63
    int type = 0;                                        // 1 = carries a weapon overlay
    int weaponCategory = 0, weaponEntry = 0;
    std::string name;
    std::string code;
    std::string subCode;
    std::array<int, 6> geometry{};
    float moveFactor = 0.0f;
    int attack = 0, magic = 0, critical = 0;
    int growAttack = 0, growMagic = 0, growCritical = 0; // percent chances of an extra point
    int guardRate = 0;
    int coverRate = 0;
    int hp = 0;                                          // 0 = knocked out
    int hpGrowth = 0;
    int reviveHp = 0;                                    // full hit points
    int hoverHeight = 0;
    int32_t kills = 0;
    int32_t tint = 0;
    int actionRate = 0;
    int followRangeX = 0, followRangeY = 0;
    int attackRangeX = 0, attackRangeY = 0;
    std::array<int, kCompanionTechniques> techniqueLearned{};    // 1 usable; 2 learned at techniqueLearnLevel
    std::array<int, kCompanionTechniques> techniqueKind{};       // <= 0 attack, 1 cure, 2 heal
    std::array<int, kCompanionTechniques> techniqueRangeX{};
    std::array<int, kCompanionTechniques> techniqueRangeY{};
    std::array<std::string, kCompanionTechniques> techniqueScript;   // appended to code
    std::array<int, kCompanionTechniques> techniqueLearnLevel{};
    std::array<int, kCompanionTechniques> techniqueOdds{};
};

extern std::array<CharacterRecord, kCharacterRecords> Characters;
extern std::array<CompanionRecord, kCompanionRecords> Companions;
extern int CompanionKind;   // 0 = no companion

// The sprite set whose pictures were last loaded for characters 1, 5 and 8 (costume variants).
extern std::string LoadedSheetTial, LoadedSheetRill, LoadedSheetLast;

// The record of the leader (CurrentCharacter) and of the current companion; a GameError when
// the index lies outside the array.
CharacterRecord& LeaderRecord();
CompanionRecord& CurrentCompanionRecord();

// The new-game contents of Characters(1..8) and Companions(1..16). Names and technique titles
// are left empty (their glyph texts come with the new-game state).
void InitCharacters();
void InitCompanions();

void ResetPartyRecordsState();

}  // namespace game
