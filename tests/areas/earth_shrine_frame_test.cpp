// The earth shrine in the running game, headless, driven by keys: the sealed door of the first
// floor stays in its alcove, opens when the leader, holding the key, walks up into it, and the
// hall behind it is reached by walking on.
#include <gtest/gtest.h>

#include "area_frame_fixture.h"
#include "field/ground.h"
#include "field/map_sets.h"
#include "field/screen_entry.h"
#include "field/screens.h"
#include "items/item_table.h"
#include "party/actors.h"
#include "script/event_script.h"
#include "shell/front_end_fixture.h"
#include "shell/main_loop.h"

namespace {

using namespace game;

class EarthShrineDoorInTheGame : public testsupport::AreaInTheGame {};

TEST_F(EarthShrineDoorInTheGame, WalkingUpIntoTheSealedDoorWithTheKeyOpensItAndLeadsOn) {
    StoryFlags[33] = 0;
    Items[18][11].owned = 1;
    AreaName = "地神殿";
    BuildMapSet(17);
    Enter(4, 5);
    ASSERT_EQ(Actors[5].name, "扉");
    for (int slot = 6; slot <= 10; ++slot) Actors[static_cast<size_t>(slot)].state = 0;
    ActorX[1] = 300.0f;
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(Pass());
    // The door stands where it was placed, in the back wall's cells behind the alcove, on the
    // floor's height: neither the setup's nor the frames' ground tests moved it out of the wall.
    EXPECT_FLOAT_EQ(ActorX[5], 512.0f);
    EXPECT_FLOAT_EQ(ActorY[5], 100.0f);
    EXPECT_FLOAT_EQ(ActorZ[5], 0.0f);
    EXPECT_GT(NineCellHeight(ActorX[5], ActorY[5]), 450) << "the door's cells are no longer wall";

    ActorX[1] = 512.0f;
    ActorY[1] = 280.0f;
    ActorZ[1] = 0.0f;
    for (int i = 0; i < 300 && StoryFlags[33] == 0; ++i) ASSERT_TRUE(Pass({frontend::kVkUp}));
    EXPECT_EQ(StoryFlags[33], 1) << "the leader stopped at y " << ActorY[1];
    EXPECT_EQ(Items[18][11].owned, 0);
    for (int i = 0; i < 300 && CurrentScreenY == 5; ++i) ASSERT_TRUE(Pass({frontend::kVkUp}));
    EXPECT_EQ(CurrentScreenX, 4);
    EXPECT_EQ(CurrentScreenY, 4);
}

}  // namespace
