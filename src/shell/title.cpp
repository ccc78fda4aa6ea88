// shell/title.cpp: the title screen.
#include "shell/title.h"

#include <exception>
#include <string>

#include "areas/dungeons.h"
#include "areas/outdoor.h"
#include "combat/hit_checks.h"
#include "field/level_up.h"
#include "field/movement.h"
#include "field/screen_entry.h"
#include "items/excavation.h"
#include "media/cursors.h"
#include "media/field_background.h"
#include "media/music.h"
#include "media/particles.h"
#include "media/picture_loader.h"
#include "media/sound.h"
#include "media/textures.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/game_start.h"
#include "persist/save_screen.h"
#include "persist/save_slots.h"
#include "platform/display.h"
#include "script/dialogue.h"
#include "shell/config_screen.h"
#include "shell/field_frame.h"
#include "shell/hud.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

int TitleRow = 0;
int TitleDownRepeat = 0;
int TitleUpRepeat = 0;
int TitleQuitting = 0;

namespace {

constexpr int kRepeatFrames = 20;       // a held direction moves again after 21 frames
constexpr int kPrimedLatch = 300;       // a confirm held from the screen before does nothing
constexpr int kLowestRowWithSaves = 0;
constexpr int kLowestRowWithoutSaves = 1;

void StepAnimPhases() {
    AnimPhase += 1.0f;
    if (AnimPhase >= 256.0f) AnimPhase = 0.0f;
    AnimPhaseHalf += 0.5f;
    if (AnimPhaseHalf >= 256.0f) AnimPhaseHalf = 0.0f;
}

// The top row the arrows can reach by moving: the load row only when a save exists.
int LowestRow() { return SaveSlot > 0 ? kLowestRowWithSaves : kLowestRowWithoutSaves; }

}  // namespace

void StartTitle() {
    if (ScreenMode == 0) plat::ShowMouseCursor(false);
    // Every character starts a visit to the title with equipment cell B on the empty entry.
    for (int c = 1; c <= 8; ++c) {
        Characters[static_cast<size_t>(c)].equipBCategory = 14;
        Characters[static_cast<size_t>(c)].equipBEntry = 8;
    }
    ContinueFlag = 0;
    PlayerDefeatStage = 0;
    ReadLastSlot();
    PlayLoopSound("");
    CampTalkPending = 0;
    LevelUpState = 0;
    CompanionLevelUpState = 0;

    // The leader stands idle on the ground, free of any action, at the left of an empty screen.
    Actors[1].state = 1;
    ActorZ[1] = 0.0f;
    ChargeFlashTimer = 0;
    InvulnerableB[1] = 0;
    PlayerState.clear();
    CameraX = 0.0;
    ActorX[1] = 130.0f;
    ActorY[1] = 420.0f;
    Actors[1].facing = 0;
    ActorMoveMode[1] = 0;
    SkipEntryObject = 1;
    KeyRightHeld = 0;
    KeyLeftHeld = 0;
    KeyUpHeld = 0;
    KeyDownHeld = 0;
    BoundsLeft = 0;
    BoundsRight = 1024;
    BoundsTop = 0;
    BoundsBottom = 480;
    AwakeGauge = 0;
    AwakeActive = 0;
    for (int slot = 1; slot <= 10; ++slot) {
        KnockSpeedX[static_cast<size_t>(slot)] = 0.0;
        KnockSpeedZ[static_cast<size_t>(slot)] = 0.0;
        HitStun[static_cast<size_t>(slot)] = 0;
    }
    Actors[4].state = 1;
    TowerFloorFlagB = 0;
    TowerFloorFlagA = 0;
    DigArea.clear();
    DigCount = 0;
    KillCounter = 0;

    StartFade(0x888888, 0xFFFFFF);   // up from grey
    GameState = kStateTitle;
    TitleRow = SaveSlot == 0 ? kTitleRowNewGame : kTitleRowLoad;
    ConfigReturnTo = kConfigReturnToTitle;
    CancelLatch = kPrimedLatch;
    FieldSubState = 0;
    // Whatever led here, no scene of the game left behind goes on under the title: while one ran
    // the title would read no key but the dialogue's skip.
    EventRunning = 0;
    WorldTint = 0xFFFFFF;
    PlayMusic(kTitleMusic);

    BestComboHits = 0;
    BestComboDamage = 0;
    for (int slot = 1; slot <= 10; ++slot) {
        ComboHits[static_cast<size_t>(slot)] = 0;
        ComboDamage[static_cast<size_t>(slot)] = 0;
    }
    SaveScreenMode = 1;
    ItemPopupEnabled = 1;
    for (int slot = 5; slot <= 10; ++slot) Actors[static_cast<size_t>(slot)].state = 0;
    LoadScrambledTexture(1, kTitlePicture);
}

