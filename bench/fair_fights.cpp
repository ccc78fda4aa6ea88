// bench/fair_fights.cpp: how fights go in every area with monsters, headless. The leader (the
// road's leader, at the level a player reaches each area with: bench/fair_fight_rows.h says how
// each was chosen) meets each fighting kind of the area one on one on an emptied screen of it, and
// then the area's rooms as they spawn (their whole group), through the real main loop with keys
// pressed as a player presses them, three ways:
//   idle      no key at all: how long the leader lasts;
//   guard     turned towards the monster, the guard key held: how long the leader lasts;
//   fight     plays as a person: acts only on what the 640-pixel view shows (where each figure in
//             it stands, which picture it draws, a spell object once it shows, a body's size) and
//             sees it 12 frames late (FAIR_REACTION=<frames>), never a hit window, a random draw,
//             a state or a figure the view does not show. She presses the attack key as a person
//             does: each press held down 3 frames, and a new one no sooner than 9 frames after the
//             last began (FAIR_PRESS_EVERY=<frames>; about 6.5 presses a second), so her combos
//             chain only as fast as a person's; the jump key only where it jumps (not in the
//             middle of a blow, a guard or a hurt). A figure outside the view is not chosen,
//             chased or guarded against: with nothing in view she walks to where a monster was
//             last seen, then on along the screen towards the part the view has not shown. It
//             knows each kind's wind-up pictures as a player learns them (the picture a blow of
//             the kind opens with, when none of its motions without a blow shows it: read from the
//             kit's technique files), guards while a monster close by draws one (or one anywhere
//             in view whose blow first brings it beside her, a warp) and lets go once the picture
//             has moved on (the blow came), otherwise walks up and strikes. It steps
//             round a body that stands between it and the monster's depth, strikes first what the
//             monster put in its way, jumps at a monster flying above a blade's height, walks off
//             a raised block she stands on high above the monster's floor, walks round
//             to where a passage between walls opens to a monster standing up it, and never walks
//             out of the screen, at its sides, top or foot (a monster that hangs at the side is
//             drawn in by stepping back). A guard raised the wrong way is let go to turn round; a
//             spell object (a pillar, a cloud, an icicle) showing its warning where she stands, or
//             drifting to where she will stand, is stepped out of, not guarded, once no blow is
//             winding up close by.
// A fight is won, as a person counts it, only when the monster dies: a monster spent by its own
// blow (the bee's sting) or gone from the screen with hit points left is counted apart, not won; a
// room is won when it stands empty with nothing left to spawn and every monster its spawning
// brought died (those a falling boss takes down with it died too). For each row it measures the
// marks of fair fights, and the summary names the rows and kinds that miss them:
//   - every row won by the driver (two fights in three);
//   - an idle leader lasting 10 s or more against any one ordinary monster (a fight the monster
//     ended itself, spent or gone, counts as lasted);
//   - blows at air at most 10% of each kind's blows: blows whose hit window, where the attacker
//     then stands, would not meet the leader where she stood as the motion began nor where she
//     stands then (a cast that calls a spell object, and a blow that struck or was guarded, is not
//     at air); the orbiting skull, which replays its blow whenever it idles, is shown apart;
//   - every blow with a wind-up a player sees: the blows that struck the leader or were guarded
//     whose motion's first picture showed under 16 frames before the blow came (its hit window
//     opened or the picture moved on), per kind (a motion already under way as the fight's first
//     frame is watched is not measured: its first picture showed before);
//   - no chain of blows on a leader standing in a monster's body (her feet within its blocking width,
//     the two bodies' depths overlapping) without a wind-up: two or more such blows of one monster,
//     each within a second of the last, make a chain, counted per way (idle/guard/fight).
// It also counts the knock-downs chained on a getting up: the leader knocked off her feet again
// within a second of having got up, and of those the ones by the monster that felled her last.
// Several seeds a case; prints one table, then the marks, then a line per group of rows, "areas:"
// for the other areas' rows and, last, "road: won W/R rows, idle>=10s I/R rows, blows at air A%,
// reaction N frames, presses >= M frames apart" for the main road's (the camp, the north-east
// forest, the mine's second floor, the dark hall, the shrines' bosses); the idle count is of the
// ordinary monsters' rows, not the bosses'. A fight that leaves the screen ends unfinished. Kinds
// on none of the area's screens (another's summons, a scene's) and the fights a scene stages (the
// rows bench/fair_fight_rows.h marks staged) are listed but not counted (a staged row whose kind
// number the area's table gives to another monster than its code names stops the run before any
// fight); the final battle's two bosses have rows of their own (the second, with its 4,596 hit
// points, fights for up to two minutes). A kind that a row of its own plays in an area with another weapon (a `sceneKind` row
// with the weapon a player turns to for it) is left out of that area's row of every kind.
//
//   bench_fair_fights [seeds] [area]
// FAIR_ROWS=road keeps the main road's rows, FAIR_ROWS=areas the other areas'; FAIR_SCREENS=1 lists
// each screen of the chosen areas with its spawn table and boss (to choose the screens) and plays
// nothing.
// FAIR_KIND=<kind> keeps one kind; FAIR_LIMIT=<frames> stops every fight there; FAIR_TRACE=1 prints
// the leader and the monster every second (FAIR_TRACE=<n>: every n frames); FAIR_HITS=1 prints
// each change of the leader's hit points with the blow that made it, each knock-down, each room
// monster that left the room alive and each chain of blows in a body; FAIR_KEYS=1 the keys
// pressed each frame; FAIR_SLOTS=1 the other monster slots (spell objects) with the trace;
// FAIR_BOSSES=1 the screens of each area whose boss is fixed; FAIR_LEVEL=<n> keeps the rows of
// one level; FAIR_SEED=<k> starts at the k-th seed (0 the first), so one fight of the table plays
// alone; FAIR_KIND=0 plays the rooms alone.
// FAIR_AIR=1 prints each blow at air (where it began, its reach box and its name); FAIR_WINDUP=1
// each blow that struck or was guarded after a wind-up under 16 frames; FAIR_GRID=1 the screen's
// walkable floor as each fight starts.
// FAIR_CARELESS=1 plays the fight way as a careless player, who only walks up and strikes: she
// never guards a blow and never steps out of a spell object's warning (a hard room should still be
// lost so).
// FAIR_WEAPON=<category.entry> and FAIR_AT_LEVEL=<n> play the chosen rows with that weapon and
// at that level in place of their own (to find what a player there could win with).
// FAIR_LEADER=<1..8> plays the kinds' rows with that leader in place of
// the road's (the rooms keep their own), as a player who brings another leader meets them.
// FAIR_WINDOW=1 plays the fights in a real window (the SDL backend: every frame drawn and shown at
// the game's own pace, so a minute's fight takes a minute), the fight way only, for watching the
// driver win; tools/window_tour.sh's group `won` takes its shots. Without it nothing opens a
// window.
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "combat/damage.h"
#include "combat/leader_reactions.h"
#include "combat/monster_attacks.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"
#include "items/field_items.h"
#include "items/item_table.h"
#include "persist/config.h"
#include "field/ground.h"
#include "field/movement.h"
#include "field/map_sets.h"
#include "field/screens.h"
#include "monsters/kind_table.h"
#include "monsters/monster_drawing.h"
#include "monsters/spawning.h"
#include "party/actors.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/party_records.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "field/area_screens.h"
#include "field/screen_edges.h"
#include "field/screen_entry.h"
#include "field/screen_graphics.h"
#include "media/field_background.h"
#include "shell/field_state.h"
#include "shell/field_frame.h"
#include "party/common_actions.h"
#include "media/tint.h"
#include "save_slot_setup.h"
#include "script/dialogue.h"
#include "script/event_scene.h"
#include "script/event_script.h"
#include "script/script_commands.h"
#include "shell/call_trace.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/startup.h"
#include "fair_fight_rows.h"
#include "program_folder.h"
#include "support/scene_show.h"

namespace {

namespace fs = std::filesystem;
using namespace game;
using namespace fairfights;

constexpr int kLeft = 37, kRight = 39, kUp = 38, kDown = 40, kZ = 90, kC = 67, kSpace = 32;
constexpr float kBladeHeight = 50;   // how high above the ground a standing blow reaches, about
constexpr float kBladeDepth = 25;   // how far nearer or farther than the leader her blow reaches
// The height of a floater's feet above which she jumps to strike it: her standing blow's box
// reaches 80 above her feet, so a monster that hangs still in the air a little above the blade's
// usual height is struck from the ground, where she can guard, rather than from jumps that leave
// her open in the air. A flier that rises and dives is struck from a jump above kBladeHeight, as
// before: a blow from the ground that it rises out of misses.
constexpr float kJumpAbove = 64;
constexpr double kFramesPerSecond = 1000.0 / kFrameMs;
constexpr int kSecond = static_cast<int>(kFramesPerSecond + 0.5);
const bool kWindow = std::getenv("FAIR_WINDOW") != nullptr && std::atoi(std::getenv("FAIR_WINDOW")) != 0;
// FAIR_CARELESS=1: the fight way never guards nor steps out of a spell object (a careless player,
// who only walks up and strikes).
const bool kCareless = std::getenv("FAIR_CARELESS") != nullptr && std::atoi(std::getenv("FAIR_CARELESS")) != 0;

// FAIR_LIMIT=<frames>: every fight's limit in place of its stretch's.
int LimitFrames(const RoadStretch& road) {
    return std::getenv("FAIR_LIMIT") != nullptr ? std::atoi(std::getenv("FAIR_LIMIT")) : road.limitSeconds * kSecond;
}

enum class Way { Idle, Guard, Fight };

struct Outcome {
    int frames = 0;        // until the leader fell, or the monster did, or the limit
    bool leaderDied = false;
    bool monsterDied = false;   // won: the monster died (a room: every monster it spawned)
    bool monsterLeft = false;   // its slot freed with hit points left: gone, not won
    bool monsterSpent = false;  // spent by its own blow (the bee's sting): not won
    int bodyChains = 0;    // chains of blows on the leader standing in the striker's body, none with a wind-up
    int chained = 0;       // knock-downs within a second of a getting up
    int chainedSame = 0;   // of those, by the monster whose blow felled the leader before
    int downs = 0;
    int hpLeftPercent = 0;
    int monsterHpLeftPercent = 0;   // a fight that lasts shows whether the leader's blows tell
};

bool Pass(const std::vector<int>& keys) {
    plat::ReleaseAllScriptedKeys();
    for (int k : keys) plat::SetScriptedKey(k, true);
    plat::SetBackBufferDrawing(kWindow);   // headless nothing is drawn: the fight's logic only
    return RendPass();
}

// ---- What the screen shows, and a player who sees it late ----
// The driver reads only what a player sees: where each figure stands, which picture of its
// motion is drawn, whether it is a spell object, its body's size; never a hit window, a random
// draw or a state the screen does not show. And it sees each frame `kReaction` frames late (a
// person needs about 180 ms to act on what appears: a wind-up cell, a spell object, a turn).
// The leader's own place, facing and pose are read as they are: the player knows what she
// pressed.
const int kReaction = std::getenv("FAIR_REACTION") != nullptr ? std::max(0, std::atoi(std::getenv("FAIR_REACTION"))) : 12;
// And she presses the attack key as a person does: a press (the key going down) no sooner than
// `kPressEvery` frames after the last one began, about 6.5 a second at 9 (FAIR_PRESS_EVERY=<frames>),
// each held down a few frames and let go before the next.
const int kPressEvery =
    std::getenv("FAIR_PRESS_EVERY") != nullptr ? std::max(2, std::atoi(std::getenv("FAIR_PRESS_EVERY"))) : 9;
const int kPressHeld = std::min(3, kPressEvery - 1);

// A picture of a sprite sheet: where the cell lies on its sheet and its size.
using Cell = std::array<int, 4>;   // sheet x, sheet y, width, height

// The cell a slot's motion draws now: the last cell step at or before its running step.
const ActionFrameRecord* DrawnStep(size_t m) {
    if (m >= kTechniqueActors) return nullptr;
    for (int i = std::min(Actors[m].frame, kTechniqueSteps - 1); i >= 0; --i) {
        const ActionFrameRecord& step = ActionFrames[m][static_cast<size_t>(i)];
        if (step.opcode == kOpHY) return &step;
    }
    return nullptr;
}
Cell DrawnCell(size_t m) {
    const ActionFrameRecord* step = DrawnStep(m);
    return step == nullptr ? Cell{-1, -1, 0, 0} : Cell{step->operand3, step->operand4, step->operand1, step->operand2};
}

// What a player learns of each kind by watching it fight: the picture each of its motions opens
// with. A picture that opens a blow (a motion that strikes) and shows in none of the kind's
// motions without a blow is its wind-up: seeing it drawn, a player knows a blow is coming; a blow
// that opens on a picture its standing or walking also shows gives no warning at all. Read once
// from the kit's technique files (data/stk/<code><motion>.qln, a cell line "HY,x,y,w,h,...";
// the entrance pose and a companion's motions left out, as a fighting monster plays neither);
// a file belongs to the longest code its name begins with (every code has its standing motion,
// <code>kam1).
class MotionLooks {
public:
    void Open(const fs::path& folder) {
        folder_ = folder / "data" / "stk";
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder_, ec)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".qln") continue;
            const std::string stem = file.stem().string();
            stems_.push_back(stem);
            if (stem.size() > 4 && stem.ends_with("kam1")) codes_.push_back(stem.substr(0, stem.size() - 4));
        }
    }
    // True when `cell` drawn by a figure of `code` is one of the kind's wind-up pictures.
    bool WindUp(const std::string& code, const Cell& cell) {
        const std::vector<Cell>& windUps = Of(code);
        return std::find(windUps.begin(), windUps.end(), cell) != windUps.end();
    }
    // True when `cell` is a wind-up picture of a blow that first brings the figure beside the
    // leader from wherever it stands (a warp, MOVA): a player who has seen it learns that the
    // blow comes to her however far off the picture shows.
    bool WindUpFromAfar(const std::string& code, const Cell& cell) {
        Of(code);
        const std::vector<Cell>& openers = fromAfar_[code];
        return std::find(openers.begin(), openers.end(), cell) != openers.end();
    }

