// Technique and effect files of the built kit: every technique file loaded once from its file
// (the files of an area's worth of set-ups and spawns, and more), starting a cached motion (the
// path of every frequent motion: no file is read), and finding an effect definition already
// loaded. Run in the kit's own game folder, which is only read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/effect_images.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "media/prepared_files.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/system.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

struct KitTechnique {
    std::string name;
    int kind;   // cache kind of a file with section headings; 0 for a technique loaded into an actor
};
std::vector<KitTechnique> g_techniques;

int KindOf(const std::string& text) {
    const size_t at = text.find("#,");
    if (at == std::string::npos) return 0;
    const std::string section = text.substr(at + 2, text.find_first_of("\r\n", at) - at - 2);
    for (auto s : kAttackSections) if (section == s) return kCacheLeaderAttacks;
    for (auto s : kJumpSections) if (section == s) return kCacheLeaderJumpAttacks;
    for (auto s : kPoseSections) if (section == s) return kCacheLeaderPoses;
    for (auto s : kCompanionSections) if (section == s) return kCacheCompanionMotions;
    return kCacheReactions;
}

void FindKitTechniques() {
    for (const auto& entry : fs::directory_iterator(fs::path(GAME_KIT_FOLDER) / "data" / "stk")) {
        if (entry.path().extension() != ".qln") continue;
        const std::string name = entry.path().stem().string();
        const auto bytes = plat::ReadGameFile(TechniqueFilePath(name), kLargestTechniqueFile);
        if (!bytes) continue;
        g_techniques.push_back({name, KindOf(std::string(bytes->begin(), bytes->end()))});
    }
}

// Every technique file of the kit read from its file once, by the loader the game uses for it.
void BM_LoadEveryKitTechnique(benchmark::State& state) {
    for (auto _ : state) {
        for (const KitTechnique& t : g_techniques) {
            if (t.kind == 0) {
                LoadActorTechnique(5, t.name);
            } else {
                int row = t.kind == kCacheReactions ? 0 : 1, kind = t.kind, sub = 0;
                LoadTechniqueCache(row, t.name, kind, sub);
            }
        }
        benchmark::DoNotOptimize(ActionFrames[5][1].opcode);
    }
    const double files = static_cast<double>(g_techniques.size()) * static_cast<double>(state.iterations());
    state.counters["files"] = static_cast<double>(g_techniques.size());
    state.counters["files_per_s"] = benchmark::Counter(files, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadEveryKitTechnique)->Unit(benchmark::kMillisecond);

// One start of a cached motion: the leader's third combo attack (steps, track and ten attack
// definitions copied), a monster's damage reaction, a monster's stance.
void BM_StartCachedMotion(benchmark::State& state) {
    int row = 1, kind = kCacheLeaderAttacks, sub = 0;
    LoadTechniqueCache(row, "tiawaz10", kind, sub);
    row = 1, kind = kCacheReactions, sub = 0;
    LoadTechniqueCache(row, "zgobPOSE", kind, sub);
    const int which = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (which == 0) StartPlayerAttack(3);
        else if (which == 1) StartActorReaction(6, kReactionDamage);
        else StartActorStance(6);
        benchmark::DoNotOptimize(ActionFrames[1][1].opcode);
    }
    state.counters["hit"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StartCachedMotion)->Arg(0)->Arg(1)->Arg(2)->ArgName("attack_reaction_stance");

// Finding an effect animation that is already loaded, with its image still in the cache.
void BM_EffectDefinitionHit(benchmark::State& state) {
    ResetEffectImagesState();
    FindOrLoadEffectAnim("EFFdam1");
    for (auto _ : state) benchmark::DoNotOptimize(FindOrLoadEffectAnim("EFFdam1"));
    state.counters["hit"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EffectDefinitionHit);

}  // namespace

int main(int argc, char** argv) {
    plat::SetProgramFolder(GAME_KIT_FOLDER);
    if (!plat::InitPlatform(plat::Backend::Headless)) {
        std::fprintf(stderr, "cannot start the headless platform\n");
        return 1;
    }
    FindKitTechniques();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plat::ShutdownPlatform();
    return 0;
}
