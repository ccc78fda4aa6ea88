// The leaders' figure sheets: every cut the game takes from them holds one whole figure of its
// pose at the sheet's size, standing where the game puts its shadow, and every step of a
// leader's technique files lays the weapon the game draws over the figure with its grip on the
// hand the painter drew in that step's cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kit/cast.h"
#include "kit/census.h"
#include "kit/figures.h"
#include "kit/kit.h"
#include "kit_surface.h"
#include "party/leader_pose_tables.h"

namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(GAME_SOURCE_FOLDER) / "content";
// The technique files the build wrote (every build makes the kit before the tests).
const fs::path kBuiltTechniques = fs::path(GAME_KIT_FOLDER) / "data" / "stk";

kit::BuildOptions Options() {
    kit::BuildOptions options;
    options.contentFolder = kContent;
    options.fontFile = GAME_TEXT_FONT_PATH;
    options.glyphFontFile = GAME_GLYPH_FONT_PATH;
    return options;
}

const kit::PictureSpec& SpecOf(const std::string& name) {
    static const std::vector<kit::PictureSpec> pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    for (const kit::PictureSpec& p : pictures)
        if (p.name == name) return p;
    throw std::runtime_error("no picture " + name);
}

// The figures of each sheet, painted once for all the tests.
const std::vector<kit::FigureMark>& MarksOf(const std::string& sheet) {
    static std::map<std::string, std::vector<kit::FigureMark>> marks;
    auto it = marks.find(sheet);
    if (it == marks.end()) it = marks.emplace(sheet, kit::FigureMarksOf(SpecOf(sheet), Options())).first;
    return it->second;
}

bool Inside(const kit::SheetCell& outer, const kit::SheetCell& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

std::string Where(const kit::SheetCell& c) {
    return std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.w) + "x" + std::to_string(c.h);
}

// The leaders the game draws a weapon over, by code, and their figure sheets.
const std::map<std::string, std::string> kOverlaySheets = {{"tia", "figtial1"}, {"cro", "figcrow1"}, {"liv", "figlive1"},
                                                           {"ril", "figrill1"}, {"res", "figrest1"}, {"oli", "figoliv1"}};

const char* const kSheets[] = {"figtial1", "figmori1", "figcrow1", "figlive1", "figrill1", "figrest1", "figoliv1", "figlast1",
                               "figtiab1", "figlasb1"};

TEST(FigureSheets, EveryCutHoldsOneWholeFigureOfTheSheetsSizeOnItsFootLine) {
    const kit::BuildOptions options = Options();
    for (const std::string sheet : kSheets) {
        const std::vector<kit::FigureMark>& marks = MarksOf(sheet);
        ASSERT_GT(marks.size(), 40u) << sheet;
        // The standing height the sheet's figures are measured against.
        std::vector<double> standing;
        for (const kit::FigureMark& m : marks)
            if (m.upright && m.what.rfind("stand", 0) == 0) standing.push_back(m.height);
        ASSERT_GE(standing.size(), 4u) << sheet;
        std::nth_element(standing.begin(), standing.begin() + standing.size() / 2, standing.end());
        const double median = standing[standing.size() / 2];
        EXPECT_GT(median, 90) << sheet;
        std::vector<std::string> faults;
        for (const kit::FigureMark& m : marks) {
            const std::string at = sheet + " " + Where(m.box) + " " + m.what + ": ";
            // Drawn off its own canvas and laid in: nothing of it fell outside its room, and every
            // drawn pixel keeps a pixel clear of the edges of every cut that shows it.
            if (m.cutOff) faults.push_back(at + "part of the figure was cut off");
            for (const kit::SheetCell& c : m.cuts) {
                if (m.left < c.x + 1 || m.top < c.y + 1 || m.right > c.x + c.w - 1 || m.bottom > c.y + c.h - 1)
                    faults.push_back(at + "reaches the edge of its cut " + Where(c));
                if (m.upright && std::fabs(m.footY - (c.y + c.h)) > 10)
                    faults.push_back(at + "stands " + std::to_string(c.y + c.h - m.footY) + " px above the foot line of " + Where(c));
            }
            if (m.right <= m.left) faults.push_back(at + "nothing drawn");
            // Whole-height people standing, walking and striking; a pose on one knee, tucked in
            // the air or lying in a low cut keeps well over half the person's size.
            const double least = m.upright ? 0.79 : 0.55;
            if (m.height < least * median)
                faults.push_back(at + "drawn " + std::to_string(m.height) + " tall, the sheet's people " + std::to_string(median));
        }
        // Every cut the game takes from the sheet shows one of them.
        std::string census = sheet + ".qas";
        if (kit::CensusCutsOf(options, census).empty()) census = sheet.substr(0, 6) + "l1.qas";
        const std::vector<kit::CensusCut>& cuts = kit::CensusCutsOf(options, census);
        for (const kit::CensusCut& c : cuts) {
            // A leader wading in deep water is cut at the water line: the upper part of a taller
            // cut at the same corner shows that cut's figure.
            const bool wading = std::any_of(cuts.begin(), cuts.end(), [&](const kit::CensusCut& o) {
                return o.rect.x == c.rect.x && o.rect.y == c.rect.y && o.rect.w == c.rect.w && o.rect.h > c.rect.h;
            });
            if (wading) continue;
            const bool shown = std::any_of(marks.begin(), marks.end(), [&](const kit::FigureMark& m) {
                return std::any_of(m.cuts.begin(), m.cuts.end(), [&](const kit::SheetCell& r) {
                    return r.x == c.rect.x && r.y == c.rect.y && r.w == c.rect.w && r.h == c.rect.h;
                });
            });
            if (!shown) faults.push_back(sheet + " " + Where(c.rect) + " " + c.what + ": no figure of its own");
        }
        std::string list;
        for (size_t i = 0; i < faults.size() && i < 40; ++i) list += "\n  " + faults[i];
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << list;
    }
}

