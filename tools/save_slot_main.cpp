// saveslot: writes a save slot of a game folder with the game's own save writer, at a chosen area
// and screen, and makes it the slot used last. For trying the load screen and the continue in a
// real window without playing up to a save point.
//
//   saveslot <game folder> <slot 1..6> [<area name> <screen x> <screen y> [<setting> ...]]
//
// Without an area the slot holds the game as a new game begins it, before its opening plays: the
// camp's first screen (0, 0), the leader at (560, 280), no story flag set; its load plays the
// opening as the title's new game does. With an area, the leader stands where a new game puts it
// (560, 280) on that screen, or at the nearest point where it can stand: its whole footprint and
// a step around it on ground, by the game's own ground and movement rules (no wall, no pit, no
// floor that hurts it or takes it away at once, no drop or climb of more than a step, no solid
// thing in the way). Each setting is
// <flag>=<value>, a story flag (for a save at a point of the story: 2=2 after the founding), or
// <category>.<entry>=<count>, an item of the catalogue owned that many times (18.11=1: a shrine
// door's key), or
// level=<n>, the leader raised to level n (to survive the monsters of a later area), or
// hp=<n>, the leader's hit points, n or its maximum when n is more (hp=1: a leader one blow from
// defeat, to see what follows a defeat), or
// exp=next-<n>, the leader's experience n points short of its next level (the next monster the
// leader kills brings the level-up), or
// money=<n>, the party's money, or
// companion=<kind>, the companion who walks beside the leader (1: the dog the founding brings), or
// cast=<entry>, a member of the cast who has joined the party (the party members then sit at the
// camp fire), or
// leader=<1..8>, the character who leads (8 when none is named), or
// technique=<n>, the leader's n-th technique learned and set into every charge slot (5 with
// leader=5: the thief's steal), or
// weapon=<category>.<entry>, a weapon of the leader's kind owned once and held by the leader (to
// try a boss fight), or
// outfit=14.<entry>, an item of category 14 owned once and worn by the leader in equipment cell B
// (14.29: a costume of the characters that have them; 14.20: the float, which holds the leader
// over the fire shrine's lava).
// The settings may come in any order: they are applied leader first, then the companion, flags,
// money, cast and items, then the level, the weapon, the outfit and the technique, then the hit
// points and the experience of the level reached.
//
// The same command writes the same slot, byte for byte: the draws of the set-up (the level-ups'
// gains, a floor laid out anew, things put down at random) start from one fixed seed.
//
// Refused with a message and status 2, every file of the folder's QLT as it was: an empty game
// folder (the current folder is never taken for it), a slot or screen
// that is not a whole number, an unknown area, a screen that is not one of the area's (the game's
// load refuses a save there), a setting of no known form or out of its range, a setting given
// twice (level=99 level=99), an item setting that names no item of the catalogue, a weapon of
// another leader's kind, a technique the leader lacks, experience beyond the level reached, and a
// screen where the leader has no ground to stand on (most screens of the fire shrine's lava halls,
// unless it wears the float). All but the last are refused before the game's start-up runs in the
// folder. The last is found after it, by a trial of the place that writes no file (the map states
// it saves are kept in memory); a configuration the start-up wrote in place of a missing or
// damaged one is then put back as it was, and the folders the start-up made (QLT and its save
// folders, in a folder the game never started in) and the lock file are removed again while empty:
// the game folder is left as the call found it. Only a configuration under whose name nothing
// stood counts as none: one that stands there but cannot be read (the system fails the read; no
// plain file, or a file larger than any configuration, stands under its name) is refused too,
// status 2, said on stderr, before the start-up runs: nothing in the folder is changed. (The
// start-up's own mends stay: a write or a save cut short by a crash is cleared away or finished,
// as the game's next start would.)
//
// Ends with status 1, nothing saved, when the game cannot start in the folder, when a save could
// not be finished in QLT\MAP (a file cannot be written there, or a file or folder cannot be
// renamed): the message names the step that failed (the write, the flush to the disk, a rename
// from and to) and the system's reason, and when the new game cannot empty the working set (a
// folder or a name it cannot look at under a game file's name, a listing that fails, a file that
// cannot be deleted): the message names the file and why, and what the emptying deleted and left;
// the slot is as it was. The trial of those steps leaves nothing behind, and a trial that a killed
// run left behind is cleared away first.
//
// Ends with status 3 when the slot is saved (and said so) but the slot file QLT\MAP\cont.txt,
// which makes it the slot used last, cannot be written (a folder in its place, a failed write or
// rename): the message names the file and the reason, and the file stays as it was, naming
// another slot or none. The slot saved stays whole.
//
// The output names the place the load will put the leader on, and says where it is not the one
// asked: 街道's map set is the camp's and is saved and loaded as キャンプ, and a tower floor is
// laid out anew by the load, which puts the leader in the arrival room it draws then.
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <exception>
#include <set>
#include <stdexcept>
#include <string_view>
#include <string>
#include <system_error>
#include <vector>

