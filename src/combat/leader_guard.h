// combat/leader_guard.h: the leader blocking a monster's attack: each playable character's own
// voice, impact sound, guard pose and spark, the push-back, the invulnerable frames, and the
// blocked attack's damage factor halved for its next use.
#pragma once
#include <string_view>

namespace game {

// One playable character's block. A voice pair with roll set plays voiceOnZero when a roll of
// 0..1 gives 0 and voiceOtherwise else ("" = silent); without roll voiceOnZero always plays.
// pushDivisor 0 means a fixed push of 10 whatever the attack.
struct GuardRow {
    std::string_view code;
    bool roll;
    std::string_view voiceOnZero, voiceOtherwise;
    std::string_view impactSound;
    int pose, frameTimer;
    bool spark;
    double pushDivisor;
};

inline constexpr GuardRow kGuardRows[] = {
    //  code  roll   voice on 0                 voice otherwise            impact             pose timer spark divisor
    {"tia", false, "\\data\\def\\tiamis1", "", "\\data\\def\\ref1", 3, 0, true, 1},
    {"mor", true, "\\data\\def\\mormis1", "", "\\data\\def\\yoke1", 100, 0, false, 0},
    {"cro", false, "\\data\\def\\cromis1", "", "\\data\\def\\ref1", 2, 0, true, 2},
    {"ril", true, "\\data\\def\\rilmis01", "\\data\\def\\rilmis02", "\\data\\def\\yoke1", 3, 100, false, 1},
    {"liv", true, "\\data\\def\\livwazWA1", "\\data\\def\\livwazYo1", "\\data\\def\\ref1", 4, 100, true, 2},
    {"res", true, "\\data\\def\\resmis2", "\\data\\def\\resmis1", "\\data\\def\\yoke1", 3, 100, true, 2},
    {"las", true, "\\data\\def\\laswaz5", "", "\\data\\def\\yoke1", 100, 100, true, 1.5},
    {"oli", false, "\\data\\def\\olimis1", "", "\\data\\def\\ref1", 4, 100, true, 1.5},
};

// The fixed push of a character whose block ignores the attack's own push.
inline constexpr double kFixedGuardPush = 10;
// Frames of invulnerability a block gives.
inline constexpr int kGuardInvulnerableFrames = 40;

// The leader blocks the current attack of the monster in slot 5..10 (the guard gauge has already
// paid for it; the caller closes the attack's window afterwards).
void PlayerGuardHit(int slot);

}  // namespace game
