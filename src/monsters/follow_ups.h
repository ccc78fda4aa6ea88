// monsters/follow_ups.h: the follow-up points of a monster's technique. At CHECK, when the attack
// opened by the technique's latest DAM step has hit the leader, the monster's species may chain
// into a follow-up technique; at REN a double of a leader character may continue its combo.
#pragma once

namespace game {

// True when the attack of slot's latest DAM step (definition AttackIndex) is the one that last
// hit the leader.
bool LeaderHitByCurrentAttack(int slot);

// The CHECK step of slot 5..10: loads the species' follow-up and sets MotionReplaced when one
// was loaded.
void RunCheckStep(int slot);
// The REN step of slot 5..10: one time in two, the combo continuation of "tia", "mor" or "cro".
void RunRenStep(int slot);

}  // namespace game
