// The status screen through the real frame loop: opened from the main menu, its slot cursor over
// the open technique slots and the equipment, the lists of a slot, assigning techniques,
// equipping items for the leader and the companion, the latches and key repeat, and its picture.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "combat/technique_loading.h"
#include "media/textures.h"
#include "menus/status_panels.h"
#include "menus/status_screen.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "platform/input.h"
#include "shell/input.h"
#include "menu_fixture.h"
#include "support/drawn_pixels.h"

namespace {

using namespace game;
using namespace menutest;

constexpr int kVkZ = 'Z';

class StatusScreen : public MenuLoop {
protected:
    // A new game on the field with the companion of kind 1 beside the leader.
    void StartWithCompanion() {
        StartOnField();
        CompanionKind = 1;
        SetupCompanion();
        LoadCompanionPictures();
        LoadCompanionWeaponSprite();
        LoadActorTechnique(4, CurrentCompanionRecord().code + "sta1");
        Actors[4].state = 5;
        Actors[4].hp = Actors[4].maxHp;
        ActorX[4] = ActorX[1] - 60;
        ActorY[4] = ActorY[1] + 10;
        Passes(3);
    }
    // From the field through the main menu's status command.
    void OpenStatus() {
        OpenMenu();
        Pass();
        Tap(kVkDown);
        ASSERT_EQ(MenuCursor, kMenuStatus);
        recorder().clear();
        Pass({kVkEnter});
        ASSERT_EQ(MenuMode, 2);
        Pass();
    }
    CharacterRecord& Leader() { return LeaderRecord(); }
    // The draws of a slot into a panel texture since the recorder was cleared.
    std::vector<plat::RecordedDraw> IntoTarget(plat::TextureHandle target, int tag) {
        std::vector<plat::RecordedDraw> out;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.target == target && d.tag == tag) out.push_back(d);
        }
        return out;
    }
    ItemRecord& Item(int category, int entry) { return Items[static_cast<size_t>(category)][static_cast<size_t>(entry)]; }
    bool CursorAt(float x, float y) {
        for (const auto& at : CursorDraws()) {
            if (at.first == x && at.second == y) return true;
        }
        return false;
    }
    // Teaches the leader exactly the techniques given, each fitting from slot `value`.
    void Learn(std::vector<std::pair<int, int>> techniques) {
        Leader().learned.fill(0);
        for (const auto& [t, value] : techniques) {
            Leader().learned[static_cast<size_t>(t)] = 1;
            Leader().techniqueValue[static_cast<size_t>(t)] = value;
        }
    }
};

TEST_F(StatusScreen, OpensOnTheWeaponSlotAndShowsTheLeaderAndTheCompanion) {
    StartWithCompanion();
    OpenStatus();
    EXPECT_EQ(StatusSlot, 8);
    EXPECT_EQ(StatusMode, 2);
    EXPECT_EQ(GameState, kStateMainMenu);
    // Opening composed both panels: the companion's weapon picture went into panel C.
    EXPECT_FALSE(IntoTarget(PanelTargetA, kLeaderWeaponSlot).empty());
    EXPECT_FALSE(IntoTarget(PanelTargetC, kCompanionWeaponSlot).empty());
    recorder().clear();
    Pass();
    EXPECT_EQ(DrawsAt(recorder(), kPanelTargetATag, 195, 53).size(), 1u);
    EXPECT_EQ(DrawsAt(recorder(), kPanelTargetCTag, 195, 310).size(), 1u);
    EXPECT_EQ(DrawsAt(recorder(), kLeaderStatusSlot, -75, -67).size(), 1u);
    EXPECT_EQ(DrawsAt(recorder(), kCompanionStatusSlot, 303, 80).size(), 1u);
    EXPECT_TRUE(DrawsAt(recorder(), kPanelTargetBTag, 350, 40).empty()) << "no list is open";
    EXPECT_TRUE(CursorAt(190, 246));
    EXPECT_TRUE(IntoTarget(PanelTargetC, kCompanionWeaponSlot).empty()) << "panels are not composed every frame";
    // The Enter that opened the screen is still held: it opens nothing.
    Passes(3, {kVkEnter});
    EXPECT_EQ(StatusMode, 2);
    // Without a companion its portrait is left out.
    CompanionKind = 0;
    recorder().clear();
    Pass();
    EXPECT_TRUE(DrawsAt(recorder(), kCompanionStatusSlot, 303, 80).empty());
}

