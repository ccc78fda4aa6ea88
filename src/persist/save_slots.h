// persist/save_slots.h: the graphics root folder and the temporary picture folders. The save
// slots and the working set join this module later.
#pragma once
#include <string>
#include <string_view>

namespace game {

// Game path of the root of the picture folders ("\data\qlcg"); file calls resolve it under the
// program folder.
extern std::string GraphicsRoot;

inline constexpr std::string_view kTempGraphicsFolders[] = {"\\templ\\ic", "\\templ\\ch", "\\templ\\ef"};

// Sets GraphicsRoot (start-up).
void SetGraphicsRoot();
// Deletes the files of the three temporary picture folders; a missing or empty folder is normal
// and every error is ignored (shut-down).
void DeleteTempGraphics();

void ResetSaveSlotsState();

}  // namespace game
