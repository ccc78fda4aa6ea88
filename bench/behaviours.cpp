// bench/behaviours.cpp: the cost of the busiest monster behaviours, headless and without drawing:
// three casters (the necromancer, the arch demon, Vargas) and three dragons and hounds (two
// wyverns, a hellhound), each run through the whole monster frame for 1,000 frames while the
// leader walks around them, so that their thinks, walks, techniques, summons and spells all run.
// A monster that dies is spawned again in its slot. Prints the cost per frame next to its 50 us
// target.
#include <cmath>

#include "monster_bench.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"

namespace {

using namespace game;

constexpr const char* kCodes[6] = {"zhli", "zdea", "zval", "zwyv", "zwyv", "zhel"};

void DefineBenchKinds() {
    for (int i = 0; i < 6; ++i) {
        MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(i + 1)];
        k = MonsterKindRecord{};
        k.name = "試験体";
        k.code = kCodes[i];
        k.subCode = kCodes[i];
        k.weaponCode = "W000";
        k.baseHp = 100000;
        k.moveFactor = 1.0f;
        k.spawnRuleX = 1001;
        k.actionRange = 60;
        k.singlePose = -1;
        k.kindFactor = 1.0f;
    }
}

void SetUpScene() {
    monsterbench::PrepareField(4321, 40);
    monsterbench::BuildScreen(false);
    DefineBenchKinds();
    for (int i = 0; i < 6; ++i) MonsterSpawn(5 + i, i + 1);
}

// The leader circles the middle of the screen, near and far from each monster in turn; a slot
// whose monster died gets its kind again.
void Frame(int frame) {
    const double t = frame * 0.02;
    ActorX[1] = static_cast<float>(512 + 300 * std::sin(t));
    ActorY[1] = static_cast<float>(300 + 100 * std::cos(t * 1.3));
    monsterbench::ActAll();
    for (int slot = 5; slot <= 10; ++slot) {
        if (Actors[static_cast<size_t>(slot)].state == 0) MonsterSpawn(slot, slot - 4);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return monsterbench::Main(argc, argv, {"six casters and dragons", SetUpScene, Frame,
                                           {"zhli", "zdea", "zval", "zwyv", "zhel"}});
}
