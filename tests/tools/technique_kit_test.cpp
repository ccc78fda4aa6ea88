// The kit's technique generator: rows by family, and the manifests it refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

#include "base/text_file.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"
#include "kit/kit.h"

namespace {

namespace fs = std::filesystem;

// One step of a technique file as the game's reader takes it: its keyword, the step record, and
// for a DAM line its attack definition, for a WY line its track record.
struct ReadStep {
    std::string keyword;
    game::ActionFrameRecord step;
    game::AttackDefinition attack;
    game::SecondaryStepRecord track;
};

std::vector<ReadStep> ReadSteps(const std::string& text) {
    std::vector<ReadStep> steps;
    base::TextReader in(text);
    while (!in.AtEnd()) {
        const std::string item = in.ReadString();
        const game::TechniqueKeyword* k = game::FindTechniqueKeyword(item);
        if (k == nullptr) continue;
        ReadStep s;
        s.keyword = std::string(k->keyword);
        if (k->rule == game::KeywordRule::Dam) s.attack = game::ReadAttackDefinition(in);
        else if (k->rule == game::KeywordRule::Wy) s.track = game::ReadTrackRecord(in);
        else game::ReadStepOperands(in, *k, s.step);
        steps.push_back(s);
    }
    return steps;
}

// The position of the first step with the keyword at or after `from`, or -1.
int Find(const std::vector<ReadStep>& steps, const std::string& keyword, int from = 0) {
    for (int i = from; i < static_cast<int>(steps.size()); ++i) {
        if (steps[static_cast<size_t>(i)].keyword == keyword) return i;
    }
    return -1;
}

class TechniqueKit : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kit_techniques_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "content" / "stk" / "ef");
        fs::create_directories(root_ / "game" / "data" / "stk" / "ef");
    }
    void TearDown() override { fs::remove_all(root_); }
    void Manifest(const std::string& rows) {
        std::ofstream(root_ / "content" / "techniques.tsv") << "# test\nname\ttemplate\tcodes\tnumbers\n" << rows;
    }
    kit::BuildStats Build() {
        kit::BuildStats stats;
        kit::BuildTechniques({root_ / "content", root_ / "game", "", false, {}, {}, {}}, stats);
        return stats;
    }
    std::string Read(const std::string& file) {
        std::ifstream in(root_ / "game" / "data" / "stk" / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_;
};

TEST_F(TechniqueKit, OneRowWritesAFileForEachCode) {
    Manifest("{code}waz1\tattack\tzaaa zbbb\treach=75 factor=1.5 swing=slash2\n"
             "{code}kam1\tstance\tzaaa\t-\nEFFx\teffect\t-\timage=efhit.png count=3\n");
    const kit::BuildStats first = Build();
    EXPECT_EQ(first.filesWritten, 4);
    const std::string attack = Read("zbbbwaz1.qln");
    EXPECT_EQ(attack.rfind("HY,0,128,64,64,-32,-64,", 0), 0u);
    EXPECT_NE(attack.find("WAV,\"slash2\"\r\n"), std::string::npos);
    EXPECT_NE(attack.find("DAM,-10,75,"), std::string::npos);
    EXPECT_NE(attack.find(",1.5,"), std::string::npos);
    EXPECT_NE(attack.find("\"zbbbwaz1\"\r\nHY"), std::string::npos);
    EXPECT_NE(attack.find("END\r\n"), std::string::npos);
    EXPECT_NE(Read("zaaakam1.qln").find("RET,0,0\r\n"), std::string::npos);
    const std::string effect = Read("ef/EFFx.qlf");
    EXPECT_EQ(effect.rfind("\"efhit.png\"\r\n\"1\",0,0,64,64,", 0), 0u);
    EXPECT_NE(effect.find("\"3\","), std::string::npos);
    EXPECT_EQ(Build().filesWritten, 0);   // nothing changed, nothing written
}

TEST_F(TechniqueKit, AHealingMotionHealsBetweenItsCells) {
    Manifest("zhelH1\theal\t-\tframes=5\n");
    EXPECT_EQ(Build().filesWritten, 1);
    const std::string heal = Read("zhelH1.qln");
    const size_t step = heal.find("\r\nHEAL\r\n");
    ASSERT_NE(step, std::string::npos);
    EXPECT_NE(heal.rfind("HY,", step), std::string::npos);      // posing cells before it
    EXPECT_NE(heal.find("HY,", step), std::string::npos);       // and after it
    EXPECT_NE(heal.find("END\r\n", step), std::string::npos);
}

TEST_F(TechniqueKit, CodeSetsStandForTheirCodes) {
    Manifest("@few\tcodes\tzaaa zbbb\t-\n{code}dam1\thurt\t@few zccc\t-\n");
    EXPECT_EQ(Build().filesWritten, 3);
    EXPECT_NE(Read("zcccdam1.qln").find("HY,0,192,"), std::string::npos);
    EXPECT_FALSE(fs::exists(root_ / "game" / "data" / "stk" / "@few.qln"));
    Manifest("{code}dam1\thurt\t@later\t-\n@later\tcodes\tzaaa\t-\n");   // a set is defined above its use
    EXPECT_THROW(Build(), kit::KitError);
}

TEST_F(TechniqueKit, AMinusLeavesACodeOfASetToARowOfItsOwn) {
    Manifest("@few\tcodes\tzaaa zbbb zccc\t-\n{code}waz1\tattack\t@few -zbbb\t-\n{code}waz1\tattack\tzbbb\tlunge=40\n");
    EXPECT_EQ(Build().filesWritten, 3);
    EXPECT_EQ(Read("zaaawaz1.qln").find("MOVB"), std::string::npos);
    EXPECT_NE(Read("zbbbwaz1.qln").find("MOVB"), std::string::npos);
    Manifest("@few\tcodes\tzaaa\t-\n{code}waz1\tattack\t@few -zbbb\t-\n");   // not among the codes
    EXPECT_THROW(Build(), kit::KitError);
}

TEST_F(TechniqueKit, ALungeCarriesTheAttackerToItsTargetOverTheWindUpOnly) {
    Manifest("{code}waz1\tattack\tzaaa\tlunge=40\n");
    Build();
    const std::string attack = Read("zaaawaz1.qln");
    // The wind-up cell first (the motion's first step is only entered: the passes that start a
    // motion take up to two of its frames), then the movement aimed 40 pixels short of the target
    // by the attacker's facing, over the wind-up's four frames that follow (with them a monster's
    // wind-up shows 16 frames in all); it ends before the swing, so the strike lands where the
    // lunge stopped.
    EXPECT_EQ(attack.rfind("HY,0,128,64,64,-32,-64,14,0,0\r\nMOVB,1,-40,0,4\r\nHY,0,128,64,64,-32,-64,4,0,0\r\nMOVEND\r\n"
                           "WAV,",
                           0),
              0u);
    EXPECT_LT(attack.find("MOVEND"), attack.find("DAM,"));
}

// The frames a technique file stands on its first picture before its first hit window opens:
// the HY lines that cut the first HY line's rectangle, up to the first DAM line (or the whole
// file). The picture shows up to two frames fewer: the pass that starts a motion takes the first,
// and the CHECK that starts a follow-up a second.
constexpr int kStartingPasses = 2;
int WindUpShown(const std::string& text) {
    std::istringstream in(text);
    std::string rect;
    int shown = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("DAM,", 0) == 0) break;
        if (line.rfind("HY,", 0) != 0) continue;
        std::vector<std::string> fields;
        std::istringstream items(line);
        for (std::string item; std::getline(items, item, ',');) fields.push_back(item);
        if (fields.size() < 8) continue;
        const std::string here = fields[1] + "," + fields[2] + "," + fields[3] + "," + fields[4];
        if (rect.empty()) rect = here;
        if (here == rect) shown += std::stoi(fields[7]);
    }
    return shown - kStartingPasses;
}

