/*
 * Holds the field's actors as global arrays, mostly indexed by slot number, and puts them back to
 * their starting values. One actor's state is spread over its ActorRecord and the same index of
 * the arrays beside it, so code that fills or frees a slot has to keep them in step. Arrays of
 * kBodySlots end at slot 10; a prop slot 11..15 may index only those of kActorSlots.
 * ResetActorsState rewrites every array defined here, so a new array needs a line there too.
 */
#include "party/actors.h"

namespace game {

std::array<ActorRecord, kActorSlots> Actors;
std::array<float, kActorSlots> ActorX{};
std::array<float, kActorSlots> ActorY{};
std::array<float, kActorSlots> ActorZ{};
std::array<float, kActorSlots> ActorJumpZ{};
std::array<int, kBodySlots> FloorHeight{};
std::array<float, kBodySlots> SlideX{};
std::array<float, kBodySlots> SlideY{};
std::array<float, kBodySlots> LastMoveX{};
std::array<float, kBodySlots> LastMoveY{};
std::array<int, kActorSlots> ActorMoveMode{};
std::array<float, kActorSlots> MoveSpeedX{};
std::array<float, kActorSlots> MoveSpeedY{};
std::array<float, kActorSlots> MoveTargetX{};
std::array<float, kActorSlots> MoveTargetY{};
std::array<double, kBodySlots> KnockSpeedX{};
std::array<double, kBodySlots> KnockSpeedZ{};
std::array<double, kBodySlots> KnockState{};
std::array<double, kBodySlots> GuardStateValue{};
std::array<int, kBodySlots> HitStun{};
std::array<int, kBodySlots> Invulnerable{};
std::array<int, kBodySlots> InvulnerableB{};
std::array<std::string, kBodySlots> LastHitName;
std::array<double, kBodySlots> GuardGauge{};
std::array<int, kActorSlots> ActorTarget{};
std::array<int, 21> AttackWindow{};
std::array<int32_t, kBodySlots> ComboHits{};
std::array<int32_t, kBodySlots> ComboDamage{};
std::array<int, kBodySlots> LastAttacker{};
std::array<float, kBodySlots> AttackScale{};
std::array<int, kBodySlots> StatusA{};
std::array<int, kBodySlots> StatusATimer{};
std::array<int, kBodySlots> StatusB{};
std::array<int, kBodySlots> StatusBTimer{};
std::array<int, kBodySlots> PoisonFlag{};
std::array<int, kBodySlots> StatusD{};
std::array<int, kBodySlots> StatusDTimer{};
// Two entries cover slots 0 and 1 only, so the leader's index is the last valid one.
std::array<int, 2> RegenFlag{};
std::array<int32_t, 2> RegenAmount{};
std::array<int, kActorSlots> AfterimageOn{};
std::array<int, kBodySlots> AfterimageLength{};
AfterimageTrack AfterimageX{};
AfterimageTrack AfterimageY{};
AfterimageTrack AfterimageZ{};
AfterimageIntTrack AfterimagePose{};
AfterimageIntTrack AfterimageMotion{};
std::array<int, kBodySlots> MonAirborne{};
std::array<float, kBodySlots> MonFallSpeed{};
std::array<float, kBodySlots> SpawnSpeedX{};
std::array<float, kBodySlots> SpawnSpeedY{};
std::array<float, kBodySlots> SpawnSpeedZ{};
std::array<float, kBodySlots> MonWorkA{};
std::array<float, kBodySlots> MonWorkB{};
std::array<int, kBodySlots> CountsForRoom{};

void ResetActorsState() {
    // A fresh record is not all zeros: moveFactor returns to 1, which keeps divisions by it valid,
    // and tint to 0xFFFFFF.
    Actors.fill(ActorRecord{});
    ActorX.fill(0); ActorY.fill(0); ActorZ.fill(0); ActorJumpZ.fill(0);
    FloorHeight.fill(0);
    SlideX.fill(0); SlideY.fill(0); LastMoveX.fill(0); LastMoveY.fill(0);
    ActorMoveMode.fill(0);
    MoveSpeedX.fill(0); MoveSpeedY.fill(0); MoveTargetX.fill(0); MoveTargetY.fill(0);
    KnockSpeedX.fill(0); KnockSpeedZ.fill(0); KnockState.fill(0); GuardStateValue.fill(0);
    HitStun.fill(0); Invulnerable.fill(0); InvulnerableB.fill(0);
    LastHitName.fill(std::string());
    // Empty for every slot, whereas ResetBattleState fills the leader's gauge to 500.
    GuardGauge.fill(0);
    ActorTarget.fill(0);
    AttackWindow.fill(0);
    ComboHits.fill(0); ComboDamage.fill(0);
    LastAttacker.fill(0);
    AttackScale.fill(0);
    StatusA.fill(0); StatusATimer.fill(0); StatusB.fill(0); StatusBTimer.fill(0);
    PoisonFlag.fill(0); StatusD.fill(0); StatusDTimer.fill(0);
    RegenFlag.fill(0); RegenAmount.fill(0);
    AfterimageOn.fill(0); AfterimageLength.fill(0);
    // The list holds addresses, so the loop clears the tracks themselves and not copies; a track
    // is an array of rows and is filled row by row.
    for (auto* track : {&AfterimageX, &AfterimageY, &AfterimageZ}) {
        for (auto& row : *track) row.fill(0);
    }
    // The integer tracks need their own loop, since one braced list must have a single pointer
    // type.
    for (auto* track : {&AfterimagePose, &AfterimageMotion}) {
        for (auto& row : *track) row.fill(0);
    }
    MonAirborne.fill(0); MonFallSpeed.fill(0);
    SpawnSpeedX.fill(0); SpawnSpeedY.fill(0); SpawnSpeedZ.fill(0);
    MonWorkA.fill(0); MonWorkB.fill(0);
    CountsForRoom.fill(0);
}

}  // namespace game
