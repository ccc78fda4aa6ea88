// tests/monsters/rule_fixture.h: one monster in slot 5 on a plain screen with the leader beside
// it, and a way to run one of its procedures with scripted draws and read what it started.
#pragma once
#include <string>
#include <vector>

#include "base/random.h"
#include "monster_fixture.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "shell/call_trace.h"

namespace ruletest {

class RuleTest : public montest::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        Hy(5, 1, 1000);
        Mon(5).actionRange = 100;
        game::ActorX[1] = 400;
        game::ActorY[1] = 300;
        game::CompanionKind = 0;
    }
    // Puts the leader dx across and dy deep from the monster in slot 5.
    static void LeaderAt(float dx, float dy) {
        game::ActorX[1] = game::ActorX[5] + dx;
        game::ActorY[1] = game::ActorY[5] + dy;
    }
    // The draw that makes Int(Rnd x n) = k.
    static float Pick(int k, int n) { return (static_cast<float>(k) + 0.5f) / static_cast<float>(n); }
    // Runs `proc` for slot 5 of `code` in `state` with these draws first; returns what it started:
    // the technique suffix, "reaction N", or "" for nothing.
    std::string Run(void (*proc)(int), const std::string& code, int state, std::vector<float> draws) {
        Mon(5).code = code;
        Mon(5).state = state;
        game::CallTrace.clear();
        base::ScriptRandom(std::move(draws));
        proc(5);
        std::string started;
        const std::string load = "LoadActorTechnique 5 " + code;
        for (const std::string& c : game::CallTrace) {
            if (c.rfind(load, 0) == 0) started = c.substr(load.size());
            if (c.rfind("StartActorReaction 5 ", 0) == 0) started = "reaction " + c.substr(21);
        }
        return started;
    }
    // A think in state 1 with action roll r (over actionRange) and the further draws `more`.
    std::string Think(void (*think)(int), const std::string& code, int r, std::vector<float> more = {}) {
        std::vector<float> draws{Pick(r, Mon(5).actionRange)};
        draws.insert(draws.end(), more.begin(), more.end());
        return Run(think, code, 1, draws);
    }
};

}  // namespace ruletest