// A monster's blow shows its wind-up picture 16 frames in all unless its row says otherwise (a
// person sees a new picture some 12 frames after it shows and needs a few more to answer it),
// counting the frames a lunge, a rush or a warp keeps that picture; a longer wind-up of its own
// stays. A leader's blows, a motion without a hit window and a hold that takes hold of a leader
// at once (over one another blow has just struck, who has no guard to raise) keep the short
// wind-up of their frames (frames+2).
TEST_F(TechniqueKit, AMonstersBlowWindsUpSixteenFramesUnlessItsRowSaysOtherwise) {
    Manifest("zaaawaz1\tattack\t-\t-\n"
             "zaaawaz2\tattack\t-\tframes=20\n"
             "zaaawaz3\tattack\t-\tlunge=40\n"
             "zaaawaz4\tattack\t-\tlunge=40 lungeframes=24\n"
             "zaaawaz5\tattack\t-\trush=6\n"
             "zaaawaz6\tattack\t-\twarp=-60\n"
             "zaaawaz7\tattack\t-\twarn=9\n"
             "zaaawaz8\tjumpattack\t-\t-\n"
             "zaaawazH\thold\t-\t-\n"
             "zaaawazI\thold\t-\tseize=1\n"
             "zaaawazF\tspell\t-\treach=120\n"
             "zaaawazG\tthrow\t-\treach=60 lunge=40 lungeframes=12\n"
             "zaaawazU\tsummon\t-\t-\n"
             "{code}waz10\tleaderattacks\ttia\t-\n");
    Build();
    const std::pair<const char*, int> cases[] = {
        {"zaaawaz1", 16}, {"zaaawaz2", 22},   // frames+2 when that is longer
        {"zaaawaz3", 16}, {"zaaawaz4", 26},   // 2 frames at the least before a long lunge
        {"zaaawaz5", 16}, {"zaaawaz6", 16}, {"zaaawaz7", 9}, {"zaaawaz8", 16},
        {"zaaawazH", 16},
        {"zaaawazI", 7 - kStartingPasses},    // a hold that seizes at once: its first frame and frames+2
        {"zaaawazF", 16}, {"zaaawazG", 20},   // a throw's frames+2, then its lunge's 12
        {"zaaawazU", 8 - kStartingPasses},    // no hit window: a cell of frames+2 of the spell's 6
    };
    for (const auto& [file, frames] : cases) {
        EXPECT_EQ(WindUpShown(Read(std::string(file) + ".qln")), frames) << file;
    }
    // The first of the leader's combo attacks, after its heading: a cell of frames+2 of its 4.
    const std::string combo = Read("tiawaz10.qln");
    EXPECT_EQ(WindUpShown(combo.substr(combo.find("#,1\r\n") + 5)), 6 - kStartingPasses);
}

