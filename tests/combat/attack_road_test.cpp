// One attack of the leader through the real main loop: the attack key starts the combo's first
// technique, its attack step opens the hit window, the next frame's window test strikes the
// monster, which takes the damage, flinches and is knocked back, with its combo, damage number,
// hit effect and hit sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/damage.h"
#include "combat/damage_popups.h"
#include "combat/effect_start.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/party_records.h"
#include "shell/call_trace.h"
#include "shell/field_frame.h"
#include "shell/main_loop.h"
#include "shell/field_test_support.h"
#include "plain_field_road.h"
#include "support/game_loop.h"

namespace {

using namespace game;

class AttackRoad : public combattest::PlainFieldRoad {
protected:
    void StartField() {
        StartPlainField();
        ItemRecord& weapon = Items[static_cast<size_t>(Characters[1].weaponCategory)]
                                  [static_cast<size_t>(Characters[1].weaponEntry)];
        weapon.effAttack = 10;
        weapon.statusChance.fill(0);
        Actors[1].attack = 20;
        Actors[1].critical = 0;
        Actors[1].state = 1;
        Actors[1].facing = 0;          // looking toward smaller x
        ActorX[1] = 350;
        ActorY[1] = 250;
        ActorZ[1] = 0;
        AttackScale[1] = 1.0f;

        // A goblin just ahead of the leader.
        ActorRecord& m = Actors[5];
        m.name = "ゴブリン";
        m.code = "zgob";
        m.subCode = "zgob";
        m.state = 1;
        m.hp = 336;
        m.maxHp = 336;
        m.defense = 9;
        m.hitWidth = 40;
        m.hitDepth = 20;
        m.hitHeight = 100;
        m.visualHeight = 100;
        m.moveFactor = 1.0f;
        m.elementFactor.fill(1.0f);
        ActorX[5] = 300;
        ActorY[5] = 250;
        ActorZ[5] = 0;
        // Its reactions and stance, read into the slot's cache row as a spawn reads them.
        const struct { const char* suffix; int kind, subRow; } motions[] = {
            {"dam1", kCacheReactions, kReactionDamage}, {"dow1", kCacheReactions, kReactionDown},
            {"huk1", kCacheReactions, kReactionGetUp},  {"ido1", kCacheReactions, kReactionMove},
            {"kam1", kCacheStances, 0},
        };
        for (const auto& motion : motions) {
            int row = 0, kind = motion.kind, subRow = motion.subRow;
            LoadTechniqueCache(row, m.code + motion.suffix, kind, subRow);
        }
    }
};

TEST_F(AttackRoad, TheAttackKeyHurtsTheMonsterWithNumberEffectAndSound) {
    StartField();
    CallTraceOn = true;
    int hitFrame = 0;
    std::vector<plat::RecordedDraw> digits;
    recorder().clear();
    ASSERT_TRUE(Pass({kKeyAttack}));
    EXPECT_EQ(Actors[5].hp, 336);   // the window opened by this frame is tested in the next
    for (int frame = 2; frame <= 20 && hitFrame == 0; ++frame) {
        recorder().clear();
        ASSERT_TRUE(Pass());
        if (Actors[5].hp != 336) {
            hitFrame = frame;
            for (const plat::RecordedDraw& d : recorder().draws()) {
                // (the display draws its own numbers from the same sheet, opaque)
                if (d.tag == kDigitTextureSlot && d.colour >> 24 == 0xBB) digits.push_back(d);
            }
        }
    }
    ASSERT_GT(hitFrame, 0) << "the attack never reached the monster";
    // (10 + 20 - 9) times the first combo attack's factor, 2 in the kit.
    EXPECT_EQ(Actors[5].hp, 294);
    EXPECT_EQ(LastHitName[5].rfind("tiawaz10-1 1 ", 0), 0u);
    EXPECT_EQ(ComboHits[5], 1);
    EXPECT_EQ(ComboDamage[5], 42);
    EXPECT_EQ(ComboShown, 5);
    EXPECT_EQ(LastAttacker[5], 0);
    EXPECT_LT(KnockSpeedX[5], 0.0);          // pushed away from the leader, toward smaller x
    EXPECT_TRUE(std::find(SoundNames[11].begin(), SoundNames[11].end(), "\\data\\def\\dam-sw1") !=
                SoundNames[11].end());
    bool effect = false;
    for (const EffectStartCall& e : EffectStartCalls) effect |= e.actor == 5 && e.name == "EFFdam3";
    EXPECT_TRUE(effect);
    // The damage number was drawn in the same frame: "42" in translucent white, ten pixels apart.
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(digits[0].src.left, 40);
    EXPECT_EQ(digits[1].src.left, 20);
    EXPECT_EQ(digits[1].x - digits[0].x, 10);
    EXPECT_EQ(digits[0].colour, 0xBBFFFFFFu);
    EXPECT_EQ(digits[0].y, 250 - 50 - 14);

    // The window stays open, but the same attack never strikes the monster twice.
    Passes(10);
    EXPECT_EQ(Actors[5].hp, 294);
}

// A person presses the attack key again some 9 to 18 frames after a press (0.15 to 0.3 s): each
// press goes on with the combo, every blow lands, and the monster stays stunned from one blow to
// the next, so the hit counter counts each of them.
TEST_F(AttackRoad, AComboPressedAtAPersonsPaceLandsAndCountsEveryBlow) {
    for (const int presses : {3, 5}) {
        for (const int pace : {9, 12, 15, 18}) {
            if (started_) EndAndResetGame();
            StartField();
            Actors[5].hp = Actors[5].maxHp = 100000;
            int deepest = 0, counter = 0, landed = 0, hp = Actors[5].hp;
            for (int frame = 0; frame < presses * pace + 60; ++frame) {
                const bool down = frame % pace < 3 && frame / pace < presses;
                ASSERT_TRUE(down ? Pass({kKeyAttack}) : Pass());
                if (PlayerState.rfind("ATKN", 0) == 0) deepest = std::max(deepest, PlayerState[4] - '0');
                counter = std::max(counter, ComboHits[5]);
                if (Actors[5].hp < hp) ++landed;
                hp = Actors[5].hp;
            }
            EXPECT_EQ(deepest, presses) << presses << " presses " << pace << " frames apart";
            EXPECT_EQ(landed, presses) << presses << " presses " << pace << " frames apart";
            EXPECT_EQ(counter, presses) << presses << " presses " << pace << " frames apart";
        }
    }
}

TEST_F(AttackRoad, AnAttackSwungTheOtherWayMisses) {
    StartField();
    Actors[1].facing = 1;   // looking toward larger x, the goblin behind
    Passes(1, {kKeyAttack});
    Passes(20);
    EXPECT_EQ(Actors[5].hp, 336);
}

}  // namespace
