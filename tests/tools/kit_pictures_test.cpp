// The kit's pictures: the kind each manifest row gets, refusals that name the row, byte-identical
// pictures seeded by name, transparency where the game expects it, the cursor arrow's place in
// its cell, the gauge sheet's strips, the labelled look and the contact sheets.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <tuple>
#include <utility>
#include <vector>

#include "kit/cast.h"
#include "kit/creature_cells.h"
#include "kit/kit.h"
#include "kit/painters.h"
#include "kit_surface.h"
#include "media/picture_loader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kKit = GAME_KIT_FOLDER;
const fs::path kContent = fs::path(GAME_SOURCE_FOLDER) / "content";

using kittest::Decode;
using kittest::Pixel;
using kittest::Seen;
using kittest::Surface;

kit::BuildOptions Options() {
    kit::BuildOptions o;
    o.contentFolder = kContent;
    o.fontFile = GAME_TEXT_FONT_PATH;
    o.glyphFontFile = GAME_GLYPH_FONT_PATH;
    return o;
}

// The picture of that name in the content manifest, as the build drew it; null when the
// manifest has no such row or the picture does not decode.
Surface DrawListedPicture(const std::string& name) {
    static const auto pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    const auto row = std::find_if(pictures.begin(), pictures.end(), [&](const auto& p) { return p.name == name; });
    if (row == pictures.end()) return Surface();
    return kittest::LoadBuilt(*row);
}

kit::PictureSpec Spec(const std::string& folder, const std::string& name, const std::string& form, int w, int h, int cw,
                      int ch, const std::string& background, const std::string& kind) {
    kit::PictureSpec p;
    p.folder = folder;
    p.name = name;
    p.form = form;
    p.width = w;
    p.height = h;
    p.cellWidth = cw;
    p.cellHeight = ch;
    p.colour = 0x4060C0;
    p.background = background;
    p.kind = kind;
    return p;
}

// A scratch manifest with the given rows under a header with or without the kind column.
class ScratchManifest : public ::testing::Test {
protected:
    fs::path folder_ = fs::temp_directory_path() / ("kit_pictures_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder_); }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path Write(const std::string& rows, bool withKind = true) {
        const fs::path file = folder_ / "pictures.tsv";
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << "# scratch\nfolder\tname\tform\twidth\theight\tcell_w\tcell_h\tcolour\tbackground\tspecial"
            << (withKind ? "\tkind" : "") << "\n"
            << rows;
        return file;
    }
};

TEST_F(ScratchManifest, RowsWithoutAKindGetOneFromFolderFormAndName) {
    struct Case {
        const char* row;
        const char* kind;
    } cases[] = {
        {"data\\bcag\\cgb\tcamp01\t.bak\t640\t480\t640\t480\t808080\topaque", "backdrop"},
        {"data\\bcag\\cgb\tmori01\t.bbk\t512\t256\t512\t256\t808080\tclear", "layer"},
        {"data\\bcag\\cgb\tyuka01\t.bbk\t256\t256\t64\t64\t808080\tclear", "ground"},
        {"data\\bcag\\cgb\tobj3\t.bbk\t512\t128\t64\t128\t808080\tkey", "scenery"},
        {"data\\bcag\\cgb\tW012\t.qwn\t512\t512\t64\t64\t808080\tkey", "weapon"},
        {"data\\bcag\\cgb\tzgol\t.qwn\t512\t512\t64\t64\t808080\tkey", "monster"},
        {"data\\qlcg\\ch2\ttial1\t.qas\t512\t512\t64\t64\t808080\tkey", "character"},
        {"data\\qlcg\\ch2\tzinu1\t.qas\t512\t512\t64\t64\t808080\tkey", "companion"},
        {"data\\qlcg\\ch2\tzslb1\t.qas\t512\t512\t64\t64\t808080\tkey", "monster"},
        {"data\\qlcg\\ch2\tface2\t.qas\t256\t256\t32\t32\t808080\tkey", "face"},
        {"data\\qlcg\\ch2\tf12\t.qas\t256\t256\t32\t32\t808080\tkey", "face"},
        {"data\\qlcg\\ch2\titm2\t.qas\t512\t512\t32\t32\t808080\tkey", "items"},
        {"data\\qlcg\\ic2\tkaiwa5\t.qas\t256\t256\t128\t128\t808080\tkey", "window"},
        {"data\\qlcg\\ic2\tmenuback\t.qas\t256\t256\t64\t64\t808080\topaque", "panel"},
        {"data\\qlcg\\ic2\tcur2\t.qas\t512\t32\t32\t32\t808080\tkey", "cursor"},
        {"data\\qlcg\\ef2\tstf3\t.qlt\t640\t480\t640\t480\t808080\topaque", "page"},
        {"data\\qlcg\\ef2\tspark3\t.qas\t256\t256\t16\t16\t808080\tkey", "particle"},
        {"data\\qlcg\\ef2\tfire2\t.qas\t512\t512\t64\t64\t808080\tkey", "effect"},
        {"data\\qlcg\\ef2\tefglow\t.qas\t256\t64\t64\t64\t808080\tkey", "effect"},
        {"data\\qlcg\\ef2\tglow1\t.qlt\t256\t256\t32\t32\t808080\tdark", "particle"},
        {"data\\qlcg\\ch2\tfigtial1\t.qas\t1024\t1024\t64\t128\t808080\tkey", "character"},
        {"data\\qlcg\\ch2\tststial\t.qas\t256\t256\t256\t256\t808080\tkey", "face"},
        {"data\\qlcg\\ic2\tmoziicon2\t.qas\t256\t256\t32\t16\t808080\tkey\tdigits", "numbers"},
        {"data\\qlcg\\ic2\tblack2\t.qlt\t640\t30\t640\t30\t000000\topaque\tblack", "black"},
    };
    std::string rows;
    for (const Case& c : cases) rows += std::string(c.row) + "\n";
    const auto pictures = kit::ReadPictureManifest(Write(rows, false));
    ASSERT_EQ(pictures.size(), std::size(cases));
    for (size_t i = 0; i < pictures.size(); ++i) EXPECT_EQ(pictures[i].kind, cases[i].kind) << cases[i].row;
    // A kind given in the row wins, "-" means none.
    const auto given = kit::ReadPictureManifest(
        Write("data\\qlcg\\ch2\ttial1\t.qas\t512\t512\t64\t64\t808080\tkey\t-\tmonster\n"
              "data\\qlcg\\ch2\tmori1\t.qas\t512\t512\t64\t64\t808080\tkey\t-\t-\n"));
    EXPECT_EQ(given[0].kind, "monster");
    EXPECT_EQ(given[1].kind, "character");
}

