// persist/save_slots.cpp: saving into and loading from the slot folders through the working set.
#include "persist/save_slots.h"

#include <exception>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "base/text_file.h"
#include "field/map_registry.h"
#include "persist/config.h"
#include "persist/game_start.h"
#include "persist/game_state_file.h"
#include "persist/map_state.h"
#include "platform/files.h"

namespace game {

std::string GraphicsRoot;
int SaveSlot = 0;
int ContinueFlag = 0;

namespace {

constexpr std::string_view kStagedSuffix = ".new";
constexpr std::string_view kMovedAsideSuffix = ".old";

std::string MapStateFileName(int n) { return "MP" + std::to_string(n) + ".qlm"; }

std::string InFolder(std::string_view folder, std::string_view name) {
    return std::string(folder) + "\\" + std::string(name);
}

// Replaces `target` by the finished folder `staged`: the old folder is moved aside, the new one
// takes its name, and the old one is removed. If the new one cannot take the name, the old one
// goes back.
bool SwapInFolder(const std::string& staged, const std::string& target) {
    const std::string aside = target + std::string(kMovedAsideSuffix);
    if (plat::GameFolderExists(aside) && !plat::RemoveGameFolder(aside)) return false;
    // The new folder's names reach the disk before it takes the old one's place.
    if (!plat::SyncGameFolder(staged)) return false;
    const bool hadOld = plat::GameFolderExists(target);
    if (hadOld && !plat::RenameGameFolder(target, aside)) return false;
    if (!plat::RenameGameFolder(staged, target)) {
        if (hadOld) plat::RenameGameFolder(aside, target);
        return false;
    }
    if (hadOld) plat::RemoveGameFolder(aside);
    return true;
}

// A fresh, empty folder beside `target` to build its new contents in.
std::string MakeStagingFolder(const std::string& target) {
    const std::string staged = target + std::string(kStagedSuffix);
    plat::RemoveGameFolder(staged);
    if (!plat::MakeGameFolder(staged)) throw base::GameError("could not make the folder " + staged);
    return staged;
}

// Puts every map-state file of map sets 1..45 of one folder into another (linked, or copied
// where a link cannot be made). A file the source has but the target cannot get is a failure
// (false); a map set without a file is normal.
bool CopyMapStates(std::string_view from, std::string_view to) {
    for (int n = 1; n <= kSavedMapSets; ++n) {
        const std::string source = InFolder(from, MapStateFileName(n));
        if (!plat::GameFileExists(source)) continue;
        if (!plat::LinkOrCopyGameFile(source, InFolder(to, MapStateFileName(n)))) return false;
    }
    return true;
}

// A save folder the player keeps elsewhere and links in (the folder itself, QLT or QLT\MAP made a
// link) is the player's own arrangement: the game writes through the link, but it never replaces
// or removes the folder, and in it it touches only its own files, each replaced whole by an atomic
// write. A plain folder is swapped whole instead.
bool IsLinkedSaveFolder(std::string_view folder) { return plat::GamePathPassesLink(folder); }

// Gives `to` the map-state files of `from` in place, each one whole; a map-state file `to` has and
// `from` has not is deleted, so `to` ends with the same map states. Other files of `to` stay.
bool ReplaceMapStatesInPlace(std::string_view from, std::string_view to) {
    if (!CopyMapStates(from, to)) return false;
    for (int n = 1; n <= kSavedMapSets; ++n) {
        const std::string stale = InFolder(to, MapStateFileName(n));
        if (plat::GameFileExists(InFolder(from, MapStateFileName(n))) || !plat::GameFileExists(stale)) continue;
        if (!plat::DeleteGameFile(stale)) return false;
    }
    return plat::SyncGameFolder(to);
}

// The save into a linked slot: its map states first, its data.qlm last.
void SaveToFolderInPlace(const std::string& target) {
    if (!plat::MakeGameFolder(target) || !ReplaceMapStatesInPlace(kWorkingSetFolder, target) ||
        !plat::WriteGameFileAtomic(InFolder(target, "data.qlm"), BuildGameStateText())) {
        FailPlayerDataWrite(target);
    }
}

}  // namespace

std::string SlotFolderName(int slot) { return "dat" + std::to_string(slot); }

std::string SlotFolderPath(int slot) { return InFolder(kSaveRootFolder, SlotFolderName(slot)); }

void SaveToSlot(int slot) {
    if (slot < 1 || slot > kSaveSlots) throw base::GameError("no save slot " + std::to_string(slot));
    const std::string target = SlotFolderPath(slot);
    // A slot folder that cannot be used (a file in its place, a read-only folder, a link that
    // leads nowhere) fails this save as any failed write does, before anything is written.
    if (plat::MakeWritableGameFolder(target).fault != plat::FolderFault::None) FailPlayerDataWrite(target);
    plat::MakeGameFolder(kWorkingSetFolder);
    // The area being played is written into the working set first, so the slot gets it too.
    SaveCurrentMapSet();
    if (IsLinkedSaveFolder(target)) {
        SaveToFolderInPlace(target);
        return;
    }
    const std::string staged = MakeStagingFolder(target);
    try {
        if (!CopyMapStates(kWorkingSetFolder, staged)) FailPlayerDataWrite(target);
        const std::string text = BuildGameStateText();
        if (!plat::WriteGameFileAtomic(InFolder(staged, "data.qlm"), text)) FailPlayerDataWrite(target);
        if (!SwapInFolder(staged, target)) FailPlayerDataWrite(target);
    } catch (...) {
        plat::RemoveGameFolder(staged);
        throw;
    }
}

void CopySlotToWorkingSet(int slot) {
    if (slot == -1) return;
    if (slot < 1 || slot > kSaveSlots) throw base::GameError("no save slot " + std::to_string(slot));
    const std::string source = SlotFolderPath(slot);
    const std::string sourceData = InFolder(source, "data.qlm");
    if (!plat::GameFileExists(sourceData)) throw base::GameError("slot " + std::to_string(slot) + " holds no saved game");
    const std::string working(kWorkingSetFolder);
    if (ContinueFlag == -1) {
        // The working set is kept: the slot's files are copied over it, each one whole.
        if (!plat::CopyGameFile(sourceData, InFolder(working, "data.qlm")) || !CopyMapStates(source, working)) {
            throw base::GameError("could not copy slot " + std::to_string(slot) + " into the working set");
        }
        return;
    }
    if (IsLinkedSaveFolder(working)) {
        // The linked working set gets the slot's files in place; its other files stay.
        if (!plat::MakeGameFolder(working) || !ReplaceMapStatesInPlace(source, working) ||
            !plat::CopyGameFile(sourceData, InFolder(working, "data.qlm"))) {
            throw base::GameError("could not copy slot " + std::to_string(slot) + " into the working set");
        }
        return;
    }
    plat::MakeGameFolder(kSaveRootFolder);
    const std::string staged = MakeStagingFolder(working);
    const bool ok = plat::LinkOrCopyGameFile(sourceData, InFolder(staged, "data.qlm")) && CopyMapStates(source, staged) &&
                    SwapInFolder(staged, working);
    if (!ok) {
        plat::RemoveGameFolder(staged);
        throw base::GameError("could not copy slot " + std::to_string(slot) + " into the working set");
    }
}

void WriteLastSlot() {
    plat::MakeGameFolder(kSaveRootFolder);
    base::TextWriter out;
    out.WriteInt(SaveSlot);
    out.EndRecord();
    plat::WriteGameFileAtomic(kLastSlotFilePath, out.Text());
}

void ReadLastSlot() {
    const auto bytes = plat::ReadGameFile(kLastSlotFilePath);
    if (!bytes) return;
    try {
        base::TextReader reader(std::string(bytes->begin(), bytes->end()));
        const int slot = reader.ReadInt16();
        // Slot numbers name the folders dat1..dat6: anything else leaves the slot as it was.
        if (slot >= 1 && slot <= kSaveSlots) SaveSlot = slot;
    } catch (const std::exception&) {
        // No number in the file: the slot stays as it was.
    }
}

void ContinueFromWorkingSet() {
    ContinueFlag = -1;
    SaveSlot = -1;
    ContinueGame();
}

void RecoverSaveFolders() {
    // Temporaries a crash left in a linked save folder: the start-up's sweep does not follow links,
    // and here only those of the game's own files go, by their exact names.
    const std::string writeCheck(plat::kWriteCheckName);
    std::vector<std::string> ownFiles = {"data.qlm", writeCheck};
    for (int n = 1; n <= kSavedMapSets; ++n) ownFiles.push_back(MapStateFileName(n));
    if (IsLinkedSaveFolder(kUserDataFolder)) plat::RemoveLeftoverTemporariesOf(kUserDataFolder, {"config.ine", writeCheck});
    if (IsLinkedSaveFolder(kSaveRootFolder)) plat::RemoveLeftoverTemporariesOf(kSaveRootFolder, {"cont.txt", writeCheck});
    // Under a linked QLT or QLT\MAP the game saves file by file and never sets a folder aside: a
    // folder there named like one is the player's.
    const bool asideFoldersAreOurs = !IsLinkedSaveFolder(kSaveRootFolder);
    for (int slot = -1; slot <= kSaveSlots; ++slot) {
        if (slot == 0) continue;
        const std::string target = SlotFolderPath(slot);
        // A save killed mid-write (or during the slot's write check) leaves temporaries of these
        // files; they go here for every save folder, linked or not.
        plat::RemoveLeftoverTemporariesOf(target, ownFiles);
        if (!asideFoldersAreOurs) continue;
        const std::string aside = target + std::string(kMovedAsideSuffix);
        const std::string staged = target + std::string(kStagedSuffix);
        // Moved aside and never replaced: the old contents come back.
        if (!plat::GameFolderExists(target) && plat::GameFolderExists(aside)) plat::RenameGameFolder(aside, target);
        plat::RemoveGameFolder(aside);
        plat::RemoveGameFolder(staged);
    }
}

std::string MakeSaveFolders() {
    for (const std::string& folder : {std::string(kSaveRootFolder), SlotFolderPath(-1)}) {
        const plat::FolderCheck check = plat::MakeWritableGameFolder(folder);
        switch (check.fault) {
        case plat::FolderFault::None:
            continue;
        case plat::FolderFault::CannotMake:
            return "The save folder cannot be made: " + check.path;
        case plat::FolderFault::NotAFolder:
            return "The save folder is not a folder: " + check.path;
        case plat::FolderFault::LinkLeadsNowhere:
            return "The save folder is a link that leads nowhere: " + check.path;
        case plat::FolderFault::LinkLoop:
            return "The save folder is a loop of links: " + check.path;
        case plat::FolderFault::CannotWrite:
            return "The save folder cannot be written: " + check.path;
        }
    }
    // A slot folder is only a place to save to: one that cannot be made stays as it is until a
    // save into it says so.
    for (int slot = 1; slot <= kSaveSlots; ++slot) plat::MakeGameFolder(SlotFolderPath(slot));
    return {};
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