TEST(FigureSheets, ACostumeSheetShowsThePersonInOtherClothes) {
    // The same cuts, the same person's hair and skin, other colours on the body.
    const kit::BuildOptions options = Options();
    for (const auto& [base, costume] : {std::pair{"figtial1", "figtiab1"}, {"figtial1", "figtiad1"}, {"figlast1", "figlasc1"},
                                        {"figrill1", "figrilb1"}, {"ststial", "ststiab"}}) {
        const std::vector<uint8_t> a = kit::EncodePicture(SpecOf(base), options);
        const std::vector<uint8_t> b = kit::EncodePicture(SpecOf(costume), options);
        EXPECT_NE(a, b) << costume << " looks like " << base;
    }
    const auto& marks = MarksOf("figtiab1");
    const auto& own = MarksOf("figtial1");
    ASSERT_EQ(marks.size(), own.size());
    for (size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(Where(marks[i].box), Where(own[i].box));
}

// ---- The weapon in the hand ----

struct Step {
    kit::SheetCell cut;
    int frames = 0;
};
struct Track {
    int x = 0, y = 0, frames = 0;
    double angle = 0;
};
struct Section {
    std::string name;
    std::vector<Step> steps;
    std::vector<Track> track;
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> f;
    std::stringstream in(line);
    for (std::string s; std::getline(in, s, ',');) f.push_back(s);
    return f;
}

// The sections of a technique file (one for a plain file; one per "#" heading of a cache file).
std::vector<Section> ReadTechnique(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<Section> sections(1);
    sections[0].name = path.filename().string();
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> f = Fields(line);
        if (f.empty()) continue;
        if (f[0] == "#") {
            sections.push_back({path.filename().string() + "#" + (f.size() > 1 ? f[1] : ""), {}, {}});
        } else if (f[0] == "HY" && f.size() >= 9) {
            sections.back().steps.push_back({{std::stoi(f[1]), std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4])}, std::stoi(f[7])});
        } else if (f[0] == "WY" && f.size() >= 7) {
            sections.back().track.push_back({std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[6]), std::stod(f[5])});
        }
    }
    return sections;
}

// The weapon track record current when a step starting `start` frames into the section shows
// (the last one once the track has run out); null when the section has none.
const Track* TrackAt(const Section& s, int start) {
    const Track* record = nullptr;
    int t = 0;
    for (const Track& r : s.track) {
        record = &r;
        if (start < t + r.frames) break;
        t += r.frames;
    }
    return record;
}

