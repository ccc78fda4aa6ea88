// One frame of the main menu's item mode, through the real frame routine of the state (begin,
// clear, the menu frame over the camp's field, end, present), headless with drawing, with every
// panel composed again in the frame: the member panel, the automap and the weapon list with its
// picture read from its file. Prints the cost of a frame next to the 15 ms a frame may take. The
// same for the status screen with a technique list open: both status panels and the list composed
// again in every frame.
#include "screen_bench.h"

#include "items/item_table.h"
#include "menus/automap_panel.h"
#include "menus/item_list.h"
#include "menus/main_menu.h"
#include "menus/member_panel.h"
#include "menus/status_panels.h"
#include "menus/status_screen.h"
#include "menus/technique_list.h"
#include "party/party_records.h"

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

void BM_StatusScreenFrameWithEveryPanel(benchmark::State& state) {
    screenbench::StartGameInField();
    game::StartMainMenu();
    game::LeaderRecord().chargeMax = 3;
    game::OpenStatusScreen();
    game::StatusSlot = 1;
    game::OpenSlotList();
    screenbench::MeasureFrames(state, [] {
        game::RenderLeaderStatusPanel();
        game::RenderCompanionStatusPanel();
        game::RenderTechniqueListPanel();
        game::RunStatusFrame();
    });
}
BENCHMARK(BM_StatusScreenFrameWithEveryPanel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return screenbench::RunInKitFolder(argc, argv); }
