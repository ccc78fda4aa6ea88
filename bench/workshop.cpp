// Frames of the workshop's recipe list through its real frame routine (begin, clear, the workshop
// frame, end, present), headless with drawing: a quiet frame that only shows the finished panels,
// and a frame in which a cursor step composes the list, the detail (with the result's picture
// read from its file) and the money panel again. Prints the cost next to the 15 ms a frame may
// take.
#include "screen_bench.h"

#include "items/item_table.h"
#include "menus/main_menu.h"
#include "persist/game_state_file.h"
#include "shops/workshop.h"
#include "shops/workshop_crafting.h"
#include "shops/workshop_panels.h"

namespace {

// The workshop open on its recipe list of 30 recipes, the sword of row 38 selected.
void OpenRecipeList() {
    screenbench::StartGameInField();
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

void BM_WorkshopRecipeListFrame(benchmark::State& state) {
    OpenRecipeList();
    screenbench::MeasureFrames(state, [] { game::RunWorkshopFrame(); });
}
BENCHMARK(BM_WorkshopRecipeListFrame)->Unit(benchmark::kMillisecond);

void BM_WorkshopRecipeListFrameWithEveryPanel(benchmark::State& state) {
    OpenRecipeList();
    screenbench::MeasureFrames(state, [] {
        game::RenderRecipeListPanel();
        game::RenderRecipeDetailPanel();
        game::RenderWorkshopMoneyPanel();
        game::RenderWorkshopMessage();
        game::RunWorkshopFrame();
    });
}
BENCHMARK(BM_WorkshopRecipeListFrameWithEveryPanel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return screenbench::RunInKitFolder(argc, argv); }
