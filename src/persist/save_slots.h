// persist/save_slots.h: the six save slots and the working set. The running game keeps its state
// in the working set QLT\MAP\dat-1\ (map-state files and data.qlm); a slot k is the folder
// QLT\MAP\dat<k>\ with the same files. Saving copies the working set into a slot and writes the
// slot's data.qlm; loading copies a slot into the working set. Also the number of the slot used
// last (QLT\MAP\cont.txt), the graphics root folder and the temporary picture folders.
//
// A slot or the working set in a plain folder is never rewritten in place: the new contents are
// built in a folder beside it ("dat3.new") and swapped in by renames ("dat3" to "dat3.old",
// "dat3.new" to "dat3", then "dat3.old" removed). A crash or a failed write at any moment leaves
// the old contents or the new ones whole; RecoverSaveFolders puts things right at the next start.
// Only plain folders under those two names are the game's: a file or a link there is the player's
// and is never removed, renamed or written into. Beside a slot it makes a save into that slot fail,
// naming it; beside the working set a load replaces the working set's files one by one instead.
// A leftover "dat3.new" that cannot be removed whole fails the save (or load) rather than let
// what is left of it into the new contents.
//
// A slot or working set reached through a link (the player keeps QLT, QLT\MAP or the folder itself
// elsewhere and linked it in) is read and written through the link and never renamed or removed:
// its map-state files and then its data.qlm are replaced one by one, each whole by an atomic
// write, and a map-state file the new contents lack is deleted. No other file there is touched. A
// save or load that fails part way there puts back what it had replaced or removed.
//
// Every file a save or a load puts into a folder is a copy of its own, written from the bytes read
// through what its check opened: no two save folders share a file, and none shares one with a
// file outside them, so a file changed in one folder changes no other.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "base/game_error.h"
#include "persist/game_state_file.h"
#include "platform/files.h"

