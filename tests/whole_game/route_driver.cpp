#include "whole_game/route_driver.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <deque>
#include <random>
#include <set>
#include <tuple>
#include <sstream>

#include "field/ground.h"
#include "field/screen_edges.h"
#include "field/screen_graphics.h"
#include "field/screens.h"
#include "items/field_items.h"
#include "items/item_table.h"
#include "menus/main_menu.h"
#include "media/field_background.h"
#include "media/sound.h"
#include "media/tint.h"
#include "party/actors.h"
#include "party/character_setup.h"
#include "party/leader_action.h"
#include "party/party_records.h"
#include "persist/config.h"
#include "persist/game_state_file.h"
#include "platform/display.h"
#include "platform/input.h"
#include "script/dialogue.h"
#include "script/event_script.h"
#include "shell/call_trace.h"
#include "shell/config_screen.h"
#include "shell/field_state.h"
#include "shell/main_loop.h"
#include "shell/reset.h"
#include "shell/screen_mode.h"
#include "shell/startup.h"
#include "base/random.h"
#include "shell/title.h"
#include "story/scene_rows.h"

namespace wholegame {

using namespace game;

namespace {

constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kEnter = 13, kSpace = 32, kZ = 90, kC = 67;
// Frames a walk may take towards a thing lying in the field before it is left lying.
constexpr int kPickupFrames = 240;
// A herb is used when the leader's hit points fall below this share of the maximum.
constexpr int kHealBelowPercent = 45;
// The shopkeeper beside the healer and the herb's price.
constexpr int kShopkeeperSlot = 5;
constexpr int32_t kHerbPrice = 120;
// The camp's healer on screen (0,3): its first answer is the rest.
constexpr int kHealerSlot = 6;
// Frames a fight may go on without headway on its monster before the monster is passed by.
constexpr int kUnhurtFightFrames = 900;

// A fight's keys less those that would carry the leader on through the screen's edge (a guard
// pushed back to the edge, a monster that appears beside her out at the side): a fight never
// takes the party off the screen.
std::vector<int> KeepOnTheScreen(std::vector<int> keys) {
    constexpr float kMargin = 12;
    std::erase_if(keys, [](int k) {
        return (k == kLeft && ActorX[1] <= game::kEdgeLeftX + kMargin) ||
               (k == kRight && ActorX[1] >= game::kEdgeRightX - kMargin) ||
               (k == kUp && ActorY[1] <= game::kEdgeTopY + kMargin) ||
               (k == kDown && ActorY[1] >= game::kEdgeBottomY - kMargin);
    });
    return keys;
}
// The options screen's rows of the difficulty and of instant item use.
constexpr int kConfigRowDifficulty = 8;
constexpr int kConfigRowInstantItems = 11;
constexpr std::array<int, 11> kLoggedFlags = {1, 2, 3, 4, 5, 6, 7, 8, 9, 52, 80};

// A 10-pixel cell the leader's body can stand on, by the game's own rule: no wall and no pit in
// the cells around it.
bool Walkable(int c, int r) { return IsWalkableCell(c, r); }

constexpr int kCols = 103;   // x 0..1029
constexpr int kRows = 48;    // depth 0..479

bool MonsterAt(int slot) {
    const ActorRecord& a = Actors[static_cast<size_t>(slot)];
    return a.state > 0 && a.maxHp > 0 && a.hp > 0;
}

// A traced call of a scene procedure ("CampScenePrologue", "DarkHallSceneFinalBattle"); the save
// point's own scene is not part of the story's chains.
bool IsSceneProcedure(const std::string& call) {
    if (call.find(' ') != std::string::npos || call == "SavePointScene" || call == "DrawEventScene") return false;
    const size_t at = call.find("Scene");
    return at != std::string::npos && at > 0 && at + 5 < call.size();
}

std::string SideName(int side) {
    switch (side) {
        case 1: return "left";
        case 2: return "right";
        case 3: return "up";
        case 4: return "down";
    }
    return "none";
}

int SideOf(const std::string& word) {
    if (word == "left") return 1;
    if (word == "right") return 2;
    if (word == "up") return 3;
    return 4;
}

int ExitWord(const ScreenRecord& s, int side) {
    switch (side) {
        case 1: return s.exitLeft;
        case 2: return s.exitRight;
        case 3: return s.exitUp;
        default: return s.exitDown;
    }
}

}  // namespace

std::string LogLine::Text() const {
    std::ostringstream out;
    out << "checkpoint " << checkpoint << " frame " << frame << " area " << (area.empty() ? "-" : area) << " screen "
        << screenX << "," << screenY << " flags";
    for (size_t i = 0; i < flags.size(); ++i) out << (i == 0 ? " " : ",") << flags[i];
    out << " level " << level << " money " << money;
    return out.str();
}

RouteDriver::RouteDriver(Program program, DriverOptions options)
    : program_(std::move(program)), options_(std::move(options)) {
    InstallWatchers();
}

void RouteDriver::InstallWatchers() {
    // The scenes of an event in the order they were written: a scene written through the scene
    // writer by its key, a scene that only records its call (a stand-in) by its procedure name.
    SetSceneDumpHook([this](const SceneDump& d) {
        if (!eventOpen_) event_.clear();
        eventOpen_ = true;
        if (lastWasCall_ && !event_.empty()) event_.pop_back();
        lastWasCall_ = false;
        event_.push_back(d.scene);
    });
    CallTraceOn = true;
    CallTraceWatcher = [this](const std::string& call) {
        if (!IsSceneProcedure(call)) return;
        if (!eventOpen_) event_.clear();
        eventOpen_ = true;
        event_.push_back(call);
        lastWasCall_ = true;
    };
}

RouteDriver::~RouteDriver() {
    plat::SetBackBufferDrawing(true);
    SetSceneDumpHook(nullptr);
    CallTraceWatcher = nullptr;
    CallTraceOn = false;
    CallTrace.clear();
    plat::ReleaseAllScriptedKeys();
}

LogLine RouteDriver::Snapshot(int checkpoint) const {
    LogLine l;
    l.checkpoint = checkpoint;
    l.frame = frame_;
    l.area = AreaName;
    l.screenX = CurrentScreenX;
    l.screenY = CurrentScreenY;
    for (size_t i = 0; i < kLoggedFlags.size(); ++i) l.flags[i] = StoryFlags[static_cast<size_t>(kLoggedFlags[i])];
    l.level = CurrentCharacter >= 1 && CurrentCharacter <= 8 ? Characters[static_cast<size_t>(CurrentCharacter)].level : 0;
    l.money = Money;
    return l;
}

bool RouteDriver::Fail(const std::string& what) {
    std::ostringstream out;
    if (!options_.leg.empty()) out << "leg " << options_.leg << ": ";
    out << what << "\n  at checkpoint " << (checkpoint_ ? checkpoint_->number : 0) << " ("
        << (checkpoint_ ? checkpoint_->label : "") << ")";
    if (step_ != nullptr) {
        out << ", route line " << step_->line << ": " << step_->verb;
        for (const auto& w : step_->words) out << " " << w;
    }
    out << "\n  frame " << frame_ << ", game state " << GameState << ", area " << AreaName << " screen ("
        << CurrentScreenX << "," << CurrentScreenY << "), leader " << CurrentCharacter << " at (" << ActorX[1] << ","
        << ActorY[1] << "," << ActorZ[1] << ") state '" << PlayerState << "' hp " << Actors[1].hp << "/" << Actors[1].maxHp
        << ", event " << EventRunning << " script line " << ScriptPos << " (command " << ScriptLines[static_cast<size_t>(std::clamp(ScriptPos, 0, 160))].command
        << ")";
    const ScreenRecord& s = CurrentScreen();
    out << ", exits left " << s.exitLeft << " right " << s.exitRight << " up " << s.exitUp << " down " << s.exitDown;
    out << "\n  on the screen:";
    for (size_t k = 4; k <= 10; ++k) {
        if (Actors[k].state == 0) continue;
        out << " [slot " << k << " '" << Actors[k].code << "' state " << Actors[k].state << " at (" << ActorX[k] << ","
            << ActorY[k] << ") hp " << Actors[k].hp << "/" << Actors[k].maxHp;
        if (Actors[k].itemCategory != 0) out << " item " << Actors[k].itemCategory << "." << Actors[k].itemEntry;
        out << "]";
    }
    out << "\n  scenes of the last event:";
    for (const auto& e : event_) out << " " << e;
    // The frame after the fault, drawn, for the report.
    plat::ReleaseAllScriptedKeys();
    plat::SetBackBufferDrawing(true);
    if (program_.pass) program_.pass();
    if (!options_.failurePicture.empty() && plat::SaveBackBufferPng(options_.failurePicture)) {
        out << "\n  last drawn frame: " << options_.failurePicture;
    }
    failure_ = out.str();
    return false;
}

bool RouteDriver::OverBudget() {
    const int budget = budget_ > 0 ? budget_ : options_.defaultBudget;
    if (frame_ - checkpointStart_ <= budget) return false;
    Fail("checkpoint not reached within its budget of " + std::to_string(budget) + " frames");
    return true;
}

bool RouteDriver::Frame(const std::vector<int>& keys) {
    plat::ReleaseAllScriptedKeys();
    for (int k : keys) plat::SetScriptedKey(k, true);
    CallTrace.clear();
    // Only some frames are drawn, through the software path, so drawing runs on real areas
    // without costing the run its time.
    plat::SetBackBufferDrawing(options_.drawEvery <= 1 || frame_ % options_.drawEvery == options_.drawEvery - 1);
    const bool running = program_.pass();
    ++frame_;
    if (options_.afterPass) options_.afterPass(frame_);
    if (EventRunning == 0) eventOpen_ = false;
    if (!running) return Fail("the program ended");
    if (options_.traceEvery > 0) TraceFieldItems();
    if (options_.traceEvery > 0 && frame_ % options_.traceEvery == 0) {
        std::string held;
        for (int k : keys) held += " " + std::to_string(k);
        std::fprintf(stderr,
                     "frame %lld %s (%d,%d) hp %d/%d level %d exp %d/%d money %d state %d event %d; leader at (%.0f,%.0f) "
                     "'%s', keys%s\n",
                     static_cast<long long>(frame_), AreaName.c_str(), CurrentScreenX, CurrentScreenY, Actors[1].hp,
                     Actors[1].maxHp, LeaderRecord().level, LeaderRecord().exp, LeaderRecord().nextExp, Money,
                     GameState, EventRunning, ActorX[1], ActorY[1], PlayerState.c_str(), held.empty() ? " none" : held.c_str());
        // With each monster slot in use: what a room that stays shut is waiting for.
        for (size_t k = kFirstMonsterSlot; k <= kLastMonsterSlot; ++k) {
            if (Actors[k].state == 0) continue;
            std::fprintf(stderr, "  slot %zu '%s' %s state %d hp %d/%d at (%.0f,%.0f,%.0f) airborne %d stun %d\n", k,
                         Actors[k].code.c_str(), Actors[k].name.c_str(), Actors[k].state, Actors[k].hp, Actors[k].maxHp,
                         ActorX[k], ActorY[k], ActorZ[k], MonAirborne[k], HitStun[k]);
        }
    }
    // A script that stays on one line while confirms are pressed is stuck.
    if (EventRunning == 1 && ScriptPos == lastScriptPos_) {
        if (confirming_ && frame_ - scriptPosSince_ >= options_.scriptStallFrames) {
            return Fail("the script stayed on line " + std::to_string(ScriptPos) + " for " +
                        std::to_string(options_.scriptStallFrames) + " frames while confirms were pressed");
        }
    } else {
        lastScriptPos_ = EventRunning == 1 ? ScriptPos : -1;
        scriptPosSince_ = frame_;
    }
    return !OverBudget();
}

void RouteDriver::TraceFieldItems() {
    // Each thing that comes to lie in slots 5..10 and each that goes, with what the party owns of
    // it afterwards: a pickup raises the count.
    for (size_t k = kFirstMonsterSlot; k <= kLastMonsterSlot; ++k) {
        const ActorRecord& a = Actors[k];
        const bool lying = a.state == kFieldItemState && a.itemCategory > 0;
        const std::pair<int, int> now = lying ? std::make_pair(a.itemCategory, a.itemEntry) : std::make_pair(0, 0);
        std::pair<int, int>& before = tracedItems_[k];
        if (now == before) continue;
        if (before.first > 0) {
            const int owned = IsItemIndex(before.first, before.second)
                                  ? Items[static_cast<size_t>(before.first)][static_cast<size_t>(before.second)].owned
                                  : -1;
            // The sounds playing now: a pickup's own sound has just been started.
            std::string playing;
            for (int c = 0; c < kSoundChannelCount; ++c) {
                for (int e = 1; e <= kSoundEntriesPerChannel; ++e) {
                    const plat::SoundHandle h = SoundBuffers[static_cast<size_t>(10 * c + e)];
                    if (h != 0 && plat::IsSoundBufferPlaying(h)) {
                        playing += " " + SoundNames[static_cast<size_t>(c)][static_cast<size_t>(e)] + " (channel " +
                                   std::to_string(c) + ")";
                    }
                }
            }
            std::fprintf(stderr,
                         "frame %lld: field item %d.%d gone from slot %zu (owned %d) leader at (%.0f,%.0f) on screen "
                         "x %.0f, state '%s', hp %d, invulnerable %d; sounds playing:%s\n",
                         static_cast<long long>(frame_), before.first, before.second, k, owned, ActorX[1], ActorY[1],
                         ActorX[1] - CameraX, PlayerState.c_str(), Actors[1].hp, Invulnerable[1],
                         playing.empty() ? " none" : playing.c_str());
        }
        if (now.first > 0) {
            std::fprintf(stderr, "frame %lld: field item %d.%d lies in slot %zu at (%.0f,%.0f,%.0f) %s (%d,%d)\n",
                         static_cast<long long>(frame_), now.first, now.second, k, ActorX[k], ActorY[k], ActorZ[k],
                         AreaName.c_str(), CurrentScreenX, CurrentScreenY);
        }
        before = now;
    }
}

bool RouteDriver::Run(const Route& route) {
    for (const Checkpoint& cp : route.checkpoints) {
        checkpoint_ = &cp;
        checkpointStart_ = frame_;
        budget_ = cp.budget;
        for (const Step& step : cp.steps) {
            step_ = &step;
            confirming_ = false;
            if (!RunStep(cp, step)) return false;
        }
        step_ = nullptr;
        log_.push_back(Snapshot(cp.number));
        if (options_.onCheckpoint) options_.onCheckpoint(cp.number);
    }
    checkpoint_ = nullptr;
    return true;
}

bool RouteDriver::RunStep(const Checkpoint& cp, const Step& step) {
    (void)cp;
    const std::string& v = step.verb;
    if (v == "screen-mode") return ScreenMode(step);
    if (v == "title") return Title(step);
    if (v == "answer") return Answer(step);
    if (v == "wait") return Wait(step);
    if (v == "bump") return Bump(step);
    if (v == "go") return Go(step);
    if (v == "leave") return Leave(step);
    if (v == "fight") return Fight();
    if (v == "walk") {
        guardOnTheWay_ = step.words[0] != "run";
        healOnTheWay_ = step.words[0] != "run";
        fightOnTheWay_ = step.words[0] == "fight";
        pickupAll_ = step.words.size() > 1 && step.words[1] == "all";
        return true;
    }
    if (v == "lose") return Lose();
    if (v == "mash") return options_.mash ? Mash(step) : true;
    if (v == "options") return Options(step);
    if (v == "tap") {
        for (int i = 0; i < step.count; ++i) {
            if (!Frame(step.keys) || !Frame({})) return false;
        }
        return true;
    }
    if (v == "press") {
        for (int i = 0; !Check(step.until, nullptr); ++i) {
            if (i >= 100) return Fail("100 taps did not bring what the step waits for");
            if (!Frame(step.keys) || !Frame({}) || !Frame({})) return false;
        }
        return true;
    }
    if (v == "hold") {
        for (int i = 0; i < step.count; ++i) {
            if (!Frame(step.keys)) return false;
        }
        return true;
    }
    if (v == "mark") {
        markMoney_ = Money;
        markItems_.clear();
        for (int c = 0; c < kItemCategoryCount; ++c) {
            for (int e = 0; e < kItemEntryCount; ++e) markItems_[{c, e}] = Items[static_cast<size_t>(c)][static_cast<size_t>(e)].owned;
        }
        return true;
    }
    if (v == "expect") {
        std::string why;
        if (!Check(step.until, &why)) return Fail("expected " + why);
        return true;
    }
    if (v == "restart") {
        if (!program_.restart()) return Fail("the program did not start again");
        InstallWatchers();
        return true;
    }
    return Fail("unknown step");
}

bool RouteDriver::Check(const std::map<std::string, std::string>& conditions, std::string* why) {
    auto miss = [&](const std::string& key, const std::string& want, const std::string& have) {
        if (why != nullptr) *why = key + "=" + want + ", found " + have;
        return false;
    };
    auto relative = [](const std::string& want, int32_t base, int32_t have) {
        if (!want.empty() && (want[0] == '+' || want[0] == '-')) return base + std::stoi(want) == have;
        return std::stoi(want) == have;
    };
    for (const auto& [key, want] : conditions) {
        if (key == "area") {
            if (AreaName != want) return miss(key, want, AreaName);
        } else if (key == "screen") {
            const std::string have = std::to_string(CurrentScreenX) + "," + std::to_string(CurrentScreenY);
            if (have != want) return miss(key, want, have);
        } else if (key == "leader") {
            if (std::to_string(CurrentCharacter) != want) return miss(key, want, std::to_string(CurrentCharacter));
        } else if (key == "companion") {
            if (std::to_string(CompanionKind) != want) return miss(key, want, std::to_string(CompanionKind));
        } else if (key == "state") {
            if (std::to_string(GameState) != want) return miss(key, want, std::to_string(GameState));
        } else if (key == "event") {
            if (std::to_string(EventRunning) != want) return miss(key, want, std::to_string(EventRunning));
        } else if (key == "level") {
            const int level = Snapshot(0).level;
            if (std::to_string(level) != want) return miss(key, want, std::to_string(level));
        } else if (key == "money") {
            if (!relative(want, markMoney_, Money)) return miss(key, want, std::to_string(Money) + " (marked " + std::to_string(markMoney_) + ")");
        } else if (key.rfind("flag", 0) == 0) {
            const int f = std::stoi(key.substr(4));
            const int have = StoryFlags[static_cast<size_t>(f)];
            if (std::to_string(have) != want) return miss(key, want, std::to_string(have));
        } else if (key.rfind("item", 0) == 0) {
            const size_t dot = key.find('.');
            const int c = std::stoi(key.substr(4, dot - 4)), e = std::stoi(key.substr(dot + 1));
            const int have = Items[static_cast<size_t>(c)][static_cast<size_t>(e)].owned;
            if (!relative(want, markItems_[{c, e}], have)) {
                return miss(key, want, std::to_string(have) + " (marked " + std::to_string(markItems_[{c, e}]) + ")");
            }
        } else if (key == "chain") {
            std::string have;
            for (const auto& e : event_) have += (have.empty() ? "" : ",") + e;
            if (have != want) return miss(key, want, have.empty() ? "no scene" : have);
        } else if (key == "difficulty") {
            if (std::to_string(Difficulty) != want) return miss(key, want, std::to_string(Difficulty));
        } else if (key == "instant") {
            if (std::to_string(InstantItemUse) != want) return miss(key, want, std::to_string(InstantItemUse));
        } else if (key == "same-as") {
            const int n = std::stoi(want);
            const auto it = std::find_if(log_.begin(), log_.end(), [n](const LogLine& l) { return l.checkpoint == n; });
            if (it == log_.end()) return miss(key, want, "no such checkpoint in the log yet");
            const LogLine now = Snapshot(n);
            if (!now.SameState(*it)) return miss(key, it->Text(), now.Text());
        }
    }
    return true;
}

bool RouteDriver::ScreenMode(const Step& step) {
    const int wanted = step.words[0] == "window" ? 2 : 1;
    while (GameState != kStateScreenMode) {
        if (!Frame({})) return false;
    }
    while (ScreenModeCursor != wanted) {
        if (!Frame({kDown}) || !Frame({})) return false;
    }
    while (GameState == kStateScreenMode) {
        if (!Frame({kEnter}) || !Frame({})) return false;
    }
    return true;
}

bool RouteDriver::Title(const Step& step) {
    const std::string& row = step.words[0];
    const int wanted = row == "new" ? 1 : row == "second" ? 2 : 0;
    while (GameState != kStateTitle || FadeFrames > 0) {
        if (!Frame({})) return false;
    }
    for (int tries = 0; TitleRow != wanted; ++tries) {
        if (tries > 10) return Fail("the title's cursor does not reach row " + std::to_string(wanted));
        if (!Frame({kDown}) || !Frame({})) return false;
    }
    std::vector<int> keys = {kEnter};
    if (row == "continue") keys.push_back(kRight);
    while (GameState == kStateTitle) {
        if (!Frame(keys) || !Frame({})) return false;
    }
    return true;
}

bool RouteDriver::Answer(const Step& step) {
    confirming_ = true;
    // The confirm key goes down and up in turn: a held key speeds the typing, a new press answers.
    for (int i = 0;; ++i) {
        if (step.until.empty() ? (EventRunning == 0 && GameState == kStateField && i > 0) : Check(step.until, nullptr)) break;
        if (!Frame(i % 2 == 0 ? std::vector<int>{kEnter} : std::vector<int>{})) return false;
    }
    confirming_ = false;
    return true;
}

bool RouteDriver::Wait(const Step& step) {
    for (int i = 0;; ++i) {
        if (step.count > 0 && i >= step.count) break;
        if (!step.until.empty() && Check(step.until, nullptr)) break;
        if (!Frame({})) return false;
    }
    return true;
}

int RouteDriver::NearestMonster() {
    // Monsters that a long fight could not hurt (out of reach) are passed by on this screen.
    const std::tuple<std::string, int, int> screen{AreaName, CurrentScreenX, CurrentScreenY};
    if (screen != ignoredOn_) {
        ignoredOn_ = screen;
        ignored_ = 0;
        pickupFramesSpent_.fill(0);
    }
    int best = 0;
    float bestD = 1e9f;
    for (int k = kFirstMonsterSlot; k <= kLastMonsterSlot; ++k) {
        if (!MonsterAt(k) || (ignored_ & (1u << k)) != 0) continue;
        const float d = std::fabs(ActorX[static_cast<size_t>(k)] - ActorX[1]) + 2 * std::fabs(ActorY[static_cast<size_t>(k)] - ActorY[1]);
        if (d < bestD) {
            bestD = d;
            best = k;
        }
    }
    // A boss room keeps its ways shut until its monsters fall: the monsters passed by are sought
    // again (one that stood out of reach may have come out since; a leader close by draws it).
    if (best == 0 && CurrentScreen().bossFight == 1) {
        bool passedBy = false;
        for (int k = kFirstMonsterSlot; k <= kLastMonsterSlot; ++k) {
            if (MonsterAt(k) && (ignored_ & (1u << k)) != 0) {
                ignored_ &= ~(1u << k);
                passedBy = true;
            }
        }
        if (passedBy) return NearestMonster();
    }
    return best;
}

namespace {

// A thing lying in the field worth a detour: a herb's worth of hit points, a charm against blows,
// coins, a herb; with `all` also every weapon, tool and good (not the technique books, which cost
// points). The save book and the escape warp are left lying.
bool WorthPickingUp(size_t k, bool all) {
    const ActorRecord& a = Actors[k];
    if (a.state == 0 || a.maxHp > 0 || a.itemCategory == 0) return false;
    if (a.itemCategory == 19) return a.itemEntry == 1 || a.itemEntry == 2 || a.itemEntry == 4;
    if (all && (a.itemCategory <= 17 || (a.itemCategory == 18 && a.itemEntry <= 19))) return true;
    return a.itemCategory == 15 && (a.itemEntry == 1 || a.itemEntry == 2);
}

}  // namespace

std::vector<int> RouteDriver::WalkKeys(float tx, float ty, bool attackOnTheWay) {
    std::vector<int> keys;
    // A guard pushed back to the screen's edge, with the way on across the screen, is let go: each
    // blow taken on it would carry the party back through the edge, and the walk on ends there.
    constexpr float kPushedBack = 60;
    const bool atTheEdgeBehind = (ActorX[1] <= game::kEdgeLeftX + kPushedBack && tx > ActorX[1]) ||
                                 (ActorX[1] >= game::kEdgeRightX - kPushedBack && tx < ActorX[1]);
    if (guardOnTheWay_ && !atTheEdgeBehind && GuardKeys(keys)) return keys;
    // While fighting the way through, what the fallen monsters left is picked up on the way.
    if (attackOnTheWay && NearestMonster() == 0) {
        for (size_t k = kFirstMonsterSlot; k <= kLastMonsterSlot; ++k) {
            if (!WorthPickingUp(k, pickupAll_) || (ignored_ & (1u << k)) != 0) continue;
            const int slot = static_cast<int>(k);
            // Walks towards two things that lie in turn (a thing that blinks out for a moment
            // while it lies) never reach the single walk's limit: the frames spent on each thing
            // add up to a limit of their own.
            if (++pickupFramesSpent_[k] > 3 * kPickupFrames) {
                ignored_ |= 1u << k;
                pickupSlot_ = 0;
                continue;
            }
            if (slot != pickupSlot_) {
                pickupSlot_ = slot;
                pickupSince_ = frame_;
            } else if (frame_ - pickupSince_ > kPickupFrames) {
                ignored_ |= 1u << k;   // out of reach: left lying
                pickupSlot_ = 0;
                continue;
            }
            tx = ActorX[k];
            ty = ActorY[k];
            break;
        }
    }
    if (attackOnTheWay) {
        const int m = NearestMonster();
        if (m != 0 && std::fabs(ActorX[static_cast<size_t>(m)] - ActorX[1]) < 260 &&
            std::fabs(ActorY[static_cast<size_t>(m)] - ActorY[1]) < 90) {
            return FightKeys(m);
        }
    }
    // Path over the 10-pixel cells from the leader to the target, around walls and pits.
    const int sc = std::clamp(static_cast<int>(ActorX[1] / 10), 0, kCols - 1);
    const int sr = std::clamp(static_cast<int>(ActorY[1] / 10), 0, kRows - 1);
    const int tc = std::clamp(static_cast<int>(tx / 10), 0, kCols - 1);
    const int tr = std::clamp(static_cast<int>(ty / 10), 0, kRows - 1);
    float gx = tx, gy = ty;
    if (Walkable(tc, tr) && !(sc == tc && sr == tr)) {
        // People and things lying in the field are walked around: touching one starts its event.
        std::vector<char> still(static_cast<size_t>(kCols * kRows), 0);
        for (size_t k = kFirstMonsterSlot; k <= kLastMonsterSlot; ++k) {
            if (Actors[k].state == 0 || Actors[k].maxHp > 0 || (attackOnTheWay && WorthPickingUp(k, pickupAll_))) continue;
            const int kc = static_cast<int>(ActorX[k] / 10), kr = static_cast<int>(ActorY[k] / 10);
            for (int c = std::max(0, kc - 6); c <= std::min(kCols - 1, kc + 6); ++c) {
                for (int r = std::max(0, kr - 4); r <= std::min(kRows - 1, kr + 4); ++r) still[static_cast<size_t>(c * kRows + r)] = 1;
            }
        }
        std::vector<int> from(static_cast<size_t>(kCols * kRows), -1);
        std::deque<int> queue;
        const int start = sc * kRows + sr, goal = tc * kRows + tr;
        from[static_cast<size_t>(start)] = start;
        queue.push_back(start);
        while (!queue.empty() && from[static_cast<size_t>(goal)] < 0) {
            const int cur = queue.front();
            queue.pop_front();
            const int c = cur / kRows, r = cur % kRows;
            static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& st : kSteps) {
                const int nc = c + st[0], nr = r + st[1];
                if (nc < 0 || nc >= kCols || nr < 0 || nr >= kRows) continue;
                const int next = nc * kRows + nr;
                if (from[static_cast<size_t>(next)] >= 0 || !Walkable(nc, nr) || still[static_cast<size_t>(next)] != 0) continue;
                from[static_cast<size_t>(next)] = cur;
                queue.push_back(next);
            }
        }
        if (from[static_cast<size_t>(goal)] >= 0) {
            // Walk towards the path's cell a few steps ahead.
            std::vector<int> path;
            for (int at = goal; at != start; at = from[static_cast<size_t>(at)]) path.push_back(at);
            const int ahead = path[static_cast<size_t>(std::max<int>(0, static_cast<int>(path.size()) - 4))];
            if (path.size() > 4) {
                gx = static_cast<float>(ahead / kRows * 10 + 5);
                gy = static_cast<float>(ahead % kRows * 10 + 5);
            }
        }
    }
    const float dx = gx - ActorX[1], dy = gy - ActorY[1];
    if (dx > 4) keys.push_back(kRight);
    if (dx < -4) keys.push_back(kLeft);
    if (dy > 4) keys.push_back(kDown);
    if (dy < -4) keys.push_back(kUp);
    // Stuck against a step or a body: jump while holding the direction.
    const bool moved = std::fabs(ActorX[1] - lastX_) + std::fabs(ActorY[1] - lastY_) > 0.5f;
    lastX_ = ActorX[1];
    lastY_ = ActorY[1];
    stuckFrames_ = moved || keys.empty() ? 0 : stuckFrames_ + 1;
    if (jumpFrames_ > 0) {
        --jumpFrames_;
        keys.push_back(kSpace);
    } else if (stuckFrames_ > 12) {
        jumpFrames_ = 10;
        stuckFrames_ = 0;
        keys.push_back(kSpace);
    }
    return keys;
}

