// The skull wraith drifts by a movement technique (and, in its "zwra" variant, strikes from afar);
// the griffon keeps thinking while it walks; the udjat has a long and a short attack; the
// hippogriff turns only in its think and starts its main attack from up to 300 pixels away. The
// combo chains at the end continue the combos of the playable characters' doubles.
#include "monsters/behaviours_wraiths.h"

#include <string>

#include "base/random.h"
#include "combat/technique_loading.h"
#include "monsters/behaviour_frame.h"
#include "monsters/motion_step.h"
#include "monsters/think_rules.h"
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

using RA = RuleAction;

// Every wraith drifts by its move "ido1"; only the "zwra" variant strikes.
constexpr ThinkRule kWraithRules[] = {
    {.rollLow = 0, .rollHigh = 0, .suffix = "ido1", .value = 2, .aim = false},
};
constexpr ThinkRule kStrikingWraithRules[] = {
    {.rollLow = 5, .rollHigh = 5, .when = OneIn<2>, .suffix = "waz1"},
    {.rollLow = 10, .rollHigh = 10, .window = Near(280, 150), .suffix = "waz3"},
    {.rollLow = 11, .rollHigh = 11, .window = Near(280, 150), .suffix = "waz4"},
};

// Roll 10: one draw in two lets the griffon strike, "waz1" near (keeping its target), "waz1b"
// from farther off.
constexpr ThinkRule kGriffonRules[] = {
    {.rollLow = 0, .rollHigh = 0, .action = RA::Walk, .value = 3},
    {.rollLow = 5, .rollHigh = 5, .when = OneIn<3>, .suffix = "ido3", .aim = false},
    {.rollLow = 5, .rollHigh = 5, .when = OneIn<2>, .suffix = "ido4", .otherwise = true},
    {.rollLow = 10, .rollHigh = 10, .action = RA::Coin},
    {.rollLow = 10, .rollHigh = 10, .window = Near(250, 180), .when = CoinHeads, .suffix = "waz1", .aim = false},
    {.rollLow = 10, .rollHigh = 10, .window = Near(320, 250), .when = CoinHeads, .suffix = "waz1b", .otherwise = true},
    {.rollLow = 11, .rollHigh = 11, .action = RA::Coin},
    {.rollLow = 11, .rollHigh = 11, .window = Near(180, 150), .when = CoinHeads, .suffix = "waz2"},
};

constexpr ThinkRule kUdjatRules[] = {
    {.rollLow = 5, .rollHigh = 5, .when = OneIn<2>, .action = RA::BusyReaction, .value = 3},
    {.rollLow = 10, .rollHigh = 10, .window = Near(320, 250), .suffix = "waz1"},
    {.rollLow = 11, .rollHigh = 11, .window = Near(200, 60), .suffix = "waz2"},
};

// Roll 1 turns the hippogriff back to the leader whether or not "waz2" starts; roll 5 draws one
// in three before the window is measured.
constexpr ThinkRule kHippogriffRules[] = {
    {.rollLow = 3, .rollHigh = 3, .window = Far(150, 60), .suffix = "ido1", .aim = false},
    {.rollLow = 1, .rollHigh = 1, .window = NearEither(300, 60), .suffix = "waz2", .aimLeader = true},
    {.rollLow = 1, .rollHigh = 1, .action = RA::Aim, .aimLeader = true, .otherwise = true},
    {.rollLow = 2, .rollHigh = 2, .window = Near(100, 60), .suffix = "waz1"},
    {.rollLow = 5, .rollHigh = 5, .action = RA::Coin, .value = 3},
    {.rollLow = 5, .rollHigh = 5, .window = Near(250, 200), .when = CoinHeads, .suffix = "waz3", .aimLeader = true},
};

constexpr ThinkTable kGriffonThink{.rules = kGriffonRules};
constexpr ThinkTable kUdjatThink{.rules = kUdjatRules};
constexpr ThinkTable kHippogriffThink{.rules = kHippogriffRules, .beforeRoll = FaceOnThink};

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

}  // namespace

void SkullWraithAct(int slot) { RunBehaviourEntry(slot, kWraithEntry); }
void GriffonAct(int slot) { RunBehaviourEntry(slot, kGriffonEntry); }
void UdjatAct(int slot) { RunBehaviourEntry(slot, kUdjatEntry); }
void HippogriffAct(int slot) { RunBehaviourEntry(slot, kHippogriffEntry); }

void SkullWraithThink(int slot) {
    const ActorRecord& a = Actors[At(slot)];
    // A scripted wraith that cannot be hit never rolls.
    if (FieldSubState < 1 && a.maxHp != 0) {
        ThinkContext ctx{.slot = slot, .roll = ActionRoll(slot, true)};
        RunThinkRules(ctx, kWraithRules);
        if (a.subCode == "zwra") RunThinkRules(ctx, kStrikingWraithRules);
    }
    MonsterMotionStep(slot);
}

void GriffonThink(int slot) { RunThink(slot, kGriffonThink); }
void UdjatThink(int slot) { RunThink(slot, kUdjatThink); }
void HippogriffThink(int slot) { RunThink(slot, kHippogriffThink); }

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
