// menus/collection_page.h: how complete the item collection is: the share of the collectable
// item entries the player has had (owned now or in the shop's stock), and the shopkeeper's page
// of counts per item category.
#pragma once

namespace game {

extern int CollectionPercent;   // 0..100, the last share counted; not saved

// The categories counted, in the order of the page's rows.
inline constexpr int kCollectionCategories[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 17};

// Sets CollectionPercent from every named entry 1..30 of the counted categories.
void CountItemCollection();
// Composes the page into panel texture B and sets CollectionPercent by the page's own count,
// which leaves out the weapon categories' placeholder entry.
void RenderCollectionPage();

void ResetCollectionPageState();

}  // namespace game