bool RouteDriver::NeedsHealing() const {
    if (!healOnTheWay_ || GameState != kStateField || EventRunning == 1 || Actors[1].hp <= 0) return false;
    // The last herb gone and coins enough for another: back to the camp while the warp is
    // allowed (no boss fight on), to rest and buy more. Without the coins the trip waits until the
    // leader is hurt (below): a rest alone is worth a warp only then.
    const bool herbs = Items[15][1].owned > 0 || Items[15][2].owned > 0;
    if (!herbs && Money >= kHerbPrice && Items[15][8].owned > 0 && Items[15][9].owned > 0 &&
        CurrentScreen().bossFight != 1 && frame_ >= healNotBefore_) {
        return true;
    }
    if (Actors[1].hp * 100 >= Actors[1].maxHp * kHealBelowPercent || frame_ < healNotBefore_) return false;
    return Items[15][1].owned > 0 || Items[15][2].owned > 0 || (Items[15][8].owned > 0 && Items[15][9].owned > 0);
}

bool RouteDriver::UseItem(int entry) {
    if (options_.traceEvery > 0) {
        std::fprintf(stderr, "frame %lld: item 15.%d (owned %d), hp %d/%d\n", static_cast<long long>(frame_), entry,
                     Items[15][static_cast<size_t>(entry)].owned, Actors[1].hp, Actors[1].maxHp);
    }
    // Through the main menu as a player does: open it, the item command, the category of the
    // consumables, the entry, confirm, and back to the field.
    auto press = [this](int key) { return Frame({key}) && Frame({}); };
    // The menu does not open while the leader reels from a blow: fight on and try again later.
    for (int tries = 0; GameState != kStateMainMenu; ++tries) {
        if (tries > 6 || GameState == kStateGameOver) {
            healNotBefore_ = frame_ + 20;
            return true;
        }
        if (!press(27)) return false;
    }
    for (int tries = 0; MenuCursor != kMenuItems && tries < 10; ++tries) {
        if (!press(kDown)) return false;
    }
    for (int tries = 0; MenuMode != 3 && tries < 10; ++tries) {
        if (!press(kEnter)) return false;
    }
    for (int tries = 0; ListCategory != 15 && tries < 20; ++tries) {
        if (!press(kRight)) return false;
    }
    int index = 0;
    for (int i = 1; i <= ListCount; ++i) {
        if (ListEntries[static_cast<size_t>(i)] == entry) index = i;
    }
    for (int tries = 0; index > 0 && ListTop + ListCursor - 1 != index && tries < 40; ++tries) {
        if (!press(ListTop + ListCursor - 1 < index ? kDown : kUp)) return false;
    }
    if (ListCategory == 15 && index > 0 && !press(kEnter)) return false;
    // A warp leaves the menu by itself; anything else is closed with the menu key.
    for (int tries = 0; GameState == kStateMainMenu; ++tries) {
        if (tries > 50) return Fail("the main menu does not close");
        if (!press(27)) return false;
    }
    // A herb used in the menu takes effect in the leader's next steps in the field.
    for (int i = 0; i < 60 && (PlayerState.rfind("ATKREC", 0) == 0 || FadeFrames > 0 || GameState != kStateField); ++i) {
        if (!Frame({})) return false;
    }
    return true;
}

