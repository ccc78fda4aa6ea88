// persist/save_slots.h: the graphics root folder, the temporary picture folders, the number of
// the save slot used last (QLT\MAP\cont.txt) and the continue from the working set. Copying the
// working set into and out of the six slot folders joins this module with the save screen.
#pragma once
#include <string>
#include <string_view>

namespace game {

// Game path of the root of the picture folders ("\data\qlcg"); file calls resolve it under the
// program folder.
extern std::string GraphicsRoot;

inline constexpr std::string_view kTempGraphicsFolders[] = {"\\templ\\ic", "\\templ\\ch", "\\templ\\ef"};

// The slot file: one line holding the number of the slot used last.
inline constexpr std::string_view kLastSlotFilePath = "\\QLT\\MAP\\cont.txt";

// Slot of the current load or save, 1..6; -1 after a continue from the working set; 0 until a
// slot was read from the slot file or chosen.
extern int SaveSlot;
// -1 tells the continue to keep the working set as it is; the title sets it to 0.
extern int ContinueFlag;

// Reads the slot file into SaveSlot. A missing file, or one that holds no 16-bit number, leaves
// SaveSlot as it was.
void ReadLastSlot();
// Continues the game from the working set without clearing it: ContinueFlag -1, SaveSlot -1,
// then ContinueGame.
void ContinueFromWorkingSet();

// Sets GraphicsRoot (start-up).
void SetGraphicsRoot();
// Deletes the files of the three temporary picture folders; a missing or empty folder is normal
// and every error is ignored (shut-down).
void DeleteTempGraphics();

void ResetSaveSlotsState();

}  // namespace game
