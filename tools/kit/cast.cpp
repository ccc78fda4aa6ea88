// kit/cast.cpp: the cast's looks, the shared body sheets' layout and the monsters' bodies by name.
#include "kit/cast.h"

#include <array>
#include <utility>

namespace kit {

namespace {

// clang-format off
constexpr std::array<Person, 25> kCast = {{
    // code   name                 cloth     trim      skin      hair      boots     cape   skirt  long   hat    weapon          build
    // The eight playable characters, in the game's order.
    {"tia", "ティアル",           0xD04848, 0xE8C860, 0xF2D0B0, 0xB85A28, 0x5A3020, false, true,  true,  false, Weapon::Sword, 0.95},
    {"mor", "モリンリ",           0x3C78C8, 0xE8E8E8, 0xF6DCC4, 0x2A2E48, 0x2A3050, true,  false, false, true,  Weapon::Staff, 0.95},
    {"cro", "クローディア",       0x34343C, 0xC04040, 0xE8BE98, 0xE8E8F0, 0x202024, true,  false, true,  false, Weapon::Spear, 1.00},
    {"liv", "リヴァー",           0x6A4426, 0x50B070, 0xD8A67E, 0x3A2A20, 0x2E2018, false, false, false, false, Weapon::Axe,   1.18},
    {"ril", "リル",               0x48A848, 0xE0C050, 0xF2D0B0, 0xE8C870, 0x3A5028, false, true,  false, false, Weapon::Bow,   0.88},
    {"res", "レスター",           0x8850B0, 0xE0C050, 0xE8BE98, 0xB04030, 0x3A2448, true,  false, false, false, Weapon::Sword, 1.08},
    {"oli", "オリビア",           0xD8B030, 0x9060C0, 0xF6DCC4, 0x6A3A8A, 0x5A4020, false, true,  true,  false, Weapon::Staff, 0.92},
    {"las", "ラステス",           0x30A8A8, 0xE8E8E8, 0xF2D0B0, 0x303848, 0x203838, true,  false, false, false, Weapon::Sword, 1.05},
    // The camp's people and the story's named persons (a name left empty where the game shows only
    // a face and never writes one).
    {"pam", "パミーナ",           0xC88A50, 0xF0E8D0, 0xF2D0B0, 0xA03A28, 0x5A3A20, false, true,  true,  false, Weapon::None,  1.00},
    {"mit", "ミティ",             0x6AA8C8, 0xE0A040, 0xE8BE98, 0xE8E8F0, 0x4A5058, true,  false, false, true,  Weapon::Staff, 0.90},
    {"gra", "グラント",           0x9A6A3A, 0xD0D0C8, 0xD8A67E, 0x8A4A20, 0x3A2A18, false, false, false, true,  Weapon::Axe,   1.25},
    {"els", "エルシア",           0xA868D8, 0xF0F0F8, 0xF6DCC4, 0xE0C070, 0x5A3A70, true,  true,  true,  false, Weapon::Staff, 0.90},
    {"ari", "アリーチェ",         0xC84868, 0xF0D0E0, 0xF2D0B0, 0x2A2024, 0x4A2030, false, true,  true,  false, Weapon::Sword, 0.92},
    {"alf", "アルフ",             0x4868B8, 0xD8D8E0, 0xE8BE98, 0xE0C070, 0x283850, false, false, false, false, Weapon::Sword, 1.05},
    {"val", "ヴァルガス",         0x703828, 0xD0A040, 0xD8A67E, 0x303030, 0x2A1A14, true,  false, false, false, Weapon::Axe,   1.25},
    {"ali", "",                   0xB88858, 0xF0E0B0, 0xF6DCC4, 0x6A3A8A, 0x4A3020, false, true,  true,  false, Weapon::None,  0.92},
    {"dam", "",                   0x687898, 0xC8C8D0, 0xE8BE98, 0x505050, 0x303848, false, false, false, true,  Weapon::None,  1.05},
    {"aga", "",                   0x786858, 0xC0A050, 0xD8A67E, 0x404040, 0x302820, true,  false, false, true,  Weapon::Spear, 1.20},
    {"shu", "",                   0xB83838, 0x202020, 0xF2D0B0, 0x202020, 0x301818, false, false, false, false, Weapon::Sword, 1.00},
    {"pon", "",                   0x389858, 0xF0E070, 0xF6DCC4, 0xE09040, 0x204828, false, false, false, true,  Weapon::None,  0.85},
    {"nav", "ナビ",               0x88A0B8, 0xF0F0F0, 0xF2D0B0, 0x6A6A78, 0x404858, false, false, false, true,  Weapon::None,  0.90},
    {"wan", "ワナ",               0x706050, 0xA08060, 0xD8A67E, 0x3A2A20, 0x302418, false, false, false, false, Weapon::None,  1.00},
    {"nla", "ネイアラステス",     0x3C5C8C, 0xD8D8E8, 0xF2D0B0, 0x303848, 0x202838, true,  false, true,  false, Weapon::Staff, 1.00},
    {"arb", "アリーチェ",         0xC84868, 0xF0D0E0, 0xF2D0B0, 0x2A2024, 0x4A2030, false, true,  true,  false, Weapon::Sword, 0.92},
    {"mid", "",                   0x8A8060, 0xD0C090, 0xE8BE98, 0x5A4030, 0x3A3020, false, false, false, false, Weapon::None,  1.00},
}};

// The leaders' figure sheet codes: figtial1 (and its costumes figtiab1 ..), ststial.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kFigureCodes = {{
    {"tia", "tia"}, {"mor", "mor"}, {"cro", "cro"}, {"liv", "liv"}, {"ril", "ril"}, {"res", "res"}, {"oli", "oli"}, {"las", "las"},
}};

