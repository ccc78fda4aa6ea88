// The script commands through the real frame loop: each command of a short script, what it
// changes and whether the next line runs in the same frame; the choices and their answers; waits;
// the tints of the weather and the time of day; and the lines that are skipped because a number
// on them is out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "areas/side_room.h"
#include "field/screen_entry.h"
#include "field/screen_edges.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "items/item_table.h"
#include "media/field_background.h"
#include "persist/save_screen.h"
#include "media/tint.h"
#include "media/weather.h"
#include "combat/technique_loading.h"
#include "monsters/kind_definitions.h"
#include "monsters/kind_table.h"
#include "monsters/monster_drawing.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "script/script_steps.h"
#include "shell/call_trace.h"
#include "shell/field_state.h"
#include "shell/field_test_support.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

namespace {

using namespace game;

// One script line as ScriptSetLine takes it.
struct L {
    // With every argument defaulted and no explicit keyword, a brace list becomes a line: {16, 7,
    // "", 42} is command 16 with c 7 and a 42. The name sits between c and a, so it has to be
    // given, even empty, to reach a and b.
    L(int command_ = 0, int c_ = 0, std::string name_ = "", int a_ = 0, int b_ = 0, std::string text_ = "")
        : command(command_), c(c_), name(std::move(name_)), a(a_), b(b_), text(std::move(text_)) {}
    int command;
    int c;
    std::string name;
    int a, b;
    std::string text;
};

constexpr int kKeyZ = 90;
constexpr int kKeyDown = 40;

// The fixture starts a real game and then forces a quiet field screen with a living leader in slot
// 1. Tests hand their lines to Run and read the globals afterwards.
class ScriptCommands : public testsupport::GameLoopFixture {
protected:
    void SetUp() override {
        GameLoopFixture::SetUp();
        // The game keeps its state in globals, so they are reset before the game starts, or a test
        // would see what the one before it left.
        fieldframetest::ResetEveryModule();
        ASSERT_TRUE(StartGame());
        // This frame has to come before the assignments below, which overwrite whatever it did to
        // the state, the screen and the leader.
        Pass();
        GameState = kStateField;
        FieldSubState = 0;
        CurrentScreenX = 1;
        CurrentScreenY = 1;
        CurrentScreen().sceneryKind = 0;
        CurrentScreen().lightMode = 0;
        // No monsters are left on the screen by default; the spawn test sets this to 1 because the
        // spawner needs it.
        CurrentScreen().monstersLeft = 0;
        CurrentCharacter = 1;
        Characters[1].chargeMax = 3;
        Actors[1].state = 1;
        Actors[1].hp = Actors[1].maxHp = 80;
        // The case of command 34 relies on this place: actor 6 stands at x 100, the leader at 500,
        // so facing 1 means looking toward greater x.
        ActorX[1] = 500;
        ActorY[1] = 300;
    }

