// story/camp_story_scenes.cpp: the opening fight at the camp and the founding of the party, and
// the camp's opening scene 26. A new game's leader meets the jaguar on camp screen (2, 3); losing
// that fight plays the defeat scene, which hands over to scene 1 on (1, 3), where パミーナ takes
// the leader in, MORI and the dog join, and MORI leads from then on. Each scene is its set-up
// table and its script table (notation in story/scene_rows.h); what a scene changes beyond its
// lines (flags, party, items, money) is written in its procedure. The message texts are
// content/texts/story_camp.tsv.
#include "story/camp_story_scenes.h"

#include <cstdint>

#include "base/numbers.h"
#include "base/random.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "menus/cast.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "persist/game_state_file.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "story/hall_report_scenes.h"
#include "story/scene_rows.h"
#include "story/story_scenes.h"

namespace game {

namespace {

constexpr int kFlagOpening = 2;       // 0 the fight ahead, 1 between the defeat and scene 1, 2 done
constexpr int kOpeningDone = 2;
constexpr int kFightScreenX = 2;
constexpr int kFightScreenY = 3;
constexpr int kFoundingBonus = 1000;  // money the party starts with
constexpr int kMoriCast = 2;          // roster entry of character 2
constexpr int kDogCompanion = 1;      // companion kind 1, "zinu"
constexpr int kLastCharacter = 8;
constexpr int kLastFirstWeapon = 1;   // the weapon entry character 8 holds after the founding
constexpr int kMaxInteger = 32767;    // a saved Integer

// The leader meets the jaguar; from line 11 the screen is a boss fight and the script hands over
// to ordinary combat.
constexpr SceneTables kFirstFight{
    "fight.camp",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 20 | 280 | | | 1 | |
| 5 | 560 | 280 | | | 1 | |
)",
    R"(
1. The leader steps up to the jaguar: 1 ActorTechnique 1 lasido2 · 2 Wait 40 · 3 ActorTechnique 1 laskam1 · 4 Wait 40 · 5 M1 lasF1 at (70, 320) · 6 ActorTechnique 5 zjabcomB1 · 7 M1 lasF4 at (70, 320) · 8 PlayMusic fight · 9 M1 lasF4 at (70, 320) · 10 ActorTechnique 5 zjabcom1 · 11 BossBanner
2. Narration, both take their stance: 12 M1 damF1 side 2 at (70, 320) · 13 M1 damF1 side 2 at (70, 320) · 14 ActorTechnique 5 zjabcomB1 · 15 ActorTechnique 1 lascomB1 · 16 Close1
)",
};

// Beaten by the jaguar: in the dark, then パミーナ's talk over the picture "eppam"; then camp
// screen (1, 3) and scene 1. The leader and the jaguar are parked at the right edge.
constexpr SceneTables kFirstDefeat{
    "fight.defeat",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 1000 | 20 | | | 1 | |
| 5 | 1000 | 20 | | | | |
)",
    R"(
1. To black, the leader's last words: 1 FadeOut · 2 Close2 · 3 Wait 60 · 4 M2 lasF5 · 5 M2 lasF5 · 6 Close2 · 7 SetLightMode 3 · 8 Wait 120 · 9 PlayMusic se-non
2. A voice in the dark, then the picture: 10 M2 damF1 · 11 Close2 · 12 M2 lasF4 side 1 · 13 Close2 · 14 ShowPicture eppam · 15 FadeIn · 16 Wait 80 · 17 PlayMusic lastes
3. パミーナ and the leader: 18 M2 pamF1 · 19 M2 pamF1 · 20 Close2 · 21 M2 lasF4 side 1 · 22 M2 lasF4 side 1 · 23 Close2 · 24 M2 pamF1 · 25 M2 pamF1 · 26 M2 pamF5 · 27 Close2 · 28 M2 lasF4 side 1 · 29 M2 lasF4 side 1 · 30 Close2 · 31 M2 pamF1 · 32 M2 pamF1 · 33 Close2 · 34 M2 lasF1 side 1
4. On to camp screen (1, 3) and scene 1: 35 Close2 · 36 SetStoryFlag 2 1 · 37 EndPicture · 38 Warp (1, 3) 1 · 39 StoryScene 1
)",
};

// Scene 1 on camp screen (1, 3): パミーナ, the scripted las and the dog; MORI comes in at line
// 44 and becomes the leader at line 100; the party ends on camp screen (0, 3).
constexpr SceneTables kScene01{
    "fight.s01",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 750 | 20 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 0 | 20 | | 29 | 0 | |
| 6 | 0 | 20 | | 28 | 1 | |
| 7 | 0 | 20 | | 21 | 0 | |
| 8 | 0 | 20 | | 35 | 1 | |
)",
    R"(