TEST_F(StatusScreen, TheSlotCursorSkipsTheClosedTechniqueSlots) {
    StartOnField();
    Leader().chargeMax = 2;
    OpenStatus();
    struct Case { int from, key, to; } cases[] = {
        {2, kVkDown, 6}, {6, kVkUp, 2}, {9, kVkDown, 1}, {1, kVkUp, 9},
        {1, kVkDown, 2}, {8, kVkDown, 9}, {7, kVkUp, 6},
    };
    for (const Case& c : cases) {
        StatusSlot = c.from;
        recorder().clear();
        Tap(c.key);
        EXPECT_EQ(StatusSlot, c.to) << c.from;
        EXPECT_EQ(PlayedSounds(recorder()), std::vector<std::string>{"0 comm1"}) << c.from;
        const int y = c.to <= 5 ? 15 * c.to + 123 : (c.to == 6 ? 215 : c.to == 7 ? 230 : c.to == 8 ? 246 : 370);
        EXPECT_TRUE(CursorAt(190, y)) << c.to;
    }
    // A full circuit downward from 1 never stands on 3, 4 or 5.
    StatusSlot = 1;
    std::vector<int> visited;
    for (int i = 0; i < 6; ++i) {
        Tap(kVkDown);
        visited.push_back(StatusSlot);
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 6, 7, 8, 9, 1}));
}

TEST_F(StatusScreen, HeldDirectionsActAtOnceThenEveryTwentyFirstFrame) {
    StartOnField();
    Leader().chargeMax = 5;
    OpenStatus();
    StatusSlot = 1;
    std::vector<int> movedOn;
    int last = StatusSlot;
    for (int pass = 1; pass <= 45; ++pass) {
        Pass({kVkDown});
        if (StatusSlot != last) movedOn.push_back(pass);
        last = StatusSlot;
    }
    EXPECT_EQ(movedOn, (std::vector<int>{1, 22, 43}));
    EXPECT_EQ(StatusSlot, 4);
}

TEST_F(StatusScreen, BackButtonAndCancelReturnToTheMainMenu) {
    StartOnField();
    OpenStatus();
    // Left puts the cursor on the back button; up and down still move the slot behind it.
    recorder().clear();
    Tap(kVkLeft);
    EXPECT_EQ(StatusMode, 1);
    EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"0 comm1", "0 kira2"}));
    EXPECT_TRUE(CursorAt(70, 357));
    Tap(kVkDown);
    EXPECT_EQ(StatusSlot, 9);
    Tap(kVkLeft);
    EXPECT_EQ(StatusMode, 1);
    Tap(kVkRight);
    EXPECT_EQ(StatusMode, 2);
    recorder().clear();
    Pass();
    EXPECT_TRUE(CursorAt(190, 370));
    // Confirm on the back button.
    Tap(kVkLeft);
    recorder().clear();
    Pass({kVkZ});
    EXPECT_EQ(PlayedSounds(recorder()), std::vector<std::string>{"10 item"});
    EXPECT_EQ(GameState, kStateMainMenu);
    EXPECT_EQ(MenuMode, 1);
    EXPECT_EQ(StatusMode, 1) << "kept until the screen opens again";
    // Cancel in slot selection; the main menu does not also take the held key as its cancel.
    Pass();
    Tap(kVkDown);
    ASSERT_EQ(MenuCursor, kMenuStatus);
    Pass({kVkEnter});
    ASSERT_EQ(MenuMode, 2);
    Pass();
    Passes(3, {kVkEscape});
    EXPECT_EQ(MenuMode, 1);
    EXPECT_EQ(GameState, kStateMainMenu);
    Pass();
    EXPECT_EQ(GameState, kStateMainMenu);
}