private:
    const std::vector<Cell>& Of(const std::string& code) {
        auto it = looks_.find(code);
        if (it != looks_.end()) return it->second;
        std::vector<Cell> blowOpeners, plain, warpOpeners;
        for (const std::string& stem : stems_) {
            if (!stem.starts_with(code) || stem.size() == code.size()) continue;
            // A longer code that the name also begins with owns it ("zseab" is not "zsea"'s).
            const bool other = std::any_of(codes_.begin(), codes_.end(), [&](const std::string& c) {
                return c.size() > code.size() && stem.starts_with(c);
            });
            if (other) continue;
            // Motions a monster never plays once it stands in a fight: the pose it makes as it
            // appears (a player tells it from a cast by when it shows: only as the figure comes
            // in), and a companion's own motions.
            const std::string motion = stem.substr(code.size());
            if (motion == "sta1" || motion == "OTM" || motion == "DEF" || motion.starts_with("com")) continue;
            std::ifstream in(folder_ / (stem + ".qln"));
            std::vector<Cell> cells;
            bool blow = false, warp = false;
            for (std::string line; std::getline(in, line);) {
                if (line.starts_with("DAM,")) blow = true;
                if (line.starts_with("MOVA,") && !blow) warp = true;
                Cell c{};
                if (line.starts_with("HY,") && std::sscanf(line.c_str() + 3, "%d,%d,%d,%d", &c[0], &c[1], &c[2], &c[3]) == 4) {
                    cells.push_back(c);
                }
            }
            if (cells.empty()) continue;
            if (blow) {
                blowOpeners.push_back(cells.front());
                if (warp) warpOpeners.push_back(cells.front());
            } else {
                plain.insert(plain.end(), cells.begin(), cells.end());
            }
        }
        std::erase_if(blowOpeners, [&](const Cell& c) { return std::find(plain.begin(), plain.end(), c) != plain.end(); });
        std::erase_if(warpOpeners, [&](const Cell& c) { return std::find(plain.begin(), plain.end(), c) != plain.end(); });
        fromAfar_[code] = std::move(warpOpeners);
        return looks_.emplace(code, std::move(blowOpeners)).first->second;
    }
    fs::path folder_;
    std::vector<std::string> stems_, codes_;
    std::map<std::string, std::vector<Cell>> looks_, fromAfar_;
};
MotionLooks TheLooks;

// One monster slot as a frame shows it: nothing of a figure outside the 640-pixel view.
struct Seen {
    bool shown = false;      // a figure drawn in play, within the view
    bool standing = false;   // not in its dying motion
    bool body = false;       // a creature that takes blows (not a spell object or a prop)
    bool spell = false;      // a spell object (a pillar, a cloud, an icicle)
    float x = 0, y = 0, z = 0;
    int hitWidth = 0, moveWidth = 0;
    bool windingUp = false;  // its picture is one of its kind's wind-ups: a blow is coming
    bool fromAfar = false;   // and the blow brings it beside her first, wherever it stands
    bool warp = false;       // a warp item lying in view (touched, it carries her to another room)
};
struct View {
    std::array<Seen, kLastMonsterSlot + 1> slots{};
    float cameraX = 0;       // where the view stood over the 1024-pixel screen
    const Seen& operator[](size_t m) const { return slots[m]; }
};

// Whether the picture a monster slot draws meets the 640 x 480 view with the camera at
// `cameraX`: its cell placed as the monster drawing places it (mirrored when facing left, scaled
// by the kind's size, lifted by its height).
bool InView(size_t m, float cameraX) {
    const ActionFrameRecord* step = DrawnStep(m);
    if (step == nullptr) return false;
    const ActorRecord& a = Actors[m];
    const float k = a.kindFactor > 0 ? a.kindFactor : 1.0f;
    const float ox = static_cast<float>(step->operand5), oy = static_cast<float>(step->operand6);
    const float w = static_cast<float>(step->operand1), h = static_cast<float>(step->operand2);
    const float left = a.facing == 1 ? ActorX[m] - k * (ox + w) : ActorX[m] + k * ox;
    const float top = ActorY[m] + ActorZ[m] + ActorJumpZ[m] + k * oy;
    return left + k * w > cameraX && left < cameraX + kFieldViewWidth && top + k * h > 0 && top < 480;
}

// The screen frame by frame, kept long enough to be seen late.
class Eyes {
public:
    void Reset() { frames_ = 0; }
    // After each frame: what it shows.
    void Look() {
        View v{};
        v.cameraX = static_cast<float>(CameraX);
        for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) {
            const ActorRecord& a = Actors[m];
            Seen& s = v.slots[m];
            // A warp item lying on the floor (category 19, entry 5: the escape warp's), where the
            // view shows it: its icon stands on its ground point.
            if (a.state == kFieldItemState && a.itemCategory == 19 && a.itemEntry == 5) {
                s.warp = ActorX[m] > v.cameraX && ActorX[m] < v.cameraX + kFieldViewWidth;
                s.x = ActorX[m];
                s.y = ActorY[m];
                continue;
            }
            s.shown = a.state != 0 && a.subCode != "non" && InView(m, v.cameraX);
            if (!s.shown) continue;
            s.standing = a.state > 0 && a.hp > 0;
            s.spell = a.code.rfind("zzok-", 0) == 0;
            s.body = !s.spell && a.maxHp > 0;
            s.x = ActorX[m];
            s.y = ActorY[m];
            s.z = ActorZ[m];
            s.hitWidth = a.hitWidth;
            s.moveWidth = a.moveWidth;
            // The picture drawn has changed to (or still shows) a wind-up: a blow is coming; once
            // the picture moves on, the blow came.
            s.windingUp = TheLooks.WindUp(a.code, DrawnCell(m));
            s.fromAfar = s.windingUp && TheLooks.WindUpFromAfar(a.code, DrawnCell(m));
        }
        ring_[static_cast<size_t>(frames_ % kKept)] = v;
        ++frames_;
    }
    // The frame the player acts on: `late` frames before the last one shown (nothing before the
    // fight's first frames have been seen).
    bool Sees(int late, View& out) const {
        const int at = frames_ - 1 - late;
        if (at < 0 || late >= kKept) return false;
        out = ring_[static_cast<size_t>(at % kKept)];
        return true;
    }

private:
    static constexpr int kKept = 64;
    int frames_ = 0;
    std::array<View, kKept> ring_{};
};
Eyes TheEyes;

// Whether the figure in slot m has hung at one height for the last 48 frames the eyes saw (a
// floater holding still in the air, not a flier rising and diving: a manta pausing at the top of
// its bob holds for less).
bool HoldsItsHeight(size_t m) {
    float lo = 0, hi = 0;
    for (int late = kReaction; late < kReaction + 48; ++late) {
        View v{};
        if (!TheEyes.Sees(late, v) || !v[m].shown) return false;
        lo = late == kReaction ? v[m].z : std::min(lo, v[m].z);
        hi = late == kReaction ? v[m].z : std::max(hi, v[m].z);
    }
    return hi - lo <= 2;
}

// A body seen winding up a blow close by, or anywhere in view for a blow that brings it beside
// her first (not a spell object's: those are stepped out of). Close by in depth is as deep as a
// weapon's cut reaches, some 80 pixels: a soldier winding up half a body's depth above her still
// strikes her.
bool Winding(const Seen& s) {
    return s.shown && s.standing && s.body && s.windingUp &&
           (s.fromAfar || (std::fabs(s.x - ActorX[1]) < 170 && std::fabs(s.y - ActorY[1]) < 80));
}
// A spell object seen in its warning: the picture that opens its strike still shows.
bool Flaring(const Seen& s) { return s.shown && s.spell && s.windingUp; }

constexpr float kScreenWidth = 1024, kSideMargin = 70, kDepthTop = 190, kDepthFoot = 390;

// Keys that step aside, less those that would take the leader out through the screen's sides,
// top or foot (an exit would end the fight): in depth she keeps to the band where the game
// itself places monsters.
std::vector<int> WithinBounds(const std::vector<int>& keys) {
    std::vector<int> out;
    for (int k : keys) {
        const bool off = (k == kUp && ActorY[1] < kDepthTop) || (k == kDown && ActorY[1] > kDepthFoot) ||
                         (k == kLeft && ActorX[1] < 2 * kSideMargin) ||
                         (k == kRight && ActorX[1] > kScreenWidth - 2 * kSideMargin);
        if (!off) out.push_back(k);
    }
    return out;
}

// Keys less those that would take the leader out through an exit at the screen's top or foot: the
// game crosses to the next screen when she walks on past its edge line there (a monster up a
// passage at the top is struck from just below the line).
std::vector<int> OffTheExits(std::vector<int> keys) {
    constexpr float kMargin = 12;
    std::erase_if(keys, [](int k) {
        return (k == kUp && ActorY[1] <= kEdgeTopY + kMargin) || (k == kDown && ActorY[1] >= kEdgeBottomY - kMargin);
    });
    return keys;
}

// Whether the leader's body can walk straight up or down from (x, from) to the depth `to`: every
// 10-pixel cell on the way is one it can stand on, and none rises a step too high to climb above
// the floor she starts from (a raised block in the tower's rooms).
bool DepthWayOpen(float x, float from, float to) {
    const int c = static_cast<int>(x / 10);
    const int a = static_cast<int>(std::min(from, to) / 10), b = static_cast<int>(std::max(from, to) / 10);
    if (c < 0 || c >= kHeightGridColumns) return false;
    const int floor = StandingFloorAt(x, from);
    for (int r = std::max(a, 0); r <= std::min(b, kHeightGridRows - 1); ++r) {
        if (!IsWalkableCell(c, r) || StandingFloorAt(x, static_cast<float>(r * 10 + 5)) - floor >= kClimbableStep) return false;
    }
    return true;
}

// Where the leader, at depth `from`, can walk up or down to a monster at (x, to) standing in a
// passage between walls (the forest's ways out between its trees, which the game spawns monsters
// in): the nearest point `gap` or more beside the monster, on either side, from which the way in
// depth is open, within the screen's sides; -1 when there is none.
float OpenColumn(float x, float gap, float from, float to) {
    for (float off = gap; off <= gap + 300; off += 10) {
        for (float at : {x + off, x - off}) {
            if (at < 2 * kSideMargin || at > kScreenWidth - 2 * kSideMargin) continue;
            if (DepthWayOpen(at, from, to)) return at;
        }
    }
    return -1;
}

// Where the leader, standing on a raised block (the tower's rooms), gets down to a monster whose
// feet she sees below her blade's height: towards the nearest floor, across or in depth, that lies
// within a blade's height of the monster's feet (on the monster's side first among equals), which
// she walks off the block's edge to. No key when none lies within 300 pixels.
std::vector<int> StepDown(const Seen& foe) {
    const int below = static_cast<int>(-foe.z + kBladeHeight);
    const float toward = foe.x > ActorX[1] ? 1.0f : -1.0f;
    for (float r = 10; r <= 300; r += 10) {
        const std::pair<float, float> ways[] = {{toward * r, 0.0f}, {-toward * r, 0.0f}, {0.0f, -r}, {0.0f, r}};
        for (const auto& [dx, dy] : ways) {
            const float x = ActorX[1] + dx, y = ActorY[1] + dy;
            if (x < 2 * kSideMargin || x > kScreenWidth - 2 * kSideMargin || y < kDepthTop || y > kDepthFoot) continue;
            if (!IsWalkableCell(static_cast<int>(x / 10), static_cast<int>(y / 10)) || StandingFloorAt(x, y) > below) continue;
            if (dx != 0) return {dx > 0 ? kRight : kLeft};
            return {dy > 0 ? kDown : kUp};
        }
    }
    return {};
}

// Whether both straight ways from the leader to (x, y), across at her depth then up or down to
// it, or up or down first then across, meet a raised block she cannot climb (the tower's rooms).
bool RaisedBlocksTheWay(float x, float y) {
    const int floor = StandingFloorAt(ActorX[1], ActorY[1]);
    auto rises = [&](float px, float py) { return StandingFloorAt(px, py) - floor >= kClimbableStep; };
    auto lineRises = [&](float x0, float y0, float x1, float y1) {
        const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)) / 10);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            if (rises(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)) return true;
        }
        return false;
    };
    const bool acrossFirst = lineRises(ActorX[1], ActorY[1], x, ActorY[1]) || lineRises(x, ActorY[1], x, y);
    const bool depthFirst = lineRises(ActorX[1], ActorY[1], ActorX[1], y) || lineRises(ActorX[1], y, x, y);
    return acrossFirst && depthFirst;
}

