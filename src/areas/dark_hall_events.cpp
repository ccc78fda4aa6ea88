// areas/dark_hall_events.cpp: the dark hall's event rules, its on-entry actors and the scenes of
// the first visit and the return. The message texts are content/texts/dark_hall.tsv.
#include <array>
#include <string>
#include <string_view>

#include "areas/area_calls.h"
#include "areas/dark_hall.h"
#include "areas/dungeons.h"
#include "base/bounded_log.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "script/event_script.h"
#include "story/dark_hall_finale.h"
#include "story/scene_rows.h"
#include "story/second_visit_scenes.h"

namespace game {

namespace {

// Indexes 3, 7, 8 and 9 are declared again in dark_hall_map.cpp, which builds the rooms from the
// same flags, so a change here has to be made there too. In the order of the story the hall's step
// goes to 1 at the entrance, 2 in the corridor, 3 in the last room, 4 in the upper passage, 5 at
// the tremor and 6 when the minotaur appears.
constexpr int kFlagChapter = 3;
constexpr int kFlagFinale = 7;
constexpr int kFlagHallStep = 8;
constexpr int kFlagForestStep = 9;
// Counts the clears of the last room during the finale: the start of the final battle sets it to
// 0, a count of 1 brings the second phase and 2 the epilogue.
constexpr int kFlagBossPhases = 52;
constexpr int kFlagLimit = 32767;   // flags are 16-bit in the save

// Actor slots that double as trigger values: DarkHallEventCheck compares them with its trigger, so
// they have to match the slots in which the dig site's crystal and digger stand.
constexpr int kCrystalSlot = 5;
constexpr int kDiggerSlot = 6;
// Kinds 25 and 17 are rows of the tables in dark_hall_map.cpp; renumbering a row there means
// changing it here.
constexpr int kEntranceEffectKind = 25;
constexpr int kMinotaurKind = 17;
constexpr int kFirstRoomX = 1, kFirstRoomY = 4;

// Tests the screen being played, not the BuildScreenX and BuildScreenY pair that the map builder
// moves from room to room.
bool On(int x, int y) { return CurrentScreenX == x && CurrentScreenY == y; }

// Returning on a later chapter: アリーチェ alone at the entrance.
constexpr SceneTables kReturn{
    "darkhall.return",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 250 | 0 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 180 | 280 | | 26 | 0 | |
)",
    R"(
1. アリーチェ waits at the entrance: 1 Wait 20 · 2 ActorTechnique 5 zarbkam1 · 3 PlayMusic se-non · 4 Wait 20 · 5 M1 ariF7 · 6 M1 ariF7 · 7 Close1 · 8 Close2
2. She goes on ahead: 9 Wait 5 · 10 ActorTechnique 5 zarbido1 · 11 Wait 50 · 12 FadeOut · 13 Wait 30 · 14 RemoveActor 5 · 15 RemoveActor 6 · 16 PlaceActor 1 (220, 290) · 17 PlaceActor 4 (210, 290) · 18 FadeIn
)",
};

// The first entry: アリーチェ and アルフ arrive before the party and go in.
constexpr SceneTables kArrival{
    "darkhall.arrival",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 250 | 0 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 180 | 280 | | 26 | 0 | |
| 6 | 300 | 325 | | 27 | 0 | |
)",
    R"(
1. The pair stand at the entrance: 1 Wait 20 · 2 ActorTechnique 5 zarbkam1 · 3 ActorTechnique 6 zalfkam1
2. They talk: 4 M2 alfF5 · 5 SetFacing 6 1 · 6 M1 ariF6 · 7 M1 ariF6 · 8 SetFacing 6 0 · 9 M2 alfF2 · 10 M1 ariF6
3. They walk in, the party follows: 11 ActorTechnique 5 zarbido1 · 12 ActorTechnique 6 zalfido1 · 13 Close1 · 14 Close2 · 15 Wait 60 · 16 FadeOut · 17 Wait 60 · 18 RemoveActor 5 · 19 RemoveActor 6 · 20 PlaceActor 1 (220, 290) · 21 PlaceActor 4 (210, 290) · 22 FadeIn
)",
};

