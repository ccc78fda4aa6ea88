// Monster blows of the content kit through the real main loop: the minotaur's opener seizes the
// leader, squeezes it, lifts it with its other hand and throws it, and the thrown leader lies and
// gets up again; the jaguar's second pounce knocks the leader off its feet, and it lands from its
// pounces open to a blow; the vine object winds round the leader its entrance struck, and the
// icicle lifts a leader its strike killed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "combat/technique_loading.h"
#include "field/ground.h"
#include "field/screens.h"
#include "field/screen_graphics.h"
#include "items/item_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/party_records.h"
#include "shell/call_trace.h"
#include "shell/field_frame.h"
#include "shell/field_test_support.h"
#include "shell/main_loop.h"
#include "plain_field_road.h"
#include "support/game_loop.h"

namespace {

using namespace game;

class MonsterBlowsRoad : public combattest::PlainFieldRoad {
protected:
    // The leader at (350, 250) looking toward smaller x, a monster at (300, 250) looking at it.
    void StartField(const std::string& name, const std::string& code) {
        StartPlainField();
        Actors[1].hp = 900;
        Actors[1].maxHp = 900;
        Actors[1].state = 1;
        Actors[1].facing = 0;
        Actors[1].statusResist.fill(99);
        ActorX[1] = 350;
        ActorY[1] = 250;
        ActorZ[1] = 0;

        ActorRecord& m = Actors[5];
        m.name = name;
        m.code = code;
        m.subCode = code;
        m.state = 5;
        m.hp = 3000;
        m.maxHp = 3000;
        m.attack = 30;
        m.level = 30;
        m.hitWidth = 60;
        m.hitDepth = 20;
        m.hitHeight = 120;
        m.visualHeight = 120;
        m.moveFactor = 1.0f;
        m.facing = 0;
        m.elementFactor.fill(1.0f);
        ActorTarget[5] = 1;
        ActorX[5] = 300;
        ActorY[5] = 250;
        ActorZ[5] = 0;
        CallTraceOn = true;
    }
    // The leader's own blow, struck at the air with this monster far off: the frames from the
    // attack key until her guard is up again (the guard key held from the frame after). The
    // game is left running; a test starts afresh after it.
    void FramesFromBlowToGuard(const std::string& name, const std::string& code, int& frames) {
        constexpr int kGuard = 67, kAttack = 90;
        StartField(name, code);
        ActorX[5] = ActorX[1] - 400;   // far out of reach: the blow struck at the air
        Actors[5].state = 1;
        GuardGauge[kLeaderSlot] = 500;
        ASSERT_TRUE(Pass());
        ASSERT_TRUE(Pass({kAttack}));
        frames = 1;
        for (; frames < 200 && PlayerState != "DEF"; ++frames) ASSERT_TRUE(Pass({kGuard}));
        ASSERT_LT(frames, 200) << "the guard comes up after the blow";
    }
    // Techniques loaded into slot 5 since the trace was last cleared, in order.
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const std::string& c : CallTrace) {
            if (c.rfind("LoadActorTechnique 5 ", 0) == 0) names.push_back(c.substr(21));
        }
        return names;
    }
};

TEST_F(MonsterBlowsRoad, TheMinotaurSeizesSqueezesLiftsAndThrowsTheLeader) {
    StartField("ミノタウロス", "zmin");
    SpawnSpeedX[5] = 0;   // a fresh minotaur: its first landed blow opens the hold
    LoadActorTechnique(5, "zminwaz1");
    CallTrace.clear();
    bool heldRight = false, heldLeft = false, placed = false, facedByHolder = true, thrown = false, lay = false,
         upAgain = false;
    int hpWhenSeized = 0, hpWhenLetGo = 0;
    for (int frame = 1; frame <= 600 && !upAgain; ++frame) {
        ASSERT_TRUE(Pass());
        if (GrabHolder == 5) {
            if (hpWhenSeized == 0) hpWhenSeized = Actors[1].hp;
            hpWhenLetGo = Actors[1].hp;
            heldRight = heldRight || GrabPoseKind == 1;
            heldLeft = heldLeft || GrabPoseKind == 2;
            placed = placed || ActorX[1] == ActorX[5] + static_cast<float>(GrabOffsetX);
            facedByHolder = facedByHolder && Actors[1].facing == Actors[5].facing;
        } else if (heldLeft && PlayerKnockedDown == -1) {
            thrown = true;
            lay = lay || CheckGround(kLeaderSlot) != 0;   // landed, and lying until its stun runs out
        } else if (thrown && PlayerKnockedDown == 0) {
            upAgain = true;
        }
    }
    const std::vector<std::string> loaded = Loaded();
    ASSERT_GE(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], "zminwazMTH");
    EXPECT_EQ(loaded[1], "zminwazMT1b");
    EXPECT_TRUE(heldRight) << "the opener's hold, right hand";
    EXPECT_TRUE(heldLeft) << "lifted with the other hand";
    EXPECT_TRUE(placed) << "the held leader at the holder's offset";
    EXPECT_TRUE(facedByHolder) << "a minotaur turns the leader it holds its own way";
    EXPECT_LT(hpWhenLetGo, hpWhenSeized) << "squeezed while held";
    EXPECT_TRUE(thrown) << "let go with a throw that knocks it off its feet";
    EXPECT_TRUE(lay) << "the thrown leader lies on its floor";
    EXPECT_TRUE(upAgain) << "and gets up";
    EXPECT_GE(SpawnSpeedX[5], 2.0f) << "the minotaur's follow-up phase advanced past the throw";
}

TEST_F(MonsterBlowsRoad, TheJaguarsSecondPounceKnocksTheLeaderOffItsFeet) {
    StartField("ボスジャガー", "zjab");
    LoadActorTechnique(5, "zjabwaz4b");
    bool down = false, lay = false, up = false;
    for (int frame = 1; frame <= 400 && !up; ++frame) {
        ASSERT_TRUE(Pass());
        down = down || PlayerKnockedDown == -1;
        lay = lay || (PlayerKnockedDown == -1 && CheckGround(kLeaderSlot) != 0);
        up = down && PlayerKnockedDown == 0;
    }
    EXPECT_TRUE(down);
    EXPECT_TRUE(lay);
    EXPECT_TRUE(up);
    EXPECT_LT(Actors[1].hp, 900);
}

