// areas/camp.cpp: the camp's on-entry actors and its event rules.
#include "areas/camp.h"

#include <array>
#include <string>

#include "areas/area_calls.h"
#include "areas/camp_scenes.h"
#include "base/bounded_log.h"
#include "base/random.h"
#include "combat/technique_loading.h"
#include "field/screens.h"
#include "menus/cast.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "story/camp_story_scenes.h"
#include "story/prologue_scenes.h"
#include "story/report_scenes.h"
#include "story/story_scenes.h"

namespace game {

int CampTalkPending = 0;

namespace {

constexpr int kFlagPrologueDone = 1;
// 0 means the fight is still to come and a value above 0 that it is over; the camp fire has no
// people until then.
constexpr int kFlagFirstFight = 2;
constexpr int kFlagChapter = 3;
constexpr int kFlagPrologueStarted = 4;
constexpr int kFlagReports = 6;
constexpr int kFlagHall = 8;
constexpr int kFlagFirstQuest = 10;   // 10..13: fire, water, wind, earth
constexpr int kFlagLastQuest = 13;
constexpr int kFlagCrowWaits = 20;
constexpr int kFlagNoticeShown = 22;
constexpr int kFlagTrap = 41;
constexpr int kFlagTrapSeen = 42;
constexpr int kFlagMoriTial = 43;
constexpr int kFlagRestRequests = 44;
constexpr int kFlagScreensLeft = 45;
constexpr int kFlagMitiMet = 65;
constexpr int kFlagEpilogue = 80;

// QuestReport moves a quest flag from 4 to 5, so a cleared quest is reported once.
constexpr int kQuestCleared = 4;
constexpr int kQuestReported = 5;

int Flag(int n) { return StoryFlags[static_cast<size_t>(n)]; }
void SetFlag(int n, int value) { StoryFlags[static_cast<size_t>(n)] = value; }
int CastStatus(int entry) { return Cast[static_cast<size_t>(entry)].status; }
bool OnScreen(int x, int y) { return CurrentScreenX == x && CurrentScreenY == y; }

// Puts a scripted character of camp kind `kind` into `slot` at (x, y) with the given facing
// (-1 keeps the facing that the set-up chose: towards the leader).
void Place(int slot, float x, float y, int kind, int facing) {
    // The position is stored before the set-up because the default facing is chosen towards the
    // leader; an explicit facing must be written afterwards or the set-up would replace it.
    ActorX[static_cast<size_t>(slot)] = x;
    ActorY[static_cast<size_t>(slot)] = y;
    SetupScriptedActor(slot, kind);
    if (facing >= 0) Actors[static_cast<size_t>(slot)].facing = facing;
}

// One partner row of the camp fire.
enum class PartnerTest { CastAbove0, TialWaits, CrowWaits };
// Several rows may name the same leader. They are tried in table order, and each of a leader's
// rows has its own slot, so one partner never displaces another.
struct PartnerRow {
    int leader;
    int slot;
    int x, y;           // x 0: beside the shopkeeper (60 to her right, at her depth)
    int kind;
    int facing;
    int oneIn;          // 0: no chance draw; n: one chance in n, drawn whenever the row is reached
    PartnerTest test;
    int castEntry;      // for CastAbove0
};

constexpr int kBeside = 0;
// With leader 5, the row {5, 7, 250, 330, 21, 1, 10, CastAbove0, 2} puts kind 21 into slot 7 at
// (250, 330) when the one-in-ten draw succeeds and the status of cast entry 2 is above 0. Leader 8
// has no rows.
constexpr std::array<PartnerRow, 15> kPartners = {{
    {1, 7, 200, 330, 27, 1, 0, PartnerTest::CastAbove0, 7},
    {1, 9, 220, 240, 23, 1, 4, PartnerTest::CastAbove0, 4},
    {2, 7, 200, 320, 23, 1, 0, PartnerTest::CastAbove0, 4},
    {2, 8, 250, 270, 22, 1, 0, PartnerTest::CastAbove0, 6},
    {2, 9, kBeside, 0, 20, 0, 0, PartnerTest::TialWaits, 0},
    {3, 7, 220, 240, 23, 1, 4, PartnerTest::CastAbove0, 4},
    {4, 7, 200, 320, 21, 1, 0, PartnerTest::CastAbove0, 2},
    {4, 8, 250, 270, 22, 1, 0, PartnerTest::CastAbove0, 6},
    {5, 9, kBeside, 0, 24, 0, 0, PartnerTest::CrowWaits, 0},
    {5, 7, 250, 330, 21, 1, 10, PartnerTest::CastAbove0, 2},
    {5, 8, 280, 270, 22, 1, 2, PartnerTest::CastAbove0, 6},
    {6, 7, 250, 270, 21, 1, 0, PartnerTest::CastAbove0, 2},
    {6, 8, 200, 320, 23, 1, 0, PartnerTest::CastAbove0, 4},
    {7, 7, 240, 250, 20, 1, 0, PartnerTest::CastAbove0, 1},
    {7, 8, 180, 320, 23, 1, 4, PartnerTest::CastAbove0, 4},
}};

bool PartnerStands(const PartnerRow& row) {
    switch (row.test) {
        case PartnerTest::CastAbove0: return CastStatus(row.castEntry) > 0;
        case PartnerTest::TialWaits: return Flag(kFlagScreensLeft) >= 40 && Flag(kFlagMoriTial) == 1;
        case PartnerTest::CrowWaits: return Flag(kFlagCrowWaits) == 1;
    }
    return false;
}

// Slot 5 is filled before the table is walked, because a row with kBeside takes its position from
// that actor.
void SpawnCampFire() {
    if (Flag(kFlagFirstFight) <= 0) return;
    Place(5, 500.0f, 290.0f, 29, 1);   // the shopkeeper
    ActorZ[5] = 0.0f;
    Place(6, 720.0f, 240.0f, CurrentCharacter == 8 ? 20 : 28, 1);   // the healer, or TIAL for LAST
    for (const PartnerRow& row : kPartners) {
        if (row.leader != CurrentCharacter) continue;
        // The draw is made before PartnerStands is asked, so the number of random draws depends on
        // the leader alone and not on the story. Testing the partner first would shift later
        // random results.
        const bool drawn = row.oneIn == 0 || base::RandomDraw(row.oneIn) == 0;
        if (!drawn || !PartnerStands(row)) continue;
        if (row.x == kBeside) {
            Place(row.slot, ActorX[5] + 60.0f, ActorY[5], row.kind, row.facing);
        } else {
            Place(row.slot, static_cast<float>(row.x), static_cast<float>(row.y), row.kind, row.facing);
        }
    }
}

void SpawnMeetingPlace() {
    if (Flag(kFlagMoriTial) != 0 || CurrentCharacter != 2) return;
    // This is a reference to the screen's own record, so clearing the counts and the boss here
    // changes the screen itself and leaves the meeting without monsters.
    ScreenRecord& screen = CurrentScreen();
    screen.bossKind = 0;
    screen.initialMonsters = 0;
    screen.maxMonsters = 0;
    Place(5, 510.0f, 270.0f, 20, 1);
}

void SpawnTrapPlace() {
    if (Flag(kFlagMitiMet) >= 4) Place(7, 450.0f, 190.0f, 15, 1);
    if (Flag(kFlagTrap) == 1) {
        Place(5, 780.0f, 270.0f, 33, 0);
        // With REST leading the trap keeps its plain stance: he knows where it is.
        if (CurrentCharacter != 6) LoadActorTechnique(5, "pwanakam2");
        Place(6, 480.0f, 270.0f, 33, 0);
        // The technique is loaded after Place, so it applies on top of the stance that the set-up
        // gave the actor.
        LoadActorTechnique(6, "pwanakam4");
    }
    // This comes last and reuses slot 5: if the trap is also active, the actor at (160, 185) takes
    // the place of the one at (780, 270), while slot 6 stays.
    if (Flag(kFlagEpilogue) > 0 && CastStatus(47) == 0) Place(5, 160.0f, 185.0f, 30, -1);
}

// The record is rewritten on entry from the fight flag: 0 sets up one boss of kind 34 and spawns
// it in slot 5, above 0 gives a save point and no monsters. A negative flag leaves the screen as
// it was.
void SpawnFirstFightPlace() {
    ScreenRecord& screen = CurrentScreen();
    if (Flag(kFlagFirstFight) == 0) {
        screen.bossKind = 34;
        screen.initialMonsters = 1;
        screen.maxMonsters = 1;
        MonsterSpawn(5, 34);
    } else if (Flag(kFlagFirstFight) > 0) {
        ScreenPutSavePoint(2, 3);
        screen.monstersLeft = 0;
        screen.maxMonsters = 0;
        screen.bossKind = 0;
        screen.initialMonsters = 0;
    }
}

}  // namespace

// The call is logged even on a screen that has no actors to place.
void CampSpawnActors() {
    base::AppendToLog(AreaCalls, std::string("CampSpawnActors"));
    if (OnScreen(0, 3)) SpawnCampFire();
    else if (OnScreen(4, 1)) SpawnMeetingPlace();
    else if (OnScreen(1, 3)) SpawnTrapPlace();
    else if (OnScreen(2, 3)) SpawnFirstFightPlace();
}

namespace {

// The leader's talk at the camp fire, by leader 1..8.
using TalkProcedure = void (*)(int);
// Entry 0 is null so that the leader's number can be the index; CampFireRules checks the range 1
// to 8 before calling.
constexpr std::array<TalkProcedure, 9> kLeaderTalks = {
    nullptr,           CampSceneTalkTial, CampSceneTalkMori, CampSceneTalkCrow, CampSceneTalkLive,
    CampSceneTalkRill, CampSceneTalkRest, CampSceneTalkOliv, CampSceneTalkLast,
};

// Rule 4: every quest cleared since the last visit is reported; the count of reports chooses the
// scene. Returns whether a scene was written.
bool QuestReport() {
    bool cleared = false;
    for (int f = kFlagFirstQuest; f <= kFlagLastQuest; ++f) cleared = cleared || Flag(f) == kQuestCleared;
    if (!cleared) return false;
    for (int f = kFlagFirstQuest; f <= kFlagLastQuest; ++f) {
        if (Flag(f) == kQuestCleared) SetFlag(f, kQuestReported);
    }
    // A damaged count cannot overflow: the counter stops at the 16-bit limit.
    SetFlag(kFlagReports, Flag(kFlagReports) >= 32767 ? 32767 : Flag(kFlagReports) + 1);
    switch (Flag(kFlagReports)) {
        case 1: CampSceneReport1(); return true;
        case 2: CampSceneReport2(); return true;
        case 3: CampSceneReport3(); return true;
        case 4: CampSceneReport4(); return true;
        // From the fifth report on there is no scene, though the flags and the count have moved;
        // false lets the leader's talk run instead.
        default: return false;
    }
}

// On entry the rules are tried in order of priority and the first that fires shuts out the later
// ones. Their flags stay unchanged, so a rule passed over can still fire on a later entry. The
// rules for touches need no such guard against the entry rules, since one call has one trigger.
bool CampFireRules(int trigger) {
    bool fired = false;
    if (trigger == 0 && !fired && Flag(kFlagChapter) == 1) {
        StoryScene02HallReport();
        SetFlag(kFlagChapter, 2);
        fired = true;
    }
    if (trigger == 0 && !fired && Flag(kFlagPrologueDone) == 0) {
        StoryScene14Prologue();
        SetFlag(kFlagPrologueDone, 1);
        fired = true;
    }
    if (trigger == 0 && !fired && Flag(kFlagHall) == 6) {
        CampSceneHallReport();
        SetFlag(kFlagHall, 7);
        fired = true;
    }
    // QuestReport changes flags even as it decides, so it must not be called once another scene
    // has been chosen: the report would be used up without being shown.
    if (trigger == 0 && !fired) fired = QuestReport();
    if (trigger == 5) {
        // The trap plan needs leader 6, an unset trap, at least two requests and cast entry 4 at
        // status 1 or more; otherwise the touch opens the ordinary shopkeeper talk.
        if (Flag(kFlagTrap) == 0 && Flag(kFlagRestRequests) >= 2 && CurrentCharacter == 6 && CastStatus(4) >= 1) {
            CampSceneTrapPlan();
        } else {
            CampSceneShopkeeperTalk();
        }
        // Set for both talks, this stops the end of CampEventCheck from clearing the choice state.
        CampTalkPending = 1;
        fired = true;
    }
    // Slot 6 holds different people depending on the leader, so the actor's code decides which
    // menu opens. If neither code matches, the touch falls through to the leader's talk.
    if (trigger == 6 && Actors[6].code == "plas") {
        CampSceneHealerMenu();
        fired = true;
    }
    if (trigger == 6 && Actors[6].code == "ptia" && CurrentCharacter == 8) {
        CampSceneTialMenu();
        fired = true;
    }
    if (trigger == 9 && !fired && Flag(kFlagCrowWaits) == 1 && CurrentCharacter == 5) {
        CampSceneCrowJoins();
        fired = true;
    }
    // The fallback takes whatever trigger is left and counts as fired whether or not the talk does
    // anything with it. For leaders 1 to 8, a check at the camp fire therefore never sets
    // EventNotFired.
    if (!fired && CurrentCharacter >= 1 && CurrentCharacter <= 8) {
        kLeaderTalks[static_cast<size_t>(CurrentCharacter)](trigger);
        fired = true;
    }
    return fired;
}

// Flag 4 at 0 plays the prologue on entry and then becomes 1. Touches of slots 5 to 7 start talks
// while the flag is 0 or more; a negative value silences the screen.
bool PrologueRules(int trigger) {
    if (trigger == 0 && Flag(kFlagPrologueStarted) == 0) {
        CampScenePrologue();
        SetFlag(kFlagPrologueStarted, 1);
        return true;
    }
    if (Flag(kFlagPrologueStarted) < 0) return false;
    switch (trigger) {
        case 5: CampSceneTalkSlot5(); return true;
        case 6: CampSceneTalkSlot6(); return true;
        case 7: CampSceneTalkSlot7(); return true;
        default: return false;
    }
}

bool TrapRules(int trigger) {
    bool fired = false;
    if (trigger == 7) {
        CampSceneMiti();
        fired = true;
    }
    if (trigger == 5 && Flag(kFlagTrap) == 1 && CurrentCharacter == 6) {
        CampSceneRillAtTrap();
        fired = true;
    }
    // The rule only reads flag 42, so it applies on each entry until that flag is changed
    // elsewhere.
    if (trigger == 0 && Flag(kFlagTrapSeen) == 0 && Flag(kFlagTrap) == 1 && CurrentCharacter == 6) {
        CampSceneTrapVisit();
        fired = true;
    }
    // May fire on the same touch as RILL's scene: its script then replaces hers.
    if (trigger == 5 && Flag(kFlagEpilogue) > 0 && CastStatus(47) == 0) {
        CampSceneAricheJoins();
        fired = true;
    }
    return fired;
}

}  // namespace

// The branches test the screen first, so the same trigger means different things on different
// screens: a touch of slot 5 is the shopkeeper at (0, 3) but the meeting at (4, 1).
void CampEventCheck(int trigger) {
    base::AppendToLog(AreaCalls, "CampEventCheck " + std::to_string(trigger));
    bool fired = false;
    if (OnScreen(0, 3)) {
        fired = CampFireRules(trigger);
    } else if (OnScreen(0, 0)) {
        fired = PrologueRules(trigger);
    } else if (OnScreen(1, 3)) {
        fired = TrapRules(trigger);
    } else if (OnScreen(2, 3)) {
        if (trigger == 0 && Flag(kFlagFirstFight) == 0) {
            CampSceneFirstFight();
            fired = true;
        }
        if (trigger == -10 && Flag(kFlagFirstFight) == 0) {
            CampSceneFirstDefeat();
            fired = true;
        }
    } else if (OnScreen(4, 1)) {
        if (trigger == 5 && Flag(kFlagMoriTial) == 0 && CurrentCharacter == 2) {
            CampSceneMeetTial();
            fired = true;
        }
    } else if (OnScreen(3, 1) || OnScreen(2, 5)) {
        // Both screens share one flag, so the notice appears on whichever is entered first and not
        // on the other.
        if (trigger == 0 && Flag(kFlagNoticeShown) == 0) {
            SetFlag(kFlagNoticeShown, 1);
            CampSceneNoticeOnce();
            fired = true;
        }
    } else if (OnScreen(4, 3)) {
        // No trigger or flag is tested here, so each check on this screen writes the notice again.
        CampSceneNotice();
        fired = true;
    }
    if (!fired) EventNotFired = -1;
    // An open shopkeeper talk keeps its choice mode and cursor; in other cases each check resets
    // them, even when no rule fired.
    if (CampTalkPending == 0) {
        ChoiceMode = 0;
        ChoiceCursor = 0;
    }
}

}  // namespace game
