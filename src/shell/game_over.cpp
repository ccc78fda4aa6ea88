// shell/game_over.cpp: the game-over screen and the field's timed pauses.
#include "shell/game_over.h"

#include <exception>

#include "combat/hit_checks.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "media/coded_text.h"
#include "media/cursors.h"
#include "media/field_background.h"
#include "media/field_foreground.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "persist/config.h"
#include "persist/game_state_file.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_steps.h"
#include "shell/actor_pass.h"
#include "shell/field_frame.h"
#include "shell/field_state.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/title.h"

namespace game {

int GameOverChoice = 0;
int32_t GameOverCountdown = 0;
int GameOverDownRepeat = 0;
int GameOverUpRepeat = 0;

namespace {

constexpr int kRepeatFrames = 20;
constexpr int kLetterSheet = 60;    // letters and icons: captions of this screen
constexpr int kBlackSlot = 98;      // the letterbox bars
constexpr int kResumeLatch = 50;    // the confirm that continued does not act again in the field
constexpr std::string_view kConfirmSound = "\\data\\def\\item";
constexpr std::string_view kConfirmSound2 = "\\data\\def\\kira1";
constexpr std::string_view kCampArea = "キャンプ";

void StepAnimPhases() {
    AnimPhase += 1.0f;
    if (AnimPhase >= 256.0f) AnimPhase = 0.0f;
    AnimPhaseHalf += 0.5f;
    if (AnimPhaseHalf >= 256.0f) AnimPhaseHalf = 0.0f;
}

void DrawLetterboxBars() {
    DrawTexture(kBlackSlot, 0, 0, 0xFFFFFFFFu);
    DrawTexture(kBlackSlot, 0, 450, 0xFFFFFFFFu);
}

void DrawLetters(int left, int top, int right, int bottom, int x, int y) {
    DrawTextureEx(kLetterSheet, left, top, right, bottom, 1.0f, 1.0f, 0, 0, 0.0f, x, y, 0xFFFFFFFFu);
}

void PlayConfirmSounds() {
    PlaySoundEffect(GameOverChoice, kConfirmSound, 500, 1);
    PlaySoundEffect(GameOverChoice, kConfirmSound2, 500, 1);
}

// Sparkle and sounds at the newly chosen caption. Particles live in area coordinates, so the
// camera's scroll is added to put the sparkle at screen x 270.
void ChoiceFeedback() {
    ParticleDepth = kParticleMenuDepth;
    SpawnParticleEffect(0, kRowSparkle, CameraX + 270, 325 + 25 * GameOverChoice);
    PlaySoundEffect(GameOverChoice, kRowMoveSound, 500, 1);
    PlaySoundEffect(GameOverChoice, kRowMoveSound2, 500, 1);
}

void RunCollapse() {
    switch (CurrentCharacter) {
    case 1: TialCollapse(); break;
    case 2: MoriCollapse(); break;
    case 3: CrowCollapse(); break;
    case 4: LiveCollapse(); break;
    case 5: RillCollapse(); break;
    case 6: RestCollapse(); break;
    case 7: OlivCollapse(); break;
    case 8: LastCollapse(); break;
    default: break;
    }
}

// The first fight at the camp, lost before the opening is over, is followed by a recovery scene.
bool IsCampRecovery() {
    return AreaName == kCampArea && CurrentScreenX == 2 && CurrentScreenY == 3 && StoryFlags[2] == 0 &&
           Actors[1].hp <= 0;
}

}  // namespace

void StartGameOver() {
    if (PlayerState == "DOWN") PlayerState = "SIN";
    if (LeaderStepCount == 0) RunCollapse();
    if (GameState == kStateGameOver) return;
    GameState = kStateGameOver;
    GameOverCountdown = kGameOverCountdownFrames;
    GameOverChoice = kGameOverTitle;
    CancelLatch = 1;
    if (StoryFlags[2] >= 2) return;
    // Early in the story a defeat fades the world out at once.
    if (Actors[1].hp < 1) StartFade(WorldTint, 0x000000);
}

void RunGameOverFrame() {
    try {
        if (FadeFrames > 0) FadeStep();
        if (FadeFrames == 1) {
            if (IsCampRecovery()) {
                DispatchAreaEvent(kCampRecoveryTrigger);
                ScriptStartFromMenu();
                return;
            }
            PendingState = kStateTitle;
        }
        StepAnimPhases();
        DrawAreaBackground();
        if (FadeFrames == 0) GameOverInput();
        HitCheckPlayerAttack();
        UpdateActors();
        DrawAreaForeground();
        DrawLetterboxBars();
        if (RevivesLeft <= 0) --GameOverCountdown;
        if (GameOverCountdown == 0) {
            PlayConfirmSounds();
            if (GameOverChoice == kGameOverContinue) {
                ApplyContinuePenalty();
                PendingState = kStateField;
            } else if (GameOverChoice == kGameOverTitle) {
                StartFade(WorldTint, 0x000000);   // the title follows as the fade ends
            }
        }
        if (StoryFlags[2] >= 1 && RevivesLeft == 0) DrawLetters(0, 80, 256, 105, 230, 280);
        if (RevivesLeft > 0) {
            DrawLetters(128, 64, 192, 80, 285, 338);   // continue
            DrawLetters(202, 64, 250, 80, 285, 363);   // title
            DrawCursorLeft(265, 320 + 25 * GameOverChoice);
        }
        if (FieldSubState == 0 && RevivesLeft > 0) {
            DrawLetters(0, 16, 100, 32, 500, 16);
            DrawNumberWide(Money, 550, 16, 8, 1);
        }
        // The seconds left while the countdown runs, under the defeat caption.
        if (RevivesLeft <= 0 && GameOverCountdown > 0) DrawNumberWide(GameOverCountdown / 60 + 1, 295, 310, 2, 1);
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

void GameOverInput() {
    if (LatchPress(ScreenConfirmDown(), CancelLatch)) {
        PlayConfirmSounds();
        if (GameOverChoice == kGameOverContinue) {
            if (RevivesLeft == 0) ApplyContinuePenalty();
            if (RevivesLeft > 0) ResumeFieldFromGameOver();
            CancelLatch = kResumeLatch;
            PendingState = kStateField;
        } else if (GameOverChoice == kGameOverTitle) {
            StartFade(WorldTint, 0x000000);
            return;
        }
    }

    if (RevivesLeft <= 0) return;   // no choice to move while the leader cannot get up

    if (IsKeyDown(40) || JoyDown()) {
        if (GameOverDownRepeat >= 1) {
            --GameOverDownRepeat;
        } else {
            ++GameOverChoice;
            if (GameOverChoice == 3) GameOverChoice = 1;
            GameOverDownRepeat = kRepeatFrames;
            ChoiceFeedback();
            CursorPulse = 10;
        }
    } else {
        GameOverDownRepeat = 0;
    }

    if (IsKeyDown(38) || JoyUp()) {
        if (GameOverUpRepeat >= 1) {
            --GameOverUpRepeat;
        } else {
            --GameOverChoice;
            if (GameOverChoice == 0) GameOverChoice = 2;
            GameOverUpRepeat = kRepeatFrames;
            ChoiceFeedback();
        }
    } else {
        GameOverUpRepeat = 0;
    }
}

void ApplyContinuePenalty() {
    RevivesLeft = 1;
    PendingState = kStateField;
    Money = Money / 3;   // toward zero
    FieldSubState = 0;
    CancelLatch = kResumeLatch;
    // The leader stands again where it fell: no monster rule may take it for a felled one.
    ClearLeaderFall();
}

void ResumeFieldFromGameOver() {
    PendingState = kStateField;
    FieldSubState = 0;
    CancelLatch = kResumeLatch;
}

void RunFieldPauseFrame() {
    try {
        if (FadeFrames > 0) FadeStep();
        StepAnimPhases();
        if (EventPictureMode != 0) {
            DrawEventScene();
        } else {
            DrawAreaBackground();
            UpdateActors();
            DrawAreaForeground();
            if (EventRunning == 1) UpdateDialogue();
            DrawLetterboxBars();
        }
        if (FieldSubState == 2) {
            ++TransitionFrames;
            // At 30 or beyond: a count that was already past 30 must not hold the field forever.
            if (TransitionFrames >= 30) {
                FieldSubState = 0;
                ScriptStep();
            }
        }
        if (FieldSubState == 3) {
            --TransitionFrames;
            if (TransitionFrames <= 0) {
                FieldSubState = 0;
                ScriptStep();
            }
        }
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

void ResetGameOverState() {
    GameOverChoice = 0;
    GameOverCountdown = 0;
    GameOverDownRepeat = 0;
    GameOverUpRepeat = 0;
}

}  // namespace game
