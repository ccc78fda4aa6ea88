// areas/mine_tunnel_events.cpp: the mine tunnel's event rules, its on-entry actors and its
// entrance scene.
#include <string>

#include "areas/area_calls.h"
#include "areas/dungeons.h"
#include "areas/mine_tunnel.h"
#include "areas/miti_encounter.h"
#include "base/bounded_log.h"
#include "field/screens.h"
#include "field/shrine_checks.h"
#include "items/excavation.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "script/event_script.h"
#include "story/scene_rows.h"

namespace game {

namespace {

constexpr int kFlagEntranceSeen = 18;
// This is story flag 66, the mark for this area alone; MitiEncounterScene raises only the overall
// count in flag 65, so the mark has to be set by the caller.
constexpr int kFlagMitiMetHere = kFlagMitiMetMineTunnel;
// Slot 5 is shared: the entrance scene and PlaceMiti use it too, each on a different screen from
// the dig sites.
constexpr int kCrystalSlot = 5;
constexpr int kDiggerSlot = 6;

bool On(const char* area, int x, int y) { return AreaName == area && CurrentScreenX == x && CurrentScreenY == y; }

// The entrance room of floor 1: the pair talk, アルフ stamps (the screen shakes), and both leave.
constexpr SceneTables kEntrance{
    "tunnel.entrance",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 250 | 0 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 220 | 280 | | 26 | 0 | |
| 6 | 280 | 300 | | 27 | 0 | |
)",
    R"(
1. アリーチェ speaks first, アルフ turns to her: 1 M1 ariF1 · 2 SetFacing 6 1 · 3 M2 alfF2 · 4 M2 alfF2
2. The quarrel: 5 M1 ariF2 · 6 M1 ariF2 · 7 M1 ariF2 · 8 M2 alfF2 · 9 M2 alfF1
3. アルフ turns away and stamps: 10 SetFacing 6 0 · 11 ActorTechnique 6 zalfido1 · 12 ShakeScreen 10 · 13 M1 ariF4 · 14 ActorTechnique 5 zarbido1
4. They leave in the dark, the party steps in: 15 Close1 · 16 Close2 · 17 Wait 60 · 18 FadeOut · 19 Wait 60 · 20 RemoveActor 5 · 21 RemoveActor 6 · 22 PlaceActor 1 (220, 290) · 23 PlaceActor 4 (210, 290) · 24 FadeIn
)",
};

// The wandering character of "坑道" (14,1) in slot 5.
void PlaceMiti() {
    ActorX[kMitiSlot] = 500.0f;
    ActorY[kMitiSlot] = 290.0f;
    SetupScriptedActor(kMitiSlot, kMitiKind);
    Actors[kMitiSlot].facing = 0;
    ActorZ[kMitiSlot] = 0.0f;
}

// The dig site's two touches; another trigger fires nothing.
bool DigSiteRule(int trigger) {
    // The trigger is compared with actor slots: 5 plays the crystal's scene, 6 the digger's, and
    // 0, for example, returns false.
    if (trigger == kCrystalSlot) {
        DigCrystalScene();
        return true;
    }
    if (trigger == kDiggerSlot) {
        DiggerTalkScene();
        return true;
    }
    return false;
}

}  // namespace

const SceneTables& MineTunnelEntranceTables() { return kEntrance; }

void MineTunnelSceneEntrance() {
    WriteScene(kEntrance);
    // Set as soon as the lines are queued, so the next check on this screen does not write the
    // scene again.
    StoryFlags[kFlagEntranceSeen] = 1;
}

// Tests each screen's rule in turn; the screens differ, so one position matches at most one. Only
// the dig sites look at the trigger.
void MineTunnelEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "MineTunnelEventCheck " + std::to_string(trigger));
    bool fired = false;
    // While the shrine check is false the flag stays 0, so the scene can still come at a later
    // check.
    if (On("坑道", 1, 10) && IsNoShrineQuestActive() && StoryFlags[kFlagEntranceSeen] == 0) {
        MineTunnelSceneEntrance();
        fired = true;
    }
    // The screen test must stay on the left of &&, because DigSiteRule already starts a scene when
    // it is called.
    if (On("坑道", 3, 1) && DigSiteRule(trigger)) fired = true;
    if (On("坑道2", 1, 7) && DigSiteRule(trigger)) fired = true;
    if (On("坑道", 14, 1) && StoryFlags[kFlagMitiMetHere] == 0) {
        MitiEncounterScene();
        StoryFlags[kFlagMitiMetHere] = 1;
        fired = true;
    }
    // Written only when no rule fired; otherwise EventNotFired keeps its value.
    if (!fired) EventNotFired = -1;
}

void MineTunnelSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("MineTunnelSpawnActors"));
    if (On("坑道", 3, 1) || On("坑道2", 1, 7)) SpawnDigSite();
    // The same flag test as in the event check: once the meeting is marked, she is not placed on
    // later entries.
    if (On("坑道", 14, 1) && StoryFlags[kFlagMitiMetHere] == 0) PlaceMiti();
}

}  // namespace game
