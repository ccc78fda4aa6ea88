/*
 * Builds the leader's and the companion's actor slots from their stored records and equipped
 * items, and loads the motions and pictures that go with them. Set-up copies record values into
 * the slot, applies the items, then empties and refills the slot's technique cache. During play
 * the leader's hit points and best combo change outside the record, so StoreActiveCharacter has to
 * run before a set-up that would overwrite them. The picture loaders read the sprite-set code from
 * the slot, so they depend on set-up having run first.
 */
#include "party/character_setup.h"

#include <cstdint>
#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "combat/hit_checks.h"
#include "combat/technique_cache.h"
#include "items/item_table.h"
#include "media/picture_loader.h"
#include "menus/item_popup.h"
#include "party/actors.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "script/event_script.h"

namespace game {

int CurrentCharacter = 1;
// -1 while the float item sits in cell B, otherwise 0.
int FloatEquipped = 0;
int PointRollDivisor = 5;
// The three counters go up on entry to their functions and return to 0 only in
// ResetCharacterSetupState.
int StoreActiveCharacterCalls = 0;
int SetupActiveCharacterCalls = 0;
int SetupCompanionCalls = 0;

namespace {

constexpr int kFloatCategory = 14, kFloatEntry = 20;
constexpr int kBestComboHitsLimit = 32767;   // the record's 16-bit field
constexpr double kFullGauge = 500.0;

// A record read from the party records; an index outside the table is no item.
const ItemRecord& ItemAt(int category, int entry) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const ItemRecord kNoItem{};
    if (category < 0 || category >= kItemCategoryCount || entry < 0 || entry >= kItemEntryCount) return kNoItem;
    return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
}

// Takes 64 bits so that a caller's sum cannot wrap before the range test; what only names the
// value in the error text.
int Checked16(int64_t value, const char* what) {
    if (value < -32768 || value > 32767) throw base::GameError(std::string("overflow in the leader's ") + what);
    return static_cast<int>(value);
}

// Base plus the two cells' percentage bonuses of it, to the nearest integer (halves to even).
int WithBonus(int base, int bonusA, int bonusB, const char* what) {
    // The percentages are added first and rounded once: base 50 with bonuses 10 and 15 gives 25
    // percent, 12.5, rounded to 12, so 62. Both the bonus sum and the result must fit 16 bits, or
    // Checked16 throws.
    const int bonus = Checked16(static_cast<int64_t>(bonusA) + bonusB, what);
    const int64_t result = static_cast<int64_t>(base::RoundHalfEven(bonus / 100.0 * base)) + base;
    return Checked16(result, what);
}

// One zero among the factors makes the whole product 0, and the result is then 1 whatever the
// others were. The actor's moveFactor is used as a divisor, so it must not be 0.
float NonZeroFactor(float product) { return product == 0.0f ? 1.0f : product; }

// The element opposite e: 1 and 2, 3 and 4, 5 and 6.
int OppositeElement(int e) { return e % 2 == 1 ? e + 1 : e - 1; }

// Cell A sets the factors and cell B multiplies them, so A must come first. With A = 1 and B = 3,
// entries 1 and 2 become 0.75 and 1.35 and the rest 1.1; B then raises all by 1.1 and scales entry
// 3 to 1.21 x 0.75 = 0.9075 and entry 4 to 1.21 x 1.35 = 1.6335.
void ApplyElementFactors(ActorRecord& actor, int elementA, int elementB) {
    actor.elementFactor.fill(elementA == 0 ? 1.0f : 1.1f);
    if (elementA >= 1 && elementA <= 6) {
        actor.elementFactor[static_cast<size_t>(elementA)] = 0.75f;
        actor.elementFactor[static_cast<size_t>(OppositeElement(elementA))] = 1.35f;
    }
    if (elementB != 0) {
        for (float& f : actor.elementFactor) f *= 1.1f;
        if (elementB >= 1 && elementB <= 6) {
            actor.elementFactor[static_cast<size_t>(elementB)] *= 0.75f;
            actor.elementFactor[static_cast<size_t>(OppositeElement(elementB))] *= 1.35f;
        }
    }
}

// The costume sprite set chosen by cell B, for the three characters that have costumes; reloads
// the leader's pictures when the set changed since they were last loaded.
void ChooseCostume(ActorRecord& actor, const CharacterRecord& c) {
    struct Costume { int entry; const char* subCode; };
    std::string* loaded = nullptr;
    std::string set;
    const bool cellB14 = c.equipBCategory == 14;
    // Falls back to the standard set unless cell B holds a category 14 item whose entry is listed:
    // character 1 with entry 26 gets "tiac".
    auto pick = [&](const char* standard, std::initializer_list<Costume> costumes) {
        set = standard;
        if (!cellB14) return;
        for (const Costume& costume : costumes) {
            if (c.equipBEntry == costume.entry) set = costume.subCode;
        }
    };
    switch (CurrentCharacter) {
    case 1: pick("tial", {{29, "tiab"}, {26, "tiac"}, {24, "tiad"}}); loaded = &LoadedSheetTial; break;
    case 5: pick("rill", {{30, "rilb"}}); loaded = &LoadedSheetRill; break;
    case 8: pick("last", {{29, "lasb"}, {26, "lasc"}}); loaded = &LoadedSheetLast; break;
    // Other characters keep the subCode already copied from their record, and no pictures are
    // loaded here.
    default: return;
    }
    // Must be set before the reload below, because LoadLeaderPictures builds its file names from
    // the slot's subCode.
    actor.subCode = set;
    if (actor.subCode != *loaded) LoadLeaderPictures();
    *loaded = actor.subCode;
}

// Character 8 learns techniques 3..11 from the companions' levels.
void DeriveLastTechniques(CharacterRecord& c) {
    // The comparison is strict: above(6, 20) needs level 21.
    auto above = [](int kind, int level) { return Companions[static_cast<size_t>(kind)].level > level; };
    // Cleared first, so the result follows the present levels and not an earlier set-up. Entry 12
    // is cleared as well but not granted below.
    for (int t = 3; t <= 12; ++t) c.learned[static_cast<size_t>(t)] = 0;
    const bool learned[] = {
        above(1, 10) && above(2, 10) && above(3, 10) && above(4, 10) && above(5, 10),   // 3
        above(6, 20),                                                                   // 4
        above(7, 20),                                                                   // 5
        above(9, 5) && above(10, 5),                                                    // 6
        above(8, 10),                                                                   // 7
        above(14, 5),                                                                   // 8
        above(11, 15) && above(16, 15),                                                 // 9
        above(12, 20),                                                                  // 10
        above(15, 20),                                                                  // 11
    };
    for (int t = 3; t <= 11; ++t) {
        // The table starts at technique 3, hence the offset.
        if (learned[t - 3]) c.learned[static_cast<size_t>(t)] = 1;
    }
}

// One of the leader's technique files into its cache, from row 1, sub-row 0.
void CacheLeaderFile(const std::string& name, int cacheKind) {
    int row = 1, kind = cacheKind, subRow = 0;
    LoadTechniqueCache(row, name, kind, subRow);
}

// Body values in record order: hitWidth, hitHeight, visualHeight, moveWidth, hitDepth, geometry6.
void CopyGeometry(ActorRecord& actor, const std::array<int, 6>& g) {
    actor.hitWidth = g[0];
    actor.hitHeight = g[1];
    actor.visualHeight = g[2];
    actor.moveWidth = g[3];
    actor.hitDepth = g[4];
    actor.geometry6 = g[5];
}

}  // namespace