// The way round raised blocks to a monster, as a player walks it: the shortest walk over the floor
// she can stand on, dropping off any block and climbing no step too high, to a place on the
// ground the monster stands on, beside it within her blade's reach and depth (or, when it stands
// where she cannot go, the nearest place to that); the keys towards a point a few cells along
// that walk. No key when she stands there already.
std::vector<int> WalkRound(const Seen& foe, float reach) {
    constexpr int kCols = kHeightGridColumns, kRows = kHeightGridRows;
    auto floorOf = [](int c, int r) { return StandingFloorAt(static_cast<float>(c * 10 + 5), static_cast<float>(r * 10 + 5)); };
    auto inside = [](int c, int r) {
        const float x = static_cast<float>(c * 10 + 5), y = static_cast<float>(r * 10 + 5);
        return x >= 2 * kSideMargin && x <= kScreenWidth - 2 * kSideMargin && y >= kDepthTop && y <= kDepthFoot;
    };
    const int ground = StandingFloorAt(foe.x, foe.y);
    const float near = static_cast<float>(foe.moveWidth + Actors[1].moveWidth);
    // How far a cell lies from a place she strikes the monster from (0: one), on its ground only.
    auto offBy = [&](int c, int r) {
        if (std::abs(floorOf(c, r) - ground) >= kClimbableStep) return 1e9f;
        const float x = static_cast<float>(c * 10 + 5), y = static_cast<float>(r * 10 + 5);
        const float across = std::fabs(x - foe.x);
        return std::max(0.0f, near - across) + std::max(0.0f, across - (reach - 20)) + std::max(0.0f, std::fabs(y - foe.y) - 13);
    };
    const int c0 = static_cast<int>(ActorX[1] / 10), r0 = static_cast<int>(ActorY[1] / 10);
    if (c0 < 0 || c0 >= kCols || r0 < 0 || r0 >= kRows) return {};
    std::vector<int> from(static_cast<size_t>(kCols * kRows), -1);
    std::vector<int> queue = {c0 * kRows + r0};
    from[static_cast<size_t>(queue[0])] = queue[0];
    int best = queue[0];
    float bestOff = offBy(c0, r0);
    for (size_t head = 0; head < queue.size() && bestOff > 0; ++head) {
        const int at = queue[head], c = at / kRows, r = at % kRows;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nc = c + dc, nr = r + dr, next = nc * kRows + nr;
            if (nc < 0 || nc >= kCols || nr < 0 || nr >= kRows || from[static_cast<size_t>(next)] >= 0) continue;
            if (!inside(nc, nr) || !IsWalkableCell(nc, nr) || floorOf(nc, nr) - floorOf(c, r) >= kClimbableStep) continue;
            from[static_cast<size_t>(next)] = at;
            queue.push_back(next);
            if (const float off = offBy(nc, nr); off < bestOff) {
                best = next;
                bestOff = off;
            }
        }
    }
    // Back along the walk to the cell three steps on from where she stands.
    std::vector<int> path;
    for (int at = best; at != queue[0]; at = from[static_cast<size_t>(at)]) path.push_back(at);
    if (path.empty()) return {};
    const int aim = path[path.size() > 3 ? path.size() - 4 : 0];
    const float ax = static_cast<float>((aim / kRows) * 10 + 5), ay = static_cast<float>((aim % kRows) * 10 + 5);
    std::vector<int> keys;
    if (std::fabs(ax - ActorX[1]) > 3) keys.push_back(ax > ActorX[1] ? kRight : kLeft);
    if (std::fabs(ay - ActorY[1]) > 3) keys.push_back(ay > ActorY[1] ? kDown : kUp);
    return keys;
}

// FAIR_TRACE=<n>: the trace every n frames (1 or 0: every second).
const int kTraceEvery = std::getenv("FAIR_TRACE") && std::atoi(std::getenv("FAIR_TRACE")) > 1 ? std::atoi(std::getenv("FAIR_TRACE")) : 60;
constexpr uint32_t kAreaBuilds = 12;
constexpr int kLureFrames = 60;

struct Driver {
    int phase = 0;   // the jump key every other frame
    int frame = 0;   // the frames the driver has chosen keys for
    int pressedAt = -1000;   // the frame the attack key last went down
    int attackUntil = -1;    // the last frame of that press it is held down
    int heldAt = -1000;      // the last frame it was down
    int lure = 0;    // frames left of walking back into the screen
    int dodging = 0;         // the spell object being stepped out of
    std::vector<int> dodge;  // and the keys that step out of it
    size_t foe = 5;          // the monster fought (in a room: the nearest)
    bool room = false;       // a room as it spawns: every monster in it is fought
    // Where a monster to fight was last seen (a player remembers where it went out of the view),
    // and the way she walks along the screen looking for one (-1 left, 1 right, 0 not yet).
    bool remembered = false;
    float lastX = 0, lastY = 0;
    int sweep = 0;
    float sweptX = 0;   // where she stood the frame before, walking along the screen
    int stuck = 0;      // frames she has not moved across while walking along it
    // Under a monster up a passage too narrow to walk beside it: the frames she has pressed
    // towards its depth without getting nearer, where she stood, and the frames left of her walk
    // back out into the room.
    int depthStuck = 0;
    float depthAt = 0;
    int depthLure = 0;
};

// A spell object in its warning close round the leader: a blow no guard takes, to be stepped
// out of. One that drifts (the arch demon's falling pillars) is judged where it will be up to
// half a second on, as a player sees it coming (its drift from the frame seen before).
int FlaringSpellObject(const View& now, const View& before) {
    for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) {
        if (!Flaring(now[m])) continue;
        const bool drifting = before[m].shown && before[m].spell;
        const float vx = drifting ? now[m].x - before[m].x : 0, vy = drifting ? now[m].y - before[m].y : 0;
        for (float ahead : {0.0f, 10.0f, 20.0f, 30.0f}) {
            const float x = now[m].x + vx * ahead, y = now[m].y + vy * ahead;
            if (std::fabs(x - ActorX[1]) < 80 && std::fabs(y - ActorY[1]) < 50) return static_cast<int>(m);
        }
    }
    return 0;
}

// Nothing to fight in view: she walks to where a monster was last seen, then on along the screen
// towards the side the view has not shown yet, turning at the screen's side, as a player looks
// for what she knows is there.
std::vector<int> Search(Driver& driver, const View& seen) {
    std::vector<int> keys;
    if (driver.remembered) {
        const float dx = driver.lastX - ActorX[1], dy = driver.lastY - ActorY[1];
        if (std::fabs(dy) >= 10) keys.push_back(dy > 0 ? kDown : kUp);
        if (std::fabs(dx) > 30) keys.push_back(dx > 0 ? kRight : kLeft);
        keys = OffTheExits(WithinBounds(keys));
        if (!keys.empty()) return keys;
        // There, or as near as the screen's sides let her go: it is not where it went out of sight.
        driver.remembered = false;
    }
    // The view scrolls with her over the 1024-pixel screen: the side it has further to go shows
    // what she has not seen. She walks along the middle of the screen's depth (out of a passage
    // she followed a monster up), and turns round at the screen's side or where a wall stops her.
    if (driver.sweep == 0) driver.sweep = kCameraMaxX - seen.cameraX >= seen.cameraX ? 1 : -1;
    driver.stuck = std::fabs(ActorX[1] - driver.sweptX) < 0.5f ? driver.stuck + 1 : 0;
    driver.sweptX = ActorX[1];
    if ((driver.sweep > 0 && ActorX[1] > kScreenWidth - 2 * kSideMargin) || (driver.sweep > 0 && driver.stuck > kSecond / 2)) {
        driver.sweep = -1;
        driver.stuck = 0;
    } else if ((driver.sweep < 0 && ActorX[1] < 2 * kSideMargin) || (driver.sweep < 0 && driver.stuck > kSecond / 2)) {
        driver.sweep = 1;
        driver.stuck = 0;
    }
    if (ActorY[1] < kDepthTop || ActorY[1] > kDepthFoot) keys.push_back(ActorY[1] < kDepthTop ? kDown : kUp);
    keys.push_back(driver.sweep > 0 ? kRight : kLeft);
    return OffTheExits(WithinBounds(keys));
}

// The jump key, pressed only where it jumps: with nothing under way (a new press in the middle of
// her blow would cut the blow short, one in her guard would roll her, and the key held through a
// hurt would lift her out of it at once), and let go every other frame so each press jumps.
bool JumpPress(Driver& driver) { return PlayerIsNeutral() && ++driver.phase % 2 == 0; }

// A monster on ground higher than hers by more than a step she walks up, and no lower way to it
// (a pool's bank above the water she wades in): she jumps up on to it, holding the way towards
// its depth, as a person does.
std::vector<int> UpToALedge(const Seen& foe, float dy, Driver& driver) {
    constexpr int kJumpableLedge = 100;   // well under a standing jump's height
    const int mine = StandingFloorAt(ActorX[1], ActorY[1]);
    const int rise = StandingFloorAt(foe.x, foe.y) - mine;
    if (rise < kClimbableStep || rise > kJumpableLedge) return {};
    const bool onGround = ActorZ[1] >= static_cast<float>(-mine) - 1;
    std::vector<int> keys{dy > 0 ? kDown : kUp};
    if (onGround && JumpPress(driver)) keys.push_back(kSpace);
    return OffTheExits(keys);
}

// A monster on a raised rock or block at her depth, higher than a step she walks up and within a
// jump (the coast's rocks a big jelly sits on): the block's edge stops her walk across, so she
// jumps up on to it, holding the way across. No key unless the edge stands just ahead of her.
bool JumpsOnToABlock(const Seen& foe, int across, Driver& driver) {
    constexpr int kJumpableLedge = 100;
    const int mine = StandingFloorAt(ActorX[1], ActorY[1]);
    const int rise = StandingFloorAt(foe.x, foe.y) - mine;
    if (rise < kClimbableStep || rise > kJumpableLedge) return false;
    const float ahead = ActorX[1] + static_cast<float>(across == kRight ? 1 : -1) * static_cast<float>(Actors[1].moveWidth + 15);
    if (StandingFloorAt(ahead, ActorY[1]) - mine < kClimbableStep) return false;
    const bool onGround = ActorZ[1] >= static_cast<float>(-mine) - 1;
    return onGround && JumpPress(driver);
}

std::vector<int> ChosenKeys(Way way, Driver& driver, const View& seen);

// Whether the attack key is down this frame, as a person presses it while she means to strike:
// a press held since the last frame stays down for its `kPressHeld` frames; a new press goes down
// only `kPressEvery` frames or more after the last one went down. A press let go early (she
// turned to guard) is not taken up again.
bool AttackPress(Driver& driver) {
    if (driver.frame <= driver.attackUntil && driver.frame - 1 == driver.heldAt) {
        driver.heldAt = driver.frame;
        return true;
    }
    if (driver.frame - driver.pressedAt < kPressEvery) return false;
    driver.pressedAt = driver.heldAt = driver.frame;
    driver.attackUntil = driver.frame + kPressHeld - 1;
    return true;
}

// The keys chosen, less the walks that take the leader on to a warp item she sees lying in the
// room (touched, it carries her to another room and ends the fight): a person fighting beside one
// keeps off it. Within 20 pixels of where it is picked up (45 across, 25 above its ground point
// and 40 below), a walk towards it is not taken; and walking within 100 pixels across of it at its
// depth, she first steps out of that depth, so a guard's push-back carries her past it.
std::vector<int> Keys(Way way, Driver& driver) {
    if (way == Way::Idle) return {};
    ++driver.frame;
    View seen{};
    if (!TheEyes.Sees(kReaction, seen)) return {};   // nothing seen yet
    std::vector<int> keys = ChosenKeys(way, driver, seen);
    if (way != Way::Fight) return keys;
    constexpr float kClear = 20, kTop = -25 - kClear, kFoot = 40 + kClear;
    for (size_t o = kFirstMonsterSlot; o <= kLastMonsterSlot; ++o) {
        const Seen& w = seen[o];
        if (!w.warp) continue;
        const float dx = ActorX[1] - w.x, dy = ActorY[1] - w.y;
        if (dy <= kTop || dy >= kFoot) continue;
        const bool walking = !keys.empty() && std::find(keys.begin(), keys.end(), kC) == keys.end() &&
                             std::find(keys.begin(), keys.end(), kZ) == keys.end();
        if (walking && std::fabs(dx) < 100) {
            const int away = dy < (kTop + kFoot) / 2 ? kUp : kDown;
            std::vector<int> out = OffTheExits(WithinBounds({away}));
            if (out.empty()) out = OffTheExits(WithinBounds({away == kUp ? kDown : kUp}));
            if (!out.empty()) return out;
        }
        if (std::fabs(dx) >= 45 + kClear) continue;
        std::erase_if(keys, [&](int k) {
            return (k == kLeft && dx > 0) || (k == kRight && dx < 0) || (k == kUp && dy > 0) || (k == kDown && dy < 0);
        });
    }
    return keys;
}

