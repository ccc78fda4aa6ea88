// persist/save_slots.cpp: saving into and loading from the slot folders through the working set.
#include "persist/save_slots.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "base/text_file.h"
#include "field/map_registry.h"
#include "media/file_notices.h"
#include "persist/config.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "persist/map_state.h"
#include "persist/save_files.h"
#include "platform/files.h"
#include "platform/system.h"
#include "shell/startup.h"

namespace game {

std::string GraphicsRoot;
int SaveSlot = 0;
int ContinueFlag = 0;

using namespace save_files;

namespace {

// Opens and checks the map-state files of a folder (a game path), MP1..MP45 in order; one with
// nothing under its name (the system answers so) is normal and left out. One that is anything but
// a plain file within kLargestPlayerFile (a link is followed, and what it leads to checked), or
// one the system fails to open or to look at, is handed to `unreadable` with its map set, right
// after its check failed (why in plat::LastFileFault, which kind in plat::LastReadFailure); the
// walk goes on while that answers true, and stops there otherwise.
std::vector<CheckedMapState> OpenMapStates(std::string_view folder, const std::function<bool(int mapSet)>& unreadable) {
    std::vector<CheckedMapState> opened;
    for (int n = 1; n <= kSavedMapSets; ++n) {
        const std::string file = InFolder(folder, MapStateFileName(n));
        plat::CheckedFile checked = plat::CheckedFile::Open(file, kLargestPlayerFile);
        if (checked.IsOpen()) {
            opened.push_back({n, std::move(checked)});
        } else if (plat::LastReadFailure() != plat::ReadFailure::NothingThere && !unreadable(n)) {
            break;
        }
    }
    return opened;
}

// Writes into a folder being built a copy of each map-state file opened (read through what was
// opened), each a file of its own that reaches the disk with the folder's flush. Each file opened
// is closed once its copy is written, so that the copies held for the flush take the descriptors
// the files opened gave up. One that cannot be put there is a failure: false, why in
// plat::LastFileFault.
bool CopyMapStates(std::vector<CheckedMapState>& mapStates, std::string_view to, plat::FolderFlush& flush) {
    for (CheckedMapState& state : mapStates) {
        if (!state.file.CopyTo(InFolder(to, MapStateFileName(state.mapSet)), flush)) return false;
        state.file = plat::CheckedFile();
    }
    return true;
}

// A save refused while the slot holds the save it had, byte for byte and on the disk (it never
// changed, or what changed was put back and flushed): the player is told in a message box that
// the slot keeps the save it had and play goes on, with the slot, the file and why; SaveRefused
// lets play go on.
[[noreturn]] void RefuseSave(int slot, const std::string& why) {
    const std::string shown = Shown(SlotFolderPath(slot));
    plat::ShowMessageBox("The game was not saved in slot " + std::to_string(slot) +
                             ": the slot keeps the save it had, and play goes on.\n" + shown + "\n" + why,
                         kMainWindowCaption, plat::MessageIcon::Critical);
    throw SaveRefused("the save into slot " + std::to_string(slot) + " is refused (" + why + ")");
}

// A save that failed where the game cannot say that the slot holds one whole save on the disk:
// the player is told what the slot holds, and the game ends (GameError).
[[noreturn]] void FailSave(const std::string& target, const std::string& why, Held held) {
    std::string holds;
    switch (held) {
    case Held::AsBefore: break;
    case Held::AsBeforeUnflushed: holds = "\nThe slot holds the save it had, put back, though that may not have reached the disk."; break;
    case Held::NewUnflushed: holds = "\nThe slot holds the new save, though its name may not have reached the disk."; break;
    case Held::Neither: holds = "\nThe save the slot had could not be put back whole."; break;
    }
    FailPlayerDataWrite(target, why + holds);
}

// A save that failed: refused where the slot holds the save it had on the disk, else the end of
// the game. The game's original rule ends the game on any failed write of a save; where the slot
// holds its old save whole, that would throw away the play since the last area exit and save
// nothing, so the save is refused and play goes on instead.
[[noreturn]] void SaveFailed(int slot, const std::string& why, Held held) {
    if (held == Held::AsBefore) RefuseSave(slot, why);
    FailSave(SlotFolderPath(slot), why, held);
}

// The working set's map states a save into `target` takes, each opened and checked as a load
// checks a slot's, before the slot changes. One that can never be read (a folder, a pipe, a
// socket, a link that leads nowhere or into a loop, a file over the bound, or a link to one) is no
// map state the game in play has either: it is left out of the save, so the slot has no file of
// that name, and named once on stderr. One the system fails to open or to look at (an error of the
// disk, no permission, no descriptor or memory left) may hold an area the player changed: the
// save is refused, naming the file and why, before the slot changes (SaveRefused).
std::vector<CheckedMapState> MapStatesToSave(int slot) {
    std::string failed;
    std::vector<CheckedMapState> mapStates = OpenMapStates(kWorkingSetFolder, [&failed](int mapSet) {
        const std::string file = InFolder(kWorkingSetFolder, MapStateFileName(mapSet));
        if (plat::LastReadFailure() == plat::ReadFailure::SystemFailed) {
            failed = Shown(file) + ": " + plat::LastFileFault();
            return false;
        }
        SayFileLeftOut("map state", file, FileReadFault());
        return true;
    });
    if (!failed.empty()) RefuseSave(slot, failed);
    return mapStates;
}

// A save file of a slot that cannot be read, as the load that meets it says it: the file, by the
// name it has on the disk, and why (plat::LastFileFault, right after the failed check).
GameStateFileError UnreadableSaveFile(std::string_view folder, const std::string& name) {
    const std::string shown = Shown(InFolder(InFolder(kSaveRootFolder, folder), name));
    return GameStateFileError(shown, shown.substr(shown.rfind('/') + 1) + " in " + std::string(folder) +
                                         " cannot be read: " + plat::LastFileFault());
}

// A load that cannot copy a slot into the working set, with why (naming the file).
base::GameError CopyFailed(int slot, const std::string& why) {
    return base::GameError("could not copy slot " + std::to_string(slot) + " into the working set: " + why);
}

// The save into a linked slot, file by file: a failure puts back what had changed and tells the
// player; one refused before anything changed keeps play going (SaveRefused).
void SaveToFolderInPlace(int slot, const std::vector<CheckedMapState>& mapStates) {
    const std::string target = SlotFolderPath(slot);
    if (!plat::MakeGameFolder(target)) RefuseSave(slot, plat::LastFileFault());
    const InPlaceOutcome outcome = ReplaceFilesInPlace(target, mapStates, false, BuildGameStateText(), "save");
    if (!outcome.why.empty()) SaveFailed(slot, outcome.why, outcome.held);
}

// The load of a slot into the working set file by file: the slot's map states, then (unless
// `keepOtherMapStates`) the working set's other map states removed, then data.qlm from the bytes
// checked. A load that fails leaves the working set as it was.
void LoadInPlace(const SaveToLoad& save, bool keepOtherMapStates) {
    const std::string working(kWorkingSetFolder);
    if (!plat::MakeGameFolder(working)) throw CopyFailed(save.slot, Shown(working) + ": " + plat::LastFileFault());
    const InPlaceOutcome outcome = ReplaceFilesInPlace(working, save.mapStates, keepOtherMapStates, save.state.text, "load");
    if (!outcome.why.empty()) throw CopyFailed(save.slot, outcome.why);
}

}  // namespace

std::string SlotFolderName(int slot) { return "dat" + std::to_string(slot); }

std::string SlotFolderPath(int slot) { return InFolder(kSaveRootFolder, SlotFolderName(slot)); }

void SaveToSlot(int slot) {
    if (slot < 1 || slot > kSaveSlots) throw base::GameError("no save slot " + std::to_string(slot));
    const std::string target = SlotFolderPath(slot);
    const std::string working(kWorkingSetFolder);
    // Until the slot begins to change, every failure refuses the save (RefuseSave): the slot keeps
    // the save it had, nothing of the game in play is lost, and play goes on.
    // An old save (or working set) still set aside comes back first; one that cannot refuses the
    // save before any folder is made in its place.
    if (!PutBackMovedAside(target)) RefuseSave(slot, plat::LastFileFault());
    if (!PutBackMovedAside(working)) RefuseSave(slot, plat::LastFileFault());
    // A slot folder that cannot be used (a file in its place, a read-only folder, a link that
    // leads nowhere, one the system fails to look at).
    if (plat::MakeWritableGameFolder(target).fault != plat::FolderFault::None) RefuseSave(slot, plat::LastFileFault());
    const plat::Found inPlace = IsLinkedSaveFolder(target);
    if (inPlace == plat::Found::Unknown) RefuseSave(slot, plat::LastFileFault());
    // A file or link of the player's under a name the swap needs, or one the system fails to look
    // at: it and the old save stay as they are.
    if (inPlace == plat::Found::No) {
        if (const SwapNameCheck names = CheckSwapNames(target); names.kind != plat::NameKind::Missing) {
            RefuseSave(slot, SwapNameRefusal(names));
        }
    }
    plat::MakeGameFolder(working);
    // The area being played is written into the working set first, so the slot gets it too. A
    // write that fails there is said by the refusal.
    try {
        const MapStateFailuresSaidByCaller saidHere(MapStateFailures::Writes);
        SaveCurrentMapSet();
    } catch (const MapStateUnwritable& e) {
        RefuseSave(slot, e.file() + ": " + e.what());
    }
    std::vector<CheckedMapState> mapStates = MapStatesToSave(slot);
    if (inPlace == plat::Found::Yes) {
        SaveToFolderInPlace(slot, mapStates);
        return;
    }
    std::string staged;
    try {
        staged = MakeStagingFolder(target);
    } catch (const base::GameError& e) {
        RefuseSave(slot, e.what());
    }
    try {
        // The files reach the disk with the one flush of the folder before it takes the slot's
        // place. The staged folder is beside the slot: a failure before the swap leaves the slot
        // as it was.
        plat::FolderFlush flush(staged);
        if (!CopyMapStates(mapStates, staged, flush)) RefuseSave(slot, plat::LastFileFault());
        const std::string text = BuildGameStateText();
        if (!plat::WriteGameFileAtomic(InFolder(staged, "data.qlm"), text, flush)) {
            const std::string why = plat::LastFileFault();
            RefuseSave(slot, Shown(InFolder(staged, "data.qlm")) + ": " + why);
        }
        // The old save put back and flushed refuses the save; the staged folder goes below.
        const SwapOutcome swap = SwapInFolder(staged, target, flush);
        if (!swap.why.empty()) SaveFailed(slot, swap.why, swap.held);
    } catch (...) {
        // The files opened and the copies held are closed first, so that the clean-up has the
        // descriptors it needs.
        mapStates.clear();
        RemoveBesideTarget(target, staged);
        throw;
    }
}

std::vector<CheckedMapState> CheckMapStatesOf(std::string_view folder) {
    int failed = 0;
    std::vector<CheckedMapState> mapStates = OpenMapStates(InFolder(kSaveRootFolder, folder), [&failed](int mapSet) {
        failed = mapSet;
        return false;
    });
    if (failed > 0) throw UnreadableSaveFile(folder, MapStateFileName(failed));
    return mapStates;
}

SaveToLoad CheckSaveToLoad(int slot) {
    if (slot != -1 && (slot < 1 || slot > kSaveSlots)) throw base::GameError("no save slot " + std::to_string(slot));
    const std::string folder = SlotFolderName(slot);
    // A folder an earlier failure left moved aside comes back before it is read.
    if (!PutBackSaveFolder(slot)) throw base::GameError("the save folder " + folder + " is set aside and could not be put back");
    SaveToLoad save;
    save.slot = slot;
    save.state = ReadGameStateOf(folder);
    if (slot == -1) return save;
    // A map state that cannot be read fails the load before anything is copied: left out, its
    // area would start afresh.
    save.mapStates = CheckMapStatesOf(folder);
    if (!PutBackMovedAside(std::string(kWorkingSetFolder))) {
        throw base::GameError("the working set is set aside and could not be put back: " + plat::LastFileFault());
    }
    return save;
}

void CopySlotToWorkingSet(int slot) {
    if (slot == -1) return;
    SaveToLoad save = CheckSaveToLoad(slot);
    CopySlotToWorkingSet(save);
}

void CopySlotToWorkingSet(SaveToLoad& save) {
    if (save.slot == -1) return;
    const std::string working(kWorkingSetFolder);
    // A look the system fails on the way, or at a name the swap needs, fails the load before the
    // working set changes.
    const plat::Found linked = IsLinkedSaveFolder(working);
    if (linked == plat::Found::Unknown) throw CopyFailed(save.slot, Shown(working) + ": " + plat::LastFileFault());
    const SwapNameCheck names = linked == plat::Found::No ? CheckSwapNames(working) : SwapNameCheck{};
    if (names.kind == plat::NameKind::Unknown) throw CopyFailed(save.slot, SwapNameRefusal(names));
    if (ContinueFlag == -1 || linked == plat::Found::Yes || names.kind == plat::NameKind::Other) {
        // With ContinueFlag -1 the working set is kept and the slot's files are copied over it.
        // The linked working set gets the slot's files in place; its other files stay. So does one
        // beside which a file or link of the player's holds a name the swap needs: the running
        // game writes the working set file by file anyway.
        LoadInPlace(save, ContinueFlag == -1);
        return;
    }
    plat::MakeGameFolder(kSaveRootFolder);
    const std::string staged = MakeStagingFolder(working);
    std::string why;
    try {
        // The copies held for the folder's flush are released before anything is cleaned up, so
        // the clean-up has the descriptors it needs.
        plat::FolderFlush flush(staged);
        // data.qlm is written from the bytes that were checked and put into the game.
        const std::string stagedData = InFolder(staged, "data.qlm");
        if (!plat::WriteGameFileAtomic(stagedData, save.state.text, flush)) {
            why = Shown(stagedData) + ": " + plat::LastFileFault();
        } else if (!CopyMapStates(save.mapStates, staged, flush)) {
            why = plat::LastFileFault();
        } else {
            why = SwapInFolder(staged, working, flush).why;
        }
    } catch (...) {
        // No memory to hold a copy for the flush, say: the half-built folder goes all the same.
        save.mapStates.clear();
        RemoveBesideTarget(working, staged);
        throw;
    }
    if (!why.empty()) {
        // The slot's files opened are closed first, so that the clean-up has the descriptors it
        // needs; the load has failed and copies none of them.
        save.mapStates.clear();
        RemoveBesideTarget(working, staged);
        throw CopyFailed(save.slot, why);
    }
}

bool WriteLastSlot() {
    plat::MakeGameFolder(kSaveRootFolder);
    base::TextWriter out;
    out.WriteInt(SaveSlot);
    out.EndRecord();
    return plat::WriteGameFileAtomic(kLastSlotFilePath, out.Text());
}

void ReadLastSlot() {
    // The file is read within the bound of the player's files: anything larger, or a file that
    // cannot be read, leaves the slot as it was, as one without a slot number does.
    try {
        const auto bytes = plat::ReadGameFile(kLastSlotFilePath, kLargestPlayerFile);
        if (!bytes) return;
        base::TextReader reader(std::string(bytes->begin(), bytes->end()));
        const int slot = reader.ReadInt16();
        // Slot numbers name the folders dat1..dat6: anything else leaves the slot as it was.
        if (slot >= 1 && slot <= kSaveSlots) SaveSlot = slot;
    } catch (const std::exception&) {
        // No number in the file (or no memory for it): the slot stays as it was.
    }
}

void ContinueFromWorkingSet() {
    ContinueFlag = -1;
    SaveSlot = -1;
    ContinueGame();
}

void SetGraphicsRoot() { GraphicsRoot = "\\data\\qlcg"; }

void DeleteTempGraphics() {
    for (const std::string_view folder : kTempGraphicsFolders) plat::DeletePlainFilesIn(folder);
}

void ResetSaveSlotsState() {
    GraphicsRoot.clear();
    SaveSlot = 0;
    ContinueFlag = 0;
}

}  // namespace game
