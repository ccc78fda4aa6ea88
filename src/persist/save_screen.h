// persist/save_screen.h: game state 11, the save and load screen: the six slots as panels in two
// columns of three with a back row below. In load mode the player picks a slot to continue from,
// in save mode a slot to save into. Each panel is composed once on entry into AreaTargetC from
// the slot's game-state file; the frame only copies the panels to the screen.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace game {

inline constexpr int kSaveScreenLoad = 1;
inline constexpr int kSaveScreenSave = 2;

// 1 load, 2 save: the mode the screen opens in. The title sets 1 before it may open the screen.
extern int SaveScreenMode;
extern int SaveCursorColumn;   // 1 = slots 1..3, 2 = slots 4..6
extern int SaveCursorRow;      // 1..3 a slot row, 4 the back row
extern std::array<int, 7> SlotLeader;      // 1..6: leader id found in the slot; 0 empty or damaged
// 1..6: the slot holds a data.qlm (or something under that name) that cannot be read as a saved
// game, or its folder is set aside and cannot come back. Its leader is 0, but it is no empty slot:
// its panel says the data is damaged, and choosing it to load says why it cannot be loaded.
extern std::array<bool, 7> SlotDamaged;
extern std::array<int, 7> PanelSourceX, PanelSourceY;   // panel corner inside AreaTargetC
extern std::array<int, 7> PanelScreenX, PanelScreenY;   // panel corner on the screen
extern int SummaryHours, SummaryMinutes, SummarySeconds, SummaryLevel;
extern int32_t SummaryExp, SummaryHp, SummaryMaxHp;
extern std::string SummaryArea;
extern int CancelClose;        // 1 while the screen closes because of the cancel key
extern int RepeatLeft, RepeatRight, RepeatUp, RepeatDown;

void StartSaveScreen();      // entry routine of state 11
void RunSaveScreenFrame();   // per-frame routine of state 11
void SaveScreenInput();
void ConfirmSlot();
void CancelSaveScreen();
void FinishSaveScreen();
void LoadSavePortrait();
void RenderSlotPanels();
// Reads the summary of slot 1..6 into the Summary* globals (reset first), SlotLeader and
// SlotDamaged. No slot folder or no data.qlm in it: an empty slot (leader 0). A data.qlm that is
// there but cannot be read or checked (short, garbled, empty, no plain file): leader 0 and
// damaged. A slot folder an earlier failure left moved aside is put back first, as a load does;
// one that cannot come back is damaged too.
void ReadSlotSummary(int slot);

void ResetSaveScreenState();

}  // namespace game
