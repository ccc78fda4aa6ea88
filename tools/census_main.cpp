// picture_census: which rectangle of which picture file the running game draws, who draws it and
// what it shows. It plays the game headless on the virtual clock with the platform's call
// recorder on and names the file behind each recorded draw by the texture slot it came from:
//   - the whole-game route (tests/whole_game/route.txt) from the title to the staff roll,
//   - the final battle and the ending (tools/routes/final_battle.txt) from the save its header
//     names,
//   - a sweep: every area entered (the camp with each of the eight leaders, the others with the
//     leaders in turn), on its first screen, where the leader stands, walks, dashes, jumps three
//     ways, guards, attacks, charges and fights while the area's monsters and people go through
//     their own motions, then meets each of the area's casters, throwers and callers brought on
//     as the screen's boss (so what their steps bring is drawn), and then goes through every
//     hand-set pose (idle, walk, guard, block, the three jumps, the somersault, the collapse, the
//     falls and lying) frame by frame; then each
//     other screen of the area that is laid with pictures of its own, entered and looked at,
//   - rain of both strengths, the status screen with its weapon list, the leaders' and the
//     companions' rosters,
//   - every face sheet of the kit (content/pictures.tsv) speaking in the message window long
//     enough to talk and blink, so that every scene's face is listed whoever leads,
//   - every cell the technique files of every kind the areas name can show (census_techniques),
//     so a monster's rarer motions are listed even when no play happened to show them.
// The census (content/census.tsv) is the kit builder's layout data: every figure sheet is painted
// into the rectangles listed for it. Regenerate it with the build target content_census, or:
//
//   picture_census <game folder> <source folder> <census file>
//
// The game folder is a built game's folder (the asan or release build folder); the source
// folder holds tests/whole_game/route.txt and tools/routes/final_battle.txt.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/game_error.h"
#include "base/glyph_text.h"
#include "field/area_screens.h"
#include "field/map_registry.h"
#include "field/screens.h"
#include "media/field_background.h"
#include "media/picture_loader.h"
#include "media/weather.h"
#include "monsters/kind_table.h"
#include "monsters/spawning.h"
#include "platform/files.h"
#include "combat/technique_cache.h"
#include "combat/technique_files.h"
#include "combat/technique_opcodes.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/leader_input.h"
#include "party/leader_update.h"
#include "party/playable_characters.h"
#include "persist/game_start.h"
#include "persist/save_slots.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/recorder.h"
#include "platform/system.h"
#include "census_copy.h"
#include "census_steps.h"
#include "census_sweep.h"
#include "census_techniques.h"
#include "kit/kit.h"
#include "save_slot_setup.h"
#include "script/event_script.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "whole_game/route.h"
#include "whole_game/route_driver.h"

