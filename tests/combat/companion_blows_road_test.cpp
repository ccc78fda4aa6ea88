// Companion blows of the content kit through the real main loop: a companion starts a blow on any
// monster inside the blow's window (as wide as 220 across and 100 deep), far wider than a bite or
// a cut reaches, so a blow started from the window's far side must carry the companion in to land.
// Each companion kind's attacks, started from there on a monster held where it stands, strike it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/companion.h"
#include "party/party_records.h"
#include "shell/field_test_support.h"
#include "shell/main_loop.h"
#include "plain_field_road.h"
#include "support/game_loop.h"

namespace {

using namespace game;

class CompanionBlowsRoad : public combattest::PlainFieldRoad {
protected:
    // The field with the leader off to the right, out of the way, a monster standing held
    // (paralysed) at (300, 250), and companion `kind` brought in as the roster brings one that
    // joins: its record, motion files, pictures and weapon, standing.
    void StartField(int kind) {
        StartPlainField();
        InitCompanions();
        Actors[1].hp = 900;
        Actors[1].maxHp = 900;
        Actors[1].state = 1;
        ActorX[1] = 800;
        ActorY[1] = 250;
        Invulnerable[1] = 10000;

        CompanionKind = kind;
        Companions[static_cast<size_t>(kind)].level = 30;
        SetupCompanion();
        LoadCompanionPictures();
        LoadCompanionWeaponSprite();
        LoadActorTechnique(kCompanionSlot, CurrentCompanionRecord().code + "sta1");
        Actors[kCompanionSlot].state = kCompanionBusy;

        ActorRecord& m = Actors[5];
        m.name = "ジャガー";
        m.code = "zjab";
        m.subCode = "zjab";
        m.state = 1;
        m.hp = 3000;
        m.maxHp = 3000;
        m.level = 10;
        m.hitWidth = 60;
        m.hitDepth = 20;
        m.hitHeight = 60;
        m.visualHeight = 60;
        m.moveFactor = 1.0f;
        m.elementFactor.fill(1.0f);
        ActorX[5] = 300;
        ActorY[5] = 250;
        ActorZ[5] = 0;
        LoadActorTechnique(5, "zjabkam1");
    }
    void Hold() {
        StatusA[5] = 1;
        StatusATimer[5] = 600;
    }
};

TEST_F(CompanionBlowsRoad, EachCompanionsAttackStartedFromTheFarSideOfItsWindowStrikesTheMonster) {
    // The dog, the cat, the butterfly, the sheep, the pig, the harpy, the siren, the goblin, the
    // skull fighter, the lich, the udjat, the jaguar and the dullahan.
    const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16};
    for (int kind : kinds) {
        InitCompanions();
        const CompanionRecord rows = Companions[static_cast<size_t>(kind)];
        for (int k = 1; k < kCompanionTechniques; ++k) {
            const size_t t = static_cast<size_t>(k);
            // Cures and heals are aimed at the leader.
            if (rows.techniqueScript[t].empty() || rows.techniqueKind[t] > 0) continue;
            const std::string technique = rows.code + rows.techniqueScript[t];
            // From 150 across on the monster's lane (the leader's side, where a companion that
            // follows her stands), and from nearer but 40 deep; never outside the window.
            const float across[] = {std::min(150.0f, rows.techniqueRangeX[t] - 10.0f), std::min(90.0f, rows.techniqueRangeX[t] - 10.0f)};
            const float deep[] = {0.0f, std::min(40.0f, rows.techniqueRangeY[t] - 10.0f)};
            for (int place = 0; place < 2; ++place) {
                SCOPED_TRACE(technique + " from " + std::to_string(static_cast<int>(across[place])) + " across, " +
                             std::to_string(static_cast<int>(deep[place])) + " deep");
                if (started_) EndAndResetGame();
                StartField(kind);
                ActorX[kCompanionSlot] = ActorX[5] + across[place];
                ActorY[kCompanionSlot] = ActorY[5] + deep[place];
                Hold();
                ASSERT_TRUE(Pass());
                // Started as the companion's choice starts it: aimed at the monster, facing it.
                CompanionTarget = 5;
                Actors[kCompanionSlot].state = kCompanionBusy;
                Actors[kCompanionSlot].facing = 1;
                LoadActorTechnique(kCompanionSlot, technique);
                ActorMoveMode[kCompanionSlot] = 0;
                const int hp = Actors[5].hp;
                bool windowed = false;
                int frame = 0;
                constexpr int kLongest = 300;
                for (; frame < kLongest && Actors[kCompanionSlot].state == kCompanionBusy && Actors[5].hp == hp; ++frame) {
                    Hold();
                    ASSERT_TRUE(Pass());
                    if (AttackWindow[kCompanionSlot] > 0) windowed = true;
                }
                ASSERT_LT(frame, kLongest) << "the blow ends";
                if (!windowed && Actors[5].hp == hp) continue;   // a motion without a blow of its own (a throw)
                EXPECT_LT(Actors[5].hp, hp) << "the companion's blow strikes the monster";
            }
        }
    }
}

}  // namespace