// The camp's shared body sheet pam1 (1024 x 512) and ネイアラステス's own las1. The save screen
// cuts the eight leaders' portraits from pam1 at fixed rectangles (50 or 64 wide, 128 high);
// each leader's camp figure stands in exactly that rectangle, so the camp and the save screen
// show the same person. The other cells fill the rest of the sheet in 64 x 128 steps around them.
// nik1 (512 x 512) is the story's fighters' sheet: one band of 64 x 128 cells each for
// アリーチェ (zarb, armed and unarmed alike), アルフ (zalf, and zalb carried on a back) and
// ヴァルガス (zalv; the scenes also spell his stance zarv), so each is drawn as himself or herself.
constexpr std::array<SharedSheetPerson, 25> kShared = {{
    //  sheet   code     person  stand                walk A              walk B              gesture            lying
    {"pam1", "ptia",  "tia", {50, 256, 50, 128},  {0, 0, 64, 128},    {64, 0, 64, 128},   {128, 0, 64, 128}, false},
    {"pam1", "pmor",  "mor", {64, 128, 64, 128},  {192, 0, 64, 128},  {256, 0, 64, 128},  {320, 0, 64, 128}, false},
    {"pam1", "pcro",  "cro", {576, 384, 64, 128}, {384, 0, 64, 128},  {448, 0, 64, 128},  {512, 0, 64, 128}, false},
    {"pam1", "pliv",  "liv", {128, 128, 64, 128}, {576, 0, 64, 128},  {640, 0, 64, 128},  {704, 0, 64, 128}, false},
    {"pam1", "pril",  "ril", {0, 384, 50, 128},   {768, 0, 64, 128},  {832, 0, 64, 128},  {896, 0, 64, 128}, false},
    {"pam1", "pres",  "res", {640, 128, 64, 128}, {960, 0, 64, 128},  {192, 128, 64, 128}, {256, 128, 64, 128}, false},
    {"pam1", "poli",  "oli", {400, 384, 50, 128}, {320, 128, 64, 128}, {384, 128, 64, 128}, {448, 128, 64, 128}, false},
    {"pam1", "plas",  "las", {100, 256, 50, 128}, {512, 128, 64, 128}, {576, 128, 64, 128}, {704, 128, 64, 128}, false},
    {"pam1", "pam",   "pam", {768, 128, 64, 128}, {832, 128, 64, 128}, {896, 128, 64, 128}, {960, 128, 64, 128}, false},
    {"pam1", "pmit",  "mit", {150, 256, 64, 128}, {214, 256, 64, 128}, {278, 256, 64, 128}, {342, 256, 64, 128}, false},
    {"pam1", "pgrb",  "gra", {406, 256, 64, 128}, {470, 256, 64, 128}, {534, 256, 64, 128}, {598, 256, 64, 128}, false},
    {"pam1", "pgra",  "gra", {406, 256, 64, 128}, {470, 256, 64, 128}, {534, 256, 64, 128}, {598, 256, 64, 128}, false},
    {"pam1", "pels",  "els", {662, 256, 64, 128}, {726, 256, 64, 128}, {790, 256, 64, 128}, {854, 256, 64, 128}, false},
    {"pam1", "pnav",  "nav", {918, 256, 64, 128}, {918, 256, 64, 128}, {918, 256, 64, 128}, {918, 256, 64, 128}, false},
    {"pam1", "pwana", "wan", {50, 384, 64, 128},  {50, 384, 64, 128},  {50, 384, 64, 128},  {50, 384, 64, 128}, false},
    {"pam1", "presb", "res", {114, 448, 128, 64}, {114, 448, 128, 64}, {114, 448, 128, 64}, {114, 448, 128, 64}, true},
    {"las1", "nlas",  "nla", {0, 0, 64, 128},     {64, 0, 64, 128},    {128, 0, 64, 128},   {192, 0, 64, 128}, false},
    {"las1", "Nlas",  "nla", {0, 0, 64, 128},     {64, 0, 64, 128},    {128, 0, 64, 128},   {192, 0, 64, 128}, false},
    {"pam1", "plasb", "las", {100, 256, 50, 128}, {512, 128, 64, 128}, {576, 128, 64, 128}, {704, 128, 64, 128}, false},
    {"pam1", "ptiab", "tia", {50, 256, 50, 128},  {0, 0, 64, 128},    {64, 0, 64, 128},   {128, 0, 64, 128}, false},
    //  sheet   code     person  stand                walk A              walk B              gesture            lying  own weapon  hurt
    {"nik1", "zarb",  "ari", {0, 0, 64, 128},     {64, 0, 64, 128},   {128, 0, 64, 128},  {192, 0, 64, 128}, false, false, {256, 0, 64, 128}},
    {"nik1", "zalf",  "alf", {0, 128, 64, 128},   {64, 128, 64, 128}, {128, 128, 64, 128}, {192, 128, 64, 128}, false, false, {256, 128, 64, 128}},
    {"nik1", "zalb",  "alf", {0, 128, 64, 128},   {64, 128, 64, 128}, {128, 128, 64, 128}, {192, 128, 64, 128}, false, false, {256, 128, 64, 128}},
    {"nik1", "zalv",  "val", {0, 256, 64, 128},   {64, 256, 64, 128}, {128, 256, 64, 128}, {192, 256, 64, 128}, false, true,  {256, 256, 64, 128}},
    {"nik1", "zarv",  "val", {0, 256, 64, 128},   {64, 256, 64, 128}, {128, 256, 64, 128}, {192, 256, 64, 128}, false, true,  {256, 256, 64, 128}},
}};

