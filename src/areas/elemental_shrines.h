// areas/elemental_shrines.h: what the four elemental shrines (fire, water, wind, earth) share: the
// line writer of their scenes, the key item of the pedestal crystal and the scene of the crystal
// room that closes a shrine's quest.
#pragma once
#include <string>
#include <string_view>

namespace game {

// Script command codes that the shrine scenes write.
namespace shrinecmd {
inline constexpr int kEnd = 0;
inline constexpr int kMessage1 = 1;
inline constexpr int kMessage2 = 2;
inline constexpr int kCloseWindow1 = -1;
inline constexpr int kCloseWindow2 = -2;
inline constexpr int kPlayMusic = 5;
inline constexpr int kActorTechnique = 7;
inline constexpr int kFadeIn = 12;
inline constexpr int kFadeOut = 13;
inline constexpr int kCompanionTechnique = 18;
inline constexpr int kBossBanner = 25;
inline constexpr int kWait = 41;
inline constexpr int kSetFacing = 43;
inline constexpr int kLightShafts = 48;
inline constexpr int kShakeScreen = 200;
inline constexpr int kPlaceActor = 206;
inline constexpr int kRemoveActor = 220;
}  // namespace shrinecmd

// Writes a shrine scene into the script buffer from line 1. Message texts come from
// content/texts/shrines_earth_water.tsv: numbered texts under the current prefix ("shrine.x." ->
// "shrine.x.01", ".02" ...), or a text named by its own key. A line past the buffer's last line
// (160) is a GameError, so a scene never writes beyond it.
class ShrineLines {
public:
    explicit ShrineLines(std::string_view keyPrefix) : prefix_(keyPrefix) {}

    // Numbered texts from here on come from this prefix, counting from 01 again.
    void Prefix(std::string_view keyPrefix);
    // Window 1 at (50, 40) with the face on side 1, or window 2 at (70, 320) with the face on
    // side 2: the usual places of the shrine talks.
    void Top(std::string_view face) { Say(1, face, 50, 40, 1); }
    void Bottom(std::string_view face) { Say(2, face, 70, 320, 2); }
    void TopKey(std::string_view face, std::string_view key) { SayKey(1, face, 50, 40, 1, key); }
    void BottomKey(std::string_view face, std::string_view key) { SayKey(2, face, 70, 320, 2, key); }
    void Say(int window, std::string_view face, int x, int y, int side);
    void SayKey(int window, std::string_view face, int x, int y, int side, std::string_view key);

    void Close(int window) { Line(window == 2 ? shrinecmd::kCloseWindow2 : shrinecmd::kCloseWindow1, 0, "", 0, 0); }
    void Wait(int frames) { Line(shrinecmd::kWait, 0, "", frames, 0); }
    void FadeIn() { Line(shrinecmd::kFadeIn, 0, "", 0, 0); }
    void FadeOut() { Line(shrinecmd::kFadeOut, 0, "", 0, 0); }
    void Shake() { Line(shrinecmd::kShakeScreen, 10, "", 0, 0); }
    void Facing(int slot, int facing) { Line(shrinecmd::kSetFacing, slot, "", facing, 0); }
    void Place(int slot, int x, int y) { Line(shrinecmd::kPlaceActor, slot, "", x, y); }
    void Remove(int slot) { Line(shrinecmd::kRemoveActor, slot, "", 60, 0); }
    void Technique(int slot, std::string_view name) { Line(shrinecmd::kActorTechnique, slot, name, 0, 0); }
    void LightShafts(int on) { Line(shrinecmd::kLightShafts, on, "", 0, 0); }
    void Line(int command, int c, std::string_view name, int a, int b, const std::string& text = "");
    // Writes 0 into the command field of the line after the last one written (only that field).
    void End();

    int linesWritten() const { return line_; }

private:
    std::string prefix_;
    int line_ = 0;
    int message_ = 0;
};

// The glyph codes of a shrine message: a window clear ("998") and the text under `key`; an
// unknown key is a GameError.
std::string ShrineMessageText(std::string_view key);

// Hands over the key item of elemental shrine n (1 fire, 2 water, 3 wind, 4 earth): the sparkle
// sound, one more item (17, 20 + n) unless the count is already at its 16-bit limit, and the
// item-obtained popup for 300 frames. Writes no script. An n outside 1..4 does nothing.
void GiveKeyItem(int n);

// The crystal room's scene of an elemental shrine, chosen by the first character of AreaName (炎
// fire, 水 water, 風 wind, 地 earth) and by the count of shrines cleared (story flag 5, raised by
// one here): places the leader, the companion and the two travellers (kinds 26 and 27 in slots
// 5 and 6) and writes the conversation. The caller sets its quest flag to 4.
void ElementalShrineQuestScene();

// The set-up of a shrine's start scene at its entrance: the leader at (450, 10), the companion at
// (512, 0) and 100 below the floor, the two travellers (kinds 26 and 27) in slots 5 and 6 at
// (420, 280) and (480, 300), both facing left.
void PlaceShrineGuardians();

// The entrance rule of an elemental shrine's quest screen: while another elemental quest is in
// progress (IsShrineQuestFree(questFlag) false) writes the refusal scene; otherwise, while the
// shrine's own quest has not started (story flag questFlag below 1), writes the start scene.
// Returns true when it wrote a scene; the caller marks its rule as fired.
bool ShrineEntranceScene(int questFlag, void (*refused)(), void (*start)());

// Story flag n raised by one, held at the 16-bit limit.
void RaiseStoryFlag(int n);

}  // namespace game
