// tests/combat/combat_fixture.h: a program folder of its own (technique and effect files are
// written into it), all game state reset, and helpers to write files and catch stderr.
#pragma once
#include <fstream>
#include <string>

#include "support/game_fixture.h"

namespace combattest {

class CombatTest : public testsupport::GameFixture {
protected:
    CombatTest() : testsupport::GameFixture(testsupport::FixtureOptions{.copyData = true}) {}

    void WriteTechnique(const std::string& name, const std::string& text) {
        std::ofstream out(programFolder() + "/data/stk/" + name + ".qln", std::ios::binary);
        out << text;
    }
    void WriteEffect(const std::string& name, const std::string& text) {
        std::ofstream out(programFolder() + "/data/stk/ef/" + name + ".qlf", std::ios::binary);
        out << text;
    }
};

}  // namespace combattest
