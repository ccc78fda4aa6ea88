// persist/files_in_place.cpp: a save folder given new contents file by file (a linked slot or
// working set, or a load copied over the working set), each file replaced whole, and put back as
// it was should a step fail.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/config.h"
#include "persist/game_state_file.h"
#include "persist/save_files.h"
#include "persist/save_slots.h"
#include "platform/files.h"

namespace game {

namespace {

bool HoldsMapSet(const std::vector<CheckedMapState>& mapStates, int mapSet) {
    return std::any_of(mapStates.begin(), mapStates.end(), [mapSet](const CheckedMapState& s) { return s.mapSet == mapSet; });
}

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

}  // namespace

namespace save_files {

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
        // A map state of the old contents left in place would enter the new ones: one whose name,
        // or the file a link there leads to, cannot be looked at refuses the whole.
        if (plat::GameNameKind(stale) == plat::NameKind::Unknown) return refused(stale);
        const plat::Found file = plat::GameFileExists(stale);
        if (file == plat::Found::Unknown) return refused(stale);
        if (file == plat::Found::Yes) names.push_back(stale);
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
            if (plat::DeleteGameFile(name) != plat::Deletion::Done) why = Shown(name) + ": " + plat::LastFileFault();
        } else if (!plat::WriteGameFileAtomic(name, data)) {
            why = Shown(name) + ": " + plat::LastFileFault();
        }
        if (!why.empty()) break;
    }
    if (why.empty() && plat::SyncGameFolder(folder)) return {};
    if (why.empty()) why = plat::LastFileFault();
    // The first step that failed before it changed its file (a write stopped before its rename)
    // has changed nothing of the folder: the save or load is refused as one refused before it.
    if (done == 0 && (before[0].missing || before[0].bytes) && HoldsAsBefore(names[0], before[0])) return {why, true};
    // Back last first, the step that failed included: a write whose folder could not be flushed
    // has replaced its file all the same, and one that failed before its rename has changed
    // nothing, which needs no putting back.
    const std::string beforeThe = " before the " + std::string(what);
    for (size_t i = std::min(done + 1, names.size()); i-- > 0;) {
        if ((!before[i].missing && !before[i].bytes) || HoldsAsBefore(names[i], before[i])) continue;
        const bool back = before[i].missing ? plat::DeleteGameFile(names[i]) != plat::Deletion::Failed : plat::WriteGameFileAtomic(names[i], *before[i].bytes);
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

}  // namespace save_files

}  // namespace game
