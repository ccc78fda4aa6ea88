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
// What a save folder holds after a change of it failed. AsBefore: what it held, on the disk too
// (nothing was changed, or everything changed was put back and the folder flushed after it).
// AsBeforeUnflushed: what it held, put back, though that may not have reached the disk.
// NewUnflushed: the new contents, though their name may not have reached the disk. Neither: the
// old contents could not be put back whole under its name.
enum class Held { AsBefore, AsBeforeUnflushed, NewUnflushed, Neither };
// How a swap of a folder came out: empty `why` when done; else why it failed (the first failure's
// words) and what `target` holds.
struct SwapOutcome {
    std::string why;
    Held held = Held::Neither;
};
// Replaces `target` by the finished folder `staged`, whose files `flush` holds.
SwapOutcome SwapInFolder(const std::string& staged, const std::string& target, plat::FolderFlush& flush);
// A fresh, empty folder beside `target` to build its new contents in; a GameError when none can
// be had.
std::string MakeStagingFolder(const std::string& target);

// How a folder given new contents file by file came out: empty `why` when every step went
// through; else why it failed (the first failure's words) and what the folder holds: AsBefore
// where it was refused before any step (a name it would replace or remove that it could not put
// back), where its first step failed before it changed its file, or where everything changed was
// put back and flushed; AsBeforeUnflushed or Neither (never NewUnflushed) otherwise.
struct InPlaceOutcome {
    std::string why;
    Held held = Held::Neither;
};
// Gives a save folder new contents file by file (see files_in_place.cpp).
InPlaceOutcome ReplaceFilesInPlace(const std::string& folder, const std::vector<CheckedMapState>& mapStates,
                                   bool keepOtherMapStates, std::string_view data, std::string_view what);

}  // namespace game::save_files