bool RouteDriver::BuyHerbs(int count) {
    // The shopkeeper in slot 5 of camp (0,3): the shop's first list, its first row the herb. The
    // healer stands to the shopkeeper's right: the shopkeeper is touched from the left.
    const size_t shop = kShopkeeperSlot;
    auto reach = [&](float x, float y) {
        for (int i = 0; i < 600 && std::fabs(ActorX[1] - x) + std::fabs(ActorY[1] - y) > 12; ++i) {
            if (!Frame(WalkKeys(x, y, false))) return false;
        }
        return true;
    };
    // A leader coming from the right steps off the shopkeeper's line first, so her body does not
    // stop the walk round to her left.
    if (ActorX[1] > ActorX[shop] - 60) {
        if (!reach(ActorX[1], ActorY[shop] + 45) || !reach(ActorX[shop] - 90, ActorY[shop] + 45)) return false;
    }
    if (!reach(ActorX[shop] - 90, ActorY[shop])) return false;
    Step step;
    step.line = step_ != nullptr ? step_->line : 0;
    step.verb = "bump";
    step.count = kShopkeeperSlot;
    if (!Bump(step)) return false;
    for (int i = 0; GameState != kStateShop; ++i) {
        if (i > 3000) return Fail("the shop did not open");
        // A walk key still held from the bump can move the shop's choice off its first row
        // (buy) when the question is short: bring it back before confirming.
        const int key = ChoiceMode == 1 && ChoiceCursor > 1 ? kUp : kEnter;
        if (!Frame(i % 2 == 0 ? std::vector<int>{key} : std::vector<int>{})) return false;
    }
    auto tap = [this](int key, int after) {
        if (!Frame({key}) || !Frame({})) return false;
        for (int i = 0; i < after; ++i) {
            if (!Frame({})) return false;
        }
        return true;
    };
    if (!tap(0, 40)) return false;
    for (int i = 0; i <= count; ++i) {
        if (!tap(kEnter, 10)) return false;
    }
    for (int i = 0; GameState == kStateShop; ++i) {
        if (i > 20) return Fail("the shop does not close");
        if (!tap(27, 10)) return false;
    }
    step.verb = "answer";
    return Answer(step);
}

