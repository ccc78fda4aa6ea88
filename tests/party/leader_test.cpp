// The playable leader in the running game, headless, moved by scripted keys through the real
// frame loop: the ground combo and its hand-over at the follow-up step, charged techniques and
// the charge cap, walking, jumping, guarding, the gauge-paid cancels, the struggle, and every one
// of the eight characters through the same moves with its own poses, techniques and sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party/leader_update.h"
#include "party/motion_step.h"
#include "party/party_records.h"
#include "party/playable_characters.h"
#include "persist/game_start.h"
#include "shell/actor_pass.h"
#include "shell/main_loop.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "support/game_loop.h"
#include "support/stderr_watch.h"

using namespace game;

namespace {

constexpr int kSheet = 10;

class Leader : public testsupport::GameLoopFixture {
protected:
    // A new game with `character` leading, standing in the camp, past the frame of the entry. (The
    // title, skipped here, is what puts the leader's slot in use.)
    void EnterField(int character) {
        ASSERT_TRUE(StartGame());
        Actors[1].state = 1;
        StartNewGame(0);
        testsupport::SkipNewGameOpening();
        CurrentCharacter = character;
        ResetBattleState();
        SetupActiveCharacter();
        LoadLeaderPictures();
        LoadLeaderWeaponSprite();
        ASSERT_TRUE(Pass());
        ASSERT_EQ(GameState, kStateField);
        Passes(2);
        ASSERT_EQ(PlayerState, "");
    }

    // True when the leader's running steps are those of technique file `name` (loaded again into
    // the spare actor 0 to compare).
    static bool RunsTechnique(const std::string& name) {
        LoadActorTechnique(0, name);
        int shown = 0;
        for (size_t k = 1; k < kTechniqueSteps && ActionFrames[0][k].opcode != 0; ++k) {
            const ActionFrameRecord& a = ActionFrames[0][k];
            const ActionFrameRecord& b = ActionFrames[1][k];
            if (a.opcode != b.opcode || a.duration != b.duration) return false;
            if (a.opcode == 1 && (a.operand3 != b.operand3 || a.operand4 != b.operand4)) return false;
            shown += a.opcode == 1 ? 1 : 0;
        }
        return shown > 0;
    }

    // Body draws of the leader's sheet in the last pass.
    int SheetDraws() {
        int n = 0;
        for (const plat::RecordedDraw& d : recorder().draws()) n += d.tag == kSheet && (d.colour >> 24) == 0xFF ? 1 : 0;
        return n;
    }

    static bool SoundCached(int channel, const std::string& name) {
        for (const std::string& n : SoundNames[static_cast<size_t>(channel)]) {
            if (n == "\\data\\def\\" + name) return true;
        }
        return false;
    }

    // Passes with the keys held until the state is `state`, at most `limit`; the passes run.
    int PassesUntil(const std::string& state, int limit, std::initializer_list<int> keys = {}) {
        for (int i = 1; i <= limit; ++i) {
            Pass(keys);
            if (PlayerState == state) return i;
        }
        return 0;
    }
};

TEST_F(Leader, TheAttackKeyRunsTheComboAndTheFollowUpStepHandsOverWithinTheFrame) {
    EnterField(1);
    Pass({kKeyAttack});
    EXPECT_EQ(PlayerState, "ATKN1");
    Pass();
    Pass({kKeyAttack});
    EXPECT_EQ(QueuedState, "ATKN2");
    EXPECT_EQ(NextMotion, "tiawaz2");
    // The follow-up step starts the queued attack and the leader's update runs again in the same
    // frame: the new attack shows at once, drawn once.
    recorder().clear();
    int passes = 0;
    for (; passes < 60 && PlayerState == "ATKN1"; ++passes) {
        recorder().clear();
        Pass();
    }
    ASSERT_EQ(PlayerState, "ATKN2");
    EXPECT_EQ(QueuedState, "");
    EXPECT_EQ(SheetDraws(), 1);
    EXPECT_LE(PlayerPose, 2);
    EXPECT_EQ(UpdateRunsCut, 0);
    // Unqueued, the attack runs to its end and the leader stands again.
    EXPECT_GT(PassesUntil("", 120), 0);
    EXPECT_EQ(QueuedState, "");
}

TEST_F(Leader, AComboRunsToTheFifthAttackAndNoFurther) {
    EnterField(1);
    std::vector<std::string> seen;
    for (int f = 0; f < 400 && (seen.empty() || PlayerState != ""); ++f) {
        Pass(f % 4 < 2 ? std::initializer_list<int>{kKeyAttack} : std::initializer_list<int>{});
        if (seen.empty() || seen.back() != PlayerState) seen.push_back(PlayerState);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"ATKN1", "ATKN2", "ATKN3", "ATKN4", "ATKN5", ""}));
}

