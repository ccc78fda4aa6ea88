// field/area_exits.cpp: taking a passage to another map set.
#include "field/area_exits.h"

#include <string>

#include "areas/shrines.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screen_edges.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "persist/game_state_file.h"

namespace game {

void TakeAreaExit(int /*code*/) {
    // The working set always holds the game as it was when the last passage began.
    WriteGameStateFile("dat-1");
    SaveCurrentMapSet();

    // The rows of the area being left; the first whose screen matches fires, and once it has
    // fired no later row can, even if the new coordinates equal its screen.
    const std::string leaving = AreaName;
    for (const AreaExit& row : kAreaExits) {
        if (row.area != leaving || CurrentScreenX != row.sx || CurrentScreenY != row.sy) continue;
        const bool self = row.entry != ExitEntry::kCaller;
        if (self) LeaveScreen();
        if (row.toX != kKeep) {
            CurrentScreenX = row.toX;
            CurrentScreenY = row.toY;
        }
        if (row.x != kKeep) ActorX[1] = static_cast<float>(row.x);
        if (row.depth != kKeep) ActorY[1] = static_cast<float>(row.depth);
        if (row.height != kKeep) {
            // A drop from above: the leader arrives falling, so the entry keeps the height.
            ActorZ[1] = static_cast<float>(row.height);
            ActorJumpZ[1] = 0;
            PlayerAirborne = 1;
            PlayerJumpSpeed = 0;
            PlayerState = "JUMP";
        }
        BuildMapSet(row.toSet);
        if (self) PlaceLeaderAfterWarp(0);
        if (row.entry == ExitEntry::kSelfRestock) DemonShrineRestock();
        return;
    }
}

void ResetAreaExitsState() {}

}  // namespace game
