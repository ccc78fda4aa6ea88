// kit/techniques.cpp: technique files (.qln) and effect animation files (.qlf) made from the
// templates of content/techniques.tsv, one family of files per row (see the manifest's head for
// the templates, their numbers and the sheet layout they draw from).
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "kit/cast.h"
#include "kit/creature_cells.h"
#include "kit/figures.h"
#include "kit/kit.h"
#include "kit/leader_defeats.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

// Actor sheets: 64 x 64 cells (the leaders' 64 x 128), anchored at the figure's feet; one row of cells
// per kind of pose.
constexpr int kCell = 64;
enum PoseRow { kStandRow = 0, kMoveRow = 1, kAttackRow = 2, kHurtRow = 3, kDownRow = 4, kPoseRow = 5,
               kJumpRow = 6, kGuardRow = 7 };

// The numbers of a row: "key=value" tokens; a key the row does not give takes the template's
// default.
class Numbers {
public:
    Numbers(const Table& table, const Table::Row& row, const std::string& cell) : table_(table), row_(row) {
        std::istringstream in(cell);
        std::string token;
        while (in >> token) {
            const size_t eq = token.find('=');
            if (eq == std::string::npos || eq == 0) table_.Fail(row_, "numbers: expected key=value, got " + token);
            values_[token.substr(0, eq)] = token.substr(eq + 1);
        }
    }
    double Get(const std::string& key, double fallback) const {
        const auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        try {
            size_t used = 0;
            const double v = std::stod(it->second, &used);
            if (used == it->second.size()) return v;
        } catch (const std::exception&) {
        }
        table_.Fail(row_, "numbers: " + key + " is not a number: " + it->second);
    }
    int Int(const std::string& key, int fallback) const { return static_cast<int>(Get(key, fallback)); }
    std::string Text(const std::string& key, const std::string& fallback) const {
        const auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }

private:
    const Table& table_;
    const Table::Row& row_;
    std::map<std::string, std::string> values_;
};

std::string Fixed(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// The options of the build under way when its content has pictures to paint, for the grips read
// from a painted sheet; null otherwise.
thread_local const BuildOptions* gPictures = nullptr;

// Writes the lines of one technique.
class Script {
public:
    void Line(const std::string& s) { text_ += s + "\r\n"; }
    // One sprite cell (column, pose row) for `frames` frames, lifted by `lift`: a cell of the
    // 64 x 64 grid, of a leader's figure sheet, or of a person's cells on a shared sheet.
    void Cell(int column, int row, int frames, int lift = 0) { CellSteps(column, row, frames, lift, false); }
    // The same cell shown a frame at a time, each frame followed by a follow-up point (REN): an
    // attack pressed at any moment while it shows starts on the next frame. The weapon's place is
    // one track record for the whole cell, as for a cell shown at once.
    void FollowUpCell(int column, int row, int frames, int lift = 0) {
        if (frames > 0) CellSteps(column, row, frames, lift, true);
    }
    void CellSteps(int column, int row, int frames, int lift, bool followUps) {
        // A holder's posing row holds the leader in its cells after the first: its other motions
        // there (an entrance, a spell) keep to the first, so no grasp closes on nobody.
        if (holder_ && !holding_ && row == kPoseRow) column = 0;
        SheetCell c{column * kCell, row * kCell, kCell, kCell};
        SheetCell own;
        if (gridHold_ != nullptr && gridHold_->Cell(row, column, own)) {
            c = own;
        } else if (creature_) {
            c = block_.Cell(row, column);
        } else if (leader_) {
            c = LeaderTechniqueCell(row, column);
        } else if (tallPerson_) {
            c = TallPersonCell(row, column);
        } else if (person_ != nullptr) {
            c = person_->stand;
            if (row == kMoveRow) c = column % 2 == 0 ? person_->walkA : person_->walkB;
            if (row == kPoseRow && (column == 1 || column == 2)) c = person_->gesture;
            if (row == kHurtRow && person_->hurt.w > 0) c = person_->hurt;
        }
        const auto hy = [&](int shown) {
            Line("HY," + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.w) + "," +
                 std::to_string(c.h) + "," + std::to_string(-c.w / 2) + "," + std::to_string(-c.h) + "," +
                 std::to_string(shown) + "," + std::to_string(lift) + ",0");
        };
        if (!followUps) {
            hy(frames);
        } else {
            for (int k = 0; k < frames; ++k) {
                hy(1);
                Line("REN");
            }
        }
        // The weapon the game lays over an armed figure follows the cells step by step: its grip
        // on the hand the painter drew in this cell (kit/figures.h), as long as the cell.
        if (leader_) {
            Weapon(LeaderTechniqueGrip(row, column, facesRight_), frames);
        } else if (tallArmed_ && gPictures != nullptr) {
            // The armed companion's, read from her painted sheet (so only where the kit has its
            // pictures).
            Weapon(TallPersonTechniqueGrip(*gPictures, row, column), frames);
        } else if (creatureGrip_ != nullptr) {
            // An armed creature's weapon, on the hand the creature painter drew: its grip in a
            // 64-pixel box, set in the box the figure is drawn in (creature_cells.h).
            WeaponGrip g = creatureGrip_(row, column);
            if (creature_ && holdHand_ && row == kPoseRow && column >= 1) {
                // A hold cell: the fist holds the leader where the hold places it.
                g.x = c.w / 2.0 + holdX_;
                g.y = c.h + holdY_;
            } else if (creature_ && liftHand_ && row == kGuardRow && column == 1) {
                // The lift cell: the fist raised where the lift places the leader.
                g.x = c.w / 2.0 + liftX_;
                g.y = c.h + liftY_;
            } else if (creature_) {
                const int box = static_cast<int>(std::lround(block_.box));
                g.x = (c.w - box) / 2 + g.x * box / 64.0;
                g.y = c.h - kBoxLift - box + g.y * box / 64.0;
            }
            Weapon(g, frames);
        } else if (person_ != nullptr && CarriesGameWeapon(*person_) && gPictures != nullptr) {
            // A story fighter of a shared sheet, read from that sheet as painted.
            Weapon(SharedPersonTechniqueGrip(*gPictures, *person_, c), frames);
        }
    }
    // A leader's defeat figure (kit/leader_defeats.h) for `frames` frames, with the weapon on
    // its grip.
    void DefeatCell(DefeatFigure figure, int frames) {
        const SheetCell c = LeaderDefeatCell(figure);
        Line("HY," + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.w) + "," +
             std::to_string(c.h) + "," + std::to_string(-c.w / 2) + "," + std::to_string(-c.h) + "," +
             std::to_string(frames) + ",0,0");
        Weapon(LeaderDefeatGrip(figure, facesRight_), frames);
    }
    // An armed creature (a skeleton, a goblin or kobold, a floater): each cell's step writes its
    // weapon's place by the creature's grips.
    void ArmedCreature(WeaponGrip (*grip)(int row, int column)) { creatureGrip_ = grip; }
    // A kind that shares its sheet with another cuts its own cells, `columns` cells across.
    // The leaders' sheets hold whole figures in 64 x 128 cells where no hand-set pose cuts:
    // their motions cut those (cast.h, LeaderTechniqueCell).
    void TallCells() { leader_ = true; }
    // A leader whose figure sheet faces right: its weapon grips are mirrored.
    void FacesRight(bool right) { facesRight_ = right; }
    // The cells written from now on draw the weapon behind the body (the track's draw flag 1)
    // or, with false, in front of it again.
    void WeaponBehind(bool behind) { weaponBehind_ = behind; }
    // The companion who is a person of the cast: her own sheet's 64 x 128 cells (cast.h).
    // `armed`: she carries the weapon the game lays over her, each cell's step writes its place.
    void TallPerson(bool armed = true) {
        tallPerson_ = true;
        tallArmed_ = armed;
    }
    // A creature laid out for its height, or a spell object: the cells of its block.
    void CreatureBlock(const CellBlock& block) {
        creature_ = true;
        block_ = block;
    }
    // A holder whose hold cells' fist lies where its hold places the leader (creature_cells.h).
    // Its lift cell's fist, where the lift before a throw places the leader.
    void LiftHand(double x, double y) {
        liftHand_ = true;
        liftX_ = x;
        liftY_ = y;
    }
    void HoldHand(double x, double y) {
        holdHand_ = true;
        holdX_ = x;
        holdY_ = y;
    }
    // A holder whose sheet paints its posing row's later cells holding the leader and its guard
    // row's second lifting it (paint_creatures.cpp).
    void Holder() { holder_ = true; }
    // A holder kept on the 64 x 64 grid: its hold and lift cells are its own (creature_cells.h).
    void GridHolder(const GridHoldCells* cells) { gridHold_ = cells; }
    // The motion being written is a hold: it plays the holding cells.
    void Holding() { holding_ = true; }
    // The lift before a hold's throw: a holder's lift cell, else the attack's wind-up.
    void LiftCell(int frames) {
        if (holder_) {
            Cell(1, kGuardRow, frames);
        } else {
            Cell(0, kAttackRow, frames);
        }
    }
    // The person of a shared sheet whose cells the motion cuts.
    void SharedSheet(const SharedSheetPerson* person) { person_ = person; }
    void Heading(const std::string& section) {
        FlushTrack();
        Line("#," + section);
    }
    // The whole text: the steps of each section followed by its weapon track.
    const std::string& Finish() {
        FlushTrack();
        return text_;
    }