TEST_F(Leader, AChargeHeldFortyFramesAndReleasedStandingStartsTheSecondLevel) {
    EnterField(1);
    Passes(40, {kKeyCharge});
    EXPECT_EQ(ChargeLevel, 40.0f);
    Pass();
    EXPECT_EQ(PlayerState, "ATKLV");
    EXPECT_EQ(TechniqueSlotInUse, 2);
    EXPECT_EQ(CharacterFlags[2], 1);
    EXPECT_EQ(LeaderRecord().techniqueUses[2], 2);
    EXPECT_EQ(ChargeLevel, 0.0f);
    EXPECT_TRUE(RunsTechnique("tiawaz21b"));
    // The technique ends and the leader stands.
    EXPECT_GT(PassesUntil("", 300), 0);
    EXPECT_EQ(CharacterFlags[2], 0);
}

TEST_F(Leader, AChargePastTheCharactersCapacityIsCutBackBeforeItsLevelIsTaken) {
    EnterField(1);
    ASSERT_EQ(LeaderRecord().chargeMax, 2);
    Pass({kKeyCharge});
    ChargeLevel = 150;   // more than holding reaches: the charge display starts over at 120
    Pass();
    // 150 becomes 70: level 2, not level 4.
    EXPECT_EQ(PlayerState, "ATKLV");
    EXPECT_EQ(TechniqueSlotInUse, 2);
    EXPECT_EQ(LeaderRecord().techniqueUses[static_cast<size_t>(LeaderRecord().techniqueSlot[2])], 2);
    EXPECT_TRUE(RunsTechnique(LeaderRecord().techniqueScript[static_cast<size_t>(LeaderRecord().techniqueSlot[2])] + "b"));
}

TEST_F(Leader, AChargedReleaseDuringAnAttackQueuesTheTechniqueForTheFollowUpStep) {
    EnterField(1);
    Passes(45, {kKeyCharge});
    Pass({kKeyAttack, kKeyCharge});
    ASSERT_EQ(PlayerState, "ATKN1");
    Pass();   // released during the attack: level 2
    EXPECT_EQ(QueuedState, "ATKLV");
    EXPECT_EQ(NextMotion, "tiawaz21");
    EXPECT_EQ(QueuedTechniqueSlot, 2);
    EXPECT_GT(PassesUntil("ATKLV", 80), 0);
    EXPECT_TRUE(RunsTechnique("tiawaz21"));
    EXPECT_EQ(CharacterFlags[2], 1);
}

TEST_F(Leader, AMissingTechniqueFileLeavesTheLeaderInItsStance) {
    EnterField(1);
    Characters[1].techniqueScript[2] = "nosuchtechnique";
    Passes(40, {kKeyCharge});
    Pass();
    EXPECT_EQ(PlayerState, "");
    Passes(20);
    EXPECT_EQ(PlayerState, "");
    EXPECT_EQ(QuitRequest, 0);
}

