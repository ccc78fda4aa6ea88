/*
 * Chooses what a monster does next when its motion reaches a CHECK or REN step. A CHECK step goes
 * on only if the leader's last hit came from the slot's current attack; then the monster's code
 * selects a follow-up, often by level, a draw or the leader's condition. A REN step flips a coin
 * for the three doubles and hands over to their combo chains, which keep their stage in MonWorkA.
 */
#include "monsters/follow_ups.h"

#include <cstdlib>
#include <string>

#include "base/random.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "monsters/behaviours_wraiths.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "persist/config.h"
#include "shell/actor_pass.h"

namespace game {

namespace {

int R(int n) { return base::RandomDraw(n); }

// The follow-up of one CHECK step: loads names and remembers whether one was loaded.
struct FollowUp {
    int slot;
    // Also serves as a lock: kinds that try two techniques in a row test it so that the second
    // does not replace the first.
    bool chained = false;
    void Load(const std::string& name) {
        LoadActorTechnique(slot, name);
        chained = true;
    }
};

// The minotaur's follow-ups by its phase, kept in its SpawnSpeedX: 0 fresh, 1 after the throw
// opener, 2 after the first follow-up.
void MinotaurFollowUp(FollowUp& f, ActorRecord& a) {
    float& phase = SpawnSpeedX[static_cast<size_t>(f.slot)];
    // With phase 2, each CHECK has one chance in two of going on, split evenly, so "zminwazMT2"
    // and "zminwazMT3" come up one time in four each.
    auto lastStage = [&] {
        const bool roll = R(2) == 0;   // drawn whenever the condition is tested
        if (phase == 2 && roll && !f.chained) f.Load(R(2) == 0 ? "zminwazMT2" : "zminwazMT3");
    };
    if (a.name == "アヌビス") {
        if (phase == 0) {
            f.Load("zminwazMT1");
            phase = 2;
        }
        lastStage();
    }
    // Phase 0 loads the throw opener, the next CHECK loads "zminwazMT1b", and later ones reach
    // lastStage. The chained tests stop one CHECK from running through several phases, since phase
    // is changed right after a load. It then stays at 2 until MinotaurThink rolls 16.
    if (a.subCode == "zmin") {
        if (phase == 0) {
            f.Load("zminwazMTH");
            phase = 1;
        }
        if (phase == 1 && !f.chained) {
            f.Load("zminwazMT1b");
            phase = 2;
        }
        lastStage();
    }
}

void SpeciesFollowUp(FollowUp& f) {
    const size_t s = static_cast<size_t>(f.slot);
    ActorRecord& a = Actors[s];
    const std::string& code = a.code;
    const int level = a.level;
    if (code == "zhip") {
        f.Load("zhipwaz2b");
    } else if (code == "zhar") {
        // The draw stands first so that it is made at any level. At level 23 with sub-code "zhar",
        // "zharwaz2" comes half the time, "zharwaz4" a quarter, and nothing the remaining quarter.
        if (R(2) == 1 && level >= 19 && a.subCode == "zhar") f.Load("zharwaz2");
        const bool roll = R(2) == 1;   // drawn whenever the condition is tested
        if (!f.chained && roll && level >= 23) f.Load(a.subCode == "zhar" ? "zharwaz4" : "zharwaz6");
    } else if (code == "zhit") {
        if (R(2) == 0 && level >= 11) f.Load("zhitwaz5b");
    } else if (code == "zjab") {
        if (level >= 11) f.Load("zjabwaz4b");
    } else if (code == "zman") {
        // The two loads need different values of PlayerKnockedDown, -1 and 0, so they cannot both
        // apply.
        if (R(3) == 0 && PlayerKnockedDown == -1 && level >= 21) f.Load("zmanwaz2");
        if (!f.chained && a.armor > 0 && PlayerKnockedDown == 0) f.Load("zmanwaz1b");
    } else if (code == "zwyv") {
        if (R(2) == 1 && level >= 6 && Difficulty >= 1) f.Load("zwyvwaz3b");
    } else if (code == "zsne") {
        if (R(2) == 1 && level >= 11) f.Load("zsnewaz2b");
    } else if (code == "zmum" || code == "zmub") {
        f.Load(code + (R(2) == 0 ? "waz1b" : "waz1c"));
    } else if (code == "zhir") {
        f.chained = true;
        if (PlayerKnockedDown == -1 || CollapseKind == 1) {
            static const char* const kDown[] = {"zhirwaz2b", "zhirwaz2c", "zhirwaz2d"};
            f.Load(kDown[R(3)]);
        } else {
            f.Load(R(2) == 0 ? "zhirwaz1b" : "zhirwaz1c");
        }
    } else if (code == "zwog") {
        if (R(3) >= 1) f.Load("zwogwaz3b");
    } else if (code == "zgar") {
        // Once this branch is taken, a leader too far away or a lost draw means no follow-up at
        // all; the "waz2" techniques belong only to the other branch.
        if ((PlayerState == "SIN" || PlayerKnockedDown == -1) && GrabHolder < 5) {
            const double dx = std::abs(ActorX[s] - ActorX[kLeaderSlot]);
            const double dy = std::abs(ActorY[s] - ActorY[kLeaderSlot]);
            // Every draw written in the condition is made, even when the distance already fails.
            const bool roll = R(2) == 0;
            if (dx <= 70 && dy <= 30 && roll) f.Load(code + "waz3");
        } else {
            f.Load(R(2) == 0 ? "zgarwaz2c" : "zgarwaz2b");
        }
    } else if (code == "zang") {
        if (R(3) >= 1) {
            // "zangwaz2" is listed twice to double its weight. With the two-in-three draw before
            // it, it comes one time in three, "zangwaz1" and "zangwaz3" one in six each, and
            // nothing one in three.
            static const char* const kNext[] = {"zangwaz1", "zangwaz2", "zangwaz3", "zangwaz2"};
            f.Load(kNext[R(4)]);
        }
    } else if (code == "zval") {
        f.Load(R(3) == 0 ? "zvalwaz5b" : "zvalwaz5c");
    } else if (code == "zzok-W") {
        if ((GrabHolder == f.slot || GrabHolder < 5) && Actors[kLeaderSlot].hp < 1) {
            f.chained = true;
            f.Load(R(3) == 0 ? "zzok-Wwaz2" : "zzok-Wwaz1");
        }
    } else if (code == "zzok-E") {
        f.chained = true;
        f.Load(R(2) == 0 ? "zzok-Ewaz2" : "zzok-Ewaz1");
    } else if (code == "zdem") {
        if (R(2) == 0) f.Load("zdemwaz6");
    } else if (code == "zdea") {
        f.chained = true;
        static const char* const kNext[] = {"zdeawaz1b", "zdeawaz1c", "zdeawaz1d"};
        f.Load(kNext[R(3)]);
    } else if (code == "zeab") {
        f.chained = true;
        f.Load(R(3) == 0 ? "zeabwaz1c" : "zeabwaz1b");
    } else if (code == "zsks") {
        // Continues only while this very slot holds the grab.
        if (GrabHolder == f.slot) {
            f.chained = true;
            f.Load("zskswaz2c");
        }
    } else if (code == "zmin") {
        MinotaurFollowUp(f, a);
    }
}

}  // namespace

bool LeaderHitByCurrentAttack(int slot) {
    if (!IsBodySlot(slot)) return false;
    const int index = AttackIndex[static_cast<size_t>(slot)];
    // A definition beyond the table was never filled: nothing is tested against it.
    if (index < 0 || index >= kAttackSlots) return false;
    // Compares names, not slots, so another monster's attack of the same name also counts as a
    // hit.
    return AttackName[static_cast<size_t>(slot)][static_cast<size_t>(index)] == LastHitName[kLeaderSlot];
}

void RunCheckStep(int slot) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    if (!LeaderHitByCurrentAttack(slot)) return;
    FollowUp f{slot};
    SpeciesFollowUp(f);
    // A CHECK that chose nothing leaves MotionReplaced alone.
    if (f.chained) MotionReplaced = -1;
}

void RunRenStep(int slot) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    const std::string& code = Actors[static_cast<size_t>(slot)].code;
    // The draw comes after the code test, so other kinds use up no random number. A lost draw
    // leaves the combo stage unchanged, and the next REN step tries the same stage again.
    if (code == "tia" && base::RandomDraw(2) == 0) TialComboChain(slot);
    if (code == "mor" && base::RandomDraw(2) == 0) MoriComboChain(slot);
    if (code == "cro" && base::RandomDraw(2) == 0) CrowComboChain(slot);
}

}  // namespace game
