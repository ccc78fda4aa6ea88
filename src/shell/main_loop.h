// shell/main_loop.h: the main loop, one frame, the 15 ms frame pacing, the game-state table and
// the shell's global state.
#pragma once
#include <cstdint>
#include <exception>

namespace game {

// Game state codes (GameState, PendingState).
inline constexpr int kStateScreenMode = 0;
inline constexpr int kStateField = 1;
inline constexpr int kStateTitle = 2;
inline constexpr int kStateConfig = 3;
inline constexpr int kStateRosterCompanion = 5;
inline constexpr int kStateStaffRoll = 7;
inline constexpr int kStateMainMenu = 8;
inline constexpr int kStateShop = 9;
inline constexpr int kStateGameOver = 10;
inline constexpr int kStateSaveScreen = 11;
inline constexpr int kStateRosterLeader = 13;
inline constexpr int kStateWorkshop = 14;

inline constexpr int kFrameMs = 15;   // one frame of the game

extern int GameState;          // current game state; written by the entry routines (and the switch for 1)
extern int PendingState;       // requested next state, 0 none; switched at the end of the frame
extern int PendingStateArg;    // start offset handed to the entry routine of state 5
extern int FieldSubState;      // state 1: 0 play, 1 game-over frame, 2.. timed pauses, < 0 nothing
extern int QuitRequest;        // 1 or more ends the main loop at the top of the next pass
extern int EventRunning;       // 1 while an event script plays: every frame is drawn
extern int FrameSkipPhase;     // half-rate drawing: 1 = this frame is drawn
extern int FrameCycle16;       // 0..15, +1 per pass
extern int CursorPulse;        // counts down per pass; the menu cursors swell with it
extern int FlashCountdown;     // counts down per drawn frame; the hurt colour of the display
extern int DeviceResetRequest; // -1: reset the device before the next frame
extern int LeaderStepCount;    // passes of the leader's step interpreter within the frame
extern int32_t FrameStartTime; // ms clock at the start of the pass
extern int32_t FrameEndTime;   // ms clock at the end of the frame's work
extern int32_t FrameWaitMs;    // target length of the frame from its start; 0 before the first
extern bool WindowCloseRequested;   // the user closed the main window: the loop ends through Form_Unload
extern bool GameEndedOnError;       // an error ended the game: the program's exit status is 1

// The main loop: passes until a quit is requested, then the shut-down and the closing window.
void Rend();
// One pass of the main loop. False when the loop is over: QuitRequest was already set (nothing
// runs), the window was closed, or an error ended it. The blocking Rend is this in a loop.
bool RendPass();
// What follows the last pass: the shut-down and the closing window (Form_Unload's path when the
// window was closed).
void RendEnding();

// Ends the game for an error caught at the top of a frame's routine or of a pass: it is reported on
// stderr, the loop ends at the top of the next pass through the normal shut-down (the frame under
// way finishes), and the program ends with status 1 rather than as a player's quit does.
void EndGameOnError(const std::exception& e);

void FlowDX();       // one frame
void timekeisan();   // the frame pacing

// The per-frame routine of GameState, and the entry routine of a requested state.
void RunGameStateFrame();
void EnterPendingState();

void ResetMainLoopState();

}  // namespace game
