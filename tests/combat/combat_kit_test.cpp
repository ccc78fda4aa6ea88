// Every technique and effect the game can ask for is in the built content kit and loads without
// a reader error; every technique and effect file of the kit reads cleanly and draws from cells
// that lie on its sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/effect_images.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "combat/technique_opcodes.h"
#include "field/map_registry.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "party/party_records.h"
#include "media/picture_loader.h"
#include "media/prepared_files.h"
#include "platform/files.h"
#include "story/scene_rows.h"
#include "story/story_tables.h"
#include "support/game_fixture.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

class CombatKit : public testsupport::GameFixture {};

// Actor sheets are 512 x 512 (eight rows of eight 64 x 64 cells).
constexpr int kSheetSize = 512;

const std::vector<std::string> kLeaderCodes = {"tia", "mor", "cro", "liv", "ril", "res", "oli", "las"};
const std::vector<std::string> kCompanionCodes = {"zinu", "znek", "ztyo", "zhit", "zbut", "har",  "harb", "zgob",
                                                  "zskl", "zlic", "zmin", "zvge", "zwra", "zjab", "zari", "zdyu"};
// Monster codes of the kind definitions.
const std::vector<std::string> kMonsterCodes = {
    "zang", "zant", "zari", "zbea", "zbee", "zbib", "zbis", "zbut", "zdea", "zdem", "zdyu", "zeab", "zeat", "zelk",
    "zgar", "zgob", "zgre", "zgri", "zhar", "zheb", "zhel", "zhip", "zhir", "zhit", "zhlb", "zhli", "zhop", "zinu",
    "zjab", "zjer", "zjfb", "zjfc", "zjfh", "zjfi", "zjfj", "zjfk", "zkob", "zkoc", "zkom", "zlib", "zlic", "zlid",
    "zlie", "zlif", "zlig", "zlih", "zlii", "zlij", "zlos", "zmab", "zman", "zmib", "zmil", "zmin", "zmos", "zmub",
    "zmum", "znek", "zsab", "zsac", "zscb", "zscc", "zsco", "zsea", "zseb", "zsek", "zshe", "zsik", "zskl", "zskp",
    "zsks", "zslb", "zsll", "zsne", "zssl", "ztob", "ztou", "ztyo", "zval", "zvge", "zwil", "zwlp", "zwog", "zwra",
    "zwrb", "zwrt", "zwyb", "zwyc", "zwyv", "zzok"};
// Techniques named whole by the monster behaviours and the companions' technique lists.
const std::vector<std::string> kNamedTechniques = {
    "zangwaz1", "zangwaz2", "zangwaz3", "zdeawaz1b", "zdeawaz1c", "zdeawaz1d", "zdemwaz6", "zeabwaz1b",
    "zeabwaz1bS", "zeabwaz1c", "zgarwaz2b", "zgarwaz2c", "zharwaz2", "zharwaz4", "zharwaz6", "zhipwaz2b",
    "zhirwaz1b", "zhirwaz1c", "zhirwaz2b", "zhirwaz2c", "zhirwaz2d", "zhitwaz5b", "zjabwaz4b", "zmanwaz1b",
    "zmanwaz2", "zminwazMT1", "zminwazMT1b", "zminwazMT2", "zminwazMT3", "zminwazMTH", "zskswaz2c", "zsnewaz2b",
    "zvalwaz5b", "zvalwaz5c", "zwogwaz3b", "zwyvdam2", "zwyvwaz3b", "zariido5m", "lasPOSE"};
// Effect animations started by name.
const std::vector<std::string> kEffects = {"EFFGuard", "EFFHibana1", "EFFLITdam1", "EFFdam1",  "EFFdam3",
                                           "EFFheal1", "effsin1",    "EFFENG1",    "EFFKem2",  "EFFSTSTM",
                                           "EFFelsKIE", "EFFseku1",  "EFFmizu1",   "EFFmizu2"};