// A spell object lives for its entrance motion; where the entrance strikes the leader, the vine
// (and the earth shrine's thundercloud, the same kind) goes on with a hold every time, and the
// object is spent when the hold lets go.
TEST_F(MonsterBlowsRoad, TheVineObjectHoldsTheLeaderItsEntranceStruckAndIsSpentAfter) {
    StartField("蔦", "zzok-E");
    ActorX[5] = 340;   // over the leader, as a spell drops it
    LoadActorTechnique(5, "zzok-Esta1");
    CallTrace.clear();
    bool held = false, freedAfter = false;
    int frame = 1;
    for (; frame <= 900 && Actors[5].state != 0; ++frame) {
        ASSERT_TRUE(Pass());
        held = held || GrabHolder == 5;
        freedAfter = held && GrabHolder != 5;
    }
    const std::vector<std::string> loaded = Loaded();
    ASSERT_FALSE(loaded.empty());
    EXPECT_TRUE(loaded[0] == "zzok-Ewaz1" || loaded[0] == "zzok-Ewaz2") << loaded[0];
    for (const std::string& name : loaded) EXPECT_TRUE(name == "zzok-Ewaz1" || name == "zzok-Ewaz2") << name;
    EXPECT_TRUE(held) << "wound round the leader";
    EXPECT_TRUE(freedAfter) << "and let go";
    EXPECT_EQ(Actors[5].state, 0) << "the object is spent once its last motion ends";
    EXPECT_EQ(GrabHolder, 0);
}

// The icicle's follow-up is for a leader its strike left without hit points only: a leader that
// lives through the strike sees the object end with its entrance; over a killed one the icicle
// goes on with its low lift (waz1) two times in three, else with its high one (waz2), and either
// way takes hold of the body, lifts it off its floor and lets it go before it is spent.
TEST_F(MonsterBlowsRoad, TheIcicleGoesOnOnlyOverALeaderItsStrikeKilled) {
    std::set<std::string> firsts;
    for (uint32_t run = 0; run < 12 && firsts.size() < 2; ++run) {
        const int hp = run == 0 ? 900 : 1;
        SCOPED_TRACE("run " + std::to_string(run) + ", leader hp " + std::to_string(hp));
        if (started_) EndAndResetGame();
        StartField("氷柱", "zzok-W");
        base::SeedRandom(run * 2654435761u + 12345u);
        Actors[1].hp = hp;
        ActorX[5] = 340;
        LoadActorTechnique(5, "zzok-Wsta1");
        CallTrace.clear();
        bool struck = false, held = false, lifted = false, letGo = false;
        for (int frame = 1; frame <= 600 && Actors[5].state != 0; ++frame) {
            ASSERT_TRUE(Pass());
            struck = struck || Actors[1].hp < hp;
            if (GrabHolder == 5) {
                held = true;
                lifted = lifted || ActorZ[1] < -static_cast<float>(FloorHeight[1]) - 10.0f;
            }
            letGo = held && GrabHolder == 0;
        }
        ASSERT_TRUE(struck);
        EXPECT_EQ(Actors[5].state, 0) << "spent at the end of its last motion";
        const std::vector<std::string> loaded = Loaded();
        if (hp > 1) {
            EXPECT_TRUE(loaded.empty()) << loaded.front();
            EXPECT_FALSE(held) << "a living leader is not lifted";
            continue;
        }
        ASSERT_FALSE(loaded.empty());
        EXPECT_TRUE(loaded[0] == "zzok-Wwaz1" || loaded[0] == "zzok-Wwaz2") << loaded[0];
        EXPECT_LE(Actors[1].hp, 0);
        EXPECT_TRUE(held) << loaded[0] << " takes hold of the killed leader";
        EXPECT_TRUE(lifted) << loaded[0] << " lifts it off its floor";
        EXPECT_TRUE(letGo) << loaded[0] << " and lets it go";
        firsts.insert(loaded[0]);
    }
    EXPECT_EQ(firsts.size(), 2u) << "both follow-ups drawn over the runs";
}

// A spell object shows itself before it strikes: a leader it appears on, who sees it a quarter of
// a second later and walks away, is out of its strike when it comes.
TEST_F(MonsterBlowsRoad, ALeaderWhoWalksAwayFromASpellObjectOnItIsNotStruck) {
    constexpr int kRight = 39;
    constexpr int kReactionFrames = 16;
    for (const char* code : {"zzok-E", "zzok-W", "zzok-F"}) {
        SCOPED_TRACE(code);
        if (started_) EndAndResetGame();
        StartField("spell", code);
        ActorX[5] = ActorX[1];
        LoadActorTechnique(5, std::string(code) + "sta1");
        CallTrace.clear();
        const int hp = Actors[1].hp;
        for (int frame = 1; frame <= 300 && Actors[5].state != 0; ++frame) {
            if (frame <= kReactionFrames) {
                ASSERT_TRUE(Pass());
            } else {
                ASSERT_TRUE(Pass({kRight}));
            }
            EXPECT_NE(GrabHolder, 5);
        }
        EXPECT_EQ(Actors[1].hp, hp) << "struck at x " << ActorX[1] << ", the object at " << ActorX[5];
        EXPECT_GT(ActorX[1], 350.0f) << "the leader walked";
    }
}

// The earth shrine's thundercloud strikes with the bolt drawn beneath it: a leader under the cloud
// is struck and held, while one a hand's breadth off its side, or with its shadow a step nearer
// or farther than her feet, sees the bolt fall beside her and is neither struck nor held.
TEST_F(MonsterBlowsRoad, TheThundercloudsBoltStrikesOnlyALeaderUnderIt) {
    struct Place {
        float dx, dy;   // the leader's offset from the cloud's ground point
        bool struck;
    };
    const Place places[] = {{0, 0, true}, {20, 10, true}, {70, 0, false}, {-70, 0, false}, {0, 40, false}, {0, -40, false}};
    for (const Place& p : places) {
        SCOPED_TRACE("leader at " + std::to_string(static_cast<int>(p.dx)) + ", " + std::to_string(static_cast<int>(p.dy)));
        if (started_) EndAndResetGame();
        StartField("雷", "zzok-E");
        ActorX[1] = ActorX[5] + p.dx;
        ActorY[1] = ActorY[5] + p.dy;
        LoadActorTechnique(5, "zzok-Esta1");
        const int hp = Actors[1].hp;
        bool held = false;
        for (int frame = 1; frame <= 120 && Actors[5].state != 0; ++frame) {
            ASSERT_TRUE(Pass());
            held = held || GrabHolder == 5;
        }
        EXPECT_EQ(Actors[1].hp < hp, p.struck);
        EXPECT_EQ(held, p.struck);
    }
}