// (11,3): the pair in the corridor before the last rooms.
constexpr SceneTables kCorridor{
    "darkhall.corridor",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 250 | 0 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 180 | 280 | | 26 | 0 | |
| 6 | 300 | 325 | | 27 | 1 | |
)",
    R"(
1. アリーチェ speaks, アルフ answers: 1 M1 ariF6 · 2 M1 ariF6 · 3 M2 alfF2 · 4 SetFacing 6 1 · 5 M1 ariF6 · 6 ActorTechnique 5 zarbido1 · 7 Close1 · 8 Close2 · 9 Wait 30
2. アルフ follows her: 10 SetFacing 6 0 · 11 M2 alfF2 · 12 ActorTechnique 6 zalfido1 · 13 Close1 · 14 Close2 · 15 Wait 60 · 16 FadeOut · 17 Wait 60 · 18 RemoveActor 5 · 19 RemoveActor 6 · 20 PlaceActor 1 (220, 290) · 21 PlaceActor 4 (210, 290) · 22 FadeIn
)",
};

// (13,3): ヴァルガス meets the pair in the last room; the party is sent back to (12,3).
constexpr SceneTables kFirstEncounter{
    "darkhall.first",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 250 | 0 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 150 | 285 | | 26 | 0 | |
| 6 | 200 | 325 | | 27 | 0 | |
| 7 | 400 | 300 | | 20 | 0 | |
| 8 | 640 | 300 | | 25 | 0 | |
)",
    R"(
1. ヴァルガス waits in the last room: 1 PlayMusic valb · 2 Wait 30 · 3 M1 ariF6 · 4 M2 valF4 · 5 M1 ariF6 · 6 M2 valF4 · 7 M2 alfF5 side 1 · 8 M2 valF4 · 9 SetFacing 7 1 · 10 M2 valF4 · 11 M1 ariF6 · 12 M2 valF4 · 13 Close1 · 14 Close2 · 15 Wait 30
2. He turns back to them: 16 SetFacing 7 0 · 17 M2 valF2 · 18 M1 ariF6 · 19 M2 alfF2 side 1 · 20 M2 valF4 · 21 M1 ariF6 · 22 M2 valF4 · 23 SetFacing 7 1 · 24 M2 valF4 · 25 M1 ariF6 · 26 M2 alfF2 side 1 · 27 M2 valF4 · 28 M1 ariF6 · 29 M2 valF4 · 30 Close1 · 31 Close2
3. The pair go after him: 32 SetFacing 5 1 · 33 ActorTechnique 5 zarbido1 · 34 SetFacing 6 1 · 35 ActorTechnique 6 zalfido1 · 36 Wait 40
4. In the dark the party is back in the room before: 37 FadeOut · 38 Wait 15 · 39 RemoveActor 5 · 40 RemoveActor 6 · 41 RemoveActor 8 · 42 Warp (12, 3) 1 · 43 PlaceActor 1 (820, 290) · 44 PlaceActor 4 (810, 290) · 45 FadeIn
)",
};

// (8,1): the pair pass the party in the upper passage; then the leader speaks.
constexpr SceneTables kUpperPassage{
    "darkhall.upper",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 750 | 0 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 890 | 280 | | 26 | 1 | |
| 6 | 990 | 325 | | 27 | 1 | |
| 7 | -80 | 0 | | 25 | 1 | |
)",
    R"(
