// field/screen_edges.h: walking off a screen edge into the neighbouring screen (or out of the
// area through the area-exit table), the bookkeeping around every change of screen, the sliding
// boss-fight banner and the kill count that advances the day phase.
#pragma once

namespace game {

extern int BossBannerTimer;    // drawings of the boss banner since it started
extern int BossBannerX;        // its left edge in view pixels
extern int DayPhaseKillCount;  // kills since the day phase last advanced, 0..25

inline constexpr int kEdgeLeftX = 10;        // at or left of this the left edge is reached
inline constexpr int kEdgeRightX = 1014;
inline constexpr int kEdgeTopY = 60;
inline constexpr int kEdgeBottomY = 470;
inline constexpr int kArrivalFromRightX = 930;   // after crossing the left edge
inline constexpr int kArrivalFromLeftX = 80;     // after crossing the right edge
inline constexpr int kArrivalFromBelowY = 440;   // after crossing the upper edge (plus a ledge)
inline constexpr int kArrivalFromAboveY = 120;   // after crossing the lower edge

// Once per frame from the leader's update: crosses every open edge the leader is pushing at.
void CheckScreenEdge();
// Direction 1 left, 2 right, 3 up, 4 down.
void CrossScreenEdge(int direction);
// The screen being left: its live monsters are owed again, the tint goes dark, a grab ends.
void LeaveScreen();
// Enters the current screen (mode 0 full, any other quiet) and corrects the leader's position:
// mode 3 arrives at the lower edge; a screen of scenery kind 3 has one fixed spot.
void PlaceLeaderAfterWarp(int mode);
// Advances and draws the boss-fight banner.
void DrawNoticeBanner();
// Counts a kill; every 26th advances the day phase.
void CountDayPhaseKill();

void ResetScreenEdgesState();

}  // namespace game
