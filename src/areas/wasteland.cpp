// areas/wasteland.cpp: the wasteland's event rules, on-entry actors and monster kinds.
#include "areas/wasteland.h"

#include <string>

#include "areas/area_calls.h"
#include "areas/miti_encounter.h"
#include "areas/outdoor_people.h"
#include "base/bounded_log.h"
#include "field/monster_kinds.h"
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

// A kobold and its drops 2..5 (item category, item index, chance); the family's entry 1 stays.
struct Kobold {
    int kind;
    const char* sprite;
    const char* weapon;
    int variant, hp;
    int drops[4][3];
};

inline constexpr Kobold kKobolds[] = {
    // kind sprite  weapon  var  hp    entry 2      entry 3      entry 4      entry 5
    {10, "zkoc", "WR01", 1, 270, {{4, 1, 40}, {4, 2, 25}, {4, 17, 10}, {13, 10, 20}}},
    {11, "zkob", "WA01", 2, 270, {{3, 1, 40}, {3, 2, 25}, {3, 17, 10}, {13, 10, 20}}},
    {12, "zkoc", "WR02", 1, 300, {{4, 2, 25}, {4, 17, 13}, {4, 9, 12}, {13, 10, 20}}},
    {13, "zkob", "WA02", 2, 300, {{3, 2, 25}, {3, 17, 13}, {3, 9, 12}, {13, 10, 20}}},
};

}  // namespace

void WastelandEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "WastelandEventCheck " + std::to_string(trigger));
    bool fired = false;
    if (OnScreen(9, 11) && trigger == 5) {
        DigCrystalScene();
        fired = true;
    }
    if (OnScreen(9, 11) && trigger == 6) {
        DiggerTalkScene();
        fired = true;
    }
    // The screen has no entry event and no enemies: in play only a touch of ミティ gets here.
    if (OnScreen(7, 7) && StoryFlags[kFlagMitiMetWasteland] == 0) {
        MitiEncounterScene();
        StoryFlags[kFlagMitiMetWasteland] = 1;
        fired = true;
    }
    if (!fired) EventNotFired = -1;
}

void WastelandSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("WastelandSpawnActors"));
    if (OnScreen(9, 11)) SpawnDigSite();
    if (OnScreen(7, 7) && StoryFlags[kFlagMitiMetWasteland] == 0) {
        ActorX[kMitiSlot] = 500.0f;
        ActorY[kMitiSlot] = 290.0f;
        SetupScriptedActor(kMitiSlot, kMitiKind);
        Actors[kMitiSlot].facing = 0;
        ActorZ[kMitiSlot] = 0.0f;
    }
}

void WastelandMonsterKinds() {
    for (int k = 1; k <= 20; ++k) MonsterKindSetDrop(k, 1, 0, 0, 0);

    DefineKindJelly(1, 4, -3, 80);                 // アイスジェリー
    DefineKindJelly(2, 5, -3, 80);                 // アイアンジェリー
    DefineKindLeechSlime(3, 0, 1.0f, 4, 150);
    DefineKindLeechSlime(4, 1, 1.0f, 1, 200);
    DefineKindJaguar(5, 3, 1, 0);                  // ブラックジャガー
    DefineKindAnt(6, 3, 3, 150);
    DefineKindScorpion(7, 1, 200);                 // スコーピオン
    DefineKindScorpion(8, 2, 250);                 // スコーピオンタンク
    DefineKindMyrmecoleo(9, 1, 1, 250);
    for (const Kobold& k : kKobolds) {
        DefineKindKobold(k.kind, k.sprite, k.weapon, 1, k.variant, k.hp);
        for (int e = 0; e < 4; ++e) MonsterKindSetDrop(k.kind, e + 2, k.drops[e][0], k.drops[e][1], k.drops[e][2]);
    }
    DefineKindBat(14, 1, 0, 150);

    WriteOutdoorPeopleKinds();
    ScaleKindsByDifficulty(30);
}

}  // namespace game