// A manta keeps about 200 pixels off the leader's side and starts a sting from as far as 250;
// its bobbing takes it a hundred pixels and more above the ground. Its sting still reaches a
// leader standing on the ground from there, and a leader who guards it takes a small part of it
// at most, so a manta is a fight with a blow to guard and an attacker to strike back at, not one
// that hangs out of reach.
TEST_F(MonsterBlowsRoad, AMantasStingFromAfarAndOnHighLandsOnTheLeaderUnlessItGuards) {
    constexpr int kGuard = 67;
    constexpr float kStart = 240, kHeight = -110;
    for (const char* sting : {"zmanwaz1", "zmanwaz3"}) {
        int lost[2] = {0, 0};   // not guarded, guarded
        for (int guards = 0; guards <= 1; ++guards) {
            SCOPED_TRACE(std::string(sting) + (guards ? ", guarded" : ", not guarded"));
            if (started_) EndAndResetGame();
            StartField("マンタ", "zman");
            ActorX[5] = ActorX[1] - kStart;
            ActorZ[5] = kHeight;
            Actors[5].attack = 200;   // a blow that tells against the leader's defence
            GuardGauge[kLeaderSlot] = 500;   // a rested leader's guard
            auto pass = [&] { return guards ? Pass({kGuard}) : Pass(); };
            for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(pass());
            LoadActorTechnique(5, sting);
            const int hp = Actors[1].hp;
            float nearest = kStart;
            for (int frame = 1; frame <= 90 && Actors[5].state == 5; ++frame) {
                ASSERT_TRUE(pass());
                nearest = std::min(nearest, ActorX[1] - ActorX[5]);
            }
            EXPECT_LT(nearest, 100.0f) << "the sting carries the manta in";
            lost[guards] = hp - Actors[1].hp;
        }
        SCOPED_TRACE(sting);
        EXPECT_GT(lost[0], 0) << "the sting lands on the leader beneath the manta";
        EXPECT_LT(lost[1] * 2, lost[0]) << "a guard takes the most of it";
    }
}

// A jaguar lands from each of its pounces crouched for a while: a leader who guarded the pounce
// and strikes back as its hit window closes has finished its blow and raised its guard again
// before a next pounce, begun the moment this one ends, could strike.
TEST_F(MonsterBlowsRoad, AJaguarsPounceLeavesALeaderWhoGuardedItTimeToStrikeBackAndGuardAgain) {
    constexpr int kGuard = 67;
    int blow = 0;
    ASSERT_NO_FATAL_FAILURE(FramesFromBlowToGuard("ジャガー", "zjab", blow));
    for (const char* pounce : {"zjabwaz1", "zjabwaz2"}) {
        SCOPED_TRACE(pounce);
        EndAndResetGame();
        StartField("ジャガー", "zjab");
        ActorX[5] = ActorX[1] - 150;   // it pounces from afar
        GuardGauge[kLeaderSlot] = 500;
        for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(Pass({kGuard}));
        LoadActorTechnique(5, pounce);
        const int hp = Actors[1].hp;
        int windUp = 0, closed = 0, frames = 0;
        for (; frames < 300 && Actors[5].state == 5; ++frames) {
            ASSERT_TRUE(Pass({kGuard}));
            if (AttackWindow[5] > 0 && windUp == 0) windUp = frames + 1;
            if (AttackWindow[5] > 0) closed = frames + 1;
        }
        ASSERT_GT(windUp, 0) << "the pounce struck";
        ASSERT_LT(frames, 300) << "the pounce ends";
        EXPECT_EQ(Actors[1].hp, hp) << "the guard took the pounce";
        const int recovery = frames - closed;
        EXPECT_GT(recovery + windUp, blow) << "the pounce's recovery (" << recovery << " frames) and a next pounce's wind-up ("
                                           << windUp << ") outlast the leader's blow (" << blow << ")";
    }
}

// The forest's sting (its mantas' third blow) ends low and slow: the follow-through sinks the
// manta from its bobbing height to within a standing blade's height (the leader's blow reaches
// 80 pixels up; the manta's body is 28 tall) and it stays there, near the leader, for more than a
// second after its hit window closed, so a leader who guarded the sting has time to land several
// blows on an armoured manta (one its blows do not stagger) before it swims off. It goes on from
// the lower height.
TEST_F(MonsterBlowsRoad, TheForestMantaStaysLowAfterItsStingForAGuardingLeaderToStrikeBack) {
    constexpr int kGuard = 67;
    constexpr float kHeight = -110, kBladeTop = 80, kBody = 28;
    constexpr int kSecond = 67;
    StartField("マンタ", "zman");
    Actors[5].hoverHeight = -3;   // the forest's mantas keep the height they swim at
    Actors[5].hitHeight = static_cast<int>(kBody);
    Actors[5].armor = 2;
    ActorX[5] = ActorX[1] - 240;
    ActorZ[5] = kHeight;
    GuardGauge[kLeaderSlot] = 500;
    for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(Pass({kGuard}));
    LoadActorTechnique(5, "zmanwaz3");
    bool struck = false;
    int open = 0, frames = 0;
    for (; frames < 300 && Actors[5].state == 5; ++frames) {
        ASSERT_TRUE(Pass({kGuard}));
        if (AttackWindow[5] > 0) struck = true;
        const float top = ActorZ[5] + ActorJumpZ[5] - kBody;
        if (struck && AttackWindow[5] == 0 && top > -kBladeTop && ActorX[1] - ActorX[5] < 100) ++open;
    }
    EXPECT_TRUE(struck) << "the sting struck";
    EXPECT_LT(frames, 300) << "the sting ends";
    EXPECT_GT(open, kSecond) << "frames after the strike within the leader's blade";
    EXPECT_GT(ActorZ[5], kHeight + 40) << "the manta goes on from lower down";
}