TEST_F(ScratchManifest, RowsItCannotDrawAreRefusedNamingTheRow) {
    struct Case {
        const char* row;
        const char* said;
    } cases[] = {
        {"data\\qlcg\\ch2\tbogus\t.qas\t64\t64\t32\t32\t808080\tkey\t-\tsculpture", "cannot draw the kind 'sculpture'"},
        {"data\\qlcg\\ch2\ttiny1\t.qas\t64\t64\t4\t4\t808080\tkey\t-\tcharacter", "too small to draw a character"},
        {"data\\qlcg\\ch2\tsky\t.qlt\t64\t64\t64\t64\t808080\tkey\t-\tbackdrop", "no transparency"},
        {"data\\qlcg\\ch2\tmain\t.qlt\t320\t240\t80\t80\t808080\topaque\t-\ttitle", "640 x 480"},
        {"data\\qlcg\\ch2\tsheet\t.qas\t496\t544\t16\t16\t808080\tclear\t-\tglyphs", "special 'glyphs'"},
    };
    for (const Case& c : cases) {
        try {
            kit::ReadPictureManifest(Write(std::string(c.row) + "\n"));
            ADD_FAILURE() << "accepted: " << c.row;
        } catch (const kit::KitError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.said), std::string::npos) << message;
            EXPECT_NE(message.find("pictures.tsv:3:"), std::string::npos) << message;   // the manifest line
            const std::string name = std::string(c.row).substr(15, std::string(c.row).find('\t', 15) - 15);
            EXPECT_NE(message.find(name), std::string::npos) << message;               // and the file
        }
    }
}

TEST(KitPictures, EveryPictureIsByteIdenticalOnEveryDrawAndSeededByItsName) {
    const kit::BuildOptions o = Options();
    for (const char* kind : {"character", "monster", "backdrop", "effect", "items"}) {
        const std::string form = std::string(kind) == "backdrop" ? ".bak" : ".qas";
        const std::string background = std::string(kind) == "backdrop" ? "opaque" : "key";
        // A creature sheet is painted as the creature the game names on it: two of the kit's own
        // that keep the 64 x 64 grid (the sheets laid out for their creature's height need their
        // own size, kit/creature_cells.h).
        const bool creature = std::string(kind) == "monster";
        const char* nameA = creature ? "zbea1" : "alpha1";
        const char* nameB = creature ? "zmib1" : "bravo1";
        const auto a = kit::EncodePicture(Spec("data\\qlcg\\ch2", nameA, form, 256, 128, 64, 64, background, kind), o);
        const auto again = kit::EncodePicture(Spec("data\\qlcg\\ch2", nameA, form, 256, 128, 64, 64, background, kind), o);
        const auto b = kit::EncodePicture(Spec("data\\qlcg\\ch2", nameB, form, 256, 128, 64, 64, background, kind), o);
        EXPECT_EQ(a, again) << kind;
        EXPECT_NE(a, b) << kind << ": two names draw the same picture";
    }
}