    // Writes the lines from line 1 on, the end after them, and starts the script as an area event
    // does; then runs one frame.
    void Run(const std::vector<L>& lines) {
        int n = 0;
        for (const L& l : lines) ScriptSetLine(++n, l.command, l.c, l.name, l.a, l.b, l.text);
        // The end has to be written each time, because the table still holds the lines of an
        // earlier, longer script. After the loop n is the number of lines, so n + 1 is the first
        // free one.
        ScriptLines[static_cast<size_t>(n + 1)].command = 0;
        // The start steps the script itself, up to the first command that stops. The frame after
        // it then moves the timers and banners on, which is why some checks allow a little slack
        // instead of asking for the exact start value.
        ScriptStartFromArea();
        Pass();
    }
};

// Commands that let the next line run: a script of the command and the end finishes in the frame
// it starts, with the command's effect in place.
struct ContinueCase {
    const char* label;
    L line;
    // Runs ahead of the script and sets the value the command has to change, so a check cannot
    // pass on a value that was already right.
    std::function<void()> before;
    // Runs after the frame, once the script has been seen to end.
    std::function<void()> check;
};

TEST_F(ScriptCommands, CommandsThatContinueActAndLetTheScriptEndInTheSameFrame) {
    const std::vector<ContinueCase> cases = {
        {"3 mark", {3}, [] {}, [] {}},
        {"4 mark", {4}, [] {}, [] {}},
        {"16 progress", {16, 7, "", 42}, [] {}, [] { EXPECT_EQ(ProgressValues[7], 42); }},
        {"17 story flag", {17, 200, "", 5}, [] {}, [] { EXPECT_EQ(StoryFlags[200], 5); }},
        {"23 roll mark", {23}, [] {}, [] {}},
        {"40 no effect", {40}, [] {}, [] {}},
        {"25 boss banner", {25}, [] { BossBannerX = 0; BossBannerTimer = 9; },
         [] {
             // Besides restarting the banner, the command marks the current screen as a boss
             // fight.
             EXPECT_EQ(CurrentScreen().bossFight, 1);
             EXPECT_LT(BossBannerX, -400);   // restarted from -480, then drawn once
         }},
        {"27 dig choice", {27}, [] {}, [] { EXPECT_EQ(ChoiceMode, 4); }},
        {"29 camp choice", {29}, [] {}, [] { EXPECT_EQ(ChoiceMode, 2); }},
        {"30 plain choice", {30}, [] {}, [] { EXPECT_EQ(ChoiceMode, 3); }},
        {"31 dismiss companion", {31}, [] { CompanionKind = 2; Actors[4].state = 1; },
         [] {
             // Both the kind and the state of slot 4 have to go to 0; either one alone would leave
             // half a companion behind.
             EXPECT_EQ(CompanionKind, 0);
             EXPECT_EQ(Actors[4].state, 0);
         }},
        {"34 face the leader", {34, 6}, [] { ActorX[6] = 100; Actors[6].facing = 0; },
         [] { EXPECT_EQ(Actors[6].facing, 1); }},
        {"36 hide windows", {36}, [] { WindowsHidden = 0; }, [] { EXPECT_EQ(WindowsHidden, 1); }},
        {"37 daylight", {37}, [] { TimeOfDay = 3; WorldTint = 0x224488; },
         [] {
             // The fade runs from the tint the world had, 0x224488, to white, while the time of
             // day jumps from 3 to 1 at once.
             EXPECT_EQ(TimeOfDay, 1);
             EXPECT_EQ(FadeToColor, 0xFFFFFF);
             EXPECT_EQ(FadeFromColor, 0x224488);
         }},
        {"38 picture", {38, 0, "ev01"}, [] {},
         [] {
             EXPECT_EQ(EventPictureMode, 1);
             EXPECT_EQ(PictureFadeStep, 1);
         }},
        {"39 picture behind", {39, 0, "ev01"}, [] {}, [] { EXPECT_EQ(EventPictureMode, 2); }},
        {"42 shift companion", {42, 0, "", -30}, [] { ActorX[4] = 200; }, [] { EXPECT_EQ(ActorX[4], 170); }},
        {"43 facing", {43, 9, "", 1}, [] { Actors[9].facing = 0; }, [] { EXPECT_EQ(Actors[9].facing, 1); }},
        {"44 leader jump", {44}, [] {},
         [] {
             EXPECT_EQ(PlayerState, "JUMP");
             EXPECT_EQ(PlayerAirborne, 1);
         }},
        {"48 light shafts", {48, 3}, [] {}, [] { EXPECT_EQ(CurrentScreen().lightMode, 2); }},
        {"50 weather", {50, 2}, [] { TimeOfDay = 3; }, [] {
             // With time of day 3, weather 2 gives the same pair of tints that the tint test
             // expects for weather 0.
             EXPECT_EQ(WeatherKind, 2);
             EXPECT_EQ(WorldTint, 0x224488);
             EXPECT_EQ(WorldTint2, 0xAAAAFF);
         }},
        {"45 staff roll", {45}, [] {}, [] { EXPECT_EQ(GameState, kStateStaffRoll); }},
    };
    // All cases share one game, so what one changes is still there for the next. Only the game
    // state, the fade count and whatever the case sets in its own preparation are put back.
    for (const ContinueCase& k : cases) {
        SCOPED_TRACE(k.label);
        // A case may leave the field, as the staff roll does, and the next one has to start from
        // there again.
        GameState = kStateField;
        FadeFrames = 0;
        k.before();
        Run({k.line});
        // The end line follows the command directly, so a script that is no longer running after
        // one frame shows that the command let the loop go on.
        EXPECT_EQ(EventRunning, 0);
        k.check();
    }
}

// Commands that stop the loop: the script is still running after the frame, at that line, and
// the next line has not run.
TEST_F(ScriptCommands, CommandsThatStopHoldTheScriptAtTheirLine) {
    // Of the negative codes only -3 is here; the step loop tests use -1 and -2 as lines that
    // continue.
    for (int code : {6, 9, 10, 14, 15, 21, 24, 26, 33, 35, -3, 66, 150, 201, 230}) {
        SCOPED_TRACE(code);
        GameState = kStateField;
        StoryFlags[3] = 0;
        Run({{code}, {17, 3, "", 1}});
        EXPECT_EQ(EventRunning, 1);
        EXPECT_EQ(ScriptPos, 1);
        EXPECT_EQ(StoryFlags[3], 0);
    }
}

TEST_F(ScriptCommands, ReturnToTitleEndsTheScriptAndStops) {
    Run({{22}, {17, 3, "", 1}});
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(StoryFlags[3], 0);
    EXPECT_EQ(GameState, kStateTitle);
}

TEST_F(ScriptCommands, ActorTechniqueActsOnTheLeaderUnlessHitAndStopsForSlots2And3) {
    // Walking and airborne are set first so that both the pose and the landing show up as changes.
    PlayerState = "WALK";
    PlayerAirborne = 1;
    Run({{7, 0, "tiawin1"}, {17, 4, "", 1}});
    EXPECT_EQ(ScriptLines[1].c, 1);   // the line now names the leader
    EXPECT_EQ(PlayerState, "ATKPOSE");
    EXPECT_EQ(PlayerAirborne, 0);
    EXPECT_EQ(StoryFlags[4], 1);

    // A leader that was hit is left to its own reaction: the command does not pose it.
    PlayerState = "J-DOWN";
    Run({{7, 1, "tiawin1"}, {17, 5, "", 1}});
    EXPECT_NE(PlayerState, "ATKPOSE");
    EXPECT_EQ(StoryFlags[5], 1);

    // Slot 2 holds the script at this line, so flag 6 stays 0 and the script is still running
    // after the frame.
    Run({{7, 2, "sta1"}, {17, 6, "", 1}});
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[6], 0);