// The face sheet's cells of companions (their faces on the party screens) and bosses (their icons
// on the boss bar), as the companion table and the boss bar's table give them.
constexpr FaceSheetCell kFaceSheetCells[] = {
    // companions' faces
    {"zinu", 0, 288, false},   {"znek", 64, 288, false},  {"ztyo", 32, 288, false},  {"zhit", 128, 288, false},
    {"zbut", 0, 352, false},   {"zhar", 224, 288, false}, {"zharb", 192, 288, false}, {"zgob", 128, 320, false},
    {"zskl", 192, 192, false}, {"zlib", 160, 320, false}, {"zmin", 288, 288, false}, {"zvge", 288, 320, false},
    {"zwrb", 224, 320, false}, {"zjab", 32, 256, false},  {"zari", 96, 128, false},  {"zdyu", 320, 320, false},
    // bosses' icons (column x 32, row x 32)
    {"zwyv", 32, 352, true},   {"zwyb", 64, 352, true},   {"zwyc", 224, 352, true},  {"zmin", 288, 288, true},
    {"zvge", 288, 320, true},  {"zval", 64, 128, true},   {"zdem", 256, 288, true},  {"zmil", 192, 352, true},
    {"zeat", 320, 352, true},  {"zhli", 256, 352, true},  {"zhlb", 256, 352, true},  {"zang", 320, 288, true},
    {"zhip", 160, 352, true},  {"zbis", 128, 352, true},  {"zsek", 96, 352, true},   {"zsne", 224, 192, true},
    {"zmib", 0, 384, true},    {"zdea", 32, 384, true},   {"zgar", 64, 384, true},
};
// clang-format on

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

