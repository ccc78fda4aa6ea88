// kit/pictures.cpp: the stand-in pictures. Each picture of content/pictures.tsv is drawn as the
// thing its kind says it is (painters.h), or, in the labelled build, as a grid of outlined,
// numbered cells in its family colour with its file name written on it; then it is encoded (PNG,
// or JPEG for .qlt/.bak) and scrambled into the stored form the game reads.
#include <SDL_image.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "base/scramble.h"
#include "kit/kit.h"
#include "kit/census.h"
#include "kit/painters.h"
#include "kit/surface.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

// ReadPictureManifest checks each row against these four lists. A new kind needs an entry in
// kKinds and also a branch in DrawPicture, which otherwise throws "no painter for the kind".
// "glyphs" is handled earlier, in EncodePicture.
constexpr std::string_view kForms[] = {".qas", ".qlt", ".qwn", ".bak", ".bbk"};
constexpr std::string_view kBackgrounds[] = {"key", "clear", "opaque", "dark"};
constexpr std::string_view kSpecials[] = {"", "glyphs", "digits", "shadow", "black", "title", "blank"};
constexpr std::string_view kKinds[] = {"backdrop", "layer", "ground", "scenery", "masonry", "character", "walker", "companion",
                                       "monster", "weapon", "items", "icons", "gauge", "numbers", "labels",
                                       "window", "panel", "cursor", "effect", "particle", "face",
                                       "shadow", "glyphs", "black", "title", "page", "tile", "ornament", "message",
                                       "hall", "flooded", "people", "event"};
constexpr int kTitleWidth = 640, kTitleHeight = 480;

// Moves each 8-bit channel the fraction t of the way toward the other colour; the added 0.5 rounds
// to nearest. With t = 0.35 toward white, a channel of 32 becomes 32 + 223 * 0.35 + 0.5 = 110.55,
// stored as 110. Keep t within 0 to 1, or a channel could leave its byte. The alpha byte comes out
// as zero, so callers wrap the result in Opaque.
uint32_t Mix(uint32_t rgb, uint32_t toward, double t) {
    auto channel = [&](int shift) {
        double a = (rgb >> shift) & 0xFF, b = (toward >> shift) & 0xFF;
        return static_cast<uint32_t>(a + (b - a) * t + 0.5) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// Replaces whatever is in the alpha byte, so it takes both manifest colours and the results of
// Mix.
constexpr uint32_t Opaque(uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFF); }

template <size_t N>
bool OneOf(const std::string& value, const std::string_view (&list)[N]) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The numbered cell grid with the family colour.
void DrawCells(SDL_Surface* s, const PictureSpec& spec, const BuildOptions& options) {
    // Drops the top byte of the manifest's colour, so that the "clear" case below can set its own
    // alpha with a plain OR.
    const uint32_t family = spec.colour & 0xFFFFFF;
    uint32_t background = 0, outline = 0, inner = 0, number = 0;
    bool innerShape = false;
    // Each background picks its own contrast. "key" and "dark" also get a filled inner shape,
    // while "clear" and "opaque" show only outline and number.
    if (spec.background == "key") {
        background = kColourKey;
        outline = Opaque(family);
        inner = Opaque(Mix(family, 0xFFFFFF, 0.35));
        number = 0xFFFFFFFF;
        innerShape = true;
    } else if (spec.background == "clear") {
        background = 0;
        // The outline has alpha 0xC0, 192 of 255, so about a quarter of what lies behind it shows
        // through.
        outline = 0xC0000000u | family;
        number = 0xFFFFFFFF;
    } else if (spec.background == "opaque") {
        background = Opaque(Mix(family, 0xFFFFFF, 0.6));
        outline = Opaque(Mix(family, 0x000000, 0.4));
        number = Opaque(Mix(family, 0x000000, 0.7));
    } else {  // dark: for pictures drawn additively, so the background adds nothing
        background = 0xFF000000;
        outline = Opaque(Mix(family, 0x000000, 0.3));
        inner = Opaque(Mix(family, 0x000000, 0.6));
        number = Opaque(family);
        innerShape = true;
    }
    Fill(s, 0, 0, spec.width, spec.height, background);
    // Rounds up so that a partial last column still gets a cell: a width of 100 with cells of 32
    // gives 131 / 32 = 4 columns, the last one 4 pixels wide. PaintJob::Columns and Rows count the
    // same way, so labelled and painted builds agree on cell numbers.
    const int columns = (spec.width + spec.cellWidth - 1) / spec.cellWidth;
    const int rows = (spec.height + spec.cellHeight - 1) / spec.cellHeight;
    // The shorter side decides: a 64 x 48 cell gets digits at scale 2, a 64 x 32 cell at scale 1.
    const int scale = std::min(spec.cellWidth, spec.cellHeight) >= 48 ? 2 : 1;
    // A sheet of the census is numbered by the rectangles the game cuts from it (in the census's
    // order); any other by its cell grid.
    const std::vector<CensusCut>& cuts = CensusCutsOf(options, spec.name + spec.form);
    // Only these figure kinds are numbered by their cuts. A sheet of another kind falls through to
    // the cell grid even when the census lists cuts for it.
    if (!cuts.empty() && (spec.kind == "character" || spec.kind == "people" || spec.kind == "monster" ||
                          spec.kind == "companion" || spec.kind == "face" || spec.kind == "walker")) {
        for (size_t k = 0; k < cuts.size(); ++k) {
            const SheetCell& c = cuts[k].rect;
            const int x = std::max(0, c.x), y = std::max(0, c.y);
            const int w = std::min(c.w, spec.width - x), h = std::min(c.h, spec.height - y);
            // A cut lying wholly past the right or bottom edge has no size left and is skipped,
            // but k still advances, so the numbers drawn stay equal to the positions in the
            // census.
            if (w <= 0 || h <= 0) continue;
            Outline(s, x, y, w, h, outline);
            // Successive numbers step down by 10 pixels in a cycle of three (offsets 2, 12, 22),
            // so that neighbouring cuts in the list that share a corner do not print over each
            // other.
            if (w >= 10 && h >= 9) DrawSmallNumber(s, x + 2, y + 2 + 10 * static_cast<int>(k % 3), static_cast<int>(k), 1, number);
        }
        return;
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int x = c * spec.cellWidth, y = r * spec.cellHeight;
            int w = std::min(spec.cellWidth, spec.width - x), h = std::min(spec.cellHeight, spec.height - y);
            // Leaves a quarter of the cell free on each side: a 32-pixel cell gets a 16-pixel
            // shape starting at 8. Using w - w / 2 rounds an odd size up, so a 9-pixel cell gets a
            // 5-pixel shape at 2.
            if (innerShape && w >= 8 && h >= 8) Fill(s, x + w / 4, y + h / 4, w - w / 2, h - h / 2, inner);
            Outline(s, x, y, w, h, outline);
            // Cells are counted row by row, as CellBox::index is in ForEachCell. In cells under 10
            // x 9 the number is left out and only the outline is drawn.
            if (w >= 10 && h >= 9) DrawSmallNumber(s, x + 2, y + 2, r * columns + c, scale, number);
        }
    }
}

