/*
 * Runs the tame animals and the scripted characters, and supplies the target choice and facing
 * used by other behaviours. Each animal goes through TameAnimalEntry, which slides it, turns it
 * and sends it by state to its think, to the shared walk or to a plain motion step. A think draws
 * one roll and tests it against the kind's rows, which start a reaction or a technique and set the
 * new state. The results live in the shared actor arrays, so the next frame's entry picks them up
 * from there.
 */
#include "monsters/behaviour_helpers.h"

#include <cmath>
#include <string>

#include "areas/outdoor.h"
#include "base/random.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "media/tint.h"
#include "monsters/monster_life.h"
#include "monsters/motion_step.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "shell/main_loop.h"

namespace game {

namespace {

constexpr double kTameFactor = 1.2;
constexpr int kEnragedArmor = 2;
constexpr int kEnragedRoll = 30;
constexpr int kWatchedSlot = 3;
constexpr float kCampTalkX = 850;

size_t At(int slot) { return static_cast<size_t>(slot); }

// Gives 0 when no valid leader is chosen, so rows that ask for a leader level fail instead of
// reading outside Characters.
int LeaderLevel() {
    return CurrentCharacter >= 0 && CurrentCharacter < static_cast<int>(Characters.size())
               ? Characters[At(CurrentCharacter)].level
               : 0;
}

// The sheep and the pig watch actor slot 3 while it is occupied, else the leader.
int SheepWatch() { return Actors[kWatchedSlot].state > 0 ? kWatchedSlot : kLeaderSlot; }

using Think = void (*)(int);
enum class Watch { LeaderWhileCalm, Leader, SlotThree };

// The shared entry of the tame animals.
void TameAnimalEntry(const char* name, int slot, Watch watch, Think think) {
    // The slide comes before the facing, so the animal turns by the position it ends up in.
    MonsterKnockSlide(slot);
    ActorRecord& a = Actors[At(slot)];
    bool handled = false;
    if (a.maxHp == 0) {
        // Placed as a scripted character: it only animates and turns.
        MonsterMotionStep(slot);
        // The turn below still has to run, but the return after it prevents a second motion step
        // in the frame.
        handled = true;
    }
    switch (watch) {
    case Watch::LeaderWhileCalm:
        if (a.state <= 2) FaceSlot(slot, kLeaderSlot);
        break;
    case Watch::Leader: FaceSlot(slot, kLeaderSlot); break;
    case Watch::SlotThree: FaceSlot(slot, SheepWatch()); break;
    }
    if (handled) return;
    // The think and the walk each step the motion themselves, so every branch steps it once.
    // States other than 1, 2, 5 and -1 get no step here.
    if (a.state == 1) think(slot);
    else if (a.state == 2) TameAnimalWalk(slot);
    else if (a.state == 5 || a.state == -1) MonsterMotionStep(slot);
}

// The roll of a tame animal: enraged animals roll 0..29.
int TameRoll(int slot) {
    // Only one of the two rolls is drawn. With a plain range of 100, rolls 10 to 11 come up about
    // twice in a hundred; enraged, they come up twice in thirty, so the animal attacks far more
    // often.
    return Actors[At(slot)].armor > kEnragedArmor ? base::RandomDraw(kEnragedRoll) : ThinkRoll(slot, kTameFactor);
}

void TameThink(int slot, std::span<const ThinkRow> rows) {
    if (FieldSubState > 0) {
        MonsterMotionStep(slot);
        return;
    }
    RunThinkRows(slot, TameRoll(slot), rows);
    MonsterMotionStep(slot);
}

// Roll 10 matches both technique rows. When the leader is close and the level condition holds,
// waz1 is loaded first and waz4 then replaces it, so the order of these rows decides which one is
// seen.
constexpr ThinkRow kDogDeerRows[] = {
    {0, 0, ThinkWindow::Anywhere, 0, 0, 0, 0, "", 3, ThinkThen::Nothing},
    {1, 1, ThinkWindow::Anywhere, 0, 0, 0, 0, "", 4, ThinkThen::Nothing},
    {10, 11, ThinkWindow::Near, 150, 35, 0, 0, "waz1", 0, ThinkThen::Aim},
    {10, 10, ThinkWindow::Near, 180, 50, 20, 0, "waz4", 0, ThinkThen::Aim},
};
// Rolls above 5 match no row, so the cat just goes on with its stance.
constexpr ThinkRow kCatRows[] = {
    {0, 0, ThinkWindow::Anywhere, 0, 0, 0, 0, "", 3, ThinkThen::Nothing},
    {1, 2, ThinkWindow::Anywhere, 0, 0, 0, 0, "", 4, ThinkThen::Nothing},
    {3, 4, ThinkWindow::Near, 150, 35, 0, 0, "waz1", 0, ThinkThen::Aim},
    {5, 5, ThinkWindow::Near, 150, 35, 15, 0, "waz1b", 0, ThinkThen::Aim},
};
constexpr ThinkRow kSheepRows[] = {
    {0, 0, ThinkWindow::Anywhere, 0, 0, 0, 0, "", 4, ThinkThen::Nothing},
    {10, 11, ThinkWindow::Near, 150, 25, 0, 0, "waz1", 0, ThinkThen::Aim},
    {15, 15, ThinkWindow::Near, 150, 30, 20, 0, "waz5", 0, ThinkThen::Aim},
};
constexpr ThinkRow kPigRows[] = {
    {0, 0, ThinkWindow::Anywhere, 0, 0, 0, 0, "", 3, ThinkThen::Nothing},
    {10, 11, ThinkWindow::Near, 230, 50, 0, 0, "waz1", 0, ThinkThen::Aim},
    {12, 12, ThinkWindow::Near, 150, 50, 0, 26, "waz3", 0, ThinkThen::Nothing},
    {13, 13, ThinkWindow::Near, 200, 70, 0, 0, "waz2", 0, ThinkThen::Nothing},
};
// The last row has no window and no aim: it starts at any distance and keeps the target chosen
// earlier.
constexpr ThinkRow kButterflyRows[] = {
    {0, 1, ThinkWindow::Anywhere, 0, 0, 0, 0, "", 3, ThinkThen::Nothing},
    {10, 11, ThinkWindow::Near, 210, 50, 0, 0, "waz1", 0, ThinkThen::Aim},
    {15, 16, ThinkWindow::Anywhere, 0, 0, 0, 0, "wazT1", 0, ThinkThen::Nothing},
};

}  // namespace

void FaceSlot(int slot, int watched) {
    // A slot number out of range falls back to the leader before it is used as an index. Equal x
    // gives facing 0.
    if (!IsActorSlot(watched)) watched = kLeaderSlot;
    Actors[At(slot)].facing = ActorX[At(watched)] >= ActorX[At(slot)] ? 0 : 1;
}

bool LeaderWithinWindow(int slot, int wx, int wy) {
    // Both bounds are strict: in a window of 150 by 35, a leader exactly 150 away is outside.
    return std::fabs(ActorX[At(slot)] - ActorX[kLeaderSlot]) < wx && std::fabs(ActorY[At(slot)] - ActorY[kLeaderSlot]) < wy;
}

int ThinkRoll(int slot, double factor) {
    // The factor stretches the range before rounding down: a unit draw of 0.5 with actionRange 20
    // and factor 1.2 gives 12, where the plain range would give 10.
    return static_cast<int>(std::floor(static_cast<double>(base::RandomUnit()) * Actors[At(slot)].actionRange * factor));
}

void StartMonsterTechnique(int slot, std::string_view suffix) {
    LoadActorTechnique(slot, Actors[At(slot)].code + std::string(suffix));
    Actors[At(slot)].state = 5;
}

void RunThinkRows(int slot, int roll, std::span<const ThinkRow> rows) {
    const ActorRecord& a = Actors[At(slot)];
    // Every row is tested against the same roll and the loop goes on after a match, so the last
    // fitting row decides the motion and state.
    for (const ThinkRow& row : rows) {
        if (roll < row.rollLow || roll > row.rollHigh) continue;
        if (row.minLevel > 0 && a.level < row.minLevel) continue;
        if (row.minLeaderLevel > 0 && LeaderLevel() < row.minLeaderLevel) continue;
        if (row.window == ThinkWindow::Near && !LeaderWithinWindow(slot, row.wx, row.wy)) continue;
        // Far is refused only when both distances are within bounds. With bounds of 200 and 50, a
        // leader at 100 across and 60 down is far enough.
        if (row.window == ThinkWindow::Far && std::fabs(ActorX[At(slot)] - ActorX[kLeaderSlot]) <= row.wx &&
            std::fabs(ActorY[At(slot)] - ActorY[kLeaderSlot]) <= row.wy) {
            continue;
        }
        // A reaction above 0 takes precedence and the row's suffix is then ignored.
        if (row.reaction > 0) {
            Actors[At(slot)].state = row.busyState ? 5 : 2;
            StartActorReaction(slot, row.reaction);
        } else {
            StartMonsterTechnique(slot, row.suffix);
        }
        if (row.then == ThinkThen::Aim) ChooseTargetAndFace(slot);
        else if (row.then == ThinkThen::Leader) ActorTarget[At(slot)] = kLeaderSlot;
    }
}

void ChooseTargetAndFace(int slot) {
    const size_t s = At(slot);
    // Without a companion there is nothing to choose: no number is drawn and the facing stays as
    // it was.
    if (CompanionKind == 0) {
        ActorTarget[s] = kLeaderSlot;
        return;
    }
    const double d1 = std::fabs(ActorX[s] - ActorX[kLeaderSlot]) + std::fabs(ActorY[s] - ActorY[kLeaderSlot]);
    const double d4 = std::fabs(ActorX[s] - ActorX[kCompanionSlot]) + std::fabs(ActorY[s] - ActorY[kCompanionSlot]);
    const int k = base::RandomDraw(10);
    // Distances are the sums of both axes. With the leader at 200 and the companion at 120, draws
    // 3 to 9 pick the companion, seven times in ten; on a tie or with the leader nearer it is
    // always the leader.
    ActorTarget[s] = d1 > d4 && k > 2 ? kCompanionSlot : kLeaderSlot;
    FaceSlot(slot, ActorTarget[s]);
}

void StepOnlyBehaviour(int slot) {
    MonsterMotionStep(slot);
}

void ScriptedCharacterBehaviour(int slot) {
    const size_t s = At(slot);
    ActorRecord& a = Actors[s];
    // These characters keep the facing they have; the others turn to the leader every frame
    // further down.
    const bool keepFacing = a.code == "pcro" || a.code == "ptia" || a.code == "presb" || a.code == "pwana" ||
                            a.subCode == "cry" || a.subCode == "nik" || a.code.starts_with("pri");
    if (a.code == "pam" && ActorX[kLeaderSlot] > kCampTalkX && CampTalkPending == 1) {
        // Cleared at once so that the talk starts a single time; otherwise it would be loaded
        // again each frame while the leader stands past the limit.
        CampTalkPending = 0;
        a.state = 5;
        std::string suffix;
        const bool late = TimeOfDay == 3 || TimeOfDay == 4;
        // The draw is made only at the two late times. With character 2 then, 0 gives comN and 1
        // falls through to comM, so the usual talk still comes up half the time.
        if (late && base::RandomDraw(2) == 0) suffix = "comN";
        else if (CurrentCharacter == 2) suffix = "comM";
        else if (CurrentCharacter == 4 || CurrentCharacter == 5) suffix = "comL";
        else suffix = "com1";
        LoadActorTechnique(slot, a.code + suffix);
    }
    // Set again on every frame, before the motion step, so a height left from the frame before
    // does not last.
    if (a.subCode == "cry") ActorZ[s] = 0;
    // Scripted characters face the other way round from monsters.
    if (!keepFacing) a.facing = ActorX[kLeaderSlot] > ActorX[s] ? 1 : 0;
    MonsterMotionStep(slot);
}

// Turns only up to state 2, so the animal keeps its direction during a technique; the other
// animals turn in every state.
void DogDeerBehaviour(int slot) { TameAnimalEntry("DogDeerBehaviour", slot, Watch::LeaderWhileCalm, DogDeerThink); }
void CatBehaviour(int slot) { TameAnimalEntry("CatBehaviour", slot, Watch::Leader, CatThink); }
void ButterflyBehaviour(int slot) { TameAnimalEntry("ButterflyBehaviour", slot, Watch::Leader, ButterflyThink); }
void SheepBehaviour(int slot) { TameAnimalEntry("SheepBehaviour", slot, Watch::SlotThree, SheepThink); }
void PigBehaviour(int slot) { TameAnimalEntry("PigBehaviour", slot, Watch::SlotThree, PigThink); }

void DogDeerThink(int slot) { TameThink(slot, kDogDeerRows); }
void CatThink(int slot) { TameThink(slot, kCatRows); }
void SheepThink(int slot) { TameThink(slot, kSheepRows); }
void PigThink(int slot) { TameThink(slot, kPigRows); }
void ButterflyThink(int slot) { TameThink(slot, kButterflyRows); }

void TameAnimalWalk(int slot) {
    const size_t s = At(slot);
    int w = base::RandomDraw(200);
    const bool near = std::fabs(ActorX[s] - ActorX[kLeaderSlot]) < 120 && std::fabs(ActorY[s] - ActorY[kLeaderSlot]) < 50;
    // Forcing the draw to 0 reuses the end test below: coming within 120 by 50 stops every animal
    // but znek, which walks on past the leader.
    if (near && Actors[s].code != "znek") w = 0;
    // The walk goes on only with a nonzero draw and a positive move mode. By the draw alone it
    // ends about once in 200 frames; back in state 1, the animal thinks again on the next frame.
    if (!(w > 0 && ActorMoveMode[s] > 0)) {
        StartActorStance(slot);
        Actors[s].state = 1;
        ActorMoveMode[s] = 0;
    }
    MonsterMotionStep(slot);
}

}  // namespace game
