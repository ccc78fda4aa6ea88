// party/leader_update.h: one frame of the leader in the field, shared by the eight playable
// characters: screen hazards and exits, holds, knock-back, the end of paralysis and faint, the
// state dispatch, walking in eight directions and the guard gauge; and the hand-set poses of the
// states that run no technique: collapse, knock-down, idle, walk, guard and jump.
#pragma once

namespace game {

// The update of playable character 1..8 (the actor pass runs it for slot 1).
void LeaderUpdate(int character);

// The current screen's hazards as the leader's update meets them: its floor exit takes a leader
// whose floor is above the exit's height; its fall exit takes a leader whose height (ActorZ +
// ActorJumpZ, -floor when it stands) is below the exit's depth; its damaging floor hurts a leader
// lower than the hazard line, unless it floats over the fire shrine's lava.
bool FloorExitTakesLeader(int floor);
bool FallExitTakesLeader(float height);
bool DamagingFloorHurtsLeader(float height);

// The hand-set poses. Each ticks the leader's frame timer, advances its own frame in PlayerPose,
// writes the cell's size and anchor into the leader's step record and draws the leader.
void LeaderCollapse(int character);
void LeaderKnockDown(int character);
void LeaderIdle(int character);
// Moves the leader by (dx, dy) times its speed factor; while dashing both are scaled in place.
void LeaderWalk(int character, float& dx, float& dy);
void LeaderGuard(int character);
void LeaderJump(int character);

}  // namespace game
