// tools/census_steps.h: the cells left in the leader's step table, named by the technique that
// last showed them. Shared by the picture census and its test.
//
// Starting a motion clears the keyword and the frames of the steps it replaces and leaves their
// cells, so a step past the new motion's end still holds the cell an earlier technique's step
// showed there. The leader's interpreter draws the cell of the step its cursor stands on even when
// that step is empty (an empty step ends the frame's stepping), so a hurt leader whose cursor was
// left past its hurt motion's steps (a hold let go of without a new motion) shows those cells: a
// jump attack's figures, say. The census names such a draw by the step drawn, as the technique
// that wrote it showed it, and not by the hurt state.
#pragma once
#include <array>
#include <string>

#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"

namespace census {

class LeaderStepMemory {
public:
    // A draw of the leader's cell (x, y) with the cursor on `index`, whose step is `step`, shown
    // as `what`: remembered when the step is a display step that cuts that cell.
    void Shown(const game::ActionFrameRecord& step, int index, int x, int y, const std::string& what) {
        if (index < 0 || index >= game::kTechniqueSteps || step.opcode != game::kOpHY) return;
        if (step.operand3 != x || step.operand4 != y) return;
        shown_[static_cast<size_t>(index)] = {x, y, what};
    }

    // What a draw of cell (x, y) with the cursor on the empty step `step` at `index` shows: the
    // pose that step's cell was last shown as while it was a display step, when the cell drawn is
    // the one it held then; nullptr for any step that is not empty (a display step, a sound, an
    // end), a cell drawn from elsewhere, or a step never seen shown.
    const std::string* LeftOver(const game::ActionFrameRecord& step, int index, int x, int y) const {
        if (index < 0 || index >= game::kTechniqueSteps || step.opcode != game::kOpEmpty) return nullptr;
        if (step.operand3 != x || step.operand4 != y) return nullptr;
        const ShownCell& s = shown_[static_cast<size_t>(index)];
        if (s.what.empty() || s.x != x || s.y != y) return nullptr;
        return &s.what;
    }

    void Clear() { shown_ = {}; }

private:
    struct ShownCell {
        int x = 0, y = 0;
        std::string what;
    };
    std::array<ShownCell, game::kTechniqueSteps> shown_{};
};

}  // namespace census
