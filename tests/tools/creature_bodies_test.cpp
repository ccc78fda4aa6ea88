// Every creature is painted as what its name says: each name the game draws a creature sheet for
// has a body plan (a name none fits fails here instead of falling back to some other beast), the
// names the players meet pick the plans they describe, and each companion's sheet shows what its
// roster words tell of, whatever other kinds the tables draw from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit/cast.h"
#include "kit/figures.h"
#include "kit/kit.h"
#include "party/party_records.h"
#include "shell/reset.h"

namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(GAME_SOURCE_FOLDER) / "content";

// The names of who drew each creature sheet of the census (the monster and companion sheets of
// the manifest), leaving out the screens' texture slots ("field slot 12") and the scene actors,
// which name no kind.
std::map<std::string, std::set<std::string>> CreatureSheetNames() {
    std::set<std::string> creatureSheets;
    for (const kit::PictureSpec& p : kit::ReadPictureManifest(kContent / "pictures.tsv")) {
        if (p.kind == "monster" || p.kind == "companion") creatureSheets.insert(p.name + p.form);
    }
    std::map<std::string, std::set<std::string>> names;
    std::ifstream census(kContent / "census.tsv");
    std::string line;
    while (std::getline(census, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("file\t", 0) == 0) continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string f; std::getline(cells, f, '\t');) fields.push_back(f);
        if (fields.size() < 6) continue;
        const std::string file = fields[0].substr(fields[0].find_last_of('\\') + 1);
        if (creatureSheets.count(file) == 0) continue;
        std::istringstream who(fields[5]);
        for (std::string name; std::getline(who, name, ',');) {
            if (name == "actor" || name.find(" slot ") != std::string::npos) continue;
            names[file].insert(name);
        }
    }
    return names;
}

