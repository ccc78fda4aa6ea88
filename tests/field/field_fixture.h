// tests/field/field_fixture.h: a fresh game state and a small test map set built through the
// screen builder: one screen whose floor is level ground with the rectangles a test asks for.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "combat/technique_files.h"
#include "field/ground.h"
#include "field/jump.h"
#include "field/map_sets.h"
#include "field/monster_movement.h"
#include "field/movement.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "field/warps.h"
#include "media/field_background.h"
#include "media/step_effects.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/common_actions.h"
#include "party/companion.h"
#include "party/leader_action.h"
#include "shell/reset.h"

namespace fieldtest {

// A terrain rectangle in cells, inclusive, as the builders give it.
struct Rect {
    int x1, x2, y1, y2, height;
};

inline void ResetFieldModules() {
    game::ResetAllGameState();
    game::ResetScreenGraphicsState();
    game::ResetGroundState();
    game::ResetMovementState();
    game::ResetMonsterMovementState();
    game::ResetJumpState();
    game::ResetWarpsState();
    game::ResetMapSetsState();
    game::ResetLeaderActionState();
    game::ResetCommonActionsState();
    game::ResetCharacterSetupState();
    game::ResetCompanionState();
    game::ResetTechniqueFilesState();
    game::ResetStepEffectsState();
    game::ResetFieldBackgroundState();
}

// Builds screen (sx, sy) of the test area: level floor over the whole play field, then the
// rectangles in order; makes it the current screen and loads its ground.
inline void BuildTestScreen(std::initializer_list<Rect> rects, int sx = 0, int sy = 0) {
    game::AreaName = "試験場";
    game::BuildScreenX = sx;
    game::BuildScreenY = sy;
    game::BeginBuildScreen();
    game::ScreenAddTerrainRect(0, 115, 0, 52, 0);
    for (const Rect& r : rects) game::ScreenAddTerrainRect(r.x1, r.x2, r.y1, r.y2, r.height);
    game::CurrentScreenX = sx;
    game::CurrentScreenY = sy;
    game::ScreenLoadGraphics();
}

// A body in a slot: position, body measures, state and hit points.
struct Body {
    float x = 500, y = 300, z = 0;
    int moveWidth = 20, hitDepth = 10, visualHeight = 60;
    int state = 1;
    int maxHp = 100;
    int hoverHeight = 0;
};

inline void Place(int slot, const Body& b) {
    game::ActorX[slot] = b.x;
    game::ActorY[slot] = b.y;
    game::ActorZ[slot] = b.z;
    game::ActorJumpZ[slot] = 0;
    game::ActorRecord& r = game::Actors[slot];
    r.moveWidth = b.moveWidth;
    r.hitDepth = b.hitDepth;
    r.visualHeight = b.visualHeight;
    r.state = b.state;
    r.maxHp = b.maxHp;
    r.hp = b.maxHp;
    r.hoverHeight = b.hoverHeight;
    r.moveFactor = 1.0f;
}

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFieldModules(); }
};

}  // namespace fieldtest
