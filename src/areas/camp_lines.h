// areas/camp_lines.h: writes the lines of a camp scene into the script buffer, one after another
// from line 1. Message texts come from content/texts/camp.tsv: a scene path numbers its messages
// under one key prefix ("camp.trap_plan." -> "camp.trap_plan.01", ".02" ...), or names a key of
// its own for a text chosen by the game state.
#pragma once
#include <string>
#include <string_view>

namespace game {

// Script command codes that the camp scenes write.
namespace campcmd {
inline constexpr int kEnd = 0;
inline constexpr int kMessage1 = 1;
inline constexpr int kMessage2 = 2;
inline constexpr int kCloseWindow1 = -1;
inline constexpr int kCloseWindow2 = -2;
inline constexpr int kPlayMusic = 5;
inline constexpr int kActorTechnique = 7;
inline constexpr int kFadeIn = 12;
inline constexpr int kFadeOut = 13;
inline constexpr int kSetStoryFlag = 17;
inline constexpr int kChoiceShop = 28;
inline constexpr int kChoiceCamp = 29;
inline constexpr int kFaceLeader = 34;
inline constexpr int kWait = 41;
inline constexpr int kSetFacing = 43;
inline constexpr int kGiveItem = 65;
inline constexpr int kShakeScreen = 200;
inline constexpr int kLoadTechnique = 205;
inline constexpr int kPlaceActor = 206;
inline constexpr int kRoster = 210;
inline constexpr int kPanelOn = 211;
inline constexpr int kPanelOff = 212;
inline constexpr int kRemoveActor = 220;
}  // namespace campcmd

// The glyph codes of a message: the window's text is cleared first ("998"), so a message that
// follows another in the same window, or a choice's options, starts on a clean window.
std::string CampMessageText(std::string_view key);

class CampLines {
public:
    // keyPrefix: the numbered texts of this path are keyPrefix + "01", "02" ...
    explicit CampLines(std::string_view keyPrefix) : prefix_(keyPrefix) {}

    // A message in window 1 or 2 with the next numbered text.
    void Say(int window, std::string_view face, int x, int y, int side);
    // A message with the text under `key`; an empty key gives a message without text.
    void SayKey(int window, std::string_view face, int x, int y, int side, std::string_view key);
    void Close(int window);
    void Shake() { Line(campcmd::kShakeScreen, "", 0, 0, 10); }
    void Wait(int frames) { Line(campcmd::kWait, "", frames, 0, 0); }
    void FadeIn() { Line(campcmd::kFadeIn, "", 0, 0, 0); }
    void FadeOut() { Line(campcmd::kFadeOut, "", 0, 0, 0); }
    void Music(std::string_view track) { Line(campcmd::kPlayMusic, track, 0, 0, 0); }
    void Facing(int slot, int facing) { Line(campcmd::kSetFacing, "", facing, 0, slot); }
    void FaceLeader(int slot) { Line(campcmd::kFaceLeader, "", 0, 0, slot); }
    void Place(int slot, int x, int y) { Line(campcmd::kPlaceActor, "", x, y, slot); }
    void Remove(int slot) { Line(campcmd::kRemoveActor, "", 0, 0, slot); }
    void Technique(int slot, std::string_view name) { Line(campcmd::kActorTechnique, name, 0, 0, slot); }
    void LoadTechnique(int slot, std::string_view name) { Line(campcmd::kLoadTechnique, name, 0, 0, slot); }
    void SetFlag(int flag, int value) { Line(campcmd::kSetStoryFlag, "", value, 0, flag); }
    void GiveItem(int category, int entry, int count) { Line(campcmd::kGiveItem, "", category, entry, count); }
    void Roster(int startOffset) { Line(campcmd::kRoster, "", 0, 0, startOffset); }
    void Command(int command) { Line(command, "", 0, 0, 0); }
    // Writes 0 into the command field of the line after the last one written (only that field).
    void End();

    int linesWritten() const { return line_; }

private:
    void Line(int command, std::string_view name, int a, int b, int c, const std::string& text = "");

    std::string prefix_;
    int line_ = 0;
    int message_ = 0;
};

}  // namespace game
