// party/leader_modules.cpp: the eight characters' procedures, each the shared one for its id.
// The update, the control, the collapse, the knock-down and the jump are traced (while the call
// trace is on), so that tests can see which character's procedures ran and in which order.
#include "party/leader_modules.h"

#include "party/leader_input.h"
#include "party/leader_update.h"
#include "shell/call_trace.h"

namespace game {

// Gives each playable character its own set of parameterless or walk-step procedures and forwards
// them to the shared leader procedures with a fixed id from 1 to 8. Nothing is decided or stored
// here: the id alone carries the difference between characters. Traced procedures record their
// name before forwarding, so an outer call appears in the trace ahead of those it causes.
void TialUpdate() {
    TraceCall("TialUpdate");
    LeaderUpdate(1);
}
void TialCollapse() {
    TraceCall("TialCollapse");
    LeaderCollapse(1);
}
void TialKnockDown() {
    TraceCall("TialKnockDown");
    LeaderKnockDown(1);
}
// Idle, walk and guard forward without a trace entry, so their absence from a trace does not mean
// that they did not run.
void TialIdle() { LeaderIdle(1); }
// Both steps are passed on by reference, so what LeaderWalk writes to them reaches the caller
// directly.
void TialWalk(float& dx, float& dy) { LeaderWalk(1, dx, dy); }
void TialGuard() { LeaderGuard(1); }
void TialJump() {
    TraceCall("TialJump");
    LeaderJump(1);
}
// LeaderInput uses the id to fetch the character's row, which supplies the jump speeds, voices,
// struggle divisors and air-charge rule.
void TialInput() {
    TraceCall("TialInput");
    LeaderInput(1);
}

// From here on each group repeats the same eight procedures. The id must be the same throughout a
// group; one differing number would mix two characters' rows in one leader.
void MoriUpdate() {
    TraceCall("MoriUpdate");
    LeaderUpdate(2);
}
void MoriCollapse() {
    TraceCall("MoriCollapse");
    LeaderCollapse(2);
}
void MoriKnockDown() {
    TraceCall("MoriKnockDown");
    LeaderKnockDown(2);
}
void MoriIdle() { LeaderIdle(2); }
void MoriWalk(float& dx, float& dy) { LeaderWalk(2, dx, dy); }
void MoriGuard() { LeaderGuard(2); }
void MoriJump() {
    TraceCall("MoriJump");
    LeaderJump(2);
}
void MoriInput() {
    TraceCall("MoriInput");
    LeaderInput(2);
}

void CrowUpdate() {
    // The trace text is a plain literal that does not follow the function's name, so a rename has
    // to change both.
    TraceCall("CrowUpdate");
    LeaderUpdate(3);
}
void CrowCollapse() {
    TraceCall("CrowCollapse");
    LeaderCollapse(3);
}
void CrowKnockDown() {
    TraceCall("CrowKnockDown");
    LeaderKnockDown(3);
}
void CrowIdle() { LeaderIdle(3); }
void CrowWalk(float& dx, float& dy) { LeaderWalk(3, dx, dy); }
void CrowGuard() { LeaderGuard(3); }
void CrowJump() {
    TraceCall("CrowJump");
    LeaderJump(3);
}
void CrowInput() {
    TraceCall("CrowInput");
    LeaderInput(3);
}

void LiveUpdate() {
    TraceCall("LiveUpdate");
    LeaderUpdate(4);
}
void LiveCollapse() {
    TraceCall("LiveCollapse");
    LeaderCollapse(4);
}
void LiveKnockDown() {
    TraceCall("LiveKnockDown");
    LeaderKnockDown(4);
}
void LiveIdle() { LeaderIdle(4); }
void LiveWalk(float& dx, float& dy) { LeaderWalk(4, dx, dy); }
void LiveGuard() { LeaderGuard(4); }
void LiveJump() {
    TraceCall("LiveJump");
    LeaderJump(4);
}
void LiveInput() {
    TraceCall("LiveInput");
    LeaderInput(4);
}

void RillUpdate() {
    TraceCall("RillUpdate");
    LeaderUpdate(5);
}
void RillCollapse() {
    TraceCall("RillCollapse");
    LeaderCollapse(5);
}
void RillKnockDown() {
    TraceCall("RillKnockDown");
    LeaderKnockDown(5);
}
void RillIdle() { LeaderIdle(5); }
void RillWalk(float& dx, float& dy) { LeaderWalk(5, dx, dy); }
void RillGuard() { LeaderGuard(5); }
void RillJump() {
    TraceCall("RillJump");
    LeaderJump(5);
}
void RillInput() {
    TraceCall("RillInput");
    LeaderInput(5);
}

void RestUpdate() {
    TraceCall("RestUpdate");
    LeaderUpdate(6);
}
void RestCollapse() {
    TraceCall("RestCollapse");
    LeaderCollapse(6);
}
void RestKnockDown() {
    TraceCall("RestKnockDown");
    LeaderKnockDown(6);
}
void RestIdle() { LeaderIdle(6); }
void RestWalk(float& dx, float& dy) { LeaderWalk(6, dx, dy); }
void RestGuard() { LeaderGuard(6); }
void RestJump() {
    TraceCall("RestJump");
    LeaderJump(6);
}
void RestInput() {
    TraceCall("RestInput");
    LeaderInput(6);
}

void OlivUpdate() {
    TraceCall("OlivUpdate");
    LeaderUpdate(7);
}
void OlivCollapse() {
    TraceCall("OlivCollapse");
    LeaderCollapse(7);
}
void OlivKnockDown() {
    TraceCall("OlivKnockDown");
    LeaderKnockDown(7);
}
void OlivIdle() { LeaderIdle(7); }
void OlivWalk(float& dx, float& dy) { LeaderWalk(7, dx, dy); }
void OlivGuard() { LeaderGuard(7); }
void OlivJump() {
    TraceCall("OlivJump");
    LeaderJump(7);
}
void OlivInput() {
    TraceCall("OlivInput");
    LeaderInput(7);
}

void LastUpdate() {
    TraceCall("LastUpdate");
    LeaderUpdate(8);
}
void LastCollapse() {
    TraceCall("LastCollapse");
    LeaderCollapse(8);
}
void LastKnockDown() {
    TraceCall("LastKnockDown");
    LeaderKnockDown(8);
}
void LastIdle() { LeaderIdle(8); }
void LastWalk(float& dx, float& dy) { LeaderWalk(8, dx, dy); }
void LastGuard() { LeaderGuard(8); }
void LastJump() {
    TraceCall("LastJump");
    LeaderJump(8);
}
// Id 8 has a special case in the struggle: breaking free also sets the leader shaking for 5
// frames, provided the fetched row carries that same id.
void LastInput() {
    TraceCall("LastInput");
    LeaderInput(8);
}

// Empty because the forwarding procedures hold no variables; the state they act on belongs to the
// shared procedures.
void ResetLeaderModulesState() {}

}  // namespace game
