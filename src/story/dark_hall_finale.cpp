// story/dark_hall_finale.cpp: the last fight on dark-hall screen (13, 3) and the epilogue staged
// there. The final battle's script is its opening, the interlude when アリーチェ (companion kind 15)
// is in the party, the leader's own exchange with the boss and a common ending; the second phase
// and the epilogue are written the same way, on one line counter (story/ending_rows.h). The
// message texts are content/texts/ending.tsv.
#include "story/dark_hall_finale.h"

#include <array>

#include "base/numbers.h"
#include "base/random.h"
#include "field/screens.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "persist/map_state.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "story/ending_rows.h"
#include "story/ending_scenes.h"
#include "story/scene_rows.h"

namespace game {

namespace {

// Indices into Screens, x before y: the battle set-up writes its monster counts and boss marks
// straight into the record at [13][3].
constexpr int kBattleX = 13;
constexpr int kBattleY = 3;
// The script tables write this slot out as a plain 5 (SetFacing 5, ActorTechnique 5, SpawnMonster
// 5 21), so the constant cannot be changed without changing those rows too.
constexpr int kBossSlot = 5;
// The first form only. The second form, kind 21, enters the same slot through a SpawnMonster row
// of kPhase2Change and never passes through this constant.
constexpr int kBossKind = 20;
// BossPhase already gets this value when the first fight is staged; DarkHallSceneBossPhase2 does
// not assign it.
constexpr int kBossPhase = 2;

// ---- the final battle ----

// Opening and interlude; numbered as on leader 1's path with アリーチェ (line 6 is leader 1's).
constexpr SceneTables kBattleOpening{
    "ending.fb.open",
    "",
    R"(
1. The boss speaks first: 1 Wait 40 · 2 PlayMusic overture · 3 M2 valF1 · 4 M2 valF1 · 5 Close2 · [leader 1] 6 ActorTechnique 1 tiaTOKU1
2. The leader answers twice: [leader 1] 7 M2 tiaF1 side 1 text tia · [leader 2] 7 M2 morF1 side 1 text mor · [leader 3] 7 M2 croF1 side 1 text cro · [leader 4] 7 M2 livF2 side 1 text liv · [leader 5] 7 M2 rilF3 side 1 text ril · [leader 6] 7 M2 resF1 side 1 text res · [leader 7] 7 M2 oliF2 side 1 text oli · [leader 8] 7 M2 lasF4 side 1 text las · 8 Close2 · 9 M2 valF1 · 10 M2 valF1 · 11 Close2 · [leader 1] 12 M2 tiaF1 side 1 text tia · [leader 2] 12 M2 morF1 side 1 text mor · [leader 3] 12 M2 croF1 side 1 text cro · [leader 4] 12 M2 livF2 side 1 text liv · [leader 5] 12 M2 rilF4 side 1 text ril · [leader 6] 12 M2 resF1 side 1 text res · [leader 7] 12 M2 oliF2 side 1 text oli · [leader 8] 12 M2 lasF5 side 1 text las · 13 Close2 · 14 M2 valF1
3. The boss turns away and back: 15 SetFacing 5 0 · 16 M2 valF1 · 17 M2 valF1 · 18 Close2 · 19 SetFacing 5 1 · 20 M2 valF1 · 21 Close2 · 22 Wait 40
4. With アリーチェ in the party: [companion 15] 23 M2 arbF2 side 1 · [companion 15] 24 Close2 · [companion 15] 25 M2 valF4 · [companion 15] 26 M2 valF4 · [companion 15] 27 Close2 · [companion 15] 28 M2 arbF2 side 1 · [companion 15] 29 Close2 · [companion 15] 30 Wait 40
)",
};

// The leaders' exchanges, each moving the music to "lasbos" with the banner before the last words.
constexpr SceneTables kExchangeTial{
    "ending.fb.tia",
    "",
    R"(
1. TIAL: 1 M2 tiaF1 side 1 · 2 Close2 · 3 M2 valF1 · 4 Close2 · 5 M2 tiaF1 side 1 · 6 M2 tiaF1 side 1 · 7 Close2 · 8 M2 valF1 · 9 PlayMusic lasbos · 10 Close2 · 11 Wait 40 · 12 M2 tiaF1b side 1 · 13 Close2 · 14 M2 valF5 · 15 M2 valF5 · 16 Close2 · 17 BossBanner · 18 M2 tiaF1b side 1
)",
};
constexpr SceneTables kExchangeMori{
    "ending.fb.mor",
    "",
    R"(
1. MORI: 1 ShakeScreen 10 · 2 M2 morF3 side 1 · 3 M2 morF3 side 1 · 4 Close2 · 5 M2 valF1 · 6 M2 valF1 · 7 M2 valF1 · 8 Close2 · 9 ShakeScreen 10 · 10 M2 morF1 side 1 · 11 PlayMusic lasbos · 12 M2 morF3 side 1 · 13 Close2 · 14 M2 valF1 · 15 Close2 · 16 Close2 · 17 Wait 40 · 18 M2 morF3 side 1 · 19 Close2 · 20 M2 valF1 · 21 Close2 · 22 M2 morF1 side 1 · 23 Close2 · 24 M2 valF5 · 25 BossBanner · 26 Close2 · 27 M2 morF3 side 1
)",
};
constexpr SceneTables kExchangeCrow{
    "ending.fb.cro",
    "",
    R"(
1. CROW: 1 M2 croF1 side 1 · [companion 15] 2 M2 croF1 side 1 text ari · [else] 2 M2 croF1 side 1 · 3 Close2 · 4 Wait 40 · 5 M2 valF1 · 6 M2 valF1 · 7 Close2 · 8 Wait 40 · 9 M2 croF1 side 1 · 10 M2 croF1 side 1 · 11 PlayMusic lasbos · 12 Close2 · 13 Wait 40 · 14 M2 croF1 side 1 · 15 M2 croF1 side 1 · 16 Close2 · 17 M2 valF5 · 18 BossBanner · 19 Close2 · 20 M2 croF2 side 1
)",
};
constexpr SceneTables kExchangeLive{
    "ending.fb.liv",
    "",
    R"(
1. LIVE, the music falls silent: 1 M2 valF1 · 2 PlayMusic se-non · 3 Close2 · 4 Wait 40 · 5 M2 livF2 side 1 · 6 Close2 · 7 Wait 40 · 8 M2 livF1 side 1 · 9 Close2 · 10 Wait 40 · 11 ShakeScreen 10 · 12 M2 livF4 side 1 · 13 Close2 · 14 M2 valF4 · 15 Close2
2. Under "VECDE": 16 PlayMusic VECDE · 17 M2 livF1 side 1 · 18 M2 livF1 side 1 · 19 Close2 · 20 Wait 40 · 21 M2 livF1 side 1 · 22 M2 livF1 side 1 · 23 ShakeScreen 10 · 24 M2 livF4 side 1 · 25 Close2 · 26 Wait 40 · 27 M2 valF4 · 28 Close2 · 29 ShakeScreen 10 · 30 M2 livF4 side 1 · 31 ShakeScreen 10 · 32 M2 livF4 side 1 · 33 Close2 · 34 M2 valF4 · 35 Close2 · 36 Wait 60 · 37 ShakeScreen 10
3. The last words: 38 PlayMusic lasbos · 39 M2 livF2 side 1 · 40 Close2 · 41 M2 valF5 · 42 Close2 · 43 BossBanner · 44 ActorTechnique 1 livTOKU1 · 45 M2 livF1 side 1
)",
};
constexpr SceneTables kExchangeRill{
    "ending.fb.ril",
    "",
    R"(
1. RILL and the boss, the screen shaking: 1 Close2 · 2 M2 valF1 · 3 M2 valF1 · 4 Close2 · 5 ShakeScreen 10 · 6 M2 rilF4 side 1 · 7 PlayMusic VECDE · 8 ShakeScreen 10 · 9 M2 rilF1 side 1 · 10 Close2 · 11 M2 valF1 · 12 M2 valF1 · 13 ShakeScreen 10 · 14 Close2 · 15 M2 rilF4 side 1 · 16 ShakeScreen 10 · 17 M2 rilF5 side 1 · 18 Close2 · 19 M2 valF1 · 20 M2 valF5 · 21 ShakeScreen 10
2. RILL turns away and back: 22 Close2 · 23 M2 rilF1 side 1 · 24 M2 rilF1 side 1 · 25 M2 rilF2 side 1 · 26 Close2 · 27 M2 valF1 · 28 Close2 · 29 M2 rilF3 side 1 · 30 SetFacing 1 0 · 31 M2 rilF3 side 1 · 32 SetFacing 1 1 · 33 M2 rilF2 side 1 · 34 PlayMusic se-non · 35 Close2 · 36 M2 valF1 · 37 Close2 · 38 M2 rilF4 side 1 · 39 Close2 · 40 Wait 60
3. A memory behind the picture; the item is drawn when the scene is queued: 41 PlayMusic overture · 42 FadeOut · 43 Wait 70 · 44 ShowPicture epb1 · 45 ShowPictureBehind epb1 · 46 Wait 70 · 47 M2 rilF4 side 1 · 48 Close2 · 49 M2 valF1 · 50 Close2 · 51 M2 rilF4 side 1 · 52 M2 rilF4 side 1 · 53 M2 rilF4 side 1 · 54 Close2 · 55 M2 valF1 · 56 Close2 · 57 M2 rilF4 side 1 · 58 M2 rilF2 side 1 · 59 GiveItem (17, 21) 1 · 60 EndPicture · 61 FadeIn
4. Back in the hall: 62 PlayMusic VECDE · 63 M2 rilF2 side 1 · 64 Close2 · 65 M2 valF4 · 66 M2 valF4 · 67 M2 valF4 · 68 Close2 · 69 M2 rilF2 side 1 · 70 PlayMusic lasbos · 71 Close2 · 72 Wait 40 · 73 M2 rilF2 side 1 · 74 Close2 · 75 M2 valF5 · 76 BossBanner · 77 Close2 · 78 M2 rilF1 side 1 · 79 M2 rilF1 side 1
)",
};
constexpr SceneTables kExchangeRest{
    "ending.fb.res",
    "",
    R"(
1. REST: 1 M2 valF1 · 2 M2 valF1 · 3 Close2 · 4 Wait 40 · 5 M2 resF2 side 1 · 6 M2 resF2 side 1 · 7 ShakeScreen 10 · 8 SetFacing 1 0 · 9 M2 resF1 side 1 · 10 SetFacing 1 1 · 11 Close2 · 12 M2 valF1 · 13 Close2 · 14 M2 resF2 side 1 · 15 PlayMusic lasbos · 16 Close2 · 17 Wait 40 · 18 M2 resF2 side 1 · 19 M2 resF2 side 1 · 20 Close2 · 21 M2 valF5 · 22 M2 valF5 · 23 BossBanner · 24 Close2 · 25 M2 resF2 side 1
)",
};
constexpr SceneTables kExchangeOliv{
    "ending.fb.oli",
    "",
    R"(
1. OLIV: 1 Close2 · 2 M2 valF1 · 3 Close2 · 4 M2 oliF2 side 1 · 5 Close2 · 6 Wait 40 · 7 M2 oliF1 side 1 · 8 M2 oliF1 side 1 · 9 M2 oliF1 side 1 · 10 M2 oliF1 side 1 · 11 Close2 · 12 Wait 40 · 13 SetFacing 1 1 · 14 M2 oliF1 side 1 · 15 Close2 · 16 M2 valF1 · 17 Close2 · 18 M2 oliF1 side 1 · 19 Close2 · 20 M2 valF4 · 21 PlayMusic lasbos · 22 Close2 · [companion 15] 23 M2 oliF2 side 1 text ari · [else] 23 M2 oliF2 side 1 · 24 M2 oliF2 side 1 · 25 Close2 · 26 M2 valF5 · 27 BossBanner · 28 Close2 · 29 M2 oliF1 side 1
)",
};
constexpr SceneTables kExchangeLast{
    "ending.fb.las",
    "",
    R"(
1. LAST: 1 M2 lasF4 side 1 · 2 M2 lasF4 side 1 · 3 Close2 · 4 M2 valF1 · 5 Close2 · 6 Wait 40 · 7 M2 lasF4 side 1 · 8 M2 lasF4 side 1 · 9 M2 lasF4 side 1 · 10 Close2 · 11 M2 valF5 · 12 Close2 · 13 M2 lasF4 side 1 · 14 Close2 · 15 M2 valF1 · 16 M2 valF1 · 17 M2 valF1 · 18 M2 valF1 · 19 Close2 · 20 Wait 40 · 21 M2 valF4 · 22 M2 valF4 · 23 M2 valF4 · 24 M2 valF4 · 25 Close2 · 26 Wait 40
2. With アリーチェ in the party the boss speaks to her: [companion 15] 27 M2 valF6 · [companion 15] 28 Close2 · [companion 15] 29 M2 arbF2 side 1 · [companion 15] 30 Close2 · [companion 15] 31 M2 valF6 · [companion 15] 32 M2 valF6 · [companion 15] 33 M2 valF6 · [companion 15] 34 Close2 · [companion 15] 35 Wait 40 · [companion 15] 36 M2 valF6 · [companion 15] 37 M2 valF4 · [companion 15] 38 Close2 · [companion 15] 39 M2 arbF2 side 1 · [companion 15] 40 M2 arbF2 side 1 · [companion 15] 41 Close2 · [companion 15] 42 PlayMusic se-non · [companion 15] 43 Wait 40 · [companion 15] 44 M2 valF1 · [companion 15] 45 Close2 · [companion 15] 46 M2 arbF2 side 1 · [companion 15] 47 Close2 · [companion 15] 48 Wait 40
3. The last words: 49 PlayMusic lasbos · 50 M2 valF1 · 51 Close2 · 52 M2 lasF4 side 1 · 53 BossBanner · 54 M2 lasF4 side 1
)",
};