private:
    // One weapon track record: the game turns the weapon picture about (64, 128) of it and lays
    // that point at the cell's top-left corner plus (64, 128) plus the offset, so the offset that
    // puts the picture's grip on `g` (cell pixels) is WeaponPlacement's.
    void Weapon(const WeaponGrip& g, int frames) {
        const WeaponGrip at = WeaponPlacement(g);
        std::ostringstream wy;
        wy << "WY,0," << (weaponBehind_ ? 1 : 0) << "," << static_cast<int>(std::lround(at.x)) << "," << static_cast<int>(std::lround(at.y)) << ","
           << Fixed(std::round(at.angle * 100) / 100) << "," << frames;
        track_.push_back(wy.str());
    }
    void FlushTrack() {
        for (const std::string& line : track_) Line(line);
        track_.clear();
    }
    std::string text_;
    std::vector<std::string> track_;
    bool leader_ = false;
    bool creature_ = false;
    CellBlock block_;
    bool holdHand_ = false;
    double holdX_ = 0, holdY_ = 0;
    bool liftHand_ = false;
    double liftX_ = 0, liftY_ = 0;
    bool holder_ = false;
    const GridHoldCells* gridHold_ = nullptr;
    bool holding_ = false;
    bool facesRight_ = false;
    bool weaponBehind_ = false;
    bool tallPerson_ = false;
    bool tallArmed_ = false;
    WeaponGrip (*creatureGrip_)(int, int) = nullptr;
    const SharedSheetPerson* person_ = nullptr;
};

// The motions, each a few steps that do what the motion's name says.
void Stance(Script& s, const Numbers& n) {
    const int f = n.Int("frames", 8);
    if (n.Int("still", 0) != 0) {
        // Stock-still: STOP holds the one cell until another motion replaces the stance.
        s.Cell(0, kStandRow, f);
        s.Line("STOP");
        s.Line("END");
        return;
    }
    for (int c = 0; c < 4; ++c) s.Cell(c, kStandRow, f);
    s.Line("RET,0,0");
}

void Move(Script& s, const Numbers& n, bool mayApproach = false) {
    const int f = n.Int("frames", 6);
    s.Cell(0, kMoveRow, 1);
    // toward=<speed> (a monster's walks): at that pace towards a point within 150 across and 60
    // in depth of its target, so a monster that strikes only from near comes down to the leader.
    // Otherwise towards a random point ahead, covered in the frames the walk cells show.
    const int toward = mayApproach ? n.Int("toward", 0) : 0;
    if (toward > 0) s.Line("MOVC,1,998,999," + std::to_string(toward));
    else s.Line("MOVB,0,999,999," + std::to_string(4 * f));
    for (int c = 0; c < 4; ++c) s.Cell(c, kMoveRow, f);
    s.Line("MOVEND");
    s.Line("END");
}

// The stun of a leader's combo blow. The game stuns a monster for the blow's stun less half the
// hits of its combo so far, and the combo goes on only while it is stunned. A person presses again
// some 9 to 18 frames after a press, and a chained blow strikes that long after the one before, so
// the fourth blow's stun (two frames less) still holds the monster when the fifth strikes 18 or
// even 21 frames later. The fifth blow queues nothing, and its stun has run out when the first
// blow of a new combo strikes: that one counts from one again.
constexpr int kComboStun = 24;

// Two hurt cells. `least`: the frames the motion lasts at the least, the second cell held longer.
void Hurt(Script& s, const Numbers& n, int least = 0) {
    const int f = n.Int("frames", 6);
    s.Cell(0, kHurtRow, f);
    s.Cell(1, kHurtRow, std::max(f, least - f));
    s.Line("END");
}

// A leader held by a monster: the two hurt cells, then held on the second (STOP) for as long as
// the hold lasts; a motion that ended would leave the held body with no cell to show.
void Held(Script& s, const Numbers& n) {
    const int f = n.Int("frames", 6);
    s.Cell(0, kHurtRow, f);
    s.Cell(1, kHurtRow, f);
    s.Line("STOP");
}

void Down(Script& s, const Numbers& n) {
    const int f = n.Int("frames", 10);
    for (int c = 0; c < 3; ++c) s.Cell(c, kDownRow, f);
    s.Line("END");
}

void GetUp(Script& s, const Numbers& n) {
    const int f = n.Int("frames", 8);
    s.Cell(2, kDownRow, f);
    s.Cell(1, kDownRow, f);
    s.Cell(0, kStandRow, f);
    s.Line("END");
}

void Death(Script& s, const Numbers& n) {
    const int f = n.Int("frames", 10);
    for (int c = 0; c < 4; ++c) s.Cell(c, kDownRow, f);
    s.Line("END");
}

// A leader's defeat: its own figures, the last on the ground (or, blown off its feet, still in
// the air for the game's fall to take over), then END, where the game's collapse follows.
void Defeat(Script& s, const Numbers& n, DefeatMotion motion) {
    for (const DefeatStep& step : DefeatSteps(motion, n.Int("frames", 10))) s.DefeatCell(step.figure, step.frames);
    s.Line("END");
}

void Pose(Script& s, const Numbers& n, bool itemUse = false) {
    const int f = n.Int("frames", 10);
    s.Cell(0, kPoseRow, f);
    if (itemUse) s.Line("ITM");
    for (int c = 1; c < 4; ++c) s.Cell(c, kPoseRow, f);
    s.Line("END");
}

// A healer's motion: two posing cells, the HEAL step that gives the leader full hit points, two
// more cells.
void HealPose(Script& s, const Numbers& n) {
    const int f = n.Int("frames", 10);
    s.Cell(0, kPoseRow, f);
    s.Cell(1, kPoseRow, f);
    s.Line("HEAL");
    s.Cell(2, kPoseRow, f);
    s.Cell(3, kPoseRow, f);
    s.Line("END");
}

void Guard(Script& s, const Numbers& n) {
    s.Cell(0, kGuardRow, n.Int("frames", 20));
    s.Line("END");
}

