// kit/cast.h: who is who. One entry per person the game shows (the eight playable characters, the
// companions' people, every named story person) with one look, and the creature each monster
// name is; every sheet that shows someone (field figure, heads-up face, menu face, status and
// save portraits, scene faces, the camp's shared body sheet) is painted from that entry. It also
// holds where the shared body sheets keep each person's cells, which the technique files the kit
// writes cut (tools/kit/techniques.cpp) and the painters fill.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kit {

enum class Weapon { None, Sword, Staff, Bow, Axe, Spear };

// One person's look, the same on every sheet.
struct Person {
    std::string_view code;   // the three-letter code of the person's sheets ("tia": figtial1, tiaF1, ...)
    std::string_view name;   // the name the game gives the person ("": the game writes none)
    uint32_t cloth, trim, skin, hair, boots;
    bool cape, skirt, longHair, hat;
    Weapon weapon;
    double build;            // shoulder width factor
};

std::span<const Person> Cast();
// The person of a code, or nullptr.
const Person* PersonOfCode(std::string_view code);
// The person a sheet shows: a leader's figure sheet (figtial1, costume variants included), status
// picture (ststial), a face sheet (tiaF1, livF2b), or a shared sheet's person code ("ptia").
const Person* PersonOfSheet(std::string_view sheet);
// The person of a Japanese name as the game writes it ("ティアル"); nullptr for none.
const Person* PersonOfName(std::string_view name);
// The eight playable characters in the game's order 1..8.
const Person* LeaderPerson(int character);

// A rectangle of a sheet.
struct SheetCell {
    int x = 0, y = 0, w = 0, h = 0;
};

// A person of a shared body sheet: the sheet, the person's code as the game's kind tables give it
// ("ptia"), and the cells its techniques cut: standing, two walking steps, a gesture and, where
// the person's scenes play a hurt motion, a hurt cell. The eight leaders stand where the save
// screen cuts their portraits from pam1.
struct SharedSheetPerson {
    std::string_view sheet;   // "pam1", "las1", "nik1"
    std::string_view code;    // the kind code: technique names begin with it
    std::string_view person;  // the cast code
    SheetCell stand, walkA, walkB, gesture;
    bool lying;               // drawn lying on the ground (the stand cell is wide and low)
    // Holds the cast entry's own weapon: a kind the game draws unarmed on a sheet of fighters
    // (the game draws the weapon of an armed kind over the figure, so that figure holds none).
    bool ownWeapon = false;
    SheetCell hurt{};         // w 0: the hurt motion shows the stand cell
};
std::span<const SharedSheetPerson> SharedSheetPeople();
// A story fighter of the fighters' sheet whose weapon the game draws over the figure (the armed
// kinds アリーチェ and アルフ), so that its techniques place that weapon step by step.
bool CarriesGameWeapon(const SharedSheetPerson& person);
// The person whose techniques a file name belongs to (the longest code it begins with), or nullptr.
const SharedSheetPerson* SharedSheetPersonOfTechnique(std::string_view techniqueName);

// A leader's own technique files (combo attacks, poses, jump attacks, the scenes' gestures) cut
// 64 x 128 cells from the parts of the figure sheet the hand-set poses leave free: the cell of
// pose row `row` (0 stand, 1 move, 2 attack, 3 hurt, 4 down, 5 pose, 6 jump, 7 guard), column 0..3.
SheetCell LeaderTechniqueCell(int row, int column);
// True for a technique file a leader plays on the leader's figure sheet ("tiawaz10", "lasido2").
bool IsLeaderTechnique(std::string_view techniqueName);

// The companion アリーチェ (code "zari") and the boss ヴァルガス (code "zval") fight as whole people,
// as tall as the leaders: their motions cut 64 x 128 cells of their sheets zari1 and zval1, two
// pose rows side by side in each band of 128: pose row `row` (the order of LeaderTechniqueCell's
// rows), column 0..3.
SheetCell TallPersonCell(int row, int column);
// True for a technique file of those two, and for their sheets.
bool IsTallPersonTechnique(std::string_view techniqueName);
bool IsTallPersonSheet(std::string_view sheet);
// True for a person's fighting sheet whose kind the game draws unarmed (ヴァルガス's zval1): the
// figure holds the person's own weapon; on the others the game lays the kind's weapon over it.
bool HoldsOwnWeapon(std::string_view sheet);

// What a creature is, by the body it is drawn with.
enum class Body {
    BigCat, Hound, Goblin, Bones, Jelly, Dragon, Floater, Statue, Caster, Insect, Plant, Bat, Dog, Cat,
    Butterfly, Sheep, Pig, Deer, Ray, Seahorse, Leaper, Angler, Scorpion, Spider, Crab, Snake, Demon,
    SkullDemon, Ghost, Wisp, Skull, Mummy, Knight, Harpy, Cactus, Thunder, Minotaur, Jackal, Kobold,
    Blade, Griffin, SeaBishop, Jellyfish, Lioness, Hippogriff, Wraith, Necromancer, Panther,
};
const char* BodyName(Body body);
// Every body, in the order of the enum.
std::span<const Body> Bodies();

// Where the face sheet (face.qas, 32 x 32 cells) holds a creature's or person's face that is not
// a leader's: each companion's face (the party screens) and each boss's icon (the boss bar), by
// the sprite sub-code the game keys them by; the sheet painted there is "<subCode>1".
struct FaceSheetCell {
    std::string_view subCode;
    int x, y;
    bool boss;   // a boss icon (else a companion's face)
};
std::span<const FaceSheetCell> FaceSheetCells();
// The body of a monster by its Japanese name ("ボスジャガー": a big cat); false when the name
// says nothing the table knows. `part` is set for a thing a creature summons or carries that the
// game cuts from that creature's sheet ("火柱" from the necromancer's, "アングラール触角" from the
// angler's): a sheet takes the body of its creature over the body of such a part.
bool BodyOfMonsterName(std::string_view name, Body& body, bool* part = nullptr);
// The body of a companion's field sheet ("zjab1") where the companion's own words decide it over
// the names of the kinds the tables also draw from that sheet (cast.cpp says which share it);
// false for a sheet no such companion walks.
bool BodyOfCompanionSheet(std::string_view sheet, Body& body);
// What a sheet of the body shows, in a few words ("a seahorse: a curled tail, a snout, a fin").
const char* BodyLook(Body body);

// The insects apart: what an insect's name says it is ("アント" an ant, "ボムビートル" a beetle).
enum class InsectKind { Beetle, Ant, Bee, Mosquito, Hopper };
// The insect a name of the insect body names; false for a name of another body or of no insect
// the table knows.
bool InsectOfMonsterName(std::string_view name, InsectKind& kind);
const char* InsectName(InsectKind kind);

}  // namespace kit