// Rewrites the leader's slot from the record. The base stats are read from the record each time
// and the bonuses applied to the slot only, so repeated calls do not pile the bonuses up.
void SetupActiveCharacter() {
    ++SetupActiveCharacterCalls;
    CharacterRecord& c = LeaderRecord();
    const ItemRecord& w = ItemAt(c.weaponCategory, c.weaponEntry);
    const ItemRecord& a = ItemAt(c.equipACategory, c.equipAEntry);
    const ItemRecord& b = ItemAt(c.equipBCategory, c.equipBEntry);
    ActorRecord& actor = Actors[kLeaderSlot];

    actor.attack = WithBonus(c.baseAttack, a.attackBonus, b.attackBonus, "attack");
    actor.magic = WithBonus(c.baseMagic, a.magicBonus, b.magicBonus, "magic");
    actor.critical = WithBonus(c.baseCritical, a.criticalBonus, b.criticalBonus, "critical");
    actor.defense = WithBonus(c.baseDefense, a.defenseBonus, b.defenseBonus, "defence");
    actor.guardMax = WithBonus(c.baseGuardMax, a.guardBonus, b.guardBonus, "guard maximum");

    // The weapon decides the element of the leader's own attacks; the elements of cells A and B go
    // into elementFactor further down.
    actor.element = w.element;
    actor.hp = c.hp;
    actor.maxHp = c.maxHp;
    CopyGeometry(actor, c.geometry);
    actor.hoverHeight = c.hoverHeight;
    actor.name = c.name;
    actor.code = c.code;
    actor.subCode = c.subCode;

    actor.moveFactor = NonZeroFactor(w.moveFactor * c.moveFactor * a.moveFactor * b.moveFactor);
    FloatEquipped = c.equipBCategory == kFloatCategory && c.equipBEntry == kFloatEntry ? -1 : 0;

    // Runs after the record's subCode was copied, since it replaces that value for the characters
    // with costumes.
    ChooseCostume(actor, c);
    if (CurrentCharacter == 8) DeriveLastTechniques(c);

    // StoreActiveCharacter copies these two the other way; without that call first, newer values
    // are lost here.
    BestComboDamage = c.bestComboDamage;
    BestComboHits = c.bestComboHits;

    // Entry 0 is unused. Resistance is the plain sum of the two cells, 30 and 25 giving 55,
    // without the weapon, and it is written to the record as well as the slot.
    for (size_t k = kStatusPoison; k <= kStatusFifth; ++k) {
        c.statusResist[k] = Checked16(static_cast<int64_t>(a.statusChance[k]) + b.statusChance[k], "status resistance");
        actor.statusResist[k] = c.statusResist[k];
    }
    ApplyElementFactors(actor, a.element, b.element);

    // Character 8 uses the other attack file while StoryFlags[2] is below 2.
    const bool firstAttackFile = CurrentCharacter == 8 && StoryFlags[2] < 2;
    // The leader's rows are emptied first: a section the new character's files leave unfilled (a
    // file missing, empty or damaged) holds no step, never a motion of the character before.
    ClearActorCacheSections(kLeaderSlot);
    // Technique files are named by the code followed by the suffix, as every other technique is.
    CacheLeaderFile(c.code + (firstAttackFile ? "waz11" : "waz10"), kCacheLeaderAttacks);
    CacheLeaderFile(c.code + "POSE", kCacheLeaderPoses);
    CacheLeaderFile(c.code + "wazJ", kCacheLeaderJumpAttacks);

    PointRollDivisor = CurrentCharacter == 5 ? 4 : 5;
}

