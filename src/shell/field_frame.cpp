#include "shell/field_frame.h"

#include <cstdint>
#include <exception>

#include "base/numbers.h"
#include "combat/effect_start.h"
#include "combat/hit_checks.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/screen_reward.h"
#include "media/cursors.h"
#include "media/field_background.h"
#include "media/field_foreground.h"
#include "media/particles.h"
#include "media/textures.h"
#include "media/tint.h"
#include "menus/item_popup.h"
#include "monsters/monster_life.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/game_state_file.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "shell/actor_pass.h"
#include "shell/field_state.h"
#include "shell/hud.h"
#include "shell/main_loop.h"

namespace game {

float AnimPhase = 0;
float AnimPhaseHalf = 0;
int SlowMotionTicks = 0;
int CompanionMarkerTimer = 0;
int BossLabelPulse = 0;
int BossLabelFalling = 0;
int GuardDrain = 0;
int GuardDrainTimer = 0;
std::array<int, 11> PoisonTicks{};
int RegenTicks = 0;
int ItemPopupEnabled = 0;

namespace {
constexpr int kBossSlot = 5;
constexpr int kLetterboxSlot = 98;
constexpr int kLetterSheet = 60;
constexpr int kSlowMotionLength = 300;   // ticks; two frames each
constexpr int kPoisonPeriod = 60;        // a tick after 61 frames
constexpr int kRegenPeriod = 15;         // a tick after 16 frames

void AdvanceAnimationPhases() {
    AnimPhase += 1.0f;
    if (AnimPhase >= 256.0f) AnimPhase = 0;
    AnimPhaseHalf += 0.5f;
    if (AnimPhaseHalf >= 256.0f) AnimPhaseHalf = 0;
}

// The boss is gone: the world runs at full speed again and the leader strikes its victory pose,
// the companion its own.
void StartVictoryPose() {
    BossPhase = 0;
    SlowMotion = 0;
    FreezeFlag = 0;
    SlowMotionTicks = 0;
    StatusA[kLeaderSlot] = 0;
    StatusB[kLeaderSlot] = 0;
    GrabHolder = 0;
    ActorZ[kLeaderSlot] = static_cast<float>(-FloorHeight[kLeaderSlot]);
    ActorJumpZ[kLeaderSlot] = 0;
    PlayerAirborne = 0;
    LoadActorTechnique(kLeaderSlot, Actors[kLeaderSlot].code + "win1");
    PlayerState = "ATKWIN";
    Actors[kCompanionSlot].state = 5;
    StartCompanionMotion(5);
}

// After a boss falls the world moves every other frame, with bursts on the boss, until its slot
// is empty (then the victory pose) or the ticks run out.
void RunSlowMotionFinish() {
    if (FreezeFlag == 0) {
        FreezeFlag = 1;
    } else {
        FreezeFlag = 0;
        ++SlowMotionTicks;
    }
    if (SlowMotionTicks > kSlowMotionLength) {
        SlowMotionTicks = 0;
        SlowMotion = 0;
    }
    if (PlayerState == "DOWN" && Actors[kLeaderSlot].hp <= 0) return;
    if (Actors[kBossSlot].state == 0) StartVictoryPose();
    // Tested every frame, so each burst starts on both frames that hold its tick count.
    const ActorRecord& boss = Actors[kBossSlot];
    if (SlowMotionTicks == 2 || SlowMotionTicks == 20 || SlowMotionTicks == 40) {
        QuakeFrames = 10;
        ParticleDepth = base::RoundHalfEven(ActorY[kBossSlot] + 1.0);
        SpawnParticleEffect(0, "PRSThun", ActorX[kBossSlot],
                            static_cast<double>(ActorY[kBossSlot]) + ActorZ[kBossSlot] - FloorHeight[kBossSlot] -
                                boss.visualHeight / 2.0);
    }
    if (SlowMotionTicks == 10 || SlowMotionTicks == 30) {
        QuakeFrames = 10;
        StartEffectAnimation(kBossSlot, "EFFGuard", ActorX[kBossSlot],
                             static_cast<double>(ActorY[kBossSlot]) + ActorZ[kBossSlot] + ActorJumpZ[kBossSlot] -
                                 boss.visualHeight / 2.0 - FloorHeight[kBossSlot],
                             3, 1);
    }
}

void AdvancePlayClock() {
    if (++PlayFrames < 60) return;
    PlayFrames = 0;
    if (++PlaySeconds < 60) return;
    PlaySeconds = 0;
    if (++PlayMinutes < 60) return;
    PlayMinutes = 0;
    ++PlayHours;
}

void DrawLetterboxBars() {
    DrawTexture(kLetterboxSlot, 0, 0, 0xFFFFFFFFu);
    DrawTexture(kLetterboxSlot, 0, 450, 0xFFFFFFFFu);
}

// Shown for 29 of every 151 frames while monsters are about.
void DrawCompanionMarker() {
    if (CompanionKind <= 0 || EnemiesPresent != 1) return;
    ++CompanionMarkerTimer;
    if (CompanionMarkerTimer < 30) {
        DrawCursorMarker(base::RoundHalfEven(ActorX[kCompanionSlot] - CameraX - 10),
                         base::RoundHalfEven(static_cast<double>(ActorY[kCompanionSlot]) - 15 - FloorHeight[kCompanionSlot]));
    }
    if (CompanionMarkerTimer > 150) CompanionMarkerTimer = 0;
}

void RunStatusTimers() {
    ActorRecord& leader = Actors[kLeaderSlot];
    if (AwakeActive == 1) {
        --AwakeGauge;
        if (AwakeGauge < 0) AwakeActive = 0;
        // With this kind of awakening the guard gauge stays full while awake.
        if (AwakeningKind == 2) GuardGauge[kLeaderSlot] = LeaderRecord().baseGuardMax;
    }
    if (GuardDrain == 1) {
        --GuardDrainTimer;
        if (GuardDrainTimer < 1) GuardDrain = 0;
        GuardGauge[kLeaderSlot] -= 2;
        if (GuardGauge[kLeaderSlot] < 0) GuardGauge[kLeaderSlot] = 0;
        if (PlayerState.empty()) GuardDrain = 0;
    }
    if (PoisonFlag[kLeaderSlot] == 1) {
        if (++PoisonTicks[kLeaderSlot] > kPoisonPeriod) {
            PoisonTicks[kLeaderSlot] = 0;
            --leader.hp;
            FlashCountdown = 5;
        }
        // Poison never defeats the leader.
        if (PlayerState != "DOWN" && leader.hp < 1) leader.hp = 1;
    }
    if (RegenFlag[kLeaderSlot] == 1) {
        if (++RegenTicks > kRegenPeriod) {
            RegenTicks = 0;
            leader.hp += 2;
            if (leader.hp > leader.maxHp) leader.hp = leader.maxHp;
            if (--RegenAmount[kLeaderSlot] < 1) RegenFlag[kLeaderSlot] = 0;
            ParticleDepth = base::RoundHalfEven(ActorY[kLeaderSlot] + 1.0);
            SpawnParticleEffect(kLeaderSlot, "PRLREGE", ActorX[kLeaderSlot],
                                static_cast<double>(ActorY[kLeaderSlot]) - FloorHeight[kLeaderSlot]);
        }
    }
    if (leader.armor > 0) --leader.armor;
    for (int s = kFirstMonsterSlot; s <= kLastMonsterSlot; ++s) {
        const size_t i = static_cast<size_t>(s);
        if (PoisonFlag[i] != 1 || Actors[i].state <= 0) continue;
        if (++PoisonTicks[i] > kPoisonPeriod) {
            PoisonTicks[i] = 0;
            --Actors[i].hp;
        }
        if (Actors[i].hp < 1) Actors[i].hp = 1;
    }
    if (LeaderRecord().equipBEntry == 10 && leader.hp > 100) leader.hp = 100;
}

// Runs 1, 2, ..., 19, 19, 18, ..., 0, -1, 0, 1, ...
void PulseBossLabel() {
    if (BossLabelFalling == 0) {
        ++BossLabelPulse;
        if (BossLabelPulse >= 20) BossLabelFalling = 1;
    }
    if (BossLabelFalling == 1) {
        --BossLabelPulse;
        if (BossLabelPulse < 0) BossLabelFalling = 0;
    }
}

void DrawBossLabel() {
    if (CurrentScreen().bossFight != 1 || EnemiesPresent <= 0) return;
    DrawTextureEx(kLetterSheet, 0, 112, 256, 144, 1.0f, 1.0f, 0, 0, 0.0f, 15, 415,
                  GetFadeColour(BossLabelPulse) + 0xFF0000u);
}

// The screen's cleared event fires once (its flag is cleared first); the reward drops in each
// frame in which nothing occupies a monster slot, which the drop itself ends.
void CheckClearedScreen() {
    if (EnemiesPresent != 0 || CurrentScreen().monstersLeft > 0 || ScreenEntryFrame != 0) return;
    if (CurrentScreen().eventWhenCleared == 1) {
        CurrentScreen().eventWhenCleared = 0;
        DispatchAreaEvent(-2);
    }
    if (MonsterSlotsUsed == 0 && CurrentScreen().rewardOnClear == 1) DropScreenReward();
}

}  // namespace

void StepFieldFrame() {
    AdvanceAnimationPhases();
    if (SlowMotion >= 1) RunSlowMotionFinish();
    if (EventPictureMode != 0) {
        DrawEventScene();
        return;
    }
    if (FadeFrames > 0) FadeStep();
    DrawAreaBackground();
    if (EventRunning == 0) {
        if (SlowMotion == 0) LeaderControl();
        AdvancePlayClock();
    }
    // The hit window opened by the previous frame's actor pass is tested now.
    HitCheckPlayerAttack();
    UpdateActors();
    MonsterRespawnTick();
    DrawAreaForeground();
    DrawLetterboxBars();
    DrawCompanionMarker();
    if (EventRunning == 0) DrawHud();
    if (EventRunning == 1) UpdateDialogue();
    if (FieldSubState == 0 && EventRunning == 0) RunStatusTimers();
    DrawDamagePopups();
    PulseBossLabel();
    DrawBossLabel();
    CheckClearedScreen();
    if (ScreenEntryFrame == 1) ScreenEntryFrame = 0;
    if (ItemPopupTimer > 0) {
        --ItemPopupTimer;
        if (ItemPopupEnabled == 1) BlitItemPopupFading();
    }
}

void RunFieldFrame() {
    // An error inside the field ends the game, but through the normal shut-down, so the music
    // stops, the device is released and the temporary picture folders are emptied.
    try {
        StepFieldFrame();
    } catch (const std::exception& e) {
        EndGameOnError(e);
    }
}

void ResetFieldFrameState() {
    AnimPhase = 0;
    AnimPhaseHalf = 0;
    SlowMotionTicks = 0;
    CompanionMarkerTimer = 0;
    BossLabelPulse = 0;
    BossLabelFalling = 0;
    GuardDrain = 0;
    GuardDrainTimer = 0;
    PoisonTicks.fill(0);
    RegenTicks = 0;
    ItemPopupEnabled = 0;
}

}  // namespace game
