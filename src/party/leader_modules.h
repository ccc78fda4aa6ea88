// party/leader_modules.h: the eight playable characters' own procedures: the control from the
// keyboard and joystick, and one frame of the leader's update and drawing.
//
// Stand-in until the characters' modules arrive with the party code: each call is traced, and the
// update draws the leader as a plain body. A test can make the update load a new motion (it then
// sets MotionReplaced to -1 without drawing, as a real update does when its technique chains).
#pragma once

namespace game {

void TialInput();
void MoriInput();
void CrowInput();
void LiveInput();
void RillInput();
void RestInput();
void OlivInput();
void LastInput();

void TialUpdate();
void MoriUpdate();
void CrowUpdate();
void LiveUpdate();
void RillUpdate();
void RestUpdate();
void OlivUpdate();
void LastUpdate();

// Stand-ins of the knock-down pose and the jump and fall of each character, and of the leader's
// technique interpreter (the common action layer calls them): traced only.
void TialKnockDown();
void MoriKnockDown();
void CrowKnockDown();
void LiveKnockDown();
void RillKnockDown();
void RestKnockDown();
void OlivKnockDown();
void LastKnockDown();

void TialJump();
void MoriJump();
void CrowJump();
void LiveJump();
void RillJump();
void RestJump();
void OlivJump();
void LastJump();

void PlayerMotionStep();

// Stand-in: the number of coming updates that load a new motion instead of drawing.
extern int LeaderMotionLoadsPending;

void ResetLeaderModulesState();

}  // namespace game