TEST(KitPictures, SheetsKeyEverythingBetweenTheirFiguresAndDrawSomethingInEveryCell) {
    const kit::BuildOptions o = Options();
    for (const char* kind : {"character", "walker", "companion", "monster", "face", "items", "cursor"}) {
        SCOPED_TRACE(kind);
        const int cell = std::string(kind) == "face" ? 32 : 64;
        // A creature sheet is painted as the creature the game names on it: the kit's shell that
        // floats (a sheet of the 64 x 64 grid; the sheets laid out for their creature's height
        // need their own size, kit/creature_cells.h).
        const bool creature = std::string(kind) == "monster" || std::string(kind) == "companion";
        Surface s = Decode(kit::EncodePicture(
            Spec("data\\qlcg\\ch2", creature ? "zbea1" : "zkey1", ".qas", 4 * cell, 2 * cell, cell, cell, "key", kind), o));
        ASSERT_NE(s, nullptr);
        SDL_LockSurface(s.get());
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 4; ++c) {
                const int x0 = c * cell, y0 = r * cell;
                EXPECT_EQ(Pixel(s.get(), x0, y0), kit::kColourKey) << "cell corner " << c << "," << r;
                int seen = 0, other = 0;
                for (int y = y0; y < y0 + cell; ++y)
                    for (int x = x0; x < x0 + cell; ++x) {
                        const uint32_t p = Pixel(s.get(), x, y);
                        seen += Seen(p);
                        other += p != kit::kColourKey && (p >> 24) == 0;
                    }
                EXPECT_GT(seen, cell * cell / 50) << "cell " << c << "," << r << " is empty";
                EXPECT_EQ(other, 0) << "transparent pixels that are not the key";
            }
        }
        SDL_UnlockSurface(s.get());
    }
}

// Every user of a weapon sheet (the leader's hand, armed monsters, the item menus) cuts its
// top-left 128 x 128 square and turns it about the middle of that square's lower edge. A sheet
// with a weapon in every 64-pixel cell showed four weapons floating round the leader.
TEST(KitPictures, AWeaponSheetHoldsOneUprightWeaponGrippedAtTheMiddleOfItsSquaresLowerEdge) {
    const kit::BuildOptions o = Options();
    for (const char* name : {"WS26", "WK10", "WG26", "WY01", "WA19", "WR26", "WH25", "WF16", "WC15", "WO01"}) {
        SCOPED_TRACE(name);
        Surface s = Decode(kit::EncodePicture(Spec("data\\bcag\\cgb", name, ".qwn", 512, 512, 64, 64, "key", "weapon"), o));
        ASSERT_NE(s, nullptr);
        SDL_LockSurface(s.get());
        int left = 512, right = -1, top = 512, bottom = -1, outside = 0;
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 512; ++x) {
                if (!Seen(Pixel(s.get(), x, y))) continue;
                if (x >= 128 || y >= 128) {
                    ++outside;
                    continue;
                }
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        SDL_UnlockSurface(s.get());
        EXPECT_EQ(outside, 0) << "drawn outside the square the game cuts";
        EXPECT_GE(bottom, 120) << "the grip reaches the hand at the lower edge";
        EXPECT_LE(top, 95) << "the weapon stands up from the hand";
        EXPECT_LE(left, 64);
        EXPECT_GE(right, 64);
        EXPECT_GT(bottom - top, 2 * (right - left) / 3) << "one upright weapon, not a row of them";
    }
}

// Each area's backdrops and layers are painted as its kind of place, by the stem of the name the
// area builders give them (the wind shrine's "sinK" once fell to a hash and came out a forest, the
// coast's "sinO2" a shrine).
TEST(KitPictures, AreaPicturesArePaintedAsTheirKindOfPlace) {
    struct Case {
        const char* name;
        kit::AreaFamily family;
    } cases[] = {
        {"ZI-val1", kit::AreaFamily::Camp},      {"ZI-for2", kit::AreaFamily::Forest},
        {"SH-umi1", kit::AreaFamily::Fields},    {"ZI-GH1", kit::AreaFamily::Fields},
        {"ZI-kouya1", kit::AreaFamily::Wasteland}, {"ZI-kaiD3", kit::AreaFamily::Dungeon},
        {"ZI-kod3", kit::AreaFamily::Dungeon},   {"SH-tori2", kit::AreaFamily::Dungeon},
        {"ZI-sinO1", kit::AreaFamily::Dungeon},  {"ZI-sinO2", kit::AreaFamily::Fields},
        {"ZI-sinL1", kit::AreaFamily::Tower},
        {"ZI-sinK1", kit::AreaFamily::Dungeon},   {"SH-sinKO2", kit::AreaFamily::Shrine},
        {"ZI-sinH2", kit::AreaFamily::Dungeon},   {"ZI-sinTI3", kit::AreaFamily::Dungeon},
        {"ZI-sinMI2", kit::AreaFamily::Dungeon},  {"SH-sinM1", kit::AreaFamily::Shrine},
    };
    for (const Case& c : cases) EXPECT_EQ(kit::AreaFamilyOf(c.name), c.family) << c.name;
}