TEST_F(StatusScreen, TechniqueListOpensAssignsAndStepsThroughTheOpenSlots) {
    StartOnField();
    Leader().chargeMax = 3;
    Learn({{2, 1}, {4, 1}, {6, 3}});
    Leader().techniqueSlot = {0, 2, 2, 2, 9, 9};
    OpenStatus();
    StatusSlot = 1;
    recorder().clear();
    Pass({kVkEnter});
    EXPECT_EQ(StatusMode, 3);
    EXPECT_EQ(ListCategory, 1);
    EXPECT_EQ(ListCount, 2);
    EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"0 item", "0 kira1"}));
    EXPECT_EQ(DrawsAt(recorder(), kPanelTargetBTag, 350, 40).size(), 1u);
    // The held confirm does not also choose the first entry.
    Passes(5, {kVkEnter});
    EXPECT_EQ(Leader().techniqueSlot[1], 2);
    // Once the cursors have shrunk back: one beside the slot, one beside the list's first row.
    recorder().clear();
    Passes(11);
    EXPECT_TRUE(CursorAt(190, 138));
    EXPECT_TRUE(CursorAt(370, 90));
    // Down to technique 4 and confirm: slot 1 takes it, slot 2 keeps its own.
    Tap(kVkDown);
    EXPECT_EQ(ListCursor, 2);
    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(Leader().techniqueSlot[1], 4);
    EXPECT_EQ(Leader().techniqueSlot[2], 2);
    EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"0 item", "0 kira1"}));
    EXPECT_EQ(StatusMode, 3) << "the list stays open";
    // The same technique may stand in two slots.
    Tap(kVkRight);
    EXPECT_EQ(StatusSlot, 2);
    EXPECT_EQ(ListCursor, 1);
    Tap(kVkDown);
    Tap(kVkEnter);
    EXPECT_EQ(Leader().techniqueSlot[2], 4);
    EXPECT_EQ(Leader().techniqueSlot[1], 4);
    // Right and left wrap over the three open slots; slot 3 also lists technique 6.
    recorder().clear();
    Tap(kVkRight);
    EXPECT_EQ(StatusSlot, 3);
    EXPECT_EQ(ListCount, 3);
    EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"0 comm1", "0 kira2"}));
    Tap(kVkRight);
    EXPECT_EQ(StatusSlot, 1);
    Tap(kVkLeft);
    EXPECT_EQ(StatusSlot, 3);
    EXPECT_EQ(ListCategory, 3);
    // Cancel closes the list and composes the status panels again.
    recorder().clear();
    Pass({kVkEscape});
    EXPECT_EQ(StatusMode, 2);
    EXPECT_TRUE(PlayedSounds(recorder()).empty());
    bool leaderPanel = false;
    for (const plat::RecordedDraw& d : recorder().draws()) leaderPanel |= d.target == PanelTargetA;
    EXPECT_TRUE(leaderPanel);
    EXPECT_EQ(GameState, kStateMainMenu) << "the held cancel does not also leave the screen";
    Passes(3, {kVkEscape});
    EXPECT_EQ(MenuMode, 2);
}

// Confirm and cancel are both read every frame on the list: cancel closes it while confirm is
// still held, and neither key, held on, acts again on the slots.
TEST_F(StatusScreen, CancelClosesTheListWhileConfirmIsHeld) {
    StartOnField();
    Leader().chargeMax = 3;
    Learn({{2, 1}, {4, 1}});
    Leader().techniqueSlot = {0, 2, 2, 2, 9, 9};
    OpenStatus();
    StatusSlot = 1;
    Pass({kVkEnter});
    ASSERT_EQ(StatusMode, 3);
    Passes(5, {kVkEnter});
    ASSERT_EQ(StatusMode, 3);
    Pass({kVkEnter, kVkEscape});
    EXPECT_EQ(StatusMode, 2) << "the list stayed open under the held confirm";
    Passes(10, {kVkEnter, kVkEscape});
    EXPECT_EQ(StatusMode, 2) << "the held confirm opened the list again";
    EXPECT_EQ(GameState, kStateMainMenu);
    EXPECT_EQ(MenuMode, 2) << "the held cancel also left the screen";
    EXPECT_EQ(Leader().techniqueSlot[1], 2) << "the held confirm chose an entry";
}

