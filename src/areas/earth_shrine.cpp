// areas/earth_shrine.cpp: the earth shrine's event rules, actors and scenes.
#include "areas/earth_shrine.h"

#include <string>

#include "areas/area_calls.h"
#include "areas/elemental_shrines.h"
#include "base/bounded_log.h"
#include "areas/notice_scene.h"
#include "base/scene_text.h"
#include "field/screen_entry.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "field/shrine_checks.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "media/sound.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "persist/map_state.h"
#include "script/event_script.h"

namespace game {

namespace {

// Flag 13 is a counter, not a switch: the quest start sets it to 1, values 1 to 3 let the quest
// scene on floor 3 run, and that scene moves it to 4.
constexpr int kFlagQuest = 13;
constexpr int kFlagQuestBegun = 18;
constexpr int kFlagNotice = 28;
constexpr int kFlagKeyTaken = 32;
constexpr int kFlagDoorOpen = 33;
constexpr int kFlagBossIntro = 38;
constexpr int kEarthKey = 4;
constexpr int kDoorKeyCategory = 18, kDoorKeyEntry = 11;

constexpr const char* kFloor1 = "地神殿";
constexpr const char* kFloor3 = "地神殿3";

bool OnScreen(int x, int y) { return CurrentScreenX == x && CurrentScreenY == y; }
int Flag(int n) { return StoryFlags[static_cast<size_t>(n)]; }
void SetFlag(int n, int v) { StoryFlags[static_cast<size_t>(n)] = v; }
// Returns a reference into the item table, so the same call serves to test the count and to lower
// it.
int& DoorKeys() { return Items[kDoorKeyCategory][kDoorKeyEntry].owned; }

// Sets the ground position and leaves the height alone, which is why the spawning code writes
// ActorZ separately.
void Place(int slot, float x, float y) {
    ActorX[static_cast<size_t>(slot)] = x;
    ActorY[static_cast<size_t>(slot)] = y;
}

// The leader's lines that close the start scene and make the refusal; the refusal adds a second
// message for leaders 1..5. OLIV says two in both; REST and LAST say nothing.
void LeaderBlock(ShrineLines& s, bool refusal) {
    const int leader = CurrentCharacter;
    // The keys name leader and line: leader 2's first line is "earth.leader.2.1".
    auto key = [&](int n) { return "earth.leader." + std::to_string(leader) + "." + std::to_string(n); };
    switch (leader) {
        case 1:
            s.Technique(0, "tiaTOKU1");
            s.BottomKey("tiaF5", key(1));
            if (refusal) s.BottomKey("tiaF5", key(2));
            s.Technique(0, "tiacom1");
            break;
        case 2: case 3: case 4: case 5: {
            // Indexed by leader number; the two blanks fill places 0 and 1 so that leader 2 finds
            // "morF1" and leader 5 "rilF1".
            static constexpr const char* kFaces[] = {"", "", "morF1", "croF1", "livF1", "rilF1"};
            s.BottomKey(kFaces[leader], key(1));
            if (refusal) s.BottomKey(kFaces[leader], key(2));
            break;
        }
        case 7:
            s.BottomKey("oliF1", key(1));
            s.BottomKey("oliF1", key(2));
            break;
        default: break;
    }
}

}  // namespace

void EarthShrineSceneQuestStart() {
    PlaceShrineGuardians();

    ShrineLines s("earth.start.");
    s.Bottom("alfF2");
    s.Bottom("alfF1");
    s.Facing(6, 1);
    s.Top("ariF2");
    s.Bottom("alfF2");
    s.Top("ariF2");
    s.Bottom("alfF5");
    s.Bottom("alfF2");
    s.Close(2);
    s.Facing(6, 0);
    s.Technique(6, "zalfido1");
    s.Top("ariF2");
    s.Technique(5, "zarbido1");
    s.Top("ariF6");
    s.Close(1);
    s.Wait(30);
    s.Bottom("alfF5");
    s.Top("ariF6");
    s.Bottom("alfF4");
    s.Top("ariF4");
    s.Remove(5);
    s.Remove(6);
    s.Close(1);
    s.Close(2);
    s.Wait(60);
    s.Shake();
    s.Wait(30);
    s.FadeOut();
    s.Wait(30);
    // Slots 1 and 4 are moved between the fade out and the fade in, so the jump to their new
    // places is not seen.
    s.Place(1, 220, 290);
    s.Place(4, 210, 290);
    s.FadeIn();
    LeaderBlock(s, false);
    s.End();
    SetFlag(kFlagQuest, 1);
    SetFlag(kFlagQuestBegun, 1);
}

void EarthShrineSceneQuestRefused() {
    ShrineLines s("earth.refuse.");
    LeaderBlock(s, true);
    s.Close(2);
    s.Wait(30);
    s.End();
}

void EarthShrineSceneBossIntro() {
    // Slot 5 gets both heights set to -3000, far from the floor's 0, before the scene's lines are
    // written.
    ActorZ[5] = -3000;
    ActorJumpZ[5] = -3000;
    Actors[1].facing = 0;
    Actors[4].facing = 1;
    Actors[5].facing = 0;
    ShrineLines s("earth.boss.");
    s.Place(1, 600, 270);
    s.Place(4, 570, 280);
    s.Place(5, 350, 270);
    s.Line(shrinecmd::kPlayMusic, 0, "gear", 0, 0);
    // The technique name is built from the code of whoever stands in slot 1, so the scene needs no
    // case for each leader. Slot 5 is handled the same way below.
    s.Technique(0, Actors[1].code + "comB1");
    s.Close(1);
    s.Close(2);
    s.Wait(40);
    s.Say(2, "damF1", 50, 210, 2);
    s.Line(shrinecmd::kBossBanner, 0, "", 0, 0);
    s.Technique(5, Actors[5].code + "waz3");
    s.Line(shrinecmd::kCompanionTechnique, 0, "comB1", 0, 0);
    s.End();
}

// The names must match the file names in the Floor tables of earth_shrine_map.cpp, because
// BuildFloor loads the state back under those names.
void EarthShrineSaveFloorState() {
    if (AreaName == "地神殿") SaveAreaMapState("MP17");
    else if (AreaName == "地神殿2") SaveAreaMapState("MP18");
    else if (AreaName == "地神殿3") SaveAreaMapState("MP19");
}

void EarthShrineOpenDoor(int x, int y) {
    for (int line = 0; line <= 5; ++line) ScriptLines[static_cast<size_t>(line)].command = 0;
    Actors[5].state = 0;
    PlaySoundEffect(0, "\\data\\def\\dl1", ActorX[1], 2);
    // The save has to come before the rebuild, since BuildFloor starts by loading this floor's
    // saved state and would otherwise bring back an older one. The caller must already have set
    // flag 33, which the rebuild reads to open the passage.
    EarthShrineSaveFloorState();
    if (AreaName == kFloor1) EarthShrineBuildFloor1();
    ScreenLoadGraphics();
    // The check keeps the count from going below zero when this is called without a key in hand.
    if (DoorKeys() > 0) DoorKeys() -= 1;
}

// The rules are separate tests run in order, not one choice, so more than one can act in a single
// call. Each scene sets fired; if it is still 0 at the end, EventNotFired becomes -1.
void EarthShrineEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "EarthShrineEventCheck " + std::to_string(trigger));
    int fired = 0;
    if (OnScreen(1, 5) && ShrineEntranceScene(kFlagQuest, EarthShrineSceneQuestRefused, EarthShrineSceneQuestStart)) fired = 1;
    if (AreaName == kFloor1 && OnScreen(1, 9)) {
        if (SkipEntryObject == 1) {
            EventNotFired = -1;   // arrived by a warp: no notice
        } else {
            ShowNoticeScene(std::string(base::SceneText<"earth.notice">()));
        }
        // Flag 28 is set on both paths, so arriving by warp also counts the notice as dealt with.
        SetFlag(kFlagNotice, 1);
        fired = 1;
    }
    // Touching the crystal in slot 8 gives the key item once, guarded by flag 32. fired stays 0
    // here, so without another rule acting the call still ends with EventNotFired at -1.
    if (AreaName == kFloor3 && OnScreen(1, 3) && trigger == 8 && Flag(kFlagKeyTaken) == 0) {
        SetFlag(kFlagKeyTaken, 1);
        GiveKeyItem(kEarthKey);
        fired = 0;
    }
    // Runs on entry only. Moving the quest flag to 4 takes it out of the range 1 to 3, so the
    // scene does not repeat.
    if (AreaName == kFloor3 && OnScreen(1, 3) && trigger == 0 && Flag(kFlagQuest) >= 1 && Flag(kFlagQuest) <= 3) {
        ElementalShrineQuestScene();
        SetFlag(kFlagQuest, 4);
        fired = 1;
    }
    // Needs contact with a door that still stands (state above 0) and at least one key. Flag 33
    // goes first because EarthShrineOpenDoor rebuilds the floor from it.
    if (AreaName == kFloor1 && OnScreen(4, 5) && trigger == 5 && Actors[5].state > 0 && DoorKeys() > 0) {
        SetFlag(kFlagDoorOpen, 1);
        EarthShrineOpenDoor(CurrentScreenX, CurrentScreenY);
        fired = 1;
    }
    if (AreaName == kFloor1 && OnScreen(6, 1)) {
        if (trigger == 5) {
            DigCrystalScene();
            fired = 1;
        }
        if (trigger == 6) {
            DiggerTalkScene();
            fired = 1;
        }
    }
    // There is no trigger test: the first check made on this screen starts the introduction, and
    // flag 38 stops later ones.
    if (AreaName == kFloor3 && OnScreen(2, 3) && Flag(kFlagBossIntro) == 0) {
        EarthShrineSceneBossIntro();
        SetFlag(kFlagBossIntro, 1);
        fired = 1;
    }
    if (fired == 0) EventNotFired = -1;
}

void EarthShrineSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("EarthShrineSpawnActors"));
    if (AreaName == kFloor1 && OnScreen(6, 1)) SpawnDigSite();
    if (AreaName == kFloor1 && OnScreen(4, 5) && Flag(kFlagDoorOpen) == 0) {
        // The door stands in the back wall right behind the alcove (whose floor ends at y 120); a
        // leader walking up the alcove touches its front. Its kind's negative hover keeps it there,
        // and the height the setup took from the wall's cells is put back to the floor's.
        Place(5, 512, 100);
        SetupScriptedActor(5, 20);
        ActorZ[5] = 0;
    }
    // The crystal is placed on each visit, even after the key item was taken; flag 32 only stops a
    // second gift. Slot 8 is the one the contact rule in EarthShrineEventCheck expects.
    if (AreaName == kFloor3 && OnScreen(1, 3)) {
        Place(8, 512, 270);
        SetupScriptedActor(8, 28);
        ActorZ[8] = 0;
    }
}

}  // namespace game