// Digit d at (10d, 0)-(10d + 10, 16), white on transparent: the digit strips of the number drawing.
void DrawDigitStrip(SDL_Surface* s, const BuildOptions& options) {
    // Clears just the strip's own 100 x 16 corner; the rest of the sheet keeps the grid that
    // DrawCells has already drawn.
    Fill(s, 0, 0, 100, 16, kColourKey);
    FontPtr font = OpenFont(options, KitFont::Text, 15);
    for (int d = 0; d < 10; ++d) {
        std::string digit(1, static_cast<char>('0' + d));
        int w = 0, h = 0;
        TextSize(font.get(), digit, w, h);
        // Render into a cell-sized surface first so a glyph never spills into its neighbour.
        SurfacePtr cell = NewSurface(10, 16);
        // Centres the glyph in its cell: a digit 8 pixels wide starts at x = 1. One wider than 10
        // gets a negative start or loses its right edge to the cell.
        DrawText(cell.get(), font.get(), digit, (10 - w) / 2, (16 - h) / 2, 0xFFFFFFFF);
        SDL_Rect to{10 * d, 0, 10, 16};
        // Without this the blit would blend the soft glyph edges into the key colour already on
        // the sheet. With blending off, colour and alpha are copied as they are.
        SDL_SetSurfaceBlendMode(cell.get(), SDL_BLENDMODE_NONE);
        SDL_Surface* plain = cell.get();
        // White with the glyph's coverage as alpha; the key colour where it is fully transparent.
        SDL_LockSurface(plain);
        for (int y = 0; y < 16; ++y) {
            // Rows are found through the pitch, since SDL may pad a row beyond its visible pixels.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(plain->pixels) + y * plain->pitch);
            for (int x = 0; x < 10; ++x) {
                uint32_t a = row[x] >> 24;
                row[x] = a == 0 ? kColourKey : ((a << 24) | 0xFFFFFFu);
            }
        }
        // SDL does not allow a blit from a locked surface, so the lock has to end before the copy
        // below.
        SDL_UnlockSurface(plain);
        SDL_BlitSurface(plain, nullptr, s, &to);
    }
}