TEST(FigureSheets, EveryTechniqueStepLaysTheWeaponGripOnTheHandOfItsCell) {
    // The kit's technique files as the build wrote them into the game folder: the templates' ones
    // and the hand-written ones it copies there.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(kBuiltTechniques))
        if (e.path().extension() == ".qln") files.push_back(e.path());
    int checked = 0;
    std::vector<std::string> faults;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        const auto sheet = kOverlaySheets.find(name.substr(0, 3));
        if (sheet == kOverlaySheets.end()) continue;
        const std::vector<kit::FigureMark>& marks = MarksOf(sheet->second);
        for (const Section& s : ReadTechnique(file)) {
            if (s.steps.empty()) continue;
            int start = 0;
            for (const Step& step : s.steps) {
                const Track* record = TrackAt(s, start);
                start += step.frames;
                const std::string at = s.name + " step " + Where(step.cut) + ": ";
                if (record == nullptr) {
                    faults.push_back(at + "no weapon track");
                    continue;
                }
                // Where the game lays the weapon picture's grip.
                const kit::WeaponGrip grip = kit::GripOfPlacement({double(record->x), double(record->y), record->angle});
                const double gripX = step.cut.x + grip.x, gripY = step.cut.y + grip.y;
                const kit::FigureMark* figure = nullptr;
                for (const kit::FigureMark& m : marks) {
                    for (const kit::SheetCell& c : m.cuts)
                        if (Inside(c, step.cut) || Inside(step.cut, c)) figure = figure != nullptr ? figure : &m;
                }
                ++checked;
                if (figure == nullptr || !figure->holds) {
                    faults.push_back(at + "no figure holding a weapon there");
                    continue;
                }
                const double miss = std::hypot(gripX - figure->handX, gripY - figure->handY);
                if (miss > 3) {
                    faults.push_back(at + "the grip lies " + std::to_string(miss) + " px from the hand (" + std::to_string(gripX) + "," +
                                     std::to_string(gripY) + " against " + std::to_string(figure->handX) + "," +
                                     std::to_string(figure->handY) + ")");
                }
            }
        }
    }
    EXPECT_GT(checked, 500);
    std::string list;
    for (size_t i = 0; i < faults.size() && i < 40; ++i) list += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << checked << " steps:" << list;
}

TEST(FigureSheets, TheFirstLeadersHandSetPosesHoldTheWeaponWhereTheGameLaysItOrAsNearAsItsCellLets) {
    // Character 1's written places: where such a place lies past the cut, the nearest point four
    // pixels inside the cut's room is the best a hand in the cell can do.
    int checked = 0, outside = 0;
    std::vector<std::string> faults;
    for (const kit::FigureMark& m : MarksOf("figtial1")) {
        // The first of the figure's cuts that the game lays a weapon place over.
        double gripX = 0, gripY = 0;
        const auto cut = std::find_if(m.cuts.begin(), m.cuts.end(), [&](const kit::SheetCell& c) {
            return kit::LeaderHandSetGrip("tia", c, m.what, gripX, gripY);
        });
        if (cut == m.cuts.end()) continue;
        ++checked;
        const std::string at = "figtial1 " + m.what + " " + Where(*cut) + ": ";
        if (!m.holds) {
            faults.push_back(at + "the hand holds nothing");
            continue;
        }
        const double nearX = std::clamp(gripX, m.box.x + 4.0, m.box.x + m.box.w - 4.0);
        const double nearY = std::clamp(gripY, m.box.y + 4.0, m.box.y + m.box.h - 4.0);
        if (nearX != gripX || nearY != gripY) ++outside;
        const double miss = std::hypot(nearX - m.handX, nearY - m.handY);
        if (miss > 3) {
            faults.push_back(at + "the hand lies " + std::to_string(miss) + " px from " + std::to_string(nearX) + "," +
                             std::to_string(nearY) + " (the game's place " + std::to_string(gripX) + "," +
                             std::to_string(gripY) + "), at " + std::to_string(m.handX) + "," + std::to_string(m.handY));
        }
    }
    // Stand, walk, guard and jump cuts; the narrow stand cells and the high jump bands lay their
    // places past the cut.
    EXPECT_GT(checked, 30);
    EXPECT_GT(outside, 0);
    std::string list;
    for (size_t i = 0; i < faults.size() && i < 100; ++i) list += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << checked << " poses:" << list;
}