TEST_F(StatusScreen, ASlotWithNothingToListOnlyBeeps) {
    StartOnField();
    Leader().chargeMax = 3;
    Learn({{5, 3}});   // fits slot 3 only
    OwnNothing();
    OpenStatus();
    struct Case { int slot; } cases[] = {{1}, {6}, {8}, {9}};   // 9: no companion, record 0's category
    for (const Case& c : cases) {
        StatusSlot = c.slot;
        recorder().clear();
        Tap(kVkEnter);
        EXPECT_EQ(StatusMode, 2) << c.slot;
        EXPECT_EQ(PlayedSounds(recorder()), std::vector<std::string>{"0 beep1"}) << c.slot;
    }
    StatusSlot = 3;
    Tap(kVkEnter);
    EXPECT_EQ(StatusMode, 3);
}

TEST_F(StatusScreen, AListSteppedToASlotNothingFitsStaysOpenAndAssignsNothing) {
    StartOnField();
    Leader().chargeMax = 2;
    Learn({{6, 2}});   // fits slot 2 only
    Leader().techniqueSlot = {0, 3, 6, 0, 0, 0};
    OpenStatus();
    StatusSlot = 2;
    Tap(kVkEnter);
    ASSERT_EQ(StatusMode, 3);
    ASSERT_EQ(ListEntries[1], 6);
    Tap(kVkLeft);
    EXPECT_EQ(StatusSlot, 1);
    EXPECT_EQ(StatusMode, 3);
    EXPECT_EQ(ListCount, 0);
    Tap(kVkEnter);
    EXPECT_EQ(Leader().techniqueSlot[1], 3) << "the stale row must not be assigned";
    Tap(kVkRight);
    EXPECT_EQ(ListCount, 1);
}

TEST_F(StatusScreen, EquippingSwapsCountsAndRedrawsTheList) {
    StartWithCompanion();
    OwnNothing();
    CharacterRecord& r = Leader();
    const int weaponCategory = r.weaponCategory;
    const int oldWeapon = r.weaponEntry;
    const int newWeapon = oldWeapon == 3 ? 4 : 3;
    Own(weaponCategory, newWeapon, 1);
    OpenStatus();
    ASSERT_EQ(StatusSlot, 8);
    Tap(kVkEnter);
    ASSERT_EQ(StatusMode, 3);
    ASSERT_EQ(ListCategory, weaponCategory);
    const int setups = SetupActiveCharacterCalls;
    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(r.weaponEntry, newWeapon);
    EXPECT_EQ(r.weaponCategory, weaponCategory);
    EXPECT_EQ(Item(weaponCategory, newWeapon).owned, 0);
    EXPECT_EQ(Item(weaponCategory, oldWeapon).owned, 1);
    EXPECT_EQ(ListCount, 1);
    EXPECT_EQ(ListEntries[1], oldWeapon) << "the list holds the old weapon, not the new one";
    EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"0 item", "0 kira1", "0 comm1"}));
    EXPECT_GT(SetupActiveCharacterCalls, setups);
    EXPECT_EQ(Actors[1].weaponCode, Item(weaponCategory, newWeapon).pictureCode);
    Pass({kVkEscape});
    Pass();

    // Cell A from a list of three with the cursor on the third: the cursor goes back to the top.
    OwnNothing();
    for (int e = 5; e <= 7; ++e) Own(r.equipACategory, e, 1);
    const int cellACategory = r.equipACategory;
    StatusSlot = 6;
    Tap(kVkEnter);
    ASSERT_EQ(ListCount, 3);
    Tap(kVkDown);
    Tap(kVkDown);
    ASSERT_EQ(ListCursor, 3);
    Tap(kVkEnter);
    EXPECT_EQ(r.equipAEntry, 7);
    EXPECT_EQ(r.equipACategory, cellACategory);
    EXPECT_EQ(ListCount, 3);   // 5, 6 and the old cell A item
    EXPECT_EQ(ListCursor, 1);
    EXPECT_EQ(ListTop, 1);
    // Left and right in an item list make no sound and change nothing.
    recorder().clear();
    Tap(kVkLeft);
    Tap(kVkRight);
    EXPECT_TRUE(PlayedSounds(recorder()).empty());
    EXPECT_EQ(StatusSlot, 6);
    Pass({kVkEscape});
    Pass();

    // The companion's weapon.
    CompanionRecord& k = CurrentCompanionRecord();
    const int oldCompanionWeapon = k.weaponEntry;
    const int newCompanionWeapon = oldCompanionWeapon == 2 ? 3 : 2;
    Own(k.weaponCategory, newCompanionWeapon, 2);
    const int companionSetups = SetupCompanionCalls;
    StatusSlot = 9;
    Tap(kVkEnter);
    ASSERT_EQ(ListCategory, k.weaponCategory);
    Tap(kVkEnter);
    EXPECT_EQ(k.weaponEntry, newCompanionWeapon);
    EXPECT_EQ(Item(k.weaponCategory, newCompanionWeapon).owned, 1);
    EXPECT_EQ(Item(k.weaponCategory, oldCompanionWeapon).owned, 1);
    EXPECT_GT(SetupCompanionCalls, companionSetups);
    EXPECT_EQ(Actors[4].weaponCode, Item(k.weaponCategory, newCompanionWeapon).pictureCode);
}