void RunTitleFrame() {
    try {
        if (FadeFrames > 0) FadeStep();
        // One fade step before black the quit ends the program, after this frame.
        if (FadeFrames == 1 && TitleQuitting == 1) QuitRequest = 1;
        DrawTexture(1, 0, 0, 0xFF000000u + static_cast<uint32_t>(WorldTint));
        if (EventRunning == 0) TitleInput();
        // A script started by the chosen row is shown and advanced in this same frame.
        if (EventRunning == 1) UpdateDialogue();
        StepAnimPhases();
        UpdateAllParticleEffects();
        DrawCursorLeft(230, 291 + 25 * TitleRow);
        DrawCursorRight(380, 297 + 25 * TitleRow);
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

void TitleInput() {
    // Escape fades to black and quits; held, it restarts the fade on every frame, so the program
    // ends 29 frames after it is released. The working set is kept.
    if (IsKeyDown(27)) {
        StartFade(0xFFFFFF, 0x000000);
        TitleQuitting = 1;
    }

    if (LatchPress(ScreenConfirmDown(), CancelLatch)) {
        TitleRowFeedback();
        switch (TitleRow) {
        case kTitleRowLoad:
            // Right held: straight back into the game left by the last play.
            if (IsKeyDown(39) || JoyRight()) {
                ContinueFromWorkingSet();
            } else {
                PendingState = kStateSaveScreen;
                PlayMusic("nikki");
            }
            break;
        case kTitleRowNewGame: StartNewGame(0); break;
        case kTitleRowNewGame2: StartNewGame(1); break;
        case kTitleRowConfig: PendingState = kStateConfig; break;
        case kTitleRowQuit:
            StartFade(0xFFFFFF, 0x000000);
            TitleQuitting = 1;
            // The game ends all the same; a working set it could not empty is said with what the
            // emptying did (nothing deleted, or what it deleted and what it left).
            if (const WorkingSetEmptying emptying = ClearWorkingMapFiles(); !emptying.Emptied()) {
                base::ReportError(base::GameError("the working set could not be emptied: " + EmptyingWords(emptying, "; ")));
            }
            break;
        default: break;
        }
        CursorPulse = 10;
    }

    if (IsKeyDown(40) || JoyDown()) {
        if (TitleDownRepeat >= 1) {
            --TitleDownRepeat;
        } else {
            ++TitleRow;
            if (TitleRow > kTitleRowQuit) TitleRow = LowestRow();
            TitleDownRepeat = kRepeatFrames;
            TitleRowFeedback();
        }
    } else {
        TitleDownRepeat = 0;
    }

    if (IsKeyDown(38) || JoyUp()) {
        if (TitleUpRepeat >= 1) {
            --TitleUpRepeat;
        } else {
            --TitleRow;
            if (TitleRow < LowestRow()) TitleRow = kTitleRowQuit;
            TitleUpRepeat = kRepeatFrames;
            TitleRowFeedback();
        }
    } else {
        TitleUpRepeat = 0;
    }
}

void TitleRowFeedback() {
    const double y = 310 + 25 * TitleRow;
    ParticleDepth = kParticleMenuDepth;
    SpawnParticleEffect(0, kRowSparkle, 230, y);
    ParticleDepth = kParticleMenuDepth;
    SpawnParticleEffect(0, kRowSparkle, 420, y);
    PlaySoundEffect(TitleRow, kRowMoveSound, 500, 1);
    PlaySoundEffect(TitleRow, kRowMoveSound2, 500, 1);
}

void ResetTitleState() {
    TitleRow = 0;
    TitleDownRepeat = 0;
    TitleUpRepeat = 0;
    TitleQuitting = 0;
}

}  // namespace game