// ---- Blows: what a strike does beyond its damage ---------------------------------------------
// The settings of an attack row that reach past the hit itself: how hard it knocks, whether it can
// be guarded, the leader knocked down or turned, statuses with their chance and length, the
// follow-up check, quakes, voices, effects, afterimages, a rush or a warp before the strike, the
// weapon behind the body. The keys are listed in the manifest's head.
struct Blow {
    double knockY = -1.0;       // KY: negative lifts, above 10 (or |KX| above 14) fells the leader
    int guardable = 1;
    int quake = 0;              // ZISIN frames at the strike
    int armour = 0;             // MUTEKI frames of the attacker's own, at the wind-up
    int poison = 0;             // DOKU chance
    int paralyse = 0, paralyseTime = 90;   // MAHI chance and frames
    int faint = 0, faintTime = 90;         // KIZETU
    int dark = 0, darkTime = 300;          // DARK
    int stamina = 0;            // STM frames of guard drain
    int trail = 0;              // ZAN length, ZANEND at the end
    int warp = 0;               // MOVA: appears this far from its target, on its own side
    int rush = 0;               // MOVC speed: runs at its target over the wind-up
    bool down = false, turnLeader = false, drain = false, vanish = false, swap = false, check = false,
         turn = false, behind = false;
    std::string voice, effect, effectBehind, chain;
};

Blow ReadBlow(const Numbers& n) {
    Blow b;
    b.knockY = n.Get("knocky", b.knockY);
    b.guardable = n.Int("guard", b.guardable);
    b.quake = n.Int("quake", 0);
    b.armour = n.Int("armour", 0);
    b.poison = n.Int("poison", 0);
    b.paralyse = n.Int("paralyse", 0);
    b.paralyseTime = n.Int("paralysetime", b.paralyseTime);
    b.faint = n.Int("faint", 0);
    b.faintTime = n.Int("fainttime", b.faintTime);
    b.dark = n.Int("dark", 0);
    b.darkTime = n.Int("darktime", b.darkTime);
    b.stamina = n.Int("stamina", 0);
    b.trail = n.Int("trail", 0);
    b.warp = n.Int("warp", 0);
    b.rush = n.Int("rush", 0);
    b.down = n.Int("down", 0) != 0;
    b.turnLeader = n.Int("turnleader", 0) != 0;
    b.drain = n.Int("drain", 0) != 0;
    b.vanish = n.Int("vanish", 0) != 0;
    b.swap = n.Int("swap", 0) != 0;
    b.check = n.Int("check", 0) != 0;
    b.turn = n.Int("turn", 0) != 0;
    b.behind = n.Int("behind", 0) != 0;
    b.voice = n.Text("voice", "");
    b.effect = n.Text("effect", "");
    b.effectBehind = n.Text("effectback", "");
    b.chain = n.Text("chain", "");
    return b;
}

// A lunge after the wind-up, its picture held (a spell's or a grab's): the actor is carried over
// `frames` frames to `lunge` pixels short of its target, at its depth. Nothing for a lunge of 0.
void LungeIn(Script& s, int row, int lunge, int frames) {
    if (lunge <= 0) return;
    s.Line("MOVB,1," + std::to_string(-lunge) + ",0," + std::to_string(frames));
    s.Cell(0, row, frames);
    s.Line("MOVEND");
}

// Before the wind-up's first cell is left: the attacker's own invulnerability, its change of
// stance, its cry, its trail, a warp to its target.
void BlowOpening(Script& s, const Blow& b) {
    if (b.armour > 0) s.Line("MUTEKI," + std::to_string(b.armour));
    if (b.swap) s.Line("ZOKCHAN");
    if (!b.voice.empty()) {
        // Three voices, one drawn at load; fewer given repeat the first.
        std::vector<std::string> v;
        std::istringstream in(b.voice);
        for (std::string one; std::getline(in, one, ',');) v.push_back(one);
        while (v.size() < 3) v.push_back(v.front());
        s.Line("VOI,\"" + v[0] + "\",\"" + v[1] + "\",\"" + v[2] + "\"");
    }
    if (b.trail > 0) s.Line("ZAN," + std::to_string(b.trail));
    if (b.warp != 0) s.Line("MOVA,1," + std::to_string(b.warp) + ",0");
}

// A blow that knocks the leader off its feet (a push above 14 across or 10 down) or fells it.
bool Fells(double knockX, const Blow& b) {
    return std::abs(knockX) > 14 || b.knockY > 10 || b.down;   // 999, a random push, fells too
}
// The stun of a felling blow: about half a second lying after the flight.
constexpr int kFelledStun = 60;
// An attacker that has felled the leader holds its last pose for as long as the leader lies
// (the blow's stun) and this much longer, so a leader that gets up has the frames of its get-up
// motion and a step or a guard before the same attacker can strike again.
constexpr int kFelledGrace = 60;

// At the strike, right after its DAM: the quake and the effect ahead of the attacker.
void BlowStrike(Script& s, const Blow& b, int reach) {
    if (b.quake > 0) s.Line("ZISIN," + std::to_string(b.quake));
    if (!b.effect.empty()) s.Line("EFF,\"" + b.effect + "\"," + std::to_string(reach / 2) + ",-32,2,1");
    // Behind the attacker's body (layer 1), where it stands.
    if (!b.effectBehind.empty()) s.Line("EFP,\"" + b.effectBehind + "\",0,-32,0,1");
}

// After the strike's cell, when the blow has had its frames to land: what it does to a leader it
// hit (the steps test that themselves), the attacker's drain and the follow-up check.
void BlowLanded(Script& s, const Blow& b) {
    if (b.down) s.Line("TAOSU");
    if (b.turnLeader) s.Line("MUKIDAM");
    if (b.poison > 0) s.Line("DOKU," + std::to_string(b.poison));
    if (b.paralyse > 0) s.Line("MAHI," + std::to_string(b.paralyse) + "," + std::to_string(b.paralyseTime));
    if (b.faint > 0) s.Line("KIZETU," + std::to_string(b.faint) + "," + std::to_string(b.faintTime));
    if (b.dark > 0) s.Line("DARK," + std::to_string(b.dark) + "," + std::to_string(b.darkTime));
    if (b.stamina > 0) s.Line("STM," + std::to_string(b.stamina));
    if (b.drain) s.Line("TAB");
    if (b.check) s.Line("CHECK");
}

// The motion's end: the trail off, the attacker spent (SINI), and END or the next technique.
void BlowEnd(Script& s, const Blow& b) {
    if (b.trail > 0) s.Line("ZANEND");
    if (b.vanish) s.Line("SINI");
    s.Line(b.chain.empty() ? "END" : "CHAIN,\"" + b.chain + "\"");
}

// The frames a monster's blow shows its wind-up picture at the least, unless its row says (warn=):
// a person sees a new picture some 12 frames after it shows, and needs a few more to answer it,
// so a blow that winds up for fewer catches a player who watches. The leaders' own blows keep
// their short wind-up (frames+2).
constexpr int kSeenWindUp = 16;

// The frames a monster's wind-up cell shows: `warn` if its row says, else so many that the wind-up
// picture shows kSeenWindUp frames in all with the `moving` frames that follow it in the same
// picture (a lunge, a rush, a turn, a warp), and at least `least`.
int WindUpFrames(const Numbers& n, int least, int moving = 0) {
    return n.Int("warn", std::max(least, kSeenWindUp - moving));
}
// The first cell of a motion shows fewer frames than it stands: the pass that starts the motion
// takes the first of its frames, and a follow-up that the CHECK of the blow before it starts
// loses a second in that blow's pass. A wind-up that opens the motion stands two frames more than
// it is to show.
constexpr int kStartingPasses = 2;