bool RouteDriver::Heal() {
    const int32_t hp = Actors[1].hp;
    if (Items[15][1].owned > 0 || Items[15][2].owned > 0) {
        const int entry = Items[15][2].owned > 0 && (Actors[1].maxHp - hp > 150 || Items[15][1].owned == 0) ? 2 : 1;
        const int32_t before = Items[15][static_cast<size_t>(entry)].owned;
        if (!UseItem(entry)) return false;
        // A herb used in the menu is spent by the leader's use pose, which a blow can cut short:
        // a few failed uses in a row end the healing.
        failedUses_ = Items[15][static_cast<size_t>(entry)].owned == before ? failedUses_ + 1 : 0;
        if (failedUses_ >= 5) {
            healNotBefore_ = frame_ + 300;
            failedUses_ = 0;
        }
        return true;
    }
    // No herb left: the camp's warp, a rest at the healer, and the warp back to where the party
    // stood.
    const std::string area = AreaName;
    const int sx = CurrentScreenX, sy = CurrentScreenY;
    if (!UseItem(8)) return false;
    if (AreaName == area) {
        healNotBefore_ = frame_ + 300;   // the warp was refused (a boss fight): fight on a while
        return true;
    }
    Step step;
    step.line = step_ != nullptr ? step_->line : 0;
    step.verb = "go";
    step.words = {"0,3"};
    const bool wasHealing = healOnTheWay_;
    healOnTheWay_ = false;
    if (!Go(step)) return false;
    step.verb = "bump";
    step.count = kHealerSlot;
    if (!Bump(step)) return false;
    step.verb = "answer";
    if (!Answer(step)) return false;
    // The healer's spell takes its frames.
    for (int i = 0; i < 400 && Actors[1].hp < Actors[1].maxHp; ++i) {
        if (!Frame({})) return false;
    }
    // The coins picked up on the way buy herbs at the shop beside the healer.
    if (Money >= kHerbPrice && !BuyHerbs(std::min<int>(Money / kHerbPrice, 10))) return false;
    if (!UseItem(9)) return false;
    healOnTheWay_ = wasHealing;
    if (AreaName != area || CurrentScreenX != sx || CurrentScreenY != sy) {
        return Fail("the warp back did not return to " + area + " (" + std::to_string(sx) + "," + std::to_string(sy) + ")");
    }
    return true;
}

