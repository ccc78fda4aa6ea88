// party/leader_input.cpp: the leader's control, shared by the eight playable characters.
#include "party/leader_input.h"

#include <cmath>
#include <string>

#include "base/numbers.h"
#include "base/random.h"
#include "combat/technique_loading.h"
#include "combat/technique_start.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "media/particles.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/common_actions.h"
#include "party/defeat.h"
#include "party/leader_action.h"
#include "party/leader_status.h"
#include "party/party_records.h"
#include "party/playable_characters.h"
#include "persist/config.h"
#include "platform/files.h"
#include "shell/input.h"
#include "shell/main_loop.h"

namespace game {

// Turns the held keys and joystick state into changes of the leader's state, once per frame. A
// hold is dealt with first and blocks the rest while it lasts; then come directions, jump, guard,
// attack, charge and menu. The steps talk to each other through PlayerState, so a later step sees
// what an earlier one set in the same frame. Latches turn held keys into single presses, and
// attacks that must wait are left in QueuedState and NextMotion. GuardGauge pays for cancels,
// rolls, recoveries and struggling.
int KeyLeftHeld = 0;
int KeyRightHeld = 0;
int KeyUpHeld = 0;
int KeyDownHeld = 0;
int GrabHolder = 0;
int GrabPoseKind = 0;
int GrabOffsetX = 0;
int GrabOffsetY = 0;
int GrabOffsetZ = 0;
int LastPlayerAttacker = 0;

namespace {

constexpr int kMainMenuState = 8;

bool JumpHeld() { return IsKeyDown(kKeySpace) || IsKeyDown(kKeyJumpAlt) || JoyButtonDown(JoyButtonJump); }
bool AttackHeld() { return IsKeyDown(kKeyAttack) || JoyButtonDown(JoyButtonAttack); }
bool ChargeHeld() { return IsKeyDown(kKeyCharge) || JoyButtonDown(JoyButtonCharge); }
bool GuardHeld() { return IsKeyDown(kKeyGuard) || JoyButtonDown(JoyButtonGuard); }
bool MenuHeld() { return IsKeyDown(kKeyShift) || IsKeyDown(kKeyEscape) || JoyButtonDown(JoyButtonMenu); }

void PlayEffectSound(std::string_view name, int channel, int volumeKind) {
    PlaySoundEffect(channel, "\\data\\def\\" + std::string(name), 500, volumeKind);
}

bool StandsOnFloor() {
    // An exact float comparison: with FloorHeight 20 the two heights must add up to exactly -20.
    // Half a pixel above the floor counts as airborne.
    return ActorJumpZ[kLeaderSlot] + ActorZ[kLeaderSlot] == static_cast<float>(-FloorHeight[kLeaderSlot]);
}

// True when the technique file exists: a missing file leaves the leader in its stance instead of
// entering a technique state with no steps of its own.
bool TechniqueFileExists(const std::string& name) {
    return !name.empty() && plat::GameFileExists("\\data\\stk\\" + name + ".qln") == plat::Found::Yes;
}

// The technique equipped in charge slot `level` (1..5) of the leader, "" when none.
std::string SlotTechnique(int level) {
    const CharacterRecord& record = LeaderRecord();
    const int t = record.techniqueSlot[static_cast<size_t>(level)];
    // The bounds test protects the techniqueScript lookup, so a slot holding an out-of-range index
    // reads as empty.
    if (t < 0 || t >= kTechniques) return {};
    return record.techniqueScript[static_cast<size_t>(t)];
}

// 1. Struggle while a monster holds the leader. True when the leader is still held afterwards.
bool Struggle(const CharacterRow& row) {
    // Holder values of 4 or less do not stop the normal control.
    if (GrabHolder <= 4) return false;
    const bool pressed = JoyButtonDown(JoyButtonJump) || JoyButtonDown(JoyButtonCharge) ||
                         JoyButtonDown(JoyButtonAttack) || IsKeyDown(kKeyLeft) || IsKeyDown(kKeyRight) ||
                         IsKeyDown(kKeyUp) || IsKeyDown(kKeyDown) || IsKeyDown(kKeyAttack) ||
                         IsKeyDown(kKeyCharge) || IsKeyDown(kKeySpace) || JoyLeft() || JoyRight() || JoyUp() ||
                         JoyDown();
    if (!pressed) {
        // The latch clears once none of these inputs is down, so holding a key makes one attempt
        // and each further attempt needs a fresh press.
        CancelLatch = 0;
    } else if (StatusA[kLeaderSlot] == 0 && CancelLatch == 0) {
        double& gauge = GuardGauge[kLeaderSlot];
        // Each attempt costs 15, but the gauge never drops below 1 here. The half-full test below
        // sees the reduced value: with guardMax 200, a gauge of 110 becomes 95, a ratio of 0.475,
        // and the low divisor applies.
        gauge -= 15;
        if (gauge < 1) gauge = 1;
        // A holder number that is no valid slot falls back to 0 to keep the index below in range.
        const int holder = IsActorSlot(GrabHolder) ? GrabHolder : 0;
        const int attack = Actors[static_cast<size_t>(holder)].attack;
        const int guardMax = Actors[kLeaderSlot].guardMax;
        const bool strong = guardMax > 0 && gauge / guardMax >= 0.5;
        // The holder's attack divided by the row's divisor sets the size of the draw: attack 90
        // with divisor 10 draws with 9, and a result of 1 breaks the hold.
        const int n = base::IntegerPart(static_cast<double>(attack) / (strong ? row.escapeDivisorHigh : row.escapeDivisorLow));
        if (base::RandomDraw(n) == 1) {
            PlayerBreakFree();
            if (row.id == 8) LeaderShakeFrames = 5;
        }
        PlayEffectSound("unl", 2, 1);
        CancelLatch = 1;
    }
    // Read again because PlayerBreakFree may have changed it; if the leader is free, the rest of
    // the control runs in this same frame.
    return GrabHolder > 4;
}

// Opposite directions are not exclusive: with both held, both handlers run, right before left and
// up before down. Letting go clears that direction's latch.
void Directions() {
    if (IsKeyDown(kKeyRight) || JoyRight()) {
        HandleKeyRight();
    } else {
        KeyRightHeld = 0;
    }
    if (IsKeyDown(kKeyLeft) || JoyLeft()) {
        HandleKeyLeft();
    } else {
        KeyLeftHeld = 0;
    }
    if (IsKeyDown(kKeyUp) || JoyUp()) {
        HandleKeyUp();
    } else {
        KeyUpHeld = 0;
    }
    if (IsKeyDown(kKeyDown) || JoyDown()) {
        HandleKeyDown();
    } else {
        KeyDownHeld = 0;
    }
}

void PlayJumpVoice(const CharacterRow& row) {
    // The second voice is considered only when the row has one; without that test a character with
    // a single voice would sometimes jump in silence.
    std::string_view voice = row.jumpVoiceA;
    if (!row.jumpVoiceB.empty() && base::RandomDraw(2) == 1) voice = row.jumpVoiceB;
    if (!voice.empty()) PlayEffectSound(voice, 1, 2);
}

// 3. The jump key: jump, jump cancel, guard roll (new presses), hurt and air recovery (held).
void JumpKey(const CharacterRow& row) {
    if (!JumpHeld()) {
        JumpKeyLatch = 0;
        return;
    }
    double& gauge = GuardGauge[kLeaderSlot];
    const size_t a = kLeaderSlot;
    // The latch is 0 when released, 1 after a press and 2 when that press was spent on a jump
    // cancel, which keeps it from also paying for a guard roll.
    if (JumpKeyLatch == 0) {
        JumpKeyLatch = 1;
        if (PlayerState.empty() || PlayerState == "ID") {
            // Pose and speed are set only when leaving the ground. If the leader is already
            // airborne, just the state and the voice change, so the current motion carries on.
            if (PlayerAirborne == 0) {
                PlayerAirborne = 1;
                PlayerPose = 0;
                PlayerFrameTimer = 0;
                // Needs the leader more than 20 below the water line: with deepLine 30 the height
                // must be above -10. In shallower water the normal jump speed applies.
                const bool inWater = ActorJumpZ[a] + ActorZ[a] - 20 > static_cast<float>(-CurrentScreen().deepLine);
                PlayerJumpSpeed = inWater ? row.jumpSpeedInWater : row.jumpSpeed;
            }
            PlayerState = "JUMP";
            PlayJumpVoice(row);
        }
        // Jump cancel out of a ground attack. The air state "J-ATK1" does not start with "ATK" and
        // "ATKREC" is excluded, so neither can be cancelled here. A gauge of 200 falls to 30.
        if (PlayerState.starts_with("ATK") && PlayerState != "ATKREC" && gauge > 170 && StandsOnFloor()) {
            PlayerState.clear();
            gauge -= 170;
            JumpKeyLatch = 2;
            ActorMoveMode[a] = 0;
            // The sum is made in 64 bits and then clamped, so repeated additions cannot wrap. This
            // counter drives the additive glow in the leader's drawing.
            InvulnerableB[a] = base::Clamp16(static_cast<int64_t>(InvulnerableB[a]) + 20);
            PlayEffectSound("REN1", 1, 1);
            Invulnerable[a] = base::Clamp16(static_cast<int64_t>(Invulnerable[a]) + 15);
            AfterimageOn[a] = 0;
            ParticleDepth = base::RoundHalfEven(ActorY[a] + 1.0);
            SpawnParticleEffect(kLeaderSlot, "PRS5", ActorX[a], static_cast<double>(ActorY[a]) - 70 + ActorZ[a]);
            // Marks the charge slots as unused again, so techniques already spent can be started
            // once more after the cancel.
            for (int s = 1; s < kTechniqueSlotFlags; ++s) CharacterFlags[static_cast<size_t>(s)] = 0;
        }
        if (JumpKeyLatch < 2 && PlayerState == "DEF" && gauge > 150) {
            PlayerState = "ATKREC";
            StartPlayerPose(14);
            gauge -= 150;
            ChargeLevel = 0;
            InvulnerableB[a] = base::Clamp16(static_cast<int64_t>(InvulnerableB[a]) + 40);
            PlayEffectSound("REN1", 1, 1);
        }
    }
    // Outside the latch test, so a key held since before the hit still works. It takes the whole
    // gauge, however full, and needs no vertical knock speed and no holder.
    if (gauge > 70 && PlayerState == "DAM" && KnockSpeedZ[a] == 0 && GrabHolder == 0) {
        PlayerKnockedDown = 0;
        PlayerState = "ATKREC";
        StartPlayerPose(14);
        gauge = 0;
        InvulnerableB[a] = base::Clamp16(static_cast<int64_t>(InvulnerableB[a]) + 20);
        PlayEffectSound("REN1", 1, 1);
        Invulnerable[a] = base::Clamp16(static_cast<int64_t>(Invulnerable[a]) + 20);
    }
    // Air recovery needs the leader more than 30 above the zero height. The speed of -11 sends it
    // upwards again, and the knock speed is cleared so that it does not work against the new jump.
    if (ActorZ[a] < -30 && PlayerState == "J-DAM" && KnockState[a] > 0 && gauge > 70) {
        PlayerState = "JUMP";
        gauge = 0;
        PlayerJumpSpeed = -11;
        InvulnerableB[a] = 20;
        PlayEffectSound("REN1", 1, 1);
        Invulnerable[a] = base::Clamp16(static_cast<int64_t>(Invulnerable[a]) + 35);
        KnockSpeedZ[a] = 0;
    }
}

// 5. The attack key: an air attack, the first combo attack, a queued follow-up, or the item use
// from the guard.
void AttackKey(const CharacterRow& row) {
    if (!AttackHeld()) {
        AttackKeyLatch = 0;
        return;
    }
    if (AttackKeyLatch != 0) return;
    AttackKeyLatch = 1;
    // With jump held and the gauge above 80 the press starts no air attack. The latch is already
    // set, so attack must be released and pressed again.
    if (PlayerState == "JUMP" && !(GuardGauge[kLeaderSlot] > 80 && JumpHeld())) {
        PlayerState = "J-ATK1";
        StartPlayerJumpAttack(1);
    }
    const std::string code(row.code);
    if (PlayerState.empty() || PlayerState == "ID" || PlayerState == "ATKREC") {
        PlayerState = "ATKN1";
        StartPlayerAttack(1);
    } else if (PlayerState.starts_with("ATKLV")) {
        QueuedState = "ATKN1";
        NextMotion = code + "waz1";
    } else if (PlayerState == "ATKN1") {
        QueuedState = "ATKN2";
        NextMotion = code + "waz2";
    } else if (PlayerState == "ATKN2") {
        QueuedState = "ATKN3";
        NextMotion = code + "waz3";
    } else if (PlayerState == "ATKN3") {
        QueuedState = "ATKN4";
        NextMotion = code + "waz4";
    } else if (PlayerState == "ATKN4") {
        QueuedState = "ATKN5";
        NextMotion = code + "waz5";
    } else if (PlayerState == "DEF") {
        PlayerState = "ATKREC";
        StartPlayerPose(13);
        PendingItemEffect = 0;
    }
    // A normal attack replaces a charged technique queued earlier, so that technique's slot number
    // must not stay behind.
    QueuedTechniqueSlot = 0;
}

// A charge released in "JUMB" or "J-ATK1" by the characters with a rule of their own for both.
void ReleaseInAirOwnRule(const CharacterRow& row, float charge) {
    const std::string code(row.code);
    if (row.airCharge == AirCharge::RisingFiles) {
        NextMotion.clear();
        int section = 0;
        // The tests overlap on purpose and the last that holds wins. A charge of 60 starts section
        // 7 at speed -2; 130 loads "wazJ8" at speed -7 instead; 40 or less starts nothing but
        // still spends the charge.
        if (charge > 40) {
            PlayerState = "J-ATK1";
            section = 7;
            PlayerJumpSpeed = -2;
        }
        if (charge > 80) NextMotion = code + "wazJ7";
        if (charge > 120) {
            NextMotion = code + "wazJ8";
            PlayerJumpSpeed = -7;
        }
        if (charge > 160) {
            NextMotion = code + "wazJ9";
            PlayerJumpSpeed = -10;
        }
        if (charge > 80) {
            LoadActorTechnique(kLeaderSlot, NextMotion);
        } else if (section == 7) {
            StartPlayerJumpAttack(7);
        }
        ChargeLevel = 0;
        return;
    }
    // AirCharge::Lowering
    NextMotion.clear();
    int section = 0;
    // The speed changes add up on top of the current speed: a charge of 100 selects section 3 and
    // subtracts 7 in total. Above 120 only the section changes.
    if (charge > 40) {
        section = 2;
        PlayerJumpSpeed -= 5;
    }
    if (charge > 80) {
        section = 3;
        PlayerJumpSpeed -= 2;
    }
    if (charge > 120) section = 4;
    if (charge > 160) section = 5;
    if (section > 0) {
        PlayerState = "J-ATK1";
        StartPlayerJumpAttack(section);
    }
    ChargeLevel = 0;
}

bool HasOwnAirRule(const CharacterRow& row) {
    return row.airCharge == AirCharge::RisingFiles || row.airCharge == AirCharge::Lowering;
}

// 6. The charge key: counts while held; on release a jump attack, a queued or a standing
// technique by the charge level.
void ChargeKey(const CharacterRow& row) {
    if (ChargeHeld()) {
        // A nonzero StatusA halves the charging rate, so each level takes twice as many frames.
        ChargeLevel += StatusA[kLeaderSlot] != 0 ? 0.5f : 1.0f;
        return;
    }
    if (!(ChargeLevel > 0)) return;
    const int chargeMax = LeaderRecord().chargeMax;
    // Stops 10 short of the limit to stay inside the last permitted level. With chargeMax 3, a
    // charge of 120 or more becomes 110, which gives level 3 below; 120 itself would give level 4.
    if (ChargeLevel >= static_cast<float>(chargeMax * 40)) ChargeLevel = static_cast<float>(chargeMax * 40 - 10);
    const std::string code(row.code);

    if (PlayerState == "JUMP") {
        const float c = ChargeLevel;
        NextMotion.clear();
        // From "JUMP" even the smallest charge starts section 1. Zeroing the charge afterwards
        // keeps the "J-ATK1" block below from releasing it a second time.
        int section = 1;
        if (c > 40) section = 2;
        if (c > 80) section = 3;
        if (c > 120) section = 4;
        if (c > 160) section = 5;
        PlayerState = "J-ATK1";
        StartPlayerJumpAttack(section);
        ChargeLevel = 0;
    }
    if (PlayerState == "JUMB") {
        const float c = ChargeLevel;
        if (HasOwnAirRule(row)) {
            ReleaseInAirOwnRule(row, c);
        } else {
            NextMotion.clear();
            // Here a charge must pass 40, and sections lag one behind "JUMP": a charge of 100
            // gives section 2 instead of 3. Without a section the state stays and the charge is
            // dropped at the end.
            int section = 0;
            if (c > 40) {
                section = 1;
                PlayerJumpSpeed = -2;
            }
            if (c > 80) section = 2;
            if (c > 120) section = 3;
            if (c > 160) section = 4;
            if (c > 200) section = row.airCharge == AirCharge::Section6 ? 6 : 5;
            if (section > 0) {
                PlayerState = "J-ATK1";
                StartPlayerJumpAttack(section);
                ChargeLevel = 0;
            }
        }
    }
    if (PlayerState == "J-ATK1") {
        const float c = ChargeLevel;
        if (HasOwnAirRule(row)) {
            if (c > 0) ReleaseInAirOwnRule(row, c);
        } else if (c > 40) {
            // KeepMotion rows leave NextMotion as it was; the other rows without a rule of their
            // own get the "wazJ2" motion.
            if (row.airCharge != AirCharge::KeepMotion) NextMotion = code + "wazJ2";
            StartPlayerJumpAttack(2);
            ChargeLevel = 0;
        }
    }

    // Every 40 points add a level, starting from 1: 95 / 40 is 2 whole steps, so level 3. The cap
    // at 5 keeps the index within the charge slots.
    int level = base::IntegerPart(std::fabs(ChargeLevel / 40.0f)) + 1;
    if (level > 5) level = 5;
    const size_t slot = static_cast<size_t>(level);
    const std::string technique = SlotTechnique(level);
    if (PlayerState.starts_with("ATK")) {
        NextMotion.clear();
        // A slot already used starts nothing: the queue is emptied, and the attempt is still
        // passed to AddTechniqueUse.
        if (CharacterFlags[slot] != 0) {
            QueuedState.clear();
            NextMotion.clear();
            AddTechniqueUse(level, 1);
        } else if (TechniqueFileExists(technique)) {
            QueuedState = "ATKLV";
            NextMotion = technique;
            QueuedTechniqueSlot = level;
        } else {
            // Nothing to start in that slot: the release drops the queue as it does for a slot
            // already used, so an attack queued before it cannot start without its motion.
            QueuedState.clear();
        }
        ChargeLevel = 0;
    }
    if (PlayerState.empty() || PlayerState == "ID") {
        NextMotion.clear();
        AddTechniqueUse(level, 2);
        // A release from standing starts at once instead of queuing, and looks for the technique's
        // name with "b" added.
        if (CharacterFlags[slot] == 0 && TechniqueFileExists(technique + "b")) {
            PlayerState = "ATKLV";
            NextMotion = technique + "b";
        }
        if (!NextMotion.empty()) {
            LoadActorTechnique(kLeaderSlot, NextMotion);
            // Marks the slot as used until its flag is cleared, as the jump cancel does. While
            // AwakeActive and AwakeningKind are both 1 the mark is left out, so the slot can be
            // repeated.
            if (!(AwakeActive == 1 && AwakeningKind == 1)) CharacterFlags[slot] = 1;
        }
        TechniqueSlotInUse = level;
    }
    // In a state that accepts no release the charge is lost, not kept for later.
    ChargeLevel = 0;
}

// 7. The main menu key opens the menu at the end of the frame, outside the hurt states.
void MenuKey() {
    if (!MenuHeld()) {
        ConfirmLatch = 0;
        return;
    }
    // The latch is not set in the hurt states, so a menu key held through them opens the menu as
    // soon as the state changes.
    if (PlayerState == "DOWN" || PlayerState == "DAM" || PlayerState == "J-DAM" || ConfirmLatch != 0) return;
    ConfirmLatch = 1;
    PlayEffectSound("item", 10, 1);
    PendingState = kMainMenuState;
}

}  // namespace

void LeaderInput(int character) {
    // Input is ignored on the entry frame, and the latches keep their values.
    if (ScreenEntryFrame == 1) return;
    const CharacterRow& row = CharacterRowOf(character);
    if (Struggle(row)) return;
    Directions();
    // Runs before the guard test, so a roll can still start from "DEF" in the frame in which guard
    // is released. The attack key comes after it, so item use needs guard to be held still.
    JumpKey(row);
    if (GuardHeld()) {
        HandleGuardKey();
    } else if (PlayerState == "DEF") {
        PlayerState.clear();
    }
    AttackKey(row);
    ChargeKey(row);
    MenuKey();
}

// Resets the variables defined at the top here; latches, charge and queued attacks are left as
// they are.
void ResetLeaderInputState() {
    KeyLeftHeld = 0;
    KeyRightHeld = 0;
    KeyUpHeld = 0;
    KeyDownHeld = 0;
    GrabHolder = 0;
    GrabPoseKind = 0;
    GrabOffsetX = 0;
    GrabOffsetY = 0;
    GrabOffsetZ = 0;
    LastPlayerAttacker = 0;
}

}  // namespace game
