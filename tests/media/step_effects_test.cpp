// Steps on the ground: splashes and ripples in water deep enough, dust on dry ground, the extra
// dust at a knocked-down leader, and the leader's footsteps on screens that sound them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/game_error.h"
#include "base/random.h"
#include "combat/effect_images.h"
#include "combat/effect_start.h"
#include "field/screens.h"
#include "media/particles.h"
#include "media/sound.h"
#include "media/step_effects.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "persist/config.h"
#include "shell/call_trace.h"
#include "scenery_fixture.h"

namespace {

using namespace game;

class Steps : public scenerytest::SceneryTest {
protected:
    void SetUp() override {
        scenerytest::SceneryTest::SetUp();
        CallTraceOn = true;   // effect starts are recorded while the call trace is on
    }
    void Stand(int slot, float x, float y, float z, float jumpZ = 0) {
        ActorX[slot] = x;
        ActorY[slot] = y;
        ActorZ[slot] = z;
        ActorJumpZ[slot] = jumpZ;
    }
    int Reads(const std::string& effect) { return ReadsOf("data\\stk\\ef\\" + effect + ".qlp"); }
    // The emitter started last (the highest slot in use).
    const EmitterRecord* LastEmitter() {
        for (int s = kEmitterLimit; s >= 1; --s) {
            if (Emitters[static_cast<size_t>(s)].state != 0) return &Emitters[static_cast<size_t>(s)];
        }
        return nullptr;
    }
};

TEST_F(Steps, WaterOrDryGroundByTheFootAgainstTheWaterLine) {
    struct Case { int deepLine; float z, jumpZ; bool water; } cases[] = {
        {-900, 0, 0, false},     // no water on the screen
        {-900, 500, 0, false},
        {20, 0, 0, true},        // standing on the floor plane, 20 under the surface
        {20, -20, 0, false},     // exactly at the surface
        {20, -10, -9.5f, true},  // the height of the running action counts too
        {20, -10, -10.5f, false},
    };
    for (const auto& c : cases) {
        ResetParticlesState();
        EffectStartCalls.clear();
        recorder().clear();
        CurrentScreen().deepLine = c.deepLine;
        Stand(6, 400, 300, c.z, c.jumpZ);
        FloorHeight[6] = 0;
        SpawnStepEffect(6);
        EXPECT_EQ(Reads("PRLsib"), c.water ? 1 : 0) << c.deepLine << " " << c.z << " " << c.jumpZ;
        EXPECT_EQ(Reads("PRRkem3"), c.water ? 0 : 1) << c.deepLine << " " << c.z << " " << c.jumpZ;
        EXPECT_EQ(EffectStartCalls.size(), c.water ? 2u : 0u);
    }
    EXPECT_EQ(StepEffectCalls.size(), 6u);
}

TEST_F(Steps, ASplashWithRipplesOnTheSurfaceAndSometimesASound) {
    CurrentScreen().deepLine = 20;
    Stand(5, 410, 280, -5);
    base::ScriptRandom({0.1f});   // int(0.4): the water sound plays
    SpawnStepEffect(5);
    EXPECT_EQ(ParticleDepth, 281);
    const EmitterRecord* splash = LastEmitter();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->originX, 410.0);
    EXPECT_EQ(splash->originY, 275.0);   // ActorY + ActorZ
    EXPECT_EQ(ReadsOf("\\data\\def\\mizu.qlw"), 1);
    ASSERT_EQ(EffectStartCalls.size(), 2u);
    EXPECT_EQ(EffectStartCalls[0].name, "EFFmizu1");
    EXPECT_EQ(EffectStartCalls[1].name, "EFFmizu2");
    for (const EffectStartCall& call : EffectStartCalls) {
        EXPECT_EQ(call.actor, 5);
        EXPECT_EQ(call.x, 410);
        EXPECT_EQ(call.y, 260);   // on the water surface: ActorY - deepLine
        EXPECT_EQ(call.layer, 1);
        EXPECT_EQ(call.mode, 1);
    }
    // The ripples take the two highest instances of the actor and drift behind it.
    EXPECT_EQ(EffectInstances[5][10].phase, 2);
    EXPECT_EQ(EffectInstances[5][10].mode, 2);
    EXPECT_EQ(EffectInstances[5][9].mode, 2);

    // Three times in four no sound; at the lowest effect level no ripples.
    recorder().clear();
    EffectStartCalls.clear();
    EffectLevel = 2;
    base::ScriptRandom({0.3f});
    SpawnStepEffect(5);
    EXPECT_EQ(Reads("PRLsib"), 1);
    EXPECT_EQ(recorder().callsStartingWith("SoundPlay").size(), 0u);
    EXPECT_TRUE(EffectStartCalls.empty());
}

TEST_F(Steps, DustAtTheFeetAndAtAKnockedDownLeader) {
    Stand(1, 200, 330, 0);
    Stand(7, 600, 250, -30);
    FloorHeight[7] = 30;
    SpawnStepEffect(7);
    EXPECT_EQ(Reads("PRRkem1"), 0);
    EXPECT_EQ(ParticleDepth, 249);
    ASSERT_NE(LastEmitter(), nullptr);
    EXPECT_EQ(LastEmitter()->originX, 600.0);
    EXPECT_EQ(LastEmitter()->originY, 220.0);   // on the floor surface

    PlayerKnockedDown = -1;
    recorder().clear();
    SpawnStepEffect(7);
    EXPECT_EQ(Reads("PRRkem1"), 1);
    EXPECT_EQ(Reads("PRRkem3"), 1);
    const bool dustAtLeader = std::any_of(Emitters.begin() + 1, Emitters.end(), [](const EmitterRecord& e) {
        return e.state != 0 && e.originX == 200.0 && e.originY == 330.0;
    });
    EXPECT_TRUE(dustAtLeader);
}

TEST_F(Steps, ActorsOutsideTheirRangesAreErrors) {
    EXPECT_THROW(SpawnStepEffect(16), base::GameError);
    EXPECT_THROW(SpawnStepEffect(-1), base::GameError);
    // A prop slot has no floor height: a dry step is an error, a step in water is not.
    EXPECT_THROW(SpawnStepEffect(12), base::GameError);
    CurrentScreen().deepLine = 20;
    Stand(12, 100, 100, 0);
    EXPECT_NO_THROW(SpawnStepEffect(12));
}

TEST_F(Steps, FootstepsSoundOnlyOnScreensOfKindAboveTwenty) {
    struct Case { int kind, character; const char* sound; } cases[] = {
        {20, 1, nullptr}, {0, 2, nullptr}, {21, 1, "foot2"}, {21, 5, "foot2"}, {24, 2, "foot3"}, {30, 8, "foot3"},
    };
    for (const auto& c : cases) {
        CurrentScreen().sceneryKind = c.kind;
        CurrentCharacter = c.character;
        recorder().clear();
        PlayFootstep();
        const auto plays = recorder().callsStartingWith("SoundPlay");
        EXPECT_EQ(plays.size(), c.sound ? 1u : 0u) << c.kind << " " << c.character;
        if (c.sound) {
            const std::string name = std::string("\\data\\def\\") + c.sound;
            EXPECT_NE(std::find(SoundNames[0].begin(), SoundNames[0].end(), name), SoundNames[0].end()) << c.sound;
        }
    }
}

}  // namespace
