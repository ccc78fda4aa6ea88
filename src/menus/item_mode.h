// menus/item_mode.h: item mode of the main menu: the owned items of one category as a scrolling
// list; left and right change the category, up and down move the cursor, confirm equips or uses,
// cancel returns to the command list.
#pragma once

namespace game {

void ItemModeInput();      // once per frame while MenuMode is 3
void ItemModeConfirm();
void ItemCategoryPrev();
void ItemCategoryNext();
void ItemListDown();
void ItemListUp();

}  // namespace game