TEST(KitPictures, TheCursorArrowLiesInTheLowerPartOfItsCellAndPointsUp) {
    // Turned a quarter to either side the cell's rows 0..16 would lie over the row the arrow
    // points at, and unturned over what the marker marks; rows 29..31 over the first cells of a
    // list that begins a little left of its arrow's place. The arrow narrows toward its point at
    // row 17.
    // The manifest's cursor sheet as the default kit draws it.
    const auto pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    const auto cur = std::find_if(pictures.begin(), pictures.end(), [](const auto& p) { return p.name == "cur"; });
    ASSERT_NE(cur, pictures.end());
    ASSERT_EQ(cur->kind, "cursor");
    Surface s = Decode(kit::EncodePicture(*cur, Options()));
    ASSERT_NE(s, nullptr);
    SDL_LockSurface(s.get());
    for (int cell = 0; cell < 16; ++cell) {
        int widthAt20 = 0, widthAt26 = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const uint32_t p = Pixel(s.get(), 32 * cell + x, y);
                if (y < 17 || y > 28) {
                    EXPECT_FALSE(Seen(p)) << "cell " << cell << " at " << x << "," << y;
                }
                const bool solid = Seen(p) && (p >> 24) >= 200;   // the arrow, not its faint glow
                if (y == 20) widthAt20 += solid;
                if (y == 26) widthAt26 += solid;
            }
        }
        EXPECT_GT(widthAt26, widthAt20 + 4) << "cell " << cell;
        EXPECT_GT(widthAt20, 0) << "cell " << cell;
    }
    SDL_UnlockSurface(s.get());
}

TEST(KitPictures, TheGaugeSheetHasItsFillStripAndTroughsWhereTheDisplayCutsThem) {
    kit::PictureSpec spec = Spec("data\\qlcg\\ic2", "life", ".qas", 256, 128, 32, 16, "key", "gauge");
    Surface s = Decode(kit::EncodePicture(spec, Options()));
    ASSERT_NE(s, nullptr);
    SDL_LockSurface(s.get());
    auto bright = [&](int x, int y) {
        const uint32_t p = Pixel(s.get(), x, y);
        return Seen(p) && ((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) > 150 && (p & 0xFF) > 150;
    };
    for (int x = 20; x < 220; x += 7) {
        for (int y = 100; y < 112; ++y) EXPECT_TRUE(bright(x, y)) << x << "," << y;   // the fill strip
        for (int y = 112; y < 116; ++y) EXPECT_FALSE(Seen(Pixel(s.get(), x, y))) << x << "," << y;
        // Inside the hit-point trough the groove is dark, so a short bar reads as short.
        const uint32_t groove = Pixel(s.get(), x + 3, 18);
        EXPECT_LT(((groove >> 16) & 0xFF) + ((groove >> 8) & 0xFF) + (groove & 0xFF), 120u) << x;
    }
    SDL_UnlockSurface(s.get());
}

TEST(KitPictures, TheLabelledLookOutlinesAndNumbersEveryCell) {
    kit::BuildOptions o = Options();
    o.labelled = true;
    kit::PictureSpec spec = Spec("data\\qlcg\\ch2", "tial1", ".qas", 256, 128, 64, 64, "key", "character");
    Surface s = Decode(kit::EncodePicture(spec, o));
    ASSERT_NE(s, nullptr);
    SDL_LockSurface(s.get());
    const uint32_t outline = 0xFF000000u | spec.colour;
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(Pixel(s.get(), 64 * c, 30), outline) << c;      // the cell's left edge
        if (c == 0 || c == 3) {
            EXPECT_EQ(Pixel(s.get(), 64 * c + 5, 64), outline) << c;   // clear of the name
        }
    }
    EXPECT_NE(kit::EncodePicture(spec, o), kit::EncodePicture(spec, Options()));
    SDL_UnlockSurface(s.get());
}