// Ordered by leader number, since the battle scene picks the entry at SceneLeader() - 1: leader 4
// gives index 3, LIVE's exchange. The leader must therefore be 1 to 8, and an entry moved here
// would give a leader someone else's words.
const SceneTables* const kExchanges[] = {&kExchangeTial, &kExchangeMori, &kExchangeCrow, &kExchangeLive,
                                         &kExchangeRill, &kExchangeRest, &kExchangeOliv, &kExchangeLast};

// Common ending: the banner once more, both fighters in their stances.
constexpr SceneTables kBattleEnding{
    "ending.fb.end",
    "",
    R"(
1. To the fight: 1 BossBanner · 2 ActorTechnique 0 @leadercomB1 · 3 ActorTechnique 5 @bosssta1 · 4 Close1
)",
};

// ---- the second phase ----

constexpr SceneTables kPhase2Opening{
    "ending.p2.open",
    "",
    R"(
1. The boss rises again, in the upper window: 1 Wait 120 · 2 PlayMusic se-non 0 · 3 M2 valF4 at (50, 40) · 4 Close2 · 5 Wait 60
)",
};
constexpr SceneTables kPhase2Talk{
    "ending.p2.talk",
    "",
    R"(
1. Leaders 1 to 7 answer once: 1 M2 valF1 at (50, 40) · 2 M2 valF1 at (50, 40) · 3 Close2 · [leader 1] 4 M2 tiaF1b side 1 at (50, 40) text tia · [leader 2] 4 M2 morF1 side 1 at (50, 40) text mor · [leader 3] 4 M2 croF1 side 1 at (50, 40) text cro · [leader 4] 4 M2 livF2 side 1 at (50, 40) text liv · [leader 5] 4 M2 rilF3 side 1 at (50, 40) text ril · [leader 6] 4 M2 resF1 side 1 at (50, 40) text res · [leader 7] 4 M2 oliF2 side 1 at (50, 40) text oli · 5 Close2 · 6 M2 valF1 at (50, 40) · 7 M2 valF5 at (50, 40)
)",
};
constexpr SceneTables kPhase2TalkLast{
    "ending.p2.las",
    "",
    R"(
1. Leader 8 answers twice: 1 M2 valF1 at (50, 40) · 2 M2 valF1 at (50, 40) · 3 M2 valF1 at (50, 40) · 4 Close2 · 5 M2 lasF5 side 1 at (50, 40) · 6 Close2 · 7 M2 valF1 at (50, 40) · 8 M2 valF2 at (50, 40) · 9 M2 valF2 at (50, 40) · 10 Close2 · 11 M2 lasF5 side 1 at (50, 40) · 12 Close2 · 13 M2 valF1 at (50, 40)
)",
};
// The effect actor stands where the boss stood when the scene was queued (line 5, filled in code).
constexpr SceneTables kPhase2Change{
    "ending.p2.change",
    "",
    R"(
1. The first boss changes: 1 ActorTechnique 5 zvalsin3 · 2 Close2 · 3 Wait 80 · 4 SpawnMonster 6 25 · 5 PlaceActor 6 (0, 0) · 6 PlayMusic lasbos
2. The leader's answer: [leader 1] 7 M2 tiaF1b side 1 at (50, 40) text tia · [leader 2] 7 M2 morF1 side 1 at (50, 40) text mor · [leader 3] 7 M2 croF1 side 1 at (50, 40) text cro · [leader 4] 7 M2 livF2 side 1 at (50, 40) text liv · [leader 5] 7 M2 rilF3 side 1 at (50, 40) text ril · [leader 6] 7 M2 resF1 side 1 at (50, 40) text res · [leader 7] 7 M2 oliF2 side 1 at (50, 40) text oli · [leader 8] 7 M2 lasF4 side 1 at (50, 40) text las · 8 Close2
3. The second boss and the fight: 9 SpawnMonster 5 21 · 10 RemoveActor 6 · 11 BossBanner · 12 StartBossFight · 13 ActorTechnique 0 @leadercomB1 · 14 Close1
)",
};

