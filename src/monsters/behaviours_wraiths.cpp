// The skull wraith drifts by a movement technique (and, in its "zwra" variant, strikes from afar);
// the griffon keeps thinking while it walks; the udjat has a long and a short attack; the
// hippogriff turns only in its think and starts its main attack from up to 300 pixels away. The
// combo chains at the end continue the combos of the playable characters' doubles.
#include "monsters/behaviours_wraiths.h"

#include <string>

#include "base/random.h"
#include "combat/technique_loading.h"
#include "monsters/behaviour_frame.h"
#include "monsters/behaviour_rows.h"
#include "monsters/behaviour_standins.h"
#include "monsters/motion_step.h"
#include "party/actors.h"
#include "shell/main_loop.h"

namespace game {

namespace {

size_t At(int slot) { return static_cast<size_t>(slot); }

constexpr EntryFacing kStrictWhileNotBusy{FaceWhen::NotBusy, false, true};
constexpr BehaviourEntry kWraithEntry{
    kStrictWhileNotBusy, {{{1, SkullWraithThink}, {-1}, {5}, {2}, {43}}}, false};
constexpr BehaviourEntry kGriffonEntry{
    kStrictWhileNotBusy, {{{1, GriffonThink}, {-1}, {5}, {2, GriffonThink}, {43}}}, false};
constexpr BehaviourEntry kUdjatEntry{kStrictWhileNotBusy, {{{1, UdjatThink}, {-1}, {5}, {2}, {43}}}, true};
constexpr BehaviourEntry kHippogriffEntry{{FaceWhen::Never}, {{{1, HippogriffThink}, {2}, {5}, {-1}}}, true};

constexpr RuleRow kWraithRows[] = {
    {0, 0, RowWindow::Any, 0, 0, RowDoes::Technique, "ido1", 0, 2, RowAim::Keep},
    {5, 5, RowWindow::Any, 0, 0, RowDoes::Technique, "waz1", 0, 5, RowAim::Choose, kAnyLevel, 2, "zwra"},
    {10, 10, RowWindow::Near, 280, 150, RowDoes::Technique, "waz3", 0, 5, RowAim::Choose, kAnyLevel, 0, "zwra"},
    {11, 11, RowWindow::Near, 280, 150, RowDoes::Technique, "waz4", 0, 5, RowAim::Choose, kAnyLevel, 0, "zwra"},
};

constexpr RuleRow kGriffonRows[] = {
    {0, 0, RowWindow::Any, 0, 0, RowDoes::Reaction, "", 3, 2, RowAim::Keep},
    {5, 5, RowWindow::Any, 0, 0, RowDoes::Technique, "ido3", 0, 5, RowAim::Keep, kAnyLevel, 3},
    {5, 5, RowWindow::Any, 0, 0, RowDoes::Technique, "ido4", 0, 5, RowAim::Choose, kAnyLevel, 2},
    {10, 10, RowWindow::Near, 250, 180, RowDoes::Technique, "waz1", 0, 5, RowAim::Keep, kAnyLevel, 2},
    {10, 10, RowWindow::Near, 320, 250, RowDoes::Technique, "waz1b", 0, 5, RowAim::Choose, kAnyLevel, kSameDraw},
    {11, 11, RowWindow::Near, 180, 150, RowDoes::Technique, "waz2", 0, 5, RowAim::Choose, kAnyLevel, 2},
};

constexpr RuleRow kUdjatRows[] = {
    {5, 5, RowWindow::Any, 0, 0, RowDoes::Reaction, "", 3, 5, RowAim::Keep, kAnyLevel, 2},
    {10, 10, RowWindow::Near, 320, 250, RowDoes::Technique, "waz1", 0, 5, RowAim::Choose},
    {11, 11, RowWindow::Near, 200, 60, RowDoes::Technique, "waz2", 0, 5, RowAim::Choose},
};

constexpr RuleRow kHippogriffRows[] = {
    {3, 3, RowWindow::Away, 150, 60, RowDoes::Technique, "ido1", 0, 5, RowAim::Keep},
    {1, 1, RowWindow::EitherNear, 300, 60, RowDoes::Technique, "waz2", 0, 5, RowAim::Leader},
    {1, 1, RowWindow::Any, 0, 0, RowDoes::Nothing, "", 0, 0, RowAim::Leader},
    {2, 2, RowWindow::Near, 100, 60, RowDoes::Technique, "waz1", 0, 5, RowAim::Choose},
    {5, 5, RowWindow::Near, 250, 200, RowDoes::Technique, "waz3", 0, 5, RowAim::Leader, kAnyLevel, 3},
};

// The combo chains: one row per stage (stage 3 has one row per value of its draw 0..3), the
// technique of each character and the stage that follows.
struct ComboRow {
    float stage;
    int draw;   // -1: no draw at this stage
    const char* names[3];   // "tia", "mor", "cro"
    float next;
};
constexpr int kComboDrawStage = 3;
constexpr int kComboDraws = 4;
constexpr ComboRow kComboRows[] = {
    {1, -1, {"waz2", "waz1b", "waz1c"}, 2},
    {2, -1, {"waz3", "waz3", "waz3"}, 3},
    {3, 0, {"waz1", "waz1", "waz3e"}, 4},
    {3, 1, {"waz7b", "waz7b", "waz1c"}, 0},
    {3, 2, {"waz9b", "waz14b", "waz3c"}, 0},
    {3, 3, {"wazTH2", "waz16b", "waztomc"}, 0},
    {4, -1, {"waz2b", "waz1b", "waz7b"}, 5},
    {5, -1, {"waz7b", "waz16b", "wazDS2"}, 0},
};
constexpr const char* kComboCodes[] = {"tia", "mor", "cro"};

void ComboChain(int slot, size_t column) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    float& stage = MonWorkA[At(slot)];
    const int draw = stage == kComboDrawStage ? base::RandomDraw(kComboDraws) : -1;
    for (const ComboRow& row : kComboRows) {
        if (row.stage != stage || row.draw != draw) continue;
        LoadActorTechnique(slot, Actors[At(slot)].code + row.names[column]);
        stage = row.next;
        return;
    }
}

void RowThink(int slot, std::span<const RuleRow> rows) {
    if (FieldSubState < 1) RunRuleRows(slot, ActionRoll(slot, true), rows);
    MonsterMotionStep(slot);
}

}  // namespace