// A sheet a companion walks whose companion's words decide it (the jaguar's zjab1, which the
// lost servals share) shows that companion: the names of the kinds sharing it paint nothing.
TEST(CreatureBodies, EveryKindNameThatDrawsACreatureSheetHasABodyPlan) {
    const auto names = CreatureSheetNames();
    int checked = 0;
    std::vector<std::string> faults;
    for (const auto& [file, who] : names) {
        kit::Body companion{};
        if (kit::BodyOfCompanionSheet(file.substr(0, file.find('.')), companion)) continue;
        for (const std::string& name : who) {
            if (kit::PersonOfName(name) != nullptr) continue;   // a person of the cast, painted as one
            ++checked;
            kit::Body body{};
            if (!kit::BodyOfMonsterName(name, body)) faults.push_back(file + ": " + name);
        }
    }
    EXPECT_GT(checked, 90);
    std::string list;
    for (const std::string& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " names have no body plan:" << list;
}

TEST(CreatureBodies, ANamePicksThePlanItDescribesAndANameOfNoCreatureNone) {
    struct Case {
        const char* name;
        bool found;
        kit::Body body;
        bool part;
    };
    using B = kit::Body;
    const Case cases[] = {
        {"スカルスネーク", true, B::Snake, false},      {"メタルスコーピオン", true, B::Scorpion, false},
        {"スコーピオンタンク", true, B::Scorpion, false}, {"ホース", true, B::Seahorse, false},
        {"小マンタ", true, B::Ray, false},              {"ウォーターリーパー", true, B::Leaper, false},
        {"アークデーモン", true, B::Demon, false},      {"スカルデーモン", true, B::SkullDemon, false},
        {"クラブデーモン", true, B::Crab, false},       {"スカルスパイダー", true, B::Spider, false},
        {"頭骨", true, B::Skull, false},                {"スカルレイス", true, B::Wraith, false},
        {"ウィルオーウィスプ", true, B::Wisp, false},   {"デュラハン", true, B::Knight, false},
        {"練習場イヌッポイー", true, B::Dog, false},    {"ヘルハウンド", true, B::Hound, false},
        {"チョウッポイー", true, B::Butterfly, false},  {"ヒツジッポイー", true, B::Sheep, false},
        {"迷子のブタッポイー", true, B::Pig, false},    {"アイスドラゴン", true, B::Dragon, false},
        {"アイスジェリー", true, B::Jellyfish, false},  {"グリーンアイ", true, B::Floater, false},
        {"アヌビス", true, B::Jackal, false},           {"ミノタウロス", true, B::Minotaur, false},
        {"ボムビートル", true, B::Insect, false},       {"ボムバット", true, B::Bat, false},
        {"セクメト武器", true, B::Blade, false},        {"セクメト", true, B::Lioness, false},
        {"ヒポグリフ", true, B::Hippogriff, false},     {"グリフォン", true, B::Griffin, false},
        {"スペクター", true, B::Ghost, false},          {"ジャガー", true, B::BigCat, false},        {"シービショップ", true, B::SeaBishop, false},
        {"ポイゾンジェリー", true, B::Jellyfish, false}, {"リーチスライム", true, B::Jelly, false},
        {"リッチ", true, B::Caster, false},             {"ネクロマンサー", true, B::Necromancer, false},
        // No plan of their own: they are drawn on the jaguar companion's sheet, as its panther.
        {"さまようサーバル", false, B::Bones, false},   {"迷子のサーバル", false, B::Bones, false},
        {"火柱", true, B::Necromancer, true},           {"アングラール触角", true, B::Angler, true},
        {"ヴァルガス", false, B::Bones, false},         {"旅の少女", false, B::Bones, false},
        {"", false, B::Bones, false},
    };
    for (const Case& c : cases) {
        kit::Body body = B::Bones;
        bool part = !c.part;
        EXPECT_EQ(kit::BodyOfMonsterName(c.name, body, &part), c.found) << c.name;
        if (!c.found) continue;
        EXPECT_EQ(body, c.body) << c.name << " is drawn as " << kit::BodyName(body);
        EXPECT_EQ(part, c.part) << c.name;
    }
    // Every plan has a name and says what its sheets show.
    for (const kit::Body body : kit::Bodies()) {
        EXPECT_NE(std::string(kit::BodyName(body)), "");
        EXPECT_NE(std::string(kit::BodyLook(body)), "");
    }
}

// The insects apart by their names: an ant, a bee, a mosquito and a hopper each by its own
// painter, a beetle by the insects' family; a name of another body or of no insect is none.
TEST(CreatureBodies, AnInsectsNameSaysWhichInsectItIs) {
    using K = kit::InsectKind;
    struct Case {
        const char* name;
        bool found;
        K kind;
    };
    const Case cases[] = {
        {"アント", true, K::Ant},          {"ビー", true, K::Bee},          {"モスキート", true, K::Mosquito},
        {"ホッパー", true, K::Hopper},     {"ボムビートル", true, K::Beetle}, {"ボムバット", false, K::Beetle},
        {"メタルスコーピオン", false, K::Beetle}, {"シービショップ", false, K::Beetle}, {"", false, K::Beetle},
    };
    for (const Case& c : cases) {
        K kind = K::Beetle;
        EXPECT_EQ(kit::InsectOfMonsterName(c.name, kind), c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(kind, c.kind) << c.name << " is drawn as a " << kit::InsectName(kind);
        }
    }
    // Every census name drawn with the insects' body names one of them.
    for (const auto& [file, who] : CreatureSheetNames()) {
        for (const std::string& name : who) {
            kit::Body body{};
            K kind{};
            if (kit::BodyOfMonsterName(name, body) && body == kit::Body::Insect) {
                EXPECT_TRUE(kit::InsectOfMonsterName(name, kind)) << file << ": " << name << " names no insect";
            }
        }
    }
}

// Each companion's field sheet shows what its name and roster words say (こいぬのポチ a small
// dog, ちょうのリリィ a butterfly, ひつじのメエメ a sheep ...), and the dog companion is not one of
// the hounds the roads are full of. The jaguar's roster words call it a fast, strong, big black
// beast: its sheet zjab1 shows a black panther, not the tawny spotted jaguar of the forests
// (zjag1), though its name is theirs. The south-east forest's lost servals (さまようサーバル,
// 迷子のサーバル) share that sheet, the same technique code cutting the same cells, and no rule
// places them: the jaguar is the one the player sees, beside its roster words.
TEST(CreatureBodies, EachCompanionsSheetShowsTheCreatureItsRosterWordsTellOf) {
    using B = kit::Body;
    const std::map<std::string, B> expected = {
        {"zinu", B::Dog},    {"znek", B::Cat},      {"ztyo", B::Butterfly}, {"zhit", B::Sheep},  {"zbut", B::Pig},
        {"zhar", B::Harpy},  {"zharb", B::Harpy},   {"zgob", B::Goblin},    {"zskl", B::Bones},  {"zlib", B::Caster},
        {"zmin", B::Minotaur}, {"zvge", B::Floater}, {"zwrb", B::Wraith},    {"zjab", B::Panther}, {"zdyu", B::Knight},
    };
    kit::BuildOptions options;
    options.contentFolder = kContent;
    game::ResetAllGameState();
    game::InitCompanions();
    int checked = 0;
    for (int k = 1; k <= game::kCompanionKinds; ++k) {
        const std::string code = game::Companions[static_cast<size_t>(k)].subCode;
        const std::string sheet = code + "1";
        if (kit::PersonOfSheet(sheet) != nullptr) continue;   // アリーチェ: a person of the cast
        const auto want = expected.find(code);
        ASSERT_NE(want, expected.end()) << "companion " << k << " (" << code << ") has no expected body";
        EXPECT_EQ(kit::CreatureBodyOfSheet(options, sheet), want->second) << sheet;
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(expected.size()));
    EXPECT_NE(kit::CreatureBodyOfSheet(options, "zinu1"), kit::CreatureBodyOfSheet(options, "zhel1"));
    EXPECT_NE(kit::CreatureBodyOfSheet(options, "zjab1"), kit::CreatureBodyOfSheet(options, "zjag1"));
}

TEST(CreatureBodies, ASheetNoneOfWhoseNamesHasAPlanIsRefused) {
    kit::BuildOptions options;
    options.contentFolder = kContent;
    EXPECT_THROW((void)kit::CreatureBodyOfSheet(options, "zqqq1"), kit::KitError);
}

}  // namespace