    // Another actor goes from state 1 to state 5 and the script carries on to its end in the same
    // frame.
    Actors[7].state = 1;
    Run({{7, 7, "sta1"}});
    EXPECT_EQ(Actors[7].state, 5);
    EXPECT_EQ(EventRunning, 0);
}

TEST_F(ScriptCommands, WeatherAndTimeOfDayTints) {
    // For command 50 the value is the weather and the phase is the time of day set beforehand. For
    // 227 the value is the time of day itself and the phase is not used.
    struct Tint {
        int command, value, phase;
        int32_t tint, tint2;
    };
    // Phase 4 differs between the two: command 50 repeats the tints of phase 2, while 227 gives
    // the lighter pair 0xFFDD99 and 0xFFEEBB. Number 5 has no tints in either, so the start values
    // 0x123456 and 0x654321 have to survive.
    const Tint cases[] = {
        {50, 0, 1, 0xFFFFFF, 0xFFFFFF}, {50, 0, 2, 0xFFBB77, 0xFFDD99}, {50, 0, 3, 0x224488, 0xAAAAFF},
        {50, 0, 4, 0xFFBB77, 0xFFDD99}, {50, 0, 5, 0x123456, 0x654321},
        {227, 1, 0, 0xFFFFFF, 0xFFFFFF}, {227, 2, 0, 0xFFBB77, 0xFFDD99}, {227, 3, 0, 0x224488, 0xAAAAFF},
        {227, 4, 0, 0xFFDD99, 0xFFEEBB}, {227, 5, 0, 0x123456, 0x654321},
    };
    for (const Tint& k : cases) {
        SCOPED_TRACE(std::to_string(k.command) + " " + std::to_string(k.value) + " " + std::to_string(k.phase));
        WorldTint = 0x123456;
        WorldTint2 = 0x654321;
        // For 227 the time of day is left as the previous case had it, which is a different number
        // each time (5 before the first), so the check below sees the command write it.
        if (k.command == 50) TimeOfDay = k.phase;
        Run({{k.command, k.value}});
        EXPECT_EQ(WorldTint, k.tint);
        EXPECT_EQ(WorldTint2, k.tint2);
        if (k.command == 227) {
            EXPECT_EQ(TimeOfDay, k.value);
        }
    }
}

