#include "persist/foreign_standins.h"

namespace game {

std::array<DigRecord, 11> DigFinds;
std::string LastDigTableArea;
int PlayerDownState = 0;

void BuildDigTable(const std::string& area) { LastDigTableArea = area; }

void ResetForeignStandinsState() {
    DigFinds.fill(DigRecord{});
    LastDigTableArea.clear();
    PlayerDownState = 0;
}

}  // namespace game
