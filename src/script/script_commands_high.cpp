// script/script_commands_high.cpp: script codes 51 and up and the item routines they call.
#include <cstdio>
#include <limits>
#include <string>

#include "areas/side_room.h"
#include "base/random.h"
#include "combat/effect_start.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/area_exits.h"
#include "field/ground.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/field_background.h"
#include "media/sound.h"
#include "media/tint.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "persist/save_screen.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "script/script_steps.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"
#include "story/story_scenes.h"

namespace game {

namespace {

// Carries out script codes 51 and up on the line at ScriptPos. ScriptExecuteHigh either acts
// directly or calls a helper or item routine, and the result for the step loop travels through
// ScriptContinue: Continue lets the next line run in the same step, while a path that does not
// call it stops the loop. Operands that index actor slots, monsters, scenes or items are checked
// first, and a bad one is reported and counted, after which the script goes on.
ScriptLineRecord& Line() { return ScriptLines[static_cast<size_t>(ScriptPos)]; }

void Continue() { ScriptContinue = 1; }

void SkipLine(const char* why) {
    std::fprintf(stderr, "script line %d (command %d): %s; skipped\n", ScriptPos, Line().command, why);
    ++ScriptLinesSkipped;
    Continue();
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

void PlayItemSound() { PlaySoundEffect(3, "\\data\\def\\kira1", 500, 2); }

void RecordShownItem(int category, int entry) {
    ItemShownCategory = category;
    ItemShownEntry = entry;
    ItemShownLabel = AreaName == "闇の間" ? 2 : 1;
}

// Both ends are meant to be included: 27 to 29 asks RandomDraw for 3 values and adds 27.
int RandomBetween(int lo, int hi) { return base::RandomDraw(hi - lo + 1) + lo; }

// CheckGround has to run before FloorHeight is read. Height is negative upwards, so a floor of 40
// gives a Z of -40, and any jump offset is dropped.
void GroundActor(int s) {
    const size_t i = static_cast<size_t>(s);
    CheckGround(s);
    ActorZ[i] = static_cast<float>(-FloorHeight[i]);
    ActorJumpZ[i] = 0;
}

void ScriptCmdStandActor() {
    ScriptLineRecord& line = Line();
    // Line() returns a reference, so this writes into the script buffer itself and lasts until the
    // line is stored again.
    if (line.c == 0) line.c = 1;   // a later reading of this line acts on the leader
    if (line.c == 1) {
        GroundActor(1);
        PlayerAirborne = 0;
        ActorMoveMode[1] = 0;
        PlayerState = "ATKPOSE";
        Continue();
    } else if (line.c == 4) {
        GroundActor(4);
        ActorMoveMode[4] = 0;
        Actors[4].state = 5;
        StartCompanionMotion(6);
        Continue();
    }
}

void SetTimeOfDayTints(int phase) {
    TimeOfDay = phase;
    switch (phase) {
        case 1: WorldTint = 0xFFFFFF; WorldTint2 = 0xFFFFFF; break;
        case 2: WorldTint = 0xFFBB77; WorldTint2 = 0xFFDD99; break;
        case 3: WorldTint = 0x224488; WorldTint2 = 0xAAAAFF; break;
        case 4: WorldTint = 0xFFDD99; WorldTint2 = 0xFFEEBB; break;
        // An unknown phase is still stored in TimeOfDay, but both tints keep their previous
        // values.
        default: break;
    }
}

// Returns from the event picture to the field. The cross-fade counters are cleared too, so a fade
// cut short here does not carry on when the next picture is shown.
void EndPicture(bool toBlack) {
    EventPictureMode = 0;
    PictureFadeStep = 0;
    PictureFadeTimer = 0;
    TransitionFrames = 0;
    if (toBlack) {
        StartFade(WorldTint, 0);
    } else {
        StartFade(0, WorldTint);
    }
}

}  // namespace

void ScriptGiveItem() {
    const ScriptLineRecord& line = Line();
    // Recorded before the range check; the failing branch then replaces category and entry with 0,
    // so the popup never gets an index from a bad line.
    RecordShownItem(line.a, line.b);
    if (InRange(line.a, 0, kItemCategoryCount - 1) && InRange(line.b, 0, kItemEntryCount - 1)) {
        int& owned = Items[static_cast<size_t>(line.a)][static_cast<size_t>(line.b)].owned;
        // The count is clamped to the 16-bit range: the popup still shows what was recorded.
        const long sum = static_cast<long>(owned) + line.c;
        // Adding 10 to 32760 gives 32770, which is stored as 32767.
        owned = static_cast<int>(std::min<long>(std::max<long>(sum, std::numeric_limits<int16_t>::min()),
                                                std::numeric_limits<int16_t>::max()));
    } else {
        std::fprintf(stderr, "script line %d (command 65): item %d/%d out of range; not added\n", ScriptPos,
                     line.a, line.b);
        ++ScriptLinesSkipped;
        ItemShownCategory = 0;
        ItemShownEntry = 0;
    }
    // Sound and popup follow in both branches, even when nothing was added. Continuing the script
    // is left to the caller.
    PlayItemSound();
    ItemInfoTimer = 300;
}

void ScriptGiveRandomItem() {
    // One roll picks the group: 1 gives entry 30 of a category from 1 to 8, 2 gives category 14, 3
    // gives entries 27 to 29 of category 17, and the remaining five values give its entries 2 to
    // 10.
    const int r = RandomBetween(1, 8);
    int category = 17;
    int entry = 0;
    if (r == 1) {
        category = RandomBetween(1, 8);
        entry = 30;
    } else if (r == 2) {
        category = 14;
        entry = RandomBetween(1, 2);
    } else if (r == 3) {
        entry = RandomBetween(27, 29);
    } else {
        entry = RandomBetween(2, 10);
    }
    int& owned = Items[static_cast<size_t>(category)][static_cast<size_t>(entry)].owned;
    if (owned < std::numeric_limits<int16_t>::max()) ++owned;   // the count stays in 16 bits
    RecordShownItem(category, entry);
    PlayItemSound();
    ItemInfoTimer = 300;
}

// Gives and records nothing: the popup works with whatever ItemShownCategory and ItemShownEntry
// already hold.
void ScriptShowItemPopup() {
    PlayItemSound();
    ItemInfoTimer = 300;
}

void ScriptExecuteHigh(int command) {
    ScriptLineRecord& line = Line();
    // A negative operand turns into a huge index here, so a case that uses c must test line.c
    // before it.
    const size_t c = static_cast<size_t>(line.c);   // used only after its range check
    switch (command) {
        case 51:
            CurrentScreenX = line.a;
            CurrentScreenY = line.b;
            PlaceLeaderAfterWarp(line.c);
            Continue();
            break;
        case 52: CurrentScreen().sceneryKind = line.c; Continue(); break;
        case 53:
            // A number outside the scene table would restart the buffer on itself forever.
            if (!InRange(line.c, 1, kStorySceneCount)) return SkipLine("story scene out of range");
            PlayStoryScene(line.c);
            Continue();
            break;
        case 54: ScreenSetAmbient(line.c); Continue(); break;
        case 55:
            if (!InRange(line.c, 0, kActorSlots - 1)) return SkipLine("actor slot out of range");
            // Height offsets are added to Y: with Y 300, Z -40, no jump and b 10, the effect
            // starts at 300 - 40 - 50 + 10 = 220.
            StartEffectAnimation(line.c, line.name, ActorX[c], ActorY[c] + ActorZ[c] + ActorJumpZ[c] - 50 + line.b, 3, 1);
            Continue();
            break;
        case 56:
            // Slots 5 to 10 are the same range that ScriptStartFromArea sets to idle.
            if (!InRange(line.c, 5, 10) || !InRange(line.a, 0, 35)) return SkipLine("monster slot or kind out of range");
            MonsterSpawn(line.c, line.a);
            Continue();
            break;
        case 57:
            SlowMotion = 0;
            FreezeFlag = 0;
            BossPhase = 2;
            Screens[13][3].eventWhenCleared = 1;
            BossIconSelect();
            Continue();
            break;
        case 58: StaffRollAuto = -1; Continue(); break;
        case 59: ScriptShowItemPopup(); Continue(); break;
        case 60: PictureMode = 1; Continue(); break;
        case 61: PictureMode = 0; Continue(); break;
        // DrawCaption counts down before it draws, so the first frame shown uses 239.
        case 62: CaptionTimer = 240; CaptionText = line.name; Continue(); break;
        // Has no Continue here because the helper decides that itself.
        case 63: ScriptCmdStandActor(); break;
        case 64: ScriptGiveRandomItem(); Continue(); break;
        case 65: ScriptGiveItem(); Continue(); break;
        case 200:
            QuakeFrames = line.c;
            if (line.c == 10) PlaySoundEffect(2, "\\data\\def\\bikkuri1", 500, 1);
            Continue();
            break;
        case 202:
            EnterScreen(1);
            TransitionFrames = 0;
            StartFade(0, WorldTint);
            Continue();
            break;
        case 203: EndPicture(false); Continue(); break;
        case 204: EndPicture(true); Continue(); break;
        case 205:
            if (!InRange(line.c, 0, kActorSlots - 1)) return SkipLine("actor slot out of range");
            LoadActorTechnique(line.c, line.name);
            Continue();
            break;
        case 206:
            if (!InRange(line.c, 0, kBodySlots - 1)) return SkipLine("actor slot out of range");
            // A 0 means keep this coordinate, so a line can move an actor along one axis only.
            if (line.a != 0) ActorX[c] = static_cast<float>(line.a);
            if (line.b != 0) ActorY[c] = static_cast<float>(line.b);
            // Onto the floor under the new spot; a jump the actor was given stays.
            CheckGround(line.c);
            ActorZ[c] = static_cast<float>(-FloorHeight[c]);
            // Slot 8 is the exception: its height is 0 whatever the floor beneath it.
            if (line.c == 8) ActorZ[8] = 0;
            Continue();
            break;
        // Only requests the state change and stops the loop, so the following line waits for a
        // later step; code 224 also sets PendingState but lets the script run on.
        case 210: PendingState = kStateRosterCompanion; PendingStateArg = line.c; break;
        case 211: DialoguePanelOn = -1; Continue(); break;
        case 212: DialoguePanelOn = 0; Continue(); break;
        case 220:
            if (!InRange(line.c, 0, kActorSlots - 1)) return SkipLine("actor slot out of range");
            Actors[c].state = 0;
            Continue();
            break;
        case 222: EnterSideRoom(line.c); EnterScreen(1); Continue(); break;
        case 223: SideRoomLight = 0; LeaveSideRoom(); EnterScreen(0); Continue(); break;
        case 224:
            StartFade(0, WorldTint);
            TransitionFrames = 0;
            SaveScreenMode = 2;
            PendingState = kStateSaveScreen;
            Continue();
            break;
        case 225: CurrentScreen().lightMode = line.c; Continue(); break;
        case 226: TakeAreaExit(line.c); EnterScreen(0); Continue(); break;
        case 227: SetTimeOfDayTints(line.c); Continue(); break;
        // The same as 222 with the room fixed at 1; the line's c is ignored.
        case 228: EnterSideRoom(1); EnterScreen(1); Continue(); break;
        // Unlike 223 this does not call EnterScreen, so a script using it has to bring up the
        // screen by another command.
        case 229: SideRoomLight = 0; LeaveSideRoom(); Continue(); break;
        default: break;   // codes without an action stop the loop
    }
}

}  // namespace game
