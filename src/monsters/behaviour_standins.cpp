/*
 * Gives a group of species entries one shared minimal frame, told apart only by the name they log.
 * SlideAndStep notes the call, then either consumes a pending motion load and stops, or runs the
 * knock-back slide followed by the motion step. The log and the pending counts are globals that
 * outlive a frame, so ResetBehaviourStandinsState has to run before a fresh count.
 */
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

// Entries pile up in call order until the reset; with the trace off no string is built.
void Note(std::string_view name, int slot) {
    if (CallTraceOn) MonsterStandinCalls.push_back(std::string(name) + " " + std::to_string(slot));
}

// A pending motion load ends the run with MotionReplaced set, as a chained technique does.
bool LoadsNewMotion(int slot) {
    // The range test comes first because the slot indexes an 11-element array. Each successful run
    // uses up one count: a count of 2 replaces the motion on two runs, and the third slides and
    // steps.
    if (slot < 0 || slot > 10 || MonsterMotionLoadsPending[static_cast<size_t>(slot)] <= 0) return false;
    --MonsterMotionLoadsPending[static_cast<size_t>(slot)];
    MotionReplaced = -1;
    return true;
}

// The frame every behaviour runs at the least: its knock-back slide, then its motion step.
void SlideAndStep(std::string_view name, int slot) {
    // Noted before the load check, so a run that only replaces its motion is logged too.
    Note(name, slot);
    if (LoadsNewMotion(slot)) return;
    MonsterKnockSlide(slot);
    MonsterMotionStep(slot);
}

}  // namespace

void FloaterAct(int slot) { SlideAndStep("FloaterAct", slot); }
void SekhmetAct(int slot) { SlideAndStep("SekhmetAct", slot); }
void SekhmetWeaponAct(int slot) { SlideAndStep("SekhmetWeaponAct", slot); }
void CactusAct(int slot) { SlideAndStep("CactusAct", slot); }
void CactusBallAct(int slot) { SlideAndStep("CactusBallAct", slot); }
void KoboldAct(int slot) { SlideAndStep("KoboldAct", slot); }
void DriftingSpellAct(int slot) { SlideAndStep("DriftingSpellAct", slot); }
void SkullSnakeAct(int slot) { SlideAndStep("SkullSnakeAct", slot); }
void BatAct(int slot) { SlideAndStep("BatAct", slot); }
void VargasAct(int slot) { SlideAndStep("VargasAct", slot); }
void ShrineSpiritAct(int slot) { SlideAndStep("ShrineSpiritAct", slot); }
void ManEaterAct(int slot) { SlideAndStep("ManEaterAct", slot); }
void ManEaterFlowerAct(int slot) { SlideAndStep("ManEaterFlowerAct", slot); }
void WoodGoblinAct(int slot) { SlideAndStep("WoodGoblinAct", slot); }
void GreenEyeAct(int slot) { SlideAndStep("GreenEyeAct", slot); }
void AnglerAntennaAct(int slot) { SlideAndStep("AnglerAntennaAct", slot); }
void AnglerAct(int slot) { SlideAndStep("AnglerAct", slot); }
void LeechSlimeAct(int slot) { SlideAndStep("LeechSlimeAct", slot); }
void NecromancerAct(int slot) { SlideAndStep("NecromancerAct", slot); }
void MummyAct(int slot) { SlideAndStep("MummyAct", slot); }
void CrabDemonAct(int slot) { SlideAndStep("CrabDemonAct", slot); }
void ArchDemonAct(int slot) { SlideAndStep("ArchDemonAct", slot); }

// Clears the log and the pending counts but leaves MotionReplaced as the last run set it.
void ResetBehaviourStandinsState() {
    MonsterStandinCalls.clear();
    MonsterMotionLoadsPending.fill(0);
}

}  // namespace game