// Every cell of a pose table (characters 2..8), once.
std::vector<game::PoseCut> DistinctCells(const game::LeaderPoseTable& t) {
    std::vector<game::PoseCut> all;
    auto add = [&](const game::PoseCut& c) {
        if (c.w <= 0) return;
        for (const game::PoseCut& o : all)
            if (o.x == c.x && o.y == c.y && o.w == c.w && o.h == c.h) return;
        all.push_back(c);
    };
    for (const game::PoseCut& c : t.idle) add(c);
    for (const game::PoseCut& c : t.walk) add(c);
    for (const game::PoseCut& c : t.guard) add(c);
    for (const game::PoseCut& c : t.guardHigh) add(c);
    for (const game::PoseCut& c : t.jumpForward) add(c);
    for (const game::PoseCut& c : t.jumpUp) add(c);
    for (const game::PoseCut& c : t.jumpBack) add(c);
    for (const game::PoseCut& c : t.somersault) add(c);
    for (const game::PoseCut& c : t.lying) add(c);
    for (const game::PoseCut& c : t.knockedDown) add(c);
    for (const game::PoseCut& c : t.lyingPast) add(c);
    for (const game::PoseCut& c : t.collapse) add(c);
    for (const game::PoseCut* c : {&t.jumpUpLanding, &t.jumpBackLanding, &t.fallLow, &t.fallRising, &t.fallFast, &t.fallDown}) add(*c);
    return all;
}

// A person's clothes are their own colour, apart from the skin: in lightness or in hue, so that
// arms, face and body do not run together into one colour.
TEST(FigureSheets, EveryPersonsClothesStandApartFromTheSkin) {
    auto lightness = [](uint32_t rgb) {
        const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        return (std::max({r, g, b}) + std::min({r, g, b})) / 510.0;
    };
    auto hue = [](uint32_t rgb) {
        const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
        const double hi = std::max({r, g, b}), span = hi - std::min({r, g, b});
        if (span == 0) return 0.0;
        const double h = hi == r ? std::fmod((g - b) / span + 6, 6.0) : hi == g ? (b - r) / span + 2 : (r - g) / span + 4;
        return h * 60;
    };
    for (const kit::Person& p : kit::Cast()) {
        const double lighter = std::fabs(lightness(p.cloth) - lightness(p.skin));
        const double turn = std::fabs(hue(p.cloth) - hue(p.skin));
        const double hueApart = std::min(turn, 360 - turn);
        EXPECT_TRUE(lighter >= 0.22 || hueApart >= 30) << p.code << ": clothes " << std::hex << p.cloth << " and skin " << p.skin
                                                      << std::dec << " are " << lighter << " apart in lightness and " << hueApart
                                                      << " degrees in hue";
    }
}

// A leader's idle loop is a breathing, shifting stand: each of its cells (characters 2..8, as
// the game's table cuts them) is a picture of its own, so every step of the loop can be seen.
TEST(FigureSheets, EveryCellOfALeadersIdleLoopIsAPictureOfItsOwn) {
    const char* const kTableSheets[] = {"figmori1", "figcrow1", "figlive1", "figrill1", "figrest1", "figoliv1", "figlast1"};
    std::vector<std::string> faults;
    for (int character = 2; character <= 8; ++character) {
        const std::string sheet = kTableSheets[character - 2];
        kittest::Surface picture = kittest::LoadBuilt(SpecOf(sheet));
        ASSERT_NE(picture, nullptr) << sheet;
        std::vector<game::PoseCut> cells;
        for (const game::PoseCut& c : game::LeaderPoseTableOf(character).idle) {
            if (c.w <= 0) continue;
            const bool seen = std::any_of(cells.begin(), cells.end(), [&](const game::PoseCut& o) { return o.x == c.x && o.y == c.y; });
            if (!seen) cells.push_back(c);
        }
        EXPECT_GE(cells.size(), 2u) << sheet;
        for (size_t i = 0; i < cells.size(); ++i) {
            for (size_t j = i + 1; j < cells.size(); ++j) {
                const game::PoseCut &a = cells[i], &b = cells[j];
                int differ = 0;
                for (int y = 0; y < std::min(a.h, b.h); ++y)
                    for (int x = 0; x < std::min(a.w, b.w); ++x)
                        differ += kittest::Pixel(picture.get(), a.x + x, a.y + y) != kittest::Pixel(picture.get(), b.x + x, b.y + y);
                if (differ < 20) {
                    faults.push_back(sheet + ": idle cells at x " + std::to_string(a.x) + " and " + std::to_string(b.x) + " differ in " +
                                     std::to_string(differ) + " pixels");
                }
            }
        }
    }
    std::string list;
    for (size_t i = 0; i < faults.size() && i < 60; ++i) list += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " pairs of idle cells show one picture:" << list;
}