// Technique names the game builds at run time. Where the game keeps them in tables, collect from
// the tables here, so names added to them are covered too.
std::vector<std::string> TechniqueNames() {
    std::vector<std::string> names = kNamedTechniques;
    for (const std::string& c : kLeaderCodes) {
        for (const char* s : {"waz10", "POSE", "wazJ", "win1", "comB1", "wait1"}) names.push_back(c + s);
    }
    names.push_back("laswaz11");
    // A companion chosen from the roster or loaded with a game stands in its "sta1".
    for (const std::string& c : kCompanionCodes) {
        for (const char* s : {"POSE", "OTM", "DEF", "comB1", "sta1"}) names.push_back(c + s);
    }
    for (const std::string& c : kMonsterCodes) {
        for (const char* s : {"kam1", "dam1", "dow1", "huk1", "ido1", "ido2", "sta1", "sin2", "sin3", "cou1", "cou2", "waz1",
                              "waz2", "waz3"}) {
            names.push_back(c + s);
        }
    }
    return names;
}

// The cache kind a file with section headings is read as, by its first heading; 0 for a file
// without headings.
int CacheKindOf(const std::string& text) {
    const size_t at = text.find("#,");
    if (at == std::string::npos) return 0;
    const std::string section = text.substr(at + 2, text.find_first_of("\r\n", at) - at - 2);
    for (auto s : kAttackSections) if (section == s) return kCacheLeaderAttacks;
    for (auto s : kJumpSections) if (section == s) return kCacheLeaderJumpAttacks;
    for (auto s : kPoseSections) if (section == s) return kCacheLeaderPoses;
    for (auto s : kCompanionSections) if (section == s) return kCacheCompanionMotions;
    return kCacheReactions;
}

// Loads a technique as the game would (a cache file into the caches, any other into actor 5)
// and returns what the loaders wrote on stderr.
std::string LoadAsTheGameDoes(const std::string& name) {
    const auto bytes = plat::ReadGameFile(TechniqueFilePath(name), game::kLargestTechniqueFile);
    if (!bytes) return "missing";
    const std::string text(bytes->begin(), bytes->end());
    testing::internal::CaptureStderr();
    const int kind = CacheKindOf(text);
    if (kind == 0) {
        LoadActorTechnique(5, name);
    } else {
        int row = kind == kCacheReactions ? 0 : 1, k = kind, sub = 0;
        LoadTechniqueCache(row, name, k, sub);
    }
    return testing::internal::GetCapturedStderr();
}

TEST_F(CombatKit, EveryNamedTechniqueAndEffectLoads) {
    for (const std::string& name : TechniqueNames()) {
        EXPECT_EQ(LoadAsTheGameDoes(name), "") << name;
    }
    for (const std::string& name : kEffects) {
        ResetEffectImagesState();
        ASSERT_GT(FindOrLoadEffectAnim(name), 0) << name;
        const EffectAnimRecord& d = EffectAnims[1];
        EXPECT_EQ(plat::GameFileExists("data\\qlcg\\ef2\\" + d.imageName), plat::Found::Yes) << name << " " << d.imageName;
        EXPECT_GT(d.frameLength[1], 0) << name;
    }
}

// The names the game builds from a code and a section at run time: each leader's and each
// companion's technique list, and every kind of every area's kind table with the motions the game
// loads for it: a placed figure its stance; a monster its single pose file or its five reaction
// files, its stance, its entrance motion, its death, and its counter when it guards.
std::set<std::string> NamesBuiltFromTheGamesTables() {
    std::set<std::string> names;
    InitCharacters();
    InitCompanions();
    for (const CharacterRecord& c : Characters) {
        for (const std::string& t : c.techniqueScript) {
            if (!t.empty()) names.insert(t);
        }
    }
    for (const CompanionRecord& c : Companions) {
        if (c.code.empty()) continue;
        for (const std::string& t : c.techniqueScript) {
            if (!t.empty()) names.insert(c.code + t);
        }
    }
    for (const MapSetOfArea& row : kMapSetOfArea) {
        for (MonsterKindRecord& k : MonsterKinds) k = MonsterKindRecord{};
        AreaName = std::string(row.area);
        BuildMapSet(row.mapSet);
        for (const MonsterKindRecord& k : MonsterKinds) {
            if (k.code.empty() || k.code == "non") continue;
            names.insert(k.code + "kam1");
            // The people and objects a scene or a room places have hit points of none.
            const bool monster = k.code[0] == 'z' && k.baseHp > 0;
            if (!monster) continue;
            if (k.singlePose == -1) {
                names.insert(k.code + "POSE");
            } else {
                for (const char* s : {"dam1", "dow1", "huk1", "ido1", "ido2"}) names.insert(k.code + s);
            }
            if (k.spawnRuleX > 0 && k.spawnRuleX <= 1000) names.insert(k.code + "sta1");
            names.insert(k.code + (k.subCode == "zkom" ? "sin3" : "sin2"));
            if (k.guardRate > 0) names.insert(k.code + "cou1");
        }
    }
    return names;
}

