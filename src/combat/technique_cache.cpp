// combat/technique_cache.cpp: the technique caches, their section headings, and the cache loader.
#include "combat/technique_cache.h"

#include <string>

#include "base/game_error.h"
#include "base/text_file.h"
#include "media/file_notices.h"
#include "media/prepared_files.h"
#include "party/actors.h"

namespace game {

// Each Frames table pairs with the Steps table after it: the first holds the action steps, the
// second the track records of the same section, and GetCacheSection hands out both by one row
// index. A row has one cell more than its step count, so an attack row has 81 cells, of which the
// loader fills 1..80 and leaves cell 0 alone.
std::array<CacheStepRow<kAttackCacheSteps>, kAttackCacheRows> CachedAttackFrames;
std::array<CacheTrackRow<kAttackCacheSteps>, kAttackCacheRows> CachedAttackSteps;
std::array<std::array<CacheStepRow<kReactionCacheSteps>, kReactionSubRows>, kReactionCacheRows> CachedReactionFrames;
std::array<std::array<CacheTrackRow<kReactionCacheSteps>, kReactionSubRows>, kReactionCacheRows> CachedReactionSteps;
std::array<CacheStepRow<kStanceCacheSteps>, kStanceCacheRows> CachedStanceFrames;
std::array<CacheTrackRow<kStanceCacheSteps>, kStanceCacheRows> CachedStanceSteps;
std::array<CacheStepRow<kCompanionCacheSteps>, kCompanionCacheRows> CachedCompanionFrames;
std::array<CacheTrackRow<kCompanionCacheSteps>, kCompanionCacheRows> CachedCompanionSteps;
std::array<CacheStepRow<kPoseCacheSteps>, kPoseCacheRows> CachedPoseFrames;
std::array<CacheTrackRow<kPoseCacheSteps>, kPoseCacheRows> CachedPoseSteps;
std::array<CacheStepRow<kJumpCacheSteps>, kJumpCacheRows> CachedJumpFrames;
std::array<CacheTrackRow<kJumpCacheSteps>, kJumpCacheRows> CachedJumpSteps;

// One attack definition is spread over these sixteen tables at the same [base row][attack]
// position. StoreBaseDefinition writes all sixteen together, so a field added to one place must
// also be added there and in ResetTechniqueCacheState.
BaseAttackTable<int> BaseAttackBoxX1{};
BaseAttackTable<int> BaseAttackBoxX2{};
BaseAttackTable<int> BaseAttackBoxY1{};
BaseAttackTable<int> BaseAttackBoxY2{};
BaseAttackTable<int> BaseAttackBoxZ1{};
BaseAttackTable<int> BaseAttackBoxZ2{};
BaseAttackTable<int> BaseAttackDuration{};
BaseAttackTable<int> BaseAttackStun{};
BaseAttackTable<int> BaseAttackIsMagic{};
BaseAttackTable<int> BaseAttackElement{};
BaseAttackTable<int> BaseAttackHitSound{};
BaseAttackTable<float> BaseAttackFactor{};
BaseAttackTable<int> BaseAttackGuardable{};
BaseAttackTable<double> BaseAttackKnockX{};
BaseAttackTable<double> BaseAttackKnockY{};
BaseAttackTable<std::string> BaseAttackName;
// Counts per base row, not per file. Zero means that no section has been opened for the row yet,
// and the loader stores no DAM line while the count is below 1. After a load it stands one past
// the last definition stored.
std::array<int, kBaseAttackRows> BaseAttackIndex{};

namespace {

// Thrown and caught inside LoadTechniqueCache alone, to leave its nested loop when a file does not
// fit the tables. It carries just the reason; the catch adds the path and the line.
struct CacheStop {
    std::string what;
};

// Compares exactly, with upper and lower case distinct, and gives the 0-based place in the list or
// -1. Row callers add 1 because their rows start at 1, while reaction sub-rows use the index as it
// is.
template <size_t N>
int IndexOf(const std::string_view (&names)[N], std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// The spans look straight into the global tables, so writing through the returned section changes
// the cache itself. A row outside the table gives an empty section with bound 0, which the callers
// test instead of checking rows themselves.
template <typename Steps, typename Track>
CacheSection SectionOf(Steps& steps, Track& track, int row, int bound) {
    if (row < 0 || row >= static_cast<int>(steps.size())) return {};
    return {steps[static_cast<size_t>(row)], track[static_cast<size_t>(row)], bound};
}

// The base row that a DAM line of a kind 1 or 7 section fills.
int BaseRowOf(int kind, int row) { return kind == kCacheLeaderJumpAttacks ? row + kJumpBaseRowOffset : row; }

// Does no range check of its own: the DAM branch of LoadTechniqueCache has tested both the base
// row and the index before it calls. The stun value goes in as read; StoreAttackDefinition, by
// contrast, scales it for the companion.
void StoreBaseDefinition(int baseRow, int index, const AttackDefinition& d) {
    const auto r = static_cast<size_t>(baseRow);
    const auto k = static_cast<size_t>(index);
    BaseAttackBoxX1[r][k] = d.boxX1;
    BaseAttackBoxX2[r][k] = d.boxX2;
    BaseAttackBoxY1[r][k] = d.boxY1;
    BaseAttackBoxY2[r][k] = d.boxY2;
    BaseAttackBoxZ1[r][k] = d.boxZ1;
    BaseAttackBoxZ2[r][k] = d.boxZ2;
    BaseAttackDuration[r][k] = d.duration;
    BaseAttackStun[r][k] = d.stun;
    BaseAttackIsMagic[r][k] = d.isMagic;
    BaseAttackElement[r][k] = d.element;
    BaseAttackGuardable[r][k] = d.guardable;
    BaseAttackFactor[r][k] = d.factor;
    BaseAttackHitSound[r][k] = d.hitSound;
    BaseAttackKnockX[r][k] = d.knockX;
    BaseAttackKnockY[r][k] = d.knockY;
    BaseAttackName[r][k] = d.name;
}

// A heading: chooses the row (kinds 2 and 3 also the kind and sub-row) by the section name; a
// name the kind does not list leaves them as they are.
void ApplyHeading(std::string_view section, int& row, int& kind, int& subRow) {
    int i = -1;
    switch (kind) {
        // The lists stand in row order, so the position decides the row: "Mhuk1" is at index 5 and
        // opens row 6. Reordering a list would send the steps to other rows.
        case kCacheLeaderAttacks:
            if ((i = IndexOf(kAttackSections, section)) >= 0) row = i + 1;
            break;
        // "J3" is at index 2 and opens cache row 3; its definitions go to base row 3 + 7 = 10,
        // clear of the attack sections in 1..7.
        case kCacheLeaderJumpAttacks:
            if ((i = IndexOf(kJumpSections, section)) >= 0) row = i + 1;
            break;
        case kCacheLeaderPoses:
            if ((i = IndexOf(kPoseSections, section)) >= 0) row = i + 1;
            break;
        case kCacheCompanionMotions:
            if ((i = IndexOf(kCompanionSections, section)) >= 0) row = i + 1;
            break;
        // One file may switch between stance and reactions, so both kinds share this case. The row
        // stays, since it stands for the actor: a load on row 2 that starts with the stance and
        // meets "Zhuk1" goes on as kind 2, row 2, sub-row 2.
        case kCacheReactions:
        case kCacheStances:
            if (section == kStanceSection) {
                kind = kCacheStances;
                subRow = 0;
            } else if ((i = IndexOf(kReactionSections, section)) >= 0) {
                kind = kCacheReactions;
                subRow = i;
            }
            break;
        default: break;
    }
    // Runs for an unlisted name too. The row is then unchanged and its definitions are counted
    // from 1 again, in step with the loader, which empties that same section after each heading.
    if (kind == kCacheLeaderAttacks || kind == kCacheLeaderJumpAttacks) {
        const int baseRow = BaseRowOf(kind, row);
        if (baseRow >= 0 && baseRow < kBaseAttackRows) BaseAttackIndex[static_cast<size_t>(baseRow)] = 1;
    }
}

// Keywords the cache loader stores through StoreCachedStep (the others it knows are stored in
// place, as voices, as attack definitions or as track records).
bool IsStoredByCachedStep(int opcode, std::string_view keyword) {
    switch (opcode) {
        case kOpCHAIN: case kOpZAN: case kOpZANEND: case kOpREN: case kOpSINI: case kOpMOVEND: case kOpCURE:
        case kOpHEAL: case kOpEND: case kOpSTOP: case kOpITM: case kOpMOVA: case kOpMOVB: case kOpMOVC:
        case kOpERASE: case kOpREGE: case kOpMUTEKI: case kOpDOKU: case kOpWAV: case kOpRET:
            return true;
        // The opcode alone does not settle it here: the keyword's spelling is compared as well,
        // and with this opcode just MUTEKIPLAYER becomes a cached step.
        case kOpZOKCHAN: return keyword == "MUTEKIPLAYER";
        default: return false;
    }
}

// Whether the cache loader makes a step of the keyword in a file loaded as `kind`: those stored
// in place, voices, those StoreCachedStep writes (REN in every row), and DAM in the leader's
// attack and jump-attack files. Kinds 1 and 7 have no heading that changes the kind, and the
// reactions and stances none that makes it 1 or 7, so the first kind decides DAM for the file.
bool CacheStoresStep(const TechniqueKeyword& k, int kind) {
    if (k.rule == KeywordRule::Dam) return kind == kCacheLeaderAttacks || kind == kCacheLeaderJumpAttacks;
    // Must name the same opcodes as the inPlace and voice tests in LoadTechniqueCache. If the two
    // drift apart, a file is reported as having no steps though the load stores some, or the other
    // way round.
    if (k.opcode == kOpHY || k.opcode == kOpEFF || k.opcode == kOpZISIN || k.opcode == kOpVOI) return true;
    return IsStoredByCachedStep(k.opcode, k.keyword);
}

// The motions a cache file gives, by where its load starts, and whether the words are plural: a
// monster's or the companion's POSE gives the stance and every reaction; another file of theirs
// the one section it starts in; a leader's file all the rows of its kind.
struct MotionWords {
    std::string text;
    bool plural = false;
};

// Needs the row, kind and sub-row as the caller passed them, before a heading changes them. Kind
// 2, row 2 and sub-row 1 give "slot 7's fall", while a name ending in POSE gives "slot 7's stance
// and reactions". Values outside the tables fall through to the general wording at the end.
MotionWords MotionsOfFile(std::string_view name, int kind, int row, int subRow) {
    // In the order of the reaction sub-rows, because subRow indexes it directly.
    constexpr std::string_view kReactionWords[] = {"damage reaction", "fall", "getting up", "move", "second move",
                                                   "evade"};
    switch (kind) {
        case kCacheLeaderAttacks: return {"the leader's attacks", true};
        case kCacheLeaderJumpAttacks: return {"the leader's jump attacks", true};
        case kCacheLeaderPoses: return {"the leader's poses", true};
        case kCacheCompanionMotions: return {"the companion's motions", true};
        case kCacheReactions:
        case kCacheStances: {
            if (row < 0 || row >= kReactionCacheRows) break;
            const std::string owner =
                row == kCompanionCacheRow ? "the companion's" : "slot " + std::to_string(row + kFirstMonsterSlot) + "'s";
            // Tested before the kind, since such a file is described as a whole whichever of its
            // sections the load starts in.
            if (name.ends_with("POSE")) return {owner + " stance and reactions", true};
            if (kind == kCacheStances) return {owner + " stance", false};
            if (subRow < 0 || subRow >= kReactionSubRows) break;
            return {owner + " " + std::string(kReactionWords[subRow]), false};
        }
        default: break;
    }
    return {"its sections", true};
}

}  // namespace

// The one place that maps a kind to its tables and its last step. The sub-row matters for
// reactions alone; the other kinds ignore it. An unknown kind, such as 4, gives bound 0 like a row
// out of range.
CacheSection GetCacheSection(int kind, int row, int subRow) {
    switch (kind) {
        case kCacheLeaderAttacks: return SectionOf(CachedAttackFrames, CachedAttackSteps, row, kAttackCacheSteps);
        case kCacheReactions:
            // The row has to be tested here, because it indexes the outer arrays before SectionOf
            // is entered; SectionOf then checks just the sub-row.
            if (row < 0 || row >= kReactionCacheRows) return {};
            return SectionOf(CachedReactionFrames[static_cast<size_t>(row)], CachedReactionSteps[static_cast<size_t>(row)],
                             subRow, kReactionCacheSteps);
        case kCacheStances: return SectionOf(CachedStanceFrames, CachedStanceSteps, row, kStanceCacheSteps);
        case kCacheCompanionMotions:
            return SectionOf(CachedCompanionFrames, CachedCompanionSteps, row, kCompanionCacheSteps);
        case kCacheLeaderPoses: return SectionOf(CachedPoseFrames, CachedPoseSteps, row, kPoseCacheSteps);
        case kCacheLeaderJumpAttacks: return SectionOf(CachedJumpFrames, CachedJumpSteps, row, kJumpCacheSteps);
        default: return {};
    }
}

void ClearCacheSection(int row, int kind, int subRow) {
    const CacheSection section = GetCacheSection(kind, row, subRow);
    // A section that does not exist has bound 0, so the loop body does not run and no empty span
    // is indexed.
    for (int k = 1; k <= section.bound; ++k) {
        section.steps[static_cast<size_t>(k)].opcode = 0;
        section.steps[static_cast<size_t>(k)].duration = 0;
        section.track[static_cast<size_t>(k)].duration = 0;
    }
}

void ClearActorCacheSections(int actor) {
    // Starts at row 1 because the headings of these kinds open rows from 1 upwards. The sub-row
    // passed is 0, which GetCacheSection ignores for them.
    auto clearRows = [](int kind, int rows) {
        for (int row = 1; row < rows; ++row) ClearCacheSection(row, kind, 0);
    };
    int slotRow = -1;
    if (actor == kLeaderSlot) {
        clearRows(kCacheLeaderAttacks, kAttackCacheRows);
        clearRows(kCacheLeaderPoses, kPoseCacheRows);
        clearRows(kCacheLeaderJumpAttacks, kJumpCacheRows);
        return;
    }
    if (actor == kCompanionSlot) {
        clearRows(kCacheCompanionMotions, kCompanionCacheRows);
        slotRow = kCompanionCacheRow;
    } else if (actor >= kFirstMonsterSlot && actor <= kLastMonsterSlot) {
        // Monster rows count from the first monster slot: slot 7 uses row 2. The companion has its
        // own row 6 in the same tables, so both cases can share the clearing below.
        slotRow = actor - kFirstMonsterSlot;
    } else {
        return;
    }
    // The reactions are six separate sections under one row, so each is emptied by itself; the
    // stance is a single section in another table with the same row number.
    for (int r = 0; r < kReactionSubRows; ++r) ClearCacheSection(slotRow, kCacheReactions, r);
    ClearCacheSection(slotRow, kCacheStances, 0);
}

// Throws GameError for a step outside 1..bound, and so also for a kind or row that has no section,
// where bound is 0. The loader tests the bound first to stop with its own message. Fields that are
// not parameters keep what the cell held.
void StoreCachedStep(int kind, int row, int step, int opcode, std::string_view text1, int duration, int operand3,
                     int operand4, int operand2, int subRow) {
    const CacheSection section = GetCacheSection(kind, row, subRow);
    if (step < 1 || step > section.bound) throw base::GameError("cached step out of range: " + std::to_string(step));
    ActionFrameRecord& s = section.steps[static_cast<size_t>(step)];
    s.opcode = opcode;
    s.text1 = std::string(text1);
    s.duration = duration;
    s.operand3 = operand3;
    s.operand4 = operand4;
    s.operand2 = operand2;
}

// Writes no duration: in a load the cell still has the 0 that ClearCacheSection gave it when the
// section was opened. The range rule is that of StoreCachedStep.
void StoreCachedVoice(int kind, int row, int step, int opcode, std::string_view text1, std::string_view text2,
                      std::string_view text3, int subRow) {
    const CacheSection section = GetCacheSection(kind, row, subRow);
    if (step < 1 || step > section.bound) throw base::GameError("cached step out of range: " + std::to_string(step));
    ActionFrameRecord& s = section.steps[static_cast<size_t>(step)];
    s.opcode = opcode;
    s.text1 = std::string(text1);
    s.text2 = std::string(text2);
    s.text3 = std::string(text3);
}

// Works in three stages: find and read the file, scan it once for a step worth storing, then read
// it again item by item into the current section. Row, kind and subRow are references that
// ApplyHeading moves during the third stage, so a caller that needs its starting values must keep
// copies.
void LoadTechniqueCache(int& row, std::string_view name, int& kind, int& subRow) {
    // Comes before the name and file checks, so the count restarts even when the load ends at one
    // of them.
    if (row >= 0 && row < 10) BaseAttackIndex[static_cast<size_t>(row)] = 1;
    // The name becomes part of a path, so a name with anything but letters, digits, '-' or '_'
    // ends here, before the path is built and with the sections untouched.
    if (!IsPlainTechniqueName(name)) {
        ReportTechniqueFileError(std::string(name), 0, "not a plain technique name; refused");
        return;
    }
    const std::string path = TechniqueFilePath(name);
    const auto bytes = ReadPreparedGameFile(path);
    if (!bytes) {
        // Nothing is cleared: the sections keep what they held.
        ReportTechniqueFileError(path, 0, "cannot read the technique file: " + FileReadFault());
        return;
    }
    // A file that opens is loaded as it stands, even with nothing to store: its section is cleared
    // (and those its headings open). Such a file is named with the motions it gives, which its
    // actor's set-up emptied before reading its files; the starters make a section without steps
    // end its motion at once (a stance holds an empty cell).
    const int firstKind = kind;
    // The scan reads the bytes with a reader of its own, so the load below still begins at the
    // first item. An empty result means that at least one step can be stored, or that reading
    // failed and the load itself will report it.
    const std::string stepless = RefusedTechniqueText(
        *bytes, [firstKind](const TechniqueKeyword& k) { return CacheStoresStep(k, firstKind); });
    if (!stepless.empty()) {
        const MotionWords motions = MotionsOfFile(name, kind, row, subRow);
        ReportTechniqueFileError(path, 0, stepless + "; " + motions.text + (motions.plural ? " are" : " is") +
                                              " left without steps");
    }
    base::TextReader in(std::string(bytes->begin(), bytes->end()));
    // Declared outside the try block because both handlers turn it into a line number.
    size_t itemStart = 0;
    try {
        // Checks the caller's starting place before anything is emptied; steps may come before the
        // first heading, so this section has to exist.
        if (GetCacheSection(kind, row, subRow).bound == 0) throw CacheStop{"no such cache section"};
        ClearCacheSection(row, kind, subRow);
        // The next free step and the next free track record. They advance separately, since WY
        // lines may stand anywhere among the steps of a section.
        int s = 1;
        int j = 1;
        while (!in.AtEnd()) {
            // Taken before the item is read, so a fault in one of its operands is reported at the
            // line where the keyword stands.
            itemStart = in.Offset();
            const std::string item = in.ReadString();
            if (item == "#") {
                ApplyHeading(in.ReadString(), row, kind, subRow);
                if (GetCacheSection(kind, row, subRow).bound == 0) throw CacheStop{"no such cache section"};
                // Every heading empties its section and restarts both counts, so a section opened
                // twice in one file ends up with just the steps after its last heading.
                ClearCacheSection(row, kind, subRow);
                s = 1;
                j = 1;
                continue;
            }
            const TechniqueKeyword* k = FindTechniqueKeyword(item);
            // Skips a single item, not a line. The operands of an unknown word come round as items
            // themselves and are dropped the same way.
            if (k == nullptr) continue;
            // Fetched anew for each keyword, because a heading may have moved the row, kind or
            // sub-row since the last one.
            const CacheSection section = GetCacheSection(kind, row, subRow);
            if (k->rule == KeywordRule::Wy) {
                const SecondaryStepRecord r = ReadTrackRecord(in);
                if (j > section.bound) throw CacheStop{"more track records than the section holds"};
                section.track[static_cast<size_t>(j)] = r;
                ++j;
                continue;
            }
            if (k->rule == KeywordRule::Dam) {
                // Just the word is passed over; the fields after it are then met as unknown items.
                if (kind != kCacheLeaderAttacks && kind != kCacheLeaderJumpAttacks) continue;   // skipped as an item
                const AttackDefinition d = ReadAttackDefinition(in);
                const int baseRow = BaseRowOf(kind, row);
                if (baseRow < 0 || baseRow >= kBaseAttackRows) throw CacheStop{"no such base row"};
                // The count is kept per base row, so the attack and jump sections each number
                // their definitions from 1.
                const int index = BaseAttackIndex[static_cast<size_t>(baseRow)];
                // With kLastAttack at ten, as the message says, the tenth DAM line fills
                // definition 10 and moves the count to 11, and an eleventh line stops the load
                // here.
                if (index < 1 || index > kLastAttack) throw CacheStop{"more than ten DAM lines in a section"};
                // Tested before the definition is stored, so a full section does not get a
                // definition without a step to go with it.
                if (s > section.bound) throw CacheStop{"more steps than the section holds"};
                StoreBaseDefinition(baseRow, index, d);
                BaseAttackIndex[static_cast<size_t>(baseRow)] = index + 1;
                // The step holds no index of its own. Steps and definitions match by order: the
                // third DAM step of a section belongs to definition 3.
                section.steps[static_cast<size_t>(s)].opcode = kOpDAM;
                ++s;
                continue;
            }
            const bool inPlace = k->opcode == kOpHY || k->opcode == kOpEFF || k->opcode == kOpZISIN;
            const bool voice = k->opcode == kOpVOI;
            const bool cached = IsStoredByCachedStep(k->opcode, k->keyword);
            // The keyword is known but has no place in the caches. Its operands are left unread
            // and pass as separate items.
            if (!inPlace && !voice && !cached) continue;   // not a cached step: skipped like any item
            if (s > section.bound) throw CacheStop{"more steps than the section holds"};
            if (inPlace) {
                ActionFrameRecord& step = section.steps[static_cast<size_t>(s)];
                ReadStepOperands(in, *k, step);
                // Set after the operands are read: if one of them fails, the cell keeps opcode 0
                // from the clearing and the half-read step does not count.
                step.opcode = k->opcode;
                // A random duration is drawn now, at load time, so the cached step repeats the
                // same duration each time it is copied until the file is loaded again.
                if (k->opcode == kOpHY) ApplyHyRule(step);
            } else {
                // Read into a separate record, so that just the fields the store functions take
                // reach the cache.
                ActionFrameRecord read;
                ReadStepOperands(in, *k, read);
                if (voice) {
                    StoreCachedVoice(kind, row, s, kOpVOI, read.text1, read.text2, read.text3, subRow);
                } else {
                    StoreCachedStep(kind, row, s, k->opcode, read.text1, read.duration, read.operand3, read.operand4,
                                    read.operand2, subRow);
                }
            }
            // Reached after a step is stored and not for skipped items, which keeps the steps of a
            // section without gaps.
            ++s;
        }
    } catch (const CacheStop& stop) {
        ReportTechniqueFileError(path, in.LineNumber(itemStart), stop.what);
    } catch (const base::GameError& e) {
        ReportTechniqueFileError(path, in.LineNumber(itemStart), e.what());
    }
}

// Replaces whole records, cell 0 included, where ClearCacheSection resets just the opcode and
// durations. Texts and operands of earlier loads are therefore gone as well.
void ResetTechniqueCacheState() {
    for (auto& r : CachedAttackFrames) r.fill(ActionFrameRecord{});
    for (auto& r : CachedAttackSteps) r.fill(SecondaryStepRecord{});
    for (auto& rows : CachedReactionFrames) for (auto& r : rows) r.fill(ActionFrameRecord{});
    for (auto& rows : CachedReactionSteps) for (auto& r : rows) r.fill(SecondaryStepRecord{});
    for (auto& r : CachedStanceFrames) r.fill(ActionFrameRecord{});
    for (auto& r : CachedStanceSteps) r.fill(SecondaryStepRecord{});
    for (auto& r : CachedCompanionFrames) r.fill(ActionFrameRecord{});
    for (auto& r : CachedCompanionSteps) r.fill(SecondaryStepRecord{});
    for (auto& r : CachedPoseFrames) r.fill(ActionFrameRecord{});
    for (auto& r : CachedPoseSteps) r.fill(SecondaryStepRecord{});
    for (auto& r : CachedJumpFrames) r.fill(ActionFrameRecord{});
    for (auto& r : CachedJumpSteps) r.fill(SecondaryStepRecord{});
    for (auto* t : {&BaseAttackBoxX1, &BaseAttackBoxX2, &BaseAttackBoxY1, &BaseAttackBoxY2, &BaseAttackBoxZ1,
                    &BaseAttackBoxZ2, &BaseAttackDuration, &BaseAttackStun, &BaseAttackIsMagic, &BaseAttackElement,
                    &BaseAttackHitSound, &BaseAttackGuardable}) {
        for (auto& r : *t) r.fill(0);
    }
    for (auto& r : BaseAttackFactor) r.fill(0.0f);
    for (auto& r : BaseAttackKnockX) r.fill(0.0);
    for (auto& r : BaseAttackKnockY) r.fill(0.0);
    for (auto& r : BaseAttackName) r.fill(std::string());
    // Back to 0, not 1: a row takes definitions again once a load or a heading opens it.
    BaseAttackIndex.fill(0);
}

}  // namespace game
