/*
 * Holds the leader's action state as plain globals and the routines that cancel it, chain it, end
 * it and count technique uses. A follow-up waits in QueuedState, NextMotion and
 * QueuedTechniqueSlot until PlayerStartQueuedAction turns it into the running state and loads its
 * steps. EndActionWithoutSteps then closes a motion that came up empty. The motion must be loaded
 * before that check, which looks at the leader's first step.
 */
#include "party/leader_action.h"

#include "base/numbers.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/ground.h"
#include "media/particles.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/common_actions.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/game_over.h"
#include "shell/main_loop.h"

namespace game {

std::string PlayerState;
int PlayerAirborne = 0;
double PlayerJumpSpeed = 0;
int PlayerPose = 0;
int PlayerFrameTimer = 0;
int PlayerKnockedDown = 0;
int CollapsePhase = 0;
// Both names are references to CollapsePhase, so a write through any of them changes all, and the
// reset needs to clear only the one.
int& CollapseKind = CollapsePhase;
int& PlayerDefeatStage = CollapsePhase;
int DashActive = 0;
int AttackKeyLatch = 0;
int JumpKeyLatch = 0;
std::string QueuedState;
std::string NextMotion;
int QueuedTechniqueSlot = 0;
int DrawOffsetX = 0, DrawOffsetY = 0;
float DrawParam = 0;
int WeaponInFront = 0;
int HazardTicks = 0;
// Bound to a counter owned elsewhere; ResetLeaderActionState leaves it alone.
int& LeaderDrawCount = LeaderStepCount;
int StepContinue = 0, StepStop = 0, StepEnded = 0;
int TechniqueSlotInUse = 0;

namespace {
constexpr int kUsesPerMastery = 201;   // the use count restarts when it reaches this
}  // namespace

// A state shorter than the prefix compares unequal: "AT" does not begin with "ATK". An empty state
// is fine, since substr from 0 does not throw.
bool StateBegins(std::string_view prefix) { return std::string_view(PlayerState).substr(0, prefix.size()) == prefix; }

bool PlayerIsNeutral() { return PlayerState.empty() || PlayerState == "ID"; }

bool EndActionWithoutSteps() {
    if (ActionFrames[kLeaderSlot][1].opcode != 0) return false;
    PlayerEndAction();
    return true;
}

void PlayerCancelAction() {
    CharacterFlags.fill(0);
    KeyLeftHeld = KeyRightHeld = KeyUpHeld = KeyDownHeld = 0;
    // Only a result of exactly 1 counts as standing; both nothing underfoot and sunk into the
    // floor lead to "JUMP". The queued follow-up is not touched here.
    if (CheckGround(kLeaderSlot) == 1) {
        PlayerAirborne = 0;
        PlayerState.clear();
    } else {
        PlayerAirborne = 1;
        PlayerState = "JUMP";
    }
    AfterimageOn[kLeaderSlot] = 0;
    ActorMoveMode[kLeaderSlot] = 0;
}

bool PlayerStartQueuedAction() {
    // A queue whose motion is gone starts nothing and is dropped: an attack queued in an action
    // that a hit or a jump cancel cut short stays queued, and a later charged release with nothing
    // in its slot clears the motion it was to start with.
    if (NextMotion.empty()) {
        QueuedState.clear();
        return false;
    }
    PlayerState = QueuedState;
    QueuedState.clear();
    PlayerPose = 1;
    PlayerFrameTimer = 0;
    // A queued combo attack comes from the cached attack sections; anything else from its file.
    const std::string_view motion = NextMotion;
    // Only names ending in "waz" and a digit 1 to 5 use a cached section: "waz3" gives section 3,
    // while "waz7" stays at 0 and is loaded as a file.
    int section = 0;
    if (motion.size() >= 4 && motion.substr(motion.size() - 4, 3) == "waz") {
        const char digit = motion.back();
        if (digit >= '1' && digit <= '5') section = digit - '0';
    }
    if (section > 0) {
        StartPlayerAttack(section);
    } else {
        LoadActorTechnique(kLeaderSlot, NextMotion);
    }
    // Cleared so that movement from the previous action does not carry over into the new one.
    ActorMoveMode[kLeaderSlot] = 0;
    const bool awakeKind1 = AwakeActive == 1 && AwakeningKind == 1;
    // The slot is checked against the flag table before it is used as an index. TechniqueSlotInUse
    // takes it either way, even when no flag is set.
    if (!awakeKind1 && QueuedTechniqueSlot >= 0 && QueuedTechniqueSlot < kTechniqueSlotFlags) {
        CharacterFlags[static_cast<size_t>(QueuedTechniqueSlot)] = 1;
    }
    TechniqueSlotInUse = QueuedTechniqueSlot;
    // The result is ignored: the queue has been used up, so the caller gets true even if the
    // motion had no steps.
    EndActionWithoutSteps();
    return true;
}

void PlayerDefeated() {
    if (PlayerState == "DOWN") PlayerState = "SIN";
    StartGameOver();
}

void AddTechniqueUse(int slot, int gain) {
    if (slot < 1 || slot >= kTechniqueSlots) return;
    CharacterRecord& c = LeaderRecord();
    // The slot gives a technique number, and uses and charge level are kept under that number, so
    // they follow the technique and not the slot.
    const int t = c.techniqueSlot[static_cast<size_t>(slot)];
    if (t < 0 || t >= kTechniques) return;   // a slot holding no technique counts nothing
    const size_t i = static_cast<size_t>(t);
    c.techniqueUses[i] += gain;
    // Uses beyond the limit are dropped: 199 plus 2 and 199 plus 5 both restart at 0, and one call
    // lowers the level by one at most. The effect and sound play even when the level is already 1.
    if (c.techniqueUses[i] >= kUsesPerMastery) {
        c.techniqueUses[i] = 0;
        c.techniqueValue[i] = c.techniqueValue[i] - 1 < 1 ? 1 : c.techniqueValue[i] - 1;
        ParticleDepth = base::RoundHalfEven(ActorY[kLeaderSlot] + 1.0);
        SpawnParticleEffect(kLeaderSlot, "PRoli1", ActorX[kLeaderSlot], ActorY[kLeaderSlot] - 64.0);
        PlaySoundEffect(slot, "\\data\\def\\ren1", 500, 2);
    }
}

void ResetLeaderActionState() {
    PlayerState.clear();
    PlayerAirborne = 0;
    PlayerJumpSpeed = 0;
    PlayerPose = 0;
    PlayerFrameTimer = 0;
    PlayerKnockedDown = 0;
    CollapsePhase = 0;
    DashActive = 0;
    AttackKeyLatch = 0;
    JumpKeyLatch = 0;
    QueuedState.clear();
    NextMotion.clear();
    QueuedTechniqueSlot = 0;
    DrawOffsetX = DrawOffsetY = 0;
    DrawParam = 0;
    WeaponInFront = 0;
    HazardTicks = 0;
    StepContinue = StepStop = StepEnded = 0;
    TechniqueSlotInUse = 0;
}

}  // namespace game
