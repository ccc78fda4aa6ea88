// kit/paint_creatures.cpp: creature sheets. A monster or companion sheet is the creature its
// names say (the census's names of who drew it), drawn by its body plan and posed one kind of
// pose per row of cells, as the techniques cut them: its poses, its look, the body plan's painter
// (the families, the plans of their own, the small people), and the armed goblins' grips.
#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <span>
#include <sstream>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "kit/census.h"
#include "kit/creature_cells.h"
#include "kit/figure_creatures.h"

namespace kit {

namespace {

std::array<CreaturePose, 12> MakeCreaturePoses() {
    std::array<CreaturePose, 12> p{};
    p[1].bob = 0.03;
    p[1].stretch = -0.05;
    for (int k = 0; k < 4; ++k) {
        p[static_cast<size_t>(2 + k)].flap = std::sin(k * kPi / 2 + 0.3);
        p[static_cast<size_t>(2 + k)].bob = k % 2 ? 0.04 : 0.0;
    }
    p[6].stretch = -0.15;
    p[6].lunge = -0.1;
    p[6].flap = 1;
    p[7].lunge = 0.35;
    p[7].stretch = 0.15;
    p[7].flap = -1;
    p[8].lunge = 0.2;
    p[8].flap = 0.5;
    p[9].hurt = true;
    p[9].lunge = -0.15;
    p[10].hurt = true;
    p[10].down = 0.5;
    p[11].hurt = true;
    p[11].down = 1.0;
    return p;
}

}  // namespace

const std::array<CreaturePose, 12> kCreaturePoses = MakeCreaturePoses();

void Eye(Canvas& cv, double x, double y, double r, const CreatureLooks& l, bool hurt) {
    if (hurt) {
        cv.Capsule({x - r, y - r}, {x + r, y + r}, r * 0.35, kInk);
        cv.Capsule({x - r, y + r}, {x + r, y - r}, r * 0.35, kInk);
        return;
    }
    cv.Ellipse(x, y, r, r * 1.1, l.eye);
    cv.Ellipse(x + r * 0.3, y, r * 0.5, r * 0.6, kInk);
}

namespace {

constexpr double kGoblinShare = 0.62;
constexpr int kCreatureRows[8][4] = {{0, 1, 0, 1}, {2, 3, 4, 5}, {6, 7, 8, 7}, {9, 9, 9, 9},
                                     {10, 11, 11, 11}, {6, 1, 6, 0}, {1, 1, 0, 0}, {6, 6, 6, 6}};

}  // namespace

CreaturePose CreaturePoseAt(int row, int column) {
    CreaturePose pose = kCreaturePoses[static_cast<size_t>(kCreatureRows[row % 8][column % 4])];
    if (row % 8 == 6) pose.bob = 0.12 + 0.04 * (column % 4);
    return pose;
}

namespace {

CreatureLooks CreatureLooksFor(PaintJob& job, CreatureFamily family, bool companion) {
    static const uint32_t kEyes[] = {0xF0E040, 0xF04040, 0x60F0F0, 0xF0A0F0};
    CreatureLooks l;
    Colour base = job.family;
    switch (family) {
        case CreatureFamily::Skull: base = Lerp(FromRgb(0xE8E0C8), base, 0.15); break;
        case CreatureFamily::Statue: base = Lerp(FromRgb(0x8A8A84), base, 0.25); break;
        case CreatureFamily::Jelly: base = Lerp(base, FromRgb(0x60C0F0), 0.3); break;
        default: break;
    }
    l.body = base;
    l.belly = Shade(base, 0.45);
    l.accent = Shade(Lerp(base, FromRgb(0x806040), 0.5), -0.1);
    l.eye = FromRgb(kEyes[job.rng.Int(0, 3)]);
    l.companion = companion;
    return l;
}

}  // namespace

// The goblins' and kobolds' cells: a small person of the cell's share, the pose each cell of a
// row shows (-1: a step of the walk).
constexpr int kGoblinRows[8][4] = {{0, 1, 0, 1}, {-1, -1, -1, -1}, {13, 14, 15, 14}, {20, 21, 20, 21},
                                   {21, 22, 22, 22}, {24, 25, 24, 25}, {11, 12, 11, 12}, {19, 19, 19, 19}};
Pose GoblinPoseAt(int row, int column) {
    const int k = kGoblinRows[row % 8][column % 4];
    return k < 0 ? WalkStep(column % 4, 4) : kPoses[static_cast<size_t>(k)];
}
// A goblin's height in its cell: as tall as its lying and staggering poses let it stay whole.
double GoblinHeight(const CellBox& cell) { return std::min(cell.h * kGoblinShare, cell.w * 1.4 * kGoblinShare); }
constexpr double kGoblinBuild = 1.1;
// The minotaur's height in its cell and its breadth against a person's.
constexpr double kMinotaurShare = 0.72;
constexpr double kMinotaurBulk = 1.55;

// A monster sheet's body: what the monsters the game names on it are ("ボスジャガー" on zjag1: a
// big cat), from the census's names of who drew the sheet; a companion's sheet whose companion's
// words decide it (the jaguar companion's zjab1: a black panther, cast.cpp) is that companion's,
// whatever kinds share it. A creature's own name decides over a thing it summons or carries that
// the game cuts from its sheet ("火柱" from the necromancer's).
// The three sheets the census never saw drawn go by the kind their code names; any other sheet
// whose names say nothing the body table knows is refused, never drawn as some other creature.
Body BodyOfSheet(PaintJob& job) {
    bool found = false, foundPart = false;
    Body body{}, partBody{};
    if (BodyOfCompanionSheet(job.spec.name, body)) return body;
    std::string names;
    for (const CensusCut& c : CensusCutsOf(job.options, job.spec.name + job.spec.form)) {
        size_t from = 0;
        while (from <= c.who.size() && !found) {
            const size_t comma = std::min(c.who.find(',', from), c.who.size());
            const std::string_view who = std::string_view(c.who).substr(from, comma - from);
            Body named{};
            bool part = false;
            if (BodyOfMonsterName(who, named, &part)) {
                if (!part) {
                    body = named;
                    found = true;
                } else if (!foundPart) {
                    partBody = named;
                    foundPart = true;
                }
            }
            from = comma + 1;
        }
        if (found) return body;
        names += c.who + ";";
    }
    if (foundPart) return partBody;
    struct Unseen {
        std::string_view code;
        Body body;
    };
    // The companion lich's own sheet (a lich), the angler's lure sheet and the shell that floats,
    // opens and closes (no kind of the areas carries it: one great eye).
    // The boss bar also keys an icon by "zmib", beside the minotaur's cell, which no kind of the
    // areas carries: a minotaur.
    static constexpr Unseen kUnseen[] = {
        {"zlib", Body::Caster}, {"zangs", Body::Angler}, {"zbea", Body::Floater}, {"zmib", Body::Minotaur}};
    for (const Unseen& u : kUnseen)
        if (job.spec.name.rfind(u.code, 0) == 0) return u.body;
    throw KitError(job.spec.row + ": no body plan for " + job.spec.name + " (drawn by " + (names.empty() ? "nobody" : names) + ")");
}

BodyFrame FrameOf(const CellBox& cell, const CreaturePose& p, double sizeShare) {
    BodyFrame f;
    f.s = std::min(cell.w, cell.h) * sizeShare;
    f.ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    f.cx = cell.x + cell.w / 2.0 + p.lunge * f.s * 0.15;
    f.sq = 1 + p.stretch;
    return f;
}

bool DrawnAsPerson(Body body) {
    return body == Body::Goblin || body == Body::Kobold || body == Body::Minotaur || body == Body::Jackal || body == Body::Lioness;
}

namespace {

CreatureFamily FamilyOfBody(Body body) {
    switch (body) {
        case Body::BigCat: case Body::Hound: return CreatureFamily::Beast;
        case Body::Bones: return CreatureFamily::Skull;
        case Body::Jelly: return CreatureFamily::Jelly;
        case Body::Dragon: return CreatureFamily::Dragon;
        case Body::Floater: return CreatureFamily::Floater;
        case Body::Statue: return CreatureFamily::Statue;
        case Body::Caster: case Body::SeaBishop: return CreatureFamily::Caster;
        case Body::Insect: return CreatureFamily::Insect;
        default: return CreatureFamily::Beast;   // a body of its own painter
    }
}

}  // namespace

namespace {

// Adds the names of who drew a census cut (a comma-separated list) that `names` lacks.
void AddNamesOf(const CensusCut& cut, std::vector<std::string>& names) {
    size_t from = 0;
    while (from <= cut.who.size()) {
        const size_t comma = std::min(cut.who.find(',', from), cut.who.size());
        std::string who = cut.who.substr(from, comma - from);
        if (!who.empty() && std::find(names.begin(), names.end(), who) == names.end()) names.push_back(std::move(who));
        from = comma + 1;
    }
}

// The names of the kinds the game draws the sheet for (the census's names of who drew it).
std::vector<std::string> NamesOfSheet(PaintJob& job) {
    std::vector<std::string> names;
    for (const CensusCut& c : CensusCutsOf(job.options, job.spec.name + job.spec.form)) AddNamesOf(c, names);
    return names;
}

bool AnyNameSays(const std::vector<std::string>& names, std::string_view word) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.find(word) != std::string::npos; });
}

}  // namespace

