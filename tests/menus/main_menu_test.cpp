// The main menu through the real frame loop: opened from the field with the menu key, its
// command cursor with key repeat, the five commands, the latches, and its picture.
#include <gtest/gtest.h>

#include <set>

#include "media/field_background.h"
#include "media/particles.h"
#include "media/textures.h"
#include "menus/automap_panel.h"
#include "menus/item_popup.h"
#include "menus/member_panel.h"
#include "menus/status_screen.h"
#include "party/actors.h"
#include "party/defeat.h"
#include "party/party_records.h"
#include "shell/call_trace.h"
#include "shell/config_screen.h"
#include "shell/reset.h"
#include "support/drawn_pixels.h"
#include "menu_fixture.h"

namespace {

using namespace game;
using namespace menutest;

class MainMenu : public MenuLoop {};

// Whether an emitter was started at (x, y) with the menu's depth.
bool SparkleAt(double x, double y) {
    for (int s = 1; s < kEmitterSlots; ++s) {
        if (Emitters[static_cast<size_t>(s)].state != 0 && Emitters[static_cast<size_t>(s)].originX == x &&
            Emitters[static_cast<size_t>(s)].originY == y && EmitterDepth[static_cast<size_t>(s)] == 500) {
            return true;
        }
    }
    return false;
}

// On every row the arrow stands left of the command words: no pixel of the arrow falls on a
// glyph of the five word plates.
TEST_F(MainMenu, TheArrowCoversNoGlyphOfTheCommandWords) {
    const testsupport::KitPicture plates = testsupport::ReadKitPicture("data\\qlcg\\ic2\\moziicon.qas");
    const testsupport::KitPicture cursor = testsupport::ReadKitPicture("data\\qlcg\\ic2\\cur.qas");
    ASSERT_GT(plates.width, 0);
    ASSERT_GT(cursor.width, 0);
    StartOnField();
    OpenMenu();
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        MenuCursor = row;
        CursorPulse = 0;
        recorder().clear();
        Pass();
        std::set<std::pair<int, int>> arrow, words;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.target != 0) continue;
            if (d.tag == 18) {
                const auto drawn = testsupport::Footprint(d, [&](int x, int y) { return cursor.Seen(x, y, 96); });
                arrow.insert(drawn.begin(), drawn.end());
            }
            if (d.tag == 60) {
                const auto drawn = testsupport::Footprint(d, [&](int x, int y) { return plates.Seen(x, y, 96); });
                words.insert(drawn.begin(), drawn.end());
            }
        }
        ASSERT_FALSE(arrow.empty());
        ASSERT_GT(words.size(), 100u);
        EXPECT_EQ(testsupport::Overlap(arrow, words), 0);
    }
}

TEST_F(MainMenu, ADownKeyHeldFromTheFieldWaitsThenRepeatsEveryTwentyFirstFrame) {
    StartOnField();
    OpenMenu({kVkDown});
    EXPECT_EQ(FieldSubState, 3);
    recorder().clear();
    std::vector<int> movedOn;   // the pass numbers (1-based) on which the cursor moved
    int last = MenuCursor;
    for (int pass = 1; pass <= 101 + 21 * 5; ++pass) {
        recorder().clear();
        Pass({kVkDown});
        if (MenuCursor != last) {
            movedOn.push_back(pass);
            EXPECT_EQ(MenuCursor, last == 5 ? 1 : last + 1) << pass;
            EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"3 comm1", "3 kira2"})) << pass;
            EXPECT_TRUE(SparkleAt(CameraX + 270, 325 + 25 * MenuCursor)) << pass;
            last = MenuCursor;
        } else {
            EXPECT_TRUE(PlayedSounds(recorder()).empty()) << pass;
        }
    }
    EXPECT_EQ(movedOn, (std::vector<int>{101, 122, 143, 164, 185, 206}));
    EXPECT_EQ(MenuCursor, 2);   // 1 -> 2 -> 3 -> 4 -> 5 -> 1 -> 2
    // Released and pressed again, the key acts at once.
    Pass();
    Pass({kVkUp});
    EXPECT_EQ(MenuCursor, 1);
    Pass();
    Pass({kVkUp});
    EXPECT_EQ(MenuCursor, 5);
    EXPECT_EQ(GameState, kStateMainMenu);
}

