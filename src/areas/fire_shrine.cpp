// areas/fire_shrine.cpp: the fire shrine's event rules, on-entry actors and scenes.
#include "areas/fire_shrine.h"

#include <string>

#include "areas/area_calls.h"
#include "areas/elemental_shrines.h"
#include "areas/notice_scene.h"
#include "base/bounded_log.h"
#include "base/scene_text.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "script/event_script.h"

namespace game {

namespace {

// Decides from the current screen, a trigger code and the story flags which fire shrine event
// happens, and writes its scene. FireShrineEventCheck holds the rules and calls the scene
// functions, while FireShrineSpawnActors sets up the actors of two screens. A scene function
// changes actors directly for the moment the script starts and uses ShrineLines for what comes
// later. The quest flag ties the rules together: the start scene takes it from 0 to 1 and the
// crystal room's scene to 4.
constexpr int kFlagQuest = 10;
constexpr int kFlagWindMeeting = 16;
constexpr int kFlagPiggyback = 17;
constexpr int kFlagNotice = 25;
constexpr int kFlagKeyTaken = 29;
constexpr int kFlagBossIntro = 35;
constexpr int kFireKey = 1;
constexpr int kSetSurfaceCode = 52;

bool OnScreen(int x, int y) { return CurrentScreenX == x && CurrentScreenY == y; }
int Flag(int n) { return StoryFlags[static_cast<size_t>(n)]; }
void SetFlag(int n, int v) { StoryFlags[static_cast<size_t>(n)] = v; }

void Place(int slot, float x, float y) {
    ActorX[static_cast<size_t>(slot)] = x;
    ActorY[static_cast<size_t>(slot)] = y;
}

// Facing comes after SetupScriptedActor, so the value given here is the one that stays.
void SetUp(int slot, int kind, float x, float y, int facing) {
    Place(slot, x, y);
    SetupScriptedActor(slot, kind);
    Actors[static_cast<size_t>(slot)].facing = facing;
}

// The face of a leader who speaks in the fire shrine; REST and LAST (and any other id) say
// nothing here.
const char* LeaderFace(int leader) {
    switch (leader) {
        case 1: return "tiaF5";
        case 2: return "morF1";
        case 3: return "croF1";
        case 4: return "livF1";
        case 5: return "rilF1";
        case 7: return "oliF1";
        default: return nullptr;
    }
}

// The number is not padded, unlike the numbered texts of ShrineLines: leader 3 gives
// "fire.answer.3.1", not ".01".
std::string AnswerKey(int leader, int n) { return "fire.answer." + std::to_string(leader) + "." + std::to_string(n); }

void SurfaceCode(ShrineLines& s, int code) { s.Line(kSetSurfaceCode, code, "", 0, 0); }
// Window 2 with the face on the left, as the piggyback scene's travellers speak from below.
void BottomLeft(ShrineLines& s, const char* face) { s.Say(2, face, 70, 320, 1); }

}  // namespace

void FireShrineSceneQuestStart() {
    Place(1, 450, 10);
    Place(4, 512, 0);
    ActorZ[4] = -100;
    SetUp(5, 26, 400, 300, 0);
    SetUp(6, 27, 480, 260, 1);

    ShrineLines s("fire.start.");
    s.Top("ariF2");
    s.Technique(6, "zalfkam1");
    s.Bottom("alfF1");
    s.Bottom("alfF1");
    s.Top("ariF2");
    s.Bottom("alfF4");
    s.Top("ariF2");
    s.Bottom("alfF5");
    s.Top("ariF3");
    s.Technique(5, "zarbido1");
    s.Close(1);
    s.Close(2);
    s.Wait(30);
    s.Facing(6, 0);
    s.Bottom("alfF5");
    s.Technique(6, "zalfido1");
    s.Close(2);
    s.Wait(60);
    s.FadeOut();
    s.Wait(30);
    s.Remove(5);
    s.Remove(6);
    // The party is placed while the picture is dark, after both travellers are gone, so the
    // fade-in shows the leader ready to answer.
    s.Place(1, 220, 290);
    s.Place(4, 210, 290);
    s.FadeIn();

    // The leader is read while the scene is written, so the script holds the answers of whoever
    // leads at that moment. For leader 1 the two answers stand between a pair of technique lines.
    const int leader = CurrentCharacter;
    if (const char* face = LeaderFace(leader)) {
        if (leader == 1) s.Technique(0, "tiaTOKU1");
        s.BottomKey(face, AnswerKey(leader, 1));
        s.BottomKey(face, AnswerKey(leader, 2));
        if (leader == 1) s.Technique(0, "tiacom1");
    }
    s.End();
    // Ends the entrance rule's start case: ShrineEntranceScene writes this scene only while the
    // flag is below 1.
    SetFlag(kFlagQuest, 1);
}

void FireShrineSceneQuestRefused() {
    ShrineLines s("fire.refuse.");
    const int leader = CurrentCharacter;
    // A leader without a face gives a scene of just the close, the wait and the end mark. Leader 3
    // says "fire.answer.3.1" and then "water.refuse.3.02".
    if (const char* face = LeaderFace(leader)) {
        if (leader == 1) s.Technique(0, "tiaTOKU1");
        s.BottomKey(face, AnswerKey(leader, 1));
        // The refusal every elemental shrine shares.
        s.BottomKey(face, "water.refuse." + std::to_string(leader) + ".02");
        if (leader == 1) s.Technique(0, "tiacom1");
    }
    s.Close(2);
    s.Wait(30);
    s.End();
}

void FireShrineSceneBossIntro() {
    // The boss waits far above the screen until its technique sets it down.
    ActorZ[5] = -3000;
    // Both heights get the same value.
    ActorJumpZ[5] = -3000;
    Actors[1].facing = 1;
    Actors[4].facing = 0;
    Actors[5].facing = 1;

    ShrineLines s("fire.boss.");
    s.Place(1, 300, 240);
    s.Place(4, 330, 250);
    s.Place(5, 550, 250);
    s.Line(shrinecmd::kPlayMusic, 0, "gear", 0, 0);
    // Technique names are put together from the actors' codes at writing time. Actor 5 is not set
    // up in this function, so its code must already be in place when the scene is called.
    s.Technique(0, Actors[1].code + "comB1");
    s.Close(1);
    s.Close(2);
    s.Wait(40);
    s.Say(2, "damF1", 50, 210, 2);
    s.Line(shrinecmd::kBossBanner, 0, "", 0, 0);
    s.Line(shrinecmd::kCompanionTechnique, 0, "comB1", 0, 0);
    s.Technique(5, Actors[5].code + "waz2");
    s.End();
}

void FireShrineScenePiggyback() {
    Place(1, 250, 0);
    Place(4, 250, 0);
    ActorZ[4] = -100;
    SetUp(5, 26, 80, 260, 0);
    SetUp(6, 27, 260, 260, 0);
    // Actor 7 is set up now but stays at (0, 0) until the first dark part, where it takes the
    // place of actors 5 and 6.
    SetUp(7, 31, 0, 0, 0);

    ShrineLines s("fire.ride.");
    s.Technique(6, "zalfido1");
    s.Wait(40);
    s.Facing(6, 1);
    s.Technique(6, "zalfkam1");
    s.Wait(60);
    s.Bottom("alfF2");
    s.Top("ariF6");
    s.Bottom("alfF2");
    s.Top("ariF6");
    s.Bottom("alfF2");
    s.Bottom("alfF6");
    // They met in the wind shrine: one more line about it.
    if (Flag(kFlagWindMeeting) > 0) s.BottomKey("alfF6", "fire.ride.wind");
    s.Top("ariF4");
    s.Bottom("alfF1");
    s.Top("ariF7");
    s.Close(1);
    s.Close(2);
    s.Wait(60);
    s.Bottom("alfF2");
    s.Bottom("alfF2");
    s.Bottom("alfF2");
    s.Shake();
    s.Top("ariF4");
    s.Shake();
    s.Bottom("alfF5");
    s.Shake();
    s.Top("ariF4");
    s.Bottom("alfF2");
    s.Bottom("alfF1");
    s.Technique(6, "zalfido1");
    s.Close(1);
    s.Close(2);
    s.FadeOut();
    s.Wait(30);
    // The surface code goes to 0 after each fade-out and back to 25 before each fade-in, so both
    // changes fall in the dark. A new dark part needs the same pair.
    SurfaceCode(s, 0);
    s.Remove(5);
    s.Remove(6);
    s.Place(7, 100, 260);
    s.Top("ariF4");
    s.Shake();
    s.Top("ariF4");
    s.Shake();
    s.Bottom("alfF5");
    s.Bottom("alfF1");
    s.Shake();
    s.Top("ariF7");
    s.Close(1);
    s.Close(2);
    s.Wait(60);
    SurfaceCode(s, 25);
    s.FadeIn();
    BottomLeft(s, "ariF7");
    s.Close(2);
    s.Bottom("alfF1");
    s.Shake();
    s.Close(2);
    BottomLeft(s, "ariF4");
    s.Close(2);
    s.Bottom("alfF2");
    s.Bottom("alfF1");
    s.Close(2);
    BottomLeft(s, "ariF2");
    BottomLeft(s, "ariF7");
    s.Technique(7, "zalbido1");
    s.Close(1);
    s.Close(2);
    s.Wait(150);
    s.Shake();
    s.Top("ariF4");
    s.Close(1);
    s.Bottom("alfF5");
    s.Bottom("alfF1");
    s.Shake();
    s.Bottom("alfF5");
    s.Bottom("alfF6");
    s.Top("ariF4");
    s.Close(1);
    s.Close(2);
    s.Wait(30);
    s.FadeOut();
    s.Wait(60);
    SurfaceCode(s, 0);
    s.Wait(50);
    // The second dark part removes actor 7 and brings the party to its place before the light
    // returns.
    s.Remove(7);
    s.Place(1, 220, 290);
    s.Place(4, 210, 290);
    SurfaceCode(s, 25);
    s.FadeIn();
    s.End();
}

void FireShrineEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "FireShrineEventCheck " + std::to_string(trigger));
    int fired = 0;
    // The screen test must come first: ShrineEntranceScene writes a scene as it runs, so calling
    // it first would write one on other screens too.
    if (OnScreen(1, 5) && ShrineEntranceScene(kFlagQuest, FireShrineSceneQuestRefused, FireShrineSceneQuestStart)) {
        fired = 1;
    }
    // The flag is set right after the scene is written, so the introduction comes once.
    if (OnScreen(12, 5) && Flag(kFlagBossIntro) == 0) {
        FireShrineSceneBossIntro();
        fired = 1;
        SetFlag(kFlagBossIntro, 1);
    }
    // No flag is tested here, so the notice is shown on every check on these two screens, whatever
    // the trigger, except after a warp. The flag for (8, 5) is set even when the warp leaves the
    // notice out.
    if (OnScreen(8, 5) || OnScreen(18, 5)) {
        if (SkipEntryObject == 1) {
            EventNotFired = -1;   // arrived by a warp: no notice
        } else {
            ShowNoticeScene(std::string(OnScreen(8, 5) ? base::SceneText<"fire.notice.8.5">()
                                                       : base::SceneText<"fire.notice.18.5">()));
            fired = 1;
        }
        if (OnScreen(8, 5)) SetFlag(kFlagNotice, 1);
    }
    // Accepts 4 as well, so the scene can still come after the crystal room has closed the quest,
    // but not before the quest has started.
    if (OnScreen(9, 9) && Flag(kFlagQuest) >= 1 && Flag(kFlagQuest) <= 4 && Flag(kFlagPiggyback) == 0) {
        FireShrineScenePiggyback();
        SetFlag(kFlagPiggyback, 1);
        fired = 1;
    }
    if (OnScreen(13, 5) && trigger == 8 && Flag(kFlagKeyTaken) == 0) {
        SetFlag(kFlagKeyTaken, 1);
        GiveKeyItem(kFireKey);
        // The key comes with a popup and no script, so this counts as no event and EventNotFired
        // becomes -1 below. The flag set above keeps the key from being given twice.
        fired = 0;
    }
    // Only a started and still open quest gets the scene: 0 is too early and 4 is done. Setting 4
    // here is what stops ElementalShrineQuestScene from raising the count of cleared shrines
    // again.
    if (OnScreen(13, 5) && trigger == 0 && Flag(kFlagQuest) >= 1 && Flag(kFlagQuest) <= 3) {
        ElementalShrineQuestScene();
        SetFlag(kFlagQuest, 4);
        fired = 1;
    }
    if (OnScreen(8, 2)) {
        if (trigger == 5) {
            DigCrystalScene();
            fired = 1;
        }
        if (trigger == 6) {
            DiggerTalkScene();
            fired = 1;
        }
    }
    // EventNotFired is written only when nothing fired; after a scene it keeps the value it had
    // before the call.
    if (fired == 0) EventNotFired = -1;
}

void FireShrineSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("FireShrineSpawnActors"));
    if (OnScreen(8, 2)) SpawnDigSite();
    if (OnScreen(13, 5)) {
        // Slot 8 is the one ElementalShrineQuestScene moves away in the dark and puts back at this
        // same spot, (512, 270). That scene does not set the actor up itself, so it relies on this
        // having run for the screen.
        Place(8, 512, 270);
        SetupScriptedActor(8, 28);
        ActorZ[8] = 0;
    }
}

}  // namespace game