// The flooded rows' backdrop is the plain backdrop of the same name with water over its ground:
// the walls stay as they are (the cave's sides, above its floor), the floor where the actors
// walk turns to blue water.
TEST(KitPictures, AFloodedBackdropKeepsItsWallsAndPutsWaterOverTheGround) {
    kit::PictureSpec spec = Spec("data\\bcag\\cgb", "ZI-kaiD2", ".bak", 1024, 512, 1024, 512, "opaque", "backdrop");
    spec.colour = 0x2A5A78;
    Surface dry = Decode(kit::EncodePicture(spec, Options()));
    spec.kind = "flooded";
    Surface wet = Decode(kit::EncodePicture(spec, Options()));
    ASSERT_NE(dry, nullptr);
    ASSERT_NE(wet, nullptr);
    auto channel = [](uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
    int wallDifference = 0;
    double dryBlueOverRed = 0, wetBlueOverRed = 0;
    int floorPixels = 0;
    for (int y = 0; y < 512; y += 2) {
        for (int x = 0; x < 1024; x += 2) {
            const uint32_t a = Pixel(dry.get(), x, y), b = Pixel(wet.get(), x, y);
            if (y < 100 && (x < 100 || x >= 924)) {
                for (int shift : {0, 8, 16}) wallDifference = std::max(wallDifference, std::abs(channel(a, shift) - channel(b, shift)));
            } else if (y >= 300) {
                dryBlueOverRed += channel(a, 0) - channel(a, 16);
                wetBlueOverRed += channel(b, 0) - channel(b, 16);
                ++floorPixels;
            }
        }
    }
    EXPECT_LE(wallDifference, 12) << "the walls above the water changed";
    EXPECT_GT((wetBlueOverRed - dryBlueOverRed) / floorPixels, 30.0) << "no water over the floor";
}

TEST_F(ScratchManifest, ContactSheetsShowEveryKindOnePngEach) {
    kit::BuildOptions o = Options();
    o.contactFolder = folder_ / "sheets";
    std::vector<kit::PictureSpec> pictures = {
        Spec("data\\qlcg\\ch2", "tial1", ".qas", 256, 128, 64, 64, "key", "character"),
        Spec("data\\qlcg\\ch2", "mori1", ".qas", 256, 128, 64, 64, "key", "character"),
        Spec("data\\qlcg\\ic2", "cur", ".qas", 512, 32, 32, 32, "key", "cursor"),
    };
    std::vector<std::vector<uint8_t>> encoded;
    for (const auto& p : pictures) encoded.push_back(kit::EncodePicture(p, o));
    const auto files = kit::WriteContactSheets(pictures, encoded, o);
    ASSERT_EQ(files.size(), 2u);
    for (const auto& f : files) {
        Surface s = Decode(kit::ReadWholeFile(f, game::kLargestPictureFile));
        ASSERT_NE(s, nullptr) << f;
        EXPECT_GT(s->w, 300) << f;
    }
    EXPECT_EQ(files[0].filename(), "contact-character.png");
    EXPECT_EQ(files[1].filename(), "contact-cursor.png");
}

// The wind and fire shrines cut stairs, pits, fire pools and bridges from these sheets at fixed
// rectangles; each must show there what the floor does, not a random landscape.
TEST(KitPictures, TheShrineSheetsShowStairsPitsFireAndBridgesWhereTheShapersCutThem) {
    auto draw = [&](const std::string& name) {
        Surface s = DrawListedPicture(name);
        EXPECT_NE(s, nullptr) << name;
        return s;
    };
    auto sum = [](uint32_t p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF); };
    auto meanSum = [&](SDL_Surface* s, int x0, int y0, int x1, int y1) {
        uint64_t total = 0, n = 0;
        for (int y = y0; y < y1; y += 3)
            for (int x = x0; x < x1; x += 3, ++n) total += sum(Pixel(s, x, y));
        return total / n;
    };

    // Stairs: in K2 they climb to the right, in K3 to the left. The highest step stands in front
    // of the dark archway the lowest step still shows at the same height.
    for (const auto& [name, high, low] : {std::tuple{"ZI-sinK2", 990, 800}, std::tuple{"ZI-sinK3", 34, 224}}) {
        Surface s = draw(name);
        if (!s) continue;
        SDL_LockSurface(s.get());
        EXPECT_GT(sum(Pixel(s.get(), high, 150)), 200u) << name;
        EXPECT_LT(sum(Pixel(s.get(), low, 150)), 120u) << name;
        SDL_UnlockSurface(s.get());
    }

    // The wind pit (cut 800,140-930,370) is a black hole in the stone.
    if (Surface s = draw("SH-sinK1")) {
        SDL_LockSurface(s.get());
        EXPECT_LT(meanSum(s.get(), 812, 152, 918, 358), 60u);
        EXPECT_GT(meanSum(s.get(), 600, 152, 700, 358), 150u);
        SDL_UnlockSurface(s.get());
    }

    // The fire pools glow where their terrain sinks, with the floor showing round them.
    if (Surface s = draw("SH-sinH1")) {
        SDL_LockSurface(s.get());
        for (const auto& [x, y] : {std::pair{215, 180}, std::pair{220, 275}}) {
            const uint32_t p = Pixel(s.get(), x, y);
            EXPECT_GT((p >> 16) & 0xFF, 200u) << x << "," << y;
            EXPECT_LT(p & 0xFF, 110u) << x << "," << y;
        }
        EXPECT_FALSE(Seen(Pixel(s.get(), 122, 127)));
        EXPECT_FALSE(Seen(Pixel(s.get(), 298, 313)));
        SDL_UnlockSurface(s.get());
    }

    // The bridges: whole decks in rows 0..160, decks broken by the pit at x 480..700 below.
    if (Surface s = draw("SH-sinH2")) {
        SDL_LockSurface(s.get());
        EXPECT_TRUE(Seen(Pixel(s.get(), 590, 80)));
        EXPECT_FALSE(Seen(Pixel(s.get(), 590, 240)));
        EXPECT_TRUE(Seen(Pixel(s.get(), 300, 240)));
        EXPECT_TRUE(Seen(Pixel(s.get(), 800, 240)));
        SDL_UnlockSurface(s.get());
    }

    // The pit halls add 120,180-640,399 of their wall sheet onto the scene as the crater's glow:
    // clear there, so no stone is added over the hall.
    if (Surface s = draw("SH-sinH4")) {
        SDL_LockSurface(s.get());
        EXPECT_FALSE(Seen(Pixel(s.get(), 122, 182)));
        EXPECT_TRUE(Seen(Pixel(s.get(), 50, 200)));   // the left wall piece
        SDL_UnlockSurface(s.get());
    }

    // The pit halls' fire below the top wall is red, not sky or grass.
    if (Surface s = draw("ZI-sinH2")) {
        SDL_LockSurface(s.get());
        uint64_t red = 0, other = 0;
        for (int y = 110; y < 512; y += 4)
            for (int x = 0; x < 1024; x += 4) {
                const uint32_t p = Pixel(s.get(), x, y);
                red += (p >> 16) & 0xFF;
                other += std::max((p >> 8) & 0xFF, p & 0xFF);
            }
        EXPECT_GT(red, 2 * other);
        SDL_UnlockSurface(s.get());
    }
}

}  // namespace