// A dragon (the wyvern and its kin) hovers 50 pixels and more above its floor, and its broad body
// (120 wide) keeps the leader 110 to 130 pixels off. Each of its blows, started from that hover,
// lands on a leader standing on the ground beside it unless she guards, and brings the dragon down
// within her standing blade's reach (her blow reaches 80 pixels up, and 60 to 96 ahead through her
// combo) for about a second after its hit window closed, so a leader who guarded strikes it back
// with her combo rather than from a jump, in which its next blow would catch her. It goes on from
// the lower height.
TEST_F(MonsterBlowsRoad, ADragonsBlowFromItsHoverLandsAndLeavesItWithinAGuardingLeadersBlade) {
    constexpr int kGuard = 67;
    constexpr float kBladeTop = 80, kComboReach = 96, kHalfBody = 60;
    constexpr int kSecond = 67;
    struct Case {
        const char* blow;
        float dx, height;   // the leader from the dragon; its hover above the ground
    };
    const Case cases[] = {
        {"zwyvwaz1", 125, 70},    // the claw, from the forest's hover
        {"zwyvwaz2", 130, 70},    // the tail
        {"zwyvwaz3", 120, 124},   // the fire, from higher up (it drifted over a raised block)
        {"zwyvwaz4", 115, 50},    // the gold dragon's bite
    };
    for (const Case& c : cases) {
        int lost[2] = {0, 0};   // not guarded, guarded
        for (int guards = 0; guards <= 1; ++guards) {
            SCOPED_TRACE(std::string(c.blow) + (guards ? ", guarded" : ", not guarded"));
            if (started_) EndAndResetGame();
            StartField("ワイバーン", "zwyv");
            ActorRecord& m = Actors[5];
            m.hitWidth = static_cast<int>(2 * kHalfBody);
            m.hitHeight = 35;
            m.visualHeight = 80;
            m.moveWidth = 80;
            m.hitDepth = 35;
            m.attack = 200;   // a blow that tells against the leader's defence
            ActorX[5] = ActorX[1] - c.dx;
            ActorZ[5] = -c.height;
            GuardGauge[kLeaderSlot] = 500;
            auto pass = [&] { return guards ? Pass({kGuard}) : Pass(); };
            for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(pass());
            LoadActorTechnique(5, c.blow);
            const int hp = Actors[1].hp;
            bool struck = false;
            int open = 0, frames = 0;
            for (; frames < 400 && m.state == 5; ++frames) {
                ASSERT_TRUE(pass());
                if (AttackWindow[5] > 0) struck = true;
                const float lowest = ActorZ[5] + ActorJumpZ[5];
                if (struck && AttackWindow[5] == 0 && lowest > -kBladeTop && ActorX[1] - ActorX[5] < kComboReach + kHalfBody) ++open;
            }
            ASSERT_TRUE(struck) << "the blow struck";
            EXPECT_LT(frames, 400) << "the blow ends";
            lost[guards] = hp - Actors[1].hp;
            if (!guards) continue;
            EXPECT_GE(open, kSecond) << "frames after the strike within the leader's blade";
            EXPECT_GT(ActorZ[5], -c.height + 40) << "the dragon goes on from lower down";
        }
        SCOPED_TRACE(c.blow);
        EXPECT_GT(lost[0], 0) << "the blow lands on the leader on the ground beside it";
        EXPECT_EQ(lost[1], 0) << "a guard takes it";
    }
}

// The necromancer's cast bursts at its hands before the spell objects it calls come down: a
// leader who guards, facing it, takes the burst on the guard (the objects strike later, after
// their own warning), while a leader who does not loses hit points to it.
TEST_F(MonsterBlowsRoad, ANecromancersBurstAtItsHandsIsTakenOnAGuard) {
    constexpr int kGuard = 67;
    constexpr int kBurstFrames = 56;   // the cast's strike; the objects come down 48 frames after it
    int lost[2] = {0, 0};
    for (int guards = 0; guards <= 1; ++guards) {
        SCOPED_TRACE(guards ? "guarded" : "not guarded");
        if (started_) EndAndResetGame();
        StartField("ネクロマンサー", "zhli");
        Actors[5].element = 4;
        Actors[5].magic = 200;
        GuardGauge[kLeaderSlot] = 500;
        auto pass = [&] { return guards ? Pass({kGuard}) : Pass(); };
        for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(pass());
        LoadActorTechnique(5, "zhliwazE1");
        const int hp = Actors[1].hp;
        for (int frame = 0; frame < kBurstFrames; ++frame) ASSERT_TRUE(pass());
        lost[guards] = hp - Actors[1].hp;
    }
    EXPECT_GT(lost[0], 0) << "the burst strikes a leader who does not guard";
    EXPECT_EQ(lost[1], 0) << "a guard takes it";
}

