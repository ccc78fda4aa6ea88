// story/scene_rows.cpp: parsing and writing the scene tables.
#include "story/scene_rows.h"

#include <cstdio>
#include <optional>

#include "base/game_error.h"
#include "base/scene_text.h"
#include "media/tint.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "script/event_script.h"

namespace game {

namespace {

// Receives a copy of the finished script and actor state at the end of EndSceneScript. While it is
// empty, no dump is built.
SceneDumpHook DumpHook;

// Highest index a script may use. The end marker needs a line of its own, so the last row must
// stop at least one line before this.
constexpr int kLastLine = kScriptLineCount - 1;

// Window placements of the message rows.
constexpr int kWindow1X = 50;
constexpr int kWindow1Y = 40;
constexpr int kWindow2X = 70;
constexpr int kWindow2Y = 320;

// Opens a message text at the top left of a clean window part.
constexpr std::string_view kClearWindowCode = "998";

// Commands that take no operand, by their row name.
struct PlainCommand {
    std::string_view name;
    int command;
};
// ParseRow compares a row's command word with these names exactly, including case. A name must
// stay unique across the three command tables and the words ParseRow handles itself, because a
// match does not stop the later lookups.
constexpr PlainCommand kPlainCommands[] = {
    {"Close1", -1},     {"Close2", -2},      {"FadeIn", 12},    {"FadeOut", 13},  {"EndPicture", 203},
    {"PageModeOn", 60}, {"PageModeOff", 61}, {"StaffRoll", 45}, {"AutoPlay", 58}, {"PanelOn", 211},
    {"PanelOff", 212},  {"BossBanner", 25},  {"SaveScreen", 224},
};
// Commands with one number operand, and the field it goes to.
enum class Field { A, C };
// The field matters because ScriptSetLine takes a and c as separate arguments: "Wait 30" puts 30
// in a, while "RemoveActor 6" puts 6 in c.
struct NumberCommand {
    std::string_view name;
    int command;
    Field field;
};
constexpr NumberCommand kNumberCommands[] = {
    {"Wait", 41, Field::A},         {"RemoveActor", 220, Field::C}, {"ShakeScreen", 200, Field::C},
    {"SetTimeOfDay", 227, Field::C}, {"AreaAmbient", 54, Field::C}, {"SetSurfaceCode", 52, Field::C},
    {"StoryScene", 53, Field::C},   {"SetLightMode", 225, Field::C}, {"ChangeLeader", 46, Field::C},
};
// Commands with one name operand.
struct NameCommand {
    std::string_view name;
    int command;
};
constexpr NameCommand kNameCommands[] = {
    {"PlayMusic", 5}, {"PlaySound", 19}, {"ShowPicture", 38}, {"ShowPictureBehind", 39},
};

// A cursor over one row's text.
class RowReader {
public:
    // Keeps only a view, so the text must outlive the reader. The readers below skip leading
    // blanks themselves, so callers need not do it between operands.
    explicit RowReader(std::string_view text) : text_(text) {}
    void SkipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    bool AtEnd() {
        SkipBlanks();
        return pos_ >= text_.size();
    }
    // The next blank-separated word.
    std::string_view Word() {
        SkipBlanks();
        size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ' ') ++pos_;
        return text_.substr(start, pos_ - start);
    }
    // Reads an optional minus and digits, and stops at the first other character, so "83=1" gives
    // 83 and leaves "=1" to be read. With no digit, or a lone minus, the cursor goes back to the
    // start of the token and the result is empty.
    std::optional<int> Number() {
        SkipBlanks();
        size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        if (pos_ == start || (pos_ == start + 1 && text_[start] == '-')) {
            pos_ = start;
            return std::nullopt;
        }
        return std::stoi(std::string(text_.substr(start, pos_ - start)));
    }
    // Consumes the character only when it comes next; otherwise just the blanks before it are
    // passed.
    bool Take(char ch) {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == ch) {
            ++pos_;
            return true;
        }
        return false;
    }
    // "(a, b)"
    bool Pair(int& a, int& b) {
        if (!Take('(')) return false;
        auto x = Number();
        if (!x || !Take(',')) return false;
        auto y = Number();
        if (!y || !Take(')')) return false;
        a = *x;
        b = *y;
        return true;
    }
    // "[condition]" or nothing.
    std::string Condition() {
        SkipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != '[') return {};
        size_t close = text_.find(']', pos_);
        if (close == std::string_view::npos) return "[";
        std::string inner(text_.substr(pos_ + 1, close - pos_ - 1));
        pos_ = close + 1;
        return inner.empty() ? "[" : inner;
    }
    // A double-quoted string.
    std::optional<std::string> Quoted() {
        SkipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != '"') return std::nullopt;
        size_t close = text_.find('"', pos_ + 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::string inner(text_.substr(pos_ + 1, close - pos_ - 1));
        pos_ = close + 1;
        return inner;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Does not return, so callers may use the checked value straight after the call. The message
// carries the scene key and the row text, enough to find the row in its table.
[[noreturn]] void RowError(const SceneTables& scene, std::string_view row, std::string_view what) {
    throw base::GameError("scene " + std::string(scene.key) + ": " + std::string(what) + " in row \"" +
                          std::string(row) + "\"");
}

std::string TextKey(const SceneTables& scene, int line) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", line);
    return std::string(scene.key) + "." + number;
}