1. In the dark the three take their places: 1 PlaceActor 5 (750, 270) · 2 PlaceActor 6 (610, 300) · 3 PlaceActor 8 (700, 240) · 4 FadeIn
2. パミーナ and the leader (the leader in the upper window): 5 M2 pamF1 · 6 M2 pamF1 · 7 M2 pamF1 · 8 M2 pamF1 · 9 M1 lasF4 · 10 M1 lasF4 · 11 M2 pamF1 · 12 M1 lasF4 · 13 M1 lasF4 · 14 M2 pamF1 · 15 M2 pamF1 · 16 M1 lasF1 · 17 M2 pamF1 · 18 M2 pamF1 · 19 M2 pamF1 · 20 M1 lasF1 · 21 M2 pamF1 · 22 M2 pamF1 · 23 M1 lasF1 · 24 M1 lasF1 · 25 M2 pamF1 · 26 M1 lasF1 · 27 M1 lasF1 · 28 M1 lasF1 · 29 M2 pamF1 · 30 M1 lasF1 · 31 M2 pamF1
3. A start, the dog barks: 32 ShakeScreen 10 · 33 M2 pamF5 · 34 M1 lasF1 · 35 M2 pamF1 · 36 SetFacing 5 1 · 37 SetFacing 8 0 · 38 ActorTechnique 8 zinucomB1 · 39 M2 pamF1
4. In the dark MORI comes in: 40 FadeOut · 41 Close1 · 42 Close2 · 43 Wait 60 · 44 PlaceActor 7 (770, 320) · 45 SetFacing 5 0 · 46 SetFacing 8 1 · 47 FadeIn
5. MORI speaks up: 48 M2 morF2 · 49 M1 lasF1 · 50 M1 lasF1 · 51 ShakeScreen 10 · 52 M2 morF4 · 53 Close2 · 54 ShakeScreen 10
6. パミーナ answers (face on the left from here): 55 M2 pamF5 side 1 · 56 M2 pamF5 side 1 · 57 Close2 · 58 M2 morF1 · 59 M1 lasF4 · 60 Close2 · 61 M2 pamF1 side 1 · 62 M1 lasF4 · 63 Close1 · 64 Close2
7. A fade cut: 65 FadeOut · 66 Wait 60 · 67 FadeIn · 68 Wait 60
8. The party is founded: 69 M2 pamF1 side 1 · 70 M2 pamF1 side 1 · 71 M2 pamF1 side 1 · 72 M1 lasF4 · 73 M1 lasF5 · 74 Close2 · 75 PlayMusic field
9. MORI and パミーナ: 76 M2 morF2 · 77 M1 lasF5 · 78 M2 morF2 · 79 Close2 · 80 M2 pamF1 side 1 · 81 M2 pamF1 side 1 · 82 M1 lasF5 · 83 M2 pamF1 side 1 · 84 Close2 · 85 M2 morF2 · 86 M1 lasF1 · 87 Close2 · 88 M2 pamF1 side 1 · 89 M2 pamF1 side 1
10. The dog: 90 SetFacing 8 0 · 91 ActorTechnique 8 zinucomB1 · 92 Close2 · 93 M2 morF2 · 94 Close1 · 95 Close2 · 96 Wait 60
11. In the dark MORI takes the lead, to camp screen (0, 3): 97 FadeOut · 98 Wait 60 · 99 RemoveActor 8 · 100 ChangeLeader 2 · 101 RemoveActor 7 · 102 PlaceActor 1 (750, 320) · 103 Warp (0, 3) 1 · 104 FadeIn
12. Narration: 105 M2 damF1 · 106 M2 damF1 · 107 Close1 · 108 Close2
)",
};

// Scene 26, the camp opened: パミーナ, the scripted las, MORI and LIVE; then MORI and the dog.
constexpr SceneTables kScene26{
    "campopen.s26",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 500 | 20 | | | 1 | |
| 4 (companion) | 10 | 0 | -100 | | | |
| 5 | 450 | 300 | 0 | 29 | 1 | |
| 6 | 680 | 250 | 0 | 28 | 1 | |
| 7 | 550 | 300 | | 21 | 1 | |
| 8 | 650 | 350 | | 23 | 0 | |
)",
    R"(
