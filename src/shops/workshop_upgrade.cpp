#include "shops/workshop_upgrade.h"

#include <cstddef>
#include <string>

#include "base/game_error.h"
#include "items/item_table.h"
#include "menus/main_menu.h"
#include "persist/game_state_file.h"
#include "shops/workshop.h"
#include "shops/workshop_panels.h"
#include "shops/workshop_texts.h"

namespace game {

namespace {

namespace text = workshop_text;

constexpr int kHighestBonusRaised = 100;   // a bonus of 100 can still be raised once

// Writes the owned entries of category c into WeaponList from element 1 on; the count. Category
// 0 holds no weapon.
int FillWeaponList(int c) {
    if (c < 0 || c > kLastWeaponCategory) throw base::GameError("weapon category " + std::to_string(c));
    int n = 0;
    for (int e = 1; e <= 30; ++e) {
        if (Items[static_cast<size_t>(c)][static_cast<size_t>(e)].owned > 0) {
            ++n;
            WeaponList[static_cast<size_t>(n)] = e;
        }
    }
    return n;
}

// Searches from the category after (before) ListCategory, wrapping once through category 0,
// until a category with an owned weapon is found or the search is back where it started.
void SearchWeaponCategory(int step) {
    int c = ListCategory + step;
    if (step > 0 && c > kLastWeaponCategory) c = 1;
    if (step < 0 && c < 0) c = kLastWeaponCategory;
    // Each of the 13 categories 0..12 is tried at most once more than the start.
    for (int tried = 0; tried <= kLastWeaponCategory + 1; ++tried) {
        const int n = FillWeaponList(c);
        if (n > 0) {
            WeaponCount = n;
            ListCategory = c;
            WeaponListEmpty = 0;
            return;
        }
        if (c == ListCategory) break;
        c += step;
        if (step > 0 && c > kLastWeaponCategory) c = 0;
        if (step < 0 && c < 1) c = kLastWeaponCategory;
    }
    WeaponListEmpty = 1;
}

}  // namespace

void NextWeaponCategory() { SearchWeaponCategory(1); }
void PreviousWeaponCategory() { SearchWeaponCategory(-1); }

void RebuildWeaponList() {
    const int n = FillWeaponList(ListCategory);
    if (n > 0) {
        WeaponCount = n;
        WeaponListEmpty = 0;
    } else {
        WeaponCount = 0;
    }
}

void UpgradeWeapon(int option) {
    if (option < 1 || option > 3) throw base::GameError("upgrade option " + std::to_string(option));
    ItemRecord& weapon = WorkshopItem(UpgradeCategory, UpgradeEntry);
    ItemRecord& material = WorkshopItem(17, 26 + option);
    int& bonus = weapon.upgradeBonus[static_cast<size_t>(option - 1)];
    bool refused = false;
    int64_t cost = 0;
    if (material.owned < 1) {
        refused = true;
        WorkshopMessage = text::Join(text::kNoMaterial1, text::kNoMaterial2);
    }
    if (!refused) {
        cost = WorkshopUpgradeCost(option);
        if (cost > Points) {
            refused = true;
            WorkshopMessage = text::Join(text::kNotEnoughPoints1, text::kNotEnoughPoints2, text::kNotEnoughPoints3);
        } else if (bonus > kHighestBonusRaised) {
            refused = true;   // the message stays as it was
        }
    }
    if (refused) {
        PlayWorkshopSound(2, "beep1");
        RenderWorkshopMessage();
        return;
    }
    Points -= static_cast<int32_t>(cost);
    PlayWorkshopSound(option, "cash");   // the channel of the stat row, 1..3
    bonus += 1;
    material.owned -= 1;
    RecalcItemStats();
    WorkshopMessage = text::Join(text::kUpgradeDone1, text::kUpgradeDone2, text::kUpgradeDone3);
    RenderWeaponDetailPanel();
    RenderWeaponListPanel();
    RenderWorkshopMoneyPanel();
    RenderWorkshopMessage();
}

}  // namespace game
