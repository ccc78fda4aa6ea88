// tests/monsters/monster_fixture.h: a headless game with the display up, a monster in slot 5 and
// helpers to write its technique steps and read back what was drawn of it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/technique_files.h"
#include "combat/technique_cache.h"
#include "field/screens.h"
#include "media/textures.h"
#include "media/tint.h"
#include "monsters/held_motions.h"
#include "platform/texture.h"
#include "party/actors.h"
#include "platform/recorder.h"
#include "shell/call_trace.h"
#include "support/game_fixture.h"

namespace montest {

inline constexpr int kSheet = 120;   // texture slot of the test monster's sheet

class MonsterTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        HoldEveryMonsterMotion();
        game::WorldTint2 = 0xFFFFFF;
        game::CallTraceOn = true;
        game::CurrentScreen().monstersLeft = 5;
        game::CurrentScreen().maxMonsters = 5;
        PlaceMonster(5, 400, 300);
        // A plain sheet and shadow so that every draw reaches the recorder.
        const std::vector<uint32_t> pixels(256 * 256, 0xFF808080u);
        game::StoreTexture(kSheet, plat::CreateTextureFromPixels(256, 256, pixels));
        game::StoreTexture(15, plat::CreateTextureFromPixels(256, 256, pixels));
    }

    static game::ActorRecord& Mon(int slot) { return game::Actors[static_cast<size_t>(slot)]; }

    // A fighting monster standing idle at (x, y), on step 1 of an empty technique.
    static void PlaceMonster(int slot, float x, float y) {
        game::ActorRecord& a = Mon(slot);
        a.state = 1;
        a.code = "ztst";
        a.subCode = "ztst";
        a.hp = 100;
        a.maxHp = 100;
        a.sheetSlot = kSheet;
        a.kindFactor = 1.0f;
        a.tint = 0xFFFFFF;
        a.frame = 1;
        a.frameTicks = 0;
        game::ActorX[static_cast<size_t>(slot)] = x;
        game::ActorY[static_cast<size_t>(slot)] = y;
        game::SecondaryStepPos[static_cast<size_t>(slot)] = 1;
        game::SecondarySteps[static_cast<size_t>(slot)][1].duration = 1000;
    }

    static game::ActionFrameRecord& Step(int slot, int n) {
        return game::ActionFrames[static_cast<size_t>(slot)][static_cast<size_t>(n)];
    }
    // A sprite step: cell (cx, cy) of 64 x 64 drawn with its top-left 32 left and 64 up of the
    // ground point, for `duration` frames.
    static void Hy(int slot, int n, int duration, int cx = 0, int cy = 0) {
        game::ActionFrameRecord& s = Step(slot, n);
        s = {};
        s.opcode = 1;
        s.operand1 = 64;
        s.operand2 = 64;
        s.operand3 = cx;
        s.operand4 = cy;
        s.operand5 = -32;
        s.operand6 = -64;
        s.duration = duration;
    }
    static void Op(int slot, int n, int opcode, int duration = 0) {
        game::ActionFrameRecord& s = Step(slot, n);
        s = {};
        s.opcode = opcode;
        s.duration = duration;
    }

    // Draws made from the monster's sheet since the recorder was last cleared.
    std::vector<plat::RecordedDraw> SheetDraws() {
        std::vector<plat::RecordedDraw> out;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag == kSheet) out.push_back(d);
        }
        return out;
    }
    size_t TraceCount(const std::string& call) const {
        size_t n = 0;
        for (const std::string& c : game::CallTrace) n += c == call ? 1 : 0;
        return n;
    }
};

}  // namespace montest