1. The pair walk in and stop: 1 ActorTechnique 5 zarbido1 · 2 ActorTechnique 6 zalfido1 · 3 Wait 45 · 4 SetFacing 6 0 · 5 ActorTechnique 6 zalfkam1 · 6 Wait 20 · 7 SetFacing 5 0 · 8 ActorTechnique 5 zarbkam1
2. They talk: 9 M2 alfF5 · 10 M1 ariF6 · 11 SetFacing 6 1 · 12 M2 alfF5 · 13 M1 ariF6
3. They walk on: 14 SetFacing 5 1 · 15 ActorTechnique 5 zarbido1 · 16 ActorTechnique 6 zalfido1 · 17 Close1 · 18 Close2 · 19 Wait 60 · 20 FadeOut · 21 Wait 60 · 22 RemoveActor 5 · 23 RemoveActor 6 · 24 PlaceActor 1 (820, 290) · 25 PlaceActor 4 (810, 295) · 26 PlaceActor 7 (1000, 295) · 27 FadeIn
4. The leader's thought: [leader 1] 28 ActorTechnique 1 tiaTOKU1 · [leader 2] 28 M2 morF1 text mor · [leader 3] 28 M2 croF1 text cro · [leader 4] 28 M2 livF2 text liv · [leader 5] 28 M2 rilF3 text ril · [leader 6] 28 M2 resF1 text res · [leader 7] 28 M2 oliF2 text oli · [leader 1] 29 M2 tiaF1b · [leader 1] 30 M2 tiaF1b · [leader 1] 31 ActorTechnique 1 tiacom1
)",
};

// (5,3): the ground shakes; アルフ sends アリーチェ ahead and follows her.
constexpr SceneTables kTremor{
    "darkhall.tremor",
    R"(
| slot | x | y | z | kind | facing | other |
| 1 (leader) | 850 | 0 | | | | |
| 4 (companion) | 250 | 0 | -100 | | | |
| 5 | 890 | 280 | | 26 | 1 | |
| 6 | 990 | 325 | | 27 | 1 | |
| 7 | -80 | 0 | | 25 | 1 | |
)",
    R"(
1. The pair walk in and stop: 1 ActorTechnique 5 zarbido1 · 2 ActorTechnique 6 zalfido1 · 3 Wait 45 · 4 SetFacing 6 0 · 5 ActorTechnique 6 zalfkam1 · 6 Wait 20 · 7 SetFacing 5 0 · 8 ActorTechnique 5 zarbkam1
2. They talk, the ground shakes twice: 9 M2 alfF5 · 10 M1 ariF6 · 11 M2 alfF2 · 12 ShakeScreen 10 · 13 Wait 30 · 14 M1 ariF6 · 15 ShakeScreen 10 · 16 M2 alfF1 · 17 M1 ariF6 · 18 M2 alfF8 · 19 M1 ariF6 · 20 M2 alfF2 · 21 M1 ariF6 · 22 M2 alfF1 · 23 M1 ariF6 · 24 M2 alfF8
3. アリーチェ runs off, アルフ stays a moment: 25 SetFacing 5 1 · 26 ActorTechnique 5 zarbido1 · 27 Close1 · 28 Close2 · 29 Wait 90 · 30 M2 alfF1 · 31 SetFacing 6 0 · 32 M2 alfF1 · 33 Close2 · 34 Wait 40 · 35 ActorTechnique 6 zalfido1
4. In the dark: 36 FadeOut · 37 Wait 40 · 38 RemoveActor 5 · 39 RemoveActor 6 · 40 PlaceActor 1 (820, 290) · 41 PlaceActor 4 (810, 295) · 42 PlaceActor 7 (1000, 295) · 43 FadeIn
)",
};

// (1,4) on the way back: the minotaur blocks the exit. Its set-up is done in code (a fighting
// monster, not a scripted actor).
constexpr SceneTables kMinotaur{
    "darkhall.minotaur",
    "",
    R"(
1. The banner and the leader's cry: 1 BossBanner · 2 Wait 45 · [leader 1] 3 M2 tiaF1 text tia · [leader 2] 3 M2 morF1 text mor · [leader 3] 3 M2 croF1 text cro · [leader 4] 3 M2 livF2 text liv · [leader 5] 3 M2 rilF3 text ril · [leader 6] 3 M2 resF1 text res · [leader 7] 3 M2 oliF2 text oli
)",
};