namespace game {

// Game path of the root of the picture folders ("\data\qlcg"); file calls resolve it under the
// program folder.
extern std::string GraphicsRoot;

inline constexpr std::string_view kTempGraphicsFolders[] = {"\\templ\\ic", "\\templ\\ch", "\\templ\\ef"};

inline constexpr std::string_view kSaveRootFolder = "\\QLT\\MAP";
// The slot file: one line holding the number of the slot used last.
inline constexpr std::string_view kLastSlotFilePath = "\\QLT\\MAP\\cont.txt";
inline constexpr int kSaveSlots = 6;
inline constexpr int kSavedMapSets = 45;

// A save that failed while its slot holds the save it had, byte for byte and on the disk, its
// message shown (the slot keeps the save it had, and play goes on): every failure before the slot
// began to change (a file or link of the player's under a name the slot's swap needs, a look, read
// or write the system fails, a full disk, a rename aside that is undone), and one after which what
// had changed was put back and flushed. The game and every save are as they were, so play can go
// on (the save screen stays open, for this slot once the fault is gone or for another).
class SaveRefused : public base::GameError {
public:
    using base::GameError::GameError;
};

// Slot of the current load or save, 1..6; -1 after a continue from the working set; 0 until a
// slot was read from the slot file or chosen.
extern int SaveSlot;
// -1 tells the continue to keep the working set as it is; the title sets it to 0.
extern int ContinueFlag;

// "dat" and the slot number (-1 for the working set).
std::string SlotFolderName(int slot);
// "\QLT\MAP\" and the folder name.
std::string SlotFolderPath(int slot);

// Saves the running game into slot 1..6: the current map set's state is written into the working
// set, then a copy of each of the working set's map-state files (each opened and checked as a load
// checks a slot's, and copied as opened) and a data.qlm written from memory make up the new slot,
// which replaces the old one whole (a linked slot: file by file, each whole, data.qlm last). The
// slot folder keeps its permissions, and so does each file it replaces; a file new to it takes
// what any new file there takes. A working-set map state that can never be read (a folder, a
// pipe, a link that leads nowhere, a file over the bound) is left out of the slot and named once
// on stderr: the game in play has none either. A save that fails while the slot holds the save it
// had on the disk is refused: SaveRefused, after a message box that names the slot, the file and
// why and says the slot keeps its save. So is every failure before the slot begins to change (a
// check, a look or read the system fails, among them a working-set map state it fails to open,
// the folder built beside the slot, its writes and flush, the old slot's rename aside refused or
// undone, a file or link of the player's named "dat<k>.new" or "dat<k>.old", a name of a linked
// slot it would replace that it could not put back), and one once the slot began to change whose
// changes were put back and flushed (the old slot renamed back, a linked slot's files written
// back). Where the game cannot say that the slot holds one whole save on the disk (the old save
// could not be put back whole, its put-back or the new save's name may not have reached the disk)
// the player is told what the slot holds, and it is a GameError, which ends the game.
//
// The game's original rule ends the game on any failed write of a save; where the slot holds its
// old save whole, that would throw away the play since the last area exit and save nothing.
void SaveToSlot(int slot);
// Brings back slot 1..6 or the working set (-1) where an earlier failure left it moved aside and
// missing under its own name. False when it is still set aside (kept as it is, said on stderr).
bool PutBackSaveFolder(int slot);
// A map-state file of a save folder, opened and checked once: what a copy of the folder takes.
struct CheckedMapState {
    int mapSet = 0;
    plat::CheckedFile file;
};
// Opens each map-state file of a save folder ("dat2") and checks it, reading nothing into the
// game: one under whose name stands a folder, a pipe or a device, a link that leads nowhere or
// into a loop, a file that may not be read, or one larger than any file of the player's
// (kLargestPlayerFile) is a GameStateFileError naming the file and why; a map set without a file
// is normal. Each file is opened without waiting, so a pipe answers at once. Returns the files
// opened, for the copy that follows to take exactly those, whatever stands under their names
// meanwhile.
std::vector<CheckedMapState> CheckMapStatesOf(std::string_view folder);
// A save to load, read and checked whole before anything changes: its game state, parsed from the
// bytes of its data.qlm (which it keeps), and for a slot each of its map states opened.
struct SaveToLoad {
    int slot = 0;
    ParsedGameState state;
    std::vector<CheckedMapState> mapStates;
};
// The first step of a load of slot 1..6 (or of the working set, -1): brings the folder back where
// an earlier failure left it moved aside, reads and checks its data.qlm (ReadGameStateOf) and a
// slot's map states (CheckMapStatesOf), then brings back the working set a slot goes into. Each
// folder is put back once, here. A folder that stays aside is a GameError; a file that cannot be
// read is a GameStateFileError naming it. Nothing is changed but the folders put back.
SaveToLoad CheckSaveToLoad(int slot);
// Copies a slot checked by CheckSaveToLoad into the working set: its data.qlm written from the
// bytes that were checked, and a copy of each map state read through what the check opened, each a
// file of its own. A working set's own save (-1) copies nothing. With ContinueFlag 0 the working
// set becomes exactly the slot's files; with -1 the slot's files are copied over it. A copy that
// fails is a GameError naming the file and why, and leaves the working set as it was: a plain one
// is swapped whole, and one written file by file (linked, or -1) gets back what the copy had
// replaced or removed (a link there comes back as the plain file it led to); one written file by
// file under whose names stands what the game could not put back (a folder, a pipe, a link that
// leads nowhere, a file over the bound, a name it cannot look at) is refused before it changes.
// The working set keeps its permissions where its folder and files are replaced. Each map state of
// `save` is closed once its copy is written (a load holds no more descriptors than its check
// opened).
void CopySlotToWorkingSet(SaveToLoad& save);
// CheckSaveToLoad, then the copy above.
void CopySlotToWorkingSet(int slot);
// Writes SaveSlot into the slot file (atomically). False when it cannot be written (why in
// plat::LastFileFault): the file stays as it was. The game plays on without it, as the slot file
// only chooses the slot the title's continue takes.
bool WriteLastSlot();
// Reads the slot file into SaveSlot. A missing or unreadable file, one larger than any file of the
// player's (refused unread), or one that holds no slot number 1..6 leaves SaveSlot as it was.
void ReadLastSlot();
// Continues the game from the working set without clearing it: ContinueFlag -1, SaveSlot -1,
// then ContinueGame.
void ContinueFromWorkingSet();
// Finishes or undoes a swap of a slot or the working set that a crash or a failed rename cut
// short: a folder that was moved aside comes back when its replacement never arrived; half-built
// and moved-aside leftovers are removed while the folder they stand beside is in place. A file or
// link named like one of them is the player's: it is named on stderr and left as it is. One that
// cannot come back is kept with its leftovers, said on stderr, and tried again at the next start
// (a save or load into that folder tries it first too). Also removed are the temporaries of the game's own files (by their exact
// names) in a linked save folder. Under a linked QLT or QLT\MAP no folder was ever set aside, and
// folders named like one there are left as they are. Call at start-up, before anything reads the
// saves.
void RecoverSaveFolders();
// Makes QLT\MAP and the working set where they are missing (inside a linked folder when a link
// stands on the way) and checks that each can be written: no play can go on without them. Returns
// the message naming the first that cannot be made or written (a read-only parent, a link that
// leads nowhere or into a loop, a file in a folder's place); empty when both can be used. The six
// slot folders are made where missing too (but not one whose moved-aside copy is still waiting to
// come back: that is left for the next start), and one that cannot be used is said only by a save
// into it; a working set still set aside is said as a fault; QLT itself needs only to hold QLT\MAP (a read-only QLT leaves the settings unsaved).
// Call at start-up, after RecoverSaveFolders, which may bring a folder back under its name.
std::string MakeSaveFolders();

// Sets GraphicsRoot (start-up).
void SetGraphicsRoot();
// Deletes the files of the three temporary picture folders; a missing or empty folder is normal
// and every error is ignored (shut-down). A folder reached through a link is not emptied.
void DeleteTempGraphics();

void ResetSaveSlotsState();

}  // namespace game