void DrawNameLabel(SDL_Surface* s, const PictureSpec& spec, const BuildOptions& options) {
    std::string label = spec.name + spec.form;
    // Both sides must be large enough for the bigger sizes: 640 x 480 gets 20, 200 x 64 gets 14,
    // and 200 x 32 drops to 10.
    int size = spec.height >= 256 && spec.width >= 256 ? 20 : spec.height >= 64 && spec.width >= 160 ? 14 : 10;
    FontPtr font = OpenFont(options, KitFont::Text, size);
    int w = 0, h = 0;
    TextSize(font.get(), label, w, h);
    // A label larger than the picture starts at the edge instead of at a negative position, so the
    // beginning of the name stays visible.
    int x = std::max(0, (spec.width - w) / 2), y = std::max(0, (spec.height - h) / 2);
    Fill(s, x - 2, y, w + 4, h, 0xFF202020);
    DrawText(s, font.get(), label, x, y, 0xFFFFFFFF);
}



std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast to unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// substr shortens itself at the end of the text, so a name shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool Contains(std::string_view s, std::initializer_list<std::string_view> hints) {
    for (std::string_view h : hints)
        if (s.find(h) != std::string_view::npos) return true;
    return false;
}

// The companions' sheet names: creatures of the monster families that fight beside the leader.
constexpr std::string_view kCompanionSheets[] = {"zinu", "znek", "ztyo", "zhit", "zbut", "zhar", "zharb", "zgob",
                                                 "zskl", "zlib", "zmin", "zvge", "zwrb", "zjab", "zari", "zdyu"};

// Minimum cell size a kind can be drawn in.
int MinimumCell(std::string_view kind) {
    // ReadPictureManifest compares the shorter side of a cell with this value; kinds not named
    // here may have cells down to one pixel.
    if (kind == "character" || kind == "walker" || kind == "companion" || kind == "monster" || kind == "face" ||
        kind == "people")
        return 12;
    if (kind == "window" || kind == "message" || kind == "panel" || kind == "cursor" || kind == "weapon") return 8;
    return 1;
}

