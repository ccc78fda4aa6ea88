// areas/wind_fort_events.cpp: the fort's event rules, its on-entry actors and its approach scene.
#include <string>

#include "areas/area_calls.h"
#include "areas/dungeons.h"
#include "areas/miti_encounter.h"
#include "areas/notice_scene.h"
#include "areas/wind_fort.h"
#include "base/bounded_log.h"
#include "base/scene_text.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "field/shrine_checks.h"
#include "items/excavation.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "script/event_script.h"

namespace game {

namespace {

constexpr int kFlagApproachSeen = 19;
constexpr int kFlagMitiMetHere = kFlagMitiMetFort;
constexpr int kCrystalSlot = 5;
constexpr int kDiggerSlot = 6;

bool On(int x, int y) { return CurrentScreenX == x && CurrentScreenY == y; }

// (19,7), the fort's gate to the south-west forest: アリーチェ and アルフ on their way to the
// wind shrine; they leave while the screen is dark and the party stands where they stood.
constexpr SceneTables kApproach{
    "fort.approach",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 750 | 0 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 850 | 280 | | 26 | 1 | |
| 6 | 780 | 300 | | 27 | 1 | |
)",
    R"(
1. アリーチェ speaks, アルフ turns to her and answers: 1 M1 ariF1 · 2 SetFacing 6 0 · 3 M2 alfF1
2. She speaks again, he turns back: 4 M1 ariF1 · 5 SetFacing 6 1 · 6 M2 alfF1
3. Both set off: 7 ActorTechnique 6 zalfido1 · 8 ActorTechnique 5 zarbido1 · 9 Close1 · 10 Close2 · 11 Wait 60
4. They are gone in the dark, the party steps up: 12 FadeOut · 13 Wait 60 · 14 RemoveActor 5 · 15 RemoveActor 6 · 16 PlaceActor 1 (820, 290) · 17 PlaceActor 4 (810, 280) · 18 FadeIn
)",
};

// The wandering character of (13,10) in slot 5.
void PlaceMiti() {
    ActorX[kMitiSlot] = 500.0f;
    ActorY[kMitiSlot] = 290.0f;
    SetupScriptedActor(kMitiSlot, kMitiKind);
    Actors[kMitiSlot].facing = 0;
    ActorZ[kMitiSlot] = 0.0f;
}

}  // namespace

const SceneTables& FortApproachTables() { return kApproach; }

void FortSceneApproach() {
    WriteScene(kApproach);
    StoryFlags[kFlagApproachSeen] = 1;
}

void FortEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "FortEventCheck " + std::to_string(trigger));
    bool fired = false;
    if (On(19, 7)) {
        if (IsNoShrineQuestActive() && StoryFlags[kFlagApproachSeen] == 0) {
            FortSceneApproach();
            fired = true;
        }
    } else if (On(12, 9)) {
        if (trigger == kCrystalSlot) {
            DigCrystalScene();
            fired = true;
        } else if (trigger == kDiggerSlot) {
            DiggerTalkScene();
            fired = true;
        }
    } else if (On(13, 10)) {
        if (StoryFlags[kFlagMitiMetHere] == 0) {
            MitiEncounterScene();
            StoryFlags[kFlagMitiMetHere] = 1;
            fired = true;
        }
    } else if (On(3, 4)) {
        // Arriving by the crystal's warp shows no notice; walking in shows it every time.
        if (SkipEntryObject != 1) {
            ShowNoticeScene(std::string(base::SceneText<"fort.notice">()));
            fired = true;
        }
    }
    if (!fired) EventNotFired = -1;
}

void FortSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("FortSpawnActors"));
    if (On(12, 9)) SpawnDigSite();
    if (On(13, 10) && StoryFlags[kFlagMitiMetHere] == 0) PlaceMiti();
}

}  // namespace game