namespace {

// The item sheet's weapon cells: the field cuts one tall cell per weapon kind and turns it about
// (w / 2, 74) while the weapon flies, so each must hold one whole upright weapon. A sheet of small
// icons there showed a dropped weapon as four little pictures stacked in a column.
TEST(KitPictures, TheItemSheetHoldsOneWholeThingInEachCellTheFieldCuts) {
    Surface s = DrawListedPicture("itm");
    ASSERT_NE(s, nullptr);
    SDL_LockSurface(s.get());
    struct Cell {
        int x, y, w;
        const char* kinds;
    };
    const Cell cells[] = {{0, 128, 32, "1 sword"},  {32, 128, 32, "2 staff"},  {64, 128, 32, "3 axe"},
                          {96, 128, 32, "4 spear"}, {128, 128, 32, "5 katana"}, {160, 128, 32, "6 bow"},
                          {192, 0, 32, "7, 8 claw"}, {224, 0, 32, "9..11 rod"}, {192, 128, 64, "12 ancient"}};
    std::vector<std::vector<uint32_t>> seen;
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.kinds);
        // The longest unbroken upright stretch of drawn pixels in any column of the cell.
        int longest = 0, spanTop = 0, spanBottom = 0;
        std::vector<uint32_t> pixels;
        for (int x = c.x; x < c.x + c.w; ++x) {
            int run = 0;
            for (int y = c.y; y < c.y + 128; ++y) {
                const uint32_t p = Pixel(s.get(), x, y);
                pixels.push_back(p);
                run = Seen(p) ? run + 1 : 0;
                if (run > longest) {
                    longest = run;
                    spanBottom = y - c.y;
                    spanTop = spanBottom - run + 1;
                }
            }
        }
        EXPECT_GE(longest, 90) << "no weapon runs the length of the cell";
        EXPECT_LE(spanTop, 74) << "the weapon does not reach the turning centre";
        EXPECT_GE(spanBottom, 74) << "the weapon does not reach the turning centre";
        for (size_t k = 0; k < seen.size(); ++k) EXPECT_NE(pixels, seen[k]) << "drawn like cell " << cells[k].kinds;
        seen.push_back(std::move(pixels));
    }
    // The cells off the 32-pixel grid each hold one whole thing: the materials' 32 x 48 cell at
    // (128, 80) once showed half a scroll over a whole one, the potion's cell at (92, 0) the edges
    // of two icons.
    struct Box {
        int x, y, w, h;
        const char* what;
    };
    // The record book's cell (64, 96) is drawn where the book lies on its screens.
    for (const Box& b : {Box{128, 80, 32, 48, "materials"}, Box{92, 0, 32, 32, "potion"}, Box{64, 96, 32, 32, "record book"}}) {
        SCOPED_TRACE(b.what);
        std::vector<int> rows, columns;
        for (int y = b.y; y < b.y + b.h; ++y) {
            for (int x = b.x; x < b.x + b.w; ++x) {
                if (!Seen(Pixel(s.get(), x, y))) continue;
                if (rows.empty() || rows.back() != y) rows.push_back(y);
                columns.push_back(x);
            }
        }
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        ASSERT_GE(rows.size(), 20u);
        EXPECT_EQ(rows.back() - rows.front() + 1, static_cast<int>(rows.size())) << "drawn in pieces one above another";
        EXPECT_EQ(columns.back() - columns.front() + 1, static_cast<int>(columns.size())) << "drawn in pieces side by side";
        EXPECT_GT(columns.front(), b.x) << "cut at the cell's left edge";
        EXPECT_LT(columns.back(), b.x + b.w - 1) << "cut at the cell's right edge";
    }
    SDL_UnlockSurface(s.get());
}