int RouteDriver::StrikingMonster() const {
    for (int k = kFirstMonsterSlot; k <= kLastMonsterSlot; ++k) {
        const size_t s = static_cast<size_t>(k);
        if (!MonsterAt(k)) continue;
        if (std::fabs(ActorX[s] - ActorX[1]) > 170 || std::fabs(ActorY[s] - ActorY[1]) > 40) continue;
        if (Actors[s].state == 5 || AttackWindow[s] > 0) return k;
    }
    return 0;
}

bool RouteDriver::GuardKeys(std::vector<int>& keys) const {
    // A monster close by in the middle of an attack: turn towards it and guard.
    const int striker = options_.guard ? StrikingMonster() : 0;
    if (striker == 0) return false;
    const size_t s = static_cast<size_t>(striker);
    const int towards = ActorX[s] > ActorX[1] ? 1 : 0;   // facing 1: to the right
    if (Actors[1].facing != towards && PlayerState != "DEF") {
        keys = {towards == 1 ? kRight : kLeft};
    } else {
        keys = {kC};
    }
    return true;
}

std::vector<int> RouteDriver::FightKeys(int m) {
    // Stand level with the monster a short step away on the side the leader is on, face it and
    // strike; the blows of a combo need the key pressed anew.
    const size_t k = static_cast<size_t>(m);
    float side = ActorX[k] < ActorX[1] ? 55.0f : -55.0f;
    // A monster against a wall on the leader's side (in a doorway's corner) is met from its other
    // side.
    auto open = [k](float dx) {
        return Walkable(std::clamp(static_cast<int>((ActorX[k] + dx) / 10), 0, kCols - 1),
                        std::clamp(static_cast<int>(ActorY[k] / 10), 0, kRows - 1));
    };
    if (!open(side) && open(-side)) side = -side;
    const float dx = ActorX[k] - ActorX[1], dy = ActorY[k] - ActorY[1];
    std::vector<int> guard;
    if (GuardKeys(guard)) return KeepOnTheScreen(guard);
    // Headway is a fiftieth of its hit points at the least: a companion's chips of a point each
    // on a monster the leader cannot reach would keep the fight going for ever.
    const int headway = std::max(1, Actors[k].maxHp / 50);
    if (m != fightTarget_ || Actors[k].hp <= fightTargetHp_ - headway) {
        fightTarget_ = m;
        fightTargetHp_ = Actors[k].hp;
        fightSince_ = frame_;
    } else if (frame_ - fightSince_ > kUnhurtFightFrames) {
        ignored_ |= 1u << m;
        fightTarget_ = 0;
    }
    if (std::fabs(dy) < 12 && std::fabs(dx) < 85) {
        std::vector<int> keys;
        const int towards = dx > 0 ? 1 : 0;   // facing 1: to the right
        if (std::fabs(dx) > 35 || (Actors[1].facing != towards && PlayerState.rfind("ATK", 0) != 0)) {
            keys.push_back(dx > 0 ? kRight : kLeft);
        }
        if (++attackPhase_ % 2 == 0) keys.push_back(kZ);
        return KeepOnTheScreen(keys);
    }
    // The walk up to the monster. A boss-fight screen crosses no edge while a monster that can be
    // hit stands (the game's own rule), so there the walk keeps every key: a monster standing in
    // the strip by a shut edge, past the margin, is walked up to and met where it stands.
    std::vector<int> walk = WalkKeys(ActorX[k] + side, ActorY[k], false);
    if (CurrentScreen().bossFight == 1 && EnemiesPresent == 1) return walk;
    return KeepOnTheScreen(walk);
}

