/*
 * Picks the leader's techniques that fit the slot held in ListCategory and draws them as a panel.
 * RenderTechniqueListPanel first refills the shared ListEntries and ListCount through
 * BuildSlotTechniqueList, then checks the rows from ListTop on and draws them. ListCategory and
 * ListTop must therefore be set before the call. The entries hold technique numbers, which index
 * the leader's record again when titles and levels are drawn.
 */
#include "menus/technique_list.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/game_error.h"
#include "base/glyph_text.h"
#include "media/coded_text.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/panel_drawing.h"
#include "party/party_records.h"

namespace game {

namespace {

constexpr std::string_view kHeading = base::GlyphText<"わざ">();
constexpr int kTechniqueRows = 12;

// Throws on a number outside the records, so neither caller can index past Characters.
const CharacterRecord& Leader() {
    if (CurrentCharacter < 0 || CurrentCharacter >= kCharacterRecords) {
        throw base::GameError("leader " + std::to_string(CurrentCharacter) + " has no record");
    }
    return Characters[static_cast<size_t>(CurrentCharacter)];
}

}  // namespace

void BuildSlotTechniqueList() {
    const CharacterRecord& leader = Leader();
    int count = 0;
    for (int t = 1; t <= 20; ++t) {
        const size_t i = static_cast<size_t>(t);
        // In slot 3, techniques with value 1, 2 or 3 pass and 4 does not; a learned value other
        // than 1 is left out.
        if (leader.learned[i] == 1 && ListCategory >= leader.techniqueValue[i]) {
            ++count;
            ListEntries[static_cast<size_t>(count)] = t;
        }
    }
    ListCount = count;
}

void RenderTechniqueListPanel() {
    BuildSlotTechniqueList();
    const CharacterRecord& leader = Leader();
    ListRows = kTechniqueRows;
    // Every row's technique is checked before the pass opens, so an error leaves no pass open.
    const int rows = std::min(ListCount, kTechniqueRows);
    for (int n = 1; n <= rows; ++n) {
        // Entries count from 1: with ListTop 5, rows 1 to 12 read entries 5 to 16.
        const int index = ListTop + n - 1;
        if (index < 1 || index > 30 || ListEntries[static_cast<size_t>(index)] < 0 ||
            ListEntries[static_cast<size_t>(index)] > 20) {
            throw base::GameError("technique list row " + std::to_string(index) + " lies outside the list");
        }
    }
    // The list and ListRows are already updated when the pass does not open; only the drawing is
    // skipped.
    if (!OpenPanelPass(PanelTargetB)) return;
    DrawTexture(62, 0, 0, kMenuWhite);
    DrawCodedText(kHeading, 100, 8, 11, 1);
    const int s = ListCategory;
    // The heading's slot strip is cut by number: slot 3 gives 77 and 92.
    DrawPanelRegion(61, 0, 15 * s + 32, 50, 15 * s + 47, 103, 25, kMenuWhite);
    for (int n = 1; n <= rows; ++n) {
        const size_t t = static_cast<size_t>(ListEntries[static_cast<size_t>(ListTop + n - 1)]);
        const int y = 15 * (n - 1);
        DrawCodedText(leader.techniqueTitle[t], 42, y + 41, 12, 1);
        // The bound is inclusive, so level 0 shows one mark and level 2 shows three, at x 190, 200
        // and 210.
        for (int k = 0; k <= leader.techniqueLevel[t]; ++k) {
            DrawPanelRegion(64, 120, 0, 130, 16, 190 + 10 * k, y + 42, kMenuYellow);
        }
    }
    DrawPanelRegion(64, 208, 0, 216, 16, 56, 25, kMenuYellow);
    DrawPanelRegion(64, 216, 0, 224, 16, 192, 25, kMenuYellow);
    if (ListCount > ListRows) {
        DrawPanelRegion(64, 224, 0, 240, 16, 8, 26, kMenuYellow);
        DrawPanelRegion(64, 240, 0, 256, 16, 8, 15 * ListRows + 45, kMenuYellow);
    }
    EndPanelRender();
}

}  // namespace game