// The first fight's jaguar (its kind is 64 wide with a visual height of 44, drawn at 1.0) fills
// its standing and walking cells: nose to tail across most of the cell and its kind's height
// (within a tenth), whole inside the cell.
TEST(KitPictures, TheFirstFightsJaguarFillsItsCells) {
    Surface s = DrawListedPicture("zjag1");
    ASSERT_NE(s, nullptr);
    const std::vector<kit::CellBlock> blocks = kit::CreatureBlocksOfSheet(Options(), "zjag1");
    ASSERT_EQ(blocks.size(), 1u);
    SDL_LockSurface(s.get());
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
            const kit::SheetCell c = blocks[0].Cell(row, column);
            int left = c.w, right = -1, top = c.h, bottom = -1;
            for (int y = 0; y < c.h; ++y) {
                for (int x = 0; x < c.w; ++x) {
                    if (!Seen(Pixel(s.get(), c.x + x, c.y + y))) continue;
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
            EXPECT_GE(right - left + 1, c.w * 3 / 4);
            EXPECT_GE(c.h - top, 40);   // over the cell's floor, the ground point
            EXPECT_LE(c.h - top, 48);
            EXPECT_GT(left, 0);
            EXPECT_LT(right, c.w - 1);
            EXPECT_GT(top, 0);
        }
    }
    SDL_UnlockSurface(s.get());
}

// The menus and the item popup show a weapon's icon from the 16 x 16 icon sheet, at its kind's
// cell. Each kind holds its own weapon there: the sheet's generic small things repeat every six
// cells, which gave a bow a potion's icon and a rod a gem's.
TEST(KitPictures, TheIconSheetHoldsADifferentIconForEachWeaponKind) {
    Surface s = DrawListedPicture("icon");
    ASSERT_NE(s, nullptr);
    SDL_LockSurface(s.get());
    // Categories 1..8 along row 32, the rods (9) at (32, 48), the ancient weapons (12) at (176, 32).
    const std::pair<int, int> cells[] = {{0, 32},  {16, 32},  {32, 32}, {48, 32}, {64, 32},
                                         {80, 32}, {96, 32}, {112, 32}, {32, 48}, {176, 32}};
    std::vector<std::vector<uint32_t>> seen;
    for (const auto& [x0, y0] : cells) {
        std::vector<uint32_t> pixels;
        int drawn = 0;
        for (int y = y0; y < y0 + 16; ++y) {
            for (int x = x0; x < x0 + 16; ++x) {
                pixels.push_back(Pixel(s.get(), x, y));
                drawn += Seen(pixels.back());
            }
        }
        EXPECT_GT(drawn, 20) << "cell " << x0 << "," << y0 << " is empty";
        for (size_t k = 0; k < seen.size(); ++k) {
            EXPECT_NE(pixels, seen[k]) << "cell " << x0 << "," << y0 << " repeats cell " << cells[k].first << "," << cells[k].second;
        }
        seen.push_back(std::move(pixels));
    }
    SDL_UnlockSurface(s.get());
}

// The automap's pieces on the wide-digit sheet: the heading, a whole screen cell with a doorway
// in the middle of each widened edge and nothing at its corners (so widened cells meet only at
// their doorways), the current-screen marker, the two stairs and the mark, each inside its cut.
TEST(KitPictures, TheWideDigitSheetHoldsTheAutomapPieces) {
    Surface s = DrawListedPicture("moziicon");
    ASSERT_NE(s, nullptr);
    SDL_LockSurface(s.get());
    auto seen = [&](int x, int y) { return Seen(Pixel(s.get(), x, y)); };
    auto count = [&](int l, int t, int r, int b) {
        int n = 0;
        for (int y = t; y < b; ++y) {
            for (int x = l; x < r; ++x) n += seen(x, y) ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(count(0, 48, 32, 64), 30) << "heading";
    EXPECT_EQ(count(161, 18, 169, 26), 64) << "the cell is whole";
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{160, 21}, {169, 22}, {164, 17}, {165, 26}}) {
        EXPECT_TRUE(seen(x, y)) << "doorway at " << x << "," << y;
    }
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{160, 17}, {169, 17}, {160, 26}, {169, 26}}) {
        EXPECT_FALSE(seen(x, y)) << "corner " << x << "," << y;
    }
    EXPECT_GT(count(101, 18, 110, 30), 12) << "marker";
    EXPECT_EQ(count(96, 16, 128, 32) - count(101, 18, 110, 30), 0) << "the marker keeps to its cut";
    EXPECT_GT(count(180, 16, 190, 32), 20) << "stairs of word 5";
    EXPECT_GT(count(190, 16, 200, 32), 20) << "stairs of word 4";
    EXPECT_GT(count(200, 16, 210, 32), 20) << "mark";
    std::vector<uint32_t> up, down;
    for (int y = 16; y < 32; ++y) {
        for (int x = 0; x < 10; ++x) {
            up.push_back(Pixel(s.get(), 180 + x, y));
            down.push_back(Pixel(s.get(), 190 + x, y));
        }
    }
    EXPECT_NE(up, down) << "the two stairs differ";
    SDL_UnlockSurface(s.get());
}

}  // namespace


