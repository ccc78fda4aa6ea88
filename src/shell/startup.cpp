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
#include "platform/files.h"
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

std::string LockFileFault(const std::string& folder, const std::string& lockPath, const std::string& reason) {
    const std::string why = reason.empty() ? std::string() : " (" + reason + ")";
    // Nothing under the name: the folder would not let the file be made, and nothing could be
    // saved there either.
    if (plat::GameNameKind(kInstanceLockName) == plat::NameKind::Missing) {
        return "The game folder cannot be written: " + folder + "\nIts lock file cannot be made: " + lockPath + why;
    }
    // Something under the name that the game cannot open (another user's file, a folder, a link
    // that leads nowhere): the folder itself may well be writable.
    return "The lock file cannot be opened: " + lockPath + why;
}

std::string ProgramFolderUnknownMessage(const std::string& reason) {
    return "The game cannot find its own folder: the system did not name the folder the program is in (" + reason +
           ").\nThe game keeps its data, settings and saves there, and does not start in another folder.";
}

std::string NoDisplayMessage(const char* display, const char* waylandDisplay, std::string_view pickedDriver) {
    auto set = [](const char* value) { return value != nullptr && value[0] != '\0'; };
    std::string why;
    if (set(display)) why += "the display DISPLAY=" + std::string(display) + " could not be opened";
    if (set(waylandDisplay)) {
        why += (why.empty() ? "" : ", and ");
        why += "the display WAYLAND_DISPLAY=" + std::string(waylandDisplay) + " could not be opened";
    }
    if (why.empty()) why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    const std::string fallback = pickedDriver.empty()
                                     ? "SDL could start no video driver"
                                     : "SDL could only start its " + std::string(pickedDriver) + " video driver, which shows nothing";
    return "No display was found to show the game's window: " + why + " (" + fallback +
           ").\n"
           "Run the game in a desktop session, or with DISPLAY set to a running X server (e.g. DISPLAY=:0).\n";
}

namespace {

// What start-up can no longer undo: an error in it is shown, and what was made is released.
void EndFailedStartUp(const std::exception& e) {
    base::ReportError(e);
    plat::ShowMessageBox("The game could not start: " + std::string(e.what()), kMainWindowCaption,
                         plat::MessageIcon::Critical);
    IgnoringErrors(StopAllMusic);
    IgnoringErrors(CloseInput);
    IgnoringErrors(ReleaseDirectX);
}

// Steps 3 to 13, once this run holds the instance lock.
bool SetUpServices(int* exitCode) {
    // A write cut short by a crash or a full disk leaves its temporary beside the file it was
    // replacing; no write can be under way now, so what is left is stale. A folder reached through
    // a link is not swept: what lies there is the player's (the save folders' own temporaries are
    // taken there by their exact names, below).
    plat::RemoveLeftoverTemporaries(kUserDataFolder);
    for (const PatchFolder& f : kPatchFolders) plat::RemoveLeftoverTemporaries(f.target);   // cut-short installs
    // A save or load cut short between its folder renames is finished or undone.
    RecoverSaveFolders();
    // The save folders are made where missing; QLT\MAP or the working set that cannot be used is
    // said now, before the title, rather than at the first area exit: no play goes on without
    // them. A slot folder that cannot be used fails only a save into it.
    if (const std::string fault = MakeSaveFolders(); !fault.empty()) {
        plat::ShowMessageBox(fault, kMainWindowCaption, plat::MessageIcon::Critical);
        *exitCode = 1;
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
    // Without a sound device the platform plays into silence; this fails only when the mixer
    // itself cannot run, and the program then shuts down normally before the first frame.
    if (!InitDirectSound()) {
        plat::ShowMessageBox("Could not initialize DirectSound.  This sample is exiting.", "Failed.",
                             plat::MessageIcon::Information);
        QuitRequest = 1;
    }
    Shoki();
    return true;
}

}  // namespace

bool FormLoadSetUp(int* exitCode) {
    *exitCode = 0;
    const std::string& folder = plat::ProgramFolder();
    if (folder.empty()) {
        // The game's data, settings, saves and lock live in its own folder; the folder it was
        // started from is not taken in its place.
        plat::ShowMessageBox(ProgramFolderUnknownMessage(plat::ProgramFolderFault()), kMainWindowCaption,
                             plat::MessageIcon::Critical);
        *exitCode = 1;
        return false;
    }
    const std::string lockPath = folder + "/" + std::string(kInstanceLockName);
    switch (plat::AcquireSingleInstanceLock(lockPath)) {
    case plat::LockResult::Acquired:
        break;
    case plat::LockResult::HeldByAnother:
        return false;   // a second instance ends at once, silently
    case plat::LockResult::CannotCreate:
        // Not another instance: the lock file, or the folder it is made in, cannot be used.
        plat::ShowMessageBox(LockFileFault(folder, lockPath, plat::LockFailureReason()), kMainWindowCaption,
                             plat::MessageIcon::Critical);
        *exitCode = 1;
        return false;
    }
    try {
        return SetUpServices(exitCode);
    } catch (const std::exception& e) {
        EndFailedStartUp(e);
        *exitCode = 1;
        return false;
    }
}

int FormLoadFinish() {
    IgnoringErrors(ReleaseDirectX);
    return GameEndedOnError ? 1 : 0;
}

int Form_Load() {
    int exitCode = 0;
    if (!FormLoadSetUp(&exitCode)) return exitCode;
    Rend();
    return FormLoadFinish();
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