namespace {

// The look of a creature of body `body` that the kinds `names` show.
CreatureLook CreatureLookOf(PaintJob& job, bool companion, Body body, const std::vector<std::string>& names);

// The kinds that cut a cell of the sheet (the census's names of who drew the cuts inside it).
std::vector<std::string> NamesOfCell(PaintJob& job, const CellBox& cell) {
    std::vector<std::string> names;
    for (const CensusCut& c : CensusCutsOf(job.options, job.spec.name + job.spec.form)) {
        if (c.rect.x < cell.x || c.rect.y < cell.y || c.rect.x + c.rect.w > cell.x + cell.w || c.rect.y + c.rect.h > cell.y + cell.h) continue;
        AddNamesOf(c, names);
    }
    return names;
}

}  // namespace

CreatureLook CreatureLookFor(PaintJob& job, bool companion) { return CreatureLookOf(job, companion, BodyOfSheet(job), NamesOfSheet(job)); }

namespace {

CreatureLook CreatureLookOf(PaintJob& job, bool companion, Body body, const std::vector<std::string>& names) {
    CreatureLook c;
    c.body = body;
    c.family = FamilyOfBody(body);
    c.looks = CreatureLooksFor(job, c.family, companion);
    CreatureLooks& looks = c.looks;
    // A body's own colours, tinted a little by the sheet's colour so that kinds of one body differ.
    auto tone = [&](uint32_t rgb, double tint, uint32_t belly) {
        looks.body = Lerp(FromRgb(rgb), job.family, tint);
        looks.belly = FromRgb(belly);
        looks.accent = Shade(looks.body, -0.2);
    };
    switch (body) {
        case Body::BigCat:
            looks.body = Lerp(FromRgb(0xD8A838), job.family, 0.2);
            looks.belly = FromRgb(0xF4E4C0);
            looks.spots = true;
            looks.stance = 1.2;
            // The ant-lion: a tawny maned lion's fore-body before an ant's dark hind body.
            looks.antLion = AnyNameSays(names, "ミルメコレオ");
            if (looks.antLion) {
                looks.body = Lerp(FromRgb(0xC89040), job.family, 0.2);
                looks.accent = FromRgb(0x5A3418);   // the mane
                looks.spots = false;
            }
            break;
        case Body::Hound:
            looks.body = Lerp(FromRgb(0x6A5A50), job.family, 0.3);
            looks.ears = true;
            break;
        case Body::Bat: tone(0x3A3048, 0.3, 0x6A5A70); break;
        case Body::Plant:
            looks.body = Lerp(FromRgb(0xD04870), job.family, 0.2);
            looks.accent = FromRgb(0x4A9A3C);
            break;
        case Body::Dog: tone(0xF4F0E8, 0.0, 0xFFFCF4); looks.belly = FromRgb(0xFFFCF4); break;
        case Body::Cat: tone(0xF6F2EA, 0.0, 0xFFFFFF); break;
        case Body::Butterfly: tone(0x3A7CE8, 0.1, 0xC8E0FF); break;
        case Body::Sheep: tone(0xF4F2EA, 0.0, 0xFFFFFF); break;
        case Body::Pig: tone(0xF2A8B4, 0.05, 0xF8D0D8); break;
        case Body::Deer: tone(0xA8703A, 0.2, 0xF0E0C8); break;
        case Body::Ray: tone(0x34506E, 0.25, 0xE8ECF0); break;
        case Body::Seahorse: tone(0xE0A040, 0.35, 0xF8E0A0); looks.accent = Shade(looks.body, 0.3); break;
        case Body::Leaper: tone(0x5A7A48, 0.3, 0xD8D8A8); looks.accent = FromRgb(0x3A3048); break;
        case Body::Angler: tone(0x5A4A6A, 0.3, 0xA898B0); break;
        case Body::Scorpion:
            // A metal scorpion is plated in bright steel; the others are a desert's browns.
            looks.metal = AnyNameSays(names, "メタル");
            looks.tank = AnyNameSays(names, "タンク");
            if (looks.tank) {
                tone(0x5A6A3A, 0.2, 0xA8A878);   // an armour's drab olive
                looks.accent = FromRgb(0x3A4028);
            } else if (looks.metal) {
                tone(0x9AA4B4, 0.1, 0xE8EEF6);
            } else {
                tone(0x8A5A30, 0.45, 0xC0A080);
            }
            break;
        case Body::Insect: {
            // Which insect: the first name of an insect decides (a sheet shows one kind).
            for (const std::string& n : names)
                if (InsectOfMonsterName(n, looks.insect)) break;
            switch (looks.insect) {
                case InsectKind::Ant: tone(0xB85A3A, 0.1, 0xD88A60); break;
                case InsectKind::Bee: tone(0xF0B828, 0.1, 0xF8E080); looks.accent = FromRgb(0xD89A38); break;
                case InsectKind::Mosquito: tone(0x5A4E46, 0.15, 0xA09080); break;
                case InsectKind::Hopper: tone(0x78B040, 0.15, 0xC8E090); break;
                case InsectKind::Beetle:
                    // A bomb beetle is black with a fuse and a band of warning spots.
                    looks.bomb = AnyNameSays(names, "ボム");
                    if (looks.bomb) {
                        tone(0x2A2430, 0.1, 0x5A5060);
                        looks.accent = FromRgb(0xE84830);
                    } else {
                        tone(0x3A6A3A, 0.3, 0x8AB080);
                    }
                    break;
            }
            break;
        }
        case Body::Dragon:
            // The salamander's sheet (also the ice dragon's, which the game draws tinted blue):
            // pale scales that the tint turns to ice, light wings, and a fire's crest and breath.
            looks.fiery = AnyNameSays(names, "サラマンダー");
            if (looks.fiery) {
                looks.body = FromRgb(0xF2E6DA);
                looks.belly = FromRgb(0xFFF6E8);
                looks.accent = FromRgb(0xF8C8B0);
            }
            break;
        case Body::Spider: tone(0x3A3040, 0.3, 0x6A6070); break;
        case Body::Crab: tone(0xC04830, 0.3, 0xF0C0A0); break;
        case Body::Snake: case Body::Skull: tone(0xE8E0C8, 0.1, 0xF8F4E8); break;
        case Body::Demon: tone(0xA03030, 0.3, 0xD07060); looks.accent = FromRgb(0x402838); break;
        case Body::SkullDemon: tone(0x5A3A6A, 0.2, 0x8A6A9A); looks.accent = FromRgb(0x2A1A30); break;
        case Body::Ghost: tone(0x8A90B8, 0.3, 0xC8D0E8); break;
        case Body::Wisp: tone(0x80C8FF, 0.3, 0xFFFFFF); break;
        case Body::Mummy: tone(0xD8CCA8, 0.1, 0xF0E8D0); break;
        case Body::Knight: tone(0x3A3E4A, 0.15, 0x6A7080); looks.accent = FromRgb(0x5A6070); break;
        case Body::Harpy: tone(0x8A6A48, 0.45, 0xE8D8C0); looks.accent = FromRgb(0xE0B040); break;
        case Body::Cactus: tone(0x4A9A48, 0.1, 0x8AC878); break;
        case Body::Thunder: tone(0x4A4A60, 0.2, 0x8A8AA0); break;
        case Body::Blade: tone(0x6A4A2A, 0.2, 0xE0B040); looks.accent = FromRgb(0x6A3A20); break;
        case Body::Griffin: tone(0xC8A060, 0.3, 0xF0E0C0); break;
        case Body::Hippogriff: tone(0x5A3A2A, 0.1, 0xF0ECE0); looks.accent = FromRgb(0x1E1614); break;   // a dark bay horse
        case Body::Wraith: tone(0x3A3446, 0.1, 0xE8E0C8); looks.accent = FromRgb(0x141018); looks.eye = FromRgb(0x60F0F0); break;
        case Body::Necromancer:
            // A robe of deep violet nearly black, a cape lined blood red, bones and a skull's
            // green fire.
            tone(0x2C2036, 0.1, 0xE8E0C8);
            looks.accent = FromRgb(0x8A1E2A);
            looks.eye = FromRgb(0x70F070);
            break;
        case Body::Panther:
            // A black coat with a cold blue-grey sheen (the look's light colour, where other
            // bodies keep a belly), rosettes only a shade darker than the coat, amber eyes.
            looks.body = FromRgb(0x26242C);
            looks.belly = FromRgb(0x5A6278);
            looks.accent = FromRgb(0x121016);
            looks.eye = FromRgb(0xE8C838);
            break;
        case Body::SeaBishop: looks.fishHead = true; break;
        case Body::Caster:
            // The shadow lich: a dark cloak of shadow, a violet glow in its hands.
            looks.shadow = AnyNameSays(names, "シャドウ");
            if (looks.shadow) {
                looks.body = Lerp(FromRgb(0x241C34), job.family, 0.15);
                looks.accent = FromRgb(0x120C1C);
                looks.eye = FromRgb(0xC060F0);
            }
            break;
        case Body::Jellyfish:
            // The slime jellies' sea-blue cast over the kind's own colour (poison, blood, ice ...).
            looks.body = Lerp(job.family, FromRgb(0x60C0F0), 0.3);
            looks.belly = Shade(looks.body, 0.45);
            looks.accent = Shade(looks.body, -0.25);
            break;
        default: break;
    }
    c.hair = Shade(job.family, -0.35);
    c.skin = FromRgb(0xF2D0B0);
    // The bodies drawn as small people. A goblin is green-skinned with a club and pointed ears;
    // a kobold has a dog's head, the minotaur a bull's, the jackal-headed god a black jackal's
    // over white and gold.
    Looks& person = c.person;
    person.cloth = Lerp(FromRgb(0x6A5030), job.family, 0.3);
    person.trim = FromRgb(0xA08050);
    person.skin = FromRgb(0x7AA848);
    person.hair = FromRgb(0x3A4A20);
    person.boots = FromRgb(0x3A2A18);
    person.weapon = Weapon::Axe;
    person.build = kGoblinBuild;
    switch (body) {
        case Body::Goblin:
            // The wood goblin: bark-brown skin under a great leaf and a skirt of leaves.
            c.looks.leafy = AnyNameSays(names, "ウッド");
            if (c.looks.leafy) {
                person.skin = FromRgb(0x8A6A3E);
                person.hair = FromRgb(0x3A6A28);
                person.cloth = FromRgb(0x4E8A34);
            }
            break;
        case Body::Kobold:
            person.skin = Lerp(FromRgb(0x9A7A58), job.family, 0.2);
            person.cloth = Lerp(FromRgb(0x3A5A6A), job.family, 0.2);   // a dark tunic apart from the fur
            person.beastHead = BeastHead::Dog;
            break;
        case Body::Minotaur:
            // Bare-chested: its body is its hide (the person painter's portrait of it too).
            person.skin = FromRgb(0x8A5634);
            person.cloth = person.skin;
            person.trim = FromRgb(0xC8A040);
            person.boots = FromRgb(0x2A201A);
            person.beastHead = BeastHead::Bull;
            break;
        case Body::Lioness:
            // The lion-headed goddess: a tawny lioness's head with a dark mane over a red dress
            // and gold; her hand holds the axe the game lays over her (an armed kind).
            person.skin = FromRgb(0xC8924A);
            person.hair = FromRgb(0x7A4420);
            person.cloth = Lerp(FromRgb(0xB02828), job.family, 0.1);
            person.trim = FromRgb(0xE0B040);
            person.boots = FromRgb(0xA87A38);
            person.skirt = true;
            person.beastHead = BeastHead::Lion;
            break;
        case Body::Jackal:
            person.skin = FromRgb(0x2A2A30);
            person.cloth = FromRgb(0xF0ECE0);
            person.trim = FromRgb(0xE0B040);
            person.boots = FromRgb(0xC09030);
            person.weapon = Weapon::Spear;
            person.beastHead = BeastHead::Jackal;
            break;
        default: break;
    }
    return c;
}

// The look of the cells of a sheet that only another kind cuts than the one the sheet shows (the
// bomb beetle's cells on the bomb bat's sheet): the body of the kinds whose names cut the cell,
// where every one of them names that same body and it is another than the sheet's (or another
// insect). A cell that kinds of several bodies cut keeps the sheet's look.
bool OwnLookOfCell(PaintJob& job, const CellBox& cell, const CreatureLook& sheet, bool companion, CreatureLook& own) {
    const std::vector<std::string> names = NamesOfCell(job, cell);
    bool found = false;
    Body cellBody{};
    InsectKind cellInsect{};
    for (const std::string& n : names) {
        Body body{};
        bool part = false;
        if (!BodyOfMonsterName(n, body, &part) || part) continue;
        InsectKind insect{};
        if (body == Body::Insect && !InsectOfMonsterName(n, insect)) return false;
        if (found && (body != cellBody || insect != cellInsect)) return false;
        found = true;
        cellBody = body;
        cellInsect = insect;
    }
    if (!found || DrawnAsPerson(cellBody)) return false;
    if (cellBody == sheet.body && (cellBody != Body::Insect || cellInsect == sheet.looks.insect)) return false;
    own = CreatureLookOf(job, companion, cellBody, names);
    return true;
}

// The share of its cell a body is drawn at. The water creatures are drawn tall in their cells:
// in deep water the game draws only the rows above the water line, so their tops (the ray's
// raised wings, the seahorse's crowned head, the leaper's wings, the jellyfish's bell) stand high.
double ShareOfBody(const CreatureLook& c) {
    switch (c.body) {
        case Body::Ray: case Body::Seahorse: case Body::Jellyfish: return 0.8;
        case Body::Leaper: return 0.75;
        default: return c.looks.armed ? kArmedCreatureShare : kCreatureShare;
    }
}

// The row of a cell above which the game shows the creature wading in deep water: the height of
// the shortest census cut of the sheet that is the upper part of a taller cut at the same corner
// (0 where the game never cuts the sheet so).
int WaterLineOf(PaintJob& job) {
    const std::vector<CensusCut>& cuts = CensusCutsOf(job.options, job.spec.name + job.spec.form);
    int line = 0;
    for (const CensusCut& c : cuts) {
        const bool part = std::any_of(cuts.begin(), cuts.end(), [&](const CensusCut& o) {
            return o.rect.x == c.rect.x && o.rect.y == c.rect.y && o.rect.w == c.rect.w && o.rect.h > c.rect.h;
        });
        if (part && (line == 0 || c.rect.h < line)) line = c.rect.h;
    }
    return line;
}

// How far a creature shows over a water line `line` rows from the top of `cell`. Stood in deep
// water a creature keeps its face over the line: a lich is drawn as tall as that takes (its face
// 0.67 of its size over its feet, three pixels clear); a water leaper flies up out of the water,
// its head over the line and its belly under it, drawn small enough that its raised wings stay
// in the cell.
constexpr double kCasterFace = 0.67, kLeaperEye = 0.33, kLeaperWater = 0.5, kFaceClear = 3;
double CasterShareOver(const CellBox& cell, int line) {
    const double ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    const double s = (ground - (cell.y + line) + kFaceClear) / kCasterFace;
    return std::clamp(s / std::min(cell.w, cell.h), kCreatureShare, 0.8);
}
double LeaperLiftOver(const CellBox& cell, int line, double share) {
    const BodyFrame f = FrameOf(cell, CreaturePose{}, share);
    return std::max(0.0, (f.ground - f.s * kLeaperEye - (cell.y + line - 2 * kFaceClear)) / f.s);
}

}  // namespace

