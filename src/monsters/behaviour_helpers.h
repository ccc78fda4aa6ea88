// monsters/behaviour_helpers.h: the shape every monster behaviour shares (an entry run once per
// frame by the life cycle, a think run while the monster idles), the target helper, scripted
// characters, pure animation objects and the six tame animals.
#pragma once
#include <span>
#include <string_view>

namespace game {

// Picks the leader or (seven times in ten, when it is nearer) the companion as the slot's
// ActorTarget and turns the slot to it; with no companion only the target is set.
void ChooseTargetAndFace(int slot);

// Codes "pefe" and "pab": the motion step and nothing else.
void StepOnlyBehaviour(int slot);
// Characters of the sheets "pam", "cry" and "nik": face the leader, the camp talk, the motion step.
void ScriptedCharacterBehaviour(int slot);

// Tame animals: entries and thinks.
void DogDeerBehaviour(int slot);
void CatBehaviour(int slot);
void SheepBehaviour(int slot);
void PigBehaviour(int slot);
void ButterflyBehaviour(int slot);
void DogDeerThink(int slot);
void CatThink(int slot);
void SheepThink(int slot);
void PigThink(int slot);
void ButterflyThink(int slot);
// A tame animal's walk: stops at random, when its movement has ended or next to the leader.
void TameAnimalWalk(int slot);

// One row of a think table: on a roll within [rollLow, rollHigh] and the row's condition, start a
// movement reaction (reaction > 0, the monster walks: state 2 unless busyState) or the technique
// code + suffix (state 5), then aim as `then` says.
enum class ThinkThen { Nothing, Aim, Leader };
enum class ThinkWindow { Near, Anywhere, Far };
struct ThinkRow {
    int rollLow;
    int rollHigh;
    ThinkWindow window;
    int wx;
    int wy;
    int minLevel;          // of the monster itself; 0 any
    int minLeaderLevel;    // of the current leader; 0 any
    std::string_view suffix;
    int reaction;          // 3 or 4: a movement reaction instead of a technique
    ThinkThen then;
    bool busyState = false;   // the movement reaction plays as state 5
};

// Compares the roll with the rows in order; a later match replaces an earlier one.
void RunThinkRows(int slot, int roll, std::span<const ThinkRow> rows);
// Starts the technique code + suffix: state 5.
void StartMonsterTechnique(int slot, std::string_view suffix);
// True while the leader is inside the window (strict) around the slot.
bool LeaderWithinWindow(int slot, int wx, int wy);
// The roll of a think: Int(Rnd x actionRange x factor).
int ThinkRoll(int slot, double factor);
// Facing of the slot towards the watched slot: 0 when its x is at least the slot's own.
void FaceSlot(int slot, int watched);

}  // namespace game