// How far nearer and farther than the attacker a blow's box reaches unless its row says
// (depth=); with the leader's own depth this takes in a leader up to 40 pixels deeper.
constexpr int kBoxDepth = 25;
// How far behind the attacker's middle a blow's box begins unless its row says (back=).
constexpr int kBoxBack = 10;

// One DAM line: the box ahead of the attacker (mirrored for the leader, whose facing 0 looks the
// other way), its window, stun, magic, element, guardability, factor, hit sound and knock.
// `lift` raises the box (negative is up); `reachUp` (0: none) stretches its top that far above the
// ground, for a blow on a leader held up high; `reachDown` stretches its bottom that far below the
// attacker's feet, for a flier's blow on a leader on the ground beneath it; `depth` is how far
// nearer and farther than the attacker the box reaches.
std::string DamLine(const std::string& across, int lift, int window, int stun, int magic, int element, int guardable,
                    double factor, int sound, double knockX, double knockY, const std::string& name, int reachUp = 0,
                    int reachDown = 0, int depth = kBoxDepth) {
    const int top = std::min(-kCell - 16 + lift, reachUp - kCell - 16);
    return "DAM," + across + "," + std::to_string(-depth) + "," + std::to_string(depth) + "," + std::to_string(top) + "," + std::to_string(lift + reachDown) + "," +
           std::to_string(window) + "," + std::to_string(stun) + "," + std::to_string(magic) + "," +
           std::to_string(element) + "," + std::to_string(guardable) + "," + Fixed(factor) + "," + std::to_string(sound) +
           "," + Fixed(knockX) + "," + Fixed(knockY) + ",\"" + name + "\"";
}

// The `steps` of a motion as its lines ("REGE:300" is the line REGE,300).
std::vector<std::string> CallSteps(const Numbers& n, const std::string& fallback) {
    std::vector<std::string> lines;
    std::string all = n.Text("steps", fallback);
    std::replace(all.begin(), all.end(), '+', ' ');
    std::istringstream in(all);
    for (std::string item; in >> item;) {
        if (item == "-") continue;   // no steps
        const size_t colon = item.find(':');
        lines.push_back(colon == std::string::npos ? item : item.substr(0, colon) + "," + item.substr(colon + 1));
    }
    return lines;
}

// The frames a leader's combo blow shows its strike with its hit window open before the next
// blow may take over: the window is tested early in each frame, so the body it reaches is tested
// twice (once more if it was still unhittable from another blow a frame earlier).
constexpr int kStrikeTested = 2;

// An attack: a wind-up cell, the swing sound, the strike cell with its hit window, follow-through.
// A combo attack of the leader has follow-up points (REN) from its strike on, where an attack
// pressed meanwhile takes over. Hit boxes are written for the owner's facing 0: ahead is larger x
// for monsters and companions, smaller x for the leader, whose box is therefore mirrored.
void Attack(Script& s, const Numbers& n, const std::string& attackName, int row, int lift, double scale,
            bool followUp = false, bool leader = false) {
    const int f = n.Int("frames", 4);
    const int reach = static_cast<int>(n.Int("reach", 60) * scale);
    const double factor = n.Get("factor", 1.0) * scale;
    const int sound = n.Int("sound", 1);
    const double knock = n.Get("knock", 2.0);
    const int element = n.Int("element", 0);
    const int magic = n.Int("magic", 0);
    const Blow blow = ReadBlow(n);
    // The stun is the leader's time down: a blow that fells it keeps it lying a while after it
    // lands. A leader's combo blow stuns the monster it struck until the next blow of a combo
    // pressed at a person's pace lands.
    const int stun = n.Int("stun", followUp ? kComboStun : Fells(knock, blow) ? kFelledStun : 12);
    // A lunge carries the attacker over the wind-up to `lunge` pixels short of its target, on its
    // own side (MOVB aimed by the attacker's facing), so a strike started from afar lands. An
    // attacker already within 50 pixels of that point stays where it is. A rush (MOVC) runs at
    // the target at its own speed instead.
    // The motion's first step is entered, not run, and the think's own frame steps the first
    // cell: the movement starts on the frame after the one that chose the attack.
    // A long lunge (a charge across the room) takes `lungeframes` frames instead of the wind-up's
    // own, so it runs at a pace a player sees coming.
    const int lunge = n.Int("lunge", 0);
    const int lungeFrames = std::max(1, n.Int("lungeframes", f));
    s.WeaponBehind(blow.behind);
    const bool moves = lunge > 0 || blow.rush > 0;
    const bool longWindUp = moves || blow.turn || blow.warp != 0;
    // A rush runs for twice the wind-up's frames.
    const int moving = lunge > 0 ? lungeFrames : blow.rush > 0 ? 2 * f : f;
    // The wind-up cell before a lunge, a rush, a turn or a warp stands at least 2 frames, `warn`
    // if given: the warning a player sees before the attacker moves in. A monster's wind-up shows
    // kSeenWindUp frames in all, the moving frames that keep its picture included (its cell, which
    // opens the motion, stands the starting passes' frames more); a leader's blow winds up for
    // frames+2.
    const int least = longWindUp ? 2 : f + 2;
    const int windUp = leader ? n.Int("warn", least) : kStartingPasses + WindUpFrames(n, least, longWindUp ? moving : 0);
    s.Cell(0, row, windUp, lift);
    BlowOpening(s, blow);
    if (lunge > 0) s.Line("MOVB,1," + std::to_string(-lunge) + ",0," + std::to_string(lungeFrames));
    else if (blow.rush > 0) s.Line("MOVC,1,-40,0," + std::to_string(blow.rush));
    // A turn shows its back for the rest of the wind-up and comes round with the strike.
    if (blow.turn) s.Line("MUKI");
    if (longWindUp) s.Cell(0, row, moving, lift);
    if (blow.turn) s.Line("MUKI");
    if (moves) s.Line("MOVEND");
    s.WeaponBehind(false);
    s.Line("WAV,\"" + n.Text("swing", "swing1") + "\"");
    s.Cell(1, row, 1, lift);
    // back= stretches the box behind the attacker (a monster that never turns, biting on both
    // sides), depth= nearer and farther (a stamp of a broad body).
    const int back = n.Int("back", kBoxBack);
    const std::string across = leader ? std::to_string(-reach) + "," + std::to_string(back)
                                      : std::to_string(-back) + "," + std::to_string(reach);
    s.Line(DamLine(across, lift, f + 2, stun, magic, element, blow.guardable, factor, sound, knock, blow.knockY,
                   attackName, 0, std::max(0, n.Int("below", 0)), n.Int("depth", kBoxDepth)));
    BlowStrike(s, blow, reach);
    // A blow may call on the rest of the game as it strikes (steps=UMA: the arch demon's slam
    // calls its skeletons out of the floor).
    for (const std::string& step : CallSteps(n, "-")) s.Line(step);
    if (followUp) {
        // A combo blow takes the next press from the strike to its last frame: after the frames
        // in which its window tests the body it struck, every frame of the follow-through is a
        // follow-up point, so a person pressing again at any moment of the blow, a few times a
        // second, goes on with the combo instead of losing the press to the blow's end.
        const int held = std::min(kStrikeTested, f + 1);
        s.Cell(1, row, held, lift);
        BlowLanded(s, blow);
        s.FollowUpCell(1, row, f + 1 - held, lift);
        s.FollowUpCell(2, row, f + 1, lift);
        s.FollowUpCell(3, row, f + 2, lift);
        BlowEnd(s, blow);
        return;
    }
    s.Cell(1, row, f + 1, lift);
    BlowLanded(s, blow);
    // A flier's blow may end low: the follow-through sinks `sink` pixels (half of it on its first
    // cell) and the last cell stays `rest` frames more, open to the blows of a leader who guarded.
    // The motion's end keeps the last cell's lift, so the flier goes on from that height.
    const int sink = leader ? 0 : std::max(0, n.Int("sink", 0));
    const int rest = leader ? 0 : std::max(0, n.Int("rest", 0));
    s.Cell(2, row, f + 1, lift + sink / 2);
    // A monster's felling blow: it stands over the felled leader until it is up again.
    const bool fellsLeader = !leader && Fells(knock, blow);
    s.Cell(3, row, (fellsLeader ? f + 2 + stun + kFelledGrace : f + 2) + rest, lift + sink);
    BlowEnd(s, blow);
}