// The motions that call on the rest of the game take their steps between their cells, at the
// height of the motion: a spell (posing cells) casts by default and its hit window cannot be
// guarded; a throw (attacking cells) shoots by default and its blow can; steps with an operand
// carry it.
TEST_F(TechniqueKit, SpellsThrowsSummonsAndBoonsTakeTheirStepsBetweenTheirCells) {
    Manifest("zaaawazF1\tspell\t-\treach=120 element=1\n"
             "zaaawaz1\tthrow\t-\treach=60\n"
             "zaaawazS\tthrow\t-\tsteps=STEALG\n"
             "zaaawazU\tsummon\t-\t-\n"
             "zaaawazR\tboon\t-\tsteps=REGE:200+CURE+MUTEKI:20\n"
             "zaaawazT\tspell\t-\tsteps=UMZ+UMA glow=-\n");
    EXPECT_EQ(Build().filesWritten, 6);
    struct Case {
        const char* file;
        const char* firstCell;   // the row the motion plays
        std::vector<std::string> steps;
        const char* dam;         // "" for none: the hit window's magic, element and guardable operands
    };
    const Case cases[] = {
        {"zaaawazF1", "HY,0,320,", {"UMZ"}, ",1,1,0,"},
        {"zaaawaz1", "HY,0,128,", {"SHOWEP"}, ",0,0,1,"},
        {"zaaawazS", "HY,0,128,", {"STEALG"}, ""},
        {"zaaawazU", "HY,0,320,", {"UMB"}, ""},
        {"zaaawazR", "HY,0,320,", {"REGE,200", "CURE", "MUTEKI,20"}, ""},
        {"zaaawazT", "HY,0,320,", {"UMZ", "UMA"}, ""},
    };
    for (const Case& c : cases) {
        const std::string text = Read(std::string(c.file) + ".qln");
        EXPECT_EQ(text.rfind(c.firstCell, 0), 0u) << c.file;
        size_t at = text.find("HY,", text.find("HY,") + 1);   // after the second cell
        ASSERT_NE(at, std::string::npos) << c.file;
        for (const std::string& step : c.steps) {
            const size_t next = text.find("\r\n" + step + "\r\n", at);
            ASSERT_NE(next, std::string::npos) << c.file << " " << step;
            at = next + 1;
        }
        EXPECT_NE(text.find("HY,", at), std::string::npos) << c.file;   // cells after the steps
        const size_t dam = text.find("DAM,");
        if (*c.dam == 0) {
            EXPECT_EQ(dam, std::string::npos) << c.file;
        } else {
            ASSERT_NE(dam, std::string::npos) << c.file;
            const std::string line = text.substr(dam, text.find("\r\n", dam) - dam);
            // DAM,x1,x2,y1,y2,z1,z2,duration,stun,magic,element,guardable,...
            size_t comma = 0;
            for (int k = 0; k < 9; ++k) comma = line.find(',', comma + 1);
            EXPECT_EQ(line.substr(comma, std::string(c.dam).size()), c.dam) << c.file << ": " << line;
        }
        EXPECT_NE(text.find("WAZAEND,0\r\n"), std::string::npos) << c.file;
    }
    EXPECT_EQ(Read("zaaawazT.qln").find("EFP,"), std::string::npos);   // no glow
    EXPECT_NE(Read("zaaawazF1.qln").find("EFP,\"EFFKem2\""), std::string::npos);
}

// A monster's blow, struck or thrown, may leave it open and low: rest= holds its last cell that
// many frames longer, and sink= lowers the cells after the strike, half of it first and all of it
// on the last cell, which the motion's end keeps; up to the strike the attacker stays at its height.
TEST_F(TechniqueKit, ABlowsRestAndSinkHoldAndLowerTheCellsAfterItsStrike) {
    Manifest("zaaawaz1\tattack\t-\treach=60\n"
             "zaaawaz2\tattack\t-\treach=60 rest=30 sink=40\n"
             "zaaawaz3\tthrow\t-\treach=60\n"
             "zaaawaz4\tthrow\t-\treach=60 rest=30 sink=40\n");
    ASSERT_EQ(Build().filesWritten, 4);
    // Each HY line's frames and lift, and the index of the first HY line after the DAM line.
    struct Cells {
        std::vector<int> frames, lift;
        size_t afterStrike = 0;
    };
    const auto cellsOf = [&](const std::string& file) {
        Cells c;
        std::istringstream in(Read(file));
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("DAM,", 0) == 0) c.afterStrike = c.frames.size();
            if (line.rfind("HY,", 0) != 0) continue;
            std::vector<std::string> fields;
            std::istringstream items(line);
            for (std::string item; std::getline(items, item, ',');) fields.push_back(item);
            c.frames.push_back(std::stoi(fields.at(7)));
            c.lift.push_back(std::stoi(fields.at(8)));
        }
        return c;
    };
    const std::pair<const char*, const char*> templates[] = {{"zaaawaz1.qln", "zaaawaz2.qln"},
                                                             {"zaaawaz3.qln", "zaaawaz4.qln"}};
    for (const auto& [plainFile, openFile] : templates) {
        const Cells plain = cellsOf(plainFile), open = cellsOf(openFile);
        ASSERT_EQ(open.frames.size(), plain.frames.size()) << openFile;
        ASSERT_GE(open.frames.size(), 3u) << openFile;
        ASSERT_GT(open.afterStrike, 0u) << openFile;
        const size_t last = open.frames.size() - 1;
        EXPECT_EQ(open.frames[last], plain.frames[last] + 30) << openFile;
        for (size_t i = 0; i < last; ++i) EXPECT_EQ(open.frames[i], plain.frames[i]) << openFile << " cell " << i;
        EXPECT_EQ(open.lift[last], 40) << openFile;
        EXPECT_EQ(open.lift[last - 1], 20) << openFile;
        for (size_t i = 0; i < open.afterStrike; ++i) EXPECT_EQ(open.lift[i], 0) << openFile << " cell " << i;
        for (int lift : plain.lift) EXPECT_EQ(lift, 0) << plainFile;
    }
}

