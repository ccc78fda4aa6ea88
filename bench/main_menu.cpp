// One frame of the main menu's item mode, through the real frame routine of the state (begin,
// clear, the menu frame over the camp's field, end, present), headless with drawing, with every
// panel composed again in the frame: the member panel, the automap and the weapon list with its
// picture read from its file. Prints the cost of a frame next to the 15 ms a frame may take.
#include "screen_bench.h"

#include "items/item_table.h"
#include "menus/item_list.h"
#include "menus/main_menu.h"
#include "menus/menu_standins.h"

namespace {

void BM_MainMenuFrameWithEveryPanel(benchmark::State& state) {
    screenbench::StartGameInField();
    for (int e = 1; e <= 9; ++e) game::Items[1][static_cast<size_t>(e)].owned = e;
    game::StartMainMenu();
    game::ListCategory = 1;
    game::BuildOwnedItemList();
    game::MenuMode = 3;
    game::MenuCursor = game::kMenuItems;
    game::ListTop = 1;
    game::ListCursor = 2;
    screenbench::MeasureFrames(state, [] {
        game::RenderMemberPanel();
        game::RenderAutomapPanel();
        game::RenderItemListPanel();
        game::RunMainMenuFrame();
    });
}
BENCHMARK(BM_MainMenuFrameWithEveryPanel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return screenbench::RunInKitFolder(argc, argv); }
