// party/leader_modules.h: the procedures of the eight playable characters, eight each in a fixed
// order: update, collapse, knock-down, idle, walk, guard, jump and input. They keep no state of
// their own and share one implementation; each passes its character id to the shared procedure,
// which reads that character's rows (party/playable_characters.h).
#pragma once

#include "party/motion_step.h"   // PlayerMotionStep, run by the hurt frame and the collapse

namespace game {

void TialUpdate();
void TialCollapse();
void TialKnockDown();
void TialIdle();
void TialWalk(float& dx, float& dy);
void TialGuard();
void TialJump();
void TialInput();

void MoriUpdate();
void MoriCollapse();
void MoriKnockDown();
void MoriIdle();
void MoriWalk(float& dx, float& dy);
void MoriGuard();
void MoriJump();
void MoriInput();

void CrowUpdate();
void CrowCollapse();
void CrowKnockDown();
void CrowIdle();
void CrowWalk(float& dx, float& dy);
void CrowGuard();
void CrowJump();
void CrowInput();

void LiveUpdate();
void LiveCollapse();
void LiveKnockDown();
void LiveIdle();
void LiveWalk(float& dx, float& dy);
void LiveGuard();
void LiveJump();
void LiveInput();

void RillUpdate();
void RillCollapse();
void RillKnockDown();
void RillIdle();
void RillWalk(float& dx, float& dy);
void RillGuard();
void RillJump();
void RillInput();

void RestUpdate();
void RestCollapse();
void RestKnockDown();
void RestIdle();
void RestWalk(float& dx, float& dy);
void RestGuard();
void RestJump();
void RestInput();

void OlivUpdate();
void OlivCollapse();
void OlivKnockDown();
void OlivIdle();
void OlivWalk(float& dx, float& dy);
void OlivGuard();
void OlivJump();
void OlivInput();

void LastUpdate();
void LastCollapse();
void LastKnockDown();
void LastIdle();
void LastWalk(float& dx, float& dy);
void LastGuard();
void LastJump();
void LastInput();

void ResetLeaderModulesState();

}  // namespace game