TEST_F(Leader, TheArrowKeysWalkInEightDirectionsWithTheFirstMatchWinning) {
    EnterField(1);
    struct Case {
        std::initializer_list<int> keys;
        float dx, dy;
    };
    const Case cases[] = {
        {{kKeyLeft}, -6.5f, 0},
        {{kKeyRight}, 6.5f, 0},
        {{kKeyUp}, 0, -4.5f},
        {{kKeyDown}, 0, 4.5f},
        {{kKeyLeft, kKeyUp}, -5.5f, -3.5f},
        {{kKeyRight, kKeyDown}, 5.5f, 3.5f},
        {{kKeyLeft, kKeyRight}, -6.5f, 0},                // the left group is tested first
        {{kKeyLeft, kKeyUp, kKeyDown}, -6.5f, 0},         // up and down together: straight left
    };
    for (const Case& c : cases) {
        ActorX[1] = 500;
        ActorY[1] = 280;
        Passes(20);   // the double-tap window closes
        const float x0 = ActorX[1], y0 = ActorY[1];
        Pass(c.keys);
        EXPECT_EQ(PlayerState, "ID");
        EXPECT_NEAR(ActorX[1] - x0, c.dx * Actors[1].moveFactor, 1e-3);
        EXPECT_NEAR(ActorY[1] - y0, c.dy * Actors[1].moveFactor, 1e-3);
        Pass();
        EXPECT_EQ(PlayerState, "");
    }
}

TEST_F(Leader, ADoubleTapDashesFasterAndDrainsTheGauge) {
    EnterField(1);
    Passes(20);
    Pass({kKeyRight});
    Passes(3);
    const float x0 = ActorX[1];
    const double gauge0 = GuardGauge[1];
    Pass({kKeyRight});
    EXPECT_EQ(DashActive, -1);
    EXPECT_NEAR(ActorX[1] - x0, 6.5f * 1.3f * Actors[1].moveFactor, 1e-4);
    EXPECT_LT(GuardGauge[1], gauge0);
    Pass();
    EXPECT_EQ(DashActive, 0);
}

TEST_F(Leader, TheJumpKeyJumpsAndTheLeaderLandsStanding) {
    EnterField(1);
    Pass({kKeySpace});
    EXPECT_EQ(PlayerState, "JUMP");
    EXPECT_EQ(PlayerAirborne, 1);
    EXPECT_TRUE(SoundCached(1, "tiaido1"));
    EXPECT_LT(ActorZ[1], 0.0f);
    EXPECT_GT(PassesUntil("", 100), 0);
    EXPECT_EQ(PlayerAirborne, 0);
    EXPECT_EQ(ActorZ[1], static_cast<float>(-FloorHeight[1]));
}

TEST_F(Leader, AJumpCancelSpendsThePressAndTheLeaderStands) {
    EnterField(1);
    Actors[1].guardMax = 1000;
    GuardGauge[1] = 400;
    Pass({kKeyAttack});
    ASSERT_EQ(PlayerState, "ATKN1");
    Pass({kKeySpace});
    EXPECT_EQ(PlayerState, "");
    EXPECT_EQ(JumpKeyLatch, 2);
    EXPECT_EQ(GuardGauge[1], 400 + 0.5 - 170 + 0.5);
    Passes(5, {kKeySpace});   // still held: no jump
    EXPECT_NE(PlayerState, "JUMP");
    Pass();
    Pass({kKeySpace});
    EXPECT_EQ(PlayerState, "JUMP");
}