// A hold: a grab (unguardable unless guard=1) that seizes the leader it struck (LOCK, or LOCK2
// with grip=2) at holdx ahead, holdy in depth and holdz in height; the holder may carry it
// (carry= pixels ahead of itself), squeezes it `squeezes` times, lifts it and throws it: UNLOCK
// lets go and a last blow knocks the freed leader off its feet (throwx, throwy). throw=0 lets go
// with a light shove instead. A follow-up may take over (the species' rule decides): check=1 right after the
// seizing, check=2 after the squeezes (the leader still held), check=3 after the throw.
// seize=1 takes hold as the motion starts, before any wait: for a follow-up over a leader
// the motion before it has just struck, whose hurt state (and with it the record of who struck it)
// runs out within a few frames, long before a grab of its own would land.
// missrest=<frames> ends the motion at a CHECK right after the seizing, for a species whose rule
// there loads the rest of its hold (the squeezes and throw) only for a leader the grab struck: a
// grab that struck no one, or was guarded, plays its follow-through and stands open that many
// frames more, so nothing is squeezed or thrown at air and a leader who guarded strikes back.
// Where a hold holds the leader it seized (holdx, holdy, holdz) and whether it throws her.
struct HoldPlace {
    int x = 0, y = 0, z = 0;
    bool throws = true;
};
HoldPlace HoldPlaceOf(const Numbers& n) { return {n.Int("holdx", 40), n.Int("holdy", 2), n.Int("holdz", -16), n.Int("throw", 1) != 0}; }

void Hold(Script& s, const Numbers& n, const std::string& name) {
    const int f = n.Int("frames", 4);
    const int reach = n.Int("reach", 70);
    const int stun = n.Int("stun", 20);
    const double factor = n.Get("factor", 0.6);
    const int sound = n.Int("sound", 5);
    const HoldPlace place = HoldPlaceOf(n);
    const int hx = place.x, hy = place.y, hz = place.z;
    const std::string lock = n.Int("grip", 1) == 2 ? "LOCK2," : "LOCK,";
    const int carry = n.Int("carry", 0);
    const int squeezes = std::clamp(n.Int("squeezes", 1), 0, 6);
    const bool throws = place.throws;
    const int check = n.Int("check", 0);
    const int missRest = n.Int("missrest", -1);
    Blow blow = ReadBlow(n);
    blow.guardable = n.Int("guard", 0);
    blow.check = false;
    const std::string swing = "WAV,\"" + n.Text("swing", "swing1") + "\"";
    // back= stretches the grab behind the holder (one that never turns); up= raises its top that
    // far, for a holder whose jaws take a leader out of the air; depth= as for a blow.
    const std::string box = std::to_string(-n.Int("back", kBoxBack)) + "," + std::to_string(reach);
    const int grabUp = std::max(0, n.Int("up", 0));
    s.Holding();
    const bool seizesAtOnce = n.Int("seize", 0) != 0;
    if (seizesAtOnce) {
        // A loaded motion rests on its first step and acts from its second: a one-frame cell
        // first, passed in the very pass that loaded the motion.
        s.Cell(0, kAttackRow, 1);
        s.Line(lock + std::to_string(hx) + "," + std::to_string(hy) + "," + std::to_string(hz));
    }
    // The reach for the leader: the wind-up cell stands `warn` frames (frames+2 unless given, and
    // never fewer than kSeenWindUp), the warning a player sees before the grab; it opens the motion
    // unless the hold seizes at once. A hold that seizes at once has a leader in its grip already,
    // who has no guard to raise: frames+2.
    // lunge= carries the holder over the wind-up, as an attack's lunge does (lungeframes= frames,
    // its picture held), to that many pixels short of its target and at its depth, so a grab
    // started from as far as its think starts it reaches her.
    const int lunge = seizesAtOnce ? 0 : n.Int("lunge", 0);
    const int lungeFrames = std::max(1, n.Int("lungeframes", f));
    s.Cell(0, kAttackRow,
           seizesAtOnce ? n.Int("warn", f + 2) : kStartingPasses + WindUpFrames(n, lunge > 0 ? 2 : f + 2, lunge > 0 ? lungeFrames : 0));
    BlowOpening(s, blow);
    LungeIn(s, kAttackRow, lunge, lungeFrames);
    s.Line(swing);
    s.Cell(1, kAttackRow, 1);
    s.Line(DamLine(box, 0, f + 2, stun, 0, 0, blow.guardable, factor, sound, 1.0, 0.0, name, -grabUp, 0,
                   n.Int("depth", kBoxDepth)));
    s.Cell(1, kAttackRow, f + 1);
    // Seized: the hold takes the leader the grab struck; the holder's own pose holds it up.
    s.Line(lock + std::to_string(hx) + "," + std::to_string(hy) + "," + std::to_string(hz));
    BlowLanded(s, blow);
    if (check == 1 || missRest >= 0) s.Line("CHECK");
    if (missRest >= 0) {
        // Still here: the grab took no one (a seized leader's hold went on at the CHECK). The
        // hold ends here (UNLOCK lets go only of a leader this holder holds, so it changes nothing
        // for one it missed); its empty reach draws back like a blow's follow-through and the
        // holder stands open.
        s.Line("UNLOCK");
        s.Cell(2, kAttackRow, f + 1);
        s.Cell(3, kAttackRow, f + 2 + missRest);
        BlowEnd(s, blow);
        return;
    }
    s.Cell(1, kPoseRow, 2 * f);
    if (carry != 0) {
        s.Line("MOVB,0," + std::to_string(carry) + ",0," + std::to_string(4 * f));
        for (int c = 0; c < 4; ++c) s.Cell(1 + c % 2, kPoseRow, f);   // carried in its hands
        s.Line("MOVEND");
    }
    // Each squeeze a blow of its own (a held leader takes every one), 16 frames apart so the
    // invulnerability of the one before has run out. The squeezes, the shove and the throw of a
    // grab that can be guarded can be guarded too: a held leader cannot guard and takes them,
    // while one whose guard took the grab is not held and takes none of them.
    for (int k = 1; k <= squeezes; ++k) {
        s.Cell(2, kPoseRow, 8);
        s.Line(DamLine(box, 0, 6, 6, 0, 0, blow.guardable, factor * 0.5, sound, 0.0, 0.0, name + "-" + std::to_string(k), hz));
        s.Cell(3, kPoseRow, 8);
    }
    if (check == 2) s.Line("CHECK");
    if (!throws) {
        // Let go with a shove: the freed leader staggers away (its hold pose gives way to a hurt
        // pose of its own).
        s.Cell(1, kPoseRow, 2 * f);
        s.Line("UNLOCK");
        s.Cell(1, kAttackRow, 1);
        s.Line(DamLine(box, 0, f + 2, 12, 0, 0, blow.guardable, factor * 0.5, sound, 4.0, -2.0, name + "-shove"));
        s.Cell(1, kAttackRow, f + 1);
        s.Cell(0, kStandRow, f);
        BlowEnd(s, blow);
        return;
    }
    // Lifted overhead, then thrown: let go, and the throw's blow lands on the freed leader.
    s.Line(lock + std::to_string(LiftAhead(hx)) + "," + std::to_string(hy) + "," + std::to_string(hz - kLiftRise));
    s.LiftCell(f + 2);
    s.Line(swing);
    s.Line("UNLOCK");
    s.Cell(1, kAttackRow, 1);
    // The throw's box reaches from the ground to above the lifted leader, wherever it drops to
    // over the window.
    s.Line(DamLine(box, 0, f + 2, n.Int("throwstun", kFelledStun), 0, 0, blow.guardable, factor, sound, n.Get("throwx", 16.0),
                   n.Get("throwy", -8.0), name + "-throw", hz - 40));
    BlowStrike(s, blow, reach);
    s.Cell(1, kAttackRow, f + 1);
    if (check == 3) s.Line("CHECK");
    s.Cell(2, kAttackRow, f + 1);
    // The thrown leader lies its throw's stun: the holder stands until it is up again.
    s.Cell(3, kAttackRow, f + 2 + n.Int("throwstun", kFelledStun) + kFelledGrace);
    BlowEnd(s, blow);
}

