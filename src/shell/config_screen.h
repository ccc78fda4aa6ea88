// shell/config_screen.h: game state 3, the configuration screen. Over a darkened copy of texture
// slot 1 it shows eleven rows (leave, music, sound effect and voice volume, effect level,
// half-rate drawing, the five joystick buttons, difficulty, guard cancel, awakening kind,
// instant item use), the value of each, three volume bars, the joystick editor and an arrow.
// Every change takes effect at once, except the button numbers, which are edited in a copy and
// applied on leaving; leaving always writes the configuration file.
#pragma once
#include <array>
#include <string_view>

#include "base/glyph_text.h"

namespace game {

// Where leaving the screen goes (ConfigReturnTo), set by whoever opens it.
inline constexpr int kConfigReturnToTitle = 1;
inline constexpr int kConfigReturnToMenu = 2;

inline constexpr int kConfigRows = 11;
inline constexpr int kConfigRowButtons = 7;   // the joystick editor's row
inline constexpr int kButtonEntries = 5;      // attack, charge, guard, jump, menu
// The joystick buttons the editor captures: the first pressed of 0..11.
inline constexpr int kCapturedButtons = 12;

extern int ConfigRow;                                   // current row 1..11
extern int ConfigRowCount;                              // 11
extern int ConfigUpRepeat, ConfigDownRepeat;            // frames until a held Up / Down moves again
extern int ConfigLeftRepeat, ConfigRightRepeat;         // frames until a held Left / Right changes again
extern int ButtonEditIndex;                             // entry 1..5 the editor captures into
extern std::array<int, 11> ButtonList;                  // entries 1..5 (attack, charge, guard, jump, menu)
extern int ConfigReturnTo;                              // 1 title, 2 main menu
// The value band of the last value drawn: a value outside its row's cases shows this one again.
extern int ConfigValueBandTop;

// The texts rendered into the labels panel. Row labels 1..11.
inline constexpr std::array<std::string_view, kConfigRows + 1> kConfigRowLabels = {
    "",
    base::GlyphText<"もどる">(),
    base::GlyphText<"音楽の音量">(),
    base::GlyphText<"効果音の音量">(),
    base::GlyphText<"声の音量">(),
    base::GlyphText<"エフェクト">(),
    base::GlyphText<"コマ落とし">(),
    base::GlyphText<"パッドのボタン">(),
    base::GlyphText<"難易度">(),
    base::GlyphText<"ガードキャンセル">(),
    base::GlyphText<"覚醒タイプ">(),
    base::GlyphText<"アイテム即使用">(),
};
inline constexpr std::array<std::string_view, 3> kEffectLevelTexts = {
    base::GlyphText<"すべて">(), base::GlyphText<"ひかえめ">(), base::GlyphText<"最少">()};
inline constexpr std::array<std::string_view, 2> kFrameSkipTexts = {   // off (0), on (-1)
    base::GlyphText<"しない">(), base::GlyphText<"する">()};
inline constexpr std::string_view kNoJoystickText = base::GlyphText<"パッドがありません">();
inline constexpr std::string_view kJoystickText = base::GlyphText<"押したボタンを設定">();
inline constexpr std::array<std::string_view, 4> kDifficultyTexts = {
    base::GlyphText<"やさしい">(), base::GlyphText<"ふつう">(), base::GlyphText<"むずかしい">(),
    base::GlyphText<"とてもむずかしい">()};
inline constexpr std::array<std::string_view, 2> kGuardCancelTexts = {   // on (-1), off (0)
    base::GlyphText<"あり">(), base::GlyphText<"なし">()};
inline constexpr std::array<std::string_view, 5> kAwakeningTexts = {
    base::GlyphText<"タイプ1">(), base::GlyphText<"タイプ2">(), base::GlyphText<"タイプ3">(),
    base::GlyphText<"タイプ4">(), base::GlyphText<"タイプ5">()};
inline constexpr std::array<std::string_view, 2> kInstantItemTexts = {   // off (0), on (1)
    base::GlyphText<"しない">(), base::GlyphText<"する">()};
inline constexpr std::string_view kButtonPrefixText = base::GlyphText<"B">();
inline constexpr std::array<std::string_view, kButtonEntries + 1> kButtonCaptions = {
    "", base::GlyphText<"こうげき">(), base::GlyphText<"ため">(), base::GlyphText<"ガード">(),
    base::GlyphText<"ジャンプ">(), base::GlyphText<"メニュー">()};

void StartConfig();          // entry routine of state 3
void RunConfigFrame();       // per-frame routine of state 3
void ConfigInput();          // the input step
void DrawConfigScreen();     // labels, values, editor and bars from the labels panel
void RenderConfigLabels();   // renders the labels into PanelTargetD; errors end it quietly
void DrawConfigLabels();     // draws the texts of the labels panel
// Left (-1) or Right (+1) on the current row.
void ChangeConfigValue(int direction);
// The joystick editor: the first pressed button of 0..11 goes into the edited entry, and an
// entry that held the same number gets a free one.
void JoyButtonCapture();
// Gives entry k (1..5) the highest number of 0..4 that no entry uses.
void ResolveButtonConflict(int k);
void ApplyButtonList();      // ButtonList 1..5 into the five button settings
void LeaveConfig();          // applies the buttons, writes the file, goes back

void ResetConfigScreenState();

}  // namespace game