std::span<const Person> Cast() { return kCast; }

const Person* PersonOfCode(std::string_view code) {
    for (const Person& p : kCast)
        if (p.code == code) return &p;
    return nullptr;
}

const Person* LeaderPerson(int character) {
    if (character < 1 || character > 8) return nullptr;
    return &kCast[static_cast<size_t>(character - 1)];
}

const Person* PersonOfSheet(std::string_view sheet) {
    for (const auto& [prefix, code] : kFigureCodes) {
        if (StartsWith(sheet, std::string("fig").append(prefix)) || StartsWith(sheet, std::string("sts").append(prefix))) {
            return PersonOfCode(code);
        }
    }
    for (const SharedSheetPerson& s : kShared)
        if (sheet == s.code) return PersonOfCode(s.person);
    // Face sheets: <code>F<n>[b|B].
    const size_t f = sheet.find('F');
    if (f == 3) return PersonOfCode(sheet.substr(0, 3));
    if (sheet == "endlas") return PersonOfCode("las");
    // The companion アリーチェ fights on her own sheet; ヴァルガス fights his boss battles on his.
    if (sheet == "zari1" || sheet == "stszari") return PersonOfCode("ari");
    if (sheet == "zval1") return PersonOfCode("val");
    return nullptr;
}

const Person* PersonOfName(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const Person& p : kCast)
        if (p.name == name) return &p;
    if (name == "武器無しアリーチェ") return PersonOfCode("ari");
    if (name == "レスター死亡") return PersonOfCode("res");
    return nullptr;
}

std::span<const SharedSheetPerson> SharedSheetPeople() { return kShared; }

std::span<const FaceSheetCell> FaceSheetCells() { return kFaceSheetCells; }

bool CarriesGameWeapon(const SharedSheetPerson& person) { return person.sheet == "nik1" && !person.ownWeapon; }

const SharedSheetPerson* SharedSheetPersonOfTechnique(std::string_view techniqueName) {
    const SharedSheetPerson* best = nullptr;
    for (const SharedSheetPerson& s : kShared) {
        if (StartsWith(techniqueName, s.code) && (best == nullptr || s.code.size() > best->code.size())) best = &s;
    }
    return best;
}

SheetCell LeaderTechniqueCell(int row, int column) {
    // Where each pose row's four cells lie: the band at y 256 that no hand-set pose cuts holds the
    // attacks, the jump attacks, the gestures and the standing cells; the left ends of the bands
    // at y 640 and y 768 hold the hurt, guard, walking and lying cells.
    struct Origin {
        int x, y;
    };
    constexpr Origin kOrigins[8] = {
        {768, 256},   // 0 stand
        {192, 640},   // 1 move
        {0, 256},     // 2 attack
        {0, 640},     // 3 hurt (two cells)
        {0, 768},     // 4 down
        {512, 256},   // 5 pose
        {256, 256},   // 6 jump
        {128, 640},   // 7 guard (one cell)
    };
    const Origin o = kOrigins[row >= 0 && row < 8 ? row : 0];
    return {o.x + 64 * (column & 3), o.y, 64, 128};
}

SheetCell TallPersonCell(int row, int column) {
    const int r = row >= 0 && row < 8 ? row : 0;
    return {64 * (column & 3) + 256 * (r % 2), 128 * (r / 2), 64, 128};
}

