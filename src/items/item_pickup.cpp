// items/item_pickup.cpp: collecting an item the leader touches.
#include "items/item_pickup.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/effect_start.h"
#include "field/screens.h"
#include "field/shrine_checks.h"
#include "areas/dungeons.h"
#include "items/item_table.h"
#include "items/technique_books.h"
#include "media/sound.h"
#include "menus/item_popup.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "persist/config.h"
#include "persist/game_state_file.h"
#include "script/event_script.h"
#include "story/save_point.h"

namespace game {

namespace {

// Turns a field item the leader touches into its gain: stock, a learned technique or an immediate
// effect. CollectFieldItem picks the branch from itemCategory and itemEntry, frees the slot by
// setting its state to 0, and hands category 19 on to UseFixedItem. Freeing a slot leaves its
// other actor fields in place, and later steps need them: the coin worth and the book lookup both
// read the slot afterwards. At the end the screen's placed object is cleared if it was the item
// taken.
void PickupEffect(int s) {
    const size_t i = static_cast<size_t>(s);
    StartEffectAnimation(1, "EFFheal1", ActorX[i], ActorY[i] - 64 + ActorZ[i], 1, 1);
}

void PickupSound() { PlaySoundEffect(3, "\\data\\def\\kira1", 500, 2); }

// The caller must have checked both indexes with IsItemIndex. The sum is made in 64 bits, so it
// cannot overflow before the clamp.
void AddOwned(int category, int entry, int count) {
    ItemRecord& r = Items[static_cast<size_t>(category)][static_cast<size_t>(entry)];
    r.owned = base::Clamp16(static_cast<int64_t>(r.owned) + count);
}

int BookPrice(int objectValue) {
    switch (objectValue) {
        case 1: return 100;
        case 2: return 300;
        case 3: return 1000;
        case 4: return 3000;
        default: return 0;
    }
}

void UseFixedItem(int s, int entry) {
    ActorRecord& leader = Actors[1];
    switch (entry) {
        case 1:
            PlaySoundEffect(1, "\\data\\def\\power1", 500, 2);
            // Healing stops at maxHp: 80 of 100 becomes 100, not 130.
            leader.hp = std::min<int64_t>(static_cast<int64_t>(leader.hp) + 50, leader.maxHp);
            break;
        case 2:
            PlaySoundEffect(1, "\\data\\def\\flash3", 500, 2);
            Invulnerable[1] = base::Clamp16(static_cast<int64_t>(Invulnerable[1]) + 500);
            InvulnerableB[1] = base::Clamp16(static_cast<int64_t>(InvulnerableB[1]) + 500);
            break;
        case 4: {
            PlaySoundEffect(1, "\\data\\def\\coinA", 500, 2);
            const double dv = Actors[static_cast<size_t>(s)].dropValue;
            const double r1 = base::RandomUnit();
            const double r2 = base::RandomUnit();
            // Two separate draws, the second over twice the range. With dropValue 10, r1 0.55 and
            // r2 0.72 this gives 5 + 14 = 19 coins, and Difficulty 2 makes 19 x 1.2 = 22.8, paid
            // as 22.
            const double coins = base::Floor(r1 * dv) + base::Floor(r2 * 2.0 * dv);
            const int64_t worth = base::IntegerPart(coins * (1.0 + Difficulty / 10.0));
            Money = base::Clamp32(static_cast<int64_t>(Money) + worth);
            break;
        }
        case 5:
            PlaySoundEffect(1, "\\data\\def\\warp1", 500, 2);
            WarpByEscapeItem();
            break;
        case 6:
            PlaySoundEffect(1, "\\data\\def\\kira1", 500, 2);
            StoreActiveCharacter();
            SavePointScene();
            ScriptStartFromArea();
            break;
        case 7:
        case 8:
            PlaySoundEffect(1, "\\data\\def\\kira1", 500, 2);
            // Category 19 leaves collected false, so the closing check in CollectFieldItem passes
            // it by and the placed object must be cleared here.
            CurrentScreen().objectCategory = 0;
            CurrentScreen().rewardOnClear = 0;
            if (entry == 7) TowerFloorFlagA = 0;
            else TowerFloorFlagB = 0;
            break;
        default:
            break;
    }
}

}  // namespace

void CollectFieldItem(int& slot) {
    if (slot < 5 || slot > 10) return;
    const int s = slot;
    ActorRecord& item = Actors[static_cast<size_t>(s)];
    const int c = item.itemCategory, e = item.itemEntry;
    if (!IsItemIndex(c, e)) return;
    bool collected = false;
    if (c <= 17 || (c == 18 && e <= 19)) {
        PickupEffect(s);
        PickupSound();
        item.state = 0;
        AddOwned(c, e, 1);
        RenderItemObtainedPopup(c, e, 1);
        ItemPopupTimer = 300;
        collected = true;
    } else if (c == 18) {
        const int owner = e - 19;
        const int price = BookPrice(CurrentScreen().objectValue);
        const bool own = e == CurrentCharacter + 19;
        // Returns before anything has changed, so the book stays in its slot and can be touched
        // again. Exactly the price is enough: at 300, 299 Points fail and 300 leave 0.
        if (Points < price && !own) return;
        if (!own) Points -= price;
        PickupEffect(s);
        PickupSound();
        item.state = 0;
        int bookSlot = s;
        int character = owner;
        // Must come before the popup, because this call writes the technique's name into the item
        // record. It finds that record through the slot's itemCategory and itemEntry.
        LearnFromTechniqueBook(bookSlot, character);
        Items[18][static_cast<size_t>(e)].owned = 0;
        RenderItemObtainedPopup(18, e, 1);
        ItemPopupTimer = 300;
        collected = true;
        CurrentScreen().objectCategory = 0;
        CurrentScreen().rewardOnClear = 0;
    } else if (c == 19) {
        item.state = 0;
        PickupEffect(s);
        UseFixedItem(s, e);
    } else {
        return;
    }
    ScreenRecord& screen = CurrentScreen();
    if (collected && c == screen.objectCategory && e == screen.objectEntry) {
        screen.objectCategory = 0;
        screen.rewardOnClear = 0;
    }
}

}  // namespace game
