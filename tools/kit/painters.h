// kit/painters.h: the painters of the picture kinds. Each paints one whole picture of the
// manifest onto a canvas of its size, cell by cell where it has cells; pictures.cpp chooses the
// painter from the row's kind and turns the canvas into the stored file.
#pragma once
#include <SDL_ttf.h>

#include <string>
#include <string_view>

#include "kit/kit.h"
#include "kit/paint.h"

namespace kit {

// What a painter gets: the row, its canvas, a random stream seeded by the file name, the row's
// family colour, and the options (the text font).
struct PaintJob {
    const PictureSpec& spec;
    Canvas& canvas;
    Rng rng;
    Colour family;
    const BuildOptions& options;

    int Columns() const { return (spec.width + spec.cellWidth - 1) / spec.cellWidth; }
    int Rows() const { return (spec.height + spec.cellHeight - 1) / spec.cellHeight; }
};

// One cell: its number (row by row) and its rectangle, cut to the picture.
struct CellBox {
    int index = 0, x = 0, y = 0, w = 0, h = 0;
};
// Calls paint(cell) for every cell with the canvas clipped to it.
template <typename Paint>
void ForEachCell(PaintJob& job, Paint&& paint) {
    const int columns = job.Columns(), rows = job.Rows();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            CellBox cell{r * columns + c, c * job.spec.cellWidth, r * job.spec.cellHeight, 0, 0};
            cell.w = std::min(job.spec.cellWidth, job.spec.width - cell.x);
            cell.h = std::min(job.spec.cellHeight, job.spec.height - cell.y);
            job.canvas.Clip(cell.x, cell.y, cell.w, cell.h);
            paint(cell);
        }
    }
    job.canvas.Unclip();
}

// The area family a name belongs to (camp, fields and coast, forests, shrines, dungeons and fort,
// wasteland, towers), and its palette.
enum class AreaFamily { Camp, Fields, Forest, Shrine, Dungeon, Wasteland, Tower };
AreaFamily AreaFamilyOf(std::string_view name);
const char* AreaFamilyName(AreaFamily family);

// Monster families.
enum class CreatureFamily { Beast, Insect, Skull, Jelly, Dragon, Floater, Statue, Caster };

// Text on a canvas: UTF-8 blended at (x, y) top-left; returns the width. Throws KitError when the
// font lacks a character, so no picture shows an empty box.
int CanvasText(Canvas& canvas, TTF_Font* font, const std::string& text, int x, int y, const Colour& colour);
void CanvasTextCentred(Canvas& canvas, TTF_Font* font, const std::string& text, int centreX, int centreY,
                       const Colour& colour);
int TextWidth(TTF_Font* font, const std::string& text);

// ---- paint_world.cpp ----
void PaintBackdrop(PaintJob& job, bool layerOnly);   // "backdrop", "layer"
void PaintFloodedBackdrop(PaintJob& job);             // "flooded"
void PaintGround(PaintJob& job);                      // "ground"
void PaintScenery(PaintJob& job);                     // "scenery"
void PaintMasonry(PaintJob& job);                     // "masonry"
void PaintHallWalls(PaintJob& job);                   // "hall"
void PaintStaffPage(PaintJob& job);                   // "page"
void PaintTitle(PaintJob& job);                       // "title"
void PaintEventPicture(PaintJob& job);                // "event": as content/events.tsv says
// A tent standing on `base` (its width and height), and a camp fire of logs and stones with its
// light (a pot hung over it when `pot`), shared by the camp's backdrop and its event picture.
void PaintTent(Canvas& cv, double cx, double base, double w, double h, const Colour& cloth);
void PaintCampFire(Canvas& cv, double cx, double base, double scale, bool pot);

// ---- paint_places.cpp ----
// The areas' own screen pictures (the names place_layouts.h holds), each painted as its place:
// a backdrop with ground where the screens let figures stand (`flooded`: under water), a piece
// sheet with one soft-edged thing in each rectangle the area code cuts (`opaque`: over the
// place's wall). Each returns false, having painted nothing, for a name it does not hold.
bool PaintPlaceBackdrop(PaintJob& job, bool flooded);
bool PaintPlaceSheet(PaintJob& job, bool opaque);
// Lays the place's ground where a figure stands on a sheet painted by another painter.
void PaintPlaceGroundOver(PaintJob& job);

// ---- paint_story_places.cpp ----
// The camp's story screens painted as the places their scenes name (the army headquarters'
// entrance, the castle town, the rooms of ヴァルガス's house) and the house's furniture sheet.
// Each returns false, having painted nothing, for a name it does not hold.
bool PaintStoryBackdrop(PaintJob& job);
bool PaintStorySheet(PaintJob& job);

// ---- paint_shrine_sheets.cpp ----
// The wind and fire shrines' cut sheets (stairs, pits, fire pools, bridges): paints the picture
// and returns true when the name is one of them, otherwise paints nothing and returns false.
bool PaintShrineCutSheet(PaintJob& job);
// Opens the boxes that a sheet's pieces laid over the actors keep clear (place_layouts.h) and
// lays a low rail of slender posts across each, for the sheets painted whole before their cuts.
void OpenFrontCuts(PaintJob& job);

// ---- the figures: paint_leaders.cpp, paint_people.cpp, paint_creatures.cpp, paint_faces.cpp ----
void PaintCharacterSheet(PaintJob& job, bool walker);   // "character", "walker"
// How far a tall person's figure (ヴァルガス's fighting sheet) drawn `height` tall reaches over
// its ground point in its standing cell, and up and to either side in any of its cells.
struct FigureReach;
FigureReach MeasureTallPersonFigure(PaintJob& job, double height);
void PaintCreatureSheet(PaintJob& job, bool companion);   // "monster", "companion"
void PaintPeopleSheet(PaintJob& job);      // "people": the camp's shared body sheets (cast.h)
void PaintFaces(PaintJob& job);            // "face"

// ---- paint_weapons.cpp ----
void PaintWeaponSheet(PaintJob& job);      // "weapon"

// ---- paint_interface.cpp ----
void PaintGauges(PaintJob& job);      // "gauge"
void PaintNumbers(PaintJob& job);     // "numbers": digit strips, letter plates
void PaintStatusLabels(PaintJob& job);   // "labels": the status panels' word plates
// "window": a framed box per cell; "message": one box in the first cell, the rest left clear.
void PaintWindows(PaintJob& job, bool firstCellOnly);
void PaintPanels(PaintJob& job);      // "panel"
void PaintOrnaments(PaintJob& job);   // "ornament": gold corner pieces laid over the message windows
void PaintCursors(PaintJob& job);     // "cursor"
void PaintItems(PaintJob& job);       // "items", "icons"

// ---- paint_effects.cpp ----
void PaintEffects(PaintJob& job);     // "effect"
void PaintParticles(PaintJob& job);   // "particle"
void PaintShadow(PaintJob& job);      // "shadow"
void PaintWindowTile(PaintJob& job);  // "tile": the seamless backdrop behind the message windows

}  // namespace kit
