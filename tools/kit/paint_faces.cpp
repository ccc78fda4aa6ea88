// kit/paint_faces.cpp: faces and portraits. A dialogue face sheet holds one person in the four
// cells the message window cycles, with the mood of its key; a leader's status portrait is a
// bust; the heads-up display's face sheet holds the leaders' faces, the companions' portraits and
// the bosses' icons, each the one its field sheet shows; a companion's status portrait shows it
// whole.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "kit/figure_creatures.h"
#include "kit/kit.h"

namespace kit {

// The cells of a dialogue face sheet (two by two): the face at rest, the mouth open, the eyes
// half shut and the eyes shut. The message window talks by switching between the first two and
// blinks through the others, so all four show the same person in the same place.
enum class Expression { Rest, Talking, EyesHalfShut, EyesShut };

// The mood a face shows, by the digit after the "F" of its face key ("morF3" angry). Every
// person's sheets use the same digits, so a scene's choice of key reads the same for everyone.
enum class Mood { Calm, Smile, Angry, Surprised, Laughing, Sad, Crying, Worried, Determined };

Mood MoodOfFaceKey(std::string_view name) {
    const size_t f = name.find('F');
    if (f != 3 || name.size() < 5) return Mood::Calm;
    switch (name[4]) {
        case '2': return Mood::Smile;
        case '3': return Mood::Angry;
        case '4': return Mood::Surprised;
        case '5': return Mood::Laughing;
        case '6': return Mood::Sad;
        case '7': return Mood::Crying;
        case '8': return Mood::Worried;
        case '9': return Mood::Determined;
        default: return Mood::Calm;
    }
}

void PaintFace(Canvas& cv, const CellBox& cell, const Looks& looks, Expression expression, Mood mood = Mood::Calm) {
    const double u = std::min(cell.w, cell.h) / 32.0;
    const double cx = cell.x + cell.w / 2.0, top = cell.y;
    const Colour lip = Shade(looks.skin, -0.4), mouthInside = FromRgb(0x6A2020), tongue = FromRgb(0xD86060);
    const Colour tear = FromRgb(0x90D0FF, 0.9), brow = Shade(looks.hair, -0.35);
    const bool talking = expression == Expression::Talking;
    // Shoulders, neck, face, hair.
    cv.Ellipse(cx, top + 33 * u, 12 * u, 7 * u, looks.cloth);
    cv.Capsule({cx, top + 20 * u}, {cx, top + 26 * u}, 3 * u, Shade(looks.skin, -0.1));
    if (looks.longHair) cv.RoundRect(cx - 9.5 * u, top + 7 * u, 19 * u, 19 * u, 6 * u, Shade(looks.hair, -0.15));
    cv.Ellipse(cx, top + 15 * u, 8 * u, 9.5 * u, looks.skin);
    cv.Ellipse(cx, top + 9.5 * u, 9.2 * u, 6 * u, looks.hair);
    cv.Ellipse(cx - 7.6 * u, top + 14 * u, 2.2 * u, 5.5 * u, looks.hair);
    cv.Ellipse(cx + 7.6 * u, top + 14 * u, 2.2 * u, 5.5 * u, looks.hair);
    cv.Ellipse(cx - 3.5 * u, top + 11.5 * u, 4.2 * u, 2.4 * u, looks.hair);
    cv.Ellipse(cx + 2.5 * u, top + 10.5 * u, 3 * u, 1.4 * u, Shade(looks.hair, 0.08));
    // A hat, as the person wears it in the field: a pointed crown on a brim over the hair.
    if (looks.hat) {
        const Colour hat = Shade(looks.trim, -0.2);
        cv.Polygon({{cx - 8.2 * u, top + 8.6 * u}, {cx + 8.2 * u, top + 8.6 * u}, {cx + 2.5 * u, top + 2.2 * u}}, hat);
        cv.Ellipse(cx, top + 8.8 * u, 10.5 * u, 1.5 * u, Shade(hat, -0.15));
        cv.Capsule({cx - 7.4 * u, top + 7.4 * u}, {cx + 7.4 * u, top + 7.4 * u}, 0.5 * u, Shade(looks.cloth, 0.1));
    }
    // Brows: the mood's slant, the inner ends (toward the middle) raised or lowered.
    double browInner = 13.6, browOuter = 13.6;
    switch (mood) {
        case Mood::Smile: case Mood::Laughing: browInner = 13.0; browOuter = 13.2; break;
        case Mood::Angry: browInner = 14.7; browOuter = 12.7; break;
        case Mood::Surprised: browInner = 12.4; browOuter = 12.6; break;
        case Mood::Sad: case Mood::Crying: case Mood::Worried: browInner = 12.6; browOuter = 14.2; break;
        case Mood::Determined: browInner = 14.2; browOuter = 13.1; break;
        case Mood::Calm: break;
    }
    const double browWidth = mood == Mood::Angry || mood == Mood::Determined ? 0.55 : 0.4;
    for (int side = -1; side <= 1; side += 2) {
        cv.Capsule({cx + side * 1.6 * u, top + browInner * u}, {cx + side * 5.0 * u, top + browOuter * u}, browWidth * u, brow);
    }
    // Eyes: a mood with its eyes shut (laughing, crying) keeps them so through the blink.
    const bool eyesClosedByMood = mood == Mood::Laughing || mood == Mood::Crying;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * 3.2 * u, ey = top + 16 * u;
        if (eyesClosedByMood) {
            if (mood == Mood::Laughing) {   // happy arcs
                cv.Capsule({ex - 1.5 * u, ey + 0.6 * u}, {ex, ey - 0.6 * u}, 0.32 * u, kInk);
                cv.Capsule({ex, ey - 0.6 * u}, {ex + 1.5 * u, ey + 0.6 * u}, 0.32 * u, kInk);
            } else {   // squeezed shut, the tears running down
                cv.Capsule({ex - 1.5 * u, ey - 0.2 * u}, {ex, ey + 0.6 * u}, 0.32 * u, kInk);
                cv.Capsule({ex, ey + 0.6 * u}, {ex + 1.5 * u, ey - 0.2 * u}, 0.32 * u, kInk);
                cv.Capsule({ex + side * 0.6 * u, ey + 1.4 * u}, {ex + side * 0.9 * u, ey + 5.2 * u}, 0.55 * u, tear);
            }
        } else {
            switch (expression) {
                case Expression::Rest:
                case Expression::Talking:
                    if (mood == Mood::Surprised) {   // wide open: the white all round
                        cv.Ellipse(ex, ey, 1.9 * u, 2.3 * u, FromRgb(0xFFFFFF));
                        cv.Ellipse(ex, ey, 1.0 * u, 1.3 * u, kInk);
                    } else {
                        const double open = mood == Mood::Angry || mood == Mood::Determined ? 1.2 : 1.7;
                        cv.Ellipse(ex, ey, 1.3 * u, open * u, kInk);
                        cv.Ellipse(ex + 0.4 * u, ey - 0.4 * u, 0.45 * u, 0.45 * u, FromRgb(0xFFFFFF, 0.9));
                        if (mood == Mood::Angry || mood == Mood::Determined) {   // lids pressed down toward the middle
                            cv.Capsule({ex - side * 1.7 * u, ey - 1.5 * u}, {ex + side * 1.7 * u, ey - 0.9 * u}, 0.3 * u, kInk);
                        }
                        if (mood == Mood::Sad || mood == Mood::Worried) {   // lids sloping down outward
                            cv.Capsule({ex - side * 1.7 * u, ey - 1.9 * u}, {ex + side * 1.7 * u, ey - 1.3 * u}, 0.3 * u, kInk);
                        }
                    }
                    break;
                case Expression::EyesHalfShut:
                    cv.Ellipse(ex, ey + 0.5 * u, 1.3 * u, 0.9 * u, kInk);
                    cv.Capsule({ex - 1.6 * u, ey - 0.3 * u}, {ex + 1.6 * u, ey - 0.3 * u}, 0.35 * u, Shade(looks.skin, -0.35));
                    break;
                case Expression::EyesShut:
                    cv.Capsule({ex - 1.5 * u, ey + 0.4 * u}, {ex + 1.5 * u, ey + 0.4 * u}, 0.3 * u, kInk);
                    break;
            }
        }
        const double blush = mood == Mood::Smile || mood == Mood::Laughing || mood == Mood::Crying ? 0.6 : 0.35;
        cv.Ellipse(cx + side * 5 * u, top + 19 * u, 1.6 * u, 0.9 * u, FromRgb(0xF07070, blush));
    }
    if (mood == Mood::Worried) {   // a bead of sweat on the temple
        cv.Polygon({{cx + 6.6 * u, top + 11.2 * u}, {cx + 5.8 * u, top + 13.4 * u}, {cx + 7.4 * u, top + 13.4 * u}}, tear);
        cv.Ellipse(cx + 6.6 * u, top + 13.6 * u, 0.85 * u, 0.85 * u, tear);
    }
    if (mood == Mood::Angry) {   // a vein mark on the brow
        const double vx = cx + 5.2 * u, vy = top + 11.6 * u;
        cv.Capsule({vx - 0.9 * u, vy}, {vx + 0.9 * u, vy}, 0.25 * u, FromRgb(0xD03030));
        cv.Capsule({vx, vy - 0.9 * u}, {vx, vy + 0.9 * u}, 0.25 * u, FromRgb(0xD03030));
    }
    // The mouth: the mood's shape, open while talking.
    const double my = top + 22 * u;
    switch (mood) {
        case Mood::Calm:
            if (talking) {
                cv.Ellipse(cx, my + 0.2 * u, 1.5 * u, 1.1 * u, mouthInside);
            } else {
                cv.Taper({cx - 1.5 * u, my - 0.6 * u}, {cx, my}, 0.25 * u, 0.35 * u, lip);
                cv.Taper({cx + 1.5 * u, my - 0.6 * u}, {cx, my}, 0.25 * u, 0.35 * u, lip);
            }
            break;
        case Mood::Smile:
            if (talking) {
                cv.Polygon({{cx - 2.4 * u, my - 0.8 * u}, {cx + 2.4 * u, my - 0.8 * u}, {cx + 1.2 * u, my + 1.2 * u}, {cx - 1.2 * u, my + 1.2 * u}},
                           mouthInside);
                cv.Ellipse(cx, my + 0.7 * u, 1.0 * u, 0.5 * u, tongue);
            } else {
                cv.Taper({cx - 2.4 * u, my - 1.0 * u}, {cx, my + 0.2 * u}, 0.3 * u, 0.4 * u, lip);
                cv.Taper({cx + 2.4 * u, my - 1.0 * u}, {cx, my + 0.2 * u}, 0.3 * u, 0.4 * u, lip);
            }
            break;
        case Mood::Laughing:
            cv.Polygon({{cx - 2.6 * u, my - 1.0 * u}, {cx + 2.6 * u, my - 1.0 * u}, {cx + 1.4 * u, my + (talking ? 2.0 : 1.2) * u},
                        {cx - 1.4 * u, my + (talking ? 2.0 : 1.2) * u}},
                       mouthInside);
            cv.Ellipse(cx, my + (talking ? 1.3 : 0.7) * u, 1.2 * u, 0.6 * u, tongue);
            break;
        case Mood::Angry:
            if (talking) {   // shouting: wide, the teeth showing
                cv.RoundRect(cx - 2.3 * u, my - 1.0 * u, 4.6 * u, 2.4 * u, 0.8 * u, mouthInside);
                cv.Rect(cx - 1.9 * u, my - 0.9 * u, 3.8 * u, 0.6 * u, FromRgb(0xF8F8F0));
            } else {   // a frown
                cv.Taper({cx - 2.0 * u, my + 0.6 * u}, {cx, my - 0.2 * u}, 0.3 * u, 0.4 * u, lip);
                cv.Taper({cx + 2.0 * u, my + 0.6 * u}, {cx, my - 0.2 * u}, 0.3 * u, 0.4 * u, lip);
            }
            break;
        case Mood::Surprised:
            cv.Ellipse(cx, my + 0.3 * u, (talking ? 1.5 : 1.0) * u, (talking ? 1.9 : 1.3) * u, mouthInside);
            break;
        case Mood::Sad:
        case Mood::Crying:
            if (talking) {
                cv.Ellipse(cx, my + 0.4 * u, 1.4 * u, 0.9 * u, mouthInside);
            } else {
                cv.Taper({cx - 1.7 * u, my + 0.7 * u}, {cx, my}, 0.25 * u, 0.35 * u, lip);
                cv.Taper({cx + 1.7 * u, my + 0.7 * u}, {cx, my}, 0.25 * u, 0.35 * u, lip);
            }
            break;
        case Mood::Worried:   // a wavering line, parted while talking
            for (int k = 0; k < 4; ++k) {
                const double x0 = cx - 2.0 * u + k * 1.0 * u;
                cv.Capsule({x0, my + (k % 2 ? -0.35 : 0.35) * u}, {x0 + 1.0 * u, my + (k % 2 ? 0.35 : -0.35) * u}, 0.28 * u, lip);
            }
            if (talking) cv.Ellipse(cx, my + 0.8 * u, 0.9 * u, 0.6 * u, mouthInside);
            break;
        case Mood::Determined:
            if (talking) {
                cv.RoundRect(cx - 1.6 * u, my - 0.5 * u, 3.2 * u, 1.3 * u, 0.5 * u, mouthInside);
            } else {
                cv.Capsule({cx - 1.8 * u, my}, {cx + 1.8 * u, my}, 0.35 * u, lip);
            }
            break;
    }
    cv.Capsule({cx - 4 * u, top + 27.5 * u}, {cx + 4 * u, top + 27.5 * u}, 0.7 * u, looks.trim);
    cv.OutlineShapes(cell.x, cell.y, cell.w, cell.h, kInk);
}