TEST_F(ScriptCommands, WaitsHoldTheScriptForTheirFrames) {
    for (int frames : {1, 2}) {
        SCOPED_TRACE(frames);
        StoryFlags[8] = 0;
        Run({{41, 0, "", frames}, {17, 8, "", 1}});
        // Run has already passed one frame, so counting starts at 1: a wait of 1 lets the flag
        // line run in pass 2, a wait of 2 in pass 3.
        int passes = 1;   // the start frame
        // The limit of 10 ends the loop if the wait never does, and the count check then fails.
        while (StoryFlags[8] == 0 && passes < 10) {
            Pass();
            ++passes;
        }
        EXPECT_EQ(passes, frames + 1);
        EXPECT_EQ(EventRunning, 0);
    }
}

TEST_F(ScriptCommands, ShopChoiceConfirmOnRow1OpensTheShopAndTheScriptGoesOnWhenItCloses) {
    Run({{28}, {1, 1, "", 64, 300, "998001"}, {17, 9, "", 1}});
    EXPECT_EQ(ChoiceMode, 1);
    EXPECT_EQ(ChoiceCursor, 1);
    EXPECT_EQ(ScriptPos, 2);
    Passes(30);                 // the question is typed
    Pass({kKeyZ});              // confirm on row 1
    EXPECT_EQ(GameState, kStateShop);
    EXPECT_EQ(ChoiceMode, 0);
    EXPECT_EQ(StoryFlags[9], 0);
    // These frames show that the script stays put as long as the shop is open.
    Passes(3);
    EXPECT_EQ(GameState, kStateShop);
    ScriptStartFromMenu();      // as the shop does when it closes
    // The start from a menu only asks for the field state through PendingState; it takes a frame
    // to carry the change out.
    Pass();
    EXPECT_EQ(GameState, kStateField);
    EXPECT_EQ(StoryFlags[9], 1);
    EXPECT_EQ(EventRunning, 0);
}

TEST_F(ScriptCommands, ChoiceAnswersByModeAndRow) {
    // Answer 0 accepts the row and 1 declines. A pending of 0 means that no change of state is
    // asked for, and an empty call that no routine is expected. Accepting row 1 of the shop is
    // left to the test above.
    struct Answer {
        int mode, row, answer;
        int pending;
        const char* call;
    };
    const Answer cases[] = {
        {1, 2, 0, kStateWorkshop, ""}, {1, 3, 0, 0, "ShopTalkScene"}, {1, 1, 1, 0, ""},
        {2, 1, 0, 0, "CampMenuHeal"}, {2, 2, 0, kStateRosterLeader, ""},
        {2, 3, 0, kStateRosterCompanion, ""}, {2, 4, 0, 0, "CampMenuClose"}, {2, 1, 1, 0, "CampMenuClose"},
        {3, 1, 0, 0, ""}, {4, 1, 0, 0, "StartDigging"}, {4, 1, 1, 0, ""},
    };
    for (const Answer& k : cases) {
        SCOPED_TRACE(std::to_string(k.mode) + "/" + std::to_string(k.row) + "/" + std::to_string(k.answer));
        PendingState = 0;
        PendingStateArg = 0;
        // The area gets a name and the dig area is emptied, so the two can only be equal
        // afterwards if digging took the name over.
        AreaName = "海岸";
        DigArea.clear();
        CallTrace.clear();
        // Tracing is on only around the answer, so calls made elsewhere do not end up in the
        // count.
        CallTraceOn = true;
        ScriptPos = 5;
        ChoiceMode = k.mode;
        ChoiceCursor = k.row;
        // The answer is given directly, without a frame, so PendingState can be read before the
        // main loop acts on it.
        ScriptChoiceAnswer(k.answer);
        CallTraceOn = false;
        EXPECT_EQ(PendingState, k.pending);
        // The companion roster also needs its argument set to 1.
        if (k.pending == kStateRosterCompanion) {
            EXPECT_EQ(PendingStateArg, 1);
        }
        const std::string call = k.call;
        // Digging is known by its effect on DigArea and not looked up in the trace.
        if (call == "StartDigging") {
            EXPECT_EQ(DigArea, AreaName);   // digging moved here
        } else {
            EXPECT_EQ(std::count(CallTrace.begin(), CallTrace.end(), call), call.empty() ? 0 : 1);
        }
        // The shop talk puts the position back to 0, the line before the first; every other answer
        // leaves it at 5.
        EXPECT_EQ(ScriptPos, call == "ShopTalkScene" ? 0 : 5);
        // Whatever the answer, the choice is closed and the cursor is back on row 1, ready for the
        // next question.
        EXPECT_EQ(ChoiceMode, 0);
        EXPECT_EQ(ChoiceCursor, 1);
    }
}

