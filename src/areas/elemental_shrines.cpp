// areas/elemental_shrines.cpp: the scene writer, the key items and the crystal room's scene of the
// elemental shrines.
#include "areas/elemental_shrines.h"

#include <cstdio>

#include "base/game_error.h"
#include "base/scene_text.h"
#include "base/utf8.h"
#include "field/shrine_checks.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/sound.h"
#include "menus/item_popup.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "script/event_script.h"

namespace game {

// Builds shrine scenes as lines in the global script buffer, and sets actors and flags directly
// where a change must hold before the script starts. A scene function first places its actors,
// then creates a ShrineLines, whose message and command helpers all go through Line, and finishes
// with End. Texts are looked up while the scene is written, so a missing key throws at that point.
// In the crystal room's scene the element decides the side of the room and the closing words,
// while the count of cleared shrines decides the conversation.
std::string ShrineMessageText(std::string_view key) {
    auto text = base::FindSceneText(key);
    if (!text) throw base::GameError("no shrine text under the key " + std::string(key));
    return "998" + *text;
}

void ShrineLines::Prefix(std::string_view keyPrefix) {
    prefix_ = keyPrefix;
    message_ = 0;
}

void ShrineLines::Say(int window, std::string_view face, int x, int y, int side) {
    char number[16];
    // The count rises before it is printed, so the first text after a new prefix is 01. Texts
    // named by key never pass here and leave the count alone, which lets a scene put shared lines
    // between numbered ones.
    std::snprintf(number, sizeof number, "%02d", ++message_);
    SayKey(window, face, x, y, side, prefix_ + number);
}

void ShrineLines::SayKey(int window, std::string_view face, int x, int y, int side, std::string_view key) {
    Line(window == 2 ? shrinecmd::kMessage2 : shrinecmd::kMessage1, side, face, x, y, ShrineMessageText(key));
}

void ShrineLines::Line(int command, int c, std::string_view name, int a, int b, const std::string& text) {
    if (line_ + 1 >= kScriptLineCount) throw base::GameError("shrine scene longer than the script buffer");
    ScriptSetLine(++line_, command, c, std::string(name), a, b, text);
}

void ShrineLines::End() {
    // The end mark needs a line of its own: with 160 as the last line, a scene can hold 159 lines,
    // and a 160th passes Line but makes End throw. line_ does not move here, so a Line call after
    // End would overwrite the mark; End must come last.
    const int last = line_ + 1;
    if (last >= kScriptLineCount) throw base::GameError("shrine scene longer than the script buffer");
    ScriptLines[static_cast<size_t>(last)].command = shrinecmd::kEnd;
}

void RaiseStoryFlag(int n) {
    int& flag = StoryFlags[static_cast<size_t>(n)];
    // Stops at 32767 instead of growing further. n is used as an index unchecked, so it must be a
    // valid story flag number.
    if (flag < 32767) flag += 1;
}

namespace {

constexpr int kKeyItemCategory = 17;
constexpr int kKeyItemFirstEntry = 20;
constexpr int kOwnedMax = 32767;
constexpr int kKeyPopupFrames = 300;
constexpr int kFlagShrinesCleared = 5;

constexpr int kAricheKind = 26;
constexpr int kAlfKind = 27;
constexpr int kAricheSlot = 5;
constexpr int kAlfSlot = 6;
constexpr int kCrystalSlot = 8;

enum class Element { Fire, Water, Wind, Earth };

Element AreaElement() {
    // Takes one whole character, not one byte, because these names begin with a multi-byte
    // character.
    const std::string first = base::Utf8Left(AreaName, 1);
    if (first == "風") return Element::Wind;
    if (first == "地") return Element::Earth;
    if (first == "水") return Element::Water;
    return Element::Fire;   // 炎, and any other name takes the fire shrine's side of the room
}

// The word becomes part of text keys, as in "shrine.quest.open.wind", so it must match the
// spelling used in the text table.
const char* ElementWord(Element e) {
    switch (e) {
        case Element::Fire: return "fire";
        case Element::Water: return "water";
        case Element::Wind: return "wind";
        case Element::Earth: return "earth";
    }
    return "fire";
}

// The two room layouts: R (wind, earth) puts the travellers on the right, L mirrors it.
struct Layout {
    bool right;
    // Serves for coordinates and facings alike: Pick(750, 250) gives x 750 in the wind and earth
    // rooms and 250 in the other two.
    int Pick(int r, int l) const { return right ? r : l; }
};

void PlaceActor(int slot, float x, float y) {
    ActorX[static_cast<size_t>(slot)] = x;
    ActorY[static_cast<size_t>(slot)] = y;
}

constexpr std::string_view kShort = "shrine.short";

// The crystal and the leader move only after the fade-out and its 30 frames, so the jump is not
// seen. The picture is still dark at the end: the talk in the dark is written next, and
// ReturnToRoom must follow to bring the light back.
void Blackout(ShrineLines& s, const Layout& l) {
    s.Close(1);
    s.Close(2);
    s.Technique(kAlfSlot, "zalfido1");
    s.FadeOut();
    s.Wait(30);
    s.LightShafts(0);
    s.Place(kCrystalSlot, 50, 10);
    s.Technique(kAlfSlot, "zalfkam1");
    s.Place(kLeaderSlot, l.Pick(50, 950), 10);
    s.Wait(80);
}

// Undoes Blackout. The moves come before FadeIn because they would show on screen after it.
void ReturnToRoom(ShrineLines& s, const Layout& l, Element e) {
    s.Place(kAricheSlot, l.Pick(650, 350), 280);
    s.Facing(kAlfSlot, l.Pick(0, 1));
    s.Place(kAlfSlot, l.Pick(750, 250), 300);
    s.Facing(kAlfSlot, l.Pick(1, 0));
    s.Place(kCrystalSlot, 512, e == Element::Wind ? 290 : 270);
    s.Place(kLeaderSlot, l.Pick(750, 50), 10);
    s.Facing(kAricheSlot, l.Pick(0, 1));
    s.LightShafts(1);
    s.FadeIn();
}

// The voice in the dark speaks in window 1 with its face on side 2.
void Voice(ShrineLines& s) { s.Say(1, "damF1", 50, 40, 2); }

void FirstShrine(ShrineLines& s, const Layout& l, Element e) {
    s.Prefix("shrine.quest.n1.");
    // These 16 lines take texts 01 to 16, in this order. The second letter of the face name picks
    // the window: "ar" speaks at the top, "al" at the bottom.
    for (const char* face : {"alfF1", "alfF2", "ariF1", "ariF3", "alfF1", "ariF1", "alfF2", "ariF2", "ariF7",
                             "alfF2", "ariF4", "alfF2", "alfF1", "ariF4", "ariF4", "alfF2"}) {
        if (face[0] == 'a' && face[1] == 'r') s.Top(face); else s.Bottom(face);
    }
    Blackout(s, l);
    // The same short text appears three times, twice closed again after it and the third time left
    // open. It is named by key, so the numbered line that follows is still 17.
    for (int i = 0; i < 2; ++i) {
        s.BottomKey("alfF2", kShort);
        s.Close(2);
        s.Wait(80);
    }
    s.BottomKey("alfF2", kShort);
    s.Bottom("alfF2");
    Voice(s);
    s.Bottom("alfF1");
    Voice(s);
    s.Shake();
    s.Bottom("alfF5");
    s.Close(1);
    s.Close(2);
    s.Wait(150);
    s.Top("ariF1");
    s.Close(1);
    s.Close(2);
    s.Wait(150);
    ReturnToRoom(s, l, e);
    // These take texts 23 to 29. Adding or removing a numbered call anywhere above shifts every
    // later text onto another face.
    for (const char* face : {"alfF1", "ariF3", "alfF2", "alfF1", "ariF1", "alfF2", "ariF3"}) {
        if (face[1] == 'r') s.Top(face); else s.Bottom(face);
    }
}

// The lines that later shrines share are named by key, while the prefix for n supplies the ones
// that differ. n must be 2, 3 or 4; the caller caps it.
void LaterShrine(ShrineLines& s, const Layout& l, Element e, int n) {
    s.BottomKey("alfF1", "shrine.quest.later.01");
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "shrine.quest.n%d.", n);
    s.Prefix(prefix);
    if (n == 2) {
        s.Top("ariF1");
    } else if (n == 3) {
        s.Bottom("alfF1");
        s.Top("ariF4");
    } else {
        s.Top("ariF1");
        s.Bottom("alfF2");
        s.Top("ariF4");
        s.Top("ariF7");
        s.Bottom("alfF1");
        s.Top("ariF4");
        s.Bottom("alfF5");
        s.Bottom("alfF2");
        s.Top("ariF7");
        s.Top("ariF7");
        s.BottomKey("alfF2", kShort);
    }
    s.BottomKey("alfF1", "shrine.quest.later.02");
    s.TopKey("ariF4", "shrine.quest.later.03");
    Blackout(s, l);
    // Numbering runs on across the blackout: n = 2 used 01 before it and takes 02 to 04 here, n =
    // 3 goes on with 03, and n = 4 with 11.
    if (n == 2) {
        for (int i = 0; i < 3; ++i) s.Bottom("alfF1");
    } else if (n == 3) {
        s.Bottom("alfF2");
        s.Bottom("alfF1");
        s.BottomKey("alfF1", kShort);
        s.BottomKey("alfF2", kShort);
        s.BottomKey("alfF1", kShort);
        s.Bottom("alfF6");
    } else {
        s.BottomKey("alfF2", kShort);
        s.Bottom("alfF2");
        s.BottomKey("alfF2", kShort);
        s.BottomKey("alfF2", kShort);
        s.Bottom("alfF1");
        s.BottomKey("alfF2", kShort);
        s.Bottom("alfF6");
    }
    s.Shake();
    s.Prefix("shrine.quest.later.");
    s.SayKey(1, "damF1", 50, 40, 2, "shrine.quest.later.04");
    s.Close(1);
    s.Close(2);
    s.Wait(150);
    s.TopKey("ariF3", "shrine.quest.later.05");
    s.BottomKey("alfF1", "shrine.quest.later.06");
    s.Close(1);
    s.Close(2);
    s.Wait(60);
    ReturnToRoom(s, l, e);
}

}  // namespace

