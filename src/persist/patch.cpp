// persist/patch.cpp: the start-up patch installer.
//
// Whether a folder exists and whether it is empty is learnt by trying to remove it, as an empty
// folder is removed and one that holds something is not. Names and links are checked on the
// real paths, so that nothing is read or written outside the patch and data folders.
#include "persist/patch.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"

namespace game {

int PatchState = 0;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPatchRoot = "\\PAC";

enum class FolderProbe {
    Removed,          // it was an empty folder and is gone now
    Missing,          // there is no such folder
    HoldsSomething,   // a folder that is not empty
    Refused,          // not a plain folder (a link, a file), or it could not be examined
};

FolderProbe RemoveIfEmpty(std::string_view gamePath) {
    const std::optional<std::string> real = plat::ResolveGamePath(gamePath);
    if (!real) return FolderProbe::Refused;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(*real, ec);
    if (status.type() == fs::file_type::not_found) return FolderProbe::Missing;
    if (ec || status.type() != fs::file_type::directory) return FolderProbe::Refused;
    if (fs::remove(*real, ec)) return FolderProbe::Removed;
    if (ec == std::errc::directory_not_empty || ec == std::errc::file_exists) return FolderProbe::HoldsSomething;
    return FolderProbe::Refused;
}

// The kind of a game path's last component, without following a link there.
fs::file_type KindOf(std::string_view gamePath) {
    const std::optional<std::string> real = plat::ResolveGamePath(gamePath);
    if (!real) return fs::file_type::unknown;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(*real, ec);
    if (status.type() == fs::file_type::not_found) return fs::file_type::not_found;
    return ec ? fs::file_type::unknown : status.type();
}

// The row of a patch folder; null for a name that is none.
const PatchFolder* PatchFolderNamed(std::string_view folder) {
    for (const PatchFolder& f : kPatchFolders) {
        if (f.patch == folder) return &f;
    }
    return nullptr;
}

std::string PatchFolderPath(std::string_view folder) {
    return std::string(kPatchRoot) + "\\" + std::string(folder);
}

}  // namespace

bool IsAcceptablePatchFileName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;   // also "." and ".."
    for (const char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '_' && c != '.') return false;
    }
    return true;
}

void ProbePatchRoot() {
    switch (RemoveIfEmpty(kPatchRoot)) {
    case FolderProbe::Removed:
    case FolderProbe::Missing:
        PatchState = 0;
        break;
    case FolderProbe::HoldsSomething:
        PatchState = 1;
        break;
    case FolderProbe::Refused:
        break;
    }
}

int CopyPatchFolder(std::string_view folder) {
    const PatchFolder* row = PatchFolderNamed(folder);
    if (row == nullptr) return -1;
    const std::string_view target = row->target;
    const std::string source = PatchFolderPath(folder);
    int copied = 0;
    bool failed = false;
    std::vector<std::string> installed;
    for (const std::string& name : plat::ListPlainFiles(source).value_or(std::vector<std::string>{})) {
        // Only plain files with plain names are installed: no hidden files, no names that could
        // lead out of the folder, no links on either side.
        if (!IsAcceptablePatchFileName(name)) continue;
        const std::string from = source + "\\" + name;
        const std::string to = std::string(target) + "\\" + name;
        if (KindOf(from) != fs::file_type::regular) continue;
        const fs::file_type existing = KindOf(to);
        if (existing != fs::file_type::regular && existing != fs::file_type::not_found) continue;
        if (plat::CopyGameFile(from, to, row->largest)) {
            ++copied;
            installed.push_back(from);
        } else {
            failed = true;
        }
    }
    // A folder whose files could not all be installed stays whole for the next start.
    if (failed) return -1;
    // Only what was installed goes; files refused above stay where the player can see them, and
    // the folder goes with its last file.
    for (const std::string& from : installed) plat::DeleteGameFile(from);
    RemoveIfEmpty(source);
    return copied;
}

void CheckPatchFolder(std::string_view folder) {
    switch (RemoveIfEmpty(PatchFolderPath(folder))) {
    case FolderProbe::Removed:
    case FolderProbe::Missing:
        return;
    case FolderProbe::HoldsSomething:
        if (CopyPatchFolder(folder) > 0) PatchState = 10;
        return;
    case FolderProbe::Refused:
        // Not a plain folder: left untouched, never followed.
        if (PatchState != 10) PatchState = -10;
        return;
    }
}

void InstallPatchFolders() {
    for (const PatchFolder& f : kPatchFolders) CheckPatchFolder(f.patch);
}

void ApplyPendingPatch() {
    ProbePatchRoot();
    if (PatchState == 0) return;
    InstallPatchFolders();
    // The root goes only when nothing is left in it.
    RemoveIfEmpty(kPatchRoot);
    if (PatchState >= 10) {
        plat::ShowMessageBox("パッチ処理が終了しました", "修正パッチ", plat::MessageIcon::Information);
    }
}

void ResetPatchState() { PatchState = 0; }

}  // namespace game
