/*
 * Turns held keys, item use and status effects into changes of the shared actor arrays and
 * PlayerState, and holds the charge, awakening and tap-window values that it resets together. The
 * key handlers set latches, facing and state, which the leader's frame update then reads to walk
 * or guard. UseQuickItem draws on the party's stock, and PendingItemEffect is 0 on every way out,
 * so a choice serves one use. Paralysis and faint share one routine, which refuses an actor that
 * already has either.
 */
#include "party/leader_status.h"

#include "base/numbers.h"
#include "combat/effect_start.h"
#include "combat/technique_start.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "media/particles.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/common_actions.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "shell/actor_pass.h"

namespace game {

float ChargeLevel = 0.0f;
int AwakeActive = 0;
int AwakeGauge = 0;
std::array<int, kTechniqueSlotFlags> CharacterFlags{};
int TapTimerRight = 0, TapTimerLeft = 0, TapTimerUp = 0, TapTimerDown = 0;
int PendingItemEffect = 0;

namespace {

constexpr size_t L = kLeaderSlot;
constexpr int kQuickItemCategory = 15;
constexpr int kSmallHeal = 1, kLargeHeal = 2, kPoisonCure = 4, kDarknessCure = 5;
constexpr int kDoubleTapWindow = 15;
constexpr double kGuardEntryGauge = 70;
constexpr double kGuardCancelCost = 180;
constexpr int kPitFloor = -450;          // no item is used above a pit this deep
constexpr int kHpCapAccessory = 10;      // cell B entry that caps hit points at 100 after an item
constexpr int32_t kHpCap = 100;

ItemRecord& QuickItem(int entry) { return Items[kQuickItemCategory][static_cast<size_t>(entry)]; }

void Beep() { PlaySoundEffect(0, "\\data\\def\\beep1", 500, 1); }

// Uses one of the consumable when the party holds one.
bool TakeOne(int entry) {
    ItemRecord& item = QuickItem(entry);
    if (item.owned <= 0) return false;
    --item.owned;
    return true;
}

// Adds in 64 bits and clamps to 32 before the cap, so a large sum cannot wrap. With 480 of 500 hit
// points, a heal of 50 gives 530 and ends at 500.
void Heal(int32_t amount) {
    ActorRecord& leader = Actors[L];
    leader.hp = base::Clamp32(static_cast<int64_t>(leader.hp) + amount);
    if (leader.hp > leader.maxHp) leader.hp = leader.maxHp;
}

// The automatic choice of the guard's item-use motion: cures first, then the heal that fits.
// Returns -1 when nothing can be used at all, else whether anything was used.
int UseAutomaticItem() {
    ActorRecord& leader = Actors[L];
    const bool poisoned = PoisonFlag[L] != 0;
    const bool darkened = StatusD[L] != 0;
    // A leader without hit points, or over too deep a floor, is refused even when poisoned, so no
    // item is spent.
    if ((!poisoned && !darkened && leader.hp >= leader.maxHp) || leader.hp < 1 || FloorHeight[L] < kPitFloor) return -1;
    bool used = false;
    if (poisoned && TakeOne(kPoisonCure)) {
        PoisonFlag[L] = 0;
        used = true;
    }
    if (darkened && TakeOne(kDarknessCure)) {
        StatusD[L] = 0;
        used = true;
    }
    if (leader.hp < leader.maxHp) {
        const int64_t missing = static_cast<int64_t>(leader.maxHp) - leader.hp;
        const bool bossScreen = CurrentScreen().bossMark == -1;
        // With 120 missing, an ordinary screen tries the 50 heal first and a boss screen the 200
        // heal. The other size is only the fallback when the first is not held, and at most one
        // heal is used per call, on top of the cures.
        const bool smallFirst = missing < 150 && !(bossScreen && missing >= 100);
        const int first = smallFirst ? kSmallHeal : kLargeHeal;
        const int second = smallFirst ? kLargeHeal : kSmallHeal;
        for (int entry : {first, second}) {
            if (TakeOne(entry)) {
                Heal(entry == kSmallHeal ? 50 : 200);
                used = true;
                break;
            }
        }
        if (leader.hp > leader.maxHp) leader.hp = leader.maxHp;
    }
    return used ? 1 : 0;
}

// The direction handlers: latch, facing (left and right only), and the double tap of a dash.
void HandleDirection(int& held, int& tapTimer, int facing) {
    held = 1;
    // Up and down pass -1, which leaves the facing as it is.
    if (facing >= 0 && (PlayerIsNeutral() || PlayerState == "DEF")) Actors[L].facing = facing;
    // The first press in the empty state opens the window. Walking then sets the state to "ID", so
    // a key that stays held reaches neither branch; once its release has emptied the state, a
    // second press while the timer is above 0 starts the dash.
    if (PlayerState.empty() && tapTimer > 0) {
        PlayerStartDash();
    } else if (PlayerState.empty()) {
        tapTimer = kDoubleTapWindow;
    }
}

void Inflict(int actor, std::array<int, kBodySlots>& flag, std::array<int, kBodySlots>& timer, int frames) {
    if (!IsBodySlot(actor)) return;
    const size_t a = static_cast<size_t>(actor);
    // An actor under either status keeps its running timer; a second hit neither extends it nor
    // adds the other status.
    if (StatusA[a] == 1 || StatusB[a] == 1) return;
    flag[a] = 1;
    timer[a] = frames;
    // Only the companion and the monsters have a cached down reaction.
    if (actor >= kCompanionSlot) StartActorReaction(actor, 1);
    MotionReplaced = -1;
}

}  // namespace

void InflictParalysis(int actor, int frames) { Inflict(actor, StatusA, StatusATimer, frames); }

void InflictFaint(int actor, int frames) { Inflict(actor, StatusB, StatusBTimer, frames); }

void UseQuickItem() {
    bool used = false;
    switch (PendingItemEffect) {
    case 0: {
        const int result = UseAutomaticItem();
        if (result < 0) {
            Beep();
            return;
        }
        // A result of 0 means something needed treating but nothing suitable was held: no beep and
        // no effect, but the hit point cap below still applies.
        used = result == 1;
        break;
    }
    case kSmallHeal:
    case kLargeHeal:
    case kPoisonCure:
    case kDarknessCure:
        // A chosen consumable that the party no longer holds is refused, never counted below 0.
        if (!TakeOne(PendingItemEffect)) {
            Beep();
            PendingItemEffect = 0;
            return;
        }
        if (PendingItemEffect == kSmallHeal) Heal(50);
        if (PendingItemEffect == kLargeHeal) Heal(200);
        if (PendingItemEffect == kPoisonCure) PoisonFlag[L] = 0;
        if (PendingItemEffect == kDarknessCure) StatusD[L] = 0;
        used = true;
        break;
    default:
        break;
    }
    if (used) {
        StartEffectAnimation(kLeaderSlot, "EFFheal1", ActorX[L], ActorY[L] - 64.0 + ActorZ[L], 1, 1);
        PlaySoundEffect(1, "\\data\\def\\power1", 500, 2);
        ParticleDepth = base::RoundHalfEven(ActorY[L] + 1.0);
        SpawnParticleEffect(kLeaderSlot, "PRoli1", ActorX[L], ActorY[L] - 64.0);
    }
    PendingItemEffect = 0;
    // Runs after the healing, so 90 hit points plus 50 end at 100 with this accessory, not 140.
    if (LeaderRecord().equipBEntry == kHpCapAccessory && Actors[L].hp > kHpCap) Actors[L].hp = kHpCap;
}

void HandleKeyLeft() { HandleDirection(KeyLeftHeld, TapTimerLeft, 0); }
void HandleKeyRight() { HandleDirection(KeyRightHeld, TapTimerRight, 1); }
void HandleKeyUp() { HandleDirection(KeyUpHeld, TapTimerUp, -1); }
void HandleKeyDown() { HandleDirection(KeyDownHeld, TapTimerDown, -1); }

void HandleGuardKey() {
    // The gauge must be above 70; exactly 70 does not raise the guard.
    if (PlayerIsNeutral() && GuardGauge[L] > kGuardEntryGauge) {
        PlayerState = "DEF";
        PlayerPose = 0;
        PlayerFrameTimer = 0;
        return;
    }
    if (ConfigToggle9 != -1) return;
    // Heights grow downward, so a floor of height f lies at -f; standing on it means an exact
    // match.
    const bool onFloor = ActorJumpZ[L] + ActorZ[L] == static_cast<float>(-FloorHeight[L]);
    if (StateBegins("ATK") && PlayerState != "ATKREC" && onFloor && GuardGauge[L] > kGuardEntryGauge) {
        PlayerState = "DEF";
        PlayerPose = 0;
        PlayerFrameTimer = 0;
        // The cost may exceed what is left: 100 becomes -80. The next WalkAndGauge then sets the
        // gauge to 0 and ends the guard.
        GuardGauge[L] -= kGuardCancelCost;
        // Adds to the time still running, so 10 left becomes 50.
        InvulnerableB[L] = base::Clamp16(static_cast<int64_t>(InvulnerableB[L]) + 40);
        PlaySoundEffect(1, "\\data\\def\\REN1", 500, 1);
        AfterimageOn[L] = 0;
        ParticleDepth = base::RoundHalfEven(ActorY[L] + 1.0);
        SpawnParticleEffect(kLeaderSlot, "PRS5", ActorX[L], ActorY[L] - 70.0 + ActorZ[L]);
        // The cancelled action is over, so its technique slots count as unused again.
        CharacterFlags.fill(0);
    }
}

void ResetLeaderStatusState() {
    ChargeLevel = 0.0f;
    AwakeActive = 0;
    AwakeGauge = 0;
    CharacterFlags.fill(0);
    TapTimerRight = TapTimerLeft = TapTimerUp = TapTimerDown = 0;
    PendingItemEffect = 0;
}

}  // namespace game
