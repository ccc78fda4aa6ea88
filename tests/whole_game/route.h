// tests/whole_game/route.h: the route of the whole-game run, read from a text file. A route is a
// list of checkpoints; each holds the steps a player takes to reach it and the checks made when
// it is reached. One step a line:
//
//   checkpoint <n> <label...>   starts checkpoint n (numbers rise through the file)
//   budget <frames>             frames the checkpoint may take before the run fails
//   screen-mode window|full     answers the first question of the program
//   title new|second|continue|load   picks a title row and confirms it
//   answer [until <conditions>] confirms messages until no event runs (or until the conditions)
//   wait [frames <n>] [until <conditions>]   holds no key
//   bump <slot>                 walks into actor slot 5..10 until an event starts
//   go <x>,<y> [avoid <x>,<y> ...]   walks screen by screen through open edges to that screen,
//                               never through the screens to avoid
//   leave left|right|up|down    walks off that edge of the screen (a new screen or a new area)
//   walk run|guard|fight [all]  how later walks meet monsters: pass them by (the start), guard
//                               when one strikes close by, or also stop to fight those near;
//                               "fight all" also picks up every weapon, tool and good that the
//                               fallen monsters leave, not only the coins, hearts and herbs
//   fight                       attacks until no monster stands on the screen
//   lose                        stands still until the party is beaten
//   tap <key>[+<key>] [<times>] presses the keys for one frame and lets go for one frame
//   hold <key>[+<key>] <frames> holds the keys down
//   press <key>[+<key>] until <conditions>   taps the keys until the conditions hold (at most
//                               100 taps)
//   options <key>=<value> ...   opens the options screen from the main menu, sets each of
//                               difficulty=<0..3> and instant=<0|1> to that value whatever it
//                               was, and goes back to the field
//   mark                        remembers money and item counts for relative checks
//   expect <conditions>         checks now
//   restart                     ends the program and starts it again in the same folder
//   mash <frames> <seed>        presses random keys, only in the bad-input pass; begun inside an
//                               event it stops when the event ends
//
// Conditions are words key=value, all of which must hold: area=<name>, screen=<x>,<y>,
// leader=<id>, companion=<kind>, flag<n>=<v>, state=<game state>, event=<0|1>, level=<n>,
// money=<n> (or +<n> / -<n> against the mark), item<c>.<e>=<n> (or +<n> / -<n>),
// chain=<scene>,<scene>,... (the scenes the last event played, in order),
// same-as=<checkpoint> (every logged value but the frame equals that checkpoint's),
// difficulty=<0..3> and instant=<0|1> (the options screen's difficulty and instant item use).
// Keys: a Windows virtual-key code or one of LEFT RIGHT UP DOWN ENTER SPACE SHIFT ESC Z X C V.
// '#' starts a comment.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace wholegame {

// The largest route file read: a larger one is refused unread. The longest route is a few kB.
inline constexpr uint64_t kLargestRouteFile = uint64_t{1} << 20;

struct Step {
    int line = 0;                               // line of the route file
    std::string verb;
    std::vector<std::string> words;             // the words after the verb
    std::map<std::string, std::string> until;   // answer / wait: conditions that end the step
    std::vector<int> keys;                      // tap / hold
    int count = 0;                              // tap times, hold / wait / mash frames, slot, seed
    int seed = 0;
};

struct Checkpoint {
    int number = 0;
    int line = 0;
    std::string label;
    int budget = 0;   // 0: the run's default
    std::vector<Step> steps;
};

struct Route {
    std::vector<Checkpoint> checkpoints;
};

// Reads a route. On a bad line returns false with `error` naming the line and what is wrong.
bool ParseRoute(const std::string& text, Route& route, std::string& error);
// Splits "k=v k2=v2" words into conditions; false with `error` on a word without '=' or with an
// unknown key.
bool ParseConditions(const std::vector<std::string>& words, size_t from,
                     std::map<std::string, std::string>& out, std::string& error);
// A key name or number as a virtual-key code; -1 when unknown.
int KeyCode(const std::string& name);

}  // namespace wholegame
