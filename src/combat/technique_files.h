// combat/technique_files.h: the running technique of each actor. A technique is a text file of
// keyword lines (data\stk\<name>.qln, keywords in combat/technique_opcodes.h) that becomes a list
// of steps in the actor's row of ActionFrames, a second track of draw offsets in SecondarySteps,
// and up to ten attack definitions (hit box, window, stun, damage factor, knock-back, name) in
// the sixteen Attack* arrays. The three step interpreters (leader, companion, monsters) run the
// steps by one stepping contract; the reading of a file is shared by the actor loader
// (technique_loading) and the cache loader (technique_cache).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_file.h"
#include "combat/technique_opcodes.h"

namespace game {

inline constexpr int kTechniqueActors = 11;     // actors 0..10
inline constexpr int kTechniqueSteps = 401;     // steps 0..400; 1.. used
inline constexpr int kLastTechniqueStep = 400;
inline constexpr int kLoadClearedSteps = 200;   // a load clears steps and track records 1..200
inline constexpr int kTrackActors = 16;         // second track: actors 0..15
inline constexpr int kTrackRecords = 201;       // records 0..200; 1.. used
inline constexpr int kLastTrackRecord = 200;
inline constexpr int kAttackSlots = 11;         // attack definitions 0..10; 1..10 filled
inline constexpr int kLastAttack = 10;
inline constexpr int kLoadCounterWrap = 100;    // LoadCounter runs 1..99, 0, 1, ...
inline constexpr int kLongestTrail = 100;       // ZAN trail lengths are kept within 0..100

// One step of a technique.
struct ActionFrameRecord {
    int opcode = 0;              // technique_opcodes.h; 0 = empty step
    int operand1 = 0, operand2 = 0, operand3 = 0, operand4 = 0, operand5 = 0, operand6 = 0;
    int duration = 0;            // frames on the step; also an operand of some keywords
    std::string text1, text2, text3;   // voice, sound, effect or technique names
    double value = 0;
    int operand7 = 0;            // HY: the lift, copied into ActorJumpZ
};

// One record of the second track: draw offsets of the actor's sprite while it is current.
struct SecondaryStepRecord {
    int tag = 0;                 // extra cell position read by the companion's drawing
    int offsetX = 0;
    int offsetY = 0;
    int duration = 0;            // frames the record stays current; below 1 ends the track
    double drawParam = 0;
    int drawFlag = 0;            // 1 draws the weapon behind the body, else in front
};

using TechniqueStepRow = std::array<ActionFrameRecord, kTechniqueSteps>;
using TechniqueTrackRow = std::array<SecondaryStepRecord, kTrackRecords>;

// ActionFrames[actor][step], SecondarySteps[actor][record].
extern std::array<TechniqueStepRow, kTechniqueActors> ActionFrames;
extern std::array<TechniqueTrackRow, kTrackActors> SecondarySteps;
extern std::array<int, kTrackActors> SecondaryStepPos;     // current record, 1 after a load or start
extern std::array<int, kTrackActors> SecondaryStepTicks;   // frames on it, 0 after a load or start
extern std::array<int, kTrackActors> SecondaryStepMark;    // saved track position of scripted movement

// Attack definitions [actor][attack], 1..10 filled in the order of the technique's DAM lines.
template <typename T>
using AttackTable = std::array<std::array<T, kAttackSlots>, kTechniqueActors>;
extern AttackTable<int> AttackBoxX1;       // extents behind and in front of the attacker
extern AttackTable<int> AttackBoxX2;
extern AttackTable<int> AttackBoxY1;       // depth extents
extern AttackTable<int> AttackBoxY2;
extern AttackTable<int> AttackBoxZ1;       // height extents
extern AttackTable<int> AttackBoxZ2;
extern AttackTable<int> AttackDuration;    // frames the hit window stays open
extern AttackTable<int> AttackStun;
extern AttackTable<int> AttackIsMagic;
extern AttackTable<int> AttackElement;     // 0 the attacker's own element, else 1..6
extern AttackTable<int> AttackGuardable;   // 1 = can be evaded, guarded and covered
extern AttackTable<float> AttackFactor;    // damage multiplier and guard drain
extern AttackTable<int> AttackHitSound;
extern AttackTable<double> AttackKnockX;   // 999.0 = a random push
extern AttackTable<double> AttackKnockY;
extern AttackTable<std::string> AttackName;   // "<name> <actor> <load counter>"

// The attack definition in use: the next one to fill while a file loads, then 0; each DAM step
// an interpreter runs raises it by 1.
extern std::array<int, kTechniqueActors> AttackIndex;
// Counts technique loads and leader starts: 1, 2, ..., 99, 0, 1, ...
extern int LoadCounter;
// 1 when the leader stood low in water at the last load or leader start that computed it.
extern int LowPositionFlag;

// One attack definition as a DAM line gives it (the sixteen operands in reading order).
struct AttackDefinition {
    int boxX1 = 0, boxX2 = 0, boxY1 = 0, boxY2 = 0, boxZ1 = 0, boxZ2 = 0;
    int duration = 0, stun = 0;
    int isMagic = 0, element = 0, guardable = 0;
    float factor = 0;
    int hitSound = 0;
    double knockX = 0, knockY = 0;
    std::string name;
};

// ---- reading technique files (shared by both loaders) ----

// True for a name that may become a file name: letters, digits, '-' and '_' only (ASCII), not
// empty, and short enough to be a file name with its extension (kLongestPlainName). Names read
// from files (CHAIN, EFF) pass through this before any path is made.
inline constexpr size_t kLongestPlainName = 200;
bool IsPlainTechniqueName(std::string_view name);
// "data\stk\<name>.qln".
std::string TechniqueFilePath(std::string_view name);

// A technique file opened for reading: the reader, and the file's name for error reports.
struct TechniqueFile {
    std::string name;
    base::TextReader reader;
};

// Reads the operands of a keyword into a step by its operand layout (VOI: the three names into
// text1..text3). Throws GameError when an operand cannot be read or the file ends.
void ReadStepOperands(base::TextReader& in, const TechniqueKeyword& keyword, ActionFrameRecord& step);
// Reads the sixteen operands of a DAM line. Throws GameError.
AttackDefinition ReadAttackDefinition(base::TextReader& in);
// Reads the six operands of a WY line. Throws GameError.
SecondaryStepRecord ReadTrackRecord(base::TextReader& in);
// The load-time rules of HY (halving for a low leader, random durations) and of MOVC, MOVB, MOVA.
void ApplyHyRule(ActionFrameRecord& step);
void ApplyMovementSentinels(KeywordRule rule, ActionFrameRecord& step);
// Stores a DAM line's definition at (actor, index) with the name rule ("<name> <actor> <counter>")
// and the companion's stun rule.
void StoreAttackDefinition(int actor, int index, const AttackDefinition& def);

// Why a technique file has nothing to play: "the file is empty" when it holds nothing but blanks,
// "no step keyword" when none of its keywords is one that `storesStep` says the loader reading it
// makes a step of (WY records and unknown items never are). Empty when it has a step, also when
// an item cannot be read: the loader then reports that item at its line.
std::string RefusedTechniqueText(const std::vector<uint8_t>& bytes,
                                 const std::function<bool(const TechniqueKeyword&)>& storesStep);

// Step 1 of an actor's running technique made an empty cell (no size, offset or lift) shown for
// one frame, for a motion that has nothing to show; the caller puts the step that follows it.
void WriteEmptyCell(int actor);

// Reports a technique or effect file that could not be read, once per file name for the run:
// "data\stk\x.qln line 4: <what>" on stderr (without the line when it is 0), each part of the
// path cut short to base::kMessageNameCharacters, as a name read from a damaged file may be long.
void ReportTechniqueFileError(std::string_view path, int line, std::string_view what);

// ---- the stepping contract ----

// One frame of the second track of an actor standing on an HY step: the ticks grow (not while
// the world is frozen); when the record's duration is used up the track moves on, and stays on
// its last record when the next one has a duration below 1.
void AdvanceSecondaryTrack(int actor);
// The per-frame speed of a MOVB step (scripted movement of kind 2): the distance dx, dy covered
// in `frames` moving frames (the step's operand2). A step from a file that gives 0 frames has no
// speed: false, and the caller ends the movement (ActorMoveMode 0) instead of dividing by zero.
bool MovbFrameSpeed(double dx, double dy, int frames, float& speedX, float& speedY);

void ResetTechniqueFilesState();

}  // namespace game