TEST_F(CombatKit, EveryTechniqueTheGameBuildsFromACodeAndASectionLoads) {
    for (const std::string& name : NamesBuiltFromTheGamesTables()) {
        EXPECT_EQ(LoadAsTheGameDoes(name), "") << name;
    }
}

// Every technique a scene or story table poses an actor with (ActorTechnique, and the boss
// slot's), spelled as the table writes it; "@leader" stands for each leader's code.
TEST_F(CombatKit, EveryTechniqueTheSceneAndStoryTablesWriteLoads) {
    std::set<std::string> names;
    for (const SceneTables* scene : AllSceneTables()) {
        for (const SceneRow& row : ParseStoryRows(*scene)) {
            if ((row.command != 7 && row.command != 8) || row.name.empty() || row.name.rfind("@boss", 0) == 0) continue;
            if (row.name.rfind("@leader", 0) == 0) {
                for (const std::string& code : kLeaderCodes) names.insert(code + row.name.substr(7));
            } else {
                names.insert(row.name);
            }
        }
    }
    EXPECT_EQ(names.count("Nlaskam1"), 1u) << "the ending's soldier pose is among them";
    for (const std::string& name : names) {
        ResetTechniqueFilesState();
        ResetTechniqueCacheState();
        EXPECT_EQ(LoadAsTheGameDoes(name), "") << name;
        // Spelled as the scene spells it: the kit writes that very name.
        EXPECT_TRUE(fs::exists(fs::path(programFolder()) / "data" / "stk" / (name + ".qln"))) << name;
    }
}

// ---- Every step kind in play ----

// Step kinds that no technique of the kit carries, and why. A kind leaves this list as soon as a
// technique the game loads carries it (the test below fails on a stale entry too).
struct LeftOut {
    std::string_view keyword;
    std::string_view why;
};
constexpr LeftOut kKindsLeftOut[] = {
    {"HAN", "the step does nothing; no interpreter acts on it"},
    {"EFFTO", "the step does nothing; no interpreter acts on it"},
    {"TOK", "the step does nothing; no interpreter acts on it"},
    {"SCR", "the step does nothing; no interpreter acts on it"},
    {"ERASE", "the step does nothing; no interpreter acts on it"},
    {"ZOKU", "the step does nothing; no interpreter acts on it"},
    {"WARP", "the step does nothing; no interpreter acts on it"},
    {"MUTEKIPLAYER", "the same step as ZOKCHAN (one opcode), which the kit writes under that keyword"},
};

// The first item of each line of a technique file: the keyword of the step the line writes.
std::set<std::string> KeywordsOf(const fs::path& file) {
    std::set<std::string> keywords;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        const size_t end = line.find_first_of(",\r", start);
        keywords.insert(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    }
    return keywords;
}