// The leaders' sheets hold whole figures in 64 x 128 cells; a leader's motion cutting 64 x 64
// cells showed half a figure (a head and shoulders, or a weapon and the feet) in every attack,
// hurt and level-up pose.
TEST_F(TechniqueKit, ALeadersMotionsCutWholeFiguresFromTheTallCellsOfItsSheet) {
    Manifest("{code}waz10\tleaderattacks\tmor\t-\n{code}wazJ\tleaderjumps\tmor\t-\n{code}POSE\tleaderposes\tmor\t-\n"
             "{code}waz1\tattack\tzaaa\t-\n");
    EXPECT_EQ(Build().filesWritten, 4);
    for (const char* file : {"morwaz10.qln", "morwazJ.qln", "morPOSE.qln"}) {
        SCOPED_TRACE(file);
        const std::string text = Read(file);
        int cells = 0;
        // The dying sections come last but for the item use, level-up and two more: they cut the
        // defeat figures (tested below).
        const size_t dying = text.find("#,Msin3"), afterDying = text.find("#,MITM1");
        for (size_t at = text.find("HY,"); at != std::string::npos; at = text.find("HY,", at + 1), ++cells) {
            if (dying != std::string::npos && at > dying && at < afterDying) continue;
            int x = 0, y = 0, w = 0, h = 0, ax = 0, ay = 0;
            ASSERT_EQ(std::sscanf(text.c_str() + at, "HY,%d,%d,%d,%d,%d,%d", &x, &y, &w, &h, &ax, &ay), 6);
            EXPECT_EQ(w, 64);
            EXPECT_EQ(h, 128);
            EXPECT_EQ(y % 128, 0) << "a cell across two rows of figures";
            EXPECT_EQ(ax, -32);
            EXPECT_EQ(ay, -128) << "anchored at the figure's feet";
        }
        EXPECT_GT(cells, 0);
    }
    // Monsters and companions keep their sheets' 64 x 64 cells.
    EXPECT_EQ(Read("zaaawaz1.qln").rfind("HY,0,128,64,64,-32,-64,", 0), 0u);
}

// The three ways a leader dies: each section cuts figures no other motion of the leader cuts,
// anchored at the figure's feet; sinking and knocked back end lying on the ground, and the blow
// that blows the leader off its feet is over before a body thrown up at 7 (the least push up
// that counts as such a blow) lands again, falling back 0.5 a frame: 28 frames.
TEST_F(TechniqueKit, EachDefeatCutsFiguresOfItsOwnAndEndsOnTheGroundOrInTheAir) {
    Manifest("{code}POSE\tleaderposes\tmor oli\t-\n{code}waz10\tleaderattacks\tmor\t-\n{code}wazJ\tleaderjumps\tmor\t-\n"
             "{code}dowOTO\tleadersink\ttia\t-\n");
    Build();
    struct Cut {
        int x, y, w, h, ax, ay, frames;
    };
    // The cells each section of a file cuts, in order.
    auto sections = [this](const std::string& file) {
        std::map<std::string, std::vector<Cut>> cuts;
        std::istringstream in(Read(file));
        std::string section;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("#,", 0) == 0) section = line.substr(2, line.find('\r') - 2);
            Cut c{};
            if (std::sscanf(line.c_str(), "HY,%d,%d,%d,%d,%d,%d,%d", &c.x, &c.y, &c.w, &c.h, &c.ax, &c.ay, &c.frames) == 7)
                cuts[section].push_back(c);
        }
        return cuts;
    };
    auto overlaps = [](const Cut& a, const Cut& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    std::map<std::string, std::vector<Cut>> poses = sections("morPOSE.qln");
    std::vector<Cut> others;
    for (const char* file : {"morwaz10.qln", "morwazJ.qln"})
        for (const auto& [name, cuts] : sections(file)) others.insert(others.end(), cuts.begin(), cuts.end());
    for (const auto& [name, cuts] : poses)
        if (name.rfind("Msin", 0) != 0) others.insert(others.end(), cuts.begin(), cuts.end());
    for (const char* dying : {"Msin1", "Msin3", "MsinFD"}) {
        SCOPED_TRACE(dying);
        const std::vector<Cut>& cuts = poses[dying];
        ASSERT_GE(cuts.size(), 2u);
        int frames = 0;
        for (const Cut& c : cuts) {
            frames += c.frames;
            EXPECT_EQ(c.ax, -c.w / 2);
            EXPECT_EQ(c.ay, -c.h) << "anchored at the figure's feet";
            for (const Cut& o : others) EXPECT_FALSE(overlaps(c, o)) << c.x << "," << c.y << " is another motion's";
            for (const char* other : {"Msin1", "Msin3", "MsinFD"}) {
                if (std::string(other) == dying) continue;
                for (const Cut& o : poses[other]) {
                    EXPECT_FALSE(c.x == o.x && c.y == o.y) << c.x << "," << c.y << " is " << other << "'s";
                }
            }
        }
        if (std::string(dying) == "MsinFD") {
            EXPECT_LT(frames, 28);
            EXPECT_GT(cuts.front().w, cuts.front().h) << "off its feet";
        } else {
            EXPECT_LT(cuts.front().w, cuts.front().h) << "still on its feet when struck";
            EXPECT_GT(cuts.back().w, cuts.back().h) << "lying at the end";
        }
    }
    // The other leaders' sheets hold the same figures in the same places; the first leader's
    // collapse on a damaging floor sinks as "Msin1" does.
    for (const auto& [name, cuts] : sections("oliPOSE.qln")) {
        if (name.rfind("Msin", 0) != 0) continue;
        ASSERT_EQ(cuts.size(), poses[name].size()) << name;
        for (size_t i = 0; i < cuts.size(); ++i) EXPECT_TRUE(cuts[i].x == poses[name][i].x && cuts[i].y == poses[name][i].y) << name;
    }
    // A held leader's motions stop on their last figure while the hold lasts (a death in a hold
    // goes on showing it), and never end.
    const std::string text = Read("morPOSE.qln");
    for (const char* held : {"MdamR", "MdamR2", "MdamR3", "MdamL"}) {
        const size_t at = text.find(std::string("#,") + held + "\r\n");
        ASSERT_NE(at, std::string::npos) << held;
        const size_t next = text.find("#,", at + 2);
        const std::string section = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
        EXPECT_NE(section.find("\r\nSTOP\r\n"), std::string::npos) << held;
        EXPECT_EQ(section.find("\r\nEND\r\n"), std::string::npos) << held;
    }
    const std::vector<Cut> floor = sections("tiadowOTO.qln")[""];
    ASSERT_EQ(floor.size(), poses["Msin1"].size());
    for (size_t i = 0; i < floor.size(); ++i) EXPECT_TRUE(floor[i].x == poses["Msin1"][i].x && floor[i].y == poses["Msin1"][i].y);
}

