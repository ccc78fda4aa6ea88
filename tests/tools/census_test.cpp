// The picture census (content/census.tsv, the kit's layout data): the game cuts no rectangle the
// census lacks, every file it names is a picture of the kit, and every rectangle of a sheet of
// people, creatures or faces holds one whole thing: something drawn, nothing cut off by its edges,
// nothing of a neighbour reaching in.
#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "census_sweep.h"
#include "kit/kit.h"
#include "kit_surface.h"
#include "media/picture_loader.h"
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

// ---- Whole things in every cut ----

using kittest::Decode;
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

    kit::BuildOptions options;
    options.contentFolder = kContent;
    options.fontFile = GAME_TEXT_FONT_PATH;
    int checked = 0, shared = 0;
    std::vector<std::string> faults;
    for (const auto& [file, cuts] : cutsByFile) {
        const auto row = byFile.find(file);
        ASSERT_NE(row, byFile.end()) << file << " is in the census but not in content/pictures.tsv";
        const KindRule* rule = RuleOf(row->second->kind);
        if (rule == nullptr) continue;
        Surface picture = Decode(kit::EncodePicture(*row->second, options));
        ASSERT_NE(picture, nullptr) << file;
        for (const Cut& c : cuts) {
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

}  // namespace
