// persist/save_slots.cpp: the graphics root, the temporary picture folders, the last slot and
// the continue from the working set.
#include "persist/save_slots.h"

#include <exception>

#include "base/text_file.h"
#include "persist/game_start.h"
#include "platform/files.h"

namespace game {

std::string GraphicsRoot;
int SaveSlot = 0;
int ContinueFlag = 0;

void ReadLastSlot() {
    const auto bytes = plat::ReadGameFile(kLastSlotFilePath);
    if (!bytes) return;
    try {
        base::TextReader reader(std::string(bytes->begin(), bytes->end()));
        const int slot = reader.ReadInt16();
        // Slot numbers name the folders dat1..dat6: anything else leaves the slot as it was.
        if (slot >= 1 && slot <= 6) SaveSlot = slot;
    } catch (const std::exception&) {
        // No number in the file: the slot stays as it was.
    }
}

void ContinueFromWorkingSet() {
    ContinueFlag = -1;
    SaveSlot = -1;
    ContinueGame();
}

void SetGraphicsRoot() { GraphicsRoot = "\\data\\qlcg"; }

void DeleteTempGraphics() {
    for (const std::string_view folder : kTempGraphicsFolders) plat::DeletePlainFilesIn(folder);
}

void ResetSaveSlotsState() {
    GraphicsRoot.clear();
    SaveSlot = 0;
    ContinueFlag = 0;
}

}  // namespace game
