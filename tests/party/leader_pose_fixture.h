// tests/party/leader_pose_fixture.h: a leader of any playable character with its own sheets
// loaded, and the sheet cell of the body it drew last, for the hand-set pose tests.
#pragma once
#include "media/textures.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "party/leader_pose_tables.h"
#include "party_fixture.h"

namespace partytest {

class LeaderPoseTest : public PartyTest {
protected:
    void SetUp() override {
        PartyTest::SetUp();
        game::InitCharacters();
        game::LoadFixedTextures();
    }
    // Makes `character` the leader, standing, with its figure and weapon sheets loaded.
    static void UseLeader(int character) {
        game::CurrentCharacter = character;
        game::SetupActiveCharacter();
        game::LoadLeaderPictures();
        game::LoadLeaderWeaponSprite();
        game::Actors[1].state = 1;
    }
    // The sheet cell of the last body drawn.
    game::PoseCut LastBody() {
        game::PoseCut drawn{};
        for (const auto& d : recorder().draws()) {
            if (d.tag != game::kLeaderSheetSlot) continue;
            drawn = {d.src.left, d.src.top, d.src.right - d.src.left, d.src.bottom - d.src.top, 0, 0, 0, 0, 0};
        }
        return drawn;
    }
};

}  // namespace partytest
