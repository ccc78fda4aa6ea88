// bench/drifting_behaviours.cpp: the cost of the busiest float-driven behaviours in a field
// frame, headless and without drawing: two dragons drifting, two mantas swimming, a siren homing
// in and a griffon thinking while it walks, each run through the monster frame, with the respawn
// tick refilling a slot whenever one is freed. Prints the cost per frame next to its 50 us target.
#include "monster_bench.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"

namespace {

using namespace game;

// A kind of the given code and variant on the harpy's template.
void Derive(int kind, const char* name, const char* code, const char* subCode, int actionRange, int element) {
    MonsterKindRecord& k = MonsterKinds[static_cast<size_t>(kind)];
    k = MonsterKinds[3];
    k.name = name;
    k.code = code;
    k.subCode = subCode;
    k.actionRange = actionRange;
    k.presetElement = element;
}

// The kinds: a gold dragon, a salamander, two mantas, the siren and the griffon.
void DefineBenchKinds() {
    DefineKindHarpy(3, 1, 10, 200);
    Derive(1, "ゴールドドラゴン", "zwyv", "zwyc", 70, 0);
    Derive(2, "サラマンダー", "zwyv", "zwyb", 70, 1);
    Derive(4, "マンタ", "zman", "zman", 100, 0);
    Derive(5, "小マンタ", "zman", "zmab", 100, 0);
    DefineKindSiren(6, 1, 10, 0);
    DefineKindGriffon(7, 1, 0, 1.0f, 300);
    ScaleKindsByDifficulty(35);
}

void SetUpScene() {
    monsterbench::PrepareField(4321, 20);
    monsterbench::BuildScreen(true);
    ScreenRecord& s = CurrentScreen();
    s.spawnEntries = 3;
    s.spawnKind[1] = 1;
    s.spawnWeight[1] = 40;
    s.spawnKind[2] = 4;
    s.spawnWeight[2] = 30;
    s.spawnKind[3] = 6;
    s.spawnWeight[3] = 30;
    DefineBenchKinds();
    constexpr int kinds[] = {1, 2, 4, 5, 6, 7};
    for (int i = 0; i < 6; ++i) MonsterSpawn(5 + i, kinds[i]);
}

void Frame(int frame) {
    monsterbench::Stir(frame);
    monsterbench::ActAll();
    MonsterRespawnTick();
}

}  // namespace

int main(int argc, char** argv) {
    return monsterbench::Main(argc, argv, {"two dragons, two mantas, a siren and a griffon", SetUpScene, Frame,
                                           {"zwyv", "zman", "zhar", "zgri"}});
}
