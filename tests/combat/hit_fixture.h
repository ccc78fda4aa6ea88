// tests/combat/hit_fixture.h: a fresh game with the leader at (350, 250), a weapon in its hand,
// and helpers to give an actor an attack definition and to put a monster into a slot.
#pragma once
#include <string>
#include <vector>

#include "base/random.h"
#include "combat/technique_files.h"
#include "items/item_table.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "shell/call_trace.h"
#include "support/game_fixture.h"

namespace combattest {

// One attack definition, written straight into the tables.
struct TestAttack {
    // The defaults let a test name just the fields it is about, as in {.isMagic = 1, .factor =
    // 2.0f}. Designated initialisers must follow the order of declaration, so moving a field here
    // can stop tests from compiling.
    int x1 = -10, x2 = 80, y1 = -30, y2 = 30, z1 = -120, z2 = 0;
    int duration = 4, stun = 20, isMagic = 0, element = 0, guardable = 1;
    float factor = 1.0f;
    int hitSound = 1;
    double knockX = 3, knockY = -2;
    std::string name = "test 1 1";
};

class HitTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        using namespace game;
        // Traced() reads the call trace, which has to be switched on before the calls a test wants
        // to find.
        CallTraceOn = true;
        // The leader's weapon is found in steps: CurrentCharacter, then the category and entry in
        // that character's record, then Items[1][1]. Change one of them and the others must
        // follow.
        CurrentCharacter = 1;
        CharacterRecord& c = Characters[1];
        c.weaponCategory = 1;
        c.weaponEntry = 1;
        Items[1][1] = ItemRecord{};
        Items[1][1].name = "test sword";
        // Together with attack 20 and the monster's defence 9 this gives the 21 that many expected
        // damages start from.
        Items[1][1].effAttack = 10;
        Items[1][1].factor2 = 1.0f;
        ActorRecord& leader = Actors[1];
        leader.state = 1;
        leader.code = "tia";
        leader.attack = 20;
        leader.hp = 100;
        leader.maxHp = 100;
        leader.moveFactor = 1.0f;
        // A factor left at 0 would reduce a monster's blow to the minimum of 1.
        leader.elementFactor.fill(1.0f);
        ActorX[1] = 350;
        ActorY[1] = 250;
        AttackScale[1] = 1.0f;
        PointRollDivisor = 5;
    }

public:
    // A monster of `hp` hit points in the slot, 40 wide, 20 deep, 100 high, standing at (x, y).
    static void PutMonster(int slot, float x, float y, int hp = 336) {
        using namespace game;
        ActorRecord& m = Actors[static_cast<size_t>(slot)];
        // Resets the whole record, so that magic, critical or resistances set by an earlier case
        // do not leak into the next one.
        m = ActorRecord{};
        m.name = "monster";
        m.code = "zgob";
        m.subCode = "zgob";
        m.state = 1;
        m.hp = hp;
        m.maxHp = hp;
        m.defense = 9;
        m.hitWidth = 40;
        m.hitDepth = 20;
        m.hitHeight = 100;
        m.visualHeight = 100;
        m.moveFactor = 1.0f;
        m.elementFactor.fill(1.0f);
        ActorX[static_cast<size_t>(slot)] = x;
        ActorY[static_cast<size_t>(slot)] = y;
        ActorZ[static_cast<size_t>(slot)] = 0;
        ActorJumpZ[static_cast<size_t>(slot)] = 0;
        const size_t s = static_cast<size_t>(slot);
        // These values live in arrays beside the record, so the reset above does not reach them.
        // PoisonFlag, StatusD and the status timers are not cleared here; a test that checks them
        // has to do so itself.
        Invulnerable[s] = 0;
        LastHitName[s] = "";
        HitStun[s] = 0;
        KnockState[s] = 0;
        KnockSpeedX[s] = 0;
        KnockSpeedZ[s] = 0;
        ComboHits[s] = 0;
        ComboDamage[s] = 0;
        StatusA[s] = 0;
        StatusB[s] = 0;
        AttackWindow[s] = 0;
        LastAttacker[s] = 0;
    }

    static void GiveAttack(int actor, int k, const TestAttack& t) {
        using namespace game;
        // The indexes are not checked, so k must lie inside the attack tables.
        const size_t a = static_cast<size_t>(actor), i = static_cast<size_t>(k);
        AttackBoxX1[a][i] = t.x1;
        AttackBoxX2[a][i] = t.x2;
        AttackBoxY1[a][i] = t.y1;
        AttackBoxY2[a][i] = t.y2;
        AttackBoxZ1[a][i] = t.z1;
        AttackBoxZ2[a][i] = t.z2;
        AttackDuration[a][i] = t.duration;
        AttackStun[a][i] = t.stun;
        AttackIsMagic[a][i] = t.isMagic;
        AttackElement[a][i] = t.element;
        AttackGuardable[a][i] = t.guardable;
        AttackFactor[a][i] = t.factor;
        AttackHitSound[a][i] = t.hitSound;
        AttackKnockX[a][i] = t.knockX;
        AttackKnockY[a][i] = t.knockY;
        AttackName[a][i] = t.name;
        // Makes k the actor's current attack, the one the damage functions look up. The attack
        // window is left alone; a test that runs whole frames opens it itself.
        AttackIndex[a] = k;
    }

    // True when the sound was asked for on that channel (it is cached there by name).
    static bool SoundOnChannel(int channel, const std::string& name) {
        // Names stay cached until they are overwritten, so clear the channel first to learn about
        // a single call.
        for (const std::string& cached : game::SoundNames[static_cast<size_t>(channel)]) {
            if (cached == name) return true;
        }
        return false;
    }
    static int SoundsOnChannel(int channel) {
        int n = 0;
        for (const std::string& cached : game::SoundNames[static_cast<size_t>(channel)]) n += !cached.empty();
        return n;
    }
    static std::vector<std::string> Traced(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& call : game::CallTrace) {
            // rfind with start position 0 can match at the beginning only, which makes this a test
            // for the prefix.
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        }
        return found;
    }
};

}  // namespace combattest
