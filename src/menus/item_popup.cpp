/*
 * Shows a received item in two ways that share the item lookup and the label choice. The popup is
 * composed once into a panel texture, with the large picture for categories that have one, and is
 * faded elsewhere. The dialogue version has no stored panel: it is drawn directly on each call,
 * with its opacity taken from the remaining time.
 */
#include "menus/item_popup.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/glyph_text.h"
#include "items/item_table.h"
#include "media/coded_text.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "menus/panel_drawing.h"
#include "platform/texture.h"
#include "script/dialogue.h"
#include "script/script_commands.h"
#include "shell/main_loop.h"

namespace game {

int ItemPopupTimer = 0;

namespace {

constexpr int kItemPictureSlot = 110;
constexpr int kPanelBackSlot = 62;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;

constexpr std::string_view kLabelObtained = base::GlyphText<"アイテムを手に入れた">();
constexpr std::string_view kLabelReceived = base::GlyphText<"アイテムを受け取った">();

// Returns null for an index outside the table; both displays then leave out the name and icon but
// keep background and label.
const ItemRecord* ItemAt(int category, int entry) {
    if (!IsItemIndex(category, entry)) return nullptr;
    return &Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
}

}  // namespace

std::string_view ItemPopupLabel(int labelMode) { return labelMode == 2 ? kLabelReceived : kLabelObtained; }

void RenderItemObtainedPopup(int category, int entry, int labelMode) {
    if (!OpenPanelPass(PanelTargetC)) return;   // no panel texture: the popup is not seen

    // The background's region from (10, 10) fills the strip.
    DrawTexture(kPanelBackSlot, -10, -10, kWhite);
    const ItemRecord* item = ItemAt(category, entry);
    if (item != nullptr && category < 13) {
        LoadScrambledTexture(kItemPictureSlot, "\\data\\bcag\\cgb\\" + item->pictureCode + ".qwn");
        // Turned a quarter so the weapon lies along the strip, with a shadow under it.
        DrawTextureEx(kItemPictureSlot, 0, 0, 128, 128, 1.0f, 1.0f, 64, 128, 4.71f, -23, -89, kBlack);
        // The coloured copy comes second, one pixel up and left, so the black one shows only at
        // its edges.
        DrawTextureEx(kItemPictureSlot, 0, 0, 128, 128, 1.0f, 1.0f, 64, 128, 4.71f, -24, -90, kWhite);
    }
    DrawCodedText(ItemPopupLabel(labelMode), 8, 50, 11, 1);
    if (item != nullptr) {
        DrawCodedText(item->name, 40, 3, 13, 1);
        DrawPanelItemIcon(*item, 4, 4, 2, 3, 18, 3, kBlack, kWhite);
    }
    EndPanelRender();
}

void DrawItemInfoInDialogue() {
    const int t = ItemInfoTimer;
    // Opacity falls in steps of two frames: 10 or more gives 0xDD, 9 and 8 give 0xBB, and 1 or
    // less gives 0x44.
    const uint32_t alpha = t >= 10 ? 0xDD : t >= 8 ? 0xBB : t >= 6 ? 0xAA : t >= 4 ? 0x88 : t >= 2 ? 0x66 : 0x44;
    // The opacity goes into the top byte, so at a timer of 7 white becomes 0xAAFFFFFF. The black
    // for the icon's shadow gets the same opacity, so both fade together.
    const uint32_t white = alpha << 24 | 0xFFFFFFu;
    const uint32_t black = alpha << 24;
    FrameSkipPhase = 1;
    DrawPanelRegion(kPanelBackSlot, 10, 10, 210, 78, 400, 35, white);
    // The layout is the popup's, moved by (400, 35): its label at (8, 50) lands here at (408, 85).
    // Text is drawn without the fading colour.
    DrawCodedText(ItemPopupLabel(ItemShownLabel), 408, 85, 11, 1);
    const ItemRecord* item = ItemAt(ItemShownCategory, ItemShownEntry);
    if (item == nullptr) return;
    DrawCodedText(item->name, 440, 38, 13, 1);
    DrawPanelItemIcon(*item, 404, 39, 402, 38, 418, 38, black, white);
}

void ResetItemPopupState() { ItemPopupTimer = 0; }

}  // namespace game