// A lich's cast (the dark hall's リッチ, アーマーリッチ and スペクター cast the same spells), a
// necromancer's and the arch demon's two spells in the final battle burst at the caster's hands,
// and a leader can take that burst on a guard: one that stands still loses hit points to it, while
// one that was in the middle of its own blow as the cast began, and raises its guard as soon as it
// can, takes none, since the cast winds up for longer than the leader's blow. Every one of these
// casts winds up longer still: a leader who goes on drumming the attack key for a person's
// reaction (12 frames) after the hands go up, and guards only then, takes none either.
TEST_F(MonsterBlowsRoad, ACastersBurstIsTakenOnAGuardRaisedFromTheMiddleOfABlow) {
    constexpr int kGuard = 67, kAttack = 90, kReaction = 12;
    enum { kStill, kFromABlow, kLate };
    struct Cast {
        const char* name;
        const char* code;
        const char* spell;
        int burstFrames;   // the cast's strike, before the objects it calls come down
        bool late;         // taken on a guard raised a person's reaction after the cast began
    };
    const Cast casts[] = {
        {"スペクター", "zlic", "zlicwazF1", 60, true},      {"スペクター", "zlic", "zlicwazW1", 60, true},
        {"スペクター", "zlic", "zlicwazK1", 60, true},      {"スペクター", "zlic", "zlicwazE1", 60, true},
        {"スペクター", "zlic", "zlicwazE2", 60, true},      {"スペクター", "zlic", "zlicwazE3", 60, true},
        {"スペクター", "zlic", "zlicwazL1", 60, true},      {"スペクター", "zlic", "zlicwazL2", 60, true},
        {"スペクター", "zlic", "zlicwazD1", 80, true},      {"アークデーモン", "zdea", "zdeawazF", 60, true},
        {"アークデーモン", "zdea", "zdeawazT", 60, true},   {"ネクロマンサー", "zhli", "zhliwazF1", 60, true},
        {"ネクロマンサー", "zhli", "zhliwazW1", 60, true},  {"ネクロマンサー", "zhli", "zhliwazK1", 60, true},
        {"ネクロマンサー", "zhli", "zhliwazE1", 60, true},  {"ネクロマンサー", "zhli", "zhliwazL1", 60, true},
        {"ネクロマンサー", "zhli", "zhliwazD1", 80, true},
    };
    for (const Cast& cast : casts) {
        const char* spell = cast.spell;
        int lost[3] = {0, 0, 0};
        for (int way : {kStill, kFromABlow, kLate}) {
            if (way == kLate && !cast.late) continue;
            SCOPED_TRACE(std::string(spell) + (way == kStill ? ", standing still" : way == kLate ? ", guarding late" : ", guarding from a blow"));
            if (started_) EndAndResetGame();
            StartField(cast.name, cast.code);
            Actors[5].magic = 200;
            GuardGauge[kLeaderSlot] = 500;
            ActorX[5] = ActorX[1] - 40;   // within the shortest burst's reach
            ASSERT_TRUE(Pass());
            if (way != kStill) {
                ASSERT_TRUE(Pass({kAttack}));
                ASSERT_TRUE(Pass({kAttack}));
                ASSERT_NE(PlayerState, "") << "the leader's blow is under way";
            }
            LoadActorTechnique(5, spell);
            const int hp = Actors[1].hp;
            for (int frame = 0; frame < cast.burstFrames; ++frame) {
                if (way == kStill) ASSERT_TRUE(Pass());
                // Until she sees the hands go up she goes on drumming the attack key.
                else if (way == kLate && frame < kReaction) ASSERT_TRUE(frame % 2 == 0 ? Pass({kAttack}) : Pass());
                else ASSERT_TRUE(Pass({kGuard}));
            }
            lost[way] = hp - Actors[1].hp;
        }
        SCOPED_TRACE(spell);
        EXPECT_GT(lost[kStill], 0) << "the burst strikes a leader who does not guard";
        EXPECT_EQ(lost[kFromABlow], 0) << "a guard raised after the blow takes it";
        EXPECT_EQ(lost[kLate], 0) << "a guard raised a person's reaction after the cast began takes it";
    }
}