bool RouteDriver::EdgeTarget(int side, float& x, float& y) const {
    // The middle of the walkable stretch along that edge.
    std::vector<int> open;
    if (side == 1 || side == 2) {
        const int c = side == 1 ? 1 : kCols - 2;
        for (int r = 0; r < kRows; ++r) {
            if (Walkable(c, r)) open.push_back(r);
        }
        if (open.empty()) return false;
        y = static_cast<float>(open[open.size() / 2] * 10 + 5);
        x = side == 1 ? 0.0f : 1024.0f;
    } else {
        const int r = side == 3 ? 5 : kRows - 1;
        for (int c = 0; c < kCols; ++c) {
            if (Walkable(c, r)) open.push_back(c);
        }
        if (open.empty()) return false;
        x = static_cast<float>(open[open.size() / 2] * 10 + 5);
        y = side == 3 ? 40.0f : 479.0f;
    }
    return true;
}

int RouteDriver::NextSide(int x, int y, const std::set<std::pair<int, int>>& avoid) const {
    // Breadth-first over the grid of screens through edges open to the neighbour.
    const int sx = CurrentScreenX, sy = CurrentScreenY;
    if (sx == x && sy == y) return 0;
    std::map<std::pair<int, int>, int> firstSide;
    std::deque<std::pair<int, int>> queue;
    firstSide[{sx, sy}] = 0;
    queue.push_back({sx, sy});
    static constexpr int kMoves[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!queue.empty()) {
        const auto [cx, cy] = queue.front();
        queue.pop_front();
        const ScreenRecord& s = Screens[static_cast<size_t>(cx)][static_cast<size_t>(cy)];
        for (int side = 1; side <= 4; ++side) {
            if (ExitWord(s, side) != 1) continue;
            const int nx = cx + kMoves[side][0], ny = cy + kMoves[side][1];
            if (nx < 0 || nx >= kScreenGridSize || ny < 0 || ny >= kScreenGridSize || firstSide.count({nx, ny})) continue;
            if (avoid.count({nx, ny}) != 0) continue;
            firstSide[{nx, ny}] = firstSide[{cx, cy}] == 0 ? side : firstSide[{cx, cy}];
            if (nx == x && ny == y) return firstSide[{nx, ny}];
            queue.push_back({nx, ny});
        }
    }
    return -1;
}