// One row of the notation into a SceneRow.
SceneRow ParseRow(const SceneTables& scene, std::string_view text) {
    SceneRow row;
    RowReader in(text);
    row.condition = in.Condition();
    if (row.condition == "[") RowError(scene, text, "unclosed condition");
    auto line = in.Number();
    if (!line) RowError(scene, text, "no line number");
    row.line = *line;
    const std::string_view command = in.Word();
    bool known = false;
    for (const PlainCommand& p : kPlainCommands) {
        if (command == p.name) {
            row.command = p.command;
            known = true;
        }
    }
    // A close row may carry a c operand, which the command does not read.
    if (row.command == -1 || row.command == -2) {
        if (auto c = in.Number()) row.c = *c;
    }
    for (const NumberCommand& n : kNumberCommands) {
        if (command != n.name) continue;
        auto value = in.Number();
        if (!value) RowError(scene, text, "missing number");
        row.command = n.command;
        (n.field == Field::A ? row.a : row.c) = *value;
        known = true;
    }
    for (const NameCommand& n : kNameCommands) {
        if (command != n.name) continue;
        row.name = std::string(in.Word());
        if (row.name.empty()) RowError(scene, text, "missing name");
        row.command = n.command;
        known = true;
    }
    std::string textSuffix;
    if (command == "M1" || command == "M2") {
        const bool first = command == "M1";
        row.command = first ? 1 : 2;
        // These are defaults that the operands below may replace. M1 starts at (50, 40) with side
        // 1, M2 at (70, 320) with side 2. The row "1 M1 damF1 side 2 at (70, 320)" thus ends with
        // command 1, name damF1, c 2, a 70 and b 320.
        row.a = first ? kWindow1X : kWindow2X;
        row.b = first ? kWindow1Y : kWindow2Y;
        row.c = first ? 1 : 2;
        std::string face(in.Word());
        if (face.empty()) RowError(scene, text, "missing face");
        // The word "page" stands where a face name would. Such a row keeps its name empty and
        // starts at (0, 0), and is accepted for M1 only.
        if (face == "page") {
            if (!first) RowError(scene, text, "page line outside window 1");
            row.a = 0;
            row.b = 0;
            row.c = 1;
        } else {
            row.name = face;
        }
        // The operands may come in any order, and a repeated one overrides the earlier value.
        while (!in.AtEnd()) {
            std::string_view word = in.Word();
            if (word == "side") {
                auto side = in.Number();
                if (!side || (*side != 1 && *side != 2)) RowError(scene, text, "bad face side");
                row.c = *side;
            } else if (word == "at") {
                if (!in.Pair(row.a, row.b)) RowError(scene, text, "bad position");
            } else if (word == "text") {
                textSuffix = std::string(in.Word());
                if (textSuffix.empty()) RowError(scene, text, "missing text name");
            } else {
                RowError(scene, text, "unknown message operand");
            }
        }
        row.textKey = TextKey(scene, row.line);
        if (!textSuffix.empty()) row.textKey += "." + textSuffix;
        known = true;
    } else if (command == "ActorTechnique") {
        auto slot = in.Number();
        row.name = std::string(in.Word());
        if (!slot || row.name.empty()) RowError(scene, text, "bad technique row");
        row.command = 7;
        row.c = *slot;
        known = true;
    } else if (command == "SetFacing") {
        // The slot comes first in the row but goes to c, and the facing goes to a. SetStoryFlag
        // follows the same pattern, with the flag index in c and its value in a.
        auto slot = in.Number();
        auto facing = in.Number();
        if (!slot || !facing) RowError(scene, text, "bad facing row");
        row.command = 43;
        row.c = *slot;
        row.a = *facing;
        known = true;
    } else if (command == "PlaceActor") {
        auto slot = in.Number();
        if (!slot || !in.Pair(row.a, row.b)) RowError(scene, text, "bad placement row");
        row.command = 206;
        row.c = *slot;
        known = true;
    } else if (command == "Warp") {
        if (!in.Pair(row.a, row.b)) RowError(scene, text, "bad warp screen");
        auto placement = in.Number();
        if (!placement) RowError(scene, text, "missing placement code");
        row.command = 51;
        row.c = *placement;
        known = true;
    } else if (command == "SetStoryFlag") {
        auto flag = in.Number();
        auto value = in.Number();
        if (!flag || !value) RowError(scene, text, "bad flag row");
        row.command = 17;
        row.c = *flag;
        row.a = *value;
        known = true;
    } else if (command == "GiveItem") {
        if (!in.Pair(row.a, row.b)) RowError(scene, text, "bad item");
        auto count = in.Number();
        if (!count) RowError(scene, text, "missing item count");
        row.command = 65;
        row.c = *count;
        known = true;
    } else if (command == "Caption") {
        auto caption = in.Quoted();
        if (!caption) RowError(scene, text, "caption without quotes");
        row.command = 62;
        row.name = *caption;
        known = true;
    }
    if (!known) RowError(scene, text, "unknown command");
    // Catches an operand the command does not take, which would otherwise be dropped without
    // notice.
    if (!in.AtEnd()) RowError(scene, text, "extra operands");
    return row;
}

