// kit/creature_cells.h: where a creature's cells lie on its sheet and how big they are. Each
// creature stands as tall as its kind's drawn height: the sheets below are laid out for it (a
// sheet's figure height in the sheet's pixels is the followed kind's visualHeight divided by its
// kindFactor, read from the game's own kind tables), their cells as large as the figure needs in
// every pose, and the technique files cut those cells. The things the spells bring (a pillar of
// ice, a ball of light, a pillar of fire, a whirlwind) have cells of their own beside their
// sheet's creature, painted as themselves. Sheets the table does not name (the columns the
// lightning and the vines strike in) keep the 64 x 64 grid.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/cast.h"
#include "kit/kit.h"

namespace kit {

// One kind variant of the areas' kind tables (a kind as a map set writes it: its names, its drawn
// height and scale factor) and the map sets that write it so.
struct KindVariant {
    std::string name, code, subCode;
    int visualHeight = 0;
    double kindFactor = 1;
    std::vector<int> mapSets;
};
// Every kind variant of every area's kind table, read from the game's own area builders (each
// area's map set built; the game's state reset afterwards).
const std::vector<KindVariant>& KindVariants();
// The companions' sheets as the companion records draw them (name and code the companion's code,
// its drawn height; factor 1, no map set).
const std::vector<KindVariant>& CompanionVariants();

// A block of creature cells laid out by the kit: its sheet, the technique codes cutting it, and
// where kinds of unlike written heights share it, the one it is drawn for.
struct CreatureBlockRow {
    std::string_view sheet;      // "zmin1" without the 1: the kind tables' sub-code
    std::string_view codes;      // the technique codes drawing on it, space-separated
    std::string_view followed;   // a kind name, or "" for the height most map sets draw it at
    // A kind of the sheet whose written height the block's figure takes in place of its own kinds'
    // (the sea bishop's statue: 彫像's visualHeight, 544, is the column it strikes in, and the
    // statue stands, plinth and all, as tall as the bishop it shows); "" for none. With it,
    // `followed` names the kind the block shows.
    std::string_view sizedAs = {};
};
// A block laid out for its creature's height: its figure's standing height in sheet pixels (the
// followed kind variant's visualHeight over its kindFactor) and which variant that is.
struct CreatureSheetHeight {
    std::string sheet;
    std::string codes;
    int figureHeight = 0;
    std::string kind;        // the followed kind's name
    double kindFactor = 1;   // and its scale factor
    std::string followed;    // "アント at 1.0 (5 map sets)"
    bool named = false;      // the kit's table names the kind (kinds of unlike heights share it)
};
// The blocks in the kit's order (a sheet's blocks left to right), their heights from the kind
// tables; throws KitError for a block no kind or companion draws.
const std::vector<CreatureSheetHeight>& CreatureSheetHeights();

// The things the spells bring, each its own picture.
enum class SpellObject { None, IcePillar, LightBall, FirePillar, Whirlwind };
struct SpellObjectCells {
    std::string_view code;     // the technique code ("zzok-F")
    std::string_view sheets;   // the sub-codes of the sheets the kind tables draw it from
    SpellObject object;
    int w, h;                  // its cells
};
std::span<const SpellObjectCells> SpellObjectCellTable();

// A block of cells on a sheet: four columns by eight pose rows (stand, move, attack, hurt, down,
// pose, jump, guard), from (x, y); a block too tall for one column of rows lays rows 4..7 right
// of rows 0..3.
struct CellBlock {
    int x = 0, y = 0, w = 64, h = 64;
    bool twoBands = false;
    // The box a figure of the block is drawn in: a square of `box` pixels standing kBoxLift over
    // the cell's floor, centred across it (larger or smaller than the cell: the figure's size).
    double box = 64;
    SpellObject object = SpellObject::None;
    // The kind whose body a sheet's second creature block shows (the bomb beetle beside the bomb
    // bat, the man-eater's flower beside the man-eater); "" for the sheet's own creature.
    std::string look;
    // The technique codes cutting the block (space-separated; "" for a spell object's): its
    // holders' hands are those of these codes' holds alone.
    std::string codes;
    SheetCell Cell(int row, int column) const;
    int Right() const { return x + (twoBands ? 8 : 4) * w; }
    int Bottom() const { return y + (twoBands ? 4 : 8) * h; }
};

// How far over its cell's floor (the ground point) the box of a figure stands.
inline constexpr int kBoxLift = 2;

// The blocks of a sheet ("zhli1" or "zhli"): its creature's, then its spell objects'; empty for
// a sheet the tables do not lay out (the 64 x 64 grid). Needs the kit's pictures (the painter
// measures its figures); throws KitError when the sheet is smaller than its blocks.
std::vector<CellBlock> CreatureBlocksOfSheet(const BuildOptions& options, std::string_view sheet);
// The block a technique code cuts (its creature's or its spell object's); false for a code the
// tables do not lay out.
bool CreatureBlockOfCode(const BuildOptions& options, std::string_view code, CellBlock& block);
// The longest technique code of the tables a technique name begins with ("zzok-Fsta1": zzok-F);
// "" for none.
std::string CreatureCodeOfTechnique(std::string_view techniqueName);

// Where a holder's hands hold the leader it seized, as the offset of the held leader's middle from
// the holder's ground point (x ahead, negative up), in drawn pixels: the first hold of the
// technique manifest the code carries (its LOCK offsets, holdx ahead and holdz high, the held
// leader's feet there, its middle half a leader's height over them); false for a code without a
// hold.
bool HoldHandOf(const BuildOptions& options, std::string_view code, double& x, double& y);
// The half height of a held leader over its feet (the leaders are drawn 128 tall).
inline constexpr double kHeldMiddle = 64;
// Where the holders the technique codes `codes` name (space-separated: a block's, CellBlock::codes,
// or a grid holder's, GridHoldCells::codes) hold the leader, as HoldHandOf measures it: each unlike
// place of every hold of each code, in the order the codes and their holds are named (the
// minotaur's seizing hand, then the other hand that lifts). Empty for codes no holder carries.
struct HoldHand {
    double x = 0, y = 0;
};
std::vector<HoldHand> HoldHandsOfCodes(const BuildOptions& options, std::string_view codes);
// Before a hold's throw the holder lifts the leader over itself: the lift places the held leader's
// feet half as far ahead as the hold did and kLiftRise higher (techniques.cpp, the hold).
inline constexpr int kLiftRise = 40;
inline int LiftAhead(int holdx) { return holdx / 2; }
// Where those holders hold the leader they lift before a throw (the holds that throw, as
// HoldHandsOfCodes lists the holds): the hands of the lift cell. Empty for codes no throwing
// holder carries.
std::vector<HoldHand> LiftHandsOfCodes(const BuildOptions& options, std::string_view codes);
// Where the first hold of the code that throws lifts the leader (as HoldHandOf); false for a code
// with no such hold.
bool LiftHandOf(const BuildOptions& options, std::string_view code, double& x, double& y);

// A holder whose sheet keeps the 64 x 64 grid (the vine and thundercloud object, whose kinds'
// drawn height is the column they strike in, not their picture) while its holds hang the leader
// higher than a grid cell reaches: its hold cells (the posing row's second to fourth) and its lift
// cell (the guard row's second) are cells of their own, `w` x `h`, laid two by two from (x, y) on
// a part of the sheet no grid cell is cut from, each tall and broad enough for the held leader's
// whole figure (64 x 128 drawn over the place its hold puts her feet) and what winds round her.
struct GridHoldCells {
    std::string_view sheet;   // "ztut" without the 1
    std::string_view codes;   // the technique codes cutting it
    int x, y, w, h;
    // The cell of (row, column) if it is a hold or the lift cell; false for any other cell.
    bool Cell(int row, int column, SheetCell& cell) const;
    int Right() const { return x + 2 * w; }
    int Bottom() const { return y + 2 * h; }
};
std::span<const GridHoldCells> GridHoldCellTable();
// The grid holder's cells of a sheet ("ztut1" or "ztut") or of a technique code ("zzok-E"); null
// for none.
const GridHoldCells* GridHoldCellsOfSheet(std::string_view sheet);
const GridHoldCells* GridHoldCellsOfCode(std::string_view code);

// Painted by paint_spell_objects.cpp.
struct CellBox;
class Canvas;
void DrawSpellObject(Canvas& cv, const CellBox& cell, SpellObject object, int row, int column);

// Measured by the creature painter (paint_creatures.cpp): the figure of a creature sheet drawn in
// a box of `box` pixels (a square standing on the ground point, centred across it): how far its
// pixels reach above the ground point in its standing cell, and in any pose of its rows up,
// below, and to either side of it.
struct FigureReach {
    double stand = 0, up = 0, down = 0, left = 0, right = 0;
};
// Widens `reach` to the pixels a keyed sheet keeps of `cv` (alpha 24 and more: pictures.cpp)
// round the ground point (centreX, groundY); the standing cell's also set its stand height.
// Nothing for an empty canvas.
void WidenReachToCell(const Canvas& cv, double centreX, double groundY, bool standing, FigureReach& reach);
// `look`: the kind whose body to draw ("" for the sheet's own creature); `codes`: the technique
// codes cutting the block, whose holders' hands its hold cells show.
FigureReach MeasureCreatureFigure(const BuildOptions& options, std::string_view sheet, double box, std::string_view look = {},
                                  std::string_view codes = {});

}  // namespace kit