// ---- the epilogue in the hall ----

// Numbered as on leader 1's path with a companion other than アリーチェ.
constexpr SceneTables kEpilogueOpening{
    "ending.ep.open",
    "",
    R"(
1. Silence after the fight: 1 Wait 360 · 2 PlayMusic se-non 0 · 3 AreaAmbient 0 · [leader 1] 4 ActorTechnique 1 tiaTOKU1 · [leader 1] 5 M2 tiaF1 text tia · [leader 2] 5 M2 morF1 text mor · [leader 3] 5 M2 croF1 text cro · [leader 4] 5 M2 livF1 text liv · [leader 5] 5 M2 rilF1 text ril · [leader 6] 5 M2 resF1 text res · [leader 7] 5 M2 oliF1 text oli · [leader 8] 5 M2 lasF4 text las · 6 Close2 · 7 Wait 90
2. In the dark everyone takes a place: 8 FadeOut · 9 Wait 60 · 10 PlaceActor 1 (500, 330) · [companion present] 11 PlaceActor 4 (460, 320) · [else] 11 PlaceActor 4 (900, 10) · 12 PlaceActor 7 (560, 265) · 13 PlaceActor 8 (380, 275) · 14 SetFacing 1 0 · 15 SetFacing 4 1 · 16 PlayMusic orgel 0 · [leader 1] 17 ActorTechnique 1 tiaTOKU1 · [leader 8] 17 PlaceActor 1 (500, 10) · 18 FadeIn · 19 Wait 60
3. アリーチェ speaks first: 20 M2 arbF4 side 1 · 21 Close2
)",
};
// Where this talk begins depends on what the opening left out: leader 1 has 21 rows before it,
// leaders 2 to 7 have 19, because the two tiaTOKU1 rows fall away.
constexpr SceneTables kEpilogueTalk{
    "ending.ep.talk",
    "",
    R"(
1. Leaders 1 to 7 in the talk: 1 M2 lasF1 · 2 Close2 · 3 M2 arbF4 side 1 · 4 M2 arbF4 side 1 · 5 Close2 · [leader 1] 6 M2 tiaF2 text tia · [leader 2] 6 M2 morF2 text mor · [leader 3] 6 M2 croF2 text cro · [leader 4] 6 M2 livF5 text liv · [leader 5] 6 M2 rilF1 text ril · [leader 6] 6 M2 resF2 text res · [leader 7] 6 M2 oliF1 text oli · 7 Close2 · 8 M2 arbF4 side 1 · 9 Close2 · 10 Wait 60 · 11 M2 arbF4 side 1
)",
};
constexpr SceneTables kEpilogueTalkLast{
    "ending.ep.las",
    "",
    R"(
1. Leader 8 in the talk: 1 M2 arbF4 side 1 · 2 Close2 · 3 M2 lasF5 · 4 M2 lasF5 · 5 Close2 · 6 M2 arbF4 side 1
)",
};
constexpr SceneTables kEpilogueFarewell{
    "ending.ep.end",
    "",
    R"(
1. アリーチェ and the narrator: 1 M2 arbF4 side 1 · 2 Close2 · 3 Wait 60 · 4 M2 damF1 · 5 SetFacing 8 1 · 6 M2 lasF4 · 7 M2 lasF4 · 8 SetFacing 8 0 · 9 Close2 · 10 M2 arbF2 side 1 · 11 M2 arbF2 side 1 · 12 M2 arbF2 side 1 · 13 M2 arbF2 side 1 · 14 Close2 · 15 Wait 60 · 16 M2 arbF4 side 1 · 17 M2 arbF4 side 1 · 18 Close2 · 19 M2 lasF2 · [leader 1] 20 M2 tiaF2 text tia · [leader 2] 20 M2 morF2 text mor · [leader 3] 20 M2 croF2 text cro · [leader 4] 20 M2 livF5 text liv · [leader 5] 20 M2 rilF1 text ril · [leader 6] 20 M2 resF2 text res · [leader 7] 20 M2 oliF1 text oli · 21 Close2 · 22 Wait 30
2. The companion, the leader and ラステス are sent back one after another: [companion present] 23 ActorEffect 4 EFFelsKIE 0 · [companion present] 24 ActorEffect 4 EFFSTSTM 50 · [companion present] 25 PlaySound warp2 · [companion present] 26 PlaceActor 4 (900, 10) · [companion present] 27 Wait 30 · [leader 1 2 3 4 5 6 7] 28 ActorEffect 1 EFFelsKIE 0 · [leader 1 2 3 4 5 6 7] 29 ActorEffect 1 EFFSTSTM 70 · [leader 1 2 3 4 5 6 7] 30 PlaySound warp2 · [leader 1 2 3 4 5 6 7] 31 PlaceActor 1 (500, 5) · [leader 1 2 3 4 5 6 7] 32 Wait 60 · 33 M2 lasF2 · 34 Close2 · 35 ActorEffect 7 EFFelsKIE 0 · 36 ActorEffect 7 EFFSTSTM 70 · 37 PlaySound warp2 · 38 PlaySound kira1 · 39 PlaceActor 7 (500, 5) · 40 Wait 60
3. アリーチェ and アルフ at the left edge: 41 FadeOut · 42 Wait 60 · 43 PlaceActor 8 (100, 280) · 44 PlaceActor 6 (100, 305) · 45 PlayMusic se-non 0 · 46 SetSurfaceCode 1 · 47 ActorTechnique 8 zarbido1 · 48 ActorTechnique 6 zalfido1 · 49 FadeIn · 50 Wait 70 · 51 ActorTechnique 6 zalfkam1 · 52 ActorTechnique 8 zarbkam1 · 53 M2 alfF2 · 54 Close2 · 55 Wait 60 · 56 AreaAmbient 1 · 57 ActorEffect 8 EFFelsKIE 0 · 58 ActorEffect 8 EFFENG1 0 · 59 ActorEffect 8 EFFSTSTM 70 · 60 PlaySound warp2 · 61 PlaySound kira1 · 62 AreaAmbient 0 · 63 Wait 60 · 64 SetFacing 6 1
4. アリーチェ above, アルフ below: 65 M1 ariF1 · 66 M1 ariF1 · 67 M2 alfF2 · 68 PlayMusic epi 0 · 69 M1 ariF3 · 70 M1 ariF3 · 71 M1 ariF3 · 72 Close1 · 73 Close2 · 74 Wait 60 · 75 M1 ariF3 · 76 M1 ariF3 · 77 M2 alfF2 · 78 Close1 · 79 Close2 · 80 Wait 60 · 81 ActorEffect 6 EFFelsKIE 0 · 82 ActorEffect 6 EFFENG1 0 · 83 ActorEffect 6 EFFSTSTM 70 · 84 PlaySound warp2 · 85 PlaySound kira1 · 86 Wait 60 · 87 M2 alfF1 · 88 M2 alfF8 · 89 Close2 · 90 Wait 60
5. The hall empties under a picture: 91 FadeOut · 92 Wait 15 · 93 ActorTechnique 8 zarbido1 · 94 Wait 20 · 95 RemoveActor 5 · 96 RemoveActor 6 · 97 RemoveActor 7 · 98 RemoveActor 8 · 99 ShowPicture evep1 · 100 FadeIn · 101 Wait 120 · 102 M2 ariF9 side 1 · 103 M2 ariF9 side 1 · 104 Close2 · 105 M2 alfF1 · 106 Close2 · 107 M2 ariF9 side 1 · 108 M2 ariF9 side 1 · 109 Close2 · 110 Wait 60 · 111 M2 ariF9 side 1 · 112 Close2 · 113 Wait 60
6. On to scene 22: 114 FadeOut · 115 Wait 60 · 116 EndPicture · 117 StoryScene 22
)",
};

