// shell/title.h: game state 2, the title screen: the title picture, five rows chosen with two
// arrows (load, new game, new game from the second start, configuration, quit), sparkles and a
// sound on every move. Entering the title puts the running game back into a clean state, so a new
// or loaded game starts from known values whatever happened before.
#pragma once
#include <string_view>

namespace game {

inline constexpr std::string_view kTitlePicture = "\\data\\qlcg\\ch2\\title.qlt";
inline constexpr std::string_view kTitleMusic = "bouken";
inline constexpr std::string_view kRowSparkle = "PRL7J";           // particle effect of a menu row
inline constexpr std::string_view kRowMoveSound = "\\data\\def\\comm1";
inline constexpr std::string_view kRowMoveSound2 = "\\data\\def\\kira2";

// The rows, top to bottom.
inline constexpr int kTitleRowLoad = 0;
inline constexpr int kTitleRowNewGame = 1;
inline constexpr int kTitleRowNewGame2 = 2;
inline constexpr int kTitleRowConfig = 3;
inline constexpr int kTitleRowQuit = 4;

extern int TitleRow;          // highlighted row 0..4
extern int TitleDownRepeat;   // frames until a held Down moves again
extern int TitleUpRepeat;     // frames until a held Up moves again
extern int TitleQuitting;     // 1 once quit was chosen: the program ends as the fade to black ends

void StartTitle();        // entry routine of state 2
void RunTitleFrame();     // per-frame routine of state 2
void TitleInput();        // the input step, while no script runs
void TitleRowFeedback();  // sparkles and sounds at the current row

void ResetTitleState();

}  // namespace game
