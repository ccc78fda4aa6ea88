// kit/figure_creatures.h: the creatures the figure painters draw: their poses and looks
// (paint_creatures.cpp), the eight families' drawing (paint_creature_families.cpp) and the body
// plans of their own (paint_creatures_land.cpp, paint_creatures_air_water.cpp,
// paint_creatures_undead.cpp). Every creature faces right (+x) and stands on its cell's floor.
#pragma once
#include <array>

#include "kit/cast.h"
#include "kit/figure_drawing.h"
#include "kit/figure_people.h"

namespace kit {

// ---- poses and looks (paint_creatures.cpp) ----

struct CreaturePose {
    double bob = 0;      // up and down, in body heights
    double stretch = 0;  // squash (-) and stretch (+)
    double lunge = 0;    // forward reach of the attack
    double flap = 0;     // wings and legs, -1..1
    bool hurt = false;
    double down = 0;     // 0..1 collapsed
    // A holder's hold cells: where the leader it seized hangs (sheet pixels), `holds` points
    // (the second where a second holder cut from the same cells holds it); the holder's hands,
    // jaws, legs or coils close there.
    int holds = 0;
    Point hold[2];
};

// 0, 1 stand; 2..5 move; 6..8 attack; 9 hurt; 10, 11 down.
extern const std::array<CreaturePose, 12> kCreaturePoses;

// The creatures' size in their 64 x 64 cells.
inline constexpr double kCreatureShare = 0.56;
// The armed skeletons and goblins stand taller in their cells, grown to the weapons the game lays
// over them (a leader's, drawn for figures about 100 pixels tall).
inline constexpr double kArmedCreatureShare = 0.8;

// The pose the cell at `column` of pose row `row` shows (the techniques cut one kind of pose per
// row: stand, move, attack, hurt, down, pose, jump, guard).
CreaturePose CreaturePoseAt(int row, int column);

struct CreatureLooks {
    Colour body, belly, accent, eye;
    bool companion = false;
    bool spots = false;   // a big cat's rosettes and round ears
    bool ears = false;    // a hound's pointed ears
    double stance = 1.0;  // height of the body over the ground: a big cat stands tall and deep-chested
    bool armed = false;   // the game lays a weapon over it: its hand holds none of its own
    bool fishHead = false;   // a caster with a fish's head and a bishop's mitre
    InsectKind insect = InsectKind::Beetle;   // which insect an insect's body is
    bool metal = false;   // plated in bright steel (the metal scorpion)
    bool fiery = false;   // a dragon with a salamander's flames on its pale scales
    bool bomb = false;    // a bomb beetle: a lit fuse on its back
    bool flower = false;  // a plant: the man-eater's flower, a small bloom on leaves with a vine
    bool ball = false;    // a cactus: the round spiny ball a cactus throws
    bool stone = false;   // a caster: a statue of it in stone on a plinth
    bool tank = false;    // a scorpion: the armoured tank, a domed shell and a cannon for a sting
    bool antLion = false; // a big cat: the ant-lion, a maned lion before an ant's body
    bool shadow = false;  // a caster: the shadow lich, a spread cloak of shadow and a spiked crown
    bool leafy = false;   // a goblin: the wood goblin, a great leaf over its head and a leaf skirt
};

// A creature's eye of radius `r` at (x, y), crossed out when hurt.
void Eye(Canvas& cv, double x, double y, double r, const CreatureLooks& l, bool hurt);

// A creature's one look: its body, the family it is drawn with (for the bodies the families
// draw), its colours, and, for the bodies drawn as small people (goblins, kobolds, the minotaur,
// the jackal-headed god), the person it is drawn as. Every picture of the creature is painted
// from it.
struct CreatureLook {
    Body body = Body::Bones;
    CreatureFamily family = CreatureFamily::Beast;
    CreatureLooks looks;
    Looks person;
    Colour hair, skin;   // a harpy's
};

// The look of the creature a monster or companion sheet shows.
CreatureLook CreatureLookFor(PaintJob& job, bool companion);
// True for the bodies drawn as small people.
bool DrawnAsPerson(Body body);
// Draws the creature of `c` in `cell` in the pose `p`, at `share` of the cell.
void DrawBody(Canvas& cv, const CellBox& cell, const CreatureLook& c, const CreaturePose& p, double share, int column = 0);

// The minotaur and the kobolds (paint_creatures_beastfolk.cpp): a person's pose at `height`
// pixels on the cell's floor, `bulk` times a person's breadth, with the head `looks.beastHead`
// names (a bull's or a dog's); the front fist closes on `grip` (sheet pixels), and the back one
// on `backGrip` where it holds something too.
DrawnFigure DrawBeastFolk(Canvas& cv, const CellBox& cell, const Pose& pose, const Looks& looks, double height, double bulk,
                          const Point& grip, const Point* backGrip = nullptr);

// ---- the families (paint_creature_families.cpp) ----

// A floater's body hangs over the ground by its pose; an armed one holds its weapon in a tendril
// reaching ahead and down from it.
Point FloaterCentre(double cx, double ground, double s, const CreaturePose& p);
Point FloaterHand(const Point& centre, double s, const CreaturePose& p);

// A skeleton's sword hand and the way its blade points (radians, counter-clockwise on screen
// from upright), for a skeleton of size `s` standing on `ground` centred at `cx`. The game lays
// its weapon picture with the grip on this hand.
struct SkullArm {
    Point shoulder, hand;
    double blade = 0;
};
SkullArm SkullArmOf(double cx, double ground, double s, const CreaturePose& p);

// A creature of one of the eight families in `cell`, at `sizeShare` of it.
void DrawCreature(Canvas& cv, const CellBox& cell, CreatureFamily family, const CreaturePose& p, const CreatureLooks& l,
                  double sizeShare);

// ---- body plans of their own ----
// Each creature drawn as what its name says, facing right (+x), standing on the cell's floor,
// posed by the same creature poses as the families. Each returns where its neck is (a
// companion's ribbon and a hurt creature's flash go there).

struct BodyFrame {
    double s, ground, cx, sq;
};
BodyFrame FrameOf(const CellBox& cell, const CreaturePose& p, double sizeShare);

// On the ground (paint_creatures_land.cpp): beasts on four legs, crawlers and plants.
void DrawPlant(Canvas& cv, const CellBox& cell, const CreaturePose& p, const CreatureLooks& l, double sizeShare);
Point DrawDog(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawCat(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawPanther(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawSheep(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawPig(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawDeer(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawGriffin(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawHippogriff(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawScorpion(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawSpider(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawCrab(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawSnake(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawCactus(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);

// In the air and the water (paint_creatures_air_water.cpp).
Point DrawButterfly(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawBat(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawHarpy(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l, const Colour& hair, const Colour& skin);
Point DrawThunder(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawBlade(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l, int column);
Point DrawRay(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawSeahorse(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawLeaper(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawAngler(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawJellyfish(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);

// The insects (paint_creatures_insects.cpp): the ant, the bee, the mosquito, the hopper and the
// beetle, each by its own painter.
Point DrawInsectOfKind(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);

// The dead and the demons (paint_creatures_undead.cpp).
Point DrawDemon(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l, bool skull);
Point DrawGhost(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawWraith(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawWisp(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawFlyingSkull(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawMummy(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawHeadlessKnight(Canvas& cv, const CellBox& cell, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);
Point DrawNecromancer(Canvas& cv, const BodyFrame& f, const CreaturePose& p, const CreatureLooks& l);

}  // namespace kit
