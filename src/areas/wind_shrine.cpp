// areas/wind_shrine.cpp: the wind shrine's event rules, on-entry actors and scenes.
#include "areas/wind_shrine.h"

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

// Runs the shrine's story events: a rule check compares the current floor and screen with fixed
// positions, tests the story flags and starts the scene that fits. The scenes put some actors in
// place directly, queue dialogue, waits and moves through a ShrineLines object and finish with an
// end line. Progress is shared through StoryFlags, which the rules and some scenes write and which
// later rules read. A check that starts no scene reports this by setting EventNotFired to -1.
constexpr int kFlagQuest = 12;
constexpr int kFlagSecondFloorSeen = 16;
constexpr int kFlagFortBoss = 19;
constexpr int kFlagNoticeScreen = 27;
constexpr int kFlagKeyTaken = 31;
constexpr int kFlagTopFloorSeen = 37;
constexpr int kWindKey = 3;

// The floor name is compared as a whole, so "風神殿" does not match "風神殿2".
bool At(const char* floor, int x, int y) { return AreaName == floor && CurrentScreenX == x && CurrentScreenY == y; }
// n indexes StoryFlags directly, so it must be a valid, non-negative index.
int Flag(int n) { return StoryFlags[static_cast<size_t>(n)]; }
void SetFlag(int n, int v) { StoryFlags[static_cast<size_t>(n)] = v; }

// Writes x and y but not Z, which is why callers that need a certain height set ActorZ themselves.
void Place(int slot, float x, float y) {
    ActorX[static_cast<size_t>(slot)] = x;
    ActorY[static_cast<size_t>(slot)] = y;
}

// Slots 5 and 6 get kinds 26 and 27 of the shrine's kind table. The facing is written after the
// setup call, so the value 1 is the one that stays.
void PlaceTravellers(float ariX, float ariY, float alfX, float alfY) {
    Place(5, ariX, ariY);
    SetupScriptedActor(5, 26);
    Actors[5].facing = 1;
    Place(6, alfX, alfY);
    SetupScriptedActor(6, 27);
    Actors[6].facing = 1;
}

// LAST speaks OLIV's lines in the wind shrine.
int SpeakingLeader() { return CurrentCharacter == 8 ? 7 : CurrentCharacter; }

const char* LeaderFace(int leader) {
    switch (leader) {
        case 1: return "tiaF5";
        case 2: return "morF1";
        case 3: return "croF1";
        case 4: return "livF1";
        case 5: return "rilF1";
        case 7: return "oliF1";
        default: return "";
    }
}

// The text of the leader's first line after the start; LIVE repeats the scene's first line.
std::string FirstAnswerKey(int leader) {
    // Leader 4 gets "wind.start.01"; leader 7 gets "wind.answer.7.1", and so does character 8
    // after SpeakingLeader.
    if (leader == 4) return "wind.start.01";
    return "wind.answer." + std::to_string(leader) + ".1";
}

}  // namespace

void WindShrineSceneQuestStart() {
    Place(1, 850, 10);
    // Slot 4 waits here at Z -100 until the scripted move during the fade takes it to x 830, y
    // 290.
    Place(4, 512, 0);
    ActorZ[4] = -100;
    PlaceTravellers(850, 280, 800, 300);

    ShrineLines s("wind.start.");
    s.Bottom("alfF2");
    s.Facing(6, 0);
    s.Top("ariF1");
    s.Bottom("alfF2");
    s.Top("ariF3");
    s.Bottom("alfF1");
    s.Close(1);
    s.Close(2);
    s.Facing(6, 1);
    s.Technique(5, "zarbido1");
    s.Wait(40);
    s.Technique(6, "zalfido1");
    s.Wait(90);
    s.Remove(5);
    s.Remove(6);
    s.FadeOut();
    s.Wait(30);
    // Slots 1 and 4 change places between fade-out and fade-in, where the jump is not seen.
    s.Place(1, 820, 290);
    s.Facing(1, 0);
    s.Place(4, 830, 290);
    s.FadeIn();

    const int leader = SpeakingLeader();
    // Used for leaders 4 and 7 alone, who answer with two lines.
    const std::string second = "wind.answer." + std::to_string(leader) + ".2";
    switch (leader) {
        case 1:
            s.Technique(0, "tiaTOKU1");
            s.BottomKey("tiaF5", FirstAnswerKey(1));
            s.Technique(0, "tiacom1");
            break;
        case 2: case 3: case 5:
            s.BottomKey(LeaderFace(leader), FirstAnswerKey(leader));
            break;
        case 4: case 7:
            s.BottomKey(LeaderFace(leader), FirstAnswerKey(leader));
            s.BottomKey(LeaderFace(leader), second);
            break;
        default: break;
    }
    s.End();
    // The value 1 opens two later rules in WindShrineEventCheck: the second-floor meeting, which
    // accepts 1 to 4, and the pedestal scene, which accepts 1 to 3.
    SetFlag(kFlagQuest, 1);
    SetFlag(kFlagFortBoss, 1);
}

void WindShrineSceneQuestRefused() {
    ShrineLines s("wind.refuse.");
    const int leader = SpeakingLeader();
    // The refusal itself is the one every elemental shrine's refusal shares.
    const std::string refusal = "water.refuse." + std::to_string(leader) + ".02";
    // Character 6 has no case, so the script then consists of the end line alone.
    switch (leader) {
        case 1:
            s.Technique(0, "tiaTOKU1");
            s.BottomKey("tiaF5", FirstAnswerKey(1));
            s.BottomKey("tiaF5", refusal);
            s.Technique(0, "tiacom1");
            break;
        case 2: case 3: case 4: case 5: case 7:
            s.BottomKey(LeaderFace(leader), FirstAnswerKey(leader));
            s.BottomKey(LeaderFace(leader), refusal);
            break;
        default: break;
    }
    s.End();
}

