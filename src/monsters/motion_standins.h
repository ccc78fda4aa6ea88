// monsters/motion_standins.h: the monster motion-step interpreter and the combo record that the
// monster life cycle calls.
//
// Stand-ins until the monster interpreter lands: a call is traced, and a test can make a step
// report that it loaded a new motion (the actor pass then runs the slot again).
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One frame of the slot's running technique, with its drawing. Stand-in: traced; a pending load
// sets MotionReplaced to -1 instead.
void MonsterMotionStep(int slot);
// Closes the combo run on the monster in slot 0..10. Stand-in: traced.
void RecordBestCombo(int slot);

// Calls made into the stand-ins of the monster frame (motion steps, behaviours, technique caches,
// attack windows), recorded apart from the call trace while it is on, so that the trace keeps
// showing which actors ran: "MonsterMotionStep 5", "ScorpionAct 5", "StartActorStance 5".
extern std::vector<std::string> MonsterStandinCalls;
void NoteStandinCall(std::string_view call, int value);
void NoteStandinCall(std::string_view call);

// Stand-in: per slot 0..10, the number of coming motion steps that load a new motion.
extern std::array<int, 11> MonsterMotionLoadsPending;

void ResetMotionStandinsState();

}  // namespace game