1. las speaks: 1 SetFacing 6 0 · 2 PlayMusic lastes · 3 M2 lasF1 · 4 M2 lasF1
2. パミーナ and MORI above: 5 SetFacing 7 0 · 6 M1 pamF1 · 7 Close1 · 8 M1 morF2 side 2 · 9 Close1 · 10 M1 pamF1 · 11 Close1 · 12 Close2 · 13 Wait 50
3. LIVE and MORI quarrel: 14 SetFacing 7 1 · 15 M2 livF1 · 16 M1 morF1 · 17 ShakeScreen 10 · 18 M2 livF3 · 19 M1 morF1 · 20 ShakeScreen 10 · 21 M2 livF3 · 22 M2 livF1 · 23 M1 morF2 · 24 Close1 · 25 Close2 · 26 Wait 50
4. In the dark MORI and the dog come forward: 27 FadeOut · 28 Wait 60 · 29 RemoveActor 7 · 30 RemoveActor 8 · 31 PlaceActor 1 (550, 300) · 32 PlaceActor 4 (580, 330) · 33 FadeIn · 34 ActorTechnique 4 zinukam1 · 35 Wait 50
5. パミーナ sends them off: 36 M1 pamF1 · 37 SetFacing 1 0 · 38 M2 morF2 · 39 M1 pamF1 · 40 M1 pamF1 · 41 M1 pamF1 · 42 PlayMusic field · 43 M2 morF2 · 44 SetFacing 1 1 · 45 ActorTechnique 1 morsta1 · 46 ActorTechnique 4 zinusta1 · 47 Close1 · 48 Close2 · 49 Wait 60
)",
};

struct ItemCount {
    int category, entry, owned;
};

// The consumables the founding of the party leaves, set rather than added.
constexpr ItemCount kFoundingStock[] = {
    {15, 1, 5}, {15, 2, 1}, {15, 4, 2}, {15, 5, 2}, {15, 8, 2}, {15, 9, 2}, {15, 30, 1},
};
// The consumables scene 26 leaves.
constexpr ItemCount kCampOpenStock[] = {
    {15, 1, 5}, {15, 2, 1}, {15, 4, 2}, {15, 5, 2}, {15, 30, 1},
};

template <size_t N>
void SetStock(const ItemCount (&stock)[N]) {
    for (const ItemCount& i : stock) Items[static_cast<size_t>(i.category)][static_cast<size_t>(i.entry)].owned = i.owned;
}

}  // namespace

void CampSceneFirstFight() {
    TraceCall("CampSceneFirstFight");
    WriteScene(kFirstFight);
}

void CampSceneFirstDefeat() {
    TraceCall("CampSceneFirstDefeat");
    // The leader gets up again: the state of the fall is cleared and the hit points are full.
    PlayerState.clear();
    ClearLeaderFall();
    Actors[1].hp = Actors[1].maxHp;
    // An edited save cannot end the game here: the count stops at the largest saved value.
    RevivesLeft = RevivesLeft >= kMaxInteger ? kMaxInteger : RevivesLeft + 1;
    ScreenAt(kFightScreenX, kFightScreenY).bossFight = 0;
    WriteScene(kFirstDefeat);
}

void StoryScene01FirstFight() {
    TraceCall("StoryScene01FirstFight");
    // The camp's screens play the open-country music from now on; the full entry of line 100
    // starts it.
    for (int y = 1; y <= 5; ++y) {
        for (int x = 0; x <= 5; ++x) Screens[static_cast<size_t>(x)][static_cast<size_t>(y)].music = "field";
    }
    ScreenRecord& fight = ScreenAt(kFightScreenX, kFightScreenY);
    fight.initialMonsters = 0;
    fight.bossKind = 0;
    fight.maxMonsters = 0;
    fight.bossFight = 0;
    Cast[kMoriCast].status = kCastJoined;
    CompanionKind = kDogCompanion;
    WriteScene(kScene01);

    StoryFlags[kFlagOpening] = kOpeningDone;
    SetupCompanion();
    LoadCompanionPictures();
    LoadCompanionWeaponSprite();
    // Still character 8's weapon: the change of leader loads MORI's when line 100 plays.
    LoadLeaderWeaponSprite();
    SetStock(kFoundingStock);
    Money = base::Clamp32(int64_t{Money} + kFoundingBonus);
    Characters[kLastCharacter].weaponEntry = kLastFirstWeapon;
}

void StoryScene26CampOpen() {
    TraceCall("StoryScene26CampOpen");
    StoryFlags[61] = 2 + base::RandomDraw(4);
    StoryFlags[62] = 0;
    StoryFlags[63] = 0;
    StoryFlags[kFlagOpening] = kOpeningDone;
    StoryFlags[59] = 1;
    WriteScene(kScene26);
    SetStock(kCampOpenStock);
}

std::vector<const SceneTables*> CampStorySceneTables() {
    std::vector<const SceneTables*> tables = {&kFirstFight, &kFirstDefeat, &kScene01, &kScene26};
    for (const SceneTables* t : HallReportSceneTables()) tables.push_back(t);
    return tables;
}

}  // namespace game