// The minotaur has fallen: the leader's word and victory pose ("laswin1" stands for the leader's
// own pose, named from its code when the scene is queued).
constexpr SceneTables kMinotaurDefeated{
    "darkhall.defeated",
    "",
    R"(
1. The victory: 1 Wait 150 · [leader 1] 2 M2 tiaF1 text tia · [leader 2] 2 M2 morF1 text mor · [leader 3] 2 M2 croF1 text cro · [leader 4] 2 M2 livF2 text liv · [leader 5] 2 M2 rilF3 text ril · [leader 6] 2 M2 resF1 text res · [leader 7] 2 M2 oliF2 text oli · 3 ActorTechnique 1 laswin1
)",
};

// The last entry is also the fallback of LeaderTechniqueName, so a further code has to go in
// before "las".
constexpr std::array<std::string_view, 8> kLeaderCodes = {"tia", "mor", "cro", "liv", "ril", "res", "oli", "las"};

// Uses actor slot 5, the slot that the scenes of this file give to アリーチェ and to the minotaur, so
// the effect and one of them cannot stand there together.
void PlaceEntranceEffect(float x) {
    ActorX[5] = x;
    ActorY[5] = 280.0f;
    SetupScriptedActor(5, kEntranceEffectKind);
    // Written after the set-up, so the effect ends at height 0 whatever the set-up put there.
    ActorZ[5] = 0.0f;
}

}  // namespace

// Copies the name out of the table rather than out of the actor, so an unexpected code never
// reaches a technique name. Leader code "mor" with suffix "win1" gives "morwin1"; a code not in
// the table gives "laswin1".
std::string LeaderTechniqueName(const char* suffix) {
    std::string_view code = kLeaderCodes.back();
    for (std::string_view c : kLeaderCodes) {
        if (Actors[kLeaderSlot].code == c) code = c;
    }
    return std::string(code) + suffix;
}

// The pointers lead to constants that live as long as the program, so the caller may keep them and
// must not free them. A new scene table has to be added to this list by hand, or the checks do not
// see it.
std::vector<const SceneTables*> DarkHallSceneTables() {
    return {&kReturn, &kArrival, &kCorridor, &kFirstEncounter, &kUpperPassage, &kTremor, &kMinotaur, &kMinotaurDefeated};
}

// The plain scenes just queue their table. The story flags are moved on by DarkHallEventCheck
// after the call, so calling a scene directly leaves the story where it was.
void DarkHallSceneReturn() { WriteScene(kReturn); }
void DarkHallSceneArrival() { WriteScene(kArrival); }
void DarkHallSceneCorridor() { WriteScene(kCorridor); }

// Queues the scene and also changes the screens in memory, because the party goes on walking
// through a map that was built before the meeting.
void DarkHallSceneFirstEncounter() {
    WriteScene(kFirstEncounter);
    // The hall empties at once, far rooms too, until it is built again.
    for (int x = 1; x <= kDarkHallColumns; ++x) {
        for (int y = 1; y <= kDarkHallRows; ++y) {
            // Screens is indexed by column first and counts from 1, while the room table in
            // dark_hall_map.cpp is indexed by row first and counts from 0.
            ScreenRecord& s = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
            s.music = "valb";
            s.initialMonsters = 0;
            s.maxMonsters = 0;
        }
    }
}

void DarkHallSceneUpperPassage() { WriteScene(kUpperPassage); }
void DarkHallSceneTremor() { WriteScene(kTremor); }