// Whether a condition holds now; `previous` is the result of the last conditional row, for [else].
bool ConditionHolds(const SceneTables& scene, const SceneRow& row, bool previous) {
    if (row.condition.empty()) return true;
    // Answers to the one condition evaluated last, not to a whole group of alternatives.
    if (row.condition == "else") return !previous;
    RowReader in(row.condition);
    std::string_view what = in.Word();
    if (what == "leader") {
        bool any = false;
        bool match = false;
        while (auto id = in.Number()) {
            any = true;
            if (*id == SceneLeader()) match = true;
        }
        if (!any || !in.AtEnd()) RowError(scene, row.condition, "bad leader condition");
        return match;
    }
    if (what == "flag") {
        auto index = in.Number();
        auto value = (in.Take('=') ? in.Number() : std::nullopt);
        // The index is checked before it is used on StoryFlags, so a wrong number in a table
        // raises an error instead of reading outside the array.
        if (!index || !value || *index < 0 || *index >= kStoryFlagCount) RowError(scene, row.condition, "bad flag condition");
        return StoryFlags[static_cast<size_t>(*index)] == *value;
    }
    if (what == "time") {
        if (in.Word() != "of" || in.Word() != "day") RowError(scene, row.condition, "bad time condition");
        auto phase = in.Number();
        if (!phase) RowError(scene, row.condition, "bad time condition");
        return TimeOfDay == *phase;
    }
    RowError(scene, row.condition, "unknown condition");
}

// One set-up row: "| slot | x | y | z | kind | facing | other |" with empty cells left out.
struct SetupRow {
    int slot = 0;
    // An absent value means the cell was empty, and StoreSetup then leaves that property of the
    // actor alone. Zero is a real value and is stored.
    std::optional<float> x, y, z;
    std::optional<int> kind, facing, armed, state;
};

// Each bar closes one cell and opens the next, so seven cells need eight bars. "| 1 | 50 | 60 | |
// | 2 | |" gives 1, 50, 60, two empty cells, 2 and an empty cell. Text before the first bar or
// after the last is ignored. The views point into the row.
std::vector<std::string_view> SplitCells(std::string_view row) {
    std::vector<std::string_view> cells;
    size_t start = row.find('|');
    while (start != std::string_view::npos) {
        size_t next = row.find('|', start + 1);
        if (next == std::string_view::npos) break;
        std::string_view cell = row.substr(start + 1, next - start - 1);
        while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
        while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
        cells.push_back(cell);
        start = next;
    }
    return cells;
}

