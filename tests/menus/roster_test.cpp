// The party roster (states 5 and 13): the entry search, stepping and its key repeat, hiring for
// Points, choosing the companion or the leader, and the roster panel's colours.
#include <gtest/gtest.h>

#include "base/glyph_text.h"
#include "field/screens.h"
#include "media/sound.h"
#include "media/tint.h"
#include "menu_panel_fixture.h"
#include "menus/cast.h"
#include "menus/roster.h"
#include "party/leader_action.h"
#include "persist/config.h"
#include "persist/game_state_file.h"
#include "platform/input.h"
#include "platform/texture.h"
#include "script/script_steps.h"
#include "shell/input.h"
#include "items/item_table.h"
#include "shell/main_loop.h"

namespace {

using fieldframetest::SourceIs;
using menutest::MenuPanelTest;
using namespace game;

// Fills a few cast entries with known statuses and prices, calls the roster's functions directly
// and reads the outcome from the game's globals and the recorder. GameState decides which range a
// search walks, leaders below 30 or companions from 30, so a test opens a roster or sets the state
// before it steps. Opening also picks an entry, which is why tests that need a certain person set
// RosterEntry afterwards. Scripted keys are shared by the whole process and are released on both
// sides of each test.
class Roster : public MenuPanelTest {
protected:
    void SetUp() override {
        MenuPanelTest::SetUp();
        auto person = [](int entry, int status, int kind, int id, int price, const char* key) {
            CastRecord& c = Cast[static_cast<size_t>(entry)];
            c.status = status;
            c.memberKind = kind;
            c.memberId = id;
            c.price = price;
            c.key = key;
            // Three glyphs long, which is the count the panel test expects on the name's line.
            c.name = std::string(base::GlyphText<"なまえ">());
            // Text 0 has words as well, so the empty line at y 98 in the panel test shows that it
            // is left out, not that it is blank.
            c.texts = {std::string(base::GlyphText<"ぜろ">()), std::string(base::GlyphText<"いち">()),
                       std::string(base::GlyphText<"に">()), std::string(base::GlyphText<"さん">()),
                       std::string(base::GlyphText<"よん">())};
        };
        // Status 1 has joined, 2 is for hire at the price and 0 is unavailable. Kind 0 marks
        // leaders and kind 1 companions, whose id here is the entry less 30: entry 40 is companion
        // 10.
        person(1, 1, 0, 1, 0, "tial");
        person(2, 1, 0, 2, 0, "mori");
        person(4, 2, 0, 4, 300, "live");
        person(31, 1, 1, 1, 0, "zinu");
        person(33, 0, 1, 3, 0, "zinu");
        person(35, 2, 1, 5, 120, "zinu");
        person(40, 1, 1, 10, 0, "zinu");
        CurrentCharacter = 1;
        plat::ReleaseAllScriptedKeys();
        recorder().clear();
    }
    void TearDown() override {
        plat::ReleaseAllScriptedKeys();
        MenuPanelTest::TearDown();
    }
    // Plays of a sound on channel 0 since the recorder was cleared.
    int Sounds(const std::string& name) {
        // Finds the channel 0 entries whose file name contains the text and adds up the plays of
        // their buffers. On channel 0 the buffer index equals the entry number.
        int n = 0;
        for (int e = 1; e <= kSoundEntriesPerChannel; ++e) {
            if (SoundNames[0][static_cast<size_t>(e)].find(name) == std::string::npos) continue;
            const std::string play = "SoundPlay " + std::to_string(SoundBuffers[static_cast<size_t>(e)]) + " once";
            // The prefix search would also return calls with more text after "once"; the
            // comparison counts exact matches.
            for (const auto& call : recorder().callsStartingWith(play)) n += call == play;
        }
        return n;
    }
};

TEST_F(Roster, CompanionSearchWrapsWithinItsRangeAndSkipsUnavailablePeople) {
    StartRosterCompanion(1);
    EXPECT_EQ(GameState, kStateRosterCompanion);
    EXPECT_EQ(RosterEntry, 31);
    // From 40 the search returns to 31 and does not run on into the leaders' entries.
    const int right[] = {35, 40, 31, 35};   // 33 is unavailable
    for (int expected : right) {
        SelectNextRosterEntry();
        EXPECT_EQ(RosterEntry, expected);
    }
    RosterEntry = 31;
    SelectPreviousRosterEntry();
    EXPECT_EQ(RosterEntry, 40);   // from the first back round to the last
    SelectPreviousRosterEntry();
    EXPECT_EQ(RosterEntry, 35);
}

TEST_F(Roster, LeaderScreenStartsOnTheLeadersOwnEntry) {
    CurrentCharacter = 2;
    StartRosterLeader();
    EXPECT_EQ(GameState, kStateRosterLeader);
    EXPECT_EQ(RosterEntry, 2);
    SelectNextRosterEntry();
    // Entry 4 is for hire, not joined, and can still be selected; 3 has nobody and is passed over.
    EXPECT_EQ(RosterEntry, 4);
    SelectNextRosterEntry();
    EXPECT_EQ(RosterEntry, 1);   // past 29 back to 1
    SelectPreviousRosterEntry();
    EXPECT_EQ(RosterEntry, 4);
}

TEST_F(Roster, SearchWithNobodyToChooseStopsAfterOneCircuit) {
    // With every status at 0 no entry can match, so a search without a limit of one circuit would
    // never return.
    for (CastRecord& c : Cast) c.status = 0;
    StartRosterCompanion(1);
    EXPECT_EQ(RosterEntry, 30);
    SelectPreviousRosterEntry();
    EXPECT_EQ(RosterEntry, 30);
    GameState = kStateRosterLeader;
    // The entry is still 30, beyond the leaders' last entry 29, so the step comes back into range
    // at 1 and rests there.
    SelectNextRosterEntry();
    EXPECT_EQ(RosterEntry, 1);
    // The action on nobody beeps and changes nothing.
    const int companion = CompanionKind;
    GameState = kStateRosterCompanion;
    RosterEntry = 30;
    ChangeCompanion();
    EXPECT_EQ(CompanionKind, companion);
    EXPECT_EQ(ScriptStartFromMenuCalls, 0);
}

TEST_F(Roster, HiringNeedsThePriceInPoints) {
    // The price is 120, so 500 Points leave 380, and 119 stay untouched along with the status.
    struct Case { int32_t points; int status; int32_t left; int beeps; } cases[] = {
        {120, 1, 0, 0},    // exactly the price
        {119, 2, 119, 1},  // one short: only a beep
        {500, 1, 380, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        recorder().clear();
        // The first case hires this person. Unless the status goes back to 2, the last case would
        // choose a joined companion and leave the screen instead of paying.
        Cast[35].status = 2;
        Points = c.points;
        StartRosterCompanion(1);
        RosterEntry = 35;
        ChangeCompanion();
        EXPECT_EQ(Cast[35].status, c.status);
        EXPECT_EQ(Points, c.left);
        EXPECT_EQ(Sounds("beep1"), c.beeps);
        EXPECT_EQ(GameState, kStateRosterCompanion) << "the screen stays open";
        EXPECT_EQ(ScriptStartFromMenuCalls, 0);
    }
}

TEST_F(Roster, ChoosingACompanionPutsItOnTheLeaderAndReturnsToTheField) {
    ActorX[1] = 300;
    ActorY[1] = 250;
    // Z is the floor height negated, so a floor of 40 puts the companion at -40. The jump height
    // of 9 set below is a leftover that choosing must clear.
    FloorHeight[1] = 40;
    ActorJumpZ[4] = 9;
    StartRosterCompanion(1);
    RosterEntry = 40;
    ChangeCompanion();
    EXPECT_EQ(CompanionKind, 10);
    EXPECT_EQ(Actors[4].state, 5);
    EXPECT_EQ(ScriptStartFromMenuCalls, 1);
    EXPECT_EQ(PendingState, kStateField);
    EXPECT_EQ(ActorX[4], 300);
    EXPECT_EQ(ActorY[4], 250);
    EXPECT_EQ(ActorZ[4], -40);
    EXPECT_EQ(ActorJumpZ[4], 0);
}

TEST_F(Roster, ChangingTheLeaderInTheCampRetunesItsScreens) {
    // Every case is a real change, starting from the leader the case before left: 1 to 2, 2 to 1,
    // then 1 to 2. Outside the camp the leader changes but the music stays.
    struct Case { const char* area; int leader; const char* music; } cases[] = {
        {"キャンプ", 2, "field"},
        {"キャンプ", 1, "forest"},
        {"海岸", 2, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        AreaName = c.area;
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 5; ++y) Screens[x][y].music = "old";
        // Actor 7 is put back to 1 for each case, since a change of leader in the camp sets it to
        // 0.
        Actors[7].state = 1;
        FadeFromColor = 0x101010;
        FadeToColor = 0x808080;
        StartRosterLeader();
        RosterEntry = c.leader;
        ChangeLeader();
        EXPECT_EQ(CurrentCharacter, c.leader);
        EXPECT_EQ(PlayerState, "ATKPOSE");
        EXPECT_EQ(FadeFrames, 30) << "the last fade runs again";
        EXPECT_EQ(Screens[5][5].music, c.music);
        EXPECT_EQ(Screens[6][1].music, "") << "only the camp's 5 x 5 screens";
        EXPECT_EQ(Actors[7].state, std::string(c.area) == "キャンプ" ? 0 : 1);
    }
}

TEST_F(Roster, HeldRightStepsAtOnceThenEveryTwentyFirstFrame) {
    StartRosterCompanion(1);
    plat::SetScriptedKeys({39});
    std::vector<int> stepsAt;
    int last = RosterEntry;
    // A step shows only as a changed entry. Three people can be selected, so each step lands on
    // someone else: 31, 35, 40 and 31 again.
    for (int frame = 1; frame <= 43; ++frame) {
        RosterSelectInput();
        if (RosterEntry != last) stepsAt.push_back(frame);
        last = RosterEntry;
    }
    EXPECT_EQ(stepsAt, (std::vector<int>{1, 22, 43}));
    plat::ReleaseAllScriptedKeys();
    // One pass with no key down lets the input notice the release. Without it the new press would
    // count as the same hold, whose next step is due 21 frames after frame 43.
    RosterSelectInput();
    plat::SetScriptedKeys({39});
    const int before = RosterEntry;
    RosterSelectInput();
    EXPECT_NE(RosterEntry, before) << "a new press steps at once";
}

TEST_F(Roster, ConfirmAndCancelActOnlyOnThePress) {
    Points = 0;
    StartRosterCompanion(1);
    RosterEntry = 35;   // for hire, not affordable: confirm only beeps
    plat::SetScriptedKeys({90});
    // Five frames of one hold give a single beep, so confirm does not repeat as the direction keys
    // do.
    for (int i = 0; i < 5; ++i) RosterSelectInput();
    EXPECT_EQ(Sounds("beep1"), 1);
    plat::SetScriptedKeys({88});
    // Setting the latch by hand imitates a key already down when the screen opened. Cancel is
    // ignored until a pass has seen the key up.
    CancelLatch = 1;   // held from before
    RosterSelectInput();
    EXPECT_EQ(ScriptStartFromMenuCalls, 0);
    plat::ReleaseAllScriptedKeys();
    RosterSelectInput();
    plat::SetScriptedKeys({88});
    RosterSelectInput();
    EXPECT_EQ(ScriptStartFromMenuCalls, 1);
}

TEST_F(Roster, PanelColoursFollowStatusAndPoints) {
    struct Case { int entry; int32_t points; uint32_t colour; bool hireBlock, levelBlock; } cases[] = {
        {35, 50, 0xFF888888u, true, false},    // for hire, too dear: grey
        {35, 120, 0xFFFFFF66u, true, false},   // for hire, affordable: yellow
        {40, 0, 0xFFFFFFFFu, false, true},     // a joined companion: white, with level block
        {2, 0, 0xFFFFFFFFu, false, false},     // a joined character: no level block
    };
    // Companion 10 belongs to entry 40, the case with a level block. Its weapon has element 0, so
    // the block must appear without an element mark.
    Companions[10].weaponCategory = 5;
    Companions[10].weaponEntry = 2;
    Items[5][2].element = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameState = c.entry >= 30 ? kStateRosterCompanion : kStateRosterLeader;
        Points = c.points;
        RosterEntry = c.entry;
        recorder().clear();
        FrameSkip = -1;
        FrameSkipPhase = 0;   // a skipped frame of half-rate drawing: the pass draws all the same
        RenderRosterPanel();
        EXPECT_EQ(FrameSkipPhase, 1);
        EXPECT_EQ(plat::GetRenderTarget(), 0);   // the pass is closed again
        const plat::TextureHandle B = PanelTargetB;
        EXPECT_EQ(OneInto(B, 60, 110, 200).colour, c.colour);           // the action label
        // The leave label stays white even when the action label above it is grey or yellow.
        EXPECT_EQ(OneInto(B, 60, 110, 216).colour, 0xFFFFFFFFu);       // leave
        EXPECT_EQ(GlyphsOnLine(B, 14).empty(), !c.hireBlock);
        EXPECT_EQ(IntoAt(B, 61, 100, 26).size(), c.levelBlock ? 1u : 0u);
        if (c.levelBlock) {
            EXPECT_EQ(IntoAt(B, 64, 23, 10).size(), 0u) << "element 0: no mark";
        }
        // Description lines 1..4 only, at y 114..162.
        for (int y : {114, 130, 146, 162}) EXPECT_FALSE(GlyphsOnLine(B, static_cast<float>(y)).empty()) << y;
        // Description line n stands at y 98 + 16 x n, so this is where text 0 would be.
        EXPECT_TRUE(GlyphsOnLine(B, 98).empty());
        const uint32_t text = c.colour == 0xFFFFFFFFu ? 0xFFFFFFFFu : c.colour;
        EXPECT_EQ(GlyphsOnLine(B, 70).size(), 3u);
        for (const plat::RecordedDraw& d : IntoAt(B, 9, 10, 70)) EXPECT_EQ(d.colour, text);
    }
}

}  // namespace