namespace {

// Who a sheet of the manifest shows ("zjag1", "zari1"), with the look its own painter gives it: a
// person of the cast, or a creature. Its status portrait and its face-sheet cell are painted
// from this, so they show the one the field shows.
struct SheetLook {
    const Person* person = nullptr;
    CreatureLook creature;
};

SheetLook LookOfSheet(const BuildOptions& options, const std::string& sheet) {
    SheetLook look;
    look.person = PersonOfSheet(sheet);
    if (look.person != nullptr) return look;
    static std::mutex lock;
    static std::map<std::string, std::vector<PictureSpec>> manifests;
    PictureSpec spec;
    {
        const std::lock_guard<std::mutex> hold(lock);
        const std::filesystem::path path = options.contentFolder / "pictures.tsv";
        auto [it, fresh] = manifests.try_emplace(path.string());
        if (fresh && std::filesystem::is_regular_file(path)) it->second = ReadPictureManifest(path);
        const auto row = std::find_if(it->second.begin(), it->second.end(), [&](const PictureSpec& p) { return p.name == sheet; });
        if (row != it->second.end()) {
            spec = *row;
        } else {   // a sheet the manifest lacks: a creature of its code in a colour of its name
            spec.folder = "data\\qlcg\\ch2";
            spec.name = sheet;
            spec.form = ".qas";
            spec.colour = NameHash(sheet) & 0xFFFFFF;
            spec.kind = "monster";
        }
    }
    // The same job the sheet's painter gets (pictures.cpp), so the same colours come out.
    Canvas none(1, 1);
    PaintJob job{spec, none, Rng(NameHash(spec.folder + "\\" + spec.name + spec.form)), FromRgb(spec.colour), options};
    look.creature = CreatureLookFor(job, spec.kind == "companion");
    return look;
}

// Where a creature's face is, in creature sizes from the middle of its feet (u forward, v up),
// and how far around it a head-and-shoulders view reaches.
struct Focus {
    double u, v, reach;
};
Focus HeadOf(Body body) {
    switch (body) {
        case Body::BigCat: return {0.4, 0.62, 0.26};
        case Body::Hound: return {0.42, 0.66, 0.28};
        case Body::Insect: return {0.18, 0.42, 0.26};
        case Body::Bones: return {0.04, 0.8, 0.2};
        case Body::Jelly: return {0.05, 0.24, 0.38};
        case Body::Dragon: return {0.32, 0.7, 0.26};
        case Body::Floater: return {0.0, 0.52, 0.32};
        case Body::Statue: return {0.0, 0.72, 0.22};
        case Body::Caster: return {0.03, 0.7, 0.24};
        case Body::Plant: return {0.0, 0.74, 0.28};
        case Body::Dog: return {0.4, 0.57, 0.25};
        case Body::Cat: return {0.36, 0.56, 0.26};
        case Body::Butterfly: return {0.04, 0.58, 0.4};
        case Body::Sheep: return {0.38, 0.46, 0.24};
        case Body::Pig: return {0.38, 0.38, 0.26};
        case Body::Deer: return {0.34, 0.76, 0.3};
        case Body::Bat: return {0.04, 0.58, 0.34};
        case Body::Ray: return {0.12, 0.38, 0.4};
        case Body::Seahorse: return {0.08, 0.9, 0.24};
        case Body::Leaper: return {0.1, 0.32, 0.36};
        case Body::Angler: return {0.12, 0.4, 0.38};
        case Body::Scorpion: return {0.12, 0.24, 0.38};
        case Body::Spider: return {0.0, 0.3, 0.38};
        case Body::Crab: return {0.0, 0.32, 0.42};
        case Body::Snake: return {0.3, 0.58, 0.24};
        case Body::Demon: case Body::SkullDemon: return {0.06, 0.74, 0.26};
        case Body::Ghost: return {0.06, 0.9, 0.26};
        case Body::Wisp: return {0.0, 0.54, 0.36};
        case Body::Skull: return {0.0, 0.62, 0.3};
        case Body::Mummy: return {0.04, 0.86, 0.2};
        case Body::Knight: return {-0.05, 0.56, 0.3};   // the open neck and the helm under its arm
        case Body::Harpy: return {0.06, 0.82, 0.17};
        case Body::Cactus: return {0.06, 0.6, 0.3};
        case Body::Thunder: return {0.0, 0.74, 0.42};
        case Body::Blade: return {0.0, 0.45, 0.42};
        case Body::Griffin: return {0.36, 0.62, 0.26};
        case Body::SeaBishop: return {0.05, 0.72, 0.26};
        case Body::Jellyfish: return {0.08, 0.78, 0.32};
        case Body::Hippogriff: return {0.34, 0.78, 0.28};
        case Body::Wraith: return {0.06, 0.98, 0.26};
        case Body::Necromancer: return {0.03, 0.7, 0.26};
        case Body::Panther: return {0.31, 0.52, 0.16};
        case Body::Goblin: case Body::Kobold: case Body::Minotaur: case Body::Jackal: case Body::Lioness:
            return {0.0, 0.0, 0.0};   // drawn as a person's head
    }
    return {0.0, 0.5, 0.4};
}

// The creature standing, drawn so that its size is `size` and the point (u, v) of its body falls
// on (atX, atY) of the canvas.
void DrawCreatureAt(Canvas& cv, const CreatureLook& c, double size, double u, double v, double atX, double atY) {
    constexpr double kShare = 0.56;
    const double side = size / kShare;
    const double ground = atY + v * size;
    const CellBox virtualCell{0, static_cast<int>(std::lround(atX - u * size - side / 2)),
                              static_cast<int>(std::lround(ground - side + std::max(2.0, side * 0.06))),
                              static_cast<int>(std::lround(side)), static_cast<int>(std::lround(side))};
    DrawBody(cv, virtualCell, c, kCreaturePoses[0], kShare);
}

// A creature drawn as a small person, standing, its head's middle on (atX, atY), the head
// `headRadius` pixels across the middle.
void DrawPersonHeadAt(Canvas& cv, const Looks& looks, double headRadius, double atX, double atY) {
    const double height = headRadius / 0.085;
    const double ground = atY + height * 0.86;
    const double side = height * 1.2;
    const CellBox virtualCell{0, static_cast<int>(std::lround(atX - side / 2)),
                              static_cast<int>(std::lround(ground - side + std::max(2.0, side * 0.06))),
                              static_cast<int>(std::lround(side)), static_cast<int>(std::lround(side))};
    DrawHumanoidAt(cv, virtualCell, kPoses[0], looks, height);
}

uint32_t RingColour(bool boss) { return boss ? 0xB83A30 : 0xD8B860; }

// Where a face-sheet cell's frame lies, from the cell's top-left corner: a boss's icon is a round
// frame filling the cell (the boss bar shows it alone). A companion's face is an upright oval in
// the cell's left part: the member panel lays its level and experience label plates over the
// cell from 23 pixels across and 2 down, so the portrait stays left of them.
struct FaceFrame {
    double cx, cy, rx, ry;   // the frame's middle and its inner radii (the ring lies outside them)
};
constexpr int kCompanionFaceWidth = 23;   // the columns of a companion's cell the label plates leave
FaceFrame FaceFrameOf(const CellBox& cell, bool boss) {
    if (boss) {
        const double r = std::min(cell.w, cell.h) / 2.0 - 3.5;
        return {cell.w / 2.0, cell.h / 2.0, r, r};
    }
    // The ring's outer edge a pixel clear of the cell's edges and of the plates.
    return {kCompanionFaceWidth / 2.0 + 0.25, cell.h / 2.0, kCompanionFaceWidth / 2.0 - 3.0, cell.h / 2.0 - 2.5};
}

// A face-sheet cell of a creature or a person: the head in its frame (a boss's red, a
// companion's gold).
void PaintCreatureFace(Canvas& cv, const CellBox& cell, const SheetLook& look, bool boss) {
    const FaceFrame frame = FaceFrameOf(cell, boss);
    const double cx = cell.x + frame.cx, cy = cell.y + frame.cy;
    const double small = std::min(frame.rx, frame.ry);
    // The head drawn on a canvas of its own, then laid inside the frame.
    Canvas head(cell.w, cell.h);
    Colour ground = FromRgb(0x303448);
    if (look.person != nullptr) {
        const double side = small * 2.6;
        const CellBox bust{0, static_cast<int>(std::lround(frame.cx - side / 2)), static_cast<int>(std::lround(frame.cy - side * 0.47)),
                           static_cast<int>(std::lround(side)), static_cast<int>(std::lround(side))};
        PaintFace(head, bust, LooksOf(*look.person), Expression::Rest);
    } else if (DrawnAsPerson(look.creature.body)) {
        DrawPersonHeadAt(head, look.creature.person, small * 0.75, frame.cx, frame.cy + small * 0.1);
    } else {
        const Focus f = HeadOf(look.creature.body);
        DrawCreatureAt(head, look.creature, small / f.reach, f.u, f.v, frame.cx, frame.cy);
        // A dark creature (the headless knight, the necromancer, the black panther) on a pale ground,
        // others on a dark one.
        const Colour body = look.creature.looks.body;
        const bool dark = 0.3 * body.r + 0.59 * body.g + 0.11 * body.b < 0.3;
        ground = dark ? FromRgb(0xA8B0C0) : Lerp(FromRgb(0x202030), look.creature.looks.belly, 0.25);
    }
    cv.Ellipse(cx, cy, frame.rx + 1.5, frame.ry + 1.5, FromRgb(RingColour(boss)));
    cv.Ellipse(cx, cy, frame.rx, frame.ry, ground);
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
            const uint32_t p = head.At(x, y);
            if ((p >> 24) == 0) continue;
            // How far inside the oval the pixel lies, in pixels along the smaller radius.
            const double d = std::hypot((x + 0.5 - frame.cx) / frame.rx, (y + 0.5 - frame.cy) / frame.ry);
            const double inside = std::clamp((1 - d) * small + 0.5, 0.0, 1.0);
            if (inside <= 0) continue;
            cv.Blend(cell.x + x, cell.y + y,
                     Colour{((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0, (p >> 24) / 255.0}, inside);
        }
    }
    // The ring: the band between the outer and the inner oval, darkened.
    Canvas ring(cell.w, cell.h);
    ring.Ellipse(frame.cx, frame.cy, frame.rx + 1.5, frame.ry + 1.5, Shade(FromRgb(RingColour(boss)), -0.35));
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
            const uint32_t p = ring.At(x, y);
            if ((p >> 24) == 0) continue;
            const double d = std::hypot((x + 0.5 - frame.cx) / frame.rx, (y + 0.5 - frame.cy) / frame.ry);
            if (d < 1.0) continue;
            cv.Blend(cell.x + x, cell.y + y,
                     Colour{((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0, (p >> 24) / 255.0}, 1.0);
        }
    }
}

// A companion's status portrait: a person as a head-and-shoulders portrait like the leaders', a
// creature standing whole, large, in the part of the picture the status and party screens show.
void PaintCompanionPortrait(PaintJob& job, const SheetLook& look) {
    Canvas& cv = job.canvas;
    // The status screen draws the picture at 0.8 from (303, 80), right of the leader's panel
    // words (to x 445 down to y 303) and the companion's (to x 392 below), above the letterbox
    // bar at y 450; the roster at 0.8 from (-30, 5) on its board from y 30. The companion stands
    // in the part both leave free, (184, 40)-(420, 460).
    const CellBox box{0, 184, 40, 236, 420};
    cv.Clip(0, 0, job.spec.width, job.spec.height);
    if (look.person != nullptr) {
        const CellBox bust{0, 184, 150, 236, 236};
        cv.Clip(bust.x, bust.y, bust.w, bust.h);
        PaintFace(cv, bust, LooksOf(*look.person), Expression::Rest);
    } else if (DrawnAsPerson(look.creature.body)) {
        GroundShadow(cv, box, box.w * 0.5);
        DrawHumanoid(cv, box, kPoses[0], look.creature.person, 0.8);
        cv.OutlineShapes(0, 0, job.spec.width, job.spec.height, kInk, 3);
    } else {
        GroundShadow(cv, box, box.w * 0.7);
        const double size = box.w * 0.7;
        DrawCreatureAt(cv, look.creature, size, 0.0, 0.0, box.x + box.w / 2.0, box.y + box.h - std::max(2.0, box.h * 0.06));
        cv.OutlineShapes(0, 0, job.spec.width, job.spec.height, kInk, 3);
    }
    cv.Unclip();
}

}  // namespace

