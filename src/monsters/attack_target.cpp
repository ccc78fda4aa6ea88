#include "monsters/attack_target.h"

#include <cmath>
#include <cstdlib>

#include "base/random.h"
#include "combat/technique_files.h"
#include "media/cursors.h"
#include "media/step_effects.h"
#include "party/actors.h"
#include "shell/main_loop.h"

namespace game {

double AimAngle = 0;

namespace {
constexpr double kDegree = 0.01745329251994;
constexpr int kRandomSpeed = 999;
constexpr int kStopDistance = 50;

int OffsetAcross(int code) {
    switch (code) {
    case 999: return base::RandomDraw(250);
    case 998: return base::RandomDraw(300) - 150;
    case -999: return base::RandomDraw(200) - 200;
    default: return code;
    }
}

int OffsetDepth(int code) {
    switch (code) {
    case 999: return base::RandomDraw(100) - 50;
    case 998: return base::RandomDraw(300) - 150;
    default: return code;
    }
}
}  // namespace

void SetAttackTarget(int actor, int step) {
    if (!IsBodySlot(actor) || step < 0 || step >= kTechniqueSteps) return;
    const size_t a = static_cast<size_t>(actor);
    ActionFrameRecord& rec = ActionFrames[a][static_cast<size_t>(step)];
    ActorRecord& self = Actors[a];

    // Footfall where the mover stands on its floor; the draw is made either way.
    const bool footfall = base::RandomDraw(3) == 0;
    if (ActorZ[a] >= FloorHeight[a] && footfall) SpawnStepEffect(actor);

    // Jellies keep still during scenes.
    if (EventRunning > 0 && (self.name == "ビッグジェリー" || self.name == "ジェリー")) {
        ActorMoveMode[a] = 0;
        return;
    }

    int target = kLeaderSlot;
    if (self.state == 5) {
        target = ActorTarget[a];
        if (!IsActorSlot(target) || target == 0) target = kLeaderSlot;
    }
    const size_t t = static_cast<size_t>(target);

    const int ox = OffsetAcross(rec.operand3);
    const int oy = OffsetDepth(rec.operand4);
    switch (rec.duration) {
    case -1:
        MoveTargetX[a] = Actors[t].facing == 0 ? ActorX[t] + ox : ActorX[t] - ox;
        MoveTargetY[a] = ActorY[t] + oy;
        break;
    case 1:
        MoveTargetX[a] = self.facing == 0 ? ActorX[t] + ox : ActorX[t] - ox;
        MoveTargetY[a] = ActorY[t] + oy + base::RandomDraw(20) - 10;
        break;
    case 0:
        MoveTargetX[a] = self.facing == 0 ? ActorX[a] + ox : ActorX[a] - ox;
        MoveTargetY[a] = ActorY[a] + oy;
        break;
    case 3:
        MoveTargetX[a] = static_cast<float>(base::RandomDraw(900) + 50);
        MoveTargetY[a] = static_cast<float>(base::RandomDraw(120) + 250);
        break;
    default: break;
    }

    if (rec.operand2 == kRandomSpeed) rec.operand2 = base::RandomDraw(2) + 1;
    const double speed = rec.operand2;

    if (ActorMoveMode[a] == 1) {
        AimAngle = GetAngleDegrees(MoveTargetX[a] - ActorX[a], MoveTargetY[a] - ActorY[a]);
        MoveSpeedX[a] = static_cast<float>(speed * std::cos(AimAngle * kDegree));
        MoveSpeedY[a] = static_cast<float>(speed * std::sin(AimAngle * kDegree));
    } else if (ActorMoveMode[a] == 2) {
        if (rec.operand2 == 0) {
            // No frame count to cover the distance in: the actor keeps still.
            MoveSpeedX[a] = 0;
            MoveSpeedY[a] = 0;
            ActorMoveMode[a] = 0;
            return;
        }
        MoveSpeedX[a] = static_cast<float>((MoveTargetX[a] - ActorX[a]) / speed);
        MoveSpeedY[a] = static_cast<float>((MoveTargetY[a] - ActorY[a]) / speed);
    }

    if (actor > kCompanionSlot &&
        std::fabs(MoveTargetY[a] - ActorY[a]) + std::fabs(MoveTargetX[a] - ActorX[a]) < kStopDistance) {
        ActorMoveMode[a] = 0;
    }
}

void ResetAttackTargetState() { AimAngle = 0; }

}  // namespace game
