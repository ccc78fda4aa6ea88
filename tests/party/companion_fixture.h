// tests/party/companion_fixture.h: the party fixture with the first companion kind set up and
// standing near the leader, its record's techniques cleared so that each test gives the ones it
// needs, and helpers for scripted draws and monsters.
#pragma once
#include <string>
#include <vector>

#include "base/random.h"
#include "combat/technique_cache.h"
#include "combat/technique_opcodes.h"
#include "party/actors.h"
#include "party/companion.h"
#include "party/party_records.h"
#include "party_fixture.h"

namespace partytest {

class CompanionFixture : public PartyTest {
protected:
    void SetUp() override {
        PartyTest::SetUp();
        PrepareCompanion();
    }
    // The first kind ("zinu"), on the floor at (440, 300) facing the leader at (500, 300), idle,
    // with no technique usable.
    static void PrepareCompanion() {
        using namespace game;
        ResetParty();
        InitCompanions();
        CompanionKind = 1;
        SetupCompanion();
        CompanionRecord& rec = Rec();
        rec.hp = 100;
        rec.reviveHp = 100;
        for (size_t k = 0; k < kCompanionTechniques; ++k) {
            rec.techniqueLearned[k] = 2;
            rec.techniqueKind[k] = 0;
            rec.techniqueRangeX[k] = 0;
            rec.techniqueRangeY[k] = 0;
            rec.techniqueOdds[k] = 1;
        }
        GiveCompanionMotions();
        Actors[4].state = 1;
        Actors[4].hp = 100;
        Actors[4].visualHeight = 90;
        ActorX[4] = 440;
        ActorY[4] = 300;
        ActorZ[4] = 0;
        ActorJumpZ[4] = 0;
        FloorHeight[4] = 0;
        CallTrace.clear();
    }
    // Every cached motion of the companion (stance, reactions, motions) as one display step and
    // an end, the stance looping, so that starting and stepping them takes no random draw.
    static void GiveCompanionMotions() {
        using namespace game;
        for (int row = 1; row < kCompanionCacheRows; ++row) {
            StoreCachedStep(kCacheCompanionMotions, row, 1, kOpHY, "", 4, 0, 0, 64, 0);
            StoreCachedStep(kCacheCompanionMotions, row, 2, kOpEND, "", 0, 0, 0, 0, 0);
        }
        for (int sub = 0; sub < kReactionSubRows; ++sub) {
            StoreCachedStep(kCacheReactions, kCompanionCacheRow, 1, kOpHY, "", 4, 0, 0, 64, sub);
            StoreCachedStep(kCacheReactions, kCompanionCacheRow, 2, kOpEND, "", 0, 0, 0, 0, sub);
        }
        StoreCachedStep(kCacheStances, kCompanionCacheRow, 1, kOpHY, "", 8, 0, 0, 64, 0);
        StoreCachedStep(kCacheStances, kCompanionCacheRow, 2, kOpRET, "", 0, 0, 0, 0, 0);
    }
    static game::CompanionRecord& Rec() { return game::Companions[static_cast<size_t>(game::CompanionKind)]; }
    // Technique k: an attack (kind 0) or cure or heal, usable, with its window and odds.
    static void GiveTechnique(int k, const std::string& script, int kind, int rangeX, int rangeY, int odds = 1) {
        game::CompanionRecord& rec = Rec();
        const size_t i = static_cast<size_t>(k);
        rec.techniqueScript[i] = script;
        rec.techniqueLearned[i] = 1;
        rec.techniqueKind[i] = kind;
        rec.techniqueRangeX[i] = rangeX;
        rec.techniqueRangeY[i] = rangeY;
        rec.techniqueOdds[i] = odds;
    }
    // A present, hittable monster in slot s.
    static void PutMonster(int s, float x, float y, int maxHp = 50) {
        const size_t i = static_cast<size_t>(s);
        game::Actors[i].state = 1;
        game::Actors[i].maxHp = maxHp;
        game::Actors[i].hp = maxHp;
        game::ActorX[i] = x;
        game::ActorY[i] = y;
    }
    // The value that makes draw(n) give `result`.
    static float DrawOf(int result, int n) { return (static_cast<float>(result) + 0.5f) / static_cast<float>(n); }
};

}  // namespace partytest
