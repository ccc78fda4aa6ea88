/*
 * Turns route text into checkpoints and steps, refusing malformed lines before the run begins. The
 * text is read line by line: a checkpoint line opens a new entry, and later lines attach to the
 * newest one. Each verb has its own branch that checks the word count and ranges and fills the
 * step's count, keys or conditions through the small parsers above it. Parsing stops at the first
 * bad line, and the message carries that line's number.
 */
#include "whole_game/route.h"

#include <cctype>
#include <set>
#include <sstream>

namespace wholegame {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Accepts a whole decimal word with an optional leading minus. The digit check comes first because
// std::stoi alone would read "12abc" as 12. On failure `out` keeps its old value.
bool Number(const std::string& s, int& out) {
    if (s.empty()) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    }
    // The digits may still not fit an int: "99999999999" makes std::stoi throw, which counts as
    // not a number.
    try {
        out = std::stoi(s);
    } catch (...) {
        return false;
    }
    return true;
}

bool KnownConditionKey(const std::string& key) {
    static const std::set<std::string> plain = {"area",  "screen", "leader", "companion", "state",      "event",
                                                "level", "money",  "chain",  "same-as",   "difficulty", "instant"};
    if (plain.count(key) != 0) return true;
    int n = 0;
    // A bare "flag" fails because Number refuses the empty rest. flag200 passes and flag201 does
    // not; the driver later uses this number as an index into StoryFlags.
    if (key.rfind("flag", 0) == 0) return Number(key.substr(4), n) && n >= 0 && n <= 200;
    if (key.rfind("item", 0) == 0) {
        // For "item15.1" the dot is at 6, so the category is the two characters from 4, "15", and
        // the entry is "1".
        const size_t dot = key.find('.');
        int c = 0, e = 0;
        return dot != std::string::npos && Number(key.substr(4, dot - 4), c) && Number(key.substr(dot + 1), e) &&
               c >= 0 && c <= 20 && e >= 0 && e <= 30;
    }
    return false;
}

// Splits on '+', so "LEFT+Z" gives 37 and 90. One unknown part refuses the whole word, and `keys`
// may then hold the codes before it.
bool Keys(const std::string& word, std::vector<int>& keys) {
    keys.clear();
    std::string part;
    std::istringstream in(word);
    while (std::getline(in, part, '+')) {
        const int code = KeyCode(part);
        if (code < 0) return false;
        keys.push_back(code);
    }
    return !keys.empty();
}

}  // namespace

// Names are matched first and are case-sensitive. A numeric word is the code itself, so "90" means
// the same key as "Z".
int KeyCode(const std::string& name) {
    static const std::map<std::string, int> named = {
        {"LEFT", 37}, {"RIGHT", 39}, {"UP", 38},  {"DOWN", 40}, {"ENTER", 13}, {"SPACE", 32}, {"SHIFT", 16},
        {"ESC", 27},  {"Z", 90},     {"X", 88},   {"C", 67},    {"V", 86},
    };
    const auto it = named.find(name);
    if (it != named.end()) return it->second;
    int n = 0;
    if (Number(name, n) && n >= 0 && n <= 255) return n;
    return -1;
}

// Adds to `out` without clearing it, so pairs read before a bad word stay there. With `from` at
// the end of the words it succeeds and adds nothing.
bool ParseConditions(const std::vector<std::string>& words, size_t from, std::map<std::string, std::string>& out,
                     std::string& error) {
    for (size_t i = from; i < words.size(); ++i) {
        // Only the first '=' splits the word. An empty key or an empty value is refused.
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == words[i].size()) {
            error = "'" + words[i] + "' is not a condition key=value";
            return false;
        }
        const std::string key = words[i].substr(0, eq);
        if (!KnownConditionKey(key)) {
            error = "unknown condition '" + key + "'";
            return false;
        }
        // A key given twice keeps its last value.
        out[key] = words[i].substr(eq + 1);
    }
    return true;
}