void GiveKeyItem(int n) {
    // Keeps the entry within 21 to 24; an n of 0 or 5 would otherwise raise the count of entry 20
    // or 25.
    if (n < 1 || n > 4) return;
    const int entry = kKeyItemFirstEntry + n;
    PlaySoundEffect(3, "\\data\\def\\kira1", 500, 2);
    int& owned = Items[kKeyItemCategory][static_cast<size_t>(entry)].owned;
    // At the limit only the count stands still; the sound and the popup come all the same.
    if (owned < kOwnedMax) owned += 1;
    ItemPopupTimer = kKeyPopupFrames;
    RenderItemObtainedPopup(kKeyItemCategory, entry, 1);
}

// Acts on the actors at once and writes no script line. Each facing is set after
// SetupScriptedActor, so it holds whatever the set-up leaves there.
void PlaceShrineGuardians() {
    PlaceActor(kLeaderSlot, 450, 10);
    PlaceActor(kCompanionSlot, 512, 0);
    ActorZ[kCompanionSlot] = -100;
    PlaceActor(kAricheSlot, 420, 280);
    SetupScriptedActor(kAricheSlot, kAricheKind);
    Actors[kAricheSlot].facing = 0;
    PlaceActor(kAlfSlot, 480, 300);
    SetupScriptedActor(kAlfSlot, kAlfKind);
    Actors[kAlfSlot].facing = 0;
}

