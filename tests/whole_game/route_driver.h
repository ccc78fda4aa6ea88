// tests/whole_game/route_driver.h: plays a route on the running game. Each frame it chooses the
// keys a player would press from what the player sees (the screen, the positions of the party and
// the monsters, the open windows) and hands them to the platform layer's scripted input; it never
// writes game state. It checks each checkpoint when reached and logs it with its frame.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "whole_game/route.h"

namespace wholegame {

// What the log keeps of one checkpoint.
struct LogLine {
    int checkpoint = 0;
    int64_t frame = 0;
    std::string area;
    int screenX = 0, screenY = 0;
    std::array<int, 11> flags{};   // story flags 1..9, 52, 80
    int level = 0;
    int32_t money = 0;
    std::string Text() const;
    // Every value but the frame.
    bool SameState(const LogLine& other) const { return Text().substr(Text().find(" area")) == other.Text().substr(other.Text().find(" area")); }
};

// The program the driver plays: one pass of the main loop with the scripted keys as set (false
// once the loop is over), and a restart of the program in the same folder (false when it failed).
struct Program {
    std::function<bool()> pass;
    std::function<bool()> restart;
};

struct DriverOptions {
    int defaultBudget = 20000;         // frames a checkpoint may take when the route names none
    int scriptStallFrames = 3000;      // frames one script line may stay while confirms are pressed
    std::string failurePicture;        // where the last drawn frame is saved on a failure ("" none)
    bool mash = false;                 // play the route's mash steps (the bad-input pass)
    int drawEvery = 100;               // one frame in this many is drawn (1: every frame)
    std::function<void(int64_t frame)> afterPass;   // called after each pass
    bool guard = true;                 // fights guard against a monster that strikes close by
    int traceEvery = 0;                // a line of the leader's state on stderr every n frames (with
                                       // a line for each monster slot in use) and one for each thing
                                       // coming to lie in the field or going (0 none)
    std::function<void(int checkpoint)> onCheckpoint;   // called when a checkpoint is reached
    std::string leg;                   // the leg of a chain of routes this one plays, named in a failure
};

class RouteDriver {
public:
    RouteDriver(Program program, DriverOptions options);
    ~RouteDriver();
    RouteDriver(const RouteDriver&) = delete;
    RouteDriver& operator=(const RouteDriver&) = delete;

    // Plays the route up to its end. False with failure() set on the first fault.
    bool Run(const Route& route);
    const std::string& failure() const { return failure_; }
    const std::vector<LogLine>& log() const { return log_; }
    int64_t frames() const { return frame_; }
    // The state now, as a log line of checkpoint n.
    LogLine Snapshot(int checkpoint) const;

private:
    void InstallWatchers();
    bool RunStep(const Checkpoint& cp, const Step& step);
    bool Frame(const std::vector<int>& keys);
    bool Fail(const std::string& what);
    // Under tracing: a line on stderr for each thing that comes to lie in the field or goes.
    void TraceFieldItems();
    bool Check(const std::map<std::string, std::string>& conditions, std::string* why);
    bool OverBudget();

    bool ScreenMode(const Step& step);
    bool Title(const Step& step);
    bool Answer(const Step& step);
    bool Wait(const Step& step);
    bool Bump(const Step& step);
    bool Go(const Step& step);
    bool Leave(const Step& step);
    bool Fight();
    bool Lose();
    bool Mash(const Step& step);
    bool Options(const Step& step);

    // Arrow keys (and a jump when stuck) that bring the leader towards (x, y) on this screen,
    // around walls. Adds an attack when a monster stands in reach.
    std::vector<int> WalkKeys(float x, float y, bool attackOnTheWay);
    // The side to leave by towards screen (x, y) of this area: 1 left, 2 right, 3 up, 4 down; 0
    // none.
    int NextSide(int x, int y, const std::set<std::pair<int, int>>& avoid) const;
    // A point beyond the middle of an edge's reachable stretch, to walk off by that side.
    bool EdgeTarget(int side, float& x, float& y) const;
    int NearestMonster();
    // A monster close to the leader in the middle of an attack (0: none).
    int StrikingMonster() const;
    // The leader is badly hurt, herbs are left and the field runs: time to use one.
    bool NeedsHealing() const;
    // Uses a herb through the main menu, or with none left warps to the camp, rests at the
    // healer and warps back; false only when the run failed.
    bool Heal();
    // Buys herbs at the camp's shop on (0,3); false only when the run failed.
    bool BuyHerbs(int count);
    // Uses consumable 15.<entry> through the main menu; false only when the run failed.
    bool UseItem(int entry);
    // Keys that guard against a striking monster close by; false when none strikes.
    bool GuardKeys(std::vector<int>& keys) const;
    // Keys that bring the leader level with monster slot m and strike it.
    std::vector<int> FightKeys(int m);

    Program program_;
    DriverOptions options_;
    std::string failure_;
    std::vector<LogLine> log_;
    int64_t frame_ = 0;
    int64_t checkpointStart_ = 0;
    int budget_ = 0;
    const Checkpoint* checkpoint_ = nullptr;
    const Step* step_ = nullptr;
    int32_t markMoney_ = 0;
    std::map<std::pair<int, int>, int> markItems_;
    std::vector<std::string> event_;   // scenes of the running or the last event
    bool eventOpen_ = false;
    bool lastWasCall_ = false;
    bool fightOnTheWay_ = false;   // walks stop to fight monsters that come near
    bool guardOnTheWay_ = false;   // walks guard against monsters that strike close by
    bool healOnTheWay_ = false;    // walks and fights use a herb from the menu when hurt
    bool pickupAll_ = false;       // walks pick up every thing the fallen leave, not only hearts
    std::array<std::pair<int, int>, 11> tracedItems_{};   // what lay in each slot last frame
    int64_t healNotBefore_ = 0;    // the menu would not open: no new try before this frame
    int failedUses_ = 0;           // herbs chosen in the menu in a row that were not spent
    int lastScriptPos_ = -1;
    int64_t scriptPosSince_ = 0;
    bool confirming_ = false;
    float lastX_ = 0, lastY_ = 0;
    int stuckFrames_ = 0;
    int jumpFrames_ = 0;
    int attackPhase_ = 0;
    int fightTarget_ = 0;          // the monster fought, its hit points at the last headway and when
    int fightTargetHp_ = 0;
    int64_t fightSince_ = 0;
    int pickupSlot_ = 0;           // the thing lying in the field walked to, and since when
    int64_t pickupSince_ = 0;
    std::array<int, 11> pickupFramesSpent_{};   // frames walked towards each slot's thing on this screen
    uint32_t ignored_ = 0;         // monster slots passed by on the screen ignoredOn_
    std::tuple<std::string, int, int> ignoredOn_;
};

// The seed every run of the route starts the game with.
inline constexpr uint32_t kRouteSeed = 20261212;

// The game's own start-up in the program folder already set, then the route's seed; false when
// the game refuses to start. EndRouteGame is the game's own ending.
bool StartRouteGame();
void EndRouteGame();

// The driver's program for a game begun by StartRouteGame: one pass of the main loop, and a
// restart that ends the game and starts it afresh in the same folder (its saves kept).
Program RouteGameProgram();

}  // namespace wholegame