// ---- Motions that call on the rest of the game: spells, shots, summons, steals, boons ----
// Each plays four cells of one row and takes, at the height of the motion, the steps its row's
// `steps` number names, separated by '+': a keyword alone (UMZ, SHOWEP2, UMB, STEALG, CURE) or
// with its one operand after ':' (REGE:300, MUTEKI:20). A `reach` above 0 adds a hit window
// ahead of the actor; `guard=0` (the default for spells) makes it a blow that cannot be evaded,
// guarded or covered; `behind` (10) is how far the window reaches behind the actor.

// A spell (the posing cells: the caster raises its hands, a glow gathers, the spell goes off) or
// a throw or shot (the attacking cells: wind-up, release).
void Call(Script& s, const Numbers& n, const std::string& attackName, int row, const std::string& fallbackSteps,
          const std::string& fallbackSound, int fallbackGuard) {
    const int f = n.Int("frames", 6);
    const int reach = n.Int("reach", 0);
    // A caster or thrower that starts from afar may first close in: warp= makes it appear that far
    // from its target, on its own side (MOVA), before its wind-up, so the warning shows where the
    // blow will come from; lunge= carries it after the wind-up, as an attack's lunge does, over
    // `lungeframes` frames to that many pixels short of its target.
    const int lunge = n.Int("lunge", 0);
    const int warp = n.Int("warp", 0);
    if (warp != 0) {
        // A loaded motion rests on its first step: a one-frame cell first, then the warp.
        s.Cell(0, row, 1);
        s.Line("MOVA,1," + std::to_string(warp) + ",0");
    }
    // The wind-up: the warning a blow of the motion gives (warn= frames; frames+2 unless given, and
    // for a motion with a hit window never fewer than kSeenWindUp, the lunge after it that keeps
    // its picture included).
    const int lungeFrames = std::max(1, n.Int("lungeframes", f));
    // It opens the motion unless a warp's one-frame cell comes first, which takes the starting
    // pass's frame.
    const int starting = warp != 0 ? kStartingPasses - 1 : kStartingPasses;
    s.Cell(0, row, reach > 0 ? starting + WindUpFrames(n, f + 2, lunge > 0 ? lungeFrames : 0) : n.Int("warn", f + 2));
    LungeIn(s, row, lunge, lungeFrames);
    s.Line("WAV,\"" + n.Text("swing", fallbackSound) + "\"");
    const std::string glow = n.Text("glow", row == kPoseRow ? "EFFKem2" : "-");
    if (glow != "-") s.Line("EFP,\"" + glow + "\",24,-48,2,0");
    s.Cell(1, row, f);
    for (const std::string& step : CallSteps(n, fallbackSteps)) s.Line(step);
    if (reach > 0) {
        // depth= (30): how far nearer and farther than the caster the window reaches.
        const std::string depth = std::to_string(n.Int("depth", 30));
        s.Line("DAM," + std::to_string(-n.Int("behind", 10)) + "," + std::to_string(reach) + ",-" + depth + "," + depth + "," +
               std::to_string(-kCell - 16) + ",0," +
               std::to_string(f + 2) + "," + std::to_string(n.Int("stun", 14)) + "," + std::to_string(n.Int("magic", row == kPoseRow ? 1 : 0)) +
               "," + std::to_string(n.Int("element", 0)) + "," + std::to_string(n.Int("guard", fallbackGuard)) + "," +
               Fixed(n.Get("factor", 1.0)) + "," + std::to_string(n.Int("sound", 1)) + "," + Fixed(n.Get("knock", 2.0)) +
               ",-1,\"" + attackName + "\"");
    }
    // A flier's throw may end low, as an attack's follow-through does: `sink` pixels (half of it
    // on the cell after the release), kept after the motion.
    const int sink = std::max(0, n.Int("sink", 0));
    if (reach > 0 && n.Int("check", 0) != 0) {
        // The follow-up check (check=1): the species' rule may load its next technique in place
        // of the rest of this one. Once right after the strike, while a leader it struck (or
        // killed: the hurt of a leader without hit points ends at once) still carries the
        // strike's name, and once more when the window has had its frames, for a leader that
        // stepped into it late.
        s.Cell(2, row, 2, sink / 2);
        s.Line("CHECK");
        s.Cell(2, row, f, sink / 2);
        s.Line("CHECK");
    } else {
        s.Cell(2, row, f + 2, sink / 2);
    }
    // A blow that knocks the leader off its feet: the caster stands until it is up again. The
    // last cell stays `rest` frames more, as an attack's does: the thrower open to the blows of a
    // leader who guarded.
    const bool fells = reach > 0 && std::abs(n.Get("knock", 2.0)) > 14;
    s.Cell(3, row, (fells ? f + 2 + n.Int("stun", 14) + kFelledGrace : f + 2) + std::max(0, n.Int("rest", 0)), sink);
    s.Line("WAZAEND,0");
}

// The sections of the cache files, and the motion each one is.
void LeaderAttacks(Script& s, const Numbers& n, const std::string& name) {
    s.TallCells();
    for (int k = 1; k <= 5; ++k) {
        s.Heading(std::to_string(k));
        Attack(s, n, name + "-" + std::to_string(k), kAttackRow, 0, 1.0 + 0.15 * (k - 1), true, true);
    }
    s.Heading("Mhuk1");
    GetUp(s, n);
    s.Heading("Mhuk2");
    GetUp(s, n);
}

void LeaderJumpAttacks(Script& s, const Numbers& n, const std::string& name) {
    s.TallCells();
    for (int k = 1; k <= 7; ++k) {
        std::string heading = "J";   // appended: GCC 12 at -O3 warns of a false overlap in "J" + std::string
        heading += std::to_string(k);
        s.Heading(heading);
        Attack(s, n, name + "-J" + std::to_string(k), kJumpRow, -24, 1.0 + 0.1 * (k - 1), false, true);
    }
}

void LeaderPoses(Script& s, const Numbers& n) {
    s.TallCells();
    const Numbers& d = n;
    for (const char* h : {"Mdam1", "Mdam2", "Mdam3", "Mdam4"}) {
        s.Heading(h);
        Hurt(s, d);
    }
    s.Heading("MdamR");
    Held(s, d);
    s.Heading("Mback2");
    GetUp(s, d);
    s.Heading("Mdow1");
    Down(s, d);
    for (const char* h : {"MdamR2", "MdamR3"}) {
        s.Heading(h);
        Held(s, d);
    }
    s.Heading("Msin3");
    Defeat(s, d, DefeatMotion::KnockedBack);
    s.Heading("Msin1");
    Defeat(s, d, DefeatMotion::Sink);
    s.Heading("MsinFD");
    Defeat(s, d, DefeatMotion::BlownOff);
    s.Heading("MITM1");
    Pose(s, d, true);
    s.Heading("Mback");
    GetUp(s, d);
    s.Heading("Mlvup");
    Pose(s, d);
    s.Heading("MdamL");
    Held(s, d);
}

