// areas/side_room.h: the side room that a script can take the leader into and back out of: screen
// (0,0) of the current map set, entered alone as the same character, without the companion. The
// way back (screen, position, leader and companion) is kept in memory only.
#pragma once

namespace game {

extern int SideRoomReturnScreenX;
extern int SideRoomReturnScreenY;
extern int SideRoomReturnX;
extern int SideRoomReturnY;
extern int SideRoomReturnCharacter;
extern int SideRoomReturnCompanion;
extern int SideRoomNumber;
// The side room's light for the script's fade-in: 0 none, 1 white, 2 warm. The leaving commands
// set 0.
extern int SideRoomLight;
// 1 between an entry and the leave that follows it.
extern int SideRoomOccupied;

// Saves the map set, remembers the way back, sends the companion away and puts the leader at
// (100, 20) on screen (0,0). An entry made again before leaving keeps the first way back.
void EnterSideRoom(int room);
// Puts the leader, the companion and the screen back as they were at the entry, counts the leave
// in story flag 82 while progress value 1 is 7..10, and has the next entry skip the screen's
// placed item; flag 82 at 6 moves progress value 1 to 9.
void LeaveSideRoom();

void ResetSideRoomState();

}  // namespace game
