// kit/figures.h: where the figure painter lays each figure of a person's sheet and where it puts
// the hand that holds the weapon the game draws over the figure. The technique files the kit
// writes place that weapon by the same grips (tools/kit/techniques.cpp), and the tests read the
// painter's record of every figure it drew.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "kit/cast.h"
#include "kit/kit.h"

namespace kit {

// Where a hand holds a weapon in a 64 x 128 cell of a leader's figure sheet: the grip in the
// cell's pixels and the weapon's turn (radians, counter-clockwise on screen from upright). The
// weapon picture stands upright with its grip at the middle of its lower edge, where the game
// turns it, so a technique step places it at offset (x - 64, y - 128) with this angle.
struct WeaponGrip {
    double x = 0, y = 0, angle = 0;
};

// The weapon track record's offset and turn that lay the weapon picture's grip on `grip` (cell
// pixels, as every grip below): the game turns the picture about the middle of its lower edge,
// (64, 128) of it, and lays that point at the cell's top-left corner plus (64, 128) plus the
// offset, for a leader, a companion and a monster alike; the weapon sheets paint the grip there.
WeaponGrip WeaponPlacement(const WeaponGrip& grip);
// Where the weapon picture's grip lies when the game lays it at the track record `placement`
// (offset and turn), in cell pixels: WeaponPlacement turned back.
WeaponGrip GripOfPlacement(const WeaponGrip& placement);

// The grip of pose row `row` (the order of LeaderTechniqueCell's rows), column 0..3, for a sheet
// whose figures face left (`facesRight` false) or right (the game mirrors the two kinds of sheet
// the other way: the grip is mirrored across the cell and the angle turned the other way).
WeaponGrip LeaderTechniqueGrip(int row, int column, bool facesRight);
// Where the game lays the weapon's grip over a leader's hand-set pose (standing, walking, guarding,
// blocking, jumping, falling and lying), for the census cut `cut` showing `what` on the sheet
// of `code` ("tia", "cro", "liv", "ril", "res", "oli"), in sheet pixels: false for a cut where it
// lays none. The places come from the game's own pose table (leader_pose_tables.h); the first
// leader's, her written rows, may lie past the cut's edge (the hand then reaches to the edge
// nearest it; in the collapse it does not reach for it), the others' lie inside the cell.
bool LeaderHandSetGrip(std::string_view code, const SheetCell& cut, const std::string& what, double& x, double& y);
// True for a leader whose figure sheet faces right ("oli").
bool LeaderFacesRight(std::string_view personCode);

// The armed skeletons' codes (the fighter, the lancer, the soldier and the headless knight), whose
// sheets the creature painter draws in 64 x 64 cells facing right, a sword hand raised.
bool IsArmedSkeleton(std::string_view code);
// The grip of an armed skeleton's cell (pose row, column 0..3) in the cell's pixels, and the
// sword's turn. The game lays a monster's weapon with its grip at the cell's top-left corner
// plus the step's weapon offset, so the offset is the grip itself.
WeaponGrip SkeletonTechniqueGrip(int row, int column);
// The armed floater's code (the eye that shoots), drawn in 64 x 64 cells facing right with a
// tendril that holds its weapon.
bool IsArmedFloater(std::string_view code);
// The grip of an armed floater's cell in the cell's pixels (placed as a skeleton's), and its
// weapon's turn.
WeaponGrip FloaterTechniqueGrip(int row, int column);
// The armed goblins' and kobolds' codes (the goblin, its second sheet, the wood goblin, the
// kobolds' two sheets, the minotaur companion and the lion-headed goddess), small people of the
// creature painter in 64 x 64 cells facing right.
bool IsArmedGoblin(std::string_view code);
// The grip of an armed goblin's cell in the cell's pixels (placed as a skeleton's), and its
// weapon's turn along the arm's weapon.
WeaponGrip GoblinTechniqueGrip(int row, int column);
// The grip of a cell of the armed companion who is a person of the cast (her 64 x 128 cells),
// in the cell's pixels (placed as a monster's), and her weapon's turn; read from her sheet as
// the painter draws it.
WeaponGrip TallPersonTechniqueGrip(const BuildOptions& options, int row, int column);

// The grip of the cell `cell` of a story fighter of the fighters' sheet (CarriesGameWeapon), in
// the cell's pixels, and its weapon's turn; read from the sheet as the painter draws it.
WeaponGrip SharedPersonTechniqueGrip(const BuildOptions& options, const SharedSheetPerson& person, const SheetCell& cell);

// One figure the painter drew on a person's figure sheet.
struct FigureMark {
    SheetCell box;                 // the room it was given (inside its cuts)
    std::vector<SheetCell> cuts;   // the cuts that show it
    std::string what;              // the poses the cuts show
    double left = 0, top = 0, right = 0, bottom = 0;   // where its drawn pixels reach (exclusive right/bottom)
    bool cutOff = false;           // some pixel of it fell outside its box and was not drawn
    double height = 0;             // the standing height of the person as drawn
    bool upright = false;          // stands (not lying, crouching low or off the ground)
    double footY = 0;              // the line its feet (or its shadow) stand on
    bool holds = false;            // the figure's hand holds the game's weapon overlay
    double handX = 0, handY = 0;   // that hand, in the sheet's pixels
    double weaponAngle = 0;        // the way the hand's weapon points (radians, counter-clockwise from upright)
};

// The body a creature sheet ("zinu1") is painted with, as the painter chooses it from the names
// of the kinds the game draws the sheet for; throws KitError for a sheet none of whose names has
// a body plan.
Body CreatureBodyOfSheet(const BuildOptions& options, const std::string& sheet);

// Paints a person's figure sheet (kind "character") and returns where each figure went.
std::vector<FigureMark> FigureMarksOf(const PictureSpec& spec, const BuildOptions& options);

}  // namespace kit
