// One frame of the shop, through its real frame routine (begin, clear, the shop frame, end,
// present), headless with drawing: a frame that only shows the finished panels and draws the
// keeper's window, and a frame in which a list step composes the buy list with the item detail
// (its weapon picture read from its file), the sell list, the money panel and the message again.
// Prints the cost of a frame next to the 15 ms a frame may take.
#include "screen_bench.h"

#include "items/item_table.h"
#include "menus/main_menu.h"
#include "shops/shop.h"
#include "shops/shop_panels.h"
#include "shops/shop_trade.h"

namespace {

// The shop buying weapons of category 3 with ten in stock and a few owned.
void OpenBuyingShop() {
    screenbench::StartGameInField();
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
    screenbench::MeasureFrames(state, [&] {
        if (composeEveryPanel) {
            game::ListCursor = 1 + static_cast<int>(frames % 8);
            game::RenderShopPanels();
            game::RenderShopMessage();
        }
        game::RunShopFrame();
        ++frames;
    });
}

void BM_ShopFrameShowingItsPanels(benchmark::State& state) { RunFrames(state, false); }
void BM_ShopFrameComposingEveryPanel(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_ShopFrameShowingItsPanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopFrameComposingEveryPanel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return screenbench::RunInKitFolder(argc, argv); }