// An attack queued during an attack outlives the attack when the attack is cut short (a hit that
// interrupts the leader, a jump cancel); a charged release standing with nothing in its slot then
// drops the queued motion. The next attack's follow-up step must not ask for a technique without
// a name, and the stale queue starts nothing.
TEST_F(Leader, AQueueLeftByAnInterruptedAttackNeverStartsWithoutItsMotion) {
    struct Case { const char* cut; } cases[] = {{"a hit"}, {"a jump cancel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        EnterField(1);
        Characters[1].techniqueSlot[1] = 0;   // the first charge level has nothing to start
        Actors[1].guardMax = 1000;
        GuardGauge[1] = 400;
        Pass({kKeyAttack});
        ASSERT_EQ(PlayerState, "ATKN1");
        Pass();
        Pass({kKeyAttack});
        ASSERT_EQ(QueuedState, "ATKN2");
        if (std::string(c.cut) == "a hit") {
            PlayerCancelAction();   // what a blow that interrupts the leader does
        } else {
            Pass({kKeySpace});
        }
        ASSERT_EQ(PlayerState, "");
        Passes(5);
        Passes(10, {kKeyCharge});
        testsupport::StderrWatch errors;
        Pass();   // released: level 1, an empty slot
        EXPECT_EQ(PlayerState, "");
        Pass({kKeyAttack});
        ASSERT_EQ(PlayerState, "ATKN1");
        // The first attack runs through its follow-up step to its end; nothing else starts.
        std::vector<std::string> states;
        for (int f = 0; f < 60 && PlayerState != ""; ++f) {
            Pass();
            if (states.empty() || states.back() != PlayerState) states.push_back(PlayerState);
        }
        EXPECT_TRUE(testsupport::NoEmptyTechniqueName(errors.Take()));
        EXPECT_EQ(states, (std::vector<std::string>{"ATKN1", ""}));
        EXPECT_EQ(QueuedState, "");
        EndAndResetGame();
    }
}

TEST_F(Leader, TheGuardHoldsWhileTheGaugeLastsAndBreaksWhenItRunsOut) {
    EnterField(1);
    GuardGauge[1] = 80;
    Pass({kKeyGuard});
    EXPECT_EQ(PlayerState, "DEF");
    EXPECT_EQ(GuardGauge[1], 79.0);
    int passes = 1;
    while (PlayerState == "DEF" && passes < 200) {
        Pass({kKeyGuard});
        ++passes;
    }
    EXPECT_EQ(passes, 81);   // 80 frames of 1 each, then below 0 and broken
    EXPECT_EQ(PlayerState, "");
    EXPECT_EQ(GuardGauge[1], 0.0);
    Pass({kKeyGuard});   // no guard again on an empty gauge
    EXPECT_EQ(PlayerState, "");
    // Released, the guard drops at once.
    GuardGauge[1] = 300;
    Pass({kKeyGuard});
    ASSERT_EQ(PlayerState, "DEF");
    Pass();
    EXPECT_EQ(PlayerState, "");
}

TEST_F(Leader, HeldByAMonsterTheLeaderFollowsItAndStrugglesByTheCharactersDivisor) {
    struct Case {
        int character, attack;
        bool escapes;
    } cases[] = {
        {4, 11, false},   // Fix(11 / 6) = 1: never
        {4, 12, true},    // Fix(12 / 6) = 2: one press in two
        {1, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        EnterField(c.character);
        Actors[5].state = 5;
        Actors[5].attack = c.attack;
        ActorX[5] = 600;
        ActorY[5] = 280;
        GrabHolder = 5;
        GrabOffsetX = 30;
        GrabOffsetY = 2;
        // A deep gauge: the presses never take it below half.
        Actors[1].guardMax = 10000;
        GuardGauge[1] = 10000;
        bool freed = false;
        for (int i = 0; i < 60 && !freed; ++i) {
            Pass(i % 2 == 0 ? std::initializer_list<int>{kKeyAttack} : std::initializer_list<int>{});
            if (GrabHolder == 0) freed = true;
            if (!freed) {
                EXPECT_EQ(ActorX[1], 630.0f);
                EXPECT_EQ(ActorY[1], 282.0f);
            }
        }
        EXPECT_EQ(freed, c.escapes);
        EXPECT_GE(GuardGauge[1], 1.0);
        GrabHolder = 0;
        Actors[5].state = 0;
        EndAndResetGame();
    }
}

TEST_F(Leader, TheMenuKeyOpensTheMainMenuOutsideTheHurtStates) {
    EnterField(1);
    PlayerState = "DAM";
    HitStun[1] = 50;
    Pass({kKeyEscape});
    EXPECT_EQ(GameState, kStateField);
    PlayerState = "";
    HitStun[1] = 0;
    Pass();
    Pass({kKeyEscape});
    EXPECT_EQ(GameState, kStateMainMenu);
}

// Every character through the same moves, each with its own numbers, files and sounds.
TEST_F(Leader, EveryCharacterWalksJumpsGuardsCombosAndChargesWithItsOwnData) {
    for (int c = 1; c <= kPlayableCharacters; ++c) {
        const CharacterRow& row = CharacterRowOf(c);
        SCOPED_TRACE(std::string(row.word));
        EnterField(c);
        EXPECT_EQ(Actors[1].code, std::string(row.code));
        const float factor = Actors[1].moveFactor;

        // Walk: its own speed, drawn from its own sheet.
        Passes(20);
        const float x0 = ActorX[1];
        recorder().clear();
        Pass({kKeyRight});
        EXPECT_EQ(PlayerState, "ID");
        EXPECT_NEAR(ActorX[1] - x0, row.walkAcross * factor, 1e-3);
        EXPECT_EQ(SheetDraws(), 1);
        Pass();

        // Jump: its own speed and voice, and back on the floor.
        Pass({kKeySpace});
        EXPECT_EQ(PlayerState, "JUMP");
        EXPECT_NEAR(PlayerJumpSpeed, row.jumpSpeed + 0.5 / factor, 1e-6);
        if (!row.jumpVoiceA.empty() && row.jumpVoiceB.empty()) {
            EXPECT_TRUE(SoundCached(1, std::string(row.jumpVoiceA)));
        }
        EXPECT_GT(PassesUntil("", 120), 0);

        // Guard.
        GuardGauge[1] = 200;
        Passes(4, {kKeyGuard});
        EXPECT_EQ(PlayerState, "DEF");
        EXPECT_LT(GuardGauge[1], 200.0);
        Pass();
        EXPECT_EQ(PlayerState, "");

        // A combo of two attacks from the character's attack file.
        Pass({kKeyAttack});
        EXPECT_EQ(PlayerState, "ATKN1");
        Pass();
        Pass({kKeyAttack});
        EXPECT_EQ(NextMotion, std::string(row.code) + "waz2");
        EXPECT_GT(PassesUntil("ATKN2", 80), 0);
        EXPECT_GT(PassesUntil("", 200), 0);

        // A charged technique: level 2, its own file.
        Passes(40, {kKeyCharge});
        Pass();
        EXPECT_EQ(PlayerState, "ATKLV");
        const CharacterRecord& record = LeaderRecord();
        EXPECT_TRUE(RunsTechnique(record.techniqueScript[static_cast<size_t>(record.techniqueSlot[2])] + "b"));
        EXPECT_GT(PassesUntil("", 300), 0);
        EXPECT_EQ(QuitRequest, 0);
        EndAndResetGame();
    }
}

// The kit holds every file the leader's procedures name: each character's voices, the three
// technique caches, every equipped technique with its standing start, and the rising air
// techniques of character 2.
TEST(LeaderKit, EveryVoiceAndTechniqueTheCharactersNameIsInTheKit) {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(GAME_KIT_FOLDER) / "data";
    auto hasSound = [&](std::string_view name) {
        for (const auto& entry : fs::directory_iterator(data / "def")) {
            std::string file = entry.path().filename().string();
            std::string want = std::string(name) + ".qlw";
            if (file.size() == want.size() &&
                std::equal(file.begin(), file.end(), want.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
                return true;
            }
        }
        return false;
    };
    auto hasTechnique = [&](const std::string& name) { return fs::exists(data / "stk" / (name + ".qln")); };
    for (std::string_view shared : {"shogeki", "step1", "unl", "REN1", "item", "beep1", "power1"}) EXPECT_TRUE(hasSound(shared)) << shared;
    InitCharacters();
    for (int c = 1; c <= kPlayableCharacters; ++c) {
        const CharacterRow& row = CharacterRowOf(c);
        for (std::string_view voice : {row.jumpVoiceA, row.jumpVoiceB}) {
            if (!voice.empty()) {
                EXPECT_TRUE(hasSound(voice)) << voice;
            }
        }
        for (std::string_view voice : row.knockDownVoices) EXPECT_TRUE(hasSound(voice)) << voice;
        const std::string code(row.code);
        for (const char* prefix : {"waz10", "POSE", "wazJ"}) EXPECT_TRUE(hasTechnique(code + prefix)) << code << prefix;
        EXPECT_TRUE(hasTechnique(code + "win1")) << code;
        for (const std::string& script : Characters[static_cast<size_t>(c)].techniqueScript) {
            if (script.empty()) continue;
            EXPECT_TRUE(hasTechnique(script)) << script;
            EXPECT_TRUE(hasTechnique(script + "b")) << script << "b";
        }
    }
    EXPECT_TRUE(hasTechnique("laswaz11"));
    for (const char* name : {"morwazJ7", "morwazJ8", "morwazJ9"}) EXPECT_TRUE(hasTechnique(name)) << name;
}

}  // namespace