// Lines without a bar and the heading row are passed over; every other line must be a full row.
// All rows are read before any is returned, so an error here comes before StoreSetup has changed
// an actor.
std::vector<SetupRow> ParseSetup(const SceneTables& scene) {
    std::vector<SetupRow> rows;
    std::string_view rest = scene.setup;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.find('|') == std::string_view::npos) continue;
        auto cells = SplitCells(line);
        if (!cells.empty() && cells[0] == "slot") continue;   // the heading row
        if (cells.size() != 7) RowError(scene, line, "set-up row without seven cells");
        SetupRow row;
        RowReader slot(cells[0]);
        auto number = slot.Number();
        // The actor arrays are indexed directly by slot, and the kinds array has eleven entries,
        // so 1 to 10 is the range that fits with index 0 unused.
        if (!number || *number < 1 || *number > 10) RowError(scene, line, "bad slot");
        row.slot = *number;
        auto number_in = [&](std::string_view cell) -> std::optional<int> {
            if (cell.empty()) return std::nullopt;
            RowReader in(cell);
            auto value = in.Number();
            if (!value || !in.AtEnd()) RowError(scene, line, "bad number");
            return value;
        };
        if (auto v = number_in(cells[1])) row.x = static_cast<float>(*v);
        if (auto v = number_in(cells[2])) row.y = static_cast<float>(*v);
        if (auto v = number_in(cells[3])) row.z = static_cast<float>(*v);
        row.kind = number_in(cells[4]);
        row.facing = number_in(cells[5]);
        if (!cells[6].empty()) {
            RowReader other(cells[6]);
            std::string_view field = other.Word();
            auto value = other.Number();
            if (!value || !other.AtEnd()) RowError(scene, line, "bad other cell");
            if (field == "armed") {
                row.armed = value;
            } else if (field == "state") {
                row.state = value;
            } else {
                RowError(scene, line, "unknown other cell");
            }
        }
        // A kind is allowed only for slots 5 to 10 and must be 0 to 35. Slots 1 to 4 can be placed
        // and turned but not set up as scripted actors.
        if (row.kind && (row.slot < 5 || *row.kind < 0 || *row.kind > 35)) RowError(scene, line, "bad kind");
        rows.push_back(row);
    }
    return rows;
}

// Stores the set-up in row order. A scripted actor gets its position, then SetupScriptedActor
// (which turns it to the leader), then the facing that counts. The leader's facing is stored
// after the companion's row when that row follows it.
void StoreSetup(const SceneTables& scene, std::array<int, 11>& kinds) {
    const auto rows = ParseSetup(scene);
    int leaderFacing = 0;
    bool leaderFacingHeld = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SetupRow& row = rows[i];
        const size_t s = static_cast<size_t>(row.slot);
        if (row.x) ActorX[s] = *row.x;
        if (row.y) ActorY[s] = *row.y;
        if (row.kind) {
            SetupScriptedActor(row.slot, *row.kind);
            kinds[s] = *row.kind;
        }
        // Stored after SetupScriptedActor, so the z of the row is the one that remains.
        if (row.z) ActorZ[s] = *row.z;
        if (row.facing) {
            // Looks only at the row directly after the leader's. With slot 1 followed by slot 4,
            // the facing waits until slot 4 has stored its own; with any other order it is stored
            // at once.
            if (row.slot == 1 && i + 1 < rows.size() && rows[i + 1].slot == 4) {
                leaderFacing = *row.facing;
                leaderFacingHeld = true;
            } else {
                Actors[s].facing = *row.facing;
            }
        }
        if (row.slot == 4 && leaderFacingHeld) {
            Actors[1].facing = leaderFacing;
            leaderFacingHeld = false;
        }
        if (row.armed) Actors[s].armed = *row.armed;
        if (row.state) Actors[s].state = *row.state;
    }
}

}  // namespace

