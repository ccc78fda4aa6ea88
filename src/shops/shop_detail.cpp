#include "shops/shop_detail.h"

#include <cstdlib>
#include <exception>
#include <string>

#include "base/game_error.h"
#include "items/item_table.h"
#include "media/coded_text.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/panel_drawing.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr int kStatLabels = 61;
constexpr int kIcons = 64;
constexpr int kPictureSlot = 110;

// Runs one step of the detail; a failing step is left out and the next one still runs.
template <typename Step>
void Try(Step step) {
    try {
        step();
    } catch (const std::exception&) {
        // this part of the detail stays empty
    }
}

// A signed bonus of an armour piece or accessory: the sign, its size and the bonus suffix.
void DrawSignedBonus(int value, int x, int y, int suffixX, int suffixY) {
    if (value == 0) return;
    if (value >= 1) {
        DrawPanelRegion(kIcons, 100, 0, 110, 16, x, y, kMenuWhite);
    } else {
        DrawPanelRegion(kIcons, 110, 0, 120, 16, x, y, kMenuWhite);
    }
    DrawNumber(value < 0 ? -static_cast<int64_t>(value) : value, x, y, 3, 1);
    DrawPanelRegion(kIcons, 180, 0, 190, 16, suffixX, suffixY, kMenuWhite);
}

}  // namespace

void RenderItemDetailPanel(int category, int entry) {
    FrameSkipPhase = 1;
    if (!IsItemIndex(category, entry)) return;
    const ItemRecord& item = Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
    if (ListCategory < 15) {
        Try([&] { DrawPanelRegion(kStatLabels, 50, 0, 100, 45, 136, 155, kMenuWhite); });
        if (ListCategory <= 12) {
            Try([&] { DrawNumber(item.effAttack, 185, 156, 3, 1); });
            Try([&] { DrawNumber(item.effMagic, 185, 171, 3, 1); });
            Try([&] { DrawNumber(item.effCritical, 185, 186, 3, 1); });
            if (item.effDefense >= 1) {
                Try([&] { DrawPanelRegion(kStatLabels, 50, 45, 100, 60, 36, 185, kMenuWhite); });
                Try([&] { DrawNumber(item.effDefense, 85, 186, 3, 1); });
            }
            // The picture is read anew on every rendering: the panel is composed only on changes.
            Try([&] {
                if (!LoadScrambledTexture(kPictureSlot, "\\data\\bcag\\cgb\\" + item.pictureCode + ".qwn")) {
                    // the slot keeps what it held
                }
            });
            Try([&] { DrawTextureEx(kPictureSlot, 0, 0, 128, 128, 1, 1, 64, 128, 4.71f, -53, 49, kMenuBlack); });
            Try([&] { DrawTextureEx(kPictureSlot, 0, 0, 128, 128, 1, 1, 64, 128, 4.71f, -54, 48, kMenuWhite); });
        } else if (ListCategory == 13 || ListCategory == 14) {
            Try([&] { DrawPanelRegion(kStatLabels, 50, 45, 100, 60, 36, 185, kMenuWhite); });
            Try([&] { DrawSignedBonus(item.attackBonus, 185, 156, 220, 155); });
            Try([&] { DrawSignedBonus(item.magicBonus, 185, 171, 220, 170); });
            Try([&] { DrawSignedBonus(item.criticalBonus, 185, 186, 220, 185); });
            Try([&] { DrawSignedBonus(item.defenseBonus, 85, 186, 120, 185); });
        }
    }
    Try([&] { DrawCodedText(item.name, 42, 204, 13, 1); });
    Try([&] { DrawPanelItemIcon(item, 9, 205, 7, 204, 23, 204, kMenuBlack, kMenuWhite); });
    Try([&] { DrawCodedText(item.description1, 12, 221, 13, 1); });
    Try([&] { DrawCodedText(item.description2, 12, 236, 13, 1); });
}

}  // namespace game
