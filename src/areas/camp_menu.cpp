// areas/camp_menu.cpp: the healing and closing answers of the camp menu.
#include "areas/camp_menu.h"

#include <string>

#include "base/numbers.h"
#include "combat/effect_start.h"
#include "combat/technique_loading.h"
#include "party/actors.h"
#include "media/particles.h"
#include "media/sound.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "script/script_commands.h"
#include "shell/call_trace.h"

namespace game {

namespace {

constexpr int kLeader = 1;
constexpr int kHealerSlot = 6;
constexpr int kHealer = 8;   // the playable character who is the camp's healer
constexpr int kBusy = 5;

}  // namespace

void CampMenuHeal() {
    TraceCall("CampMenuHeal");
    if (CurrentCharacter == kHealer) {
        StartEffectAnimation(kLeader, "EFFheal1", ActorX[kLeader], ActorY[kLeader] - 64 + ActorZ[kLeader], 1, 1);
        PlaySoundEffect(1, "\\data\\def\\power1", 500, 2);
        ParticleDepth = base::RoundHalfEven(ActorY[kLeader] + 1);
        SpawnParticleEffect(kLeader, "PRoli1", ActorX[kLeader], ActorY[kLeader] - 64);
        Actors[kLeader].hp = Actors[kLeader].maxHp;
    } else {
        LoadActorTechnique(kLeader, Actors[kLeader].code + "wait1");
        PlayerState = "ATKPOSE";
        LoadActorTechnique(kHealerSlot, "plaswazH1");
        Actors[kHealerSlot].state = kBusy;
    }
    // The event is over: the rest of the script is not played. Ending it exactly as the end line
    // does also clears the menu's text and holds the jump key, so the confirming press neither
    // leaves the answers on screen nor makes the leader jump.
    ScriptCmdEnd();
}

void CampMenuClose() {
    TraceCall("CampMenuClose");
    if (CurrentCharacter != kHealer) {
        LoadActorTechnique(kHealerSlot, "plascomE2");
        Actors[kHealerSlot].state = kBusy;
    }
    PlayerState = "";
}

}  // namespace game