bool ParseRoute(const std::string& text, Route& route, std::string& error) {
    route = Route{};
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Returns false so that a check can report and leave in one statement; lineNo is captured by
    // reference and so names the current line.
    auto fail = [&](const std::string& what) {
        error = "route line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        const size_t hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        const std::vector<std::string> w = Words(raw);
        if (w.empty()) continue;
        const std::string& verb = w[0];
        if (verb == "checkpoint") {
            Checkpoint cp;
            if (w.size() < 2 || !Number(w[1], cp.number)) return fail("checkpoint needs a number");
            // Numbers must rise strictly, which also keeps them unique: the driver's same-as looks
            // a checkpoint up by number.
            if (!route.checkpoints.empty() && cp.number <= route.checkpoints.back().number) {
                return fail("checkpoint " + w[1] + " does not follow " +
                            std::to_string(route.checkpoints.back().number));
            }
            cp.line = lineNo;
            for (size_t i = 2; i < w.size(); ++i) cp.label += (i > 2 ? " " : "") + w[i];
            route.checkpoints.push_back(cp);
            continue;
        }
        // Without this check, back() below would be called on an empty vector.
        if (route.checkpoints.empty()) return fail("'" + verb + "' before the first checkpoint");
        Checkpoint& cp = route.checkpoints.back();
        if (verb == "budget") {
            if (w.size() != 2 || !Number(w[1], cp.budget) || cp.budget <= 0) return fail("budget needs a positive frame count");
            continue;
        }
        Step step;
        step.line = lineNo;
        step.verb = verb;
        // The verb is dropped, so words[0] in the driver is w[1] here.
        step.words.assign(w.begin() + 1, w.end());
        std::string why;
        if (verb == "screen-mode") {
            if (w.size() != 2 || (w[1] != "window" && w[1] != "full")) return fail("screen-mode window|full");
        } else if (verb == "title") {
            static const std::set<std::string> rows = {"new", "second", "continue", "load"};
            if (w.size() != 2 || rows.count(w[1]) == 0) return fail("title new|second|continue|load");
        } else if (verb == "answer" || verb == "wait") {
            // `i` is the next unread word. In "wait frames 30 until event=0" it moves from 1 to 3,
            // and the conditions start at 4.
            size_t i = 1;
            if (verb == "wait" && i + 1 < w.size() + 1 && i < w.size() && w[i] == "frames") {
                if (i + 1 >= w.size() || !Number(w[i + 1], step.count) || step.count <= 0) return fail("wait frames <n>");
                i += 2;
            }
            if (i < w.size()) {
                if (w[i] != "until") return fail("expected 'until' after " + verb);
                if (i + 1 >= w.size()) return fail("'until' without conditions");
                if (!ParseConditions(w, i + 1, step.until, why)) return fail(why);
            }
            // A wait with neither would have no end of its own; a bare answer is allowed because
            // the driver ends it when no event runs.
            if (verb == "wait" && step.count == 0 && step.until.empty()) return fail("wait needs frames or until");
        } else if (verb == "bump") {
            if (w.size() != 2 || !Number(w[1], step.count) || step.count < 5 || step.count > 10) return fail("bump <slot 5..10>");
        } else if (verb == "go") {
            // go <x>,<y> [avoid <x>,<y> ...]
            auto screen = [](const std::string& word) {
                const size_t comma = word.find(',');
                int x = 0, y = 0;
                return comma != std::string::npos && Number(word.substr(0, comma), x) &&
                       Number(word.substr(comma + 1), y) && x >= 0 && x <= 21 && y >= 0 && y <= 21;
            };
            // Either the target stands alone or "avoid" has at least one screen after it, so "go
            // 3,4 avoid" is refused.
            bool ok = w.size() >= 2 && screen(w[1]) && (w.size() == 2 || (w.size() >= 4 && w[2] == "avoid"));
            for (size_t i = 3; ok && i < w.size(); ++i) ok = screen(w[i]);
            if (!ok) return fail("go <x>,<y> [avoid <x>,<y> ...] with x and y in 0..21");
        } else if (verb == "leave") {
            // The driver's SideOf takes every word but left, right and up as down, so other words
            // must be stopped here.
            static const std::set<std::string> sides = {"left", "right", "up", "down"};
            if (w.size() != 2 || sides.count(w[1]) == 0) return fail("leave left|right|up|down");
        } else if (verb == "walk") {
            // "all" is accepted after "fight" only.
            const bool all = w.size() == 3 && w[1] == "fight" && w[2] == "all";
            if ((w.size() != 2 && !all) || (w[1] != "run" && w[1] != "guard" && w[1] != "fight")) {
                return fail("walk run|guard|fight [all]");
            }
        } else if (verb == "fight" || verb == "lose" || verb == "mark" || verb == "restart") {
            if (w.size() != 1) return fail(verb + " takes no words");
        } else if (verb == "press") {
            // press <keys> until <conditions>
            if (w.size() < 4 || !Keys(w[1], step.keys) || w[2] != "until") return fail("press <keys> until <conditions>");
            std::string bad;
            // At least four words are present by now, so there is at least one condition to read.
            if (!ParseConditions(w, 3, step.until, bad)) return fail(bad);
        } else if (verb == "tap" || verb == "hold") {
            if (w.size() < 2 || !Keys(w[1], step.keys)) return fail("unknown key in '" + (w.size() > 1 ? w[1] : "") + "'");
            // A tap without a number happens once. A hold has no default: the word count check
            // below refuses it without its frames.
            step.count = 1;
            if (w.size() == 3 && (!Number(w[2], step.count) || step.count <= 0)) return fail(verb + " count must be positive");
            if (w.size() > 3 || (verb == "hold" && w.size() != 3)) return fail(verb == "hold" ? "hold <keys> <frames>" : "tap <keys> [times]");
        } else if (verb == "expect") {
            if (w.size() < 2) return fail("expect without conditions");
            if (!ParseConditions(w, 1, step.until, why)) return fail(why);
        } else if (verb == "options") {
            // options <key>=<value> ...: only the options screen's own settings
            if (w.size() < 2) return fail("options without settings");
            if (!ParseConditions(w, 1, step.until, why)) return fail(why);
            // ParseConditions lets through every known condition, such as money, so the keys are
            // narrowed to the two that can be set.
            for (const auto& [key, value] : step.until) {
                if (key != "difficulty" && key != "instant") return fail("options sets difficulty and instant only, not " + key);
            }
        } else if (verb == "mash") {
            if (w.size() != 3 || !Number(w[1], step.count) || step.count <= 0 || !Number(w[2], step.seed)) {
                return fail("mash <frames> <seed>");
            }
        } else {
            return fail("unknown step '" + verb + "'");
        }
        cp.steps.push_back(step);
    }
    // Reached with empty text or with nothing but comments; no single line is at fault, so the
    // message has no line number.
    if (route.checkpoints.empty()) {
        error = "the route has no checkpoint";
        return false;
    }
    return true;
}

}  // namespace wholegame
