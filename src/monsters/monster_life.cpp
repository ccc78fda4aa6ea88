#include "monsters/monster_life.h"

#include <string>

#include "base/game_error.h"
#include "items/field_items.h"
#include "party/actors.h"
#include "party/body_drawing.h"
#include "shell/actor_pass.h"
#include "shell/call_trace.h"

namespace game {

std::array<int, 11> MonsterMotionLoadsPending{};

namespace {
constexpr int kFieldItemState = -176;
}  // namespace

void MonsterAct(int slot) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) {
        throw base::GameError("monster slot out of range: " + std::to_string(slot));
    }
    TraceCall("MonsterAct", slot);
    const size_t s = static_cast<size_t>(slot);
    if (MonsterMotionLoadsPending[s] > 0) {
        --MonsterMotionLoadsPending[s];
        MotionReplaced = -1;
        return;
    }
    if (Actors[s].state == kFieldItemState) {
        UpdateFieldItem(slot);
    } else {
        DrawBodyStandIn(slot, 32 * (slot - kFirstMonsterSlot), 128);
    }
}

void MonsterRespawnTick() { TraceCall("MonsterRespawnTick"); }

void ResetMonsterLifeState() { MonsterMotionLoadsPending.fill(0); }

}  // namespace game
