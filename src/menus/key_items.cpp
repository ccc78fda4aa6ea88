/*
 * Applies the selected key item and then either refreshes the item menu or leaves it for another
 * game state. UseKeyItem checks the selection, the usability marker and the owned count, and hands
 * the item to the function for its category. That function uses up a unit where the item calls for
 * it and returns true only when the game moves elsewhere, which skips the menu refresh. The warps
 * share an opening and a closing, and the new position and map set must be put in place between
 * the two.
 */
#include "menus/key_items.h"

#include <algorithm>
#include <cstdint>

#include "areas/dungeons.h"
#include "areas/shrines.h"
#include "base/numbers.h"
#include "combat/technique_start.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/tint.h"
#include "menus/item_list.h"
#include "menus/main_menu.h"
#include "menus/member_panel.h"
#include "menus/return_point.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/save_screen.h"
#include "shell/field_state.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr int kStatCap = 32767;   // stats are 16-bit values
constexpr char kDemonShrine[] = "魔神殿";
constexpr char kTowerOfLight[] = "光の塔";
constexpr char kCamp[] = "キャンプ";

// The caller must have checked that the index lies within the list; nothing is checked here.
ItemRecord& SelectedItem() {
    const int e = ListEntries[static_cast<size_t>(ListTop + ListCursor - 1)];
    return Items[static_cast<size_t>(ListCategory)][static_cast<size_t>(e)];
}

void ConsumeOne(ItemRecord& item) {
    if (item.owned > 0) --item.owned;
}

void RaiseStat(int& stat) { stat = std::min(stat + 1, kStatCap); }

void HealLeader(int amount) {
    ActorRecord& leader = Actors[kLeaderSlot];
    // Healing stops at the maximum: 90 of 120 plus 50 gives 120. The character record gets the
    // same value so that it does not fall behind the actor.
    leader.hp = std::min<int32_t>(leader.hp + amount, leader.maxHp);
    LeaderRecord().hp = leader.hp;
}

// The leader plays the item-use pose; the effect and the use wait for its use step.
void DeferEffect(int effect) {
    PlayerState = "ATKREC2";
    StartPlayerPose(13);
    // The item is not used up here, only its effect number is noted, so the owned count is still
    // unchanged when this returns.
    PendingItemEffect = effect;
    CancelLatch = 1;
    AttackKeyLatch = 1;
}

// The opening and the closing every warp shares around its own placement.
void BeginWarp() {
    PlayMenuSound(0, "warp1");
    SaveCurrentMapSet();
    LeaveScreen();
}

void EndWarp() {
    // Needs the new position and map set already in place. The field state is only requested here,
    // through PendingState.
    PlaceLeaderAfterWarp(0);
    PendingState = kStateField;
    FieldSubState = 0;
}

void PlaceLeader(int screenX, int screenY, float x, float y) {
    CurrentScreenX = screenX;
    CurrentScreenY = screenY;
    ActorX[kLeaderSlot] = x;
    ActorY[kLeaderSlot] = y;
}