// The keys of the way, from the view as she sees it (`seen`, kReaction frames late).
std::vector<int> ChosenKeys(Way way, Driver& driver, const View& seen) {
    View before{};
    if (!TheEyes.Sees(kReaction + 1, before)) before = seen;
    auto far = [&](size_t a) { return std::hypot(seen[a].x - ActorX[1], seen[a].y - ActorY[1]); };
    auto fightable = [&](size_t a) { return seen[a].shown && seen[a].standing && seen[a].body; };
    // In a room the nearest monster in view is fought; one on one, slot 5's, and what it puts in
    // play (a thrown seed, a summoned orb) that stands in the way, nearer on the same side, is
    // struck first; with slot 5's out of view, the nearest that shows.
    size_t m = 0;
    if (!driver.room && fightable(driver.foe)) {
        m = driver.foe;
        for (size_t o = kFirstMonsterSlot; o <= kLastMonsterSlot; ++o) {
            if (!fightable(o) || o == m) continue;
            const bool sameSide = (seen[o].x > ActorX[1]) == (seen[driver.foe].x > ActorX[1]);
            if (sameSide && far(o) < far(m)) m = o;
        }
    } else {
        // Of a room's monsters, one whose depth she can walk straight to comes first: one up a
        // passage between walls (a crab demon in a doorway at the screen's top) is left while
        // another stands in the way there, as a person strikes the nearer one she can reach.
        auto open = [&](size_t a) {
            return std::fabs(seen[a].y - ActorY[1]) < 10 || DepthWayOpen(ActorX[1], ActorY[1], seen[a].y);
        };
        for (size_t o = kFirstMonsterSlot; o <= kLastMonsterSlot; ++o) {
            if (!fightable(o)) continue;
            if (m == 0 || (open(o) && !open(m)) || (open(o) == open(m) && far(o) < far(m))) m = o;
        }
    }
    if (m != 0) {
        driver.remembered = true;
        driver.lastX = seen[m].x;
        driver.lastY = seen[m].y;
        driver.sweep = 0;
    }
    auto guard = [&](float x) -> std::vector<int> {
        const int face = x > ActorX[1] ? 1 : 0;
        // A guard raised the wrong way is let go to turn round.
        if (Actors[1].facing != face) {
            return PlayerState == "DEF" ? std::vector<int>{} : std::vector<int>{face == 1 ? kRight : kLeft};
        }
        return {kC};
    };
    if (way == Way::Guard) {
        if (m != 0) return guard(seen[m].x);
        return driver.remembered ? guard(driver.lastX) : std::vector<int>{kC};
    }
    // A blow to be guarded first (a caster's burst comes at once, its spell objects after): the
    // nearest body seen winding up close by.
    {
        size_t w = 0;
        for (size_t o = kFirstMonsterSlot; o <= kLastMonsterSlot; ++o) {
            if (Winding(seen[o]) && (w == 0 || far(o) < far(w))) w = o;
        }
        if (w != 0 && !kCareless) return guard(seen[w].x);
    }
    // A spell object flaring up round the leader strikes through a guard: she steps out of it
    // in depth (and away from it) while it shows itself. The way out is chosen once and kept
    // until its warning ends.
    // A careless player walks on through it.
    if (!kCareless && driver.dodging != 0 && Flaring(seen[static_cast<size_t>(driver.dodging)])) {
        return WithinBounds(driver.dodge);
    }
    if (const int o = kCareless ? 0 : FlaringSpellObject(seen, before); o != 0) {
        const auto s = static_cast<size_t>(o);
        if (driver.dodging != o) {
            driver.dodging = o;
            driver.dodge = {seen[s].y >= ActorY[1] ? kUp : kDown, seen[s].x > ActorX[1] ? kLeft : kRight};
        }
        return WithinBounds(driver.dodge);
    }
    driver.dodging = 0;
    if (m == 0) return Search(driver, seen);
    const int towards = seen[m].x > ActorX[1] ? 1 : 0;   // facing 1: to the right
    const Seen& foe = seen[m];
    const float dx = foe.x - ActorX[1], dy = foe.y - ActorY[1];
    // On a raised block above a monster whose feet lie below her blade's height, her blows pass
    // over it: she gets down first.
    if (ActorZ[1] > -1 - static_cast<float>(StandingFloorAt(ActorX[1], ActorY[1])) &&
        static_cast<float>(StandingFloorAt(ActorX[1], ActorY[1])) > -foe.z + kBladeHeight) {
        if (std::vector<int> down = StepDown(foe); !down.empty()) return OffTheExits(down);
    }
    std::vector<int> keys;
    if (std::fabs(dy) >= 10) keys.push_back(dy > 0 ? kDown : kUp);
    // Within a blade's reach of the monster's side (a wide body is met at its edge). A body
    // broader to walk against than to hit stops the leader farther off: struck from there.
    const float reach = std::max(60.0f + static_cast<float>(foe.hitWidth) / 2,
                                 static_cast<float>(foe.moveWidth + Actors[1].moveWidth) + 8);
    // Never so near the screen's side that the leader walks out of it after a monster at the edge
    // (the screen's exit would take it to the next screen): a blade reaches it from there.
    // A monster that keeps its distance beyond the side (a flier that hovers off the leader's
    // side) is drawn into the screen: the leader walks back towards the middle for a while and
    // the monster follows.
    const bool atSide = (dx < 0 && ActorX[1] < kSideMargin) || (dx > 0 && ActorX[1] > kScreenWidth - kSideMargin);
    // A monster knocked or drifted out past the screen's side is not chased there either (her
    // combo's steps would carry her through the exit): she draws it back in from near the side.
    const bool offSide = (dx < 0 && foe.x < 0 && ActorX[1] < 2 * kSideMargin) ||
                         (dx > 0 && foe.x > kScreenWidth && ActorX[1] > kScreenWidth - 2 * kSideMargin);
    if (((atSide && std::fabs(dx) > reach) || offSide) && driver.lure == 0) driver.lure = kLureFrames;
    if (driver.lure > 0) {
        --driver.lure;
        keys.push_back(dx > 0 ? kLeft : kRight);
        // A second's walk back from one side may cross the whole view: she stops short of the
        // other side rather than walk out through it.
        return OffTheExits(WithinBounds(keys));
    }
    // Raised blocks across both straight ways to it (the tower's rooms): she walks round them.
    if (RaisedBlocksTheWay(foe.x, foe.y)) {
        if (std::vector<int> round = WalkRound(foe, reach); !round.empty()) return OffTheExits(round);
    }
    // Off the monster's depth and in front of or behind its body, which the leader cannot walk
    // through: a step aside first, then up or down to its depth.
    const float bodyGap = std::max(static_cast<float>(foe.hitWidth) / 2,
                                   static_cast<float>(foe.moveWidth + Actors[1].moveWidth)) + 20;
    // A monster up or down a passage between walls (a jelly spawned in the forest's way out
    // between its trees never walks out of it): walls stand between her and its depth, so she
    // walks first along her own depth to where the passage opens beside it, then up or down.
    // A passage too narrow to walk up beside the monster: she walks up under it and strikes it
    // from there, within her blade's depth.
    const bool narrow = std::fabs(dy) >= 10 && OpenColumn(foe.x, bodyGap + 10, ActorY[1], foe.y) < 0 &&
                        OpenColumn(foe.x, 0, ActorY[1], foe.y) >= 0;
    // Its body stops her farther off in depth than her blade reaches (a crab demon in a doorway at
    // the screen's top): after a second of pressing towards it without getting nearer, she walks
    // back out into the room for a while and it follows her down, as a person draws it out.
    if (driver.depthLure > 0) {
        --driver.depthLure;
        if (std::vector<int> back = OffTheExits(WithinBounds({dy > 0 ? kUp : kDown})); !back.empty()) return back;
        driver.depthLure = 0;
    }
    if (narrow && std::fabs(dy) >= kBladeDepth) {
        driver.depthStuck = std::fabs(ActorY[1] - driver.depthAt) < 1 ? driver.depthStuck + 1 : 0;
        driver.depthAt = ActorY[1];
        if (driver.depthStuck > kSecond) {
            driver.depthStuck = 0;
            driver.depthLure = kLureFrames;
        }
    } else {
        driver.depthStuck = 0;
    }
    if (std::fabs(dy) >= 10 && !DepthWayOpen(ActorX[1], ActorY[1], foe.y)) {
        const float x = OpenColumn(foe.x, narrow ? 0 : bodyGap + 10, ActorY[1], foe.y);
        if (x >= 0) {
            // A raised block across her way there (the tower's rooms) is walked round: she slides
            // along its side in depth, towards the monster's, until the way across is clear.
            const int across = x > ActorX[1] ? kRight : kLeft;
            const float ahead = ActorX[1] + (across == kRight ? 15.0f : -15.0f);
            if (StandingFloorAt(ahead, ActorY[1]) - StandingFloorAt(ActorX[1], ActorY[1]) >= kClimbableStep) {
                return OffTheExits({across, dy > 0 ? kDown : kUp});
            }
            return {across};
        }
        if (const std::vector<int> up = UpToALedge(foe, dy, driver); !up.empty()) return up;
    }
    // On an exit's line she cannot step on to the depth of a monster standing past it: she strikes
    // it from there when it stands within her blade's depth, rather
    // than stepping aside to go round a body she cannot get past.
    const bool atLine = std::fabs(dy) >= 10 && OffTheExits({dy > 0 ? kDown : kUp}).empty();
    if (std::fabs(dy) >= 10 && std::fabs(dx) < bodyGap && !atSide && !atLine && !narrow) {
        // Not out through the screen's side, where she stands at it already.
        const int aside = dx > 0 ? kLeft : kRight;
        if (aside == kRight ? ActorX[1] < kScreenWidth - kSideMargin : ActorX[1] > kSideMargin) keys.push_back(aside);
    } else if ((std::fabs(dx) > reach - 30 && !atSide) ||
               (Actors[1].facing != towards && PlayerState.rfind("ATK", 0) != 0)) {
        keys.push_back(dx > 0 ? kRight : kLeft);
        if (std::fabs(dx) > reach - 30 && JumpsOnToABlock(foe, dx > 0 ? kRight : kLeft, driver)) {
            keys.push_back(kSpace);
            return OffTheExits(keys);
        }
    }
    if (std::fabs(dy) < (atLine || narrow ? kBladeDepth : 14) && std::fabs(dx) < reach) {
        // A monster flying above a blade's height is struck from a jump: the jump key on the
        // ground, the attack key in the air.
        const bool high = foe.z < -kJumpAbove || (foe.z < -kBladeHeight && !HoldsItsHeight(m));
        if (high && ActorZ[1] > -1) {
            if (JumpPress(driver)) keys.push_back(kSpace);
        } else if (AttackPress(driver)) {
            keys.push_back(kZ);
        }
    }
    return OffTheExits(keys);
}

// ---- Blows at air (a measure of the monsters, read from the game's own state) ----
// A blow begins at air when the leader, where she stood as its motion began, is out of its
// reach: no frame of its hit window (the box where the attacker is then, its lunge included)
// would meet her there, none meets her where she then stands, and it called no spell object.
// Counted per kind.
struct BlowCount {
    int blows = 0, air = 0;
    int landed = 0;   // blows that struck the leader or were guarded
    int short_ = 0;   // of those, the ones whose wind-up picture showed under kWindUpFrames frames
};
// The frames a blow's wind-up picture must show for a player to see it coming and guard.
constexpr int kWindUpFrames = 16;
// What the leader met in a frame: the monster slots whose blow struck her, and those whose blow
// she guarded (read from the game's call trace of the frame).
struct Contact {
    std::vector<size_t> struck, guarded;
};
class BlowWatch {
public:
    void Reset() {
        state_.fill(0);
        step_.fill(0);
        open_.fill(false);
        watching_ = false;
    }
    // The frames the running motion of slot m has shown its wind-up picture before its blow (so
    // far, while the blow has not come).
    int WindUpOf(size_t m) const { return windUp_[m]; }
    void Watch(std::vector<std::pair<std::string, BlowCount>>& counts, const Contact& contact) {
        // The slots in play: a motion that puts something new in play (a spell object, a thrown
        // seed, a summons) is a cast or a throw, not judged by its own box.
        int spells = 0;
        for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) {
            if (Actors[m].state != 0) spells |= 1 << m;
        }
        for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) {
            const ActorRecord& a = Actors[m];
            const bool spell = a.code.rfind("zzok-", 0) == 0;
            const bool acting = a.state == 5 && !spell;
            const bool begins = acting && (state_[m] != 5 || a.frame < step_[m] || code_[m] != a.code);
            bool met = std::find(contact.struck.begin(), contact.struck.end(), m) != contact.struck.end() ||
                       std::find(contact.guarded.begin(), contact.guarded.end(), m) != contact.guarded.end();
            if (open_[m] && (!acting || begins)) {
                // A blow that struck in the frame its motion ended (a follow-up the hit calls starts
                // in that same frame) is the ending motion's: the new one has shown nothing yet.
                if (met && windowed_[m]) {
                    landed_[m] = true;
                    met = false;
                }
                Close(m, counts);
            }
            if (begins) {
                open_[m] = true;
                windowed_[m] = reached_[m] = called_[m] = false;
                moved_[m] = -1;
                between_[m].clear();
                at_[m] = {ActorX[1], ActorY[1], ActorZ[1], ActorJumpZ[1]};
                from_[m] = {ActorX[m], ActorY[m]};
                spells_[m] = spells;
                kind_[m] = a.code;
                firstCell_[m] = DrawnCell(m);
                blow_[m].clear();
                windUp_[m] = 0;
                windingUp_[m] = true;
                landed_[m] = false;
                // A motion already under way as the fight begins (started in the frames the screen
                // was entered in) showed part of its wind-up unwatched: its wind-up is not judged.
                unwatched_[m] = !watching_;
            }
            if (open_[m]) {
                // The wind-up: the frames the motion's first picture shows before the blow comes
                // (its hit window opens) or the picture moves on.
                if (windingUp_[m] && (AttackWindow[m] > 0 || DrawnCell(m) != firstCell_[m])) windingUp_[m] = false;
                if (windingUp_[m]) ++windUp_[m];
                if (met) {
                    landed_[m] = true;
                    windowed_[m] = true;   // a guarded blow's window closes within the frame it opened
                    windingUp_[m] = false;
                }
                if ((spells & ~spells_[m]) != 0) called_[m] = true;
                spells_[m] = spells;
                if (AttackWindow[m] > 0) {
                    windowed_[m] = true;
                    if (const int k = CurrentAttackOf(static_cast<int>(m)); k >= 0) {
                        box_[m] = {AttackBoxX1[m][static_cast<size_t>(k)], AttackBoxX2[m][static_cast<size_t>(k)]};
                        const std::string& blow = AttackName[m][static_cast<size_t>(k)];
                        blow_[m] = blow.substr(0, blow.find(' '));
                    }
                    // A blow that meets her where she now stands is not at air either: a lunge
                    // springs at where she is as it springs, and one she walked into during the
                    // wind-up stops against her body short of where she began.
                    if (MonsterAttackReaches(static_cast<int>(m), 1, 50)) reached_[m] = true;
                    const std::array<float, 4> now = {ActorX[1], ActorY[1], ActorZ[1], ActorJumpZ[1]};
                    if (moved_[m] < 0) {
                        moved_[m] = std::fabs(now[0] - at_[m][0]) + std::fabs(now[1] - at_[m][1]);
                        went_[m] = {ActorX[m] - ActorX[1], ActorY[m] - ActorY[1]};
                        between_[m] = BodyBetween(m);
                    }
                    ActorX[1] = at_[m][0], ActorY[1] = at_[m][1], ActorZ[1] = at_[m][2], ActorJumpZ[1] = at_[m][3];
                    if (MonsterAttackReaches(static_cast<int>(m), 1, 50)) reached_[m] = true;
                    ActorX[1] = now[0], ActorY[1] = now[1], ActorZ[1] = now[2], ActorJumpZ[1] = now[3];
                }
            }
            state_[m] = a.state;
            step_[m] = a.frame;
            code_[m] = a.code;
        }
        watching_ = true;
    }
    void Finish(std::vector<std::pair<std::string, BlowCount>>& counts) {
        for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) {
            if (open_[m]) Close(m, counts);
        }
    }

