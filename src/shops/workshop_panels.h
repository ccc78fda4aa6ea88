// shops/workshop_panels.h: what the workshop shows besides its cursors: the keeper's window with
// the animated portrait and the message, the money panel, and the weapon detail and weapon list
// of the upgrade. Panels are composed in the panel textures when their content changes; the
// keeper's window is drawn every frame.
#pragma once
#include <cstdint>

namespace game {

// The keeper's portrait animation: frames 0..4 of a step, steps of the cycle, pose 0..4. They
// run on from one visit to the next.
extern int WorkshopPortraitTick;
extern int WorkshopPortraitStep;
extern int WorkshopPortraitPose;

void DrawWorkshopWindow();                // the keeper's window, once per frame
void BlitWorkshopMessage(int x, int y);   // the top 512 x 128 of PanelTargetD at (x, y)
void RenderWorkshopMessage();             // the message (and in the top menu its labels) into D
void RenderWorkshopMoneyPanel();          // Money, Points and a cost into C
void RenderWeaponDetailPanel();           // the weapon under the cursor and the materials into A
void RenderWeaponListPanel();             // the weapon list of ListCategory into B

// The Points an upgrade step of stat option 1..3 of the chosen weapon costs: 50 x its effective
// stat, in 64 bits so that no stat can overflow it.
int64_t WorkshopUpgradeCost(int option);

void ResetWorkshopPanelsState();

}  // namespace game
