// tests/areas/camp_scenes_fixture.h: the camp's people on a prepared state: every module reset,
// the camp kinds named after their codes, leader TIAL with full hit points, and a dump of the
// script buffer as one compact line per script line.
#pragma once
#include <string>
#include <vector>

#include "field/screens.h"
#include "menus/cast.h"
#include "monsters/kind_table.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "shell/field_test_support.h"
#include "support/numbered_name.h"

namespace camptest {

// The codes of the camp kinds the people use; other kinds are named "k<n>".
inline std::string KindCode(int kind) {
    switch (kind) {
        case 15: return "pmit";
        case 20: return "ptia";
        case 21: return "pmor";
        case 23: return "pliv";
        case 28: return "plas";
        case 29: return "pam";
        case 33: return "pwana";
        default: return testsupport::NumberedName("k", kind);
    }
}

// One script line, compact: "M1 face/side@x,y" for messages, "C1"/"C2" for closes, and
// "<command> a,b,c name" for the rest; the end line is "end".
inline std::string LineText(int n) {
    const game::ScriptLineRecord& l = game::ScriptLines[static_cast<size_t>(n)];
    switch (l.command) {
        case 0: return "end";
        case 1:
        case 2:
            return "M" + std::to_string(l.command) + " " + l.name + "/" + std::to_string(l.c) + "@" +
                   std::to_string(l.a) + "," + std::to_string(l.b);
        case -1: return "C1";
        case -2: return "C2";
        default: {
            std::string s = std::to_string(l.command) + " " + std::to_string(l.a) + "," + std::to_string(l.b) + "," +
                            std::to_string(l.c);
            if (!l.name.empty()) s += " " + l.name;
            return s;
        }
    }
}

// Lines 1.. up to and including the first end line (at most 160).
inline std::vector<std::string> Dump() {
    std::vector<std::string> out;
    for (int n = 1; n < game::kScriptLineCount; ++n) {
        out.push_back(LineText(n));
        if (game::ScriptLines[static_cast<size_t>(n)].command == 0) break;
    }
    return out;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += (s.empty() ? "" : "; ") + l;
    return s;
}

inline int CountOf(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

class CampTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Prepare();
    }
    // Back to the prepared state: for a table of cases inside one test.
    void Prepare() {
        fieldframetest::ResetEveryModule();
        for (int k = 0; k < game::kMonsterKindCount; ++k) {
            game::MonsterKinds[static_cast<size_t>(k)].code = KindCode(k);
            game::MonsterKinds[static_cast<size_t>(k)].name = "kind" + std::to_string(k);
        }
        game::AreaName = "キャンプ";
        game::CurrentCharacter = 1;
        game::Actors[1].state = 1;
        game::Actors[1].hp = 80;
        game::Actors[1].maxHp = 80;
        game::ActorX[1] = 512.0f;
        game::ActorY[1] = 300.0f;
        // A line left over from an earlier script must never pass for an end line.
        for (auto& line : game::ScriptLines) line.command = 999;
        game::CallTraceOn = true;
        recorder().clear();
    }
    void At(int x, int y) {
        game::CurrentScreenX = x;
        game::CurrentScreenY = y;
    }
    static int& Flag(int n) { return game::StoryFlags[static_cast<size_t>(n)]; }
    static int& CastStatus(int entry) { return game::Cast[static_cast<size_t>(entry)].status; }
    // The kind in a slot, by the name the fixture gave it; "" for a free slot.
    static std::string KindIn(int slot) {
        const game::ActorRecord& a = game::Actors[static_cast<size_t>(slot)];
        return a.state == 0 ? "" : a.name;
    }
};

}  // namespace camptest
