// monsters/kind_table.h: the monster templates of the current map set. The map-set build resets
// the table, the area's builder fills it (mostly through the family definitions of
// monsters/kind_definitions.h) and then scales it once by the difficulty setting; spawning reads
// it until the next build.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace game {

inline constexpr int kMonsterKindCount = 36;   // kinds 0..35

struct MonsterKindRecord {
    std::string name;
    std::string code;
    std::string subCode;
    int hitWidth = 0;
    int hitHeight = 0;
    int visualHeight = 0;
    int moveWidth = 0;
    int hitDepth = 0;
    int geometry6 = 0;
    std::string weaponCode;
    int armed = 0;
    int spawnRuleX = 0;
    int spawnRuleY = 0;
    int actionRange = 0;
    float moveFactor = 0.0f;
    int baseAttack = 0;
    int baseDefense = 0;
    int baseMagic = 0;
    int baseCritical = 0;
    int32_t baseHp = 0;
    int attackBonus = 0;
    int growAttack = 0;
    int growDefense = 0;
    int growMagic = 0;
    int growCritical = 0;
    int32_t hpGrowth = 0;
    int levelOffset = 0;
    int expBase = 0;
    int32_t dropBase = 0;
    int32_t pointsBase = 0;
    int presetElement = 0;
    std::array<int, 6> dropItem{};       // drop entry i: item entry
    std::array<int, 6> dropCategory{};   // drop entry i: item category; 0 empty
    std::array<int, 6> dropChance{};     // drop entry i: chance in thousandths
    std::array<float, 7> elementFactor{};
    int32_t tint = 0;
    // Status resistances in percent, entries 1..5: 1 poison, 2 paralysis, 3 faint, 4 darkness,
    // 5 kept but tested by nothing. A status lands when a roll 0..99 exceeds it.
    std::array<int, 6> statusResist{};
    int armor = 0;
    int evadeRate = 0;
    int guardRate = 0;
    int hoverHeight = 0;
    float kindFactor = 0.0f;
    int singlePose = 0;
};

extern std::array<MonsterKindRecord, kMonsterKindCount> MonsterKinds;
// Lowest level of monsters spawned in the current map set; non-zero once a map set's state was
// restored from its file.
extern int MinMonsterLevel;

// The difficulty pass of an area's builder over kinds 1..lastKind: base hit points and action
// range scaled by (0.8, 1.4), (1.0, 1.0), (1.2, 1.0), (1.3, 0.8), (1.5, 0.8) for Difficulty 0..4.
// It runs once on a freshly reset table per build, so the scaling never compounds.
void ScaleKindsByDifficulty(int lastKind);

void ResetKindTableState();

}  // namespace game