void Reactions(Script& s, const Numbers& n) {
    s.Heading("Zkam1");
    Stance(s, n);
    // A monster struck stays hurt, its motion stopped, as long as a leader's combo blow stuns it:
    // the game ends the hurt when the stun runs out, and a hurt that ended first would give it
    // back its own moves (a walk, a guard, a blow) between the blows of a combo a person presses.
    s.Heading("Zdam1");
    Hurt(s, n, kComboStun);
    s.Heading("Zdow1");
    Down(s, n);
    s.Heading("Zhuk1");
    GetUp(s, n);
    s.Heading("Zido1");
    Move(s, n, true);
    s.Heading("Zido2");
    Move(s, n, true);
    s.Heading("Zmis1");   // the step aside of an evade keeps its random point
    Move(s, n);
}

void CompanionMotions(Script& s, const Numbers& n) {
    s.Heading("Zdam2");
    Hurt(s, n);
    s.Heading("Zdow2");
    Down(s, n);
    s.Heading("Zlvup1");
    Pose(s, n);
    s.Heading("Zido5");
    Move(s, n);
    s.Heading("Zwin1");
    Pose(s, n);
    s.Heading("ZcomB1");
    Pose(s, n);
    s.Heading("dhk1");
    GetUp(s, n);
}

// An effect animation: one cell of an effect picture that grows and fades over its frames.
std::string Effect(const Numbers& n) {
    const std::string image = n.Text("image", "efhit.png");
    const int left = n.Int("left", 0), top = n.Int("top", 0);
    const int w = n.Int("width", 64), h = n.Int("height", 64);
    const int frames = n.Int("count", 6);
    const int length = n.Int("length", 2);
    const double grow = n.Get("grow", 0.8);
    const int cells = n.Int("cells", 1);   // consecutive cells across, one per frame in turn
    std::string text = "\"" + image + "\"\r\n";
    for (int f = 1; f <= frames; ++f) {
        const double t = frames > 1 ? static_cast<double>(f - 1) / (frames - 1) : 0.0;
        const double scale = 0.6 + grow * t;
        const int alpha = static_cast<int>(255 - 191 * t);
        char colour[16];
        std::snprintf(colour, sizeof colour, "%02XFFFFFF", alpha);
        const int cell = (f - 1) % (cells > 0 ? cells : 1);
        text += "\"" + std::to_string(f) + "\"," + std::to_string(left + cell * w) + "," + std::to_string(top) + "," +
                std::to_string(w) + "," + std::to_string(h) + "," + std::to_string(static_cast<int>(-w * scale / 2)) + "," +
                std::to_string(static_cast<int>(-h * scale / 2)) + "," + Fixed(scale) + "," + Fixed(scale) + "," + colour +
                "," + std::to_string(length) + "\r\n";
    }
    return text;
}

// The file text of one name by its template; "" for an unknown template.
// `holder`: the name is of a code that has a hold, whose sheet paints the holding cells.
std::string TechniqueText(const std::string& tmpl, const std::string& name, bool holder, const Numbers& n) {
    Script s;
    // A leader's own motions cut the leader's figure sheet; a person of the camp's shared sheet
    // cuts that person's cells; everyone else the 64 x 64 grid of its own sheet.
    if (IsLeaderTechnique(name)) {
        s.TallCells();
        s.FacesRight(LeaderFacesRight(name.substr(0, 3)));
    }
    else if (IsTallPersonTechnique(name) && name.rfind("zari", 0) == 0) s.TallPerson();
    else if (IsTallPersonTechnique(name)) s.TallPerson(false);
    else s.SharedSheet(SharedSheetPersonOfTechnique(name));
    // A creature laid out for its height and the spell objects cut their own blocks (only where
    // the kit has its pictures, which the layout is measured from).
    CellBlock block;
    // (ヴァルガス's fighting sheet is laid out so too; the companion アリーチェ's keeps its tall cells.)
    if (gPictures != nullptr && !IsLeaderTechnique(name) && SharedSheetPersonOfTechnique(name) == nullptr &&
        CreatureBlockOfCode(*gPictures, CreatureCodeOfTechnique(name), block)) {
        s.CreatureBlock(block);
        double hx = 0, hy = 0;
        if (IsArmedGoblin(name.substr(0, 4)) && HoldHandOf(*gPictures, CreatureCodeOfTechnique(name), hx, hy)) s.HoldHand(hx, hy);
        if (IsArmedGoblin(name.substr(0, 4)) && LiftHandOf(*gPictures, CreatureCodeOfTechnique(name), hx, hy)) s.LiftHand(hx, hy);
    }
    if (holder && gPictures != nullptr) {
        s.Holder();
        for (const GridHoldCells& g : GridHoldCellTable()) {
            std::istringstream codes{std::string(g.codes)};
            for (std::string code; codes >> code;)
                if (name.rfind(code, 0) == 0) s.GridHolder(&g);
        }
    }
    const std::string code4 = name.substr(0, 4);
    if (IsArmedSkeleton(code4)) s.ArmedCreature(SkeletonTechniqueGrip);
    if (IsArmedGoblin(code4)) s.ArmedCreature(GoblinTechniqueGrip);
    if (IsArmedFloater(code4)) s.ArmedCreature(FloaterTechniqueGrip);
    if (tmpl == "stance") Stance(s, n);
    else if (tmpl == "move") Move(s, n);
    else if (tmpl == "hurt") Hurt(s, n);
    else if (tmpl == "down") Down(s, n);
    else if (tmpl == "getup") GetUp(s, n);
    else if (tmpl == "death") Death(s, n);
    else if (tmpl == "pose") Pose(s, n);
    else if (tmpl == "leadersink") Defeat(s, n, DefeatMotion::Sink);
    else if (tmpl == "heal") HealPose(s, n);
    else if (tmpl == "guard") Guard(s, n);
    else if (tmpl == "attack") Attack(s, n, name, kAttackRow, 0, 1.0);
    else if (tmpl == "hold") Hold(s, n, name);
    else if (tmpl == "jumpattack") Attack(s, n, name, kJumpRow, -24, 1.0);
    else if (tmpl == "spell") Call(s, n, name, kPoseRow, "UMZ", "flash2", 0);
    else if (tmpl == "throw") Call(s, n, name, kAttackRow, "SHOWEP", "swing1", 1);
    else if (tmpl == "summon") Call(s, n, name, kPoseRow, "UMB", "warp1", 0);
    else if (tmpl == "boon") Call(s, n, name, kPoseRow, "REGE:300", "power1", 1);
    else if (tmpl == "leaderattacks") LeaderAttacks(s, n, name);
    else if (tmpl == "leaderjumps") LeaderJumpAttacks(s, n, name);
    else if (tmpl == "leaderposes") LeaderPoses(s, n);
    else if (tmpl == "reactions") Reactions(s, n);
    else if (tmpl == "companionmotions") CompanionMotions(s, n);
    else return {};
    return s.Finish();
}

