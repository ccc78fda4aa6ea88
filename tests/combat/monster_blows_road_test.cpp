// Monster blows of the content kit through the real main loop: the minotaur's opener seizes the
// leader, squeezes it, lifts it with its other hand and throws it, and the thrown leader lies and
// gets up again; the jaguar's second pounce knocks the leader off its feet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/technique_loading.h"
#include "field/ground.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/party_records.h"
#include "shell/call_trace.h"
#include "shell/field_frame.h"
#include "shell/field_test_support.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

namespace {

using namespace game;

class MonsterBlowsRoad : public testsupport::GameLoopFixture {
protected:
    // The leader at (350, 250) looking toward smaller x, a monster at (300, 250) looking at it.
    void StartField(const std::string& name, const std::string& code) {
        fieldframetest::ResetEveryModule();
        ASSERT_TRUE(StartGame());
        Pass();
        GameState = kStateField;
        FieldSubState = 0;
        ScreenRecord& screen = CurrentScreen();
        screen.sceneryKind = 0;
        screen.lightMode = 0;
        screen.monstersLeft = 0;
        InitCharacters();
        CurrentCharacter = 1;
        SetupActiveCharacter();
        Actors[1].hp = 900;
        Actors[1].maxHp = 900;
        Actors[1].state = 1;
        Actors[1].facing = 0;
        Actors[1].statusResist.fill(99);
        ActorX[1] = 350;
        ActorY[1] = 250;
        ActorZ[1] = 0;

        ActorRecord& m = Actors[5];
        m.name = name;
        m.code = code;
        m.subCode = code;
        m.state = 5;
        m.hp = 3000;
        m.maxHp = 3000;
        m.attack = 30;
        m.level = 30;
        m.hitWidth = 60;
        m.hitDepth = 20;
        m.hitHeight = 120;
        m.visualHeight = 120;
        m.moveFactor = 1.0f;
        m.facing = 0;
        m.elementFactor.fill(1.0f);
        ActorTarget[5] = 1;
        ActorX[5] = 300;
        ActorY[5] = 250;
        ActorZ[5] = 0;
        CallTraceOn = true;
    }
    // Techniques loaded into slot 5 since the trace was last cleared, in order.
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const std::string& c : CallTrace) {
            if (c.rfind("LoadActorTechnique 5 ", 0) == 0) names.push_back(c.substr(21));
        }
        return names;
    }
};

TEST_F(MonsterBlowsRoad, TheMinotaurSeizesSqueezesLiftsAndThrowsTheLeader) {
    StartField("ミノタウロス", "zmin");
    SpawnSpeedX[5] = 0;   // a fresh minotaur: its first landed blow opens the hold
    LoadActorTechnique(5, "zminwaz1");
    CallTrace.clear();
    bool heldRight = false, heldLeft = false, placed = false, facedByHolder = true, thrown = false, lay = false,
         upAgain = false;
    int hpWhenSeized = 0, hpWhenLetGo = 0;
    for (int frame = 1; frame <= 600 && !upAgain; ++frame) {
        ASSERT_TRUE(Pass());
        if (GrabHolder == 5) {
            if (hpWhenSeized == 0) hpWhenSeized = Actors[1].hp;
            hpWhenLetGo = Actors[1].hp;
            heldRight = heldRight || GrabPoseKind == 1;
            heldLeft = heldLeft || GrabPoseKind == 2;
            placed = placed || ActorX[1] == ActorX[5] + static_cast<float>(GrabOffsetX);
            facedByHolder = facedByHolder && Actors[1].facing == Actors[5].facing;
        } else if (heldLeft && PlayerKnockedDown == -1) {
            thrown = true;
            lay = lay || CheckGround(kLeaderSlot) != 0;   // landed, and lying until its stun runs out
        } else if (thrown && PlayerKnockedDown == 0) {
            upAgain = true;
        }
    }
    const std::vector<std::string> loaded = Loaded();
    ASSERT_GE(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], "zminwazMTH");
    EXPECT_EQ(loaded[1], "zminwazMT1b");
    EXPECT_TRUE(heldRight) << "the opener's hold, right hand";
    EXPECT_TRUE(heldLeft) << "lifted with the other hand";
    EXPECT_TRUE(placed) << "the held leader at the holder's offset";
    EXPECT_TRUE(facedByHolder) << "a minotaur turns the leader it holds its own way";
    EXPECT_LT(hpWhenLetGo, hpWhenSeized) << "squeezed while held";
    EXPECT_TRUE(thrown) << "let go with a throw that knocks it off its feet";
    EXPECT_TRUE(lay) << "the thrown leader lies on its floor";
    EXPECT_TRUE(upAgain) << "and gets up";
    EXPECT_GE(SpawnSpeedX[5], 2.0f) << "the minotaur's follow-up phase advanced past the throw";
}

TEST_F(MonsterBlowsRoad, TheJaguarsSecondPounceKnocksTheLeaderOffItsFeet) {
    StartField("ボスジャガー", "zjab");
    LoadActorTechnique(5, "zjabwaz4b");
    bool down = false, lay = false, up = false;
    for (int frame = 1; frame <= 400 && !up; ++frame) {
        ASSERT_TRUE(Pass());
        down = down || PlayerKnockedDown == -1;
        lay = lay || (PlayerKnockedDown == -1 && CheckGround(kLeaderSlot) != 0);
        up = down && PlayerKnockedDown == 0;
    }
    EXPECT_TRUE(down);
    EXPECT_TRUE(lay);
    EXPECT_TRUE(up);
    EXPECT_LT(Actors[1].hp, 900);
}

}  // namespace
