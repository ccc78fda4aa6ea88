#include "monsters/behaviour_standins.h"

#include <string_view>

#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "shell/actor_pass.h"
#include "shell/call_trace.h"

namespace game {

std::vector<std::string> MonsterStandinCalls;
std::array<int, 11> MonsterMotionLoadsPending{};

namespace {

void Note(std::string_view name, int slot) {
    if (CallTraceOn) MonsterStandinCalls.push_back(std::string(name) + " " + std::to_string(slot));
}

// A pending motion load ends the run with MotionReplaced set, as a chained technique does.
bool LoadsNewMotion(int slot) {
    if (slot < 0 || slot > 10 || MonsterMotionLoadsPending[static_cast<size_t>(slot)] <= 0) return false;
    --MonsterMotionLoadsPending[static_cast<size_t>(slot)];
    MotionReplaced = -1;
    return true;
}

// The frame every behaviour runs at the least: its knock-back slide, then its motion step.
void SlideAndStep(std::string_view name, int slot) {
    Note(name, slot);
    if (LoadsNewMotion(slot)) return;
    MonsterKnockSlide(slot);
    MonsterMotionStep(slot);
}

void StepOnly(std::string_view name, int slot) {
    Note(name, slot);
    if (LoadsNewMotion(slot)) return;
    MonsterMotionStep(slot);
}

}  // namespace

void SkullLancerAct(int slot) { SlideAndStep("SkullLancerAct", slot); }
void SkullSoldierAct(int slot) { SlideAndStep("SkullSoldierAct", slot); }
void JellyAct(int slot) { SlideAndStep("JellyAct", slot); }
void BigJellyAct(int slot) { SlideAndStep("BigJellyAct", slot); }
void HarpyAct(int slot) { SlideAndStep("HarpyAct", slot); }
void GoblinAct(int slot) { SlideAndStep("GoblinAct", slot); }
void MantaAct(int slot) { SlideAndStep("MantaAct", slot); }
void SkullWraithAct(int slot) { SlideAndStep("SkullWraithAct", slot); }
void GriffonAct(int slot) { SlideAndStep("GriffonAct", slot); }
void UdjatAct(int slot) { SlideAndStep("UdjatAct", slot); }
void HippogriffAct(int slot) { SlideAndStep("HippogriffAct", slot); }
void HellhoundAct(int slot) { SlideAndStep("HellhoundAct", slot); }
void WyvernAct(int slot) { SlideAndStep("WyvernAct", slot); }
void StatueAct(int slot) { StepOnly("StatueAct", slot); }
void SeaBishopAct(int slot) { SlideAndStep("SeaBishopAct", slot); }
void SkullSpiderAct(int slot) { SlideAndStep("SkullSpiderAct", slot); }
void WispAct(int slot) { SlideAndStep("WispAct", slot); }
void DullahanAct(int slot) { SlideAndStep("DullahanAct", slot); }

void ResetBehaviourStandinsState() {
    MonsterStandinCalls.clear();
    MonsterMotionLoadsPending.fill(0);
}

}  // namespace game