// The forest's, the camp's and the mine's blows that start from afar (the think draws them well
// beyond a plain blow's reach) spring in over the wind-up (or, for the ghosts and the liches' casts,
// appear beside the leader before it) and land where the leader stands, and their wind-up shows long enough for a
// player who raises the guard 12 frames (about 180 ms) after it appears: a leader standing still
// where the think starts the blow (150 pixels off unless the row says) is struck, one who guards
// that late loses nothing. Blows started from nearer but deeper than a lunge moves for (within 50
// pixels of the point it aims at) reach as deep as their thinks start them. The dark hall's and
// the shrines' skeletons, crab demons, green eyes, dullahans and hounds strike from afar the same
// way. The dark hall's minotaur never seizes by surprise: its openers and its grab wind up as
// long, and so do the crab demon's follow-ups.
TEST_F(MonsterBlowsRoad, AForestBlowFromAfarLandsAndIsTakenOnAGuardRaisedAPersonsReactionLate) {
    constexpr int kGuard = 67, kReaction = 12;
    enum { kStill, kLateGuard };
    struct Blow {
        const char* name;
        const char* code;
        const char* technique;
        float height;      // the attacker's base: a flier's blow from above
        float dx = 150;    // how far across from the leader the blow starts
        float dy = 0;      // and how much deeper (negative: farther back)
    };
    const Blow blows[] = {
        {"ジャガー", "zjab", "zjabwaz1", 0},       {"ジャガー", "zjab", "zjabwaz2", 0},
        {"ホッパー", "zhop", "zhopwaz1", 0},       {"モスキート", "zmos", "zmoswaz1", -62},
        {"ビー", "zbee", "zbeewaz1", -62},         {"エルク", "zelk", "zelkwaz1", 0},
        {"ウッドゴブリン", "zwog", "zwogwaz1", 0}, {"ウッドゴブリン", "zwog", "zwogwaz2", 0},
        {"ウッドゴブリン", "zwog", "zwogwaz1b", 0},
        // The bee already beside the leader, hovering 45 deeper or nearer (its sting springs in
        // only from beyond a lunge's stopping distance).
        {"ビー", "zbee", "zbeewaz1", -62, 40, 45},
        {"ビー", "zbee", "zbeewaz1", -62, 40, -45},
        // The camp's ant (within 130 across), and its mosquito hovering 45 deep at 40 across.
        {"アント", "zant", "zantwaz1", 0, 130},
        {"モスキート", "zmos", "zmoswaz1", -62, 40, -45},
        // The jellies' blows within 80 across and 50 deep.
        {"ブラッドジェリー", "zjfh", "zjfhwaz1", 0, 40, 45},
        {"ポイゾンジェリー", "zjfh", "zjfhwaz2", 0, 40, -45},
        // The cactus from afar (its think strikes at any distance), the man-eater's flower's vine
        // from 200 across.
        {"サボテン", "zsab", "zsabwaz2", 0, 250},
        {"サボテン", "zsab", "zsabwaz1", 0, 250},
        {"マンイーター花", "zeab", "zeabwaz1", 0, 200, 40},
        // The mine's kinds at the edge of their thinks' windows.
        {"コボルド", "zkoc", "zkocwaz1", 0, 150, 55},
        {"コボルド", "zkob", "zkobwaz2", 0, 215, -110},
        {"コボルド", "zkob", "zkobwaz3", 0, 340, 50},
        {"スコーピオン", "zscc", "zsccwaz1", 0, 205, 65},
        {"スコーピオンタンク", "zsco", "zscowaz1", 0, 205, -45},
        {"スカルスパイダー", "zsks", "zskswaz1", 0, 205, 65},
        {"スカルスパイダー", "zsks", "zskswaz1", 0, 42, -46},
        {"スカルスネーク", "zsne", "zsnewaz1", 0, 145, 55},
        {"スカルスネーク", "zsne", "zsnewaz2", 0, 135, -55},
        {"マミー", "zmum", "zmumwaz1", 0, 148, 35},
        {"ホース", "zsea", "zseawaz2", 0, 480, 45},
        {"バット", "zkom", "zkomwaz1", -100, 75},
        // The ghosts strike from anywhere on the screen: the lost body and the light lich.
        {"ロストボディ", "zlos", "zloswaz2", 0, 400, 110},
        {"スペクター", "zlic", "zlicwazL1", 0, 300, -70},
        // The light lich casts every element's spell from anywhere, the other liches their own.
        {"スペクター", "zlic", "zlicwazL2", 0, 300, -70},  {"スペクター", "zlic", "zlicwazF1", 0, 300, -70},
        {"スペクター", "zlic", "zlicwazW1", 0, 300, 70},   {"スペクター", "zlic", "zlicwazK1", 0, 300, -70},
        {"スペクター", "zlic", "zlicwazE1", 0, 300, 70},   {"スペクター", "zlic", "zlicwazE2", 0, 300, -70},
        {"スペクター", "zlic", "zlicwazE3", 0, 300, 70},   {"リッチ", "zlic", "zlicwazD1", 0, 300, -70},
        {"スカルファイター", "zskl", "zsklwaz1", 0},   {"スカルファイター", "zskl", "zsklwaz1b", 0},
        {"スカルファイター", "zskl", "zsklwaz2", 0},   {"スカルファイター", "zskl", "zsklwaz4", 0},
        {"スカルソルジャー", "zssl", "zsslwaz1", 0},   {"スカルソルジャー", "zssl", "zsslwaz1b", 0},
        {"スカルソルジャー", "zssl", "zsslwaz2", 0},   {"スカルソルジャー", "zssl", "zsslwaz3", 0},
        {"スカルランサー", "zsll", "zsllwaz1", 0},     {"スカルランサー", "zsll", "zsllwaz2", 0},
        {"クラブデーモン", "zgar", "zgarwaz1", 0},     {"クラブデーモン", "zgar", "zgarwaz2", 0},
        {"グリーンアイ", "zgre", "zgrewaz1", 0},       {"グリーンアイ", "zgre", "zgrewaz2", 0},
        {"デュラハン", "zdyu", "zdyuwaz1", 0},
        {"デュラハン", "zdyu", "zdyuwaz2", 0},         {"ガーム", "zhel", "zhelwaz1", 0},
        {"ガーム", "zhel", "zhelwaz2", 0},             {"ガーム", "zhel", "zhelwaz3", 0},
        {"ガーム", "zhel", "zhelwaz4", 0},             {"ガーム", "zhel", "zhelwaz5", 0},
        // The dark hall's minotaur: its thrust (within 150 across) and its stamp (120 across, 65
        // deep) open its holds, and the grab that follows an opener that landed is taken on a
        // guard raised as late.
        {"ミノタウロス", "zmin", "zminwaz1", 0, 145},
        {"ミノタウロス", "zmin", "zminwaz5", 0, 115, 65},
        {"ミノタウロス", "zmin", "zminwazMTH", 0, 100},
        // The crab demon's follow-ups of a nip that landed, where the nip left the leader.
        {"クラブデーモン", "zgar", "zgarwaz2b", 0, 60},
        {"クラブデーモン", "zgar", "zgarwaz2c", 0, 60},
    };
    for (const Blow& blow : blows) {
        int lost[2] = {0, 0};
        for (int way : {kStill, kLateGuard}) {
            SCOPED_TRACE(std::string(blow.technique) + (way == kStill ? ", standing still" : ", guarding late"));
            if (started_) EndAndResetGame();
            StartField(blow.name, blow.code);
            GuardGauge[kLeaderSlot] = 500;
            ActorX[1] = std::max(ActorX[1], blow.dx + 80);   // room for the farthest start
            ActorX[5] = ActorX[1] - blow.dx;
            ActorY[5] = ActorY[1] - blow.dy;
            ActorZ[5] = blow.height;
            ASSERT_TRUE(Pass());
            LoadActorTechnique(5, blow.technique);
            const int hp = Actors[1].hp;
            // A blow that lands may go on into its species' follow-ups (the minotaur's holds and
            // throw): the motions end within ten seconds.
            constexpr int kLongest = 670;
            int frame = 0;
            for (; frame < kLongest && Actors[5].state == 5; ++frame) {
                ASSERT_TRUE(way == kLateGuard && frame >= kReaction ? Pass({kGuard}) : Pass());
            }
            ASSERT_LT(frame, kLongest) << "the blow ends";
            lost[way] = hp - Actors[1].hp;
        }
        SCOPED_TRACE(blow.technique);
        EXPECT_GT(lost[kStill], 0) << "the blow from afar lands on a leader who does not guard";
        EXPECT_EQ(lost[kLateGuard], 0) << "a guard raised a person's reaction after the wind-up shows takes it";
    }
}

// The arch demon's claw and sweep wind up for longer than two steps of the leader's combo and a
// person's reaction: a leader who had pressed for her next blow just before the demon began (her
// combo goes on into it) and holds the guard from then raises it in time and loses no hit points,
// and so does one who goes on drumming the attack key for 12 frames (about 180 ms, until she sees
// the claws drawn back) and guards only then; one standing still is struck.
TEST_F(MonsterBlowsRoad, TheArchDemonsClawIsTakenOnAGuardRaisedFromTheMiddleOfACombo) {
    constexpr int kGuard = 67, kAttack = 90, kBlowFrames = 80, kReaction = 12;
    enum { kStill, kFromACombo, kLate };
    for (const char* blow : {"zdeawaz1", "zdeawaz4"}) {
        int lost[3] = {0, 0, 0};
        for (int way : {kStill, kFromACombo, kLate}) {
            SCOPED_TRACE(std::string(blow) + (way == kStill ? ", standing still" : way == kLate ? ", guarding late" : ", guarding from a combo"));
            if (started_) EndAndResetGame();
            StartField("アークデーモン", "zdea");
            GuardGauge[kLeaderSlot] = 500;
            ActorX[5] = ActorX[1] - 60;   // within both blows' reach
            ASSERT_TRUE(Pass());
            if (way != kStill) {
                // The attack key pressed every other frame, as a player drums it: the first
                // blow, and the second pressed for.
                for (int frame = 0; frame < 12; ++frame) ASSERT_TRUE(frame % 2 == 0 ? Pass({kAttack}) : Pass());
                ASSERT_EQ(PlayerState.rfind("ATK", 0), 0U) << "the leader's combo is under way";
            }
            LoadActorTechnique(5, blow);
            const int hp = Actors[1].hp;
            for (int frame = 0; frame < kBlowFrames; ++frame) {
                if (way == kStill) ASSERT_TRUE(Pass());
                else if (way == kLate && frame < kReaction) ASSERT_TRUE(frame % 2 == 0 ? Pass({kAttack}) : Pass());
                else ASSERT_TRUE(Pass({kGuard}));
            }
            lost[way] = hp - Actors[1].hp;
        }
        SCOPED_TRACE(blow);
        EXPECT_GT(lost[kStill], 0) << "the blow strikes a leader who does not guard";
        EXPECT_EQ(lost[kFromACombo], 0) << "a guard raised after the combo takes it";
        EXPECT_EQ(lost[kLate], 0) << "a guard raised a person's reaction after the claws are drawn back takes it";
    }
}