// Copies the companion's stats as they stand, with no item bonuses; the weapon adds its picture
// code, its element and its share of moveFactor.
void SetupCompanion() {
    ++SetupCompanionCalls;
    const CompanionRecord& p = CurrentCompanionRecord();
    const ItemRecord& w = ItemAt(p.weaponCategory, p.weaponEntry);
    ActorRecord& actor = Actors[kCompanionSlot];
    actor.attack = p.attack;
    actor.magic = p.magic;
    actor.critical = p.critical;
    actor.weaponCode = w.pictureCode;
    actor.element = w.element;
    actor.moveFactor = NonZeroFactor(w.moveFactor * p.moveFactor);
    actor.hp = p.hp;
    actor.tint = p.tint;
    CopyGeometry(actor, p.geometry);
    actor.hoverHeight = p.hoverHeight;
    actor.name = p.name;
    actor.code = p.code;
    actor.subCode = p.subCode;
    // The companion's rows are emptied first, as the leader's are: they hold this companion's
    // motions or none, never those of the companion before.
    ClearActorCacheSections(kCompanionSlot);
    // Without a companion the record has no code and there are no motion files to cache.
    if (p.code.empty()) return;
    int row = kCompanionCacheRow, kind = kCacheStances, subRow = 0;
    LoadTechniqueCache(row, p.code + "POSE", kind, subRow);
    // All three values are set again, so where the second file starts does not depend on the first
    // load.
    row = 4;
    kind = kCacheCompanionMotions;
    subRow = 0;
    LoadTechniqueCache(row, p.code + "OTM", kind, subRow);
}

// Must run while LeaderRecord() still returns the character whose values are in play, since it
// writes to whichever record that gives.
void StoreActiveCharacter() {
    ++StoreActiveCharacterCalls;
    CharacterRecord& c = LeaderRecord();
    c.bestComboDamage = BestComboDamage;
    // The record keeps the combo length in 16 bits: a longer combo is stored as the largest value.
    c.bestComboHits = BestComboHits > kBestComboHitsLimit ? kBestComboHitsLimit : static_cast<int>(BestComboHits);
    c.hp = Actors[kLeaderSlot].hp;
}

