// party/defeat.cpp: revives left and the collapse stand-ins.
#include "party/defeat.h"

namespace game {

int RevivesLeft = 0;
std::vector<int> CollapseCalls;

void TialCollapse() { CollapseCalls.push_back(1); }
void MoriCollapse() { CollapseCalls.push_back(2); }
void CrowCollapse() { CollapseCalls.push_back(3); }
void LiveCollapse() { CollapseCalls.push_back(4); }
void RillCollapse() { CollapseCalls.push_back(5); }
void RestCollapse() { CollapseCalls.push_back(6); }
void OlivCollapse() { CollapseCalls.push_back(7); }
void LastCollapse() { CollapseCalls.push_back(8); }

void ResetDefeatState() {
    RevivesLeft = 0;
    CollapseCalls.clear();
}

}  // namespace game
