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

// Stand-in until the technique file loader arrives: the second track of draw offsets beside the
// steps and the two attack-definition arrays the monster interpreter reads.
inline constexpr int kSecondaryActors = 16;    // actors 0..15
inline constexpr int kSecondaryRecords = 201;  // records 0..200; 1.. used
inline constexpr int kAttackDefinitions = 11;  // definitions 0..10; 1.. filled by DAM lines

struct SecondaryStepRecord {
    int tag = 0;
    int offsetX = 0;
    int offsetY = 0;
    int duration = 0;       // below 1 ends the track
    double drawParam = 0;
    int drawFlag = 0;       // 1 = weapon graphic behind the body
};

extern std::array<std::array<SecondaryStepRecord, kSecondaryRecords>, kSecondaryActors> SecondarySteps;
extern std::array<int, kSecondaryActors> SecondaryStepPos;
extern std::array<int, kSecondaryActors> SecondaryStepTicks;
extern std::array<int, kSecondaryActors> SecondaryStepMark;
// The attack definition in use per actor; the n-th DAM step of a technique uses definition n.
extern std::array<int, kTechniqueActors> AttackIndex;
extern std::array<std::array<int, kAttackDefinitions>, kTechniqueActors> AttackDuration;
extern std::array<std::array<std::string, kAttackDefinitions>, kTechniqueActors> AttackName;

void ResetTechniqueFilesState();

}  // namespace game
