// tests/shell/field_test_support.h: the field frame's tests: the game fixture with the fixed
// pictures loaded and a leader on the field, and helpers to find recorded draws.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "combat/effect_images.h"
#include "combat/technique_files.h"
#include "field/ground.h"
#include "field/jump.h"
#include "field/monster_movement.h"
#include "field/movement.h"
#include "field/screen_graphics.h"
#include "field/warps.h"
#include "media/particles.h"
#include "media/textures.h"
#include "party/common_actions.h"
#include "party/companion.h"
#include "party/leader_action.h"
#include "shell/reset.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "platform/recorder.h"
#include "shell/call_trace.h"
#include "support/game_fixture.h"

namespace fieldframetest {

// Every module back to its start-of-program values, including those the program-wide reset does
// not reach yet.
inline void ResetEveryModule() {
    game::ResetAllGameState();
    game::ResetCharacterSetupState();
    game::ResetCommonActionsState();
    game::ResetCompanionState();
    game::ResetEffectImagesState();
    game::ResetGroundState();
    game::ResetJumpState();
    game::ResetLeaderActionState();
    game::ResetMonsterMovementState();
    game::ResetMovementState();
    game::ResetParticlesState();
    game::ResetScreenGraphicsState();
    game::ResetTechniqueFilesState();
    game::ResetWarpsState();
}

class FieldFrameTest : public testsupport::GameFixture {
protected:
    explicit FieldFrameTest(testsupport::FixtureOptions options = {}) : GameFixture(options) {}
    void SetUp() override {
        testsupport::GameFixture::SetUp();
        ResetEveryModule();
        game::LoadFixedTextures();
        game::CurrentCharacter = 1;
        game::Characters[1].chargeMax = 3;
        game::Actors[1].state = 1;
        game::Actors[1].hp = 80;
        game::Actors[1].maxHp = 80;
        game::Actors[1].guardMax = 100;
        recorder().clear();
    }

    // The draws of a texture slot (its tag) at a place.
    std::vector<plat::RecordedDraw> DrawsAt(int tag, float x, float y) {
        std::vector<plat::RecordedDraw> found;
        for (const plat::RecordedDraw& d : recorder().draws()) {
            if (d.tag == tag && d.x == x && d.y == y) found.push_back(d);
        }
        return found;
    }
    // The one draw of a slot at a place; a test failure when there is not exactly one.
    plat::RecordedDraw OneDrawAt(int tag, float x, float y) {
        const std::vector<plat::RecordedDraw> found = DrawsAt(tag, x, y);
        EXPECT_EQ(found.size(), 1u) << "draws of slot " << tag << " at (" << x << ", " << y << ")";
        return found.empty() ? plat::RecordedDraw{} : found[0];
    }
    int DrawsOf(int tag) {
        int n = 0;
        for (const plat::RecordedDraw& d : recorder().draws()) n += d.tag == tag ? 1 : 0;
        return n;
    }
};

// Switches the call trace on and records, in one list, the stand-ins' calls and the draws made
// between them ("MonsterAct 5", "draw 63", ...). A probe, when given, is appended to each call.
class FrameTrace {
public:
    explicit FrameTrace(plat::Recorder& recorder, std::function<std::string()> probe = nullptr)
        : recorder_(recorder), probe_(std::move(probe)), drawsSeen_(recorder.draws().size()) {
        game::CallTraceOn = true;
        game::CallTrace.clear();
        game::CallTraceWatcher = [this](const std::string& call) {
            Flush();
            events_.push_back(probe_ ? call + probe_() : call);
        };
    }
    ~FrameTrace() {
        game::CallTraceWatcher = nullptr;
        game::CallTraceOn = false;
    }
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    const std::vector<std::string>& Events() {
        Flush();
        return events_;
    }
    // Only the calls (no draws).
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const std::string& e : Events()) {
            if (e.rfind("draw ", 0) != 0) calls.push_back(e);
        }
        return calls;
    }
    // Position of the first event starting with the text at or after `from`; -1 when none.
    int Find(const std::string& prefix, int from = 0) {
        const std::vector<std::string>& events = Events();
        for (size_t i = static_cast<size_t>(from); i < events.size(); ++i) {
            if (events[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        }
        return -1;
    }

private:
    void Flush() {
        const std::vector<plat::RecordedDraw>& draws = recorder_.draws();
        for (; drawsSeen_ < draws.size(); ++drawsSeen_) events_.push_back("draw " + std::to_string(draws[drawsSeen_].tag));
    }
    plat::Recorder& recorder_;
    std::function<std::string()> probe_;
    size_t drawsSeen_;
    std::vector<std::string> events_;
};

inline bool SourceIs(const plat::RecordedDraw& d, int left, int top, int right, int bottom) {
    return d.src.left == left && d.src.top == top && d.src.right == right && d.src.bottom == bottom;
}

}  // namespace fieldframetest
