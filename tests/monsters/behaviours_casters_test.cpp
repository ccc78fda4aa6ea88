// The dark-hall boss, the shrine spirit and the necromancer with their spells by area and element,
// the mummy and the crab demon against a downed leader, and the arch demon.
#include <gtest/gtest.h>

#include <string>

#include "field/screens.h"
#include "monsters/behaviours_casters.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "shell/main_loop.h"
#include "rule_fixture.h"

namespace {

using namespace game;
using ruletest::RuleTest;

// Puts each caster monster in slot 5, places the leader by an offset from it, and checks which
// technique a scripted roll starts and what state, target, facing or speeds it leaves. Further
// draws follow the main roll where a rule rolls again, and an empty expected string means that
// nothing started. Fields of slot 5 and globals such as CompanionKind carry over between the steps
// of a test, so the order of the steps matters.
class Casters : public RuleTest {};

TEST_F(Casters, TheBossesRolls) {
    Mon(5).hp = 400;
    // The leader stays here for both thinks, so hp alone decides: roll 12 starts nothing at 400
    // and waz3 at 401.
    LeaderAt(100, 50);
    EXPECT_EQ(Think(VargasThink, "zval", 12), "");
    Mon(5).hp = 401;
    EXPECT_EQ(Think(VargasThink, "zval", 12), "waz3");
    // Roll 11 marks its mode value even when the leader is out of reach.
    SpawnSpeedX[5] = 0;
    LeaderAt(181, 0);
    EXPECT_EQ(Think(VargasThink, "zval", 11), "");
    EXPECT_EQ(SpawnSpeedX[5], 1.0f);
    // The edge counts as inside: 180 by 80 starts waz4, while 181 by 0 did not.
    LeaderAt(180, 80);
    EXPECT_EQ(Think(VargasThink, "zval", 11), "waz4");
    LeaderAt(270, 150);
    // Roll 10 draws again over 4: 0 starts wazsho2, and 1 starts nothing from the same spot.
    EXPECT_EQ(Think(VargasThink, "zval", 10, {Pick(0, 4)}), "wazsho2");
    EXPECT_EQ(Think(VargasThink, "zval", 10, {Pick(1, 4)}), "");
    LeaderAt(120, 30);
    for (int r : {13, 14, 15}) EXPECT_EQ(Think(VargasThink, "zval", r), "waz5") << r;
    // Roll 0: a move run as a busy motion from a standstill, unless the leader is right beside it.
    SpawnSpeedX[5] = 3;
    // Both speeds begin at 3 so that the zeros checked below must come from the think.
    SpawnSpeedY[5] = 3;
    LeaderAt(41, 0);
    EXPECT_EQ(Think(VargasThink, "zval", 0), "reaction 3");
    EXPECT_EQ(Mon(5).state, 5);
    EXPECT_EQ(SpawnSpeedX[5], 0.0f);
    EXPECT_EQ(SpawnSpeedY[5], 0.0f);
    // 41 along x was far enough even with dy at 0; at 40 by 30 the move is refused.
    LeaderAt(40, 30);
    EXPECT_EQ(Think(VargasThink, "zval", 0), "");
}

TEST_F(Casters, TheShrineSpiritCastsByArea) {
    struct Case {
        const char* area;
        const char* spell;
    } cases[] = {
        {"炎神殿", "wazF1"}, {"水神殿", "wazW1"}, {"風神殿", "wazK1"}, {"風神殿3", "wazK1"},
        {"炎神殿2", ""},     {"水神殿B", ""},     {"闇の間", ""},      {"", ""},
    };
    for (const Case& c : cases) {
        AreaName = c.area;
        // A suffix is not treated alike for each area: 風神殿3 still gives wazK1, but 炎神殿2 and 水神殿B
        // give nothing.
        EXPECT_EQ(ShrineSpiritSpell(c.area), c.spell) << c.area;
        Mon(5).facing = 0;
        LeaderAt(-300, 0);
        EXPECT_EQ(Think(ShrineSpiritThink, "zzok", 5), c.spell) << c.area;
    }
    EXPECT_EQ(Think(ShrineSpiritThink, "zzok", 0), "ido1");
    EXPECT_EQ(Mon(5).state, 5);
    // A spirit that cannot be hit never rolls.
    Mon(5).maxHp = 0;
    // The draw on offer is 5, the roll that cast above, so staying in state 1 is due to maxHp and
    // not to an idle roll.
    Run(ShrineSpiritThink, "zzok", 1, {Pick(5, 100)});
    EXPECT_EQ(base::RandomDrawCount(), 0);
    EXPECT_EQ(Mon(5).state, 1);
}

TEST_F(Casters, TheNecromancerCastsItsElementFromAnywhere) {
    // Runs past both ends of the table: -1, 7 and 8 must give no spell, and the range check below
    // keeps them from indexing expected.
    for (int element = -1; element <= 8; ++element) {
        const std::string spell(NecromancerSpell(element));
        const char* expected[] = {"", "wazF1", "wazW1", "wazK1", "wazE1", "wazL1", "wazD1"};
        EXPECT_EQ(spell, element >= 0 && element <= 6 ? expected[element] : "") << element;
        Mon(5).element = element;
        LeaderAt(900, 200);
        EXPECT_EQ(Think(NecromancerThink, "zhli", 10), spell) << element;
        EXPECT_EQ(Mon(5).state, spell.empty() ? 1 : 5) << element;
    }
    // Element 0 casts nothing but still turns to its target.
    CompanionKind = 2;
    // The companion stands 50 to the left, much nearer than the leader at 900, so facing has to go
    // from 0 to 1 once it is the target.
    ActorX[4] = ActorX[5] - 50;
    ActorY[4] = ActorY[5];
    Mon(5).element = 0;
    Mon(5).facing = 0;
    EXPECT_EQ(Think(NecromancerThink, "zhli", 10, {Pick(9, 10)}), "");
    EXPECT_EQ(ActorTarget[5], 4);
    EXPECT_EQ(Mon(5).facing, 1);
    CompanionKind = 0;
    LeaderAt(151, 0);
    EXPECT_EQ(Think(NecromancerThink, "zhli", 5), "reaction 3");
    // Roll 6 draws again over 2: 0 starts reaction 4 as a busy motion, 1 starts nothing.
    EXPECT_EQ(Think(NecromancerThink, "zhli", 6, {Pick(0, 2)}), "reaction 4");
    EXPECT_EQ(Mon(5).state, 5);
    EXPECT_EQ(Think(NecromancerThink, "zhli", 6, {Pick(1, 2)}), "");
}

TEST_F(Casters, TheMummyStampsOnADownedLeader) {
    struct Case {
        int roll;
        float dx;
        float dy;
        int knockedDown;
        // "SIN" counts as downed even while knockedDown is 0: roll 11 at 60 by 20 then starts
        // waz2c, just as it does for -1.
        const char* state;
        // Roll 10 draws again over 2 once in reach. On a downed leader 0 starts waz2b and 1 starts
        // waz3; on a standing one 0 starts waz1.
        std::vector<float> more;
        const char* started;
    } cases[] = {
        {11, 60, 20, 0, "", {}, ""},               {11, 60, 20, -1, "", {}, "waz2c"},
        {11, 60, 20, 0, "SIN", {}, "waz2c"},        {11, 71, 20, -1, "", {}, ""},
        {10, 150, 40, 0, "", {Pick(0, 2)}, "waz1"}, {10, 150, 40, -1, "", {Pick(0, 2)}, "waz2b"},
        {10, 150, 40, -1, "", {Pick(1, 2)}, "waz3"}, {10, 151, 40, 0, "", {}, ""},
        {5, 151, 0, 0, "", {}, "reaction 3"},
    };
    for (const Case& c : cases) {
        LeaderAt(c.dx, c.dy);
        PlayerKnockedDown = c.knockedDown;
        PlayerState = c.state;
        EXPECT_EQ(Think(MummyThink, "zmum", c.roll, c.more), c.started) << c.roll << " " << c.dx << " " << c.state;
    }
}

TEST_F(Casters, TheCrabDemonPinchesTheCompanionOfADownedLeader) {
    // The leader is far out of reach, so a pinch here can only be aimed at the companion.
    LeaderAt(500, 0);
    ActorX[4] = ActorX[5] + 70;
    ActorY[4] = ActorY[5] + 30;
    // Preset to the leader, so that the 4 checked below shows the think changed the target.
    ActorTarget[5] = 1;
    PlayerKnockedDown = 0;
    EXPECT_EQ(Think(CrabDemonThink, "zgar", 13), "");
    PlayerKnockedDown = -1;
    EXPECT_EQ(Think(CrabDemonThink, "zgar", 13), "waz3");
    EXPECT_EQ(ActorTarget[5], 4);
    // One step past the reach of 70 by 30, with the leader still down.
    ActorX[4] = ActorX[5] + 71;
    EXPECT_EQ(Think(CrabDemonThink, "zgar", 13), "");
    struct Case {
        int roll;
        float dx;
        float dy;
        int knockedDown;
        const char* started;
    } cases[] = {
        {10, 130, 40, 0, "waz1"}, {10, 131, 0, 0, ""}, {11, 190, 50, 0, "waz2"}, {12, 70, 30, 0, ""},
        {12, 70, 30, -1, "waz3"}, {5, 0, 41, 0, "reaction 3"},
    };
    for (const Case& c : cases) {
        LeaderAt(c.dx, c.dy);
        PlayerKnockedDown = c.knockedDown;
        EXPECT_EQ(Think(CrabDemonThink, "zgar", c.roll), c.started) << c.roll << " " << c.dx;
    }
}

TEST_F(Casters, TheArchDemonAlwaysAimsAtTheLeader) {
    CompanionKind = 2;
    struct Case {
        int roll;
        float dx;
        float dy;
        // Second draw of rolls 11, 13 and 14. On 11 and 13 a 1 starts nothing, even with the
        // leader at 0 by 0.
        std::vector<float> more;
        const char* started;
    } cases[] = {
        {11, 319, 279, {Pick(0, 3)}, "waz4"}, {11, 320, 0, {Pick(0, 3)}, ""}, {11, 0, 0, {Pick(1, 3)}, ""},
        {12, 239, 109, {}, "waz1"},           {12, 240, 0, {}, ""},          {13, 900, 400, {Pick(0, 2)}, "wazF"},
        {13, 0, 0, {Pick(1, 2)}, ""},         {14, 900, 49, {Pick(0, 2)}, "wazT"}, {14, 0, 50, {Pick(0, 2)}, ""},
    };
    for (const Case& c : cases) {
        // These windows are strict: roll 11 starts at 319 by 279 but not at 320. Roll 14 goes by
        // dy alone, starting at 900 by 49 and failing at 0 by 50.
        LeaderAt(c.dx, c.dy);
        // Preset to the companion: a start must set it to 1, and a think that starts nothing must
        // leave the 4.
        ActorTarget[5] = 4;
        SpawnSpeedX[5] = 2;
        EXPECT_EQ(Think(ArchDemonThink, "zdea", c.roll, c.more), c.started) << c.roll << " " << c.dx;
        EXPECT_EQ(ActorTarget[5], std::string(c.started).empty() ? 4 : 1) << c.roll;
        // Only wazF clears the speed; the other outcomes keep the 2 set above.
        EXPECT_EQ(SpawnSpeedX[5], std::string(c.started) == "wazF" ? 0.0f : 2.0f) << c.roll;
    }
    EXPECT_EQ(Think(ArchDemonThink, "zdea", 0), "reaction 3");
    EXPECT_EQ(Mon(5).state, 5);
    // Enraged, it still rolls over its actionRange.
    Mon(5).armor = 120;
    LeaderAt(100, 10);
    // The first draw, 12, gives waz1 at 100 by 10. Had the second replaced it, roll 0 would have
    // started reaction 3.
    EXPECT_EQ(Run(ArchDemonThink, "zdea", 1, {Pick(12, 100), Pick(0, 30)}), "waz1");
    // It faces while state <= 2, equal x facing 0.
    Mon(5).facing = 1;
    LeaderAt(0, 0);
    Run(ArchDemonAct, "zdea", 2, {});
    EXPECT_EQ(Mon(5).facing, 0);
    LeaderAt(-10, 0);
    // A leader 10 to the left would turn it to 1, so the 0 that stays shows that state 5 does not
    // turn.
    Run(ArchDemonAct, "zdea", 5, {});
    EXPECT_EQ(Mon(5).facing, 0);
}

TEST_F(Casters, FacingBelowStateFiveTurnsAwayOnATie) {
    for (void (*act)(int) : {VargasAct, NecromancerAct, MummyAct, CrabDemonAct, ShrineSpiritAct}) {
        Mon(5).actionRange = 1000;
        Mon(5).facing = 0;
        LeaderAt(0, 300);
        // 999 lies far above the rolls tried in the tests before, so the turn is checked without
        // an attack.
        Run(act, "zmum", 1, {Pick(999, 1000)});
        EXPECT_EQ(Mon(5).facing, 1);
        // From the left a free monster would turn to 1.
        LeaderAt(-50, 300);
        Mon(5).facing = 0;
        Run(act, "zmum", 5, {});
        EXPECT_EQ(Mon(5).facing, 0);   // busy: no turn
    }
}

}  // namespace
