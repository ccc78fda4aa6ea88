// tests/monsters/kind_fixture.h: one monster of a chosen code in slot 5 at (400, 300) with the
// leader placed by its distance, and a think run with a scripted action roll that reports the
// technique or movement motion it started.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "monster_fixture.h"
#include "party/party_records.h"
#include "shell/call_trace.h"
#include "shell/main_loop.h"

namespace kindtest {

using montest::MonsterTest;

class KindTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        Hy(5, 1, 1000);
        Mon(5).actionRange = 100;
        game::CompanionKind = 0;
        Leader(0, 0);
    }
    // The leader |dx| across (to the right for dx >= 0) and |dy| deep from the monster.
    static void Leader(float dx, float dy) {
        game::ActorX[1] = game::ActorX[5] + dx;
        game::ActorY[1] = game::ActorY[5] + dy;
    }
    // A draw of Int(Rnd x n) that gives k.
    static float DrawOf(int k, int n) { return (static_cast<float>(k) + 0.5f) / static_cast<float>(n); }

    // Runs think once for an idle monster of (code, subCode) whose action roll is r, with the
    // further draws given; returns the suffix of the technique loaded last ("waz1"), "reaction N"
    // for a movement motion, "stance" for the stance, or "" when nothing started.
    std::string Think(void (*think)(int), const std::string& code, const std::string& subCode, int r,
                      std::vector<float> more = {}) {
        Mon(5).code = code;
        Mon(5).subCode = subCode;
        Mon(5).state = 1;
        game::CallTrace.clear();
        std::vector<float> draws{DrawOf(r, Mon(5).armor > 2 ? 30 : Mon(5).actionRange)};
        if (Mon(5).armor > 2) draws.insert(draws.begin(), 0.99f);
        draws.insert(draws.end(), more.begin(), more.end());
        base::ScriptRandom(draws);
        think(5);
        return Started(code);
    }
    std::string Started(const std::string& code) const {
        std::string started;
        const std::string load = "LoadActorTechnique 5 " + code;
        for (const std::string& c : game::CallTrace) {
            if (c.rfind(load, 0) == 0) started = c.substr(load.size());
            if (c.rfind("StartActorReaction 5 ", 0) == 0) started = "reaction " + c.substr(21);
            if (c == "StartActorStance 5") started = "stance";
        }
        return started;
    }
};

}  // namespace kindtest