// The techniques a monster's CHECK step may load in place of the running one, by the monster's
// code: the species' follow-up rules. They play only where a technique that monster runs holds a
// CHECK.
const std::map<std::string, std::vector<std::string>> kFollowUps = {
    {"zhip", {"zhipwaz2b"}},
    {"zhar", {"zharwaz2", "zharwaz4", "zharwaz6"}},
    {"zhit", {"zhitwaz5b"}},
    {"zjab", {"zjabwaz4b"}},
    {"zman", {"zmanwaz2", "zmanwaz1b"}},
    {"zwyv", {"zwyvwaz3b"}},
    {"zsne", {"zsnewaz2b"}},
    {"zmum", {"zmumwaz1b", "zmumwaz1c"}},
    {"zmub", {"zmubwaz1b", "zmubwaz1c"}},
    {"zhir", {"zhirwaz2b", "zhirwaz2c", "zhirwaz2d", "zhirwaz1b", "zhirwaz1c"}},
    {"zwog", {"zwogwaz3b"}},
    {"zgar", {"zgarwaz3", "zgarwaz2b", "zgarwaz2c"}},
    {"zang", {"zangwaz1", "zangwaz2", "zangwaz3"}},
    {"zval", {"zvalwaz5b", "zvalwaz5c"}},
    {"zzok-W", {"zzok-Wwaz1", "zzok-Wwaz2"}},
    {"zzok-E", {"zzok-Ewaz1", "zzok-Ewaz2"}},
    {"zdem", {"zdemwaz6"}},
    {"zdea", {"zdeawaz1b", "zdeawaz1c", "zdeawaz1d"}},
    {"zeab", {"zeabwaz1b", "zeabwaz1c"}},
    {"zsks", {"zskswaz2c"}},
    {"zmin", {"zminwazMT1", "zminwazMTH", "zminwazMT1b", "zminwazMT2", "zminwazMT3"}},
};

bool IsFollowUp(const std::string& name) {
    for (const auto& [code, names] : kFollowUps) {
        if (std::find(names.begin(), names.end(), name) != names.end()) return true;
    }
    return false;
}

// A technique of the code's monster: its name begins with the code ("zzok-Esta1" is the spell
// object's, not the shrine spirit's "zzok").
bool OfCode(const std::string& name, const std::string& code) {
    return name.rfind(code, 0) == 0 && (code.find('-') != std::string::npos || name.size() <= code.size() ||
                                        name[code.size()] != '-');
}

// The codes that play: the leaders, the companions and every kind of some area's kind table.
std::set<std::string> CodesInPlay() {
    std::set<std::string> codes(kLeaderCodes.begin(), kLeaderCodes.end());
    codes.insert(kCompanionCodes.begin(), kCompanionCodes.end());
    for (const MapSetOfArea& row : kMapSetOfArea) {
        for (MonsterKindRecord& k : MonsterKinds) k = MonsterKindRecord{};
        AreaName = std::string(row.area);
        BuildMapSet(row.mapSet);
        for (const MonsterKindRecord& k : MonsterKinds) {
            if (!k.code.empty() && k.code != "non") codes.insert(k.code);
        }
    }
    return codes;
}

// The techniques the game loads in play: the names it builds from its tables and the names its code
// gives whole, and every file of the kit under a code that plays (a leader, a companion, a kind of
// some area's kind table), whose behaviours and scenes name them by code and section; a species'
// follow-up only where a technique of its code loaded in play holds a CHECK (a spell object runs
// its entrance and nothing else, so its follow-ups start from that entrance or not at all).
std::set<std::string> TechniquesTheGameLoads(const fs::path& folder) {
    std::set<std::string> names;
    for (const std::string& name : NamesBuiltFromTheGamesTables()) names.insert(name);
    for (const std::string& name : TechniqueNames()) {
        if (!IsFollowUp(name)) names.insert(name);
    }
    const std::set<std::string> codes = CodesInPlay();
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".qln") continue;
        const std::string name = entry.path().stem().string();
        if (IsFollowUp(name)) continue;
        for (const std::string& code : codes) {
            if (name.rfind(code, 0) == 0) names.insert(name);
        }
    }
    // A follow-up may hold a CHECK of its own (the vine's hold goes on into another hold).
    for (bool more = true; more;) {
        more = false;
        for (const auto& [code, followUps] : kFollowUps) {
            if (codes.count(code) == 0) continue;
            const bool checks = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
                return OfCode(n, code) && fs::exists(folder / (n + ".qln")) && KeywordsOf(folder / (n + ".qln")).count("CHECK") > 0;
            });
            if (!checks) continue;
            for (const std::string& f : followUps) more = names.insert(f).second || more;
        }
    }
    return names;
}