// Draws the creature of `c` in `cell` in the pose `p`, at `share` of the cell.
void DrawBody(Canvas& cv, const CellBox& cell, const CreatureLook& c, const CreaturePose& p, double share, int column) {
    const CreatureLooks& l = c.looks;
    if (c.body == Body::Plant) {
        DrawPlant(cv, cell, p, l, share);
        return;
    }
    if (c.body == Body::Insect) {
        const BodyFrame f = FrameOf(cell, p, share);
        const Point neck = DrawInsectOfKind(cv, f, p, l);
        if (p.hurt && p.down < 0.5) cv.Glow(neck.x, neck.y, f.s * 0.2, FromRgb(0xFFFFFF, 0.35), 1.5);
        return;
    }
    if (FamilyOfBody(c.body) != CreatureFamily::Beast || c.body == Body::BigCat || c.body == Body::Hound) {
        DrawCreature(cv, cell, c.family, p, l, share);
        return;
    }
    const BodyFrame f = FrameOf(cell, p, share);
    Point neck{};
    switch (c.body) {
        case Body::Dog: neck = DrawDog(cv, f, p, l); break;
        case Body::Cat: neck = DrawCat(cv, f, p, l); break;
        case Body::Butterfly: neck = DrawButterfly(cv, f, p, l); break;
        case Body::Sheep: neck = DrawSheep(cv, f, p, l); break;
        case Body::Pig: neck = DrawPig(cv, f, p, l); break;
        case Body::Deer: neck = DrawDeer(cv, f, p, l); break;
        case Body::Bat: neck = DrawBat(cv, f, p, l); break;
        case Body::Ray: neck = DrawRay(cv, f, p, l); break;
        case Body::Seahorse: neck = DrawSeahorse(cv, f, p, l); break;
        case Body::Leaper: neck = DrawLeaper(cv, f, p, l); break;
        case Body::Angler: neck = DrawAngler(cv, f, p, l); break;
        case Body::Scorpion: neck = DrawScorpion(cv, f, p, l); break;
        case Body::Spider: neck = DrawSpider(cv, f, p, l); break;
        case Body::Crab: neck = DrawCrab(cv, f, p, l); break;
        case Body::Snake: neck = DrawSnake(cv, f, p, l); break;
        case Body::Demon: neck = DrawDemon(cv, f, p, l, false); break;
        case Body::SkullDemon: neck = DrawDemon(cv, f, p, l, true); break;
        case Body::Ghost: neck = DrawGhost(cv, f, p, l); break;
        case Body::Wisp: neck = DrawWisp(cv, f, p, l); break;
        case Body::Skull: neck = DrawFlyingSkull(cv, f, p, l); break;
        case Body::Mummy: neck = DrawMummy(cv, f, p, l); break;
        case Body::Knight: neck = DrawHeadlessKnight(cv, cell, f, p, l); break;
        case Body::Harpy: neck = DrawHarpy(cv, f, p, l, c.hair, c.skin); break;
        case Body::Cactus: neck = DrawCactus(cv, f, p, l); break;
        case Body::Thunder: neck = DrawThunder(cv, f, p, l); break;
        case Body::Blade: neck = DrawBlade(cv, f, p, l, column); break;
        case Body::Griffin: neck = DrawGriffin(cv, f, p, l); break;
        case Body::Hippogriff: neck = DrawHippogriff(cv, f, p, l); break;
        case Body::Wraith: neck = DrawWraith(cv, f, p, l); break;
        case Body::Necromancer: neck = DrawNecromancer(cv, f, p, l); break;
        case Body::Panther: neck = DrawPanther(cv, f, p, l); break;
        case Body::Jellyfish: neck = DrawJellyfish(cv, f, p, l); break;
        default: throw KitError(std::string("no painter for the body ") + BodyName(c.body));
    }
    // No mark tells a companion from a monster: the game gives most companions the sheet of a
    // monster that fights the player, and the two look alike.
    if (p.hurt && p.down < 0.5) cv.Glow(neck.x, neck.y, f.s * 0.2, FromRgb(0xFFFFFF, 0.35), 1.5);
}