// アリーチェ, アルフ and ヴァルガス share the sheet nik1; each one's motions cut that one's own
// whole-figure cells, so none of them shows as another (the hurt motion its own cell). The
// companion アリーチェ's motions cut whole-figure cells of her own sheet.
TEST_F(TechniqueKit, TheStorysFightersEachCutTheirOwnCellsOfTheirSharedSheet) {
    Manifest("{code}kam1\tstance\tzarb zalf zalv zarv zalb\t-\n{code}ido1\tmove\tzarb zalf zalv\t-\nzalfdamE1\thurt\t-\t-\n"
             "{code}waz1\tattack\tzari\t-\n{code}DEF\treactions\tzari\t-\n");
    Build();
    auto cells = [&](const std::string& file) {
        std::vector<std::tuple<int, int>> out;
        const std::string text = Read(file);
        for (size_t at = text.find("HY,"); at != std::string::npos; at = text.find("HY,", at + 1)) {
            int x = 0, y = 0, w = 0, h = 0, ax = 0, ay = 0;
            EXPECT_EQ(std::sscanf(text.c_str() + at, "HY,%d,%d,%d,%d,%d,%d", &x, &y, &w, &h, &ax, &ay), 6);
            EXPECT_EQ(w, 64) << file;
            EXPECT_EQ(h, 128) << file << ": a whole figure, as tall as the camp's people";
            EXPECT_EQ(ay, -128) << file << ": anchored at the figure's feet";
            out.emplace_back(x, y);
        }
        EXPECT_FALSE(out.empty()) << file;
        return out;
    };
    const auto ari = cells("zarbkam1.qln"), alf = cells("zalfkam1.qln"), val = cells("zalvkam1.qln");
    EXPECT_NE(ari, alf);
    EXPECT_NE(ari, val);
    EXPECT_NE(alf, val);
    EXPECT_EQ(cells("zarvkam1.qln"), val) << "the scenes' other spelling of his stance";
    EXPECT_EQ(cells("zalbkam1.qln"), alf);
    for (const auto& [walker, stand] : {std::pair{"zarbido1.qln", ari}, {"zalfido1.qln", alf}, {"zalvido1.qln", val}}) {
        for (const auto& cell : cells(walker)) EXPECT_EQ(std::get<1>(cell), std::get<1>(stand.front())) << walker << ": his or her own band";
    }
    for (const auto& cell : cells("zalfdamE1.qln")) EXPECT_NE(cell, alf.front()) << "a hurt cell of its own";
    // アリーチェ fighting beside the party keeps her size: whole-figure cells of her own sheet.
    EXPECT_FALSE(cells("zariwaz1.qln").empty());
    EXPECT_FALSE(cells("zariDEF.qln").empty());
}

TEST_F(TechniqueKit, RefusesRowsThatCannotMakeAFile) {
    const char* bad[] = {
        "{code}waz1\tattack\t-\t-\n",                              // {code} without codes
        "zaaawaz1\tfly\t-\t-\n",                                    // unknown template
        "zaaawaz1\tattack\t-\treach\n",                             // numbers not key=value
        "zaaawaz1\tattack\t-\treach=far\n",                         // not a number
        "zaaawaz1\tattack\t-\t-\n{code}waz1\tattack\tzaaa\t-\n",    // a name written twice
        "..\\x\tattack\t-\t-\n",                                    // not a plain name
    };
    for (const char* rows : bad) {
        Manifest(rows);
        EXPECT_THROW(Build(), kit::KitError) << rows;
    }
    // A name also written by hand under content/stk.
    std::ofstream(root_ / "content" / "stk" / "zaaawaz1.qln") << "END\n";
    Manifest("zaaawaz1\tattack\t-\t-\n");
    EXPECT_THROW(Build(), kit::KitError);
}

