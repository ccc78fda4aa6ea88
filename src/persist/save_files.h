// persist/save_files.h: what the save modules share (the save folders' names, the swaps that
// replace a folder whole, and the writer that gives a folder new contents file by file). Only
// the persist modules that save and load include it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "persist/save_slots.h"
#include "platform/files.h"

namespace game::save_files {

inline constexpr std::string_view kStagedSuffix = ".new";
inline constexpr std::string_view kMovedAsideSuffix = ".old";

// "MP<n>.qlm".
std::string MapStateFileName(int n);
// A game path's name in a folder.
std::string InFolder(std::string_view folder, std::string_view name);
// Whether a save folder is reached through a link (the player keeps it elsewhere); Unknown when
// the system fails to look at a part of the way (why in plat::LastFileFault).
plat::Found IsLinkedSaveFolder(std::string_view folder);
// Whether a folder named like one set aside beside a save folder is the game's own (no link
// stands above the save folders); Unknown when the system fails to tell.
plat::Found AsideFoldersAreOurs();
// The real path of a game path, for a message.
std::string Shown(std::string_view gamePath);
// One line on stderr about a folder of the player's that is kept where a step could not finish.
void SayKept(const std::string& text);

// What stands under the two names a swap of `target` needs beside it ("<target>.new" and
// "<target>.old"): Missing where both are free for the game (nothing there, or a folder it set
// aside); else the first that holds a file or link of the player's (Other) or that the system
// fails to look at (Unknown, with the system's words), and its name.
struct SwapNameCheck {
    plat::NameKind kind = plat::NameKind::Missing;
    std::string name;
    std::string why;
};
SwapNameCheck CheckSwapNames(const std::string& target);
// The words of a save or load refused for it.
std::string SwapNameRefusal(const SwapNameCheck& check);
// Puts back a folder set aside as `target` + ".old" while `target` is missing; false when it is
// still aside or cannot be looked at (said on stderr, why in plat::LastFileFault).
bool PutBackMovedAside(const std::string& target);
// Removes a half-built or moved-aside folder beside `target`, only while `target` is in place.
void RemoveBesideTarget(const std::string& target, const std::string& beside);
// How a swap of a folder came out: empty `why` when done; else why it failed (the first failure's
// words), with `nothingChanged` when `target` holds what it held before (the old folder was never
// moved aside, or its move was undone), or `newStands` when `target` holds the new contents all
// the same.
struct SwapOutcome {
    std::string why;
    bool nothingChanged = false;
    bool newStands = false;
};
// Replaces `target` by the finished folder `staged`, whose files `flush` holds.
SwapOutcome SwapInFolder(const std::string& staged, const std::string& target, plat::FolderFlush& flush);
// A fresh, empty folder beside `target` to build its new contents in; a GameError when none can
// be had.
std::string MakeStagingFolder(const std::string& target);

// How a folder given new contents file by file came out: empty `why` when every step went
// through; else why it failed, with `nothingChanged` when the folder holds what it held: refused
// before any step (a file it would replace or remove that the system fails to look at or to read
// could not be put back), or its first step failed before it changed its file.
struct InPlaceOutcome {
    std::string why;
    bool nothingChanged = false;
};
// Gives a save folder new contents file by file (see files_in_place.cpp).
InPlaceOutcome ReplaceFilesInPlace(const std::string& folder, const std::vector<CheckedMapState>& mapStates,
                                   bool keepOtherMapStates, std::string_view data, std::string_view what);

}  // namespace game::save_files
