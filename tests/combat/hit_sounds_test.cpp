// Hit sounds by kind, weapon and armour, and the status effects of the party's weapons.
#include <gtest/gtest.h>

#include "combat/hit_fixture.h"
#include "combat/hit_sounds.h"
#include "party/leader_status.h"

using namespace game;

namespace combattest {
namespace {

// Checks which sound a hit plays and which status effects a weapon leaves on a monster. The sound
// tests clear channel 11, call PlayHitSound and read back the names cached on that channel. The
// status tests script pairs of random draws, call InflictWeaponStatus and look at the flags and
// timers of monster 5. Both parts find the weapon through the attacker's number, 1 for the leader
// and 4 for the companion, so the character, companion and item tables must be filled before the
// call.
class HitSounds : public HitTest {
protected:
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const std::string& n : SoundNames[11]) {
            // Cuts off the folder. This relies on the names starting with it; substr throws for a
            // name shorter than the prefix.
            if (!n.empty()) names.push_back(n.substr(std::string("\\data\\def\\").size()));
        }
        // Sorted, so the place of a name in the cache does not matter. Expected lists with two
        // names must be in alphabetical order, as in crash1, z-in1.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(HitSounds, TheKindOrASpecialWeaponOrArmourPicksTheSound) {
    struct Case {
        const char* what;
        // Attacker 1 is the leader, 4 the companion and 6 a monster. A special weapon or armour
        // replaces the sound of the kind: kind 1 alone plays dam-sw1, but with weapon 2 of
        // character 2 it plays dam-NUT1. Cell A and the armour can both add a sound, so one hit
        // may play two.
        int attacker, kind, character, weaponEntry, companionCategory, companionEntry, equipA, equipB;
        std::vector<std::string> played;
    } cases[] = {
        {"kind 1", 1, 1, 1, 1, 0, 0, 0, 0, {"dam-sw1"}},
        {"kind 2", 1, 2, 1, 1, 0, 0, 0, 0, {"dam-pt1"}},
        {"kind 3", 1, 3, 1, 1, 0, 0, 0, 0, {"dam-ax1"}},
        {"kind 4", 1, 4, 1, 1, 0, 0, 0, 0, {"dam-rp1"}},
        {"kind 5", 1, 5, 1, 1, 0, 0, 0, 0, {"dam-blo1"}},
        {"kind 14", 1, 14, 1, 1, 0, 0, 0, 0, {"dam-NUT1"}},
        {"kind 0", 1, 0, 1, 1, 0, 0, 0, 0, {}},
        {"kind 6", 1, 6, 1, 1, 0, 0, 0, 0, {}},
        {"kind 13", 1, 13, 1, 1, 0, 0, 0, 0, {}},
        {"character 2, weapon 2", 1, 1, 2, 2, 0, 0, 0, 0, {"dam-NUT1"}},
        {"character 2, weapon 3", 1, 1, 2, 3, 0, 0, 0, 0, {"inuj1"}},
        {"character 2, weapon 4", 1, 1, 2, 4, 0, 0, 0, 0, {"inuj2"}},
        {"character 1, weapon 2", 1, 1, 1, 2, 0, 0, 0, 0, {"dam-sw1"}},
        {"companion claw 3", 4, 1, 1, 1, 6, 3, 0, 0, {"dam-NUT1"}},
        {"companion claw 9", 4, 1, 1, 1, 6, 9, 0, 0, {"inuj2"}},
        {"companion category 5, entry 9", 4, 1, 1, 1, 5, 9, 0, 0, {"dam-sw1"}},
        {"monster on armour 9 and cell A 16", 6, 1, 1, 1, 0, 0, 16, 9, {"crash1", "z-in1"}},
        {"monster on armour 3", 6, 2, 1, 1, 0, 0, 0, 3, {"dam-NUT1"}},
        {"monster on armour 14", 6, 2, 1, 1, 0, 0, 0, 14, {"inuj2"}},
        {"monster, plain armour", 6, 2, 1, 1, 0, 0, 0, 4, {"dam-pt1"}},
        {"the leader's armour is no special for its own hits", 1, 2, 1, 1, 0, 0, 16, 9, {"dam-pt1"}},
    };
    for (const Case& c : cases) {
        SoundNames[11].fill("");
        CurrentCharacter = c.character;
        // The weapon and armour go into the record of the character made current above, because
        // the sound is chosen from that one.
        Characters[static_cast<size_t>(c.character)].weaponEntry = c.weaponEntry;
        Characters[static_cast<size_t>(c.character)].equipAEntry = c.equipA;
        Characters[static_cast<size_t>(c.character)].equipBEntry = c.equipB;
        CompanionKind = 2;
        Companions[2].weaponCategory = c.companionCategory;
        Companions[2].weaponEntry = c.companionEntry;
        PlayHitSound(c.attacker, c.kind);
        EXPECT_EQ(Played(), c.played) << c.what;
    }
}

class WeaponStatus : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        PutMonster(5, 401, 250);
        // Attack and magic differ so that the timers show their source: paralysis lasts 7 x 10 =
        // 70, faint and darkness 12 x 10 = 120.
        Items[1][1].effAttack = 12;
        Items[1][1].effMagic = 7;
    }
};

