// monsters/spawning.h: turning a kind of the current map set into a live actor of slots 5..10 (a
// fighting monster with its level, stats and rewards, or a scripted character), putting a
// screen's monsters on the field when it is entered, and staging boss fights.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

extern int BossPhase;            // 1 or more while a boss fight runs; 2 on a marked boss screen
// The boss icon: column and row of its 32-pixel cell in the face sheet.
struct IconCell {
    int column = 0;
    int row = 0;
};
extern IconCell BossIcon;
extern int ElementVariantMode;   // 0, 1 or 2: the range of the demon shrine's boss drop roll

// Creates a fighting monster of kind 0..35 in slot 5..10; the slot's state tells whether one
// was created (1, or 5 with its entrance motion) or the slot stayed free (0). A spawn refused on
// a cleared screen, a slot outside 5..10 or a kind outside 0..35 leaves the slot untouched.
void MonsterSpawn(int slot, int kind);
// Puts kind 0..35 into slot 5..10 as a non-fighting character (cannot be hit), standing on the
// floor at the position the caller set and facing the leader. A slot of 11 or more is ignored.
void SetupScriptedActor(int slot, int kind);

// On every screen entry: respawn countdowns of the area's screens, the entered screen's monster
// supply, its fixed kind in slot 5, the companion beside the leader, the boss fight of a boss
// screen, and the reward of an emptied screen.
void SetupScreenMonsters();
// Fight music, the companion's cheer and the boss icon; nothing in the game-over frame.
void StartBossFight();

// Chooses the boss icon from the sub-code of the monster in slot 5; an unknown sub-code keeps
// the previous icon.
void BossIconSelect();
// The demon shrine's element variant of the monster in slot 5..10, chosen by the screen.
void ApplyDemonShrineVariant(int slot);
// The sheets and weapon pictures the element variants of the current screen may give a monster
// of the code (all six looks where the screen draws the variant at random), added to the lists.
void AddDemonShrineVariantLooks(std::string_view code, std::vector<std::string>& sheets,
                                std::vector<std::string>& weapons);

void ResetSpawningState();

}  // namespace game