private:
    // The code of a monster whose body stands between slot m and the leader (across between
    // them, its depth meeting m's), which stops a lunge short of her; empty if none.
    static std::string BodyBetween(size_t m) {
        const float lo = std::min(ActorX[m], ActorX[1]), hi = std::max(ActorX[m], ActorX[1]);
        for (size_t o = kFirstMonsterSlot; o <= kLastMonsterSlot; ++o) {
            const ActorRecord& b = Actors[o];
            if (o == m || b.state <= 0 || b.maxHp <= 0 || b.code.rfind("zzok-", 0) == 0) continue;
            if (ActorX[o] <= lo || ActorX[o] >= hi) continue;
            if (std::fabs(ActorY[o] - ActorY[m]) >= static_cast<float>(b.hitDepth + Actors[m].hitDepth)) continue;
            return b.code;
        }
        return {};
    }
    void Close(size_t m, std::vector<std::pair<std::string, BlowCount>>& counts) {
        open_[m] = false;
        if (!windowed_[m]) return;   // a motion without a blow (a walk, a pose)
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == kind_[m]; });
        if (it == counts.end()) it = counts.insert(counts.end(), {kind_[m], BlowCount{}});
        ++it->second.blows;
        if (landed_[m]) {
            ++it->second.landed;
            if (windUp_[m] < kWindUpFrames && !unwatched_[m]) {
                ++it->second.short_;
                if (std::getenv("FAIR_WINDUP") != nullptr) {
                    std::fprintf(stderr, "wind-up: %s slot %zu %s showed its first picture %d frames before the blow\n",
                                 kind_[m].c_str(), m, blow_[m].c_str(), windUp_[m]);
                }
            }
        }
        if (!reached_[m] && !called_[m] && !landed_[m]) {
            ++it->second.air;
            // FAIR_AIR=1: each blow at air, where the attacker began it from the leader.
            if (std::getenv("FAIR_AIR") != nullptr) {
                std::fprintf(stderr,
                             "air: %s slot %zu %s began %.0f px across, %.0f in depth from the leader; reach box %d..%d; "
                             "the leader moved %.0f px by the strike, where it stood %.0f across and %.0f deep from her%s%s\n",
                             kind_[m].c_str(), m, blow_[m].c_str(), from_[m][0] - at_[m][0], from_[m][1] - at_[m][1],
                             box_[m][0], box_[m][1], moved_[m], went_[m][0], went_[m][1],
                             between_[m].empty() ? "" : "; a body between them: ", between_[m].c_str());
            }
        }
    }
    std::array<int, kLastMonsterSlot + 1> state_{}, step_{}, spells_{};
    std::array<std::string, kLastMonsterSlot + 1> code_{}, kind_{}, blow_{}, between_{};
    std::array<bool, kLastMonsterSlot + 1> open_{}, windowed_{}, reached_{}, called_{}, windingUp_{}, landed_{}, unwatched_{};
    bool watching_ = false;   // the fight's first frame has been watched
    std::array<Cell, kLastMonsterSlot + 1> firstCell_{};
    std::array<int, kLastMonsterSlot + 1> windUp_{};
    std::array<std::array<float, 4>, kLastMonsterSlot + 1> at_{};
    std::array<std::array<float, 2>, kLastMonsterSlot + 1> from_{};
    std::array<std::array<int, 2>, kLastMonsterSlot + 1> box_{};
    std::array<std::array<float, 2>, kLastMonsterSlot + 1> went_{};   // the attacker from the leader at the strike
    std::array<float, kLastMonsterSlot + 1> moved_{};   // how far the leader went from the blow's start to its strike
};
BlowWatch TheBlows;
// The height of the ground under a point (10-pixel cells).
int GroundAt(float x, float y) {
    const int c = std::clamp(static_cast<int>(x / 10), 0, kHeightGridColumns - 1);
    const int r = std::clamp(static_cast<int>(y / 10), 0, kHeightGridRows - 1);
    return HeightGrid[static_cast<size_t>(c)][static_cast<size_t>(r)];
}

// A 10-pixel cell the leader's body can stand on, by the game's own rule: no wall and no pit in
// the cells around it.
bool Walkable(int c, int r) { return IsWalkableCell(c, r); }