// Every follow-up of a kind that plays starts from a CHECK in a technique that kind runs.
TEST_F(CombatKit, EveryFollowUpOfAKindInPlayIsReachedFromACheck) {
    const fs::path folder = fs::path(programFolder()) / "data" / "stk";
    const std::set<std::string> loaded = TechniquesTheGameLoads(folder);
    const std::set<std::string> codes = CodesInPlay();
    int kinds = 0;
    for (const auto& [code, followUps] : kFollowUps) {
        if (codes.count(code) == 0) continue;
        ++kinds;
        for (const std::string& f : followUps) {
            EXPECT_EQ(loaded.count(f), 1u) << f << ": no technique " << code << " runs in play holds a CHECK";
        }
    }
    EXPECT_GT(kinds, 0);
}

TEST_F(CombatKit, EveryStepKindATechniqueMayCarryIsCarriedByATechniqueTheGameLoads) {
    const fs::path folder = fs::path(programFolder()) / "data" / "stk";
    std::map<std::string, std::string> carrier;   // keyword -> the first technique carrying it
    for (const std::string& name : TechniquesTheGameLoads(folder)) {
        const fs::path file = folder / (name + ".qln");
        if (!fs::exists(file)) continue;   // the names test above reports it
        for (const std::string& keyword : KeywordsOf(file)) carrier.emplace(keyword, name);
    }
    for (const TechniqueKeyword& k : kTechniqueKeywords) {
        const std::string keyword(k.keyword);
        const bool leftOut = std::any_of(std::begin(kKindsLeftOut), std::end(kKindsLeftOut),
                                         [&](const LeftOut& l) { return l.keyword == k.keyword; });
        const auto found = carrier.find(keyword);
        if (leftOut) {
            EXPECT_EQ(found, carrier.end()) << keyword << " is left out, but " << found->second
                                            << " carries it: take it off the list";
        } else {
            EXPECT_NE(found, carrier.end()) << "no technique the game loads carries " << keyword;
        }
    }
    for (const LeftOut& l : kKindsLeftOut) {
        EXPECT_NE(FindTechniqueKeyword(l.keyword), nullptr) << l.keyword << " is no keyword";
        EXPECT_FALSE(l.why.empty()) << l.keyword;
    }
}

// Visits every technique of a monster kind that some area's kind table fields, loaded as the
// game loads it into the actor row it plays in, that is a blow (not a spell object's cache):
// its name and its steps.
void ForEachMonsterBlowTechnique(const fs::path& folder,
                                 const std::function<void(const std::string&, const TechniqueStepRow&)>& visit) {
    std::set<std::string> monsterCodes;
    for (const std::string& code : CodesInPlay()) {
        if (code[0] == 'z') monsterCodes.insert(code);
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".qln") continue;
        const std::string name = entry.path().stem().string();
        if (std::none_of(monsterCodes.begin(), monsterCodes.end(), [&](const std::string& c) { return OfCode(name, c); })) {
            continue;
        }
        ResetTechniqueFilesState();
        ResetTechniqueCacheState();
        if (LoadAsTheGameDoes(name) != "") continue;   // the reading tests report it
        const auto bytes = plat::ReadGameFile(TechniqueFilePath(name), game::kLargestTechniqueFile);
        if (CacheKindOf(std::string(bytes->begin(), bytes->end())) != 0) continue;
        visit(name, ActionFrames[5]);
    }
}

