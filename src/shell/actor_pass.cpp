#include "shell/actor_pass.h"

#include "base/numbers.h"
#include "field/movement.h"
#include "field/screens.h"
#include "media/field_foreground.h"
#include "media/particles.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/companion_update.h"
#include "party/leader_action.h"
#include "party/leader_modules.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "monsters/monster_life.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"

namespace game {

std::array<int, 16> DrawOrder{};
std::array<int, 16> DepthKey{};
std::array<int, 16> EmitterDrawn{};
int LiveMonsterCount = 0;
int UpdatePassCycle = 0;
int MotionReplaced = 0;
int UpdateRunsCut = 0;

namespace {
constexpr int kMarkerSlot = 2;
constexpr int kLastSlot = 15;
constexpr int kLastEmitter = 15;
constexpr int kFrontEmitterLimit = 501;   // emitters this deep or deeper are not run by the pass

using Procedure = void (*)();
// The control and update routines of playable characters 1..8 (entry 0 unused).
constexpr Procedure kInputs[9] = {nullptr,   TialInput, MoriInput, CrowInput, LiveInput,
                                  RillInput, RestInput, OlivInput, LastInput};
constexpr Procedure kUpdates[9] = {nullptr,    TialUpdate, MoriUpdate, CrowUpdate, LiveUpdate,
                                   RillUpdate, RestUpdate, OlivUpdate, LastUpdate};

Procedure CharacterRoutine(const Procedure (&table)[9]) {
    return CurrentCharacter >= 1 && CurrentCharacter <= 8 ? table[CurrentCharacter] : nullptr;
}

void CountDown(int& timer) {
    if (timer > 0) --timer;
}

// Moves a slide speed toward 0 by `step`, stopping at 0.
void EaseToZero(float& speed, float step) {
    if (speed < 0) {
        speed += step;
        if (speed > 0) speed = 0;
    } else if (speed > 0) {
        speed -= step;
        if (speed < 0) speed = 0;
    }
}

// Runs every running emitter not yet drawn in this pass whose depth passes the test.
template <typename DepthTest>
void RunEmitters(DepthTest inPlace) {
    for (int e = 1; e <= kLastEmitter; ++e) {
        const size_t i = static_cast<size_t>(e);
        if (Emitters[i].state > 0 && EmitterDrawn[i] == 0 && inPlace(EmitterDepth[i])) {
            EmitterDrawn[i] = 1;
            UpdateParticleEffect(e);
        }
    }
}

// One run of the slot's update (nothing for a free slot). Leaves MotionReplaced at -1 when the
// update loaded a new motion and wants to run again.
void RunSlotOnce(int s) {
    MotionReplaced = 0;
    const size_t i = static_cast<size_t>(s);
    if (Actors[i].state == 0) return;
    if (s == kLeaderSlot) {
        LastMoveX[i] = 0;
        LastMoveY[i] = 0;
        if (Procedure update = CharacterRoutine(kUpdates)) update();
        CountDown(TapTimerRight);
        CountDown(TapTimerLeft);
        CountDown(TapTimerUp);
        CountDown(TapTimerDown);
    } else if (s == kCompanionSlot) {
        if (CompanionKind > 0) CompanionUpdate(kCompanionSlot);
    } else if (s >= kFirstMonsterSlot && s <= kLastMonsterSlot) {
        LastMoveX[i] = 0;
        MonsterAct(s);
    } else if (s > kLastMonsterSlot) {
        DrawAreaObject(s);
    }
}

// The slot's update, run again at once for as long as it replaces its own motion, but at most
// kMaxUpdateRuns times: a technique that chains into itself forever would otherwise hang the game
// inside this frame.
void UpdateSlot(int s) {
    int runs = 0;
    do {
        RunSlotOnce(s);
        ++runs;
    } while (MotionReplaced == -1 && runs < kMaxUpdateRuns);
    if (MotionReplaced == -1) {
        ++UpdateRunsCut;
        MotionReplaced = 0;
    }
    const size_t i = static_cast<size_t>(s);
    // Counted once per slot, however often its update ran.
    if (s >= kFirstMonsterSlot && s <= kLastMonsterSlot && Actors[i].state > 0) ++LiveMonsterCount;
}

// The leader keeps sliding on a slippery floor while it takes no step of its own.
void SlideLeader() {
    const ScreenRecord& screen = CurrentScreen();
    if (screen.slideFloor != -1 || Actors[kLeaderSlot].hoverHeight != 0) return;
    const bool stillX = LastMoveX[kLeaderSlot] == 0;
    const bool stillY = LastMoveY[kLeaderSlot] == 0;
    if (stillX) {
        const bool calm = PlayerState == "DEF" || PlayerState.empty();
        EaseToZero(SlideX[kLeaderSlot], calm ? 0.1f : 0.8f);
    }
    if (stillY) EaseToZero(SlideY[kLeaderSlot], 0.1f);
    float dx = stillX ? SlideX[kLeaderSlot] : 0.0f;
    float dy = stillY ? SlideY[kLeaderSlot] : 0.0f;
    if (dx != 0 || dy != 0) MoveActor(kLeaderSlot, dx, dy);
}

}  // namespace

void LeaderControl() {
    if (Procedure input = CharacterRoutine(kInputs)) input();
}

void UpdateActors() {
    // Slot 2 is a fixed marker at the very back: emitters deeper than -490 run before every actor.
    Actors[kMarkerSlot].state = -10;
    ActorY[kMarkerSlot] = -490;
    ActorZ[kMarkerSlot] = 200;

    EnemiesPresent = 0;
    MonsterSlotsUsed = 0;
    for (int s = 1; s <= kLastSlot; ++s) {
        const size_t i = static_cast<size_t>(s);
        EmitterDrawn[i] = 0;
        // Invulnerability runs down only in play, not under a menu or a pause.
        if (s <= kLastMonsterSlot && Invulnerable[i] > 0 && FieldSubState == 0) --Invulnerable[i];
        DepthKey[i] = Actors[i].state != 0 ? base::RoundHalfEven(ActorY[i]) : kDepthUnused;
        if (s >= kFirstMonsterSlot && s <= kLastMonsterSlot) {
            if (Actors[i].state > 0 && Actors[i].maxHp > 0) EnemiesPresent = 1;
            if (Actors[i].state != 0) MonsterSlotsUsed = 1;
        }
    }

    // Nearest last: the smallest key first, the lower slot first on equal keys.
    for (int k = 1; k <= kLastSlot; ++k) {
        int chosen = 0;
        for (int s = 1; s <= kLastSlot; ++s) {
            const int key = DepthKey[static_cast<size_t>(s)];
            if (key < kDepthUnused && (chosen == 0 || key < DepthKey[static_cast<size_t>(chosen)])) chosen = s;
        }
        DrawOrder[static_cast<size_t>(k)] = chosen;
        if (chosen != 0) DepthKey[static_cast<size_t>(chosen)] = kDepthUnused;
    }

    ++UpdatePassCycle;
    if (UpdatePassCycle > 2) UpdatePassCycle = 0;
    LiveMonsterCount = 0;

    for (int k = 1; k <= kLastSlot; ++k) {
        const int s = DrawOrder[static_cast<size_t>(k)];
        const float depth = ActorY[static_cast<size_t>(s)];
        RunEmitters([depth](int emitterDepth) { return emitterDepth <= depth; });
        if (s == 0) continue;
        UpdateSlot(s);
        if (s == kLeaderSlot) SlideLeader();
    }
    RunEmitters([](int emitterDepth) { return emitterDepth < kFrontEmitterLimit; });
}

void ResetActorPassState() {
    DrawOrder.fill(0);
    DepthKey.fill(0);
    EmitterDrawn.fill(0);
    LiveMonsterCount = 0;
    UpdatePassCycle = 0;
    MotionReplaced = 0;
    UpdateRunsCut = 0;
}

}  // namespace game