// A number that indexes a table is checked: out of range the command is skipped and the script
// goes on with the next line.
TEST_F(ScriptCommands, OutOfRangeIndicesSkipTheCommand) {
    // The flag lines test the edge: 200 is accepted among the continuing commands and 201 is
    // refused here. Command 46 refuses 0 as well as 9, so its numbers do not start at 0.
    const std::vector<L> cases = {
        {16, 21, "", 1}, {16, -1, "", 1}, {17, 201, "", 1}, {17, -1, "", 1}, {32, 16, "x"}, {34, 16},
        {43, -1, "", 1}, {7, 11, "x"}, {46, 9}, {46, 0},
    };
    for (const L& k : cases) {
        SCOPED_TRACE(std::to_string(k.command) + " c " + std::to_string(k.c));
        // The counter is not reset between scripts, so each case compares it with its own start
        // value and expects exactly one more.
        const int skipped = ScriptLinesSkipped;
        StoryFlags[10] = 0;
        // Only one capture of stderr may be open at a time, so the text is fetched in the same
        // pass, before the next case begins.
        testing::internal::CaptureStderr();
        Run({k, {17, 10, "", 1}});
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ScriptLinesSkipped, skipped + 1);
        EXPECT_NE(err.find("skipped"), std::string::npos);
        // The line after the skipped one has run in the same frame, so a bad number costs one
        // command and not the script.
        EXPECT_EQ(StoryFlags[10], 1);
        EXPECT_EQ(EventRunning, 0);
    }
}

TEST_F(ScriptCommands, HighCommandsThatContinue) {
    const std::vector<ContinueCase> cases = {
        {"52 scenery kind", {52, 25}, [] {}, [] { EXPECT_EQ(CurrentScreen().sceneryKind, 25); }},
        {"57 boss fight", {57}, [] { SlowMotion = 1; FreezeFlag = 1; },
         [] {
             // The clearing event is set on screen 13, 3, although the script runs on screen 1, 1.
             EXPECT_EQ(BossPhase, 2);
             EXPECT_EQ(Screens[13][3].eventWhenCleared, 1);
             EXPECT_EQ(SlowMotion, 0);
         }},
        {"58 auto play", {58}, [] {}, [] { EXPECT_EQ(StaffRollAuto, -1); }},
        {"60 page mode", {60}, [] {}, [] { EXPECT_EQ(PictureMode, 1); }},
        {"61 page mode off", {61}, [] { PictureMode = 1; }, [] { EXPECT_EQ(PictureMode, 0); }},
        {"62 caption", {62, 0, "cap"}, [] {},
         [] {
             EXPECT_EQ(CaptionText, "cap");
             // The timer starts at 240 and the frame that follows may already have taken one off.
             EXPECT_NEAR(CaptionTimer, 240, 1);
         }},
        {"200 shake", {200, 12}, [] {}, [] { EXPECT_GT(QuakeFrames, 0); }},
        {"203 end picture", {203}, [] { EventPictureMode = 1; PictureFadeStep = 3; },
         [] {
             // Ending the picture cuts a fade short: step 3 goes straight to 0 together with the
             // mode.
             EXPECT_EQ(EventPictureMode, 0);
             EXPECT_EQ(PictureFadeStep, 0);
         }},
        {"205 technique", {205, 6, "sta1"}, [] { Actors[6].state = 1; }, [] { EXPECT_EQ(Actors[6].state, 1); }},
        {"206 place slot 8", {206, 8, "", 320, 280}, [] { FloorHeight[8] = 40; },
         [] {
             EXPECT_EQ(ActorX[8], 320);
             EXPECT_EQ(ActorY[8], 280);
             // Slot 8 is put at height 0 although its floor height is 40; slot 5 in the next case
             // gets the negative of its floor height.
             EXPECT_EQ(ActorZ[8], 0);
         }},
        // Placing an actor grounds its height but keeps a jump it was given (a boss held in the air).
        {"206 place keeps the jump", {206, 5, "", 480, 0}, [] { ActorJumpZ[5] = -3000; ActorY[5] = 290; },
         [] {
             EXPECT_EQ(ActorX[5], 480);
             // With b 0 the actor keeps its old y of 290 and only x moves to 480.
             EXPECT_EQ(ActorY[5], 290);
             EXPECT_EQ(ActorZ[5], -FloorHeight[5]);
             EXPECT_EQ(ActorJumpZ[5], -3000);
         }},
        {"211 panel", {211}, [] {}, [] { EXPECT_EQ(DialoguePanelOn, -1); }},
        {"212 panel off", {212}, [] { DialoguePanelOn = -1; }, [] { EXPECT_EQ(DialoguePanelOn, 0); }},
        {"220 remove", {220, 9}, [] { Actors[9].state = 1; }, [] { EXPECT_EQ(Actors[9].state, 0); }},
        {"225 light mode", {225, 3}, [] {}, [] { EXPECT_EQ(CurrentScreen().lightMode, 3); }},
        {"224 save screen", {224}, [] {},
         [] {
             EXPECT_EQ(SaveScreenMode, 2);
             EXPECT_EQ(GameState, kStateSaveScreen);
         }},
    };
    for (const ContinueCase& k : cases) {
        SCOPED_TRACE(k.label);
        // The save screen case leaves the field, so the state is set again before each case, as in
        // the test of the lower commands.
        GameState = kStateField;
        FadeFrames = 0;
        k.before();
        Run({k.line});
        EXPECT_EQ(EventRunning, 0);
        k.check();
    }
}

