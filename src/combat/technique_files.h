// combat/technique_files.h: the running technique of each actor, one step per record. Stand-in:
// the step table; the file loader arrives with the combat code.
#pragma once
#include <array>
#include <string>

namespace game {

inline constexpr int kTechniqueActors = 11;   // actors 0..10
inline constexpr int kTechniqueSteps = 401;   // steps 0..400; 1.. used

struct ActionFrameRecord {
    int opcode = 0;
    int operand1 = 0, operand2 = 0, operand3 = 0, operand4 = 0, operand5 = 0, operand6 = 0;
    int duration = 0;
    std::string text1, text2, text3;
    double value = 0;
    int operand7 = 0;
};

// ActionFrames[actor][step].
extern std::array<std::array<ActionFrameRecord, kTechniqueSteps>, kTechniqueActors> ActionFrames;

void ResetTechniqueFilesState();

}  // namespace game