// Category 15; true when the item took the game elsewhere.
bool UseItem15(int entry, ItemRecord& item) {
    const bool instant = InstantItemUse == 1;
    switch (entry) {
    case 1:
    case 2:
        if (instant) {
            // Entry 1 restores 50 points and entry 2 restores 200.
            HealLeader(entry == 1 ? 50 : 200);
            ConsumeOne(item);
        } else {
            DeferEffect(entry);
        }
        return false;
    case 4:
        if (instant) {
            PoisonFlag[kLeaderSlot] = 0;
            ConsumeOne(item);
        } else {
            DeferEffect(4);
        }
        return false;
    case 5:
        if (instant) {
            StatusD[kLeaderSlot] = 0;
            ConsumeOne(item);
        } else {
            DeferEffect(5);
        }
        return false;
    case 6:
        Actors[kLeaderSlot].armor = std::min(Actors[kLeaderSlot].armor + 500, kStatCap);
        ConsumeOne(item);
        return false;
    case 7:
        // The amount adds up over uses, so two of them give 200, while the flag just stays set.
        RegenAmount[kLeaderSlot] += 100;
        RegenFlag[kLeaderSlot] = 1;
        ConsumeOne(item);
        return false;
    case 30:
        // Sends the companion away: the kind goes to 0 and its actor slot is switched off. No unit
        // is used up.
        CompanionKind = 0;
        Actors[kCompanionSlot].state = 0;
        return false;
    default: break;
    }
    const bool warp = entry == 8 || entry == 9 || (entry >= 10 && entry <= 15);
    if (!warp) return false;
    // Tested again here, before a unit is spent, because entries 10 to 13 have no usability rule
    // in the list panel and would otherwise get through during a boss fight.
    if (FightingMonsterPresent() && CurrentScreen().bossFight == 1) {
        PlayMenuSound(MenuCursor, "beep1");
        return false;
    }
    ConsumeOne(item);
    if (entry == 8) {
        WarpToCamp();
    } else if (entry == 9) {
        WarpToReturnPoint();
    } else if (entry == 15) {
        WarpToDemonShrine();
    } else {
        // Entries 10 to 14 all end up here.
        WarpToTowerOfLight();
    }
    return true;
}

// Category 16; true when the item took the game elsewhere.
bool UseItem16(int entry, ItemRecord& item) {
    CharacterRecord& leader = LeaderRecord();
    CompanionRecord& companion = Companions[static_cast<size_t>(CompanionKind)];
    switch (entry) {
    case 1:
        ConsumeOne(item);
        FieldSubState = 0;
        // The roster screen is requested through the pending state, and the true below keeps the
        // item list from being rebuilt and redrawn.
        PendingStateArg = 1;
        PendingState = kStateRosterCompanion;
        return true;
    case 2:
        ConsumeOne(item);
        for (int x = 1; x <= MapSetMaxX; ++x) {
            for (int y = 1; y <= MapSetMaxY; ++y) {
                ScreenRecord& s = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
                // Clears the wait on screens with a delay below 400; those at 400 or more keep
                // their countdown. The loops cover the current map set only.
                if (s.respawnDelay < 400) s.respawnCountdown = 0;
            }
        }
        return false;
    case 3:
        ConsumeOne(item);
        MinMonsterLevel = std::min(MinMonsterLevel + 10, kStatCap);
        return false;
    case 4:
        ConsumeOne(item);
        // The unit is spent and the active character stored before the save screen is requested,
        // so both changes come ahead of the save. Returning false still lets the menu refresh in
        // this frame.
        StoreActiveCharacter();
        TransitionFrames = 0;
        StartFade(0, WorldTint);
        SaveScreenMode = 2;
        PendingState = kStateSaveScreen;
        return false;
    // The base value is raised first and the setup run afterwards, so that the active character is
    // set up from the new value. The companion entries below keep the same order.
    case 10: ConsumeOne(item); RaiseStat(leader.baseAttack); SetupActiveCharacter(); return false;
    case 11: ConsumeOne(item); RaiseStat(leader.baseMagic); SetupActiveCharacter(); return false;
    case 12: ConsumeOne(item); RaiseStat(leader.baseCritical); SetupActiveCharacter(); return false;
    case 13: ConsumeOne(item); RaiseStat(leader.baseDefense); SetupActiveCharacter(); return false;
    case 15: ConsumeOne(item); RaiseStat(companion.attack); SetupCompanion(); return false;
    case 16: ConsumeOne(item); RaiseStat(companion.magic); SetupCompanion(); return false;
    case 17: ConsumeOne(item); RaiseStat(companion.critical); SetupCompanion(); return false;
    case 18: ConsumeOne(item); RaiseStat(companion.reviveHp); SetupCompanion(); return false;
    default: return false;
    }
}

}  // namespace

