// monsters/screen_preparation.h: what a screen's monsters will show and read, made ready while
// the screen is entered, so that no frame of play reads or decodes a picture or a technique file
// when a monster, its spell or its summon first appears.
#pragma once
#include <string>
#include <vector>

namespace game {

struct ScreenPreparation {
    std::vector<int> kinds;              // kinds of the area's table the screen can bring
    std::vector<std::string> pictures;   // their sheets and weapon pictures, and effect images
    std::vector<std::string> files;      // technique files and effect definitions
};

// The current screen's kinds: its spawn table and its boss, then every kind that a technique of
// a kind already listed (or of the party: the companion summons too) casts, throws or summons;
// with the pictures those kinds show, the technique files their codes and the party's name (and
// those these chain to), and the effect files with their pictures.
ScreenPreparation PlanScreenPreparation();
// Makes the plan's pictures and files ready (PreparePictures, PrepareGameFiles); what the screen
// before prepared and this one does not need is let go.
void PrepareScreenMonsters();

}  // namespace game
