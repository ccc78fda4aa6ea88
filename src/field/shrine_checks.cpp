// field/shrine_checks.cpp: the elemental-quest predicates and the warp item.
#include "field/shrine_checks.h"

#include <string>

#include "areas/dungeons.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "script/event_script.h"

namespace game {

namespace {

bool QuestInProgress(int flag) {
    const int v = StoryFlags[static_cast<size_t>(flag)];
    return v >= 1 && v <= 4;
}

bool WarpApplies(const EscapeWarp& row) {
    switch (row.when) {
        case WarpWhen::kAlways: return true;
        case WarpWhen::kColumnBelow: return CurrentScreenX < row.value;
        case WarpWhen::kColumnAtLeast: return CurrentScreenX >= row.value;
        case WarpWhen::kOnScreen: return CurrentScreenX == row.value && CurrentScreenY == row.value2;
        case WarpWhen::kDemonRooms: return true;
    }
    return false;
}

// Moves to the linked room of the demon shrine, if the current room has one: the first matching
// row only, even when its target is another row's source.
void TakeDemonShrineRoom() {
    for (const DemonShrineRoom& room : kDemonShrineRooms) {
        if (CurrentScreenX != room.fromX || CurrentScreenY != room.fromY) continue;
        SkipEntryObject = 1;
        CurrentScreenX = room.toX;
        CurrentScreenY = room.toY;
        if (room.variant != 0) ElementVariantMode = room.variant;
        break;
    }
    ActorX[1] = static_cast<float>(kDemonShrineRoomX);
}

}  // namespace

bool IsShrineQuestFree(int k) {
    bool busy = false;
    for (int i = kFirstShrineQuestFlag; i <= kLastShrineQuestFlag; ++i) {
        if (i != k && QuestInProgress(i)) busy = true;
    }
    if (k >= 0 && k < static_cast<int>(StoryFlags.size()) && StoryFlags[static_cast<size_t>(k)] == 5) busy = false;
    return !busy;
}

bool IsNoShrineQuestActive() {
    for (int i = kFirstShrineQuestFlag; i <= kLastShrineQuestFlag; ++i) {
        if (QuestInProgress(i)) return false;
    }
    return true;
}

void WarpByEscapeItem() {
    // The tower floor builders set these again when a tower floor is built.
    TowerFloorFlagA = 0;
    TowerFloorFlagB = 0;

    SaveCurrentMapSet();
    LeaveScreen();

    const std::string area = AreaName;
    for (const EscapeWarp& row : kEscapeWarps) {
        if (row.area != area || !WarpApplies(row)) continue;
        if (row.when == WarpWhen::kDemonRooms) {
            TakeDemonShrineRoom();
        } else {
            if (row.skipEntryObject) SkipEntryObject = 1;
            if (row.toX != kSameScreen) {
                CurrentScreenX = row.toX;
                CurrentScreenY = row.toY;
            }
            BuildMapSet(row.toSet);
        }
        break;
    }

    // The leader is on a screen again, moved or not.
    PlaceLeaderAfterWarp(0);
}

void ResetShrineChecksState() {}

}  // namespace game
