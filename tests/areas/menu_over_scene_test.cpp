// The menu key pressed in the very frame in which the leader's touch starts a scene: the main
// menu does not open over the scene, the scene's messages take their answers, and a later give-up
// through the menu leaves nothing locked behind it (the game over's continue, the title).
#include <gtest/gtest.h>

#include <string>

#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "items/excavation.h"
#include "menus/main_menu.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "platform/input.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "shell/game_over.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/title.h"
#include "areas/area_frame_fixture.h"

namespace {

using namespace game;
using frontend::kVkDown;
using frontend::kVkEnter;
using frontend::kVkRight;
using frontend::kVkUp;

constexpr int kVkShift = 16;

class MenuOverScene : public testsupport::AreaInTheGame {
protected:
    // Puts the game on (x, y) of `area` with the leader left of the actor in `slot`, at its depth.
    void Beside(const char* area, int x, int y, int slot) {
        AreaName = area;
        BuildMapSet(GetMapSetOfArea());
        Enter(x, y);
        ASSERT_TRUE(Pass());
        ASSERT_GT(Actors[static_cast<size_t>(slot)].state, 0) << area;
        ASSERT_EQ(Actors[static_cast<size_t>(slot)].maxHp, 0) << area << ": an actor a touch talks to";
        ActorX[1] = ActorX[static_cast<size_t>(slot)] - 120.0f;
        ActorY[1] = ActorY[static_cast<size_t>(slot)];
        Actors[1].facing = 0;
        ASSERT_TRUE(Pass());
    }
    // Walks right into the actor, lets the scene that starts play through, waits with every key
    // released and puts the leader back where the walk met the actor: the next step right is then
    // blocked by it in the frame it is taken.
    void StandAgainstIt() {
        for (int i = 0; i < 300 && EventRunning == 0; ++i) ASSERT_TRUE(Pass({kVkRight}));
        ASSERT_EQ(EventRunning, 1) << "the walk never reached the actor";
        const float x = ActorX[1];
        const float y = ActorY[1];
        ASSERT_GE(PlayEventToItsEnd(400), 0);
        Passes(40);
        ASSERT_EQ(GameState, kStateField);
        ASSERT_EQ(EventRunning, 0);
        // Standing idle there (a scene may have left the leader in one of its poses).
        PlayerState.clear();
        ActorX[1] = x;
        ActorY[1] = y;
        Actors[1].facing = 0;
        Passes(5);
    }
    // The touch frame: a step right into the actor with the menu key pressed in the same frame.
    // The scene starts; the main menu does not open over it, then or in the frames after.
    void TouchWithTheMenuKey() {
        ASSERT_TRUE(Pass({kVkRight, kVkShift}));
        ASSERT_EQ(EventRunning, 1) << "the step did not touch the actor";
        EXPECT_EQ(GameState, kStateField);
        EXPECT_EQ(PendingState, 0);
        ASSERT_TRUE(Pass());
        EXPECT_EQ(GameState, kStateField);
        EXPECT_EQ(EventRunning, 1);
    }
    // Answers messages (a tap of Enter each) until the scene is over or has handed the frame to
    // another screen; the taps it took, or -1.
    int AnswerUntilOver(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (EventRunning == 0 || GameState != kStateField) return i;
            Pass({kVkEnter});
            Pass();
        }
        return -1;
    }
    // From the field through the menu's last command, give up, into the game over.
    void GiveUp() {
        Pass({kVkShift});
        ASSERT_EQ(GameState, kStateMainMenu);
        Passes(120);   // a direction held from the field waits 100 frames on entry
        Pass({kVkUp});  // the cursor wraps from the first command to the last
        Pass();
        ASSERT_EQ(MenuCursor, kMenuGiveUp);
        Pass({kVkEnter});
        ASSERT_EQ(GameState, kStateGameOver);
        EXPECT_EQ(EventRunning, 0);
        Passes(10);
    }
};

TEST_F(MenuOverScene, TheDigCrystalTouchedWithTheMenuKeyPlaysItsSceneThroughGiveUpAndContinue) {
    StoryFlags[20] = 0;   // the crystal only glows: two messages
    ASSERT_NO_FATAL_FAILURE(Beside("北東の森", 10, 4, 5));
    ASSERT_NO_FATAL_FAILURE(StandAgainstIt());
    ASSERT_TRUE(DigArea.empty());
    StoryFlags[20] = 3;   // now digging is offered, with its explanation and a choice
    ASSERT_NO_FATAL_FAILURE(TouchWithTheMenuKey());
    // The offer to dig: the messages take their answers, and the first row of the choice starts
    // the digging with the digger's lines.
    const int answers = AnswerUntilOver(300);
    ASSERT_GE(answers, 1) << "the scene took no answer: line " << ScriptPos << ", choice " << ChoiceMode
                          << ", confirm latch " << ConfirmLatch << ", sub-state " << FieldSubState;
    EXPECT_EQ(GameState, kStateField);
    EXPECT_EQ(DigArea, "北東の森");
    Passes(40);

    // Given up through the menu and continued: the field takes the menu key again once it is
    // released, and the digger who stands there now talks and takes his answers.
    ASSERT_NO_FATAL_FAILURE(GiveUp());
    ASSERT_GT(RevivesLeft, 0);
    Pass({kVkUp});   // from the title caption to continue
    Pass();
    ASSERT_EQ(GameOverChoice, 1);
    Pass({kVkEnter});
    ASSERT_EQ(GameState, kStateField);
    Passes(60);
    ASSERT_EQ(EventRunning, 0);
    Pass({kVkShift});
    EXPECT_EQ(GameState, kStateMainMenu) << "the menu key still locked after the give-up";
    Passes(30);
    Pass({kVkShift});   // the menu's cancel: back to the field
    Passes(30);
    ASSERT_EQ(GameState, kStateField);
    ASSERT_EQ(Actors[6].state > 0, true) << "the digger stands at the site";
    ActorX[1] = ActorX[6] - 120.0f;
    ActorY[1] = ActorY[6];
    for (int i = 0; i < 300 && EventRunning == 0; ++i) ASSERT_TRUE(Pass({kVkRight}));
    ASSERT_EQ(EventRunning, 1);
    EXPECT_GE(AnswerUntilOver(300), 2);
    EXPECT_EQ(EventRunning, 0);
    EXPECT_EQ(GameState, kStateField);
}

