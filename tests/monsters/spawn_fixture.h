// tests/monsters/spawn_fixture.h: a fresh game with a level test screen at (1, 1) as the
// current screen, a leader of a chosen level, and helpers to fill kinds and the spawn table.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "base/random.h"
#include "combat/technique_cache.h"
#include "field/field_fixture.h"
#include "monsters/kind_table.h"
#include "monsters/held_motions.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/call_trace.h"
#include "support/game_fixture.h"

namespace spawntest {

class MonsterTest : public testsupport::GameFixture {
protected:
    explicit MonsterTest(testsupport::FixtureOptions options = {}) : GameFixture(options) {}
    void SetUp() override {
        GameFixture::SetUp();
        fieldtest::ResetFieldModules();
        montest::HoldEveryMonsterMotion();
        fieldtest::BuildTestScreen({}, 1, 1);
        game::CurrentCharacter = 1;
        game::Characters[1].level = 23;
        game::Difficulty = 1;
        game::MinMonsterLevel = 1;
        game::ActorX[1] = 500;
        game::ActorY[1] = 300;
        Screen().monstersLeft = 10;
        base::SeedRandom(7);
        game::CallTraceOn = true;
    }
    static game::ScreenRecord& Screen() { return game::Screens[1][1]; }

    // A plain fighting kind: the named code and sheet, standing on the ground, no growth rolls
    // that add anything.
    static void PlainKind(int kind, const char* code = "zscc") {
        game::MonsterKindRecord& k = game::MonsterKinds[static_cast<size_t>(kind)];
        k.name = "試験体";
        k.code = code;
        k.subCode = code;
        k.weaponCode = "W000";
        k.baseHp = 100;
        k.moveFactor = 1.0f;
        k.spawnRuleX = 1001;
        k.singlePose = -1;
        k.kindFactor = 1.0f;
    }
    // Spawn table entries (kind, weight) of the current screen.
    static void SpawnTable(std::initializer_list<std::pair<int, int>> entries, int maxMonsters, int left) {
        game::ScreenRecord& s = Screen();
        int e = 0;
        for (const auto& [kind, weight] : entries) {
            ++e;
            s.spawnKind[static_cast<size_t>(e)] = kind;
            s.spawnWeight[static_cast<size_t>(e)] = weight;
        }
        s.spawnEntries = e;
        s.maxMonsters = maxMonsters;
        s.monstersLeft = left;
    }
    static bool Traced(const std::string& call) {
        for (const std::string& c : game::CallTrace) {
            if (c == call) return true;
        }
        return false;
    }
};

}  // namespace spawntest