// Each command confirmed from the list: where the game goes and which sounds play.
TEST_F(MainMenu, EachCommandLeadsWhereItSays) {
    struct Case { int command; int state; int menuMode; } cases[] = {
        {kMenuBackToField, kStateField, 1},
        {kMenuStatus, kStateMainMenu, 2},
        {kMenuItems, kStateMainMenu, 1},   // nothing owned: stays in the command list
        {kMenuConfig, kStateConfig, 1},
        {kMenuGiveUp, kStateGameOver, 1},
    };
    StartOnField();
    for (const Case& c : cases) {
        OwnNothing();
        PendingState = kStateField;
        Passes(2);
        OpenMenu();
        Pass();
        for (int i = 1; i < c.command; ++i) {
            Pass({kVkDown});
            Pass();
        }
        ASSERT_EQ(MenuCursor, c.command);
        ItemPopupTimer = 120;
        recorder().clear();
        Pass({kVkEnter});
        EXPECT_EQ(GameState, c.state) << c.command;
        EXPECT_EQ(MenuMode, c.menuMode) << c.command;
        EXPECT_EQ(ItemPopupTimer, 0) << c.command;
        std::vector<std::string> sounds = PlayedSounds(recorder());
        ASSERT_GE(sounds.size(), 2u) << c.command;
        EXPECT_EQ(sounds[0], std::to_string(c.command) + " item");
        EXPECT_EQ(sounds[1], std::to_string(c.command) + " kira1");
        if (c.command == kMenuBackToField) {
            EXPECT_EQ(FieldSubState, 0);
        }
        if (c.command == kMenuItems) {
            EXPECT_EQ(ListCategory, -1);
        }
        if (c.command == kMenuConfig) {
            // The configuration screen returns to the menu.
            EXPECT_EQ(ConfigReturnTo, 2);
        }
    }
}

TEST_F(MainMenu, CancelActsOnlyAfterTheMenuKeyWasReleasedAndBeatsConfirm) {
    StartOnField();
    OpenMenu();
    // The menu key (Escape) still held: nothing.
    Passes(5, {kVkEscape});
    EXPECT_EQ(GameState, kStateMainMenu);
    Pass();
    // Confirm and cancel together: cancel closes, confirm is not looked at.
    recorder().clear();
    Pass({kVkEscape, kVkEnter});
    EXPECT_EQ(GameState, kStateField);
    EXPECT_EQ(FieldSubState, 0);
    EXPECT_TRUE(PlayedSounds(recorder()).empty());
}

TEST_F(MainMenu, TheOwnedCategorySearchStartsAfterTheCurrentAndEndsAfterOneCircuit) {
    struct Case { std::vector<int> owned; int start; bool next; int expected; } cases[] = {
        {{14}, 14, true, 14},     // only the starting category: found last
        {{3, 16}, 14, true, 16},
        {{3, 16}, 16, true, 3},   // wraps after 18
        {{3, 16}, 3, false, 16},  // backwards wraps below 1
        {{}, 5, true, -1},
        {{}, -1, true, -1},       // a search from -1 ends too
        {{7}, -1, false, 7},
        {{7}, -1, true, 7},
    };
    ResetAllGameState();
    for (const Case& c : cases) {
        OwnNothing();
        for (int cat : c.owned) Own(cat, 2, 1), Own(cat, 9, 3);
        ListCategory = c.start;
        ListCount = 77;
        if (c.next) {
            NextOwnedCategory();
        } else {
            PrevOwnedCategory();
        }
        EXPECT_EQ(ListCategory, c.expected) << c.start;
        if (c.expected > 0) {
            EXPECT_EQ(ListCount, 2);
            EXPECT_EQ(ListEntries[1], 2);
            EXPECT_EQ(ListEntries[2], 9);
        } else {
            EXPECT_EQ(ListCount, 77);
        }
    }
}

TEST_F(MainMenu, OpensOnTheFirstOwnedCategoryFromFifteenAndCopiesTheLeadersHitPoints) {
    StartOnField();
    OwnNothing();
    Own(14, 3, 1);
    Own(2, 1, 1);
    Actors[kLeaderSlot].hp = 33;
    OpenMenu();
    EXPECT_EQ(ListCategory, 2);   // 15..18, then 1, 2
    EXPECT_EQ(LeaderRecord().hp, 33);
    EXPECT_EQ(LeaderRecord().maxHp, Actors[kLeaderSlot].maxHp);
}

// Commands 4 and 5 show neither the display nor the panels; the notice strip shows while no
// revival is left.
TEST_F(MainMenu, PanelsShowOnlyForTheFirstThreeCommands) {
    StartOnField();
    RevivesLeft = 0;
    OwnNothing();
    OpenMenu();
    for (int command = 1; command <= 5; ++command) {
        recorder().clear();
        Pass();
        const bool panels = command <= 3;
        EXPECT_EQ(DrawsAt(recorder(), kPanelTargetATag, 50, 70).size(), panels ? 1u : 0u) << command;
        EXPECT_EQ(DrawsAt(recorder(), kPanelTargetBTag, 340, 70).size(), command <= 2 ? 1u : 0u) << command;
        EXPECT_EQ(DrawsAt(recorder(), 60, 230, 280).size(), 1u) << command;
        Pass({kVkDown});
    }
}

TEST_F(MainMenu, Picture) {
    StartOnField();
    OwnNothing();
    Own(15, 1, 3);
    Passes(3);
    OpenMenu();
    Passes(2);
    Pass({kVkDown});
    Passes(12);
    EXPECT_TRUE(MatchesGolden("main_menu"));
}

}  // namespace
