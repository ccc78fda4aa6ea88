/*
 * Stands in for the cache loader and the starters of cached motions by writing each call and its
 * arguments to the call trace.
 */
#include "combat/technique_cache_standins.h"

#include <string>

#include "monsters/motion_standins.h"
#include "shell/call_trace.h"

namespace game {

void LoadTechniqueCache(int row, std::string_view name, int kind, int subRow) {
    // Tested first, so the text is not put together while tracing is off.
    if (!CallTraceOn) return;
    NoteStandinCall("LoadTechniqueCache " + std::to_string(row) + " " + std::string(name) + " " + std::to_string(kind) +
              " " + std::to_string(subRow));
}

void StartActorStance(int a) { NoteStandinCall("StartActorStance", a); }

void StartActorReaction(int a, int r) {
    if (!CallTraceOn) return;
    NoteStandinCall("StartActorReaction " + std::to_string(a) + " " + std::to_string(r));
}

}  // namespace game