bool IsPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// The names a row writes: its pattern with "{code}" replaced by each code of its codes cell
// ("@set" for a code set above, "-code" leaving out a code named before it).
std::vector<std::string> RowNames(const Table& table, const Table::Row& row,
                                  const std::map<std::string, std::vector<std::string>>& codeSets,
                                  std::vector<std::string>* codesOut = nullptr) {
    const std::string& pattern = table.Cell(row, "name");
    std::vector<std::string> codes;
    std::istringstream in(table.Cell(row, "codes", false));
    for (std::string c; in >> c;) {
        if (c.front() == '-' && c.size() > 1) {   // "-code": leave a code of a set above out
            const auto left = std::find(codes.begin(), codes.end(), c.substr(1));
            if (left == codes.end()) table.Fail(row, "code " + c.substr(1) + " is not among the codes before it");
            codes.erase(left);
            continue;
        }
        if (c.front() != '@') {
            codes.push_back(c);
            continue;
        }
        const auto set = codeSets.find(c);
        if (set == codeSets.end()) table.Fail(row, "no code set " + c + " above this row");
        codes.insert(codes.end(), set->second.begin(), set->second.end());
    }
    if (codesOut != nullptr) *codesOut = codes;
    const size_t at = pattern.find("{code}");
    if (at == std::string::npos) return {pattern};
    if (codes.empty()) table.Fail(row, "the name holds {code} but the row lists no codes");
    std::vector<std::string> names;
    for (const std::string& code : codes) {
        std::string name = pattern;
        name.replace(at, 6, code);
        names.push_back(name);
    }
    return names;
}

// A "+" row: more settings for files that another row writes, and maybe another template.
struct MoreSettings {
    const Table::Row* row = nullptr;
    std::string tmpl;       // "" keeps the writing row's template
    std::string numbers;
    bool used = false;
};

// One file the manifest writes: its name, its template and settings (a "+" row's merged in), the
// code it is written for ("" for a plain name), whether that code has a hold, and the row that
// gave it its template (the "+" row that changed it, else the writing row).
struct ManifestFile {
    const Table::Row* row = nullptr;
    const Table::Row* templateRow = nullptr;
    std::string name, tmpl, settings, code;
    bool holder = false;
};

// Every file the technique manifest writes, in the manifest's order; a manifest fault (a name
// given twice, a "+" row for no file, an unknown code set) stops the build.
std::vector<ManifestFile> ManifestFiles(const Table& table) {
    std::vector<ManifestFile> files;
    std::map<std::string, int> written;   // name -> manifest line, to refuse a name given twice
    std::map<std::string, std::vector<std::string>> codeSets;   // "@name" -> its codes
    // The "+" rows first, wherever they stand, so that they reach the rows above them too.
    std::map<std::string, MoreSettings> more;
    std::set<std::string> holders;   // the codes that have a hold
    {
        std::map<std::string, std::vector<std::string>> sets;
        for (const Table::Row& row : table.rows) {
            const std::string& tmpl = table.Cell(row, "template");
            if (tmpl == "codes") {
                std::vector<std::string> codes;
                RowNames(table, row, sets, &codes);
                sets[table.Cell(row, "name")] = codes;
                continue;
            }
            if (tmpl == "hold" || tmpl == "+hold") {
                std::vector<std::string> codes;
                RowNames(table, row, sets, &codes);
                holders.insert(codes.begin(), codes.end());
            }
            if (tmpl.empty() || tmpl.front() != '+') continue;
            for (const std::string& name : RowNames(table, row, sets)) {
                MoreSettings m{&row, tmpl.substr(1), table.Cell(row, "numbers", false), false};
                if (const auto [it, fresh] = more.emplace(name, m); !fresh) {
                    table.Fail(row, name + " already has more settings from line " + std::to_string(it->second.row->line));
                }
            }
        }
    }
    for (const Table::Row& row : table.rows) {
        const std::string& pattern = table.Cell(row, "name");
        const std::string& rowTemplate = table.Cell(row, "template");
        if (!rowTemplate.empty() && rowTemplate.front() == '+') continue;
        std::vector<std::string> codes;
        const std::vector<std::string> names = RowNames(table, row, codeSets, &codes);
        if (rowTemplate == "codes") {   // a named set of codes for the rows below
            if (pattern.size() < 2 || pattern.front() != '@') table.Fail(row, "a code set's name begins with @");
            if (!codeSets.emplace(pattern, codes).second) table.Fail(row, "code set " + pattern + " given twice");
            continue;
        }
        for (size_t k = 0; k < names.size(); ++k) {
            ManifestFile f;
            f.row = &row;
            f.templateRow = &row;
            f.name = names[k];
            const bool perCode = pattern.find("{code}") != std::string::npos;
            f.code = perCode ? codes[k] : std::string();
            // A name written for each code of the row is that code's; a plain name is no code's.
            // A code cutting a holder's cells (the longest code of the sheets' table it begins
            // with: a code of no sheet of its own cuts that one's) is a holder's.
            f.holder = perCode && (holders.count(codes[k]) != 0 || holders.count(CreatureCodeOfTechnique(f.name)) != 0);
            if (!IsPlainName(f.name)) table.Fail(row, "not a plain file name: " + f.name);
            f.tmpl = rowTemplate;
            f.settings = table.Cell(row, "numbers", false);
            if (auto m = more.find(f.name); m != more.end()) {
                // Later keys take the place of earlier ones.
                if (!m->second.tmpl.empty()) {
                    f.tmpl = m->second.tmpl;
                    f.templateRow = m->second.row;
                }
                f.settings += " " + m->second.numbers;
                m->second.used = true;
            }
            const std::string file = f.tmpl == "effect" ? "ef\\" + f.name : f.name;
            if (const auto [it, fresh] = written.emplace(file, row.line); !fresh) {
                table.Fail(row, f.name + " is already written by line " + std::to_string(it->second));
            }
            files.push_back(std::move(f));
        }
    }
    for (const auto& [name, m] : more) {
        if (!m.used) table.Fail(*m.row, "more settings for " + name + ", which no row writes");
    }
    return files;
}

}  // namespace

std::vector<TechniqueHold> TechniqueHolds(const BuildOptions& options) {
    const fs::path manifest = options.contentFolder / "techniques.tsv";
    if (!fs::is_regular_file(manifest)) return {};
    const Table table = ReadTable(manifest);
    std::vector<std::pair<int, TechniqueHold>> holds;   // the line that made it a hold, the hold
    for (const ManifestFile& f : ManifestFiles(table)) {
        if (f.tmpl != "hold") continue;
        const HoldPlace place = HoldPlaceOf(Numbers(table, *f.row, f.settings));
        holds.push_back({f.templateRow->line, {f.name, f.code, place.x, place.z, place.throws}});
    }
    std::stable_sort(holds.begin(), holds.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TechniqueHold> out;
    for (auto& [line, hold] : holds) out.push_back(std::move(hold));
    return out;
}

void BuildTechniques(const BuildOptions& options, BuildStats& stats) {
    const fs::path manifest = options.contentFolder / "techniques.tsv";
    if (!fs::is_regular_file(manifest)) return;
    gPictures = fs::is_regular_file(options.contentFolder / "pictures.tsv") ? &options : nullptr;
    struct Done {
        ~Done() { gPictures = nullptr; }
    } done;
    const Table table = ReadTable(manifest);
    for (const ManifestFile& f : ManifestFiles(table)) {
        const Numbers numbers(table, *f.row, f.settings);
        const bool effect = f.tmpl == "effect";
        const std::string file = effect ? "ef\\" + f.name + ".qlf" : f.name + ".qln";
        // A hand-written file under content/stk of the same name would be overwritten.
        const fs::path handWritten = options.contentFolder / "stk" / (effect ? "ef" : ".") / (f.name + (effect ? ".qlf" : ".qln"));
        if (fs::exists(handWritten)) table.Fail(*f.row, f.name + " is also written by hand in " + handWritten.string());
        const std::string text = effect ? Effect(numbers) : TechniqueText(f.tmpl, f.name, f.holder, numbers);
        if (text.empty()) table.Fail(*f.row, "unknown template: " + f.tmpl);
        WriteIfChanged(GamePath(options.gameFolder, "data\\stk\\" + file), std::vector<uint8_t>(text.begin(), text.end()), stats);
    }
}

}  // namespace kit