// The plain picture as a surface: painted (or labelled), finished for its background.
SurfacePtr DrawPicture(const PictureSpec& spec, const BuildOptions& options) {
    SurfacePtr surface = NewSurface(spec.width, spec.height);
    SDL_Surface* s = surface.get();
    // Tested before the labelled branch, so a black picture stays plain black in both builds.
    if (spec.kind == "black") {
        Fill(s, 0, 0, spec.width, spec.height, 0xFF000000);
        return surface;
    }
    // Nothing drawn anywhere: every rectangle cut from it, of any size, shows nothing.
    if (spec.special == "blank" && !options.labelled) {
        // Zero is fully transparent. The manifest reader refuses a blank picture on any background
        // other than "key" or "clear", so these two fills cover the cases.
        Fill(s, 0, 0, spec.width, spec.height, spec.background == "key" ? kColourKey : 0u);
        return surface;
    }
    // The title and the shadow are painted even in the labelled build. For the others the order
    // matters: the digit strip overwrites the grid's corner, and the name goes on last so that
    // nothing covers it.
    if (options.labelled && spec.kind != "title" && spec.kind != "shadow") {
        DrawCells(s, spec, options);
        if (spec.special == "digits") DrawDigitStrip(s, options);
        DrawNameLabel(s, spec, options);
        return surface;
    }
    Canvas canvas(spec.width, spec.height);
    // The random stream is seeded from the folder and file name, so moving a row within the
    // manifest does not change its seed, and files of the same name in two folders hash different
    // text.
    PaintJob job{spec, canvas, Rng(NameHash(spec.folder + "\\" + spec.name + spec.form)), FromRgb(spec.colour), options};
    const std::string& k = spec.kind;
    // PaintShrineCutSheet is both the test and the painting. It returns false with the canvas
    // untouched for a name it does not hold, and the next branch then paints the picture as an
    // ordinary backdrop or layer.
    if ((k == "backdrop" || k == "layer") && PaintShrineCutSheet(job)) {
        // drawn for the rectangles the shrine shapers cut from it
        OpenFrontCuts(job);
    } else if (k == "backdrop" || k == "layer") PaintBackdrop(job, k == "layer");
    else if (k == "flooded") PaintFloodedBackdrop(job);
    else if (k == "event") PaintEventPicture(job);
    else if (k == "ground") PaintGround(job);
    else if (k == "scenery") PaintScenery(job);
    else if (k == "masonry") PaintMasonry(job);
    else if (k == "hall") PaintHallWalls(job);
    else if (k == "page") PaintStaffPage(job);
    else if (k == "title") PaintTitle(job);
    else if (k == "character" || k == "walker") PaintCharacterSheet(job, k == "walker");
    else if (k == "companion" || k == "monster") PaintCreatureSheet(job, k == "companion");
    else if (k == "face") PaintFaces(job);
    else if (k == "people") PaintPeopleSheet(job);
    else if (k == "weapon") PaintWeaponSheet(job);
    else if (k == "gauge") PaintGauges(job);
    else if (k == "numbers") PaintNumbers(job);
    else if (k == "labels") PaintStatusLabels(job);
    else if (k == "window" || k == "message") PaintWindows(job, k == "message");
    else if (k == "panel") PaintPanels(job);
    else if (k == "ornament") PaintOrnaments(job);
    else if (k == "cursor") PaintCursors(job);
    else if (k == "items" || k == "icons") PaintItems(job);
    else if (k == "effect") PaintEffects(job);
    else if (k == "particle") PaintParticles(job);
    else if (k == "shadow") PaintShadow(job);
    else if (k == "tile") PaintWindowTile(job);
    else throw KitError(spec.row + ": no painter for the kind '" + k + "'");

    // Finish for the background: the key where nothing was drawn, or a solid ground under all.
    if (spec.background == "key") {
        // Pixels with alpha below 24 become the key colour; those from 24 up keep their colour and
        // partial alpha. A "clear" picture matches neither branch here and keeps the canvas as
        // painted.
        for (int y = 0; y < spec.height; ++y)
            for (int x = 0; x < spec.width; ++x)
                if ((canvas.At(x, y) >> 24) < 24) canvas.Set(x, y, kColourKey);
    } else if (spec.background == "opaque" || spec.background == "dark") {
        // The ground is black for "dark", otherwise the family colour taken 70% toward black: a
        // channel of 200 becomes 60.
        const uint32_t ground = spec.background == "dark" ? 0xFF000000u : Opaque(Mix(spec.colour & 0xFFFFFF, 0x000000, 0.7));
        const Colour groundColour = FromRgb(ground & 0xFFFFFF);
        for (int y = 0; y < spec.height; ++y)
            for (int x = 0; x < spec.width; ++x) {
                // Flattens the pixel onto the ground in proportion to its alpha: at alpha 128
                // about half the ground shows through, at 0 only the ground is left. JPEG pictures
                // depend on this, as the format stores no alpha.
                const uint32_t p = canvas.At(x, y);
                if ((p >> 24) == 0xFF) continue;
                const double a = (p >> 24) / 255.0;
                canvas.Set(x, y, ToArgb(Lerp(groundColour, FromRgb(p & 0xFFFFFF), a)));
            }
    }
    SDL_LockSurface(s);
    for (int y = 0; y < spec.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < spec.width; ++x) row[x] = canvas.At(x, y);
    }
    SDL_UnlockSurface(s);
    return surface;
}

}  // namespace

// Decides two things that must agree: which encoder EncodePicture uses, and which rows the
// manifest reader refuses for asking for transparency.
bool IsJpegForm(std::string_view form) { return form == ".qlt" || form == ".bak"; }

