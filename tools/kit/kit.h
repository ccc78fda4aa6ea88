// kit/kit.h: the content-kit builder. Each part reads its manifest under the content folder and
// writes its files into the game folder, touching only files whose bytes change.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Every failure of the builder is a KitError with a message naming the file and the problem.
struct KitError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The bytes of the two fonts a build paints with, each read once (ReadKitFonts): every font the
// build makes, at every size, is made from these bytes, so neither file is opened by its name again.
struct KitFonts {
    std::vector<uint8_t> text;    // BuildOptions::fontFile
    std::vector<uint8_t> glyph;   // BuildOptions::glyphFontFile
};

struct BuildOptions {
    std::filesystem::path contentFolder;
    std::filesystem::path gameFolder;
    std::filesystem::path fontFile;
    // The checking look: every picture as outlined, numbered cells with its file name on it.
    bool labelled = false;
    // When set, one contact sheet per picture kind is written into this folder.
    std::filesystem::path contactFolder;
    // The face the glyph sheet is rendered from (the texts the game draws from glyph codes).
    std::filesystem::path glyphFontFile;
    // The two fonts' bytes, which BuildKit reads before it writes anything. Without them (a
    // picture painted alone, outside a build) each font is read from its name when it is made.
    std::shared_ptr<const KitFonts> fonts;
};

// Counts of what a run wrote, for the builder's summary line.
struct BuildStats {
    int filesChecked = 0;
    int filesWritten = 0;
};

// One word plate of the label sheet ("moziicon"): the heads-up display and the map panel cut a
// place's plate (16 high, 79 wide, 39 in row 208) and a floor's plate (31 wide in row 224, 63 in
// row 240) at the cells the area builders give each screen. The painted word fills
// (x, y)-(x + width, y + 16).
struct LabelPlate {
    int x, y, width;
    std::string_view text;
};
std::span<const LabelPlate> LabelSheetPlates();   // paint_interface.cpp

// ---- files (files.cpp) ----
// The largest text source the builder reads from the content folder (a table, the glyph list):
// larger is refused unread. The largest, the picture census, holds half a megabyte.
inline constexpr uint64_t kLargestKitSource = uint64_t{16} << 20;
// The whole of a plain file (or of the file a link leads to) of at most `maxBytes`, read by the
// game's checked read: a pipe is not waited on, and a folder, a device or a larger file is refused
// unread. ReadWholeFile throws KitError naming the file and why; TryReadWholeFile gives nothing,
// why in plat::LastFileFault.
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes);
std::optional<std::vector<uint8_t>> TryReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes);
// Writes the bytes unless the file already holds exactly them; atomic (temp file + rename).
// Returns whether it wrote.
bool WriteIfChanged(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, BuildStats& stats);
// A game path with '\' separators ("data\qlcg\ic2") under the game folder.
std::filesystem::path GamePath(const std::filesystem::path& gameFolder, std::string_view windowsPath);

// A tab-separated manifest: '#' comment lines and blank lines are skipped; the first remaining
// line is the header naming the columns. Cells are trimmed of surrounding spaces.
struct Table {
    std::vector<std::string> columns;
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };
    std::vector<Row> rows;
    std::string file;

    // The cell of a named column ("" when the row is short and the column is optional).
    const std::string& Cell(const Row& row, std::string_view column, bool required = true) const;
    int IntCell(const Row& row, std::string_view column) const;
    uint32_t HexCell(const Row& row, std::string_view column) const;
    [[noreturn]] void Fail(const Row& row, const std::string& message) const;
};
Table ReadTable(const std::filesystem::path& path);

// ---- pictures (pictures.cpp) ----
// One picture the game names, a row of content/pictures.tsv.
struct PictureSpec {
    std::string folder;   // game folder of the file, "data\qlcg\ic2"
    std::string name;     // file name without the extension
    std::string form;     // ".qas", ".qlt", ".qwn", ".bak" or ".bbk"
    int width = 0, height = 0;
    int cellWidth = 0, cellHeight = 0;
    uint32_t colour = 0;  // family colour 0xRRGGBB
    std::string background;  // "key", "clear", "opaque" or "dark"
    std::string special;     // "", "glyphs", "digits", "shadow", "black", "title", "blank"
    std::string kind;        // what the picture shows (see pictures.tsv); inferred when the row has none
    std::string row;         // "<manifest>:<line>: <name><form>", for messages
};
inline constexpr uint32_t kColourKey = 0xFF010010;  // ARGB drawn transparent by the game's loader