void UseKeyItem() {
    // Only a selected entry of a non-empty list can be used.
    if ((ListCategory != 15 && ListCategory != 16) || ListCount < 1) return;
    const int index = ListTop + ListCursor - 1;
    if (index < 1 || index > ListCount) return;
    ItemRecord& item = SelectedItem();
    const int entry = ListEntries[static_cast<size_t>(index)];
    // The marker was written by the last render of the list panel, so this refusal reflects the
    // game state at that time.
    if (item.description2 == UnusableMarker()) {
        PlayMenuSound(0, "beep1");
        return;
    }
    // An item the list shows but that was used up meanwhile does nothing.
    if (item.owned < 1) return;
    const bool handled = ListCategory == 15 ? UseItem15(entry, item) : UseItem16(entry, item);
    if (handled) return;

    // The list has to be rebuilt before the cursor checks, since using the last unit can shorten
    // it.
    BuildOwnedItemList();
    if (ListCursor + ListTop - 1 > ListCount) {
        ListCursor = 1;
        ListTop = 1;
    }
    // Keeps the window from reaching past the end. With 9 rows and top 4, a list shrinking from 12
    // to 11 fails (12 > 11) and returns to the start, as does a list shorter than the window.
    if (ListTop + ListRows - 1 > ListCount) {
        ListTop = 1;
        ListCursor = 1;
    }
    RenderMemberPanel();
    RenderItemListPanel();
    PlayMenuSound(0, "comm1");
    PlayMenuSound(0, "kira2");
}

void WarpToCamp() {
    BeginWarp();
    // The return point must be recorded before PlaceLeader overwrites the screen and position.
    // Coordinates are kept as whole numbers, with halves going to the even one: 500.5 becomes 500.
    ReturnArea = AreaName;
    ReturnScreenX = CurrentScreenX;
    ReturnScreenY = CurrentScreenY;
    ReturnX = base::RoundHalfEven(ActorX[kLeaderSlot]);
    ReturnY = base::RoundHalfEven(ActorY[kLeaderSlot]);
    PlaceLeader(2, 3, 800, 270);
    BuildMapSet(1);
    EndWarp();
    TowerFloorFlagA = 0;
    TowerFloorFlagB = 0;
}

void WarpToReturnPoint() {
    TowerFloorFlagA = 0;
    TowerFloorFlagB = 0;
    SkipEntryObject = 1;
    BeginWarp();
    PlaceLeader(ReturnScreenX, ReturnScreenY, static_cast<float>(ReturnX), static_cast<float>(ReturnY));
    AreaName = ReturnArea;
    // A return point that names no known area (a damaged save) leads back to the camp.
    if (GetMapSetOfArea(AreaName) == 0) {
        AreaName = kCamp;
        PlaceLeader(2, 3, 512, 280);
    }
    // For this area the recorded position is replaced by a fixed one, and the entry object is no
    // longer skipped.
    if (AreaName == kDemonShrine) {
        PlaceLeader(8, 13, 700, 290);
        SkipEntryObject = 0;
    }
    RebuildCurrentMapSet();
    EndWarp();
    // Comes after the map set is rebuilt and the leader placed, the same order as in
    // WarpToDemonShrine.
    if (AreaName == kDemonShrine) DemonShrineRestock();
}

void WarpToDemonShrine() {
    TowerFloorFlagA = 0;
    TowerFloorFlagB = 0;
    BeginWarp();
    PlaceLeader(9, 8, 500, 250);
    AreaName = kDemonShrine;
    RebuildCurrentMapSet();
    EndWarp();
    DemonShrineRestock();
}

void WarpToTowerOfLight() {
    SkipEntryObject = 1;
    BeginWarp();
    PlaceLeader(2, 2, 500, 250);
    AreaName = kTowerOfLight;
    // The set is rebuilt after AreaName is changed, so that it belongs to the destination and not
    // to the area just left.
    RebuildCurrentMapSet();
    TowerFloorFlagA = 0;
    TowerFloorFlagB = 0;
    EndWarp();
}

}  // namespace game
