// areas/sea_cave_events.cpp: the sea cave's event rules, its on-entry actors and its two scenes.
#include <string>

#include "areas/area_calls.h"
#include "areas/camp_lines.h"
#include "areas/dungeons.h"
#include "areas/notice_scene.h"
#include "areas/sea_cave.h"
#include "base/bounded_log.h"
#include "base/scene_text.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "field/shrine_checks.h"
#include "menus/cast.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/party_records.h"
#include "script/event_script.h"
#include "story/scene_rows.h"

namespace game {

namespace {

constexpr int kFlagEntranceSeen = 15;
constexpr int kFlagCrystalNoticePassed = 26;
constexpr int kCastSiren = 37;
constexpr int kSirenKind = 14;
constexpr int kSirenSlot = 5;
constexpr int kSirenStanding = 5;   // the state the siren waits in
constexpr int kShellCategory = 14, kShellEntry = 13;   // the item in cell B that calls her
constexpr int kRosterFromSiren = 8;                    // the roster's cursor starts at entry 36

// Compares the screen the party stands on, not the BuildScreenX and BuildScreenY that the floor
// builders use.
bool On(const char* area, int x, int y) { return AreaName == area && CurrentScreenX == x && CurrentScreenY == y; }

// The entrance room of floor 3: the pair talk, アルフ stamps, and both leave.
constexpr SceneTables kEntrance{
    "cave.entrance",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 250 | 0 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 220 | 280 | | 26 | 0 | |
| 6 | 280 | 300 | | 27 | 0 | |
)",
    R"(
1. アルフ calls, turns to アリーチェ: 1 M2 alfF5 · 2 SetFacing 6 1 · 3 M1 ariF1 · 4 M1 ariF1 · 5 M2 alfF2 · 6 M1 ariF2 · 7 M1 ariF3
2. A pause: 8 Close1 · 9 Close2 · 10 Wait 60
3. アルフ turns away and stamps, アリーチェ answers: 11 M2 alfF2 · 12 M2 alfF6 · 13 SetFacing 6 0 · 14 ActorTechnique 6 zalfido1 · 15 M1 ariF4 · 16 ActorTechnique 5 zarbido1
4. Last words: 17 Close1 · 18 Close2 · 19 Wait 60 · 20 M2 alfF5 · 21 M1 ariF5 · 22 M2 alfF5 · 23 Close1 · 24 Close2
5. They leave in the dark, the party steps in: 25 Wait 20 · 26 FadeOut · 27 Wait 60 · 28 RemoveActor 5 · 29 RemoveActor 6 · 30 PlaceActor 1 (220, 290) · 31 PlaceActor 4 (210, 290) · 32 FadeIn
)",
};

bool LeaderWearsTheShell() {
    // Rejects a number outside 1..8 before it becomes an index into Characters.
    if (CurrentCharacter < 1 || CurrentCharacter > 8) return false;
    const CharacterRecord& leader = Characters[static_cast<size_t>(CurrentCharacter)];
    return leader.equipBCategory == kShellCategory && leader.equipBEntry == kShellEntry;
}

}  // namespace

const SceneTables& CaveEntranceTables() { return kEntrance; }

void CaveSceneEntrance() {
    WriteScene(kEntrance);
    // Flag 15 makes the next CaveEventCheck on this screen report no event, so the scene is
    // written once.
    StoryFlags[kFlagEntranceSeen] = 1;
}

void CaveSceneSirenJoins() {
    CampLines s("");
    s.Close(1);
    s.Wait(60);
    s.FadeOut();
    s.Wait(60);
    s.Roster(kRosterFromSiren);
    // The actor leaves between FadeOut and FadeIn, so she vanishes while the screen is dark.
    s.Remove(kSirenSlot);
    s.FadeIn();
    s.End();
    // The status is set here directly and not by a line of the scene. From then on CaveSpawnActors
    // no longer finds her unavailable and does not place her again.
    Cast[kCastSiren].status = kCastForHire;
}

// Tries one screen after another and runs at most one rule. Where no scene is started,
// EventNotFired becomes -1. The two rules of 洞窟3 ignore the trigger, while the siren's rule needs
// it to equal her actor slot, 5.
void CaveEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "CaveEventCheck " + std::to_string(trigger));
    if (On("洞窟3", 1, 7)) {
        // Both conditions must hold: a shrine quest under way holds the scene back without setting
        // flag 15, so it can still play later.
        if (IsNoShrineQuestActive() && StoryFlags[kFlagEntranceSeen] == 0) {
            CaveSceneEntrance();
        } else {
            EventNotFired = -1;
        }
    } else if (On("洞窟3", 6, 4)) {
        // Arriving by the crystal's warp shows no notice; walking in shows it every time.
        if (SkipEntryObject == 1) {
            EventNotFired = -1;
        } else {
            ShowNoticeScene(std::string(base::SceneText<"cave.crystal_notice">()));
        }
        // Set on both paths, so the flag records that the screen was entered, even when the notice
        // was skipped.
        StoryFlags[kFlagCrystalNoticePassed] = 1;
    } else if (On("洞窟1", 3, 1) && trigger == kSirenSlot) {
        CaveSceneSirenJoins();
    } else {
        EventNotFired = -1;
    }
}

// Puts the siren at (400, 280) in slot 5 when three things hold: the screen is 洞窟1 (3,1), the
// leader wears the item (14, 13) and she is still unavailable. The same slot number is what
// CaveEventCheck expects as its trigger.
void CaveSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("CaveSpawnActors"));
    if (!On("洞窟1", 3, 1) || !LeaderWearsTheShell() || Cast[kCastSiren].status != kCastUnavailable) return;
    ActorX[kSirenSlot] = 400.0f;
    ActorY[kSirenSlot] = 280.0f;
    SetupScriptedActor(kSirenSlot, kSirenKind);
    Actors[kSirenSlot].facing = 0;
    Actors[kSirenSlot].state = kSirenStanding;
}

}  // namespace game