TEST_F(ScriptCommands, RosterStopsAndSideRoomsAndSpawnsCallTheirRoutines) {
    // The roster opens within the frame, yet the script is held, so flag 11 stays 0.
    Run({{210, 3}, {17, 11, "", 1}});
    EXPECT_EQ(GameState, kStateRosterCompanion);
    EXPECT_EQ(StoryFlags[11], 0);

    // 222 enters room c quietly, 229 leaves without an entry (the placed-item skip stays armed),
    // 228 enters room 1, 223 leaves and enters the screen fully; both leaves put out the light.
    GameState = kStateField;
    Run({{222, 4}});
    EXPECT_EQ(SideRoomNumber, 4);
    // Side rooms are played on screen 0, 0, which is marked as visited on entry.
    EXPECT_EQ(CurrentScreenX, 0);
    EXPECT_EQ(CurrentScreenY, 0);
    EXPECT_EQ(Screens[0][0].visited, 1);
    // The mark is cleared so that the two ways out can be told apart: 229 leaves it at 0, while
    // 223 enters the screen fully and sets it to 1.
    Screens[1][1].visited = 0;
    SideRoomLight = 2;
    Run({{229}});
    // Leaving leads back to 1, 1, the screen the room was entered from.
    EXPECT_EQ(CurrentScreenX, 1);
    EXPECT_EQ(CurrentScreenY, 1);
    EXPECT_EQ(SideRoomLight, 0);
    EXPECT_EQ(Screens[1][1].visited, 0);
    EXPECT_EQ(SkipEntryObject, 1);
    // The c of 7 has no influence here; this command leads to room 1.
    Run({{228, 7}});
    EXPECT_EQ(SideRoomNumber, 1);
    SideRoomLight = 1;
    Run({{223}});
    EXPECT_EQ(CurrentScreenX, 1);
    EXPECT_EQ(SideRoomLight, 0);
    EXPECT_EQ(Screens[1][1].visited, 1);
    EXPECT_EQ(SkipEntryObject, 0);

    // The spawn command hands slot 7 and kind 3 to the monster spawner, which fills the slot on a
    // screen that still holds monsters.
    DefineKindScorpion(3, 1, 250);
    CurrentScreen().monstersLeft = 1;
    Run({{56, 7, "", 3}});
    EXPECT_NE(Actors[7].state, 0) << "monsters left " << CurrentScreen().monstersLeft;
    EXPECT_EQ(Actors[7].name, MonsterKinds[3].name);
}

