// Frames of the workshop's recipe list through its real frame routine (begin, clear, the workshop
// frame, end, present), headless with drawing: a quiet frame that only shows the finished panels,
// and a frame in which a cursor step composes the list, the detail (with the result's picture
// read from its file) and the money panel again. Prints the cost next to the 15 ms a frame may
// take.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "items/item_table.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shops/workshop.h"
#include "shops/workshop_crafting.h"
#include "shops/workshop_panels.h"

namespace {

namespace fs = std::filesystem;
std::string g_folder;

// The workshop open on its recipe list of 30 recipes, the sword of row 38 selected.
void OpenRecipeList() {
    game::ResetAllGameState();
    game::LoadFixedTextures();
    game::BuildItemTable();
    game::StartNewGame(0);
    game::EnterPendingState();
    for (auto& c : game::Items) {
        for (auto& i : c) i.owned = 0;
    }
    for (int e = 1; e <= 30; ++e) game::Items[17][static_cast<size_t>(e)].owned = 99;
    game::Items[1][30].owned = 9;
    game::Items[1][12].owned = 1;
    game::Points = 3000;
    game::StartWorkshop();
    game::BuildCraftableRecipeList();
    game::WorkshopMode = game::kWorkshopRecipeList;
    game::WorkshopListTop = 15;
    game::ListCursor = 6;
    game::ListCategory = 1;
    game::RenderRecipeListPanel();
    game::RenderRecipeDetailPanel();
    game::RenderWorkshopMoneyPanel();
}

template <typename Work>
void RunFrames(benchmark::State& state, Work work) {
    int64_t frames = 0;
    for (auto _ : state) {
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        work();
        game::RunWorkshopFrame();
        plat::EndFrame();
        plat::Present();
        ++frames;
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["budget_ms"] = 15;
}

void BM_WorkshopRecipeListFrame(benchmark::State& state) {
    OpenRecipeList();
    RunFrames(state, [] {});
}
BENCHMARK(BM_WorkshopRecipeListFrame)->Unit(benchmark::kMillisecond);

void BM_WorkshopRecipeListFrameWithEveryPanel(benchmark::State& state) {
    OpenRecipeList();
    RunFrames(state, [] {
        game::RenderRecipeListPanel();
        game::RenderRecipeDetailPanel();
        game::RenderWorkshopMoneyPanel();
        game::RenderWorkshopMessage();
    });
}
BENCHMARK(BM_WorkshopRecipeListFrameWithEveryPanel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::string pattern = (fs::temp_directory_path() / "gamebench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    g_folder = pattern;
    fs::create_directory_symlink(fs::path(GAME_KIT_FOLDER) / "data", fs::path(g_folder) / "data");
    fs::create_directories(fs::path(g_folder) / "QLT" / "MAP" / "dat-1");
    plat::SetProgramFolder(g_folder);
    if (!plat::InitPlatform(plat::Backend::Headless) || !plat::CreateDisplay()) {
        std::fprintf(stderr, "cannot start the headless display\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    game::ResetTextureState();
    plat::ShutdownPlatform();
    std::error_code ec;
    fs::remove_all(g_folder, ec);
    return 0;
}
