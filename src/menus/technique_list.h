// menus/technique_list.h: the list of the leader's learned techniques that may stand in one
// technique slot, each with its level, composed into panel texture B beside the status panels.
#pragma once

namespace game {

// Fills ListEntries and ListCount for technique slot ListCategory: every technique 1..20 whose
// learned value is exactly 1 and whose lowest slot (techniqueValue) is at most the slot, in
// ascending order. Entries past the count keep older values.
void BuildSlotTechniqueList();
// Builds the list again, sets ListRows to 12 and composes the panel from ListTop.
void RenderTechniqueListPanel();

}  // namespace game