namespace {

// How many pixels of the rectangle are exactly this colour (opaque).
int PixelsOf(SDL_Surface* s, int x0, int y0, int w, int h, uint32_t rgb) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(s->h, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(s->w, x0 + w); ++x) n += Pixel(s, x, y) == (0xFF000000u | rgb);
    return n;
}

// The most frequent opaque colour drawn in the picture, outlines and shadows left out.
uint32_t MainColour(SDL_Surface* s) {
    std::map<uint32_t, int> count;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const uint32_t p = Pixel(s, x, y);
            if ((p >> 24) == 0xFF && p != kit::kColourKey && p != 0xFF1A1420u) ++count[p];
        }
    uint32_t best = 0;
    int most = 0;
    for (const auto& [p, n] : count)
        if (n > most) most = n, best = p;
    return best;
}

TEST(KitPictures, TheStorysFightersSheetShowsEachOneInHisOrHerOwnClothes) {
    Surface sheet = DrawListedPicture("nik1");
    ASSERT_NE(sheet, nullptr);
    int people = 0;
    for (const kit::SharedSheetPerson& sp : kit::SharedSheetPeople()) {
        if (sp.sheet != "nik1") continue;
        ++people;
        const kit::Person* person = kit::PersonOfCode(sp.person);
        ASSERT_NE(person, nullptr) << sp.code;
        for (const kit::SheetCell& c : {sp.stand, sp.walkA, sp.walkB, sp.gesture, sp.hurt}) {
            EXPECT_GT(PixelsOf(sheet.get(), c.x, c.y, c.w, c.h, person->cloth), 40) << sp.code << " at " << c.x << "," << c.y;
        }
    }
    EXPECT_GE(people, 3);
}

// A companion's status portrait shows the companion its field sheet shows: the portrait's main
// colour (a creature's body, a person's skin or clothes) is drawn on the field sheet too.
TEST(KitPictures, EachCompanionsStatusPortraitShowsTheCompanionOfItsFieldSheet) {
    static const auto pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    int companions = 0;
    for (const kit::PictureSpec& p : pictures) {
        if (p.name.rfind("stsz", 0) != 0) continue;
        ++companions;
        Surface portrait = DrawListedPicture(p.name);
        Surface field = DrawListedPicture(p.name.substr(3) + "1");
        ASSERT_NE(portrait, nullptr) << p.name;
        ASSERT_NE(field, nullptr) << p.name.substr(3) + "1";
        const uint32_t main = MainColour(portrait.get());
        EXPECT_GT(PixelsOf(field.get(), 0, 0, field->w, field->h, main & 0xFFFFFF), 20)
            << p.name << "'s main colour " << std::hex << main << " is nowhere on its field sheet";
    }
    EXPECT_EQ(companions, 16);
}

// The game gives these companions the sheets of monsters that fight the player (the skull
// fighters, harpies, sirens, dullahans, skull wraiths and udjat eyes): the companion and the
// monster are one picture, with no mark on it that says "friend".
TEST(KitPictures, ASheetACompanionSharesWithMonstersIsTheMonstersPicture) {
    static const auto pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    for (const std::string name : {"zskl1", "zhar1", "zharb1", "zdyu1", "zwrb1", "zvge1"}) {
        const auto row = std::find_if(pictures.begin(), pictures.end(), [&](const auto& p) { return p.name == name; });
        ASSERT_NE(row, pictures.end()) << name;
        EXPECT_EQ(row->kind, "companion") << name;
        kit::PictureSpec asMonster = *row;
        asMonster.kind = "monster";
        EXPECT_TRUE(kit::EncodePicture(*row, Options()) == kit::EncodePicture(asMonster, Options()))
            << name << " as the companion's sheet differs from the monsters' picture";
    }
}

}  // namespace