bool RouteDriver::Leave(const Step& step) {
    const int side = SideOf(step.words[0]);
    const std::string area = AreaName;
    const int sx = CurrentScreenX, sy = CurrentScreenY;
    if (ExitWord(CurrentScreen(), side) <= 0 && CurrentScreen().exitFallDepth == 0 && CurrentScreen().exitFloorHeight == 0) {
        return Fail("the " + SideName(side) + " edge of this screen is closed");
    }
    while (AreaName == area && CurrentScreenX == sx && CurrentScreenY == sy) {
        if (GameState == kStateGameOver) return Fail("the party fell on the way");
        if (GameState != kStateField) return Fail("the way was cut off by game state " + std::to_string(GameState));
        std::vector<int> keys;
        if (EventRunning == 1) {
            confirming_ = true;
            keys = frame_ % 2 == 0 ? std::vector<int>{kEnter} : std::vector<int>{};
        } else {
            confirming_ = false;
            if (NeedsHealing()) {
                if (!Heal()) return false;
                continue;
            }
            // A boss-fight screen keeps its edges shut while a monster stands (its banner says
            // so): the leader goes to the nearest monster wherever it stands and fights it,
            // rather than pressing against the shut edge until one wanders near.
            const int shutBy = CurrentScreen().bossFight == 1 && EnemiesPresent == 1 ? NearestMonster() : 0;
            if (shutBy != 0) {
                keys = FightKeys(shutBy);
            } else {
                float x = 0, y = 0;
                if (!EdgeTarget(side, x, y)) return Fail("no walkable ground reaches the " + SideName(side) + " edge");
                keys = WalkKeys(x, y, fightOnTheWay_);
                const int held = side == 1 ? kLeft : side == 2 ? kRight : side == 3 ? kUp : kDown;
                if (std::find(keys.begin(), keys.end(), held) == keys.end() &&
                    ((side == 1 && ActorX[1] < 40) || (side == 2 && ActorX[1] > 984) || (side == 3 && ActorY[1] < 90) ||
                     (side == 4 && ActorY[1] > 440))) {
                    keys.push_back(held);
                }
            }
        }
        if (!Frame(keys)) return false;
    }
    confirming_ = false;
    return true;
}

bool RouteDriver::Go(const Step& step) {
    const size_t comma = step.words[0].find(',');
    const int x = std::stoi(step.words[0].substr(0, comma)), y = std::stoi(step.words[0].substr(comma + 1));
    std::set<std::pair<int, int>> avoid;
    for (size_t i = 2; i < step.words.size(); ++i) {
        const size_t c = step.words[i].find(',');
        avoid.insert({std::stoi(step.words[i].substr(0, c)), std::stoi(step.words[i].substr(c + 1))});
    }
    const std::string area = AreaName;
    while (CurrentScreenX != x || CurrentScreenY != y) {
        if (AreaName != area) return Fail("the way left the area " + area);
        if (EventRunning == 1) {
            confirming_ = true;
            if (!Frame(frame_ % 2 == 0 ? std::vector<int>{kEnter} : std::vector<int>{})) return false;
            continue;
        }
        confirming_ = false;
        const int side = NextSide(x, y, avoid);
        if (side <= 0) return Fail("no open way from this screen to (" + step.words[0] + ")");
        Step leave;
        leave.line = step.line;
        leave.verb = "leave";
        leave.words = {SideName(side)};
        if (!Leave(leave)) return false;
    }
    return true;
}

