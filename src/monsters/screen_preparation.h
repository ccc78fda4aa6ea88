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
// before prepared and this one does not need is let go. The first entry also keeps the sound
// effect files for the run (KeepSoundEffectFiles). Does nothing while the preparation is
// off (SetScreenPreparation).
void PrepareScreenMonsters();
// On (the game's own setting) or off. A tool or test that enters screens only to look at them,
// playing and drawing no frame there, turns it off: its entries then read and decode nothing
// for the monsters, whose pictures and files load when a frame first needs them, as they would
// without the preparation. What was prepared before stays until the next prepared entry.
void SetScreenPreparation(bool on);
bool ScreenPreparationOn();

}  // namespace game
