// bench/caster_behaviours.cpp: the cost of six of the busiest later behaviours (casters and
// demons: two necromancers of different elements, a mummy, a crab demon, the dark-hall boss and an
// arch demon) run headless and without drawing through the monster frame for 1,000 frames, the
// leader standing among them so that they walk, cast and strike. Prints the cost per frame next
// to its 50 us target.
#include "monster_bench.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"

namespace {

using namespace game;

// A caster kind made from the mummy's record: its own code, sheet and element.
void CasterKind(int kind, const char* code, int element) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(kind)];
    k = MonsterKinds[3];
    k.code = code;
    k.subCode = code;
    k.presetElement = element;
    k.actionRange = 40;
}

void DefineBenchKinds() {
    DefineKindMummy(3, 1, 0, 300);
    DefineKindCrabDemon(4, 1, 0, 400);
    MonsterKinds[3].actionRange = 40;
    MonsterKinds[4].actionRange = 40;
    CasterKind(1, "zhli", 1);
    CasterKind(2, "zhli", 6);
    CasterKind(5, "zval", 6);
    CasterKind(6, "zdea", 6);
    ScaleKindsByDifficulty(35);
}

void SetUpScene() {
    monsterbench::PrepareField(2468, 20);
    monsterbench::BuildScreen(false);
    DefineBenchKinds();
    for (int i = 0; i < 6; ++i) MonsterSpawn(5 + i, 1 + i);
}

// The leader wanders so that the casters walk, cast and strike in turn; a defeated caster comes
// back in its slot.
void Frame(int frame) {
    ActorX[1] = static_cast<float>(300 + (frame * 7) % 400);
    ActorY[1] = static_cast<float>(200 + (frame * 3) % 200);
    const int slot = 5 + frame % 6;
    const size_t s = static_cast<size_t>(slot);
    if (frame % 41 == 0) {
        KnockSpeedX[s] = (frame & 64) != 0 ? 6.0 : -6.0;
        HitStun[s] = 12;
    }
    if (Actors[s].state == 0) MonsterSpawn(slot, 1 + frame % 6);
    monsterbench::ActAll();
}

}  // namespace

int main(int argc, char** argv) {
    return monsterbench::Main(argc, argv, {"six casters and demons", SetUpScene, Frame,
                                           {"zhli", "zmum", "zgar", "zval", "zdea"}});
}