TEST_F(StatusScreen, ATakeOffWithNoRoomForTheOldItemIsRefused) {
    StartOnField();
    OwnNothing();
    CharacterRecord& r = Leader();
    const int oldWeapon = r.weaponEntry;
    const int newWeapon = oldWeapon == 3 ? 4 : 3;
    Own(r.weaponCategory, newWeapon, 1);
    Own(r.weaponCategory, oldWeapon, 32767);
    OpenStatus();
    Tap(kVkEnter);
    ASSERT_EQ(StatusMode, 3);
    ListCursor = ListEntries[1] == newWeapon ? 1 : 2;
    recorder().clear();
    Tap(kVkEnter);
    EXPECT_EQ(r.weaponEntry, oldWeapon);
    EXPECT_EQ(Item(r.weaponCategory, oldWeapon).owned, 32767);
    EXPECT_EQ(Item(r.weaponCategory, newWeapon).owned, 1);
    EXPECT_EQ(PlayedSounds(recorder()), (std::vector<std::string>{"0 item", "0 kira1", "0 beep1"}));
}

TEST_F(StatusScreen, AHeldDownKeyWalksTheListOneRowEveryTwentyFirstFrame) {
    StartOnField();
    Leader().chargeMax = 1;
    Learn({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    OpenStatus();
    StatusSlot = 1;
    Tap(kVkEnter);
    ASSERT_EQ(ListCount, 5);
    std::vector<int> rows;
    for (int pass = 1; pass <= 43; ++pass) {
        Pass({kVkDown});
        if (pass == 1 || pass == 21 || pass == 22 || pass == 43) rows.push_back(ListCursor);
    }
    EXPECT_EQ(rows, (std::vector<int>{2, 2, 3, 4}));
    // Up from the first row wraps to the last.
    ListCursor = 1;
    Pass();
    Pass({kVkUp});
    EXPECT_EQ(ListCursor, 5);
}

TEST_F(StatusScreen, MashedKeysNeverBreakItOrTheRecords) {
    std::mt19937 rng(20261213u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr int kKeys[] = {13, 16, 32, 37, 38, 39, 40, 90, 'X', 27};
    StartWithCompanion();
    Leader().chargeMax = 4;
    Learn({{1, 1}, {2, 1}, {3, 2}, {4, 4}, {7, 3}});
    OwnNothing();
    const int owned[][2] = {{1, 1}, {1, 2}, {1, 3}, {7, 1}, {7, 2}, {13, 1}, {13, 2}, {13, 3}, {14, 1}, {14, 2}};
    for (const auto& o : owned) Own(o[0], o[1], 1);
    Leader().techniqueSlot = {0, 1, 1, 1, 1, 0};
    CharacterRecord& r = Leader();
    auto worn = [&](int c, int e) {
        return (c == r.weaponCategory && e == r.weaponEntry) + (c == r.equipACategory && e == r.equipAEntry) +
               (c == r.equipBCategory && e == r.equipBEntry) +
               (c == CurrentCompanionRecord().weaponCategory && e == CurrentCompanionRecord().weaponEntry);
    };
    std::vector<int> pieces;   // of each item: in the bag plus worn
    for (const auto& o : owned) pieces.push_back(Item(o[0], o[1]).owned + worn(o[0], o[1]));
    int listFrames = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        if (frame % 4 == 0) {
            for (int key : kKeys) {
                const bool cancel = key == 16 || key == 'X' || key == 27;
                plat::SetScriptedKey(key, unit(rng) < (cancel ? 0.03 : 0.3));
            }
        }
        // Back onto the status screen whenever the keys took the game elsewhere.
        if (frame % 30 == 0 && PendingState == 0) {
            if (GameState != kStateMainMenu) {
                PendingState = kStateMainMenu;
            } else if (MenuMode != 2) {
                CancelLatch = 60;
                ConfirmLatch = 60;
                OpenStatusScreen();
            }
        }
        ASSERT_TRUE(RendPass()) << frame;
        ASSERT_EQ(QuitRequest, 0) << frame;
        if (GameState == kStateMainMenu && MenuMode == 2) {
            ASSERT_TRUE(StatusSlot >= 1 && StatusSlot <= 9) << frame;
            ASSERT_TRUE(StatusMode >= 1 && StatusMode <= 3) << frame;
            ASSERT_NE(StatusSlot, 5) << "slot 5 is closed";
            if (StatusMode == 3) {
                ++listFrames;
                ASSERT_GE(ListCursor, 1) << frame;
                ASSERT_LE(ListTop + ListCursor - 1, ListCount) << frame;
            }
        }
        for (int s = 1; s <= 4; ++s) {
            const int t = Leader().techniqueSlot[static_cast<size_t>(s)];
            ASSERT_EQ(Leader().learned[static_cast<size_t>(t)], 1) << frame << " slot " << s;
        }
        for (const auto& category : Items) {
            for (const ItemRecord& item : category) ASSERT_GE(item.owned, 0) << frame;
        }
    }
    plat::ReleaseAllScriptedKeys();
    EXPECT_GT(listFrames, 150);   // the mashing reached the lists
    // Every piece is still either worn or in the bag.
    for (size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_EQ(Item(owned[k][0], owned[k][1]).owned + worn(owned[k][0], owned[k][1]), pieces[k]) << k;
    }
}

// The inner ground of the message window picture (its first cell): from the cell's middle out
// to the first sharp change of colour on each side, as (left, top, right, bottom).
std::array<int, 4> WindowGround(const testsupport::KitPicture& window) {
    auto jump = [&](int x0, int y0, int x1, int y1) {
        const uint32_t a = window.At(x0, y0), b = window.At(x1, y1);
        for (int shift : {0, 8, 16, 24}) {
            if (std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)) > 40) return true;
        }
        return false;
    };
    std::array<int, 4> r{256, 64, 256, 64};
    while (r[0] > 0 && !jump(r[0], 64, r[0] - 1, 64)) --r[0];
    while (r[1] > 0 && !jump(256, r[1], 256, r[1] - 1)) --r[1];
    while (r[2] < 511 && !jump(r[2], 64, r[2] + 1, 64)) ++r[2];
    while (r[3] < 127 && !jump(256, r[3], 256, r[3] + 1)) ++r[3];
    return {r[0], r[1], r[2] + 1, r[3] + 1};
}