namespace {

struct Cut {
    std::string file;
    int x, y, w, h;
    bool operator<(const Cut& o) const {
        return std::tie(file, x, y, w, h) < std::tie(o.file, o.x, o.y, o.w, o.h);
    }
};

struct Seen {
    std::set<std::string> who, what, sources;
    std::set<std::string> posed;   // what the sweep's hand-set poses drew it as (exact)
};

std::map<Cut, Seen> g_census;
std::set<std::string> g_missing;   // sheets a kind table names that the game folder lacks
// Every kind the areas' kind tables name, by (code, sheet code): their technique files' cells
// join the census after the plays.
std::map<std::pair<std::string, std::string>, std::string> g_kinds;
std::string g_source = "route";
// While set, draws of the leader's sheet are labelled with it instead of the action state.
std::string g_poseLabel;
// What each step of the leader's table last showed, for the cells an empty step still draws.
census::LeaderStepMemory g_leaderSteps;

std::string StateName() {
    switch (game::GameState) {
        case game::kStateScreenMode: return "screen-mode question";
        case game::kStateField: return game::EventRunning != 0 ? "scene" : "field";
        case game::kStateTitle: return "title";
        case game::kStateConfig: return "configuration";
        case game::kStateRosterCompanion: return "companion roster";
        case game::kStateStaffRoll: return "staff roll";
        case game::kStateMainMenu: return "main menu";
        case game::kStateShop: return "shop";
        case game::kStateGameOver: return "game over";
        case game::kStateSaveScreen: return "save screen";
        case game::kStateRosterLeader: return "leader roster";
        case game::kStateWorkshop: return "workshop";
        default: return "state " + std::to_string(game::GameState);
    }
}

constexpr int kDroppedPose = 7;   // "Mdow1": the down motion, also played by a leader a broken hold drops
// The cached poses of a struck or held leader: "Mdam1" .. "Mdam3", the holds' "MdamR" .. "MdamR3"
// and the left-hand hold's pose.
constexpr int kHurtPoses[] = {1, 2, 3, 5, 8, 9, 16};

// True when the leader's running steps are those of the cached pose section `pose`.
bool RunningCachedPose(int pose) {
    const game::CacheSection section = game::GetCacheSection(game::kCacheLeaderPoses, pose, 0);
    const auto& running = game::ActionFrames[game::kLeaderSlot];
    if (section.bound < 1) return false;
    for (int i = 1; i <= section.bound && i < static_cast<int>(running.size()); ++i) {
        const game::ActionFrameRecord& a = section.steps[static_cast<size_t>(i)];
        const game::ActionFrameRecord& b = running[static_cast<size_t>(i)];
        if (a.opcode == 0) break;   // the section's steps end here; what follows is unused
        if (a.opcode != b.opcode || a.operand3 != b.operand3 || a.operand4 != b.operand4 || a.duration != b.duration) return false;
    }
    return true;
}

// True when a step of the leader's running technique cuts the cell `cut` of the leader's sheet.
bool RunningStepsCut(const Cut& cut) {
    const auto& running = game::ActionFrames[game::kLeaderSlot];
    for (size_t i = 1; i < running.size(); ++i) {
        if (running[i].opcode == 0) break;
        if (running[i].opcode == game::kOpHY && running[i].operand3 == cut.x && running[i].operand4 == cut.y) return true;
    }
    return false;
}

// True when the leader's running steps are a cached hurt pose's and, for a draw `drawn`, those
// steps cut the cell drawn (a hand-set pose draws cells of its own while old steps stay loaded).
bool DrawsHurtSteps(const Cut* drawn) {
    if (drawn != nullptr && !RunningStepsCut(*drawn)) return false;
    for (const int pose : kHurtPoses)
        if (RunningCachedPose(pose)) return true;
    return false;
}

// The step of the leader's table under the cursor.
const game::ActionFrameRecord& LeaderStepAtCursor() {
    static const game::ActionFrameRecord kNone{};
    const int pose = game::PlayerPose;
    if (pose < 0 || pose >= game::kTechniqueSteps) return kNone;
    return game::ActionFrames[game::kLeaderSlot][static_cast<size_t>(pose)];
}

// What a hurt leader's draw of `drawn` shows when it comes from an empty step of the table (the
// cursor left past the steps of its motion) that an earlier technique's step left that cell in;
// nullptr otherwise. A leader knocked off its feet draws its own knock-down cells instead.
const std::string* LeftOverStepShows(const Cut& drawn) {
    if (game::PlayerKnockedDown != 0) return nullptr;
    return g_leaderSteps.LeftOver(LeaderStepAtCursor(), game::PlayerPose, drawn.x, drawn.y);
}

// The leader's pose by its action state (`drawn`: the cell drawn, where the pose is asked for a
// draw).
std::string LeaderPose(const Cut* drawn = nullptr) {
    const std::string& s = game::PlayerState;
    // A leader dropped from a hold or thrown down is hurt by its state but plays the down motion:
    // the steps running are the cached down pose's.
    if (s == "DAM" && RunningCachedPose(kDroppedPose)) return "down";
    // A leader a monster holds shows its hold poses, hurt cells, whatever its state says.
    if (game::GrabHolder > 4) return "hurt";
    // The frame a stun runs out (a hold let go of the leader up in the air, say) clears the state
    // before the next motion starts: the hurt steps still running are what is drawn.
    if (s.empty()) return DrawsHurtSteps(drawn) ? "hurt" : "stand";
    if (s == "ID") return "walk";
    if (s == "DEF") return "guard";
    if (s == "JUMP" || s == "JUMB") return "jump";
    if (s == "DAM" || s == "J-DAM") {
        // A hold let go of at the holder's release step leaves the leader hurt with no motion of
        // its own started: it plays on in the steps it has from wherever its cursor stood, and an
        // empty step there draws the cell an earlier technique left in it (a jump attack's).
        const std::string* left = drawn != nullptr ? LeftOverStepShows(*drawn) : nullptr;
        return left != nullptr ? *left : "hurt";
    }
    if (s == "DOWN") return "down";
    // A leader felled mid-blow starts its collapse on the hurt cell the blow left it in.
    if (s == "SIN") return drawn != nullptr && DrawsHurtSteps(drawn) ? "hurt" : "fall";
    if (s.rfind("J-A", 0) == 0) return "jump attack";
    if (s == "ATKREC" || s == "ATKREC2") return "item use";
    if (s == "ATKPOSE" || s == "ATKWIN") return "pose";
    if (s == "ATKHUK" || s == "ATKREV") return "get up";
    if (s.rfind("ATK", 0) == 0) return "attack";
    return s;
}

std::string ActorPose(int state) {
    switch (state) {
        case 1: return "stand";
        case 2: return "walk";
        case 5: return "act";
        case 40: case 41: return "hurt";
        case -1: return "fall";
        case 43: return "evade";
        default: return "state " + std::to_string(state);
    }
}

// The leader's pose when each of the recorder's draws of the leader's sheet was made, by the
// draw's place in the recorder: the state may change later in the frame (a blow landing after the
// leader was drawn striking), and the cut shows what the leader did when it was drawn.
std::map<size_t, std::string> g_leaderDrawn;

// True when the running step of the actor in `slot` names the cell `cut` of its sheet (the
// water line may cut the cell's foot off).
bool RunningStepCuts(int slot, const Cut& cut) {
    const game::ActorRecord& a = game::Actors[static_cast<size_t>(slot)];
    const int step = std::clamp(a.frame, 0, game::kTechniqueSteps - 1);
    const game::ActionFrameRecord& r = game::ActionFrames[static_cast<size_t>(slot)][static_cast<size_t>(step)];
    return r.opcode == game::kOpHY && r.operand3 == cut.x && r.operand4 == cut.y && r.operand1 == cut.w && cut.h <= r.operand2;
}

// Who drew `cut` from a slot, and what the cut shows when the slot says it (`index`: the draw's
// place in the recorder).
void Attribute(int tag, size_t index, double drawX, const Cut& cut, std::string& who, std::string& what) {
    what = "-";
    if (tag == game::kLeaderSheetSlot) {
        who = "leader";
        const auto drawn = g_leaderDrawn.find(index);
        what = drawn != g_leaderDrawn.end() ? drawn->second : (g_poseLabel.empty() ? LeaderPose() : g_poseLabel);
        return;
    }
    if (tag >= 20 && tag <= 27 && game::GameState == game::kStateField) {
        // Several actors may wear one sheet (the camp's people all wear pam1, a cactus and the
        // balls it throws wear zsab1) and stand close: of those whose running step names the cell
        // drawn, else of all of them, the one standing nearest the place drawn.
        const game::ActorRecord* best = nullptr;
        bool bestCuts = false;
        double bestDistance = 1e18;
        for (int s = 0; s < game::kActorSlots; ++s) {
            const game::ActorRecord& a = game::Actors[static_cast<size_t>(s)];
            if (a.sheetSlot != tag) continue;
            // A slot freed in this frame (a thrown ball that burst) is still drawn once.
            const bool cuts = RunningStepCuts(s, cut);
            if (a.state == 0 && !cuts) continue;
            const double dx = game::ActorX[static_cast<size_t>(s)] - game::CameraX - drawX;
            const double distance = std::abs(dx);
            if ((cuts && !bestCuts) || (cuts == bestCuts && distance < bestDistance)) {
                bestCuts = cuts;
                bestDistance = distance;
                best = &a;
                const bool party = s >= 1 && s <= 4;
                who = party ? "party" : (a.name.empty() ? a.code : a.name);
            }
        }
        if (best != nullptr) {
            what = best->state == 0 ? "-" : ActorPose(best->state);
            return;
        }
        who = "actor";
        return;
    }
    if (tag >= 29 && tag < 29 + game::kActorSlots && game::GameState == game::kStateField) {
        who = "weapon of actor " + std::to_string(tag - 29);
        return;
    }
    who = StateName() + " slot " + std::to_string(tag);
}

// The file and rectangle a recorded draw cuts; false for a draw of no picture file (render
// targets, text and the font) or of nothing.
bool CutOf(const plat::RecordedDraw& d, Cut& cut) {
    std::string path = game::LoadedPicturePath(d.tag);
    if (path.empty()) return false;
    if (path.front() == '\\') path.erase(0, 1);   // the game names some files from the root
    if (d.wholeTexture) {
        int w = 0, h = 0;
        plat::GetTextureSize(d.texture, w, h);
        cut = {path, 0, 0, w, h};
    } else {
        cut = {path, d.src.left, d.src.top, d.src.right - d.src.left, d.src.bottom - d.src.top};
    }
    return cut.w > 0 && cut.h > 0;
}

// Who drew each draw from the field's monster sheet slots and what it shows, named as the draw
// was made (by the end of the frame the actor that drew it may be gone or on its next step), by
// the draw's place in the recorder.
std::map<size_t, std::pair<std::string, std::string>> g_monsterDrawn;

bool IsMonsterSheetDraw(const plat::RecordedDraw& d) { return d.tag >= 20 && d.tag <= 27 && game::GameState == game::kStateField; }

void Drain(plat::Recorder& recorder) {
    for (size_t index = 0; index < recorder.draws().size(); ++index) {
        const plat::RecordedDraw& d = recorder.draws()[index];
        Cut cut;
        if (!CutOf(d, cut)) continue;
        std::string who, what;
        const auto drawn = g_monsterDrawn.find(index);
        if (drawn != g_monsterDrawn.end()) {
            who = drawn->second.first;
            what = drawn->second.second;
        } else {
            Attribute(d.tag, index, d.x + (cut.w * d.scaleX) / 2.0, cut, who, what);
        }
        Seen& seen = g_census[cut];
        if (seen.who.size() < 6) seen.who.insert(who);
        if (seen.what.size() < 6) seen.what.insert(what);
        if (!g_poseLabel.empty() && d.tag == game::kLeaderSheetSlot) seen.posed.insert(g_poseLabel);
        seen.sources.insert(g_source);
    }
    recorder.clear();
    g_leaderDrawn.clear();
    g_monsterDrawn.clear();
}

// A source file's text, read within `maxBytes` through the game's checked read.
std::string ReadFile(const std::string& path, uint64_t maxBytes) {
    const auto bytes = plat::ReadFileByRealPath(path, maxBytes);
    if (!bytes) throw std::runtime_error("cannot read " + path + ": " + plat::LastFileFault());
    return std::string(bytes->begin(), bytes->end());
}

void StartGame() {
    game::ResetAllGameState();
    g_leaderSteps.Clear();
    if (!wholegame::StartRouteGame()) throw std::runtime_error("the game did not start");
}

void EndGame() {
    wholegame::EndRouteGame();
    game::ResetAllGameState();
}

bool PlayRoute(plat::Recorder& recorder, const std::string& text) {
    wholegame::Route route;
    std::string error;
    if (!wholegame::ParseRoute(text, route, error)) throw std::runtime_error(error);
    wholegame::DriverOptions options;
    options.defaultBudget = 400000;
    options.afterPass = [&recorder](int64_t) { Drain(recorder); };
    wholegame::RouteDriver driver(wholegame::RouteGameProgram(), options);
    const bool ok = driver.Run(route);
    if (!ok && g_source != "sweep") {
        std::fprintf(stderr, "picture_census: %s: %s\n", g_source.c_str(), driver.failure().c_str());
    }
    Drain(recorder);
    return ok;
}

// The save the final-battle route's header names, written as the saveslot tool writes it.
void WriteFinalBattleSave(const std::string& text) {
    const std::string command = "saveslot <game folder> 1 ";
    const size_t at = text.find(command);
    if (at == std::string::npos) throw std::runtime_error("the final battle's route names no save");
    std::istringstream words(text.substr(at + command.size(), text.find('\n', at) - at - command.size()));
    std::string area;
    int x = 0, y = 0;
    words >> area >> x >> y;
    std::vector<std::string> settings;
    for (std::string word; words >> word;) settings.push_back(word);
    StartGame();
    savetool::PlaceNewGame(area, x, y, settings);
    game::SaveSlot = 1;
    game::SaveToSlot(1);
    game::WriteLastSlot();
    EndGame();
}

// The screens of the current map set that are laid with pictures and where the leader can stand
// (a save on any other is refused), one for each different set of pictures (backdrop, piece
// sheets, extra layer), in row order.
std::vector<std::pair<int, int>> ScreensOfTheirOwn() {
    std::vector<std::pair<int, int>> screens;
    std::set<std::string> seen;
    for (int y = 0; y < game::kScreenGridSize; ++y) {
        for (int x = 0; x < game::kScreenGridSize; ++x) {
            const game::ScreenRecord& s = game::Screens[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (s.background1.empty() || !game::IsScreenOfArea(game::AreaName, x, y)) continue;
            std::string key = s.background1 + "|" + s.extraLayer;
            for (const std::string& layer : s.layers) key += "|" + layer;
            if (seen.insert(key).second) screens.emplace_back(x, y);
        }
    }
    return screens;
}

// The leader saved on a screen of an area and loaded from the title, as a player continues.
bool LoadAt(plat::Recorder& recorder, const std::string& area, int screenX, int screenY, int character) {
    StartGame();
    std::vector<std::string> settings = {"leader=" + std::to_string(character), "2=2", "1=1", "level=40"};
    // The fire shrine's lava halls without a bridge hold the leader only while it wears the float.
    if (area == "炎神殿") {
        try {
            savetool::TryPlace(area, screenX, screenY, settings);
        } catch (const std::exception&) {
            settings.push_back("outfit=14.20");
        }
    }
    try {
        savetool::PlaceNewGame(area, screenX, screenY, settings);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picture_census: %s: %s\n", area.c_str(), e.what());
        EndGame();
        return false;
    }
    game::SaveSlot = 1;
    game::SaveToSlot(1);
    game::WriteLastSlot();
    EndGame();
    StartGame();
    return PlayRoute(recorder, "checkpoint 1 loaded\nbudget 3000\nscreen-mode window\ntitle load\nwait frames 40\ntap ENTER\n"
                               "wait until state=1\n");
}

// Every face sheet the kit holds (content/pictures.tsv: data\qlcg\ch2 <code>F<digit>...).
std::vector<std::string> FaceKeys(const std::string& sourceFolder) {
    std::vector<std::string> keys;
    std::istringstream manifest(ReadFile(sourceFolder + "/content/pictures.tsv", kit::kLargestKitSource));
    for (std::string line; std::getline(manifest, line);) {
        if (line.rfind("data\\qlcg\\ch2\t", 0) != 0) continue;
        const size_t start = line.find('\t') + 1;
        const std::string name = line.substr(start, line.find('\t', start) - start);
        if (name.size() >= 5 && name[3] == 'F' && std::isdigit(static_cast<unsigned char>(name[4]))) keys.push_back(name);
    }
    return keys;
}

// Each face speaks one message in window 2 (as the scenes' message command opens it) long enough
// to talk and blink, and the message is answered.
void SweepFaces(plat::Recorder& recorder, const std::vector<std::string>& keys) {
    const std::string text(base::GlyphText<"そうね、行きましょう。">());
    for (const std::string& key : keys) {
        if (game::GameState != game::kStateField) {
            std::fprintf(stderr, "picture_census: the faces stopped at %s: not in the field\n", key.c_str());
            return;
        }
        game::ScriptSetLine(1, 2, 1, key, 70, 320, text);
        game::ScriptSetLine(2, 0, 0, "", 0, 0, "");
        game::ScriptStartFromArea();
        PlayRoute(recorder, "checkpoint 1 face\nbudget 2000\nwait frames 200\nanswer\nwait frames 5\n");
    }
}

// Rain of each strength (1 rain, 2 heavy rain), as a scene's weather command sets it.
void SweepWeather(plat::Recorder& recorder) {
    for (const int kind : {1, 2}) {
        game::WeatherKind = kind;
        PlayRoute(recorder, "checkpoint 1 rain\nbudget 500\nwait frames 90\n");
    }
    game::WeatherKind = 0;
}

// The status screen and its weapon list from the main menu, then the leaders' and the
// companions' rosters as the camp's choices open them.
void SweepMenus(plat::Recorder& recorder) {
    PlayRoute(recorder, "checkpoint 1 status\nbudget 2000\nhold ESC 40\nwait frames 30\ntap DOWN\nwait frames 10\ntap ENTER\n"
                        "wait frames 60\ntap RIGHT 3\ntap DOWN 3\ntap ENTER\nwait frames 60\ntap DOWN 2\nwait frames 20\n"
                        "press ESC until state=1\nwait frames 30\n");
    for (const int state : {game::kStateRosterLeader, game::kStateRosterCompanion}) {
        if (game::GameState != game::kStateField) {
            std::fprintf(stderr, "picture_census: the rosters: not in the field (%s)\n", StateName().c_str());
            return;
        }
        game::PendingState = state;
        game::PendingStateArg = 1;
        PlayRoute(recorder, "checkpoint 1 roster\nbudget 2000\nwait frames 60\nhold RIGHT 60\nwait frames 20\nhold LEFT 30\n"
                            "tap ENTER\nwait frames 30\npress ESC until state=1\nwait frames 30\n");
    }
}

// The area's first screen in row order (where the leader can stand); (0, 0) for an area with
// none, which the placing then names.
std::pair<int, int> FirstScreenOf(const std::string& area) {
    for (int y = 0; y < game::kScreenGridSize; ++y) {
        for (int x = 0; x < game::kScreenGridSize; ++x) {
            if (game::IsScreenOfArea(area, x, y)) return {x, y};
        }
    }
    return {0, 0};
}

// The area's casters, throwers and callers (the kinds whose techniques cast spells, shoot, place,
// throw or summon), each in turn brought onto the first screen as its boss and left to fight the
// leader for a while, so that what their steps bring (the spell objects, the orbiting skulls, the
// shots and thrown things, the reinforcements and summoned skeletons) is drawn in play.
void SweepCasters(plat::Recorder& recorder) {
    static const std::set<std::string> kCallers = {"zlic", "zhli", "zval", "zdea", "zzok", "zsek", "zsab", "zmil", "zeat"};
    for (int kind = 1; kind < game::kMonsterKindCount; ++kind) {
        if (kCallers.count(game::MonsterKinds[static_cast<size_t>(kind)].code) == 0) continue;
        if (game::GameState != game::kStateField) return;
        for (int s = game::kFirstMonsterSlot; s <= game::kLastMonsterSlot; ++s) game::Actors[static_cast<size_t>(s)].state = 0;
        game::ScreenRecord& screen = game::CurrentScreen();
        screen.monstersLeft = std::max(screen.monstersLeft, 10);
        screen.maxMonsters = std::max(screen.maxMonsters, 3);
        game::MonsterSpawn(game::kFirstMonsterSlot, kind);
        game::Actors[game::kLeaderSlot].hp = game::Actors[game::kLeaderSlot].maxHp;
        PlayRoute(recorder, "checkpoint 1 casters\nbudget 1500\nwait frames 900\n");
    }
}

// One area with one leader: the leader saved on the area's first screen, loaded from the title,
// then standing, walking, dashing, jumping, guarding, attacking, charging and fighting while the
// area's monsters and people go through their own motions; then the hand-set poses; then the
// area's other screens that are laid with pictures of their own.
void SweepArea(plat::Recorder& recorder, const std::string& area, int character, bool everyScreen,
               const std::function<void()>& alsoOnTheFirstScreen = {}) {
    StartGame();
    std::vector<std::pair<int, int>> screens;
    try {
        const auto [firstX, firstY] = FirstScreenOf(area);
        savetool::PlaceNewGame(area, firstX, firstY, {"leader=" + std::to_string(character), "2=2", "1=1", "level=40"});
        screens = ScreensOfTheirOwn();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picture_census: %s: %s\n", area.c_str(), e.what());
        EndGame();
        return;
    }
    if (screens.empty()) {
        std::fprintf(stderr, "picture_census: %s: no screen is laid with pictures\n", area.c_str());
        EndGame();
        return;
    }
    // Every sheet the area's kind table names must be a picture of the kit.
    for (const game::MonsterKindRecord& kind : game::MonsterKinds) {
        if (kind.subCode.empty() || kind.subCode == "non") continue;
        const std::string path = "data\\qlcg\\ch2\\" + kind.subCode + "1.qas";
        if (!plat::ReadGameFile(path, game::kLargestPictureFile)) g_missing.insert(path + " (" + kind.name + ", " + area + ")");
        if (!kind.code.empty()) g_kinds.emplace(std::make_pair(kind.code, kind.subCode), kind.name);
    }
    EndGame();
    if (!LoadAt(recorder, area, screens.front().first, screens.front().second, character)) {
        std::fprintf(stderr, "picture_census: %s: the save on screen %d,%d did not load\n", area.c_str(), screens.front().first,
                     screens.front().second);
    }
    const std::string route =
        "checkpoint 2 moves\nbudget 4000\nwait frames 60\nhold RIGHT 30\nhold LEFT 30\ntap RIGHT\n"
        "hold RIGHT 30\nhold SPACE 50\nhold SPACE+RIGHT 50\nhold SPACE+LEFT 50\nhold SPACE+UP 50\n"
        "hold DOWN 20\nhold C 60\ntap Z 6\nwait frames 30\nhold X 90\nwait frames 120\ntap SPACE\n"
        "tap Z 3\nwait frames 200\n"
        "checkpoint 3 a fight\nbudget 2500\nwalk fight\nfight\nwait frames 100\n";
    PlayRoute(recorder, route);
    // Before the hand-set poses, which leave the leader's steps as no play would.
    SweepCasters(recorder);
    if (game::GameState == game::kStateField) {
        census::SweepLeaderPoses(character, [&recorder](const std::string& what) {
            g_poseLabel = what;
            Drain(recorder);
            g_poseLabel.clear();
        });
    }
    if (alsoOnTheFirstScreen && game::GameState == game::kStateField) alsoOnTheFirstScreen();
    EndGame();
    if (!everyScreen) return;
    for (size_t k = 1; k < screens.size(); ++k) {
        if (LoadAt(recorder, area, screens[k].first, screens[k].second, character)) {
            PlayRoute(recorder, "checkpoint 2 look\nbudget 1500\nwait frames 60\nhold RIGHT 20\nwait frames 30\n");
        }
        EndGame();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: picture_census <game folder> <source folder> <census file>\n");
        return 2;
    }
    const std::string sourceFolder = argv[2];
    // The game plays in a copy of the game folder, so that its saves and settings stay as they
    // were and each route starts from a fresh configuration as a new player's would.
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / ("picture_census_" + std::to_string(::getpid()));
    std::error_code error;
    fs::remove_all(work, error);
    fs::create_directories(work);
    // Each file is read as the game reads its kind; what cannot be is named and left out, and the
    // census goes on without it as the game would.
    for (const char* folder : {"data", "fonts", "templ"}) census::CopyGameData(fs::path(argv[1]) / folder, work / folder);
    // The save folders, empty.
    census::CopyFoldersOnly(fs::path(argv[1]) / "QLT", work / "QLT");
    plat::SetProgramFolder(work.string());
    if (!plat::InitPlatform(plat::Backend::Headless)) return 1;
    int code = 0;
    try {
        plat::Recorder recorder;
        plat::DrawWatcher = [&recorder](const plat::RecordedDraw& d) {
            const size_t index = recorder.draws().size() - 1;
            Cut cut;
            if (d.tag == game::kLeaderSheetSlot) {
                const bool cuts = CutOf(d, cut);
                g_leaderDrawn[index] = !g_poseLabel.empty() ? g_poseLabel : LeaderPose(cuts ? &cut : nullptr);
                if (cuts && g_poseLabel.empty()) {
                    g_leaderSteps.Shown(LeaderStepAtCursor(), game::PlayerPose, cut.x, cut.y, g_leaderDrawn[index]);
                }
            }
            if (IsMonsterSheetDraw(d) && CutOf(d, cut)) {
                auto& [who, what] = g_monsterDrawn[index];
                Attribute(d.tag, index, d.x + (cut.w * d.scaleX) / 2.0, cut, who, what);
            }
        };
        g_source = "route";
        StartGame();
        if (!PlayRoute(recorder, ReadFile(sourceFolder + "/tests/whole_game/route.txt", wholegame::kLargestRouteFile))) code = 1;
        EndGame();

        g_source = "final";
        fs::remove(work / "QLT" / "config.ine", error);
        const std::string finalRoute = ReadFile(sourceFolder + "/tools/routes/final_battle.txt", wholegame::kLargestRouteFile);
        WriteFinalBattleSave(finalRoute);
        StartGame();
        if (!PlayRoute(recorder, finalRoute)) code = 1;
        EndGame();

        g_source = "sweep";
        // Every leader in the camp; elsewhere the leaders take turns (their poses are the same
        // everywhere, the areas' monsters and people are what changes).
        // The camp's first sweep also opens the menus and lets every face speak.
        const std::vector<std::string> faces = FaceKeys(sourceFolder);
        int turn = 0;
        for (const game::MapSetOfArea& entry : game::kMapSetOfArea) {
            const std::string area(entry.area);
            if (area == "キャンプ") {
                for (int character = 1; character <= game::kPlayableCharacters; ++character) {
                    if (character > 1) {
                        SweepArea(recorder, area, character, false);
                        continue;
                    }
                    SweepArea(recorder, area, character, true, [&] {
                        SweepWeather(recorder);
                        SweepFaces(recorder, faces);
                        SweepMenus(recorder);
                    });
                }
            } else {
                SweepArea(recorder, area, 1 + turn++ % game::kPlayableCharacters, true);
            }
            std::fprintf(stderr, "picture_census: swept %s (%zu rectangles)\n", area.c_str(), g_census.size());
        }

        // Every cell the kinds' technique files can show, whether or not a play showed it.
        std::vector<census::KindCodes> kinds;
        for (const auto& [codes, name] : g_kinds) kinds.push_back({name, codes.first, codes.second});
        const auto cells = census::KindTechniqueCells((work / "data" / "stk").string(), kinds);
        for (const census::KindCodes& kind : kinds) {
            const auto found = cells.find(kind.code);
            if (found == cells.end()) continue;
            const std::string sheet = "data\\qlcg\\ch2\\" + kind.subCode + "1.qas";
            for (const census::TechniqueCell& cell : found->second) {
                Seen& seen = g_census[Cut{sheet, cell.x, cell.y, cell.w, cell.h}];
                if (seen.who.size() < 6) seen.who.insert(kind.name);
                if (seen.what.size() < 6) seen.what.insert(cell.what);
                seen.sources.insert("techniques");
            }
        }
        std::fprintf(stderr, "picture_census: with the kinds' technique cells (%zu rectangles)\n", g_census.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picture_census: %s\n", e.what());
        code = 1;
    }
    plat::DrawWatcher = nullptr;
    plat::ShutdownPlatform();
    fs::remove_all(work, error);

    std::ofstream out(argv[3], std::ios::binary);
    out << "# The picture census: every rectangle the running game draws from a picture file, written by\n"
           "# tools/census_main.cpp (build target content_census). Columns: file (game path), x y w h (the\n"
           "# source rectangle), who drew it, what it shows (a pose, or - where the slot does not say), and\n"
           "# where it was seen (a leader's cut the sweep's hand-set poses drew says only those; route: the whole-game route, final: the final battle, sweep: every area\n"
           "# with every leader and the leader's hand-set poses; techniques: a cell a kind's technique files name). The kit builder paints figure sheets into\n"
           "# these rectangles.\n"
           "file\tx\ty\tw\th\twho\twhat\tsources\n";
    auto join = [](const std::set<std::string>& items) {
        std::string s;
        for (const std::string& item : items) s += (s.empty() ? "" : ",") + item;
        return s.empty() ? std::string("-") : s;
    };
    for (const auto& [cut, seen] : g_census) {
        out << cut.file << '\t' << cut.x << '\t' << cut.y << '\t' << cut.w << '\t' << cut.h << '\t' << join(seen.who)
            << '\t' << join(seen.posed.empty() ? seen.what : seen.posed) << '\t' << join(seen.sources) << '\n';
    }
    for (const std::string& missing : g_missing) std::fprintf(stderr, "picture_census: missing %s\n", missing.c_str());
    if (!g_missing.empty()) code = 1;
    std::fprintf(stderr, "picture_census: %zu rectangles of %s\n", g_census.size(), argv[3]);
    return code;
}