void WindShrineSceneSecondFloor() {
    Place(1, 960, 280);
    Place(4, 250, 0);
    ActorZ[4] = -100;
    PlaceTravellers(550, 290, 850, 330);

    ShrineLines s("wind.meet.");
    s.Top("ariF3");
    s.Facing(5, 0);
    s.Top("ariF2");
    s.Bottom("alfF2");
    s.Top("ariF1");
    s.Bottom("alfF5");
    s.BottomKey("alfF5", "shrine.short");
    s.Close(1);
    s.Close(2);
    s.Wait(60);
    s.Top("ariF2");
    s.BottomKey("alfF5", "shrine.short");
    s.Top("ariF2");
    s.Bottom("alfF5");
    s.TopKey("ariF2", "shrine.short");
    s.Close(1);
    s.Close(2);
    s.Wait(60);
    s.Top("ariF3");
    s.Facing(5, 1);
    s.Technique(5, "zarbido1");
    s.Top("ariF3");
    s.Bottom("alfF5");
    s.Technique(6, "zalfido1");
    s.Bottom("alfF5");
    s.Close(1);
    s.Close(2);
    s.Wait(60);
    s.Bottom("alfF2");
    s.Bottom("alfF6");
    s.Shake();
    s.Top("ariF4");
    s.Top("ariF4");
    s.Close(1);
    s.Close(2);
    s.Wait(30);
    s.FadeOut();
    s.Wait(60);
    s.Remove(5);
    s.Remove(6);
    s.Place(1, 820, 290);
    s.Place(4, 810, 280);
    s.FadeIn();
    s.End();
    // WindShrineEventCheck tests this flag for 0, so setting it here keeps the meeting from
    // starting twice.
    SetFlag(kFlagSecondFloorSeen, 1);
}

void WindShrineSceneTopFloor() {
    ShrineLines s("wind.boss.");
    s.Place(1, 600, 270);
    s.Place(4, 570, 280);
    s.Place(5, 350, 270);
    Actors[1].facing = 0;
    Actors[4].facing = 1;
    Actors[5].facing = 0;
    s.Line(shrinecmd::kPlayMusic, 0, "gear", 0, 0);
    // The technique name is built from the code of the actor in slot 1, so it follows whichever
    // character stands there.
    s.Technique(0, Actors[1].code + "comB1");
    s.Close(1);
    s.Close(2);
    s.Wait(40);
    s.Say(2, "damF1", 50, 210, 2);
    s.Line(shrinecmd::kBossBanner, 0, "", 0, 0);
    s.Line(shrinecmd::kCompanionTechnique, 0, "comB1", 0, 0);
    s.End();
}

void WindShrineEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "WindShrineEventCheck " + std::to_string(trigger));
    int fired = 0;
    // The position test comes first, so ShrineEntranceScene is not called on other screens.
    if (At("風神殿", 17, 4) &&
        ShrineEntranceScene(kFlagQuest, WindShrineSceneQuestRefused, WindShrineSceneQuestStart)) {
        fired = 1;
    }
    if (At("風神殿3", 15, 5)) {
        if (SkipEntryObject == 1) {
            EventNotFired = -1;   // arrived by a warp: no notice
        } else {
            ShowNoticeScene(std::string(base::SceneText<"wind.notice">()));
            fired = 1;
        }
        // Set on both paths, so an arrival by warp counts as having entered too.
        SetFlag(kFlagNoticeScreen, 1);
    }
    if (At("風神殿2", 9, 4) && Flag(kFlagQuest) >= 1 && Flag(kFlagQuest) <= 4 && Flag(kFlagSecondFloorSeen) == 0) {
        WindShrineSceneSecondFloor();
        fired = 1;
    }
    // Trigger 8 is contact with slot 8, where WindShrineSpawnActors puts the crystal. The flag
    // makes the key a one-time gift, and fired stays 0 because no scene runs.
    if (At("風神殿5", 10, 4) && trigger == 8 && Flag(kFlagKeyTaken) == 0) {
        SetFlag(kFlagKeyTaken, 1);
        GiveKeyItem(kWindKey);
        fired = 0;
    }
    // Moving the flag from 1, 2 or 3 to 4 closes this rule, while the second-floor meeting still
    // accepts 4.
    if (At("風神殿5", 10, 4) && trigger == 0 && Flag(kFlagQuest) >= 1 && Flag(kFlagQuest) <= 3) {
        ElementalShrineQuestScene();
        SetFlag(kFlagQuest, 4);
        fired = 1;
    }
    if (At("風神殿2", 15, 2)) {
        if (trigger == 5) {
            DigCrystalScene();
            fired = 1;
        }
        if (trigger == 6) {
            DiggerTalkScene();
            fired = 1;
        }
    }
    // This scene does not write its own flag, so the rule does it. WindShrineBuildFloor5 reads the
    // same flag to decide whether the screen is still a boss fight.
    if (At("風神殿5", 11, 4) && Flag(kFlagTopFloorSeen) == 0) {
        WindShrineSceneTopFloor();
        fired = 1;
        SetFlag(kFlagTopFloorSeen, 1);
    }
    if (fired == 0) EventNotFired = -1;
}

void WindShrineSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("WindShrineSpawnActors"));
    if (At("風神殿5", 10, 4)) {
        // The slot number must match trigger 8 in the event check, which hands out the key on
        // contact.
        Place(8, 512, 270);
        SetupScriptedActor(8, 28);
        ActorZ[8] = 0;
    }
    if (At("風神殿2", 15, 2)) SpawnDigSite();
}

}  // namespace game
