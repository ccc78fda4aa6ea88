// persist/patch.h: installing replacement data files left in the patch folders under PAC\ at
// start-up, before any data file is read.
#pragma once
#include <cstdint>
#include <string_view>

#include "media/picture_loader.h"
#include "media/prepared_files.h"

namespace game {

// The outcome so far: 0 no patch, 1 the patch root holds something, 10 a patch folder has been
// installed, -10 a patch folder could not be examined while none had been installed before.
extern int PatchState;

// One patch folder and the data folder whose files it replaces, in the order they are handled,
// with the largest file the game reads of the kind that folder holds: a larger file is not
// installed (a failed copy: the patch folder stays).
struct PatchFolder {
    std::string_view patch;    // under \PAC\ .
    std::string_view target;   // game path of the data folder
    uint64_t largest;          // bytes
};
inline constexpr PatchFolder kPatchFolders[] = {
    {"stkchange", "\\data\\stk", kLargestTechniqueFile},
    {"cgcchange", "\\data\\bcag\\CGB", kLargestPictureFile},
    {"effchange", "\\data\\qlcg\\ef2", kLargestPictureFile},
    {"chchange", "\\data\\qlcg\\ch2", kLargestPictureFile},
};

// Copies every acceptable file of the patch folders into its data folder (replacing a file of
// the same name), removes the installed files, then the emptied patch folders and root, and shows
// "パッチ処理が終了しました" when something was installed.
void ApplyPendingPatch();
// Tests the patch root: sets PatchState to 0 when there is none (or it was empty), 1 when it
// holds something.
void ProbePatchRoot();
// CheckPatchFolder for the four patch folders in order.
void InstallPatchFolders();
// Installs one patch folder when it holds something.
void CheckPatchFolder(std::string_view folder);
// Copies the acceptable files of one patch folder into its target; when every copy succeeded it
// removes the copied files, and the folder when nothing else is left in it (refused files stay
// where the player can see them). Returns how many files were copied; -1 when a copy failed, a
// file larger than the folder's bound among them, which is refused unread (the patch folder is
// then left whole).
int CopyPatchFolder(std::string_view folder);

// A file name a patch may install: letters, digits, '-', '_' and '.', not starting with '.'.
bool IsAcceptablePatchFileName(std::string_view name);

void ResetPatchState();

}  // namespace game
