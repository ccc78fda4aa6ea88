// story/message_tally.cpp: the message-line count by placement over scene tables.
#include "story/message_tally.h"

#include "story/scene_rows.h"
#include "story/story_tables.h"

namespace game {

namespace {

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
        const std::string key = page ? "M1 page"
                                     : "M" + std::to_string(row.command) + " (" + std::to_string(row.a) + ", " +
                                           std::to_string(row.b) + ") side " + std::to_string(row.c);
        counts[key] += 1;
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