// The settings of a blow reach the game's reader as the keyword table lays them out: the knock,
// guardability and sound in the attack definition, the statuses' chance in the step's duration
// and their length in operand 5, and every step that tests whether the blow landed comes after
// the strike has had its frames to land and before the motion ends.
TEST_F(TechniqueKit, ABlowsSettingsBecomeTheStepsAndOperandsTheGameReads) {
    Manifest("{code}waz1\tattack\tzaaa\tknock=16 knocky=-8 guard=0 sound=3 poison=40 paralyse=25 paralysetime=80 "
             "faint=20 fainttime=70 dark=30 darktime=200 stamina=120 down=1 turnleader=1 drain=1 check=1 quake=9 "
             "effect=EFFKem2 effectback=EFFGuard voice=ra,rb,rc trail=3 armour=20 swap=1 vanish=1\n"
             "{code}waz2\tattack\tzaaa\tknock=999 chain=zaaawaz1 warp=-70\n"
             "{code}waz3\tattack\tzaaa\trush=6 turn=1\n");
    Build();
    const auto steps = ReadSteps(Read("zaaawaz1.qln"));
    const int dam = Find(steps, "DAM");
    ASSERT_GE(dam, 0);
    const game::AttackDefinition& a = steps[static_cast<size_t>(dam)].attack;
    EXPECT_EQ(a.knockX, 16.0);
    EXPECT_EQ(a.knockY, -8.0);
    EXPECT_EQ(a.guardable, 0);
    EXPECT_EQ(a.hitSound, 3);
    EXPECT_EQ(a.name, "zaaawaz1");
    // The strike's cell follows the DAM step; what tests the landed blow comes after that cell.
    const int strikeCell = Find(steps, "HY", dam);
    struct Status { const char* keyword; int chance; int frames; } statuses[] = {
        {"DOKU", 40, -1}, {"MAHI", 25, 80}, {"KIZETU", 20, 70}, {"DARK", 30, 200}};
    for (const Status& st : statuses) {
        const int at = Find(steps, st.keyword);
        ASSERT_GT(at, strikeCell) << st.keyword;
        EXPECT_EQ(steps[static_cast<size_t>(at)].step.duration, st.chance) << st.keyword;
        if (st.frames >= 0) {
            EXPECT_EQ(steps[static_cast<size_t>(at)].step.operand5, st.frames) << st.keyword;
        }
    }
    EXPECT_EQ(steps[static_cast<size_t>(Find(steps, "STM"))].step.operand5, 120);
    for (const char* k : {"TAOSU", "MUKIDAM", "TAB", "CHECK"}) EXPECT_GT(Find(steps, k), strikeCell) << k;
    EXPECT_GT(Find(steps, "CHECK"), Find(steps, "DOKU"));
    // At the strike: the quake and the effects.
    const int quake = Find(steps, "ZISIN");
    EXPECT_EQ(quake, dam + 1);
    EXPECT_EQ(steps[static_cast<size_t>(quake)].step.operand5, 9);
    EXPECT_EQ(steps[static_cast<size_t>(Find(steps, "EFF"))].step.text1, "EFFKem2");
    EXPECT_EQ(steps[static_cast<size_t>(Find(steps, "EFP"))].step.text1, "EFFGuard");
    // Before the strike: the attacker's own invulnerability, stance change, cry and trail.
    EXPECT_EQ(steps[static_cast<size_t>(Find(steps, "MUTEKI"))].step.duration, 20);
    for (const char* k : {"MUTEKI", "ZOKCHAN", "VOI", "ZAN"}) EXPECT_LT(Find(steps, k), dam) << k;
    const auto& voice = steps[static_cast<size_t>(Find(steps, "VOI"))].step;
    EXPECT_EQ(voice.text1 + voice.text2 + voice.text3, "rarbrc");
    // The end: the trail off, the attacker spent, then END.
    const int end = Find(steps, "END");
    EXPECT_LT(Find(steps, "ZANEND"), end);
    EXPECT_EQ(Find(steps, "SINI"), end - 1);
    EXPECT_EQ(Find(steps, "HY"), 0) << "a technique opens with a cell";

    const auto chained = ReadSteps(Read("zaaawaz2.qln"));
    EXPECT_EQ(chained[static_cast<size_t>(Find(chained, "DAM"))].attack.knockX, 999.0);
    EXPECT_EQ(Find(chained, "END"), -1);
    EXPECT_EQ(chained.back().keyword, "CHAIN");
    EXPECT_EQ(chained.back().step.text1, "zaaawaz1");
    const int warp = Find(chained, "MOVA");
    ASSERT_GT(warp, 0);
    EXPECT_LT(warp, Find(chained, "DAM"));
    EXPECT_EQ(chained[static_cast<size_t>(warp)].step.operand3, -70);
    EXPECT_EQ(chained[static_cast<size_t>(warp)].step.duration, 1) << "placed from its target";

    const auto rushing = ReadSteps(Read("zaaawaz3.qln"));
    const int rush = Find(rushing, "MOVC");
    ASSERT_GT(rush, 0);
    EXPECT_EQ(rushing[static_cast<size_t>(rush)].step.operand2, 6) << "its speed";
    EXPECT_LT(Find(rushing, "MOVEND"), Find(rushing, "DAM"));
    const int turned = Find(rushing, "MUKI");
    ASSERT_GT(turned, 0);
    EXPECT_LT(Find(rushing, "MUKI", turned + 1), Find(rushing, "DAM")) << "it faces its target again to strike";
}