bool RouteDriver::Bump(const Step& step) {
    const size_t slot = static_cast<size_t>(step.count);
    // Someone placed with the screen may appear a few frames after the entry.
    for (int i = 0; i < 60 && Actors[slot].state == 0; ++i) {
        if (!Frame({})) return false;
    }
    if (Actors[slot].state == 0) return Fail("no one stands in slot " + std::to_string(slot));
    // Come level with the person from the side the leader is on, then walk into them: touching
    // raises the event only when the body stops the step.
    while (EventRunning == 0) {
        const float side = ActorX[1] < ActorX[slot] ? -50.0f : 50.0f;
        const bool level = std::fabs(ActorY[1] - ActorY[slot]) < 6 && std::fabs(ActorX[1] - (ActorX[slot] + side)) < 12;
        std::vector<int> keys;
        if (level || std::fabs(ActorX[1] - ActorX[slot]) < 40) {
            keys = {side < 0 ? kRight : kLeft};
        } else {
            keys = WalkKeys(ActorX[slot] + side, ActorY[slot], false);
        }
        if (!Frame(keys)) return false;
    }
    return true;
}

bool RouteDriver::Fight() {
    int clearFrames = 0;
    while (clearFrames < 30) {
        if (GameState == kStateGameOver) return Fail("the party fell in the fight");
        if (GameState != kStateField) return Fail("the fight was cut off by game state " + std::to_string(GameState));
        const int m = NearestMonster();
        if (m == 0 || EventRunning == 1) {
            ++clearFrames;
            if (!Frame(EventRunning == 1 && frame_ % 2 == 0 ? std::vector<int>{kEnter} : std::vector<int>{})) return false;
            continue;
        }
        clearFrames = 0;
        if (NeedsHealing()) {
            if (!Heal()) return false;
            continue;
        }
        const std::vector<int> keys = FightKeys(m);
        if (!Frame(keys)) return false;
    }
    return true;
}

bool RouteDriver::Lose() {
    // Walk up to the monster and let it strike without striking back, then wait for what the
    // defeat brings: a scene, or the game-over screen's way back to the title.
    while (Actors[1].hp > 0 && GameState == kStateField) {
        std::vector<int> keys;
        const int m = NearestMonster();
        if (m != 0 && EventRunning == 0) {
            const size_t k = static_cast<size_t>(m);
            const float side = ActorX[k] < ActorX[1] ? 45.0f : -45.0f;
            if (std::fabs(ActorY[k] - ActorY[1]) > 10 || std::fabs(ActorX[k] + side - ActorX[1]) > 30) {
                keys = WalkKeys(ActorX[k] + side, ActorY[k], false);
            }
        }
        if (!Frame(keys)) return false;
    }
    while (EventRunning == 0 && GameState != kStateTitle) {
        if (!Frame({})) return false;
    }
    return true;
}

bool RouteDriver::Mash(const Step& step) {
    // Random keys from a generator of its own (the game's draws stay as they were). Mashing that
    // starts inside an event stops when that event ends: after it the keys would walk the leader
    // off the route, which tests the route, not the game.
    std::mt19937 rng(static_cast<uint32_t>(step.seed));
    static constexpr int kKeys[] = {kLeft, kUp, kRight, kDown, kEnter, kSpace, kZ, 88, 67, 86, 16};
    const bool inEvent = EventRunning == 1;
    for (int i = 0; i < step.count; ++i) {
        if (inEvent && EventRunning == 0 && GameState == kStateField) break;
        std::vector<int> keys;
        for (int k : kKeys) {
            if (rng() % 4 == 0) keys.push_back(k);
        }
        if (!Frame(keys)) return false;
    }
    return true;
}

bool RouteDriver::Options(const Step& step) {
    // Through the main menu's options row as a player does; each value is stepped until it holds,
    // so the route does not depend on what the configuration held before.
    auto press = [this](int key) { return Frame({key}) && Frame({}) && Frame({}); };
    for (int tries = 0; GameState != kStateMainMenu; ++tries) {
        if (tries > 100) return Fail("the main menu does not open");
        if (!press(27)) return false;
    }
    for (int tries = 0; MenuCursor != kMenuConfig; ++tries) {
        if (tries > 10) return Fail("the main menu's cursor does not reach the options");
        if (!press(kDown)) return false;
    }
    for (int tries = 0; GameState != kStateConfig; ++tries) {
        if (tries > 100) return Fail("the options screen does not open");
        if (!press(kEnter)) return false;
    }
    for (const auto& [key, want] : step.until) {
        const int row = key == "difficulty" ? kConfigRowDifficulty : kConfigRowInstantItems;
        const int& value = key == "difficulty" ? Difficulty : InstantItemUse;
        for (int tries = 0; ConfigRow != row; ++tries) {
            if (tries > 20) return Fail("the options cursor does not reach the row of " + key);
            if (!press(kDown)) return false;
        }
        for (int tries = 0; std::to_string(value) != want; ++tries) {
            if (tries > 8) return Fail("the options screen does not set " + key + "=" + want);
            if (!press(kRight)) return false;
        }
    }
    // The first row leaves the screen.
    for (int tries = 0; ConfigRow != 1; ++tries) {
        if (tries > 20) return Fail("the options cursor does not reach the first row");
        if (!press(kUp)) return false;
    }
    for (int tries = 0; GameState == kStateConfig; ++tries) {
        if (tries > 100) return Fail("the options screen does not close");
        if (!press(kEnter)) return false;
    }
    for (int tries = 0; GameState != kStateField; ++tries) {
        if (tries > 100) return Fail("the main menu does not close");
        if (!press(27)) return false;
    }
    for (int i = 0; i < 20; ++i) {
        if (!Frame({})) return false;
    }
    std::string why;
    if (!Check(step.until, &why)) return Fail("expected " + why);
    return true;
}

bool StartRouteGame() {
    int exitCode = 0;
    if (!game::FormLoadSetUp(&exitCode)) return false;
    base::SeedRandom(kRouteSeed);
    return true;
}

void EndRouteGame() {
    game::RendEnding();
    game::FormLoadFinish();
}

Program RouteGameProgram() {
    Program program;
    program.pass = [] { return game::RendPass(); };
    program.restart = [] {
        EndRouteGame();
        game::ResetAllGameState();
        return StartRouteGame();
    };
    return program;
}

}  // namespace wholegame
