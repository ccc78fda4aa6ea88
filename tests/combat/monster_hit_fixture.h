// tests/combat/monster_hit_fixture.h: a headless game with a leader standing at (300, 300) and a
// monster in slot 5 at (400, 300) whose current attack (definition 1) reaches it, with helpers to
// read back the sounds played and the calls traced.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "combat/technique_files.h"
#include "media/sound.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "shell/call_trace.h"
#include "support/game_fixture.h"

namespace hittest {

inline constexpr size_t kMon = 5;

class MonsterHitTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::CallTraceOn = true;
        SetLeader(3, "cro");
        game::ActorRecord& m = game::Actors[kMon];
        m.state = 5;
        m.name = "ゴブリン";
        m.code = "ztst";
        m.subCode = "ztst";
        m.facing = 1;   // looking towards smaller x, at the leader
        m.attack = 40;
        m.hp = m.maxHp = 100;
        m.hitWidth = 60;
        m.hitHeight = 80;
        m.hitDepth = 20;
        game::ActorX[kMon] = 400;
        game::ActorY[kMon] = 300;
        // Definition 1: 40..140 ahead, the whole depth and height of a standing body.
        SetAttack(40, 140, -20, 20, -100, 0);
        game::AttackIndex[kMon] = 1;
        game::AttackWindow[kMon] = 5;
    }

    // The leader: playable character `character` with its code, standing on the floor.
    static void SetLeader(int character, const std::string& code) {
        game::CurrentCharacter = character;
        game::ActorRecord& l = game::Actors[1];
        l.code = code;
        l.facing = 1;   // looking towards larger x, at the monster
        l.moveFactor = 1.0f;
        l.hp = 100;
        l.maxHp = 100;
        l.hitWidth = 30;
        l.hitHeight = 90;
        l.hitDepth = 20;
        l.state = 1;
        game::ActorX[1] = 300;
        game::ActorY[1] = 300;
    }

    static void SetAttack(int x1, int x2, int y1, int y2, int z1, int z2) {
        using namespace game;
        AttackBoxX1[kMon][1] = x1;
        AttackBoxX2[kMon][1] = x2;
        AttackBoxY1[kMon][1] = y1;
        AttackBoxY2[kMon][1] = y2;
        AttackBoxZ1[kMon][1] = z1;
        AttackBoxZ2[kMon][1] = z2;
        AttackGuardable[kMon][1] = 1;
        AttackFactor[kMon][1] = 10;
        AttackStun[kMon][1] = 20;
        AttackHitSound[kMon][1] = 1;
        AttackKnockX[kMon][1] = -8;
        AttackKnockY[kMon][1] = 0;
        AttackName[kMon][1] = "ztstwaz1 5 7";
    }

    // True when the sound `name` was played (is cached) on the channel.
    static bool Played(int channel, std::string_view name) {
        const auto& names = game::SoundNames[static_cast<size_t>(channel)];
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Every sound name played on any channel, in channel and entry order.
    static std::vector<std::string> AllPlayed() {
        std::vector<std::string> out;
        for (const auto& channel : game::SoundNames) {
            for (const std::string& n : channel) {
                if (!n.empty()) out.push_back(n);
            }
        }
        return out;
    }
    static size_t TraceCount(const std::string& call) {
        return static_cast<size_t>(std::count(game::CallTrace.begin(), game::CallTrace.end(), call));
    }
};

}  // namespace hittest
