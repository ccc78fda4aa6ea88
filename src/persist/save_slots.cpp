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

// A save folder the player keeps elsewhere and links in (the folder itself, QLT or QLT\MAP made a
// link) is the player's own arrangement: the game writes through the link, but it never replaces
// or removes the folder, and in it it touches only its own files, each replaced whole by an atomic
// write. A plain folder is swapped whole instead.
bool IsLinkedSaveFolder(std::string_view folder) { return plat::GamePathPassesLink(folder); }

// Under a linked QLT or QLT\MAP the game saves file by file and never sets a folder aside: a
// folder there named like one is the player's.
bool AsideFoldersAreOurs() { return !IsLinkedSaveFolder(kSaveRootFolder); }

// The real path of a game path, for a message.
std::string Shown(std::string_view gamePath) {
    return plat::ResolveGamePath(gamePath).value_or(std::string(gamePath));
}

// One line on stderr about a folder of the player's that is kept where a step could not finish.
void SayKept(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

// Beside a plain save folder the game builds new contents in "<folder>.new" and moves the old
// ones aside to "<folder>.old", always as plain folders. Anything else under one of those names (a
// file, or a link leading anywhere or nowhere) is the player's: never removed, renamed, put back
// or written into.
bool IsSetAsideFolder(const std::string& name) { return plat::GameNameKind(name) == plat::NameKind::Folder; }

// The first of the two names a swap of `target` needs that a file or link of the player's holds;
// empty when both are free for the game.
std::string NameInTheWay(const std::string& target) {
    for (const std::string_view suffix : {kStagedSuffix, kMovedAsideSuffix}) {
        const std::string name = target + std::string(suffix);
        if (plat::GameNameKind(name) == plat::NameKind::Other) return name;
    }
    return {};
}

std::string InTheWayReason(const std::string& name) {
    return Shown(name) + " is in the way:\nit is no folder the game set aside, and it is kept as it is.";
}

// Puts the folder set aside as `aside` back under the name `target`, which is free. True when it
// is back; a rename that stands although its flush failed is back too, said on stderr with that.
// False, said on stderr with why, when it is still aside.
bool RenameBack(const std::string& aside, const std::string& target) {
    bool standsUnflushed = false;
    if (plat::RenameGameFolder(aside, target, &standsUnflushed)) return true;
    if (standsUnflushed) {
        SayKept("The save folder " + Shown(aside) + " is back as " + Shown(target) + ", though that may not have reached the disk (" +
                plat::LastFileFault() + ").");
        return true;
    }
    SayKept("The save folder " + Shown(aside) + " could not be put back as " + Shown(target) + " (" +
            plat::LastFileFault() + "): it is kept as it is, and the next start tries again.");
    return false;
}

// A folder that was moved aside (`target` + ".old") while `target` is missing holds the only copy
// of that save: it is put back under its name. True when `target` is in place or nothing was set
// aside; false when the folder set aside could not be put back, or the system fails to tell
// whether one stands there: it is kept as it is (never removed, and no empty `target` may be made
// in its place, which would pass for the save and cost the copy at the next start). Said on
// stderr; plat::LastFileFault says why.
bool PutBackMovedAside(const std::string& target) {
    if (!AsideFoldersAreOurs()) return true;
    const std::string aside = target + std::string(kMovedAsideSuffix);
    if (plat::GameFolderExists(target)) return true;
    const plat::NameKind asideKind = plat::GameNameKind(aside);
    if (asideKind == plat::NameKind::Unknown) {
        SayKept("The save folder " + Shown(aside) + " cannot be looked at (" + plat::LastFileFault() +
                "): whatever stands there is kept as it is, and the next start tries again.");
        return false;
    }
    return asideKind != plat::NameKind::Folder || RenameBack(aside, target);
}

// Removes a half-built or moved-aside folder beside `target`, but only while `target` itself is in
// place: without it, the folder may be the only copy of the save, and is kept for the next start.
void RemoveBesideTarget(const std::string& target, const std::string& beside) {
    if (!IsSetAsideFolder(beside)) return;
    if (!plat::GameFolderExists(target)) {
        SayKept("The save folder " + Shown(beside) + " is kept: " + Shown(target) +
                " is not in place, and the next start tries again.");
        return;
    }
    if (!plat::RemoveGameFolder(beside)) {
        SayKept("The leftover save folder " + Shown(beside) + " could not be removed (" + plat::LastFileFault() +
                "): the next start tries again.");
    }
}

// Replaces `target` by the finished folder `staged`, whose files `flush` holds: the old folder is
// moved aside, the new one takes its name, and the old one is removed. Empty when done; else why
// it failed, the first failure's words. If the new one cannot take the name (or its new name
// cannot be flushed to the disk, and the rename is undone), the old one goes back; if that fails
// too, the old one stays aside for the next start. A new folder whose rename stands although it
// could not be flushed nor undone holds the name: the old one stays aside and goes at the next
// start. What stands then is said on stderr.
std::string SwapInFolder(const std::string& staged, const std::string& target, plat::FolderFlush& flush) {
    const std::string aside = target + std::string(kMovedAsideSuffix);
    // An old save still set aside from an earlier failure comes back before anything else.
    if (!PutBackMovedAside(target)) return plat::LastFileFault();
    // With `target` in place, a folder still aside is the leftover of a finished swap.
    if (IsSetAsideFolder(aside) && !plat::RemoveGameFolder(aside)) return plat::LastFileFault();
    // The new folder's files and names reach the disk before it takes the old one's place.
    if (!flush.Flush()) return plat::LastFileFault();
    const bool hadOld = plat::GameFolderExists(target);
    bool oldStandsAside = false;
    if (hadOld && !plat::RenameGameFolder(target, aside, &oldStandsAside)) {
        if (oldStandsAside) {
            SayKept("The save folder " + Shown(target) + " is set aside as " + Shown(aside) +
                    " and could not be renamed back: the next start (or save) puts it back.");
        }
        return plat::LastFileFault();
    }
    bool newStands = false;
    if (!plat::RenameGameFolder(staged, target, &newStands)) {
        const std::string why = plat::LastFileFault();
        if (newStands) {
            SayKept("The save folder " + Shown(target) + " holds the new contents, though its name may not have reached the disk" +
                    (hadOld ? "; the old contents are set aside as " + Shown(aside) + " and go at the next start." : "."));
        } else if (hadOld && plat::GameNameKind(target) == plat::NameKind::Missing) {
            RenameBack(aside, target);
        } else if (hadOld) {
            SayKept("The save folder " + Shown(target) + " is taken or cannot be looked at: the old contents stay set aside as " +
                    Shown(aside) + ".");
        }
        return why;
    }
    if (hadOld) plat::RemoveGameFolder(aside);
    return {};
}

// A fresh, empty folder beside `target` to build its new contents in. A leftover one goes first,
// but only while `target` is in place (else it is kept, and this is a GameError). One that cannot
// be removed whole is a GameError too: what is left of it (the map state of a save cut short)
// would enter the new contents.
std::string MakeStagingFolder(const std::string& target) {
    const std::string staged = target + std::string(kStagedSuffix);
    const plat::NameKind kind = plat::GameNameKind(staged);
    if (kind == plat::NameKind::Unknown) {
        throw base::GameError("the folder " + Shown(staged) + " cannot be looked at: " + plat::LastFileFault());
    }
    if (kind == plat::NameKind::Folder) {
        if (!plat::GameFolderExists(target)) {
            throw base::GameError("the folder " + Shown(staged) + " is kept until " + Shown(target) + " is back");
        }
        if (!plat::RemoveGameFolder(staged)) {
            throw base::GameError("the leftover folder " + Shown(staged) + " could not be removed: " + plat::LastFileFault());
        }
    } else if (kind != plat::NameKind::Missing) {
        throw base::GameError("could not make the folder " + Shown(staged) + ": something stands under its name");
    }
    if (!plat::MakeGameFolder(staged)) {
        throw base::GameError("could not make the folder " + Shown(staged) + ": " + plat::LastFileFault());
    }
    return staged;
}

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

bool HoldsMapSet(const std::vector<CheckedMapState>& mapStates, int mapSet) {
    return std::any_of(mapStates.begin(), mapStates.end(), [mapSet](const CheckedMapState& s) { return s.mapSet == mapSet; });
}

// A save refused before the slot changed: the player is told why in the failed save's message,
// and SaveRefused lets play go on.
[[noreturn]] void RefuseSave(const std::string& target, const std::string& why) {
    try {
        FailPlayerDataWrite(target, why);
    } catch (const base::GameError& e) {
        throw SaveRefused(e.what());
    }
}

// The working set's map states a save into `target` takes, each opened and checked as a load
// checks a slot's, before the slot changes. One that can never be read (a folder, a pipe, a
// socket, a link that leads nowhere or into a loop, a file over the bound, or a link to one) is no
// map state the game in play has either: it is left out of the save, so the slot has no file of
// that name, and named once on stderr. One the system fails to open or to look at (an error of the
// disk, no permission, no descriptor or memory left) may hold an area the player changed: the
// save is refused, naming the file and why, before the slot changes (SaveRefused).
std::vector<CheckedMapState> MapStatesToSave(const std::string& target) {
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
    if (!failed.empty()) RefuseSave(target, failed);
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

// How a folder given new contents file by file came out: empty `why` when every step went
// through; else why it failed, with `nothingChanged` when it was refused before any step (a file
// it would replace or remove that the system fails to look at or to read could not be put back).
struct InPlaceOutcome {
    std::string why;
    bool nothingChanged = false;
};

// What stood under a name before a folder was given new contents file by file: nothing, or the
// bytes to put back (none for what the game could not have read there).
struct StoodBefore {
    bool missing = false;
    std::optional<std::vector<uint8_t>> bytes;
};

// Whether a name holds again what stood there before (nothing, or the same bytes), as far as the
// game can read it.
bool HoldsAsBefore(const std::string& name, const StoodBefore& before) {
    if (before.missing) return plat::GameNameKind(name) == plat::NameKind::Missing;
    const auto now = plat::ReadGameFile(name, kLargestPlayerFile);
    return now && before.bytes && *now == *before.bytes;
}

// Gives a save folder new contents file by file, each file replaced whole, for a folder that is
// not swapped whole (a linked one, or a load copied over the working set): the map states given,
// then (unless `keepOtherMapStates`) the folder's other map states removed, then data.qlm written
// from `data`, last, so that until it is written the folder holds the old game. What each step
// replaces or removes is read first (within the bound): one the system fails to look at or to read
// refuses the whole before anything changes, as it could not be put back. A step that fails puts
// back what it and the steps before it changed, last first: the folder is as it was. Put back as a
// plain file: a link to a readable file (it comes back holding what it led to). Not put back: a
// name under which stood what the game could not read (a link that leads nowhere, a pipe, a file
// over the bound). Said on stderr: a put-back that fails in its turn (a disk full since), and one
// whose file or folder could not be flushed to the disk after it. A crash part way leaves each
// file whole, old or new.
InPlaceOutcome ReplaceFilesInPlace(const std::string& folder, const std::vector<CheckedMapState>& mapStates,
                                   bool keepOtherMapStates, std::string_view data, std::string_view what) {
    auto refused = [](const std::string& name) { return InPlaceOutcome{Shown(name) + ": " + plat::LastFileFault(), true}; };
    // The names changed, in the order they are changed.
    std::vector<std::string> names;
    for (const CheckedMapState& state : mapStates) names.push_back(InFolder(folder, MapStateFileName(state.mapSet)));
    const size_t firstRemoved = names.size();
    for (int n = 1; n <= kSavedMapSets && !keepOtherMapStates; ++n) {
        const std::string stale = InFolder(folder, MapStateFileName(n));
        if (HoldsMapSet(mapStates, n)) continue;
        // A map state of the old contents left in place would enter the new ones.
        if (plat::GameNameKind(stale) == plat::NameKind::Unknown) return refused(stale);
        if (plat::GameFileExists(stale)) names.push_back(stale);
    }
    const size_t dataAt = names.size();
    names.push_back(InFolder(folder, "data.qlm"));
    std::vector<StoodBefore> before(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const plat::NameKind kind = plat::GameNameKind(names[i]);
        if (kind == plat::NameKind::Unknown) return refused(names[i]);
        before[i].missing = kind == plat::NameKind::Missing;
        if (before[i].missing) continue;
        before[i].bytes = plat::ReadGameFile(names[i], kLargestPlayerFile);
        if (!before[i].bytes && plat::LastReadFailure() == plat::ReadFailure::SystemFailed) return refused(names[i]);
    }
    std::string why;
    size_t done = 0;
    for (; done < names.size(); ++done) {
        const std::string& name = names[done];
        if (done < firstRemoved) {
            if (!mapStates[done].file.CopyTo(name)) why = plat::LastFileFault();
        } else if (done < dataAt) {
            if (!plat::DeleteGameFile(name)) why = Shown(name) + ": " + plat::LastFileFault();
        } else if (!plat::WriteGameFileAtomic(name, data)) {
            why = Shown(name) + ": " + plat::LastFileFault();
        }
        if (!why.empty()) break;
    }
    if (why.empty() && plat::SyncGameFolder(folder)) return {};
    if (why.empty()) why = plat::LastFileFault();
    // Back last first, the step that failed included: a write whose folder could not be flushed
    // has replaced its file all the same, and one that failed before its rename has changed
    // nothing, which needs no putting back.
    const std::string beforeThe = " before the " + std::string(what);
    for (size_t i = std::min(done + 1, names.size()); i-- > 0;) {
        if ((!before[i].missing && !before[i].bytes) || HoldsAsBefore(names[i], before[i])) continue;
        const bool back = before[i].missing ? plat::DeleteGameFile(names[i]) : plat::WriteGameFileAtomic(names[i], *before[i].bytes);
        if (back) continue;
        if (HoldsAsBefore(names[i], before[i])) {
            SayKept(Shown(names[i]) + " is put back as it was" + beforeThe + " (" + plat::LastFileFault() + ").");
        } else {
            SayKept(Shown(names[i]) + " could not be put back as it was" + beforeThe + " (" + plat::LastFileFault() + ").");
        }
    }
    if (!plat::SyncGameFolder(folder)) {
        SayKept("What was put back as it was" + beforeThe + " may not have reached the disk: " + plat::LastFileFault() + ".");
    }
    return {why, false};
}

// The save into a linked slot, file by file: a failure puts back what had changed and tells the
// player; one refused before anything changed keeps play going (SaveRefused).
void SaveToFolderInPlace(const std::string& target, const std::vector<CheckedMapState>& mapStates) {
    if (!plat::MakeGameFolder(target)) FailPlayerDataWrite(target, plat::LastFileFault());
    const InPlaceOutcome outcome = ReplaceFilesInPlace(target, mapStates, false, BuildGameStateText(), "save");
    if (outcome.nothingChanged) RefuseSave(target, outcome.why);
    if (!outcome.why.empty()) FailPlayerDataWrite(target, outcome.why);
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

bool PutBackSaveFolder(int slot) { return PutBackMovedAside(SlotFolderPath(slot)); }

void SaveToSlot(int slot) {
    if (slot < 1 || slot > kSaveSlots) throw base::GameError("no save slot " + std::to_string(slot));
    const std::string target = SlotFolderPath(slot);
    const std::string working(kWorkingSetFolder);
    // An old save (or working set) still set aside comes back first; one that cannot fails the
    // save before any folder is made in its place.
    if (!PutBackMovedAside(target)) FailPlayerDataWrite(target, plat::LastFileFault());
    if (!PutBackMovedAside(working)) FailPlayerDataWrite(working, plat::LastFileFault());
    // A slot folder that cannot be used (a file in its place, a read-only folder, a link that
    // leads nowhere) fails this save as any failed write does, before anything is written.
    if (plat::MakeWritableGameFolder(target).fault != plat::FolderFault::None) FailPlayerDataWrite(target, plat::LastFileFault());
    // A file or link of the player's under a name the swap needs: the save is refused, naming it,
    // before anything is written; it and the old save stay as they are.
    const bool inPlace = IsLinkedSaveFolder(target);
    if (const std::string inTheWay = inPlace ? std::string() : NameInTheWay(target); !inTheWay.empty()) {
        RefuseSave(target, InTheWayReason(inTheWay));
    }
    plat::MakeGameFolder(working);
    // The area being played is written into the working set first, so the slot gets it too.
    SaveCurrentMapSet();
    std::vector<CheckedMapState> mapStates = MapStatesToSave(target);
    if (inPlace) {
        SaveToFolderInPlace(target, mapStates);
        return;
    }
    std::string staged;
    try {
        staged = MakeStagingFolder(target);
    } catch (const base::GameError& e) {
        FailPlayerDataWrite(target, e.what());
    }
    try {
        // The files reach the disk with the one flush of the folder before it takes the slot's
        // place.
        plat::FolderFlush flush(staged);
        if (!CopyMapStates(mapStates, staged, flush)) {
            FailPlayerDataWrite(target, plat::LastFileFault());
        }
        const std::string text = BuildGameStateText();
        if (!plat::WriteGameFileAtomic(InFolder(staged, "data.qlm"), text, flush)) {
            FailPlayerDataWrite(target, Shown(InFolder(staged, "data.qlm")) + ": " + plat::LastFileFault());
        }
        if (const std::string why = SwapInFolder(staged, target, flush); !why.empty()) FailPlayerDataWrite(target, why);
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
    if (ContinueFlag == -1 || IsLinkedSaveFolder(working) || !NameInTheWay(working).empty()) {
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
            why = SwapInFolder(staged, working, flush);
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

void RecoverSaveFolders() {
    // Temporaries a crash left in a linked save folder: the start-up's sweep does not follow links,
    // and here only those of the game's own files go, by their exact names.
    const std::string writeCheck(plat::kWriteCheckName);
    std::vector<std::string> ownFiles = {"data.qlm", writeCheck};
    for (int n = 1; n <= kSavedMapSets; ++n) ownFiles.push_back(MapStateFileName(n));
    if (IsLinkedSaveFolder(kUserDataFolder)) plat::RemoveLeftoverTemporariesOf(kUserDataFolder, {"config.ine", writeCheck});
    if (IsLinkedSaveFolder(kSaveRootFolder)) plat::RemoveLeftoverTemporariesOf(kSaveRootFolder, {"cont.txt", writeCheck});
    const bool asideFoldersAreOurs = AsideFoldersAreOurs();
    for (int slot = -1; slot <= kSaveSlots; ++slot) {
        if (slot == 0) continue;
        const std::string target = SlotFolderPath(slot);
        // A save killed mid-write (or during the slot's write check) leaves temporaries of these
        // files; they go here for every save folder, linked or not.
        plat::RemoveLeftoverTemporariesOf(target, ownFiles);
        if (!asideFoldersAreOurs) continue;
        const std::string aside = target + std::string(kMovedAsideSuffix);
        const std::string staged = target + std::string(kStagedSuffix);
        // A file or link of the player's under one of those names is no folder the game set
        // aside: it is named once here and left as it is.
        for (const std::string& name : {aside, staged}) {
            if (plat::GameNameKind(name) != plat::NameKind::Other) continue;
            SayKept(Shown(name) + " is not a folder the game set aside: it is kept as it is" +
                    (slot == -1 ? std::string("; a load copies the slot into the working set file by file meanwhile.")
                                : "; a save into slot " + std::to_string(slot) + " is refused while it is there."));
        }
        // Moved aside and never replaced: the old contents come back. One that cannot come back
        // now is kept with everything beside it for the next start.
        if (!PutBackMovedAside(target)) continue;
        // Half-built or moved-aside leftovers go only while the folder itself is in place.
        RemoveBesideTarget(target, aside);
        RemoveBesideTarget(target, staged);
    }
}

std::string MakeSaveFolders() {
    // A working set or slot still set aside (its rename back failed at the recovery), or one
    // beside which the system fails to tell what stands, gets no empty folder in its place: that
    // would pass for it and cost the copy at the next start. No play goes on without the working
    // set.
    // What stands set aside beside a folder missing under its own name (Missing where the folder
    // is in place or no folder is ever set aside).
    auto asideOf = [](const std::string& folder) {
        if (!AsideFoldersAreOurs() || plat::GameFolderExists(folder)) return plat::NameKind::Missing;
        return plat::GameNameKind(folder + std::string(kMovedAsideSuffix));
    };
    auto setAside = [](plat::NameKind aside) { return aside == plat::NameKind::Folder || aside == plat::NameKind::Unknown; };
    const std::string workingAside = SlotFolderPath(-1) + std::string(kMovedAsideSuffix);
    switch (asideOf(SlotFolderPath(-1))) {
    case plat::NameKind::Unknown:
        return "The save folder cannot be looked at: " + Shown(workingAside) + " (" + plat::LastFileFault() + ")";
    case plat::NameKind::Folder:
        return "The save folder could not be put back: " + Shown(workingAside) + " (it is kept; the next start tries again)";
    case plat::NameKind::Missing:
    case plat::NameKind::Other:
        break;
    }
    for (const std::string& folder : {std::string(kSaveRootFolder), SlotFolderPath(-1)}) {
        const plat::FolderCheck check = plat::MakeWritableGameFolder(folder);
        // The system's reason after the path, where it gave one.
        const std::string because = check.reason.empty() ? std::string() : " (" + check.reason + ")";
        switch (check.fault) {
        case plat::FolderFault::None:
            continue;
        case plat::FolderFault::CannotMake:
            return "The save folder cannot be made: " + check.path + because;
        case plat::FolderFault::NotAFolder:
            return "The save folder is not a folder: " + check.path + because;
        case plat::FolderFault::LinkLeadsNowhere:
            return "The save folder is a link that leads nowhere: " + check.path;
        case plat::FolderFault::LinkLoop:
            return "The save folder is a loop of links: " + check.path;
        case plat::FolderFault::CannotWrite:
            return "The save folder cannot be written: " + check.path + because;
        }
    }
    // A slot folder is only a place to save to: one that cannot be made stays as it is until a
    // save into it says so.
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        if (!setAside(asideOf(SlotFolderPath(slot)))) plat::MakeGameFolder(SlotFolderPath(slot));
    }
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
