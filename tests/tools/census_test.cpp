// The picture census (content/census.tsv, the kit's layout data): the game cuts no rectangle the
// census lacks, every file it names is a picture of the kit, and every rectangle of a sheet of
// people, creatures or faces holds one whole thing: something drawn, nothing cut off by its edges,
// nothing of a neighbour reaching in; and every cut of a leader's figure sheet shows one kind of
// pose, no two of a sheet's figures overlapping.
#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "census_steps.h"
#include "census_sweep.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"
#include "combat/technique_start.h"
#include "kit/cast.h"
#include "kit/kit.h"
#include "kit_surface.h"
#include "media/picture_loader.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/party_records.h"
#include "platform/input.h"
#include "platform/recorder.h"
#include "script/event_script.h"
#include "shell/main_loop.h"
#include "support/game_loop.h"

namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(GAME_SOURCE_FOLDER) / "content";

struct Cut {
    std::string file;   // file name with its extension, lower case
    int x = 0, y = 0, w = 0, h = 0;
    std::string what;
    std::string who = {};   // who drew it: names of kinds or slots, comma-separated
    bool operator<(const Cut& o) const { return std::tie(file, x, y, w, h) < std::tie(o.file, o.x, o.y, o.w, o.h); }
};

std::string FileNameOf(const std::string& path) {
    std::string name = path.substr(path.find_last_of("\\/") + 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::vector<Cut> ReadCensus() {
    std::vector<Cut> cuts;
    std::ifstream in(kContent / "census.tsv");
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::istringstream cells(line);
        Cut cut;
        std::string file, who;
        std::getline(cells, file, '\t');
        cells >> cut.x >> cut.y >> cut.w >> cut.h;
        cells.ignore(1);
        std::getline(cells, who, '\t');
        std::getline(cells, cut.what, '\t');
        cut.file = FileNameOf(file);
        cut.who = who;
        cuts.push_back(cut);
    }
    return cuts;
}

class CensusGame : public testsupport::GameLoopFixture {
protected:
    // The rectangles drawn since the last call, each with the file it was cut from.
    void Collect(plat::Recorder& recorder) {
        for (const plat::RecordedDraw& d : recorder.draws()) {
            const std::string& path = game::LoadedPicturePath(d.tag);
            if (path.empty() || d.wholeTexture || d.src.right <= d.src.left || d.src.bottom <= d.src.top) continue;
            drawn.insert({FileNameOf(path), d.src.left, d.src.top, d.src.right - d.src.left, d.src.bottom - d.src.top, ""});
        }
        recorder.clear();
    }
    std::set<Cut> drawn;
};

// The opening (the first scene's speakers and the camp), then each of the eight leaders in the
// camp going through every hand-set pose: every rectangle drawn from a picture is in the census.
TEST_F(CensusGame, EveryRectangleTheOpeningAndTheLeadersPosesDrawIsInTheCensus) {
    std::set<Cut> census;
    for (const Cut& c : ReadCensus()) census.insert({c.file, c.x, c.y, c.w, c.h, ""});
    ASSERT_GT(census.size(), 100u) << "content/census.tsv is missing or nearly empty";

    plat::Recorder& recorder = this->recorder();
    recorder.clear();
    ASSERT_TRUE(StartGame());
    for (int i = 0; i < 400 && game::GameState != game::kStateField; ++i) {
        Pass({0x0D});
        Pass();
        Collect(recorder);
    }
    ASSERT_EQ(game::GameState, game::kStateField);
    // The prologue's scenes, answered as a player would.
    for (int i = 0; i < 600; ++i) {
        Pass(i % 4 == 0 ? std::initializer_list<int>{0x0D} : std::initializer_list<int>{});
        Collect(recorder);
    }
    testsupport::SkipNewGameOpening();
    Passes(20);
    Collect(recorder);
    for (int character = 1; character <= game::kPlayableCharacters; ++character) {
        game::StoreActiveCharacter();
        game::CurrentCharacter = character;
        game::SetupActiveCharacter();
        game::LoadLeaderPictures();   // as entering a screen does
        Passes(10);
        census::SweepLeaderPoses(character, [&](const std::string&) { Collect(recorder); });
    }
    std::vector<std::string> missing;
    for (const Cut& c : drawn) {
        if (census.count(c) == 0) {
            missing.push_back(c.file + " " + std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.w) +
                              "x" + std::to_string(c.h));
        }
    }
    ASSERT_GT(drawn.size(), 50u);
    std::string list;
    for (size_t i = 0; i < missing.size() && i < 30; ++i) list += "\n  " + missing[i];
    EXPECT_TRUE(missing.empty()) << missing.size() << " rectangles drawn that the census lacks "
                                 << "(regenerate it: cmake --build <build> --target content_census):" << list;
}