// Leader 8 has separate talk tables in the second phase and in the epilogue; the shared ones have
// rows only for leaders 1 to 7.
constexpr int kLastLeader = 8;

}  // namespace

// Works in two stages. The actors, the screen record and the boss are set at once, then the
// dialogue is queued as opening, one exchange and ending. The script can therefore address slot 5
// from its first rows. The longest path is RILL's with アリーチェ: 29 + 79 + 4 = 112 lines.
void DarkHallSceneFinalBattle() {
    TraceCall("DarkHallSceneFinalBattle");
    PlacePartyActor(1, 230, 280, 1);
    PlacePartyActor(4, 250, 265, 0);   // written whether or not a companion is present
    ScreenRecord& screen = Screens[kBattleX][kBattleY];
    // All three counts are 1 because the boss, spawned by hand below, is the single monster of
    // this fight.
    screen.maxMonsters = 1;
    screen.initialMonsters = 1;
    screen.monstersLeft = 1;
    screen.bossMark = -1;
    BossPhase = kBossPhase;
    screen.eventWhenCleared = 1;
    MonsterSpawn(kBossSlot, kBossKind);
    // Facing and position are written after MonsterSpawn, so that they stand whatever the spawn
    // itself put there.
    Actors[kBossSlot].facing = 1;
    BossIconSelect();
    ActorX[kBossSlot] = 480;
    // Takes the leader's height, so the leader must be placed before this line; moving
    // PlacePartyActor below it would line the boss up with an old position.
    ActorY[kBossSlot] = ActorY[1];

    // The writer carries the line counter from one table to the next, so the order of the Rows
    // calls is the order of play, and End comes after the last of them.
    EndingLineWriter lines;
    lines.Rows(kBattleOpening);
    // The function sees each row before it is written and may change it. Command 65 is the
    // GiveItem row, with the entry in b; a draw of 3 turns 21 into 24. Only RILL's exchange has
    // such a row, so no random number is drawn for the other leaders.
    lines.Rows(*kExchanges[SceneLeader() - 1], [](SceneRow& row) {
        // RILL's item: one of entries 21..26 of category 17, drawn now.
        if (row.command == 65) row.b = 21 + base::RandomDraw(6);
    });
    lines.Rows(kBattleEnding);
    // Indexed by actor slot, 0 to 10; slots left at 0 have no kind given. The entry must agree
    // with the kind spawned above.
    std::array<int, 11> kinds{};
    kinds[kBossSlot] = kBossKind;
    lines.End("ending.fb", kinds);
}

