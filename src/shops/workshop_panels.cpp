#include "shops/workshop_panels.h"

#include <cstddef>
#include <string>

#include "base/game_error.h"
#include "base/numbers.h"
#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/picture_loader.h"
#include "media/textures.h"
#include "menus/main_menu.h"
#include "menus/panel_drawing.h"
#include "persist/game_state_file.h"
#include "platform/sprite.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "shell/field_frame.h"
#include "shell/hud.h"
#include "shell/main_loop.h"
#include "shops/workshop.h"
#include "shops/workshop_crafting.h"
#include "shops/workshop_texts.h"

namespace game {

int WorkshopPortraitTick = 0;
int WorkshopPortraitStep = 0;
int WorkshopPortraitPose = 0;

namespace {

namespace text = workshop_text;

constexpr int kWindowSlot = 6;
constexpr int kDecorationSlot = 7;
constexpr int kStatLabelSlot = 61;
constexpr int kBackgroundSlot = 62;
constexpr int kIconSlot = 64;
constexpr int kPictureSlot = 110;
constexpr uint32_t kTranslucentWindow = 0xBBFFFFFFu;

// The upgrade material of stat option k (1 attack, 2 magic, 3 critical).
constexpr int kMaterialCategory = 17;
constexpr int UpgradeMaterialEntry(int option) { return 26 + option; }

// The portrait cell of each pose: (left, top) of its 128 x 128 cell.
struct PoseCell { int left, top; };
constexpr PoseCell kPoseCells[5] = {{0, 0}, {128, 0}, {0, 128}, {128, 128}, {0, 128}};

// A bonus of an armour piece or accessory: its sign, the amount and the bonus suffix.
void DrawSignedBonus(int value, int x, int y, int suffixX, int suffixY) {
    if (value == 0) return;
    if (value >= 1) {
        DrawPanelRegion(kIconSlot, 100, 0, 110, 16, x, y, kMenuWhite);
    } else {
        DrawPanelRegion(kIconSlot, 110, 0, 120, 16, x, y, kMenuWhite);
    }
    DrawNumber(value < 0 ? -static_cast<int64_t>(value) : value, x, y, 3, 1);
    DrawPanelRegion(kIconSlot, 180, 0, 190, 16, suffixX, suffixY, kMenuWhite);
}

// The cost line of the money panel, yellow when Points do not reach it.
void DrawCostLine(int64_t cost) {
    DrawCodedText(text::kCostCaption, 15, 42, 13, 1);
    DrawNumber(cost, 140, 42, 11, cost > Points ? 2 : 1);
}

}  // namespace

void StepWorkshopPortrait() {
    ++WorkshopPortraitTick;
    if (WorkshopPortraitTick <= 4) return;
    WorkshopPortraitTick = 0;
    ++WorkshopPortraitStep;
    int pose = WorkshopPortraitPose;
    if (pose == 4) {
        pose = 0;
        WorkshopPortraitStep = 0;
    }
    if (pose == 3) pose = 4;
    if (pose == 2) pose = 3;
    if (WorkshopPortraitStep <= 25) {
        pose = pose == 0 ? 1 : 0;
    } else if (pose < 2) {
        pose = 2;
    }
    WorkshopPortraitPose = pose;
}

void DrawWorkshopWindow() {
    DrawTexture(kWindowSlot, 70, 333, kTranslucentWindow);
    AnimPhase += 1.0f;
    if (AnimPhase >= 256.0f) AnimPhase = 0;
    AnimPhaseHalf += 0.5f;
    if (AnimPhaseHalf >= 256.0f) AnimPhaseHalf = 0;
    DrawWindowFrame(70, 333, 256, 128);
    DrawWindowFrame(326, 333, 256, 128);
    StepWorkshopPortrait();
    if (WindowsHidden == 0) {
        const PoseCell cell = kPoseCells[WorkshopPortraitPose >= 0 && WorkshopPortraitPose <= 4 ? WorkshopPortraitPose : 0];
        DrawPanelRegion(WorkshopPortraitSlot, cell.left, cell.top, cell.left + 128, cell.top + 128, 454, 333, kMenuWhite);
        DrawPanelRegion(kDecorationSlot, 0, 0, 128, 128, 49, 351, kMenuWhite);
        DrawPanelRegion(kDecorationSlot, 128, 0, 256, 128, 483, 311, kMenuWhite);
    }
    BlitWorkshopMessage(90, 348);
    if (WorkshopMode == kWorkshopTopMenu) DrawCursorLeft(170, 386 + 16 * WorkshopCursor);
}

void BlitWorkshopMessage(int x, int y) {
    // A message texture lost with the device is simply not shown.
    if (PanelTargetD == 0) return;
    TextRect = {0, 0, 512, 128};
    plat::SpriteDraw draw;
    draw.texture = PanelTargetD;
    draw.wholeTexture = false;
    draw.source = {TextRect.left, TextRect.top, TextRect.right, TextRect.bottom};
    draw.x = static_cast<float>(x);
    draw.y = static_cast<float>(y);
    draw.blend = DestBlend;
    plat::DrawSprite(draw);
}

void RenderWorkshopMessage() {
    if (!OpenPanelPass(PanelTargetD)) return;
    DrawCodedText(WorkshopMessage, 0, 0, 13, 1);
    if (WorkshopMode == kWorkshopTopMenu) {
        for (int k = 0; k < 4; ++k) DrawCodedText(text::kMenuLabels[k], 104, 44 + 16 * k, 12, 1);
    }
    EndPanelRender();
}

void RenderWorkshopMoneyPanel() {
    // The cost is worked out before the pass opens, so an error leaves no pass open.
    int64_t cost = -1;
    if (WorkshopMode == kWorkshopStatChoice) cost = WorkshopUpgradeCost(WorkshopCursor);
    if (WorkshopMode == kWorkshopRecipeList) cost = RecipeCost(SelectedRecipe());
    if (!OpenPanelPass(PanelTargetC)) return;
    DrawTexture(kBackgroundSlot, 0, -20, kMenuWhite);
    DrawCodedText(text::kMoneyCaption, 80, 8, 13, 1);
    DrawCodedText(text::kPointsCaption, 15, 23, 13, 1);
    DrawNumber(Money, 140, 10, 11, 1);
    DrawNumber(Points, 140, 25, 11, 1);
    if (cost >= 0) DrawCostLine(cost);
    EndPanelRender();
}

int64_t WorkshopUpgradeCost(int option) {
    const ItemRecord& weapon = WorkshopItem(UpgradeCategory, UpgradeEntry);
    int stat = 0;
    switch (option) {
    case 1: stat = weapon.effAttack; break;
    case 2: stat = weapon.effMagic; break;
    case 3: stat = weapon.effCritical; break;
    default: throw base::GameError("upgrade option " + std::to_string(option));
    }
    return 50 * static_cast<int64_t>(stat);
}

void DrawWorkshopItemDetail(int category, int entry) {
    FrameSkipPhase = 1;
    const ItemRecord& item = PanelItem(category, entry);
    if (ListCategory < 15) {
        DrawPanelRegion(kStatLabelSlot, 50, 0, 100, 45, 136, 155, kMenuWhite);
        if (ListCategory <= 12) {
            DrawNumber(item.effAttack, 185, 156, 3, 1);
            DrawNumber(item.effMagic, 185, 171, 3, 1);
            DrawNumber(item.effCritical, 185, 186, 3, 1);
            if (item.effDefense >= 1) {
                DrawPanelRegion(kStatLabelSlot, 50, 45, 100, 60, 36, 185, kMenuWhite);
                DrawNumber(item.effDefense, 85, 186, 3, 1);
            }
            // The picture is read anew on every render: the panel is composed only on changes.
            if (!LoadScrambledTexture(kPictureSlot, "\\data\\bcag\\cgb\\" + item.pictureCode + ".qwn")) {
                // the slot keeps what it held; the rest of the detail is still drawn
            }
            DrawTextureEx(kPictureSlot, 0, 0, 128, 128, 1, 1, 64, 128, 4.71f, -53, 49, kMenuBlack);
            DrawTextureEx(kPictureSlot, 0, 0, 128, 128, 1, 1, 64, 128, 4.71f, -54, 48, kMenuWhite);
        } else if (ListCategory == 13 || ListCategory == 14) {
            DrawPanelRegion(kStatLabelSlot, 50, 45, 100, 60, 36, 185, kMenuWhite);
            DrawSignedBonus(item.attackBonus, 185, 156, 220, 155);
            DrawSignedBonus(item.magicBonus, 185, 171, 220, 170);
            DrawSignedBonus(item.criticalBonus, 185, 186, 220, 185);
            DrawSignedBonus(item.defenseBonus, 85, 186, 120, 185);
        }
    }
    DrawCodedText(item.name, 42, 204, 13, 1);
    DrawPanelItemIcon(item, 9, 205, 7, 204, 23, 204, kMenuBlack, kMenuWhite);
    DrawCodedText(item.description1, 12, 221, 13, 1);
    DrawCodedText(item.description2, 12, 236, 13, 1);
}

void RenderWeaponDetailPanel() {
    if (ListCategory < 0) return;
    const int entry = WeaponUnderCursor();
    if (!OpenPanelPass(PanelTargetA)) return;
    DrawTexture(kBackgroundSlot, 0, 0, kMenuWhite);
    DrawWorkshopItemDetail(ListCategory, entry);
    DrawCodedText(text::kMaterialsCaption, 102, 10, 13, 1);
    for (int k = 1; k <= 3; ++k) {
        const ItemRecord& material = PanelItem(kMaterialCategory, UpgradeMaterialEntry(k));
        const int y = 36 + 15 * (k - 1);
        const uint32_t colour = material.owned >= 1 ? kMenuWhite : kMenuGrey;
        DrawCodedText(material.name, 42, y, 13, 1);
        DrawPanelItemIcon(material, 9, y + 1, 7, y, 23, y, kMenuBlack, colour);
        DrawNumber(material.owned, 205, y, 3, 1);
    }
    if (WorkshopMode > kWorkshopTopMenu && WorkshopCursor >= 1 && WorkshopCursor <= 3 &&
        PanelItem(kMaterialCategory, UpgradeMaterialEntry(WorkshopCursor)).owned > 0) {
        const int y = 156 + 15 * (WorkshopCursor - 1);
        DrawPanelRegion(kIconSlot, 100, 0, 110, 16, 220, y, kMenuYellow);
        DrawNumber(1, 205, y, 3, 2);
    }
    EndPanelRender();
}

void RenderWeaponListPanel() {
    if (ListCategory < 0) return;
    const std::string& title = PanelItem(ListCategory, 0).name;
    const int rows = WeaponCount < kWorkshopPageRows ? WeaponCount : kWorkshopPageRows;
    for (int r = 1; r <= rows; ++r) {
        const int index = WorkshopListTop + r - 1;
        if (index < 1 || index > 30) throw base::GameError("weapon list row " + std::to_string(index));
    }
    if (!OpenPanelPass(PanelTargetB)) return;
    DrawTexture(kBackgroundSlot, 0, 0, kMenuWhite);
    const double glyphs = static_cast<double>(title.size()) / 3.0 + 2.0;
    DrawCodedText(title + std::string(text::kWeaponTitleSuffix), base::RoundHalfEven(128.0 - glyphs / 2.0 * 13.0), 10,
                  13, 1);
    WorkshopListRows = kWorkshopPageRows;
    for (int r = 1; r <= rows; ++r) {
        const ItemRecord& weapon =
            PanelItem(ListCategory, WeaponList[static_cast<size_t>(WorkshopListTop + r - 1)]);
        const int y = 26 + 15 * (r - 1);
        DrawCodedText(weapon.name, 42, y, 13, 1);
        DrawPanelItemIcon(weapon, 9, y + 1, 7, y, 23, y, kMenuBlack, kMenuWhite);
        DrawNumber(weapon.owned, 205, y, 3, 1);
    }
    if (WorkshopMode == kWorkshopWeaponList) {
        DrawPanelRegion(kIconSlot, 208, 0, 216, 16, 46, 10, kMenuYellow);
        DrawPanelRegion(kIconSlot, 216, 0, 224, 16, 202, 10, kMenuYellow);
    }
    if (WeaponCount > WorkshopListRows) {
        DrawPanelRegion(kIconSlot, 224, 0, 240, 16, 8, 10, kMenuYellow);
        DrawPanelRegion(kIconSlot, 240, 0, 256, 16, 8, 15 * WorkshopListRows + 25, kMenuYellow);
    }
    EndPanelRender();
}

void ResetWorkshopPanelsState() {
    WorkshopPortraitTick = 0;
    WorkshopPortraitStep = 0;
    WorkshopPortraitPose = 0;
}

}  // namespace game