// A hold let go of at the holder's release step starts no motion: the hurt leader plays on from
// wherever its cursor stood, and the empty steps past the hold pose's end still draw the cells an
// earlier jump attack left there (a start clears a step's keyword and frames, not its cell). On
// the second leader's own tables: the census names those draws as the jump attack showed them,
// and never a draw of a cell the step does not hold, nor the hold pose's own steps.
TEST_F(CensusGame, ACellAJumpAttackLeftInTheLeadersStepsIsNamedAsTheJumpAttackShowedIt) {
    ASSERT_TRUE(StartGame());
    for (int i = 0; i < 400 && game::GameState != game::kStateField; ++i) {
        Pass({0x0D});
        Pass();
    }
    ASSERT_EQ(game::GameState, game::kStateField);
    testsupport::SkipNewGameOpening();
    game::StoreActiveCharacter();
    game::CurrentCharacter = 2;
    game::SetupActiveCharacter();

    constexpr int kHoldPose = 5;   // the right-hand hold's pose
    const auto& steps = game::ActionFrames[game::kLeaderSlot];
    int leftOver = 0;
    for (int attack = 1; attack < game::kJumpCacheRows; ++attack) {
        census::LeaderStepMemory memory;
        game::StartPlayerJumpAttack(attack);
        std::vector<std::pair<int, game::ActionFrameRecord>> shown;   // the jump attack's display steps
        for (int k = 1; k < game::kTechniqueSteps && steps[static_cast<size_t>(k)].opcode != game::kOpEmpty; ++k) {
            const game::ActionFrameRecord& step = steps[static_cast<size_t>(k)];
            if (step.opcode != game::kOpHY) continue;
            memory.Shown(step, k, step.operand3, step.operand4, "jump attack");
            shown.emplace_back(k, step);
        }
        ASSERT_FALSE(shown.empty()) << "jump attack " << attack << " shows no cell";
        game::StartPlayerPose(kHoldPose);
        int holdEnd = 1;   // the first step past the hold pose's own
        while (holdEnd < game::kTechniqueSteps && steps[static_cast<size_t>(holdEnd)].opcode != game::kOpEmpty) ++holdEnd;
        for (const auto& [k, was] : shown) {
            const game::ActionFrameRecord& step = steps[static_cast<size_t>(k)];
            const std::string where = "jump attack " + std::to_string(attack) + ", step " + std::to_string(k);
            const std::string* what = memory.LeftOver(step, k, step.operand3, step.operand4);
            if (k < holdEnd) {
                // One of the hold pose's own steps: what it shows is the state's to say.
                EXPECT_EQ(what, nullptr) << where;
                continue;
            }
            ++leftOver;
            EXPECT_EQ(step.operand3, was.operand3) << where << ": the start cleared the cell";
            EXPECT_EQ(step.operand4, was.operand4) << where << ": the start cleared the cell";
            ASSERT_NE(what, nullptr) << where;
            EXPECT_EQ(*what, "jump attack") << where;
            // Another cell drawn with the cursor there (a knocked-down leader's own cells).
            EXPECT_EQ(memory.LeftOver(step, k, step.operand3 + 64, step.operand4), nullptr) << where;
            // A step there that is not empty (a sound, an end, a move) holding the same cell: the
            // state it plays says what the draw shows.
            for (const int opcode : {game::kOpWAV, game::kOpEND, game::kOpMOVA, game::kOpDAM}) {
                game::ActionFrameRecord busy = step;
                busy.opcode = opcode;
                EXPECT_EQ(memory.LeftOver(busy, k, step.operand3, step.operand4), nullptr) << where << ", opcode " << opcode;
            }
        }
    }
    EXPECT_GT(leftOver, 0) << "no jump attack has a display step past the hold pose's end";
}

// ---- Whole things in every cut ----

using kittest::Surface;

bool Drawn(SDL_Surface* s, int x, int y) { return kittest::Seen(kittest::Pixel(s, x, y)); }

// How each kind of picture is checked: the edges a drawn thing may run into (a portrait's
// shoulders end at its lower edge). Kinds not listed are not checked here yet.
struct KindRule {
    std::string_view kind;
    bool bottomOpen;
};
constexpr KindRule kRules[] = {
    {"character", false}, {"people", false}, {"monster", false}, {"companion", false}, {"face", true},
};

const KindRule* RuleOf(const std::string& kind) {
    for (const KindRule& r : kRules)
        if (r.kind == kind) return &r;
    return nullptr;
}