std::vector<PictureSpec> ReadPictureManifest(const std::filesystem::path& path);

// ---- event pictures (paint_events.cpp) ----
// One row of content/events.tsv: a full-screen picture the story scenes show, and what it shows.
struct EventPicture {
    std::string picture;   // file name without the extension ("ev2")
    std::string scenes;    // the text keys of the scenes that show it
    std::string subject;   // what the kit paints: one of EventSubjects()
};
std::vector<EventPicture> ReadEventTable(const std::filesystem::path& path);   // throws KitError
std::span<const std::string_view> EventSubjects();
// The kind a row without one gets, from its special, folder, form and name.
std::string InferPictureKind(const PictureSpec& spec);
// Draws and encodes one picture (PNG, or JPEG for .qlt/.bak), not yet scrambled.
std::vector<uint8_t> EncodePicture(const PictureSpec& spec, const BuildOptions& options);
bool IsJpegForm(std::string_view form);  // .qlt and .bak hold JPEG; the others PNG
// Draws, encodes and scrambles one picture: the bytes of its stored file.
std::vector<uint8_t> MakePicture(const PictureSpec& spec, const BuildOptions& options);
void BuildPictures(const BuildOptions& options, BuildStats& stats);
// One PNG per picture kind in the folder, every picture of the kind side by side and named.
// Returns the files written.
std::vector<std::filesystem::path> WriteContactSheets(const std::vector<PictureSpec>& pictures,
                                                      const std::vector<std::vector<uint8_t>>& encoded,
                                                      const BuildOptions& options);

// ---- glyph sheet (glyph_render.cpp) ----
// The glyph sheet as a PNG (496 x 544, white glyphs on transparent), from content/glyphs.txt.
std::vector<uint8_t> RenderGlyphSheetPng(const BuildOptions& options);

// ---- sounds (sounds.cpp) ----
std::vector<uint8_t> SynthesizeSound(std::string_view name, std::string_view family);  // RIFF WAVE bytes
void BuildSounds(const BuildOptions& options, BuildStats& stats);

// ---- music (music.cpp) ----
struct TrackSpec {
    std::string name;
    int rootNote = 57;   // MIDI note of the key
    int tempo = 120;     // beats per minute
    int bars = 2;        // length of the loop in 4-beat bars
    std::string style;   // "melody", "pad" or "silent"
};
std::vector<uint8_t> SynthesizeTrack(const TrackSpec& spec);  // Ogg Vorbis bytes
void BuildMusic(const BuildOptions& options, BuildStats& stats);

// ---- technique and effect animation files (techniques.cpp) ----
// Writes the .qln and .qlf files of content/techniques.tsv into data\stk\ and data\stk\ef\.
void BuildTechniques(const BuildOptions& options, BuildStats& stats);
// A hold the manifest writes (a file of the hold template): its file name, the code it is
// written for, where it holds the seized leader's feet (holdx ahead, holdz high: the LOCK
// offsets its file writes) and whether it throws her. Read as the builder reads the manifest.
struct TechniqueHold {
    std::string name, code;
    int holdx = 0, holdz = 0;
    bool throws = true;
};
// Every hold of the technique manifest, in the order of the rows that make them holds; empty
// without a manifest.
std::vector<TechniqueHold> TechniqueHolds(const BuildOptions& options);

// ---- the whole kit (build.cpp) ----
// Reads the text font and the glyph sheet's font of the options, each once through the checked
// read within game::kLargestFontFile, and checks that each makes a font. Throws KitError naming
// the font: "is missing: install the Debian package ..." only when nothing at all stands under
// its name; else in the read's own words (a pipe, a folder, a device, a link that leads nowhere, a
// file over the bound) or as making no font (an empty file, one the font library refuses).
std::shared_ptr<const KitFonts> ReadKitFonts(const BuildOptions& options);
// Reads and checks the fonts (ReadKitFonts) and the content folder before it makes any folder or
// writes any file, then builds the whole kit into the game folder.
void BuildKit(const BuildOptions& options, BuildStats& stats);

// FNV-1a of a name: the builder's stable per-name variation (pitch, pattern).
constexpr uint32_t NameHash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

}  // namespace kit