bool ShrineEntranceScene(int questFlag, void (*refused)(), void (*start)()) {
    // Tested before the shrine's own flag, so a quest in progress elsewhere blocks the start. No
    // flag is set for a refusal, so it can be given again.
    if (!IsShrineQuestFree(questFlag)) {
        refused();
        return true;
    }
    // start has to raise the quest flag itself, as nothing here does; with the flag still at 0 the
    // start scene would be written again on the next check.
    if (StoryFlags[static_cast<size_t>(questFlag)] < 1) {
        start();
        return true;
    }
    return false;
}

void ElementalShrineQuestScene() {
    const Element e = AreaElement();
    const Layout l{e == Element::Wind || e == Element::Earth};

    PlaceActor(kLeaderSlot, static_cast<float>(l.Pick(750, 250)), 10);
    PlaceActor(kCompanionSlot, static_cast<float>(l.Pick(0, 1000)), 0);
    ActorZ[kCompanionSlot] = -800;
    PlaceActor(kAricheSlot, static_cast<float>(l.Pick(750, 270)), 280);
    SetupScriptedActor(kAricheSlot, kAricheKind);
    Actors[kAricheSlot].facing = l.Pick(1, 0);
    PlaceActor(kAlfSlot, static_cast<float>(l.Pick(700, 320)), 300);
    SetupScriptedActor(kAlfSlot, kAlfKind);
    Actors[kAlfSlot].facing = l.Pick(1, 0);
    // Raised before it is read, so the first cleared shrine gives n = 1 and takes FirstShrine. It
    // rises when the scene is written, not when it has played, so the caller must let this run
    // once per shrine.
    RaiseStoryFlag(kFlagShrinesCleared);
    const int n = StoryFlags[kFlagShrinesCleared];

    ShrineLines s("shrine.quest.");
    s.TopKey("ariF1", std::string("shrine.quest.open.") + ElementWord(e));
    s.Facing(kAlfSlot, l.Pick(0, 1));
    if (n <= 1) {
        FirstShrine(s, l, e);
    } else {
        LaterShrine(s, l, e, n >= 4 ? 4 : n);
    }

    s.TopKey("ariF3", "shrine.quest.close.01");
    s.BottomKey("alfF1", "shrine.quest.close.02");
    // The count starts again at 01 for the element's own closing lines. Water has none and goes
    // straight to the departure.
    s.Prefix(std::string("shrine.quest.close.") + ElementWord(e) + ".");
    switch (e) {
        case Element::Fire:
            s.Bottom("alfF2");
            s.Top("ariF4");
            s.Bottom("alfF6");
            s.Top("ariF4");
            break;
        case Element::Wind:
            s.Bottom("alfF2");
            s.Top("ariF3");
            break;
        case Element::Earth:
            s.Top("ariF3");
            s.Bottom("alfF2");
            break;
        case Element::Water: break;
    }
    s.Close(1);
    s.Close(2);
    s.Facing(kAricheSlot, l.Pick(0, 1));
    s.Facing(kAlfSlot, l.Pick(0, 1));
    s.Technique(kAricheSlot, "zarbido1");
    s.Technique(kAlfSlot, "zalfido1");
    s.FadeOut();
    s.Wait(30);
    // The travellers are removed and the party is moved between the fade-out and the fade-in, so
    // neither is seen.
    s.Remove(kAricheSlot);
    s.Remove(kAlfSlot);
    s.Place(kLeaderSlot, l.Pick(820, 220), 290);
    s.Place(kCompanionSlot, l.Pick(830, 230), 280);
    s.FadeIn();
    s.End();
}

}  // namespace game
