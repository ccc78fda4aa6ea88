#include "items/item_table.h"

namespace game {

std::array<std::array<ItemRecord, kItemEntryCount>, kItemCategoryCount> Items;

void BuildItemTable() {
    for (auto& category : Items) category.fill(ItemRecord{});
}

void ResetItemTableState() {
    for (auto& category : Items) category.fill(ItemRecord{});
}

}  // namespace game
