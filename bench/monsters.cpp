// bench/monsters.cpp: the cost of the monsters' part of a field frame, headless and without
// drawing: three fighting monsters of the kind table (a scorpion, a goblin, a harpy hovering) and
// three of their projectiles and spell objects, each run through the monster frame (ground,
// hover, gravity, rage, statuses, attack windows, hurt recovery, knock-back slides and the
// behaviour of its code), then the respawn tick that refills a slot whenever one is freed.
// Prints the cost per frame next to its 50 us target.
#include "monster_bench.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"

namespace {

using namespace game;

// The kinds: three fighters and three objects (a thrown ball, a shot, a spell object).
void DefineBenchKinds() {
    DefineKindScorpion(1, 1, 0);
    DefineKindGoblin(2, "zgob", "WA01", 0, 250);
    DefineKindHarpy(3, 1, 10, 200);
    int cactus = 10;
    DefineKindCactus(cactus);   // the ball in kind 11
    MonsterKindRecord& shot = MonsterKinds[21];
    shot = MonsterKinds[11];
    shot.name = "雷";
    shot.code = "zwrt";
    MonsterKindRecord& spell = MonsterKinds[35];
    spell = MonsterKinds[11];
    spell.name = "火柱";
    spell.code = "zzok-F";
    spell.hoverHeight = 40;
    ScaleKindsByDifficulty(35);
}

void SetUpScene() {
    monsterbench::PrepareField(4321, 20);
    monsterbench::BuildScreen(true);
    ScreenRecord& s = CurrentScreen();
    s.spawnEntries = 3;
    s.spawnKind[1] = 1;
    s.spawnWeight[1] = 40;
    s.spawnKind[2] = 2;
    s.spawnWeight[2] = 30;
    s.spawnKind[3] = 3;
    s.spawnWeight[3] = 30;
    DefineBenchKinds();
    constexpr int kinds[] = {1, 2, 3, 11, 21, 35};
    for (int i = 0; i < 6; ++i) MonsterSpawn(5 + i, kinds[i]);
}

void Frame(int frame) {
    monsterbench::Stir(frame);
    monsterbench::ActAll();
    MonsterRespawnTick();
}

}  // namespace

int main(int argc, char** argv) {
    return monsterbench::Main(argc, argv, {"six monsters and their objects", SetUpScene, Frame, {}});
}
