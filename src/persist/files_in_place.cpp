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
// bytes to put back.
struct StoodBefore {
    bool missing = false;
    std::vector<uint8_t> bytes;
};

// Whether a name holds again what stood there before (nothing, or the same bytes), as far as the
// game can read it.
bool HoldsAsBefore(const std::string& name, const StoodBefore& before) {
    if (before.missing) return plat::GameNameKind(name) == plat::NameKind::Missing;
    const auto now = plat::ReadGameFile(name, kLargestPlayerFile);
    return now && *now == before.bytes;
}

}  // namespace

namespace save_files {

// Gives a save folder new contents file by file, each file replaced whole, for a folder that is
// not swapped whole (a linked one, or a load copied over the working set): the map states given,
// then (unless `keepOtherMapStates`) the folder's other map states removed, then data.qlm written
// from `data`, last, so that until it is written the folder holds the old game. Before the first
// step, every name a step replaces or removes is looked at and what stands there read (within the
// bound): one that could not be put back refuses the whole with nothing changed (a name the system
// fails to look at, a folder, a pipe, a socket or a device, a link that leads nowhere or into a
// loop, a file over the bound or one whose bytes cannot be read). A step that fails puts back
// what it and the steps before it changed, last first (a link to a file comes back as the plain
// file it led to), then flushes the folder: where every name holds what it held and that flush
// goes through, the folder is as it was on the disk too (Held::AsBefore).
// Said on stderr: a put-back that fails in its turn (a disk full since), and one whose file or
// folder could not be flushed to the disk after it. A crash part way leaves each file whole, old
// or new.
InPlaceOutcome ReplaceFilesInPlace(const std::string& folder, const std::vector<CheckedMapState>& mapStates,
                                   bool keepOtherMapStates, std::string_view data, std::string_view what) {
    auto refused = [](const std::string& name) {
        InPlaceOutcome outcome;
        outcome.why = Shown(name) + ": " + plat::LastFileFault();
        outcome.held = Held::AsBefore;
        return outcome;
    };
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
        // What the game cannot read back it cannot put back: the whole is refused before it
        // replaces it.
        auto bytes = plat::ReadGameFile(names[i], kLargestPlayerFile);
        if (!bytes) return refused(names[i]);
        before[i].bytes = std::move(*bytes);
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
    InPlaceOutcome outcome;
    outcome.why = why;
    // The first step that failed before it changed its file (a write stopped before its rename)
    // has changed nothing of the folder: nothing needs putting back, nor flushing.
    if (done == 0 && HoldsAsBefore(names[0], before[0])) {
        outcome.held = Held::AsBefore;
        return outcome;
    }
    // Back last first, the step that failed included: a write whose folder could not be flushed
    // has replaced its file all the same, and one that failed before its rename has changed
    // nothing, which needs no putting back.
    const std::string beforeThe = " before the " + std::string(what);
    bool allBack = true;
    for (size_t i = std::min(done + 1, names.size()); i-- > 0;) {
        if (HoldsAsBefore(names[i], before[i])) continue;
        const bool back = before[i].missing ? plat::DeleteGameFile(names[i]) != plat::Deletion::Failed : plat::WriteGameFileAtomic(names[i], before[i].bytes);
        if (back) continue;
        if (HoldsAsBefore(names[i], before[i])) {
            SayKept(Shown(names[i]) + " is put back as it was" + beforeThe + " (" + plat::LastFileFault() + ").");
        } else {
            allBack = false;
            SayKept(Shown(names[i]) + " could not be put back as it was" + beforeThe + " (" + plat::LastFileFault() + ").");
        }
    }
    // The folder's flush takes every put-back to the disk: the renames and deletions made, and
    // those a put-back whose own folder flush failed left unflushed.
    const bool flushed = plat::SyncGameFolder(folder);
    if (!flushed) {
        SayKept("What was put back as it was" + beforeThe + " may not have reached the disk: " + plat::LastFileFault() + ".");
    }
    outcome.held = !allBack ? Held::Neither : flushed ? Held::AsBefore : Held::AsBeforeUnflushed;
    return outcome;
}

}  // namespace save_files

}  // namespace game
