// story/ending_rows.cpp: writing the ending's scene tables on one line counter.
#include "story/ending_rows.h"

#include <regex>
#include <sstream>

#include "base/game_error.h"
#include "base/scene_text.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "script/event_script.h"

namespace game {

namespace {

// Holds compares the [companion 15] operand as the text "15", so this number and that literal must
// change together.
constexpr int kAliceCompanion = 15;
constexpr std::string_view kLeaderCodes[] = {"tia", "mor", "cro", "liv", "ril", "res", "oli", "las"};

// Text codes around a message: 998 opens the window part clean; 000 types nothing and may be the
// code skipped after a 997 hand-over; 997 runs the next line as soon as the text is typed.
constexpr std::string_view kClean = "998";
constexpr std::string_view kMayBeLost = "000";
constexpr std::string_view kGoOn = "997";

// Being noreturn, this lets Holds end on a call to it without returning a value.
[[noreturn]] void ConditionError(const SceneTables& table, const std::string& condition) {
    throw base::GameError("scene " + std::string(table.key) + ": unknown condition [" + condition + "]");
}

// A condition is a keyword followed by operands split at white space. An unknown keyword or a
// malformed operand throws and names the table, so a typing slip in a scene does not just drop a
// row.
bool Holds(const SceneTables& table, const SceneRow& row, bool earlierHeld) {
    if (row.condition.empty()) return true;
    if (row.condition == "else") return !earlierHeld;
    std::istringstream in(row.condition);
    std::string what;
    in >> what;
    if (what == "leader") {
        bool any = false;
        bool match = false;
        int id = 0;
        while (in >> id) {
            any = true;
            if (id == SceneLeader()) match = true;
        }
        // The list is read to its end even after a match, so a bad word behind a matching id still
        // throws. Reading must have stopped at the end of the text with at least one id found:
        // "leader 2 4 6" passes, "leader" and "leader 2 x" throw.
        if (!any || !in.eof()) ConditionError(table, row.condition);
        return match;
    }
    if (what == "companion") {
        std::string which;
        in >> which;
        if (which == "15") return CompanionIsAlice();
        if (which == "present") return CompanionIsPresent();
        ConditionError(table, row.condition);
    }
    if (what == "flag") {
        int index = -1;
        std::string eq;
        int value = 0;
        // The spaces around the sign are required: "flag 80 = 1" parses, while "flag 80=1" reads
        // "=1" as the sign, finds no value and throws. The index is checked here, before it is
        // used on StoryFlags.
        if (!(in >> index >> eq >> value) || eq != "=" || index < 0 || index >= kStoryFlagCount) {
            ConditionError(table, row.condition);
        }
        return StoryFlags[static_cast<size_t>(index)] == value;
    }
    ConditionError(table, row.condition);
}

// "@leader<suffix>" and "@boss<suffix>" become the actor's code and the suffix.
std::string TechniqueName(const std::string& name) {
    // With the leader's code "tia", "@leaderTOKU1" becomes "tiaTOKU1". The boss code is read from
    // slot 5 at the time of the call, so that actor has to be set up before the rows are written.
    constexpr std::string_view kLeader = "@leader";
    constexpr std::string_view kBoss = "@boss";
    if (name.rfind(kLeader, 0) == 0) return LeaderTechniqueCode() + name.substr(kLeader.size());
    if (name.rfind(kBoss, 0) == 0) return Actors[5].code + name.substr(kBoss.size());
    return name;
}

// The extra rows travel through the shared parser as technique rows whose name carries the
// command and its number: "~<command>~<number>~<name>".
struct ExtraRow {
    const char* pattern;
    const char* replacement;
};
// Each pattern starts at the line number, so a condition in front of it stays untouched. "27
// PlayMusic se-non 30" becomes "27 ActorTechnique 0 ~5~30~se-non"; a PlayMusic without a number
// does not match and goes to the shared parser as it is.
const ExtraRow kExtraRows[] = {
    {R"((\d+) ActorEffect (-?\d+) (\S+) (-?\d+))", "$1 ActorTechnique $2 ~55~$4~$3"},
    {R"((\d+) SpawnMonster (-?\d+) (-?\d+))", "$1 ActorTechnique $2 ~56~$3~"},
    {R"((\d+) StartBossFight)", "$1 ActorTechnique 0 ~57~0~"},
    {R"((\d+) PlayMusic (\S+) (-?\d+))", "$1 ActorTechnique 0 ~5~$3~$2"},
};

void DecodeExtraRow(const SceneTables& table, SceneRow& row) {
    if (row.command != 7 || row.name.empty() || row.name[0] != '~') return;
    const size_t second = row.name.find('~', 1);
    // Without the npos test, second + 1 would wrap to 0 and the search would start over at the
    // front of the name.
    const size_t third = second == std::string::npos ? std::string::npos : row.name.find('~', second + 1);
    if (third == std::string::npos) throw base::GameError("scene " + std::string(table.key) + ": bad row " + row.name);
    const int command = std::stoi(row.name.substr(1, second - 1));
    const int number = std::stoi(row.name.substr(second + 1, third - second - 1));
    std::string name = row.name.substr(third + 1);
    row.command = command;
    row.name = std::move(name);
    // The number goes to the operand its command reads: "~5~30~se-non" ends as command 5 with a =
    // 30 and the name "se-non". Commands 55 and 56 keep the slot already parsed into c.
    switch (command) {
        case 55: row.b = number; break;
        case 56: row.a = number; break;
        case 57: row.c = 0; break;
        case 5: row.a = number; row.c = 0; break;
        default: break;
    }
}

}  // namespace

std::vector<SceneRow> ParseEndingRows(const SceneTables& table) {
    std::string script(table.script);
    for (const ExtraRow& extra : kExtraRows) script = std::regex_replace(script, std::regex(extra.pattern), extra.replacement);
    // The rewritten table only views the local script string, which therefore has to outlive the
    // parse.
    const SceneTables rewritten{table.key, table.setup, script};
    std::vector<SceneRow> rows = ParseSceneScript(rewritten);
    for (SceneRow& row : rows) DecodeExtraRow(table, row);
    return rows;
}

std::string LeaderTechniqueCode() {
    for (std::string_view code : kLeaderCodes) {
        if (Actors[1].code == code) return std::string(code);
    }
    return std::string(kLeaderCodes[7]);
}

bool CompanionIsAlice() { return CompanionKind == kAliceCompanion; }
// With CompanionKind 0 or below both companion conditions fail, and they can't both hold at once.
bool CompanionIsPresent() { return CompanionKind >= 1 && CompanionKind != kAliceCompanion; }

void EndingLineWriter::Rows(const SceneTables& table, const RowPatch& patch) {
    // [else] holds when no earlier alternative of its number held.
    int groupLine = -1;
    bool groupHeld = false;
    for (SceneRow row : ParseEndingRows(table)) {
        if (row.line != groupLine) {
            groupLine = row.line;
            groupHeld = false;
        }
        // Only neighbouring rows with the same number form a group. Plain conditions are tested
        // independently, so two that both hold are both written, on two successive lines.
        const bool holds = row.condition == "else" ? !groupHeld : Holds(table, row, groupHeld);
        if (holds) groupHeld = true;
        if (!holds) continue;
        if (row.command == 7) row.name = TechniqueName(row.name);
        // The patch sees the finished technique name, so an "@leader" it puts in would not be
        // expanded. The text is looked up afterwards, so a changed textKey takes effect.
        if (patch) patch(row);
        std::string text;
        if (!row.textKey.empty()) {
            const std::string words = base::FindSceneText(row.textKey).value_or("");
            // The order of the codes matters: after a 997 hand-over the skipped code is 000, and
            // 998 still runs. An unknown text key leaves the words empty but keeps the codes and
            // the line.
            text = goOnTexts_ ? std::string(kMayBeLost) + std::string(kClean) + words + std::string(kGoOn)
                              : std::string(kClean) + words;
        }
        counter_ += 1;
        ScriptSetLine(counter_, row.command, row.c, row.name, row.a, row.b, text);
    }
}

// Call this after the last Rows, since the counter at this moment decides where the scene ends.
int EndingLineWriter::End(std::string_view key, const std::array<int, 11>& kinds) {
    return EndSceneScript(key, counter_, kinds);
}

void PlacePartyActor(int slot, float x, float y, int facing) {
    const size_t s = static_cast<size_t>(slot);
    ActorX[s] = x;
    ActorY[s] = y;
    if (facing >= 0) Actors[s].facing = facing;
}

void PlaceScriptedActor(int slot, float x, float y, int kind, int facing, int armed) {
    const size_t s = static_cast<size_t>(slot);
    ActorX[s] = x;
    ActorY[s] = y;
    // The setup runs before facing and armed are assigned, so the caller's values win over
    // whatever it stores there.
    SetupScriptedActor(slot, kind);
    Actors[s].facing = facing;
    if (armed >= 0) Actors[s].armed = armed;
}

}  // namespace game
