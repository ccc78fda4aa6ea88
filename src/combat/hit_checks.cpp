#include "combat/hit_checks.h"

#include "combat/monster_hits.h"
#include "combat/technique_files.h"
#include "combat/technique_start.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "shell/call_trace.h"

namespace game {

namespace {

// One frame of attacker A's window: counted down first, then the box of its current attack is
// tested against each live monster, one axis at a time, all comparisons strict. The leader
// reaches 1.3 times farther in depth and computes its depth test in double precision.
void TestAttackWindow(int attacker) {
    const size_t A = static_cast<size_t>(attacker);
    if (AttackWindow[A] < 1) return;
    AttackWindow[A] -= 1;
    const AttackRef atk = CurrentAttack(attacker);
    const float s = AttackScale[A];
    const int facing = Actors[A].facing;
    for (int i = kFirstMonsterSlot; i <= kLastMonsterSlot; ++i) {
        const size_t m = static_cast<size_t>(i);
        const ActorRecord& body = Actors[m];
        if (Invulnerable[m] > 0 || LastHitName[m] == atk.name || body.state <= 0) continue;

        const float left = ActorX[m] - body.hitWidth / 2.0f;
        const float right = ActorX[m] + body.hitWidth / 2.0f;
        bool across = false;
        if (facing == 0) {
            across = ActorX[A] + atk.boxX2 * s > left && ActorX[A] + atk.boxX1 * s < right;
        } else if (facing == 1) {
            across = ActorX[A] - atk.boxX1 * s > left && ActorX[A] - atk.boxX2 * s < right;
        }
        if (!across) continue;

        bool depth;
        if (attacker == kLeaderSlot) {
            const double near = static_cast<double>(ActorY[m]) - body.hitDepth + 10;
            const double far = static_cast<double>(ActorY[m]) + body.hitDepth;
            const double d = 1.3 * s;
            depth = ActorY[A] - atk.boxY1 * d > near && ActorY[A] - atk.boxY2 * d < far;
        } else {
            const float near = ActorY[m] - static_cast<float>(body.hitDepth) + 10.0f;
            const float far = ActorY[m] + static_cast<float>(body.hitDepth);
            depth = ActorY[A] - atk.boxY1 * s > near && ActorY[A] - atk.boxY2 * s < far;
        }
        if (!depth) continue;

        const float bottom = ActorZ[m] + ActorJumpZ[m];
        const float top = bottom - static_cast<float>(body.hitHeight);
        if (ActorZ[A] + static_cast<float>(atk.boxZ2) > top && ActorZ[A] + static_cast<float>(atk.boxZ1) < bottom) {
            ApplyHitToMonster(i, attacker);
        }
    }
}

}  // namespace

void HitCheckPlayerAttack() {
    TraceCall("HitCheckPlayerAttack");
    TestAttackWindow(kLeaderSlot);
}

void HitCheckCompanionAttack() { TestAttackWindow(kCompanionSlot); }


}  // namespace game