#include "base/random.h"
#include "base/utf8.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "monsters/screen_preparation.h"
#include "party/actors.h"
#include "persist/config.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "kept_config.h"
#include "save_slot_setup.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/startup.h"

namespace {

// A place refused: nothing is saved, and the call ends with status 2.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The status of a call that saved the slot but could not make it the slot used last.
constexpr int kLastSlotUnwritten = 3;

namespace fs = std::filesystem;

// How deep below the game folder the folders the start-up makes lie (QLT\MAP\dat1 is 3 down).
constexpr int kDeepestFolderMade = 4;

// Every folder below the game folder down to kDeepestFolderMade, links not followed.
std::set<fs::path> FoldersBelow(const fs::path& root) {
    std::set<fs::path> folders;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->is_symlink(error) || !it->is_directory(error)) continue;
        folders.insert(it->path());
        if (it.depth() + 1 >= kDeepestFolderMade) it.disable_recursion_pending();
    }
    return folders;
}

// What the game folder held before the start-up ran: its folders, and whether its lock file was
// there.
struct FolderFound {
    std::set<fs::path> folders;
    bool lockFile = false;
};

// A call that saves nothing leaves the game folder as it found it: the folders its start-up made
// that are still empty are removed, deepest first (a folder that holds anything, or that was
// there before, stays), and so is the lock file when this call made it. Called while the lock is
// still held, so that no game starting meanwhile takes the folder or the lock as its own.
void RemoveWhatTheStartUpMade(const FolderFound& found, const std::string& lock) {
    const std::set<fs::path> now = FoldersBelow(plat::ProgramFolder());
    std::vector<fs::path> made;
    std::set_difference(now.begin(), now.end(), found.folders.begin(), found.folders.end(), std::back_inserter(made));
    std::sort(made.begin(), made.end(), [](const fs::path& a, const fs::path& b) {
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    std::error_code error;
    for (const fs::path& folder : made) {
        if (fs::is_empty(folder, error) && !error) fs::remove(folder, error);
    }
    if (!found.lockFile) fs::remove(lock, error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc < 6) {
        std::fprintf(stderr, "usage: saveslot <game folder> <slot 1..6> [<area> <screen x> <screen y> [<flag>=<value> | <category>.<entry>=<count> | leader=<1..8> | technique=<n> | level=<n> | hp=<n> | exp=next-<n> | money=<n> | companion=<kind> | cast=<entry> | weapon=<category>.<entry> | outfit=14.<entry> ...]] (any order)\n");
        return 2;
    }
    const std::optional<int> slot = savetool::ReadWholeNumber(argv[2], 1, 6);
    if (!slot) {
        std::fprintf(stderr, "saveslot: the slot must be 1..6, not %s\n", base::PrintableLine(argv[2]).c_str());
        return 2;
    }
    std::optional<int> screenX;
    std::optional<int> screenY;
    if (argc >= 6) {
        screenX = savetool::ReadWholeNumber(argv[4], -99999, 99999);
        screenY = savetool::ReadWholeNumber(argv[5], -99999, 99999);
        if (!screenX || !screenY) {
            std::fprintf(stderr, "saveslot: the screen must be two whole numbers, not %s %s\n",
                         base::PrintableLine(argv[4]).c_str(), base::PrintableLine(argv[5]).c_str());
            return 2;
        }
    }
    const std::vector<std::string> settings(argv + std::min(argc, 6), argv + argc);
    plat::SetProgramFolder(argv[1]);
    // The folder is always named: the current folder is never taken for the game's.
    if (plat::ProgramFolder().empty()) {
        std::fprintf(stderr, "saveslot: %s: name the game folder (the current folder is never taken for it)\n",
                     plat::ProgramFolderFault().c_str());
        return 2;
    }
    plat::InitPlatform(plat::Backend::Headless);
    game::ResetAllGameState();
    // The tool enters screens to place the leader and save, and draws none of them.
    game::SetScreenPreparation(false);
    // Every argument is checked before the game's start-up touches a folder of the game: a refused
    // place or setting leaves the saves and the working set as they were.
    if (argc >= 6) {
        try {
            game::BuildItemTable();
            savetool::CheckPlaceArguments(argv[3], *screenX, *screenY, settings);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "saveslot: %s\n", base::PrintableLine(e.what()).c_str());
            plat::ShutdownPlatform();
            return 2;
        }
    }
    // The lock the start-up takes is taken first, so that the configuration is read while no game
    // runs in the folder. Where it cannot be taken the start-up says why. The game's start-up
    // writes the configuration with its defaults where it finds none or a damaged one; a call
    // that saves nothing puts back what it found (toolconfig::PutBackConfig).
    std::optional<toolconfig::ConfigFound> configFound;
    const std::string lock = plat::ProgramFolder() + "/" + std::string(game::kInstanceLockName);
    std::error_code lockError;
    const FolderFound folderFound{FoldersBelow(plat::ProgramFolder()),
                                  fs::symlink_status(lock, lockError).type() != fs::file_type::not_found};
    if (plat::AcquireSingleInstanceLock(lock) == plat::LockResult::Acquired) {
        configFound = toolconfig::FindConfig();
        // A configuration that cannot be read stops the call before the start-up reads it again
        // and writes it: the lock file, where this call made it, goes again.
        if (toolconfig::RefusedForConfig(*configFound, "saveslot")) {
            RemoveWhatTheStartUpMade(folderFound, lock);
            plat::ReleaseSingleInstanceLock();
            plat::ShutdownPlatform();
            return 2;
        }
    }
    int exitCode = 0;
    if (!game::FormLoadSetUp(&exitCode)) {
        // The game's own start-up: it refuses quietly while the game itself runs in that folder,
        // and says why when the folder cannot be used.
        std::fprintf(stderr, exitCode == 0 ? "saveslot: the game could not start in %s (is the game running there?)\n"
                                           : "saveslot: the game could not start in %s\n",
                     argv[1]);
        if (configFound) {
            toolconfig::PutBackConfig(*configFound, "saveslot");
            RemoveWhatTheStartUpMade(folderFound, lock);
        }
        return 1;
    }
    // Without an area, the place a new game begins at.
    const bool placed = argc >= 6;
    const std::string area = placed ? std::string(argv[3]) : std::string(savetool::kGameStartArea);
    const int x = placed ? *screenX : 0;
    const int y = placed ? *screenY : 0;
    int result = 0;
    try {
        // The place is tried first, writing nothing: a screen without ground for the leader is
        // refused before the new game empties the working set. The trial and the set-up draw the
        // same numbers, so the trial finds what the set-up will.
        base::SeedRandom(savetool::kSetUpSeed);
        try {
            savetool::TryPlace(area, x, y, placed ? settings : std::vector<std::string>{});
        } catch (const std::exception& e) {
            throw Refused(e.what());
        }
        // The new game empties the working set before the save is written: a folder where the
        // save could not be finished (a write or a rename failing there) is left as it is.
        if (const std::string fault = savetool::SaveProbeFault(); !fault.empty()) {
            throw std::runtime_error(fault + "; nothing was changed");
        }
        base::SeedRandom(savetool::kSetUpSeed);
        if (placed) {
            savetool::PlaceNewGame(area, x, y, settings);
        } else {
            savetool::PlaceGameStart();
        }
        game::SaveSlot = *slot;
        game::SaveToSlot(*slot);
        const bool lastSlotWritten = game::WriteLastSlot();
        const std::string lastSlotFault = plat::LastFileFault();
        std::printf("saved slot %d at %s, the leader at (%d, %d)%s\n", *slot, savetool::SavedPlace().c_str(),
                    static_cast<int>(game::ActorX[1]), static_cast<int>(game::ActorY[1]),
                    placed ? "" : ", before the new game's opening (the load plays it)");
        if (placed) {
            const std::string difference = savetool::PlaceDifference(area, x, y);
            if (!difference.empty()) std::printf("%s\n", difference.c_str());
        }
        if (!lastSlotWritten) {
            const std::string file(game::kLastSlotFilePath);
            std::fprintf(stderr,
                         "saveslot: slot %d is saved, but it is not the slot used last: %s could not be written (%s) "
                         "and is as it was\n",
                         *slot, base::PrintableLine(plat::ResolveGamePath(file).value_or(file)).c_str(),
                         base::PrintableLine(lastSlotFault).c_str());
            result = kLastSlotUnwritten;
        }
    } catch (const Refused& e) {
        std::fprintf(stderr, "saveslot: %s\n", base::PrintableLine(e.what()).c_str());
        result = 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "saveslot: %s\n", base::PrintableLine(e.what()).c_str());
        result = 1;
    }
    // A call that saved nothing leaves the game folder as it found it.
    const bool savedNothing = result == 1 || result == 2;
    if (savedNothing && configFound) toolconfig::PutBackConfig(*configFound, "saveslot");
    game::RendEnding();
    game::FormLoadFinish();
    if (savedNothing && configFound) RemoveWhatTheStartUpMade(folderFound, lock);
    plat::ShutdownPlatform();
    return result;
}
