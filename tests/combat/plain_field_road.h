// tests/combat/plain_field_road.h: the start the combat road tests share: the real game started
// headless and put straight on the field with the first leader set up, on a plain screen (no
// scenery effects, no weather, no monsters left to come). Each test then places its leader and
// its monster.
#pragma once
#include <gtest/gtest.h>

#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "shell/field_test_support.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

namespace combattest {

class PlainFieldRoad : public testsupport::GameLoopFixture {
protected:
    void StartPlainField() {
        using namespace game;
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
    }
};

}  // namespace combattest
