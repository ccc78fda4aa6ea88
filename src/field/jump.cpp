// field/jump.cpp: the leader in the air and back on the ground.
#include "field/jump.h"

#include "field/screens.h"
#include "media/sound.h"
#include "media/step_effects.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/common_actions.h"
#include "party/leader_action.h"

namespace game {

void PlayerJumpArcStep() {
    // moveFactor is never 0 after a set-up; a record not yet set up falls at the plain rate.
    const float factor = Actors[1].moveFactor != 0 ? Actors[1].moveFactor : 1.0f;
    PlayerJumpSpeed += 0.5 / static_cast<double>(factor);
    ActorZ[1] = static_cast<float>(ActorZ[1] + PlayerJumpSpeed);
    // Safety stop: a leader sunk more than 200 pixels below its floor is put back on it.
    if (ActorZ[1] > static_cast<float>(200 - FloorHeight[1])) {
        ActorZ[1] = static_cast<float>(-FloorHeight[1]);
        ActorJumpZ[1] = 0;
        PlayerAirborne = 0;
    }
}

void PlayerApplyGroundCheck(int result) {
    if (result == 0) {
        const bool hurt = PlayerState == "J-DAM" || PlayerState == "DAM" || PlayerState == "SIN" ||
                          PlayerState == "DOWN";
        if (!hurt && PlayerAirborne == 0) {
            PlayerAirborne = 1;
            PlayerJumpSpeed = 0;
            PlayerState = "JUMP";
            ActorMoveMode[1] = 0;
        }
    }
    if (result == 2) PlayerLand();
    if (PlayerAirborne == 1 && result == 1) PlayerAirborne = 0;
}

void PlayerLand() {
    ActorZ[1] = static_cast<float>(-FloorHeight[1]);
    if (PlayerState == "DOWN" || PlayerState == "J-DAM" || PlayerState == "SIN") {
        PlayerAirborne = 0;
        return;
    }
    PlayerAirborne = 0;
    PlayerState.clear();
    PlayerPose = 0;
    PlayerFrameTimer = 20;
    const ScreenRecord& screen = CurrentScreen();
    if (ActorZ[1] + ActorJumpZ[1] > static_cast<float>(-screen.deepLine)) {
        PlaySoundEffect(0, "\\data\\def\\step2", 500, 1);
    }
    if (screen.sceneryKind >= 20) {
        const bool lightStep = CurrentCharacter == 1 || CurrentCharacter == 5;
        PlaySoundEffect(0, lightStep ? "\\data\\def\\foot2" : "\\data\\def\\foot3", 500, 1);
    } else {
        PlaySoundEffect(0, "\\data\\def\\step1", 500, 1);
    }
    ActorMoveMode[1] = 0;
    SpawnStepEffect(1);
    PlayerEndAction();
}

void ResetJumpState() {}

}  // namespace game
