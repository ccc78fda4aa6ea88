// The leader's jump pose for each playable character: by the pose kind (the arrow held against
// the facing), the jump speed, the frame timer's and the frame's parity and the height above the
// floor, the cut drawn from the character's own sheet, with its body and weapon written.
#include <gtest/gtest.h>

#include <string>

#include "combat/technique_files.h"
#include "media/textures.h"
#include "party/leader_action.h"
#include "party/leader_drawing.h"
#include "party/leader_input.h"
#include "party/leader_pose_tables.h"
#include "party/leader_update.h"
#include "party/playable_characters.h"
#include "leader_pose_fixture.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

const LeaderPoseTable& T(int character) { return LeaderPoseTableOf(character); }

bool SameCell(const PoseCut& a, const PoseCut& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

class LeaderJumpPose : public partytest::LeaderPoseTest {
protected:
    static void Use(int character) {
        UseLeader(character);
        Actors[1].facing = 0;
        FloorHeight[1] = 0;
        ActorZ[1] = 0;
    }
    // Holds the arrow of pose kind `kind` while facing 0: the right arrow leans back (kind 0),
    // none stands upright (1), the left arrow leans forward (2).
    static void HoldKind(int kind) {
        KeyUpHeld = KeyDownHeld = 0;
        KeyRightHeld = kind == 0 ? 1 : 0;
        KeyLeftHeld = kind == 2 ? 1 : 0;
    }
};

// One still frame of the jump (the field paused, so no timer moves and the leader stays put).
struct JumpCase {
    int character;
    int kind;
    double speed;
    int timer;      // the frame timer
    int frame;      // the jump frame
    float above;    // pixels above the floor
    PoseCut want;
};

TEST_F(LeaderJumpPose, EachCharacterDrawsTheCellItsKindSpeedTimerFrameAndHeightCallFor) {
    const JumpCase cases[] = {
        // Character 2: kinds 0 and 1 switch rows every two frames, kind 2 keeps one cell, and no
        // kind lands; kinds 1 and 2 turn the somersault while the speed lies in -4..5.
        {2, 0, -8, 0, 0, 200, T(2).jumpForward[0]},
        {2, 0, -8, 1, 1, 200, T(2).jumpForward[0]},
        {2, 0, 0, 0, 2, 200, T(2).jumpForward[1]},
        {2, 0, 6, 1, 3, 10, T(2).jumpForward[1]},
        {2, 1, -8, 0, 1, 200, T(2).jumpUp[0]},
        {2, 1, -8, 0, 2, 200, T(2).jumpUp[1]},
        {2, 1, 7, 1, 3, 10, T(2).jumpUp[1]},
        {2, 1, 7, 0, 0, 10, T(2).jumpUp[0]},
        {2, 2, -8, 1, 2, 200, T(2).jumpBack[0]},
        {2, 2, 7, 1, 3, 10, T(2).jumpBack[0]},
        {2, 1, 0, 0, 2, 200, T(2).somersault[2]},
        {2, 2, 5, 1, 1, 200, T(2).somersault[1]},
        {2, 1, -4, 0, 3, 200, T(2).somersault[3]},
        // Character 3: kind 1 by speed, then two cells by the timer's parity once the speed
        // passes -1; kind 2 the same once it passes 1; no landing cells.
        {3, 0, -8, 0, 0, 200, T(3).jumpForward[0]},
        {3, 0, 6, 1, 0, 10, T(3).jumpForward[0]},
        {3, 1, -8, 1, 0, 200, T(3).jumpUp[0]},
        {3, 1, -2, 1, 0, 200, T(3).jumpUp[1]},
        {3, 1, -1, 1, 0, 200, T(3).jumpUp[1]},
        {3, 1, -0.5, 0, 0, 200, T(3).jumpUp[1]},
        {3, 1, -0.5, 1, 0, 200, T(3).jumpUp[2]},
        {3, 1, 6, 1, 1, 200, T(3).jumpUp[2]},
        {3, 1, 6, 0, 1, 10, T(3).jumpUp[1]},
        {3, 2, -8, 1, 0, 200, T(3).jumpBack[0]},
        {3, 2, 1, 1, 0, 200, T(3).jumpBack[0]},
        {3, 2, 2, 0, 0, 200, T(3).jumpBack[0]},
        {3, 2, 2, 1, 0, 200, T(3).jumpBack[1]},
        {3, 2, 2, 1, 0, 10, T(3).jumpBack[1]},
        // Character 4: kinds 0 and 1 share seven cells by speed and land within 25 px; kind 2
        // two cells and a landing cell within 25 px.
        {4, 1, -10, 0, 0, 200, T(4).jumpUp[0]},
        {4, 1, -5, 0, 0, 200, T(4).jumpUp[1]},
        {4, 1, -2, 0, 0, 200, T(4).jumpUp[2]},
        {4, 1, 0, 0, 0, 200, T(4).jumpUp[3]},
        {4, 1, 2, 0, 0, 200, T(4).jumpUp[4]},
        {4, 1, 4, 0, 0, 200, T(4).jumpUp[5]},
        {4, 1, 6, 0, 0, 200, T(4).jumpUp[6]},
        {4, 1, 6, 0, 0, 20, T(4).jumpUpLanding},
        {4, 1, 6, 0, 0, 30, T(4).jumpUp[6]},
        {4, 0, -10, 0, 0, 200, T(4).jumpUp[0]},
        {4, 0, 4, 1, 0, 200, T(4).jumpUp[5]},
        {4, 0, 4, 0, 0, 20, T(4).jumpUpLanding},
        {4, 2, 0, 0, 0, 200, T(4).jumpBack[0]},
        {4, 2, 3, 1, 0, 200, T(4).jumpBack[1]},
        {4, 2, 3, 0, 0, 20, T(4).jumpBackLanding},
        {4, 2, 3, 0, 0, 40, T(4).jumpBack[1]},
        // Character 5: kinds 0 and 2 alternate by the timer's parity while falling (speed 1 or
        // more); kind 1 has character 1's six bands and lands within 25 px, kind 2 never lands.
        {5, 0, -8, 1, 0, 200, T(5).jumpForward[0]},
        {5, 0, 0.5, 1, 0, 200, T(5).jumpForward[0]},
        {5, 0, 1, 0, 0, 200, T(5).jumpForward[0]},
        {5, 0, 1, 1, 0, 200, T(5).jumpForward[1]},
        {5, 0, 6, 1, 0, 10, T(5).jumpForward[1]},
        {5, 1, -8, 0, 0, 200, T(5).jumpUp[0]},
        {5, 1, -2, 0, 0, 200, T(5).jumpUp[1]},
        {5, 1, 0, 0, 0, 200, T(5).jumpUp[2]},
        {5, 1, 1.5, 0, 0, 200, T(5).jumpUp[3]},
        {5, 1, 3, 0, 0, 200, T(5).jumpUp[4]},
        {5, 1, 6, 1, 0, 200, T(5).jumpUp[5]},
        {5, 1, 6, 0, 0, 20, T(5).jumpUpLanding},
        {5, 2, -8, 1, 0, 200, T(5).jumpBack[0]},
        {5, 2, 3, 0, 0, 200, T(5).jumpBack[0]},
        {5, 2, 3, 1, 0, 200, T(5).jumpBack[1]},
        {5, 2, 3, 1, 0, 20, T(5).jumpBack[1]},
        // Character 6: kinds 0 and 2 alternate by the timer's parity once the speed is -1 or
        // more; kind 1 five cells by speed and a landing cell within 25 px; kind 2 never lands.
        {6, 0, -2, 1, 0, 200, T(6).jumpForward[0]},
        {6, 0, -1, 1, 0, 200, T(6).jumpForward[1]},
        {6, 0, -1, 0, 0, 200, T(6).jumpForward[0]},
        {6, 0, 6, 1, 4, 10, T(6).jumpForward[1]},
        {6, 1, -8, 0, 0, 200, T(6).jumpUp[0]},
        {6, 1, -2, 0, 0, 200, T(6).jumpUp[1]},
        {6, 1, 0, 0, 0, 200, T(6).jumpUp[2]},
        {6, 1, 1.5, 0, 0, 200, T(6).jumpUp[3]},
        {6, 1, 3, 0, 0, 200, T(6).jumpUp[4]},
        {6, 1, 6, 1, 4, 200, T(6).jumpUp[4]},
        {6, 1, 6, 0, 0, 20, T(6).jumpUpLanding},
        {6, 2, -2, 1, 0, 200, T(6).jumpBack[0]},
        {6, 2, 0, 1, 0, 200, T(6).jumpBack[1]},
        {6, 2, 0, 0, 0, 200, T(6).jumpBack[0]},
        {6, 2, 0, 1, 0, 20, T(6).jumpBack[1]},
        // Character 7: kind 0 two cells by speed; kind 1 six cells; kind 2 two cells; nothing
        // lands and nothing alternates.
        {7, 0, -8, 1, 0, 200, T(7).jumpForward[0]},
        {7, 0, 0.5, 1, 0, 200, T(7).jumpForward[0]},
        {7, 0, 1, 0, 0, 200, T(7).jumpForward[1]},
        {7, 0, 6, 1, 1, 10, T(7).jumpForward[1]},
        {7, 1, -8, 0, 0, 200, T(7).jumpUp[0]},
        {7, 1, -2, 1, 0, 200, T(7).jumpUp[1]},
        {7, 1, 0, 0, 0, 200, T(7).jumpUp[2]},
        {7, 1, 1.5, 1, 0, 200, T(7).jumpUp[3]},
        {7, 1, 3, 0, 0, 200, T(7).jumpUp[4]},
        {7, 1, 6, 0, 0, 10, T(7).jumpUp[5]},
        {7, 2, 0, 1, 0, 200, T(7).jumpBack[0]},
        {7, 2, 1.25, 0, 0, 200, T(7).jumpBack[1]},
        {7, 2, 6, 1, 1, 10, T(7).jumpBack[1]},
        // Character 8: kinds 0 and 2 alternate by the frame's parity once falling; kind 1 six
        // cells by speed; no landing cells.
        {8, 0, -8, 0, 1, 200, T(8).jumpForward[0]},
        {8, 0, 1, 0, 0, 200, T(8).jumpForward[0]},
        {8, 0, 1, 0, 1, 200, T(8).jumpForward[1]},
        {8, 0, 6, 0, 3, 10, T(8).jumpForward[1]},
        {8, 0, 6, 1, 2, 200, T(8).jumpForward[0]},
        {8, 1, -8, 0, 0, 200, T(8).jumpUp[0]},
        {8, 1, -2, 0, 1, 200, T(8).jumpUp[1]},
        {8, 1, 0, 0, 0, 200, T(8).jumpUp[2]},
        {8, 1, 1.5, 0, 0, 200, T(8).jumpUp[3]},
        {8, 1, 3, 0, 0, 200, T(8).jumpUp[4]},
        {8, 1, 6, 0, 0, 10, T(8).jumpUp[5]},
        {8, 2, 0, 0, 1, 200, T(8).jumpBack[0]},
        {8, 2, 2, 0, 1, 200, T(8).jumpBack[1]},
        {8, 2, 2, 1, 2, 200, T(8).jumpBack[0]},
        {8, 2, 2, 0, 1, 10, T(8).jumpBack[1]},
        // Character 1 keeps its own written cells: kind 0 one cell, kind 1 by speed and a landing
        // cell within 25 px, kind 2 by speed and its middle cell within 50 px.
        {1, 0, 3, 1, 1, 200, {480, 0, 80, 128, -40, -128, 33, -88, 2.0f}},
        {1, 1, 0, 1, 0, 200, {576, 640, 64, 128, -32, -128, -1, -92, 1.0f}},
        {1, 1, 6, 0, 0, 20, {832, 640, 64, 128, -32, -128, -1, -108, 2.02f}},
        {1, 2, 4, 0, 0, 200, {400, 128, 80, 128, -40, -128, 9, -107, 1.49f}},
        {1, 2, 4, 0, 0, 40, {240, 128, 80, 128, -40, -128, 9, -107, 1.49f}},
    };
    for (const JumpCase& c : cases) {
        const std::string name = "character " + std::to_string(c.character) + ", kind " + std::to_string(c.kind) +
                                 ", speed " + std::to_string(c.speed) + ", timer " + std::to_string(c.timer) +
                                 ", frame " + std::to_string(c.frame) + ", " + std::to_string(c.above) + " px up";
        Use(c.character);
        FieldSubState = 1;   // paused: the call draws the frame it is given
        HoldKind(c.kind);
        PlayerJumpSpeed = c.speed;
        PlayerFrameTimer = c.timer;
        PlayerPose = c.frame;
        ActorJumpZ[1] = -c.above;
        // The jump writes the cell's width and anchor x; the height is the one each frame
        // advance writes.
        ActionFrames[1][static_cast<size_t>(c.frame)].operand2 = 128;
        DrawOffsetX = DrawOffsetY = -999;
        DrawParam = -999;
        recorder().clear();
        LeaderJump(c.character);
        ASSERT_GT(c.want.w, 0) << name << ": the case names a cell the character does not have";
        const PoseCut body = LastBody();
        EXPECT_TRUE(SameCell(body, c.want)) << name << ": drew " << body.x << "," << body.y << " " << body.w << "x"
                                            << body.h << " for " << c.want.x << "," << c.want.y << " " << c.want.w
                                            << "x" << c.want.h;
        const ActionFrameRecord& record = ActionFrames[1][static_cast<size_t>(PlayerPose)];
        EXPECT_EQ(record.operand1, c.want.w) << name;
        EXPECT_EQ(record.operand5, c.want.anchorX) << name;
        const bool tumbles = c.character == 2 && c.kind != 0 && c.speed >= -4 && c.speed <= 5;
        if (PoseRowOf(c.character).weaponShown) {
            EXPECT_EQ(DrawOffsetX, c.want.weaponX) << name;
            EXPECT_EQ(DrawOffsetY, c.want.weaponY) << name;
            EXPECT_FLOAT_EQ(DrawParam, c.want.angle) << name;
        } else if (!tumbles) {
            EXPECT_EQ(DrawOffsetX, -999) << name << ": a character without a weapon overlay writes none";
        }
        EXPECT_EQ(PlayerPose, c.frame) << name << ": a paused jump keeps its frame";
    }
}

TEST_F(LeaderJumpPose, TheWeaponGoesBehindTheLeaningKindsAndBehindEveryKindWhereTheCharacterKeepsIt) {
    struct Case {
        int character, kind, inFront;
    };
    // Characters 1 and 7 hold it in front while upright; 3, 4, 5 and 6 keep it behind in the jump.
    const Case cases[] = {{1, 0, 0}, {1, 1, 1}, {1, 2, 0}, {7, 0, 0}, {7, 1, 1}, {7, 2, 0},
                          {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}};
    for (const Case& c : cases) {
        Use(c.character);
        FieldSubState = 1;
        HoldKind(c.kind);
        PlayerJumpSpeed = -8;
        PlayerFrameTimer = 0;
        PlayerPose = 0;
        ActorJumpZ[1] = -200;
        WeaponInFront = 7;
        LeaderJump(c.character);
        EXPECT_EQ(WeaponInFront, c.inFront) << "character " << c.character << ", kind " << c.kind;
    }
}

// Character 2's somersault writes a 64-row body into the frame it turns in. When the speed
// leaves -4..5 before the frame advances, the jump cell drawn in that same frame is the whole
// figure, 128 rows, not the top half of it.
TEST_F(LeaderJumpPose, AJumpCellAfterTheSomersaultInTheSameFrameIsDrawnWhole) {
    for (const int kind : {1, 2}) {
        for (const double after : {5.5, -4.5}) {
            Use(2);
            FieldSubState = 1;   // no tick: the frame stays as between two advances
            HoldKind(kind);
            ActorJumpZ[1] = -200;
            PlayerPose = 1;
            PlayerJumpSpeed = 0;
            LeaderJump(2);
            ASSERT_EQ(PlayerPose, 1);
            EXPECT_EQ(ActionFrames[1][1].operand2, 64) << "the somersault's body";
            PlayerJumpSpeed = after;   // the next call, the frame not yet advanced
            LeaderJump(2);
            ASSERT_EQ(PlayerPose, 1);
            const ActionFrameRecord& r = ActionFrames[1][1];
            EXPECT_EQ(r.operand2, 128) << "kind " << kind << ", speed " << after;
            EXPECT_EQ(r.operand6, -128) << "kind " << kind << ", speed " << after;
        }
    }
}

TEST_F(LeaderJumpPose, TheFrameAdvancesEveryTwoTicksOverTheCharactersFrames) {
    // Character 6 runs frames 0..4, the others 0..3.
    struct Case {
        int character, from, to;
    };
    const Case cases[] = {{6, 3, 4}, {6, 4, 0}, {1, 3, 0}, {3, 3, 0}, {8, 2, 3}, {2, 3, 0}};
    for (const Case& c : cases) {
        Use(c.character);
        FieldSubState = 0;
        HoldKind(1);
        PlayerJumpSpeed = -8;
        ActorJumpZ[1] = -200;
        PlayerPose = c.from;
        PlayerFrameTimer = 1;   // this tick reaches 2
        LeaderJump(c.character);
        EXPECT_EQ(PlayerPose, c.to) << "character " << c.character << " from frame " << c.from;
        EXPECT_EQ(PlayerFrameTimer, 0) << "character " << c.character;
        PlayerFrameTimer = 0;   // the next tick only counts
        LeaderJump(c.character);
        EXPECT_EQ(PlayerPose, c.to) << "character " << c.character << " after one tick";
    }
    // A frame past the character's last, as another pose may leave it, starts the jump over.
    Use(3);
    FieldSubState = 1;
    PlayerPose = 4;
    LeaderJump(3);
    EXPECT_EQ(PlayerPose, 0);
    Use(6);
    FieldSubState = 1;
    PlayerPose = 4;
    LeaderJump(6);
    EXPECT_EQ(PlayerPose, 4);
}

}  // namespace
