// persist/save_folders.cpp: the save folders swapped whole by renames, the folder a swap builds
// in, what a crash or a failed rename left set aside put back, and the save folders made at
// start-up.
#include <cstdio>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "persist/config.h"
#include "persist/map_state.h"
#include "persist/save_files.h"
#include "persist/save_slots.h"
#include "platform/files.h"

namespace game {

namespace save_files {

std::string MapStateFileName(int n) { return "MP" + std::to_string(n) + ".qlm"; }

std::string InFolder(std::string_view folder, std::string_view name) {
    return std::string(folder) + "\\" + std::string(name);
}

// A save folder the player keeps elsewhere and links in (the folder itself, QLT or QLT\MAP made a
// link) is the player's own arrangement: the game writes through the link, but it never replaces
// or removes the folder, and in it it touches only its own files, each replaced whole by an atomic
// write. A plain folder is swapped whole instead. Unknown when the system fails to look at a part
// of the way (why in plat::LastFileFault): neither way may be taken then.
plat::Found IsLinkedSaveFolder(std::string_view folder) { return plat::GamePathPassesLink(folder); }

// Under a linked QLT or QLT\MAP the game saves file by file and never sets a folder aside: a
// folder there named like one is the player's. Unknown when the system fails to tell.
plat::Found AsideFoldersAreOurs() {
    switch (IsLinkedSaveFolder(kSaveRootFolder)) {
    case plat::Found::Yes: return plat::Found::No;
    case plat::Found::No: return plat::Found::Yes;
    case plat::Found::Unknown: break;
    }
    return plat::Found::Unknown;
}

// The real path of a game path, for a message.
std::string Shown(std::string_view gamePath) {
    return plat::ResolveGamePath(gamePath).value_or(std::string(gamePath));
}

// One line on stderr about a folder of the player's that is kept where a step could not finish.
void SayKept(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

}  // namespace save_files

using namespace save_files;

namespace {

// Beside a plain save folder the game builds new contents in "<folder>.new" and moves the old
// ones aside to "<folder>.old", always as plain folders. Anything else under one of those names (a
// file, or a link leading anywhere or nowhere) is the player's: never removed, renamed, put back
// or written into.
bool IsSetAsideFolder(const std::string& name) { return plat::GameNameKind(name) == plat::NameKind::Folder; }

}  // namespace

namespace save_files {

SwapNameCheck CheckSwapNames(const std::string& target) {
    for (const std::string_view suffix : {kStagedSuffix, kMovedAsideSuffix}) {
        const std::string name = target + std::string(suffix);
        const plat::NameKind kind = plat::GameNameKind(name);
        if (kind == plat::NameKind::Unknown) return {kind, name, plat::LastFileFault()};
        if (kind == plat::NameKind::Other) return {kind, name, {}};
    }
    return {};
}

std::string SwapNameRefusal(const SwapNameCheck& check) {
    if (check.kind == plat::NameKind::Unknown) return Shown(check.name) + " cannot be looked at: " + check.why;
    return Shown(check.name) + " is in the way:\nit is no folder the game set aside, and it is kept as it is.";
}

}  // namespace save_files

namespace {

// Puts the folder set aside as `aside` back under the name `target`, which is free: AsBefore when
// it is back and that reached the disk; AsBeforeUnflushed when the rename stands although its
// flush failed (said on stderr, with that); Neither, said on stderr with why, when it is still
// aside.
Held RenameBack(const std::string& aside, const std::string& target) {
    bool standsUnflushed = false;
    if (plat::RenameGameFolder(aside, target, &standsUnflushed)) return Held::AsBefore;
    if (standsUnflushed) {
        SayKept("The save folder " + Shown(aside) + " is back as " + Shown(target) + ", though that may not have reached the disk (" +
                plat::LastFileFault() + ").");
        return Held::AsBeforeUnflushed;
    }
    SayKept("The save folder " + Shown(aside) + " could not be put back as " + Shown(target) + " (" +
            plat::LastFileFault() + "): it is kept as it is, and the next start tries again.");
    return Held::Neither;
}

}  // namespace

namespace save_files {

// A folder that was moved aside (`target` + ".old") while `target` is missing holds the only copy
// of that save: it is put back under its name. True when `target` is in place or nothing was set
// aside; false when the folder set aside could not be put back, or the system fails to tell
// whether one stands there: it is kept as it is (never removed, and no empty `target` may be made
// in its place, which would pass for the save and cost the copy at the next start). Said on
// stderr; plat::LastFileFault says why.
bool PutBackMovedAside(const std::string& target) {
    const plat::Found ours = AsideFoldersAreOurs();
    if (ours == plat::Found::No) return true;
    const std::string aside = target + std::string(kMovedAsideSuffix);
    // A look that fails on the way (at the link test, the folder or what stands aside) says
    // nothing of what was set aside: kept, as one that cannot come back.
    const plat::Found inPlace = ours == plat::Found::Yes ? plat::GameFolderExists(target) : plat::Found::Unknown;
    if (inPlace == plat::Found::Yes) return true;
    const plat::NameKind asideKind = inPlace == plat::Found::No ? plat::GameNameKind(aside) : plat::NameKind::Unknown;
    if (asideKind == plat::NameKind::Unknown) {
        SayKept("The save folder " + Shown(aside) + " cannot be looked at (" + plat::LastFileFault() +
                "): whatever stands there is kept as it is, and the next start tries again.");
        return false;
    }
    return asideKind != plat::NameKind::Folder || RenameBack(aside, target) != Held::Neither;
}

// Removes a half-built or moved-aside folder beside `target`, but only while `target` itself is in
// place: without it, the folder may be the only copy of the save, and is kept for the next start.
void RemoveBesideTarget(const std::string& target, const std::string& beside) {
    if (!IsSetAsideFolder(beside)) return;
    if (const plat::Found inPlace = plat::GameFolderExists(target); inPlace != plat::Found::Yes) {
        const std::string why = inPlace == plat::Found::Unknown ? " cannot be looked at (" + plat::LastFileFault() + ")" : " is not in place";
        SayKept("The save folder " + Shown(beside) + " is kept: " + Shown(target) + why + ", and the next start tries again.");
        return;
    }
    if (!plat::RemoveGameFolder(beside)) {
        SayKept("The leftover save folder " + Shown(beside) + " could not be removed (" + plat::LastFileFault() +
                "): the next start tries again.");
    }
}

// Replaces `target` by the finished folder `staged`, whose files `flush` holds: the folder and
// each file in it are given the modes of the folder replaced and of its file of the same name,
// the old folder is moved aside, the new one takes its name, and the old one is removed. Until
// the old folder's rename aside stands, a failure has changed nothing of `target`
// (Held::AsBefore): an old save set aside that cannot come back, a leftover that cannot go, the
// modes, the flush, a look the system fails, the rename aside refused or undone. Once it stands,
// a failure puts the old one back where the new one cannot take the name (or its new name cannot
// be flushed to the disk, and the rename is undone): back and flushed, `target` holds what it held
// (AsBefore again); back unflushed, AsBeforeUnflushed; if it cannot go back, it stays aside for
// the next start (Neither). A new folder whose rename stands although it could not be flushed nor
// undone holds the name (NewUnflushed): the old one stays aside and goes at the next start. What
// stands then is said on stderr.
SwapOutcome SwapInFolder(const std::string& staged, const std::string& target, plat::FolderFlush& flush) {
    const std::string aside = target + std::string(kMovedAsideSuffix);
    auto unchanged = [] { return SwapOutcome{plat::LastFileFault(), Held::AsBefore}; };
    // An old save still set aside from an earlier failure comes back before anything else.
    if (!PutBackMovedAside(target)) return unchanged();
    // With `target` in place, a folder still aside is the leftover of a finished swap.
    if (IsSetAsideFolder(aside) && !plat::RemoveGameFolder(aside)) return unchanged();
    // The player's permissions on the folder and its files stay as they were; they reach the disk
    // with the flush.
    if (!plat::TakeFolderModes(target, staged)) return unchanged();
    // The new folder's files and names reach the disk before it takes the old one's place.
    if (!flush.Flush()) return unchanged();
    const plat::Found old = plat::GameFolderExists(target);
    if (old == plat::Found::Unknown) return unchanged();
    const bool hadOld = old == plat::Found::Yes;
    bool oldStandsAside = false;
    if (hadOld && !plat::RenameGameFolder(target, aside, &oldStandsAside)) {
        if (!oldStandsAside) return unchanged();
        SayKept("The save folder " + Shown(target) + " is set aside as " + Shown(aside) +
                " and could not be renamed back: the next start (or save) puts it back.");
        return {plat::LastFileFault(), Held::Neither};
    }
    bool newStands = false;
    if (!plat::RenameGameFolder(staged, target, &newStands)) {
        const std::string why = plat::LastFileFault();
        if (newStands) {
            SayKept("The save folder " + Shown(target) + " holds the new contents, though its name may not have reached the disk" +
                    (hadOld ? "; the old contents are set aside as " + Shown(aside) + " and go at the next start." : "."));
            return {why, Held::NewUnflushed};
        }
        if (!hadOld) return {why, Held::AsBefore};
        if (plat::GameNameKind(target) == plat::NameKind::Missing) return {why, RenameBack(aside, target)};
        SayKept("The save folder " + Shown(target) + " is taken or cannot be looked at: the old contents stay set aside as " +
                Shown(aside) + ".");
        return {why, Held::Neither};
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
        if (plat::GameFolderExists(target) != plat::Found::Yes) {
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

}  // namespace save_files

bool PutBackSaveFolder(int slot) { return PutBackMovedAside(SlotFolderPath(slot)); }

void RecoverSaveFolders() {
    // Temporaries a crash left in a linked save folder: the start-up's sweep does not follow links,
    // and here only those of the game's own files go, by their exact names.
    const std::string writeCheck(plat::kWriteCheckName);
    std::vector<std::string> ownFiles = {"data.qlm", writeCheck};
    for (int n = 1; n <= kSavedMapSets; ++n) ownFiles.push_back(MapStateFileName(n));
    // Leftovers where the system fails to tell whether a link stands on the way stay for the next
    // start.
    if (IsLinkedSaveFolder(kUserDataFolder) == plat::Found::Yes) {
        plat::RemoveLeftoverTemporariesOf(kUserDataFolder, {"config.ine", writeCheck});
    }
    if (IsLinkedSaveFolder(kSaveRootFolder) == plat::Found::Yes) {
        plat::RemoveLeftoverTemporariesOf(kSaveRootFolder, {"cont.txt", writeCheck});
    }
    const plat::Found asideFoldersAreOurs = AsideFoldersAreOurs();
    for (int slot = -1; slot <= kSaveSlots; ++slot) {
        if (slot == 0) continue;
        const std::string target = SlotFolderPath(slot);
        // A save killed mid-write (or during the slot's write check) leaves temporaries of these
        // files; they go here for every save folder, linked or not.
        plat::RemoveLeftoverTemporariesOf(target, ownFiles);
        if (asideFoldersAreOurs == plat::Found::No) continue;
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
    // Unknown, why in plat::LastFileFault, where the system fails any of these looks.
    auto asideOf = [](const std::string& folder) {
        const plat::Found ours = AsideFoldersAreOurs();
        const plat::Found inPlace = ours == plat::Found::Yes ? plat::GameFolderExists(folder) : ours;
        if (ours == plat::Found::No || inPlace == plat::Found::Yes) return plat::NameKind::Missing;
        if (inPlace == plat::Found::Unknown) return plat::NameKind::Unknown;
        return plat::GameNameKind(folder + std::string(kMovedAsideSuffix));
    };
    auto setAside = [](plat::NameKind aside) { return aside == plat::NameKind::Folder || aside == plat::NameKind::Unknown; };
    const std::string workingAside = SlotFolderPath(-1) + std::string(kMovedAsideSuffix);
    switch (asideOf(SlotFolderPath(-1))) {
    case plat::NameKind::Unknown: {
        const std::string why = plat::LastFileFault();
        return "The save folder cannot be looked at: " + Shown(workingAside) + " (" + why + ")";
    }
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
        case plat::FolderFault::CannotLook:
            return "The save folder cannot be looked at: " + check.path + because;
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

}  // namespace game