// A hold seizes the leader its grab struck, squeezes it with blows of its own, lets go and throws
// it with a blow that knocks it off its feet; the check goes where the row puts it.
TEST_F(TechniqueKit, AHoldSeizesSqueezesLetsGoAndThrows) {
    Manifest("{code}waz1\thold\tzaaa\tholdx=44 holdy=3 holdz=-30 squeezes=2 throwx=17 throwy=-9 grip=2 check=3\n"
             "{code}waz2\thold\tzaaa\tsqueezes=1 throw=0 check=2 carry=120\n");
    Build();
    const auto steps = ReadSteps(Read("zaaawaz1.qln"));
    const int grab = Find(steps, "DAM");
    ASSERT_GE(grab, 0);
    EXPECT_EQ(steps[static_cast<size_t>(grab)].attack.guardable, 0) << "a grab cannot be guarded";
    const int lock = Find(steps, "LOCK2");
    ASSERT_GT(lock, Find(steps, "HY", grab)) << "seized once the grab had its frames to land";
    EXPECT_EQ(steps[static_cast<size_t>(lock)].step.operand5, 44);
    EXPECT_EQ(steps[static_cast<size_t>(lock)].step.operand6, 3);
    EXPECT_EQ(steps[static_cast<size_t>(lock)].step.operand3, -30);
    EXPECT_EQ(Find(steps, "LOCK"), -1);
    const int squeeze1 = Find(steps, "DAM", lock), squeeze2 = Find(steps, "DAM", squeeze1 + 1);
    const int unlock = Find(steps, "UNLOCK");
    ASSERT_GT(squeeze2, squeeze1);
    ASSERT_GT(unlock, squeeze2);
    const int throwBlow = Find(steps, "DAM", unlock);
    ASSERT_GT(throwBlow, unlock);
    const game::AttackDefinition& t = steps[static_cast<size_t>(throwBlow)].attack;
    EXPECT_EQ(t.knockX, 17.0);
    EXPECT_EQ(t.knockY, -9.0);
    // The leader, lifted 40 above its hold (30 up) before the throw, is inside the throw's box.
    EXPECT_LT(t.boxZ1, -70);
    EXPECT_GE(t.boxZ2, -70);
    EXPECT_GT(Find(steps, "CHECK"), throwBlow);
    // Three DAM lines and the grab: a name of its own for each, so each can strike.
    EXPECT_NE(steps[static_cast<size_t>(squeeze1)].attack.name, steps[static_cast<size_t>(squeeze2)].attack.name);
    EXPECT_NE(t.name, steps[static_cast<size_t>(grab)].attack.name);

    const auto held = ReadSteps(Read("zaaawaz2.qln"));
    const int check = Find(held, "CHECK");
    const int letGo = Find(held, "UNLOCK");
    ASSERT_GT(check, Find(held, "DAM", Find(held, "LOCK")));
    EXPECT_GT(letGo, check) << "let go only when no follow-up took over";
    const int shove = Find(held, "DAM", letGo);
    ASSERT_GT(shove, letGo) << "let go with a shove";
    EXPECT_LT(std::abs(held[static_cast<size_t>(shove)].attack.knockX), 14.0) << "that does not knock it off its feet";
    EXPECT_GT(Find(held, "MOVB"), Find(held, "LOCK")) << "carried";
}

// A hold whose species' rule loads the rest of it at a CHECK (missrest=) ends there: the CHECK
// comes right after the seizing, and what follows is for a grab that took no one: the hold's end
// (an UNLOCK, which lets go only of a leader this holder holds), no squeeze, shove or throw (no
// hit window), the empty reach drawn back and the holder standing open the row's frames more
// before the motion ends.
TEST_F(TechniqueKit, AHoldThatGoesOnAtItsCheckEndsOpenWhenItsGrabTookNoOne) {
    Manifest("{code}waz1\thold\tzaaa\tsqueezes=2 throwx=17 check=1 missrest=40 guard=1\n");
    Build();
    const auto steps = ReadSteps(Read("zaaawaz1.qln"));
    const int grab = Find(steps, "DAM");
    ASSERT_GE(grab, 0);
    EXPECT_EQ(steps[static_cast<size_t>(grab)].attack.guardable, 1);
    const int lock = Find(steps, "LOCK");
    ASSERT_GT(lock, grab);
    const int check = Find(steps, "CHECK", lock);
    ASSERT_GT(check, lock) << "the follow-up rule is asked once the grab had its frames";
    for (int i = lock + 1; i < check; ++i) EXPECT_NE(steps[static_cast<size_t>(i)].keyword, "HY") << "at once after the seizing";
    EXPECT_EQ(Find(steps, "DAM", check), -1) << "nothing struck at the air after the grab";
    EXPECT_EQ(Find(steps, "UNLOCK"), check + 1) << "the hold ends where its follow-up would take over";
    const int end = Find(steps, "END", check);
    ASSERT_GT(end, check);
    int open = 0;
    for (int i = check; i < end; ++i) {
        if (steps[static_cast<size_t>(i)].keyword == "HY") open += steps[static_cast<size_t>(i)].step.duration;
    }
    EXPECT_GE(open, 40) << "the holder stands open at least the row's frames";
}