// Clears the leader's statuses, knock-back, combo and charge state; hit points are left alone.
void ResetBattleState() {
    PoisonFlag[kLeaderSlot] = 0;
    StatusA[kLeaderSlot] = 0;
    StatusB[kLeaderSlot] = 0;
    RegenFlag[kLeaderSlot] = 0;
    StatusD[kLeaderSlot] = 0;
    CharacterRecord& c = LeaderRecord();
    // The record's copies are cleared together with the live values, otherwise the next set-up
    // would bring the old bests back.
    c.bestComboDamage = 0;
    c.bestComboHits = 0;
    BestComboDamage = 0;
    BestComboHits = 0;
    LastPlayerAttacker = 0;
    GrabPoseKind = 0;
    GrabHolder = 0;
    Actors[kLeaderSlot].armor = 0;
    KnockState[kLeaderSlot] = 0;
    HitStun[kLeaderSlot] = 0;
    KnockSpeedX[kLeaderSlot] = 0;
    KnockSpeedZ[kLeaderSlot] = 0;
    CharacterFlags.fill(0);
    NextMotion.clear();
    ChargeLevel = 0;
    // The gauge starts full, not at 0 like the values around it.
    GuardGauge[kLeaderSlot] = kFullGauge;
    ItemPopupTimer = 0;
    ClearDamagePopups();
}

void LoadLeaderPictures() {
    const std::string& set = Actors[kLeaderSlot].subCode;
    LoadScrambledTexture(kLeaderSheetSlot, "\\data\\qlcg\\ch2\\fig" + set + "1.qas");
    LoadScrambledTexture(kLeaderStatusSlot, "\\data\\qlcg\\ch2\\sts" + set + ".qas");
}

void LoadCompanionPictures() {
    if (CompanionKind == 0) return;
    const std::string& set = Actors[kCompanionSlot].subCode;
    // Both loads run before either result is tested, so a failed sheet does not skip the status
    // picture.
    const bool sheet = LoadScrambledTexture(kCompanionSheetSlot, "\\data\\qlcg\\ch2\\" + set + "1.qas");
    const bool status = LoadScrambledTexture(kCompanionStatusSlot, "\\data\\qlcg\\ch2\\sts" + set + ".qas");
    if (!sheet || !status) LoadCompanionPicturesRetry();
}

// Loads both pictures once more, even if only one failed, and ignores the results, so there is no
// further attempt.
void LoadCompanionPicturesRetry() {
    const std::string& set = Actors[kCompanionSlot].subCode;
    LoadScrambledTexture(kCompanionSheetSlot, "\\data\\qlcg\\ch2\\" + set + "1.qas");
    LoadScrambledTexture(kCompanionStatusSlot, "\\data\\qlcg\\ch2\\sts" + set + ".qas");
}

// SetupActiveCharacter sets neither weaponCode nor AttackScale, so this is needed after a change
// of character or weapon.
void LoadLeaderWeaponSprite() {
    const CharacterRecord& c = LeaderRecord();
    const ItemRecord& w = ItemAt(c.weaponCategory, c.weaponEntry);
    Actors[kLeaderSlot].weaponCode = w.pictureCode;
    LoadScrambledTexture(kLeaderWeaponSlot, "\\data\\bcag\\cgb\\" + w.pictureCode + ".qwn");
    AttackScale[kLeaderSlot] = w.factor2;
}

void LoadCompanionWeaponSprite() {
    if (CompanionKind < 0 || CompanionKind >= kCompanionRecords) return;   // errors are ignored here
    const CompanionRecord& p = Companions[static_cast<size_t>(CompanionKind)];
    const ItemRecord& w = ItemAt(p.weaponCategory, p.weaponEntry);
    Actors[kCompanionSlot].weaponCode = w.pictureCode;
    LoadScrambledTexture(kCompanionWeaponSlot, "\\data\\bcag\\cgb\\" + w.pictureCode + ".qwn");
    // Same product as in SetupCompanion, so a changed weapon takes effect without reloading the
    // motions.
    Actors[kCompanionSlot].moveFactor = NonZeroFactor(w.moveFactor * p.moveFactor);
    AttackScale[kCompanionSlot] = w.factor2;
}

// Restores the starting values given at the definitions above; the two lists have to agree.
void ResetCharacterSetupState() {
    CurrentCharacter = 1;
    FloatEquipped = 0;
    PointRollDivisor = 5;
    StoreActiveCharacterCalls = 0;
    SetupActiveCharacterCalls = 0;
    SetupCompanionCalls = 0;
}

}  // namespace game