// One fight: the game placed in the area at the level, the screen emptied, one monster of `kind`
// 150 pixels (the stretch's `apart`) to the leader's left.
// kind 0: the screen's room as it spawns, every monster of it fought (the fight is won when the
// room stands empty and spawns no more).
bool Fight(const RoadStretch& road, int kind, Way way, uint32_t seed, Outcome& out, std::string& name, std::string& code,
           int& level, int& hp, std::vector<std::pair<std::string, BlowCount>>& blows) {
    const bool room = kind == 0;
    ResetAllGameState();
    int exitCode = 0;
    if (!FormLoadSetUp(&exitCode)) return false;
    if (std::getenv("FAIR_HITS") != nullptr) std::fprintf(stderr, "way %d seed %u\n", static_cast<int>(way), seed);
    base::SeedRandom(seed);
    Difficulty = road.difficulty;
    // FAIR_AT_LEVEL and FAIR_WEAPON try a row at another level or with another weapon.
    const char* atLevel = std::getenv("FAIR_AT_LEVEL");
    const char* weaponTried = std::getenv("FAIR_WEAPON");
    std::vector<std::string> settings = {"leader=" + std::to_string(road.leader),
                                         "level=" + (atLevel != nullptr ? std::string(atLevel) : std::to_string(road.level))};
    if (weaponTried != nullptr) {
        settings.push_back(std::string("weapon=") + weaponTried);
    } else if (*road.weapon != '\0') {
        settings.push_back(road.weapon);
    }
    {
        std::istringstream in(road.flags);
        for (std::string f; in >> f;) settings.push_back(f);
    }
    savetool::PlaceNewGame(road.area, road.screenX, road.screenY, settings);
    Pass({});
    // The new game's opening event: ended at once, as after it, and the placed screen entered
    // afresh.
    // (An event the entry itself starts is ended the same way.)
    for (int tries = 0; tries < 3 && EventRunning == 1; ++tries) {
        StoryFlags[4] = 1;
        StoryFlags[1] = 1;
        StoryFlags[2] = 2;
        testsupport::EndEventAndEnterScreen(road.screenX, road.screenY, 0);
        FreezeFlag = 0;
        PlayerEndAction();   // the scene's pose on the leader ends
        Pass({});
    }
    for (int i = 0; i < 40; ++i) Pass({});
    if (GameState != kStateField || EventRunning != 0 || AreaName != road.area) {
        if (std::getenv("FAIR_TRACE") != nullptr) {
            std::fprintf(stderr, "not set up: state %d event %d area %s screen %d,%d\n", GameState, EventRunning,
                         AreaName.c_str(), CurrentScreenX, CurrentScreenY);
        }
        RendEnding();
        FormLoadFinish();
        return false;
    }
    ScreenRecord& screen = CurrentScreen();
    if (!room) {
        screen.spawnEntries = 0;
        screen.monstersLeft = 1000;
        for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) Actors[m].state = 0;
    }
    for (size_t m = 2; m <= 4; ++m) Actors[m].state = 0;   // no companion
    Actors[1].hp = Actors[1].maxHp;
    Actors[1].state = 1;   // the leader stands in play (the opening event had it posed)
    const int shield = Invulnerable[1];
    Invulnerable[1] = 0;   // an ended entry scene's shield (the shrines' boss screens) gone
    // What lives in the fight: one on one slot 5's monster, in a room every monster in play.
    auto alive = [&]() {
        if (!room) return Actors[5].state > 0 && Actors[5].hp > 0;
        for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) {
            if (Actors[m].state > 0 && Actors[m].hp > 0 && Actors[m].maxHp > 0 && Actors[m].code.rfind("zzok-", 0) != 0) {
                return true;
            }
        }
        return false;
    };
    // The names of the monsters the screen's spawning brings (its spawn table and its boss): a room
    // is won when every monster of these that came into play died.
    std::vector<std::string> roomKinds;
    for (int e = 1; e <= screen.spawnEntries && e < kSpawnEntries; ++e) {
        const int k = screen.spawnKind[static_cast<size_t>(e)];
        if (k > 0 && k < static_cast<int>(MonsterKinds.size())) roomKinds.push_back(MonsterKinds[static_cast<size_t>(k)].name);
    }
    if (screen.bossKind > 0 && screen.bossKind < static_cast<int>(MonsterKinds.size())) {
        roomKinds.push_back(MonsterKinds[static_cast<size_t>(screen.bossKind)].name);
    }
    if (room) {
        // The room's group, named by its kinds as they stand when the fight begins.
        name.clear();
        int total = 0, most = 0;
        for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) {
            if (Actors[m].state <= 0 || Actors[m].maxHp <= 0) continue;
            name += (name.empty() ? "" : "+") + Actors[m].code;
            total += Actors[m].maxHp;
            most = std::max(most, Actors[m].level);
            ActorTarget[m] = 1;
        }
        if (name.empty()) name = "(none)";
        code = "room";
        level = most;
        hp = total;
    } else {
        MonsterSpawn(5, kind);
        if (Actors[5].state == 0) {
            RendEnding();
            FormLoadFinish();
            return false;
        }
        // 150 pixels to the leader's side where the floor is open, on the ground she stands on. A
        // leader placed on a raised block (the tower's rooms) first steps down to the nearest open
        // floor: a monster put beside her would stand inside the block, out of her blade's height.
        auto open = [](float x, float y) {
            return x > 40 && x < 984 && Walkable(static_cast<int>(x / 10), static_cast<int>(y / 10));
        };
        if (StandingFloorAt(ActorX[1], ActorY[1]) != 0) {
            bool moved = false;
            for (float r = 10; r <= 400 && !moved; r += 10) {
                for (const auto& [dx, dy] : {std::pair{-r, 0.0f}, {r, 0.0f}, {0.0f, -r}, {0.0f, r}}) {
                    const float x = ActorX[1] + dx, y = ActorY[1] + dy;
                    if (open(x, y) && y > kDepthTop && y < kDepthFoot && StandingFloorAt(x, y) == 0 &&
                        (open(x - road.apart, y) || open(x + road.apart, y))) {
                        ActorX[1] = x;
                        ActorY[1] = y;
                        ActorZ[1] = 0;
                        moved = true;
                        break;
                    }
                }
            }
        }
        auto beside = [&](float x, float y) { return open(x, y) && StandingFloorAt(x, y) == StandingFloorAt(ActorX[1], ActorY[1]); };
        ActorX[5] = beside(ActorX[1] - road.apart, ActorY[1]) ? ActorX[1] - road.apart : ActorX[1] + road.apart;
        ActorY[5] = ActorY[1];
        ActorTarget[5] = 1;
        // The row's name and code are the kind's own, read as it comes into play.
        name = Actors[5].name;
        code = Actors[5].code;
        level = Actors[5].level;
        hp = Actors[5].maxHp;
    }
    const int startHp = hp;
    if (std::getenv("FAIR_TRACE") != nullptr || std::getenv("FAIR_HITS") != nullptr) {
        static const char* const kWays[] = {"idle", "guard", "fight"};
        std::fprintf(stderr, "-- %s level %d, kind %d, %s, seed %u\n", road.area, road.level, kind,
                     kWays[static_cast<int>(way)], seed);
    }
    if (std::getenv("FAIR_TRACE") != nullptr) {
        int category = 0, entry = 0;
        const ItemRecord* weapon =
            PartyWeaponCell(kLeaderSlot, category, entry) ? &Items[static_cast<size_t>(category)][static_cast<size_t>(entry)] : nullptr;
        std::fprintf(stderr, "leader shield %d atk %d mag %d def %d hp %d, weapon atk %d mag %d | monster atk %d mag %d def %d hp %d element %d\n",
                     shield, Actors[1].attack, Actors[1].magic, Actors[1].defense, Actors[1].maxHp, weapon ? weapon->effAttack : 0,
                     weapon ? weapon->effMagic : 0, Actors[5].attack, Actors[5].magic, Actors[5].defense, Actors[5].maxHp, Actors[5].element);
    }
    // FAIR_GRID=1: the screen's floor as the walk tests it ('.' a cell the leader's body can stand
    // on, a letter one raised above the ground, 'a' + its height in tens of pixels, '#' none), ten
    // pixels a cell, with the leader (L) and the monsters (digits, their slots).
    if (std::getenv("FAIR_GRID") != nullptr) {
        for (int r = 0; r < kHeightGridRows; ++r) {
            std::string line;
            for (int c = 0; c < kHeightGridColumns; ++c) {
                const int ground = GroundAt(static_cast<float>(c * 10 + 5), static_cast<float>(r * 10 + 5));
                char ch = !Walkable(c, r) ? '#' : ground > 0 ? static_cast<char>('a' + std::min(ground / 10, 25)) : '.';
                for (size_t m = 1; m <= kLastMonsterSlot; ++m) {
                    if ((m == 1 || Actors[m].state > 0) && static_cast<int>(ActorX[m] / 10) == c && static_cast<int>(ActorY[m] / 10) == r) {
                        ch = m == 1 ? 'L' : static_cast<char>('0' + m);
                    }
                }
                line += ch;
            }
            std::fprintf(stderr, "%3d %s\n", r * 10, line.c_str());
        }
    }
    Driver driver;
    driver.room = room;
    TheEyes.Reset();
    TheBlows.Reset();
    TheEyes.Look();
    int emptyFor = 0;   // frames the room has stood empty
    int lastState = Actors[5].state;
    int knocked = 0, upAt = -1000, lastHp = Actors[1].hp;
    std::string lastFeller;   // the slot whose blow last knocked the leader down
    const int screenX = CurrentScreenX, screenY = CurrentScreenY;
    // Each room monster's end: the slot's occupant while it is in play, and the room's monsters
    // that left it alive (gone from the screen or spent by their own blow).
    std::array<std::string, kLastMonsterSlot + 1> inPlay{};
    std::array<int, kLastMonsterSlot + 1> lastStates{};
    int roomLeft = 0, roomSpent = 0;
    auto roomMonster = [&](size_t m) {
        const ActorRecord& a = Actors[m];
        return a.maxHp > 0 && a.code.rfind("zzok-", 0) != 0 &&
               std::find(roomKinds.begin(), roomKinds.end(), a.name) != roomKinds.end();
    };
    for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) {
        if (Actors[m].state > 0 && roomMonster(m)) inPlay[m] = Actors[m].name;
        lastStates[m] = Actors[m].state;
    }
    // Blows that strike the leader standing in the striker's body, one after another with no
    // wind-up a player sees: the slot of the chain, its length, the frame of its last blow.
    size_t chainSlot = 0;
    int chainLength = 0, chainAt = -1000;
    CallTrace.clear();
    CallTraceOn = true;
    for (int frame = 1; frame <= LimitFrames(road); ++frame) {
        const std::vector<int> keys = Keys(way, driver);
        if (std::getenv("FAIR_KEYS") != nullptr) {
            std::fprintf(stderr, "f%d keys", frame);
            for (int k : keys) std::fprintf(stderr, " %d", k);
            std::fprintf(stderr, " | L(%.0f,%.0f) ps '%s' st %d mv %d\n", ActorX[1], ActorY[1], PlayerState.c_str(), Actors[1].state, ActorMoveMode[1]);
        }
        if (!Pass(keys)) break;
        TheEyes.Look();
        Contact contact;
        for (const std::string& call : CallTrace) {
            size_t slot = 0;
            if (std::sscanf(call.c_str(), "PlayerTakeHit %zu", &slot) == 1) contact.struck.push_back(slot);
            if (std::sscanf(call.c_str(), "PlayerGuardHit %zu", &slot) == 1) contact.guarded.push_back(slot);
        }
        CallTrace.clear();
        TheBlows.Watch(blows, contact);
        for (size_t m : contact.struck) {
            // A monster's body (a spell object that holds her is no body she stands in).
            if (m < kFirstMonsterSlot || m > kLastMonsterSlot || Actors[m].maxHp <= 0 || Actors[m].code.rfind("zzok-", 0) == 0) {
                continue;
            }
            // She stands in its body: her feet within its blocking width across, and the two bodies'
            // depths overlapping (the picture of it drawn over her).
            const bool inBody = std::fabs(ActorX[1] - ActorX[m]) < static_cast<float>(Actors[m].moveWidth) &&
                                std::fabs(ActorY[1] - ActorY[m]) < static_cast<float>(Actors[m].hitDepth + Actors[1].hitDepth);
            if (!inBody || TheBlows.WindUpOf(m) >= kWindUpFrames) {
                chainLength = 0;
                continue;
            }
            chainLength = chainSlot == m && frame - chainAt <= kSecond ? chainLength + 1 : 1;
            chainSlot = m;
            chainAt = frame;
            if (chainLength == 2) {
                ++out.bodyChains;
                if (std::getenv("FAIR_HITS") != nullptr) {
                    std::fprintf(stderr, "f%d a chain of blows by slot %zu (%s) on the leader in its body\n", frame, m,
                                 Actors[m].code.c_str());
                }
            }
        }
        // The leader off the screen (knocked or walked through an exit, or carried off by a warp
        // item): the screen's monsters were put away with it, not gone from the room.
        const bool leftScreen = CurrentScreenX != screenX || CurrentScreenY != screenY || AreaName != road.area;
        // The room's monsters that went out of play: died, or left it alive.
        for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot && !leftScreen; ++m) {
            const ActorRecord& a = Actors[m];
            if (!inPlay[m].empty() && (a.state <= 0 || a.name != inPlay[m])) {
                // A boss's minions fall with it (the man-eater's flowers): they die with hit points
                // left, playing their dying motion, not faded out by a step of their own.
                const bool fellWithBoss = a.state == -1 && MonsterFadeMode[m] != 2 && m != 5 && Actors[5].hp <= 0;
                if (a.name == inPlay[m] && a.hp > 0 && !fellWithBoss) {
                    // Dying with hit points left, or gone from the middle of its own motion: its own
                    // blow spent it; otherwise its slot was freed with hit points left: it left.
                    const bool spentIt = a.state == -1 || lastStates[m] == 5;
                    ++(spentIt ? roomSpent : roomLeft);
                    if (std::getenv("FAIR_HITS") != nullptr) {
                        std::fprintf(stderr, "f%d %s (slot %zu) left the room alive: %s, %d hit points left\n", frame,
                                     a.code.c_str(), m, spentIt ? "spent by its own blow" : "gone", a.hp);
                    }
                }
                inPlay[m].clear();
            }
            if (inPlay[m].empty() && a.state > 0 && roomMonster(m)) inPlay[m] = a.name;
            lastStates[m] = a.state;
        }
        out.frames = frame;
        if (leftScreen) {
            // Off the screen: the fight is unfinished.
            if (std::getenv("FAIR_TRACE") != nullptr) {
                std::fprintf(stderr, "f%d the leader left the screen for %s %d,%d at (%.0f,%.0f)\n", frame, AreaName.c_str(),
                             CurrentScreenX, CurrentScreenY, ActorX[1], ActorY[1]);
            }
            break;
        }
        if (std::getenv("FAIR_TRACE") != nullptr && frame % kTraceEvery < 3) {
            std::fprintf(stderr, "f%d h%d/%d L1st %d pend %d cc %d mv %d gs %d fss %d ev %d L(%.0f,%.0f,z%.0f f%d) hp %d ps '%s' | m st %d (%.0f,%.0f,z%.0f f%d) hp %d sa %d sb %d air %d stun %d range %d aw %d code %s\n", frame, GroundAt(ActorX[1], ActorY[1]), GroundAt(ActorX[5], ActorY[5]), Actors[1].state, PendingState, CurrentCharacter, ActorMoveMode[1],
                         GameState, FieldSubState, EventRunning, ActorX[1], ActorY[1], ActorZ[1], FloorHeight[1], Actors[1].hp,
                         PlayerState.c_str(), Actors[5].state, ActorX[5], ActorY[5], ActorZ[5], FloorHeight[5], Actors[5].hp, StatusA[5], StatusB[5], MonAirborne[5], HitStun[5], Actors[5].actionRange, AttackWindow[5], Actors[5].code.c_str());
        }
        if (std::getenv("FAIR_SLOTS") != nullptr && frame % kTraceEvery == 0) {
            std::fprintf(stderr, "f%d leader inv %d last '%s' slots:", frame, Invulnerable[1], LastHitName[1].c_str());
            for (size_t o = kFirstMonsterSlot + 1; o <= kLastMonsterSlot; ++o) {
                if (Actors[o].state != 0) std::fprintf(stderr, " %zu:%s st%d aw%d f%d (%.0f,%.0f,z%.0f) hp%d", o, Actors[o].code.c_str(), Actors[o].state, AttackWindow[o], Actors[o].facing, ActorX[o], ActorY[o], ActorZ[o], Actors[o].hp);
            }
            std::fprintf(stderr, "\n");
        }
        if (std::getenv("FAIR_HITS") != nullptr && Actors[1].hp != lastHp) {
            std::fprintf(stderr, "f%d hp %d -> %d by '%s' (monster '%s' state %d; leader %s facing %d, %.0f px off)\n",
                         frame, lastHp, Actors[1].hp, LastHitName[1].c_str(), Actors[5].code.c_str(), Actors[5].state,
                         PlayerState.c_str(), Actors[1].facing, ActorX[5] - ActorX[1]);
        }
        lastHp = Actors[1].hp;
        if (PlayerKnockedDown == -1 && knocked == 0) {
            ++out.downs;
            // An attack's name reads "<technique> <slot> <load counter>".
            std::istringstream hitName(LastHitName[1]);
            std::string technique, feller;
            hitName >> technique >> feller;
            const bool chained = frame - upAt <= kSecond, same = chained && feller == lastFeller;
            if (chained) ++out.chained;
            if (same) ++out.chainedSame;
            lastFeller = feller;
            if (std::getenv("FAIR_HITS") != nullptr) {
                std::fprintf(stderr, "f%d knocked down by '%s' (up since f%d%s)\n", frame, LastHitName[1].c_str(), upAt,
                             same ? ", chained by the same" : chained ? ", chained by another" : "");
            }
        }
        // A felled leader that a hold lifts off the floor is not up: it cannot act until let go.
        if (PlayerKnockedDown == 0 && knocked == -1 && GrabHolder == 0) upAt = frame;
        knocked = PlayerKnockedDown;
        if (Actors[1].hp <= 0) {
            out.leaderDied = true;
            break;
        }
        const int stateBefore = lastState;
        lastState = Actors[5].state;
        if (room) {
            // Won once the room stands empty with nothing left to spawn, for a second.
            // Won only when every monster it spawned died; one that left it alive is counted apart.
            emptyFor = alive() || screen.monstersLeft > 0 ? 0 : emptyFor + 1;
            if (emptyFor >= kSecond) {
                out.monsterDied = roomLeft == 0 && roomSpent == 0;
                out.monsterLeft = roomLeft > 0;
                out.monsterSpent = roomLeft == 0 && roomSpent > 0;
                break;
            }
        } else if (Actors[5].hp <= 0) {
            // Won only when it dies (its dying motion begun, or done and its slot freed).
            out.monsterDied = true;
            break;
        } else if (Actors[5].state == -1 || (Actors[5].state == 0 && stateBefore == 5)) {
            // Dying with hit points left, or gone from the middle of its own motion: its own blow
            // spent it (SINI, the bee's sting). It ends the fight, which is not won.
            out.monsterSpent = true;
            break;
        } else if (Actors[5].state == 0) {
            // Its slot freed with hit points left: it left the fight (a flier gone off the screen,
            // a kind that vanishes by its own rule). Not won.
            out.monsterLeft = true;
            break;
        }
    }
    CallTraceOn = false;
    CallTrace.clear();
    out.hpLeftPercent = Actors[1].maxHp > 0 ? std::max(0, Actors[1].hp) * 100 / Actors[1].maxHp : 0;
    TheBlows.Finish(blows);
    if (room) {
        int left = 0;
        for (size_t m = kFirstMonsterSlot; m <= kLastMonsterSlot; ++m) {
            if (Actors[m].state > 0 && Actors[m].maxHp > 0 && Actors[m].code.rfind("zzok-", 0) != 0) left += std::max(0, Actors[m].hp);
        }
        out.monsterHpLeftPercent = startHp > 0 ? std::min(100, left * 100 / startHp) : 0;
    } else {
        out.monsterHpLeftPercent = Actors[5].maxHp > 0 ? std::max(0, Actors[5].hp) * 100 / Actors[5].maxHp : 0;
    }
    plat::ReleaseAllScriptedKeys();
    // In a window the screen plays on two seconds, no key pressed, to show how the fight ended
    // (the monster's collapse, the leader's fall).
    for (int frame = 0; kWindow && frame < 2 * kSecond && Pass({}); ++frame) {
    }
    RendEnding();
    FormLoadFinish();
    return true;
}

