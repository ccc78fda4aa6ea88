#include "shell/main_loop.h"

#include <exception>

#include "base/game_error.h"
#include "media/device.h"
#include "media/music.h"
#include "menus/main_menu.h"
#include "menus/roster.h"
#include "menus/status_screen.h"
#include "persist/config.h"
#include "persist/save_screen.h"
#include "platform/display.h"
#include "platform/system.h"
#include "shell/config_screen.h"
#include "shell/field_frame.h"
#include "shell/game_over.h"
#include "shell/input.h"
#include "shell/screen_mode.h"
#include "shell/staff_roll.h"
#include "shell/startup.h"
#include "shell/title.h"
#include "shops/shop.h"
#include "shops/workshop.h"

namespace game {

int GameState = 0;
int PendingState = 0;
int PendingStateArg = 0;
int FieldSubState = 0;
int QuitRequest = 0;
int EventRunning = 0;
int FrameSkipPhase = 0;
int FrameCycle16 = 0;
int CursorPulse = 0;
int FlashCountdown = 0;
int DeviceResetRequest = 0;
int LeaderStepCount = 0;
int32_t FrameStartTime = 0;
int32_t FrameEndTime = 0;
int32_t FrameWaitMs = 0;
bool WindowCloseRequested = false;
bool GameEndedOnError = false;

void EndGameOnError(const std::exception& e) {
    base::ReportError(e);
    QuitRequest = 1;
    GameEndedOnError = true;
}

namespace {

// Milliseconds from `since` to `until` on the clock. The clock counts 31 bits and starts again
// at 0 after about 24.8 days; measuring the distance modulo 2^31 keeps the pacing right across
// that wrap (a plain comparison would sleep until the clock caught up again).
int32_t ClockDistance(int32_t since, int32_t until) {
    return static_cast<int32_t>((static_cast<uint32_t>(until) - static_cast<uint32_t>(since)) & 0x7FFFFFFFu);
}

// An error in a screen's per-frame routine ends the game cleanly: the frame finishes, and the
// loop ends at the top of the next pass through the normal shut-down.
template <typename Routine>
void RunTrapped(Routine routine) {
    try {
        routine();
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

}  // namespace

void RunGameStateFrame() {
    switch (GameState) {
    case kStateScreenMode: RunTrapped(RunScreenModeFrame); break;
    case kStateField:
        if (FieldSubState == 0) {
            RunTrapped(RunFieldFrame);
        } else if (FieldSubState == 1) {
            RunTrapped(RunGameOverFrame);
        } else if (FieldSubState >= 2) {
            RunTrapped(RunFieldFrame);
            if (QuitRequest < 1) RunTrapped(RunFieldPauseFrame);
        }
        break;   // below 0: nothing runs
    case kStateTitle: RunTrapped(RunTitleFrame); break;
    case kStateConfig: RunTrapped(RunConfigFrame); break;
    case kStateRosterCompanion: RunTrapped(RunRosterSelectFrame); break;
    case kStateStaffRoll: RunTrapped(RunStaffRollFrame); break;
    case kStateMainMenu: RunTrapped(MenuMode == 2 ? RunStatusFrame : RunMainMenuFrame); break;
    case kStateShop: RunTrapped(RunShopFrame); break;
    case kStateGameOver: RunTrapped(RunGameOverFrame); break;
    case kStateSaveScreen: RunTrapped(RunSaveScreenFrame); break;
    case kStateRosterLeader: RunTrapped(RunRosterSelectFrame); break;
    case kStateWorkshop: RunTrapped(RunWorkshopFrame); break;
    default: break;   // any other code runs nothing: the screen stays black
    }
}

void EnterPendingState() {
    switch (PendingState) {
    case kStateField:
        GameState = kStateField;
        FieldSubState = 0;
        break;
    case kStateTitle: StartTitle(); break;
    case kStateConfig: StartConfig(); break;
    case kStateRosterCompanion: StartRosterCompanion(PendingStateArg); break;
    case kStateStaffRoll: StartStaffRoll(); break;
    case kStateMainMenu:
        // The main menu never opens over a running scene: a menu key read in the same frame as
        // the touch, the cleared screen or the pickup that started a scene is dropped, so the
        // scene's messages keep their answer keys and the menu's give-up cannot leave it behind.
        if (GameState == kStateField && EventRunning == 1) break;
        StartMainMenu();
        break;
    case kStateShop: StartShop(); break;
    case kStateGameOver: StartGameOver(); break;
    case kStateSaveScreen: StartSaveScreen(); break;
    case kStateRosterLeader: StartRosterLeader(); break;
    case kStateWorkshop: StartWorkshop(); break;
    default: break;   // any other request is cleared without effect
    }
    PendingState = 0;
}

void FlowDX() {
    if (DeviceResetRequest == -1) {
        ResetDevice();
        DeviceResetRequest = 0;
    }
    switch (plat::TestDevice()) {
    case plat::DeviceStatus::Ok: break;
    case plat::DeviceStatus::NotReset: ResetDevice(); break;
    case plat::DeviceStatus::Lost:
        // Lost and not resettable yet: nothing is drawn, run, presented or switched this frame;
        // a requested state waits for the first frame that gets this far.
        return;
    }

    plat::BeginFrame();
    // The back buffer has no alpha of its own: black.
    plat::ClearBackBuffer(0xFF000000u);
    if (FlashCountdown > 0) --FlashCountdown;

    RunGameStateFrame();

    plat::EndFrame();
    if (FrameSkip == 0 || (FrameSkip == -1 && FrameSkipPhase == 1)) {
        // A device lost between its test and the presentation is not an error: the next pass
        // tests it again. Any other failure to present ends the loop.
        if (!plat::Present() && plat::TestDevice() == plat::DeviceStatus::Ok) {
            throw base::GameError("the frame could not be presented");
        }
    }
    if (PendingState > 0) EnterPendingState();
}

void timekeisan() {
    FrameEndTime = plat::NowMs();
    while (ClockDistance(FrameStartTime, plat::NowMs()) < FrameWaitMs) {
        plat::SleepMs(1);
    }
    const int32_t workMs = ClockDistance(FrameStartTime, FrameEndTime);
    // After a frame whose work took 16 ms or more, the next frame does not sleep at all.
    FrameWaitMs = workMs > kFrameMs ? kFrameMs - workMs : kFrameMs;
}

bool RendPass() {
    if (QuitRequest >= 1) return false;
    try {
        FrameStartTime = plat::NowMs();
        // Window messages (and the joystick callback) are handled here only, between frames. A
        // close asked while the last frame ran is seen now and ends the loop before anything
        // else runs, so nothing is released while it is being drawn.
        if (ProcessWindowMessages()) {
            WindowCloseRequested = true;
            QuitRequest = 1;
            return false;
        }
        LeaderStepCount = 0;
        if (FrameSkip == -1) {
            ++FrameSkipPhase;
            if (FrameSkipPhase > 1) FrameSkipPhase = 0;
        }
        if (EventRunning == 1) FrameSkipPhase = 1;
        FlowDX();
        timekeisan();
        ++FrameCycle16;
        if (FrameCycle16 >= 16) FrameCycle16 = 0;
        if (CursorPulse > 0) --CursorPulse;
        RunMusicFades();
    } catch (const std::exception& e) {
        EndGameOnError(e);
        return false;
    }
    return QuitRequest < 1;
}

void RendEnding() {
    if (WindowCloseRequested) {
        Form_Unload();
        return;
    }
    EndShori();
    plat::ShowMouseCursor(true);
    ShowFormEND();
    plat::ShowMouseCursor(true);
}

void Rend() {
    while (RendPass()) {
    }
    RendEnding();
}

void ResetMainLoopState() {
    GameState = 0;
    PendingState = 0;
    PendingStateArg = 0;
    FieldSubState = 0;
    QuitRequest = 0;
    EventRunning = 0;
    FrameSkipPhase = 0;
    FrameCycle16 = 0;
    CursorPulse = 0;
    FlashCountdown = 0;
    DeviceResetRequest = 0;
    LeaderStepCount = 0;
    FrameStartTime = 0;
    FrameEndTime = 0;
    FrameWaitMs = 0;
    WindowCloseRequested = false;
    GameEndedOnError = false;
}

}  // namespace game
