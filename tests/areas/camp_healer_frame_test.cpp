// The camp's healer in the running game with the built kit: the rest answered at the camp fire
// gives a hurt leader full hit points once the healer's motion has played.
#include <gtest/gtest.h>

#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "areas/area_frame_fixture.h"

namespace {

using namespace game;

class CampHealer : public testsupport::AreaInTheGame {};

TEST_F(CampHealer, TheRestAnsweredAtTheCampFireHealsTheLeaderToFull) {
    // After the founding MORI leads and the healer sits at the camp fire.
    StoryFlags[2] = 2;
    StoreActiveCharacter();
    CurrentCharacter = 2;
    SetupActiveCharacter();
    Enter(0, 3);
    ASSERT_TRUE(Pass());
    ASSERT_EQ(Actors[6].code, "plas");
    Actors[1].hp = 10;
    const int32_t full = Actors[1].maxHp;
    ASSERT_GT(full, 10);
    // The healer's menu as the script leaves it at its choice: the first answer, the rest.
    EventRunning = 1;
    ChoiceMode = 2;
    ChoiceCursor = 1;
    ScriptChoiceAnswer(0);
    EXPECT_EQ(Actors[1].hp, 10);   // the motion heals, not the answer
    for (int i = 0; i < 200 && Actors[1].hp < full; ++i) ASSERT_TRUE(Pass());
    EXPECT_EQ(Actors[1].hp, full);
    EXPECT_EQ(EventRunning, 0);
}

}  // namespace
