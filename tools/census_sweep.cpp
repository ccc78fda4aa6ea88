// tools/census_sweep.cpp: the leader's hand-set poses swept frame by frame (see census_sweep.h).
#include "census_sweep.h"

#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_update.h"
#include "party/playable_characters.h"
#include "shell/main_loop.h"

namespace census {

// Drives the game's own leader routines by setting their globals by hand, one frame per call. Each
// step goes through the local pose helper, which sets the state, runs the routine and then reports
// the label, so the callback sees the state that call left behind. FieldSubState stays at 1 for
// the whole sweep and gets its old value back at the end, while keys, speeds, phase and pose are
// set to zero instead.
void SweepLeaderPoses(int character, const std::function<void(const std::string& what)>& drawn) {
    using namespace game;
    const PoseRow& row = PoseRowOf(character);
    const int savedSub = FieldSubState;
    FieldSubState = 1;   // no timer moves: each call draws the frame it is given
    auto pose = [&](const std::string& what, auto&& body) {
        body();
        drawn(what);
    };
    for (int p = row.idleFirst; p <= row.idleLast; ++p) pose("stand", [&] { PlayerPose = p; LeaderIdle(character); });
    for (int p = row.walkFirst; p <= row.walkLast; ++p) {
        pose("walk", [&] {
            PlayerPose = p;
            // Fresh for each frame and dropped afterwards, so the sweep itself adds no walking
            // distance to the leader.
            float dx = 0, dy = 0;
            LeaderWalk(character, dx, dy);
        });
    }
    for (int p = 0; p <= 16; ++p) pose("guard", [&] { PlayerPose = p; LeaderGuard(character); });
    for (int p = 100; p <= 103; ++p) pose("block", [&] { PlayerPose = p; LeaderGuard(character); });
    // The jump facing each way with each arrow held, through the whole range of jump speeds.
    for (int facing = 0; facing <= 1; ++facing) {
        for (int keys = 0; keys < 4; ++keys) {
            for (int step = 0; step <= 96; ++step) {
                // Step 0 gives -12, step 48 gives 0 and step 96 gives 12. Quarters are exact in
                // binary, so the range tests below hit their bounds exactly.
                const double speed = -12 + 0.25 * step;
                const bool forward = (facing == 0 && keys == 2) || (facing == 1 && keys == 1);
                const std::string what = keys == 0 ? "jump" : (forward ? "jump forward" : "jump back");
                // Character 2 somersaults unless the arrow towards the facing side is held. The
                // speeds -4 to 5 are steps 32 to 68, both ends included.
                pose(character == 2 && keys != (facing == 0 ? 2 : 1) && speed >= -4 && speed <= 5 ? "somersault" : what, [&] {
                    Actors[kLeaderSlot].facing = facing;
                    KeyLeftHeld = keys == 1 ? 1 : 0;
                    KeyRightHeld = keys == 2 ? 1 : 0;
                    KeyUpHeld = keys == 3 ? 1 : 0;
                    PlayerJumpSpeed = speed;
                    PlayerPose = step % 4;
                    LeaderJump(character);
                });
            }
        }
    }
    // The last jump frame leaves the up key held, so the keys are released before the next poses.
    KeyLeftHeld = KeyRightHeld = KeyUpHeld = 0;
    PlayerJumpSpeed = 0;
    // The collapse: sunk where it stands (phase 0), then falling through the air and lying
    // (phase 1).
    for (int p = 0; p <= 10; ++p) pose("collapse", [&] { CollapsePhase = 0; PlayerPose = p; LeaderCollapse(character); });
    // Kept because the falls below overwrite the height.
    const float ground = ActorJumpZ[kLeaderSlot];
    for (double v : {-12.0, -6.0, -4.0, -2.5, -1.5, 0.0, 0.5, 2.0, 6.0}) {
        pose("fall", [&] {
            KnockSpeedZ[kLeaderSlot] = v;
            ActorJumpZ[kLeaderSlot] = -200;
            LeaderKnockDown(character);
        });
    }
    // The lying frames must be drawn at the standing height with no fall speed left over.
    ActorJumpZ[kLeaderSlot] = ground;
    KnockSpeedZ[kLeaderSlot] = 0;
    for (int p = 0; p <= 14; ++p) {
        pose("lying", [&] { PlayerPose = p; PlayerFrameTimer = 0; LeaderKnockDown(character); });
        pose("lying", [&] { CollapsePhase = 1; PlayerPose = p; PlayerFrameTimer = 0; LeaderCollapse(character); });
    }
    CollapsePhase = 0;
    PlayerPose = 0;
    PlayerFrameTimer = 0;
    FieldSubState = savedSub;
}

}  // namespace census