TEST_F(WeaponStatus, EachStatusRollsTwiceAgainstItsOwnResistance) {
    struct Case {
        const char* what;
        int status;            // entry 1 poison .. 4 darkness
        int chance, resist;
        // Both draws are scaled to whole numbers from 0 to 99. The first must be above the
        // resistance, so 0.999 gives 99 and does not pass 99. The second must be below the chance,
        // so 0.30 fails against 30 and 0.29 passes.
        float r1, r2;
        bool takes;
    } cases[] = {
        {"poison", kStatusPoison, 100, 0, 0.01f, 0.99f, true},
        {"r1 must pass the resistance", kStatusPoison, 100, 0, 0.0f, 0.0f, false},
        {"resistance 99 blocks all", kStatusPoison, 100, 99, 0.999f, 0.0f, false},
        {"r2 must be below the chance", kStatusParalysis, 30, 10, 0.5f, 0.30f, false},
        {"paralysis", kStatusParalysis, 30, 10, 0.5f, 0.29f, true},
        {"faint", kStatusFaint, 50, 20, 0.21f, 0.1f, true},
        {"darkness", kStatusDarkness, 50, 20, 0.21f, 0.1f, true},
    };
    for (const Case& c : cases) {
        PutMonster(5, 401, 250);
        // PutMonster leaves these flags and timers alone, so a status from the row before would
        // pass for a new one.
        PoisonFlag[5] = StatusA[5] = StatusATimer[5] = StatusB[5] = StatusBTimer[5] = StatusD[5] = StatusDTimer[5] = 0;
        Items[1][1].statusChance.fill(0);
        Items[1][1].statusChance[static_cast<size_t>(c.status)] = c.chance;
        Actors[5].statusResist.fill(0);
        Actors[5].statusResist[static_cast<size_t>(c.status)] = c.resist;
        // Every other entry of the resistances blocks, so only the status's own entry can pass.
        for (int s = 0; s <= 5; ++s) {
            if (s != c.status) Actors[5].statusResist[static_cast<size_t>(s)] = 100;
        }
        base::ScriptRandom({c.r1, c.r2});
        InflictWeaponStatus(5, 1);
        // Both draws are made even when the first has already failed. Statuses with chance 0 draw
        // nothing, or the count would be higher.
        EXPECT_EQ(base::RandomDrawCount(), 2) << c.what;
        // Picks the flag that belongs to the row's status and, except for poison, also the exact
        // timer.
        const bool took = c.status == kStatusPoison      ? PoisonFlag[5] == 1
                          : c.status == kStatusParalysis ? StatusA[5] == 1 && StatusATimer[5] == 70
                          : c.status == kStatusFaint     ? StatusB[5] == 1 && StatusBTimer[5] == 120
                                                         : StatusD[5] == 1 && StatusDTimer[5] == 120;
        EXPECT_EQ(took, c.takes) << c.what;
    }
}

TEST_F(WeaponStatus, NoChancesNoDrawsAndSeveralCanTakeHold) {
    Items[1][1].statusChance.fill(0);
    InflictWeaponStatus(5, 1);
    EXPECT_EQ(base::RandomDrawCount(), 0);

    Items[1][1].statusChance[kStatusPoison] = 100;
    Items[1][1].statusChance[kStatusDarkness] = 100;
    // Two draws for each of the two statuses. 0.5 gives 50, above resistance 0 and below chance
    // 100, so both take hold in one call.
    base::ScriptRandom({0.5f, 0.5f, 0.5f, 0.5f});
    InflictWeaponStatus(5, 1);
    EXPECT_EQ(base::RandomDrawCount(), 4);
    EXPECT_EQ(PoisonFlag[5], 1);
    EXPECT_EQ(StatusD[5], 1);
    EXPECT_EQ(StatusA[5], 0);
}

TEST_F(WeaponStatus, TheCompanionsWeaponAndLongDurationsKeptInRange) {
    CompanionKind = 2;
    Companions[2].weaponCategory = 6;
    Companions[2].weaponEntry = 4;
    Items[6][4].name = "fang";
    Items[6][4].effAttack = 5000;   // ten times that is beyond 16 bits
    Items[6][4].statusChance[kStatusFaint] = 100;
    base::ScriptRandom({0.5f, 0.5f});
    // Attacker 4 uses the fang. The leader's weapon has no chance for this status and its attack
    // 12 would give a timer of 120, while 5000 x 10 = 50000 is held at 32767.
    InflictWeaponStatus(5, 4);
    EXPECT_EQ(StatusB[5], 1);
    EXPECT_EQ(StatusBTimer[5], 32767);
}

}  // namespace
}  // namespace combattest
