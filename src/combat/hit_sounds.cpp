/*
 * Turns a landed hit into sound and status effects, reading the shared party, actor and item
 * tables and keeping no state of its own. Sound selection looks at equipment first and falls back
 * to the attack's kind only if nothing there matched. Status infliction is a separate call that
 * finds the attacker's weapon, rolls against the target's resistances and writes the result into
 * the per-slot status arrays.
 */
#include "combat/hit_sounds.h"

#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/damage.h"
#include "items/item_table.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_status.h"
#include "party/party_records.h"

namespace game {

namespace {

constexpr int kHitSoundChannel = 11;

void PlayHit(const char* name) { PlaySoundEffect(kHitSoundChannel, std::string("\\data\\def\\") + name, 500, 1); }

// The sound of each hit-sound kind; other kinds are silent.
const char* KindSound(int kind) {
    switch (kind) {
    case 1: return "dam-sw1";
    case 2: return "dam-pt1";
    case 3: return "dam-ax1";
    case 4: return "dam-rp1";
    case 5: return "dam-blo1";
    case 14: return "dam-NUT1";
    default: return nullptr;
    }
}

// Null when CurrentCharacter is outside the table, so callers must test the result before reading
// equipment.
const CharacterRecord* Leader() {
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) return nullptr;
    return &Characters[static_cast<size_t>(CurrentCharacter)];
}

}  // namespace

void PlayHitSound(int attacker, int kind) {
    bool special = false;
    // Setting the flag here is what suppresses the kind's sound at the end.
    auto play = [&special](const char* name) {
        PlayHit(name);
        special = true;
    };
    const CharacterRecord* leader = Leader();
    if (attacker == kLeaderSlot && CurrentCharacter == 2 && leader) {
        switch (leader->weaponEntry) {
        case 2: play("dam-NUT1"); break;
        case 3: play("inuj1"); break;
        case 4: play("inuj2"); break;
        default: break;
        }
    }
    if (attacker == kCompanionSlot && CompanionKind >= 0 && CompanionKind < kCompanionRecords) {
        const CompanionRecord& c = Companions[static_cast<size_t>(CompanionKind)];
        if (c.weaponCategory == 6) {
            if (c.weaponEntry == 3) play("dam-NUT1");
            if (c.weaponEntry == 9) play("inuj2");
        }
    }
    // Slots above the companion's are the striking monsters, so here the leader's own equipment
    // picks the sound. The two cells are tested independently.
    if (attacker > kCompanionSlot && leader) {
        switch (leader->equipBEntry) {
        case 3: play("dam-NUT1"); break;
        case 9: play("crash1"); break;
        case 14: play("inuj2"); break;
        default: break;
        }
        if (leader->equipAEntry == 16) play("z-in1");
    }
    if (special) return;
    if (const char* name = KindSound(kind)) PlayHit(name);
}

void InflictWeaponStatus(int target, int attacker) {
    if (!IsBodySlot(target)) return;
    int category = 0, entry = 0;
    if (!PartyWeaponCell(attacker, category, entry)) return;
    const ItemRecord& weapon = Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
    const ActorRecord& t = Actors[static_cast<size_t>(target)];
    const size_t i = static_cast<size_t>(target);
    // Each status reads its own entry of the weapon's chances and of the target's resistances.
    for (int s : {kStatusPoison, kStatusParalysis, kStatusFaint, kStatusDarkness}) {
        const int chance = weapon.statusChance[static_cast<size_t>(s)];
        if (chance <= 0) continue;
        // Both numbers are drawn before either is tested, so the count of draws does not depend on
        // the first result.
        const int r1 = base::RandomDraw(100);
        const int r2 = base::RandomDraw(100);
        // Both comparisons are strict: with resistance 30 and chance 25, r1 must be 31..99 and r2
        // 0..24, about 17 in 100. A resistance of 99 or more blocks the status.
        if (!(r1 > t.statusResist[static_cast<size_t>(s)] && r2 < chance)) continue;
        switch (s) {
        case kStatusPoison: PoisonFlag[i] = 1; break;
        // The long long factor widens the product before it is clamped to 16 bits.
        case kStatusParalysis: InflictParalysis(target, base::Clamp16(10LL * weapon.effMagic)); break;
        case kStatusFaint: InflictFaint(target, base::Clamp16(10LL * weapon.effAttack)); break;
        case kStatusDarkness:
            StatusD[i] = 1;
            StatusDTimer[i] = base::Clamp16(10LL * weapon.effAttack);
            break;
        default: break;
        }
    }
}

}  // namespace game