TEST(FigureSheets, EveryCellOfALeadersPoseTableHoldsAWholeFigureWithItsHandOnTheWeaponsGrip) {
    // Characters 2..8: the game's table lays each hand-set pose's cell and the weapon over it;
    // the painter gives every cell a figure of its own, and where the game draws a weapon over
    // the figure, the hand holds its grip, inside the cell. The two leaders without a weapon
    // overlay hold their own.
    const char* const kTableSheets[] = {"figmori1", "figcrow1", "figlive1", "figrill1", "figrest1", "figoliv1", "figlast1"};
    int checked = 0, held = 0;
    std::vector<std::string> faults;
    for (int character = 2; character <= 8; ++character) {
        const std::string sheet = kTableSheets[character - 2];
        const bool overlay = kOverlaySheets.count(sheet.substr(3, 3)) != 0;
        for (const game::PoseCut& cell : DistinctCells(game::LeaderPoseTableOf(character))) {
            ++checked;
            const kit::SheetCell rect{cell.x, cell.y, cell.w, cell.h};
            const std::string at = sheet + " " + Where(rect) + ": ";
            const auto figure = std::find_if(MarksOf(sheet).begin(), MarksOf(sheet).end(), [&](const kit::FigureMark& m) {
                return std::any_of(m.cuts.begin(), m.cuts.end(), [&](const kit::SheetCell& c) { return Where(c) == Where(rect); });
            });
            if (figure == MarksOf(sheet).end()) {
                faults.push_back(at + "no figure of its own");
                continue;
            }
            if (!overlay) {
                if (figure->holds) faults.push_back(at + "the figure holds a weapon the game never draws over it");
                continue;
            }
            const double gripX = cell.x + cell.weaponX + 64.0, gripY = cell.y + cell.weaponY + 128.0;
            if (gripX < figure->box.x || gripY < figure->box.y || gripX > figure->box.x + figure->box.w ||
                gripY > figure->box.y + figure->box.h) {
                faults.push_back(at + "the grip " + std::to_string(gripX) + "," + std::to_string(gripY) + " lies outside the figure's room");
            }
            if (!figure->holds) {
                faults.push_back(at + "the hand holds nothing");
                continue;
            }
            ++held;
            const double miss = std::hypot(gripX - figure->handX, gripY - figure->handY);
            if (miss > 3) {
                faults.push_back(at + "the hand lies " + std::to_string(miss) + " px from the grip " + std::to_string(gripX) + "," +
                                 std::to_string(gripY) + ", at " + std::to_string(figure->handX) + "," + std::to_string(figure->handY));
            }
        }
    }
    EXPECT_GT(checked, 300);
    EXPECT_GT(held, 200);
    std::string list;
    for (size_t i = 0; i < faults.size() && i < 100; ++i) list += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << checked << " cells:" << list;
}

