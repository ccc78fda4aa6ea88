// tests/monsters/think_fixture.h: a monster in slot 5 (a jaguar by default) and the leader at a
// chosen distance, with helpers that script the rolls of one behaviour run and read back what it
// started.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "monster_fixture.h"
#include "monsters/behaviour_frame.h"
#include "party/party_records.h"
#include "shell/main_loop.h"

namespace thinktest {

using namespace game;

class ThinkTest : public montest::MonsterTest {
protected:
    void SetUp() override {
        montest::MonsterTest::SetUp();
        Hy(5, 1, 1000);
        Mon(5).actionRange = 30;
        Mon(5).code = "zjab";
        ActorX[1] = 400;
        ActorY[1] = 300;
        CompanionKind = 0;
    }
    // Puts the leader at (|dx|, |dy|) from the monster, on its right.
    static void Leader(float dx, float dy) {
        ActorX[1] = ActorX[5] + dx;
        ActorY[1] = ActorY[5] + dy;
    }
    // A draw that yields `value` from Int(Rnd * n).
    static float Draw(int value, int n) { return (static_cast<float>(value) + 0.5f) / static_cast<float>(n); }
    // What one run of `proc` on slot 5 started ("waz1", "reaction 3", "" for nothing), with the
    // first draw giving roll r over the monster's actionRange and `more` draws after it.
    std::string Run(BehaviourProc proc, int r, std::vector<float> more = {}) {
        Mon(5).state = 1;
        CallTrace.clear();
        std::vector<float> draws{Draw(r, Mon(5).actionRange)};
        draws.insert(draws.end(), more.begin(), more.end());
        base::ScriptRandom(draws);
        proc(5);
        return Started();
    }
    std::string Started() const {
        std::string started;
        const std::string load = "LoadActorTechnique 5 " + Mon(5).code;
        for (const std::string& c : CallTrace) {
            if (c.rfind(load, 0) == 0) started = c.substr(load.size());
            if (c.rfind("StartActorReaction 5 ", 0) == 0) started = "reaction " + c.substr(21);
        }
        return started;
    }
};

}  // namespace thinktest