namespace {

// The look of a sheet's creature as its sheet is painted: an armed kind's figure holds the weapon
// the game lays over it, and none of its own.
CreatureLook SheetCreature(PaintJob& job, bool companion) {
    CreatureLook c = CreatureLookFor(job, companion);
    const std::string code = job.spec.name.substr(0, 4);
    c.looks.armed = IsArmedSkeleton(code) || IsArmedFloater(code);
    if (IsArmedGoblin(code)) c.person.weapon = Weapon::None;
    return c;
}

// The wood goblin's leaves: a skirt of pointed leaves round its hips and one great leaf held
// over its head like a hat, its stalk down to the crown.
void DrawLeaves(Canvas& cv, const CellBox& cell, const DrawnFigure& drawn, double height, const Pose& pose) {
    const Colour leaf = FromRgb(0x5AA83C), rib = FromRgb(0x2E6A22);
    const double ground = cell.y + cell.h - std::max(2.0, cell.h * 0.06);
    const double cx = drawn.shoulder.x - height * 0.04 * (drawn.hand.x < drawn.shoulder.x ? -1 : 1);
    const double hips = ground - height * (0.42 - pose.crouch * 0.2);
    for (int k = -2; k <= 2; ++k) {
        const double x = cx + k * height * 0.07;
        cv.Polygon({{x - height * 0.05, hips}, {x + height * 0.05, hips}, {x + k * height * 0.02, hips + height * 0.2}}, k % 2 ? leaf : Shade(leaf, -0.15));
    }
    const double top = drawn.headTop;
    const Point tip{cx + height * 0.42, top - height * 0.16}, back{cx - height * 0.4, top - height * 0.04};
    cv.Capsule({cx, top + height * 0.04}, {cx + height * 0.02, top - height * 0.12}, height * 0.015, rib);
    cv.Polygon({back, {cx - height * 0.1, top - height * 0.24}, tip, {cx + height * 0.1, top - height * 0.04}}, leaf);
    cv.Capsule(back, tip, height * 0.01, rib);
}

// One cell of a creature sheet: the creature of `c` in the pose of pose row `row`, column
// `column`, drawn in `cell` (its size sets the figure's); `outline` is the cell of the sheet the
// figure's outline stays in. No shadow is painted under it: the game lays one on the ground under
// every monster and companion on its own, at its ground point however high the body flies or
// leaps; a shadow painted in the cell would rise with the body and read as a creature standing
// deeper than it does. `holds`: in a holder's hold and lift cells, where the leader it seized hangs.
void PaintCreatureCell(Canvas& cv, const CellBox& cell, const CellBox& outline, int row, int column, const CreatureLook& look,
                       int waterLine, std::span<const Point> holds = {}) {
    CreatureLook c = look;
    const Body body = c.body;
    CreaturePose pose = CreaturePoseAt(row, column);
    pose.holds = static_cast<int>(std::min<size_t>(holds.size(), 2));
    for (int k = 0; k < pose.holds; ++k) pose.hold[k] = holds[static_cast<size_t>(k)];
    const Point* hold = holds.empty() ? nullptr : &holds[0];
    // A holder's hold cells: both arms reach ahead, the front fist where the held leader hangs.
    // Its lift cell (the guard row's second) stands as its hold cells do, no guard raised.
    Pose person = hold != nullptr ? GoblinPoseAt(5, column) : GoblinPoseAt(row, column);
    if (hold != nullptr) {
        person.shoulderBack = 1.35;
        person.elbowBack = 0.25;
        person.lean = 0.08;
    }
    if (body == Body::Minotaur || body == Body::Kobold) {
        // The minotaur stands a head taller than a goblin and twice as broad; a kobold is a
        // goblin's size. Either's fist closes where the technique files lay the weapon.
        const bool bull = body == Body::Minotaur;
        const WeaponGrip g = GoblinTechniqueGrip(row, column);
        const Point grip = hold != nullptr ? *hold : Point{cell.x + g.x * cell.w / 64.0, cell.y + g.y * cell.h / 64.0};
        const double height = bull ? std::min(cell.h, cell.w) * kMinotaurShare : GoblinHeight(cell);
        // A second place the holds hold the leader (the minotaur's lift) is the other hand's.
        const Point* backGrip = holds.size() > 1 ? &holds[1] : nullptr;
        const DrawnFigure drawn = DrawBeastFolk(cv, cell, person, c.person, height, bull ? kMinotaurBulk : 1.1, grip, backGrip);
        RecordHand(cell, "goblin", drawn.hand);
        cv.OutlineShapes(outline.x, outline.y, outline.w, outline.h, kInk);
        return;
    }
    if (DrawnAsPerson(body)) {
        const double height = GoblinHeight(cell);
        const DrawnFigure drawn = DrawHumanoidAt(cv, cell, person, c.person, height, hold);
        if (c.looks.leafy && person.lying < 0.5) DrawLeaves(cv, cell, drawn, height, person);
        RecordHand(cell, "goblin", drawn.hand);
        cv.OutlineShapes(outline.x, outline.y, outline.w, outline.h, kInk);
        return;
    }
    if (body == Body::Plant) {
        DrawBody(cv, cell, c, pose, 0.6);
    } else if (body == Body::BigCat) {
        // A big cat fills its cell, nose to tail across and ears near the top, standing on long
        // legs; other creatures keep a margin for their wings, tails and breath.
        // Its lunge reaches forward within the cell (the game carries the cat itself).
        // The lunge reaches a fifth of the cat's size further, so a lunging cat is drawn
        // that much smaller and set back to keep nose and tail inside the cell.
        const double share = 0.72 / (1 + 0.23 * std::max(0.0, pose.lunge));
        CellBox box = cell;
        box.x = cell.x - static_cast<int>(std::lround(pose.lunge * std::min(cell.w, cell.h) * share * 0.25));
        DrawBody(cv, box, c, pose, share);
    } else if (waterLine > 0 && c.family == CreatureFamily::Caster) {
        DrawBody(cv, cell, c, pose, CasterShareOver(cell, waterLine), column);
    } else if (waterLine > 0 && body == Body::Leaper) {
        if (pose.down == 0) pose.bob = LeaperLiftOver(cell, waterLine, kLeaperWater) + std::min(pose.bob, 0.04);
        DrawBody(cv, cell, c, pose, kLeaperWater, column);
    } else {
        DrawBody(cv, cell, c, pose, ShareOfBody(c), column);
    }
    cv.OutlineShapes(outline.x, outline.y, outline.w, outline.h, kInk);
}

// A holder holds the leader it seized in its hold cells (pose row 5, columns 1..3, which the
// holds play): its fist, claws, wrappings, legs, jaws or coils where the hold places the
// leader's middle.
bool IsHoldCell(int row, int column) { return row % 8 == 5 && column % 4 >= 1; }
// The lift before a hold's throw plays a cell of its own, the guard row's second (a guard plays
// only the row's first): the holder holds the leader up over itself there.
bool IsLiftCell(int row, int column) { return row % 8 == 7 && column % 4 == 1; }
// Those points in a cell whose ground point is (x, y), one per holder cut from the sheet.
std::vector<Point> HoldPointsIn(const std::vector<HoldHand>& hands, double x, double y) {
    std::vector<Point> points;
    for (const HoldHand& h : hands) points.push_back({x + h.x, y + h.y});
    return points;
}

// A block's holders' hands (those of the technique codes cutting it): where they hold the leader
// and where they lift it.
struct SheetHands {
    std::vector<HoldHand> hold, lift;
};
SheetHands HandsOf(const BuildOptions& options, std::string_view codes) {
    return {HoldHandsOfCodes(options, codes), LiftHandsOfCodes(options, codes)};
}
// The points a cell (row, column) holds the leader at (its hold or lift cell), or none.
std::vector<Point> HeldPointsOfCell(const SheetHands& hands, int row, int column, double x, double y) {
    if (IsHoldCell(row, column)) return HoldPointsIn(hands.hold, x, y);
    if (IsLiftCell(row, column)) return HoldPointsIn(hands.lift, x, y);
    return {};
}

// The look of a block's creature: the sheet's own, or for a block of another kind on the sheet
// (creature_cells.h) that kind's body as its name says: a man-eater's flower ("花") is a small
// bloom, a cactus's ball ("玉") the round spiny ball it throws, and a statue ("彫像") cut from a
// creature's sheet is that creature in grey stone on a plinth.
CreatureLook BlockCreature(PaintJob& job, bool companion, const CreatureLook& sheet, std::string_view kind) {
    if (kind.empty()) return sheet;
    Body body{};
    bool part = false;
    if (!BodyOfMonsterName(kind, body, &part)) throw KitError(job.spec.row + ": no body plan for " + std::string(kind) + " on " + job.spec.name);
    const auto says = [&](std::string_view word) { return kind.find(word) != std::string_view::npos; };
    if (body == Body::Statue && part) {
        CreatureLook c = sheet;
        c.looks.stone = true;
        c.looks.body = FromRgb(0x8E8C86);
        c.looks.belly = FromRgb(0xB4B2AA);
        c.looks.accent = FromRgb(0x6E6C68);
        c.looks.eye = FromRgb(0x5A5854);
        return c;
    }
    CreatureLook c = CreatureLookOf(job, companion, body, {std::string(kind)});
    if (body == Body::Plant && says("花")) {
        // A bright bloom over its leaves, its vine the man-eater's green.
        c.looks.flower = true;
        c.looks.body = FromRgb(0xF07838);
        c.looks.belly = FromRgb(0xF8D848);
        c.looks.accent = FromRgb(0x4A9A3C);
    }
    if (body == Body::Cactus && says("玉")) c.looks.ball = true;
    return c;
}

// The square box of `size` pixels a figure is drawn in, standing on the floor of `cell` (its
// shadow's soft edge kept off the cell's last row) and centred across it.
CellBox BoxIn(const SheetCell& cell, double size) {
    const int s = static_cast<int>(std::lround(size));
    return {0, cell.x + (cell.w - s) / 2, cell.y + cell.h - s - kBoxLift, s, s};
}

// The manifest's row of a sheet ("zmin1"), as the kit paints it.
PictureSpec SpecOfSheet(const BuildOptions& options, std::string_view sheet) {
    static std::mutex lock;
    static std::map<std::string, std::vector<PictureSpec>> manifests;
    const std::lock_guard<std::mutex> hold(lock);
    const std::filesystem::path path = options.contentFolder / "pictures.tsv";
    auto [it, fresh] = manifests.try_emplace(path.string());
    if (fresh && std::filesystem::is_regular_file(path)) it->second = ReadPictureManifest(path);
    const auto row = std::find_if(it->second.begin(), it->second.end(), [&](const PictureSpec& p) { return p.name == sheet; });
    if (row == it->second.end()) throw KitError("no picture " + std::string(sheet) + " in the manifest");
    return *row;
}

}  // namespace

