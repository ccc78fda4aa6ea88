// field/screen_entry.h: making the current screen live: the actors of the old screen go, the
// screen's title, music, ambient loop, pictures and ground come in, its monsters and the area's
// actors are put down, the world tint fades to the screen's lighting, the entry event runs and
// the screen's placed item lies on the ground.
#pragma once
#include <array>
#include <string>

namespace game {

extern int ScreenEntryFrame;                 // 1 right after an entry; the field frame clears it
extern std::array<int, 2> AreaLabelCell;     // heads-up display label cells (column, row)
extern std::array<int, 2> FloorLabelCell;
extern std::string ScreenTitle;              // title of the current screen
extern std::string LastBannerTitle;          // title the banner last started for
extern int TitleBannerTimer;                 // frames of title banner; 150 after a change of title
// One-shot: when not 0 the next entry puts down no placed item (set by warps), and clears it.
extern int SkipEntryObject;

inline constexpr int kTitleBannerFrames = 150;

// Enters the current screen (CurrentScreenX, CurrentScreenY). Mode 0 is a full entry: the
// screen's music and its entry event. Any other mode is quiet: the music goes on, no event.
void EnterScreen(int mode);
// The tint pair (WorldTint, WorldTint2) of the current screen, from its light mode, the time of
// day, its scenery kind and the story flags; FadeFromColor keeps the colour before, FadeToColor
// and FadeToColor2 get the new pair.
void ScreenSetLighting();
// 0 stops the ambient loop; any other value starts the current area's loop.
void ScreenSetAmbient(int on);

void ResetScreenEntryState();

}  // namespace game
