// script/script_commands_low.cpp: script codes -2..50 and the answers to the four choices.
#include <cstdio>
#include <string>

#include "areas/camp_menu.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/ground.h"
#include "field/map_registry.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "media/cursors.h"
#include "media/music.h"
#include "media/picture_loader.h"
#include "media/sound.h"
#include "media/tint.h"
#include "media/weather.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "script/script_steps.h"
#include "script/text_plane.h"
#include "shell/field_state.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "story/story_scenes.h"

namespace game {

// Carries out the script commands up to code 50 and acts on the player's answer to a choice.
// ScriptStep moves ScriptPos to a line, clears ScriptContinue and passes the code to
// ScriptExecuteLow, which reads its arguments from that line's record. A command that calls
// Continue lets the next line run within the same step; one that doesn't, such as a message or a
// wait, ends the step there. A choice spans several steps: a command sets ChoiceMode, the text
// plane draws its options, and ScriptChoiceAnswer later turns the chosen row into an action and
// clears the mode.
std::array<int, kProgressValueCount> ProgressValues{};
int ItemShownCategory = 0;
int ItemShownEntry = 0;
int ItemShownLabel = 1;
int ScriptLinesSkipped = 0;

namespace {

constexpr int kContinue = 1;

// Hands out the live record, not a copy, so a write through it lasts for later readings of the
// line. ScriptPos isn't checked here; ScriptStep has already kept it within 1..kScriptLineCount -
// 1.
ScriptLineRecord& Line() { return ScriptLines[static_cast<size_t>(ScriptPos)]; }

void Continue() { ScriptContinue = kContinue; }

// Skips the command of the current line: one line on stderr; the loop goes on when the command
// would have let it.
void SkipLine(const char* why, bool goOn) {
    const ScriptLineRecord& line = Line();
    std::fprintf(stderr, "script line %d (command %d): %s; skipped\n", ScriptPos, line.command, why);
    ++ScriptLinesSkipped;
    // Without this the loop stops at the bad line, because ScriptStep set ScriptContinue to 0
    // before the command. The callers here pass true, so a bad index costs one line and not the
    // rest of the script.
    if (goOn) Continue();
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// CheckGround refreshes FloorHeight; its result is not used here.
void GroundActor(int s) {
    const size_t i = static_cast<size_t>(s);
    CheckGround(s);
    // The sign flips between the two: a FloorHeight of 30 puts the actor at ActorZ -30.
    ActorZ[i] = static_cast<float>(-FloorHeight[i]);
    ActorJumpZ[i] = 0;
}

void SetTintPair(int32_t tint, int32_t tint2) {
    WorldTint = tint;
    WorldTint2 = tint2;
}

void CloseWindow(int w) {
    MessageWindows[static_cast<size_t>(w)].active = 0;
    // Message neither wipes the plane nor moves the pen, so without this the next text would be
    // typed on after the old glyphs. Mode 2 also draws the options of a pending choice again.
    ClearTextPlane(2, w);
}

// Fills the window from the current line and restarts typing at its first code. It doesn't call
// Continue, so the step ends here; a typed code 997 in the text can start the next step through
// TypeGlyphCode.
void Message(int w) {
    const ScriptLineRecord& line = Line();
    CurrentWindow = w;
    MessageWindowRecord& win = MessageWindows[static_cast<size_t>(w)];
    win.active = 1;
    win.faceTexture = LoadFaceTexture(line.name);
    win.faceSide = line.c;
    win.x = line.a;
    win.y = line.b;
    win.text = line.text;
    CancelLatch = 20;
    TypePos = 0;
    TypeTimer = 0;
    ConfirmLatch = 0;
}

}  // namespace

// Also called by ScriptStep when the script runs past the last line of the buffer, so it must not
// depend on the current line's contents. Mode 3 wipes the plane of both windows but leaves the pen
// where it was. Any ScriptContinue other than 1 ends the loop.
void ScriptCmdEnd() {
    EventRunning = 0;
    FieldSubState = 0;
    ConfirmLatch = 1;
    JumpKeyLatch = 1;
    ClearTextPlane(3, 0);
    ScriptContinue = 2;
}

namespace {

bool LeaderIsDownOrHit() {
    // The rfind from position 0 is a prefix test: any state that begins with "J-D" counts, "J-DAM"
    // included.
    return PlayerState == "DOWN" || PlayerState == "J-DAM" || PlayerState == "DAM" || PlayerState.rfind("J-D", 0) == 0;
}

void ScriptCmdActorTechnique() {
    ScriptLineRecord& line = Line();
    if (line.c == 0) line.c = 1;   // a later reading of this line acts on the leader
    const int c = line.c;
    if (c == 1) {
        // A leader who is down or hit keeps that state and the technique is dropped, yet the
        // script still goes on.
        if (!LeaderIsDownOrHit()) {
            GroundActor(1);
            PlayerAirborne = 0;
            ActorMoveMode[1] = 0;
            PlayerState = "ATKPOSE";
            LoadActorTechnique(1, line.name);
        }
        Continue();
        return;
    }
    if (c < 4) return;   // 2, 3 and below 0: nothing, the loop stops
    if (c >= kBodySlots) return SkipLine("actor slot out of range", true);
    GroundActor(c);
    ActorMoveMode[static_cast<size_t>(c)] = 0;
    LoadActorTechnique(c, line.name);
    Actors[static_cast<size_t>(c)].state = 5;
    Continue();
}

void ScriptCmdActor5Technique() {
    Actors[5].state = 1;
    LoadActorTechnique(5, Line().name);
    ActorMoveMode[5] = 0;
    // With the leader at X 100 and slot 5 at X 200 this gives 1, and the one name tested below
    // turns it into 0. Equal positions give 0 before that test.
    int facing = ActorX[1] < ActorX[5] ? 1 : 0;
    if (Actors[5].name == "シャドウ") facing = 1 - facing;
    Actors[5].facing = facing;
    Continue();
}

void ScriptCmdChangeLeader() {
    const int c = Line().c;
    // 1..8 are the characters that have input and update routines in the actor pass; with any
    // other number the leader would get neither.
    if (!InRange(c, 1, 8)) return SkipLine("character out of range", true);
    // The order matters: the store runs while CurrentCharacter still holds the old number, the
    // setup once it holds the new one. The technique below comes after the setup because its name
    // is built from the code in Actors[1].
    StoreActiveCharacter();
    CurrentCharacter = c;
    SetupActiveCharacter();
    LoadLeaderPictures();
    LoadLeaderWeaponSprite();
    WorldTint = 0;
    TransitionFrames = 0;
    EnterScreen(0);
    PlayerState = "ATKPOSE";
    LoadActorTechnique(1, Actors[1].code + "sta1");
    if (CompanionKind > 0) {
        Actors[4].state = 5;
        StartCompanionMotion(6);
    }
    Continue();
}

void PlayLineSound(int volumeKind) {
    // No extension is added, so the line's name has to carry its own; the looped sound of code 49
    // gets ".qlw" appended instead.
    PlaySoundEffect(2, "\\data\\def\\" + Line().name, 500, volumeKind);
}

void ShowPicture(int mode, int slot) {
    EventPictureMode = mode;
    PictureFadeStep = 1;
    PictureFadeTimer = 0;
    LoadScrambledTexture(slot, "\\data\\qlcg\\ef2\\" + Line().name + ".qlt");
}

void SetWeatherTints() {
    // Picks the tints by TimeOfDay, not by the weather just set. Outside 1..4 the current tints
    // stay.
    switch (TimeOfDay) {
        case 1: SetTintPair(0xFFFFFF, 0xFFFFFF); break;
        case 2:
        case 4: SetTintPair(0xFFBB77, 0xFFDD99); break;
        case 3: SetTintPair(0x224488, 0xAAAAFF); break;
        default: break;
    }
}

}  // namespace

void ScriptCmdMessage1() { Message(1); }
void ScriptCmdMessage2() { Message(2); }

void ScriptExecuteLow(int command) {
    ScriptLineRecord& line = Line();
    const size_t c = static_cast<size_t>(line.c);   // used only after its range check
    switch (command) {
        case -2: CloseWindow(2); Continue(); break;
        case -1: CloseWindow(1); Continue(); break;
        case 0: ScriptCmdEnd(); break;
        case 1: ScriptCmdMessage1(); break;
        case 2: ScriptCmdMessage2(); break;
        case 3: case 4: case 23: case 40: Continue(); break;   // marks without effect
        case 5: PlayMusic(line.name); Continue(); break;
        case 7: ScriptCmdActorTechnique(); break;
        case 8: ScriptCmdActor5Technique(); break;
        case 11: {
            const int facing = ActorX[1] < ActorX[5] ? 1 : 0;
            Actors[1].facing = facing;
            Actors[5].facing = facing;
            Continue();
            break;
        }
        case 12:
            // The old tint has to be taken before ScreenSetLighting, since WorldTint is read again
            // after it as the colour to fade to.
            FadeFromColor = WorldTint;
            ScreenSetLighting();
            FadeToColor = WorldTint;
            FadeToColor2 = WorldTint2;
            StartFade(0, WorldTint);
            Continue();
            break;
        case 13: StartFade(WorldTint, 0); TransitionFrames = 0; Continue(); break;
        case 16:
            if (!InRange(line.c, 0, kProgressValueCount - 1)) return SkipLine("progress index out of range", true);
            ProgressValues[c] = line.a;
            Continue();
            break;
        case 17:
            if (!InRange(line.c, 0, kStoryFlagCount - 1)) return SkipLine("story flag out of range", true);
            StoryFlags[c] = line.a;
            Continue();
            break;
        case 18:
            if (CompanionKind > 0) {
                LoadActorTechnique(4, Actors[4].code + line.name);
                Actors[4].state = 5;
            }
            Continue();
            break;
        case 19: PlayLineSound(1); Continue(); break;
        case 20: PlayLineSound(2); Continue(); break;
        // No Continue here: the lines after this one must not run once the event is over.
        case 22: PendingState = kStateTitle; EventRunning = 0; break;
        case 25:
            CurrentScreen().bossFight = 1;
            BossBannerTimer = 0;
            BossBannerX = -480;
            Continue();
            break;
        // The four choice codes only set the mode and put the cursor on the first row. The labels
        // appear with the next ClearTextPlane in mode 2 or 3, which draws them whenever ChoiceMode
        // is above 0; mode 3 has no labels of its own.
        case 27: ChoiceMode = 4; ChoiceCursor = 1; Continue(); break;
        case 28: ChoiceMode = 1; ChoiceCursor = 1; Continue(); break;
        case 29: ChoiceMode = 2; ChoiceCursor = 1; Continue(); break;
        case 30: ChoiceMode = 3; ChoiceCursor = 1; Continue(); break;
        // Kind 0 makes codes 18 and 46 leave slot 4 alone, and state 0 makes the actor pass treat
        // it as free.
        case 31: CompanionKind = 0; Actors[4].state = 0; Continue(); break;
        case 32:
            if (!InRange(line.c, 0, kActorSlots - 1)) return SkipLine("actor slot out of range", true);
            // An actor in any other state keeps its motion, and the line passes without a message.
            if (Actors[c].state == 1) {
                LoadActorTechnique(line.c, line.name);
                Actors[c].state = 5;
            }
            Continue();
            break;
        case 34:
            if (!InRange(line.c, 0, kActorSlots - 1)) return SkipLine("actor slot out of range", true);
            Actors[c].facing = ActorX[1] > ActorX[c] ? 1 : 0;
            Continue();
            break;
        case 36: WindowsHidden = WindowsHidden == 0 ? 1 : 0; Continue(); break;
        case 37:
            FadeFromColor = WorldTint;
            TimeOfDay = 1;
            SetTintPair(0xFFFFFF, 0xFFFFFF);
            FadeToColor = 0xFFFFFF;
            FadeToColor2 = 0xFFFFFF;
            StartFade(FadeFromColor, WorldTint);
            Continue();
            break;
        case 38: ShowPicture(1, 1); Continue(); break;
        case 39: ShowPicture(2, 2); Continue(); break;
        // Leaves ScriptContinue at 0, so the following line waits for a later ScriptStep.
        case 41: WaitCounter = line.a; break;
        case 42: ActorX[4] += static_cast<float>(line.a); Continue(); break;
        case 43:
            if (!InRange(line.c, 0, kActorSlots - 1)) return SkipLine("actor slot out of range", true);
            Actors[c].facing = line.a;
            Continue();
            break;
        case 44:
            PlayerAirborne = 1;
            PlayerPose = 0;
            PlayerFrameTimer = 0;
            PlayerJumpSpeed = -24;
            ActorZ[1] = 0;
            PlayerState = "JUMP";
            Continue();
            break;
        case 45: PendingState = kStateStaffRoll; Continue(); break;
        case 46: ScriptCmdChangeLeader(); break;
        case 47: MinMonsterLevel = 0; PlaceLeaderPreset(line.c); Continue(); break;
        case 48:
            CurrentScreen().lightMode = line.c != 0 ? 2 : 0;
            Continue();
            break;
        case 49: PlayLoopSound("\\data\\def\\" + line.name + ".qlw"); Continue(); break;
        case 50: WeatherKind = line.c; SetWeatherTints(); Continue(); break;
        default: break;   // codes without an action stop the loop
    }
}

void ScriptChoiceAnswer(int answer) {
    // Copied before any action runs, so the row tests below don't depend on what an action does to
    // the cursor.
    const int row = ChoiceCursor;
    switch (ChoiceMode) {
        case 1:   // shop
            if (answer != 0) break;
            if (row == 1) PendingState = kStateShop;
            if (row == 2) PendingState = kStateWorkshop;
            if (row == 3) {
                ShopTalkScene();
                ScriptPos = 0;
            }
            break;
        case 2:   // camp; a cancel counts as row 4
            if (answer != 0 || row == 4) {
                CampMenuClose();
            } else if (row == 1) {
                CampMenuHeal();
            } else if (row == 2) {
                PendingState = kStateRosterLeader;
            } else if (row == 3) {
                PendingState = kStateRosterCompanion;
                PendingStateArg = 1;
            }
            break;
        case 4:   // dig
            if (answer == 0 && row == 1) StartDigging();
            break;
        default: break;   // plain: every answer only closes
    }
    // Reached on every path, a cancel included. If the mode stayed above 0, each later clearing of
    // the text plane would draw the old options again.
    ChoiceCursor = 1;
    ChoiceMode = 0;
}

void ResetScriptCommandsState() {
    // StoryFlags and ScriptPos are not reset here, although commands in this code write them.
    ProgressValues.fill(0);
    ItemShownCategory = 0;
    ItemShownEntry = 0;
    ItemShownLabel = 1;
    ScriptLinesSkipped = 0;
}

}  // namespace game
