// monsters/motion_standins.h: a record of the calls the monster frame makes into its
// neighbours, for tests.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Calls made from the monster frame into its neighbours (motion steps, behaviours, technique caches,
// attack windows), recorded apart from the call trace while it is on, so that the trace keeps
// showing which actors ran: "MonsterMotionStep 5", "ScorpionAct 5", "StartActorStance 5".
extern std::vector<std::string> MonsterStandinCalls;
void NoteStandinCall(std::string_view call, int value);
void NoteStandinCall(std::string_view call);

void ResetMotionStandinsState();

}  // namespace game
