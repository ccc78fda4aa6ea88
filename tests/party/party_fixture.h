// tests/party/party_fixture.h: a fresh game with one flat test screen and the leader standing on
// it at (500, 300), for the party's routines.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/technique_cache.h"
#include "combat/technique_opcodes.h"
#include "field/field_fixture.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "shell/call_trace.h"
#include "support/game_fixture.h"

namespace partytest {

class PartyTest : public testsupport::GameFixture {
protected:
    explicit PartyTest(testsupport::FixtureOptions options = {}) : GameFixture(options) {}
    void SetUp() override {
        GameFixture::SetUp();
        ResetParty();
    }
    // The traced calls that begin with `prefix` ("StartPlayerPose" gives {"StartPlayerPose 4"}).
    static std::vector<std::string> Traced(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& call : game::CallTrace) {
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        }
        return found;
    }
    // All game state back to the start, with the test screen and the standing leader.
    static void ResetParty() {
        fieldtest::ResetFieldModules();
        fieldtest::BuildTestScreen({});
        game::CurrentCharacter = 1;
        game::Actors[1].state = 1;
        game::Actors[1].hp = 80;
        game::Actors[1].maxHp = 100;
        game::Actors[1].visualHeight = 128;
        game::Actors[1].moveWidth = 25;
        game::Actors[1].moveFactor = 1.0f;
        game::ActorX[1] = 500;
        game::ActorY[1] = 300;
        game::ActorZ[1] = 0;
        game::ActorJumpZ[1] = 0;
        game::FloorHeight[1] = 0;
        game::CallTraceOn = true;
        game::CallTrace.clear();
        GiveLeaderMotions();
    }
    // Every cached motion of the leader (poses, attacks, jump attacks) as one display step and
    // an end, as the character's technique files would give them.
    static void GiveLeaderMotions() {
        using namespace game;
        for (int row = 1; row < kPoseCacheRows; ++row) {
            StoreCachedStep(kCacheLeaderPoses, row, 1, kOpHY, "", 4, 0, 0, 128, 0);
            StoreCachedStep(kCacheLeaderPoses, row, 2, kOpEND, "", 0, 0, 0, 0, 0);
        }
        for (int row = 1; row < kAttackCacheRows; ++row) {
            StoreCachedStep(kCacheLeaderAttacks, row, 1, kOpHY, "", 4, 0, 0, 128, 0);
            StoreCachedStep(kCacheLeaderAttacks, row, 2, kOpEND, "", 0, 0, 0, 0, 0);
        }
        for (int row = 1; row < kJumpCacheRows; ++row) {
            StoreCachedStep(kCacheLeaderJumpAttacks, row, 1, kOpHY, "", 4, 0, 0, 128, 0);
            StoreCachedStep(kCacheLeaderJumpAttacks, row, 2, kOpEND, "", 0, 0, 0, 0, 0);
        }
    }
    // True when the sound was asked for on that channel (it is cached there by name).
    static bool SoundOnChannel(int channel, const std::string& name) {
        for (const std::string& cached : game::SoundNames[static_cast<size_t>(channel)]) {
            if (cached == name) return true;
        }
        return false;
    }
};

}  // namespace partytest