bool IsTallPersonTechnique(std::string_view techniqueName) {
    return StartsWith(techniqueName, "zari") || StartsWith(techniqueName, "zval");
}
bool IsTallPersonSheet(std::string_view sheet) { return sheet == "zari1" || sheet == "zval1"; }
bool HoldsOwnWeapon(std::string_view sheet) { return sheet == "zval1"; }

bool IsLeaderTechnique(std::string_view techniqueName) {
    for (const auto& [prefix, code] : kFigureCodes)
        if (StartsWith(techniqueName, prefix)) return true;
    return false;
}

namespace {

// What each body is called and what its sheets show.
struct BodyRow {
    Body body;
    const char* name;
    const char* look;
};
// clang-format off
constexpr BodyRow kBodies[] = {
    {Body::BigCat,     "big cat",     "a spotted big cat on long legs, round ears, a long tail"},
    {Body::Hound,      "hound",       "a dark lean hound, pointed ears, a low head"},
    {Body::Goblin,     "goblin",      "a small green-skinned person with pointed ears"},
    {Body::Bones,      "bones",       "a walking skeleton, skull and ribs"},
    {Body::Jelly,      "jelly",       "a wobbling jelly mound with two eyes"},
    {Body::Dragon,     "dragon",      "a winged dragon on two legs, long neck, breath"},
    {Body::Floater,    "floater",     "one great eye floating, tendrils below"},
    {Body::Statue,     "statue",      "a block-built stone figure with a glowing eye"},
    {Body::Caster,     "caster",      "a hooded robed caster with a glowing staff"},
    {Body::Insect,     "insect",      "a six-legged insect, feelers and clear wings"},
    {Body::Plant,      "plant",       "a biting flower head on a thick stem"},
    {Body::Bat,        "bat",         "a bat with wide leather wings"},
    {Body::Dog,        "dog",         "a small white dog, floppy ears, curled tail"},
    {Body::Cat,        "cat",         "a small calico cat, pointed ears, raised tail"},
    {Body::Butterfly,  "butterfly",   "a butterfly with four big blue wings, feelers"},
    {Body::Sheep,      "sheep",       "a round white woolly sheep, dark face and legs"},
    {Body::Pig,        "pig",         "a round pink pig, snout, curly tail"},
    {Body::Deer,       "deer",        "a deer on slim legs with branching antlers"},
    {Body::Ray,        "ray",         "a manta ray, wide wings raised, long tail"},
    {Body::Seahorse,   "seahorse",    "an upright seahorse, snout, crest, curled tail"},
    {Body::Leaper,     "leaper",      "a frog-fish with bat wings and a long tail"},
    {Body::Angler,     "angler",      "a fat anglerfish on fins, wide toothed mouth, glowing lure"},
    {Body::Scorpion,   "scorpion",    "a scorpion, pincers ahead, tail curled over with a sting"},
    {Body::Spider,     "spider",      "a spider on eight legs with a skull on its back"},
    {Body::Crab,       "crab",        "a crab with two great claws, eyes on stalks"},
    {Body::Snake,      "snake",       "a coiled snake of bones, fanged skull head raised"},
    {Body::Demon,      "demon",       "a horned winged demon, clawed hands"},
    {Body::SkullDemon, "skull demon", "a horned winged demon with a bare skull head"},
    {Body::Ghost,      "ghost",       "a floating robed ghost: a pale hooded robe trailing to a wisp, a pale face, a clawed hand"},
    {Body::Wisp,       "wisp",        "a floating flame with a face"},
    {Body::Skull,      "skull",       "a floating skull, glowing eyes"},
    {Body::Mummy,      "mummy",       "a person wrapped in bandages, arms ahead"},
    {Body::Knight,     "knight",      "a headless knight in dark armour"},
    {Body::Harpy,      "harpy",       "a woman's head and body with feathered wings, bird feet"},
    {Body::Cactus,     "cactus",      "a walking cactus, arms raised, spines, a flower"},
    {Body::Thunder,    "thunder",     "a thundercloud with a lightning bolt"},
    {Body::Minotaur,   "minotaur",    "a big man with a bull's horned head"},
    {Body::Jackal,     "jackal",      "a man with a black jackal's head, gold collar"},
    {Body::Kobold,     "kobold",      "a small dog-headed person"},
    {Body::Blade,      "blade",       "a thrown sickle-sword spinning through the air"},
    {Body::Griffin,    "griffin",     "a lion's tawny body on four legs with an eagle's white head, raised wings and a tufted tail"},
    {Body::SeaBishop,  "sea bishop",  "a robed fish-headed priest in a mitre, with a glowing crosier"},
    {Body::Jellyfish,  "jellyfish",   "a see-through bell high up with eyes and a frilled rim, tentacles trailing to the ground"},
    {Body::Lioness,    "lioness",     "a woman with a lioness's maned head, a red dress, a sun disc over her head, an axe in hand"},
    {Body::Hippogriff, "hippogriff",  "an eagle's white head, wings and breast on a dark horse's body, hooves and a long hair tail"},
    {Body::Wraith,     "wraith",      "a bare skull in a tall black hood, a tattered cloak with a jagged hem, bony clawed arms"},
    {Body::Necromancer, "necromancer", "a skull face in a hood with two hooked horns, a tall collar of bone spikes, a red-lined cape flaring wide behind, a horned skull on a staff held high, bone ribs and a necklace of skulls"},
    {Body::Panther,    "panther",     "a black panther: a long low black cat with heavy shoulders, a sheen and faint rosettes, small round ears, a long thick tail curling up at its tip"},
};
// clang-format on
constexpr bool RowsInEnumOrder() {
    for (size_t k = 0; k < std::size(kBodies); ++k)
        if (static_cast<size_t>(kBodies[k].body) != k) return false;
    return std::size(kBodies) == static_cast<size_t>(Body::Panther) + 1;
}
static_assert(RowsInEnumOrder(), "every body has one row, in the order of the enum");

constexpr std::array<Body, std::size(kBodies)> MakeBodies() {
    std::array<Body, std::size(kBodies)> bodies{};
    for (size_t k = 0; k < bodies.size(); ++k) bodies[k] = kBodies[k].body;
    return bodies;
}
constexpr std::array<Body, std::size(kBodies)> kBodyList = MakeBodies();

}  // namespace