// A monster that knocks the leader off its feet does not catch it as it gets up: its motion lasts
// until the felled leader has lain for the blow's stun and had the 40 frames of protection a
// leader gets up with, so the leader acts before that monster's next blow can come.
TEST_F(CombatKit, AMonsterThatFellsTheLeaderLetsItGetUpAndActFirst) {
    constexpr int kGetUpProtection = 40;
    int felling = 0;
    ForEachMonsterBlowTechnique(fs::path(programFolder()) / "data" / "stk", [&](const std::string& name, const TechniqueStepRow& f) {
        int definition = 0;
        for (int s = 1; s <= kLoadClearedSteps && f[s].opcode != kOpEmpty; ++s) {
            if (f[s].opcode != kOpDAM) continue;
            ++definition;
            const size_t k = static_cast<size_t>(definition);
            bool fells = std::fabs(AttackKnockX[5][k]) > 14 || AttackKnockY[5][k] > 10;
            int after = 0;
            bool chains = false;
            for (int t = s + 1; t <= kLoadClearedSteps && f[t].opcode != kOpEmpty; ++t) {
                if (f[t].opcode == kOpTAOSU) fells = true;
                if (f[t].opcode == kOpHY) after += f[t].duration;
                if (f[t].opcode == kOpCHAIN) chains = true;
                if (f[t].opcode == kOpEND || f[t].opcode == kOpCHAIN) break;
            }
            if (!fells || chains) continue;
            ++felling;
            EXPECT_GE(after, AttackStun[5][k] + kGetUpProtection)
                << name << " DAM " << definition << ": stun " << AttackStun[5][k] << ", then only " << after << " frames";
        }
    });
    EXPECT_GT(felling, 10);
}

// Every blow a monster strikes the party with shows its wind-up before it lands: the first picture
// of the motion stays on screen at least 16 frames before the motion's first hit window opens (a
// person sees a new picture some 12 frames after it shows and needs a few more to answer it). The
// first step shows up to two frames fewer than it stands: the pass that starts a motion takes the
// first, and the CHECK that starts a follow-up in the blow before it a second.
// That holds for each technique of a kind that some area's kind table fields (the leaders' own
// blows strike monsters and are not held to it), whether its behaviour starts it, a follow-up
// takes over with it or a blow chains into it: a leader it has just struck sees the next one come.
// A motion that takes hold of the leader before its first hit window (a follow-up over a leader
// another blow has just struck or killed) strikes one who cannot guard, as a hold's squeezes do.
TEST_F(CombatKit, EveryMonsterBlowShowsItsWindUpForSixteenFramesBeforeItStrikes) {
    constexpr int kSeenWindUp = 16;
    int blows = 0;
    ForEachMonsterBlowTechnique(fs::path(programFolder()) / "data" / "stk", [&](const std::string& name, const TechniqueStepRow& f) {
        const ActionFrameRecord* windUp = nullptr;
        int shown = 0;
        bool strikes = false;
        for (int s = 1; s <= kLoadClearedSteps && f[s].opcode != kOpEmpty; ++s) {
            if (f[s].opcode == kOpLOCK || f[s].opcode == kOpLOCK2) break;   // a held leader
            if (f[s].opcode == kOpDAM) {
                strikes = true;
                break;
            }
            if (f[s].opcode != kOpHY) continue;
            if (windUp == nullptr) windUp = &f[s];
            const bool samePicture = f[s].operand1 == windUp->operand1 && f[s].operand2 == windUp->operand2 &&
                                     f[s].operand3 == windUp->operand3 && f[s].operand4 == windUp->operand4;
            if (samePicture) shown += f[s].duration;
        }
        if (!strikes) return;
        ++blows;
        shown -= 2;   // the starting passes
        EXPECT_GE(shown, kSeenWindUp) << name << ": its wind-up shows " << shown << " frames before its first hit window";
    });
    EXPECT_GT(blows, 300);
}

// The sizes of the creature sheets ("z..." pictures) in the kit's manifest, by the sheet's name
// less its form digit: the largest width and height among its forms.
std::map<std::string, std::pair<int, int>> CreatureSheetSizes() {
    std::map<std::string, std::pair<int, int>> sizes;
    std::ifstream in(fs::path(GAME_SOURCE_FOLDER) / "content" / "pictures.tsv");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string folder, name, form;
        int w = 0, h = 0;
        if (!std::getline(row, folder, '\t') || !std::getline(row, name, '\t') || !std::getline(row, form, '\t')) continue;
        if (!(row >> w >> h) || name.size() < 2 || name[0] != 'z') continue;
        const std::string stem = name.substr(0, name.find_last_not_of("0123456789") + 1);
        auto& s = sizes[stem];
        s = {std::max(s.first, w), std::max(s.second, h)};
    }
    return sizes;
}