// Each leader's portrait and the companion's, a creature or a person, lie on the screen below the
// letterbox bar, clear of the two panels' words; and every word of the panels lies on the
// window's inner ground (the window drawn three times its height from (64, 48)).
TEST_F(StatusScreen, PortraitsKeepClearOfTheWordsAndTheWordsInsideTheWindow) {
    const testsupport::KitPicture window = testsupport::ReadKitPicture("data\\qlcg\\ic2\\kaiwa3.qas");
    struct Sheet { int tag; testsupport::KitPicture picture; };
    const Sheet sheets[] = {{9, testsupport::ReadKitPicture("data\\qlcg\\ic2\\font1.qas")},
                            {61, testsupport::ReadKitPicture("data\\qlcg\\ic2\\stsicon.qas")},
                            {64, testsupport::ReadKitPicture("data\\qlcg\\ic2\\icon.qas")}};
    ASSERT_GT(window.width, 0);
    const std::array<int, 4> ground = WindowGround(window);
    struct Case { int leader, companion; } cases[] = {{1, 1}, {2, 15}, {3, 11}, {4, 6}, {5, 16}, {6, 2}, {7, 14}, {8, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "leader " << c.leader << " companion " << c.companion);
        StartWithCompanion();
        if (HasFatalFailure()) return;
        CurrentCharacter = c.leader;
        SetupActiveCharacter();
        LoadLeaderPictures();
        CompanionKind = c.companion;
        SetupCompanion();
        LoadCompanionPictures();
        Actors[4].state = 5;
        Actors[4].hp = Actors[4].maxHp;
        OpenStatus();
        if (HasFatalFailure()) return;
        Passes(2);
        recorder().clear();
        RenderLeaderStatusPanel();
        RenderCompanionStatusPanel();
        Pass();
        std::set<std::pair<int, int>> words;
        for (const Sheet& sheet : sheets) {
            for (plat::TextureHandle panel : {PanelTargetA, PanelTargetC}) {
                const auto drawn = testsupport::PanelFootprint(recorder().draws(), sheet.tag, panel,
                                                               [&](int x, int y) { return sheet.picture.Seen(x, y, 96); });
                words.insert(drawn.begin(), drawn.end());
            }
        }
        ASSERT_GT(words.size(), 1500u);
        for (const auto& [x, y] : words) {
            const bool inside = x >= 64 + ground[0] && x < 64 + ground[2] && y >= 48 + 3 * ground[1] && y < 48 + 3 * ground[3];
            EXPECT_TRUE(inside) << "a word at " << x << "," << y << " lies on the window's frame";
            if (!inside) break;
        }
        for (const std::string& sheet : {"sts" + Actors[1].subCode, "sts" + Actors[4].subCode}) {
            const testsupport::KitPicture portrait = testsupport::ReadKitPicture("data\\qlcg\\ch2\\" + sheet + ".qas");
            ASSERT_GT(portrait.width, 0) << sheet;
            const int tag = sheet == "sts" + Actors[1].subCode ? kLeaderStatusSlot : kCompanionStatusSlot;
            std::set<std::pair<int, int>> drawn;
            for (const plat::RecordedDraw& d : recorder().draws()) {
                if (d.tag != tag || d.target != 0) continue;
                const auto seen = testsupport::Footprint(d, [&](int x, int y) { return portrait.Seen(x, y, 96); });
                drawn.insert(seen.begin(), seen.end());
            }
            ASSERT_GT(drawn.size(), 2000u) << sheet;
            EXPECT_EQ(testsupport::Overlap(drawn, words), 0) << sheet;
            int outside = 0;
            for (const auto& [x, y] : drawn) outside += x < 0 || x >= 640 || y < 30 || y >= 450 ? 1 : 0;
            EXPECT_EQ(outside, 0) << sheet;
        }
    }
}

TEST_F(StatusScreen, Pictures) {
    StartWithCompanion();
    Leader().chargeMax = 3;
    OpenStatus();
    Passes(12);
    EXPECT_TRUE(MatchesGolden("status_screen"));
    // The first technique slot's list open beside the panels.
    StatusSlot = 1;
    Tap(kVkEnter);
    ASSERT_EQ(StatusMode, 3);
    Passes(12);
    EXPECT_TRUE(MatchesGolden("status_screen_techniques"));
}

}  // namespace