// A monster's blow reaches the leader from the farthest point its think starts it from: the
// minotaur's thrust (started within 150 across and 40 deep), its stamp (120 across, 70 deep) and
// its charge (350 across, 250 deep, where it never walks, and from beside her but deeper, where her
// body keeps it out of her lane); the lion-headed sekhmet's axe (280
// across, 120 deep, and from the raised walk beside the leader's in the fire shrine); the man-eater, which never turns, biting a leader who jumps at it from either
// side (88 across, 40 deep, higher than 50); the dark hall's skeletons (the fighter's cuts within
// 120 across and 40 deep, 150 and 50, 200 and 80; the soldier's within 160 and 55, 160 and 65;
// the lancer's within 200 and 60, its charge within 200 and 90), its crab demon (130 and 40, 190
// and 50), green eye (400 and 50), dullahan (160 and 70, 200 and 50) and hound (150 and 100),
// ヴァルガス's heavy cut (230 across, 120 deep), the burst of the dark lich's and the dark
// necromancer's cast from across the screen (where no orbiting skull answers the test's call), and
// the arch demon's claw (240 across, 110 deep). None of them strikes at air there.
TEST_F(MonsterBlowsRoad, AMonstersBlowReachesTheLeaderFromTheFarthestPointItsThinkStartsItFrom) {
    struct Case {
        const char* name;
        const char* code;
        const char* blow;
        float dx, dy, height;               // the leader from the monster; height above the ground
        std::array<int, 5> body;            // hitWidth, hitHeight, visualHeight, moveWidth, hitDepth
        float monsterUp = 0;                // the monster's floor above hers (a raised walk beside hers)
    };
    constexpr std::array<int, 5> kMinotaur = {44, 28, 144, 32, 24}, kSekhmet = {64, 35, 80, 25, 22},
                                 kManEater = {44, 35, 300, 25, 25}, kSoldier = {64, 35, 80, 25, 22},
                                 kCrab = {44, 28, 144, 32, 24},
                                 kDemon = {50, 32, 200, 38, 28};
    const Case cases[] = {
        {"ミノタウロス", "zmin", "zminwaz1", 145, 35, 0, kMinotaur},
        {"ミノタウロス", "zmin", "zminwaz1", 145, -35, 0, kMinotaur},
        {"ミノタウロス", "zmin", "zminwaz5", 115, 65, 0, kMinotaur},
        {"ミノタウロス", "zmin", "zminwaz5", 115, -65, 0, kMinotaur},
        {"ミノタウロス", "zmin", "zminwaz2", 340, 110, 0, kMinotaur},
        {"ミノタウロス", "zmin", "zminwaz2", 340, -110, 0, kMinotaur},
        {"ミノタウロス", "zmin", "zminwaz2", 50, 55, 0, kMinotaur},   // beside her, deeper: it cannot step past her
        {"セクメト", "zsek", "zsekwaz2", 275, 110, 0, kSekhmet},
        {"セクメト", "zsek", "zsekwaz2", 275, -110, 0, kSekhmet},
        // From the fire shrine's raised walk at (17,10), 50 above the floor she stands on.
        {"セクメト", "zsek", "zsekwaz2", 70, 0, 0, kSekhmet, 50},
        {"セクメト", "zsek", "zsekwaz2", 70, 20, 0, kSekhmet, 50},
        {"マンイーター", "zeat", "zeatwaz2", -85, 35, 60, kManEater},
        {"マンイーター", "zeat", "zeatwaz2", -85, 0, 130, kManEater},
        {"マンイーター", "zeat", "zeatwaz2", 85, -35, 130, kManEater},
        {"スカルファイター", "zskl", "zsklwaz1", 115, 35, 0, kSoldier},
        {"スカルファイター", "zskl", "zsklwaz1b", 145, -45, 0, kSoldier},
        {"スカルファイター", "zskl", "zsklwaz2", 195, 75, 0, kSoldier},
        {"スカルファイター", "zskl", "zsklwaz4", 195, -75, 0, kSoldier},
        {"スカルソルジャー", "zssl", "zsslwaz1", 155, 50, 0, kSoldier},
        {"スカルソルジャー", "zssl", "zsslwaz2", 155, -60, 0, kSoldier},
        {"スカルランサー", "zsll", "zsllwaz1", 195, 55, 0, kSoldier},
        {"スカルランサー", "zsll", "zsllwaz3", 195, 85, 0, kSoldier},
        {"スカルランサー", "zsll", "zsllwaz3", 195, -85, 0, kSoldier},
        {"ヴァルガス", "zval", "zvalwaz3", 225, 115, 0, kSoldier},
        {"リッチ", "zlic", "zlicwazD1", 340, 0, 0, kSoldier},
        {"ネクロマンサー", "zhli", "zhliwazD1", 300, 40, 0, kSoldier},
        {"クラブデーモン", "zgar", "zgarwaz1", 125, 35, 0, kCrab},
        {"クラブデーモン", "zgar", "zgarwaz2", 185, -45, 0, kCrab},
        {"グリーンアイ", "zgre", "zgrewaz1", 395, 45, 0, kCrab},
        {"デュラハン", "zdyu", "zdyuwaz1", 155, 65, 0, kSoldier},
        {"デュラハン", "zdyu", "zdyuwaz2", 195, -45, 0, kSoldier},
        {"ガーム", "zhel", "zhelwaz1", 145, 95, 0, kSoldier},
        {"アークデーモン", "zdea", "zdeawaz1", 235, 105, 0, kDemon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.blow) + " at " + std::to_string(static_cast<int>(c.dx)) + ", " +
                     std::to_string(static_cast<int>(c.dy)) + ", " + std::to_string(static_cast<int>(c.height)) +
                     " up");
        if (started_) EndAndResetGame();
        StartField(c.name, c.code);
        ActorRecord& m = Actors[5];
        m.hitWidth = c.body[0];
        m.hitHeight = c.body[1];
        m.visualHeight = c.body[2];
        m.moveWidth = c.body[3];
        m.hitDepth = c.body[4];
        ActorX[5] = 300;
        ActorY[5] = 280;
        ActorX[1] = 300 + c.dx;
        ActorY[1] = 280 + c.dy;
        // A jumping leader is kept at the height: the blow meets her wherever in her jump it comes.
        auto keepUp = [&] {
            if (c.height > 0 && GrabHolder == 0) {
                ActorZ[1] = -c.height;
                ActorJumpZ[1] = 0;
            }
        };
        // A raised walk under the monster (the cells round it) and the monster standing on it.
        if (c.monsterUp > 0) {
            for (int col = 25; col <= 35; ++col) {
                for (int row = 22; row <= 34; ++row) HeightGrid[static_cast<size_t>(col)][static_cast<size_t>(row)] = static_cast<int>(c.monsterUp);
            }
            ActorZ[5] = -c.monsterUp;
        }
        keepUp();
        LoadActorTechnique(5, c.blow);
        bool landed = false;
        for (int frame = 1; frame <= 120 && m.state == 5 && !landed; ++frame) {
            keepUp();
            ASSERT_TRUE(Pass());
            landed = LastHitName[kLeaderSlot].rfind(c.blow, 0) == 0;
        }
        EXPECT_TRUE(landed) << "the blow lands on a leader standing still there";
    }
}

