// One frame of the shop, through its real frame routine (begin, clear, the shop frame, end,
// present), headless with drawing: a frame that only shows the finished panels and draws the
// keeper's window, and a frame in which a list step composes the buy list with the item detail
// (its weapon picture read from its file), the sell list, the money panel and the message again.
// Prints the cost of a frame next to the 15 ms a frame may take.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "items/item_table.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "persist/game_start.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shops/shop.h"
#include "shops/shop_panels.h"
#include "shops/shop_trade.h"

namespace {

namespace fs = std::filesystem;
std::string g_folder;

// The shop buying weapons of category 3 with ten in stock and a few owned.
void OpenBuyingShop() {
    game::ResetAllGameState();
    game::LoadFixedTextures();
    game::BuildItemTable();
    game::StartNewGame(0);
    game::EnterPendingState();
    for (int e = 1; e <= 10; ++e) game::Items[3][static_cast<size_t>(e)].shopStock = e;
    for (int e = 1; e <= 4; ++e) game::Items[3][static_cast<size_t>(e)].owned = 1;
    game::StartShop();
    game::ShopMenuCursor = game::kShopCommandBuy;
    game::ShopMenuConfirm();
    game::ListCategory = 3;
    game::RebuildBuyList();
    game::RebuildSellList();
    game::RenderShopPanels();
}

void RunFrames(benchmark::State& state, bool composeEveryPanel) {
    OpenBuyingShop();
    int64_t frames = 0;
    for (auto _ : state) {
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        if (composeEveryPanel) {
            game::ListCursor = 1 + static_cast<int>(frames % 8);
            game::RenderShopPanels();
            game::RenderShopMessage();
        }
        game::RunShopFrame();
        plat::EndFrame();
        plat::Present();
        ++frames;
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["budget_ms"] = 15;
}

void BM_ShopFrameShowingItsPanels(benchmark::State& state) { RunFrames(state, false); }
void BM_ShopFrameComposingEveryPanel(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_ShopFrameShowingItsPanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopFrameComposingEveryPanel)->Unit(benchmark::kMillisecond);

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
