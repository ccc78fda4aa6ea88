// combat/technique_loading.cpp: LoadActorTechnique, the reader of a technique file into one
// actor's steps, second track and attack definitions.
#include "combat/technique_loading.h"

#include <string>

#include "base/game_error.h"
#include "base/random.h"
#include "base/text_file.h"
#include "combat/technique_files.h"
#include "field/screens.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "media/file_notices.h"
#include "media/prepared_files.h"
#include "shell/call_trace.h"

namespace game {

namespace {

// Why a load stopped early.
struct LoadStop {
    std::string what;
};

// A load that could not read its file to the end keeps the steps read so far and ends them with
// an END step, so the actor finishes the motion and goes back to its stance instead of standing
// on an empty step forever. A file that broke before its first step gets a one-frame empty cell.
void EndBrokenTechnique(int actor, int s) {
    auto& row = ActionFrames[static_cast<size_t>(actor)];
    if (s > kLastTechniqueStep) s = kLastTechniqueStep;
    if (s == 1) {
        WriteEmptyCell(actor);
        s = 2;
    }
    row[static_cast<size_t>(s)].opcode = kOpEND;
    row[static_cast<size_t>(s)].duration = 0;
}

// Whether this loader makes a step of the keyword for the actor: every keyword but WY and ITM,
// and REN only for the leader, the companion and the actors below them.
bool StoresStepFor(int actor, const TechniqueKeyword& k) {
    switch (k.rule) {
        case KeywordRule::Wy:
        case KeywordRule::Itm: return false;
        case KeywordRule::Ren: return actor < kFirstMonsterSlot;
        default: return true;
    }
}

}  // namespace

void RaiseLoadCounter() {
    LoadCounter += 1;
    if (LoadCounter >= kLoadCounterWrap) LoadCounter = 0;
}

void TestLeaderLowPosition() {
    const float h = ActorZ[kLeaderSlot] + ActorJumpZ[kLeaderSlot];
    if (CurrentScreenX < 0 || CurrentScreenX >= kScreenGridSize || CurrentScreenY < 0 ||
        CurrentScreenY >= kScreenGridSize) {
        return;
    }
    const int deepLine = Screens[static_cast<size_t>(CurrentScreenX)][static_cast<size_t>(CurrentScreenY)].deepLine;
    if (h >= static_cast<float>(-FloorHeight[kLeaderSlot]) && h - 20.0f > static_cast<float>(-deepLine)) {
        LowPositionFlag = 1;
    }
}

bool LoadActorTechnique(int actor, std::string_view name) {
    if (actor < 0 || actor >= kTechniqueActors) {
        throw base::GameError("technique actor out of range: " + std::to_string(actor));
    }
    if (CallTraceOn) TraceCall("LoadActorTechnique " + std::to_string(actor) + " " + std::string(name));
    const auto a = static_cast<size_t>(actor);
    LowPositionFlag = 0;
    ActorMoveMode[a] = 0;
    if (actor == kLeaderSlot) TestLeaderLowPosition();
    RaiseLoadCounter();

    if (!IsPlainTechniqueName(name)) {
        AttackIndex[a] = 0;
        ReportTechniqueFileError(std::string(name), 0, "not a plain technique name; refused");
        return false;
    }
    const std::string path = TechniqueFilePath(name);
    const auto bytes = ReadPreparedGameFile(path);
    if (!bytes) {
        AttackIndex[a] = 0;
        ReportTechniqueFileError(path, 0, "cannot read the technique file: " + FileReadFault());
        return false;
    }

    auto& row = ActionFrames[a];
    auto& track = SecondarySteps[a];
    for (int k = 1; k <= kLoadClearedSteps; ++k) {
        row[static_cast<size_t>(k)].opcode = 0;
        row[static_cast<size_t>(k)].duration = 0;
        track[static_cast<size_t>(k)].duration = 0;
    }
    SecondaryStepPos[a] = 1;
    SecondaryStepTicks[a] = 0;
    Actors[a].frame = 1;
    Actors[a].frameTicks = 0;
    if (actor == kLeaderSlot) {
        PlayerPose = 1;
        PlayerFrameTimer = 0;
    }
    AttackIndex[a] = 1;

    const std::string refused =
        RefusedTechniqueText(*bytes, [actor](const TechniqueKeyword& k) { return StoresStepFor(actor, k); });
    if (!refused.empty()) {
        // A file with nothing to do is taken as one broken before its first step: the actor ends
        // the motion at once and goes back to its stance.
        ReportTechniqueFileError(path, 0, refused + "; refused");
        EndBrokenTechnique(actor, 1);
        AttackIndex[a] = 0;
        return true;
    }
    base::TextReader in(std::string(bytes->begin(), bytes->end()));
    int s = 1;
    int j = 1;
    size_t itemStart = 0;
    try {
        while (!in.AtEnd()) {
            itemStart = in.Offset();
            const TechniqueKeyword* k = FindTechniqueKeyword(in.ReadString());
            if (k == nullptr) continue;
            switch (k->rule) {
                case KeywordRule::Itm: continue;
                case KeywordRule::Ren:
                    if (actor >= kFirstMonsterSlot) continue;
                    break;
                case KeywordRule::Wy: {
                    const SecondaryStepRecord r = ReadTrackRecord(in);
                    if (j > kLastTrackRecord) throw LoadStop{"more than 200 WY records"};
                    track[static_cast<size_t>(j)] = r;
                    ++j;
                    continue;
                }
                case KeywordRule::Dam: {
                    const AttackDefinition d = ReadAttackDefinition(in);
                    if (AttackIndex[a] > kLastAttack) throw LoadStop{"more than ten DAM lines"};
                    if (s > kLastTechniqueStep) throw LoadStop{"more than 400 steps"};
                    StoreAttackDefinition(actor, AttackIndex[a], d);
                    AttackIndex[a] += 1;
                    row[static_cast<size_t>(s)].opcode = kOpDAM;
                    ++s;
                    continue;
                }
                default: break;
            }
            if (s > kLastTechniqueStep) throw LoadStop{"more than 400 steps"};
            ActionFrameRecord& step = row[static_cast<size_t>(s)];
            if (k->rule == KeywordRule::Voi) {
                ActionFrameRecord voices;
                ReadStepOperands(in, *k, voices);
                const int pick = base::RandomDraw(3) + 1;
                step.text1 = pick == 1 ? voices.text1 : (pick == 2 ? voices.text2 : voices.text3);
            } else {
                ReadStepOperands(in, *k, step);
            }
            step.opcode = k->opcode;
            if (k->rule == KeywordRule::Hy) ApplyHyRule(step);
            ApplyMovementSentinels(k->rule, step);
            if (k->rule == KeywordRule::Uma) step.opcode = base::RandomDraw(2) == 0 ? kOpUMA : kOpUMA2;
            ++s;
        }
    } catch (const LoadStop& stop) {
        ReportTechniqueFileError(path, in.LineNumber(itemStart), stop.what);
        EndBrokenTechnique(actor, s);
    } catch (const base::GameError& e) {
        ReportTechniqueFileError(path, in.LineNumber(itemStart), e.what());
        EndBrokenTechnique(actor, s);
    }
    AttackIndex[a] = 0;
    return true;
}

void ResetTechniqueLoadingState() {}

}  // namespace game