TEST(FigureSheets, AnArmedMonstersWeaponLiesInItsHandInEveryStep) {
    // The game turns a monster's weapon picture about (64, 128) of it and lays that point at the
    // cell's top-left corner plus (64, 128) plus the step's weapon offset; the skeletons',
    // goblins' and kobolds' cells are 64 x 64, the companion アリーチェ's and the story fighters'
    // (アリーチェ, アルフ on the fighters' sheet) 64 x 128, and each shows its painted hand.
    std::map<std::string, int> checked;
    int held = 0, all = 0;
    std::vector<std::string> faults;
    for (const auto& e : fs::directory_iterator(kBuiltTechniques)) {
        const std::string name = e.path().filename().string();
        const std::string code = name.substr(0, 4);
        const bool skeleton = kit::IsArmedSkeleton(code), goblin = kit::IsArmedGoblin(code);
        const bool fighter = code == "zarb" || code == "zalf";
        if (e.path().extension() != ".qln" || !(skeleton || goblin || kit::IsArmedFloater(code) || code == "zari" || fighter)) continue;
        const std::vector<kit::FigureMark>& marks = MarksOf(fighter ? "nik1" : code + "1");
        for (const Section& s : ReadTechnique(e.path())) {
            int start = 0;
            for (const Step& step : s.steps) {
                const Track* record = TrackAt(s, start);
                start += step.frames;
                const std::string at = s.name + " step " + Where(step.cut) + ": ";
                ++checked[code];
                ++all;
                if (record == nullptr) {
                    faults.push_back(at + "no weapon track");
                    continue;
                }
                const kit::WeaponGrip grip = kit::GripOfPlacement({double(record->x), double(record->y), record->angle});
                const double gripX = step.cut.x + grip.x, gripY = step.cut.y + grip.y;
                if (gripX < step.cut.x || gripX > step.cut.x + step.cut.w || gripY < step.cut.y || gripY > step.cut.y + step.cut.h)
                    faults.push_back(at + "the grip lies outside the cell");
                const auto figure = std::find_if(marks.begin(), marks.end(), [&](const kit::FigureMark& m) {
                    return m.holds && (Where(m.box) == Where(step.cut) || (!m.cuts.empty() && Where(m.cuts[0]) == Where(step.cut)));
                });
                if (figure == marks.end()) continue;   // a heap of bones: the sword lies by it
                ++held;
                const double miss = std::hypot(gripX - figure->handX, gripY - figure->handY);
                if (miss > 3) faults.push_back(at + "the grip lies " + std::to_string(miss) + " px from the hand");
                // The sword points up from the hand, a little ahead (counter-clockwise is behind).
                if (skeleton) {
                    EXPECT_LT(record->angle, 0) << at;
                    EXPECT_GT(record->angle, -0.6) << at;
                } else if (code == "zari") {
                    // Her attack row (64 x 128 cells, the second pair of rows): the strike ahead.
                    if (step.cut.y == 128 && step.cut.x == 64) {
                        EXPECT_GT(-std::sin(record->angle), 0.5) << at;
                    }
                } else if (!goblin) {
                    // The story fighters and the floater: the grip is the check.
                } else if (step.cut.y == 128 && step.cut.x == 0) {
                    // A goblin's wind-up holds the weapon up behind it, the strike straight ahead.
                    EXPECT_LT(-std::sin(record->angle), 0) << at;
                    EXPECT_LT(-std::cos(record->angle), 0) << at;
                } else if (step.cut.y == 128 && step.cut.x == 64) {
                    EXPECT_GT(-std::sin(record->angle), 0.9) << at;
                }
            }
        }
    }
    for (const char* code : {"zskl", "zsll", "zssl", "zdyu", "zgob", "zwog", "zkob", "zkoc", "zmin", "zvge", "zari", "zarb"}) EXPECT_GT(checked[code], 30) << code;
    EXPECT_GT(checked["zalf"], 10);
    EXPECT_GT(held, all / 2);
    std::string list;
    for (size_t i = 0; i < faults.size() && i < 40; ++i) list += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << all << " steps:" << list;
}

TEST(FigureSheets, AStrikeTurnsTheWeaponFromBehindTheHeadToAhead) {
    // The attack row's four cells: wind-up behind the head, the strike ahead, the follow-through
    // low ahead, for a sheet facing left and the one facing right.
    for (const bool right : {false, true}) {
        const kit::WeaponGrip windUp = kit::LeaderTechniqueGrip(2, 0, right), strike = kit::LeaderTechniqueGrip(2, 1, right);
        const kit::WeaponGrip follow = kit::LeaderTechniqueGrip(2, 2, right);
        const double ahead = right ? 1 : -1;
        // The blade's way on screen for the angle: upright turned counter-clockwise.
        auto blade = [](double a) { return std::pair{-std::sin(a), -std::cos(a)}; };
        EXPECT_LT(blade(windUp.angle).first * ahead, 0) << right;    // points behind
        EXPECT_LT(blade(windUp.angle).second, 0) << right;           // and up
        EXPECT_GT(blade(strike.angle).first * ahead, 0.9) << right;  // straight ahead
        EXPECT_GT(blade(follow.angle).first * ahead, 0.5) << right;  // ahead
        EXPECT_GT(blade(follow.angle).second, 0.5) << right;         // and down
        EXPECT_GT((strike.x - windUp.x) * ahead, 20) << right;       // the hand comes forward
    }
}

}  // namespace
