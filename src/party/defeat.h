// party/defeat.h: the leader's defeat as the game-over screen sees it: whether the leader may
// still get up, and the collapse animation of each playable character.
//
// Stand-in: the collapse routines record their calls; the sprite cells, sounds and effects of
// each character's collapse arrive with the party code.
#pragma once
#include <vector>

namespace game {

// Above 0 while the leader may still get up from a knock-down; 1 at a new game; a fatal hit
// sets 0; the game-over continue sets 1.
extern int RevivesLeft;

// Character ids (1..8) of the collapse routines run since the last reset (tests).
extern std::vector<int> CollapseCalls;

void TialCollapse();
void MoriCollapse();
void CrowCollapse();
void LiveCollapse();
void RillCollapse();
void RestCollapse();
void OlivCollapse();
void LastCollapse();

void ResetDefeatState();

}  // namespace game
