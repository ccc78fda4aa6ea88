// combat/technique_files.cpp: the step tables, the attack definitions, and the reading of the
// keyword lines that both technique loaders share.
#include "combat/technique_files.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "base/game_error.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/utf8.h"
#include "media/field_background.h"

namespace game {

// Indexed by actor, then by step, with the first step in cell 1. The track tables below have their
// own actor bound, kTrackActors, so an index checked for one table is not thereby checked for the
// other.
std::array<TechniqueStepRow, kTechniqueActors> ActionFrames;
std::array<TechniqueTrackRow, kTrackActors> SecondarySteps;
// Position 0 means that the track has not started; AdvanceSecondaryTrack moves it to record 1. The
// ticks count the calls spent on the current record.
std::array<int, kTrackActors> SecondaryStepPos{};
std::array<int, kTrackActors> SecondaryStepTicks{};
std::array<int, kTrackActors> SecondaryStepMark{};

// One definition lies across these sixteen tables at the same [actor][index];
// StoreAttackDefinition fills them together.
AttackTable<int> AttackBoxX1{};
AttackTable<int> AttackBoxX2{};
AttackTable<int> AttackBoxY1{};
AttackTable<int> AttackBoxY2{};
AttackTable<int> AttackBoxZ1{};
AttackTable<int> AttackBoxZ2{};
AttackTable<int> AttackDuration{};
AttackTable<int> AttackStun{};
AttackTable<int> AttackIsMagic{};
AttackTable<int> AttackElement{};
AttackTable<int> AttackGuardable{};
AttackTable<float> AttackFactor{};
AttackTable<int> AttackHitSound{};
AttackTable<double> AttackKnockX{};
AttackTable<double> AttackKnockY{};
AttackTable<std::string> AttackName;

std::array<int, kTechniqueActors> AttackIndex{};
int LoadCounter = 0;
// While this is 1, ApplyHyRule halves operand7 of the HY steps it is given.
int LowPositionFlag = 0;

namespace {

// The file names whose reading error was already reported in this run.
std::set<std::string, std::less<>> ReportedFiles;

// The companion's attacks stun longer.
constexpr double kCompanionStunFactor = 1.4;

// Compares ASCII ranges directly, so the answer does not depend on the locale. Dots, backslashes,
// colons, spaces and accented letters are all refused.
bool IsPlainChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool IsPlainTechniqueName(std::string_view name) {
    if (name.empty() || name.size() > kLongestPlainName) return false;
    for (char c : name) {
        if (!IsPlainChar(c)) return false;
    }
    return true;
}

// Inserts the name as it stands, so the caller must have passed it through IsPlainTechniqueName,
// as LoadTechniqueCache does.
std::string TechniqueFilePath(std::string_view name) { return "data\\stk\\" + std::string(name) + ".qln"; }

void ReadStepOperands(base::TextReader& in, const TechniqueKeyword& keyword, ActionFrameRecord& step) {
    // The operands string is the layout of the keyword's line, one character for each value in
    // file order: "3da" would read operand3, then the duration, then text1. Fields it does not
    // list keep what the step held.
    for (char field : keyword.operands) {
        switch (field) {
            case '1': step.operand1 = in.ReadInt16(); break;
            case '2': step.operand2 = in.ReadInt16(); break;
            case '3': step.operand3 = in.ReadInt16(); break;
            case '4': step.operand4 = in.ReadInt16(); break;
            case '5': step.operand5 = in.ReadInt16(); break;
            case '6': step.operand6 = in.ReadInt16(); break;
            case '7': step.operand7 = in.ReadInt16(); break;
            case 'd': step.duration = in.ReadInt16(); break;
            case 'a': step.text1 = in.ReadString(); break;
            case 'b': step.text2 = in.ReadString(); break;
            case 'c': step.text3 = in.ReadString(); break;
            case 'v': step.value = in.ReadNumber(); break;
            // The unused value still has to be consumed, or the next field would read it instead.
            default: in.ReadString(); break;   // 'x': read and dropped
        }
    }
    // Trails are drawn from a history of 100 entries; a longer length from a file is held to it.
    if (keyword.opcode == kOpZAN) step.operand3 = step.operand3 < 0 ? 0 : std::min(step.operand3, kLongestTrail);
}

// The order of these reads is the file's field order, which differs from the order of the tables.
// Moving one line shifts every value after it.
AttackDefinition ReadAttackDefinition(base::TextReader& in) {
    AttackDefinition d;
    d.boxX1 = in.ReadInt16();
    d.boxX2 = in.ReadInt16();
    d.boxY1 = in.ReadInt16();
    d.boxY2 = in.ReadInt16();
    d.boxZ1 = in.ReadInt16();
    d.boxZ2 = in.ReadInt16();
    d.duration = in.ReadInt16();
    d.stun = in.ReadInt16();
    d.isMagic = in.ReadInt16();
    d.element = in.ReadInt16();
    d.guardable = in.ReadInt16();
    d.factor = in.ReadSingle();
    d.hitSound = in.ReadInt16();
    d.knockX = in.ReadNumber();
    d.knockY = in.ReadNumber();
    d.name = in.ReadString();
    return d;
}

// Six values in fixed file order, with the duration last and drawParam the one read by ReadNumber.
// The loader calls this before it tests for room.
SecondaryStepRecord ReadTrackRecord(base::TextReader& in) {
    SecondaryStepRecord r;
    r.tag = in.ReadInt16();
    r.drawFlag = in.ReadInt16();
    r.offsetX = in.ReadInt16();
    r.offsetY = in.ReadInt16();
    r.drawParam = in.ReadNumber();
    r.duration = in.ReadInt16();
    return r;
}

void ApplyHyRule(ActionFrameRecord& step) {
    // Dividing by 2.0 keeps the half for the rounding, which goes to the even neighbour: 5 gives
    // 2.5 and then 2, while 7 gives 3.5 and then 4.
    if (LowPositionFlag == 1) step.operand7 = base::RoundHalfEven(step.operand7 / 2.0);
    // 999 and 998 are not lengths but requests for a random one: 999 adds a draw to a base of 50,
    // 998 takes the draw alone.
    if (step.duration == 999) {
        step.duration = 50 + base::RandomDraw(100);
    } else if (step.duration == 998) {
        step.duration = base::RandomDraw(80);
    }
}

// The same marker means different ranges by rule: 999 in operand3 becomes RandomDraw(200) for
// Movc, RandomDraw(300) for Movb and RandomDraw(500) - 250 for Mova. The rule passed must
// therefore be that of the step's own keyword. The cache loader does not call this, so cached
// steps keep the markers as read.
void ApplyMovementSentinels(KeywordRule rule, ActionFrameRecord& step) {
    switch (rule) {
        case KeywordRule::Movc:
            if (step.operand3 == 998) step.operand3 = base::RandomDraw(300) - 150;
            if (step.operand3 == 999) step.operand3 = base::RandomDraw(200);
            if (step.operand3 == -999) step.operand3 = base::RandomDraw(200) - 200;
            if (step.operand4 == 999) step.operand4 = base::RandomDraw(100) - 50;
            break;
        case KeywordRule::Movb:
            if (step.operand4 == 999) step.operand4 = base::RandomDraw(100) - 50;
            if (step.operand4 == 998) step.operand4 = base::RandomDraw(300) - 150;
            if (step.operand3 == 999) step.operand3 = base::RandomDraw(300);
            break;
        case KeywordRule::Mova:
            if (step.operand3 == 999) step.operand3 = base::RandomDraw(500) - 250;
            if (step.operand4 == 999) step.operand4 = base::RandomDraw(300) - 150;
            break;
        default: break;
    }
}

void StoreAttackDefinition(int actor, int index, const AttackDefinition& d) {
    // Both indexes are tested before the first write, so a refused definition changes no table.
    // Index 0 is refused because definitions count from 1.
    if (actor < 0 || actor >= kTechniqueActors || index < 1 || index > kLastAttack) {
        throw base::GameError("attack definition out of range: " + std::to_string(actor) + "," + std::to_string(index));
    }
    const auto a = static_cast<size_t>(actor);
    const auto k = static_cast<size_t>(index);
    AttackBoxX1[a][k] = d.boxX1;
    AttackBoxX2[a][k] = d.boxX2;
    AttackBoxY1[a][k] = d.boxY1;
    AttackBoxY2[a][k] = d.boxY2;
    AttackBoxZ1[a][k] = d.boxZ1;
    AttackBoxZ2[a][k] = d.boxZ2;
    AttackDuration[a][k] = d.duration;
    // Actor 4 is the companion: a stun of 12 becomes 16.8 and is stored as 17. The clamp is needed
    // because the factor can carry a 16-bit value past its range, as 30000 would become 42000.
    AttackStun[a][k] = actor == 4 ? base::Clamp16(base::RoundHalfEven(d.stun * kCompanionStunFactor)) : d.stun;
    AttackIsMagic[a][k] = d.isMagic;
    AttackElement[a][k] = d.element;
    AttackGuardable[a][k] = d.guardable;
    AttackFactor[a][k] = d.factor;
    AttackHitSound[a][k] = d.hitSound;
    AttackKnockX[a][k] = d.knockX;
    AttackKnockY[a][k] = d.knockY;
    // The actor and the load count become part of the name: "cut" for actor 4 at count 12 is
    // stored as "cut 4 12".
    AttackName[a][k] = d.name + " " + std::to_string(actor) + " " + std::to_string(LoadCounter);
}

// Gives the reason why a file yields no step, or an empty string when it has one. The caller's
// predicate decides which keywords count, so each loader can apply its own rules.
std::string RefusedTechniqueText(const std::vector<uint8_t>& bytes,
                                 const std::function<bool(const TechniqueKeyword&)>& storesStep) {
    base::TextReader in(std::string(bytes.begin(), bytes.end()));
    if (in.AtEnd()) return "the file is empty";
    try {
        while (!in.AtEnd()) {
            const TechniqueKeyword* k = FindTechniqueKeyword(in.ReadString());
            // WY lines fill the track and make no step, so a file of WY lines alone still ends as
            // "no step keyword".
            if (k == nullptr || k->rule == KeywordRule::Wy) continue;
            if (storesStep(*k)) return {};
        }
    } catch (const base::GameError&) {
        // A reading fault is left to the load, which meets it again and can name its line.
        // Reporting it here would use up the one message a path gets.
        return {};
    }
    return "no step keyword";
}

// Replaces the whole of cell 1 with an HY step of duration 1 and leaves the later cells alone. An
// actor outside the table is ignored without an error.
void WriteEmptyCell(int actor) {
    if (actor < 0 || actor >= kTechniqueActors) return;
    ActionFrameRecord cell;
    cell.opcode = kOpHY;
    cell.duration = 1;
    ActionFrames[static_cast<size_t>(actor)][1] = cell;
}

void ReportTechniqueFileError(std::string_view path, int line, std::string_view what) {
    // Keyed by path alone: a second fault in the same file stays silent, even a different one,
    // until ResetTechniqueFilesState.
    if (ReportedFiles.find(path) != ReportedFiles.end()) return;
    ReportedFiles.emplace(path);
    std::string message;
    // NameForMessage is given one path part at a time and the backslashes are put back between
    // them, so "data\stk\a.qln" is handled as three names. The last part has no separator after it
    // and ends the loop.
    for (size_t from = 0;;) {
        const size_t end = path.find('\\', from);
        message += base::NameForMessage(path.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos) break;
        message += '\\';
        from = end + 1;
    }
    if (line > 0) message += " line " + std::to_string(line);
    message += ": ";
    message += what;
    base::ReportError(base::GameError(message));
}

void AdvanceSecondaryTrack(int actor) {
    if (actor < 0 || actor >= kTrackActors) return;
    const auto a = static_cast<size_t>(actor);
    // A freeze holds both the tick count and the position, so the track goes on afterwards where
    // it stopped.
    if (FreezeFlag != 0) return;
    SecondaryStepTicks[a] = base::Clamp16(int64_t{SecondaryStepTicks[a]} + 1);
    int pos = SecondaryStepPos[a];
    // A track at position 0 spends this call on reaching record 1, with the tick already counted.
    // A first record of duration 3 therefore ends on the third call.
    if (pos < 1 || pos > kLastTrackRecord) {
        SecondaryStepPos[a] = 1;
        return;
    }
    if (SecondarySteps[a][static_cast<size_t>(pos)].duration > SecondaryStepTicks[a]) return;
    SecondaryStepTicks[a] = 0;
    ++pos;
    // The track has no loop: at the last record, or before one with a duration below 1, the
    // position stays put. The ticks were already set to 0, so that final record is simply timed
    // again.
    if (pos > kLastTrackRecord || SecondarySteps[a][static_cast<size_t>(pos)].duration < 1) --pos;
    SecondaryStepPos[a] = pos;
}

bool MovbFrameSpeed(double dx, double dy, int frames, float& speedX, float& speedY) {
    // Without frames there is nothing to divide by; the speeds keep their old values and the
    // caller must look at the result. A distance of 30 over 20 frames gives 1.5 a frame.
    if (frames == 0) return false;
    speedX = static_cast<float>(dx / frames);
    speedY = static_cast<float>(dy / frames);
    return true;
}

void ResetTechniqueFilesState() {
    for (auto& row : ActionFrames) row.fill(ActionFrameRecord{});
    for (auto& row : SecondarySteps) row.fill(SecondaryStepRecord{});
    SecondaryStepPos.fill(0);
    SecondaryStepTicks.fill(0);
    SecondaryStepMark.fill(0);
    for (auto* t : {&AttackBoxX1, &AttackBoxX2, &AttackBoxY1, &AttackBoxY2, &AttackBoxZ1, &AttackBoxZ2, &AttackDuration,
                    &AttackStun, &AttackIsMagic, &AttackElement, &AttackGuardable, &AttackHitSound}) {
        for (auto& row : *t) row.fill(0);
    }
    for (auto& row : AttackFactor) row.fill(0.0f);
    for (auto& row : AttackKnockX) row.fill(0.0);
    for (auto& row : AttackKnockY) row.fill(0.0);
    for (auto& row : AttackName) row.fill(std::string());
    AttackIndex.fill(0);
    LowPositionFlag = 0;
    // Lets files that were already reported be reported again after a reset.
    ReportedFiles.clear();
    LoadCounter = 0;   // as at program start; nothing in the game restarts it
}

}  // namespace game
