// areas/tower_of_light.h: the tower of light, seven floors (map sets 36..42, "光の塔" and
// "光の塔2".."光の塔7"), each a square maze of rooms drawn anew on every build. A floor is left
// only by its warp item, which drops into one random room once that room is cleared. The entry
// points the field engine calls (the kind table, the seven floor builders, the event check and
// the on-entry actors) are declared in areas/dungeons.h.
#pragma once
#include <array>
#include <span>
#include <string_view>

namespace game {

// What a floor puts on its rooms once the maze is made: the warp item alone, or with the lamp
// (19, 8), the eye (19, 7), both on diagonal rooms, the dig site and the record book (floor 5),
// or the armour (14, 22) and the eye (floor 7).
enum class TowerAfterMaze { Warp, Lamp, Eye, LampAndEyeDiagonal, DigSiteAndBook, ArmourAndEye };

// One floor: its map set, names, the range of its side, the rare encounter keys rolled per
// room (each with a chance of 1 in 100), what it places before the maze (materials, a technique
// book unless its character learned the technique, fixed monsters) and after it, its two
// switches and the lowest monster level above the leader's.
struct TowerFloor {
    int floor, mapSet;
    std::string_view areaName, title, stateName;
    int sideMin, sideChoices;    // side = Int(Rnd * choices) + min
    int rareKeyFirst, rareKeyLast;   // rare keys rolled per room; 0, 0: none
    std::array<int, 2> materials;    // material entries; 0 pads
    int bookCharacter, bookTechnique;   // 0: no book
    std::array<int, 6> fixedKinds;   // 0 pads
    TowerAfterMaze afterMaze;
    int darkSwitch, hiddenSwitch;    // TowerFloorFlagB and TowerFloorFlagA after the build
    int levelOffset;
};

std::span<const TowerFloor> TowerFloors();

// Encounter table and boss fields of the screen being built by key (0..13 ordinary tables, 20..23
// one rare kind, 24 the dragon's boss room; other keys set nothing but clear the boss fields),
// then the floor's raise to 4 (floors 3..6) or 5 (floor 7) monsters at once, then a roll of 1 in
// 50 that makes a room without a boss a necromancer's room.
void TowerOfLightSetEncounter(int key);
// Picks the arrival room and gives every screen of the grid and its ring the tower's pictures,
// music and lighting, random openable down and right walls, and fixed outer walls.
void TowerOfLightInitScreens();
// Mirrors the walls between neighbours and opens rooms closed on every side (the maze's random
// pass and consistency pass).
void TowerOfLightOpenClosedRooms();
// Turns the working exit codes into open (1) and wall (0), lays out every room and clears the
// marks.
void TowerOfLightFinishFloor();
// Walls, floor and passages of the screen being built, then 0..3 random blocks on the cells
// (2..4, 2..4) of its floor; the dig-site room (1,1) of "光の塔5" gets no blocks.
void TowerOfLightLayoutRoom();

void TowerOfLightBuildFloor(int floor);   // 1..7

}  // namespace game