// The table's sums over a group of rows (the main road's, the other areas'): the losses and
// knock-down chains of the counted rows, the rows won (at least two fights in three), the
// ordinary monsters' rows where the idle leader lasts 10 s, the blows by kind.
struct Totals {
    int losses = 0, chained = 0, chainedSame = 0;
    int rows = 0, wonRows = 0, ordinaryRows = 0, idleRows = 0;
    std::vector<std::pair<std::string, BlowCount>> blows;
};
void AddBlows(std::vector<std::pair<std::string, BlowCount>>& to, const std::vector<std::pair<std::string, BlowCount>>& from) {
    for (const auto& [k, c] : from) {
        auto it = std::find_if(to.begin(), to.end(), [&](const auto& t) { return t.first == k; });
        if (it == to.end()) it = to.insert(to.end(), {k, BlowCount{}});
        it->second.blows += c.blows;
        it->second.air += c.air;
        it->second.landed += c.landed;
        it->second.short_ += c.short_;
    }
}

// The rows that miss a mark of fair fights, over the whole table: rows not won, rows where the
// idle leader fell within 10 s to an ordinary monster, rows with chains of blows on the leader
// standing in the striker's body without a wind-up; and every counted row's blows by kind.
struct Misses {
    std::vector<std::string> notWon, idleShort, chains;
    int chainCount = 0;
    std::vector<std::pair<std::string, BlowCount>> blows;
};

// The orbiting skull replays its blow whenever it idles, as its kind is written: its blows at
// air are shown apart from the mark.
constexpr const char* kOrbitingSkull = "ztou";

// The staged fight a kinds row plays, if it is one.
const StagedFight* StagedRow(const RoadStretch& road, int kind) {
    for (const StagedFight& f : kStagedFights) {
        if (kind != 0 && f.kind == kind && std::string_view(f.area) == road.area) return &f;
    }
    return nullptr;
}

// The staged rows whose kind the area's kind table gives to another monster than the code the
// row names, or that cannot be checked: a line each. Each area is built as the first row that
// plays it builds it (its screen, level and story flags). A row that named another monster would
// leave that monster's fights out of the count, so the run does not start with one.
std::vector<std::string> StagedMismatches(std::span<const StagedFight> staged) {
    std::vector<std::string> wrong;
    for (const StagedFight& f : staged) {
        const std::string row = std::string("bench/fair_fight_rows.h: the staged row ") + f.area + " kind " +
                                std::to_string(f.kind) + " " + f.code + " (" + f.scene + ")";
        const RoadStretch* where = nullptr;
        for (std::span<const RoadStretch> rows : {std::span<const RoadStretch>(kRoad), std::span<const RoadStretch>(kAreaKinds)}) {
            for (const RoadStretch& r : rows) {
                if (where == nullptr && std::string_view(r.area) == f.area) where = &r;
            }
        }
        if (where == nullptr) {
            wrong.push_back(row + ": no row of the table plays that area");
            continue;
        }
        ResetAllGameState();
        int exitCode = 0;
        if (!FormLoadSetUp(&exitCode)) {
            wrong.push_back(row + ": the game could not be set up to read the area's kind table");
            continue;
        }
        Difficulty = where->difficulty;
        std::vector<std::string> settings = {"leader=2", "level=" + std::to_string(where->level)};
        std::istringstream in(where->flags);
        for (std::string flag; in >> flag;) settings.push_back(flag);
        base::SeedRandom(7u);
        savetool::PlaceNewGame(where->area, where->screenX, where->screenY, settings);
        const bool inTable = f.kind > 0 && f.kind < static_cast<int>(MonsterKinds.size());
        const std::string code = inTable ? MonsterKinds[static_cast<size_t>(f.kind)].code : "";
        if (!inTable) {
            wrong.push_back(row + ": the area's kind table has no kind " + std::to_string(f.kind));
        } else if (code != f.code) {
            wrong.push_back(row + ": the area's kind table gives kind " + std::to_string(f.kind) + " to " + code + " (" +
                            MonsterKinds[static_cast<size_t>(f.kind)].name + "); name the staged kind by its number there");
        }
        RendEnding();
        FormLoadFinish();
    }
    return wrong;
}

// One row of the table: a kind (or kind 0, the stretch's room as it spawns) met `seeds` times
// each way.
void PlayRow(const RoadStretch& road, int kind, int seeds, bool met, bool boss, Totals& totals, Misses& misses) {
    std::string name, code;
    int level = 0, hp = 0;
    double idle = 0, guard = 0, fightS = 0, idleShortest = 1e9;
    int wins = 0, spent = 0, left = 0, hpLeft = 0, mhpLeft = 0, runs = 0, idleFell = 0, guardFell = 0;
    // Knock-downs chained on a getting up, and of those by the same monster, per way; chains of
    // blows in a monster's body without a wind-up, per way.
    std::array<int, 3> chained{}, chainedSame{}, bodyChains{};
    std::vector<std::pair<std::string, BlowCount>> blows;
    bool ok = true;
    const int firstSeed = std::getenv("FAIR_SEED") != nullptr ? std::max(0, std::atoi(std::getenv("FAIR_SEED"))) : 0;
    for (int s = firstSeed; s < firstSeed + seeds && ok; ++s) {
        const uint32_t seed = 1000u + static_cast<uint32_t>(s) * 7919u;
        for (Way way : {Way::Idle, Way::Guard, Way::Fight}) {
            if (kWindow && way != Way::Fight) continue;   // a window shows the driver's fights only
            Outcome o;
            std::string wayName, wayCode;
            int wayLevel = 0, wayHp = 0;
            if (!Fight(road, kind, way, seed, o, wayName, wayCode, wayLevel, wayHp, blows)) {
                ok = false;
                break;
            }
            // The row is named by its kind as the first fight brings it (a room: its group).
            if (name.empty()) {
                name = wayName;
                code = wayCode;
                level = wayLevel;
                hp = wayHp;
            }
            const double secs = o.frames / kFramesPerSecond;
            chained[static_cast<size_t>(way)] += o.chained;
            chainedSame[static_cast<size_t>(way)] += o.chainedSame;
            bodyChains[static_cast<size_t>(way)] += o.bodyChains;
            if (way == Way::Idle) {
                // How long she lasted: a fight the monster ended itself (spent by its own blow, as
                // the bee's sting spends the bee, or gone off the screen) leaves her standing, so
                // it lasted as long as the monster did and cuts no idle time short.
                if (!o.monsterDied && !o.monsterLeft && !o.monsterSpent) idleShortest = std::min(idleShortest, secs);
                if (o.leaderDied) {
                    idle += secs;
                    ++idleFell;
                }
            } else if (way == Way::Guard) {
                if (o.leaderDied) {
                    guard += secs;
                    ++guardFell;
                }
            } else {
                fightS += secs;
                wins += o.monsterDied ? 1 : 0;
                left += o.monsterLeft ? 1 : 0;
                spent += o.monsterSpent ? 1 : 0;
                hpLeft += o.hpLeftPercent;
                mhpLeft += o.monsterHpLeftPercent;
                ++runs;
            }
        }
    }
    if (!ok || runs == 0) {
        std::printf("%-10s %3d %2d (could not be set up)\n", road.area, road.level, kind);
        return;
    }
    // The fights a scene stages (bench/fair_fight_rows.h marks their rows) are listed but not
    // counted (main checks each one's kind against its area's table before any row plays).
    const StagedFight* stagedBy = StagedRow(road, kind);
    const bool staged = stagedBy != nullptr;
    const bool counted = !staged && met;
    std::string where = road.area;
    if (kind == 0) where += " " + std::to_string(road.screenX) + "," + std::to_string(road.screenY);
    if (road.leader != 2) where += " L" + std::to_string(road.leader);
    const std::string rowName = where + " " + std::to_string(road.level) + " k" + std::to_string(kind) + " " + name;
    const int allChains = bodyChains[0] + bodyChains[1] + bodyChains[2];
    if (counted) {
        totals.losses += runs - wins;
        for (size_t w = 0; w < chained.size(); ++w) {
            totals.chained += chained[w];
            totals.chainedSame += chainedSame[w];
        }
        ++totals.rows;
        if (3 * wins >= 2 * runs) {
            ++totals.wonRows;
        } else {
            std::string why = " (" + std::to_string(wins) + "/" + std::to_string(runs);
            if (left > 0) why += ", gone " + std::to_string(left);
            if (spent > 0) why += ", spent " + std::to_string(spent);
            misses.notWon.push_back(rowName + why + ")");
        }
        if (!boss && kind != 0) {
            ++totals.ordinaryRows;
            if (idleShortest >= 10.0) {
                ++totals.idleRows;
            } else {
                char text[24];
                std::snprintf(text, sizeof text, " (%.1f s)", idleShortest);
                misses.idleShort.push_back(rowName + text);
            }
        }
        if (allChains > 0) {
            misses.chainCount += allChains;
            misses.chains.push_back(rowName + " (" + std::to_string(allChains) + ")");
        }
        AddBlows(totals.blows, blows);
        AddBlows(misses.blows, blows);
    }
    int rowBlows = 0, rowAir = 0, rowLanded = 0, rowShort = 0;
    for (const auto& [k, c] : blows) {
        rowBlows += c.blows;
        rowAir += c.air;
        rowLanded += c.landed;
        rowShort += c.short_;
    }
    // Seconds until the leader fell, averaged over the runs where it fell (how many of them in
    // brackets); "-" when it stood every time (the monster spent or the minute out).
    auto fell = [seeds](double total, int count) {
        char text[32];
        if (count == 0) std::snprintf(text, sizeof text, "    -    ");
        else std::snprintf(text, sizeof text, "%5.1f %d/%d", total / count, count, seeds);
        return std::string(text);
    };
    // The shortest an idle leader lasted, where it fell (the idle count is of rows where it is 10 s
    // or more).
    auto shortest = [](double secs) {
        if (secs < 0) return std::string();
        char text[24];
        std::snprintf(text, sizeof text, " min %4.1f", secs);
        return std::string(text);
    };
    const std::string uncounted = staged ? "  staged (" + std::string(stagedBy->scene) + "), not counted"
                                  : !met ? "  on none of its screens, not counted"
                                         : "";
    std::printf("%-10s %3d %2d %-18s %-6s %3d %5d | %s (%2d/%d) | %s (%2d/%d) | %d/%d %5.1f s %3d%% %3d%% (%d/%d) | air %d/%d"
                " | wind<%d %d/%d | body chains %d/%d/%d%s%s%s%s%s\n",
                where.c_str(), road.level, kind, name.c_str(), code.c_str(), level, hp,
                (fell(idle, idleFell) + shortest(idleFell > 0 ? idleShortest : -1)).c_str(),
                chained[0], chainedSame[0], fell(guard, guardFell).c_str(), chained[1], chainedSame[1], wins, runs,
                fightS / runs, hpLeft / runs, mhpLeft / runs, chained[2], chainedSame[2], rowAir, rowBlows, kWindUpFrames,
                rowShort, rowLanded, bodyChains[0], bodyChains[1], bodyChains[2],
                left > 0 ? ("  left the fight alive " + std::to_string(left) + "x").c_str() : "",
                spent > 0 ? ("  spent by its own blow " + std::to_string(spent) + "x").c_str() : "", boss ? "  boss" : "",
                uncounted.c_str(),
                road.sceneKind != 0 ? (std::string("  ") + road.scene).c_str() : "");
    std::fflush(stdout);
}

// The summary line of a group of rows.
void PrintSummary(const char* group, const Totals& totals) {
    int blowsAll = 0, airAll = 0;
    for (const auto& [kindCode, c] : totals.blows) {
        blowsAll += c.blows;
        airAll += c.air;
    }
    std::printf("%s: won %d/%d rows, idle>=10s %d/%d rows, blows at air %d%%, reaction %d frames, presses >= %d frames apart\n",
                group, totals.wonRows, totals.rows, totals.idleRows, totals.ordinaryRows,
                blowsAll > 0 ? (airAll * 100 + blowsAll / 2) / blowsAll : 0, kReaction, kPressEvery);
}