// Takes one beat per line and splits it at the first ": ", so a heading must not contain that pair
// of characters. Row numbers run on across beats and do not restart at 1.
std::vector<SceneRow> ParseSceneScript(const SceneTables& scene) {
    std::vector<SceneRow> rows;
    std::string_view rest = scene.script;
    int expected = 1;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view beat = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        while (!beat.empty() && beat.front() == ' ') beat.remove_prefix(1);
        if (beat.empty()) continue;
        // "n. heading: rows"
        size_t colon = beat.find(": ");
        if (colon == std::string_view::npos) RowError(scene, beat, "beat without a heading");
        std::string_view body = beat.substr(colon + 2);
        constexpr std::string_view kSeparator = " \u00B7 ";
        while (!body.empty()) {
            // The split does not look at quotes, so a caption cannot contain the separator.
            size_t sep = body.find(kSeparator);
            std::string_view text = body.substr(0, sep);
            body = sep == std::string_view::npos ? std::string_view{} : body.substr(sep + kSeparator.size());
            SceneRow row = ParseRow(scene, text);
            // Alternatives share the number of the row before them: an [else] row, or a
            // conditional row after a conditional row of the same number.
            const bool alternative =
                row.condition == "else" || (!row.condition.empty() && !rows.empty() && !rows.back().condition.empty() &&
                                            rows.back().line == row.line);
            // After row 3 the expected number is 4. An [else] row must then say 3 again and leaves
            // the count alone, while the next ordinary row must say 4.
            if (alternative ? row.line != expected - 1 : row.line != expected) {
                RowError(scene, text, "row number out of sequence");
            }
            if (!alternative) ++expected;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Values outside 1 to 8 count as 8, so leader conditions always compare with a number in that
// range.
int SceneLeader() { return (CurrentCharacter >= 1 && CurrentCharacter <= 8) ? CurrentCharacter : 8; }

void SetSceneDumpHook(SceneDumpHook hook) { DumpHook = std::move(hook); }

// Both tables are parsed before their contents are applied: the script first, then the set-up
// inside StoreSetup. The rows whose condition holds are then written to the script lines, and the
// result is the index of the end marker.
int WriteScene(const SceneTables& scene) {
    const auto rows = ParseSceneScript(scene);
    std::array<int, 11> kinds{};
    StoreSetup(scene, kinds);

    int counter = 0;
    // Starting at true means an [else] row with no condition before it is skipped.
    bool previous = true;
    for (const SceneRow& row : rows) {
        const bool holds = ConditionHolds(scene, row, previous);
        // An [else] row leaves the result alone, so it never becomes the condition that a later
        // [else] answers to.
        if (!row.condition.empty() && row.condition != "else") previous = holds;
        if (!holds) continue;
        std::string text;
        if (!row.textKey.empty()) {
            // A text missing from the content leaves the window empty; a test keeps every key present.
            text = std::string(kClearWindowCode) + base::FindSceneText(row.textKey).value_or("");
        }
        counter += 1;
        // The argument order is c, name, a, b, not the alphabetical order of the fields.
        ScriptSetLine(counter, row.command, row.c, row.name, row.a, row.b, text);
    }
    return EndSceneScript(scene.key, counter, kinds);
}

// Takes the index of the last line written, 0 for an empty script, and puts command 0 on the next
// line as the end marker. The range is checked before the write. The kinds are indexed by slot and
// serve only the dump.
int EndSceneScript(std::string_view key, int lastLine, const std::array<int, 11>& kinds) {
    const int end = lastLine + 1;
    if (end < 1 || end > kLastLine) throw base::GameError("script end marker out of range: " + std::to_string(end));
    ScriptLines[static_cast<size_t>(end)].command = 0;

    if (DumpHook) {
        SceneDump dump;
        dump.scene = std::string(key);
        dump.endLine = end;
        // Copies lines by position without stopping at the marker, so a reader of the dump should
        // use endLine to tell where this script ends.
        for (size_t i = 0; i < dump.lines.size(); ++i) {
            const ScriptLineRecord& r = ScriptLines[i];
            dump.lines[i] = SceneDumpLine{r.command, r.c, r.name, r.a, r.b, r.text};
        }
        for (size_t s = 0; s < dump.actors.size(); ++s) {
            // A kind of 0 can mean kind 0 or that the set-up gave none, since WriteScene starts
            // the array at zero.
            dump.actors[s] = SceneDumpActor{kinds[s], ActorX[s], ActorY[s], ActorZ[s], Actors[s].facing, Actors[s].armed,
                                            Actors[s].state};
        }
        DumpHook(dump);
    }
    return end;
}

// Drops the hook, so scenes written afterwards make no dump until SetSceneDumpHook is called
// again.
void ResetSceneRowsState() { DumpHook = nullptr; }

}  // namespace game
