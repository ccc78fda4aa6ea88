// shell/staff_roll.h: game state 7, the ending staff roll: sixteen full-screen pages shown one
// after another for a fixed number of ticks (a tick is 5 frames), some fading from and to black,
// with a small walking figure on pages 10 to 14. After the last page the field resumes on screen
// (2, 3) of the current area. The ending script sets StaffRollAuto so that the roll cannot be
// skipped until its last page.
#pragma once
#include <string>

namespace game {

inline constexpr int kRollPages = 16;
inline constexpr int kRollFramesPerTick = 5;
inline constexpr int kRollFigureStepFrames = 7;
inline constexpr int kRollSkipMargin = 10;   // a skipped page jumps into its last 10 ticks

extern int RollPage;          // current page 1..16 (17 ends the roll)
extern int RollPageLength;    // length of the current page in ticks
extern int RollTick;          // ticks shown of the current page
extern int RollSubTick;       // frames since the last tick
extern int RollSpriteFrame;   // frame 1..10 of the figure's walking cycle
extern int RollSpriteSub;     // frames since the figure's last step
extern int RollTimeline;      // figure steps since page 10 (from 0) or page 14 (from 5000)
extern float RollSpriteX;     // the figure's base x

// The picture of page n: "\data\qlcg\ef2\stf<n>.qlt".
std::string RollPagePicture(int page);
// Length in ticks of a page in full screen (page 1: 140, 2..14: 145, 15: 215, 16: 300).
int RollPageTicks(int page);

void StartStaffRoll();      // entry routine of state 7
void RunStaffRollFrame();   // per-frame routine of state 7
// Puts the leader on screen (2, 3) at (700, 300) and enters that screen fully.
void ReturnToFieldAfterRoll();

void ResetStaffRollState();

}  // namespace game