TEST_F(ScriptCommands, StandActorGroundsTheLeaderOrTheCompanionAndStopsForOthers) {
    PlayerState = "WALK";
    // The leader holds the pose state while it has a motion to play.
    LoadActorTechnique(1, "tiawin1");
    // As with command 7, c 0 stands for the leader and the line is rewritten to 1.
    Run({{63, 0}, {17, 12, "", 1}});
    EXPECT_EQ(ScriptLines[1].c, 1);
    EXPECT_EQ(PlayerState, "ATKPOSE");
    EXPECT_EQ(StoryFlags[12], 1);

    // The companion in slot 4 goes to state 5 and the script runs on to its end.
    Run({{63, 4}});
    EXPECT_EQ(Actors[4].state, 5);
    EXPECT_EQ(EventRunning, 0);

    // The first script set this flag, so it is cleared to show that slot 6 holds the script.
    StoryFlags[12] = 0;
    Run({{63, 6}, {17, 12, "", 1}});
    EXPECT_EQ(EventRunning, 1);
    EXPECT_EQ(StoryFlags[12], 0);
}

TEST_F(ScriptCommands, GivenItemsAreCountedWithinRangeAndShown) {
    Items[3][5].owned = 2;
    // The line reads as count 4, category 3, entry 5, so the 2 owned become 6.
    Run({{65, 4, "", 3, 5}});
    EXPECT_EQ(Items[3][5].owned, 6);
    EXPECT_EQ(ItemShownCategory, 3);
    EXPECT_EQ(ItemShownEntry, 5);
    EXPECT_EQ(ItemShownLabel, 1);
    // The check asks only for more than 290, since the frame has already begun to run the popup
    // down.
    EXPECT_GT(ItemInfoTimer, 290);

    // c 0 adds nothing but still shows the item.
    ItemInfoTimer = 0;
    Run({{65, 0, "", 3, 5}});
    EXPECT_EQ(Items[3][5].owned, 6);
    EXPECT_GT(ItemInfoTimer, 290);

    // The count stays within 16 bits.
    Items[3][5].owned = 32760;
    // 32760 + 100 would be 32860, above the 16-bit limit of 32767, so the count stops there.
    Run({{65, 100, "", 3, 5}});
    EXPECT_EQ(Items[3][5].owned, 32767);

    // An item outside the table is not added and the popup shows entry 0 of category 0, which
    // every frame of the popup can read.
    testing::internal::CaptureStderr();
    Run({{65, 1, "", 21, 40}});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("out of range"), std::string::npos);
    EXPECT_EQ(ItemShownCategory, 0);
    EXPECT_EQ(ItemShownEntry, 0);
    EXPECT_EQ(EventRunning, 0);

    // A random item: one more of an entry the table holds.
    int before = 0;
    for (const auto& category : Items) {
        for (const auto& item : category) before += item.owned;
    }
    Run({{64}});
    int after = 0;
    for (const auto& category : Items) {
        for (const auto& item : category) after += item.owned;
    }
    EXPECT_EQ(after, before + 1);
    EXPECT_GE(Items[static_cast<size_t>(ItemShownCategory)][static_cast<size_t>(ItemShownEntry)].owned, 1);
}

TEST_F(ScriptCommands, StorySceneOutsideTheTableIsSkippedInsteadOfRestartingTheBuffer) {
    // Scene 0 is refused like 29 and -1, so a line whose c was left at its default does not start
    // a scene.
    for (int scene : {0, 29, -1}) {
        SCOPED_TRACE(scene);
        StoryFlags[13] = 0;
        testing::internal::CaptureStderr();
        Run({{53, scene}, {17, 13, "", 1}});
        EXPECT_NE(testing::internal::GetCapturedStderr().find("skipped"), std::string::npos);
        EXPECT_EQ(StoryFlags[13], 1);
        EXPECT_EQ(EventRunning, 0);
    }
}

TEST_F(ScriptCommands, HighSlotsOutOfRangeSkipTheCommand) {
    // Command 56 checks both of its numbers: slot 4 fails on its own, and slot 7, which the spawn
    // test uses, fails with kind 36. Command 206 refuses slot 11 but takes 5 and 8 elsewhere.
    const std::vector<L> cases = {{55, 16, "fx"}, {56, 4, "", 1}, {56, 7, "", 36}, {205, 16, "x"}, {206, 11}, {220, -1}};
    for (const L& k : cases) {
        SCOPED_TRACE(std::to_string(k.command) + " c " + std::to_string(k.c));
        StoryFlags[14] = 0;
        testing::internal::CaptureStderr();
        Run({k, {17, 14, "", 1}});
        EXPECT_NE(testing::internal::GetCapturedStderr().find("skipped"), std::string::npos);
        EXPECT_EQ(StoryFlags[14], 1);
    }
}

}  // namespace
