// areas/water_shrine.cpp: the water shrine's event rules, actors and scenes.
#include "areas/water_shrine.h"

#include <string>

#include "areas/area_calls.h"
#include "areas/elemental_shrines.h"
#include "base/bounded_log.h"
#include "field/screens.h"
#include "field/shrine_checks.h"
#include "items/excavation.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "script/event_script.h"

namespace game {

namespace {

// Runs the story events of one shrine: a check compares the current screen, the trigger and the
// story flags, then plays a matching scene or hands out the key item. Scenes are written as lines
// through a ShrineLines object and closed with End, while some actor fields are set directly
// beside them. Story flags carry progress between calls and keep one-time events from repeating. A
// call in which nothing fired is reported through EventNotFired. Placing actors on entry is
// separate and depends on the current screen alone.
constexpr int kFlagQuest = 11;
constexpr int kFlagQuestBegun = 15;
constexpr int kFlagKeyTaken = 30;
constexpr int kFlagBossIntro = 36;
constexpr int kWaterKey = 2;

bool OnScreen(int x, int y) { return CurrentScreenX == x && CurrentScreenY == y; }
int Flag(int n) { return StoryFlags[static_cast<size_t>(n)]; }
void SetFlag(int n, int v) { StoryFlags[static_cast<size_t>(n)] = v; }

const char* LeaderFace(int leader) {
    switch (leader) {
        case 2: return "morF1";
        case 3: return "croF1";
        case 4: return "livF1";
        case 5: return "rilF1";
        case 7: return "oliF1";
        default: return "";
    }
}

// The leader's answer after the start (one or two messages) or the refusal (two); TIAL speaks
// between her two motions; REST and LAST say nothing.
void LeaderLines(ShrineLines& s, bool refusal) {
    const int leader = CurrentCharacter;
    // The prefix depends on both the answer and the leader, so leader 3 accepting uses
    // "water.answer.3." with one croF1 message, while refusing uses "water.refuse.3." with two.
    s.Prefix(std::string(refusal ? "water.refuse." : "water.answer.") + std::to_string(leader) + ".");
    if (leader == 1) {
        s.Technique(0, "tiaTOKU1");
        s.Bottom("tiaF5");
        if (refusal) s.Bottom("tiaF5");
        s.Technique(0, "tiacom1");
        return;
    }
    // Leaders 6 and 8 leave here without a line, and so does a value outside the known range, so
    // LeaderFace is not reached with a number that would give an empty face.
    if (leader < 2 || leader > 7 || leader == 6) return;
    s.Bottom(LeaderFace(leader));
    if (refusal || leader == 4 || leader == 7) s.Bottom(LeaderFace(leader));
}

}  // namespace

void WaterShrineSceneQuestStart() {
    PlaceShrineGuardians();

    ShrineLines s("water.start.");
    s.Bottom("alfF4");
    s.Bottom("alfF4");
    s.Facing(6, 1);
    s.Top("ariF2");
    s.Top("ariF2");
    s.Bottom("alfF5");
    s.Top("ariF1");
    s.Top("ariF3");
    s.Bottom("alfF3");
    s.Top("ariF2");
    s.Top("ariF3");
    s.Technique(5, "zarbido1");
    s.Close(1);
    s.Bottom("alfF3");
    s.Facing(6, 0);
    s.Technique(6, "zalfido1");
    s.Bottom("alfF6");
    s.Top("ariF4");
    s.Close(1);
    s.Close(2);
    s.Wait(80);
    s.Remove(5);
    s.Remove(6);
    s.Close(1);
    s.Close(2);
    s.Wait(60);
    s.FadeOut();
    s.Wait(30);
    s.Place(1, 220, 290);
    s.Place(4, 210, 290);
    s.FadeIn();
    LeaderLines(s, false);
    s.End();
    SetFlag(kFlagQuest, 1);
    SetFlag(kFlagQuestBegun, 1);
}

void WaterShrineSceneQuestRefused() {
    ShrineLines s("water.refuse.");
    LeaderLines(s, true);
    s.Line(shrinecmd::kCloseWindow2, 1, "", 1000, 0);
    s.Wait(30);
    s.End();
}

void WaterShrineSceneBossIntro() {
    ShrineLines s("water.boss.");
    s.Place(1, 280, 270);
    s.Place(4, 300, 280);
    s.Place(5, 600, 270);
    // These fields change at once, while the calls on s add lines to the scene, so facing and
    // height are already set when its first line plays.
    Actors[5].facing = 1;
    ActorZ[5] = 0;
    Actors[1].facing = 1;
    Actors[4].facing = 0;
    s.Line(shrinecmd::kPlayMusic, 0, "gear", 0, 0);
    s.Technique(0, Actors[1].code + "comB1");
    s.Close(1);
    s.Close(2);
    s.Wait(40);
    s.Say(2, "damF1", 50, 210, 2);
    s.Line(shrinecmd::kBossBanner, 0, "", 0, 0);
    s.Line(shrinecmd::kCompanionTechnique, 0, "comB1", 0, 0);
    s.End();
}

void WaterShrineEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "WaterShrineEventCheck " + std::to_string(trigger));
    int fired = 0;
    if (OnScreen(2, 10) && ShrineEntranceScene(kFlagQuest, WaterShrineSceneQuestRefused, WaterShrineSceneQuestStart)) fired = 1;
    if (OnScreen(8, 7)) {
        if (trigger == 5) {
            DigCrystalScene();
            fired = 1;
        }
        if (trigger == 6) {
            DiggerTalkScene();
            fired = 1;
        }
    }
    if (OnScreen(15, 1) && trigger == 8 && Flag(kFlagKeyTaken) == 0) {
        SetFlag(kFlagKeyTaken, 1);
        GiveKeyItem(kWaterKey);
        // The pickup leaves fired at 0, so this call still ends with EventNotFired at -1; flag 30,
        // set above, is what stops a second key.
        fired = 0;
    }
    // The scene moves the quest flag to 4, outside the range 1 to 3, so entering the room again
    // does not replay it.
    if (OnScreen(15, 1) && trigger == 0 && Flag(kFlagQuest) >= 1 && Flag(kFlagQuest) <= 3) {
        ElementalShrineQuestScene();
        SetFlag(kFlagQuest, 4);
        fired = 1;
    }
    // No trigger is tested here, so whichever check comes first on this screen plays the
    // introduction while flag 36 is still 0.
    if (OnScreen(14, 1) && Flag(kFlagBossIntro) == 0) {
        WaterShrineSceneBossIntro();
        SetFlag(kFlagBossIntro, 1);
        fired = 1;
    }
    if (fired == 0) EventNotFired = -1;
}

void WaterShrineSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("WaterShrineSpawnActors"));
    if (OnScreen(8, 7)) SpawnDigSite();
    if (OnScreen(15, 1)) {
        SetupScriptedActor(8, 28);
        ActorX[8] = 512;
        ActorY[8] = 270;
        ActorZ[8] = 0;
    }
}

}  // namespace game
