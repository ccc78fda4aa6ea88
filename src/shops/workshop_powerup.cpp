/*
 * Lists the leader's learned techniques and raises the level of one of them for one unit of a
 * material. BuildLearnedTechniqueList maps list rows to technique numbers in ListEntries, and the
 * list panel rebuilds that map at each render. PowerUpTechnique changes the leader's record and
 * the item table directly, picks the message and sound, and then draws both panels again so that
 * level marks and remaining material agree with the data.
 */
#include "shops/workshop_powerup.h"

#include <cstddef>
#include <string>

#include "base/game_error.h"
#include "media/coded_text.h"
#include "media/sound.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/panel_drawing.h"
#include "party/party_records.h"
#include "shell/main_loop.h"
#include "shops/workshop.h"
#include "shops/workshop_texts.h"

namespace game {

namespace {

namespace text = workshop_text;

constexpr int kBackgroundSlot = 62;
constexpr int kIconSlot = 64;

CharacterRecord& Leader() { return LeaderRecord(); }

// Returns the table's own record, so a decrement through it is the actual spending.
ItemRecord& TechniqueMaterial() { return WorkshopItem(17, 30); }

// The power-up sounds play on the channel of the list row; rows past the last channel share it.
int PowerUpChannel() {
    if (WorkshopCursor < 0) return 0;
    return WorkshopCursor < kSoundChannelCount ? WorkshopCursor : kSoundChannelCount - 1;
}

}  // namespace

// Rows are packed without gaps: with techniques 2, 5 and 9 learned, rows 1 to 3 hold those numbers
// and ListCount is 3. Entries past ListCount are not cleared.
void BuildLearnedTechniqueList() {
    const CharacterRecord& leader = Leader();
    int n = 0;
    for (int t = 1; t <= 20; ++t) {
        if (leader.learned[static_cast<size_t>(t)] == 1) {
            ++n;
            ListEntries[static_cast<size_t>(n)] = t;
        }
    }
    ListCount = n;
}

void RenderPowerUpListPanel() {
    FrameSkipPhase = 1;
    BuildLearnedTechniqueList();
    const CharacterRecord& leader = Leader();
    if (!OpenPanelPass(PanelTargetB)) return;
    DrawTexture(kBackgroundSlot, 0, 0, kMenuWhite);
    DrawCodedText(text::kPowerUpCaption, 100, 8, 11, 1);
    ListRows = kPowerUpRows;
    for (int r = 1; r <= ListCount && r <= kPowerUpRows; ++r) {
        const size_t t = static_cast<size_t>(ListEntries[static_cast<size_t>(r)]);
        // The loop includes the level itself, so level 0 shows one mark and level 4 shows five, at
        // x 190 to 230.
        for (int j = 0; j <= leader.techniqueLevel[t]; ++j) {
            DrawPanelRegion(kIconSlot, 120, 0, 130, 16, 190 + 10 * j, 42 + 15 * (r - 1), kMenuYellow);
        }
        DrawCodedText(leader.techniqueTitle[t], 42, 41 + 15 * (r - 1), 13, 1);
    }
    EndPanelRender();
}

// Uses the same texture as RenderWorkshopMessage and replaces what that one drew.
void RenderPowerUpInfoPanel() {
    if (!OpenPanelPass(PanelTargetD)) return;
    DrawCodedText(WorkshopMessage, 0, 0, 13, 1);
    const int held = TechniqueMaterial().owned;
    if (held > 0) {
        DrawCodedText(text::kTechniqueMaterialCaption, 0, 60, 13, 1);
        DrawCodedText(text::kTechniqueMaterialSuffix, 170, 60, 13, 1);
        DrawNumberWide(held, 131, 61, 3, 1);
    }
    EndPanelRender();
}

// Takes a technique number, not a list row; the row has to be translated through ListEntries
// first.
void PowerUpTechnique(int technique) {
    ItemRecord& material = TechniqueMaterial();
    if (ListCount < 1 || technique < 1 || technique > 20) {
        // An empty list holds no technique under the cursor: nothing is raised.
        PlayWorkshopSound(PowerUpChannel(), "beep1");
        return;
    }
    int& level = Leader().techniqueLevel[static_cast<size_t>(technique)];
    if (material.owned > 0) {
        // Level 3 can still rise to 4. At 4 the step is refused and no material is spent.
        if (level < kHighestTechniqueLevel) {
            WorkshopMessage = std::string(text::kPowerUpPrompt);
            material.owned -= 1;
            level += 1;
            // Stays silent when the last unit was just spent, because the check below then plays
            // its own sound on the same channel.
            if (material.owned > 0) PlayWorkshopSound(PowerUpChannel(), "power1");
        } else {
            PlayWorkshopSound(PowerUpChannel(), "beep1");
            WorkshopMessage = text::Join(text::kHighest1, text::kHighest2, text::kHighest3);
        }
    }
    // Covers both having none at the start and having spent the last one. With 1 held and level 2,
    // the level becomes 3, and this message replaces the prompt set above.
    if (material.owned < 1) {
        WorkshopMessage = text::Join(text::kNoMaterialLeft1, text::kNoMaterialLeft2);
        PlayWorkshopSound(PowerUpChannel(), "beep1");
    }
    RenderPowerUpListPanel();
    RenderPowerUpInfoPanel();
}

}  // namespace game
