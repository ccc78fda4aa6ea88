// areas/coast.cpp: the coast's event rules, on-entry actors and monster kinds.
#include "areas/coast.h"

#include <string>

#include "areas/area_calls.h"
#include "areas/miti_encounter.h"
#include "areas/notice_scene.h"
#include "areas/outdoor_people.h"
#include "base/bounded_log.h"
#include "base/scene_text.h"
#include "field/monster_kinds.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "script/event_script.h"

namespace game {

namespace {

bool OnScreen(int x, int y) { return CurrentScreenX == x && CurrentScreenY == y; }

}  // namespace

void CoastEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "CoastEventCheck " + std::to_string(trigger));
    bool fired = false;
    if (OnScreen(3, 8) && trigger == 5) {
        DigCrystalScene();
        fired = true;
    }
    if (OnScreen(3, 8) && trigger == 6) {
        DiggerTalkScene();
        fired = true;
    }
    // No trigger is tested: the screen has no entry event and no enemies, so only a touch of
    // ミティ (slot 5) raises an event there.
    if (OnScreen(6, 6) && StoryFlags[kFlagMitiMetCoast] == 0) {
        MitiEncounterScene();
        StoryFlags[kFlagMitiMetCoast] = 1;
        fired = true;
    }
    // The notice greets a walker; an arrival by warp shows nothing.
    if (OnScreen(18, 9)) {
        if (SkipEntryObject == 1) {
            fired = false;
        } else {
            ShowNoticeScene(std::string(base::SceneText<"coast.notice">()));
            fired = true;
        }
    }
    if (!fired) EventNotFired = -1;
}

void CoastSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("CoastSpawnActors"));
    if (OnScreen(3, 8)) SpawnDigSite();
    if (OnScreen(6, 6) && StoryFlags[kFlagMitiMetCoast] == 0) {
        ActorX[kMitiSlot] = 500.0f;
        ActorY[kMitiSlot] = 290.0f;
        SetupScriptedActor(kMitiSlot, kMitiKind);
        Actors[kMitiSlot].facing = 0;
        ActorZ[kMitiSlot] = 0.0f;
    }
}

void CoastMonsterKinds() {
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);

    DefineKindJelly(1, 3, -3, 80);          // ポイゾンジェリー
    DefineKindJelly(2, 4, -3, 80);          // アイスジェリー
    DefineKindJelly(3, 5, -3, 80);          // アイアンジェリー
    DefineKindHorse(4, 2, 1, 120);
    DefineKindBigJelly(5, 1, 300);
    DefineKindDogLike(7);
    DefineKindButterflyLike(8);
    DefineKindCatLike(9);
    DefineKindSheepLike(10);
    DefineKindPigLike(11);
    DefineKindLeechSlime(12, 1, 1.0f, 4, 200);
    DefineKindLeechSlime(13, 1, 1.0f, 5, 200);

    // The goblins, each followed by its drops (entry, item category, item index, chance).
    DefineKindGoblin(14, "zgob", "WH01", 0, 200);
    MonsterKindSetDrop(14, 1, 6, 1, 40);
    MonsterKindSetDrop(14, 2, 14, 2, 40);
    DefineKindGoblin(15, "zgob", "WH02", 0, 210);
    MonsterKindSetDrop(15, 1, 6, 4, 40);
    MonsterKindSetDrop(15, 2, 6, 10, 12);
    MonsterKindSetDrop(15, 3, 14, 2, 40);
    DefineKindGoblin(16, "zgoc", "WH10", 1, 280);
    MonsterKindSetDrop(16, 1, 6, 2, 30);
    MonsterKindSetDrop(16, 2, 6, 10, 15);
    MonsterKindSetDrop(16, 3, 9, 3, 15);
    DefineKindGoblin(17, "zgoc", "WH03", 2, 340);
    MonsterKindSetDrop(17, 1, 6, 7, 20);
    MonsterKindSetDrop(17, 2, 6, 10, 20);
    MonsterKindSetDrop(17, 3, 6, 12, 15);

    WriteOutdoorPeopleKinds();
    ScaleKindsByDifficulty(30);
}

}  // namespace game
