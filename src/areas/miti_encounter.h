// areas/miti_encounter.h: the meeting with the wanderer ミティ, whom the coast, the wasteland, the
// mine tunnel and the fort each place once on one of their screens. The number of meetings so far
// (story flag 65, all areas together) chooses the talk; the coast adds lines of its own.
#pragma once

namespace game {

// Story flags of the meetings: the count over all areas, and the once-per-area marks that the
// callers test for 0 before the scene and set to 1 after it.
inline constexpr int kFlagMitiMeetings = 65;
inline constexpr int kFlagMitiMetMineTunnel = 66;
inline constexpr int kFlagMitiMetCoast = 67;
inline constexpr int kFlagMitiMetFort = 68;
inline constexpr int kFlagMitiMetWasteland = 69;

// Where the callers' spawners stand her: kind 25 in slot 5 at (500, 290), facing left, height 0.
inline constexpr int kMitiSlot = 5;
inline constexpr int kMitiKind = 25;

// Writes the meeting from line 1 and the end mark after it, and counts the meeting in flag 65
// (the count stops at the 16-bit limit). The greeting and the parting line follow the leader; she
// leaves (slot 5 removed) while the screen is dark. Starts nothing: the caller's event dispatch
// does. Returns the line that holds the end mark.
int MitiEncounterScene();

}  // namespace game