int Area(const Cut& c) { return c.w * c.h; }
int Overlap(const Cut& a, const Cut& b) {
    const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// What is wrong with one cut of a picture: "" when it holds one whole thing. Every group of drawn
// pixels joined to each other inside the cut must stay off its edges (the bottom edge too unless
// bottomOpen), and something must be drawn.
std::string CheckCut(SDL_Surface* s, const Cut& c, bool bottomOpen) {
    const int x0 = std::max(0, c.x), y0 = std::max(0, c.y);
    const int x1 = std::min(s->w, c.x + c.w), y1 = std::min(s->h, c.y + c.h);
    if (x1 <= x0 || y1 <= y0) return "outside the picture";
    int count = 0;
    bool touches = false;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!Drawn(s, x, y)) continue;
            ++count;
            const bool onEdge = x == x0 || x == x1 - 1 || y == y0 || (y == y1 - 1 && !bottomOpen);
            touches = touches || onEdge;
        }
    }
    if (count == 0) return "empty";
    if (touches) return "drawn pixels touch its edge (a thing cut off, or a neighbour's reaching in)";
    return "";
}

TEST(Census, EveryCutOfASheetOfPeopleCreaturesOrFacesHoldsOneWholeThing) {
    const auto pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    std::map<std::string, const kit::PictureSpec*> byFile;
    for (const auto& p : pictures) byFile[FileNameOf(p.name + p.form)] = &p;
    std::map<std::string, std::vector<Cut>> cutsByFile;
    for (const Cut& c : ReadCensus()) cutsByFile[c.file].push_back(c);

    int checked = 0, shared = 0;
    std::vector<std::string> faults;
    for (const auto& [file, cuts] : cutsByFile) {
        const auto row = byFile.find(file);
        ASSERT_NE(row, byFile.end()) << file << " is in the census but not in content/pictures.tsv";
        const KindRule* rule = RuleOf(row->second->kind);
        if (rule == nullptr) continue;
        // The one sheet every monster wears while a tower floor hides it: each kind cuts its own
        // cells from it, of its own size, so cuts of every size overlap there and no one figure
        // can fill them all; it is blank (checked below).
        if (file == "znon1.qas") continue;
        Surface picture = kittest::LoadBuilt(*row->second);
        ASSERT_NE(picture, nullptr) << file;
        for (const Cut& c : cuts) {
            // A figure wading in deep water is cut at the water line: the upper part of a taller
            // cut at the same corner and width, which is the one checked.
            const bool wading = std::any_of(cuts.begin(), cuts.end(), [&](const Cut& o) {
                return o.x == c.x && o.y == c.y && o.w == c.w && o.h > c.h;
            });
            if (wading) continue;
            // A cut that another cut of the sheet overlaps in part (neither the same place nor one
            // inside the other) is shared; the painter lays both out so that each still holds one
            // whole thing (the message counts them, to tell where a fault comes from).
            bool partial = false;
            for (const Cut& o : cuts) {
                const int overlap = Overlap(c, o);
                if (&o == &c || overlap == 0) continue;
                if (overlap * 10 < 6 * std::min(Area(c), Area(o))) partial = true;
            }
            const std::string fault = CheckCut(picture.get(), c, rule->bottomOpen);
            shared += partial ? 1 : 0;
            ++checked;
            if (!fault.empty()) {
                faults.push_back(file + " (" + std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.w) + "x" +
                                 std::to_string(c.h) + ", " + c.what + (partial ? ", shared" : "") + "): " + fault);
            }
        }
    }
    EXPECT_GT(checked, 200);
    std::string list;
    for (size_t i = 0; i < faults.size() && i < 400; ++i) list += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << checked << " cuts (" << shared << " shared) hold no one whole thing:" << list;
}

// ---- Every cut inside its picture and drawn; every face's talking cells painted ----

// Every picture of the manifest by file name, read once from the kit the build made for all the
// checks below.
class CensusPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pictures_ = kit::ReadPictureManifest(kContent / "pictures.tsv");
        for (const auto& p : pictures_) byFile_[FileNameOf(p.name + p.form)] = &p;
    }
    static const kit::PictureSpec* Spec(const std::string& file) {
        const auto row = byFile_.find(file);
        return row == byFile_.end() ? nullptr : row->second;
    }
    static SDL_Surface* Picture(const kit::PictureSpec& spec) {
        const std::string file = FileNameOf(spec.name + spec.form);
        auto [it, fresh] = drawn_.try_emplace(file);
        if (fresh) it->second = kittest::LoadBuilt(spec);
        return it->second.get();
    }
    static std::vector<kit::PictureSpec> pictures_;
    static std::map<std::string, const kit::PictureSpec*> byFile_;
    static std::map<std::string, Surface> drawn_;
};
std::vector<kit::PictureSpec> CensusPictures::pictures_;
std::map<std::string, const kit::PictureSpec*> CensusPictures::byFile_;
std::map<std::string, Surface> CensusPictures::drawn_;