Body CreatureBodyOfSheet(const BuildOptions& options, const std::string& sheet) {
    return LookOfSheet(options, sheet).creature.body;
}

void PaintFaces(PaintJob& job) {
    // A companion's status portrait (stsz<code>): the companion its field sheet <code>1 shows.
    if (job.spec.name.rfind("stsz", 0) == 0) {
        PaintCompanionPortrait(job, LookOfSheet(job.options, job.spec.name.substr(3) + "1"));
        return;
    }
    // A leader's status portrait (one cell smaller than the picture): a bust. The status screen
    // draws the whole picture at 0.8 from (-75, -67), beside panel words that begin at x 195 and
    // under the letterbox bar to y 30; the roster draws it at 0.8 from (-30, 5) on its board
    // (15, 30)-(335, 450). Both show the picture's part (94, 121)-(337, 512): the bust lies
    // inside it, its chest cut flat, and the rest stays clear.
    const bool oneWholeCell = 2 * job.spec.cellWidth > job.spec.width && 2 * job.spec.cellHeight > job.spec.height;
    if (oneWholeCell && (job.spec.cellWidth < job.spec.width || job.spec.cellHeight < job.spec.height)) {
        Rng rng(NameHash(job.spec.name));
        PaintJob personJob{job.spec, job.canvas, rng, Lerp(job.family, FromRgb(rng.Next() & 0xFFFFFF), 0.6), job.options};
        constexpr int kBustSize = 304, kBustCentreX = 216, kBustTop = 150;   // shoulders 24/32 of the size wide
        const CellBox cell{0, kBustCentreX - kBustSize / 2, kBustTop, kBustSize, kBustSize};
        job.canvas.Clip(cell.x, cell.y, cell.w, cell.h);
        PaintFace(job.canvas, cell, LooksFor(personJob), Expression::Rest);
        job.canvas.Unclip();
        return;
    }
    const bool dialogueSheet = job.Columns() == 2 && job.Rows() == 2;
    if (dialogueSheet) {
        // One person (the cast's look of the sheet's person, else one seeded by the sheet's name)
        // with the mood of the key's digit, in the four cells the message window cycles.
        Rng rng(NameHash(job.spec.name));
        PaintJob personJob{job.spec, job.canvas, rng, Lerp(job.family, FromRgb(rng.Next() & 0xFFFFFF), 0.6), job.options};
        const Looks looks = LooksFor(personJob);
        const Mood mood = MoodOfFaceKey(job.spec.name);
        constexpr Expression kCells[] = {Expression::Rest, Expression::Talking, Expression::EyesHalfShut,
                                         Expression::EyesShut};
        ForEachCell(job, [&](const CellBox& cell) { PaintFace(job.canvas, cell, looks, kCells[cell.index], mood); });
        return;
    }
    // A sheet of small portraits: a different person in every cell, seeded by the cell's place.
    // The heads-up display's face sheet grew from eight columns to eleven to hold the boss icons;
    // its first eight columns keep the people of the eight-column sheet.
    const int seedColumns = job.spec.name == "face" ? 8 : job.Columns();
    ForEachCell(job, [&](const CellBox& cell) {
        const int column = cell.x / job.spec.cellWidth, row = cell.y / job.spec.cellHeight;
        const int seed = column < seedColumns ? row * seedColumns + column : 100000 + row * 64 + column;
        Rng rng(NameHash(job.spec.name) ^ (static_cast<uint32_t>(seed) * 2654435761u));
        PaintJob cellJob{job.spec, job.canvas, rng, Lerp(job.family, FromRgb(rng.Next() & 0xFFFFFF), 0.6), job.options};
        // The heads-up display cuts each leader's face from its own cell of this sheet, the party
        // screens each companion's, the boss bar each boss's icon.
        if (job.spec.name == "face") {
            for (const FaceSheetCell& f : FaceSheetCells()) {
                if (f.x == cell.x && f.y == cell.y) {
                    PaintCreatureFace(job.canvas, cell, LookOfSheet(job.options, std::string(f.subCode) + "1"), f.boss);
                    return;
                }
            }
            static const int kLeaderFaceCells[8][2] = {{160, 0}, {96, 0}, {192, 0}, {128, 0}, {32, 32}, {32, 0}, {0, 96}, {160, 32}};
            for (int character = 1; character <= 8; ++character) {
                const int* at = kLeaderFaceCells[character - 1];
                if (at[0] == cell.x && at[1] == cell.y) {
                    PaintFace(job.canvas, cell, LooksOf(*LeaderPerson(character)), Expression::Rest);
                    return;
                }
            }
        }
        PaintFace(job.canvas, cell, LooksFor(cellJob), Expression::Rest);
    });
}

}  // namespace kit