// Stages nothing itself: apart from reading the boss's position it only queues lines, and the new
// monsters appear when their rows play. The script has 26 lines for leaders 1 to 7 (5 + 7 + 14)
// and 32 for leader 8.
void DarkHallSceneBossPhase2() {
    TraceCall("DarkHallSceneBossPhase2");
    // Read now: the effect actor appears where the boss fell, whatever it does while the lines play.
    const int bossX = base::RoundHalfEven(ActorX[kBossSlot]);
    // Script rows hold whole coordinates, so the position is rounded, with halves going to the
    // even neighbour: 280.5 becomes 280 and 281.5 becomes 282.
    const int bossY = base::RoundHalfEven(ActorY[kBossSlot]);
    EndingLineWriter lines;
    lines.Rows(kPhase2Opening);
    lines.Rows(SceneLeader() == kLastLeader ? kPhase2TalkLast : kPhase2Talk);
    // Actor 6 is put on the boss's spot before slot 5 is refilled with kind 21 and is removed
    // right after, so the place is not empty while the leader answers.
    lines.Rows(kPhase2Change, [&](SceneRow& row) {
        // Command 206 is PlaceActor, with x in a, y in b and the slot in c. The test on slot 6
        // keeps the change to the row written as (0, 0) in the table; a PlaceActor row for another
        // actor would keep its own coordinates.
        if (row.command == 206 && row.c == 6) {
            row.a = bossX;
            row.b = bossY;
        }
    });
    // No kinds are passed here, unlike in the other two scenes: the monsters come from the
    // SpawnMonster rows, kind 25 in slot 6 and then kind 21 in slot 5.
    lines.End("ending.p2");
}

