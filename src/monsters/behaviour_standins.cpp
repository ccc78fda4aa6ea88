#include "monsters/behaviour_standins.h"

#include <string_view>

#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "shell/actor_pass.h"
#include "shell/call_trace.h"

namespace game {

std::vector<std::string> MonsterStandinCalls;
std::array<int, 11> MonsterMotionLoadsPending{};

void ResetBehaviourStandinsState() {
    MonsterStandinCalls.clear();
    MonsterMotionLoadsPending.fill(0);
}

}  // namespace game