// Turns the entrance room, which the map builder leaves without monsters, into a boss room holding
// one monster, and places the party and the boss by hand. DarkHallEventCheck sets the hall's step
// to 6 right after this call, and the scene of the victory depends on that step.
void DarkHallSceneMinotaur() {
    ScreenRecord& room = Screens[kFirstRoomX][kFirstRoomY];
    room.initialMonsters = 1;
    room.maxMonsters = 1;
    room.monstersLeft = 1;
    room.bossMark = -1;
    // Asks for an event when the room is cleared; without it the rule that waits for a negative
    // trigger at step 6 would not get its call.
    room.eventWhenCleared = 1;
    BossPhase = 2;
    // The party is set on the right, at 850 and 830, and the boss at 610, between them and the way
    // out on the left.
    ActorX[kLeaderSlot] = 850.0f;
    ActorY[kLeaderSlot] = 290.0f;
    ActorX[kCompanionSlot] = 830.0f;
    ActorY[kCompanionSlot] = 310.0f;
    MonsterSpawn(5, kMinotaurKind);
    // Facing and position follow MonsterSpawn, so they hold whatever the spawn itself chose.
    Actors[5].facing = 0;
    ActorX[5] = 610.0f;
    ActorY[5] = 300.0f;
    BossIconSelect();
    WriteScene(kMinotaur);
}

void DarkHallSceneMinotaurDefeated() {
    ScreenRecord& room = Screens[kFirstRoomX][kFirstRoomY];
    // The counts set for the fight go back to zero, so the entrance is again a room without
    // monsters.
    room.initialMonsters = 0;
    room.maxMonsters = 0;
    room.monstersLeft = 0;
    // The table's placeholder is replaced while the scene is queued: with "cro" leading, the last
    // step plays "croswin1" in form code plus suffix, that is "crowin1".
    WriteSceneWithValues(kMinotaurDefeated, {{"laswin1", LeaderTechniqueName("win1")}});
}

// The trigger is 0 on entering a room, the slot number when an actor is touched, and below 0 when
// the room has been cleared. The rules run from top to bottom and share `fired`, so one call
// starts at most one scene; each story scene moves its flag on so that the next rule in line can
// match later.
void DarkHallEventCheck(int trigger) {
    // Logged before any rule is tried, so calls that start no scene are recorded as well.
    base::AppendToLog(AreaCalls, "DarkHallEventCheck " + std::to_string(trigger));
    // A reference, not a copy: the assignments below change the story flags themselves.
    auto& flag = StoryFlags;
    bool fired = false;

    // The dig site at (1,1) answers its touches whatever the story.
    if (On(1, 1) && trigger == kCrystalSlot) {
        DigCrystalScene();
        fired = true;
    }
    if (On(1, 1) && trigger == kDiggerSlot) {
        DiggerTalkScene();
        fired = true;
    }

    if (On(kFirstRoomX, kFirstRoomY)) {
        // Comes before the rules on the hall's step and wins over them. With chapter 2 and step 5
        // this entry plays the return and sets chapter 4; the minotaur waits for the next entry.
        if ((flag[kFlagChapter] == 2 || flag[kFlagChapter] == 3) && trigger == 0 && !fired) {
            DarkHallSceneReturn();
            fired = true;
            flag[kFlagChapter] = 4;
        }
        if (flag[kFlagHallStep] == 0 && trigger == 0 && !fired) {
            DarkHallSceneArrival();
            fired = true;
            flag[kFlagHallStep] = 1;
        }
        if (flag[kFlagHallStep] == 5 && trigger == 0 && !fired) {
            DarkHallSceneMinotaur();
            fired = true;
            flag[kFlagHallStep] = 6;
        }
        // Needs the step 6 that the minotaur rule set on an earlier call: that rule takes trigger
        // 0, this one a negative trigger, so the two cannot both run in one call.
        if (flag[kFlagHallStep] == 6 && trigger < 0 && !fired) {
            DarkHallSceneMinotaurDefeated();
            fired = true;
        }
        // Any event at the entrance lets the two guarded rooms fill again at once.
        Screens[5][3].respawnCountdown = 0;
        // Runs on each call made at the entrance, even if no scene was started.
        Screens[11][3].respawnCountdown = 0;
    }

    // Accepts step 0 as well as 1 and then sets 2, so the step cannot fall back when the corridor
    // is entered again.
    if (On(11, 3) && flag[kFlagHallStep] < 2 && trigger == 0) {
        DarkHallSceneCorridor();
        fired = true;
        flag[kFlagHallStep] = 2;
    }

    if (On(13, 3)) {
        // The order of the three entry rules is their priority: an open finale wins over the
        // second visit, and that over the first encounter.
        if (flag[kFlagFinale] >= 1 && trigger == 0 && !fired) {
            DarkHallSceneFinalBattle();
            fired = true;
            // Makes the clear of this room call back with a negative trigger, which is what the
            // phase count below lives on.
            Screens[13][3].eventWhenCleared = 1;
            // Each start of the battle counts from zero, so a battle begun again goes through both
            // phases anew.
            flag[kFlagBossPhases] = 0;
        }
        if (flag[kFlagChapter] >= 2 && trigger == 0 && !fired) {
            DarkHallSceneSecondVisit();
            fired = true;
            flag[kFlagChapter] = 5;
            // Step 5 is also the state after the tremor, so the minotaur rule at the entrance can
            // match on the way out.
            flag[kFlagHallStep] = 5;
        }
        if (flag[kFlagHallStep] <= 2 && trigger == 0 && !fired) {
            DarkHallSceneFirstEncounter();
            fired = true;
            flag[kFlagHallStep] = 3;
        }
        // Each clear of the last room counts a phase; only a count with a scene fires, so a count
        // past the epilogue (an edited save) replays no stale lines.
        if (trigger < 0 && !fired) {
            // Counts before comparing, so the first clear gives 1. The limit stops the count at
            // 32767 instead of letting it outgrow its 16 bits.
            if (flag[kFlagBossPhases] < kFlagLimit) flag[kFlagBossPhases] += 1;
            if (flag[kFlagBossPhases] == 1) {
                DarkHallSceneBossPhase2();
                fired = true;
            } else if (flag[kFlagBossPhases] == 2) {
                DarkHallSceneEpilogue();
                fired = true;
            }
        }
    }

    // Requires exactly step 3, so passing through (8,1) before the first encounter starts nothing;
    // (5,3) waits in the same way for step 4.
    if (On(8, 1) && flag[kFlagHallStep] == 3 && trigger == 0) {
        DarkHallSceneUpperPassage();
        fired = true;
        flag[kFlagHallStep] = 4;
    }
    if (On(5, 3) && flag[kFlagHallStep] == 4 && trigger == 0) {
        DarkHallSceneTremor();
        fired = true;
        flag[kFlagHallStep] = 5;
        // Together with chapter 0 this value makes the next build of the map empty the hall and
        // change its music.
        flag[kFlagForestStep] = 4;
    }

    // Set just when no rule matched; a scene that did start leaves the variable as it was.
    if (!fired) EventNotFired = -1;
}