// The marks of fair fights, one line each, naming what misses them.
void PrintMisses(const Misses& misses) {
    auto list = [](const std::vector<std::string>& rows) {
        std::string text;
        for (const std::string& r : rows) text += (text.empty() ? " " : "; ") + r;
        return text;
    };
    std::printf("mark every row won: %zu rows not won%s\n", misses.notWon.size(), list(misses.notWon).c_str());
    std::printf("mark idle>=10s: %zu rows where the idle leader fell sooner%s\n", misses.idleShort.size(),
                list(misses.idleShort).c_str());
    std::vector<std::string> air, apart, windUps;
    for (const auto& [kindCode, c] : misses.blows) {
        char text[64];
        if (c.blows > 0 && c.air * 10 > c.blows) {
            std::snprintf(text, sizeof text, "%s %d/%d (%d%%)", kindCode.c_str(), c.air, c.blows, (c.air * 100 + c.blows / 2) / c.blows);
            (kindCode == kOrbitingSkull ? apart : air).push_back(text);
        }
        if (c.short_ > 0) {
            std::snprintf(text, sizeof text, "%s %d/%d", kindCode.c_str(), c.short_, c.landed);
            windUps.push_back(text);
        }
    }
    std::printf("mark blows at air <=10%% a kind: %zu kinds over%s%s%s\n", air.size(), list(air).c_str(),
                apart.empty() ? "" : "; apart, the orbiting skull:", list(apart).c_str());
    std::printf("mark wind-up >=%d frames: %zu kinds with blows that struck or were guarded after a shorter one%s\n",
                kWindUpFrames, windUps.size(), list(windUps).c_str());
    std::printf("mark no chain of blows in a monster's body without a wind-up: %d chains in %zu rows%s\n", misses.chainCount,
                misses.chains.size(), list(misses.chains).c_str());
}

}  // namespace

// The kinds rows of a stretch: each fighting kind of the area's kind table met one on one.
// True when another row of the group plays `kind` of the stretch's area on its own with another
// weapon (the one a player turns to for that monster): the area's row of every kind leaves it to
// that row.
bool PlayedByOwnRow(const RoadStretch& road, int kind, std::span<const RoadStretch> group) {
    if (road.sceneKind != 0) return false;
    return std::any_of(group.begin(), group.end(), [&](const RoadStretch& other) {
        return &other != &road && other.sceneKind == kind && std::string_view(other.area) == road.area &&
               std::string_view(other.weapon) != road.weapon;
    });
}

bool PlayStretch(const RoadStretch& road, std::span<const RoadStretch> group, int seeds, Totals& totals, Misses& misses) {
    // The area's fighting kinds, as its kind table gives them at the road's level, and those
    // its screens put in play (their spawn tables and their bosses): a kind on none of them is
    // only ever another's summons or a scene's, and its fight is listed but not counted.
    // The screens draw some of their monsters as the area is built (the dark hall's rooms take
    // the necromancer on one draw in fifty each): the union over several builds.
    std::vector<int> kinds;
    std::vector<bool> onScreens(MonsterKinds.size(), false), bossOnly(MonsterKinds.size(), false),
        spawned(MonsterKinds.size(), false);
    for (uint32_t build = 0; build < kAreaBuilds; ++build) {
        ResetAllGameState();
        int exitCode = 0;
        if (!FormLoadSetUp(&exitCode)) return false;
        Difficulty = road.difficulty;
        std::vector<std::string> settings = {"leader=2", "level=" + std::to_string(road.level)};
        std::istringstream in(road.flags);
        for (std::string f; in >> f;) settings.push_back(f);
        base::SeedRandom(7u + build * 104729u);
        savetool::PlaceNewGame(road.area, road.screenX, road.screenY, settings);
        for (int k = 1; k < static_cast<int>(MonsterKinds.size()) && build == 0; ++k) {
            const MonsterKindRecord& r = MonsterKinds[static_cast<size_t>(k)];
            if (r.code.empty() || r.code[0] != 'z' || r.baseHp <= 0 || r.code.rfind("zzok-", 0) == 0 ||
                r.code == "zwrt" || r.code == "zsac") {
                continue;
            }
            if (road.sceneKind != 0 && k != road.sceneKind) continue;
            kinds.push_back(k);
        }
        auto mark = [&](int k) {
            if (k > 0 && k < static_cast<int>(onScreens.size())) onScreens[static_cast<size_t>(k)] = true;
        };
        for (int x = 0; x <= std::min(MapSetMaxX, kScreenGridSize - 1); ++x) {
            for (int y = 0; y <= std::min(MapSetMaxY, kScreenGridSize - 1); ++y) {
                const ScreenRecord& screen = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
                mark(screen.bossKind);
                if (screen.bossKind > 0 && screen.bossKind < static_cast<int>(bossOnly.size())) {
                    bossOnly[static_cast<size_t>(screen.bossKind)] = true;
                }
                if (std::getenv("FAIR_BOSSES") != nullptr && screen.bossKind > 0 && build == 0) {
                    std::fprintf(stderr, "%s boss screen %d,%d kind %d\n", road.area, x, y, screen.bossKind);
                }
                for (int e = 1; e <= screen.spawnEntries && e < kSpawnEntries; ++e) {
                    const int k = screen.spawnKind[static_cast<size_t>(e)];
                    mark(k);
                    if (k > 0 && k < static_cast<int>(spawned.size())) spawned[static_cast<size_t>(k)] = true;
                }
            }
        }
        if (road.sceneKind != 0) mark(road.sceneKind);
        RendEnding();
        FormLoadFinish();
    }
    for (int kind : kinds) {
        if (std::getenv("FAIR_KIND") != nullptr && std::atoi(std::getenv("FAIR_KIND")) != kind) continue;
        if (PlayedByOwnRow(road, kind, group)) continue;
        // A kind is a boss where a screen fixes it as its boss and no spawn table draws it, or
        // where a scene brings it.
        const bool boss = road.sceneKind != 0 || (bossOnly[static_cast<size_t>(kind)] && !spawned[static_cast<size_t>(kind)]);
        RoadStretch played = road;
        if (std::getenv("FAIR_LEADER") != nullptr) played.leader = std::clamp(std::atoi(std::getenv("FAIR_LEADER")), 1, 8);
        PlayRow(played, kind, seeds, onScreens[static_cast<size_t>(kind)], boss, totals, misses);
    }
    return true;
}

// FAIR_SCREENS=1: each screen of the stretch's area with its spawn table (the kinds it brings, by
// weight, how many at once) and its boss, as the area is built at the stretch's level, to choose
// the screens the rows fight on.
void ListScreens(const RoadStretch& road) {
    ResetAllGameState();
    int exitCode = 0;
    if (!FormLoadSetUp(&exitCode)) return;
    std::vector<std::string> settings = {"leader=2", "level=" + std::to_string(road.level)};
    std::istringstream in(road.flags);
    for (std::string f; in >> f;) settings.push_back(f);
    base::SeedRandom(7u);
    savetool::PlaceNewGame(road.area, road.screenX, road.screenY, settings);
    std::printf("%s at level %d (monsters from level %d):\n", road.area, road.level, MinMonsterLevel);
    for (int x = 0; x < kScreenGridSize; ++x) {
        for (int y = 0; y < kScreenGridSize; ++y) {
            if (!IsScreenOfArea(road.area, x, y)) continue;
            const ScreenRecord& screen = Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (screen.spawnEntries <= 0 && screen.bossKind <= 0) continue;
            std::printf("  %2d,%-2d max %d init %d:", x, y, screen.maxMonsters, screen.initialMonsters);
            for (int e = 1; e <= screen.spawnEntries && e < kSpawnEntries; ++e) {
                const int k = screen.spawnKind[static_cast<size_t>(e)];
                if (k > 0 && k < static_cast<int>(MonsterKinds.size())) {
                    std::printf(" %d %s(%s) %d", k, MonsterKinds[static_cast<size_t>(k)].name.c_str(),
                                MonsterKinds[static_cast<size_t>(k)].code.c_str(), screen.spawnWeight[static_cast<size_t>(e)]);
                }
            }
            if (screen.bossKind > 0 && screen.bossKind < static_cast<int>(MonsterKinds.size())) {
                std::printf(" | boss %d %s", screen.bossKind, MonsterKinds[static_cast<size_t>(screen.bossKind)].name.c_str());
            }
            std::printf("\n");
        }
    }
    RendEnding();
    FormLoadFinish();
}

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string only = argc > 2 ? argv[2] : "";
    // FAIR_ROWS=road: the main road's rows only; FAIR_ROWS=areas: the other areas' only.
    const std::string group = std::getenv("FAIR_ROWS") != nullptr ? std::getenv("FAIR_ROWS") : "";
    // FAIR_KIT=<game folder>: another built kit's data, to compare its numbers with these.
    const std::string folder = std::getenv("FAIR_KIT") != nullptr ? benchsupport::MakeProgramFolder("fairfights", std::getenv("FAIR_KIT"))
                                                                  : benchsupport::MakeProgramFolder("fairfights");
    plat::SetProgramFolder(folder);
    if (folder.empty() || !plat::InitPlatform(kWindow ? plat::Backend::Sdl : plat::Backend::Headless) ||
        !plat::CreateDisplay()) {
        std::fprintf(stderr, "cannot start the %s platform\n", kWindow ? "windowed" : "headless");
        return 1;
    }
    plat::InitAudio();
    TheLooks.Open(folder);
    auto chosen = [&](const RoadStretch& road) {
        if (!only.empty() && only != road.area) return false;
        return std::getenv("FAIR_LEVEL") == nullptr || std::atoi(std::getenv("FAIR_LEVEL")) == road.level;
    };
    if (std::getenv("FAIR_SCREENS") != nullptr) {
        std::vector<std::string> listed;
        for (std::span<const RoadStretch> rows : {std::span<const RoadStretch>(kRoad), std::span<const RoadStretch>(kAreaKinds)}) {
            for (const RoadStretch& road : rows) {
                if (!chosen(road) || std::find(listed.begin(), listed.end(), road.area) != listed.end()) continue;
                listed.push_back(road.area);
                ListScreens(road);
            }
        }
        plat::ShutdownPlatform();
        std::error_code ec;
        fs::remove_all(folder, ec);
        return 0;
    }
    // The staged rows name their kinds by number: each must be the monster its code names, or the
    // run stops. The check is first shown a row whose code no kind has, which it must refuse.
    const StagedFight wrongOnPurpose{kStagedFights[0].area, kStagedFights[0].kind, "-", "a row made wrong for the check"};
    std::vector<std::string> wrong = StagedMismatches(std::span<const StagedFight>(&wrongOnPurpose, 1)).empty()
                                         ? std::vector<std::string>{"the staged rows' check passes a row whose code no kind has"}
                                         : StagedMismatches(kStagedFights);
    if (!wrong.empty()) {
        for (const std::string& line : wrong) std::fprintf(stderr, "%s\n", line.c_str());
        std::fprintf(stderr, "the fights are not played: a staged row that names another monster would leave its fights uncounted\n");
        plat::ShutdownPlatform();
        std::error_code ec;
        fs::remove_all(folder, ec);
        return 1;
    }
    std::printf("%d seeds a case; seconds of %d frames; a fight is stopped at %d s (a boss's at its own limit)%s%s\n",
                seeds, kSecond, LimitFrames(kRoad[0]) / kSecond, kWindow ? "; in a window: the fight way only" : "",
                kCareless ? "; the fight way careless: no guard, no step out of a spell" : "");
    std::printf("%-10s %3s %2s %-18s %-6s %3s %5s | %-17s | %-17s | %-28s | %-9s | %-9s | %s\n", "area", "lv", "k", "name", "code", "mlv",
                "mhp", "idle: s fell (ch/same) min s", "guard: s fell (ch/same)", "fight: won, s, hp% left, its hp% (ch/same)",
                "air: blows at air", "wind-up: short/struck or guarded", "body chains idle/guard/fight");
    Totals road, areas;
    Misses misses;
    const bool kinds = std::getenv("FAIR_KIND") == nullptr || std::atoi(std::getenv("FAIR_KIND")) != 0;
    const bool rooms = std::getenv("FAIR_KIND") == nullptr || std::atoi(std::getenv("FAIR_KIND")) == 0;
    // The main road's stretches and rooms, then the other areas'.
    struct Group {
        const char* name;
        std::span<const RoadStretch> stretches, rooms;
        Totals& totals;
    };
    const Group groups[] = {{"road", kRoad, kRooms, road}, {"areas", kAreaKinds, kAreaRooms, areas}};
    for (const Group& g : groups) {
        if (!group.empty() && group != g.name) continue;
        for (const RoadStretch& stretch : g.stretches) {
            if (kinds && chosen(stretch) && !PlayStretch(stretch, g.stretches, seeds, g.totals, misses)) return 1;
        }
        // The rooms as they spawn: each stretch's own screen with its group, and the rooms where
        // the fights are hardest.
        for (const RoadStretch& room : g.rooms) {
            if (rooms && chosen(room)) PlayRow(room, 0, seeds, true, false, g.totals, misses);
        }
    }
    const Totals* all[] = {&road, &areas};
    int losses = 0, chained = 0, chainedSame = 0;
    for (const Totals* t : all) {
        losses += t->losses;
        chained += t->chained;
        chainedSame += t->chainedSame;
    }
    std::printf("fights lost or unfinished: %d; knock-downs chained on a getting up: %d, by the monster that felled it before: %d\n",
                losses, chained, chainedSame);
    std::printf("blows at air by kind:");
    for (const auto& [kindCode, c] : misses.blows) {
        std::printf(" %s %d/%d%s", kindCode.c_str(), c.air, c.blows, c.blows > 0 && c.air * 10 > c.blows ? "!" : "");
    }
    std::printf("\n");
    PrintMisses(misses);
    if (areas.rows > 0) PrintSummary("areas", areas);
    PrintSummary("road", road);
    plat::ShutdownPlatform();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
