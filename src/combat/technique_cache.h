// combat/technique_cache.h: technique caches. The motions every actor uses again and again (the
// leader's combo attacks, jump attacks and poses, the companion's motions, the reactions and
// stances of the companion and the monsters) are read once into these tables when the actor is
// set up or spawned, and copied into the actor's running tables when the motion starts
// (technique_start). A cache file may hold several sections, each opened by a heading "#,<name>"
// that names where the steps after it go. The leader's attack and jump-attack files also fill
// the base attack tables with their DAM lines.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "combat/technique_files.h"

namespace game {

// Cache kinds (there is no kind 4).
inline constexpr int kCacheLeaderAttacks = 1;
inline constexpr int kCacheReactions = 2;
inline constexpr int kCacheStances = 3;
inline constexpr int kCacheCompanionMotions = 5;
inline constexpr int kCacheLeaderPoses = 6;
inline constexpr int kCacheLeaderJumpAttacks = 7;

// Shapes: rows and steps (0-based arrays, steps and records used from 1).
inline constexpr int kAttackCacheRows = 8, kAttackCacheSteps = 80;        // rows 1..7: "1".."5", "Mhuk1", "Mhuk2"
inline constexpr int kReactionCacheRows = 7, kReactionSubRows = 6, kReactionCacheSteps = 30;
inline constexpr int kStanceCacheRows = 7, kStanceCacheSteps = 80;        // row slot - 5; row 6 the companion
inline constexpr int kCompanionCacheRows = 8, kCompanionCacheSteps = 50;  // rows 1..7
inline constexpr int kPoseCacheRows = 17, kPoseCacheSteps = 40;           // rows 1..16
inline constexpr int kJumpCacheRows = 8, kJumpCacheSteps = 20;            // rows 1..7: "J1".."J7"
inline constexpr int kCompanionCacheRow = 6;   // the companion's row of the reaction and stance caches

// Reaction sub-rows.
inline constexpr int kReactionDamage = 0, kReactionDown = 1, kReactionGetUp = 2, kReactionMove = 3,
                     kReactionMove2 = 4, kReactionEvade = 5;

template <int Steps>
using CacheStepRow = std::array<ActionFrameRecord, Steps + 1>;
template <int Steps>
using CacheTrackRow = std::array<SecondaryStepRecord, Steps + 1>;

extern std::array<CacheStepRow<kAttackCacheSteps>, kAttackCacheRows> CachedAttackFrames;
extern std::array<CacheTrackRow<kAttackCacheSteps>, kAttackCacheRows> CachedAttackSteps;
extern std::array<std::array<CacheStepRow<kReactionCacheSteps>, kReactionSubRows>, kReactionCacheRows> CachedReactionFrames;
extern std::array<std::array<CacheTrackRow<kReactionCacheSteps>, kReactionSubRows>, kReactionCacheRows> CachedReactionSteps;
extern std::array<CacheStepRow<kStanceCacheSteps>, kStanceCacheRows> CachedStanceFrames;
extern std::array<CacheTrackRow<kStanceCacheSteps>, kStanceCacheRows> CachedStanceSteps;
extern std::array<CacheStepRow<kCompanionCacheSteps>, kCompanionCacheRows> CachedCompanionFrames;
extern std::array<CacheTrackRow<kCompanionCacheSteps>, kCompanionCacheRows> CachedCompanionSteps;
extern std::array<CacheStepRow<kPoseCacheSteps>, kPoseCacheRows> CachedPoseFrames;
extern std::array<CacheTrackRow<kPoseCacheSteps>, kPoseCacheRows> CachedPoseSteps;
extern std::array<CacheStepRow<kJumpCacheSteps>, kJumpCacheRows> CachedJumpFrames;
extern std::array<CacheTrackRow<kJumpCacheSteps>, kJumpCacheRows> CachedJumpSteps;

// Base attack tables [base row][attack]: rows 1..7 the attack sections, 8..14 the jump sections
// J1..J7; definitions from 1 in file order; names as read (a starter adds " 1 <LoadCounter>").
inline constexpr int kBaseAttackRows = 16;   // base rows 0..15
inline constexpr int kJumpBaseRowOffset = 7;
template <typename T>
using BaseAttackTable = std::array<std::array<T, kAttackSlots>, kBaseAttackRows>;
extern BaseAttackTable<int> BaseAttackBoxX1;
extern BaseAttackTable<int> BaseAttackBoxX2;
extern BaseAttackTable<int> BaseAttackBoxY1;
extern BaseAttackTable<int> BaseAttackBoxY2;
extern BaseAttackTable<int> BaseAttackBoxZ1;
extern BaseAttackTable<int> BaseAttackBoxZ2;
extern BaseAttackTable<int> BaseAttackDuration;
extern BaseAttackTable<int> BaseAttackStun;
extern BaseAttackTable<int> BaseAttackIsMagic;
extern BaseAttackTable<int> BaseAttackElement;
extern BaseAttackTable<int> BaseAttackHitSound;
extern BaseAttackTable<float> BaseAttackFactor;
extern BaseAttackTable<int> BaseAttackGuardable;
extern BaseAttackTable<double> BaseAttackKnockX;
extern BaseAttackTable<double> BaseAttackKnockY;
extern BaseAttackTable<std::string> BaseAttackName;
extern std::array<int, kBaseAttackRows> BaseAttackIndex;   // next definition to fill while a file loads

// Section names of the headings, in row (or sub-row) order.
inline constexpr std::string_view kAttackSections[] = {"1", "2", "3", "4", "5", "Mhuk1", "Mhuk2"};
inline constexpr std::string_view kJumpSections[] = {"J1", "J2", "J3", "J4", "J5", "J6", "J7"};
inline constexpr std::string_view kPoseSections[] = {"Mdam1", "Mdam2", "Mdam3", "Mdam4", "MdamR", "Mback2",
                                                     "Mdow1", "MdamR2", "MdamR3", "Msin3", "Msin1", "MsinFD",
                                                     "MITM1", "Mback", "Mlvup", "MdamL"};
inline constexpr std::string_view kStanceSection = "Zkam1";
inline constexpr std::string_view kReactionSections[] = {"Zdam1", "Zdow1", "Zhuk1", "Zido1", "Zido2", "Zmis1"};
inline constexpr std::string_view kCompanionSections[] = {"Zdam2", "Zdow2", "Zlvup1", "Zido5", "Zwin1", "ZcomB1", "dhk1"};

// One section of a cache: its steps and track records 0..N (used from 1). Empty spans when the
// kind, row or sub-row lies outside the kind's bounds.
struct CacheSection {
    std::span<ActionFrameRecord> steps;
    std::span<SecondaryStepRecord> track;
    int bound = 0;   // N: the last step and record
};
CacheSection GetCacheSection(int kind, int row, int subRow);

// Reads data\stk\<name>.qln into the caches, starting at (row, kind, sub-row); the headings change
// the caller's variables, which hold the last heading's choice afterwards. A file that cannot be
// read (missing, a folder, a link that leads nowhere, unreadable) changes nothing; a broken file
// ends the load where it is (sections loaded so far stay). A file without a step the caches keep
// (empty, WY lines alone, keywords the caches skip) is loaded all the same and leaves its sections
// without steps; its report names the motions it gives, which the callers have emptied before
// (ClearActorCacheSections): "slot 7's stance and reactions are left without steps". Each is
// reported once on stderr, the unreadable file with the system's reason.
void LoadTechniqueCache(int& row, std::string_view name, int& kind, int& subRow);
// Empties steps and track records 1..N of a section (opcode and duration only).
void ClearCacheSection(int row, int kind, int subRow);
// Empties every section that holds the motions of the actor in slot `actor`, as ClearCacheSection
// does: the leader's attacks, poses and jump attacks; the companion's stance, reactions and
// motions; a monster slot's stance and reactions. Called before the actor's files are read into
// them, so a section its files leave unfilled (a file missing, empty or damaged) holds no step
// rather than the motion of whoever held the rows before. Another slot changes nothing.
void ClearActorCacheSections(int actor);
// Writes opcode, text1, duration, operand3, operand4 and operand2 of a cached step.
void StoreCachedStep(int kind, int row, int step, int opcode, std::string_view text1, int duration, int operand3,
                     int operand4, int operand2, int subRow);
// Writes the opcode and the three voice names of a cached step.
void StoreCachedVoice(int kind, int row, int step, int opcode, std::string_view text1, std::string_view text2,
                      std::string_view text3, int subRow);

void ResetTechniqueCacheState();

}  // namespace game