void SkullWraithAct(int slot) { RunBehaviourEntry(slot, kWraithEntry); }
void GriffonAct(int slot) { RunBehaviourEntry(slot, kGriffonEntry); }
void UdjatAct(int slot) { RunBehaviourEntry(slot, kUdjatEntry); }
void HippogriffAct(int slot) { RunBehaviourEntry(slot, kHippogriffEntry); }

void SkullWraithThink(int slot) {
    // A scripted wraith that cannot be hit never rolls.
    if (FieldSubState < 1 && Actors[At(slot)].maxHp != 0) RunRuleRows(slot, ActionRoll(slot, true), kWraithRows);
    MonsterMotionStep(slot);
}

void GriffonThink(int slot) { RowThink(slot, kGriffonRows); }
void UdjatThink(int slot) { RowThink(slot, kUdjatRows); }

void HippogriffThink(int slot) {
    if (FieldSubState < 1) {
        FaceLeader(slot);
        RunRuleRows(slot, ActionRoll(slot, true), kHippogriffRows);
    }
    MonsterMotionStep(slot);
}

void TialComboChain(int slot) { ComboChain(slot, 0); }
void MoriComboChain(int slot) { ComboChain(slot, 1); }
void CrowComboChain(int slot) { ComboChain(slot, 2); }

void SetWorkValuesAtPlacement(int slot) {
    if (slot < kFirstMonsterSlot || slot > kLastMonsterSlot) return;
    const std::string& code = Actors[At(slot)].code;
    for (const char* combo : kComboCodes) {
        if (code == combo) MonWorkA[At(slot)] = 1;
    }
    if (code == "zman") {
        MonWorkA[At(slot)] = 1;
        MonWorkB[At(slot)] = 0;
    }
}

}  // namespace game