const char* BodyName(Body body) { return kBodies[static_cast<size_t>(body)].name; }
const char* BodyLook(Body body) { return kBodies[static_cast<size_t>(body)].look; }
std::span<const Body> Bodies() { return kBodyList; }

namespace {

// The companions whose own words decide their sheet. The jaguar who joins the party (ジャガー,
// "森の中を走る速く強い大きな黒い獣" on its roster: a fast, strong, big black beast running in the
// forest) is a black panther. Its sheet zjab1 is also the sheet of the south-east forest's lost
// servals (迷子のサーバル, さまようサーバル): the kind tables give them its technique code and
// its sheet, one code, one sheet, so they are drawn as this panther too. The jaguar is the one the
// player sees, beside its roster words; no rule places a serval.
constexpr std::pair<std::string_view, Body> kCompanionCreatures[] = {
    {"zjab", Body::Panther},
};

}  // namespace

bool BodyOfCompanionSheet(std::string_view sheet, Body& body) {
    if (sheet.empty() || sheet.back() != '1') return false;
    sheet.remove_suffix(1);
    for (const auto& [code, creature] : kCompanionCreatures) {
        if (sheet == code) {
            body = creature;
            return true;
        }
    }
    return false;
}

bool BodyOfMonsterName(std::string_view name, Body& body, bool* part) {
    struct Word {
        std::string_view text;
        Body body;
        bool part = false;   // a thing the creature summons or carries, cut from its sheet
    };
    // The first word found decides, so the longer and more telling words come first: a skull
    // snake is a snake, a crab demon a crab.
    // clang-format off
    static const Word kWords[] = {
        {"スネーク", Body::Snake},        {"スパイダー", Body::Spider},     {"スカルデーモン", Body::SkullDemon},
        {"クラブ", Body::Crab},           {"デーモン", Body::Demon},        {"スカルレイス", Body::Wraith},
        {"レイス", Body::Ghost},
        {"スペクター", Body::Ghost},      {"ウィスプ", Body::Wisp},         {"頭骨", Body::Skull},
        {"デュラハン", Body::Knight},     {"マミー", Body::Mummy},          {"スカル", Body::Bones},
        {"スケルトン", Body::Bones},      {"ボーン", Body::Bones},          {"ロストボディ", Body::Bones},
        {"セクメト武器", Body::Blade},    {"ジャガー", Body::BigCat},
        {"セクメト", Body::Lioness},
        {"ミルメコレオ", Body::BigCat},   {"ガーム", Body::Hound},          {"ハウンド", Body::Hound},
        {"イヌ", Body::Dog},              {"ネコ", Body::Cat},              {"チョウ", Body::Butterfly},
        {"ヒツジ", Body::Sheep},          {"ブタ", Body::Pig},              {"シカ", Body::Deer},
        {"エルク", Body::Deer},           {"コボルド", Body::Kobold},       {"ミノタウロス", Body::Minotaur},
        {"アヌビス", Body::Jackal},       {"ゴブリン", Body::Goblin},       {"スライム", Body::Jelly},
        {"ゼリー", Body::Jelly},          {"ジェリー", Body::Jellyfish},    {"ハーピー", Body::Harpy},
        {"セイレーン", Body::Harpy},      {"グリフォン", Body::Griffin},    {"ヒポグリフ", Body::Hippogriff},
        {"ドラゴン", Body::Dragon},       {"ワイバーン", Body::Dragon},     {"サラマンダー", Body::Dragon},
        {"ウジャト", Body::Floater},      {"アイ", Body::Floater},          {"触角", Body::Angler, true},
        {"アングラール", Body::Angler},   {"リッチ", Body::Caster},         {"ネクロマンサー", Body::Necromancer},
        {"ビショップ", Body::SeaBishop},     {"火柱", Body::Necromancer, true}, {"氷柱", Body::Necromancer, true},
        {"つむじ風", Body::Necromancer, true}, {"アント", Body::Insect},         {"スコーピオン", Body::Scorpion},
        {"モスキート", Body::Insect},     {"ホッパー", Body::Insect},       {"ビートル", Body::Insect},
        {"ビー", Body::Insect},           {"サボテン", Body::Cactus},       {"マンイーター", Body::Plant},
        {"バット", Body::Bat},            {"マンタ", Body::Ray},            {"ホース", Body::Seahorse},
        {"リーパー", Body::Leaper},       {"雷", Body::Thunder},            {"ゴーレム", Body::Statue},
        {"彫像", Body::Statue, true},     {"像", Body::Statue},
        // What the spells bring onto a caster's sheet: the light ball glows as a wisp does, the
        // vines grow as a plant.
        {"光の玉", Body::Wisp, true},     {"蔦", Body::Plant, true},
    };
    // clang-format on
    for (const Word& w : kWords) {
        if (name.find(w.text) != std::string_view::npos) {
            body = w.body;
            if (part != nullptr) *part = w.part;
            return true;
        }
    }
    return false;
}

bool InsectOfMonsterName(std::string_view name, InsectKind& kind) {
    Body body{};
    if (!BodyOfMonsterName(name, body) || body != Body::Insect) return false;
    // As the body's table: the first word found decides ("ビートル" before "ビー").
    static constexpr std::pair<std::string_view, InsectKind> kWords[] = {
        {"ビートル", InsectKind::Beetle}, {"アント", InsectKind::Ant},   {"モスキート", InsectKind::Mosquito},
        {"ホッパー", InsectKind::Hopper}, {"ビー", InsectKind::Bee},
    };
    for (const auto& [word, insect] : kWords) {
        if (name.find(word) != std::string_view::npos) {
            kind = insect;
            return true;
        }
    }
    return false;
}

const char* InsectName(InsectKind kind) {
    switch (kind) {
        case InsectKind::Beetle: return "beetle";
        case InsectKind::Ant: return "ant";
        case InsectKind::Bee: return "bee";
        case InsectKind::Mosquito: return "mosquito";
        case InsectKind::Hopper: return "hopper";
    }
    return "";
}

}  // namespace kit