// A grab that takes the leader goes on into its hold (the skull spider's poisoned squeezes and
// shove, the minotaur's lift and throw after the opener that struck her); a grab she guarded, or
// one that reached for her as she was high in a jump over it, seizes no one and goes on into
// nothing: no squeeze, shove or throw comes at the air, and the holder stands open after its
// empty reach for longer than a leader's blow takes, so one who guarded strikes back and guards
// again.
TEST_F(MonsterBlowsRoad, AGrabThatTookNoOneThrowsNothingAndLeavesTheHolderOpen) {
    constexpr int kGuard = 67;
    enum class Way { Lands, Guarded, Missed };
    struct Case {
        const char* name;
        const char* code;
        const char* grab;
        float phase;              // the minotaur's follow-up phase: 1 after an opener struck
        const char* goesOn;       // the hold a seized leader takes next
        bool thrown;              // a hold that ends in a throw knocks her off her feet
        Way way;
    };
    const Case cases[] = {
        {"スカルスパイダー", "zsks", "zskswaz2", 0, "zskswaz2c", false, Way::Lands},
        {"スカルスパイダー", "zsks", "zskswaz2", 0, "zskswaz2c", false, Way::Guarded},
        {"スカルスパイダー", "zsks", "zskswaz2", 0, "zskswaz2c", false, Way::Missed},
        {"ミノタウロス", "zmin", "zminwazMTH", 1, "zminwazMT1b", true, Way::Lands},
        {"ミノタウロス", "zmin", "zminwazMTH", 1, "zminwazMT1b", true, Way::Guarded},
        {"ミノタウロス", "zmin", "zminwazMTH", 1, "zminwazMT1b", true, Way::Missed},
    };
    int blow = 0;
    ASSERT_NO_FATAL_FAILURE(FramesFromBlowToGuard("スカルスパイダー", "zsks", blow));

    for (const Case& c : cases) {
        const char* way = c.way == Way::Lands ? "lands" : c.way == Way::Guarded ? "guarded" : "missed";
        SCOPED_TRACE(std::string(c.grab) + " " + way);
        EndAndResetGame();
        StartField(c.name, c.code);
        SpawnSpeedX[5] = c.phase;
        // A missed grab reaches for a leader high in a jump over it, kept at that height.
        auto keepUp = [&] {
            if (c.way == Way::Missed && GrabHolder == 0) {
                ActorZ[1] = -150;
                ActorJumpZ[1] = 0;
            }
        };
        GuardGauge[kLeaderSlot] = 500;
        // A guard raised facing the holder and held throughout.
        const bool guards = c.way == Way::Guarded;
        auto pass = [&] { return guards ? Pass({kGuard}) : Pass(); };
        for (int frame = 0; frame < 3; ++frame) {
            keepUp();
            ASSERT_TRUE(pass());
        }
        const int hp = Actors[1].hp;
        LoadActorTechnique(5, c.grab);
        CallTrace.clear();
        bool held = false, thrown = false;
        int hpSeized = 0, windows = 0, closed = 0, frames = 0;
        bool open = false;
        for (; frames < 900 && Actors[5].state == 5; ++frames) {
            keepUp();
            ASSERT_TRUE(pass());
            if (AttackWindow[5] > 0 && !open) ++windows;
            open = AttackWindow[5] > 0;
            if (open) closed = frames + 1;
            if (GrabHolder == 5 && !held) hpSeized = Actors[1].hp;
            held = held || GrabHolder == 5;
            thrown = thrown || (held && GrabHolder == 0 && PlayerKnockedDown == -1);
        }
        ASSERT_LT(frames, 900) << "the motion ends";
        const std::vector<std::string> loaded = Loaded();
        if (c.way == Way::Lands) {
            EXPECT_TRUE(held) << "seized";
            ASSERT_FALSE(loaded.empty());
            EXPECT_EQ(loaded[0], c.goesOn);
            EXPECT_LT(Actors[1].hp, hpSeized) << "squeezed or thrown after the seizing";
            EXPECT_EQ(thrown, c.thrown);
            EXPECT_EQ(GrabHolder, 0) << "let go at the end";
            continue;
        }
        EXPECT_FALSE(held) << "no one seized";
        EXPECT_TRUE(loaded.empty()) << loaded.front();
        EXPECT_EQ(Actors[1].hp, hp) << "nothing struck her";
        EXPECT_EQ(windows, 1) << "the grab's window and no squeeze, shove or throw after it";
        const int recovery = frames - closed;
        EXPECT_GT(recovery, blow) << "the holder stands open (" << recovery << " frames) longer than her blow (" << blow
                                  << ")";
    }
}

}  // namespace