void WidenReachToCell(const Canvas& cv, double centreX, double groundY, bool standing, FigureReach& reach) {
    const int w = cv.width(), h = cv.height();
    int top = h, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if ((cv.At(x, y) >> 24) < 24) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (bottom < 0) return;
    if (standing) reach.stand = groundY - top;
    reach.up = std::max(reach.up, groundY - top);
    reach.down = std::max(reach.down, bottom + 1 - groundY);
    reach.left = std::max(reach.left, centreX - left);
    reach.right = std::max(reach.right, right + 1 - centreX);
}

FigureReach MeasureCreatureFigure(const BuildOptions& options, std::string_view sheet, double box, std::string_view kind,
                                  std::string_view codes) {
    const PictureSpec spec = SpecOfSheet(options, sheet);
    Canvas none(1, 1);
    PaintJob job{spec, none, Rng(NameHash(spec.folder + "\\" + spec.name + spec.form)), FromRgb(spec.colour), options};
    if (IsTallPersonSheet(spec.name)) return MeasureTallPersonFigure(job, box);
    const CreatureLook look = BlockCreature(job, spec.kind == "companion", SheetCreature(job, spec.kind == "companion"), kind);
    // The trial figures are no figures of the sheet: their hands are not recorded.
    const size_t marked = RecordedMarks();
    const SheetHands hands = HandsOf(options, codes);
    const int size = static_cast<int>(std::lround(box));
    // Room above and to either side of the box for what reaches out of it.
    const int w = 3 * size, h = 2 * size + 4;
    const double groundY = 2 * size, centreX = w / 2.0;
    FigureReach reach;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 4; ++column) {
            Canvas cv(w, h);
            cv.Unclip();
            const SheetCell whole{0, 0, w, static_cast<int>(groundY)};
            const CellBox cell = BoxIn(whole, box);
            const std::vector<Point> held = HeldPointsOfCell(hands, row, column, centreX, groundY);
            PaintCreatureCell(cv, cell, CellBox{0, 0, 0, w, h}, row, column, look, 0, held);
            WidenReachToCell(cv, centreX, groundY, row == 0 && column == 0, reach);
        }
    }
    DropMarksFrom(marked);
    return reach;
}

