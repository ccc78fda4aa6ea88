// story/message_tally.cpp: the message-line count by placement over scene tables.
#include "story/message_tally.h"

#include "story/scene_rows.h"
#include "story/story_tables.h"

namespace game {

namespace {

// "M<command> (<a>, <b>) side <c>": a message line's placement, built by appending (GCC 12 at -O3
// reports a false overlap in a chain of "literal" + std::string).
std::string PlacementKey(const SceneRow& row) {
    std::string key = "M";
    key += std::to_string(row.command);
    key += " (";
    key += std::to_string(row.a);
    key += ", ";
    key += std::to_string(row.b);
    key += ") side ";
    key += std::to_string(row.c);
    return key;
}

void Tally(const std::vector<SceneRow>& rows, std::map<std::string, int>& counts) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const SceneRow& row = rows[i];
        if (row.command != 1 && row.command != 2) continue;
        bool sameLineAsBefore = false;
        for (size_t k = i; k-- > 0 && rows[k].line == row.line;) {
            const SceneRow& other = rows[k];
            if (other.command == row.command && other.name == row.name && other.a == row.a && other.b == row.b &&
                other.c == row.c) {
                sameLineAsBefore = true;
            }
        }
        if (sameLineAsBefore) continue;
        const bool page = row.command == 1 && row.name.empty() && row.a == 0 && row.b == 0;
        counts[page ? std::string("M1 page") : PlacementKey(row)] += 1;
    }
}

}  // namespace

std::map<std::string, int> TallyMessagePlacements(const std::vector<const SceneTables*>& tables,
                                                  const std::vector<SceneRow>& writtenRows) {
    std::map<std::string, int> counts;
    for (const SceneTables* scene : tables) Tally(ParseStoryRows(*scene), counts);
    Tally(writtenRows, counts);
    return counts;
}

}  // namespace game