// Used for rows whose kind column is empty. The first matching test wins, so their order is part
// of the rule: special, then form, then name, then folder. A .qas picture named "f12back" is a
// "face", because the face test runs before the "back" hint for panels.
std::string InferPictureKind(const PictureSpec& spec) {
    if (spec.special == "glyphs" || spec.special == "title" || spec.special == "black" || spec.special == "shadow") {
        return spec.special;
    }
    // The specials tested above are kinds under the same name, but "digits" is not in kKinds and
    // has to be translated.
    if (spec.special == "digits") return "numbers";
    const std::string name = Lower(spec.name), folder = Lower(spec.folder);
    if (spec.form == ".bak") return "backdrop";
    if (spec.form == ".bbk") {
        if (Contains(name, {"yuka", "floor", "ground", "gnd", "tile"})) return "ground";
        if (Contains(name, {"obj", "tree", "rock", "iwa", "tent", "door", "stair", "kaidan", "prop", "pillar", "hashira"})) {
            return "scenery";
        }
        return "layer";
    }
    if (spec.form == ".qwn") return StartsWith(name, "w") ? "weapon" : "monster";
    // A lone "f" counts only when a digit follows, so "f01" is a face while "fire" goes on to the
    // later tests.
    if (StartsWith(name, "face") || StartsWith(name, "kao") ||
        (StartsWith(name, "f") && name.size() > 1 && std::isdigit(static_cast<unsigned char>(name[1])))) {
        return "face";
    }
    if (Contains(name, {"itm", "item"})) return "items";
    if (Contains(name, {"life", "gauge", "meter"})) return "gauge";
    if (Contains(name, {"mozi", "digit", "number"})) return "numbers";
    if (Contains(name, {"kaiwa", "window", "msg"})) return "window";
    if (Contains(name, {"back", "panel", "pam", "menu"})) return "panel";
    if (StartsWith(name, "cur")) return "cursor";
    if (Contains(name, {"kage", "shadow"})) return "shadow";
    if (StartsWith(name, "stf") && name.size() > 3 && std::isdigit(static_cast<unsigned char>(name[3]))) return "page";
    if (StartsWith(name, "spark") || StartsWith(name, "glow") || Contains(name, {"part"})) return "particle";
    if (Contains(name, {"icon", "cry"})) return "icons";
    // Has to stand before the general "ch2" branch, which would strip the digits from "sts1" and
    // call it a character.
    if (StartsWith(name, "sts") && Contains(folder, {"ch2"})) return "face";   // a character's status portrait
    if (Contains(folder, {"ef2"})) return "effect";
    if (Contains(folder, {"ch2"})) {
        // Body sheets are named by their sheet code and a "1": the companions' codes, other
        // creature codes (all beginning with "z"), and the playable characters' codes.
        std::string code = name;
        while (!code.empty() && std::isdigit(static_cast<unsigned char>(code.back()))) code.pop_back();
        // The whole code is compared, so "zharb1" is matched as "zharb" and not mistaken for
        // "zhar". The companions come first because their codes also begin with "z" and would
        // otherwise be taken for monsters.
        for (std::string_view companion : kCompanionSheets)
            if (code == companion) return "companion";
        if (StartsWith(code, "z")) return "monster";
        return "character";
    }
    // A name that gives no hint is drawn as icons, a kind that accepts any cell size.
    return "icons";
}

