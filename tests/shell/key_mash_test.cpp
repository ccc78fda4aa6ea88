// Keys and joystick mashed at random on every front-end screen for thousands of frames: the game
// never crashes or hangs, and each screen's cursor stays within its rows.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <set>

#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "party/motion_step.h"
#include "shell/actor_pass.h"
#include "persist/game_start.h"
#include "persist/config.h"
#include "platform/input.h"
#include "shell/config_screen.h"
#include "shell/game_over.h"
#include "shell/staff_roll.h"
#include "shell/title.h"
#include "front_end_fixture.h"
#include "support/stderr_watch.h"

namespace {

using namespace game;
using namespace frontend;

class KeyMash : public FrontEnd {};

TEST_F(KeyMash, RandomInputOnEveryScreenNeverBreaksTheGame) {
    std::mt19937 rng(20240607u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr int kKeys[] = {13, 16, 32, 37, 38, 39, 40, 90, 'X'};
    constexpr int32_t kAxis[] = {0, 2500, 5000, 7500, 10000};
    std::set<int> visited;
    int restarts = 0;
    // Each phase first asks for one screen, as the game's own menus and scripts do, then mashes
    // wherever the input takes the game.
    constexpr int kPhases[] = {kStateTitle, kStateConfig, kStateField, kStateGameOver, kStateStaffRoll,
                               kStateConfig, kStateField, kStateStaffRoll, kStateGameOver, kStateTitle};
    constexpr int kPhaseFrames = 900;
    ScreenMode = 1;
    SaveConfig();
    ResetConfigState();
    ASSERT_TRUE(StartGame());
    testsupport::StderrWatch errors;
    for (int frame = 0; frame < 9000; ++frame) {
        for (int key : kKeys) plat::SetScriptedKey(key, unit(rng) < 0.25);
        plat::SetScriptedKey(27, unit(rng) < 0.004);   // Escape ends the game from the title
        plat::JoystickState pad;
        pad.x = kAxis[rng() % 5];
        pad.y = kAxis[rng() % 5];
        for (int b = 0; b < 12; ++b) pad.buttons[static_cast<size_t>(b)] = unit(rng) < 0.1 ? 1 : 0;
        plat::SetScriptedJoystick(pad);
        if (frame % kPhaseFrames == 0) {
            const int target = kPhases[(frame / kPhaseFrames) % std::size(kPhases)];
            // The field, the defeat and the ending need a game: a new one when none runs.
            if (target != kStateTitle && target != kStateConfig && AreaName.empty()) StartNewGame(0);
            if (target != kStateField) PendingState = target;
        }
        visited.insert(GameState);
        const bool running = game::RendPass();
        visited.insert(GameState);
        switch (GameState) {
        case kStateTitle: ASSERT_TRUE(TitleRow >= 0 && TitleRow <= 4) << frame; break;
        case kStateConfig:
            ASSERT_TRUE(ConfigRow >= 1 && ConfigRow <= kConfigRows) << frame;
            ASSERT_TRUE(ButtonEditIndex >= 0 && ButtonEditIndex <= kButtonEntries) << frame;
            // No two actions on one button.
            for (int a = 1; a <= kButtonEntries; ++a) {
                for (int b = a + 1; b <= kButtonEntries; ++b) {
                    ASSERT_NE(ButtonList[static_cast<size_t>(a)], ButtonList[static_cast<size_t>(b)]) << frame;
                }
            }
            break;
        case kStateGameOver: ASSERT_TRUE(GameOverChoice == 1 || GameOverChoice == 2) << frame; break;
        case kStateStaffRoll: ASSERT_TRUE(RollPage >= 1 && RollPage <= kRollPages + 1) << frame; break;
        default: break;
        }
        if (!running) {
            ++restarts;
            EndAndResetGame();
            ScreenMode = 1;
            ASSERT_TRUE(StartGame());
        }
    }
    plat::ReleaseAllScriptedKeys();
    EXPECT_TRUE(testsupport::NoEmptyTechniqueName(errors.Take()));
    // Every front-end screen was reached and mashed.
    for (int state : {kStateScreenMode, kStateTitle, kStateConfig, kStateField, kStateGameOver, kStateStaffRoll}) {
        EXPECT_TRUE(visited.count(state)) << state;
    }
    RecordProperty("restarts", restarts);
}

// The field with the real leader: every field key and the joystick mashed for thousands of
// frames, the leader switched between the eight characters now and then. The game never ends or
// hangs a frame, the leader's values stay in their ranges, and no queued or charged action asks
// for a technique without a name. The menu keys are left out, so the mashing stays in the field.
TEST_F(KeyMash, RandomInputInTheFieldNeverBreaksTheLeader) {
    std::mt19937 rng(20261212u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr int kKeys[] = {32, 37, 38, 39, 40, 'Z', 'X', 'C', 'V'};
    constexpr int32_t kAxis[] = {0, 2500, 5000, 7500, 10000};
    const std::set<std::string> states = {"", "ID", "ATKN1", "ATKN2", "ATKN3", "ATKN4", "ATKN5", "ATKLV", "ATKREC",
                                          "ATKREC2", "ATKREV", "ATKHUK", "ATKPOSE", "ATKWIN", "DAM", "J-DAM", "DOWN",
                                          "SIN", "DEF", "JUMP", "JUMB", "J-ATK1"};
    StartAtTitle();
    StartNewGame(0);
    testsupport::SkipNewGameOpening();
    // Technique slots 2..5 of every leader left empty, so that charged releases above the first
    // level meet empty slots, and the first level still starts its technique.
    for (int id = 1; id <= 8; ++id) {
        for (int s = 2; s <= 5; ++s) Characters[static_cast<size_t>(id)].techniqueSlot[static_cast<size_t>(s)] = 0;
    }
    testsupport::StderrWatch watch;
    bool chargeHeld = false;
    std::set<std::string> seen;
    for (int frame = 0; frame < 8000; ++frame) {
        if (frame % 1000 == 0) {
            StoreActiveCharacter();
            CurrentCharacter = 1 + (frame / 1000) % 8;
            SetupActiveCharacter();
            LoadLeaderPictures();
            PendingState = kStateField;
        }
        // Held keys change every few frames, as fingers do, so presses, holds and releases mix.
        // The charge key is held in long stretches, so charges reach the higher levels too.
        if (frame % 3 == 0) {
            for (int key : kKeys) {
                if (key != 'X') plat::SetScriptedKey(key, unit(rng) < 0.3);
            }
            if (unit(rng) < 0.12) {
                chargeHeld = !chargeHeld;
                plat::SetScriptedKey('X', chargeHeld);
            }
        }
        plat::JoystickState pad;
        pad.x = kAxis[rng() % 5];
        pad.y = kAxis[rng() % 5];
        for (int b : {JoyButtonAttack, JoyButtonCharge, JoyButtonGuard, JoyButtonJump}) {
            pad.buttons[static_cast<size_t>(b)] = unit(rng) < 0.1 ? 1 : 0;
        }
        plat::SetScriptedJoystick(pad);
        ASSERT_TRUE(game::RendPass()) << frame;
        ASSERT_EQ(QuitRequest, 0) << frame;
        if (frame % 1000 == 0) continue;
        ASSERT_EQ(GameState, kStateField) << frame;
        ASSERT_TRUE(states.count(PlayerState)) << frame << " " << PlayerState;
        seen.insert(PlayerState);
        ASSERT_TRUE(PlayerPose >= 0 && PlayerPose <= 400) << frame;
        ASSERT_TRUE(ActorX[1] >= 0 && ActorX[1] <= 1024) << frame;
        ASSERT_TRUE(GuardGauge[1] >= 0 && GuardGauge[1] <= Actors[1].guardMax) << frame;
        ASSERT_GE(ChargeLevel, 0.0f) << frame;
    }
    plat::ReleaseAllScriptedKeys();
    EXPECT_TRUE(testsupport::NoEmptyTechniqueName(watch.Take()));
    EXPECT_EQ(MotionPassesCut, 0);
    EXPECT_EQ(UpdateRunsCut, 0);
    // The mashing reached the moves of the leader.
    for (const char* state : {"ID", "ATKN1", "ATKN2", "ATKLV", "DEF", "JUMP", "J-ATK1"}) EXPECT_TRUE(seen.count(state)) << state;
}

}  // namespace
