// kit/place_layouts.h: where the areas' screen pictures hold ground, and the rectangles the area
// code cuts from their piece sheets. Both come from the screens the areas build: a figure's feet
// are drawn at its depth minus the floor height under it, so every walkable cell of a screen puts
// feet somewhere on the backdrop, and the backdrop must show ground there; the pieces and props
// of every screen name a sheet and a source rectangle, and each such rectangle holds one whole
// thing with its own soft edges. tests/tools/place_ground_test.cpp checks both tables against
// every screen the areas build.
#pragma once
#include <array>
#include <span>
#include <string_view>

namespace kit {

// The painted ground of a picture begins, in each 32-pixel column, at `top` (y) and reaches the
// picture's bottom; 512 where no figure stands in that column. Above it: sky and far land, or the
// walls of a closed place.
inline constexpr int kGroundColumnWidth = 32;
struct PlaceGround {
    std::string_view name;
    std::array<int, 32> top;
};

// How a cut rectangle is used: laid behind the actors, over them, or as a prop that stands among
// them (drawn by its base line).
enum class CutUse { Back, Front, Prop };

// A box in a sheet, right and bottom exclusive; empty when right <= left.
struct SheetBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// One rectangle cut from a piece sheet, and where the area code lays it on the 1024 x 480 screen
// (the top-left corner of the first screen that lays it). `walked`: for a piece laid behind the
// actors, the box of the sheet on which figures stand in some screen (flat things only there); for
// a piece laid over them, the box of the sheet that lies over the middle of the leader's figure
// wherever it stands in some screen (from 69 to 23 pixels above its feet, its width across
// them): nothing but slender things there, so that the piece never hides more than half of the
// leader.
struct PlaceCut {
    std::string_view sheet;
    int left, top, right, bottom;
    int x, y;
    CutUse use;
    SheetBox walked;
};

std::span<const PlaceGround> PlaceGrounds();
std::span<const PlaceCut> PlaceCuts();

// The camp's story screens are painted as the places their scenes' captions name: `place` is that
// name as the captions write it, `floor` the line (y) where the place's walls, buildings or far
// land meet the floor, yard or meadow. Below it everything is flat; every figure a scene shows
// there stands at least kStoryFloorMargin below it (its shadow on the floor too).
inline constexpr int kStoryFloorMargin = 10;
struct StoryPlace {
    std::string_view picture;   // file name without extension
    std::string_view place;
    int floor;
};
std::span<const StoryPlace> StoryPlaces();
const StoryPlace* StoryPlaceOf(std::string_view picture);

// The ground row of a picture by its file name without extension ("ZI-for1"); null when the table
// does not hold it.
const PlaceGround* GroundOf(std::string_view name);

}  // namespace kit