std::string Describe(const Cut& c) {
    return c.file + " (" + std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
           (c.what.empty() || c.what == "-" ? std::string() : ", " + c.what) + ")";
}

std::string List(const std::vector<std::string>& faults) {
    std::string list;
    for (size_t i = 0; i < faults.size() && i < 60; ++i) list += "\n  " + faults[i];
    return list;
}

// Something drawn at a pixel, by how the picture is laid down: the colour key or full
// transparency is nothing; on black (a picture added to the screen) black is nothing; a solid
// ground is always something.
bool DrawnOn(const std::string& background, uint32_t p) {
    if (background == "dark") return std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) > 24;
    if (background == "clear") return (p >> 24) > 8;
    return kittest::Seen(p);
}

bool HoldsDrawing(SDL_Surface* s, const std::string& background, int x, int y, int w, int h) {
    for (int yy = std::max(0, y); yy < std::min(s->h, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(s->w, x + w); ++xx)
            if (DrawnOn(background, kittest::Pixel(s, xx, yy))) return true;
    return false;
}

TEST_F(CensusPictures, EveryRectangleTheGameCutsLiesInsideItsPicture) {
    std::vector<std::string> faults;
    int checked = 0;
    for (const Cut& c : ReadCensus()) {
        const kit::PictureSpec* spec = Spec(c.file);
        if (spec == nullptr) continue;   // the census test above names files the manifest lacks
        ++checked;
        if (c.x < 0 || c.y < 0 || c.x + c.w > spec->width || c.y + c.h > spec->height) {
            faults.push_back(Describe(c) + " reaches past the picture's " + std::to_string(spec->width) + " x " +
                             std::to_string(spec->height));
        }
    }
    EXPECT_GT(checked, 1000);
    EXPECT_TRUE(faults.empty()) << faults.size() << " cuts reach past their pictures (nothing is drawn there):" << List(faults);
}

// Cuts that hold nothing on purpose: every cut lying inside the region.
struct BlankOnPurpose {
    std::string_view file;
    int x, y, w, h;
    std::string_view why;
};
constexpr BlankOnPurpose kBlankOnPurpose[] = {
    {"font1.qas", 0, 0, 16, 16, "the space glyph"},
    {"iconanim.qlt", 0, 0, 256, 256, "the message windows' shimmer tile, added faintly: its strips may fall between its lights"},
    {"znon1.qas", 0, 0, 2048, 2048, "the monsters a tower floor hides: only their shadows show"},
};

// The upper part of a taller cut at the same corner and width: a figure wading in deep water,
// cut at the water line. A person's part may hold nothing (a short figure's head can be under
// the line); a creature's never: a water creature swims with its back, fins or head over the
// line, so every height the game cuts a creature's cell at shows something.
bool WadingPart(const Cut& c, const std::vector<Cut>& all) {
    return std::any_of(all.begin(), all.end(),
                       [&](const Cut& o) { return o.file == c.file && o.x == c.x && o.y == c.y && o.w == c.w && o.h > c.h; });
}

TEST_F(CensusPictures, EveryRectangleTheGameCutsHoldsSomethingDrawn) {
    std::vector<std::string> faults;
    int checked = 0;
    const std::vector<Cut> census = ReadCensus();
    int creatureParts = 0;
    for (const Cut& c : census) {
        const kit::PictureSpec* spec = Spec(c.file);
        if (spec == nullptr || spec->background == "opaque") continue;   // a solid ground is never blank
        const bool creature = spec->kind == "monster" || spec->kind == "companion";
        if (WadingPart(c, census)) {
            if (!creature) continue;
            ++creatureParts;
        }
        const bool onPurpose = std::any_of(std::begin(kBlankOnPurpose), std::end(kBlankOnPurpose), [&](const BlankOnPurpose& b) {
            return b.file == c.file && c.x >= b.x && c.y >= b.y && c.x + c.w <= b.x + b.w && c.y + c.h <= b.y + b.h;
        });
        if (onPurpose) continue;
        SDL_Surface* picture = Picture(*spec);
        ASSERT_NE(picture, nullptr) << c.file;
        ++checked;
        if (!HoldsDrawing(picture, spec->background, c.x, c.y, c.w, c.h)) faults.push_back(Describe(c) + " is blank");
    }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(creatureParts, 40);   // the water creatures' cuts at the water line are among them
    EXPECT_TRUE(faults.empty()) << faults.size() << " cuts of " << checked << " hold nothing drawn:" << List(faults);
}

// A hidden tower floor's monsters all wear the one sheet "znon", each cutting its own cells from it
// (of its own size and place, from its own technique files): any figure on it would show cut up,
// several at once and clipped at the cells' edges. The sheet shows nothing, so a hidden monster is
// only the shadow the game draws under it; the kinds of the tower's hidden floors cut it.
TEST_F(CensusPictures, TheHiddenTowerMonstersSheetShowsNothingWhereverAKindCutsIt) {
    const kit::PictureSpec* spec = Spec("znon1.qas");
    ASSERT_NE(spec, nullptr);
    SDL_Surface* picture = Picture(*spec);
    ASSERT_NE(picture, nullptr);
    std::set<std::string> kinds;
    std::vector<std::string> faults;
    for (const Cut& c : ReadCensus()) {
        if (c.file != "znon1.qas") continue;
        std::stringstream names(c.who);
        for (std::string name; std::getline(names, name, ',');) kinds.insert(name);
        if (HoldsDrawing(picture, spec->background, c.x, c.y, c.w, c.h)) faults.push_back(Describe(c) + " shows something");
    }
    for (const char* kind : {"セクメト", "リッチ", "ワイバーン", "ウィルオーウィスプ"}) EXPECT_TRUE(kinds.count(kind)) << kind << " is not drawn hidden";
    EXPECT_TRUE(faults.empty()) << faults.size() << " cuts of the hidden monsters' sheet show part of a picture:" << List(faults);
    EXPECT_FALSE(HoldsDrawing(picture, spec->background, 0, 0, picture->w, picture->h)) << "a technique's cell outside the census would show it";
}

// A face key names a sheet whose four 128 x 128 cells the message window cycles while the person
// talks and blinks: each of them is painted, on every face sheet of the kit.
TEST_F(CensusPictures, EveryFaceKeysFourMessageWindowCellsArePainted) {
    std::vector<std::string> faults;
    int sheets = 0;
    for (const kit::PictureSpec& spec : pictures_) {
        const bool faceKey = spec.folder == "data\\qlcg\\ch2" && spec.name.size() >= 5 && spec.name[3] == 'F' &&
                             std::isdigit(static_cast<unsigned char>(spec.name[4]));
        if (!faceKey) continue;
        ++sheets;
        SDL_Surface* picture = Picture(spec);
        ASSERT_NE(picture, nullptr) << spec.name;
        for (const auto& [x, y] : {std::pair{0, 0}, {128, 0}, {0, 128}, {128, 128}}) {
            const Cut cell{FileNameOf(spec.name + spec.form), x, y, 128, 128, ""};
            if (x + 128 > picture->w || y + 128 > picture->h) {
                faults.push_back(Describe(cell) + " lies outside the " + std::to_string(picture->w) + " x " +
                                 std::to_string(picture->h) + " sheet");
            } else if (!HoldsDrawing(picture, spec.background, x, y, 128, 128)) {
                faults.push_back(Describe(cell) + " is blank");
            }
        }
    }
    EXPECT_GT(sheets, 50);
    EXPECT_TRUE(faults.empty()) << faults.size() << " message-window face cells are not painted:" << List(faults);
}

// The files every code path can load: each file of the census is a picture of the manifest, and
// the camp's shared body sheets are among them.
TEST(Census, EveryCensusFileIsAKitPictureAndTheSharedSheetsAreThere) {
    const auto pictures = kit::ReadPictureManifest(kContent / "pictures.tsv");
    std::set<std::string> files;
    for (const auto& p : pictures) files.insert(FileNameOf(p.name + p.form));
    std::set<std::string> missing;
    for (const Cut& c : ReadCensus())
        if (files.count(c.file) == 0) missing.insert(c.file);
    EXPECT_TRUE(missing.empty()) << "census files the manifest lacks: " << *missing.begin();
    EXPECT_EQ(files.count("las1.qas"), 1u);
    EXPECT_EQ(files.count("pam1.qas"), 1u);
}

// ---- A leader's figure sheet: one kind of pose in every cut, one figure in every cell ----

// The kinds of pose a leader's figure may be cut for, as bits. A figure the game shows for two
// of them shows the wrong body in one (a dazed figure while jumping, an attack while hurt).
enum PoseClass : unsigned {
    kClassStand = 1u << 0,    // standing or walking
    kClassJump = 1u << 1,
    kClassGuard = 1u << 2,    // guarding or blocking a hit
    kClassHurt = 1u << 3,
    kClassDown = 1u << 4,     // down, falling or lying
    kClassAttack = 1u << 5,
};
constexpr std::pair<unsigned, std::string_view> kClassNames[] = {
    {kClassStand, "stand/walk"}, {kClassJump, "jump"}, {kClassGuard, "guard/block"},
    {kClassHurt, "hurt"},        {kClassDown, "down/fall/lying"}, {kClassAttack, "attack"},
};

// The census's words for what a leader's cut shows, and the class each names (0: none of them:
// using an item, a scripted pose, a slot that does not say).
struct PoseWord {
    std::string_view word;
    unsigned pose;
};
constexpr PoseWord kPoseWords[] = {
    {"stand", kClassStand},   {"walk", kClassStand},    {"jump", kClassJump},         {"jump forward", kClassJump},
    {"jump back", kClassJump}, {"somersault", kClassJump}, {"guard", kClassGuard},     {"block", kClassGuard},
    {"hurt", kClassHurt},     {"down", kClassDown},     {"fall", kClassDown},         {"lying", kClassDown},
    {"collapse", kClassDown},
    {"attack", kClassAttack}, {"jump attack", kClassAttack}, {"item use", 0},          {"pose", 0},
    {"get up", 0},
    {"-", 0},
};

// Cuts whose corners lie this close (in x and in y), directly or through a chain of such cuts,
// show one figure: the same cell cut at a water line or at another size, or a figure sliding
// across its cell as the lying animation does.
constexpr int kFewPixels = 4;

std::string ClassList(unsigned classes) {
    std::string list;
    for (const auto& [bit, name] : kClassNames)
        if ((classes & bit) != 0) list += (list.empty() ? "" : " + ") + std::string(name);
    return list;
}

// A leader's figure sheet: fig<code>... of one of the eight leaders (costume sheets too).
bool IsLeaderSheet(const std::string& file) {
    if (file.rfind("fig", 0) != 0) return false;
    const kit::Person* person = kit::PersonOfSheet(file.substr(0, file.find('.')));
    for (int character = 1; character <= 8; ++character)
        if (person != nullptr && person == kit::LeaderPerson(character)) return true;
    return false;
}

// One figure of a leader's sheet: its cell (the first corner, the largest size of the cuts that
// show it) and the census's words for what those cuts show.
struct LeaderFigure {
    std::string file;
    int x = 0, y = 0, w = 0, h = 0;
    std::set<std::string> words;
};

std::string CellText(const LeaderFigure& f) {
    return std::to_string(f.x) + "," + std::to_string(f.y) + " " + std::to_string(f.w) + "x" + std::to_string(f.h);
}

std::string WordList(const std::set<std::string>& words) {
    std::string list;
    for (const std::string& w : words) list += (list.empty() ? "" : ", ") + w;
    return list;
}

// The figures of one sheet's cuts, joined by kFewPixels.
std::vector<LeaderFigure> FiguresOf(const std::vector<const Cut*>& cuts) {
    std::vector<size_t> group(cuts.size());
    std::iota(group.begin(), group.end(), size_t{0});
    auto root = [&](size_t i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    for (size_t i = 0; i < cuts.size(); ++i) {
        for (size_t j = i + 1; j < cuts.size(); ++j) {
            if (std::abs(cuts[i]->x - cuts[j]->x) <= kFewPixels && std::abs(cuts[i]->y - cuts[j]->y) <= kFewPixels) {
                group[root(j)] = root(i);
            }
        }
    }
    std::map<size_t, LeaderFigure> byRoot;
    for (size_t i = 0; i < cuts.size(); ++i) {
        const Cut& c = *cuts[i];
        auto [it, fresh] = byRoot.try_emplace(root(i));
        LeaderFigure& f = it->second;
        if (fresh) {
            f.file = c.file;
            f.x = c.x;
            f.y = c.y;
        }
        f.x = std::min(f.x, c.x);
        f.y = std::min(f.y, c.y);
        f.w = std::max(f.w, c.w);
        f.h = std::max(f.h, c.h);
        std::istringstream words(c.what);
        for (std::string word; std::getline(words, word, ',');) f.words.insert(word);
    }
    std::vector<LeaderFigure> figures;
    for (auto& [r, f] : byRoot) figures.push_back(std::move(f));
    return figures;
}

struct LeaderCutFaults {
    int figures = 0;
    std::vector<std::string> shared;     // a figure shown for unlike classes
    std::vector<std::string> overlaps;   // two figures' cells overlapping
    std::vector<std::string> unknown;    // a census word this check does not know
};

// Every leader's figure sheet of the census: each figure shows one class of pose, and no two
// figures' cells of a sheet overlap. A figure's cut sliding a few pixels off its cell may reach into a neighbour's
// margin; the whole-thing check above keeps the drawn pixels apart.
LeaderCutFaults CheckLeaderCuts(const std::vector<Cut>& census) {
    std::map<std::string, std::vector<const Cut*>> bySheet;
    for (const Cut& c : census)
        if (IsLeaderSheet(c.file)) bySheet[c.file].push_back(&c);
    LeaderCutFaults faults;
    for (const auto& [file, cuts] : bySheet) {
        const std::vector<LeaderFigure> figures = FiguresOf(cuts);
        faults.figures += static_cast<int>(figures.size());
        std::vector<unsigned> classes(figures.size(), 0);
        for (size_t i = 0; i < figures.size(); ++i) {
            const LeaderFigure& f = figures[i];
            for (const std::string& word : f.words) {
                const auto known = std::find_if(std::begin(kPoseWords), std::end(kPoseWords),
                                                [&](const PoseWord& w) { return w.word == word; });
                if (known == std::end(kPoseWords)) {
                    faults.unknown.push_back(file + " (" + CellText(f) + "): \"" + word + "\"");
                } else {
                    classes[i] |= known->pose;
                }
            }
            if (std::popcount(classes[i]) < 2) continue;
            faults.shared.push_back(file + " (" + CellText(f) + "): " + ClassList(classes[i]) + "  [" + WordList(f.words) + "]");
        }
        for (size_t i = 0; i < figures.size(); ++i) {
            for (size_t j = i + 1; j < figures.size(); ++j) {
                const LeaderFigure &a = figures[i], &b = figures[j];
                const Cut cellA{file, a.x, a.y, a.w, a.h, ""}, cellB{file, b.x, b.y, b.w, b.h, ""};
                if (Overlap(cellA, cellB) == 0) continue;
                faults.overlaps.push_back(file + " (" + CellText(a) + ": " + WordList(a.words) + ") overlaps (" + CellText(b) + ": " +
                                          WordList(b.words) + ")");
            }
        }
    }
    return faults;
}

std::string Lines(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += "\n  " + item;
    return list;
}

// The game shows every cut of a leader's sheet for one kind of pose, and no two of a sheet's
// figures overlap: the list names every cut to lay out anew.
TEST(Census, EveryLeaderCutShowsOneKindOfPoseAndNoTwoOfASheetOverlap) {
    const std::vector<Cut> census = ReadCensus();
    for (int character = 1; character <= 8; ++character) {
        EXPECT_TRUE(std::any_of(census.begin(), census.end(), [&](const Cut& c) {
            return IsLeaderSheet(c.file) && kit::PersonOfSheet(c.file.substr(0, c.file.find('.'))) == kit::LeaderPerson(character);
        })) << "the census has no cut of character " << character << "'s figure sheet";
    }
    const LeaderCutFaults faults = CheckLeaderCuts(census);
    EXPECT_GT(faults.figures, 300);
    EXPECT_TRUE(faults.unknown.empty()) << "census words for a leader's cut this check does not know:" << Lines(faults.unknown);
    EXPECT_TRUE(faults.shared.empty()) << faults.shared.size() << " leader cuts shown for unlike poses:" << Lines(faults.shared);
    EXPECT_TRUE(faults.overlaps.empty()) << faults.overlaps.size() << " pairs of a leader sheet's cuts overlapping from corners more "
                                         << "than " << kFewPixels << " px apart:" << Lines(faults.overlaps);
}

// A leader wading in deep water is drawn only above the water line: the upper part of a cut
// the game also makes. Upright or in the air, the figure there shows its head, its hair or face
// over the line (a figure lying or falling lies low in its cell, under the water). A somersault's
// cells turn the body over, so there the line shows whatever of the body is uppermost (the legs
// when it is upside down): something of the figure, never nothing.
TEST_F(CensusPictures, ALeaderWadingInDeepWaterShowsAHeadAboveTheWaterLine) {
    const std::vector<Cut> census = ReadCensus();
    std::vector<std::string> faults;
    int checked = 0;
    for (const Cut& c : census) {
        if (!IsLeaderSheet(c.file) || !WadingPart(c, census)) continue;
        if (c.what.find("lying") != std::string::npos || c.what.find("fall") != std::string::npos) continue;
        const kit::PictureSpec* spec = Spec(c.file);
        ASSERT_NE(spec, nullptr) << c.file;
        const kit::Person* person = kit::PersonOfSheet(c.file.substr(0, c.file.find('.')));
        ASSERT_NE(person, nullptr) << c.file;
        SDL_Surface* picture = Picture(*spec);
        ASSERT_NE(picture, nullptr) << c.file;
        ++checked;
        const bool turning = c.what.find("somersault") != std::string::npos;
        int head = 0;
        for (int y = c.y; y < c.y + c.h; ++y) {
            for (int x = c.x; x < c.x + c.w; ++x) {
                const uint32_t p = kittest::Pixel(picture, x, y), rgb = p & 0xFFFFFF;
                head += turning ? kittest::Seen(p) : rgb == person->skin || rgb == person->hair;
            }
        }
        if (head < 6) {
            faults.push_back(Describe(c) + ": " + std::to_string(head) + (turning ? " pixels of the body" : " pixels of a head") +
                             " above the water line");
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << checked << " leader cuts at a water line show no head:" << List(faults);
}

// The check on a few census rows of its own.
TEST(Census, TheLeaderCutCheckFindsSharedCutsAndOverlapsAndAcceptsAFewPixelsShift) {
    struct Case {
        std::string_view name;
        std::vector<Cut> rows;
        size_t shared, overlaps, unknown;
    };
    const Case cases[] = {
        {"a cut shown standing and hurt", {{"figmori1.qas", 768, 640, 64, 128, "hurt,stand"}}, 1, 0, 0},
        {"a cut at a water line shown for another class than its whole cell",
         {{"figcrow1.qas", 0, 256, 64, 128, "attack"}, {"figcrow1.qas", 0, 256, 64, 98, "hurt"}}, 1, 0, 0},
        {"an attack on the ground and in the air, a jump forward and back",
         {{"figlive1.qas", 448, 256, 64, 128, "attack,jump attack"}, {"figlive1.qas", 480, 0, 80, 128, "jump back,jump forward"}},
         0, 0, 0},
        {"using an item, scripted, in a down cell", {{"figrill1.qas", 64, 768, 64, 128, "down,item use,pose"}}, 0, 0, 0},
        {"the guard's cell above the block's, 64 px apart",
         {{"figrest1.qas", 0, 384, 64, 128, "guard"}, {"figrest1.qas", 0, 448, 64, 128, "block"}}, 0, 1, 0},
        {"the 80-wide jump forward across two 64-wide stand cells",
         {{"figoliv1.qas", 448, 0, 64, 128, "stand"}, {"figoliv1.qas", 480, 0, 80, 128, "jump forward"},
          {"figoliv1.qas", 512, 0, 64, 128, "stand"}}, 0, 2, 0},
        {"a figure shifted 3 px and cut at another size",
         {{"figlast1.qas", 0, 0, 60, 128, "stand"}, {"figlast1.qas", 3, 2, 64, 120, "walk"}}, 0, 0, 0},
        {"the lying cell sliding down 7 px in steps, above the next lying cell",
         {{"figtial1.qas", 640, 768, 128, 64, "lying"}, {"figtial1.qas", 640, 771, 128, 64, "lying"},
          {"figtial1.qas", 640, 775, 128, 64, "fall,lying"}, {"figtial1.qas", 640, 832, 128, 64, "lying"}}, 0, 0, 0},
        {"cells side by side", {{"figlive1.qas", 0, 0, 100, 128, "stand"}, {"figlive1.qas", 100, 0, 100, 128, "walk"}}, 0, 0, 0},
        {"a monster's sheet and a shared body sheet are not a leader's",
         {{"zgob1.qas", 0, 0, 64, 64, "hurt,stand"}, {"pam1.qas", 0, 0, 64, 128, "stand,walk"}, {"pam1.qas", 32, 0, 64, 128, "hurt"}},
         0, 0, 0},
        {"a landing cell shown jumping and standing", {{"figmori1.qas", 832, 640, 64, 128, "jump,stand"}}, 1, 0, 0},
        {"a word the check does not know", {{"figcrow1.qas", 0, 0, 64, 128, "cartwheel"}}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const LeaderCutFaults faults = CheckLeaderCuts(c.rows);
        EXPECT_EQ(faults.shared.size(), c.shared) << c.name << Lines(faults.shared);
        EXPECT_EQ(faults.overlaps.size(), c.overlaps) << c.name << Lines(faults.overlaps);
        EXPECT_EQ(faults.unknown.size(), c.unknown) << c.name << Lines(faults.unknown);
    }
}


}  // namespace