// "+" rows: more settings (and maybe another template) for the files another row writes, above or
// below it; one "+" row a name, and every name it gives must be written.
TEST_F(TechniqueKit, APlusRowAddsSettingsToFilesAnotherRowWrites) {
    Manifest("{code}waz2\t+\tzbbb\tknock=15\n"
             "{code}waz1\tattack\tzaaa zbbb\tknock=3\n{code}waz2\tattack\tzaaa zbbb\tknock=4 reach=90\n"
             "{code}waz1\t+hold\tzaaa\t-\n{code}kam1\tstance\tzaaa\t-\n{code}kam1\t+\tzaaa\tstill=1\n");
    EXPECT_EQ(Build().filesWritten, 5);
    auto dam = [&](const std::string& file) {
        const auto steps = ReadSteps(Read(file));
        return steps[static_cast<size_t>(Find(steps, "DAM"))].attack;
    };
    EXPECT_EQ(dam("zbbbwaz2.qln").knockX, 15.0) << "its own key takes the place of the row's";
    EXPECT_EQ(dam("zbbbwaz2.qln").boxX2, 90) << "the row's other keys stay";
    EXPECT_EQ(dam("zaaawaz2.qln").knockX, 4.0);
    EXPECT_EQ(dam("zbbbwaz1.qln").knockX, 3.0);
    EXPECT_NE(Find(ReadSteps(Read("zaaawaz1.qln")), "LOCK"), -1) << "made a hold";
    EXPECT_EQ(Find(ReadSteps(Read("zbbbwaz1.qln")), "LOCK"), -1);
    const auto still = ReadSteps(Read("zaaakam1.qln"));
    EXPECT_EQ(still[1].keyword, "STOP") << "one cell held";
    EXPECT_EQ(Find(still, "RET"), -1);

    for (const char* bad : {"{code}waz1\tattack\tzaaa\t-\n{code}waz2\t+\tzaaa\tknock=1\n",   // nothing writes it
                            "{code}waz1\tattack\tzaaa\t-\n{code}waz1\t+\tzaaa\tknock=1\nzaaawaz1\t+\t-\tknock=2\n"}) {
        Manifest(bad);
        EXPECT_THROW(Build(), kit::KitError) << bad;
    }
}

}  // namespace

namespace {

// The sections of a built technique or cache file ("#,<name>" opens one); a file without sections
// is one section named "".
std::vector<std::pair<std::string, std::string>> Sections(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::pair<std::string, std::string>> sections{{"", ""}};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("#,", 0) == 0) {
            std::string name = line.substr(2);
            if (!name.empty() && name.back() == '\r') name.pop_back();
            sections.emplace_back(name, "");
        } else {
            sections.back().second += line + "\n";
        }
    }
    return sections;
}

const fs::path kBuiltStk = fs::path(GAME_KIT_FOLDER) / "data" / "stk";
const char* const kLeaderCodes[] = {"tia", "mor", "cro", "liv", "ril", "res", "oli", "las"};

}  // namespace

// A press while a leader's combo blow or charged technique runs is taken at its next follow-up
// point (REN), and one made after its last is lost when the motion ends. So from its first
// follow-up point on, every frame a leader's motion shows is followed by one: a person who
// presses again at any moment of the follow-through goes on with the combo.
TEST(BuiltTechniques, ALeadersBlowsAndTechniquesTakeTheNextPressUpToTheirLastFrame) {
    int motions = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(kBuiltStk)) {
        const std::string file = e.path().filename().string();
        bool leader = false;
        for (const char* code : kLeaderCodes) leader |= file.rfind(code, 0) == 0;
        if (!leader || e.path().extension() != ".qln") continue;
        for (const auto& [section, text] : Sections(e.path())) {
            const std::vector<ReadStep> steps = ReadSteps(text);
            const int firstFollowUp = Find(steps, "REN");
            if (firstFollowUp < 0) continue;
            ++motions;
            const int end = Find(steps, "END", firstFollowUp);
            ASSERT_GT(end, firstFollowUp) << file << " " << section;
            EXPECT_EQ(steps[static_cast<size_t>(end - 1)].keyword, "REN") << file << " " << section << ": its last frame";
            for (int i = firstFollowUp; i < end; ++i) {
                const ReadStep& s = steps[static_cast<size_t>(i)];
                if (s.keyword != "HY") continue;
                EXPECT_EQ(s.step.duration, 1) << file << " " << section << " step " << i;
                EXPECT_EQ(steps[static_cast<size_t>(i + 1)].keyword, "REN") << file << " " << section << " step " << i;
            }
        }
    }
    // The eight leaders' five combo blows, and their charged techniques.
    EXPECT_GT(motions, 8 * 5 + 100);
}

// A struck monster's hurt motion lasts at least as long as the stun of a leader's combo blow: its
// hurt ends when the stun runs out, and a hurt that ended first would give it its own moves (a
// walk, a guard, a blow) between the blows of a combo pressed at a person's pace.
TEST(BuiltTechniques, AStruckMonsterStaysHurtAsLongAsALeadersComboBlowStunsIt) {
    int stun = 0;
    for (const char* code : kLeaderCodes) {
        for (const auto& [section, text] : Sections(kBuiltStk / (std::string(code) + "waz10.qln"))) {
            for (const ReadStep& s : ReadSteps(text)) {
                if (s.keyword == "DAM") stun = std::max(stun, s.attack.stun);
            }
        }
    }
    ASSERT_GT(stun, 0);
    int hurts = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(kBuiltStk)) {
        if (e.path().filename().string().find("POSE.qln") == std::string::npos) continue;
        for (const auto& [section, text] : Sections(e.path())) {
            if (section != "Zdam1") continue;
            ++hurts;
            int frames = 0;
            for (const ReadStep& s : ReadSteps(text)) {
                if (s.keyword == "HY") frames += s.step.duration;
            }
            EXPECT_GE(frames, stun) << e.path().filename();
        }
    }
    EXPECT_GT(hurts, 50);   // every monster kind's reactions
}