// Saves, places three scripted actors, then queues opening, talk and farewell. The length varies
// with leader and companion, from 132 lines for leader 8 alone (20 + 6 + 106) to 149 for leader 1
// with a companion (21 + 11 + 117), so the script needs room for the longer path.
void DarkHallSceneEpilogue() {
    TraceCall("DarkHallSceneEpilogue");
    // First of all: a state file that cannot be written ends the game here, before anything of the
    // scene is staged (the old file stays whole).
    SaveAreaMapState("MP35");
    PlaceScriptedActor(8, 65, 0, 26, 0);
    PlaceScriptedActor(6, 420, 0, 27, 0);
    PlaceScriptedActor(7, 780, 0, 28, 0);

    EndingLineWriter lines;
    lines.Rows(kEpilogueOpening);
    // The same split as in the second phase: kEpilogueTalk has no answer for leader 8, so one of
    // the two tables is queued, never both.
    lines.Rows(SceneLeader() == kLastLeader ? kEpilogueTalkLast : kEpilogueTalk);
    lines.Rows(kEpilogueFarewell);
    std::array<int, 11> kinds{};
    // These repeat the kinds given to PlaceScriptedActor above, slot by slot; a change to one has
    // to be made in the other.
    kinds[8] = 26;
    kinds[6] = 27;
    kinds[7] = 28;
    lines.End("ending.ep", kinds);
}

// Lists all 18 tables, including those that exclude each other in play, such as the eight
// exchanges. The pointers refer to constants that live as long as the program, so the caller must
// not free them. The exchanges are named again rather than taken from kExchanges, so a new one has
// to be entered in both places.
std::vector<const SceneTables*> FinaleSceneTables() {
    return {&kBattleOpening, &kExchangeTial, &kExchangeMori, &kExchangeCrow, &kExchangeLive, &kExchangeRill,
            &kExchangeRest,  &kExchangeOliv, &kExchangeLast, &kBattleEnding, &kPhase2Opening, &kPhase2Talk,
            &kPhase2TalkLast, &kPhase2Change, &kEpilogueOpening, &kEpilogueTalk, &kEpilogueTalkLast,
            &kEpilogueFarewell};
}

}  // namespace game