std::vector<PictureSpec> ReadPictureManifest(const fs::path& path) {
    Table table = ReadTable(path);
    std::vector<PictureSpec> out;
    for (const auto& row : table.rows) {
        PictureSpec p;
        p.folder = table.Cell(row, "folder");
        p.name = table.Cell(row, "name");
        p.form = table.Cell(row, "form", false);
        // Kept in the spec so that errors raised later, while drawing or encoding, can still point
        // at the manifest line.
        p.row = table.file + ":" + std::to_string(row.line) + ": " + p.name + p.form;
        // Every refusal names the row: manifest, line and file.
        auto fail = [&](const std::string& message) { table.Fail(row, p.name + p.form + ": " + message); };
        if (p.form.empty()) fail("missing value in column 'form'");
        p.width = table.IntCell(row, "width");
        p.height = table.IntCell(row, "height");
        p.cellWidth = table.IntCell(row, "cell_w");
        p.cellHeight = table.IntCell(row, "cell_h");
        p.colour = table.HexCell(row, "colour");
        p.background = table.Cell(row, "background");
        p.special = table.Cell(row, "special", false);
        p.kind = table.Cell(row, "kind", false);
        if (!OneOf(p.form, kForms)) fail("unknown form '" + p.form + "' (.qas .qlt .qwn .bak .bbk)");
        if (!OneOf(p.background, kBackgrounds)) fail("unknown background '" + p.background + "'");
        if (!OneOf(p.special, kSpecials)) fail("unknown special '" + p.special + "'");
        // Runs after the form and special have been checked, since the inference reads both, and
        // before the kind check, so an inferred kind passes the same test as a written one.
        if (p.kind.empty()) p.kind = InferPictureKind(p);
        if (!OneOf(p.kind, kKinds)) fail("cannot draw the kind '" + p.kind + "': not one of the kinds listed at the top of the manifest");
        if (p.width < 1 || p.height < 1 || p.width > 4096 || p.height > 4096) fail("size out of range");
        // The column and row counts divide by these sizes, so zero must not get through.
        if (p.cellWidth < 1 || p.cellHeight < 1) fail("cell size out of range");
        // Small cells are refused only when the picture itself could hold a large enough one: a 64
        // x 64 character sheet with 8 x 8 cells fails (8 < 12), while a 10 x 10 picture with the
        // same cells passes.
        if (std::min(p.cellWidth, p.cellHeight) < MinimumCell(p.kind) && std::min(p.width, p.height) >= MinimumCell(p.kind)) {
            fail("cells of " + std::to_string(p.cellWidth) + " x " + std::to_string(p.cellHeight) + " are too small to draw a " + p.kind);
        }
        if (IsJpegForm(p.form) && (p.background == "key" || p.background == "clear")) {
            fail("a JPEG picture has no transparency: use background 'opaque' or 'dark'");
        }
        if (p.special == "blank" && p.background != "key" && p.background != "clear") {
            fail("a blank picture shows nothing: use background 'key' or 'clear'");
        }
        if (p.special == "digits" && (p.width < 100 || p.height < 16)) fail("a digit strip needs 100 x 16");
        if (p.special == "glyphs" && p.form != ".qas") fail("the glyph sheet is a .qas picture");
        // The two must agree in both directions, because EncodePicture chooses the glyph renderer
        // by kind while the form check above looks at the special.
        if ((p.special == "glyphs") != (p.kind == "glyphs")) fail("the glyph sheet is the picture with the special 'glyphs'");
        if (p.kind == "title" && (p.width != kTitleWidth || p.height != kTitleHeight)) {
            fail("the title picture is 640 x 480: its captions stand where the title screen's arrows point");
        }
        // Folder, name and form together make the output path in BuildPictures, so a repeated row
        // would write the same file twice. The comparison is exact, including letter case.
        for (const auto& other : out) {
            if (other.folder == p.folder && other.name == p.name && other.form == p.form) fail("listed twice");
        }
        out.push_back(p);
    }
    return out;
}

std::vector<uint8_t> EncodePicture(const PictureSpec& spec, const BuildOptions& options) {
    try {
        // The glyph sheet arrives already encoded as PNG and never passes through DrawPicture,
        // which has no branch for it.
        if (spec.kind == "glyphs") return RenderGlyphSheetPng(options);
        SurfacePtr surface = DrawPicture(spec, options);
        return IsJpegForm(spec.form) ? EncodeJpeg(surface.get(), 85) : EncodePng(surface.get());
    } catch (const KitError& e) {
        const std::string message = e.what();
        // Adds the manifest row only when the message lacks it; DrawPicture's own "no painter"
        // error already starts with it. Otherwise the original exception is passed on unchanged.
        if (!spec.row.empty() && message.find(spec.row) == std::string::npos) throw KitError(spec.row + ": " + message);
        throw;
    }
}

std::vector<uint8_t> MakePicture(const PictureSpec& spec, const BuildOptions& options) {
    std::vector<uint8_t> bytes = EncodePicture(spec, options);
    base::ToggleScramble(std::span<uint8_t>(bytes));
    return bytes;
}

void BuildPictures(const BuildOptions& options, BuildStats& stats) {
    // The whole manifest is read and checked before the first file is written. An error while
    // encoding comes later, when the files of earlier rows are already in place.
    const std::vector<PictureSpec> pictures = ReadPictureManifest(options.contentFolder / "pictures.tsv");
    std::vector<std::vector<uint8_t>> encoded;
    for (const auto& spec : pictures) {
        fs::path file = GamePath(options.gameFolder, spec.folder) / (spec.name + spec.form);
        std::vector<uint8_t> bytes = EncodePicture(spec, options);
        // The copy has to be taken before the scrambling below, which changes the bytes in place,
        // as the contact sheets get the plain encoded pictures. One entry is added per row, so
        // encoded[i] belongs to pictures[i].
        if (!options.contactFolder.empty()) encoded.push_back(bytes);
        base::ToggleScramble(std::span<uint8_t>(bytes));
        WriteIfChanged(file, bytes, stats);
    }
    if (!options.contactFolder.empty()) WriteContactSheets(pictures, encoded, options);
}

}  // namespace kit
