// persist/save_slots.cpp: the graphics root and the temporary picture folders.
#include "persist/save_slots.h"

#include "platform/files.h"

namespace game {

std::string GraphicsRoot;

void SetGraphicsRoot() { GraphicsRoot = "\\data\\qlcg"; }

void DeleteTempGraphics() {
    for (const std::string_view folder : kTempGraphicsFolders) plat::DeletePlainFilesIn(folder);
}

void ResetSaveSlotsState() { GraphicsRoot.clear(); }

}  // namespace game
