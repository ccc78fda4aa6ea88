// Keys mashed on the shop for thousands of frames: the game never stops, and Money, Points and
// every count stay within their ranges.
#include <gtest/gtest.h>

#include <random>

#include "shell/main_loop.h"
#include "support/stderr_watch.h"
#include "shop_fixture.h"

namespace {

using namespace game;
using namespace shoptest;

// Each of 3000 frames holds a random set of keys for one pass of the main loop, then checks the
// quit request, Money, Points and the list cursor. Whenever the keys have led back to the field,
// the next frame opens the shop again. The item counts are checked once, after the last frame.
class ShopKeyMash : public ShopLoop {};

TEST_F(ShopKeyMash, RandomKeysNeverBreakTheShop) {
    StartEmpty();
    for (int c = 1; c <= 18; ++c) {
        for (int e = 1; e <= 30; e += 7) {
            Item(c, e).owned = (c + e) % 3;
            Item(c, e).shopStock = (c * e) % 2;
        }
    }
    // 32767 is the highest count the final check accepts, so buying one more of this cheap item
    // would show a missing limit.
    Item(3, 2).owned = 32767;
    Item(3, 2).shopStock = 5;
    Item(3, 2).price = 1;
    Money = 3000;
    Points = 2147483600;   // near the top: sales for Points must not overflow it
    // The fixed seed gives the same key sequence on every run, so the frame number in a failure
    // can be reproduced.
    std::mt19937 rng(7);
    const int keys[] = {kVkEnter, kVkEscape, kVkLeft, kVkRight, kVkUp, kVkDown, kVkX, 'Z'};
    int visits = 0;
    testsupport::StderrWatch errors;
    for (int frame = 0; frame < 3000; ++frame) {
        if (GameState == kStateField) {
            OpenShop();
            ++visits;
        }
        std::vector<int> held;
        for (int k : keys) {
            if (rng() % 4 == 0) held.push_back(k);
        }
        plat::ReleaseAllScriptedKeys();
        for (int k : held) plat::SetScriptedKey(k, true);
        game::RendPass();
        ASSERT_EQ(QuitRequest, 0) << frame;
        ASSERT_GE(Money, 0) << frame;
        ASSERT_GE(Points, 0) << frame;
        ASSERT_GE(ListCursor, 0) << frame;
    }
    plat::ReleaseAllScriptedKeys();
    EXPECT_TRUE(testsupport::NoEmptyTechniqueName(errors.Take()));
    for (const auto& c : Items) {
        for (const auto& i : c) {
            EXPECT_GE(i.owned, 0);
            EXPECT_LE(i.owned, 32767);
            EXPECT_GE(i.shopStock, 0);
            EXPECT_LE(i.shopStock, 32767);
        }
    }
    // The first frame makes one visit by itself; a second proves the keys also left the shop.
    EXPECT_GT(visits, 1);
}

}  // namespace
