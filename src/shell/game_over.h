// shell/game_over.h: game state 10 (and field sub-state 1), the game-over screen, and the timed
// pauses of the field (sub-states 2 and 3).
//
// The field goes on being drawn and moving under the game-over overlay while the leader's
// collapse plays. A leader who cannot get up any more (RevivesLeft 0) returns to the title after
// a 480-frame countdown; one who still may gets a choice between continuing and the title, with
// the money shown. Early in the story a defeat fades to black and goes to the title, except the
// first fight at the camp, whose defeat plays a recovery scene.
#pragma once
#include <cstdint>

namespace game {

inline constexpr int kGameOverCountdownFrames = 480;
inline constexpr int kGameOverContinue = 1;
inline constexpr int kGameOverTitle = 2;
inline constexpr int kCampRecoveryTrigger = -10;   // the camp's defeat-recovery event

extern int GameOverChoice;           // 1 continue, 2 title
extern int32_t GameOverCountdown;    // frames left; runs only while RevivesLeft is 0 or less
extern int GameOverDownRepeat;       // frames until a held Down moves again
extern int GameOverUpRepeat;         // frames until a held Up moves again

void StartGameOver();        // entry routine of state 10; also safe to call while in state 10
void RunGameOverFrame();     // per-frame routine of state 10 and of field sub-state 1
void GameOverInput();        // its input step
// Continue with the penalty: one revive, a third of the money (toward zero), back to the field.
void ApplyContinuePenalty();
// Continue without a penalty: back to the field.
void ResumeFieldFromGameOver();
void RunFieldPauseFrame();   // after the field frame while FieldSubState is 2 or more

void ResetGameOverState();

}  // namespace game
