// Who stands where when a camp screen is entered: the camp fire by leader, roster and chance
// draws, the meeting place on (4,1), the trap place on (1,3), and the first fight or the save
// point on (2,3).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "areas/camp.h"
#include "base/random.h"
#include "camp_scenes_fixture.h"

namespace {

using namespace game;

// Reads the outcome of CampSpawnActors back as text, so that one string compare covers kind, place
// and facing of all five slots, and the empty slots with them.
class CampActors : public camptest::CampTest {
protected:
    // "kind@x,y/facing" for each slot 5..9 ("-" for a free slot).
    std::string Occupants() {
        std::string s;
        for (int slot = 5; slot <= 9; ++slot) {
            if (!s.empty()) s += " ";
            const ActorRecord& a = Actors[static_cast<size_t>(slot)];
            // A free slot still takes its place in the string as "-", so the position of an entry
            // tells its slot: the third entry is slot 7.
            if (a.state == 0) {
                s += "-";
                continue;
            }
            // substr(4) cuts the leading "kind" off the name, so "kind29" standing at (500,290)
            // with facing 1 reads "29@500,290/1". A name shorter than four characters would throw
            // here. The casts drop any fraction of a position.
            s += a.name.substr(4) + "@" + std::to_string(static_cast<int>(ActorX[static_cast<size_t>(slot)])) + "," +
                 std::to_string(static_cast<int>(ActorY[static_cast<size_t>(slot)])) + "/" + std::to_string(a.facing);
        }
        return s;
    }
    // Counts the recorded file reads of one technique. The closing ".qln" keeps a longer name with
    // the same beginning out of the count.
    int TechniqueReads(const std::string& name) {
        return static_cast<int>(recorder().callsStartingWith("FileRead data\\stk\\" + name + ".qln").size());
    }
};

// Each row sets leader, roster, three flags and the chance draws, then compares all five slots.
// Kind 29 holds slot 5 in every row. Slot 6 holds kind 28 except when leader 8 is at the fire,
// where kind 20 takes that place and slots 7 to 9 stay free although the whole roster has joined.
TEST_F(CampActors, TheCampFireByLeaderRosterAndChance) {
    struct Case {
        const char* what;
        int leader;
        std::vector<int> castAbove0;   // roster entries that joined
        // flag45 matters at the border of 40: with leader 2 and flag43 at 1, a value of 39 leaves
        // slot 9 free and 40 puts kind 20 there. With flag43 at 2 even 100 brings nobody.
        int flag43, flag45, flag20;
        std::vector<float> draws;      // the chance draws in row order
        const char* occupants;         // slots 5..9
    } cases[] = {
        {"TIAL, OLIV and LIVE, LIVE drawn", 1, {7, 4}, 0, 0, 0, {0.2f},
         "29@500,290/1 28@720,240/1 27@200,330/1 - 23@220,240/1"},
        {"TIAL, LIVE not drawn", 1, {7, 4}, 0, 0, 0, {0.25f}, "29@500,290/1 28@720,240/1 27@200,330/1 - -"},
        {"TIAL, nobody joined", 1, {}, 0, 0, 0, {0.0f}, "29@500,290/1 28@720,240/1 - - -"},
        {"MORI, TIAL waited 39 screens", 2, {4, 6}, 1, 39, 0, {},
         "29@500,290/1 28@720,240/1 23@200,320/1 22@250,270/1 -"},
        {"MORI, TIAL waited 40 screens", 2, {}, 1, 40, 0, {}, "29@500,290/1 28@720,240/1 - - 20@560,290/0"},
        {"MORI, TIAL joined already", 2, {}, 2, 100, 0, {}, "29@500,290/1 28@720,240/1 - - -"},
        {"CROW", 3, {4}, 0, 0, 0, {0.0f}, "29@500,290/1 28@720,240/1 23@220,240/1 - -"},
        {"LIVE", 4, {2, 6}, 0, 0, 0, {}, "29@500,290/1 28@720,240/1 21@200,320/1 22@250,270/1 -"},
        {"RILL, CROW waits, both drawn", 5, {2, 6}, 0, 0, 1, {0.05f, 0.4f},
         "29@500,290/1 28@720,240/1 21@250,330/1 22@280,270/1 24@560,290/0"},
        {"RILL, neither drawn", 5, {2, 6}, 0, 0, 2, {0.1f, 0.5f}, "29@500,290/1 28@720,240/1 - - -"},
        {"REST", 6, {2, 4}, 0, 0, 0, {}, "29@500,290/1 28@720,240/1 21@250,270/1 23@200,320/1 -"},
        {"OLIV", 7, {1, 4}, 0, 0, 0, {0.1f}, "29@500,290/1 28@720,240/1 20@240,250/1 23@180,320/1 -"},
        {"LAST: TIAL keeps the menu, no partners", 8, {1, 2, 3, 4, 5, 6, 7}, 0, 0, 1, {},
         "29@500,290/1 20@720,240/1 - - -"},
        {"damaged leader id", 12, {1, 2, 3, 4, 5, 6, 7}, 0, 0, 1, {}, "29@500,290/1 28@720,240/1 - - -"},
    };
    for (const Case& c : cases) {
        // The rows set their roster entries to 1 and do not set them back, so Prepare() has to
        // clear what the row before left.
        Prepare();
        At(0, 3);
        // The camp fire needs this flag above 0; NobodyAtTheCampFireBeforeTheFirstFight shows the
        // empty slots otherwise.
        StoryFlags[2] = 2;
        CurrentCharacter = c.leader;
        for (int entry : c.castAbove0) Cast[static_cast<size_t>(entry)].status = 1;
        StoryFlags[43] = c.flag43;
        StoryFlags[45] = c.flag45;
        StoryFlags[20] = c.flag20;
        // The scripted values sit close to the limits: for leader 1 a draw of 0.2 places kind 23
        // and 0.25 does not, and for leader 5 the pair 0.05 and 0.4 places both partners while 0.1
        // and 0.5 places neither.
        base::ScriptRandom(c.draws);
        // Read after the values are scripted and before the spawn, so the difference holds the
        // draws of CampSpawnActors alone.
        const int64_t drawsBefore = base::RandomDrawCount();
        CampSpawnActors();
        EXPECT_EQ(Occupants(), c.occupants) << c.what;
        // Every chance row is drawn when reached, whether or not its partner could stand there.
        EXPECT_EQ(base::RandomDrawCount() - drawsBefore, static_cast<int64_t>(c.draws.size())) << c.what;
    }
}

TEST_F(CampActors, NobodyAtTheCampFireBeforeTheFirstFight) {
    At(0, 3);
    // A joined companion makes the check meaningful: the slots stay empty because of the flag, not
    // for want of a roster.
    Cast[4].status = 1;
    // A value below 0 must act like 0 here, so the rule cannot be a plain test for non-zero.
    for (int flag2 : {0, -3}) {
        StoryFlags[2] = flag2;
        CampSpawnActors();
        EXPECT_EQ(Occupants(), "- - - - -") << flag2;
    }
}

TEST_F(CampActors, TialWaitsOnTheMeetingPlaceOnlyForMori) {
    At(4, 1);
    ScreenRecord& screen = Screens[4][1];
    struct Case {
        int leader, flag43;
        const char* occupants;
        // The value expected in all three monster fields: 0 when kind 20 stands here and the
        // screen is emptied for him, 3 when the screen is left as it was set up.
        int counts;
    } cases[] = {{2, 0, "20@510,270/1 - - - -", 0}, {2, 1, "- - - - -", 3}, {1, 0, "- - - - -", 3}};
    for (const Case& c : cases) {
        Prepare();
        At(4, 1);
        // Starts from 3 so that both outcomes show, clearing as a 0 and leaving alone as an
        // unchanged 3.
        screen.bossKind = screen.initialMonsters = screen.maxMonsters = 3;
        CurrentCharacter = c.leader;
        StoryFlags[43] = c.flag43;
        CampSpawnActors();
        EXPECT_EQ(Occupants(), c.occupants);
        EXPECT_EQ(screen.bossKind, c.counts);
        EXPECT_EQ(screen.initialMonsters, c.counts);
        EXPECT_EQ(screen.maxMonsters, c.counts);
    }
}

// Flag 41 at 1 sets both traps, while 0 and 2 set none. Flag 65 brings kind 15 at 4 but not at 3.
// Flag 80 at 1 puts kind 30 into slot 5, so the second trap keeps slot 6 and its place at x 480.
TEST_F(CampActors, TheTrapPlaceWithMitiTrapsAndAriche) {
    struct Case {
        const char* what;
        int leader, flag41, flag65, flag80, cast47;
        const char* occupants;
        int hiddenStanceReads;   // "pwanakam2" loaded for the trap in slot 5
    } cases[] = {
        {"nothing set", 1, 0, 3, 0, 0, "- - - - -", 0},
        {"traps, TIAL leads", 1, 1, 0, 0, 0, "33@780,270/0 33@480,270/0 - - -", 1},
        {"traps, REST leads", 6, 1, 0, 0, 0, "33@780,270/0 33@480,270/0 - - -", 0},
        {"Miti and the traps", 6, 1, 4, 0, 0, "33@780,270/0 33@480,270/0 15@450,190/1 - -", 0},
        {"Ariche replaces the first trap", 6, 1, 0, 1, 0, "30@160,185/1 33@480,270/0 - - -", 0},
        {"Ariche hired", 2, 2, 0, 1, 2, "- - - - -", 0},
    };
    for (const Case& c : cases) {
        Prepare();
        At(1, 3);
        CurrentCharacter = c.leader;
        StoryFlags[41] = c.flag41;
        StoryFlags[65] = c.flag65;
        StoryFlags[80] = c.flag80;
        Cast[47].status = c.cast47;
        ActorX[1] = 100.0f;   // the leader on the left: アリーチェ keeps the facing of her set-up
        CampSpawnActors();
        EXPECT_EQ(Occupants(), c.occupants) << c.what;
        EXPECT_EQ(TechniqueReads("pwanakam2"), c.hiddenStanceReads) << c.what;
        // One read is expected whoever leads, also in the row where kind 30 has taken slot 5 from
        // the first trap.
        EXPECT_EQ(TechniqueReads("pwanakam4"), c.flag41 == 1 ? 1 : 0) << c.what;
    }
}

// Flag 2 picks what the screen holds: 0 gives the fight with kind 34 in slot 5, 1 gives the save
// point and no monsters, and a negative value changes nothing.
TEST_F(CampActors, FirstFightOrSavePointOnTheFightScreen) {
    ScreenRecord& screen = Screens[2][3];
    Prepare();
    At(2, 3);
    screen.monstersLeft = 1;
    StoryFlags[2] = 0;
    CampSpawnActors();
    EXPECT_EQ(screen.bossKind, 34);
    EXPECT_EQ(screen.initialMonsters, 1);
    EXPECT_EQ(screen.maxMonsters, 1);
    EXPECT_EQ(KindIn(5), "kind34");
    EXPECT_EQ(screen.objectCategory, 0);

    Prepare();
    At(2, 3);
    // All four counts start at 4, so the sum of 0 below means that each of them was cleared.
    screen.monstersLeft = screen.maxMonsters = screen.initialMonsters = screen.bossKind = 4;
    StoryFlags[2] = 1;
    CampSpawnActors();
    EXPECT_EQ(screen.objectCategory, 19);
    EXPECT_EQ(screen.objectEntry, 6);
    EXPECT_EQ(screen.objectX, 540);
    EXPECT_EQ(screen.objectY, 270);
    EXPECT_EQ(screen.monstersLeft + screen.maxMonsters + screen.initialMonsters + screen.bossKind, 0);
    EXPECT_EQ(KindIn(5), "");

    // A damaged flag below 0 picks neither.
    Prepare();
    At(2, 3);
    // Clears the category by hand, so that the 0 expected after the call means that no save point
    // was placed.
    screen.objectCategory = 0;
    screen.monstersLeft = screen.maxMonsters = 4;
    StoryFlags[2] = -1;
    CampSpawnActors();
    EXPECT_EQ(screen.objectCategory, 0);
    EXPECT_EQ(screen.maxMonsters, 4);
    EXPECT_EQ(KindIn(5), "");
}

}  // namespace