// Chooses by room and story what stands there on entry. The dig site returns early, so (1,1) gets
// none of the effects below.
void DarkHallSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("DarkHallSpawnActors"));
    const auto& flag = StoryFlags;
    if (On(1, 1)) {
        SpawnDigSite();
        return;
    }
    // The entrance effect stands in the open doorway the pair left by.
    const bool pairAhead = flag[kFlagHallStep] >= 3 && flag[kFlagHallStep] <= 6 && flag[kFlagChapter] <= 2;
    // These rooms are the ones where the pair were last seen or are met next. The return keeps the
    // general door list from being tried after the effect is placed.
    if ((On(12, 3) || On(8, 1) || On(5, 3)) && pairAhead) {
        PlaceEntranceEffect(1024.0f);
        return;
    }
    if (flag[kFlagFinale] <= 0) {
        // Each room listed has an exit to the right, and x 1024 lies in that doorway. (2,2) is
        // handled apart because its effect stands in the left doorway, at x 1.
        constexpr std::array<std::array<int, 2>, 6> kRightDoors = {{{2, 1}, {10, 2}, {10, 4}, {9, 5}, {7, 3}, {6, 4}}};
        for (const auto& [x, y] : kRightDoors) {
            if (On(x, y)) PlaceEntranceEffect(1024.0f);
        }
        if (On(2, 2)) PlaceEntranceEffect(1.0f);
    }
}

}  // namespace game
