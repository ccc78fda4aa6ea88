#include "shell/startup.h"

#include <exception>
#include <string>

#include "base/game_error.h"
#include "base/random.h"
#include "items/item_table.h"
#include "media/device.h"
#include "media/music.h"
#include "media/sound.h"
#include "media/textures.h"
#include "persist/config.h"
#include "persist/patch.h"
#include "persist/save_slots.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/screen_mode.h"

namespace game {

bool ClosingWindowShown = false;

namespace {

// Shut-down goes on whatever a step does: an error is reported and the next step runs, so the
// program always reaches the closing window.
template <typename Step>
void IgnoringErrors(Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        base::ReportError(e);
    }
}

// During shut-down a close of the window changes nothing: the program is already ending.
void ProcessMessagesWhileEnding() { ProcessWindowMessages(); }

}  // namespace

bool FormLoadSetUp(int* exitCode) {
    *exitCode = 0;
    // A second instance ends at once, silently.
    if (!plat::AcquireSingleInstanceLock(plat::ProgramFolder() + "/" + std::string(kInstanceLockName))) {
        return false;
    }
    // Patch files waiting in PAC\ are installed before anything reads the data.
    ApplyPendingPatch();
    // The clock already counts whole milliseconds: there is no timer resolution to raise.
    base::SeedRandomFromClock();
    LoadConfig();
    // Shows the main window; without a device the program ends here (the message is shown).
    plat::SetWindowCaption(kMainWindowCaption);
    if (!InitDirect3D()) {
        *exitCode = 1;
        return false;
    }
    InitDirectInput();
    CreateTextFont();
    STInit(0, 0);
    SetGraphicsRoot();
    // Without sound the program shuts down normally before the first frame.
    if (!InitDirectSound()) {
        plat::ShowMessageBox("Could not initialize DirectSound.  This sample is exiting.", "Failed.",
                             plat::MessageIcon::Information);
        QuitRequest = 1;
    }
    Shoki();
    return true;
}

void FormLoadFinish() { IgnoringErrors(ReleaseDirectX); }

int Form_Load() {
    int exitCode = 0;
    if (!FormLoadSetUp(&exitCode)) return exitCode;
    Rend();
    FormLoadFinish();
    return exitCode;
}

void Shoki() {
    LoadFixedTextures();
    StartScreenModeChoice();
    BuildItemTable();
}

void EndShori() {
    IgnoringErrors(StopAllMusic);
    IgnoringErrors(CloseInput);
    ProcessMessagesWhileEnding();
    plat::SleepMs(300);
    IgnoringErrors(ReleaseDirectX);
    ProcessMessagesWhileEnding();
    IgnoringErrors(DeleteTempGraphics);
    plat::ShowMouseCursor(true);
    ProcessMessagesWhileEnding();
}

void Form_Unload() {
    // The clock needs no raised timer resolution, so there is none to restore.
    EndShori();
    ShowFormEND();
}

void ShowFormEND() {
    ClosingWindowShown = true;
    plat::SetWindowCaption(kClosingWindowCaption);
    // The main window went with the device: the closing window is a plain black window of its
    // own, shown with its caption until the program ends. Headless runs have nobody to show it to.
    if (!plat::IsHeadless() && !plat::HasDisplay() && plat::CreateDisplay()) {
        plat::BeginFrame();
        plat::ClearBackBuffer(0xFF000000u);
        plat::EndFrame();
        plat::Present();
    }
    FormEND_Activate();
}

void FormEND_Activate() {
    // The program ends half a second after the closing window appears. Ending means returning
    // from the start-up routine: every file is closed by then, nothing is cut off mid-write.
    ProcessMessagesWhileEnding();
    plat::SleepMs(500);
}

void ResetStartupState() { ClosingWindowShown = false; }

}  // namespace game
