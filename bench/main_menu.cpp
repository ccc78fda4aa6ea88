// One frame of the main menu's item mode, through the real frame routine of the state (begin,
// clear, the menu frame over the camp's field, end, present), headless with drawing, with every
// panel composed again in the frame: the member panel, the automap and the weapon list with its
// picture read from its file. Prints the cost of a frame next to the 15 ms a frame may take. The
// same for the status screen with a technique list open: both status panels and the list composed
// again in every frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "items/item_table.h"
#include "media/textures.h"
#include "menus/automap_panel.h"
#include "menus/item_list.h"
#include "menus/main_menu.h"
#include "menus/member_panel.h"
#include "menus/status_panels.h"
#include "menus/status_screen.h"
#include "menus/technique_list.h"
#include "party/party_records.h"
#include "persist/game_start.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/reset.h"

namespace {

namespace fs = std::filesystem;
std::string g_folder;

void BM_MainMenuFrameWithEveryPanel(benchmark::State& state) {
    game::ResetAllGameState();
    game::LoadFixedTextures();
    game::BuildItemTable();
    game::StartNewGame(0);
    game::EnterPendingState();
    for (int e = 1; e <= 9; ++e) game::Items[1][static_cast<size_t>(e)].owned = e;
    game::StartMainMenu();
    game::ListCategory = 1;
    game::BuildOwnedItemList();
    game::MenuMode = 3;
    game::MenuCursor = game::kMenuItems;
    game::ListTop = 1;
    game::ListCursor = 2;
    int64_t frames = 0;
    for (auto _ : state) {
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        game::RenderMemberPanel();
        game::RenderAutomapPanel();
        game::RenderItemListPanel();
        game::RunMainMenuFrame();
        plat::EndFrame();
        plat::Present();
        ++frames;
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["budget_ms"] = 15;
}
BENCHMARK(BM_MainMenuFrameWithEveryPanel)->Unit(benchmark::kMillisecond);

void BM_StatusScreenFrameWithEveryPanel(benchmark::State& state) {
    game::ResetAllGameState();
    game::LoadFixedTextures();
    game::BuildItemTable();
    game::StartNewGame(0);
    game::EnterPendingState();
    game::StartMainMenu();
    game::LeaderRecord().chargeMax = 3;
    game::OpenStatusScreen();
    game::StatusSlot = 1;
    game::OpenSlotList();
    int64_t frames = 0;
    for (auto _ : state) {
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        game::RenderLeaderStatusPanel();
        game::RenderCompanionStatusPanel();
        game::RenderTechniqueListPanel();
        game::RunStatusFrame();
        plat::EndFrame();
        plat::Present();
        ++frames;
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["budget_ms"] = 15;
}
BENCHMARK(BM_StatusScreenFrameWithEveryPanel)->Unit(benchmark::kMillisecond);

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
