// items/monster_drops.cpp: a defeated monster's drop.
#include "items/monster_drops.h"

#include <string_view>

#include "base/numbers.h"
#include "base/random.h"
#include "items/excavation.h"
#include "items/field_items.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "persist/config.h"

namespace game {

namespace {

constexpr std::string_view kBombMonsterName = "スカルゴールド爆弾";
constexpr int kLuckyCellEntry = 8;   // cell B entry 8 raises every drop chance by half

int Draw(int n) { return base::Floor(static_cast<double>(n) * base::RandomUnit()); }

bool LeaderWearsLuckyCell() {
    if (CurrentCharacter < 0 || CurrentCharacter >= static_cast<int>(Characters.size())) return false;
    return Characters[static_cast<size_t>(CurrentCharacter)].equipBEntry == kLuckyCellEntry;
}

}  // namespace

void DropItemFromEnemy(int& monsterSlot) {
    if (monsterSlot < 5 || monsterSlot > 10) return;
    KillCounter += 1;
    if (KillCounter > 7) {
        KillCounter = 0;
        DigTick();
    }
    int slot = 5;
    while (slot <= 10 && Actors[static_cast<size_t>(slot)].state != 0) ++slot;
    if (slot > 10) return;

    ActorRecord& monster = Actors[static_cast<size_t>(monsterSlot)];
    ActorRecord& item = Actors[static_cast<size_t>(slot)];
    item.itemCategory = 0;
    const bool lucky = LeaderWearsLuckyCell();
    for (size_t k = 1; k <= 4; ++k) {
        if (monster.dropC[k] > 1000) monster.dropC[k] = 1000;
        if (lucky) monster.dropC[k] = base::Clamp16(base::RoundHalfEven(monster.dropC[k] * 1.5));
        if (Draw(1000) < monster.dropC[k]) {
            item.itemCategory = monster.dropA[k];
            item.itemEntry = monster.dropB[k];
        }
    }
    if (item.itemCategory > 0) {
        PlaceDroppedItem(slot, monsterSlot);
        SetFieldItemCell(slot);
        return;
    }
    // The fixed chances read the defeated monster's own worth and name, not whatever the
    // receiving slot's earlier occupant left behind.
    if (Draw(7) == 1 && monster.dropValue > 0) {
        item.itemCategory = 19;
        item.itemEntry = 4;
    }
    if (Draw(42) == 1) {
        item.itemCategory = 19;
        item.itemEntry = 2;
    }
    if (Draw(15 + 20 * Difficulty) == 0 && monster.name != kBombMonsterName) {
        item.itemCategory = 19;
        item.itemEntry = 1;
    }
    if (item.itemCategory > 0) {
        item.dropValue = monster.dropValue;   // the coins are worth what the monster was
        PlaceDroppedItem(slot, monsterSlot);
    }
}

}  // namespace game