void PaintCreatureSheet(PaintJob& job, bool companion) {
    const CreatureLook c = SheetCreature(job, companion);
    // A sheet laid out for its creature's height (creature_cells.h): its creature's block, drawn
    // at the figure's size, and the blocks of the things the spells bring.
    const std::vector<CellBlock> blocks = CreatureBlocksOfSheet(job.options, job.spec.name);
    if (!blocks.empty()) {
        for (const CellBlock& b : blocks) {
            if (b.Right() > job.spec.width || b.Bottom() > job.spec.height) {
                throw KitError(job.spec.row + ": " + job.spec.name + " is " + std::to_string(job.spec.width) + " x " +
                               std::to_string(job.spec.height) + ", its cells need " + std::to_string(b.Right()) + " x " +
                               std::to_string(b.Bottom()));
            }
            const CreatureLook blockLook = b.object == SpellObject::None ? BlockCreature(job, companion, c, b.look) : c;
            const SheetHands hands = HandsOf(job.options, b.codes);
            for (int row = 0; row < 8; ++row) {
                for (int column = 0; column < 4; ++column) {
                    const SheetCell r = b.Cell(row, column);
                    const CellBox cell{0, r.x, r.y, r.w, r.h};
                    job.canvas.Clip(r.x, r.y, r.w, r.h);
                    if (b.object != SpellObject::None) {
                        DrawSpellObject(job.canvas, cell, b.object, row, column);
                    } else {
                        // A hand recorded in the cell is the cell's (the box only sizes the figure).
                        const size_t marked = RecordedMarks();
                        const std::vector<Point> held = HeldPointsOfCell(hands, row, column, r.x + r.w / 2.0, r.y + r.h);
                        PaintCreatureCell(job.canvas, BoxIn(r, b.box), cell, row, column, blockLook, 0, held);
                        SetMarkCellsFrom(marked, r);
                    }
                }
            }
        }
        job.canvas.Unclip();
        return;
    }
    const int waterLine = WaterLineOf(job);
    // A holder kept on the grid holds the leader in hold and lift cells of its own, as large as
    // the held leader and what winds round her need (creature_cells.h); the grid's cells in their
    // place stay blank and its own posing and guard rows show no grip.
    const GridHoldCells* holdCells = GridHoldCellsOfSheet(job.spec.name);
    const SheetHands hands = HandsOf(job.options, holdCells != nullptr ? holdCells->codes : std::string_view{});
    if (holdCells != nullptr && (holdCells->Right() > job.spec.width || holdCells->Bottom() > job.spec.height)) {
        throw KitError(job.spec.row + ": " + job.spec.name + " is " + std::to_string(job.spec.width) + " x " + std::to_string(job.spec.height) +
                       ", its hold cells need " + std::to_string(holdCells->Right()) + " x " + std::to_string(holdCells->Bottom()));
    }
    auto inHoldCells = [&](const CellBox& cell) {
        return holdCells != nullptr && cell.x < holdCells->Right() && holdCells->x < cell.x + cell.w && cell.y < holdCells->Bottom() &&
               holdCells->y < cell.y + cell.h;
    };
    // The techniques cut one kind of pose per row of cells (content/techniques.tsv): stand, move,
    // attack, hurt, down, pose, jump, guard, four cells each in the order they play.
    // A cell another kind cuts than the sheet's own is that kind's (one look per body).
    std::vector<CreatureLook> ownLooks;
    ForEachCell(job, [&](const CellBox& cell) {
        if (inHoldCells(cell)) return;
        const int row = (cell.y / std::max(1, job.spec.cellHeight)) % 8, column = (cell.x / std::max(1, job.spec.cellWidth)) % 4;
        CreatureLook own;
        if (!DrawnAsPerson(c.body) && OwnLookOfCell(job, cell, c, companion, own)) {
            const auto known = std::find_if(ownLooks.begin(), ownLooks.end(), [&](const CreatureLook& o) { return o.body == own.body; });
            if (known == ownLooks.end()) {
                ownLooks.push_back(own);
            } else {
                own = *known;
            }
            PaintCreatureCell(job.canvas, cell, cell, row, column, own, waterLine);
            return;
        }
        PaintCreatureCell(job.canvas, cell, cell, row, column, c, waterLine);
    });
    if (holdCells == nullptr) return;
    for (const int row : {5, 7}) {
        for (int column = 1; column < 4; ++column) {
            SheetCell r;
            if (!holdCells->Cell(row, column, r)) continue;
            job.canvas.Clip(r.x, r.y, r.w, r.h);
            // The holder as large as in its grid cells: a grid cell's box on the cell's floor,
            // centred across; the held leader's middle over the cell's ground point as the hold puts it.
            const CellBox box{0, r.x + (r.w - job.spec.cellWidth) / 2, r.y + r.h - job.spec.cellHeight, job.spec.cellWidth, job.spec.cellHeight};
            const std::vector<Point> held = HeldPointsOfCell(hands, row, column, r.x + r.w / 2.0, r.y + r.h);
            PaintCreatureCell(job.canvas, box, CellBox{0, r.x, r.y, r.w, r.h}, row, column, c, waterLine, held);
        }
    }
    job.canvas.Unclip();
}

bool IsArmedGoblin(std::string_view code) {
    return code == "zgob" || code == "zgoc" || code == "zwog" || code == "zkob" || code == "zkoc" || code == "zmin" || code == "zsek";
}

WeaponGrip GoblinTechniqueGrip(int row, int column) {
    // The figure drawn on a scratch cell as the sheet draws it, its hand and weapon read back.
    Canvas scratch(64, 64);
    Looks looks;
    looks.weapon = Weapon::None;   // the armed goblins hold the game's weapon, none of their own
    looks.build = kGoblinBuild;
    const CellBox cell{0, 0, 0, 64, 64};
    const DrawnFigure drawn = DrawHumanoidAt(scratch, cell, GoblinPoseAt(row, column), looks, GoblinHeight(cell));
    const double dx = drawn.weaponTip.x - drawn.hand.x, dy = drawn.weaponTip.y - drawn.hand.y;
    return {drawn.hand.x, drawn.hand.y, std::atan2(-dx, -dy)};
}

}  // namespace kit