TEST_F(MenuOverScene, AGiveUpToTheTitleLeavesTheTitleAndANewGameAnswering) {
    ASSERT_NO_FATAL_FAILURE(Beside("北東の森", 10, 4, 5));
    ASSERT_NO_FATAL_FAILURE(StandAgainstIt());
    ASSERT_NO_FATAL_FAILURE(TouchWithTheMenuKey());
    ASSERT_GE(AnswerUntilOver(300), 1);
    ASSERT_EQ(EventRunning, 0);
    Passes(40);
    ASSERT_NO_FATAL_FAILURE(GiveUp());
    ASSERT_EQ(GameOverChoice, 2);   // the title
    Pass({kVkEnter});
    for (int i = 0; i < 200 && GameState != kStateTitle; ++i) Pass();
    ASSERT_EQ(GameState, kStateTitle);
    Passes(40);
    // The title's rows move and its confirm acts: a new game begins with its opening scene,
    // whose messages take their answers.
    const int row = TitleRow;
    Pass({kVkDown});
    Pass();
    EXPECT_NE(TitleRow, row);
    Pass({kVkUp});
    Pass();
    if (TitleRow != 1) {
        Pass({kVkDown});
        Pass();
    }
    ASSERT_EQ(TitleRow, 1);
    Pass({kVkEnter});
    Pass();
    ASSERT_EQ(GameState, kStateField);
    ASSERT_EQ(EventRunning, 1);
    const int pos = ScriptPos;
    for (int i = 0; i < 60 && ScriptPos == pos; ++i) {
        Pass({kVkEnter});
        Pass();
    }
    EXPECT_NE(ScriptPos, pos) << "the opening's first message took no answer";
}

// A scene still running when the title is entered (whatever led there) ends with it: the title
// reads its keys.
TEST_F(MenuOverScene, TheTitleEndsASceneLeftRunning) {
    EventRunning = 1;
    ConfirmLatch = 60;
    PendingState = kStateTitle;
    Pass();
    ASSERT_EQ(GameState, kStateTitle);
    EXPECT_EQ(EventRunning, 0);
    Passes(40);
    const int row = TitleRow;
    Pass({kVkDown});
    EXPECT_NE(TitleRow, row);
}

// Other scenes a touch starts, each touched with the menu key in the same frame: no menu over
// them, and their messages answer.
TEST_F(MenuOverScene, OtherTouchStartedScenesKeepTheMenuShut) {
    struct Case {
        const char* what;
        const char* area;
        int x, y, slot, leader;
        int flag, value;
    } cases[] = {
        {"the dig crystal before digging is offered", "北東の森", 10, 4, 5, 8, 20, 0},
        {"the dig crystal of the magic forest", "魔法の森", 4, 7, 5, 8, 20, 0},
        {"the healer at the camp fire", "キャンプ", 0, 3, 6, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoryFlags[static_cast<size_t>(c.flag)] = c.value;
        if (CurrentCharacter != c.leader) {
            StoreActiveCharacter();
            CurrentCharacter = c.leader;
            SetupActiveCharacter();
        }
        ASSERT_NO_FATAL_FAILURE(Beside(c.area, c.x, c.y, c.slot));
        ASSERT_NO_FATAL_FAILURE(StandAgainstIt());
        ASSERT_NO_FATAL_FAILURE(TouchWithTheMenuKey());
        const int pos = ScriptPos;
        int answered = -1;
        for (int i = 0; i < 300; ++i) {
            if (ScriptPos != pos || EventRunning == 0 || GameState != kStateField) {
                answered = i;
                break;
            }
            Pass({kVkEnter});
            Pass();
        }
        EXPECT_GE(answered, 1) << "the scene's first message took no answer";
        // Whatever the scene leads to, it is left behind before the next case.
        EventRunning = 0;
        ChoiceMode = 0;
        FieldSubState = 0;
        if (GameState != kStateField) {
            PendingState = kStateField;
            Pass();
        }
        Passes(20);
    }
}

}  // namespace
