// areas/side_room.cpp: into the side room of the current map set and back.
#include "areas/side_room.h"

#include "areas/elemental_shrines.h"
#include "base/numbers.h"
#include "field/map_registry.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "script/event_script.h"
#include "script/script_commands.h"

namespace game {

int SideRoomReturnScreenX = 0;
int SideRoomReturnScreenY = 0;
int SideRoomReturnX = 0;
int SideRoomReturnY = 0;
int SideRoomReturnCharacter = 0;
int SideRoomReturnCompanion = 0;
int SideRoomNumber = 0;
int SideRoomLight = 0;
int SideRoomOccupied = 0;

namespace {

constexpr int kRoomScreen = 0;
constexpr float kRoomX = 100.0f;
constexpr float kRoomY = 20.0f;
constexpr int kLeaveFlag = 82;
constexpr int kProgressIndex = 1;
constexpr int kCountFrom = 7, kCountTo = 10;
constexpr int kLeavesToMoveOn = 6;
constexpr int kProgressAfterLeaves = 9;

}  // namespace

// The character stays the same; only the companion is dropped. The map set is saved first, while
// the screen and position still are those of the place being left.
void EnterSideRoom(int room) {
    SaveCurrentMapSet();
    // An entry from inside the room keeps the way back to where the leader came from.
    if (SideRoomOccupied == 0) {
        SideRoomReturnScreenX = CurrentScreenX;
        SideRoomReturnScreenY = CurrentScreenY;
        // Whole numbers are kept, with halves going to the even side: 12.5 is stored as 12 and
        // 13.5 as 14. The leader may therefore come back up to half a unit off.
        SideRoomReturnX = base::RoundHalfEven(ActorX[1]);
        SideRoomReturnY = base::RoundHalfEven(ActorY[1]);
        SideRoomReturnCharacter = CurrentCharacter;
        SideRoomReturnCompanion = CompanionKind;
    }
    SideRoomOccupied = 1;
    CompanionKind = 0;
    ActorY[1] = kRoomY;
    ActorX[1] = kRoomX;
    BuildScreenX = kRoomScreen;
    BuildScreenY = kRoomScreen;
    SideRoomNumber = room;
    CurrentScreenX = kRoomScreen;
    CurrentScreenY = kRoomScreen;
}

// Expects an EnterSideRoom before it, because the return values are copied back as they stand.
void LeaveSideRoom() {
    CurrentScreenX = SideRoomReturnScreenX;
    CurrentScreenY = SideRoomReturnScreenY;
    ActorX[1] = static_cast<float>(SideRoomReturnX);
    ActorY[1] = static_cast<float>(SideRoomReturnY);
    CurrentCharacter = SideRoomReturnCharacter;
    CompanionKind = SideRoomReturnCompanion;
    // Cleared so that the next entry records a new way back.
    SideRoomOccupied = 0;
    const int progress = ProgressValues[kProgressIndex];
    // The count stops at its 16-bit limit instead of ending the game.
    if (progress >= kCountFrom && progress <= kCountTo) RaiseStoryFlag(kLeaveFlag);
    SkipEntryObject = 1;
    // Tested after the count above, so the leave that brings the flag to 6 already moves progress
    // to 9. As 9 still lies within 7..10, later leaves go on counting, and past 6 this line no
    // longer applies.
    if (StoryFlags[kLeaveFlag] == kLeavesToMoveOn) ProgressValues[kProgressIndex] = kProgressAfterLeaves;
}

// Also clears SideRoomLight, which entering and leaving do not touch.
void ResetSideRoomState() {
    SideRoomReturnScreenX = 0;
    SideRoomReturnScreenY = 0;
    SideRoomReturnX = 0;
    SideRoomReturnY = 0;
    SideRoomReturnCharacter = 0;
    SideRoomReturnCompanion = 0;
    SideRoomNumber = 0;
    SideRoomLight = 0;
    SideRoomOccupied = 0;
}

}  // namespace game
