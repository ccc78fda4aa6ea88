// tests/monsters/held_motions.h: the cached motions of the monsters' fixtures.
#pragma once
#include "combat/technique_cache.h"
#include "combat/technique_opcodes.h"

namespace montest {

// Every slot's reactions and stance show one cell for a long while, as a monster's motion files
// give them: a section without steps would end its motion at once.
inline void HoldEveryMonsterMotion() {
    for (auto& row : game::CachedReactionFrames) {
        for (auto& section : row) {
            section[1].opcode = game::kOpHY;
            section[1].duration = 1000;
        }
    }
    for (auto& section : game::CachedStanceFrames) {
        section[1].opcode = game::kOpHY;
        section[1].duration = 1000;
    }
}

}  // namespace montest