TEST_F(CombatKit, EveryKitTechniqueReadsCleanlyDoesWhatItSaysAndStaysOnItsSheet) {
    const fs::path folder = fs::path(programFolder()) / "data" / "stk";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".qln") continue;
        const std::string name = entry.path().stem().string();
        ++files;
        ResetTechniqueFilesState();
        ResetTechniqueCacheState();
        ASSERT_EQ(LoadAsTheGameDoes(name), "") << name;
        // Every cell an HY step shows lies on the sheet that plays it (a leader's figure sheet
        // 1024 x 1024, the camp's shared sheet 1024 x 512, ネイアラステス's 256 x 128, a creature's
        // as the manifest lays it, any other 512 x 512); a plain technique opens with a cell and ends (END) or loops (RET); an
        // attack's DAM opens a window with a sound.
        int sheetW = kSheetSize, sheetH = kSheetSize;
        // A creature's technique (a "z..." file, or the harpies' "har...") plays one of the
        // creature sheets, which the kit lays by their kinds' heights: its cells lie within the
        // largest the manifest holds (which code plays which sheet is the kit's own table).
        if (name[0] == 'z' || name.rfind("har", 0) == 0) {
            for (const auto& [stem, size] : CreatureSheetSizes()) {
                sheetW = std::max(sheetW, size.first);
                sheetH = std::max(sheetH, size.second);
            }
        }
        for (const char* leader : {"tia", "mor", "cro", "liv", "ril", "res", "oli", "las"}) {
            if (name.rfind(leader, 0) == 0) sheetW = sheetH = 1024;
        }
        if (name.rfind("pam", 0) == 0 || (name.size() > 4 && name[0] == 'p' && name.rfind("pefe", 0) != 0)) {
            sheetW = 1024;
            sheetH = 512;
        }
        if (name.rfind("nlas", 0) == 0 || name.rfind("Nlas", 0) == 0) {
            sheetW = 256;
            sheetH = 128;
        }
        const auto bytes = plat::ReadGameFile(TechniqueFilePath(name), game::kLargestTechniqueFile);
        const std::string text(bytes->begin(), bytes->end());
        if (CacheKindOf(text) != 0) continue;
        const auto& f = ActionFrames[5];
        EXPECT_EQ(f[1].opcode, kOpHY) << name;
        bool ends = false, hasDam = false, hasSound = false;
        for (int s = 1; s <= kLoadClearedSteps && f[s].opcode != kOpEmpty; ++s) {
            if (f[s].opcode == kOpHY) {
                EXPECT_GE(f[s].operand3, 0) << name;
                EXPECT_LE(f[s].operand3 + f[s].operand1, sheetW) << name << " step " << s;
                EXPECT_LE(f[s].operand4 + f[s].operand2, sheetH) << name << " step " << s;
            }
            ends = ends || f[s].opcode == kOpEND || f[s].opcode == kOpRET || f[s].opcode == kOpCHAIN;
            hasDam = hasDam || f[s].opcode == kOpDAM;
            hasSound = hasSound || f[s].opcode == kOpWAV;
        }
        EXPECT_TRUE(ends) << name;
        if (hasDam) {
            EXPECT_TRUE(hasSound) << name;
            EXPECT_GT(AttackDuration[5][1], 0) << name;
            EXPECT_GT(AttackFactor[5][1], 0.0f) << name;
        }
    }
    EXPECT_GT(files, 1000);

    for (const auto& entry : fs::directory_iterator(folder / "ef")) {
        if (entry.path().extension() != ".qlf") continue;
        const std::string name = entry.path().stem().string();
        ResetEffectImagesState();
        testing::internal::CaptureStderr();
        EXPECT_GT(FindOrLoadEffectAnim(name), 0) << name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        EXPECT_EQ(plat::GameFileExists("data\\qlcg\\ef2\\" + EffectAnims[1].imageName), plat::Found::Yes) << name;
    }
}

}  // namespace
