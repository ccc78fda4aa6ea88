// Every technique and effect the game can ask for is in the built content kit and loads without
// a reader error; every technique and effect file of the kit reads cleanly and draws from cells
// that lie on its sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/effect_images.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_loading.h"
#include "media/picture_loader.h"
#include "platform/files.h"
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
        for (const char* s : {"waz10", "POSE", "wazJ", "win1"}) names.push_back(c + s);
    }
    names.push_back("laswaz11");
    for (const std::string& c : kCompanionCodes) {
        for (const char* s : {"POSE", "OTM", "DEF", "comB1"}) names.push_back(c + s);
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
    const auto bytes = plat::ReadGameFile(TechniqueFilePath(name));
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
        EXPECT_TRUE(plat::GameFileExists("data\\qlcg\\ef2\\" + d.imageName)) << name << " " << d.imageName;
        EXPECT_GT(d.frameLength[1], 0) << name;
    }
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
        // 1024 x 1024, the camp's shared sheet 1024 x 512, ネイアラステス's 256 x 128, any other
        // 512 x 512); a plain technique opens with a cell and ends (END) or loops (RET); an
        // attack's DAM opens a window with a sound.
        int sheetW = kSheetSize, sheetH = kSheetSize;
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
        const auto bytes = plat::ReadGameFile(TechniqueFilePath(name));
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
        EXPECT_TRUE(plat::GameFileExists("data\\qlcg\\ef2\\" + EffectAnims[1].imageName)) << name;
    }
}

}  // namespace
